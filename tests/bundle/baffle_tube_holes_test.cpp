// Baffle tube holes, the maximum unsupported tube span, tubesheet tube holes
// and tie-rod holes (B_BAFHOL): TEMA RCB-4.2 baffle-hole clearances, Table
// RCB-4.52 spans with its fin and temperature notes, Table RCB-7.21 holes.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "bundle/baffle_tube_holes.h"
#include "bundle/tube_holes.h"
#include "common/tube_span_check.h"
#include "example_run.h"
#include "tube_joint_fixture.h"

using namespace tube_joint_test;

namespace {

class BaffleHoles : public TubeJointRun {
protected:
    void SetUp() override {
        TubeJointRun::SetUp();
        start(1);
    }
    // SA-179 tubes (material group 1), 3/4 in x 0.049 in (19.05 x 1.2446
    // mm), tube side at 400 F (204.4 C), in a US customary (1) or SI (2) run.
    void start(float units) {
        new_case();
        COMPONENT_MASTER = {};
        RAW_INPUT_BLOCK = {};
        if (units == 1) us();
        else si();
        const float f = units == 1 ? 1 : 25.4f;
        ZMAT(comp::kTubes) = 1403;
        ZOD(comp::kTubes) = 0.75f * f;
        ZTKS(comp::kTubes) = 0.049f * f;
        ZNO(slot::kTubeSide) = units == 1 ? 400 : 204.4f;
    }
    // The maximum span of this call, from warning 146 on a span of 10^5.
    float maximum_span() {
        new_case();
        ZARR31(comp::kTubes) = 1.0e5f;
        B_BAFHOL();
        return second_value(146);
    }
    // The maximum span in `units` once the tubes' `input` holds `value`.
    float maximum_span(float units, MasterArray input, float value) {
        start(units);
        input(comp::kTubes) = value;
        return maximum_span();
    }
    // B_BAFHOL gives the baffles `clearance` over the tube in one array and
    // the `hole` in another.
    void expect_hole(MasterArray clearance_array, float clearance, MasterArray hole_array, float hole) {
        B_BAFHOL();
        EXPECT_NEAR(clearance_array(comp::kBaffles), clearance, 1e-6f);
        EXPECT_NEAR(hole_array(comp::kBaffles), hole, 1e-5f);
    }
    // B_BAFHOL on a straight span and a U-tube outlet span, item 202 given.
    void check_spans(float units, float item202, float span, float outlet_span) {
        start(units);
        RAW_INPUT(202) = item202;
        ZARR31(comp::kTubes) = span;
        ZARR31(comp::kBaffles) = outlet_span;
        B_BAFHOL();
    }
    // The second value of message `number` for the tubes (0 when not sent).
    float second_value(int number) {
        char prefix[48];
        std::snprintf(prefix, sizeof prefix, "Message,Warning;%4d;38;", number);
        const std::string lines = case_lines();
        const std::size_t at = lines.find(prefix);
        float first = 0, second = 0;
        int skipped = 0;
        if (at == std::string::npos) return 0;
        std::sscanf(lines.c_str() + at + std::string(prefix).size(), "%f;%d;%f", &first, &skipped, &second);
        return second;
    }
};

// TEMA RCB-4.2: 1/32 in (0.8 mm) over the tube OD; 1/64 in (0.4 mm) for a
// governing span above 36 in (914.4 mm) on tubes of 1 1/4 in and smaller.
// Items 1735 (clearance) and 1734 (hole) replace them.
TEST_F(BaffleHoles, BaffleHoleClearance) {
    const struct {
        float units, od, span, item1735, item1734;
        float clearance, hole;
    } rows[] = {
        {1, 0.75f, 36, 0, 0, 0.03125f, 0.78125f},
        {1, 0.75f, 40, 0, 0, 0.015625f, 0.765625f},
        {1, 1.25f, 40, 0, 0, 0.015625f, 1.265625f},
        {1, 1.5f, 40, 0, 0, 0.03125f, 1.53125f},
        {1, 0.75f, 40, 0.02f, 0, 0.02f, 0.77f},
        {1, 0.75f, 40, 0, 0.8f, 0.015625f, 0.8f},
        {2, 19.05f, 1000, 0, 0, 0.4f, 19.45f},    // 39.4 in
        {2, 19.05f, 914.4f, 0, 0, 0.8f, 19.85f},  // 36 in
        {2, 38.1f, 1000, 0, 0, 0.8f, 38.9f},      // 1 1/2 in
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.units << " " << r.od << " " << r.span);
        start(r.units);
        ZOD(comp::kTubes) = r.od;
        ZARR31(comp::kTubes) = r.span;
        RAW_INPUT(1735) = r.item1735;
        RAW_INPUT(1734) = r.item1734;
        expect_hole(ZARR16, r.clearance, ZARR17, r.hole);
    }
    start(1);
    ZARR31(comp::kTubes) = 36;
    B_BAFHOL();
    EXPECT_NE(case_lines().find("BafTubeHoleDiam,0.781250,0\nClrBafTube,0.031250,0\n"), std::string::npos)
        << case_lines();
    EXPECT_EQ(CURRENT_COMPONENT(), 0.0f);
}

