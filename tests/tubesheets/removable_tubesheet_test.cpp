// TEMA thickness of U-tube, stationary and floating tubesheets (RCB-7.131
// minimum, RCB-7.132 bending, RCB-7.133 shear), hand-worked in US customary
// and SI, and the removable-tubesheet driver with stand-ins for the TEMA
// calculation and the ASME analyses.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/flange_input.h"
#include "common/flange_record.h"
#include "common/message_table.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/tubesheet_results.h"
#include "common/utube_data.h"
#include "services/message_recorder.h"
#include "pressure_parts/cylinder_fixture.h"
#include "tubesheets/shared/removable_tubesheet_layout.h"
#include "tubesheets/tema/removable_tema_thickness.h"
#include "tubesheets/drivers/removable_tubesheet_driver.h"

namespace {

float r1(int w) { return COMPONENT_RECORD(frec::at(1, w)); }
float r2(int w) { return COMPONENT_RECORD(frec::at(2, w)); }

class RemovableTema : public cylinder_test::CylinderRun {
protected:
    void SetUp() override {
        CylinderRun::SetUp();
        COMPONENT_RECORD_BLOCK = {};
        FLANGE_INPUT_BLOCK = {};
        TUBESHEET_SIDE_RESULTS_BLOCK = {};
        CURRENT_COMPONENT() = 11;
    }
    void units(bool si_run) {
        metric = si_run;
        if (si_run) si();
        else us();
        // S given by input item 144, so no material look-up sets it.
        RAW_INPUT(144) = stress(20000);
    }
    float len(float inches) const { return metric ? inches * 25.4f : inches; }
    float stress(float psi) const { return metric ? psi * 0.00689476f : psi; }

