// Fields an engineer re-derives from the operands their own pages print, in
// the shipped examples' reports: each line stands whole on its page, with
// the arithmetic beside it; US customary and SI where the page serves both.
// And the report's list of the run's failures against the host's closing
// line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "report_lines.h"

namespace {

struct Field {
    const char* example;
    const char* page;    // the page's title line begins with it
    const char* line;    // the field's line, whole
    int occurrence = 1;  // the n-th page of that title
};

// The line stands on the page: among the lines after the n-th title of the
// page, before a page and a half has passed.
void expect_field(const Field& f) {
    constexpr std::size_t kPageLines = 100;
    const std::vector<std::string>& lines = example_report_lines(f.example);
    std::size_t at = 0;
    for (int seen = 0; at < lines.size(); ++at)
        if (lines[at].rfind(f.page, 0) == 0 && ++seen == f.occurrence) break;
    ASSERT_LT(at, lines.size()) << f.example << ": no page " << f.page;
    const auto first = lines.begin() + static_cast<std::ptrdiff_t>(at);
    const auto last = lines.begin() + static_cast<std::ptrdiff_t>(std::min(lines.size(), at + kPageLines));
    EXPECT_NE(std::find(first, last, f.line), last) << f.example << " " << f.page << ": no line\n\"" << f.line << "\"";
}

const char* const kUtubeStep1 = " U-TUBE TUBESHEET, STEP 1: TUBES AND TUBESHEET";
const char* const kOpening = " OPENING REINFORCEMENT, PRESSURE-AREA METHOD";
const char* const kCoverInternal = " DISHED FLOATING-HEAD COVER UNDER INTERNAL PRESSURE";
const char* const kCoverExternal = " FORMED HEAD UNDER EXTERNAL PRESSURE";

TEST(CheckedPages, UtubeLaneWidthIsTheOneTheLaneAreaTakes) {
    const Field fields[] = {
        // BEU_CS (SI): the layout's pass lane 38.1 mm between tube rows of
        // 19.05 mm tubes: UL = 38.1 + 19.05 = 57.15 mm centre to centre, the
        // width the lane area is built on: AL = Do UL = 578.89 x 57.15 =
        // 33083.6 mm2 (printed 33083.42 from the unrounded Do), printed with
        // the lane's width and length. The welding-neck channel flange
        // gasketed like the shell flange: Gs = Gc = the gasket reaction
        // diameter, bolt circle 700 - 2 x aD 27 = 646 mm.
        {"BEU_CS", kUtubeStep1, " Untubed lane width ....... UL  57.15 mm     Larger of Gs, Gc ..  646 mm"},
        {"BEU_CS", kUtubeStep1, " Area of the untubed lanes   AL = sum of UL x LL (lane width UL, length LL)"},
        {"BEU_CS", kUtubeStep1, "   = 57.15 x 578.89                                    AL = 33083.42 mm2"},
        // Division 2, the same layout rule (UHX-11.5.1 by 4.18.6): the lane's
        // length LL the lane area takes is Do, printed as such.
        {"BEU_DIV2", " U-TUBE TUBESHEET",
         " Pass lane width .......... UL  57.15 mm     Lane length = Do LL  578.89 mm"},
    };
    for (const Field& f : fields) expect_field(f);
}

TEST(CheckedPages, EachOpeningPassNamesTheRangeItSearched) {
    const Field fields[] = {
        // BEM_CS nozzle S1 (US): the first pass raises the 0.375 in shell to
        // the 0.4375 in the rule asks for (the rounded required wall on the
        // same page), so its pad is 0.4375 - 0.375 = 0.0625 in, printed to
        // four decimals; the pad used is the settings' least, 0.25 in.
        {"BEM_CS", kOpening, " Host wall searched from sA 0.375 in to 0.4375 in, rounded up by 0.0625 in"},
        {"BEM_CS", kOpening, " Pad thickness ........ this pass  0.0625   used  0.25 in"},
        {"BEM_CS", kOpening, " Used thickness: the settings' least pad thickness"},
        // The second pass: the pad grows from 0 by 1/16 in until the check
        // holds at the first step, 0.0625 in.
        {"BEM_CS", kOpening, " Pad thickness searched from 0 to 0.0625 in, in steps of 0.0625 in", 2},
        // AKT_CS nozzle S1 (SI): 15 mm to 17 mm (2 mm added, below the least
        // pad of 6 mm); the pad search steps 1 mm: 0, 1, 2 mm.
        {"AKT_CS", kOpening, " Host wall searched from sA 15 mm to 17 mm, rounded up by 1 mm"},
        {"AKT_CS", kOpening, " Pad thickness ........ this pass       2   used  6 mm"},
        {"AKT_CS", kOpening, " Pad thickness searched from 0 to 2 mm, in steps of 1 mm", 2},
    };
    for (const Field& f : fields) expect_field(f);
}

// AES_DISHED's dished floating-head cover, convex side (shell side, 200 psi),
// AD 2000-Merkblatt B3 in the form the cover's rule takes it (M = 4 in US
// units), with the operands of its pages: L = 23.65 in, B = 29.5625 in,
// K = 20000 psi, v = 1, c1 + c2 = 0.019685 (0.5 mm) + 0.25 = 0.2697 in. The
// knuckle under external pressure takes the convex side's S' = 1.8 (1.2 x the
// design factor 1 raised to the external 1.8, as the crown and any dished end
// under external pressure), so the 0.5 in cover of the inside case's S = 1
// (knuckle 0.4334 in) fails: at 0.5 in beta 2.3079 gives 0.5644 in, and the
// cover grows by 1/16 in to 0.5625 in (re-derived after that mend):
//   crown  200 x 2 (23.65 + 0.5625) x 1.8 / (4 x 20000) + 0.2697 = 0.21791 + 0.2697 = 0.4876 in;
//   beta   se = 0.5625 - 0.2697 = 0.2928 in = 7.4375 mm, y = 7.4375/600.71 x sqrt(750.89 x 7.4375)
//          = 0.9253, x = log y = -0.03374: 2.18 + 0.0200 + 0.0004 + 0.0000 + 0.0000 = 2.2004;
//   knuckle 200 x 1.2 x 23.65 x 2.2004 x 1.8 / (4 x 20000) + 0.2697 = 0.28102 + 0.2697 = 0.5507 in
//          <= 0.5625 in;
//   SK     3 + 0.002 x 23.65 / 0.2928 = 3.1615;
//   pe     3.66 x 27300000 / 3.1615 x (0.2928/23.65)^2 = 4844.7, the rule's
//          p in bar against E in N/mm2, i.e. 484.47 psi.
TEST(CheckedPages, DishedCoverExternalPressureFromItsPrintedOperands) {
    const Field fields[] = {
        {"AES_DISHED", kCoverExternal, " Safety factor S' ............................. 1.8"},
        {"AES_DISHED", kCoverExternal, " Shape factor beta ............................ 2.2004"},
        {"AES_DISHED", kCoverExternal, " Safety factor of the crown ................... 1.8"},
        {"AES_DISHED", kCoverExternal, " Buckling safety factor SK .................... 3.1615"},
        {"AES_DISHED", kCoverExternal, " Allowable external pressure (buckling) ....... 484.47 psi"},
        {"AES_DISHED", kCoverExternal, " Required thickness, crown .................... 0.4876 in"},
        {"AES_DISHED", kCoverExternal, " Required thickness, knuckle .................. 0.5507 in"},
        {"AES_DISHED", kCoverInternal, " Adopted thickness s .......................... 0.5625 in"},
    };
    for (const Field& f : fields) expect_field(f);
}

// The same cover on the floating-head flange's force page: its allowances
// under their own names, c2 = 0.125 + 0.125 = 0.25 in (shell and tube side
// corrosion), c1 = 0.5 mm = 0.0197 in (the plate's mill under-tolerance), and
// the crown's (membrane) thickness 0.4876 in of the page before, the ring's
// section takes, beside the 0.5625 in built (the knuckle needs 0.5507 in).
TEST(CheckedPages, DishedCoverOnTheFloatingHeadFlangePage) {
    const char* const kForces = " FLOATING HEAD FLANGE - DIMENSIONS AND FORCES";
    const Field fields[] = {
        {"AES_DISHED", kForces, " Mean gasket diam. dD 30.2313 in        Cover allowance c2 ..... 0.25 in"},
        {"AES_DISHED", kForces, " Cover allowance c1 . 0.0197 in         Cover thickness s ...... 0.5625 in"},
        {"AES_DISHED", kForces, " Crown radius R ..... 23.65 in          Required crown thickness 0.4876 in"},
    };
    for (const Field& f : fields) expect_field(f);
}

// BKM_2D_DIV2's fixed tubesheets (ASME VIII-2 4.18, shell band ts,1 0.5 in
// over l1 12 in next to each tubesheet): Ks,t and J take the band's
// Ks* = 4354726 lbf/in (its own page), not the plain Ks 4214909 lbf/in above
// them, and the page prints that operand:
//   Ks,t = 4354726 / (486 x 20734) = 0.43216;
//   J = 66852 / (66852 + 4354726) = 0.015119 (the plain Ks would give 0.015613).
TEST(CheckedPages, JointFactorFromItsPrintedOperands) {
    const char* const kStiffness = " FIXED TUBESHEET - STEP 2, STIFFNESSES AND JOINT";
    const Field fields[] = {
        {"BKM_2D_DIV2", kStiffness, " Ks,t = Ks / (Nt Kt) = 4354726 / (486 x 20734)"},
        {"BKM_2D_DIV2", kStiffness, "                                                           Ks,t 0.4322"},
        {"BKM_2D_DIV2", kStiffness, " J = 1/(1 + Ks/KJ) = 66852 / (66852 + 4354726)"},
        {"BKM_2D_DIV2", kStiffness, "                                                           J    0.01512"},
        // The rear tubesheet's page: the same shell, band and joint.
        {"BKM_2D_DIV2", kStiffness, " J = 1/(1 + Ks/KJ) = 66852 / (66852 + 4354726)", 2},
    };
    for (const Field& f : fields) expect_field(f);
}

}  // namespace

