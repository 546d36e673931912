// qel: the command-line host. It plays the host application: it passes one
// input file to the engine's QEL entry point, answers the host services from
// its options and prints every message the engine sends it.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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
#include "host/run_messages.h"

#ifndef QEL_DEFAULT_INSTALL
#define QEL_DEFAULT_INSTALL "install/"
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

const char* kUsage =
    "usage: qel [--install DIR] [--mode TEXT] [--job NAME] [--results FILE] [--trace N]\n"
    "           [--data-folder DIR] [--edition-year N] [--material-option N] [--rtf]\n"
    "           [--keep-temp] [--material-entries FILE] [--load-cases FILE]\n"
    "           [--change-replies FILE] INPUT.ZTT\n"
    "       qel [--install DIR] --print REPORT.ZTO [--pdf OUT.pdf] [--pages FIRST-LAST]\n"
    "           [--copies N] [--paper A4|letter]\n"
    "       qel [--install DIR] --preview REPORT.ZTO\n"
    "\n"
    "  --install DIR        install folder (default: the built install folder of this checkout)\n"
    "  --mode TEXT          run-mode text (default \"batch\")\n"
    "  --job NAME           job name, names the report files: 1 to 15 letters, digits, _ or -\n"
    "                       (default: the input's base name, cut to 15 characters, other\n"
    "                       characters written as _)\n"
    "  --results FILE       results-transfer file (default: INPUT's folder, base name + .ZTR)\n"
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
    "After a design run qel lists the run's messages, Errors first, one a line: kind,\n"
    "number, component and text.\n"
    "\n"
    "Exit status:\n"
    "  0  the run completed (a completed --print or --preview too)\n"
    "  1  --print or --preview failed\n"
    "  2  a bad command line\n"
    "  3  the run stopped at set-up, or an output could not be written\n"
    "  4  the run completed and recorded a message of kind Error or a failed check\n";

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

