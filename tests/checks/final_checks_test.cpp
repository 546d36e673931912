// The final design-rule checks: the fixed-tubesheet findings merged per
// finding, the joint loads, design against operating cases, saddle web, tube
// geometry, tubesheet thickness, welded pipe, bolt sizes by TEMA class,
// flange types, the outer tube limit, standard flanges in multipass units
// and the centre of gravity between the saddles.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "checks/final_checks.h"
#include "common/part_checks.h"
#include "final_fixture.h"
#include "materials/material_files_fixture.h"
#include "tubesheets/asme/uhx_driver_words.h"

namespace {

class FinalChecks : public final_test::FinalRun {};

// Element (variant, side, case, condition) of result table n.
float& table(int n, int v, int s, int c, int k) { return UHX_RESULT(n, v, s, c, k); }

TEST_F(FinalChecks, FixedTubesheetFindingsTellTheCaseOfTheLargestRatio) {
    // Shell membrane stress: entry A (30000 over 25000 psi, ratio 1.2, case 1
    // corroded) and entry B (-28000 over 27000, ratio 1.037, case 5
    // uncorroded) fail; the message tells A with its own allowable, never
    // A's stress against B's allowable. B is compressive above its
    // compressive limit 26000: 777 (28000, case 5, 26000). Shell total 40000
    // over 37500 and channel total 41000 over 37500, both case 1 corroded.
    auto fill = [] {
        table(97, 1, 1, 1, 1) = 30000.0f;
        table(98, 1, 1, 1, 1) = 25000.0f;
        table(99, 1, 1, 1, 1) = 20000.0f;
        table(97, 2, 2, 5, 2) = -28000.0f;
        table(98, 2, 2, 5, 2) = 27000.0f;
        table(99, 2, 2, 5, 2) = 26000.0f;
        table(31, 1, 1, 1, 1) = 40000.0f;
        UHX_SHELL_ALLOW(1, 1, 1, 1) = 37500.0f;
        table(30, 1, 1, 1, 1) = 41000.0f;
        UHX_CHANNEL_ALLOW(1, 1, 1, 1) = 37500.0f;
    };
    for (const bool flag : {false, true}) {
        SCOPED_TRACE(flag);
        fresh();
        fill();
        SHELL_OVERSTRESS_FLAG() = flag ? 1 : 0;
        B_FINCHK();
        EXPECT_EQ(messages(776, 1), 1) << lines();
        EXPECT_EQ(case_messages(776, 1, 30000, 1, 25000, 1), 1) << lines();
        EXPECT_EQ(case_messages(777, 1, 28000, 5, 26000, 2), 1) << lines();
        EXPECT_EQ(case_messages(780, 2, 41000, 1, 37500, 1), 1) << lines();
        // The tubesheet driver reported the shell overstress already.
        EXPECT_EQ(case_messages(793, 1, 40000, 1, 37500, 1), flag ? 0 : 1) << lines();
    }
    // The ratio decides, not the stress: 26000 over 20000 (1.3, case 3)
    // beats 30000 over 25000 (1.2, case 1).
    fresh();
    fill();
    table(97, 1, 1, 3, 2) = 26000.0f;
    table(98, 1, 1, 3, 2) = 20000.0f;
    B_FINCHK();
    EXPECT_EQ(case_messages(776, 1, 26000, 3, 20000, 2), 1) << lines();
}

TEST_F(FinalChecks, TubeAndTubesheetFindings) {
    // Second tube stress -8500 psi of case 1, pass 2 (uncorroded), against a
    // buckling allowable of 8000 (ratio 1.0625): 876. A second tube stress in
    // case 2, pass 1 (corroded), later in loop order, is the same check: the
    // case of the larger ratio tells it, under its pass's number: -9000
    // (1.125) gives 782 with case 2; -8200 (1.025) leaves 876 with case 1.
    const struct {
        float pass1;
        std::int64_t number;
        float value;
        int load_case, condition;
    } tube2_cases[] = {{0.0f, 876, 8500, 1, 2}, {-9000.0f, 782, 9000, 2, 1}, {-8200.0f, 876, 8500, 1, 2}};
    for (const auto& c : tube2_cases) {
        SCOPED_TRACE(c.pass1);
        fresh();
        table(92, 1, 1, 1, 2) = -8500.0f;  // case 1, pass 2
        table(23, 1, 1, 1, 2) = 8000.0f;
        if (c.pass1 != 0.0f) {  // case 2, pass 1
            table(92, 1, 1, 2, 1) = c.pass1;
            table(23, 1, 1, 2, 1) = 8000.0f;
        }
        B_FINCHK();
        EXPECT_EQ(case_messages(c.number, 38, c.value, c.load_case, 8000, c.condition), 1) << lines();
        EXPECT_EQ(message_count(), 1) << lines();
    }

    // First tube stress 21000 over the tube allowable 20000 (781, case 3);
    // bending of the rear tubesheet 30000 over 28000 (783 for 12, case 4);
    // shear of the front tubesheet -11000 over 10000 (784 for 11, case 6
    // uncorroded). A tensile first tube stress is no buckling finding.
    fresh();
    table(83, 1, 1, 3, 1) = 21000.0f;
    table(22, 1, 1, 3, 1) = 20000.0f;
    table(23, 1, 1, 3, 1) = 5000.0f;
    table(15, 2, 2, 4, 1) = 30000.0f;
    table(16, 2, 2, 4, 1) = 28000.0f;
    table(17, 1, 1, 6, 2) = -11000.0f;
    table(18, 1, 1, 6, 2) = 10000.0f;
    B_FINCHK();
    EXPECT_EQ(case_messages(781, 38, 21000, 3, 20000, 1), 1) << lines();
    EXPECT_EQ(case_messages(783, 12, 30000, 4, 28000, 1), 1) << lines();
    EXPECT_EQ(case_messages(784, 11, 11000, 6, 10000, 2), 1) << lines();
    EXPECT_EQ(messages(782, 38), 0) << lines();
    EXPECT_EQ(message_count(), 3) << lines();
}

TEST_F(FinalChecks, JointLoadsOfCases1To7AgainstTheRowOfTheJointType) {
    struct Case {
        float joint_type;
        int row;             // the row the type reads (10, 9, 8, 2, ... for types 1-10; 1 above 10)
        int load_case;
        bool first, second;  // messages 787 and 788
    };
    const Case cases[] = {
        {4, 2, 3, true, false},   // 5000 lb over 4000 lb of the first table only
        {0, 10, 7, true, false},  // no joint type: type 1, row 10
        {11, 1, 1, true, false},  // above 10: row 1
        {4, 2, 8, false, false},  // case 8 is not compared
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.joint_type);
        fresh();
        TUBE_JOINT_DATA(tjd::kJointType) = c.joint_type;
        table(84, 1, 2, c.load_case, 2) = 5000.0f;
        TJD_FIRST_LIMITED(c.load_case, c.row) = 4000.0f;
        TJD_SECOND_LIMITED(c.load_case, c.row) = 6000.0f;
        B_FINCHK();
        EXPECT_EQ(case_messages(787, 38, 5000, c.load_case, 4000, 2), c.first ? 1 : 0) << lines();
        EXPECT_EQ(messages(788, 38), 0) << lines();
    }
    // Above both: both messages, case 2; an allowable of 0 compares nothing.
    fresh();
    TUBE_JOINT_DATA(tjd::kJointType) = 5;  // row 1
    table(84, 1, 1, 2, 1) = 7000.0f;
    TJD_FIRST_LIMITED(2, 1) = 4000.0f;
    TJD_SECOND_LIMITED(2, 1) = 6000.0f;
    table(84, 1, 1, 5, 1) = 9000.0f;  // case 5 has no allowables
    B_FINCHK();
    EXPECT_EQ(case_messages(787, 38, 7000, 2, 4000, 1), 1) << lines();
    EXPECT_EQ(case_messages(788, 38, 7000, 2, 6000, 1), 1) << lines();
}

