#include "materials/allowable_fallback.h"

#include <algorithm>
#include <array>

#include "common/io_units.h"
#include "common/prompt_words.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "common/vocabularies.h"
#include "materials/material_prompts.h"
#include "platform/material_record.h"
#include "materials/material_result.h"
#include "platform/promptel.h"
#include "report/line_composer.h"
#include "common/whole_number.h"

namespace mr = material_record;

namespace {

constexpr int kMaterialEntries = 20;
constexpr int kTemperatureEntries = 7;
constexpr float kTensileDivisor = 3.5f;

// ALLOWABLE_CACHE: values typed in the box or taken from the substitute, by
// (material, unit system) and design temperature.
struct AllowableCache {
    std::array<std::int64_t, kMaterialEntries> material{};  // 0: free
    std::array<float, kMaterialEntries> units{};
    std::array<float, kTemperatureEntries> temperature{};   // 0: free
    std::array<std::array<float, kTemperatureEntries>, kMaterialEntries> value{};
};

AllowableCache CACHE;

// How the last call found its value (see allowable_fallback_from_strengths).
bool g_from_strengths = false;

// A new run starts with nothing remembered; a value of one unit system never
// answers another.
const RunReset reset_allowable_cache{[] {
    CACHE = {};
    g_from_strengths = false;
}};

struct Place {
    int material = -1;     // entry 0..19, -1 none
    int temperature = -1;  // entry 0..6, -1 none
    bool known = false;    // the material was in its list already
};

// The first of `count` entries that `holds` the value (`found` then set),
// else the first free one, which `take` fills; -1 when every entry is taken.
template <typename Holds, typename Free, typename Take>
int entry_for(int count, Holds holds, Free free, Take take, bool& found) {
    for (int i = 0; i < count; ++i) {
        if (holds(i)) {
            found = true;
            return i;
        }
    }
    for (int i = 0; i < count; ++i) {
        if (free(i)) {
            take(i);
            return i;
        }
    }
    return -1;
}

// The entries of the material and the temperature: their own, or the first
// free one, which they then take.
Place find_place(std::int64_t material, float units, float temperature) {
    Place p;
    p.material = entry_for(
        kMaterialEntries, [&](int i) { return CACHE.material[i] == material && CACHE.units[i] == units; },
        [](int i) { return CACHE.material[i] == 0; },
        [&](int i) {
            CACHE.material[i] = material;
            CACHE.units[i] = units;
        },
        p.known);
    bool temperature_known = false;
    p.temperature = entry_for(
        kTemperatureEntries, [&](int j) { return CACHE.temperature[j] == temperature; },
        [](int j) { return CACHE.temperature[j] == 0.0f; }, [&](int j) { CACHE.temperature[j] = temperature; },
        temperature_known);
    return p;
}

struct Strengths {
    float tensile_room = 0.0f;
    float tensile_at = 0.0f;
    float yield_room = 0.0f;
    float yield_at = 0.0f;
};

// Lines of the box: the material, the design temperature, the four strengths
// (or "not available"), and what to enter. Seven lines.
void compose_prompt(std::int64_t material, float temperature, const Strengths& s) {
    const std::int64_t unit = IO_UNITS(io::kReportOutput);
    int line = 1;
    compose_line(unit, "5", {{PROMPT_LINE(line++), 0}, {"I02L", material}, {"W07L40", 0},
                             {MATERIAL_RESULT.text, 0}});
    compose_line(unit, "5", {{PROMPT_LINE(line++), 0}, {"W10L40", 0}, {bvoc_text(79), 0}, {"B01", 0},
                             {"E00L2200", temperature}, {"B01", 0}, {"D00L11", 0}});
    const float values[4] = {s.tensile_room, s.tensile_at, s.yield_room, s.yield_at};
    for (int k = 0; k < 4; ++k) {
        if (values[k] <= 0.0f) continue;
        compose_line(unit, "5", {{PROMPT_LINE(line++), 0}, {"W10L40", 0}, {bvoc_text(80 + k), 0}, {"B01", 0},
                                 {"E00L0200", values[k]}, {"B01", 0}, {"D00L28", 0}});
    }
    for (int k = 0; k < 4; ++k) {
        if (values[k] > 0.0f) continue;
        compose_line(unit, "5", {{PROMPT_LINE(line++), 0}, {"W10L40", 0}, {bvoc_text(80 + k), 0}, {"B01", 0},
                                 {"W00L40", 0}, {bvoc_text(84), 0}});
    }
    compose_line(unit, "5",
                 {{PROMPT_LINE(line++), 0}, {"W01L80", 0}, {bvoc_text(29), 0}, {"B01", 0}, {"D00L28", 0}});
}

}  // namespace

