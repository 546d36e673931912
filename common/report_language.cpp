#include "common/report_language.h"

#include "common/run_reset.h"

FixedText<3> REPORT_LANGUAGE;

static const RunReset reset_report_language{[] { REPORT_LANGUAGE.blank(); }};
