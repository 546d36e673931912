// The static storage of the ASME fixed-tubesheet analysis (VIII-1 UHX-13;
// VIII-2 4.18 takes the same path): the per-case result tables with their save
// copy, the case store with the snapshots of COMPONENT_RECORD, the failure
// table, the load-case table of the reports, the analysis work words and the
// named words of records 1-3 of COMPONENT_RECORD as the stored sections 15,
// 16, 120 and 121 hold them.
//
// Every per-case table is X(variant 1..4, side 1..2, case 1..13, condition
// 1..2), the first index fastest: element (v, s, c, k) is word
// (v-1) + 4(s-1) + 8(c-1) + 104(k-1) (0-based) of its 208 reals. Side 1 is the
// front tubesheet (component 11), condition 1 corroded. Everything starts at 0
// in every run (run reset); within a run the values outlast the calls.
#pragma once

#include <cstdint>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/fixed_array.h"
#include "common/tube_joint.h"

constexpr int kUhxVariants = 4;
constexpr int kUhxSides = 2;
constexpr int kUhxCases = 13;
constexpr int kUhxConditions = 2;
constexpr int kUhxChecks = 7;
constexpr int kUhxCaseWords = kUhxVariants * kUhxSides * kUhxCases * kUhxConditions;
constexpr int kUhxResultTables = 117;     // tables 0-116
constexpr int kUhxSavedTables = 103;      // tables 0-102 are saved
constexpr int kUhxSnapshotWords = 500;    // records 1-5 of COMPONENT_RECORD
constexpr int kUhxSnapshots = kUhxCases * kUhxVariants * kUhxSides * kUhxConditions;
constexpr int kUhxConeCaseTerms = 6;    // UHX_CONE_DATA 7-12 of a case
constexpr int kUhxFirstConeCaseTerm = 7;

// Word (1-based) of element (variant, side, case, condition) of a case table.
constexpr std::int64_t uhx_case_word(std::int64_t variant, std::int64_t side, std::int64_t load_case,
                                     std::int64_t condition) {
    return 1 + (variant - 1) + 4 * (side - 1) + 8 * (load_case - 1) + 104 * (condition - 1);
}

using UhxCaseTable = Array1<float, kUhxCaseWords>;

// Clears the entries of `side` (1, 2) in one case table.
void uhx_clear_side(UhxCaseTable& table, std::int64_t side);

// UHX_RESULT_TABLES: the words before table 0, then tables 0-116.
struct UhxResultTablesBlock {
    UhxCaseTable shell_sig_copy;          // UHX_SHELL_SIG_COPY: shell total stress per case
    UhxCaseTable unused_table;
    float shell_allow_drv = 0;            // UHX_SHELL_ALLOW_DRV: shell allowable of the last case above 3
    UhxCaseTable shell_allow;             // UHX_SHELL_ALLOW: allowable applied to the shell stress
    UhxCaseTable channel_allow;           // UHX_CHANNEL_ALLOW: allowable applied to the channel stress
    std::int64_t shell_failed_1 = 0;      // UHX_SHELL_FAILED_1: shell check failed, corroded pass
    std::int64_t channel_failed_1 = 0;    // UHX_CHANNEL_FAILED_1
    std::int64_t shell_failed_2 = 0;      // UHX_SHELL_FAILED_2: uncorroded pass
    std::int64_t channel_failed_2 = 0;    // UHX_CHANNEL_FAILED_2
    std::int64_t unused_flags[2] = {0, 0};
    std::int64_t shell_overstress = 0;    // set by the tubesheet design driver, read by the final checks
    float unused_word = 0;
    UhxCaseTable tables[kUhxResultTables];  // tables 0-116

    UhxCaseTable& table(int n) { return tables[n]; }
};
extern UhxResultTablesBlock UHX_RESULT_TABLES;

