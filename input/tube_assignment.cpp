#include "input/tube_assignment.h"

#include <cmath>
#include <cstdint>

#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "services/message_recorder.h"
#include "input/assignment_messages.h"
#include "materials/material_lookup.h"
#include "materials/material_result.h"
#include "common/whole_number.h"

namespace {

bool given(float value) { return value > 0.0f; }

void record_for(int component, std::int64_t number, std::int64_t kind, std::int64_t first_integer,
                float value1 = 0.0f, float value2 = 0.0f) {
    const float saved = CURRENT_COMPONENT();
    CURRENT_COMPONENT() = static_cast<float>(component);
    B_MESSAG(number, kind, first_integer, 0, 0, value1, value2, 0.0f, 0.0f);
    CURRENT_COMPONENT() = saved;
}

// Fin density of tube kinds 2..10 in fins per inch and fins per metre.
struct KindDensity {
    float per_inch, per_metre;
};
constexpr KindDensity kKindDensity[9] = {
    {19, 748}, {26, 1024}, {28, 1102}, {30, 1181}, {36, 1417}, {43, 1692}, {19, 748}, {26, 1024}, {40, 1575},
};

// Birmingham wire gauge walls (Stubs' iron wire gauge, as TEMA Table D-7
// lists the tube gauges): gauge, inch, millimetre (the inch value x 25.4).
struct Gauge {
    int gauge;
    float inch, mm;
};
constexpr Gauge kBwg[15] = {
    {7, 0.180f, 4.572f},  {8, 0.165f, 4.191f},  {9, 0.148f, 3.759f},  {10, 0.134f, 3.404f}, {11, 0.120f, 3.048f},
    {12, 0.109f, 2.769f}, {13, 0.095f, 2.413f}, {14, 0.083f, 2.108f}, {15, 0.072f, 1.829f}, {16, 0.065f, 1.651f},
    {17, 0.058f, 1.473f}, {18, 0.049f, 1.245f}, {20, 0.035f, 0.889f}, {22, 0.028f, 0.711f}, {24, 0.022f, 0.559f},
};

// A fin density given per metre, back in fins per inch, on the standard
// densities of the low-fin tables.
float standard_density(float per_inch) {
    struct Window {
        float low, high, density;
    };
    const Window windows[] = {{18, 20, 19}, {25, 27, 26}, {27, 29, 28}, {29, 31, 30},
                              {35, 37, 36}, {39, 41, 40}, {42, 44, 43}};
    for (const Window& w : windows)
        if (per_inch > w.low && per_inch < w.high) return w.density;
    return per_inch;
}

bool near(float value, float nominal) { return value > nominal - 0.001f && value < nominal + 0.001f; }

// Column of a wall among the table's walls (1-based), 0 when none.
template <int N>
int wall_column(float wall, const float (&walls)[N]) {
    for (int c = 0; c < N; ++c)
        if (near(wall, walls[c])) return c + 1;
    return 0;
}

// A table row's outside diameters: those strictly between the two.
struct DiameterBand {
    float above, below;
};

// Row of an outside diameter among the table's bands (1-based), 0 when none.
template <int N>
int diameter_row(float od, const DiameterBand (&bands)[N]) {
    for (int r = 0; r < N; ++r)
        if (od > bands[r].above && od < bands[r].below) return r + 1;
    return 0;
}

}  // namespace

