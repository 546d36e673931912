// A run switched to another unit system by the change code MEAS designs the
// same exchanger as the run in the input file's own units: the same exit
// status, the same Errors and failed checks and the same values converted,
// also when the design restarts with an expansion joint (message 786) and
// reads its input again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "common/input_items.h"
#include "host/host_run.h"
#include "host/input_variants.h"
#include "host/report_lines.h"
#include "host/built_flanges.h"
#include "test_support.h"

namespace {

struct Setting {
    int item;
    const char* value;
};

// The example `name` with the items of `settings` set (each item's line must
// be there) and, for `units` above 0, the change code MEAS=`units`.
std::string variant_of(std::string text, int units);

std::string variant(const std::string& name, const std::vector<Setting>& settings, int units) {
    std::string text = read_file(std::string(QEL_SOURCE_DIR) + "/examples/" + name + ".ZTT");
    for (const Setting& s : settings) {
        const std::regex line("(\"1\"," + std::to_string(s.item) + ",)[^\r\n]*");
        const std::string changed = std::regex_replace(text, line, std::string("$01") + s.value);
        EXPECT_NE(changed, text) << "item " << s.item << " is not in " << name;
        text = changed;
    }
    return variant_of(text, units);
}

// `text` with the change code MEAS=`units` for `units` above 0.
std::string variant_of(std::string text, int units) {
    if (units > 0) {
        const std::string marker = "\"[Input-Array]\",\"\",\"\",\"\",0,0\n";
        const std::size_t at = text.find(marker);
        EXPECT_NE(at, std::string::npos);
        if (at != std::string::npos)
            text.insert(at + marker.size(),
                        "\"Change codes\",\"\",\"\",\"\",18001,1\n\"MEAS=" + std::to_string(units) + "\",\"\",0\n");
    }
    return text;
}

struct Outcome {
    int status = -1;
    std::string failures;  // the console's closing line of Errors and failed checks
    bool restarted = false;
    std::string results;
    double front_plate = 0.0;  // the front pass-partition plate the report's pass-lane page shows
};

// The first number after `label` in the report at `path`; 0 when missing.
double report_value(const std::string& path, const std::string& label) {
    for (const std::string& line : report_lines(path))
        if (line.rfind(label, 0) == 0) {
            const std::size_t at = line.find_first_of("0123456789", label.size());
            return at == std::string::npos ? 0.0 : std::atof(line.c_str() + at);
        }
    return 0.0;
}

Outcome run(const std::string& text, bool read_report = false) {
    TempFolder work;
    ScopedTmpdir tmp;
    write_file(work.file("U.ZTT"), text);
    const HostOutcome o = run_qel(work.file("U.ZTT"));
    Outcome out;
    out.status = o.status;
    const std::size_t at = o.output.find("*** The design has");
    if (at != std::string::npos) out.failures = o.output.substr(at, o.output.find('\n', at) - at);
    out.restarted = o.output.find(" 786, ") != std::string::npos;
    out.results = "\n" + read_file(work.file("U.ZTR"));
    if (read_report) out.front_plate = report_value(work.file("U.ZTO"), " Front pass partition plate ............ t");
    return out;
}

// The value of the scalar result `key` ("key,value,0"); NaN when missing.
double result(const std::string& results, const std::string& key) {
    const std::string lead = "\n" + key + ",";
    const std::size_t at = results.find(lead);
    return at == std::string::npos ? std::nan("") : std::atof(results.c_str() + at + lead.size());
}

struct Example {
    const char* name;
    std::vector<Setting> settings;
    bool us;  // the input file's units are US customary
};

// The examples whose design restarts with an expansion joint: BEM_CS with a
// tube side at 100 F (the tubesheet fails at the restart's first pass), the
// examples that restart as shipped, and BEM_C2 (SI) under design code 1 with
// a tube side at 38 C. MEAS=3 asks US customary input for SI (the only other
// system the conversion knows) and SI input for US customary.
// The shell's wall converts exactly (0.375 in = 9.525 mm; BEM_C2's 10 mm =
// 0.393701 in).
TEST(UnitChange, ARunInAnotherUnitSystemDesignsTheSameExchanger) {
    const Example examples[] = {
        {"BEM_CS", {{6, "100"}}, true},
        {"BEM_UC", {}, true},
        {"BEM_UC_DIV2", {}, true},
        {"BEM_UC6", {}, true},
        {"BEM_UC6_DIV2", {}, true},
        {"NEN_DIV2", {}, true},
        {"NEN_RING", {}, true},
        {"BEM_C2", {{2, "1"}, {6, "38"}}, false},
    };
    for (const Example& e : examples) {
        const Outcome own = run(variant(e.name, e.settings, 0));
        EXPECT_TRUE(own.restarted) << e.name << " no longer restarts";
        const double wall = result(own.results, "ShlCylActThk");
        ASSERT_TRUE(wall > 0.0) << e.name;
        for (int units : {1, 2, 3}) {
            const Outcome other = run(variant(e.name, e.settings, units));
            const std::string label = std::string(e.name) + " MEAS=" + std::to_string(units);
            EXPECT_EQ(other.status, own.status) << label << "\n" << other.failures;
            EXPECT_EQ(other.failures, own.failures) << label;
            EXPECT_EQ(other.restarted, own.restarted) << label;
            // MEAS=1 on US input (or 2 on SI input) asks for the input's own
            // system: nothing converts.
            const bool converted = e.us ? units != 1 : units != 2;
            const double factor = !converted ? 1.0 : e.us ? 25.4 : 1.0 / 25.4;
            EXPECT_NEAR(result(other.results, "ShlCylActThk"), wall * factor, 1e-4 * wall * factor) << label;
        }
    }
}


// A tube-side recess (pass-partition groove) given in the file's units is
// the same groove in the run's: AES_CS (US, four passes) with 1/4 in given
// cuts hg = 0.25 in, and under MEAS=2 0.25 x 25.4 = 6.35 mm (not 0.25 mm).
TEST(UnitChange, AGivenRecessDepthIsTheSameGrooveInTheRunsUnits) {
    const std::string text = variant("AES_CS", {}, 0);
    const std::string given = input_variants::with_item(text, in::kFrontTubeSideRecess, "0.25");
    EXPECT_NEAR(result(run(given).results, "TubSh_hg"), 0.25, 1e-6);
    EXPECT_NEAR(result(run(variant_of(given, 2)).results, "TubSh_hg"), 6.35, 1e-4);
}

// The support ring's overturning moment joins the weight full of water, a
// force of the run, as 4 M / Dk, and a given tube modulus is scaled by 10^6
// in US runs and by 1000 in SI ones: both follow the unit change. NEN_RING
// (US) with M = 1,000,000 lbf-in and Et = 27 (x 10^6 psi) given: F = 10258 +
// 4 x 1e6 / 27.1875 = 157384 lbf = 700,079 N; under MEAS=2 M = 112,984,800
// N-mm and F = 45688 + 4 x 112984800 / 689.6 = 701,053 N (the weight and the
// load circle each built in its unit: within 0.5 %); Et = 27e6 x 0.006894757
// = 186,158 N/mm2, printed 186200 (27 read as 27,000 N/mm2 before).
TEST(UnitChange, TheRingsMomentAndAGivenTubeModulusFollowTheUnitChange) {
    const std::string text = input_variants::with_items(variant("NEN_RING", {}, 0),
                                                        {{static_cast<int>(in::kOverturningMoment), "1000000"},
                                                         {static_cast<int>(in::kTubeModulus), "27"}});
    // The first number after `label` on its line, past the dot leader and
    // the symbol.
    auto value_after = [](const std::vector<std::string>& lines, const std::string& label) {
        const std::regex number(R"(^[ .]*(?:[A-Za-z]+ +)?([0-9][0-9.]*))");
        std::smatch m;
        for (const std::string& line : lines) {
            const std::size_t at = line.find(label);
            if (at == std::string::npos) continue;
            const std::string rest = line.substr(at + label.size());
            if (std::regex_search(rest, m, number)) return std::atof(m[1].str().c_str());
        }
        return std::nan("");
    };
    for (int units : {0, 2}) {
        TempFolder work;
        ScopedTmpdir tmp;
        write_file(work.file("U.ZTT"), variant_of(text, units));
        run_qel(work.file("U.ZTT"));
        const std::vector<std::string> lines = report_lines(work.file("U.ZTO"));
        const bool si = units == 2;
        const double load = value_after(lines, "Design load F = G + 4 M / Dk") * (si ? 1.0 : 4.448222);
        EXPECT_NEAR(load, 700079.0, 0.005 * 700079.0) << "MEAS=" << units;
        const double modulus = value_after(lines, "Elastic modulus Et") * (si ? 1.0 : 0.006894757);
        EXPECT_NEAR(modulus, 186158.0, 0.001 * 186158.0) << "MEAS=" << units;
    }
}

// The first sheet of a run whose change codes switched its system prints the
// converted design conditions to the digits of the new unit, as typed values
// would be: BEM_CS (US) under MEAS=2: 150 and 240 psi x 0.06894757 = 10.342
// and 16.547 bar, 300 and 400 F = 148.89 and 204.44 C, test 195 and 312 psi
// = 13.445 and 21.512 bar, to 0.01 bar and shown in N/mm2 as the MAWP list
// shows them (1.034 and 1.655, 1.344 and 2.151 N/mm2); BEU_LOOSE (SI) under MEAS=1: 10 and 40 bar =
// 145.04 and 580.15 psi, 200 and 180 C = 392 and 356 F, test 13 and 52 bar =
// 188.55 and 754.20 psi. The allowances convert exactly (0.125 in = 3.175 mm).
TEST(UnitChange, TheFirstSheetPrintsConvertedConditionsToTheDigitsOfTheUnit) {
    struct Case {
        const char* example;
        int units;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"BEM_CS", 2,
         {"Design pressure, internal ........ P 1.034 N/mm2 1.655 N/mm2", "Design temperature ............... T 148.9 C 204.4 C",
          "Test pressure, hydrostatic ....... Pt 1.344 N/mm2 2.151 N/mm2", "Corrosion allowance .............. c 3.175 mm 3.175 mm"}},
        {"BEU_LOOSE", 1,
         {"Design pressure, internal ........ P 145 psi 580.2 psi", "Design temperature ............... T 392 F 356 F",
          "Test pressure, hydrostatic ....... Pt 188.5 psi 754.2 psi"}},
    };
    auto words = [](const std::string& line) {
        std::istringstream in(line);
        std::string word, out;
        while (in >> word) out += (out.empty() ? "" : " ") + word;
        return out;
    };
    for (const Case& c : cases) {
        TempFolder work;
        ScopedTmpdir tmp;
        write_file(work.file("U.ZTT"), variant(c.example, {}, c.units));
        run_qel(work.file("U.ZTT"));
        std::vector<std::string> sheet;
        for (const std::string& line : report_lines(work.file("U.ZTO"))) {
            if (line.find(" Page Break ") != std::string::npos) break;
            sheet.push_back(words(line.substr(0, 80)));
        }
        for (const std::string& row : c.rows)
            EXPECT_NE(std::find(sheet.begin(), sheet.end(), row), sheet.end()) << c.example << ": " << row;
    }
}

