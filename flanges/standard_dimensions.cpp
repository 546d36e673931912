#include "flanges/standard_dimensions.h"

#include <cmath>
#include <cstring>

#include "common/component_master.h"
#include "common/current_area.h"
#include "common/io_units.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "services/file_opener.h"
#include "services/file_units.h"
#include "services/message_recorder.h"
#include "common/whole_number.h"

namespace {

constexpr int kPositions = 39;
constexpr int kValues = 23;
constexpr std::int64_t kRecordBytes = 92;
constexpr int kSeriesSetting = 239;  // settings word 139
// Pipe outside diameters and nominal sizes of the 39 positions.
constexpr float kPipeOD[15] = {0.84f, 1.05f, 1.315f, 1.66f, 1.9f, 2.375f, 2.875f, 3.5f,
                               4.0f,  4.5f,  5.563f, 6.625f, 8.625f, 10.75f, 12.75f};
constexpr float kNominal[15] = {0.5f, 0.75f, 1, 1.25f, 1.5f, 2, 2.5f, 3, 3.5f, 4, 5, 6, 8, 10, 12};
float pipe_od(int i) { return i <= 15 ? kPipeOD[i - 1] : 14.0f + 2.0f * static_cast<float>(i - 16); }
float nominal(int i) { return i <= 15 ? kNominal[i - 1] : 14.0f + 2.0f * static_cast<float>(i - 16); }
constexpr float kClasses[8] = {75, 150, 300, 400, 600, 900, 1500, 2500};

// The index of both series, read at the first look-up of a run.
struct DimensionIndex {
    bool loaded = false;
    std::int32_t records[2][20][23] = {};
};
DimensionIndex INDEX;
const RunReset reset_index{[] { INDEX = {}; }};

std::int32_t get_int(const unsigned char* p) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                                     (static_cast<std::uint32_t>(p[2]) << 16) |
                                     (static_cast<std::uint32_t>(p[3]) << 24));
}

// Long welding necks (kind 14) at NPS 1/2 and 3/4: hub diameters by class.
constexpr float kLongNeckClasses[6] = {150, 300, 600, 900, 1500, 2500};
constexpr float kLongNeckHub[2][6] = {{1.25f, 1.5f, 1.5f, 1.56f, 1.56f, 1.81f}, {1.62f, 1.88f, 1.88f, 1.81f, 1.81f, 2.06f}};

// Flange kinds 15 and 16 by nominal size (NPS 1/2 ... 20, 24): the bore of
// kind 15, then the hub diameters of kinds 15 and 16 by class (150, 300, 600,
// 900, 1500, 2500); 0 where the size has none.
struct LongNeckSize {
    float bore15;
    float hub15[6];
    float hub16[6];
};
constexpr LongNeckSize kLongNeckSizes[20] = {
    {0.55f, {1.5f, 1.75f, 1.75f, 2, 2, 2.25f}, {3.5f, 3.75f, 3.75f, 4.75f, 4.75f, 5.25f}},  // NPS 1/2
    {0.74f, {1.88f, 2.19f, 2.19f, 2.25f, 2.25f, 2.5f}, {3.88f, 4.62f, 4.62f, 5.12f, 5.12f, 5.5f}},  // NPS 3/4
    {0.96f, {2.25f, 2.44f, 2.44f, 2.56f, 2.56f, 2.81f}, {4.25f, 4.88f, 4.88f, 5.88f, 5.88f, 6.25f}},  // NPS 1
    {1.28f, {2.62f, 2.81f, 2.81f, 2.94f, 2.94f, 3.5f}, {4.62f, 5.25f, 5.25f, 6.25f, 6.25f, 7.25f}},  // NPS 1 1/4
    {1.5f, {3, 3.25f, 3.25f, 3.25f, 3.25f, 3.94f}, {5, 6.12f, 6.12f, 7, 7, 8}},  // NPS 1 1/2
    {1.94f, {3.69f, 3.94f, 3.94f, 5.06f, 5.06f, 5.12f}, {6, 6.5f, 6.5f, 8.5f, 8.5f, 9.25f}},  // NPS 2
    {2.32f, {4.44f, 4.62f, 4.62f, 5.88f, 5.88f, 5.94f}, {7, 7.5f, 7.5f, 9.62f, 9.62f, 10.5f}},  // NPS 2 1/2
    {2.9f, {4.94f, 5.38f, 5.38f, 6.06f, 6.19f, 7}, {7.5f, 8.25f, 8.25f, 9.5f, 10.5f, 12}},  // NPS 3
    {3.36f, {5.94f, 6, 5.81f, 0, 0, 0}, {8.5f, 9, 9, 0, 0, 0}},  // NPS 3 1/2
    {3.83f, {6.44f, 6.62f, 7.06f, 7.44f, 7.5f, 8.38f}, {9, 10, 10.75f, 11.5f, 12.25f, 14}},  // NPS 4
    {4.81f, {7.25f, 8, 8.88f, 9, 9.12f, 10}, {10, 11, 13, 13.75f, 14.75f, 16.5f}},  // NPS 5
    {5.76f, {8.25f, 9.38f, 9.88f, 10.69f, 10.31f, 11.38f}, {11, 12.5f, 14, 15, 15.5f, 19}},  // NPS 6
    {7.62f, {10.5f, 11.56f, 11.94f, 13.31f, 12.94f, 14.12f}, {13.5f, 15, 16.5f, 18.5f, 19, 21.75f}},  // NPS 8
    {9.56f, {12.81f, 13.62f, 15, 16.31f, 16.06f, 17.38f}, {16, 17.5f, 20, 21.5f, 23, 26.5f}},  // NPS 10
    {11.38f, {15.56f, 15.94f, 17.25f, 18.81f, 19.38f, 20.12f}, {19, 20.5f, 22, 24, 26.5f, 30}},  // NPS 12
    {14, {17.12f, 18.44f, 18.56f, 19.62f, 21.5f, 0}, {21, 23, 23.75f, 25.25f, 29.5f, 0}},  // NPS 14
    {16, {19.62f, 20.5f, 21.38f, 21.69f, 23.88f, 0}, {23.5f, 25.5f, 27, 27.75f, 32.5f, 0}},  // NPS 16
    {18, {20.94f, 22.75f, 23.19f, 24.06f, 26.25f, 0}, {25, 28, 29.25f, 31, 36, 0}},  // NPS 18
    {20, {23.19f, 25, 25.94f, 26.38f, 28.12f, 0}, {27.5f, 30.5f, 32, 33.75f, 38.75f, 0}},  // NPS 20
    {24, {27.5f, 29.62f, 30.06f, 31.62f, 33.62f, 0}, {32, 36, 37, 41, 46, 0}},  // NPS 24
};

