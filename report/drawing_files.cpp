#include "report/drawing_files.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>

#include "common/run_reset.h"
#include "services/file_units.h"
#include "services/host_interface.h"
#include "report/line_output.h"
#include "common/whole_number.h"
#include "platform/host_link.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRadiansPerDegree = kPi / 180.0;
// Text heights of S commands are given for capitals; the font is 1.45 times
// taller.
constexpr float kTextHeightFactor = 1.45f;

std::string upper(std::string_view text) {
    std::string out(text);
    for (char& ch : out) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return out;
}

// The extension after the last ".", upper-cased ("" without one).
std::string extension_of(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    return upper(path.substr(dot + 1));
}

void put_i32(unsigned char* at, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int k = 0; k < 4; ++k) at[k] = static_cast<unsigned char>(bits >> (8 * k));
}
void put_f32(unsigned char* at, float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, 4);
    put_i32(at, static_cast<std::int32_t>(bits));
}
std::int32_t get_i32(const unsigned char* at) {
    std::uint32_t bits = 0;
    for (int k = 0; k < 4; ++k) bits |= static_cast<std::uint32_t>(at[k]) << (8 * k);
    return static_cast<std::int32_t>(bits);
}
float get_f32(const unsigned char* at) {
    const auto bits = static_cast<std::uint32_t>(get_i32(at));
    float value = 0;
    std::memcpy(&value, &bits, 4);
    return value;
}

// ---------------------------------------------------------------------------
// The text drawing file being read line by line.
struct DrawingLineReader {
    std::string path;
    std::ifstream file;
};
DrawingLineReader g_reader;
const RunReset reset_reader{[] {
    g_reader.file.close();
    g_reader.path.clear();
}};

// Numbers of a fixed-width field: leading blanks, a sign, digits up to the
// first other character.
std::int64_t leading_integer(std::string_view field) {
    std::size_t k = 0;
    while (k < field.size() && field[k] == ' ') ++k;
    bool negative = false;
    if (k < field.size() && (field[k] == '-' || field[k] == '+')) negative = field[k++] == '-';
    std::int64_t value = 0;
    for (; k < field.size() && std::isdigit(static_cast<unsigned char>(field[k])); ++k)
        if (value < std::numeric_limits<std::int64_t>::max() / 10 - 10) value = value * 10 + (field[k] - '0');
    return negative ? -value : value;
}

// The parameters of one pass over a text drawing.
struct ZtdScan {
    std::int64_t limit = 0;                     // records kept at most
    std::vector<DrawingRecord>* records = nullptr;
    std::string* text = nullptr;
    float x_extent = 0, y_extent = 0;
    std::int64_t count = 0, text_size = 0;
};

void enlarge(ZtdScan& scan, float x, float y) {
    scan.x_extent = std::max(scan.x_extent, x);
    scan.y_extent = std::max(scan.y_extent, y);
}

void keep(ZtdScan& scan, const DrawingRecord& record) {
    ++scan.count;
    if (scan.records != nullptr && static_cast<std::int64_t>(scan.records->size()) < scan.limit)
        scan.records->push_back(record);
}

