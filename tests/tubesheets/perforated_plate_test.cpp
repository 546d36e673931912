// Effective elastic constants of the perforated plate (ASME VIII-1 UHX-11.5.2)
// and the total area of untubed lanes (UHX-11.5.1).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "common/raw_input.h"
#include "common/tube_layout.h"
#include "services/results_file.h"
#include "run_folders.h"
#include "test_support.h"
#include "tubesheets/asme/perforated_plate.h"

namespace {

class PerforatedPlate : public ::testing::Test {
protected:
    void SetUp() override {
        results = run.root.file("RUN.ZTR");
        open_results_file(results.c_str());
    }
    void TearDown() override { close_results_file(); }
    std::string result_lines() {
        std::fflush(RESULTS_FILE);
        return read_file(results);
    }

    RunFolders run;  // resets the run's blocks
    std::string results;
};

}  // namespace

// Curve values at mu* = 0.25 (powers 0.25, 0.0625, 0.015625, 0.00390625):
//   triangular E*/E   0.10: 0.0353 + 0.31255 - 0.00306875 + 0.00563125 - 0.00238281 = 0.34802969
//                     0.25: 0.0135 + 0.24775 + 0.0630 - 0.01640313 + 0.0000719  = 0.30791877
//                     2.00: -0.0029 + 0.05315 + 0.2494125 - 0.09645313 + 0.01340117 = 0.21661054
//   triangular nu*    0.10: 0.03154864;  0.15: 0.09436484;  0.25: 0.19837688;  2.00: 0.39645703
//   square E*/E       0.10: 0.40850313;  0.25: 0.37565899
//   square nu*        0.15: 0.09387656;  0.25: 0.15657661
// Between curves, linear in h/p: at h/p 0.2, E*/E = (0.25 - 0.2)(y0.10 - y0.25)/0.15 + y0.25,
// nu* = (0.25 - 0.2)(y0.15 - y0.25)/0.10 + y0.25.
TEST_F(PerforatedPlate, ElasticConstantsByBandAndPattern) {
    struct Row {
        float h, p, pattern, e_ratio, nu, hp;
        const char* why;
    };
    const std::vector<Row> rows = {
        // triangular, 1/3 of the way from the 0.25 to the 0.10 curve:
        // 0.05 * 0.04011092/0.15 + 0.30791877 = 0.32128908; nu* half-way 0.14637086
        {0.25f, 1.25f, 1.0f, 0.32128908f, 0.14637086f, 0.2f, "triangular h/p 0.2"},
        {6.35f, 31.75f, 2.0f, 0.32128908f, 0.14637086f, 0.2f, "the same in mm, code 2"},
        {0.0625f, 1.25f, 1.0f, 0.34802969f, 0.03154864f, 0.05f, "below 0.1: the 0.1 curve"},
        {0.125f, 1.25f, 1.0f, 0.34802969f, 0.03154864f, 0.1f, "on 0.1: the 0.1 curve"},
        {3.75f, 1.25f, 1.0f, 0.21661054f, 0.39645703f, 3.0f, "above 2: the 2.0 curve"},
        {2.5f, 1.25f, 1.0f, 0.21661054f, 0.39645703f, 2.0f, "on 2: the 2.0 curve"},
        // square: 0.05 * 0.03284414/0.15 + 0.37565899 = 0.38660704; nu* (0.09387656 + 0.15657661)/2
        {0.25f, 1.25f, 3.0f, 0.38660704f, 0.12522659f, 0.2f, "square h/p 0.2"},
        {6.35f, 31.75f, 4.0f, 0.38660704f, 0.12522659f, 0.2f, "square code 4, mm"},
    };
    for (const Row& r : rows) {
        std::int64_t flag = 1;
        float e_ratio = -1.0f, nu = -1.0f, hp = -1.0f;
        B_TSRATHP(0.25f, r.h, r.p, r.pattern, flag, e_ratio, nu, hp);
        // single precision, as the rule is evaluated: the 0.15 curve's large
        // coefficients cancel to about 5e-6
        EXPECT_NEAR(e_ratio, r.e_ratio, 1e-5f) << r.why;
        EXPECT_NEAR(nu, r.nu, 1e-5f) << r.why;
        EXPECT_NEAR(hp, r.hp, 1e-6f) << r.why;
        EXPECT_EQ(flag, 1) << r.why;
    }
}

