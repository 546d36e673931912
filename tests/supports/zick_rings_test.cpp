// Stiffening rings in the plane of the saddles: the ring section and Zick's
// ring stresses (L. P. Zick, Welding Journal Research Supplement, 1951), the
// sizing of the ring, its messages, the shell's ring count and spacing, and
// the external-pressure check of the rings by ASME VIII-1 UG-29 (B_ZICRES),
// against hand calculations in US customary and SI.
//
// The saddle vessel is the hand-worked one of the saddle-stress tests: shell
// Do 48 in, t 0.5 in, c 0.125 in (ts = 0.375 in), L 240 in, A 24 in, heads
// H 12 in, theta 120 degrees, P 150 psi, Q 30,000 lb per saddle; SA-516 70
// at 100 F, S = 20,000 psi, Sy 38,000 psi (input item 1288).
//   Rm = (48 - 0.375)/2 = 23.8125 in; 1.56 sqrt(Rm ts) = 4.661683 in.
// The sizing cases name the ring material SA-285 C (1107, slot 184): S_r =
// 15,700 psi and Sy_r = 30,000 psi at 100 F. The default ring material 1103
// takes SA-516 70's values (S_r 20,000 psi, Sy_r 38,000 psi).
#include <cmath>
#include <string>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/saddle_geometry.h"
#include "common/saddle_results.h"
#include "services/message_recorder.h"
#include "pressure_parts/cylinder_fixture.h"
#include "supports/zick_ring_check.h"
#include "supports/zick_stresses.h"

namespace {

class SaddleRings : public cylinder_test::CylinderRun {
protected:
    void SetUp() override {
        CylinderRun::SetUp();
        COMPONENT_RECORD_BLOCK = {};
        SADDLE_RESULTS_BLOCK = {};
        clear_message_table();
    }
    void TearDown() override {
        COMPONENT_RECORD_BLOCK = {};
        SADDLE_RESULTS_BLOCK = {};
        CylinderRun::TearDown();
    }
    static bool us_run() { return UNIT_SYSTEM() == 1.0f; }
    static float in() { return LENGTH_PER_INCH(); }
    static float psi() { return us_run() ? 1.0f : 0.006894757f; }
    static float w(int word) { return COMPONENT_RECORD(word); }
    static void expect_rel(float actual, double expected, double rel, const std::string& what) {
        EXPECT_NEAR(actual, expected, std::fabs(expected) * rel + 1e-6) << what;
    }
    // Messages of `number` recorded for `component`.
    int messages(int number, int component) {
        const std::string text = message_lines();
        int n = 0;
        const std::string key = "; " + std::to_string(number) + ";";
        for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
            std::size_t end = text.find(';', at + key.size());
            if (end == std::string::npos) break;
            if (std::stoi(text.substr(at + key.size(), end - at - key.size())) == component) ++n;
        }
        return n;
    }

    // The saddle vessel in the run's units; `full` its weight full of water, lb.
    void saddles(float full = 60000) {
        const float f = in();
        ZOD(comp::kShell) = 48 * f;
        ZTKS(comp::kShell) = 0.5f * f;
        ZARR17(comp::kShell) = 0.125f * f;
        ZDIMH(slot::kTubesheetShellSide) = 120 * f;
        ZDIMA(comp::kSupportA) = 24 * f;
        ZDIMA(comp::kSupportB) = 216 * f;
        ZDIMA(slot::kExchanger) = full * (us_run() ? 1.0f : 4.44822f);
        RAW_INPUT(1288) = 38000 * psi();
        ZickSectionWords shell, head;
        shell(2) = 1;
        shell(4) = 0.5f * f;
        shell(5) = 48 * f;
        shell(13) = 0.125f * f;
        shell(14) = 1109;
        head(1) = 47 * f;
        head(2) = 1;
        head(4) = 0.5f * f;
        head(13) = 0.125f * f;
        const float pressure = 150 * psi(), temperature = us_run() ? 100.0f : (100.0f - 32.0f) / 1.8f;
        const float length = 240 * f, theta = contact_angle, b = 8 * f, plate = 0, weight = 12000 * (us_run() ? 1 : 4.44822f);
        const float S = 0, h = 12 * f, code = 1;
        float a1 = 24 * f, a2 = 24 * f, q1 = 0, q2 = 0, yield = 0;
        ZickMovedMarks moved;
        B_ZICCAL({.shell = shell, .head1 = head, .head2 = head, .pressure = pressure, .temperature = temperature,
                  .length = length, .contact_angle = theta, .saddle_width = b, .wear_plate = plate, .a1 = a1,
                  .a2 = a2, .q1 = q1, .q2 = q2, .vessel_weight = weight, .yield = yield, .allowable = S, .depth1 = h,
                  .depth2 = h, .head_code1 = code, .head_code2 = code, .moved = moved});
    }
    float contact_angle = 120;
};

