// Reinforcement of a nozzle opening by the pressure-area method of
// AD 2000-Merkblatt B9: the opening check, its two remedies (a thicker host
// wall around the opening, a reinforcing pad), the chosen pad and the
// attachment weld.
#pragma once

#include <cstdint>

// The result record of the opening check: words 1 to 80 of the nozzle's pad
// section (the nozzle record follows from word 81). AD 2000-Merkblatt B9
// symbols: Di, Da, sA of the host, di, da, sS of the nozzle; lengths in the
// run's unit, areas rounded up to whole units, p as the side holds it.
namespace nzr {
constexpr int kWeldLeg = 1;             // a: the required nozzle wall / 0.707, rounded up, at most sS
constexpr int kPadWeldLeg = 2;          // min(a, pad thickness) when a remedy is needed, else 0
constexpr int kPadThickness = 4;        // of the chosen pad
constexpr int kPadOutside = 5;          // outside diameter of the chosen pad
constexpr int kAs0 = 7;                 // stressed areas of the final pad check
constexpr int kAs1 = 8;
constexpr int kAp = 10;                 // pressure-loaded area of the final pad check, surcharged
constexpr int kAs2 = 11;
constexpr int kOpeningVerdict = 9;      // the opening as built: 1 holds, -1 fails (messages 2100, 2101)
constexpr int kNozzleInside = 12;       // di
constexpr int kChosenHostWall = 13;     // host thickness of the chosen remedy
constexpr int kHostNetWall = 14;        // sA - c1 - c2, the host wall left after its allowances
constexpr int kPadThicknessBasis = 15;  // why the pad thickness used is what it is (pad_basis below)
constexpr int kPadWidthBasis = 16;      // why the pad width used is what it is (pad_basis below)
// Where the wall formula decides whether the opening needs a pad (it carries
// none and pads are allowed; 0 where the pad, or the final check, decides):
// the largest design pressure, in the stress unit, at which the wall remedy
// run as the design runs it asks for no more than the built host wall, and
// the weakening factor v at the built host wall new (c2 = 0).
constexpr int kWallRemedyLimit = 17;
constexpr int kBuiltWeakeningNew = 18;
// The opening as built new, no corrosion allowance taken off (c2 = 0, c1
// kept): the areas of the final pad check, the basis of the MAWP new and cold.
constexpr int kAs0New = 21;             // As0
constexpr int kAs1New = 22;             // As1
constexpr int kAs2New = 23;             // As2, the pad over the new wall's effective length
constexpr int kApNew = 24;              // Ap, surcharged
constexpr int kNozzleLength = 28;       // lS of the last wall-remedy evaluation
constexpr int kPadMaterial = 31;
constexpr int kPadStrength = 32;        // Kpad at design temperature
constexpr int kInsideProjection = 36;   // l's as cut to lS/2
constexpr int kArcLength = 38;          // Arcl of the last wall-remedy evaluation (spheres)
constexpr int kFormulaDiameter = 39;    // D': Da, or 2 (R + sA) for spheres
constexpr int kNominalLength = 40;      // b at the nominal sA
constexpr int kWallRatio = 41;          // (sA - c1 - c2) / Da
constexpr int kDiameterRatio = 42;      // di / Da
constexpr int kWeakening = 43;          // v of the last wall evaluation, at most 1
constexpr int kHostOutside = 44;        // Da
constexpr int kNozzleOutside = 45;      // da
constexpr int kHostInside = 46;         // Di (R for spheres)
constexpr int kPadWeldLegCopy = 47;     // word 2 again
constexpr int kPadWeldLegCopy2 = 48;    // word 2 again
constexpr int kHostWall = 49;           // sA
constexpr int kNozzleWall = 50;         // sS
constexpr int kWeakeningBound = 51;     // 1, the upper bound of v
constexpr int kHostTolerance = 52;      // c1 of the host
constexpr int kCorrosion = 53;          // c2
constexpr int kPadRemedyThickness = 54; // tp of the pad remedy
constexpr int kPadRemedyWidth = 55;     // wp of the pad remedy
constexpr int kPressure = 56;           // p, as the side holds it
constexpr int kHostStrength = 57;       // K
constexpr int kSafety = 58;             // S
constexpr int kRequiredDesign = 59;     // required host thickness with c1 + c2, design condition
constexpr int kWallRemedyLength = 60;   // b at the last host thickness of the wall remedy
constexpr int kWallRemedyAdded = 61;    // added host thickness of the wall remedy
constexpr int kWallRemedyWidth = 62;    // width of the wall remedy
constexpr int kNozzleStrength = 63;     // K1
constexpr int kHostCapacity = 64;       // (K/S - p/20) As0 of the final pad check
constexpr int kNozzleCapacity = 65;     // (K1/S - p/20) As1
constexpr int kPadCapacity = 66;        // (Kpad/S - p/20) As2
constexpr int kPressureLoad = 67;       // p/10 Ap
constexpr int kStressedArea = 68;       // As0 + As1 + As2
constexpr int kLoadTerm = 69;           // p/10 (Ap/(As0 + As1 + As2) + 1/2)
constexpr int kStrengthRatio = 70;      // K/S
constexpr int kSurchargeFactor = 71;    // 1 + percent/100
constexpr int kCapacitySum = 72;        // words 64 to 66
constexpr int kSurchargePercent = 73;
constexpr int kRequiredRounded = 74;    // required host thickness, rounded
constexpr int kPadRemedyHostWall = 75;  // host thickness at the end of the pad remedy
constexpr int kFormulaFactor = 76;      // k: 20, or 40 for spheres
constexpr int kZoneReach = 77;          // e = (zone diameter - da)/2
constexpr int kRequiredTest = 78;       // required host thickness with c1 + c2, test condition
constexpr int kSphere = 79;             // 1 for a spherical host, else 0
constexpr int kHostMaterial = 80;       // the host record's word 14, its material
// Words the check leaves as they were set before it: the pad's values the
// set-up puts in words 1 to 3 and takes back after it.
constexpr int kPadGiven = 3;            // the pad's given ZARR16, else ZDIME; its ZNO when it has none
constexpr int kWord6 = 6;               // word 6: taken back as the pad's ZDIMB; the check writes none
constexpr int kWord26 = 26;             // word 26: the pad's ZNO fallback; the check writes none
constexpr int kThickerOpeningWall = 30; // a thicker opening wall the check settled; 0: none
constexpr int kWord35 = 35;             // word 35: taken back as the pad's ZDIMC; the check writes none
constexpr int kWord37 = 37;             // word 37: 1 takes word 3 alone for the pad's ZNO
// From word 81 the nozzle's record (word 80 + k is its word k); the check
// writes its words 51 to 80 (the test condition and the areas of the passes).
constexpr int kNozzleRecord = 80;
constexpr int kHostStrengthTest = 131;  // K of the host, test condition (20 degrees)
constexpr int kPadStrengthTest = 132;
constexpr int kNozzleStrengthTest = 133;
constexpr int kPressureTest = 134;      // the test pressure as the side holds it
constexpr int kSafetyTest = 135;        // S', test
constexpr int kHostCapacityTest = 136;  // (K/S - p/20) A terms, test
constexpr int kNozzleCapacityTest = 137;
constexpr int kPadCapacityTest = 138;
constexpr int kCapacitySumTest = 139;
constexpr int kPressureLoadTest = 140;  // p/10 Ap, test
constexpr int kLoadTermTest = 141;      // p/10 (Ap/As + 1/2), test
constexpr int kStrengthRatioTest = 142; // K/S, test
constexpr int kPadWidth = 143;          // width of the chosen pad
constexpr int kApHost2 = 144;           // Ap0 of the second pass
constexpr int kApNozzle2 = 145;         // Ap1 of the second pass
constexpr int kLength2 = 146;           // b of the second pass, unrounded
constexpr int kThreeWall1 = 148;        // 3 s
constexpr int kThreeWall2 = 149;        // 3 sA
constexpr int kAs0First = 150;          // As0 of the first pass
constexpr int kAs1First = 151;          // As1 of the first pass
constexpr int kApFirst = 152;           // Ap of the first pass
constexpr int kApHost1 = 153;           // Ap0 of the first pass
constexpr int kApNozzle1 = 154;         // Ap1 of the first pass
constexpr int kArcLength2 = 155;        // Arcl of the second pass
constexpr int kLength1Taken = 156;      // b of the first pass as taken
constexpr int kLength2Taken = 157;      // b of the second pass as taken
constexpr int kPadAreaRequired = 158;   // area the pad has to give
constexpr int kPadArea2 = 159;          // area of the pad, second pass
constexpr int kPadAreaProvided = 160;   // area the pad gives
constexpr int kCrownZoneKnuckle = 260;  // r/1.414 of a torispherical host, for its crown zone
constexpr int kKeptWords = 201;         // words 201-210 of the opening's section, kept when it is stored again
}  // namespace nzr

