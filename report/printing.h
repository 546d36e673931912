// Printing the formatted output file (.ZTO), and its plain copy (.ZTX).
//
// The report's pages are printed one, two or four to a sheet ("Print Format",
// "Output" of ZTORSCRN.INI: "4 per 1", "2 per 1", anything else one), each
// page on the 80-column grid of the drawing layer (report/page_canvas.h).
// The printer is a PDF file: one PDF page per sheet, A4 unless Letter is
// asked for, portrait, landscape for two pages to a sheet; its device is
// taken as 600 pixels per inch. There are no dialogs: the default-printer way
// is taken, with the page range and the copies the host asks for. Every
// message box of printing goes to the host console ("Print: <text>") and is
// counted as a failure.
//
// Reading the file: "$$$" lines are picture references (10 a page); a line
// whose first 12 characters are "[Page break]" in any letter case, or the
// report's page-break marker line (report/output_markers.h), ends the
// page and its sheet; in form mode the control character "1" (after the
// line's tab) starts a new page. A page holds 62 lines on its sheet: a
// longer page drops its blank lines past the 62nd and continues on the next
// page position (the next sheet, one page to a sheet), so that no line of
// the report is lost. The page range is compared with the page's number in
// the file; a continued page keeps its number.
//
// Every sheet carries in its foot margin, below its pages, the job name and
// "sheet N of M" (N and M counting the sheets put out).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "report/page_canvas.h"

constexpr std::int64_t kPageLineLimit = 62;
constexpr std::int64_t kPagePictureLimit = 10;
constexpr std::int64_t kPictureTextLength = 29;

enum class PaperSize { kA4, kLetter };

// What the host asks of a print: the PDF file, the paper, the page range and
// the number of copies.
struct PrintRequest {
    std::string pdf_path;
    PaperSize paper = PaperSize::kA4;
    std::int64_t first_page = 1;
    std::int64_t last_page = 1000;
    std::int64_t copies = 1;
};
void set_print_request(const PrintRequest& request);

// The page buffers and picture table that the readers fill and the drawing
// steps read.
struct PagePicture {
    std::string reference;   // at most 29 characters: a name and four numbers
    std::int64_t line = 0;   // page line at which it was read
    std::int64_t block = 0;  // drawing block of a .ZFD drawing
};
struct PageBuffers {
    std::array<char, kPageLineLimit * kGridColumns> text{};
    std::array<char, kPageLineLimit * kGridColumns> layer{};
    std::array<PagePicture, kPagePictureLimit> pictures{};
    std::int64_t picture_count = 0;
    void clear();
};
PageBuffers& page_buffers();

// Reading the report for printing and preview.
// True when `text` begins with `prefix`, letter case ignored.
bool starts_without_case(std::string_view text, std::string_view prefix);
// What a report line is to a printed sheet: a page line, a break that ends
// the page (a "[Page break]" line, the page-break and component-break
// markers: each component starts on a page of its own), or a structure
// line that is never printed (the section markers, and the closing line
// "[Input] NAME" that names the input whose run wrote the report).
enum class ReportLineKind { kPageLine, kPageEnd, kStructure };
ReportLineKind report_line_kind(std::string_view text);
// A report line as the page grid holds it: `text` gets the characters before
// the tab (NULs as blanks); in form mode the control character after the tab
// is returned and, for a text of the full width, `layer` gets the attribute
// layer after the control. In plain mode the whole line is text (tabs as
// blanks) and the control is a blank. Both arrays hold kGridColumns cells.
char split_report_line(const std::string& line, bool form_mode, char* text, char* layer);
// Hands the picture references read before page line `line` to the page's
// picture table (at most kPagePictureLimit), numbering the drawing blocks
// with `drawing_counter`, and empties `pending`. `preview` chooses the name
// the drawing files take (rename_drawing_reference).
void attach_pictures(PageBuffers& buffers, std::vector<std::string>& pending, std::int64_t line,
                     std::int64_t& drawing_counter, const std::string& path, bool preview);
// Copies a split line into page line `line` of the buffers.
void store_line(PageBuffers& buffers, std::int64_t line, const char* text, const char* layer);

