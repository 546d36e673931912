#include "materials/material_lookup.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/component_master.h"
#include "common/current_area.h"
#include "common/io_units.h"
#include "common/prompt_words.h"
#include "common/raw_input.h"
#include "common/report_data.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "common/trace_control.h"
#include "common/vocabularies.h"
#include "services/message_recorder.h"
#include "materials/allowable_fallback.h"
#include "materials/material_library.h"
#include "materials/material_prompts.h"
#include "common/material_records_block.h"
#include "platform/material_record.h"
#include "materials/material_result.h"
#include "platform/ornith.h"
#include "platform/promptel.h"
#include "report/form_pages.h"
#include "report/line_composer.h"
#include "report/text_utilities.h"
#include "common/word_arrays.h"
#include "common/whole_number.h"

namespace mr = material_record;

namespace {

// Installed by the user materials (constant-initialised, so set before any
// look-up whatever the order of the library's initialisers).
UserMaterialLookup user_material_lookup = nullptr;

}  // namespace

void install_user_material_lookup(UserMaterialLookup lookup) { user_material_lookup = lookup; }

namespace {

constexpr float kGraphite = 1668.0f;
constexpr int kOverrideRows = 20;
constexpr int kWarnedEntries = 20;
// |T| - |L| within this of the highest temperature of the allowable data
// counts as at that temperature.
constexpr float kTemperatureMargin = 0.00015f;

// Components whose yield strength taken from the material records is noted.
constexpr int kYieldNoteComponents[] = {1, 2, 3, 8, 9, 10, 11, 12, 38, 47, 48, 49, 50,
                                        101, 102, 103, 104, 105, 106, 117, 127};

// A value typed in the box (or taken from the substitute) for a material,
// property, temperature and unit system.
struct OverrideRow {
    float material = 0.0f;  // 0: free
    float code = 0.0f;      // 4 allowable, 5 yield, 6 expansion, 7 modulus, 8 tensile
    float temperature = 0.0f;
    float value = 0.0f;
    float units = 0.0f;
};

// The look-up's memory of the run: MATERIAL_OVERRIDES with its write cursor,
// and WARNED_MATERIALS (message 757 once per material).
struct LookupMemory {
    std::array<OverrideRow, kOverrideRows> overrides{};
    int cursor = 0;
    std::array<std::int64_t, kWarnedEntries> warned{};
};

LookupMemory MEMORY;

// Answers typed for one run's unit system never answer another's, and a new
// run (another input, perhaps other units) starts with nothing remembered and
// reports its own findings again.
const RunReset reset_lookup_memory{[] { MEMORY = {}; }};

int record_position(std::int64_t kind) {
    switch (kind) {
        case prop::kSecondBlock: return mr::kPosSecondBlock;
        case prop::kLongName: return mr::kPosLongName;
        case prop::kShortName: return mr::kPosShortName;
        case prop::kAllowable: return mr::kPosAllowable;
        case prop::kYield: return mr::kPosYield;
        case prop::kExpansion: return mr::kPosExpansion;
        case prop::kModulus: return mr::kPosModulus;
        case prop::kTensile: return mr::kPosTensile;
        case prop::kLongName2: return mr::kPosLongName2;
        case prop::kShortName2: return mr::kPosShortName2;
        case prop::kNotes: return mr::kPosNotes;
        case prop::kConductivity: return mr::kPosConductivity;
        case prop::kFurtherText: return mr::kPosText114;
        default: return mr::kPosSingles;
    }
}

bool text_kind(std::int64_t kind) {
    return kind == prop::kLongName || kind == prop::kShortName || (kind >= prop::kLongName2 && kind <= prop::kFurtherText);
}

// The kinds whose answer is read from the record's text words (the others
// leave the text as it was, whichever area they are handed).
bool reads_text_words(std::int64_t kind) {
    const int position = record_position(kind);
    return position >= mr::kTextWordFirst && position < mr::kCurveWordFirst;
}

// Property code of the kinds a missing value is asked for (0 for the others).
int property_code(std::int64_t kind) {
    switch (kind) {
        case prop::kAllowable: return 4;
        case prop::kYield: return 5;
        case prop::kExpansion: return 6;
        case prop::kModulus: return 7;
        case prop::kTensile: return 8;
        default: return 0;
    }
}

bool in(std::int64_t m, std::int64_t low, std::int64_t high) { return m >= low && m <= high; }

// ---------------------------------------------------------------------------
// Detail trace: "TRAC" in word 1 of TRACE_CONTROL and "PROP" among its
// first 20 words.
bool tracing() {
    if (!TRACE_CONTROL.words.starts_with("TRAC")) return false;
    std::int64_t position = 0;
    B_INDEXS(TRACE_CONTROL.words.view(), 1, 80, "PROP", 4, 4, position);
    return position > 0;
}

// Fortran-style fixed fields: right-aligned, asterisks when too wide.
std::string fixed(double value, int width, int decimals, bool point) {
    char buf[64];
    std::snprintf(buf, sizeof buf, point ? "%#*.*f" : "%*.*f", width, decimals, value);
    std::string s = buf;
    if (static_cast<int>(s.size()) > width) s.assign(static_cast<std::size_t>(width), '*');
    return s;
}

std::string whole(long long value, int width) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%*lld", width, value);
    std::string s = buf;
    if (static_cast<int>(s.size()) > width) s.assign(static_cast<std::size_t>(width), '*');
    return s;
}

