// The shipped examples through the calculation: each pass leaves the two
// tube-layout hand-over files in the run's temporary folder, and the rear
// cover results appear only where the inside floating head set them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/component_master.h"
#include "common/run_texts.h"
#include "services/file_opener.h"
#include "example_run.h"

namespace {

class LayoutHandoverExamples : public DesignRunTest {};

TEST_F(LayoutHandoverExamples, EachExampleLeavesBothFilesAndItsCoverResults) {
    for (const char* name : {"BEM_CS", "AES_CS"}) {
        SCOPED_TRACE(name);
        RunFolders f;
        stage_design_tables(f);
        write_file(f.work + std::string(name) + ".ZTT", example_text(name));
        const std::string results = read_file(run_design(f, name));
        const std::string temp = RUN_FOLDERS.temp.str();
        // 7272 bytes framed by two 4-byte counts; one 180000-byte record.
        EXPECT_EQ(std::filesystem::file_size(temp + scratch_name(73) + ".TMP"), 7280u);
        EXPECT_EQ(std::filesystem::file_size(temp + scratch_name(74) + ".TMP"), 180000u);
        // Written only for a non-zero dish radius or lever arm of the rear
        // cover (component 6); the fixed-tubesheet example has neither.
        const bool dish = ZDIME(comp::kRearHeadCover) != 0.0f, arm = ZDIMF(comp::kRearHeadCover) != 0.0f;
        EXPECT_EQ(results.find("\nHdReCovDishRad,") != std::string::npos, dish);
        EXPECT_EQ(results.find("\nIFHDishLeverArm,") != std::string::npos, arm);
        if (std::string(name) == "BEM_CS") {
            EXPECT_FALSE(dish);
            EXPECT_FALSE(arm);
        }
    }
}

}  // namespace