// The result tables 0-116 of the fixed-tubesheet analysis, each indexed by
// (variant, side, case, condition); the report reads them and sends some to
// the host under the names beside them. Tables 44 and 47 are not used.
namespace uxt {
constexpr int kShellPressure = 0;  // P_s of the case, "ArPressCasesSS"
constexpr int kTubePressure = 1;  // P_t of the case, "ArPressCasesTS"
constexpr int kGamma = 2;  // differential thermal expansion gamma (the shell band's gamma when a band is in use)
constexpr int kRimPressureShell = 3;  // P*s, the shell rim pressure
constexpr int kRimPressureChannel = 4;  // P*c, the channel rim pressure
constexpr int kPsPrime = 5;  // P's
constexpr int kPtPrime = 6;  // P't
constexpr int kPGamma = 7;  // P gamma
constexpr int kRimTerm = 8;  // U (P*s omega*s - P*c omega*c), the rim pressure term
constexpr int kPW = 9;  // P W, the flange-load pressure
constexpr int kPOmega = 10;  // P omega
constexpr int kPe = 11;  // effective pressure Pe as used
constexpr int kQ3 = 12;  // Q3
constexpr int kFmLargest = 13;  // largest absolute Fm of the radial scan
constexpr int kGrooveDepth = 14;  // h'g, the effective groove depth
constexpr int kBendingStress = 15;  // tubesheet bending stress sigma
constexpr int kBendingAllow = 16;  // allowable of sigma (1.5 S design; the larger of 3 S and SPS operating)
constexpr int kShearStress = 17;  // tubesheet shear stress tau as used
constexpr int kShearAllow = 18;  // allowable shear stress
constexpr int kFto = 19;  // Ft,o
constexpr int kBucklingFactor = 20;  // tube buckling factor Fs
constexpr int kOuterTubeStress = 21;  // stress of the outermost tube row sigma t,o
constexpr int kTubeAllow = 22;  // allowable tube stress
constexpr int kBucklingAllow = 23;  // allowable tube buckling stress Stb (only when a tube stress is negative)
constexpr int kZvZmTerm = 24;  // (Zv + Q3 Zm) Xa^4 / 2
constexpr int kZvZmTermCopy = 25;  // (Zv + Q3 Zm) Xa^4 / 2 again
constexpr int kShellMembrane = 26;  // shell membrane stress sigma s,m
constexpr int kShellBending = 27;  // shell bending stress sigma s,b
constexpr int kChannelMembrane = 28;  // channel membrane stress sigma c,m
constexpr int kChannelBending = 29;  // channel bending stress sigma c,b
constexpr int kChannelStress = 30;  // sigma_c, the channel total stress, "Arsigma_cOut"
constexpr int kShellStress = 31;  // sigma_s, the shell total stress, "Arsigma_sOut"
constexpr int kShellAllow = 32;  // allowable shell stress of the case
constexpr int kChannelAllow = 33;  // allowable channel stress of the case
constexpr int kFactS = 34;  // shell elastic-plastic factor fact s
constexpr int kFactC = 35;  // channel elastic-plastic factor fact c
constexpr int kEsStar = 36;  // effective shell modulus E*s
constexpr int kEcStar = 37;  // effective channel modulus E*c
constexpr int kLambdaSc = 38;  // Lambda sc, the rim-stiffness sum
constexpr int kPhi = 39;  // Phi
constexpr int kQ1 = 40;  // Q1
constexpr int kQz1 = 41;  // QZ1
constexpr int kU = 42;  // U
constexpr int kQz2 = 43;  // QZ2
constexpr int kRequiredBending = 45;  // h required by bending, h'g included ("TubShThkMinBendMax")
constexpr int kRequiredShear = 46;  // h required by shear, h'g included ("TubShThkMinShearMax")
constexpr int kQ2 = 48;  // Q2
constexpr int kF = 49;  // F
constexpr int kKs = 50;  // ks
constexpr int kKc = 51;  // kc
constexpr int kLambdaS = 52;  // lambda s
constexpr int kLambdaC = 53;  // lambda c
constexpr int kDeltaS = 54;  // delta s
constexpr int kDeltaC = 55;  // delta c
constexpr int kOmegaS = 56;  // omega s (elastic evaluation)
constexpr int kOmegaStarS = 57;  // omega* s (elastic evaluation)
constexpr int kOmegaC = 58;  // omega c (elastic evaluation)
constexpr int kOmegaStarC = 59;  // omega* c (elastic evaluation)
constexpr int kPRim = 60;  // P rim
constexpr int kPeElastic = 61;  // Pe of the elastic evaluation, "ArPeOrig"
constexpr int kKsElastic = 62;  // ks of the elastic evaluation
constexpr int kKcElastic = 63;  // kc of the elastic evaluation
constexpr int kLambdaSElastic = 64;  // lambda s of the elastic evaluation
constexpr int kLambdaCElastic = 65;  // lambda c of the elastic evaluation
constexpr int kFElastic = 66;  // F of the elastic evaluation
constexpr int kPhiElastic = 67;  // Phi of the elastic evaluation, "Arphiorig"
constexpr int kQ1Elastic = 68;  // Q1 of the elastic evaluation
constexpr int kQz1Elastic = 69;  // QZ1 of the elastic evaluation
constexpr int kQz2Elastic = 70;  // QZ2 of the elastic evaluation
constexpr int kUElastic = 71;  // U of the elastic evaluation
constexpr int kPWElastic = 72;  // P W of the elastic evaluation, "ArPwOrig"
constexpr int kPOmegaElastic = 73;  // P omega of the elastic evaluation
constexpr int kQ2Main = 74;  // Q2 of the main pass
constexpr int kQ3Main = 75;  // Q3 of the main pass, "ArQ3Orig"
constexpr int kFmLargestMain = 76;  // largest absolute Fm of the main pass
constexpr int kBendingStressMain = 77;  // tubesheet bending stress of the main pass, "ArSigmaTubshOrig"
constexpr int kShearStressMain = 78;  // shear stress as used, main pass
constexpr int kOuterTubeStressMain = 79;  // outermost tube stress sigma t,o, "Ar_Sigma_To"
constexpr int kBuckling = 80;  // Stb of the main pass, 0 when no tube stress is compressive
constexpr int kFtoMain = 81;  // Ft,o of the main pass
constexpr int kBucklingFactorMain = 82;  // Fs of the main pass
constexpr int kTubeStress1 = 83;  // tube stress sigma t,1 at Ft,min (the check's copy)
constexpr int kTubeForceLargest = 84;  // largest absolute tube axial force Wt,max
constexpr int kTauQ = 85;  // tau Q
constexpr int kTau1 = 86;  // tau 1
constexpr int kFqLargestMain = 87;  // largest absolute FQ, "ArFQOrig"
constexpr int kTauQMain = 88;  // tau Q of the main pass, "ArTauOrigNew"
constexpr int kTau1Main = 89;  // tau 1 of the main pass, "ArTauOrigOld"
constexpr int kFtMin = 90;  // Ft,min, "Ar_FtMin"
constexpr int kFtMax = 91;  // Ft,max
constexpr int kTubeStress2 = 92;  // tube stress sigma t,2 at Ft,max (the check's copy)
constexpr int kTubeStressFtMin = 93;  // sigma_t,1 with F_t,min, "Ar_SigmaFtMin"
constexpr int kTubeStressFtMax = 94;  // sigma_t,2 with F_t,max, "Ar_SigmaFtMax"
constexpr int kXFtMin = 95;  // x at Ft,min, "Ar_xFtMin"
constexpr int kXFtMax = 96;  // x at Ft,max, "Ar_xFtMax"
constexpr int kMembrane = 97;  // membrane stress of the main shell
constexpr int kMembraneLimit = 98;  // allowable membrane stress of the shell
constexpr int kCompressive = 99;  // allowable compressive stress of the shell
constexpr int kRequiredBending2S = 100;  // required thickness for bending with 2 S
constexpr int kRequiredBendingMain = 101;  // required thickness for bending, main pass
constexpr int kRequiredBending2SMain = 102;  // required thickness for bending with 2 S, main pass
constexpr int kDisplacementFtMin = 103;  // displacement term w1 at Ft,min
constexpr int kDisplacementFtMax = 104;  // displacement term w2 at Ft,max
constexpr int kDisplacementLargest = 105;  // larger of abs w1 and abs w2
constexpr int kDisplacementCentre = 106;  // displacement term at the first scan point
constexpr int kJointMovement = 107;  // axial movement of the expansion joint
constexpr int kJointMovementPerConvolution = 108;  // axial movement of the expansion joint per convolution
// The operands of the case's shell and channel stresses as the pass that
// formed them held them (UHX-13.5.11 / VIII-2 4.18: an elastic-plastic
// repeat changes k, Pe, Q1 and Q2 but keeps the stress of the pass before):
// the report prints these beside the stresses.
constexpr int kKsOfShellStress = 109;
constexpr int kPeOfShellStress = 110;
constexpr int kQ1OfShellStress = 111;
constexpr int kQ2OfShellStress = 112;
constexpr int kKcOfChannelStress = 113;
constexpr int kPeOfChannelStress = 114;
constexpr int kQ1OfChannelStress = 115;
constexpr int kQ2OfChannelStress = 116;
}  // namespace uxt

