// A run never loses, mixes or misreports a user's files: its status and
// message list are the run's own whatever the results path is; a results
// path that is no file, or a file this program did not write, is refused
// before anything is written; two runs started together on one results file
// do not both write it; a report file of another input's job keeps its name;
// and a copied set of the program and its libraries runs where it lies.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "host/host_run.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

bool holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The lines the host lists after "Messages of the run (N):", with that line.
std::string message_list(const std::string& output) {
    const std::size_t from = output.find("Messages of the run (");
    if (from == std::string::npos) return "";
    std::size_t to = from;
    do to = output.find('\n', to) + 1;
    while (to < output.size() && output.compare(to, 2, "  ") == 0);
    return output.substr(from, to - from);
}

// The staged names a run leaves while it goes on (".qel-...").
bool staged_left(const std::string& folder) {
    for (const auto& e : fs::directory_iterator(folder))
        if (holds(e.path().filename().string(), ".qel-")) return true;
    return false;
}

TEST(UserFiles, ResultsSentToTheNullDeviceKeepTheRunsStatusAndMessages) {
    // AES_THIN_DIV2 fails checks, AEP_CU records Error 922: both end 4.
    for (const char* name : {"AES_THIN_DIV2", "AEP_CU"}) {
        TempFolder plain;
        TempFolder nulled;
        TempFolder temp;
        const HostOutcome kept = run_qel(copy_example(name, plain.dir(), "E.ZTT"));
        ASSERT_EQ(kept.status, 4) << kept.output;
        const std::string input = copy_example(name, nulled.dir(), "E.ZTT");
        const HostOutcome o = run_qel_env("TMPDIR=" + temp.path.string() + " ", "--results /dev/null " + input);
        EXPECT_EQ(o.status, 4) << name << "\n" << o.output;
        EXPECT_FALSE(message_list(o.output).empty()) << o.output;
        EXPECT_EQ(message_list(o.output), message_list(kept.output)) << name;
        EXPECT_FALSE(holds(o.output, "The run recorded no messages.")) << o.output;
        EXPECT_TRUE(holds(o.output, "Results-transfer file: /dev/null\n")) << o.output;
        // The input byte for byte and the report, nothing else.
        const auto left = folder_state(nulled.path.string());
        EXPECT_EQ(left.size(), 2u);
        EXPECT_EQ(left.at("E.ZTT"), read_file(std::string(QEL_SOURCE_DIR) + "/examples/" + name + ".ZTT"));
        EXPECT_EQ(left.at("E.ZTO"), read_file(plain.file("E.ZTO"))) << name;
        EXPECT_TRUE(fs::is_empty(temp.path));
    }
}

// Devices other than the null device, a named pipe, a folder and a link to
// nothing cannot take the results: refused by name before the run, status
// 2, nothing written, nothing staged, no temporary folder left.
TEST(UserFiles, AResultsPathThatIsNoFileIsRefusedBeforeTheRun) {
    TempFolder work;
    TempFolder temp;
    const std::string input = copy_example("BEM_CS", work.dir(), "E101.ZTT");
    ASSERT_EQ(run_qel(input).status, 0);
    ASSERT_EQ(mkfifo(work.file("R.fifo").c_str(), 0644), 0);
    fs::create_directory(work.file("OUT"));
    fs::create_symlink(work.file("gone/R.ZTR"), work.file("dangling.ZTR"));
    const struct {
        std::string results;
        std::string what;
    } cases[] = {
        {"/dev/full", "a device"},
        {"/dev/zero", "a device"},
        {work.file("R.fifo"), "a named pipe"},
        {work.file("OUT"), "a folder"},
        {work.file("dangling.ZTR"), "a link to nothing (" + work.file("gone/R.ZTR") + ")"},
    };
    const auto before = folder_state(work.path.string());
    for (const auto& c : cases) {
        // A run that waited on the pipe would be ended, and fail here.
        const HostOutcome o =
            run_qel_env("TMPDIR=" + temp.path.string() + " timeout 60 ", "--results " + c.results + " " + input);
        EXPECT_EQ(o.status, 2) << c.results << "\n" << o.output;
        EXPECT_TRUE(holds(o.output, "qel: the results-transfer file " + c.results + " is " + c.what +
                                        ", not a file; the run does not start.")) << o.output;
        EXPECT_FALSE(holds(o.output, "Starting")) << o.output;
        EXPECT_EQ(folder_state(work.path.string()), before) << c.results;
        EXPECT_TRUE(fs::is_empty(temp.path)) << c.results;
    }
}

