// The hand-over of the bundle to the external tube-layout component: the
// eight records it is called with, built from LAYOUT_HANDOVER
// (common/tube_layout.h) by B_TLXFER. The component works in metres; every
// length of the records is converted on the way out.
#pragma once

#include <cstdint>

#include "common/fixed_array.h"

// The counts of the bundle set-up, passed beside the records.
struct LayoutCountsRecord {
    std::int64_t unit_system = 0;   // integer part of UNIT_SYSTEM; above 1 millimetres
    std::int64_t tubes = 0;         // integer part of ZNO(comp::kTubes)
    std::int64_t strip_pairs = 0;   // input item 1177 when positive, else 0
    std::int64_t tie_rods = 0;      // integer part of ZNO(comp::kTieRods)
    float item136 = 0.0f, item250 = 0.0f, item135 = 0.0f;  // lengths passed through
    float tie_rod_diameter = 0.0f;  // ZOD(comp::kTieRods)
    float spacer_diameter = 0.0f;   // ZOD(comp::kShellSideEnds)
};

constexpr int kHandoverRecord5Entries = 3;
constexpr int kHandoverEntryWords = 10;

// The eight records, kept from one call to the next (words a call does not
// write hold what an earlier one left). Record 7 is the component's answer
// area: the tube count (word 14) and the bundle outline (word 4 the outline
// ratio, 19 its area, 20 its perimeter), in metres.
struct LayoutHandoverRecords {
    Array1<float, 20> options;      // record 1
    Array1<float, 10> lanes;        // record 2: impingement and lane geometry
    Array1<float, 10> baffles;      // record 3
    Array1<float, 10> shell;        // record 4: shell and design data
    Array1<float, kHandoverRecord5Entries * kHandoverEntryWords> nozzles;  // record 5
    Array1<float, 10> pattern;      // record 6
    Array1<float, 20> answers;      // record 7
    Array1<std::int64_t, 20> modes; // record 8
};
extern LayoutHandoverRecords LAYOUT_HANDOVER_RECORDS;

// B_TLXFER: records 1 to 6 and 8 from LAYOUT_HANDOVER, LAYOUT_RESULT,
// TUBE_LAYOUT and `counts`; lengths times 0.0254 (inch runs) or 0.001
// (millimetre runs, counts.unit_system above 1). Record 7 is not touched.
void B_TLXFER(Array1<float, 20>& r1, Array1<float, 10>& r2, Array1<float, 10>& r3, Array1<float, 10>& r4,
              Array1<float, kHandoverRecord5Entries * kHandoverEntryWords>& r5, Array1<float, 10>& r6,
              Array1<float, 20>& r7, Array1<std::int64_t, 20>& r8, const LayoutCountsRecord& counts);
