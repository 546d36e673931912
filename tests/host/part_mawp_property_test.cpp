// Every side's MAWP holds for the exchanger as built: for every shipped
// example that designs clean, each side run again at 0.998 times its MAWP
// (the tubesheets and body flanges given back as built, an inside floating
// head's flange ring designed again on the bolting and gasket built, the
// static head taken off the input pressure) passes every check and sizes no part larger
// than the design built it; at 1.02 times some check fails or some part
// comes out larger, unless the MAWP is held to the design pressure (a shell
// expansion joint checked at it).
//
// The sides that do not hold yet are listed one by one with the reason; a
// listed side that holds now fails the test, so that the list only shrinks.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "built_flanges.h"
#include "built_joint.h"
#include "input_variants.h"
#include "report_lines.h"
#include "common/input_items.h"
#include "test_support.h"

namespace part_mawp_property {

using namespace input_variants;
using built_flanges::number;
using built_flanges::results_array;

// The sizes a design run hands back of the parts it built: a run at
// another pressure that gives any of them larger re-sized that part.
const char* const kBuiltSizes[] = {"ArCovCylActualThk", "ArKetBeltActualThk", "ArNozActThk",    "ArNozFlgActThk",
                                   "ArTubShActThk",     "ArFlgActTks",        "ArFlgOD",        "ArFlgBoltNum",
                                   "ArFlgBoltDia",      "ArFlgGaskWidth",     "ArBRFlgActTks",  "ArBRFlgBoltNum",
                                   "ArBRFlgGaskWidth",  "ArNozFlgOD",         "ArNozFlgBoltNum", "ArNozRPThk"};

// Built sizes the results give as one value: the front head cylinder's wall,
// or the front cover's where it has none.
const char* const kChannel = "ChannelThk";
const char* const kBuiltScalars[] = {kChannel};
constexpr double kConicalCover = 6.0;  // front cover kind of a cone

// Side p (0 shell, 1 tube): its summary and its input pressure item.
const char* const kSummary[2] = {"MAWPSumShl", "MAWPSumTube"};
const std::int64_t kPressureItem[2] = {in::kShellDesignPressure, in::kTubeSideDesignPressure};
const char kSideLetter[2] = {'S', 'T'};

double scalar(const std::string& results, const std::string& key) {
    const std::string head = "\n" + key + ",";
    const std::size_t at = results.find(head);
    return at == std::string::npos ? 0.0 : std::atof(results.c_str() + at + head.size());
}

// The input with the tubesheets, body flanges and shell expansion joint the
// design built: the plates (a double tubesheet's inner ones too) as the analysis rated them (h, the thickness
// without the cladding that items 1032 and 1082 give), the flanges by their
// dimensions, the joint by its spring rate (and the bellows a run added).
std::string given_as_built(const std::string& input, const std::string& results,
                           const std::vector<std::string>& report) {
    std::string given = input;
    const std::vector<double> cladding = results_array(results, "ArTubShCladThk");
    const struct {
        const char* key;
        std::int64_t item;
        std::size_t clad;
    } kPlates[] = {{"TubShFrThkOut", in::kFrontTubesheetThickness, 0},
                   {"TubShReThkOut", in::kRearTubesheetThickness, 1}};
    for (const auto& p : kPlates) {
        const double total = scalar(results, p.key);
        const double clad = p.clad < cladding.size() ? cladding[p.clad] : 0.0;
        if (total > 0.0) given = with_item(given, p.item, number(total - clad));
    }
    // A double tubesheet's inner plates (components 13, 14; results words 3, 4),
    // which the outer plate's item does not give.
    const std::vector<double> plates = results_array(results, "ArDblTubShThk");
    const std::int64_t kInnerItems[2] = {in::kFrontInnerTubesheetThickness, in::kRearInnerTubesheetThickness};
    if (scalar(results, "DblTshType") >= 2.0)
        for (std::size_t k = 0; k < 2; ++k)
            if (k + 2 < plates.size() && plates[k + 2] > 0.0) given = with_item(given, kInnerItems[k], number(plates[k + 2]));
    for (const auto& [item, value] : built_flanges::items(results, built_flanges::inside_floating_head(input))) given = with_item(given, item, value);
    // The formed front and rear head covers by their thickness (results
    // positions 1 and 5 of the covers and cylinders): a design at another
    // pressure may step a head up although the one built passes there.
    // Flat covers (head type 1) keep their own designs.
    const std::vector<double> head_type = results_array(results, "ArCovCylHeadType"),
                              cover = results_array(results, "ArCovCylActualThk");
    const struct {
        std::size_t position;
        std::int64_t item;
    } kCovers[] = {{0, in::kFrontCoverThickness}, {4, in::kRearCoverThickness}};
    for (const auto& c : kCovers)
        if (c.position < std::min(head_type.size(), cover.size()) && head_type[c.position] > 1.0 &&
            cover[c.position] > 0.0)
            given = with_item(given, c.item, number(cover[c.position]));
    // A conical front cover with no head cylinder is the channel: its wall
    // is the channel thickness (the covers' results list word 4 of its
    // section, which the head rule left thicker than the cone built).
    const bool front_cylinder = std::any_of(report.begin(), report.end(), [](const std::string& line) {
        return line.rfind(" Front head cylinder ", 0) == 0;
    });
    if (item_value(input, in::kFrontCoverKind) == kConicalCover && !front_cylinder && scalar(results, kChannel) > 0.0)
        given = with_item(given, in::kFrontCoverThickness, number(scalar(results, kChannel)));
    built_joint::give_back(given, report);
    return given;
}

// The first built size of `run` larger than the design's ("" when none).
std::string larger_part(const std::string& design, const std::string& run) {
    for (const char* key : kBuiltSizes) {
        const std::vector<double> built = results_array(design, key), now = results_array(run, key);
        // A list the design left shorter grew a part (a pad the design did
        // not need): its missing entries count as 0.
        for (std::size_t i = 0; i < now.size(); ++i) {
            const double was = i < built.size() ? built[i] : 0.0;
            if (now[i] > was * (1.0 + 1e-6) + 1e-9)
                return std::string(key) + "[" + std::to_string(i + 1) + "] " + number(was) + " -> " + number(now[i]);
        }
    }
    for (const char* key : kBuiltScalars) {
        const double built = scalar(design, key), now = scalar(run, key);
        if (now > built * (1.0 + 1e-6) + 1e-9) return std::string(key) + " " + number(built) + " -> " + number(now);
    }
    return "";
}

// Sides that do not hold yet, by "EXAMPLE S|T at|above", with the reason.
// "at": the run at 0.998 x MAWP fails or re-sizes a part; "above": the run
// at 1.02 x MAWP passes with every part as built.
const std::map<std::string, std::string> kNotYetHeld = {};

struct Finding {
    std::string key, text;
};

// A run of `text` as `as`.ZTT in `folder`: its exit status, results and the
// host's line that lists the run's Errors and failed checks ("" when clean).
struct Run {
    int status = -1;
    std::string results, failures;
    std::vector<std::string> report;
};
Run run(const TempFolder& folder, const std::string& as, const std::string& text) {
    write_file(folder.file(as + ".ZTT"), text);
    const HostOutcome out = run_qel("\"" + folder.file(as + ".ZTT") + "\"");
    Run r;
    r.status = out.status;
    r.results = read_file(folder.file(as + ".ZTR"));
    r.report = report_lines(folder.file(as + ".ZTO"));
    const std::size_t at = out.output.find("*** ");
    if (at != std::string::npos) {
        const std::size_t colon = out.output.find("): ", at);
        const std::size_t from = colon == std::string::npos ? at : colon + 3;
        r.failures = out.output.substr(from, out.output.find('\n', from) - from);
    }
    return r;
}

// One example: its design run and the runs of each side at and above its
// MAWP; the findings it adds.
void check_example(const TempFolder& folder, const std::string& name, std::size_t index, std::vector<Finding>& findings,
                   int& sides) {
    const std::string input = read_file(std::string(QEL_SOURCE_DIR) + "/examples/" + name + ".ZTT");
    // Short run names: the report's name keeps 15 characters of the input's.
    const std::string tag = "e" + std::to_string(index);
    const Run design = run(folder, tag + "D", input);
    if (design.status != 0) return;  // not a clean design
    const std::string given = given_as_built(input, design.results, design.report);
    for (int p = 0; p < 2; ++p) {
        const std::vector<double> summary = results_array(design.results, kSummary[p]);
        if (summary.size() < 2 || !(summary[1] > 0.0) || summary[1] > 9.9e5) continue;  // no such side
        const double with_head = summary[0], mawp = summary[1];
        const double head = with_head - item_value(input, kPressureItem[p]);
        // Held to the design pressure (the joint rule): the run above it is
        // the design run at a higher pressure, nothing to refute.
        const bool held = std::fabs(mawp - with_head) <= 1e-4 * with_head;
        ++sides;
        const std::string side = name + " " + kSideLetter[p];
        const std::string& run_tag = tag;
        const auto run_at = [&](double factor, const std::string& tag) {
            const std::string text = with_item(given, kPressureItem[p], number(factor * mawp - head));
            return run(folder, run_tag + kSideLetter[p] + tag, text);
        };
        const Run at = run_at(0.998, "a");
        const std::string grown = larger_part(design.results, at.results);
        if (at.status != 0 || !grown.empty())
            findings.push_back({side + " at", "at 0.998 x " + number(mawp) + ": " +
                                                   (at.failures.empty() ? "" : at.failures + " ") + grown});
        if (held) continue;
        const Run above = run_at(1.02, "b");
        if (above.status == 0 && larger_part(design.results, above.results).empty())
            findings.push_back({side + " above", "at 1.02 x " + number(mawp) + " every check passes as built"});
    }
}

TEST(PartMawpProperty, EverySideHoldsItsMawpAndFailsJustAbove) {
    TempFolder folder;
    const std::vector<std::string> names = shipped_example_names();

    // Each example on its own worker: the runs are separate host processes.
    std::vector<std::vector<Finding>> found(names.size());
    std::vector<int> sides(names.size(), 0);
    std::atomic<std::size_t> next{0};
    const unsigned workers = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<std::thread> pool;
    for (unsigned w = 0; w < workers; ++w)
        pool.emplace_back([&] {
            for (std::size_t i = next++; i < names.size(); i = next++)
                check_example(folder, names[i], i, found[i], sides[i]);
        });
    for (std::thread& t : pool) t.join();

    int checked = 0;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < names.size(); ++i) {
        checked += sides[i];
        for (const Finding& f : found[i]) {
            seen.insert(f.key);
            // What a listed side still shows, so the list's reasons can be checked.
            if (kNotYetHeld.count(f.key) != 0) std::printf("listed %s: %s\n", f.key.c_str(), f.text.c_str());
            EXPECT_TRUE(kNotYetHeld.count(f.key) != 0) << f.key << ": " << f.text;
        }
    }
    for (const auto& [key, reason] : kNotYetHeld)
        EXPECT_TRUE(seen.count(key) != 0) << key << " holds now (" << reason << "): take it off the list";
    // The clean examples' sides: most of the 72 examples have two.
    EXPECT_GE(checked, 100);
}

}  // namespace part_mawp_property