void entry_trace(std::int64_t kind, float material, float temperature, float thickness, float second) {
    const std::string line = " EN PROP " + whole(kind, 3) + "  " + fixed(material, 5, 0, true) +
                             fixed(CURRENT_COMPONENT(), 5, 0, true) + fixed(temperature, 9, 2, false) +
                             fixed(thickness, 9, 2, false) + fixed(second, 9, 2, false) + std::string(21, ' ') +
                             std::string(CURRENT_AREA.area.view());
    ornith_console_line(line.c_str());
}

// The answer's first five words, named as a general answer holds them; the
// other kinds trace whatever they leave there.
void exit_trace(std::int64_t kind, std::int64_t m, float temperature) {
    const MaterialWords& w = MATERIAL_RESULT.words;
    const std::string line = " EX PROP " + whole(kind, 3) + "  " + whole(m, 5) +
                             fixed(CURRENT_COMPONENT(), 5, 0, true) + fixed(temperature, 9, 2, false) +
                             fixed(w(mres::kValue), 9, 2, false) + fixed(w(mres::kUnitSystem), 9, 2, false) +
                             fixed(w(mres::kPriceUnit), 9, 2, false) + fixed(w(mres::kClass), 9, 2, false) +
                             fixed(w(mres::kGroup), 6, 0, true) + " " +
                             std::string(CURRENT_AREA.area.view());
    ornith_console_line(line.c_str());
}

// ---------------------------------------------------------------------------
// One look-up's working values; a nested look-up has its own.
struct Lookup {
    std::int64_t kind;       // 1..17
    float material;
    std::int64_t m;          // integer part of the material
    float& temperature;
    float thickness;
    float second_thickness;
    float code_family;
    float units;
    float price_unit;
    std::int64_t status = 0;  // of the last B_MATLIB call
    FixedText<80> private_text;
    // The answer came from the data and the arguments alone: no message, no
    // box, no value remembered elsewhere, nothing read from the run's blocks
    // beyond what the answer memory keys on.
    bool repeatable = true;

    MaterialWords& w() { return MATERIAL_RESULT.words; }

    void matlib(int position, MaterialWords& area, FixedText<80>& text, float at) {
        const float pos = static_cast<float>(position);
        const float mode = 0.0f;
        const float name_set = NAME_SET_WORD();
        B_MATLIB(pos, mode, units, name_set, price_unit, m, at, area, status, text);
    }

    // The fallback allowable stress of B_ALWSTR for this material.
    MaterialWords fallback() {
        // The fallback keeps a memory of its own.
        repeatable = false;
        MaterialWords area{};
        B_ALWSTR(units, price_unit, m, temperature, code_family, area);
        return area;
    }

    float bounded(float value, float own, bool strength_missing);
    void allowable_rules();
    void thickness_substitution();
    void graphite();
    void checks();
    void missing_value();
    void compose_prompt(int code);
};

// Sources whose allowable-stress curve is the ASME Section II-D allowable
// stress (the ones the ASME family takes as they stand).
bool asme_allowable_source(std::int64_t m) { return in(m, 1001, 1999) || in(m, 4001, 8999); }

// A fallback allowable stress `value` of a material that has its own ASME
// allowable stress `own` at the temperature (0: none): never above `own`,
// which also stands in for a fallback that found nothing. A strength that
// the rule needed and the data lack is reported for the component.
float Lookup::bounded(float value, float own, bool strength_missing) {
    if (!allowable_fallback_from_strengths()) strength_missing = true;
    if (own > 0.0f && (!(value > 0.0f) || value > own)) value = own;
    if (strength_missing)
        B_MESSAG(msg::kStrengthMissingAtTemperature, msg::kWarning, 0, 0, 0, material, temperature, 0.0f, 0.0f);
    return value;
}

