// The cairo calls of the drawing layer, reached through pointers that are
// filled the first time one is needed. A design run never draws: loading
// cairo and the twenty libraries under it at every start of a process cost
// more than most of the host's own work, so they load with the first page
// printed, previewed or drawn.
//
// Included in place of <cairo.h>; every cairo function the drawing code calls
// is named below, and its name stands for the loaded one.
#pragma once

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#define QEL_CAIRO_CALLS(X)                                                                                        \
    X(cairo_arc) X(cairo_arc_negative) X(cairo_clip) X(cairo_create) X(cairo_destroy) X(cairo_fill)              \
    X(cairo_font_extents) X(cairo_font_options_create) X(cairo_font_options_destroy)                             \
    X(cairo_font_options_set_hint_metrics) X(cairo_font_options_set_hint_style) X(cairo_get_font_matrix)         \
    X(cairo_identity_matrix) X(cairo_image_surface_create) X(cairo_image_surface_create_from_png)                \
    X(cairo_line_to) X(cairo_move_to) X(cairo_new_path) X(cairo_paint) X(cairo_pdf_surface_create)               \
    X(cairo_pdf_surface_set_metadata) X(cairo_rectangle) X(cairo_reset_clip) X(cairo_restore) X(cairo_rotate)    \
    X(cairo_save) X(cairo_scale) X(cairo_select_font_face) X(cairo_set_dash) X(cairo_set_font_matrix)            \
    X(cairo_set_font_options) X(cairo_set_font_size) X(cairo_set_line_width) X(cairo_set_source_rgb)             \
    X(cairo_set_source_surface) X(cairo_show_page) X(cairo_show_text) X(cairo_status) X(cairo_stroke)            \
    X(cairo_surface_destroy) X(cairo_surface_finish) X(cairo_surface_flush) X(cairo_surface_status)              \
    X(cairo_surface_write_to_png) X(cairo_svg_surface_create) X(cairo_text_extents) X(cairo_translate)

struct CairoCalls {
#define QEL_CAIRO_POINTER(name) decltype(&::name) name;
    QEL_CAIRO_CALLS(QEL_CAIRO_POINTER)
#undef QEL_CAIRO_POINTER
};

// Loads cairo on the first call (a process that cannot load it stops with a
// message naming it: it cannot draw).
const CairoCalls& cairo_calls();

#ifndef QEL_CAIRO_CALLS_DEFINITION
#define cairo_arc (cairo_calls().cairo_arc)
#define cairo_arc_negative (cairo_calls().cairo_arc_negative)
#define cairo_clip (cairo_calls().cairo_clip)
#define cairo_create (cairo_calls().cairo_create)
#define cairo_destroy (cairo_calls().cairo_destroy)
#define cairo_fill (cairo_calls().cairo_fill)
#define cairo_font_extents (cairo_calls().cairo_font_extents)
#define cairo_font_options_create (cairo_calls().cairo_font_options_create)
#define cairo_font_options_destroy (cairo_calls().cairo_font_options_destroy)
#define cairo_font_options_set_hint_metrics (cairo_calls().cairo_font_options_set_hint_metrics)
#define cairo_font_options_set_hint_style (cairo_calls().cairo_font_options_set_hint_style)
#define cairo_get_font_matrix (cairo_calls().cairo_get_font_matrix)
#define cairo_identity_matrix (cairo_calls().cairo_identity_matrix)
#define cairo_image_surface_create (cairo_calls().cairo_image_surface_create)
#define cairo_image_surface_create_from_png (cairo_calls().cairo_image_surface_create_from_png)
#define cairo_line_to (cairo_calls().cairo_line_to)
#define cairo_move_to (cairo_calls().cairo_move_to)
#define cairo_new_path (cairo_calls().cairo_new_path)
#define cairo_paint (cairo_calls().cairo_paint)
#define cairo_pdf_surface_create (cairo_calls().cairo_pdf_surface_create)
#define cairo_pdf_surface_set_metadata (cairo_calls().cairo_pdf_surface_set_metadata)
#define cairo_rectangle (cairo_calls().cairo_rectangle)
#define cairo_reset_clip (cairo_calls().cairo_reset_clip)
#define cairo_restore (cairo_calls().cairo_restore)
#define cairo_rotate (cairo_calls().cairo_rotate)
#define cairo_save (cairo_calls().cairo_save)
#define cairo_scale (cairo_calls().cairo_scale)
#define cairo_select_font_face (cairo_calls().cairo_select_font_face)
#define cairo_set_dash (cairo_calls().cairo_set_dash)
#define cairo_set_font_matrix (cairo_calls().cairo_set_font_matrix)
#define cairo_set_font_options (cairo_calls().cairo_set_font_options)
#define cairo_set_font_size (cairo_calls().cairo_set_font_size)
#define cairo_set_line_width (cairo_calls().cairo_set_line_width)
#define cairo_set_source_rgb (cairo_calls().cairo_set_source_rgb)
#define cairo_set_source_surface (cairo_calls().cairo_set_source_surface)
#define cairo_show_page (cairo_calls().cairo_show_page)
#define cairo_show_text (cairo_calls().cairo_show_text)
#define cairo_status (cairo_calls().cairo_status)
#define cairo_stroke (cairo_calls().cairo_stroke)
#define cairo_surface_destroy (cairo_calls().cairo_surface_destroy)
#define cairo_surface_finish (cairo_calls().cairo_surface_finish)
#define cairo_surface_flush (cairo_calls().cairo_surface_flush)
#define cairo_surface_status (cairo_calls().cairo_surface_status)
#define cairo_surface_write_to_png (cairo_calls().cairo_surface_write_to_png)
#define cairo_svg_surface_create (cairo_calls().cairo_svg_surface_create)
#define cairo_text_extents (cairo_calls().cairo_text_extents)
#define cairo_translate (cairo_calls().cairo_translate)
#endif
