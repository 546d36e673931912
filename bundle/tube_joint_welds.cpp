#include "bundle/tube_joint_welds.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/tube_joint.h"
#include "services/loop_codes.h"
#include "services/message_recorder.h"
#include "common/whole_number.h"

namespace {

constexpr int kTubes = 38, kBaffles = 39;
constexpr float kPi = 3.1415927f;
constexpr float kThroat = 0.70710677f;  // throat of an equal-leg weld per unit leg
constexpr std::int64_t kJointRecords = 2;

// Each enlargement adds 0.05 t; 2000 passes are 100 wall thicknesses.
constexpr int kSizingPasses = 2000;
// Share of its required total a combined weld may miss by rounding.
constexpr float kTotalMatch = 1.0f - 1e-6f;

float& rec(int word) { return COMPONENT_RECORD(word); }

// A leg of UW-20: sqrt((0.75 do)^2 + c X) - 0.75 do, with D = 0.75 do and
// X = t (do - t) fw fd (times fr for the reduced fillet).
float uw20_leg(float D, float X, float coefficient) { return std::sqrt(D * D + coefficient * X) - D; }

// Joint types 4, 6, 7, 8 and 10 are seal-welded, 5 and 9 strength-welded; the
// joint strength option overrides the joint type. Types the list does not name
// count as strength welds, the stricter check.
bool seal_weld(int joint_type, int option) {
    bool seal = joint_type == 4 || joint_type == 6 || joint_type == 7 || joint_type == 8 || joint_type == 10;
    if (option == 3) seal = true;
    if (option == 1 || option == 2) seal = false;
    return seal;
}


// 11. Closing by weld type: a leg not yet sized takes the weld size, or the
// required one; the groove's share of the strength (B_TTSSTR).
void close_by_weld_type(std::int64_t type, bool fillet_fixed, bool groove_fixed, float do_, float Sw, float Ft, float D,
                        float X, float& a, float& af, float& ag) {
    switch (type) {
        case 1:
            if (af <= 0.0f) {
                af = a;
                if (a <= 0.0f && !fillet_fixed) af = rec(tjr::kRequiredSize);
            }
            ag = 0.0f;
            rec(tjr::kGrooveShare) = 0.0f;
            break;
        case 2:
            if (ag <= 0.0f) {
                ag = a;
                if (a <= 0.0f && !groove_fixed) ag = rec(tjr::kRequiredSize);
            }
            B_TTSSTR(type, kPi, ag, do_, Sw, Ft, rec(tjr::kGrooveStrength), rec(tjr::kGrooveShare),
                     rec(tjr::kFilletReduction), rec(tjr::kDesignRatio));
            af = 0.0f;
            rec(tjr::kGrooveShare) = 1.0f;
            break;
        case 3:
            a = af + ag;
            if (!fillet_fixed && !groove_fixed && a < rec(tjr::kRequiredSize)) a = rec(tjr::kRequiredSize);
            af = ag = a / 2.0f;
            B_TTSSTR(type, kPi, ag, do_, Sw, Ft, rec(tjr::kGrooveStrength), rec(tjr::kGrooveShare),
                     rec(tjr::kFilletReduction), rec(tjr::kDesignRatio));
            break;
        default:
            B_TTSSTR(type, kPi, ag, do_, Sw, Ft, rec(tjr::kGrooveStrength), rec(tjr::kGrooveShare),
                     rec(tjr::kFilletReduction), rec(tjr::kDesignRatio));
            rec(tjr::kReducedFilletFormula) = uw20_leg(D, X * rec(tjr::kFilletReduction), 2.73f);
            break;
    }
}

// 12. Strengths of the final weld. UW-20: Ff = 0.55 pi af (do + 0.67 af) Sw,
// not above Ft; a seal weld's shear strength 0.55 pi do a Sw. Returns the
// weld size af + ag.
float final_weld_strengths(int joint_type, bool seal, float do_, float t, float Sw, float Ft, float af, float ag) {
    const float a = af + ag;
    rec(tjr::kWeldSizeSum) = rec(tjr::kWeldSizeCopy) = a;
    rec(tjr::kSealWeldStrength) = 0.55f * kPi * do_ * a * Sw;
    ZARR28(kBaffles) = rec(tjr::kSealWeldStrength);
    rec(tjr::kFilletStrengthFormula) = 0.55f * kPi * af * (do_ + 0.67f * af) * Sw;
    rec(tjr::kFilletStrength) = std::min(rec(tjr::kFilletStrengthFormula), Ft);
    rec(tjr::kFilletThroat) = kThroat * af;
    rec(tjr::kGrooveThroat) = kThroat * ag;
    rec(tjr::kWeldThroat) = kThroat * a;
    ZARR27(kBaffles) = rec(tjr::kWeldThroat);
    // A joint type 5 whose weld throat is thinner than the tube wall keeps
    // the factor 1 for the higher load cases.
    const float k = (joint_type == 5 && a > 0.0f && kThroat * a < t) ? 1.0f : 2.0f;
    rec(tjr::kLoadFactor) = k;
    const float weld_strength = rec(tjr::kFilletStrength) + rec(tjr::kGrooveStrength);
    rec(tjr::kTubeStrengthCopy) = Ft;
    rec(tjr::kJointStrength) = std::min(weld_strength, Ft);
    rec(tjr::kFactoredTubeStrength) = k * Ft;
    rec(tjr::kFactoredJointStrength) = std::min(k * weld_strength, k * Ft);
    ZARR18(kTubes) = seal ? rec(tjr::kSealWeldStrength) : weld_strength;
    return a;
}

// 14. The welds of neighbouring tubes must fit between them: pitch at least
// do + 2 legs.
void pitch_for_welds(std::int64_t type, float do_, float af, float ag) {
    const float leg = (type == 1 || type == 3) ? af : ag;
    if (leg > 0.0f) {
        const float needed = do_ + 2.0f * leg;
        if (needed > ZDIMA(kTubes)) {
            if (RAW_INPUT(in::kTubePitch) > 0.0f) {
                B_MESSAG(msg::kTubePitchBelowWeldPitch, msg::kWarning, 0, 0, 0, ZDIMA(kTubes), needed, 0.0f, 0.0f);
            } else {
                ZDIMA(kTubes) = needed;
                B_MESSAG(msg::kTubePitchRaisedForWelds, msg::kWarning, 0, 0, 0, needed, 0.0f, 0.0f, 0.0f);
            }
        }
    }
}

}  // namespace

