// Every example under examples/, run as a person would (qel FILE and
// qel --rtf FILE): the run ends normally, writes its results file and its
// report with every section closed, and records exactly the messages of kind
// Error that its comment record announces ("Error messages announced: 108,
// 922.") and, where the comment names them ("Failed checks recorded: 344,
// 906."), exactly those failed checks, so an example that starts failing,
// or whose comment no longer says what it records, is caught; and the status of each
// run is the one docs/examples.md's table gives. The host lists every message the run
// recorded and exits with status 4 exactly when one is an Error or a failed
// check.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "host/host_run.h"
#include "host/report_lines.h"
#include "test_support.h"

namespace {

const std::string kExamples = std::string(QEL_SOURCE_DIR) + "/examples/";

// The numbers after `lead` in the comment record (the text before the
// header line), up to the first full stop; none when the comment announces
// none.
std::set<int> announced(const std::string& input, const std::string& lead) {
    const std::string comment = input.substr(0, input.find("\"MolvaTech/Z-TOR\""));
    std::set<int> numbers;
    std::size_t at = comment.find(lead);
    if (at == std::string::npos) return numbers;
    const std::size_t end = comment.find('.', at);
    std::istringstream list(comment.substr(at + lead.size(), end - at - lead.size()));
    std::string word;
    while (list >> word) {
        word.erase(std::remove(word.begin(), word.end(), ','), word.end());
        if (!word.empty() && std::all_of(word.begin(), word.end(), [](unsigned char c) { return std::isdigit(c); }))
            numbers.insert(std::atoi(word.c_str()));
    }
    return numbers;
}
std::set<int> announced_errors(const std::string& input) { return announced(input, "Error messages announced:"); }
// "Failed checks recorded: 344, 356, 906.", where the comment names them.
std::set<int> announced_checks(const std::string& input) { return announced(input, "Failed checks recorded:"); }
bool names_its_checks(const std::string& input) {
    return input.substr(0, input.find("\"MolvaTech/Z-TOR\"")).find("Failed checks recorded:") != std::string::npos;
}

// The numbers of the Error lines of a results file
// ("Message,Error; 108;11;...").
std::set<int> recorded_errors(const std::string& results) {
    std::set<int> numbers;
    const std::string lead = "\nMessage,Error;";
    for (std::size_t at = results.find(lead); at != std::string::npos; at = results.find(lead, at + 1))
        numbers.insert(std::atoi(results.c_str() + at + lead.size()));
    return numbers;
}

// The numbers of every message line of a results file.
std::set<int> recorded_messages(const std::string& results) {
    std::set<int> numbers;
    const std::string lead = "\nMessage,";
    for (std::size_t at = results.find(lead); at != std::string::npos; at = results.find(lead, at + 1))
        numbers.insert(std::atoi(results.c_str() + results.find(';', at) + 1));
    return numbers;
}

// The distinct message lines of a results file: a line recorded again word
// for word (a repeated design pass) is listed once.
int message_lines(const std::string& results) {
    std::set<std::string> lines;
    std::istringstream in(results);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("Message,", 0) == 0) lines.insert(line);
    return static_cast<int>(lines.size());
}

// The messages the shipped message texts mark as failed checks ("203 check: ...",
// "356 check units=length,length: ...").
std::set<int> failed_check_messages() {
    std::istringstream texts(read_file(std::string(QEL_SOURCE_DIR) + "/install/messages/MESSAGES.ENG.txt"));
    std::set<int> numbers;
    std::string line;
    while (std::getline(texts, line)) {
        if (line.empty() || !std::isdigit(static_cast<unsigned char>(line[0]))) continue;
        // The words between the number and the colon hold the flag.
        std::istringstream flags(line.substr(0, line.find(':')));
        for (std::string word; flags >> word;)
            if (word == "check") numbers.insert(std::atoi(line.c_str()));
    }
    return numbers;
}

// The exit status a completed run of these results ends with.
int expected_status(const std::string& results) {
    if (!recorded_errors(results).empty()) return 4;
    const std::set<int> checks = failed_check_messages();
    for (int n : recorded_messages(results))
        if (checks.count(n) != 0) return 4;
    return 0;
}

std::string listed(const std::set<int>& numbers) {
    std::string out;
    for (int n : numbers) out += (out.empty() ? "" : " ") + std::to_string(n);
    return out.empty() ? "none" : out;
}

