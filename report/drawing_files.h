// Drawing files: the sketches a form page may show, in two forms.
//
// Coordinates are decimal drawing units, origin bottom left, y upwards;
// angles in degrees counter-clockwise from the x axis.
//
// Text drawing file (.ZTD): lines of at most 255 characters; a first line
// beginning "VER" is skipped. Each other line is a command, laid out in
// fixed-width fields: "A" nn text, "F" w d a number of w characters read as
// a signed integer (leading blanks, up to the first non-digit) divided by
// 10^d, "I" nn an integer, "X" nn characters skipped. The command line is
// "A01F84F84I02": letter, x, y, an unused integer.
//
//   A  arrow from (x, y) to (x2, y2), cross bar of half-length w at its tip;
//      next line "X01F84F84F84": x2, y2, w
//   C  circular arc radius r, start s, sweep t; (x, y) on the circle at s,
//      or the centre when r < 0; next line "F84F73F73"
//   D  line to (x, y)          M  move to (x, y)
//   E  elliptic arc about (x, y); next line "X01F84F84F73F73": rx, ry, s, t
//   F  scale := x / 1000 for the commands after it
//   L  pen: x = 1 wide solid, else thin dotted
//   O  origin moves by (x, y) times the scale
//   S  text: next line "F54F63I02": height h, angle a, count n; then a line
//      with the text in its first n characters
//   T  end of the drawing
//   V  with x 3 or 4 one further line is read and ignored
// Points of every command but F, L, O and V are taken as point * scale +
// origin; A's w, C's r and E's radii times the scale; S's height is
// h * 1.45 * scale.
//
// Fixed-record drawing file (.ZFD): blocks one after the other, each a
// 104-byte header (magic "ZFD2.0" NUL-terminated in 8 bytes, title of 80
// bytes NUL-terminated, int32 record count at 88, int32 text size at 92,
// float x and y extents at 96 and 100), the records (25 bytes each) and the
// text block (the texts of the S records one after the other). Everything
// little-endian. Blocks are numbered from 1; a number outside 1..100 means
// block 1. A header of 104 zero bytes is an empty block.
//
// Record (25 bytes): letter, then floats x, y, p1..p4 at offsets 1, 5, 9,
// 13, 17, 21. A: p1 x2, p2 y2, p3 w. C: p1 radius, p2 start, p3 sweep, and
// x, y the centre. E: p1 rx, p2 ry, p3 start, p4 sweep. S: p1 height, p2
// angle, p3 character count, p4 offset of the text in the text block.
//
// During a run only the page writer touches these files (it appends a page's
// .ZFD pictures to the job's .ZFD); reading and conversion serve the screen,
// print and preview services of the host.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

constexpr std::int64_t kDrawingRecordBytes = 25;
constexpr std::int64_t kZfdHeaderBytes = 104;
constexpr std::int64_t kZfdBlockLimit = 100;
constexpr std::int64_t kDrawingLineLength = 255;

struct DrawingRecord {
    char letter = ' ';
    float x = 0, y = 0, p1 = 0, p2 = 0, p3 = 0, p4 = 0;
};

// The 25 bytes of a record, and back.
std::array<unsigned char, kDrawingRecordBytes> record_bytes(const DrawingRecord& record);
DrawingRecord record_from_bytes(const unsigned char* bytes);

// A loaded drawing: extents in thousandths of a drawing unit (truncated).
struct Drawing {
    std::int64_t count = 0;
    std::int64_t x_extent = 0;
    std::int64_t y_extent = 0;
    std::vector<DrawingRecord> records;
    std::string text;
};

// Loads block `block` of a drawing file (.ZTD or .ZFD by the extension after
// the last "."). 1 when loaded; 0 when it has no records, a negative text
// size or cannot be read.
std::int32_t load_drawing(Drawing& drawing, const std::string& path, std::int64_t block);
void free_drawing(Drawing& drawing);

// Record count and text size of a drawing file (0 and 0 when it cannot be
// read or its extension is neither ZTD nor ZFD).
void count_drawing_records(const std::string& path, std::int64_t& count, std::int64_t& text_size,
                           std::int64_t block);
// At most `count` records and their texts, and the extents in drawing units.
void read_drawing_records(const std::string& path, std::int64_t count, std::vector<DrawingRecord>& records,
                          std::string& text, float& x_extent, float& y_extent, std::int64_t block);

// Next line of a text drawing file into `line`: 1, or 0 at its end or when it
// cannot be opened. The file stays open while the same path is read; it is
// closed at its end or when `close` is set.
std::int32_t read_drawing_line(std::string& line, const std::string& path, bool close);

// One decoded field of a layout string.
struct DecodedField {
    char kind = 'X';  // A, F, I
    std::string text;
    float real = 0;
    std::int64_t integer = 0;
};
// Decodes `line` by `layout` ("A01F84F84I02"): one entry per A, F and I item,
// X items skipped; characters beyond the line read as blanks.
std::vector<DecodedField> decode_numbers(std::string_view line, std::string_view layout);

std::int32_t count_ztd_records(const std::string& path, std::int64_t& count, std::int64_t& text_size);
std::int32_t read_ztd_records(const std::string& path, std::int64_t count, std::vector<DrawingRecord>& records,
                              std::string& text, float& x_extent, float& y_extent);
std::int32_t count_zfd_block(const std::string& path, std::int64_t& count, std::int64_t& text_size,
                             std::int64_t block);
std::int32_t read_zfd_block(const std::string& path, std::int64_t& count, std::vector<DrawingRecord>& records,
                            std::string& text, float& x_extent, float& y_extent, std::int64_t block);

// Largest x and y reached by the arc of a C or E record, stepping one degree
// from its start through its sweep (a sweep beyond a full turn is taken as
// one full turn).
void arc_extent(float& largest_x, float& largest_y, const DrawingRecord& record);

// Converts the text drawing `name` (work folder; ".ZTD" added when it has no
// extension) into a fixed-record file of the same name with ".ZFD".
void create_drawing_file(const std::string& name);
void B_DRWZFD(std::string_view name);
// Appends to `target` (work folder, created when missing) a block made from
// the drawing `source` (work folder, either form, block 1) titled `title`.
void create_zfd_file(const std::string& source, const std::string& target, const std::string& title);
// Appends to `target` one block that carries the whole file `source`: count 1,
// extents 1.0 and 1.0, one record M at (0, 0), the file's bytes as the text.
void wrap_file_as_zfd(const std::string& source, const std::string& target, const std::string& title);

// True for a picture or drawing file name that stays in its folder: no path
// separator, no drive colon and no "..".
bool plain_picture_name(std::string_view name);