// A qel run started when the pipe `release` reads its end: the parent lets
// every such run go at once by closing the pipe's write end.
pid_t held_run(const int release[2], const std::vector<std::string>& args, const std::string& output) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    close(release[1]);
    char byte = 0;
    while (read(release[0], &byte, 1) > 0) {
    }
    const int fd = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(fd, 1);
    dup2(fd, 2);
    std::string binary = QEL_HOST_BINARY;
    std::vector<std::string> copies = args;
    std::vector<char*> argv{binary.data()};
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(binary.c_str(), argv.data());
    _exit(127);
}

int exit_status(pid_t pid) {
    int raw = 0;
    if (waitpid(pid, &raw, 0) != pid || !WIFEXITED(raw)) return -1;
    return WEXITSTATUS(raw);
}

// Two jobs whose inputs share a base name, so one results file X.ZTR,
// started at the same moment: one runs, the other is refused naming X.ZTR,
// and X.ZTR holds the results of the one that ran. Repeated, as the two
// meet at different moments.
TEST(UserFiles, TwoJobsStartedTogetherOnOneResultsFileDoNotBothWriteIt) {
    TempFolder log;
    for (int round = 0; round < 4; ++round) {
        TempFolder work;
        const std::string x_ztt = copy_example("BEM_CS", work.dir(), "X.ZTT");
        const std::string x_txt = copy_example("BEM_MTJ", work.dir(), "X.txt");
        int release[2];
        ASSERT_EQ(pipe(release), 0);
        const pid_t j1 = held_run(release, {"--job", "J1", x_ztt}, log.file("j1.txt"));
        const pid_t j2 = held_run(release, {"--job", "J2", x_txt}, log.file("j2.txt"));
        close(release[0]);
        close(release[1]);
        const int s1 = exit_status(j1);
        const int s2 = exit_status(j2);
        const std::string o1 = read_file(log.file("j1.txt"));
        const std::string o2 = read_file(log.file("j2.txt"));
        ASSERT_TRUE((s1 == 0 && s2 == 3) || (s1 == 3 && s2 == 0)) << s1 << " " << s2 << "\n" << o1 << "\n" << o2;
        const bool first_ran = s1 == 0;
        const std::string& refused = first_ran ? o2 : o1;
        const std::string results = work.file("X.ZTR");
        EXPECT_TRUE(holds(refused, "qel: the results-transfer file " + results + " is being written by another qel") ||
                    holds(refused, "qel: the results-transfer file " + results + " was written by a run of "))
            << refused;
        EXPECT_FALSE(holds(refused, "Results-transfer file:")) << refused;
        EXPECT_TRUE(holds(first_ran ? o1 : o2, "Results-transfer file: " + results + "\n"));
        EXPECT_TRUE(read_file(results).ends_with(std::string("QelInput,\"") + (first_ran ? "X.ZTT" : "X.txt") +
                                                 "\",0\nQelJob,\"" + (first_ran ? "J1" : "J2") + "\",0\n"));
        // The refused job left no report and nothing staged.
        EXPECT_FALSE(fs::exists(work.file(first_ran ? "J2.ZTO" : "J1.ZTO")));
        EXPECT_TRUE(fs::exists(work.file(first_ran ? "J1.ZTO" : "J2.ZTO")));
        EXPECT_FALSE(staged_left(work.dir()));
    }
}

