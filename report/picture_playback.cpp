#include "report/picture_playback.h"

#include "report/cairo_calls.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "services/file_units.h"
#include "services/host_interface.h"
#include "common/whole_number.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180.0;
// Pens of the replay: the wide pen is solid and 10 logical units wide, the
// thin one dotted and one pixel wide.
constexpr double kWidePenWidth = 10.0;

// What one replay keeps: the current point in logical units, the pen, the
// last symbol font.
struct ReplayState {
    double x = 0;
    double y = 0;
    bool wide = true;
    double font_height = -1;
    double font_angle = 0;
};
ReplayState g_replay;

// The last target rectangle draw_picture fitted a drawing into, the
// drawing's extents, and the fit. The extents belong to the key: a drawing
// of another shape in the same rectangle gets a fit of its own.
PictureRect g_last_target{};
std::array<std::int64_t, 2> g_last_extents{};
PictureRect g_last_fitted{};
bool g_fitted_once = false;

void stroke_current(DeviceContext& dc, double x1, double y1, double x2, double y2) {
    if (g_replay.wide)
        stroke_line(dc, x1, y1, x2, y2, kWidePenWidth, true, false);
    else
        stroke_line(dc, x1, y1, x2, y2, 1, false, true);
}

void stroke_path(DeviceContext& dc) {
    cairo_t* cr = dc.cr;
    cairo_save(cr);
    if (g_replay.wide) {
        cairo_set_line_width(cr, kWidePenWidth);
    } else {
        cairo_identity_matrix(cr);
        cairo_set_line_width(cr, dc.unit);
        const double dash = 2 * dc.unit;
        cairo_set_dash(cr, &dash, 1, 0);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace

double ReplayTransform::map_x(double x) const { return origin_x + std::trunc(x * scale); }
double ReplayTransform::map_y(double y) const { return height + origin_y - std::trunc(y * scale); }

void set_picture_mapping(DeviceContext& dc, const std::array<unsigned char, kPlaceableHeaderBytes>& header,
                         const PictureRect& target) {
    auto word = [&](int k) {
        return static_cast<std::int16_t>(header[static_cast<std::size_t>(2 * k)] |
                                         (header[static_cast<std::size_t>(2 * k + 1)] << 8));
    };
    const double left = word(3), top = word(4), right = word(5), bottom = word(6);
    map_anisotropic(dc, left, top, std::fabs(right - left), std::fabs(bottom - top), target[0], target[1],
                    target[2] - target[0], target[3] - target[1]);
}

void play_picture(PictureEntry& entry, DeviceContext& dc, const PictureRect& target) {
    switch (entry.kind) {
        case 2:
            // The mapping is set as for playing; there is no metafile player.
            cairo_save(dc.cr);
            set_picture_mapping(dc, entry.placeable, target);
            cairo_restore(dc.cr);
            break;
        case 4: draw_picture(entry, dc, target); break;
        default: break;
    }
}

void move_to_point(DeviceContext& /*dc*/, const ReplayTransform& t, double x, double y) {
    g_replay.x = t.map_x(x);
    g_replay.y = t.map_y(y);
}

void draw_line_to(DeviceContext& dc, const ReplayTransform& t, double x, double y) {
    const double to_x = t.map_x(x);
    const double to_y = t.map_y(y);
    stroke_current(dc, g_replay.x, g_replay.y, to_x, to_y);
    g_replay.x = to_x;
    g_replay.y = to_y;
}

void draw_arc(DeviceContext& dc, const ReplayTransform& t, double centre_x, double centre_y, double rx, double ry,
              double start, double sweep) {
    double left = t.map_x(centre_x - rx), right = t.map_x(centre_x + rx);
    double top = t.map_y(centre_y + ry), bottom = t.map_y(centre_y - ry);
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    const double sx = t.map_x(centre_x + rx * std::cos(start * kDegree));
    const double sy = t.map_y(centre_y + ry * std::sin(start * kDegree));
    double ex = t.map_x(centre_x + rx * std::cos((start + sweep) * kDegree));
    double ey = t.map_y(centre_y + ry * std::sin((start + sweep) * kDegree));
    if (std::fabs(ex - sx) < 2) ex = sx;
    if (std::fabs(ey - sy) < 2) ey = sy;
    const double cx = (left + right) / 2, cy = (top + bottom) / 2;
    const double hx = (right - left) / 2, hy = (bottom - top) / 2;
    if (hx > 0 && hy > 0) {
        cairo_t* cr = dc.cr;
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, hx, hy);
        if (std::fabs(sweep) > 359.99) {
            cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        } else {
            // Counter-clockwise as seen, from the start to the end point for a
            // positive sweep, from the end to the start point otherwise.
            const double a0 = std::atan2((sy - cy) / hy, (sx - cx) / hx);
            const double a1 = std::atan2((ey - cy) / hy, (ex - cx) / hx);
            if (sweep >= 0)
                cairo_arc_negative(cr, 0, 0, 1, a0, a1);
            else
                cairo_arc_negative(cr, 0, 0, 1, a1, a0);
        }
        cairo_restore(cr);
        stroke_path(dc);
    }
    g_replay.x = ex;
    g_replay.y = ey;
}

double arrow_direction(double a, double b, double c, double d) {
    if (std::fabs(c - a) < 0.00001) return d > b ? kPi / 2 : -kPi / 2;
    if (std::fabs(d - b) < 0.00001) return c > a ? 0.0 : kPi;
    double theta = std::atan((d - b) / (c - a));
    if (a > c) theta += kPi;
    return theta;
}

void draw_arrow(DeviceContext& dc, const ReplayTransform& t, double a, double b, double c, double d, double e) {
    const double theta = arrow_direction(a, b, c, d);
    constexpr double kHead = 0.12;
    move_to_point(dc, t, c, d);
    draw_line_to(dc, t, a, b);
    draw_line_to(dc, t, a + kHead * std::cos(theta + 10 * kDegree), b + kHead * std::sin(theta + 10 * kDegree));
    draw_line_to(dc, t, a + kHead * std::cos(theta - 10 * kDegree), b + kHead * std::sin(theta - 10 * kDegree));
    draw_line_to(dc, t, a, b);
    double x1 = a - e * std::sin(theta), y1 = b + e * std::cos(theta);
    const double x2 = a + e * std::sin(theta), y2 = b - e * std::cos(theta);
    if (std::fabs(x1 - x2) < 0.02) x1 = x2;
    if (std::fabs(y1 - y2) < 0.02) y1 = y2;
    move_to_point(dc, t, x1, y1);
    draw_line_to(dc, t, x2, y2);
}

void draw_symbol(DeviceContext& dc, const ReplayTransform& t, double x, double y, std::string_view text,
                 double height, double angle, std::int64_t count) {
    count = std::clamp<std::int64_t>(count, 0, 99);
    const std::string_view shown = text.substr(0, std::min<std::size_t>(text.size(), static_cast<std::size_t>(count)));
    const double font_height = std::trunc(height * t.scale);
    const double whole_angle = std::trunc(angle);
    if (font_height != g_replay.font_height || whole_angle != g_replay.font_angle) {
        g_replay.font_height = font_height;
        g_replay.font_angle = whole_angle;
    }
    if (font_height > 0 && !shown.empty()) {
        select_font(dc, GridFont{"Arial", font_height, 400});
        const double radians = whole_angle * kDegree;
        const double px = t.origin_x + std::trunc(x * t.scale - 1.2 * font_height * std::sin(radians));
        const double py = t.height + t.origin_y - std::trunc(y * t.scale + 1.2 * font_height * std::cos(radians));
        cairo_save(dc.cr);
        cairo_translate(dc.cr, px, py);
        cairo_rotate(dc.cr, -radians);
        text_out(dc, 0, 0, shown, false);
        cairo_restore(dc.cr);
    }
    move_to_point(dc, t, x, y);
}

void replay_drawing(DeviceContext& dc, const Drawing& drawing, double /*width*/, double height, double origin_x,
                    double origin_y, double scale) {
    const ReplayTransform t{height, origin_x, origin_y, scale};
    const GridFont previous = dc.font;
    g_replay = ReplayState{};
    g_replay.wide = true;
    cairo_save(dc.cr);
    cairo_set_source_rgb(dc.cr, 0, 0, 0);
    select_font(dc, GridFont{"Arial", 100, 400});
    for (const DrawingRecord& r : drawing.records) {
        bool stop = false;
        switch (r.letter) {
            case 'A': draw_arrow(dc, t, r.p1, r.p2, r.x, r.y, r.p3); break;
            case 'C': draw_arc(dc, t, r.x, r.y, r.p1, r.p1, r.p2, r.p3); break;
            case 'D': draw_line_to(dc, t, r.x, r.y); break;
            case 'E': draw_arc(dc, t, r.x, r.y, r.p1, r.p2, r.p3, r.p4); break;
            case 'L': g_replay.wide = whole_number(r.x) == 1; break;
            case 'M': move_to_point(dc, t, r.x, r.y); break;
            case 'S': {
                const std::int64_t offset = whole_number(r.p4);
                const std::string_view text =
                    offset >= 0 && offset < static_cast<std::int64_t>(drawing.text.size())
                        ? std::string_view(drawing.text).substr(static_cast<std::size_t>(offset))
                        : std::string_view();
                draw_symbol(dc, t, r.x, r.y, text, r.p1, r.p2, whole_number(r.p3));
                break;
            }
            case 'T': stop = true; break;
            default: break;
        }
        if (stop) break;
    }
    cairo_restore(dc.cr);
    select_font(dc, previous);
}

void draw_records_default(DeviceContext& dc, const Drawing& drawing) {
    replay_drawing(dc, drawing, 0, static_cast<double>(drawing.y_extent), 0, 0, 1000);
}

void draw_picture(PictureEntry& entry, DeviceContext& dc, const PictureRect& target) {
    Drawing& drawing = entry.drawing;
    if (drawing.count <= 0 || drawing.records.empty()) return;
    const std::array<std::int64_t, 2> extents{drawing.x_extent, drawing.y_extent};
    if (!g_fitted_once || target != g_last_target || extents != g_last_extents) {
        PictureRect fitted = target;
        const double width = target[2] - target[0];
        const double height = target[3] - target[1];
        const double aspect = drawing.y_extent > 0 ? static_cast<double>(drawing.x_extent) / drawing.y_extent : 1.0;
        double new_width = width, new_height = height;
        if (height != 0 && aspect > width / height)
            new_height = std::ceil(width / aspect);
        else
            new_width = std::ceil(height * aspect);
        if (std::fabs(new_width - width) > 1) {
            fitted[0] = target[0] + whole_int((width - new_width) / 2);
            fitted[2] = fitted[0] + whole_int(new_width);
        } else if (std::fabs(new_height - height) > 1) {
            fitted[1] = target[1] + whole_int((height - new_height) / 2);
            fitted[3] = fitted[1] + whole_int(new_height);
        }
        g_last_target = target;
        g_last_extents = extents;
        g_last_fitted = fitted;
        g_fitted_once = true;
    }
    const PictureRect fitted = g_last_fitted;
    const double fitted_w = fitted[2] - fitted[0];
    const double fitted_h = fitted[3] - fitted[1];
    if (print_service_state().target_kind == 2) {
        const double scale = drawing.x_extent > 0 ? 1000.0 * fitted_w / drawing.x_extent : 1000.0;
        replay_drawing(dc, drawing, fitted_w, fitted_h, fitted[0], fitted[1], scale);
        return;
    }
    if (entry.window == std::array<std::int32_t, 4>{}) {
        entry.window = {0, 0, static_cast<std::int32_t>(drawing.x_extent), static_cast<std::int32_t>(drawing.y_extent)};
    }
    cairo_t* cr = dc.cr;
    cairo_save(cr);
    if (!print_service_state().printing_picture) {
        entry.drawn = fitted;
        map_device(dc);
        cairo_rectangle(cr, fitted[0], fitted[1], fitted_w, fitted_h);
        cairo_clip(cr);
    }
    map_isotropic(dc, entry.window[0], entry.window[1], entry.window[2] - entry.window[0],
                  entry.window[3] - entry.window[1], fitted[0], fitted[1], fitted_w, fitted_h);
    // The window rectangle is filled with the white brush, no pen.
    cairo_rectangle(cr, entry.window[0], entry.window[1], entry.window[2] - entry.window[0],
                    entry.window[3] - entry.window[1]);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    draw_records_default(dc, drawing);
    cairo_restore(cr);
}

bool drawing_to_metafile(const std::string& drawing_name, const std::string& metafile_name, double x_extent,
                         double y_extent) {
    const std::string work = get_work_folder();
    Drawing drawing;
    if (load_drawing(drawing, work + drawing_name, 1) != 1 || drawing.records.empty() || drawing.x_extent <= 0)
        return false;
    constexpr double kWidth = 9800;
    const double scale = kWidth * 1000.0 / static_cast<double>(drawing.x_extent);
    const double height =
        std::trunc((static_cast<double>(drawing.y_extent) - 1000.0) / static_cast<double>(drawing.x_extent) * kWidth);
    std::string target = metafile_name;
    const std::size_t dot = target.find_last_of('.');
    if (dot != std::string::npos) target.resize(dot);
    target = work + target + ".SVG";
    // A metafile unit is a thousandth of an inch (the placeable header's
    // 1000 units per inch); the SVG's unit is the point.
    constexpr double kPointsPerUnit = 72.0 / 1000.0;
    const double surface_h = std::max(height, 1.0);
    cairo_surface_t* surface =
        cairo_svg_surface_create(native_path(target).c_str(), kWidth * kPointsPerUnit, surface_h * kPointsPerUnit);
    bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    if (ok) {
        cairo_t* cr = cairo_create(surface);
        DeviceContext dc{cr, kWidth, surface_h, kPointsPerUnit, GridFont{}};
        const double window_w = x_extent > 0 ? x_extent : kWidth;
        const double window_h = y_extent > 0 ? y_extent : surface_h;
        map_anisotropic(dc, 0, 0, window_w, window_h, 0, 0, kWidth, surface_h);
        replay_drawing(dc, drawing, kWidth, height, 80, std::trunc(scale), scale);
        ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
        cairo_destroy(cr);
    }
    cairo_surface_finish(surface);
    ok = ok && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    free_drawing(drawing);
    return ok;
}

void B_DRWMF(std::string_view drawing_name, std::string_view metafile_name, const float& x_extent,
             const float& y_extent) {
    auto trimmed = [](std::string_view text) {
        text = text.substr(0, std::min<std::size_t>(text.size(), 80));
        const std::size_t end = text.find_last_not_of(' ');
        return std::string(end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1));
    };
    drawing_to_metafile(trimmed(drawing_name), trimmed(metafile_name), x_extent, y_extent);
}

DeviceContext* get_print_dc() { return print_service_state().measuring; }