// Maximum span, TEMA Table RCB-4.52 column A (group 1), inches:
//  0.75 in: 60; 0.76 lies within 0.01 of 0.75: 60; 0.8 in lies between 3/4
//  and 7/8: the 7/8 row, 69; 1 1/4: 88; 2 in: 125; 2 1/2 and 3 in: 125
//  (rows of the table); 4 in beyond it: 125; 3/16 in below it, the line
//  through the 1/4 and 3/8 rows: 26 - (0.25 - 0.1875) x 9 / 0.125 = 21.5.
// SI: the same in millimetres, 60 x 25.4 = 1524 mm for 19.05 mm.
TEST_F(BaffleHoles, MaximumSpanByTubeSize) {
    const struct {
        float units, od;
        float maximum;
    } rows[] = {
        {1, 0.75f, 60},  {1, 0.76f, 60}, {1, 0.8f, 69},   {1, 1.25f, 88},    {1, 2, 125},
        {1, 2.5f, 125}, {1, 3, 125},     {1, 4, 125},     {1, 0.1875f, 21.5f}, {2, 19.05f, 1524},
        {2, 25.4f, 1879.6f},  // 74 in
    };
    for (const auto& r : rows)
        EXPECT_NEAR(maximum_span(r.units, ZOD, r.od), r.maximum, 1e-4f * r.maximum) << r.units << " " << r.od;
}

// Above the material's temperature limit (group 1: 750 F, 398.9 C) the span
// is reduced by the fourth root of E(T) / E(750 F); SA-179 (carbon steel,
// B31.1 Table C-1): E(800) = 24.2, E(750) = (25.5 + 24.2) / 2 = 24.85 x 10^6
// psi: 60 x (24.2 / 24.85)^0.25 = 60 x 0.993396 = 59.6037 in (1513.93 mm).
// At 650 F the span stays 60. ZDIMD(slot::kTubeSide) is the temperature when not 0. A
// modulus given on input (item 1494, 10^6 psi or 10^3 N/mm2) stands for
// E(T): 24.2 x 10^6 psi = 166.853 x 10^3 N/mm2 gives the same span.
TEST_F(BaffleHoles, TemperatureCorrection) {
    const struct {
        float units, zno, zdimd, item1494;
        float maximum;
    } rows[] = {
        {1, 650, 0, 0, 60},
        {1, 750, 0, 0, 60},
        {1, 800, 0, 0, 59.6037f},
        {1, 400, 800, 0, 59.6037f},
        {1, 800, 0, 24.2f, 59.6037f},
        {1, 800, 0, 20.0f, 56.8299f},  // 60 x (20 / 24.85)^0.25 = 60 x 0.947166
        {2, 343.3f, 0, 0, 1524},              // 650 F
        {2, 426.667f, 0, 0, 1513.93f},        // 800 F
        {2, 426.667f, 0, 166.853f, 1513.93f},
    };
    for (const auto& r : rows) {
        start(r.units);
        ZNO(slot::kTubeSide) = r.zno;
        ZDIMD(slot::kTubeSide) = r.zdimd;
        RAW_INPUT(1494) = r.item1494;
        EXPECT_NEAR(maximum_span(), r.maximum, 2e-5f * r.maximum) << r.units << " " << r.zno << " " << r.item1494;
    }
}

