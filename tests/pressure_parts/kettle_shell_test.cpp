// The kettle shell: the reducer's length, the kettle cylinder's diameter and
// design length, the rings of the reducer's two ends, and the ring cases of
// the fixed-tubesheet analysis.
#include <cmath>
#include <cstring>
#include <regex>

#include "common/flange_input.h"
#include "common/ring_results.h"
#include "common/run_reset.h"
#include "cylinder_fixture.h"
#include "example_run.h"
#include "common/component_store.h"
#include "pressure_parts/design_conditions.h"
#include "pressure_parts/kettle_junction.h"
#include "pressure_parts/kettle_shell.h"

using namespace cylinder_test;

namespace {

float stored(std::int64_t c, int w) {
    std::int64_t not_stored = 0;
    DSKIO(1, 0, 4, c, not_stored);
    return not_stored == 0 ? COMPONENT_WORKAREA(w) : -1.0f;
}

// A kettle in US units: shell 24 in OD x 1/2 in, kettle cylinder 40 in OD x
// 3/4 in, a 30 degree reducer between them, SA-516 70 throughout, 150 psi at
// 200 F, c 0.125 in, no mill tolerance, tubes 192 in.
class KettleRun : public CylinderRun {
protected:
    void SetUp() override {
        CylinderRun::SetUp();
        TEMA_CLASS() = 4;
        EXCHANGER_TYPE() = 4;
        ZNO(slot::kShellSide) = ZNO(slot::kTubeSide) = 200;
        SS_DESIGN_PRESSURE() = TS_DESIGN_PRESSURE() = 150;
        ZDIMA(slot::kShellSide) = ZDIMA(slot::kTubeSide) = 0.125f;
        ZDIMI(comp::kFloatingHeadFactorA) = ZDIMJ(comp::kFloatingHeadFactorA) = -1;  // no mill tolerance
        RUN_CONTROL(rc::kRound14) = 2;
        RUN_CONTROL(rc::kRound19) = 0.1875f;
        ZDIMD(slot::kTubesheetTubeSide) = 30;
        ZDIMB(comp::kTubes) = 192;
        ZMAT(comp::kShell) = 1109;
        ZOD(comp::kShell) = 24;
        ZTKS(comp::kShell) = 0.5f;
        ZMAT(comp::kKettleShell) = 1109;
        ZOD(comp::kKettleShell) = 40;
        ZTKS(comp::kKettleShell) = 0.75f;
        ZMAT(comp::kKettleReducer) = 1109;
        ZTYP(comp::kKettleReducer) = 6;
        ZMAT(comp::kKettleRing) = ZMAT(comp::kShellRing) = 0;
    }
    // The shell as the shell driver leaves it, then the kettle.
    static void kettle() {
        B_CMPSET(1, 0, 0);
        B_KETTLE();
    }
};

// A fixed-tubesheet kettle given no kettle diameter takes 1.2 x 24 in =
// 28.8 in, rounded up to 28.8125 in, with message 16; its rings are left to
// the tubesheet analysis. The shell's end length defaults to 3 x 2 in.
TEST_F(KettleRun, FixedTubesheetKettleTakesTheDefaultDiameterAndNoRing) {
    EXCHANGER_TYPE() = 1;
    ZOD(comp::kKettleShell) = 0;
    kettle();
    EXPECT_FLOAT_EQ(ZOD(comp::kKettleShell), 28.8125f);
    EXPECT_EQ(count("Message,Warning;  16;127;"), 1) << message_lines();
    EXPECT_FLOAT_EQ(ZDIMA(comp::kShell), 6.0f);
    EXPECT_EQ(ZTYP(comp::kKettleRing), 0.0f);
    EXPECT_EQ(ZTYP(comp::kShellRing), 0.0f);
    EXPECT_EQ(stored(183, 1), -1.0f);
}

// The reducer's axial length: inside diameters 40 and 24 in win over the
// outside ones (42 - 24.5 = 17.5 in would give 30.31 in): 16 / tan 30 =
// 27.71 in, rounded up to 27.75 in; the angle comes from the general cone
// angle; the stored section carries the same length.
TEST_F(KettleRun, ReducerLengthFromItsInsideDiameters) {
    ZOD(comp::kKettleShell) = 42;
    ZOD(comp::kShell) = 24.5f;
    ZDIMH(comp::kKettleReducer) = 40;
    ZDIMD(comp::kKettleReducer) = 24;
    kettle();
    EXPECT_FLOAT_EQ(ZDIMG(comp::kKettleReducer), 30.0f);
    EXPECT_FLOAT_EQ(ZDIMA(comp::kKettleReducer), 27.75f);
    // Without inside diameters the outside ones: 17.5 / tan 30 = 30.311 ->
    // 30.3125 in, the length the reducer's section holds too.
    ZDIMH(comp::kKettleReducer) = ZDIMD(comp::kKettleReducer) = 0;
    B_KETTLE();
    EXPECT_FLOAT_EQ(ZDIMA(comp::kKettleReducer), 30.3125f);
    EXPECT_FLOAT_EQ(stored(126, 57), 30.3125f);
}

// The kettle cylinder's design length. Not a fixed-tubesheet exchanger: 1.1 x
// 192 = 211.2 in, and with a welded torispherical shell cover (straight flange
// 1.5 in, depth 8 in) 211.2 + 1.5 + 0.333 x 6.5 = 214.8645 -> 214.875 in;
// under design code 4 with a low design-code switch 211.2 + 1.5 + 0.4 x 6.5 =
// 215.3 -> 215.3125 in. Fixed tubesheets: the tube length, or with inertia
// option 2 the tube length less the shell's two end lengths (6 in) and two
// cone lengths (8 in / tan 30 = 13.8564 in): 152.287 -> 152.3125 in.
TEST_F(KettleRun, KettleCylinderDesignLength) {
    const struct {
        const char* name;
        float type, rear_flange, entered, inertia_option, code, switch_125;
        float length;
    } cases[] = {
        {"no cover term with a rear shell flange", 4, 1, 0, 0, 1, 0, 211.25f},
        {"formed cover welded on", 4, 0, 0, 0, 1, 0, 214.875f},
        {"entered length", 4, 0, 150, 0, 1, 0, 150},
        {"design code 4", 4, 0, 0, 0, 4, 20, 215.3125f},
        {"fixed tubesheets", 1, 0, 0, 0, 1, 0, 192},
        {"fixed tubesheets, inertia option 2", 1, 0, 0, 2, 1, 0, 152.3125f},
        {"at least 6 in", 1, 0, 4, 0, 1, 0, 6},
    };
    for (const auto& c : cases) {
        COMPONENT_MASTER = {};
        SetUp();
        ZMAT(comp::kKettleReducer) = 0;  // the cone length from the two cylinders
        EXCHANGER_TYPE() = c.type;
        ZMAT(comp::kRearShellFlange) = c.rear_flange;
        ZTYP(comp::kShellCover) = 3;
        ZNO(comp::kShellCover) = 1.5f;
        ZDIMB(comp::kShellCover) = 8;
        ZDIMD(comp::kKettleShell) = c.entered;
        ZDIMS(comp::kKettleRing) = c.inertia_option;
        code(c.code);
        ZDIMG(slot::kTubeSide) = c.switch_125;
        kettle();
        EXPECT_NEAR(ZDIMG(comp::kKettleShell), c.length, 1e-4f) << c.name;
        EXPECT_GT(stored(127, 4), 0.0f) << c.name;
    }
}

// The rings of a kettle that is not on fixed tubesheets: both ends designed
// (ring type 2 under the ASME rules), the record stored as section 183 with
// both ends' groups and the reducer's own half angle; none under code family 3.
TEST_F(KettleRun, RingsOfBothEnds) {
    ZDIMG(comp::kKettleReducer) = 25;  // the reducer's own angle, not the general 30
    kettle();
    EXPECT_FLOAT_EQ(ZTYP(comp::kKettleRing), 2.0f);
    EXPECT_FLOAT_EQ(ZTYP(comp::kShellRing), 2.0f);
    EXPECT_FLOAT_EQ(stored(183, jr::kPressure), 150.0f);
    EXPECT_FLOAT_EQ(stored(183, jr::kLargeEndGroup + jr::kHalfAngle), 25.0f);
    EXPECT_FLOAT_EQ(stored(183, jr::kSmallEndGroup + jr::kHalfAngle), 25.0f);
    // Q at the large end, P R / 2 with R the kettle's corroded inside radius
    // (40 - 1.5 + 0.25) / 2 = 19.375 in: 1453.1 lb/in; at the small end 11.625
    // in: 871.9 lb/in.
    EXPECT_NEAR(stored(183, jr::kLargeEndGroup + jr::kLineLoad), 150.0f * 19.375f / 2.0f, 0.01f);
    EXPECT_NEAR(stored(183, jr::kSmallEndGroup + jr::kLineLoad), 150.0f * 11.625f / 2.0f, 0.01f);
}

TEST_F(KettleRun, NoRingsUnderCodeFamily3) {
    CODE_FAMILY() = 3;
    kettle();
    EXPECT_EQ(ZTYP(comp::kKettleRing), 0.0f);
    EXPECT_EQ(ZTYP(comp::kShellRing), 0.0f);
    EXPECT_EQ(stored(183, 1), -1.0f);
}

// Design code 4 with a 20 degree reducer: a reducer without thickness takes
// the kettle cylinder's; a thinner given one keeps it, with message 900; the
// shell without a given thickness takes the kettle's too.
TEST_F(KettleRun, DesignCode4SteepReducerAndShellAsThickAsTheKettle) {
    code(4);
    ZDIMG(comp::kKettleReducer) = 20;
    ZTKS(comp::kKettleReducer) = 0;
    ZTKS(comp::kKettleShell) = 1.0f;
    kettle();
    EXPECT_GE(ZTKS(comp::kKettleReducer), 1.0f);
    EXPECT_FLOAT_EQ(ZTKS(comp::kShell), 1.0f);
    EXPECT_EQ(count("Message,Warning; 900;"), 0) << message_lines();

    ZTKS(comp::kKettleReducer) = 0.625f;
    RAW_INPUT(456) = 0.5f;  // the shell's thickness given
    ZTKS(comp::kShell) = 0.5f;
    B_KETTLE();
    EXPECT_EQ(count("Message,Warning; 900;126;"), 1) << message_lines();
    EXPECT_EQ(count("Message,Warning; 900; 1;"), 1) << message_lines();
    EXPECT_FLOAT_EQ(ZTKS(comp::kShell), 0.5f);
}

// Design code 2: the small-end ring asks for a thicker shell; the shell is
// designed again with that wall and the rings once more, until neither end
// asks: the junction's effective area then covers the required one, no loop
// limit is reached, and the shell's section records the wall as required.
TEST_F(KettleRun, DesignCode2ThickensTheShellForTheSmallEnd) {
    code(2);
    ZTKS(comp::kShell) = 0.3125f;
    kettle();
    EXPECT_GT(ZTKS(comp::kShell), 0.3125f);
    EXPECT_FLOAT_EQ(stored(1, 3), ZTKS(comp::kShell));
    EXPECT_FLOAT_EQ(ZTYP(comp::kShellRing), 1.0f);
    EXPECT_EQ(count("Message,Error;2002;"), 0) << message_lines();
    EXPECT_GE(stored(183, jr::kSmallEndGroup + jr::kEffectiveArea),
              stored(183, jr::kSmallEndGroup + jr::kRequiredArea));
}

// B_RESSTO writes words 5-39 of its row only, from the junction record and
// the ring results as the fixed-tubesheet analysis reads them.
TEST_F(KettleRun, CaseRowTakesItsWordsFromTheJunctionAndTheResults) {
    RING_CASE_TABLE_BLOCK.w.fill(-7.0f);
    float junction[100], results[200];
    for (int w = 1; w <= 100; ++w) junction[w - 1] = 1000.0f + w;
    for (int w = 1; w <= 200; ++w) results[w - 1] = 2000.0f + w;
    JUNCTION_LOADS.from_tubesheet(1) = 11;
    JUNCTION_LOADS.computed(1) = 12;
    JUNCTION_LOADS.from_tubesheet(2) = 21;
    JUNCTION_LOADS.computed(2) = 22;
    ZDIMS(comp::kKettleRing) = 2;
    const std::int64_t row = 3;
    B_RESSTO(junction, results, row);
    const float expected[41] = {0,    -7,   -7,   -7,   -7,   11,   12,   1017, 21,   22,   1038, 1019, 1040, 1022,
                                1043, 2007, 2008, 1024, 1025, 1045, 1046, 2022, 2042, 2024, 2067, 2025, 2026, 2027,
                                2028, 2037, 2044, 2070, 2045, 2046, 2047, 2048, 2057, 2,    2023, 2043, -7};
    for (int w = 1; w <= 40; ++w) EXPECT_FLOAT_EQ(RING_CASE_TABLE(w, row), expected[w]) << w;
    for (std::int64_t r : {1, 2, 4})
        for (int w = 1; w <= 40; ++w) EXPECT_FLOAT_EQ(RING_CASE_TABLE(w, r), -7.0f) << r << " " << w;
}

// B_KLSWAP: the first call keeps the ring slots, the next ones put them back
// and clear the saved total areas; a new run keeps afresh.
TEST_F(KettleRun, RingSwapSavesOnceAndRestores) {
    auto set = [](float v) {
        for (int c : {183, 184}) {
            ZTKS(c) = v;
            ZDIMA(c) = v + 1;
            ZDIMG(c) = v + 2;
            ZNO(c) = v + 3;
            ZOD(c) = v + 4;
            ZMAT(c) = v + 5;
        }
    };
    auto expect = [](float v, const char* when) {
        for (int c : {183, 184}) {
            EXPECT_FLOAT_EQ(ZTKS(c), v) << when;
            EXPECT_FLOAT_EQ(ZDIMA(c), v + 1) << when;
            EXPECT_FLOAT_EQ(ZDIMG(c), v + 2) << when;
            EXPECT_FLOAT_EQ(ZNO(c), v + 3) << when;
            EXPECT_FLOAT_EQ(ZOD(c), v + 4) << when;
            EXPECT_FLOAT_EQ(ZMAT(c), v + 5) << when;
        }
    };
    set(10);
    B_KLSWAP();
    expect(10, "saved");
    set(50);
    RING_RESULTS(115) = RING_RESULTS(116) = 9;
    B_KLSWAP();
    expect(10, "second call");
    EXPECT_EQ(RING_RESULTS(115), 0.0f);
    EXPECT_EQ(RING_RESULTS(116), 0.0f);
    set(60);
    B_KLSWAP();
    expect(10, "third call");

    reset_run_state();
    set(70);
    B_KLSWAP();
    set(80);
    B_KLSWAP();
    expect(70, "next run");
}

class KettleExample : public DesignRunTest {};

// AKT (SI): 18 bar at 95 C with the 700 kg/m3 static head over the 1524 mm
// kettle: 1.8 + 700 x 9.80665 x 1.524 / 1e6 = 1.81046 N/mm2. Reducer 1524 to
// 914 mm at the general 30 degrees: (1524 - 914) / tan 30 = 1056.57 -> 1057
// mm. Kettle cylinder 16 mm as given (1524 x 1.81046 / (2 x 137.9 x 0.85 +
// 1.81046) + 0.6 + 3 = 15.28 mm required, c1 0.6 mm of a 16 mm plate), its
// design length 1.1 x 6096 + 42 +
// 0.333 x (436 - 42) = 6878.80 -> 6879 mm (welded 14 mm KORBBOGEN cover: flange
// 3 x 14 = 42 mm, depth 0.255 x 1524 - 0.635 x 14 = 379.73 -> 380 + 14 + 42).
TEST_F(KettleExample, AktKettleShell) {
    RunFolders f;
    stage_design_tables(f);
    f.put(f.work, "AKT_CS.ZTT", example_text("AKT_CS"));
    run_design(f, "AKT_CS");
    EXPECT_FLOAT_EQ(ZDIMD(slot::kTubesheetTubeSide), 30.0f);
    EXPECT_FLOAT_EQ(ZDIMG(comp::kKettleReducer), 30.0f);
    EXPECT_FLOAT_EQ(ZDIMA(comp::kKettleReducer), 1057.0f);
    EXPECT_FLOAT_EQ(stored(126, 57), 1057.0f);
    EXPECT_FLOAT_EQ(stored(127, 4), 16.0f);
    EXPECT_FLOAT_EQ(ZTKS(comp::kKettleShell), 16.0f);
    EXPECT_FLOAT_EQ(ZDIMG(comp::kKettleShell), 6879.0f);
    EXPECT_NEAR(stored(183, jr::kPressure), 1.81046f, 1e-4f);
    EXPECT_FLOAT_EQ(stored(183, jr::kLargeEndGroup + jr::kHalfAngle), 30.0f);
    EXPECT_FLOAT_EQ(stored(183, jr::kSmallEndGroup + jr::kHalfAngle), 30.0f);
    EXPECT_FLOAT_EQ(ZTYP(comp::kKettleRing), 2.0f);
    EXPECT_FLOAT_EQ(ZTYP(comp::kShellRing), 2.0f);
}

// B_KLRING for load cases 1 to 4 after the AKT design: each row's Q is P R /
// 2 at each end (corroded inside radii 1524/2 - 16 + 3 = 749 mm and 914/2 -
// 12 + 3 = 448 mm), the rings' k is 1 for one material (and stays 1 where an
// end needs no ring), and the caller's buffers are as they were.
TEST_F(KettleExample, RingCasesLeaveTheCallersBuffers) {
    RunFolders f;
    stage_design_tables(f);
    f.put(f.work, "AKT_CS.ZTT", example_text("AKT_CS"));
    run_design(f, "AKT_CS");
    for (int w = 1; w <= 600; ++w) COMPONENT_WORKAREA(w) = 0.5f * w, COMPONENT_RECORD(w) = 0.25f * w;
    for (int w = 1; w <= kFlangeInputWords; ++w) FLANGE_INPUT(w) = -1.0f * w;
    const ComponentBufferBlock workarea = COMPONENT_WORKAREA_BLOCK, record = COMPONENT_RECORD_BLOCK;
    const FlangeInputBlock input = FLANGE_INPUT_BLOCK;
    for (std::int64_t k = 1; k <= 4; ++k) {
        float p = 0.5f * static_cast<float>(k);
        B_KLRING(p, k);
        EXPECT_NEAR(RING_CASE_TABLE(12, k), p * 374.5f, 1e-3f * p * 374.5f) << k;
        EXPECT_NEAR(RING_CASE_TABLE(11, k), p * 224.0f, 1e-3f * p * 224.0f) << k;
        EXPECT_FLOAT_EQ(RING_CASE_TABLE(15, k), 1.0f) << k;
        EXPECT_FLOAT_EQ(RING_CASE_TABLE(16, k), 1.0f) << k;
        EXPECT_FLOAT_EQ(CURRENT_COMPONENT(), 126.0f);
    }
    EXPECT_EQ(RING_CASE_TABLE(12, 5), 0.0f);
    EXPECT_TRUE(std::memcmp(&workarea, &COMPONENT_WORKAREA_BLOCK, sizeof workarea) == 0);
    EXPECT_TRUE(std::memcmp(&record, &COMPONENT_RECORD_BLOCK, sizeof record) == 0);
    EXPECT_TRUE(std::memcmp(&input, &FLANGE_INPUT_BLOCK, sizeof input) == 0);
    EXPECT_NEAR(stored(183, jr::kPressure), 2.0f, 1e-6f);
}

// AKT under Division 2 (division code 1998 = 2, ASME division 1109 = 2): the kettle design runs the
// junction analysis, here with the reducer's ends on the cylinders' inside
// diameters (1524 - 2 x 16 = 1492 mm, 914 - 2 x 12 = 890 mm) and the design
// pressure of 1.81046 N/mm2.
TEST_F(KettleExample, DivisionTwoRunsTheJunctionAnalysis) {
    RunFolders f;
    stage_design_tables(f);
    std::string text = example_text("AKT_CS");
    const std::string division = "\"ASME division\",\"1 Division 1\",\"\",\"1\",1998,1\n";
    ASSERT_NE(text.find(division), std::string::npos);
    text.replace(text.find(division), division.size(), "\"ASME division\",\"2 Division 2\",\"\",\"1\",1998,2\n");
    f.put(f.work, "AKT_CS.ZTT", text);
    run_design(f, "AKT_CS");
    EXPECT_EQ(RAW_INPUT(1109), 2.0f);
    KettleJunctionState& s = KETTLE_JUNCTION_STATE;
    EXPECT_FLOAT_EQ(s.R_L, 746.0f + ZDIME(comp::kKettleReducer));
    EXPECT_FLOAT_EQ(s.R_s, 445.0f + ZDIME(comp::kKettleReducer));
    EXPECT_FLOAT_EQ(s.alpha, 30.0f);
    EXPECT_NEAR(s.P(1), 1.81046f, 1e-4f);
    EXPECT_LT(s.k(1), 0.0f);
    EXPECT_GT(s.k(5), 0.0f);
    EXPECT_NE(s.side(1, kj::kLarge, kj::kCylinder, 1).sm, 0.0f);
}

}  // namespace
