// The command-line host: usage errors, unreadable input and a complete run.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "test_support.h"

namespace {

struct Outcome {
    int status;
    std::string output;
};

Outcome run_host(const std::string& args) {
    const std::string command = std::string(QEL_HOST_BINARY) + " " + args + " 2>&1";
    Outcome out{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return out;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out.output += buffer;
    const int raw = pclose(pipe);
    out.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return out;
}

TEST(QelHost, BadCommandLinesExitWithStatus2AndSayWhy) {
    struct Case {
        const char* args;
        const char* says;
    };
    const Case cases[] = {
        {"", "no input file given"},
        {"--trace", "--trace needs a value"},
        {"--trace x in.ZTT", "--trace needs a whole number"},
        {"--bogus in.ZTT", "unknown option --bogus"},
        {"a.ZTT b.ZTT", "only one input file"},
        {"/no/such/folder/E101.ZTT", "cannot read the input file /no/such/folder/E101.ZTT"},
    };
    for (const Case& c : cases) {
        const Outcome o = run_host(c.args);
        EXPECT_EQ(o.status, 2) << c.args;
        EXPECT_NE(o.output.find(c.says), std::string::npos) << c.args << "\n" << o.output;
    }
}

TEST(QelHost, RunsADesignAndSaysWhereTheResultsAre) {
    TempFolder work;
    const std::string input = work.file("E101.ZTT");
    write_file(input, "\"test\"\n\"MolvaTech/Z-TOR\"\n");
    const Outcome o = run_host(input);
    EXPECT_EQ(o.status, 0) << o.output;
    EXPECT_NE(o.output.find("VANTO -> Starting the QEL calculation..."), std::string::npos);
    EXPECT_NE(o.output.find("VANTO -> QEL calculation is done."), std::string::npos);
    EXPECT_NE(o.output.find("Results-transfer file: " + work.file("E101.ZTR")), std::string::npos);
    EXPECT_NE(o.output.find("Report: " + work.file("E101.ZTO")), std::string::npos);
}

}  // namespace