// One pass over a text drawing: counts its records and text, and with
// `decode` builds them. Counting and reading take the same lines, so a count
// always matches the records read.
void scan_ztd(const std::string& path, ZtdScan& scan) {
    float scale = 1, origin_x = 0, origin_y = 0;
    std::string line;
    read_drawing_line(line, path, true);  // every pass starts at the top
    bool first = true;
    while (read_drawing_line(line, path, false) == 1) {
        if (first && line.rfind("VER", 0) == 0) {
            first = false;
            continue;
        }
        first = false;
        const char letter = line.empty() ? ' ' : line[0];
        if (letter == 'T') break;
        const auto command = decode_numbers(line, "A01F84F84I02");
        float x = command[1].real;
        float y = command[2].real;
        if (letter != 'F' && letter != 'L' && letter != 'O' && letter != 'V') {
            x = x * scale + origin_x;
            y = y * scale + origin_y;
        }
        DrawingRecord record;
        record.letter = letter;
        record.x = x;
        record.y = y;
        std::string further;
        switch (letter) {
            case 'A': {
                if (read_drawing_line(further, path, false) != 1) break;
                const auto f = decode_numbers(further, "X01F84F84F84");
                record.p1 = f[0].real * scale + origin_x;
                record.p2 = f[1].real * scale + origin_y;
                record.p3 = f[2].real * scale;
                enlarge(scan, x, y);
                enlarge(scan, record.p1, record.p2);
                keep(scan, record);
                break;
            }
            case 'C': {
                if (read_drawing_line(further, path, false) != 1) break;
                const auto f = decode_numbers(further, "F84F73F73");
                const float radius = f[0].real * scale;
                record.p2 = f[1].real;
                record.p3 = f[2].real;
                if (radius >= 0) {
                    // (x, y) lies on the circle at the start angle.
                    record.x = x - radius * static_cast<float>(std::cos(record.p2 * kRadiansPerDegree));
                    record.y = y - radius * static_cast<float>(std::sin(record.p2 * kRadiansPerDegree));
                }
                record.p1 = std::fabs(radius);
                enlarge(scan, x, y);
                arc_extent(scan.x_extent, scan.y_extent, record);
                keep(scan, record);
                break;
            }
            case 'E': {
                if (read_drawing_line(further, path, false) != 1) break;
                const auto f = decode_numbers(further, "X01F84F84F73F73");
                record.p1 = f[0].real * scale;
                record.p2 = f[1].real * scale;
                record.p3 = f[2].real;
                record.p4 = f[3].real;
                enlarge(scan, x, y);
                arc_extent(scan.x_extent, scan.y_extent, record);
                keep(scan, record);
                break;
            }
            case 'D':
            case 'M':
                enlarge(scan, x, y);
                keep(scan, record);
                break;
            case 'L':
                keep(scan, record);
                break;
            case 'F':
                scale = x / 1000.0f;
                break;
            case 'O':
                origin_x += x * scale;
                origin_y += y * scale;
                break;
            case 'S': {
                if (read_drawing_line(further, path, false) != 1) break;
                const auto f = decode_numbers(further, "F54F63I02");
                const std::int64_t n = std::max<std::int64_t>(f[2].integer, 0);
                std::string characters;
                read_drawing_line(characters, path, false);
                characters.resize(static_cast<std::size_t>(n), ' ');
                record.p1 = f[0].real * kTextHeightFactor * scale;
                record.p2 = f[1].real;
                record.p3 = static_cast<float>(n);
                record.p4 = static_cast<float>(scan.text_size);
                enlarge(scan, x, y + record.p1);
                const bool kept = scan.records == nullptr ||
                                  static_cast<std::int64_t>(scan.records->size()) < scan.limit;
                keep(scan, record);
                if (kept) {
                    scan.text_size += n;
                    if (scan.text != nullptr) *scan.text += characters;
                }
                break;
            }
            case 'V':
                if (whole_number(x) == 3 || whole_number(x) == 4)
                    read_drawing_line(further, path, false);
                break;
            default:
                break;
        }
    }
    read_drawing_line(line, path, true);
}

// ---------------------------------------------------------------------------
// Fixed-record files.

struct ZfdHeader {
    std::int64_t count = 0;
    std::int64_t text_size = 0;
    float x_extent = 0, y_extent = 0;
};

bool read_header(std::ifstream& file, ZfdHeader& header) {
    unsigned char bytes[kZfdHeaderBytes];
    if (!file.read(reinterpret_cast<char*>(bytes), kZfdHeaderBytes)) return false;
    header.count = get_i32(bytes + 88);
    header.text_size = get_i32(bytes + 92);
    header.x_extent = get_f32(bytes + 96);
    header.y_extent = get_f32(bytes + 100);
    return header.count >= 0 && header.text_size >= 0;
}

// Positions an open file at the header of block `block`.
bool seek_zfd_block(std::ifstream& file, std::int64_t block) {
    if (block < 1 || block > kZfdBlockLimit) block = 1;
    file.seekg(0);
    for (std::int64_t b = 1; b < block; ++b) {
        ZfdHeader header;
        if (!read_header(file, header)) return false;
        file.seekg(header.count * kDrawingRecordBytes + header.text_size, std::ios::cur);
        if (!file) return false;
    }
    return true;
}

bool open_zfd(const std::string& path, std::ifstream& file) {
    file.open(native_path(path), std::ios::binary);
    if (file) return true;
    message_box_line("Open Error", "Can not open file " + path);
    return false;
}

