#include "pressure_parts/floating_head.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/design_condition.h"
#include "common/fixed_text.h"
#include "common/floating_head_blocks.h"
#include "common/mawp_table.h"
#include "common/pressure_rating_search.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/test_temperature.h"
#include "services/held_outputs.h"
#include "services/message_recorder.h"
#include "services/rounding.h"
#include "services/trace.h"
#include "flanges/floating_head_cover.h"
#include "flanges/floating_head_flange.h"
#include "materials/conversions.h"
#include "materials/material_lookup.h"
#include "materials/material_notes.h"
#include "materials/material_result.h"
#include "materials/mawp_table.h"
#include "pressure_parts/design_conditions.h"
#include "common/whole_number.h"

namespace {

constexpr int kShell = 1, kRearHead = 3, kShellCoverCylinder = 4, kCover = 6, kShellCover = 7, kFlange = 18,
              kBacking = 25, kGasket = 32, kBolting = 102;
constexpr int kCylinderPasses = 11;
// The MAWP table's second rows of the cover and of the flange: their
// shell-side ratings.
constexpr int kCoverShellRow = 122, kFlangeShellRow = 123;
constexpr float kDegree = 3.1415927f / 180.0f;

float fine() { return RUN_CONTROL(rc::kRound1); }
float up(float v) { return B_ROUND(v, 1.0f, fine()); }
float& head_in(int w) { return FLOATING_HEAD_INPUT()(w); }
float& work(int w) { return FLOATING_HEAD_WORK()(w); }
float& cover(int w) { return FLOATING_HEAD_COVER_RESULT()(w); }
float& rec(int word) { return COMPONENT_RECORD(word); }
float positive_or(float value, float otherwise) { return value > 0.0f ? value : otherwise; }

struct General {
    int group;
    float form, yield_room, related;
};
General general(float material) {
    float t = 0.0f;
    B_MATPRP(prop::kGeneral, material, t, 0.0f, 0.0f);
    const auto& w = MATERIAL_RESULT.words;
    return {whole_int(w(mres::kGroup)), w(mres::kClass), w(mres::kYieldRoom), w(mres::kRelatedMaterial)};
}
float allowable(float material, float temperature) {
    float t = temperature;
    B_MATPRP(prop::kAllowable, material, t, 0.0f, 0.0f);
    return MATERIAL_RESULT.words(mres::kValue);
}

// The words of one call.
struct Head {
    int kind = 5;
    float c_d = 0, c_s = 0, c_f = 0, c_R = 0;
    float ambient = 70;
    float T_fix = 0;
    float A = 0;
    float B = 0;              // the flange's inside diameter as designed
    float cover_side1 = 0, cover_side2 = 0;  // the cover's side thicknesses as designed
    bool ring_given = false;  // the backing ring's thickness came from the input
};

// An input word that takes a master word as it stands.
struct MasterWord {
    int word;
    MasterArray array;
    int component;
};
template <std::size_t N>
void take_master_words(const MasterWord (&words)[N]) {
    for (const MasterWord& w : words) head_in(w.word) = w.array(w.component);
}

// The input words that follow the master words (the design, and refreshed
// for the further evaluations).
constexpr MasterWord kFollowingWords[] = {
    {fhi::kSideExtraType, ZTYP, slot::kSideExtra},
    {fhi::kOutsideDiameterGiven, ZOD, kFlange},
    {fhi::kBoltCircleGiven, ZDIMA, kBolting},
    {fhi::kBoltCountGiven, ZNO, kBolting},
    {fhi::kBoltSizeGiven, ZOD, kBolting},
    {fhi::kGasketOutsideDiameterGiven, ZOD, kGasket},
    {fhi::kGasketWidthGiven, ZDIMA, kGasket},
    {fhi::kDishRadiusGiven, ZDIME, kCover},
    {fhi::kCoverMaterial, ZMAT, kCover},
    {fhi::kCoverDimensionG, ZDIMG, kCover},
    {fhi::kCoverThicknessGiven, ZTKS, kCover},
    {fhi::kGasketThicknessGiven, ZTKS, kGasket},
    {fhi::kGasketDimensionC, ZDIMC, kGasket},
    {fhi::kFlangeCount, ZNO, kFlange},
    {fhi::kFlangeDimensionH, ZDIMH, kFlange},
};
void master_words() {
    take_master_words(kFollowingWords);
    head_in(fhi::kTubeSideValue1) = head_in(fhi::kTubeSideValue2) = ZDIMB(slot::kTubeSide);
    // The cover's ZDIMF is a lever arm only when the input gave it; the
    // design writes the cover's shape factor there.
    head_in(fhi::kRadialLeverGiven) = FLOATING_HEAD.lever_arm_source == 1 ? ZDIMF(kCover) : 0.0f;
}

// Step 6: the master words of the design's input block.
constexpr MasterWord kDesignWords[] = {
    // the head's components
    {fhi::kGasketK1Given, ZDIMF, kGasket},
    {fhi::kGasketK0KdGiven, ZDIME, kGasket},
    {fhi::kBoltMaterial, ZMAT, kBolting},
    {fhi::kFlangeMaterial, ZMAT, kFlange},
    {fhi::kShellOutsideDiameter, ZOD, kShell},
    {fhi::kShellThickness, ZTKS, kShell},
    {fhi::kGasketMaterial, ZMAT, kGasket},
    {fhi::kCoverDishRadius, ZDIME, kCover},
    {fhi::kFlangeType, ZTYP, kFlange},
    {fhi::kInsideDiameterGiven, ZDIMA, kFlange},
    {fhi::kBoltSizeFromBolting, ZDIMD, kBolting},
    // the sides' values
    {fhi::kShellTemperature, ZNO, slot::kShellSide},
    {fhi::kTubeTemperature, ZNO, slot::kTubeSide},
    {fhi::kTubePasses, ZDIMC, slot::kTubeSide},
    {fhi::kShellCorrosion, ZDIMA, slot::kShellSide},
    {fhi::kTubeCorrosion, ZDIMA, slot::kTubeSide},
    {fhi::kTubesheetTubeSideC, ZDIMC, slot::kTubesheetTubeSide},
    {fhi::kEvaluationTemperature, ZDIMH, slot::kSideExtra},
    {fhi::kTubesheetTubeSideI, ZDIMI, slot::kTubesheetTubeSide},
};

// Under design code 3: the code's factors, kept in master words of
// components that have no other use for them.
constexpr MasterWord kCode3Words[] = {
    {fhi::kSafetyFactor, ZDIMJ, comp::kShellConnection},
    {fhi::kThicknessAllowance, ZDIMJ, comp::kFloatingHeadFactorA},
    {fhi::kTestFactor, ZDIMJ, comp::kShellRing},
    {fhi::kSeatingFactor, ZDIMJ, comp::kFrontConeLargeRing},
    {fhi::kFurtherMaterial, ZMAT, comp::kRearTubesheet},
    {fhi::kCodeFactorBI, ZDIMI, comp::kFloatingHeadFactorB},
    {fhi::kSafetyFloor, ZDIMJ, comp::kFloatingHeadFactorB},
    {fhi::kCodeFactorCI, ZDIMI, comp::kFloatingHeadFactorC},
    {fhi::kSeatingFloor, ZDIMJ, comp::kFloatingHeadFactorC},
    {fhi::kSafetyGroups6And10, ZDIMJ, comp::kFloatingHeadFactorD},
    {fhi::kSecondSafety, ZDIMI, comp::kTubeSideConnection},
    {fhi::kSecondSafetyGroups6And10, ZDIMI, comp::kFloatingHeadFactorE},
    {fhi::kBoltKind, ZDIMI, comp::kFrontTubesheetBolting},
};

// Steps 2-6: kind, corrosion, pressures and the input block.
void prepare(Head& h) {
    FLOATING_HEAD_INPUT() = {};
    for (int k = 0; k < 9; ++k) {
        constexpr int kItems[9] = {3443, 3444, 3445, 3440, 3441, 3442, 3446, 3447, 3448};
        work(fhw::kInputItems + k) = RAW_INPUT(kItems[k]);
    }
    h.kind = ZTYP(kRearHead) < 60.0f ? 5 : 9;
    if (h.kind == 5) {
        head_in(fhi::kBackingRingMaterial) = ZMAT(kBacking);
        head_in(fhi::kBackingRingType) = ZTYP(kBacking);
    }
    if (ZDIMH(comp::kRearPassPartition) > 0.0f) head_in(fhi::kPartitionGasketH) = ZDIMH(comp::kRearPassPartition);
    const int shell_group = general(ZMAT(kShell)).group;
    const int cover_group = general(ZMAT(kCover)).group;
    const int ring_group = h.kind == 5 ? general(ZMAT(kBacking)).group : 0;
    ZARR17(kBolting) = general(ZMAT(kBolting)).yield_room;

    // 3. Corrosion of the cover (c_s), the flange (c_f) and the ring (c_R).
    const float inch = LENGTH_PER_INCH();
    const float tema = TEMA_CLASS();
    h.c_d = (tema == 3.0f ? 0.125f : 0.0625f) * inch;
    if (tema == 4.0f) h.c_d = DESIGN_CODE() == 3.0f ? inch / 25.4f : 0.0f;  // 1 mm under the German code
    h.c_s = cover_group > 2 ? 0.0f : h.c_d;
    if ((cover_group <= 2 && shell_group <= 2) || (cover_group > 2 && shell_group > 2))
        h.c_s = ZDIMA(slot::kShellSide);
    h.c_f = positive_or(ZDIMF(slot::kExchanger), h.c_s);
    h.c_R = 2.0f * h.c_f;
    if (ring_group <= 2) h.c_R = 2.0f * ZDIMA(slot::kShellSide);
    if (RAW_INPUT(in::kFloatingRingCorrosion) < 0.0f) h.c_R = 0.0f;
    if (RAW_INPUT(in::kFloatingRingCorrosion) > 0.0f) h.c_R = RAW_INPUT(in::kFloatingRingCorrosion);
    work(fhw::kRingCorrosion) = h.c_R;

    // 4. Ambient temperature, the test temperature of the tube side; the
    // cover's strength there.
    h.ambient = side_test_temperature(slot::kTubeSide);
    float cover_ambient = allowable(ZMAT(kCover), h.ambient);
    FixedText<3> note;
    float limit = 0.0f, doubled = 0.0f, flag = 0.0f;
    const float none = 0.0f;
    B_MATNOT(ZMAT(kCover), note, limit, none, none, doubled, flag);
    if (flag == 1.0f) cover_ambient /= 0.85f;
    head_in(fhi::kCoverAmbientAllowable) = positive_or(RAW_INPUT(in::kRearCoverAllowable), cover_ambient);

    // 5. Pressures: each side's design pressure plus the other side's
    // vacuum (in the stress unit; kgf/mm2 under the German code in metric
    // kgf runs), or under a differential design the difference.
    const float metric_kgf_code3 = (UNIT_SYSTEM() == 3.0f && DESIGN_CODE() == 3.0f) ? 0.1f : 1.0f;
    head_in(fhi::kShellPressure) = SS_DIFFERENTIAL_PRESSURE() * metric_kgf_code3;
    head_in(fhi::kTubePressure) = TS_DIFFERENTIAL_PRESSURE() * metric_kgf_code3;
    if (DESIGN_CODE() <= 1.0f && RAW_INPUT(in::kDifferentialDesign) == 2.0f) {
        const float P_s = SS_DESIGN_PRESSURE(), P_t = TS_DESIGN_PRESSURE();
        if (P_t > P_s) {
            head_in(fhi::kTubePressure) = P_t - P_s;
            head_in(fhi::kShellPressure) = SS_EXTERNAL_PRESSURE() != 0.0f ? SS_EXTERNAL_PRESSURE() : 1e-5f;
        } else {
            head_in(fhi::kShellPressure) = P_s - P_t;
            head_in(fhi::kTubePressure) = TS_EXTERNAL_PRESSURE() != 0.0f ? TS_EXTERNAL_PRESSURE() : 1e-4f;
        }
        if (ZARR18(cmw::kTubeDesignDifferential) > 0.0f)
            head_in(fhi::kTubePressure) = ZARR18(cmw::kTubeDesignDifferential);
        if (ZARR18(cmw::kShellDesignDifferential) > 0.0f)
            head_in(fhi::kShellPressure) = ZARR18(cmw::kShellDesignDifferential);
    }

    // 6.
    take_master_words(kDesignWords);
    head_in(fhi::kTemaClass) = TEMA_CLASS();
    constexpr int kItems15[5] = {1520, 2966, 4008, 4009, 1556};
    for (int k = 0; k < 5; ++k) head_in(fhi::kInputItems + k) = RAW_INPUT(kItems15[k]);
    head_in(fhi::kCoverClosureType) = ZTYP(kCover) == 5.0f ? 1.0f : ZTYP(kCover);
    head_in(fhi::kKind) = static_cast<float>(h.kind);
    head_in(fhi::kCoverAllowableGiven) = RAW_INPUT(in::kRearCoverAllowable);
    head_in(fhi::kFlangeCorrosion) = h.c_f;
    head_in(fhi::kDesignCode) = DESIGN_CODE();
    if (FLOATING_HEAD.lever_arm_source == 0) FLOATING_HEAD.lever_arm_source = ZDIMF(kCover) > 0.0f ? 1 : 2;
    master_words();

    ZOD(kBacking) = positive_or(RAW_INPUT(in::kBackingRingOutsideDiameter), ZOD(kFlange));
    if (RAW_INPUT(in::kBackingRingOutsideDiameter) > 0.0f)
        work(fhw::kRingOutsideGiven) = RAW_INPUT(in::kBackingRingOutsideDiameter);
    if (RAW_INPUT(in::kBackingRingInsideDiameter) > 0.0f)
        ZDIMA(kBacking) = work(fhw::kRingInsideGiven) = RAW_INPUT(in::kBackingRingInsideDiameter);
    if (RAW_INPUT(in::kBackingRingThickness) > 0.0f) ZTKS(kBacking) = RAW_INPUT(in::kBackingRingThickness);
    work(fhw::kDeviceType) = ZNO(kBacking);
    const float g1 = (ZNO(kRearHead) == 1.0f && ZDIMB(kFlange) > 0.0f) ? ZDIMB(kFlange) : 0.0f;
    if (ZDIMF(kBacking) > 0.0f) {
        ZTKS(kFlange) = 0.0f;
        h.T_fix = head_in(fhi::kRingThicknessFixed) = ZDIMF(kBacking) - g1;
    }
    if (ZDIMC(slot::kTubeSide) > 2.0f) {
        const float inside_inches = std::round(ZDIMH(kShell) / inch);
        float plate = (inside_inches > 23.0f ? 0.375f : 0.25f) * inch;
        if (ZDIMG(comp::kRearPassPartition) > 0.0f) plate = ZDIMG(comp::kRearPassPartition);
        ZARR17(comp::kRearPassPartition) = plate;
        const float option = RAW_INPUT(in::kPartitionHalfOption) > 0.0f ? RAW_INPUT(in::kPartitionHalfOption) : RUN_CONTROL(rc::kPartitionHalving);
        head_in(fhi::kPartitionPlate) = option <= 1.0f ? plate / 2.0f : plate;
    }
    if (DESIGN_CODE() == 3.0f) {
        head_in(fhi::kGasketMedium) = std::max(ZDIMI(comp::kRearConeSmallRing), ZDIMJ(comp::kRearConeSmallRing));
        take_master_words(kCode3Words);
    }
    head_in(fhi::kSupportArray30) = ZARR30(comp::kSupportB);
    head_in(fhi::kSupportArray18) = ZARR18(comp::kSupportB);
}

void clear_records() {
    for (int w = 1; w <= 500; ++w) COMPONENT_RECORD(w) = 0.0f;
}

// Step 8: the cover's straight flange and depth.
void cover_geometry() {
    const float type = ZTYP(kCover);
    const float f = (type == 1.0f || type == 4.0f || type == 6.0f) ? 0.0f : RUN_CONTROL(rc::kRound14);
    ZNO(kCover) = f;
    const float t = cover(fhcr::kThickness), L = cover(fhcr::kDishRadius), B = cover(fhcr::kInsideDiameter);
    const float crown = L - std::sqrt(std::max(L * L - B * B / 4.0f, 0.0f));
    float depth = 0.0f;
    if (type == 2.0f) depth = (B - 2.0f * t) / 4.0f + t + f;
    if (type == 3.0f) depth = crown + f;
    if (type == 5.0f) depth = crown + t;
    if (type == 7.0f) depth = B / 2.0f;
    ZDIMB(kCover) = up(depth);
    if (ZDIME(kCover) <= 0.0f) ZDIME(kCover) = L;
    ZTKS(kCover) = t;
    if (ZOD(kCover) <= 0.0f) ZOD(kCover) = B;
}

// Step 9: flange ring, bolting and gasket into the master words.
void flange_words(const Head& h) {
    if (ZNO(kBacking) >= 3.0f) ZNO(kRearHead) = 1;
    const float D_g = rec(fhf::kGasketOutside);
    if (ZNO(kRearHead) == 1.0f) {
        if (ZDIMB(kFlange) <= 0.0f)
            ZDIMB(kFlange) = RUN_CONTROL(rc::kFacingLength) > 0.0f ? RUN_CONTROL(rc::kFacingLength) * STANDARD_LENGTH_FACTOR() : RUN_CONTROL(rc::kRound19);
        if (ZDIMD(kFlange) <= 0.0f) {
            const float type = ZNO(kBacking);
            ZDIMD(kFlange) = (type == 3.0f || type == 4.0f) ? D_g + 2.0f * RUN_CONTROL(rc::kRound5)
                                                            : D_g + RUN_CONTROL(rc::kRound2);
        }
    }
    work(fhw::kFlangeCorrosion) = h.c_f;
    if (RAW_INPUT(in::kFloatingFlangeCorrosion) < 0.0f) work(fhw::kFlangeCorrosion) = 0.0f;
    if (RAW_INPUT(in::kFloatingFlangeCorrosion) > 0.0f)
        work(fhw::kFlangeCorrosion) = RAW_INPUT(in::kFloatingFlangeCorrosion);
    const float T = rec(fhf::kRingThicknessFinal);
    if (ZTKS(kFlange) <= 0.0f) ZTKS(kFlange) = up(T + ZDIMB(kFlange) + work(fhw::kFlangeCorrosion));
    ZDIMI(kFlange) = T + work(fhw::kFlangeCorrosion);
    ZOD(kFlange) = h.A;
    const float B = rec(fhf::kRingInside);
    if (ZDIMA(kFlange) <= 0.0f) ZDIMA(kFlange) = ZTYP(kCover) == 5.0f ? B : B + fine();
    if (DESIGN_CODE() != 3.0f) {
        if (ZDIMF(kCover) <= 0.0f) ZDIMF(kCover) = rec(fhcov::kShapeFactor1);
        ZDIMA(kBacking) = positive_or(RAW_INPUT(in::kBackingRingInsideDiameter), rec(fhf::kGasketMean));
    } else {
        ZDIMA(kBacking) = ZDIMA(kFlange);
        ZDIMI(kGasket) = FLOATING_HEAD_AUX_RESULT()(fhaux::kGasketMeanDiameter);
    }
    ZDIME(kBacking) = rec(fhf::kWord56);
    ZOD(kBacking) = positive_or(RAW_INPUT(in::kBackingRingOutsideDiameter), ZOD(kFlange));
    ZDIMD(kBacking) = positive_or(RAW_INPUT(in::kBackingRingBoltCircle), ZDIMD(kFlange));
    ZDIMA(kBolting) = rec(fhf::kBoltCircleFinal);
    ZOD(kBolting) = rec(fhf::kBoltDiameter);
    ZNO(kBolting) = rec(fhf::kBoltCount);
    ZOD(kGasket) = D_g;
    ZDIMA(kGasket) = rec(fhf::kGasketWidth);
    // The gasket's load-reaction diameter G, as a body-flange gasket keeps
    // it: the floating tubesheet's analysis takes its Gc from here.
    ZDIMD(kGasket) = FLOATING_HEAD_AUX_RESULT()(fhaux::kGasketMeanDiameter);
    ZTKS(kGasket) = rec(fhf::kGasketSecond);
    ZDIMG(kBacking) = rec(fhf::kRingLessCover);
}

// The backing device's type: its ZNO, or the settings' default.
float device_type() {
    const float type = ZNO(kBacking);
    return type == 0.0f ? RUN_CONTROL(rc::kBackingDeviceType) : type;
}

// The thickness J the device needs from the ring thickness h_R of the joint
// design and the second candidate h_2, by the device type and the rule of
// input item 159; half of h_R for a device of ZTYP 2.
float device_thickness(float type, float h_R, float h_2) {
    float J = h_R;
    if (type >= 4.0f && type <= 6.0f) {
        J = h_2;
    } else if (type >= 0.0f && type <= 2.0f) {
        const float rule = RAW_INPUT(in::kFloatingFlangeThicknessRule);
        if (rule == 1.0f) J = h_2;
        else if (rule == 2.0f) J = h_R;
        else if (rule == 3.0f) J = std::min(h_R, h_2);
        else if (rule == 4.0f) J = std::max(h_R, h_2);
        else J = TEMA_CLASS() == 4.0f ? h_R : std::max(h_R, h_2);
    }
    if (ZTYP(kBacking) == 2.0f) J = h_R / 2.0f;
    return J;
}

// The device's thickness as the design builds it from J: J with the ring
// corrosion (and the facing depth ZDIMB of the flat kinds), rounded up.
float designed_device(float type, float J, float c_R) {
    const float t = (type == 3.0f || type == 4.0f) ? J + c_R : J + std::max(ZDIMB(kBacking), c_R / 2.0f) + c_R / 2.0f;
    return up(t);
}

// The least thickness a given device must have (message 164).
float device_required(float J, float h_R, float c_R) {
    if (ZTYP(kBacking) == 2.0f && ZARR16(kBacking) > 0.0f) return h_R + c_R;
    return J + c_R;
}

// Step 10: the backing device of the kind with a backing ring.
void backing_device(const Head& h) {
    CURRENT_COMPONENT() = static_cast<float>(kBacking);
    const float type = device_type();
    if (type == 1.0f) ZDIMB(kBacking) = 0.0f;
    if (type == 2.0f) {
        if (RAW_INPUT(in::kBackingRingWordL) > 0.0f) {
            ZDIMB(kBacking) = RAW_INPUT(in::kBackingRingWordL);
        } else {
            ZDIMB(kBacking) =
                RUN_CONTROL(rc::kFacingLength) > 0.0f ? RUN_CONTROL(rc::kFacingLength) * STANDARD_LENGTH_FACTOR() : RUN_CONTROL(rc::kRound19);
        }
        if (ZDIMD(kBacking) == 0.0f) ZDIMD(kBacking) = ZOD(kGasket) + RUN_CONTROL(rc::kRound2);
    }
    if (type == 3.0f || type == 4.0f) {
        float alpha = positive_or(RUN_CONTROL(rc::kBackingConeAngle), 45.0f);
        const float given = RAW_INPUT(type == 3.0f ? in::kFloatingType3Angle : in::kFloatingType4Angle);
        if (given > 0.0f) alpha = given;
        alpha = std::clamp(alpha, 45.0f, 75.0f);
        work(fhw::kConeAngle) = alpha;
        ZDIMC(kBacking) = up((ZDIMD(kBacking) - ZDIMA(kBacking)) / 2.0f / std::tan(alpha * kDegree));
    }
    if (type == 5.0f) ZDIMB(kBacking) = work(fhw::kDeviceType5Length);

    const float h_R = rec(fhf::kBackingRingThickness), h_2 = work(fhw::kDeviceThickness2);
    const float J = device_thickness(type, h_R, h_2);
    ZDIMJ(kBacking) = J;
    if (ZTKS(kBacking) <= 0.0f) ZTKS(kBacking) = designed_device(type, J, h.c_R);
    if (ZTYP(kBacking) == 2.0f) ZDIMH(kBacking) = J;
    ZDIMI(kBacking) = J;
    const float required = device_required(J, h_R, h.c_R);
    if (ZTKS(kBacking) < required) {
        B_MESSAG(msg::kBackingRingThin, msg::kWarning, 2, 0, 1, ZTKS(kBacking), required, 0.0f, 0.0f);
    } else if (work(fhw::kGeometryFlag) == 1.0f) {
        // The first value is the bundle geometry's, which no routine here keeps.
        B_MESSAG(msg::kFloatingHeadGeometryFlag, msg::kWarning, 0, 0, 0, 0.0f, work(fhw::kGeometryValue), 0.0f, 0.0f);
    }
}

// Step 11: sections 18 (five records) and 6 (the cover's).
void store_sections() {
    if (DESIGN_CODE() == 4.0f) return;
    std::int64_t not_stored = 0;
    DSKIO(store::kStore, store::kFromRecord, 5, kFlange, not_stored);
    cover(fhcr::kNetRequired) = std::max(cover(fhcr::kRequired), cover(fhcr::kThickness2)) - cover(fhcr::kAllowanceC1) -
                                cover(fhcr::kAllowanceC2);
    for (int w = 1; w <= 50; ++w) COMPONENT_RECORD(w) = cover(w);
    for (int w = 1; w <= 70; ++w) COMPONENT_RECORD(50 + w) = FLOATING_HEAD_AUX_RESULT()(w);
    DSKIO(store::kStore, store::kFromRecord, 2, kCover, not_stored);
}

// The MAWP of the joint's parts as built, on each side: the largest design
// pressure of the side (the other at its own) at which the joint design,
// run with the flange, bolting, gasket and cover as built, builds no part
// thicker than it is. The shell side loads the cover (its convex case and
// buckling) and the flange ring (checks c and d); the tube side loads every
// part. The backing ring takes the concave case, the test and the seating
// only: the shell side does not load it.
struct SideRating {
    PressureRating flange, cover, ring;
};
struct JointRatings {
    SideRating shell, tube;
    bool rated = false;
};

// The relative resolution of the searches and their cap (times the design
// pressure).
constexpr double kRatingResolution = 1e-4;
constexpr double kRatingCap = 100.0;

// What one trial of the joint built: the flange ring thickness T, the
// cover thickness t and the backing ring thickness h_R.
struct JointTrial {
    float ring = 0, cover = 0, backing = 0;
};

// The joint's pressure word of a side when the side's design pressure is
// `pressure`: the design's word moved as step 5 moves it with the design
// pressure (the other side's vacuum kept, the unit scale applied).
float side_pressure_word(bool shell, float base_word, float pressure) {
    const float design = shell ? SS_DESIGN_PRESSURE() : TS_DESIGN_PRESSURE();
    const float formed = shell ? SS_DIFFERENTIAL_PRESSURE() : TS_DIFFERENTIAL_PRESSURE();
    const float vacuum = std::fabs(shell ? TS_EXTERNAL_PRESSURE() : SS_EXTERNAL_PRESSURE());
    const float slope = design + vacuum > 0.0f && formed > 0.0f ? formed / (design + vacuum) : 1.0f;
    return base_word + (pressure - design) * slope;
}

// The cover's result blocks as the design left them: every trial starts
// from them (the cover's allowance c1 grows with a thicker plate's mill
// tolerance and would carry over from one trial to the next).
// The sides' cover thicknesses seed the trial as the design's bolt search
// left them, its repeated cover calls having converged there: a trial with
// the bolting given calls the cover once, and from cleared words it would
// take the membrane's diameter 2 L without the wall.
struct CoverState {
    FloatingHeadCoverResult cover;
    FloatingHeadAuxResult aux;
    float side1 = 0, side2 = 0;
};

JointTrial joint_trial(const FloatingHeadInput& built, const CoverState& start, bool shell, float pressure) {
    const HeldOutputs trial;
    FLOATING_HEAD_INPUT() = built;
    FLOATING_HEAD_COVER_RESULT() = start.cover;
    FLOATING_HEAD_AUX_RESULT() = start.aux;
    const int word = shell ? fhi::kShellPressure : fhi::kTubePressure;
    head_in(word) = side_pressure_word(shell, built(word), pressure);
    clear_records();
    rec(fhcov::kThickness1) = start.side1;
    rec(fhcov::kThickness2) = start.side2;
    float A = 0.0f;
    B_IFHDES(FLOATING_HEAD_INPUT(), A, FLOATING_HEAD_COVER_RESULT(), FLOATING_HEAD_AUX_RESULT());
    return {rec(fhf::kRingThicknessFinal), cover(fhcr::kThickness), rec(fhf::kBackingRingThickness)};
}

// The parts as built: the flange ring's thickness less its facing and
// corrosion (or the fixed thickness), the cover's thickness, the backing
// ring's.
struct BuiltParts {
    float ring = 0, cover = 0, backing = 0;
};

bool cover_holds(const BuiltParts& b, const JointTrial& t) { return t.cover <= b.cover * (1.0f + 1e-6f); }
// The ring is rated with the cover it carries: the cover's section adds to
// the ring's and its thickness starts the ring's, so a trial whose cover
// the design would thicken is not the joint built (and its thicker cover
// may let a thinner ring pass).
bool ring_holds(const BuiltParts& b, const JointTrial& t) {
    return t.ring <= b.ring * (1.0f + 1e-6f) && cover_holds(b, t);
}
// A given backing ring holds while it keeps the thickness message 164 asks;
// a designed one while the design would build it no thicker.
bool backing_holds(const Head& h, const BuiltParts& b, const JointTrial& t) {
    const float type = device_type();
    const float J = device_thickness(type, t.backing, work(fhw::kDeviceThickness2));
    const float needed = h.ring_given ? device_required(J, t.backing, h.c_R) : designed_device(type, J, h.c_R);
    return needed <= b.backing * (1.0f + 1e-6f);
}

JointRatings rate_joint(const Head& h, const FloatingHeadInput& design_input) {
    JointRatings r;
    if (!(DESIGN_CODE() == 1.0f || DESIGN_CODE() == 2.0f) || RUN_CONTROL(rc::kCalcDriverWord) == 0.0f) return r;
    // The joint as built goes in as given: diameters, bolting, gasket and
    // the cover's thickness from the master words, the flange's inside
    // diameter as designed, a fixed ring thickness kept fixed.
    const FloatingHeadInput kept_input = FLOATING_HEAD_INPUT();
    const CoverState kept_cover{FLOATING_HEAD_COVER_RESULT(), FLOATING_HEAD_AUX_RESULT(), h.cover_side1, h.cover_side2};
    std::vector<float> kept_record(500);
    for (int w = 1; w <= 500; ++w) kept_record[static_cast<std::size_t>(w - 1)] = rec(w);
    const float component = CURRENT_COMPONENT();

    FLOATING_HEAD_INPUT() = design_input;
    master_words();
    head_in(fhi::kInsideDiameterGiven) = h.B;
    head_in(fhi::kRingThicknessFixed) = h.T_fix;
    const FloatingHeadInput built_input = FLOATING_HEAD_INPUT();
    BuiltParts built;
    built.ring = h.T_fix > 0.0f ? h.T_fix : ZTKS(kFlange) - ZDIMB(kFlange) - work(fhw::kFlangeCorrosion);
    built.cover = ZTKS(kCover);
    built.backing = ZTKS(kBacking);

    for (const bool shell : {true, false}) {
        const double design = shell ? SS_DESIGN_PRESSURE() : TS_DESIGN_PRESSURE();
        if (!(design > 0.0)) continue;
        SideRating& side = shell ? r.shell : r.tube;
        const auto search = [&](auto holds) {
            return largest_passing_pressure(design, kRatingResolution * design, kRatingCap * design, [&](double p) {
                return holds(joint_trial(built_input, kept_cover, shell, static_cast<float>(p)));
            });
        };
        side.flange = search([&](const JointTrial& t) { return ring_holds(built, t); });
        side.cover = search([&](const JointTrial& t) { return cover_holds(built, t); });
        if (!shell && h.kind == 5) side.ring = search([&](const JointTrial& t) { return backing_holds(h, built, t); });
        r.rated = true;
    }

    FLOATING_HEAD_INPUT() = kept_input;
    FLOATING_HEAD_COVER_RESULT() = kept_cover.cover;
    FLOATING_HEAD_AUX_RESULT() = kept_cover.aux;
    for (int w = 1; w <= 500; ++w) rec(w) = kept_record[static_cast<std::size_t>(w - 1)];
    CURRENT_COMPONENT() = component;
    return r;
}

// A rating into the MAWP table: at the design temperature with the strength
// K there, new and cold in proportion to the strength K20 there. A part no
// pressure holds rates none.
void record_rating(int row, const PressureRating& rating, float temperature, float K, float cold, float K20) {
    if (rating.runs == 0) return;
    if (rating.none_passes) {
        MAWP_RATING.nothing_left(row) = 1;
        MAWP(static_cast<float>(row), temperature, K, 0.0f, cold, K20, 0.0f);
        return;
    }
    const float p = static_cast<float>(rating.pressure);
    MAWP(static_cast<float>(row), temperature, K, p, cold, K20, K > 0.0f ? p * K20 / K : 0.0f);
}

// Step 12: the joint evaluated at the cold and at the design temperatures.
void further_evaluations(const Head& h, const JointRatings& ratings) {
    if (!(DESIGN_CODE() == 1.0f || DESIGN_CODE() == 2.0f) || RUN_CONTROL(rc::kCalcDriverWord) == 0.0f) return;
    float A = 0.0f;
    CURRENT_COMPONENT() = static_cast<float>(kFlange);
    const float theta_0 = side_test_temperature(slot::kShellSide), theta_1 = side_test_temperature(slot::kTubeSide);
    head_in(fhi::kRingThicknessFixed) =
        h.T_fix > 0.0f ? h.T_fix : ZTKS(kFlange) - ZDIMB(kFlange) - work(fhw::kFlangeCorrosion);
    head_in(fhi::kInsideDiameterGiven) =
        ZTYP(kCover) == 5.0f ? ZDIMA(kFlange) : cover(fhcr::kInsideDiameter) - 2.0f * cover(fhcr::kThickness);
    ZARR16(comp::kFloatingHeadFactorD) = head_in(fhi::kInsideDiameterGiven);
    head_in(fhi::kShellTemperature) = theta_0;
    head_in(fhi::kTubeTemperature) = theta_1;
    master_words();
    head_in(fhi::kFlangeType) = 0.0f;
    head_in(fhi::kEvaluationTemperature) = theta_1;
    head_in(fhi::kEvaluation) = 1;
    head_in(fhi::kBackingRingThickness) = ZTKS(kBacking) + (ZTYP(kBacking) == 2.0f ? ZDIMH(kBacking) : 0.0f);
    clear_records();
    B_IFHDES(FLOATING_HEAD_INPUT(), A, FLOATING_HEAD_COVER_RESULT(), FLOATING_HEAD_AUX_RESULT());
    MAWP(static_cast<float>(kBolting), 0.0f, 0.0f, 0.0f, theta_1, rec(fhf::kBoltAllowable), 0.0f);
    general(ZMAT(kBolting));
    MAWP(static_cast<float>(kBacking), 0.0f, 0.0f, 0.0f, theta_1, rec(fhf::kFurtherAllowable), 0.0f);

    CURRENT_COMPONENT() = static_cast<float>(kFlange);
    head_in(fhi::kShellTemperature) = ZNO(slot::kShellSide);
    head_in(fhi::kTubeTemperature) = ZNO(slot::kTubeSide);
    head_in(fhi::kEvaluationTemperature) = positive_or(ZDIMH(slot::kSideExtra), ZNO(slot::kTubeSide));
    head_in(fhi::kEvaluation) = 2;
    clear_records();
    B_IFHDES(FLOATING_HEAD_INPUT(), A, FLOATING_HEAD_COVER_RESULT(), FLOATING_HEAD_AUX_RESULT());
    MAWP(static_cast<float>(kBolting), 0.0f, rec(fhf::kBoltAllowable), 0.0f, 0.0f, 0.0f, 0.0f);
    MAWP(static_cast<float>(kBacking), 0.0f, rec(fhf::kFurtherAllowable), 0.0f, 0.0f, 0.0f, 0.0f);
    if (!ratings.rated) return;
    // Each part's row on the tube side, its second row (slots 122, 123 of
    // the cover and the flange) on the shell side.
    const float K = rec(fhf::kRingAllowable), K20 = rec(fhf::kRingAllowableAmbient);
    const float K_c = rec(fhf::kCoverAllowable), K_c20 = rec(fhf::kCoverAllowableAmbient);
    const float K_R = rec(fhf::kFurtherAllowable), K_R20 = rec(fhf::kFurtherAllowableAmbient);
    const float t_tube = ZNO(slot::kTubeSide), t_shell = ZNO(slot::kShellSide);
    const float cold_shell = side_test_temperature(slot::kShellSide);
    record_rating(kFlange, ratings.tube.flange, t_tube, K, h.ambient, K20);
    record_rating(kCover, ratings.tube.cover, t_tube, K_c, h.ambient, K_c20);
    record_rating(kBacking, ratings.tube.ring, t_tube, K_R, h.ambient, K_R20);
    record_rating(kFlangeShellRow, ratings.shell.flange, t_shell, K, cold_shell, K20);
    record_rating(kCoverShellRow, ratings.shell.cover, t_shell, K_c, cold_shell, K_c20);
}

// Pipe sizing of the shell-cover cylinder: the next even nominal size above
// `diameter` and its standard outside diameter.
void size_as_pipe(float diameter) {
    const float inch = LENGTH_PER_INCH();
    const float N = std::ceil(diameter / inch - 1e-4f);
    const float D_p = (2.0f * std::floor(N / 2.0f) + 2.0f) * inch;
    float size = 0.0f;
    std::int64_t row = 0;
    const std::int64_t option = 0;
    B_PIPSIZ(D_p, option, size, row);
    ZOD(kShellCoverCylinder) = size;
    ZDIMH(kShellCoverCylinder) = 0.0f;
}

// Step 13: the shell-cover cylinder houses the floating-head flange.
void shell_cover_cylinder(const Head& h) {
    if (ZMAT(kShellCoverCylinder) <= 0.0f || h.kind != 5) return;
    CURRENT_COMPONENT() = static_cast<float>(kShellCoverCylinder);
    const float clearance = RUN_CONTROL(rc::kFloatingCoverClearance) > 0.0f ? RUN_CONTROL(rc::kFloatingCoverClearance) * STANDARD_LENGTH_FACTOR() : 0.5f * LENGTH_PER_INCH();
    const float required = up(h.A + clearance);
    float sizing = required;
    const float given_od = ZOD(kShellCoverCylinder);
    if (general(ZMAT(kShellCoverCylinder)).form > 50.0f) {
        if (ZOD(kShellCoverCylinder) <= 0.0f && ZDIMH(kShellCoverCylinder) <= 0.0f)
            ZDIMH(kShellCoverCylinder) = required;
    } else if (given_od <= 0.0f) {
        size_as_pipe(sizing);
    }
    bool fits = false;
    for (int pass = 0; pass < kCylinderPasses; ++pass) {
        const std::int64_t component = kShellCoverCylinder, side = 0, attachment = 0;
        B_CMPSET(component, side, attachment);
        if (ZDIMB(slot::kShellSide) < rec(dcb::kRadiography)) ZDIMB(slot::kShellSide) = rec(dcb::kRadiography);
        // Each pass against the flange's requirement.
        const float inside = rec(dcb::kOutsideDiameter) - 2.0f * rec(dcb::kThickness);
        if (inside > required - 0.01f) {
            fits = true;
            break;
        }
        if (given_od > 0.0f) break;
        sizing += 2.0f * LENGTH_PER_INCH();
        size_as_pipe(sizing);
    }
    if (!fits) B_MESSAG(msg::kCoverCylinderTooSmall, msg::kWarning, 2, 1, 0, ZOD(kShellCoverCylinder), 0.0f, 0.0f, 0.0f);
    if (ZARR23(cmw::kShellCoverOwnDiameter) <= 0.0f && ZOD(kShellCover) <= 0.0f) ZOD(kShellCover) = ZOD(kShellCoverCylinder);
}

}  // namespace