// Every shipped example under each change code that switches its system
// (MEAS=2 and MEAS=3 on US customary input, both of which end in SI; MEAS=1
// on SI input): the same exit status, the same Errors and failed checks,
// and the built thicknesses equal after conversion within one rounding step
// of each unit (1/16 in + 1 mm: each system rounds its own plates up). The
// same again with the example's walls (cylinders and covers), tubesheets
// and body flanges given as the example's own run built them, where the
// plates no longer round and the MAWP rows must agree too, each within one
// rounding step of the unit on its part (see mawp_tolerance) and each
// side's MAWP within the step of the parts that govern it.

// The examples that do not yet design the same in another unit system, by
// what differs, each with the reason.
// The verdict of the example as shipped.
const std::map<std::string, const char*> kVerdictDiffers = {
    // The AD 2000 pass-partition plate rounds up to the shell's plates of
    // the run's unit: 3/8 in stays 3/8 in, 9.525 mm becomes 10 mm, and the
    // 1/2 in (12.7 mm) pass lane no longer takes it with its 1/8 in
    // clearance (message 906): a rounding of the unit, no value read in
    // the wrong unit.
    {"BEM_BELLOWS_AD", "pass-partition plate rounded to 10 mm"},
};
// The verdict with the plates given as built.
const std::map<std::string, const char*> kBuiltVerdictDiffers = {
    // The tube joint's least thickness is built from the unit's increments,
    // 24 mm in SI and 1 in (25.4 mm) in US units: the 25 mm plate passes the
    // one and not the other (810).
    {"BEM_C2", "tube-joint least thickness 24 mm against 1 in"},
    // Checks at their limits, tipped by the last digits: the shell stress
    // 354.2 against 353.7 N/mm2 (769), the shell stress 60261 against 60000
    // psi (769), each with the MAWP below the design pressure (717).
    {"BEM_FSE", "shell stress at its limit"},
    {"BEM_FSE_DIV2", "shell stress at its limit"},
    {"BEM_MTJ_OUT", "shell stress 0.4 % over its limit in US units"},
};
// The built thicknesses.
const std::map<std::string, const char*> kThicknessDiffers = {
    // The copper alloys take the substitute material's values (Error 922 in
    // both runs) and the rear floating tubesheet's design loop runs away
    // (Warning 749 in both): it stops where the plate first reaches ten times
    // its required thickness, which is worked out anew at every plate (Fm
    // 0.12 at 25 in against 0.127 at 533 mm) with the floating head's
    // channel designed in each unit (0.3125 in against 8.82 mm); the stop
    // point of a failing run, no value read in the wrong unit (a groove of
    // 5 mm given to the US run still stops at 25 in).
    {"AEP_CU", "tubesheet 25 in against 533 mm"},
    // The thick joint is sized in whole millimetres in SI and metric runs and
    // unrounded in US runs (28 mm against 0.875 in), and its tubesheet
    // follows: 48 mm against 2.125 in (54 mm).
    {"BEM_MTJ_IN", "thick joint sized in each unit"},
};
// The MAWP rows with the plates given as built, beyond one rounding step
// of the unit on their part:
// - the thick joint is sized in whole millimetres in SI runs and unrounded
//   in US ones (above), and the tubesheets given as built carry the joint
//   each run designed: BEM_MTJ_IN, BEM_MTJ_OUT;
// - the tubesheets at the limit of their shell stress (above), rated none
//   in one run at a condition where they hold the design pressure in the
//   other: BEM_FSE, BEM_FSE_DIV2.
// (BEM_C2's tubesheet flanges, given as built, 63 mm, rated 10.8 % apart
// while the least ring the stresses accept was sought in each unit's steps
// from the neck wall; a given ring whose own stresses hold now needs no
// more than itself, in either unit.)
const std::set<std::string> kMawpDiffers = {"BEM_FSE", "BEM_FSE_DIV2", "BEM_MTJ_IN", "BEM_MTJ_OUT"};

