// The frame of the ASME fixed-tubesheet analysis B_UHXFIX (VIII-1 UHX-13):
// the governing case with its result lines and stored sections, the design
// of the thickness from 1/2 in by 1/16 in, the thickness limit with its
// restart, the allowable-pressure runs, the expansion-limit search and a
// tube material without a yield strength at temperature.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/flange_input.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "services/result_writers.h"
#include "services/results_file.h"
#include "tubesheets/asme/fixed_analysis.h"
#include "tubesheets/asme/uhx_fixed_blocks.h"
#include "tubesheets/asme/uhx_fixed_outcome.h"
#include "tubesheets/asme/uhx_fixed_results.h"
#include "tubesheets/asme/uhx_fixed_section.h"
#include "uhx_fixture.h"
#include "tubesheets/shared/fixed_tubesheet_layout.h"

namespace mr = material_record;
using namespace lookup_test;
using uhx_test::kPsi;
using uhx_test::plate;

namespace {

// Input item 1105 = 2 takes every allowable stress as a fraction (item 1106,
// here 100 %) of the room-temperature yield strength: records whose yield
// strength is the fixture's allowable keep the fixture's allowables (20 and
// 13.4 ksi).
mr::Record yield_plate(int number, float ksi) {
    mr::Record r = plate(number, ksi);
    r.set(20, ksi);
    set_curve(r, 181, -20, 100, 100, 1000, std::vector<float>(10, ksi));
    return r;
}

class UhxFrame : public uhx_test::UhxFixedFixture {
protected:
    void SetUp() override {
        UhxFixedFixture::SetUp();
        RAW_INPUT(1105) = 2.0f;  // design cases 1 and 2 only
        RAW_INPUT(1106) = 100.0f;
        materials(13.4f);
    }
    void materials(float tube_ksi) {
        asme_files({yield_plate(1601, 20), yield_plate(1602, tube_ksi), yield_plate(1603, 20),
                    yield_plate(1604, 20)});
    }
    // The design pressures of the fixture's cases: shell side 150, tube side
    // 250 psi; the flange word of the front side 24 in.
    static void pressures() {
        const float p = UNIT_SYSTEM() >= 2.0f ? kPsi : 1.0f;
        SS_DIFFERENTIAL_PRESSURE() = 150.0f * p;
        TS_DIFFERENTIAL_PRESSURE() = 250.0f * p;
        FLANGE_INPUT(tfl::kFrontOutside) = 24.0f * LENGTH_PER_INCH();
    }
    // The material files with a tubesheet modulus falling 1E6 psi per 100 F
    // (30E6 psi at 100 F, 21E6 at 1000 F), the pressures set, operating cases
    // analysed too.
    void files_with_falling_tubesheet_modulus() {
        mr::Record ts = yield_plate(1601, 20);
        std::vector<float> falling;
        for (int k = 0; k < 10; ++k) falling.push_back(30.0f - static_cast<float>(k));  // 100 F .. 1000 F
        set_curve(ts, 231, -325, 100, 100, 1000, falling);
        asme_files({ts, yield_plate(1602, 13.4f), yield_plate(1603, 20), yield_plate(1604, 20)});
        fresh_messages();
        pressures();
        RAW_INPUT(in::kTestConditionDesign) = 0.0f;  // the operating cases too
    }
    static void call(UhxFixedArgs& a) {
        void* handle = &a;
        B_UHXFIX({.ds = a.ds, .shell_thk = a.shell_thk, .shell_mat = a.shell_mat, .dc = a.dc,
                  .channel_thk = a.channel_thk, .channel_mat = a.channel_mat, .gc = a.gc, .layout = a.layout,
                  .dt = a.dt, .tt = a.tt, .pitch = a.pitch, .ntubes = a.ntubes, .tube_mat = a.tube_mat,
                  .ts_mat = a.ts_mat, .flange_load = a.flange_load, .bolt_circle = a.bolt_circle,
                  .config = a.config, .ts_temp = a.ts_temp, .shell_temp = a.shell_temp, .tube_temp = a.tube_temp,
                  .passes = a.passes, .lane_code = a.lane_code, .user_thk = a.user_thk, .do_limit = a.do_,
                  .r1w14 = a.r1w14, .kj = a.kj, .tube_len = a.tube_len, .alpha_s = a.alpha_s,
                  .alpha_t = a.alpha_t, .temp_a = a.temp_a, .temp_b = a.temp_b, .thk_factor = a.thk_factor,
                  .out = a.out, .r1w46 = a.r1w46, .comp_no = a.comp_no, .extra_run = a.extra_run,
                  .handle = handle, .tube_temp_user = a.tube_temp_user});
        EXPECT_EQ(handle, nullptr);
    }
    // The value of the last results line `key`; NaN when there is none.
    double last(const std::string& key) {
        const std::string text = message_lines();
        const std::size_t at = text.rfind("\n" + key + ",");
        if (at == std::string::npos) return std::nan("");
        return std::strtod(text.c_str() + at + key.size() + 2, nullptr);
    }
    static bool section_stored(std::int64_t section) {
        std::int64_t not_stored = -1;
        DSKIO(1, 3, 5, section, not_stored);
        return not_stored == 0;
    }
};

void expect_rel(double expected, double actual, double tolerance, const char* what) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * tolerance) << what;
}

