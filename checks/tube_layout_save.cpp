#include "checks/tube_layout_save.h"

#include <concepts>
#include <cstring>
#include <vector>

#include "common/tube_layout.h"
#include "services/file_opener.h"
#include "services/file_units.h"

namespace {

constexpr std::int64_t kSaveUnit = 73;
constexpr std::int64_t kDrawingUnit = 74;

// One pass over a record's fields, in order. The writer and the reader run
// the same field lists below, so the two cannot disagree on order, type or
// length.
class RecordPass {
public:
    RecordPass(std::vector<unsigned char>& bytes, bool writing) : bytes_(bytes), writing_(writing) {}

    // Scalars one after another, or n values of an array.
    template <std::same_as<float>... More>
    void r4(float& v, More&... more) {
        move(&v, 4);
        (move(&more, 4), ...);
    }
    void r4(float* v, int n) { for (int i = 0; i < n; ++i) r4(v[i]); }
    void i4(std::int32_t* v, int n) { for (int i = 0; i < n; ++i) move(&v[i], 4); }
    template <std::same_as<std::int64_t>... More>
    void i8(std::int64_t& v, More&... more) {
        move(&v, 8);
        (move(&more, 8), ...);
    }
    void i8(std::int64_t* v, int n) { for (int i = 0; i < n; ++i) i8(v[i]); }
    void text(char* c, int n) { move(c, static_cast<std::size_t>(n)); }
    std::size_t position() const { return pos_; }

private:
    // Host byte order is little-endian on every platform the engine builds for,
    // which is the order of the files.
    void move(void* v, std::size_t n) {
        if (pos_ + n > bytes_.size()) {  // never past the record
            pos_ += n;
            return;
        }
        if (writing_) {
            std::memcpy(bytes_.data() + pos_, v, n);
        } else {
            std::memcpy(v, bytes_.data() + pos_, n);
        }
        pos_ += n;
    }
    std::vector<unsigned char>& bytes_;
    bool writing_;
    std::size_t pos_ = 0;
};

// Unit 73: the layout driver's tables.
void save_record_fields(RecordPass& p) {
    LayoutResultBlock& l = LAYOUT_RESULT;
    TubeGridBlock& g = TUBE_GRID;
    p.r4(l.row_x_start.at(1), kLayoutRows);
    p.r4(l.row_elevation.at(1), kLayoutRows);
    p.i4(l.row_positions.at(1), kLayoutRows);
    p.i4(l.row_tubes.at(1), kLayoutRows);
    p.i8(l.group_first_row.at(1), kPassGroups);
    p.i8(l.group_rows.at(1), kPassGroups);
    p.i8(l.group_tubes.at(1), kPassGroups);
    p.r4(l.lane_elevation.at(1), kPassGroups);
    p.r4(l.pass_layout_type, l.tube_field_area);
    p.r4(l.tie_rod_x.at(1), kTieRods);
    p.r4(l.tie_rod_y.at(1), kTieRods);
    p.r4(l.row_x_pitch, l.row_pitch, l.outer_tube_limit_radius, l.tube_radius, l.tube_passes, l.spare_word_1,
         l.layout_angle_code, l.vertical_lane_offset, l.horizontal_offset);
    p.i8(l.start_alternation, l.odd_group_flag, l.group_count);
    p.r4(l.deviation);
    p.i8(l.asymmetric_flag);
    for (int k = 1; k <= 4; ++k) {  // pair after pair
        p.r4(l.cut_positions(1, k));
        p.r4(l.cut_positions(2, k));
    }
    p.r4(l.cut_ratio_1, l.cut_orientation);
    p.i8(l.row_count, l.tube_count);
    p.r4(l.baffle_diameter, l.lane_pitch, l.spare_word_2, l.tie_rod_diameter, l.spacer_diameter, l.call_passes,
         l.requested_layout_angle_code);
    p.r4(g.WINDOW_TUBES.at(1), kBaffleWindows);
    p.r4(g.WINDOW_ROWS.at(1), kBaffleWindows);
    p.r4(g.MAX_LINE_TUBES, l.shell_inside_diameter, l.tube_pitch, l.shell_type_class, l.baffle_type, l.TubePassLoutType,
         l.tube_od);
}

// Unit 74: the drawing copies of the exchange block.
void drawing_record_fields(RecordPass& p) {
    TubeLayoutBlock& t = TUBE_LAYOUT;
    p.i8(t.host_layout_flag);
    for (int r = 1; r <= kLayoutRows; ++r) p.text(t.tube_map(r).c, kLayoutRowWidth);
    p.r4(t.TubeLocX.at(1), kLayoutRows);
    p.r4(t.TubeLocY.at(1), kLayoutRows);
    p.i8(t.row_count);
    p.i8(t.TubeNumPerRow.at(1), kLayoutRows);
    p.i8(t.group_count);
    p.i8(t.group_first_row.at(1), kPassGroups);
    p.i8(t.group_rows.at(1), kPassGroups);
    p.r4(t.TubeToTubeXDist);
    p.r4(t.BafCutDistFromCenter.at(1), 4);
    p.r4(t.PassRibDist.at(1), kPassGroups);
    p.r4(LAYOUT_RESULT.tie_rod_count);
    p.r4(t.TieRodLocX.at(1), kTieRods);
    p.r4(t.TieRodLocY.at(1), kTieRods);
    p.r4(t.TieRodDia, t.SpacerDia, t.ImpPlateWidth, t.ImpPlateLength, t.ImpPlateDist, t.ImpPlateTks, t.ImpProtType,
         t.ImpPlateDia);
    p.r4(t.SealStripAngle.at(1), kSealStrips);
    p.r4(t.SealStripHeight.at(1), kSealStrips);
    p.r4(t.SealStripTks.at(1), kSealStrips);
    p.r4(t.SealStripOrient.at(1), kSealStrips);
}

struct UnitFile {
    std::int64_t unit;
    const char* name;
    std::int64_t record_length;  // as the opener takes it (0: its default)
};
constexpr UnitFile kSaveFile{kSaveUnit, "FORT73", 0};
constexpr UnitFile kDrawingFile{kDrawingUnit, "FORT74", kLayoutDrawingRecordBytes};

bool open_file(const UnitFile& f, const char* mode) {
    std::int64_t status = 0;
    B_OPENF(1, f.unit, f.name, "TMP", 3, f.record_length, 0, mode, status);
    return status == 0 && unit_is_open(f.unit);
}

void close_file(const UnitFile& f, const char* mode) {
    std::int64_t status = 0;
    B_OPENF(2, f.unit, f.name, "TMP", 3, f.record_length, 0, mode, status);
}

}  // namespace