// Finned tubes (TEMA RCB-4.52 note 2): the table entered at the root
// diameter, the span times (Ar / Ae)^0.25. 19 fins per inch (748.03 per
// metre in SI), 3/4 x 0.049 in: h = 1/16 in, root 0.625 in (row 52),
// de = 0.666875, te = 0.069625, Ae ~ 0.597250 x 0.069625, Ar ~ 0.576 x 0.049,
// factor 0.907662: 47.1984 in, 1198.84 mm. 28 fins per inch (1102.36 per
// metre): h = 0.037 in, root 0.676 in (between rows: 60), factor 0.941210:
// 56.4726 in, 1434.40 mm.
TEST_F(BaffleHoles, FinnedTubes) {
    const struct {
        float units, fins;
        float maximum;
    } rows[] = {
        {1, 19, 47.1984f},
        {2, 748.0315f, 1198.84f},
        {1, 28, 56.4726f},
        {2, 1102.362f, 1434.40f},
        {1, 1, 60},  // 1 or less: plain
    };
    for (const auto& r : rows)
        EXPECT_NEAR(maximum_span(r.units, ZTYP, r.fins), r.maximum, 2e-5f * r.maximum) << r.units << " " << r.fins;
}

// Warning 146 (span, maximum) for a governing span above the maximum; with
// item 202 = 7 the U-tube outlet span (array 31 of the baffles) is checked
// first and, when above, gives 760 (outlet span, maximum) in its place.
TEST_F(BaffleHoles, SpanWarnings) {
    const struct {
        float item202, span, outlet_span;
        int w146, w760;
    } rows[] = {
        {0, 60, 0, 0, 0},
        {0, 61, 0, 1, 0},
        {0, 61, 70, 1, 0},  // the outlet span counts only in U-tube bundles
        {7, 61, 70, 0, 1},
        {7, 61, 60, 1, 0},
        {7, 50, 70, 0, 1},
    };
    for (const auto& r : rows) {
        check_spans(1, r.item202, r.span, r.outlet_span);
        EXPECT_EQ(sent("Warning", 146), r.w146) << r.item202 << " " << r.span << " " << r.outlet_span;
        EXPECT_EQ(sent("Warning", 760), r.w760) << r.item202 << " " << r.span << " " << r.outlet_span;
    }
    EXPECT_NE(case_lines().find("Message,Warning; 760;38;70.000000; 0;60.000000;"), std::string::npos)
        << case_lines();
    start(2);
    ZARR31(comp::kTubes) = 1600;
    B_BAFHOL();
    EXPECT_NE(case_lines().find("Message,Warning; 146;38;1600.000000; 0;1524.000000;"), std::string::npos)
        << case_lines();
}

// The span the report's tube page shows, and its mark, come from the check
// that records the message: 3/4 in tubes (largest span 60 in, 1524 mm) at,
// just below and just above the limit in US and SI units; with item 202 =
// 7 a failing outlet span takes the place of the straight span (760).
TEST_F(BaffleHoles, SpanOfTheReportPageAndItsMessageFromOneCheck) {
    const struct {
        float units, item202, span, outlet_span;
        float shown;  // the span the page compares
        int message;  // 146, 760 or none
    } rows[] = {
        {1, 0, 60, 0, 60, 0},           {1, 0, 59.99f, 0, 59.99f, 0},   {1, 0, 60.01f, 0, 60.01f, 146},
        {2, 0, 1524, 0, 1524, 0},       {2, 0, 1523.9f, 0, 1523.9f, 0}, {2, 0, 1524.1f, 0, 1524.1f, 146},
        {1, 7, 61, 60, 61, 146},        {1, 7, 50, 60.01f, 60.01f, 760}, {2, 7, 1000, 1524, 1000, 0},
    };
    for (const auto& r : rows) {
        check_spans(r.units, r.item202, r.span, r.outlet_span);
        const TubeSpanCheckBlock& c = TUBE_SPAN_CHECK;
        const bool failed = tube_span_check(c.span, c.maximum) == CheckOutcome::kFailed;
        EXPECT_FLOAT_EQ(c.span, r.shown) << r.units << " " << r.span << " " << r.outlet_span;
        EXPECT_NEAR(c.maximum, r.units == 1 ? 60.0f : 1524.0f, 1e-3f);
        EXPECT_EQ(failed, r.message != 0) << r.units << " " << r.span << " " << r.outlet_span;
        EXPECT_EQ(sent("Warning", 146), r.message == 146 ? 1 : 0) << r.units << " " << r.span;
        EXPECT_EQ(sent("Warning", 760), r.message == 760 ? 1 : 0) << r.units << " " << r.span;
        EXPECT_EQ(c.message, r.message == 760 ? 760 : 146);
    }
    // Without a tube material no span is checked: the page is left out.
    start(1);
    ZMAT(comp::kTubes) = 0;
    TUBE_SPAN_CHECK = {};
    ZARR31(comp::kTubes) = 1.0e5f;
    B_BAFHOL();
    EXPECT_EQ(TUBE_SPAN_CHECK.message, 0);
}

