// Body flanges 17-23 with their bolting and gaskets, components 24 and 25, and
// the tubesheets 11 and 12: the input assignment's group routines of these
// families.
#pragma once

#include <cstdint>

// Pressure ratings of the rating codes 1..24 of a standard flange, shared by
// the body flanges and the nozzle flanges: ASME B16.5 classes (1-7), the
// rating classes 10 to 100 (8-14) and the EN 1092-1 / DIN PN stages
// PN 6 to PN 320 (15-24).
constexpr int kFlangeRatingCodes = 24;
constexpr float kFlangeRatings[kFlangeRatingCodes] = {150, 300, 400, 600, 900, 1500, 2500, 10, 16, 20, 25, 40,
                                                      50,  100, 6,   10,  16,  25,   40,   64, 100, 160, 250, 320};
// The rating of a code whose whole part is 1..24; any other value comes back
// unchanged.
float flange_rating_value(float code);

// Starts the seven body-flange calls of an assignment pass: the series and
// the switch of column 3164 that carry from flange to flange go back to 0.
void start_body_flange_assignment();
// Body flange `flange` with its bolting and gasket components (whole numbers).
// A flange that gives no series or switch of its own keeps the previous
// flange's.
void B_ASGFLG(const float& flange, const float& bolting, const float& gasket);
// Which body flanges the end codes need, with their defaults (design code 1:
// flange 1109, bolting 1159, gasket 1320).
void B_ASGFLL();
// Component 24 or 25.
void B_ASGC24(std::int64_t component);
// Tubesheet 11 or 12 with its companions and the run-wide tubesheet items.
void B_ASGTSH(std::int64_t component);
