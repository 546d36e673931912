// High-pressure closure of front head type 34: plug, retaining ring, the
// channel stress and the gasket with its studs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "checks/high_pressure_closure.h"
#include "common/closure_section.h"
#include "common/mawp_table.h"
#include "common/component_store.h"
#include "pressure_parts/cylinder_fixture.h"

namespace {

class HighPressureClosure : public cylinder_test::CylinderRun {
protected:
    // SA-516 70 plug and channel, 30 in bore, 2 in wall, 1000 psi, 100 F,
    // c 0.125 in (run units; the pressure of SI runs in bar).
    void channel(bool si_run) {
        si_run ? si() : us();
        RUN_CONTROL(rc::kRound2) = si_run ? 3.0f : 0.125f;
        RUN_CONTROL(rc::kRound20) = si_run ? 6.0f : 0.25f;
        clear_message_table();
        seen = message_lines().size();
        COMPONENT_MASTER = {};
        const float l = si_run ? 25.4f : 1.0f;
        ZTYP(comp::kFrontHeadCylinder) = 34;
        ZMAT(comp::kFrontHeadCylinder) = ZMAT(comp::kFrontHeadCover) = 1109;
        ZDIMH(comp::kFrontHeadCylinder) = 30.0f * l;
        ZTKS(comp::kFrontHeadCylinder) = 2.0f * l;
        ZOD(comp::kFrontHeadCylinder) = 34.0f * l;
        ZTYP(slot::kTubeSide) = si_run ? 68.94757f : 1000.0f;
        ZNO(slot::kTubeSide) = si_run ? 37.778f : 100.0f;
        ZDIMA(slot::kTubeSide) = 0.125f * l;
    }
    // A plate (type 51, group 1) of material `number` with a flat allowable
    // stress `s` and yield `sy` (ksi) from -20 to 500 F.
    static material_record::Record flat_plate(int number, float s, float sy) {
        material_record::Record r = make_record(number, 1);
        r.set(4, 51);
        r.set(5, 1);
        set_curve(r, 146, -20, 100, 100, 500, {s, s, s, s, s});
        set_curve(r, 181, -20, 100, 100, 500, {sy, sy, sy, sy, sy});
        return r;
    }
    static float section(int n) {
        std::int64_t not_stored = 0;
        DSKIO(store::kRead, 0, 2, 200, not_stored);
        return not_stored ? -1.0f : COMPONENT_WORKAREA(n);
    }
    std::size_t warnings(const std::string& head) {
        const std::string text = message_lines().substr(seen);
        std::size_t n = 0;
        for (std::size_t at = text.find(head); at != std::string::npos; at = text.find(head, at + 1)) ++n;
        return n;
    }
    std::size_t seen = 0;
};

TEST_F(HighPressureClosure, PlugRingAndChannelInUsCustomary) {
    // D = 30 + 1/4 = 30.25 in; F = 3.1416/4 x 30.25^2 x 1000 = 718 690 lbf.
    // S = 20000 psi: shear length 718690 / (3.1416 x 30.25 x 20000 x 0.8)
    // = 0.47266 -> 0.5; plug 30.25 sqrt(0.3 x 1000/20000) = 3.70486, + c
    // (group 1) = 3.82986 -> 3.875. Ring diameter 30.25 + 0.625 + 2 x
    // (0.625 + 0.125 + 0.0625) = 32.5; ring sqrt(6 F 0.75 x 1.5 / (0.8 x
    // 38000 x 3.1416 x 32.5)) = 1.2502 -> 1.3125; its stress 6 F 0.75 /
    // (1.3125^2 x 3.1416 x 32.5) = 18 387 psi; channel 1000 x 16.25/2 + 600
    // = 8725 psi; combined 1.5 sqrt(8725^2 + 18387^2) = 30 529 psi.
    channel(false);
    B_DCLOSE();
    EXPECT_EQ(section(1), 1000.0f);
    EXPECT_EQ(section(2), 30.25f);
    EXPECT_NEAR(section(12), 718690.0f, 10.0f);
    EXPECT_EQ(section(18), 32.5f);
    EXPECT_NEAR(section(11), 8725.0f, 0.01f);
    EXPECT_NEAR(section(13), 0.47266f, 1e-4f);
    EXPECT_EQ(section(42), 0.5f);
    EXPECT_NEAR(section(14), 3.70486f, 1e-4f);
    EXPECT_EQ(section(17), 0.125f);
    EXPECT_EQ(section(27), 3.875f);
    EXPECT_EQ(section(26), 1.3125f);
    EXPECT_NEAR(section(25), 18387.0f, 1.0f);
    EXPECT_NEAR(section(28), 30529.0f, 1.0f);
    EXPECT_EQ(section(46), 0.3f);
    EXPECT_EQ(section(33), 1322.0f);
    EXPECT_EQ(section(34), 1159.0f);
    EXPECT_EQ(ZTKS(comp::kFrontHeadCover), 3.875f);
    EXPECT_EQ(ZTYP(comp::kFrontHeadCover), 4.0f);
    EXPECT_EQ(ZOD(comp::kFrontHeadCover), 30.375f);
    EXPECT_EQ(ZMAT(comp::kFrontHeadCover), 1109.0f);
    EXPECT_EQ(ZMAT(comp::kHighPressureClosure), 1109.0f);
    EXPECT_EQ(ZDIMI(comp::kFrontCoverGasket), 1.3125f);
    EXPECT_EQ(ZDIMJ(comp::kFrontCoverGasket), 0.5f);
    EXPECT_NEAR(ZARR17(cmw::kClosurePlugNeeded), 3.70486f, 1e-4f);
    EXPECT_EQ(ZARR18(cmw::kClosurePlugThickness), 3.875f);
}

// The closure's MAWP: the least pressure at which one of the four rules that
// size it (plug, shear length, retaining ring, gasket width with the studs
// built) would need a larger part than the one built.
struct BuiltClosure {
    float plug, shear, ring, width, studs;
};

TEST_F(HighPressureClosure, UsClosureRatedByTheRulesThatSizeIt) {
    // Corroded at 100 F (D = 30.25 in, area pi/4 D^2 = 718.69 in2):
    // plug 20000 (3.875 - 0.125)^2 / 30.25^2 / 0.3 = 1024.52 psi;
    // shear 0.5 x 3.1416 x 30.25 x 20000 x 0.8 / 718.69 = 1057.85 psi;
    // ring 1.3125^2 x 0.8 x 38000 x 3.1416 x 32.5 / (6 x 0.75 x 1.5) / 718.69
    // = 1102.20 psi; gasket (2 x 18000 x 3.1416 x 30.25 x 0.5 - 88 x 0.202 x
    // 25000) / 718.69 = 1761.82 psi. MAWP 1024.52 psi, by the plug.
    // New at 70 F (the same strengths there): plug 20000 (3.875 / 30.25)^2 /
    // 0.3 = 1093.96, so the shear length governs: 1057.85 psi.
    channel(false);
    B_DCLOSE();
    EXPECT_NEAR(section(hpc::kPlugRating), 1024.52f, 0.01f);
    EXPECT_NEAR(section(hpc::kShearRating), 1057.85f, 0.01f);
    EXPECT_NEAR(section(hpc::kRingRating), 1102.20f, 0.01f);
    EXPECT_NEAR(section(hpc::kGasketRating), 1761.82f, 0.01f);
    EXPECT_NEAR(section(hpc::kRating), 1024.52f, 0.01f);
    EXPECT_EQ(section(hpc::kGoverning), static_cast<float>(hpc::kPlugCheck));
    EXPECT_EQ(section(hpc::kTestTemperature), 70.0f);
    EXPECT_NEAR(section(hpc::kTestRating), 1057.85f, 0.01f);
    EXPECT_EQ(section(hpc::kTestGoverning), static_cast<float>(hpc::kShearCheck));
    // Its row is the plug's (component 5), in the stress unit.
    EXPECT_EQ(MAWP_TABLE(comp::kFrontHeadCover, mawp::kDesignTemperature), 100.0f);
    EXPECT_EQ(MAWP_TABLE(comp::kFrontHeadCover, mawp::kDesignStress), 20000.0f);
    EXPECT_NEAR(MAWP_TABLE(comp::kFrontHeadCover, mawp::kDesignMawp), 1024.52f, 0.01f);
    EXPECT_EQ(MAWP_TABLE(comp::kFrontHeadCover, mawp::kAmbientTemperature), 70.0f);
    EXPECT_NEAR(MAWP_TABLE(comp::kFrontHeadCover, mawp::kAmbientMawp), 1057.85f, 0.01f);
}

TEST_F(HighPressureClosure, SiClosureRatedByTheRulesThatSizeIt) {
    // The closure of the shipped DEU_HP: 586 mm bore, 47 mm channel, 150 bar
    // at 180 C, c 3 mm; SA-516 70: S 20 ksi = 137.8951, Sy 227.4166 N/mm2; B7
    // studs 25 ksi = 172.3689, gasket y 18 ksi = 124.1056 N/mm2. D = 592 mm,
    // area pi/4 D^2 = 275 254.4 mm2; built: plug 592 sqrt(0.3 x 15 /
    // 137.8951) = 106.94 + 3 -> 110 mm, shear 21 mm, ring 44 mm (Dr = 647.625
    // mm), gasket 12.7 mm with 68 studs of 130.3223 mm2.
    // plug 137.8951 (107 / 592)^2 / 0.3 = 15.01591 N/mm2 (150.16 bar);
    // shear 21 x 3.1416 x 592 x 137.8951 x 0.8 / 275254.4 = 15.65296;
    // ring 44^2 x 0.8 x 227.4166 x 3.1416 x 647.625 / (6 x 19.05 x 1.5) /
    // 275254.4 = 15.18519; gasket (2 x 124.1056 x 3.1416 x 592 x 12.7 - 68 x
    // 130.3223 x 172.3689) / 275254.4 = 15.74973. MAWP 15.01591 N/mm2 by the
    // plug.
    channel(true);
    ZDIMH(comp::kFrontHeadCylinder) = 586.0f;
    ZTKS(comp::kFrontHeadCylinder) = 47.0f;
    ZOD(comp::kFrontHeadCylinder) = 680.0f;
    ZTYP(slot::kTubeSide) = 150.0f;
    ZNO(slot::kTubeSide) = 180.0f;
    ZDIMA(slot::kTubeSide) = 3.0f;
    B_DCLOSE();
    ASSERT_EQ(section(hpc::kPlugThickness), 110.0f);
    ASSERT_EQ(section(hpc::kShearLength), 21.0f);
    ASSERT_EQ(section(hpc::kRingThickness), 44.0f);
    ASSERT_EQ(section(hpc::kStudCount), 68.0f);
    ASSERT_NEAR(section(hpc::kS), 137.8951f, 1e-3f);
    ASSERT_NEAR(section(hpc::kChannelYield), 227.4166f, 1e-3f);
    EXPECT_NEAR(section(hpc::kPlugRating), 15.01591f, 2e-5f);
    EXPECT_NEAR(section(hpc::kShearRating), 15.65296f, 2e-5f);
    EXPECT_NEAR(section(hpc::kRingRating), 15.18519f, 2e-5f);
    EXPECT_NEAR(section(hpc::kGasketRating), 15.74973f, 2e-5f);
    EXPECT_NEAR(MAWP_TABLE(comp::kFrontHeadCover, mawp::kDesignMawp), 15.01591f, 2e-5f);
    EXPECT_EQ(section(hpc::kGoverning), static_cast<float>(hpc::kPlugCheck));
    EXPECT_EQ(MAWP_TABLE(comp::kFrontHeadCover, mawp::kAmbientTemperature), 20.0f);
}

// Designed again at its own MAWP the closure comes out as built; a little
// above it, the governing part comes out larger (US and SI).
TEST_F(HighPressureClosure, DesignedAtItsMawpTheClosureIsBuiltAlike) {
    for (const bool si_run : {false, true}) {
        channel(si_run);
        B_DCLOSE();
        const BuiltClosure built{section(hpc::kPlugThickness), section(hpc::kShearLength),
                                 section(hpc::kRingThickness), section(hpc::kGasketWidth), section(hpc::kStudCount)};
        // The rating in the stress unit; the design pressure of an SI run
        // is in bar, ten times the N/mm2.
        const float rating = section(hpc::kRating) * (si_run ? 10.0f : 1.0f);
        for (const float factor : {0.998f, 1.002f}) {
            channel(si_run);
            ZTYP(slot::kTubeSide) = factor * rating;
            B_DCLOSE();
            const bool same = section(hpc::kPlugThickness) == built.plug && section(hpc::kShearLength) == built.shear &&
                              section(hpc::kRingThickness) == built.ring && section(hpc::kGasketWidth) == built.width &&
                              section(hpc::kStudCount) == built.studs;
            EXPECT_EQ(same, factor < 1.0f) << (si_run ? "SI " : "US ") << factor << " x " << rating;
        }
    }
}

TEST_F(HighPressureClosure, SiRunTakesOneTenthOfTheBarPressure) {
    // 68.94757 bar x 0.1 = 6.894757 N/mm2; D = 762 + 6 = 768 mm;
    // F = 3.1416/4 x 768^2 x 6.894757 = 3 193 981 N; ring diameter 768 +
    // 2 x 7.9375 + 2 x (15.875 + 3 + 1) = 823.625 mm.
    channel(true);
    B_DCLOSE();
    EXPECT_NEAR(section(1), 6.894757f, 1e-5f);
    EXPECT_EQ(section(2), 768.0f);
    EXPECT_NEAR(section(12), 3193981.0f, 5.0f);
    EXPECT_NEAR(section(18), 823.625f, 1e-3f);
    EXPECT_NEAR(section(15), 19.05f, 1e-4f);
    EXPECT_EQ(ZOD(comp::kFrontHeadCover), 771.0f);
    // Plug thickness D sqrt(0.3 P / S) with the plug's own S (word 5), + 3.175
    // mm, rounded up to 1 mm.
    const float s = section(5);
    ASSERT_GT(s, 0.0f);
    EXPECT_NEAR(section(14), 768.0f * std::sqrt(0.3f * 6.894757f / s), 1e-3f);
    EXPECT_EQ(section(27), std::ceil(section(14) + 3.175f));
}

TEST_F(HighPressureClosure, SiRingAtTheEndOfTheYieldCurveIsSizedAsJustBelowIt) {
    // Plug and channel of the substitute plate 1107, whose yield curve (30
    // ksi) ends at 100 F, looked up in degrees F: 37.77 C is 99.986 F, 37.778
    // C is 100.0004 F, just past the end. Both take 30 ksi = 206.8427 N/mm2:
    // ring sqrt(6 F 19.05 x 1.5 / (0.8 x 206.8427 x 3.1416 x 823.625)) =
    // 35.763 mm -> 36 mm (F = 3 193 981 N); its stress 6 F 19.05 / (36^2 x
    // 3.1416 x 823.625) = 108.87 N/mm2. Plug on 15.7 ksi = 108.2477 N/mm2:
    // 768 sqrt(0.3 x 6.894757 / 108.2477) = 106.163 mm, + 3.175 -> 110 mm.
    asme_files({lookup_test::substitute_plate()});
    for (const float celsius : {37.77f, 37.778f}) {
        channel(true);
        ZMAT(comp::kFrontHeadCylinder) = ZMAT(comp::kFrontHeadCover) = 1107;
        ZNO(slot::kTubeSide) = celsius;
        B_DCLOSE();
        EXPECT_NEAR(section(8), 206.8427f, 1e-3f) << celsius;
        EXPECT_NEAR(section(16), 35.763f, 1e-3f) << celsius;
        EXPECT_EQ(section(26), 36.0f) << celsius;
        EXPECT_NEAR(section(25), 108.87f, 0.01f) << celsius;
        EXPECT_EQ(ZDIMI(comp::kFrontCoverGasket), 36.0f) << celsius;
        EXPECT_NEAR(section(14), 106.163f, 1e-3f) << celsius;
        EXPECT_EQ(section(27), 110.0f) << celsius;
        EXPECT_EQ(warnings("Message,Warning;209"), 0u) << celsius;
    }
}

TEST_F(HighPressureClosure, PartsWhoseMaterialHasNoStrengthAreReportedNotSized) {
    // At 1500 F SA-516 70 has neither an allowable stress nor a yield
    // strength, nor has the substitute material: the plug and the ring stay
    // unsized, each reported once (values: material and temperature).
    channel(false);
    ZNO(slot::kTubeSide) = 1500.0f;
    B_DCLOSE();
    for (int w : {5, 8, 13, 14, 16, 25, 26, 27, 42}) EXPECT_EQ(section(w), 0.0f) << w;
    EXPECT_EQ(warnings("Message,Warning;2090; 5;1109.000000; 0;1500.000000;"), 1u) << message_lines();
    EXPECT_EQ(warnings("Message,Warning;2091;33;1109.000000; 0;1500.000000;"), 1u) << message_lines();
}

TEST_F(HighPressureClosure, GasketSeatedByTheStudsItNeeds) {
    // The shipped closure gasket 1322 (solid flat soft iron, Table 2-5.1:
    // y = 18 ksi) on SA-193 B7 studs (Table 3: 25 ksi at 100 F), root area
    // 0.202 in2. From b = 0.5 in: seating load 0.25 x 3.1416 x 30.25 x 18000
    // = 427 650 lbf, stud area 427650 / 25000 = 17.106 in2, 88 studs (84.7
    // rounded up to a multiple of 4) = 17.776 in2; the width those studs and
    // F = 718 690 lbf need: (17.776 x 25000 + 718690) / (2 x 18000 x 3.1416
    // x 30.25) = 0.33997 in, below 0.5: b stays 0.5, gasket 30.25 + 0.5 =
    // 30.75 in outside, 29.75 in inside. No message.
    channel(false);
    B_DCLOSE();
    EXPECT_EQ(section(35), 18000.0f);
    EXPECT_EQ(section(32), 25000.0f);
    EXPECT_NEAR(section(38), 427650.0f, 1.0f);
    EXPECT_NEAR(section(39), 17.106f, 1e-3f);
    EXPECT_EQ(section(30), 88.0f);
    EXPECT_NEAR(section(40), 17.776f, 1e-3f);
    EXPECT_NEAR(section(37), 0.33997f, 1e-4f);
    EXPECT_EQ(section(36), 0.5f);
    EXPECT_EQ(section(41), 0.25f);
    EXPECT_EQ(ZOD(comp::kFrontCoverGasket), 30.75f);
    EXPECT_EQ(ZDIMA(comp::kFrontCoverGasket), 29.75f);
    EXPECT_EQ(warnings("Message,Warning;2046;33;"), 0u) << message_lines();
}

TEST_F(HighPressureClosure, GasketWithoutSeatingStressIsNotSized) {
    // Material files that hold the plate only: the gasket 1322 has no
    // seating stress and the studs no allowable, so the width and stud
    // words stay 0 and the gasket is reported once (component 33).
    asme_files({flat_plate(1109, 20.0f, 38.0f)});
    channel(false);
    B_DCLOSE();
    for (int w = 36; w <= 41; ++w) EXPECT_EQ(section(w), 0.0f) << w;
    EXPECT_EQ(section(30), 0.0f);
    EXPECT_EQ(warnings("Message,Warning;2046;33;"), 1u) << message_lines();
    EXPECT_EQ(ZOD(comp::kFrontCoverGasket), 30.25f);
}

TEST_F(HighPressureClosure, PartsWithoutMaterialLeaveTheirWordsZero) {
    // No plug material: no shear length or plug thickness (no division by
    // S = 0); no channel material: no ring size or ring stress.
    channel(false);
    ZMAT(comp::kFrontHeadCover) = 0;
    ZMAT(comp::kFrontHeadCylinder) = 0;
    B_DCLOSE();
    for (int w : {5, 6, 7, 8, 13, 14, 16, 25, 26, 27, 42}) EXPECT_EQ(section(w), 0.0f) << w;
    EXPECT_EQ(section(17), 0.0f);
    EXPECT_NEAR(section(28), 1.5f * 8725.0f, 0.1f);
}

TEST_F(HighPressureClosure, GasketWidthAndStudsFoundTogether) {
    // A material set of its own: plug and channel plate 20 ksi, yield 38 ksi;
    // studs 1159 at 25 ksi; gasket 1322 with y = 10000 psi, 0.125 in thick
    // (test values). With F = 718 690 lbf, D = 30.25 in, root area 0.202:
    // b 0.5: seating 0.25 x 3.1416 x 30.25 x 10000 = 237 583.5 lbf, studs
    // 237583.5/25000 = 9.503 in2 -> 48 studs (9.696 in2); width for the studs
    // (9.696 x 25000 + 718690) / (2 x 10000 x 3.1416 x 30.25) = 0.50566 > b
    // -> b 0.5625: seating 267 281 lbf, 10.691 in2 -> 56 studs (11.312 in2),
    // width 0.52691 <= 0.5625: done. Gasket 30.8125 / 29.6875 in.
    const material_record::Record plate = flat_plate(1109, 20, 38);
    material_record::Record stud = make_record(1159, 1);
    stud.set(4, 51);
    set_curve(stud, 146, -20, 100, 100, 500, {25, 25, 25, 25, 25});
    material_record::Record gasket = make_record(1322, 1);
    gasket.set(32, 10);  // ksi, as the files hold stresses
    gasket.set(33, 0.125f);
    asme_files({plate, stud, gasket});
    channel(false);
    B_DCLOSE();
    EXPECT_EQ(section(27), 3.875f);
    EXPECT_EQ(section(35), 10000.0f);
    EXPECT_EQ(section(32), 25000.0f);
    EXPECT_EQ(section(36), 0.5625f);
    EXPECT_EQ(section(41), 0.28125f);
    EXPECT_NEAR(section(38), 267281.4f, 1.0f);
    EXPECT_NEAR(section(39), 10.6913f, 1e-3f);
    EXPECT_EQ(section(30), 56.0f);
    EXPECT_EQ(static_cast<int>(section(30)) % 4, 0);
    EXPECT_NEAR(section(40), 11.312f, 1e-4f);
    EXPECT_NEAR(section(37), 0.52691f, 1e-4f);
    EXPECT_EQ(section(43), 30.8125f);
    EXPECT_EQ(section(44), 29.6875f);
    EXPECT_EQ(section(45), 0.125f);
    EXPECT_EQ(ZOD(comp::kFrontCoverGasket), 30.8125f);
    EXPECT_EQ(ZDIMA(comp::kFrontCoverGasket), 29.6875f);
    EXPECT_EQ(ZTKS(comp::kFrontCoverGasket), 0.125f);
    EXPECT_EQ(warnings("Message,Warning;2046;"), 0u);
}

// A bore of 3E8 in asks for 0.25 x 3.1416 x 3E8 x 10000 / 25000 = 9.4E7 in2
// of studs, 4.7E8 studs of 0.202 in2, more than four at a time reach before
// four more no longer change a float count: the studs stop at their bound
// (message 2002, loop 101) and the closure is still finished.
TEST_F(HighPressureClosure, StudsForAnEndlessBoreStopAtTheirBound) {
    const material_record::Record plate = flat_plate(1109, 20, 38);
    material_record::Record stud = make_record(1159, 1);
    stud.set(4, 51);
    set_curve(stud, 146, -20, 100, 100, 500, {25, 25, 25, 25, 25});
    material_record::Record gasket = make_record(1322, 1);
    gasket.set(32, 10);
    gasket.set(33, 0.125f);
    asme_files({plate, stud, gasket});
    channel(false);
    ZDIMH(comp::kFrontHeadCylinder) = 3e8f;
    ZOD(comp::kFrontHeadCylinder) = 3e8f + 4.0f;
    B_DCLOSE();
    EXPECT_EQ(warnings("Message,Error;2002;33;101.000000; 0;100000.000000;"), 1u) << message_lines();
    EXPECT_GE(section(30), 400000.0f);
}

TEST_F(HighPressureClosure, ReplacementMaterialsCannotAlternate) {
    // 1109 is good to 3 in and names 1110 above; 1110 is good from 5 in and
    // names 1109 below. Plug 3.875 in on 1109 -> 1110 (18 ksi): 30.25
    // sqrt(0.3 x 1000/18000) = 3.90525, + 0.125 = 4.03025 -> 4.0625 in,
    // below 1110's 5 in; 1109 was tried, so plug and channel stay on 1110.
    material_record::Record first = flat_plate(1109, 20, 38);
    first.set(13, 3);
    first.set(15, 1110);
    material_record::Record second = flat_plate(1110, 18, 36);
    second.set(12, 5);
    second.set(14, 1109);
    asme_files({first, second});
    channel(false);
    B_DCLOSE();
    EXPECT_EQ(ZMAT(comp::kFrontHeadCover), 1110.0f);
    EXPECT_EQ(ZMAT(comp::kFrontHeadCylinder), 1110.0f);
    EXPECT_EQ(ZMAT(comp::kHighPressureClosure), 1110.0f);
    EXPECT_EQ(section(5), 18000.0f);
    EXPECT_NEAR(section(14), 3.90525f, 1e-4f);
    EXPECT_EQ(section(27), 4.0625f);
}

}  // namespace
