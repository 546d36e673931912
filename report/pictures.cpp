#include "report/pictures.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "common/run_reset.h"
#include "services/file_units.h"
#include "services/host_interface.h"
#include "report/line_output.h"

namespace {

PictureTable g_pictures;
// Whether an entry may differ from a fresh one: set wherever the table is
// handed out or filled, cleared when it is freed. A page without pictures
// (most of them) then frees nothing, twice per page.
bool g_pictures_touched = false;
const RunReset reset_pictures{[] {
    g_pictures = PictureTable{};
    g_pictures_touched = false;
}};

// Bytes of the standard metafile header that follows the placeable one.
constexpr std::int64_t kMetafileHeaderBytes = 18;

std::string upper(std::string_view text) {
    std::string out(text);
    for (char& ch : out) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return out;
}

std::string extension_of(std::string_view name) {
    const std::size_t dot = name.find_last_of('.');
    return dot == std::string_view::npos ? "" : upper(name.substr(dot + 1));
}

std::uint16_t word_at(const unsigned char* bytes, int k) {
    return static_cast<std::uint16_t>(bytes[2 * k] | (bytes[2 * k + 1] << 8));
}
void put_word(unsigned char* bytes, int k, std::uint16_t value) {
    bytes[2 * k] = static_cast<unsigned char>(value & 0xFF);
    bytes[2 * k + 1] = static_cast<unsigned char>(value >> 8);
}

std::vector<unsigned char> whole_file(const std::string& path, bool& ok) {
    std::ifstream in(native_path(path), std::ios::binary);
    ok = static_cast<bool>(in);
    if (!ok) return {};
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

PictureTable& picture_table() {
    g_pictures_touched = true;
    return g_pictures;
}

bool next_picture_reference(std::string_view list, std::size_t& position, std::string& inside, char& opener) {
    if (position >= list.size()) return false;
    std::size_t open = list.find('<', position);
    char close = '>';
    opener = '<';
    if (open == std::string_view::npos) {
        open = list.find('{', position);
        close = '}';
        opener = '{';
        if (open == std::string_view::npos) return false;
    }
    const std::size_t end = list.find(close, open + 1);
    if (end == std::string_view::npos) return false;
    inside.assign(list.substr(open + 1, end - open - 1));
    position = end + 1;
    return true;
}

bool parse_picture_reference(std::string_view inside, PictureReference& reference) {
    std::istringstream in{std::string(inside)};
    PictureReference r;
    if (!(in >> r.name >> r.c1 >> r.r1 >> r.c2 >> r.r2)) return false;
    reference = r;
    return true;
}

std::string picture_list_from_line(std::string_view data2) {
    const std::string_view head = data2.substr(0, std::min<std::size_t>(data2.size(), kPictureListLength));
    std::size_t start = head.find('<');
    if (start == std::string_view::npos) start = head.find('{');
    if (start == std::string_view::npos) return "";
    const std::size_t end = head.find_last_of(">}");
    if (end == std::string_view::npos || end < start) return "";
    return std::string(head.substr(start, end - start + 1));
}

void append_header_references(std::string& list, std::string_view header) {
    std::size_t position = 0;
    std::string inside;
    char opener = '<';
    while (next_picture_reference(header, position, inside, opener)) {
        const std::string reference = opener + inside + (opener == '<' ? '>' : '}');
        if (list.size() + reference.size() > static_cast<std::size_t>(kPictureListLength)) return;
        list += reference;
    }
}

void load_picture_list(std::string_view list) {
    g_pictures.count = 0;
    g_pictures_touched = true;
    const std::string_view cut = list.substr(0, std::min<std::size_t>(list.size(), kPictureListLength));
    std::size_t position = 0;
    std::string inside;
    char opener = '<';
    while (g_pictures.count < kPictureLimit && next_picture_reference(cut, position, inside, opener)) {
        PictureEntry& entry = g_pictures.entry[static_cast<std::size_t>(g_pictures.count)];
        if (load_picture(entry, inside, 0, 1) == 1) ++g_pictures.count;
    }
}

std::int32_t load_picture(PictureEntry& entry, std::string_view reference, std::int64_t cell_offset,
                          std::int64_t block) {
    PictureReference r;
    if (!parse_picture_reference(reference, r)) return 0;
    if (!plain_picture_name(r.name)) {
        message_box_line("", "Picture file name refused: " + r.name);
        return 0;
    }
    if (r.name.find('.') == std::string::npos) r.name += ".ZTD";
    const std::string extension = extension_of(r.name);
    const std::string beside_input = std::string(get_work_folder()) + r.name;
    std::string path = std::string(get_install_folder()) + r.name;
    if ((extension == "ZTD" || extension == "ZFD") && file_exists(beside_input)) path = beside_input;
    if (!file_exists(path) || load_picture_file(entry, path, block) != 1) return 0;
    entry.first_cell = static_cast<std::int32_t>(cell_offset + (r.c1 - 1) + (r.r1 - 1) * 80);
    entry.last_cell = static_cast<std::int32_t>(cell_offset + (r.c2 - 1) + (r.r2 - 1) * 80);
    return 1;
}

std::int32_t load_picture_file(PictureEntry& entry, const std::string& path, std::int64_t block) {
    const std::string extension = extension_of(path);
    if (extension == "EMF") {
        bool ok = false;
        std::vector<unsigned char> bytes = whole_file(path, ok);
        // An enhanced metafile begins with its header record (type 1) that
        // carries the signature " EMF" at byte 40.
        if (!ok || bytes.size() < 44 || bytes[0] != 1 || std::memcmp(bytes.data() + 40, " EMF", 4) != 0) return 0;
        entry.metafile = std::move(bytes);
        entry.kind = 1;
        return 1;
    }
    if (extension == "WMF") return read_placeable_metafile(path, entry) ? 1 : 0;
    if (extension == "ZTD" || extension == "ZFD") {
        if (load_drawing(entry.drawing, path, block) != 1) return 0;
        entry.kind = 4;
        return 1;
    }
    return 0;
}

bool read_placeable_metafile(const std::string& path, PictureEntry& entry) {
    bool ok = false;
    const std::vector<unsigned char> bytes = whole_file(path, ok);
    if (!ok) return false;
    std::uint32_t key = 0;
    if (bytes.size() >= 4) key = bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
    if (key != kPlaceableKey) {
        // A plain metafile, taken whole.
        entry.metafile = bytes;
        entry.kind = 3;
        return true;
    }
    if (bytes.size() < static_cast<std::size_t>(kPlaceableHeaderBytes)) {
        message_box_line("", "Unable to read placeable header");
        return false;
    }
    std::copy_n(bytes.begin(), kPlaceableHeaderBytes, entry.placeable.begin());
    if (bytes.size() < static_cast<std::size_t>(kPlaceableHeaderBytes + kMetafileHeaderBytes)) {
        message_box_line("", "Unable to read metafile header");
        return false;
    }
    // The size at byte 6 of the standard header counts 16-bit words.
    const unsigned char* header = bytes.data() + kPlaceableHeaderBytes;
    const std::uint64_t words = header[6] | (header[7] << 8) | (header[8] << 16) |
                                (static_cast<std::uint64_t>(header[9]) << 24);
    const std::uint64_t size = 2 * words;
    if (size > bytes.size() - static_cast<std::size_t>(kPlaceableHeaderBytes)) {
        message_box_line("", "Unable to read metafile bits");
        return false;
    }
    entry.metafile.assign(bytes.begin() + kPlaceableHeaderBytes,
                          bytes.begin() + kPlaceableHeaderBytes + static_cast<long>(size));
    entry.kind = 2;
    return true;
}

std::int32_t picture_at_point(std::uint32_t point, std::int64_t& index) {
    const std::int32_t x = static_cast<std::int32_t>(point & 0xFFFFu);
    const std::int32_t y = static_cast<std::int32_t>(point >> 16);
    for (std::int64_t k = 0; k < g_pictures.count; ++k) {
        const PictureEntry& e = g_pictures.entry[static_cast<std::size_t>(k)];
        if (e.kind == 4 && x >= e.drawn[0] && x <= e.drawn[2] && y >= e.drawn[1] && y <= e.drawn[3]) {
            index = k;
            return 1;
        }
    }
    return 0;
}

void free_pictures() {
    if (g_pictures_touched)
        for (PictureEntry& entry : g_pictures.entry) delete_picture(entry);
    g_pictures_touched = false;
    g_pictures.count = 0;
}

void delete_picture(PictureEntry& entry) {
    if (entry.kind == 4) free_drawing(entry.drawing);
    entry = PictureEntry{};
}

std::uint16_t placeable_checksum(const unsigned char* header) {
    std::uint16_t sum = 0;
    for (int k = 0; k < 10; ++k) sum ^= word_at(header, k);
    return sum;
}

std::int32_t write_metafile(const std::vector<unsigned char>& bits, const std::string& path, std::int32_t left,
                            std::int32_t top, std::int32_t right, std::int32_t bottom) {
    if (bits.empty()) return 0;
    unsigned char header[kPlaceableHeaderBytes] = {};
    put_word(header, 0, static_cast<std::uint16_t>(kPlaceableKey & 0xFFFF));
    put_word(header, 1, static_cast<std::uint16_t>(kPlaceableKey >> 16));
    put_word(header, 2, 0);  // handle
    put_word(header, 3, static_cast<std::uint16_t>(left));
    put_word(header, 4, static_cast<std::uint16_t>(top));
    put_word(header, 5, static_cast<std::uint16_t>(right - left));
    put_word(header, 6, static_cast<std::uint16_t>(bottom - top));
    put_word(header, 7, 1000);  // units per inch
    // words 8 and 9 reserved
    put_word(header, 10, placeable_checksum(header));
    std::FILE* file = std::fopen(native_path(path).c_str(), "wb");
    if (file == nullptr) return 0;
    bool ok = std::fwrite(header, 1, sizeof header, file) == sizeof header;
    ok = ok && std::fwrite(bits.data(), 1, bits.size(), file) == bits.size();
    ok = std::fclose(file) == 0 && ok;
    return ok ? 1 : 0;
}
