#include "common/report_data.h"

#include "common/run_reset.h"

ReportDataBlock REPORT_DATA;

static const RunReset reset_report_data{[] { REPORT_DATA = {}; }};
