// The shipped examples through run set-up and the calculation driver: each
// gives the exchanger type, head codes, closure types and components its
// first record describes, and its side pressures in stress units.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/change_arrays.h"
#include "common/component_master.h"
#include "common/interface_tables.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/run_texts.h"
#include "common/setup_status.h"
#include "engine/calculation_driver.h"
#include "engine/run_setup.h"
#include "run_folders.h"

namespace {

struct Example {
    const char* name;
    float shell_type, front_code, rear_code, closure5, closure6, closure7, exchanger;
    std::vector<int> present;  // components with a material
    std::vector<int> absent;
    float shell_stress, tube_stress;  // design pressures in stress units
};

const Example kExamples[] = {
    // Bonnets front and rear (kind 3, rear cylinder given): 21 and 21.
    {"BEM_CS", 10, 21, 21, 2, 2, 0, 1, {1, 2, 3, 5, 6}, {4, 7, 126, 127}, 150, 240},
    // A channel with a flat cover (11), S floating head behind an ellipsoidal
    // shell cover (51) with its floating-head cover (closure type 5); the
    // design basis gives the shell cover the rear class's closure type 2.
    {"AES_CS", 10, 11, 51, 1, 5, 2, 3, {1, 2, 4, 5, 6, 7}, {3, 126, 127}, 200, 100},
    // U-bundle behind an ellipsoidal shell cover (71, shell cover closure 2);
    // SI: 10 bar = 1.0 N/mm2, 40 bar = 4.0 N/mm2.
    {"BEU_CS", 10, 21, 71, 2, 0, 2, 2, {1, 2, 5, 7}, {3, 4, 6, 126, 127}, 1.0f, 4.0f},
    // Kettle (shell type 60) with a pull-through floating head (62). Shell
    // side 18 bar plus the static head of 700 kg/m3 over the kettle's
    // 1524 mm: 700 x 9.807e-9 N/mm3 x 1524 mm = 0.0104621 N/mm2, so
    // 1.8 + 0.0104621 = 1.8104621 N/mm2; tube side 12 bar = 1.2 N/mm2. The
    // shell cover takes closure type 2 of rear head T2 (62).
    {"AKT_CS", 60, 11, 62, 1, 5, 2, 4, {1, 2, 5, 6, 7, 126, 127}, {3, 4}, 1.8104621f, 1.2f},
    // No bundle: ellipsoidal heads on the shell (23, closure 2); the tube side
    // takes the shell side's 100 psi.
    {"NOBUNDLE", 10, 23, 23, 2, 2, 0, 5, {1, 5, 6}, {2, 3, 4, 7}, 100, 100},
};

class Examples : public ::testing::Test {
protected:
    void SetUp() override {
        capture_host();
        RAW_INPUT_BLOCK = {};
    }
    void TearDown() override { RAW_INPUT_BLOCK = {}; }

