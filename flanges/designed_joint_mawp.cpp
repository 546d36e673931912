#include "flanges/designed_joint_mawp.h"

#include <algorithm>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/flange_record.h"
#include "common/test_temperature.h"
#include "common/mawp_table.h"
#include "flanges/ring_formula.h"
#include "materials/mawp_table.h"

JointMawp designed_joint_mawp(const DesignedJointWords& w) {
    JointMawp m;
    if (!(w.inside_diameter > 0.0f) || !(w.pressure_diameter > 0.0f)) return m;
    const float p = w.pressure_diameter / w.inside_diameter;
    if (w.operating_stress > 0.0f && w.operating_limit > 0.0f) {
        m.flange = p * w.operating_limit / w.operating_stress;
        m.flange_cold = m.flange;
        if (w.flange_allowable > 0.0f && w.flange_allowable_ambient > 0.0f)
            m.flange_cold = m.flange * w.flange_allowable_ambient / w.flange_allowable;
        m.flange_stress = m.flange;
        m.flange_stress_cold = m.flange_cold;
        if (w.pressure_diameter_limit > 0.0f) {
            m.cap = m.cap_cold = w.pressure_diameter_limit / w.inside_diameter;
            m.flange = std::min(m.flange, m.cap);
            m.flange_cold = std::min(m.flange_cold, m.cap);
        }
    }
    const float allowance = std::max(0.0f, w.bolt_with_allowance - w.bolt_required);
    if (w.bolt_required > 0.0f && w.bolt_available > allowance) {
        const float ratio = (w.bolt_available - allowance) / w.bolt_required;
        m.bolting = p * ratio * ratio;
        m.bolting_cold = m.bolting;
        if (w.bolt_allowable > 0.0f && w.bolt_allowable_ambient > 0.0f)
            m.bolting_cold = m.bolting * w.bolt_allowable_ambient / w.bolt_allowable;
    }
    return m;
}

namespace {

float rec(int word) { return COMPONENT_RECORD(word); }

bool standard_flange(int flange) { return ZTYP(flange) >= 50.0f && ZTYP(flange) <= 54.0f; }

}  // namespace

float loose_ring_stress(float resistance, float limit, float width, float thickness) {
    if (!(width > 0.0f) || !(thickness > 0.0f)) return 0.0f;
    return 1.27f * resistance * limit / (width * thickness * thickness);
}

JointMawp record_joint_mawp(int flange) {
    DesignedJointWords w;
    w.pressure_diameter = rec(frec::kPressureDiameter);
    w.inside_diameter = rec(frec::kInsideDiameter);
    w.pressure_diameter_limit = rec(frec::kPressureDiameterLimit);
    // The ring method of the welded and loose types, the hub's sections and
    // the ring alone: the largest stress the flange's type left.
    w.operating_stress = std::max({rec(frec::kRingMethodOperatingRatio), rec(frec::kSectionAOperatingRatio),
                                   rec(frec::kSectionBOperatingRatio), rec(frec::kRingOnlyOperatingRatio)});
    w.operating_limit = rec(frec::kRingAllowableOperating);
    // A loose ring is sized by its ring formula alone (the hub sections the
    // design works through belong to no ring it builds): its operating ring
    // stress at the ring as built; its collar's contact pressure, 1.27 F_SB
    // / (dc^2 - di^2) against f, grows with the pressure too.
    const bool loose = ZTYP(flange) == static_cast<float>(ftype::kLooseCollar);
    float collar_limit = 0.0f;
    if (loose) {
        w.operating_stress = loose_ring_stress(rec(frec::kMomentOperating), w.operating_limit,
                                               rec(frec::kEffectiveWidth), rec(frec::kRingThickness));
        const float collar = rec(frec::kSetForceFB), p = w.inside_diameter > 0.0f
                                                            ? w.pressure_diameter / w.inside_diameter
                                                            : 0.0f;
        if (collar > 0.0f && rec(frec::kFlangeAllowable) > 0.0f) collar_limit = p * rec(frec::kFlangeAllowable) / collar;
    }
    w.flange_allowable = rec(frec::kFlangeAllowable);
    w.flange_allowable_ambient = rec(frec::kFlangeAllowableAmbient);
    w.bolt_required = rec(frec::kBoltCoreRequired);
    w.bolt_with_allowance = rec(frec::kBoltCoreWithAllowance);
    w.bolt_available = rec(frec::kBoltShankAvailable);
    w.bolt_allowable = rec(frec::kBoltAllowable);
    w.bolt_allowable_ambient = rec(frec::kBoltAllowableAmbient);
    JointMawp m = designed_joint_mawp(w);
    if (collar_limit > 0.0f && m.flange > collar_limit) {
        const float scale = collar_limit / m.flange;
        m.flange = collar_limit;
        m.flange_cold *= scale;
        m.flange_stress = std::min(m.flange_stress, collar_limit);
        m.flange_stress_cold *= scale;
    }
    return m;
}

void rated_as_built(JointMawp& m, float built, float new_at_test) {
    if (!(built > 0.0f)) return;
    // Without a search new and cold: the allowables' ratio, as the
    // ring-stress form gives it.
    const float cold_ratio = m.flange > 0.0f && m.flange_cold > 0.0f ? m.flange_cold / m.flange : 1.0f;
    m.flange = m.flange_stress = built;
    m.flange_cold = m.flange_stress_cold = new_at_test > 0.0f ? new_at_test : built * cold_ratio;
}

void take_new_at_test_bolting(JointMawp& m, const JointMawp& new_at_test) {
    if (new_at_test.bolting > 0.0f) m.bolting_cold = new_at_test.bolting;
    if (new_at_test.cap > 0.0f) m.cap_cold = new_at_test.cap;
}

