// The tube-to-tubesheet joint: the weld sizing's record and the joint load
// limits it hands to the tubesheet analyses.
//
// TUBE_JOINT_RECORD: words 121-165 of COMPONENT_RECORD (record 2, words
// 21-65) as the weld sizing B_TTSWLD leaves them. It is stored with record 1,
// the tubes' design conditions, as section 38; the report pages of the tubes
// read it back at these positions. Lengths, forces and stresses in the run's
// units. Formula names follow ASME VIII-1 UW-20: do tube OD, t wall, Sa tube
// allowable, St tubesheet allowable, Sw = min(Sa, St), af fillet leg, ag
// groove leg, Ft axial tube strength, Fd design strength, fw = Sa/Sw,
// fd = Fd/Ft, fr = 1 - Fg/(fd Ft), m the least weld size (t, or 0 for a
// partial-strength joint), k the load factor.
#pragma once

#include <cstdint>
#include <cstring>

#include "common/fixed_array.h"

namespace tjr {
constexpr int kWeldType = 121;                // 1 fillet, 2 groove, 3 and 4 combined
constexpr int kTubeOutsideDiameter = 122;     // do
constexpr int kTubeWall = 123;                // t
constexpr int kTubeAllowable = 124;           // Sa
constexpr int kTubesheetAllowable = 125;      // St
constexpr int kGrooveSize = 126;              // ag, final
constexpr int kFilletSize = 127;              // af, final
constexpr int kWeldSize = 128;                // a, final
constexpr int kWeldAllowable = 129;           // Sw
constexpr int kGrooveStrengthFormula = 130;   // Fg = 0.85 pi ag (do + 0.67 ag) Sw, last sizing pass
constexpr int kGrooveStrength = 131;          // min(Fg, Ft)
constexpr int kTubeStrength = 132;            // Ft = pi t (do - t) Sa
constexpr int kGrooveShare = 133;             // 0 type 1, 1 type 2, word 131 / Ft types 3 and 4
constexpr int kWeldStrengthFactor = 134;      // fw
constexpr int kRequiredFillet = 135;          // max(word 147, m), type 1
constexpr int kRequiredGroove = 136;          // max(word 148, m), type 2
constexpr int kTubesheetTemperature = 137;    // as the caller gave it
constexpr int kTubeTemperature = 138;
constexpr int kWeldSizeSum = 139;             // af + ag
constexpr int kSealWeldStrength = 140;        // 0.55 pi do a Sw
constexpr int kTubeCircumference = 141;       // pi do
constexpr int kWeldSizeCopy = 142;            // a
constexpr int kRequiredCombined = 143;        // types 3 and 4
constexpr int kOptionReceived = 144;          // joint strength option as received
constexpr int kFilletStrengthFormula = 145;   // Ff = 0.55 pi af (do + 0.67 af) Sw
constexpr int kFilletStrength = 146;          // min(Ff, Ft)
constexpr int kFilletFormula = 147;           // sqrt((0.75 do)^2 + 2.73 t (do - t) fw fd) - 0.75 do
constexpr int kGrooveFormula = 148;           // the same with 1.76
constexpr int kCombinedFormula = 149;         // 2 (the same with 1.07)
constexpr int kReducedFilletFormula = 150;    // the fillet formula with fw fd fr
constexpr int kDesignStrength = 151;          // Fd after its limits
constexpr int kDesignRatio = 152;             // fd
constexpr int kFilletReduction = 153;         // fr
constexpr int kTubeStrengthCopy = 154;        // Ft
constexpr int kJointStrength = 155;           // min(word 146 + word 131, Ft)
constexpr int kFilletThroat = 156;            // 0.70710677 af
constexpr int kGrooveThroat = 157;            // 0.70710677 ag
constexpr int kFactoredTubeStrength = 158;    // k Ft
constexpr int kFactoredJointStrength = 159;   // min(k (word 146 + word 131), k Ft)
constexpr int kTypeFormula = 160;             // word 147, 148, 149 or 150 by weld type
constexpr int kLoadFactor = 161;              // k
constexpr int kWeldThroat = 162;              // 0.70710677 a
constexpr int kRequiredSize = 163;            // the required size of the weld type
constexpr int kTubeYield = 164;
constexpr int kSealWeldFlag = 165;            // 1 seal weld, 0 strength weld
}  // namespace tjr

// JOINT_LOAD_LIMITS: the largest axial loads the tube joint carries, for the
// tubesheet analyses and their reports: (1) Ft, a full-strength joint, and
// (2) min(Ff + Fg, Ft), a partial-strength joint, for load cases 1 to 3;
// (3) and (4) the same with the load factor k, for the higher load cases.
constexpr int kJointLoadLimitWords = 4;

