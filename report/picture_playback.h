// Playing the pictures of a page into a device context (report/page_canvas.h)
// and turning a drawing into a metafile, here an SVG file.
//
// Drawings (.ZTD, .ZFD) are replayed record by record: a drawing point (x, y)
// goes to the device point (origin x + int(x * scale), height + origin y -
// int(y * scale)). Metafiles (EMF, WMF) are kept as bytes by the loader; this
// layer has no player for them and leaves their rectangle empty.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "report/drawing_files.h"
#include "report/page_canvas.h"
#include "report/pictures.h"

// A rectangle in device or logical units: left, top, right, bottom.
using PictureRect = std::array<std::int32_t, 4>;

// Draws a picture into the target rectangle: kind 2 through the mapping of
// its placeable header, kind 4 fitted into the rectangle (draw_picture).
void play_picture(PictureEntry& entry, DeviceContext& dc, const PictureRect& target);
// The anisotropic mapping of a metafile with placeable header: window = its
// bounding box, viewport = the target rectangle.
void set_picture_mapping(DeviceContext& dc, const std::array<unsigned char, kPlaceableHeaderBytes>& header,
                         const PictureRect& target);

// A loaded drawing fitted (aspect kept) into the target rectangle. Unless a
// page picture is being printed, the fitted rectangle becomes the entry's
// drawn rectangle and the drawing is clipped to it.
void draw_picture(PictureEntry& entry, DeviceContext& dc, const PictureRect& target);
// The records of a drawing, mapped as above; the width is not used.
void replay_drawing(DeviceContext& dc, const Drawing& drawing, double width, double height, double origin_x,
                    double origin_y, double scale);
// Origin (0, 0), scale 1000, height = the y extent in thousandths.
void draw_records_default(DeviceContext& dc, const Drawing& drawing);

// The geometric steps of the replay, in drawing units.
struct ReplayTransform {
    double height = 0;
    double origin_x = 0;
    double origin_y = 0;
    double scale = 1000;
    double map_x(double x) const;
    double map_y(double y) const;
};
void move_to_point(DeviceContext& dc, const ReplayTransform& t, double x, double y);
void draw_line_to(DeviceContext& dc, const ReplayTransform& t, double x, double y);
void draw_arc(DeviceContext& dc, const ReplayTransform& t, double centre_x, double centre_y, double rx, double ry,
              double start, double sweep);
void draw_arrow(DeviceContext& dc, const ReplayTransform& t, double tip_x, double tip_y, double tail_x,
                double tail_y, double half_length);
void draw_symbol(DeviceContext& dc, const ReplayTransform& t, double x, double y, std::string_view text,
                 double height, double angle, std::int64_t count);

// The direction from the tip (a, b) towards the tail (c, d) of an arrow,
// radians.
double arrow_direction(double a, double b, double c, double d);

// Writes the drawing `drawing_name` (work folder, block 1) as a metafile:
// 9800 units wide, the height in proportion less one unit, into an SVG file
// named as `metafile_name` (work folder) with the extension ".SVG". true when
// written.
bool drawing_to_metafile(const std::string& drawing_name, const std::string& metafile_name, double x_extent,
                         double y_extent);
void B_DRWMF(std::string_view drawing_name, std::string_view metafile_name, const float& x_extent,
             const float& y_extent);

// The measuring context of the preview's metafile copy while it renders a
// sheet, else none.
DeviceContext* get_print_dc();