    // Reads `name`.ZTT through run set-up and runs the calculation driver.
    void run(RunFolders& f, const std::string& name) {
        f.stage_standard_tables();
        std::filesystem::copy_file(std::string(QEL_SOURCE_DIR) + "/examples/" + name + ".ZTT",
                                   f.work + name + ".ZTT");
        RUN_NAMES.run_kind.assign("2");
        RUN_NAMES.base_name.assign(name);
        KMAIN();
        ASSERT_EQ(SETUP_FAILED(), 0) << name;
        B_bmain1();
    }
};

TEST_F(Examples, ConfigurationOfEveryExample) {
    for (const Example& e : kExamples) {
        RunFolders f;
        RAW_INPUT_BLOCK = {};
        run(f, e.name);
        std::ostringstream got;
        got << ZTYP(comp::kShell) << " " << ZTYP(comp::kFrontHeadCylinder) << " " << ZTYP(comp::kRearHeadCylinder) << " | " << ZTYP(comp::kFrontHeadCover) << " " << ZTYP(comp::kRearHeadCover) << " " << ZTYP(comp::kShellCover)
            << " | " << EXCHANGER_TYPE();
        std::ostringstream want;
        want << e.shell_type << " " << e.front_code << " " << e.rear_code << " | " << e.closure5 << " "
             << e.closure6 << " " << e.closure7 << " | " << e.exchanger;
        EXPECT_EQ(got.str(), want.str()) << e.name;
        for (int c : e.present) EXPECT_GT(ZMAT(c), 0.0f) << e.name << " component " << c;
        for (int c : e.absent) EXPECT_EQ(ZMAT(c), 0.0f) << e.name << " component " << c;
        EXPECT_NEAR(SS_DESIGN_PRESSURE(), e.shell_stress, 2e-6f * e.shell_stress) << e.name;
        EXPECT_NEAR(TS_DESIGN_PRESSURE(), e.tube_stress, 2e-6f * e.tube_stress) << e.name;
    }
}

TEST_F(Examples, DetailsTheExamplesShow) {
    {
        RunFolders f;
        run(f, "BEM_CS");
        // Bonnet covers take their head cylinders' 24 in diameter.
        EXPECT_EQ(ZOD(comp::kFrontHeadCover), 24.0f);
        EXPECT_EQ(ZOD(comp::kRearHeadCover), 24.0f);
        EXPECT_EQ(ZDIMR(slot::kShellSide), 150.0f);
        EXPECT_EQ(ZDIMD(slot::kExchanger), 24.0f);
    }
    {
        RunFolders f;
        RAW_INPUT_BLOCK = {};
        run(f, "AKT_CS");
        EXPECT_EQ(ZOD(comp::kKettleShell), 1524.0f);
        EXPECT_EQ(ZTYP(comp::kKettleReducer), 6.0f);    // a conical reducer
        EXPECT_EQ(ZTYP(comp::kKettleWeir), 0.0f);     // the weir stays
        EXPECT_EQ(ZMAT(comp::kKettleWeir), 1.0f);
        EXPECT_EQ(ZDIMM(comp::kShellSideEnds), 1524.0f); // liquid height: the kettle's diameter
        EXPECT_NEAR(ZTYP(slot::kShellSide), 18.104621f, 2e-5f);
    }
    {
        RunFolders f;
        RAW_INPUT_BLOCK = {};
        run(f, "NOBUNDLE");
        EXPECT_EQ(RAW_INPUT(203), 10.0f);  // shell code of a vessel without a bundle
        EXPECT_EQ(ZOD(comp::kFrontHeadCover), 30.0f);           // heads on the shell
        EXPECT_EQ(ZOD(comp::kRearHeadCover), 30.0f);
        EXPECT_EQ(TS_EXTERNAL_PRESSURE(), 15.0f);
    }
}

// The examples' nozzles, tubes and flanges as the assignment leaves them.
TEST_F(Examples, NozzlesTubesAndFlanges) {
    struct Flanges {
        const char* name;
        std::vector<int> present;
    };
    // Flanges the end codes need: bonnets 17 and 18; a channel with its
    // cover (19) before a floating head (21, 22, 23); a U-bundle behind a
    // welded shell cover (17, 21); a kettle whose pull-through head has no
    // shell-cover joint (17, 18, 19, 21).
    const Flanges flanges[] = {{"BEM_CS", {17, 18}},
                               {"AES_CS", {17, 18, 19, 21, 22, 23}},
                               {"BEU_CS", {17, 21}},
                               {"AKT_CS", {17, 18, 19, 21}},
                               {"NOBUNDLE", {}}};
    for (const Flanges& e : flanges) {
        RunFolders f;
        RAW_INPUT_BLOCK = {};
        run(f, e.name);
        std::vector<int> present;
        for (int j = 17; j <= 23; ++j)
            if (ZMAT(j) > 0.0f) present.push_back(j);
        EXPECT_EQ(present, e.present) << e.name;
        // Design code 1 without flange materials: SA-516 70, SA-193 B7 and
        // spiral-wound gaskets.
        for (int j : e.present) EXPECT_EQ(ZMAT(j), 1109.0f) << e.name << " " << j;
        if (!e.present.empty()) {
            EXPECT_EQ(ZMAT(comp::kFrontTubesheetBolting), 1159.0f) << e.name;
            EXPECT_EQ(ZMAT(comp::kFrontTubesheetGasket), 1320.0f) << e.name;
        }
    }
    {
        RunFolders f;
        RAW_INPUT_BLOCK = {};
        run(f, "BEM_CS");
        EXPECT_FLOAT_EQ(ZTKS(comp::kTubes), 0.065f);  // 16 BWG
        EXPECT_EQ(ZOD(comp::kTubes), 0.75f);
        EXPECT_EQ(ZDIMB(comp::kTubes), 192.0f);
        EXPECT_EQ(ZDIMC(slot::kTubeSide), 2.0f);
        EXPECT_EQ(ZDIMC(comp::kTubes), 1.0f);          // 30 degree layout
        EXPECT_EQ(ZDIMG(comp::kTubeProjections), 0.125f);        // projection not given
        EXPECT_EQ(ZOD(slot::kShellSide), 150.0f);
        EXPECT_EQ(ZOD(slot::kTubeSide), 300.0f);
        for (int c = 61; c <= 64; ++c) {
            EXPECT_EQ(ZOD(c), 6.625f) << c;
            EXPECT_FLOAT_EQ(ZTKS(c), 0.28f) << c;
            EXPECT_EQ(ZTYP(c), 51.0f) << c;
            EXPECT_EQ(ZMAT(c), 1.0f) << c;
            EXPECT_EQ(ZMAT(c + 20), 1.0f) << c;
        }
        EXPECT_EQ(ZMAT(comp::kNozzleFirst + 4), 0.0f);
        EXPECT_EQ(LABEL_TABLE(1).str(), "S1 Shell inlet");
        EXPECT_EQ(LABEL_TABLE(3).str(), "T1 Tube inlet");
    }
    {
        RunFolders f;
        RAW_INPUT_BLOCK = {};
        run(f, "BEU_CS");
        EXPECT_EQ(ZOD(comp::kTubes), 19.05f);
        EXPECT_EQ(ZDIMG(comp::kTubeProjections), 0.0f);  // projection given as 0
        EXPECT_EQ(ZDIMC(slot::kTubeSide), 2.0f);
    }
    {
        RunFolders f;
        RAW_INPUT_BLOCK = {};
        run(f, "NOBUNDLE");
        // Labels without a mark: every nozzle of a vessel without a bundle
        // is on the shell side.
        EXPECT_EQ(LABEL_TABLE(1).str(), "S1 Inlet");
        EXPECT_EQ(LABEL_TABLE(2).str(), "S2 Outlet");
        EXPECT_EQ(ZOD(comp::kNozzleFirst), 4.5f);
        EXPECT_EQ(ZTYP(comp::kSupportA), 81.0f);
        EXPECT_EQ(ZTYP(comp::kSupportB), 81.0f);
        EXPECT_EQ(ZDIMB(comp::kSupportA), 120.0f);
        EXPECT_EQ(ZMAT(comp::kTubes), 0.0f);  // no tubes
    }
}

// A fixed-tubesheet exchanger with an A channel (front end 1) and an M bonnet
// (rear end 2, ellipsoidal): head codes 11 and 21, exchanger type 1.
TEST_F(Examples, ChannelAndBonnetFixedTubesheets) {
    RunFolders f;
    const std::string input =
        "\"AEM fixture\"\n"
        "\"MolvaTech/Z-TOR\"\n"
        "\"[BeginApplication]\",\"VANTO\",\"\",\"\",0,1\n"
        "\"[Input-Scalar]\",\"\",\"\",\"\",0,0\n"
        "\"Front end\",\"\",\"\",\"1\",201,1\n"
        "\"Rear end\",\"\",\"\",\"1\",202,2\n"
        "\"Rear cover\",\"\",\"\",\"1\",301,3\n"
        "\"Rear cover\",\"\",\"\",\"1\",302,1\n"
        "\"Rear head cylinder\",\"\",\"\",\"1\",501,1\n"
        "\"Shell\",\"\",\"\",\"1\",451,1\n"
        "\"Shell\",\"\",\"\",\"1\",454,24\n"
        "\"Input check\",\"\",\"\",\"1\",4982,1\n"
        "\"[Results-Scalar]\",\"\",\"\",\"\",0,0\n";
    f.stage_standard_tables();
    f.put(f.work, "AEM.ZTT", input);
    RUN_NAMES.run_kind.assign("2");
    RUN_NAMES.base_name.assign("AEM");
    KMAIN();
    ASSERT_EQ(SETUP_FAILED(), 0);
    B_bmain1();
    EXPECT_EQ(ZTYP(comp::kFrontHeadCylinder), 11.0f);
    EXPECT_EQ(ZTYP(comp::kRearHeadCylinder), 21.0f);
    EXPECT_EQ(ZTYP(comp::kFrontHeadCover), 1.0f);
    EXPECT_EQ(ZTYP(comp::kRearHeadCover), 2.0f);
    EXPECT_EQ(EXCHANGER_TYPE(), 1.0f);
}

// The calculation driver fills the design-code 2 and 3 record only under
// those codes.
TEST_F(Examples, DesignCodeRecordOnlyUnderCodesTwoAndThree) {
    for (float code : {1.0f, 2.0f, 3.0f, 4.0f}) {
        RunFolders f;
        RAW_INPUT_BLOCK = {};
        RAW_INPUT(1) = 1;
        RAW_INPUT(2) = code;
        RAW_INPUT(3000) = 3;
        B_bmain1();
        EXPECT_EQ(XY_RECORD(2), code == 2.0f || code == 3.0f ? 2.0f : 0.0f) << code;
    }
}

}  // namespace
