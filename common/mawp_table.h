// MAWP_TABLE: the maximum allowable working pressures found for each
// component, with the temperature and allowable stress behind them, in the
// run's units. Column k of component n is MAWP_TABLE(n, k); the six columns lie
// one after another as six arrays of 200. A 0 means nothing was recorded.
// Rows 121..125 carry a second set for components 101, 6, 18, 11 and 12.
#pragma once

#include <cstdint>

#include "common/fixed_array.h"

constexpr int kMawpColumns = 6;

namespace mawp {
constexpr int kDesignTemperature = 1;
constexpr int kDesignStress = 2;
constexpr int kDesignMawp = 3;
constexpr int kAmbientTemperature = 4;  // the test temperature
constexpr int kAmbientStress = 5;
constexpr int kAmbientMawp = 6;
// The tubes' second row: the shell-side pressure they carry outside, the
// largest at which their external-pressure check passes. Row 128 stands
// for no component of the table.
constexpr int kTubesShellSideRow = 128;
}  // namespace mawp

struct MawpTableBlock {
    Array2<float, 200, kMawpColumns> value;
};
extern MawpTableBlock MAWP_TABLE_BLOCK;

inline float& MAWP_TABLE(std::int64_t component, std::int64_t column) {
    return MAWP_TABLE_BLOCK.value(component, column);
}

// Where a component's MAWP does not follow from its own rule on its listed
// side: `rated_with` names the component whose rating it takes (a mating
// flange designed in one call with its flange: 0 its own), `designing_side`
// the side whose pressure designed it (1 shell, 2 tube; 0 its listed side).
// `nothing_left` is 1 where the part as built has no wall left after its
// allowances to carry pressure: it rates 0 at the design temperature (the
// table's 0 means "none", so the flag says it). All cleared for every run.
// The check that sets a designed body flange's MAWP: the first its rating
// finds failing a little above it (the ring thickness its method requires,
// the welded types' limit on p di, a loose collar's bearing pressure, or the
// ring or hub growing past the flange built).
enum class FlangeMawpCheck { kNone, kRingThickness, kDiameterLimit, kCollarPressure, kGrowsPastBuilt };

// The check that sets a wall's or an opening's MAWP: the rule whose formula,
// solved for p on the part as built, gives the row (a dished end's crown as
// a sphere or its knuckle's shape factor, a cone's membrane, shape-factor or
// bending rule; an opening's neck, its pressure-area check, the wall formula
// with its weakening factor for an opening without a pad, or the host wall's
// own formula where no check of the opening ran).
enum class WallMawpCheck {
    kNone,
    kCylinder,
    kSphereCrown,
    kKnuckleShape,
    kFlatEnd,
    kConeMembrane,
    kConeShape,
    kConeBending,
    kNeck,
    kPressureArea,
    kWallFormula,
    kHostWall
};

struct MawpRatingBlock {
    Array1<int, 200> rated_with;
    Array1<int, 200> designing_side;
    Array1<int, 200> nothing_left;
    // The check that sets a designed body flange's row, and the MAWP it set:
    // the table's note names it while the row still holds that MAWP.
    Array1<FlangeMawpCheck, 200> governing_limit;
    Array1<float, 200> governed_mawp;
    // The same for a wall or an opening (rated by its own formulas).
    Array1<WallMawpCheck, 200> wall_limit;
    // 1 where no pressure rule sized the part (a fixed tubesheet under design
    // code 2 with the code's own rules chosen): its "none" says why.
    Array1<int, 200> sized_by_no_rule;
};

// Records the check that set component c's design MAWP as it now stands.
void record_wall_limit(int component, WallMawpCheck check);

extern MawpRatingBlock MAWP_RATING;

// The part rates 0 at the design temperature (see nothing_left).
inline bool mawp_rates_nothing(int component) {
    return component >= 1 && component <= 200 && MAWP_RATING.nothing_left(component) != 0;
}
