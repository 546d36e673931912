#include "flanges/din_flanges.h"

#include <cmath>
#include <cstring>

#include "common/component_master.h"
#include "common/io_units.h"
#include "common/run_control.h"
#include "services/file_opener.h"
#include "services/file_units.h"
#include "services/message_recorder.h"
#include "materials/material_lookup.h"
#include "materials/material_result.h"
#include "common/whole_number.h"

namespace {

constexpr float kStagePN[8] = {6, 10, 16, 25, 40, 64, 100, 160};
constexpr float kStageTop[8] = {0.6f, 1.0f, 1.6f, 2.5f, 4.0f, 6.4f, 10.0f, 16.0f};
constexpr float kReference[8] = {3003, 3003, 3003, 3670, 3670, 3670, 3670, 3670};

bool us_units() { return UNIT_SYSTEM_SLOT() <= 1.0f; }
float length_factor() { return us_units() ? 25.4f : 1.0f; }

// The design pressure in N/mm2 from the unit the side pressures carry: psi,
// N/mm2 or kgf/mm2 (the stress unit), bar or kgf/cm2 under design code 3.
float to_n_per_mm2(float p) {
    if (us_units()) return p * 0.006895f;
    const bool code3 = whole_int(DESIGN_CODE()) == 3;
    // 1 kgf = 9.80665 N.
    if (UNIT_SYSTEM_SLOT() >= 3.0f) return p * (code3 ? 0.0980665f : 9.80665f);
    return p * (code3 ? 0.1f : 1.0f);
}

float allowable(float material, float& temperature) {
    B_MATPRP(prop::kAllowable, material, temperature, 0.0f, 0.0f);
    return MATERIAL_RESULT.words(mres::kValue);
}

// The stage walk: the index 0..7 taken, or -1. `reference_temperature` is
// the look-up's temperature word of the reference materials.
int walk(int stages, float p, float request, float S, bool request_is_floor, std::int64_t& flagged) {
    // The reference strengths at 120 C (248 F).
    float reference_temperature = us_units() ? 248.0f : 120.0f;
    float reference_material = 0.0f, S0 = 0.0f;
    bool fit = false;
    flagged = 0;
    for (int k = 0; k < stages; ++k) {
        if (kReference[k] != reference_material) {
            reference_material = kReference[k];
            S0 = allowable(reference_material, reference_temperature);
        }
        float q = S0 != 0.0f ? S / S0 : 1.0f;
        if (q > 1.0f) q = 1.0f;
        const float pe = p / q;
        const float bottom = k == 0 ? -INFINITY : kStageTop[k - 1];
        if (pe > bottom && pe <= kStageTop[k]) fit = true;
        const bool take = (request == kStagePN[k] || fit) && (!request_is_floor || request <= kStagePN[k]);
        if (take) {
            if (!fit) {
                B_MESSAG(msg::kDinStageTakenAsRequested, msg::kWarning, 1, 0, 1, 0.0f, 0.0f, 0.0f, 0.0f);
                flagged = 1;
            }
            return k;
        }
    }
    return -1;
}

// One section of a table file searched for the diameter D (mm): first by
// the pipe outside diameter (word `od_word`), then by the nominal size (word
// 1), each within 5 %. False when neither matches or the file cannot be read.
bool find_row(const char* name, std::int64_t record_bytes, std::int64_t records, int section, int rows, int od_word,
              float D, float* row) {
    const std::int64_t unit = IO_UNITS(io::kShortReads);
    std::int64_t status = 0;
    B_OPENF(1, unit, name, "PDA", 1, record_bytes, records, "DUDFORZZ", status);
    bool found = false;
    if (status == 0) {
        const int words = static_cast<int>(record_bytes / 4);
        for (int pass = 0; pass < 2 && !found; ++pass) {
            const int word = pass == 0 ? od_word : 1;
            for (int i = 1; i <= rows; ++i) {
                unsigned char bytes[92] = {};
                if (read_direct(unit, section * rows + i, bytes, record_bytes) != kIoOk) break;
                for (int k = 0; k < words; ++k) std::memcpy(&row[k], bytes + 4 * k, 4);
                const float w = row[word - 1];
                if (w > 0.0f && 0.95f * w <= D && D <= 1.05f * w) {
                    found = true;
                    break;
                }
            }
        }
    }
    std::int64_t closed = 0;
    B_OPENF(2, unit, name, "PDA", 1, record_bytes, records, "DUDFORZZ", closed);
    return found;
}

// True, with the limit's message, when the pressure (N/mm2) is above the
// highest the table covers.
bool above_limit(float p, float highest, std::int64_t message) {
    if (!(p > highest)) return false;
    B_MESSAG(message, msg::kLimit, 1, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    return true;
}

}  // namespace

void B_DINDIM(const float& side_class, const float& nozzle_diameter, float& outside_diameter, float& bolt_circle,
              float& bolt_count, float& bolt_diameter, float& thickness, float& hub_length, float& hub_diameter,
              float& bore, float& gasket_od, float& gasket_width, std::int64_t& found, const float& pressure,
              float& temperature, float& pn, const float& material) {
    const float p = to_n_per_mm2(pressure);
    if (above_limit(p, 16.0f, msg::kDinPressureAbove16)) return;
    const float lf = length_factor();
    const float D = nozzle_diameter * lf;
    float* outputs[10] = {&outside_diameter, &bolt_circle, &bolt_count, &bolt_diameter, &thickness,
                          &hub_length,       &hub_diameter, &bore,       &gasket_od,     &gasket_width};
    auto nothing = [&] {
        for (float* o : outputs) *o = 0.0f;
        found = 0;
        pn = 0.0f;
    };
    pn = 0.0f;
    float request = 0.0f;
    if (side_class <= 160.0f && side_class != 150.0f) request = std::trunc(side_class);
    if (request == 1.0f || request == 2.0f) request = 6.0f;
    const float S = allowable(material, temperature);
    std::int64_t flagged = 0;
    const int k = walk(8, p, request, S, true, flagged);
    if (k < 0) {
        // No stage after derating: nothing to search.
        nothing();
        B_MESSAG(msg::kDinPressureAbove16, msg::kLimit, 1, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
        return;
    }
    pn = kStagePN[k];
    float row[23] = {};
    if (!find_row("B_DINDM", 92, 184, k, 23, 2, D, row)) {
        B_MESSAG(msg::kDinRowNotFound, msg::kWarning, 1, 1, 0, D, 0.0f, 0.0f, 0.0f);
        nothing();
        return;
    }
    outside_diameter = row[2] / lf;
    thickness = row[3] / lf;
    bolt_circle = row[4] / lf;
    hub_length = row[5] / lf;
    hub_diameter = row[6] / lf;
    bore = (row[1] - 2.0f * row[7]) / lf;
    gasket_od = row[10] / lf;
    bolt_count = row[12];
    bolt_diameter = row[13] / lf;
    gasket_width = (gasket_od - bore) * 0.5f;
    found = 1;
}

void B_DINPN(const float& side_class, const float& nozzle_diameter, float& outside_diameter, float& bolt_circle,
             float& bolt_count, float& bolt_diameter, float& thickness, float& hub_length, float& hub_diameter,
             float& bore, float& gasket_od, float& gasket_width, std::int64_t& found, const float& pressure,
             float& temperature, float& pn, const float& material, std::int64_t& handled) {
    handled = 0;
    const float p = to_n_per_mm2(pressure);
    if (above_limit(p, 1.0f, msg::kDinPressureAbove1)) return;
    const float lf = length_factor();
    const float D = nozzle_diameter * lf;
    pn = 0.0f;
    float request = side_class <= 10.0f ? std::trunc(side_class) : 0.0f;
    if (request == 1.0f || request == 2.0f) request = 6.0f;
    const float S = allowable(material, temperature);
    std::int64_t flagged = 0;
    const int k = walk(2, p, request, S, false, flagged);
    if (k < 0) {
        // No stage: the welding-neck flange is the caller's next choice.
        found = 0;
        return;
    }
    pn = kStagePN[k];
    float row[18] = {};
    if (!find_row("B_DINSO", 72, 36, k, 18, 2, D, row)) {
        B_MESSAG(msg::kDinRowNotFound, msg::kWarning, 1, 1, 0, D, 0.0f, 0.0f, 0.0f);
        found = 0;
        pn = 0.0f;
        return;
    }
    outside_diameter = row[3] / lf;
    bolt_circle = row[6] / lf;
    bolt_count = row[7];
    bolt_diameter = row[8] / lf;
    thickness = row[4] / lf;
    bore = row[2] / lf;
    hub_length = hub_diameter = gasket_od = gasket_width = 0.0f;
    found = 1;
    handled = 1;
}