// Allowable stress per code family (word 1 holds the value of the curve).
void Lookup::allowable_rules() {
    const int family = whole_int(code_family);
    // The material's own ASME allowable stress at the temperature: the bound
    // of every fallback (SA-285 C's 15.7 ksi substitute must not lift an
    // SA-240 316L to above its own 12.7 ksi at 300 F).
    const float own = asme_allowable_source(m) ? w()(mres::kValue) : 0.0f;
    // Graphite has its own allowable stress: no fallback is worked out (or
    // asked for) only to be replaced.
    const bool built_in = material == kGraphite;

    // ASME with the yield-based rule: a fraction of the room-temperature yield.
    if (family == 1 && RAW_INPUT(in::kTestConditionDesign) == 2.0f) {
        float fraction = 0.9f;
        if (RAW_INPUT(in::kTestYieldPercent) > 0.0f) fraction = std::fmin(RAW_INPUT(in::kTestYieldPercent) / 100.0f, 1.0f);
        temperature = units <= 1.0f ? 70.0f : 20.0f;
        const auto component = whole_number(CURRENT_COMPONENT());
        if (m != 1287 && m != 1159 && !in(component, 101, 106)) {
            MaterialWords yield{};
            matlib(mr::kPosYield, yield, private_text, temperature);
            w()(mres::kValue) = yield(mres::kValue) * fraction;
        }
        return;
    }
    // Sources whose allowable stresses the code family takes as they stand.
    if ((family == 1 && (in(m, 1001, 1999) || in(m, 4001, 8999))) || (family == 3 && in(m, 3000, 3999)) ||
        in(m, 13000, 13999))
        return;

    const bool listed = in(m, 1001, 1999) || in(m, 3000, 3078) || in(m, 3201, 3708) || in(m, 4001, 8998);
    if (family == 4 && listed) {
        if (built_in) return;
        const float value = bounded(fallback()(mres::kValue), own, false);
        if (value > 0.0f) w()(mres::kValue) = value;
    } else if (family == 1 && in(m, 3000, 3999)) {
        if (built_in) return;
        w()(mres::kValue) = fallback()(mres::kValue);
    } else if (family == 2) {
        if (built_in) return;
        const MaterialWords f = fallback();
        for (int i = 1; i <= 5; ++i) w()(i) = f(i);
        w()(mres::kValue) = bounded(f(mres::kValue), own, false);
    } else {
        if (family == 3) {
            // AD 2000: the yield strength at the temperature of the ASME
            // plates and the JIS materials. Without one the fallback stands
            // in, bounded by the material's own allowable stress (below its
            // yield strength, so K stays on the safe side).
            if ((material >= 1101.0f && material <= 1664.0f) || (material >= 4001.0f && material <= 7999.0f)) {
                matlib(mr::kPosYield, w(), private_text, temperature);
                if (!(w()(mres::kValue) > 0.0f) && own > 0.0f && !built_in) w()(mres::kValue) = bounded(fallback()(mres::kValue), own, true);
            }
            if (!in(m, 24000, 27000)) return;
        }
        if (w()(mres::kValue) <= 0.0f && !built_in) w()(mres::kValue) = fallback()(mres::kValue);
    }
}

// Kinds 11 and 12: the material number valid for a thickness (word 1 is the
// material's own number).
void Lookup::thickness_substitution() {
    MaterialWords& r = w();
    const int family = whole_int(code_family);
    if (kind == prop::kThicknessMaterial) {
        const bool plate_rule = (r(mres::kClass) > 50.0f && r(mres::kClass) < 165.0f) || family == 3 || family == 4;
        // The plate rule reads the thickness against the plate range, any
        // other the second thickness against the other range.
        const float t = plate_rule ? thickness : second_thickness;
        if (t <= 0.0f) return;
        const float most = r(plate_rule ? mres::kPlateMax : mres::kOtherMax);
        const float least = r(plate_rule ? mres::kPlateMin : mres::kOtherMin);
        if (most > 0.0f && t > most) {
            r(mres::kValue) = r(mres::kAboveMaterial);
        } else if (least > 0.0f && t < least) {
            r(mres::kValue) = r(mres::kBelowMaterial);
            if (plate_rule && family == 3) temperature = 9999.0f;  // the caller refuses the substitute
        }
        return;
    }
    // Kind 12: above the range only.
    if (material >= 24000.0f && material <= 25000.0f && r(mres::kClass) != 165.0f) r(mres::kClass) = 51.0f;
    const bool plate = r(mres::kClass) > 50.0f && r(mres::kClass) < 165.0f;
    const float t = plate ? thickness : second_thickness;
    const float limit = plate ? r(mres::kPlateMax) : r(mres::kOtherMax);
    if (t > 0.0f && limit > 0.0f && t > limit)
        r(mres::kValue) = r(mres::kAboveMaterial) > 0.0f ? r(mres::kAboveMaterial) : static_cast<float>(m);
}

// The built-in material "Graphite" (impregnated graphite of block
// exchangers): the engine's own values, per unit system.
struct GraphiteValues {
    float price;         // per lb, per kg
    float density;       // lb/in3, kg/mm3
    float allowable;     // psi, N/mm2, kgf/mm2
    float yield;
    float expansion;     // 10^-6 per F, per C
    float modulus;       // 10^6 of the stress unit
    float conductivity;  // Btu/(h ft F), W/(m K), kcal/(h m C)
};
constexpr GraphiteValues kGraphiteUs{10.0f, 0.06423611f, 500.0f, 10000.0f, 3.7f, 2.0f, 70.0f};
constexpr GraphiteValues kGraphiteSi{22.045856f, 1.7780555e-6f, 3.4475f, 68.950005f, 6.66f, 0.01379f, 121.149f};
constexpr GraphiteValues kGraphiteMetric{22.045856f, 1.7780555e-6f, 0.35153502f, 7.0307f, 6.66f, 0.00140614f, 104.3f};
constexpr float kGraphiteClass = 51.0f;
constexpr float kGraphiteGroup = 1.0f;
constexpr float kGraphitePoisson = 0.15f;

