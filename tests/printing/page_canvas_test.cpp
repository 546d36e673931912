// The drawing layer of the 80-column grid: chunks at their own cells, dot
// leaders, aligned fields and box lines, checked against the positions of
// the cells (cell 50 x 100 logical units, no offsets).
#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <string>
#include <vector>

#include "report/page_canvas.h"

namespace {

constexpr std::int32_t kCellWidth = 50;
constexpr std::int32_t kCellHeight = 100;

// A page of `rows` lines of text (each padded to 80 characters), its layer,
// and a context on a small image that logs what it draws.
struct Canvas {
    std::string text;
    std::string layer;
    std::string work;
    std::vector<DrawnText> texts;
    std::vector<DrawnLine> lines;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 100, 100);
    cairo_t* cr = cairo_create(surface);
    DeviceContext dc;
    GridPage page;

    Canvas(const std::vector<std::string>& rows, const std::vector<std::string>& marks = {}) {
        for (std::size_t r = 0; r < rows.size(); ++r) {
            std::string line = rows[r];
            line.resize(80, ' ');
            text += line;
            std::string mark = r < marks.size() ? marks[r] : "";
            mark.resize(80, ' ');
            layer += mark;
        }
        dc.cr = cr;
        dc.width = 100;
        dc.height = 100;
        dc.text_log = &texts;
        dc.line_log = &lines;
        map_device(dc);
        select_font(dc, GridFont{"Arial", 100, 400});
        page.text = text.data();
        page.layer = layer.data();
        page.lines = static_cast<std::int64_t>(rows.size());
        page.cell_width = kCellWidth;
        page.cell_height = kCellHeight;
        work = text;
        for (std::int64_t cell = 0; cell < page.lines * 80; ++cell)
            if (is_box_char(page, cell)) work[static_cast<std::size_t>(cell)] = ' ';
        work.append(80, ' ');
    }
    ~Canvas() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    void draw_row(std::int64_t row) { grid_text_line(dc, page, work.data(), row); }
    double width(const std::string& t) { return text_width(dc, t, false); }
};

}  // namespace

// Text separated by two blanks goes out in chunks, each at its first cell.
TEST(GridText, ChunksStartAtTheirOwnCells) {
    Canvas c({" Shell cylinder   Material  SA-516 70"});
    c.draw_row(0);
    ASSERT_EQ(c.texts.size(), 3u);
    EXPECT_EQ(c.texts[0].text, "Shell cylinder");
    EXPECT_DOUBLE_EQ(c.texts[0].x, 1 * kCellWidth);
    EXPECT_EQ(c.texts[1].text, "Material");
    EXPECT_DOUBLE_EQ(c.texts[1].x, 18 * kCellWidth);
    EXPECT_EQ(c.texts[2].text, "SA-516 70");
    EXPECT_DOUBLE_EQ(c.texts[2].x, 28 * kCellWidth);
}

// A dot leader gets as many extra dots as fit before the next cell, so that
// what follows stands at its own column; a single "." never starts one.
TEST(GridText, DotLeaderReachesTheNextCell) {
    Canvas c({" Design pressure .... P 1.5 MPa"});
    c.draw_row(0);
    ASSERT_EQ(c.texts.size(), 1u);
    const std::string& drawn = c.texts[0].text;
    // "Design pressure ...." ends in column 20; " P" follows at column 21.
    const std::size_t after = drawn.find(" P 1.5 MPa");
    ASSERT_NE(after, std::string::npos) << drawn;
    const double dot = c.width("....") / 4;
    const double leader_end = c.texts[0].x + c.width(drawn.substr(0, after));
    EXPECT_LE(leader_end, 21.0 * kCellWidth + 1e-9);
    EXPECT_GT(leader_end, 21.0 * kCellWidth - dot);
    EXPECT_GT(after, std::string(" Design pressure ....").size() - 1);

    Canvas single({" Value 1.5 at x"});
    single.draw_row(0);
    ASSERT_EQ(single.texts.size(), 1u);
    EXPECT_EQ(single.texts[0].text, "Value 1.5 at x");
}

