// Pictures played into a device context: the drawing replay's geometry, the
// fit of a drawing into its rectangle, a drawing printed on its page, the
// drawing as a metafile (SVG) and the clipboard stand-in.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "services/file_units.h"
#include "services/host_interface.h"
#include "report/picture_playback.h"
#include "report/print_preview.h"
#include "report/printing.h"
#include "run_folders.h"
#include "test_support.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// A text drawing 2 x 1.5 units: a diagonal from (0, 0) to (2, 1), a move to
// (0, 1.5) and the text "NOZZLE" (height 0.3 x 1.45) at (0.5, 0.5).
const char* kSketch =
    "M       0       0\n"
    "D   20000   10000\n"
    "M       0   15000\n"
    "S    5000    5000\n"
    " 3000     0 6\n"
    "NOZZLE\n"
    "T\n";

struct Surface {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 500, 500);
    cairo_t* cr = cairo_create(surface);
    std::vector<DrawnLine> lines;
    std::vector<DrawnText> texts;
    DeviceContext dc;
    Surface() {
        dc.cr = cr;
        dc.width = 500;
        dc.height = 500;
        dc.line_log = &lines;
        dc.text_log = &texts;
        map_device(dc);
    }
    ~Surface() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
};

std::string command_output(const std::string& command) {
    std::string out;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return out;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
    pclose(pipe);
    return out;
}

std::string blank_lines(int count) {
    std::string lines;
    for (int n = 0; n < count; ++n) lines += std::string(80, ' ') + "\t \r\n";
    return lines;
}

void set_work_folder(const std::string& work) {
    std::snprintf(HOST_INTERFACE.work, sizeof HOST_INTERFACE.work, "%s", work.c_str());
}

}  // namespace

// Direction from an arrow's tip towards its tail.
TEST(DrawingReplay, ArrowDirection) {
    EXPECT_DOUBLE_EQ(arrow_direction(0, 0, 1, 0), 0.0);
    EXPECT_DOUBLE_EQ(arrow_direction(0, 0, -1, 0), kPi);
    EXPECT_DOUBLE_EQ(arrow_direction(0, 0, 0, 1), kPi / 2);
    EXPECT_DOUBLE_EQ(arrow_direction(0, 0, 0, -1), -kPi / 2);
    EXPECT_DOUBLE_EQ(arrow_direction(0, 0, 1, 1), kPi / 4);
    EXPECT_DOUBLE_EQ(arrow_direction(1, 1, 0, 0), kPi / 4 + kPi);
}

// Replay: a point (x, y) goes to (origin x + int(x * scale), height +
// origin y - int(y * scale)). An arrow of bar half-length 0 draws its line,
// a closed head and a bar of length 0.
TEST(DrawingReplay, PointsAndArrow) {
    Surface s;
    Drawing drawing;
    drawing.records = {{'M', 0, 0, 0, 0, 0, 0}, {'D', 1.0f, 2.0f, 0, 0, 0, 0}};
    drawing.count = 2;
    replay_drawing(s.dc, drawing, 0, 2000, 10, 20, 1000);
    ASSERT_EQ(s.lines.size(), 1u);
    EXPECT_DOUBLE_EQ(s.lines[0].x1, 10);
    EXPECT_DOUBLE_EQ(s.lines[0].y1, 2020);
    EXPECT_DOUBLE_EQ(s.lines[0].x2, 1010);
    EXPECT_DOUBLE_EQ(s.lines[0].y2, 20);

    s.lines.clear();
    // Tail (1, 0), tip (0, 0): theta 0, head points at (0.12 cos 10, +-0.12 sin 10).
    drawing.records = {{'A', 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0}};
    replay_drawing(s.dc, drawing, 0, 1000, 0, 0, 1000);
    ASSERT_EQ(s.lines.size(), 5u);
    EXPECT_DOUBLE_EQ(s.lines[0].x1, 1000);
    EXPECT_DOUBLE_EQ(s.lines[0].x2, 0);
    EXPECT_DOUBLE_EQ(s.lines[1].x2, std::trunc(120 * std::cos(10 * kPi / 180)));
    EXPECT_DOUBLE_EQ(s.lines[1].y2, 1000 - std::trunc(120 * std::sin(10 * kPi / 180)));
    EXPECT_DOUBLE_EQ(s.lines[3].x2, 0);
    EXPECT_DOUBLE_EQ(s.lines[4].x1, s.lines[4].x2);
    EXPECT_DOUBLE_EQ(s.lines[4].y1, s.lines[4].y2);
}

