// Every message number the engine's sources can record has a text in the
// shipped message file, so that the host never lists a bare number: the
// sources are scanned for the numbers handed to the recorder or to a file's
// own recording helper ("message", "warn", "note"), as a number or as a
// named constant of the same file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

const std::string kSource = std::string(QEL_SOURCE_DIR) + "/";

// The folders of the engine (tests, install data, docs and tools aside).
bool engine_folder(const std::string& name) {
    for (const char* skip : {"build", "tests", "install", "docs", "examples", "tools"})
        if (name == skip) return false;
    return name.empty() || name[0] != '.';
}

// The engine's source files.
std::vector<std::filesystem::path> engine_sources() {
    std::vector<std::filesystem::path> files;
    for (const auto& top : std::filesystem::directory_iterator(kSource)) {
        if (!top.is_directory() || !engine_folder(top.path().filename().string())) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(top.path())) {
            const std::string ext = entry.path().extension().string();
            if (ext == ".cpp" || ext == ".h") files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Number -> one source file that records it: a number, a constant of the
// same file, or a constant named with its namespace ("msg::kName").
std::map<int, std::string> recorded_numbers() {
    static const std::regex constant(R"(\b(k\w+)\s*=\s*(\d+)\s*[;,])");
    // The number is the first argument, or, for a helper that takes the
    // component first, a named second one.
    static const std::regex call(
        R"(\b(?:B_MESSAG|message|warn|note)\s*\(\s*([\w:]+)\s*(?:,\s*([A-Za-z_]\w*)\s*)?[,)])");
    const std::vector<std::filesystem::path> files = engine_sources();
    // A named namespace's body runs from its opening to "}  // namespace NAME"; found
    // by plain search, as a lazy regex over a whole file recurses once per character.
    static const std::regex opening(R"(namespace (\w+) \{)");
    std::map<std::filesystem::path, std::string> texts;
    // "ns::kName" -> its value, from the named namespaces of every file.
    std::map<std::string, int> shared;
    for (const auto& file : files) {
        texts[file] = read_file(file.string());
        const std::string& text = texts[file];
        for (std::sregex_iterator b(text.begin(), text.end(), opening), end; b != end; ++b) {
            const std::string name = (*b)[1];
            const std::size_t from = static_cast<std::size_t>(b->position(0) + b->length(0));
            const std::size_t to = text.find("}  // namespace " + name, from);
            if (to == std::string::npos) continue;
            const std::string body = text.substr(from, to - from);
            for (std::sregex_iterator m(body.begin(), body.end(), constant); m != end; ++m)
                shared.emplace(name + "::" + (*m)[1].str(), std::atoi((*m)[2].str().c_str()));
        }
    }
    std::map<int, std::string> numbers;
    for (const auto& file : files) {
        const std::string& text = texts[file];
        std::map<std::string, int> own;
        for (std::sregex_iterator m(text.begin(), text.end(), constant), end; m != end; ++m)
            own[(*m)[1]] = std::atoi((*m)[2].str().c_str());
        auto value_of = [&](const std::string& arg) {
            if (arg.empty()) return -1;
            if (std::isdigit(static_cast<unsigned char>(arg[0]))) return std::atoi(arg.c_str());
            if (const auto found = own.find(arg); found != own.end()) return found->second;
            if (const auto named = shared.find(arg); named != shared.end()) return named->second;
            return -1;
        };
        for (std::sregex_iterator m(text.begin(), text.end(), call), end; m != end; ++m) {
            // 0 names no message (the recorder sends no line for it).
            for (int k : {1, 2})
                if (const int number = value_of((*m)[k]); number > 0)
                    numbers.emplace(number, file.lexically_relative(kSource).string());
        }
    }
    return numbers;
}

std::set<int> numbers_with_text() {
    std::istringstream texts(read_file(kSource + "install/messages/MESSAGES.ENG.txt"));
    std::set<int> numbers;
    std::string line;
    while (std::getline(texts, line))
        if (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0]))) numbers.insert(std::atoi(line.c_str()));
    return numbers;
}

// Component numbers a helper takes before the message number (the kettle
// length checks), which the scan reads as numbers too.
const std::set<int> kComponentsNotMessages = {1, 126, 127};

TEST(MessageTexts, EveryRecordedNumberHasItsText) {
    const std::map<int, std::string> recorded = recorded_numbers();
    // The scan finds the recorder's own numbers (203, 108, ...).
    ASSERT_GT(recorded.size(), 100u);
    ASSERT_TRUE(recorded.count(203) != 0 && recorded.count(2051) != 0);
    const std::set<int> texts = numbers_with_text();
    for (const auto& [number, file] : recorded) {
        if (kComponentsNotMessages.count(number) != 0) continue;
        EXPECT_EQ(texts.count(number), 1u) << "message " << number << " (recorded in " << file << ") has no text";
    }
}

// A number passed through a helper of its own (a lambda, a frame routine
// taking the component first) escapes the call scan above: every named
// message number that the engine uses anywhere must have its text too.
TEST(MessageTexts, EveryUsedNamedNumberHasItsText) {
    const std::string names = read_file(kSource + "services/message_numbers.h");
    static const std::regex constant(R"(constexpr std::int64_t (k\w+) = (\d+);)");
    std::map<std::string, int> named;
    for (std::sregex_iterator m(names.begin(), names.end(), constant), end; m != end; ++m)
        named[(*m)[1]] = std::atoi((*m)[2].str().c_str());
    ASSERT_GT(named.size(), 300u);
    std::string sources;
    for (const auto& file : engine_sources())
        if (file.filename() != "message_numbers.h") sources += read_file(file.string());
    static const std::regex use(R"(\bmsg::(k\w+)\b)");
    std::set<std::string> used;
    for (std::sregex_iterator m(sources.begin(), sources.end(), use), end; m != end; ++m) used.insert((*m)[1]);
    // Numbers the call scan misses, so the check reaches past it.
    for (const char* name : {"kBellowsPressureStressAbove", "kLigamentOutsideRange", "kTubesheetSummaryThin"})
        ASSERT_TRUE(used.count(name) != 0) << name;
    const std::set<int> texts = numbers_with_text();
    for (const auto& [name, number] : named) {
        if (used.count(name) == 0 || number == 0) continue;  // 0 names no message
        EXPECT_EQ(texts.count(number), 1u) << "message " << number << " (msg::" << name << ") has no text";
    }
}

}  // namespace
