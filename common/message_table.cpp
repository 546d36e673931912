#include "common/message_table.h"

#include "common/run_reset.h"

MessageTableBlock MESSAGE_TABLE;

// Every run starts with no message sent.
static const RunReset reset_message_table{[] { MESSAGE_TABLE = {}; }};
