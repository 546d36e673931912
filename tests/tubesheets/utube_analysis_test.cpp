// The U-tube tubesheet analysis by ASME VIII-1 UHX-12: one evaluation
// against a hand calculation (US and SI), the design loop with its options
// and results, and the attachment welds of configuration 'a'.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/tube_layout.h"
#include "common/tubesheet_results.h"
#include "common/utube_data.h"
#include "services/message_recorder.h"
#include "materials/lookup_fixture.h"
#include "materials/material_records.h"
#include "tubesheets/asme/utube_analysis.h"
#include "tubesheets/asme/utube_rating.h"
#include "tubesheets/asme/utube_welds.h"

namespace mr = material_record;
using namespace lookup_test;

namespace {

// A carbon-steel plate of 20 ksi at every temperature, 28.3 x 10^6 psi.
mr::Record plate(int number) {
    mr::Record r = make_record(number, 1);
    r.set(4, 51);
    r.set(5, 1);
    r.set(20, 30);
    r.set(21, 55);
    set_curve(r, 181, -20, 100, 100, 1000, std::vector<float>(10, 30.0f));
    set_curve(r, 146, -20, 100, 100, 1000, std::vector<float>(10, 20.0f));
    set_curve(r, 231, -325, 100, 100, 1000, std::vector<float>(10, 28.3f));
    return r;
}

// The unit of the hand calculation: Do 20 in, A 26, Gs 24.0, Gc 24.5, 3/4 in
// tubes on a 1 in triangular pitch, not expanded (rho = 0, so d* = dt and
// mu* = mu = 0.25), no untubed lanes, no corrosion; S 20,000 psi.
// Lengths scale by f, pressures and stresses by s, forces by n.
struct Call {
    float ds = 23.0f, ts = 0.375f, shell_material = 1502, dc = 23.0f, tc = 0.5f, channel_material = 1503;
    float larger_gasket = 24.5f, pattern = 1, dt = 0.75f, tt = 0.083f, pt = 150, ps = 0, pitch = 1.0f;
    float tubes = 300, tube_material = 1504, tubesheet_material = 1501, w = 0, bolt_circle = 27;
    float configuration = 0, t = 300, ts_temp = 300, tc_temp = 300, tt_temp = 300;
    float given = 0, thickness = -7, tema = 0, gs = 24, gc = 24.5f, n = 50000, o = 0;
    float return_flag = 0;
    std::int64_t store = 0;
};

class UtubeAnalysis : public LookupRun {
protected:
    void SetUp() override {
        LookupRun::SetUp();
        RAW_INPUT_BLOCK = {};
        COMPONENT_MASTER = {};
        TUBESHEET_SIDE_RESULTS_BLOCK = {};
        MATERIAL_RECORDS = {};
        LAYOUT_RESULT = {};
        LAYOUT_HANDOVER = {};
        UTUBE_DATA_BLOCK = {};
        asme_files({plate(1501), plate(1502), plate(1503), plate(1504)});
        CODE_EDITION_YEAR() = 2010;
        DESIGN_CODE() = 1;
        UNIT_SYSTEM_SLOT() = 1;
        CURRENT_COMPONENT() = 11;
        ZDIMD(comp::kTubes) = 4;  // joint without expansion: rho = 0
        RAW_INPUT(144) = 20000;   // S
        scale(1, 1, 1);
        LAYOUT_RESULT.tube_passes = 1;
        LAYOUT_RESULT.TubePassLoutType = 2;
    }
    void TearDown() override {
        LookupRun::TearDown();
        RAW_INPUT_BLOCK = {};
        COMPONENT_MASTER = {};
        MATERIAL_RECORDS = {};
    }
    // Geometry words of the unit in the run's length unit.
    void scale(float f, float s, float /*n*/) {
        f_ = f;
        s_ = s;
        ZOD(comp::kFrontTubesheet) = 26 * f;
        ZDIMI(comp::kTubes) = 20 * f;
        LAYOUT_RESULT.outer_tube_limit_diameter = 20 * f;
        LAYOUT_RESULT.tube_pitch = f;
        RAW_INPUT(144) = 20000 * s;
    }
    // SI run: mm, MPa, N; input moduli in GPa.
    void si() {
        use_units(2);
        UNIT_SYSTEM_SLOT() = 2;
        RUN_CONTROL(rc::kRound1) = 1.0f;
        scale(25.4f, kPsiToMpa, kLbfToN);
    }
    Call scaled(float n = 1) const {
        Call c;
        const float f = f_, s = s_;
        c.ds *= f, c.ts *= f, c.dc *= f, c.tc *= f, c.larger_gasket *= f, c.dt *= f, c.tt *= f, c.pitch *= f;
        c.bolt_circle *= f, c.gs *= f, c.gc *= f;
        c.pt *= s, c.ps *= s;
        c.n *= n, c.o *= n;
        if (f > 1.0f) c.t = c.ts_temp = c.tc_temp = c.tt_temp = 148.8889f;
        return c;
    }
    // An integral shell (configuration 'b') of thickness `ts` under the shell
    // side's `ps` alone, with no flange load.
    static Call shell_pressure_only(float ts, float ps) {
        Call c;
        c.configuration = 1;
        c.ts = ts;
        c.ps = ps;
        c.pt = 0;
        c.n = 0;
        return c;
    }
    // Rating of a given thickness (slot 15).
    void rate(Call& c, float h) {
        ZDIMH(comp::kFrontCladding) = h;
        c.given = 1;
        run(c);
    }
    static void run(Call& c) {
        B_UTSHT({.ds = c.ds, .shell_thickness = c.ts, .shell_material = c.shell_material, .dc = c.dc,
                 .channel_thickness = c.tc, .channel_material = c.channel_material,
                 .larger_gasket = c.larger_gasket, .pattern = c.pattern, .dt = c.dt, .tt = c.tt,
                 .pt_design = c.pt, .ps_design = c.ps, .pitch = c.pitch, .tube_count = c.tubes,
                 .tube_material = c.tube_material, .tubesheet_material = c.tubesheet_material,
                 .flange_load = c.w, .bolt_circle = c.bolt_circle, .configuration = c.configuration,
                 .tubesheet_temp = c.t, .shell_temp = c.ts_temp, .channel_temp = c.tc_temp,
                 .tube_metal_temp = c.tt_temp, .return_flag = c.return_flag, .given_thickness = c.given,
                 .thickness = c.thickness, .store_section = c.store, .tema_thickness = c.tema, .gs = c.gs,
                 .gc = c.gc, .n_load = c.n, .o_load = c.o});
    }
    static float u(int w) { return UTUBE_DATA(w); }
    static float at(int first, int c, int k) { return UTUBE_CASE(first, c, 1, k); }
    int lines(const std::string& key) { return count("\n" + key + ","); }
    // An empty results-transfer file and no message sent yet.
    void fresh() {
        close_results_file();
        std::remove(results.c_str());
        open_results_file(results.c_str());
        clear_message_table();
    }

