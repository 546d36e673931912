// The bundle set-up B_BUNDLE on an exchanger filled by hand: the head chosen
// for the TEMA standards, the outer tube limit with its check, the U-bend
// thinning check, the baffle-cut and pattern notes, the tube count against
// the layout, and what reaches the tube-layout component's records. Every
// case runs in US customary and SI (lengths x 25.4).
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bundle/bundle_setup.h"
#include "bundle/layout_handover.h"
#include "common/run_control.h"
#include "common/trace_control.h"
#include "common/tube_layout.h"
#include "tube_joint_fixture.h"

namespace {

constexpr float kUnits[] = {1.0f, 2.0f};
constexpr float kEps = 1e-20f;

class BundleSetup : public tube_joint_test::TubeJointRun {
protected:
    // A 24 in x 3/8 in shell (23.25 in bore) of SA-516 70 with equal front
    // and rear cylinders, rear head M (fixed tubesheet), TEMA class C, one
    // pass of 3/4 in x 0.065 in tubes at 1 in square pitch, 240 in long,
    // nine single-segmental baffles at 12 in cut 25 %.
    void exchanger(float u) {
        COMPONENT_MASTER = {};
        RAW_INPUT_BLOCK = {};
        COMPONENT_RECORD_BLOCK = {};
        reset_run_state_of_bundle();
        if (u == 1) us();
        else si();
        code(1);
        RUN_CONTROL(rc::kPressureFactor) = u == 1 ? 1.0f : 0.006894757f;
        TEMA_CLASS() = 2;
        EXCHANGER_TYPE() = 1;
        const float L = LENGTH_PER_INCH();
        for (int c : {1, 2, 3}) {
            ZOD(c) = 24 * L;
            ZTKS(c) = 0.375f * L;
            ZMAT(c) = 1109;
        }
        ZDIMH(comp::kShell) = 23.25f * L;
        ZTYP(comp::kShell) = 10;
        ZTYP(comp::kRearHeadCylinder) = 20;
        ZOD(comp::kTubes) = 0.75f * L;
        ZTKS(comp::kTubes) = 0.065f * L;
        ZDIMA(comp::kTubes) = 1.0f * L;
        ZDIMB(comp::kTubes) = 240 * L;
        ZDIMC(comp::kTubes) = 3;
        ZTYP(comp::kBaffles) = 1;
        ZMAT(comp::kBaffles) = 1109;
        ZNO(comp::kBaffles) = 9;
        ZDIME(comp::kBaffles) = 12 * L;
        ZDIMA(comp::kBaffles) = 1;
        ZDIME(comp::kTieRods) = 25;
        ZDIMC(slot::kTubeSide) = 1;
        ZTKS(comp::kFrontTubesheet) = ZTKS(comp::kRearTubesheet) = 1.5f * L;
        ZNO(slot::kShellSide) = ZNO(slot::kTubeSide) = u == 1 ? 100.0f : 37.77778f;  // 100 F
        new_case();
    }
    // The blocks the set-up keeps within a run start from their load-time
    // state in each case.
    static void reset_run_state_of_bundle() {
        LAYOUT_RESULT = {};
        LAYOUT_HANDOVER = {};
        LAYOUT_HANDOVER_RECORDS = {};
        BUNDLE_SETUP_WORDS = {};
        SHELL_NOZZLE_ROLES = {};
        TUBE_LAYOUT.host_layout_flag = 0;
        std::memset(static_cast<void*>(&TUBE_GRID), 0, sizeof TUBE_GRID);
        clear_message_table();
    }
    // Message `number` of `kind` for `component` with its two values, as the
    // line shows them.
    bool sent_with(const char* kind, int number, int component, float v1, float v2) {
        char text[96];
        std::snprintf(text, sizeof text, "Message,%s;%4d;%2d;%f; 0;%f;", kind, number, component, v1, v2);
        return case_lines().find(text) != std::string::npos;
    }
    static std::int64_t row_sum() {
        std::int64_t sum = 0;
        for (std::int64_t r = 1; r <= kLayoutRows; ++r) sum += TUBE_LAYOUT.TubeNumPerRow(r);
        return sum;
    }
};

// The OTL of a class M rear head: 23.25 - 3/16 (baffle clearance) - 1/4 =
// 22.8125 in; baffle OD 23.25 - 3/16 = 23.0625 in; tie rods 3/8 in, six
// (TEMA, shells 15 to 27 in). A given OTL inside the shell bore
// stands; one beyond it gives way to TEMA's. Message 177 when the given one
// exceeds TEMA's by more than 0.01 in (1 mm).
TEST_F(BundleSetup, OuterTubeLimit) {
    const struct {
        float given_in;   // 0: none
        float given_mm;   // the SI run's, 0: none
        float otl_in;     // ZDIMI(comp::kTubes) after, inches (x 25.4 in SI)
        bool message;
    } rows[] = {
        {0, 0, 22.8125f, false},
        {23.0f, 23.0f * 25.4f, 23.0f, true},              // 0.1875 in above
        {22.8175f, 579.4375f + 0.9f, 0, false},           // 0.005 in, 0.9 mm above: within the rounding
        {22.5f, 571.5f, 22.5f, false},                    // smaller than TEMA's: stands
        {24.0f, 24.0f * 25.4f, 22.8125f, true},           // beyond the 23.25 in bore
        {0, 579.4375f + 1.5f, 0, true},                   // SI only: 1.5 mm above
    };
    for (float u : kUnits) {
        for (const auto& r : rows) {
            const float given = u == 1 ? r.given_in : r.given_mm;
            if (given == 0 && (r.given_in != 0 || r.given_mm != 0)) continue;
            exchanger(u);
            const float L = LENGTH_PER_INCH();
            ZDIMI(comp::kTubes) = given;
            B_BUNDLE();
            SCOPED_TRACE(testing::Message() << "units " << u << " given " << given);
            const float expected = r.otl_in > 0 ? r.otl_in * L : given;
            EXPECT_NEAR(ZDIMI(comp::kTubes), expected, 1e-4f * L);
            EXPECT_NEAR(LAYOUT_RESULT.outer_tube_limit_diameter, expected, 1e-4f * L);
            EXPECT_EQ(sent("Limit", 177), r.message ? 1 : 0) << case_lines();
            if (r.message) {
                EXPECT_TRUE(sent_with("Limit", 177, 38, given, 22.8125f * L)) << case_lines();
            }
            EXPECT_NEAR(ZOD(comp::kBaffles), 23.0625f * L, 1e-4f * L);
            if (u == 1) {
                EXPECT_EQ(ZOD(comp::kTieRods), 0.375f);
                EXPECT_EQ(ZNO(comp::kTieRods), 6.0f);
            }
        }
    }
}

// The TEMA standards take the head cylinder of smaller bore, the rear one
// when the bores are equal (the head OD of the call, argument 4, shows it in
// the detail trace). A 22 in x 3/8 in channel (21.25 in bore) in front:
// OTL = 21.25 - 1/4 = 21.0 in.
TEST_F(BundleSetup, HeadOfSmallerBore) {
    const struct {
        float front_od, front_wall, rear_od, rear_wall;
        float head_od;  // argument 4
        float otl;
    } rows[] = {
        {24, 0.375f, 24.25f, 0.5f, 24.25f, 22.8125f},  // both 23.25 in: the rear
        {22, 0.375f, 24, 0.375f, 22, 21.0f},           // the front is smaller
        {24, 0.375f, 22, 0.375f, 22, 21.0f},           // the rear is smaller
    };
    for (float u : kUnits) {
        for (const auto& r : rows) {
            exchanger(u);
            const float L = LENGTH_PER_INCH();
            ZOD(comp::kFrontHeadCylinder) = r.front_od * L;
            ZTKS(comp::kFrontHeadCylinder) = r.front_wall * L;
            ZOD(comp::kRearHeadCylinder) = r.rear_od * L;
            ZTKS(comp::kRearHeadCylinder) = r.rear_wall * L;
            TRACE_CONTROL.set_word(1, "TRAC");
            TRACE_CONTROL.set_word(2, "STEM");
            host_lines().clear();
            B_BUNDLE();
            TRACE_CONTROL = {};
            const std::vector<std::string> lines = host_texts(HOST_CONSOLE);
            std::size_t at = 0;
            while (at < lines.size() && lines[at].find("Enter B_STEMA") == std::string::npos) ++at;
            ASSERT_LT(at + 4, lines.size());
            SCOPED_TRACE(testing::Message() << "units " << u << " front " << r.front_od << " rear " << r.rear_od);
            EXPECT_NEAR(std::stof(lines[at + 4]), r.head_od * L, 1e-3f * L);
            EXPECT_NEAR(ZDIMI(comp::kTubes), r.otl * L, 1e-4f * L);
        }
    }
}

// U-tube rear heads (codes 70 to 79) bend at three tube ODs or the given
// minimum; with item 202 = 7 and a TEMA class the wall before bending is
// t0 = t1 (1 + OD/(4R)) plus the allowance. OD 0.75 in, UBDIA 2.25 in (R
// 1.125 in), t1 0.06 in: 0.06 x (1 + 0.75/4.5) = 0.0700 in > 0.065: 548.
TEST_F(BundleSetup, UBendThinning) {
    const struct {
        float rear_code, item202, tema_class, design_code, ubdia, t1, t1_second, allowance, wall;
        float radius, t0;  // inches; radius 0: no check
        bool warning;
    } rows[] = {
        {71, 7, 2, 1, 2.25f, 0.06f, 0, 0, 0.065f, 1.125f, 0.0700f, true},
        {71, 7, 2, 1, 2.25f, 0.06f, 0, 0, 0.083f, 1.125f, 0.0700f, false},
        // Three ODs when none is given: the same 2.25 in.
        {71, 7, 2, 1, 0, 0.06f, 0, 0, 0.065f, 1.125f, 0.0700f, true},
        // The larger wall less 0.01 in allowance: 0.05 x 7/6 + 0.01 = 0.06833.
        {70, 7, 2, 1, 2.25f, 0.04f, 0.06f, 0.01f, 0.065f, 1.125f, 0.068333f, true},
        // Design code 4: array 21 alone, the allowance still added: 0.07 + 0.01.
        {79, 7, 2, 4, 2.25f, 0.06f, 0.07f, 0.01f, 0.065f, 1.125f, 0.08f, true},
        // R = 2: 0.06 x (1 + 0.75/8) = 0.065625 > 0.065.
        {71, 7, 3, 1, 4.0f, 0.06f, 0, 0, 0.065f, 2.0f, 0.065625f, true},
        {71, 7, 4, 1, 2.25f, 0.06f, 0, 0, 0.065f, 0, 0, false},  // no TEMA class
        {71, 0, 2, 1, 2.25f, 0.06f, 0, 0, 0.065f, 0, 0, false},  // item 202 not 7
        {69, 7, 2, 1, 2.25f, 0.06f, 0, 0, 0.065f, 0, 0, false},  // not a U-tube head
        {80, 7, 2, 1, 2.25f, 0.06f, 0, 0, 0.065f, 0, 0, false},
    };
    for (float u : kUnits) {
        for (const auto& r : rows) {
            exchanger(u);
            const float L = LENGTH_PER_INCH();
            code(r.design_code);
            TEMA_CLASS() = r.tema_class;
            ZTYP(comp::kRearHeadCylinder) = r.rear_code;
            RAW_INPUT(202) = r.item202;
            ZDIMH(comp::kTubes) = r.ubdia * L;
            ZARR21(comp::kTubes) = r.t1 * L;
            ZARR22(comp::kTubes) = r.t1_second * L;
            ZARR16(comp::kImpingementPlate) = r.allowance * L;
            ZTKS(comp::kTubes) = r.wall * L;
            B_BUNDLE();
            SCOPED_TRACE(testing::Message() << "units " << u << " code " << r.rear_code << " wall " << r.wall);
            EXPECT_NEAR(ZARR24(comp::kTubes), r.radius * L, 1e-5f * L);
            EXPECT_NEAR(ZARR23(comp::kTubes), r.t0 * L, 2e-6f * L);
            EXPECT_EQ(sent("Warning", 548), r.warning ? 1 : 0) << case_lines();
            if (r.warning) {
                EXPECT_TRUE(sent_with("Warning", 548, 38, r.wall * L, ZARR23(comp::kTubes))) << case_lines();
            }
        }
    }
}

// The rear codes 70 and 79 are U-tube heads, 69 and 80 are not: only the
// former write a U-bend schedule, whose first bend is at least the minimum.
TEST_F(BundleSetup, UTubeHeadsWriteTheSchedule) {
    for (float u : kUnits) {
        for (float rear : {69.0f, 70.0f, 79.0f, 80.0f}) {
            exchanger(u);
            ZTYP(comp::kRearHeadCylinder) = rear;
            ZDIMC(slot::kTubeSide) = 2;
            const std::size_t before = message_lines().size();
            B_BUNDLE();
            const std::string lines = message_lines().substr(before);
            const bool u_tube = rear == 70 || rear == 79;
            EXPECT_EQ(lines.find("UBendDia,0,") != std::string::npos, u_tube) << rear;
        }
    }
}

// Cuts: 25 becomes 0.25; 50 % gives no note, 50.1 % message 677 for the
// baffles; double-segmental baffles take the baffle's own cut.
TEST_F(BundleSetup, BaffleCutAboveHalf) {
    const struct {
        float tie_rod_cut, type, baffle_cut;
        bool warning;
    } rows[] = {
        {50, 1, 0, false}, {50.1f, 1, 0, true}, {0.5f, 1, 0, false}, {0.51f, 1, 0, true},
        {25, 2, 50.1f, true},  // double-segmental: ZDIMB(comp::kBaffles)
        {60, 2, 30, false},
    };
    for (float u : kUnits) {
        for (const auto& r : rows) {
            exchanger(u);
            ZDIME(comp::kTieRods) = r.tie_rod_cut;
            ZTYP(comp::kBaffles) = r.type;
            ZDIMB(comp::kBaffles) = r.baffle_cut;
            B_BUNDLE();
            EXPECT_EQ(sent("Warning", 677, 39), r.warning ? 1 : 0) << r.tie_rod_cut << " " << case_lines();
        }
    }
}

// A 45-degree pattern (code 4) with item 381 other than 2: note 827.
TEST_F(BundleSetup, FortyFiveDegreePattern) {
    const struct {
        float pattern, item381;
        int notes;
    } rows[] = {{4, 0, 1}, {4, 1, 1}, {4, 2, 0}, {3, 0, 0}, {1, 0, 0}};
    for (float u : kUnits) {
        for (const auto& r : rows) {
            exchanger(u);
            ZDIMC(comp::kTubes) = r.pattern;
            RAW_INPUT(381) = r.item381;
            B_BUNDLE();
            EXPECT_EQ(sent("Note", 827), r.notes) << r.pattern << " " << r.item381;
        }
    }
}

// The tube count: none given takes the layout's (the sum of its rows); a
// count the layout cannot hold gives 152 below four passes, 756 from four
// on; layout mode 1 (item 200 = 1) takes item 3981 and sends neither 152
// nor, without a tube-layout component, 954.
TEST_F(BundleSetup, TubeCount) {
    for (float u : kUnits) {
        exchanger(u);
        B_BUNDLE();
        const float laid_out = LAYOUT_RESULT.TubeNumForAll;
        ASSERT_GT(laid_out, 0.0f);
        EXPECT_EQ(ZNO(comp::kTubes), laid_out);
        EXPECT_EQ(row_sum(), static_cast<std::int64_t>(laid_out));
        EXPECT_EQ(sent("Limit", 152) + sent("Limit", 756), 0);

        // Eleven more than fit.
        exchanger(u);
        ZNO(comp::kTubes) = laid_out + 11;
        B_BUNDLE();
        EXPECT_TRUE(sent_with("Limit", 152, 38, laid_out + 11, laid_out)) << case_lines();
        EXPECT_EQ(ZNO(comp::kTubes), laid_out + 11);  // a given count stands

        exchanger(u);
        ZDIMC(slot::kTubeSide) = 4;
        ZNO(comp::kTubes) = 2000;
        B_BUNDLE();
        EXPECT_EQ(sent("Limit", 756), 1) << case_lines();
        EXPECT_EQ(sent("Limit", 152), 0);

        exchanger(u);
        RAW_INPUT(200) = 1;
        RAW_INPUT(3981) = 2000;
        B_BUNDLE();
        EXPECT_EQ(ZNO(comp::kTubes), 2000.0f);
        EXPECT_EQ(sent("Limit", 152) + sent("Limit", 954), 0) << case_lines();
        // The component answered nothing: its answer area holds the empty value.
        for (std::int64_t w = 1; w <= 20; ++w) EXPECT_EQ(LAYOUT_HANDOVER_RECORDS.answers(w), kEps) << w;
    }
}

// An exchanger without a bundle: no TEMA standards, so the layout gets an
// OTL of 0 and a given OTL is neither replaced nor checked.
TEST_F(BundleSetup, NoBundleSkipsTheTemaStandards) {
    for (float u : kUnits) {
        exchanger(u);
        EXCHANGER_TYPE() = 5;
        ZDIMI(comp::kTubes) = 30 * LENGTH_PER_INCH();
        B_BUNDLE();
        EXPECT_EQ(LAYOUT_RESULT.outer_tube_limit_diameter, 0.0f);
        EXPECT_EQ(ZDIMI(comp::kTubes), 30 * LENGTH_PER_INCH());
        EXPECT_EQ(sent("Limit", 177), 0);
    }
}

// What the component would be handed: lengths in metres (0.75 in and
// 19.05 mm both 0.01905 m), empty words as 1e-20, the pattern angle, the
// baffle-hole clearance (TEMA RCB-4.2: 1/32 in for 12 in spacing, as
// 2 x 12 <= 36; 1/64 in for 20 in; the gap to the next tube for type 7:
// 1 - 0.75 - 1/16 = 0.1875 in), and the impingement plate's results.
TEST_F(BundleSetup, HandOver) {
    const struct {
        float spacing, type, pattern;
        float clearance_in, angle;
    } rows[] = {
        {12, 1, 3, 1.0f / 32, 90}, {20, 1, 1, 1.0f / 64, 30}, {20, 1, 4, 1.0f / 64, 45},
        {20, 7, 2, 0.1875f, 60},   {20, 6, 3, 0, 90},
    };
    for (float u : kUnits) {
        for (const auto& r : rows) {
            exchanger(u);
            const float L = LENGTH_PER_INCH();
            ZDIME(comp::kBaffles) = r.spacing * L;
            ZTYP(comp::kBaffles) = r.type;
            ZDIMC(comp::kTubes) = r.pattern;
            RAW_INPUT(381) = 2;
            B_BUNDLE();
            SCOPED_TRACE(testing::Message() << "units " << u << " spacing " << r.spacing << " type " << r.type);
            const LayoutHandoverRecords& rec = LAYOUT_HANDOVER_RECORDS;
            EXPECT_NEAR(LAYOUT_HANDOVER.HOLECLR, r.clearance_in * L, 1e-6f * L);
            EXPECT_NEAR(rec.baffles(6), r.clearance_in > 0 ? r.clearance_in * 0.0254f : kEps, 1e-8f);
            EXPECT_NEAR(rec.pattern(1), 0.01905f, 1e-7f);
            EXPECT_NEAR(rec.pattern(2), 0.0254f, 1e-7f);
            EXPECT_EQ(rec.pattern(3), r.angle);
            EXPECT_EQ(rec.options(11), kEps);  // item 136 = 0
            EXPECT_EQ(rec.modes(1), 2);
        }
    }
}

// One shell nozzle (61, type code 4, 6.625 in x 0.28 in at 0 degrees, no
// role): the inlet, entrance diameter 6.625 - 0.28 = 6.345 in with the wall
// as clearance; the two entries without a nozzle arrive as 1e-20.
TEST_F(BundleSetup, ShellNozzleEntries) {
    for (float u : kUnits) {
        exchanger(u);
        const float L = LENGTH_PER_INCH();
        ZMAT(comp::kNozzleFirst) = 1109;
        ZNO(comp::kNozzleFirst) = 4;
        ZOD(comp::kNozzleFirst) = 6.625f * L;
        ZTKS(comp::kNozzleFirst) = 0.28f * L;
        B_BUNDLE();
        const auto& n = LAYOUT_HANDOVER_RECORDS.nozzles;
        EXPECT_EQ(n(1), 1.0f);
        EXPECT_EQ(n(3), 1.0f);
        EXPECT_NEAR(n(4), 6.345f * 0.0254f, 1e-7f);   // 0.161163 m
        EXPECT_NEAR(n(5), 0.28f * 0.0254f, 1e-8f);    // 0.007112 m
        for (int e : {10, 20})
            for (int w : {1, 3, 4, 5}) EXPECT_EQ(n(e + w), kEps) << u << " " << e + w;
    }
}

// An impingement plate (type 2) takes the baffles' 3/16 in and is sent as
// "ImpPltTks"; without a plate nothing is sent.
TEST_F(BundleSetup, ImpingementPlateResults) {
    for (float u : kUnits) {
        for (float type : {0.0f, 2.0f}) {
            exchanger(u);
            ZTYP(comp::kImpingementPlate) = type;
            const std::size_t before = message_lines().size();
            B_BUNDLE();
            const std::string lines = message_lines().substr(before);
            char expected[48];
            std::snprintf(expected, sizeof expected, "ImpPltTks,%f,0", u == 1 ? 0.1875 : 5.0);
            EXPECT_EQ(lines.find(expected) != std::string::npos, type == 2) << lines;
            EXPECT_EQ(lines.find("ImpPltTks,") != std::string::npos, type == 2);
        }
    }
}

}  // namespace