void Lookup::graphite() {
    const GraphiteValues* v = nullptr;
    if (units <= 1.0f) v = &kGraphiteUs;
    else if (units == 2.0f) v = &kGraphiteSi;
    else if (units == 3.0f) v = &kGraphiteMetric;
    MaterialWords& r = w();
    switch (kind) {
        case prop::kGeneral:
            r(mres::kValue) = kGraphite;  // its own number, as every other answer names it
            r(mres::kClass) = kGraphiteClass;
            r(mres::kGroup) = kGraphiteGroup;
            r(mres::kPoisson) = kGraphitePoisson;
            if (v != nullptr) {
                r(mres::kPrice) = v->price;
                r(mres::kDensity) = v->density;
            }
            break;
        case prop::kLongName:
        case prop::kShortName: MATERIAL_RESULT.text.assign("Graphite"); break;
        case prop::kAllowable: if (v != nullptr) r(mres::kValue) = v->allowable; break;
        case prop::kYield: if (v != nullptr) r(mres::kValue) = v->yield; break;
        case prop::kExpansion: r(mres::kValue) = v != nullptr ? v->expansion : 6.66f; break;
        case prop::kModulus: if (v != nullptr) r(mres::kValue) = v->modulus; break;
        case prop::kConductivity: if (v != nullptr) r(mres::kValue) = v->conductivity; break;
        // No thickness range: Graphite stays Graphite.
        case prop::kThicknessMaterial:
        case prop::kAboveMaterial: r(mres::kValue) = kGraphite; break;
        default: break;
    }
}

void Lookup::checks() {
    MaterialWords& r = w();
    if (status == 2) {
        repeatable = false;
        AreaScope area("PROP");
        B_MESSAG(msg::kMaterialNotFound, msg::kError, 0, 1, 0, static_cast<float>(m), 0.0f, 0.0f, 0.0f);
    }
    if (r(mres::kValue) > 0.0f) return;

    if (kind == prop::kYield) {
        repeatable = false;
        const auto c = whole_number(CURRENT_COMPONENT());
        if (c >= 1 && c <= 4 && ZDIMY(c) > 0.0f) r(mres::kValue) = ZDIMY(c);
        if (c == 38) {
            if (ZDIMV(comp::kTubes) > 0.0f) r(mres::kValue) = ZDIMV(comp::kTubes);
            if (RAW_INPUT(in::kTubeYieldAtTubesheet) > 0.0f) r(mres::kValue) = RAW_INPUT(in::kTubeYieldAtTubesheet);
        }
        if (r(mres::kValue) <= 0.0f && c >= 1 && c <= 200 && YIELD_FALLBACK(c) > 0.0f) {
            r(mres::kValue) = YIELD_FALLBACK(c);
            for (int listed : kYieldNoteComponents) {
                if (c == listed) {
                    B_MESSAG(msg::kYieldFromMaterialRecords, msg::kNote, 0, 0, 0, temperature, 0.0f, 0.0f, 0.0f);
                    break;
                }
            }
        }
        if (r(mres::kValue) > 0.0f) return;
    }
    if (property_code(kind) > 0) {
        repeatable = false;
        missing_value();
        return;
    }
    if (kind == prop::kThicknessMaterial && r(mres::kClass) == 165.0f && second_thickness > r(mres::kPlateMax)) {
        repeatable = false;
        B_MESSAG(msg::kThicknessBeyondMaterialStandard, msg::kWarning, 0, 0, 0, r(mres::kPlateMax), 0.0f, 0.0f, 0.0f);
    }
}

// The four lines of the box: what is missing, of which material at which
// temperature, in which unit, and for which component.
void Lookup::compose_prompt(int code) {
    const std::int64_t unit = IO_UNITS(io::kReportOutput);
    const FixedText<80>& name = MATERIAL_RESULT.text;
    compose_line(unit, "5", {{PROMPT_LINE(1), 0}, {"W01L40", 0}, {bvoc_text(70 + code), 0}, {"B01", 0},
                             {"W00L40", 0}, {bvoc_text(85), 0}});
    compose_line(unit, "5", {{PROMPT_LINE(2), 0}, {"W01L60", 0}, {name, 0}, {"B01", 0}, {"W00L04", 0},
                             {bvoc_text(164), 0}, {"B01", 0}, {"E00L2200", temperature}, {"D00L11", 0}});
    if (kind == prop::kExpansion) {
        compose_line(unit, "5", {{PROMPT_LINE(3), 0}, {"W01L80", 0}, {bvoc_text(7), 0}, {"B01", 0},
                                 {"C00L05", 0}, {"10-6/", 0}, {"D00L11", 0}});
    } else if (kind == prop::kModulus) {
        compose_line(unit, "5", {{PROMPT_LINE(3), 0}, {"W01L80", 0}, {bvoc_text(7), 0}, {"B01", 0},
                                 {"C00L06", 0}, {units < 2.0f ? "10**+6" : "10**+3", 0}, {"D00L28", 0}});
    } else {
        compose_line(unit, "5",
                     {{PROMPT_LINE(3), 0}, {"W01L80", 0}, {bvoc_text(7), 0}, {"B01", 0}, {"D00L28", 0}});
    }
    const auto c = whole_number(CURRENT_COMPONENT());
    compose_line(unit, "5", {{PROMPT_LINE(4), 0}, {"W01L24", 0}, {bvoc_text(c == 0 ? 312 : 185 + c), 0}});
}

