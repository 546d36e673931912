// The MAWP of a body flange designed by rule (not a standard flange rated by
// its class) and of its joint's bolting, from the checks that sized them.
#pragma once

// The words of a flange's stored record the MAWP follows from, in the run's
// units (pressures as stresses, as the MAWP table holds them).
struct DesignedJointWords {
    float pressure_diameter = 0;        // p di of the design pressure
    float inside_diameter = 0;          // di
    float pressure_diameter_limit = 0;  // the welded types' limit on p di; 0 none
    float operating_stress = 0;         // the ring's largest stress in operation
    float operating_limit = 0;          // its limit, f / S
    float flange_allowable = 0, flange_allowable_ambient = 0;  // f, f20
    float bolt_required = 0;            // core diameter the operating bolt load needs
    float bolt_with_allowance = 0;      // the same with the allowance c5
    float bolt_available = 0;           // the diameter compared with it
    float bolt_allowable = 0, bolt_allowable_ambient = 0;      // fB, fB20
};

// Pressures in the stress unit; 0 where the words give none.
struct JointMawp {
    float flange = 0, flange_cold = 0;    // at the design temperature; new and cold
    float bolting = 0, bolting_cold = 0;
    // The flange's MAWPs from its ring stress alone, before the welded
    // types' cap on p di, and that cap as a pressure (0: none), at the
    // corroded and at the new inside diameter.
    float flange_stress = 0, flange_stress_cold = 0;
    float cap = 0, cap_cold = 0;
};

// In operation every bolt force grows with the pressure (F_SB = F_RB + F_FB
// + F_DB, each p times an area), so the ring's operating stress does too and
// the bolts' required core diameter with its square root: the flange holds
// p f/S / sigma, the bolting p ((d_available - c5) / d_required)^2, new and
// cold times f20/f and fB20/fB. The welded types' limit on p di caps the
// flange at that limit over di. Seating does not depend on the pressure and
// gives no MAWP.
JointMawp designed_joint_mawp(const DesignedJointWords& w);

// A loose ring (type 31) sized by hF = sqrt(1.27 W / b), W the resistance
// moment x S/K of a condition: its ring stress at the ring as built,
// 1.27 W (K/S) / (b hF^2) (`limit` = K/S of that condition), which reaches
// the limit where hF is the formula's. 0 without a ring.
float loose_ring_stress(float resistance, float limit, float width, float thickness);

// The MAWPs of the flange whose section COMPONENT_RECORD holds (just
// designed) and of its joint's bolting, from the record's words.
JointMawp record_joint_mawp(int flange);

// The flange's MAWP as built: `built` (the largest pressure at which the
// flange as built passes every check that sizes it, corroded at the design
// temperature, in the stress unit; 0: none found, `m` unchanged) takes its
// place, and so does the MAWP a mate is scaled from (the welded types' cap
// on p di, which the checks hold, stays in `m.cap` for the mate). The new
// and cold row is `new_at_test`, the same search new at the test
// temperature; without one (0) the ring-stress form's ratio of the
// allowables times `built`.
void rated_as_built(JointMawp& m, float built, float new_at_test = 0.0f);

// The bolting's and the cap's new and cold values of `m` from those of the
// record of the joint new at the test temperature (`new_at_test`, its
// design values there: new_at_test_record_mawp), where it gives them.
void take_new_at_test_bolting(JointMawp& m, const JointMawp& new_at_test);

// Stores `m` in the MAWP table: the flange's, unless it is a standard one
// (its rating is its MAWP), and that of `bolting` (0: none), at the design
// temperatures of the record and the test temperature of `side_slot`.
void store_designed_joint_mawp(int flange, int bolting, int side_slot, const JointMawp& m);

// A bolted flat cover, t = C dD sqrt(p S / f) + c1 + c2 (the cover rule of the
// flange pages) solved for p at the net wall t - c1 - c2:
// p = ((t - c1 - c2) / (C dD))^2 f / S, in the stress unit of f. 0 where
// the wall, the coefficient or the strength gives none.
float bolted_cover_mawp(float coefficient_diameter, float net_wall, float allowable, float safety);

// Stores the MAWP of the bolted flat cover `cover` (type 1) that the joint's record
// (COMPONENT_RECORD, as the flange's last engine call left it) sized: at the
// design temperature with the corroded wall `design_net_wall` and f, at the
// test temperature of `side_slot` with the wall new (`new_net_wall`) and
// f20, each over the record's operating safety factor; at the design
// temperature no more than the test rule holds, the record's test factor
// times p against its test strength over S'. A cover with no wall left
// after its allowances rates 0, marked as having nothing left.
void store_bolted_cover_mawp(int cover, float design_net_wall, float new_net_wall, int side_slot);

// The mating flange of a joint that one engine call designed (the mate
// takes the designed flange's dimensions and bolting): the flange's MAWP
// (already in the table) held by the mate's own material at its own side's
// temperatures, p f_mate / f, new and cold p20 f20_mate / f20. `allowable`
// and `allowable_cold` are the mate's at the design and the test temperature
// of `side_slot`. The allowables scale the ring-stress MAWPs of `joint`
// (store_designed_joint_mawp) where it gives them; the welded types' cap on
// p di, which no allowable changes, then holds the mate as it holds the
// flange (a capped flange scaled by f_mate / f would read lower cold than
// hot wherever f20 / f of the flange is above that of the mate). Nothing
// when the flange has no MAWP.
void store_mate_mawp(int mate, int flange, int side_slot, float allowable, float allowable_cold,
                     const JointMawp& joint = {});

// The side whose pressure a flange's call designed it by: 1 the shell
// side, 2 the tube side, when `design_pressure` is that side's pressure and
// not the other's; 0 when it tells no side (both sides alike, or neither).
int designing_side(float design_pressure, float shell_pressure, float tube_pressure);