// Why a chosen pad dimension is what it is (result words 15 and 16), so the
// page can say why it lies outside the remedy's result it prints beside it.
namespace pad_basis {
constexpr float kRemedy = 0.0f;         // the remedy's own result
constexpr float kGiven = 1.0f;          // the pad given in the input
constexpr float kMinimum = 2.0f;        // raised to the least pad thickness of the settings
constexpr float kOtherRemedy = 3.0f;    // the other remedy's, the larger one
constexpr float kNoPad = 4.0f;          // no pad allowed: 0
}  // namespace pad_basis

// B_NZREIN: checks the opening that nozzle `nozzle` cuts in its host and sizes
// the remedy. `host_record` and `nozzle_record` are the design-condition
// blocks (common/design_condition.h) of the host and the nozzle; the nozzle's
// words 51..80 receive the test-condition figures and areas. `result` receives
// words 1..80 of the nozzle's pad section. `pressure` is the side pressure as
// RUN_CONTROL holds it (converted here for the method's bar/N/mm2 constants).
// The arguments marked "cleared" are set to 0; `code_family` is set to 3.
// Its steps, in order (the numbers of the comments in the source):
//   1   read_opening_figures    sA, Da, K, S, c1, c2, sS, da, K1, p, p', Di,
//                               di, the pad's strengths
//   2   message 47 for a host that asks for it
//   3   opening_shape           sphere or cylinder: Di (R), D', factor 20/40
//   4   zone_reach              e = (zone diameter - da)/2
//   5   EffectiveLength         b(s) = sqrt((Di + s - c)(s - c)), >= 3 s, <= e
//   6   wall_remedy             the host wall by t = D' p/(k K/S v + p)
//   7   pad_remedy              the thinnest pad that satisfies B_FCCALC
//   8   message 39 when no pad is allowed
//   9   choose_pad              thickness, width and outside diameter;
//       built_opening_check     the final check: built wall and chosen pad
//   10  remedy_areas            the three areas, messages 332 and 333
//   11  attachment_welds        fillet leg a = t_req/0.707, pad weld leg
//   12  store_opening_results   result words 1..80, nozzle words 51..80
// The arguments of one B_NZREIN call, in the engine's order; a word the routine
// writes is held by reference to the caller's own.
struct OpeningCall {
    const float* host_record;           // design-condition block of the host
    float* nozzle_record;               // design-condition block of the nozzle
    const float& pad_strength_given;    // the pad's strength
    float& cleared_4;                   // set to 0 (so are all cleared_ words)
    float& inside_projection;
    float& cleared_6;
    float& cleared_7;
    const float& given_pad_thickness;
    const float& given_pad_diameter;
    const float& pad_material;
    const float& design_temperature;
    float& cleared_12;
    float& cleared_13;
    const float& ellipsoidal_zone;      // 1: the zone reaches 0.7 of the host diameter
    const float& crown_zone;            // 1: the zone reaches 0.8 of it (wins over the 0.7)
    float& cleared_16;
    const float& unused_17;             // not read
    float& code_family;                 // set to 3
    const float& pressure;
    float& cleared_20;
    float& cleared_21;
    float& cleared_22;
    float& cleared_23;
    float& cleared_24;
    float& cleared_25;
    float* result;                      // words 1..80 of the nozzle's pad section (out)
    const float& unused_27;             // not read
    const float& unused_28;             // not read
    const std::int64_t& nozzle;
    const std::int64_t& unused_30;      // not read
};
void B_NZREIN(const OpeningCall& call);

