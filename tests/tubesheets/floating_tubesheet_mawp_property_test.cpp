// The MAWP of every floating-head tubesheet of the shipped examples that
// design cleanly holds when the tubesheet is analysed at it: after the
// example's run, the analysis of the plate built (given at its built
// thickness), with one side's design pressure at the MAWP the report prints
// and the other at its own, passes every check of every case; at the
// pressure the page prints as failing (the search's resolution above), a
// check fails, the one the page names. The MAWP table holds the same value.
// The MAP the same way, the exchanger new at the test temperature.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/component_master.h"
#include "common/floating_tubesheet_results.h"
#include "common/mawp_table.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "engine/qel.h"
#include "services/failed_checks.h"
#include "services/held_outputs.h"
#include "test_support.h"
#include "tubesheets/asme/floating_analysis.h"
#include "tubesheets/asme/floating_setup.h"
#include "tubesheets/drivers/floating_plate_rating.h"

namespace {

// Rows of the MAWP table that carry the tube side of tubesheets 11 and 12.
constexpr int kFrontTubeSideRow = 124;
constexpr int kRearTubeSideRow = 125;

struct ExampleRun {
    std::string results, report;
};

// Runs example `name`, its records after the scalar section's header
// preceded by `extra` records.
ExampleRun run_example(const std::string& name, const std::string& extra = "") {
    capture_host();
    TempFolder work;
    ScopedTmpdir temp;
    RAW_INPUT_BLOCK = {};
    const std::string input = work.file(name + ".ZTT");
    std::string text = read_file(std::string(QEL_SOURCE_DIR) + "/examples/" + name + ".ZTT");
    const std::string header = "\"[Input-Scalar]\",\"\",\"\",\"\",0,0\n";
    text.insert(text.find(header) + header.size(), extra);
    write_file(input, text);
    const std::string results = work.file(name + ".ZTR");
    QEL(0, QEL_STAGED_INSTALL, input.c_str(), "batch", name.c_str(), results.c_str());
    ExampleRun run{read_file(results), ""};
    for (const auto& entry : std::filesystem::directory_iterator(work.path))
        if (entry.path().extension() == ".ZTO") run.report = read_file(entry.path().string());
    return run;
}

// Whether the run recorded an Error or a failed check.
bool failed(const std::string& results) {
    static const std::set<std::int64_t> checks =
        failed_check_numbers(std::string(QEL_SOURCE_DIR) + "/install/messages/MESSAGES.ENG.txt");
    std::istringstream lines(results);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind("Message,", 0) != 0) continue;
        const std::size_t semi = line.find(';');
        const bool error = line.compare(8, semi - 8, "Error") == 0;
        if (message_is_failure(error, std::atoll(line.c_str() + semi + 1), checks)) return true;
    }
    return false;
}

// The rows "Shell <design> <MAWP> <fails at> <check> <case>" of the MAWP
// pages, in the order of the report (front, then rear).
struct PrintedRow {
    std::string mawp, failing, check;
};
std::vector<std::vector<PrintedRow>> printed_rows(const std::string& report) {
    std::vector<std::vector<PrintedRow>> pages;
    const std::regex row(R"(^ (Shell|Tube) +\S+ +(\S+) +(\S+)  (.*?) {2,}\S+ *$)");
    std::istringstream lines(report);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.find("MAWP OF THE PLATE BUILT") != std::string::npos) pages.emplace_back();
        std::smatch m;
        const std::string text = line.substr(0, line.find('\t'));
        if (!pages.empty() && pages.back().size() < 2 && std::regex_match(text, m, row))
            pages.back().push_back({m[2], m[3], m[4]});
    }
    return pages;
}

// A pressure as the page prints it: to the rating's step, trailing zeros
// and a bare point dropped.
std::string printed(float value, float step) {
    const int decimals = static_cast<int>(std::lround(-std::log10(static_cast<double>(step))));
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
    std::string s = text;
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    return s;
}

// The analysis of tubesheet `side`'s plate as built, with the design
// pressure of the shell side (`shell`) or the tube side at `pressure` and
// the flange loads raised with it, as a rating takes them.
FloatingOutcome analysed_at(int side, bool shell, float pressure) {
    float& word = shell ? SS_DESIGN_PRESSURE() : TS_DESIGN_PRESSURE();
    const float design = word;
    const int plate = side == 1 ? comp::kFrontTubesheet : comp::kRearTubesheet;
    const int given = side == 1 ? comp::kFrontCladding : comp::kRearCladding;
    const float kept_given = ZDIMH(given);
    if (!(kept_given > 0.0f)) ZDIMH(given) = ZTKS(plate);
    const HeldOutputs quiet;
    word = pressure;
    floating_trial_flange_loads(std::fmax(1.0f, pressure / design));
    float thickness = 0.0f;
    std::int64_t flag = 0;
    B_UHXFLT(static_cast<float>(plate), thickness, flag);
    floating_trial_flange_loads(1.0f);
    word = design;
    ZDIMH(given) = kept_given;
    return floating_last_outcome();
}