bool warned(std::int64_t m) {
    for (std::int64_t e : MEMORY.warned)
        if (e == m) return true;
    return false;
}

void remember(float material, int code, float temperature, float units, float value) {
    OverrideRow* row = nullptr;
    for (auto& r : MEMORY.overrides) {
        if (r.material == 0.0f) {
            row = &r;
            break;
        }
    }
    if (row == nullptr) {
        MEMORY.cursor = MEMORY.cursor % kOverrideRows + 1;
        row = &MEMORY.overrides[static_cast<std::size_t>(MEMORY.cursor - 1)];
    }
    *row = OverrideRow{material, static_cast<float>(code), temperature, value, units};
}

// The value is missing from every source: a value remembered in this run,
// else the input box, else the substitute material.
void Lookup::missing_value() {
    MaterialWords& r = w();
    const int code = property_code(kind);
    const float mf = static_cast<float>(m);
    for (const OverrideRow& row : MEMORY.overrides) {
        if (row.material != 0.0f && row.material == mf && row.code == static_cast<float>(code) &&
            row.temperature == temperature && row.units == units) {
            r(mres::kValue) = row.value;
            return;
        }
    }

    // The material's name for the box, or its number when it has none.
    MaterialWords unused{};
    matlib(mr::kPosLongName, unused, MATERIAL_RESULT.text, temperature);
    if (MATERIAL_RESULT.text.is_blank()) {
        const int width = m < 10000 ? 4 : (m < 100000 ? 5 : 6);
        MATERIAL_RESULT.text.assign(whole(m, width));
    }

    for (;;) {
        // The page the box is shown over; it carries no field data.
        FixedText<1> no_data(std::string(1, static_cast<char>(25)));
        B_FORM("PFU", "G_MA0023", no_data, PAGE_LINE.view(), FORM_REPLY);
        compose_prompt(code);
        if (kind == prop::kAllowable) {
            // Above the highest temperature of the library's allowable data
            // the material is not allowed: no value, no box.
            const float t = temperature;
            const float highest = r(mres::kHighestTemperature);
            if (t > highest && highest > 0.0f && std::fabs(t) - std::fabs(highest) > kTemperatureMargin) {
                r(mres::kValue) = 0.0f;
                if (!warned(m)) {
                    B_MESSAG(msg::kAboveAllowableStressData, msg::kError, 0, 0, 0, t, highest, 0.0f, 0.0f);
                    for (auto& e : MEMORY.warned) {
                        if (e == 0) {
                            e = m;
                            break;
                        }
                    }
                }
                return;
            }
            if (std::fabs(t) - std::fabs(highest) < kTemperatureMargin) return;
        }

        const std::int64_t result = ask_prompt_box(4);
        if (result == kPromptCancelled) {
            note_unanswered_box(material, temperature);
            // The substitute itself has nothing more to fall back on.
            if (m == whole_number(kSubstituteMaterial)) return;
            const MaterialWords kept = r;
            const FixedText<80> kept_text = MATERIAL_RESULT.text;
            float at = temperature;
            const float none = 0.0f;
            B_MATPRP(kind, kSubstituteMaterial, at, none, none);
            const float value = r(mres::kValue);
            r = kept;
            MATERIAL_RESULT.text = kept_text;
            r(mres::kValue) = value;
            break;
        }
        if (result == kPromptAnswered) {
            float answer = 0.0f;
            if (!read_answer_numbers(1, &answer) || answer <= 0.0f) continue;
            r(mres::kValue) = answer;
            break;
        }
    }
    remember(mf, code, temperature, units, r(mres::kValue));
}

// The run's settings a kept answer depends on besides the call's own words
// (the division and class as the input item the library's class is read
// from, the data files by the layer's count of readers).
struct LookupSettings {
    float code_family = 0.0f, unit_system = 0.0f, price_unit = 0.0f, name_set = 0.0f, edition_year = 0.0f;
    float test_condition = 0.0f, test_yield_percent = 0.0f, division_class = 0.0f;
    std::int64_t asme_year = 0;
    std::uint64_t data_generation = 0;
};

std::uint32_t bits(float value) { return std::bit_cast<std::uint32_t>(value); }

LookupSettings settings_now(std::int64_t asme_year) {
    return {CODE_FAMILY(),
            UNIT_SYSTEM(),
            PRICE_UNIT(),
            NAME_SET_WORD(),
            CODE_EDITION_YEAR(),
            RAW_INPUT(in::kTestConditionDesign),
            RAW_INPUT(in::kTestYieldPercent),
            RAW_INPUT(in::kDivisionClass),
            asme_year,
            material_data_generation()};
}

// The answers of the run's repeatable look-ups: the same property of the
// same material at the same temperature is asked for thousands of times in
// a design (the tubesheet load cases), and its answer depends only on what
// the key holds. Dropped by the run reset and when the data layer is handed
// other files.
struct AnswerKey {
    // The key's fifteen words, two to a word here, the last half empty.
    std::array<std::uint64_t, 8> bits{};
    bool operator==(const AnswerKey& other) const {
        std::uint64_t differ = 0;
        for (std::size_t i = 0; i < bits.size(); ++i) differ |= bits[i] ^ other.bits[i];
        return differ == 0;
    }
};

