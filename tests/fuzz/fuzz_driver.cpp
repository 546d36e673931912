// fuzz_driver: many design runs through the library's entry point in one
// process, as a host that loads libqel.so once makes them, each on a mutated
// input; built with the sanitizers by tests/sanitizer_pass.sh.
//
//   fuzz_driver [options] EXAMPLE.ZTT ...      random mutations of the examples
//   fuzz_driver [options] --cases FILE         the cases of FILE, one a line:
//                                              EXAMPLE.ZTT item ID VALUE,
//                                              ... element ARRAY/N VALUE or
//                                              ... change KEYWORD VALUE
//
//   --seed S          seed of the random mutations (default 1)
//   --first N         the first call (or case line) to make (default 1)
//   --calls N         how many (default: 100 calls; every case from the first)
//   --canary NAME.ZTT the unchanged example of the canary runs (default: one
//                     of the examples, by seed and first call; with --cases
//                     the example of the first case)
//   --canary-every N  a canary run after every N calls (default 20)
//   --call-limit S    a call that takes more CPU time fails the driver
//                     (default 60 s; or five times as long on the clock, so
//                     that a loaded machine does not fail a sound call)
//   --show-slower S   name every call that takes more CPU time than S seconds
//   --list            name every call with its CPU time and how it ended
//   --install DIR     install folder (default: the staged one of the build)
//   --source DIR      source checkout, for the change-code keywords
//   --keep DIR        the input of a failed call is copied into DIR
//   --write FILE      write the input of the first call to FILE, make no call
//
// Call N of seed S is the same mutation on every machine and in every
// process, so one failing call is made again alone with --first N --calls 1
// (or written out with --write and run through the qel host).
//
// The first call of the process runs the canary unchanged: a fresh process's
// output. Each later canary run must give exactly that output (results file,
// report and the lines sent to the host): a run must depend only on its own
// input, whatever the inputs before it did.
//
// A call whose run printed an "Internal index fault" line is named on the
// error output with that line, its input kept as a failed call's, and the
// driver goes on; the summary counts them.
//
// Exit status: 0 every call ended and every canary matched; 1 a canary run
// differed; 2 wrong arguments; 124 a call took longer than the limit; a
// sanitizer report ends the process with the sanitizer's own status (the
// pass sets it), after the driver has named the call.
#include <pthread.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/qel.h"
#include "input_mutations.h"
#include "platform/host_link.h"
#include "platform/platform_reset.h"
#include "platform/whole_number.h"

#ifndef QEL_DEFAULT_INSTALL
#define QEL_DEFAULT_INSTALL "install/"
#endif
#ifndef QEL_FUZZ_SOURCE_DIR
#define QEL_FUZZ_SOURCE_DIR "."
#endif

// The sanitizer runtime's hook, there only in a sanitized build.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace fs = std::filesystem;

namespace {

constexpr int kExitCanaryChanged = 1;
constexpr int kExitUsage = 2;
constexpr int kExitSlowCall = 124;

struct Options {
    std::uint64_t seed = 1;
    std::int64_t first = 1;
    std::int64_t calls = -1;
    std::string canary;
    std::int64_t canary_every = 20;
    double call_limit = 60.0;
    double show_slower = 0.0;
    bool list = false;
    std::string install = QEL_DEFAULT_INSTALL;
    std::string source = QEL_FUZZ_SOURCE_DIR;
    std::string keep;
    std::string write;
    std::string cases;
    std::vector<std::string> examples;
};

// One call to make.
struct Call {
    std::string name;  // the example's name
    std::string text;  // the input
    std::string what;  // what was changed, for the messages
    bool rtf = false;
    std::int64_t edition_year = 0;
};

// What the watchdog and the death callback name: the call in progress. Both
// read it from another thread or from inside a sanitizer report, so it is a
// fixed buffer written before the call starts.
char g_current[2048] = "";
char g_current_input[1024] = "";
char g_keep[1024] = "";
// The number of the call in progress (of the last call before a canary run),
// which the pass reads to go on with the next one.
std::atomic<std::int64_t> g_call_number{0};
// The clock and the CPU time of the calling thread when the call in
// progress started (0: none in progress).
std::atomic<std::int64_t> g_call_started_ns{0};
std::atomic<std::int64_t> g_call_started_cpu_ns{0};
clockid_t g_caller_cpu_clock = CLOCK_THREAD_CPUTIME_ID;

std::int64_t clock_ns(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}
std::int64_t now_ns() { return clock_ns(CLOCK_MONOTONIC); }

void keep_failed_input() {
    if (g_keep[0] == '\0' || g_current_input[0] == '\0') return;
    std::error_code ec;
    fs::create_directories(g_keep, ec);
    const fs::path to = fs::path(g_keep) / (std::to_string(getpid()) + "-" + fs::path(g_current_input).filename().string());
    fs::copy_file(g_current_input, to, fs::copy_options::overwrite_existing, ec);
    if (!ec) std::fprintf(stderr, "fuzz driver: input kept as %s\n", to.c_str());
}

void name_failed_call() {
    std::fprintf(stderr, "fuzz driver: stopped in call %lld\n", static_cast<long long>(g_call_number.load()));
    keep_failed_input();
    std::fflush(stderr);
}

void on_sanitizer_report() {
    std::fprintf(stderr, "fuzz driver: a sanitizer report ended %s\n", g_current);
    name_failed_call();
}

// A loop without end spends CPU time: the limit is on the calling thread's,
// with five times as much on the clock for a call that waits.
void watch(double limit_seconds) {
    const std::int64_t limit = whole_number(limit_seconds * 1e9);
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        const std::int64_t started = g_call_started_ns.load(std::memory_order_acquire);
        const std::int64_t started_cpu = g_call_started_cpu_ns.load(std::memory_order_acquire);
        if (started == 0) continue;
        const std::int64_t cpu = clock_ns(g_caller_cpu_clock) - started_cpu;
        if (cpu > limit || now_ns() - started > 5 * limit) {
            std::fprintf(stderr, "fuzz driver: %s took longer than %.0f s (%.0f s of CPU time)\n", g_current,
                         limit_seconds, static_cast<double>(cpu) * 1e-9);
            name_failed_call();
            _exit(kExitSlowCall);
        }
    }
}

