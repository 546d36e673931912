// Exchangers with parts given as an earlier design built them (pads, a
// floating head, a bellows, fixed tubesheets at the edge of their
// differential-expansion range, a conical head, a high-pressure closure):
// each input is run as it stands, then with the side's design pressure at
// 0.998 times the side's printed MAWP, where every check passes, and at 1.02
// times, where some check fails or some part comes out larger, unless the
// MAWP is held to the design pressure. (Parts the input leaves to the design
// may come out larger at 0.998 times: a pad's width follows the wall its
// first pass takes at that pressure, though the pad built holds it.)
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "built_flanges.h"
#include "common/input_items.h"
#include "host_run.h"
#include "input_variants.h"
#include "test_support.h"

namespace given_parts_mawp_rerun {

using namespace input_variants;

struct Case {
    const char* fixture;
    bool shell;  // the side rated (else the tube side)
};
const Case kCases[] = {
    {"AEP_CS_S0998_pad", true},           {"AES_CS_S0998_fh_cover", true},
    {"BEM_BELLOWS_T_T2567_ts769", false}, {"BEM_CONE_w171_T0998_2110", false},
    {"BEM_CONE_w269_S0998_2110", true},   {"BES_CONE_S0998_fh_flange", true},
    {"BEU_CONE_w005_S10483bar_pad", true}, {"DEU_HP_T0998_closure", false},
};

// The sizes a run hands back of the parts it built.
const char* const kBuiltSizes[] = {"ArCovCylActualThk", "ArNozActThk",  "ArNozPadThk", "ArNozRPOD",  "ArTubShActThk",
                                   "ArFlgActTks",       "ArFlgOD",      "ArFlgBoltNum", "ArFlgHubLen"};


struct Outcome {
    std::string trace;
    double design = 0.0, mawp = 0.0;
    int at_status = -1, above_status = -1;
    std::vector<std::string> grown_above;
};

// The built sizes of `after` larger than those of `before`.
std::vector<std::string> larger_parts(const std::string& before, const std::string& after) {
    std::vector<std::string> grown;
    for (const char* key : kBuiltSizes) {
        const std::vector<double> b = built_flanges::results_array(before, key);
        const std::vector<double> a = built_flanges::results_array(after, key);
        for (std::size_t i = 0; i < b.size() && i < a.size(); ++i)
            if (a[i] > b[i] + 1e-6) grown.push_back(std::string(key) + " " + std::to_string(i + 1));
    }
    return grown;
}

Outcome check(const TempFolder& folder, const Case& c, int index) {
    Outcome o;
    o.trace = c.fixture;
    const std::string input = read_file(std::string(QEL_SOURCE_DIR) + "/tests/host/fixtures/" + c.fixture + ".ZTT");
    const std::string tag = "g" + std::to_string(index);
    const ExampleRun given = run_input(folder, tag + "G", input);
    const std::vector<double> summary =
        built_flanges::results_array(given.results, c.shell ? "MAWPSumShl" : "MAWPSumTube");
    if (summary.size() < 2) return o;
    o.design = summary[0];
    o.mawp = built_flanges::side_mawp(given.results, c.shell);
    const double head = built_flanges::static_head(given.results, c.shell);
    const int item = c.shell ? in::kShellDesignPressure : in::kTubeSideDesignPressure;
    const ExampleRun at =
        run_input(folder, tag + "A", with_item(input, item, built_flanges::number(0.998 * o.mawp - head)));
    o.at_status = at.status;
    if (std::fabs(o.mawp - o.design) > 1e-4 * o.design) {
        const ExampleRun above =
            run_input(folder, tag + "B", with_item(input, item, built_flanges::number(1.02 * o.mawp - head)));
        o.above_status = above.status;
        o.grown_above = larger_parts(given.results, above.results);
    }
    return o;
}

TEST(GivenPartsMawpRerun, EachSideHoldsAtItsPrintedMawpAndFailsJustAbove) {
    TempFolder folder;
    std::vector<Outcome> outcomes(std::size(kCases));
    std::vector<std::thread> runs;
    for (std::size_t i = 0; i < std::size(kCases); ++i)
        runs.emplace_back([&, i] { outcomes[i] = check(folder, kCases[i], static_cast<int>(i)); });
    for (std::thread& t : runs) t.join();
    for (const Outcome& o : outcomes) {
        SCOPED_TRACE(o.trace);
        ASSERT_GT(o.mawp, 0.0);
        EXPECT_EQ(o.at_status, 0) << "at 0.998 x " << o.mawp;
        // Above it some check fails, or some part the input leaves to the
        // design comes out larger.
        if (o.above_status >= 0) {
            EXPECT_TRUE(o.above_status != 0 || !o.grown_above.empty())
                << "at 1.02 x " << o.mawp << " every check passes as built";
        }
    }
}

}  // namespace given_parts_mawp_rerun
