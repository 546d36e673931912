// The stored section of the TEMA fixed-tubesheet calculation (TEMA RCB-7.16):
// the 500 COMPONENT_RECORD words (word 100 (r - 1) + w is word w of record r)
// of one tubesheet, stored as five records in section 11 (front tubesheet) or
// 12 (rear); sections 13 and 14 hold the inner pair of a double tubesheet.
// The report pages and the ASME fixed-tubesheet analysis read the words back
// by these numbers. Words not named here are not written.
//
// Index conventions: condition i (1 new, 2 corroded), case j = q + 2 (i - 1)
// (1 new without expansion joint, 2 new with joint, 3 corroded without, 4
// corroded with). A name marks the first word of its group; the helpers below
// give the word of an index. Moduli in 10^6 of the stress unit, expansion
// coefficients in millionths per degree, the rest in the run's units.
#pragma once

#include <cstdint>

constexpr int kTemaFixedFrontSection = 11;
constexpr int kTemaFixedRearSection = 12;
constexpr int kTemaFixedSectionRecords = 5;

namespace tfs {
// Pairs by condition i (word + i - 1).
constexpr int kShellInside = 1;           // G(i), shell inside diameter
constexpr int kChannelInside = 3;         // channel inside diameter
constexpr int kShellThickness = 5;        // t_s(i): given, less the shell-side allowance
constexpr int kChannelThickness = 7;      // given, less the tube-side allowance
// By case j (word + j - 1).
constexpr int kThickness = 9;             // T(j), trial and final tubesheet thickness
constexpr int kK = 13;                    // K(i)
constexpr int kJ = 15;                    // J(j)
constexpr int kFq = 19;                   // F_q(j)
constexpr int kFShell = 23;               // F(i) of the shell side
constexpr int kFChannel = 25;             // F(i) of the channel side
constexpr int kPd = 27;                   // P_d(j), differential-expansion pressure
constexpr int kPbs = 31;                  // P_bs(i), shell-side bolting pressure
constexpr int kPbt = 33;                  // P_bt(i), tube-side bolting pressure
constexpr int kFs = 35;                   // f_s(i)
constexpr int kPsEff = 37;                // P_s'(j)
constexpr int kTableA = 41;               // six shell-side bending pressures per case
constexpr int kPsb = 65;                  // P_sb(j)
constexpr int kFt = 69;                   // f_t(i)
constexpr int kPtEff = 71;                // P_t'(j)
constexpr int kTableC = 75;               // four tube-side bending pressures per case
constexpr int kPtb = 91;                  // P_tb(j)
constexpr int kTableB = 95;               // seven differential-pressure bending pressures per case
constexpr int kTableBMax = 123;           // governing table-B pressure
constexpr int kShellStressPressures = 127;  // P_s*(j, k), seven per case
constexpr int kShellCompressive = 159;    // most compressive shell longitudinal stress (0: none)
constexpr int kShellStress = 163;         // governing shell longitudinal stress
constexpr int kTubeTermA = 167;           // a(j) = P_t' - (f_t / F_q) P_t
constexpr int kTubeTermB = 171;           // b(j) = P_s' - (f_s / F_q) P_s
constexpr int kTubeStressPressures = 175; // P_t*(j, k), seven per case
constexpr int kTubeCompressive = 207;     // most compressive tube longitudinal stress (0: none)
constexpr int kTubeTensile = 211;         // largest tensile tube longitudinal stress
constexpr int kJointPressures = 215;      // three per case
constexpr int kJointPressure = 227;       // P_j(j)
constexpr int kJointLoad = 231;           // W_j(j)
constexpr int kBendingShell = 235;        // T_bs(j)
constexpr int kBendingTube = 239;         // T_bt(j)
constexpr int kShearShellPressures = 243; // six per case
constexpr int kShearTubePairs = 267;      // (P_t' + P_d)/2, P_t' per case
constexpr int kShearShell = 275;          // governing shell-side shear pressure
constexpr int kShearTube = 279;           // governing tube-side shear pressure
constexpr int kShearDiffPressures = 283;  // seven per case, differential-pressure design
constexpr int kShearDiff = 311;           // governing differential-pressure shear pressure
constexpr int kShearThicknessShell = 315; // T_ss(j)
constexpr int kShearThicknessTube = 319;  // T_st(j)
constexpr int kSecondFactors7 = 323;      // factors 7-10 of the second joint-efficiency table
constexpr int kExtensionMoment = 347;     // larger flange moment of the flanged extension
constexpr int kExtensionStress = 348;     // allowable stress of the flanged extension
constexpr int kExtensionG = 349;          // G of the flanged extension
constexpr int kRequired = 351;            // required thickness of case j, rounded
constexpr int kShellSideG = 355;          // G of the shell side (i)
constexpr int kTubeSideG = 357;           // G of the tube side (i)
constexpr int kAllowanceAddition = 359;   // allowance addition shown by the report
constexpr int kTubeDeltaT = 360;          // tube metal temperature less the reference
constexpr int kShellDeltaT = 361;         // shell metal temperature less the reference
constexpr int kShearPerimeter = 362;      // D_L
constexpr int kMomentShell = 363;         // M_bs
constexpr int kMomentTube = 364;          // M_bt
constexpr int kSpringRate = 365;          // S_j: new, corroded
constexpr int kJointInside = 367;         // D_j: new, corroded
constexpr int kCc = 369;                  // C_c
constexpr int kGyration = 370;            // tube radius of gyration r
constexpr int kSlenderness = 371;         // kl/r
constexpr int kShellAllowance = 372;      // shell-side corrosion allowance
constexpr int kTubeAllowance = 373;       // tube-side corrosion allowance
constexpr int kTubesheetTemperature = 374;
constexpr int kDifferentialFlag = 375;    // 2: design for differential pressure
constexpr int kTubeLength = 376;          // L(j) between the inner tubesheet faces
constexpr int kEta = 380;                 // ligament efficiency
constexpr int kFsCase = 381;              // F_s(j)
constexpr int kOutsideDiameter = 385;     // tubesheet outside diameter (385, 386)
constexpr int kTubeYield = 387;           // S_y
constexpr int kTubeCompressiveMax = 388;  // largest allowable tube compressive stress, at most S_t
constexpr int kTubeAllowable = 389;       // S_t
constexpr int kEs = 390;
constexpr int kEt = 391;
constexpr int kEts = 392;
constexpr int kAlphaShell = 393;
constexpr int kAlphaTube = 394;
constexpr int kShellCompressiveNew = 395; // allowable shell compressive stress, new
constexpr int kShellAllowable = 396;      // S_s
constexpr int kTubesheetAllowable = 397;  // S of the side
constexpr int kDeltaL = 398;              // differential expansion
constexpr int kRequiredCurrent = 399;     // required thickness of the case being iterated
constexpr int kTubesheetShellAllowance = 400;  // tubesheet allowance, shell side
constexpr int kTubesheetTubeAllowance = 401;   // tubesheet allowance, tube side
constexpr int kShellOutside = 402;
constexpr int kChannelOutside = 403;
// 1 where a stress of the cases without a joint (1, 3) was over its
// allowable and the joint pass followed: those findings are Notes of the
// joint the exchanger takes (the cases with the joint carry the design), so
// the pages mark them apart from failures; 0 otherwise.
constexpr int kNoJointNotes = 404;
constexpr int kSpan = 405;                // unsupported tube span l
constexpr int kShellCompressiveCorroded = 406;
constexpr int kShellPressure = 407, kShellDesignTemperature = 408;  // P_s and the shell side's design temperature
constexpr int kTubePressure = 409, kTubeDesignTemperature = 410;    // P_t and the tube side's
constexpr int kShellMaterial = 411;
constexpr int kChannelMaterial = 412;
constexpr int kTubesheetMaterial = 413;
constexpr int kTubeMaterial = 414;
constexpr int kShellMeanTemperature = 415;
constexpr int kTubesheetGivenTemperature = 416;
constexpr int kTubeAllowableTemperature = 417;
constexpr int kTubeOd = 418;              // d_o
constexpr int kTubeWall = 419;            // t_t
constexpr int kTubeCount = 420;           // N
constexpr int kPitch = 421;               // p
constexpr int kTubeFullLength = 422;
constexpr int kGivenThickness = 425;
constexpr int kHeadType = 426;
constexpr int kBendingMax = 427;          // largest bending thickness of the joint state
constexpr int kShearMax = 428;            // largest shear thickness of the joint state
constexpr int kExtensionThickness = 429;  // required flanged-extension thickness (0: not computed)
constexpr int kFrontThickness = 430;
constexpr int kRearThickness = 431;
constexpr int kSidesDiffer = 432;         // 1 alike, 2 different
constexpr int kFrontRequired = 433;
constexpr int kRearRequired = 434;
constexpr int kCs = 435;                  // C_s(j)
constexpr int kCt = 439;                  // C_t(j)
constexpr int kMinimumThickness = 443;    // TEMA minimum (0 for tube-joint types 4 and 5)
constexpr int kThickJointValue = 444;
constexpr int kShearDiffPairs = 445;      // (P_t' - P_s' + P_d)/2, P_t' - P_s' per case
constexpr int kTubesheetOutside = 453;
constexpr int kShellStiffnessTenth = 454; // (D_o - t_s) t_s E_s 10^6 / (10 L), joint cases
constexpr int kPtbNoJoint = 458;          // tube-side bending pressure of the J = 0 rule
constexpr int kTubeArea = 462;
constexpr int kTubesheetYield = 463;
constexpr int kYieldRatio = 464;          // min(1, tubesheet yield / tube yield)
constexpr int kExpandedFactor = 465;
constexpr int kFirstFactors = 466;        // ten factors of the first joint-efficiency table
constexpr int kFirstLoads = 476;          // ten allowable joint loads of the first table
constexpr int kGoverningJointLoad = 486;
constexpr int kExpansionJointValue = 487;
constexpr int kSecondLoads = 488;         // ten allowable joint loads of the second table
constexpr int kSecondFactors1 = 498;      // factors 1-3 of the second table

// Word of index `index` (1-based) in the group starting at `first`.
constexpr int word(int first, std::int64_t index) { return first - 1 + static_cast<int>(index); }
// Word of value k of case j in a table of `per_case` values per case.
constexpr int table_word(int first, int per_case, std::int64_t j, std::int64_t k) {
    return first - 1 + per_case * static_cast<int>(j - 1) + static_cast<int>(k);
}
}  // namespace tfs
