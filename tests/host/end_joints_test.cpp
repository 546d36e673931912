// Every example under examples/ rates only the parts its ends have: the
// front end (item 201: A, B, C, N, D), the rear end (item 202: L, M, N, P,
// S, T, U, W) and its input decide which body flanges and boltings exist
// (docs/flanges.md, "Joints of each end type"), and the report shows a MAWP
// row, a TEMA bolt-size row, a pad row, a head value or a load only for a part
// that is there:
// - no MAWP row of a joint its end types never have (an N front end has no
//   front tubesheet or shell flange and no tubesheet bolting; a P rear end
//   no rear tubesheet flange and no shell cover, but its packed ring's bolting,
//   rated);
// - no body-flange bolting without a MAWP ("none");
// - a TEMA bolt-size row only for a bolting with its MAWP row;
// - a nozzle pad row only for a nozzle whose reinforcement page names a pad;
// - on the Zick page no head thickness, efficiency or corrosion for ends that
//   are tubesheets;
// - no bundle-pulling load where the stationary tubesheet is welded to the
//   shell (fixed units, an N front end, item 214 = 2);
// - where no bolted joint meets a tubesheet (an N front end with an N, P or U
//   rear), no extension page, no flange load W* in the tubesheet analysis and
//   no bolt load on the untubed segment.
#include <gtest/gtest.h>

#include <algorithm>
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

// The value of input item `item` in a .ZTT ("...","...","","1",ITEM,VALUE);
// 0 when the input does not give it.
double input_item(const std::string& ztt, int item) {
    const std::string key = "\"," + std::to_string(item) + ",";
    for (std::size_t at = ztt.find(key); at != std::string::npos; at = ztt.find(key, at + 1)) {
        // The item column follows the fourth quoted field.
        if (at < 3 || ztt.compare(at - 2, 2, "\"1") != 0) continue;
        return std::stod(ztt.substr(at + key.size()));
    }
    return 0.0;
}

std::string trimmed(const std::string& text) {
    const std::size_t end = text.find_last_not_of(' ');
    const std::size_t start = text.find_first_not_of(' ');
    return start == std::string::npos ? "" : text.substr(start, end - start + 1);
}

// The report's lines, each without its field marks (the text before the TAB).
std::vector<std::string> text_lines(const std::string& report) {
    std::vector<std::string> lines;
    std::istringstream in(report);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line.substr(0, line.find('\t')));
    }
    return lines;
}

// The MAWP rows of the list: component name (columns 1-24) to the design
// MAWP column's text.
std::map<std::string, std::string> mawp_rows(const std::vector<std::string>& lines) {
    std::map<std::string, std::string> rows;
    bool in_list = false;
    for (const std::string& line : lines) {
        if (line.find("MAXIMUM ALLOWABLE WORKING PRESSURE (MAWP) OF THE COMPONENTS") != std::string::npos) in_list = true;
        if (!in_list) continue;
        if (line.find("Component Break") != std::string::npos) break;
        if (line.size() < 50 || (line[26] != 'S' && line[26] != 'T') || line[25] != ' ' || line[27] != ' ') continue;
        rows[trimmed(line.substr(1, 24))] = trimmed(line.substr(44, 8));
    }
    return rows;
}

// The names of the rows of the TEMA least-bolt-size check.
std::set<std::string> bolt_size_rows(const std::vector<std::string>& lines) {
    std::set<std::string> rows;
    for (const std::string& line : lines) {
        const std::size_t at = line.find(" .... least ");
        if (at == std::string::npos) continue;
        const std::size_t dots = line.find(" ..");
        rows.insert(trimmed(line.substr(1, dots - 1)));
    }
    return rows;
}

// The nozzles (the pad's name, "Nozzle pad S1") whose reinforcement page
// names a pad material ("Pad .......... SA-516 ...", not "-").
std::set<std::string> pads_shown(const std::vector<std::string>& lines) {
    std::set<std::string> pads;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        if (lines[n].rfind(" Nozzle pad ", 0) != 0) continue;
        for (std::size_t k = n + 1; k < std::min(lines.size(), n + 8); ++k)
            if (lines[k].rfind(" Pad .......... ", 0) == 0 && trimmed(lines[k].substr(16)) != "-")
                pads.insert(trimmed(lines[n]));
    }
    return pads;
}

// The text after the mark `label` on the first line holding it, up to the
// next double blank.
std::string value_after(const std::string& line, const std::string& label) {
    const std::size_t at = line.find(label);
    if (at == std::string::npos) return "";
    std::string rest = line.substr(at + label.size());
    const std::size_t gap = rest.find("  ", rest.find_first_not_of(' '));
    return trimmed(rest.substr(0, gap));
}

// The parts each end type never has, by the MAWP row names.
const std::map<int, std::set<std::string>> kFrontNever = {
    {1, {}},
    {2, {"Front cover flange", "Front cover bolting"}},
    {3, {"Front tubesheet flange"}},
    {4, {"Front tubesheet flange", "Front shell flange", "Front tubesheet bolting"}},
    {5, {"Front tubesheet flange", "Front cover flange", "Front cover bolting"}},
};
const std::set<std::string> kFixedRearNever = {"Front shell flange", "Rear shell flange", "Shell cover flange",
                                               "Shell cover bolting", "Packed ring bolting"};
