// Fixed tubesheets of examples run with a few items changed, as the host runs
// them: a designed plate whose result sets and MAWP are those of the plate
// built, the tube buckling pages of each tubesheet from its own analysis,
// and the elastic-plastic pages of a repeated design case 4.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "host/built_flanges.h"
#include "host/host_run.h"
#include "host/input_variants.h"
#include "host/report_lines.h"
#include "services/message_numbers.h"
#include "test_support.h"

namespace {

// The example `name` with input items set (the item's line takes the value,
// or a line is added where the example does not set it), run by the host in
// `folder` as `as`; the report's lines (before the tab, trailing blanks off).
std::vector<std::string> variant_report(const std::string& name, const std::vector<std::pair<int, std::string>>& items,
                                        const TempFolder& folder, const std::string& as) {
    const std::string text =
        input_variants::with_items(read_file(std::string(QEL_SOURCE_DIR) + "/examples/" + name + ".ZTT"), items);
    write_file(folder.file(as + ".ZTT"), text);
    const HostOutcome run = run_qel("\"" + folder.file(as + ".ZTT") + "\"");
    EXPECT_TRUE(run_completed(run.status)) << as << ": " << run.output;
    return report_lines(folder.file(as + ".ZTO"));
}

bool has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The lines that begin with `prefix`, in their order.
std::vector<std::string> starting(const std::vector<std::string>& lines, const std::string& prefix) {
    std::vector<std::string> found;
    for (const std::string& l : lines)
        if (l.rfind(prefix, 0) == 0) found.push_back(l);
    return found;
}

// BEM_CLAD designs its tubesheets: the uncorroded pass builds 3.5 in, and
// the corroded set is analysed at that plate less its allowances (cs 0.125 +
// ct 0 in): 3.375 in, where the corroded pass's own design search had stopped
// at 2.5625 in. Every result of the designed plate is then that of the same
// plate given (items 1032 = 1082 = 3.5 in): the tubesheets' MAWP rows agree.
// The shell side's MAWP is the largest shell pressure at which the analysis
// of the 3.5 in plate passes every check: tube buckling of case 6,
// uncorroded, governs. The compressive tube stress sigma t,2 of case 6 (Ps
// 150 psi and the thermal expansion) is -7606.45 psi, of case 8 (the thermal
// expansion alone) -7338.17 psi, against Stb 7611.14 psi; the stress goes
// with Ps, so it reaches Stb at 150 (7611.14 - 7338.17) / (7606.45 -
// 7338.17) = 152.62 psi: the rating passes at 152.57 psi and fails at 152.67
// psi (the search's step, 0.1 % of 150 psi). (The thickness excess had
// given 217.1 psi, at which the analysis of the same plate fails 876.)
// Case 6 loads the tubes with the thermal expansion, which the test at one
// temperature throughout does not have: the MAP, new at 70 F, is rated
// again over the test's checks and stands above the MAWP (it is checked in
// tests/tubesheets/fixed_tubesheet_map_test.cpp and on the rows in
// tests/host/tubesheet_map_rows_test.cpp).
// The tube side is rated with the head flange's W* the flange built carries
// at each trial pressure (below): case 1, Pt with its W* alone, loads the
// shell at the joint in proportion to Pt and ends the rating at 938.76 psi
// (corroded), far above the flange's own 241.8 psi, which holds the side.
TEST(FixedTubesheetVariants, DesignedPlateIsRatedAsBuilt) {
    TempFolder folder;
    const std::vector<std::string> designed = variant_report("BEM_CLAD", {}, folder, "DESIGNED");
    const std::vector<std::string> given =
        variant_report("BEM_CLAD", {{1032, "3.5"}, {1082, "3.5"}}, folder, "GIVEN");
    for (const auto* report : {&designed, &given})
        EXPECT_TRUE(has(*report, " Tubesheet thickness analysed h 3.375 in        Thickness built . 3.5 in"));
    const std::vector<std::string> rows = starting(designed, " Front tubesheet          ");
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0].substr(0, 53), " Front tubesheet          S     400    20000   152.6#");
    EXPECT_TRUE(has(designed, " MAWP at design temperature ... 152.57 psi              938.76 psi"));
    EXPECT_TRUE(has(designed, " A check fails at ............. 152.67 psi              938.93 psi"));
    EXPECT_TRUE(has(designed, " Governing check .............. tube buckling           shell at the joint"));
    EXPECT_TRUE(has(designed, " Its load case ................ 6, uncorroded           1, corroded"));
    for (const char* prefix : {" Front tubesheet          S", " Front tubesheet          T", " Rear tubesheet           S",
                               " Rear tubesheet           T"}) {
        const std::vector<std::string> d = starting(designed, prefix), g = starting(given, prefix);
        ASSERT_FALSE(d.empty()) << prefix;
        ASSERT_FALSE(g.empty()) << prefix;
        EXPECT_EQ(d[0], g[0]) << prefix;
    }
}

