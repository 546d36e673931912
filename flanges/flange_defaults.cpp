#include "flanges/flange_defaults.h"

#include <algorithm>
#include <cmath>

#include "common/component_master.h"
#include "common/gasket_material_table.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "services/message_recorder.h"
#include "services/trace.h"
#include "common/whole_number.h"

namespace {

bool between(float v, float low, float high) { return v >= low && v <= high; }

// Gasket materials accepted under TEMA class R.
constexpr float kClassRGaskets[] = {1383, 1384, 1388, 1389, 1390, 1391};
bool accepted_gasket(float material) {
    return std::find(std::begin(kClassRGaskets), std::end(kClassRGaskets), material) != std::end(kClassRGaskets);
}

void message(std::int64_t number, std::int64_t kind, std::int64_t i1 = 0, std::int64_t i2 = 0, float v1 = 0.0f) {
    B_MESSAG(number, kind, i1, i2, 0, v1, 0.0f, 0.0f, 0.0f);
}

// Step 5: fixed tubesheets.
void fixed_tubesheet_ends() {
    for (int i = 1; i <= 2; ++i) {
        if (ZTYP(comp::kFrontHeadCover - 1 + i) == 1.0f && ZMAT(comp::kFrontHeadCover - 1 + i) != 0.0f) {
            if (ZMAT(comp::kFrontCoverGasket - 1 + i) <= 0.0f) ZMAT(comp::kFrontCoverGasket - 1 + i) = ZMAT(comp::kFrontTubesheetGasket - 1 + i);
            if (ZMAT(comp::kFrontCoverBolting - 1 + i) <= 0.0f) ZMAT(comp::kFrontCoverBolting - 1 + i) = ZMAT(comp::kFrontTubesheetBolting - 1 + i);
            if (ZMAT(comp::kFrontCoverFlange - 1 + i) <= 0.0f) ZMAT(comp::kFrontCoverFlange - 1 + i) = ZMAT(comp::kFrontTubesheetFlange - 1 + i);
            if (ZTYP(comp::kFrontCoverFlange - 1 + i) <= 0.0f) ZTYP(comp::kFrontCoverFlange - 1 + i) = ZTYP(comp::kFrontTubesheetFlange - 1 + i);
        }
        if (ZTYP(comp::kFrontTubesheet - 1 + i) <= 0.0f) {
            ZTYP(comp::kFrontTubesheet - 1 + i) = 1.0f;
            if (ZMAT(comp::kExtraFlangeA - 1 + i) > 0.0f) ZTYP(comp::kFrontTubesheet - 1 + i) = 2.0f;
        }
        if (between(ZTYP(comp::kFrontHeadCylinder - 1 + i), 30.0f, 35.0f) && !(ZTYP(comp::kFrontHeadCover - 1 + i) == 7.0f && RAW_INPUT(206 + i) == 2.0f)) {
            ZTYP(comp::kFrontTubesheet - 1 + i) = 0.0f;
            ZMAT(comp::kFrontTubesheetGasket - 1 + i) = 0.0f;
            ZMAT(comp::kFrontTubesheetBolting - 1 + i) = 0.0f;
            ZTYP(comp::kFrontTubesheetFlange - 1 + i) = 0.0f;
            ZMAT(comp::kFrontTubesheetFlange - 1 + i) = 0.0f;
        }
    }
    if (ZTYP(comp::kFrontHeadCylinder) == 31.0f && ZMAT(comp::kFrontTubesheetFlange) <= 0.0f && ZMAT(comp::kFrontShellFlange) <= 0.0f) ZTYP(comp::kFrontHeadCylinder) = 32.0f;
    if (ZTYP(comp::kFrontHeadCylinder) == 32.0f && (ZMAT(comp::kFrontTubesheetFlange) > 0.0f || ZMAT(comp::kFrontShellFlange) > 0.0f)) ZTYP(comp::kFrontHeadCylinder) = 31.0f;
}

// Step 6: U-tube, floating-head and type-4 exchangers.
void rear_end_flanges() {
    const float type = EXCHANGER_TYPE();
    if (ZTYP(comp::kShellCover) != 1.0f && (between(ZTYP(comp::kRearHeadCylinder), 80.0f, 89.0f) || between(ZTYP(comp::kRearHeadCylinder), 40.0f, 49.0f))) return;
    if (ZMAT(comp::kShellCoverFlange) <= 0.0f) ZMAT(comp::kShellCoverFlange) = ZMAT(comp::kRearShellFlange);
    if (type == 3.0f && ZTYP(comp::kRearShellFlange) >= 50.0f) {
        // The second family back to the first: 51-53 to 11, 21, 31; 54 and
        // above to 41.
        const float code = ZTYP(comp::kRearShellFlange);
        if (code == 51.0f) ZTYP(comp::kRearShellFlange) = 11.0f;
        else if (code == 52.0f) ZTYP(comp::kRearShellFlange) = 21.0f;
        else if (code == 53.0f) ZTYP(comp::kRearShellFlange) = 31.0f;
        else if (code >= 54.0f) ZTYP(comp::kRearShellFlange) = 41.0f;
        message(msg::kRearFlangeCodeToFirstFamily, msg::kWarning, 1, 4);
    }
    ZTYP(comp::kShellCoverFlange) = ZTYP(comp::kRearShellFlange);
    if (type == 4.0f && between(ZTYP(comp::kRearHeadCylinder), 51.0f, 63.0f)) {
        if (ZTYP(comp::kRearHeadCover) == 1.0f) ZTYP(comp::kRearHeadCover) = 5.0f;
        if (ZMAT(comp::kRearTubesheetFlange) > 0.0f) ZTYP(comp::kRearTubesheetFlange) = ZTYP(comp::kRearHeadCover) != 5.0f ? 15.0f : 11.0f;
    }
    if (type == 3.0f) {
        if (ZTYP(comp::kRearHeadCover) == 1.0f) ZTYP(comp::kRearHeadCover) = 5.0f;
        if (ZMAT(comp::kRearTubesheetFlange) > 0.0f) {
            if (ZTYP(comp::kRearHeadCover) != 5.0f && ZTYP(comp::kRearTubesheetFlange) != 14.0f) ZTYP(comp::kRearTubesheetFlange) = 15.0f;
            if (ZTYP(comp::kRearHeadCover) == 5.0f) ZTYP(comp::kRearTubesheetFlange) = 11.0f;
        }
    }
}

// Steps 11 and 13: flange counts default to 1; the gasket materials' table
// attribute (none while the table is empty).
void default_counts() {
    for (int j = 17; j <= 23; ++j)
        if (ZMAT(j) != 0.0f && ZNO(j) <= 0.0f) ZNO(j) = 1.0f;
    auto attribute = [](int c) {
        const auto k = whole_number(ZMAT(c) - 300.0f);
        if (k >= 1 && k <= GASKET_MATERIAL_TABLE.count && k <= kGasketMaterialEntries)
            ZDIMC(c) = static_cast<float>(GASKET_MATERIAL_TABLE.attributes(k, 3));
    };
    for (int c = 31; c <= 37; ++c) attribute(c);
    for (int c = 171; c <= 180; ++c) attribute(c);
}

}  // namespace

