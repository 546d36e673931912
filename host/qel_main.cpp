// qel: the command-line host. It plays the host application: it passes one
// input file to the engine's QEL entry point, answers the host services from
// its options and prints every message the engine sends it.
#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "services/host_interface.h"
#include "engine/qel.h"
#include "platform/host_link.h"
#include "report/print_preview.h"
#include "report/printing.h"
#include "host/run_files.h"
#include "host/run_messages.h"

#ifndef QEL_DEFAULT_INSTALL
#define QEL_DEFAULT_INSTALL "install/"
#endif
// The engine library's file name, beside this program.
#ifndef QEL_ENGINE_LIBRARY
#define QEL_ENGINE_LIBRARY "libqel.so"
#endif

namespace {

// Exit statuses of a design run.
constexpr int kExitDone = 0;
constexpr int kExitBadCommandLine = 2;
// Set-up stopped the run, or an output of the run could not be written.
constexpr int kExitRunStopped = 3;
// The run completed, and recorded a message of kind Error or one that reports
// a failed check: the design does not stand as it is.
constexpr int kExitDesignFailed = 4;

// Whether the engine announced that run set-up failed.
bool g_setup_stopped = false;

// Where the engine writes a run's outputs and where they go, so that a file
// it could not write is named as the user knows it.
struct StagedNames {
    std::string report_folder, work_folder;  // the staged report folder and the final one
    std::string results, results_final;      // the staged results file and its final name
    std::string temp_folder;                 // the run's temporary folder
};
StagedNames g_staged_names;
// The paths of the files the engine could not write whole, each told once.
std::vector<std::string> g_failed_outputs;

// A file the engine could not write whole: the output it stands for, or the
// temporary folder of the run's scratch files. `text` is "PATH: REASON".
void tell_output_failure(std::int64_t error, const char* text) {
    const std::string reason = std::strerror(static_cast<int>(error));
    std::string path = text;
    if (path.size() > reason.size() + 2 && path.compare(path.size() - reason.size() - 2, std::string::npos,
                                                        ": " + reason) == 0)
        path.resize(path.size() - reason.size() - 2);
    for (const std::string& told : g_failed_outputs)
        if (told == path) return;
    g_failed_outputs.push_back(path);
    const StagedNames& n = g_staged_names;
    if (!n.temp_folder.empty() && path.compare(0, n.temp_folder.size(), n.temp_folder) == 0) {
        std::printf("*** The temporary folder %s cannot take the run's scratch files: %s.\n",
                    n.temp_folder.c_str(), reason.c_str());
        return;
    }
    std::string shown = path;
    if (!n.report_folder.empty() && path.compare(0, n.report_folder.size(), n.report_folder) == 0)
        shown = n.work_folder + path.substr(n.report_folder.size());
    else if (!n.results.empty() && path == n.results)
        shown = n.results_final;
    std::printf("*** Cannot write %s: %s.\n", shown.c_str(), reason.c_str());
}

const char* kUsage =
    "usage: qel [--install DIR] [--mode TEXT] [--job NAME] [--results FILE] [--trace N]\n"
    "           [--data-folder DIR] [--edition-year N] [--material-option N] [--rtf]\n"
    "           [--keep-temp] [--material-entries FILE] [--load-cases FILE]\n"
    "           [--change-replies FILE] INPUT.ZTT\n"
    "       qel [--install DIR] --print REPORT.ZTO [--pdf OUT.pdf] [--pages FIRST-LAST]\n"
    "           [--copies N] [--paper A4|letter]\n"
    "       qel [--install DIR] --preview REPORT.ZTO\n"
    "\n"
    "  --install DIR        install folder (default: the folder install/ beside this program,\n"
    "                       else the built install folder of this checkout)\n"
    "  --mode TEXT          run-mode text (default \"batch\")\n"
    "  --job NAME           job name, names the report files: 1 to 15 letters, digits, _ or -\n"
    "                       (default: the input's base name, cut to 15 characters, other\n"
    "                       characters written as _; a run does not start when that name is\n"
    "                       the job of another input's report in the folder)\n"
    "  --results FILE       results-transfer file (default: INPUT's folder, base name + .ZTR;\n"
    "                       a run does not start when another run writes that file now or\n"
    "                       another input's run wrote it, or when FILE is the report, an\n"
    "                       input, a file qel did not write, or no file: a device, a pipe,\n"
    "                       a folder, a link to nothing; /dev/null takes the results and\n"
    "                       keeps none, the run's messages and status stay the run's)\n"
    "  --trace N            show host trace lines up to level N (default 0: none)\n"
    "  --data-folder DIR    host data folder for standard tables (default: none)\n"
    "  --edition-year N     ASME data edition year; 0 means no ASME library (default 0)\n"
    "  --material-option N  host material-standard option (default 0)\n"
    "  --rtf                write the report through the RTF library, as the RTF document\n"
    "                       <job>.rtf beside the input, instead of the pages of <job>.ZTO\n"
    "  --keep-temp          keep the run's temporary folder (scratch and hand-over files)\n"
    "  --material-entries FILE\n"
    "                       answers for the input boxes that ask for missing material data\n"
    "                       (default: none; every box is cancelled and the substitute\n"
    "                       material's values are used)\n"
    "  --load-cases FILE    answers of the tubesheet load-case component (input item 586 = 2),\n"
    "                       in the run's units (default: none; the component is not registered)\n"
    "  --change-replies FILE\n"
    "                       replies to the change-code editor's pages, one line per page shown:\n"
    "                       KEY [| N: TEXT ...], KEY one of enter, F3, F7, F8, X, cancel, and\n"
    "                       N: TEXT typing TEXT over line N of the page (default: none; a\n"
    "                       faulty change code is skipped and reported)\n"
    "  --print REPORT.ZTO   print a report to a PDF file, one PDF page per sheet (1, 2 or 4\n"
    "                       report pages a sheet by [Print Format] Output of ZTORSCRN.INI in\n"
    "                       the install folder; landscape for 2)\n"
    "  --pdf OUT.pdf        the PDF file (default: beside the report, same base name, .pdf)\n"
    "  --pages FIRST-LAST   the report pages to print (default: all)\n"
    "  --copies N           copies (default 1)\n"
    "  --paper A4|letter    paper of the PDF (default A4)\n"
    "  --preview REPORT.ZTO write the print preview of a report, one PNG per sheet:\n"
    "                       <base>-sheet-N.png beside the report\n"
    "\n"
    "After a design run qel lists the run's messages, Errors first, then failed checks,\n"
    "one a line: kind (\"Failed check\" for a failed check), number, component and text.\n"
    "\n"
    "Exit status:\n"
    "  0  the run completed (a completed --print or --preview too)\n"
    "  1  --print or --preview failed\n"
    "  2  a bad command line (a refused results path included)\n"
    "  3  the run stopped at set-up, an output could not be written whole, or the run did not\n"
    "     start to keep another run's files (the job or its results file is being run, another\n"
    "     input's report or results have its names, or an output is write-protected); the\n"
    "     last outputs stay as they were\n"
    "  4  the run completed and recorded a message of kind Error or a failed check\n"
    "  129, 130, 143  the run was interrupted (128 + SIGHUP, SIGINT or SIGTERM); the last\n"
    "     outputs stay\n";

// This program's own folder, with its separator; "" (errno saying why)
// when it cannot be had.
std::string program_folder() {
    char self[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) return "";
    std::string path(self, static_cast<std::size_t>(length));
    path.resize(path.find_last_of('/') + 1);
    return path;
}

// The install folder beside this program when there is one (a copied set of
// the program, its libraries and the install folder runs as it is), else the
// one of the build.
std::string default_install_folder() {
    const std::string beside = program_folder() + "install/";
    struct stat st{};
    if (beside != "install/" && stat(beside.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return beside;
    return QEL_DEFAULT_INSTALL;
}

void print_line(HostChannel channel, std::int64_t level, const char* text) {
    const HostSettings* settings = platform_settings();
    switch (channel) {
        case HOST_MESSAGE: std::printf("%s\n", text); break;
        case HOST_TRACE:
            if (level <= settings->trace_level) std::printf("[trace %lld]%s\n", static_cast<long long>(level), text);
            break;
        case HOST_CONSOLE: std::printf("%s\n", text); break;
        case HOST_FATAL_NOTICE:
            g_setup_stopped = true;
            std::printf("*** The run could not be set up (see above).\n");
            break;
        case HOST_UNOPENABLE_FILE: std::printf("*** Cannot open file: %s\n", text); break;
        case HOST_END_OF_CALCULATION: break;
        case HOST_TRACE_LEVEL: std::printf("Trace level set to %lld by the input.\n", static_cast<long long>(level)); break;
        case HOST_OUTPUT_FAILED: tell_output_failure(level, text); break;
    }
    std::fflush(stdout);
}

bool parse_int(const char* text, std::int64_t* out) {
    char* end = nullptr;
    const long long v = std::strtoll(text, &end, 10);
    if (end == text || *end != '\0') return false;
    *out = v;
    return true;
}

int usage_error(const char* what) {
    std::fprintf(stderr, "qel: %s\n\n%s", what, kUsage);
    return kExitBadCommandLine;
}

// Folders and paths travel in texts of 256 characters, the NUL included: a
// longer one would be cut and name another folder or file.
constexpr std::size_t kPathRoom = 256;

bool fits(const std::string& path) { return path.size() < kPathRoom; }

int too_long(const char* what) {
    return usage_error((std::string(what) + " is longer than " + std::to_string(kPathRoom - 1) +
                        " characters").c_str());
}

void copy_setting(char* dest, const std::string& value) {
    std::snprintf(dest, kPathRoom, "%s", value.c_str());
}

bool job_character(char ch) {
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '_' ||
           ch == '-';
}

bool valid_job_name(const std::string& job) {
    if (job.empty() || job.size() > 15) return false;
    for (char ch : job)
        if (!job_character(ch)) return false;
    return true;
}

// A job name the engine accepts, made from the input's base name.
std::string job_from_base(const std::string& base) {
    std::string job = base.substr(0, 15);
    for (char& ch : job)
        if (!job_character(ch)) ch = '_';
    return job.empty() ? "JOB" : job;
}

// Every run gets its own temporary folder, so that scratch and hand-over files
// of two runs never meet (their names hold only six letters of the job name).
// The engine takes the system temporary path from TMPDIR. "" when none can be
// made; the run then uses the system temporary path itself.
std::string make_run_temp_folder() {
    const char* system = std::getenv("TMPDIR");
    std::string pattern = (system != nullptr && system[0] != '\0') ? system : "/tmp";
    if (pattern.back() != '/') pattern += '/';
    pattern += "qel-run-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) return "";
    return pattern + "/";
}

bool readable_file(const std::string& path) {
    struct stat st{};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), R_OK) == 0;
}

// A results path may name a device (/dev/null): anything but a folder counts.
bool file_exists(const std::string& path) {
    struct stat st{};
    return stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

// Whether `path` names the existing file whose status is `file`.
bool names_file(const std::string& path, const struct stat& file) {
    struct stat st{};
    return stat(path.c_str(), &st) == 0 && st.st_dev == file.st_dev && st.st_ino == file.st_ino;
}

// `what` says what could not be done with the file at `path`; errno why.
int output_error(const char* what, const std::string& path) {
    std::fprintf(stderr, "qel: cannot %s %s: %s\n", what, path.c_str(), std::strerror(errno));
    return kExitRunStopped;
}

// Folder (with its separator) and base name of a file path.
void split_path(const std::string& path, std::string& folder, std::string& base) {
    const std::size_t slash = path.find_last_of("/\\");
    folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    base = slash == std::string::npos ? path : path.substr(slash + 1);
    if (const std::size_t dot = base.find_last_of('.'); dot != std::string::npos) base.resize(dot);
}

// The print services read the report's folder as the work folder (its
// drawing file lies there) and the settings file from the install folder.
void set_print_folders(const std::string& install, const std::string& report) {
    std::string folder, base;
    split_path(report, folder, base);
    setup_paths(install.c_str(), report.c_str(), "2", "batch", job_from_base(base).c_str());
    platform_set_sink(print_line);
}

int print_report(const std::string& install, const std::string& report, const PrintRequest& asked) {
    if (!readable_file(report)) {
        std::fprintf(stderr, "qel: cannot read the report %s\n", report.c_str());
        return kExitBadCommandLine;
    }
    set_print_folders(install, report);
    PrintRequest request = asked;
    if (request.pdf_path.empty()) {
        std::string folder, base;
        split_path(report, folder, base);
        request.pdf_path = folder + base + ".pdf";
    }
    set_print_request(request);
    reset_print_failures();
    print_output(0, 0, report, true);
    if (print_failure_count() > 0) return 1;
    std::printf("Printed: %s (%lld sheet%s)\n", request.pdf_path.c_str(),
                static_cast<long long>(printed_sheet_count()), printed_sheet_count() == 1 ? "" : "s");
    return 0;
}

int preview_report(const std::string& install, const std::string& report) {
    if (!readable_file(report)) {
        std::fprintf(stderr, "qel: cannot read the report %s\n", report.c_str());
        return kExitBadCommandLine;
    }
    set_print_folders(install, report);
    PreviewWindow window;
    if (read_print_format() == 2) std::swap(window.width, window.height);  // a landscape sheet
    if (open_preview(window, 0, report) != 1) {
        std::printf("*** The report holds no page to preview.\n");
        return 1;
    }
    std::string folder, base;
    split_path(report, folder, base);
    const std::int64_t sheets = stored_sheet_count();
    int status = 0;
    for (std::int64_t sheet = 0; sheet < sheets; ++sheet) {
        window.png_path = folder + base + "-sheet-" + std::to_string(sheet + 1) + ".png";
        if (paint_sheet(0, window, sheet)) {
            std::printf("Preview: %s\n", window.png_path.c_str());
        } else {
            std::printf("*** Cannot write the preview %s\n", window.png_path.c_str());
            status = 1;
        }
    }
    return status;
}

// A file the run reads, named by `option`: it must be readable and its path
// fit the setting. 0, or the exit status of the command line's error.
int file_setting(const char* path, const char* option, const char* what, char* setting) {
    if (!readable_file(path)) {
        std::fprintf(stderr, "qel: cannot read the %s %s\n", what, path);
        return kExitBadCommandLine;
    }
    if (!fits(path)) return too_long(option);
    copy_setting(setting, path);
    return 0;
}

// What the command line asks for.
struct CommandLine {
    std::string install;
    bool install_given = false;
    std::string mode = "batch";
    std::string job;
    bool job_given = false;
    std::string results;
    bool results_given = false;
    std::string input;
    bool keep_temp = false;
    std::string print_target;
    std::string preview_target;
    PrintRequest print_request;
    bool print_options_given = false;  // --pdf, --pages, --copies or --paper
};

// A command line that is read through and the run goes on.
constexpr int kGoOn = -1;

// The options of printing a stored report: --print, --preview, --pdf,
// --pages, --copies, --paper with its value v. kGoOn, or the exit status.
int print_option(const std::string& arg, const char* v, CommandLine& c) {
    if (arg != "--print" && arg != "--preview") c.print_options_given = true;
    if (arg == "--print") c.print_target = v;
    else if (arg == "--preview") c.preview_target = v;
    else if (arg == "--pdf") c.print_request.pdf_path = v;
    else if (arg == "--pages") {
        long long first = 0, last = 0;
        char rest = '\0';
        if (std::sscanf(v, "%lld-%lld%c", &first, &last, &rest) != 2 || first < 1 || last < first)
            return usage_error("--pages needs FIRST-LAST, whole numbers with 1 <= FIRST <= LAST");
        c.print_request.first_page = first;
        c.print_request.last_page = last;
    } else if (arg == "--copies") {
        std::int64_t n = 0;
        if (!parse_int(v, &n) || n < 1) return usage_error("--copies needs a whole number of 1 or more");
        c.print_request.copies = n;
    } else {
        const std::string paper = v;
        if (paper == "A4" || paper == "a4") c.print_request.paper = PaperSize::kA4;
        else if (paper == "letter" || paper == "Letter" || paper == "LETTER") c.print_request.paper = PaperSize::kLetter;
        else return usage_error("--paper is A4 or letter");
    }
    return kGoOn;
}

// The options of a run that take a value v: folders, names, the files the
// run reads and the whole-number settings. kGoOn, or the exit status.
int run_option(const std::string& arg, const char* v, CommandLine& c, HostSettings* settings) {
    if (arg == "--install") {
        c.install = v;
        c.install_given = true;
    }
    else if (arg == "--mode") c.mode = v;
    else if (arg == "--job") {
        c.job = v;
        c.job_given = true;
    }
    else if (arg == "--results") {
        c.results = v;
        c.results_given = true;
    }
    else if (arg == "--material-entries") {
        if (const int status = file_setting(v, "--material-entries", "material entries", settings->material_entries))
            return status;
    }
    else if (arg == "--load-cases") {
        if (const int status = file_setting(v, "--load-cases", "load-case answers", settings->load_case_answers))
            return status;
    }
    else if (arg == "--change-replies") {
        if (const int status = file_setting(v, "--change-replies", "change-code replies", settings->change_replies))
            return status;
    }
    else if (arg == "--data-folder") {
        // The engine adds no separator of its own to a folder.
        std::string folder = v;
        if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
        if (!fits(folder)) return too_long("--data-folder");
        copy_setting(settings->data_folder, folder);
    }
    else {
        std::int64_t n = 0;
        if (!parse_int(v, &n)) return usage_error((arg + " needs a whole number").c_str());
        if (arg == "--trace") settings->trace_level = n;
        else if (arg == "--edition-year") settings->asme_edition_year = n;
        else settings->material_option = n;
    }
    return kGoOn;
}

// Reads the command line into c and the platform's settings. kGoOn, or the
// exit status (0 for --help).
int read_command_line(int argc, char** argv, CommandLine& c, HostSettings* settings) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> const char* { return i + 1 >= argc ? nullptr : argv[++i]; };
        int status = kGoOn;
        if (arg == "--help" || arg == "-h") {
            std::printf("%s", kUsage);
            return 0;
        } else if (arg == "--rtf") {
            settings->rtf_enabled = 1;
        } else if (arg == "--keep-temp") {
            c.keep_temp = true;
        } else if (arg == "--print" || arg == "--preview" || arg == "--pdf" || arg == "--pages" ||
                   arg == "--copies" || arg == "--paper") {
            const char* v = value();
            if (v == nullptr) return usage_error((arg + " needs a value").c_str());
            status = print_option(arg, v, c);
        } else if (arg == "--install" || arg == "--mode" || arg == "--job" || arg == "--results" ||
                   arg == "--trace" || arg == "--data-folder" || arg == "--edition-year" ||
                   arg == "--material-option" || arg == "--material-entries" || arg == "--load-cases" ||
                   arg == "--change-replies") {
            const char* v = value();
            if (v == nullptr) return usage_error((arg + " needs a value").c_str());
            status = run_option(arg, v, c, settings);
        } else if (!arg.empty() && arg[0] == '-') {
            return usage_error(("unknown option " + arg).c_str());
        } else if (c.input.empty()) {
            c.input = arg;
        } else {
            return usage_error("only one input file can be given");
        }
        if (status != kGoOn) return status;
    }
    if (!c.install_given) c.install = default_install_folder();
    return kGoOn;
}