namespace {

// The numbers the host's closing line names ("Errors 2008, 786; failed
// checks 203, 344"), each list in its order; none for a clean run.
std::vector<std::string> closing_numbers(const std::string& output) {
    const std::string lead = "*** The design has Errors or failed checks (see the messages above): ";
    const std::size_t at = output.find(lead);
    std::vector<std::string> numbers;
    if (at == std::string::npos) return numbers;
    const std::string line = output.substr(at + lead.size(), output.find('\n', at) - at - lead.size());
    std::string number;
    for (char c : line + " ") {
        if (std::isdigit(static_cast<unsigned char>(c))) number += c;
        else if (!number.empty()) numbers.push_back(number), number.clear();
    }
    return numbers;
}

// The numbers of the report's last page(s), Errors first, each once in the
// order of its lines.
std::vector<std::string> report_failure_numbers(const std::vector<std::string>& lines, bool& none) {
    std::vector<std::string> errors, checks;
    none = false;
    bool on_page = false;
    for (const std::string& line : lines) {
        if (line.rfind(" FAILED CHECKS AND ERRORS OF THE RUN", 0) == 0) on_page = true;
        if (line.rfind(" OTHER MESSAGES OF THE RUN", 0) == 0) on_page = false;
        if (!on_page) continue;
        if (line == " Errors and failed checks ..... none recorded") none = true;
        for (const char* kind : {"Error ", "Failed check ", "Warning ", "Limit ", "Note ", "Suggestion "}) {
            const std::string lead = std::string(" ") + kind;
            if (line.rfind(lead, 0) != 0) continue;
            const std::string number = line.substr(lead.size(), line.find(',') - lead.size());
            std::vector<std::string>& list = std::string(kind) == "Error " ? errors : checks;
            if (std::find(list.begin(), list.end(), number) == list.end()) list.push_back(number);
        }
    }
    errors.insert(errors.end(), checks.begin(), checks.end());
    return errors;
}

// Every message line's lead, "<kind> <number>, <part>", of the lines that
// begin with `indent` and a kind word, from `from` on (the console's list,
// or the report's two last pages).
std::set<std::string> message_leads(const std::vector<std::string>& lines, const std::string& indent,
                                    const std::string& from) {
    std::set<std::string> leads;
    bool on = from.empty();
    for (const std::string& line : lines) {
        if (!from.empty() && line.rfind(from, 0) == 0) on = true;
        if (!on) continue;
        for (const char* kind : {"Error ", "Failed check ", "Warning ", "Limit ", "Note ", "Suggestion "}) {
            if (line.rfind(indent + kind, 0) != 0) continue;
            const std::size_t colon = line.find(": ");
            if (colon != std::string::npos) leads.insert(line.substr(indent.size(), colon - indent.size()));
        }
    }
    return leads;
}

std::vector<std::string> output_lines(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

// The report's last page lists the failures the host's closing line names,
// the same numbers in the same order, in every shipped example: a clean
// design says none is recorded. One run of each example gives both.
TEST(CheckedPages, LugLoadIsTwiceTheWeightLiftedOverTheLugs) {
    const Field fields[] = {
        // BEM_CS (US): two shell lugs lift the empty weight, 7604 lb (the
        // weights page); the design load is twice it over the two lugs:
        // W = 2 x 7604 / 2 = 7604 lbf, the whole weight on each lug.
        {"BEM_CS", " LIFTING LUG", "   W = 2 G / n = 2 x 7604 / 2 = 7604 lbf"},
        // NEU_DIV2 (SI): 3787 kg empty, 3787 x 9.80665 = 37138 N (37140 N
        // from the unrounded mass, to four figures); W = 2 x 37140 / 2.
        {"NEU_DIV2", " LIFTING LUG", "   W = 2 G / n = 2 x 37140 / 2 = 37140 N"},
    };
    for (const Field& f : fields) expect_field(f);
}

// The U-tube MAWP page says what the other side carries in each load case
// (NEU_DIV2's shell side is set by case 2, the shell side alone, Pt 0), and
// speaks of flange loads only where the configuration has a gasketed flange:
// BEU_CS, configuration d, both sides gasketed; NEU_DIV2, configuration a,
// shell and channel integral, none.
TEST(CheckedPages, UtubeMawpPageSaysWhatEachCaseLoads) {
    const char* const page = " U-TUBE TUBESHEET, MAWP OF EACH SIDE";
    const char* const flange = " Flange loads grow with the pressure of their side; gasket seating does not.";
    for (const char* example : {"BEU_CS", "NEU_DIV2"})
        expect_field({example, page, " or 0 in a case that loads one side alone)."});
    expect_field({"BEU_CS", page, flange});
    const std::vector<std::string>& lines = example_report_lines("NEU_DIV2");
    const auto title = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(page, 0) == 0; });
    ASSERT_NE(title, lines.end());
    const auto last = title + std::min<std::ptrdiff_t>(30, lines.end() - title);
    EXPECT_TRUE(std::find(title, last, flange) == last) << "NEU_DIV2: a flange note in configuration a";
}