// Asked again, the same arguments give the same answers whatever was asked
// between (the trial plates ask the same few again and again): a first-call
// flag of 0 is another question than 1 with the same plate, and a pattern code
// between 2 and 3 leaves the caller's ratios each time. Values as above.
TEST_F(PerforatedPlate, TheSameArgumentsAskedAgainGiveTheSameAnswers) {
    struct Ask {
        float h, pattern;
        std::int64_t flag;
        float e_ratio, nu, hp;
    };
    const Ask asks[] = {
        {0.25f, 1.0f, 1, 0.32128908f, 0.14637086f, 0.2f},   {0.25f, 1.0f, 0, 0.21661054f, 0.39645703f, 2.0f},
        {0.25f, 1.0f, 1, 0.32128908f, 0.14637086f, 0.2f},   {0.5f, 2.5f, 1, -1.0f, -1.0f, 0.4f},
        {0.25f, 3.0f, 1, 0.38660704f, 0.12522659f, 0.2f},   {0.125f, 1.0f, 1, 0.34802969f, 0.03154864f, 0.1f},
        {3.75f, 1.0f, 1, 0.21661054f, 0.39645703f, 3.0f},   {0.5f, 2.5f, 1, -1.0f, -1.0f, 0.4f},
        {0.25f, 1.0f, 1, 0.32128908f, 0.14637086f, 0.2f},   {0.25f, 3.0f, 1, 0.38660704f, 0.12522659f, 0.2f},
    };
    for (const Ask& a : asks) {
        std::int64_t flag = a.flag;
        float e_ratio = -1.0f, nu = -1.0f, hp = -1.0f;
        B_TSRATHP(0.25f, a.h, 1.25f, a.pattern, flag, e_ratio, nu, hp);
        EXPECT_NEAR(e_ratio, a.e_ratio, 1e-5f) << a.h << " " << a.pattern << " " << a.flag;
        EXPECT_NEAR(nu, a.nu, 1e-5f) << a.h << " " << a.pattern << " " << a.flag;
        EXPECT_NEAR(hp, a.hp, 1e-6f) << a.h << " " << a.pattern << " " << a.flag;
        EXPECT_EQ(flag, 1);
    }
}

// The same values asked again answer as the first time: as the first call
// (the h/p = 2 curves) and after it (h/p 0.2, the values of the table above),
// and a pattern between 2 and 3 still leaves the ratios as handed in.
TEST_F(PerforatedPlate, TheSameValuesAskedAgainAnswerAsTheFirstTime) {
    for (int round = 0; round < 2; ++round) {
        std::int64_t flag = 0;
        float e_ratio = 0.0f, nu = 0.0f, hp = 0.0f;
        B_TSRATHP(0.25f, 0.25f, 1.25f, 1.0f, flag, e_ratio, nu, hp);
        EXPECT_EQ(hp, 2.0f) << round;
        EXPECT_NEAR(e_ratio, 0.21661054f, 2e-6f) << round;
        EXPECT_EQ(flag, 1) << round;
        B_TSRATHP(0.25f, 0.25f, 1.25f, 1.0f, flag, e_ratio, nu, hp);
        EXPECT_NEAR(hp, 0.2f, 1e-6f) << round;
        EXPECT_NEAR(e_ratio, 0.32128908f, 1e-5f) << round;
        EXPECT_NEAR(nu, 0.14637086f, 1e-5f) << round;
        const float handed_e = 0.7f + static_cast<float>(round), handed_nu = 0.3f + static_cast<float>(round);
        e_ratio = handed_e;
        nu = handed_nu;
        B_TSRATHP(0.25f, 0.5f, 1.25f, 2.5f, flag, e_ratio, nu, hp);
        EXPECT_EQ(e_ratio, handed_e) << round;
        EXPECT_EQ(nu, handed_nu) << round;
        EXPECT_NEAR(hp, 0.4f, 1e-7f) << round;
    }
}

// A first-call flag of 0 takes the h/p = 2 curves and returns h/p = 2 and the
// flag 1. A pattern code strictly between 2 and 3 computes nothing but still
// returns h/p.
TEST_F(PerforatedPlate, FirstCallFlagAndUnknownPattern) {
    std::int64_t flag = 0;
    float e_ratio = 0.0f, nu = 0.0f, hp = 0.0f;
    B_TSRATHP(0.25f, 0.25f, 1.25f, 1.0f, flag, e_ratio, nu, hp);
    EXPECT_NEAR(e_ratio, 0.21661054f, 2e-6f);
    EXPECT_NEAR(nu, 0.39645703f, 2e-6f);
    EXPECT_EQ(hp, 2.0f);
    EXPECT_EQ(flag, 1);

    flag = 1;
    e_ratio = 0.7f;
    nu = 0.3f;
    B_TSRATHP(0.25f, 0.5f, 1.25f, 2.5f, flag, e_ratio, nu, hp);
    EXPECT_EQ(e_ratio, 0.7f);
    EXPECT_EQ(nu, 0.3f);
    EXPECT_NEAR(hp, 0.4f, 1e-7f);

    // h/p of a trial thickness is not a result: the analyses send the h/p
    // they settle on with their result lines.
    const std::string lines = result_lines();
    EXPECT_EQ(lines.find("Ratiohp"), std::string::npos) << lines;
}