std::int64_t file_size(std::ifstream& file) {
    const auto here = file.tellg();
    file.seekg(0, std::ios::end);
    const auto size = static_cast<std::int64_t>(file.tellg());
    file.seekg(here);
    return size;
}

std::vector<unsigned char> block_bytes(const std::string& title, const std::vector<DrawingRecord>& records,
                                       std::string_view text, float x_extent, float y_extent) {
    std::vector<unsigned char> bytes(static_cast<std::size_t>(kZfdHeaderBytes), 0);
    std::memcpy(bytes.data(), "ZFD2.0", 6);
    std::memcpy(bytes.data() + 8, title.data(), std::min<std::size_t>(title.size(), 79));
    put_i32(bytes.data() + 88, static_cast<std::int32_t>(records.size()));
    put_i32(bytes.data() + 92, static_cast<std::int32_t>(text.size()));
    put_f32(bytes.data() + 96, x_extent);
    put_f32(bytes.data() + 100, y_extent);
    for (const DrawingRecord& record : records) {
        const auto r = record_bytes(record);
        bytes.insert(bytes.end(), r.begin(), r.end());
    }
    bytes.insert(bytes.end(), text.begin(), text.end());
    return bytes;
}

// Writes a block at the end of `path` (`replace` empties the file first).
// The message titles follow the routine that writes.
bool write_block(const std::string& path, bool replace, const std::vector<unsigned char>& bytes,
                 std::string_view title) {
    std::FILE* file = std::fopen(native_path(path).c_str(), replace ? "wb" : "ab");
    if (file == nullptr) {
        message_box_line(title, "Can not create file " + path);
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    int why = errno;
    if (std::fclose(file) != 0 && ok) {
        ok = false;
        why = errno;
    }
    if (!ok) {
        platform_output_failed(native_path(path).c_str(), why);
        message_box_line(title, "Can not write to file " + path);
        return false;
    }
    return true;
}

std::string work_path(const std::string& name) { return std::string(get_work_folder()) + name; }

}  // namespace

std::array<unsigned char, kDrawingRecordBytes> record_bytes(const DrawingRecord& record) {
    std::array<unsigned char, kDrawingRecordBytes> bytes{};
    bytes[0] = static_cast<unsigned char>(record.letter);
    const float values[6] = {record.x, record.y, record.p1, record.p2, record.p3, record.p4};
    for (int k = 0; k < 6; ++k) put_f32(bytes.data() + 1 + 4 * k, values[k]);
    return bytes;
}

DrawingRecord record_from_bytes(const unsigned char* bytes) {
    DrawingRecord record;
    record.letter = static_cast<char>(bytes[0]);
    record.x = get_f32(bytes + 1);
    record.y = get_f32(bytes + 5);
    record.p1 = get_f32(bytes + 9);
    record.p2 = get_f32(bytes + 13);
    record.p3 = get_f32(bytes + 17);
    record.p4 = get_f32(bytes + 21);
    return record;
}

std::int32_t read_drawing_line(std::string& line, const std::string& path, bool close) {
    line.clear();
    if (close || g_reader.path != path) {
        g_reader.file.close();
        g_reader.file.clear();
        g_reader.path.clear();
        if (close) return 0;
        g_reader.file.open(native_path(path), std::ios::binary);
        if (!g_reader.file) return 0;
        g_reader.path = path;
    }
    if (!std::getline(g_reader.file, line)) {
        g_reader.file.close();
        g_reader.path.clear();
        return 0;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > static_cast<std::size_t>(kDrawingLineLength)) line.resize(kDrawingLineLength);
    return 1;
}

std::vector<DecodedField> decode_numbers(std::string_view line, std::string_view layout) {
    std::vector<DecodedField> fields;
    std::size_t position = 0;
    for (std::size_t item = 0; item + 3 <= layout.size(); item += 3) {
        const char kind = layout[item];
        const int first_digit = layout[item + 1] - '0';
        const int second_digit = layout[item + 2] - '0';
        // "F" w d: width and implied decimals; the others: a two-digit width.
        const int width = kind == 'F' ? first_digit : first_digit * 10 + second_digit;
        std::string field(static_cast<std::size_t>(std::max(width, 0)), ' ');
        for (int k = 0; k < width; ++k)
            if (position + static_cast<std::size_t>(k) < line.size())
                field[static_cast<std::size_t>(k)] = line[position + static_cast<std::size_t>(k)];
        position += static_cast<std::size_t>(std::max(width, 0));
        DecodedField decoded;
        decoded.kind = kind;
        switch (kind) {
            case 'A': decoded.text = field; break;
            case 'F':
                decoded.real = static_cast<float>(static_cast<double>(leading_integer(field)) /
                                                  std::pow(10.0, second_digit));
                break;
            case 'I': decoded.integer = leading_integer(field); break;
            default: continue;  // skipped characters
        }
        fields.push_back(decoded);
    }
    return fields;
}