// The lines the host would show, kept for the canary's comparison.
std::vector<std::string> g_lines;
bool g_setup_stopped = false;
void keep_line(HostChannel channel, std::int64_t level, const char* text) {
    if (channel == HOST_FATAL_NOTICE) g_setup_stopped = true;
    std::string line = text;
    // The trace's clock is no part of the run's output.
    if (channel == HOST_TRACE) line = line.substr(0, line.find("Date: "));
    g_lines.push_back(std::to_string(channel) + " " + std::to_string(level) + " " + line);
}

std::string read_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A job name as the qel host makes one from a base name.
std::string job_of(const std::string& base) {
    std::string job = base.substr(0, 15);
    for (char& c : job)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') c = '_';
    return job.empty() ? "JOB" : job;
}

// What one run left: its results file, report, drawing file, the lines sent
// to the host, and whether set-up stopped it.
struct Outcome {
    std::string results, report, drawing;
    std::vector<std::string> lines;
    bool setup_stopped = false;
    double seconds = 0.0;  // CPU time of the call
};

// One call of the entry point in `folder` (emptied first; the run's
// temporary folder is its tmp/).
Outcome run_call(const Options& o, const Call& c, const fs::path& folder) {
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder / "tmp");
    setenv("TMPDIR", (folder / "tmp").c_str(), 1);
    const std::string job = job_of(c.name);
    const fs::path input = folder / (c.name + ".ZTT");
    std::ofstream(input, std::ios::binary) << c.text;
    const std::string results = (folder / (c.name + ".ZTR")).string();

    platform_reset();
    HostSettings* settings = platform_settings();
    std::snprintf(settings->install_folder, sizeof settings->install_folder, "%s", o.install.c_str());
    settings->asme_edition_year = c.edition_year;
    if (c.rtf) {
        settings->rtf_enabled = 1;
        std::snprintf(settings->rtf_document, sizeof settings->rtf_document, "%s", (folder / (job + ".rtf")).c_str());
    }
    g_lines.clear();
    g_setup_stopped = false;
    platform_set_sink(keep_line);

    std::snprintf(g_current_input, sizeof g_current_input, "%s", input.c_str());
    const std::int64_t start_cpu = clock_ns(CLOCK_THREAD_CPUTIME_ID);
    g_call_started_cpu_ns.store(start_cpu, std::memory_order_release);
    g_call_started_ns.store(now_ns(), std::memory_order_release);
    QEL(0, o.install.c_str(), input.c_str(), "batch", job.c_str(), results.c_str());
    g_call_started_ns.store(0, std::memory_order_release);

    Outcome out;
    out.seconds = static_cast<double>(clock_ns(CLOCK_THREAD_CPUTIME_ID) - start_cpu) * 1e-9;
    out.results = read_text(results);
    out.report = read_text(folder / (job + (c.rtf ? ".rtf" : ".ZTO")));
    out.drawing = read_text(folder / (job + ".ZFD"));
    out.lines = std::move(g_lines);
    out.setup_stopped = g_setup_stopped;
    return out;
}

