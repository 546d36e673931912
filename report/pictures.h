// Pictures on form pages.
//
// A page may carry pictures, each over a rectangle of its 24 x 80 cells. A
// picture reference is "<name c1 r1 c2 r2>" (or "{name c1 r1 c2 r2}"): a file
// name without blanks, then the column and line of the top-left and of the
// bottom-right cell (columns 1-80, lines 1-24), separated by blanks. A page's
// picture list (at most 255 characters) is taken from the second data line of
// B_FORM and from the two header lines of its form. References are taken in
// turn: the next "<...>" pair, and only when no "<" remains the next "{...}"
// pair; an opening character without its closing one ends the list.
//
// Picture files by extension: EMF enhanced metafile (kind 1), WMF metafile
// with the 22-byte placeable header (kind 2: key 9AC6CDD7 hex, handle,
// bounding box left, top, right, bottom as int16, units per inch, 4 reserved
// bytes, checksum = exclusive-or of the ten 16-bit words before it) or
// without it (kind 3), ZTD and ZFD drawings (kind 4, report/drawing_files.h);
// a name without "." is a ".ZTD" drawing.
//
// During a run the references only reach the formatted output file as
// picture lines; the table below is loaded by the host's screen, print and
// preview services. A file name must stay in its folder (no path separator,
// no drive colon, no ".."); any other is refused.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "report/drawing_files.h"

constexpr std::int64_t kPictureLimit = 10;
constexpr std::int64_t kPictureListLength = 255;
constexpr std::int64_t kPlaceableHeaderBytes = 22;
constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7u;

struct PictureEntry {
    std::int32_t kind = 0;  // 1 EMF, 2 WMF with placeable header, 3 WMF without, 4 drawing; 0 free
    std::int32_t first_cell = 0;
    std::int32_t last_cell = 0;
    std::array<std::int32_t, 4> window{};  // drawings: logical rectangle shown
    std::array<std::int32_t, 4> drawn{};   // drawings: device rectangle last drawn into
    std::vector<unsigned char> metafile;   // kinds 1 to 3: the metafile's bytes (bits for kind 2)
    std::array<unsigned char, kPlaceableHeaderBytes> placeable{};
    Drawing drawing;                       // kind 4
};

struct PictureTable {
    std::array<PictureEntry, kPictureLimit> entry;
    std::int64_t count = 0;
};
// The pictures of the current page.
PictureTable& picture_table();

struct PictureReference {
    std::string name;
    std::int64_t c1 = 0, r1 = 0, c2 = 0, r2 = 0;
};

// The next reference of `list` from `position` (moved past it): its text
// between the brackets and its opening character. false when none is left.
bool next_picture_reference(std::string_view list, std::size_t& position, std::string& inside, char& opener);
// A name and four decimal integers separated by blanks; false otherwise.
bool parse_picture_reference(std::string_view inside, PictureReference& reference);
// The page's own picture list from the second data line: of its first 255
// characters, the text from the first "<" (else the first "{") to the last
// ">" or "}" after it; "" when there is none.
std::string picture_list_from_line(std::string_view data2);
// Appends the references of a form's header lines to the list, as long as
// the list stays within 255 characters.
void append_header_references(std::string& list, std::string_view header);

// Empties the table and loads the references of `list` (cut to 255
// characters) into it, at most 10.
void load_picture_list(std::string_view list);
// Loads one reference ("name c1 r1 c2 r2") into `entry`: 1 when loaded.
// Drawings are looked for in the work folder, then in the install folder;
// metafiles in the install folder.
std::int32_t load_picture(PictureEntry& entry, std::string_view reference, std::int64_t cell_offset,
                          std::int64_t block);
// Loads a file by its extension; 1 when loaded.
std::int32_t load_picture_file(PictureEntry& entry, const std::string& path, std::int64_t block);
// Reads a WMF file into `entry` (kind 2 with its placeable header, else 3);
// false after one of the messages "Unable to read placeable header",
// "Unable to read metafile header", "Unable to read metafile bits".
bool read_placeable_metafile(const std::string& path, PictureEntry& entry);
// 1 and the index (0-based) of the first drawing whose drawn rectangle holds
// the point (x in the low 16 bits, y in the high 16, bounds inclusive).
std::int32_t picture_at_point(std::uint32_t point, std::int64_t& index);
// Releases every picture and sets the count to 0.
void free_pictures();
void delete_picture(PictureEntry& entry);

// Exclusive-or of the first ten 16-bit words of a placeable header.
std::uint16_t placeable_checksum(const unsigned char* header);
// Writes a WMF file: a placeable header for the rectangle (left, top = its
// corner; right, bottom = its width and height; 1000 units per inch) and the
// metafile bits. 1 when both were written.
std::int32_t write_metafile(const std::vector<unsigned char>& bits, const std::string& path, std::int32_t left,
                            std::int32_t top, std::int32_t right, std::int32_t bottom);
