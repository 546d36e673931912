// The input-box stand-in: answers taken in order from the host's answer
// file, two queues (prompt box and material-entry box), and "cancelled" at
// once when there is no answer, so that no box ever waits.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/promptel.h"
#include "test_support.h"

namespace {

class InputBoxes : public ::testing::Test {
protected:
    void SetUp() override { capture_host(); }
    void answers(const std::string& text) {
        write_file(folder.file("answers.txt"), text);
        std::snprintf(platform_settings()->material_entries, 256, "%s", folder.file("answers.txt").c_str());
    }
    std::int64_t prompt(std::string& answer) {
        char lines[160];
        std::memset(lines, ' ', sizeof lines);
        std::memcpy(lines, "Yield strength is missing", 25);
        std::memcpy(lines + 80, "SA-516 70 at 300F", 17);
        const std::int64_t count = 2;
        char text[80];
        std::memset(text, 'x', sizeof text);
        const std::int64_t result = promptel_prompt_box(lines, 80, &count, text, 80);
        answer.assign(text, 80);
        return result;
    }
    struct Entry {
        std::int64_t result;
        std::string name;
        std::int64_t type = -1, group = -1, chart = -1;
        float price = -1, density = -1;
    };
    Entry entry() {
        Entry e{};
        char name[80];
        std::memset(name, ' ', sizeof name);
        const std::int64_t material = 480;
        e.type = e.group = e.chart = -1;
        e.price = e.density = -1;
        e.result = promptel_material_entry(name, 80, &material, "USD/lb", 7, "/in3", 5, "Density, lb/in3", 16,
                                           &e.type, &e.group, &e.price, &e.density, &e.chart);
        e.name.assign(name, 80);
        return e;
    }
    TempFolder folder;
};

TEST_F(InputBoxes, WithoutAnswersEveryBoxIsCancelledAtOnce) {
    std::string answer;
    EXPECT_EQ(prompt(answer), kPromptCancelled);
    EXPECT_EQ(answer, std::string(80, 'x'));  // unchanged
    const Entry e = entry();
    EXPECT_EQ(e.result, kPromptCancelled);
    EXPECT_EQ(e.type, -1);
    const auto lines = host_texts(HOST_CONSOLE);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Input box: Yield strength is missing");
    EXPECT_EQ(lines[1], "Input box: SA-516 70 at 300F");
    EXPECT_EQ(lines[2], "Input box: no answer (cancelled).");
    EXPECT_EQ(lines[4], "Material-entry box: no answer (cancelled).");
}

TEST_F(InputBoxes, AnswersComeInOrderFromTheirOwnQueue) {
    answers(
        "# answers\n"
        "value: 31000\n"
        "entry: SA-999 TEST, PLATE | 5 | 1 | 1.25 | 0.283 | 201\n"
        "VALUE: cancel\n"
        "entry: broken | 5\n"
        "value: 2, 10000, 0.25, 1\n"
        "something else\n");
    std::string answer;
    EXPECT_EQ(prompt(answer), kPromptAnswered);
    EXPECT_EQ(answer, "31000" + std::string(75, ' '));
    Entry e = entry();
    EXPECT_EQ(e.result, kPromptAnswered);
    EXPECT_EQ(e.name, "SA-999 TEST, PLATE" + std::string(62, ' '));
    EXPECT_EQ(e.type, 5);
    EXPECT_EQ(e.group, 1);
    EXPECT_FLOAT_EQ(e.price, 1.25f);
    EXPECT_FLOAT_EQ(e.density, 0.283f);
    EXPECT_EQ(e.chart, 201);
    EXPECT_EQ(prompt(answer), kPromptCancelled);
    EXPECT_EQ(entry().result, kPromptCancelled);  // the malformed line
    EXPECT_EQ(prompt(answer), kPromptAnswered);
    EXPECT_EQ(answer.substr(0, 17), "2, 10000, 0.25, 1");
    EXPECT_EQ(prompt(answer), kPromptCancelled);  // none left
    EXPECT_EQ(entry().result, kPromptCancelled);
    int complaints = 0;
    for (const std::string& line : host_texts(HOST_CONSOLE))
        if (line.rfind("*** Input-box answers, line", 0) == 0) ++complaints;
    EXPECT_EQ(complaints, 2);

    // A reset starts again at the first answer.
    promptel_reset();
    EXPECT_EQ(prompt(answer), kPromptAnswered);
    EXPECT_EQ(answer.substr(0, 5), "31000");
}

TEST_F(InputBoxes, AnUnreadableAnswerFileCancelsEveryBox) {
    std::snprintf(platform_settings()->material_entries, 256, "%s", folder.file("missing.txt").c_str());
    std::string answer;
    EXPECT_EQ(prompt(answer), kPromptCancelled);
    EXPECT_EQ(host_texts(HOST_CONSOLE)[2].rfind("*** Cannot read the input-box answers", 0), 0u);
}

}  // namespace