namespace jll {
constexpr int kFullStrength = 1;
constexpr int kPartialStrength = 2;
constexpr int kFactoredFullStrength = 3;
constexpr int kFactoredPartialStrength = 4;
}  // namespace jll

struct JointLoadLimitsBlock {
    Array1<float, kJointLoadLimitWords> w;
};
extern JointLoadLimitsBlock JOINT_LOAD_LIMITS_BLOCK;

inline float& JOINT_LOAD_LIMITS(std::int64_t word) { return JOINT_LOAD_LIMITS_BLOCK.w(word); }

// TUBE_JOINT_DATA: the expanded-joint check of the tubes (B_TSFXVAL) as the
// tubesheet analyses and their report pages read it, 4-byte reals numbered
// from 1, in the run's units. Beside it, in the same block, the two
// joint-efficiency tables of the weld routine that the check reads: words 1-10
// without test and 13-22 with test, joint columns 1 to 10 (ASME VIII-1
// Nonmandatory Appendix A, Table A-2). No source names which column holds
// which joint of Table A-2, so the tables ship empty (0).
constexpr int kTubeJointDataWords = 908;
constexpr int kJointEfficiencyWords = 22;
constexpr int kJointColumns = 10;
constexpr int kJointCaseRows = 13;

namespace tjd {
constexpr int kTubeArea = 1;              // At = pi ro^2 - pi ri^2
constexpr int kJointAllowable = 2;        // Sa, allowable stress of the joint load
constexpr int kExpandedFactor = 3;        // fe
constexpr int kYieldRatio = 4;            // fy
// 5: a further joint factor of the ASME fixed-tubesheet analysis
constexpr int kTemperatureFactor = 6;     // fT as the joint loads use it
constexpr int kTubeOd = 7;                // do
constexpr int kTubeWall = 8;              // t
constexpr int kTubeStress = 9;            // St
constexpr int kTubesheetStress = 10;      // Sts
constexpr int kTemperature = 11;          // T
constexpr int kTubeModulus = 12;          // Et
constexpr int kTubesheetModulus = 13;     // Ets
constexpr int kTubeExpansion = 14;        // alphat, the true coefficient (millionths / 10^6)
constexpr int kTubesheetExpansion = 15;   // alphats
constexpr int kResidualPressure = 16;     // P1 of the method used
constexpr int kThermalPressure = 17;      // P2 of the method used
constexpr int kSmallerStress = 18;        // Smin
constexpr int kShearLimit = 19;           // 0.58 Smin
constexpr int kPressureSum = 20;          // P1 + P2
constexpr int kLimitedSum = 21;           // P1 + P2, at most 0.58 Smin
constexpr int kJointLoad = 22;            // L, the actual joint load
constexpr int kJointType = 23;            // joint type code 1..10 (a real)
constexpr int kFirstFactors = 23;         // + column: first table as used (24-33)
constexpr int kSecondFactors = 33;        // + column: second table, with test (34-43)
constexpr int kFirstLoads = 43;           // + column: allowable loads, first table (44-53)
constexpr int kSecondLoads = 53;          // + column: allowable loads, second table (54-63)
constexpr int kFirstLimited = 53;         // + 10 row + column: first loads times w, at most w At Sa (64-193)
constexpr int kSecondLimited = 183;       // + 10 row + column: the same, second table (194-323)
constexpr int kFactoredArea = 323;        // + 10 row + column: w At Sa (334-463)
constexpr int kColumnMap = 625;           // + joint type: its column (626-635, load-time data)
constexpr int kLoadFactor = 626;          // + 10 row + column: w (637-766)
}  // namespace tjd

// Further words of the expanded-joint check, which its report pages show
// beside the words above (free words of the block).
namespace tjd {
constexpr int kJointFactor = 624;          // g, the joint factor (0.5 when not given)
constexpr int kExpandedLength = 625;       // l, the expanded length the interface pressure used
constexpr int kPressureRatio = 636;        // (P1 + P2) / P1, not limited; 0 without P1
constexpr int kTubeCapacity = 897;         // At Sa
constexpr int kFurtherJointValue = 898;    // shown by the pages; no rule writes it
constexpr int kInterfaceStressTerm = 903;  // A3, the yield-based residual term before its bore factor
constexpr int kMeanRadius = 904;           // rm = (do - t) / 2
constexpr int kTubeId = 905;               // di = do - 2 t
constexpr int kMethod = 906;               // 906-907: one 64-bit integer, the method used (2 or 3)
constexpr int kReferenceTemperature = 908; // T0: 70 (US customary), else 20
}  // namespace tjd