// A page of the report as the sheets take it: at most kPageLineLimit lines
// of text and layer (80 characters each) and its pictures.
struct ReportPage {
    std::int64_t number = 0;  // its number in the file, from 1; a continued page keeps it
    std::int64_t lines = 0;
    std::vector<char> text;   // lines x kGridColumns
    std::vector<char> layer;
    std::vector<PagePicture> pictures;
    bool ends_sheet = false;  // a page break follows it: the next page starts a sheet
    bool starts_section = false;  // the first page after a section's start
    bool marker_end = false;      // ended by the report's page or component break line
    bool new_page = false;        // its first line carries control "1"
};
// The pages of the report at `path` in the order of the file, as the readers
// of printing (`preview` false) and preview take them; false when the file
// cannot be opened. `form_mode` as for split_report_line. A page after the
// report's own page or component break line that fits below the page before
// it (with a blank line between them, 62 lines in all, bands of blank lines
// closed) is laid there, within a section and where neither carries a
// picture, so that short pages do not each take a sheet; it keeps the
// number of the page it joined. "[Page break]" and control "1" still start
// a page of their own.
bool read_report_pages(const std::string& path, bool form_mode, bool preview, std::vector<ReportPage>& pages);
// Where each page lies: its sheet (from 0) and its position on the sheet
// (from 1). A sheet takes `pages_per_sheet` pages; a page that ends its
// sheet leaves the rest of it empty.
struct SheetPlace {
    std::int64_t sheet = 0;
    std::int64_t position = 1;
};
std::vector<SheetPlace> place_pages(const std::vector<ReportPage>& pages, std::int64_t pages_per_sheet);
// The page in the page buffers.
void load_page_buffers(PageBuffers& buffers, const ReportPage& page);

// The print services' state kept between calls.
struct PrintSettings {
    std::int64_t pages_per_sheet = 1;
    std::int32_t text_mode = 0;  // 0 form ("Arial"), 1 plain ("Courier New")
    std::string face = "Arial";
    std::int64_t columns = 80;
    GridFont title{"Arial", 105, 800};
    GridFont bold{"Arial", 100, 800};
    GridFont normal{"Arial", 100, 400};
    std::int32_t cell_width = 0;
    std::int32_t cell_height = 0;
};
PrintSettings& print_settings();

// "4 per 1" 4, "2 per 1" 2, else 1 (letter case ignored); read from the
// settings file at the start of every print and preview.
std::int64_t pages_per_sheet_of(std::string_view output);
std::int64_t read_print_format();

// Column and line offset of a page position on its sheet and whether it
// draws the sheet frame: printing (column offsets 5 and 7) or preview (6
// and 8).
struct PagePlacement {
    std::int32_t column_offset = 0;
    std::int32_t line_offset = 0;
    bool frame = false;
};
PagePlacement page_placement(std::int64_t pages_per_sheet, std::int64_t position, bool preview);
// The placement the drawing steps use for the page being drawn.
void set_page_placement(const PagePlacement& placement);

// Cell size from the normal font's metrics (whole units, truncated).
void cell_size_of(const TextMetrics& metrics, std::int64_t pages_per_sheet, std::int32_t text_mode,
                  std::int32_t& width, std::int32_t& height);

// x = (column + column offset) x cell width, y = (row + line offset) x cell height.
GridPoint print_cell_origin(std::int64_t cell, std::int32_t cell_width, std::int32_t cell_height,
                            std::int32_t column_offset, std::int32_t line_offset);

