// Saddle stresses by Zick's method (L. P. Zick, Welding Journal Research
// Supplement, 1951) against hand calculations with his formulas.
//
// The hand-worked vessel: shell Do 48 in, t 0.5 in, c 0.125 in (t' = 0.375),
// L 240 in, A 24 in, heads H 12 in deep, Dh 47 in, th 0.5, ch 0.125, E = 1;
// theta 120 degrees, b 8 in, P 150 psi; full of water 60,000 lb with the
// centre of gravity midway, so Q = 30,000 lb per saddle. SA-516 70 at 100 F:
// S = 20,000 psi; Sy 38,000 psi given (input item 1288).
//   R = (48 - 0.375)/2 = 23.8125 in, R_ft = 1.984375, L_ft = 20, A/R = 1.00787
//   beta = 120 deg, alpha = 0.95 beta = 114 deg = 1.989675 rad,
//   Delta = 5 theta/12 + 30 = 80 deg = 1.396263 rad
//   Zick's coefficients at 120 degrees: K1 = pi D1/N1 = 0.3349 (0.335),
//   sin a/(pi - a + sin a cos a) = 1.1707 (1.171), K3 = 0.8799 (0.880),
//   head 3/8 sin^2 a/(pi - a + sin a cos a) = 0.4011 (0.401),
//   bottom (1 + cos a)/(pi - a + sin a cos a) = 0.7603 (0.760), of which
//   the shell carries the share k = 0.1 over the welded saddle,
//   K6 = 0.052852 (0.053 for A/R >= 1, B_ZICK6's closed form).
#include <cmath>
#include <string>
#include <vector>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/saddle_geometry.h"
#include "common/saddle_results.h"
#include "services/message_recorder.h"
#include "example_run.h"
#include "pressure_parts/cylinder_fixture.h"
#include "supports/zick_stresses.h"

namespace {

struct Vessel {
    float Do = 48, t = 0.5f, c = 0.125f, L = 240, A = 24, H = 12, theta = 120, b = 8, P = 150;
    float th = 0.5f, ch = 0.125f, Dh = 47, Eh = 1, code1 = 1, code2 = 1;
    float full = 60000;   // weight full of water, lb
    float weight = 12000; // summed component weights (argument 14), lb
    float offset = 0;     // datum offset of the saddle positions (front tubesheet), in
    float cg = 120;       // centre of gravity from the shell's end, in
    float wear_plate = 0; // given, in
    float pressure = -1;  // argument 4 as given; -1: P in the run's stress unit
    float yield = 0, allowable = 0;  // arguments 15 and 16, psi (0: not given)
    bool master_corrosion = true;    // the master's corrosion word of the shell filled
};

class Zick : public cylinder_test::CylinderRun {
protected:
    void SetUp() override {
        CylinderRun::SetUp();
        COMPONENT_RECORD_BLOCK = {};
        SADDLE_RESULTS_BLOCK = {};
    }
    void TearDown() override {
        COMPONENT_RECORD_BLOCK = {};
        SADDLE_RESULTS_BLOCK = {};
        CylinderRun::TearDown();
    }
    static bool us_run() { return UNIT_SYSTEM() == 1.0f; }
    static float in() { return LENGTH_PER_INCH(); }
    static float lbf() { return us_run() ? 1.0f : 4.44822f; }
    static float psi() { return us_run() ? 1.0f : 0.006894757f; }