namespace {

struct Layout {
    float passes = 4, do_limit = 20, pitch = 1.25f, code = 2, lane = 1.25f;
    std::vector<float> offsets{0, 5, -5};
    float w1 = 0, w2 = 0, head = 0, given_area = 0;
};

struct Lanes {
    float limit, area, used;
};

// The layout scaled by `scale` (1 inch, 25.4 mm); areas come back divided by
// scale squared.
Lanes lanes_of(const Layout& l, float scale) {
    LAYOUT_RESULT = {};
    LAYOUT_HANDOVER = {};
    RAW_INPUT_BLOCK = {};
    LAYOUT_RESULT.tube_passes = l.passes;
    LAYOUT_RESULT.outer_tube_limit_diameter = l.do_limit * scale;
    LAYOUT_RESULT.tube_pitch = l.pitch * scale;
    LAYOUT_RESULT.TubePassLoutType = l.code;
    LAYOUT_RESULT.lane_pitch = l.lane * scale;
    for (std::size_t j = 0; j < l.offsets.size(); ++j)
        LAYOUT_RESULT.lane_elevation(static_cast<std::int64_t>(j + 1)) = l.offsets[j] * scale;
    LAYOUT_HANDOVER.LANEW = l.w1 * scale;
    LAYOUT_HANDOVER.UBEND = l.w2 * scale;
    RAW_INPUT(202) = l.head;
    RAW_INPUT(1655) = l.given_area * scale * scale;
    Lanes out{-1, -1, -1};
    B_TSLIGA(out.limit, out.area, out.used);
    const float s2 = scale * scale;
    return {out.limit / s2, out.area / s2, out.used / s2};
}

}  // namespace

// UL, the pass-lane width the lane area is built on, as the U-tube pages
// print it: the layout's distance between the tube centres across a pass
// lane, at most 4 p (UHX-11.5.1), none with one pass. US (in) and SI (mm).
TEST(UntubedLanes, LaneWidthTheAreaIsBuiltOn) {
    struct Row {
        float passes, pitch, lane, width;
        const char* why;
    } const rows[] = {
        {2, 1.25f, 1.25f, 1.25f, "two passes: AL = Do UL"},
        {2, 1.0f, 2.25f, 2.25f, "a lane of 1.25 in plus a 1 in tube"},
        {4, 0.5f, 2.25f, 2.0f, "limited to 4 p = 2"},
        {1, 1.25f, 1.25f, 0.0f, "one pass, no lane"},
    };
    for (const float scale : {1.0f, 25.4f})
        for (const Row& r : rows) {
            Layout l;
            l.passes = r.passes;
            l.pitch = r.pitch;
            l.lane = r.lane;
            lanes_of(l, scale);
            EXPECT_FLOAT_EQ(lane_area_width(), r.width * scale) << r.why << " x " << scale;
        }
}

