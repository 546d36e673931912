#include "common/load_case_component_data.h"

#include "common/run_reset.h"

LoadCaseInputBlock TS_COM_INPUT;
LoadCaseResultsBlock TS_COM_RESULTS;
std::uint64_t TS_COM_RESULTS_WRITES = 0;
std::int16_t TS_COM_SECONDARY_FLAG = 0;

// Results, limits, flags and marks of one run never reach the next. Put
// back from their load-time contents, writing only the pages a run changed.
static constexpr LoadCaseInputBlock kInputLoaded{};
static constexpr LoadCaseResultsBlock kResultsLoaded{};
static const RunReset reset_load_case_blocks{[] {
    restore_run_block(TS_COM_INPUT, kInputLoaded);
    ++TS_COM_RESULTS_WRITES;
    restore_run_block(TS_COM_RESULTS, kResultsLoaded);
    TS_COM_SECONDARY_FLAG = 0;
}};
