// The message recorder: once per (component, message) and run, the line it
// sends, the table that stays correct when full, and the run that starts
// with an empty table.
#include <gtest/gtest.h>

#include <string>

#include "common/component_master.h"
#include "common/fixed_array.h"
#include "common/message_table.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "services/held_outputs.h"
#include "services/message_recorder.h"
#include "services/result_writers.h"
#include "engine/qel.h"
#include "services/results_file.h"
#include "services/result_writers.h"
#include "test_support.h"

namespace {

class MessageRecorder : public ::testing::Test {
protected:
    void SetUp() override {
        capture_host();
        reset_run_state();
        path = folder.file("M.ZTR");
        open_results_file(path.c_str());
    }
    void TearDown() override { close_results_file(); }

    std::string lines() {
        std::fflush(RESULTS_FILE);
        return read_file(path);
    }
    static void message(std::int64_t component, std::int64_t number, std::int64_t kind = msg::kWarning,
                        float value1 = 0.0f, float value2 = 0.0f) {
        CURRENT_COMPONENT() = static_cast<float>(component);
        B_MESSAG(number, kind, 9, 9, 9, value1, value2, 9.0f, 9.0f);
    }

    TempFolder folder;
    std::string path;
};

TEST_F(MessageRecorder, SendsEachComponentAndMessageOnce) {
    message(11, 524, msg::kLimit, 1.25f, 2.5f);
    message(11, 524, msg::kLimit, 7.0f, 8.0f);
    message(12, 524, msg::kLimit, 3.0f, 0.0f);
    EXPECT_EQ(lines(),
              "Message,Limit; 524;11;1.250000; 0;2.500000; 0,0\n"
              "Message,Limit; 524;12;3.000000; 0;0.000000; 0,0\n");
}

// An Error is never swallowed by an earlier Warning or Note of the same
// number (a finding that a first pass notes and a later pass fails on): the
// note is sent once, the Error once; an Error first stops every later line of the pair, whatever its
// kind. The same holds for pairs beyond the fiftieth.
TEST_F(MessageRecorder, AnErrorAfterANoteOfTheSameNumberIsSent) {
    const struct {
        const char* what;
        std::int64_t component;
        std::int64_t kinds[3];
        const char* expected;
    } cases[] = {
        {"note, then error", 11, {msg::kNote, msg::kError, msg::kError},
         "Message,Note; 786;11;0.000000; 0;0.000000; 0,0\n"
         "Message,Error; 786;11;0.000000; 0;0.000000; 0,0\n"},
        {"warning, then error", 12, {msg::kWarning, msg::kWarning, msg::kError},
         "Message,Warning; 786;12;0.000000; 0;0.000000; 0,0\n"
         "Message,Error; 786;12;0.000000; 0;0.000000; 0,0\n"},
        {"error, then note", 13, {msg::kError, msg::kNote, msg::kError},
         "Message,Error; 786;13;0.000000; 0;0.000000; 0,0\n"},
    };
    for (const auto& c : cases) {
        reset_run_state();
        close_results_file();
        path = folder.file("E" + std::to_string(c.component) + ".ZTR");
        open_results_file(path.c_str());
        for (std::int64_t kind : c.kinds) message(c.component, 786, kind);
        EXPECT_EQ(lines(), c.expected) << c.what;
    }
    // Beyond the table's fifty entries.
    reset_run_state();
    close_results_file();
    path = folder.file("E50.ZTR");
    open_results_file(path.c_str());
    for (int m = 1; m <= 50; ++m) message(1, m);
    message(2, 786, msg::kNote);
    message(2, 786, msg::kError);
    message(2, 786, msg::kError);
    const std::string all = lines();
    EXPECT_NE(all.find("Message,Note; 786; 2;"), std::string::npos);
    EXPECT_EQ(all.find("Message,Error; 786; 2;"), all.rfind("Message,Error; 786; 2;"));
    EXPECT_NE(all.find("Message,Error; 786; 2;"), std::string::npos);
}

TEST_F(MessageRecorder, KindsNameTheLineAndTheExtraArgumentsDoNotShowInIt) {
    struct Case {
        std::int64_t kind;
        const char* line;
    };
    const Case cases[] = {
        {msg::kWarning, "Message,Warning; 100; 1;0.500000; 0;0.000000; 0,0\n"},
        {msg::kLimit, "Message,Limit; 101; 1;0.500000; 0;0.000000; 0,0\n"},
        {msg::kError, "Message,Error; 102; 1;0.500000; 0;0.000000; 0,0\n"},
        {msg::kSuggestion, "Message,Suggestion; 103; 1;0.500000; 0;0.000000; 0,0\n"},
        {msg::kNote, "Message,Note; 104; 1;0.500000; 0;0.000000; 0,0\n"},
    };
    std::string expected;
    for (const auto& c : cases) {
        message(1, 100 + c.kind, c.kind, 0.5f);
        expected += c.line;
    }
    EXPECT_EQ(lines(), expected);
}

TEST_F(MessageRecorder, TheComponentIsTheCurrentComponentTruncated) {
    CURRENT_COMPONENT() = 61.9f;
    B_MESSAG(886, msg::kWarning, 0, 0, 0, 0.05f, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(lines(), "Message,Warning; 886;61;0.050000; 0;0.000000; 0,0\n");
}

TEST_F(MessageRecorder, NumberZeroOrLessSendsNothing) {
    message(5, 0);
    message(5, -3);
    EXPECT_EQ(lines(), "");
}

TEST_F(MessageRecorder, AKindOutsideTheTableSendsNothingButSuppressesTheSameMessage) {
    message(5, 200, 7);
    message(5, 200, msg::kWarning);
    EXPECT_EQ(lines(), "");
}

TEST_F(MessageRecorder, MessagesOfComponentZeroAreSentEveryTime) {
    message(0, 773, msg::kNote, 1998.0f);
    message(0, 773, msg::kNote, 1998.0f);
    EXPECT_EQ(lines(),
              "Message,Note; 773; 0;1998.000000; 0;0.000000; 0,0\n"
              "Message,Note; 773; 0;1998.000000; 0;0.000000; 0,0\n");
    // They take no entry of the table.
    EXPECT_EQ(MESSAGE_TABLE.component(1), 0);
}

TEST_F(MessageRecorder, PairsBeyondTheFiftiethAreStillSentOnceEach) {
    for (int m = 1; m <= 50; ++m) message(1, m);
    EXPECT_EQ(MESSAGE_TABLE.component(50), 1);
    EXPECT_EQ(MESSAGE_TABLE.message(50), 50);
    message(2, 51);  // the 51st distinct pair
    message(2, 51);
    message(2, 52);
    message(2, 52);
    message(1, 50);  // a pair of the table
    const std::string all = lines();
    auto count = [&](const std::string& line) {
        std::size_t n = 0;
        for (std::size_t at = all.find(line); at != std::string::npos; at = all.find(line, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("Message,Warning;  51; 2;"), 1u);
    EXPECT_EQ(count("Message,Warning;  52; 2;"), 1u);
    EXPECT_EQ(count("Message,Warning;  50; 1;"), 1u);
}

TEST_F(MessageRecorder, EveryRunStartsWithAnEmptyTable) {
    message(11, 524);
    clear_message_table();
    message(11, 524);
    close_results_file();
    EXPECT_EQ(read_file(path),
              "Message,Warning; 524;11;0.000000; 0;0.000000; 0,0\n"
              "Message,Warning; 524;11;0.000000; 0;0.000000; 0,0\n");

    // A whole design run in between forgets the pairs of the earlier run.
    open_results_file(path.c_str());
    message(12, 600);
    close_results_file();
    QEL(0, QEL_STAGED_INSTALL, folder.file("E.ZTT").c_str(), "batch", "E", folder.file("E.ZTR").c_str());
    EXPECT_EQ(MESSAGE_TABLE.component(1), 0);
    open_results_file(path.c_str());
    message(12, 600);
    close_results_file();
    const std::string line = "Message,Warning; 600;12;0.000000; 0;0.000000; 0,0\n";
    const std::string all = read_file(path);
    ASSERT_GE(all.size(), 2 * line.size());
    EXPECT_EQ(all.substr(all.size() - 2 * line.size()), line + line);
}

TEST_F(MessageRecorder, NothingIsWrittenWithoutAFileAndTheRunGoesOn) {
    close_results_file();
    message(3, 300);
    EXPECT_TRUE(host_lines().empty());
    EXPECT_EQ(MESSAGE_TABLE.message(1), 300);
}

// A table index outside its table is contained (nothing beyond the table is
// touched) and recorded: an Error 2170 of the component in hand with the
// index and the table's size, once for each place of the code, and the place
// named by its table, routine, file and line, so that a run that passed
// through one never ends as a clean design.
void read_past_the_end(Array1<float, 3>& table, std::int64_t index) { table(index) = 5.0f; }

TEST_F(MessageRecorder, AnIndexOutsideItsTableIsAnErrorNamingTheTableAndTheRoutine) {
    Array1<float, 3> table;
    CURRENT_COMPONENT() = 38.0f;
    read_past_the_end(table, 4);
    read_past_the_end(table, 7);  // the same place: counted, not sent again
    CURRENT_COMPONENT() = 0.0f;
    const float absent = ZOD(0);
    EXPECT_EQ(absent, 0.0f);
    EXPECT_EQ(lines(),
              "Message,Error;2170;38;4.000000; 0;3.000000; 0,0\n"
              "Message,Error;2170; 0;0.000000; 0;200.000000; 0,0\n");
    EXPECT_TRUE(table == (Array1<float, 3>{}));
    EXPECT_EQ(index_fault_count(), 3);
    ASSERT_EQ(index_fault_places(), 2);
    const IndexFaultPlace first = index_fault_place(1);
    EXPECT_EQ(first.count, 2);
    EXPECT_STREQ(first.table, "Array1");
    EXPECT_STREQ(first.index, "index 4 outside 1..3");
    EXPECT_STREQ(first.routine, "read_past_the_end");
    EXPECT_EQ(std::string(first.file).rfind("tests/services/message_recorder_test.cpp:", 0), 0u) << first.file;
    EXPECT_STRNE(first.file, "tests/services/message_recorder_test.cpp:0");
    const IndexFaultPlace second = index_fault_place(2);
    EXPECT_STREQ(second.table, "COMPONENT_MASTER ZOD");
    EXPECT_STREQ(second.index, "index 0 outside 1..200");
    EXPECT_STREQ(second.routine, "TestBody");
    // The next run starts without faults.
    reset_run_state();
    EXPECT_EQ(index_fault_count(), 0);
    EXPECT_EQ(index_fault_places(), 0);
}

}  // namespace

// A load-case check is told by the case of the largest ratio of stress to
// its own allowable, with that case's stress and allowable, never the
// largest stress of one case against the allowable of another: case 2's
// 12000/8000 = 1.5 beats case 5's 15000/12000 = 1.25 though its stress is
// smaller; case 7 (no allowable) is not taken. The line carries the case and
// its condition as its integers; one line per part, as B_MESSAG.
TEST_F(MessageRecorder, ALoadCaseCheckIsToldByItsCaseOfTheLargestRatio) {
    WorstCase worst;
    EXPECT_FALSE(worst.found());
    EXPECT_TRUE(worst.offer(15000.0f, 12000.0f, 5, 1));
    EXPECT_TRUE(worst.offer(-12000.0f, 8000.0f, 2, 2));
    EXPECT_FALSE(worst.offer(11000.0f, 11000.0f, 4, 1));
    EXPECT_FALSE(worst.offer(90000.0f, 0.0f, 7, 1));
    CURRENT_COMPONENT() = 38.0f;
    record_case_message(782, msg::kWarning, worst);
    record_case_message(782, msg::kWarning, WorstCase{1.0f, 0.5f, 3, 1});
    record_case_message(783, msg::kWarning, WorstCase{});
    EXPECT_EQ(lines(), "Message,Warning; 782;38;-12000.000000; 2;8000.000000; 2,0\n");
}

// While the outputs are held (a trial run of an analysis) nothing is sent or
// remembered: the same message afterwards is sent as the first of its pair,
// and a result line written during the hold is not on the file.
TEST_F(MessageRecorder, HeldOutputsSendAndRememberNothing) {
    {
        const HeldOutputs held;
        message(11, 769, msg::kWarning, 52183.0f, 51300.0f);
        record_case_message(876, msg::kWarning, [] {
            WorstCase w;
            w.offer(-7719.0f, 7611.0f, 6, 2);
            return w;
        }());
        write_result_real("TubSh_Sigma_to", 1.0f);
        {
            const HeldOutputs nested;  // holds nest: the outer one still holds after it
        }
        EXPECT_TRUE(outputs_held());
        message(11, 783, msg::kWarning, 3.0f, 4.0f);
    }
    EXPECT_FALSE(outputs_held());
    EXPECT_EQ(lines(), "");
    message(11, 769, msg::kWarning, 100.0f, 200.0f);
    write_result_real("TubSh_Sigma", 7.0f);
    EXPECT_EQ(lines(), "Message,Warning; 769;11;100.000000; 0;200.000000; 0,0\n"
                       "TubSh_Sigma,7.000000,0\n");
}

// A size search's trials: a dropped trial's messages are never sent and the
// table forgets them, so the kept trial raises them afresh with its own
// values (a 31 in trial pipe, then the 39 in pipe kept); a message only the
// dropped trial raised is gone; a message sent before the trial stays sent.
TEST_F(MessageRecorder, DroppedTrialLeavesNoMessage) {
    message(0, 60);
    message(117, 785, msg::kWarning, 1.0f);
    {
        TrialMessages trial;
        message(117, 246, msg::kLimit, 31.0f);
        message(117, 201);
        message(117, 785, msg::kWarning, 2.0f);  // already sent before the trial
        EXPECT_EQ(MESSAGE_TABLE.sent.size(), 2u);
        trial.drop_and_begin_again();
        message(117, 246, msg::kLimit, 39.0f);
    }
    message(117, 246, msg::kLimit, 40.0f);  // the kept trial's pair stays remembered
    EXPECT_EQ(lines(), "Message,Warning;  60; 0;0.000000; 0;0.000000; 0,0\n"
                       "Message,Warning; 785;117;1.000000; 0;0.000000; 0,0\n"
                       "Message,Limit; 246;117;39.000000; 0;0.000000; 0,0\n");
    ASSERT_EQ(MESSAGE_TABLE.sent.size(), 3u);
    EXPECT_EQ(MESSAGE_TABLE.sent[2].number, 246);
    EXPECT_EQ(MESSAGE_TABLE.sent[2].value1, 39.0f);
}
