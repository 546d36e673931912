#include "common/utube_data.h"

#include "common/run_reset.h"

UtubeDataBlock UTUBE_DATA_BLOCK;

// Put back from its load-time contents, writing only the pages a run changed.
static constexpr UtubeDataBlock kUtubeDataLoaded{};
static const RunReset reset_utube_data{[] { restore_run_block(UTUBE_DATA_BLOCK, kUtubeDataLoaded); }};