struct Row {
    int word;
    double expected;
    const char* what;
};

// The default ring 3/16 x 6 in without rings: stored, never sized.
//   w_e = 4.661683 + 0.1875 = 4.849183; A_s = 1.818444, A_r = 1.125, A = 2.943444
//   c_r = (1.818444 x 0.1875 + 1.125 x 3.375)/2.943444 = 1.405780; d2 = 4.969220
//   I = 1.818444 x 1.218280^2 + 1.125 x 1.969220^2 + 4.849183 x 0.375^3/12
//       + 0.1875 x 6^3/12 = 2.698940 + 4.362556 + 0.021310 + 3.375 = 10.457811
//   (the fibre distances in place of the parallel-axis ones would give 34.770)
//   K7, K8 at 120 degrees 0.340, 0.053:
//   shell face -0.34 x 30000/A + 0.053 x 30000 x 23.8125 x 1.405780/I = 1624.21
//   ring edge  -3465.26 - 0.053 x 30000 x 23.8125 x 4.969220/I = -21456.09
//   ring pressure 150 x 23.8125 x 4.849183/2.943444 = 5884.49
TEST_F(SaddleRings, DefaultRingWithoutRingsUs) {
    saddles();
    const Row rows[] = {
        {128, 4.849183, "w_e"},
        {133, 2.943444, "A"},
        {125, 1.405780, "c_r"},
        {129, 1.405780, "d1"},
        {130, 4.969220, "d2"},
        {134, 10.457811, "I about the centroid"},
        {126, 0.1875, "t_r"},
        {127, 6.0, "h_r"},
        {131, 0.340, "K7"},
        {132, 0.053, "K8"},
        {115, 1624.21, "shell face"},
        {118, -21456.09, "ring edge, saddle 2"},
        {123, 5884.49, "ring pressure stress"},
        {119, 1624.21 + 4762.5, "shell face + P Rm/(2 ts)"},
        {122, -21456.09 - 5884.49, "ring edge - ring pressure"},
        {138, 23.8125, "Rm"},
        {113, 0.0, "no ring shear without rings"},
        // Zick's bottom compression stays on the shell without rings.
        // The share k = 0.1 of it over the welded saddle.
        {17, 480.3519, "bottom over the shell"},
        // Limits: 1.5 S, 0.9 and 0.5 Sy, S_mat over the factor twice.
        {135, 30000.0, "1.5 S"},
        {137, 34200.0, "0.9 Sy"},
        {139, 38000.0, "Sy"},
        {140, 0.0, "no ring material"},
        {141, 38000.0, "Sy_min"},
        {142, 20000.0, "S_mat2"},
        {143, 19000.0, "0.5 Sy"},
        {136, 0.0, "no ring material number"},
    };
    for (const Row& r : rows) expect_rel(w(r.word), r.expected, 2e-5, r.what);
    EXPECT_NEAR(SADDLE_RESULTS(sadw::kRingArea), 2.943444f, 1e-5f);
    EXPECT_NEAR(SADDLE_RESULTS(sadw::kRingInertia), 10.457811f, 1e-4f);
    EXPECT_NEAR(SADDLE_RESULTS(sadw::kRingC2), 4.969220f, 1e-5f);
    EXPECT_FLOAT_EQ(SADDLE_RESULTS(sadw::kRingMaterial), 0.0f);
    // The parts of A and I kept for the report, inches: A_s, A_r, the
    // parallel-axis terms 2.698940 + 4.362556 and the own moments
    // 0.021310 + 3.375.
    expect_rel(SADDLE_CHECK_VALUES(scv::kShellArea), 1.818444, 2e-5, "A_s");
    expect_rel(SADDLE_CHECK_VALUES(scv::kRingArea), 1.125, 2e-5, "A_r");
    expect_rel(SADDLE_CHECK_VALUES(scv::kAreaDistanceSquared), 7.061496, 2e-5, "sum A d^2");
    expect_rel(SADDLE_CHECK_VALUES(scv::kOwnInertia), 3.396310, 2e-5, "sum of own moments");
    EXPECT_FLOAT_EQ(ZNO(comp::kShellRing), 0.0f);  // nothing of the shell changes
    EXPECT_EQ(messages(624, 47), 0);
}