// NEU_DIV2 works out the saddles' lateral loads to Q 19193 N (the seismic
// load on a support: 3 E h / B + 0.2 SDS W = 3 x 5376 x 0.512 / 0.529 +
// 3584 = 15609 + 3584) with the lateral-load setting at none: the page says
// the loads are for information, beside the reason the saddles take none.
TEST(CheckedPages, SaddleLoadsNotAppliedAreForInformation) {
    const char* const page = " WIND AND SEISMIC LOADS ON THE SADDLES";
    expect_field({"NEU_DIV2", page, " Governing support load .............. Q         19193 N"});
    expect_field({"NEU_DIV2", page, " These loads are for information only: they are not applied to the saddles."});
}

// NEU_DIV2's front end N is closed by a bolted flat cover whatever head the
// input names (a 2:1 ellipsoidal head there), and the page says so. Its
// thicknesses print without c1 + c2 = 1 + 3 mm: design C dD sqrt(p S / K) =
// 0.4954 x 646 x sqrt(4 x 1 / 137.9) = 54.50 (54.51 from the unrounded C),
// test 0.4954 x 646 x sqrt(5.2 x 1.1111 / 262) = 47.52; the larger with its
// allowances, 54.51 + 4 = 58.51 mm, against the adopted 60 mm.
TEST(CheckedPages, BoltedFlatCoverThicknessesAndWhyItIsFlat) {
    const char* const page = " BOLTED FLAT COVER";
    for (const char* line : {" Required thickness, design, without c1, c2 ... 54.51 mm",
                             " Required thickness, test, without c1, c2 ..... 47.53 mm",
                             " Required with c1, c2 .. 58.51 mm    Adopted thickness ..... 60 mm",
                             " Front end N: the channel takes this bolted flat cover, whatever head is input."})
        expect_field({"NEU_DIV2", page, line});
}

