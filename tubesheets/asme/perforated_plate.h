// Characteristics of the perforated plate shared by the ASME tubesheet
// analyses (ASME VIII-1 UHX-11.5, VIII-2 4.18.6.4): the effective elastic
// constants E*/E and nu* from the effective ligament efficiency and h/p, and
// the total area of untubed lanes AL.
#pragma once

#include "common/tube_layout.h"

#include <cstdint>

// B_TSRATHP: E*/E and nu* by the curves of UHX-11.5.2 (Tables UHX-11.2
// equilateral triangular, UHX-11.3 square), linear in h/p between the
// tabulated curves and never extrapolated (the 0.1 curve below h/p = 0.1, the
// 2.0 curve above h/p = 2).
//   effective_ligament  mu*
//   thickness, pitch    h and p (one length unit)
//   pattern             1, 2 triangular; 3, 4 square; a code strictly between
//                       2 and 3 computes nothing and leaves both outputs
//   first_call          0 takes the h/p = 2 curves and sets hp to 2; 1 on return
//   elastic_ratio       E*/E (out);  poisson  nu* (out)
//   hp                  h/p (out); the analyses send the h/p of the thickness
//                       they settle on as the result key "Ratiohp"
void B_TSRATHP(const float& effective_ligament, const float& thickness, const float& pitch, const float& pattern,
               std::int64_t& first_call, float& elastic_ratio, float& poisson, float& hp);

// B_TSLIGA: AL of UHX-11.5.1 from the pass-lane layout of the tube-layout
// blocks (common/tube_layout.h), input items 202 (head type code) and 1655 (a
// given total lane area). Outputs: the limit 4 Do p, AL, and the smaller of
// the two, which the analyses use.
void B_TSLIGA(float& limit, float& lane_area, float& lane_area_used);

// The rectangles AL sums, as B_TSLIGA forms them from the layout: each
// lane's width across (tube centre to tube centre) and length, the band of
// the U-bends and, with four passes of layout code below 2, the two lanes
// as one width 2 w1; `given` when input item 1655 gives AL instead.
// What a lane of the sum is, for the pages that name its terms: the band
// along the layout's centre, a lane across the whole limit (length Do), or a
// lane at the offset y from the centre (a chord of the limit).
enum class LaneKind { kCentreBand, kAcross, kChord };
struct UntubedLane {
    float width = 0, length = 0;
    LaneKind kind = LaneKind::kAcross;
    float offset = 0;  // y of a chord lane
};
struct UntubedLanes {
    UntubedLane lane[kPassGroups + 2];
    int count = 0;
    float area = 0;  // AL as B_TSLIGA forms it
    bool given = false;
};
UntubedLanes untubed_lanes();
// The pass-lane width UL that B_TSLIGA builds AL on: the layout's distance
// between the tube centres on either side of a pass lane (the given lane
// width or its default), at most 4 p; 0 with one pass, which has no lane.
float lane_area_width();
