// Numbers that mean something are named where they are used.
//
// The test reads every production source and fails on a message number
// written as bare digits: `B_MESSAG(<digits>, ...` or a call of a helper that
// passes one of its parameters on as B_MESSAG's number (`message(815, ...)`)
// with bare digits in that place; and on a loop code (the first value of
// msg::kLoopLimit) in digits or in a file's own constant; and on an input
// item read by bare digits (RAW_INPUT, INPUT_SPECIFIED, a file's helper that
// reads the block with the number it is given) or through a file's own alias
// of RAW_INPUT. The names live in services/message_numbers.h,
// services/loop_codes.h and common/input_items.h, the files allowed to spell
// the numbers; and, on a report page that names words of a stored record,
// on a word of that record by bare digits that the record's header names;
// and anywhere on a word of a record read through an accessor by bare digits
// (`w(12)`, `out(7)`), outside the files still listed as reading them so;
// and on an element of a component master array read by bare digits
// (`ZOD(38)`), outside common/component_master.h that names the components,
// slots and words; and on a word of the component record read by bare
// digits (`COMPONENT_RECORD(99)`), which the record's header names; and on a
// message number kept in a file's own constant (`constexpr std::int64_t
// kMsgRingEdge = 624;` passed to B_MESSAG or its helper), outside the files
// still listed as keeping them; and on a run or settings word read by bare
// digits (`RUN_CONTROL(193)`, a file's `setting(98)`), which common/run_control.h
// names; and on an element of a master array whose index is computed from a
// bare base (`ZDIMI(124 + s)`); and on a number a file keeps in a namespace
// of its own for a result table a header already names (`table::kSigmaAllow
// = 16` beside `uxt::kBendingAllow`). tools/name_message_numbers.py, tools/name_loop_codes.py,
// tools/name_input_items.py, tools/name_record_words.py and
// tools/name_slots.py put the names in place.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const char* const kMessageNumbers = "services/message_numbers.h";
const char* const kLoopCodes = "services/loop_codes.h";
const char* const kInputItems = "common/input_items.h";
const char* const kComponentMaster = "common/component_master.h";

bool production_top(const std::string& top) {
    static const char* const skipped[] = {"tests", "install", "examples", "docs", "tools", ".git", ".ci"};
    for (const char* s : skipped)
        if (top == s) return false;
    return top.rfind("build", 0) != 0 && !top.empty() && top[0] != '.';
}

// Every production source under `root`: relative path and text.
std::map<std::string, std::string> production_sources(const fs::path& root) {
    std::map<std::string, std::string> out;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string relative = fs::relative(it->path(), root).generic_string();
        const std::string top = relative.substr(0, relative.find('/'));
        if (it->is_directory()) {
            if (!production_top(top)) it.disable_recursion_pending();
            continue;
        }
        if (relative.find('/') == std::string::npos) continue;
        const std::string ext = it->path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        std::ifstream in(it->path());
        std::ostringstream text;
        text << in.rdbuf();
        out[relative] = text.str();
    }
    return out;
}

bool all_digits(const std::string& s) {
    if (s.empty()) return false;
    for (const char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

std::string trimmed(const std::string& s) {
    const auto a = s.find_first_not_of(" \t\n");
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(" \t\n") - a + 1);
}

int line_of(const std::string& text, std::size_t pos) {
    int line = 1;
    for (std::size_t i = 0; i < pos && i < text.size(); ++i)
        if (text[i] == '\n') ++line;
    return line;
}

// The arguments of the call whose '(' stands at `open`, as (start, end)
// spans; empty when the parentheses do not close.
std::vector<std::pair<std::size_t, std::size_t>> arguments(const std::string& text, std::size_t open) {
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    int depth = 0;
    std::size_t start = open + 1;
    for (std::size_t i = open; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '(' || c == '[' || c == '{') {
            ++depth;
        } else if (c == ')' || c == ']' || c == '}') {
            if (--depth == 0) {
                spans.emplace_back(start, i);
                return spans;
            }
        } else if (c == ',' && depth == 1) {
            spans.emplace_back(start, i);
            start = i + 1;
        }
    }
    return {};
}

// Each call of `name(` in `text` (not its definition) whose argument at
// `index` is bare digits: "file:line: name(digits".
std::vector<std::string> bare_calls(const std::string& file, const std::string& text, const std::string& name,
                                    std::size_t index) {
    static const std::regex defining(R"((void|auto|float|bool|int|std::int64_t)\s+$)");
    std::vector<std::string> found;
    for (std::size_t at = text.find(name + "("); at != std::string::npos; at = text.find(name + "(", at + 1)) {
        if (at > 0 && (std::isalnum(static_cast<unsigned char>(text[at - 1])) || text[at - 1] == '_')) continue;
        const std::size_t from = at >= 40 ? at - 40 : 0;
        if (std::regex_search(text.substr(from, at - from), defining)) continue;
        const auto spans = arguments(text, at + name.size());
        if (spans.size() <= index) continue;
        const std::string arg = trimmed(text.substr(spans[index].first, spans[index].second - spans[index].first));
        if (all_digits(arg)) found.push_back(file + ":" + std::to_string(line_of(text, at)) + ": " + name + "(" + arg);
    }
    return found;
}

// The helpers in `text` that pass one of their parameters on as B_MESSAG's
// number: name and the parameter's index.
std::map<std::string, std::size_t> message_helpers(const std::string& text) {
    static const std::regex signature(R"re(\b(\w+)\s*(?:=\s*\[[^\]]*\]\s*)?\(([^()]*)\)\s*(?:->\s*[\w:&]+\s*)?\{)re");
    static const std::regex last_word(R"((\w+)\s*$)");
    std::map<std::string, std::size_t> helpers;
    const std::string call = "B_MESSAG(";
    for (std::size_t at = text.find(call); at != std::string::npos; at = text.find(call, at + 1)) {
        const auto spans = arguments(text, at + call.size() - 1);
        if (spans.empty()) continue;
        const std::string arg = trimmed(text.substr(spans[0].first, spans[0].second - spans[0].first));
        if (arg.empty() || all_digits(arg) || arg.find_first_not_of("abcdefghijklmnopqrstuvwxyz_0123456789") !=
                                                   std::string::npos)
            continue;
        const std::size_t from = at >= 800 ? at - 800 : 0;
        const std::string window = text.substr(from, at - from);
        std::smatch last;
        for (auto it = std::sregex_iterator(window.begin(), window.end(), signature); it != std::sregex_iterator();
             ++it) {
            const std::string name = (*it)[1];
            if (name != "if" && name != "for" && name != "while" && name != "switch") last = *it;
        }
        if (last.empty()) continue;
        std::stringstream params(last[2].str());
        std::string p;
        for (std::size_t index = 0; std::getline(params, p, ','); ++index) {
            p = p.substr(0, p.find('='));
            std::smatch w;
            if (std::regex_search(p, w, last_word) && w[1] == arg) helpers[last[1]] = index;
        }
    }
    return helpers;
}

