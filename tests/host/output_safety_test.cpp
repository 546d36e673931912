// Outputs are whole or not put in place: a write that fails part-way keeps
// the last outputs byte for byte and names the file; a results path aimed at
// another file is refused before anything is written; the outputs say which
// input wrote them, so a folder copied without its hidden files or moved
// elsewhere keeps its guard and reruns its own input.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "host/host_run.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

bool holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::vector<std::string> names(const std::string& folder) {
    std::vector<std::string> found;
    for (const auto& e : fs::directory_iterator(folder)) found.push_back(e.path().filename().string());
    std::sort(found.begin(), found.end());
    return found;
}

// The shell lines that give the host's files a size limit (`kib` KiB, as a
// full disk would stop them) and let a write past it fail rather than end
// the process.
std::string size_limit(int kib) { return "ulimit -f " + std::to_string(kib * 2) + " 2>/dev/null || exit 99; trap '' XFSZ; "; }

TEST(OutputSafety, AWriteThatFailsPartWayKeepsTheLastOutputsAndNamesTheFile) {
    TempFolder work;
    TempFolder temp;
    const std::string input = copy_example("BEM_CS", work.dir(), "E101.ZTT");
    const HostOutcome first = run_qel(input);
    ASSERT_EQ(first.status, 0) << first.output;
    const auto before = folder_state(work.path.string());
    ASSERT_GT(before.at("E101.ZTO").size(), 200000u);

    // dash counts ulimit -f in blocks of 512 bytes: 100 KiB holds neither
    // the report (over 270 KB) nor, in the second case, the results.
    const struct {
        int kib;
        std::vector<std::string> named;
    } cases[] = {{100, {"E101.ZTO"}}, {40, {"E101.ZTO", "E101.ZTR"}}};
    for (const auto& c : cases) {
        const HostOutcome cut = run_qel_env("export TMPDIR=" + temp.path.string() + "; " + size_limit(c.kib), input);
        ASSERT_NE(cut.status, 99) << "no file size limit can be set here";
        EXPECT_EQ(cut.status, 3) << cut.output;
        for (const std::string& name : c.named)
            EXPECT_TRUE(holds(cut.output, "*** Cannot write " + work.file(name) + ": File too large.\n")) << cut.output;
        EXPECT_TRUE(holds(cut.output, "*** The run could not write its outputs whole; the last outputs are left as "
                                      "they were.")) << cut.output;
        EXPECT_FALSE(holds(cut.output, "Report: ")) << cut.output;
        EXPECT_EQ(folder_state(work.path.string()), before) << c.kib;
        EXPECT_TRUE(fs::is_empty(temp.path)) << c.kib;
    }

    // A first run under the limit leaves nothing but its input.
    TempFolder fresh;
    const std::string other = copy_example("BEM_CS", fresh.dir(), "E102.ZTT");
    const HostOutcome cut = run_qel_env(size_limit(100), other);
    EXPECT_EQ(cut.status, 3) << cut.output;
    EXPECT_EQ(names(fresh.path.string()), (std::vector<std::string>{"E102.ZTT"}));
}

// A temporary folder that cannot take the run's scratch files is named once,
// with the system's reason; the last outputs stay. The scratch files go to
// the folder only when it is kept: otherwise no one reads them there, and a
// full folder costs the run nothing but the outputs it cannot write itself.
TEST(OutputSafety, AFullTemporaryFolderIsNamedOnce) {
    TempFolder work;
    TempFolder temp;
    const std::string input = copy_example("BEM_CS", work.dir(), "E101.ZTT");
    ASSERT_EQ(run_qel(input).status, 0);
    const auto before = folder_state(work.path.string());
    const std::string lead = "*** The temporary folder " + temp.dir() + "qel-run-";
    const HostOutcome kept =
        run_qel_env("export TMPDIR=" + temp.path.string() + "; " + size_limit(4), "--keep-temp " + input);
    EXPECT_EQ(kept.status, 3) << kept.output;
    EXPECT_EQ(occurrences(kept.output, lead), 1) << kept.output;
    EXPECT_TRUE(holds(kept.output, "cannot take the run's scratch files: File too large.")) << kept.output;
    EXPECT_FALSE(holds(kept.output, "component store")) << kept.output;
    EXPECT_EQ(folder_state(work.path.string()), before);
    fs::remove_all(temp.path);
    fs::create_directories(temp.path);

    const HostOutcome cut = run_qel_env("export TMPDIR=" + temp.path.string() + "; " + size_limit(4), input);
    EXPECT_EQ(cut.status, 3) << cut.output;
    EXPECT_EQ(occurrences(cut.output, lead), 0) << cut.output;
    EXPECT_TRUE(holds(cut.output, "*** Cannot write " + work.file("E101.ZTO") + ": File too large.\n")) << cut.output;
    EXPECT_EQ(folder_state(work.path.string()), before);
    EXPECT_TRUE(fs::is_empty(temp.path));
}

