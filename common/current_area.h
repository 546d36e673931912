// CURRENT_AREA: the 4-letter code of the program area now running, and the
// run's date, time and base name that every page heading shows.
//
// Every module keeps its caller's area code, sets its own for the time of the
// call and puts the caller's back before it returns; `AreaScope` does the
// three steps.
#pragma once

#include <string_view>

#include "common/fixed_text.h"

struct CurrentAreaBlock {
    FixedText<8> date;       // "mm/dd/yy", set by the drivers
    FixedText<8> time;       // "hh:mm:ss"
    FixedText<8> base_name;  // first 8 characters of the input's base name
    FixedText<4> area;       // code of the routine now running ("PROP", "CORO", ...)
};
extern CurrentAreaBlock CURRENT_AREA;

// Sets the area code for the life of the object; the caller's code comes back
// when it ends.
class AreaScope {
public:
    explicit AreaScope(std::string_view code) : saved_(CURRENT_AREA.area) { CURRENT_AREA.area.assign(code); }
    ~AreaScope() { CURRENT_AREA.area = saved_; }
    AreaScope(const AreaScope&) = delete;
    AreaScope& operator=(const AreaScope&) = delete;

private:
    FixedText<4> saved_;
};
