// The host-interface layer's state of the current run: window handle,
// tube-layout context and the folder texts with their accessors.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct HostInterfaceBlock {
    std::intptr_t window;            // HOST_WINDOW
    std::intptr_t layout_context;    // from QELTL only
    bool has_layout_install;         // QELTL gave the bridge an install folder
    char layout_install[256];        // the bridge's own copy of it
    char install[256];
    char work[256];
    char base[256];
    char temp[256];
    char input[256];                 // the input path as the host gave it
    char report_folder[256];         // where the report files go: the host's choice, else the work folder
    char job[16];
    std::int64_t host_word;          // set_host_word / get_host_word
};
extern HostInterfaceBlock HOST_INTERFACE;

// Longest job name: it must fit its 16-byte text.
constexpr std::size_t kMaxJobName = 15;

// Checks the texts a host passed before the run touches any file: "" when the
// run may go on, else the host console line that says why it cannot start (a
// job name that is not 1 to 15 letters, digits, "_" or "-"; an install folder
// or input path of 256 characters or more).
std::string refused_run_texts(const char* install, const char* input, const char* job);

void set_window_handle(std::intptr_t window);

// Splits the input path into work folder and base name, finds the temporary
// folder, and stores all texts for the host-interface layer and the engine.
void setup_paths(const char* install, const char* input, const char* run_kind, const char* mode,
                 const char* job);

// Engine half of the folder set-up: stores the texts blank-padded.
void B_SETUP(const char* install, std::int64_t install_len, const char* temp, std::int64_t temp_len,
             const char* work, std::int64_t work_len, const char* run_kind, std::int64_t kind_len,
             const char* base, std::int64_t base_len, const char* mode, std::int64_t mode_len,
             const char* job, std::int64_t job_len);

const char* get_install_folder();
const char* get_temp_folder();
const char* get_work_folder();
const char* get_file_base();
const char* get_job_name();
// The input path as the host gave it: the interface file is this file, read
// under no other name.
const char* get_input_path();
// The folder the report files (the formatted output file and the job's
// drawing file) are written to: the one the host names (a host that moves
// finished reports into place), else the work folder.
const char* get_report_folder();

// Low 24 bits of the calendar time as six hexadecimal digits ("%6.6X").
void make_time_name(char* buffer);

// Host-interface services that no step of a run calls; a host-interface
// caller may. Their text buffers hold kHostTextRoom bytes: a value that does
// not fit is refused (the buffer stays as it was), never cut.
constexpr std::size_t kHostTextRoom = 256;

// Copies the environment variable `name` into `buffer` when it is set (and
// fits); returns the length of the buffer's text either way. The second
// argument is not read.
std::int64_t get_env_text(const char* name, std::int64_t unused, char* buffer);

// A word of the host-interface layer: set_host_word stores `value` and
// returns it; get_host_word returns it. Cleared with every run's state.
std::int64_t set_host_word(std::int64_t value);
std::int64_t get_host_word();

// The install folder of a library of the package: `module_address` is an
// address inside that library (nullptr: none). When the library's path has a
// folder "XEQ" (any case), the part before it goes into `buffer` (ending in
// "/") and the result is 0. Otherwise the variable ZTOR is copied into
// `buffer` (0), and when that is not set or does not fit, the result is -1.
std::int64_t find_install_folder(const void* module_address, char* buffer);