// The install folder must be there: without it every data file would be
// reported missing, one by one.
int check_install_folder(CommandLine& c) {
    if (!c.install.empty() && c.install.back() != '/' && c.install.back() != '\\') c.install += '/';
    if (!fits(c.install)) return too_long("the install folder");
    struct stat st{};
    if (stat(c.install.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return usage_error(("the install folder " + c.install + " does not exist or is not a folder").c_str());
    return kGoOn;
}

// --print or --preview of a stored report.
int print_or_preview(CommandLine& c) {
    if (!c.print_target.empty() && !c.preview_target.empty()) return usage_error("--print and --preview go one at a time");
    if (!c.input.empty()) return usage_error("--print and --preview take no input file");
    if (const int status = check_install_folder(c); status != kGoOn) return status;
    if (!c.preview_target.empty() && c.print_options_given)
        return usage_error("--pdf, --pages, --copies and --paper go with --print");
    const std::string& report = c.print_target.empty() ? c.preview_target : c.print_target;
    if (!fits(report)) return too_long("the report path");
    return c.print_target.empty() ? preview_report(c.install, report)
                                  : print_report(c.install, report, c.print_request);
}

// The files a run writes beside its input, while it writes them and after.
struct RunOutputs {
    std::string folder, results, report, rtf_document, job, input;
    std::string input_name;  // the input's name relative to its folder, as the report names it
    bool rtf = false;
    const std::string& report_file() const { return rtf ? rtf_document : report; }
    StagedOutputs staged;  // where the engine writes them; the job's lock
};

// errno kept over the clean-up of a run that does not start.
int give_up(RunOutputs& out, const char* what, const std::string& path) {
    const int why = errno;
    out.staged.discard();
    errno = why;
    return output_error(what, path);
}

// The report file of the job that is in its folder now; "" none. The run
// writes the first three kinds, --print the PDF of its report (a PDF of the
// name that is no print of a report is the user's own, and no report file).
std::string present_report(const RunOutputs& out) {
    for (const char* ext : {".ZTO", ".rtf", ".ZFD"})
        if (file_exists(out.folder + out.job + ext)) return out.folder + out.job + ext;
    const std::string pdf = out.folder + out.job + ".pdf";
    if (regular_file_at(pdf) && printed_report_of(pdf, out.job)) return pdf;
    return "";
}

// The input whose run wrote the job's report files in the folder, by its
// name relative to the folder: as the report or the RTF document names it,
// else as a results file of the job there does; "" none.
std::string report_owner(const RunOutputs& out) {
    std::string own = report_input(out.report);
    if (own.empty()) own = rtf_input(out.rtf_document);
    return own.empty() ? job_input_in_folder(out.folder, out.job) : own;
}

// Nor is a results-transfer file another input's run wrote: the one named
// after the base name is shared by inputs that differ only in their
// extension. kGoOn, or the exit status.
int check_results_owner(const CommandLine& c, RunOutputs& out) {
    const std::string& results = out.staged.results_final;
    if (!regular_file_at(results)) return kGoOn;
    const std::size_t cut = results.find_last_of('/');
    const std::string results_folder = cut == std::string::npos ? "" : results.substr(0, cut + 1);
    const std::string results_by = results_input(results);
    if (results_by.empty() || results_by == relative_name(c.input, results_folder)) return kGoOn;
    // The results of this job's last run go with its report, which the
    // report's own check has let this run replace.
    if (results_job(results) == out.job && c.job_given) return kGoOn;
    if (!c.results_given) {
        std::fprintf(stderr,
                     "qel: the results-transfer file %s was written by a run of %s.\n"
                     "qel: the run does not start: give it a results file of its own with --results FILE.\n",
                     out.results.c_str(), (results_folder + results_by).c_str());
        out.staged.discard();
        return kExitRunStopped;
    }
    std::printf("qel: this run's results replace %s, written by a run of %s (--results chosen).\n",
                out.results.c_str(), (results_folder + results_by).c_str());
    return kGoOn;
}

// A report another input's run wrote is not replaced by a job name that the
// host made: two inputs whose names agree in their first 15 characters, or
// differ only in characters that cannot name files, get the same job name.
// kGoOn, or the exit status.
int check_report_owner(const CommandLine& c, RunOutputs& out) {
    const std::string report = present_report(out);
    const std::string owner = report.empty() ? std::string() : report_owner(out);
    if (report.empty() || owner == out.input_name) return check_results_owner(c, out);
    if (c.job_given) {
        std::printf("qel: this run's report replaces %s, written by a run of %s (the job name %s was chosen "
                    "with --job).\n", report.c_str(), owner.empty() ? "an input it does not name" :
                    (out.folder + owner).c_str(), out.job.c_str());
        return check_results_owner(c, out);
    }
    if (owner.empty())
        std::fprintf(stderr,
                     "qel: the report file %s names no input whose run wrote it; this input, %s, gets its job "
                     "name %s.\n", report.c_str(), c.input.c_str(), out.job.c_str());
    else
        std::fprintf(stderr,
                     "qel: the report %s was written by a run of %s; this input, %s, gets the same job name %s.\n",
                     report.c_str(), (out.folder + owner).c_str(), c.input.c_str(), out.job.c_str());
    std::fprintf(stderr, "qel: the run does not start: give it a job name of its own with --job NAME.\n");
    out.staged.discard();
    return kExitRunStopped;
}

// Whether a path names an input file by its type.
bool input_file_name(const std::string& path) {
    if (path.size() < 4) return false;
    std::string ext = path.substr(path.size() - 4);
    for (char& ch : ext) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return ext == ".ZTT";
}

// The results-transfer file replaces whatever its path names: it may not be
// a file the run writes besides, another input, a file this program did not
// write, or anything but a file (a device, a pipe, a folder: the run's
// lines would be lost or never end); the null device takes them and keeps
// none. kGoOn, or the exit status (nothing written).
int check_results_path(const RunOutputs& out) {
    auto refuse = [&](const std::string& why) {
        std::fprintf(stderr, "qel: the results-transfer file %s %s; the run does not start.\n", out.results.c_str(),
                     why.c_str());
        return kExitBadCommandLine;
    };
    if (const std::string what = not_a_results_place(out.results); !what.empty())
        return refuse("is " + what + ", not a file");
    for (const std::string& path : {out.report, out.folder + out.job + ".ZFD", out.rtf_document})
        if (same_place(out.results, path)) return refuse("is this run's report file " + path);
    if (input_file_name(out.results)) return refuse("names an input file (.ZTT)");
    if (regular_file_at(out.results) && !written_by_qel(out.results))
        return refuse("is not a results-transfer file qel wrote (it would be lost)");
    return kGoOn;
}

// Whether the file at `path` (a link followed) is write-protected: no one
// may write it.
bool write_protected(const std::string& path) {
    struct stat st{};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 0222) == 0;
}

// A write-protected output of the last run is kept: the user protected it.
// kGoOn, or the exit status.
int check_protected_outputs(const RunOutputs& out) {
    for (const std::string& path : {out.results, out.report, out.folder + out.job + ".ZFD", out.rtf_document}) {
        if (!write_protected(path)) continue;
        std::fprintf(stderr,
                     "qel: %s is write-protected; the run does not start (make it writable to let a run replace "
                     "it).\n", path.c_str());
        return kExitRunStopped;
    }
    return kGoOn;
}

// The run stages its outputs under names made from the input's folder and
// the results path: the report folder ".qel-JOB-XXXXXX/" travels in a text
// of 256 characters, and the staged results name ("NAME.qel-XXXXXX") must be
// a name the file system takes. kGoOn, or the exit status.
int check_staged_room(const RunOutputs& out) {
    const std::string report_folder = out.folder + ".qel-" + out.job + "-XXXXXX/";
    if (!fits(report_folder))
        return usage_error(("the input's folder leaves no room for the run's staged report folder " + report_folder +
                            ", longer than " + std::to_string(kPathRoom - 1) + " characters")
                               .c_str());
    const std::size_t slash = out.results.find_last_of('/');
    const std::string staged_name =
        (slash == std::string::npos ? out.results : out.results.substr(slash + 1)) + ".qel-XXXXXX";
    if (staged_name.size() > NAME_MAX)
        return usage_error(("the results-transfer file's name leaves no room for its staged name " + staged_name +
                            ", longer than " + std::to_string(NAME_MAX) + " bytes")
                               .c_str());
    return kGoOn;
}

// Whether a path holds a line break or another control character, which the
// lines that name the input in its outputs cannot hold.
bool holds_control_character(const std::string& path) {
    for (const char ch : path)
        if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F) return true;
    return false;
}