    // U-tube tubesheet, both sides gasketed: G 25 in, square pitch 1 in,
    // do 0.75 in, Ps 150, Pt 300 psi, DL 23 in, class 3 (B), T22 0.125 in.
    void utube_layout() {
        FLANGE_INPUT_BLOCK = {};
        FLANGE_INPUT(trl::kTemaClass) = 3;
        FLANGE_INPUT(trl::kTubeOutside) = len(0.75f);
        FLANGE_INPUT(trl::kShellGasket) = FLANGE_INPUT(trl::kTubeGasket) = len(25);
        FLANGE_INPUT(trl::kShellPressure) = stress(150);
        FLANGE_INPUT(trl::kTubePressure) = stress(300);
        FLANGE_INPUT(trl::kShearPerimeter) = len(23);
        FLANGE_INPUT(trl::kPitch) = len(1);
        FLANGE_INPUT(trl::kTubeSideAllowance) = len(0.125f);
        FLANGE_INPUT(trl::kOutsideDiameter) = len(27);
        FLANGE_INPUT(trl::kTubePattern) = 3;
        FLANGE_INPUT(trl::kTubesheetType) = 1;
    }
    void run() {
        COMPONENT_RECORD_BLOCK = {};
        B_STAT();
    }
    bool metric = false;
};

// eta = 1 - 0.785 / (1/0.75)^2 = 0.558437.
// Bending (shell side): 1.25 x 25 / 3 x sqrt(150 / (0.558437 x 20,000)) = 1.20718 in
// (SI 30.662 mm); tube side with 300 psi: 1.70721 in (43.363 mm).
// Shear: 0.31 x 23 / (1 - 0.75) x 300 / 20,000 = 0.42780 in (10.866 mm).
// Minimum: class B, do 0.75 in: 0.75 in, less the groove 3/16 - 1/8 = 0.0625 in:
// 0.6875 in (17.4625 mm). Required 1.70721 in (43.363 mm).
TEST_F(RemovableTema, UtubeBothSidesGasketed) {
    for (bool si_run : {false, true}) {
        SCOPED_TRACE(si_run ? "SI" : "US");
        units(si_run);
        utube_layout();
        run();
        const float tol = len(2e-4f);
        EXPECT_NEAR(r1(76), 0.558437f, 1e-6f);
        EXPECT_FLOAT_EQ(r1(5), 1.25f);
        EXPECT_FLOAT_EQ(r1(7), 1.25f);
        EXPECT_NEAR(r1(9), si_run ? 30.662f : 1.20718f, tol);
        EXPECT_NEAR(r1(10), si_run ? 30.662f : 1.20718f, tol);
        EXPECT_NEAR(r1(11), si_run ? 43.363f : 1.70721f, tol);
        EXPECT_NEAR(r1(43), si_run ? 10.866f : 0.42780f, tol);
        EXPECT_NEAR(r2(18), len(0.0625f), 1e-5f);
        EXPECT_NEAR(ZARR17(comp::kFrontCladding), len(0.0625f), 1e-5f);
        EXPECT_NEAR(r1(97), len(0.75f), 1e-5f);
        EXPECT_NEAR(r1(61), si_run ? 43.363f : 1.70721f, tol);
        EXPECT_FLOAT_EQ(r1(96), 0.0f);
        // Low pressures: the minimum less the groove governs.
        FLANGE_INPUT(trl::kShellPressure) = FLANGE_INPUT(trl::kTubePressure) = stress(1);
        run();
        EXPECT_NEAR(r1(61), si_run ? 17.4625f : 0.6875f, len(1e-5f));
    }
}

// Integral side: F = (17 - 100 t/D) / divisor within its range, and G the
// inside diameter. D 30 in; t/D 0.03: 14/12 = 1.1667 (U-tube), 14/15 = 0.9333
// (stationary); t/D 0.06: 11/12 = 0.9167 -> 1.0, 11/15 = 0.7333 -> 0.8.
TEST_F(RemovableTema, IntegralSideFactor) {
    const struct {
        float type, t, F;
    } cases[] = {
        {1, 0.9f, 1.16667f},
        {0, 0.9f, 0.93333f},
        {1, 1.8f, 1.0f},
        {0, 1.8f, 0.8f},
    };
    for (bool si_run : {false, true}) {
        units(si_run);
        for (const auto& k : cases) {
            SCOPED_TRACE(testing::Message() << (si_run ? "SI" : "US") << " type " << k.type << " t " << k.t);
            utube_layout();
            FLANGE_INPUT(trl::kTubesheetType) = k.type;
            FLANGE_INPUT(trl::kChannelIntegral) = 1;  // integral channel
            FLANGE_INPUT(trl::kChannelThickness) = len(k.t);
            FLANGE_INPUT(trl::kChannelOutside) = len(30) + 2.0f * len(k.t);
            run();
            EXPECT_NEAR(r1(7), k.F, 1e-4f);
            EXPECT_NEAR(r1(8), k.F, 1e-4f);
            EXPECT_NEAR(r1(5), k.F, 1e-4f);  // the smaller F serves both sides
            EXPECT_NEAR(r1(3), len(30), len(1e-4f));
            EXPECT_NEAR(r1(1), len(25), len(1e-4f));
        }
    }
}

// Type 8 takes no shell-side pressure: no shell-side bending or shear; the
// tube side with F 1: 25 / 3 x sqrt(300 / 11,168.74) = 1.36577 in.
// A tube-side vacuum of 15 psi (U-tube) raises the shell side to 165 psi:
// 1.20718 x sqrt(165 / 150) = 1.26610 in; word 1.29 keeps -15, 1.35 is 15.
TEST_F(RemovableTema, FloatingType8AndTubeSideVacuum) {
    for (bool si_run : {false, true}) {
        SCOPED_TRACE(si_run ? "SI" : "US");
        units(si_run);
        utube_layout();
        FLANGE_INPUT(trl::kTubesheetType) = 8;
        run();
        EXPECT_FLOAT_EQ(r1(9), 0.0f);
        EXPECT_FLOAT_EQ(r1(41), 0.0f);
        EXPECT_NEAR(r1(11), len(1.36577f), len(2e-4f));
        EXPECT_NEAR(r2(14), len(25), len(1e-4f));

        utube_layout();
        FLANGE_INPUT(trl::kTubePressure) = stress(-15);
        run();
        EXPECT_NEAR(r1(27), stress(165), stress(1e-3f));
        EXPECT_NEAR(r1(9), len(1.26610f), len(2e-4f));
        EXPECT_NEAR(r1(29), stress(-15), stress(1e-3f));
        EXPECT_NEAR(r1(35), stress(15), stress(1e-3f));
    }
}

// A US plate record at `ksi` naming `above` as its material above 1 in.
material_record::Record plate(int number, int above, float ksi) {
    material_record::Record r = make_record(number, 1);
    r.set(4, 51);
    r.set(5, 1);
    r.set(13, 1.0f);
    r.set(15, static_cast<float>(above));
    set_curve(r, 146, -20, 100, 100, 500, {ksi, ksi, ksi, ksi, ksi});
    return r;
}

// Material passes. 1205 (20 ksi) is good to 1 in and is replaced by 1206
// (10 ksi): the bending thickness is formed again with the lower S,
// 1.70721 x sqrt(2) = 2.41436 in. 1201 (10 ksi) and 1202 (20 ksi) name each
// other above 1 in: the second pass (1.70721 in) names 1201 again, the pass
// stops and the thicker first pass stands (2.41436 in, S 10,000 psi).
TEST_F(RemovableTema, MaterialPasses) {
    asme_files({plate(1201, 1202, 10), plate(1202, 1201, 20), plate(1205, 1206, 20), plate(1206, 0, 10)});
    units(false);
    RAW_INPUT(144) = 0;
    const struct {
        float material, t, s, used;
    } cases[] = {
        {1205, 2.41436f, 10000, 1206},
        {1201, 2.41436f, 10000, 1201},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.material);
        utube_layout();
        FLANGE_INPUT(trl::kMaterial) = k.material;
        run();
        EXPECT_NEAR(r1(61), k.t, 2e-4f);
        EXPECT_NEAR(r1(60), k.s, 0.5f);
        EXPECT_FLOAT_EQ(r1(69), k.used);
    }
}