void arc_extent(float& largest_x, float& largest_y, const DrawingRecord& record) {
    const bool circle = record.letter == 'C';
    const float rx = record.p1;
    const float ry = circle ? record.p1 : record.p2;
    const float start_degrees = circle ? record.p2 : record.p3;
    const auto start =
        std::isfinite(start_degrees) ? whole_number(std::clamp(start_degrees, -1.0e6f, 1.0e6f)) : 0;
    const float sweep_degrees = circle ? record.p3 : record.p4;
    const auto sweep =
        std::isfinite(sweep_degrees) ? whole_number(std::clamp(sweep_degrees, -1.0e6f, 1.0e6f)) : 0;
    const std::int64_t steps = std::min<std::int64_t>(sweep < 0 ? -sweep : sweep, 360);
    const std::int64_t direction = sweep < 0 ? -1 : 1;
    for (std::int64_t k = 0; k <= steps; ++k) {
        const double angle = static_cast<double>(start + direction * k) * kRadiansPerDegree;
        largest_x = std::max(largest_x, static_cast<float>(rx * std::cos(angle) + record.x));
        largest_y = std::max(largest_y, static_cast<float>(ry * std::sin(angle) + record.y));
    }
}

std::int32_t count_ztd_records(const std::string& path, std::int64_t& count, std::int64_t& text_size) {
    ZtdScan scan;
    scan_ztd(path, scan);
    count = scan.count;
    text_size = scan.text_size;
    return 1;
}

std::int32_t read_ztd_records(const std::string& path, std::int64_t count, std::vector<DrawingRecord>& records,
                              std::string& text, float& x_extent, float& y_extent) {
    ZtdScan scan;
    scan.limit = count;
    records.clear();
    text.clear();
    scan.records = &records;
    scan.text = &text;
    scan_ztd(path, scan);
    x_extent = scan.x_extent;
    y_extent = scan.y_extent;
    return 1;
}

std::int32_t count_zfd_block(const std::string& path, std::int64_t& count, std::int64_t& text_size,
                             std::int64_t block) {
    count = 0;
    text_size = 0;
    std::ifstream file;
    if (!open_zfd(path, file)) return 0;
    ZfdHeader header;
    if (!seek_zfd_block(file, block) || !read_header(file, header)) return 0;
    count = header.count;
    text_size = header.text_size;
    return 1;
}

