// Runs the command-line host as a person would and keeps what it printed.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

struct HostOutcome {
    int status;  // exit status, -1 when the host did not exit normally
    std::string output;
};

// `env` ("NAME=value " or "") goes before the command.
inline HostOutcome run_qel_env(const std::string& env, const std::string& args) {
    const std::string command = env + std::string(QEL_HOST_BINARY) + " " + args + " 2>&1";
    HostOutcome out{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return out;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out.output += buffer;
    const int raw = pclose(pipe);
    out.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return out;
}

inline HostOutcome run_qel(const std::string& args) { return run_qel_env("", args); }