LowFinEntry B_LFTUB1(float outside_diameter, float wall, float density, float fin_height) {
    // Low-fin tubes of 19, 26 and 40 fins per inch on plain ends of 1/2 to 1 in:
    // root diameter and inside cross-section area by outside diameter and wall.
    constexpr float kWalls[10] = {0.028f, 0.035f, 0.042f, 0.049f, 0.058f, 0.065f, 0.072f, 0.083f, 0.095f, 0.109f};
    constexpr float kArea19[25] = {0.068f, 0.062f, 0.157f, 0.147f, 0.138f, 0.129f, 0.118f, 0.109f, 0.257f,
                                   0.245f, 0.232f, 0.221f, 0.206f, 0.195f, 0.184f, 0.168f, 0.151f, 0.352f,
                                   0.337f, 0.305f, 0.271f, 0.478f, 0.439f, 0.398f, 0.342f};
    constexpr float kArea26[15] = {0.129f, 0.257f, 0.245f, 0.232f, 0.221f, 0.206f, 0.195f, 0.185f,
                                   0.534f, 0.527f, 0.491f, 0.474f, 0.452f, 0.436f, 0.42f};
    constexpr float kArea40[10] = {0.302f, 0.288f, 0.275f, 0.262f, 0.233f, 0.266f, 0.253f, 0.241f, 0.229f, 0.192f};

    constexpr DiameterBand kRows[5] = {
        {0.488f, 0.502f}, {0.622f, 0.628f}, {0.747f, 0.753f}, {0.872f, 0.878f}, {0.997f, 1.003f}};
    LowFinEntry out;
    const int row = diameter_row(outside_diameter, kRows);
    if (row == 0) return out;
    out.diameter_in_table = true;
    const int col = wall_column(wall, kWalls);
    if (col == 0) return out;

    int entry = 0;
    const float* areas = nullptr;
    float root = 0.0f;
    if (density == 19.0f) {
        areas = kArea19;
        const float roots[5] = {0.375f, 0.5f, 0.625f, 0.75f, 0.875f};
        root = roots[row - 1];
        if (row == 1 && (col == 3 || col == 4)) entry = col - 2;
        if (row == 2 && col <= 6) entry = col + 2;
        if (row == 3 && col <= 9) entry = col + 8;
        if (row == 4) entry = col == 3 ? 18 : col == 4 ? 19 : col == 6 ? 20 : col == 8 ? 21 : 0;
        if (row == 5) entry = col == 3 ? 22 : col == 6 ? 23 : col == 8 ? 24 : col == 10 ? 25 : 0;
    } else if (density == 26.0f) {
        areas = kArea26;
        if (row == 2 && col == 3) {
            entry = 1;
            root = 0.5f;
        } else if (row == 3 && col <= 7) {
            entry = col + 1;
            root = 0.625f;
        } else if (row == 5 && col <= 7) {
            entry = col + 8;
            root = 0.875f;
        }
    } else if (density == 40.0f && row == 3) {
        areas = kArea40;
        if (fin_height <= 0.0f || near(fin_height, 0.056f)) {
            entry = col <= 4 ? col + 5 : col;
            root = 0.625f;
        } else if (near(fin_height, 0.034f)) {
            entry = col == 6 ? 5 : col;
            root = 0.675f;
        }
    }
    if (entry == 0) return out;
    out.found = true;
    out.root_diameter = root;
    out.inside_diameter = std::sqrt(1.273f * areas[entry - 1]);
    return out;
}

LowFinEntry B_LFTUB2(float outside_diameter, float wall, float density, float /*fin_height*/) {
    // Low-fin tubes of 26 to 36 fins per inch on plain ends of 5/8 to 1 in:
    // the root diameter by outside diameter; the inside diameter is the root
    // diameter less twice the wall.
    constexpr float kWalls[6] = {0.028f, 0.035f, 0.042f, 0.049f, 0.065f, 0.083f};
    struct DensityRoots {
        float density, roots[4];
    };
    constexpr DensityRoots kRoots[4] = {{26, {0.527f, 0.652f, 0.777f, 0.902f}},
                                        {28, {0.555f, 0.68f, 0.805f, 0.93f}},
                                        {30, {0.561f, 0.686f, 0.811f, 0.936f}},
                                        {36, {0.573f, 0.698f, 0.823f, 0.948f}}};
    constexpr DiameterBand kRows[4] = {{0.615f, 0.635f}, {0.74f, 0.76f}, {0.865f, 0.885f}, {0.9f, 1.01f}};
    LowFinEntry out;
    const int row = diameter_row(outside_diameter, kRows);
    if (row == 0) return out;
    out.diameter_in_table = true;
    if (density == 43.0f) {
        if (row == 2 && wall > 0.022f && wall < 0.024f) {
            out.found = true;
            out.root_diameter = 0.706f;
            out.inside_diameter = 0.66f;
        }
        return out;
    }
    const int col = wall_column(wall, kWalls);
    if (col == 0 || (row == 4 && col == 1) || (row == 1 && col == 6)) return out;
    for (const DensityRoots& d : kRoots) {
        if (d.density != density) continue;
        out.found = true;
        out.root_diameter = d.roots[row - 1];
        out.inside_diameter = d.roots[row - 1] - 2.0f * kWalls[col - 1];
    }
    return out;
}

