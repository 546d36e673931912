// The TEMA calculation of the two tubesheets of a fixed-tubesheet exchanger
// (TEMA RCB-7.16): bending and shear thickness, shell and tube longitudinal
// stresses, tube buckling, tube-to-tubesheet joint loads and the shell
// expansion joint, from the fixed-tubesheet input layout of FLANGE_INPUT.
// One call runs, in this order:
//   entry           earlier joint state cleared, mode words, joint sizing
//                   and presets, tube length, pitch, eta, design words
//   set-up          span, shell and channel diameters, reference and metal
//                   temperatures, tube slenderness, tube material (E_t, S_t,
//                   S_y; no S_t ends the call), tubesheet temperature and
//                   yield, C_c and S_c0, expansion and DeltaL, E_s, tubesheet
//                   moduli, allowances, tubesheet S (none ends a single
//                   call), S_s, shell compressive allowables, sides differ
//   joint state     q = 1: cases 1 and 3 of each side, passed again while
//                   unequal tubesheets still move; the joint decision;
//                   q = 2 (a joint needed): cases 2 and 4 with the joint
//                   designed inside them
//   resizing        a failing thick joint's diameter, thickness, convolutions
//   repetition      thick joints pass three times; a tubesheet material
//                   changed by thickness restarts the set-up
//   final phase     joint and stress messages, results
#pragma once

#include <cstdint>
#include <memory>

// Sizing bounds of the thick (flanged-and-flued) expansion joint of a shell
// of outside diameter `shell_od` and wall `shell_thickness` (run's length
// unit): the diameter search runs from `start_diameter` in steps of
// `diameter_step` (1 in, 25 mm) up to `max_diameter`, the thickness search up
// to `max_thickness`. Input items 149 and 148 replace the diameter and
// thickness factors when above 1.
struct TemaJointSizing {
    float diameter_factor = 0;   // f_D: 3 below a 24 in shell, else 2
    float thickness_factor = 0;  // f_t: 4 up to a 0.25 in wall, 3 up to 0.5 in, else 2
    float steps = 0;             // n_d: 6 up to 30 in, 8 up to 36 in, else 10 (12 above a 0.625 in wall)
    float diameter_step = 0;
    float start_diameter = 0;    // D_o + n_d x step
    float max_diameter = 0;      // f_D D_o - step
    float max_thickness = 0;     // f_t x shell thickness
};
TemaJointSizing tema_joint_sizing(float shell_od, float shell_thickness);

// Tube column of TEMA RCB-7.24: radius of gyration r = 0.25 sqrt(d_o^2 +
// (d_o - 2 t_t)^2), the buckling factor k raised to 0.6 when positive and
// below it and lowered to 1 above it, and kl/r over the unsupported span l.
struct TemaTubeSlenderness {
    float gyration = 0;
    float k = 0;
    float slenderness = 0;
};
TemaTubeSlenderness tema_tube_slenderness(float tube_od, float tube_wall, float span, float k);

// Basic allowable tube compressive stress of TEMA RCB-7.24 for kl/r, tube
// yield S_y and modulus E_t (in 10^6 of the stress unit): C_c = sqrt(2 pi^2
// E_t / S_y); S_c0 = S_y (1 - (kl/r) / (2 C_c)) below C_c, else
// pi^2 E_t / (kl/r)^2. Both 0 without a yield stress.
struct TemaTubeCompressive {
    float cc = 0;
    float basic = 0;
};
TemaTubeCompressive tema_basic_tube_compressive(float klr, float Sy, float Et);

// B_TSFIX: both tubesheets (11 and 12) of a single-tubesheet construction.
void B_TSFIX();

// B_TSFIXSD: one pair of a double-tubesheet construction joined by the gap
// alone; pair 1 the outer tubesheets (11, 12), 2 the inner ones (13, 14).
void B_TSFIXSD(const std::int64_t& pair);

// The thickness each side's plate requires by the last call of each kind
// (pair 0 the single call, 1 the outer pair, 2 the inner pair), side 0 front
// and 1 rear, condition 0 new and 1 corroded: the larger of the case's
// bending and shear thicknesses and the side's floor, rounded up as the
// design rounds it, allowances not included; the largest float where the
// call ended before it worked the side out. Cleared in every run.
struct TemaFixedRequired {
    float thickness[3][2][2] = {};
};
const TemaFixedRequired& tema_fixed_required();

// What one call of the calculation keeps for the next (the joint's state,
// the shared case values, the required thicknesses), held for the lifetime
// of this object and put back at its end: trial calls at other pressures
// leave the design's calls as they were.
class TemaFixedCallKept {
public:
    TemaFixedCallKept();
    ~TemaFixedCallKept();
    TemaFixedCallKept(const TemaFixedCallKept&) = delete;
    TemaFixedCallKept& operator=(const TemaFixedCallKept&) = delete;

private:
    struct Kept;
    std::unique_ptr<Kept> kept_;
};

// The shell expansion joint a call took: spring rates and inside diameters,
// new and corroded (no spring rate: none), from the record it left.
struct TemaBuiltJoint {
    float spring[2] = {};
    float inside[2] = {};
};
TemaBuiltJoint tema_fixed_joint();

// While one lives, the calculation checks the given thicknesses as they
// stand: each case's required thickness at the given plate, without the
// iteration that designs one, with the joint `joint` as built (a rating of
// the plates built).
class TemaFixedAtGivenPlates {
public:
    explicit TemaFixedAtGivenPlates(const TemaBuiltJoint& joint);
    ~TemaFixedAtGivenPlates();
    TemaFixedAtGivenPlates(const TemaFixedAtGivenPlates&) = delete;
    TemaFixedAtGivenPlates& operator=(const TemaFixedAtGivenPlates&) = delete;

private:
    bool was_;
    TemaBuiltJoint joint_;
};
