#include "engine/run_setup.h"

#include <string>

#include "common/fixed_text.h"
#include "common/io_units.h"
#include "common/raw_input.h"
#include "common/setup_status.h"
#include "engine/file_opener.h"
#include "engine/services.h"
#include "exchange/interface_reader.h"

namespace {

// The input items whose 0 must be told apart from "not given".
constexpr std::int64_t kNotGivenItems[] = {
    13,   14,   195,  1384, 1393, 1392, 1391, 1388, 1389, 1594, 1338, 1358, 1346,
    1010, 1011, 1136, 282,  1417, 67,   68,   1256, 3440, 3441, 3442, 3443, 3444,
    3445, 3446, 3447, 3448, 1033, 1037, 1083, 1087, 1035, 1039, 1085};

}  // namespace

void B_NOTSET(std::int64_t pass) {
    for (const std::int64_t item : kNotGivenItems) {
        float& value = RAW_INPUT(item);
        if (pass == 0) {
            value = NOT_GIVEN;
        } else if (pass == 1) {
            if (value == NOT_GIVEN) value = 0.0f;
            else if (value == 0.0f) value = GIVEN_AS_ZERO;
        }
    }
}

// Built so far: the services start-up and the interface file. The standard
// data files and the hand-over files follow.
void KMAIN() {
    std::int64_t status = 0;
    std::int64_t run_kind = 0;
    FixedText<1> none;
    B_SYSSRV(1, status, none.c, 1, none.c, 1, none.c, 1, run_kind);
    FixedText<255> base_name;
    FixedText<1> blank2;
    FixedText<1> blank3;
    B_SYSSRV(13, status, base_name.c, 255, blank2.c, 1, blank3.c, 1, run_kind);

    // The interface file, read between the two passes of the not-given marks.
    const std::int64_t unit = IO_UNITS(io::kInterfaceFile);
    B_OPENF(3, unit, base_name.trimmed(), "ZTT", 2, 80, 0, "DFSEORZZ", status);
    B_NOTSET(0);
    std::int64_t read_status = 0;
    B_RDINTF("VANTO", read_status);
    B_NOTSET(1);
    B_OPENF(2, unit, base_name.trimmed(), "ZTT", 2, 80, 0, "DFSEORZZ", status);
    if (read_status != 0) {
        // Calculating on what an earlier run left in the input items would
        // give results for another exchanger.
        report_interface_failure(base_name.str() + ".ZTT");
        SETUP_FAILED() = 1;
    }
}
