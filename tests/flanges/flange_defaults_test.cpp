// The flange defaults: type codes by exchanger type and head codes, partner
// flanges, tubesheet types, end flags, counts and their messages.
#include <functional>

#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "example_run.h"
#include "flanges/flange_defaults.h"
#include "materials/lookup_fixture.h"

namespace {

// Runs B_FLSET on global component and raw-input blocks filled by hand and checks the type codes,
// materials and counts it leaves there, along with the messages it records. B_FLSET takes no
// arguments, so each case writes its givens into the blocks, makes the call and reads the same
// slots back. The table test compares slots alone, while the single scenarios after it also count
// message lines. The last fixture runs whole designs from example inputs and looks at both the
// result text and the slots left behind. Because that state outlives a call, the blocks must be
// cleared between cases.
class FlangeDefaults : public lookup_test::LookupRun {
protected:
    // A test sets only the items it is about; whatever it leaves alone reads 0, which the
    // expectations rely on as the absent state.
    void SetUp() override {
        LookupRun::SetUp();
        COMPONENT_MASTER = {};
        RAW_INPUT_BLOCK = {};
    }
    // Clears the blocks again because they are global: a later test in the same program would
    // otherwise start with these flanges and head codes.
    void TearDown() override {
        LookupRun::TearDown();
        COMPONENT_MASTER = {};
        RAW_INPUT_BLOCK = {};
    }
};

TEST_F(FlangeDefaults, CasesOfTheExchangerTypesAndHeads) {
    // The lambdas capture nothing; given and expect communicate only through the global blocks, so
    // a case can be added without touching the loop.
    const struct {
        const char* name;
        std::function<void()> given;
        std::function<void()> expect;
    } cases[] = {
        {"no bundle: steps 5 and 6 skipped, the rest runs",
         [] {
             EXCHANGER_TYPE() = 5;
             // Flange 22 gets a material so that a skipped step 6 shows: the floating-head case
             // below passes the same 1109 on to flange 23, whereas here flange 23 must stay 0.
             ZMAT(comp::kRearShellFlange) = 1109;
             ZOD(slot::kExchanger) = 4;
             ZMAT(comp::kFrontTubesheetFlange) = 1109;
         },
         [] {
             EXPECT_EQ(ZTYP(comp::kFrontTubesheet), 0.0f);
             EXPECT_EQ(ZMAT(comp::kShellCoverFlange), 0.0f);
             EXPECT_EQ(ZNO(comp::kFrontHeadCylinder), 1.0f);
             EXPECT_EQ(ZNO(comp::kRearHeadCylinder), 1.0f);
             EXPECT_EQ(ZNO(comp::kFrontTubesheetFlange), 1.0f);
         }},
        {"fixed: front 31 without flanges 17 and 21 becomes 32; tubesheet types 1, 2 with 24",
         [] {
             EXCHANGER_TYPE() = 1;
             ZTYP(comp::kFrontHeadCylinder) = 31;
             ZMAT(comp::kExtraFlangeB) = 1109;
         },
         [] {
             // The new code 32 is still in the 30s, so the front tubesheet type ends at 0, while
             // the rear, whose head code is 0, keeps its 2.
             EXPECT_EQ(ZTYP(comp::kFrontHeadCylinder), 32.0f);
             EXPECT_EQ(ZTYP(comp::kFrontTubesheet), 0.0f);  // cleared by the head code of the 30s
             EXPECT_EQ(ZTYP(comp::kRearTubesheet), 2.0f);
         }},
        {"fixed: front 32 with flange 21 becomes 31",
         [] {
             EXCHANGER_TYPE() = 1;
             ZTYP(comp::kFrontHeadCylinder) = 32;
             ZMAT(comp::kFrontShellFlange) = 1109;
         },
         [] { EXPECT_EQ(ZTYP(comp::kFrontHeadCylinder), 31.0f); }},
        {"fixed: front 32 keeps flange 17 under closure type 7 with item 207 = 2, and becomes 31",
         [] {
             EXCHANGER_TYPE() = 1;
             ZTYP(comp::kFrontHeadCylinder) = 32;
             // Closure type 7 and item 207 = 2 are the givens that set this case apart: flange 17
             // and its gasket survive although the head code is in the 30s, and the tubesheet type
             // comes out 1 instead of 0.
             ZTYP(comp::kFrontHeadCover) = 7;
             RAW_INPUT(207) = 2;
             ZMAT(comp::kFrontTubesheetFlange) = 1109;
             ZTYP(comp::kFrontTubesheetFlange) = 21;
             ZMAT(comp::kFrontTubesheetGasket) = 1320;
         },
         [] {
             EXPECT_EQ(ZTYP(comp::kFrontHeadCylinder), 31.0f);
             EXPECT_EQ(ZMAT(comp::kFrontTubesheetFlange), 1109.0f);
             EXPECT_EQ(ZMAT(comp::kFrontTubesheetGasket), 1320.0f);
             EXPECT_EQ(ZTYP(comp::kFrontTubesheet), 1.0f);
         }},
        {"fixed: a head code of the 30s clears its end's tubesheet type, flange, gasket and bolting",
         [] {
             EXCHANGER_TYPE() = 1;
             ZTYP(comp::kRearHeadCylinder) = 33;
             // All five rear values start nonzero, so each 0 expected below proves a clearing and
             // not merely an untouched slot.
             ZTYP(comp::kRearTubesheet) = 2;
             ZMAT(comp::kRearTubesheetFlange) = 1109;
             ZTYP(comp::kRearTubesheetFlange) = 21;
             ZMAT(comp::kRearTubesheetGasket) = 1320;
             ZMAT(comp::kRearTubesheetBolting) = 1209;
         },
         [] {
             EXPECT_EQ(ZTYP(comp::kRearTubesheet), 0.0f);
             EXPECT_EQ(ZMAT(comp::kRearTubesheetFlange), 0.0f);
             EXPECT_EQ(ZTYP(comp::kRearTubesheetFlange), 0.0f);
             EXPECT_EQ(ZMAT(comp::kRearTubesheetGasket), 0.0f);
             EXPECT_EQ(ZMAT(comp::kRearTubesheetBolting), 0.0f);
         }},
        {"fixed: closure type 1 at the front gives flange 19 the values of 17",
         [] {
             EXCHANGER_TYPE() = 1;
             ZTYP(comp::kFrontHeadCylinder) = 11;
             ZTYP(comp::kFrontHeadCover) = 1;
             ZMAT(comp::kFrontHeadCover) = 1109;
             // Only flange 17 is filled in; flange 19 starts at 0 throughout, so its material,
             // code, gasket and bolting can only have come from 17.
             ZMAT(comp::kFrontTubesheetFlange) = 1109;
             ZTYP(comp::kFrontTubesheetFlange) = 21;
             ZMAT(comp::kFrontTubesheetGasket) = 1320;
             ZMAT(comp::kFrontTubesheetBolting) = 1209;
         },
         [] {
             EXPECT_EQ(ZMAT(comp::kFrontCoverFlange), 1109.0f);
             EXPECT_EQ(ZTYP(comp::kFrontCoverFlange), 21.0f);
             EXPECT_EQ(ZMAT(comp::kFrontCoverGasket), 1320.0f);
             EXPECT_EQ(ZMAT(comp::kFrontCoverBolting), 1209.0f);
         }},
        {"floating head: flange 22 code 52 becomes 21, flange 23 follows",
         [] {
             EXCHANGER_TYPE() = 3;
             ZTYP(comp::kRearHeadCylinder) = 50;
             ZMAT(comp::kRearShellFlange) = 1109;
             ZTYP(comp::kRearShellFlange) = 52;
             ZMAT(comp::kRearHeadCover) = 1109;
             ZTYP(comp::kRearHeadCover) = 1;
             ZMAT(comp::kRearTubesheetFlange) = 1109;
         },
         [] {
             EXPECT_EQ(ZTYP(comp::kRearShellFlange), 21.0f);
             // Flange 23 must show 21, not the 52 entered for flange 22: it receives the code
             // after the mapping, so copying before mapping would fail here.
             EXPECT_EQ(ZTYP(comp::kShellCoverFlange), 21.0f);
             EXPECT_EQ(ZMAT(comp::kShellCoverFlange), 1109.0f);
             EXPECT_EQ(ZTYP(comp::kRearHeadCover), 5.0f);
             EXPECT_EQ(ZTYP(comp::kRearTubesheetFlange), 11.0f);
         }},
        {"U-tube with rear head 45: step 6 ends at its first test",
         [] {
             EXCHANGER_TYPE() = 2;
             ZTYP(comp::kRearHeadCylinder) = 45;
             ZMAT(comp::kRearShellFlange) = 1109;
             ZTYP(comp::kRearShellFlange) = 21;
             // The 11 differs from flange 22's 21 on purpose. If the step went past its first test
             // and copied flange 22, either the code would change to 21 or the material to 1109.
             ZTYP(comp::kShellCoverFlange) = 11;
         },
         [] {
             EXPECT_EQ(ZMAT(comp::kShellCoverFlange), 0.0f);
             EXPECT_EQ(ZTYP(comp::kShellCoverFlange), 11.0f);
         }},
        {"kettle with rear head 55: closure type 1 becomes 5, flange 18 type 11",
         [] {
             EXCHANGER_TYPE() = 4;
             ZTYP(comp::kRearHeadCylinder) = 55;
             ZTYP(comp::kShellCover) = 1;
             ZMAT(comp::kRearHeadCover) = 1109;
             ZTYP(comp::kRearHeadCover) = 1;
             ZMAT(comp::kRearTubesheetFlange) = 1109;
         },
         [] {
             EXPECT_EQ(ZTYP(comp::kRearHeadCover), 5.0f);
             EXPECT_EQ(ZTYP(comp::kRearTubesheetFlange), 11.0f);
         }},
        {"end flags from items 23 and 585; gasket flags of the rear",
         [] {
             EXCHANGER_TYPE() = 5;
             RAW_INPUT(23) = 2;
             RAW_INPUT(585) = 2;
             // Both ends carry the same gasket, yet only the rear one is flagged: the gasket flags
             // come out like their own end's flag, 1 at the rear and 0 at the front.
             ZMAT(comp::kRearTubesheetGasket) = 1320;
             ZMAT(comp::kFrontTubesheetGasket) = 1320;
         },
         [] {
             EXPECT_EQ(ZNO(comp::kFrontHeadCylinder), 0.0f);
             EXPECT_EQ(ZNO(comp::kRearHeadCylinder), 1.0f);
             EXPECT_EQ(ZNO(comp::kRearTubesheetGasket), 1.0f);
             EXPECT_EQ(ZNO(comp::kFrontTubesheetGasket), 0.0f);
         }},
        {"head code 35 at both ends: connection codes and tubesheet types",
         [] {
             EXCHANGER_TYPE() = 5;
             // Under exchanger type 5 a head code of 35 leaves tubesheet type 1 at both ends,
             // unlike codes 32 and 33 in the fixed cases above, which end at 0.
             ZTYP(comp::kFrontHeadCylinder) = ZTYP(comp::kRearHeadCylinder) = 35;
             ZMAT(comp::kNozzleFlange + 1) = 1109;
         },
         [] {
             EXPECT_EQ(ZNO(comp::kFrontCoverFlange), 3.0f);
             EXPECT_EQ(ZNO(comp::kRearCoverFlange), 3.0f);
             EXPECT_EQ(ZNO(comp::kNozzleFlange + 1), 1.0f);
             EXPECT_EQ(ZTYP(comp::kFrontTubesheet), 1.0f);
             EXPECT_EQ(ZTYP(comp::kRearTubesheet), 1.0f);
         }},
        {"absent flanges clear their gasket value",
         [] {
             EXCHANGER_TYPE() = 5;
             ZMAT(comp::kFrontTubesheetFlange) = 1109;
             // Both gaskets get the value 4 but only flange 17 has a material, so the front value
             // stays and the rear one drops to 0.
             ZARR19(comp::kFrontTubesheetGasket) = 4;
             ZARR19(comp::kRearTubesheetGasket) = 4;
         },
         [] {
             EXPECT_EQ(ZARR19(comp::kFrontTubesheetGasket), 4.0f);
             EXPECT_EQ(ZARR19(comp::kRearTubesheetGasket), 0.0f);
         }},
    };
    for (const auto& c : cases) {
        // Names the case in the output of checks that fail inside the expect lambda, which carry
        // no other hint of the table row.
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole table, so without this reset the flanges and codes of one
        // case would leak into the next.
        COMPONENT_MASTER = {};
        RAW_INPUT_BLOCK = {};
        c.given();
        B_FLSET();
        c.expect();
        // The current component must end at 23 in each case, including those where steps 5 and 6
        // are skipped.
        EXPECT_EQ(CURRENT_COMPONENT(), 23.0f);
    }
}

// Messages: 675 for a flange 19 under front head 21; 530 for component 38
// below 401; 37 for a mapped floating-head flange; 148 once for low codes at
// a configuration value above 2.
TEST_F(FlangeDefaults, MessagesOfUnsuitableCombinations) {
    EXCHANGER_TYPE() = 3;
    ZTYP(comp::kFrontHeadCylinder) = 21;
    ZMAT(comp::kFrontCoverFlange) = 1109;
    // Component 38 gets material 200, below the limit of 401, which draws message 530.
    ZMAT(comp::kTubes) = 200;
    ZTYP(comp::kRearHeadCylinder) = 50;
    ZMAT(comp::kRearShellFlange) = 1109;
    // Code 51 maps to 11, as 52 maps to 21 in the table above; this mapping is what message 37
    // reports.
    ZTYP(comp::kRearShellFlange) = 51;
    ZDIMB(slot::kTubeSide) = 3;
    // Two flanges carry the low code 21 while the configuration value is 3, yet message 148 may
    // appear only once.
    ZTYP(comp::kFrontTubesheetFlange) = ZTYP(comp::kFrontCoverFlange) = 21;
    ZMAT(comp::kFrontTubesheetFlange) = 1109;
    B_FLSET();
    EXPECT_EQ(ZTYP(comp::kRearShellFlange), 11.0f);
    EXPECT_EQ(count("Message,Error; 675;"), 1) << message_lines();
    EXPECT_EQ(count("Message,Error; 530;"), 1) << message_lines();
    EXPECT_EQ(count("Message,Warning;  37;"), 1) << message_lines();
    EXPECT_EQ(count("Message,Warning; 148;"), 1) << message_lines();
}

// TEMA class R with flanges 17 and 19 on gaskets 1320: one note for 17, the
// front flag set; an accepted gasket (1383) on 18 gives none.
TEST_F(FlangeDefaults, ClassRGasketNoteOncePerEnd) {
    EXCHANGER_TYPE() = 5;
    // The exchanger's own slot in the material array holds the TEMA class, 3 standing for R.
    ZMAT(slot::kExchanger) = 3;
    ZMAT(comp::kFrontTubesheetFlange) = ZMAT(comp::kFrontCoverFlange) = ZMAT(comp::kRearTubesheetFlange) = 1109;
    ZMAT(comp::kFrontTubesheetGasket) = ZMAT(comp::kFrontCoverGasket) = 1320;
    ZMAT(comp::kRearTubesheetGasket) = 1383;
    B_FLSET();
    EXPECT_EQ(count("Message,Note; 458;17;"), 1) << message_lines();
    // Counts the notes for all flanges. Together with the line above it shows that the single note
    // belongs to 17 and that neither 19 nor 18 adds one.
    EXPECT_EQ(count("Message,Note; 458;"), 1) << message_lines();
    EXPECT_EQ(ZNO(comp::kFrontHeadCylinder), 1.0f);
    EXPECT_EQ(ZNO(comp::kRearHeadCylinder), 0.0f);
    EXPECT_EQ(ZNO(comp::kFrontTubesheetGasket), 1.0f);
    // Flange 19 gets no note of its own, but its gasket is still flagged, because the front end
    // flag covers both front gaskets.
    EXPECT_EQ(ZNO(comp::kFrontCoverGasket), 1.0f);
}

// A flange code 3-6 without its dimension: message 326 with the code, and the
// head-code-35 counts and nozzle-flange counts stay as they were.
TEST_F(FlangeDefaults, CodeWithoutDimensionHoldsTheCounts) {
    EXCHANGER_TYPE() = 5;
    ZTYP(comp::kFrontHeadCylinder) = 35;
    ZMAT(comp::kRearCoverFlange) = 1109;
    // Code 4 is entered with no dimension beside it, which is what triggers message 326 for flange
    // 20.
    ZNO(comp::kRearCoverFlange) = 4;
    ZMAT(comp::kNozzleFlange + 1) = 1109;
    B_FLSET();
    EXPECT_EQ(count("Message,Warning; 326;20;4.000000"), 1) << message_lines();
    // In the table case with head code 35 this count becomes 3 and the nozzle-flange count 1; here
    // both stay 0. The tubesheet type is still set to 1, so only the counts are held back.
    EXPECT_EQ(ZNO(comp::kFrontCoverFlange), 0.0f);
    EXPECT_EQ(ZNO(comp::kRearCoverFlange), 4.0f);
    EXPECT_EQ(ZNO(comp::kNozzleFlange + 1), 0.0f);
    EXPECT_EQ(ZTYP(comp::kFrontTubesheet), 1.0f);
}

// Works on complete design runs, so the defaults meet the values that the earlier input steps have
// prepared, not hand-set slots.
class FlangeDefaultExamples : public DesignRunTest {
protected:
    // The tables and the input file must be in the folders before run_design starts. The returned
    // text is the run's result, while the component block keeps its final values for the caller to
    // check.
    static std::string run(RunFolders& f, const std::string& name, const std::string& text) {
        stage_design_tables(f);
        f.put(f.work, name + ".ZTT", text);
        return read_file(run_design(f, name));
    }
};

// AES is TEMA class R on gaskets 1320 (not among those class R accepts). Its
// input leaves the flange options 585 and 597 open, which class R makes 2:
// both end flags are set before the defaults, so no note. With the options
// entered as 1 the defaults set the flags themselves, with note 458 for
// flanges 17 and 18. BEM records none of 675, 530, 458.
TEST_F(FlangeDefaultExamples, NotesOfTheExamples) {
    {
        RunFolders f;
        const std::string text = run(f, "AES_CS", example_text("AES_CS"));
        // The space before the number belongs to the padded message field, so a longer number
        // ending in 458 does not match.
        EXPECT_EQ(text.find(" 458;"), std::string::npos);
        EXPECT_EQ(ZNO(comp::kFrontHeadCylinder), 1.0f);
        EXPECT_EQ(ZNO(comp::kRearHeadCylinder), 1.0f);
    }
    {
        std::string options = example_text("AES_CS");
        const std::string tema = "\"TEMA class\",\"3 R (refinery service)\",\"\",\"1\",3,3\n";
        // Stops the test if the example's TEMA line has changed; replace would otherwise be called
        // with npos and throw.
        ASSERT_NE(options.find(tema), std::string::npos);
        // Keeps the TEMA line and adds two option lines after it; their last two fields are the
        // item number and its value, 585 = 1 and 597 = 1.
        options.replace(options.find(tema), tema.size(),
                        tema + "\"Flanges\",\"option, shell set\",\"\",\"1\",585,1\n" +
                            "\"Flanges\",\"option, head set\",\"\",\"1\",597,1\n");
        RunFolders f;
        const std::string text = run(f, "AES_CS", options);
        EXPECT_NE(text.find("Message,Note; 458;17;"), std::string::npos);
        EXPECT_NE(text.find("Message,Note; 458;18;"), std::string::npos);
        // The end flags are 1 here just as in the first run, so only the notes tell whether the
        // defaults set them or found them set.
        EXPECT_EQ(ZNO(comp::kFrontHeadCylinder), 1.0f);
        EXPECT_EQ(ZNO(comp::kRearHeadCylinder), 1.0f);
    }
    {
        RunFolders f;
        const std::string text = run(f, "BEM_CS", example_text("BEM_CS"));
        for (const char* m : {" 675;", " 530;", " 458;"}) EXPECT_EQ(text.find(m), std::string::npos) << m;
    }
}

}  // namespace