// Tubesheet holes, TEMA Table RCB-7.21: 1 in tube, close fit (item 1732 = 2)
// 1.010 in, standard 1.012 in; item 1733 replaces either; 19.05 mm: 19.25
// standard, 19.20 close. The hole of every table size and of sizes between
// and beyond them is the one the geometry pass sets (B_TUBHOL).
TEST_F(BaffleHoles, TubesheetHoles) {
    const struct {
        float units, od, fit, item1733;
        float clearance, hole;
    } rows[] = {
        {1, 1.0f, 2, 0, 0.010f, 1.010f},     {1, 1.0f, 0, 0, 0.012f, 1.012f},
        {1, 1.0f, 2, 1.02f, 0.010f, 1.02f},  {2, 19.05f, 0, 0, 0.20f, 19.25f},
        {2, 19.05f, 2, 0, 0.15f, 19.20f},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.units << " " << r.od << " " << r.fit);
        start(r.units);
        ZOD(comp::kTubes) = r.od;
        RAW_INPUT(1732) = r.fit;
        RAW_INPUT(1733) = r.item1733;
        expect_hole(ZARR18, r.clearance, ZARR19, r.hole);
    }
    for (float units : {1.0f, 2.0f}) {
        const float f = units == 1 ? 1 : 25.4f;
        for (float fit : {0.0f, 2.0f}) {
            for (float od_in : {0.25f, 0.3f, 0.375f, 0.5f, 0.625f, 0.75f, 0.8f, 0.875f, 1.0f, 1.25f, 1.5f, 2.0f,
                                2.5f, 3.0f, 3.5f}) {
                start(units);
                ZMAT(comp::kTubes) = 0;
                ZOD(comp::kTubes) = od_in * f;
                RAW_INPUT(1732) = fit;
                B_TUBHOL();
                const float tubhol = ZARR19(comp::kBaffles);
                ZARR19(comp::kBaffles) = 0;
                B_BAFHOL();
                EXPECT_NEAR(ZARR19(comp::kBaffles), tubhol, 1e-4f) << units << " " << fit << " " << od_in;
            }
        }
    }
}

// Without a tube material the baffle holes and the span check are skipped,
// and the tubesheet holes take this call's tube OD: a 1 in tube after a 3/4
// in one gets 1.012 in, not 1.0 + the 3/4 in tube's 0.010.
TEST_F(BaffleHoles, WithoutTubeMaterial) {
    B_BAFHOL();
    EXPECT_NEAR(ZARR19(comp::kBaffles), 0.760f, 1e-6f);
    start(1);
    ZMAT(comp::kTubes) = 0;
    ZOD(comp::kTubes) = 1.0f;
    ZARR31(comp::kTubes) = 1.0e5f;
    B_BAFHOL();
    EXPECT_NEAR(ZARR19(comp::kBaffles), 1.012f, 1e-6f);
    EXPECT_EQ(ZARR16(comp::kBaffles), 0.0f);
    EXPECT_EQ(ZARR17(comp::kBaffles), 0.0f);
    EXPECT_EQ(case_lines().find("BafTubeHoleDiam"), std::string::npos);
    EXPECT_EQ(sent("Warning", 146), 0);
}

