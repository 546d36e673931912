// The shipped examples through the calculation: every one gets a shell
// length, the distance of its tubesheet faces and an overall length, so its
// volumes come out positive; the fixed-tubesheet example reports its baffles.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "common/component_master.h"
#include "example_run.h"

namespace {

// The value of the real line `key` of `text`; NaN when none was written.
double value(const std::string& text, const std::string& key) {
    const std::size_t at = text.find("\n" + key + ",");
    if (at == std::string::npos) return std::nan("");
    return std::strtod(text.c_str() + at + key.size() + 2, nullptr);
}

class OverallDimensionExamples : public DesignRunTest {};

TEST_F(OverallDimensionExamples, EveryExampleHasItsLengthsAndPositiveVolumes) {
    for (const char* name : {"BEM_CS", "BEU_CS", "AES_CS", "AKT_CS", "NOBUNDLE"}) {
        SCOPED_TRACE(name);
        RunFolders f;
        stage_design_tables(f);
        write_file(f.work + std::string(name) + ".ZTT", example_text(name));
        const std::string results = read_file(run_design(f, name));
        const bool bundle = EXCHANGER_TYPE() != 5.0f;
        if (bundle) {
            EXPECT_GT(ZDIMA(comp::kShell), 0.0f);
            EXPECT_GT(ZDIMA(comp::kFrontInnerTubesheet), 0.0f);
            EXPECT_GE(ZDIMA(comp::kFrontCladding), ZDIMA(comp::kFrontInnerTubesheet));
            EXPECT_GT(value(results, "VolTS"), 0.0);
        } else {
            // Without a bundle the lengths are the given shell length
            // (item 457, 120 in).
            EXPECT_EQ(ZDIMD(comp::kShell), 120.0f);
            EXPECT_EQ(ZDIMA(comp::kShell), ZDIMD(comp::kShell));
            EXPECT_EQ(ZDIMA(comp::kFrontInnerTubesheet), ZDIMD(comp::kShell));
        }
        EXPECT_GT(value(results, "VolSS"), 0.0);
        if (std::string(name) == "BEM_CS") {
            for (const char* key : {"BafNum", "BafSpcCC", "BafThk", "BafOD", "BafCutPerc"})
                EXPECT_GT(value(results, key), 0.0) << key;
        }
    }
}

}  // namespace