TEST_F(FinalChecks, DesignCasesBelowTheOperatingCases) {
    // Design cases 1-4 largest 150 psi shell side, operating cases 5-8 160:
    // 789 (150, 160); tube side 200 against 180: nothing. Temperatures 400 F
    // against 400.00005 F (within 0.0001): no 790; tube side 350 against 360: 792.
    auto fill = [] {
        const float ps[8] = {150, 0, 150, -10, 0, 160, 0, 160};
        const float pt[8] = {200, 0, 200, -10, 0, 0, 180, 180};
        for (int c = 1; c <= 8; ++c) {
            UHX_CASE_TABLE.ps(c) = ps[c - 1];
            UHX_CASE_TABLE.pt(c) = pt[c - 1];
            UHX_CASE_TABLE.shell_temp(c) = c <= 4 ? 400.0f : 400.00005f;
            UHX_CASE_TABLE.tube_temp(c) = c <= 4 ? 350.0f : 360.0f;
        }
    };
    fresh();
    fill();
    RAW_INPUT(1661) = 2;
    B_FINCHK();
    EXPECT_EQ(messages(789, 0, 150, 160), 1) << lines();
    EXPECT_EQ(messages(790, 0), 0) << lines();
    EXPECT_EQ(messages(791, 0), 0) << lines();
    EXPECT_EQ(messages(792, 0, 350, 360), 1) << lines();
    // Not when the operating cases take the design values, nor in a test run.
    for (const float test_run : {0.0f, 2.0f}) {
        fresh();
        fill();
        RAW_INPUT(1661) = test_run == 2.0f ? 2.0f : 1.0f;
        RAW_INPUT(1105) = test_run;
        B_FINCHK();
        EXPECT_EQ(message_count(), 0) << lines();
    }
}