void B_IFHFL() {
    CURRENT_COMPONENT() = static_cast<float>(kFlange);
    send_trace(1, " B_IFHFL - Calculating the inside floating head - component: " + std::to_string(kFlange));
    Head h;
    prepare(h);
    clear_records();
    B_IFHDES(FLOATING_HEAD_INPUT(), h.A, FLOATING_HEAD_COVER_RESULT(), FLOATING_HEAD_AUX_RESULT());
    const FloatingHeadInput design_input = FLOATING_HEAD_INPUT();
    h.B = rec(fhf::kRingInside);
    h.cover_side1 = rec(fhcov::kThickness1);
    h.cover_side2 = rec(fhcov::kThickness2);
    // A gasket without factors carries no load, as at the body flanges.
    if (rec(fhf::kGasketOperating) <= 0.0f && rec(fhf::kGasketSeating) <= 0.0f)
        B_MESSAG(msg::kNoGasketMaterial, msg::kWarning, 0, 0, 0, ZMAT(kGasket), 0.0f, 0.0f, 0.0f);
    cover_geometry();
    flange_words(h);
    h.ring_given = RAW_INPUT(in::kBackingRingThickness) > 0.0f;
    if (h.kind == 5) backing_device(h);
    store_sections();
    const JointRatings ratings = rate_joint(h, design_input);
    further_evaluations(h, ratings);
    shell_cover_cylinder(h);
}
