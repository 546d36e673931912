// B_NOZREI: the reinforcement of one opening (a nozzle in its host, or a
// stub in the nozzle's host): the opening-size limits of ASME VIII-1
// UG-36(b)(1), the limit of reinforcement, the neighbours' reach, the
// classification of an opening in a dished head, the alternative rule of
// Code Case 2168 and the pressure-area reinforcement, the pad's section, the
// opening's MAWP and the pad's final dimensions.
//
// Its steps, in order:
//   1-2   the record cleared; the opening-size limits of a cylinder (UG-36(b)(1))
//   3     the limit of reinforcement parallel to the wall (UG-40)
//   4     the neighbours' reach (an opening too close loses its pad)
//   5-6   the pad given; the dished-head zones (UG-37(a)): dished_head_zones
//   7-10  the exclusion, inside projection, material class and weld legs
//   11-12 the alternative rule (Code Case 2168), else the pressure-area rule
//   13-14 the pad's section stored; a thicker opening wall taken
//   15    the opening's MAWP: its neck, the checks that design it: opening_mawp
//   16    the pad as the reinforcement settled it: settle_pad
//   17    a thicker opening wall stored again: store_thicker_wall
#pragma once

#include "common/mawp_table.h"

#include <cstdint>

// `opening` 61-70 or a stub 151-160; `pad` its reinforcing pad (91-100,
// 161-170); `ignored` is not read; `side_slot` 124 or 125. `host_record`:
// 120 words of the host's stored section; `opening_record`: 120 words of the
// opening's record after B_CMPSET (word 4 may be changed).
void B_NOZREI(const std::int64_t& opening, const std::int64_t& pad, const std::int64_t& ignored,
              const std::int64_t& side_slot, const float* host_record, float* opening_record);

// The opening-size limits (UG-36(b)(1)) of an opening of inside diameter d
// in a cylinder of inside diameter D: up to 60 in, d at most D/2 and 20 in;
// above, d at most D/3 and 40 in. 1 when the opening exceeds them.
std::int64_t opening_beyond_limits(float D, float d);

// The shape factors of the host a maximum allowable pressure is formed in:
// K of an ellipsoidal head (Appendix 1-4(c)) from its ratio D/2h, M of a
// torispherical head (Appendix 1-4(d)) from its crown and knuckle radii. A
// head's record keeps neither factor; a cylinder's record words 17 and 20
// stand for them (MAWPCO does not read them for a cylinder).
struct HeadFactors {
    float K = 0, M = 0;
};
HeadFactors head_factors(const float* host_record);

// The walls an opening is rated on, after their allowances. The neck: its
// wall less the mill tolerance c1 its wall page took (a pipe's from the
// tolerance table) and its corrosion allowance. The host wall at the
// opening: sA - c1 - c2, as the opening check takes it. The new walls keep
// c1 and drop the corrosion allowance.
struct OpeningWalls {
    float neck = 0.0f, host = 0.0f;
    float neck_new = 0.0f, host_new = 0.0f;
};
OpeningWalls opening_walls(const float* host_record, const float* opening_record);

// An opening's MAWP from its neck and the host wall at the opening (walls
// after allowances, with their strengths): the lesser of the neck's (its
// wall page's cylinder rule on the neck's outside diameter, with the safety
// and weld factors of the opening record, words 30 and 2) and the wall's.
// The wall counts through `area_limit`, the pressure the checks that design
// the opening allow (the pressure-area check and, for an opening without a
// pad, the wall formula with its weakening factor; 0 where none ran), else
// through the host's own formula (MAWPCO on its shape). A neck or wall with
// nothing left rates 0. `governing`, where given, takes the check that
// gives the rating: the neck's wall rule where it is the lesser, else
// `limit_check` (the check behind `area_limit`), or the host's own formula
// where no limit is given.
float opening_rating(float neck, float host_wall, float neck_strength, float host_strength, float area_limit,
                     const float* host_record, const float* opening_record,
                     WallMawpCheck limit_check = WallMawpCheck::kPressureArea, WallMawpCheck* governing = nullptr);