// The same in SI: stresses stay in psi, lengths of SADDLE_RESULTS in mm.
TEST_F(SaddleRings, DefaultRingWithoutRingsSi) {
    si();
    saddles();
    expect_rel(w(128), 4.849183, 1e-4, "w_e, in");
    expect_rel(w(134), 10.457811, 1e-4, "I, in4");
    expect_rel(w(123), 5884.49, 2e-4, "ring pressure stress, psi");
    expect_rel(w(130), 4.969220 * 25.4, 1e-4, "d2 in mm");
    expect_rel(SADDLE_RESULTS(sadw::kRingArea), 2.943444 * 645.16, 1e-4, "A in mm2");
    expect_rel(SADDLE_RESULTS(sadw::kRingInertia), 10.457811 * 416231.4, 1e-4, "I in mm4");
    expect_rel(SADDLE_CHECK_VALUES(scv::kRingArea), 1.125, 1e-4, "A_r stays in in2");
    expect_rel(w(135), 30000 * 0.006894757, 2e-3, "1.5 S in N/mm2");
    expect_rel(w(143), 19000 * 0.006894757, 1e-5, "0.5 Sy in N/mm2");
}

// The K7, K8 table's ends and interpolation.
TEST_F(SaddleRings, RingCoefficients) {
    const struct {
        float theta;
        double k7, k8;
    } cases[] = {
        {119, 0.340, 0.053},                        // below the table: the 120 row
        {121, (0.340 + 0.338) / 2, (0.053 + 0.051) / 2},  // mean of 120 and 122
        {150, 0.300, 0.032},                        // a table angle
        {165, 0.280, 0.024},                        // 164/166: 0.282/0.278, 0.024/0.024
        {181, 0.250, 0.017},                        // above: the 180 row
    };
    for (const auto& c : cases) {
        COMPONENT_RECORD_BLOCK = {};
        contact_angle = c.theta;
        saddles();
        EXPECT_NEAR(w(131), c.k7, 1e-6) << c.theta;
        EXPECT_NEAR(w(132), c.k8, 1e-6) << c.theta;
    }
}

