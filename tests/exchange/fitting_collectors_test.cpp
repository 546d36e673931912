// The fittings along the shell with their distances from the front tubesheet
// and from the farthest head nozzle, and the assembly lengths with and
// without the gaskets.
#include <gtest/gtest.h>

#include <string>

#include "collector_fixture.h"
#include "common/interface_tables.h"
#include "common/raw_input.h"
#include "exchange/fitting_collectors.h"

namespace {

using collector_test::block;
using collector_test::CollectorRun;
using collector_test::keys;
using collector_test::Lines;

class FittingCollectors : public CollectorRun {};

std::string name_row(const std::string& name) { return "\"" + name + std::string(24 - name.size(), ' ') + "\", "; }

TEST_F(FittingCollectors, NozzlesSupportsBeltsAndTheCentreOfGravity) {
    // Two head nozzles: nozzle 1 (class 1) at elevation 4 on a head of 6,
    // reach 10; nozzle 2 (class 2) at 8. A shell nozzle 3 at 100 from the
    // tubesheet. m = 10.
    LABEL_TABLE(1).assign("T1");
    LABEL_TABLE(2).assign("T2");
    LABEL_TABLE(3).assign("S10");
    ZDIMA(comp::kFrontHeadCover) = 6.0f;
    ZMAT(comp::kNozzleFirst) = 1109.0f;
    ZNO(comp::kNozzleFirst) = 1.0f;
    ZDIMD(comp::kNozzleFirst) = 4.0f;
    ZDIMF(comp::kNozzleFirst) = 5.0f;
    ZOD(comp::kNozzleFirst) = 4.5f;
    ZMAT(comp::kNozzleFirst + 1) = 1109.0f;
    ZNO(comp::kNozzleFirst + 1) = 2.0f;
    ZDIMA(comp::kNozzleFirst + 1) = 8.0f;
    ZDIMF(comp::kNozzleFirst + 1) = 2.0f;
    ZMAT(comp::kNozzleFirst + 2) = 1109.0f;
    ZNO(comp::kNozzleFirst + 2) = 5.0f;
    ZDIMA(comp::kNozzleFirst + 2) = 100.0f;
    ZDIMD(comp::kNozzleFirst + 2) = 12.0f;
    ZDIMF(comp::kNozzleFirst + 2) = 1.0f;
    ZOD(comp::kNozzleFirst + 2) = 6.625f;
    ZDIMH(comp::kFittingFirst + 2) = 1.5f;  // the shell nozzle's offset
    // Supports A and B, a vapour belt on component 116, the centre of gravity.
    ZMAT(comp::kSupportA) = 1109.0f;
    ZDIMA(comp::kSupportA) = 20.0f;
    ZDIME(comp::kSupportA) = -15.0f;
    ZMAT(comp::kSupportB) = 1109.0f;
    ZDIMA(comp::kSupportB) = 150.0f;
    ZMAT(comp::kJointPartB) = 1109.0f;
    ZTYP(comp::kJointPartB) = 94.0f;
    ZOD(comp::kJointPartB) = 30.0f;
    ZDIMA(comp::kJointPartB) = 60.0f;
    ZDIMH(slot::kTubesheetShellSide) = 85.0f;
    B_RFITS();
    const Lines r = take_results();
    EXPECT_EQ(block(r, "ArCompFittings"),
              (Lines{"ArCompFittings,0,7", name_row("Nozzle+' T1 '"), name_row("Nozzle+' T2 '"),
                     name_row("Nozzle+' S10'"), name_row("ShellSupport+' A'"), name_row("ShellSupport+' B'"),
                     name_row("VaporBelt"), name_row("CenterGravity")}));
    EXPECT_EQ(block(r, "ArFitSide"), (Lines{"ArFitSide,0,3", "2, ", "2, ", "1, "}));
    // Head nozzle 1 stands at the reach itself; the others at their distance.
    EXPECT_EQ(block(r, "ArFitDistFrTubSh"),
              (Lines{"ArFitDistFrTubSh,0,7", "10.000000, ", "8.000000, ", "100.000000, ", "20.000000, ",
                     "150.000000, ", "60.000000, ", "85.000000, "}));
    EXPECT_EQ(block(r, "ArFitDistFrHeadNoz"),
              (Lines{"ArFitDistFrHeadNoz,0,7", "20.000000, ", "18.000000, ", "110.000000, ", "30.000000, ",
                     "160.000000, ", "70.000000, ", "95.000000, "}));
    EXPECT_EQ(block(r, "ArFitOffSet"), (Lines{"ArFitOffSet,0,3", " , ", " , ", "1.500000, "}));
    EXPECT_EQ(block(r, "ArFitElevSh"), (Lines{"ArFitElevSh,0,4", "4.000000, ", " , ", "12.000000, ", "-15.000000, "}));
    EXPECT_EQ(block(r, "ArFitOD"), (Lines{"ArFitOD,0,6", "4.500000, ", " , ", "6.625000, ", " , ", " , ", "30.000000, "}));
}

TEST_F(FittingCollectors, NamesOfTheBeltsAndTheRearCoverNozzle) {
    ZMAT(comp::kJointPartA) = 1109.0f;
    ZTYP(comp::kJointPartA) = 96.0f;
    ZMAT(comp::kExpansionJoint) = 1109.0f;
    ZTYP(comp::kExpansionJoint) = 93.0f;
    ZMAT(comp::kKettleWeir) = 1109.0f;  // the weir
    ZDIMA(comp::kKettleWeir) = 50.0f;
    // A nozzle of class 9 on the rear cover, its label blank: rear tubesheet
    // 120 + cover 10 + its elevation 3.
    ZMAT(comp::kNozzleFirst + 3) = 1109.0f;
    ZNO(comp::kNozzleFirst + 3) = 9.0f;
    ZDIMD(comp::kNozzleFirst + 3) = 3.0f;
    ZDIMA(comp::kRearTubesheet) = 120.0f;
    ZDIMA(comp::kRearHeadCover) = 10.0f;
    B_RFITS();
    const Lines r = take_results();
    EXPECT_EQ(block(r, "ArCompFittings"),
              (Lines{"ArCompFittings,0,4", name_row("Nozzle+'    '"), name_row("Weir"), name_row("DistBeltA"),
                     name_row("ExpansionJoint")}));
    EXPECT_EQ(block(r, "ArFitDistFrTubSh"), (Lines{"ArFitDistFrTubSh,0,2", "133.000000, ", "50.000000, "}));

    // No fitting at all and no centre of gravity: nothing.
    new_run();
    ZTYP(comp::kKettleWeir) = -1.0f;
    ZMAT(comp::kKettleWeir) = 1109.0f;
    B_RFITS();
    EXPECT_TRUE(take_results().empty());
}

// Tubesheets of 2 in with 0.125 in cladding; heads of 12 in; the overall
// lengths 250 and 240.
void lengths() {
    EXCHANGER_TYPE() = 1.0f;
    ZTKS(comp::kFrontTubesheet) = 2.0f;
    ZTKS(comp::kRearTubesheet) = 2.0f;
    ZTKS(comp::kFrontCladding) = 0.125f;
    ZTKS(comp::kRearCladding) = 0.125f;
    ZDIMC(comp::kFrontTubesheet) = 0.25f;
    ZDIMH(comp::kFrontHeadCover) = 12.0f;
    ZDIMH(comp::kRearHeadCover) = 12.0f;
    ZDIMA(comp::kShell) = 200.0f;
    ZDIMA(comp::kRearInnerTubesheet) = 240.0f;
    ZDIMA(comp::kFrontCladding) = 250.0f;
    for (const int gasket : {31, 32, 33, 34, 35, 36}) {
        ZMAT(gasket) = 1320.0f;
        ZTKS(gasket) = 0.125f;
    }
}

TEST_F(FittingCollectors, AssemblyLengthsWithoutGaskets) {
    lengths();
    B_RLENS();
    const Lines r = take_results();
    EXPECT_EQ(keys(r), (Lines{"HdFrLenAssOut", "TubShFrLenOut", "TubShFrThkOut", "TubShFrTSRecOut", "TubShFrCladOut",
                              "ShellLenOut", "TubShReLenOut", "TubShReThkOut", "TubShReCladOut", "HdReLenAssOut",
                              "OverAllLen"}));
    // 2 - 0.25 - 0 + 0.125 = 1.875
    EXPECT_EQ(block(r, "TubShFrLenOut"), Lines{"TubShFrLenOut,1.875000,0"});
    EXPECT_EQ(block(r, "TubShFrThkOut"), Lines{"TubShFrThkOut,2.125000,0"});
    EXPECT_EQ(block(r, "OverAllLen"), Lines{"OverAllLen,250.000000,0"});
}

TEST_F(FittingCollectors, AssemblyLengthsWithGaskets) {
    lengths();
    RUN_CONTROL(rc::kStandardLabelFirst - 1 + 158) = 2.0f;  // gaskets in the lengths
    ZDIMH(comp::kShellCover) = 5.0f;  // a shell cover, its gasket already counted at the shell
    B_RLENS();
    const Lines r = take_results();
    EXPECT_EQ(block(r, "FrHdGaskCov"), Lines{"FrHdGaskCov,0.125000,0"});
    EXPECT_EQ(block(r, "HdFrLenAssOut"), Lines{"HdFrLenAssOut,12.250000,0"});
    EXPECT_EQ(block(r, "ShGaskRe"), Lines{"ShGaskRe,0.125000,0"});
    EXPECT_EQ(block(r, "ShellLenOut"), Lines{"ShellLenOut,200.250000,0"});
    EXPECT_TRUE(block(r, "ShCovGaskCov").empty());
    EXPECT_EQ(block(r, "ShlCovReLenAssOut"), Lines{"ShlCovReLenAssOut,5.000000,0"});
    // 250 and six gaskets of 0.125 (no shell cover gasket).
    EXPECT_EQ(block(r, "OverAllLen"), Lines{"OverAllLen,250.750000,0"});
    EXPECT_EQ(ZNO(comp::kFrontCladding), 250.75f);

    // Without a rear shell gasket the shell cover has its own.
    new_run();
    lengths();
    RUN_CONTROL(rc::kStandardLabelFirst - 1 + 158) = 2.0f;
    ZMAT(comp::kFrontShellGasket) = 0.0f;
    ZDIMH(comp::kShellCover) = 5.0f;
    B_RLENS();
    const Lines cover = take_results();
    EXPECT_TRUE(block(cover, "ShGaskRe").empty());
    EXPECT_EQ(block(cover, "ShCovGaskCov"), Lines{"ShCovGaskCov,0.125000,0"});
    EXPECT_EQ(block(cover, "ShlCovReLenAssOut"), Lines{"ShlCovReLenAssOut,5.125000,0"});
}

TEST_F(FittingCollectors, RecessesAndStubs) {
    lengths();
    RAW_INPUT(201) = 4.0f;
    ZDIMC(comp::kFrontTubesheet) = 2.0f;
    ZDIMG(comp::kFrontTubesheet) = 5.0f;
    ZDIMF(comp::kRearTubesheet) = -0.5f;  // the rear tubesheet stands out by its land
    ZDIMG(comp::kRearTubesheet) = -0.25f;
    B_RLENS();
    const Lines r = take_results();
    EXPECT_EQ(block(r, "TubShFrTSRecOut"), (Lines{"TubShFrTSRecOut,2.000000,0", "TubShFrTSRecOut,5.000000,0"}));
    EXPECT_TRUE(block(r, "TubShFrStubOut").empty());
    EXPECT_EQ(block(r, "TubShReStubOut"), Lines{"TubShReStubOut,-0.750000,0"});
    EXPECT_TRUE(block(r, "TubShReSSRecOut").empty());
    // 2 - 0 - (-0.5) + 0.125 = 2.625 (a negative recess is not subtracted)
    EXPECT_EQ(block(r, "TubShReLenOut"), Lines{"TubShReLenOut,2.625000,0"});
    // Front: not both flanges 17 and 21, so the tube-side recess counts too:
    // 2 - 2 - 0 + 0.125 - 5 < 0, written as it is.
    EXPECT_EQ(block(r, "TubShFrLenOut"), Lines{"TubShFrLenOut,-4.875000,0"});
}

TEST_F(FittingCollectors, ShellAndRearHeadLengthsByExchangerType) {
    struct Case {
        const char* what;
        float type;
        float rear_code;
        const char* shell;
        const char* rear_head;  // "" for none
    };
    const Case cases[] = {
        {"fixed", 1, 0, "ShellLenOut,200.000000,0", "HdReLenAssOut,12.000000,0"},
        {"U-tube: to the rear tubesheet less the shell cover", 2, 0, "ShellLenOut,170.000000,0",
         "HdReLenAssOut,12.000000,0"},
        {"floating head", 3, 0, "ShellLenOut,180.000000,0", ""},
        {"floating head of rear code 45", 3, 45, "ShellLenOut,180.000000,0", "HdReLenAssOut,12.000000,0"},
        {"kettle", 4, 0, "ShellLenOut,190.000000,0", "HdReLenAssOut,12.000000,0"},
    };
    for (const Case& c : cases) {
        new_run();
        lengths();
        EXCHANGER_TYPE() = c.type;
        ZTYP(comp::kRearHeadCylinder) = c.rear_code;
        ZDIMA(comp::kRearTubesheet) = 180.0f;
        ZDIMA(comp::kShellCover) = 10.0f;
        ZNO(comp::kKettleShell) = 190.0f;
        B_RLENS();
        const Lines r = take_results();
        EXPECT_EQ(block(r, "ShellLenOut"), Lines{c.shell}) << c.what;
        EXPECT_EQ(block(r, "HdReLenAssOut"), std::string(c.rear_head).empty() ? Lines{} : Lines{c.rear_head})
            << c.what;
    }
}

}  // namespace
