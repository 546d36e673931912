// A run never loses or mixes a user's files: an interrupted run leaves the
// last outputs as they were, report names that collide do not replace
// another input's report, one job runs at a time in a folder, and the file
// the user named is the file read.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "host/host_run.h"
#include "test_support.h"

namespace {

bool holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::vector<std::string> entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
    return names;
}

// Entries of the work folder the host leaves while a run goes on: the staged
// report folder (".qel-JOB-XXXXXX") and results (".ZTR.qel-XXXXXX").
std::vector<std::string> staged_entries(const std::string& folder) {
    std::vector<std::string> found;
    for (const std::string& name : entries(folder))
        if (name.rfind(".qel-", 0) == 0 || holds(name, ".qel-")) found.push_back(name);
    return found;
}

// A qel run in the background: its process and the file its output goes to.
struct BackgroundRun {
    pid_t pid = -1;
    std::string output_file;
    bool ended = false;
    int raw = 0;  // the wait status once ended

    BackgroundRun(const std::string& env_tmpdir, const std::vector<std::string>& args, const std::string& output)
        : output_file(output) {
        pid = fork();
        if (pid == 0) {
            const int fd = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(fd, 1);
            dup2(fd, 2);
            setenv("TMPDIR", env_tmpdir.c_str(), 1);
            std::vector<char*> argv;
            std::string binary = QEL_HOST_BINARY;
            argv.push_back(binary.data());
            std::vector<std::string> copies = args;
            for (std::string& a : copies) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(binary.c_str(), argv.data());
            _exit(127);
        }
    }
    BackgroundRun(const BackgroundRun&) = delete;
    BackgroundRun& operator=(const BackgroundRun&) = delete;
    ~BackgroundRun() { wait(); }
    // Whether the host has ended; reaps it.
    bool has_ended() {
        if (!ended && waitpid(pid, &raw, WNOHANG) == pid) ended = true;
        return ended;
    }
    int wait() {
        if (!ended && waitpid(pid, &raw, 0) == pid) ended = true;
        return raw;
    }
    std::string output() const { return read_file(output_file); }
};

// Field 3 (the state) and field 4 (the parent) of /proc/PID/stat.
bool process_state(pid_t pid, char& state, pid_t& parent) {
    const std::string stat = read_file("/proc/" + std::to_string(pid) + "/stat");
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos) return false;
    return std::sscanf(stat.c_str() + close + 1, " %c %d", &state, &parent) == 2;
}

// The engine's process of a host run (the host's child); -1 none.
pid_t engine_of(pid_t host) {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator("/proc", ec)) {
        const std::string name = e.path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
        char state = 0;
        pid_t parent = 0;
        if (process_state(std::stoi(name), state, parent) && parent == host) return std::stoi(name);
    }
    return -1;
}