void store_designed_joint_mawp(int flange, int bolting, int side_slot, const JointMawp& m) {
    const float cold_temperature = side_test_temperature(side_slot);
    if (m.flange > 0.0f && !standard_flange(flange) && ZMAT(flange) > 0.0f)
        MAWP(static_cast<float>(flange), rec(frec::kDesignTemperature), rec(frec::kFlangeAllowable), m.flange,
             cold_temperature, rec(frec::kFlangeAllowableAmbient), m.flange_cold);
    if (m.bolting > 0.0f && bolting > 0 && ZMAT(bolting) > 0.0f)
        MAWP(static_cast<float>(bolting), rec(frec::kBoltTemperature), rec(frec::kBoltAllowable), m.bolting,
             cold_temperature, rec(frec::kBoltAllowableAmbient), m.bolting_cold);
}

float bolted_cover_mawp(float coefficient_diameter, float net_wall, float allowable, float safety) {
    if (!(coefficient_diameter > 0.0f) || !(net_wall > 0.0f) || !(allowable > 0.0f)) return 0.0f;
    const float s = safety > 0.0f ? safety : 1.0f;
    const float ratio = net_wall / coefficient_diameter;
    return ratio * ratio * allowable / s;
}

void store_bolted_cover_mawp(int cover, float design_net_wall, float new_net_wall, int side_slot) {
    // Only a flat cover (type 1) is sized by the joint's cover rule.
    if (cover <= 0 || ZTYP(cover) != 1.0f || !(ZMAT(cover) > 0.0f)) return;
    const float base = rec(frec::kCylinderToleranceOrCoverCoefficient) * rec(frec::kGasketDiameter);
    const float safety = rec(frec::kSafetyOperatingUsed);
    const float f = rec(frec::kCoverAllowable), f20 = rec(frec::kCoverAllowableAmbient);
    float design = bolted_cover_mawp(base, design_net_wall, f, safety);
    // A cover with no wall left after its allowances rates 0 (the table's 0
    // keeps a stored value: clear it and say so).
    const bool nothing_left = !(design_net_wall > 0.0f) && base > 0.0f && f > 0.0f;
    MAWP_RATING.nothing_left(cover) = nothing_left ? 1 : 0;
    if (nothing_left) MAWP_TABLE(cover, mawp::kDesignMawp) = 0.0f;
    if (!(design > 0.0f) && !nothing_left) return;
    // The test rule sizes the same wall at the test pressure, the test
    // factor times p, against the strength at test temperature over S'.
    const float test_factor = rec(frec::kTestFactor), test_strength = rec(frec::kCoverStrengthTest);
    if (test_factor > 0.0f && test_strength > 0.0f) {
        const float by_test = bolted_cover_mawp(base, design_net_wall, test_strength, rec(frec::kSafetyTestUsed)) / test_factor;
        if (by_test > 0.0f) design = std::min(design, by_test);
    }
    const float cold = bolted_cover_mawp(base, new_net_wall, f20, safety);
    MAWP(static_cast<float>(cover), rec(frec::kDesignTemperature), f, design, side_test_temperature(side_slot), f20,
         cold);
}

void store_mate_mawp(int mate, int flange, int side_slot, float allowable, float allowable_cold,
                     const JointMawp& joint) {
    if (mate <= 0 || standard_flange(mate) || !(ZMAT(mate) > 0.0f)) return;
    float design = MAWP_TABLE(flange, mawp::kDesignMawp), cold = MAWP_TABLE(flange, mawp::kAmbientMawp);
    const float f = MAWP_TABLE(flange, mawp::kDesignStress), f20 = MAWP_TABLE(flange, mawp::kAmbientStress);
    // The joint holds no pressure: neither does the mate designed with it.
    MAWP_RATING.nothing_left(mate) = mawp_rates_nothing(flange) ? 1 : 0;
    if (mawp_rates_nothing(flange)) {
        MAWP(static_cast<float>(mate), ZNO(side_slot), allowable, 0.0f, side_test_temperature(side_slot),
             allowable_cold, 0.0f);
        MAWP_TABLE(mate, mawp::kDesignMawp) = MAWP_TABLE(mate, mawp::kAmbientMawp) = 0.0f;
        return;
    }
    if (!(design > 0.0f) || !(f > 0.0f) || !(allowable > 0.0f)) return;
    // The ring stress scales with the allowable; the cap on p di does not.
    const bool stress_based = joint.flange_stress > 0.0f && !standard_flange(flange);
    if (stress_based) {
        design = joint.flange_stress;
        cold = joint.flange_stress_cold;
    }
    auto capped = [&](float p, float cap) { return stress_based && cap > 0.0f ? std::min(p, cap) : p; };
    const float cap_cold = joint.cap_cold > 0.0f ? joint.cap_cold : joint.cap;
    const float mate_cold =
        cold > 0.0f && f20 > 0.0f && allowable_cold > 0.0f ? capped(cold * allowable_cold / f20, cap_cold) : 0.0f;
    MAWP(static_cast<float>(mate), ZNO(side_slot), allowable, capped(design * allowable / f, joint.cap),
         side_test_temperature(side_slot), allowable_cold, mate_cold);
}

int designing_side(float design_pressure, float shell_pressure, float tube_pressure) {
    if (!(design_pressure > 0.0f) || shell_pressure == tube_pressure) return 0;
    if (design_pressure == shell_pressure) return 1;
    if (design_pressure == tube_pressure) return 2;
    return 0;
}
