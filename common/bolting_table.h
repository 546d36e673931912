// B_BLTTAB: the bolting data of one bolt series (bolt size, root area, minimum
// spacing, radial distance, edge distance), in inches and square inches.
#pragma once

#include <cstdint>

#include "common/bolt_data_table.h"
#include "common/word_arrays.h"

// `settings` is the standard label record (RUN_CONTROL from word 101 on; its
// word 67 is the default bolt series), `series` the run's bolt series
// (ZDIMH(comp::kFrontTubesheetBolting); 0 or less: not given), `design_code` DESIGN_CODE.
void B_BLTTAB(BoltColumn& size, BoltColumn& area, BoltColumn& spacing, BoltColumn& radial, BoltColumn& edge,
              std::int64_t& rows, ConstWordSpan settings, float series, float design_code);