// Inputs whose names agree in their first 15 characters get one job name:
// whatever report file of that name another input's run wrote (the RTF
// document too, with its results elsewhere, and a PDF printed from a
// report) keeps its name, byte for byte.
TEST(UserFiles, EveryReportFileOfAnotherInputsJobGuardsItsName) {
    TempFolder work;
    const std::string a = copy_example("BEM_CS", work.dir(), "HEAT_EXCHANGER_A.ZTT");
    const std::string b = copy_example("BEM_CS", work.dir(), "HEAT_EXCHANGER_B.ZTT");
    fs::create_directory(work.file("res"));
    const std::string a_results = work.file("res/A.ZTR");
    ASSERT_EQ(run_qel("--rtf --results " + a_results + " " + a).status, 0);
    const std::string rtf = work.file("HEAT_EXCHANGER_.rtf");
    ASSERT_TRUE(read_file(rtf).ends_with("{\\*\\qelinput HEAT_EXCHANGER_A.ZTT}\n}\n"));
    const auto before = folder_state(work.path.string());
    for (const std::string& args : {b, "--rtf " + b, "--rtf --results " + work.file("res/B.ZTR") + " " + b}) {
        const HostOutcome o = run_qel(args);
        EXPECT_EQ(o.status, 3) << args << "\n" << o.output;
        EXPECT_TRUE(holds(o.output, "qel: the report " + rtf + " was written by a run of " + a + "; this input, " + b +
                                        ", gets the same job name HEAT_EXCHANGER_.")) << o.output;
        EXPECT_EQ(folder_state(work.path.string()), before) << args;
        EXPECT_EQ(folder_state(work.file("res")).size(), 1u) << args;
    }
    // A's own run takes its name again.
    EXPECT_EQ(run_qel("--rtf --results " + a_results + " " + a).status, 0);

    // A report file that names no input (a print of a report, left without
    // the report) guards the name too; a user's own PDF of the name does not.
    TempFolder other;
    const std::string c = copy_example("BEM_CS", other.dir(), "HEAT_EXCHANGER_C.ZTT");
    const std::string pdf = other.file("HEAT_EXCHANGER_.pdf");
    write_file(pdf, "%PDF-1.4\n9 0 obj << /Title (Job HEAT_EXCHANGER_: design report) >> endobj\n");
    const auto lone = folder_state(other.path.string());
    const HostOutcome o = run_qel(c);
    EXPECT_EQ(o.status, 3) << o.output;
    EXPECT_TRUE(holds(o.output, "qel: the report file " + pdf + " names no input whose run wrote it")) << o.output;
    EXPECT_EQ(folder_state(other.path.string()), lone);
    const std::string own = "%PDF-1.4\n9 0 obj << /Title (Data sheet of the unit) >> endobj\n";
    write_file(pdf, own);
    EXPECT_EQ(run_qel(c).status, 0);
    EXPECT_EQ(read_file(pdf), own);
}

