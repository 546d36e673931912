// Drawing files and pictures: the text drawing's commands, scale and origin,
// the fixed-record file's blocks, the conversions between them, and the
// picture table of a page.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "report/drawing_files.h"
#include "report/pictures.h"
#include "report_run.h"

namespace {

// A command line: the letter and x, y in F8.4 fields (integers in
// ten-thousandths).
std::string cmd(char letter, long x, long y) {
    char line[32];
    std::snprintf(line, sizeof line, "%c%8ld%8ld", letter, x, y);
    return line;
}
// Fields of further lines, each right-aligned in its width.
std::string field(long value, int width) {
    char text[32];
    std::snprintf(text, sizeof text, "%*ld", width, value);
    return text;
}

void expect_record(const DrawingRecord& r, char letter, std::vector<float> values) {
    const float got[6] = {r.x, r.y, r.p1, r.p2, r.p3, r.p4};
    EXPECT_EQ(r.letter, letter);
    for (std::size_t k = 0; k < values.size(); ++k) EXPECT_NEAR(got[k], values[k], 1e-4f) << letter << " value " << k;
}

class DrawingFiles : public ::testing::Test {
protected:
    ReportRun run;

    std::string put(const std::string& name, const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& l : lines) text += l + "\r\n";
        write_file(run.work + name, text);
        return run.work + name;
    }
    // A drawing of every stored command kind.
    std::string sample() {
        return put("SAMPLE.ZTD",
                   {"VER 2.0",
                    cmd('M', 0, 0),
                    cmd('D', 10000, 20000),           // (1, 2)
                    cmd('F', 20000000, 0),            // scale 2000 / 1000 = 2
                    cmd('D', 10000, 20000),           // (2, 4)
                    cmd('O', 10000, 0),               // origin moves by (1, 0) * 2
                    cmd('D', 10000, 20000),           // (4, 4)
                    cmd('C', 10000, 0),               // on the circle at 0 deg: (4, 0)
                    field(10000, 8) + field(0, 7) + field(90000, 7),   // r 1 * 2, start 0, sweep 90
                    cmd('C', 0, 0),                   // centre (2, 0) when r < 0
                    field(-5000, 8) + field(0, 7) + field(360000, 7),  // r -0.5 * 2, full circle
                    cmd('E', 0, 10000),               // centre (2, 2)
                    " " + field(10000, 8) + field(5000, 8) + field(45000, 7) + field(-90000, 7),
                    cmd('A', 0, 0),                   // from (2, 0)
                    " " + field(10000, 8) + field(10000, 8) + field(1000, 8),  // to (4, 2), bar 0.1 * 2
                    cmd('L', 10000, 0),               // pen as given, not scaled
                    cmd('V', 30000, 0),               // V 3: one line ignored
                    "D   99999   99999",
                    cmd('S', 10000, 10000),           // (4, 2)
                    field(1000, 5) + field(45000, 6) + field(12, 2),  // h 0.1, 45 deg, 12 characters
                    "HELLO WORLD!",
                    cmd('S', 0, 0),
                    field(1000, 5) + field(0, 6) + field(3, 2),
                    "ABCDEF",
                    cmd('T', 0, 0),
                    cmd('D', 999999, 999999)});       // after the end
    }
};

TEST_F(DrawingFiles, FixedWidthNumbers) {
    const auto f = decode_numbers("      25    -125  1.5000  +7", "F84F84F84X02I02");
    ASSERT_EQ(f.size(), 4u);
    EXPECT_FLOAT_EQ(f[0].real, 0.0025f);
    EXPECT_FLOAT_EQ(f[1].real, -0.0125f);
    EXPECT_FLOAT_EQ(f[2].real, 0.0001f);  // reading stops at the point
    EXPECT_EQ(f[3].integer, 7);
    const auto short_line = decode_numbers("S", "A01F84I02");
    EXPECT_EQ(short_line[0].text, "S");
    EXPECT_EQ(short_line[1].real, 0.0f);
}

