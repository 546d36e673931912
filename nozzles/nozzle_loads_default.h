// B_NZLDET: external nozzle loads by the default method. For each nozzle on
// a shell, channel or head wall, the allowable radial force and moment follow
// from the wall's mean radius R, its effective thickness T and the nozzle
// radius r through three load coefficients read from charts over
// beta = 0.875 r/R and gamma = R/T; the applied force and moments are checked
// against them on a straight interaction line.
#pragma once

// The local-load input block: the first 100 words of FLANGE_INPUT, cleared
// and filled per nozzle by B_NZLDET and read by B_NOZLLP. Lengths, pressures,
// stresses and loads in the run's units; 0 is "not given".
namespace nzlin {
constexpr int kUnitSystem = 1;      // input unit system
constexpr int kHostInside = 2;      // host inside diameter (wins over 3 when given)
constexpr int kHostOutside = 3;     // host outside diameter
constexpr int kHostWall = 4;        // host thickness
constexpr int kCorrosion = 5;       // allowance of the nozzle's side; -1 is "given as 0"
constexpr int kPadWall = 6;         // reinforcing-pad thickness
constexpr int kNozzleDiameter = 7;  // nozzle (or attachment) outside diameter
constexpr int kPressure = 8;        // design pressure of the side, as RUN_CONTROL holds it
constexpr int kTemperature = 9;     // design temperature of the side
constexpr int kWord10 = 10;         // stored only; 0 becomes 1
constexpr int kAllowable = 11;      // Sa; 0: looked up at the design temperature
constexpr int kHostMaterial = 12;
constexpr int kForce = 13;          // radial force F
constexpr int kMoment1 = 14;        // M1
constexpr int kMoment2 = 15;        // M2
constexpr int kGivenC1 = 16;        // given coefficients, used above 0.0001
constexpr int kGivenC2 = 17;
constexpr int kGivenC3 = 18;
constexpr int kStrength = 19;       // Sk (yield strength); 0: looked up
constexpr int kHost = 20;           // host component number
constexpr int kWords = 100;
}  // namespace nzlin

// The results of B_NOZLLP in COMPONENT_RECORD; B_NZLDET stores word w of the
// record as word w + kStoredOffset of the nozzle's section.
namespace nzl {
constexpr int kForce = 81;
constexpr int kMoment1 = 83;
constexpr int kWall = 84;                // host wall t (0.875 t for pipe classes 1 and 25)
constexpr int kMoment2 = 85;
constexpr int kCorrosion = 86;
constexpr int kPadWall = 87;
constexpr int kNozzleDiameter = 88;      // d
constexpr int kPressure = 89;            // p in the stress unit
constexpr int kMeanRadius = 90;          // R
constexpr int kTemperature = 91;
constexpr int kEffectiveWall = 92;       // T = t - c + pad
constexpr int kWord10 = 93;
constexpr int kNozzleRadius = 94;        // r = d/2
constexpr int kAllowable = 95;           // Sa
constexpr int kGamma = 96;               // R/T
constexpr int kStrength = 97;            // Sk
constexpr int kBeta = 98;                // 0.875 r/R
constexpr int kC1 = 99;
constexpr int kC2 = 100;
constexpr int kC3 = 101;
constexpr int kOne = 102;
constexpr int kHostMaterial = 103;
constexpr int kPressureStress = 104;     // 2 p (R - T/2)/T
constexpr int kPressureStressUsed = 105; // min(word 104, Sa)
constexpr int kForceAllowable0 = 106;    // R^2 (Sk - word 105)/C1
constexpr int kMomentAllowable1 = 107;   // R^2 r Sk/C2
constexpr int kMomentAllowable2 = 108;   // R^2 r (Sk - word 105)/C3
constexpr int kForceAllowable = 109;     // Fa
constexpr int kMomentAllowable = 110;    // Ma
constexpr int kHostInside = 111;
constexpr int kHostOutside = 112;
constexpr int kNotHandled = 114;         // 1: the method was not applied to the nozzle
constexpr int kMomentWithForce = 115;    // (Fa - F) Ma/Fa
constexpr int kForceWithMoment1 = 116;   // Fa - (Fa/Ma) M1
constexpr int kForceWithMoment2 = 117;   // Fa - (Fa/Ma) M2
constexpr int kFirst = 81, kLast = 117;
constexpr int kStoredOffset = 70;
}  // namespace nzl

// Every nozzle 61..70 with a material: fills the local-load block, runs
// B_NOZLLP (nozzles at location codes 2..8 on hosts 1..7 or 127; any other
// nozzle gets word 114 = 1, and message 355 when input item 224 is 1) and
// rewrites the nozzle's section with the results in words 151..200.
void B_NZLDET();

// One nozzle: reads the local-load block, writes COMPONENT_RECORD words
// 81..117 and sends messages 739, 740 (beta, gamma off the charts), 737 and
// 738 (applied loads above the allowed ones) for CURRENT_COMPONENT. Its
// steps, in this order (the numbers are those of the step comments in
// nozzle_loads_default.cpp):
//   1  record_block_values   the block's words the record keeps
//   2  host_strengths        host wall, Sa and Sk at the design temperature
//   3  design_pressure       the side pressure in the stress unit
//   4  corroded_geometry     R, r and T; then the not-handled test, gamma, beta
//   5  note_off_chart        messages 739, 740
//   6  load_coefficients     C1, C2, C3 (charts or given)
//   7  allowable_loads       pressure stress, Fa, Ma
//   8  check_applied_loads   messages 737, 738 on F/Fa + M/Ma = 1
void B_NOZLLP();

// The load coefficients C1, C2 and C3 at `beta` and `gamma` (a negative
// argument is set to 0 in place): log-log between the beta rows, then
// linear in gamma between the columns of ln C; the end intervals extrapolate
// off the charts. Beta must be above 0.
float B_NZSTF1(float& beta, float& gamma);
float B_NZSTF2(float& beta, float& gamma);
float B_NZSTF3(float& beta, float& gamma);