TEST(OutputSafety, AResultsPathAimedAtAnotherFileIsRefusedWithNothingWritten) {
    TempFolder work;
    const std::string input = copy_example("BEM_CS", work.dir(), "E101.ZTT");
    const std::string other = copy_example("BEM_CS", work.dir(), "OTHER.ZTT");
    copy_example("BEM_CS", work.dir(), "INPUT.txt");
    write_file(work.file("notes.txt"), "Design notes\nof the unit\n");
    // Files whose first line reads like a results line: a user's CSV files,
    // and lines of the results form that this program did not close.
    write_file(work.file("nums.csv"), "1,2,3\n4,5,6\n");
    write_file(work.file("log.csv"), "Time,Temp,0\n1,20,0\n");
    write_file(work.file("typed.ZTR"), "ShlCylActThk,0.375000,0\n");
    ASSERT_EQ(run_qel(input).status, 0);
    const struct {
        std::string results;
        std::string why;
    } cases[] = {
        {work.file("E101.ZTO"), "is this run's report file " + work.file("E101.ZTO")},
        {work.file("E101.ZFD"), "is this run's report file " + work.file("E101.ZFD")},
        {work.file("E101.rtf"), "is this run's report file " + work.file("E101.rtf")},
        {other, "names an input file (.ZTT)"},
        {work.file("NEW.ZTT"), "names an input file (.ZTT)"},
        {work.file("INPUT.txt"), "is not a results-transfer file qel wrote (it would be lost)"},
        {work.file("notes.txt"), "is not a results-transfer file qel wrote (it would be lost)"},
        {work.file("nums.csv"), "is not a results-transfer file qel wrote (it would be lost)"},
        {work.file("log.csv"), "is not a results-transfer file qel wrote (it would be lost)"},
        {work.file("typed.ZTR"), "is not a results-transfer file qel wrote (it would be lost)"},
    };
    const auto before = folder_state(work.path.string());
    for (const auto& c : cases) {
        const HostOutcome o = run_qel("--results " + c.results + " " + input);
        EXPECT_EQ(o.status, 2) << c.results << "\n" << o.output;
        EXPECT_TRUE(holds(o.output, "qel: the results-transfer file " + c.results + " " + c.why +
                                        "; the run does not start.")) << o.output;
        EXPECT_FALSE(holds(o.output, "Starting")) << o.output;
        EXPECT_EQ(folder_state(work.path.string()), before) << c.results;
    }
    // The run's own results file, and a new one, are taken.
    EXPECT_EQ(run_qel("--results " + work.file("E101.ZTR") + " " + input).status, 0);
    EXPECT_EQ(run_qel("--results " + work.file("SECOND.ZTR") + " " + input).status, 0);
}

TEST(OutputSafety, ARunLeavesNoFileButItsOutputs) {
    TempFolder work;
    const std::string input = copy_example("BEM_CS", work.dir(), "E101.ZTT");
    const HostOutcome o = run_qel(input);
    ASSERT_EQ(o.status, 0) << o.output;
    EXPECT_EQ(names(work.path.string()), (std::vector<std::string>{"E101.ZTO", "E101.ZTR", "E101.ZTT"}));
    // The outputs name the input whose run wrote them, by its name in the folder.
    const std::vector<std::string> report = zto_lines(read_file(work.file("E101.ZTO")));
    ASSERT_FALSE(report.empty());
    EXPECT_EQ(report.back(), "[Input] E101.ZTT");
    const std::string results = read_file(work.file("E101.ZTR"));
    EXPECT_TRUE(results.ends_with("QelInput,\"E101.ZTT\",0\nQelJob,\"E101\",0\n"));
    // A refused run leaves nothing either.
    copy_example("BEM_CS", work.dir(), "E101.txt");
    EXPECT_EQ(run_qel(work.file("E101.txt")).status, 3);
    EXPECT_EQ(names(work.path.string()), (std::vector<std::string>{"E101.ZTO", "E101.ZTR", "E101.ZTT", "E101.txt"}));
}

TEST(OutputSafety, TheGuardTravelsWithTheOutputs) {
    TempFolder root;
    const std::string first = root.dir() + "first/";
    fs::create_directories(first);
    const std::string a = copy_example("BEM_CS", first, "HEAT_EXCHANGER_A.ZTT");
    copy_example("BEM_CS", first, "HEAT_EXCHANGER_B.ZTT");
    ASSERT_EQ(run_qel(a).status, 0);

    // A copy of the folder without its hidden files: the report of A is still
    // A's, and B's run of the same job name does not replace it.
    const std::string copy = root.dir() + "copy/";
    fs::create_directories(copy);
    for (const auto& e : fs::directory_iterator(first))
        if (e.path().filename().string()[0] != '.') fs::copy_file(e.path(), copy + e.path().filename().string());
    const std::string report = read_file(copy + "HEAT_EXCHANGER_.ZTO");
    const HostOutcome b = run_qel(copy + "HEAT_EXCHANGER_B.ZTT");
    EXPECT_EQ(b.status, 3) << b.output;
    EXPECT_TRUE(holds(b.output, "qel: the report " + copy + "HEAT_EXCHANGER_.ZTO was written by a run of " + copy +
                                    "HEAT_EXCHANGER_A.ZTT; this input, " + copy +
                                    "HEAT_EXCHANGER_B.ZTT, gets the same job name HEAT_EXCHANGER_."))
        << b.output;
    EXPECT_EQ(read_file(copy + "HEAT_EXCHANGER_.ZTO"), report);

    // The folder moved elsewhere reruns its own input.
    const std::string moved = root.dir() + "moved/";
    fs::rename(first, moved);
    const HostOutcome again = run_qel(moved + "HEAT_EXCHANGER_A.ZTT");
    EXPECT_EQ(again.status, 0) << again.output;
    EXPECT_EQ(printed_path(again.output, "Report"), moved + "HEAT_EXCHANGER_.ZTO");
    EXPECT_EQ(run_qel(moved + "HEAT_EXCHANGER_B.ZTT").status, 3);
}

}  // namespace
