#include "report/printing.h"

#include "report/cairo_calls.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

#include "common/run_reset.h"
#include "services/file_units.h"
#include "services/host_interface.h"
#include "platform/host_link.h"
#include "platform/ornith.h"
#include "platform/run_clock.h"
#include "report/form_pages.h"
#include "services/language_setting.h"
#include "report/picture_playback.h"
#include "report/pictures.h"
#include "report/output_markers.h"
#include "common/whole_number.h"

namespace {

// The printer: a PDF file whose device is taken as 600 pixels per inch.
constexpr double kPrinterDpi = 600.0;
constexpr double kPointsPerInch = 72.0;
// Paper in points: A4 210 x 297 mm, Letter 8.5 x 11 in.
constexpr double kA4Width = 210.0 / 25.4 * kPointsPerInch;
constexpr double kA4Height = 297.0 / 25.4 * kPointsPerInch;
constexpr double kLetterWidth = 8.5 * kPointsPerInch;
constexpr double kLetterHeight = 11.0 * kPointsPerInch;
// The margin kept free at the sides of a printed sheet (at its head and foot
// the same share of the sheet's height, 17 mm on A4): most office printers
// cannot print within 5 mm of the paper's edge. The 80 columns and 62 lines
// of a page are drawn in what is left.
constexpr double kSheetMarginMm = 12.0;
// The fixed canvas of target kind 2.
constexpr double kCanvasWidth = 4320;
constexpr double kCanvasHeight = 5750;

struct PrintJob {
    PrintRequest request;
    bool default_printer = false;
    bool have_printer = false;  // the device context exists
    bool started = false;       // the document is open
    bool sheet_open = false;
    bool sheet_drawn = false;
    bool owner_disabled = false;
    bool cancel_dialog = false;
    bool cancel = false;
    std::int64_t first_page = 1;
    std::int64_t last_page = 1000;
    std::int64_t copies = 1;
    std::int64_t sheets = 0;
    std::vector<PrintedPage> log;
    std::int64_t failures = 0;
    std::string last_message;
    cairo_surface_t* surface = nullptr;
    DeviceContext dc;
    double paper_width = kA4Width;  // points
    double paper_height = kA4Height;
};

struct HeldBitmap {
    cairo_surface_t* bitmap = nullptr;
    std::array<std::int32_t, 4> selection{};
};

PrintJob g_job;
PrintSettings g_settings;
PageBuffers g_buffers;
PagePlacement g_placement;
HeldBitmap g_held;

void release_held_bitmap() {
    if (g_held.bitmap != nullptr) cairo_surface_destroy(g_held.bitmap);
    g_held = HeldBitmap{};
}

void discard_surface() {
    if (g_job.dc.cr != nullptr) cairo_destroy(g_job.dc.cr);
    if (g_job.surface != nullptr) cairo_surface_destroy(g_job.surface);
    g_job.dc.cr = nullptr;
    g_job.surface = nullptr;
}

// Each run starts from the load-time print state (no job, no held bitmap).
const RunReset reset_printing{[] {
    discard_surface();
    release_held_bitmap();
    g_job = PrintJob{};
    g_settings = PrintSettings{};
    g_buffers = PageBuffers{};
    g_placement = PagePlacement{};
}};

std::string upper(std::string_view text) {
    std::string out(text);
    for (char& ch : out) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return out;
}

// A message box of printing: its text on the host console.
void print_message(std::string_view title, std::string_view text) {
    std::string line = std::string(title) + ": ";
    for (char ch : text) {
        if (ch == '\n') {
            if (!line.empty() && line.back() != ' ') line += ' ';
        } else {
            line += ch;
        }
    }
    platform_send(HOST_CONSOLE, 0, line.c_str());
    g_job.last_message = std::string(text);
    ++g_job.failures;
}

// Closes the printer: the device context goes, the owner window is enabled
// again and the cancel dialog destroyed.
void close_printer() {
    discard_surface();
    g_job.have_printer = false;
    g_job.started = false;
    g_job.sheet_open = false;
    g_job.owner_disabled = false;
    g_job.cancel_dialog = false;
}

// A failure ends printing: a started job is aborted (its file removed, as a
// spooled job is dropped), the message shown, the printer closed.
void print_failed(std::string_view text) {
    const bool started = g_job.started;
    if (started && g_job.surface != nullptr) cairo_surface_finish(g_job.surface);
    close_printer();
    if (started) std::remove(native_path(g_job.request.pdf_path).c_str());
    print_message("Print", text);
}

bool default_printer_dc() {
    const bool letter = g_job.request.paper == PaperSize::kLetter;
    double width = letter ? kLetterWidth : kA4Width;
    double height = letter ? kLetterHeight : kA4Height;
    if (g_settings.pages_per_sheet == 2) std::swap(width, height);
    g_job.paper_width = width;
    g_job.paper_height = height;
    g_job.have_printer = true;
    return true;
}

// StartDoc: the PDF file is created.
bool start_document() {
    if (g_job.request.pdf_path.empty()) return false;
    g_job.surface = cairo_pdf_surface_create(native_path(g_job.request.pdf_path).c_str(), g_job.paper_width,
                                             g_job.paper_height);
    if (cairo_surface_status(g_job.surface) != CAIRO_STATUS_SUCCESS) {
        discard_surface();
        return false;
    }
    // The document's title names the job; its creation date is the run
    // clock's (SOURCE_DATE_EPOCH when set, so that a print can be made again
    // byte for byte), told in UTC.
    const std::string title = "Job " + std::string(get_job_name()) + ": design report";
    cairo_pdf_surface_set_metadata(g_job.surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
    const auto seconds = static_cast<std::time_t>(platform_clock_seconds());
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char created[32];
    std::strftime(created, sizeof created, "%Y-%m-%dT%H:%M:%SZ", &utc);
    cairo_pdf_surface_set_metadata(g_job.surface, CAIRO_PDF_METADATA_CREATE_DATE, created);
    g_job.dc.cr = cairo_create(g_job.surface);
    g_job.dc.unit = kPointsPerInch / kPrinterDpi;
    g_job.dc.width = std::floor(g_job.paper_width / g_job.dc.unit);
    g_job.dc.height = std::floor(g_job.paper_height / g_job.dc.unit);
    keep_sheet_margin(g_job.dc, std::min(g_job.paper_width, g_job.paper_height) / kPointsPerInch * 25.4);
    map_device(g_job.dc);
    g_job.started = true;
    g_job.sheets = 0;
    return true;
}

bool in_range(std::int64_t number) { return number >= g_job.first_page && number <= g_job.last_page; }

}  // namespace

// ---------------------------------------------------------------------------
// Shared with the preview: buffers, settings, geometry, reading the report.

bool starts_without_case(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    return upper(text.substr(0, prefix.size())) == upper(prefix);
}

ReportLineKind report_line_kind(std::string_view text) {
    if (starts_without_case(text, "[Page break]") || text == kPageBreakLine || text == kComponentBreakLine)
        return ReportLineKind::kPageEnd;
    // The closing line the host adds names the input whose run wrote the report.
    if (text.rfind("[Section Start]", 0) == 0 || text == "[Section End]" || text.rfind("[Input] ", 0) == 0)
        return ReportLineKind::kStructure;
    return ReportLineKind::kPageLine;
}

char split_report_line(const std::string& line, bool form_mode, char* text, char* layer) {
    std::memset(text, ' ', kGridColumns);
    std::memset(layer, ' ', kGridColumns);
    constexpr auto columns = static_cast<std::size_t>(kGridColumns);
    if (!form_mode) {
        for (std::size_t k = 0; k < line.size() && k < columns; ++k)
            text[k] = (line[k] == '\0' || line[k] == '\t') ? ' ' : line[k];
        return ' ';
    }
    const std::size_t tab = line.find('\t');
    const std::string before = line.substr(0, tab);
    for (std::size_t k = 0; k < before.size() && k < columns; ++k) text[k] = before[k] == '\0' ? ' ' : before[k];
    if (tab == std::string::npos) return ' ';
    if (before.size() >= columns)
        for (std::size_t k = 0; k < columns && tab + 2 + k < line.size(); ++k)
            layer[k] = line[tab + 2 + k] == '\0' ? ' ' : line[tab + 2 + k];
    return tab + 1 < line.size() ? line[tab + 1] : ' ';
}

void attach_pictures(PageBuffers& buffers, std::vector<std::string>& pending, std::int64_t line,
                     std::int64_t& drawing_counter, const std::string& path, bool preview) {
    for (const std::string& reference : pending) {
        if (buffers.picture_count >= kPagePictureLimit) break;
        PagePicture& slot = buffers.pictures[static_cast<std::size_t>(buffers.picture_count++)];
        slot.line = line;
        slot.block = is_drawing_reference(reference) ? ++drawing_counter : 0;
        slot.reference = rename_drawing_reference(reference, path, preview);
    }
    pending.clear();
}

void store_line(PageBuffers& buffers, std::int64_t line, const char* text, const char* layer) {
    std::memcpy(buffers.text.data() + line * kGridColumns, text, kGridColumns);
    std::memcpy(buffers.layer.data() + line * kGridColumns, layer, kGridColumns);
}

namespace {

// A page being read: its lines as long as the file makes it.
struct PageBeingRead {
    std::vector<char> text;
    std::vector<char> layer;
    std::vector<PagePicture> pictures;
    std::int64_t lines() const { return static_cast<std::int64_t>(text.size()) / kGridColumns; }
    bool blank_line(std::int64_t row) const {
        const auto at = static_cast<std::size_t>(row * kGridColumns);
        for (std::size_t k = 0; k < static_cast<std::size_t>(kGridColumns); ++k)
            if (text[at + k] != ' ') return false;
        // An underline rule of the line's layer is ink too.
        const char rule = layer[at + static_cast<std::size_t>(kGridColumns) - 1];
        return rule != 'u' && rule != 'v';
    }
};

// Hands the page read to `pages`, on as many sheet pages as its lines need:
// blank lines past the 62nd are dropped, the others continue on the next
// page, each with the pictures read before its lines.
void finish_page(PageBeingRead& read, std::int64_t number, bool ends_sheet, std::vector<ReportPage>& pages) {
    std::int64_t lines = read.lines();
    while (lines > kPageLineLimit && read.blank_line(lines - 1)) --lines;
    const std::int64_t parts = std::max<std::int64_t>((lines + kPageLineLimit - 1) / kPageLineLimit, 1);
    for (std::int64_t part = 0; part < parts; ++part) {
        ReportPage page;
        page.number = number;
        const std::int64_t first = part * kPageLineLimit;
        page.lines = std::min(lines - first, kPageLineLimit);
        const auto from = static_cast<std::size_t>(first * kGridColumns);
        const auto size = static_cast<std::size_t>(page.lines * kGridColumns);
        page.text.assign(read.text.begin() + static_cast<std::ptrdiff_t>(from),
                         read.text.begin() + static_cast<std::ptrdiff_t>(from + size));
        page.layer.assign(read.layer.begin() + static_cast<std::ptrdiff_t>(from),
                          read.layer.begin() + static_cast<std::ptrdiff_t>(from + size));
        for (const PagePicture& picture : read.pictures) {
            const bool last = part == parts - 1;
            if (picture.line < first || (picture.line >= first + kPageLineLimit && !last)) continue;
            PagePicture moved = picture;
            moved.line = std::min(picture.line - first, kPageLineLimit - 1);
            page.pictures.push_back(moved);
        }
        page.ends_sheet = ends_sheet && part == parts - 1;
        pages.push_back(std::move(page));
    }
    read = PageBeingRead{};
}

// Whether line `row` of a page is blank: no text and no rule of its layer.
bool blank_row(const ReportPage& page, std::int64_t row) {
    const auto at = static_cast<std::size_t>(row * kGridColumns);
    for (std::size_t k = 0; k < static_cast<std::size_t>(kGridColumns); ++k)
        if (page.text[at + k] != ' ') return false;
    const char rule = page.layer[at + static_cast<std::size_t>(kGridColumns) - 1];
    return rule != 'u' && rule != 'v';
}

// A page without pictures as it is laid on a sheet: a band of blank lines
// between its forms closes to one line, and its blank lines at the end go.
void close_blank_bands(ReportPage& page) {
    if (!page.pictures.empty()) return;
    std::vector<char> text;
    std::vector<char> layer;
    std::int64_t lines = 0;
    std::int64_t blanks = 0;  // blank lines held back
    const auto width = static_cast<std::ptrdiff_t>(kGridColumns);
    for (std::int64_t row = 0; row < page.lines; ++row) {
        if (blank_row(page, row)) {
            ++blanks;
            continue;
        }
        const std::int64_t kept = blanks >= 3 ? 1 : blanks;
        text.insert(text.end(), static_cast<std::size_t>(kept * kGridColumns), ' ');
        layer.insert(layer.end(), static_cast<std::size_t>(kept * kGridColumns), ' ');
        const auto from = static_cast<std::ptrdiff_t>(row) * width;
        text.insert(text.end(), page.text.begin() + from, page.text.begin() + from + width);
        layer.insert(layer.end(), page.layer.begin() + from, page.layer.begin() + from + width);
        lines += kept + 1;
        blanks = 0;
    }
    page.text = std::move(text);
    page.layer = std::move(layer);
    page.lines = lines;
}

// Lays each short page below the one before it where both fit one sheet:
// a page after a break line of the report's own, of the same section,
// neither with a picture.
void share_sheets(std::vector<ReportPage>& pages) {
    std::vector<ReportPage> shared;
    for (ReportPage& page : pages) {
        close_blank_bands(page);
        if (!shared.empty()) {
            ReportPage& last = shared.back();
            const bool fits = last.lines + 1 + page.lines <= kPageLineLimit;
            const bool joins = last.marker_end && !page.new_page && !page.starts_section;
            if (fits && joins && last.pictures.empty() && page.pictures.empty()) {
                last.text.insert(last.text.end(), static_cast<std::size_t>(kGridColumns), ' ');
                last.layer.insert(last.layer.end(), static_cast<std::size_t>(kGridColumns), ' ');
                last.text.insert(last.text.end(), page.text.begin(), page.text.end());
                last.layer.insert(last.layer.end(), page.layer.begin(), page.layer.end());
                last.lines += 1 + page.lines;
                last.ends_sheet = page.ends_sheet;
                last.marker_end = page.marker_end;
                continue;
            }
        }
        shared.push_back(std::move(page));
    }
    pages = std::move(shared);
}

}  // namespace

bool read_report_pages(const std::string& path, bool form_mode, bool preview, std::vector<ReportPage>& pages) {
    pages.clear();
    std::FILE* file = std::fopen(native_path(path).c_str(), "rb");
    if (file == nullptr) return false;
    PageBeingRead read;
    PageBuffers pictures;  // the picture table of one page line
    std::vector<std::string> pending;
    std::int64_t drawing_counter = 0;
    std::int64_t number = 0;
    bool section_started = false;
    bool new_page = false;  // the page being read began with control "1"
    auto end_page = [&](bool ends_sheet, bool by_marker) {
        if (read.lines() == 0) return;
        const std::size_t first = pages.size();
        finish_page(read, ++number, ends_sheet, pages);
        if (section_started && first < pages.size()) pages[first].starts_section = true;
        if (by_marker) pages.back().marker_end = true;
        if (new_page && first < pages.size()) pages[first].new_page = true;
        section_started = false;
        new_page = false;
    };
    char buffer[200];
    while (std::fgets(buffer, sizeof buffer, file) != nullptr) {
        std::string text = buffer;
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        if (starts_without_case(text, "$$$")) {
            if (pending.size() < static_cast<std::size_t>(kPagePictureLimit))
                pending.push_back(text.substr(3, kPictureTextLength));
            continue;
        }
        const ReportLineKind kind = report_line_kind(text);
        if (kind == ReportLineKind::kStructure) {
            if (text.rfind("[Section Start]", 0) == 0) section_started = true;
            continue;
        }
        if (kind == ReportLineKind::kPageEnd) {
            end_page(true, !starts_without_case(text, "[Page break]"));
            continue;
        }
        char page_text[kGridColumns];
        char page_layer[kGridColumns];
        const char control = split_report_line(text, form_mode, page_text, page_layer);
        if (form_mode) {
            if (control == '1') {
                end_page(false, false);
                new_page = true;
            }
            // A page takes at most kPagePictureLimit pictures.
            pictures.picture_count = 0;
            const auto room = kPagePictureLimit - static_cast<std::int64_t>(read.pictures.size());
            if (static_cast<std::int64_t>(pending.size()) > room) pending.resize(static_cast<std::size_t>(std::max<std::int64_t>(room, 0)));
            attach_pictures(pictures, pending, read.lines(), drawing_counter, path, preview);
            for (std::int64_t n = 0; n < pictures.picture_count; ++n)
                read.pictures.push_back(pictures.pictures[static_cast<std::size_t>(n)]);
        }
        read.text.insert(read.text.end(), page_text, page_text + kGridColumns);
        read.layer.insert(read.layer.end(), page_layer, page_layer + kGridColumns);
    }
    std::fclose(file);
    end_page(true, false);
    share_sheets(pages);
    return true;
}

std::vector<SheetPlace> place_pages(const std::vector<ReportPage>& pages, std::int64_t pages_per_sheet) {
    std::vector<SheetPlace> places;
    places.reserve(pages.size());
    SheetPlace next;
    for (const ReportPage& page : pages) {
        places.push_back(next);
        if (page.ends_sheet || next.position >= pages_per_sheet) {
            ++next.sheet;
            next.position = 1;
        } else {
            ++next.position;
        }
    }
    return places;
}

void load_page_buffers(PageBuffers& buffers, const ReportPage& page) {
    buffers.clear();
    const auto size = static_cast<std::size_t>(page.lines * kGridColumns);
    std::memcpy(buffers.text.data(), page.text.data(), size);
    std::memcpy(buffers.layer.data(), page.layer.data(), size);
    buffers.picture_count = std::min<std::int64_t>(static_cast<std::int64_t>(page.pictures.size()), kPagePictureLimit);
    for (std::int64_t n = 0; n < buffers.picture_count; ++n)
        buffers.pictures[static_cast<std::size_t>(n)] = page.pictures[static_cast<std::size_t>(n)];
}

void PageBuffers::clear() {
    text.fill(' ');
    layer.fill(' ');
    pictures.fill(PagePicture{});
    picture_count = 0;
}

PageBuffers& page_buffers() { return g_buffers; }
PrintSettings& print_settings() { return g_settings; }

void set_print_request(const PrintRequest& request) { g_job.request = request; }

std::int64_t pages_per_sheet_of(std::string_view output) {
    const std::string value = upper(output);
    if (value == "4 PER 1") return 4;
    if (value == "2 PER 1") return 2;
    return 1;
}

std::int64_t read_print_format() {
    const std::string path = settings_file_path();
    const std::string value =
        path.empty() ? std::string("1 per 1") : read_profile_string(path, "Print Format", "Output", "1 per 1", 80);
    g_settings.pages_per_sheet = pages_per_sheet_of(value);
    return g_settings.pages_per_sheet;
}

PagePlacement page_placement(std::int64_t pages_per_sheet, std::int64_t position, bool preview) {
    const std::int64_t k = position - 1;
    const bool even = k % 2 == 0;
    PagePlacement placement;
    if (pages_per_sheet == 2) {
        placement.column_offset = even ? (preview ? 6 : 5) : 4;
        placement.line_offset = 3;
        placement.frame = even;
    } else if (pages_per_sheet == 4) {
        placement.column_offset = even ? (preview ? 8 : 7) : 4;
        placement.line_offset = (k % 4 == 0 || k % 4 == 1) ? 3 : 2;
        placement.frame = k % 4 == 0;
    }
    return placement;
}

void cell_size_of(const TextMetrics& metrics, std::int64_t pages_per_sheet, std::int32_t text_mode,
                  std::int32_t& width, std::int32_t& height) {
    const bool form = text_mode == 0;
    if (pages_per_sheet == 4) {
        width = form ? metrics.average_width : whole_int(0.9 * metrics.average_width);
        height = metrics.height;
    } else if (form) {
        width = whole_int(1.1 * metrics.average_width);
        height = whole_int(1.1 * metrics.height);
    } else {
        width = whole_int(0.9 * metrics.average_width);
        height = metrics.height;
    }
}

void set_page_placement(const PagePlacement& placement) { g_placement = placement; }

GridPoint print_cell_origin(std::int64_t cell, std::int32_t cell_width, std::int32_t cell_height,
                            std::int32_t column_offset, std::int32_t line_offset) {
    const std::int64_t row = cell / kGridColumns;
    const std::int64_t column = cell % kGridColumns;
    return {(column + column_offset) * cell_width, (row + line_offset) * cell_height};
}

void keep_sheet_margin(DeviceContext& dc, double paper_width_mm) {
    if (paper_width_mm <= 0) return;
    // The same share of the height as of the width, so that the sheet's
    // contents shrink alike in both directions and keep their proportions.
    const double share = kSheetMarginMm / paper_width_mm;
    const double margin_x = std::floor(dc.width * share);
    const double margin_y = std::floor(dc.height * share);
    dc.origin_x += margin_x;
    dc.origin_y += margin_y;
    dc.width -= 2 * margin_x;
    dc.height -= 2 * margin_y;
}

void sheet_extent(const DeviceContext& dc, double& width, double& height) {
    if (print_service_state().target_kind == 2) {
        width = kCanvasWidth;
        height = kCanvasHeight;
    } else {
        width = dc.width;
        height = dc.height;
    }
}

void device_extent(const DeviceContext& dc, double& width, double& height) {
    sheet_extent(dc, width, height);
    height = height * static_cast<double>(kPageLineLimit) / static_cast<double>(kPageLineLimit + kMarginLines);
}

std::string sheet_number_text(std::int64_t sheet, std::int64_t sheets) {
    return "sheet " + std::to_string(sheet) + " of " + std::to_string(sheets);
}

void print_sheet_margin(DeviceContext& dc, std::string_view job, std::int64_t sheet, std::int64_t sheets) {
    double width = 0, height = 0, body_width = 0, body = 0;
    sheet_extent(dc, width, height);
    device_extent(dc, body_width, body);
    cairo_save(dc.cr);
    map_device(dc);
    cairo_set_source_rgb(dc.cr, 0, 0, 0);
    // The margin's text in the height of half its band, set in from the
    // sheet's edges by one column of a page to a sheet.
    const double band = height - body;
    const GridFont previous = dc.font;
    select_font(dc, GridFont{"Arial", band * 0.45, 400});
    const double inset = width / static_cast<double>(kGridColumns);
    const double top = body + band * 0.3;
    const std::string job_text = "Job " + std::string(job);
    text_out(dc, inset, top, job_text, true);
    const std::string number = sheet_number_text(sheet, sheets);
    text_out(dc, width - inset - text_width(dc, number, true), top, number, true);
    if (previous.height > 0) select_font(dc, previous);
    cairo_restore(dc.cr);
}

Viewport page_viewport(double width, double height, std::int64_t pages_per_sheet, std::int64_t position) {
    const std::int64_t k = position - 1;
    if (pages_per_sheet == 2) return {width / 2 * static_cast<double>(k % 2), 0, width / 2, height};
    if (pages_per_sheet == 4)
        return {width / 2 * static_cast<double>(k % 2), height / 2 * static_cast<double>((k % 4) / 2), width / 2,
                height / 2};
    return {0, 0, width, height};
}

void page_mapping(DeviceContext& dc, std::int32_t cell_width, std::int32_t cell_height, std::int64_t position) {
    if (print_service_state().target_kind == 2) return;
    double width = 0, height = 0;
    device_extent(dc, width, height);
    const Viewport v = page_viewport(width, height, g_settings.pages_per_sheet, position);
    map_anisotropic(dc, 0, 0, 80.0 * cell_width, 62.0 * cell_height, v.x, v.y, v.width, v.height);
}

void print_frame(DeviceContext& dc, std::int64_t pages_per_sheet) {
    double width = 0, height = 0;
    device_extent(dc, width, height);
    map_device(dc);
    // u is the sheet's width over twice the 80 columns, taken unrounded so
    // that the divider falls on the middle of the sheet on every surface.
    const double u = width / 160;
    cairo_set_source_rgb(dc.cr, 0, 0, 0);
    if (pages_per_sheet == 2) {
        const double v = height / 62;
        stroke_rectangle(dc, 3 * u, 2 * v, 166 * u, 61 * v);
        stroke_line(dc, 80 * u, 2 * v, 80 * u, 61 * v);
    } else if (pages_per_sheet == 4) {
        const double v = height / 124;
        stroke_rectangle(dc, 5 * u, 2 * v, 166 * u, 122 * v);
        stroke_line(dc, 80 * u, 2 * v, 80 * u, 122 * v);
        stroke_line(dc, 5 * u, height / 2, 166 * u, height / 2);
    }
}

void make_font(DeviceContext& dc) {
    const GridFont previous = dc.font;
    g_settings.title = GridFont{g_settings.face, 105, 800};
    g_settings.bold = GridFont{g_settings.face, 100, 800};
    g_settings.normal = GridFont{g_settings.face, 100, 400};
    cairo_save(dc.cr);
    map_device(dc);
    select_font(dc, g_settings.normal);
    const TextMetrics metrics = text_metrics(dc);
    cairo_restore(dc.cr);
    cell_size_of(metrics, g_settings.pages_per_sheet, g_settings.text_mode, g_settings.cell_width,
                 g_settings.cell_height);
    if (previous.height > 0) select_font(dc, previous);
}

namespace {

GridPage current_page(std::int64_t line_count) {
    GridPage page;
    page.text = g_buffers.text.data();
    page.layer = g_buffers.layer.data();
    page.lines = std::clamp<std::int64_t>(line_count, 0, kPageLineLimit);
    page.cell_width = std::max(g_settings.cell_width, 1);
    page.cell_height = std::max(g_settings.cell_height, 1);
    page.column_offset = g_placement.column_offset;
    page.line_offset = g_placement.line_offset;
    page.language = get_language_number();
    return page;
}

// The font of a form line from column 79 of its layer.
const GridFont& line_font(const GridPage& page, std::int64_t row) {
    const char choice = page.layer[row * kGridColumns + kGridColumns - 1];
    if (row == 0 && choice != ' ') return g_settings.title;
    if (std::strchr(" -/:;buv", choice) != nullptr && choice != '\0') return g_settings.normal;
    return g_settings.bold;
}

}  // namespace

void print_text(DeviceContext& dc, std::int64_t line_count) {
    const GridPage page = current_page(line_count);
    const std::int64_t cells = page.lines * kGridColumns;
    std::string work(page.text, static_cast<std::size_t>(cells));
    for (std::int64_t cell = 0; cell < cells; ++cell)
        if (is_box_char(page, cell)) work[static_cast<std::size_t>(cell)] = ' ';
    // A chunk may look one cell past the last line.
    work.append(kGridColumns, ' ');
    for (std::int64_t row = 0; row < page.lines; ++row) {
        if (g_settings.text_mode == 1) {
            const GridPoint at = grid_cell_origin(page, row * kGridColumns);
            text_out(dc, static_cast<double>(at.x), static_cast<double>(at.y),
                     std::string_view(work).substr(static_cast<std::size_t>(row * kGridColumns), kGridColumns),
                     page.language == 6);
            continue;
        }
        select_font(dc, line_font(page, row));
        grid_text_line(dc, page, work.data(), row);
    }
    select_font(dc, g_settings.normal);
}

void print_boxes(DeviceContext& dc, std::int64_t line_count) { grid_boxes(dc, current_page(line_count)); }

void print_page_content(DeviceContext& dc, std::int64_t line_count) {
    cairo_save(dc.cr);
    cairo_set_source_rgb(dc.cr, 0, 0, 0);
    select_font(dc, g_settings.normal);
    print_text(dc, line_count);
    print_boxes(dc, line_count);
    cairo_restore(dc.cr);
}

std::array<std::int32_t, 4> picture_rectangle(const DeviceContext& dc, std::int32_t first_cell, std::int32_t last_cell,
                                              std::int64_t position) {
    const std::int32_t cw = std::max(g_settings.cell_width, 1);
    const std::int32_t ch = std::max(g_settings.cell_height, 1);
    const GridPoint a = print_cell_origin(first_cell, cw, ch, g_placement.column_offset, g_placement.line_offset);
    const GridPoint b = print_cell_origin(last_cell, cw, ch, g_placement.column_offset, g_placement.line_offset);
    if (print_service_state().target_kind == 2)
        return {static_cast<std::int32_t>(a.x), static_cast<std::int32_t>(a.y), static_cast<std::int32_t>(b.x),
                static_cast<std::int32_t>(b.y)};
    double width = 0, height = 0;
    device_extent(dc, width, height);
    double sx = width / (cw * 80.0);
    double sy = height / (ch * 62.0);
    double ox = 0, oy = 0;
    const std::int64_t k = position - 1;
    if (g_settings.pages_per_sheet == 2) {
        sx /= 2;
        if (k % 2 == 1) ox = width / 2;
    } else if (g_settings.pages_per_sheet == 4) {
        sx /= 2;
        sy /= 2;
        if (k % 2 == 1) ox = width / 2;
        if ((k % 4) / 2 == 1) oy = height / 2;
    }
    return {whole_int(static_cast<double>(a.x) * sx + ox), whole_int(static_cast<double>(a.y) * sy + oy),
            whole_int(static_cast<double>(b.x) * sx + ox), whole_int(static_cast<double>(b.y) * sy + oy)};
}

void print_pictures(PictureEntry& picture, DeviceContext& dc, std::int64_t position) {
    const std::array<std::int32_t, 4> rect = picture_rectangle(dc, picture.first_cell, picture.last_cell, position);
    cairo_save(dc.cr);
    map_device(dc);
    print_service_state().printing_picture = true;
    play_picture(picture, dc, rect);
    print_service_state().printing_picture = false;
    cairo_restore(dc.cr);
}

void draw_page_pictures(DeviceContext& dc, std::int64_t position, std::int64_t line_count) {
    for (std::int64_t n = 0; n < g_buffers.picture_count && n < kPagePictureLimit; ++n) {
        const PagePicture& slot = g_buffers.pictures[static_cast<std::size_t>(n)];
        PictureEntry entry;
        if (load_picture(entry, slot.reference, slot.line * kGridColumns, slot.block) != 1) continue;
        // A drawing that starts at or below the page's last line goes to the
        // last row in its column; what then falls below the sheet is clipped.
        const std::int64_t first_row = entry.first_cell / kGridColumns;
        if (entry.kind == 4 && first_row >= line_count - 1) {
            const std::int64_t shift = (kPageLineLimit - 1 - first_row) * kGridColumns;
            entry.first_cell = static_cast<std::int32_t>(entry.first_cell + shift);
            entry.last_cell = static_cast<std::int32_t>(entry.last_cell + shift);
        }
        print_pictures(entry, dc, position);
        delete_picture(entry);
    }
}

bool is_drawing_reference(std::string_view reference) {
    const std::string_view name = reference.substr(0, reference.find(' '));
    const std::size_t dot = name.find_last_of('.');
    return dot != std::string_view::npos && upper(name.substr(dot)) == ".ZFD";
}

std::string rename_drawing_reference(std::string_view reference, std::string_view output_path, bool from_first_dot) {
    if (!is_drawing_reference(reference)) return std::string(reference);
    std::string_view name = output_path;
    const std::size_t cut = name.find_last_of("/\\:");
    if (cut != std::string_view::npos) name.remove_prefix(cut + 1);
    const std::size_t dot = from_first_dot ? name.find('.') : name.find_last_of('.');
    if (dot != std::string_view::npos) name = name.substr(0, dot);
    const std::size_t blank = reference.find(' ');
    return std::string(name) + ".ZFD" + std::string(blank == std::string_view::npos ? "" : reference.substr(blank));
}

// ---------------------------------------------------------------------------
// The print job.

std::int32_t start_sheet() {
    if (g_job.sheet_open && g_job.sheet_drawn && end_sheet() == 0) return 0;
    if (g_job.dc.cr == nullptr || cairo_status(g_job.dc.cr) != CAIRO_STATUS_SUCCESS) {
        print_failed("Cann't start a new page");
        return 0;
    }
    g_job.sheet_open = true;
    g_job.sheet_drawn = false;
    // Nothing is drawn outside the sheet: lines and pictures that the page
    // positions push beyond its edges are cut there.
    cairo_t* cr = g_job.dc.cr;
    cairo_reset_clip(cr);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_rectangle(cr, 0, 0, g_job.paper_width, g_job.paper_height);
    cairo_restore(cr);
    cairo_clip(cr);
    return 1;
}

std::int32_t end_sheet() {
    if (g_job.dc.cr == nullptr) return 0;
    // A sheet on which nothing was drawn (all its pages outside the range)
    // is not put out.
    if (g_job.sheet_open && g_job.sheet_drawn) {
        cairo_show_page(g_job.dc.cr);
        ++g_job.sheets;
    }
    g_job.sheet_open = false;
    g_job.sheet_drawn = false;
    if (cairo_status(g_job.dc.cr) != CAIRO_STATUS_SUCCESS) {
        print_failed("Cann't finish current page");
        return 0;
    }
    return 1;
}

bool print_cancel_dialog_proc(std::int32_t message) {
    // Dialog initialisation (0x110) answers true; any command (0x111) cancels.
    if (message == 0x110) return true;
    if (message == 0x111) {
        g_job.cancel = true;
        return true;
    }
    return false;
}

bool print_abort_proc() { return !g_job.cancel; }

std::int64_t print_failure_count() { return g_job.failures; }
const std::string& last_print_message() { return g_job.last_message; }
void reset_print_failures() {
    g_job.failures = 0;
    g_job.last_message.clear();
}
std::int64_t printed_sheet_count() { return g_job.sheets; }
bool print_owner_disabled() { return g_job.owner_disabled; }
const std::vector<PrintedPage>& printed_pages() { return g_job.log; }

void set_print_text_mode(std::int32_t mode) {
    g_settings.text_mode = mode;
    if (mode == 0) g_settings.face = "Arial";
    if (mode == 1) g_settings.face = "Courier New";
    if (mode == 0 || mode == 1) g_settings.columns = 80;
}

std::int32_t print_pages(std::intptr_t /*owner*/, std::intptr_t /*instance*/, std::string_view phase,
                         std::int64_t position, std::int64_t number, std::int64_t line_count) {
    if (phase == "INITIALIZATION") {
        g_job.cancel = false;
        g_job.log.clear();
        // No dialogs exist: the default printer is taken, with the page range
        // and the copies the host asked for.
        default_printer_dc();
        g_job.copies = g_job.request.copies;
        g_job.first_page = g_job.request.first_page;
        g_job.last_page = g_job.request.last_page;
        if (g_job.copies < 1 || g_job.first_page > g_job.last_page) {
            close_printer();
            print_message("Print", "Incorrect setup for the printer.\n\nPlease try again.");
            return 0;
        }
        g_job.owner_disabled = true;
        g_job.cancel_dialog = true;
        if (!start_document()) {
            print_failed("Can not start the print job.");
            return 0;
        }
        make_font(g_job.dc);
        return 1;
    }
    if (phase == "PRINT") {
        if (!g_job.started) return 0;
        if (in_range(number)) {
            DeviceContext& dc = g_job.dc;
            g_placement = page_placement(g_settings.pages_per_sheet, position, false);
            cairo_save(dc.cr);
            if (g_placement.frame) print_frame(dc, g_settings.pages_per_sheet);
            page_mapping(dc, g_settings.cell_width, g_settings.cell_height, position);
            print_page_content(dc, line_count);
            draw_page_pictures(dc, position, line_count);
            cairo_restore(dc.cr);
            g_job.sheet_drawn = true;
            PrintedPage page;
            page.sheet = g_job.sheets;
            page.position = position;
            page.number = number;
            page.placement = g_placement;
            for (std::int64_t row = 0; row < std::min(line_count, kPageLineLimit) && page.first_line.empty(); ++row) {
                std::string text(g_buffers.text.data() + row * kGridColumns, kGridColumns);
                const std::size_t last = text.find_last_not_of(' ');
                if (last != std::string::npos) page.first_line = text.substr(0, last + 1);
            }
            page.pictures.assign(g_buffers.pictures.begin(), g_buffers.pictures.begin() + g_buffers.picture_count);
            g_job.log.push_back(page);
        }
        if (g_buffers.picture_count > 0) free_pictures();
        if (!print_abort_proc()) {
            print_failed("Print job has been canceled by user.");
            return 0;
        }
        return 1;
    }
    if (phase == "END") {
        if (!g_job.started) return 0;
        if (g_job.sheet_open && g_job.sheet_drawn) {
            cairo_show_page(g_job.dc.cr);
            ++g_job.sheets;
        }
        cairo_destroy(g_job.dc.cr);
        g_job.dc.cr = nullptr;
        cairo_surface_finish(g_job.surface);
        const bool ok = cairo_surface_status(g_job.surface) == CAIRO_STATUS_SUCCESS;
        // An empty job still closes as a complete document of one blank sheet.
        if (g_job.sheets == 0) g_job.sheets = 1;
        close_printer();
        if (!ok) print_message("Print", "Printing error occured.");
        return 0;
    }
    return 1;
}

void print_output(std::intptr_t owner, std::intptr_t instance, const std::string& path, bool default_printer) {
    g_job.default_printer = default_printer;
    print_service_state().target_kind = 0;
    read_print_format();
    if (print_pages(owner, instance, "INITIALIZATION", 0, 0, 0) == 0) return;
    std::vector<ReportPage> pages;
    read_report_pages(path, g_settings.text_mode != 1, false, pages);
    const std::vector<SheetPlace> places = place_pages(pages, g_settings.pages_per_sheet);
    // The sheets put out, those that hold a page of the range, numbered from 1.
    std::vector<std::int64_t> sheet_number(pages.empty() ? 0 : static_cast<std::size_t>(places.back().sheet + 1), 0);
    std::int64_t sheets = 0;
    for (std::size_t k = 0; k < pages.size(); ++k) {
        std::int64_t& n = sheet_number[static_cast<std::size_t>(places[k].sheet)];
        if (in_range(pages[k].number) && n == 0) n = ++sheets;
    }
    const std::string job = get_job_name();
    for (std::int64_t copy = 1; copy <= g_job.copies; ++copy) {
        std::int64_t open_sheet = -1;
        auto close_sheet = [&]() -> bool {
            if (open_sheet < 0) return true;
            print_sheet_margin(g_job.dc, job, sheet_number[static_cast<std::size_t>(open_sheet)], sheets);
            open_sheet = -1;
            return end_sheet() != 0;
        };
        for (std::size_t k = 0; k < pages.size(); ++k) {
            const ReportPage& page = pages[k];
            if (!in_range(page.number)) continue;
            if (places[k].sheet != open_sheet) {
                if (!close_sheet() || start_sheet() == 0) return;
                open_sheet = places[k].sheet;
            }
            load_page_buffers(g_buffers, page);
            if (print_pages(owner, instance, "PRINT", places[k].position, page.number, page.lines) == 0) return;
        }
        if (!close_sheet()) return;
    }
    // The job is always ended, so that the printed file is closed and
    // complete even when the report could not be read or held no page.
    if (g_job.started) print_pages(owner, instance, "END", 0, 0, 0);
}

// ---------------------------------------------------------------------------
// Copies of the output file.

void write_plain_copy(const std::string& source, const std::string& target) {
    std::FILE* out = std::fopen(native_path(target).c_str(), "wb");
    if (out == nullptr) return;
    std::FILE* in = std::fopen(native_path(source).c_str(), "rb");
    if (in != nullptr) {
        char buffer[255];
        while (std::fgets(buffer, sizeof buffer, in) != nullptr) {
            std::string line = buffer;
            line.resize(std::min(line.size(), line.find_first_of("\t\r\n")));
            if (line.rfind("$$$", 0) == 0) continue;
            if (line.rfind("[Page break]", 0) == 0) continue;
            std::fprintf(out, "%s\n", line.c_str());
        }
        std::fclose(in);
    }
    std::fclose(out);
}

void make_plain_copy() {
    const std::string work = get_work_folder();
    write_plain_copy(work + get_job_name() + ".ZTO", work + get_file_base() + ".ZTX");
}

void make_plain_copy_named(const std::string& target_base, const std::string& source_base) {
    ornith_end_of_calculation();
    if (target_base.empty() || source_base.empty() || !file_exists(source_base + ".ZTO")) return;
    write_plain_copy(source_base + ".ZTO", target_base + ".ZTX");
}

void finish_output(std::intptr_t, std::intptr_t, const std::string& target_base, const std::string& source_base,
                   bool copy) {
    ornith_end_of_calculation();
    if (target_base.empty() || source_base.empty() || !file_exists(source_base + ".ZTO")) return;
    if (copy) copy_output_file(source_base + ".ZTO", target_base + ".ZTO");
    // The three printer fonts are released.
    g_settings.title = GridFont{g_settings.face, 0, 800};
    g_settings.bold = GridFont{g_settings.face, 0, 800};
    g_settings.normal = GridFont{g_settings.face, 0, 400};
}

void copy_output_file(const std::string& source, const std::string& destination) {
    if (upper(source) == upper(destination)) return;
    const std::size_t dot = destination.find_last_of('.');
    const std::string drawing = (dot == std::string::npos ? destination : destination.substr(0, dot)) + ".ZFD";
    if (file_exists(drawing) && !file_exists(destination)) std::remove(native_path(drawing).c_str());
    copy_file(source, destination, 2);
}

char* concat_path(char* buffer, const char* first, const char* second) {
    std::strcpy(buffer, first);
    std::strcat(buffer, second);
    return buffer;
}

// ---------------------------------------------------------------------------
// Clipboard stand-in.

std::string clipboard_file(std::string_view extension) {
    return std::string(get_work_folder()) + "CLIPBOARD." + std::string(extension);
}

void announce_clipboard_file(const std::string& path) {
    const std::string line = "Clipboard: " + path;
    platform_send(HOST_CONSOLE, 0, line.c_str());
}

void hold_bitmap(const std::string& png_path, std::int32_t left, std::int32_t top, std::int32_t right,
                 std::int32_t bottom) {
    release_held_bitmap();
    cairo_surface_t* bitmap = cairo_image_surface_create_from_png(native_path(png_path).c_str());
    if (cairo_surface_status(bitmap) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(bitmap);
        return;
    }
    g_held.bitmap = bitmap;
    g_held.selection = {left, top, right, bottom};
}

void copy_page_clipboard(std::intptr_t /*window*/, std::int32_t bitmap_flag) {
    if (g_held.bitmap == nullptr) return;
    if (bitmap_flag != 0) {
        // The bitmap itself goes; the clipboard then owns it.
        const std::string path = clipboard_file("PNG");
        if (cairo_surface_write_to_png(g_held.bitmap, native_path(path).c_str()) == CAIRO_STATUS_SUCCESS)
            announce_clipboard_file(path);
        release_held_bitmap();
        return;
    }
    const auto& s = g_held.selection;
    const double width = std::max(1, s[2] - s[0]);
    const double height = std::max(1, s[3] - s[1]);
    const std::string path = clipboard_file("SVG");
    cairo_surface_t* metafile = cairo_svg_surface_create(native_path(path).c_str(), width, height);
    cairo_t* cr = cairo_create(metafile);
    cairo_set_source_surface(cr, g_held.bitmap, -s[0], -s[1]);
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_finish(metafile);
    const bool ok = cairo_surface_status(metafile) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(metafile);
    if (ok) announce_clipboard_file(path);
}

bool is_lead_byte(unsigned char byte) { return get_language_number() == 6 && byte >= 160; }

bool is_number_char(char ch) { return (ch >= '0' && ch <= '9') || ch == '.' || ch == '-'; }