TEST_F(FinalChecks, SaddleWebInTensionOrBending) {
    fresh();
    SADDLE_DESIGN_CHECK.web_tension = 22000.0f;  // over 0.6 x 36000 = 21600
    SADDLE_DESIGN_CHECK.tension_allowable = 21600.0f;
    SADDLE_DESIGN_CHECK.web_bending = 20000.0f;  // under 2/3 x 36000 = 24000
    SADDLE_DESIGN_CHECK.bending_allowable = 24000.0f;
    B_FINCHK();
    EXPECT_EQ(messages(692, 47, 22000, 21600), 1) << lines();
    fresh();
    SADDLE_DESIGN_CHECK.web_tension = 21600.0f;
    SADDLE_DESIGN_CHECK.tension_allowable = 21600.0f;
    B_FINCHK();
    EXPECT_EQ(messages(692, 47), 0) << lines();
}

TEST_F(FinalChecks, TubePitchAndDiameterRatioOfExpandedJointsInUsAndSi) {
    struct Case {
        float joint_type, od, wall, pitch;  // inches
        bool pitch_message, ratio_message;
        float ratio;
    };
    const Case cases[] = {
        // 0.75 / (0.75 - 0.13) = 1.2097: inside 1.05 .. 1.41.
        {1, 0.75f, 0.065f, 0.9375f, false, false, 1.2097f},
        // 0.5 / (0.5 - 0.25) = 2.0.
        {2, 0.5f, 0.125f, 0.8f, false, true, 2.0f},
        // 0.875 below 0.75 + 2 x 0.065 = 0.88.
        {3, 0.75f, 0.065f, 0.875f, true, false, 1.2097f},
        // 1 / (1 - 0.04) = 1.041667 below 1.05.
        {6, 1.0f, 0.02f, 1.25f, false, true, 1.041667f},
        // Welded joints (types 4, 5, 9, 10) are not checked.
        {4, 0.5f, 0.125f, 0.6f, false, false, 0.0f},
        {10, 0.5f, 0.125f, 0.6f, false, false, 0.0f},
    };
    for (const float l : {1.0f, 25.4f}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.joint_type);
            fresh(l == 1.0f ? 1.0f : 2.0f);
            ZDIMD(comp::kTubes) = c.joint_type;
            ZOD(comp::kTubes) = c.od * l;
            ZTKS(comp::kTubes) = c.wall * l;
            ZDIMA(comp::kTubes) = c.pitch * l;
            B_FINCHK();
            const float over_walls = c.od * l + 2.0f * (c.wall * l);
            EXPECT_EQ(messages(914, 38, c.pitch * l, over_walls), c.pitch_message ? 1 : 0) << lines();
            EXPECT_EQ(messages(975, 38), c.ratio_message ? 1 : 0) << lines();
            if (c.ratio_message) {
                EXPECT_EQ(messages(975, 38, c.ratio, 0), 1) << lines();
            }
        }
    }
    // A wall of half the diameter leaves no bore: 2019 instead of 975.
    fresh();
    ZDIMD(comp::kTubes) = 1;
    ZOD(comp::kTubes) = 0.5f;
    ZTKS(comp::kTubes) = 0.25f;
    ZDIMA(comp::kTubes) = 1.0f;
    B_FINCHK();
    EXPECT_EQ(messages(msg::kTubeWithoutBore, 38, 0.5, 0.25), 1) << lines();
    EXPECT_EQ(messages(975, 38), 0) << lines();
}

