#include "exchange/result_handback.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>

#include "common/component_master.h"
#include "common/run_control.h"
#include "common/tube_layout.h"
#include "exchange/collector_support.h"
#include "services/result_writers.h"

using collect::RecordTable;
using collect::whole;

namespace {

constexpr int kPositions = 7;

// The flange, bolting and gasket components of the seven body-flange
// positions: the plain columns, the columns without a tube bundle and those
// of rear head codes 41 to 43 (b5, g5, b41, g41; f41 the flange).
struct FlangePosition {
    int f, f41, b, b5, b41, g, g5, g41;
};
constexpr FlangePosition kFlangePositions[kPositions] = {
    {19, 19, 103, 103, 103, 33, 33, 33}, {17, 17, 101, 101, 101, 31, 31, 31}, {21, 21, 101, 101, 101, 35, 31, 35},
    {22, 27, 105, 102, 105, 36, 32, 36}, {18, 29, 102, 102, 105, 32, 32, 36}, {20, 20, 104, 104, 104, 34, 34, 34},
    {23, 23, 105, 105, 105, 36, 36, 36},
};

// Rows of the flange table (row 0 the material, row 1 the type code).
enum FlangeRow {
    kMaterial,
    kTypeCode,
    kOd,
    kBoltCircle,
    kBoltDiameter,
    kBoltCount,
    kGasketOd,
    kGasketWidth,
    kGasketThickness,
    kCalculated,
    kOverlay,
    kRecess,
    kActual,
    kLapRingOd,
    kHubLength,
    kHubSlope,
    kWeldHeight,
    kHubG0,
    kHubG1,
};

// Type class of a body flange's type code for the host.
std::int64_t flange_type_class(std::int64_t t) {
    std::int64_t type = 4;
    if (t == 0) type = 0;
    else if (t <= 17 || t == 51) type = 1;
    else if (t == 21 || t == 22 || t == 23 || t == 52) type = 2;
    else if (t == 31 || t == 32 || t == 53) type = 3;
    if (t == 27) type = 5;
    if (t == 29) type = 6;
    return type;
}

std::int64_t flange_standard_class(std::int64_t t) {
    if (t == 27 || t == 29) return 0;
    if (t > 50) return 2;
    if (t > 10) return 1;
    return 0;
}

}  // namespace

