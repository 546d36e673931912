// The report's lists of the run's messages. The failures: Errors and failed checks only,
// Errors first, then the failed checks as "Failed check", each kind in the
// run's order, a line sent twice word for word listed once, worded as the host words it (the message texts of the install
// folder, the values in their units, US customary and SI), long texts
// carried on indented lines within the page's 78 columns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/message_table.h"
#include "report_sections/main_components/failed_checks_page.h"
#include "services/message_recorder.h"
#include "services/message_texts.h"
#include "report_sections/page_fixture.h"
#include "test_paths.h"

namespace {

using Sent = MessageTableBlock::Sent;

// The staged install's texts of the numbers the cases send: 203 "check
// units=length,length", 717 "check", 952 a plain warning, 2008 an Error's
// text.
const MessageTexts& texts() {
    static const MessageTexts t = load_message_texts(QEL_STAGED_INSTALL, {203, 717, 754, 785, 952, 2008});
    return t;
}

TEST(FailedChecksPage, ErrorsThenFailedChecksWordedAsTheHostWordsThem) {
    PageFixture f;  // the report's component names
    ASSERT_TRUE(texts()[203].failed_check);
    ASSERT_FALSE(texts()[952].failed_check);
    const std::vector<Sent> sent = {
        {203, msg::kWarning, 2, 0.4547f, 0.25f},  // a failed check: required, built wall in inches
        {952, msg::kWarning, 17, 0.0f, 0.0f},     // not a failure: left out
        {2008, msg::kError, 0, 1.0f, 0.0f},       // an Error of the run, listed first
        {2008, msg::kError, 0, 1.0f, 0.0f},       // sent again: listed once
        {717, msg::kWarning, 3, 98.25f, 240.0f},
        // A failed check the engine records as a Note reads as a failed
        // check too; sent again by a repeated pass it is listed once, with
        // other values it is a finding of its own.
        {754, msg::kNote, 0, 0.5f, 0.7636f},
        {754, msg::kNote, 0, 0.5f, 0.7636f},
        {754, msg::kNote, 0, 0.625f, 0.7636f},
    };
    const std::vector<std::string> us = failure_rows(sent, texts(), 1, 1);
    const std::vector<std::string> expected = {
        "Error 2008, the run: A result that is not a finite number was left out of the",
        "   results (element 1).",
        "Failed check 203, Front head cylinder (2): The wall thickness, 0.25 in, is",
        "   below the required thickness, 0.4547 in.",
        "Failed check 717, Rear head cylinder (3): The part's MAWP, 98.25 psi, is below",
        "   the design pressure of its side, 240 psi.",
        "Failed check 754, the run: The given tubesheet thickness, 0.5 in, is below the",
        "   untubed-region thickness, 0.7636 in.",
        "Failed check 754, the run: The given tubesheet thickness, 0.625 in, is below",
        "   the untubed-region thickness, 0.7636 in.",
    };
    ASSERT_EQ(us.size(), expected.size());
    for (std::size_t i = 0; i < us.size(); ++i) {
        EXPECT_EQ(us[i], expected[i]) << i;
        EXPECT_LE(us[i].size(), 78u) << us[i];
    }
    // SI: the same wall in mm (0.25 in = 6.35 mm, 0.4547 in = 11.55 mm).
    const std::vector<std::string> si = failure_rows({{203, msg::kWarning, 2, 11.55f, 6.35f}}, texts(), 2, 1);
    ASSERT_EQ(si.size(), 2u);
    EXPECT_EQ(si[0], "Failed check 203, Front head cylinder (2): The wall thickness, 6.35 mm, is");
    EXPECT_EQ(si[1], "   below the required thickness, 11.55 mm.");
    // Nothing failed: no line.
    EXPECT_TRUE(failure_rows({{952, msg::kWarning, 17, 0.0f, 0.0f}}, texts(), 1, 1).empty());
}

// The other list holds what the first leaves out: Warnings and Notes that are
// no failed check, in the host's kind order, each line once, values in units.
TEST(FailedChecksPage, OtherMessagesListTheWarningsAndNotesTheFailuresLeaveOut) {
    PageFixture f;
    ASSERT_FALSE(texts()[785].failed_check);
    const std::vector<Sent> sent = {
        {2008, msg::kError, 0, 1.0f, 0.0f},      // an Error: on the failures' list only
        {203, msg::kWarning, 2, 0.4547f, 0.25f}, // a failed check: on the failures' list only
        {785, msg::kNote, 38, 3.5f, 2.9f},       // a Note: after the Warnings
        {952, msg::kWarning, 17, 0.0f, 0.0f},
        {952, msg::kWarning, 17, 0.0f, 0.0f},    // sent again: listed once
    };
    const std::vector<std::string> us = other_message_rows(sent, texts(), 1, 1);
    const std::vector<std::string> expected = {
        "Warning 952, Front tubesheet flange (17): The cylinder's allowable stress is",
        "   not above the flange's (stress ratio 1 or less): the ring calculation",
        "   counts the cylinder wall as its thickness times that ratio, less its",
        "   allowances: the stress ratio and the reduced wall s1 on the ring-thickness",
        "   page.",
        "Note 785, Tubes (38): The tubesheet thickness built, 3.5 in, is well above the",
        "   largest thickness the analysis requires, 2.9 in.",
    };
    EXPECT_EQ(us, expected);
    // SI: the same plates in mm (3.5 in = 88.9 mm, 2.9 in = 73.66 mm).
    const std::vector<std::string> si = other_message_rows({{785, msg::kNote, 38, 88.9f, 73.66f}}, texts(), 2, 1);
    const std::vector<std::string> expected_si = {
        "Note 785, Tubes (38): The tubesheet thickness built, 88.9 mm, is well above",
        "   the largest thickness the analysis requires, 73.66 mm.",
    };
    EXPECT_EQ(si, expected_si);
    // No failure is on it, and nothing but failures leaves it empty.
    EXPECT_TRUE(other_message_rows({{2008, msg::kError, 0, 1.0f, 0.0f}}, texts(), 1, 1).empty());
}

}  // namespace
