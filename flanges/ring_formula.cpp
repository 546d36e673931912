#include "flanges/ring_formula.h"

#include "common/flange_record.h"
#include "common/raw_input.h"
#include "common/run_control.h"

namespace {

// AD 2000-Merkblatt B 8: welded flanges formula (20), hub flanges of di
// below 1000 mm formula (6) and of larger di formula (14); the loose ring
// on its collar takes sqrt(1.27 W / b).
constexpr RingFormula kRows[] = {
    {ringf::kNone, "", 0.0f, 0, "C00L01", "", ""},
    {ringf::kWeldedRing, "(20)", 1.42f, frec::kRingTypeThickness, "C00L29", "hF = SQRT((1.42 * W - Z) / b)",
     "EQUATION00490"},
    {ringf::kLooseRing, "", 1.27f, frec::kClosedFormulaThickness, "C00L23", "hF = SQRT(1.27 * W / b)", ""},
    {ringf::kSmallDiameter, "(6)", 1.27f, frec::kClosedFormulaThickness, "C00L34",
     "hF(A-A) = SQRT((1.27 * W - Z) / b)", "EQUATION00492"},
    {ringf::kLargeDiameter, "(14)", 1.06f, frec::kLargeDiameterRingThickness, "C00L53",
     "F=0.05*Z/b*sF   hF(A-A)=SQRT((1.06*W-0.8*Z)/b+F**2)-F", "EQUATION00491"},
};

}  // namespace
const RingFormula& ring_formula(int code) {
    for (const RingFormula& row : kRows)
        if (row.code == code) return row;
    return kRows[0];
}

int ring_formula_for(int type, float di, float large_from) {
    if (ftype::ring_method(type)) return ringf::kWeldedRing;
    if (type == ftype::kLooseCollar) return ringf::kLooseRing;
    return di < large_from ? ringf::kSmallDiameter : ringf::kLargeDiameter;
}

CheckOutcome ring_thickness_check(float adopted, float required) { return wall_check(adopted, required); }

CheckOutcome bolt_diameter_check(float required, float available) {
    return required > available ? CheckOutcome::kFailed : CheckOutcome::kMet;
}

float body_flange_bolt_kind() {
    const float given = RAW_INPUT(in::kBoltingOption);
    return given != 0.0f ? given : RUN_CONTROL(rc::kBoltKindDefault);
}