// The per-side variant: with double type 4 side 2 takes only the shell-side
// pressure and side 1 only the tube-side one, each with its own material.
TEST_F(RemovableTema, PerSidePressures) {
    asme_files({plate(1207, 0, 20)});
    units(false);
    utube_layout();
    FLANGE_INPUT(trl::kMaterial) = FLANGE_INPUT(trl::kInnerMaterial) = 1207;
    FLANGE_INPUT(trl::kShellIntegral) = FLANGE_INPUT(trl::kChannelIntegral) = 1;  // both sides integral: no extension search
    FLANGE_INPUT(trl::kShellOutside) = 27.5f;
    FLANGE_INPUT(trl::kShellThickness) = 1.25f;
    FLANGE_INPUT(trl::kChannelOutside) = 27.5f;
    FLANGE_INPUT(trl::kChannelThickness) = 1.25f;
    ZDIMI(comp::kKettleReducer) = 4;
    COMPONENT_RECORD_BLOCK = {};
    B_STATRM(2);
    EXPECT_FLOAT_EQ(r1(67), 150.0f);
    EXPECT_FLOAT_EQ(r1(68), 0.0f);
    EXPECT_FLOAT_EQ(r1(11), 0.0f);
    COMPONENT_RECORD_BLOCK = {};
    B_STATRM(1);
    EXPECT_FLOAT_EQ(r1(67), 0.0f);
    EXPECT_FLOAT_EQ(r1(68), 300.0f);
    EXPECT_FLOAT_EQ(r1(9), 0.0f);
    // Integral both sides, D 25 in, t 1.25 in: t/D 0.05, F = 12/12 = 1:
    // 25 / 3 x sqrt(300 / 11,168.74) = 1.36577 in.
    EXPECT_NEAR(r1(11), 1.36577f, 2e-4f);
}