// A drawing 2000 x 1000 thousandths fitted into 400 x 400: relatively wider,
// so its height shrinks to 400 / 2 = 200 and it is centred vertically; the
// fitted rectangle becomes its drawn rectangle.
TEST(DrawingReplay, DrawingFitsItsRectangle) {
    RunFolders f;
    const std::string path = f.put(f.work, "SK.ZTD", "M       0       0\nD   20000   10000\nT\n");
    PictureEntry entry;
    ASSERT_EQ(load_drawing(entry.drawing, path, 1), 1);
    entry.kind = 4;
    Surface s;
    play_picture(entry, s.dc, {0, 0, 400, 400});
    EXPECT_EQ(entry.drawn, (std::array<std::int32_t, 4>{0, 100, 400, 300}));
    EXPECT_EQ(entry.window, (std::array<std::int32_t, 4>{0, 0, 2000, 1000}));
    ASSERT_EQ(s.lines.size(), 1u);
    // Logical (0, 1000) -> (2000, 0), drawn into the fitted rectangle.
    double x = s.lines[0].x1, y = s.lines[0].y1;
    EXPECT_DOUBLE_EQ(x, 0);
    EXPECT_DOUBLE_EQ(y, 1000);

    // A tall drawing (1000 x 2000) in the same rectangle gets its own fit:
    // width 400 x 0.5 = 200, centred horizontally.
    PictureEntry tall;
    ASSERT_EQ(load_drawing(tall.drawing, f.put(f.work, "T.ZTD", "M       0       0\nD   10000   20000\nT\n"), 1), 1);
    tall.kind = 4;
    play_picture(tall, s.dc, {0, 0, 400, 400});
    EXPECT_EQ(tall.drawn, (std::array<std::int32_t, 4>{100, 0, 300, 400}));
}

// A page picture is printed into its cells: the drawing's text lies inside
// the rectangle of cells (2, 3) to (20, 10) of the page (a page of 12 lines;
// a drawing starting at or below a page's last line would go to its row 61).
TEST(DrawingReplay, PrintedPictureLiesInItsCells) {
    RunFolders f;
    set_work_folder(f.work);
    f.put(f.work, "SKETCH.ZTD", kSketch);
    std::string first = "PAGE WITH A SKETCH";
    first.resize(80, ' ');
    const std::string report =
        f.put(f.work, "R.ZTO", "$$$SKETCH.ZTD  2  3 20 10\r\n" + first + "\t1\r\n" + blank_lines(11));
    PrintRequest request;
    request.pdf_path = f.work + "pic.pdf";
    set_print_request(request);
    reset_print_failures();
    print_output(0, 0, report, true);
    ASSERT_EQ(print_failure_count(), 0) << last_print_message();
    const std::string html = command_output("pdftotext -bbox " + f.work + "pic.pdf -");
    const std::size_t at = html.find(">NOZZLE<");
    ASSERT_NE(at, std::string::npos) << html;
    const std::size_t open = html.rfind("<word", at);
    double x_min = 0, y_min = 0, x_max = 0, y_max = 0;
    ASSERT_EQ(std::sscanf(html.c_str() + open, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\"", &x_min,
                          &y_min, &x_max, &y_max),
              4);
    // A4 at 600 pixels per inch, 1 page a sheet, within the sheet's margins of
    // 283 pixels (33.96 pt) at the sides and 400 (48 pt) at head and foot:
    // column 4394 / 80 x 0.12 = 6.591 pt, row 6215 / 64 x 0.12 = 11.653 pt.
    EXPECT_GE(x_min, 33.96 + 1 * 6.591);
    EXPECT_LE(x_max, 33.96 + 19 * 6.591);
    EXPECT_GE(y_min, 48 + 2 * 11.653);
    EXPECT_LE(y_max, 48 + 9 * 11.653);

    // On a page of two lines the drawing starts below the page's last line:
    // it goes to row 61, and what falls below the sheet is not drawn.
    write_file(report, "$$$SKETCH.ZTD  2  3 20 10\r\n" + first + "\t1\r\n" + blank_lines(1));
    print_output(0, 0, report, true);
    ASSERT_EQ(print_failure_count(), 0) << last_print_message();
    const std::string moved = command_output("pdftotext -bbox " + f.work + "pic.pdf -");
    EXPECT_NE(moved.find(">SKETCH<"), std::string::npos);
    EXPECT_EQ(moved.find(">NOZZLE<"), std::string::npos) << moved;
}