// The message helpers declared in their file's header, which other files
// call too: name -> the place of the parameter passed on as the number.
std::map<std::string, std::size_t> shared_message_helpers(const std::map<std::string, std::string>& sources) {
    std::map<std::string, std::size_t> shared;
    for (const auto& [file, text] : sources) {
        if (file.size() < 4 || file.substr(file.size() - 4) != ".cpp") continue;
        const auto header = sources.find(file.substr(0, file.size() - 4) + ".h");
        if (header == sources.end()) continue;
        for (const auto& [name, index] : message_helpers(text))
            if (std::regex_search(header->second, std::regex("\\b" + name + "\\("))) shared[name] = index;
    }
    return shared;
}

// Every bare message number in the sources: "file:line: call(digits".
std::vector<std::string> bare_message_numbers(const std::map<std::string, std::string>& sources) {
    const std::map<std::string, std::size_t> shared = shared_message_helpers(sources);
    std::vector<std::string> found;
    for (const auto& [file, text] : sources) {
        if (file == kMessageNumbers) continue;
        auto helpers = shared;
        for (const auto& h : message_helpers(text)) helpers.insert(h);
        helpers["B_MESSAG"] = 0;
        for (const auto& [name, index] : helpers)
            for (const auto& f : bare_calls(file, text, name, index)) found.push_back(f);
    }
    return found;
}

TEST(NamedNumbers, NoBareMessageNumber) {
    for (const auto& f : bare_message_numbers(production_sources(QEL_SOURCE_DIR)))
        ADD_FAILURE() << f << ": name the number in " << kMessageNumbers
                      << " (tools/name_message_numbers.py puts the names in place)";
}

// The check itself, on a small tree: bare numbers in a recorder call and in
// the calls of a local helper (number first or second, over two lines) are
// found; named ones, the helper's own definition and a call of a helper whose
// number is not a bare digit are not.
TEST(NamedNumbers, BareMessageNumbersAreFound) {
    const fs::path root = fs::temp_directory_path() / ("qel-named-numbers-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const auto write = [&](const std::string& path, const std::string& text) {
        fs::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    };
    write("services/message_numbers.h", "constexpr std::int64_t kA = 7;\nvoid f() { B_MESSAG(7, 0); }\n");
    write("flanges/a.cpp",
          "void message(std::int64_t number, std::int64_t kind) {\n"
          "    B_MESSAG(number, kind, 0);\n"
          "}\n"
          "void warn(int component,\n"
          "          std::int64_t number) { B_MESSAG(number, 0, 0); }\n"
          "void g() {\n"
          "    B_MESSAG(12, 0, 0);\n"
          "    B_MESSAG(msg::kA, 0, 0);\n"
          "    message(815, msg::kNote);\n"
          "    message(msg::kA, 4);\n"
          "    warn(1, kSecond);\n"
          "    warn(1,\n"
          "         33);\n"
          "    record(32) = 0.0f;\n"
          "}\n");
    write("checks/b.cpp", "void g() { message(9, 0); record(1) = 2; }\n");
    const auto found = bare_message_numbers(production_sources(root));
    EXPECT_EQ(found, (std::vector<std::string>{"flanges/a.cpp:7: B_MESSAG(12", "flanges/a.cpp:9: message(815",
                                               "flanges/a.cpp:12: warn(33"}));
    fs::remove_all(root);
}

// Each call of `name(` in `text` (not its definition) whose argument at
// `index` is a constant's name, `kName` or `ns::kName` outside msg::: the
// name without its namespace.
std::vector<std::string> constant_arguments(const std::string& text, const std::string& name, std::size_t index) {
    static const std::regex defining(R"((void|auto|float|bool|int|std::int64_t)\s+$)");
    static const std::regex constant(R"(^(?:(\w+)::)?(k\w+)$)");
    std::vector<std::string> found;
    for (std::size_t at = text.find(name + "("); at != std::string::npos; at = text.find(name + "(", at + 1)) {
        if (at > 0 && (std::isalnum(static_cast<unsigned char>(text[at - 1])) || text[at - 1] == '_')) continue;
        const std::size_t from = at >= 40 ? at - 40 : 0;
        if (std::regex_search(text.substr(from, at - from), defining)) continue;
        const auto spans = arguments(text, at + name.size());
        if (spans.size() <= index) continue;
        const std::string arg = trimmed(text.substr(spans[index].first, spans[index].second - spans[index].first));
        std::smatch m;
        if (std::regex_match(arg, m, constant) && m[1] != "msg") found.push_back(m[2]);
    }
    return found;
}

// Every message number kept in a file's own constant: a `constexpr` integer
// of bare digits, in the file or in its header, whose name is passed as the
// number to B_MESSAG or to a helper that passes it on ("file:line: kName =
// digits", where the constant is defined). A number computed from a
// constant (`kFirstCheckMessage + check`) is not counted, nor a constant of a
// header that another file uses.
std::vector<std::string> local_message_constants(const std::map<std::string, std::string>& sources) {
    static const std::regex definition(
        R"(\bconstexpr\s+(?:std::int64_t|std::int32_t|int|long)\s+(k\w+)\s*=\s*(\d+)\s*;)");
    const std::map<std::string, std::size_t> shared = shared_message_helpers(sources);
    std::vector<std::string> found;
    for (const auto& [file, text] : sources) {
        if (file == kMessageNumbers) continue;
        // The constants of the file and of its header: name -> "file:line: name = digits".
        std::map<std::string, std::string> constants;
        std::vector<std::string> homes{file};
        if (file.size() > 4 && file.substr(file.size() - 4) == ".cpp")
            homes.push_back(file.substr(0, file.size() - 4) + ".h");
        for (const auto& home : homes) {
            const auto it = sources.find(home);
            if (it == sources.end()) continue;
            const std::string& t = it->second;
            for (auto d = std::sregex_iterator(t.begin(), t.end(), definition); d != std::sregex_iterator(); ++d)
                constants.emplace((*d)[1].str(), home + ":" + std::to_string(line_of(t, d->position())) + ": " +
                                                     (*d)[1].str() + " = " + (*d)[2].str());
        }
        if (constants.empty()) continue;
        auto helpers = shared;
        for (const auto& h : message_helpers(text)) helpers.insert(h);
        helpers["B_MESSAG"] = 0;
        for (const auto& [name, index] : helpers)
            for (const auto& used : constant_arguments(text, name, index)) {
                const auto c = constants.find(used);
                if (c != constants.end() && std::find(found.begin(), found.end(), c->second) == found.end())
                    found.push_back(c->second);
            }
    }
    return found;
}

TEST(NamedNumbers, NoLocalMessageConstant) {
    for (const auto& f : local_message_constants(production_sources(QEL_SOURCE_DIR)))
        ADD_FAILURE() << f << ": name the number in " << kMessageNumbers << " and use that name";
}