void B_FLSET() {
    send_trace(1, " B_FLSET - Setting up flange default values");

    // 1-3.
    const float front = ZTYP(comp::kFrontHeadCylinder);
    if (front != 11.0f && front != 31.0f && front != 32.0f && ZMAT(comp::kFrontCoverFlange) > 0.0f) message(msg::kFrontCoverFlangeNotAllowed, msg::kError);
    if (ZMAT(comp::kTubes) > 0.0f && ZMAT(comp::kTubes) < 401.0f) message(msg::kTubeMaterialIsDefaultCode, msg::kError);
    if (EXCHANGER_TYPE() == 4.0f && ZMAT(comp::kRearHeadCover) <= 0.0f) ZTYP(comp::kRearHeadCover) = 0.0f;

    // 4-6.
    if (EXCHANGER_TYPE() == 1.0f) fixed_tubesheet_ends();
    else if (EXCHANGER_TYPE() != 5.0f) rear_end_flanges();

    // 7. End flags.
    const float selector = ZOD(slot::kExchanger);
    if (selector == 2.0f || selector == 4.0f) ZNO(comp::kFrontHeadCylinder) = 1.0f;
    if (selector == 3.0f || selector == 4.0f) ZNO(comp::kRearHeadCylinder) = 1.0f;
    if (RAW_INPUT(in::kSameConditionsBothSides) == 2.0f && RAW_INPUT(in::kShellFlangeOption) == 2.0f) ZNO(comp::kRearHeadCylinder) = 1.0f;

    // 8. Gaskets under TEMA class R.
    if (ZMAT(slot::kExchanger) == 3.0f) {
        const struct {
            int flange, gasket, flag;
        } order[] = {{17, 31, 2}, {19, 33, 2}, {21, 35, 2}, {18, 32, 3}, {20, 34, 3}, {23, 36, 3}};
        for (const auto& f : order) {
            if (!(ZMAT(f.flange) > 0.0f) || accepted_gasket(ZMAT(f.gasket)) || ZNO(f.flag) == 1.0f) continue;
            CURRENT_COMPONENT() = static_cast<float>(f.flange);
            message(msg::kGasketMaterialNotAccepted, msg::kNote);
            ZNO(f.flag) = 1.0f;
            if (f.flange == 21) ZNO(comp::kRearHeadCylinder) = 1.0f;
        }
    }

    // 9. Gasket option flags.
    for (int c = 31; c <= 36; ++c) {
        const int flag = (c % 2 == 1) ? 2 : 3;
        if (ZMAT(c) > 0.0f && ZNO(flag) > 0.0f) ZNO(c) = 1.0f;
    }

    // 10. First-family flange codes against the configuration values.
    auto low_code = [](int j) { return ZTYP(j) != 0.0f && ZTYP(j) <= 31.0f; };
    if (ZDIMB(slot::kTubeSide) > 2.0f) {
        const bool skip_18 = EXCHANGER_TYPE() == 3.0f || EXCHANGER_TYPE() == 4.0f;
        bool found = false;
        for (int j = 17; j <= 20; ++j)
            if (!(j == 18 && skip_18) && low_code(j)) found = true;
        if (found) message(msg::kFlangeCodeBelowConfiguration, msg::kWarning, 1);
    }
    if (ZDIMB(slot::kShellSide) > 2.0f) {
        bool found = false;
        for (int j = 21; j <= 23; ++j)
            if (low_code(j)) found = true;
        if (found) message(msg::kFlangeCodeBelowConfiguration, msg::kWarning, 1);
    }

    // 11-13. Counts, and codes 3 to 6 that need their dimension.
    default_counts();
    bool code_without_dimension = false;
    for (int j = 17; j <= 23; ++j) {
        CURRENT_COMPONENT() = static_cast<float>(j);
        if (ZMAT(j) != 0.0f && between(ZNO(j), 3.0f, 6.0f) && ZDIMH(j) <= 0.0f) {
            message(msg::kFlangeWithoutInsideDiameter, msg::kWarning, 1, 1, ZNO(j));
            code_without_dimension = true;
        }
    }
    if (!code_without_dimension) {
        if (ZTYP(comp::kFrontHeadCylinder) == 35.0f) ZNO(comp::kFrontCoverFlange) = 3.0f;
        if (ZTYP(comp::kRearHeadCylinder) == 35.0f) ZNO(comp::kRearCoverFlange) = 3.0f;
        default_counts();
        for (int i = 1; i <= 10; ++i)
            if (ZMAT(comp::kNozzleFlange + i) != 0.0f && ZNO(comp::kNozzleFlange + i) <= 0.0f) ZNO(comp::kNozzleFlange + i) = 1.0f;
    }

    // 14-15.
    if (ZTYP(comp::kFrontHeadCylinder) == 35.0f) ZTYP(comp::kFrontTubesheet) = 1.0f;
    if (ZTYP(comp::kRearHeadCylinder) == 35.0f) ZTYP(comp::kRearTubesheet) = 1.0f;
    for (int j = 17; j <= 23; ++j)
        if (ZMAT(j) == 0.0f) ZARR19(j + 14) = 0.0f;
}
