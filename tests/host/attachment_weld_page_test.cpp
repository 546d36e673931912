// The U-tube tubesheet's attachment-weld page shows the welds its sizing
// worked out for the sketch given, and says when no sketch was given (code
// 0: the sizing leaves the welds alone) instead of showing welds of 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "report_lines.h"

namespace attachment_weld_page {

// The value field of the line that starts with `label` after the page's
// "Attachment sketch" line, trimmed ("" when absent).
std::string field_after(const std::vector<std::string>& report, const std::string& label) {
    const auto sketch = std::find_if(report.begin(), report.end(), [](const std::string& l) {
        return l.rfind(" Attachment sketch ....", 0) == 0;
    });
    if (sketch == report.end()) return "";
    for (auto it = sketch; it != report.end() && it - sketch < 6; ++it) {
        if (it->rfind(label, 0) != 0) continue;
        std::string v = it->substr(62, 18);
        v.erase(v.find_last_not_of(' ') + 1);
        return v;
    }
    return "";
}

TEST(AttachmentWeldPage, ShowsTheSizedWeldsOrSaysNoSketchWasGiven) {
    const struct {
        const char* example;
        const char *sketch, *a, *b;
    } cases[] = {
        // No sketch given (item 1107 = 0): nothing sized, nothing of 0 shown.
        {"BEU_CONE", "none", "-", "-"},
        {"NEU_UHX", "none", "-", "-"},
        // Sketch b) given: the welds its sizing worked out.
        {"NEN_RING", "b)", "0.375 in", "0.125 in"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.example);
        const std::vector<std::string>& report = example_report_lines(c.example);
        EXPECT_EQ(field_after(report, " Attachment sketch"), c.sketch);
        EXPECT_EQ(field_after(report, " Weld dimension ................................ a"), c.a);
        EXPECT_EQ(field_after(report, " Weld dimension ................................ b"), c.b);
    }
}

}  // namespace attachment_weld_page