void B_TLSAVE() {
    // The records are built whole before writing, so the bytes no field
    // covers are zeros rather than whatever memory held. The field lists
    // cover the same bytes every time and nothing else writes these buffers,
    // so they are made once and zero-filled once; what a call leaves in them
    // is overwritten by the next.
    static std::vector<unsigned char> record(static_cast<std::size_t>(kLayoutSaveRecordBytes), 0);
    RecordPass save(record, true);
    save_record_fields(save);
    if (open_file(kSaveFile, "DUSVNWZZ")) {
        write_record(kSaveUnit, record.data(), kLayoutSaveRecordBytes);
        close_file(kSaveFile, "DUSVNWZZ");
    }

    // Only the fields are built; the file's record is filled with zeros after
    // them by the direct write, which keeps its own copy: this one is given
    // back at once, for what the run allocates next.
    std::vector<unsigned char> drawing(static_cast<std::size_t>(kLayoutDrawingFieldBytes), 0);
    RecordPass draw(drawing, true);
    drawing_record_fields(draw);
    if (open_file(kDrawingFile, "DUDVNWZZ")) {
        write_direct(kDrawingUnit, 1, drawing.data(), kLayoutDrawingFieldBytes);
        close_file(kDrawingFile, "DUDVNWZZ");
    }
}

void B_TLREAD() {
    if (open_file(kSaveFile, "DUSVOWZZ")) {
        std::vector<unsigned char> record;
        const std::int64_t status = read_record(kSaveUnit, record);
        close_file(kSaveFile, "DUSVOWZZ");
        if (status == kIoOk && static_cast<std::int64_t>(record.size()) >= kLayoutSaveRecordBytes) {
            RecordPass read(record, false);
            save_record_fields(read);
        }
    }
    if (open_file(kDrawingFile, "DUDVOWZZ")) {
        std::vector<unsigned char> drawing(static_cast<std::size_t>(kLayoutDrawingRecordBytes), 0);
        const std::int64_t status = read_direct(kDrawingUnit, 1, drawing.data(), kLayoutDrawingRecordBytes);
        close_file(kDrawingFile, "DUDVOWZZ");
        if (status == kIoOk) {
            RecordPass read(drawing, false);
            drawing_record_fields(read);
        }
    }
}
