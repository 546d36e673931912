// The shipped examples through the calculation: the test-pressure summary
// (section 198) and the pneumatic-test result line.
#include <gtest/gtest.h>

#include <string>

#include "checks/test_pressures.h"
#include "common/component_master.h"
#include "common/component_store.h"
#include "example_run.h"

namespace {

class TestPressureExamples : public DesignRunTest {
protected:
    static float summary(int w) {
        std::int64_t not_stored = 0;
        DSKIO(store::kRead, 0, 0, kTestSummarySection, not_stored);
        EXPECT_EQ(not_stored, 0);
        return COMPONENT_WORKAREA(w);
    }
};

TEST_F(TestPressureExamples, EveryExampleByHand) {
    // Hydrostatic, no MAWP entered by the pressure parts (ratio 1), design
    // pressure method: 1.3 x the side's design pressure (the static head
    // comes off again). NOBUNDLE has no tube side: word 12 = 0.
    struct Example {
        const char* name;
        float shell, tube;
    };
    const Example examples[] = {
        {"BEM_CS", 195.0f, 312.0f},  // 1.3 x 150 psi, 1.3 x 240 psi
        {"AES_CS", 260.0f, 130.0f},  // 1.3 x 200 psi, 1.3 x 100 psi
        {"AKT_CS", 23.4f, 15.6f},    // 1.3 x 18 bar, 1.3 x 12 bar
        {"BEU_CS", 13.0f, 52.0f},    // 1.3 x 10 bar, 1.3 x 40 bar
        {"NOBUNDLE", 130.0f, 0.0f},  // 1.3 x 100 psi
    };
    for (const Example& e : examples) {
        SCOPED_TRACE(e.name);
        RunFolders f;
        stage_design_tables(f);
        f.put(f.work, std::string(e.name) + ".ZTT", example_text(e.name));
        const std::string results = read_file(run_design(f, e.name));
        EXPECT_NE(results.find("\nPneumaticTest,0.000000,0\n"), std::string::npos);
        EXPECT_FLOAT_EQ(summary(s198::kTestPressureShell), e.shell);
        EXPECT_FLOAT_EQ(summary(s198::kTestPressureTube), e.tube);
        EXPECT_FLOAT_EQ(summary(s198::kTestFactor), 1.3f);
        EXPECT_FLOAT_EQ(ZMAT(slot::kTubeSide), e.tube);
    }
}

}  // namespace