// Lines of a sheet's foot margin, below the 62 lines of its pages (in the
// height of a page line of one page to a sheet).
constexpr std::int64_t kMarginLines = 2;
// Sets a context whose extent is a whole sheet, its narrow side
// paper_width_mm, in from its edges by the sheet margin a printer can print
// within (the same share of its width and of its height): its origin moves
// in, its extent shrinks by the margin on each side.
void keep_sheet_margin(DeviceContext& dc, double paper_width_mm);
// Device extent of the current target: printer pixels, the preview window's
// client area, or 4320 by 5750.
void sheet_extent(const DeviceContext& dc, double& width, double& height);
// The part of it the pages are laid in: the sheet less its foot margin.
void device_extent(const DeviceContext& dc, double& width, double& height);
// The foot margin of a sheet: the job name at its left, "sheet N of M" at
// its right (`sheet` from 1 to `sheets`).
void print_sheet_margin(DeviceContext& dc, std::string_view job, std::int64_t sheet, std::int64_t sheets);
// The margin's text at the right: "sheet 3 of 58".
std::string sheet_number_text(std::int64_t sheet, std::int64_t sheets);
// The viewport of page position `position` on the sheet (device pixels).
struct Viewport {
    double x = 0, y = 0, width = 0, height = 0;
};
Viewport page_viewport(double width, double height, std::int64_t pages_per_sheet, std::int64_t position);
void page_mapping(DeviceContext& dc, std::int32_t cell_width, std::int32_t cell_height, std::int64_t position);
void print_frame(DeviceContext& dc, std::int64_t pages_per_sheet);
void make_font(DeviceContext& dc);
// Text and boxes of the page in the buffers.
void print_page_content(DeviceContext& dc, std::int64_t line_count);
void print_text(DeviceContext& dc, std::int64_t line_count);
void print_boxes(DeviceContext& dc, std::int64_t line_count);
// The device rectangle of a picture of page position `position`.
std::array<std::int32_t, 4> picture_rectangle(const DeviceContext& dc, std::int32_t first_cell, std::int32_t last_cell,
                                              std::int64_t position);
struct PictureEntry;
void print_pictures(PictureEntry& picture, DeviceContext& dc, std::int64_t position);
// Loads, places and releases the pictures of the page in the buffers.
void draw_page_pictures(DeviceContext& dc, std::int64_t position, std::int64_t line_count);

// A ".ZFD" reference renamed after the output file: its name (after the last
// "/", "\" or ":") with the extension from its last dot (or, for the
// preview, its first dot) replaced by ".ZFD", then the reference's text from
// its first blank. Other references come back as they are.
std::string rename_drawing_reference(std::string_view reference, std::string_view output_path, bool from_first_dot);
bool is_drawing_reference(std::string_view reference);

// Printing.
void print_output(std::intptr_t owner, std::intptr_t instance, const std::string& path, bool default_printer);
std::int32_t print_pages(std::intptr_t owner, std::intptr_t instance, std::string_view phase,
                         std::int64_t position, std::int64_t number, std::int64_t line_count);
void set_print_text_mode(std::int32_t mode);
std::int32_t start_sheet();
std::int32_t end_sheet();
// The cancel dialog: any button sets the cancel flag; the abort procedure
// answers true while it is clear.
bool print_cancel_dialog_proc(std::int32_t message);
bool print_abort_proc();
// Messages shown since the last reset (each also went to the host console).
std::int64_t print_failure_count();
const std::string& last_print_message();
void reset_print_failures();
// True while a job holds the owner window disabled (from its start to its
// end or failure).
bool print_owner_disabled();
// Sheets the last print job put into its PDF.
std::int64_t printed_sheet_count();
// The pages the last job drew: the sheet (from 0), position and number, the
// placement, the page's first line that holds text, and its pictures.
struct PrintedPage {
    std::int64_t sheet = 0;
    std::int64_t position = 0;
    std::int64_t number = 0;
    PagePlacement placement;
    std::string first_line;
    std::vector<PagePicture> pictures;
};
const std::vector<PrintedPage>& printed_pages();

// The plain copy and the output-file copies.
void make_plain_copy();
void make_plain_copy_named(const std::string& target_base, const std::string& source_base);
void finish_output(std::intptr_t, std::intptr_t, const std::string& target_base, const std::string& source_base,
                   bool copy);
void copy_output_file(const std::string& source, const std::string& destination);
void write_plain_copy(const std::string& source, const std::string& target);
char* concat_path(char* buffer, const char* first, const char* second);

// The clipboard copy of a held bitmap: the platform has no clipboard, so what
// would be placed is kept in the work folder (CLIPBOARD.PNG for a bitmap,
// CLIPBOARD.SVG for a metafile) and named on the host console.
void hold_bitmap(const std::string& png_path, std::int32_t left, std::int32_t top, std::int32_t right,
                 std::int32_t bottom);
void copy_page_clipboard(std::intptr_t window, std::int32_t bitmap_flag);
std::string clipboard_file(std::string_view extension);
void announce_clipboard_file(const std::string& path);

bool is_lead_byte(unsigned char byte);
bool is_number_char(char ch);