// Stops the engine of `run` in the middle of its run, as job control would.
// Its process; -1 when the run ended before it could be stopped.
pid_t hold_engine(BackgroundRun& run) {
    for (int i = 0; i < 20000 && !run.has_ended(); ++i) {
        const pid_t engine = engine_of(run.pid);
        if (engine > 0 && kill(engine, SIGSTOP) == 0) {
            for (int k = 0; k < 1000; ++k) {
                char state = 0;
                pid_t parent = 0;
                if (!process_state(engine, state, parent) || state == 'Z' || state == 'X') return -1;
                if (state == 'T' || state == 't') return engine;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return -1;
}

TEST(RunFiles, AnInterruptedRunLeavesTheLastOutputsAndNoTemporaryFiles) {
    const struct {
        int signal_number;
        int status;
    } cases[] = {{SIGINT, 130}, {SIGTERM, 143}};
    for (const auto& c : cases) {
        TempFolder work;
        TempFolder system;
        TempFolder log;
        const std::string input = copy_example("BEM_CS", work.dir(), "E101.ZTT");
        const HostOutcome first = run_qel(input);
        ASSERT_TRUE(run_completed(first.status)) << first.output;
        // A run takes a fraction of a second: one is held in its middle (a
        // few tries, should one end before it could be held).
        bool held = false;
        for (int attempt = 0; attempt < 10 && !held; ++attempt) {
            const std::string report = read_file(work.file("E101.ZTO"));
            const std::string results = read_file(work.file("E101.ZTR"));
            ASSERT_FALSE(report.empty());
            ASSERT_FALSE(results.empty());
            BackgroundRun run(system.path.string(), {input}, log.file("out.txt"));
            if (hold_engine(run) < 0) continue;
            held = true;
            EXPECT_FALSE(staged_entries(work.dir()).empty());
            EXPECT_EQ(entries(system.path.string()).size(), 1u);  // the run's temporary folder
            kill(run.pid, c.signal_number);
            const int raw = run.wait();
            ASSERT_TRUE(WIFEXITED(raw)) << run.output();
            EXPECT_EQ(WEXITSTATUS(raw), c.status) << run.output();
            EXPECT_TRUE(holds(run.output(), "*** The run was interrupted (signal " +
                                                std::to_string(c.signal_number) +
                                                "); the last outputs are left as they were."))
                << run.output();
            // Both outputs byte for byte, nothing staged and no temporary folder left.
            EXPECT_EQ(read_file(work.file("E101.ZTO")), report);
            EXPECT_EQ(read_file(work.file("E101.ZTR")), results);
            EXPECT_TRUE(staged_entries(work.dir()).empty());
            EXPECT_TRUE(entries(system.path.string()).empty());
        }
        EXPECT_TRUE(held) << "no run could be held in its middle";
    }
}

TEST(RunFiles, AnEngineThatDiesLeavesTheLastOutputs) {
    TempFolder work;
    TempFolder system;
    TempFolder log;
    const std::string input = copy_example("BEM_CS", work.dir(), "E101.ZTT");
    ASSERT_TRUE(run_completed(run_qel(input).status));
    bool held = false;
    for (int attempt = 0; attempt < 10 && !held; ++attempt) {
        const std::string report = read_file(work.file("E101.ZTO"));
        const std::string results = read_file(work.file("E101.ZTR"));
        BackgroundRun run(system.path.string(), {input}, log.file("out.txt"));
        const pid_t engine = hold_engine(run);
        if (engine < 0) continue;
        held = true;
        kill(engine, SIGKILL);
        const int raw = run.wait();
        ASSERT_TRUE(WIFEXITED(raw)) << run.output();
        EXPECT_EQ(WEXITSTATUS(raw), 3) << run.output();
        EXPECT_TRUE(holds(run.output(), "*** The run ended abnormally (signal 9); the last outputs are left as they "
                                        "were."))
            << run.output();
        EXPECT_EQ(read_file(work.file("E101.ZTO")), report);
        EXPECT_EQ(read_file(work.file("E101.ZTR")), results);
        EXPECT_TRUE(staged_entries(work.dir()).empty());
        EXPECT_TRUE(entries(system.path.string()).empty());
    }
    EXPECT_TRUE(held) << "no run could be held in its middle";
}

// The host loads the engine library from its own folder: a copy of the host
// in a folder without it (its platform library still found by its run path)
// runs nothing, says why, and leaves the last outputs and no staged file.
TEST(RunFiles, AHostWithoutItsEngineLibraryLeavesTheLastOutputs) {
    TempFolder work;
    TempFolder system;
    TempFolder lone;
    const std::string input = copy_example("BEM_CS", work.dir(), "E101.ZTT");
    ASSERT_TRUE(run_completed(run_qel(input).status));
    const std::string report = read_file(work.file("E101.ZTO"));
    const std::string results = read_file(work.file("E101.ZTR"));
    // The program with the platform library it links, without the engine.
    std::filesystem::copy_file(QEL_HOST_BINARY, lone.file("qel"));
    const std::string built = std::filesystem::path(QEL_HOST_BINARY).parent_path().string() + "/";
    std::filesystem::copy_file(built + "libqelplatform.so", lone.file("libqelplatform.so"));
    const HostOutcome run = run_host_program("TMPDIR=" + system.path.string() + " ", lone.file("qel"), input);
    EXPECT_EQ(run.status, 3) << run.output;
    EXPECT_TRUE(holds(run.output, "*** The engine library could not be loaded: " + lone.file("libqel.so")))
        << run.output;
    EXPECT_TRUE(holds(run.output, "*** The run ended abnormally; the last outputs are left as they were."))
        << run.output;
    EXPECT_FALSE(holds(run.output, "Starting the QEL calculation")) << run.output;
    EXPECT_EQ(read_file(work.file("E101.ZTO")), report);
    EXPECT_EQ(read_file(work.file("E101.ZTR")), results);
    EXPECT_TRUE(staged_entries(work.dir()).empty());
    EXPECT_TRUE(entries(system.path.string()).empty());
}

TEST(RunFiles, TwoRunsOfOneJobAtOnceDoNotMeet) {
    TempFolder work;
    TempFolder system;
    TempFolder log;
    const std::string input = copy_example("BEM_CS", work.dir(), "E101.ZTT");
    bool held = false;
    for (int attempt = 0; attempt < 10 && !held; ++attempt) {
        BackgroundRun first(system.path.string(), {input}, log.file("out.txt"));
        const pid_t engine = hold_engine(first);
        if (engine < 0) continue;
        held = true;

        // The second run of the job refuses while the first writes its
        // outputs, and claims no run.
        const HostOutcome second = run_qel(input);
        EXPECT_EQ(second.status, 3) << second.output;
        EXPECT_TRUE(holds(second.output, "qel: job E101 is being run in " + work.dir() +
                                             " by another qel; this run does not start"))
            << second.output;
        EXPECT_FALSE(holds(second.output, "Starting")) << second.output;
        EXPECT_FALSE(holds(second.output, "The run recorded no messages.")) << second.output;

        kill(engine, SIGCONT);
        const int raw = first.wait();
        ASSERT_TRUE(WIFEXITED(raw));
        EXPECT_TRUE(run_completed(WEXITSTATUS(raw))) << first.output();
        // One report and one set of results, of the first run alone.
        const std::string report = read_file(work.file("E101.ZTO"));
        EXPECT_EQ(occurrences(report, "[Section Start] DetMainComp\r\n"), 1);
        EXPECT_EQ(occurrences(report, "[Section End]\r\n"), 8);
        EXPECT_EQ(occurrences(read_file(work.file("E101.ZTR")), "ArMatsCompName,"), 1);
        EXPECT_TRUE(staged_entries(work.dir()).empty());
    }
    EXPECT_TRUE(held) << "no run could be held in its middle";

    // Once it has ended the job runs again.
    EXPECT_TRUE(run_completed(run_qel(input).status));
}

// A host killed outright (SIGKILL, no clean-up of its own) leaves its
// report folder, staged results and temporary folder; the next run of the
// job clears them and leaves the folder as a whole run does.
TEST(RunFiles, TheNextRunOfAJobClearsWhatAKilledRunLeft) {
    TempFolder work;
    TempFolder system;
    TempFolder log;
    const std::string input = copy_example("BEM_CS", work.dir(), "E101.ZTT");
    bool killed = false;
    for (int attempt = 0; attempt < 10 && !killed; ++attempt) {
        BackgroundRun run(system.path.string(), {input}, log.file("out.txt"));
        const pid_t engine = hold_engine(run);
        if (engine < 0) continue;
        killed = true;
        kill(run.pid, SIGKILL);
        run.wait();
        kill(engine, SIGKILL);
        // The engine, no longer the test's child, is gone once /proc says so.
        for (int i = 0; i < 5000 && std::filesystem::exists("/proc/" + std::to_string(engine)); ++i) {
            char state = 0;
            pid_t parent = 0;
            if (process_state(engine, state, parent) && state == 'Z') break;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ASSERT_TRUE(killed) << "no run could be held in its middle";
    EXPECT_FALSE(staged_entries(work.dir()).empty());
    EXPECT_FALSE(std::filesystem::is_empty(system.path));

    BackgroundRun next(system.path.string(), {input}, log.file("next.txt"));
    EXPECT_TRUE(host_run_completed(next.wait())) << next.output();
    EXPECT_TRUE(staged_entries(work.dir()).empty());
    EXPECT_TRUE(std::filesystem::is_empty(system.path));
    std::vector<std::string> left = entries(work.path.string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"E101.ZTO", "E101.ZTR", "E101.ZTT"}));
}

TEST(RunFiles, AReportIsNotReplacedByAnotherInputsRunOfTheSameJobName) {
    // Names that agree in their first 15 characters, and names whose
    // characters that cannot name files are written as "_".
    const struct {
        const char* first;
        const char* second;
        const char* job;
    } cases[] = {
        {"HEAT_EXCHANGER_A.ZTT", "HEAT_EXCHANGER_B.ZTT", "HEAT_EXCHANGER_"},
        {"W\xC3\xA4rme \xC3\x98.ZTT", "W\xC3\xA4rme \xC3\x85.ZTT", "W__rme___"},
        // One base name, two extensions: one job and one results file.
        {"BEM.ZTT", "BEM.txt", "BEM"},
    };
    for (const auto& c : cases) {
        TempFolder work;
        const std::string a = copy_example("BEM_CS", work.dir(), c.first);
        const std::string b = copy_example("BEM_CS", work.dir(), c.second);
        const std::string report_path = work.file(std::string(c.job) + ".ZTO");
        const HostOutcome first = run_qel("'" + a + "'");
        ASSERT_TRUE(run_completed(first.status)) << first.output;
        ASSERT_EQ(printed_path(first.output, "Report"), report_path);
        const std::string report = read_file(report_path);
        const std::vector<std::string> before = entries(work.path.string());

        const HostOutcome second = run_qel("'" + b + "'");
        EXPECT_EQ(second.status, 3) << second.output;
        EXPECT_TRUE(holds(second.output, "qel: the report " + report_path + " was written by a run of " + a +
                                             "; this input, " + b + ", gets the same job name " + c.job + "."))
            << second.output;
        EXPECT_TRUE(holds(second.output, "give it a job name of its own with --job NAME")) << second.output;
        EXPECT_FALSE(holds(second.output, "Starting")) << second.output;
        EXPECT_EQ(read_file(report_path), report) << c.second;
        EXPECT_EQ(entries(work.path.string()).size(), before.size());

        // With a job name of its own it runs beside the first.
        const HostOutcome own = run_qel("--job OTHER --results " + work.file("OTHER.ZTR") + " '" + b + "'");
        EXPECT_TRUE(run_completed(own.status)) << own.output;
        EXPECT_EQ(printed_path(own.output, "Report"), work.file("OTHER.ZTO"));
        EXPECT_EQ(read_file(report_path), report);

        // A job name of its own, and the results file of another input.
        if (std::string(c.job) == "BEM") {
            const HostOutcome shared = run_qel("--job OTHER2 '" + b + "'");
            EXPECT_EQ(shared.status, 3) << shared.output;
            EXPECT_TRUE(holds(shared.output, "qel: the results-transfer file " + work.file("BEM.ZTR") +
                                                 " was written by a run of " + a + "."))
                << shared.output;
            EXPECT_TRUE(holds(shared.output, "give it a results file of its own with --results FILE"))
                << shared.output;
        }

        // A job name the user chose may replace it, and the host says so.
        const HostOutcome chosen = run_qel("--job " + std::string(c.job) + " '" + b + "'");
        EXPECT_TRUE(run_completed(chosen.status)) << chosen.output;
        EXPECT_TRUE(holds(chosen.output, "qel: this run's report replaces " + report_path + ", written by a run of " +
                                             a + " (the job name " + c.job + " was chosen with --job)."))
            << chosen.output;
        // The first input's own run is now the one refused.
        EXPECT_EQ(run_qel("'" + a + "'").status, 3);
    }
}

TEST(RunFiles, TheFileTheUserNamedIsTheFileRead) {
    const struct {
        const char* name;
        const char* results;
        const char* report;
    } cases[] = {
        {"X.txt", "X.ZTR", "X.ZTO"},
        {"X", "X.ZTR", "X.ZTO"},
        {"x.ztt", "x.ZTR", "x.ZTO"},
    };
    for (const auto& c : cases) {
        TempFolder work;
        const std::string input = copy_example("BEM_CS", work.dir(), c.name);
        // A file of the name the input would be looked for under, which
        // cannot be read as an input.
        write_file(work.file("X.ZTT"), "not an input file\n");
        write_file(work.file("x.ZTT"), "not an input file\n");
        const HostOutcome o = run_qel(input);
        EXPECT_TRUE(run_completed(o.status)) << c.name << "\n" << o.output;
        EXPECT_FALSE(holds(o.output, "Cannot open file")) << o.output;
        EXPECT_EQ(printed_path(o.output, "Results-transfer file"), work.file(c.results)) << o.output;
        EXPECT_EQ(printed_path(o.output, "Report"), work.file(c.report)) << o.output;
        EXPECT_EQ(occurrences(read_file(work.file(c.report)), "[Section Start] DetMainComp\r\n"), 1);
    }
}

// The example BEM_CS with the line `from` replaced by `to` (or with `to`
// added after it when `add`).
std::string edited_example(const std::string& from, const std::string& to, bool add = false) {
    std::string text = read_file(std::string(QEL_SOURCE_DIR) + "/examples/BEM_CS.ZTT");
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at == std::string::npos) return text;
    if (add) return text.insert(at + from.size(), to);
    return text.replace(at, from.size(), to);
}

// The record (line number, from 1) at which `line` begins in `text`.
long long record_of(const std::string& text, const std::string& line) {
    const std::size_t at = text.find(line);
    long long record = 1;
    for (std::size_t i = 0; i < at && i < text.size(); ++i) record += text[i] == '\n' ? 1 : 0;
    return record;
}

const std::string kShellPressure = "\"Shell side\",\"design pressure, psi\",\"\",\"1\",7,150\n";

TEST(RunFiles, ANumericItemWhoseTextIsNotANumberIsRefusedByName) {
    const struct {
        std::string written;
        const char* reason;  // of message 2007: 8 more text after the number, 5 not a number at all
        std::string shown;   // as the console line shows it
    } cases[] = {
        {"10 bar", "8", "10 bar"},
        {"150 300", "8", "150 300"},
        {"1O0", "5", "1O0"},
        {"10bar", "5", "10bar"},
        // A NUL byte inside the value is shown, not taken as its end.
        {std::string("1\0" "50", 4), "5", "1\\x0050"},
    };
    for (const auto& c : cases) {
        TempFolder work;
        const std::string line = "\"Shell side\",\"design pressure, psi\",\"\",\"1\",7," + c.written + "\n";
        const std::string text = edited_example(kShellPressure, line);
        write_file(work.file("P.ZTT"), text);
        const HostOutcome o = run_qel(work.file("P.ZTT"));
        EXPECT_EQ(o.status, 3) << o.output;
        const std::string record = std::to_string(record_of(text, line));
        EXPECT_TRUE(holds(o.output, "VANTO - Record " + record + ": item 7 is \"" + c.shown + "\", not a number."))
            << o.output;
        EXPECT_TRUE(holds(read_file(work.file("P.ZTR")),
                          "Message,Error;2007; 0;" + record + ".000000; 0;" + c.reason + ".000000; 0,0\n"))
            << read_file(work.file("P.ZTR"));
        EXPECT_FALSE(std::filesystem::exists(work.file("P.ZTO")));
    }
}

TEST(RunFiles, UnclearInputsGetAMessageNamingTheRecordOrTheItem) {
    const std::string example = read_file(std::string(QEL_SOURCE_DIR) + "/examples/BEM_CS.ZTT");
    const std::string last_lines = "\"T2 Tube outlet\",\"\",0\n\"[Results-Scalar]\",\"\",\"\",\"\",0,0\n";
    ASSERT_TRUE(holds(example, last_lines));
    const std::string cut = example.substr(0, example.find(last_lines));
    // Cut inside the shell pressure's record.
    const std::string cut_inside = example.substr(0, example.find(kShellPressure) + 30);
    const std::string unknown = "\"Shell\",\"no such item\",\"\",\"1\",13500,1\n";
    const std::string again = "\"Shell side\",\"design pressure, psi\",\"\",\"1\",7,160\n";
    const std::string negative = "\"Shell side\",\"design pressure, psi\",\"\",\"1\",7,-150\n";
    const struct {
        std::string text;
        int status;
        std::string says;
        std::string message;  // the message line of the results file, "" none
    } cases[] = {
        {cut, 4,
         "VANTO - Record " + std::to_string(record_of(example, last_lines) - 1) +
             ": the file ends before [Results-Scalar]; is it cut?",
         "Message,Error;2160; 0;" + std::to_string(record_of(example, last_lines) - 1) + ".000000; 0;1.000000; 0,0\n"},
        {cut_inside, 3,
         "VANTO - Record " + std::to_string(record_of(example, kShellPressure)) +
             ": the file ends before [Results-Scalar]; is it cut?",
         ""},
        // A skipped or repeated item is a Warning of the reader, no failed
        // check: the shipped example still designs cleanly, status 0.
        {edited_example(kShellPressure, unknown, true), 0,
         "VANTO - Record " + std::to_string(record_of(example, kShellPressure) + 1) +
             ": item 13500 is not an input of VANTO; skipped.",
         "Message,Warning;2161; 0;" + std::to_string(record_of(example, kShellPressure) + 1) +
             ".000000; 0;13500.000000; 0,0\n"},
        {edited_example(kShellPressure, again, true), 0,
         "VANTO - Record " + std::to_string(record_of(example, kShellPressure) + 1) + ": item 7 is given again (record " +
             std::to_string(record_of(example, kShellPressure)) + "); this value is taken.",
         "Message,Warning;2162; 0;7.000000; 0;" + std::to_string(record_of(example, kShellPressure) + 1) +
             ".000000; 0,0\n"},
        {edited_example(kShellPressure, negative), 3,
         "VANTO - Item 7, the shell-side design pressure, is -150: below 0, refused.",
         "Message,Error;2163; 0;7.000000; 0;-150.000000; 0,0\n"},
    };
    for (const auto& c : cases) {
        TempFolder work;
        write_file(work.file("U.ZTT"), c.text);
        const HostOutcome o = run_qel(work.file("U.ZTT"));
        EXPECT_EQ(o.status, c.status) << c.says << "\n" << o.output;
        EXPECT_TRUE(holds(o.output, c.says + "\n")) << c.says << "\n" << o.output;
        if (!c.message.empty()) {
            EXPECT_TRUE(holds(read_file(work.file("U.ZTR")), c.message)) << c.message << read_file(work.file("U.ZTR"));
        }
    }
}

TEST(RunFiles, ARunThatStopsAtSetUpLeavesTheLastOutputs) {
    TempFolder work;
    const std::string input = copy_example("BEM_CS", work.dir(), "E101.ZTT");
    ASSERT_TRUE(run_completed(run_qel(input).status));
    const std::string report = read_file(work.file("E101.ZTO"));
    const std::string results = read_file(work.file("E101.ZTR"));
    write_file(input, edited_example(kShellPressure, "\"Shell side\",\"design pressure, psi\",\"\",\"1\",7,-1\n"));
    const HostOutcome o = run_qel(input);
    EXPECT_EQ(o.status, 3) << o.output;
    EXPECT_TRUE(holds(o.output, "*** The last results-transfer file is left as it was: " + work.file("E101.ZTR")))
        << o.output;
    EXPECT_FALSE(holds(o.output, "Results-transfer file:")) << o.output;
    EXPECT_FALSE(holds(o.output, "Report:")) << o.output;
    EXPECT_EQ(read_file(work.file("E101.ZTO")), report);
    EXPECT_EQ(read_file(work.file("E101.ZTR")), results);
    EXPECT_TRUE(staged_entries(work.dir()).empty());
}

TEST(RunFiles, AByteOrderMarkIsSkipped) {
    TempFolder work;
    const std::string example = read_file(std::string(QEL_SOURCE_DIR) + "/examples/BEM_CS.ZTT");
    write_file(work.file("PLAIN.ZTT"), example);
    write_file(work.file("MARKED.ZTT"), "\xEF\xBB\xBF" + example);
    const HostOutcome plain = run_qel(work.file("PLAIN.ZTT"));
    const HostOutcome marked = run_qel(work.file("MARKED.ZTT"));
    EXPECT_TRUE(run_completed(marked.status)) << marked.output;
    EXPECT_EQ(marked.status, plain.status);
    // The same results, but for the lines that name the input and its job.
    auto results = [](const std::string& path, const std::string& name) {
        const std::string text = read_file(path);
        const std::string own = "QelInput,\"" + name + ".ZTT\",0\nQelJob,\"" + name + "\",0\n";
        EXPECT_EQ(text.substr(text.size() - std::min(text.size(), own.size())), own);
        return text.substr(0, text.size() - std::min(text.size(), own.size()));
    };
    EXPECT_EQ(results(work.file("MARKED.ZTR"), "MARKED"), results(work.file("PLAIN.ZTR"), "PLAIN"));
}

TEST(RunFiles, OptionsThatWouldBeIgnoredOrMisreportedAreABadCommandLine) {
    TempFolder work;
    const std::string input = copy_example("BEM_CS", work.dir(), "E101.ZTT");
    const struct {
        std::string args;
        std::string says;
    } cases[] = {
        {"--install " + work.dir() + "missing " + input,
         "qel: the install folder " + work.dir() + "missing/ does not exist or is not a folder"},
        {"--install " + input + " " + input, "qel: the install folder " + input + "/ does not exist or is not a folder"},
        {"--pdf " + work.file("E101.pdf") + " " + input, "qel: --pdf, --pages, --copies and --paper go with --print"},
        {"--pages 1-2 " + input, "qel: --pdf, --pages, --copies and --paper go with --print"},
        {"--install " + work.dir() + "missing --print " + input,
         "qel: the install folder " + work.dir() + "missing/ does not exist or is not a folder"},
    };
    for (const auto& c : cases) {
        const HostOutcome o = run_qel(c.args);
        EXPECT_EQ(o.status, 2) << c.args << "\n" << o.output;
        EXPECT_TRUE(holds(o.output, c.says)) << o.output;
        EXPECT_FALSE(holds(o.output, "Starting")) << o.output;
    }
    EXPECT_FALSE(std::filesystem::exists(work.file("E101.ZTR")));
    EXPECT_FALSE(std::filesystem::exists(work.file("E101.pdf")));
}

}  // namespace
