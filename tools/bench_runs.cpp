// bench_runs: times design runs as a host that loads libqel.so once would see
// them. Each example runs N times in this one process; per example the first
// call is shown apart (in a fresh process it also loads the install data),
// then the mean wall and CPU milliseconds of the calls after it. The last line
// gives the mean over the examples and the largest example's CPU figure.
//
//   bench_runs [--install DIR] [--examples DIR] [-n N] [--rtf] [--keep DIR] [NAME.ZTT ...]
//
// The inputs are copied into a temporary folder of their own; the results
// files and reports land there and are removed at the end. Before each call the
// last call's results file and reports are removed, as the host does. --keep
// copies the outputs of each example's last call into DIR/NAME/ (a host that
// runs many designs must get from every call what a fresh process gets).
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/qel.h"
#include "platform/host_link.h"
#include "platform/platform_reset.h"

#ifndef QEL_DEFAULT_INSTALL
#define QEL_DEFAULT_INSTALL "install/"
#endif
#ifndef QEL_EXAMPLES_DIR
#define QEL_EXAMPLES_DIR "examples"
#endif

namespace fs = std::filesystem;

namespace {

std::int64_t g_lines = 0;

// The lines a host would show are counted, not printed.
void count_line(HostChannel, std::int64_t, const char*) { ++g_lines; }

double wall_ms() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// CPU time of the process, user and system.
double cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

struct Timing {
    double wall = 0.0;
    double cpu = 0.0;
};

// One run of `input` as the command-line host makes it.
Timing run_once(const std::string& install, const fs::path& input, bool rtf) {
    const std::string folder = input.parent_path().string() + "/";
    const std::string base = input.stem().string();
    const std::string job = base.substr(0, 15);
    const std::string results = folder + base + ".ZTR";
    std::error_code ignored;
    // The engine appends to its outputs: each call starts without them.
    for (const std::string& old : {results, folder + job + ".ZTO", folder + job + ".ZFD", folder + job + ".rtf"})
        fs::remove(old, ignored);

    platform_reset();
    HostSettings* settings = platform_settings();
    std::snprintf(settings->install_folder, sizeof settings->install_folder, "%s", install.c_str());
    // As the qel host runs it: the temporary folder is the run's and no one looks at it.
    settings->scratch_in_memory = 1;
    if (rtf) {
        settings->rtf_enabled = 1;
        std::snprintf(settings->rtf_document, sizeof settings->rtf_document, "%s%s.rtf", folder.c_str(), job.c_str());
    }
    platform_set_sink(count_line);

    const double w0 = wall_ms(), c0 = cpu_ms();
    QEL(0, install.c_str(), input.string().c_str(), "batch", job.c_str(), results.c_str());
    return {wall_ms() - w0, cpu_ms() - c0};
}

// The results file and reports of the last call of `input`, copied into `to`.
void keep_outputs(const fs::path& input, const fs::path& to) {
    std::error_code ec;
    fs::create_directories(to, ec);
    const std::string job = input.stem().string().substr(0, 15);
    for (const fs::directory_entry& e : fs::directory_iterator(input.parent_path(), ec)) {
        const std::string stem = e.path().stem().string();
        if (e.is_regular_file() && e.path() != input && (stem == input.stem().string() || stem == job))
            fs::copy_file(e.path(), to / e.path().filename(), fs::copy_options::overwrite_existing, ec);
    }
}

int usage() {
    std::fprintf(stderr, "usage: bench_runs [--install DIR] [--examples DIR] [-n N] [--rtf] [--keep DIR] [NAME.ZTT ...]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string install = QEL_DEFAULT_INSTALL;
    std::string examples = QEL_EXAMPLES_DIR;
    int calls = 40;
    bool rtf = false;
    std::string keep;
    std::vector<std::string> names;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--install" || arg == "--examples" || arg == "-n" || arg == "--keep") && i + 1 < argc) {
            const std::string v = argv[++i];
            if (arg == "--install") install = v;
            else if (arg == "--examples") examples = v;
            else if (arg == "--keep") keep = v;
            else calls = std::atoi(v.c_str());
        } else if (arg == "--rtf") {
            rtf = true;
        } else if (!arg.empty() && arg[0] == '-') {
            return usage();
        } else {
            names.push_back(arg);
        }
    }
    if (calls < 2) return usage();
    if (!install.empty() && install.back() != '/') install += '/';
    if (names.empty()) {
        std::error_code ec;
        for (const fs::directory_entry& e : fs::directory_iterator(examples, ec))
            if (e.path().extension() == ".ZTT") names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
    }
    if (names.empty()) {
        std::fprintf(stderr, "bench_runs: no example in %s\n", examples.c_str());
        return 2;
    }

    const char* system = std::getenv("TMPDIR");
    std::string pattern = std::string(system != nullptr && system[0] != '\0' ? system : "/tmp") + "/qel-bench-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        std::fprintf(stderr, "bench_runs: no temporary folder\n");
        return 1;
    }
    const fs::path work = pattern;
    fs::create_directories(work / "tmp");
    setenv("TMPDIR", (work / "tmp").string().c_str(), 1);

    std::printf("%d calls of each example in one process%s; milliseconds per call\n", calls, rtf ? ", RTF report" : "");
    std::printf("%-12s %10s %10s %10s %10s\n", "example", "first wall", "first CPU", "mean wall", "mean CPU");
    double sum_wall = 0.0, sum_cpu = 0.0;
    double largest_cpu = 0.0;
    std::string largest_name;
    int status = 0;
    for (const std::string& name : names) {
        const fs::path source = fs::path(name).has_parent_path() ? fs::path(name) : fs::path(examples) / name;
        const fs::path input = work / source.filename();
        std::error_code ec;
        fs::copy_file(source, input, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            std::fprintf(stderr, "bench_runs: cannot copy %s\n", source.string().c_str());
            status = 1;
            continue;
        }
        const Timing first = run_once(install, input, rtf);
        Timing rest;
        for (int k = 1; k < calls; ++k) {
            const Timing t = run_once(install, input, rtf);
            rest.wall += t.wall;
            rest.cpu += t.cpu;
        }
        if (!keep.empty()) keep_outputs(input, fs::path(keep) / input.stem());
        rest.wall /= calls - 1;
        rest.cpu /= calls - 1;
        sum_wall += rest.wall;
        sum_cpu += rest.cpu;
        if (largest_name.empty() || rest.cpu > largest_cpu) {
            largest_cpu = rest.cpu;
            largest_name = input.stem().string();
        }
        std::printf("%-12s %10.2f %10.2f %10.2f %10.2f\n", input.stem().string().c_str(), first.wall, first.cpu,
                    rest.wall, rest.cpu);
    }
    const double n = static_cast<double>(names.size());
    std::printf("%-12s %10s %10s %10.2f %10.2f\n", "average", "", "", sum_wall / n, sum_cpu / n);
    // The benchmark in one line: the mean and the largest CPU time per call.
    std::printf("CPU ms per call over %zu examples: mean %.2f, largest %.2f (%s)\n", names.size(), sum_cpu / n,
                largest_cpu, largest_name.c_str());
    std::error_code ignored;
    fs::remove_all(work, ignored);
    return status;
}