void no_size(float od) {
    const bool beyond = od > 60.0f * LENGTH_PER_INCH() && whole_int(DESIGN_CODE()) != 3;
    if (beyond) B_MESSAG(msg::kFlangeDiameterBeyondTable, msg::kLimit, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    else B_MESSAG(msg::kNoStandardFlangeSize, msg::kNote, 1, 1, 0, od, 0.0f, 0.0f, 0.0f);
}

}  // namespace

void B_PIPDIM(char series, const float& cls, const float& nominal_size, float* values, std::int64_t& status) {
    status = 1;
    if (!(nominal_size > 0.0f) || !(cls > 0.0f)) return;
    const std::int64_t unit = IO_UNITS(io::kShortReads);
    std::int64_t opened = 0;
    B_OPENF(1, unit, "B_ANSIDM", "PDA", 1, kRecordBytes, 0, "DUDFORZZ", opened);
    if (opened != 0) return;
    auto close = [unit] {
        std::int64_t closed = 0;
        B_OPENF(2, unit, "B_ANSIDM", "PDA", 1, kRecordBytes, 0, "DUDFORZZ", closed);
    };
    unsigned char bytes[kRecordBytes] = {};
    if (!INDEX.loaded) {
        for (int s = 0; s < 2; ++s)
            for (int r = 0; r < 20; ++r) {
                if (read_direct(unit, s * 20 + r + 1, bytes, kRecordBytes) != kIoOk) {
                    INDEX = {};
                    close();
                    return;
                }
                for (int k = 0; k < kValues; ++k) INDEX.records[s][r][k] = get_int(bytes + 4 * k);
            }
        INDEX.loaded = true;
    }
    int i = 0;
    for (int p = 1; p <= kPositions; ++p)
        if (nominal_size <= 1.01f * nominal(p)) {
            i = p;
            break;
        }
    int j = 0;
    for (int c = 1; c <= 8; ++c)
        if (cls <= 1.01f * kClasses[c - 1]) {
            j = c;
            break;
        }
    if (i == 0 || j == 0) {
        close();
        return;
    }
    const int s = series == 'B' ? 1 : 0;
    const std::int32_t record = i <= 23 ? INDEX.records[s][2 * j - 2][i - 1] : INDEX.records[s][2 * j - 1][i - 24];
    if (record <= 0 || read_direct(unit, record, bytes, kRecordBytes) != kIoOk) {
        close();
        return;
    }
    for (int k = 0; k < kValues; ++k) std::memcpy(&values[k], bytes + 4 * k, 4);
    status = 0;
    close();
}