// The check itself: a file's own constant and its header's, passed to
// B_MESSAG or to a local helper, are found once each where they are
// defined; a msg:: name, a computed number, a constant that is no message
// number and a constant of another file are not.
TEST(NamedNumbers, LocalMessageConstantsAreFound) {
    const std::map<std::string, std::string> sources{
        {"services/message_numbers.h", "namespace msg {\nconstexpr std::int64_t kRingEdge = 624;\n}\n"},
        {"supports/a.h", "namespace amsg {\nconstexpr int kShear = 398;\n}\n"},
        {"supports/a.cpp",
         "constexpr std::int64_t kMsgRingEdge = 624;\n"
         "constexpr std::int64_t kFirstCheck = 464;\n"
         "constexpr int kRings = 2;\n"
         "void warn(std::int64_t number, float v) { B_MESSAG(number, 0, 0, 0, 0, v, 0.0f, 0.0f, 0.0f); }\n"
         "void f(int i) {\n"
         "    B_MESSAG(kMsgRingEdge, 0, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);\n"
         "    warn(kMsgRingEdge, 1.0f);\n"
         "    warn(amsg::kShear, kRings);\n"
         "    warn(msg::kRingEdge, 0.0f);\n"
         "    B_MESSAG(kFirstCheck + i, 0, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);\n"
         "}\n"},
        {"supports/b.cpp", "void g() { B_MESSAG(kMsgRingEdge, 0, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f); }\n"},
        {"supports/c.cpp",
         "constexpr std::int64_t kMsgOld = 511;\n"
         "void h() { B_MESSAG(kMsgOld, 0, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f); }\n"}};
    EXPECT_EQ(local_message_constants(sources),
              (std::vector<std::string>{"supports/a.cpp:1: kMsgRingEdge = 624", "supports/a.h:2: kShear = 398",
                                        "supports/c.cpp:1: kMsgOld = 511"}));
}

// Every bare loop code in the sources: a digit code as the first value of
// msg::kLoopLimit, or a file's own constant for one ("file:line: text").
std::vector<std::string> bare_loop_codes(const std::map<std::string, std::string>& sources) {
    static const std::regex site(
        R"(B_MESSAG\(\s*msg::kLoopLimit\s*,\s*msg::kError\s*,\s*[^,]+,\s*[^,]+,\s*[^,]+,\s*(\d+)(\.0*)?f?\s*,)");
    static const std::regex constant(R"(\b(k\w*Loop\w*)\s*=\s*(\d+)(\.0*)?f?\s*[,;])");
    std::vector<std::string> found;
    for (const auto& [file, text] : sources) {
        if (file == kLoopCodes) continue;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), site); it != std::sregex_iterator(); ++it)
            found.push_back(file + ":" + std::to_string(line_of(text, it->position())) + ": loop code " + (*it)[1].str());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), constant); it != std::sregex_iterator(); ++it) {
            const std::string name = (*it)[1];
            if (name.find("Limit") != std::string::npos) continue;
            found.push_back(file + ":" + std::to_string(line_of(text, it->position())) + ": " + name + " = " +
                            (*it)[2].str());
        }
    }
    return found;
}

TEST(NamedNumbers, NoBareLoopCode) {
    for (const auto& f : bare_loop_codes(production_sources(QEL_SOURCE_DIR)))
        ADD_FAILURE() << f << ": name the loop in " << kLoopCodes
                      << " (tools/name_loop_codes.py puts the names in place)";
}

// The check itself: a digit code in the recorder call and a file's own
// loop-code constant are found; a named code and a pass limit are not.
TEST(NamedNumbers, BareLoopCodesAreFound) {
    const std::map<std::string, std::string> sources{
        {"services/loop_codes.h", "constexpr std::int64_t kGeometry = 1;\n"},
        {"bundle/a.cpp",
         "constexpr float kRadiusLoop = 38.0f;  // loop code\n"
         "constexpr int kRadiusLoopLimit = 200;\n"
         "void f() {\n"
         "    B_MESSAG(msg::kLoopLimit, msg::kError, 0, 0, 0, 9.0f, 2000.0f, 0.0f, 0.0f);\n"
         "    B_MESSAG(msg::kLoopLimit, msg::kError, 0, 0, 0, loop::kGeometry, 20.0f, 0.0f, 0.0f);\n"
         "}\n"}};
    EXPECT_EQ(bare_loop_codes(sources),
              (std::vector<std::string>{"bundle/a.cpp:4: loop code 9", "bundle/a.cpp:1: kRadiusLoop = 38"}));
}

// Every input item in the sources read by bare digits, outside the table of
// names: "file:line: call(digits" for RAW_INPUT, INPUT_SPECIFIED and every
// helper of a file that reads the block with the number it is given (its own
// `item(...)`, `given(...)`, `given_or(...)`); a file's own alias of
// RAW_INPUT; the block read with a file's own constant for an item number
// (`RAW_INPUT(kPitchItem)`).
std::vector<std::string> bare_input_items(const std::map<std::string, std::string>& sources) {
    static const std::regex reader(
        R"(\b(\w+)\(\s*(?:const\s+)?(?:std::int64_t|std::int32_t|int|long)\s*&?\s*(\w+)\s*(?:,[^)]*)?\)\s*(?:const\s*)?\{)");
    static const std::regex alias(
        R"(\bfloat\s*&?\s*\w+\(\s*(?:std::int64_t|std::int32_t|int|long)\s+(\w+)\s*\)\s*\{\s*return\s+RAW_INPUT\(\s*(\w+)\s*\);\s*\})");
    static const std::regex constant(R"(\b(?:RAW_INPUT|INPUT_SPECIFIED)\(\s*(k\w*Item)\s*\))");
    std::vector<std::string> found;
    for (const auto& [file, text] : sources) {
        if (file == kInputItems) continue;
        std::vector<std::string> readers{"RAW_INPUT", "INPUT_SPECIFIED"};
        for (auto it = std::sregex_iterator(text.begin(), text.end(), reader); it != std::sregex_iterator(); ++it) {
            const std::string name = (*it)[1], param = (*it)[2];
            const std::size_t body = it->position() + it->length();
            const std::string window = text.substr(body, std::min<std::size_t>(400, text.size() - body));
            const std::string until_close = window.substr(0, window.find("\n}"));
            if (std::regex_search(until_close, std::regex("\\b(RAW_INPUT|INPUT_SPECIFIED)\\(\\s*" + param + "\\s*\\)")))
                readers.push_back(name);
        }
        for (const auto& name : readers)
            for (const auto& f : bare_calls(file, text, name, 0)) found.push_back(f);
        for (auto it = std::sregex_iterator(text.begin(), text.end(), alias); it != std::sregex_iterator(); ++it)
            if ((*it)[1] == (*it)[2])
                found.push_back(file + ":" + std::to_string(line_of(text, it->position())) + ": alias of RAW_INPUT");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), constant); it != std::sregex_iterator(); ++it)
            found.push_back(file + ":" + std::to_string(line_of(text, it->position())) + ": " + (*it)[1].str());
    }
    return found;
}

TEST(NamedNumbers, NoBareInputItem) {
    for (const auto& f : bare_input_items(production_sources(QEL_SOURCE_DIR)))
        ADD_FAILURE() << f << ": name the item in " << kInputItems
                      << " (tools/name_input_items.py puts the names in place)";
}