// Do 20, p 1.25, UL 1.25 unless a row says otherwise; limit 4 Do p = 100.
// Chord of the outer tube limit at an offset of 5: 2 sqrt(10^2 - 5^2) = 17.320508,
// times UL = 21.650635.
TEST(UntubedLanes, AreaByPassArrangement) {
    struct Row {
        Layout layout;
        float limit, area, used;
        const char* why;
    };
    Layout base;
    auto with = [&](auto change) {
        Layout l = base;
        change(l);
        return l;
    };
    const std::vector<Row> rows = {
        // code 2, four passes: Do UL/2 + two chords + the centre lane Do UL
        // = 12.5 + 43.30127 + 25 = 80.80127
        {base, 100.0f, 80.80127f, 80.80127f, "four passes, code 2"},
        {with([](Layout& l) { l.pitch = 1.0f; }), 80.0f, 80.80127f, 80.0f, "limited to 4 Do p = 80"},
        {with([](Layout& l) { l.passes = 2; l.offsets = {0}; }), 100.0f, 25.0f, 25.0f, "two passes: Do UL"},
        {with([](Layout& l) { l.offsets = {0, 0, 0}; }), 100.0f, 12.5f, 12.5f, "no offset lane: Do UL/2"},
        {with([](Layout& l) { l.offsets = {0, 0, 0}; l.code = 3; }), 100.0f, 0.0f, 0.0f, "code 3, no offsets: 0"},
        // offsets before the centre lane: 12.5 + 43.30127, no centre lane added
        {with([](Layout& l) { l.offsets = {5, -5, 0}; }), 100.0f, 55.80127f, 55.80127f, "centre lane last"},
        // an offset of R or more crosses no tubes: 12.5 + 0 + 0 + 25
        {with([](Layout& l) { l.offsets = {0, 10, -12}; }), 100.0f, 37.5f, 37.5f, "offsets at and beyond R"},
        // code 1: B = 2 W2 = 1.5, A0 = 1.5 (20 - 2 x 0.5) = 28.5; four passes: 2 W1 Do = 20
        {with([](Layout& l) { l.code = 1; l.offsets = {0, 0, 0}; l.w1 = 0.5f; l.w2 = 0.75f; }), 100.0f, 48.5f,
         48.5f, "code 1"},
        // U-tube rear head (item 202 = 7): B = W2 = 0.75, A0 = 14.25; + 20
        {with([](Layout& l) { l.code = 1; l.offsets = {0, 0, 0}; l.w1 = 0.5f; l.w2 = 0.75f; l.head = 7; }), 100.0f,
         34.25f, 34.25f, "code 1, U-tube head"},
        // item 1655 replaces AL before the limit
        {with([](Layout& l) { l.given_area = 90; }), 100.0f, 90.0f, 90.0f, "given area"},
        {with([](Layout& l) { l.given_area = 90; l.pitch = 1.0f; }), 80.0f, 90.0f, 80.0f, "given area limited"},
    };
    for (const float scale : {1.0f, 25.4f}) {
        for (const Row& r : rows) {
            const Lanes got = lanes_of(r.layout, scale);
            EXPECT_NEAR(got.limit, r.limit, 1e-4f * r.limit + 1e-4f) << r.why << " scale " << scale;
            EXPECT_NEAR(got.area, r.area, 1e-4f * r.area + 1e-4f) << r.why << " scale " << scale;
            EXPECT_NEAR(got.used, r.used, 1e-4f * r.used + 1e-4f) << r.why << " scale " << scale;
            EXPECT_TRUE(std::isfinite(got.area)) << r.why;
        }
    }
}

// The rectangles AL sums, as the pages print them, and their sum B_TSLIGA
// takes: four passes of layout code 2 (Do 20, lanes 1.25 wide at 0 and
// +/-5): the half lane 0.625 x 20 = 12.5 of the code, the two chords
// 2 sqrt(10^2 - 5^2) = 17.3205 and the centre lane 20, each 1.25 wide:
// 12.5 + 1.25 x (17.3205 + 17.3205 + 20) = 80.801; a given AL replaces the
// sum and says so; one pass has no lane.
TEST(UntubedLanes, RectanglesTheAreaSums) {
    Layout quad;
    const Lanes taken = lanes_of(quad, 1.0f);
    UntubedLanes lanes = untubed_lanes();
    ASSERT_EQ(lanes.count, 4);
    EXPECT_FLOAT_EQ(lanes.lane[0].width, 0.625f);
    EXPECT_FLOAT_EQ(lanes.lane[0].length, 20.0f);
    for (int k = 1; k <= 2; ++k) {
        EXPECT_FLOAT_EQ(lanes.lane[k].width, 1.25f) << k;
        EXPECT_NEAR(lanes.lane[k].length, 17.3205f, 1e-4f) << k;
    }
    EXPECT_FLOAT_EQ(lanes.lane[3].length, 20.0f);
    EXPECT_NEAR(lanes.area, 80.801f, 1e-3f);
    EXPECT_EQ(lanes.area, taken.area);  // the very number B_TSLIGA keeps
    EXPECT_FALSE(lanes.given);

    Layout given = quad;
    given.given_area = 50.0f;
    lanes_of(given, 1.0f);
    lanes = untubed_lanes();
    EXPECT_TRUE(lanes.given);
    EXPECT_FLOAT_EQ(lanes.area, 50.0f);

    Layout one = quad;
    one.passes = 1;
    one.offsets.clear();
    lanes_of(one, 1.0f);
    EXPECT_EQ(untubed_lanes().count, 0);
    EXPECT_EQ(untubed_lanes().area, 0.0f);
}
