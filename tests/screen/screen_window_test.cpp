// The screen window on its off-screen surface: the cell grid, painting of a
// filled form page with its fields, boxes and input frames, the status row.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "report/form_screen.h"
#include "report/screen_window.h"
#include "run_folders.h"

namespace {

// Client 800 x 500 pixels: cells of 10 x 20, the grid starting 5 pixels in.
ScreenMetricsRecord metrics() {
    ScreenMetricsRecord record;
    record.field_font = {"Courier New", 16, 400};
    record.text_font = {"Arial", 16, 400};
    record.width = 800;
    record.height = 500;
    return record;
}

TEST(ScreenGrid, CellOriginAndCellAtPointRoundTrip) {
    set_screen_metrics(metrics());
    EXPECT_EQ(cell_origin(0).x, 5);
    EXPECT_EQ(cell_origin(81).x, 15);  // column 1: 1 x 10 + 800/160
    EXPECT_EQ(cell_origin(81).y, 20);
    EXPECT_EQ(cell_origin(1999).y, 480);
    for (std::int64_t cell = 0; cell < kScreenCells; cell += 37) {
        const ScreenPoint p = cell_origin(cell);
        EXPECT_EQ(cell_at_point(p), cell);
        EXPECT_EQ(cell_at_point({p.x + 9, p.y + 19}), cell);  // anywhere inside the cell
    }
    EXPECT_EQ(cell_at_point({0, 0}), 0);  // left of the grid: never negative
}

TEST(ScreenColoursTable, CodesAndTheStatusRow) {
    std::uint32_t r = 0, g = 0, b = 0;
    split_colour(attribute_colours(2).text, r, g, b);
    EXPECT_EQ(r, 0u);
    EXPECT_EQ(g, 127u);
    EXPECT_EQ(b, 63u);
    EXPECT_EQ(attribute_colours(5).background, 0u + 256u * 255u + 65536u * 255u);
    EXPECT_EQ(attribute_colours(9).text, attribute_colours(0).text);  // above 8: ordinary text
    load_system_colours(1);
    const ScreenColours active = attribute_colours(6);
    load_system_colours(0);
    EXPECT_NE(attribute_colours(6).background, active.background);
}

TEST(ScreenPainting, RightAlignedFieldEndsInItsMarkCell) {
    set_screen_metrics(metrics());
    // A filled form page: a label with a dot leader and a value right-aligned
    // to the "}" mark in column 30, and an input area.
    InputScreen screen;
    const std::string line2 = "Design pressure ....:       12.5 psi";
    std::memcpy(screen.page.c + 80, line2.data(), line2.size());
    std::memcpy(screen.page_template.c + 80, line2.data(), line2.size());
    const std::string line4 = "Unit ####";
    std::memcpy(screen.page.c + 240, line4.data(), line4.size());
    std::memcpy(screen.page_template.c + 240, line4.data(), line4.size());
    fill_input_areas(screen, std::string("SI") + kValueEnd + kStreamEnd);
    std::string layer(kScreenCells, ' ');
    layer[80 + 31] = '}';  // the "5" of 12.5
    set_screen_layer(layer);
    std::vector<char> attributes(kFormCells, 0);
    form_attribute_map(screen, attributes.data());

    std::vector<DrawnText> texts;
    std::vector<DrawnLine> lines;
    DeviceContext dc = screen_context(&texts, &lines);
    std::vector<char> run(attributes.begin(), attributes.begin() + 400);
    const std::vector<char> before_tail(attributes.begin() + 400, attributes.end());
    paint_screen(dc, screen.page.c, run.data(), 400, 0);
    select_font(dc, metrics().text_font);  // the input row left the field font selected
    bool found = false;
    for (const DrawnText& t : texts) {
        if (t.text != "12.5") continue;
        found = true;
        // Drawn from x so that its right edge meets the right edge of the
        // mark's cell (the context's x excludes the half-cell margin):
        // column 31 ends at 32 x 10 = 320.
        EXPECT_NEAR(t.x + text_width(dc, t.text, false), 320.0, 0.01);
        EXPECT_EQ(t.y, 20.0);
    }
    EXPECT_TRUE(found);
    // The dot leader was stretched: the chunk holds more dots than the 4 typed.
    bool leader = false;
    for (const DrawnText& t : texts)
        if (t.text.rfind("Design pressure .....", 0) == 0) leader = true;
    EXPECT_TRUE(leader);
    // The input area is drawn in one piece at its first cell, ruled above and below.
    bool field = false;
    for (const DrawnText& t : texts)
        if (t.text == "SI  " && t.x == 50.0 && t.y == 60.0) field = true;
    EXPECT_TRUE(field);
    // Nothing beyond the run was written into the caller's attributes, and
    // the screen arrays hold the run.
    EXPECT_EQ(std::vector<char>(attributes.begin() + 400, attributes.end()), before_tail);
    EXPECT_EQ(std::string(screen_characters() + 80, line2.size()), line2);
    EXPECT_EQ(screen_attributes()[240 + 5], 5);
    cairo_destroy(dc.cr);
    set_screen_layer("");
}

TEST(ScreenPainting, PageBoxesAndPngOfTheSurface) {
    set_screen_metrics(metrics());
    std::string characters(kFormCells, ' ');
    const std::string box_top = "|------|";
    std::memcpy(characters.data() + 160, box_top.data(), box_top.size());
    std::string attributes(kFormCells, '\0');
    show_screen_page(characters.data(), attributes.data());
    show_screen_line("Status: ready", 24, 6);
    EXPECT_EQ(std::string(screen_characters() + kStatusCell, 13), "Status: ready");
    RunFolders folders;
    const std::string path = folders.work + "screen.png";
    ASSERT_TRUE(save_screen_png(path));
    cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
    EXPECT_EQ(cairo_image_surface_get_width(png), 800);
    EXPECT_EQ(cairo_image_surface_get_height(png), 500);
    // The status row is painted in the caption colour: a pixel of row 24
    // far right is not white.
    cairo_surface_flush(png);
    const unsigned char* data = cairo_image_surface_get_data(png);
    const int stride = cairo_image_surface_get_stride(png);
    const std::uint32_t pixel = *reinterpret_cast<const std::uint32_t*>(data + 490 * stride + 790 * 4);
    EXPECT_NE(pixel & 0xFFFFFFu, 0xFFFFFFu);
    cairo_surface_destroy(png);
}

TEST(ScreenServices, SplitWordsQuitAndCaret) {
    std::string words[20];
    EXPECT_EQ(split_command_words("", words), 0);
    EXPECT_EQ(split_command_words("  open  job1 now ", words), 4);
    EXPECT_EQ(words[1], "open");
    EXPECT_EQ(words[3], "now");
    // More than 19 words: the 19 first are kept, nothing written past them.
    std::string many;
    for (int k = 0; k < 30; ++k) many += "w" + std::to_string(k) + " ";
    EXPECT_EQ(split_command_words(many, words), 20);
    EXPECT_EQ(words[19], "w18");
    // A text of 300 characters is read up to 255.
    const std::string longer(300, 'a');
    EXPECT_EQ(split_command_words(longer, words), 2);
    EXPECT_EQ(words[1].size(), 255u);

    screen_quit();  // returns: the host is asked, the process goes on
    EXPECT_TRUE(screen_quit_requested());

    set_screen_metrics(metrics());
    set_caret_size(2, 4);
    const ScreenPoint caret = place_caret(81);
    EXPECT_EQ(caret.x, 15);
    EXPECT_EQ(caret.y, 20 + 20 - 4);
    set_caret_size(0, 0);
}

}  // namespace
