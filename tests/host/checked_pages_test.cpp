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
        // 33083.6 mm2 (printed 33083.42 from the unrounded Do). The welding-
        // neck channel flange gasketed like the shell flange: Gs = Gc = the
        // gasket reaction diameter, bolt circle 700 - 2 x aD 27 = 646 mm.
        {"BEU_CS", kUtubeStep1, " Untubed lane width ....... UL  57.15 mm     Larger of Gs, Gc ..  646 mm"},
        {"BEU_CS", kUtubeStep1, " Untubed lane area ........................................ AL    33083.42 mm2"},
        // Division 2, the same layout rule (UHX-11.5.1 by 4.18.6).
        {"BEU_DIV2", " U-TUBE TUBESHEET", " Pass lane width .......... UL  57.15 mm     Lane length .... LL  -"},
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
        {"BKM_2D_DIV2", kStiffness, " Ks,t = Ks / (Nt Kt) = 4354726      / (486      x 20734        )"},
        {"BKM_2D_DIV2", kStiffness, "                                                           Ks,t 0.4322"},
        {"BKM_2D_DIV2", kStiffness, " J = 1/(1 + Ks/KJ) = 66852       / (66852       + 4354726     )"},
        {"BKM_2D_DIV2", kStiffness, "                                                           J    0.01512"},
        // The rear tubesheet's page: the same shell, band and joint.
        {"BKM_2D_DIV2", kStiffness, " J = 1/(1 + Ks/KJ) = 66852       / (66852       + 4354726     )", 2},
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
        for (const char* kind : {"Error ", "Warning ", "Limit ", "Note ", "Suggestion "}) {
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
        for (const char* kind : {"Error ", "Warning ", "Limit ", "Note ", "Suggestion "}) {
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
    const char* const kLine = " Warning 2100, Nozzle pad T1 (93): The vessel wall at the opening has nothing";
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