// Given thickness 1.5 in, no allowances, cases 1 (P_t 250) and 2 (P_s 150):
// by the case-body hand calculation (uhx_fixed_stresses_test) case 1 needs
// h_b = 0.85528 in (21.724 mm) with sigma = -9753.4 psi and case 2 0.57300
// in, so case 1 governs. Both conditions need the same thickness (no
// allowance), so the corroded condition governs the final pass and its
// sections 15 name it in array 30 slot 15; the uncorroded pass has written
// section 120 on the way.
TEST_F(UhxFrame, GivenThicknessGoverningCase) {
    for (bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "SI" : "US");
        if (metric) si();
        fresh_messages();
        pressures();
        const double p = metric ? kPsi : 1.0, len = metric ? 25.4 : 1.0;
        UhxFixedArgs a = args();
        call(a);
        EXPECT_EQ(last("CalcResIndex"), 1.0);
        expect_rel(0.85528 * len, last("TubSh_h_Control"), 5e-4, "h control");
        expect_rel(-9753.4 * p, last("TubSh_Sigma"), 6e-4, "sigma");
        expect_rel(1.5 * len, last("TubSh_thk"), 1e-6, "thickness");
        expect_rel(1.5 * len, last("TubShThkUser"), 1e-6, "given thickness");
        EXPECT_EQ(count("TubShConfig,\"a\",0"), 1) << message_lines();
        EXPECT_EQ(count("TubSh_Sigma_to_Max,"), 3) << "one set of lines per pass";
        // h/p of the given thickness, 1.5 / 0.9375 in, with each set of
        // result lines, not with every case of every pass.
        EXPECT_EQ(count("Ratiohp,1.600000,0"), 3) << message_lines();
        EXPECT_EQ(count("Ratiohp,"), 3);
        // The governing case reaches the results and the stored section
        // (the restored case snapshot must not wipe it).
        EXPECT_EQ(last("TubShLoadCaseCrtl"), 1.0);
        EXPECT_TRUE(section_stored(120));
        EXPECT_EQ(COMPONENT_WORKAREA(uxr::kGovCase), 1.0f) << "section 120";
        EXPECT_TRUE(section_stored(15));
        EXPECT_EQ(COMPONENT_WORKAREA(uxr::kGovCase), 1.0f) << "section 15";
        EXPECT_FALSE(section_stored(16));
        EXPECT_EQ(ZARR31(comp::kFrontCladding), 1.0f);
        EXPECT_FLOAT_EQ(a.out, 1.5f * static_cast<float>(len));
        EXPECT_EQ(UHX_FAILED(), 0.0f);
        for (const char* m : {" 786;", " 149;", "2002;", "2027;"}) EXPECT_EQ(count(m), 0) << m;
    }
}