// The engine appends to its outputs, so the last run's files go before the
// run starts; otherwise one input run twice holds two copies of everything.
// Only regular files are removed (a symbolic link to one is emptied instead):
// a results path such as /dev/null is left alone. False, with the reason in
// errno, when an existing file could not be removed.
bool remove_last_output(const std::string& path) {
    struct stat st{};
    if (lstat(path.c_str(), &st) != 0) return errno == ENOENT || errno == ENOTDIR;
    if (S_ISREG(st.st_mode)) return unlink(path.c_str()) == 0;
    if (S_ISLNK(st.st_mode) && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        return truncate(path.c_str(), 0) == 0;
    return true;
}

// Whether the run will be able to create `path`: it is created and removed
// again, so that afterwards only the files the run wrote exist. False, with
// the reason in errno, when it cannot be created.
bool can_create(const std::string& path) {
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (fd >= 0) {
        close(fd);
        unlink(path.c_str());
        return true;
    }
    // What removing left in place (a device, a link): it must take writing.
    if (errno != EEXIST) return false;
    fd = open(path.c_str(), O_WRONLY | O_APPEND);
    if (fd < 0) return false;
    close(fd);
    return true;
}

// Whether two paths name one existing file.
bool same_file(const std::string& a, const std::string& b) {
    struct stat sa{}, sb{};
    return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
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
    std::string install = QEL_DEFAULT_INSTALL;
    std::string mode = "batch";
    std::string job;
    bool job_given = false;
    std::string results;
    std::string input;
    bool keep_temp = false;
    std::string print_target;
    std::string preview_target;
    PrintRequest print_request;
};

// A command line that is read through and the run goes on.
constexpr int kGoOn = -1;

// The options of printing a stored report: --print, --preview, --pdf,
// --pages, --copies, --paper with its value v. kGoOn, or the exit status.
int print_option(const std::string& arg, const char* v, CommandLine& c) {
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
    if (arg == "--install") c.install = v;
    else if (arg == "--mode") c.mode = v;
    else if (arg == "--job") {
        c.job = v;
        c.job_given = true;
    }
    else if (arg == "--results") c.results = v;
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
    return kGoOn;
}

// --print or --preview of a stored report.
int print_or_preview(CommandLine& c) {
    if (!c.print_target.empty() && !c.preview_target.empty()) return usage_error("--print and --preview go one at a time");
    if (!c.input.empty()) return usage_error("--print and --preview take no input file");
    if (!c.install.empty() && c.install.back() != '/' && c.install.back() != '\\') c.install += '/';
    if (!fits(c.install)) return too_long("the install folder");
    const std::string& report = c.print_target.empty() ? c.preview_target : c.print_target;
    if (!fits(report)) return too_long("the report path");
    return c.print_target.empty() ? preview_report(c.install, report)
                                  : print_report(c.install, report, c.print_request);
}

// The files a run writes beside its input.
struct RunOutputs {
    std::string folder, results, report, rtf_document;
    bool rtf = false;
    const std::string& report_file() const { return rtf ? rtf_document : report; }
};

// The input readable, the install folder, the job name and the output
// names; the last run's outputs removed and the new ones creatable. kGoOn,
// or the exit status.
int prepare_run(CommandLine& c, HostSettings* settings, RunOutputs& out) {
    struct stat st{};
    if (stat(c.input.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || access(c.input.c_str(), R_OK) != 0) {
        std::fprintf(stderr, "qel: cannot read the input file %s\n", c.input.c_str());
        return kExitBadCommandLine;
    }
    if (!c.install.empty() && c.install.back() != '/' && c.install.back() != '\\') c.install += '/';
    if (!fits(c.install)) return too_long("the install folder");
    if (!fits(c.input)) return too_long("the input path");
    copy_setting(settings->install_folder, c.install);

    const std::size_t slash = c.input.find_last_of("/\\");
    out.folder = slash == std::string::npos ? "" : c.input.substr(0, slash + 1);
    std::string base = slash == std::string::npos ? c.input : c.input.substr(slash + 1);
    if (const std::size_t dot = base.find_last_of('.'); dot != std::string::npos) base.resize(dot);
    if (!c.job_given) c.job = job_from_base(base);
    if (!valid_job_name(c.job))
        return usage_error(("the job name \"" + c.job + "\" cannot name files: use 1 to 15 letters, digits, _ or -").c_str());
    if (c.results.empty()) c.results = out.folder + base + ".ZTR";
    out.results = c.results;
    out.report = out.folder + c.job + ".ZTO";
    out.rtf_document = out.folder + c.job + ".rtf";
    out.rtf = settings->rtf_enabled != 0;
    if (out.rtf) std::snprintf(settings->rtf_document, sizeof settings->rtf_document, "%s", out.rtf_document.c_str());

    // Outputs replace the last run's, and a run whose results or report could
    // not be written does not start: it would look complete and write nothing.
    // An output named like the input would remove the input.
    for (const std::string& path : {out.results, out.report, out.folder + c.job + ".ZFD", out.rtf_document})
        if (same_file(path, c.input))
            return usage_error(("the output " + path + " would replace the input file").c_str());
    if (!remove_last_output(out.results))
        return output_error("remove the last run's results-transfer file", out.results);
    for (const char* ext : {".ZTO", ".ZFD", ".rtf"}) {
        const std::string path = out.folder + c.job + ext;
        if (!remove_last_output(path)) return output_error("remove the last run's report file", path);
    }
    if (!can_create(out.results)) return output_error("write the results-transfer file", out.results);
    if (!can_create(out.report_file())) return output_error("write the report", out.report_file());
    return kGoOn;
}

// The run's messages, read back from its results as a host reads them.
// The failures among them ("Errors ...; failed checks ..."), empty when the
// design has none.
std::string show_run_messages(const std::string& results, const std::string& install, const std::string& input) {
    const std::vector<RunMessage> messages = read_run_messages(results);
    const std::vector<MessageText> texts = load_message_texts(install);
    if (messages.empty()) {
        std::printf("The run recorded no messages.\n");
    } else {
        std::printf("Messages of the run (%zu):\n", messages.size());
        for (const std::string& line :
             message_lines(messages, texts, install, input_unit_system(input), input_design_code(input),
                           read_component_names(results)))
            std::printf("  %s\n", line.c_str());
    }
    return run_failed(messages, texts) ? failure_summary(messages, texts) : std::string();
}

// The files the run wrote (only those are named) and the exit status.
int name_outputs(const RunOutputs& out, const std::string& failures) {
    const bool design_failed = !failures.empty();
    int status = g_setup_stopped ? kExitRunStopped : kExitDone;
    if (file_exists(out.results)) {
        std::printf("Results-transfer file: %s\n", out.results.c_str());
    } else {
        std::printf("*** No results-transfer file was written: %s\n", out.results.c_str());
        status = kExitRunStopped;
    }
    if (file_exists(out.report)) std::printf("Report: %s\n", out.report.c_str());
    if (out.rtf && file_exists(out.rtf_document)) std::printf("RTF report: %s\n", out.rtf_document.c_str());
    if (!g_setup_stopped && !file_exists(out.report_file())) {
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

}  // namespace

// The host's steps, in order: read_command_line (print_option, run_option);
// print_or_preview of a stored report, or prepare_run (input, job name,
// outputs); the run's own temporary folder; the engine's run;
// show_run_messages; name_outputs and the exit status; the temporary folder
// removed unless kept.
int main(int argc, char** argv) {
    HostSettings* settings = platform_settings();
    CommandLine c;
    if (const int status = read_command_line(argc, argv, c, settings); status != kGoOn) return status;
    if (!c.print_target.empty() || !c.preview_target.empty()) return print_or_preview(c);
    if (c.input.empty()) return usage_error("no input file given");

    RunOutputs out;
    if (const int status = prepare_run(c, settings, out); status != kGoOn) return status;

    const std::string run_temp = make_run_temp_folder();
    if (run_temp.empty()) {
        std::printf("*** No temporary folder of its own could be made; the run uses the system's.\n");
    } else {
        setenv("TMPDIR", run_temp.c_str(), 1);
    }

    platform_set_sink(print_line);
    QEL(0, c.install.c_str(), c.input.c_str(), c.mode.c_str(), c.job.c_str(), c.results.c_str());

    const std::string failures = show_run_messages(c.results, c.install, c.input);
    const int status = name_outputs(out, failures);
    if (!run_temp.empty()) {
        if (c.keep_temp) {
            std::printf("Temporary folder kept: %s\n", run_temp.c_str());
        } else {
            std::error_code ignored;
            std::filesystem::remove_all(run_temp, ignored);
        }
    }
    return status;
}