// With rings of SA-285 C (slot 184 = 1107), the spacing given (input item
// 90) so that the shell is not designed again. Ring material 1107's values: Sy_min = 30,000 psi, limits
// 0.5 Sy_min = 15,000, 0.9 Sy_min = 27,000, min(20,000, 15,700) = 15,700.
// Sizing (hand runs of the same formulas, ring pressure with P = 150 psi):
//  - Q 30,000 lb: 3/16 in: edge -21456 > 15000; 1/4 in: -17214; 5/16 in:
//    -14199 passes -> 0.3125 x 6 in.
//  - Q 60,000 lb: thickness only up to 1 in: 0.75 x 6 in (edge -14020).
//  - Q 100,000 lb: 1.0625 x 6.5, then 1.125 x 7 in (edge -13188) passes.
//  - Q 600,000 lb: the last ring tried is 2 x 14 in, edge -16668 > 15000:
//    message 624 only (ring edge less pressure -17448 < 27000).
//  - Thickness 3/16 in given (item 91), Q 30,000: kept; 624 (-21456) and 626
//    (|-27340.6| > 27000); shell face 1624 < 15700 and 6387 < 30000 pass.
// Ring shear 0.318 Q/(Rm t') (L - 2A - H)/(L + H) = 1068.35 x 180/252 = 763.10;
// bottom over the ring section Q/A (1 + cos a)/(pi - a + sin a cos a), a = 114
// degrees: Q/A x 0.593263/0.780344 = Q/A x 0.760259.
TEST_F(SaddleRings, SizingAndMessages) {
    const struct {
        const char* what;
        float full, item91;
        double tr, hr;
        int m623, m624, m625, m626;
    } cases[] = {
        {"Q 30,000 lb", 60000, 0, 0.3125, 6.0, 0, 0, 0, 0},
        {"Q 60,000 lb", 120000, 0, 0.75, 6.0, 0, 0, 0, 0},
        {"Q 100,000 lb", 200000, 0, 1.125, 7.0, 0, 0, 0, 0},
        {"Q 600,000 lb: stops at 2 in", 1200000, 0, 2.0, 14.0, 0, 1, 0, 0},
        {"thickness given", 60000, 0.1875f, 0.1875, 6.0, 0, 1, 0, 1},
    };
    for (int units = 1; units <= 2; ++units) {
        for (const auto& c : cases) {
            COMPONENT_MASTER = {};
            COMPONENT_RECORD_BLOCK = {};
            RAW_INPUT_BLOCK = {};
            clear_message_table();
            if (units == 1) us(); else si();
            const std::string what = std::string(c.what) + (units == 1 ? " (US)" : " (SI)");
            const int before[5] = {messages(623, 47), messages(624, 47), messages(625, 47), messages(626, 47),
                                   messages(624, 48)};
            RAW_INPUT(1195) = 2;
            RAW_INPUT(90) = 100 * in();
            RAW_INPUT(91) = c.item91 * in();
            ZMAT(comp::kShellRing) = 1107;
            saddles(c.full);
            EXPECT_NEAR(w(126), c.tr, 1e-6) << what;
            EXPECT_NEAR(w(127), c.hr, 1e-6) << what;
            EXPECT_FLOAT_EQ(w(136), 1107.0f) << what;
            EXPECT_FLOAT_EQ(SADDLE_RESULTS(sadw::kRingMaterial), 1107.0f) << what;
            expect_rel(w(142), 15700 * psi(), 1e-4, what + ": min(S_mat2, S_r)");
            expect_rel(w(143), 15000 * psi(), 1e-4, what + ": 0.5 Sy_min");
            expect_rel(w(137), 27000 * psi(), 1e-4, what + ": 0.9 Sy_min");
            expect_rel(w(113), 763.10 * c.full / 60000, 1e-4, what + ": ring shear");
            expect_rel(w(17), c.full / 2 / w(133) * 0.760259, 1e-4, what + ": bottom over the ring");
            EXPECT_FLOAT_EQ(ZTKS(comp::kShellRing), c.tr * in()) << what;
            EXPECT_FLOAT_EQ(ZDIMA(comp::kShellRing), c.hr * in()) << what;
            EXPECT_FLOAT_EQ(ZNO(comp::kShellRing), 2.0f) << what;
            EXPECT_EQ(messages(623, 47) - before[0], c.m623) << what;
            EXPECT_EQ(messages(624, 47) - before[1], c.m624) << what;
            EXPECT_EQ(messages(625, 47) - before[2], c.m625) << what;
            EXPECT_EQ(messages(626, 47) - before[3], c.m626) << what;
            EXPECT_EQ(messages(624, 48) - before[4], c.m624) << what;  // the same ring at saddle 2
            EXPECT_FLOAT_EQ(w(13), 0.0f) << what;           // no horn stress with rings
        }
    }
}

// The default ring material: no ring named (slot 184 empty), the rings take
// 1103, which the shipped set gives the values of SA-516 70 (Table 1A 20.0
// ksi, Table Y-1 38.0 ksi at 100 F): S_mat2 = min(20,000, 20,000) = 20,000;
// Sy_min = min(38,000 shell, 38,000 ring): 0.5 Sy_min = 19,000, 0.9 Sy_min =
// 34,200 psi; no missing value is asked for (no message 108 or 922).
TEST_F(SaddleRings, DefaultRingMaterialHasItsGradesValues) {
    for (int units = 1; units <= 2; ++units) {
        COMPONENT_MASTER = {};
        COMPONENT_RECORD_BLOCK = {};
        RAW_INPUT_BLOCK = {};
        clear_message_table();
        if (units == 1) us(); else si();
        const std::string what = units == 1 ? "US" : "SI";
        RAW_INPUT(1195) = 2;
        RAW_INPUT(90) = 100 * in();
        saddles();
        EXPECT_FLOAT_EQ(w(136), 1103.0f) << what;
        expect_rel(w(142), 20000 * psi(), 1e-4, what + ": min(S_mat2, S_r)");
        expect_rel(w(143), 19000 * psi(), 1e-4, what + ": 0.5 Sy_min");
        expect_rel(w(137), 34200 * psi(), 1e-4, what + ": 0.9 Sy_min");
        EXPECT_EQ(message_lines().find("; 108;"), std::string::npos) << what;
        EXPECT_EQ(message_lines().find("; 922;"), std::string::npos) << what;
    }
}