void B_TTSSTR(const std::int64_t& weld_type, const float& pi, const float& ag, const float& do_, const float& Sw,
              const float& Ft, float& groove_strength, float& groove_share, float& fillet_reduction,
              const float& fd) {
    // UW-20: Fg = 0.85 pi ag (do + 0.67 ag) Sw, not above Ft.
    const float Fg = 0.85f * pi * ag * (do_ + 0.67f * ag) * Sw;
    groove_strength = std::min(Fg, Ft);
    if ((weld_type == 3 || weld_type == 4) && Ft > 0.0f) groove_share = groove_strength / Ft;
    // ff of UW-20: the share of the design strength the fillet still carries.
    const float design = fd * Ft;
    fillet_reduction = design > 0.0f ? 1.0f - groove_strength / design : 1.0f;
    if (fillet_reduction < 0.0f) fillet_reduction = 0.0f;
}

// Steps 6-9: the starting legs by weld type (1 fillet, 2 groove, 3 combined
// with equal legs, 4 combined); a size the user gave is kept. `m` is the
// least weld, `a` the weld size in and out.
void starting_legs(std::int64_t type, float fillet_given, float groove_given, float t, float m, float& a, float& af,
                   float& ag) {
    const bool fillet_fixed = fillet_given > 0.0f;
    const bool groove_fixed = groove_given > 0.0f;
    switch (type) {
        case 1:
            af = fillet_fixed ? fillet_given : a;
            rec(tjr::kGrooveShare) = 0.0f;
            break;
        case 2:
            if (groove_fixed) {
                ag = groove_given;
            } else {
                ag = a;
                rec(tjr::kRequiredGroove) = rec(tjr::kRequiredSize) = std::max(rec(tjr::kGrooveFormula), m);
                if (ag <= 0.0f) ag = rec(tjr::kRequiredSize);
            }
            rec(tjr::kGrooveShare) = 1.0f;
            break;
        case 3: {
            rec(tjr::kRequiredCombined) = rec(tjr::kRequiredSize) = std::max(rec(tjr::kCombinedFormula), m);
            const float half = a / 2.0f > 0.0f ? a / 2.0f : rec(tjr::kRequiredSize) / 2.0f;
            af = fillet_fixed ? fillet_given : half;
            ag = groove_fixed ? groove_given : half;
            a = af + ag;
            break;
        }
        default:
            ag = groove_fixed ? groove_given : a / 2.0f + 0.05f * t;
            af = fillet_fixed ? fillet_given : a / 2.0f - 0.05f * t;
            a = af + ag;
            break;
    }
}

