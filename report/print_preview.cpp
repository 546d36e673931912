#include "report/print_preview.h"

#include "report/cairo_calls.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "common/run_reset.h"
#include "services/file_units.h"
#include "services/host_interface.h"
#include "platform/host_link.h"
#include "report/picture_playback.h"
#include "report/output_markers.h"

namespace {

std::vector<PageRecord> g_store;
std::int64_t g_stored = 0;

// Each run starts from an empty page store.
const RunReset reset_preview{[] {
    g_store.clear();
    g_stored = 0;
}};

constexpr std::int64_t kReferenceBytes = 30;
// The preview shows a sheet as an A4 sheet prints, margins included.
constexpr double kPreviewPaperWidthMm = 210.0;

// The fixed canvas of target kind 2: its cell and its fonts.
constexpr std::int32_t kCanvasCellWidth = 187;
constexpr std::int32_t kCanvasCellHeight = 322;


void preview_message(std::string_view title, std::string_view text) {
    const std::string line = std::string(title) + ": " + std::string(text);
    platform_send(HOST_CONSOLE, 0, line.c_str());
}

}  // namespace

std::vector<PageRecord>& page_store() { return g_store; }
std::int64_t stored_page_count() { return g_stored; }
std::int64_t stored_sheet_count() {
    const std::int64_t per_sheet = std::max<std::int64_t>(print_settings().pages_per_sheet, 1);
    return (g_stored + per_sheet - 1) / per_sheet;
}

bool store_page(std::int64_t record, const PageBuffers& buffers, std::int64_t line_count) {
    if (record < 0) return false;
    if (record >= static_cast<std::int64_t>(g_store.size())) g_store.resize(static_cast<std::size_t>(record + 1));
    PageRecord& r = g_store[static_cast<std::size_t>(record)];
    r.block.clear();
    r.block.shrink_to_fit();
    r.owns_block = false;
    r.line_count = 0;
    r.picture_count = 0;
    if (line_count <= 0) return true;
    const std::int64_t pictures = std::clamp<std::int64_t>(buffers.picture_count, 0, kPagePictureLimit);
    const std::size_t text_bytes = static_cast<std::size_t>(line_count * kGridColumns);
    r.block.assign(2 * text_bytes + static_cast<std::size_t>(pictures * kReferenceBytes), '\0');
    r.owns_block = true;
    r.line_count = line_count;
    r.picture_count = pictures;
    std::memcpy(r.block.data(), buffers.text.data(), text_bytes);
    std::memcpy(r.block.data() + text_bytes, buffers.layer.data(), text_bytes);
    for (std::int64_t n = 0; n < pictures; ++n) {
        const PagePicture& slot = buffers.pictures[static_cast<std::size_t>(n)];
        r.blocks[static_cast<std::size_t>(n)] = slot.block;
        r.lines[static_cast<std::size_t>(n)] = slot.line;
        const std::size_t length = std::min<std::size_t>(slot.reference.size(), kReferenceBytes - 1);
        std::memcpy(r.block.data() + 2 * text_bytes + static_cast<std::size_t>(n * kReferenceBytes),
                    slot.reference.data(), length);
    }
    return true;
}

std::int32_t load_preview_pages(PreviewWindow* /*window*/, const std::string& path) {
    std::vector<ReportPage> pages;
    if (!read_report_pages(path, true, true, pages)) {
        preview_message("Error", "File not found");
        return 0;
    }
    const std::int64_t pages_per_sheet = print_settings().pages_per_sheet;
    const std::vector<SheetPlace> places = place_pages(pages, pages_per_sheet);
    PageBuffers& buffers = page_buffers();
    std::int64_t next = 0;  // the first record not yet written by this load
    for (std::size_t k = 0; k < pages.size(); ++k) {
        const std::int64_t record = places[k].sheet * pages_per_sheet + places[k].position - 1;
        // The empty pages of the sheets a page break left unfilled.
        buffers.clear();
        for (; next < record; ++next) store_page(next, buffers, 0);
        load_page_buffers(buffers, pages[k]);
        store_page(record, buffers, pages[k].lines);
        next = record + 1;
    }
    g_stored = next;
    return next > 0 ? 1 : 0;
}

std::int32_t open_preview(PreviewWindow& window, std::intptr_t /*ignored*/, const std::string& path) {
    read_print_format();
    const std::int32_t loaded = load_preview_pages(&window, path);
    if (loaded == 1) print_service_state().target_kind = 1;
    return loaded;
}

std::int32_t load_pages_quiet(const std::string& path) {
    print_settings().pages_per_sheet = 1;
    if (load_preview_pages(nullptr, path) != 1) return -1;
    print_service_state().target_kind = 1;
    return 0;
}

