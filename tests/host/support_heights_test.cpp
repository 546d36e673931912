// Every shipped example's report read for the saddle heights and the pages
// around them: one height to the axis for the saddle design, the seismic
// force and the saddle loads; the wind arm as the half overall height its
// page gives; the saddle panel's values in their column; a section's heading
// after a blank line; and the forming-strain table's formed parts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "host/report_lines.h"

namespace {

// The number after `label` on a line beginning with it, and its unit word
// after it; false when no line has it.
bool value_after(const std::vector<std::string>& lines, const std::string& label, double& value, std::string& unit,
                 std::size_t from = 0) {
    for (std::size_t k = from; k < lines.size(); ++k) {
        const std::size_t at = lines[k].find(label);
        if (at == std::string::npos) continue;
        const char* start = lines[k].c_str() + at + label.size();
        while (*start == ' ' || *start == '.') ++start;
        char* end = nullptr;
        value = std::strtod(start, &end);
        if (end == start) return false;
        while (*end == ' ') ++end;
        unit.assign(end, std::strcspn(end, " "));
        return true;
    }
    return false;
}

// A length in feet or metres from inches or millimetres.
double in_feet_or_metres(double v, const std::string& unit) {
    if (unit == "in") return v / 12.0;
    if (unit == "mm") return v / 1000.0;
    return v;
}

// The saddle design's "Height to axis H" (in, mm), the seismic force's
// height and the saddle loads' "h" (ft, m) are one height in every report:
// the saddle stands at the height that clears the bottom nozzles, and the
// wind and seismic loads on it are taken at that height (BEM_DBL: 21.9375 +
// 0.125 = 22.0625 in = 1.8385 ft; NEU_DIV2: 509 + 3 = 512 mm = 0.512 m).
// The wind moment's arm is half the overall height its page prints.
TEST(SupportHeights, OneHeightToTheAxisInEveryReport) {
    int compared = 0;
    for (const std::string& example : shipped_example_names()) {
        const std::vector<std::string>& lines = example_report_lines(example);
        double saddle = 0, seismic = 0, loads = 0;
        std::string saddle_unit, seismic_unit, loads_unit;
        const bool has_loads = value_after(lines, " Saddle height to the axis, H ........ h", loads, loads_unit);
        if (!has_loads) continue;
        ASSERT_TRUE(value_after(lines, " Height of the seismic force above base h", seismic, seismic_unit)) << example;
        EXPECT_NEAR(seismic, loads, 1e-4) << example << ": seismic force's height against the saddle loads' h";
        if (value_after(lines, "Height to axis   H ..", saddle, saddle_unit)) {
            // The saddle page to its own rounding (1/16 in, 1 mm), the
            // loads page to four decimals.
            EXPECT_NEAR(in_feet_or_metres(saddle, saddle_unit), loads, saddle_unit == "in" ? 6e-5 : 6e-4)
                << example << ": saddle design's H " << saddle << " " << saddle_unit << " against h " << loads;
            ++compared;
        }
        double arm = 0, overall = 0;
        std::string arm_unit, overall_unit;
        if (value_after(lines, " Overall height with the nozzles ..... Hv", overall, overall_unit) &&
            value_after(lines, " Lever arm of the wind moment ........ h", arm, arm_unit)) {
            EXPECT_NEAR(arm, in_feet_or_metres(overall, overall_unit) / 2.0, 6e-5) << example << ": h = Hv/2";
        }
    }
    EXPECT_GE(compared, 10);
}

// The inner and outer web panels: every value in the column of the values
// above it ("Load/width Fh/2B f 2.71 N/mm" stood nine cells to the left), and
// a moment of inertia of millions of mm4 in the right column, where it has
// the room to the page's edge.
TEST(SupportHeights, WebPanelValuesInTheirColumn) {
    for (const std::string& example : {std::string("NEU_DIV2"), std::string("BEM_DBL")}) {
        const std::vector<std::string>& lines = example_report_lines(example);
        int seen = 0;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            if (lines[k].rfind(" Load/width Fh/2B", 0) != 0) continue;
            ++seen;
            // The value column of "Unbraced height h ... 201 mm" just above.
            const std::string& above = lines[k - 1];
            ASSERT_EQ(above.rfind(" Unbraced height", 0), 0u) << example;
            const std::size_t column = above.find("... ") + 4;
            EXPECT_EQ(lines[k].find("... "), column - 4) << example << ": \"" << lines[k] << "\"";
            EXPECT_NE(lines[k][column], ' ') << example;
        }
        EXPECT_GE(seen, 1) << example;
        for (const std::string& line : lines) {
            if (line.find("Moment of inertia I .") == std::string::npos) continue;
            EXPECT_EQ(line.rfind(" mm4") == std::string::npos ? line.rfind(" in4") : line.rfind(" mm4"), line.size() - 4)
                << example << ": the moment of inertia ends its line: \"" << line << "\"";
        }
    }
}

// A section's heading below the text of the sheet stands after a blank
// line, as every title does ("Wind and seismic loads" stood right under the
// saddle panel's last row); at the top of a sheet it needs none.
TEST(SupportHeights, ASectionHeadingAfterABlankLine) {
    const auto marker = [](const std::string& l) { return l.rfind("[Section", 0) == 0; };
    const auto sheet_top = [](const std::string& l) {
        return l.find("Page Break") != std::string::npos || l.find("Component Break") != std::string::npos;
    };
    for (const std::string& example : shipped_example_names()) {
        const std::vector<std::string>& lines = example_report_lines(example);
        for (std::size_t k = 1; k < lines.size(); ++k) {
            if (lines[k].rfind("[Section Start]", 0) != 0 || k + 1 >= lines.size()) continue;
            const std::string& next = lines[k + 1];
            if (next.empty() || marker(next) || sheet_top(next)) continue;
            // The heading follows its marker: the last line written before
            // the markers is blank or the top of a sheet.
            std::size_t before = k;
            while (before > 0 && marker(lines[before - 1])) --before;
            if (before == 0) continue;
            const std::string& last = lines[before - 1];
            EXPECT_TRUE(last.empty() || sheet_top(last))
                << example << " line " << k + 2 << ": \"" << next << "\" right under \"" << last << "\"";
        }
    }
}

// The forming-strain table lists the parts formed from plate: no cylinder
// of seamless pipe (not formed), and the shell's thick expansion joint,
// whose knuckles are formed: BEM_DBL, t 0.625 in, knuckles ri = ro = 1.875
// in, Rf = 1.875 + 0.3125 = 2.1875 in, 75 x 0.625 / 2.1875 = 21.43 %; P-No. 1
// at t not above 0.625 in: limit 40.
TEST(SupportHeights, FormingStrainsOfTheFormedParts) {
    for (const std::string& example : shipped_example_names()) {
        const std::vector<std::string>& lines = example_report_lines(example);
        bool in_table = false;
        for (const std::string& line : lines) {
            if (line.rfind(" FORMING STRAINS OF THE PRESSURE PARTS", 0) == 0) in_table = true;
            else if (line.find("Page Break") != std::string::npos || line.rfind("[Section", 0) == 0) in_table = false;
            if (in_table && line.find("seamless") != std::string::npos) {
                EXPECT_EQ(line.rfind(" Expansion joint", 0), 0u) << example << ": \"" << line << "\"";
            }
        }
    }
    const std::vector<std::string>& lines = example_report_lines("BEM_DBL");
    bool joint = false;
    for (const std::string& line : lines)
        joint = joint || line == " Expansion joint      SA-106 Gr. B seamless pipe   0.625   2.1875  21.43   40";
    EXPECT_TRUE(joint);
}

}  // namespace
