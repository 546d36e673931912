// Binding page fields by name: the reading of a form's field list, the
// order a bound page's fields take, the faults of a binding that does not
// match its form, and the form converter's refusal of a list that does not
// match the template's marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "report/form_field_list.h"
#include "report_sections/frame/form_binding.h"
#include "report_sections/frame/page_frame.h"
#include "page_fixture.h"
#include "test_support.h"

namespace {

using Strings = std::vector<std::string>;

TEST(FormFieldList, ExpandsNamesCountsAndGroups) {
    struct Case {
        const char* list;
        Strings names;
        bool fails;
    };
    const Case cases[] = {
        {"ref K nu*", {"ref", "K", "nu*"}, false},
        {" unit[3] legend", {"unit", "unit", "unit", "legend"}, false},
        // A group of two names twice, then one more.
        {"2( Q2 sigma ) end", {"Q2", "sigma", "Q2", "sigma", "end"}, false},
        {"2( a b[2] ) c", {"a", "b", "b", "a", "b", "b", "c"}, false},
        {"2( a b", {}, true},       // the group is not closed
        {"a )", {}, true},          // a ")" without its group
        {"a[0]", {}, true},         // no count 0
        {"0( a )", {}, true},       // nor a group of 0
        {"a\"b", {}, true},         // a quote would break the generated table
        {"2( 2( a ) )", {}, true},  // no group in a group
    };
    for (const Case& c : cases) {
        std::string problem;
        const Strings names = form_fields::expand_list(c.list, problem);
        EXPECT_EQ(!problem.empty(), c.fails) << c.list << ": " << problem;
        EXPECT_EQ(names, c.names) << c.list;
    }
}

TEST(FormFieldList, CountsTheMarksOfAPageLine) {
    EXPECT_EQ(form_fields::line_marks(" K = A / Do = {          / {       K      }`"), 4);
    // Column 80 is the line's control character, not a mark.
    EXPECT_EQ(form_fields::line_marks(std::string(79, ' ') + "{"), 0);
}

// The fields of a form "a b a c" composed in another order: each mark takes
// the next value of its own name.
TEST(FormBinding, LaysFieldsInTheOrderOfTheMarks) {
    const Strings form = {"a", "b", "a", "c"};
    Strings faults;
    EXPECT_EQ(fields_in_form_order(form, {{"c", "3"}, {"a", "1"}, {"b", "2"}, {"a", "1'"}}, faults),
              (Strings{"1", "2", "1'", "3"}));
    EXPECT_TRUE(faults.empty());
}

// A binding that does not match its form: the names concerned show "?",
// never a neighbour's value, and each fault is named.
TEST(FormBinding, MismatchesShowAMarkAndAreNamed) {
    const Strings form = {"a", "b", "a", "c"};
    struct Case {
        const char* what;
        std::vector<NamedField> bound;
        Strings fields;
        std::size_t faults;
    };
    const Case cases[] = {
        {"b not bound", {{"a", "1"}, {"a", "1'"}, {"c", "3"}}, {"1", "?", "1'", "3"}, 1},
        {"a bound once for two marks", {{"a", "1"}, {"b", "2"}, {"c", "3"}}, {"?", "2", "?", "3"}, 1},
        {"b bound twice", {{"a", "1"}, {"a", "1'"}, {"b", "2"}, {"b", "2'"}, {"c", "3"}}, {"1", "?", "1'", "3"}, 1},
        {"a name the form lacks", {{"a", "1"}, {"b", "2"}, {"a", "1'"}, {"c", "3"}, {"d", "4"}}, {"1", "2", "1'", "3"}, 1},
    };
    for (const Case& c : cases) {
        Strings faults;
        EXPECT_EQ(fields_in_form_order(form, c.bound, faults), c.fields) << c.what;
        EXPECT_EQ(faults.size(), c.faults) << c.what;
    }
}

// A page that binds only some fields of a real form is reported, and its
// unbound marks show "?".
TEST(FormBinding, APageBindingTooFewFieldsIsReported) {
    PageFixture f({"B_MA"});
    FramePage page;
    page.bind("ref").text("W00L40", "ASME VIII-1 UHX-13.5.7");
    page.bind("pass").text("W00L79", "note");
    page.show("DO ", "B_MA0043");
    EXPECT_FALSE(f.binding_faults.empty());
    f.binding_faults.clear();
    ASSERT_NE(f.page("B_MA0043"), nullptr);
    EXPECT_EQ(f.named("B_MA0043", "pass"), "note");
    EXPECT_EQ(f.named("B_MA0043", "Q2"), "?");
    EXPECT_EQ(f.named("B_MA0043", "legend"), "?");
}

// A page that binds a form whose template lists no names is reported.
TEST(FormBinding, BindingAFormWithoutAListIsReported) {
    PageFixture f({"T_PG"});
    FramePage page;
    page.bind("none").text("W00L01", "x");
    page.show("DO ", "T_PG0001");
    ASSERT_EQ(f.binding_faults.size(), 1u);
    EXPECT_NE(f.binding_faults.front().find("lists no field names"), std::string::npos);
    f.binding_faults.clear();
}

// The forms whose templates list their fields; the rest are still filled
// by position.
TEST(FormBinding, CountsTheFormsThatListTheirFields) {
    int templates = 0;
    for (const auto& family : std::filesystem::directory_iterator(std::string(QEL_SOURCE_DIR) + "/install/forms"))
        if (family.is_directory())
            for (const auto& entry : std::filesystem::directory_iterator(family.path()))
                if (entry.path().extension() == ".txt") ++templates;
    const int listed = forms_with_field_lists();
    RecordProperty("forms_listing_fields", listed);
    RecordProperty("forms_by_position", templates - listed);
    EXPECT_GE(listed, 2);
    EXPECT_LE(listed, templates);
}

// A page line that numbers the page itself: "Page" followed by two value
// marks, as in "Page {  of {".
bool numbers_the_page(const std::string& line) {
    const std::size_t at = line.find("Page");
    return at != std::string::npos && form_fields::line_marks(line.substr(at + 4)) >= 2;
}

// One page numbering: the printed sheet carries "sheet N of M", so no report
// form carries a "Page n of m" of its component besides it. The change-code
// editor's screens (B_SC) are never printed; the test sheet (T_PG) keeps the
// old heading for the engine's own tests.
TEST(FormTemplates, NoReportFormNumbersItsOwnPages) {
    // The detector itself, on lines of either kind.
    EXPECT_TRUE(numbers_the_page("                                                            Page {  of {"));
    EXPECT_TRUE(numbers_the_page("{ Page    }  of    }   Job {          Date {"));
    EXPECT_FALSE(numbers_the_page(" Page 3 of the design data .............. {"));
    EXPECT_FALSE(numbers_the_page(" Ring thickness hF .. {                 AD 2000 B 8 formula .... {"));
    std::vector<std::string> numbered;
    int scanned = 0;
    for (const auto& family : std::filesystem::directory_iterator(std::string(QEL_SOURCE_DIR) + "/install/forms")) {
        const std::string name = family.path().filename().string();
        if (!family.is_directory() || name == "B_SC" || name == "T_PG") continue;
        for (const auto& entry : std::filesystem::directory_iterator(family.path())) {
            if (entry.path().extension() != ".txt") continue;
            ++scanned;
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number)
                if (line.rfind(";;", 0) != 0 && numbers_the_page(line))
                    numbered.push_back(name + "/" + entry.path().filename().string() + ":" + std::to_string(number));
        }
    }
    EXPECT_GT(scanned, 100);  // the report families were read
    EXPECT_EQ(numbered, std::vector<std::string>{});
}