// Where the joint check took its temperature T (word 11) from, for its page.
enum class JointTemperatureSource : int {
    kHanded = 0,         // handed by the analysis, none of those below
    kTubesheetDesign,    // the tubesheet design temperature
    kFinMean,            // the fin model's mean metal temperature Tm of the tubesheet
    kGivenMetal,         // the tubesheet mean metal temperature given in the input
    kTubesheetMetal,     // the tubesheet mean metal temperature of the design data
};

struct TubeJointDataBlock {
    Array1<float, kTubeJointDataWords> w;
    Array1<float, kJointEfficiencyWords> efficiency;  // the weld routine's tables
    // The user's operating load cases of the ASME analyses, entry i feeding
    // case 4 + i (entries 1-9 from the input). Pressures in the unit of the
    // side pressures (common/pressure_units.h).
    Array1<float, 10> operating_tube_temperature;   // input items 1958-1966
    Array1<float, 10> operating_shell_temperature;  // input items 1948-1956
    Array1<float, 10> operating_tube_pressure;      // input items 1938-1946
    Array1<float, 10> operating_shell_pressure;     // input items 1928-1936
    float tube_modulus_at_tubesheet = 0.0f;         // Et at the tubesheet design temperature
    // Second yield-ratio word beside fy (word 4): the ratio of tubesheet to
    // tube yield strength before capping, as the ASME analyses formed it.
    float yield_ratio_second = 0.0f;
    JointTemperatureSource temperature_source = JointTemperatureSource::kHanded;
    // The temperatures the yield strengths handed to the check (Sts, St)
    // were taken at, where the caller took them at another temperature than
    // T (the floating-head analysis: at the design temperatures of the
    // tubesheet and of the tubes); 0 where not stated (taken at T, or given
    // in the input).
    float tubesheet_yield_temperature = 0.0f;
    float tube_yield_temperature = 0.0f;
    // |largest tube axial force| of each case, (variant 1-4, side 1-2,
    // case 1-13, condition 1-2), the first index fastest.
    Array1<float, 208> tube_force;
};
extern TubeJointDataBlock TUBE_JOINT_DATA_BLOCK;

inline float& TUBE_JOINT_DATA(std::int64_t word) { return TUBE_JOINT_DATA_BLOCK.w(word); }
// Factor of joint column 1..10, first table (without test) or second (with test).
inline float& JOINT_EFFICIENCY_FIRST(std::int64_t column) { return TUBE_JOINT_DATA_BLOCK.efficiency(column); }
inline float& JOINT_EFFICIENCY_SECOND(std::int64_t column) { return TUBE_JOINT_DATA_BLOCK.efficiency(12 + column); }
// Row 1..13 (load case), column 1..10 of the tables of the joint loads.
inline float& TJD_FIRST_LIMITED(std::int64_t row, std::int64_t column) {
    return TUBE_JOINT_DATA(tjd::kFirstLimited + 10 * row + column);
}
inline float& TJD_SECOND_LIMITED(std::int64_t row, std::int64_t column) {
    return TUBE_JOINT_DATA(tjd::kSecondLimited + 10 * row + column);
}
inline float& TJD_FACTORED_AREA(std::int64_t row, std::int64_t column) {
    return TUBE_JOINT_DATA(tjd::kFactoredArea + 10 * row + column);
}
inline float& TJD_LOAD_FACTOR(std::int64_t row, std::int64_t column) {
    return TUBE_JOINT_DATA(tjd::kLoadFactor + 10 * row + column);
}
// The joint-pressure method the check used, 2 (yield-based terms) or 3
// (shear-based terms), kept as one 64-bit integer over two words.
inline std::int64_t TJD_METHOD() {
    std::int64_t method = 0;
    std::memcpy(&method, &TUBE_JOINT_DATA(tjd::kMethod), sizeof method);
    return method;
}
inline void set_tjd_method(std::int64_t method) {
    static_assert(tjd::kMethod + 1 <= kTubeJointDataWords);
    std::memcpy(&TUBE_JOINT_DATA(tjd::kMethod), &method, sizeof method);
}
// Column of the joint tables that joint type 1..10 reads.
inline float& TJD_COLUMN_OF(std::int64_t joint_type) { return TUBE_JOINT_DATA(tjd::kColumnMap + joint_type); }
// Puts the block back as it is at load time (the run reset calls it):
// everything 0 but the column map.
void reset_tube_joint_data();