// The allowable-pressure run after the main run: only "TubShConfig", and
// the main run's tables stand (its own pass overwrote them on the way).
TEST_F(UhxFrame, ExtraRunKeepsMainTables) {
    pressures();
    UhxFixedArgs a = args();
    call(a);
    const float h_b = UHX_RESULT(45, 1, 1, 1, 1);
    ASSERT_GT(h_b, 0.0f);
    fresh_messages();
    UhxFixedArgs extra = args();
    extra.extra_run = 1;
    SS_DIFFERENTIAL_PRESSURE() = 300.0f;  // the driver's run at another pressure
    call(extra);
    EXPECT_EQ(UHX_RESULT(45, 1, 1, 1, 1), h_b);
    EXPECT_EQ(count("TubShConfig,\"a\",0"), 1) << message_lines();
    EXPECT_EQ(count("TubSh"), 1) << message_lines();
    EXPECT_EQ(count("Message,"), 0) << message_lines();
}

// Designed thickness (none given): from TS_START_THK the tubesheet grows by
// exactly 1/16 in per failing pass until the bending and shear checks pass;
// the plate built is that thickness rounded up to 1/16 in, and the passes are
// then analysed at the plate built (no allowances here, so record 3 word 57,
// the corroded pass's thickness, is the plate itself): on the 1/16 in grid
// whether the search started at 0.5 in or at an off-grid 0.52 in. The design
// stopped at start + k/16 within the last 1/16 in below the plate, and one
// step less than that, rated as given, fails the bending check.
TEST_F(UhxFrame, DesignedThicknessSteps) {
    for (float start : {0.5f, 0.52f}) {
        SCOPED_TRACE(start);
        fresh_messages();
        pressures();
        RUN_CONTROL(rc::kRound21) = start;
        UhxFixedArgs a = args();
        a.user_thk = 0.0f;
        call(a);
        const float h = UHX_REC(uxr::kHCorroded);
        const double grid = h / 0.0625;
        EXPECT_NEAR(grid, std::round(grid), 1e-4) << h;
        EXPECT_FLOAT_EQ(a.out, h);  // the final pass, at the plate built
        EXPECT_FLOAT_EQ(UHX_FIXED_WORK.h_built[0], h);
        EXPECT_LE(UHX_FIXED_WORK.h_req, a.out);
        const double k = std::floor((h - start) / 0.0625 + 1e-4);
        EXPECT_GE(k, 1.0);
        const float designed = start + static_cast<float>(k) * 0.0625f;
        EXPECT_GT(designed, h - 0.0625f);
        EXPECT_LE(designed, h + 1e-5f);
        // One step thinner than the design reached, rated as given: the
        // bending check fails.
        fresh_messages();
        UhxFixedArgs thinner = args();
        thinner.user_thk = designed - 0.0625f;
        call(thinner);
        EXPECT_GT(UHX_FIXED_WORK.h_req, thinner.user_thk);
    }
}