// What the stand-ins saw.
struct Stand {
    static inline std::vector<std::int64_t> sides;
    static inline std::vector<float> floating;
    static inline int tema_calls = 0, utube_calls = 0;
    static inline float nozzle_size = 0, nozzle_pressure = 0, nozzle_od = 0;
    static inline float p = 0, mawp = 0, map = 0;
    static inline float m_bt = 0, m_bs = 0, gasket = 0;  // layout words 19, 20, 31 of the last TEMA call
    static void reset() {
        sides.clear();
        floating.clear();
        tema_calls = utube_calls = 0;
        nozzle_size = nozzle_pressure = nozzle_od = -1;
        p = mawp = map = 0;
    }
};
void tema_stand() {
    ++Stand::tema_calls;
    Stand::m_bt = FLANGE_INPUT(trl::kMomentTube);
    Stand::m_bs = FLANGE_INPUT(trl::kMomentShell);
    Stand::gasket = FLANGE_INPUT(trl::kFlangeGasket);
    COMPONENT_RECORD(frec::at(1, 61)) = 1.5f;
}
void side_stand(const std::int64_t& side) {
    Stand::sides.push_back(side);
    COMPONENT_RECORD(frec::at(1, 61)) = side == 2 ? 2.0f : 1.5f;
    COMPONENT_RECORD(frec::at(1, 73)) = side == 2 ? 1.9f : 1.4f;
    COMPONENT_RECORD(frec::at(1, 74)) = side == 2 ? 0.5f : 0.7f;
}
void floating_stand(const float& code, float& thickness, std::int64_t& flag) {
    Stand::floating.push_back(code);
    thickness = 1.0f;
    flag = 0;
}
void utube_stand(const UtubeCall& call) {
    ++Stand::utube_calls;
    call.thickness = 1.2f;
    UTUBE_DATA(utd::kP) = Stand::p;
    UTUBE_DATA(utd::kAllowableHotCorroded) = Stand::mawp;
    UTUBE_DATA(utd::kAllowableColdNew) = Stand::map;
}
void nozzle_stand(const float& size, const float& pressure, const float& od) {
    Stand::nozzle_size = size;
    Stand::nozzle_pressure = pressure;
    Stand::nozzle_od = od;
}

class RemovableDriver : public RemovableTema {
protected:
    void SetUp() override {
        RemovableTema::SetUp();
        STORE_READY_WORD() = 0;
        DSKIO_INDEX = {};
        removable_tubesheet_routines() = {tema_stand, side_stand, floating_stand, utube_stand, nozzle_stand};
        Stand::reset();
        clear_message_table();
    }
    void TearDown() override {
        removable_tubesheet_routines() = {};
        RemovableTema::TearDown();
    }
    void exchanger(bool si_run, float code) {
        units(si_run);
        DESIGN_CODE() = code;
        EXCHANGER_TYPE() = 2;
        ZMAT(comp::kFrontTubesheet) = 1109;
        ZOD(comp::kFrontHeadCylinder) = len(30);
        ZOD(comp::kFrontTubesheet) = len(31);
        ZTYP(comp::kFrontHeadCylinder) = 1;
    }
    void drive() {
        const float zero = 0;
        B_STSTMA(zero, zero, zero, zero, zero, zero, tema_front, tema_rear, code_front, code_rear, flag);
    }
    static bool message_sent(std::int64_t component, std::int64_t number) {
        for (int e = 1; e <= kMessageTableEntries; ++e)
            if (MESSAGE_TABLE.component(e) == component && MESSAGE_TABLE.message(e) == number) return true;
        return false;
    }
    float tema_front = -7, tema_rear = -7, code_front = -7, code_rear = -7;
    std::int64_t flag = -7;
};