bool allowable_fallback_from_strengths() { return g_from_strengths; }

void B_ALWSTR(const float& unit_system, const float& price_unit, const std::int64_t& material,
              const float& temperature, const float& code_family, MaterialWords& result) {
    const int family = whole_int(code_family);
    const float room = unit_system < 2.0f ? 70.0f : 20.0f;
    // A missing term must not decide the minimum: 999 N/mm2 (or kgf/mm2) is
    // above every allowable stress, 999 psi below most, so in psi it is 10^6.
    const float missing_term = unit_system < 2.0f ? 1.0e6f : 999.0f;

    const float mode = 0.0f;
    const float name_set = NAME_SET_WORD();
    std::int64_t status = 0;
    FixedText<80> unused_text;
    auto word1 = [&](int position, float at, FixedText<80>& text) {
        const float pos = static_cast<float>(position);
        B_MATLIB(pos, mode, unit_system, name_set, price_unit, material, at, result, status, text);
        return result(mres::kValue);
    };

    word1(mr::kPosSingles, temperature, unused_text);
    const float record_yield = result(mres::kYieldRoom);
    const float record_tensile = result(mres::kTensileRoom);
    const float record_further = result(mres::kFurtherStrength);

    Strengths s;
    s.tensile_room = word1(mr::kPosTensile, room, unused_text);
    if (s.tensile_room <= 0.0f) s.tensile_room = record_tensile;
    s.tensile_at = word1(mr::kPosTensile, temperature, unused_text);
    s.yield_room = word1(mr::kPosYield, room, unused_text);
    if (s.yield_room <= 0.0f) s.yield_room = record_yield;
    if (s.yield_room <= 0.0f) s.yield_room = record_further;
    s.yield_at = word1(mr::kPosYield, temperature, unused_text);

    float terms[4] = {s.tensile_room / kTensileDivisor, s.tensile_at / kTensileDivisor,
                      (s.yield_room + s.yield_room) / 3.0f, (s.yield_at + s.yield_at) / 3.0f};
    result(mres::kValue) = 0.0f;
    if (terms[1] > 0.0f || terms[3] > 0.0f) {
        for (float& t : terms)
            if (t == 0.0f) t = missing_term;
        result(mres::kValue) = *std::min_element(terms, terms + 4);
    }
    // AD 2000 rules for EN materials: the yield strength at the temperature.
    if (family == 3 && material >= 24000 && material <= 27000) result(mres::kValue) = s.yield_at;
    g_from_strengths = result(mres::kValue) > 0.0f;
    if (g_from_strengths) return;

    const Place place = find_place(material, unit_system, temperature);
    const bool stored = place.material >= 0 && place.temperature >= 0;
    if (stored && place.known) {
        result(mres::kValue) = CACHE.value[static_cast<std::size_t>(place.material)][static_cast<std::size_t>(place.temperature)];
        if (result(mres::kValue) > 0.0f) return;
    }

    // Nothing in the record at the temperature: ask.
    word1(mr::kPosShortName, temperature, MATERIAL_RESULT.text);
    float value = 0.0f;
    for (;;) {
        compose_prompt(material, temperature, s);
        const std::int64_t answer = ask_prompt_box(kPromptLines);
        if (answer == kPromptCancelled) {
            note_unanswered_box(static_cast<float>(material), temperature);
            MaterialWords substitute{};
            std::int64_t substitute_status = 0;
            FixedText<80> substitute_text;
            const float pos = static_cast<float>(mr::kPosAllowable);
            const std::int64_t substitute_material = whole_number(kSubstituteMaterial);
            B_MATLIB(pos, mode, unit_system, name_set, price_unit, substitute_material, temperature, substitute,
                     substitute_status, substitute_text);
            value = substitute(1);
            break;
        }
        if (answer == kPromptAnswered && read_answer_numbers(1, &value) && value > 0.0f) break;
    }
    result(mres::kValue) = value;
    if (stored)
        CACHE.value[static_cast<std::size_t>(place.material)][static_cast<std::size_t>(place.temperature)] = value;
}
