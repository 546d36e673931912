// A design depends only on its own input file: in a process that has already
// designed another exchanger, every example writes the same results file and
// report as it does in a fresh process of the host program.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "common/run_control.h"
#include "engine/qel.h"
#include "test_support.h"

namespace {

const char* const kExamples[] = {"BEM_CS", "BEU_CS", "AES_CS", "AKT_CS", "NOBUNDLE"};

struct Outputs {
    std::string results;  // .ZTR
    std::string report;   // .ZTO
};

// Copies the example into `folder` and returns the copy's path.
std::string stage_example(const std::string& folder, const std::string& name) {
    std::filesystem::create_directories(folder);
    const std::string input = folder + name + ".ZTT";
    std::filesystem::copy_file(std::string(QEL_SOURCE_DIR) + "/examples/" + name + ".ZTT", input,
                               std::filesystem::copy_options::overwrite_existing);
    return input;
}

// The date and time words of page headings ("12/14/26", "17:46:16") and
// the date of the title block ("2026-12-14") differ between two runs either
// side of midnight and are left out of the comparison.
std::string without_clock(const std::string& text) {
    static const std::regex date(R"(\b\d\d/\d\d/\d\d\b|\b\d{4}-\d\d-\d\d\b)");
    static const std::regex time(R"(\b\d\d:\d\d:\d\d\b)");
    return std::regex_replace(std::regex_replace(text, date, "<date>"), time, "<time>");
}

// The text less the closing lines the host adds to the outputs it puts in
// place (the input and job whose run wrote them): a run through the entry
// point writes none.
std::string without_host_lines(std::string text, const std::string& name) {
    for (const std::string& tail : {"QelInput,\"" + name + ".ZTT\",0\nQelJob,\"" + name + "\",0\n",
                                    "[Input] " + name + ".ZTT\r\n"})
        if (text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0)
            text.resize(text.size() - tail.size());
    return text;
}

Outputs outputs_of(const std::string& folder, const std::string& name) {
    return {without_clock(without_host_lines(read_file(folder + name + ".ZTR"), name)),
            without_clock(without_host_lines(read_file(folder + name + ".ZTO"), name))};
}

// The example run by the host program in a process of its own.
Outputs fresh_run(const std::string& folder, const std::string& name) {
    const std::string input = stage_example(folder, name);
    const std::string command = std::string(QEL_HOST_BINARY) + " " + input + " >" + folder + "host.txt 2>&1";
    const int raw = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(raw) && run_completed(WEXITSTATUS(raw))) << command;
    return outputs_of(folder, name);
}

// The example run through the entry point of this process, with the host
// program's default settings.
Outputs in_process_run(const std::string& folder, const std::string& name) {
    const std::string input = stage_example(folder, name);
    const std::string results = folder + name + ".ZTR";
    QEL(0, QEL_STAGED_INSTALL, input.c_str(), "batch", name.c_str(), results.c_str());
    return outputs_of(folder, name);
}

// The first line where two texts differ, for the failure message.
std::string first_difference(const std::string& expected, const std::string& actual) {
    std::istringstream e(expected), a(actual);
    std::string le, la;
    for (int line = 1;; ++line) {
        const bool more_e = static_cast<bool>(std::getline(e, le));
        const bool more_a = static_cast<bool>(std::getline(a, la));
        if (!more_e && !more_a) return "no difference";
        if (!more_e || !more_a || le != la) {
            return "line " + std::to_string(line) + "\n  fresh:  " + (more_e ? le : "<end>") +
                   "\n  second: " + (more_a ? la : "<end>");
        }
    }
}

