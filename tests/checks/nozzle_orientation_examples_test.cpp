// The fixed-tubesheet example through the calculation: its nozzles' codes
// reach the host. Shell side: nozzle 1 at 180 degrees (3), nozzle 2 at 0 (1);
// front head: nozzle 3 at 0 (1), nozzle 4 at 180 (3).
#include <gtest/gtest.h>

#include <string>

#include "example_run.h"

namespace {

class NozzleOrientationExamples : public DesignRunTest {};

TEST_F(NozzleOrientationExamples, TheFixedTubesheetExampleCodesItsNozzles) {
    RunFolders f;
    stage_design_tables(f);
    write_file(f.work + "BEM_CS.ZTT", example_text("BEM_CS"));
    const std::string results = read_file(run_design(f, "BEM_CS"));
    EXPECT_NE(results.find("\nNozOrientationSS,0,2\n3, \n1, \n"), std::string::npos) << results;
    EXPECT_NE(results.find("\nNozOrientationTS,0,2\n1, \n3, \n"), std::string::npos) << results;
}

}  // namespace