// The host wall for pressure p on the formula diameter D' with the formula
// factor k (20 for a cylinder, 40 for a sphere), the strength ratio K/S and
// the weakening factor v, by the wall formula of AD 2000-Merkblatt B1/B9:
// t = D' p/(k K/S v + p); 0 without pressure. p in the method's form: bar
// against K in N/mm2, ten times the pressure in K's unit.
float opening_required_wall(float diameter, float pressure, float factor, float ratio, float weakening);

// The same formula solved for the pressure: the largest p (the method's
// form) at which the required wall t is at most `net_wall`:
// p = k K/S v t / (D' - t). 0 without a net wall, strength or weakening.
float opening_wall_pressure(float diameter, float net_wall, float factor, float ratio, float weakening);

// The largest design pressure, in the unit of the strength K, at which the
// first pass of the wall remedy asks for no more host wall than `host_wall`
// has: the required wall plus the allowances c1 + c2 (`allowance`), rounded
// up to the increment, within the built wall. `strength` is K, `safety` S.
float opening_wall_limit(float diameter, float host_wall, float allowance, float factor, float strength,
                         float safety, float weakening, float increment);

// B_FCWIDTH: for one host wall `host_thickness` (sA) and effective host length
// `host_length` (b), the effective nozzle length lS, the pressure-loaded areas
// Ap0, Ap1, Ap, the stressed areas As0, As1 and the weakening factor v
// (B9). `sphere` 1 treats the host as a sphere (Di its crown radius, Arcl the
// arc length). `inside_projection` (l's) is cut to lS/2. Lengths in the
// run's unit, areas rounded up to 1 mm2 (1/645.16 in2 in inch runs).
// The arguments of one B_FCWIDTH call, in the engine's order (written words by reference).
struct OpeningAreasCall {
    const std::int64_t& sphere;         // 1: the host is a sphere
    const float& strength_host;
    const float& strength_nozzle;
    const float& nozzle_thickness;
    const float& host_thickness;
    const float& host_inside_diameter;
    const float& nozzle_inside_diameter;
    const float& host_length;
    const float& host_tolerance;
    const float& corrosion;
    const float& nozzle_tolerance;
    const float& unused_12;             // not read
    float& weakening;
    float& area_p0;
    float& area_p1;
    float& area_p;
    float& area_s0;
    float& area_s1;
    float& nozzle_length;
    float& inside_projection;
    float& arc_length;
    const std::int64_t& nozzle;
};
void B_FCWIDTH(const OpeningAreasCall& call);