void B_FINGEO(float outside_diameter, float wall, float density, float fin_height, float& root_diameter,
              float& wall_under_fins) {
    const bool metric = ZTKS(slot::kShellSide) > 1.0f;
    const float L = metric ? 25.4f : 1.0f;
    wall_under_fins = 0.8f * wall;
    root_diameter = fin_height > 0.0f ? outside_diameter - 2.0f * fin_height : 0.0f;

    const std::int64_t kind = whole_number(ZDIMO(comp::kShellSideEnds));
    const bool table_a = kind >= 8 && kind <= 18;
    const bool table_b = kind >= 3 && kind <= 7;
    if (kind != 2 && !table_a && !table_b) return;  // plain, or made finned by item 1131 alone

    bool found = false;
    if (table_a || table_b) {
        const LowFinEntry e = table_a ? B_LFTUB1(outside_diameter / L, wall / L, density, fin_height / L)
                                      : B_LFTUB2(outside_diameter / L, wall / L, density, fin_height / L);
        if (!e.diameter_in_table) record_for(comp::kTubes, asgmsg::kFinTubeDiameter, msg::kWarning, 0);
        if (e.found) {
            found = true;
            root_diameter = e.root_diameter * L;
            wall_under_fins = (e.root_diameter - e.inside_diameter) / 2.0f * L;
        }
    }
    if (!found) {
        // Fin heights of the usual low-fin tubes: 1/16 in up to 27 fins per
        // inch, 0.037 in up to 29, 0.032 in above.
        float height = fin_height;
        if (density > 0.0f && density <= 27.0f) height = 0.0625f * L;
        if (density > 27.0f && density <= 29.0f) height = 0.037f * L;
        if (density > 29.0f) height = 0.032f * L;
        root_diameter = outside_diameter - 2.0f * height;
        wall_under_fins = 0.8f * wall;
    }
}

float bwg_wall(float gauge, bool millimetres) {
    for (const Gauge& g : kBwg)
        if (g.gauge == whole_number(gauge)) return millimetres ? g.mm : g.inch;
    return 0.0f;
}

// Steps 12-15: the baffles (type 8: none) and the longitudinal baffle 114,
// on a shell of code `shell`.
void assign_baffles(float shell) {
    // 12. Type, cut orientation and material.
    const float baffle_type = RAW_INPUT(in::kBaffleType);
    ZTYP(comp::kBaffles) = baffle_type;
    ZDIMA(comp::kBaffles) = RAW_INPUT(in::kBaffleCutOrientation);
    ZMAT(comp::kBaffles) = RAW_INPUT(in::kBaffleMaterial) == 0.0f ? 1.0f : RAW_INPUT(in::kBaffleMaterial);
    if (baffle_type == 8.0f) ZMAT(comp::kBaffles) = 0.0f;
    if (!given(ZMAT(comp::kLongitudinalBaffle)) && (shell == 2.0f || shell == 3.0f || shell == 4.0f)) ZMAT(comp::kLongitudinalBaffle) = ZMAT(comp::kBaffles);
    if (given(RAW_INPUT(in::kLongBaffleMaterial))) ZMAT(comp::kLongitudinalBaffle) = RAW_INPUT(in::kLongBaffleMaterial);
    if (given(ZMAT(comp::kBaffles))) {
        if (baffle_type == 4.0f) {
            ZDIMA(comp::kBaffles) = ZDIMB(comp::kBaffles) = 0.0f;
        } else if (baffle_type == 2.0f || baffle_type == 3.0f) {
            if (!given(RAW_INPUT(in::kBaffleCutOrientation))) ZDIMA(comp::kBaffles) = 2.0f;
        } else if (!given(RAW_INPUT(in::kBaffleCutOrientation))) {
            if (shell == 1.0f) ZDIMA(comp::kBaffles) = 1.0f;
            if (!given(ZDIMA(comp::kBaffles))) ZDIMA(comp::kBaffles) = 2.0f;
        }
    }

    // 13. Count and spacing (the tube length shared out when not given).
    ZNO(comp::kBaffles) = RAW_INPUT(in::kBaffleCount);
    ZDIME(comp::kBaffles) = ZDIMS(comp::kBaffles) = RAW_INPUT(in::kBaffleSpacing);
    ZDIMR(comp::kBaffles) = RAW_INPUT(in::kCentreNozzleSpacing);
    ZDIMF(comp::kBaffles) = ZDIMT(comp::kBaffles) = RAW_INPUT(in::kOutletSpacing);
    if (!given(RAW_INPUT(in::kBaffleSpacing)) && given(RAW_INPUT(in::kBaffleCount))) ZDIME(comp::kBaffles) = ZDIMB(comp::kTubes) / (RAW_INPUT(in::kBaffleCount) + 1.0f);

    // 14. Dimensions of baffle types 2 and 3.
    if (baffle_type == 2.0f) {
        ZDIMB(comp::kBaffles) = RAW_INPUT(in::kDoubleBaffleFirstCut);
        ZDIMC(comp::kBaffles) = RAW_INPUT(in::kDoubleBaffleSecondCut);
    } else if (baffle_type == 3.0f) {
        ZDIMB(comp::kBaffles) = RAW_INPUT(in::kTripleBaffleFirstCut);
        ZDIMC(comp::kBaffles) = RAW_INPUT(in::kTripleBaffleSecondCut);
        ZDIMG(comp::kBaffles) = RAW_INPUT(in::kTripleBaffleThirdCut);
        for (float v : {RAW_INPUT(in::kTripleBaffleFirstCut), RAW_INPUT(in::kTripleBaffleSecondCut), RAW_INPUT(in::kTripleBaffleThirdCut)}) {
            if ((v > 0.0f && v < 10.0f) || v > 20.0f) {
                record_for(comp::kBaffles, asgmsg::kBaffleDimensions, msg::kWarning, 1);
                break;
            }
        }
    }

    // 15.
    ZOD(comp::kBaffles) = RAW_INPUT(in::kBaffleOutsideDiameter);
    ZTKS(comp::kBaffles) = RAW_INPUT(in::kBaffleThickness);
}

