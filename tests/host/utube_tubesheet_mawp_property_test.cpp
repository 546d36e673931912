// The MAWP of each side of a U-tube tubesheet holds when the exchanger is run
// at it: every shipped U-tube example that designs clean is run again with
// that side's design pressure at the tubesheet's MAWP, the tubesheet given
// at the thickness the design built and the body flanges as built (their
// gasket, bolting and rings), and no check of the tubesheet analysis
// fails (bending, shear, shell, channel, the design pressure above the MAWP);
// a little above the MAWP one of them fails. A design run given the plate it
// built itself ends as the designed run does, and each U-tube page prints the
// plate its stresses were formed with, with the MAWP of each side beside the
// check and case that end it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "host/built_flanges.h"
#include "host/host_run.h"
#include "host/input_variants.h"
#include "host/report_lines.h"
#include "test_support.h"

namespace {

using namespace input_variants;

// The tubesheet analysis's findings for the front tubesheet (component 11):
// the bending failure flag, the shear thickness, the shell and channel
// stresses, and the design pressure above the MAWP.
const std::set<int> kTubesheetFindings = {151, 361, 528, 769, 770, 526, 850, 717};

struct UtubeRun {
    int status = -1;
    std::string results;
    std::vector<std::string> report;
};

// `text` run by the host in `folder` as `as`.
UtubeRun run_text(const std::string& text, const TempFolder& folder, const std::string& as) {
    write_file(folder.file(as + ".ZTT"), text);
    const HostOutcome out = run_qel("\"" + folder.file(as + ".ZTT") + "\"");
    UtubeRun r;
    r.status = out.status;
    r.results = read_file(folder.file(as + ".ZTR"));
    r.report = report_lines(folder.file(as + ".ZTO"));
    return r;
}

// A scalar result ("TubShFrThkOut,68.000000,0"); 0 when not written.
double scalar(const std::string& results, const std::string& key) {
    const std::size_t at = results.find("\n" + key + ",");
    return at == std::string::npos ? 0.0 : std::atof(results.c_str() + at + key.size() + 2);
}

// Element `index` (1-based) of a real array of the results file.
double element(const std::string& results, const std::string& key, int index) {
    std::size_t at = results.find("\n" + key + ",");
    if (at == std::string::npos) return 0.0;
    at = results.find('\n', at + 1);
    for (int i = 1; i < index && at != std::string::npos; ++i) at = results.find('\n', at + 1);
    return at == std::string::npos ? 0.0 : std::atof(results.c_str() + at + 1);
}

// The messages recorded for component 11 among `numbers`.
std::set<int> findings(const std::string& results, const std::set<int>& numbers) {
    std::set<int> found;
    const std::regex message("\nMessage,\\w+; *(\\d+); *(\\d+);");
    for (std::sregex_iterator it(results.begin(), results.end(), message), end; it != end; ++it)
        if (std::stoi((*it)[2]) == 11 && numbers.count(std::stoi((*it)[1]))) found.insert(std::stoi((*it)[1]));
    return found;
}

// The line of the tubesheet's gasket diameters (the flanges that clamp it).
std::string gasket_line(const std::vector<std::string>& report) {
    for (const std::string& l : report)
        if (l.find("Gasket diameter, shell") != std::string::npos) return l;
    return "";
}

// The input's pressure unit per stress unit: bar per N/mm2 in SI, kgf/cm2
// per kgf/mm2 in metric, 1 in US units.
double input_per_stress(const std::string& text) {
    if (text.find("\"unit system: 2") != std::string::npos) return 10.0;
    if (text.find("\"unit system: 3") != std::string::npos) return 100.0;
    return 1.0;
}

std::string number(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6f", v);
    return buffer;
}

// The U-tube examples (a TEMA designation ending in U), in name order.
std::vector<std::string> utube_examples() {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(std::string(QEL_SOURCE_DIR) + "/examples/")) {
        const std::string stem = e.path().stem().string();
        if (e.path().extension() == ".ZTT" && stem.size() > 3 && stem[2] == 'U' && stem[3] == '_')
            names.push_back(stem);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Relative step above the MAWP that reaches past the search's bracket
// (its width is 1e-4 of the design pressure).
constexpr double kAbove = 5.0e-4;

}  // namespace

TEST(UtubeTubesheetMawp, HoldsAtTheMawpAndFailsAbove) {
    int rated = 0;
    for (const std::string& name : utube_examples()) {
        SCOPED_TRACE(name);
        TempFolder folder;
        const std::string text = read_file(std::string(QEL_SOURCE_DIR) + "/examples/" + name + ".ZTT");
        const UtubeRun design = run_text(text, folder, "design");
        // Examples that do not design clean, or whose U-tube tubesheet is
        // not analysed by the ASME rules (design code 3, double tubesheets).
        if (design.status != 0 || design.results.find("\nTubShConfig,") == std::string::npos) continue;
        const double plate = scalar(design.results, "TubShFrThkOut");
        const double unit = input_per_stress(text);
        ASSERT_GT(plate, 0.0);
        for (const auto& [side, slot, item] : {std::tuple{1, 11, 7}, std::tuple{2, 124, 8}}) {
            SCOPED_TRACE(side);
            const double mawp = element(design.results, "ArMAWPDesignAll", slot);
            ASSERT_GT(mawp, 0.0);
            ++rated;
            // Without the flanges given, a run at a MAWP above the design
            // pressure designs flanges of its own (BEU_CS: a gasket of 648
            // mm for the 646 mm built) and rates another exchanger.
            auto at = [&](double p, const std::string& as) {
                std::vector<std::pair<int, std::string>> items = built_flanges::items(design.results);
                items.emplace_back(1032, number(plate));
                items.emplace_back(item, number(p * unit));
                return run_text(with_items(text, items), folder, as);
            };
            const UtubeRun held = at(mawp, "held");
            const UtubeRun above = at(mawp * (1.0 + kAbove), "above");
            EXPECT_EQ(gasket_line(held.report), gasket_line(design.report));
            EXPECT_EQ(findings(held.results, kTubesheetFindings), std::set<int>{});
            EXPECT_FALSE(findings(above.results, kTubesheetFindings).empty());
        }
    }
    // BEU_CONE, BEU_CS and its variants, the C and N channels of both
    // divisions, DEU_HP: 13 examples, both sides.
    EXPECT_EQ(rated, 26);
}

// BEU_CS (SI, configuration d, Gs = Gc = 646 mm, so M* = Mts and every
// moment grows with the pressures): the corroded plate 68 - 3 - 1.5 = 63.5
// mm carries sigma = 271.88 N/mm2 in case 1 (Pt 4 N/mm2) and a quarter of it,
// 67.97, in case 2 (Ps 1 N/mm2), against 2S = 275.79 with the check's
// 0.01 N/mm2: the tube side holds Pt = 4 x 275.80 / 271.88 = 4.0577 N/mm2,
// the shell side Ps = 1 x 275.80 / 67.97 = 4.0577 N/mm2 (case 3, |Ps - Pt|,
// stays below them); the search's bracket of 1e-4 of the design pressure
// (0.0004 and 0.0001 N/mm2) ends at 4.0576 on both sides, the least failing
// pressures found 4.0579 (tube) and 4.0577 (shell). The pages print the
// corroded set the MAWP comes from.
TEST(UtubeTubesheetMawp, PageOfBeuCs) {
    TempFolder folder;
    const UtubeRun r = run_text(read_file(std::string(QEL_SOURCE_DIR) + "/examples/BEU_CS.ZTT"), folder, "BEU_CS");
    for (const std::string& line :
         {std::string(" Plate built, allowances included ... h  68 mm"),
          std::string(" Corroded plate ..................... h  63.5 mm"),
          std::string(" Load cases covered ................... 1 to 4"),
          std::string(" MAWP .............................       4.0576 N/mm2            4.0576 N/mm2"),
          std::string(" Check that governs ...............     bending                 bending"),
          std::string(" Load case ........................     2, corroded             1, corroded"),
          std::string(" Tubesheet thickness ...... h   63.5 mm      with cladding .....  68 mm"),
          std::string(" sigma, N/mm2               271.88        67.97       203.91            0")})
        EXPECT_EQ(std::count(r.report.begin(), r.report.end(), line), 1) << line;
    // The MAWP table takes each side's value: 4.0576 N/mm2, shown 4.058.
    EXPECT_NEAR(element(r.results, "ArMAWPDesignAll", 11), 4.0576, 2e-4);
    EXPECT_NEAR(element(r.results, "ArMAWPDesignAll", 124), 4.0576, 2e-4);
}

// A U-tube tubesheet given at the thickness the design built ends as the
// designed run: the flanged extension (29.61 mm of CEU_UHX's) is held to the
// plate given, not to a plate word the driver fills only later (which read 0
// mm and recorded 538). A plate given below the extension is still told,
// with the thickness given.
TEST(UtubeTubesheetMawp, GivenAtTheBuiltPlate) {
    const struct {
        const char* name;
        double built;  // mm, the plate the design built
    } cases[] = {
        {"CEU_UHX", 63}, {"CEU_DIV2", 63}, {"CEU_NTIW_DIV2", 63}, {"BEU_WELD_DIV2", 73},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string text = read_file(std::string(QEL_SOURCE_DIR) + "/examples/" + c.name + ".ZTT");
        const UtubeRun design = run_text(text, folder, "design");
        EXPECT_EQ(design.status, 0);
        EXPECT_DOUBLE_EQ(scalar(design.results, "TubShFrThkOut"), c.built);
        const UtubeRun given = run_text(with_items(text, {{1032, number(c.built)}}), folder, "given");
        EXPECT_EQ(given.status, 0);
        EXPECT_EQ(findings(given.results, {538}), std::set<int>{});
    }
    TempFolder folder;
    const std::string text = read_file(std::string(QEL_SOURCE_DIR) + "/examples/CEU_UHX.ZTT");
    const UtubeRun thin = run_text(with_items(text, {{1032, "25"}}), folder, "thin");
    // "Message,Warning; 538;11;25.000000; 0;29.61...": the plate given, 25 mm.
    EXPECT_NE(thin.results.find("Message,Warning; 538;11;25.000000;"), std::string::npos);
}

namespace {

// NEU_DIV2's tubesheet: bending alone needs sqrt(6 x 47931 / (0.4001 x
// 275.79)) = 51.05 mm corroded, yet at 51.05 mm the channel's case 1
// stress is 466.8 N/mm2 against SPS,c = 3 x 137.9 = 413.69 N/mm2 (the
// channel's material gives no doubled yield, so SPS,c is 3 Sc). The
// required thickness is the least plate at which every check passes: the
// channel reaches SPS,c at 57.56 mm corroded, 57.56 + 4.5 allowances =
// 62.06 mm as built, and sets it. The 63 mm plate built (58.5 mm
// analysed) is then no thicker than rounding: no message 785. The plate
// given a little above 62.06 mm passes every check of the analysis; a
// little below, the channel fails (770).
TEST(UtubeTubesheetMawp, RequiredThicknessIsTheLargestOverEveryCheck) {
    TempFolder folder;
    const std::string input = read_file(std::string(QEL_SOURCE_DIR) + "/examples/NEU_DIV2.ZTT");
    const UtubeRun design = run_text(input, folder, "D");
    ASSERT_EQ(design.status, 0);
    const auto has = [&](const std::string& line) {
        return std::find(design.report.begin(), design.report.end(), line) != design.report.end();
    };
    EXPECT_TRUE(has(" Required tubesheet thickness ..... hreq      57.56 mm           62.06 mm"));
    EXPECT_TRUE(has(" Set by the check ................. channel stress, case 1, corroded"));
    EXPECT_EQ(design.results.find("Message,Warning; 785;"), std::string::npos);
    const UtubeRun above = run_text(with_item(input, 1032, "62.1"), folder, "A");
    EXPECT_TRUE(findings(above.results, kTubesheetFindings).empty());
    const UtubeRun below = run_text(with_item(input, 1032, "61.9"), folder, "B");
    EXPECT_EQ(findings(below.results, {770}), std::set<int>{770});
}

}  // namespace
