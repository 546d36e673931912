// B_ASGSUP: the vessel supports 47 to 50 (saddles of a horizontal vessel,
// supports of a vertical one), the support dimensions of slot 121 with the
// wear-plate thickness ZDIMJ(comp::kRearHeadCover), and the lifting-lug positions 8 to 10.
//
// With RUN_CONTROL word 214 at 1 a horizontal vessel takes its saddle
// dimensions from the standard saddle table "N_HORSUP" (record 1: eight rows
// of ten values, the row chosen by the vessel diameter); input items fill
// only what the table leaves at 0. A table that cannot be read, or a
// diameter below its first row, is reported (message 1994) and the input
// items alone give the dimensions.
#pragma once

#include <cstdint>

constexpr std::int64_t kSaddleTableUnit = 3;
constexpr int kSaddleTableBytes = 320;
constexpr int kSaddleTableRows = 8;
constexpr int kSaddleTableValues = 80;

void B_ASGSUP();
