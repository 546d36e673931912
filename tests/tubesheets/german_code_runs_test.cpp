// The German-code runs of the tubesheets with a stand-in for the calculation
// (it keeps the parameter words it was handed and returns fixed thicknesses),
// the tube buckling length, and the tubesheet MAWP from the TEMA record and
// from the floating-tubesheet analysis, hand-worked in US customary and SI.
#include <gtest/gtest.h>

#include <optional>

#include <array>
#include <cstdint>

#include "run_folders.h"
#include "common/component_master.h"
#include "common/component_store.h"
#include "common/flange_input.h"
#include "common/flange_record.h"
#include "common/floating_tubesheet_results.h"
#include "common/mawp_table.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "tubesheets/tema/german_code_runs.h"

namespace {

float& rec(int r, int w) { return COMPONENT_RECORD(ts_record_word(r, w)); }
float& area(int r, int w) { return COMPONENT_WORKAREA(ts_record_word(r, w)); }

// The calculation stand-in: per call the parameter words and the component,
// and a thickness of 10 + call number (rear kind 2 word: 20 + call).
// A run makes at most two calls and a test at most two runs; calls past the
// room kept are counted but not kept.
constexpr int kCallsKept = 4;
struct Calls {
    static inline int count = 0;
    static inline std::array<std::array<float, 70>, kCallsKept> words{};
    static inline std::array<float, kCallsKept> component{};
};
void calculation_stand() {
    const int call = Calls::count++;
    if (call < kCallsKept) {
        for (int w = 1; w < 70; ++w) Calls::words[call][w] = FLANGE_INPUT(w);
        Calls::component[call] = CURRENT_COMPONENT();
    }
    rec(1, 18) = 10.0f + static_cast<float>(call);
    rec(2, 5) = 20.0f + static_cast<float>(call);
    rec(2, 26) = FLANGE_INPUT(1);  // the record keeps the parameter words
    // Joint values the calculation settles.
    rec(3, 82) = 82;
    rec(3, 84) = 84;
    rec(3, 85) = 85;
    rec(3, 90) = 90;
    rec(3, 98) = 98;
    rec(3, 100) = 100;
}
float P(int call, int word) { return Calls::words[call][word]; }

void store_section(int section) {
    std::int64_t status = 0;
    DSKIO(store::kStore, store::kFromRecord, 5, section, status);
    COMPONENT_RECORD_BLOCK = {};
}
bool read_section(int section) {
    std::int64_t status = 0;
    DSKIO(store::kRead, store::kFromRecord, 5, section, status);
    return status == 0;
}

class GermanRuns : public ::testing::Test {
protected:
    // Each test stores its sections in a run folder of its own, so tests
    // running side by side never share a component store.
    std::optional<RunFolders> folders;
    void SetUp() override {
        folders.emplace();
        german_code_routines().calculation = calculation_stand;
        Calls::count = 0;
        Calls::words = {};
        Calls::component = {};
        // Shell 25 in OD x 0.5 in, tubes 0.75 x 0.065 in, 300 tubes at 1 in
        // pitch, outer tube limit 23 in; baffle spacing 20 in.
        ZMAT(comp::kShell) = 1109;
        ZOD(comp::kShell) = 25;
        ZTKS(comp::kShell) = 0.5f;
        ZMAT(comp::kFrontTubesheet) = 1109;
        ZOD(comp::kFrontTubesheet) = 30;
        ZMAT(comp::kTubes) = 1200;
        ZOD(comp::kTubes) = 0.75f;
        ZTKS(comp::kTubes) = 0.065f;
        ZNO(comp::kTubes) = 300;
        ZDIMA(comp::kTubes) = 1;
        ZDIMI(comp::kTubes) = 23;
        ZDIME(comp::kBaffles) = 20;
        TS_DESIGN_PRESSURE() = 300;
        SS_DESIGN_PRESSURE() = 150;
        TS_EXTERNAL_PRESSURE() = -15;  // vacuum counts by its magnitude
        SS_EXTERNAL_PRESSURE() = 0;
        ZDIMI(comp::kShellRing) = 1.3f;
        ZDIMJ(comp::kShellRing) = 1.5f;
        CODE_FAMILY() = 3.0f;  // AD 2000: the strengths are yield strengths
    }
    void TearDown() override {
        german_code_routines() = {};
        CODE_FAMILY() = 0.0f;
    }
    // Body flange section: bolt circle 28 in, gasket value k1 0.4 in, flange
    // inside diameter 24.25 in, gasket diameter dD 25.5 in.
    static void flange_section(int section, float bolt_circle, float k1) {
        COMPONENT_RECORD(frec::kBoltCircle) = bolt_circle;
        COMPONENT_RECORD(frec::kGasketK1) = k1;
        COMPONENT_RECORD(frec::kInsideDiameter) = 24.25f;
        COMPONENT_RECORD(frec::kGasketDiameter) = 25.5f;
        store_section(section);
    }
};

TEST_F(GermanRuns, BucklingLengthFromBafflesAndGivenLength) {
    struct Case {
        float type, d, f, e, n1238, n1237, n1236, given, expected;
    };
    const Case cases[] = {
        {0, 0, 0, 36, 0, 0, 0, 0, 72},      // 2 x 36 in
        {4, 0, 0, 36, 0, 0, 0, 0, 36},      // type 4: the spacing itself
        {5, 30, 40, 36, 2, 1, 3, 0, 20},    // max(30/3, 40/2, 36/4) = 20 in
        {5, 30, 40, 36, 2.7f, 1, 3, 0, 20}, // counts as whole numbers: 30/3 = 10 < 20
        {5, 30, 40, 36, 0, 0, 0, 0, 0},     // no supports: every span 0
        {5, 30, 40, 36, 0, 0, 0, 25, 25},   // item 1241 replaces it
        {0, 0, 0, 36, 0, 0, 0, 50, 50},
        {5, 762, 1016, 914.4f, 2, 1, 3, 0, 508},  // SI: 1016 mm / 2
        // 1E30 supports are held at 2^31 - 1, so 2^31 spans (not -2^31):
        // 2^32 x 1000 in / 2^31 = 2000 in.
        {5, 4294967296000.0f, 40, 36, 1e30f, 1, 3, 0, 2000},
    };
    for (const Case& c : cases) {
        ZTYP(comp::kBaffles) = c.type;
        ZDIMD(comp::kBaffles) = c.d;
        ZDIMF(comp::kBaffles) = c.f;
        ZDIME(comp::kBaffles) = c.e;
        RAW_INPUT(1238) = c.n1238;
        RAW_INPUT(1237) = c.n1237;
        RAW_INPUT(1236) = c.n1236;
        RAW_INPUT(1241) = c.given;
        RAW_INPUT(189) = 7;
        ZARR19(comp::kBaffles) = 0;
        EXPECT_FLOAT_EQ(german_buckling_length(), c.expected) << c.type << " " << c.e;
        EXPECT_FLOAT_EQ(ZARR19(comp::kBaffles), c.type == 5 ? 7.0f : 0.0f);  // item 189 copied for type 5 only
    }
}

TEST_F(GermanRuns, FixedFrontOnlyWithFlangeSection) {
    ZMAT(comp::kFrontTubesheetFlange) = 1109;  // front head flange, channel code 40: flanged cover
    ZTYP(comp::kFrontHeadCylinder) = 40;
    flange_section(17, 28, 0.4f);
    TS_TEST_PRESSURE() = 0;     // default 1.5 x P1 = 472.5
    SS_TEST_PRESSURE() = -200;  // negative: passed unchanged
    ZDIMC(comp::kBellows) = 0;
    float a7 = 0, a8 = -1;
    B_TSTEM1(1.5f, 0, 0, 2.5f, 0, 0, a7, a8);
    ASSERT_EQ(Calls::count, 1);  // no rear tubesheet
    EXPECT_FLOAT_EQ(a7, 10);
    EXPECT_FLOAT_EQ(a8, -1);  // untouched
    EXPECT_FLOAT_EQ(Calls::component[0], 11);
    EXPECT_FLOAT_EQ(P(0, 1), 315);     // 300 + |-15|
    EXPECT_FLOAT_EQ(P(0, 2), 150);
    EXPECT_FLOAT_EQ(P(0, 3), 472.5f);  // 1.5 x 315
    EXPECT_FLOAT_EQ(P(0, 4), -200);
    EXPECT_FLOAT_EQ(P(0, 10), 1.1f);
    EXPECT_FLOAT_EQ(P(0, 17), 0.62f);  // 0.75 - 2 x 0.065
    EXPECT_FLOAT_EQ(P(0, 19), 40);     // 2 x 20 in
    EXPECT_FLOAT_EQ(P(0, 25), 24.25f); // flange di, not the gasket diameter
    EXPECT_FLOAT_EQ(P(0, 28), 0);
    EXPECT_FLOAT_EQ(P(0, 29), 11.125f);  // (23 - 0.75) / 2
    EXPECT_FLOAT_EQ(P(0, 30), 28);
    EXPECT_FLOAT_EQ(P(0, 38), 0);
    EXPECT_FLOAT_EQ(P(0, 39), 30);
    EXPECT_FLOAT_EQ(P(0, 58), 0.4f);
    EXPECT_FLOAT_EQ(P(0, 66), 1000);
    EXPECT_FLOAT_EQ(ZDIMC(comp::kBellows), 1000);  // set in the component words
    EXPECT_FLOAT_EQ(P(0, 69), 1.5f);
    EXPECT_FLOAT_EQ(ZDIMH(comp::kExpansionJoint), 90);
    EXPECT_FLOAT_EQ(ZDIMI(comp::kBellows), 82);
    EXPECT_FLOAT_EQ(ZDIMI(slot::kSupportDetails), 1);
    ASSERT_TRUE(read_section(122));
    EXPECT_FLOAT_EQ(COMPONENT_WORKAREA(ts_record_word(2, 26)), 315);
    EXPECT_FALSE(read_section(124));
}

// The design and test factors by code family: 1.5 and 1.1 (fixed) or 1.05
// (removable) on the AD 2000 yield strength; 1 and 1/0.9 = 1.1111 where the
// strength is an allowable stress that holds its code's margin (CODAP, EN).
TEST_F(GermanRuns, DesignAndTestFactorsByCodeFamily) {
    struct Case {
        float family;
        float design, fixed_test, removable_test;
    };
    for (const Case& c : {Case{3, 1.5f, 1.1f, 1.05f}, Case{2, 1.0f, 1.0f / 0.9f, 1.0f / 0.9f},
                          Case{4, 1.0f, 1.0f / 0.9f, 1.0f / 0.9f}}) {
        CODE_FAMILY() = c.family;
        Calls::count = 0;
        float a7 = 0, a8 = -1;
        B_TSTEM1(1.5f, 0, 0, 2.5f, 0, 0, a7, a8);
        ASSERT_GE(Calls::count, 1);
        for (int w : {9, 11}) EXPECT_FLOAT_EQ(P(0, w), c.design) << c.family << " word " << w;
        for (int w : {10, 12}) EXPECT_FLOAT_EQ(P(0, w), c.fixed_test) << c.family << " word " << w;
        const float type = EXCHANGER_TYPE(), rear = ZTYP(comp::kRearHeadCylinder);
        EXCHANGER_TYPE() = 2;
        ZTYP(comp::kRearHeadCylinder) = 75;
        Calls::count = 0;
        B_TSTEM2(0, 0, 0, 0, 0, 0, a7, a8);
        ASSERT_GE(Calls::count, 1);
        for (int w : {9, 11}) EXPECT_FLOAT_EQ(P(0, w), c.design) << c.family << " word " << w;
        for (int w : {10, 12}) EXPECT_FLOAT_EQ(P(0, w), c.removable_test) << c.family << " word " << w;
        EXCHANGER_TYPE() = type;
        ZTYP(comp::kRearHeadCylinder) = rear;
    }
}

TEST_F(GermanRuns, FixedBothRunsHandTheJointBack) {
    DESIGN_CODE() = 2.0f;  // the German code governs: its joint is the design's
    ZMAT(comp::kRearTubesheet) = 1109;
    ZOD(comp::kRearTubesheet) = 31;
    ZTYP(comp::kFrontHeadCylinder) = 35;  // bonnet front: no section read, shell inside diameter
    ZTYP(comp::kRearHeadCylinder) = 40;
    ZMAT(comp::kRearTubesheetFlange) = 1109;
    flange_section(18, 29, 0.5f);
    ZDIMA(cmw::kDifferentialDesignPressure) = 100;  // differential-pressure design
    TS_TEST_PRESSURE() = 400;
    SS_TEST_PRESSURE() = 0;  // 1.3 x 100
    ZMAT(comp::kExpansionJoint) = 1300;
    ZOD(comp::kExpansionJoint) = 27;
    ZDIMC(comp::kExpansionJoint) = 0.3f;  // thickness alternative
    float a7 = 0, a8 = 0;
    B_TSTEM1(1.5f, 0, 0, 2.5f, 0, 0, a7, a8);
    ASSERT_EQ(Calls::count, 2);
    EXPECT_FLOAT_EQ(a7, 10);
    EXPECT_FLOAT_EQ(a8, 11);
    EXPECT_FLOAT_EQ(Calls::component[1], 12);
    for (int call : {0, 1}) {
        EXPECT_FLOAT_EQ(P(call, 1), 100);
        EXPECT_FLOAT_EQ(P(call, 2), 100);
        EXPECT_FLOAT_EQ(P(call, 3), 400);
        EXPECT_FLOAT_EQ(P(call, 4), 130);
        EXPECT_FLOAT_EQ(P(call, 61), 1300);
        EXPECT_FLOAT_EQ(P(call, 63), 0.3f);
    }
    EXPECT_FLOAT_EQ(P(0, 25), 24);  // 25 - 2 x 0.5
    EXPECT_FLOAT_EQ(P(0, 38), 1);
    EXPECT_FLOAT_EQ(P(0, 30), 0);   // nothing read yet
    EXPECT_FLOAT_EQ(P(1, 25), 24.25f);
    EXPECT_FLOAT_EQ(P(1, 30), 29);
    EXPECT_FLOAT_EQ(P(1, 58), 0.5f);
    EXPECT_FLOAT_EQ(P(1, 39), 31);
    EXPECT_FLOAT_EQ(P(1, 42), 1109);
    EXPECT_FLOAT_EQ(P(1, 69), 2.5f);
    EXPECT_TRUE(read_section(122));
    EXPECT_TRUE(read_section(124));
    // Joint words back after the rear run.
    EXPECT_FLOAT_EQ(ZTYP(comp::kExpansionJoint), 93);
    EXPECT_FLOAT_EQ(ZTKS(comp::kExpansionJoint), 100);
    EXPECT_FLOAT_EQ(ZDIMJ(slot::kSupportDetails), 84);
    EXPECT_FLOAT_EQ(ZDIMI(comp::kJointSize), 98);
    EXPECT_FLOAT_EQ(ZOD(comp::kExpansionJoint), 27);

    // Under an ASME code the run is for the report only: the joint it settled
    // is not handed to the design.
    ZTYP(comp::kExpansionJoint) = 0;
    ZTKS(comp::kExpansionJoint) = 0;
    ZDIMJ(slot::kSupportDetails) = 0;
    DESIGN_CODE() = 1.0f;
    B_TSTEM1(1.5f, 0, 0, 2.5f, 0, 0, a7, a8);
    EXPECT_FLOAT_EQ(ZTYP(comp::kExpansionJoint), 0);
    EXPECT_FLOAT_EQ(ZTKS(comp::kExpansionJoint), 0);
    EXPECT_FLOAT_EQ(ZDIMJ(slot::kSupportDetails), 0);
}

TEST_F(GermanRuns, RemovableKindFlangesAndSection) {
    struct Case {
        float type, rear_code, rear_ts;
        float kind;
        int section;
    };
    const Case cases[] = {
        {2, 75, 0, 1, 122},   // U-tube rear head: kind 1, no rear tubesheet
        {3, 75, 1109, 2, 122},  // floating head: kind 2 stores 122
        {3, 60, 1109, 2, 122},
        {4, 60, 1109, 2, 122},  // kettle with a rear head below 70
        {4, 75, 1109, 1, 124},
        {2, 60, 1109, 0, 124},
    };
    for (const Case& c : cases) {
        SetUp();
        EXCHANGER_TYPE() = c.type;
        ZTYP(comp::kRearHeadCylinder) = c.rear_code;
        ZMAT(comp::kRearTubesheet) = c.rear_ts;
        float a7 = 0, a8 = 0;
        B_TSTEM2(9, 9, 9, 9, 9, 9, a7, a8);
        ASSERT_EQ(Calls::count, 1);
        EXPECT_FLOAT_EQ(P(0, 28), c.kind) << c.type << " " << c.rear_code;
        EXPECT_FLOAT_EQ(Calls::component[0], c.rear_ts > 0 ? 12.0f : 11.0f);
        EXPECT_FLOAT_EQ(a7, 10);
        EXPECT_FLOAT_EQ(a8, 20);
        EXPECT_TRUE(read_section(c.section));
        EXPECT_FALSE(read_section(c.section == 122 ? 124 : 122));
    }
}

TEST_F(GermanRuns, RemovableReadsOneFlangeAndKeepsTheLast) {
    EXCHANGER_TYPE() = 2;
    ZTYP(comp::kRearHeadCylinder) = 75;
    ZTYP(comp::kFrontHeadCylinder) = 35;     // bonnet: the tube side has no flanged cover
    ZMAT(comp::kFrontShellFlange) = 1109;  // shell flange: read section 21
    flange_section(21, 28, 0.4f);
    TS_TEST_PRESSURE() = 0;
    SS_TEST_PRESSURE() = 0;
    float a7 = 0, a8 = 0;
    B_TSTEM2(0, 0, 0, 0, 0, 0, a7, a8);
    EXPECT_FLOAT_EQ(P(0, 3), 409.5f);  // 1.3 x 315
    EXPECT_FLOAT_EQ(P(0, 4), 195);     // 1.3 x 150
    EXPECT_FLOAT_EQ(P(0, 9), 1.5f);
    EXPECT_FLOAT_EQ(P(0, 10), 1.05f);
    EXPECT_FLOAT_EQ(P(0, 12), 1.05f);
    EXPECT_FLOAT_EQ(P(0, 25), 24.25f);
    EXPECT_FLOAT_EQ(P(0, 30), 28);
    EXPECT_FLOAT_EQ(P(0, 47), 0);
    EXPECT_FLOAT_EQ(P(0, 56), 0.4f);
    EXPECT_FLOAT_EQ(P(0, 58), 0);
    EXPECT_FLOAT_EQ(P(0, 66), 0);
    EXPECT_FLOAT_EQ(P(0, 69), 0);

    // Both sides with flanged covers: nothing read, the last values stay and
    // Di is the shell's.
    ZTYP(comp::kFrontHeadCylinder) = 40;
    ZMAT(comp::kFrontTubesheetFlange) = 1109;
    flange_section(17, 99, 9);
    B_TSTEM2(0, 0, 0, 0, 0, 0, a7, a8);
    EXPECT_FLOAT_EQ(P(1, 25), 24);
    EXPECT_FLOAT_EQ(P(1, 30), 28);
    EXPECT_FLOAT_EQ(P(1, 56), 0.4f);
    EXPECT_FLOAT_EQ(P(1, 58), 0);
}

// TEMA record of the tubesheet: eta 0.558437, S 20,000 psi at 300 F and
// 20,000 psi at 70 F, F 1.25, G 25 in (word 2.12).
class TubesheetMawp : public GermanRuns {
protected:
    void tema_record(int section, float type, bool si_run) {
        const float len = si_run ? 25.4f : 1.0f, stress = si_run ? 137.895f / 20000.0f : 1.0f;
        rec(1, 77) = type;
        rec(1, 76) = 0.558437f;
        rec(1, 49) = 300;
        rec(1, 60) = 20000 * stress;
        rec(2, 7) = 70;
        rec(2, 8) = 20000 * stress;
        rec(2, 11) = 1.25f;
        rec(2, 12) = 25 * len;
        rec(2, 13) = 1.25f;  // floating: F and G in words 2.13 and 2.14
        rec(2, 14) = 25 * len;
        rec(2, 15) = 20000 * stress;
        rec(2, 16) = 20000 * stress;
        store_section(section);
    }
};

TEST_F(TubesheetMawp, TemaBendingInverted) {
    // eta S (3 t / (F G))^2: corroded 1.75 in: 0.558437 x 20000 x 0.168^2 =
    // 315.23 psi; SI 44.45 mm, 635 mm, 137.895 N/mm2: 2.17341 N/mm2.
    // New 2 in: 0.558437 x 20000 x 0.192^2 = 411.71 psi (2.83874 N/mm2).
    struct Case {
        bool si;
        float type, selection, comp;
        int row, cold_row;
        float mawp, map;
    };
    const Case cases[] = {
        {false, 0, 0, 11, 11, 124, 315.226f, 411.72f},
        {true, 0, 0, 11, 11, 124, 2.17341f, 2.83874f},
        {false, 1, 2, 11, 11, 124, 315.226f, 411.72f},
        {false, 2, 0, 11, 12, 125, 315.226f, 411.72f},  // floating under comp 11
        {true, 8, 0, 12, 12, 125, 2.17341f, 2.83874f},
    };
    for (const Case& c : cases) {
        SetUp();
        MAWP_TABLE_BLOCK = {};
        ZDIMI(slot::kExchanger) = c.selection;
        const int section = static_cast<int>(c.comp);
        tema_record(section, c.type, c.si);
        const float len = c.si ? 25.4f : 1.0f;
        // Total 2 in, allowances 0.125 in each side.
        B_TSMAWP(0, 2 * len, 0.125f * len, 0.125f * len, c.comp);
        for (int row : {c.row, c.cold_row}) {
            EXPECT_NEAR(MAWP_TABLE(row, 3), c.mawp, c.mawp * 2e-5f) << row << " type " << c.type;
            EXPECT_NEAR(MAWP_TABLE(row, 6), c.map, c.map * 2e-5f) << row;
            EXPECT_FLOAT_EQ(MAWP_TABLE(row, 1), 300);
            EXPECT_FLOAT_EQ(MAWP_TABLE(row, 4), 70);
        }
        EXPECT_NEAR(area(2, 9), c.mawp, c.mawp * 2e-5f);
        // The other rows stay empty (no analysis values; selection 2 repeats
        // the TEMA values under comp and 124).
        const int other = c.row == 11 ? 12 : 11;
        if (c.selection != 2) {
            EXPECT_FLOAT_EQ(MAWP_TABLE(other, 3), 0) << other;
        }
    }
}

TEST_F(TubesheetMawp, GivenThicknessAndOtherTypes) {
    // Given 1.75 in less allowances: tc 1.75, tn 2.0 in, as above.
    tema_record(11, 0, false);
    B_TSMAWP(1.75f, 2.5f, 0.125f, 0.125f, 11);
    EXPECT_NEAR(MAWP_TABLE(11, 3), 315.226f, 0.01f);
    EXPECT_NEAR(MAWP_TABLE(11, 6), 411.72f, 0.01f);
    // U-tube without selection 2, and a record without F G: nothing.
    MAWP_TABLE_BLOCK = {};
    tema_record(11, 1, false);
    B_TSMAWP(0, 2, 0.125f, 0.125f, 11);
    EXPECT_FLOAT_EQ(MAWP_TABLE(11, 3), 0);
    rec(1, 77) = 0;
    store_section(11);
    B_TSMAWP(0, 2, 0.125f, 0.125f, 11);
    EXPECT_FLOAT_EQ(MAWP_TABLE(11, 3), 0);
    EXPECT_FLOAT_EQ(MAWP_TABLE(124, 3), 0);
}

// The MAWP of a floating tubesheet as built is the rating the tubesheet
// driver found (here 375 psi shell side, 500 psi tube side), and none before
// it has rated the plate; the MAP its rating new at the test temperature
// (here 540 and 610 psi; 0 where that rating holds none). The design cases'
// margins the analysis left (its page, B_RL0114, prints the rows). Rear
// side, plate
// h 1.0 in less allowances ct = cs' = 0.125 in, h'g 0.0625 in; S 20,000 psi
// at design and test temperature (ratio 1):
//   case 1 (Ps 0, Pt 200): sigma 10,000 / 30,000, tau 2,000 / 16,000:
//          min(3.0, 8.0) = 3.0;
//   case 2 (Ps 150, Pt 0): sigma -12,000, tau -1,500: min(2.5, 10.667) = 2.5;
//   case 3 (Ps 150, Pt 200): sigma 6,000, tau 500: min(5.0, 32.0) = 5.0;
//   case 4 (no pressure): no stress, no ratio.
// lambda = 2.5 (case 2). The new plate at the test temperature: h' 0.9375 ->
// 1.1875 in, sigma x (0.9375/1.1875)^2 = sigma / 1.604444, tau x 1.0/1.25:
// case 2: 30,000 / (12,000 / 1.604444) = 4.011111 (shear 13.33), case 1
// 4.8133, case 3 8.0222: lambda' = 4.011111 (the margin the MAP no longer
// takes). SI: lengths x 25.4, stresses x 0.00689476, the same factors.
TEST_F(TubesheetMawp, FloatingTubesheetAsBuilt) {
    struct Row {
        float ps, pt, sigma, tau;
    };
    const Row rows[] = {{0, 200, 10000, 2000}, {150, 0, -12000, -1500}, {150, 200, 6000, 500}, {0, 0, 0, 0}};
    for (bool si : {false, true}) {
        SetUp();
        MAWP_TABLE_BLOCK = {};
        FLOATING_TUBESHEET_RESULTS = {};
        const float len = si ? 25.4f : 1.0f, stress = si ? 0.00689476f : 1.0f;
        rec(1, 77) = 3;
        rec(1, 76) = 0.5f;
        rec(1, 60) = rec(2, 8) = 20000 * stress;
        rec(2, 13) = 1;
        rec(2, 14) = 25 * len;
        rec(2, 15) = rec(2, 16) = 20000 * stress;
        store_section(12);
        for (int k = 1; k <= 4; ++k) {
            const Row& r = rows[k - 1];
            FTR(ftr::kShellPressure, 1, 2, k) = r.ps * stress;
            FTR(ftr::kTubePressure, 1, 2, k) = r.pt * stress;
            FTR(ftr::kBendingStress, 1, 2, k) = r.sigma * stress;
            FTR(ftr::kBendingAllowable, 1, 2, k) = 30000 * stress;
            FTR(ftr::kShearStress, 1, 2, k) = r.tau * stress;
            FTR(ftr::kShearAllowable, 1, 2, k) = 16000 * stress;
            FTR(ftr::kThickness, 1, 2, k) = 1.0f * len;
            FTR(ftr::kHgPrime, 1, 2, k) = 0.0625f * len;
        }
        const float mawp_s = 375 * stress, mawp_t = 500 * stress, map_s = 540 * stress, map_t = 610 * stress;
        // Not rated yet: rows 12 and 125 keep the TEMA values.
        FLOATING_BUILT_MAWP = {};
        B_TSMAWP(1.0f * len, 1.25f * len, 0.125f * len, 0.125f * len, 12);
        const float tema = MAWP_TABLE(125, 3);
        EXPECT_GT(tema, 0.0f) << si;
        EXPECT_FLOAT_EQ(MAWP_TABLE(12, 3), tema) << si;
        FloatingRating& rating = FLOATING_BUILT_MAWP.side[1].rating;
        rating.rated = true;
        rating.shell.mawp = mawp_s;
        rating.tube.mawp = mawp_t;
        rating.shell_map.mawp = map_s;
        rating.tube_map.mawp = map_t;
        B_TSMAWP(1.0f * len, 1.25f * len, 0.125f * len, 0.125f * len, 12);
        const FloatingBuiltMawp& m = FLOATING_BUILT_MAWP.side[1];
        EXPECT_FLOAT_EQ(m.rating.shell.mawp, mawp_s) << si;
        EXPECT_NEAR(m.factor, 2.5f, 1e-5f) << si;
        EXPECT_FLOAT_EQ(m.governing_case, 2) << si;
        EXPECT_NEAR(m.cold_factor, 4.011111f, 2e-5f) << si;
        EXPECT_FLOAT_EQ(m.cold_case, 2) << si;
        EXPECT_NEAR(MAWP_TABLE(12, 3), mawp_s, mawp_s * 2e-5f) << si;
        EXPECT_NEAR(MAWP_TABLE(12, 6), map_s, map_s * 2e-5f) << si;
        EXPECT_NEAR(MAWP_TABLE(125, 3), mawp_t, mawp_t * 2e-5f) << si;
        EXPECT_NEAR(MAWP_TABLE(125, 6), map_t, map_t * 2e-5f) << si;
        // A MAP search that found none: that column says none, the MAWP stays.
        FLOATING_BUILT_MAWP.side[1].rating.tube_map = {};
        FLOATING_BUILT_MAWP.side[1].rating.tube_map.none_passes = true;
        B_TSMAWP(1.0f * len, 1.25f * len, 0.125f * len, 0.125f * len, 12);
        EXPECT_EQ(MAWP_TABLE(125, 6), 0.0f) << si;
        EXPECT_NEAR(MAWP_TABLE(125, 3), mawp_t, mawp_t * 2e-5f) << si;
    }
    FLOATING_TUBESHEET_RESULTS = {};
    FLOATING_BUILT_MAWP = {};
}

TEST_F(TubesheetMawp, NoAnalysisKeepsTheTemaValues) {
    // The analysis did not run for the front side (its words 0): the TEMA
    // values of rows 11 and 124 stay, with no division by 0.
    tema_record(11, 0, false);
    FLOATING_MAWP_DATA(fmd::kAo) = 12;  // the rear side's analysis only
    FLOATING_MAWP_DATA(fmd::kEffectiveLigament + 1) = 0.3f;
    FLOATING_MAWP_DATA(fmd::kFmMax + 1) = 0.2f;
    B_TSMAWP(0, 2, 0.125f, 0.125f, 11);
    EXPECT_NEAR(MAWP_TABLE(11, 3), 315.226f, 0.01f);
    EXPECT_NEAR(MAWP_TABLE(124, 6), 411.72f, 0.01f);
}

}  // namespace