// A designed plate whose tube-side allowance is off the rounding grid (0.1 in
// on 1/16 in; 2.5 mm on 1 mm): the plate built is the design rounded up with
// its allowance, so the corroded pass's own design search stops on another
// thickness than the plate built less its allowance. Every result set is that
// of the plate built: the corroded cases at the plate less 0.1 in (2.5 mm),
// the uncorroded at the plate. Rated with the same plate given, the analysis
// gives the same requirements and bending stresses, and an allowable-pressure
// run after the designed main call analyses the plate less its allowance.
TEST_F(UhxFrame, DesignedPlateSetsAtThePlateBuilt) {
    for (bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "SI" : "US");
        if (metric) si();
        const float ca = metric ? 2.5f : 0.1f, step = metric ? 1.0f : 0.0625f;
        auto fresh = [&] {
            fresh_messages();
            pressures();
            RUN_CONTROL(rc::kRound1) = step;
            RUN_CONTROL(rc::kRound21) = metric ? 12.0f : 0.5f;
            ZDIMA(slot::kTubesheetTubeSide) = ca;
        };
        fresh();
        UhxFixedArgs a = args();
        a.user_thk = 0.0f;
        a.thk_factor = LENGTH_PER_INCH();  // the design's limit 10 in (254 mm)
        call(a);
        const float built = UHX_FIXED_WORK.h_built[0];
        const float tol = 1e-5f * built;
        ASSERT_GT(built, 0.0f);
        EXPECT_NEAR(built / step, std::round(built / step), 1e-3) << built;
        EXPECT_NEAR(UHX_REC(uxr::kHCorroded), built - ca, tol);
        for (std::int64_t c = 1; c <= 2; ++c) {
            EXPECT_NEAR(UHX_STORE(uxs::kThickness, 1, 1, c, 1), built - ca, tol) << "corroded case " << c;
            EXPECT_NEAR(UHX_STORE(uxs::kThickness, 1, 1, c, 2), built, tol) << "uncorroded case " << c;
        }
        const float req_corroded = UHX_REC(uxr::kHReqCorroded), req_uncorroded = UHX_REC(uxr::kHReqUncorroded);
        const float sigma_1 = UHX_RESULT(uxt::kBendingStress, 1, 1, 1, 1);
        const float sigma_2 = UHX_RESULT(uxt::kBendingStress, 1, 1, 2, 1);

        // The same plate given.
        fresh();
        UhxFixedArgs given = args();
        given.user_thk = built;
        given.thk_factor = a.thk_factor;
        call(given);
        EXPECT_NEAR(UHX_REC(uxr::kHReqCorroded), req_corroded, 1e-5f * req_corroded);
        EXPECT_NEAR(UHX_REC(uxr::kHReqUncorroded), req_uncorroded, 1e-5f * req_uncorroded);
        EXPECT_NEAR(UHX_RESULT(uxt::kBendingStress, 1, 1, 1, 1), sigma_1, 1e-5f * std::fabs(sigma_1));
        EXPECT_NEAR(UHX_RESULT(uxt::kBendingStress, 1, 1, 2, 1), sigma_2, 1e-5f * std::fabs(sigma_2));

        // The allowable-pressure run after the designed main call.
        fresh();
        call(a);
        UhxFixedArgs extra = a;
        extra.extra_run = 1;
        call(extra);
        EXPECT_NEAR(extra.out, built - ca, tol);
    }
}

// The user's operating cases (item 1661 = 2) at their own temperatures: a
// tubesheet whose modulus falls 1E6 psi per 100 F (30E6 psi at 100 F, 28E6
// at 300 F) takes, in each case, the modulus at the case's own tubesheet
// metal temperature, the mean of its fluid temperatures (the temperature its
// allowable stress is taken at and the pages print): user case 1 (row 5),
// tube side 400 F and shell side 200 F, T = (400 + 200) / 2 = 300 F, E =
// 28E6 psi; user case 2 (row 6), 100 F and 100 F, T = 100 F, E = 30E6 psi.
// It took one modulus, at the temperature of the case the pass set-up met
// last, for every case.
TEST_F(UhxFrame, UserCaseTubesheetModulusAtItsOwnTemperature) {
    files_with_falling_tubesheet_modulus();
    RAW_INPUT(in::kUserLoadCases) = 2.0f;
    const float temperatures[2][2] = {{400.0f, 200.0f}, {100.0f, 100.0f}};  // tube side, shell side
    for (int k = 0; k < 2; ++k) {
        RAW_INPUT(1958 + k) = temperatures[k][0];
        RAW_INPUT(1948 + k) = temperatures[k][1];
        RAW_INPUT(1938 + k) = 100.0f;  // tube-side pressure, psi
    }
    UhxFixedArgs a = args();
    call(a);
    const struct {
        std::int64_t row;
        float td, modulus;
    } rows[] = {{5, 300.0f, 28.0e6f}, {6, 100.0f, 30.0e6f}};
    for (const auto& r : rows) {
        const Array1<float, kUhxSnapshotWords>& snap = UHX_CASE_SNAPSHOT(r.row, 1, 1, 1);
        EXPECT_FLOAT_EQ(snap(uxr::kTd), r.td) << r.row;
        EXPECT_NEAR(snap(uxr::kTubesheetModulus), r.modulus, 1.0f) << r.row;
    }
}