TEST_F(DrawingFiles, TextDrawingCommandsBecomeRecords) {
    const std::string path = sample();
    std::int64_t count = 0;
    std::int64_t text_size = 0;
    count_drawing_records(path, count, text_size, 1);
    EXPECT_EQ(count, 11);
    EXPECT_EQ(text_size, 15);

    Drawing drawing;
    ASSERT_EQ(load_drawing(drawing, path, 1), 1);
    ASSERT_EQ(drawing.count, 11);
    const auto& r = drawing.records;
    expect_record(r[0], 'M', {0, 0});
    expect_record(r[1], 'D', {1, 2});
    expect_record(r[2], 'D', {2, 4});
    expect_record(r[3], 'D', {4, 4});
    expect_record(r[4], 'C', {2, 0, 2, 0, 90});
    expect_record(r[5], 'C', {2, 0, 1, 0, 360});
    expect_record(r[6], 'E', {2, 2, 2, 1, 45, -90});
    expect_record(r[7], 'A', {2, 0, 4, 2, 0.2f});
    expect_record(r[8], 'L', {1, 0});
    expect_record(r[9], 'S', {4, 2, 0.1f * 1.45f * 2, 45, 12, 0});
    expect_record(r[10], 'S', {2, 0, 0.1f * 1.45f * 2, 0, 3, 12});
    EXPECT_EQ(drawing.text, "HELLO WORLD!ABC");
    // Extents: x 4 (points and the arc's end), y 4 (the line ends).
    EXPECT_EQ(drawing.x_extent, 4000);
    EXPECT_EQ(drawing.y_extent, 4000);
}

TEST_F(DrawingFiles, ArcExtentsFollowTheSweep) {
    DrawingRecord quarter{'C', 0, 0, 1, 0, 90, 0};
    float x = 0;
    float y = 0;
    arc_extent(x, y, quarter);
    EXPECT_NEAR(x, 1.0f, 1e-6f);
    EXPECT_NEAR(y, 1.0f, 1e-6f);
    DrawingRecord backwards{'C', 0, 0, 1, 0, -90, 0};
    x = y = 0;
    arc_extent(x, y, backwards);
    EXPECT_NEAR(x, 1.0f, 1e-6f);
    EXPECT_NEAR(y, 0.0f, 1e-6f);
    DrawingRecord ellipse{'E', 10, 10, 3, 2, 0, 90};  // radii 3 and 2 about (10, 10)
    x = y = 0;
    arc_extent(x, y, ellipse);
    EXPECT_NEAR(x, 13.0f, 1e-5f);
    EXPECT_NEAR(y, 12.0f, 1e-5f);
    DrawingRecord endless{'C', 0, 0, 1, 0, 1.0e9f, 0};  // one full turn is enough
    x = y = 0;
    arc_extent(x, y, endless);
    EXPECT_NEAR(x, 1.0f, 1e-6f);
}

TEST_F(DrawingFiles, ConversionWritesOneFixedRecordBlock) {
    sample();
    B_DRWZFD("SAMPLE");
    const std::string zfd = read_file(run.work + "SAMPLE.ZFD");
    ASSERT_GE(zfd.size(), 104u);
    EXPECT_EQ(zfd.substr(0, 7), std::string("ZFD2.0\0", 7));
    EXPECT_EQ(zfd[8], '\0');  // no title
    EXPECT_EQ(static_cast<unsigned char>(zfd[88]), 11);
    EXPECT_EQ(static_cast<unsigned char>(zfd[92]), 15);
    EXPECT_EQ(zfd.size(), 104u + 11 * 25 + 15);
    EXPECT_EQ(zfd.substr(zfd.size() - 15), "HELLO WORLD!ABC");
    // Record 2 (a D to (1, 2)): letter, then x and y as little-endian floats.
    const std::string second = zfd.substr(104 + 25, 9);
    EXPECT_EQ(second[0], 'D');
    float x = 0;
    float y = 0;
    std::memcpy(&x, second.data() + 1, 4);
    std::memcpy(&y, second.data() + 5, 4);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 2.0f);

    Drawing from_text;
    Drawing from_records;
    ASSERT_EQ(load_drawing(from_text, run.work + "SAMPLE.ZTD", 1), 1);
    ASSERT_EQ(load_drawing(from_records, run.work + "SAMPLE.ZFD", 1), 1);
    ASSERT_EQ(from_records.count, from_text.count);
    for (std::size_t k = 0; k < from_text.records.size(); ++k)
        EXPECT_EQ(record_bytes(from_records.records[k]), record_bytes(from_text.records[k])) << k;
    EXPECT_EQ(from_records.text, from_text.text);
    EXPECT_EQ(from_records.x_extent, 4000);
}

