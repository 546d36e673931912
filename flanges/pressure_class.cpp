#include "flanges/pressure_class.h"

#include <cmath>
#include <cstring>
#include <string>

#include "common/component_master.h"
#include "common/io_units.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "services/file_opener.h"
#include "services/file_units.h"
#include "services/message_recorder.h"
#include "materials/material_lookup.h"
#include "materials/material_result.h"
#include "common/whole_number.h"

namespace {

constexpr int kClasses = 7, kPoints = 24;
constexpr float kClassNumbers[kClasses] = {150, 300, 400, 600, 900, 1500, 2500};
constexpr float kGrid[kPoints] = {100,  200,  300,  400,  500,  600,  650,  700,  750,  800,  850,  900,
                                  950,  1000, 1050, 1100, 1150, 1200, 1250, 1300, 1350, 1400, 1450, 1500};
constexpr std::int64_t kRecordBytes = 672;
constexpr int kGroupWord = 28;
constexpr int kClass400Setting = 142;  // settings word 42

struct RatingBlock {
    std::int64_t group = 0;                 // the record in memory
    std::int16_t ratings[kClasses][kPoints] = {};
    std::int64_t reads = 0;
    float lookup_temperature = 0.0f;        // the material look-up's own word
};
RatingBlock RATINGS;
const RunReset reset_ratings{[] { RATINGS = {}; }};

// The ratings of `group` in memory; false when the file or the record cannot
// be read.
bool load(std::int64_t group) {
    if (group == RATINGS.group) return true;
    const std::int64_t unit = IO_UNITS(io::kShortReads);
    std::int64_t status = 0;
    B_OPENF(1, unit, "B_ANSIRT", "PDA", 1, kRecordBytes, 0, "DUDFORZZ", status);
    if (status != 0) return false;
    unsigned char bytes[kRecordBytes] = {};
    const std::int64_t read = read_direct(unit, group, bytes, kRecordBytes);
    std::int64_t closed = 0;
    B_OPENF(2, unit, "B_ANSIRT", "PDA", 1, kRecordBytes, 0, "DUDFORZZ", closed);
    if (read != kIoOk) return false;
    for (int c = 0; c < kClasses; ++c)
        for (int t = 0; t < kPoints; ++t) {
            const unsigned char* p = bytes + 48 * c + 2 * t;
            RATINGS.ratings[c][t] = static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
        }
    RATINGS.group = group;
    ++RATINGS.reads;
    return true;
}

// B_FLRATE's work; false when it rated nothing (above 1500 F, no record).
bool rate(const float& temperature, float& pressure, const std::int64_t& group, float& class_index) {
    // 1. The grid points about the temperature.
    const float T = std::fmax(temperature, 100.0f);
    if (T > 1500.0f) return false;
    int u = 0;
    while (u < kPoints - 1 && kGrid[u] < T) ++u;
    const int l = u > 0 ? u - 1 : 0;
    // 2. A rating file that cannot be read rates nothing, as above 1500 F.
    if (group < 1 || !load(group)) return false;
    // 3.
    auto rating = [&](int c) {
        const float Ru = RATINGS.ratings[c][u], Rl = RATINGS.ratings[c][l];
        if (l == u) return Ru;
        return Rl + (Rl - Ru) / (kGrid[l] - kGrid[u]) * (T - kGrid[l]);
    };
    // 4. A given class.
    if (class_index > 0.0f) {
        pressure = 0.0f;
        const auto c = whole_int(class_index);
        if (c < 1 || c > kClasses) return true;
        if (RATINGS.ratings[c - 1][u] < 1) return true;
        pressure = rating(c - 1);
        return true;
    }
    // 5. The lowest class for the pressure.
    class_index = 0.0f;
    for (int c = 0; c < kClasses; ++c) {
        if (RATINGS.ratings[c][u] < 1) continue;
        if (rating(c) >= pressure) {
            class_index = static_cast<float>(c + 1);
            return true;
        }
    }
    return true;
}

}  // namespace

std::int64_t flange_rating_reads() { return RATINGS.reads; }

void B_FLRATE(const float& temperature, float& pressure, const std::int64_t& group, float& class_index) {
    rate(temperature, pressure, group, class_index);
}

std::int64_t flange_rating_group(float material) {
    B_MATPRP(prop::kGeneral, material, RATINGS.lookup_temperature, 0.0f, 0.0f);
    std::int64_t group = whole_int(MATERIAL_RESULT.words(kGroupWord));
    const int code = whole_int(DESIGN_CODE());
    if ((code == 3 || code == 4 || whole_int(RAW_INPUT(in::kMaterialStandard)) == 4) && group < 1) group = 1;
    return group;
}

std::string flange_group_name(std::int64_t group) {
    if (group < 1) return "-";
    return std::to_string((group - 1) / 20 + 1) + "." + std::to_string((group - 1) % 20 + 1);
}

void B_ANSCLS(const float& temperature, float& pressure, const float& material, float& cls) {
    // 1. The class given, by index or number.
    float index = 0.0f;
    if (cls > 0.0f) {
        index = 8.0f;
        const auto whole = whole_number(cls);
        for (int k = 0; k < kClasses; ++k) {
            const bool match = cls > 7.0f ? whole == whole_number(kClassNumbers[k]) : whole == k + 1;
            if (match) {
                index = static_cast<float>(k + 1);
                cls = kClassNumbers[k];
                break;
            }
        }
    }
    // 2. Degrees F and psi. The factor is the unit the side pressures are in:
    // the stress unit, or the input unit under design code 3 (bar, kgf/cm2).
    const float units = UNIT_SYSTEM();
    const bool code3 = whole_int(DESIGN_CODE()) == 3;
    float T = temperature;
    float factor = 1.0f;
    if (units != 1.0f) {
        T = temperature * 1.8f + 32.0f;
        factor = units >= 3.0f ? 0.00070307f : 0.006895f;
        if (code3) factor = units >= 3.0f ? 0.070307f : 0.06895f;
    }
    // 3. The material group.
    const std::int64_t group = flange_rating_group(material);
    const int code = whole_int(DESIGN_CODE());
    // 4.
    if (group >= 1) {
        float psi = pressure / factor;
        const float given = index;
        const bool rated = rate(T, psi, group, index);
        if (!rated) {
            // No rating at this temperature: the arguments stay as they came.
        } else if (given > 0.0f) {
            pressure = psi * factor;
        } else if (index > 0.0f) {
            int k = whole_int(index);
            if (k == 3 && RUN_CONTROL(kClass400Setting) == 0.0f) k = 4;
            if (k >= 1 && k <= kClasses) cls = kClassNumbers[k - 1];
        }
    }
    // 5.
    if (code == 1 && whole_number(material) == 7866 && group == 5) {
        B_MESSAG(msg::kMaterial7866Group5, msg::kNote, 0, 0, 0, material, 0.0f, 0.0f, 0.0f);
    }
}
