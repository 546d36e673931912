// Set-up of the U-tube tubesheet analysis (ASME VIII-1 UHX-12): the
// configuration with its flange loads, the design and differential
// pressures, the material values and allowables, and the geometry of the
// corroded and the new condition, in US customary and SI runs.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <cstdio>
#include <vector>

#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "common/tube_layout.h"
#include "common/tubesheet_results.h"
#include "common/utube_data.h"
#include "services/message_recorder.h"
#include "materials/lookup_fixture.h"
#include "materials/material_records.h"
#include "tubesheets/asme/utube_analysis.h"

namespace mr = material_record;
using namespace lookup_test;

namespace {

constexpr float kKsiToMpa = 6.8947568f;  // the material records' factor

// US records: stresses in ksi and moduli in 10^6 psi at 100, 200, ... 1000 F
// (the first point also holds down to the lower bound). Room yield and
// tensile strengths set the ratio that B_MATNOT tests against 0.7.
mr::Record plate(int number, int group, float allowable_ksi, float yield_ksi, float tensile_ksi,
                 float poisson, int note_table, const char* notes) {
    mr::Record r = make_record(number, 1);
    r.set(4, 51);
    r.set(5, static_cast<float>(group));
    r.set(20, yield_ksi);
    r.set(21, tensile_ksi);
    r.set(25, poisson);
    r.set(29, static_cast<float>(note_table));
    std::memcpy(r.text + 204, notes, std::strlen(notes));  // the notes begin at character 205
    set_curve(r, 181, -20, 100, 100, 1000, std::vector<float>(10, yield_ksi));
    set_curve(r, 146, -20, 100, 100, 1000, std::vector<float>(10, allowable_ksi));
    set_curve(r, 231, -325, 100, 100, 1000, {29.4f, 28.8f, 28.3f, 27.7f, 27.3f, 27.0f, 26.5f, 26.0f, 25.5f, 25.0f});
    return r;
}

// The tubesheet plate loses strength above 400 F: 20 ksi up to 400, 18 at 500.
mr::Record tubesheet_plate() {
    mr::Record r = plate(1501, 1, 20, 30, 55, 0, 0, "");
    set_curve(r, 146, -20, 100, 100, 1000, {20, 20, 20, 20, 18, 17, 16, 15, 14, 13});
    return r;
}
// Tubes: 16, 15, 14, 13, 12 ksi at 100..500 F; 28, 27.5, 27, 26.5, 26 10^6 psi.
mr::Record tube() {
    mr::Record r = plate(1504, 1, 16, 30, 55, 0, 0, "");
    set_curve(r, 146, -20, 100, 100, 1000, {16, 15, 14, 13, 12, 11, 10, 9, 8, 7});
    set_curve(r, 231, -325, 100, 100, 1000, {28, 27.5f, 27, 26.5f, 26, 25.5f, 25, 24.5f, 24, 23.5f});
    return r;
}

// The arguments of one call; a U-tube unit of 23.25 in corroded shell and
// channel, 3/4 in tubes on a 1 in pitch, configuration 'd'.
struct Call {
    float ds = 23.25f, ts = 0.375f, shell_material = 1502, dc = 23.25f, tc = 0.5f, channel_material = 1503;
    float larger_gasket = 24.5f, pattern = 1, dt = 0.75f, tt = 0.083f, pt = 300, ps = 150, pitch = 1.0f;
    float tubes = 300, tube_material = 1504, tubesheet_material = 1501, w = 0, bolt_circle = 27;
    float configuration = 0, t = 500, ts_temp = 300, tc_temp = 300, tt_temp = 300;
    float given = 0, thickness = -7, tema = 0, gs = 24, gc = 24.5f, n = 40000, o = 30000;
};

class UtubeSetup : public LookupRun {
protected:
    void SetUp() override {
        LookupRun::SetUp();
        RAW_INPUT_BLOCK = {};
        COMPONENT_MASTER = {};
        TUBESHEET_SIDE_RESULTS_BLOCK = {};
        MATERIAL_RECORDS = {};
        LAYOUT_RESULT = {};
        LAYOUT_HANDOVER = {};
        asme_files({tubesheet_plate(), tube(),
                    // shell: yield/tensile 38/60 = 0.63, T-note 4 of table 1 (900 F)
                    plate(1502, 1, 20, 38, 60, 0.29f, 1, "T4"),
                    // channel: 30/40 = 0.75, note G24 (allowable / 0.85)
                    plate(1503, 1, 15, 30, 40, 0, 1, "G24"),
                    // T-note 1 of table 1: 700 F
                    plate(1505, 1, 20, 30, 55, 0, 1, "T1"),
                    // group 3: the shell-side allowance does not apply
                    plate(1506, 3, 20, 30, 75, 0, 0, "")});
        CODE_EDITION_YEAR() = 2010;  // notes are read from the ASME data
        DESIGN_CODE() = 1;
        UNIT_SYSTEM_SLOT() = 1;
        CURRENT_COMPONENT() = 11;
        ZDIMA(slot::kShellSide) = 0.125f;       // cs
        ZDIMA(slot::kTubeSide) = 0.0625f;       // ct
        ZDIMA(slot::kTubesheetShellSide) = 0.125f;  // cs of the tubesheet
        ZDIMA(slot::kTubesheetTubeSide) = 0.125f;   // ct of the tubesheet
        ZOD(comp::kFrontTubesheet) = 28;
        ZDIMI(comp::kTubes) = 20;
        // Two passes, one diametral lane of 1.5 in between tube centres.
        LAYOUT_RESULT.tube_passes = 2;
        LAYOUT_RESULT.outer_tube_limit_diameter = 20;
        LAYOUT_RESULT.tube_pitch = 1;
        LAYOUT_RESULT.lane_pitch = 1.5f;
        LAYOUT_RESULT.TubePassLoutType = 1;
    }
    void TearDown() override {
        LookupRun::TearDown();
        RAW_INPUT_BLOCK = {};
        COMPONENT_MASTER = {};
        MATERIAL_RECORDS = {};
    }
    static void si(float code_family = 1) {
        use_units(2);
        UNIT_SYSTEM_SLOT() = 2;
        CODE_FAMILY() = code_family;
        RUN_CONTROL(rc::kRound1) = 1.0f;
    }
    static void run(Call& c) {
        const std::int64_t store = 0;
        const float return_flag = 0;
        B_UTSHT({.ds = c.ds, .shell_thickness = c.ts, .shell_material = c.shell_material, .dc = c.dc,
                 .channel_thickness = c.tc, .channel_material = c.channel_material,
                 .larger_gasket = c.larger_gasket, .pattern = c.pattern, .dt = c.dt, .tt = c.tt,
                 .pt_design = c.pt, .ps_design = c.ps, .pitch = c.pitch, .tube_count = c.tubes,
                 .tube_material = c.tube_material, .tubesheet_material = c.tubesheet_material,
                 .flange_load = c.w, .bolt_circle = c.bolt_circle, .configuration = c.configuration,
                 .tubesheet_temp = c.t, .shell_temp = c.ts_temp, .channel_temp = c.tc_temp,
                 .tube_metal_temp = c.tt_temp, .return_flag = return_flag, .given_thickness = c.given,
                 .thickness = c.thickness, .store_section = store, .tema_thickness = c.tema, .gs = c.gs,
                 .gc = c.gc, .n_load = c.n, .o_load = c.o});
    }
    static float u(int w) { return UTUBE_DATA(w); }
    // An empty results-transfer file and no message sent yet.
    void fresh_messages() {
        close_results_file();
        std::remove(results.c_str());
        open_results_file(results.c_str());
        clear_message_table();
    }
};

// Configuration letter and flange loads W(1..8) of the front tubesheet, with
// N = 40,000 lbf (channel flange) and O = 30,000 lbf (shell flange) handed in,
// WM = max(N, O) = 40,000 for the gasket-seating cases 5-8.
TEST_F(UtubeSetup, ConfigurationAndFlangeLoads) {
    const struct {
        const char* name;
        float code, item96, item296, word65, word67;
        char letter;
        float n, o;
        float w[8];
    } cases[] = {
        // gasketed both sides: N, O, max(N, O), 0; WM
        {"d", 0, 0, 0, 0, 0, 'd', 40000, 30000, {40000, 30000, 40000, 0, 40000, 40000, 40000, 40000}},
        // integral with the shell: N, 0, N, N; WM
        {"b", 1, 0, 0, 0, 0, 'b', 40000, 30000, {40000, 0, 40000, 40000, 40000, 40000, 40000, 40000}},
        // integral with the channel: 0, O, O, 0; WM
        {"e", 2, 0, 0, 0, 0, 'e', 40000, 30000, {0, 30000, 30000, 0, 40000, 40000, 40000, 40000}},
        // integral with both: no flange load at all
        {"a", 3, 0, 0, 0, 0, 'a', 40000, 30000, {0, 0, 0, 0, 0, 0, 0, 0}},
        // item 96 replaces both loads; WM stays the larger as handed in
        {"d, item 96", 0, 25000, 0, 0, 0, 'd', 25000, 25000, {25000, 25000, 25000, 0, 40000, 40000, 40000, 40000}},
        // driver's words filled (item 296 not 1): N = word 65, O = word 67
        {"d, words 65/67", 0, 0, 0, 35000, 20000, 'd', 35000, 20000,
         {35000, 20000, 35000, 0, 40000, 40000, 40000, 40000}},
        // only word 67 filled: N handed in stays
        {"b, word 67 only", 1, 0, 0, 0, 20000, 'b', 40000, 20000,
         {40000, 0, 40000, 40000, 40000, 40000, 40000, 40000}},
        // item 296 = 1: the loads handed in, whatever the words hold
        {"e, item 296 = 1", 2, 0, 1, 35000, 20000, 'e', 40000, 30000,
         {0, 30000, 30000, 0, 40000, 40000, 40000, 40000}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        RAW_INPUT(96) = k.item96;
        RAW_INPUT(296) = k.item296;
        TUBESHEET_SIDE_RESULTS(65) = k.word65;
        TUBESHEET_SIDE_RESULTS(67) = k.word67;
        // Rows an earlier analysis left, on both sides, are cleared.
        for (int row = 1; row <= 13; ++row) TSR_ASME_TABLE(row, 1) = TSR_ASME_TABLE(row, 2) = -5.0f;
        Call c;
        c.configuration = k.code;
        run(c);
        EXPECT_EQ(UTUBE_DATA_BLOCK.configuration, k.letter);
        EXPECT_EQ(c.n, k.n);
        EXPECT_EQ(c.o, k.o);
        EXPECT_FLOAT_EQ(UTUBE_ANALYSIS.largest_load_in, 40000.0f);
        for (int row = 1; row <= 8; ++row) {
            EXPECT_EQ(TUBESHEET_SIDE_RESULTS(81 + 2 * (row - 1)), k.w[row - 1]) << "W(" << row << ")";
            EXPECT_EQ(TSR_ASME_TABLE(row, 2), 0.0f);
        }
        for (int row = 9; row <= 13; ++row) EXPECT_EQ(TSR_ASME_TABLE(row, 1) + TSR_ASME_TABLE(row, 2), 0.0f);
    }
}

// Design pressures as used, minimum (vacuum) pressures, P, and the
// differential-pressure design (item 101 = 2) with its design difference
// ZDIMA(cmw::kDifferentialDesignPressure); a vacuum on either side then gives message 826.
TEST_F(UtubeSetup, DesignAndDifferentialPressures) {
    const struct {
        const char* name;
        bool si;
        float ps, pt, vacuum_s, vacuum_t, item101, dp_given;
        float ps_used, pt_used, ps_min, pt_min, p, dp_stored;
        int messages;
    } cases[] = {
        // plain design: P = max(150, 300); vacuums become negative minimum pressures
        {"US plain", false, 150, 300, 15, 0, 0, 0, 150, 300, -15, 0, 300, 0, 0},
        // equal pressures, no difference given: dP = |150 - 150| = 0, Pt = 150 - 0, P = max(0, 0)
        {"US equal", false, 150, 150, 0, 0, 2, 0, 150, 150, 0, 0, 0, 0, 0},
        // Ps above Pt, no difference given: dP = 50, Pt = 200 - 50 = 150, stored in ZDIMA(cmw::kDifferentialDesignPressure)
        {"US shell higher", false, 200, 150, 0, 0, 2, 0, 200, 150, 0, 0, 50, 50, 0},
        // a given difference of 30: Pt = 200 - 30 = 170; P = max(200 - 150, 0) = 50
        {"US given 30", false, 200, 150, 0, 0, 2, 30, 200, 170, 0, 0, 50, 30, 0},
        // Pt above Ps: dP = 150, Ps = 250 - 150 = 100, P = 150; shell vacuum: 826
        {"US tube higher, vacuum", false, 100, 250, 15, 0, 2, 0, 100, 250, -15, 0, 150, 150, 1},
        // vacuum on the tube side only, difference given 0.5 MPa: Pt = 2 - 0.5 = 1.5
        {"SI tube vacuum", true, 2.0f, 1.0f, 0, 0.1f, 2, 0.5f, 2.0f, 1.5f, 0, -0.1f, 1.0f, 0.5f, 1},
        // vacuum without differential-pressure design: no message
        {"SI vacuum only", true, 1.0f, 1.5f, 0.1f, 0.1f, 0, 0, 1.0f, 1.5f, -0.1f, -0.1f, 1.5f, 0, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        if (k.si) si();
        fresh_messages();
        SS_EXTERNAL_PRESSURE() = k.vacuum_s;
        TS_EXTERNAL_PRESSURE() = k.vacuum_t;
        RAW_INPUT(101) = k.item101;
        ZDIMA(cmw::kDifferentialDesignPressure) = k.dp_given;
        Call c;
        c.ps = k.ps;
        c.pt = k.pt;
        run(c);
        EXPECT_FLOAT_EQ(u(utd::kPsMax), k.ps_used);
        EXPECT_FLOAT_EQ(u(utd::kPtMax), k.pt_used);
        EXPECT_FLOAT_EQ(u(utd::kPsMin), k.ps_min);
        EXPECT_FLOAT_EQ(u(utd::kPtMin), k.pt_min);
        EXPECT_FLOAT_EQ(u(utd::kP), k.p);
        EXPECT_FLOAT_EQ(ZDIMA(cmw::kDifferentialDesignPressure), k.dp_stored);
        EXPECT_EQ(count("Message,Warning; 826;11;"), k.messages) << message_lines();
        EXPECT_EQ(count("Message,"), k.messages) << message_lines();
    }
}

// The cold reference temperature: the test temperature, 70 F in a US run and
// 20 C in SI under every code family (not 70 F as 21.1 C, nor 20 F in a US
// run of the German-code family).
TEST_F(UtubeSetup, ColdReferenceTemperature) {
    const struct {
        bool si;
        float family, cold;
    } cases[] = {{false, 1, 70}, {false, 2, 70}, {true, 1, 20}, {true, 2, 20}};
    for (const auto& k : cases) {
        if (k.si) si(k.family);
        CODE_FAMILY() = k.family;
        Call c;
        run(c);
        EXPECT_NEAR(u(utd::kColdTemperature), k.cold, 1e-4f) << k.si << " " << k.family;
    }
}

// Moduli and allowables from the material data. Hand values (US; SI is the
// same in MPa, x 6.8947568 per ksi, and 10^6 psi x 6894.757 MPa):
//   E at 500 F 27.3e6; Es, Ec at 300 F 28.3e6; Et at Tt 300 F 27e6, at T 26e6
//   S at 500 F 18,000, 2S 36,000, 3S 54,000, shear 0.8 S = 14,400; S at 70 F 20,000
//   St at 300 F 14,000, at 500 F 12,000
//   shell: Sy,s 38,000, Ss 20,000, 1.5 Ss 30,000; T-note 900 F above 300 F and
//     38/60 = 0.63 <= 0.7, so SPS,s = max(3 x 20,000, 2 x 38,000) = 76,000
//   channel: G24: Sc = 15,000/0.85 = 17,647.06, 1.5 Sc = 26,470.59, no doubling
//     (30/40 = 0.75), SPS,c = 3 Sc = 52,941.18
//   nu s 0.29 from the data, nu c 0.3 (none in the data)
TEST_F(UtubeSetup, MaterialValuesAndAllowables) {
    const struct {
        const char* name;
        bool si;
        float t, tmid;
        float stress;  // psi or MPa per ksi
        float modulus; // per 10^6 psi
    } cases[] = {
        {"US", false, 500, 300, 1000, 1e6f},
        // 260 C = 500 F, 148.889 C = 300 F; S cold at 21.111 C = 70 F
        {"SI", true, 260, 148.8889f, kKsiToMpa, 6894.757f},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        if (k.si) si();
        Call c;
        c.t = k.t;
        c.ts_temp = c.tc_temp = c.tt_temp = k.tmid;
        run(c);
        const float s = k.stress, e = k.modulus;
        EXPECT_NEAR(u(utd::kE), 27.3f * e, 27.3f * e * 1e-5f);
        EXPECT_NEAR(u(utd::kEs), 28.3f * e, 28.3f * e * 1e-4f);
        EXPECT_NEAR(u(utd::kEc), 28.3f * e, 28.3f * e * 1e-4f);
        EXPECT_NEAR(u(utd::kEt), 27.0f * e, 27.0f * e * 1e-4f);
        EXPECT_NEAR(u(utd::kEtAtT), 26.0f * e, 26.0f * e * 1e-5f);
        EXPECT_EQ(UTUBE_CASE(utd::kEsCase, 2, 4, 7), u(utd::kEs));  // every case starts at Es
        EXPECT_EQ(UTUBE_CASE(utd::kEcCase, 1, 1, 1), u(utd::kEc));
        EXPECT_NEAR(u(utd::kS), 18 * s, 18 * s * 1e-5f);
        EXPECT_NEAR(u(utd::kTwoS), 36 * s, 36 * s * 1e-5f);
        EXPECT_EQ(u(utd::kTwoSCopy), u(utd::kTwoS));
        EXPECT_NEAR(u(utd::kThreeS), 54 * s, 54 * s * 1e-5f);
        EXPECT_NEAR(u(utd::kShearAllowable), 14.4f * s, 14.4f * s * 1e-5f);
        EXPECT_NEAR(u(utd::kSCold), 20 * s, 20 * s * 1e-5f);
        EXPECT_EQ(ZARR21(comp::kFrontCladding), u(utd::kS));
        EXPECT_EQ(ZARR22(comp::kFrontCladding), k.t);
        EXPECT_NEAR(u(utd::kSt), 14 * s, 14 * s * 1e-4f);
        EXPECT_NEAR(u(utd::kStAtT), 12 * s, 12 * s * 1e-5f);
        EXPECT_NEAR(u(utd::kSyS), 38 * s, 38 * s * 1e-5f);
        EXPECT_NEAR(u(utd::kSs), 20 * s, 20 * s * 1e-5f);
        EXPECT_NEAR(u(utd::kShellAllowable), 30 * s, 30 * s * 1e-5f);
        EXPECT_NEAR(u(utd::kSpsS), 76 * s, 76 * s * 1e-5f);
        EXPECT_NEAR(u(utd::kSyC), 30 * s, 30 * s * 1e-5f);
        EXPECT_NEAR(u(utd::kSc), 17.647059f * s, 17.647059f * s * 1e-5f);
        EXPECT_NEAR(u(utd::kChannelAllowable), 26.470588f * s, 26.470588f * s * 1e-5f);
        EXPECT_NEAR(u(utd::kSpsC), 52.941176f * s, 52.941176f * s * 1e-5f);
        EXPECT_FLOAT_EQ(u(utd::kNuS), 0.29f);
        EXPECT_FLOAT_EQ(u(utd::kNuC), 0.3f);
        EXPECT_EQ(UTUBE_ANALYSIS.shell_time_dependent + UTUBE_ANALYSIS.channel_time_dependent +
                      UTUBE_ANALYSIS.tubesheet_time_dependent,
                  0);
        EXPECT_EQ(CURRENT_COMPONENT(), 11.0f);  // restored after the shell and channel look-ups
    }
}

// Values given in the input replace the data: moduli in 10^6 psi (US) or
// 10^3 N/mm2 (SI input units), stresses and Poisson's ratios as they stand;
// SPS,s from the given yield; the shear allowable 0.8 S, but not above
// 0.533 Sy of the tubesheet.
TEST_F(UtubeSetup, GivenValuesAndShearAllowable) {
    const struct {
        const char* name;
        bool si;
        float yield_ts;
        float e, et, et_t, es, ec, s, st, st_t, ss, sy_s, sc, sy_c, nu_s, nu_c;
        float e_used, es_used, sps_s, shear;
    } cases[] = {
        // 30 x 1e6; SPS,s = max(3 x 21,000, 2 x 40,000) = 80,000 (doubling allowed by
        // the shell's T-note); shear: 0.8 x 20,000 = 16,000 > 0.533 x 30,000 = 15,990
        {"US", false, 30000, 30, 28, 27.5f, 29, 29.5f, 20000, 13000, 11000, 21000, 40000, 16000, 35000, 0.31f, 0.28f,
         30e6f, 29e6f, 80000, 15990},
        // Sy 50,000: 0.533 x 50,000 = 26,650 > 16,000, so 0.8 S
        {"US high yield", false, 50000, 30, 28, 27.5f, 29, 29.5f, 20000, 13000, 11000, 21000, 40000, 16000, 35000,
         0.31f, 0.28f, 30e6f, 29e6f, 80000, 16000},
        // SI: 200 x 1000 = 200,000 MPa; SPS,s = max(3 x 145, 2 x 280) = 560;
        // shear min(0.8 x 138, 0.533 x 200) = min(110.4, 106.6) = 106.6
        {"SI", true, 200, 200, 190, 185, 195, 198, 138, 90, 76, 145, 280, 110, 240, 0.31f, 0.28f, 200000, 195000,
         560, 106.6f},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        if (k.si) si();
        MATERIAL_RECORDS.tubesheet_yield(1) = k.yield_ts;
        RAW_INPUT(1298) = k.e;
        RAW_INPUT(1494) = k.et;
        RAW_INPUT(1650) = k.et_t;
        RAW_INPUT(1289) = k.es;
        RAW_INPUT(1294) = k.ec;
        RAW_INPUT(144) = k.s;
        RAW_INPUT(145) = k.st;
        RAW_INPUT(1140) = k.st_t;
        RAW_INPUT(1287) = k.ss;
        RAW_INPUT(1288) = k.sy_s;
        RAW_INPUT(1292) = k.sc;
        RAW_INPUT(1293) = k.sy_c;
        RAW_INPUT(1291) = k.nu_s;
        RAW_INPUT(1296) = k.nu_c;
        Call c;
        if (k.si) {
            c.t = 260;
            c.ts_temp = c.tc_temp = c.tt_temp = 148.8889f;
        }
        run(c);
        const float f = k.e_used / k.e;
        EXPECT_FLOAT_EQ(u(utd::kE), k.e_used);
        EXPECT_FLOAT_EQ(u(utd::kEt), k.et * f);
        EXPECT_FLOAT_EQ(u(utd::kEtAtT), k.et_t * f);
        EXPECT_FLOAT_EQ(u(utd::kEs), k.es_used);
        EXPECT_FLOAT_EQ(UTUBE_CASE(utd::kEsCase, 1, 1, 4), k.es_used);
        EXPECT_FLOAT_EQ(u(utd::kEc), k.ec * f);
        EXPECT_FLOAT_EQ(UTUBE_CASE(utd::kEcCase, 2, 1, 3), k.ec * f);
        EXPECT_FLOAT_EQ(u(utd::kS), k.s);
        EXPECT_FLOAT_EQ(u(utd::kSt), k.st);
        EXPECT_FLOAT_EQ(u(utd::kStAtT), k.st_t);
        EXPECT_FLOAT_EQ(u(utd::kSs), k.ss);
        EXPECT_FLOAT_EQ(u(utd::kSyS), k.sy_s);
        EXPECT_FLOAT_EQ(u(utd::kShellAllowable), 1.5f * k.ss);
        EXPECT_FLOAT_EQ(u(utd::kSpsS), k.sps_s);
        EXPECT_FLOAT_EQ(u(utd::kSc), k.sc);  // a given Sc is not divided by 0.85
        EXPECT_FLOAT_EQ(u(utd::kSyC), k.sy_c);
        EXPECT_FLOAT_EQ(u(utd::kSpsC), 3.0f * k.sc);
        EXPECT_FLOAT_EQ(u(utd::kNuS), k.nu_s);
        EXPECT_FLOAT_EQ(u(utd::kNuC), k.nu_c);
        EXPECT_NEAR(u(utd::kShearAllowable), k.shear, k.shear * 1e-5f);
    }
}

// Time-dependent flags from the T-notes: a component is in the
// time-dependent range when its note's limit is above 0 and its temperature
// is not below it (material 1505: note T1 of table 1, 700 F = 371.1 C). A
// time-dependent tubesheet marks the shell (configurations 1, 3) and the
// channel (2, 3) with it.
TEST_F(UtubeSetup, TimeDependentFlags) {
    const struct {
        const char* name;
        bool si;
        float code, tubesheet, t, shell, ts_temp;
        std::int64_t tubesheet_td, shell_td, channel_td;
    } cases[] = {
        {"d, at the limit", false, 0, 1505, 700, 1502, 300, 1, 0, 0},
        {"b", false, 1, 1505, 700, 1502, 300, 1, 1, 0},
        {"e", false, 2, 1505, 700, 1502, 300, 1, 0, 1},
        {"a", false, 3, 1505, 700, 1502, 300, 1, 1, 1},
        {"a, below the limit", false, 3, 1505, 650, 1502, 300, 0, 0, 0},
        // the shell by its own note, 750 F above 700 F
        {"d, shell", false, 0, 1501, 500, 1505, 750, 0, 1, 0},
        {"SI b, 380 C", true, 1, 1505, 380, 1502, 148.8889f, 1, 1, 0},
        {"SI b, 360 C", true, 1, 1505, 360, 1502, 148.8889f, 0, 0, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        if (k.si) si();
        Call c;
        c.configuration = k.code;
        c.tubesheet_material = k.tubesheet;
        c.t = k.t;
        c.shell_material = k.shell;
        c.ts_temp = k.ts_temp;
        c.tc_temp = c.tt_temp = k.si ? 148.8889f : 300.0f;
        run(c);
        EXPECT_EQ(UTUBE_ANALYSIS.tubesheet_time_dependent, k.tubesheet_td);
        EXPECT_EQ(UTUBE_ANALYSIS.shell_time_dependent, k.shell_td);
        EXPECT_EQ(UTUBE_ANALYSIS.channel_time_dependent, k.channel_td);
    }
}

// Geometry of both conditions, the shell band, the groove depths, the
// ligament efficiency, the lanes and the start thickness. Lengths in inches
// scaled by f (1 or 25.4 for the SI run); cs 0.125, ct 0.0625 (shell and
// channel), 0.125 on either side of the tubesheet.
TEST_F(UtubeSetup, GeometryOfBothConditions) {
    for (const float f : {1.0f, 25.4f}) {
        SCOPED_TRACE(f);
        if (f > 1.0f) si();
        ZDIMA(slot::kShellSide) = 0.125f * f;
        ZDIMA(slot::kTubeSide) = 0.0625f * f;
        ZDIMA(slot::kTubesheetShellSide) = ZDIMA(slot::kTubesheetTubeSide) = 0.125f * f;
        ZOD(comp::kFrontTubesheet) = 28 * f;
        ZDIMI(comp::kTubes) = 20 * f;
        LAYOUT_RESULT.outer_tube_limit_diameter = 20 * f;
        LAYOUT_RESULT.tube_pitch = f;
        LAYOUT_RESULT.lane_pitch = 1.5f * f;
        ZDIMC(comp::kFrontTubesheet) = 0.1875f * f;  // hgt
        ZDIMF(comp::kFrontTubesheet) = 0.25f * f;    // hgs
        ZTYP(comp::kShell) = 20;
        Call c;
        c.ds *= f, c.ts *= f, c.dc *= f, c.tc *= f, c.dt *= f, c.pitch *= f;
        if (f > 1.0f) c.t = 260, c.ts_temp = c.tc_temp = c.tt_temp = 148.8889f;
        run(c);
        // Ds 23.25, 23.25 - 2 x 0.125 = 23.0; ts 0.375, 0.5; Dc 23.25, 23.125; tc 0.5, 0.5625
        const float expect[8] = {23.25f, 23.0f, 0.375f, 0.5f, 23.25f, 23.125f, 0.5f, 0.5625f};
        for (int w = 0; w < 8; ++w) EXPECT_NEAR(u(utd::kDs + w), expect[w] * f, 1e-5f * f) << 2063 + w;
        EXPECT_FLOAT_EQ(u(utd::kA), 28 * f);
        EXPECT_FLOAT_EQ(u(utd::kPitch), f);
        // hg = 0.1875 + 0.25; hg' = max(0.1875 - max(0, 0.125), 0) + max(0.25 - 0.125, 0) = 0.1875
        EXPECT_FLOAT_EQ(u(utd::kHg), 0.4375f * f);
        EXPECT_FLOAT_EQ(u(utd::kHgPrime), 0.1875f * f);
        EXPECT_FLOAT_EQ(u(utd::kCtTubesheet), 0.125f * f);
        EXPECT_FLOAT_EQ(u(utd::kCsTubesheet), 0.125f * f);
        // mu = (1 - 0.75)/1; Do 20; 4 Do p = 80, AL = Do x 1.5 = 30 (one lane)
        EXPECT_FLOAT_EQ(u(utd::kMu), 0.25f);
        EXPECT_FLOAT_EQ(u(utd::kDo), 20 * f);
        EXPECT_FLOAT_EQ(u(utd::kLaneLimit), 80 * f * f);
        EXPECT_FLOAT_EQ(u(utd::kLaneArea), 30 * f * f);
        EXPECT_FLOAT_EQ(u(utd::kLaneAreaUsed), 30 * f * f);
        // UL, the lane width AL = Do UL is built on: 1.5 in, 38.1 mm
        EXPECT_FLOAT_EQ(u(utd::kLaneWidth), 1.5f * f);
        // design mode: word 18 = dt; start 0.75 - 0.125 - 0.125 = 0.5
        EXPECT_EQ(UTUBE_ANALYSIS.rating, 0);
        EXPECT_FLOAT_EQ(u(utd::kGivenLessAllowances), 0.75f * f);
        EXPECT_FLOAT_EQ(UTUBE_ANALYSIS.start_thickness, 0.5f * f);
        EXPECT_FLOAT_EQ(u(utd::kShellBand), 0.0f);
        // Ds comes back as the diameter of the last evaluated (new) condition.
        EXPECT_FLOAT_EQ(c.ds, 23.0f * f);
    }
}

// Groove depths: hgs counts only on shell type 20, the tube-side groove less
// the larger of cladding and allowance (ct of the tubesheet 0.125, cs 0.125).
TEST_F(UtubeSetup, EffectiveGrooveDepth) {
    const struct {
        float hgt, hgs, item1099, shell_type, cladding;
        float hg, hg_prime;
    } cases[] = {
        {0.1875f, 0.25f, 0, 20, 0, 0.4375f, 0.1875f},    // 0.0625 + 0.125
        {0.1875f, 0.25f, 0, 10, 0, 0.1875f, 0.0625f},    // hgs 0 on another shell type
        {0.1875f, 0, 0.3125f, 20, 0, 0.5f, 0.25f},       // item 1099: 0.0625 + 0.1875
        {0.1875f, 0.25f, 0, 20, 0.25f, 0.4375f, 0.125f}, // cladding 0.25 covers the groove: 0 + 0.125
        {0.1f, 0.1f, 0, 20, 0, 0.2f, 0.0f},              // both within the allowances
    };
    for (const auto& k : cases) {
        ZDIMC(comp::kFrontTubesheet) = k.hgt;
        ZDIMF(comp::kFrontTubesheet) = k.hgs;
        RAW_INPUT(1099) = k.item1099;
        ZTYP(comp::kShell) = k.shell_type;
        ZTKS(comp::kFrontCladding) = k.cladding;
        Call c;
        run(c);
        EXPECT_FLOAT_EQ(u(utd::kHg), k.hg);
        EXPECT_FLOAT_EQ(u(utd::kHgPrime), k.hg_prime);
    }
}

// The shell band at the tubesheet (item 86) with its allowance: cs for
// materials of groups 1 and 2, none for others, item 141 in its place; and the
// rating mode with its start thickness.
TEST_F(UtubeSetup, ShellBandAndRatingMode) {
    const struct {
        const char* name;
        float item86, band_material, item141;
        float band_material_after, corrosion, band;
    } cases[] = {
        // no band material: the shell's (1502, group 1); 0.625 - 0.125 = 0.5
        {"shell material", 0.625f, 0, 0, 1502, 0.125f, 0.5f},
        // group 3 band: no allowance
        {"group 3", 0.625f, 1506, 0, 1506, 0, 0.625f},
        // item 141: 0.625 - 0.0625 = 0.5625
        {"given allowance", 0.625f, 1506, 0.0625f, 1506, 0.0625f, 0.5625f},
        {"no band", 0, 0, 0, 0, 0, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        RAW_INPUT(86) = k.item86;
        RAW_INPUT(141) = k.item141;
        ZARR24(slot::kShellSide) = k.band_material;
        Call c;
        run(c);
        EXPECT_FLOAT_EQ(u(utd::kShellBand), k.band);
        EXPECT_FLOAT_EQ(UTUBE_ANALYSIS.band_corrosion, k.corrosion);
        EXPECT_EQ(ZARR24(slot::kShellSide), k.band_material_after);
    }

    // Rating: the given 2.0 in of slot 15 less both allowances, 1.75; a
    // thickness of array 31 of slot 11 (1.8) is what word 18 takes.
    const struct {
        float slot15, array31, given, given_after, word18, start;
        std::int64_t rating;
    } ratings[] = {
        {2.0f, 0, 1, 1, 1.75f, 1.75f, 1},
        {2.0f, 1.8f, 1, 1, 1.55f, 1.75f, 1},
        // nothing to check in slot 15: designed, argument 27 cleared
        {0, 0, 1, 0, 0.75f, 0.5f, 0},
    };
    for (const auto& k : ratings) {
        ZDIMH(comp::kFrontCladding) = k.slot15;
        ZARR31(comp::kFrontTubesheet) = k.array31;
        Call c;
        c.given = k.given;
        run(c);
        EXPECT_EQ(c.given, k.given_after);
        EXPECT_EQ(UTUBE_ANALYSIS.rating, k.rating);
        EXPECT_FLOAT_EQ(u(utd::kGivenLessAllowances), k.word18);
        EXPECT_FLOAT_EQ(UTUBE_ANALYSIS.start_thickness, k.start);
    }
}

// The cone option: configurations 2 and 3 with a conical front head (type
// 25) and no channel cylinder material; the angle of slot 5 or item 261.
TEST_F(UtubeSetup, ConeOption) {
    const struct {
        const char* name;
        float code, head_type, channel_cylinder, angle5, item261;
        std::int64_t cone;
        float angle;
    } cases[] = {
        {"e, cone", 2, 25, 0, 30, 0, 1, 30},
        {"a, item 261", 3, 25, 0, 30, 20, 1, 20},
        {"d: gasketed channel", 0, 25, 0, 30, 0, 0, 0},
        {"b: gasketed channel", 1, 25, 0, 30, 0, 0, 0},
        {"e, channel cylinder", 2, 25, 1503, 30, 0, 0, 0},
        {"e, elliptical head", 2, 24, 0, 30, 0, 0, 0},
    };
    ZARR21(comp::kBellows) = 2.0f;
    ZARR25(comp::kBellows) = 7.0f;
    ZARR26(comp::kBellows) = 0.5f;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        ZTYP(comp::kFrontHeadCylinder) = k.head_type;
        ZMAT(comp::kFrontHeadCylinder) = k.channel_cylinder;
        ZDIMG(comp::kFrontHeadCover) = k.angle5;
        RAW_INPUT(261) = k.item261;
        UTUBE_DATA(utd::kConeValue1) = UTUBE_DATA(utd::kConeValue2) = 0;
        Call c;
        c.configuration = k.code;
        run(c);
        EXPECT_EQ(UTUBE_ANALYSIS.cone, k.cone);
        EXPECT_EQ(UTUBE_ANALYSIS.cone_angle, k.angle);
        // the diameter 2 + 2 x 0.5 = 3 and the cone's length 7
        EXPECT_EQ(u(utd::kConeValue1), k.cone == 1 ? 3.0f : 0.0f);
        EXPECT_EQ(u(utd::kConeValue2), k.cone == 1 ? 7.0f : 0.0f);
    }
}

// Options and switches: expansion joint, modulus factor, elastic-plastic
// options, design option, and the start from zero of each call and each run.
TEST_F(UtubeSetup, OptionsAndFreshStart) {
    ZMAT(comp::kJointPartB) = 1502;
    ZTYP(comp::kJointPartB) = 96;
    RAW_INPUT(1654) = 2;
    RAW_INPUT(1656) = 1;
    RAW_INPUT(147) = 3.7f;
    RAW_INPUT(1168) = 4.5f;
    ZDIMF(comp::kTubes) = 3.0f;
    UTUBE_ANALYSIS.h_control = 9;
    UTUBE_ANALYSIS.shell_done = 1;
    UTUBE_DATA(utd::kLargestW) = 9;
    UTUBE_DATA(utd::kLargestBend + 1) = 9;
    UTUBE_CASE(utd::kHShear, 2, 1, 4) = 9;
    UTUBE_DATA(utd::kGoverningCase) = 3;
    Call c;
    run(c);
    EXPECT_EQ(UTUBE_ANALYSIS.expansion_joint, 1);
    EXPECT_EQ(UTUBE_ANALYSIS.modulus_factor, 1e6f);
    EXPECT_EQ(UTUBE_ANALYSIS.e1, 2);
    EXPECT_EQ(UTUBE_ANALYSIS.e2, 2);  // e1 = 2 forces e2 = 2
    EXPECT_EQ(UTUBE_ANALYSIS.option_given, 3);
    EXPECT_EQ(UTUBE_ANALYSIS.option_current, 3);
    EXPECT_EQ(UTUBE_ANALYSIS.lane_perimeter_ratio, 4.5f);
    // The stale 9s of an earlier call are gone: the call's own evaluation
    // (case 4 has no pressure, so no shear thickness) and governing case 1.
    EXPECT_LT(UTUBE_ANALYSIS.h_control, 9.0f);
    EXPECT_LT(UTUBE_DATA(utd::kLargestBend + 1), 9.0f);
    EXPECT_EQ(UTUBE_CASE(utd::kHShear, 2, 1, 4), 0.0f);
    EXPECT_EQ(UTUBE_DATA(utd::kGoverningCase), 1.0f);

    // A joint of another type, SI input units: no joint, factor 1000.
    ZTYP(comp::kJointPartB) = 95;
    UNIT_SYSTEM_SLOT() = 2;
    run(c);
    EXPECT_EQ(UTUBE_ANALYSIS.expansion_joint, 0);
    EXPECT_EQ(UTUBE_ANALYSIS.modulus_factor, 1000.0f);

    // A new run starts from the load-time contents.
    reset_run_state();
    EXPECT_EQ(UTUBE_DATA_BLOCK.configuration, ' ');
    EXPECT_EQ(UTUBE_DATA(utd::kE), 0.0f);
    EXPECT_EQ(UTUBE_DATA(utd::kEsCase), 0.0f);
    EXPECT_EQ(UTUBE_ANALYSIS.start_thickness, 0.0f);
}

}  // namespace
