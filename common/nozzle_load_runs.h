// Which nozzle-load method the calculation ran in this run: the nozzle
// section's load pages follow the method that ran, whichever input chose it.
// The calculation driver clears the block as it starts and sets a word when
// the method's module has run.
#pragma once

#include <cstdint>

struct NozzleLoadRunsBlock {
    std::int64_t default_loads_ran = 0;  // B_NZLDET ran: the report shows its load pages
    std::int64_t wrc_loads_ran = 0;      // B_WRCGEN ran: the report shows its local stresses
};
extern NozzleLoadRunsBlock NOZZLE_LOAD_RUNS;
