#include "common/tubesheet_results.h"

#include "common/run_reset.h"

TubesheetSideResultsBlock TUBESHEET_SIDE_RESULTS_BLOCK;
TubesheetThermalDataBlock TUBESHEET_THERMAL_DATA_BLOCK;

// A run hands on only the tubesheet values it calculated itself.
static const RunReset reset_tubesheet_results{[] {
    TUBESHEET_SIDE_RESULTS_BLOCK = {};
    TUBESHEET_THERMAL_DATA_BLOCK = {};
}};