TEST(CheckedPages, TheReportListsTheFailuresTheHostNames) {
    TempFolder folder;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(QEL_SOURCE_DIR) + "/examples/")) {
        if (entry.path().extension() != ".ZTT") continue;
        const std::string name = entry.path().stem().string();
        const std::string input = copy_example(name, folder.dir(), name + ".ZTT");
        // A load-case file an example names stands beside it.
        const std::string cases = std::string(QEL_SOURCE_DIR) + "/examples/" + name + ".load-cases.txt";
        if (std::filesystem::exists(cases))
            std::filesystem::copy_file(cases, folder.dir() + name + ".load-cases.txt",
                                       std::filesystem::copy_options::overwrite_existing);
        const HostOutcome run = run_qel("\"" + input + "\"");
        bool none = false;
        const std::vector<std::string> listed = report_failure_numbers(report_lines(folder.file(name + ".ZTO")), none);
        const std::vector<std::string> named = closing_numbers(run.output);
        EXPECT_EQ(listed, named) << name;
        EXPECT_EQ(none, named.empty()) << name;
        // Its last pages hold every message the console lists, the Warnings
        // and Notes after the failures, and no other.
        const std::vector<std::string> report = report_lines(folder.file(name + ".ZTO"));
        EXPECT_EQ(message_leads(report, " ", " FAILED CHECKS AND ERRORS OF THE RUN"),
                  message_leads(output_lines(run.output), "  ", "Messages of the run"))
            << name;
    }
}