// The walls as the results list them (front head cover, front head
// cylinder, shell, rear head cylinder, rear head cover, shell cover
// cylinder, shell cover) and the input items that give each as built; the
// tubesheets as built.
const int kWallItems[] = {257, 481, 456, 506, 307, 531, 357};
struct Built {
    const char* key;  // the result
    int item;         // the input item that gives it as built
};
const Built kBuiltTubesheets[] = {{"TubShFrThkOut", 1032}, {"TubShReThkOut", 1082}};
const char* const kThicknesses[] = {"ShlCylActThk", "ShellThk",      "ChannelThk", "HdReCylActThk", "TubShFrThkOut",
                                    "TubShReThkOut", "TubSh_thk", "BafThk",     "TubeWallThk"};

// The rows of the result array `key` ("key,0,n" and n lines), the first
// field of each.
std::vector<std::string> rows(const std::string& results, const std::string& key) {
    std::vector<std::string> out;
    const std::string lead = "\n" + key + ",0,";
    std::size_t at = results.find(lead);
    if (at == std::string::npos) return out;
    at += lead.size();
    const int n = std::atoi(results.c_str() + at);
    at = results.find('\n', at);
    for (int i = 0; i < n && at != std::string::npos; ++i) {
        const std::size_t end = results.find('\n', at + 1);
        const std::string line = results.substr(at + 1, end - at - 1);
        out.push_back(line.substr(0, line.find(',')));
        at = end;
    }
    return out;
}

