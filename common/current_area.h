// CURRENT_AREA: the 4-character area code of the routine now running (every
// module saves it, sets its own and puts the saved code back before it
// returns), after three 8-character run texts that both drivers fill and every
// page heading shows: the run date, the run time and the first 8 characters of
// the input's base name.
#pragma once

#include "common/fixed_text.h"

struct CurrentAreaBlock {
    FixedText<8> date;
    FixedText<8> time;
    FixedText<8> base_name;
    FixedText<4> area;
};
extern CurrentAreaBlock CURRENT_AREA;

// Sets the area code for the life of the object and puts the caller's back.
struct AreaScope {
    FixedText<4> saved;
    explicit AreaScope(std::string_view code) : saved(CURRENT_AREA.area) { CURRENT_AREA.area.assign(code); }
    ~AreaScope() { CURRENT_AREA.area = saved; }
    AreaScope(const AreaScope&) = delete;
    AreaScope& operator=(const AreaScope&) = delete;
};