TEST_F(DrawingFiles, BlocksAreAppendedAndAddressedByNumber) {
    sample();
    put("LINE.ZTD", {cmd('M', 0, 0), cmd('D', 30000, 10000)});
    create_zfd_file("SAMPLE.ZTD", "SET.ZFD", "FIRST");
    create_zfd_file("LINE.ZTD", "SET.ZFD", "SECOND");
    const std::string set = run.work + "SET.ZFD";
    EXPECT_EQ(read_file(set).substr(104 + 11 * 25 + 15 + 8, 7), std::string("SECOND\0", 7));
    Drawing d;
    ASSERT_EQ(load_drawing(d, set, 2), 1);
    EXPECT_EQ(d.count, 2);
    expect_record(d.records[1], 'D', {3, 1});
    EXPECT_EQ(d.x_extent, 3000);
    // Block numbers outside 1..100 read block 1; a block past the last is not there.
    for (std::int64_t block : {0, 101, -4}) {
        ASSERT_EQ(load_drawing(d, set, block), 1) << block;
        EXPECT_EQ(d.count, 11) << block;
    }
    EXPECT_EQ(load_drawing(d, set, 3), 0);
    // An empty block (104 zero bytes) holds no drawing.
    write_file(run.work + "EMPTY.ZFD", std::string(104, '\0'));
    EXPECT_EQ(load_drawing(d, run.work + "EMPTY.ZFD", 1), 0);
    // A block that claims more than the file holds is not read.
    std::string cut = read_file(set).substr(0, 200);
    write_file(run.work + "CUT.ZFD", cut);
    EXPECT_EQ(load_drawing(d, run.work + "CUT.ZFD", 1), 0);
    EXPECT_TRUE(host_texts(HOST_CONSOLE).empty());
    // A fixed-record file that is not there is reported.
    EXPECT_EQ(load_drawing(d, run.work + "NONE.ZFD", 1), 0);
    ASSERT_EQ(host_texts(HOST_CONSOLE).size(), 1u);
    EXPECT_EQ(host_texts(HOST_CONSOLE)[0].rfind("Open Error: Can not open file ", 0), 0u);
}

TEST_F(DrawingFiles, AWholeFileCanTravelAsABlock) {
    write_file(run.work + "NOTE.TXT", "any bytes\n\x01\x02");
    wrap_file_as_zfd("NOTE.TXT", "WRAP.ZFD", "NOTE");
    const std::string zfd = read_file(run.work + "WRAP.ZFD");
    ASSERT_EQ(zfd.size(), 104u + 25 + 12);
    EXPECT_EQ(zfd.substr(8, 5), std::string("NOTE\0", 5));
    std::int64_t count = 0;
    std::vector<DrawingRecord> records;
    std::string text;
    float x_extent = 0;
    float y_extent = 0;
    ASSERT_EQ(read_zfd_block(run.work + "WRAP.ZFD", count, records, text, x_extent, y_extent, 1), 1);
    EXPECT_EQ(count, 1);
    expect_record(records[0], 'M', {0, 0});
    EXPECT_EQ(text, "any bytes\n\x01\x02");
    EXPECT_EQ(x_extent, 1.0f);
    EXPECT_EQ(y_extent, 1.0f);
}

TEST_F(DrawingFiles, ConversionsRefuseNamesOutsideTheWorkFolder) {
    sample();
    std::filesystem::create_directories(run.work + "sub");
    create_drawing_file("../work/SAMPLE.ZTD");
    create_zfd_file("SAMPLE.ZTD", "sub/OUT.ZFD", "X");
    wrap_file_as_zfd("SAMPLE.ZTD", "../OUT.ZFD", "X");
    EXPECT_FALSE(std::filesystem::exists(run.work + "SAMPLE.ZFD"));
    EXPECT_FALSE(std::filesystem::exists(run.work + "sub/OUT.ZFD"));
    EXPECT_FALSE(std::filesystem::exists(run.root.dir() + "OUT.ZFD"));
}

// ---------------------------------------------------------------------------
// The picture table.

TEST_F(DrawingFiles, APageLoadsAtMostTenPictures) {
    put("PIC.ZTD", {cmd('M', 0, 0), cmd('D', 10000, 10000)});
    std::string list;
    for (int k = 1; k <= 11; ++k) list += "<PIC " + std::to_string(k) + " 1 " + std::to_string(k + 1) + " 2>";
    load_picture_list(list);
    PictureTable& table = picture_table();
    EXPECT_EQ(table.count, 10);
    EXPECT_EQ(table.entry[0].kind, 4);
    EXPECT_EQ(table.entry[0].first_cell, 0);    // column 1, line 1
    EXPECT_EQ(table.entry[0].last_cell, 81);    // column 2, line 2
    EXPECT_EQ(table.entry[9].first_cell, 9);
    free_pictures();
    EXPECT_EQ(table.count, 0);
    EXPECT_EQ(table.entry[0].kind, 0);
}