// The look-up's own words (kind and material, temperature and thickness)
// tell most answers apart, the run's settings behind them seldom: all are
// folded into one word at different turns, whose bits are then mixed
// throughout (the informative bits of a float are its high ones).
std::uint64_t answer_hash(const AnswerKey& key) {
    const auto& b = key.bits;
    std::uint64_t h = b[0] ^ std::rotl(b[1], 17) ^ std::rotl(b[2], 31) ^ std::rotl(b[3] ^ b[4] ^ b[5] ^ b[6] ^ b[7], 47);
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDULL;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ULL;
    return h ^ (h >> 33);
}

struct Answer {
    MaterialWords words{};
    float temperature = 0.0f;  // as the look-up handed it back
    std::int64_t price_reference = 0;  // the second record the answer read, 0 none
};

// Enough for every property a design asks for; past it nothing more is kept.
constexpr std::size_t kAnswersKept = 4096;

// A touch of a kept answer's records that found every one held: none is
// needed while the library's count of record changes stays at the value kept.
constexpr std::uint64_t kTouchNeeded = ~std::uint64_t{0};

// The kept answers in the order they came, found through a table of twice as
// many places (each the answer's number from 1, 0 a free place) probed one
// after the next from the key's hash: a look-up of a kept answer builds
// nothing and allocates nothing.
struct AnswerMemory {
    struct Kept {
        AnswerKey key;
        Answer answer;
        std::uint64_t touched = kTouchNeeded;
    };
    static constexpr std::size_t kPlaces = 2 * kAnswersKept;
    static_assert((kPlaces & (kPlaces - 1)) == 0 && kAnswersKept < 65536);
    std::array<std::uint16_t, kPlaces> place{};
    std::vector<Kept> kept;
    std::uint64_t data_generation = 0;

    void clear() {
        if (kept.empty()) return;
        place.fill(0);
        kept.clear();
    }
    // The number of the answer kept for `key`, 0 none.
    std::uint16_t find(const AnswerKey& key, std::uint64_t hash) const {
        for (std::size_t at = hash & (kPlaces - 1);; at = (at + 1) & (kPlaces - 1)) {
            const std::uint16_t n = place[at];
            if (n == 0 || kept[n - 1u].key == key) return n;
        }
    }
    // The number the answer is kept under, 0 when the memory is full.
    std::uint16_t add(const AnswerKey& key, std::uint64_t hash, const Answer& answer) {
        if (kept.size() >= kAnswersKept) return 0;
        std::size_t at = hash & (kPlaces - 1);
        while (place[at] != 0) at = (at + 1) & (kPlaces - 1);
        kept.push_back({key, answer, kTouchNeeded});
        place[at] = static_cast<std::uint16_t>(kept.size());
        return place[at];
    }
    const Answer& answer(std::uint16_t n) const { return kept[n - 1u].answer; }
    Kept& number(std::uint16_t n) { return kept[n - 1u]; }
};

// Look-ups not answered from the kept answers, counted for the run's life
// in the process (callers compare two readings).
std::uint64_t NOT_KEPT_LOOK_UPS = 0;

AnswerMemory ANSWERS;

// The front: the numbers of the kept answers asked for last, each in the one
// place its call's words pick, found again without building the full key or
// walking the memory. An answer stands here only while the run's settings it
// was kept under stand (they are compared once a call, not kept with every
// answer): a change of any of them, the run reset or other data files start
// a new epoch, and the answers of an earlier epoch answer nothing.

// The settings now have the same bits as `kept`, read word by word in place
// (the front's every call compares them).
bool same_settings(const LookupSettings& kept, std::int64_t asme_year) {
    return bits(CODE_FAMILY()) == bits(kept.code_family) && bits(UNIT_SYSTEM()) == bits(kept.unit_system) &&
           bits(PRICE_UNIT()) == bits(kept.price_unit) && bits(NAME_SET_WORD()) == bits(kept.name_set) &&
           bits(CODE_EDITION_YEAR()) == bits(kept.edition_year) &&
           bits(RAW_INPUT(in::kTestConditionDesign)) == bits(kept.test_condition) &&
           bits(RAW_INPUT(in::kTestYieldPercent)) == bits(kept.test_yield_percent) &&
           bits(RAW_INPUT(in::kDivisionClass)) == bits(kept.division_class) && asme_year == kept.asme_year &&
           material_data_generation() == kept.data_generation;
}

// The call's own words, the floats as bit patterns, and the epoch of the
// settings it was asked under (0 in a place that holds nothing).
struct FrontKey {
    std::uint32_t epoch = 0;
    std::uint32_t kind = 0, material = 0, temperature = 0, thickness = 0, second = 0, component = 0;
    bool operator==(const FrontKey&) const = default;
};

struct FrontEntry {
    FrontKey key;
    std::uint16_t answer = 0;  // its number in the memory
};
static_assert(sizeof(FrontEntry) == 32);

constexpr int kFrontBits = 10;
constexpr std::size_t kFrontPlaces = std::size_t{1} << kFrontBits;

struct AnswerFront {
    std::array<FrontEntry, kFrontPlaces> entries{};
    LookupSettings settings;
    std::uint32_t epoch = 1;

