#include "engine/run_setup.h"

#include "common/fixed_text.h"
#include "engine/services.h"

// Built so far: the services start-up and the base name of the interface
// file. Reading the interface file, the standard data files and the hand-over
// files follow.
void KMAIN() {
    std::int64_t status = 0;
    std::int64_t run_kind = 0;
    FixedText<1> none;
    B_SYSSRV(1, status, none.c, 1, none.c, 1, none.c, 1, run_kind);
    FixedText<255> base_name;
    FixedText<1> blank2;
    FixedText<1> blank3;
    B_SYSSRV(13, status, base_name.c, 255, blank2.c, 1, blank3.c, 1, run_kind);
}
