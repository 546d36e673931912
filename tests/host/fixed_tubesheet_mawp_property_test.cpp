// The MAWP of a fixed tubesheet holds when the exchanger is run at it: for
// every shipped example that designs clean and rates its fixed tubesheets,
// each tubesheet's MAWP on each side, run again with that side's design
// pressure at the MAWP, the tubesheets given at the plates built and the
// body flanges as built, passes every check of that tubesheet's analysis,
// and a little above it (the rating's step, 0.1 % of the design pressure)
// one of them fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "built_flanges.h"
#include "built_joint.h"
#include "host_run.h"
#include "input_variants.h"
#include "report_lines.h"
#include "common/input_items.h"
#include "services/message_numbers.h"
#include "test_support.h"

namespace fixed_tubesheet_mawp_property {

using namespace input_variants;

// The checks of the fixed-tubesheet analysis, by the messages that tell
// them failed.
const std::set<long> kAnalysisChecks = {
    msg::kTubesheetBendingAbove,    msg::kTubesheetShearStressAbove,       msg::kTubeStressAbove,
    msg::kTubeBucklingAbove,        msg::kTubeBucklingUncorrodedAbove,     msg::kShellMembraneAbove,
    msg::kShellCompressionAbove,    msg::kChannelTotalStressAbove,         msg::kShellTotalStressAbove,
    msg::kUhxShellAboveAllowable,   msg::kShellStressAboveAllowable,       msg::kTubeJointLoadAboveFirstAllowable,
    msg::kTubeJointLoadAboveSecondAllowable, msg::kExpansionOutsideRange, msg::kExpansionRangeEmpty};

// Parts whose checks either tubesheet's analysis may fail: the shell, the
// channels and the tubes.
const std::set<long> kSharedParts = {1, 2, 3, 38};

// Examples with a thick expansion joint that the plates, flanges and joint
// spring rates given as built do not rebuild: the run designs the joint
// again with other elements (BEM_VLUG: one element where the design built
// two; BEM_MTJ: the same spring rates, yet the tube side rated 0.196 against
// the design's 0.18 kgf/mm2), so the exchanger run above the MAWP is not the
// one rated. Their runs at the MAWP are still checked.
const std::set<std::string> kThickJointRedesigned = {"BEM_MTJ",     "BEM_MTJ_FLAT", "BEM_MTJ_IN",
                                                     "BEM_MTJ_OUT", "BEM_MTJ_UT",   "BEM_VLUG"};

struct Finding {
    long number, component;
};

// The failed checks of the tubesheet analysis that a results file records.
std::vector<Finding> analysis_failures(const std::string& results) {
    std::vector<Finding> found;
    static const std::regex line("Message,\\w+; *([0-9]+); *([0-9]+);");
    for (std::sregex_iterator it(results.begin(), results.end(), line), end; it != end; ++it) {
        const long number = std::stol((*it)[1]), component = std::stol((*it)[2]);
        if (kAnalysisChecks.count(number) != 0) found.push_back({number, component});
    }
    return found;
}

// Values of a results-file array, in order.
std::vector<double> results_array(const std::string& results, const std::string& key) {
    std::vector<double> values;
    const std::string head = "\n" + key + ",0,";
    const std::size_t at = results.find(head);
    if (at == std::string::npos) return values;
    std::istringstream in(results.substr(at + head.size()));
    std::string line;
    std::getline(in, line);
    const int count = std::stoi(line);
    for (int i = 0; i < count && std::getline(in, line); ++i) {
        const std::string v = line.substr(0, line.find(','));
        values.push_back(v.find_first_not_of(' ') == std::string::npos ? 0.0 : std::stod(v));
    }
    return values;
}

// A scalar of a results file ("" when absent).
std::string results_value(const std::string& results, const std::string& key) {
    const std::string head = "\n" + key + ",";
    const std::size_t at = results.find(head);
    if (at == std::string::npos) return "";
    const std::size_t start = at + head.size();
    return results.substr(start, results.find(',', start) - start);
}

std::string number(double v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.6f", v);
    return buffer;
}

// One tubesheet's rating page: the plate rated and, per pressure side (0
// shell, 1 tube), the printed design pressure and whether the MAWP is held
// to it rather than found by a failing check.
struct RatingPage {
    double plate = 0.0;
    double design[2] = {0.0, 0.0};
    bool held[2] = {false, false};
};

using built_joint::leading_number;

std::vector<RatingPage> rating_pages(const std::vector<std::string>& report) {
    std::vector<RatingPage> pages;
    constexpr std::size_t kShellColumn = 32, kTubeColumn = 56;
    for (std::size_t i = 0; i < report.size(); ++i) {
        if (report[i].rfind(" FIXED TUBESHEET - MAWP OF THE PLATE BUILT", 0) != 0) continue;
        RatingPage page;
        for (std::size_t j = i + 1; j < std::min(report.size(), i + 16); ++j) {
            const std::string& l = report[j];
            const auto column = [&](std::size_t at) { return l.size() > at ? l.substr(at, kTubeColumn - kShellColumn) : ""; };
            const auto tube = [&] { return l.size() > kTubeColumn ? l.substr(kTubeColumn) : ""; };
            if (l.rfind(" Plate rated, as built", 0) == 0) page.plate = leading_number(column(kShellColumn));
            if (l.rfind(" Design pressure ....", 0) == 0) {
                page.design[0] = leading_number(column(kShellColumn));
                page.design[1] = leading_number(tube());
            }
            if (l.rfind(" Governing check", 0) == 0) {
                page.held[0] = column(kShellColumn).rfind("design pressure", 0) == 0;
                page.held[1] = tube().rfind("design pressure", 0) == 0;
            }
        }
        pages.push_back(page);
    }
    return pages;
}

// Whether the run changed a part the analysis takes as the design built it:
// then the run is not the exchanger built, and what fails there says nothing
// about the rating.
bool parts_redesigned(const ExampleRun& design, const ExampleRun& run) {
    for (const char* key : {"ShlCylActThk", "ShellThk", "ChannelThk", "HdFrCylActThk", "HdReCylActThk"})
        if (results_value(design.results, key) != results_value(run.results, key)) return true;
    return false;
}

// The failures of tubesheet `s` (0 front, 1 rear) among a run's: its own,
// and those of the shared parts unless the other tubesheet is the weaker
// (rated lower), whose failures they may be.
bool tubesheet_fails(const ExampleRun& run, int s, bool other_weaker) {
    for (const Finding& f : analysis_failures(run.results)) {
        if (f.component == 11 + s) return true;
        if (kSharedParts.count(f.component) != 0 && !other_weaker) return true;
    }
    return false;
}

TEST(FixedTubesheetMawpProperty, EveryCleanExampleHoldsItsRatingAndFailsJustAbove) {
    TempFolder folder;
    int rated = 0, checked_above = 0;
    const std::vector<std::string> names = shipped_example_names();
    for (const std::string& name : names) {
        const std::string input = read_file(std::string(QEL_SOURCE_DIR) + "/examples/" + name + ".ZTT");
        const ExampleRun design = run_input(folder, "D", input);
        if (design.status != 0) continue;  // not a clean design
        const std::vector<RatingPage> pages = rating_pages(design.report);
        if (pages.empty()) continue;  // no fixed tubesheet rated by its analysis
        ++rated;
        const RatingPage& front = pages.front();
        const RatingPage& rear = pages.back();
        const std::vector<double> mawp = results_array(design.results, "ArMAWPDesignAll");
        ASSERT_GE(mawp.size(), 125u) << name;
        // MAWP of tubesheet s on side p, in the MAWP table's unit.
        const double table[2][2] = {{mawp[10], mawp[123]}, {mawp[11], mawp[124]}};
        std::string given = with_item(with_item(input, in::kFrontTubesheetThickness, number(front.plate)),
                                      in::kRearTubesheetThickness, number(rear.plate));
        // The body flanges as built: a run at another pressure would design
        // its own (another bolt circle, gasket and W*).
        for (const auto& [item, value] : built_flanges::items(design.results)) given = with_item(given, item, value);
        // The shell expansion joint as built (BEM_BELLOWS: designed again for
        // plates given, 86974 lbf/in against the design's 66852).
        ASSERT_TRUE(built_joint::give_back(given, design.report)) << name << ": a joint of another kind was added";

        // The plates given as built, at the design pressures: the design itself.
        const ExampleRun as_built = run_input(folder, "G", given);
        EXPECT_TRUE(analysis_failures(as_built.results).empty()) << name << ": the plates given fail at the design pressures";
        if (kThickJointRedesigned.count(name) != 0) {
            const std::vector<double> rebuilt = results_array(as_built.results, "ArMAWPDesignAll");
            EXPECT_TRUE(rebuilt.size() < 125u || rebuilt[123] != mawp[123])
                << name << ": the inputs given now rebuild its joint, so its run above the MAWP can be checked";
        }

        for (int p = 0; p < 2; ++p) {
            const int item = p == 0 ? in::kShellDesignPressure : in::kTubeSideDesignPressure;
            const double design_input = item_value(input, item);
            // From the MAWP table's unit to the input's: 1 (psi), 10 (bar), 100 (kgf/cm2).
            double to_input = design_input / front.design[p];
            for (const double f : {1.0, 10.0, 100.0})
                if (std::fabs(to_input / f - 1.0) < 0.05) to_input = f;
            for (int s = 0; s < 2; ++s) {
                const RatingPage& page = s == 0 ? front : rear;
                if (s == 1 && pages.size() == 1) continue;  // one page: the tubesheets are alike
                if (page.held[p]) continue;                 // held to the design pressure: the run above is the design
                const double at = table[s][p], other = table[1 - s][p];
                const double above = at + 0.001 * front.design[p];
                const ExampleRun at_run = run_input(folder, "A", with_item(given, item, number(at * to_input)));
                EXPECT_FALSE(tubesheet_fails(at_run, s, other < at))
                    << name << ": tubesheet " << 11 + s << " fails at its MAWP " << at << " (side " << p + 1 << ")";
                if (kThickJointRedesigned.count(name) != 0) continue;
                const ExampleRun above_run = run_input(folder, "B", with_item(given, item, number(above * to_input)));
                if (parts_redesigned(design, above_run)) continue;
                ++checked_above;
                EXPECT_TRUE(tubesheet_fails(above_run, s, other < at))
                    << name << ": tubesheet " << 11 + s << " holds above its MAWP, at " << above << " (side " << p + 1 << ")";
            }
        }
    }
    // The examples of fixed tubesheets that design clean.
    EXPECT_GE(rated, 30);
    // The sides a run a little above the MAWP is put to: the tube sides of
    // tubesheets loaded by their head flange among them.
    EXPECT_GE(checked_above, 22);
}

}  // namespace fixed_tubesheet_mawp_property