// The values of the result array `key`, a blank one 0.
std::vector<double> values(const std::string& results, const std::string& key) {
    std::vector<double> out;
    for (const std::string& v : rows(results, key)) out.push_back(std::atof(v.c_str()));
    return out;
}

std::string trimmed(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '"'), text.end());
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// A part built in each unit's increments may differ by one rounding step,
// the coarser of the two systems' (1/16 in against 1 mm: `step` in the
// results' length unit), and its MAWP by as much as that step makes of it:
// a wall in membrane (cylinder, nozzle neck) by step / t, a plate in bending
// (tubesheet, cover, flange ring) by 2 step / t, t the part's built
// thickness in `results`; a body flange's bolting as its flange. A row
// whose part has no thickness in the
// results (a standard nozzle flange's rating, an expansion joint, a packed
// ring) agrees within 0.5 %, as does every row at least.
double mawp_tolerance(const std::string& results, const std::string& row, double step) {
    constexpr double kLeast = 0.005;
    const std::string name = trimmed(row);
    struct Wall {
        const char* name;
        std::size_t position;  // in the walls' results
        int bending;
    };
    const Wall walls[] = {{"Front head cover", 0, 2}, {"Front head cylinder", 1, 1}, {"Shell", 2, 1},
                          {"Rear head cylinder", 3, 1}, {"Rear head cover", 4, 2}, {"Shell cover cylinder", 5, 1},
                          {"Shell cover", 6, 2}};
    const char* const flanges[] = {"Front cover", "Front tubesheet", "Front shell", "Rear shell",
                                   "Rear tubesheet", "Rear cover", "Shell cover"};
    auto of = [&](double thickness, int bending) {
        return thickness > 0.0 ? std::max(kLeast, bending * step / thickness) : kLeast;
    };
    auto at = [](const std::vector<double>& v, std::size_t i) { return i < v.size() ? v[i] : 0.0; };
    for (const Wall& w : walls)
        if (name == w.name) return of(at(values(results, "ArCovCylActualThk"), w.position), w.bending);
    if (name == "Front tubesheet") return of(result(results, "TubShFrThkOut"), 2);
    if (name == "Rear tubesheet") return of(result(results, "TubShReThkOut"), 2);
    for (std::size_t p = 0; p < std::size(flanges); ++p) {
        if (name == std::string(flanges[p]) + " flange") return of(at(values(results, "ArFlgActTks"), p), 2);
        // The bolting carries the loads of its flange's gasket and bolt
        // circle, designed with the flange: the flange's step.
        if (name == std::string(flanges[p]) + " bolting") return of(at(values(results, "ArFlgActTks"), p), 2);
    }
    const std::vector<std::string> nozzles = rows(results, "ArNozDesignator");
    for (std::size_t n = 0; n < nozzles.size(); ++n)
        if (name == "Nozzle " + trimmed(nozzles[n])) return of(at(values(results, "ArNozActThk"), n), 1);
    return kLeast;
}

