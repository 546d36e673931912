#include "common/interface_tables.h"

#include "common/run_reset.h"

InterfaceRecordBlock INTERFACE_RECORD;
InterfaceTextsBlock INTERFACE_TEXTS;
InterfaceReadBlock INTERFACE_READ;

// A run never sees the texts of the file read by the run before it.
static const RunReset reset_interface_record{[] { INTERFACE_RECORD = {}; }};
static const RunReset reset_interface_texts{[] { INTERFACE_TEXTS = {}; }};
static const RunReset reset_interface_read{[] { INTERFACE_READ = {}; }};