    static constexpr float kPsiToMpa = 0.0068947573f;
    static constexpr float kLbfToN = 4.4482216f;
    float f_ = 1, s_ = 1;
};

// Configuration 'd', condition 1, case 1 (Ps = Psd,min = 0, Pt = 150 psi),
// h = 2.0 in, W(1) = N = 50,000 lbf (UHX-12.5, hand calculation):
//   rho_s = 24/20 = 1.2, rho_c = 24.5/20 = 1.225
//   MTS = 400/16 x [0 - 0.225 x (1.225^2 + 1) x 150] = -2109.9 lbf
//   h/p = 2, mu* = 0.25 (Table UHX-11.2): E*/E = 0.21661, nu* = 0.39646
//   F = (1 - 0.39646)/0.21661 x ln(26/20) = 0.73103
//   M* = MTS + W (Gc - Gs)/(2 pi Do) = -2109.9 + 50000 x 0.5/125.664 = -1910.96
//   Mp = (M* - 400/32 x F x (0 - 150))/(1 + F) = -312.12
//   Mo = Mp + 400/64 x (3 + nu*) x (0 - 150) = -3496.3; M = |Mo|
//   sigma = 6 x 3496.3/(0.25 x 2^2) = 20,978 psi; h_bend = sqrt(6 M/(2 S mu*)) = 1.4484 in
//   tau = 1/(4 x 0.25) x (20/2) x 150 = 1500 psi (3.2 S mu h/Do = 1600 > 150: L = Do)
//   allowable pressure P 2S/sigma = 150 x 40000/20978 = 286.01 (hot and cold alike)
// SI: the same in mm, MPa and N (M in N mm/mm = N): sigma 144.64 MPa,
// h_bend 36.789 mm, M 15,552 N.
TEST_F(UtubeAnalysis, OneEvaluationConfigurationD) {
    const struct {
        const char* name;
        bool si;
        float f, s, n;
    } runs[] = {{"US", false, 1, 1, 1}, {"SI", true, 25.4f, kPsiToMpa, kLbfToN}};
    for (const auto& r : runs) {
        SCOPED_TRACE(r.name);
        if (r.si) si();
        Call c = scaled(r.n);
        rate(c, 2.0f * r.f);
        const float m = r.s * r.f;  // moment per unit length: a force
        EXPECT_EQ(UTUBE_DATA_BLOCK.configuration, 'd');
        EXPECT_NEAR(u(utd::kMuStar), 0.25f, 1e-6f);
        EXPECT_NEAR(u(utd::kEStarRatio), 0.21661f, 5e-5f);
        EXPECT_NEAR(u(utd::kNuStar), 0.39646f, 5e-5f);
        EXPECT_NEAR(at(utd::kMts, 1, 1), -2109.9f * m * r.f, 0.1f * m * r.f);
        EXPECT_NEAR(at(utd::kF, 1, 1), 0.73103f, 5e-5f);
        EXPECT_NEAR(at(utd::kMStar, 1, 1), -1910.96f * m * r.f, 0.1f * m * r.f);
        EXPECT_NEAR(at(utd::kMp, 1, 1), -312.12f * m * r.f, 0.05f * m * r.f);
        EXPECT_NEAR(at(utd::kMo, 1, 1), -3496.3f * m * r.f, 0.1f * m * r.f);
        EXPECT_NEAR(at(utd::kM, 1, 1), 3496.3f * m * r.f, 0.1f * m * r.f);
        EXPECT_NEAR(at(utd::kSigma, 1, 1), 20978 * r.s, 1.0f * r.s);
        EXPECT_NEAR(at(utd::kHBend, 1, 1), 1.4484f * r.f, 1e-4f * r.f);
        EXPECT_NEAR(at(utd::kTau, 1, 1), 1500 * r.s, 0.05f * r.s);
        EXPECT_NEAR(at(utd::kLShear, 1, 1), 20 * r.f, 1e-4f * r.f);
        if (r.si) {
            EXPECT_NEAR(at(utd::kSigma, 1, 1), 144.64f, 0.01f);
            EXPECT_NEAR(at(utd::kHBend, 1, 1), 36.789f, 0.002f);
            EXPECT_NEAR(at(utd::kM, 1, 1), 15552, 1.0f);
        }
        // 'd': no shell or channel terms at all.
        EXPECT_EQ(at(utd::kLambdaS, 1, 1) + at(utd::kLambdaC, 1, 1) + at(utd::kSigmaS, 1, 1) + at(utd::kSigmaC, 1, 1),
                  0.0f);
        // Cases 1 and 3 are alike (W(3) = max(N, O) = N); cases 2 and 4 carry nothing.
        EXPECT_FLOAT_EQ(at(utd::kM, 2, 3), at(utd::kM, 1, 1));
        EXPECT_EQ(at(utd::kM, 1, 2), 0.0f);
        EXPECT_NEAR(u(utd::kAllowableHotCorroded), 286.01f * r.s, 0.05f * r.s);
        EXPECT_NEAR(u(utd::kAllowableColdNew), 286.01f * r.s, 0.05f * r.s);
        EXPECT_FLOAT_EQ(u(utd::kLargestW), 50000 * r.n);
        // Rating returns the given thickness; the result keys of the check.
        EXPECT_FLOAT_EQ(c.thickness, 2.0f * r.f);
        EXPECT_FLOAT_EQ(ZARR30(comp::kFrontInnerTubesheet), at(utd::kHBend, 1, 1));
        EXPECT_EQ(count("Message,"), 0) << message_lines();
        EXPECT_EQ(lines("TubShConfig"), 1);
        EXPECT_EQ(lines("TubSh_h_Control"), 1);
        fresh();
    }
}

// The design loop finds a thickness that passes: the new-condition thickness
// is a multiple of the increment (1/16 in, 1 mm) and carries the bending
// thickness of the last evaluation; the tubesheet allowances (0.125 in a side)
// are added back before rounding.
TEST_F(UtubeAnalysis, DesignLoopRoundsTheThickness) {
    for (const bool metric : {false, true}) {
        SCOPED_TRACE(metric);
        if (metric) si();
        ZDIMA(slot::kTubesheetShellSide) = ZDIMA(slot::kTubesheetTubeSide) = 0.125f * f_;
        Call c = scaled(metric ? kLbfToN : 1.0f);
        run(c);
        const float inc = RUN_CONTROL(rc::kRound1), allowances = 0.25f * f_;
        const float with_allowances = c.thickness + allowances;
        EXPECT_NEAR(with_allowances / inc, std::round(with_allowances / inc), 1e-3f);
        EXPECT_GE(c.thickness + 1e-5f, u(utd::kLargestBend));
        EXPECT_LT(c.thickness - inc, u(utd::kLargestBend));  // the next increment below fails
        EXPECT_EQ(UTUBE_ANALYSIS.tubesheet_failed, 0);
        EXPECT_EQ(UTUBE_ANALYSIS.restart_marker, 1);
        EXPECT_EQ(lines("TubSh_thk"), 2);  // first arrival and the rounded check
        EXPECT_EQ(count("Message,"), 0) << message_lines();
        fresh();
    }
}

// A shear thickness above h raises h in design mode for the rest of the
// condition: Pt = 3000 psi, 4Ap/Cp = 19 in (3000 > 3.2 S mu h/Do = 800 h):
// h_shear = 19 x 3000/(4 x 0.25 x 0.8 x 20000) = 3.5625 in (a multiple of
// 1/16); tau = 1/(4 x 0.25) x 19/3.5625 x 3000 = 16,000 psi = 0.8 S.
TEST_F(UtubeAnalysis, ShearThicknessRaisesH) {
    RAW_INPUT(1168) = 19;
    Call c;
    c.pt = 3000;
    c.n = 0;
    rate(c, 1.0f);
    EXPECT_NEAR(at(utd::kHShear, 1, 1), 3.5625f, 1e-5f);
    EXPECT_EQ(UTUBE_ANALYSIS.shear_failed, 1);
    // Told with the case and condition of the thickness furthest above h:
    // h_shear 3.5625 in against h 1 in, case 1 corroded.
    EXPECT_EQ(count("Message,Warning;2120;11;3.562500; 1;1.000000; 1,0"), 1) << message_lines();
    // Rating keeps h; the same evaluation in design takes h_shear.
    EXPECT_FLOAT_EQ(u(utd::kThicknessUsed), 1.0f);
    UTUBE_ANALYSIS.rating = 0;
    float h = 1.0f, ds = 0, dc = 0, w = 0;
    utube_evaluate(h, ds, dc, w);
    EXPECT_FLOAT_EQ(h, 3.5625f);
    EXPECT_FLOAT_EQ(u(utd::kThicknessUsed), 3.5625f);
    EXPECT_NEAR(at(utd::kTau, 1, 1), 16000, 1.0f);
    EXPECT_NEAR(at(utd::kLShear, 1, 1), 19, 1e-5f);
}

// Rating of a 0.5 in tubesheet under 150 psi on either side: the tubesheet
// fails (151) and the integral shell and channel are still checked; 'd' has
// no such check. Item 1105 = 2 leaves cases 3 and 4 unevaluated. The flange
// load of the last case (W(4): N for 'b', 0 for 'a' and 'd') writes its
// line only when it is not 0.
TEST_F(UtubeAnalysis, RatingChecksShellAndChannel) {
    const struct {
        const char* name;
        float code, item1105;
        bool shell, channel;
        int cases, w_lines;
    } rows[] = {
        {"a", 3, 0, true, true, 4, 0},
        {"a, cases 1-2", 3, 2, true, true, 2, 0},
        {"b", 1, 0, true, false, 4, 1},
        {"d", 0, 0, false, false, 4, 0},
    };
    for (const auto& k : rows) {
        SCOPED_TRACE(k.name);
        UTUBE_DATA_BLOCK = {};
        RAW_INPUT(1105) = k.item1105;
        Call c;
        c.configuration = k.code;
        c.ps = 150;
        rate(c, 0.5f);
        EXPECT_EQ(UTUBE_ANALYSIS.tubesheet_failed, 1);
        EXPECT_GE(count("Message,Warning; 151;"), 1) << message_lines();
        EXPECT_EQ(at(utd::kSigmaS, 1, 1) > 0.0f, k.shell);
        EXPECT_EQ(at(utd::kSigmaC, 1, 1) > 0.0f, k.channel);
        if (!k.shell && !k.channel) {
            EXPECT_EQ(UTUBE_ANALYSIS.shell_failed + UTUBE_ANALYSIS.channel_failed, 0);
        }
        EXPECT_EQ(at(utd::kPsCase, 1, 3) > 0.0f, k.cases == 4);
        EXPECT_EQ(at(utd::kM, 2, 3) > 0.0f, k.cases == 4);
        // rho_s: Ds/Do on an integral shell, Gs/Do on a gasketed one.
        EXPECT_FLOAT_EQ(u(utd::kRhoS), (k.shell ? 23.0f : 24.0f) / 20.0f);
        EXPECT_EQ(lines("TubShFrFlngLoad_W"), k.w_lines);
        fresh();
    }
}

// Thickness selection 2 (ZDIMI of slot 123): no messages, no
// "TubSh_h_Control", no flange-load lines and no "TubShConfig", yet the welds
// of configuration 'a' are sized (sketch 3: a = b = tm = 0.5625 in new).
TEST_F(UtubeAnalysis, SelectionTwoWritesNoFindings) {
    for (const float selection : {2.0f, 0.0f}) {
        SCOPED_TRACE(selection);
        ZDIMI(slot::kExchanger) = selection;
        RAW_INPUT(1107) = 3;
        ZDIMA(slot::kTubeSide) = 0.0625f;  // tc(2) = 0.5625
        ZARR16(cmw::kWeldA) = 0;
        Call c;
        c.configuration = 3;
        c.ps = 150;
        c.tema = 1.0f;
        rate(c, 0.5f);
        const bool quiet = selection == 2.0f;
        EXPECT_EQ(count("Message,") == 0, quiet) << message_lines();
        EXPECT_EQ(lines("TubSh_h_Control"), quiet ? 0 : 1);
        EXPECT_EQ(lines("TubShFrFlngLoad_Oper") + lines("TubShFrFlngLoad_Gskt"), 0);  // 'a': all W are 0
        EXPECT_EQ(lines("TubShConfig"), quiet ? 0 : 1);
        EXPECT_FLOAT_EQ(ZARR16(cmw::kWeldA), 0.5625f);
        EXPECT_EQ(ZARR17(comp::kLongitudinalBaffle), 3.0f);
        fresh();
    }
}

// Design option 1 for a shell that fails by its membrane stress alone
// (Ps 1000 psi on a 0.03 in shell: 23^2/(4 x 0.03 x 23.03) x 1000 = 191,400 psi
// against SPS,s = 3 Ss = 60,000 psi): the tubesheet grows
// until it passes twice h_control, message 247 ends the call, and the caller
// gets the thickness reached. With no option chosen (item 147 empty) the
// design does the same, as it does for a failing channel: a designed
// tubesheet does not leave its shell above SPS,s with only message 769.
// Option 2 with a band given (item 86) is not restarted without end: the
// shell failure is reported and the call ends.
TEST_F(UtubeAnalysis, ShellFailureOptions) {
    const struct {
        const char* name;
        float option, band;
        const char* message;
    } rows[] = {
        {"option 1", 1, 0, "Message,Limit; 247;"},
        {"no option chosen", 0, 0, "Message,Limit; 247;"},
        {"option 2, band given", 2, 0.03f, "Message,Warning; 769;"},
    };
    for (const auto& k : rows) {
        SCOPED_TRACE(k.name);
        RAW_INPUT(147) = k.option;
        RAW_INPUT(86) = k.band;
        Call c = shell_pressure_only(0.03f, 1000);
        run(c);
        EXPECT_EQ(count(k.message), 1) << message_lines();
        EXPECT_EQ(UTUBE_ANALYSIS.shell_failed, 1);
        if (k.option != 2.0f) {
            EXPECT_EQ(UTUBE_ANALYSIS.option_current, 1);
            EXPECT_GT(c.thickness, 2.0f * UTUBE_ANALYSIS.h_control);
            EXPECT_LE(c.thickness, 2.0f * UTUBE_ANALYSIS.h_control + RUN_CONTROL(rc::kRound1) + 1e-5f);
            EXPECT_EQ(lines("TubSh_thk"), 0);  // no results step
        } else {
            EXPECT_FLOAT_EQ(u(utd::kShellBand), 0.03f);
            EXPECT_GE(lines("TubSh_thk"), 1);
            // Told by the case of its largest shell stress, one of the cases
            // 2 and 3 that carry Ps, against SPS,s = 60,000 psi; the line
            // carries the stress of that very case.
            const std::string text = message_lines();
            const std::size_t found = text.find(k.message);
            ASSERT_NE(found, std::string::npos);
            float stress = 0, limit = 0;
            int load_case = 0, condition = 0, component = 0;
            ASSERT_EQ(std::sscanf(text.c_str() + found + std::strlen(k.message), "%d;%f;%d;%f;%d", &component, &stress,
                                  &load_case, &limit, &condition),
                      5);
            EXPECT_TRUE(load_case == 2 || load_case == 3) << load_case;
            EXPECT_TRUE(condition == 1 || condition == 2) << condition;
            EXPECT_FLOAT_EQ(limit, 60000.0f);
            EXPECT_FLOAT_EQ(stress, at(utd::kSigmaS, condition, load_case));
            EXPECT_GT(stress, 60000.0f);
        }
        fresh();
    }
}

// A given tubesheet is rated, not thickened: the same overstressed shell
// (191,400 psi against 60,000) under a given 2 in plate with no option chosen
// keeps the option 0, reports 769 and raises nothing (no 247).
TEST_F(UtubeAnalysis, RatedShellFailureRaisesNothing) {
    Call c = shell_pressure_only(0.03f, 1000);
    rate(c, 2.0f);
    EXPECT_EQ(count("Message,Warning; 769;"), 1) << message_lines();
    EXPECT_EQ(count("Message,Limit; 247;"), 0) << message_lines();
    EXPECT_EQ(UTUBE_ANALYSIS.option_current, 0);
    EXPECT_EQ(UTUBE_ANALYSIS.shell_failed, 1);
}

// Simplified elastic-plastic treatment of an integral shell (UHX-12.5.10,
// configuration 'b', rating of 4 in, Ps 400 psi on a 0.3 in shell): a case
// whose shell stress lies between 1.5 Ss = 30,000 and SPS,s = 60,000 psi
// takes Es* = Es sqrt(1.5 Ss / sigma_s) (28.3e6 x sqrt(30000/sigma_s)), the
// analysis is repeated once with it, and the shell does not fail; cases at or
// below 1.5 Ss keep Es. Cases 2 and 3 carry Ps: sigma_s = 41,332 psi, so
// Es* = 28.3e6 x sqrt(30000/41332) = 24.110e6 psi.
TEST_F(UtubeAnalysis, ShellModulusReducedBetweenLimits) {
    Call c = shell_pressure_only(0.3f, 400);
    rate(c, 4.0f);
    EXPECT_NEAR(at(utd::kEsCase, 1, 2), 24.110e6f, 0.001e6f);
    int reduced = 0;
    for (int cond = 1; cond <= 2; ++cond)
        for (int k = 1; k <= 4; ++k) {
            const float sigma = at(utd::kSigmaS, cond, k);
            ASSERT_LE(sigma, 60000.0f);
            const float expected = sigma > 30000.0f ? 28.3e6f * std::sqrt(30000.0f / sigma) : 28.3e6f;
            if (sigma > 30000.0f) ++reduced;
            EXPECT_NEAR(at(utd::kEsCase, cond, k), expected, 1e-5f * 28.3e6f) << cond << " " << k;
        }
    EXPECT_EQ(reduced, 4);  // cases 2 and 3 of both conditions
    EXPECT_EQ(UTUBE_ANALYSIS.shell_elastic_plastic, 1);
    EXPECT_EQ(UTUBE_ANALYSIS.shell_done, 1);
    EXPECT_EQ(UTUBE_ANALYSIS.shell_failed, 0);
    EXPECT_EQ(count("Message,"), 0) << message_lines();
}

// Option 3 thickens a failing channel 1/16 in at a time; a channel that no
// thickness within 200 increments holds (Pt 3000 psi, Sc 200 psi: its
// membrane stress needs tc of about Dc Pt/(4 x 3 Sc) = 28.75 in) stops at the
// limit with message 2002, loop code 56.
TEST_F(UtubeAnalysis, ChannelThickeningIsBounded) {
    RAW_INPUT(147) = 3;
    RAW_INPUT(1292) = 200;
    Call c;
    c.configuration = 2;
    c.pt = 3000;
    run(c);
    EXPECT_EQ(count("Message,Error;2002;"), 1) << message_lines();
    EXPECT_NE(message_lines().find("56.0"), std::string::npos);
    // tc grew by 200 increments (0.5 + 200/16 = 13.0 in), where the channel
    // still fails: 23^2/(4 x 13 x 36) x 3000 = 848 psi > 3 Sc = 600.
    EXPECT_NEAR(c.tc, 13.0f, 1e-4f);
    EXPECT_EQ(UTUBE_ANALYSIS.channel_failed, 1);
    EXPECT_FLOAT_EQ(u(utd::kThickenedChannel), c.tc);
    EXPECT_FLOAT_EQ(u(utd::kTcPair + 1), c.tc);  // ct of the channel is 0 here
}

// A tubesheet designed in configuration 'a' (shell and channel integral,
// Ps 50 psi, Pt 150 psi, a 1/4 in channel, tubesheet allowances 1/8 in a
// side) whose channel goes elastic-plastic in cases 1 and 3. The plate built
// is the one analysed, elastic pass first:
//  - its thickness is a whole increment with the allowances (1.0625 + 0.25 =
//    1.3125 in = 21/16; SI 26.65 + 6.35 = 33 mm);
//  - its allowable pressure is P 2S / sigma of its own largest bending
//    stress, case 1 corroded: 150 x 40000 / 38272.4 = 156.77 psi, at least
//    the 150 psi it was designed for (SI 1.03421 x 275.79 / 269.271 = 1.0593
//    N/mm2);
//  - a reduced case's modulus comes from its stress at this plate, Ec sqrt(1.5
//    Sc / sigma_c): 28.3e6 x sqrt(30000 / 48982.3) = 22.148e6 psi;
//  - the channel stresses of a case with no reduction come from the pass
//    whose Mp is kept. Case 2 (Ps 50, Pt 0), corroded: betac = (12 x 0.91)^(1/4)
//    / sqrt(23.25 x 0.25) = 0.754005, kc = 0.754005 x 28.3e6 x 0.25^3 / (6 x
//    0.91) = 61064.4, E* = 0.248188 x 28.3e6 = 7023720, nu* 0.356433 (the
//    chart's at h/p 1.0625), Mp -474.237: sigma_c,b = 6 kc / tc^2 x [0 - 6 (1
//    - nu*) / E* x Do / h^3 x (1 + h betac / 2) x (Mp + Do^2 / 32 x 50)] =
//    5862181 x (-9.16687e-6 x 1.400565 x 150.763) = -11346.9 psi. SI (the
//    same unit in mm and N/mm2, Ps 0.344738): betac 0.0296852, kc 271627.9,
//    E* 48514.06, nu* 0.355866, h 26.65, Mp -2123.41: 40418.31 x (-2.138119e-6
//    x 1.395556 x 656.7296) = -79.203 N/mm2.
TEST_F(UtubeAnalysis, DesignedPlateIsTheOneItsResultsAreOf) {
    const struct {
        const char* name;
        bool si;
        double mawp, sigma_cb;
    } rows[] = {{"US", false, 156.771, -11346.9}, {"SI", true, 1.05925, -79.203}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        if (r.si) si();
        ZDIMA(slot::kTubesheetShellSide) = ZDIMA(slot::kTubesheetTubeSide) = 0.125f * f_;
        Call c = scaled(r.si ? kLbfToN : 1.0f);
        c.configuration = 3;
        c.ps = 50 * s_;
        c.tc = 0.25f * f_;
        run(c);
        EXPECT_EQ(count("Message,"), 0) << message_lines();
        const float inc = RUN_CONTROL(rc::kRound1), with_allowances = c.thickness + 0.25f * f_;
        EXPECT_NEAR(with_allowances / inc, std::round(with_allowances / inc), 1e-3f);
        EXPECT_FLOAT_EQ(u(utd::kThicknessUsed), c.thickness);
        EXPECT_NEAR(u(utd::kAllowableHotCorroded), r.mawp, 2e-5 * r.mawp);
        EXPECT_GE(u(utd::kAllowableHotCorroded), u(utd::kP));
        // Cases 1 and 3 reduced from their own stresses; case 2 not.
        for (int k : {1, 3}) {
            const float sigma = at(utd::kSigmaC, 1, k);
            EXPECT_GT(sigma, 1.5f * u(utd::kSc));
            EXPECT_FLOAT_EQ(at(utd::kSigmaCReducedFrom, 1, k), sigma);
            EXPECT_NEAR(at(utd::kEcCase, 1, k), u(utd::kEc) * std::sqrt(1.5f * u(utd::kSc) / sigma),
                        1e-5f * u(utd::kEc));
        }
        if (!r.si) {
            EXPECT_NEAR(at(utd::kEcCase, 1, 1), 22.148e6f, 0.001e6f);
        }
        EXPECT_FLOAT_EQ(at(utd::kEcCase, 1, 2), u(utd::kEc));
        EXPECT_EQ(at(utd::kSigmaCReducedFrom, 1, 2), 0.0f);
        // Case 2's channel bending stress from the kept operands (above), and
        // the hand value.
        const float h = u(utd::kThicknessUsed), tc = u(utd::kTcPair), d_o = u(utd::kDo);
        const float beta = u(utd::kBetaCPair), kc = at(utd::kKc, 1, 2);
        const float e_star = u(utd::kE) * at(utd::kEStarRatioCase, 1, 2), nu_star = at(utd::kNuStarCase, 1, 2);
        const float ps = at(utd::kPsCase, 1, 2), pt = at(utd::kPtCase, 1, 2);
        const float from_operands =
            6.0f / (tc * tc) * kc *
            (beta * at(utd::kDeltaC, 1, 2) * pt - 6.0f * (1.0f - nu_star) / e_star * d_o / (h * h * h) *
                                                      (1.0f + h * beta / 2.0f) *
                                                      (at(utd::kMp, 1, 2) + d_o * d_o / 32.0f * (ps - pt)));
        EXPECT_NEAR(at(utd::kSigmaCb, 1, 2), from_operands, 1e-4f * std::fabs(from_operands));
        EXPECT_NEAR(at(utd::kSigmaCb, 1, 2), r.sigma_cb, 2e-4 * std::fabs(r.sigma_cb));
        fresh();
    }
}

// B_UTWELD (configuration 'a'): weld dimensions of the new condition.
//   sketch 2, ts(2) 0.625, tc(2) 0.5, item 1526 0: tm 0.625, c = 0.3125,
//     a = tm + c = 0.9375, b = 2 tm - a = 0.3125, r = min(0.5, 0.625, 0.25) + 1.125 = 1.375
//   SI (15.875, 12.7 mm, cap 6): c 7.9375, a 23.8125, b 7.9375, r = 6 + 28.575 = 34.575
//   sketch 2 with c = 1.0 > tm: a = 1.625, b = max(1.25 - 1.625, 0) = 0
//   sketch 8 with c = 0.4 tm = 0.25: a = max(0.5, 1.25) = 2 tm = 1.25, b 0, r 0
//   sketch 6: a = b = tm, r 0; sketch 1: a = 2 tm, b 0, r 0
//   code 0 with items 201 = 5, 202 = 7: sketch 3, a = b = tm, r kept (1.375)
//   code 9: a, b, c untouched (-1), r kept
TEST_F(UtubeAnalysis, AttachmentWelds) {
    const struct {
        const char* name;
        float units, sketch, c_given, item201, item202;
        float a, b, c, r, stored;
    } rows[] = {
        {"2", 1, 2, 0, 0, 0, 0.9375f, 0.3125f, 0.3125f, 1.375f, 2},
        {"2 SI", 2, 2, 0, 0, 0, 23.8125f, 7.9375f, 7.9375f, 34.575f, 2},
        {"2, c > tm", 1, 2, 1.0f, 0, 0, 1.625f, 0, 1.0f, 1.375f, 2},
        {"8", 1, 8, 0.25f, 0, 0, 1.25f, 0, 0.25f, 0, 8},
        {"6", 1, 6, 0, 0, 0, 0.625f, 0.625f, -1, 0, 6},
        {"1", 1, 1, 0, 0, 0, 1.25f, 0, -1, 0, 1},
        {"0 as 3", 1, 0, 0, 5, 7, 0.625f, 0.625f, -1, 1.375f, 3},
        {"9", 1, 9, 0, 0, 0, -1, -1, -1, 1.375f, 9},
    };
    for (const auto& k : rows) {
        SCOPED_TRACE(k.name);
        UNIT_SYSTEM_SLOT() = k.units;
        const float f = k.units > 1 ? 25.4f : 1.0f;
        RAW_INPUT(1107) = k.sketch;
        RAW_INPUT(1526) = k.c_given;
        RAW_INPUT(201) = k.item201;
        RAW_INPUT(202) = k.item202;
        ZARR16(cmw::kWeldA) = ZARR16(cmw::kWeldB) = ZDIMI(cmw::kWeldLeg) = -1;
        Array1<float, 2> shell, channel;
        shell(1) = 0.5f * f, shell(2) = 0.625f * f;
        channel(1) = 0.375f * f, channel(2) = 0.5f * f;
        B_UTWELD(shell, channel);
        const float tol = 1e-4f * f;
        EXPECT_NEAR(ZARR16(cmw::kWeldA), k.a, tol);
        EXPECT_NEAR(ZARR16(cmw::kWeldB), k.b, tol);
        EXPECT_NEAR(ZDIMI(cmw::kWeldLeg), k.c, tol);
        EXPECT_NEAR(ZARR31(comp::kFrontInnerTubesheet), k.r, tol);
        EXPECT_EQ(ZARR17(comp::kLongitudinalBaffle), k.stored);
        EXPECT_EQ(RAW_INPUT(1107), k.stored);
    }
}

}  // namespace