// UHX_RESULT_SAVE: the copy of tables 0-102 that a main run leaves and its
// allowable-pressure runs restore. Written by uhx_save_results only, never
// while the rating's trial state is kept.
struct UhxResultSaveBlock {
    UhxCaseTable tables[kUhxSavedTables];
};
extern UhxResultSaveBlock UHX_RESULT_SAVE;

// Element (v, s, c, k) of result table n (0-116).
inline float& UHX_RESULT(int n, std::int64_t v, std::int64_t s, std::int64_t c, std::int64_t k) {
    return UHX_RESULT_TABLES.tables[n](uhx_case_word(v, s, c, k));
}

// UHX_CASE_STORE: the snapshots and summary tables of the cases of a main run.
struct UhxCaseStoreBlock {
    // UHX_CASE_SNAPSHOT: COMPONENT_RECORD words 1-500 per (case, variant,
    // side, condition), case fastest.
    Array1<Array1<float, kUhxSnapshotWords>, kUhxSnapshots> snapshot;
    // The conical channel's C0-C4 and C6 (UHX_CONE_DATA 7-12) with each
    // snapshot: C6 takes the case's channel modulus, so the governing case
    // restores its own.
    Array1<Array1<float, kUhxConeCaseTerms>, kUhxSnapshots> cone_terms;
    UhxCaseTable store_1_20[20];          // store tables 1-20
    float gov_ps = 0, gov_pt = 0;         // UHX_GOV_PS, UHX_GOV_PT
    float unused_a[2] = {0, 0};
    UhxCaseTable store_21_24[4];          // store tables 21-24
    Array1<float, kUhxVariants * kUhxSides * 2> var_press;  // UHX_VAR_PRESS (v, s, k), v fastest
    UhxCaseTable store_25_32[8];          // store tables 25-32
    float design_ps = 0, design_pt = 0;   // design pressures of the run
    float gov_case = 0, gov_var = 0, gov_cond = 0;  // UHX_GOV_CASE, UHX_GOV_VAR, UHX_GOV_COND
    float unused_b[2] = {0, 0};
    UhxCaseTable store_33_36[4];          // UHX_SHEAR_DIAMETER, UHX_PE_ABS, UHX_SHEAR_LIMIT, UHX_PE_J0
    // The range of axial differential expansion the search found to pass
    // every check, per side and condition ([side - 1][cond - 1]; searched 1
    // once the side's search of the condition ended). Component-master
    // arrays 26 and 27 keep the last side's only.
    float searched_upper[kUhxSides][kUhxConditions] = {};
    float searched_lower[kUhxSides][kUhxConditions] = {};
    int searched[kUhxSides][kUhxConditions] = {};
    // The exchanger's own gamma the condition was then analysed at: that of
    // the operating case farthest past a limit of the range (nearest one
    // when all lie inside), the gamma message 2110 or 2200 quotes.
    float own_gamma[kUhxSides][kUhxConditions] = {};
    int own_case[kUhxSides][kUhxConditions] = {};  // its load case

