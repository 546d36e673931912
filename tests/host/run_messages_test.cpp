// The run's messages as the host lists them, and the exit status they give:
// a run with an Error, one with a failed check, one with warnings that are
// no failures, and a clean one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/host_run.h"
#include "host/run_messages.h"
#include "test_support.h"

namespace {

std::vector<RunMessage> messages_of(const std::string& results_text) {
    TempFolder work;
    write_file(work.file("R.ZTR"), results_text);
    return read_run_messages(work.file("R.ZTR"));
}

const std::string kInstall = QEL_STAGED_INSTALL;

TEST(RunMessages, ReadsTheMessageLinesOfTheResults) {
    const std::vector<RunMessage> m = messages_of(
        "ShellThk,14.000000,0\n"
        "Message,Warning; 203;127;15.179798; 0;14.000000; 0,0\n"
        "Message,Error;2008; 0;1.000000; 0;0.000000; 0,0\n");
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].kind, "Warning");
    EXPECT_EQ(m[0].number, 203);
    EXPECT_EQ(m[0].component, 127);
    EXPECT_DOUBLE_EQ(m[0].value1, 15.179798);
    EXPECT_DOUBLE_EQ(m[0].value2, 14.0);
    EXPECT_EQ(m[1].kind, "Error");
    EXPECT_EQ(m[1].component, 0);
    EXPECT_TRUE(messages_of("").empty());
}

// Which runs failed their design: an Error, or a message the texts mark as a
// failed check, at any place in the run.
TEST(RunMessages, AnErrorOrAFailedCheckFailsTheRun) {
    const std::vector<MessageText> texts = load_message_texts(kInstall);
    struct Case {
        const char* results;
        bool failed;
    };
    const Case cases[] = {
        {"", false},                                                              // clean
        {"Message,Warning; 952;17;0.000000; 0;0.000000; 0,0\n"
         "Message,Note; 487;183;0.000000; 0;0.000000; 0,0\n", false},              // warnings, notes only
        {"Message,Error; 108;81;1301.000000; 0;0.000000; 0,0\n", true},           // an Error
        {"Message,Warning; 952;17;0.000000; 0;0.000000; 0,0\n"
         "Message,Warning; 203;127;15.179798; 0;14.000000; 0,0\n", true},          // thinner than required
        {"Message,Limit; 967;83;1.172150; 0;1.200000; 0,0\n", true},              // flange below design pressure
        {"Message,Warning; 344;17;0.000000; 0;0.000000; 0,0\n", true},            // P x di above its limit
        {"Message,Warning;2048;11;3.000000; 0;3.000000; 0,0\n", false},           // not checked: no failure
    };
    for (const Case& c : cases) EXPECT_EQ(run_failed(messages_of(c.results), texts), c.failed) << c.results;
}

TEST(RunMessages, ListsErrorsFirstWithNameTextAndValues) {
    const std::vector<MessageText> texts = load_message_texts(kInstall);
    const std::vector<std::string> lines = message_lines(
        messages_of("Message,Warning; 203;127;15.179798; 0;14.000000; 0,0\n"
                    "Message,Note;9901;183;0.000000; 0;0.000000; 0,0\n"
                    "Message,Error; 108; 0;1301.000000; 0;0.000000; 0,0\n"
                    "Message,Error; 108;81;1301.000000; 0;0.000000; 0,0\n"),
        texts, kInstall);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Error 108, the run: Material 1301 is not in the material files; its missing properties "
                         "are taken as 0.",
                         "Error 108, Nozzle flange A (81): Material 1301 is not in the material files; its missing "
                         "properties are taken as 0.",
                         "Warning 203, Kettle shell (127): The wall thickness, 14, is below the required "
                         "thickness, 15.1798.",
                         // A number the texts do not give (none records 9901) shows its values.
                         "Note 9901, Stiffening ring 1 (183): values 0, 0",
                     }));
}

// The host after a run: the messages, and the status 4 for a failed design.
TEST(RunMessages, TheHostListsTheMessagesAndExitsWithTheirStatus) {
    struct Case {
        const char* example;
        int status;
        const char* line;  // one line the host prints
    };
    const Case cases[] = {
        {"NOBUNDLE", 4, "  Error 108, Nozzle flange A (81): Material 1301 is not in the material files"},
        {"AKT_CS", 4, "  Warning 203, Kettle shell (127): The wall thickness, 14, is below the required thickness, 15.1798.\n"},
        {"BEM_WNF", 0, "  Warning 2048, Front tubesheet (11): The tube-to-tubesheet joint load was not checked"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.example);
        TempFolder work;
        ScopedTmpdir temp;
        const HostOutcome o = run_qel(copy_example(c.example, work.dir(), std::string(c.example) + ".ZTT"));
        EXPECT_EQ(o.status, c.status) << o.output;
        EXPECT_NE(o.output.find(c.line), std::string::npos) << o.output;
        const bool says_failed = o.output.find("*** The design has Errors or failed checks") != std::string::npos;
        EXPECT_EQ(says_failed, c.status == 4) << o.output;
    }
}

}  // namespace