// The first place two outcomes differ, or "".
std::string difference(const Outcome& a, const Outcome& b) {
    if (a.results != b.results) return "results file";
    if (a.report != b.report) return "report";
    if (a.drawing != b.drawing) return "drawing file";
    for (std::size_t k = 0; k < std::max(a.lines.size(), b.lines.size()); ++k) {
        const std::string x = k < a.lines.size() ? a.lines[k] : "(none)";
        const std::string y = k < b.lines.size() ? b.lines[k] : "(none)";
        if (x != y) return "host line " + std::to_string(k + 1) + ": \"" + x + "\" against \"" + y + "\"";
    }
    return "";
}

bool load_example(const std::string& path, InputFile& f) {
    if (!fs::is_regular_file(path)) return false;
    f = parse_input(fs::path(path).stem().string(), read_text(path));
    return true;
}

int usage(const char* why) {
    std::fprintf(stderr, "fuzz_driver: %s\nusage: fuzz_driver [--seed S] [--first N] [--calls N] [--canary NAME.ZTT]\n"
                         "         [--canary-every N] [--call-limit S] [--show-slower S] [--list] [--install DIR]\n"
                         "         [--source DIR] [--keep DIR] [--write FILE] (--cases FILE | EXAMPLE.ZTT ...)\n", why);
    return kExitUsage;
}

bool parse_options(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (!arg.starts_with("--")) {
            o.examples.push_back(arg);
            continue;
        }
        if (arg == "--list") {
            o.list = true;
            continue;
        }
        if (i + 1 >= argc) return false;
        const std::string v = argv[++i];
        if (arg == "--seed") o.seed = std::strtoull(v.c_str(), nullptr, 10);
        else if (arg == "--first") o.first = std::atoll(v.c_str());
        else if (arg == "--calls") o.calls = std::atoll(v.c_str());
        else if (arg == "--canary") o.canary = v;
        else if (arg == "--canary-every") o.canary_every = std::atoll(v.c_str());
        else if (arg == "--call-limit") o.call_limit = std::atof(v.c_str());
        else if (arg == "--show-slower") o.show_slower = std::atof(v.c_str());
        else if (arg == "--install") o.install = v;
        else if (arg == "--source") o.source = v;
        else if (arg == "--keep") o.keep = v;
        else if (arg == "--write") o.write = v;
        else if (arg == "--cases") o.cases = v;
        else return false;
    }
    if (!o.install.empty() && o.install.back() != '/') o.install += '/';
    return o.first >= 1 && o.canary_every >= 1 && o.call_limit > 0.0;
}

// The calls of a case file: lines first .. first + calls - 1.
bool case_calls(const Options& o, std::vector<Call>& calls, std::string& canary) {
    std::ifstream in(o.cases);
    if (!in) return false;
    std::string line;
    for (std::int64_t n = 1; std::getline(in, line); ++n) {
        if (n < o.first || (o.calls >= 0 && n >= o.first + o.calls)) continue;
        std::istringstream fields(line);
        std::string path, kind, key, value;
        if (!(fields >> path >> kind >> key >> value)) return false;
        InputFile f;
        if (!load_example(path, f) || !apply_case(f, kind, key, value)) return false;
        if (canary.empty()) canary = path;
        calls.push_back({f.name, f.text(), "case " + std::to_string(n) + ": " + f.name + " " + kind + " " + key + " " +
                                               value, false, 0});
    }
    return true;
}

// Random call `n` of the seed: an example, its mutations and the run's
// options (the RTF report and the ASME material set now and then).
Call random_call(const Options& o, const MutationPool& pool, std::int64_t n) {
    Random random(o.seed, static_cast<std::uint64_t>(n));
    InputFile f = pool.examples[static_cast<std::size_t>(random.below(pool.examples.size()))];
    Call c;
    c.rtf = random.one_in(4);
    c.edition_year = random.one_in(2) ? 2021 : 0;
    std::string what = "seed " + std::to_string(o.seed) + " call " + std::to_string(n) + ": " + f.name;
    if (c.rtf) what += " (RTF)";
    if (c.edition_year != 0) what += " (ASME set)";
    for (const std::string& m : mutate_randomly(f, pool, random)) what += "; " + m;
    c.name = f.name;
    c.text = f.text();
    c.what = what;
    return c;
}

}  // namespace