// The check itself: digits in RAW_INPUT, INPUT_SPECIFIED, a file's alias and
// a file's helper that reads the block are found, as are the alias itself and
// an item constant of the file's own; named items, computed numbers, a helper
// that does not read the block and the table of names are not.
TEST(NamedNumbers, BareInputItemsAreFound) {
    const std::map<std::string, std::string> sources{
        {"common/input_items.h", "constexpr std::int64_t kShellDesignPressure = 7;\n"},
        {"pressure_parts/a.cpp",
         "float item(std::int64_t id) { return RAW_INPUT(id); }\n"
         "bool given(int n) {\n"
         "    return RAW_INPUT(n) > 0.0f;\n"
         "}\n"
         "float twice(int n) { return 2.0f * n; }\n"
         "constexpr std::int64_t kPitchItem = 1154;\n"
         "void f(int base) {\n"
         "    x = RAW_INPUT(7) + item(8) + RAW_INPUT(in::kShellDesignPressure) + item(base + 2);\n"
         "    if (given(1139) || INPUT_SPECIFIED(1102) == 1.0f || given(in::kTubeLength)) y = twice(3);\n"
         "    z = RAW_INPUT(kPitchItem) + RAW_INPUT(kFirstLoadItem + 2);\n"
         "}\n"}};
    EXPECT_EQ(bare_input_items(sources),
              (std::vector<std::string>{"pressure_parts/a.cpp:8: RAW_INPUT(7", "pressure_parts/a.cpp:9: INPUT_SPECIFIED(1102",
                                        "pressure_parts/a.cpp:8: item(8", "pressure_parts/a.cpp:9: given(1139",
                                        "pressure_parts/a.cpp:1: alias of RAW_INPUT", "pressure_parts/a.cpp:10: kPitchItem"}));
}

// The words a namespace names, outside the names that describe the record
// (section, record count): number -> name.
std::map<int, std::string> record_words(const std::map<std::string, std::string>& sources, const std::string& ns) {
    static const std::regex word(R"(constexpr\s+(?:int|std::int64_t)\s+(k\w+)\s*=\s*(\d+)\s*;)");
    std::map<int, std::string> names;
    const std::string opening = "namespace " + ns + " {";
    for (const auto& [file, text] : sources) {
        const std::size_t at = text.find(opening);
        if (at == std::string::npos || file.substr(file.size() - 2) != ".h") continue;
        const std::size_t end = text.find("\n}", at);
        const std::string body = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        for (auto it = std::sregex_iterator(body.begin(), body.end(), word); it != std::sregex_iterator(); ++it) {
            const std::string name = (*it)[1];
            if (name == "kSection" || name == "kRecords" || name == "kPoints" || name == "kWords") continue;
            names.emplace(std::stoi((*it)[2]), name);
        }
    }
    return names;
}

// Every page word read by bare digits where the page names others: a report
// page file that reads words as `w(ns::kName)` must name every word of that
// record the namespace names ("file:line: w(digits) is ns::kName").
std::vector<std::string> bare_record_words(const std::map<std::string, std::string>& sources) {
    static const std::regex named(R"((?:^|[^\w.>])w\(\s*(\w+)::k\w+)");
    static const std::regex bare(R"((?:^|[^\w.>])w\((\d+)\))");
    std::vector<std::string> found;
    for (const auto& [file, text] : sources) {
        if (file.rfind("report_sections/", 0) != 0) continue;
        std::vector<std::map<int, std::string>> tables;
        std::vector<std::string> spaces;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), named); it != std::sregex_iterator(); ++it) {
            const std::string ns = (*it)[1];
            if (std::find(spaces.begin(), spaces.end(), ns) != spaces.end()) continue;
            spaces.push_back(ns);
            tables.push_back(record_words(sources, ns));
        }
        for (auto it = std::sregex_iterator(text.begin(), text.end(), bare); it != std::sregex_iterator(); ++it) {
            const int number = std::stoi((*it)[1]);
            for (std::size_t k = 0; k < spaces.size(); ++k) {
                const auto name = tables[k].find(number);
                if (name == tables[k].end()) continue;
                found.push_back(file + ":" + std::to_string(line_of(text, it->position())) + ": w(" +
                                std::to_string(number) + ") is " + spaces[k] + "::" + name->second);
                break;
            }
        }
    }
    return found;
}

TEST(NamedNumbers, NoBareRecordWordWhereNamed) {
    for (const auto& f : bare_record_words(production_sources(QEL_SOURCE_DIR)))
        ADD_FAILURE() << f << " (tools/name_record_words.py puts the names in place)";
}

// The check itself: in a page that names words of a record, a bare word the
// record's namespace names is found; a word it does not name, the record
// count and a page that names no word are not.
TEST(NamedNumbers, BareRecordWordsAreFound) {
    const std::map<std::string, std::string> sources{
        {"common/wind_record.h",
         "namespace wsr {\nconstexpr int kRecords = 2;\nconstexpr int kVesselLength = 2;\n"
         "constexpr int kWindForce = 40;\n}\n"},
        {"report_sections/a/wind_pages.cpp",
         "float w(int word) { return COMPONENT_WORKAREA(word); }\n"
         "void page() {\n"
         "    line(w(wsr::kWindForce), w(2));\n"
         "    line(w(40), w(96), x.w(40));\n"
         "}\n"},
        {"report_sections/a/other_pages.cpp", "void page() { line(w(40)); }\n"}};
    EXPECT_EQ(bare_record_words(sources),
              (std::vector<std::string>{"report_sections/a/wind_pages.cpp:3: w(2) is wsr::kVesselLength",
                                                                   "report_sections/a/wind_pages.cpp:4: w(40) is wsr::kWindForce"}));
}

// Every element of a component master array read by bare digits outside the
// header that names them: "file:line: ZOD(38)". The arrays are the ones the
// header declares; a computed index (`ZOD(c)`, `ZOD(comp::kNozzleFirst - 1 + n)`)
// and a member or longer name that only ends like one (`x.ZOD(3)`, `MY_ZOD(3)`)
// are not counted.
std::vector<std::string> bare_slots(const std::map<std::string, std::string>& sources) {
    static const std::regex declared(R"(inline constexpr MasterArray (Z\w+)\{\d+\};)");
    const auto header = sources.find(kComponentMaster);
    if (header == sources.end()) return {"no " + std::string(kComponentMaster)};
    std::string arrays;
    for (auto it = std::sregex_iterator(header->second.begin(), header->second.end(), declared);
         it != std::sregex_iterator(); ++it)
        arrays += (arrays.empty() ? "" : "|") + (*it)[1].str();
    const std::regex bare("(^|[^\\w.>:])((?:" + arrays + ")\\(\\s*\\d+\\s*\\))");
    static const std::regex literal(R"("(?:\\.|[^"\\\n])*")");
    std::vector<std::string> found;
    for (const auto& [file, source] : sources) {
        if (file == kComponentMaster) continue;
        // A string literal is output text, not an index: blanked, lines kept.
        std::string text = source;
        for (auto it = std::sregex_iterator(source.begin(), source.end(), literal); it != std::sregex_iterator(); ++it)
            text.replace(it->position(), it->length(), std::string(it->length(), ' '));
        for (auto it = std::sregex_iterator(text.begin(), text.end(), bare); it != std::sregex_iterator(); ++it)
            found.push_back(file + ":" + std::to_string(line_of(text, it->position(2))) + ": " + (*it)[2].str());
    }
    return found;
}

// Every word of a record read by bare digits through a record accessor,
// `w(<digits>)` or `out(<digits>)`, in a production file outside `pending`
// (files a fixture leaves out)
// ("file:line: w(digits)"). The headers that name the words spell them as
// constants, never through an accessor.
// The matches of `bare` (group 1) in the production files outside `pending`.
std::vector<std::string> bare_matches(const std::map<std::string, std::string>& sources, const std::regex& bare,
                                      const std::vector<std::string>& pending = {}) {
    std::vector<std::string> found;
    for (const auto& [file, text] : sources) {
        if (std::find(pending.begin(), pending.end(), file) != pending.end()) continue;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), bare); it != std::sregex_iterator(); ++it)
            found.push_back(file + ":" + std::to_string(line_of(text, it->position(1))) + ": " + (*it)[1].str());
    }
    return found;
}

