// The command-line host: usage errors, unreadable input and a complete run.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "host/host_run.h"
#include "test_support.h"

namespace {

using Outcome = HostOutcome;
Outcome run_host_env(const std::string& env, const std::string& args) { return run_qel_env(env, args); }
Outcome run_host(const std::string& args) { return run_qel(args); }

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
        {"--material-entries /no/such/answers.txt in.ZTT", "cannot read the material entries /no/such/answers.txt"},
        // A folder is no answers file.
        {"--material-entries /tmp in.ZTT", "cannot read the material entries /tmp"},
        {"--load-cases /tmp in.ZTT", "cannot read the load-case answers /tmp"},
        {"--change-replies /tmp in.ZTT", "cannot read the change-code replies /tmp"},
    };
    for (const Case& c : cases) {
        const Outcome o = run_host(c.args);
        EXPECT_EQ(o.status, 2) << c.args;
        EXPECT_NE(o.output.find(c.says), std::string::npos) << c.args << "\n" << o.output;
    }
}

TEST(QelHost, RunsADesignAndSaysWhereTheResultsAre) {
    TempFolder work;
    const std::string input = copy_example("BEM_CS", work.dir(), "E101.ZTT");
    const Outcome o = run_host(input);
    // A clean design: its Warnings are no failed checks, status 0.
    EXPECT_EQ(o.status, 0) << o.output;
    EXPECT_NE(o.output.find("  Warning 785, the run: The tubesheet thickness built, 3.5 in"), std::string::npos)
        << o.output;
    EXPECT_EQ(o.output.find("*** The design has Errors or failed checks"), std::string::npos) << o.output;
    EXPECT_NE(o.output.find("VANTO -> Starting the QEL calculation..."), std::string::npos);
    EXPECT_NE(o.output.find("VANTO -> QEL calculation is done."), std::string::npos);
    ASSERT_EQ(printed_path(o.output, "Results-transfer file"), work.file("E101.ZTR")) << o.output;
    ASSERT_EQ(printed_path(o.output, "Report"), work.file("E101.ZTO")) << o.output;
    EXPECT_EQ(occurrences(read_file(work.file("E101.ZTR")), "ArMatsCompName,"), 1);
    const std::string report = read_file(work.file("E101.ZTO"));
    EXPECT_EQ(occurrences(report, "[Section Start] DetMainComp\r\n"), 1);
    EXPECT_EQ(occurrences(report, "[Section End]\r\n"), 8);
    EXPECT_EQ(o.output.find("RTF report"), std::string::npos);

    // With --rtf the RTF library writes its document beside the input.
    const Outcome rtf = run_host("--rtf --job J7 " + input);
    EXPECT_TRUE(run_completed(rtf.status)) << rtf.output;
    ASSERT_EQ(printed_path(rtf.output, "RTF report"), work.file("J7.rtf")) << rtf.output;
    EXPECT_EQ(occurrences(read_file(work.file("J7.rtf")), "Shells, heads and covers\\par\n"), 1);
}

}  // namespace

namespace {

// Entries of a folder.
std::vector<std::string> entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
    return names;
}

TEST(QelHost, EachRunHasItsOwnTemporaryFolderRemovedAfterwards) {
    TempFolder work;
    TempFolder system;
    const std::string input = copy_example("BEM_CS", work.dir(), "E101.ZTT");
    const std::string env = "TMPDIR=" + system.path.string() + " ";

    Outcome o = run_host_env(env, input);
    EXPECT_TRUE(run_completed(o.status)) << o.output;
    EXPECT_TRUE(entries(system.path.string()).empty()) << o.output;
    EXPECT_EQ(printed_path(o.output, "Report"), work.file("E101.ZTO")) << o.output;

    o = run_host_env(env, "--keep-temp " + input);
    EXPECT_TRUE(run_completed(o.status)) << o.output;
    const std::vector<std::string> kept = entries(system.path.string());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].rfind("qel-run-", 0), 0u);
    EXPECT_NE(o.output.find("Temporary folder kept: " + system.dir() + kept[0] + "/"), std::string::npos) << o.output;
}

