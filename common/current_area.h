// CURRENT_AREA: the 4-character area code of the routine now running, which
// every module saves, sets and restores, and the run texts every page heading
// shows: the run date, the run time and the first 8 characters of the input
// base name, which both drivers fill through the services dispatcher.
#pragma once

#include "common/fixed_text.h"

struct CurrentAreaBlock {
    FixedText<8> run_date;   // "mm/dd/yy"
    FixedText<8> run_time;   // "hh:mm:ss"
    FixedText<8> base_name;  // first 8 characters of the input base name
    FixedText<4> code;       // area code of the routine now running
};
extern CurrentAreaBlock CURRENT_AREA;
