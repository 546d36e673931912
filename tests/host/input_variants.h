// An example's input with some items set, and one host run of such an input:
// the helpers of the tests that run an exchanger again at other values (a
// pressure, a plate or flange given as built).
#pragma once

#include <cstdint>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "host/host_run.h"
#include "host/report_lines.h"
#include "test_support.h"

namespace input_variants {

// The input with item `item` set to `value`: its line takes the value, or a
// line is added where the input does not set it.
inline std::string with_item(std::string text, std::int64_t item, const std::string& value) {
    const std::regex line("(\"1\"," + std::to_string(item) + ",)[^\r\n]*");
    const std::string changed = std::regex_replace(text, line, "$01" + value);
    if (changed != text) return changed;
    const std::string marker = "\"[Input-Scalar]\",\"\",\"\",\"\",0,0\n";
    const std::size_t at = text.find(marker);
    if (at != std::string::npos)
        text.insert(at + marker.size(), "\"Added\",\"\",\"\",\"1\"," + std::to_string(item) + "," + value + "\n");
    return text;
}

inline std::string with_items(std::string text, const std::vector<std::pair<int, std::string>>& items) {
    for (const auto& [item, value] : items) text = with_item(text, item, value);
    return text;
}

// The value of item `item` in the input (0 when not set).
inline double item_value(const std::string& text, std::int64_t item) {
    std::smatch m;
    const std::regex line("\"1\"," + std::to_string(item) + ",([^\r\n]*)");
    return std::regex_search(text, m, line) ? std::stod(m[1]) : 0.0;
}

struct ExampleRun {
    int status = -1;
    std::string results;
    std::vector<std::string> report;
};

// `text` written as `as`.ZTT in `folder` and run by the host.
inline ExampleRun run_input(const TempFolder& folder, const std::string& as, const std::string& text) {
    write_file(folder.file(as + ".ZTT"), text);
    ExampleRun r;
    r.status = run_qel("\"" + folder.file(as + ".ZTT") + "\"").status;
    r.results = read_file(folder.file(as + ".ZTR"));
    r.report = report_lines(folder.file(as + ".ZTO"));
    return r;
}

}  // namespace input_variants