void page_fonts(DeviceContext& dc) {
    PrintSettings& settings = print_settings();
    if (print_service_state().target_kind != 2) {
        make_font(dc);
        return;
    }
    settings.cell_width = kCanvasCellWidth;
    settings.cell_height = kCanvasCellHeight;
    settings.title = GridFont{"Arial", 312, 800};
    settings.bold = GridFont{"Arial", 260, 800};
    settings.normal = GridFont{"Arial", 260, 400};
}

void render_page(DeviceContext& dc, std::int64_t page_number, std::int64_t line_count) {
    PrintSettings& settings = print_settings();
    page_fonts(dc);
    const PagePlacement placement = page_placement(settings.pages_per_sheet, page_number, true);
    set_page_placement(placement);
    cairo_save(dc.cr);
    if (placement.frame) print_frame(dc, settings.pages_per_sheet);
    // The pictures first, so that the text lies over them.
    draw_page_pictures(dc, page_number, line_count);
    page_mapping(dc, settings.cell_width, settings.cell_height, page_number);
    print_page_content(dc, line_count);
    cairo_restore(dc.cr);
}

void render_page_dc(DeviceContext& dc, std::int64_t sheet) {
    const std::int64_t pages_per_sheet = print_settings().pages_per_sheet;
    PageBuffers& buffers = page_buffers();
    for (std::int64_t position = 0; position < pages_per_sheet; ++position) {
        const std::int64_t record = sheet * pages_per_sheet + position;
        if (record < 0 || record >= g_stored || record >= static_cast<std::int64_t>(g_store.size())) continue;
        const PageRecord& r = g_store[static_cast<std::size_t>(record)];
        if (r.line_count <= 0 || !r.owns_block) continue;
        buffers.clear();
        const std::size_t text_bytes = static_cast<std::size_t>(r.line_count * kGridColumns);
        std::memcpy(buffers.text.data(), r.block.data(), text_bytes);
        std::memcpy(buffers.layer.data(), r.block.data() + text_bytes, text_bytes);
        buffers.picture_count = r.picture_count;
        for (std::int64_t n = 0; n < r.picture_count; ++n) {
            PagePicture& slot = buffers.pictures[static_cast<std::size_t>(n)];
            slot.block = r.blocks[static_cast<std::size_t>(n)];
            slot.line = r.lines[static_cast<std::size_t>(n)];
            slot.reference.assign(r.block.data() + 2 * text_bytes + static_cast<std::size_t>(n * kReferenceBytes));
        }
        render_page(dc, record + 1, r.line_count);
    }
    if (sheet >= 0 && sheet < stored_sheet_count()) print_sheet_margin(dc, get_job_name(), sheet + 1, stored_sheet_count());
}

bool paint_sheet(std::intptr_t /*ignored*/, PreviewWindow& window, std::int64_t sheet) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, window.width, window.height);
    cairo_t* cr = cairo_create(surface);
    DeviceContext dc{cr, static_cast<double>(window.width), static_cast<double>(window.height), 1.0, GridFont{}};
    map_device(dc);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    stroke_rectangle(dc, 0.5, 0.5, window.width - 0.5, window.height - 0.5);
    // The sheet within its frame as it will print: its margins kept free.
    keep_sheet_margin(dc, kPreviewPaperWidthMm);
    map_device(dc);
    render_page_dc(dc, sheet);
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(surface, native_path(window.png_path).c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok;
}

bool copy_page_clipboard2(PreviewWindow& window, std::int64_t sheet) {
    // The measuring context: a screen-sized image the text is measured on
    // while the sheet goes into the metafile.
    cairo_surface_t* screen = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kMeasureWidth, kMeasureHeight);
    cairo_t* screen_cr = cairo_create(screen);
    DeviceContext measuring{screen_cr, static_cast<double>(kMeasureWidth), static_cast<double>(kMeasureHeight), 1.0,
                            GridFont{}};
    map_anisotropic(measuring, 0, 0, kMetafileWidth, kMetafileHeight, 0, 0, kMeasureWidth, kMeasureHeight);
    print_service_state().measuring = &measuring;

    const std::string path = clipboard_file("SVG");
    cairo_surface_t* metafile =
        cairo_svg_surface_create(native_path(path).c_str(), window.width, window.height);
    cairo_t* cr = cairo_create(metafile);
    DeviceContext dc{cr, static_cast<double>(window.width), static_cast<double>(window.height), 1.0, GridFont{}};
    keep_sheet_margin(dc, kPreviewPaperWidthMm);
    map_device(dc);
    render_page_dc(dc, sheet);
    cairo_destroy(cr);
    cairo_surface_finish(metafile);
    const bool ok = cairo_surface_status(metafile) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(metafile);

    print_service_state().measuring = nullptr;
    cairo_destroy(screen_cr);
    cairo_surface_destroy(screen);
    if (ok) announce_clipboard_file(path);
    return ok;
}