// Every case stands at its own tubesheet temperature, whichever case ran
// before it: the standard operating cases 5-8 (tube metal 400 F, shell
// metal 200 F) at T = (400 + 200) / 2 = 300 F, E = 28E6 psi; the design
// cases 1-4 at the tubesheet design temperature, 100 F, in both
// conditions. They held what ran before them: the first pass's set-up
// value, from the fluids' inlet temperatures (600 + 600) / 2 = 600 F, in
// the corroded condition, and the last operating case's 300 F in the
// uncorroded one.
TEST_F(UhxFrame, EveryCaseAtItsOwnTubesheetTemperature) {
    files_with_falling_tubesheet_modulus();
    ZDIMD(slot::kTubeSide) = 400.0f;
    ZDIMD(slot::kShellSide) = 200.0f;
    RAW_INPUT(in::kTubeSideInletTemperature) = 600.0f;
    RAW_INPUT(in::kShellInletTemperature) = 600.0f;
    UhxFixedArgs a = args();
    call(a);
    for (std::int64_t row = 1; row <= 8; ++row) {
        for (std::int64_t cond = 1; cond <= 2; ++cond) {
            const Array1<float, kUhxSnapshotWords>& snap = UHX_CASE_SNAPSHOT(row, 1, 1, cond);
            const bool design = row <= 4;
            EXPECT_FLOAT_EQ(snap(uxr::kTd), design ? 100.0f : 300.0f) << row << " " << cond;
            EXPECT_NEAR(snap(uxr::kTubesheetModulus), design ? 30.0e6f : 28.0e6f, 1.0f) << row << " " << cond;
        }
    }
}

// A trial plate stops at the case whose failed check already sends the
// design to the next plate (1/16 in thicker): a failed check of a designed
// tubesheet decides it at that case, not before; a shell failure whose
// design option thickens a shell band asks for the band first and decides
// nothing; nor does any failure where the next plate would pass the
// thickness limit, nor one of a given thickness.
TEST_F(UhxFrame, ThickerPlateDecidedAtTheFailingCase) {
    RUN_CONTROL(rc::kRound1) = 0.0625f;
    UhxFixedWork& w = UHX_FIXED_WORK;
    const struct {
        const char* what;
        std::int64_t fail_v, fail_c, check, design_for;
        float h, thk_max, user_thk;
        std::int64_t at_v, at_c;
        bool decided;
    } rows[] = {
        {"bending failure, at its case", 1, 3, uxc::kBending, 0, 1.0f, 10.0f, 0.0f, 1, 3, true},
        {"bending failure, a case before it", 1, 3, uxc::kBending, 0, 1.0f, 10.0f, 0.0f, 1, 2, false},
        {"variant 1's failure, in variant 2", 1, 7, uxc::kBending, 0, 1.0f, 10.0f, 0.0f, 2, 1, true},
        {"tube buckling, design for the tubesheet", 1, 5, uxc::kTubeBuckling, 1, 1.0f, 10.0f, 0.0f, 1, 5, true},
        {"shell failure, band to be thickened", 1, 5, uxc::kShell, 2, 1.0f, 10.0f, 0.0f, 2, 13, false},
        {"next plate past the limit: 1.0 + 0.0625 > 1.05", 1, 3, uxc::kBending, 0, 1.0f, 1.05f, 0.0f, 2, 13,
         false},
        {"given thickness", 1, 3, uxc::kBending, 0, 1.0f, 10.0f, 1.0f, 2, 13, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        UHX_FAIL_BLOCK = {};
        UHX_FAIL(r.fail_v, r.fail_c, r.check) = 1;
        w.h_nom = r.user_thk;
        w.design_for = r.design_for;
        w.band_thickness_given = 0.0f;
        w.h = r.h;
        w.thk_max = r.thk_max;
        UhxFixedArgs a = args();
        a.user_thk = r.user_thk;
        EXPECT_EQ(uhx_thicker_plate_decided(a, r.at_v, r.at_c), r.decided);
    }
    UHX_FAIL_BLOCK = {};
}

// The thickness limit: with ARG_THK_FACTOR 0.06 the limit is 10 x 0.06 =
// 0.6 in, passed at the second step (0.625 in). Input item 1376 = 1 restarts
// at the required thickness (message 149), which passes the limit again:
// ten restarts, then the call ends without the failure flag. Otherwise
// the flag and a message: note 786 while the calculation will restart with a
// joint, Error 2216 (no design) when it will not (item 1376 = 2 or item 1377
// set).
TEST_F(UhxFrame, ThicknessLimit) {
    const struct {
        float item1376, item1377;
        const char* message;
        float failed;
        std::int64_t restarts;
    } rows[] = {
        {0, 0, "Message,Note; 786;11;", 1, 0},
        {2, 0, "Message,Error;2216;11;", 1, 0},
        {0, 3, "Message,Error;2216;11;", 1, 0},
        {1, 0, "Message,Warning; 149;11;", 0, 11},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.message);
        fresh_messages();
        pressures();
        RAW_INPUT(1376) = r.item1376;
        RAW_INPUT(1377) = r.item1377;
        UHX_FAILED() = UHX_RESTARTED() = 0.0f;
        UhxFixedArgs a = args();
        a.user_thk = 0.0f;
        a.thk_factor = 0.06f;
        call(a);
        EXPECT_EQ(count(r.message), 1) << message_lines();
        EXPECT_EQ(UHX_FAILED(), r.failed);
        EXPECT_EQ(UHX_RESTARTED(), r.restarts > 0 ? 1.0f : 0.0f);
        EXPECT_EQ(UHX_FIXED_WORK.restarts, r.restarts);
        EXPECT_EQ(count("TubShConfig"), 0) << "no results after giving up";
        // Giving up (786) marks the side for the reports; the restarts that
        // run out do not.
        EXPECT_EQ(UHX_SIDE_GAVE_UP(1), r.failed == 1.0f ? 1 : 0);
        EXPECT_EQ(UHX_SIDE_GAVE_UP(2), 0);
    }
}