// The MAWP table's rows that carry the failure mark "*" (below the design
// pressure), by the part's name: the rows between the table's title and the
// section's next component break, whose design column's mark (column 53) or
// test column's (79) begins with "*".
std::set<std::string> failed_mawp_rows(const std::string& report) {
    std::set<std::string> names;
    std::size_t at = report.find(" MAXIMUM ALLOWABLE WORKING PRESSURE (MAWP) OF THE COMPONENTS");
    if (at == std::string::npos) return names;
    const std::size_t end = report.find("Component Break", at);
    std::istringstream lines(report.substr(at, end == std::string::npos ? std::string::npos : end - at));
    for (std::string line; std::getline(lines, line);) {
        if (line.size() < 79 || line[0] != ' ' || line[25] != ' ') continue;
        if (!(std::isdigit(static_cast<unsigned char>(line[34])) || line[34] == '-')) continue;
        if (line[52] != '*' && line[78] != '*') continue;
        const std::string name = line.substr(1, 24);
        names.insert(name.substr(0, name.find_last_not_of(' ') + 1));
    }
    return names;
}

// The parts with a message that a MAWP row is below its design pressure:
// 717 (at the design temperature), 2141 (new and cold, at the test
// temperature), 967 (a nozzle flange's rating).
std::set<int> parts_below_design_pressure(const std::string& results) {
    std::set<int> parts;
    const std::string lead = "\nMessage,";
    for (std::size_t at = results.find(lead); at != std::string::npos; at = results.find(lead, at + 1)) {
        const std::size_t number = results.find(';', at) + 1;
        const int n = std::atoi(results.c_str() + number);
        if (n == 717 || n == 2141 || n == 967) parts.insert(std::atoi(results.c_str() + results.find(';', number) + 1));
    }
    return parts;
}

// The shell-stress checks of the fixed tubesheets' pages, in page order (the
// front tubesheet's, then the rear's; one block where the report prints
// one analysis for both): whether any line of the block "Every load case of
// both conditions against SPS,s" carries the failure mark.
std::vector<bool> shell_overstress_blocks(const std::string& report) {
    std::vector<bool> blocks;
    const std::string title = "Every load case of both conditions against SPS,s";
    for (std::size_t at = report.find(title); at != std::string::npos; at = report.find(title, at + 1)) {
        std::istringstream lines(report.substr(at, 600));
        std::string line;
        std::getline(lines, line);
        bool marked = false;
        for (int k = 0; k < 2 && std::getline(lines, line); ++k) {
            line = line.substr(0, line.find('\t'));
            line.erase(line.find_last_not_of(' ') + 1);
            marked = marked || (line.find(">  SPS,s") != std::string::npos && !line.empty() && line.back() == '*');
        }
        blocks.push_back(marked);
    }
    return blocks;
}

// The marked lines of each block of shell_overstress_blocks: (condition 1
// corroded or 2 uncorroded, case, stress) of every line ending in the
// failure mark.
struct MarkedCase {
    int condition, load_case;
    double stress;
};
std::vector<std::vector<MarkedCase>> shell_overstress_cases(const std::string& report) {
    std::vector<std::vector<MarkedCase>> blocks;
    const std::string title = "Every load case of both conditions against SPS,s";
    for (std::size_t at = report.find(title); at != std::string::npos; at = report.find(title, at + 1)) {
        std::istringstream lines(report.substr(at, 600));
        std::string line;
        std::getline(lines, line);
        std::vector<MarkedCase> marked;
        for (int k = 0; k < 2 && std::getline(lines, line); ++k) {
            line = line.substr(0, line.find('\t'));
            line.erase(line.find_last_not_of(' ') + 1);
            const std::size_t c = line.find(" case ");
            // "sigma-s    89235 psi" (Division 2) or "|sigma s| 56065 psi".
            const std::size_t sigma = line.find("sigma");
            if (line.empty() || line.back() != '*' || c == std::string::npos || sigma == std::string::npos) continue;
            const std::size_t digits = line.find_first_of("0123456789", sigma);
            marked.push_back({line.find("uncorroded") != std::string::npos ? 2 : 1, std::atoi(line.c_str() + c + 6),
                              std::atof(line.c_str() + digits)});
        }
        blocks.push_back(marked);
    }
    return blocks;
}