// A title wider in the proportional font than its cells is drawn narrower,
// ending three cells before the code reference that stands three or more
// blanks after it; the reference keeps its own column.
TEST(GridText, TitleKeepsAClearGapBeforeItsReference) {
    //          0         1         2         3         4         5         6
    //          0123456789012345678901234567890123456789012345678901234567890
    Canvas c({" CYLINDER UNDER EXTERNAL PRESSURE - ELASTIC BUCKLING      AD 2000-Merkblatt B6"});
    c.draw_row(0);
    ASSERT_EQ(c.texts.size(), 2u);
    const DrawnText& title = c.texts[0];
    ASSERT_EQ(title.text, "CYLINDER UNDER EXTERNAL PRESSURE - ELASTIC BUCKLING");
    // The capitals are wider than the 51 cells the title has in the grid.
    ASSERT_GT(c.width(title.text), 51.0 * kCellWidth);
    EXPECT_LT(title.scale, 1.0);
    // Reference at column 58: the title ends at 58 - 3 = 55 cells.
    EXPECT_NEAR(title.x + c.width(title.text) * title.scale, 55.0 * kCellWidth, 1e-6);
    EXPECT_EQ(c.texts[1].text, "AD 2000-Merkblatt B6");
    EXPECT_DOUBLE_EQ(c.texts[1].x, 58 * kCellWidth);
    EXPECT_DOUBLE_EQ(c.texts[1].scale, 1.0);
}

// A title too wide for the rest of its line keeps its first cell, column 1,
// where every line of the report begins (column 0 is the sheet's margin), and
// is drawn narrower to end at the last text column, 79.
TEST(GridText, AWideTitleStaysInsideTheMargin) {
    Canvas c({" DOUBLE TUBESHEET - TYPE 2, CONNECTING RING WELDED TO BOTH TUBESHEETS, WIDE"});
    select_font(c.dc, GridFont{"Arial", 100, 700});
    c.draw_row(0);
    ASSERT_EQ(c.texts.size(), 1u);
    const DrawnText& title = c.texts[0];
    ASSERT_GT(c.width(title.text), 78.0 * kCellWidth);
    EXPECT_DOUBLE_EQ(title.x, 1.0 * kCellWidth);
    EXPECT_LT(title.scale, 1.0);
    EXPECT_NEAR(title.x + c.width(title.text) * title.scale, 79.0 * kCellWidth, 1e-6);
}

// A line that sets values inside an expression is drawn whole in fixed
// pitch from its first ink, each character in its cell; a value beside its
// label and unit, a unit "/in" after a value, a dash for a missing value and
// a symbol "x" after a leader are no expression.
TEST(GridText, ExpressionLinesInFixedPitch) {
    //                 0         1         2         3         4
    //                 0123456789012345678901234567890123456789012345
    Canvas c({"   = 14.6875    **2 x (1.0638   - 1)/4",
              "   = (1 -      0.466 ) x 0.3",
              " Tube pitch ....... p     1.0 in",
              "   beta_s = 0.5279 /in",
              " Stress   1       -        16000",
              " x of the largest abs(FQ(x)) .. x      2.241"},
             {"     {                {",
              "               }",
              "                         {  {",
              "            {",
              "          {       {        {",
              "                                           }"});
    c.draw_row(0);
    ASSERT_EQ(c.texts.size(), 1u);
    EXPECT_TRUE(c.texts[0].fixed_pitch);
    EXPECT_EQ(c.texts[0].text, "= 14.6875    **2 x (1.0638   - 1)/4");
    EXPECT_DOUBLE_EQ(c.texts[0].x, 3 * kCellWidth);
    c.texts.clear();
    c.draw_row(1);
    ASSERT_EQ(c.texts.size(), 1u);
    EXPECT_TRUE(c.texts[0].fixed_pitch);
    for (std::int64_t row = 2; row <= 5; ++row) {
        c.texts.clear();
        c.draw_row(row);
        ASSERT_FALSE(c.texts.empty()) << row;
        for (const DrawnText& t : c.texts) EXPECT_FALSE(t.fixed_pitch) << row << " " << t.text;
    }
}