    // Runs the vessel in the run's units, as the saddle analysis hands it over.
    void run(const Vessel& v) {
        const float f = in();
        ZOD(comp::kShell) = v.Do * f;
        ZTKS(comp::kShell) = v.t * f;
        ZARR17(comp::kShell) = v.master_corrosion ? v.c * f : 0.0f;
        ZTKS(comp::kFrontTubesheet) = v.offset * f;
        ZDIMH(slot::kTubesheetShellSide) = (v.offset + v.cg) * f;
        ZDIMA(comp::kSupportA) = (v.offset + v.A) * f;
        ZDIMA(comp::kSupportB) = (v.offset + v.L - v.A) * f;
        ZDIMA(slot::kExchanger) = v.full * lbf();
        if (RAW_INPUT(1288) == 0.0f) RAW_INPUT(1288) = 38000 * psi();
        ZickSectionWords shell, head;
        shell(2) = 1;
        shell(4) = v.t * f;
        shell(5) = v.Do * f;
        shell(13) = v.c * f;
        shell(14) = 1109;  // SA-516 70
        head(1) = v.Dh * f;
        head(2) = v.Eh;
        head(4) = v.th * f;
        head(13) = v.ch * f;
        const float pressure = v.pressure >= 0.0f ? v.pressure : v.P * psi();
        const float temperature = us_run() ? 100.0f : (100.0f - 32.0f) / 1.8f;
        const float length = v.L * f, theta = v.theta, b = v.b * f, plate = v.wear_plate * f;
        a1 = a2 = v.A * f;
        const float weight = v.weight * lbf(), S = v.allowable * psi(), h1 = v.H * f, h2 = v.H * f;
        yield = v.yield * psi();
        B_ZICCAL({.shell = shell, .head1 = head, .head2 = head, .pressure = pressure, .temperature = temperature,
                  .length = length, .contact_angle = theta, .saddle_width = b, .wear_plate = plate, .a1 = a1,
                  .a2 = a2, .q1 = q1, .q2 = q2, .vessel_weight = weight, .yield = yield, .allowable = S, .depth1 = h1,
                  .depth2 = h2, .head_code1 = v.code1, .head_code2 = v.code2, .moved = moved});
    }
    static float w(int word) { return COMPONENT_RECORD(word); }
    static void expect_rel(float actual, double expected, double rel, const std::string& what) {
        EXPECT_NEAR(actual, expected, std::fabs(expected) * rel + 1e-6) << what;
    }