namespace {

// The rule of one weld, fixed before the sizing passes.
struct WeldRule {
    std::int64_t type = 1;
    bool seal = false, combined = false;
    bool fillet_fixed = false, groove_fixed = false;
    float do_ = 0, t = 0;
    float Sw = 0, Ft = 0;  // weld allowable and tube strength
    float D = 0, X = 0;    // 0.75 do and t (do - t) fw fd of UW-20
    float m = 0;           // least weld
};

// A combined weld is held to its total; a type-4 fillet made up to the
// requirement, (L - ag) + ag, may miss L by one rounding step.
bool below(const WeldRule& r, float size, float needed) {
    return size < (r.combined ? needed * kTotalMatch : needed);
}

// 2. UW-20: Sw the lesser allowable, fw = Sa / Sw, Ft = pi t (do - t) Sa.
struct WeldStrengthBasis {
    float Sw = 0, fw = 1, Ft = 0;
};
WeldStrengthBasis weld_strength_basis(float do_, float t, float Sa, float St) {
    WeldStrengthBasis w;
    w.Sw = std::min(Sa, St);
    rec(tjr::kWeldAllowable) = w.Sw;
    rec(tjr::kTubeCircumference) = kPi * do_;
    if (w.Sw > 0.0f) {
        w.fw = Sa / w.Sw;
    } else {
        // No weld allowable: the factor stays 1 and every strength comes out 0.
        const float item = Sa <= St ? in::kTubeAllowableStress : in::kTubesheetAllowableStress;
        B_MESSAG(msg::kZeroDivisorInput, msg::kWarning, 0, 0, 0, item, w.Sw, 0.0f, 0.0f);
    }
    rec(tjr::kWeldStrengthFactor) = w.fw;
    w.Ft = kPi * t * (do_ - t) * Sa;
    rec(tjr::kTubeStrength) = w.Ft;
    return w;
}

// 3. Design strength: a full-strength joint, or one given above Ft, is
// designed for Ft.
float design_strength_for(float given, float Ft, int option_code) {
    float Fd = given;
    if (Fd <= 0.0f || Fd > Ft) Fd = Ft;
    if (option_code == 1) Fd = Ft;
    return Fd;
}

// 4. The minimum legs of UW-20 for fillet, groove and combined welds (the
// combined formula gives one of two equal legs, so the weld is twice it).
void uw20_minimum_legs(float D, float X) {
    rec(tjr::kFilletFormula) = uw20_leg(D, X, 2.73f);
    rec(tjr::kGrooveFormula) = uw20_leg(D, X, 1.76f);
    rec(tjr::kCombinedFormula) = 2.0f * uw20_leg(D, X, 1.07f);
}

// 10 d. The required size of the weld type (a seal weld's too, for its
// closing note); type 4 needs ar + ag, its fillet taking up the rest.
void required_size(const WeldRule& r, float& a, float& af, float ag) {
    auto required = [&r](float size) { return std::max(size, r.m); };
    switch (r.type) {
        case 1: rec(tjr::kRequiredFillet) = rec(tjr::kRequiredSize) = required(rec(tjr::kFilletFormula)); break;
        case 2: rec(tjr::kRequiredGroove) = rec(tjr::kRequiredSize) = required(rec(tjr::kGrooveFormula)); break;
        case 3:
            rec(tjr::kRequiredCombined) = rec(tjr::kRequiredSize) = required(rec(tjr::kCombinedFormula));
            break;
        default: {
            const float L = std::max(rec(tjr::kReducedFilletFormula) + ag, r.m);
            rec(tjr::kRequiredCombined) = rec(tjr::kRequiredSize) = L;
            if (!r.seal && !r.fillet_fixed) {
                if (af <= L && L > ag) af = L - ag;
                a = af + ag;
            }
            break;
        }
    }
}

// 10. One sizing pass: the groove's share, the required size, and each leg
// not fixed grown by 0.05 t while the weld falls short. True when a leg grew.
bool enlarge_once(const WeldRule& r, float& a, float& af, float& ag) {
    bool enlarged = false;
    // a-b. Groove strength and the fillet's reduced share.
    rec(tjr::kGrooveStrengthFormula) = 0.85f * kPi * ag * (r.do_ + 0.67f * ag) * r.Sw;
    B_TTSSTR(r.type, kPi, ag, r.do_, r.Sw, r.Ft, rec(tjr::kGrooveStrength), rec(tjr::kGrooveShare),
             rec(tjr::kFilletReduction), rec(tjr::kDesignRatio));
    rec(tjr::kReducedFilletFormula) = uw20_leg(r.D, r.X * rec(tjr::kFilletReduction), 2.73f);
    // c.
    const int formula_word[] = {tjr::kFilletFormula, tjr::kGrooveFormula, tjr::kCombinedFormula,
                                tjr::kReducedFilletFormula};
    rec(tjr::kTypeFormula) = rec(formula_word[r.type - 1]);
    // d.
    required_size(r, a, af, ag);
    // e. A single weld is held to its own leg; a combined weld to its total
    // af + ag.
    if (!r.seal) {
        const float needed = rec(tjr::kRequiredSize);
        if (!r.fillet_fixed && af > 0.0f &&
            (r.combined ? below(r, af + ag, needed) : af < rec(tjr::kRequiredFillet))) {
            af += 0.05f * r.t;
            a = r.combined ? af + ag : af;
            enlarged = true;
        }
        if (!r.groove_fixed && ag > 0.0f &&
            (r.combined ? below(r, af + ag, needed) : ag < rec(tjr::kRequiredGroove))) {
            ag += 0.05f * r.t;
            a = r.combined ? af + ag : ag;
            enlarged = true;
        }
    }
    // f. Type 3 keeps equal legs.
    if (r.type == 3) {
        if (af > ag && !r.groove_fixed) ag = af;
        if (af <= ag && !r.fillet_fixed) af = ag;
    }
    // g.
    if (r.type == 4 && enlarged) {
        if (!r.fillet_fixed) af = ag;
        if (!r.groove_fixed) ag += 0.05f * r.t;
    }
    return enlarged;
}

// 10. Enlarge the legs in steps of 0.05 t until the weld holds its required
// size; a seal weld takes one pass.
void enlarge_legs(const WeldRule& r, float& a, float& af, float& ag) {
    for (int pass = 1;; ++pass) {
        if (!enlarge_once(r, a, af, ag)) break;
        if (pass >= kSizingPasses) {
            B_MESSAG(msg::kLoopLimit, msg::kError, 0, 0, 0, loop::kTubeJointWeld, static_cast<float>(kSizingPasses),
                     0.0f, 0.0f);
            break;
        }
    }
}

// 15-16. The joint load limits the tubesheet analyses compare with.
void hand_on_joint_load_limits() {
    JOINT_LOAD_LIMITS(jll::kFullStrength) = rec(tjr::kTubeStrengthCopy);
    JOINT_LOAD_LIMITS(jll::kPartialStrength) = rec(tjr::kJointStrength);
    JOINT_LOAD_LIMITS(jll::kFactoredFullStrength) = rec(tjr::kFactoredTubeStrength);
    JOINT_LOAD_LIMITS(jll::kFactoredPartialStrength) = rec(tjr::kFactoredJointStrength);
}

}  // namespace