void B_RESFLG() {
    const RecordTable table(kPositions, 140);
    float inside[kPositions] = {};
    std::int64_t types[kPositions] = {};
    std::int64_t standards[kPositions] = {};

    const float rear_code = ZTYP(comp::kRearHeadCylinder);
    const bool rear_41_43 = rear_code >= 41.0f && rear_code <= 43.0f;
    const bool no_bundle = collect::no_bundle();
    const bool code_family_3 = CODE_FAMILY() == 3.0f;

    for (int p = 1; p <= kPositions; ++p) {
        const FlangePosition& pos = kFlangePositions[p - 1];
        const int f = rear_41_43 ? pos.f41 : pos.f;
        int b = pos.b;
        int g = pos.g;
        if (f == 22 && rear_code > 80.0f && rear_code < 90.0f) b = 102;
        if (no_bundle) {
            b = pos.b5;
            g = pos.g5;
        }
        if (rear_41_43) {
            b = pos.b41;
            g = pos.g41;
        }
        if (!collect::present(f)) continue;

        const float t = ZTYP(f);
        const std::int64_t code = whole(t);
        table(kMaterial, p) = ZMAT(f);
        table(kTypeCode, p) = t;
        table(kOd, p) = ZOD(f);
        table(kBoltCircle, p) = ZDIMA(b);
        table(kBoltDiameter, p) = ZOD(b);
        table(kBoltCount, p) = ZNO(b);
        table(kGasketOd, p) = ZOD(g);
        table(kGasketWidth, p) = ZDIMA(g);
        table(kGasketThickness, p) = ZTKS(g);
        table(kCalculated, p) = ZDIMI(f);
        table(kOverlay, p) = ZDIMF(f);
        table(kRecess, p) = ZDIMB(f);
        table(kActual, p) = f == 27 ? ZARR21(comp::kAxialNozzleFlange) : f == 29 ? ZDIMA(comp::kRearEndFlange) : ZTKS(f);
        table(kLapRingOd, p) = ZOD(f + 90);

        // The bore: ZARR16(f + 174) of flanges 17 to 26 (the array ends at
        // component 200), ZDIMA(f) for the kinds of flange that keep it there.
        const bool bore_slot = f + 174 <= kComponents;
        const bool bore_in_dima = (code >= 16 && code <= 20) || code == 24 || code == 31 || code == 32;
        const float id = bore_slot && !bore_in_dima ? ZARR16(f + 174) : ZDIMA(f);
        inside[p - 1] = id;

        // Hubs: not on the flanges of a rear head of codes 41 to 43, except
        // flanges 17 and 21.
        if (!rear_41_43 || f == 17 || f == 21) {
            table(kHubLength, p) = ZDIMC(f);
            table(kHubSlope, p) = ZDIMG(f);
            table(kHubG0, p) = ZARR30(f);
            table(kHubG1, p) = ZARR31(f);
        }
        // The German-notation codes: the hub length hA and hub factor of
        // the flange's calculation.
        if (code_family_3) {
            table(kHubLength, p) = ZDIMI(f - 7);
            table(kHubSlope, p) = ZDIMJ(f - 7);
        }

        float weld = ZDIME(f);
        if (t > 50.0f || (f == 20 && rear_code > 40.0f && rear_code < 50.0f) || rear_41_43) weld = 0.0f;
        table(kWeldHeight, p) = weld;
    }

    for (int p = 1; p <= kPositions; ++p) {
        const std::int64_t code = whole(table(kTypeCode, p));
        types[p - 1] = flange_type_class(code);
        standards[p - 1] = flange_standard_class(code);
    }

    write_result_int_array("ArFlgType", types, kPositions);
    write_result_int_array("ArFlgDesStd", standards, kPositions);
    write_result_real_array("ArFlgOD", table.row(kOd), kPositions);
    write_result_real_array("ArFlgID", inside, kPositions);
    constexpr std::pair<const char*, int> kRows[] = {
        {"ArFlgBoltCir", kBoltCircle}, {"ArFlgBoltDia", kBoltDiameter},   {"ArFlgBoltNum", kBoltCount},
        {"ArFlgGaskOD", kGasketOd},    {"ArFlgGaskWidth", kGasketWidth},  {"ArFlgGaskTks", kGasketThickness},
        {"ArFlgCalcTks", kCalculated}, {"ArFlgOverlay", kOverlay},        {"ArFlgRec", kRecess},
        {"ArFlgActTks", kActual},      {"ArFlgLapJRingOD", kLapRingOd},
    };
    for (const auto& [key, row] : kRows) write_result_real_array(key, table.row(row), kPositions);
    write_result_real_array(code_family_3 ? "ArFlgHubLenhA-AD" : "ArFlgHubLen", table.row(kHubLength), kPositions);
    write_result_real_array(code_family_3 ? "ArFlgHubSF-AD" : "ArFlgHubSl", table.row(kHubSlope), kPositions);
    write_result_real_array("ArFlgWeldHeight", table.row(kWeldHeight), kPositions);
    write_result_real("BundleRemSpace", ZARR19(comp::kTubes));
    write_result_real_array("ArFlgHubThkg0", table.row(kHubG0), kPositions);
    write_result_real_array("ArFlgHubThkg1", table.row(kHubG1), kPositions);
}