// The shell's section with the rings: the saddle spacing 192 in against the
// longest unstiffened length of its external-pressure design (word 99).
//  - word 99 = 0: no limit, 2 rings at 192 in;
//  - 100 in: one halving, 96 in, 3 rings;
//  - 76.8 in (the saddle spacing is 2.5 times it): 96 > 76.8, halved again:
//    48 in and five rings (four bays);
//  - 50 in: 48 in is the last halving.
// The shell is designed again (B_CMPSET) and stored with its ring words;
// the saddle record comes back.
TEST_F(SaddleRings, ShellSpacingAndRingCount) {
    const struct {
        float word99;
        float spacing, rings;
    } cases[] = {{0, 192, 2}, {100, 96, 3}, {76.8f, 48, 5}, {50, 48, 5}};
    TEMA_CLASS() = 4;
    EXCHANGER_TYPE() = 1;
    for (const auto& c : cases) {
        COMPONENT_MASTER = {};
        COMPONENT_RECORD_BLOCK = {};
        TEMA_CLASS() = 4;
        EXCHANGER_TYPE() = 1;
        ZMAT(comp::kShell) = 1109;
        ZNO(slot::kShellSide) = 100;
        ZDIMA(slot::kShellSide) = 0.125f;
        SS_DESIGN_PRESSURE() = 150;
        COMPONENT_RECORD(99) = c.word99;
        std::int64_t flag = 0;
        DSKIO(store::kStore, store::kFromRecord, 3, 1, flag);
        COMPONENT_RECORD_BLOCK = {};
        RAW_INPUT(1195) = 2;
        ZMAT(comp::kShellRing) = 1107;
        saddles();
        EXPECT_FLOAT_EQ(ZNO(comp::kShellRing), c.rings) << c.word99;
        EXPECT_FLOAT_EQ(ZDIMG(comp::kShell), c.spacing) << c.word99;
        EXPECT_FLOAT_EQ(w(33), 23.8125f) << "saddle record back";
        EXPECT_FLOAT_EQ(w(126), 0.3125f) << "saddle record back";
        DSKIO(store::kRead, 0, 0, 1, flag);
        EXPECT_FLOAT_EQ(COMPONENT_WORKAREA(122), c.spacing) << c.word99;
        EXPECT_FLOAT_EQ(COMPONENT_WORKAREA(119), c.rings) << c.word99;
        EXPECT_FLOAT_EQ(COMPONENT_WORKAREA(124), c.rings) << c.word99;
        EXPECT_FLOAT_EQ(COMPONENT_WORKAREA(151), 0.3125f) << c.word99;
        EXPECT_FLOAT_EQ(COMPONENT_WORKAREA(150), 6.0f) << c.word99;
        EXPECT_FLOAT_EQ(COMPONENT_WORKAREA(5), 48.0f) << "the shell designed again";
        EXPECT_FLOAT_EQ(ZOD(comp::kShellRing), 60.0f) << c.word99;  // 48 + 2 x 6
        EXPECT_FLOAT_EQ(ZDIMH(comp::kShellRing), 48.0f) << c.word99;
    }
    // The spacing given: the shell's word stays, the shell is not designed again.
    COMPONENT_MASTER = {};
    COMPONENT_RECORD_BLOCK = {};
    COMPONENT_RECORD(122) = 77;
    std::int64_t flag = 0;
    DSKIO(store::kStore, store::kFromRecord, 3, 1, flag);
    COMPONENT_RECORD_BLOCK = {};
    RAW_INPUT(90) = 77;
    saddles();
    EXPECT_FLOAT_EQ(ZDIMG(comp::kShell), 0.0f);
    DSKIO(store::kRead, 0, 0, 1, flag);
    EXPECT_FLOAT_EQ(COMPONENT_WORKAREA(122), 77.0f);
    EXPECT_FLOAT_EQ(COMPONENT_WORKAREA(5), 0.0f);
}