TEST(FloatingTubesheetMawpProperty, EveryCleanExampleHoldsAtItsMawpAndFailsJustAbove) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(QEL_SOURCE_DIR) + "/examples/"))
        if (entry.path().extension() == ".ZTT") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    int rated = 0, maps = 0;
    for (const std::string& name : names) {
        const ExampleRun run = run_example(name);
        if (failed(run.results)) continue;
        const auto pages = printed_rows(run.report);
        int page = 0;
        for (int side = 1; side <= 2; ++side) {
            const FloatingRating rating = FLOATING_BUILT_MAWP.side[side - 1].rating;
            if (!rating.rated) continue;
            SCOPED_TRACE(name + (side == 1 ? " front" : " rear"));
            ASSERT_LT(page, static_cast<int>(pages.size()));
            const auto& rows = pages[page++];
            ASSERT_EQ(rows.size(), 2u);
            const int plate = side == 1 ? comp::kFrontTubesheet : comp::kRearTubesheet;
            for (int p = 0; p < 2; ++p) {
                const bool shell = p == 0;
                const FloatingPressureRating& r = shell ? rating.shell : rating.tube;
                SCOPED_TRACE(shell ? "shell side" : "tube side");
                ++rated;
                EXPECT_EQ(rows[p].mawp, printed(r.mawp, rating.step));
                EXPECT_EQ(MAWP_TABLE(shell ? plate : (side == 1 ? kFrontTubeSideRow : kRearTubeSideRow),
                                     mawp::kDesignMawp),
                          r.mawp);
                const FloatingOutcome at = analysed_at(side, shell, std::stof(rows[p].mawp));
                EXPECT_TRUE(at.ran);
                EXPECT_FALSE(at.failed) << "check " << static_cast<int>(at.check) << " case " << at.load_case;
                if (r.capped) continue;
                ASSERT_GT(r.failing, r.mawp);
                EXPECT_NEAR(r.failing - r.mawp, rating.step, 1e-6f * r.failing);
                const FloatingOutcome above = analysed_at(side, shell, std::stof(rows[p].failing));
                EXPECT_TRUE(above.failed);
                EXPECT_EQ(above.check, r.check);
                EXPECT_EQ(above.load_case, r.load_case);
            }
            // The MAP, new at the test temperature, the same way.
            for (int p = 0; p < 2; ++p) {
                const bool shell = p == 0;
                const FloatingPressureRating& map = shell ? rating.shell_map : rating.tube_map;
                SCOPED_TRACE(shell ? "shell side MAP" : "tube side MAP");
                if (map.none_passes) continue;
                ++maps;
                EXPECT_EQ(MAWP_TABLE(shell ? plate : (side == 1 ? kFrontTubeSideRow : kRearTubeSideRow),
                                     mawp::kAmbientMawp),
                          map.mawp);
                FloatingOutcome at, above;
                {
                    const FloatingNewAndCold cold;
                    at = analysed_at(side, shell, map.mawp);
                    if (!map.capped) above = analysed_at(side, shell, map.failing);
                }
                EXPECT_TRUE(at.ran);
                EXPECT_FALSE(at.failed) << "check " << static_cast<int>(at.check) << " case " << at.load_case;
                if (map.capped) continue;
                EXPECT_TRUE(above.failed);
                EXPECT_EQ(above.check, map.check);
                EXPECT_EQ(above.load_case, map.load_case);
            }
        }
    }
    // AEP_CS, AEP_QUAD, the AES_* (but AES_THIN_DIV2), AEW_CS, AEW_DIV2,
    // AKT_CS, BES_CONE, NEP_DIV2, NEP_UHX: two sides of each tubesheet.
    EXPECT_GE(rated, 40);
    EXPECT_GE(maps, 40);
}

// The plates AEP_CS builds (1.375 in each), given: the tubesheets are
// rated, and their findings recorded, on the flanges the passes end with,
// as in the designed run, not on the first pass's, whose flange loads bent
// the front plate over its allowable in case 2 (50801 against 29400 psi,
// with the W* of the first pass, 193589 lbf) and left that finding behind.
TEST(FloatingTubesheetMawpProperty, GivenBuiltPlatesRateAndReportAsDesigned) {
    const ExampleRun designed = run_example("AEP_CS");
    const FloatingBuiltMawpBlock rated = FLOATING_BUILT_MAWP;
    EXPECT_FLOAT_EQ(ZTKS(comp::kFrontTubesheet), 1.375f);
    EXPECT_FLOAT_EQ(ZTKS(comp::kRearTubesheet), 1.375f);
    const ExampleRun given = run_example("AEP_CS",
                                         "\"Rear tubesheet\",\"thickness, given\",\"\",\"1\",1082,1.375\n"
                                         "\"Front tubesheet\",\"thickness, given\",\"\",\"1\",1032,1.375\n");
    EXPECT_FALSE(failed(designed.results));
    EXPECT_FALSE(failed(given.results));
    for (const std::string& results : {designed.results, given.results}) {
        EXPECT_EQ(results.find("; 151;11;"), std::string::npos);
        EXPECT_EQ(results.find("; 783;11;"), std::string::npos);
    }
    for (int side = 0; side < 2; ++side) {
        EXPECT_TRUE(rated.side[side].rating.rated);
        EXPECT_EQ(FLOATING_BUILT_MAWP.side[side].rating.shell.mawp, rated.side[side].rating.shell.mawp);
        EXPECT_EQ(FLOATING_BUILT_MAWP.side[side].rating.tube.mawp, rated.side[side].rating.tube.mawp);
    }
}

}  // namespace