void B_FLSTDD(const float& cls, const std::int64_t& position, float& bore, float& hub_diameter, const float& kind) {
    int column = 0;
    if (position >= 1 && position <= 19) column = static_cast<int>(position);
    if (position == 21) column = 20;
    if (column == 0 || (kind != 15.0f && kind != 16.0f)) return;
    int row = 0;
    for (int k = 0; k < 6; ++k)
        if (cls == kLongNeckClasses[k]) row = k;
    const float inch = LENGTH_PER_INCH();
    const LongNeckSize& size = kLongNeckSizes[column - 1];
    if (kind == 15.0f) {
        hub_diameter = size.hub15[row] * inch;
        if (hub_diameter > 0.0f) bore = size.bore15 * inch;
    } else {
        hub_diameter = size.hub16[row] * inch;
    }
}

void B_ANSFDM(const float& cls, const float& pipe_od_in, const float& type, float& outside_diameter, float& bolting1,
              float& bolting2, float& bolt_count, float& bolt_diameter, float& hub_length, float& thickness,
              float& hub_diameter, float& bore, float& gasket_od, float& further14, float& further15,
              float& further16, float& gasket_width1, float& gasket_width2, float& gasket_width3) {
    AreaScope area("ANSF");
    float* outputs[16] = {&outside_diameter, &bolting1,   &bolting2,   &bolt_count,    &bolt_diameter, &hub_length,
                          &thickness,        &hub_diameter, &bore,      &gasket_od,     &further14,     &further15,
                          &further16,        &gasket_width1, &gasket_width2, &gasket_width3};
    auto clear = [&] {
        for (float* o : outputs) *o = 0.0f;
    };
    // 2.
    const int code = whole_int(type);
    int kind = 11;
    if (code == 53) kind = 12;
    if (code == 54) kind = 13;
    if (code == 55) kind = 14;
    if (code == 56) kind = 15;
    if (code == 57) kind = 16;
    // 3-4.
    const float inch = LENGTH_PER_INCH();
    int position = 0;
    for (int i = 1; i <= kPositions; ++i)
        if (0.98f * pipe_od(i) * inch <= pipe_od_in && pipe_od_in <= 1.02f * pipe_od(i) * inch) {
            position = i;
            break;
        }
    if (position == 0) {
        no_size(pipe_od_in);
        clear();
        return;
    }
    // 5-6.
    const char series = (position >= 22 && RUN_CONTROL(kSeriesSetting) == 2.0f) ? 'B' : 'A';
    float v[kValues + 1] = {};
    std::int64_t status = 1;
    B_PIPDIM(series, cls, nominal(position), v + 1, status);
    if (status != 0) {
        B_MESSAG(msg::kNoStandardFlangeSize, msg::kNote, 1, 1, 0, pipe_od_in, 0.0f, 0.0f, 0.0f);
        clear();
        return;
    }
    // 7.
    if (RUN_CONTROL(kSeriesSetting) == 2.0f && v[5] >= 7.5f) v[5] /= 10.0f;
    // 8. Long welding necks of the two smallest sizes.
    if (kind == 14 && position <= 2) {
        v[12] = 0.0f;
        for (int k = 0; k < 6; ++k)
            if (cls == kLongNeckClasses[k]) v[12] = kLongNeckHub[position - 1][k];
        v[23] = position == 1 ? 0.5f : 0.75f;
        v[9] = 9.0f;
    }
    // 9.
    outside_diameter = v[1] * inch;
    bolting1 = v[2] * inch;
    bolting2 = v[3] * inch;
    bolt_count = v[4];
    bolt_diameter = v[5] * inch;
    thickness = v[10] * inch;
    hub_diameter = v[11] * inch;
    gasket_od = v[13] * inch;
    further14 = v[14] * inch;
    further15 = v[15] * inch;
    further16 = v[16] * inch;
    gasket_width1 = v[17] * inch;
    gasket_width2 = v[18] * inch;
    gasket_width3 = v[19] * inch;
    const int length_value[6] = {7, 8, 6, 9, 9, 9};  // kinds 11..16
    hub_length = v[length_value[kind - 11]] * inch;
    bore = 0.0f;
    if (kind == 11) bore = v[20] * inch;
    if (kind == 12) bore = v[21] * inch;
    if (kind == 13) bore = v[22] * inch;
    if (kind == 14 || kind == 16) bore = v[23] * inch;
    if (kind == 14 && !(cls == 150.0f && v[11] == 3.06f)) hub_diameter = v[12] * inch;
    // 10.
    if (kind == 15 || kind == 16) {
        const std::int64_t p = position;
        const float k = static_cast<float>(kind);
        B_FLSTDD(cls, p, bore, hub_diameter, k);
    }
    // 11.
    if (!(bore > 0.0f)) bore = nominal(position) * inch;
    if (!(outside_diameter > 0.0f)) B_MESSAG(msg::kNoStandardFlangeSize, msg::kNote, 1, 1, 0, pipe_od_in, 0.0f, 0.0f, 0.0f);
}