// A body flange's section: bolt circle, gasket diameter dD, lever arm aD,
// moments MS and MO, bolt load F_SB and the seating load the flange is
// designed for, max(F_DV, 1.1 F_S); its seating force F_DV is left 0, a gasket
// without a seating value, so the seating load is not F_DV.
void store_flange(int section, float circle, float gasket, float lever, float ms, float mo, float load,
                  float seating) {
    COMPONENT_RECORD_BLOCK = {};
    COMPONENT_RECORD(frec::kBoltCircle) = circle;
    COMPONENT_RECORD(frec::kGasketDiameter) = gasket;
    COMPONENT_RECORD(frec::kLeverAD) = lever;
    COMPONENT_RECORD(frec::kMomentSeatingMS) = ms;
    COMPONENT_RECORD(frec::kMomentOperatingMO) = mo;
    COMPONENT_RECORD(frec::kBoltLoad) = load;
    COMPONENT_RECORD(frec::kSeatingForceForMoment) = seating;
    COMPONENT_RECORD(frec::kBoltSeatingForce) = 0.0f;
    std::int64_t not_stored = 0;
    DSKIO(store::kStore, store::kFromRecord, 5, section, not_stored);
    COMPONENT_RECORD_BLOCK = {};
}

// The floating tubesheet of a split-ring floating head (rear head code 51):
// section 18 holds the floating-head joint in its own layout, and the rear
// side's values come from it: M1 the larger of the tube-side and shell-side
// bolt loads (record 2 words 90 and 95: 120000 and 100000), M2 the seating
// force (record 3 word 1: 30000), G (record 2 word 79), C (record 1 word 7)
// and X = hG (record 2 word 84); the flange loads of the analysis W* the same
// two loads, and the moments about the gasket reaction 120000 x 1.5 and
// 30000 x 1.5 for the TEMA calculation of the rear tubesheet.
TEST_F(RemovableDriver, FloatingHeadJointOfTheRearTubesheet) {
    for (const bool si_run : {false, true}) {
        SCOPED_TRACE(si_run ? "SI" : "US");
        exchanger(si_run, 2);
        EXCHANGER_TYPE() = 3;
        Stand::reset();
        TUBESHEET_SIDE_RESULTS_BLOCK = {};
        ZMAT(comp::kRearTubesheet) = 1109;
        ZOD(comp::kRearTubesheet) = len(29);
        ZTYP(comp::kRearHeadCylinder) = 51;
        COMPONENT_RECORD_BLOCK = {};
        COMPONENT_RECORD(frec::at(1, 7)) = len(31);
        COMPONENT_RECORD(frec::at(2, 79)) = len(28);
        COMPONENT_RECORD(frec::at(2, 84)) = len(1.5f);
        COMPONENT_RECORD(frec::at(2, 90)) = 120000;
        COMPONENT_RECORD(frec::at(2, 95)) = 100000;
        COMPONENT_RECORD(frec::at(3, 1)) = 30000;
        std::int64_t not_stored = 0;
        DSKIO(store::kStore, store::kFromRecord, 5, 18, not_stored);
        COMPONENT_RECORD_BLOCK = {};
        drive();
        EXPECT_FLOAT_EQ(TSR_M1(2), 120000);
        EXPECT_FLOAT_EQ(TSR_M2(2), 30000);
        EXPECT_FLOAT_EQ(TSR_G(2), len(28));
        EXPECT_FLOAT_EQ(TSR_BOLT_CIRCLE(2), len(31));
        EXPECT_FLOAT_EQ(TSR_X(2), len(1.5f));
        EXPECT_FLOAT_EQ(TSR_FLG_LOAD_OPER(2), 120000);
        EXPECT_FLOAT_EQ(TSR_FLG_LOAD_GASKET(2), 30000);
        EXPECT_FLOAT_EQ(Stand::m_bt, 120000 * len(1.5f));
        EXPECT_FLOAT_EQ(Stand::m_bs, 30000 * len(1.5f));
        EXPECT_FLOAT_EQ(Stand::gasket, len(28));
    }
}