TEST_F(FinalChecks, DifferentialPressureNotes) {
    fresh();
    RAW_INPUT(101) = 2;
    ZDIMA(cmw::kDifferentialDesignPressure) = 50.0f;   // design differential pressure
    ZARR18(cmw::kTubeDesignDifferential) = 60.0f;  // input items 293 and 292
    ZARR18(cmw::kShellDesignDifferential) = 40.0f;
    B_FINCHK();
    EXPECT_EQ(lines_with("Message,Note; 728; 0;60.000000; 0;40.000000;"), 1) << lines();
    EXPECT_EQ(lines_with("Message,Note; 820; 0;50.000000; 0;0.000000;"), 1) << lines();
    fresh();
    RAW_INPUT(101) = 1;
    ZDIMA(cmw::kDifferentialDesignPressure) = 50.0f;
    B_FINCHK();
    EXPECT_EQ(message_count(), 0) << lines();
}

TEST_F(FinalChecks, TubesheetThinnerThanRequiredBySelection) {
    struct Case {
        float selection, checked_mark, second_thickness;
        bool message;
    };
    const Case cases[] = {
        {2, 0, 0, true},       // 1.5 in below 1.75 in
        {3, 1, 1.6f, true},    // and the required exceeds the driver's 1.6 in
        {3, 1, 1.8f, false},   // not above the driver's thickness
        {3, 0, 1.6f, false},   // slot not marked
        {1, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selection);
        fresh();
        ZDIMI(slot::kExchanger) = c.selection;
        ZMAT(comp::kRearTubesheet) = 1109;
        ZTKS(comp::kRearTubesheet) = 1.5f;
        ZARR24(comp::kRearCladding) = 1.75f;
        ZDIMH(comp::kRearCladding) = c.checked_mark;
        ZDIMF(comp::kRearCladding) = c.second_thickness;
        B_FINCHK();
        EXPECT_EQ(messages(129, 12, 1.5, 1.75), c.message ? 1 : 0) << lines();
    }
}

TEST_F(FinalChecks, WeldedPipeBeyond24InchesOrHalfAnInchWall) {
    // Four pipe grades by their names; only "... Wld pipe" is welded pipe.
    auto named = [](int number, const char* name) {
        material_record::Record r = make_record(number, 1);
        r.set(4, 25);
        r.set(5, 1);
        std::memcpy(r.text + 80, name, std::strlen(name));  // the short name
        return r;
    };
    asme_files({named(1150, "SA-999 TP304 Wld pipe"), named(1151, "SA-999 TP304 Smls pipe"),
                named(1152, "SA-999 Wld plate, pipe"), named(1153, "SA-999 Wld")});
    struct Case {
        float material, od, wall;  // inches
        bool message;
    };
    const Case cases[] = {
        {1150, 26, 0.375f, true},   // OD above 24 in
        {1150, 20, 0.5625f, true},  // wall above 0.5 in
        {1150, 24, 0.5f, false},    // at both limits
        {1151, 26, 0.375f, false},  // seamless
        {1152, 26, 0.375f, false},  // the first "p" starts "plate"
        {1153, 26, 0.375f, false},  // no "pipe"
    };
    for (const float l : {1.0f, 25.4f}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.material);
            fresh(l == 1.0f ? 1.0f : 2.0f);
            for (const int part : {1, 2}) {
                ZMAT(part) = c.material;
                ZOD(part) = c.od * l;
                ZTKS(part) = c.wall * l;
            }
            RAW_INPUT(1204) = 1;  // shell side flagged; the tube side is not
            B_FINCHK();
            EXPECT_EQ(messages(851, 1), c.message ? 1 : 0) << lines();
            EXPECT_EQ(messages(851, 2), 0) << lines();
            EXPECT_EQ(lines_with("Message,Error"), 0) << lines();  // every name was found
        }
    }
}