    // Store table m (1-36).
    UhxCaseTable& store(int m) {
        if (m <= 20) return store_1_20[m - 1];
        if (m <= 24) return store_21_24[m - 21];
        if (m <= 32) return store_25_32[m - 25];
        return store_33_36[m - 33];
    }
};
extern UhxCaseStoreBlock UHX_CASE_STORE;

// Snapshot of (case, variant, side, condition), case fastest. The snapshots
// and their cone terms are written at the end of a case only, which first
// tells the rating's trial state (uhx_case_snapshot_changing).
inline std::int64_t uhx_snapshot_index(std::int64_t c, std::int64_t v, std::int64_t s, std::int64_t k) {
    return c + kUhxCases * ((v - 1) + kUhxVariants * ((s - 1) + kUhxSides * (k - 1)));
}
inline Array1<float, kUhxSnapshotWords>& UHX_CASE_SNAPSHOT(std::int64_t c, std::int64_t v, std::int64_t s,
                                                          std::int64_t k) {
    return UHX_CASE_STORE.snapshot(uhx_snapshot_index(c, v, s, k));
}
inline Array1<float, kUhxConeCaseTerms>& UHX_CASE_CONE_TERMS(std::int64_t c, std::int64_t v, std::int64_t s,
                                                           std::int64_t k) {
    return UHX_CASE_STORE.cone_terms(uhx_snapshot_index(c, v, s, k));
}
// The store tables m of UHX_STORE: the values of each case the report
// shows, kept at the end of the case (1-19), and each case's extremes over
// the main calls of the run (21-32; a design case 1-4 keeps its extreme in
// the "design" table, any other case in the "other" one), with the four
// tables of the accessors below.
namespace uxs {
constexpr int kTubePressure = 1;             // P_t of the case
constexpr int kShellPressure = 2;            // P_s of the case
constexpr int kGamma = 3;                    // gamma (the shell band's when a band is in use)
constexpr int kBendingStress = 4;            // tubesheet bending stress sigma
constexpr int kBendingAllowable = 5;         // its allowable
constexpr int kShearStress = 6;              // tubesheet shear stress tau
constexpr int kShearAllowable = 7;           // its allowable
constexpr int kTubeTensionAllowable = 9;
constexpr int kThickness = 10;               // h of the case
constexpr int kShellStress = 11;             // sigma_s
constexpr int kChannelStress = 13;           // sigma_c
constexpr int kFactS = 15;                   // shell elastic-plastic factor
constexpr int kFactC = 16;                   // channel elastic-plastic factor
constexpr int kOverstress = 17;              // 1: the case overstressed a given thickness
constexpr int kRequiredBending = 18;         // h required by bending
constexpr int kRequiredShear = 19;           // h required by shear
constexpr int kBendingDesign = 21;           // largest bending stress of a design case
constexpr int kBendingOther = 22;            // of any other case
constexpr int kShearDesign = 23;             // largest shear stress of a design case
constexpr int kShearOther = 24;
constexpr int kShellDesign = 25;             // largest shell stress of a design case
constexpr int kChannelDesign = 26;           // largest channel stress of a design case
constexpr int kShellOther = 27;
constexpr int kChannelOther = 28;
constexpr int kTubeDesign = 29;              // largest tube stress of a design case
constexpr int kTubeOther = 30;
constexpr int kTubeMostCompressive = 31;     // most compressive tube stress
constexpr int kBucklingAtMostCompressive = 32;  // S_tb beside it
constexpr int kShearDiameter = 33;           // UHX_SHEAR_DIAMETER
constexpr int kPeAbs = 34;                   // UHX_PE_ABS
constexpr int kShearLimit = 35;              // UHX_SHEAR_LIMIT
constexpr int kPeJ0 = 36;                    // UHX_PE_J0
}  // namespace uxs
inline float& UHX_STORE(int m, std::int64_t v, std::int64_t s, std::int64_t c, std::int64_t k) {
    return UHX_CASE_STORE.store(m)(uhx_case_word(v, s, c, k));
}
// k = 1 shell side, 2 tube side.
inline float& UHX_VAR_PRESS(std::int64_t v, std::int64_t s, std::int64_t k) {
    return UHX_CASE_STORE.var_press(v + kUhxVariants * ((s - 1) + kUhxSides * (k - 1)));
}
inline float& UHX_SHEAR_DIAMETER(std::int64_t v, std::int64_t s, std::int64_t c, std::int64_t k) {
    return UHX_STORE(uxs::kShearDiameter, v, s, c, k);
}
inline float& UHX_PE_ABS(std::int64_t v, std::int64_t s, std::int64_t c, std::int64_t k) {
    return UHX_STORE(uxs::kPeAbs, v, s, c, k);
}
inline float& UHX_SHEAR_LIMIT(std::int64_t v, std::int64_t s, std::int64_t c, std::int64_t k) {
    return UHX_STORE(uxs::kShearLimit, v, s, c, k);
}
inline float& UHX_PE_J0(std::int64_t v, std::int64_t s, std::int64_t c, std::int64_t k) {
    return UHX_STORE(uxs::kPeJ0, v, s, c, k);
}