namespace {

// 1. Tube material and kind; a finned kind gives its fin density.
void assign_tube_kind(bool metric) {
    ZMAT(comp::kTubes) = RAW_INPUT(in::kTubeMaterial);
    const float kind = given(RAW_INPUT(in::kTubeKind)) ? RAW_INPUT(in::kTubeKind) : 1.0f;
    ZDIMK(comp::kTubes) = ZTYP(comp::kTubes) = kind;
    ZDIMO(comp::kShellSideEnds) = RAW_INPUT(in::kTubeKind);
    if (kind > 1.0f) {
        const std::int64_t k = whole_number(kind);
        if (k >= 2 && k <= 10) ZTYP(comp::kTubes) = metric ? kKindDensity[k - 2].per_metre : kKindDensity[k - 2].per_inch;
        if (k >= 11 && k <= 18) ZTYP(comp::kTubes) = static_cast<float>(k);
        if (given(RAW_INPUT(in::kFinDensity))) ZTYP(comp::kTubes) = RAW_INPUT(in::kFinDensity);
    }
}

// 2-3. Outside diameter and wall: the wall given, else by its BWG gauge,
// else the usual wall of the material's group.
void assign_tube_wall(bool inch_input) {
    ZOD(comp::kTubes) = RAW_INPUT(in::kTubeOutsideDiameter);
    ZTKS(comp::kTubes) = RAW_INPUT(in::kTubeWall);
    if (!given(ZTKS(comp::kTubes)) && given(RAW_INPUT(in::kTubeGauge))) ZTKS(comp::kTubes) = bwg_wall(RAW_INPUT(in::kTubeGauge), !inch_input);
    if (!given(ZTKS(comp::kTubes))) {
        float temperature = ZNO(slot::kTubeSide);
        B_MATPRP(prop::kGeneral, ZMAT(comp::kTubes), temperature, 0.0f, 0.0f);
        const bool alloy = MATERIAL_RESULT.words(mres::kGroup) > 2.0f;
        ZTKS(comp::kTubes) = inch_input ? (alloy ? 0.065f : 0.083f) : (alloy ? 1.651f : 2.108f);  // 16 or 14 BWG
        // The gauge given and the wall taken instead.
        if (given(RAW_INPUT(in::kTubeGauge)))
            record_for(comp::kTubes, asgmsg::kGaugeNotInTable, msg::kWarning, 0, RAW_INPUT(in::kTubeGauge),
                       ZTKS(comp::kTubes));
    }
}

// 4-5. Tube length: item 1139, else item 1135 (feet in a US input).
void assign_tube_length(bool inch_input) {
    ZDIMH(comp::kTubeProjections) = RAW_INPUT(in::kTubeWallOption);
    ZNO(comp::kTubes) = RAW_INPUT(in::kTubeCount);
    ZDIMB(comp::kTubes) = RAW_INPUT(in::kTubeLength);
    if (!given(RAW_INPUT(in::kTubeLength))) {
        if (!inch_input) {
            ZDIMB(comp::kTubes) = RAW_INPUT(in::kTubeLengthFeet);
        } else {
            RAW_INPUT(in::kTubeLength) = 12.0f * RAW_INPUT(in::kTubeLengthFeet);
            ZDIMB(comp::kTubes) = RAW_INPUT(in::kTubeLength);
        }
    }
}

// 6. Root diameter and wall under the fins of a finned tube.
void assign_fin_root(bool metric) {
    if (ZTYP(comp::kTubes) > 1.0f) {
        float density = ZTYP(comp::kTubes);
        if (metric && ZTYP(comp::kTubes) > 2.0f) density = standard_density(ZTYP(comp::kTubes) * 0.0254f);
        float root = RAW_INPUT(in::kFinRootDiameter);
        float under = RAW_INPUT(in::kWallUnderFins);
        if (!given(root) || !given(under)) {
            const float fin_height = given(RAW_INPUT(in::kFinHeight)) ? RAW_INPUT(in::kFinHeight) : 0.0f;
            B_FINGEO(ZOD(comp::kTubes), ZTKS(comp::kTubes), density, fin_height, root, under);
        }
        ZDIMO(comp::kTieRods) = root;
        ZDIMP(comp::kTieRods) = under;
    }
}

// 7. Layout angle: 30 degrees (1), 60 (2), 90 (3), 45 (4).
void assign_layout_angle() {
    ZDIMC(comp::kTubes) = 1.0f;
    if (RAW_INPUT(in::kTubeLayoutAngle) == 60.0f) ZDIMC(comp::kTubes) = 2.0f;
    if (RAW_INPUT(in::kTubeLayoutAngle) == 90.0f) ZDIMC(comp::kTubes) = 3.0f;
    if (RAW_INPUT(in::kTubeLayoutAngle) == 45.0f) ZDIMC(comp::kTubes) = 4.0f;
}

// 8. Passes (a U-bundle has at least two) and the partition materials;
// returns the pass count.
float assign_passes(float rear) {
    ZDIMC(slot::kTubeSide) = RAW_INPUT(in::kTubePasses) >= 1.0f ? RAW_INPUT(in::kTubePasses) : 1.0f;
    if (rear == 7.0f && RAW_INPUT(in::kTubePasses) < 2.0f) RAW_INPUT(in::kTubePasses) = ZDIMC(slot::kTubeSide) = 2.0f;
    const float passes = ZDIMC(slot::kTubeSide);
    if (passes == 2.0f && given(RAW_INPUT(in::kFrontPartitionMaterial))) ZMAT(comp::kFrontPassPartition) = RAW_INPUT(in::kFrontPartitionMaterial);
    if (passes > 2.0f) {
        if (given(RAW_INPUT(in::kFrontPartitionMaterial))) ZMAT(comp::kFrontPassPartition) = RAW_INPUT(in::kFrontPartitionMaterial);
        if (given(RAW_INPUT(in::kRearPartitionMaterial))) ZMAT(comp::kRearPassPartition) = RAW_INPUT(in::kRearPartitionMaterial);
    }
    return passes;
}

// 9. Pass partition kind.
void assign_partition_kind(float rear, float shell, float passes) {
    ZTYP(comp::kFrontPassPartition) = RAW_INPUT(in::kPassPartitionKind);
    if (rear == 7.0f && passes >= 4.0f && RAW_INPUT(in::kPassPartitionKind) > 1.0f) {
        ZTYP(comp::kFrontPassPartition) = 1.0f;
        record_for(comp::kTubes, asgmsg::kPartitionKindU, msg::kWarning, 0);
    }
    if (!given(ZTYP(comp::kFrontPassPartition)) && passes >= 4.0f) {
        if (rear == 7.0f)
            ZTYP(comp::kFrontPassPartition) = 1.0f;
        else
            ZTYP(comp::kFrontPassPartition) = (shell == 2.0f || shell == 3.0f || shell == 4.0f) ? 3.0f : 2.0f;
    }
}

// 10-11. Pitch, U-bend, tube limits, sealing strips, tie rods and spacers.
void assign_pitch_and_tie_rods() {
    ZDIMA(comp::kTubes) = RAW_INPUT(in::kTubePitch);
    ZDIME(comp::kRearPassPartition) = ZDIMJ(comp::kBaffles);
    ZDIMH(comp::kTubes) = RAW_INPUT(in::kMinimumUBendDiameter);
    ZDIMG(comp::kTubes) = RAW_INPUT(in::kTubesDesignTemperature);
    ZDIMI(comp::kTubes) = RAW_INPUT(in::kOuterTubeLimit);
    ZMAT(comp::kTubeProjections) = RAW_INPUT(in::kSealingStripMaterial);
    ZMAT(comp::kTieRods) = RAW_INPUT(in::kTieRodMaterial);
    ZOD(comp::kTieRods) = RAW_INPUT(in::kTieRodDiameter);
    ZNO(comp::kTieRods) = ZDIMA(comp::kTieRods) = RAW_INPUT(in::kTieRodCount);
    ZDIMC(comp::kTieRods) = RAW_INPUT(in::kTieRodLength);
    ZDIMB(comp::kTieRods) = RAW_INPUT(in::kSecondTieRodCount);
    ZDIMD(comp::kTieRods) = RAW_INPUT(in::kSecondTieRodLength);
    ZDIME(comp::kTieRods) = RAW_INPUT(in::kBaffleCut);
    ZDIMJ(comp::kTieRods) = RAW_INPUT(in::kTieRodWeldType);
    ZMAT(comp::kShellSideEnds) = RAW_INPUT(in::kSpacerMaterial);
    ZOD(comp::kShellSideEnds) = RAW_INPUT(in::kSpacerDiameter);
    ZTKS(comp::kShellSideEnds) = RAW_INPUT(in::kSpacerThickness);
    ZDIMA(comp::kShellSideEnds) = RAW_INPUT(in::kSpacerLength);
}

// 16. Tube projections (items 1136 and 282 read -1 when given as 0).
void assign_tube_projections(bool metric) {
    const float projection = metric ? 3.0f : 0.125f;  // 3 mm or 1/8 in
    ZDIMG(comp::kTubeProjections) = RAW_INPUT(in::kFrontTubeProjection);
    if (ZDIMG(comp::kTubeProjections) == -1.0f)
        ZDIMG(comp::kTubeProjections) = 0.0f;
    else if (ZDIMG(comp::kTubeProjections) == 0.0f)
        ZDIMG(comp::kTubeProjections) = projection;
    if (RAW_INPUT(in::kTieRodWeldType) == 2.0f) {
        ZDIMG(comp::kTubeProjections) = RAW_INPUT(in::kFrontTubeProjection) = ZDIMI(comp::kTubeProjections) = RAW_INPUT(in::kRearTubeProjection) = 0.0f;
    }
    if (given(ZMAT(comp::kRearTubesheet))) ZDIMI(comp::kTubeProjections) = ZDIMG(comp::kTubeProjections);
    if (given(RAW_INPUT(in::kRearTubeProjection))) ZDIMI(comp::kTubeProjections) = RAW_INPUT(in::kRearTubeProjection);
}

}  // namespace

void B_ASGTUB() {
    // The input's unit system as the run holds it: an input item 1 of 0 (not
    // given) is US customary, like 1.
    const bool metric = ZTKS(slot::kShellSide) > 1.0f;
    const bool inch_input = !metric;
    const float rear = RAW_INPUT(in::kRearEndCode);
    const float shell = RAW_INPUT(in::kShellCode);

    assign_tube_kind(metric);
    assign_tube_wall(inch_input);
    assign_tube_length(inch_input);
    assign_fin_root(metric);
    assign_layout_angle();
    const float passes = assign_passes(rear);
    assign_partition_kind(rear, shell, passes);
    assign_pitch_and_tie_rods();
    assign_baffles(shell);
    assign_tube_projections(metric);
}