// A failing design (BEM_CS with the front head cylinder at 0.25 in, item
// 481, and a tube-side corrosion allowance of 0.25 in, item 14: the nozzles
// T1 and T2 sit in a wall with nothing left after its allowances, sA - c1 -
// c2 = 0.25 - 0.0375 - 0.25 = -0.0375 in) lists its failures on the report's
// last page in the .ZTO, in the RTF document and on the printed PDF alike.
TEST(CheckedPages, TheFailuresOfAFailingDesignStandInEveryOutput) {
    TempFolder folder;
    std::string text = read_file(std::string(QEL_SOURCE_DIR) + "/examples/BEM_CS.ZTT");
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"\"1\",14,0.125", "\"1\",14,0.25"},
                                   {"\"1\",481,0.375", "\"1\",481,0.25"}}) {
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    }
    const std::string input = folder.file("THIN.ZTT");
    write_file(input, text);
    const char* const kLine = " Failed check 2100, Nozzle pad T1 (93): The vessel wall at the opening has";
    const HostOutcome plain = run_qel("\"" + input + "\"");
    ASSERT_NE(plain.output.find("failed checks"), std::string::npos) << plain.output;
    const std::vector<std::string> lines = report_lines(folder.file("THIN.ZTO"));
    EXPECT_NE(std::find(lines.begin(), lines.end(), kLine), lines.end());
    // Printed: pdftotext keeps the line's words.
    const HostOutcome printed = run_qel("--print \"" + folder.file("THIN.ZTO") + "\"");
    ASSERT_TRUE(std::filesystem::exists(folder.file("THIN.pdf"))) << printed.output;
    const std::string pdf_text = folder.file("THIN.txt");
    ASSERT_EQ(std::system(("pdftotext -layout \"" + folder.file("THIN.pdf") + "\" \"" + pdf_text + "\"").c_str()), 0);
    EXPECT_NE(read_file(pdf_text).find(std::string(kLine).substr(1)), std::string::npos);
    // The RTF document: the same line as a paragraph.
    const HostOutcome rtf = run_qel("--rtf \"" + input + "\"");
    EXPECT_NE(read_file(folder.file("THIN.rtf")).find(std::string(kLine).substr(1) + "\\par"), std::string::npos)
        << rtf.output;
}

