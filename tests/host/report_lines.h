// The text of a report as the page tests read it: its lines, and the report
// of a shipped example run once by the host.
#pragma once

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "host_run.h"
#include "test_support.h"

// The text lines of a report (each line's text before its attribute layer,
// trailing blanks dropped).
inline std::vector<std::string> report_lines(const std::string& path) {
    std::vector<std::string> lines;
    const std::string text = read_file(path);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        line = line.substr(0, line.find('\t'));
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// The numbers written in a line, in order, exponent forms whole ("2.03E-5";
// "mm2" gives a 2).
inline std::vector<double> numbers_of(const std::string& line) {
    static const std::regex number(R"(-?\d+(\.\d+)?(E[-+]?\d+)?)");
    std::vector<double> out;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), number); it != std::sregex_iterator(); ++it)
        out.push_back(std::stod(it->str()));
    return out;
}

// The base names of the shipped examples (examples/*.ZTT), in name order.
inline std::vector<std::string> shipped_example_names() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(QEL_SOURCE_DIR) + "/examples/"))
        if (entry.path().extension() == ".ZTT") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The report of a shipped example, run once by the host.
inline const std::vector<std::string>& example_report_lines(const std::string& name) {
    static std::map<std::string, std::vector<std::string>> reports;
    static TempFolder folder;
    auto found = reports.find(name);
    if (found != reports.end()) return found->second;
    const std::string input = copy_example(name, folder.dir(), name + ".ZTT");
    const HostOutcome run = run_qel("\"" + input + "\"");
    EXPECT_TRUE(run_completed(run.status)) << name << ": " << run.output;
    return reports[name] = report_lines(folder.file(name + ".ZTO"));
}