// The input readable, the install folder, the job name and the output
// names; the outputs staged beside their final names and the job locked.
// kGoOn, or the exit status.
int prepare_run(CommandLine& c, HostSettings* settings, RunOutputs& out) {
    struct stat st{};
    if (stat(c.input.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || access(c.input.c_str(), R_OK) != 0) {
        std::fprintf(stderr, "qel: cannot read the input file %s\n", c.input.c_str());
        return kExitBadCommandLine;
    }
    if (const int status = check_install_folder(c); status != kGoOn) return status;
    if (!fits(c.input)) return too_long("the input path");
    if (holds_control_character(c.input))
        return usage_error(("the input path \"" + c.input + "\" holds a line break or another control character, "
                            "which its outputs cannot name: rename the file").c_str());
    copy_setting(settings->install_folder, c.install);

    const std::size_t slash = c.input.find_last_of("/\\");
    out.folder = slash == std::string::npos ? "" : c.input.substr(0, slash + 1);
    out.input_name = slash == std::string::npos ? c.input : c.input.substr(slash + 1);
    std::string base = out.input_name;
    if (const std::size_t dot = base.find_last_of('.'); dot != std::string::npos) base.resize(dot);
    if (!c.job_given) c.job = job_from_base(base);
    if (!valid_job_name(c.job))
        return usage_error(("the job name \"" + c.job + "\" cannot name files: use 1 to 15 letters, digits, _ or -").c_str());
    if (c.results.empty()) c.results = out.folder + base + ".ZTR";
    out.job = c.job;
    out.input = absolute_path(c.input);
    out.results = c.results;
    out.report = out.folder + c.job + ".ZTO";
    out.rtf_document = out.folder + c.job + ".rtf";
    out.rtf = settings->rtf_enabled != 0;

    // An output named like the input would remove the input.
    for (const std::string& path : {out.results, out.report, out.folder + c.job + ".ZFD", out.rtf_document})
        if (names_file(path, st))
            return usage_error(("the output " + path + " would replace the input file").c_str());
    if (const int status = check_results_path(out); status != kGoOn) return status;
    if (const int status = check_protected_outputs(out); status != kGoOn) return status;
    if (const int status = check_staged_room(out); status != kGoOn) return status;

    // A run whose results or report could not be written does not start: it
    // would look complete and write nothing.
    switch (out.staged.stage_reports(out.folder, c.job)) {
        case StagedOutputs::Taken::kTaken: break;
        case StagedOutputs::Taken::kBusy:
            std::fprintf(stderr,
                         "qel: job %s is being run in %s by another qel; this run does not start (run it again "
                         "when that run has ended).\n",
                         c.job.c_str(), out.folder.empty() ? "./" : out.folder.c_str());
            return kExitRunStopped;
        case StagedOutputs::Taken::kFailed: return give_up(out, "write the report", out.report_file());
    }
    switch (out.staged.stage_results(out.results)) {
        case StagedOutputs::Taken::kTaken: break;
        case StagedOutputs::Taken::kBusy:
            std::fprintf(stderr,
                         "qel: the results-transfer file %s is being written by another qel; this run does not "
                         "start (run it again when that run has ended, or give it a results file of its own with "
                         "--results FILE).\n", out.results.c_str());
            out.staged.discard();
            return kExitRunStopped;
        case StagedOutputs::Taken::kFailed: {
            const int why = errno;
            const bool last = regular_file_at(out.results);
            errno = why;
            return give_up(out, last ? "remove the last run's results-transfer file" : "write the results-transfer file",
                           out.results);
        }
    }
    if (const int status = check_report_owner(c, out); status != kGoOn) return status;

    copy_setting(settings->report_folder, out.staged.report_folder);
    if (out.rtf)
        std::snprintf(settings->rtf_document, sizeof settings->rtf_document, "%s",
                      (out.staged.report_folder + c.job + ".rtf").c_str());
    g_staged_names = {out.staged.report_folder, out.folder, out.staged.results, out.staged.results_final, ""};
    return kGoOn;
}

// The run's messages, read back from its results as a host reads them.
// The failures among them ("Errors ...; failed checks ..."), empty when the
// design has none.
std::string show_run_messages(const std::string& results, const std::string& install, const std::string& input) {
    const RunResults run = read_run_results(results);
    const std::vector<RunMessage>& messages = run.messages;
    const MessageTexts texts = run_message_texts(messages, install);
    if (messages.empty()) {
        std::printf("The run recorded no messages.\n");
    } else {
        const RunInput run_input(input);
        const std::vector<std::string> lines =
            message_lines(messages, texts, install, run_input.run_unit_system(), run_input.design_code(),
                          run.component_names, &run_input);
        std::printf("Messages of the run (%zu):\n", lines.size());
        for (const std::string& line : lines) std::printf("  %s\n", line.c_str());
    }
    return run_failed(messages, texts) ? failure_summary(messages, texts) : std::string();
}

// How the engine's run ended.
struct RunEnd {
    bool finished = false;       // the engine returned
    bool setup_stopped = false;  // set-up announced its failure
    bool output_failed = false;  // an output or scratch file was not written whole
    int child_signal = 0;        // the signal that ended the run, 0 none
};

// The child's exit status when set-up stopped the run, and when a file of the
// run could not be written whole.
constexpr int kChildSetupStopped = 1;
constexpr int kChildOutputFailed = 2;

// A signal the host received while the run went on: SIGINT, SIGTERM, SIGHUP.
volatile std::sig_atomic_t g_signal = 0;

extern "C" void note_signal(int signal_number) { g_signal = signal_number; }

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Runs the engine in a child process: an interrupted run is ended there,
// and this process, which holds the names of the staged files, removes them.
// From the first file the run stages on, a signal that would end the host
// is only noted: the host then removes what it staged and ends itself.
void note_stop_signals() {
    struct sigaction action{};
    action.sa_handler = note_signal;
    sigemptyset(&action.sa_mask);
    for (const int sig : kStopSignals) sigaction(sig, &action, nullptr);
}

extern "C" void note_child(int) {}

// The child's exit status when the engine library could not be loaded.
constexpr int kChildNotLoaded = 3;

using EngineEntry = decltype(&QEL);

// The engine's entry point, loaded as a host application loads the library:
// only the run's own process maps the engine and sets up its blocks, the
// host that waits for it does neither. The library is the one beside this
// program (never one of the current folder or of a search path); nullptr,
// said on the console, when it cannot be loaded.
EngineEntry load_engine() {
    std::string path = program_folder();
    if (path.empty()) {
        std::printf("*** The engine library could not be loaded: this program's folder is not known: %s\n",
                    std::strerror(errno));
        return nullptr;
    }
    path += QEL_ENGINE_LIBRARY;
    void* library = dlopen(path.c_str(), RTLD_NOW);
    void* entry = library == nullptr ? nullptr : dlsym(library, "QEL");
    if (entry == nullptr) {
        std::printf("*** The engine library could not be loaded: %s\n", dlerror());
        return nullptr;
    }
    return reinterpret_cast<EngineEntry>(entry);
}

RunEnd run_engine(const CommandLine& c, const std::string& results) {
    std::fflush(nullptr);
    RunEnd end;
    // The stop signals and the child's end are held back outside the wait
    // below, which takes them as they come: none is lost between a look and
    // the wait.
    sigset_t held{}, before{};
    sigemptyset(&held);
    for (const int sig : kStopSignals) sigaddset(&held, sig);
    sigaddset(&held, SIGCHLD);
    struct sigaction child_ended{}, child_before{};
    child_ended.sa_handler = note_child;
    sigemptyset(&child_ended.sa_mask);
    child_ended.sa_flags = SA_NOCLDSTOP;
    sigaction(SIGCHLD, &child_ended, &child_before);
    sigprocmask(SIG_BLOCK, &held, &before);
    const auto restore = [&] {
        sigprocmask(SIG_SETMASK, &before, nullptr);
        sigaction(SIGCHLD, &child_before, nullptr);
    };
    const pid_t child = fork();
    if (child < 0) {
        restore();
        std::printf("*** The run could not be started: %s\n", std::strerror(errno));
        return end;
    }
    if (child == 0) {
        for (const int sig : kStopSignals) signal(sig, SIG_DFL);
        signal(SIGCHLD, SIG_DFL);
        sigprocmask(SIG_SETMASK, &before, nullptr);
        if (g_signal != 0) _exit(128 + g_signal);
        platform_set_sink(print_line);
        const EngineEntry engine = load_engine();
        if (engine == nullptr) {
            std::fflush(nullptr);
            _exit(kChildNotLoaded);
        }
        engine(0, c.install.c_str(), c.input.c_str(), c.mode.c_str(), c.job.c_str(), results.c_str());
        std::fflush(nullptr);
        _exit(!g_failed_outputs.empty() ? kChildOutputFailed : g_setup_stopped ? kChildSetupStopped : 0);
    }
    bool stopped = false;
    int raw = 0;
    for (;;) {
        if (g_signal != 0 && !stopped) {
            // A run stopped by job control takes the signal once it goes on.
            kill(child, SIGTERM);
            kill(child, SIGCONT);
            stopped = true;
        }
        const pid_t done = waitpid(child, &raw, WNOHANG);
        if (done == child) break;
        if (done < 0 && errno != EINTR) {
            restore();
            return end;
        }
        // Until the child ends or a stop signal comes.
        if (done == 0) sigsuspend(&before);
    }
    restore();
    if (WIFEXITED(raw)) {
        const int code = WEXITSTATUS(raw);
        end.finished = code == 0 || code == kChildSetupStopped || code == kChildOutputFailed;
        end.setup_stopped = code == kChildSetupStopped;
        end.output_failed = code == kChildOutputFailed;
    } else if (WIFSIGNALED(raw)) {
        end.child_signal = WTERMSIG(raw);
    }
    return end;
}

// Size of a file, -1 when there is none.
long long file_size(const std::string& path) {
    struct stat st{};
    return stat(path.c_str(), &st) == 0 ? static_cast<long long>(st.st_size) : -1;
}

// Puts the staged outputs on the disk, each closed by the lines that name
// the input whose run wrote them. False when one could not be written whole
// (named, with the reason).
bool finish_staged(const RunOutputs& out, bool results_written) {
    auto finish = [](const std::string& staged, const std::string& final_path, const std::string& text) {
        if (StagedOutputs::finish_file(staged, text)) return true;
        std::printf("*** Cannot write %s: %s.\n", final_path.c_str(), std::strerror(errno));
        return false;
    };
    bool ok = true;
    if (results_written && out.staged.results_staged && !out.staged.results_discarded) {
        const std::size_t cut = out.staged.results_final.find_last_of('/');
        const std::string results_folder = cut == std::string::npos ? "" : out.staged.results_final.substr(0, cut + 1);
        ok = finish(out.staged.results, out.results,
                    results_input_lines(relative_name(out.input, results_folder), out.job));
    }
    for (const char* ext : {".ZTO", ".ZFD", ".rtf"}) {
        const std::string staged = out.staged.report_folder + out.job + ext;
        if (!ok || !regular_file_at(staged)) continue;
        if (std::string(ext) == ".rtf") {
            ok = finish_rtf(staged, out.input_name);
            if (!ok) std::printf("*** Cannot write %s: %s.\n", (out.folder + out.job + ext).c_str(), std::strerror(errno));
            continue;
        }
        const std::string text = std::string(ext) == ".ZTO" ? report_input_line(out.input_name) : std::string();
        ok = finish(staged, out.folder + out.job + ext, text);
    }
    return ok;
}

// Moves the outputs of a run into place and names them; the exit status. A
// complete run's outputs take the place of the last run's; a run that set-up
// stopped, or that left its report unwritten, leaves the last outputs as
// they were, and its results file, which says why it stopped, takes the
// place only of none. A run that could not write an output whole leaves the
// last outputs as they were and puts none of its own in place.
int install_outputs(RunOutputs& out, const RunEnd& end, const std::string& failures) {
    const bool setup_stopped = end.setup_stopped;
    const bool design_failed = !failures.empty();
    int status = setup_stopped ? kExitRunStopped : kExitDone;
    const std::string staged_report = out.staged.report_folder + out.job + (out.rtf ? ".rtf" : ".ZTO");
    const bool report_written = file_exists(staged_report);
    const bool results_written = file_size(out.staged.results) > 0 || !out.staged.results_staged;
    if (end.output_failed || !finish_staged(out, results_written)) {
        out.staged.discard();
        std::printf("*** The run could not write its outputs whole; the last outputs are left as they were.\n");
        return kExitRunStopped;
    }
    const bool complete = !setup_stopped && report_written && results_written;

    bool results_installed = false;
    const std::string& final_results = out.staged.results_final;
    if (results_written && (complete || !regular_file_at(final_results))) {
        results_installed = out.staged.install_results();
        if (!results_installed) {
            std::printf("*** The results-transfer file could not be put in place: %s: %s\n", final_results.c_str(),
                        std::strerror(errno));
            status = kExitRunStopped;
        }
    } else if (results_written) {
        std::printf("*** The last results-transfer file is left as it was: %s\n", final_results.c_str());
    }
    bool reports_installed = false;
    if (complete) {
        reports_installed = true;
        for (const char* ext : {".ZTO", ".ZFD", ".rtf"}) {
            if (out.staged.install_report(out.folder, out.job + ext)) continue;
            std::printf("*** The report file could not be put in place: %s: %s\n",
                        (out.folder + out.job + ext).c_str(), std::strerror(errno));
            reports_installed = false;
            status = kExitRunStopped;
        }
    }
    out.staged.discard();

    if (results_installed) std::printf("Results-transfer file: %s\n", out.results.c_str());
    else if (!results_written) {
        std::printf("*** No results-transfer file was written: %s\n", out.results.c_str());
        status = kExitRunStopped;
    }
    if (reports_installed && file_exists(out.report)) std::printf("Report: %s\n", out.report.c_str());
    if (reports_installed && out.rtf && file_exists(out.rtf_document))
        std::printf("RTF report: %s\n", out.rtf_document.c_str());
    if (!setup_stopped && !report_written) {
        // Set-up went through, so the output driver ran: its report is missing.
        std::printf("*** No report was written: %s\n", out.report_file().c_str());
        status = kExitRunStopped;
    }
    if (status == kExitDone && design_failed) {
        std::printf("*** The design has Errors or failed checks (see the messages above): %s.\n", failures.c_str());
        status = kExitDesignFailed;
    }
    return status;
}

void remove_run_temp(const std::string& run_temp, bool keep) {
    if (run_temp.empty()) return;
    if (keep) {
        std::printf("Temporary folder kept: %s\n", run_temp.c_str());
        return;
    }
    std::error_code ignored;
    std::filesystem::remove_all(run_temp, ignored);
}

}  // namespace

