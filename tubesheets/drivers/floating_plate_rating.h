// The MAWP of each floating-head tubesheet as built, on each side: the
// analysis of the plates built (given as rated plates) runs again at trial
// design pressures of one side, the other side at its own, and the largest
// pressure at which every check of every case it evaluates passes is the
// side's MAWP (common/pressure_rating_search.h). The trials leave the run's
// results lines and messages as they were; the caller runs the analysis once
// more at the design pressures, whose results the pages show.
#pragma once

#include <cstdint>

#include "common/floating_tubesheet_results.h"

#include "tubesheets/asme/floating_analysis.h"

// The analysis of one tubesheet (B_UHXFLT's arguments) and what its last
// call found (floating_last_outcome).
using FloatingAnalysisRun = void (*)(const float& code, float& thickness, std::int64_t& flag);
using FloatingOutcomeOf = const FloatingOutcome& (*)();

// Rates tubesheet `side` (1 front, 2 rear), whose plate the caller has given
// at its built thickness, into FLOATING_BUILT_MAWP.side[side - 1].rating:
// each side's search starts at its design pressure and stops at 100 times
// it; a trial takes the flange loads raised with the pressure
// (floating_trial_flange_loads). The MAP of each side (shell_map, tube_map)
// is the same search with the exchanger new at the test temperature
// (FloatingNewAndCold). The run's design pressures and flange loads are as
// they were on return.
void rate_floating_plate(int side, FloatingAnalysisRun analysis, FloatingOutcomeOf outcome = floating_last_outcome);

// While one lives, the analysis sees the exchanger new at the test
// temperature: no allowance on the tubesheet, shell, channel or tubes, and
// every design, operating and metal temperature the test's (room
// temperature), so the thermal terms vanish. The words are put back when it
// ends.
class FloatingNewAndCold {
public:
    FloatingNewAndCold();
    ~FloatingNewAndCold();
    FloatingNewAndCold(const FloatingNewAndCold&) = delete;
    FloatingNewAndCold& operator=(const FloatingNewAndCold&) = delete;

private:
    struct Word {
        float* at;
        float value;
    };
    Word words_[24] = {};
    int count_ = 0;
    void set(float& word, float value);
};

// The report's step of a pressure in unit system `units` (1 US customary:
// 0.1 psi; 2 SI: 0.001 N/mm2; 3 metric: 0.0001 kgf/mm2), the resolution of
// the search and the step a rating is rounded down to.
float floating_rating_step(float units);