// B_ZICRES on a shell record: Do 48 in, t_e 0.375 in (c and word 43 0),
// Ls 120 in, external 15 psi, the ring 0.5 x 4 in, factor A given (item 1196).
//   t_b + A_s/Ls = 0.375 + 2/120 = 0.391667; B = 0.75 x 15 x 48/0.391667 = 1378.72
//   A = 1.0e-4: I_s = 48^2 x 120 x 0.391667 x 1e-4/14 = 0.773486,
//   I_s' = .../10.9 = 0.993468; 1.1 sqrt(48 x 0.375) = 4.666905;
//   ring 0.5 x 4^3/12 = 2.666667; strip 4.666905 x 0.375^3/12 = 0.020509,
//   area 1.750089; centroid (1.750089 x 0.1875 + 2 x 2.375)/3.750089 = 1.354139;
//   I' = 1.750089 x 1.166639^2 + 2 x 1.020861^2 + 2.666667 + 0.020509 = 7.153443
class SaddleRingCheck : public SaddleRings {
protected:
    // The shell record in the run's units; 1196 the factor A given.
    void shell_record(float ring_t, float ring_h, float spacing = 120, float item1196 = 1.0e-4f) {
        const float f = in();
        COMPONENT_RECORD_BLOCK = {};
        COMPONENT_RECORD(4) = 0.375f * f;
        COMPONENT_RECORD(5) = 48 * f;
        COMPONENT_RECORD(59) = us_run() ? 100.0f : 37.78f;
        COMPONENT_RECORD(119) = 2;
        COMPONENT_RECORD(122) = spacing * f;
        COMPONENT_RECORD(151) = ring_t * f;
        COMPONENT_RECORD(150) = ring_h * f;
        ZMAT(comp::kShell) = 1109;
        ZMAT(comp::kShellRing) = 1109;
        SS_EXTERNAL_PRESSURE() = 15 * psi();
        RAW_INPUT(1196) = item1196;
    }
};

TEST_F(SaddleRingCheck, Ug29RequirementsUsAndSi) {
    for (int units = 1; units <= 2; ++units) {
        if (units == 2) si();
        const double f = in(), f4 = f * f * f * f;
        shell_record(0.5f, 4);
        CURRENT_COMPONENT() = 1;
        B_ZICRES(1);
        const Row rows[] = {
            {133, 1378.72 * psi(), "B"},
            {132, 1.0e-4, "A given"},
            {135, 0.773486 * f4, "ring alone"},
            {136, 0.993468 * f4, "ring and shell"},
            {137, 4.666905 * f, "1.1 sqrt(Do t_e)"},
            {138, 2.666667 * f4, "ring I"},
            {144, 1.354139 * f, "centroid"},
            {148, 7.153443 * f4, "ring and shell I"},
            {149, 0.375 * f, "t_e"},
            {129, 0.375 * f, "t_b: no minimum from the design"},
            {123, 120 * f, "Ls"},
            {124, 2, "rings"},
            {121, 48 * f, "Do"},
        };
        for (const Row& r : rows) expect_rel(w(r.word), r.expected, 3e-5, r.what + std::string(units == 1 ? " US" : " SI"));
        EXPECT_EQ(count("Message,"), 0) << message_lines();  // no chart asked for, nothing unmet
        EXPECT_FLOAT_EQ(ZTKS(comp::kShellRing), 0.5f * f);
        EXPECT_FLOAT_EQ(ZDIMA(comp::kShellRing), 4.0f * f);
        EXPECT_FLOAT_EQ(ZOD(comp::kShellRing), 56.0f * f);  // 48 + 2 x 4
        EXPECT_FLOAT_EQ(ZNO(comp::kShellRing), 2.0f);
    }
    // SI: B = 9.506 N/mm2, I_s = 321,949 mm4.
    EXPECT_NEAR(w(133), 9.506f, 1e-3f);
    EXPECT_NEAR(w(135), 321949.0f, 5.0f);
}

