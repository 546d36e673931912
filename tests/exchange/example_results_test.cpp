// The results files of the shipped examples: h/p ("Ratiohp") comes with the
// tubesheet analyses' result lines, once per set of them, and not with every
// trial thickness of every load case (3,604 of the 5,136 lines of BEM_CS).
#include <gtest/gtest.h>

#include <string>

#include "example_run.h"

namespace {

const char* const kExamples[] = {"BEM_CS", "BEU_CS", "AES_CS", "AKT_CS", "NOBUNDLE"};

class ExampleResults : public DesignRunTest {};

int lines_of(const std::string& text, const std::string& key) {
    int n = 0;
    for (std::size_t at = text.find("\n" + key + ","); at != std::string::npos;
         at = text.find("\n" + key + ",", at + 1))
        ++n;
    return n;
}

TEST_F(ExampleResults, RatioOnceWithEachSetOfTubesheetResults) {
    for (const char* name : kExamples) {
        SCOPED_TRACE(name);
        RunFolders f;
        stage_design_tables(f);
        write_file(f.work + std::string(name) + ".ZTT", example_text(name));
        const std::string results = "\n" + read_file(run_design(f, name));
        // Every ASME tubesheet analysis sends mu* with its result lines.
        EXPECT_EQ(lines_of(results, "Ratiohp"), lines_of(results, "TubSh_xMuStar"));
    }
}

}  // namespace