// B_FCCALC: the pressure-area condition with a pad of `pad_width` x
// `pad_thickness` (or the override / given values when positive), for the
// design condition (K, K1, Kpad, p, S) and the test condition (the 20-degree
// strengths, p_test, S_test). Pressures in the method's form, bar against
// strengths in N/mm2 (ten times the pressure in the strengths' unit).
// `result_flag` 0 when every applicable check holds, -1 when one fails.
// Writes words 56..62, 64, 65 of `nozzle_record`.
// The arguments of one B_FCCALC call, in the engine's order (written words by reference).
struct PadCheckCall {
    const float& pad_width;
    const float& pad_thickness;
    const float& area_p0;
    const float& area_p1;
    const float& surcharge_factor;
    const float& area_s0_in;
    const float& area_s1_in;
    float& area_s0;
    float& area_s1;
    float& area_s2;
    float& area_total;
    float& load_term;
    float& strength_ratio;
    float& capacity_host;
    float& capacity_nozzle;
    float& capacity_pad;
    float& capacity_sum;
    float& pressure_load;
    const std::int64_t& no_pad;         // 1: no pad allowed
    const float& strength_nozzle;
    const float& strength_host;
    const float& strength_pad;
    const float& pressure;
    const float& safety;
    const std::int64_t& unused_25;      // not read
    const float& pad_width_override;
    const float& given_pad_thickness;
    const float& strength_nozzle_20;
    const float& strength_host_20;
    const float& strength_pad_20;
    const float& test_pressure;
    const float& test_safety;
    std::int64_t& result_flag;          // 0 every check holds, -1 one fails (out)
    float& area_p_surcharged;
    float* nozzle_record;               // design-condition block of the nozzle
};
void B_FCCALC(const PadCheckCall& call);