// |largest tube axial force| of each case, held with TUBE_JOINT_DATA.
inline float& UHX_TUBE_FORCE_TAB(std::int64_t v, std::int64_t s, std::int64_t c, std::int64_t k) {
    return TUBE_JOINT_DATA_BLOCK.tube_force(uhx_case_word(v, s, c, k));
}

// UHX_SHELL_PARTS: the axial membrane stresses of the parts of a
// two-diameter shell, per case, for the report, in the layout of the case
// tables with a part 1..4 in place of the variant: 1 the cylinder at the
// tubesheet, 2 the cone at its small end, 3 the cone at its large end, 4 the
// large cylinder. The last variant computed of a case stands.
constexpr int kUhxShellParts = 4;
struct UhxShellPartsBlock {
    UhxCaseTable stress;
};
extern UhxShellPartsBlock UHX_SHELL_PARTS;
inline float& UHX_SHELL_PART_STRESS(std::int64_t part, std::int64_t s, std::int64_t c, std::int64_t k) {
    return UHX_SHELL_PARTS.stress(uhx_case_word(part, s, c, k));
}

// UHX_CASE_TABLE: temperatures and pressures of the 13 load cases as the
// fixed-tubesheet reports print them.
struct UhxCaseTableBlock {
    Array1<float, kUhxCases> tube_temp;   // CASE_TUBE_TEMP
    Array1<float, kUhxCases> shell_temp;  // CASE_SHELL_TEMP
    Array1<float, kUhxCases> pt;          // CASE_PT
    Array1<float, kUhxCases> ps;          // CASE_PS
};
extern UhxCaseTableBlock UHX_CASE_TABLE;