std::vector<std::string> bare_words(const std::map<std::string, std::string>& sources,
                                    const std::vector<std::string>& pending) {
    static const std::regex bare(R"((?:^|[^\w.>])((?:w|out)\(\d+\)))");
    return bare_matches(sources, bare, pending);
}

TEST(NamedNumbers, NoBareSlot) {
    for (const auto& f : bare_slots(production_sources(QEL_SOURCE_DIR)))
        ADD_FAILURE() << f << ": name the component, slot or word in " << kComponentMaster
                      << " (tools/name_slots.py puts the names in place)";
}

// The check itself: bare digits in an array the header declares are found,
// in code and in a comment, at the start of a line and after an operator;
// named and computed indices, an array the header does not declare, a member
// call, a string literal and the header itself are not.
TEST(NamedNumbers, BareSlotsAreFound) {
    const std::map<std::string, std::string> sources{
        {"common/component_master.h",
         "inline constexpr MasterArray ZOD{3};\ninline constexpr MasterArray ZDIMA{6};\n"
         "namespace comp {\nconstexpr int kTubes = 38;\n}\ninline float& X() { return ZOD(38); }\n"},
        {"pressure_parts/a.cpp",
         "void f(int c, int n) {\n"
         "    x = ZOD(comp::kTubes) + ZOD( 38 ) * ZDIMA(c);\n"
         "    y = ZOD(comp::kNozzleFirst - 1 + n) + ZDIMZ(8) + p.ZOD(3) + MY_ZOD(3);\n"
         "ZDIMA(10) = -ZOD(1);  // ZDIMA(6) too\n"
         "    print(\" ZOD(38)= \", ZOD(comp::kTubes));\n"
         "}\n"}};
    EXPECT_EQ(bare_slots(sources),
              (std::vector<std::string>{"pressure_parts/a.cpp:2: ZOD( 38 )", "pressure_parts/a.cpp:4: ZDIMA(10)",
                                        "pressure_parts/a.cpp:4: ZOD(1)", "pressure_parts/a.cpp:4: ZDIMA(6)"}));
}

// Every element of a component master array whose index is computed from a
// bare base: "file:line: ZDIMI(124 +". The base is a component, slot or word
// that common/component_master.h names (`ZDIMI(slot::kShellSide + s)`,
// `ZMAT(comp::kNozzleFirst - 1 + n)`); an offset from a computed number
// (`ZMAT(c + 4)`), a member or longer name and a string literal are not
// counted.
std::vector<std::string> computed_slots(const std::map<std::string, std::string>& sources) {
    static const std::regex declared(R"(inline constexpr MasterArray (Z\w+)\{\d+\};)");
    const auto header = sources.find(kComponentMaster);
    if (header == sources.end()) return {"no " + std::string(kComponentMaster)};
    std::string arrays;
    for (auto it = std::sregex_iterator(header->second.begin(), header->second.end(), declared);
         it != std::sregex_iterator(); ++it)
        arrays += (arrays.empty() ? "" : "|") + (*it)[1].str();
    const std::regex computed("(^|[^\\w.>:])((?:" + arrays + ")\\(\\s*\\d+\\s*[-+])");
    static const std::regex literal(R"("(?:\\.|[^"\\\n])*")");
    std::vector<std::string> found;
    for (const auto& [file, source] : sources) {
        if (file == kComponentMaster) continue;
        std::string text = source;
        for (auto it = std::sregex_iterator(source.begin(), source.end(), literal); it != std::sregex_iterator(); ++it)
            text.replace(it->position(), it->length(), std::string(it->length(), ' '));
        for (auto it = std::sregex_iterator(text.begin(), text.end(), computed); it != std::sregex_iterator(); ++it)
            found.push_back(file + ":" + std::to_string(line_of(text, it->position(2))) + ": " + (*it)[2].str());
    }
    return found;
}

TEST(NamedNumbers, NoComputedSlotFromABareBase) {
    for (const auto& f : computed_slots(production_sources(QEL_SOURCE_DIR)))
        ADD_FAILURE() << f << ": compute the index from a name of " << kComponentMaster
                      << " (comp::, slot::, cmw::), e.g. ZDIMI(slot::kShellSide + s)";
}

// The check itself: a bare base added to or taken from, with blanks, in code
// and in a comment, is found; a named base, an offset from a computed number,
// a bare index (NoBareSlot's), a member, a longer name, a string literal and
// the header itself are not.
TEST(NamedNumbers, ComputedSlotsFromBareBasesAreFound) {
    const std::map<std::string, std::string> sources{
        {"common/component_master.h",
         "inline constexpr MasterArray ZMAT{2};\ninline constexpr MasterArray ZDIMI{14};\n"
         "inline float& X(int s) { return ZDIMI(124 + s); }\n"},
        {"pressure_parts/a.cpp",
         "void f(int c, int s, int n) {\n"
         "    x = ZDIMI(124 + s) + ZDIMI(slot::kShellSide + s) + ZMAT( 60+n );\n"
         "    y = ZMAT(c + 4) + ZMAT(comp::kNozzleFirst - 1 + n) + ZMAT(38) + p.ZMAT(4 + c) + MY_ZMAT(4 + c);\n"
         "    ZMAT(200 - n) = 0.0f;  // ZDIMI(129 + s) too\n"
         "    print(\" ZMAT(80 + n) \", ZMAT(n));\n"
         "}\n"}};
    EXPECT_EQ(computed_slots(sources),
              (std::vector<std::string>{"pressure_parts/a.cpp:2: ZDIMI(124 +", "pressure_parts/a.cpp:2: ZMAT( 60+",
                                        "pressure_parts/a.cpp:4: ZMAT(200 -", "pressure_parts/a.cpp:4: ZDIMI(129 +"}));
}

// The spans (name, body start, body end) of the named namespaces of `text`.
std::vector<std::tuple<std::string, std::size_t, std::size_t>> named_namespaces(const std::string& text) {
    static const std::regex opening(R"(\bnamespace\s+(\w+)\s*\{)");
    std::vector<std::tuple<std::string, std::size_t, std::size_t>> spans;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), opening); it != std::sregex_iterator(); ++it) {
        const std::size_t open = it->position() + it->length() - 1;
        int depth = 0;
        for (std::size_t i = open; i < text.size(); ++i) {
            if (text[i] == '{') ++depth;
            if (text[i] == '}' && --depth == 0) {
                spans.emplace_back((*it)[1].str(), open + 1, i);
                break;
            }
        }
    }
    return spans;
}