// The message lines of `number`: (component, value 1, case, condition).
struct CaseMessage {
    int component;
    double value;
    int load_case, condition;
};
std::vector<CaseMessage> case_messages(const std::string& results, int number) {
    std::vector<CaseMessage> found;
    std::istringstream lines(results);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("Message,", 0) != 0) continue;
        std::vector<std::string> f;
        std::istringstream fields(line.substr(line.find(';') + 1));
        for (std::string x; std::getline(fields, x, ';');) f.push_back(x);
        if (f.size() < 6 || std::atoi(f[0].c_str()) != number) continue;
        found.push_back({std::atoi(f[1].c_str()), std::atof(f[2].c_str()), std::atoi(f[3].c_str()),
                         std::atoi(f[5].c_str())});
    }
    return found;
}

// The marked cells of the TEMA longitudinal-stress pages ("Case 1 Case 3
// Case 2 Case 4" over the rows), by row label: (case, |stress|) of every
// value carrying `mark` ("*" the failure mark, "!" a stress of a case
// without a joint that made the exchanger take one), over every such page.
std::map<std::string, std::vector<std::pair<int, double>>> tema_marked_cells(const std::string& report, char mark) {
    std::map<std::string, std::vector<std::pair<int, double>>> cells;
    const std::string title = "LONGITUDINAL STRESSES   TEMA RCB-7.2";
    for (std::size_t at = report.find(title); at != std::string::npos; at = report.find(title, at + 1)) {
        std::istringstream lines(report.substr(at, 2000));
        std::string line;
        std::vector<int> cases;
        for (int k = 0; k < 12 && std::getline(lines, line); ++k) {
            line = line.substr(0, line.find('\t'));
            if (cases.empty() && line.find("Case ") != std::string::npos) {
                for (std::size_t c = line.find("Case "); c != std::string::npos; c = line.find("Case ", c + 1))
                    cases.push_back(std::atoi(line.c_str() + c + 5));
                continue;
            }
            for (const char* label : {"Shell, most tensile", "Shell, most compressive", "Tubes, most tensile",
                                      "Tubes, most compressive"}) {
                const std::size_t l = line.find(label);
                if (l == std::string::npos) continue;
                std::istringstream values(line.substr(l + std::string(label).size()));
                std::string word;
                for (std::size_t n = 0; values >> word && n < cases.size(); ++n)
                    if (word.back() == mark) cells[label].push_back({cases[n], std::fabs(std::atof(word.c_str()))});
            }
        }
    }
    return cells;
}

// The marked cells of the fixed tubesheets' "TUBE, SHELL AND CHANNEL
// STRESSES" tables (ASME UHX-13, VIII-2 4.18), by row ("sigma t,1", "sigma
// t,2", "sigma s", "sigma c"): (load case, |stress|) of every value with the
// failure mark, over every such table; none when the report has no table.
std::map<std::string, std::vector<std::pair<int, double>>> fixed_marked_cells(const std::string& report) {
    std::map<std::string, std::vector<std::pair<int, double>>> cells;
    const std::string title = "TUBE, SHELL AND CHANNEL STRESSES";
    for (std::size_t at = report.find(title); at != std::string::npos; at = report.find(title, at + 1)) {
        std::istringstream lines(report.substr(at, 3000));
        std::string line;
        std::vector<int> cases;
        for (int k = 0; k < 20 && std::getline(lines, line); ++k) {
            line = line.substr(0, line.find('\t'));
            if (line.rfind(" Load case", 0) == 0) {
                std::istringstream numbers(line.substr(10));
                for (int n; numbers >> n;) cases.push_back(n);
                continue;
            }
            for (const char* row : {"sigma t,1", "sigma t,2", "sigma s", "sigma c"}) {
                const std::string lead = std::string(" ") + row + " ";
                if (line.rfind(lead, 0) != 0) continue;
                std::istringstream values(line.substr(lead.size()));
                std::string word;
                for (std::size_t n = 0; values >> word && n < cases.size(); ++n)
                    if (word.back() == '*') cells[row].push_back({cases[n], std::fabs(std::atof(word.c_str()))});
            }
        }
    }
    return cells;
}

// The failed checks of the tubesheet analyses told by a load case: TEMA
// 127, 128, 134, 135, 535, 537, 614-616, 619; ASME 361-363, 528, 769, 770,
// 776, 777, 780-784, 787, 788, 793, 850, 876, 2120.
constexpr int kLoadCaseChecks[] = {127, 128, 134, 135, 535, 537, 614, 615, 616, 619, 361, 362, 363, 528, 769,
                                   770, 776, 777, 780, 781, 782, 783, 784, 787, 788, 793, 850, 876, 2120};