void B_TTSWLD(const float& weld_type, const float& do_, const float& t, const float& Sa, const float& St,
              const float& groove_given, const float& fillet_given, float& a, const float& tubesheet_temperature,
              const float& tube_temperature, float& option, float& groove, float& fillet, float& design_strength,
              const float& tube_yield) {
    // 1. Seal or strength weld; the weld type.
    const int joint_type = whole_int(ZDIMD(kTubes));
    const int option_code = whole_int(option);
    const float option_received = option;
    WeldRule r;
    r.seal = seal_weld(joint_type, option_code);
    r.type = whole_number(weld_type);
    if (r.type < 1 || r.type > 4) r.type = 1;
    r.combined = r.type >= 3;
    r.fillet_fixed = fillet_given > 0.0f;
    r.groove_fixed = groove_given > 0.0f;
    r.do_ = do_;
    r.t = t;
    const bool seal = r.seal;
    const std::int64_t type = r.type;

    // 2.
    const WeldStrengthBasis w = weld_strength_basis(do_, t, Sa, St);
    r.Sw = w.Sw;
    r.Ft = w.Ft;
    const float Sw = w.Sw, Ft = w.Ft;

    // 3.
    const float Fd = design_strength_for(design_strength, Ft, option_code);
    const float fd = Ft > 0.0f ? Fd / Ft : 1.0f;
    rec(tjr::kDesignRatio) = fd;

    // 4.
    r.D = 0.75f * do_;
    r.X = t * (do_ - t) * w.fw * fd;
    uw20_minimum_legs(r.D, r.X);

    // 5. No weld below the tube wall, except in a partial-strength joint.
    r.m = option_code == 2 ? 0.0f : t;

    // 6-9. Starting legs; a size the user gave is kept.
    float af = 0.0f, ag = 0.0f;
    starting_legs(type, fillet_given, groove_given, t, r.m, a, af, ag);

    // 10.
    enlarge_legs(r, a, af, ag);

    // 11. Closing by weld type.
    close_by_weld_type(type, r.fillet_fixed, r.groove_fixed, do_, Sw, Ft, r.D, r.X, a, af, ag);

    // 12. Strengths of the final weld.
    a = final_weld_strengths(joint_type, seal, do_, t, Sw, Ft, af, ag);
    const std::pair<int, float> words[] = {
        {tjr::kWeldType, static_cast<float>(type)}, {tjr::kTubeOutsideDiameter, do_}, {tjr::kTubeWall, t},
        {tjr::kTubeAllowable, Sa}, {tjr::kTubesheetAllowable, St}, {tjr::kGrooveSize, ag}, {tjr::kFilletSize, af},
        {tjr::kWeldSize, a}, {tjr::kTubesheetTemperature, tubesheet_temperature},
        {tjr::kTubeTemperature, tube_temperature}, {tjr::kOptionReceived, option_received},
        {tjr::kDesignStrength, Fd}, {tjr::kTubeYield, tube_yield}, {tjr::kSealWeldFlag, seal ? 1.0f : 0.0f}};
    for (const auto& [word, value] : words) rec(word) = value;

    // 13. A weld below its required size; the section.
    if (below(r, a, rec(tjr::kRequiredSize))) {
        CURRENT_COMPONENT() = static_cast<float>(kTubes);
        if (seal) B_MESSAG(msg::kSealWeldTooSmall, msg::kNote, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
        else B_MESSAG(msg::kTubeWeldTooSmall, msg::kWarning, 0, 0, 0, a, rec(tjr::kRequiredSize), 0.0f, 0.0f);
    }
    std::int64_t not_stored = 0;
    DSKIO(store::kStore, store::kFromRecord, kJointRecords, kTubes, not_stored);

    // 14. Room for the welds between the tubes.
    if (!seal) pitch_for_welds(type, do_, af, ag);

    // 15-16.
    if (option <= 0.0f && seal) option = 3.0f;
    hand_on_joint_load_limits();

    groove = ag;
    fillet = af;
    design_strength = Fd;
}