// Outputs the user protected, and an input whose name the outputs cannot
// record, are refused by name; the folder stays byte for byte.
TEST(UserFiles, AProtectedOutputAndAnInputNameWithALineBreakAreRefused) {
    TempFolder work;
    const std::string input = copy_example("BEM_CS", work.dir(), "E101.ZTT");
    ASSERT_EQ(run_qel(input).status, 0);
    for (const char* name : {"E101.ZTO", "E101.ZTR"}) {
        fs::permissions(work.file(name), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        const auto before = folder_state(work.path.string());
        const HostOutcome o = run_qel(input);
        EXPECT_EQ(o.status, 3) << o.output;
        EXPECT_TRUE(holds(o.output, "qel: " + work.file(name) + " is write-protected; the run does not start"))
            << o.output;
        EXPECT_EQ(folder_state(work.path.string()), before) << name;
        fs::permissions(work.file(name), fs::perms::owner_write, fs::perm_options::add);
    }

    TempFolder odd;
    const std::string broken = copy_example("BEM_CS", odd.dir(), "E1\nE2.ZTT");
    const auto before = folder_state(odd.path.string());
    const HostOutcome o = run_qel("'" + broken + "'");
    EXPECT_EQ(o.status, 2) << o.output;
    EXPECT_TRUE(holds(o.output, "holds a line break or another control character")) << o.output;
    EXPECT_EQ(folder_state(odd.path.string()), before);
}

// A nozzle's orientation beyond a full turn names no place, the negative way
// too: Error 2226 for the nozzle with the item and the value given. One
// within a full turn below 0 is taken as 0, without a message.
TEST(UserFiles, ANozzleOrientationBeyondAFullTurnEitherWayIsNamed) {
    const std::string example = read_file(std::string(QEL_SOURCE_DIR) + "/examples/BEM_CS.ZTT");
    const std::string line = "\"Nozzle 1\",\"orientation, degrees\",\"\",\"1\",1886,";
    ASSERT_NE(example.find(line + "180\n"), std::string::npos);
    for (const char* value : {"-400", "-1000", "400", "-270"}) {
        TempFolder work;
        std::string text = example;
        text.replace(text.find(line + "180\n") + line.size(), 3, value);
        write_file(work.file("N.ZTT"), text);
        const HostOutcome o = run_qel(work.file("N.ZTT"));
        const bool named = std::string(value) != "-270";
        EXPECT_EQ(o.status, named ? 4 : 0) << value << "\n" << o.output;
        EXPECT_EQ(holds(o.output, "Error 2226, Nozzle S1 (61): Input item 1886 is " + std::string(value) + ", none"),
                  named) << o.output;
    }
}

// A run that refused its input as the size of no exchanger (Error 2180)
// designed nothing: its tubesheet summary speaks of no analysis, and its
// MAWP page sets no nozzle on a side.
TEST(UserFiles, ARunThatDesignedNothingSpeaksOfNoAnalysis) {
    std::string text = read_file(std::string(QEL_SOURCE_DIR) + "/examples/BEM_CS.ZTT");
    const std::string line = "\"Tubes\",\"length, in (16 ft)\",\"\",\"1\",1139,192\n";
    ASSERT_NE(text.find(line), std::string::npos);
    text.replace(text.find(line), line.size(), "\"Tubes\",\"length, in (16 ft)\",\"\",\"1\",1139,200000\n");
    TempFolder work;
    write_file(work.file("N.ZTT"), text);
    const HostOutcome o = run_qel(work.file("N.ZTT"));
    EXPECT_EQ(o.status, 4) << o.output;
    EXPECT_TRUE(holds(o.output, "Error 2180, the run: Input item 1139")) << o.output;
    const std::string report = read_file(work.file("N.ZTO"));
    EXPECT_TRUE(holds(report, " No shell expansion joint: nothing was designed from the input (message 2180)."));
    EXPECT_FALSE(holds(report, "the tubesheet analysis takes the shell"));
    // No nozzle was set up on its host: none stands on a side of the MAWP page.
    EXPECT_TRUE(holds(report, "\n Shell                    S  ")) << report;
    for (const char* part : {"Nozzle T1", "Nozzle S1", "Nozzle flange T2"})
        EXPECT_FALSE(holds(report, std::string("\n ") + part + " ")) << part;
}

// The program, its two libraries and an install folder copied elsewhere run
// there: the libraries are found beside the program, the install folder
// beside it is the default.
TEST(UserFiles, ACopiedSetOfTheProgramRunsFromItsOwnFolder) {
    TempFolder set;
    TempFolder work;
    const std::string built = fs::path(QEL_HOST_BINARY).parent_path().string() + "/";
    for (const char* file : {"qel", "libqel.so", "libqelplatform.so"}) fs::copy_file(built + file, set.file(file));
    fs::copy(QEL_STAGED_INSTALL, set.file("install"), fs::copy_options::recursive);
    const std::string input = copy_example("BEM_CS", work.dir(), "E101.ZTT");
    const HostOutcome o = run_host_program("LD_DEBUG=libs ", set.file("qel"), input);
    EXPECT_EQ(o.status, 0) << o.output;
    EXPECT_TRUE(holds(o.output, "calling init: " + set.file("libqelplatform.so"))) << o.output;
    EXPECT_TRUE(holds(o.output, "calling init: " + set.file("libqel.so"))) << o.output;
    EXPECT_FALSE(holds(o.output, "calling init: " + built)) << o.output;
    EXPECT_EQ(printed_path(o.output, "Report"), work.file("E101.ZTO"));
}

}  // namespace