    // Past the last epoch the places are emptied, so that no answer of an
    // epoch of the same number stands.
    void next_epoch() {
        if (++epoch != 0) return;
        entries.fill({});
        epoch = 1;
    }
};

AnswerFront FRONT;

const RunReset reset_answers{[] {
    ANSWERS.clear();
    FRONT.next_epoch();
}};

FrontKey front_key(std::int64_t kind, float material, float temperature, float thickness, float second) {
    return {FRONT.epoch,   static_cast<std::uint32_t>(kind), bits(material), bits(temperature), bits(thickness),
            bits(second), bits(CURRENT_COMPONENT())};
}

// The place of a call: the material and temperature tell most calls apart.
FrontEntry& front_entry(const FrontKey& k) {
    std::uint64_t h = (std::uint64_t{k.temperature} << 32 | k.material) ^ (std::uint64_t{k.kind} << 24) ^
                      k.component ^ k.thickness ^ k.second;
    h *= 0x9E3779B97F4A7C15ULL;
    return FRONT.entries[static_cast<std::size_t>(h >> (64 - kFrontBits))];
}

// Keeps `answer` of the call `key` unless a look-up inside this one moved
// the epoch on.
void keep_in_front(const FrontKey* key, std::uint16_t answer) {
    if (key == nullptr || key->epoch != FRONT.epoch) return;
    FrontEntry& e = front_entry(*key);
    e.key = *key;
    e.answer = answer;
}

// The kept answer of the call as the memory's look-up gives it (the records
// touched, the words and the temperature handed back); false when the front
// does not hold it, having changed nothing but the epoch, which moves on when
// the settings are not those of the last call.
bool answer_from_front(std::int64_t kind, float material, float& temperature, float thickness, float second,
                       std::int64_t asme_year) {
    if (!same_settings(FRONT.settings, asme_year)) {
        FRONT.settings = settings_now(asme_year);
        FRONT.next_epoch();
        return false;
    }
    const FrontKey key = front_key(kind, material, temperature, thickness, second);
    const FrontEntry& e = front_entry(key);
    if (!(e.key == key)) return false;
    AnswerMemory::Kept& kept = ANSWERS.number(e.answer);
    if (kept.touched != material_record_changes()) {
        const std::uint64_t before = material_record_changes();
        touch_material_record(whole_number(material), kept.answer.price_reference);
        const std::uint64_t after = material_record_changes();
        kept.touched = after == before ? after : kTouchNeeded;
    }
    MATERIAL_RESULT.words = kept.answer.words;
    temperature = kept.answer.temperature;
    return true;
}

AnswerKey answer_key(std::int64_t kind, float material, float temperature, float thickness, float second,
                     const LookupSettings& s) {
    const float values[] = {static_cast<float>(kind),
                            material,
                            temperature,
                            thickness,
                            second,
                            s.code_family,
                            s.unit_system,
                            s.price_unit,
                            s.name_set,
                            s.edition_year,
                            CURRENT_COMPONENT(),
                            s.test_condition,
                            s.test_yield_percent,
                            s.division_class,
                            static_cast<float>(s.asme_year)};
    static_assert(sizeof values <= sizeof(AnswerKey::bits));
    AnswerKey key;
    std::memcpy(key.bits.data(), values, sizeof values);
    return key;
}

void look_up_data(Lookup& l);

// A look-up the kept answers do not hold: `key` and `hash` name the place
// its answer is kept in when it may be, nullptr when it may not. Apart from
// the look-up of a kept answer, so that this one's working values cost the
// other nothing.
[[gnu::noinline]] void look_up_fresh(std::int64_t kind, const float& material, std::int64_t m, float& temperature,
                                     float thickness, float second, const AnswerKey* key, std::uint64_t hash,
                                     const FrontKey* front) {
    const std::int64_t normal_kind = kind < 1 || kind > 17 ? prop::kGeneral : kind;
    Lookup l{normal_kind, material, m, temperature, thickness, second, CODE_FAMILY(), UNIT_SYSTEM(), PRICE_UNIT(), 0, {}};
    MaterialWords& r = l.w();
    B_SETI(r, 30, 0);
    if (kind == prop::kLongName || kind == prop::kShortName || kind == prop::kLongName2) MATERIAL_RESULT.text.blank();

    if (m >= 480 && m <= 499) {
        float t = temperature;
        float mat = material;
        float units = l.units;
        std::int64_t k = l.kind;
        if (user_material_lookup != nullptr) user_material_lookup(k, mat, t, units);
        return;
    }
    if (m <= 1000) {  // no material
        r(mres::kClass) = kNoMaterialClass;
        r(mres::kThicknessLimit) = kNoMaterialThicknessLimitInch * LENGTH_PER_INCH();
        return;
    }
    look_up_data(l);
    if (key == nullptr || !l.repeatable) return;
    const Answer answer{r, temperature, material_price_reference_read()};
    if (const std::uint16_t n = ANSWERS.add(*key, hash, answer)) keep_in_front(front, n);
}