    float a1 = 0, a2 = 0, q1 = 0, q2 = 0, yield = 0;
    ZickMovedMarks moved;
};

struct Row {
    int word;
    double expected;
    const char* what;
};

// The hand-worked vessel, US customary.
TEST_F(Zick, HandWorkedVesselUs) {
    run({});
    const Row rows[] = {
        {33, 23.8125, "R"},
        {35, 1.9896753, "alpha = pi - (60 + 6) deg"},
        {36, 120.0, "beta = 180 - 60"},
        {37, 1.3962634, "Delta = 80 deg"},
        // M = 3 Q L_ft/(pi (12 R_ft)^2 t') = 3 x 30000 x 20/(pi 567.035 x 0.375) = 2694.52;
        // K_sad = 1 - (1 - 0.1 + (3.93775 - 1)/(2 x 2 x 20))/(1 + 4/60) = 0.121823;
        // S1 = M (4 A/L) K_sad N1/D1 = 2694.52 x 0.4 x 0.121823/0.106611 = 1231.60
        {3, 1231.599, "S1 at the saddle"},
        {4, 1231.599, "S1, saddle 2"},
        // K_mid = (1 + 2 x 2.93775/400)/1.066667 - 0.4 = 0.551271; S2 = M K_mid
        {5, 1485.410, "mid-span"},
        // Q/(R t') (L - H - 2A)/(L + H) K2 = 30000/8.929688 x 192/252 x 1.170694
        {7, 2809.316, "shear, saddle away from the head"},
        {9, 0.0, "no head shear"},
        {11, 0.0, "no shear near the head"},
        {19, 0.0528517, "K6 for A/R >= 1"},
        // B_min = 8 + 1.56 sqrt(23.8125 x 0.375) = 12.661683; L >= 8R:
        // -Q/(4 t' B) - 3 K6 Q/(2 t'^2) = -1579.57 - 16912.55
        {13, -18492.12, "horn"},
        // its two parts, kept for the page: the bearing area 4 t' B = 4 x
        // 0.375 x 12.661683 = 18.992525 in2, the compression -30000 /
        // 18.992525 = -1579.57, the bending -3 x 0.0528517 x 30000 /
        // (2 x 0.140625) = -16912.55
        {264, 18.992525, "bearing area"},
        {260, -1579.567, "horn compression"},
        {263, -16912.55, "horn bending, saddle 2"},
        {15, 0.0, "no head stress"},
        // k Q/(t' B) x (1 + cos a)/(pi - a + sin a cos a) = 0.1 x 6317.04 x 0.760398
        {17, 480.3519, "bottom"},
        // 12000 + pi R_ft^2 L_ft 62.4 x 1.1 = 12000 + 16982.62, up to 1000
        {21, 29000.0, "total load"},
        {22, 0.0, "no wear plate"},
        {23, 1231.599 + 4762.5, "S1 + pressure stress"},
        {25, 1485.410 + 4762.5, "S2 + pressure stress"},
        {27, 16000.0, "0.8 S"},
        {28, -25000.0, "-1.25 S"},
        {29, 19000.0, "0.5 Sy"},
        {32, 20000.0, "S x E"},
        {34, 30000.0, "Q of saddle 2"},
        {38, 4762.5, "P R/(2 t') = 150 x 23.8125/0.75"},
        {39, 0.0, "head pressure stress off (A/R > 0.501)"},
        {41, 12.0, "H1"},
        {47, 30000.0, "Q1"},
        {48, 30000.0, "Q2"},
        {49, 0.5, "t as passed"},
        {50, 25000.0, "1.25 S"},
        {101, 120.0, "theta"},
        {102, 0.125, "c"},
        {103, 0.375, "t + t_wp - c"},
        {105, 150.0, "P back in psi"},
        {106, 47.25, "Di = Do - 2 t'"},
        {108, 47.0, "Dh at end 2"},
        {110, 0.5, "th at end 2"},
    };
    for (const Row& r : rows) expect_rel(w(r.word), r.expected, 2e-5, r.what);
    EXPECT_FLOAT_EQ(SADDLE_RESULTS(sadw::kShellLength), 20.0f);     // L_ft
    EXPECT_FLOAT_EQ(SADDLE_RESULTS(sadw::kSaddleWidth), 0.0f);      // no wear plate
    EXPECT_FLOAT_EQ(SADDLE_RESULTS(sadw::kWearPlateWidth), 8.0f);      // b
    EXPECT_NEAR(SADDLE_RESULTS(sadw::kAngleRadians), 2.0943951f, 1e-6f);
    EXPECT_FLOAT_EQ(ZARR20(comp::kSupportA), 0.0f);              // every check passed
    EXPECT_FLOAT_EQ(ZARR26(slot::kTubesheetShellSide), 60000.0f);
    EXPECT_FLOAT_EQ(ZARR23(comp::kSupportA), 24.0f);
    EXPECT_NEAR(ZARR16(comp::kSupportB), 12.661683f, 1e-5f);
    EXPECT_FLOAT_EQ(q1, 30000.0f);
    EXPECT_FLOAT_EQ(yield, 38000.0f);
    EXPECT_EQ(moved(1) + moved(2), 0);
    EXPECT_FLOAT_EQ(ZARR25(slot::kTubesheetShellSide), 0.0f);
}

// The same vessel in SI (mm, N, N/mm2): the stored stresses stay in psi.
TEST_F(Zick, SiRunGivesTheSameStresses) {
    run({});
    float us[19];
    for (int word = 3; word <= 18; ++word) us[word] = w(word);
    const float us_total = w(21), us_allowable = w(32);
    si();
    COMPONENT_RECORD_BLOCK = {};
    RAW_INPUT(1288) = 0;
    run({});
    for (int word = 3; word <= 18; ++word) expect_rel(w(word), us[word], 1e-4, "word " + std::to_string(word));
    EXPECT_FLOAT_EQ(w(21), us_total);
    expect_rel(w(32), us_allowable * 0.006894757, 2e-3, "S in N/mm2");  // 137.9 N/mm2
    expect_rel(w(29), 19000 * 0.006894757, 1e-5, "0.5 Sy in N/mm2");
    expect_rel(w(105), 150 * 0.006894757, 1e-5, "P in N/mm2");
    EXPECT_FLOAT_EQ(ZARR20(comp::kSupportA), 0.0f);
}

// A run's master holds no corrosion word for the shell: the pressure stress
// still stands on the corroded wall, the allowance taken from the shell's own
// section. P R/(2 t') = 150 x 23.8125/(2 x 0.375) = 4762.5 psi (R = (48 -
// 0.375)/2); the uncorroded wall gave 150 x 23.75/1.0 = 3562.5. US and SI
// store it in psi alike.
TEST_F(Zick, PressureStressOnTheCorrodedWallWithoutTheMastersWord) {
    Vessel v;
    v.master_corrosion = false;
    run(v);
    expect_rel(w(38), 4762.5, 2e-5, "P R/(2 t'), US");
    expect_rel(w(23), 1231.599 + 4762.5, 2e-5, "S1 + pressure stress, US");
    si();
    COMPONENT_RECORD_BLOCK = {};
    RAW_INPUT(1288) = 0;
    run(v);
    expect_rel(w(38), 4762.5, 1e-4, "P R/(2 t'), SI");
}

// Saddles near the heads and the edge cases of the geometry.
TEST_F(Zick, SaddlePositionsAndLengths) {
    struct Case {
        const char* what;
        Vessel v;
        std::vector<Row> rows;
    } cases[] = {
        // A = 10 in, A/R = 0.41995: N1/D1 = 1, K6 = K/4, the head stiffens.
        // K3 Q/(R t') = 0.879904 x 30000/8.929688 = 2956.11; head the same
        // over th - ch = 0.375; S3 = 3 Q/(96 R_ft 0.375) sin^2 a/(...) = 1347.38;
        // head pressure P (47 + 0.2 x 0.375)/(2 x 0.375) = 9415.0;
        // horn -1579.57 - 3 x 0.0132129 x 30000/(2 x 0.140625) = -5807.71
        {"A = 10 in",
         [] { Vessel v; v.A = 10; return v; }(),
         {{11, 2956.108, "shear near the head"},
          {9, 2956.108, "shear in the head"},
          {15, 1347.380, "S3"},
          {19, 0.0132129, "K6 = K/4"},
          {39, 9415.0, "head pressure stress"},
          {13, -5807.708, "horn"}}},
        // A = R/2 = 11.90625 in exactly: near the head, no shear word 7.
        // K_sad = 0.0396133, S1 = M x 4 x 0.992188/20 x K_sad (N1/D1 = 1) = 21.181
        {"A = R/2",
         [] { Vessel v; v.A = 11.90625f; return v; }(),
         {{7, 0.0, "no shear away from the head"},
          {11, 2956.108, "shear near the head"},
          {3, 21.1810, "S1 with N1/D1 = 1"},
          {5, 2028.524, "mid-span"},
          {19, 0.0132129, "K6 = K/4"},
          {30, 1347.380 + 9415.0, "head total"}}},
        // L = 180 in < 8 R = 190.5 in: horn -1579.57 - 12 K6 Q R_ft/(L_ft t'^2)
        // = -1579.57 - 17899.12; M = 2020.89, K_sad = 0.159116, K_mid = 0.409016
        {"short vessel",
         [] { Vessel v; v.L = 180; v.cg = 90; return v; }(),
         {{13, -19478.69, "horn, short form"},
          {262, -17899.12, "its bending part 12 K6 Q R_ft/(L_ft t'^2)"},
          {261, -1579.567, "its compression, saddle 2"},
          {3, 1608.619, "S1"},
          {5, 826.575, "mid-span"},
          {7, 2458.151, "shear with (L - H - 2A)/(L + H) = 132/192"},
          {18, 480.3519, "bottom"},
          {45, 180.0, "L as passed"}}},
        // Head codes 99 and 4, A = 10 in: no head pressure stress; water 1.0:
        // 12000 + 15438.74 = 27438.74, up to 28000.
        {"head codes 99 and 4",
         [] { Vessel v; v.A = 10; v.code1 = 99; v.code2 = 4; return v; }(),
         {{39, 0.0, "code 99"},
          {40, 0.0, "code 4"},
          {9, 0.0, "no head shear"},
          {15, 0.0, "no S3"},
          {21, 28000.0, "water allowance 1.0"},
          {43, 99.0, "code 1"}}},
        // 12018 + 16982.62 = 29000.62: the next multiple of 1000.
        {"total just above 29000",
         [] { Vessel v; v.weight = 12018; return v; }(),
         {{21, 30000.0, "up to 30000"}}},
        {"total just below 29000",
         [] { Vessel v; v.weight = 12017; return v; }(),
         {{21, 29000.0, "28999.62 up to 29000"}}},
        // Both saddles at the centre of gravity: half the weight each.
        {"saddles at the centre of gravity",
         [] { Vessel v; v.A = 120; return v; }(),
         {{47, 30000.0, "Q1"}, {48, 30000.0, "Q2"}}},
    };
    for (const Case& c : cases) {
        COMPONENT_RECORD_BLOCK = {};
        run(c.v);
        for (const Row& r : c.rows) expect_rel(w(r.word), r.expected, 3e-5, std::string(c.what) + ": " + r.what);
    }
}

// The allowables: S = S_mat E unless given, Sy from input item 1288, from
// the argument, or looked up (SA-516 70 at 100 F: ASME II-D Table Y-1
// 38.0 ksi; Table 1A 20.0 ksi).
TEST_F(Zick, Allowables) {
    struct Case {
        const char* what;
        float item1288, yield, allowable;
        double sy, w29, w32, w50;
    } cases[] = {
        {"item 1288", 36000, 0, 0, 36000, 18000, 20000, 25000},
        {"yield looked up", -1, 0, 0, 38000, 19000, 20000, 25000},
        {"yield given", 36000, 30000, 0, 30000, 15000, 20000, 25000},
        // S given: 1.25 S = 22500; the shear and horn limits stay on S_mat
        {"S given", 36000, 0, 18000, 36000, 18000, 18000, 22500},
    };
    for (const Case& c : cases) {
        COMPONENT_RECORD_BLOCK = {};
        RAW_INPUT(1288) = c.item1288;
        Vessel v;
        v.yield = c.yield;
        v.allowable = c.allowable;
        run(v);
        EXPECT_FLOAT_EQ(yield, c.sy) << c.what;
        EXPECT_FLOAT_EQ(w(29), c.w29) << c.what;
        EXPECT_FLOAT_EQ(w(32), c.w32) << c.what;
        EXPECT_FLOAT_EQ(w(50), c.w50) << c.what;
        EXPECT_FLOAT_EQ(w(27), 16000.0f) << c.what;
        EXPECT_FLOAT_EQ(w(28), -25000.0f) << c.what;
    }
}

// Loads: the lever rule, the user's reactions and the wind or seismic share.
TEST_F(Zick, Reactions) {
    struct Case {
        const char* what;
        float cg, item97, item116, item117;
        double q1, q2, v;
    } cases[] = {
        // CG 100 in: d1 = 76, d2 = 116; Q2 = 60000 x 76/192 = 23750
        {"lever rule", 100, 0, 0, 0, 36250, 23750, 0},
        {"user reactions", 120, 0, 25000, 35000, 25000, 35000, 0},
        // the governing load 4000 lb: V/2 on each saddle
        {"governing wind or seismic", 120, 1, 0, 0, 32000, 32000, 4000},
        {"wind", 120, 3, 0, 0, 31000, 31000, 2000},
        {"seismic", 120, 4, 0, 0, 30500, 30500, 1000},
        {"none", 120, 2, 0, 0, 30000, 30000, 0},
    };
    for (const Case& c : cases) {
        COMPONENT_MASTER = {};
        COMPONENT_RECORD_BLOCK = {};
        code(1);
        RAW_INPUT(97) = c.item97;
        RAW_INPUT(116) = c.item116;
        RAW_INPUT(117) = c.item117;
        ZDIMF(slot::kWindSeismic) = 4000;
        ZARR16(slot::kTubesheetShellSide) = 2000;
        ZARR17(slot::kTubesheetShellSide) = 1000;
        Vessel v;
        v.cg = c.cg;
        run(v);
        EXPECT_FLOAT_EQ(w(47), c.q1) << c.what;
        EXPECT_FLOAT_EQ(w(48), c.q2) << c.what;
        EXPECT_FLOAT_EQ(ZARR24(slot::kTubesheetShellSide), c.v) << c.what;
        EXPECT_FLOAT_EQ(ZARR22(slot::kTubesheetShellSide), c.q1) << c.what;
        EXPECT_FLOAT_EQ(ZARR26(slot::kTubesheetShellSide), c.q1 + c.q2 - c.v) << c.what;
        EXPECT_FLOAT_EQ(w(34), c.q2) << c.what;
    }
}

// The design pressure reaches psi by its actual unit: under design code 3
// the side pressure stays in bar (SI) or psi (US).
TEST_F(Zick, PressureUnderDesignCode3) {
    code(3);
    Vessel v;
    v.pressure = 150;  // psi
    run(v);
    EXPECT_NEAR(w(38), 4762.5f, 0.05f);  // 150 x 23.8125/0.75, not a tenth of it
    EXPECT_NEAR(w(105), 150.0f, 1e-3f);
    si();
    code(3);
    COMPONENT_RECORD_BLOCK = {};
    v.pressure = 10.342136f;  // bar = 150 psi
    run(v);
    // 1.0342136 N/mm2 / 0.006895 = 149.9947 psi; x 31.75
    EXPECT_NEAR(w(38), 4762.33f, 0.05f);
    EXPECT_NEAR(w(105), 10.342136f, 1e-4f);
}

// The saddle of the Division 2 check's hand-worked vessel (Do 24 in, t 0.375
// in, no corrosion, b 8 in, 120 degrees, A 12 in, L 240 in, Q 10,000 lbf a
// saddle) under Zick's rule: the compression at the bottom of the shell over
// the welded saddle, k Q/(t B) K5 with k = 0.1, B = 8 + 1.56 sqrt(11.8125 x
// 0.375) = 11.28330 in and K5 = (1 + cos a)/(pi - a + sin a cos a) =
// 0.593263/0.780346 = 0.760257 (a = 114 deg): 0.1 x 10000/(0.375 x 11.28330)
// x 0.760257 = 179.677 psi, the magnitude of the Division 2 check's sigma5 =
// -K5 Q k/(t B) = -179.677 psi. The Zick record holds psi in both unit
// systems (the SI run converts on its pages).
TEST_F(Zick, SaddleBottomAsTheDivisionTwoCheckOfTheSameSaddle) {
    for (int units = 1; units <= 2; ++units) {
        SCOPED_TRACE(units == 1 ? "US" : "SI");
        COMPONENT_MASTER = {};
        COMPONENT_RECORD_BLOCK = {};
        RAW_INPUT_BLOCK = {};
        if (units == 1) us(); else si();
        code(1);
        Vessel v;
        v.Do = 24;
        v.t = 0.375f;
        v.c = 0;
        v.L = 240;
        v.A = 12;
        v.H = 6;
        v.Dh = 23.25f;
        v.ch = 0;
        v.full = 20000;
        v.cg = 120;
        run(v);
        const double bottom = 0.1 * 10000.0 / (0.375 * (8.0 + 1.56 * std::sqrt(11.8125 * 0.375))) * 0.760257;
        expect_rel(w(17), bottom, 2e-5, "saddle 1");
        expect_rel(w(18), bottom, 2e-5, "saddle 2");
        expect_rel(w(17), 179.6774, 2e-5, "the Division 2 check's |sigma5|");
    }
}

struct RemedyCase {
    const char* what;
    float full;          // lb
    bool bottom_nozzle;  // nozzle 61 at location 3, 180 degrees
    float item152;       // distance A1 given
    double a1, a2;       // words 1, 2 at the end (in)
    double plate;        // word 22 (in)
    double width;        // SADDLE_RESULTS 21 (in)
    int moved1, moved2;
    float failed;        // ZARR20(comp::kSupportA)
    int warnings335;
    float sy = 38000;    // input item 1288, psi
};

// The remedies, in US customary and SI. Q = 45,000 lb: the horn stress
// -1579.57 x 1.5 - 16912.55 x 1.5 = -27738.19 is below -25,000.
//  - Saddles moved to R/2 = 11.90625, down to 1/16: 11.875 in (A/R 0.4987):
//    horn -2369.35 - 3 x 0.0132129 x 45000/(2 x 0.140625) = -8711.56; near the
//    head 4434.16 (shear), 2021.07 + 9415 (head) pass.
//  - Bottom nozzle: a wear plate of t = 0.5 in, t_h = 0.875: horn -1015.44 -
//    4659.58 = -5675.02 passes; W = 12.661683 up to 1/16 in = 12.6875 in.
//  - Q = 200,000 lb with a bottom nozzle: the plate is the last remedy; the
//    horn -25222.30 and shear 18728.77 still fail: message 335.
//  - Only saddle 2 moves when A1 is given (item 152); saddle 1 then
//    carries 47,673 lb and its horn fails until the wear plate is added.
void check_remedies(const RemedyCase& c, float f, float w1, float w2, float w22, float width,
                    const ZickMovedMarks& moved, float a1_user, int warnings) {
    // The SI plate: 321.607 mm up to a whole 322 mm.
    const double width_user = c.width > 0 && f != 1.0f ? 322.0 : c.width * f;
    EXPECT_NEAR(w1, c.a1, 1e-5) << c.what;
    EXPECT_NEAR(w2, c.a2, 1e-5) << c.what;
    EXPECT_NEAR(w22, c.plate, 1e-6) << c.what;
    EXPECT_NEAR(width * f, width_user, 1e-3) << c.what;
    EXPECT_EQ(moved(1), c.moved1) << c.what;
    EXPECT_EQ(moved(2), c.moved2) << c.what;
    EXPECT_FLOAT_EQ(ZARR20(comp::kSupportA), c.failed) << c.what;
    EXPECT_EQ(warnings, c.warnings335) << c.what;
    EXPECT_FLOAT_EQ(ZARR25(slot::kTubesheetShellSide), c.moved1 + c.moved2 > 0 ? 1.0f : 0.0f) << c.what;
    if (c.moved1 == 1) {
        // 11.875 in = 301.625 mm, up to 302 mm; the position adds the datum offset 1 in.
        EXPECT_NEAR(a1_user, f == 1.0f ? 11.875f : 302.0f, 1e-3f) << c.what;
        EXPECT_NEAR(ZDIMA(comp::kSupportA), a1_user + f, 1e-3f) << c.what;
    }
    if (c.moved2 == 2) {
        EXPECT_NEAR(ZDIMA(comp::kSupportB), (240 + 1) * f - (f == 1.0f ? 11.875f : 302.0f), 2e-3f) << c.what;
    }
    EXPECT_NEAR(ZDIMJ(comp::kShellCover), c.plate * (f == 1.0f ? 1.0 : 25.4), 1e-4) << c.what;
    EXPECT_NEAR(ZARR21(comp::kSupportA), width_user, 1e-3) << c.what;
}

TEST_F(Zick, Remedies) {
    const RemedyCase cases[] = {
        {"horn failure moves both saddles", 90000, false, 0, 11.875, 11.875, 0, 0, 1, 2, 0, 0},
        {"bottom nozzle: a wear plate instead", 90000, true, 0, 24, 24, 0.5, 12.6875, 0, 0, 0, 0},
        {"still failing with the wear plate", 400000, true, 0, 24, 24, 0.5, 12.6875, 0, 0, 1, 1},
        {"distance given: no message", 400000, true, 24, 24, 24, 0.5, 12.6875, 0, 0, 1, 0},
        {"only saddle 2 moves", 90000, false, 24, 24, 11.875, 0.5, 12.6875, 0, 2, 0, 0},
        // Sy 2,000 psi, Q = 70,000 lb: bottom 480.352 x 7/3 = 1120.82 > 1,000
        // adds the plate before the horn (-43148) is looked at; with it the
        // bottom is 480.352 and the horn -5675.02 x 14/9 = -8827.81: nothing moves.
        {"bottom compression first", 140000, false, 0, 24, 24, 0.5, 12.6875, 0, 0, 0, 0, 2000},
    };
    for (int units = 1; units <= 2; ++units) {
        for (const RemedyCase& c : cases) {
            COMPONENT_MASTER = {};
            COMPONENT_RECORD_BLOCK = {};
            RAW_INPUT_BLOCK = {};
            clear_message_table();
            if (units == 1) us(); else si();
            code(1);
            moved = {};
            RAW_INPUT(152) = c.item152 * in();
            RAW_INPUT(1288) = c.sy * psi();
            if (c.bottom_nozzle) {
                ZNO(comp::kNozzleFirst) = 3;
                ZDIMB(comp::kNozzleFirst) = 180;
            }
            Vessel v;
            v.full = c.full;
            v.offset = 1;
            const int before = count("Message,Warning; 335; 1;");
            run(v);
            check_remedies(c, in(), w(1), w(2), w(22), SADDLE_RESULTS(sadw::kSaddleWidth), moved, a1,
                           count("Message,Warning; 335; 1;") - before);
        }
    }
}

// A moved saddle with a wear-plate width from the saddle design stands half
// that width plus 2 in from its end: 20/2 + 2 = 12 in.
TEST_F(Zick, MovedByTheSaddleDesignsWearPlate) {
    ZARR18(comp::kSupportA) = 20;
    Vessel v;
    v.full = 90000;
    run(v);
    EXPECT_FLOAT_EQ(w(1), 12.0f);
    EXPECT_FLOAT_EQ(w(2), 12.0f);
    EXPECT_FLOAT_EQ(ZDIMA(comp::kSupportB), 228.0f);
    EXPECT_EQ(moved(1), 1);
    EXPECT_EQ(moved(2), 2);
}

// The shipped receiver without a bundle (30 in x 0.375 in, c 1/16 in, two
// 120 degree saddles): the shell and head sections its run stored, its
// saddle angle (ZDIMJ(comp::kFrontHeadCylinder)) and width (ZNO(slot::kSupportDetails)), its weights and material.
// The saddle placement and the vessel's length are not this routine's (the
// run leaves no shell length yet): the test takes L = 240 in, the saddles
// 0.2 L from their ends and the centre of gravity midway. R = (30 - 0.3125)/2 = 14.84375 in; alpha = 0.95 x 120
// deg = 1.989675 rad; theta = 2.094395 rad.
class ZickExample : public DesignRunTest {};

TEST_F(ZickExample, ReceiverWithoutBundle) {
    RunFolders f;
    stage_design_tables(f);
    f.put(f.work, "NOBUNDLE.ZTT", example_text("NOBUNDLE"));
    run_design(f, "NOBUNDLE");
    auto section = [](std::int64_t number) {
        ZickSectionWords words;
        std::int64_t not_stored = 0;
        DSKIO(store::kRead, 0, 0, number, not_stored);
        EXPECT_EQ(not_stored, 0) << number;
        for (int w = 1; w <= 50; ++w) words(w) = COMPONENT_WORKAREA(w);
        return words;
    };
    const ZickSectionWords shell = section(1), head1 = section(5), head2 = section(ZMAT(comp::kShellCover) > 0 ? 7 : 6);
    ASSERT_FLOAT_EQ(shell(4), 0.375f);
    const float L = 240;
    ZDIMA(comp::kSupportA) = 0.2f * L;
    ZDIMA(comp::kSupportB) = 0.8f * L;
    ZDIMH(slot::kTubesheetShellSide) = 0.5f * L;
    COMPONENT_RECORD_BLOCK = {};
    const float pressure = SS_DESIGN_PRESSURE(), temperature = ZNO(slot::kShellSide), theta = ZDIMJ(comp::kFrontHeadCylinder), b = ZNO(slot::kSupportDetails);
    const float plate = 0, weight = ZDIMJ(comp::kShell), S = 0, h1 = 0, h2 = 0, code1 = 0, code2 = 0;
    float a1 = 0.2f * L, a2 = 0.2f * L, q1 = 0, q2 = 0, yield = 0;
    ZickMovedMarks moved;
    B_ZICCAL({.shell = shell, .head1 = head1, .head2 = head2, .pressure = pressure, .temperature = temperature,
              .length = L, .contact_angle = theta, .saddle_width = b, .wear_plate = plate, .a1 = a1, .a2 = a2,
              .q1 = q1, .q2 = q2, .vessel_weight = weight, .yield = yield, .allowable = S, .depth1 = h1, .depth2 = h2,
              .head_code1 = code1, .head_code2 = code2, .moved = moved});
    EXPECT_FLOAT_EQ(COMPONENT_RECORD(101), 120.0f);
    EXPECT_FLOAT_EQ(COMPONENT_RECORD(36), 120.0f);
    EXPECT_NEAR(COMPONENT_RECORD(35), 1.989675f, 1e-5f);
    EXPECT_NEAR(SADDLE_RESULTS(sadw::kAngleRadians), 2.094395f, 1e-5f);
    EXPECT_FLOAT_EQ(COMPONENT_RECORD(33), 14.84375f);
    EXPECT_FLOAT_EQ(COMPONENT_RECORD(102), 0.0625f);
    EXPECT_GT(COMPONENT_RECORD(32), 0.0f);  // the shell material's allowable
    EXPECT_GT(q1, 0.0f);                     // the run's weight full of water
    EXPECT_FLOAT_EQ(q1, q2);
    for (int w = 3; w <= 18; ++w) EXPECT_TRUE(std::isfinite(COMPONENT_RECORD(w))) << w;
}

}  // namespace