// The parts with message `number`.
std::set<int> parts_with(const std::string& results, int number) {
    std::set<int> parts;
    const std::string lead = "\nMessage,";
    for (std::size_t at = results.find(lead); at != std::string::npos; at = results.find(lead, at + 1)) {
        const std::size_t n = results.find(';', at) + 1;
        if (std::atoi(results.c_str() + n) == number) parts.insert(std::atoi(results.c_str() + results.find(';', n) + 1));
    }
    return parts;
}

// The status of each example as docs/examples.md's table "Status of each
// run" gives it ("| `NAME` | 4 | ..."), by example name.
std::map<std::string, int> documented_statuses(const std::string& doc) {
    std::map<std::string, int> statuses;
    const std::size_t start = doc.find("## Status of each run");
    if (start == std::string::npos) return statuses;
    const std::size_t end = doc.find("\n## ", start + 1);
    std::istringstream lines(doc.substr(start, end == std::string::npos ? std::string::npos : end - start));
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind("| `", 0) != 0) continue;
        const std::size_t close = line.find('`', 3);
        const std::size_t bar = line.find('|', close);
        if (close == std::string::npos || bar == std::string::npos) continue;
        statuses[line.substr(3, close - 3)] = std::atoi(line.c_str() + bar + 1);
    }
    return statuses;
}

TEST(EveryExample, ParsesTheAnnouncedErrors) {
    EXPECT_EQ(announced_errors("\"A vessel.\n Error messages announced: 108, 922, 2008. (108: the\n 1103 plate.)\"\n"
                               "\"MolvaTech/Z-TOR\"\n"),
              (std::set<int>{108, 922, 2008}));
    EXPECT_EQ(announced_checks("\"A vessel.\n Error messages announced: none.\n Failed checks recorded: 344,\n 356.\"\n"
                               "\"MolvaTech/Z-TOR\"\n"),
              (std::set<int>{344, 356}));
    EXPECT_TRUE(announced_errors("\"A vessel.\"\n\"MolvaTech/Z-TOR\"\n\"Error messages announced: 5.\"").empty());
    EXPECT_EQ(documented_statuses("# Examples\n## Status of each run\n\n| Example | Status |\n|---|---|\n"
                                  "| `BEM_CS` | 4 | - |\n| `NOBUNDLE` | 0 | - |\n## Next\n| `X` | 4 |\n"),
              (std::map<std::string, int>{{"BEM_CS", 4}, {"NOBUNDLE", 0}}));
    EXPECT_EQ(recorded_errors("x\nMessage,Error; 108;11;3049.000000; 0;0.000000; 0,0\n"
                              "Message,Warning; 952;17;0.000000; 0;0.000000; 0,0\n"
                              "Message,Error;2008; 0;1.000000; 0;0.000000; 0,0\n"),
              (std::set<int>{108, 2008}));
}

// The keys a results file names more than once (message lines aside; the
// element lines of an array are skipped by its header's count).
std::string repeated_keys(const std::string& results) {
    std::set<std::string> seen;
    std::string repeated;
    std::istringstream lines(results);
    std::string line;
    while (std::getline(lines, line)) {
        const std::size_t comma = line.find(',');
        const std::string key = line.substr(0, comma);
        if (key == "Message" || comma == std::string::npos) continue;
        if (!seen.insert(key).second) repeated += key + " ";
        const std::size_t last = line.rfind(',');
        if (line.compare(comma, last - comma + 1, ",0,") == 0)
            for (int n = std::atoi(line.c_str() + last + 1); n > 0 && std::getline(lines, line); --n) {}
    }
    return repeated;
}