void look_up(std::int64_t kind, const float& material, float& temperature, float thickness, float second,
             const FrontKey* front) {
    const std::int64_t normal_kind = kind < 1 || kind > 17 ? prop::kGeneral : kind;
    const std::int64_t m = whole_number(material);
    // Remembered: the answers of the standard material files, each read
    // from the material's own record and, for a first block without a
    // price, its price reference's. Not the texts (a short name fills part
    // of the text and leaves the rest as it was), nor user materials, no
    // material, the data of the material libraries or the built-in material.
    // The conductivity, though handed the text, is a curve of the record.
    const std::int64_t asme_year = ornith_asme_edition_year();
    const bool kept_kind = !reads_text_words(normal_kind) && normal_kind != prop::kNothing && m > 1000 &&
                           material != kGraphite && !(m >= 24000 && m <= 29999) &&
                           !(m < 9000 && !(m >= 2000 && m <= 3999) && asme_year != 0);
    if (!kept_kind) {
        ++NOT_KEPT_LOOK_UPS;
        look_up_fresh(kind, material, m, temperature, thickness, second, nullptr, 0, nullptr);
        return;
    }
    if (ANSWERS.data_generation != material_data_generation()) {
        ANSWERS.clear();
        ANSWERS.data_generation = material_data_generation();
    }
    const AnswerKey key = answer_key(kind, material, temperature, thickness, second, settings_now(asme_year));
    const std::uint64_t hash = answer_hash(key);
    if (const std::uint16_t n = ANSWERS.find(key, hash)) {
        const Answer& found = ANSWERS.answer(n);
        touch_material_record(m, found.price_reference);
        MATERIAL_RESULT.words = found.words;
        temperature = found.temperature;
        keep_in_front(front, n);
        return;
    }
    ++NOT_KEPT_LOOK_UPS;
    look_up_fresh(kind, material, m, temperature, thickness, second, &key, hash, front);
}

// The look-up of a material of the data layer or the built-in one.
void look_up_data(Lookup& l) {
    MaterialWords& r = l.w();
    float& temperature = l.temperature;
    const float material = l.material;
    if (l.kind != prop::kNothing)
        l.matlib(record_position(l.kind), r, text_kind(l.kind) ? MATERIAL_RESULT.text : l.private_text, temperature);
    if (l.kind == prop::kAllowable) l.allowable_rules();
    else if (l.kind == prop::kExpansion) r(mres::kValue) *= 1.0e6f;
    else if (l.kind == prop::kThicknessMaterial || l.kind == prop::kAboveMaterial) l.thickness_substitution();

    if (material == kGraphite) {
        l.graphite();
        return;
    }
    l.checks();
}

// A look-up the front does not answer; `front` is the call's key there when
// its answer may be kept in the front, nullptr when not.
[[gnu::noinline]] void look_up_called(std::int64_t kind, const float& material, float& temperature,
                                      float thickness, float second_thickness, const FrontKey* front) {
    const bool trace = tracing();
    const auto m = whole_number(material);
    // Notes come only from the ASME material library.
    if (kind == prop::kNotes && CODE_EDITION_YEAR() == 0.0f) {
        if (trace) exit_trace(kind, m, temperature);
        return;
    }
    const FixedText<4> caller_area = CURRENT_AREA.area;
    const std::int64_t output_unit = IO_UNITS(io::kReportOutput);
    IO_UNITS(io::kReportOutput) = std::llabs(output_unit);
    if (trace) entry_trace(kind, material, temperature, thickness, second_thickness);

    look_up(kind, material, temperature, thickness, second_thickness, front);

    if (trace) exit_trace(kind, m, temperature);
    CURRENT_AREA.area = caller_area;
    IO_UNITS(io::kReportOutput) = output_unit;
}

}  // namespace

// The settings the kept answers' key holds, read by the one reader of them,
// and the component asking.
MaterialLookUpContext material_look_up_context() {
    const LookupSettings k = settings_now(ornith_asme_edition_year());
    return {k.code_family,    k.unit_system,        k.price_unit,     k.name_set,
            k.edition_year,   CURRENT_COMPONENT(),  k.test_condition, k.test_yield_percent,
            k.division_class, static_cast<float>(k.asme_year)};
}

std::uint64_t material_look_ups_not_kept() { return NOT_KEPT_LOOK_UPS; }

void B_MATPRP(const std::int64_t& kind, const float& material, float& temperature, const float& thickness,
              const float& second_thickness) {
    // Without a trace a kept answer asked for again is given from the front
    // first: the same answer, records touched and temperature as the
    // memory's. Texts and notes are never kept.
    const bool may_trace = TRACE_CONTROL.words.starts_with("TRAC");
    // Notes come only from the ASME material library.
    if (kind == prop::kNotes && !may_trace && CODE_EDITION_YEAR() == 0.0f) return;
    if (may_trace || kind < 1 || kind > 17 || kind == prop::kNotes) {
        look_up_called(kind, material, temperature, thickness, second_thickness, nullptr);
        return;
    }
    if (answer_from_front(kind, material, temperature, thickness, second_thickness, ornith_asme_edition_year())) return;
    const FrontKey front = front_key(kind, material, temperature, thickness, second_thickness);
    look_up_called(kind, material, temperature, thickness, second_thickness, &front);
}