// One MAWP list (the governing rows) of a run.
struct MawpList {
    std::vector<std::string> names, sides;
    std::vector<double> design;
    std::vector<double> tolerance;
    double shell = 0.0, tube = 0.0;  // the sides' MAWPs
};
MawpList mawp_list(const std::string& results, double step) {
    MawpList l;
    l.names = rows(results, "ArMAWPCompName");
    l.sides = rows(results, "ArMAWPSide");
    l.design = values(results, "ArMAWPDesign");
    for (const std::string& n : l.names) l.tolerance.push_back(mawp_tolerance(results, n, step));
    const std::vector<double> shell = values(results, "MAWPSumShl"), tube = values(results, "MAWPSumTube");
    l.shell = shell.size() > 1 ? shell[1] : 0.0;
    l.tube = tube.size() > 1 ? tube[1] : 0.0;
    return l;
}

// The MAWP rows of the converted run `b` against those of the run in the
// file's units `a` (its values times `pressure`). The lists name the parts
// that govern a side; where two parts nearly tie, a part may govern in one
// run only, and each side's MAWP holds them: a row listed in both is
// compared (a part listed twice, at its two conditions, with the nearer
// row), and each side's MAWP within the largest tolerance of the rows that
// govern that side in the file's units (a part read in the wrong unit that
// no longer governs leaves its side to another part, beyond the tolerance
// of the part that should govern).
void expect_same_mawp(const MawpList& a, const MawpList& b, double pressure, const std::string& label) {
    std::vector<bool> used(b.names.size(), false);
    for (std::size_t i = 0; i < a.names.size() && i < a.design.size(); ++i) {
        const double expected = a.design[i] * pressure;
        std::size_t best = b.names.size();
        for (std::size_t j = 0; j < b.names.size() && j < b.design.size(); ++j)
            if (!used[j] && b.names[j] == a.names[i] &&
                (best == b.names.size() || std::fabs(b.design[j] - expected) < std::fabs(b.design[best] - expected)))
                best = j;
        if (best == b.names.size()) continue;
        used[best] = true;
        const double tolerance = std::max(a.tolerance[i], b.tolerance[best]);
        EXPECT_NEAR(b.design[best], expected, tolerance * std::fabs(expected)) << label << " as built, " << a.names[i];
    }
    for (const char* side : {"\"S\"", "\"T\""}) {
        double tolerance = 0.005;
        for (std::size_t i = 0; i < a.tolerance.size(); ++i)
            // An exchanger without a bundle lists no sides: its rows are the
            // shell side's.
            if ((i < a.sides.size() ? a.sides[i] : std::string("\"S\"")) == side)
                tolerance = std::max(tolerance, a.tolerance[i]);
        const bool shell = std::string(side) == "\"S\"";
        const double expected = (shell ? a.shell : a.tube) * pressure;
        EXPECT_NEAR(shell ? b.shell : b.tube, expected, tolerance * std::fabs(expected))
            << label << " as built, the " << (shell ? "shell" : "tube") << " side's MAWP";
    }
}

