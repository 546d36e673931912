// An opening's MAWP holds when the exchanger is run at it: each case is an
// example (with some items changed) whose opening is rated by the check that
// would pad it or by its neck's wall page; run again with the opening's side
// at 0.998 times the MAWP the design printed for it (its static head taken
// off the input pressure), the opening passes
// every check that designs it (neck wall 203, the opening 2100 and 2101)
// with no pad larger than the design's, and stays within its MAWP (717); at
// 1.02 times one of those checks fails or its pad grows.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "built_flanges.h"
#include "input_variants.h"
#include "services/message_numbers.h"
#include "test_support.h"

namespace opening_mawp_rerun {

using namespace input_variants;

// The input items of the side pressures, and the MAWP table's unit per
// input pressure unit (psi in psi; N/mm2 against bar).
constexpr int kShellPressure = 7, kTubePressure = 8;

struct Case {
    const char* what;
    const char* example;
    std::vector<std::pair<int, std::string>> items;
    int side_item;        // the item of the opening's side pressure
    int opening;          // 61-70
    double input_per_mawp;  // input pressure unit per MAWP table unit
};

// Whether the run recorded message `number` on `component`.
bool has_message(const std::string& results, long number, long component) {
    static const std::regex line("Message,\\w+; *([0-9]+); *([0-9]+);");
    for (std::sregex_iterator it(results.begin(), results.end(), line), end; it != end; ++it)
        if (std::stol((*it)[1]) == number && std::stol((*it)[2]) == component) return true;
    return false;
}

// The checks that design an opening or check it as built, by the messages
// that tell them failed: its neck's wall on the nozzle, the reinforcement
// on its pad. (Its MAWP's own message, 717, is not one: a rating too low
// gives it above the rating whatever the checks say.)
bool opening_fails(const std::string& results, int opening) {
    const int pad = opening + 30;
    return has_message(results, msg::kWallBelowRequired, opening) ||
           has_message(results, msg::kOpeningNotReinforced, pad) ||
           has_message(results, msg::kOpeningWallCorrodedAway, pad);
}

// The pad thickness of the opening (0: none): the results list the pads by
// nozzle up to the last one that has a pad.
double pad_thickness(const std::string& results, int opening) {
    const std::vector<double> pads = built_flanges::results_array(results, "ArNozRPThk");
    const std::size_t k = static_cast<std::size_t>(opening - 61);
    return k < pads.size() ? pads[k] : 0.0;
}

// The opening's design MAWP as the run's MAWP list printed it (the table's
// unit).
double opening_mawp(const std::string& results, int opening) {
    const std::vector<double> all = built_flanges::results_array(results, "ArMAWPDesignAll");
    return all.size() >= static_cast<std::size_t>(opening) ? all[static_cast<std::size_t>(opening - 1)] : 0.0;
}

TEST(OpeningMawpRerun, EachOpeningHoldsAtItsMawpAndFailsJustAbove) {
    const std::vector<Case> cases = {
        // S1 in the 32 in shell, no pad: the wall formula of the first pass
        // (220.66 psi; the sums allowed 224.26, from which S1 was padded).
        {"AEP_CS shell side", "AEP_CS", {}, kShellPressure, 61, 1.0},
        // BEU_CONE at 227 C with 4 mm shell corrosion (tubesheet, covers and
        // tube-nozzle pads given): S1 padded from 0.981 times the sums' MAWP.
        {"BEU_CONE hot, corroded, shell side",
         "BEU_CONE",
         {{5, "227"}, {13, "4.0"}, {6, "132"}, {14, "1.0"}, {8, "35.6"}, {1032, "56"}, {2063, "283"},
          {2064, "283"}, {2078, "6"}, {2079, "6"}, {257, "10"}, {357, "8"}},
         kShellPressure, 61, 10.0},
        // T1 114.3 x 8.56 mm with 6 mm corrosion: the neck's page tolerance,
        // 10 %, rates 3.569 N/mm2 (0.875 of the wall gave a false 3.106).
        {"BEU_CS thin tube necks, tube side", "BEU_CS", {{14, "6"}, {8, "34"}}, kTubePressure, 63, 10.0},
        // S1 406.4 x 6.35 mm, 15 % by the table: 1.399 N/mm2, not 1.491.
        {"BEU_CS large shell necks, shell side",
         "BEU_CS",
         {{454, "1219"}, {456, "40"}, {13, "3"}, {1856, "406.4"}, {1857, "406.4"}, {2046, "6.35"}, {2047, "6.35"},
          {7, "14.5"}},
         kShellPressure, 61, 10.0},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string example = read_file(std::string(QEL_SOURCE_DIR) + "/examples/" + c.example + ".ZTT");
        const std::string input = with_items(example, c.items);
        const ExampleRun design = run_input(folder, "D", input);
        const double mawp = opening_mawp(design.results, c.opening);
        ASSERT_GT(mawp, 0.0);
        const double pad = pad_thickness(design.results, c.opening);
        // The MAWP holds for the side's pressure with its static head (the
        // summary's first word, in the input's unit): the head comes off the
        // input pressure.
        const std::vector<double> summary = built_flanges::results_array(
            design.results, c.side_item == kShellPressure ? "MAWPSumShl" : "MAWPSumTube");
        ASSERT_FALSE(summary.empty());
        const double head = summary[0] - item_value(input, c.side_item);
        for (const double factor : {0.998, 1.02}) {
            SCOPED_TRACE(factor);
            const std::string pressure = built_flanges::number(factor * mawp * c.input_per_mawp - head);
            const ExampleRun run = run_input(folder, "R", with_item(input, c.side_item, pressure));
            ASSERT_FALSE(run.results.empty());
            const bool refuted = opening_fails(run.results, c.opening) || pad_thickness(run.results, c.opening) > pad;
            EXPECT_EQ(refuted, factor > 1.0) << "MAWP " << mawp << ", run at " << pressure << "\n" << run.results;
            if (factor < 1.0) {
                EXPECT_FALSE(has_message(run.results, msg::kDesignPressureAboveMawp, c.opening));
            }
        }
    }
}

}  // namespace opening_mawp_rerun