// A main call that gives up clears the side's tables (the uncorroded
// condition it never reached stays 0) while section 120 still holds the call
// before: the mark tells the reports so, and the next main call of the side
// clears it.
TEST_F(UhxFrame, GivingUpMarksTheSide) {
    pressures();
    UhxFixedArgs a = args();
    call(a);  // the given 1.5 in: sections stored, tables filled
    ASSERT_EQ(UHX_FAILED(), 0.0f);
    EXPECT_EQ(UHX_SIDE_GAVE_UP(1), 0);
    EXPECT_EQ(UHX_STORE(uxs::kTubePressure, 1, 1, 1, 2), 250.0f);  // Pt of design case 1, uncorroded

    UhxFixedArgs limited = args();
    limited.user_thk = 0.0f;
    limited.thk_factor = 0.06f;  // limit 0.6 in, passed at the second step
    call(limited);
    EXPECT_EQ(UHX_FAILED(), 1.0f);
    EXPECT_EQ(UHX_SIDE_GAVE_UP(1), 1);
    EXPECT_EQ(UHX_STORE(uxs::kTubePressure, 1, 1, 1, 2), 0.0f) << "the call cleared the tables as it started";
    EXPECT_TRUE(section_stored(120)) << "the section of the first call is still there";

    UHX_FAILED() = 0.0f;
    UhxFixedArgs again = args();
    call(again);
    EXPECT_EQ(UHX_SIDE_GAVE_UP(1), 0);
    EXPECT_EQ(UHX_STORE(uxs::kTubePressure, 1, 1, 1, 2), 250.0f);
}

// Governing case over tables 45 and 46: ties keep the lower variant, then
// the lower case; items 295 and 294 force the reported case and variant; a
// pass without any need governs nothing (the words of the pass before are
// not restored).
TEST_F(UhxFrame, GoverningCaseRules) {
    UhxFixedWork& w = UHX_FIXED_WORK;
    w.side = 1;
    w.cond = 1;
    UHX_RESULT(45, 2, 1, 3, 1) = 0.8f;  // variant 2 case 3
    UHX_RESULT(46, 1, 1, 7, 1) = 0.8f;  // variant 1 case 7: the tie goes to variant 1
    UHX_RESULT(45, 1, 1, 9, 1) = 0.8f;  // a later case of the same variant: no change
    uhx_governing_case();
    EXPECT_EQ(w.case_gov, 7);
    EXPECT_EQ(w.var_gov, 1);
    EXPECT_EQ(w.h_req, 0.8f);
    EXPECT_EQ(UHX_REC(uxr::kGovCase), 7.0f);
    RAW_INPUT(295) = 2.0f;
    RAW_INPUT(294) = 2.0f;
    uhx_governing_case();
    EXPECT_EQ(w.case_gov, 2);
    EXPECT_EQ(w.var_gov, 2);
    EXPECT_EQ(UHX_REC(uxr::kGovCase), 7.0f);  // the case that governs, as reported in the section
    UHX_RESULT_TABLES = {};
    w.cond = 2;
    uhx_governing_case();
    EXPECT_EQ(w.case_gov, 0);
    EXPECT_EQ(w.h_req, 0.0f);
    EXPECT_EQ(w.cond, 2);
}