// A "}" field is drawn with its right edge on the right edge of the mark's
// cell; a "{" field from its mark; a centred "~" field about its mark.
TEST(GridText, AlignedFields) {
    //                 0123456789012345678901234567890
    Canvas c({" Thickness       12.5  mm       ", " Name  Shell cover", "          ABCDE  "},
             {"                    }   {", "       {", "            ~"});
    c.draw_row(0);
    ASSERT_EQ(c.texts.size(), 3u);
    EXPECT_EQ(c.texts[0].text, "Thickness");
    EXPECT_EQ(c.texts[1].text, "12.5");
    EXPECT_NEAR(c.texts[1].x + c.width("12.5"), 21.0 * kCellWidth, 1e-9);
    EXPECT_EQ(c.texts[2].text, "mm");
    EXPECT_DOUBLE_EQ(c.texts[2].x, 23 * kCellWidth);

    c.texts.clear();
    c.draw_row(1);
    ASSERT_EQ(c.texts.size(), 2u);
    EXPECT_EQ(c.texts[1].text, "Shell cover");
    EXPECT_DOUBLE_EQ(c.texts[1].x, 7 * kCellWidth);
    EXPECT_DOUBLE_EQ(c.texts[1].y, 1 * kCellHeight);

    c.texts.clear();
    c.draw_row(2);
    ASSERT_EQ(c.texts.size(), 1u);
    EXPECT_EQ(c.texts[0].text, "ABCDE");
    // Centred on cell 12: x = 12 * 50 - (width - 50) / 2.
    EXPECT_NEAR(c.texts[0].x, 12.0 * kCellWidth - (c.width("ABCDE") - kCellWidth) / 2, 1e-9);
}

// Two formula lines with "=" in the same column: each sign and the word
// before it end at the right edge of the "=" cell, so the signs line up.
TEST(GridText, EqualSignsLineUp) {
    Canvas c({"   x =  2.5", "  ab =  3.0"});
    for (std::int64_t row = 0; row < 2; ++row) {
        c.texts.clear();
        c.draw_row(row);
        ASSERT_GE(c.texts.size(), 2u) << row;
        const std::string expected = row == 0 ? "x =" : "ab =";
        EXPECT_EQ(c.texts[0].text, expected);
        EXPECT_NEAR(c.texts[0].x + c.width(expected), 6.0 * kCellWidth, 1e-9) << row;
        EXPECT_EQ(c.texts[1].text, row == 0 ? "2.5" : "3.0");
        EXPECT_DOUBLE_EQ(c.texts[1].x, 8 * kCellWidth);
    }
}

// A box: "|----|" rows become lines through the middle of the cells, from
// the middle of the first "|" to the middle of the last; the sides run from
// the middle of the top row to the middle of the bottom row.
TEST(GridBoxes, BoxLinesThroughTheMiddleOfTheirCells) {
    Canvas c({"  |------|", "  | AB   |", "  |------|"});
    grid_boxes(c.dc, c.page);
    // Box characters are blanks in the work text; "AB" is its only text.
    c.draw_row(1);
    ASSERT_EQ(c.texts.size(), 1u);
    EXPECT_EQ(c.texts[0].text, "AB");

    const double mid_x2 = 2 * kCellWidth + kCellWidth / 2.0;  // middle of column 2
    const double mid_x9 = 9 * kCellWidth + kCellWidth / 2.0;  // middle of column 9
    std::vector<DrawnLine> horizontal, vertical;
    for (const DrawnLine& l : c.lines) (l.y1 == l.y2 ? horizontal : vertical).push_back(l);
    ASSERT_EQ(horizontal.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
        EXPECT_DOUBLE_EQ(horizontal[k].x1, mid_x2);
        EXPECT_DOUBLE_EQ(horizontal[k].x2, mid_x9);
        EXPECT_DOUBLE_EQ(horizontal[k].y1, (2.0 * k) * kCellHeight + kCellHeight / 2.0);
    }
    ASSERT_EQ(vertical.size(), 2u);
    EXPECT_DOUBLE_EQ(vertical[0].x1, mid_x2);
    EXPECT_DOUBLE_EQ(vertical[1].x1, mid_x9);
    for (const DrawnLine& l : vertical) {
        EXPECT_DOUBLE_EQ(l.y1, kCellHeight / 2.0);
        EXPECT_DOUBLE_EQ(l.y2, 2 * kCellHeight + kCellHeight / 2.0);
    }
}

