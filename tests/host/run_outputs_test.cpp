// What the host says about a run's outputs: one copy of each per run, only
// files that exist are named, and a run that stopped or could not write its
// outputs exits with status 3.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "host/host_run.h"
#include "test_support.h"

namespace {

bool holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
bool exists(const std::string& path) { return std::filesystem::exists(path); }

// The report sections of a complete run, each opened once and closed.
const char* const kSections[] = {"DetMAWP-MDMT-HY", "DetMainComp", "DetFlanges",     "DetTubesheets",
                                 "DetNozzles",      "DetSupports", "DetWindSeismic", "DetLiftLugs"};
// The RTF document's headings of those sections: titles, not the keys.
const char* const kSectionTitles[] = {"MAWP, MDMT and pressure test", "Shells, heads and covers", "Body flanges",
                                      "Tubesheets and expansion joints", "Nozzles", "Supports",
                                      "Wind and seismic loads", "Lifting lugs"};

void expect_one_copy_of_each_section(const std::string& report) {
    for (const char* s : kSections)
        EXPECT_EQ(occurrences(report, std::string("[Section Start] ") + s + "\r\n"), 1) << s;
    EXPECT_EQ(occurrences(report, "[Section End]\r\n"), 8);
}

TEST(RunOutputs, OneInputRunTwiceInOneFolderLeavesOneCopyOfEachOutput) {
    TempFolder work;
    const std::string input = copy_example("BEM_CS", work.dir(), "BEM_CS.ZTT");
    std::string first_results, first_report;
    for (int run = 1; run <= 2; ++run) {
        const HostOutcome o = run_qel(input);
        ASSERT_TRUE(run_completed(o.status)) << "run " << run << "\n" << o.output;
        const std::string results = read_file(work.file("BEM_CS.ZTR"));
        const std::string report = read_file(work.file("BEM_CS.ZTO"));
        EXPECT_EQ(occurrences(results, "ArMatsCompName,"), 1) << "run " << run;
        expect_one_copy_of_each_section(report);
        if (run == 1) {
            first_results = results;
            first_report = report;
        } else {
            EXPECT_EQ(results.size(), first_results.size());
            EXPECT_EQ(report.size(), first_report.size());
        }
    }

    // A text run leaves none of the last run's other report files behind
    // (a drawing file and an RTF document of the same job).
    write_file(work.file("BEM_CS.ZFD"), "last run's drawings");
    write_file(work.file("BEM_CS.rtf"), "{\\rtf1 last run}");
    const HostOutcome o = run_qel(input);
    EXPECT_TRUE(run_completed(o.status)) << o.output;
    EXPECT_FALSE(exists(work.file("BEM_CS.ZFD")));
    EXPECT_FALSE(exists(work.file("BEM_CS.rtf")));
    EXPECT_FALSE(holds(o.output, "RTF report:")) << o.output;

    // An RTF run leaves no .ZTO of the text run before it.
    const HostOutcome rtf = run_qel("--rtf " + input);
    EXPECT_TRUE(run_completed(rtf.status)) << rtf.output;
    EXPECT_FALSE(exists(work.file("BEM_CS.ZTO")));
    EXPECT_EQ(occurrences(read_file(work.file("BEM_CS.ZTR")), "ArMatsCompName,"), 1);
}

TEST(RunOutputs, ARunStoppedAtSetUpExitsWithStatus3AndNamesNoReport) {
    TempFolder work;
    TempFolder empty_install;
    const std::string bem = copy_example("BEM_CS", work.dir(), "BEM_CS.ZTT");
    write_file(work.file("EMPTY.ZTT"), "");
    write_file(work.file("HEADER.ZTT"), "\"test\"\n\"MolvaTech/Z-TOR\"\n");
    // An input of its own for the RTF run: a run that stops leaves the
    // results file of the run before it as it was.
    write_file(work.file("HEADER_RTF.ZTT"), "\"test\"\n\"MolvaTech/Z-TOR\"\n");
    const struct {
        std::string args;
        std::string base;
        std::string message;  // the set-up message the results file holds
    } cases[] = {
        // 2007: record 1, reason 2 (no header); record 2, reason 4 (no application record).
        {work.file("EMPTY.ZTT"), "EMPTY", "Message,Error;2007; 0;1.000000; 0;2.000000; 0,0\n"},
        {work.file("HEADER.ZTT"), "HEADER", "Message,Error;2007; 0;2.000000; 0;4.000000; 0,0\n"},
        {"--rtf " + work.file("HEADER_RTF.ZTT"), "HEADER_RTF", "Message,Error;2007; 0;2.000000; 0;4.000000; 0,0\n"},
        // 2004: reason 2 (a standard table unreadable), table 1 (N_STDOPR).
        {"--install " + empty_install.dir() + " " + bem, "BEM_CS",
         "Message,Error;2004; 0;2.000000; 0;1.000000; 0,0\n"},
    };
    for (const auto& c : cases) {
        const HostOutcome o = run_qel(c.args);
        EXPECT_EQ(o.status, 3) << c.args << "\n" << o.output;
        EXPECT_TRUE(holds(o.output, "*** The run could not be set up (see above).\n")) << o.output;
        EXPECT_FALSE(holds(o.output, "Report:")) << o.output;
        EXPECT_FALSE(exists(work.file(c.base + ".ZTO"))) << c.args;
        EXPECT_FALSE(holds(o.output, "RTF report:")) << o.output;
        // The results file holds the reason, and the host names it.
        const std::string results = work.file(c.base + ".ZTR");
        EXPECT_EQ(printed_path(o.output, "Results-transfer file"), results) << o.output;
        EXPECT_EQ(read_file(results).rfind(c.message, 0), 0u) << c.args << "\n" << read_file(results);
    }
}

TEST(RunOutputs, ACompleteRunNamesOnlyTheReportItWrote) {
    TempFolder work;
    const std::string input = copy_example("BEM_CS", work.dir(), "BEM_CS.ZTT");

    const HostOutcome text = run_qel(input);
    EXPECT_TRUE(run_completed(text.status)) << text.output;
    EXPECT_EQ(printed_path(text.output, "Report"), work.file("BEM_CS.ZTO")) << text.output;
    expect_one_copy_of_each_section(read_file(work.file("BEM_CS.ZTO")));
    EXPECT_FALSE(holds(text.output, "RTF report:")) << text.output;

    // The RTF library writes the whole report; no .ZTO is named.
    const HostOutcome rtf = run_qel("--rtf " + input);
    EXPECT_TRUE(run_completed(rtf.status)) << rtf.output;
    EXPECT_FALSE(holds(rtf.output, "Report: ")) << rtf.output;
    const std::string document = printed_path(rtf.output, "RTF report");
    ASSERT_EQ(document, work.file("BEM_CS.rtf")) << rtf.output;
    const std::string rtf_text = read_file(document);
    EXPECT_EQ(rtf_text.rfind("{\\rtf1", 0), 0u);
    for (const char* s : kSectionTitles) EXPECT_EQ(occurrences(rtf_text, std::string(s) + "\\par\n"), 1) << s;
    for (const char* s : kSections) EXPECT_EQ(occurrences(rtf_text, s), 0) << s;
}

TEST(RunOutputs, AnOutputNamedLikeTheInputIsABadCommandLine) {
    TempFolder work;
    const std::string example = read_file(std::string(QEL_SOURCE_DIR) + "/examples/BEM_CS.ZTT");
    const std::string input = copy_example("BEM_CS", work.dir(), "E101.ZTT");
    // An input with a report's extension would be the report of its own job.
    const std::string as_report = copy_example("BEM_CS", work.dir(), "E102.ZTO");
    const struct {
        std::string args;
        std::string input;
    } cases[] = {
        {"--results " + input + " " + input, input},
        {as_report, as_report},
        {"--rtf --job E101 " + copy_example("BEM_CS", work.dir(), "E101.rtf"), work.file("E101.rtf")},
    };
    for (const auto& c : cases) {
        const HostOutcome o = run_qel(c.args);
        EXPECT_EQ(o.status, 2) << c.args << "\n" << o.output;
        EXPECT_TRUE(holds(o.output, "qel: the output " + c.input + " would replace the input file")) << o.output;
        EXPECT_EQ(read_file(c.input), example) << c.args;
    }
}

// The host line naming the output the run cannot write, and nothing of a run.
void expect_not_started(const HostOutcome& o, const std::string& line) {
    EXPECT_EQ(o.status, 3) << line << "\n" << o.output;
    EXPECT_TRUE(holds(o.output, line)) << o.output;
    EXPECT_FALSE(holds(o.output, "Starting")) << o.output;
    EXPECT_FALSE(holds(o.output, "Results-transfer file:")) << o.output;
    EXPECT_FALSE(holds(o.output, "Report:")) << o.output;
}

TEST(RunOutputs, AnOutputThatCannotBeWrittenStopsTheRunWithStatus3) {
    TempFolder work;
    const std::string input = copy_example("BEM_CS", work.dir(), "BEM_CS.ZTT");

    const struct {
        std::string results;
        std::string reason;  // "" where the system's reason may differ between kernels
    } cases[] = {
        {"/nonexistent/dir/OUT.ZTR", "No such file or directory"},
        {"/proc/qel-results.ZTR", ""},
    };
    for (const auto& c : cases) {
        const HostOutcome o = run_qel("--results " + c.results + " " + input);
        expect_not_started(o, "qel: cannot write the results-transfer file " + c.results + ": " + c.reason);
        EXPECT_FALSE(std::filesystem::is_regular_file(c.results)) << c.results;
    }
    EXPECT_FALSE(exists(work.file("BEM_CS.ZTO")));

    // A work folder no user can create files in: the input is reached through
    // its descriptor under /proc, so the report would go into /proc/self/fd/.
    const int fd = open(input.c_str(), O_RDONLY);  // inherited by the host
    ASSERT_GE(fd, 0);
    const std::string through_proc = "/proc/self/fd/" + std::to_string(fd);
    const HostOutcome o = run_qel("--results " + work.file("R.ZTR") + " " + through_proc);
    close(fd);
    expect_not_started(o, "qel: cannot write the report " + through_proc + ".ZTO: ");
    EXPECT_FALSE(exists(work.file("R.ZTR")));
}

TEST(RunOutputs, AWorkFolderWithoutWritePermissionStopsTheRunWithStatus3) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    TempFolder work;
    const std::string input = copy_example("BEM_CS", work.dir(), "BEM_CS.ZTT");
    const auto read_only = std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec;

    // No file of the last run: nothing can be created.
    std::filesystem::permissions(work.path, read_only);
    HostOutcome o = run_qel(input);
    std::filesystem::permissions(work.path, std::filesystem::perms::owner_all);
    expect_not_started(o, "qel: cannot write the results-transfer file " + work.file("BEM_CS.ZTR") +
                              ": Permission denied");
    EXPECT_FALSE(exists(work.file("BEM_CS.ZTR")));

    // The last run's files cannot be replaced: they stay as they were.
    write_file(work.file("BEM_CS.ZTR"), "last run\n");
    write_file(work.file("BEM_CS.ZTO"), "last run\n");
    std::filesystem::permissions(work.path, read_only);
    o = run_qel(input);
    std::filesystem::permissions(work.path, std::filesystem::perms::owner_all);
    expect_not_started(o, "qel: cannot remove the last run's results-transfer file " + work.file("BEM_CS.ZTR") +
                              ": Permission denied");
    EXPECT_EQ(read_file(work.file("BEM_CS.ZTR")), "last run\n");
    EXPECT_EQ(read_file(work.file("BEM_CS.ZTO")), "last run\n");
}

}  // namespace
