// Runs the command-line host as a person would and keeps what it printed.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "test_support.h"

struct HostOutcome {
    int status;  // exit status, -1 when the host did not exit normally
    std::string output;
};

// The host program `binary` run with `args`; `env` ("NAME=value " or "")
// goes before the command.
inline HostOutcome run_host_program(const std::string& env, const std::string& binary, const std::string& args) {
    const std::string command = env + binary + " " + args + " 2>&1";
    HostOutcome out{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return out;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out.output += buffer;
    const int raw = pclose(pipe);
    out.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return out;
}

// The built host, as run_host_program.
inline HostOutcome run_qel_env(const std::string& env, const std::string& args) {
    return run_host_program(env, QEL_HOST_BINARY, args);
}

inline HostOutcome run_qel(const std::string& args) { return run_qel_env("", args); }

// Copies the shipped example `name`.ZTT (or, when no example has the name,
// the fixture of tests/host/fixtures) into `folder` (ending in "/") as `as`;
// returns the copy's path.
inline std::string copy_example(const std::string& name, const std::string& folder, const std::string& as) {
    const std::string copy = folder + as;
    const std::string example = std::string(QEL_SOURCE_DIR) + "/examples/" + name + ".ZTT";
    const std::string fixture = std::string(QEL_SOURCE_DIR) + "/tests/host/fixtures/" + name + ".ZTT";
    std::filesystem::copy_file(std::filesystem::exists(example) ? example : fixture, copy,
                               std::filesystem::copy_options::overwrite_existing);
    return copy;
}

// How often `part` occurs in `text`.
inline int occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

// The path after "`label`: " on a line of the host's output; "" when no
// line has it.
inline std::string printed_path(const std::string& output, const std::string& label) {
    const std::string lead = label + ": ";
    for (std::size_t at = output.find(lead); at != std::string::npos; at = output.find(lead, at + 1)) {
        if (at != 0 && output[at - 1] != '\n') continue;
        const std::size_t start = at + lead.size();
        return output.substr(start, output.find('\n', start) - start);
    }
    return "";
}

// Every file of a folder with its bytes, hidden ones and folders included
// (a folder as "<folder>", a link as "<link TARGET>", a pipe or device,
// which a read could wait on, as "<other>").
inline std::map<std::string, std::string> folder_state(const std::string& folder) {
    std::map<std::string, std::string> state;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        std::string& entry = state[e.path().filename().string()];
        if (e.is_symlink()) entry = "<link " + std::filesystem::read_symlink(e.path()).string() + ">";
        else if (e.is_directory()) entry = "<folder>";
        else if (e.is_regular_file()) entry = read_file(e.path().string());
        else entry = "<other>";
    }
    return state;
}