// Bars of an absolute value are text, drawn with their words and no rule,
// even where two such lines stack their bars in one column; "|-69149|"
// keeps its bars and its minus sign.
TEST(GridBoxes, AbsoluteValueBarsAreText) {
    Canvas c({" sigma-c = |W| / Ac", " Cylinder stresses |6M/t^2| + |N/t|", " |sigma s|", " |sigma c|",
              " = max(|-69149|, |2|)"});
    grid_boxes(c.dc, c.page);
    EXPECT_TRUE(c.lines.empty());
    for (std::int64_t row = 0; row < 5; ++row) c.draw_row(row);
    std::string drawn;
    for (const DrawnText& t : c.texts) drawn += t.text + "/";
    EXPECT_EQ(drawn, "sigma-c = |W| / Ac/Cylinder stresses |6M/t^2| + |N/t|/|sigma s|/|sigma c|/= max(|-69149|, |2|)/");
    // Without rows to look along, a lone bar is text; one joined to hyphens
    // is a rule.
    const char line[] = "|W| |---|";
    for (std::int64_t k : {0, 2}) EXPECT_FALSE(is_box_byte(line, 9, k, 0));
    for (std::int64_t k : {4, 5, 8}) EXPECT_TRUE(is_box_byte(line, 9, k, 0));
}

// Underline rules of the layer's column 79: "u" under 79 cells, "v" under 60.
TEST(GridBoxes, UnderlineRules) {
    std::string u(79, ' ');
    Canvas c({" Title", " Other"}, {u + "u", u + "v"});
    grid_boxes(c.dc, c.page);
    ASSERT_EQ(c.lines.size(), 2u);
    EXPECT_DOUBLE_EQ(c.lines[0].y1, 1.0 * kCellHeight);
    EXPECT_DOUBLE_EQ(c.lines[0].x2, 79 * kCellWidth - kCellWidth / 2.0);
    EXPECT_DOUBLE_EQ(c.lines[1].y1, 2.0 * kCellHeight);
    EXPECT_DOUBLE_EQ(c.lines[1].x2, 60 * kCellWidth - kCellWidth / 2.0);
}

// Code page 437 line characters and letters reach cairo as Unicode.
TEST(GridText, OemBytesBecomeUnicode) {
    EXPECT_EQ(oem_to_utf8("\xB3\xC4\x82", false), "\u2502\u2500\u00E9");
    EXPECT_EQ(oem_to_utf8("\xE9", true), "\u00E9");
    // The OEM line characters are box characters unless the language is 6.
    const char text[] = "a\xB3" "b";
    EXPECT_TRUE(is_box_byte(text, 3, 1, 0));
    EXPECT_FALSE(is_box_byte(text, 3, 1, 6));
}

// Font metrics: Liberation Mono (for "Courier New") advances every character
// 0.6 em; at a cell height of 100 units its em is 100 / 1.1328 (ascent
// 1705 + descent 615 of 2048 units per em), so the average width is
// 0.6 * 88.28 = 53.0.
TEST(GridFonts, CourierAverageWidth) {
    Canvas c({""});
    select_font(c.dc, GridFont{"Courier New", 100, 400});
    const TextMetrics m = text_metrics(c.dc);
    EXPECT_EQ(m.height, 100);
    EXPECT_EQ(m.average_width, 53);
}