TEST_F(FinalChecks, BoltsBelowTheSmallestSizeOfTheTemaClassInUsAndSi) {
    struct Case {
        float tema_class, bolt;  // inches
        float minimum;           // 0: no message
    };
    const Case cases[] = {
        {3, 0.625f, 0.75f},  // R: 3/4 in (19.05 mm); 5/8 in = 15.875 mm
        {3, 0.75f, 0},
        {3, 0.7499f, 0.75f}, // just below the least size
        {3, 0.7501f, 0},     // just above
        {1, 0.5f, 0.625f},   // B: 5/8 in
        {2, 0.5f, 0},        // C: 1/2 in, not below
        {2, 0.375f, 0.5f},
        {4, 0.375f, 0},      // no class
    };
    for (const float l : {1.0f, 25.4f}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.tema_class);
            fresh(l == 1.0f ? 1.0f : 2.0f);
            TEMA_CLASS() = c.tema_class;
            ZMAT(comp::kFrontCoverBolting) = 1615;
            ZOD(comp::kFrontCoverBolting) = c.bolt * l;
            B_FINCHK();
            if (c.minimum > 0)
                EXPECT_EQ(messages(875, 103, c.bolt * l, c.minimum * l), 1) << lines();
            else
                EXPECT_EQ(messages(875, 103), 0) << lines();
            if (c.tema_class > 3) continue;
            // The report's bolt-size page marks the bolt by the same check.
            const BoltSizeCheckBlock& k = BOLT_SIZE_CHECK;
            EXPECT_FLOAT_EQ(k.diameter[comp::kFrontCoverBolting - kFirstBolting], c.bolt * l);
            EXPECT_EQ(bolt_size_check(k.diameter[comp::kFrontCoverBolting - kFirstBolting], k.least) ==
                          CheckOutcome::kFailed,
                      c.minimum > 0);
        }
    }
    // Class R: the rear bolting (102) of a floating head is exempt.
    for (const float rear : {5.0f, 1.0f}) {
        fresh();
        TEMA_CLASS() = 3;
        RAW_INPUT(202) = rear;
        ZMAT(comp::kRearTubesheetBolting) = 1615;
        ZOD(comp::kRearTubesheetBolting) = 0.625f;
        BOLT_SIZE_CHECK = {};  // the run reset's doing in a run
        B_FINCHK();
        EXPECT_EQ(messages(875, 102), rear == 5.0f ? 0 : 1) << lines();
        // The exempt bolting is kept for the report's page, not checked.
        const BoltSizeCheckBlock& k = BOLT_SIZE_CHECK;
        EXPECT_FLOAT_EQ(k.exempt[comp::kRearTubesheetBolting - kFirstBolting], rear == 5.0f ? 0.625f : 0.0f);
        EXPECT_FLOAT_EQ(k.diameter[comp::kRearTubesheetBolting - kFirstBolting], rear == 5.0f ? 0.0f : 0.625f);
    }
}