// The words of a label, split at blanks, dot leaders and the punctuation
// between a label and its symbol.
std::vector<std::string> label_words(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    for (const char ch : text) {
        if (ch == ' ' || ch == '.' || ch == ':' || ch == ',' || ch == ';') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += ch;
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

bool holds_word(const std::vector<std::string>& words, const std::string& name) {
    return std::find(words.begin(), words.end(), name) != words.end();
}

// Every value under its own label: on a labelled line of a form (a label,
// a dot leader, the symbol, then the first mark), the first mark's name is
// the line's symbol, or a name that no other labelled line carries as its
// symbol. A value named for another line's symbol stands one line off its
// label. Returns "line: name under label" for each such mark.
Strings values_off_their_labels(const std::vector<std::string>& page_lines, const Strings& names) {
    struct Labelled {
        std::vector<std::string> label, symbol;
    };
    std::vector<Labelled> labelled(page_lines.size());
    std::vector<bool> has_label(page_lines.size(), false);
    for (std::size_t k = 0; k < page_lines.size(); ++k) {
        const std::string line = page_lines[k].substr(0, 79);
        const std::size_t mark = line.find_first_of("{}`~");
        const std::string label = line.substr(0, mark);
        const std::size_t leader = label.rfind("...");
        if (leader == std::string::npos) continue;
        has_label[k] = true;
        labelled[k].label = label_words(label);
        const std::size_t symbol = label.find_first_not_of('.', leader);
        labelled[k].symbol = label_words(symbol == std::string::npos ? "" : label.substr(symbol));
    }
    Strings off;
    std::size_t next = 0;
    for (std::size_t k = 0; k < page_lines.size(); ++k) {
        const int marks = form_fields::line_marks(page_lines[k]);
        if (marks == 0) continue;
        if (next >= names.size()) break;
        const std::string& name = names[next];
        next += static_cast<std::size_t>(marks);
        if (!has_label[k] || holds_word(labelled[k].label, name)) continue;
        for (std::size_t other = 0; other < page_lines.size(); ++other)
            if (has_label[other] && holds_word(labelled[other].symbol, name)) {
                off.push_back(std::to_string(k + 1) + ": " + name + " under \"" + page_lines[k].substr(0, 40) + "\"");
                break;
            }
    }
    return off;
}

// The detector on a ring page laid one line off (the value of the
// allowable stress K/S on the line of the critical pressure pr) and on the
// same lines laid right.
TEST(FormTemplates, FindsAValueOneLineOffItsLabel) {
    const std::vector<std::string> lines = {
        " Critical pressure of the ring ... pr     {",
        " Allowable stress of the ring .... K/S    {",
        " Stress component 1 .............. s1     {",
    };
    EXPECT_EQ(values_off_their_labels(lines, {"K/S", "s1", "s2"}).size(), 2u);
    EXPECT_EQ(values_off_their_labels(lines, {"pr", "K/S", "s1"}), Strings{});
    // A name that is no line's symbol, or a line without a dot leader, is not
    // judged.
    EXPECT_EQ(values_off_their_labels({" Flange ...... {", " Case 1   }"}, {"component", "K/S"}), Strings{});
}

// Every form that names its fields lays each labelled value on its own
// label's line.
TEST(FormTemplates, EveryNamedValueStandsUnderItsOwnLabel) {
    Strings off;
    int judged = 0;
    for (const auto& family : std::filesystem::directory_iterator(std::string(QEL_SOURCE_DIR) + "/install/forms")) {
        if (!family.is_directory()) continue;
        for (const auto& entry : std::filesystem::directory_iterator(family.path())) {
            if (entry.path().extension() != ".txt") continue;
            std::ifstream in(entry.path());
            std::vector<std::string> comments, page_lines;
            int headers = 0;
            for (std::string line; std::getline(in, line);) {
                if (line.rfind(";;", 0) == 0) comments.push_back(line);
                else if (headers < 2) ++headers;
                else page_lines.push_back(line);
            }
            bool listed = false;
            std::string problem;
            const Strings names = form_fields::expand_list(form_fields::list_text(comments, listed), problem);
            if (!listed || names.empty()) continue;
            ++judged;
            for (const std::string& fault : values_off_their_labels(page_lines, names))
                off.push_back(entry.path().filename().string() + ":" + fault);
        }
    }
    EXPECT_GT(judged, 100);
    EXPECT_EQ(off, Strings{});
}

// The form converter refuses a template whose list names one field more
// than it has marks, and takes it once the list is right.
TEST(FormBinding, TheConverterRefusesAListThatMissesAMark) {
    namespace fs = std::filesystem;
    const fs::path tool = fs::path(QEL_HOST_BINARY).parent_path() / "formfiles";
    ASSERT_TRUE(fs::exists(tool)) << tool;
    const TempFolder folder;
    const fs::path root = folder.path;
    fs::create_directories(root / "out");
    auto convert = [&](const char* list) {
        std::ofstream(root / "T_PG0002.txt") << ";; fields: " << list << "\n"
                                            << "T_PG0002 fixture\nNNNNNNNNNNNNN\n"
                                            << " Length ........ L       }  {\n"
                                            << " Ratio ......... K       }\n";
        const std::string command = tool.string() + " T_PG ENG " + root.string() + " " + (root / "out").string() +
                                    " 2>" + (root / "err").string();
        return std::system(command.c_str());
    };
    EXPECT_NE(convert("L L-unit K extra"), 0);
    std::ifstream err(root / "err");
    const std::string message((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
    EXPECT_NE(message.find("names 4 fields for 3 marks"), std::string::npos) << message;
    EXPECT_NE(convert("L L-unit 2( K"), 0);
    EXPECT_EQ(convert("L L-unit K"), 0);
}

}  // namespace