TEST_F(DrawingFiles, PicturesAreLookedForBesideTheInputThenInTheInstallFolder) {
    put("HERE.ZTD", {cmd('D', 10000, 10000)});
    write_file(run.install + "THERE.ZTD", cmd('D', 20000, 10000) + "\n");
    PictureEntry entry;
    ASSERT_EQ(load_picture(entry, "HERE 1 1 2 2", 0, 1), 1);
    EXPECT_EQ(entry.drawing.x_extent, 1000);
    ASSERT_EQ(load_picture(entry, "THERE.ZTD 1 1 2 2", 5, 1), 1);
    EXPECT_EQ(entry.drawing.x_extent, 2000);
    EXPECT_EQ(entry.first_cell, 5);
    EXPECT_EQ(load_picture(entry, "NOWHERE.ZTD 1 1 2 2", 0, 1), 0);
    EXPECT_EQ(load_picture(entry, "HERE.ZTD 1 1", 0, 1), 0);  // too few numbers
    EXPECT_EQ(load_picture(entry, "../work/HERE.ZTD 1 1 2 2", 0, 1), 0);
    EXPECT_EQ(host_texts(HOST_CONSOLE), std::vector<std::string>{"Picture file name refused: ../work/HERE.ZTD"});
}

TEST_F(DrawingFiles, MetafilesWithAndWithoutThePlaceableHeader) {
    // A standard metafile header of 9 words (18 bytes) whose size field
    // counts 12 words, then three more words.
    std::vector<unsigned char> bits = {1, 0, 9, 0, 0, 3, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                       3, 0, 0, 0, 0, 0};
    ASSERT_EQ(write_metafile(bits, run.install + "LOGO.WMF", 0, 0, 200, 100), 1);
    const std::string file = read_file(run.install + "LOGO.WMF");
    ASSERT_EQ(file.size(), 22u + bits.size());
    const auto* header = reinterpret_cast<const unsigned char*>(file.data());
    EXPECT_EQ(header[0], 0xD7);
    EXPECT_EQ(header[3], 0x9A);
    EXPECT_EQ(header[10], 200);  // right = width
    EXPECT_EQ(header[12], 100);  // bottom = height
    EXPECT_EQ(header[14] | (header[15] << 8), 1000);
    EXPECT_EQ(header[20] | (header[21] << 8), placeable_checksum(header));
    // Checksum by hand: 0xCDD7 ^ 0x9AC6 ^ 200 ^ 100 ^ 1000.
    EXPECT_EQ(placeable_checksum(header), 0xCDD7 ^ 0x9AC6 ^ 200 ^ 100 ^ 1000);

    PictureEntry entry;
    ASSERT_EQ(load_picture(entry, "LOGO.WMF 1 1 10 5", 0, 1), 1);
    EXPECT_EQ(entry.kind, 2);
    EXPECT_EQ(entry.metafile, bits);

    write_file(run.install + "PLAIN.WMF", std::string(bits.begin(), bits.end()));
    ASSERT_EQ(load_picture(entry, "PLAIN.WMF 1 1 10 5", 0, 1), 1);
    EXPECT_EQ(entry.kind, 3);

    // A placeable header whose metafile is shorter than its size field.
    write_file(run.install + "BROKEN.WMF", file.substr(0, 30));
    EXPECT_EQ(load_picture(entry, "BROKEN.WMF 1 1 10 5", 0, 1), 0);
    EXPECT_EQ(host_texts(HOST_CONSOLE), std::vector<std::string>{"Unable to read metafile header"});
    write_file(run.install + "BROKEN.WMF", file.substr(0, 44));
    EXPECT_EQ(load_picture(entry, "BROKEN.WMF 1 1 10 5", 0, 1), 0);
    EXPECT_EQ(host_texts(HOST_CONSOLE).back(), "Unable to read metafile bits");

    std::string emf(88, '\0');
    emf[0] = 1;
    emf.replace(40, 4, " EMF");
    write_file(run.install + "SKETCH.EMF", emf);
    ASSERT_EQ(load_picture(entry, "SKETCH.EMF 1 1 10 5", 0, 1), 1);
    EXPECT_EQ(entry.kind, 1);
    write_file(run.install + "FAKE.EMF", "not a metafile at all, just text of some length....");
    EXPECT_EQ(load_picture(entry, "FAKE.EMF 1 1 10 5", 0, 1), 0);
    EXPECT_EQ(load_picture(entry, "PHOTO.PNG 1 1 10 5", 0, 1), 0);
}

TEST_F(DrawingFiles, ThePointOnADrawnPicture) {
    put("PIC.ZTD", {cmd('D', 10000, 10000)});
    load_picture_list("<PIC 1 1 2 2>");
    picture_table().entry[0].drawn = {10, 20, 30, 40};
    std::int64_t index = -1;
    EXPECT_EQ(picture_at_point((20u << 16) | 10u, index), 1);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(picture_at_point((41u << 16) | 10u, index), 0);
}

}  // namespace
