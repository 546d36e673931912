// Messages that lead the user to the input: each names the item to change
// and the value it holds, in the input's units, and each finding is listed
// once (the texts alone, in US and SI: run_messages_test.cpp).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "host/host_run.h"
#include "test_support.h"

namespace {

// `example` with the records of `items` given the values `values` (each
// item's record replaced where the example has one).
std::string variant(const std::string& example, const std::string& folder,
                    const std::vector<std::pair<int, std::string>>& items) {
    std::string text = read_file(std::string(QEL_SOURCE_DIR) + "/examples/" + example + ".ZTT");
    for (const auto& [item, value] : items) {
        const std::string key = "\"," + std::to_string(item) + ",";
        const std::size_t at = text.find(key);
        EXPECT_NE(at, std::string::npos) << item;
        if (at == std::string::npos) continue;
        const std::size_t start = at + key.size();
        text.replace(start, text.find_first_of("\r\n", start) - start, value);
    }
    write_file(folder + example + "_V.ZTT", text);
    return folder + example + "_V.ZTT";
}

std::vector<std::string> listed(const std::string& output) {
    std::vector<std::string> lines;
    for (std::size_t at = output.find("\n  "); at != std::string::npos; at = output.find("\n  ", at + 1))
        lines.push_back(output.substr(at + 3, output.find('\n', at + 1) - at - 3));
    return lines;
}

int count_starting(const std::vector<std::string>& lines, const std::string& lead) {
    int n = 0;
    for (const std::string& line : lines) n += line.rfind(lead, 0) == 0 ? 1 : 0;
    return n;
}

// Runs of the shipped examples with one input changed, in US customary units
// (BEM_CS) and SI (BEU_CS): the message that names the change, how often
// each listed line starts as given, and lines that must not be listed.
TEST(InputMessages, EachFindingNamesTheItemOnce) {
    struct Case {
        const char* what;
        const char* example;
        std::vector<std::pair<int, std::string>> items;
        std::vector<std::pair<std::string, int>> counted;
        std::vector<std::string> absent;
    } const cases[] = {
        {"an unknown shell material: the item that holds it", "BEM_CS", {{451, "98765"}},
         {{"Error 108, Tubes (38): Material 98765 is not in the material files; its missing properties are taken "
           "as 0. Item 451 of the input gives material 98765, which the design of this part reads",
           1},
          // No material item of its own: the bolting only reads the shell's.
          {"Error 108, Rear tubesheet bolting (102): Material 98765 is not in the material files; its missing "
           "properties are taken as 0. Item 451 of the input gives material 98765, which the design of this part "
           "reads",
           1},
          {"Error 108, Shell (1): Material 98765 is not in the material files; its missing properties are taken as "
           "0. Item 451 of the input chooses this part's material",
           1}},
         {"Item 1126", "Item 1002", "Item 1077", "Item 1305", "Item 1592"}},
        {"a negative tube length: refused by its item; the thickness limit noted once, the failure once", "BEM_CS",
         {{1139, "-192"}},
         {{"Error 2215, the run: Input item 1139 is -192 in, below 0", 1},
          {"Note 786, Front tubesheet (11): The tubesheet thickness reached its limit without an expansion joint", 1},
          {"Error 2216, Front tubesheet (11): The tubesheet thickness reached its limit with the expansion joint too",
           1},
          {"Error 786", 0}},
         {"material 0 of the design code"}},
        {"a negative corrosion allowance", "BEM_CS", {{13, "-0.125"}},
         {{"Error 2215, the run: Input item 13 is -0.125 in, below 0", 1}}, {}},
        {"a negative shell wall", "BEM_CS", {{456, "-0.375"}},
         {{"Error 2215, the run: Input item 456 is -0.375 in, below 0", 1}}, {}},
        {"an unknown tube gauge", "BEM_CS", {{1284, "99"}},
         {{"Warning 704, Tubes (38): The tube gauge 99 (input item 1284) is not in the BWG table; the wall usual for "
           "the tube material, 0.083 in, is taken.",
           1}},
         {"values 0, 0"}},
        {"a temperature below absolute zero, listed once", "BEM_CS", {{5, "-600"}},
         {{"Error 2140, the run: The design temperature -600 F (input item 5)", 1}}, {}},
        {"a welded flange over its P x di limit: the values", "BEM_CS", {{8, "250"}},
         {{"Failed check 344, Front tubesheet flange (17): P x di, 5903 lbf/in, is above 5710 lbf/in", 1}}, {}},
        {"the joint the run adds takes a shipped material", "BEM_CS", {{456, "0.05"}},
         {{"Note 786, Front tubesheet (11)", 1}}, {"material 0 of the design code", "Warning 1996"}},
        {"SI: a negative corrosion allowance", "BEU_CS", {{13, "-1.5"}},
         {{"Error 2215, the run: Input item 13 is -1.5 mm, below 0", 1}}, {}},
        {"SI: a negative tube length", "BEU_CS", {{1139, "-6096"}},
         {{"Error 2215, the run: Input item 1139 is -6096 mm, below 0", 1}}, {}},
        {"SI: a temperature below absolute zero, listed once", "BEU_CS", {{5, "-300"}},
         {{"Error 2140, the run: The design temperature -300 C (input item 5)", 1}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder work;
        const HostOutcome o = run_qel(variant(c.example, work.dir(), c.items));
        EXPECT_TRUE(run_completed(o.status)) << o.output;
        const std::vector<std::string> lines = listed(o.output);
        for (const auto& [lead, n] : c.counted) EXPECT_EQ(count_starting(lines, lead), n) << lead << "\n" << o.output;
        for (const std::string& part : c.absent) EXPECT_EQ(o.output.find(part), std::string::npos) << part;
    }
}

}  // namespace
