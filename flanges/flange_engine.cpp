#include "flanges/flange_engine.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "common/check_outcome.h"
#include "common/component_master.h"
#include "common/component_store.h"
#include "common/flange_input.h"
#include "common/flange_record.h"
#include "common/pressure_units.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "common/tubesheet_flange_link.h"
#include "services/loop_codes.h"
#include "services/message_recorder.h"
#include "services/rounding.h"
#include "flanges/flange_sections.h"
#include "flanges/gasket_bolts.h"
#include "flanges/ring_formula.h"
#include "materials/design_factors.h"
#include "materials/material_lookup.h"
#include "materials/material_result.h"
#include "common/thickness_allowances.h"
#include "common/whole_number.h"

FlangeEngineBlock FLANGE_ENGINE;
static const RunReset reset_flange_engine{[] { FLANGE_ENGINE = {}; }};

namespace {

constexpr float kPi = 3.1416f;
constexpr std::int64_t kBoltSizes = 36;
constexpr int kCountPasses = 100;


float& rec(int index) { return COMPONENT_RECORD(index); }
float& flange_in(int word) { return FLANGE_INPUT(word); }
float up(float v, float increment) { return B_ROUND(v, 1.0f, increment); }
float force(float v) { return B_ROUND(v, 1.0f, 1.0f); }

float look(std::int64_t kind, float material, float temperature) {
    float t = temperature;
    B_MATPRP(kind, material, t, 0.0f, 0.0f);
    return MATERIAL_RESULT.words(mres::kValue);
}

// The working values of one call.
struct Call {
    float mm = 1, fine = 1, coarse = 3, ambient = 20;
    float to_stress = 1;  // the flange pressure to the stress unit
    int mode = 0, flange = 1, type = 0;
    float t = 0, cylinder_od = 0, c = 0, tol = 0, s0 = 0, di = 0, sF = 0;
    float P = 0, P_test = 0;
    float bD = 0, k1 = 0, k0kd = 0, gasket_kind = 0, selector = 0;
    float f = 0, fB = 0, fB20 = 0;
    float bolt_kind = 0;
    // The bolt size.
    float d = 0, dK = 0, minimum_pitch = 0, radial = 0, edge = 0, shank = 0, available = 0;
    float dL = 0, C = 0, dA = 0, dD = 0, n = 4, pitch = 0, required = 0;
    bool count_kept = false;
    // The second half.
    float a_lever = 0, aD = 0, W = 0, nu = 0, dLr = 0, dLs = 0, b = 0, b_ring = 0, Z = 0, Z_ring = 0, Zn = 0, g = 0;
    float MS = 0, MO = 0, MT = 0, fo = 0, ft = 0, f20 = 0;
    float f_test = 0, f_test_allowable = 0;  // the test condition's strength and limit
    float formula = 0, h = 0, h2 = 0, H = 0, hF = 0;
    bool h_from_rotation = false;   // step 15 starts at hF + one increment
    bool h1_from_hF = false;        // step 16 starts at hF (step 21 changed the geometry)
    bool H_from_rule = false;       // step 21 set H for step 16's next pass
    bool ring_method = false;
    int hub_passes = 0, hub_returns = 0;
};

// The record words of the pressure, annulus and gasket forces a bolt load
// is made of, in operation and at test.
constexpr int kOperatingParts[] = {frec::kBoltLoadPartRB, frec::kBoltLoadPartFB, frec::kBoltLoadPartDB};
constexpr int kTestParts[] = {frec::kBoltLoadPartRBTest, frec::kBoltLoadPartFBTest, frec::kBoltLoadPartDBTest};

// Step 4: the pair compared; the governing flange's bolting and the larger
// loads are kept.
void compare_pair() {
    KeptBolting& k = FLANGE_ENGINE.kept;
    FlangeSummary& s1 = FLANGE_ENGINE.summary[0];
    FlangeSummary& s2 = FLANGE_ENGINE.summary[1];
    if (rec(frec::kBoltCircle1) == rec(frec::kBoltCircle2) && rec(frec::kBoltDiameter1) == rec(frec::kBoltDiameter2) &&
        rec(frec::kBoltCount1) == rec(frec::kBoltCount2))
        return;
    if (rec(frec::kBoltCircle1) < rec(frec::kBoltCircle2) || rec(frec::kBoltDiameter1) < rec(frec::kBoltDiameter2)) {
        flange_in(fin::kGoverningFlange) = 1;
        k.shank_diameter = s2.shank_diameter;
        s1.minimum_pitch = s2.minimum_pitch;
        s1.core_diameter = s2.core_diameter;
        s1.required_diameter = s2.required_diameter;
    } else {
        flange_in(fin::kGoverningFlange) = 2;
        k.shank_diameter = s1.shank_diameter;
        rec(frec::kBoltCircle2) = rec(frec::kBoltCircle1);
        rec(frec::kBoltCount2) = rec(frec::kBoltCount1);
        rec(frec::kBoltDiameter2) = rec(frec::kBoltDiameter1);
        rec(frec::kOutsideDiameter2) = rec(frec::kOutsideDiameter1);
    }
    k.gasket_diameter = std::max(s1.gasket_diameter, s2.gasket_diameter);
    k.bolt_load = std::max(s1.bolt_load, s2.bolt_load);
    k.seating_force = std::max(s1.seating_force, s2.seating_force);
    k.bolt_load_test = std::max(s1.bolt_load_test, s2.bolt_load_test);
    // Each kept load keeps the forces of the flange it came from.
    const BoltLoadParts& operating = s1.bolt_load >= s2.bolt_load ? s1.parts : s2.parts;
    const BoltLoadParts& test = s1.bolt_load_test >= s2.bolt_load_test ? s1.parts : s2.parts;
    std::copy(std::begin(operating.operating), std::end(operating.operating), std::begin(k.parts.operating));
    std::copy(std::begin(test.test), std::end(test.test), std::begin(k.parts.test));
    k.moment_load = std::max(s1.moment_load, s2.moment_load);
    k.moment_load_test = std::max(s1.moment_load_test, s2.moment_load_test);
    k.bolt_circle = rec(frec::kBoltCircle2);
    k.bolt_count = rec(frec::kBoltCount2);
    k.bolt_diameter = rec(frec::kBoltDiameter2);
    k.outside_diameter = rec(frec::kOutsideDiameter2);
    k.minimum_pitch = s1.minimum_pitch;
    k.core_diameter = s1.core_diameter;
    k.required_diameter = s1.required_diameter;
    s2.minimum_pitch = s1.minimum_pitch;
    s2.core_diameter = s1.core_diameter;
    s2.required_diameter = s1.required_diameter;
    rec(frec::kBoltCircle1) = rec(frec::kBoltCircle2);
    rec(frec::kBoltCount1) = rec(frec::kBoltCount2);
    rec(frec::kBoltDiameter1) = rec(frec::kBoltDiameter2);
    rec(frec::kOutsideDiameter1) = rec(frec::kOutsideDiameter2);
}

// Step 5: the data of flange `k` (1 or 2).
void flange_data(Call& a, int k) {
    a.flange = k;
    const int group = k == 1 ? fin::kFlange1 : fin::kFlange2;
    const int gasket = k == 1 ? fin::kGasket1 : fin::kGasket2;
    a.P = flange_in(k == 1 ? fin::kFlange1Pressure : fin::kFlange2Pressure);
    const float test_factor = flange_in(fin::factor_word(fin::kTestFactor, k));
    if (test_factor > 0.0f) rec(frec::kTestFactor) = test_factor;
    const float S = flange_in(fin::factor_word(fin::kOperatingSafety, k));
    const float S_test = flange_in(fin::factor_word(fin::kTestSafety, k));
    if (S > 0.0f) rec(frec::kSafetyOperating) = S;
    if (S_test > 0.0f) rec(frec::kSafetyTest) = S_test;
    rec(frec::kSafetyOperating) = std::max(rec(frec::kSafetyOperating), flange_in(fin::factor_word(fin::kOperatingSafetyFloor, k)));
    rec(frec::kSafetyTest) = std::max(rec(frec::kSafetyTest), flange_in(fin::factor_word(fin::kTestSafetyFloor, k)));
    rec(frec::kGasketMaterial) = flange_in(gasket + fin::kGasketMaterial);
    a.selector = flange_in(fin::factor_word(fin::kGasketMedium, k));
    a.k1 = flange_in(gasket + fin::kGasketK1Given);
    a.k0kd = flange_in(gasket + fin::kGasketK0KdGiven);
    rec(frec::kFlangeType) = flange_in(group + fin::kType);
    a.type = whole_int(rec(frec::kFlangeType));
    rec(frec::kFlangeMaterial) = flange_in(group + fin::kMaterial);
    rec(frec::kDesignTemperature) = flange_in(k == 1 ? fin::kFlange1Temperature : fin::kFlange2Temperature);
    float& f = flange_in(group + fin::kAllowableDesign);
    if (f == 0.0f) f = look(prop::kAllowable, rec(frec::kFlangeMaterial), rec(frec::kDesignTemperature));
    float& f20 = flange_in(group + fin::kAllowableAmbient);
    if (f20 == 0.0f) f20 = look(prop::kAllowable, rec(frec::kFlangeMaterial), a.ambient);
    rec(frec::kFlangeAllowable) = f;
    rec(frec::kFlangeAllowableAmbient) = f20;
    rec(frec::kCylinderAllowable) = flange_in(k == 1 ? fin::kCylinder1AllowableCopy : fin::kCylinder2AllowableCopy);
    rec(frec::kGasketWidth) = flange_in(gasket + fin::kGasketWidth);
    const int cylinder = k == 1 ? fin::kCylinder1Record : fin::kCylinder2Record;
    // One flange of a kept joint designed as the second: the first
    // cylinder's wall and diameter.
    const int geometry = (a.mode == 4 && k == 2) ? fin::kCylinder1Record : cylinder;
    a.t = flange_in(geometry + fin::kRecordWall);
    a.cylinder_od = flange_in(geometry + fin::kRecordOutsideDiameter);
    a.c = flange_in(cylinder + fin::kRecordCorrosion);
    a.tol = RUN_CONTROL(rc::kToleranceIgnore) == 1.0f ? 0.0f : flange_in(cylinder + fin::kRecordMillTolerance);
    a.s0 = a.t - a.c - a.tol;
    a.di = a.type == ftype::kLooseCollar ? a.cylinder_od + a.coarse : a.cylinder_od - 2.0f * a.s0;
}

// Step 7: material data.
void material_data(Call& a) {
    float& f = rec(frec::kFlangeAllowable);
    if (f == 0.0f) f = look(prop::kAllowable, rec(frec::kFlangeMaterial), rec(frec::kDesignTemperature));
    const float ratio = f != 0.0f ? rec(frec::kCylinderAllowable) / f : 0.0f;
    rec(frec::kNeckRatio) = ratio;
    if (ratio <= 1.0f) B_MESSAG(msg::kCylinderAllowableRatioLow, msg::kWarning, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    else rec(frec::kNeckRatio) = 1.0f;
    rec(frec::kNeckWallNominal) = a.t;
    rec(frec::kNeckThicknessByRatio) = a.t * rec(frec::kNeckRatio) - a.c - a.tol;
    if (rec(frec::kFlangeModulus) == 0.0f)
        rec(frec::kFlangeModulus) = look(prop::kModulus, rec(frec::kFlangeMaterial), rec(frec::kDesignTemperature)) * 1.0e6f;
    if (rec(frec::kFlangeModulusAmbient) == 0.0f)
        rec(frec::kFlangeModulusAmbient) = look(prop::kModulus, rec(frec::kFlangeMaterial), a.ambient) * 1.0e6f;
    float& f20 = rec(frec::kFlangeAllowableAmbient);
    if (f20 == 0.0f) f20 = flange_in(fin::kFlange2AllowableAmbient);
    if (f20 == 0.0f) f20 = look(prop::kAllowable, rec(frec::kFlangeMaterial), a.ambient);
    rec(frec::kBoltMaterial) = flange_in(fin::kBoltMaterial);
    rec(frec::kBoltTemperature) =
        PAIR_DESIGN_TEMP() > 0.0f ? PAIR_DESIGN_TEMP() : rec(frec::kDesignTemperature);
    const float bolt = rec(frec::kBoltMaterial), bolt_temperature = rec(frec::kBoltTemperature);
    if (rec(frec::kBoltAllowable) == 0.0f) rec(frec::kBoltAllowable) = look(prop::kAllowable, bolt, bolt_temperature);
    if (rec(frec::kBoltAllowableAmbient) == 0.0f) rec(frec::kBoltAllowableAmbient) = look(prop::kAllowable, bolt, a.ambient);
    if (rec(frec::kBoltModulus) == 0.0f) rec(frec::kBoltModulus) = look(prop::kModulus, bolt, bolt_temperature) * 1.0e6f;
    if (rec(frec::kBoltModulusAmbient) == 0.0f)
        rec(frec::kBoltModulusAmbient) = look(prop::kModulus, bolt, a.ambient) * 1.0e6f;
    a.f = f;
    a.fB = rec(frec::kBoltAllowable);
    a.fB20 = rec(frec::kBoltAllowableAmbient);
    // The test condition: where kind 5 is an allowable stress the test is
    // held against the yield strength at test temperature, else against the
    // kind-5 strength at ambient temperature as seating is.
    rec(frec::kFlangeStrengthTest) = test_strength_or(rec(frec::kFlangeMaterial), a.ambient, f20);
    rec(frec::kBoltStrengthTest) = test_strength_or(bolt, a.ambient, a.fB20);
    const int second = fin::kCylinder2Record;
    if (a.s0 == 0.0f)
        a.s0 = flange_in(second + fin::kRecordWall) - flange_in(second + fin::kRecordCorrosion) - flange_in(second + fin::kRecordMillTolerance);
    const float by_ratio = rec(frec::kNeckThicknessByRatio);
    if (by_ratio > 0.0f && by_ratio < a.s0) a.s0 = by_ratio;
    if (a.di == 0.0f) {
        const float od = flange_in(second + fin::kRecordOutsideDiameter);
        a.di = a.type == ftype::kLooseCollar ? od + a.coarse : od - 2.0f * a.s0;
    }
    rec(frec::kNeckThickness) = a.s0;
    rec(frec::kNeckThicknessCopy) = a.s0;
    rec(frec::kInsideDiameter) = a.di;
}

// Step 8: neck and weld geometry of the welded types.
void neck_and_welds(Call& a) {
    const int code = a.type % 10;
    const bool welded = ftype::welded(a.type) && code >= 1 && code <= 5;
    rec(frec::kNeckOutsideDiameter) = ftype::bore_neck(a.type) ? a.di : a.di + 2.0f * a.s0;
    // P di in the stress unit times the length; the welded types' limits are
    // 10000 and 20000 bar mm.
    const float p_di = a.P * a.to_stress * a.di;
    rec(frec::kPressureDiameter) = p_di;
    if (!welded) return;
    const float bar = UNIT_SYSTEM() <= 1.0f ? 14.50377f : (UNIT_SYSTEM() >= 3.0f ? 0.01019716f : 0.1f);
    float total = 0.0f, first = 0.0f, limit = 0.0f;
    switch (code) {
        case 1: total = 1.4142f * a.s0, first = total / 2.0f, limit = 10000.0f; break;
        case 2: total = 2.1f * a.s0, first = total / 2.0f, limit = 20000.0f; break;
        case 3: total = 1.4142f * a.s0, first = a.s0, limit = 10000.0f; break;
        case 4: total = 2.1f * a.s0, first = a.s0; break;
        default: total = 2.1f * a.s0, first = total / 2.0f; break;
    }
    rec(frec::kWeldSize1) = up(total, a.fine);
    rec(frec::kWeldSize2) = up(first, a.fine);
    rec(frec::kWeldSize3) = up(total - first, a.fine);
    rec(frec::kPressureDiameterLimit) = limit * bar / a.mm;
    // The report marks the row from the same decision (body flange pages).
    if (welded_flange_pressure_check(a.type, p_di, rec(frec::kPressureDiameterLimit)) == CheckOutcome::kFailed &&
        CURRENT_COMPONENT() > 0.0f)
        B_MESSAG(msg::kWeldedFlangePressureLimit, msg::kWarning, 1, 0, 0, p_di, rec(frec::kPressureDiameterLimit),
                 0.0f, 0.0f);
}

// Step 9: the hub thickness to start from.
void hub_start(Call& a) {
    const KeptBolting& k = FLANGE_ENGINE.kept;
    const float factor = RUN_CONTROL(rc::kHubFactor) > 0.0f ? RUN_CONTROL(rc::kHubFactor) : 1.2f;
    a.sF = up(std::max(factor * a.s0, RUN_CONTROL(rc::kHubMinThickness) * STANDARD_LENGTH_FACTOR()), a.fine) - a.c - a.tol;
    if (k.hub_slope > 0.0f && k.height > 0.0f && k.ring_thickness > 0.0f) {
        // The slope is the growth over the neck's wall as the calculation
        // takes it (s0, held to the cylinder's strength by its ratio), as the
        // record's growth per length reports it: a hub given back with the
        // slope its design reported is the hub built.
        FLANGE_ENGINE.kept.hub_from_given = (k.height - k.ring_thickness) * k.hub_slope + a.s0;
        a.sF = FLANGE_ENGINE.kept.hub_from_given;
    }
    if (a.type == ftype::kWeldingNeck && a.di <= kLargeFlangeDiameterMm / a.mm && RUN_CONTROL(rc::kFlangeMethod) != 1.0f) rec(frec::kRingThickness) = 3.0f * a.sF;
    if (ftype::bore_neck(a.type)) a.sF = rec(frec::kWeldSize3);
    rec(frec::kHubThickness) = a.sF;
}

// Step 10: gasket, bolt kind and the bolts' safety.
void gasket_and_bolts(Call& a) {
    float& bD = rec(frec::kGasketWidth);
    if (bD <= 0.0f) bD = flange_in(fin::kGasket2Width);
    if (bD <= 0.0f) bD = 15.0f / a.mm;
    a.bD = bD;
    a.bolt_kind = body_flange_bolt_kind();
    // Bolt factors on the yield strength by bolt kind; where kind 5 is an
    // allowable stress (already with its margin) the bolts take the design
    // factor 1, seating 1 on the allowable at ambient temperature, and the
    // test factor on the yield strength (see design_factors.h).
    float safety = 1.5f, safety_test = 1.1f;
    if (a.bolt_kind == 2.0f) safety = 1.8f, safety_test = 1.3f;
    if (a.bolt_kind == 3.0f) safety = 5.0f, safety_test = 3.0f;
    float safety_seating = safety_test;
    if (strength_is_allowable_stress()) {
        safety = default_design_factor();
        safety_test = default_test_factor();
        safety_seating = 1.0f;
    }
    rec(frec::kBoltSafetyOperating) = safety;
    rec(frec::kBoltSafetyTest) = safety_test;
    rec(frec::kBoltSafetySeating) = safety_seating;
    rec(frec::kBoltCoefficient) = std::sqrt(4.0f * safety / kPi);
    rec(frec::kBoltCoefficientTest) = std::sqrt(4.0f * safety_test / kPi);
    rec(frec::kBoltCoefficientSeating) = std::sqrt(4.0f * safety_seating / kPi);
    const float material = rec(frec::kGasketMaterial);
    // In 64 bits from an int, so that no material number overflows it.
    const std::int64_t index = std::int64_t{whole_int(material)} - 3300;
    float thickness = flange_in(fin::kGasket1Thickness);
    float unused3 = 0, unused6 = 0, k0kd1 = 0, k11 = 0, k0kd2 = 0, k12 = 0, nine = 0;
    B_GSKFAC(index, bD, unused3, k0kd1, k11, unused6, k0kd2, k12, nine, a.gasket_kind, material, a.selector, thickness,
             rec(frec::kGasketK1), rec(frec::kGasketK0KD));
    if (a.k1 > 0.0f) rec(frec::kGasketK1) = a.k1;
    if (a.k0kd > 0.0f) rec(frec::kGasketK0KD) = a.k0kd;
    a.k1 = rec(frec::kGasketK1);
    a.k0kd = rec(frec::kGasketK0KD);
    rec(frec::kGasketThickness) = thickness;
    // A gasket without factors would carry no load at all.
    if (a.k1 <= 0.0f && a.k0kd <= 0.0f) B_MESSAG(msg::kNoGasketMaterial, msg::kWarning, 0, 0, 0, material, 0.0f, 0.0f, 0.0f);
    if (flange_in(fin::kJointTemaClass) == 3.0f && FLANGE_ENGINE.bolt_size_index < 3) FLANGE_ENGINE.bolt_size_index = 3;
}

// Step 11.3: bolt circle, outside diameter, gasket diameter for the size
// and count.
void geometry(Call& a) {
    const KeptBolting& k = FLANGE_ENGINE.kept;
    float circle = a.di + 2.0f * (a.sF + a.c + a.tol) + 2.0f * a.radial;
    if (a.type == ftype::kLooseCollar) {
        rec(frec::kCollarDiameterCopy) =
            up(up(a.di + 4.0f * (a.s0 + a.c + a.tol), a.fine) + 4.0f * a.coarse + 2.0f * a.bD, a.fine);
        if (a.dL == 0.0f) a.dL = a.d + 3.0f / a.mm;
        circle = rec(frec::kCollarDiameterCopy) + 2.0f * a.coarse + a.dL;
    }
    float increment = a.fine;
    if (RUN_CONTROL(rc::kBoltCircleRounding) > 0.0f)
        increment = up(RUN_CONTROL(rc::kBoltCircleRounding) * STANDARD_LENGTH_FACTOR(), a.fine);
    a.C = up(circle, increment);
    if (k.bolt_circle > 0.0f) a.C = k.bolt_circle;
    if (k.minimum_pitch > 0.0f) a.minimum_pitch = k.minimum_pitch;
    if (k.bolt_count > 0.0f) a.n = k.bolt_count;
    a.pitch = kPi * a.C / a.n;
    a.dA = k.outside_diameter > 0.0f ? k.outside_diameter : a.C + 2.0f * a.edge;
    if (k.bolt_diameter > 0.0f) a.d = k.bolt_diameter;
    a.dL = a.d + 3.0f / a.mm;
    rec(frec::kLargestBoltPitch) = 5.0f * a.dL;
    a.dD = a.C - a.dL - a.bD - 12.0f / a.mm;
    if (k.gasket_outside_diameter > 0.0f) a.dD = k.gasket_outside_diameter - a.bD;
    if (k.gasket_diameter > 0.0f) a.dD = k.gasket_diameter;
    rec(frec::kBoltCircle) = a.C;
    rec(frec::kBoltCircleCopy) = a.C;
    rec(frec::kOutsideDiameter) = a.dA;
    rec(frec::kBoltDiameter) = a.d;
    rec(frec::kBoltCoreDiameter) = a.dK;
    rec(frec::kBoltHoleDiameter) = a.dL;
    rec(frec::kGasketDiameter) = a.dD;
    rec(frec::kGasketOutsideDiameter) = a.dD + a.bD;
    rec(frec::kBoltPitchMinimum) = a.minimum_pitch;
}

// Step 11.4-11.5: the loads (pressure in the stress unit).
void loads(Call& a) {
    const KeptBolting& k = FLANGE_ENGINE.kept;
    const float P = a.P * a.to_stress, Pt = a.P_test * a.to_stress;
    const float SD = rec(frec::kGasketSafety);
    const float inner = kPi * a.di * a.di / 4.0f, ring = kPi * (a.dD * a.dD - a.di * a.di) / 4.0f;
    const float gasket = kPi * a.dD * a.k1;
    rec(frec::kForceRB) = force(P * inner);
    rec(frec::kForceFB) = force(P * ring);
    rec(frec::kForceDB) = force(P * gasket * SD);
    rec(frec::kBoltLoad) = rec(frec::kForceRB) + rec(frec::kForceFB) + rec(frec::kForceDB);
    rec(frec::kForceRBTest) = force(Pt * inner);
    rec(frec::kForceFBTest) = force(Pt * ring);
    rec(frec::kForceDBTest) = force(Pt * gasket * SD);
    rec(frec::kBoltLoadTest) = rec(frec::kForceRBTest) + rec(frec::kForceFBTest) + rec(frec::kForceDBTest);
    // The parts of each bolt load: the flange's own forces, or those of the
    // flange whose load the joint keeps.
    const int own_operating[] = {frec::kForceRB, frec::kForceFB, frec::kForceDB};
    const int own_test[] = {frec::kForceRBTest, frec::kForceFBTest, frec::kForceDBTest};
    for (int i = 0; i < 3; ++i) {
        rec(kOperatingParts[i]) = k.bolt_load > 0.0f ? k.parts.operating[i] : rec(own_operating[i]);
        rec(kTestParts[i]) = k.bolt_load_test > 0.0f ? k.parts.test[i] : rec(own_test[i]);
    }
    if (k.bolt_load > 0.0f) rec(frec::kBoltLoad) = k.bolt_load;
    if (k.bolt_load_test > 0.0f) rec(frec::kBoltLoadTest) = k.bolt_load_test;
    rec(frec::kSeatingForce) = force(kPi * a.dD * a.k0kd);
    const float F_DV = rec(frec::kSeatingForce);

    // The flange-moment set: the test gasket force without SD.
    rec(frec::kSetForceRB) = rec(frec::kForceRB);
    rec(frec::kSetForceRBBeforeCopy) = rec(frec::kForceRB);
    rec(frec::kSetForceFB) = rec(frec::kForceFB);
    rec(frec::kSetForceDB) = rec(frec::kForceDB);
    rec(frec::kSetForceRBPlusFB) = rec(frec::kSetForceRB) + rec(frec::kSetForceFB);
    rec(frec::kSetBoltLoad) = rec(frec::kSetForceRBPlusFB) + rec(frec::kSetForceDB);
    if (k.moment_load > 0.0f) rec(frec::kSetBoltLoad) = k.moment_load;
    rec(frec::kSetForceRBTest) = rec(frec::kForceRBTest);
    rec(frec::kSetForceRBTestCopy) = rec(frec::kForceRBTest);
    rec(frec::kSetForceFBTest) = rec(frec::kForceFBTest);
    rec(frec::kSetForceDBTest) = force(Pt * gasket);
    rec(frec::kSetForceRBPlusFBTest) = rec(frec::kSetForceRBTest) + rec(frec::kSetForceFBTest);
    rec(frec::kSetBoltLoadTest) = rec(frec::kSetForceRBPlusFBTest) + rec(frec::kSetForceDBTest);
    if (k.moment_load_test > 0.0f) rec(frec::kSetBoltLoadTest) = k.moment_load_test;
    const float F_S = rec(frec::kSetBoltLoad);
    rec(frec::kMixedSeatingForce) =
        0.2f * F_DV + 0.8f * std::sqrt((rec(frec::kForceRB) + rec(frec::kForceFB) + rec(frec::kForceDB)) * F_DV);
    rec(frec::kSeatingForceForMoment) = std::max(F_DV, 1.1f * F_S);
    rec(frec::kSeatingForceRounded) = F_DV;
    rec(frec::kSeatingForceMoment) = F_DV;
    rec(frec::kBoltLoadMargin) = 1.1f * F_S;
    rec(frec::kBoltLoadMarginTest) = 1.1f * rec(frec::kSetBoltLoadTest);
    rec(frec::kSeatingWeight) = 0.2f;

    // 11.5 The seating force the bolts carry.
    float seating = k.seating_force > 0.0f ? k.seating_force : F_DV;
    const float F_SB = rec(frec::kBoltLoad);
    if (a.gasket_kind == 1.0f && F_SB < seating) {
        seating = 0.2f * seating + 0.8f * std::sqrt(F_SB * seating);
        rec(frec::kReducedSeatingForce) = seating;
    }
    rec(frec::kBoltSeatingForce) = seating;
}

// Step 11.6: the bolt count for the size: grown by 4 until the required
// diameter is below the available one, at most 100 passes; once with a kept
// count.
void bolt_count(Call& a) {
    const float op = rec(frec::kBoltCoefficient), test = rec(frec::kBoltCoefficientTest);
    const float seat = rec(frec::kBoltCoefficientSeating);
    const float S = rec(frec::kSafetyOperatingUsed), St = rec(frec::kSafetyTestUsed);
    const float Sv = rec(frec::kSafetySeating), fB_test = rec(frec::kBoltStrengthTest);
    for (int pass = 1; pass <= kCountPasses; ++pass) {
        const float required = op * std::sqrt(rec(frec::kBoltLoad) / (a.fB * a.n));
        const float required_mm = required * a.mm;
        float c5 = 0.0f;
        if (a.bolt_kind > 1.0f) c5 = required_mm <= 20.0f ? 3.0f : (required_mm >= 50.0f ? 1.0f : (65.0f - required_mm) / 15.0f);
        rec(frec::kBoltCoreRequired) = required;
        rec(frec::kBoltAllowanceC5) = c5;
        rec(frec::kBoltCoreWithAllowance) = required + c5 / a.mm;
        rec(frec::kBoltCoreRequiredTest) = test * std::sqrt(rec(frec::kBoltLoadTest) / (fB_test * a.n));
        rec(frec::kBoltCoreRequiredSeating) = seat * std::sqrt(rec(frec::kBoltSeatingForce) / (a.fB20 * a.n));
        float largest = std::max({rec(frec::kBoltCoreWithAllowance), rec(frec::kBoltCoreRequiredTest),
                                  rec(frec::kBoltCoreRequiredSeating)});
        if (RUN_CONTROL(rc::kFlangeMethod) == 1.0f) {
            const float area = 4.0f / (kPi * a.n);
            const float allowance = a.bolt_kind <= 1.0f ? 0.0f : (a.d * a.mm > 50.0f ? 1.0f : 3.0f);
            rec(frec::kBoltDiameterFromLoad) = std::sqrt(area * rec(frec::kSetBoltLoad) / (a.fB / S)) + allowance / a.mm;
            rec(frec::kBoltDiameterFromTestLoad) = std::sqrt(area * rec(frec::kSetBoltLoadTest) / (fB_test / St));
            rec(frec::kBoltDiameterFromSeating) = std::sqrt(area * rec(frec::kSeatingForceForMoment) / (a.fB20 / Sv));
            largest = std::max({largest, rec(frec::kBoltDiameterFromLoad), rec(frec::kBoltDiameterFromTestLoad),
                                rec(frec::kBoltDiameterFromSeating)});
        }
        a.required = largest;
        rec(frec::kBoltShankRequired) = a.bolt_kind == 2.0f ? a.dK : 0.9f * largest;
        rec(frec::kBoltShankAvailable) = a.available;
        if (largest < a.available || a.count_kept) break;
        a.n += 4.0f;
    }
    rec(frec::kBoltCountDesign) = a.n;
    rec(frec::kBoltCount) = a.n;
}

// A loop that reached its bound goes on with its last values.
constexpr int kCoverPasses = 100, kEnginePasses = 1000, kHubRulePasses = 50, kHubPassLimit = 100,
              kHubReturnLimit = 11;
// Bolts added for a pitch above 5 dL: 1000 passes, 4000 bolts, lie beyond
// any flange; a bolt circle of 1E30 would otherwise grow the count until
// n + 4 no longer changes the float.
constexpr int kPitchPasses = 1000;
// Steps of one increment in a thickness loop: a flange's outside diameter
// is a few thousand increments, and an extreme input must not step for ever
// (a thickness of 1E30 plus an increment is the same thickness).
constexpr int kThicknessSteps = 20000;
void loop_limit(float loop, float limit) {
    B_MESSAG(msg::kLoopLimit, msg::kError, 0, 0, 0, loop, limit, 0.0f, 0.0f);
}
// Counts one more step of a thickness loop; true, with message 2002, once
// the steps run out.
bool out_of_steps(int& steps) {
    if (++steps <= kThicknessSteps) return false;
    loop_limit(loop::kFlangeIncrementSteps, static_cast<float>(kThicknessSteps));
    return true;
}

// Steps 11-12: the bolt search, from a new size (11.1) or, with
// `same_size`, from the geometry of the size in hand (11.3). False when no
// size of the table suffices.
bool bolt_search(Call& a, bool same_size) {
    const KeptBolting& k = FLANGE_ENGINE.kept;
    float last_pitch = a.pitch, last_minimum = a.minimum_pitch;
    // The row this search last took: each pass must move past it, for
    // B_BLTSIZ may set the index back to a requested size's row.
    std::int64_t last_row = same_size ? FLANGE_ENGINE.bolt_size_index : -1;
    for (;;) {
        if (!same_size) {
            // 11.1
            ++FLANGE_ENGINE.bolt_size_index;
            a.n = 4.0f;
            float cleared = 0.0f;
            if (FLANGE_ENGINE.bolt_size_index <= kBoltSizes)
                B_BLTSIZ(FLANGE_ENGINE.bolt_size_index, a.d, a.dK, a.minimum_pitch, a.radial, a.edge, a.shank,
                         rec(frec::kBoltSizeRequested), cleared);
            const bool held = last_row >= 0 && FLANGE_ENGINE.bolt_size_index <= last_row;
            // A size tried once fails again: the search ends as when no size fits.
            if (held) loop_limit(loop::kFlangeBoltSizes, static_cast<float>(kBoltSizes));
            if (held || FLANGE_ENGINE.bolt_size_index > kBoltSizes) {
                // The pitch and least pitch of the last size tried say how far
                // the input (bolt circle, bolt count) is from any size.
                if (last_pitch < last_minimum)
                    B_MESSAG(msg::kNoBoltSizeFits, msg::kError, 0, 0, 0, last_pitch, last_minimum, 0.0f, 0.0f);
                return false;
            }
            last_row = FLANGE_ENGINE.bolt_size_index;
            // 11.2
            a.available = a.bolt_kind == 2.0f ? a.dK : a.shank;
            if (k.core_diameter > 0.0f) {
                a.dK = k.core_diameter;
                if (a.bolt_kind == 2.0f) a.available = k.core_diameter;
            }
            if (k.shank_diameter > 0.0f && a.bolt_kind != 2.0f) a.available = k.shank_diameter;
            a.count_kept = k.bolt_count > 0.0f;
            a.dL = 0.0f;
        }
        same_size = false;
        for (int pass = 1;; ++pass) {
            // 11.3-11.6
            geometry(a);
            loads(a);
            bolt_count(a);
            // 11.7
            a.pitch = kPi * a.C / a.n;
            rec(frec::kBoltPitch) = a.pitch;
            last_pitch = a.pitch;
            last_minimum = a.minimum_pitch;
            if (a.pitch < a.minimum_pitch) break;  // the next size
            // 12.
            if (a.pitch > 5.0f * a.dL && !a.count_kept) {
                if (pass >= kPitchPasses) {
                    loop_limit(loop::kFlangeBoltsAdded, static_cast<float>(kPitchPasses));
                    return true;
                }
                a.n += 4.0f;
                continue;
            }
            return true;
        }
    }
}

// ----- The ring and hub thickness.

bool large(const Call& a) { return a.di > kLargeFlangeDiameterMm / a.mm; }

// The least hub of a welding-neck flange (type 41): the neck and the coarse
// increment. Its hub rules raise sF to it, so no rule lowers sF below it
// either; the raising and lowering would otherwise follow each other for
// ever.
float hub_floor(const Call& a) { return a.type == ftype::kWeldingNeck ? a.s0 + a.coarse : -std::numeric_limits<float>::infinity(); }

// Step 13: lever arms, moments and the section terms.
void terms(Call& a) {
    a.aD = (a.C - a.dD) / 2.0f;
    if (a.type == ftype::kLooseCollar) a.a_lever = (a.C - rec(frec::kCollarDiameterCopy)) / 2.0f;
    else if (a.ring_method) a.a_lever = (a.C - a.di - a.s0) / 2.0f;
    else a.a_lever = (a.C - a.di - a.sF) / 2.0f;
    if (a.type == ftype::kLooseCollar) a.aD = a.a_lever;
    rec(frec::kLeverA) = a.a_lever;
    rec(frec::kLeverAD) = a.aD;
    rec(frec::kLeverRB) = (a.C - a.di - a.s0) / 2.0f;
    rec(frec::kLeverFB) = (2.0f * a.C - a.di - a.dD) / 4.0f;
    const float S = rec(frec::kSafetyOperatingUsed), St = rec(frec::kSafetyTestUsed);
    const float Sv = rec(frec::kSafetySeating);
    a.f20 = rec(frec::kFlangeAllowableAmbient);
    a.f_test = rec(frec::kFlangeStrengthTest);
    rec(frec::kMomentOperating) = rec(frec::kBoltLoad) * S / a.f * a.a_lever;
    rec(frec::kMomentTest) = rec(frec::kBoltLoadTest) * St / a.f_test * a.a_lever;
    rec(frec::kMomentSeating) = rec(frec::kBoltSeatingForce) * Sv / a.f20 * a.aD;
    a.W = std::max({rec(frec::kMomentOperating), rec(frec::kMomentTest), rec(frec::kMomentSeating)});
    rec(frec::kMomentGoverning) = a.W;
    a.MS = rec(frec::kSeatingForceForMoment) * a.aD;
    a.MO = rec(frec::kSetForceRB) * rec(frec::kLeverRB) + rec(frec::kSetForceFB) * rec(frec::kLeverFB) +
           rec(frec::kSetForceDB) * a.aD;
    a.MT = rec(frec::kSetForceRBTest) * rec(frec::kLeverRB) + rec(frec::kSetForceFBTest) * rec(frec::kLeverFB) +
           rec(frec::kSetForceDBTest) * a.aD;
    rec(frec::kMomentSeatingMS) = a.MS;
    rec(frec::kMomentOperatingMO) = a.MO;
    rec(frec::kMomentTestMT) = a.MT;
    const float di_mm = a.di * a.mm;
    a.nu = di_mm > 500.0f ? 0.5f : 1.0f - di_mm / 1000.0f;
    a.dLr = a.nu * a.dL;
    a.dLs = di_mm < 500.0f ? a.dL * (1.0f - di_mm / 1000.0f) : 0.5f * a.dL;
    rec(frec::kHoleFactor) = a.nu;
    rec(frec::kReducedHole) = a.dLr;
    rec(frec::kReducedHoleSection) = a.dLs;
    // The neck's axial term; a cylinder without an allowable stress (a nozzle)
    // takes the flange's.
    float cylinder = rec(frec::kCylinderAllowable);
    if (!(cylinder > 0.0f)) cylinder = a.f;
    a.g = cylinder > 0.0f ? rec(frec::kSetForceRB) / (kPi * (a.di + a.s0) * cylinder) : 0.0f;
    rec(frec::kNeckAxialTerm) = a.g;
    a.b = a.dA - a.di - 2.0f * a.dLr;
    a.b_ring = a.dA - rec(frec::kNeckOutsideDiameter) - 2.0f * a.dLr;
    rec(frec::kEffectiveWidth) = a.b;
    rec(frec::kRingTypeWidth) = a.b_ring;
    a.Z = (a.di + a.sF) * a.sF * a.sF;
    a.Z_ring = (a.di + a.s0) * a.s0 * a.s0;
    a.Zn = 0.75f * (a.di + a.s0) * a.s0 * a.s0;
    rec(frec::kHubTermZ) = a.Z;
    rec(frec::kRingTypeZ) = a.Z_ring;
    rec(frec::kNeckTermZn) = a.Zn;
}

// Step 14: the closed-formula thickness, by the row of the formula table
// that applies; the row is recorded for the report.
void closed_formula(Call& a) {
    const int row = ring_formula_for(a.type, a.di, kLargeFlangeDiameterMm / a.mm);
    const float factor = ring_formula(row).moment_factor;
    rec(frec::kRingFormulaApplied) = static_cast<float>(row);
    if (row == ringf::kWeldedRing) {
        a.b = a.b_ring;
        if (factor * a.W > a.Z_ring) rec(frec::kRingTypeThickness) = std::sqrt((factor * a.W - a.Z_ring) / a.b);
        a.formula = rec(frec::kRingTypeThickness);
        return;
    }
    if (row == ringf::kLooseRing) {
        a.formula = std::sqrt(factor * a.W / a.b);
        const float collar = rec(frec::kCollarDiameterCopy);
        const float area = collar * collar - a.di * a.di;
        rec(frec::kSetForceFB) = 1.27f * rec(frec::kBoltLoad) / area;
        rec(frec::kCollarPressureTest) = 1.27f * rec(frec::kBoltLoadTest) / area;
    } else if (row == ringf::kSmallDiameter) {
        int steps = 0;
        for (;;) {
            a.Z = (a.di + a.sF) * a.sF * a.sF;
            if (factor * a.W <= a.Z) break;
            a.formula = std::sqrt((factor * a.W - a.Z) / a.b);
            if (a.sF <= a.formula / 3.0f || a.sF <= a.s0 || a.sF - a.fine < hub_floor(a)) break;
            if (out_of_steps(steps)) break;
            a.sF -= a.fine;
        }
    } else {
        a.Z = (a.di + a.sF) * a.sF * a.sF;
        const float F = 0.05f * a.Z / (a.b * a.sF);
        rec(frec::kLargeDiameterF) = F;
        const float term = factor * a.W - 0.8f * a.Z;
        if (term > 0.0f) {
            rec(frec::kLargeDiameterRingThickness) = std::sqrt(term / a.b + F * F) - F;
            a.formula = rec(frec::kLargeDiameterRingThickness);
        }
    }
    rec(frec::kHubTermZ) = a.Z;
    rec(frec::kHubThickness) = a.sF;
    rec(frec::kClosedFormulaThickness) = a.formula;
}

float start_thickness(Call& a, float initial) {
    if (a.h_from_rotation) return a.hF + a.fine;
    const float kept = FLANGE_ENGINE.kept.ring_thickness;
    return kept > 0.0f ? kept : initial;
}

// Steps a thickness up by the fine step from its start until `holds`
// accepts it, it passes the flange's outside diameter (a loop limit, named
// by its loop) or the steps run out.
template <class Holds>
float step_until(Call& a, float start, float loop, Holds holds) {
    float h = start;
    int steps = 0;
    while (!holds(h)) {
        if (h > a.dA) {
            loop_limit(loop, a.dA);
            break;
        }
        if (out_of_steps(steps)) break;
        h += a.fine;
    }
    return h;
}

// Step 15, ring method (types 11 to 23).
void ring_check(Call& a) {
    const float width = a.dA - rec(frec::kNeckOutsideDiameter) - 2.0f * a.dLs;
    const float kept_thickness = FLANGE_ENGINE.kept.ring_thickness;
    const bool kept = kept_thickness > 0.0f;
    const auto stresses_hold = [&](float h) {
        const float modulus = kPi / 4.0f * 0.9f * width * h * h + (a.di + a.s0) * (a.s0 * a.s0 - a.g * a.g);
        rec(frec::kRingMethodModulus) = modulus;
        rec(frec::kRingMethodSeatingRatio) = a.MS / modulus;
        rec(frec::kRingMethodOperatingRatio) = a.MO / modulus;
        rec(frec::kTestStressRatio) = a.MT / modulus;
        return a.MS / modulus <= a.ft && a.MO / modulus <= a.fo && a.MT / modulus <= a.f_test_allowable;
    };
    // A given ring is taken as it is, its stresses worked out at its own
    // thickness; the least thickness the check accepts is sought apart, so
    // that the given ring is checked against it.
    float least = 0.0f;
    if (kept) least = step_until(a, a.s0, loop::kFlangeThickness, stresses_hold);
    const float h = kept ? start_thickness(a, a.s0)
                         : step_until(a, start_thickness(a, a.s0), loop::kFlangeThickness, stresses_hold);
    // A given ring whose own stresses hold needs no more than itself: the
    // steps from s0 may pass over it (a ring off their grid).
    if (kept) {
        if (stresses_hold(h) && h < least) least = h;
    } else {
        least = h;
    }
    rec(frec::kRingStressThickness) = least;
    a.h = h;
    rec(frec::kStiffnessTerm) = width * h * h / 12.0f;
    rec(frec::kStiffnessHeight) = h;
    rec(frec::kThicknessRingCheck) = h;
    // The largest of all criteria: the closed formula and the stress check.
    const float method = RUN_CONTROL(rc::kFlangeMethod);
    a.hF = std::max(a.formula, h);
    if (method == 1.0f) a.hF = h;
    if (method == 2.0f) a.hF = a.formula;
    if (std::fabs(a.hF - a.s0) < 0.001f) a.hF = h;
    // What the flange method requires of the ring: method 1 the stress
    // check alone, method 2 the closed formula alone, otherwise both.
    float required = std::max(a.formula, least);
    if (method == 1.0f) required = least;
    if (method == 2.0f) required = a.formula;
    rec(frec::kRingThicknessRequired) = required;
    if (kept) a.hF = kept_thickness;
}

// Step 15, hub method (all other types).
void hub_check(Call& a) {
    const float width = a.dA - a.di - 2.0f * a.dLs;
    const float growth = (a.di + a.sF) * (a.sF * a.sF - a.g * a.g);
    const float lever = (a.C - a.di - 2.0f * a.sF) / 2.0f;
    rec(frec::kHubLever) = lever;
    rec(frec::kHubMomentSeating) = rec(frec::kSeatingForceForMoment) * lever;
    rec(frec::kHubMomentOperating) = rec(frec::kSetBoltLoad) * lever;
    rec(frec::kHubMomentTest) = rec(frec::kSetBoltLoadTest) * lever;
    const float h = step_until(a, start_thickness(a, up(a.s0, a.fine)), loop::kFlangeThickness, [&](float h) {
        float WA = kPi / 4.0f * (width * h * h + growth);
        if (large(a)) {
            WA = 1.2f * kPi / 4.0f *
                 (width * h * h + 0.8f * (a.di + a.sF) * (a.sF * a.sF - a.g * a.g) + 0.1f * a.sF * (a.di + a.sF) * h);
            rec(frec::kSectionAModulusLarge) = WA;
        }
        rec(frec::kSectionAModulus) = WA;
        const float ring = kPi / 4.0f * h * h * (a.dA - 2.0f * a.dLs);
        rec(frec::kRingOnlyModulus) = ring;
        rec(frec::kSectionASeatingRatio) = a.MS / WA;
        rec(frec::kSectionAOperatingRatio) = a.MO / WA;
        rec(frec::kSectionATestRatio) = a.MT / WA;
        rec(frec::kRingOnlySeatingRatio) = rec(frec::kHubMomentSeating) / ring;
        rec(frec::kRingOnlyOperatingRatio) = rec(frec::kHubMomentOperating) / ring;
        rec(frec::kRingOnlyTestRatio) = rec(frec::kHubMomentTest) / ring;
        return rec(frec::kSectionASeatingRatio) <= a.ft && rec(frec::kSectionATestRatio) <= a.f_test_allowable &&
               rec(frec::kRingOnlySeatingRatio) <= a.ft && rec(frec::kRingOnlyTestRatio) <= a.f_test_allowable &&
               rec(frec::kSectionAOperatingRatio) <= a.fo && rec(frec::kRingOnlyOperatingRatio) <= a.fo;
    });
    a.h = h;
    rec(frec::kThicknessHubSection) = h;
    rec(frec::kModuliRing) = h;
    if (std::fabs(a.hF - a.s0) < 0.001f) a.hF = h;
}

// Step 16: the hub rule.
void hub_rule(Call& a) {
    const KeptBolting& k = FLANGE_ENGINE.kept;
    const float lever = (a.C - a.di - a.s0) / 2.0f;
    rec(frec::kNeckLever) = lever;
    rec(frec::kNeckMomentOperating) = rec(frec::kBoltLoad) * rec(frec::kSafetyOperatingUsed) / a.f * lever;
    rec(frec::kNeckMomentTest) = rec(frec::kBoltLoadTest) * rec(frec::kSafetyTestUsed) / a.f_test * lever;
    const float Wn =
        std::max({rec(frec::kNeckMomentOperating), rec(frec::kNeckMomentTest), rec(frec::kMomentSeating)});
    rec(frec::kNeckMoment) = Wn;
    const float mean = (a.sF + a.s0) / 2.0f;
    rec(frec::kMeanHubThickness) = mean;
    if (k.height > 0.0f) a.H = k.height;
    float h1 = a.h1_from_hF ? a.hF : up(a.s0, a.fine);
    const bool kept_height = k.height > 0.0f;
    for (int pass = 1; pass <= kHubRulePasses; ++pass) {
        float ratio = 0.0f;
        float thickness = 0.0f;
        if (!large(a)) {
            if (!kept_height) {
                if (a.H < up(1.5f * h1, a.fine)) a.H = up(1.5f * h1, a.fine);
                if (a.H > up(2.0f * h1, a.fine)) a.H = up(2.0f * h1, a.fine);
                for (int steps = 0; (a.H - h1) / h1 < 0.5f && !out_of_steps(steps);) a.H += a.fine;
            }
            ratio = (a.H - h1) / h1;
            const float gm = 2.0f * mean / a.b;
            rec(frec::kHubFactor) = (gm * ratio + 1.0f) / (gm * (ratio * ratio + 2.0f * ratio) + 1.0f);
            if (1.27f * Wn > a.Zn) rec(frec::kHubRuleThickness) = rec(frec::kHubFactor) * std::sqrt((1.27f * Wn - a.Zn) / a.b);
        } else {
            if (!kept_height && !a.H_from_rule) {
                a.H = up(1.61f * h1, a.fine);
                for (int steps = 0; (a.H - h1) / h1 < 0.6f && !out_of_steps(steps);) a.H += a.fine;
            }
            ratio = (a.H - h1) / h1;
            const float gm = 2.0f * mean / a.b;
            rec(frec::kHubFactor) = (gm * ratio + 1.0f) / (gm * (ratio * ratio + 2.0f * ratio) + 1.0f);
            const float term = 1.06f * a.W - 2.0f * a.Zn;
            rec(frec::kLargeDiameterHubRuleThickness) =
                term > 0.0f ? rec(frec::kHubFactor) * std::sqrt(term / a.b) : 0.0f;
            rec(frec::kHubRuleThickness) = rec(frec::kLargeDiameterHubRuleThickness);
        }
        rec(frec::kHubRatio) = ratio;
        thickness = rec(frec::kHubRuleThickness);
        if (std::fabs(thickness - h1) < a.fine || thickness <= 0.0f || thickness < h1) break;
        h1 = thickness;
    }
    a.H_from_rule = false;
    rec(frec::kHeight) = a.H;
}

// Step 17: section B-B.
void section_b(Call& a) {
    const float width = a.dA - a.di - 2.0f * a.dLs;
    const float h2 = step_until(a, start_thickness(a, up(a.s0, a.fine)), loop::kFlangeSection, [&](float h2) {
        const float x = (h2 + (a.H - h2) * (a.sF + a.s0) / width) / 2.0f;
        rec(frec::kSectionBHeight) = x;
        float WB = kPi * (width * x * x + 0.25f * (a.di + a.s0) * (a.s0 * a.s0 - a.g * a.g));
        if (large(a))
            WB = 1.2f * kPi *
                 (width * x * x + 0.2f * (a.di + a.s0) * (a.s0 * a.s0 - a.g * a.g) + 0.05f * a.s0 * (a.di + a.s0) * (a.H - x));
        rec(frec::kSectionBModulus) = WB;
        rec(frec::kHeightLessSectionB) = a.H - x;
        rec(frec::kSectionBSeatingRatio) = a.MS / WB;
        rec(frec::kSectionBOperatingRatio) = a.MO / WB;
        rec(frec::kSectionBTestRatio) = a.MT / WB;
        return a.MS / WB <= a.ft && a.MT / WB <= a.f_test_allowable && a.MO / WB <= a.fo;
    });
    a.h2 = h2;
    rec(frec::kSectionBThickness) = h2;
    rec(frec::kSectionBRing) = h2;
}

// Step 18: the hub method's ring thickness; true when sF was lowered and
// the closed formula is to be worked out again.
bool hub_ring_thickness(Call& a) {
    const float method = RUN_CONTROL(rc::kFlangeMethod);
    if (method <= 0.0f) {
        if (a.type == ftype::kLooseCollar) {
            a.hF = a.formula;
        } else {
            a.hF = std::max({a.formula, rec(frec::kHubRuleThickness), a.h, a.h2});
            if (a.di < kLargeFlangeDiameterMm / a.mm && a.sF > a.hF / 3.0f) {
                const float lowered = std::max(a.hF / 3.0f - a.fine, hub_floor(a));
                if (lowered < a.sF) {
                    a.sF = lowered;
                    rec(frec::kHubThickness) = a.sF;
                    return true;
                }
            }
        }
    } else if (method == 1.0f) {
        a.hF = std::max(a.h, a.h2);
    } else if (method == 2.0f) {
        a.hF = std::max(a.formula, rec(frec::kHubRuleThickness));
    }
    rec(frec::kRingThicknessRequired) = a.hF;
    const float kept = FLANGE_ENGINE.kept.ring_thickness;
    if (kept > a.hF) a.hF = kept;
    return false;
}

// Step 19: the final hub values of type 41, and the stiffness terms.
void hub_final(Call& a) {
    if (a.type == ftype::kWeldingNeck) {
        B_FLGHUB(a.di, a.hF, a.H, rec(frec::kMeanHubThickness), a.W, a.Zn, a.b, rec(frec::kNeckMoment),
                 rec(frec::kHubRatio), rec(frec::kHubFactor), rec(frec::kLargeDiameterHubRuleThickness),
                 rec(frec::kHubRuleThickness));
        float WA = 0, WA_prime = 0, WB = 0, WB_prime = 0;
        B_FLGSEC({.hF = a.hF, .H = a.H, .dA = a.dA, .di = a.di, .reduced_hole = a.dLs, .sF = a.sF, .g = a.g, .WA = WA,
                  .WA_prime = WA_prime, .WA_used = rec(frec::kSectionAModulus),
                  .ring_only = rec(frec::kRingOnlyModulus), .x = rec(frec::kSectionBHeight), .s0 = a.s0,
                  .H_less_x = rec(frec::kHeightLessSectionB), .WB_used = rec(frec::kSectionBModulus), .WB = WB,
                  .WB_prime = WB_prime, .ratio_seating_A = rec(frec::kSectionASeatingRatio), .MS = a.MS,
                  .ratio_operating_A = rec(frec::kSectionAOperatingRatio), .MO = a.MO,
                  .ratio_test_A = rec(frec::kSectionATestRatio), .MT = a.MT,
                  .ratio_hub_seating = rec(frec::kRingOnlySeatingRatio), .hub_seating = rec(frec::kHubMomentSeating),
                  .ratio_hub_operating = rec(frec::kRingOnlyOperatingRatio),
                  .hub_operating = rec(frec::kHubMomentOperating), .ratio_hub_test = rec(frec::kRingOnlyTestRatio),
                  .hub_test = rec(frec::kHubMomentTest), .ratio_seating_B = rec(frec::kSectionBSeatingRatio),
                  .ratio_operating_B = rec(frec::kSectionBOperatingRatio),
                  .ratio_test_B = rec(frec::kSectionBTestRatio)});
        rec(frec::kSectionAModulusLarge) = WA_prime;
        rec(frec::kModuliRing) = a.hF;
        rec(frec::kSectionBRing) = a.hF;
    }
    rec(frec::kRingStiffness) = (a.dA - a.di - 2.0f * a.dLs) * a.hF * a.hF / 12.0f;
    rec(frec::kStiffnessRing) = a.hF;
    rec(frec::kHubStiffness) = (a.di + a.sF) * a.sF * a.sF / 12.0f;
    rec(frec::kTotalStiffness) = rec(frec::kRingStiffness) + rec(frec::kHubStiffness);
    rec(frec::kStiffnessTerm) = rec(frec::kTotalStiffness);
    rec(frec::kStiffnessHeight) = a.H;
}

// Step 20.1: a thickness beyond the material's range moves the flange into
// another material; true when it did.
bool material_by_thickness(Call& a) {
    const float material = rec(frec::kFlangeMaterial);
    const float thickness = a.type == ftype::kWeldingNeck ? a.H : a.hF;
    float t = rec(frec::kDesignTemperature);
    B_MATPRP(prop::kThicknessMaterial, material, t, thickness, 0.0f);
    const float first = MATERIAL_RESULT.words(mres::kValue);
    if (!(first > 0.0f) || first == material) return false;
    t = rec(frec::kDesignTemperature);
    B_MATPRP(prop::kAboveMaterial, material, t, thickness, 0.0f);
    const float second = MATERIAL_RESULT.words(mres::kValue);
    if (!(second > 0.0f) || second == material) return false;
    rec(frec::kFlangeMaterial) = second;
    rec(frec::kFlangeAllowable) = 0.0f;
    rec(frec::kFlangeAllowableAmbient) = 0.0f;
    return true;
}

// Step 20.3: the flange rotation in degrees.
float rotation(Call& a) {
    const float E = rec(frec::kFlangeModulus);
    const float stiffness =
        4.0f * kPi * E * rec(frec::kStiffnessHeight) * rec(frec::kStiffnessTerm) / ((a.dA + a.di) * a.aD * a.aD);
    rec(frec::kFlangeStiffness) = stiffness;
    rec(frec::kFlangeDeflection) = rec(frec::kSetBoltLoad) / stiffness;
    rec(frec::kFlangeRotation) = 360.0f / (kPi * a.dA) * rec(frec::kFlangeDeflection);
    // No stiffness (a flange without a modulus): as much rotation as can be.
    return stiffness > 0.0f ? rec(frec::kFlangeRotation) : std::numeric_limits<float>::infinity();
}

void hub_growth(Call& a) {
    rec(frec::kHubLength) = a.H - a.hF;
    rec(frec::kHubGrowth) = a.sF - a.s0;
    if (rec(frec::kHubGrowth) > 0.0f) rec(frec::kHubLengthPerGrowth) = rec(frec::kHubLength) / rec(frec::kHubGrowth);
}

// Step 21: the type-41 hub rules; true when sF or H changed (the bolt circle
// and everything after are worked out again).
bool hub_rules(Call& a) {
    const KeptBolting& k = FLANGE_ENGINE.kept;
    const float method = RUN_CONTROL(rc::kFlangeMethod);
    const bool given_hub = k.hub_from_given > 0.0f;
    const bool kept_height = k.height > 0.0f;
    const float allowances = a.c + a.tol;
    ++a.hub_passes;
    hub_growth(a);
    bool changed = false;
    if (a.hub_passes <= kHubPassLimit) {
        if (a.di >= kLargeFlangeDiameterMm / a.mm) {
            rec(frec::kSixTenthsRing) = 0.6f * a.hF;
            rec(frec::kQuarterRing) = 0.25f * a.hF;
            rec(frec::kHubTargetThickness) = up(0.25f * a.hF + a.s0, a.fine);
            if (a.sF < rec(frec::kHubTargetThickness) - allowances && !given_hub && method != 1.0f) {
                a.sF = rec(frec::kHubTargetThickness) - allowances;
                changed = true;
            }
            if (a.H < 1.6f * a.hF && method != 1.0f && !kept_height) {
                a.H = up(1.61f * a.hF, a.fine);
                a.H_from_rule = true;
                changed = true;
            }
        } else {
            rec(frec::kHubTargetThickness) = up(a.hF / 3.0f, a.fine);
            if (a.sF < rec(frec::kHubTargetThickness) - allowances && !given_hub && method != 1.0f) {
                a.sF = rec(frec::kHubTargetThickness) - allowances - a.fine;
                changed = true;
            }
            if ((a.H - a.hF) / a.hF < 0.5f && method != 1.0f && !kept_height) {
                a.H = up(1.5f * a.hF, a.fine);
                changed = true;
            }
        }
    }
    if (a.sF < a.s0 + a.coarse) {
        a.sF = a.s0 + a.coarse;
        changed = true;
    }
    const float slope_max = RUN_CONTROL(rc::kHubSlopeMax);
    hub_growth(a);
    if (slope_max > 0.0f) {
        rec(frec::kHubLengthBound) = 1.0f / slope_max;
        if (rec(frec::kHubLengthBound) < rec(frec::kHubLengthPerGrowth) && !(k.hub_slope > 0.0f)) {
            if (!kept_height) a.H = up(a.hF + (a.sF - a.s0) / slope_max, a.fine);
            if (!given_hub) a.sF += a.fine;
            hub_growth(a);
            changed = true;
        }
    }
    if (RUN_CONTROL(rc::kHubFactor) > 0.0f) {
        float target = RUN_CONTROL(rc::kHubFactor) * a.s0;
        if (RUN_CONTROL(rc::kHubMinThickness) > 0.0f) target = std::max(target, RUN_CONTROL(rc::kHubMinThickness) * STANDARD_LENGTH_FACTOR());
        rec(frec::kHubFactorTarget) = target;
        if (a.sF < target - allowances && !given_hub && target < rec(frec::kHubTargetThickness)) {
            a.sF = up(target, a.fine) - allowances;
            changed = true;
        }
    }
    if (!changed && !(k.ring_thickness > 0.0f) && method != 1.0f && a.di <= kLargeFlangeDiameterMm / a.mm && !given_hub &&
        a.sF > a.hF / 3.0f) {
        const float lowered = std::max(rec(frec::kHubTargetThickness) - allowances, hub_floor(a));
        if (lowered != a.sF) {
            a.sF = lowered;
            rec(frec::kRingThicknessLastHubReturn) = a.hF;
            ++a.hub_returns;
            changed = a.hub_returns <= kHubReturnLimit;
        }
    }
    rec(frec::kHubThickness) = a.sF;
    rec(frec::kHeight) = a.H;
    if (changed) a.h1_from_hF = true;
    return changed;
}

// Step 22: the flange's bolting kept for the joint modes.
void save_for_joint(Call& a) {
    FlangeSummary s;
    s.minimum_pitch = a.minimum_pitch;
    s.core_diameter = a.dK;
    s.required_diameter = a.required;
    s.shank_diameter = a.available;
    s.gasket_diameter = a.dD;
    s.bolt_load = rec(frec::kBoltLoad);
    s.seating_force = rec(frec::kBoltSeatingForce);
    s.bolt_load_test = rec(frec::kBoltLoadTest);
    s.moment_load = rec(frec::kSetBoltLoad);
    s.moment_load_test = rec(frec::kSetBoltLoadTest);
    for (int i = 0; i < 3; ++i) {
        s.parts.operating[i] = rec(kOperatingParts[i]);
        s.parts.test[i] = rec(kTestParts[i]);
    }
    if (a.mode == 1 || a.mode == 0) {
        rec(frec::kBoltCircle1) = a.C;
        rec(frec::kBoltCount1) = a.n;
        rec(frec::kBoltDiameter1) = a.d;
        rec(frec::kOutsideDiameter1) = a.dA;
        FLANGE_ENGINE.summary[0] = s;
    } else if (a.mode == 2) {
        rec(frec::kBoltCircle2) = a.C;
        rec(frec::kBoltCount2) = a.n;
        rec(frec::kBoltDiameter2) = a.d;
        rec(frec::kOutsideDiameter2) = a.dA;
        FLANGE_ENGINE.summary[1] = s;
        flange_in(fin::kCallMode) = 3;
    } else if (a.mode == 4) {
        KeptBolting& k = FLANGE_ENGINE.kept;
        k.bolt_circle = a.C;
        k.bolt_count = a.n;
        k.bolt_diameter = a.d;
        k.outside_diameter = a.dA;
        k.minimum_pitch = s.minimum_pitch;
        k.core_diameter = s.core_diameter;
        k.required_diameter = s.required_diameter;
        k.shank_diameter = s.shank_diameter;
        k.gasket_diameter = s.gasket_diameter;
        k.bolt_load = s.bolt_load;
        k.seating_force = s.seating_force;
        k.bolt_load_test = s.bolt_load_test;
        k.moment_load = s.moment_load;
        k.moment_load_test = s.moment_load_test;
        k.parts = s.parts;
    }
}

// Step 25: a bolted flat cover closing the joint.
void bolted_cover(Call& a) {
    float& material = flange_in(fin::kCoverMaterial);
    const float SD = rec(frec::kGasketSafety);
    float od = ZOD(comp::kShell);
    for (int redesign = 0; redesign < 10; ++redesign) {
        rec(frec::kCoverMaterial) = material;
        float t0 = 0.0f;
        B_MATPRP(prop::kGeneral, material, t0, 0.0f, 0.0f);
        const std::int64_t group = whole_int(MATERIAL_RESULT.words(mres::kGroup));
        const std::int64_t form = whole_int(MATERIAL_RESULT.words(mres::kClass));
        float tolerance = 0.0f;
        const float unused = 0.0f;
        B_THKTOL(group, form, od, rec(frec::kCoverThicknessRounded), tolerance, unused);
        rec(frec::kCoverTolerance) = tolerance;
        const float x = 1.0f + 4.0f * a.k1 * SD / a.dD, y = a.C / a.dD;
        rec(frec::kCoverCurveX) = x;
        rec(frec::kCoverCurveY) = y;
        float coefficient = 0.0f;
        B_CRVFIT(x, y, coefficient);
        rec(frec::kCylinderToleranceOrCoverCoefficient) = coefficient;
        if (rec(frec::kCoverAllowable) == 0.0f) {
            rec(frec::kCoverAllowable) = flange_in(fin::kCoverAllowableDesign);
            if (rec(frec::kCoverAllowable) == 0.0f)
                rec(frec::kCoverAllowable) = look(prop::kAllowable, material, rec(frec::kDesignTemperature));
        }
        if (rec(frec::kCoverAllowableAmbient) == 0.0f)
            rec(frec::kCoverAllowableAmbient) = look(prop::kAllowable, material, a.ambient);
        rec(frec::kCoverStrengthTest) = test_strength_or(material, a.ambient, rec(frec::kCoverAllowableAmbient));
        const float P = a.P * a.to_stress, Pt = a.P_test * a.to_stress;
        const float S = rec(frec::kSafetyOperatingUsed), St = rec(frec::kSafetyTestUsed);
        for (int pass = 1;; ++pass) {
            const float base = coefficient * a.dD;
            rec(frec::kCoverThicknessOperatingGross) =
                base * std::sqrt(P * S / rec(frec::kCoverAllowable)) + tolerance + a.c;
            rec(frec::kCoverThicknessTestGross) =
                base * std::sqrt(Pt * St / rec(frec::kCoverStrengthTest)) + tolerance + a.c;
            rec(frec::kCoverThicknessRounded) = up(
                std::max(rec(frec::kCoverThicknessOperatingGross), rec(frec::kCoverThicknessTestGross)), a.fine);
            rec(frec::kCoverThicknessOperating) = rec(frec::kCoverThicknessOperatingGross) - a.c;
            rec(frec::kCoverThicknessTest) = rec(frec::kCoverThicknessTestGross) - a.c;
            rec(frec::kCoverThicknessAdopted) = rec(frec::kCoverThicknessRounded) - a.c;
            float next = tolerance;
            B_THKTOL(group, form, od, rec(frec::kCoverThicknessRounded), next, unused);
            if (!(next > 0.0f && next > tolerance)) break;
            if (pass >= kCoverPasses) {
                loop_limit(loop::kFlangeCoverTolerance, static_cast<float>(kCoverPasses));
                break;
            }
            tolerance = next;
            rec(frec::kCoverTolerance) = tolerance;
        }
        float t = rec(frec::kDesignTemperature);
        B_MATPRP(prop::kAboveMaterial, material, t, rec(frec::kCoverThicknessRounded), 0.0f);
        const float other = MATERIAL_RESULT.words(mres::kValue);
        if (!(other > 0.0f) || other == material) break;
        material = other;
        rec(frec::kCoverAllowable) = 0.0f;
        rec(frec::kCoverAllowableAmbient) = 0.0f;
        flange_in(fin::kCoverAllowableDesign) = 0.0f;
    }
}

// 15-19. The working allowables: operating, seating and test.
void working_allowables(Call& a) {
    a.fo = a.f / rec(frec::kSafetyOperatingUsed);
    a.ft = a.f20 / rec(frec::kSafetySeating);
    a.f_test_allowable = a.f_test / rec(frec::kSafetyTestUsed);
    rec(frec::kRingAllowableOperating) = a.fo;
    rec(frec::kAllowableTestSeating) = a.ft;
    rec(frec::kAllowableTest) = a.f_test_allowable;
}

// 20.2 The gasket's outside diameter and the bolt count, as kept by the bolt
// search.
void record_gasket_and_bolt_count(const Call& a) {
    const KeptBolting& k = FLANGE_ENGINE.kept;
    rec(frec::kGasketOutsideDiameter) = k.gasket_outside_diameter > 0.0f ? k.gasket_outside_diameter : a.dD + a.bD;
    rec(frec::kBoltCount) = a.n;
}

// 13-21. Terms, formula and checks, repeated until the ring thickness, the
// material, the rotation and the hub rules all hold; false when the bolt
// search that a changed geometry asks for finds no size.
bool iterate_ring_and_hub(Call& a) {
    int passes = 0;
    enum class From { Terms, Formula, Checks, Geometry, Material } from = From::Terms;
    for (;;) {
        if (++passes > kEnginePasses) {
            loop_limit(loop::kFlangeReturns, static_cast<float>(kEnginePasses));
            break;
        }
        if (from == From::Material) {
            material_data(a);
            neck_and_welds(a);
            hub_start(a);
            gasket_and_bolts(a);
            if (!bolt_search(a, false)) return false;
            from = From::Terms;
        } else if (from == From::Geometry) {
            if (!bolt_search(a, true)) return false;
            from = From::Terms;
        }
        if (from == From::Terms) {
            terms(a);
            from = From::Formula;
        }
        if (from == From::Formula) {
            closed_formula(a);
            from = From::Checks;
        }
        // 15-19.
        working_allowables(a);
        if (a.ring_method) {
            ring_check(a);
        } else {
            hub_check(a);
            hub_rule(a);
            section_b(a);
            if (hub_ring_thickness(a)) {
                from = From::Formula;
                a.h_from_rotation = false;
                continue;
            }
            hub_final(a);
        }
        a.h_from_rotation = false;
        // 20.1 A ring given as built and holding stays as given: rounded
        // up to the unit's increment it would no longer be the ring built
        // (a 57.15 mm ring less 5 mm of facing, 52.15 mm, read as 53 mm and
        // reported below its own requirement).
        const float given_ring = FLANGE_ENGINE.kept.ring_thickness;
        if (!(given_ring > 0.0f && a.hF == given_ring)) a.hF = up(a.hF, a.fine);
        rec(frec::kRingThickness) = a.hF;
        if (material_by_thickness(a)) {
            from = From::Material;
            continue;
        }
        // 20.2
        record_gasket_and_bolt_count(a);
        // 20.3
        if (rotation(a) > 0.5f) {
            if (a.hF > a.dA) {
                loop_limit(loop::kFlangeRotation, a.dA);
            } else {
                a.h_from_rotation = true;
                continue;
            }
        }
        // 21.
        if (a.type == ftype::kWeldingNeck && hub_rules(a)) {
            from = From::Geometry;
            continue;
        }
        break;
    }
    return true;
}

// 22-23. The ring and hub kept for the joint and the report.
void save_ring_and_hub(Call& a) {
    save_for_joint(a);
    rec(frec::kRingThicknessCopy) = a.hF;
    rec(frec::kCylinderCorrosion) = a.c;
    rec(frec::kCylinderTolerance) = a.tol;
    if (a.type == ftype::kWeldingNeck) {
        rec(frec::kHeightType41) = a.H;
        rec(frec::kHubThicknessWithAllowances) = a.sF + a.c + a.tol;
        hub_growth(a);
    }
    if (a.type == ftype::kLooseCollar) rec(frec::kCollarDiameter) = rec(frec::kCollarDiameterCopy);
}

// 24. The tubesheet hand-over.
void hand_over_to_tubesheet(const Call& a) {
    const float SD = rec(frec::kGasketSafety);
    const float shell = ZOD(comp::kShell) != 0.0f ? ZOD(comp::kShell) : ZDIMH(comp::kShell) + 2.0f * ZTKS(comp::kShell);
    TUBESHEET_FLANGE_LINK(tf::TF_GASKP) = 1.0f + 4.0f * a.k1 * SD / a.dD;
    TUBESHEET_FLANGE_LINK(tf::TF_K1) = a.k1;
    TUBESHEET_FLANGE_LINK(tf::TF_SD) = SD;
    TUBESHEET_FLANGE_LINK(tf::TF_DD) = a.dD;
    TUBESHEET_FLANGE_LINK(tf::TF_HOLE) = a.dL;
    TUBESHEET_FLANGE_LINK(tf::TF_FORCE2) = rec(frec::kBoltSeatingForce);
    TUBESHEET_FLANGE_LINK(tf::TF_FORCE1) = rec(frec::kBoltLoad);
    TUBESHEET_FLANGE_LINK(tf::TF_SHELLOD) = shell;
    TUBESHEET_FLANGE_LINK(tf::TF_ARM) = (a.C - shell) / 2.0f;
    TUBESHEET_FLANGE_LINK(tf::TF_BOLTC) = a.C;
}

// 26. Warnings on the hub's proportions, the required against the available
// and the collar forces.
void ring_and_hub_warnings(const Call& a) {
    if (a.type == ftype::kWeldingNeck && a.di >= kLargeFlangeDiameterMm / a.mm && rec(frec::kHubGrowth) > 0.0f && rec(frec::kQuarterRing) > 0.0f) {
        const float growth = a.sF - a.s0, length = a.H - a.hF;
        if (growth < 0.25f * a.hF) B_MESSAG(msg::kHubGrowthShort, msg::kWarning, 0, 0, 0, 0.25f * a.hF, growth, 0.0f, 0.0f);
        if (length < 0.6f * a.hF) B_MESSAG(msg::kHubLengthShort, msg::kWarning, 0, 0, 0, 0.6f * a.hF, length, 0.0f, 0.0f);
    }
    // A given ring thinner than its flange method requires (the ring method
    // takes a given ring as it is): the check the ring-thickness page marks.
    if (ring_thickness_check(rec(frec::kRingThickness), rec(frec::kRingThicknessRequired)) == CheckOutcome::kFailed &&
        CURRENT_COMPONENT() > 0.0f)
        B_MESSAG(msg::kFlangeRingBelowRequired, msg::kWarning, 0, 0, 0, rec(frec::kRingThicknessRequired), 0.0f, 0.0f,
                 0.0f);
    if (bolt_diameter_check(a.required, a.available) == CheckOutcome::kFailed && CURRENT_COMPONENT() > 0.0f)
        B_MESSAG(msg::kFlangeRequiredAboveAvailable, msg::kWarning, 0, 0, 0, a.required, a.available, 0.0f, 0.0f);
    if (a.type == ftype::kLooseCollar) {
        if (rec(frec::kSetForceFB) > a.f)
            B_MESSAG(msg::kFlangeForceAboveAllowable, msg::kWarning, 0, 0, 0, rec(frec::kSetForceFB), a.f, 0.0f, 0.0f);
        else if (rec(frec::kCollarPressureTest) > a.f20)
            B_MESSAG(msg::kFlangeForceAboveAllowable, msg::kWarning, 0, 0, 0, rec(frec::kCollarPressureTest), a.f20, 0.0f, 0.0f);
    }
}

// Steps 13-26 after the bolt search; false when the bolt search that a
// changed geometry asks for finds no size. Runs, in this order:
//   13-21  iterate_ring_and_hub      (working_allowables 15-19,
//                                     record_gasket_and_bolt_count 20.2)
//   22-23  save_ring_and_hub
//   24     hand_over_to_tubesheet
//   25     bolted_cover              when a cover material is given
//   26     ring_and_hub_warnings
bool ring_and_hub(Call& a) {
    if (!iterate_ring_and_hub(a)) return false;
    save_ring_and_hub(a);
    hand_over_to_tubesheet(a);
    if (flange_in(fin::kCoverMaterial) > 0.0f) bolted_cover(a);
    ring_and_hub_warnings(a);
    return true;
}

}  // namespace

void flange_engine_new_joint() {
    FLANGE_ENGINE.kept = {};
    FLANGE_ENGINE.summary[0] = {};
    FLANGE_ENGINE.summary[1] = {};
}

void B_FLGDES() {
    Call a;
    // 1.
    const bool us = UNIT_SYSTEM() <= 1.0f;
    a.mm = us ? 25.4f : 1.0f;
    a.fine = RUN_CONTROL(rc::kRound1);
    a.coarse = RUN_CONTROL(rc::kRound2);
    a.ambient = us ? 70.0f : 20.0f;
    a.to_stress = side_pressure_to_stress_unit();
    rec(frec::kAmbientTemperature) = a.ambient;
    rec(frec::kGasketSafety) = 1.2f;
    FLANGE_ENGINE.bolt_size_index = 0;
    for (int w : {frec::kRingThickness, frec::kHubThickness, frec::kClosedFormulaThickness, frec::kHubRuleThickness,
                  frec::kSectionBThickness, frec::kThicknessHubSection, frec::kHeight})
        rec(w) = 0.0f;
    rec(frec::kTestFactor) = 1.3f;
    // The design factor divides the kind-5 strength, the test factor the
    // strength at test temperature: 1 and 1/0.9 where kind 5 is already an
    // allowable stress, 1.5 and 1.05 on the yield strength (design_factors.h).
    rec(frec::kSafetyOperating) = default_design_factor();
    rec(frec::kSafetyTest) = default_test_factor();

    // 2.
    a.mode = whole_int(flange_in(fin::kCallMode));
    KeptBolting& k = FLANGE_ENGINE.kept;
    if (a.mode == 4) k = {};
    rec(frec::kBoltSizeRequested) = flange_in(fin::kBoltSizeRequested) > 0.0f ? flange_in(fin::kBoltSizeRequested) : 0.0f;

    // 3. A flange given to be checked.
    if (flange_in(fin::kGivenDimensions) == 5.0f) {
        const bool second = a.mode == 2;
        k.outside_diameter = flange_in(fin::kFlange1OutsideDiameterGiven);
        k.bolt_circle = flange_in(fin::kFlange1BoltCircleGiven);
        k.bolt_diameter = flange_in(fin::kBoltDiameterGiven);
        // The table is asked in millimetres, a diameter held in inches to the
        // nearest thousandth of a millimetre first: 27 mm handed back as
        // 1.062992 in is 26.99999 mm, which the table's whole millimetres
        // would read as 26 and miss the M27 row.
        rec(frec::kBoltSizeRequested) = std::round(flange_in(fin::kBoltDiameterGiven) * a.mm * 1000.0f) / 1000.0f;
        k.bolt_count = flange_in(fin::kBoltCountGiven);
        k.ring_thickness = flange_in(second ? fin::kFlange2ThicknessGiven : fin::kFlange1ThicknessGiven);
        k.height = flange_in(second ? fin::kFlange2HeightGiven : fin::kFlange1HeightGiven);
        k.hub_slope = flange_in(second ? fin::kFlange2HubSlopeGiven : fin::kFlange1HubSlopeGiven);
        k.gasket_outside_diameter = flange_in(fin::kGasket1OutsideDiameterGiven);
        k.minimum_pitch = k.core_diameter = k.required_diameter = 0.0f;
    }

    // 4.
    if (a.mode == 3) compare_pair();

    // 5-6. The flange's data; a nozzle flange (mode 0) is a flange 1.
    const float governing = flange_in(fin::kGoverningFlange);
    if (a.mode == 0 || a.mode == 1 || governing == 1.0f) flange_data(a, 1);
    if (a.mode == 2 || governing == 2.0f) flange_data(a, 2);
    if (rec(frec::kGasketMaterial) == 0.0f) {
        // A flange without a gasket of its own bears on the joint's one
        // gasket: its material and its given factors (a pair that shares a
        // gasket would otherwise design its second flange with no gasket load).
        rec(frec::kGasketMaterial) = flange_in(fin::kGasket1Material);
        if (a.k1 <= 0.0f) a.k1 = flange_in(fin::kGasket1 + fin::kGasketK1Given);
        if (a.k0kd <= 0.0f) a.k0kd = flange_in(fin::kGasket1 + fin::kGasketK0KdGiven);
    }
    if (rec(frec::kFlangeMaterial) == 0.0f) rec(frec::kFlangeMaterial) = flange_in(fin::kFlange2Material);
    if (rec(frec::kDesignTemperature) == 0.0f) rec(frec::kDesignTemperature) = flange_in(fin::kFlange2Temperature);
    if (rec(frec::kFlangeAllowable) == 0.0f) rec(frec::kFlangeAllowable) = flange_in(fin::kFlange2AllowableDesign);
    rec(frec::kDesignPressure) = a.P;
    a.P_test = rec(frec::kTestFactor) * a.P;
    rec(frec::kTestPressure) = a.P_test;
    rec(frec::kSafetyOperatingUsed) = rec(frec::kSafetyOperating);
    rec(frec::kSafetyTestUsed) = rec(frec::kSafetyTest);
    // Seating checks the allowable at ambient temperature: with S' where that
    // is the yield strength, with 1 where it is already an allowable stress.
    rec(frec::kSafetySeating) = strength_is_allowable_stress() ? 1.0f : rec(frec::kSafetyTestUsed);
    rec(frec::kCylinderCorrosion) = a.c;
    rec(frec::kCylinderTolerance) = a.tol;
    rec(frec::kCylinderToleranceOrCoverCoefficient) = a.tol;

    // 7-10.
    material_data(a);
    neck_and_welds(a);
    hub_start(a);
    gasket_and_bolts(a);

    // 11-26.
    a.ring_method = ftype::ring_method(a.type);
    if (!bolt_search(a, false)) return;
    ring_and_hub(a);
}
