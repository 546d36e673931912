#include "flanges/gasket_bolts.h"

#include <algorithm>
#include <cmath>

#include "common/component_master.h"
#include "common/flange_input.h"
#include "materials/material_lookup.h"
#include "materials/material_result.h"
#include "common/whole_number.h"

namespace {

// Metric bolts (mm): nominal diameter, shank diameter (0: never returned),
// core area (mm2), minimum pitch, radial distance, edge distance. The core
// areas are those of the ISO thread, 3 mm pitch from 24 mm up:
// pi/4 (d - 1.22687 p)^2 (64 mm: 2858, tabulated 2860).
struct BoltRow {
    float nominal, shank, core_area, pitch, radial, edge;
};
constexpr BoltRow kBolts[] = {
    {16, 12, 144, 38, 24, 19},
    {16, 12, 144, 38, 24, 19},
    {18, 0, 175, 44, 26, 20},
    {20, 15, 225, 47, 28, 24},
    {22, 0, 281, 51, 31, 26},
    {24, 18, 324, 55, 33, 28},
    {27, 20.5f, 427, 61, 37, 30},
    {30, 23, 544, 66, 39, 32},
    {33, 25.5f, 675, 72, 43, 34},
    {36, 27.5f, 820, 78, 47, 36},
    {39, 30.5f, 980, 84, 50, 39},
    {42, 32.5f, 1150, 90, 53, 42},
    {45, 35.5f, 1340, 96, 57, 45},
    {48, 37.5f, 1540, 101, 60, 48},
    {52, 41, 1830, 111, 66, 52},
    {56, 44, 2150, 117, 70, 55},
    {60, 0, 2490, 125, 76, 58},
    {64, 51, 2860, 134, 80, 60},
    {68, 0, 3250, 142, 86, 63},
    {72, 58.5f, 3670, 150, 90, 66},
    {76, 0, 4110, 157, 93, 69},
    {80, 66, 4570, 165, 98, 72},
    {85, 0, 5190, 192, 103, 74},
    {90, 75, 5850, 212, 113, 80},
    {95, 0, 6550, 212, 115, 83},
    {100, 84, 7290, 238, 125, 89},
    {105, 0, 8060, 238, 135, 91},
    {110, 92.5f, 8880, 238, 138, 94},
    {115, 0, 9730, 275, 142, 100},
    {120, 102, 10600, 275, 144, 103},
    {125, 106, 11600, 275, 148, 108},
    {130, 0, 12500, 300, 150, 110},
    {135, 0, 13500, 300, 158, 120},
    {140, 118, 14600, 300, 158, 120},
    {145, 0, 15700, 330, 162, 125},
    {150, 127, 16800, 330, 162, 125},
};
constexpr std::int64_t kBoltRows = 36;
constexpr float kPi = 3.1416f;

// Millimetres per length unit of the input: 25.4 for inch input, else 1.
float mm_per_unit() { return UNIT_SYSTEM_SLOT() <= 1.0f ? 25.4f : 1.0f; }

// N/mm2 to the run's stress unit, and N/mm to its force per length.
float stress_factor() {
    const float units = UNIT_SYSTEM_SLOT();
    if (units <= 1.0f) return 145.0377f;   // psi
    if (units >= 3.0f) return 0.1019716f;  // kgf/mm2
    return 1.0f;
}
float line_load_factor() {
    const float units = UNIT_SYSTEM_SLOT();
    if (units <= 1.0f) return 5.710148f;   // lbf/in
    if (units >= 3.0f) return 0.1019716f;  // kgf/mm
    return 1.0f;
}

}  // namespace

void B_BLTSIZ(std::int64_t& row, float& nominal, float& core, float& pitch, float& radial, float& edge,
              float& shank, const float& requested, float& cleared) {
    if (row > kBoltRows) return;
    cleared = 0.0f;
    if (requested != 0.0f) {
        const auto wanted = whole_number(requested);
        std::int64_t last = 0;
        for (std::int64_t r = 1; r <= kBoltRows; ++r)
            if (whole_number(kBolts[r - 1].nominal) == wanted) last = r;
        if (last > 0) {
            if (FLANGE_INPUT(fin::kGivenDimensions) == 5.0f) row = last;
            else if (row < last) row = last;
        }
    }
    if (row < 1) row = 1;
    while (row < kBoltRows && kBolts[row - 1].shank == 0.0f) ++row;
    const BoltRow& b = kBolts[row - 1];
    const float mm = mm_per_unit();
    nominal = b.nominal / mm;
    core = 2.0f * std::sqrt(b.core_area / kPi) / mm;
    pitch = b.pitch / mm;
    radial = b.radial / mm;
    edge = b.edge / mm;
    shank = b.shank / mm;
}

void B_GSKFAC(const std::int64_t& /*type_index*/, const float& width, float& /*unused3*/, float& k0kd_1,
              float& k1_1, float& /*unused6*/, float& k0kd_2, float& k1_2, float& factor9, float& kind,
              const float& material, const float& selector, float& thickness, float& k1, float& k0kd) {
    // 1-3.
    const float mm = mm_per_unit();
    float t0 = 0.0f;
    B_MATPRP(prop::kSecondBlock, material, t0, 0.0f, 0.0f);
    float v[7] = {};
    for (int k = 1; k <= 6; ++k) v[k] = MATERIAL_RESULT.words(6 + k);
    const float stress = stress_factor();
    k0kd_1 = v[1] * stress * width;
    k1_1 = v[2] * width;
    k0kd_2 = v[3] * stress * width;
    k1_2 = v[4] * width;
    if (thickness <= 0.0f) thickness = v[5] / mm;
    kind = v[6];

    // 4. Metal gaskets: k1 over 5 mm more; k0 KD with the kind's factor.
    if (kind > 2.0f) {
        k1_1 = v[2] * width + 5.0f / mm;
        k1_2 = v[4] * width + 5.0f / mm;
        k0kd_1 = v[1] * stress * width * kind;
        k0kd_2 = v[3] * stress * width * kind;
    }
    // 5-7. Gasket materials with values of their own.
    const auto m = whole_number(material);
    if (m == 3306 || (m >= 3320 && m <= 3323)) {
        k0kd_1 = v[1];
        k1_1 = v[2];
        k0kd_2 = v[3];
        k1_2 = v[4];
    }
    // Without a gasket thickness the root has no value: the record's set-2
    // value stands (a quotient over 0 would seat the joint with an endless force).
    if (m == 3307 && thickness > 0.0f) k0kd_2 = 200.0f * line_load_factor() * std::sqrt(width / thickness);
    if (m == 3324) {
        factor9 = 10.0f;
        const float root10 = std::sqrt(10.0f);
        k0kd_1 = v[1] * root10;
        k1_1 = v[2] + 2.0f / mm;
        k0kd_2 = v[3] * root10;
        k1_2 = v[4] + 2.0f / mm;
    }
    // 8.
    if (k1 <= 0.0f) {
        if (selector == 1.0f) k1 = k1_1;
        else if (selector == 2.0f) k1 = k1_2;
        else if (selector == 0.0f) k1 = std::max(k1_1, k1_2);
    }
    if (k0kd <= 0.0f) {
        if (selector == 1.0f) k0kd = k0kd_1;
        else if (selector == 2.0f) k0kd = k0kd_2;
        else if (selector == 0.0f) k0kd = std::max(k0kd_1, k0kd_2);
    }
}
