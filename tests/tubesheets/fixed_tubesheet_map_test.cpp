// The MAP of a fixed tubesheet, new at the test temperature, holds when the
// plate is analysed at it: for every shipped fixed-tubesheet example (rear
// head L, M or N of its TEMA designation), each tubesheet side rated new at
// the test temperature is analysed again, from the design's state, at 0.998
// times its MAP (the checks of the test pass) and, unless the MAP is held
// at a cap, at 1.02 times it (a check of the test fails, the one the rating
// names, in its load case). The MAWP table's test column holds that MAP.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/fixed_tubesheet_rating.h"
#include "common/mawp_table.h"
#include "common/raw_input.h"
#include "engine/qel.h"
#include "tubesheet_example_run.h"
#include "test_support.h"
#include "tubesheets/drivers/fixed_tubesheet_driver.h"

namespace fixed_tubesheet_map {

// One side's MAP and the two runs about it.
struct Probe {
    int side = 0, p = 0;
    FixedTubesheetRating rating;
    FixedTestTrial below, above;
};
std::vector<Probe> g_probes;

// The rating's hook: the design's state is kept while it runs.
void probe_ratings() {
    g_probes.clear();  // the run's last rating stands
    for (int side = 1; side <= 2; ++side)
        for (int p = 1; p <= 2; ++p) {
            const FixedTubesheetRating& t = FIXED_TUBESHEET_RATING.new_at_test[side - 1][p - 1];
            if (!(t.plate > 0.0f) || t.none_passes) continue;
            Probe probe{side, p, t, {}, {}};
            probe.below = fixed_tubesheet_test_trial(side, p, 0.998 * t.mawp);
            if (!t.capped) probe.above = fixed_tubesheet_test_trial(side, p, 1.02 * t.mawp);
            g_probes.push_back(probe);
        }
}

// A fixed-tubesheet exchanger by its TEMA designation: rear head L, M or N.
bool fixed_designation(const std::string& name) {
    return name.size() >= 3 && (name[2] == 'L' || name[2] == 'M' || name[2] == 'N');
}


TEST(FixedTubesheetMap, EveryExampleHoldsAtItsMapAndFailsJustAbove) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(QEL_SOURCE_DIR) + "/examples/"))
        if (entry.path().extension() == ".ZTT" && fixed_designation(entry.path().stem().string()))
            names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    int held = 0, failed_above = 0;
    fixed_tubesheet_routines().rated = probe_ratings;
    for (const std::string& name : names) {
        g_probes.clear();
        run_tubesheet_example(name);
        for (const Probe& probe : g_probes) {
            SCOPED_TRACE(name + (probe.side == 1 ? " front" : " rear") + (probe.p == 1 ? ", shell side" : ", tube side"));
            const FixedTubesheetRating& t = probe.rating;
            EXPECT_TRUE(probe.below.ran);
            EXPECT_TRUE(probe.below.passes) << "fails below the MAP " << t.mawp << ": check " << probe.below.message
                                            << ", case " << probe.below.load_case;
            held += probe.below.passes ? 1 : 0;
            const int row = probe.p == 1 ? 10 + probe.side : 123 + probe.side;
            EXPECT_FLOAT_EQ(MAWP_TABLE(row, mawp::kAmbientMawp), t.mawp);
            if (t.capped) continue;
            EXPECT_TRUE(probe.above.ran);
            EXPECT_FALSE(probe.above.passes) << "holds above the MAP " << t.mawp;
            // The check failing just above the MAP still fails there.
            EXPECT_EQ(probe.above.message, t.message);
            EXPECT_EQ(probe.above.load_case, t.load_case);
            failed_above += probe.above.passes ? 0 : 1;
        }
    }
    fixed_tubesheet_routines().rated = nullptr;
    // The sides of the fixed examples rated by their analysis (130 when
    // written); the shell sides of those with a shell expansion joint are
    // held at their design pressure and not run above (88 run above).
    EXPECT_GE(held, 120);
    EXPECT_GE(failed_above, 80);
}

}  // namespace fixed_tubesheet_map