// The head flange's loads W* as the flange built carries them at another
// tube-side pressure, which the rating of the tube side takes: BEM_CS run
// with its plates (3.5 in) and its channel flanges given as built (28.83 in
// OD, 36 bolts on 26.625 in, gasket 25.09 x 0.59 in) at Pt 300 psi in place
// of 240, so no flange is designed again for the higher pressure. The operating
// bolt load is the pressure's end force plus the gasket's operating force,
// both in proportion to the pressure: 130154 x 300 / 240 = 162692.5 lbf
// (cases 1, 3, 4); the seating force does not depend on the pressure:
// 329616 lbf in cases 5 to 8 at either pressure.
TEST(FixedTubesheetVariants, HeadFlangeLoadFollowsTheTubeSidePressure) {
    TempFolder folder;
    const std::vector<std::string> designed = variant_report("BEM_CS", {}, folder, "DESIGNED");
    EXPECT_TRUE(has(designed, "   1       0         240           0           0           0      130154"));
    EXPECT_TRUE(has(designed, "   5       0         240      0.1397           0           0      329616"));
    std::vector<std::pair<int, std::string>> built = built_flanges::items(read_file(folder.file("DESIGNED.ZTR")));
    ASSERT_EQ(built.size(), 14u);  // flanges 17 and 18, seven dimensions each
    for (const int plate : {1032, 1082}) built.emplace_back(plate, "3.5");
    built.emplace_back(8, "300");
    const std::vector<std::string> raised = variant_report("BEM_CS", built, folder, "RAISED");
    EXPECT_TRUE(has(raised, "   1       0         300           0           0           0      162692"));
    EXPECT_TRUE(has(raised, "   5       0         300      0.1397           0           0      329616"));
}

// BEM_FACE with its former 1.5 in front tubesheet under a 1/2 in face recess
// (1032, 1039; the example now takes 3.25 in under 3/4 in), design
// temperatures 240 F / 490 F and pressures 230 / 310 psi: each tubesheet's
// buckling page shows the span, factor and k l of its
// own analysis, which give its slenderness with rt = sqrt(0.75**2 + 0.62**2)
// / 4 = 0.243272 in: front 0.8 x 16.375 = 13.1 in, 13.1 / 0.243272 =
// 53.8492; rear 1 x 12.0 = 12.0 in, 12.0 / 0.243272 = 49.3275 (the rear page
// showed the front's 16.375 in and 13.1 in beside 49.3275).
TEST(FixedTubesheetVariants, BucklingPageOfEachTubesheet) {
    TempFolder folder;
    const std::vector<std::string> lines =
        variant_report("BEM_FACE", {{1032, "1.5"}, {1039, "0.5"}, {5, "240"}, {6, "490"}, {7, "230"}, {8, "310"}},
                       folder, "FACE");
    const std::vector<std::vector<std::string>> pages = {
        {" End-condition factor of the governing span ... k             0.8",
         " Governing unsupported tube span .............. l             16.375 in",
         " Buckling length  lt = k l .................... lt            13.1 in",
         " Slenderness .................................. lt / rt       53.8492"},
        {" End-condition factor of the governing span ... k             1",
         " Governing unsupported tube span .............. l             12.0 in",
         " Buckling length  lt = k l .................... lt            12.0 in",
         " Slenderness .................................. lt / rt       49.3275"}};
    std::size_t at = 0;
    for (const auto& page : pages) {
        while (at < lines.size() && lines[at].rfind(" TUBE BUCKLING - PARAMETERS", 0) != 0) ++at;
        ASSERT_LT(at, lines.size()) << page[0];
        for (const std::string& expected : page) {
            const auto end = lines.begin() + static_cast<std::ptrdiff_t>(std::min(lines.size(), at + 10));
            EXPECT_NE(std::find(lines.begin() + static_cast<std::ptrdiff_t>(at), end, expected), end) << expected;
        }
        ++at;
    }
}

// BEM_FACE with its former 1.5 in front tubesheet under a 1/2 in face recess
// (1032, 1039), 220 F / 390 F and 100 / 470 psi: the analysis repeats design
// case 4 with a reduced modulus ("Case 4: repeat with the reduced moduli")
// while the controlling case is an operating one; the pages that note points
// to stand in the report (they were left out: only cases 1-3 printed them).
TEST(FixedTubesheetVariants, RepeatedCaseFourHasItsPages) {
    TempFolder folder;
    const std::vector<std::string> lines =
        variant_report("BEM_FACE", {{1032, "1.5"}, {1039, "0.5"}, {5, "220"}, {6, "390"}, {7, "100"}, {8, "470"}},
                       folder, "FACE4");
    ASSERT_TRUE(has(lines, " Case 4: repeat with the reduced moduli (elastic-plastic)"));
    EXPECT_FALSE(starting(lines, " TUBESHEET BENDING STRESS, ELASTIC-PLASTIC RECHECK").empty());
    EXPECT_FALSE(starting(lines, " ELASTIC-PLASTIC SHELL AND CHANNEL, DESIGN CASES").empty());
}

}  // namespace