TEST(EveryExample, RunsToTheEndWithOnlyItsAnnouncedErrors) {
    const std::vector<std::string> names = shipped_example_names();
    ASSERT_GE(names.size(), 20u);
    // docs/examples.md lists the status each example ends with, one row each.
    const std::map<std::string, int> documented =
        documented_statuses(read_file(std::string(QEL_SOURCE_DIR) + "/docs/examples.md"));
    EXPECT_EQ(documented.size(), names.size());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        TempFolder work;
        ScopedTmpdir temp;
        const std::string text = read_file(kExamples + name + ".ZTT");
        const std::string input = work.file(name + ".ZTT");
        write_file(input, text);

        const HostOutcome plain = run_qel(input);
        const std::string results = read_file(work.file(name + ".ZTR"));
        EXPECT_EQ(plain.status, expected_status("\n" + results)) << plain.output;
        const auto row = documented.find(name);
        if (row == documented.end())
            ADD_FAILURE() << name << " has no row in docs/examples.md's status table";
        else
            EXPECT_EQ(plain.status, row->second) << "docs/examples.md's status table\n" << plain.output;
        // One line per message, under a heading that counts them.
        const int count = message_lines("\n" + results);
        if (count == 0)
            EXPECT_NE(plain.output.find("The run recorded no messages.\n"), std::string::npos) << plain.output;
        else
            EXPECT_NE(plain.output.find("Messages of the run (" + std::to_string(count) + "):\n"), std::string::npos)
                << plain.output;
        const std::string report = read_file(work.file(name + ".ZTO"));
        ASSERT_FALSE(results.empty());
        ASSERT_FALSE(report.empty());
        // Every section the output driver opened was closed, the lifting-lug
        // section last: the report went to its end.
        const int opened = occurrences(report, "[Section Start] ");
        EXPECT_GE(opened, 7);
        EXPECT_EQ(occurrences(report, "[Section End]\r\n"), opened);
        EXPECT_NE(report.find("[Section Start] DetLiftLugs\r\n"), std::string::npos);
        // Every message names its part, or the run: never a bare number.
        EXPECT_EQ(report.find(", Component ("), std::string::npos);
        EXPECT_EQ(plain.output.find(", Component ("), std::string::npos) << plain.output;
        EXPECT_EQ(listed(recorded_errors("\n" + results)), listed(announced_errors(text)));
        // A comment that names its failed checks names every one recorded.
        if (names_its_checks(text)) {
            std::set<int> checks;
            const std::set<int> flagged = failed_check_messages();
            for (int n : recorded_messages("\n" + results))
                if (flagged.count(n) != 0) checks.insert(n);
            EXPECT_EQ(listed(checks), listed(announced_checks(text)));
        }
        // One decision for a MAWP row's failure mark and its message: every
        // part marked below its design pressure has its message, and every
        // such message its marked row (a tubesheet's two rows are one part).
        EXPECT_EQ(failed_mawp_rows(report).size(), parts_below_design_pressure("\n" + results).size())
            << plain.output;
        // Each tubesheet's marked shell overstress has its message (769) under
        // the tubesheet's name, and each such message its marked line: the
        // front's block and the rear's, or one block for both.
        const std::vector<bool> blocks = shell_overstress_blocks(report);
        const std::set<int> overstressed = parts_with("\n" + results, 769);
        if (blocks.size() == 2) {
            std::set<int> marked;
            if (blocks[0]) marked.insert(11);
            if (blocks[1]) marked.insert(12);
            EXPECT_EQ(listed(marked), listed(overstressed));
        } else if (blocks.size() == 1) {
            EXPECT_EQ(blocks[0], !overstressed.empty());
        }
        // Each load-case check names the case it is told by, on its line
        // and on the console, once per part.
        for (int number : kLoadCaseChecks) {
            std::set<int> parts;
            for (const CaseMessage& m : case_messages(results, number)) {
                SCOPED_TRACE(number);
                EXPECT_TRUE(parts.insert(m.component).second);
                EXPECT_GE(m.load_case, 1);
                EXPECT_NE(plain.output.find(" " + std::to_string(number) + ", "), std::string::npos);
                EXPECT_NE(plain.output.find(" in load case " + std::to_string(m.load_case)), std::string::npos)
                    << plain.output;
            }
        }
        // The shell overstress is told by the marked line of the largest
        // stress (one limit for every case): its case, condition and stress.
        const std::vector<std::vector<MarkedCase>> marked_cases = shell_overstress_cases(report);
        for (const CaseMessage& m : case_messages(results, 769)) {
            const std::size_t block = marked_cases.size() == 2 ? static_cast<std::size_t>(m.component - 11) : 0;
            if (block >= marked_cases.size()) continue;
            const std::vector<MarkedCase>& lines = marked_cases[block];
            ASSERT_FALSE(lines.empty());
            const MarkedCase* largest = &lines[0];
            for (const MarkedCase& line : lines)
                if (line.stress > largest->stress) largest = &line;
            EXPECT_EQ(m.load_case, largest->load_case);
            EXPECT_EQ(m.condition, largest->condition);
            EXPECT_NEAR(m.value, largest->stress, 0.51);
        }
        // The TEMA stresses of the cases without a joint (1, 3): each marked
        // row has its message, told by a marked case with that case's
        // stress, and each message its marked row. Where the joint pass
        // followed, the finding is a Note (127, 128, 537, 535) and its mark
        // "!"; where no joint may follow it is the failed check (614, 619,
        // 615, 616) and its mark "*".
        const struct {
            const char* row;
            int number, without_joint_alternative, component;
        } tema_rows[] = {{"Shell, most tensile", 127, 614, 1},
                         {"Shell, most compressive", 128, 619, 1},
                         {"Tubes, most tensile", 537, 615, 38},
                         {"Tubes, most compressive", 535, 616, 38}};
        for (const char mark : {'!', '*'}) {
            const auto cells = tema_marked_cells(report, mark);
            for (const auto& r : tema_rows) {
                SCOPED_TRACE(std::string(r.row) + " " + mark);
                std::vector<std::pair<int, double>> marked;
                if (cells.count(r.row) != 0)
                    for (const auto& cell : cells.at(r.row))
                        if (cell.first == 1 || cell.first == 3) marked.push_back(cell);
                const std::vector<CaseMessage> told =
                    case_messages(results, mark == '!' ? r.number : r.without_joint_alternative);
                EXPECT_EQ(told.empty(), marked.empty());
                for (const CaseMessage& m : told) {
                    EXPECT_EQ(m.component, r.component);
                    bool found = false;
                    for (const auto& cell : marked)
                        found = found ||
                                (cell.first == m.load_case && std::fabs(cell.second - std::fabs(m.value)) < 0.51);
                    EXPECT_TRUE(found) << "case " << m.load_case << ", " << m.value;
                }
            }
            // "!" only ever stands in the columns without a joint.
            if (mark == '!') {
                for (const auto& [row, list] : cells)
                    for (const auto& cell : list) EXPECT_TRUE(cell.first == 1 || cell.first == 3) << row;
            }
        }
        // The fixed tubesheets' stress tables: each row with a marked case
        // has its message (the tubes 781, 782 or 876; the shell 793, or 769
        // where the tubesheet driver told the overstress; the channel 780),
        // and each such message is told by a marked case of its rows with
        // that case's stress.
        if (report.find("TUBE, SHELL AND CHANNEL STRESSES") != std::string::npos) {
            const auto fixed = fixed_marked_cells(report);
            const struct {
                std::vector<const char*> rows;
                std::vector<int> numbers;
                int component;
            } fixed_checks[] = {{{"sigma t,1", "sigma t,2"}, {781, 782, 876}, 38},
                                {{"sigma s"}, {793}, 1},
                                {{"sigma c"}, {780}, 2}};
            for (const auto& check : fixed_checks) {
                SCOPED_TRACE(check.rows.front());
                std::vector<std::pair<int, double>> marked;
                for (const char* row : check.rows)
                    if (fixed.count(row) != 0) marked.insert(marked.end(), fixed.at(row).begin(), fixed.at(row).end());
                std::vector<CaseMessage> told;
                for (int number : check.numbers)
                    for (const CaseMessage& m : case_messages(results, number))
                        if (m.component == check.component) told.push_back(m);
                const bool shell_told_by_driver = check.component == 1 && !case_messages(results, 769).empty();
                if (!shell_told_by_driver) {
                    EXPECT_EQ(told.empty(), marked.empty());
                }
                for (const CaseMessage& m : told) {
                    bool found = false;
                    for (const auto& cell : marked)
                        found = found || (cell.first == m.load_case && std::fabs(cell.second - std::fabs(m.value)) < 0.51);
                    EXPECT_TRUE(found) << "case " << m.load_case << ", " << m.value;
                }
            }
        }
        // Each result once, with the value of the last design pass.
        EXPECT_EQ(repeated_keys(results), "");

        // The RTF report of the same run.
        const HostOutcome rtf = run_qel("--rtf " + input);
        EXPECT_EQ(rtf.status, plain.status) << rtf.output;
        EXPECT_EQ(read_file(work.file(name + ".rtf")).rfind("{\\rtf1", 0), 0u);
        EXPECT_EQ(listed(recorded_errors("\n" + read_file(work.file(name + ".ZTR")))), listed(announced_errors(text)));
    }
}

}  // namespace
