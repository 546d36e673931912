#include "materials/general_defaults.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "common/component_master.h"
#include "common/pressure_units.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "services/message_recorder.h"
#include "services/trace.h"
#include "materials/conversions.h"
#include "materials/material_lookup.h"
#include "materials/material_prompts.h"
#include "materials/material_result.h"

CorrosionSaveBlock CORROSION_SAVE;

// What one run's clearing option kept never reaches another run's input.
static const RunReset reset_corrosion_save{[] { CORROSION_SAVE = {}; }};

namespace {

void at(std::int64_t component) { CURRENT_COMPONENT() = static_cast<float>(component); }
bool between(float v, float low, float high) { return v >= low && v <= high; }

// The general data of a material (kind 1); the look-up's own temperature and
// thickness words start at 0.
const MaterialWords& general_data(float material) {
    float temperature = 0.0f;
    const float none = 0.0f;
    B_MATPRP(prop::kGeneral, material, temperature, none, none);
    return MATERIAL_RESULT.words;
}

float expansion_at(float material, float temperature) {
    float t = temperature;
    const float none = 0.0f;
    B_MATPRP(prop::kExpansion, material, t, none, none);
    return MATERIAL_RESULT.words(1);
}

// The TEMA corrosion allowance of carbon and low-alloy steels (RCB-1.5):
// 1/8 in for class R, 1/16 in for C and B, none chosen for no TEMA class.
float tema_corrosion(float unchanged) {
    const float tema = TEMA_CLASS();
    if (tema == 1.0f || tema == 2.0f || tema == 3.0f) return (tema == 3.0f ? 0.125f : 0.0625f) * LENGTH_PER_INCH();
    return unchanged;
}

// Rule C: the default allowance of a side from its material; ZDIMT keeps the
// TEMA value, the allowance stays only for groups 1 and 2 (carbon and
// low-alloy steels).
void side_corrosion(float material, int side) {
    const float group = general_data(material)(mres::kGroup);
    const float allowance = tema_corrosion(ZDIMA(side));
    ZDIMT(side) = allowance;
    ZDIMA(side) = (group == 0.0f || group > 2.0f) ? 0.0f : allowance;
}

float first_positive(std::initializer_list<float> values) {
    for (float v : values)
        if (v > 0.0f) return v;
    return 0.0f;
}

// Step 8: the diameters of the shell, heads and covers.
void settle_diameters() {
    const float rear = ZTYP(comp::kRearHeadCylinder);
    for (int c = 1; c <= 7; ++c) {
        if (!(ZMAT(c) > 0.0f)) continue;
        at(c);
        // The inside diameter of a cylinder is ZDIMH(c), of a cover ZDIMR(c + 3).
        float& inside = c <= 4 ? ZDIMH(c) : ZDIMR(c + 3);
        if (!(ZOD(c) > 0.0f)) {
            if ((c == 4 || c == 7) && EXCHANGER_TYPE() == exch::kKettle) {
                if (inside <= 0.0f) {
                    ZOD(c) = ZOD(comp::kKettleShell);
                    inside = ZDIME(comp::kKettleShell);
                }
                continue;
            }
            if ((c == 4 || c == 7) && between(rear, 50.0f, 59.0f)) continue;
            if (c == 6 && between(rear, 50.0f, 69.0f)) continue;
            if (inside <= 0.0f) inside = ZDIME(slot::kExchanger);
            if (inside <= 0.0f) ZOD(c) = ZOD(comp::kShell);
            continue;
        }
        const float material_class = general_data(ZMAT(c))(mres::kClass);
        // The cover's own diameter items (255, 256 front; 305, 306 rear).
        const int own_items = c == 5 ? 255 : 305;
        if ((c == 5 || c == 6) && material_class == 51.0f && RAW_INPUT(own_items) <= 0.0f && RAW_INPUT(own_items + 1) <= 0.0f) {
            // A plate cover takes the diameter of what it closes.
            if (RAW_INPUT(c + 199) == 1.0f) {
                ZOD(c) = ZOD(comp::kShell);
                if (ZOD(c) <= 0.0f) ZDIMR(c + 3) = ZDIMH(comp::kShell);
            } else {
                if (DESIGN_CODE() != 3.0f) ZOD(c) = ZOD(c - 3);
                if (ZOD(c) <= 0.0f) ZDIMR(c + 3) = ZDIMH(c - 3);
                if (ZOD(c) <= 0.0f && ZDIMR(c + 3) <= 0.0f) {
                    ZOD(c) = ZOD(comp::kShell);
                    if (ZOD(c) <= 0.0f) ZDIMR(c + 3) = ZDIMH(comp::kShell);
                }
            }
        } else if (material_class < 51.0f || material_class == 102.0f) {
            // Pipe: its standard outside diameter.
            float size = 0.0f;
            std::int64_t row = 0;
            const std::int64_t nominal_first = 0;
            B_PIPSIZ(ZOD(c), nominal_first, size, row);
            ZOD(c) = size;
        } else if (c == 1 && ZDIMH(comp::kShell) > 0.0f && DESIGN_CODE() != 3.0f) {
            // A plate shell given by both diameters is built to its inside one.
            ZOD(comp::kShell) = 0.0f;
        }
    }
}

// Step 15: an impingement device asked for (ZTYP(comp::kImpingementPlate) 2 or more) stays only
// where a shell inlet (end flag 1, on the shell) needs it.
void check_impingement() {
    if (!(ZTYP(comp::kImpingementPlate) > 1.0f)) return;
    at(comp::kImpingementPlate);
    int state = 1;
    const float last_position = EXCHANGER_TYPE() == exch::kUTube ? 8.0f : 7.5f;
    for (int n = 61; n <= 70; ++n) {
        if (!(ZDIMC(n) == 1.0f && ZNO(n) >= 2.5f && ZNO(n) <= last_position)) continue;
        if (ZTYP(comp::kImpingementPlate) != 2.0f) {
            state = 0;
            continue;
        }
        state = 2;
        for (int k = 71; k <= 80; ++k)
            if (ZNO(k) == ZNO(n) && ZDIMB(k) == ZDIMB(n)) state = 0;
        if (ZNO(n) == ZNO(comp::kJointPartA) || ZNO(n) == ZNO(comp::kJointPartB)) state = 0;
    }
    if (state == 0) return;
    B_MESSAG(state == 1 ? msg::kImpingementNotNeeded : msg::kImpingementElsewhere, msg::kWarning, 0, 0, 0,
             0.0f, 0.0f, 0.0f, 0.0f);
    ZTYP(comp::kImpingementPlate) = 1.0f;
    ZMAT(comp::kImpingementPlate) = 0.0f;
}

// Step 27: a pipe-form component above 42 in takes its plate counterpart.
void replace_large_pipes() {
    std::vector<int> components = {1, 2, 3, 4, 127};
    for (int c = 61; c <= 80; ++c) components.push_back(c);
    for (int c = 151; c <= 160; ++c) components.push_back(c);
    for (int c : components) {
        if (!(ZMAT(c) > 0.0f)) continue;
        float D = ZOD(c);
        if (c <= 4 || c == 127) {
            if (D <= 0.0f) D = ZDIMH(c);
            if (c == 127 && D <= 0.0f) D = ZDIME(comp::kKettleShell);
        } else if (c >= 151 && D <= 0.0f) {
            D = ZOD(c - 80);
        }
        const MaterialWords& w = general_data(ZMAT(c));
        const float material_class = w(mres::kClass);
        const float related = w(mres::kRelatedMaterial);
        if (material_class <= 26.0f && D > 42.0f * LENGTH_PER_INCH() && related > 0.0f) {
            ZMAT(c) = related;
            at(c);
            B_MESSAG(msg::kLargePipeMadeOfPlate, msg::kWarning, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
        }
    }
}

// Step 28: the clearing option (item 1105 = 2) designs without corrosion.
constexpr std::int64_t kClearedItems[15] = {13, 14, 1010, 1011, 1491, 1688, 1689, 1690,
                                            1691, 1692, 1693, 1694, 1695, 1696, 1697};

void clearing_option() {
    if (RAW_INPUT(in::kTestConditionDesign) == 2.0f) {
        const float selector = RAW_INPUT(in::kCorrosionFreeSelector) > 0.0f ? RAW_INPUT(in::kCorrosionFreeSelector) : RUN_CONTROL(rc::kCorrosionFreeDefault);
        if (!(selector < 3.0f)) return;
        for (int k = 1; k <= 15; ++k) CORROSION_SAVE.saved(k) = RAW_INPUT(kClearedItems[k - 1]);
        RAW_INPUT(in::kShellCorrosionAllowance) = RAW_INPUT(in::kTubeSideCorrosionAllowance) = GIVEN_AS_ZERO;
        ZDIMA(slot::kShellSide) = ZDIMA(slot::kTubeSide) = 0.0f;
        for (int k = 3; k <= 15; ++k) RAW_INPUT(kClearedItems[k - 1]) = 0.0f;
        ZOD(slot::kTubesheetShellSide) = ZOD(slot::kTubesheetTubeSide) = ZDIMK(comp::kImpingementPlate) = 0.0f;
        return;
    }
    // Write-back of what an earlier pass cleared.
    const Array1<float, 15>& s = CORROSION_SAVE.saved;
    if (s(1) > 0.0f) RAW_INPUT(in::kShellCorrosionAllowance) = ZDIMA(slot::kShellSide) = s(1);
    if (s(2) > 0.0f) RAW_INPUT(in::kTubeSideCorrosionAllowance) = ZDIMA(slot::kTubeSide) = s(2);
    if (s(3) > 0.0f) RAW_INPUT(in::kTubesheetShellCorrosion) = ZOD(slot::kTubesheetShellSide) = s(3);
    if (s(4) > 0.0f) RAW_INPUT(in::kTubesheetTubeSideCorrosion) = ZOD(slot::kTubesheetTubeSide) = s(4);
    if (s(5) > 0.0f) RAW_INPUT(in::kTubeCorrosionAllowance) = ZDIMK(comp::kImpingementPlate) = s(5);
    for (int k = 6; k <= 15; ++k)
        if (s(k) > 0.0f) RAW_INPUT(kClearedItems[k - 1]) = s(k);
}

// 2. Every material must exist; numbers 101..479 are ASME numbers less 1000.
void check_materials_exist() {
    for (int J = 1; J <= 200; ++J) {
        if ((J >= 121 && J <= 125) || (J >= 128 && J <= 130)) continue;
        if (!(ZMAT(J) > 0.0f)) continue;
        if (ZMAT(J) > 100.0f && ZMAT(J) < 480.0f) ZMAT(J) += 1000.0f;
        at(J);
        if (general_data(ZMAT(J))(1) <= 0.0f)
            B_MESSAG(msg::kMaterialNotFound, msg::kError, 0, 0, 0, ZMAT(J), 0.0f, 0.0f, 0.0f);
    }
}

// 3. A head of code 26 is its cover: the cylinder is of the cover's material.
void cylinders_of_cover_material() {
    if (ZTYP(comp::kFrontHeadCylinder) == 26.0f && !(ZMAT(comp::kFrontHeadCylinder) > 0.0f)) ZMAT(comp::kFrontHeadCylinder) = ZMAT(comp::kFrontHeadCover);
    if (ZTYP(comp::kRearHeadCylinder) == 26.0f && !(ZMAT(comp::kRearHeadCylinder) > 0.0f)) ZMAT(comp::kRearHeadCylinder) = ZMAT(comp::kRearHeadCover);
}

// 4. The expansion joint's material.
float expansion_joint_material() {
    float joint_material = 0.0f;
    for (int c : {115, 116, 117})
        if (ZMAT(c) > 0.0f) joint_material = ZMAT(c);
    if (!(joint_material > 0.0f)) joint_material = ZMAT(comp::kShell);
    return joint_material;
}

// 5. Corrosion allowances not given.
void default_corrosion(float joint_material) {
    if (RAW_INPUT(in::kShellCorrosionAllowance) == 0.0f) side_corrosion(ZMAT(comp::kShell) > 0.0f ? ZMAT(comp::kShell) : ZMAT(comp::kKettleShell), 124);
    if (ZDIMA(slot::kShellSide) < 0.0f) ZDIMA(slot::kShellSide) = ZDIMT(slot::kShellSide) = 0.0f;
    if (ZNO(slot::kTubesheetTubeSide) < 0.0f) {
        // Given as zero: the joint has none.
        ZNO(slot::kTubesheetTubeSide) = 0.0f;
    } else if (ZNO(slot::kTubesheetTubeSide) == 0.0f) {
        ZNO(slot::kTubesheetTubeSide) = tema_corrosion(0.0f);
        if (ZDIMA(slot::kShellSide) > 0.0f) ZNO(slot::kTubesheetTubeSide) = ZDIMA(slot::kShellSide);
        const float group = general_data(joint_material)(mres::kGroup);
        if (group == 0.0f || group > 2.0f) ZNO(slot::kTubesheetTubeSide) = 0.0f;
    }
    if (RAW_INPUT(in::kTubeSideCorrosionAllowance) == 0.0f) side_corrosion(first_positive({ZMAT(comp::kFrontHeadCylinder), ZMAT(comp::kFrontHeadCover), ZMAT(comp::kRearHeadCylinder), ZMAT(comp::kRearHeadCover)}), 125);
    if (ZDIMA(slot::kTubeSide) < 0.0f) ZDIMA(slot::kTubeSide) = 0.0f;
    // Without a bundle there is one side: the tube side's allowance, and its
    // shown default, are the shell side's allowance.
    if (EXCHANGER_TYPE() == exch::kNoBundle) {
        ZDIMA(slot::kTubeSide) = ZDIMA(slot::kShellSide);
        ZDIMT(slot::kTubeSide) = ZDIMA(slot::kShellSide);
    }
}

// 6. Kettle shell of a fixed-tubesheet unit.
void kettle_shell_material() {
    if (EXCHANGER_TYPE() == exch::kFixed && ZTYP(comp::kShell) == 60.0f) {
        const float related = general_data(ZMAT(comp::kShell))(mres::kRelatedMaterial);
        const float kettle = related > 0.0f ? related : ZMAT(comp::kShell);
        if (ZMAT(comp::kKettleShell) <= 0.0f) ZMAT(comp::kKettleShell) = kettle;
        if (ZMAT(comp::kKettleReducer) <= 0.0f) ZMAT(comp::kKettleReducer) = ZMAT(comp::kKettleShell);
    }
}

// 9. Kettle reducer: large end at the kettle cylinder, small end at the shell.
void kettle_reducer_ends() {
    if (ZMAT(comp::kKettleReducer) > 0.0f) {
        ZOD(comp::kKettleReducer) = ZOD(comp::kKettleShell);
        ZDIMH(comp::kKettleReducer) = ZDIME(comp::kKettleShell);
        const float t = ZTKS(comp::kKettleReducer);
        if (ZOD(comp::kKettleReducer) > 0.0f && ZDIMH(comp::kKettleReducer) <= 0.0f && t > 0.0f) ZDIMH(comp::kKettleReducer) = ZOD(comp::kKettleShell) - 2.0f * t;
        if (ZDIMH(comp::kKettleReducer) > 0.0f && ZOD(comp::kKettleReducer) <= 0.0f) ZOD(comp::kKettleReducer) = ZDIME(comp::kKettleShell) + 2.0f * t;
        if (ZOD(comp::kShell) > 0.0f && ZDIMH(comp::kShell) <= 0.0f) {
            ZDIMC(comp::kKettleReducer) = ZOD(comp::kShell);
            if (t > 0.0f) ZDIMD(comp::kKettleReducer) = ZOD(comp::kShell) - 2.0f * t;
        } else if (ZDIMH(comp::kShell) > 0.0f && ZOD(comp::kShell) <= 0.0f) {
            ZDIMD(comp::kKettleReducer) = ZDIMH(comp::kShell);
            ZDIMC(comp::kKettleReducer) = ZDIMH(comp::kShell) + 2.0f * t;
        }
    }
}

// 10-12.
void class_settings() {
    if (ZTYP(comp::kRearHeadCylinder) == 31.0f) ZTYP(comp::kRearHeadCylinder) = 32.0f;
    if (ZDIMC(slot::kShellSide) <= 1.0f) ZDIMC(slot::kShellSide) = 1.0f;
    if (ZTYP(comp::kShell) == 20.0f) ZDIMC(slot::kShellSide) = 2.0f;
    if (ZDIMC(slot::kShellSide) < 2.0f) ZMAT(comp::kLongitudinalBaffle) = 0.0f;
    if (between(ZTYP(comp::kRearHeadCylinder), 70.0f, 79.0f))
        for (int c : {12, 14, 16, 6}) ZMAT(c) = 0.0f;
}

// 13. Tube projections (37).
void tube_projection_material() {
    if (RAW_INPUT(in::kSealingStripMaterial) > 0.0f)
        ZMAT(comp::kTubeProjections) = RAW_INPUT(in::kSealingStripMaterial);
    else if (EXCHANGER_TYPE() == exch::kFloatingHead || RAW_INPUT(in::kSealingStripPairs) > 0.0f)
        ZMAT(comp::kTubeProjections) = ZMAT(comp::kBaffles);
}

// 14. Partition kind of a multi-pass channel.
void partition_kind() {
    if (ZTYP(comp::kFrontPassPartition) <= 0.0f) {
        if (ZDIMC(slot::kTubeSide) == 4.0f)
            ZTYP(comp::kFrontPassPartition) = 4.0f;
        else if (ZDIMC(slot::kTubeSide) >= 2.0f)
            ZTYP(comp::kFrontPassPartition) = 3.0f;
    }
}

// 16-17. Mean metal temperatures of fixed tubesheets, and a unit whose
// shell and tubes would expand alike.
void metal_temperatures() {
    if (EXCHANGER_TYPE() == exch::kFixed) {
        if (ZDIMD(slot::kShellSide) == 0.0f) ZDIMD(slot::kShellSide) = ZNO(slot::kShellSide);
        if (ZDIMD(slot::kTubeSide) == 0.0f) ZDIMD(slot::kTubeSide) = ZNO(slot::kTubeSide);
        if (ZTYP(slot::kTubesheetTubeSide) == 0.0f) ZTYP(slot::kTubesheetTubeSide) = ZTYP(slot::kTubesheetShellSide);
    }
    at(comp::kTubes);
    // Both coefficients in 10^-6 per degree, as item 1495 gives the tubes'.
    const float tube_expansion = RAW_INPUT(in::kTubeExpansionCoefficient) > 0.0f ? RAW_INPUT(in::kTubeExpansionCoefficient) : expansion_at(ZMAT(comp::kTubes), ZDIMD(slot::kTubeSide));
    const float shell_expansion = expansion_at(ZMAT(comp::kShell), ZDIMD(slot::kShellSide));
    if (RAW_INPUT(in::kUserLoadCases) != 2.0f && EXCHANGER_TYPE() == exch::kFixed && ZDIMD(slot::kShellSide) == ZDIMD(slot::kTubeSide) &&
        tube_expansion == shell_expansion) {
        B_MESSAG(msg::kShellAndTubesExpandAlike, msg::kWarning, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
        ZDIMD(slot::kShellSide) += 0.0001f;
    }
}

// 18.
void tubesheet_search_mode() {
    if (RAW_INPUT(in::kTubesheetSearchMode) > 0.0f) {
        ZDIML(slot::kSideExtra) = RAW_INPUT(in::kTubesheetSearchMode);
        if (RAW_INPUT(in::kTubesheetSearchMode) == 2.0f && RAW_INPUT(in::kExpansionJoint) == 2.0f) {
            B_MESSAG(msg::kItem281ClearedByItem1376, msg::kWarning, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
            ZDIML(slot::kSideExtra) = 0.0f;
        }
    }
    at(0);
}

// 19. Shortest nozzle length.
void shortest_nozzle_length() {
    float& nozzle_minimum = NOZZLE_MINIMUM();
    if (nozzle_minimum <= 0.0f && DESIGN_CODE() != 3.0f) {
        const float table_factor = STANDARD_LENGTH_FACTOR() > 0.0f ? STANDARD_LENGTH_FACTOR() : 1.0f;
        nozzle_minimum = RUN_CONTROL(rc::kRound20) / table_factor;
    }
    if (ZTKS(slot::kSideExtra) > 0.0f) nozzle_minimum = ZTKS(slot::kSideExtra);
}

// 20. Tube-to-tubesheet joint: item 1016 1, 2, 3 give 2, 3, 1.
void tube_joint_code() {
    float joint = RAW_INPUT(in::kTubesheetJointCode);
    if (joint == 1.0f) joint = 2.0f;
    else if (joint == 2.0f) joint = 3.0f;
    else if (joint == 3.0f) joint = 1.0f;
    else if (joint <= 0.0f) joint = 1.0f;
    if (ZNO(comp::kRearTubesheet) > 0.0f && ZNO(comp::kRearTubesheet) < 4.0f) joint = ZNO(comp::kRearTubesheet);
    ZNO(comp::kRearTubesheet) = joint;
    TUBESHEET_JOINT_CODE() = joint;
    RUN_CONTROL(rc::kGeneralDefaultsWord) = ZOD(slot::kSideExtra);
}

// 21. Half apex angle of cones: 30 degrees unless given within the code's
// limit (60 degrees under design code 2, 30 under the others, none
// under design code 3).
void cone_half_angle(float code) {
    float& cone = ZDIMD(slot::kTubesheetTubeSide);
    if (code == 3.0f) {
        if (cone <= 0.0f) cone = 30.0f;
    } else if (code == 2.0f) {
        if (cone <= 0.0f) cone = 30.0f;
        if (cone > 60.0f) cone = 60.0f;
    } else if (cone <= 0.0f || cone > 30.0f) {
        cone = 30.0f;
    }
    if (RAW_INPUT(in::kReducerConeAngle) > 0.0f) cone = RAW_INPUT(in::kReducerConeAngle);
}

// 22. Kettle reducer: a cone, or under design code 3 the shell codes 62
// and 63 give forms 2 and 3.
void kettle_reducer_form(float code) {
    if (ZMAT(comp::kKettleReducer) > 0.0f) ZTYP(comp::kKettleReducer) = 6.0f;
    if (code == 3.0f && EXCHANGER_TYPE() == exch::kKettle) {
        if (ZTYP(comp::kShell) == 62.0f) ZTYP(comp::kKettleReducer) = 2.0f;
        if (ZTYP(comp::kShell) == 63.0f) ZTYP(comp::kKettleReducer) = 3.0f;
    }
}

// 23. Head code 26 once more.
void head_code_26() {
    if (ZTYP(comp::kFrontHeadCylinder) == 26.0f || ZTYP(comp::kRearHeadCylinder) == 26.0f) {
        if (ZDIMD(slot::kTubesheetShellSide) <= 0.0f) ZDIMD(slot::kTubesheetShellSide) = std::max(ZDIMH(comp::kShell), ZOD(comp::kShell));
        ZDIMF(slot::kTubesheetShellSide) = 3.0f;
        ZDIME(slot::kTubesheetShellSide) = 90.0f;
        cylinders_of_cover_material();
    }
}

}  // namespace

void B_GENSET() {
    send_trace(1, " B_GENSET - Setting general default values");

    // 2.
    check_materials_exist();

    // 3.
    cylinders_of_cover_material();

    // 4.
    const float joint_material = expansion_joint_material();

    // 5.
    default_corrosion(joint_material);

    // 6.
    kettle_shell_material();

    // 7-8.
    if (ZOD(comp::kShell) <= 0.0f) ZOD(comp::kShell) = ZDIMD(slot::kExchanger);
    settle_diameters();

    // 9.
    kettle_reducer_ends();

    // 10-12.
    class_settings();

    // 13.
    tube_projection_material();

    // 14.
    partition_kind();

    // 15.
    check_impingement();

    // 16-17.
    metal_temperatures();

    // 18.
    tubesheet_search_mode();

    // 19.
    shortest_nozzle_length();

    // 20.
    tube_joint_code();

    // 21.
    const float code = DESIGN_CODE();
    cone_half_angle(code);

    // 22.
    kettle_reducer_form(code);

    // 23.
    head_code_26();

    // 24-26.
    CODE_FAMILY() = code;
    if ((ZTYP(comp::kExpansionJoint) == 94.0f || ZTYP(comp::kExpansionJoint) == 95.0f) && ZDIMD(comp::kExpansionJoint) <= 0.0f)
        ZDIMD(comp::kExpansionJoint) = ZDIMB(comp::kTubes) - 24.0f * LENGTH_PER_INCH();
    if (EXCHANGER_TYPE() == exch::kKettle) VESSEL_ORIENTATION() = 1.0f;

    // 27-28.
    replace_large_pipes();
    clearing_option();
}

void B_RADSET() {
    // The 50 psi limit of step 2: the side pressure to the stress unit (under
    // design code 3 it is still in bar or kgf/cm2), then to psi.
    const float stress_factor = RUN_CONTROL(rc::kStressFactor) > 0.0f ? RUN_CONTROL(rc::kStressFactor) : 1.0f;
    const float to_psi = side_pressure_to_stress_unit() / stress_factor;
    const float shell_psi = SS_DESIGN_PRESSURE() * to_psi;
    const float tube_psi = TS_DESIGN_PRESSURE() * to_psi;

    // 1.
    if (RAW_INPUT(in::kShellFullRadiography) == 2.0f && EXCHANGER_TYPE() == exch::kNoBundle) ZDIMH(slot::kExchanger) = 2.0f;
    const bool both = ZDIMH(slot::kExchanger) == 2.0f;

    // 2. Full radiography (3) from the service flags and the pressure flags.
    bool noted = false;
    bool shell_pressure = false;
    bool tube_pressure = false;
    if (both) {
        ZDIMB(slot::kShellSide) = ZDIMB(slot::kTubeSide) = 3.0f;
        noted = true;
    }
    if (RAW_INPUT(in::kShellFullRadiography) == 2.0f) {
        ZDIMB(slot::kShellSide) = 3.0f;
        noted = true;
    }
    if (RAW_INPUT(in::kTubeSideFullRadiography) == 2.0f) {
        ZDIMB(slot::kTubeSide) = 3.0f;
        noted = true;
    }
    if (RAW_INPUT(in::kShellLethalService) == 1.0f && shell_psi > 50.0f) {
        ZDIMB(slot::kShellSide) = 3.0f;
        shell_pressure = true;
    }
    if (RAW_INPUT(in::kTubeSideLethalService) == 1.0f && tube_psi > 50.0f) {
        ZDIMB(slot::kTubeSide) = 3.0f;
        tube_pressure = true;
    }

    // 3.
    const float shell_group = general_data(ZMAT(comp::kShell))(mres::kGroup);
    const float tube_class = general_data(ZMAT(comp::kTubes))(mres::kClass);

    // 4. Post-weld heat treatment (2) of carbon and low-alloy steel sides.
    if ((both || RAW_INPUT(in::kShellFullRadiography) == 2.0f || shell_pressure) && (shell_group == 1.0f || shell_group == 2.0f))
        ZDIME(slot::kShellSide) = 2.0f;
    const float tube_side_material = ZMAT(comp::kFrontHeadCylinder) > 0.0f ? ZMAT(comp::kFrontHeadCylinder) : ZMAT(comp::kFrontHeadCover);
    if (tube_side_material > 0.0f && (both || RAW_INPUT(in::kTubeSideFullRadiography) == 2.0f || tube_pressure)) {
        const float group = general_data(tube_side_material)(mres::kGroup);
        if (group == 1.0f || group == 2.0f) ZDIME(slot::kTubeSide) = 2.0f;
    }

    // 5. Full-strength tube joints of a fixed-tubesheet unit.
    if ((both || RAW_INPUT(in::kShellFullRadiography) == 2.0f) && EXCHANGER_TYPE() == exch::kFixed) {
        TUBESHEET_JOINT_CODE() = 3.0f;
        ZNO(comp::kRearTubesheet) = 3.0f;
    }

    // 6. Notes.
    const bool one_side = (RAW_INPUT(in::kShellFullRadiography) == 2.0f) != (RAW_INPUT(in::kTubeSideFullRadiography) == 2.0f);
    if (tube_class > 0.0f && tube_class != 2.0f && EXCHANGER_TYPE() != exch::kNoBundle && one_side)
        B_MESSAG(msg::kRadiographyOneSide, msg::kNote, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    if (noted) B_MESSAG(msg::kRadiographyFromServiceFlags, msg::kNote, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    if (shell_pressure || tube_pressure)
        B_MESSAG(msg::kRadiographyForPressure, msg::kNote, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);

    // 7. Materials to be warned about under full radiography.
    constexpr float kWarned[] = {1267, 1579, 1581, 4037, 4063};
    auto warn_materials = [&](std::initializer_list<int> components) {
        for (int c : components) {
            for (float m : kWarned) {
                if (ZMAT(c) == m) {
                    at(c);
                    B_MESSAG(msg::kMaterialUnderRadiography, msg::kWarning, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
                }
            }
        }
    };
    if (RAW_INPUT(in::kShellFullRadiography) == 2.0f || RAW_INPUT(in::kShellLethalService) == 1.0f || both) warn_materials({1, 4, 7, 11, 12, 126, 127});
    if (RAW_INPUT(in::kTubeSideFullRadiography) == 2.0f || RAW_INPUT(in::kTubeSideLethalService) == 1.0f || both) warn_materials({2, 3, 5, 6, 11, 12});
}