// Front flange values, single path. Both sides gasketed: sections 21 and 17
// are read, the larger moments taken (MS -> M_bs, MO -> M_bt), load, bolt
// circle, gasket and lever arm from section 17, the last read. Both sides
// integral with flange option 2: no flange clamps the tubesheet, values 0.
TEST_F(RemovableDriver, FrontFlangeValues) {
    exchanger(false, 2);
    ZMAT(comp::kFrontTubesheetFlange) = ZMAT(comp::kFrontShellFlange) = ZMAT(comp::kExtraFlangeA) = 1109;
    store_flange(21, 33, 29, 1.5f, 90000, 50000, 60000, 70000);
    store_flange(17, 34, 30, 1.25f, 80000, 55000, 65000, 40000);
    drive();
    EXPECT_FLOAT_EQ(Stand::m_bs, 90000);
    EXPECT_FLOAT_EQ(Stand::m_bt, 55000);
    EXPECT_FLOAT_EQ(Stand::gasket, 30);
    EXPECT_FLOAT_EQ(TSR_G(1), 30);
    EXPECT_FLOAT_EQ(TSR_BOLT_CIRCLE(1), 34);
    EXPECT_FLOAT_EQ(TSR_M1(1), 65000);
    EXPECT_FLOAT_EQ(TSR_M2(1), 40000);
    EXPECT_FLOAT_EQ(TSR_X(1), 1.25f);

    exchanger(false, 2);
    Stand::reset();
    TUBESHEET_SIDE_RESULTS_BLOCK = {};
    ZMAT(comp::kFrontTubesheetFlange) = ZMAT(comp::kFrontShellFlange) = ZMAT(comp::kExtraFlangeA) = 0;  // both sides integral
    RAW_INPUT(1638) = 2;
    drive();
    EXPECT_FLOAT_EQ(Stand::m_bs, 0.0f);
    EXPECT_FLOAT_EQ(Stand::m_bt, 0.0f);
    EXPECT_FLOAT_EQ(Stand::gasket, 0.0f);
    EXPECT_FLOAT_EQ(TSR_M1(1), 0.0f);
}

// Front head 34 takes the channel outside diameter as the tubesheet's.
TEST_F(RemovableDriver, FrontHead34) {
    for (bool si_run : {false, true}) {
        exchanger(si_run, 2);
        Stand::reset();
        ZTYP(comp::kFrontHeadCylinder) = 34;
        drive();
        EXPECT_FLOAT_EQ(ZOD(comp::kFrontTubesheet), len(30));
        EXPECT_FLOAT_EQ(FLANGE_INPUT(trl::kOutsideDiameter), 0.0f);  // the layout is cleared after the U-tube step
        EXPECT_FLOAT_EQ(tema_front, 1.5f);
        EXPECT_EQ(Stand::tema_calls, 1);
        EXPECT_TRUE(Stand::floating.empty());  // design code 2: no ASME analysis
        EXPECT_EQ(flag, 0);
    }
}

// Rear-end code 7 with double type 4: side 2 (inner) first, then side 1;
// section 13 holds the inner record, arrays 23/24 slot 11 the outer words
// 73/74 and slot 13 the inner ones; with type 3 both take the larger.
TEST_F(RemovableDriver, DoubleTubesheetPerSide) {
    for (float double_type : {4.0f, 3.0f}) {
        SCOPED_TRACE(double_type);
        exchanger(false, 1);
        Stand::reset();
        RAW_INPUT(202) = 7;
        ZDIMI(comp::kKettleReducer) = double_type;
        ZMAT(comp::kFrontTubesheetFlange) = ZMAT(comp::kFrontShellFlange) = 1109;
        drive();
        ASSERT_EQ(Stand::sides, (std::vector<std::int64_t>{2, 1}));
        EXPECT_TRUE(Stand::floating.empty());
        EXPECT_FLOAT_EQ(ZARR20(comp::kFrontInnerTubesheet), 2.0f);
        EXPECT_FLOAT_EQ(ZARR20(comp::kFrontTubesheet), 1.5f);
        std::int64_t not_stored = 0;
        DSKIO(store::kRead, store::kFromRecord, 5, 13, not_stored);
        EXPECT_FLOAT_EQ(COMPONENT_WORKAREA(frec::at(1, 61)), 2.0f);
        if (double_type == 4.0f) {
            EXPECT_FLOAT_EQ(ZARR24(comp::kFrontTubesheet), 1.4f);
            EXPECT_FLOAT_EQ(ZARR25(comp::kFrontTubesheet), 0.7f);
            EXPECT_FLOAT_EQ(ZARR24(comp::kFrontInnerTubesheet), 1.9f);
            EXPECT_FLOAT_EQ(ZARR25(comp::kFrontInnerTubesheet), 0.5f);
        } else {
            EXPECT_FLOAT_EQ(ZARR24(comp::kFrontTubesheet), 1.9f);
            EXPECT_FLOAT_EQ(ZARR24(comp::kFrontInnerTubesheet), 1.9f);
            EXPECT_FLOAT_EQ(ZARR25(comp::kFrontTubesheet), 0.7f);
            EXPECT_FLOAT_EQ(ZARR25(comp::kFrontInnerTubesheet), 0.7f);
        }
        EXPECT_FLOAT_EQ(tema_front, 1.5f);
    }
}

