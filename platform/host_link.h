// The link between our stand-ins for the package's host libraries and the
// program that plays the host.
//
// The engine talks to its host only through the platform libraries (the
// message bridge, the host services, the RTF report library, ...). Here those
// libraries hand everything they are told to one sink that the host program
// installs, and answer their questions from host settings that the host
// program fills in from its command line.
#pragma once

#include <cstdint>

#define PLATFORM_API extern "C" __attribute__((visibility("default")))

// What a line sent to the host is.
enum HostChannel : std::int32_t {
    HOST_MESSAGE = 1,          // message bridge text ("VANTO -> ...")
    HOST_TRACE = 2,            // trace line at a level 1..3
    HOST_CONSOLE = 3,          // host console line
    HOST_FATAL_NOTICE = 4,     // a set-up failure was announced
    HOST_UNOPENABLE_FILE = 5,  // a file could not be opened; text is its path
    HOST_END_OF_CALCULATION = 6,
    HOST_TRACE_LEVEL = 7,      // the input set the trace level; level holds it
    HOST_OUTPUT_FAILED = 8,    // an output could not be written whole: "PATH: REASON"; level the errno
};

// Receives every line: channel, level (trace lines and level changes; else 0)
// and the text (never null).
using HostSink = void (*)(HostChannel channel, std::int64_t level, const char* text);

// Host settings the host-services stand-in answers from. Texts are
// NUL-terminated copies; the defaults let a run complete.
struct HostSettings {
    char data_folder[256];     // host data folder; "" none
    char further_folder[256];  // the second folder service; "" none
    std::int64_t asme_edition_year;  // 0: the ASME material library is not in use
    std::int64_t material_option;    // host's material-standard option
    std::int64_t trace_level;        // lines at or below this level are shown; 0 none
    std::int64_t rtf_enabled;        // 1: report goes to the RTF library
    char install_folder[256];  // the package's install folder (material libraries read their data there)
    char rtf_document[512];    // the RTF report the RTF library writes with rtf_enabled; "" none
    char material_entries[256];  // file of answers for the input boxes; "" none (every box is cancelled)
    char load_case_answers[256];  // answer file of the tubesheet load-case component; "" none (not registered)
    char change_replies[256];     // replies to the change-code editor's pages; "" none (every page is cancelled)
    char report_folder[256];      // folder the report files are written to, ending in "/"; "" the work folder
    // The run's scratch files ("TMP"): 0 on the disk as they are written;
    // 1 held in memory, the temporary folder being the run's own and
    // discarded unseen; 2 held in memory and written to the folder as the
    // run ends, for the folder is kept to be looked at.
    std::int64_t scratch_in_memory;
};

PLATFORM_API void platform_set_sink(HostSink sink);
PLATFORM_API HostSettings* platform_settings();
// Puts every setting back to its default (no folders, year 0, option 0,
// trace level 0, no RTF, no answers for the input boxes, the load-case
// component or the change-code editor) and removes the sink; the whole
// platform's reset is platform_reset (platform/platform_reset.h).
void host_link_reset();

// Sends one line to the installed sink (nothing without one).
PLATFORM_API void platform_send(HostChannel channel, std::int64_t level, const char* text);
// Tells the host that the file at `path` could not be written whole (a
// write, flush or close failed with `error`, an errno value): the run's
// outputs are not complete.
PLATFORM_API void platform_output_failed(const char* path, int error);
