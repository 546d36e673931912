// The MAWP of a floating-head tubesheet holds when the whole exchanger is run
// at it: every shipped example that designs clean and rates a floating-head
// tubesheet is run again with the plates given as built, its body flanges
// given as built (a run at a higher pressure would design its own, with
// another W*: NEP_DIV2 at 900 psi 971,895 lbf for the 193,589 built), its
// tube count and outer tube limit given as built, and one side's design
// pressure at the tubesheet's MAWP; no check of that
// tubesheet's analysis fails, and a little above it (the rating's
// resolution) one does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "built_flanges.h"
#include "common/input_items.h"
#include "host_run.h"
#include "input_variants.h"
#include "report_lines.h"
#include "services/message_numbers.h"
#include "test_support.h"

namespace floating_tubesheet_mawp_rerun {

using namespace input_variants;

// The checks of the floating-head tubesheet analysis, by the messages that
// tell them failed.
const std::set<long> kAnalysisChecks = {
    msg::kTubesheetBendingAbove,   msg::kTubesheetShearAbove,    msg::kTubeStressAboveAllowable,
    msg::kTubeBucklingAboveLimit,  msg::kUhxShellAboveAllowable, msg::kChannelTotalStressAbove,
    msg::kTubeJointLoadAboveFirstAllowable, msg::kTubeJointLoadAboveSecondAllowable};

// Parts whose checks either tubesheet's analysis may fail: the shell, the
// channels and the tubes.
const std::set<long> kSharedParts = {1, 2, 3, 38};

// Sides (example, tubesheet 0 front or 1 rear, side 0 shell or 1 tube)
// whose full run cannot be the exchanger rated, so the run is not put to
// them:
// - AES_DIV2, front, tube side (above the MAWP): the front flanges are
//   designed at the shell side's 200 psi, so their load does not grow with
//   the tube side below it, while the rating raises it with the tube side:
//   the rating is the lower (109.6 psi; the run fails from 120.3 psi).
struct Excepted {
    const char* name;
    int tubesheet, side;
    bool at;  // the run at the MAWP (else the one above it)
};
constexpr Excepted kExcepted[] = {{"AES_DIV2", 0, 1, false}};

bool excepted(const std::string& name, int tubesheet, int side, bool at) {
    for (const Excepted& e : kExcepted)
        if (name == e.name && tubesheet == e.tubesheet && side == e.side && at == e.at) return true;
    return false;
}

// A scalar of a results file (0 when absent).
double scalar(const std::string& results, const std::string& key) {
    const std::size_t at = results.find("\n" + key + ",");
    return at == std::string::npos ? 0.0 : std::atof(results.c_str() + at + key.size() + 2);
}

// Whether the run failed a check of tubesheet `s` (0 front, 1 rear): its own,
// or one of a shared part unless the other tubesheet is the weaker.
bool tubesheet_fails(const ExampleRun& run, int s, bool other_weaker) {
    static const std::regex line("Message,\\w+; *([0-9]+); *([0-9]+);");
    for (std::sregex_iterator it(run.results.begin(), run.results.end(), line), end; it != end; ++it) {
        const long number = std::stol((*it)[1]), component = std::stol((*it)[2]);
        if (kAnalysisChecks.count(number) == 0) continue;
        if (component == 11 + s) return true;
        if (kSharedParts.count(component) != 0 && !other_weaker) return true;
    }
    return false;
}

// Whether the run made a part the analysis takes thicker than the design
// built it (a wall given below its required thickness is raised, so no input
// holds it as built): the run is another exchanger.
bool parts_redesigned(const ExampleRun& design, const ExampleRun& run) {
    for (const char* key : {"ShlCylActThk", "ShellThk", "ChannelThk", "HdFrCylActThk", "HdReCylActThk"})
        if (scalar(design.results, key) != scalar(run.results, key)) return true;
    // Message 203: a wall given below its required thickness, raised (the
    // shell and the channel cylinders).
    for (const char* raised : {"\nMessage,Warning; 203; 1;", "\nMessage,Warning; 203; 2;", "\nMessage,Warning; 203; 3;"})
        if (run.results.find(raised) != std::string::npos) return true;
    return false;
}

// The rows of one MAWP page: per side (0 shell, 1 tube) the MAWP and the
// least pressure found to fail (0 where none was: "-").
struct MawpPage {
    double design[2] = {0.0, 0.0}, mawp[2] = {0.0, 0.0}, failing[2] = {0.0, 0.0};
};

std::vector<MawpPage> mawp_pages(const std::vector<std::string>& report) {
    std::vector<MawpPage> pages;
    static const std::regex row(R"(^ (Shell|Tube) +(\S+) +(\S+) +(\S+)  .*$)");
    bool in_table = false;  // between the page's column heads and its pressure unit
    for (const std::string& l : report) {
        if (l.rfind(" FLOATING TUBESHEET - MAWP OF THE PLATE BUILT", 0) == 0) pages.emplace_back();
        if (l.rfind(" Side      Design", 0) == 0) in_table = !pages.empty();
        if (l.rfind(" Pressures in ", 0) == 0) in_table = false;
        std::smatch m;
        if (!in_table || !std::regex_match(l, m, row)) continue;
        const int side = m[1] == "Shell" ? 0 : 1;
        pages.back().design[side] = std::atof(m[2].str().c_str());
        pages.back().mawp[side] = std::atof(m[3].str().c_str());
        pages.back().failing[side] = std::atof(m[4].str().c_str());
    }
    return pages;
}

// The resolution the MAWP pages state (" Pressures in psi     resolution 0.1 psi").
double page_resolution(const std::vector<std::string>& report) {
    for (const std::string& l : report) {
        const std::size_t at = l.find(" resolution ");
        if (l.rfind(" Pressures in ", 0) == 0 && at != std::string::npos) return std::atof(l.c_str() + at + 12);
    }
    return 0.0;
}

TEST(FloatingTubesheetMawpRerun, EveryCleanExampleHoldsAtItsMawpAndFailsJustAbove) {
    TempFolder folder;
    const std::vector<std::string> names = shipped_example_names();
    int rated = 0, checked_above = 0;
    for (const std::string& name : names) {
        const std::string input = read_file(std::string(QEL_SOURCE_DIR) + "/examples/" + name + ".ZTT");
        const ExampleRun design = run_input(folder, "D", input);
        if (design.status != 0) continue;
        const auto page = std::find_if(design.report.begin(), design.report.end(), [](const std::string& l) {
            return l.rfind(" FLOATING TUBESHEET - MAWP OF THE PLATE BUILT", 0) == 0;
        });
        if (page == design.report.end()) continue;
        SCOPED_TRACE(name);
        const double resolution = page_resolution(design.report);
        ASSERT_GT(resolution, 0.0);
        const std::vector<double> mawp = built_flanges::results_array(design.results, "ArMAWPDesignAll");
        ASSERT_GE(mawp.size(), 125u);
        // MAWP of tubesheet s on side p, in the MAWP table's unit.
        const double table[2][2] = {{mawp[10], mawp[123]}, {mawp[11], mawp[124]}};
        std::string given = input;
        for (const auto& [item, plate] : {std::pair{in::kFrontTubesheetThickness, "TubShFrThkOut"},
                                          std::pair{in::kRearTubesheetThickness, "TubShReThkOut"}}) {
            const double built = scalar(design.results, plate);
            if (built > 0.0) given = with_item(given, item, built_flanges::number(built));
        }
        for (const auto& [item, value] : built_flanges::items(design.results, built_flanges::inside_floating_head(input))) given = with_item(given, item, value);
        // The bundle as built: a run at a higher pressure lays its tubes out
        // again inside the floating head it designs for that pressure
        // (AES_DISHED at 319.7 psi: outer tube limit 27.5625 in and 516 tubes
        // for the built 27.9375 in and 540), another plate to rate.
        for (const auto& [item, key] : {std::pair{in::kTubeCount, "TubeNum"}, std::pair{in::kOuterTubeLimit, "TubeOTL"}}) {
            const double built = scalar(design.results, key);
            if (built > 0.0) given = with_item(given, item, built_flanges::number(built));
        }
        // The page of each tubesheet the floating rating rated: the one that
        // prints its MAWPs (a tubesheet rated by another rule has none).
        const std::vector<MawpPage> pages = mawp_pages(design.report);
        const MawpPage* page_of[2] = {nullptr, nullptr};
        for (int s = 0; s < 2; ++s)
            for (const MawpPage& pg : pages)
                if (std::fabs(pg.mawp[0] - table[s][0]) <= resolution && std::fabs(pg.mawp[1] - table[s][1]) <= resolution)
                    page_of[s] = &pg;
        for (int p = 0; p < 2; ++p) {
            const int item = p == 0 ? in::kShellDesignPressure : in::kTubeSideDesignPressure;
            const double design_input = item_value(input, item);
            // From the MAWP table's unit (the pages') to the input's: 1 (psi),
            // 10 (bar per N/mm2), 100 (kgf/cm2 per kgf/mm2).
            ASSERT_FALSE(pages.empty());
            double to_input = design_input / pages.front().design[p];
            for (const double f : {1.0, 10.0, 100.0})
                if (std::fabs(to_input / f - 1.0) < 0.05) to_input = f;
            // The analysis takes the side's pressure with its static head
            // (a kettle's liquid, in the input's unit): the input is less.
            const double head = scalar(design.results, p == 0 ? "DesPressSS_StaticHd" : "DesPressTS_StaticHd");
            for (int s = 0; s < 2; ++s) {
                const double at = table[s][p], other = table[1 - s][p];
                if (page_of[s] == nullptr) continue;
                ++rated;
                if (excepted(name, s, p, true)) continue;
                const ExampleRun at_run = run_input(folder, "A", with_item(given, item, built_flanges::number(at * to_input - head)));
                EXPECT_FALSE(tubesheet_fails(at_run, s, other < at))
                    << "tubesheet " << 11 + s << " fails at its MAWP " << at << " (side " << p + 1 << ")";
                const double above = page_of[s]->failing[p];
                if (!(above > at)) continue;  // held at its cap: no failing pressure found
                if (excepted(name, s, p, false)) continue;
                const ExampleRun above_run =
                    run_input(folder, "B", with_item(given, item, built_flanges::number(above * to_input - head)));
                if (parts_redesigned(design, above_run)) continue;
                ++checked_above;
                EXPECT_TRUE(tubesheet_fails(above_run, s, other < at))
                    << "tubesheet " << 11 + s << " holds above its MAWP, at " << above << " (side " << p + 1 << ")";
            }
        }
    }
    // AEP_CS, AEP_QUAD, AES_CS, AES_DISHED, AES_DIV2, AES_OPTS, AES_RING,
    // AES_WRC, AEW_CS, AEW_DIV2, AKT_CS, BES_CONE, NEP_DIV2, NEP_UHX: both
    // tubesheets, both sides (less the one excepted); above the MAWP where no
    // wall is raised.
    EXPECT_GE(rated, 55);
    EXPECT_GE(checked_above, 19);
}

}  // namespace floating_tubesheet_mawp_rerun