// The edges: each a hand run of the formulas above.
//  - A = 5e-4: I_s = 3.867 > 2.667 but I_s' = 4.967 < 7.153: passes, no message.
//  - A = 1e-2, ring given: 77.35 > 2.667 and 99.35 > 7.153: 343 and 511,
//    the ring stays 0.5 x 4 in.
//  - no ring given (t = 0.375, h = 8 t): A = 1e-3 grows to 0.5625 x 4.5 in
//    (I' 10.44 >= 10.05); A = 0.1 reaches 2 x 16 in unmet: 343 and 511.
//    SI, steps of 1 mm from 9.525 mm: 13.525 mm gives I' 3.645e6 < 4.159e6
//    mm4, 14.525 x 116.2 mm passes (4.581e6 >= 4.189e6); the last ring
//    below 50.8 mm is 50.525 x 404.2 mm.
//  - no spacing (words 122, 57, 99 all 0): no check, words 132-148 stay 0.
//  - spacing from words 57 (200) and 99 (120): the smaller, 120.
//  - the kettle cylinder's section (127): ring 183, messages for 127.
TEST_F(SaddleRingCheck, Edges) {
    const struct {
        const char* what;
        float ring_t, ring_h, spacing, item1196;
        std::int64_t section;
        double tr, hr;        // in
        double tr_si, hr_si;  // mm
        int warnings;  // 343 and 511 each
    } cases[] = {
        {"one requirement met", 0.5f, 4, 120, 5e-4f, 1, 0.5, 4, 12.7, 101.6, 0},
        {"neither, ring given", 0.5f, 4, 120, 1e-2f, 1, 0.5, 4, 12.7, 101.6, 1},
        {"grown", 0, 0, 120, 1e-3f, 1, 0.5625, 4.5, 14.525, 116.2, 0},
        {"grown to the limit", 0, 0, 120, 0.1f, 1, 2.0, 16.0, 50.525, 404.2, 1},
        {"no spacing", 0.5f, 4, 0, 1e-2f, 1, 0.5, 4, 12.7, 101.6, 0},
        {"kettle cylinder", 0.5f, 4, 120, 1e-2f, 127, 0.5, 4, 12.7, 101.6, 1},
    };
    for (int units = 1; units <= 2; ++units) {
        for (const auto& c : cases) {
            COMPONENT_MASTER = {};
            clear_message_table();
            if (units == 1) us(); else si();
            const double f = in();
            const double tr = units == 1 ? c.tr : c.tr_si, hr = units == 1 ? c.hr : c.hr_si;
            const std::string what = std::string(c.what) + (units == 1 ? " (US)" : " (SI)");
            const int comp = c.section == 127 ? 127 : 184;
            const int before = messages(343, comp), before511 = messages(511, comp);
            shell_record(c.ring_t, c.ring_h, c.spacing, c.item1196);
            ZOD(comp::kKettleShell) = 0;
            ZDIME(comp::kKettleShell) = 47 * in();
            ZTKS(comp::kKettleShell) = 0.5f * in();
            B_ZICRES(c.section);
            EXPECT_NEAR(w(126), tr, 1e-4 * f) << what;
            EXPECT_NEAR(w(127), hr, 1e-4 * f) << what;
            EXPECT_EQ(messages(343, comp) - before, c.warnings) << what;
            EXPECT_EQ(messages(511, comp) - before511, c.warnings) << what;
            const int k = c.section == 127 ? 183 : 184;
            EXPECT_NEAR(ZTKS(k), tr, 1e-4 * f) << what;
            EXPECT_NEAR(ZOD(k), 48 * f + 2 * hr, 1e-3 * f) << what;
            if (c.spacing == 0) {
                for (int word = 132; word <= 148; ++word) EXPECT_FLOAT_EQ(w(word), 0.0f) << what << word;
            }
        }
    }
    // Spacing from the design length and the allowed length.
    shell_record(0.5f, 4, 0);
    COMPONENT_RECORD(57) = 200 * in();
    COMPONENT_RECORD(99) = 120 * in();
    B_ZICRES(1);
    EXPECT_FLOAT_EQ(w(123), 120 * in());
    expect_rel(w(133), 9.506, 1e-3, "B as with 120 in");
}

}  // namespace