// The MAWP of each side of the rated 2.0 in plate of the hand calculation
// above (configuration 'd', W = 50,000 lbf carrying M* a constant
// 50000 x 0.5 / 125.664 = 198.94 lbf that no pressure scales, no flange load
// growing with the pressure). Per psi of the side's pressure p:
//   tube side (case 1, Ps = 0, Pt = p): M* = -14.066 p + 198.94 (MTS =
//     -2109.9 at 150 psi); Mp = (M* + 12.5 x 0.73103 p) / 1.73103 =
//     -2.84696 p + 114.927; Mo = Mp - 6.25 x 3.39646 p = -24.0748 p +
//     114.927; sigma = 6 |Mo| / (0.25 x 2^2) reaches 2S + 0.01 = 40000.01 at
//     |Mo| = 6666.67: p = (6666.67 + 114.93) / 24.0748 = 281.69 psi;
//   shell side (case 2, Ps = p, Pt = 0, W(2) = O = 0; Pt stays 150 in
//     cases 1 and 3): MTS = 25 x 0.2 x (1.2^2 + 1) p = 12.2 p = M*, Mp =
//     (12.2 p - 9.1379 p) / 1.73103 = 1.76897 p, Mo = Mp + 21.2279 p =
//     22.9969 p: p = 6666.67 / 22.9969 = 289.89 psi (case 3, W(3) = N:
//     Mo = 22.9969 p - 3496.3, stays below; case 1 is 20,978 psi whatever p);
// shear needs h_shear = 20 p / (4 x 0.25 x 16000) above 2 in, p > 1600 psi.
// Neither is the 286.01 psi of P 2S / sigma, which scales the flange load's
// term with both pressures together. SI: the same in MPa (x 0.0068947573):
// 1.94218 and 1.99872 MPa. The trial runs leave the design run's block,
// messages and result lines as they were.
TEST_F(UtubeAnalysis, EachSideRatedByItsOwnTrialRuns) {
    for (const bool metric : {false, true}) {
        SCOPED_TRACE(metric);
        if (metric) si();
        Call c = scaled(metric ? kLbfToN : 1.0f);
        ZDIMH(comp::kFrontCladding) = 2.0f * f_;
        c.given = 1;
        run(c);
        ASSERT_EQ(UTUBE_ANALYSIS.tubesheet_failed, 0);
        const UtubeDataBlock before = UTUBE_DATA_BLOCK;
        const std::string lines_before = message_lines();

        const UtubeCallValues v{.ds = c.ds, .shell_thickness = c.ts, .shell_material = c.shell_material,
                                .dc = c.dc, .channel_thickness = c.tc, .channel_material = c.channel_material,
                                .larger_gasket = c.larger_gasket, .pattern = c.pattern, .dt = c.dt, .tt = c.tt,
                                .pt_design = c.pt, .ps_design = c.ps, .pitch = c.pitch, .tube_count = c.tubes,
                                .tube_material = c.tube_material, .tubesheet_material = c.tubesheet_material,
                                .flange_load = c.w, .bolt_circle = c.bolt_circle,
                                .configuration = c.configuration, .tubesheet_temp = c.t,
                                .shell_temp = c.ts_temp, .channel_temp = c.tc_temp, .tube_metal_temp = c.tt_temp,
                                .return_flag = c.return_flag, .given_thickness = 1, .thickness = 0,
                                .store_section = 0, .tema_thickness = c.tema, .gs = c.gs, .gc = c.gc,
                                .n_load = c.n, .o_load = c.o};
        const float growing[2] = {0, 0};
        const UtubeMawps& r = utube_side_mawps(v, 2.0f * f_, growing);
        const float psi = metric ? kPsiToMpa : 1.0f;
        ASSERT_TRUE(r.rated);
        EXPECT_NEAR(r.side[1].rating.pressure, 281.69f * psi, 0.05f * psi);
        EXPECT_NEAR(r.side[0].rating.pressure, 289.89f * psi, 0.05f * psi);
        for (const UtubeSideMawp& m : r.side) {
            // The bracket: 1e-4 of the 150 psi start wide, its failing end in bending.
            EXPECT_GT(m.rating.failing, m.rating.pressure);
            EXPECT_LE(m.rating.failing - m.rating.pressure, 0.015 * psi);
            EXPECT_EQ(m.governing.check, utcheck::kBending);
        }
        EXPECT_EQ(r.side[1].governing.worst.load_case, 1);
        EXPECT_EQ(r.side[0].governing.worst.load_case, 2);
        // The least plate every check passes at the design pressures, 150
        // psi each. With the 2 in plate's E* and nu*, case 1's |Mo| =
        // 24.0748 x 150 - 114.927 = 3496.29 lbf, and sigma = 6 |Mo| / (0.25
        // h^2) reaches 2S = 40000 psi at h = sqrt(6 x 3496.29 / 10000) =
        // 1.44837 in (36.789 mm); a thinner plate has a smaller h/p, E* and
        // nu* move, and it needs a little more. Bending sets it: the plate
        // found passes, one 2e-4 of the 2 in plate thinner fails (no
        // allowance).
        const float required = r.required;
        EXPECT_EQ(r.required_by.check, utcheck::kBending);
        EXPECT_GT(required, 1.44837f * f_);
        EXPECT_LT(required, 1.46f * f_);
        EXPECT_EQ(std::memcmp(&before, &UTUBE_DATA_BLOCK, sizeof before), 0);
        EXPECT_EQ(message_lines(), lines_before);
        for (const float plate : {required, required - 4.0e-4f * f_}) {
            ZDIMH(comp::kFrontCladding) = plate;
            run(c);
            EXPECT_EQ(UTUBE_ANALYSIS.tubesheet_failed, plate < required ? 1 : 0) << plate;
        }
        fresh();
    }
}
