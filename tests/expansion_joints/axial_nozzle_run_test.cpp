// The axial nozzle of a single-pass floating-head exchanger in a design run:
// the bolted ring arrangement is stored as section 27, the bellows as 118.
#include <string>

#include "common/component_master.h"
#include "common/component_store.h"
#include "example_run.h"

namespace {

class AxialNozzleRun : public DesignRunTest {};

void replace(std::string& text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

// Runs the AES example with one tube pass and its second tube nozzle (NPS 6,
// 6.625 in) moved to the rear head at 360 degrees, with arrangement `option`
// (input item 114: 1 bolted rings, 2 bellows).
void run_axial(RunFolders& f, int option) {
    stage_design_tables(f);
    std::string text = example_text("AES_CS");
    replace(text, "\"1\",1152,4", "\"1\",1152,1");
    replace(text, "\"1\",1874,2", "\"1\",1874,9");
    replace(text, "\"1\",1889,0",
            "\"1\",1889,360\n\"Axial nozzle\",\"arrangement\",\"\",\"1\",114," + std::to_string(option));
    f.put(f.work, "AES_CS.ZTT", text);
    run_design(f, "AES_CS");
}

// Reads `count` stored sections from `section` back into the work area;
// returns the store's flag, 0 when they were stored.
std::int64_t read_stored(std::int64_t count, std::int64_t section) {
    std::int64_t not_stored = 0;
    DSKIO(store::kRead, 0, count, section, not_stored);
    return not_stored;
}

// Option 1 (bolted rings). At the shell side's 200 psi: size row 1 (4
// bolts), pressure row 2 (spacing 5 in, word 12 = 1 in, 13 = 1.75 in): Dbc = 2 + 6.625 = 8.625 in, C =
// 3.1416 x 8.625 = 27.096 in; 4 bolts give 6.77 in > 5 in, 8 give 3.387 in:
// 8 bolts; ZOD(comp::kAxialNozzleFlange) = 3.5 + 6.625 = 10.125 in.
TEST_F(AxialNozzleRun, RingArrangementStored) {
    RunFolders f;
    run_axial(f, 1);
    ASSERT_EQ(read_stored(1, 27), 0);
    EXPECT_FLOAT_EQ(COMPONENT_WORKAREA(20), 8.0f);
    EXPECT_NEAR(COMPONENT_WORKAREA(21), 27.096f / 8, 1e-3f);
    EXPECT_NEAR(ZOD(comp::kAxialNozzleFlange), 10.125f, 1e-4f);
    EXPECT_FLOAT_EQ(ZTYP(comp::kRearEndFlange), 29.0f);
}

// Option 2 on the same nozzle: a bellows designed on it, stored as section
// 118 with bellows code 93 on component 117 and the nozzle's outside
// diameter (word 46).
TEST_F(AxialNozzleRun, BellowsStored) {
    RunFolders f;
    run_axial(f, 2);
    ASSERT_EQ(read_stored(3, 118), 0);
    EXPECT_FLOAT_EQ(COMPONENT_WORKAREA(46), 6.625f);
    EXPECT_FLOAT_EQ(ZTYP(comp::kExpansionJoint), 93.0f);
    EXPECT_GT(ZTKS(comp::kExpansionJoint), 0.0f);
    EXPECT_FLOAT_EQ(COMPONENT_WORKAREA(102), 4.0f);  // reinforced unless item 1377 names the type
}

}  // namespace
