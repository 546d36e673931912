// Saddles and supports of a vessel, the standard saddle table and the lifting
// lugs (B_ASGSUP).
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "assignment_fixture.h"
#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "services/message_recorder.h"
#include "input/support_assignment.h"
#include "run_folders.h"

namespace {

using assign_test::AssignmentRun;

// A saddle table of eight rows whose first values are the smallest
// diameters below; every other value is 100 x row + value number, so a slot
// shows which row and value it came from.
constexpr float kRowDiameters[8] = {12, 24, 36, 48, 60, 72, 96, 120};

std::string saddle_table_bytes(int rows = 8) {
    std::string bytes(kSaddleTableBytes, '\0');
    for (int r = 1; r <= rows; ++r) {
        for (int v = 1; v <= 10; ++v) {
            const float value = v == 1 ? kRowDiameters[r - 1] : static_cast<float>(100 * r + v);
            std::memcpy(&bytes[4 * (10 * (r - 1) + v - 1)], &value, 4);  // little-endian host
        }
    }
    return bytes;
}

class Saddles : public AssignmentRun {
protected:
    void SetUp() override {
        AssignmentRun::SetUp();
        folders = std::make_unique<RunFolders>();
        open_results_file(results.c_str());  // the folders' reset closed it
        units(1);
        RUN_CONTROL(rc::kStandardSaddleTable) = 1.0f;
        RUN_CONTROL(rc::kTableUnitSelector) = 1.0f;  // inch tables
        ZDIMC(slot::kExchanger) = 1.0f;              // horizontal
        RAW_INPUT(1305) = 1.0f;                      // saddle material
    }
    void TearDown() override {
        AssignmentRun::TearDown();
        folders.reset();
    }
    void install_table(int rows = 8) { folders->put(folders->work, "N_HORSUP.PDA", saddle_table_bytes(rows)); }
    void clear_saddle_slots() {
        for (float* slot : {&ZTKS(comp::kSupportA), &ZTKS(comp::kSupportB), &ZOD(slot::kSupportDetails), &ZNO(slot::kSupportDetails), &ZDIMB(slot::kSupportDetails), &ZDIMC(slot::kSupportDetails), &ZDIMD(slot::kSupportDetails),
                            &ZDIMA(slot::kSupportDetails), &ZTKS(slot::kSupportDetails), &ZDIMJ(comp::kRearHeadCover)})
            *slot = 0.0f;
    }
    std::unique_ptr<RunFolders> folders;
};

// The row of a vessel diameter: the count of rows whose smallest diameter
// the vessel reaches, the first row counting as the second.
TEST_F(Saddles, TheRowOfTheVesselDiameter) {
    struct Case {
        float diameter;
        int row;
    };
    const Case cases[] = {
        {30.0f, 2},   // rows 1 (12) and 2 (24) reached
        {20.0f, 2},   // only row 1 reached: row 2
        {36.0f, 3},   // a row's own diameter belongs to it
        {130.0f, 8},
    };
    install_table();
    for (const Case& c : cases) {
        ZOD(comp::kShell) = c.diameter;
        for (float* slot : {&ZTKS(comp::kSupportA), &ZOD(slot::kSupportDetails), &ZNO(slot::kSupportDetails), &ZDIMB(slot::kSupportDetails), &ZDIMC(slot::kSupportDetails), &ZDIMD(slot::kSupportDetails), &ZDIMA(slot::kSupportDetails),
                            &ZTKS(slot::kSupportDetails), &ZDIMJ(comp::kRearHeadCover)})
            *slot = 0.0f;
        B_ASGSUP();
        const float r = static_cast<float>(100 * c.row);
        EXPECT_EQ(ZTKS(comp::kSupportA), r + 2) << c.diameter;
        EXPECT_EQ(ZOD(slot::kSupportDetails), r + 3) << c.diameter;
        EXPECT_EQ(ZNO(slot::kSupportDetails), r + 4) << c.diameter;
        EXPECT_EQ(ZDIMB(slot::kSupportDetails), r + 5) << c.diameter;
        EXPECT_EQ(ZDIMC(slot::kSupportDetails), r + 6) << c.diameter;
        EXPECT_EQ(ZDIMD(slot::kSupportDetails), r + 7) << c.diameter;
        EXPECT_EQ(ZDIMA(slot::kSupportDetails), r + 8) << c.diameter;
        EXPECT_EQ(ZTKS(slot::kSupportDetails), r + 9) << c.diameter;
        EXPECT_EQ(ZDIMJ(comp::kRearHeadCover), r + 10) << c.diameter;
        EXPECT_EQ(ZTKS(comp::kSupportB), ZTKS(comp::kSupportA)) << c.diameter;
    }
    EXPECT_EQ(count(msg::kSaddleTableUnused), 0);
}

// A table of five rows (12, 24, 36, 48, 60 in) leaves rows 6 to 8 zero: they
// are no rows, so a diameter reaches only filled rows and never an empty one.
TEST_F(Saddles, EmptyRowsOfAShortTableAreNotCounted) {
    struct Case {
        float units;
        float diameter;  // in the run's unit
        int row;
    };
    const Case cases[] = {
        {1, 20.0f, 2},            // row 1 reached, taken as row 2
        {1, 30.0f, 2},            // rows 1 and 2
        {1, 50.0f, 4},            // rows 1 to 4
        {1, 130.0f, 5},           // every filled row: the last one
        {2, 508.0f, 2},           // 20 in
        {2, 1270.0f, 4},          // 50 in
        {2, 1016.0f, 3},          // 40 in: rows 1 to 3 (row 4 from 48 in)
        {2, 3302.0f, 5},          // 130 in
    };
    install_table(5);
    for (const Case& c : cases) {
        units(c.units);
        ZTKS(slot::kShellSide) = c.units;
        const float g = c.units >= 2.0f ? 25.4f : 1.0f;
        ZOD(comp::kShell) = c.diameter;
        clear_saddle_slots();
        B_ASGSUP();
        const float r = static_cast<float>(100 * c.row);
        EXPECT_FLOAT_EQ(ZTKS(comp::kSupportA), (r + 2) * g) << c.units << " " << c.diameter;
        EXPECT_EQ(ZDIMB(slot::kSupportDetails), r + 5) << c.units << " " << c.diameter;
        EXPECT_FLOAT_EQ(ZDIMJ(comp::kRearHeadCover), (r + 10) * g) << c.units << " " << c.diameter;
    }
    EXPECT_EQ(count(msg::kSaddleTableUnused), 0);
}

// SI input on inch tables: the diameter 762 mm is 30 in (row 2); every value
// but the gusset count comes back in millimetres.
TEST_F(Saddles, SiInputOnInchTables) {
    install_table();
    units(2);
    ZTKS(slot::kShellSide) = 2.0f;
    ZOD(comp::kShell) = 762.0f;
    B_ASGSUP();
    EXPECT_FLOAT_EQ(ZTKS(comp::kSupportA), 202.0f * 25.4f);
    EXPECT_FLOAT_EQ(ZOD(slot::kSupportDetails), 203.0f * 25.4f);
    EXPECT_EQ(ZDIMB(slot::kSupportDetails), 205.0f);
    EXPECT_FLOAT_EQ(ZDIMJ(comp::kRearHeadCover), 210.0f * 25.4f);
}

// A kettle chooses by its kettle cylinder; a shell without an outside
// diameter by its inside diameter.
TEST_F(Saddles, KettleAndInsideDiameter) {
    install_table();
    ZTYP(comp::kShell) = 60.0f;
    ZOD(comp::kShell) = 30.0f;
    ZOD(comp::kKettleShell) = 50.0f;  // rows 12..48 reached: row 4
    B_ASGSUP();
    EXPECT_EQ(ZTKS(comp::kSupportA), 402.0f);

    ZTYP(comp::kShell) = 10.0f;
    ZOD(comp::kShell) = 0.0f;
    ZDIMH(comp::kShell) = 61.0f;  // row 5
    ZTKS(comp::kSupportA) = 0.0f;
    B_ASGSUP();
    EXPECT_EQ(ZTKS(comp::kSupportA), 502.0f);
}

// A table that cannot be read, or a diameter below the first row, is
// reported and nothing of the table is taken: the input gives the saddle.
TEST_F(Saddles, NoTableIsReportedAndTheInputGivesTheSaddle) {
    RAW_INPUT(1329) = 0.5f;  // base-plate thickness
    RAW_INPUT(1327) = 20.0f; // base-plate width
    ZOD(comp::kShell) = 30.0f;
    B_ASGSUP();  // no table installed
    EXPECT_EQ(ZTKS(comp::kSupportA), 0.5f);
    EXPECT_EQ(ZOD(slot::kSupportDetails), 20.0f);
    ASSERT_EQ(count(msg::kSaddleTableUnused, comp::kSupportFirst), 1);
    EXPECT_EQ(messages().back().value1, 1.0);
    EXPECT_EQ(messages().back().value2, 30.0);
}

TEST_F(Saddles, DiameterBelowTheFirstRowIsReported) {
    install_table();
    RAW_INPUT(1329) = 0.5f;
    ZOD(comp::kShell) = 10.0f;  // below the first row's 12 in
    B_ASGSUP();
    EXPECT_EQ(ZTKS(comp::kSupportA), 0.5f);
    ASSERT_EQ(count(msg::kSaddleTableUnused, comp::kSupportFirst), 1);
    EXPECT_EQ(messages().back().value1, 2.0);
}

// The table is read only when the standard word asks for it.
TEST_F(Saddles, TableOffLeavesTheInput) {
    install_table();
    RUN_CONTROL(rc::kStandardSaddleTable) = 0.0f;
    RAW_INPUT(1329) = 0.5f;
    ZOD(comp::kShell) = 30.0f;
    B_ASGSUP();
    EXPECT_EQ(ZTKS(comp::kSupportA), 0.5f);
    EXPECT_EQ(count(msg::kSaddleTableUnused), 0);
}

// Two saddles by default: 3.5 and 6.5 (7 behind a U-bundle), contact angle
// rounded down, 180 when not given.
TEST_F(AssignmentRun, SaddleDefaults) {
    ZDIMC(slot::kExchanger) = 1.0f;
    B_ASGSUP();
    EXPECT_EQ(RAW_INPUT(1305), 1.0f);  // a material
    EXPECT_EQ(ZMAT(comp::kSupportA), 1.0f);
    EXPECT_EQ(ZTYP(comp::kSupportA), 81.0f);
    EXPECT_EQ(ZNO(comp::kSupportA), 3.5f);
    EXPECT_EQ(ZNO(comp::kSupportB), 6.5f);
    EXPECT_EQ(ZDIMC(comp::kSupportA), 2.0f);
    EXPECT_EQ(ZDIMC(comp::kSupportB), 1.0f);
    EXPECT_EQ(ZDIMB(comp::kSupportA), 180.0f);
    EXPECT_EQ(ZMAT(comp::kSupportC), 0.0f);

    RAW_INPUT(202) = 7.0f;
    RAW_INPUT(1303) = 120.7f;
    RAW_INPUT(1301) = 4.0f;  // a stacked pair
    B_ASGSUP();
    EXPECT_EQ(ZNO(comp::kSupportB), 7.0f);
    EXPECT_EQ(ZDIMB(comp::kSupportB), 120.0f);
    EXPECT_EQ(ZTYP(comp::kSupportC), 81.0f);
    EXPECT_EQ(ZNO(comp::kSupportD), 7.0f);
    EXPECT_EQ(ZDIMB(comp::kSupportC), 0.0f);
}

// A vertical vessel below 24 in stands on two supports, from 24 in on four.
TEST_F(AssignmentRun, VerticalVesselSupportCount) {
    struct Case {
        float od, system;
        int supports;
    };
    const Case cases[] = {{20.0f, 1, 2}, {30.0f, 1, 4}, {609.6f, 2, 4}, {600.0f, 2, 2}};
    for (const Case& c : cases) {
        reset_run_state();
        RAW_INPUT_BLOCK = {};
        units(c.system);
        RAW_INPUT(209) = 2.0f;
        ZDIMC(slot::kExchanger) = 2.0f;
        ZOD(comp::kShell) = c.od;
        B_ASGSUP();
        for (int j = 47; j <= 50; ++j)
            EXPECT_EQ(ZMAT(j), j < 47 + c.supports ? 1.0f : 0.0f) << c.od << " support " << j;
        EXPECT_EQ(ZTYP(comp::kSupportB), 82.0f);
        EXPECT_EQ(ZDIMB(comp::kSupportA), 0.0f);
        EXPECT_EQ(ZDIMB(comp::kSupportB), 180.0f);
        if (c.supports == 4) {
            EXPECT_EQ(ZDIMB(comp::kSupportC), 90.0f);
            EXPECT_EQ(ZDIMB(comp::kSupportD), 270.0f);
        }
        EXPECT_EQ(ZNO(comp::kSupportA), 4.0f);
    }
}

// The distance of a vertical vessel's supports stays from pass to pass.
TEST_F(AssignmentRun, VerticalSupportDistanceIsKept) {
    RAW_INPUT(209) = 2.0f;
    ZDIMC(slot::kExchanger) = 2.0f;
    ZOD(comp::kShell) = 30.0f;
    RAW_INPUT(1349) = 40.0f;
    B_ASGSUP();
    EXPECT_EQ(ZDIMA(comp::kSupportA), 40.0f);
    EXPECT_EQ(ZDIMA(comp::kSupportD), 40.0f);
    EXPECT_EQ(RAW_INPUT(1416), 40.0f);
    EXPECT_EQ(RAW_INPUT(1349), 0.0f);
    B_ASGSUP();  // the next pass
    EXPECT_EQ(ZDIMA(comp::kSupportC), 40.0f);
}

// No supports (item 1301 = -1): the supports stay as they are, the lugs are
// assigned: positions 8, 9 and 10 by the value, a second value of a position
// in its second pair.
TEST_F(AssignmentRun, NoSupportsStillAssignsTheLiftingLugs) {
    RAW_INPUT(1301) = -1.0f;
    RAW_INPUT(1592) = 1109.0f;
    const float values[4][2] = {{1, 11}, {5, 15}, {9, 19}, {1, 21}};
    for (int i = 1; i <= 4; ++i) {
        RAW_INPUT(1518 + 10 * i) = values[i - 1][0];
        RAW_INPUT(1519 + 10 * i) = values[i - 1][1];
    }
    B_ASGSUP();
    EXPECT_EQ(ZMAT(comp::kSupportA), 0.0f);
    EXPECT_EQ(ZDIMK(slot::kTubesheetTubeSide), -1.0f);
    EXPECT_EQ(ZMAT(comp::kLiftingLugFirst), 1109.0f);
    EXPECT_EQ(ZDIMC(comp::kLiftingLugFirst), 1.0f);
    EXPECT_EQ(ZDIMD(comp::kLiftingLugFirst), 11.0f);
    EXPECT_EQ(ZDIME(cmw::kCoverStraightFlange), 1.0f);
    EXPECT_EQ(ZDIMF(comp::kLiftingLugFirst), 21.0f);
    EXPECT_EQ(ZDIMC(comp::kLiftingLugFirst + 1), 5.0f);
    EXPECT_EQ(ZDIMC(comp::kLiftingLugFirst + 2), 9.0f);
    EXPECT_EQ(ZDIMD(comp::kLiftingLugFirst + 2), 19.0f);
    // Entries 5 and 6 give nothing: position 9's second pair stays empty.
    EXPECT_EQ(ZDIME(comp::kLiftingLugFirst + 1), 0.0f);
    EXPECT_EQ(ZDIMF(comp::kLiftingLugFirst + 1), 0.0f);
}

// An entry without a position value belongs to position 9 (the shell's lugs,
// which the lug design always sizes): it takes the lug material there, and
// its empty values leave the position's dimensions as they are. Positions 8
// and 10 take a lug only from an entry that places one there.
TEST_F(AssignmentRun, EntriesWithoutPositionBelongToTheShellLugs) {
    RAW_INPUT(1592) = 1109.0f;
    RAW_INPUT(1528) = 9.0f;  // one lug at position 10
    RAW_INPUT(1529) = 19.0f;
    B_ASGSUP();
    EXPECT_EQ(ZMAT(comp::kLiftingLugFirst + 2), 1109.0f);
    EXPECT_EQ(ZMAT(comp::kLiftingLugFirst), 0.0f);
    EXPECT_EQ(ZMAT(comp::kLiftingLugFirst + 1), 1109.0f);
    EXPECT_EQ(ZDIMC(comp::kLiftingLugFirst + 1), 0.0f);
    EXPECT_EQ(ZDIMD(comp::kLiftingLugFirst + 1), 0.0f);

    // Two lugs on the shell, then empty entries: the second lug keeps its
    // values.
    RAW_INPUT(1538) = 5.0f;
    RAW_INPUT(1539) = 15.0f;
    RAW_INPUT(1548) = 6.0f;
    RAW_INPUT(1549) = 16.0f;
    B_ASGSUP();
    EXPECT_EQ(ZDIMC(comp::kLiftingLugFirst + 1), 5.0f);
    EXPECT_EQ(ZDIMD(comp::kLiftingLugFirst + 1), 15.0f);
    EXPECT_EQ(ZDIME(comp::kLiftingLugFirst + 1), 6.0f);
    EXPECT_EQ(ZDIMF(comp::kLiftingLugFirst + 1), 16.0f);

    // A material code (1..100) reaches position 9 as it stands, for the
    // design basis to turn into its material.
    ZMAT(comp::kLiftingLugFirst + 1) = 0.0f;
    RAW_INPUT(1592) = 2.0f;
    B_ASGSUP();
    EXPECT_EQ(ZMAT(comp::kLiftingLugFirst + 1), 2.0f);

    // No lugs (item 1597 = -1): nothing is assigned.
    ZMAT(comp::kLiftingLugFirst + 1) = ZMAT(comp::kLiftingLugFirst + 2) = 0.0f;
    RAW_INPUT(1597) = -1.0f;
    B_ASGSUP();
    EXPECT_EQ(ZMAT(comp::kLiftingLugFirst + 1), 0.0f);
    EXPECT_EQ(ZMAT(comp::kLiftingLugFirst + 2), 0.0f);
}

}  // namespace