TEST(QelHost, FoldersAndPathsThatDoNotFitTheirTextsAreABadCommandLine) {
    TempFolder work;
    const std::string input = work.file("E101.ZTT");
    write_file(input, "\"test\"\n\"MolvaTech/Z-TOR\"\n");
    // A readable input 260 characters deep.
    std::string deep = work.dir();
    while (deep.size() < 250) deep += std::string(40, 'd') + "/";
    std::filesystem::create_directories(deep);
    const std::string long_input = deep + "E101.ZTT";
    write_file(long_input, "\"test\"\n\"MolvaTech/Z-TOR\"\n");
    ASSERT_GT(long_input.size(), 255u);
    std::string answers = work.dir();
    while (answers.size() < 260) answers += "a";
    write_file(answers, "");
    const std::string long_folder = "/" + std::string(300, 'f');
    // An input path that fits (252 characters) whose staged report folder,
    // the folder with ".qel-E101-XXXXXX/", does not.
    std::string near = work.dir() + "near/";
    near += std::string(252 - near.size() - 9, 'n') + "/";
    std::filesystem::create_directories(near);
    const std::string near_input = near + "E101.ZTT";
    write_file(near_input, "\"test\"\n\"MolvaTech/Z-TOR\"\n");
    ASSERT_EQ(near_input.size(), 252u);
    // A results file name of 250 bytes: its staged name "<name>.qel-XXXXXX"
    // would be a name of 261 bytes.
    const std::string long_results = std::string(246, 'R') + ".ZTR";

    struct Case {
        std::string args;
        std::string says;
    };
    const Case cases[] = {
        {"--install " + long_folder + " " + input, "the install folder is longer than 255 characters"},
        {"--data-folder " + long_folder + " " + input, "--data-folder is longer than 255 characters"},
        {"--material-entries " + answers + " " + input, "--material-entries is longer than 255 characters"},
        {long_input, "the input path is longer than 255 characters"},
        {near_input, "the input's folder leaves no room for the run's staged report folder " + near +
                         ".qel-E101-XXXXXX/, longer than 255 characters"},
        {"--results " + work.file(long_results) + " " + input,
         "the results-transfer file's name leaves no room for its staged name " + long_results +
             ".qel-XXXXXX, longer than 255 bytes"},
    };
    for (const Case& c : cases) {
        const Outcome o = run_host(c.args);
        EXPECT_EQ(o.status, 2) << c.says << "\n" << o.output;
        EXPECT_NE(o.output.find(c.says), std::string::npos) << o.output;
        EXPECT_EQ(o.output.find("Starting"), std::string::npos) << c.says;
    }
}

TEST(QelHost, JobNames) {
    TempFolder work;
    const std::string input = copy_example("BEM_CS", work.dir(), "BEM_fixed_carbon_steel.ZTT");

    // The default job name is made from the base name so that it can name files.
    Outcome o = run_host(input);
    EXPECT_TRUE(run_completed(o.status)) << o.output;
    EXPECT_EQ(printed_path(o.output, "Report"), work.file("BEM_fixed_carbo.ZTO")) << o.output;
    EXPECT_EQ(occurrences(read_file(work.file("BEM_fixed_carbo.ZTO")), "[Section Start] DetMainComp\r\n"), 1);

    const std::string odd = copy_example("BEM_CS", work.dir(), "e 101+x.ZTT");
    o = run_host("'" + odd + "'");
    EXPECT_TRUE(run_completed(o.status)) << o.output;
    EXPECT_EQ(printed_path(o.output, "Report"), work.file("e_101_x.ZTO")) << o.output;
    EXPECT_EQ(occurrences(read_file(work.file("e_101_x.ZTO")), "[Section Start] DetMainComp\r\n"), 1);
    // The results file keeps the input's own base name.
    EXPECT_EQ(printed_path(o.output, "Results-transfer file"), work.file("e 101+x.ZTR")) << o.output;

    // A job name given that cannot name files, the empty one included, is a
    // bad command line.
    for (const char* bad : {"../E101", ""}) {
        o = run_host("--job '" + std::string(bad) + "' " + input);
        EXPECT_EQ(o.status, 2) << bad;
        EXPECT_NE(o.output.find("the job name \"" + std::string(bad) + "\" cannot name files"), std::string::npos)
            << o.output;
        EXPECT_EQ(o.output.find("Starting"), std::string::npos);
    }
}

}  // namespace