TEST(RunIndependence, EveryExampleAfterAnotherMatchesItsFreshRun) {
    TempFolder root;
    ScopedTmpdir temp;
    std::map<std::string, Outputs> fresh;
    for (const char* name : kExamples) {
        fresh[name] = fresh_run(root.dir() + "fresh/" + name + "/", name);
        ASSERT_FALSE(fresh[name].results.empty()) << name;
        ASSERT_FALSE(fresh[name].report.empty()) << name;
    }

    capture_host();
    std::snprintf(platform_settings()->install_folder, sizeof platform_settings()->install_folder, "%s",
                  QEL_STAGED_INSTALL);
    for (const char* first : kExamples) {
        for (const char* second : kExamples) {
            if (std::string(first) == second) continue;
            const std::string pair = root.dir() + "pair/" + first + "-" + second + "/";
            in_process_run(pair + "first/", first);
            // The report counter carries over by design (the run letter of
            // the page headings); a fresh process starts it at 0.
            RUN_CONTROL(rc::kReportCounter) = 0.0f;
            const Outputs got = in_process_run(pair + "second/", second);
            const Outputs& want = fresh[second];
            EXPECT_EQ(got.results, want.results)
                << second << " after " << first << ", results file: " << first_difference(want.results, got.results);
            EXPECT_EQ(got.report, want.report)
                << second << " after " << first << ", report: " << first_difference(want.report, got.report);
        }
    }
}

// A design run again in the same process, right after itself, still gives
// what a fresh process gives: the examples whose fixed tubesheets carry an
// expansion joint leave the joint's convolution count behind in a run, which
// must not reach the next one.
TEST(RunIndependence, AnExampleRunAgainInTheSameProcessMatchesItsFreshRun) {
    TempFolder root;
    ScopedTmpdir temp;
    const char* const examples[] = {"BEM_FACE", "NEN_RAD"};
    std::map<std::string, Outputs> fresh;
    for (const char* name : examples) fresh[name] = fresh_run(root.dir() + "fresh/" + name + "/", name);

    capture_host();
    std::snprintf(platform_settings()->install_folder, sizeof platform_settings()->install_folder, "%s",
                  QEL_STAGED_INSTALL);
    for (const char* name : examples) {
        const std::string folder = root.dir() + "again/" + name + "/";
        for (int call = 1; call <= 3; ++call) {
            RUN_CONTROL(rc::kReportCounter) = 0.0f;
            std::filesystem::remove_all(folder);
            const Outputs got = in_process_run(folder, name);
            EXPECT_EQ(got.results, fresh[name].results)
                << name << ", call " << call << ", results file: " << first_difference(fresh[name].results, got.results);
            EXPECT_EQ(got.report, fresh[name].report)
                << name << ", call " << call << ", report: " << first_difference(fresh[name].report, got.report);
        }
    }
}

// Install data is kept across calls only while each file is as it was: a
// form edited between two calls in one process (same size, and its
// modification time even set back) shows its new text in the second report.
TEST(RunIndependence, AFormChangedBetweenTwoCallsShowsItsNewText) {
    TempFolder root;
    ScopedTmpdir temp;
    const std::string install = root.dir() + "install/";
    std::filesystem::copy(QEL_STAGED_INSTALL, install, std::filesystem::copy_options::recursive);
    capture_host();
    std::snprintf(platform_settings()->install_folder, sizeof platform_settings()->install_folder, "%s",
                  install.c_str());
    const auto run = [&](const std::string& folder) {
        const std::string input = stage_example(folder, "NOBUNDLE");
        const std::string results = folder + "NOBUNDLE.ZTR";
        QEL(0, install.c_str(), input.c_str(), "batch", "NOBUNDLE", results.c_str());
        return read_file(folder + "NOBUNDLE.ZTO");
    };
    const std::string old_text = "WORKING PRESSURE (MAWP) OF THE COMPONENTS";
    const std::string new_text = "WORKING PRESSURE (MAWP) OF ALL COMPONENTS";  // same length: the index holds
    const std::string first = run(root.dir() + "first/");
    ASSERT_NE(first.find(old_text), std::string::npos);
    ASSERT_EQ(first.find(new_text), std::string::npos);

    const std::string form = install + "DAT/LAN/B_MA.ENG";
    const auto written = std::filesystem::last_write_time(form);
    std::string text = read_file(form);
    const std::size_t at = text.find(old_text);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, old_text.size(), new_text);
    write_file(form, text);
    std::filesystem::last_write_time(form, written);

    const std::string second = run(root.dir() + "second/");
    EXPECT_NE(second.find(new_text), std::string::npos);
    EXPECT_EQ(second.find(old_text), std::string::npos);
}

}  // namespace