// The body-flange pages, read back as an engineer checks them: every value
// with the operands it was formed with on the page, the labels saying what
// the values are, in US customary units (BEM_CS, NEP_DIV2) and SI (BEM_AD,
// BEU_AD, BEU_LOOSE); the same lines in the printed PDF and the RTF
// document.
namespace {

const char* const kData = " BODY FLANGE - DESIGN DATA AND BOLT FORCES";
const char* const kBolting = " BODY FLANGE - BOLTING";
const char* const kRing = " WELDED FLANGE - RING THICKNESS";
const char* const kForces = " BODY FLANGE - FORCES OF THE RING CALCULATION";
const char* const kWall = " BODY FLANGE - BOLTS, SHELL WALL, LEVER ARMS";
const char* const kStresses = " WELDED FLANGE - MOMENTS, STRESSES AND STIFFNESS";
const char* const kDimensions = " WELDED FLANGE - DIMENSIONS IN THE SHELL WALL";

const Field kFields[] = {
    // The strengths the test checks take. US (BEM_CS, design code 1: K is the
    // allowable stress, the test takes the yield at 70 F): SA-516 70 38000
    // psi, the ring's test limit 38000 / S' 1.11 = 34234, printed 34200; B7
    // bolts 105000 psi, the test's required diameter 1.1894 x sqrt(FSB' /
    // (K n)) = 1.1894 x sqrt(169200 / (105000 x 36)) = 1.1894 x 0.21157 =
    // 0.2516 in (with the 25000 psi beside it, 0.516 in).
    {"BEM_CS", kData, " K at test .......... 38000 psi"},
    {"BEM_CS", kBolting, " K bolts, test ...... 105000 psi"},
    {"BEM_CS", kBolting, " Required bolt diameter, test ........... 0.252 in"},
    {"BEM_CS", kStresses, "   test .............            13014            34200"},
    // SI (BEM_AD, design code 3: K is the yield): the flange's K at 20 C,
    // 215 N/mm2, test limit 215 / 1.05 = 204.76; bolts 723.9 N/mm2: 1.1835 x
    // sqrt(797450 / (723.9 x 20)) = 1.1835 x 7.4216 = 8.783 mm.
    {"BEM_AD", kData, " K at test .......... 215 N/mm2"},
    {"BEM_AD", kBolting, " K bolts, test ...... 723.9 N/mm2"},
    {"BEM_AD", kBolting, " Required bolt diameter, test ........... 8.78 mm"},
    {"BEM_AD", kStresses, "   test .............            139.8            204.8"},

    // The compared diameter named and the check printed: the largest required
    // one (seating, 0.683 in; BEM_AD 11.9 mm) against the shank of the size
    // (M24: 18 mm = 0.709 in; M20: 15 mm; BEU_LOOSE's M27: 20.5 mm against
    // its test diameter 20.23 mm).
    {"BEM_CS", kBolting, "   the shank diameter of the bolt size, at least the largest required one:"},
    {"BEM_CS", kBolting, " Largest required ... 0.683 in    <=  compared 0.709 in"},
    {"NEP_DIV2", kBolting, " Largest required ... 0.683 in    <=  compared 0.709 in"},
    {"BEM_AD", kBolting, " Largest required ... 11.9 mm     <=  compared 15 mm"},
    {"BEU_LOOSE", kBolting, " Largest required ... 20.23 mm    <=  compared 20.5 mm"},

    // The net wall at the flange: the shell wall counts at the flange's
    // strength. US: t 0.375 in, K shell / K flange = 17100 / 20000 = 0.855,
    // s1 = 0.375 x 0.855 - 0.0563 - 0.125 = 0.1394 in, Da = 23.6125 + 2 x
    // 0.1394 = 23.891 in; Z = (di + s1) s1^2 to four significant digits, with
    // c1 0.05625 in (printed 0.0563): s1 0.139375, (23.6125 + 0.139375) x
    // 0.139375^2 = 23.751875 x 0.0194254 = 0.46139 in3. SI: t 10 mm, ratio
    // 1, s1 = 10 - 0.3 - 3 = 6.7 mm, Da = 596.6 + 13.4 = 610 mm.
    {"BEM_CS", kRing, " Shell wall t ....... 0.375 in          K shell / K flange ..... 0.855"},
    {"BEM_CS", kRing, " s1 = t (K shell / K flange, at most 1) - c1 - c2 ..... 0.139 in"},
    {"BEM_CS", kRing, " Z = (di+s1) s1^2 ... 0.4614 in3        Da = di + 2 s1 ......... 23.89 in"},
    {"BEM_AD", kRing, " Shell wall t ....... 10 mm             K shell / K flange ..... 1"},
    {"BEM_AD", kRing, " s1 = t (K shell / K flange, at most 1) - c1 - c2 ..... 6.7 mm"},
    {"BEM_AD", kRing, " Z = (di+s1) s1^2 ... 27082 mm3         Da = di + 2 s1 ......... 610 mm"},
    // The required wall with its formula: g = FRP / (pi (di + s1) K). US:
    // 105100 / (pi x 23.7519 x 17100) = 0.0824 in; SI: 447280 / (pi x 603.3
    // x 182) = 1.297 mm.
    {"BEM_CS", kWall, " Hole deduction dLs . 0.531 in          Required wall g ........ 0.0824 in"},
    {"BEM_CS", kWall, "   g = FRP / (pi (di + s1) K of the shell): the wall the pressure force needs"},
    {"BEM_AD", kWall, " Hole deduction dLs . 11.5 mm           Required wall g ........ 1.3 mm"},

    // The design column of FDB and FSB carries SD, the test column not:
    // 17.02 = 240 pi 24.499 x 1.2 x 0.7677; at test 22.12 / 1.2 = 18.44, FSB'
    // = 136.63 + 10.45 + 18.44 = 165.52 (165.51 from the unrounded forces).
    // SI: 104.45 / 1.2 = 87.04; 639.61 + 53.39 + 87.04 = 780.04 kN.
    {"BEM_CS", kForces, " Gasket force, design FDB with SD, test FDB'/SD      17.02             18.44"},
    {"BEM_CS", kForces, " Bolt force, design FSB, test FS' (FDB'/SD) ...     130.15            165.51"},
    {"BEM_AD", kForces, " Gasket force, design FDB with SD, test FDB'/SD      73.04             87.04"},
    {"BEM_AD", kForces, " Bolt force, design FSB, test FS' (FDB'/SD) ...     557.66            780.04"},

    // The stress check's thickness follows from the page: W(h) = pi/4 0.9 b'
    // h^2 + (di + s1)(s1^2 - g^2), b' = da - Da - 2 dLs, h stepped by 1/16 in
    // from s1 until MS / W <= 20000. NEP_DIV2: b' = 37.0172 - 32 - 2 x
    // 0.5315 = 3.954 in, (di + s1)(s1^2 - g^2) = 31.6447 x (0.35532^2 -
    // 0.03867^2) = 3.9481 in3; the seating moment needs W >= 467474 / 20000
    // = 23.374 in3, so h >= sqrt((23.374 - 3.948) / (0.70686 x 3.954)) =
    // 2.638 in: h = 0.35532 + 37 / 16 = 2.6678 in, W = 2.79495 x 7.1172 +
    // 3.9481 = 23.84 in3, 467474 / 23.84 = 19608 psi. BEM_CS: h = 0.139375 +
    // 38 / 16 = 2.5144 in, W = 0.70686 x 3.8755 x 6.3221 + 23.7506 x
    // (0.139375^2 - 0.082365^2) = 17.319 + 0.300 = 17.62 in3, 350379 / 17.62
    // = 19886 psi. SI (BEM_AD): 0.70686 x 86 x 50.7^2 + 603.3 x (6.7^2 -
    // 1.297^2) = 156262 + 26068 = 182330 mm3, 36.58e6 / 182330 = 200.6.
    {"NEP_DIV2", kStresses, " Stress check h ..... 2.67 in           Hole deduction dLs ..... 0.531 in"},
    {"NEP_DIV2", kStresses, " b' ................. 3.95 in           Required wall g ........ 0.0387 in"},
    {"NEP_DIV2", kStresses, " Section modulus W ...................... 23.8 in3"},
    {"NEP_DIV2", kStresses, "   seating ..........            19608            20000"},
    {"BEM_CS", kStresses, " W = pi/4 0.9 b' h^2 + (di + s1) (s1^2 - g^2), b' = da - Da - 2 dLs"},
    {"BEM_CS", kStresses, " Section modulus W ...................... 17.6 in3"},
    {"BEM_AD", kStresses, " b' ................. 86 mm             Required wall g ........ 1.3 mm"},
    {"BEM_AD", kStresses, " Section modulus W ...................... 182328 mm3"},
    // The stiffness at h, the least ring the stresses accept, and the page
    // says so: NEP_DIV2 3.954 x 2.6678^2 / 12 = 2.345 in3 (the adopted 2.75
    // in is stiffer); BEM_AD 86 x 50.7^2 / 12 = 18422 mm3.
    {"NEP_DIV2", kStresses, " Stiffness term b' h^2/12 ............... 2.35 in3"},
    {"NEP_DIV2", kStresses, "    h is the least ring the stresses accept: the adopted ring is stiffer"},
    {"BEM_AD", kStresses, " Stiffness term b' h^2/12 ............... 18422 mm3"},

    // The shared bolting: BEU_AD's front shell flange bolts with the front
    // tubesheet flange, whose forces give the larger load: 1073.67 + 153.52
    // + 183.78 = 1410.97 kN, at test 1535.34 + 219.54 + 262.81 = 2017.69 kN
    // (its own 276.74 + 30.05 + 45.95 = 352.74 kN). The tubesheet flange's
    // own page says nothing of it.
    {"BEU_AD", kData, " Bolt force FSB ..... 1410.97             2017.69", 2},
    {"BEU_AD", kData, " FSB is the shared bolting's: FRP+FFP+FDB of the joint's other flange,", 2},
    {"BEU_AD", kData, "   design 1073.67+153.52+183.78   test 1535.34+219.54+262.81", 2},
    {"BEU_AD", kData, " Pressure force FRP . 276.74              395.74", 2},

    // The limit of a1 + a2 in the page's own symbol: 1.4 s1 = 1.4 x 0.1394 =
    // 0.195 in; SI 1.4 x 6.7 = 9.38 mm.
    {"BEM_CS", kDimensions, " a1 + a2 at least ... 1.4 s1"},
    {"BEM_CS", kDimensions, " a1 + a2 ............ 0.375 in          limit .................. 0.195 in"},
    {"BEM_AD", kDimensions, " a1 + a2 ............ 15 mm             limit .................. 9.38 mm"},
};

// A text with its leaders (runs of dots) dropped and its blanks run
// together: the PDF's text lays a line's words in its font's widths.
std::string words(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '.' && ((i + 1 < text.size() && text[i + 1] == '.') || (i > 0 && text[i - 1] == '.'))) continue;
        if (text[i] == ' ' || text[i] == '\n') {
            if (!out.empty() && out.back() != ' ' && out.back() != '\n') out += text[i];
            continue;
        }
        out += text[i];
    }
    return out;
}

}  // namespace