std::int32_t read_zfd_block(const std::string& path, std::int64_t& count, std::vector<DrawingRecord>& records,
                            std::string& text, float& x_extent, float& y_extent, std::int64_t block) {
    records.clear();
    text.clear();
    std::ifstream file;
    if (!open_zfd(path, file)) return 0;
    ZfdHeader header;
    if (!seek_zfd_block(file, block) || !read_header(file, header)) return 0;
    // A block that claims more than the file holds is not read.
    const std::int64_t rest = file_size(file) - static_cast<std::int64_t>(file.tellg());
    if (header.count * kDrawingRecordBytes + header.text_size > rest) return 0;
    std::vector<unsigned char> bytes(static_cast<std::size_t>(header.count * kDrawingRecordBytes));
    if (!bytes.empty() && !file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        return 0;
    for (std::int64_t k = 0; k < header.count; ++k) records.push_back(record_from_bytes(bytes.data() + k * kDrawingRecordBytes));
    text.resize(static_cast<std::size_t>(header.text_size));
    if (!text.empty() && !file.read(text.data(), static_cast<std::streamsize>(text.size()))) return 0;
    count = header.count;
    x_extent = header.x_extent;
    y_extent = header.y_extent;
    return 1;
}

void count_drawing_records(const std::string& path, std::int64_t& count, std::int64_t& text_size,
                           std::int64_t block) {
    count = 0;
    text_size = 0;
    const std::string extension = extension_of(path);
    if (extension == "ZTD") count_ztd_records(path, count, text_size);
    if (extension == "ZFD") count_zfd_block(path, count, text_size, block);
}

void read_drawing_records(const std::string& path, std::int64_t count, std::vector<DrawingRecord>& records,
                          std::string& text, float& x_extent, float& y_extent, std::int64_t block) {
    const std::string extension = extension_of(path);
    if (extension == "ZTD") read_ztd_records(path, count, records, text, x_extent, y_extent);
    if (extension == "ZFD") {
        std::int64_t read = 0;
        read_zfd_block(path, read, records, text, x_extent, y_extent, block);
        if (static_cast<std::int64_t>(records.size()) > count) records.resize(static_cast<std::size_t>(count));
    }
}

std::int32_t load_drawing(Drawing& drawing, const std::string& path, std::int64_t block) {
    std::int64_t count = 0;
    std::int64_t text_size = 0;
    count_drawing_records(path, count, text_size, block);
    free_drawing(drawing);
    if (count <= 0 || text_size < 0) return 0;
    float x_extent = 0;
    float y_extent = 0;
    read_drawing_records(path, count, drawing.records, drawing.text, x_extent, y_extent, block);
    if (drawing.records.empty()) return 0;
    drawing.count = static_cast<std::int64_t>(drawing.records.size());
    drawing.x_extent = whole_number(x_extent * 1000.0f);
    drawing.y_extent = whole_number(y_extent * 1000.0f);
    return 1;
}

void free_drawing(Drawing& drawing) { drawing = Drawing{}; }

namespace {

// Reads a drawing file whole and writes it to the target as one block under
// the title, replacing the target or added to its end; an empty drawing
// writes nothing.
void write_drawing_block(const std::string& path, const std::string& target, bool replace, const std::string& title) {
    std::int64_t count = 0;
    std::int64_t text_size = 0;
    count_drawing_records(path, count, text_size, 1);
    if (count <= 0) return;
    std::vector<DrawingRecord> records;
    std::string text;
    float x_extent = 0;
    float y_extent = 0;
    read_drawing_records(path, count, records, text, x_extent, y_extent, 1);
    write_block(target, replace, block_bytes(title, records, text, x_extent, y_extent), "Z-TOR");
}

}  // namespace

void create_drawing_file(const std::string& name) {
    if (!plain_picture_name(name)) {
        message_box_line("Z-TOR", "Drawing file name refused: " + name);
        return;
    }
    std::string path = work_path(name);
    if (name.find('.') == std::string::npos) path += ".ZTD";
    write_drawing_block(path, path.substr(0, path.find_last_of('.')) + ".ZFD", true, "");
}

void B_DRWZFD(std::string_view name) {
    std::string text(name.substr(0, 80));
    text.erase(text.find_last_not_of(' ') + 1);
    create_drawing_file(text);
}

void create_zfd_file(const std::string& source, const std::string& target, const std::string& title) {
    if (!plain_picture_name(source) || !plain_picture_name(target)) {
        message_box_line("Z-TOR", "Drawing file name refused: " + source + " " + target);
        return;
    }
    write_drawing_block(work_path(source), work_path(target), false, title);
}

void wrap_file_as_zfd(const std::string& source, const std::string& target, const std::string& title) {
    if (!plain_picture_name(source) || !plain_picture_name(target)) return;
    std::ifstream in(native_path(work_path(source)), std::ios::binary);
    if (!in) return;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return;
    DrawingRecord move;
    move.letter = 'M';
    std::FILE* out = std::fopen(native_path(work_path(target)).c_str(), "ab");
    if (out == nullptr) return;
    const auto block = block_bytes(title, {move}, bytes, 1.0f, 1.0f);
    bool ok = std::fwrite(block.data(), 1, block.size(), out) == block.size();
    int why = errno;
    if (std::fclose(out) != 0 && ok) {
        ok = false;
        why = errno;
    }
    if (!ok) platform_output_failed(native_path(work_path(target)).c_str(), why);
}

bool plain_picture_name(std::string_view name) {
    if (name.empty()) return false;
    if (name.find_first_of("/\\:") != std::string_view::npos) return false;
    return name.find("..") == std::string_view::npos;
}