namespace {

// Whether a results file records message `number` for component `component`.
bool records(const std::string& results, long number, long component) {
    static const std::regex line("Message,\\w+; *([0-9]+); *([0-9]+);");
    for (std::sregex_iterator it(results.begin(), results.end(), line), end; it != end; ++it)
        if (std::stol((*it)[1]) == number && std::stol((*it)[2]) == component) return true;
    return false;
}

// BEM_CONE searches the allowable differential expansion (281 = 2) and
// checks the exchanger's own against the range found (2110): the range ends
// one search step (0.001 in) inside the first trial that fails, so the
// expansion can lie past the range while the cases at the expansion itself
// pass. The rating re-runs the search at each trial pressure, so that check
// bounds the MAWP as the others do. Shell 22 in, 343 / 514 F: the front
// tubesheet's case 5 gamma, -0.004245 in, leaves the range below the tube
// side's MAWP (the range ends at -0.004 in at 164.5 psi; the analysis's own
// checks held there); tubes 14 BWG, allowances 1/16 in, 293 / 394 F: the
// rear tubesheet's 0.06557 in leaves it at 0.065 in, from the shell side.
// Each side, the flanges given as built, passes at 0.998 times the MAWP the
// design prints and fails 2110 at 1.02 times.
TEST(FixedTubesheetVariants, ExpansionRangeBoundsTheMawp) {
    using namespace input_variants;
    struct Variant {
        const char* what;
        std::vector<std::pair<int, std::string>> items;
        int component;   // the tubesheet the range leaves
        int side;        // the pressure side rated: 7 shell, 8 tube
        int mawp_index;  // its entry of the MAWP table (0-based)
    };
    const Variant variants[] = {
        {"front, tube side", {{454, "22"}, {5, "343"}, {6, "514"}, {7, "126.18"}, {8, "150"}}, 11, 8, 123},
        {"rear, shell side",
         {{5, "293"}, {6, "394"}, {7, "180"}, {8, "152.18"}, {13, "0.0625"}, {14, "0.0625"}, {1284, "14"}},
         12,
         7,
         11},
    };
    TempFolder folder;
    const std::string example = read_file(std::string(QEL_SOURCE_DIR) + "/examples/BEM_CONE.ZTT");
    for (const Variant& v : variants) {
        const ExampleRun design = run_input(folder, "D", with_items(example, v.items));
        ASSERT_EQ(design.status, 0) << v.what;
        const std::vector<double> mawp = built_flanges::results_array(design.results, "ArMAWPDesignAll");
        ASSERT_GT(mawp.size(), static_cast<std::size_t>(v.mawp_index)) << v.what;
        const double rated = mawp[static_cast<std::size_t>(v.mawp_index)];
        ASSERT_GT(rated, 0.0) << v.what;
        std::string built = with_items(example, v.items);
        for (const auto& [item, value] : built_flanges::items(design.results)) built = with_item(built, item, value);
        const ExampleRun below = run_input(folder, "A", with_item(built, v.side, built_flanges::number(0.998 * rated)));
        EXPECT_FALSE(records(below.results, msg::kExpansionOutsideRange, v.component)) << v.what << " at " << rated;
        const ExampleRun above = run_input(folder, "B", with_item(built, v.side, built_flanges::number(1.02 * rated)));
        EXPECT_TRUE(records(above.results, msg::kExpansionOutsideRange, v.component)) << v.what << " at " << rated;
    }
}

}  // namespace

namespace {

// BEM_DBL's four plates are each 1.875 in built, the outer plates carrying
// the tube side's 1/8 in, the inner the shell side's. The rows are the TEMA
// calculation's at the plates built (the pressures by hand in
// double_tubesheet_mawp_test.cpp): tube side 259.45 psi corroded (the
// corroded case with the joint needs 1.75 in there), new 324.14 psi (the new
// case with the joint needs the whole 1.875 in: Ptb = 0.4195 x 20000 x (3 x
// 1.875 / 23.25)^2 = 490.76 = (219.3 + 88.5) / 240 Pt + 74.4, Pt = 324.7,
// from the page's four-figure values); the shell side held to its 150 psi
// by the expansion joint. The MAWP page of the double tubesheet shows each
// plate's.
TEST(FixedTubesheetVariants, DoubleTubesheetPlatesCarryOneAllowanceEach) {
    TempFolder folder;
    const std::vector<std::string> lines = variant_report("BEM_DBL", {}, folder, "DBL");
    for (const char* line : {" Front tubesheet          S     400    20000   150.0#      70    20000   150.0#",
                             " Front tubesheet          T     400    20000   259.5       70    20000   324.1",
                             " Rear tubesheet           T     400    20000   259.5       70    20000   324.1",
                             " Front inner tubesheet    S     400    20000   150.0#      70    20000   150.0#",
                             " Outer plate built ............ 1.875 in                1.875 in",
                             " Allowance, outer plate ....... 0.125 in                0.125 in",
                             " Allowance, inner plate ....... 0.125 in                0.125 in",
                             "   Outer plate MAWP, corroded . 259.45 psi              259.45 psi",
                             "   End MAWP, new, test temp. .. 324.14 psi              324.14 psi"})
        EXPECT_TRUE(has(lines, line)) << line;
}

}  // namespace