// The host's steps, in order: read_command_line (print_option, run_option);
// print_or_preview of a stored report, or prepare_run (input, job name,
// outputs staged, the job locked and its last report's input checked); the
// run's own temporary folder; the engine's run in a child process
// (run_engine); show_run_messages; install_outputs with the exit status; the
// temporary folder removed unless kept. An interrupted run removes what it
// staged and its temporary folder and ends with 128 + the signal.
int main(int argc, char** argv) {
    HostSettings* settings = platform_settings();
    CommandLine c;
    if (const int status = read_command_line(argc, argv, c, settings); status != kGoOn) return status;
    if (!c.print_target.empty() || !c.preview_target.empty()) return print_or_preview(c);
    if (c.print_options_given) return usage_error("--pdf, --pages, --copies and --paper go with --print");
    if (c.input.empty()) return usage_error("no input file given");

    RunOutputs out;
    note_stop_signals();
    if (const int status = prepare_run(c, settings, out); status != kGoOn) return status;
    if (g_signal != 0) {
        out.staged.discard();
        return 128 + g_signal;
    }

    const std::string run_temp = make_run_temp_folder();
    if (run_temp.empty()) {
        std::printf("*** No temporary folder of its own could be made; the run uses the system's.\n");
    } else {
        setenv("TMPDIR", run_temp.c_str(), 1);
        // No one but the run reads its scratch files unless the folder is kept.
        settings->scratch_in_memory = c.keep_temp ? 2 : 1;
        out.staged.note_run(run_temp);
        g_staged_names.temp_folder = run_temp;
    }

    const RunEnd end = run_engine(c, out.staged.results);
    if (g_signal != 0 || !end.finished) {
        out.staged.discard();
        remove_run_temp(run_temp, c.keep_temp);
        if (g_signal != 0) {
            std::printf("*** The run was interrupted (signal %d); the last outputs are left as they were.\n",
                        static_cast<int>(g_signal));
            std::fflush(nullptr);
            return 128 + g_signal;
        }
        if (end.child_signal != 0)
            std::printf("*** The run ended abnormally (signal %d); the last outputs are left as they were.\n",
                        end.child_signal);
        else
            std::printf("*** The run ended abnormally; the last outputs are left as they were.\n");
        return kExitRunStopped;
    }
    const std::string failures = show_run_messages(out.staged.results, c.install, c.input);
    const int status = install_outputs(out, end, failures);
    remove_run_temp(run_temp, c.keep_temp);
    return status;
}