int main(int argc, char** argv) {
    // Each line as it is made: a call that ends the process leaves the lines before it.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Options o;
    if (!parse_options(argc, argv, o)) return usage("wrong arguments");

    // The calls: a case file's, read at once, or the seed's, made one at a
    // time (a long run would not fit in memory).
    MutationPool pool;
    std::vector<Call> cases;
    std::string canary_path = o.canary;
    std::int64_t count = 0;
    if (!o.cases.empty()) {
        if (!case_calls(o, cases, canary_path)) return usage(("cannot read the cases of " + o.cases).c_str());
        count = static_cast<std::int64_t>(cases.size());
    } else {
        if (o.examples.empty()) return usage("no example given");
        for (const std::string& path : o.examples) {
            InputFile f;
            if (!load_example(path, f)) return usage(("cannot read " + path).c_str());
            pool.examples.push_back(std::move(f));
        }
        pool.keywords = change_keywords(read_text(fs::path(o.source) / "input" / "change_keywords.cpp"));
        if (pool.keywords.empty()) return usage("no change-code keywords in the source folder");
        count = o.calls < 0 ? 100 : o.calls;
        if (canary_path.empty()) {
            Random pick(o.seed, ~static_cast<std::uint64_t>(o.first));
            canary_path = o.examples[static_cast<std::size_t>(pick.below(o.examples.size()))];
        }
    }
    auto call = [&](std::int64_t k) {
        return o.cases.empty() ? random_call(o, pool, o.first + k) : cases[static_cast<std::size_t>(k)];
    };
    if (!o.write.empty()) {
        if (count == 0) return usage("no call to write");
        const Call c = call(0);
        std::ofstream(o.write, std::ios::binary) << c.text;
        std::printf("%s\n", c.what.c_str());
        return 0;
    }
    InputFile canary_input;
    if (!load_example(canary_path, canary_input)) return usage(("cannot read the canary " + canary_path).c_str());
    const Call canary{canary_input.name, canary_input.text(), "canary " + canary_input.name, false, 0};

    const char* system = std::getenv("TMPDIR");
    std::string pattern = std::string(system != nullptr && system[0] != '\0' ? system : "/tmp") + "/qel-fuzz-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) return usage("no temporary folder");
    const fs::path work = pattern;
    std::snprintf(g_keep, sizeof g_keep, "%s", o.keep.c_str());
    if (__sanitizer_set_death_callback != nullptr) __sanitizer_set_death_callback(on_sanitizer_report);
    pthread_getcpuclockid(pthread_self(), &g_caller_cpu_clock);
    std::thread(watch, o.call_limit).detach();

    auto run = [&](const Call& c, const fs::path& folder) {
        std::snprintf(g_current, sizeof g_current, "%s", c.what.c_str());
        return run_call(o, c, folder);
    };
    const double started = static_cast<double>(now_ns()) * 1e-9;
    g_call_number = o.first - 1;
    const Outcome fresh = run(canary, work / "canary");
    std::int64_t made = 0, canaries = 1, stopped = 0, without_report = 0, index_faults = 0;
    double slowest = fresh.seconds;
    std::string slowest_call = canary.what;
    int status = 0;
    for (std::int64_t k = 0; k < count && status == 0; ++k) {
        const Call c = call(k);
        g_call_number = o.first + k;
        const Outcome out = run(c, work / "call");
        ++made;
        if (out.setup_stopped) ++stopped;
        else if (out.report.empty()) ++without_report;
        if (o.list || (o.show_slower > 0.0 && out.seconds > o.show_slower)) {
            const char* end = out.setup_stopped ? "stopped at set-up" : out.report.empty() ? "no report" : "designed";
            std::printf("fuzz driver: %.1f s, %s: %s\n", out.seconds, end, c.what.c_str());
        }
        // A table index outside its table is a fault of ours even where the
        // access was contained: the call is named (the pass fails on the
        // line) and the driver goes on with the next call.
        for (const std::string& line : out.lines) {
            if (line.find("Internal index fault") == std::string::npos) continue;
            const std::size_t text = line.find("VANTO");
            std::fprintf(stderr, "fuzz driver: call %lld, %s: %s\n", static_cast<long long>(g_call_number.load()),
                         c.what.c_str(), line.substr(text == std::string::npos ? 0 : text).c_str());
            keep_failed_input();
            ++index_faults;
            break;
        }
        if (out.seconds > slowest) {
            slowest = out.seconds;
            slowest_call = c.what;
        }
        if (made % o.canary_every == 0 || k + 1 == count) {
            const Outcome again = run(canary, work / "canary");
            ++canaries;
            const std::string diff = difference(fresh, again);
            if (!diff.empty()) {
                std::fprintf(stderr, "fuzz driver: the canary %s differs from a fresh run (%s) after %s\n",
                             canary.name.c_str(), diff.c_str(), c.what.c_str());
                name_failed_call();
                status = kExitCanaryChanged;
            }
        }
    }
    std::error_code ec;
    fs::remove_all(work, ec);
    std::printf("fuzz driver: %lld calls and %lld canary runs in %.0f s (%lld stopped at set-up, %lld without "
                "report, %lld with an Internal index fault); slowest %.1f s of CPU time: %s\n",
                static_cast<long long>(made), static_cast<long long>(canaries),
                static_cast<double>(now_ns()) * 1e-9 - started, static_cast<long long>(stopped),
                static_cast<long long>(without_report), static_cast<long long>(index_faults), slowest,
                slowest_call.c_str());
    return status;
}