// A drawing as a metafile: an SVG 9800 units (9.8 in = 705.6 pt) wide and
// (1500 - 1000) / 2000 x 9800 = 2450 units (176.4 pt) high.
TEST(DrawingReplay, DrawingToMetafile) {
    RunFolders f;
    set_work_folder(f.work);
    f.put(f.work, "SKETCH.ZTD", kSketch);
    B_DRWMF("SKETCH.ZTD", "SKETCH.WMF", 9800.0f, 2450.0f);
    const std::string svg = read_file(f.work + "SKETCH.SVG");
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_NE(svg.find("width=\"705.6pt\" height=\"176.4pt\""), std::string::npos) << svg.substr(0, 300);
    EXPECT_FALSE(drawing_to_metafile("NONE.ZTD", "NONE.WMF", 0, 0));
    EXPECT_FALSE(file_exists(f.work + "NONE.SVG"));
}

// The clipboard stand-in: a metafile copy of the held bitmap's selection, the
// bitmap itself (after which nothing is held), and a preview sheet.
TEST(Clipboard, CopiesAreKeptInTheWorkFolder) {
    RunFolders f;
    set_work_folder(f.work);
    capture_host();
    copy_page_clipboard(0, 0);  // nothing held: nothing placed
    EXPECT_FALSE(file_exists(f.work + "CLIPBOARD.SVG"));

    cairo_surface_t* bitmap = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 60, 40);
    ASSERT_EQ(cairo_surface_write_to_png(bitmap, (f.work + "held.png").c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(bitmap);
    hold_bitmap(f.work + "held.png", 10, 5, 40, 25);
    copy_page_clipboard(0, 0);
    const std::string svg = read_file(f.work + "CLIPBOARD.SVG");
    EXPECT_NE(svg.find("width=\"30pt\" height=\"20pt\""), std::string::npos) << svg.substr(0, 300);
    copy_page_clipboard(0, 1);
    cairo_surface_t* placed = cairo_image_surface_create_from_png((f.work + "CLIPBOARD.PNG").c_str());
    EXPECT_EQ(cairo_image_surface_get_width(placed), 60);
    cairo_surface_destroy(placed);
    EXPECT_EQ(host_texts(HOST_CONSOLE).back(), "Clipboard: " + f.work + "CLIPBOARD.PNG");
    std::filesystem::remove(f.work + "CLIPBOARD.PNG");
    copy_page_clipboard(0, 1);  // the clipboard owns the bitmap now
    EXPECT_FALSE(file_exists(f.work + "CLIPBOARD.PNG"));

    std::string line = "SHEET TEXT";
    line.resize(80, ' ');
    PreviewWindow window;
    ASSERT_EQ(open_preview(window, 0, f.put(f.work, "R.ZTO", line + "\t \r\n")), 1);
    std::filesystem::remove(f.work + "CLIPBOARD.SVG");
    EXPECT_TRUE(copy_page_clipboard2(window, 0));
    EXPECT_NE(read_file(f.work + "CLIPBOARD.SVG").find("<svg"), std::string::npos);
    EXPECT_EQ(get_print_dc(), nullptr);
}