std::set<std::string> rear_never(int rear) {
    std::set<std::string> never;
    switch (rear) {
        case 1: never = kFixedRearNever; break;
        case 2:
            never = kFixedRearNever;
            never.insert({"Rear cover flange", "Rear cover bolting"});
            break;
        case 3:
            never = kFixedRearNever;
            never.insert({"Rear tubesheet flange", "Rear tubesheet bolting"});
            break;
        case 4:
            never = {"Rear tubesheet flange", "Rear tubesheet bolting", "Rear shell flange", "Shell cover flange",
                     "Shell cover bolting"};
            break;
        case 5:
        case 6: never = {"Packed ring bolting"}; break;
        case 7:
            never = {"Rear tubesheet", "Rear tubesheet flange", "Rear tubesheet bolting", "Rear cover flange",
                     "Rear cover bolting", "Packed ring bolting"};
            break;
        case 8: never = {"Shell cover flange", "Packed ring bolting"}; break;
        default: break;
    }
    return never;
}

const char* const kBodyBoltings[] = {"Front tubesheet bolting", "Rear tubesheet bolting", "Front cover bolting",
                                     "Rear cover bolting",      "Shell cover bolting",    "Packed ring bolting"};

}  // namespace

TEST(EveryExample, RatesOnlyThePartsItsEndsHave) {
    const std::vector<std::string> names = shipped_example_names();
    ASSERT_GE(names.size(), 20u);
    int n_front_checked = 0, packed_rings = 0;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        TempFolder work;
        ScopedTmpdir temp;
        const std::string ztt = read_file(kExamples + name + ".ZTT");
        const std::string input = work.file(name + ".ZTT");
        write_file(input, ztt);
        run_qel(input);
        const std::vector<std::string> lines = text_lines(read_file(work.file(name + ".ZTO")));
        ASSERT_FALSE(lines.empty());

        const int front = static_cast<int>(input_item(ztt, 201));
        const int rear = static_cast<int>(input_item(ztt, 202));
        const bool welded_to_shell = input_item(ztt, 214) == 2.0;
        const std::map<std::string, std::string> rows = mawp_rows(lines);

        // No row of a joint the ends never have.
        std::set<std::string> never = rear_never(rear);
        if (kFrontNever.count(front) != 0) never.insert(kFrontNever.at(front).begin(), kFrontNever.at(front).end());
        if (welded_to_shell || (front == 5 && rear == 7)) never.insert("Front shell flange");
        for (const std::string& part : never) {
            EXPECT_EQ(rows.count(part), 0u) << part << " (front " << front << ", rear " << rear << ")";
        }

        // A P rear end's packed ring bolting is there and rated.
        if (rear == 4 && !rows.empty()) {
            ++packed_rings;
            const auto ring = rows.find("Packed ring bolting");
            EXPECT_NE(ring, rows.end());
            if (ring != rows.end()) {
                EXPECT_GT(std::atof(ring->second.c_str()), 0.0) << ring->second;
            }
        }
        // Every body-flange bolting listed has its MAWP, and every row of the
        // TEMA bolt-size check is a listed bolting.
        for (const char* bolting : kBodyBoltings) {
            if (rows.count(bolting) != 0) {
                EXPECT_NE(rows.at(bolting), "none") << bolting;
            }
        }
        if (!rows.empty()) {
            for (const std::string& row : bolt_size_rows(lines)) {
                EXPECT_EQ(rows.count(row), 1u) << row;
            }
        }

        // A pad's row only for a nozzle whose page names a pad.
        const std::set<std::string> pads = pads_shown(lines);
        for (const auto& [part, mawp] : rows) {
            if (part.rfind("Nozzle pad ", 0) == 0) {
                EXPECT_EQ(pads.count(part), 1u) << part;
            }
        }

        // The Zick page: the heads' values only where the ends are heads.
        for (std::size_t n = 0; n < lines.size(); ++n) {
            // Both ends tubesheets: "-" at each end (one head shows its depth).
            if (lines[n].find(" Head depth over all ....... H .......           -            -") == std::string::npos)
                continue;
            for (std::size_t k = n; k-- > 0 && n - k < 8;) {
                if (lines[k].find("th1 . ") != std::string::npos) {
                    EXPECT_EQ(value_after(lines[k], "th1 . "), "-") << lines[k];
                    EXPECT_EQ(value_after(lines[k], "th2 . "), "-") << lines[k];
                }
                if (lines[k].find("ch .. ") != std::string::npos) {
                    EXPECT_EQ(value_after(lines[k], "ch .. "), "-") << lines[k];
                }
                if (lines[k].find("Eh . ") != std::string::npos) {
                    EXPECT_EQ(value_after(lines[k], "Eh . "), "-") << lines[k];
                }
            }
        }

        // No bundle to pull where the stationary tubesheet is welded to the
        // shell.
        if (rear <= 3 || front == 4 || welded_to_shell) {
            for (const std::string& line : lines) {
                if (line.find("Bundle-pulling load    Fb .. ") != std::string::npos) {
                    EXPECT_EQ(value_after(line, "Fb .. "), "-") << line;
                }
            }
        }

        // No bolted joint meets the tubesheets: no extension page, no flange
        // load in the analysis and none on the untubed segment.
        if (front == 4 && (rear == 3 || rear == 4 || rear == 7)) {
            ++n_front_checked;
            for (const std::string& line : lines) {
                EXPECT_EQ(line.find("TUBESHEET EXTENSION AS A FLANGE"), std::string::npos);
                for (const char* label : {"Bolt load W* ........ ", "Flange load  W* ...... "}) {
                    if (line.find(label) != std::string::npos) {
                        EXPECT_EQ(value_after(line, label), "-") << line;
                    }
                }
                if (line.rfind(" Bolt load ......", 0) == 0) {
                    EXPECT_EQ(value_after(line, " W "), "-") << line;
                }
            }
        }
    }
    // The examples reach the N front ends and the P rear ends checked.
    EXPECT_GE(n_front_checked, 8);
    EXPECT_GE(packed_rings, 4);
}