// Expansion-limit search (mode 2, array 30 slot 11 set) over the design
// cases only, which take gamma 0: no trial fails, so each direction stops
// after 2000 steps with message 2002 (loop 50, component 0) and arrays 26
// and 27 keep what they held. A tube allowable of 1 ksi fails the tube check
// (sigma_t,o 1362.3 psi) at the first trial: the upper limit is -0.001 and
// the lower +0.001, in both conditions.
TEST_F(UhxFrame, ExpansionSearch) {
    for (bool failing : {false, true}) {
        SCOPED_TRACE(failing ? "failing at 0" : "never failing");
        if (failing) materials(1.0f);
        fresh_messages();
        pressures();
        ZARR17(slot::kSideExtra) = 2.0f;
        ZARR31(comp::kFrontTubesheet) = 1.0f;
        for (int slot : {128, 129}) ZARR27(slot) = ZARR28(slot) = 7.0f;
        UhxFixedArgs a = args();
        call(a);
        for (int slot : {128, 129}) {
            EXPECT_FLOAT_EQ(ZARR27(slot), failing ? -0.001f : 7.0f) << slot;
            EXPECT_FLOAT_EQ(ZARR28(slot), failing ? 0.001f : 7.0f) << slot;
        }
        EXPECT_EQ(count("Message,Error;2002; 0;50.000000; 0;2000.000000;"), failing ? 0 : 4) << message_lines();
        EXPECT_EQ(UHX_FIXED_WORK.phase, 3);
    }
}

// A tube material without a yield strength at temperature (no curve value,
// no substitute): the buckling check of a compressed tube (case 1, sigma_t,1
// -1405.6 psi) cannot be made. Message 2027 for the tubes, check 4 passes,
// and the rating goes on as with a known yield strength.
TEST_F(UhxFrame, TubeYieldUnknown) {
    RAW_INPUT(1105) = RAW_INPUT(1106) = 0.0f;  // the allowables from the curves
    mr::Record tube = plate(1602, 13.4f);
    set_curve(tube, 181, -20, 100, 100, 100, {0.0f});
    tube.set(20, 0);
    asme_files({plate(1601, 20), tube, plate(1603, 20), plate(1604, 20)});
    fresh_messages();
    pressures();
    UhxFixedArgs a = args();
    call(a);
    EXPECT_EQ(UHX_REC(uxr::kTubeYield), 0.0f);
    EXPECT_EQ(UHX_FAIL(1, 1, 4), 0);
    EXPECT_EQ(count("Message,Warning;2027;38;"), 1) << message_lines();
    EXPECT_EQ(last("CalcResIndex"), 1.0);
}

// Without an allowable stress of the tubes (record 1602) or of the
// tubesheet (record 1601) the side is not analysed: Warning 2049 for the
// tubesheet names which (1 tubes, 2 tubesheet), and no result lines follow.
TEST_F(UhxFrame, NoAllowableNoAnalysisAndSaysSo) {
    RAW_INPUT(1105) = RAW_INPUT(1106) = 0.0f;  // the allowables from the curves
    for (int missing : {1, 2}) {
        SCOPED_TRACE(missing == 1 ? "tubes" : "tubesheet");
        asme_files({plate(1601, missing == 2 ? 0.0f : 20.0f), plate(1602, missing == 1 ? 0.0f : 13.4f),
                    plate(1603, 20), plate(1604, 20)});
        fresh_messages();
        pressures();
        UhxFixedArgs a = args();
        call(a);
        char line[64];
        std::snprintf(line, sizeof line, "Message,Warning;2049;11;%f;", static_cast<double>(missing));
        EXPECT_EQ(count(line), 1) << message_lines();
        EXPECT_EQ(count("CalcResIndex"), 0);
    }
}

}  // namespace