// UHX_FAIL(variant, case, check): 1 = the check failed, by the checks below.
namespace uxc {
constexpr int kBending = 1;       // tubesheet bending stress
constexpr int kShear = 2;         // tubesheet shear stress
constexpr int kTubeTension = 3;   // tube tensile stress
constexpr int kTubeBuckling = 4;  // tube compressive stress against buckling
constexpr int kShell = 5;         // shell stress at the tubesheet joint
constexpr int kChannel = 6;       // channel stress at the tubesheet joint
constexpr int kMainShell = 7;     // compressive membrane stress of the shell at its main thickness
}  // namespace uxc
struct UhxFailBlock {
    Array1<std::int64_t, kUhxVariants * kUhxCases * kUhxChecks> w;
};
extern UhxFailBlock UHX_FAIL_BLOCK;
inline std::int64_t& UHX_FAIL(std::int64_t v, std::int64_t c, std::int64_t check) {
    return UHX_FAIL_BLOCK.w(v + 4 * (c - 1) + 52 * (check - 1));
}

// Flags of the analysis in COMPONENT_MASTER (array k is ZARR(k+1)).
inline float& UHX_FAILED() { return ZARR16(comp::kKettleWeir); }     // 1: the analysis gave up
inline float& UHX_RESTARTED() { return ZARR17(comp::kKettleWeir); }  // 1: the thickness was raised and the analysis restarted

// Values of one material set of the analysis: the design set (design
// temperatures) or the operating set (metal temperatures of the cases).
// Moduli and stresses in the stress unit.
struct UhxMaterialSet {
    float tube_modulus = 0;          // E_t
    float tubesheet_modulus = 0;     // E
    float shell_modulus = 0;         // E_s
    float band_modulus = 0;          // E_s,1
    float channel_modulus = 0;       // E_c
    float tube_allowable = 0;        // S_t
    float tube_allowable_at_ts = 0;  // S_t at the tubesheet temperature
    float tubesheet_allowable = 0;   // S
    float shell_allowable = 0;       // S_s
    float band_allowable = 0;        // S_s,1
    float channel_allowable = 0;     // S_c
    float tubesheet_yield = 0;       // S_y
    float shell_yield = 0;           // S_y,s
};

