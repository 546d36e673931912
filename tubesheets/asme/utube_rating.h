// The MAWP of each side of the U-tube tubesheet as built: the largest
// pressure of that side, the other side at its design pressure, at which
// every check of the analysis of the plate built passes (bending and shear
// of the tubesheet, the stresses of an integral shell and channel, every
// load case of the analysis, corroded and new). Found by running the
// analysis itself at trial pressures, so that the exchanger run at a side's
// MAWP passes and a little above it fails; a formula scaling the pressures
// would miss the flange-load terms, which do not grow with them.
#pragma once

#include <cstdint>

#include "common/pressure_rating_search.h"
#include "tubesheets/asme/utube_analysis.h"

// The values of one B_UTSHT call (the words of UtubeCall, held by value).
struct UtubeCallValues {
    float ds = 0, shell_thickness = 0, shell_material = 0, dc = 0, channel_thickness = 0, channel_material = 0;
    float larger_gasket = 0, pattern = 0, dt = 0, tt = 0, pt_design = 0, ps_design = 0, pitch = 0;
    float tube_count = 0, tube_material = 0, tubesheet_material = 0, flange_load = 0, bolt_circle = 0;
    float configuration = 0, tubesheet_temp = 0, shell_temp = 0, channel_temp = 0, tube_metal_temp = 0;
    float return_flag = 0, given_thickness = 0, thickness = 0;
    std::int64_t store_section = 0;
    float tema_thickness = 0, gs = 0, gc = 0, n_load = 0, o_load = 0;
    // The shell band at the tubesheet as the call left it, allowance
    // included (0: none); a rating takes it as given.
    float band = 0;
};
// A call whose words are those of `v` (the outputs land in `v`).
UtubeCall utube_call(UtubeCallValues& v);

// One side's MAWP and the check that ends it.
struct UtubeSideMawp {
    float design = 0.0f;     // the side's design pressure (stress unit)
    PressureRating rating;   // the search: the MAWP and the least failing pressure found
    UtubeCheck governing;    // the first check failing at rating.failing, with its worst case
    PressureRating cold_new; // the same of the plate new, at the cold temperature of the test
    UtubeCheck cold_governing;  // the first check failing at cold_new.failing
};

// The ratings of both sides (1 shell, 2 tube) of the plate built, for the
// driver's MAWP entries and the report pages; pressures in the stress unit.
struct UtubeMawps {
    bool rated = false;
    float plate = 0.0f;            // the plate built, allowances included
    float allowances = 0.0f;       // ct + cs of the tubesheet
    std::int64_t last_case = 4;    // load cases 1..last_case (2 when item 1105 is 2)
    bool differential = false;     // designed for the pressure difference: case 3 alone
    UtubeSideMawp side[2];
    // The least plate (allowances included) at which every check of the
    // analysis passes at the design pressures: bending, shear, the shell and
    // channel stresses, both conditions (0: the plate built fails, none is
    // sought). `required_by` is the check that fails a little below it (the
    // bending check where the bending thickness alone passes).
    float required = 0.0f;
    UtubeCheck required_by;
};
extern UtubeMawps UTUBE_MAWPS;

// Relative width of the final bracket of the search: the MAWP is found to
// within this fraction of the side's design pressure.
constexpr double kUtubeMawpResolution = 1.0e-4;
// The highest trial pressure, in multiples of the side's design pressure.
constexpr double kUtubeMawpCap = 100.0;
// Relative width of the final bracket of the required plate's search, in
// parts of the plate built.
constexpr double kUtubeRequiredResolution = 1.0e-4;

// Rates both sides of the plate built `plate` (allowances included), the
// analysis taking the call `values` with each side's pressure in turn at the
// trial pressure; `growing` is, per side (shell, tube), the part of the
// loads of that side's flange that grows with its pressure (the operating
// bolt load), so that above the side's design pressure each flange load is
// at least that part times the pressure ratio. Every block the trial runs write is put back as it was,
// so the design run's results, pages and stored values stay those of the
// design pressures. The result is also kept in UTUBE_MAWPS.
const UtubeMawps& utube_side_mawps(const UtubeCallValues& values, float plate, const float (&growing)[2]);