// The integer constants defined in text[from, to): value -> (name, line).
// One `constexpr int kA = 1, kB = 2;` defines two.
std::map<long, std::pair<std::string, int>> integer_constants(const std::string& text, std::size_t from,
                                                             std::size_t to) {
    static const std::regex definition(R"(\bconstexpr\s+(?:std::int64_t|int|long)\s+([^;]*);)");
    static const std::regex declarator(R"((k\w+)\s*=\s*(\d+)\s*(?:,|$))");
    std::map<long, std::pair<std::string, int>> out;
    const std::string part = text.substr(from, to - from);
    for (auto d = std::sregex_iterator(part.begin(), part.end(), definition); d != std::sregex_iterator(); ++d) {
        const std::string list = (*d)[1].str();
        for (auto k = std::sregex_iterator(list.begin(), list.end(), declarator); k != std::sregex_iterator(); ++k)
            out.emplace(std::stol((*k)[2].str()), std::make_pair((*k)[1].str(), line_of(text, from + d->position())));
    }
    return out;
}

// Every number a file keeps in a namespace of its own for the result
// tables, where a header already names that table:
// "file:line: table::kName = 16 is uxt::kBendingAllow". The homes are the
// namespaces of headers whose names index `table(...)` somewhere; a file's
// own namespace is one of table numbers when it is named `table` or its
// names index `table(...)`. Files in `pending` are left out.
std::vector<std::string> repeated_table_numbers(const std::map<std::string, std::string>& sources,
                                                const std::vector<std::string>& pending) {
    static const std::regex indexed(R"((?:^|[^\w.>])table\(\s*(\w+)::k)");
    std::set<std::string> home_names;
    for (const auto& [file, text] : sources)
        for (auto it = std::sregex_iterator(text.begin(), text.end(), indexed); it != std::sregex_iterator(); ++it)
            home_names.insert((*it)[1].str());
    // Home namespace -> (its header, value -> name).
    std::map<std::string, std::pair<std::string, std::map<long, std::string>>> homes;
    for (const auto& [file, text] : sources) {
        if (file.size() < 2 || file.substr(file.size() - 2) != ".h") continue;
        for (const auto& [name, from, to] : named_namespaces(text)) {
            if (name == "table" || !home_names.count(name)) continue;
            auto& home = homes[name];
            home.first = file;
            for (const auto& [value, constant] : integer_constants(text, from, to))
                home.second.emplace(value, constant.first);
        }
    }
    std::vector<std::string> found;
    for (const auto& [file, text] : sources) {
        if (std::find(pending.begin(), pending.end(), file) != pending.end()) continue;
        for (const auto& [name, from, to] : named_namespaces(text)) {
            const auto own = homes.find(name);
            if (own != homes.end() && own->second.first == file) continue;
            if (name != "table" && !home_names.count(name)) continue;
            for (const auto& [value, constant] : integer_constants(text, from, to))
                for (const auto& [home, named] : homes) {
                    if (home == name) continue;
                    const auto same = named.second.find(value);
                    if (same == named.second.end()) continue;
                    found.push_back(file + ":" + std::to_string(constant.second) + ": " + name + "::" +
                                    constant.first + " = " + std::to_string(value) + " is " + home + "::" +
                                    same->second);
                    break;
                }
        }
    }
    return found;
}

TEST(NamedNumbers, NoRepeatedTableNumber) {
    for (const auto& f : repeated_table_numbers(production_sources(QEL_SOURCE_DIR), {}))
        ADD_FAILURE() << f << ": read the table by the name its home header gives it";
}

// The check itself: a file's own `table` namespace and a namespace whose
// names index `table(...)` are found where a home names their value, over
// one or several declarators; a value no home names, the home itself, a
// namespace of other numbers and a pending file are not.
TEST(NamedNumbers, RepeatedTableNumbersAreFound) {
    const std::map<std::string, std::string> sources{
        {"tubesheets/asme/blocks.h",
         "namespace uxt {\nconstexpr int kSigma = 15;  // sigma\nconstexpr int kBendingAllow = 16;\n}\n"},
        {"tubesheets/asme/stresses.cpp", "void f() { table(uxt::kSigma) = 1.0f; }\n"},
        {"report_sections/a.cpp",
         "namespace table {\n"
         "constexpr int kSigma = 15, kSigmaAllow = 16;\n"
         "constexpr int kOwn = 300;\n"
         "}  // namespace table\n"
         "namespace rows {\nconstexpr int kFirst = 16;\n}\n"
         "namespace cases {\nconstexpr int kFirst = 15;\n}\n"
         "float g() { return table(cases::kFirst); }\n"},
        {"report_sections/b.cpp", "namespace table {\nconstexpr int kSigma = 15;\n}\n"}};
    EXPECT_EQ(repeated_table_numbers(sources, {"report_sections/b.cpp"}),
              (std::vector<std::string>{"report_sections/a.cpp:2: table::kSigma = 15 is uxt::kSigma",
                                        "report_sections/a.cpp:2: table::kSigmaAllow = 16 is uxt::kBendingAllow",
                                        "report_sections/a.cpp:9: cases::kFirst = 15 is uxt::kSigma"}));
    EXPECT_EQ(repeated_table_numbers(sources, {}).size(), 4u);
}

// Every result table indexed by bare digits through a `table(<digits>)`
// accessor in a production file ("file:line: table(digits)").
std::vector<std::string> bare_tables(const std::map<std::string, std::string>& sources) {
    static const std::regex bare(R"((?:^|[^\w.>])(table\(\s*\d+\s*\)))");
    return bare_matches(sources, bare);
}

TEST(NamedNumbers, NoBareResultTable) {
    for (const auto& f : bare_tables(production_sources(QEL_SOURCE_DIR)))
        ADD_FAILURE() << f << " (name the table beside its block, as uxt:: names the fixed-tubesheet tables)";
}

// The check itself: a table by digits is found, with or without blanks; a
// named table, a member call and a longer name are not.
TEST(NamedNumbers, BareResultTablesAreFound) {
    const std::map<std::string, std::string> sources{
        {"tubesheets/a.cpp",
         "void f() {\n"
         "    table(uxt::kQ2) = table( 48 ) + x.table(3) + my_table(4);\n"
         "    table(12) = 0.0f;\n"
         "}\n"}};
    EXPECT_EQ(bare_tables(sources),
              (std::vector<std::string>{"tubesheets/a.cpp:2: table( 48 )", "tubesheets/a.cpp:3: table(12)"}));
}

TEST(NamedNumbers, NoBareRecordWord) {
    for (const auto& f : bare_words(production_sources(QEL_SOURCE_DIR), {}))
        ADD_FAILURE() << f << " (name the word in its record's header; tools/name_record_words.py puts it in place)";
}

// The check itself: bare words through either accessor are found, named
// words, a member call and a word of a file on the list are not.
TEST(NamedNumbers, BareRecordWordsAnywhereAreFound) {
    const std::map<std::string, std::string> sources{
        {"supports/a.cpp",
         "float w(int word) { return COMPONENT_RECORD(word); }\n"
         "void f() {\n"
         "    x = w(sadw::kWidth) + w(12) + r.w(3);\n"
         "    out(7) = y;\n"
         "}\n"},
        {"supports/b.cpp", "void g() { z = w(4); }\n"}};
    EXPECT_EQ(bare_words(sources, {"supports/b.cpp"}),
              (std::vector<std::string>{"supports/a.cpp:3: w(12)", "supports/a.cpp:4: out(7)"}));
    EXPECT_EQ(bare_words(sources, {}).size(), 3u);
}