// UHX_FIXED_WORK: the work words of the analysis (float unless marked).
struct UhxFixedWork {
    // Indices.
    std::int64_t cond = 0, side = 0, load_case = 0, var = 0, cond2 = 0, check = 0;  // UHX_COND ... UHX_CHECK
    std::int64_t comp = 0;           // UHX_COMP
    std::int64_t ncase = 0, nbase = 0, ncsel = 0;  // UHX_NCASE, UHX_NBASE, UHX_NCSEL
    // Thickness of the frame.
    float h_nom = 0, h = 0, h_req = 0, h_save = 0, h_last = 0;  // UHX_H_NOM, UHX_H, UHX_H_REQ, UHX_H_SAVE, UHX_H_LAST
    float h_tube_fail = 0, h_tube_fail_last = 0;                // UHX_H_TUBE_FAIL, UHX_H_TUBE_FAIL_LAST
    float thk_max = 0, thk_limit = 0;                           // UHX_THK_MAX, UHX_THK_LIMIT
    // Designed plate: the corroded pass starts its design from h_floor (0: the
    // start thickness); h_built is the plate each side's main call built
    // (uncorroded), which the allowable-pressure runs analyse less its allowances.
    float h_floor = 0;
    float h_built[kUhxSides] = {0, 0};
    std::int64_t restarts = 0;                                  // UHX_RESTARTS
    // Modes and options.
    std::int64_t mode = 0, design_for = 0, design_for2 = 0;     // UHX_MODE, UHX_DESIGN_FOR, UHX_DESIGN_FOR2
    std::int64_t phase = 0;                                     // UHX_PHASE
    float gamma_trial = 0, gamma_step = 0;                      // UHX_GAMMA_TRIAL, UHX_GAMMA_STEP
    std::int64_t second_pass = 0, final_pass = 0;               // UHX_SECOND_PASS, UHX_FINAL_PASS
    std::int64_t repeat_a = 0, repeat_b = 0, repeat_done = 0;   // UHX_REPEAT_A, _B, _DONE
    std::int64_t opt1654 = 0, opt1656 = 0, opt1610 = 0;         // UHX_OPT1654, UHX_OPT1656, UHX_OPT1610
    std::int64_t joint_type = 0, has96 = 0;                     // UHX_JOINT_TYPE, UHX_HAS96
    std::int64_t dp_mode = 0;                                   // UHX_DP_MODE
    std::int64_t thickness_flag = 0;                            // thickness flag of the check loop
    // Units and pressures.
    float e_factor = 0, p_factor = 0, s_factor = 0;             // UHX_E_FACTOR, UHX_P_FACTOR, UHX_S_FACTOR
    float ps0 = 0, pt0 = 0, ps2 = 0, pt2 = 0;                   // UHX_PS0, UHX_PT0, UHX_PS2, UHX_PT2
    float ps_var = 0, pt_var = 0, ps = 0, pt = 0;               // UHX_PS_VAR, UHX_PT_VAR, UHX_PS, UHX_PT
    float delta_p = 0;                                          // UHX_DELTA_P
    float item1657 = 0, item1658 = 0;                           // inputs 1657, 1658 in the stress unit
    float layout_code = 0;                                      // pattern code of the ligament terms
    // Flange loads, gaskets and geometry.
    float flange_load_oper = 0, flange_load_gasket = 0;         // W_o, W_g
    float gc = 0, gs = 0, g1 = 0;                               // G_c, G_s, G_1
    float shear_perimeter = 0;                                  // D_L
    float shear_diameter = 0;                                   // D_ref
    float weld_efficiency = 0;                                  // E_w
    float lane_base = 0;                                        // given lane width plus d_t (0: none)
    float band_thickness_given = 0;                             // of the flange input
    float band_length_user = 0;                                 // l_user of the flange input
    float band_thk = 0, band_ca = 0;                            // UHX_BAND_THK, UHX_BAND_CA
    float given_channel_thk = 0;                                // of the side, for the channel design
    float tube_od = 0, tube_wall = 0;                           // copies for the fallbacks of d*
    float alpha_s_run = 0, alpha_t_run = 0;                     // alpha_s,m, alpha_t,m of the run (per degree)
    float channel_mean_items = 0, shell_mean_items = 0;         // means of items 168/170 and 167/169
    float pi = 0;
    float n_tubes = 0;                                          // N_t
    float tube_span = 0, end_fixity = 0, buckling_length = 0;   // B_BAFSPC
    char config_letter = ' ';                                   // of "TubShConfig"
    // Material data.
    float tubesheet_material = 0, tube_material = 0, shell_material = 0, channel_material = 0, band_material = 0;
    float band_group = 0;
    UhxMaterialSet design, operating;
    float tube_modulus_at_ts = 0;                               // E_t at the tubesheet design temperature, for d*
    float operating_td = 0;                                     // tubesheet temperature the operating set was read at
    float operating_case_td = 0;                                // T_d of the pass's last operating case (0: none)
    float tube_allowable_at_metal = 0;                          // S_t at the tubesheet metal temperature
    float tube_yield_at_ts = 0;                                 // S_y,t at the tubesheet design temperature
    float tubesheet_ambient_allowable = 0;
    float shell_yield_rounded = 0;                              // at the rounded shell metal temperature
    float band_yield = 0, channel_yield = 0;
    float tubesheet_limit = 0, shell_limit = 0, band_limit = 0, channel_limit = 0;  // note temperature limits
    float tubesheet_doubled = 0, tubesheet_doubled_operating = 0;  // yield-based limits (2 S_y)
    float shell_doubled = 0, shell_doubled_operating = 0, band_doubled = 0, channel_doubled = 0;
    float sy2_s = 0, sy2_c = 0;                                 // S_y2,s, S_y2,c
    float s_s1 = 0;                                             // shell allowable of the first set
    float shell_yield_twice = 0;                                // 2 S_y,s of the case's set
    float s_design = 0, sy_design = 0;                          // S_d, S_y,d
    float yield_ratio = 0;                                      // f_y, uncapped
    // Case values.
    float tube_modulus_case = 0;                                // E_t of the case
    float tube_temp_case = 0, shell_temp_case = 0, ambient = 0; // T_t,m, T_s,m, T_a
    float kj = 0;                                               // K_J used for J
    float two_s = 0;                                            // 2 S of the design cases
    float c_t = 0;                                              // C_t
    float q1_el = 0, q2_el = 0, pe_el = 0;                      // Q_1, Q_2 (UHX_Q2_EL), P_e of the elastic pass
    float sigma_el = 0, sigt_o_el = 0;                          // UHX_SIGMA_EL, UHX_SIGT_O_EL
    float w_first = 0;                                          // w(x_1)
    float overstress = 0;                                       // UHX_OVERSTRESS
    std::int64_t plast_s = 0, plast_c = 0;                      // UHX_PLAST_S, UHX_PLAST_C
    // Conical channel and two-diameter shell.
    float cone_cm = 0, cone_cm_theta = 0, cone_zeta_c = 0, cone_angle = 0;
    std::int64_t cone_front = 0, cone_rear = 0;
    float ksk_d1 = 0, ksk_t1 = 0, ksk_third = 0, ksk_poisson = 0;  // results of B_UHXKSK
    // Allowables of the shell and channel stresses by case group.
    float shell_allow_des = 0, shell_allow_opr = 0;             // UHX_SHELL_ALLOW_DES, _OPR
    float channel_allow_des = 0, channel_allow_opr = 0;         // UHX_CHANNEL_ALLOW_DES, _OPR
    Array1<float, kUhxVariants * kUhxCases> shell_sig_tab;      // UHX_SHELL_SIG_TAB(v, c)
    Array1<float, kUhxVariants * kUhxCases> channel_sig_tab;    // UHX_CHANNEL_SIG_TAB(v, c)
    Array1<float, 12 * kUhxSides * kUhxConditions> cone_data;   // UHX_CONE_DATA(n)(side, cond)
    // Results of the side.
    std::int64_t case_gov = 0, var_gov = 0;                     // UHX_CASE_GOV, UHX_VAR_GOV
    float shell_limit_case = 0, channel_limit_case = 0;         // UHX_SHELL_LIMIT, UHX_CHANNEL_LIMIT
    float long_stress_max = 0;                                  // UHX_LONG_STRESS_MAX
    float weld_min = 0, ts_min_front = 0, ts_min_rear = 0;      // UHX_WELD_MIN, UHX_TS_MIN_FRONT, _REAR
    float weld_a = 0, weld_b = 0, weld_leg = 0;                 // UHX_WELD_A, UHX_WELD_B, UHX_WELD_LEG
    float tfx_max = 0;                                          // UHX_TFX_MAX
    std::int64_t tfx_flag1 = 0, tfx_flag2 = 0;                  // UHX_TFX_FLAG1, _FLAG2
    std::int64_t need_thicker = 0, failed_any = 0, thicker = 0; // UHX_NEED_THICKER, UHX_FAILED_ANY, UHX_THICKER
    std::int64_t shell_any_1 = 0, channel_any_1 = 0, shell_any_2 = 0, channel_any_2 = 0;
    // Load-case component answers at entry.
    float joint_rate_1 = 0, joint_rate_2 = 0;
};
extern UhxFixedWork UHX_FIXED_WORK;

inline float& UHX_SHELL_SIG_TAB(std::int64_t v, std::int64_t c) { return UHX_FIXED_WORK.shell_sig_tab(v + 4 * (c - 1)); }
inline float& UHX_CHANNEL_SIG_TAB(std::int64_t v, std::int64_t c) {
    return UHX_FIXED_WORK.channel_sig_tab(v + 4 * (c - 1));
}
// Array n (1-12) of the conical-channel data at (side, condition), side fastest.
inline float& UHX_CONE_DATA(std::int64_t n, std::int64_t s, std::int64_t k) {
    return UHX_FIXED_WORK.cone_data(s + 2 * (k - 1) + 4 * (n - 1));
}

// Puts every block of the analysis back to its load-time contents (the run
// reset calls it).
void uhx_reset_blocks();
// Clears every entry of side `side` in result tables 0-116, store tables
// 1-32 and the tube-force table: the start of the side's main call, so that
// no case the call skips shows values of an earlier call.
void uhx_clear_side_results(std::int64_t side);