// Rear head 45: the axial nozzle gets the rear head diameter in inches and
// the shell-side pressure in psi: the side's design pressure ZTYP(124) is
// in bar in an SI run under every design code, 10 / 0.06895 = 145.03 psi
// (not 10 / 0.006895, the bar taken as N/mm2); 150 psi as given in US units.
TEST_F(RemovableDriver, AxialNozzleOfRearHead45) {
    const struct {
        bool si_run;
        float code, side_pressure, psi;
    } cases[] = {{false, 2, 150.0f, 150.0f}, {true, 2, 10.0f, 145.03f}, {true, 3, 10.0f, 145.03f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.si_run ? "SI" : "US");
        SCOPED_TRACE(c.code);
        exchanger(c.si_run, c.code);
        Stand::reset();
        ZMAT(comp::kRearTubesheet) = 1109;
        ZTYP(comp::kRearHeadCylinder) = 45;
        ZOD(comp::kRearHeadCylinder) = len(24);
        ZOD(comp::kRearTubesheet) = len(26);
        ZTYP(slot::kShellSide) = c.side_pressure;
        drive();
        EXPECT_NEAR(Stand::nozzle_size, 24.0f, 1e-4f);
        EXPECT_NEAR(Stand::nozzle_pressure, c.psi, 0.01f);
        EXPECT_FLOAT_EQ(Stand::nozzle_od, len(26));
        EXPECT_EQ(Stand::tema_calls, 2);
        EXPECT_FLOAT_EQ(tema_rear, 1.5f);
        EXPECT_FLOAT_EQ(ZDIMG(comp::kRearCladding), 1.5f);
    }
}

// The pass records no message 717 from the pressures the U-tube analysis
// scales (P 2S / sigma, which leaves the flange-load terms out): whether
// the design pressure of a side lies above its MAWP is decided once the
// plate is settled, by running the analysis of the plate built at that
// side's pressure (utube_at_built_plate).
TEST_F(RemovableDriver, UtubeMawpMessage) {
    const struct {
        float p, mawp, map;
        bool sent;
    } cases[] = {
        {200, 150, 300, false},        // 200 > 150: not the pass's to tell
        {200, 300, 180, false},        // 200 > 180 (MAP)
        {150.0005f, 150, 300, false},  // within 0.001
        {200, 0, 300, false},          // no MAWP found
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.p);
        exchanger(false, 1);
        clear_message_table();
        Stand::reset();
        Stand::p = k.p;
        Stand::mawp = k.mawp;
        Stand::map = k.map;
        drive();
        EXPECT_EQ(Stand::utube_calls, 1);
        EXPECT_EQ(Stand::floating, (std::vector<float>{11.0f}));
        EXPECT_FLOAT_EQ(code_front, 1.2f);
        EXPECT_EQ(message_sent(11, 717), k.sent);
    }
}

}  // namespace
