// Body flanges, components 24 and 25 and the tubesheets (B_ASGFLG, B_ASGFLL,
// B_ASGC24, B_ASGTSH).
#include <vector>

#include "assignment_fixture.h"
#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "input/assignment_messages.h"
#include "input/flange_assignment.h"

namespace {

using assign_test::AssignmentRun;

class Flanges : public AssignmentRun {
protected:
    void SetUp() override {
        AssignmentRun::SetUp();
        DESIGN_CODE() = 1.0f;
        CODE_FAMILY() = 1.0f;
        EXCHANGER_TYPE() = static_cast<float>(exch::kFloatingHead);
    }
    // The seven calls of the input assignment, in its order.
    static void assign_all() {
        const float flanges[7][3] = {{19, 103, 33}, {17, 101, 31}, {21, 101, 35}, {22, 105, 36},
                                     {18, 102, 32}, {20, 104, 34}, {23, 105, 36}};
        start_body_flange_assignment();
        for (const auto& f : flanges) B_ASGFLG(f[0], f[1], f[2]);
        B_ASGFLL();
    }
    static std::vector<int> listed() {
        std::vector<int> out;
        for (int j = 17; j <= 23; ++j)
            if (ZMAT(j) > 0.0f) out.push_back(j);
        return out;
    }
};

// Design code 1 with no materials given: every flange the end codes need
// gets SA-516 70 (1109), its bolting SA-193 B7 (1159) and its gasket the
// spiral-wound gasket (1320). Front end 1 and rear end 5 need 17, 18, 19 and
// 21 to 23.
TEST_F(Flanges, DefaultMaterialsOfDesignCodeOne) {
    RAW_INPUT(201) = 1.0f;
    RAW_INPUT(202) = 5.0f;
    assign_all();
    EXPECT_EQ(listed(), (std::vector<int>{17, 18, 19, 21, 22, 23}));
    for (int j : {17, 18, 19, 21, 22, 23}) {
        EXPECT_EQ(ZMAT(j), 1109.0f) << j;
        EXPECT_EQ(ZTYP(j), 11.0f) << j;
        EXPECT_EQ(ZNO(j), 1.0f) << j;
    }
    for (int s : {101, 102, 103, 105}) EXPECT_EQ(ZMAT(s), 1159.0f) << s;
    for (int t : {31, 32, 33, 35, 36}) EXPECT_EQ(ZMAT(t), 1320.0f) << t;
    EXPECT_EQ(ZMAT(comp::kRearCoverBolting), 0.0f);  // rear cover flange 20 is not needed
    EXPECT_EQ(ZMAT(comp::kRearCoverGasket), 0.0f);
}

TEST_F(Flanges, WhichFlangesTheEndCodesNeed) {
    struct Case {
        float front, rear, exchanger;
        std::vector<int> flanges;
    };
    const std::vector<Case> cases = {
        {1, 5, exch::kNoBundle, {17, 18, 19, 21, 22}},  // no shell cover flange without a bundle
        {2, 2, exch::kFixed, {17, 18}},                 // bonnets
        {2, 7, exch::kUTube, {17, 21}},                 // U-bundle behind a welded shell cover
        {1, 1, exch::kFixed, {17, 18, 19, 20}},         // channels with covers
        {4, 5, exch::kFloatingHead, {18, 19, 22, 23}},  // front end 4 drops the front shell flange
        // An N front end welds its tubesheet to the shell whatever the rear
        // end: a P end (4) keeps only its channel cover flange 19 (its
        // floating head's cover flange 20 under cover kind 301 = 1), a W end
        // (8) its rear joint 18 and 22.
        {4, 4, exch::kFloatingHead, {19, 20}},
        {4, 8, exch::kFloatingHead, {18, 19, 22}},
        {1, 4, exch::kFloatingHead, {17, 19, 20, 21}},  // an A front bolts its tubesheet to the shell flange
    };
    for (const Case& c : cases) {
        reset_run_state();
        RAW_INPUT_BLOCK = {};
        DESIGN_CODE() = 1.0f;
        CODE_FAMILY() = 1.0f;
        EXCHANGER_TYPE() = c.exchanger;
        RAW_INPUT(201) = c.front;
        RAW_INPUT(202) = c.rear;
        assign_all();
        EXPECT_EQ(listed(), c.flanges) << c.front << " " << c.rear;
    }
}

// A stationary tubesheet the input welds to the shell (214 = 2) leaves no
// front shell flange, whatever the rear end (A front: the channel flange 17
// stays, bolted to the tubesheet).
TEST_F(Flanges, ATubesheetWeldedToTheShellHasNoShellFlange) {
    for (float rear : {4.0f, 5.0f, 7.0f, 8.0f}) {
        reset_run_state();
        RAW_INPUT_BLOCK = {};
        DESIGN_CODE() = 1.0f;
        CODE_FAMILY() = 1.0f;
        EXCHANGER_TYPE() = rear == 7.0f ? static_cast<float>(exch::kUTube) : static_cast<float>(exch::kFloatingHead);
        RAW_INPUT(201) = 1.0f;
        RAW_INPUT(202) = rear;
        RAW_INPUT(214) = 2.0f;
        assign_all();
        EXPECT_EQ(ZMAT(comp::kFrontShellFlange), 0.0f) << rear;
        EXPECT_EQ(ZMAT(comp::kFrontTubesheetFlange), 1109.0f) << rear;
    }
}

// Other design codes give the default-material code 1; the set's material
// items come first.
TEST_F(Flanges, SetMaterialsAndOtherCodes) {
    RAW_INPUT(201) = 2.0f;
    RAW_INPUT(202) = 2.0f;
    RAW_INPUT(588) = 1124.0f;  // head set flange material
    DESIGN_CODE() = 3.0f;
    assign_all();
    EXPECT_EQ(ZMAT(comp::kFrontTubesheetFlange), 1124.0f);
    EXPECT_EQ(ZMAT(comp::kFrontTubesheetBolting), 1.0f);
    EXPECT_EQ(ZMAT(comp::kFrontTubesheetGasket), 1.0f);
}

// The bolting of the front tubesheet and front shell flanges takes the
// larger of their values, in either order.
TEST_F(Flanges, SharedBoltingTakesTheLargerValue) {
    for (const auto& values : {std::pair{1.5f, 2.0f}, std::pair{2.0f, 1.5f}}) {
        reset_run_state();
        RAW_INPUT(3206) = values.first;   // flange 17, column 2
        RAW_INPUT(3207) = values.second;  // flange 21, column 3
        B_ASGFLG(17.0f, 101.0f, 31.0f);
        B_ASGFLG(21.0f, 101.0f, 35.0f);
        EXPECT_EQ(ZDIMA(comp::kFrontTubesheetBolting), 2.0f);
    }
}

// A standard rated flange: series 1 to 4 give types 51 to 54, the rating
// code its rating. A flange without a series of its own keeps the series of
// the flange assigned before it.
TEST_F(Flanges, StandardRatedFlanges) {
    RAW_INPUT(602) = 1109.0f;  // flange 19
    RAW_INPUT(3105) = 2.0f;    // kind: standard rated
    RAW_INPUT(3145) = 3.0f;    // rating code 3
    B_ASGFLG(19.0f, 103.0f, 33.0f);
    EXPECT_EQ(ZTYP(comp::kFrontCoverFlange), 51.0f);  // series 1 when none is given
    EXPECT_EQ(ZDIMG(comp::kFrontCoverBolting), 400.0f);

    RAW_INPUT(3135) = 3.0f;  // flange 19 in series 3
    RAW_INPUT(652) = 1109.0f;
    RAW_INPUT(3106) = 2.0f;  // flange 17 standard rated, no series of its own
    B_ASGFLG(19.0f, 103.0f, 33.0f);
    B_ASGFLG(17.0f, 101.0f, 31.0f);
    EXPECT_EQ(ZTYP(comp::kFrontCoverFlange), 53.0f);
    EXPECT_EQ(ZTYP(comp::kFrontTubesheetFlange), 53.0f);  // flange 19's series 3

    // A new assignment pass starts from series 0: flange 17 alone is series 1.
    start_body_flange_assignment();
    B_ASGFLG(17.0f, 101.0f, 31.0f);
    EXPECT_EQ(ZTYP(comp::kFrontTubesheetFlange), 51.0f);

    // The head set's default series applies to every flange of the set.
    RAW_INPUT(592) = 2.0f;
    B_ASGFLG(17.0f, 101.0f, 31.0f);
    EXPECT_EQ(ZTYP(comp::kFrontTubesheetFlange), 52.0f);
}

// The switch of column 3164 holds from flange to flange of a pass: flange
// 19's switch 2 marks flange 17 too (ZDIMJ = 1) and gives ZOD(slot::kExchanger) = 4 once;
// a flange's own switch 1 ends it for the flanges after it.
TEST_F(Flanges, FacingSwitchCarriesToTheNextFlange) {
    RAW_INPUT(3165) = 2.0f;  // flange 19
    RAW_INPUT(3168) = 1.0f;  // flange 22
    start_body_flange_assignment();
    B_ASGFLG(19.0f, 103.0f, 33.0f);
    B_ASGFLG(17.0f, 101.0f, 31.0f);
    B_ASGFLG(21.0f, 101.0f, 35.0f);
    B_ASGFLG(22.0f, 105.0f, 36.0f);
    B_ASGFLG(18.0f, 102.0f, 32.0f);
    expect_slots({
        {ZOD, slot::kExchanger, 4.0f}, {ZDIMJ, comp::kFrontCoverFlange, 1.0f},
        {ZDIMJ, comp::kFrontTubesheetFlange, 1.0f}, {ZDIMJ, comp::kFrontShellFlange, 1.0f},
        {ZDIMJ, comp::kRearShellFlange, 0.0f}, {ZDIMJ, comp::kRearTubesheetFlange, 0.0f}
    });

    // A new pass, or a new run, starts without a switch.
    for (int restart = 0; restart < 2; ++restart) {
        B_ASGFLG(19.0f, 103.0f, 33.0f);  // switch 2 again
        if (restart == 0)
            start_body_flange_assignment();
        else
            reset_run_state();
        ZDIMJ(comp::kFrontTubesheetFlange) = 0.0f;
        B_ASGFLG(17.0f, 101.0f, 31.0f);
        EXPECT_EQ(ZDIMJ(comp::kFrontTubesheetFlange), 0.0f) << restart;
    }
}

// Rating codes 1..24 (B16.5 classes, classes 10 to 100, PN 6 to PN 320);
// other values stay as entered.
TEST(FlangeRatings, CodesAndValues) {
    struct Case {
        float code, rating;
    };
    const Case cases[] = {{1, 150}, {3, 400}, {3.9f, 400}, {7, 2500}, {8, 10}, {14, 100}, {15, 6},
                          {20, 64}, {22, 160}, {23, 250}, {24, 320}, {25, 25}, {150, 150}, {0.5f, 0.5f}};
    for (const Case& c : cases) EXPECT_EQ(flange_rating_value(c.code), c.rating) << c.code;
}

// Style codes of a designed flange, with the CODAP values of design code 2.
TEST_F(Flanges, StyleCodes) {
    struct Case {
        float style, code, type;
    };
    const Case cases[] = {{1, 1, 32}, {2, 1, 31}, {8, 1, 11}, {8, 2, 16}, {11, 2, 15}, {18, 1, 27}};
    for (const Case& c : cases) {
        reset_run_state();
        DESIGN_CODE() = c.code;
        RAW_INPUT(3115) = c.style;
        B_ASGFLG(19.0f, 103.0f, 33.0f);
        EXPECT_EQ(ZTYP(comp::kFrontCoverFlange), c.type) << c.style << " " << c.code;
        EXPECT_EQ(ZDIMN(comp::kFrontCoverFlange), c.style);
    }
}

// A ring-joint facing (form code 9) under design code 1 has the flange's own
// gasket J + 14: the gasket inputs land on component 37 for flange 23, and a
// gasket that is no ring joint is flagged.
TEST_F(Flanges, RingJointFacing) {
    RAW_INPUT(3129) = 9.0f;   // flange 23, column 5
    RAW_INPUT(3269) = 30.5f;  // gasket outside diameter
    B_ASGFLG(23.0f, 105.0f, 36.0f);
    EXPECT_EQ(ZOD(comp::kTubeProjections), 30.5f);
    EXPECT_EQ(ZOD(comp::kRearShellGasket), 0.0f);
    EXPECT_EQ(count(asgmsg::kRingJointGasket, 23), 1);

    reset_run_state();
    open_results_file(results.c_str());
    RAW_INPUT(3129) = 9.0f;
    DESIGN_CODE() = 1.0f;
    ZMAT(comp::kTubeProjections) = 1328.0f;  // a ring joint
    const int before = count(asgmsg::kRingJointGasket);
    B_ASGFLG(23.0f, 105.0f, 36.0f);
    EXPECT_EQ(count(asgmsg::kRingJointGasket), before);
}

// Facing codes 3 to 5 take a 1/8 in and a 1/64 in default (3.175 mm and
// 0.396875 mm in SI input).
TEST_F(Flanges, FacingDefaults) {
    for (float system : {1.0f, 2.0f}) {
        reset_run_state();
        units(system);
        ZTKS(slot::kShellSide) = system;
        RAW_INPUT(3125) = 4.0f;  // flange 19
        B_ASGFLG(19.0f, 103.0f, 33.0f);
        const float l = system > 1.0f ? 25.4f : 1.0f;
        EXPECT_FLOAT_EQ(ZDIMH(comp::kFrontCoverFlange), 0.125f * l);
        EXPECT_FLOAT_EQ(ZDIMG(comp::kAxialNozzlePipe), 0.015625f * l);
    }
}

// Component 25 behind a floating head with a backing device: two pieces of
// kind 1 unless given, or the standard word's count.
TEST_F(AssignmentRun, BackingRingOfAFloatingHead) {
    RAW_INPUT(202) = 5.0f;
    B_ASGC24(25);
    EXPECT_EQ(ZMAT(comp::kExtraFlangeB), 1.0f);
    EXPECT_EQ(ZNO(comp::kExtraFlangeB), 2.0f);
    EXPECT_EQ(ZTYP(comp::kExtraFlangeB), 1.0f);

    reset_run_state();
    units(1);
    RAW_INPUT(202) = 5.0f;
    RUN_CONTROL(194) = 3.0f;
    RAW_INPUT(977) = 1109.0f;
    RAW_INPUT(980) = 40.0f;  // outside diameter
    RAW_INPUT(738) = 42.0f;  // replaced by the rear tubesheet flange's value
    B_ASGC24(25);
    EXPECT_EQ(ZNO(comp::kExtraFlangeB), 3.0f);
    EXPECT_EQ(ZMAT(comp::kExtraFlangeB), 1109.0f);
    EXPECT_EQ(ZOD(comp::kExtraFlangeB), 42.0f);
}

// Tubesheets: the pitch pattern of item 1012 (3 when not given), the kinds
// by the end codes, and the note on the third source of the tube-side datum.
TEST_F(AssignmentRun, Tubesheets) {
    RAW_INPUT(201) = 2.0f;
    RAW_INPUT(202) = 5.0f;
    EXCHANGER_TYPE() = static_cast<float>(exch::kFloatingHead);
    RAW_INPUT(1002) = 1109.0f;
    RAW_INPUT(1031) = 60.0f;  // tubesheet 11 outside diameter
    B_ASGTSH(11);
    B_ASGTSH(12);
    expect_slots({
        {ZDIMD, comp::kTubes, 3.0f}, {ZDIMS, comp::kTieRods, 8.0f}, {ZTYP, comp::kFrontTubesheet, 1.0f},
        {ZTYP, comp::kRearTubesheet, 2.0f}, {ZMAT, comp::kRearTubesheet, 1109.0f}, {ZOD, comp::kFrontTubesheet, 60.0f}
    });
    EXPECT_EQ(count(asgmsg::kThirdTubesheetSource), 0);

    reset_run_state();
    RAW_INPUT(1012) = 5.0f;
    RAW_INPUT(3872) = 7.0f;
    B_ASGTSH(11);
    EXPECT_EQ(ZDIMS(comp::kTieRods), 1.0f);
    EXPECT_EQ(ZDIMM(comp::kKettleWeir), 5.0f);
    EXPECT_EQ(ZDIMD(slot::kTubeSide), 7.0f);
    EXPECT_EQ(count(asgmsg::kThirdTubesheetSource, 11), 1);
}

}  // namespace