// Every word of the component record read by bare digits:
// "file:line: COMPONENT_RECORD(99)". The record's headers name its words
// (common/design_condition.h, common/saddle_record.h ...); a computed word
// (`COMPONENT_RECORD(100 + w)`, `COMPONENT_RECORD(k)`) and a longer name or
// member that only ends like it are not counted, nor a string literal.
std::vector<std::string> bare_component_record_words(const std::map<std::string, std::string>& sources) {
    static const std::regex bare(R"((^|[^\w.>:])(COMPONENT_RECORD\(\s*\d+\s*\)))");
    static const std::regex literal(R"("(?:\\.|[^"\\\n])*")");
    std::vector<std::string> found;
    for (const auto& [file, source] : sources) {
        std::string text = source;
        for (auto it = std::sregex_iterator(source.begin(), source.end(), literal); it != std::sregex_iterator(); ++it)
            text.replace(it->position(), it->length(), std::string(it->length(), ' '));
        for (auto it = std::sregex_iterator(text.begin(), text.end(), bare); it != std::sregex_iterator(); ++it)
            found.push_back(file + ":" + std::to_string(line_of(text, it->position(2))) + ": " + (*it)[2].str());
    }
    return found;
}

TEST(NamedNumbers, NoBareComponentRecordWord) {
    for (const auto& f : bare_component_record_words(production_sources(QEL_SOURCE_DIR)))
        ADD_FAILURE() << f << ": name the word in its record's header (common/design_condition.h, "
                      << "common/saddle_record.h, common/shell_ring_record.h ...)";
}

// The check itself: bare words are found, with spaces and behind `&`; named
// and computed words, a longer name, a member and a string literal are not.
TEST(NamedNumbers, BareComponentRecordWordsAreFound) {
    const std::map<std::string, std::string> sources{
        {"supports/a.cpp",
         "void f(int w) {\n"
         "    x = COMPONENT_RECORD(99) + COMPONENT_RECORD(dcb::kThickness) + COMPONENT_RECORD( 12 );\n"
         "    COMPONENT_RECORD(100 + w) = COMPONENT_RECORD(w) + MY_COMPONENT_RECORD(3) + b.COMPONENT_RECORD(4);\n"
         "    g(&COMPONENT_RECORD(1), \"COMPONENT_RECORD(5)\");\n"
         "}\n"}};
    EXPECT_EQ(bare_component_record_words(sources),
              (std::vector<std::string>{"supports/a.cpp:2: COMPONENT_RECORD(99)",
                                        "supports/a.cpp:2: COMPONENT_RECORD( 12 )",
                                        "supports/a.cpp:4: COMPONENT_RECORD(1)"}));
}


// A record accessor whose words are named, and the files it is refused in
// when read by bare digits (none: every production file).
struct NamedAccessor {
    std::string pattern;                 // the accessor, as a regular expression
    std::vector<std::string> files;      // where its words are named; empty: everywhere
};

// The accessors whose words have names, and where: the German-code
// tubesheet's parameter and result words (`P(tsin::kTubePressure)`,
// `R.get(tsp::kRequiredThickness)`, `rec(tsp::...)` of its runs) and the
// removable tubesheet's section its MAWP reads (`area(rts::kAllowable)`), the
// TEMA fixed tubesheet's section (`W(tfs::kShellInside)`), the nozzle
// reinforcement's pad section and the records of its host and opening
// (`rec(nzr::...)`, `host(dcb::...)`, `own(dcb::...)`), the records of the
// cone, dished-end and flat-end rules (`rec(cnr::kAngle)`, `rec(hdr::kCrown)`,
// `rec(fend::kWidth)`), the saddle results (`SADDLE_RESULTS(sadw::...)`) and
// the lifting-lug section (`word(llug::...)`). No file reads a record by
// record and word (`rw(4, 96)`): the record's header names word
// 100 (r - 1) + w.
const std::vector<NamedAccessor>& named_accessors() {
    static const std::vector<NamedAccessor> accessors{
        {"P", {"tubesheets/tema/german_code_tubesheet.cpp", "tubesheets/tema/german_code_runs.cpp"}},
        {"FLANGE_INPUT", {"tubesheets/tema/german_code_tubesheet.cpp", "tubesheets/tema/german_code_runs.cpp"}},
        {R"([Rr]\.(?:get|put))", {}},
        {"rec", {"tubesheets/tema/german_code_runs.cpp", "nozzles/nozzle_reinforcement.cpp", "pressure_parts/cones.cpp",
                 "pressure_parts/dished_ends.cpp", "pressure_parts/flat_ends.cpp"}},
        {"area", {"tubesheets/tema/german_code_runs.cpp"}},
        {"W", {"tubesheets/tema/tema_fixed_calculation.cpp"}},
        {"rw", {}},
        {"host|own", {"nozzles/nozzle_reinforcement.cpp"}},
        {"SADDLE_RESULTS", {}},
        {"word", {"checks/lifting_lugs.cpp", "report_sections/nozzles_supports/lifting_lug_section.cpp"}},
        {"layout", {"tubesheets/drivers/fixed_tubesheet_driver.cpp", "tubesheets/drivers/removable_tubesheet_driver.cpp",
                    "tubesheets/tema/tema_fixed_cases.cpp"}},
        {"L", {"tubesheets/tema/tema_fixed_calculation.cpp"}},
        {"T", {"tubesheets/tema/removable_tema_thickness.cpp"}},
        {"FLANGE_INPUT", {"tubesheets/asme/uhx_fixed_setup.cpp", "tubesheets/tema/removable_tema_thickness.cpp"}},
        {"rec|area", {"tubesheets/drivers/fixed_tubesheet_driver.cpp", "tubesheets/drivers/removable_tubesheet_driver.cpp",
                      "tubesheets/asme/uhx_fixed_stresses.cpp", "tubesheets/tema/removable_tema_thickness.cpp"}},
        {"fail|any_failed|summary|table|UHX_STORE|UHX_RESULT",
         {"tubesheets/asme/uhx_fixed_stresses.cpp", "tubesheets/asme/uhx_fixed_results.cpp",
          "tubesheets/asme/uhx_fixed_setup.cpp", "tubesheets/asme/uhx_fixed_blocks.h", "tubesheets/asme/uhx_driver_words.h"}},
        {"present", {"tubesheets/drivers/tubesheet_driver.cpp", "tubesheets/tema/german_code_runs.cpp"}},
        {"r", {"report_sections/nozzles_supports/support_ring_pages.cpp"}},
        {"head_in|work|cover|rec", {"pressure_parts/floating_head.cpp"}},
        {"cover_result|aux_result", {"flanges/floating_head_flange.cpp"}},
        {"record", {"bundle/pass_partition.cpp", "expansion_joints/axial_nozzle.cpp"}},
        {"word", {"expansion_joints/bellows_design.cpp", "supports/vertical_supports.cpp", "supports/lug_stresses.cpp"}},
        {"nozzle_result", {"nozzles/pressure_area.cpp"}},
        {"r", {"pressure_parts/external_pressure.cpp", "materials/material_lookup.cpp"}},
        {"rr|fi|cone", {"pressure_parts/junction_rings.cpp"}},
        {"flange_in", {"flanges/body_flange_driver.cpp", "flanges/nozzle_flange_driver.cpp"}},
        {"RING_RESULTS|TUBESHEET_FLANGE_LINK|COVER_RECORD|LUG_FLAGS|XY_RECORD", {}},
        {"section_item|saddle_result_item|larger", {"exchange/support_collectors.cpp"}},
        {"check", {"supports/lug_stresses.cpp"}},
        {"W", {"checks/nozzle_orientations.cpp"}},
        {"R", {"pressure_parts/kettle_shell.cpp"}},
        {"COMPONENT_WORKAREA", {"pressure_parts/kettle_shell.cpp", "nozzles/wrc/wrc_run.cpp", "expansion_joints/axial_nozzle.cpp",
                                "report_sections/nozzles_supports/nozzle_local_stress_pages.cpp"}},
        {"TS_DIFFEXP", {"report_sections/tubesheet_section/thick_joint_report.cpp"}},
        {"RUN_CONTROL|setting", {}},
    };
    return accessors;
}

// Every word read by bare digits through one of `accessors` in the files it
// is refused in: "file:line: P(12" (a first argument of digits, alone or
// before a second one). A member or a longer name that only ends like the
// accessor is not counted, nor a computed word.
std::vector<std::string> bare_accessor_words(const std::map<std::string, std::string>& sources,
                                             const std::vector<NamedAccessor>& accessors) {
    std::vector<std::string> found;
    for (const auto& accessor : accessors) {
        const std::regex bare("(?:^|[^\\w.>:])((?:" + accessor.pattern + ")\\(\\s*\\d+)\\s*[,)]");
        for (const auto& [file, text] : sources) {
            if (!accessor.files.empty() &&
                std::find(accessor.files.begin(), accessor.files.end(), file) == accessor.files.end())
                continue;
            for (auto it = std::sregex_iterator(text.begin(), text.end(), bare); it != std::sregex_iterator(); ++it)
                found.push_back(file + ":" + std::to_string(line_of(text, it->position(1))) + ": " + (*it)[1].str());
        }
    }
    return found;
}

TEST(NamedNumbers, NoBareWordOfANamedAccessor) {
    for (const auto& f : bare_accessor_words(production_sources(QEL_SOURCE_DIR), named_accessors()))
        ADD_FAILURE() << f << ": name the word in the header of its record or block (common/ts_parameter_section.h, "
                      << "tubesheets/tema/german_code_parameters.h, nozzles/pressure_area.h, common/design_condition.h, "
                      << "common/saddle_geometry.h, common/lifting_lug_record.h, common/support_ring_record.h, "
                      << "common/floating_head_blocks.h, common/ring_results.h, common/lug_record.h, "
                      << "expansion_joints/bellows_stresses.h; run and settings words in common/run_control.h)";
}

// The check itself: on the real table, digits through each accessor in a
// file it is refused in are found, with a second argument and with blanks;
// named and computed words, members, longer names and the files an accessor
// is not refused in are not.
TEST(NamedNumbers, BareWordsOfNamedAccessorsAreFound) {
    const std::map<std::string, std::string> sources{
        {"tubesheets/tema/german_code_tubesheet.cpp",
         "void f(Calculation& c, int k) {\n"
         "    x = P(tsin::kTubePressure) + P(1) + c.P(42) + FLANGE_INPUT( 40 ) + FLANGE_INPUT(k);\n"
         "    R.put(tsp::kStayTubes, R.get(1, 81));\n"
         "    R.put(3, 2.0f);\n"
         "    y = r.get(tsp::kForceDesign1) + SP(3) + rec(4);\n"
         "}\n"},
        {"nozzles/nozzle_reinforcement.cpp",
         "void g(int w) {\n"
         "    rec(nzr::kWeldLeg) = host(4) - own(dcb::kCorrosion) + own(13);\n"
         "    rec(nzr::kNozzleRecord + w) = rec(260) + host(w);\n"
         "}\n"},
        {"supports/zick_rings.cpp", "void h() { SADDLE_RESULTS(13) = SADDLE_RESULTS(sadw::kRingAllowable); }\n"},
        {"checks/lifting_lugs.cpp", "void l() { word(llug::kWall) = word(22); }\n"},
        {"tubesheets/drivers/fixed_tubesheet_driver.cpp",
         "void d(int w) { layout(tfl::kTubeSpan) = layout(23) + layout(w) + L(5); }\n"
         "float e() { return rec(tfs::kSpan) + area(1, 4); }\n"},
        {"tubesheets/asme/uhx_fixed_stresses.cpp",
         "void s() { fail(uxc::kShell) = fail(7); table(uxt::kF, 1, 2) = UHX_RESULT(15, 1, 1, 1, 1); }\n"},
        {"tubesheets/tema/tema_fixed_calculation.cpp", "void c() { W(tfs::kSpan) = L(23) + L(tfl::kTubeSpan); }\n"},
        {"tubesheets/tema/removable_tema_thickness.cpp",
         "void t() { r = T(26) + T(trl::kOutsideDiameter) + TT(4); FLANGE_INPUT(2) = r; }\n"},
        {"report_sections/nozzles_supports/support_ring_pages.cpp",
         "void s(const RingRecord& r) { x = r(srr::kWeight) + r(25) + bar(3) + r.items[4]; }\n"},
        {"pressure_parts/kettle_junction.cpp", "void k() { x = P(3) + word(4) + rec(5) + host(6) + r(7); }\n"},
        {"flanges/flange_engine.cpp",
         "void f(int k) { x = RUN_CONTROL(193) + RUN_CONTROL(rc::kHubFactor) + RUN_CONTROL(100 + k) + setting(98); }\n"}};
    EXPECT_EQ(bare_accessor_words(sources, named_accessors()),
              (std::vector<std::string>{"tubesheets/tema/german_code_tubesheet.cpp:2: P(1",
                                        "tubesheets/tema/german_code_tubesheet.cpp:2: FLANGE_INPUT( 40",
                                        "tubesheets/tema/german_code_tubesheet.cpp:3: R.get(1",
                                        "tubesheets/tema/german_code_tubesheet.cpp:4: R.put(3",
                                        "nozzles/nozzle_reinforcement.cpp:3: rec(260",
                                        "nozzles/nozzle_reinforcement.cpp:2: host(4",
                                        "nozzles/nozzle_reinforcement.cpp:2: own(13",
                                        "supports/zick_rings.cpp:1: SADDLE_RESULTS(13",
                                        "checks/lifting_lugs.cpp:1: word(22",
                                        "tubesheets/drivers/fixed_tubesheet_driver.cpp:1: layout(23",
                                        "tubesheets/tema/tema_fixed_calculation.cpp:1: L(23",
                                        "tubesheets/tema/removable_tema_thickness.cpp:1: T(26",
                                        "tubesheets/tema/removable_tema_thickness.cpp:1: FLANGE_INPUT(2",
                                        "tubesheets/drivers/fixed_tubesheet_driver.cpp:2: area(1",
                                        "tubesheets/asme/uhx_fixed_stresses.cpp:1: fail(7",
                                        "tubesheets/asme/uhx_fixed_stresses.cpp:1: UHX_RESULT(15",
                                        "report_sections/nozzles_supports/support_ring_pages.cpp:1: r(25",
                                        "flanges/flange_engine.cpp:1: RUN_CONTROL(193",
                                        "flanges/flange_engine.cpp:1: setting(98"}));
}

}  // namespace