TEST_F(FinalChecks, BodyFlangeTypesAndJointType10) {
    fresh();
    const float types[7] = {19, 11, 26, 1, 21, 28, 18};  // flanges 17-23
    for (int f = 17; f <= 23; ++f) {
        ZMAT(f) = 1109;
        ZTYP(f) = types[f - 17];
    }
    RAW_INPUT(1003) = 1;
    TUBE_JOINT_DATA(tjd::kJointType) = 10;
    B_FINCHK();
    for (int f = 17; f <= 23; ++f) {
        const bool advised_against = f == 17 || f == 19 || f == 23;  // types 18-20, 25-27
        EXPECT_EQ(messages(877, f), advised_against ? 1 : 0) << f;
        EXPECT_EQ(messages(942, f), (f == 17 || f == 18) ? 1 : 0) << f;
    }
    EXPECT_EQ(messages(878, 38), 1) << lines();
}

TEST_F(FinalChecks, FloatingTubesheetAgainstTheOuterTubeLimit) {
    struct Case {
        float rear, diameter, limit;  // inches
        bool message;
    };
    const Case cases[] = {
        {5, 30.0f, 29.9f, true},   // closer than 2 x 1/8 in
        {5, 29.5f, 29.9f, true},   // below the limit
        {5, 30.0f, 29.5f, false},  // 1/2 in apart
        {4, 30.0f, 29.9f, false},  // not a floating head
    };
    for (const Case& c : cases) {
        fresh();
        RAW_INPUT(202) = c.rear;
        ZDIME(comp::kRearTubesheet) = c.diameter;
        ZDIMI(comp::kTubes) = c.limit;
        B_FINCHK();
        EXPECT_EQ(messages(904, 12, c.limit, c.diameter), c.message ? 1 : 0) << lines();
    }
}

TEST_F(FinalChecks, StandardFlangesInMultipassUnits) {
    struct Case {
        float passes, exchanger_type;
        std::vector<int> listed;
    };
    const Case cases[] = {
        {2, 1, {17, 19}},
        {4, 1, {17, 18, 19, 20, 22, 23}},
        {1, 1, {}},
        {4, 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.passes);
        fresh();
        ZDIMC(slot::kTubeSide) = c.passes;
        EXCHANGER_TYPE() = c.exchanger_type;
        for (int f = 17; f <= 23; ++f) {
            ZMAT(f) = 1109;
            ZTYP(f) = static_cast<float>(51 + (f - 17) % 4);  // 51-54
        }
        B_FINCHK();
        for (int f = 17; f <= 23; ++f) {
            bool listed = false;
            for (const int l : c.listed) listed = listed || l == f;
            EXPECT_EQ(messages(968, f), listed ? 1 : 0) << f;
        }
    }
}

TEST_F(FinalChecks, CentreOfGravityOutsideTheSaddles) {
    struct Case {
        float cog, saddle47, saddle48;
        int saddle;  // 0: no message
    };
    const Case cases[] = {
        {100, 120, 400, 47},
        {450, 120, 400, 48},
        {200, 120, 400, 0},
        {400, 300, 100, 48},  // saddle 48 before 47, beyond both
        {100, 0, 400, 0},     // saddle 47 not placed
    };
    for (const Case& c : cases) {
        fresh();
        ZDIMC(slot::kExchanger) = 1;
        ZDIMH(slot::kTubesheetShellSide) = c.cog;
        ZDIMA(comp::kSupportA) = c.saddle47;
        ZDIMA(comp::kSupportB) = c.saddle48;
        B_FINCHK();
        if (c.saddle == 0) {
            EXPECT_EQ(message_count(), 0) << lines();
        } else {
            const float at = c.saddle == 47 ? c.saddle47 : c.saddle48;
            EXPECT_EQ(messages(972, c.saddle, c.cog, at), 1) << lines();
        }
    }
    // A vertical vessel has no saddles.
    fresh();
    ZDIMC(slot::kExchanger) = 2;
    ZDIMH(slot::kTubesheetShellSide) = 100;
    ZDIMA(comp::kSupportA) = 120;
    ZDIMA(comp::kSupportB) = 400;
    B_FINCHK();
    EXPECT_EQ(message_count(), 0) << lines();
}

}  // namespace