void B_RESGEO() {
    TubeLayoutBlock& layout = TUBE_LAYOUT_RESULT;
    write_result_real("ShlCylOD", ZOD(comp::kShell));
    write_result_real("ShlCylID", ZDIMH(comp::kShell));
    write_result_real("HdFrCylOD", ZOD(comp::kFrontHeadCylinder));
    write_result_real("HdFrCylID", ZDIMH(comp::kFrontHeadCylinder));
    write_result_real("HdReCylOD", ZOD(comp::kRearHeadCylinder));
    write_result_real("HdReCylID", ZDIMH(comp::kRearHeadCylinder));
    write_result_real("BafType", ZTYP(comp::kBaffles));
    write_result_real("BafOrie", ZDIMA(comp::kBaffles));

    // The rows of the layout without the empty rows at its two ends: every
    // row from the first with tubes to the last with tubes moves to the top
    // of the list (a layout whose empty rows are not shared evenly between
    // the ends keeps all its rows of tubes).
    const std::int64_t rows = std::clamp<std::int64_t>(layout.row_count, 0, kLayoutRows);
    std::int64_t first = 0;
    std::int64_t last = 0;
    for (std::int64_t r = 1; r <= rows; ++r)
        if (layout.TubeNumPerRow(r) != 0) {
            if (first == 0) first = r;
            last = r;
        }
    const std::int64_t kept = first == 0 ? 0 : last - first + 1;
    if (first > 1)
        for (std::int64_t r = 1; r <= kept; ++r) {
            layout.TubeLocX(r) = layout.TubeLocX(first - 1 + r);
            layout.TubeLocY(r) = layout.TubeLocY(first - 1 + r);
            layout.TubeNumPerRow(r) = layout.TubeNumPerRow(first - 1 + r);
        }
    layout.row_count = kept;
    write_result_real_array_all("TubeLocX", layout.TubeLocX, kept);
    write_result_real_array_all("TubeLocY", layout.TubeLocY, kept);
    write_result_int_array("TubeNumPerRow", layout.TubeNumPerRow, kept);
    write_result_real("TubeToTubeXDist", layout.TubeToTubeXDist);
    write_result_real_array("BafCutDistFromCenter", layout.BafCutDistFromCenter, 4);

    // Tie rods up to the first without a position (a rod on the vertical
    // axis, x = 0 and y not 0, counts).
    std::int64_t rods = 0;
    while (rods < kTieRods && !(layout.TieRodLocX(rods + 1) == 0.0f && layout.TieRodLocY(rods + 1) == 0.0f)) ++rods;
    write_result_real_array_all("TieRodLocX", layout.TieRodLocX, rods);
    write_result_real_array_all("TieRodLocY", layout.TieRodLocY, rods);
    write_result_real("TieRodDia", layout.TieRodDia);
    write_result_real("SpacerDia", layout.SpacerDia);

    // Sealing strips up to the first without height or thickness.
    std::int64_t strips = 0;
    while (strips < kSealStrips && layout.SealStripHeight(strips + 1) > 0.0f && layout.SealStripTks(strips + 1) != 0.0f)
        ++strips;
    write_result_real_array_all("SealStripAngle", layout.SealStripAngle, strips);
    write_result_real_array_all("SealStripHeight", layout.SealStripHeight, strips);
    write_result_real_array_all("SealStripTks", layout.SealStripTks, strips);
    write_result_real_array_all("SealStripOrient", layout.SealStripOrient, strips);

    write_result_real("ShlInletID", layout.ShlInletID);
    write_result_real("ShlOutletID", layout.ShlOutletID);
    write_result_int_always("ShlInletOrient", layout.ShlInletOrient);
    write_result_int_always("ShlOutletOrient", layout.ShlOutletOrient);
    write_result_real("ImpPlateWidth", layout.ImpPlateWidth);
    write_result_real("ImpPlateDist", layout.ImpPlateDist);
    write_result_real("ImpPlateTks", layout.ImpPlateTks);
    write_result_real("ImpPlateLength", layout.ImpPlateLength);
    write_result_real("ImpPlateDia", layout.ImpPlateDia);
    write_result_real("ImpProtType", layout.ImpProtType);

    // One pass-rib lane between two passes.
    const std::int64_t ribs = std::min<std::int64_t>(layout.group_count - 1, kPassGroups);
    if (ribs >= 1) write_result_real_array_all("PassRibDist", layout.PassRibDist, ribs);
    write_result_real("TubePassLoutType", TUBE_LAYOUT_SUMMARY.TubePassLoutType);
    write_result_real("TubeNumForAll", TUBE_LAYOUT_SUMMARY.TubeNumForAll);
}

void B_RESULTS() {
    B_RESFLG();
    B_RESGEO();
}