TEST(BodyFlangePages, EachValueStandsWithTheOperandsItWasFormedWith) {
    for (const Field& f : kFields) expect_field(f);
}

// A flange whose FSB is its own sum says nothing of a shared bolting: the
// tubesheet flange of BEU_AD (1073.67 + 153.52 + 183.78 = 1410.97) and every
// flange of BEM_CS.
TEST(BodyFlangePages, OnlyASharedBoltingSaysSo) {
    const std::vector<std::string>& lines = example_report_lines("BEU_AD");
    const auto notes = std::count(lines.begin(), lines.end(),
                                  " FSB is the shared bolting's: FRP+FFP+FDB of the joint's other flange,");
    EXPECT_EQ(notes, 1);
    const std::vector<std::string>& us = example_report_lines("BEM_CS");
    for (const std::string& line : us) EXPECT_EQ(line.find("shared bolting"), std::string::npos) << line;
}

// The printed PDF and the RTF document carry the same lines (the RTF the
// limit's formula through its equation, which prints "1.4 s1").
TEST(BodyFlangePages, ThePdfAndTheRtfPrintTheSameLines) {
    struct Case {
        const char* example;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"BEM_CS",
         {"a1 + a2 at least ... 1.4 s1", "K bolts, test ...... 105000 psi",
          "Largest required ... 0.683 in    <=  compared 0.709 in",
          "s1 = t (K shell / K flange, at most 1) - c1 - c2 ..... 0.139 in",
          "Gasket force, design FDB with SD, test FDB'/SD      17.02             18.44",
          "   operation FSB  130.15 klbf  x  a  1.4366 in / 20000 psi   = 9.35 in3",
          "W = pi/4 0.9 b' h^2 + (di + s1) (s1^2 - g^2), b' = da - Da - 2 dLs"}},
        {"BEU_AD",
         {"FSB is the shared bolting's: FRP+FFP+FDB of the joint's other flange,",
          "  design 1073.67+153.52+183.78   test 1535.34+219.54+262.81", "K at test .......... 248.2 N/mm2"}},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const std::string name = c.example;
        const std::string input = copy_example(name, folder.dir(), name + ".ZTT");
        ASSERT_TRUE(run_completed(run_qel("\"" + input + "\"").status)) << name;
        const HostOutcome printed = run_qel("--print \"" + folder.file(name + ".ZTO") + "\"");
        ASSERT_TRUE(std::filesystem::exists(folder.file(name + ".pdf"))) << printed.output;
        const std::string pdf_text = folder.file(name + ".txt");
        ASSERT_EQ(
            std::system(("pdftotext -layout \"" + folder.file(name + ".pdf") + "\" \"" + pdf_text + "\"").c_str()), 0);
        const std::string pdf = words(read_file(pdf_text));
        const HostOutcome rtf_run = run_qel("--rtf \"" + input + "\"");
        const std::string rtf = read_file(folder.file(name + ".rtf"));
        for (const std::string& line : c.lines) {
            EXPECT_NE(pdf.find(words(line)), std::string::npos) << name << " PDF: " << words(line);
            EXPECT_NE(rtf.find(line + "\\par"), std::string::npos) << name << " RTF: " << line << rtf_run.output;
        }
    }
}