// Tie-rod holes: the rod plus 1/16 in, or 2 mm with millimetre input.
TEST_F(BaffleHoles, TieRodHoles) {
    const struct {
        float units, rod, hole;
    } rows[] = {{1, 0.375f, 0.4375f}, {1, 0.5f, 0.5625f}, {2, 10, 12}, {2, 12, 14}};
    for (const auto& r : rows) {
        start(r.units);
        ZOD(comp::kTieRods) = r.rod;
        B_BAFHOL();
        EXPECT_FLOAT_EQ(ZARR17(comp::kTieRods), r.hole) << r.units << " " << r.rod;
        EXPECT_EQ(ZARR19(comp::kTieRods), r.rod);
    }
}

// Column B of Table RCB-4.52 for material groups 5, 6, 8 and 10: 3/4 in, 52
// in; these groups have no temperature limit (no reduction at 1000 F), group
// 10 is limited at 600 F. The records are the test's own, carrying only a
// group and the carbon-steel moduli of B31.1 Table C-1 at 600 and 700 F
// (26.7, 25.5): group 10 at 700 F, 52 x (25.5 / 26.7)^0.25 = 52 x 0.988570 =
// 51.4056.
TEST_F(BaffleHoles, ColumnBGroups) {
    std::vector<material_record::Record> records;
    for (int group : {5, 6, 8, 10, 7}) {
        material_record::Record r = make_record(1500 + group, 1);
        r.set(4, 2);
        r.set(5, static_cast<float>(group));
        set_curve(r, 231, -325, 600, 100, 700, {26.7f, 25.5f});
        records.push_back(r);
    }
    asme_files(records);
    const struct {
        int group;
        float temperature, maximum;
    } rows[] = {{5, 1000, 52}, {6, 1000, 52}, {8, 1000, 52}, {10, 600, 52}, {10, 700, 51.4056f},
                {7, 1000, 60}};  // group 7: column A, limit 1000 F
    for (const auto& r : rows) {
        start(1);
        ZMAT(comp::kTubes) = static_cast<float>(1500 + r.group);
        ZNO(slot::kTubeSide) = r.temperature;
        EXPECT_NEAR(maximum_span(), r.maximum, 1e-3f) << r.group << " " << r.temperature;
    }
}

// The value of result `key` in a results-transfer text (NaN when absent).
float result(const std::string& text, const std::string& key) {
    const std::size_t at = text.find("\n" + key + ",");
    return at == std::string::npos ? std::nanf("") : std::stof(text.substr(at + key.size() + 2));
}

// The shipped examples: BEM (3/4 in tubes, no governing span worked out yet)
// gets baffle holes of 0.78125 in (1/32 in clearance); BEU (19.05 mm tubes)
// 19.85 mm (0.8 mm), both sent to the host.
class BaffleHoleExamples : public DesignRunTest {
protected:
    // The design run of shipped example `name` in `f`: its results-transfer text.
    static std::string design_example(RunFolders& f, const std::string& name) {
        stage_design_tables(f);
        f.put(f.work, name + ".ZTT", example_text(name));
        return read_file(run_design(f, name));
    }
};

TEST_F(BaffleHoleExamples, BemAndBeu) {
    const struct {
        const char* example;
        float largest_span, hole, clearance;
        float hole_tolerance;
    } cases[] = {
        {"BEM_CS", 36.0f, 0.78125f, 0.03125f, 1e-6f},
        {"BEU_CS", 914.4f, 19.85f, 0.8f, 1e-4f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.example);
        RunFolders f;
        const std::string text = design_example(f, c.example);
        ASSERT_LE(ZARR31(comp::kTubes), c.largest_span);
        EXPECT_NEAR(result(text, "BafTubeHoleDiam"), c.hole, c.hole_tolerance);
        EXPECT_NEAR(result(text, "ClrBafTube"), c.clearance, 1e-6f);
    }
}

}  // namespace