class EveryExampleInEveryUnitSystem : public testing::TestWithParam<std::string> {};

TEST_P(EveryExampleInEveryUnitSystem, DesignsTheSameExchanger) {
    const std::string name = GetParam();
    const std::string text = read_file(std::string(QEL_SOURCE_DIR) + "/examples/" + name + ".ZTT");
    // The application record's value is the unit system of the file.
    const std::size_t record = text.find("\"[BeginApplication]\"");
    ASSERT_NE(record, std::string::npos) << name;
    const std::string line = text.substr(record, text.find('\n', record) - record);
    const int file_units = std::atoi(line.c_str() + line.find_last_of(',') + 1);
    const bool us = file_units == 1;
    const std::vector<int> codes = us ? std::vector<int>{2, 3} : std::vector<int>{1};
    const double length = us ? 25.4 : 1.0 / 25.4;               // own length unit in the other's
    // psi -> bar, bar -> psi or kgf/cm2 -> psi
    const double pressure = us ? 0.06894757 : file_units == 3 ? 1.0 / 0.07030696 : 1.0 / 0.06894757;
    const double step = us ? 1.0 + 25.4 / 16.0 : 1.0 / 16.0 + 1.0 / 25.4;
    const bool verdict = kVerdictDiffers.count(name) == 0;
    const bool built_verdict = kBuiltVerdictDiffers.count(name) == 0;
    const bool thickness = kThicknessDiffers.count(name) == 0;
    const bool mawp = kMawpDiffers.count(name) == 0;

    const Outcome own = run(text, us);
    std::string built = text;
    const std::vector<std::string> walls = rows(own.results, "ArCovCylActualThk");
    for (std::size_t i = 0; i < walls.size() && i < std::size(kWallItems); ++i)
        if (std::atof(walls[i].c_str()) > 0.0) built = input_variants::with_item(built, kWallItems[i], walls[i]);
    for (const Built& b : kBuiltTubesheets) {
        const double v = result(own.results, b.key);
        if (v > 0.0) built = input_variants::with_item(built, b.item, std::to_string(v));
    }
    // The pass-partition groove the run cut by default is the unit's
    // increment, 3/16 in against 5 mm (a 1.2 % thinner plate h' in SI for a
    // 1.625 in plate with 1/8 in allowance): given back as the run took it.
    const double groove = result(own.results, "TubSh_hg");
    if (groove > 0.0 && input_variants::item_value(text, in::kFrontTubeSideRecess) == 0.0 &&
        input_variants::item_value(text, in::kFrontPartitionWordJ) == 0.0)
        for (std::int64_t item : {in::kFrontTubeSideRecess, in::kRearTubeSideRecess})
            built = input_variants::with_item(built, item, std::to_string(groove));
    // The tube count, laid out with each unit's clearances (AES_CS: 588
    // tubes in US units, 584 in SI), as the run laid it out.
    const double tubes = result(own.results, "TubeNum");
    if (tubes > 0.0 && input_variants::item_value(text, in::kLayoutMode) == 0.0)
        built = input_variants::with_items(built, {{static_cast<int>(in::kLayoutMode), "1"},
                                                   {static_cast<int>(in::kLayoutTubeCount), std::to_string(static_cast<int>(tubes))}});
    // The front pass-partition plate, rounded up to the unit's plates under
    // the AD 2000 rules (3/8 in stays 3/8 in, 9.525 mm becomes 10 mm, and
    // the 1/2 in pass lane no longer takes it with its 1/8 in clearance), as
    // the run built it. The page prints inches to the plate built, but
    // millimetres to two decimals (9.525 mm as 9.52, below the plate's
    // requirement): given back from US customary runs.
    if (us && own.front_plate > 0.0 && input_variants::item_value(text, in::kFrontPartitionThickness) == 0.0)
        built = input_variants::with_item(built, in::kFrontPartitionThickness, std::to_string(own.front_plate));
    // The body flanges as the run designed them (their rings, diameters,
    // hubs, bolting and gaskets, each designed in the unit's increments): the
    // run checks the flange given rather than designing its own.
    built = input_variants::with_items(built, built_flanges::items(own.results, built_flanges::inside_floating_head(text)));
    const Outcome own_built = run(built);
    for (int code : codes) {
        const std::string label = name + " MEAS=" + std::to_string(code);
        const Outcome other = run(variant(name, {}, code));
        if (verdict) {
            EXPECT_EQ(other.status, own.status) << label << "\n" << other.failures;
            EXPECT_EQ(other.failures, own.failures) << label;
        }
        if (thickness)
            for (const char* key : kThicknesses) {
                const double a = result(own.results, key), b = result(other.results, key);
                if (std::isnan(a) || std::isnan(b)) continue;
                EXPECT_NEAR(b, a * length, step) << label << " " << key;
            }
        const Outcome other_built = run(variant_of(built, code));
        if (built_verdict) {
            EXPECT_EQ(other_built.status, own_built.status) << label << " as built\n" << other_built.failures;
            EXPECT_EQ(other_built.failures, own_built.failures) << label << " as built";
        }
        if (!mawp) continue;
        // The coarser step of the two systems, 1/16 in = 1.5875 mm, in each
        // run's length unit.
        const double own_step = us ? 0.0625 : 1.5875, other_step = us ? 1.5875 : 0.0625;
        expect_same_mawp(mawp_list(own_built.results, own_step), mawp_list(other_built.results, other_step), pressure,
                         label);
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, EveryExampleInEveryUnitSystem, testing::ValuesIn(shipped_example_names()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
