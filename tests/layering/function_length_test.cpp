// No function of the production code runs over 200 lines: a longer one is
// cut at its own steps, one function a step.
//
// The test runs tools/long_functions.sh (Universal Ctags) over the checkout
// and fails on every function it lists. So that it cannot pass by reading
// nothing, the same script first reads a small tree of its own with functions
// of 200 and 201 lines, in a production folder and outside one, and must list
// exactly the long ones of the production folder.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <sys/wait.h>

#include "test_paths.h"
#include "test_support.h"

namespace {

constexpr int kMaxLines = 200;

struct ScriptRun {
    std::string out;
    int status = -1;
};

// The script's standard output and exit status on `tree` (its standard
// error goes to the test's).
ScriptRun long_functions(const std::string& tree) {
    const std::string command = std::string("bash '") + QEL_SOURCE_DIR + "/tools/long_functions.sh' " +
                                std::to_string(kMaxLines) + " '" + tree + "'";
    ScriptRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

// A function `name` of exactly `lines` lines, its head on the first and its
// closing brace on the last.
std::string function_of(const std::string& head, int lines) {
    std::string text = head + " {\n";
    for (int i = 2; i < lines; ++i) text += "    total += " + std::to_string(i) + ";\n";
    return text + "}\n";
}

TEST(FunctionLength, ScriptFindsTheLongFunctionsOfAFixture) {
    const TempFolder tree;
    std::filesystem::create_directories(tree.path / "tubesheets");
    std::filesystem::create_directories(tree.path / "tests");
    // Line 1 a comment, line 2 the counter; then 200 lines of the first
    // function (lines 3-202), 201 of the second (203-403), and a class whose
    // member function has 201 lines (its head on line 406).
    write_file(tree.file("tubesheets/steps.cpp"),
               "// fixture\nint total = 0;\n" + function_of("void at_the_limit()", kMaxLines) +
                   function_of("void one_line_over()", kMaxLines + 1) + "struct Plate {\n    int total = 0;\n" +
                   function_of("void member_over()", kMaxLines + 1) + "};\n");
    // A test folder is not production code.
    write_file(tree.file("tests/long_test.cpp"), "int total = 0;\n" + function_of("void test_body()", 500));
    const ScriptRun run = long_functions(tree.path.string());
    ASSERT_EQ(run.status, 0) << "tools/long_functions.sh failed (Universal Ctags installed?)";
    EXPECT_EQ(run.out,
              "201 member_over tubesheets/steps.cpp:406\n"
              "201 one_line_over tubesheets/steps.cpp:203\n");
}

TEST(FunctionLength, NoProductionFunctionOverTheLimit) {
    const ScriptRun run = long_functions(QEL_SOURCE_DIR);
    ASSERT_EQ(run.status, 0) << "tools/long_functions.sh failed (Universal Ctags installed?)";
    EXPECT_EQ(run.out, "") << "functions over " << kMaxLines << " lines (lines, name, file:line); cut each at its steps";
}

}  // namespace
