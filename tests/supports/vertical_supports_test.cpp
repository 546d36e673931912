// Bracket lugs of a vertical vessel: the standard size by the load per lug
// in newtons, the lug dimensions into slot 121 and the support slots, the
// lug-check words, the pad and size steps, the user's dimensions, the
// support-ring hand-off and the detail trace, in SI, US customary and metric
// runs.
#include <cstdio>
#include <string>
#include <vector>

#include "common/lug_record.h"
#include "common/trace_control.h"
#include "example_run.h"
#include "common/component_store.h"
#include "support_fixture.h"
#include "supports/vertical_supports.h"

namespace {

using support_test::SupportRun;

// Series 1 and 2 capacities, 1000 P(N) by the polynomials (hand-evaluated):
// e.g. series 1, N = 1: 55.531 - 78.708 + 62.047 - 18.351 + 2.5795 - 0.12345
// = 22.97505 -> 22,975.0 N; series 2, N = 1: 0.35131 + 22.534 - 19.423 +
// 7.2043 - 0.92092 + 0.04491 = 9.7906 -> 9,790.6 N.
TEST(LugCapacity, TheTwoSeries) {
    const float series1[kLugSizes] = {22975.0f,  36816.6f,  61294.2f,  92926.2f,
                                      145697.2f, 236243.8f, 369040.3f, 521585.4f};
    for (std::int64_t n = 1; n <= kLugSizes; ++n)
        EXPECT_NEAR(lug_capacity_newtons(1, n), series1[n - 1], 2.0f) << n;
    EXPECT_NEAR(lug_capacity_newtons(2, 1), 9790.6f, 0.5f);
}

TEST(LugCapacity, ASizeCarriesOnlyLoadsBelowItsCapacity) {
    for (std::int64_t n = 1; n <= kLugSizes; ++n) {
        const float capacity = lug_capacity_newtons(1, n);
        EXPECT_EQ(lug_size_for(capacity, 1), n < kLugSizes ? n + 1 : 0) << n;  // exactly at it: the next size
        EXPECT_EQ(lug_size_for(0.999f * capacity, 1), n) << n;
    }
    EXPECT_EQ(lug_size_for(9790.0f, 2), 1);  // series 2, size 1 carries 9,790.6 N
    EXPECT_EQ(lug_size_for(9791.0f, 2), 2);
    EXPECT_EQ(lug_size_for(600000.0f, 1), 0);
}

// A vessel of 1000 mm (39.37 in) outside diameter, 3 mm shell, on four lugs
// of a material with S = 138 N/mm2 and E = 200,000 N/mm2 at 100 C; no
// pressure. Standard size 1 with a 3 mm pad: check 6 judges the moment plate.
class VerticalLugs : public SupportRun {
protected:
    void SetUp() override {
        SupportRun::SetUp();
        material_record::Record plate = make_record(1107, 2);
        plate.set(4, 51);
        plate.set(5, 1);
        set_curve(plate, 146, -30, 20, 100, 500, {138, 138, 138, 138, 138, 138});
        set_curve(plate, 231, -30, 20, 100, 500, {200, 200, 200, 200, 200, 200});  // kN/mm2
        asme_files({plate});
        vessel(2);
    }
    // The vessel in unit system `u` (lengths / conv, the weight left to the test).
    void vessel(float u) {
        units(u);
        const float conv = u == 1.0f ? 25.4f : 1.0f;
        RUN_CONTROL(rc::kRound1) = u == 1.0f ? 0.0625f : 1.0f;
        ZOD(comp::kShell) = 1000.0f / conv;
        ZTKS(comp::kShell) = 3.0f / conv;
        ZMAT(comp::kShell) = 1107;
        ZNO(slot::kShellSide) = 100;
        for (int j = 47; j <= 50; ++j) ZMAT(j) = 1107;
        ZDIMC(slot::kExchanger) = 2;
    }
    // The full weight for `per_lug` on each of four lugs (weight + 10 % / 4).
    static void load_per_lug(float per_lug) { ZDIMA(slot::kExchanger) = per_lug * 4.0f / 1.1f; }
    // The shell's stored section with its two allowances (words 32, 13).
    static void shell_section(float tolerance, float corrosion) {
        COMPONENT_RECORD_BLOCK = {};
        COMPONENT_RECORD(32) = tolerance;
        COMPONENT_RECORD(13) = corrosion;
        std::int64_t not_stored = 0;
        DSKIO(store::kStore, store::kFromRecord, 1, 1, not_stored);
        COMPONENT_RECORD_BLOCK = {};
    }
    static void design() {
        const float offset = 0.0f, comparison = 0.0f;
        BDVERSUP(offset, comparison);
    }
    int sent(int number) {
        char key[16];
        std::snprintf(key, sizeof key, ";%4d;", number);
        return count(key);
    }
    static float r1(int w) { return COMPONENT_RECORD(w); }
    static float r2(int w) { return COMPONENT_RECORD(100 + w); }
};

// 400 kN full weight on four lugs: 1.1 x 400,000 / 4 = 110,000 N per lug,
// between 92,926 (size 4) and 145,697 (size 5): size 5, base-plate depth
// 215 mm. The same vessel in lbf (89,924 lbf: 24,729 lbf = 110,000 N per lug)
// and in kgf (40,788.6 kgf: 11,216.9 kgf = 110,000 N) takes size 5 as well,
// where comparing 24,729 or 11,217 with the newton capacities would give
// sizes 2 and 1. No pad (item 1417 given as zero): no check, message 461.
TEST_F(VerticalLugs, TheSizeFollowsTheLoadInNewtonsInEveryUnitSystem) {
    struct Case {
        float units, full_weight, depth;
    };
    const Case cases[] = {
        {2, 400000.0f, 215.0f},
        {1, 89924.0f, 215.0f / 25.4f},
        {3, 40788.65f, 215.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        vessel(c.units);
        RAW_INPUT(1417) = -1.0f;
        ZDIMA(slot::kExchanger) = c.full_weight;
        design();
        EXPECT_EQ(r1(19), 5.0f);
        EXPECT_NEAR(ZNO(slot::kSupportDetails), c.depth, 1e-4f * c.depth);
    }
    EXPECT_EQ(sent(461), 1);
    EXPECT_EQ(sent(460), 0);
}

// 600,000 N per lug is beyond size 8 (521,585 N): size 8 (depth 330 mm) and
// message 460 before any check.
TEST_F(VerticalLugs, ALoadBeyondTheLargestSizeTakesSizeEight) {
    RAW_INPUT(1417) = -1.0f;
    load_per_lug(600000.0f);
    design();
    EXPECT_EQ(r1(19), 8.0f);
    EXPECT_FLOAT_EQ(ZNO(slot::kSupportDetails), 330.0f);
    EXPECT_EQ(sent(460), 1);
}

// Size 1 without a pad, SI and US: depth 95, width 100, plates 6, word 19 20,
// word 20 80, gusset height 119, word 22 80 - 2 x 6 = 68, c1 160, c2 125; edge
// 0.2 x (0 + 95) = 19; bolt hole 30; DIMA 500 + 0 + 95 = 595; lever arm
// 0 + 95 - 19 = 76. In inches all lengths / 25.4 but word 19, which stays 20.
TEST_F(VerticalLugs, TheSizeOneLugInSlot121AndTheCheckWords) {
    for (float u : {2.0f, 1.0f}) {
        SCOPED_TRACE(u);
        vessel(u);
        for (int j = 47; j <= 50; ++j) ZTKS(j) = ZDIME(j) = ZDIMH(j) = 0.0f;
        ZOD(slot::kSupportDetails) = 0.0f;
        ZDIMJ(comp::kRearHeadCover) = 0.0f;
        const float c = u == 1.0f ? 25.4f : 1.0f;
        RAW_INPUT(1417) = -1.0f;
        RAW_INPUT(55) = 0.0f;
        SS_DESIGN_PRESSURE() = 1.5f;
        load_per_lug(20000.0f / (u == 1.0f ? 4.448222f : 1.0f));
        shell_section(-1.0f, 1.5f / c);  // a mill tolerance switched off takes nothing off
        design();

        const float dims[][2] = {
            {ZMAT(slot::kSupportDetails), 595}, {ZOD(slot::kSupportDetails), 100}, {ZTKS(slot::kSupportDetails), 50}, {ZNO(slot::kSupportDetails), 95}, {ZDIMA(slot::kSupportDetails), 19},
            {ZDIMC(slot::kSupportDetails), 6},  {ZDIMD(slot::kSupportDetails), 30}, {ZDIMF(slot::kSupportDetails), 119}, {ZDIMG(slot::kSupportDetails), 68},
            {r2(13), 160},    {r2(14), 125},   {r2(16), 95},    {r2(17), 100},   {r2(18), 6},
            {r2(20), 80},     {r2(21), 119},   {r2(22), 68},    {r2(27), 6},     {r2(9), 76},
            {r2(12), 1000},   {r2(11), 3},     {r2(26), 30},    {r2(4), 1.5f},   {r2(28), 95},
        };
        for (const auto& d : dims) EXPECT_NEAR(d[0], d[1] / c, 1e-4f * d[1] / c);
        EXPECT_EQ(ZDIMB(slot::kSupportDetails), 2.0f);
        EXPECT_EQ(r2(19), 20.0f);
        EXPECT_EQ(r2(3), 0.0f);
        EXPECT_EQ(r2(7), 2.0f);
        EXPECT_EQ(r2(15), 0.0f);
        EXPECT_EQ(r2(23), 2.0f);
        EXPECT_EQ(r2(25), 4.0f);
        EXPECT_FLOAT_EQ(r2(10), 1.5f);
        EXPECT_FLOAT_EQ(r2(69), 100.0f);
        EXPECT_NEAR(r2(8), 20000.0f / (u == 1.0f ? 4.448222f : 1.0f), 0.01f);
        EXPECT_NEAR(r1(2), 4.0f * r2(8), 0.05f);
        if (u == 2.0f) {
            EXPECT_FLOAT_EQ(r2(1), 138.0f);
            EXPECT_FLOAT_EQ(r2(2), 138.0f);
            EXPECT_NEAR(r2(24), 200000.0f, 1.0f);
        }
        // First pass: the supports take the gusset thickness and stand at DIMA.
        for (int j = 47; j <= 50; ++j) {
            EXPECT_NEAR(ZTKS(j), 6.0f / c, 1e-5f) << j;
            EXPECT_NEAR(ZDIME(j), 595.0f / c, 1e-3f) << j;
        }
        EXPECT_EQ(ZDIMJ(comp::kRearHeadCover), 0.0f);  // no pad
        EXPECT_EQ(DSKIO_INDEX.record_count(47), 2);
    }
}

// A later pass keeps the support slots; a support with its own height stands
// there and DIMA takes it.
TEST_F(VerticalLugs, ASupportsOwnHeightAndTheLaterPasses) {
    RAW_INPUT(1417) = -1.0f;
    load_per_lug(20000.0f);
    ZOD(slot::kSupportDetails) = 90.0f;  // set by an earlier pass
    ZTKS(comp::kSupportB) = 9.0f;
    ZDIME(comp::kSupportB) = 700.0f;
    ZDIMH(comp::kSupportA) = 650.0f;
    design();
    EXPECT_FLOAT_EQ(ZDIME(comp::kSupportA), 650.0f);
    EXPECT_FLOAT_EQ(ZMAT(slot::kSupportDetails), 650.0f);
    EXPECT_FLOAT_EQ(r1(8), 650.0f);
    EXPECT_FLOAT_EQ(r1(38), 650.0f);
    EXPECT_FLOAT_EQ(ZTKS(comp::kSupportB), 9.0f);
    EXPECT_FLOAT_EQ(ZDIME(comp::kSupportB), 700.0f);
}

// 3,450 N per lug, pad = shell 3 mm. Moment plate: a = 3 + 95 - 0.2 x 98 =
// 78.4, M = 270,480 N mm, (125^2 x 160)^(1/3) = 135.72; required 0.67 x
// sqrt(270480 x 2 / (135.72 x 138)) = 3.601 mm: the 3 mm pad fails, the pad
// grows by 1 mm to 4 and passes. Base plate 0.72 x sqrt(3450 x 68 x 2 / (138
// x (95 - 4 - 30))) = 5.375 <= 6; gusset stress 25.7 <= 69; buckling 154 <=
// 376. Size 1 stays; DIMA 500 + 4 + 95 = 599.
TEST_F(VerticalLugs, AFailingMomentPlateThickensThePad) {
    load_per_lug(3450.0f);
    ZDIMJ(comp::kRearHeadCover) = 0.0f;
    design();
    EXPECT_FLOAT_EQ(r2(15), 4.0f);
    EXPECT_NEAR(COMPONENT_RECORD(lug::kMomentPlateRequired), 3.601f, 2e-3f);
    EXPECT_FLOAT_EQ(ZNO(slot::kSupportDetails), 95.0f);
    EXPECT_FLOAT_EQ(ZMAT(slot::kSupportDetails), 599.0f);
    EXPECT_FLOAT_EQ(ZDIMJ(comp::kRearHeadCover), 4.0f);
    EXPECT_FLOAT_EQ(r2(9), 78.4f);  // the lever arm of the first trial
    for (int m = 466; m <= 469; ++m) EXPECT_EQ(sent(m), 0) << m;
    EXPECT_EQ(sent(2002), 0);
}

// 6,210 N per lug (F / S = 45). Size 1: plate required 4.83, pad 3 -> 5; the
// base plate 0.72 x sqrt(45 x 136 / 60) = 7.67 > 6 fails: size 2, whose base
// plate 0.72 x sqrt(45 x 176 / 80) = 7.16 > 6 fails too: size 3 (plates 8,
// word 22 125 - 16 = 109): 0.72 x sqrt(45 x 218 / 105) = 6.96 <= 8, moment
// plate 0.67 x sqrt(6210 x 78.4 x 2 / (215.44 x 138)) = 3.83 <= 5. The size
// steps reload the table words; items 1354, 1355, 1408 count only for the
// first size, and the lever arm stays.
TEST_F(VerticalLugs, FailingPlatesStepUpTheSize) {
    load_per_lug(6210.0f);
    RAW_INPUT(1354) = 33.0f;
    RAW_INPUT(1355) = 90.0f;
    RAW_INPUT(1408) = 68.0f;
    design();
    EXPECT_FLOAT_EQ(ZNO(slot::kSupportDetails), 140.0f);
    EXPECT_FLOAT_EQ(r2(15), 5.0f);
    const float words[][2] = {{r2(13), 250}, {r2(14), 200}, {r2(16), 140}, {r2(17), 160}, {r2(18), 8},
                              {r2(19), 20},  {r2(20), 125}, {r2(21), 192}, {r2(22), 109}, {r2(27), 8},
                              {r2(28), 145}, {r2(9), 78.4f}, {ZDIMA(slot::kSupportDetails), 29}, {ZMAT(slot::kSupportDetails), 645}};
    for (const auto& w : words) EXPECT_FLOAT_EQ(w[0], w[1]);
    EXPECT_FLOAT_EQ(r1(19), 1.25f);  // c1 / c2 of size 3, from the check
    for (int m = 466; m <= 469; ++m) EXPECT_EQ(sent(m), 0) << m;
    EXPECT_EQ(sent(460), 0);
}

// The user's dimensions are checked once: the size and the 3 mm pad stay and
// the failures are reported (moment plate 469; with a 2 mm base plate, whose
// required 5.33 mm fails too, also 466 and 890). The shell passes its checks.
TEST_F(VerticalLugs, GivenDimensionsAreOnlyChecked) {
    struct Case {
        float base_plate;
        std::vector<int> sent;
    };
    const Case cases[] = {{6.0f, {469}}, {2.0f, {466, 469, 890}}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        load_per_lug(3450.0f);
        RAW_INPUT(1418) = c.base_plate;
        design();
        EXPECT_FLOAT_EQ(r2(15), 3.0f);
        EXPECT_FLOAT_EQ(r2(18), c.base_plate);
        EXPECT_FLOAT_EQ(ZNO(slot::kSupportDetails), 95.0f);
        std::vector<int> found;
        for (int m : {460, 461, 464, 465, 466, 467, 468, 469, 890})
            if (sent(m) > 0) found.push_back(m);
        EXPECT_EQ(found, c.sent);
    }
}

// Without a thickness increment the pad never grows: after 100 tries the
// loop stops (message 2002, loop 64, limit 100) and reports the failed check.
TEST_F(VerticalLugs, APadThatCannotGrowStopsAfterItsLimit) {
    RUN_CONTROL(rc::kRound1) = 0.0f;
    load_per_lug(3450.0f);
    design();
    EXPECT_FLOAT_EQ(r2(15), 3.0f);
    EXPECT_EQ(sent(2002), 1);
    const std::string lines = message_lines();
    EXPECT_NE(lines.find("Message,Error;2002;124;64.000000; 0;100.000000;"), std::string::npos) << lines;
    EXPECT_EQ(sent(469), 1);
}

// Item 1301 = 3: the support ring's routine alone; no lug words, the ring's
// one-record section, the current component untouched.
TEST_F(VerticalLugs, ASupportRingIsLeftToItsRoutine) {
    RAW_INPUT(1301) = 3.0f;
    load_per_lug(3450.0f);
    CURRENT_COMPONENT() = 7.0f;
    design();
    EXPECT_EQ(CURRENT_COMPONENT(), 7.0f);
    EXPECT_GT(ZOD(slot::kSupportDetails), 0.0f);  // the ring width
    EXPECT_EQ(r2(8), 0.0f);
    EXPECT_EQ(DSKIO_INDEX.record_count(47), 1);
}

TEST_F(VerticalLugs, TheDetailTraceOfTheLugs) {
    RAW_INPUT(1417) = -1.0f;
    load_per_lug(20000.0f);
    TRACE_CONTROL.set_word(1, "TRAC");
    TRACE_CONTROL.set_word(2, "VERS");
    design();
    TRACE_CONTROL.set_word(1, "    ");
    TRACE_CONTROL.set_word(2, "    ");
    std::vector<std::string> lines;
    for (const std::string& l : host_texts(HOST_CONSOLE))
        if (l.find("BDVERSUP") != std::string::npos || l.find("DIM") != std::string::npos ||
            l.find("Weight") != std::string::npos || l.find("lugs") != std::string::npos ||
            l.find("size") != std::string::npos)
            lines.push_back(l);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "--- Exit BDVERSUP ---");
    EXPECT_EQ(lines[1], "Selected size number: 1");
    EXPECT_EQ(lines[2], "Number of lugs: 4");
    EXPECT_EQ(lines[4], lines[5]);
    EXPECT_EQ(lines[4], "DIMA=       595.0000 DIMB=       100.0000 DIMD=        95.0000");
}

// The shipped BEM exchanger (24 in shell, 3/8 in wall) standing vertical:
// four lugs by default, the lug section stored, and the support loop settles
// within its six passes (no loop-limit message).
class VerticalExample : public DesignRunTest {};

TEST_F(VerticalExample, TheBemExchangerStandsOnFourLugs) {
    RunFolders f;
    stage_design_tables(f);
    std::string text = example_text("BEM_CS");
    const std::string after = "\"[Input-Scalar]\",\"\",\"\",\"\",0,0\n";
    const std::size_t at = text.find(after);
    ASSERT_NE(at, std::string::npos);
    text.insert(at + after.size(), "\"Layout\",\"2 vertical\",\"\",\"1\",209,2\n");
    write_file(f.work + "BEM_CS.ZTT", text);
    const std::string results = read_file(run_design(f, "BEM_CS"));
    EXPECT_EQ(ZDIMC(slot::kExchanger), 2.0f);
    for (int j = 47; j <= 50; ++j) EXPECT_GT(ZMAT(j), 0.0f) << j;
    EXPECT_EQ(DSKIO_INDEX.record_count(47), 2);
    EXPECT_GT(ZMAT(slot::kSupportDetails), 12.0f);  // beyond the 12 in shell radius
    EXPECT_GT(ZDIMA(slot::kSupportDetails), 0.0f);
    EXPECT_EQ(results.find("Message,Error;2002;"), std::string::npos) << results;
}

}  // namespace
