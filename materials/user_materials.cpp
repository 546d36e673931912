#include "materials/user_materials.h"

#include <array>
#include <cstring>
#include <string>

#include "common/component_master.h"
#include "common/fixed_array.h"
#include "common/fixed_text.h"
#include "common/io_units.h"
#include "common/prompt_words.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "common/vocabularies.h"
#include "services/file_opener.h"
#include "services/file_units.h"
#include "services/message_recorder.h"
#include "services/trace.h"
#include "services/result_writers.h"
#include "materials/material_library.h"
#include "materials/material_lookup.h"
#include "materials/material_prompts.h"
#include "platform/material_record.h"
#include "materials/material_result.h"
#include "platform/promptel.h"
#include "report/line_composer.h"
#include "common/whole_number.h"

namespace mr = material_record;

namespace {

constexpr int kUsers = 20;
constexpr int kNameChars = 24;
constexpr int kRecordWords = 80;
constexpr int kColumns = 10;
constexpr std::int64_t kFirstUserMaterial = 480;
constexpr std::int64_t kLastUserMaterial = 499;

// Words of a record.
constexpr int kAllowableBase = 10;   // column c: word base + c
constexpr int kExpansionBase = 20;
constexpr int kYieldBase = 30;
constexpr int kModulusBase = 40;
constexpr int kTensileBase = 50;
constexpr int kPrice = 62;
constexpr int kDensity = 64;
constexpr int kGroup = 65;
constexpr int kClass = 66;
constexpr int kGasketCode3First = 67;  // 67..72: six values under the AD 2000 rules
constexpr int kGasketY = 68;
constexpr int kGasketM = 69;
constexpr int kGasketThird = 70;
constexpr int kGasketColumn = 71;
constexpr int kChartCode = 78;
constexpr int kMaterialNumber = 80;

struct UserRecord {
    FixedText<kNameChars> name;
    Array1<float, kRecordWords> words;
};

struct UserMaterialState {
    UserRecord buffer;
    Array1<std::int64_t, kUsers> list;   // user indexes entered in this run, from entry 1 on
    bool opened = false;                 // unit 54 was opened in this run
    FixedText<80> entry_name;            // the name text of the material-entry box
    std::array<UserRecord, kUsers> copies;  // the run's own copy of every record written
    std::array<bool, kUsers> copied{};
};

UserMaterialState STATE;

// Each run enters its user materials again into a file of its own: a record
// of an earlier run (perhaps another input) is never read as this run's.
const RunReset reset_user_materials{[] { STATE = {}; }};

// Material class for the type code the material-entry box gives.
float class_of_type(std::int64_t type_code, float kept) {
    constexpr float kClasses[9] = {2, 26, 1, 25, 51, 165, 151, 101, 102};
    return type_code >= 1 && type_code <= 9 ? kClasses[type_code - 1] : kept;
}

bool in_list(std::int64_t u) {
    for (std::int64_t i = 1; i <= kUsers; ++i)
        if (STATE.list(i) == u) return true;
    return false;
}

void append(std::int64_t u) {
    for (std::int64_t i = 1; i <= kUsers; ++i) {
        if (STATE.list(i) == 0) {
            STATE.list(i) = u;
            return;
        }
    }
}

void open_file() {
    if (STATE.opened) return;
    STATE.opened = true;
    std::int64_t status = 0;
    B_OPENF(1, kUserMaterialUnit, "FORT54", "TMP", 1, kUserRecordBytes, kUsers, "DUDFUWZZ", status);
}

void write_record(std::int64_t u) {
    unsigned char bytes[kUserRecordBytes];
    std::memcpy(bytes, STATE.buffer.name.c, kNameChars);
    for (int w = 1; w <= kRecordWords; ++w) mr::put_le_float(bytes + kNameChars + 4 * (w - 1), STATE.buffer.words(w));
    write_direct(kUserMaterialUnit, u, bytes, kUserRecordBytes);
    STATE.copies[static_cast<std::size_t>(u - 1)] = STATE.buffer;
    STATE.copied[static_cast<std::size_t>(u - 1)] = true;
}

// Record u into the buffer; when the file cannot give it, the run's own copy.
void read_record(std::int64_t u) {
    unsigned char bytes[kUserRecordBytes];
    if (read_direct(kUserMaterialUnit, u, bytes, kUserRecordBytes) == kIoOk) {
        std::memcpy(STATE.buffer.name.c, bytes, kNameChars);
        for (int w = 1; w <= kRecordWords; ++w) STATE.buffer.words(w) = mr::get_le_float(bytes + kNameChars + 4 * (w - 1));
        return;
    }
    STATE.buffer = STATE.copied[static_cast<std::size_t>(u - 1)] ? STATE.copies[static_cast<std::size_t>(u - 1)]
                                                                  : UserRecord{};
}

// A vocabulary text cut at its first double blank, without trailing blanks.
std::string label_text(std::int64_t record) {
    const std::string_view source = bvoc_text(record);
    std::string target(source.size(), ' ');
    copy_to_double_blank(target, source, static_cast<std::int32_t>(source.size()));
    return std::string(target.substr(0, static_cast<std::size_t>(trimmed_length(target))));
}

// Keeps MATERIAL_RESULT across a look-up of the substitute material.
struct KeptResult {
    MaterialWords words = MATERIAL_RESULT.words;
    FixedText<80> text = MATERIAL_RESULT.text;
    ~KeptResult() {
        MATERIAL_RESULT.words = words;
        MATERIAL_RESULT.text = text;
    }
};

// The substitute material's answer of `kind` at `temperature`: word 1, or
// the words of a general-data answer.
MaterialWords substitute_answer(std::int64_t kind, float temperature) {
    const KeptResult kept;
    float at = temperature;
    const float none = 0.0f;
    B_MATPRP(kind, kSubstituteMaterial, at, none, none);
    return MATERIAL_RESULT.words;
}

// The general data of material m (user index u) from the material-entry box,
// written as its record.
void general_data_entry(std::int64_t m, std::int64_t u, float number_word, float unit_system) {
    STATE.buffer = UserRecord{};
    const bool us = unit_system == 1.0f;
    const std::int64_t price_unit = whole_int(PRICE_UNIT());
    const std::string label1 = label_text(130 + price_unit + 1) + "/" + label_text(us ? 139 : 140);
    const std::string label2 = "/" + label_text(us ? 141 : 142);
    const std::string label3 = label_text(us ? 107 : 108);

    std::int64_t type_code = 0;
    std::int64_t group = 0;
    float price = 0.0f;
    float density = 0.0f;
    std::int64_t chart_code = 0;
    const std::int64_t material = m;
    const std::int64_t answer = promptel_material_entry(
        STATE.entry_name.c, 80, &material, label1.c_str(), static_cast<std::int64_t>(label1.size()) + 1,
        label2.c_str(), static_cast<std::int64_t>(label2.size()) + 1, label3.c_str(),
        static_cast<std::int64_t>(label3.size()) + 1, &type_code, &group, &price, &density, &chart_code);

    UserRecord& r = STATE.buffer;
    if (answer == kPromptCancelled) {
        // Nothing was entered: the material takes the substitute's general
        // data, as its missing values take the substitute's values, and the
        // run says so (message 922 at the first box of the run without answer).
        note_unanswered_box(static_cast<float>(m), 0.0f);
        STATE.entry_name.blank();
        const MaterialWords s = substitute_answer(prop::kGeneral, 0.0f);
        r.words(kGroup) = s(mres::kGroup);
        r.words(kClass) = s(mres::kClass);
        r.words(kPrice) = s(mres::kPrice);
        r.words(kDensity) = s(mres::kDensity);  // already per mm3 in unit systems 2 and 3
        r.words(kChartCode) = s(mres::kChartCode);
    } else {
        r.words(kGroup) = static_cast<float>(group);
        r.words(kClass) = class_of_type(type_code, r.words(kClass));
        r.words(kPrice) = price;
        r.words(kDensity) = unit_system < 2.0f ? density : density / 1.0e9f;  // kg/m3 to kg/mm3
        r.words(kChartCode) = static_cast<float>(chart_code);
    }
    r.name.assign(STATE.entry_name.view().substr(0, kNameChars));
    r.words(kMaterialNumber) = number_word;
    write_record(u);
}

// ---------------------------------------------------------------------------
// Asking for a missing value of kinds 5, 6, 7, 8 and 10 at column c.

int column_base(std::int64_t kind) {
    switch (kind) {
        case prop::kAllowable: return kAllowableBase;
        case prop::kYield: return kYieldBase;
        case prop::kExpansion: return kExpansionBase;
        case prop::kModulus: return kModulusBase;
        case prop::kTensile: return kTensileBase;
        default: return 0;
    }
}

void compose_value_prompt(std::int64_t kind, float temperature) {
    const std::int64_t unit = IO_UNITS(io::kReportOutput);
    const FixedText<kNameChars>& name = STATE.buffer.name;
    FixedText<80>& line1 = PROMPT_LINE(1);
    FixedText<80>& line2 = PROMPT_LINE(2);
    compose_line(unit, "5", {{line1, 0}, {"W01L24", 0}, {bvoc_text(109), 0}, {"B01", 0}, {"W00L24", 0},
                             {name, 0}, {"B02", 0}});
    compose_line(unit, "6", {{line1, 0}, {"W00L04", 0}, {bvoc_text(164), 0}, {"B02", 0},
                             {"E00L8200", temperature}, {"B01", 0}, {"D00L11", 0}});
    switch (kind) {
        case prop::kExpansion:
            compose_line(unit, "5", {{line2, 0}, {"W01L12", 0}, {bvoc_text(147), 0}, {"B01", 0}, {"W00L40", 0},
                                     {bvoc_text(76), 0}, {"B01", 0}, {"D00L01", 0}, {"B01", 0}});
            compose_line(unit, "6", {{line2, 0}, {"W00L04", 0}, {bvoc_text(163), 0}, {"B01", 0}});
            compose_line(unit, "6", {{line2, 0}, {"D00L01", 0}, {"B01", 0}, {"S00L01*", 0}, {"B01", 0},
                                     {"W00L07", 0}, {"1000000", 0}});
            break;
        case prop::kModulus:
            compose_line(unit, "5", {{line2, 0}, {"W01L12", 0}, {bvoc_text(147), 0}});
            compose_line(unit, "6", {{line2, 0}, {"B01", 0}, {"W00L40", 0}, {bvoc_text(77), 0}, {"B01", 0},
                                     {"D00L28", 0}});
            compose_line(unit, "6", {{line2, 0}, {"B01", 0}, {"S00L01*", 0}, {"S00L01 ", 0}, {"C00L08", 0},
                                     {"0.000001", 0}});
            break;
        default: {
            const std::int64_t record = kind == prop::kAllowable ? 74 : (kind == prop::kYield ? 75 : 78);
            compose_line(unit, "5", {{line2, 0}, {"W01L12", 0}, {bvoc_text(147), 0}, {"B01", 0}, {"W00L40", 0},
                                     {bvoc_text(record), 0}, {"B01", 0}, {"D00L28", 0}});
            break;
        }
    }
}

// Stores the value of `kind` at column c; entries in SI above the size of the
// unit (kPa for stresses, N/mm2 for moduli) are taken in the larger unit.
void store_value(std::int64_t kind, int c, float value, float unit_system) {
    if (unit_system >= 2.0f) {
        const bool stress = kind == prop::kAllowable || kind == prop::kYield || kind == prop::kTensile;
        if ((stress && value > 5000.0f) || (kind == prop::kModulus && value > 10.0f)) value /= 1000.0f;
    }
    STATE.buffer.words(column_base(kind) + c) = value;
    MATERIAL_RESULT.words(1) = value;
}

void ask_value(std::int64_t kind, const float& material, float temperature, int c, float unit_system) {
    for (;;) {
        compose_value_prompt(kind, temperature);
        PROMPT_ANSWER().blank();
        const std::int64_t result = ask_prompt_box(2);
        if (result == kPromptCancelled) {
            note_unanswered_box(material, temperature);
            store_value(kind, c, substitute_answer(kind, temperature)(1), unit_system);
            return;
        }
        if (result != kPromptAnswered) continue;
        float value = 0.0f;
        if (read_answer_numbers(1, &value)) {
            store_value(kind, c, value, unit_system);
            return;
        }
    }
}

// ---------------------------------------------------------------------------
// The gasket (kind-2) data.

void answer_gasket(bool code3) {
    const UserRecord& r = STATE.buffer;
    MaterialWords& w = MATERIAL_RESULT.words;
    w(mres2::kGasketFactor) = r.words(kGasketM);
    w(mres2::kSeatingStress) = r.words(kGasketY);
    w(mres2::kGasketThickness) = r.words(kGasketThird);
    w(mres2::kGasketColumn) = r.words(kGasketColumn);
    if (code3)
        for (int i = 0; i < 6; ++i) w(mres2::kCode3First + i) = r.words(kGasketCode3First + i);
}

void ask_gasket(const float& material, float temperature, float unit_system, bool code3) {
    const std::int64_t unit = IO_UNITS(io::kReportOutput);
    const int values = code3 ? 6 : 4;
    const int lines = code3 ? 4 : 2;
    for (;;) {
        compose_line(unit, "5", {{PROMPT_LINE(1), 0}, {"W01L24", 0}, {bvoc_text(109), 0}, {"B01", 0},
                                 {"W00L24", 0}, {STATE.buffer.name, 0}});
        if (code3) {
            for (int k = 0; k < 3; ++k)
                compose_line(unit, "5", {{PROMPT_LINE(2 + k), 0}, {"W01L79", 0}, {bvoc_text(11 + k), 0}});
        } else {
            compose_line(unit, "5", {{PROMPT_LINE(2), 0}, {"W01L79", 0}, {bvoc_text(8), 0}});
        }
        // The answer text still holds the previous answer, for editing.
        float v[6] = {};
        bool substitute = false;
        const std::int64_t result = ask_prompt_box(lines);
        if (result == kPromptCancelled) {
            note_unanswered_box(material, temperature);
            MaterialWords s{};
            std::int64_t status = 0;
            FixedText<80> text;
            const float position = static_cast<float>(mr::kPosSecondBlock);
            const float mode = 0.0f;
            const float name_set = NAME_SET_WORD();
            const float price_unit = PRICE_UNIT();
            const std::int64_t substitute_material = whole_number(kSubstituteMaterial);
            B_MATLIB(position, mode, unit_system, name_set, price_unit, substitute_material, temperature, s, status,
                     text);
            for (int i = 0; i < values; ++i) v[i] = s(i + 1);
            substitute = true;
        } else if (result != kPromptAnswered || !read_answer_numbers(values, v)) {
            continue;
        }

        UserRecord& r = STATE.buffer;
        if (code3) {
            for (int i = 0; i < 6; ++i) r.words(kGasketCode3First + i) = v[i];
            return;
        }
        r.words(kGasketM) = v[0];
        r.words(kGasketY) = (v[1] > 500.0f && unit_system >= 2.0f) ? v[1] / 1000.0f : v[1];
        r.words(kGasketThird) = v[2];
        r.words(kGasketColumn) = v[3];
        if (v[3] != 1.0f && v[3] != 2.0f) {
            B_MESSAG(msg::kGasketColumnInvalid, msg::kWarning, 1, 1, 0, v[3], 0.0f, 0.0f, 0.0f);
            // Data that no one can correct are taken as they are; entered
            // data are asked for again.
            if (!substitute) continue;
        }
        return;
    }
}

// ---------------------------------------------------------------------------

void mode0(float unit_system) {
    if (RUN_CONTROL(rc::kUserMaterialsDone) > 0.0f) return;
    for (std::int64_t j = 1; j <= 200; ++j) {
        if ((j >= 121 && j <= 125) || j == 129 || j == 130) continue;
        const float z = ZMAT(j);
        if (z < static_cast<float>(kFirstUserMaterial) || z > static_cast<float>(kLastUserMaterial)) continue;
        const std::int64_t m = whole_number(z);
        const std::int64_t u = m - (kFirstUserMaterial - 1);
        if (in_list(u)) continue;
        append(u);
        general_data_entry(m, u, z, unit_system);
    }
}

void look_up(std::int64_t kind, const float& material, float temperature, float unit_system) {
    const std::int64_t m = whole_int(material);
    const std::int64_t u = m - (kFirstUserMaterial - 1);
    if (u < 1 || u > kUsers) return;
    bool changed = false;
    if (!in_list(u)) {
        append(u);
        general_data_entry(m, u, material, unit_system);
    }
    read_record(u);
    UserRecord& r = STATE.buffer;
    MaterialWords& w = MATERIAL_RESULT.words;

    int c = 0;
    bool ask = false;
    if (kind >= prop::kAllowable && kind <= prop::kTensile) {
        bool found = false;
        for (c = 1; c <= kColumns; ++c) {
            if (r.words(c) == temperature) {
                found = true;
                break;
            }
            if (r.words(c) == 0.0f) break;
        }
        if (c > kColumns) {
            // An eleventh temperature takes the last column: what the other
            // kinds held there belonged to the old temperature.
            c = kColumns;
            for (int base : {kAllowableBase, kExpansionBase, kYieldBase, kModulusBase, kTensileBase})
                r.words(base + c) = 0.0f;
        }
        if (!found) {
            r.words(c) = temperature;
            ask = true;
        }
    }

    const bool code3 = RUN_CONTROL(rc::kCodeFamily) == 3.0f;
    if (!ask) {
        switch (kind) {
            case prop::kSecondBlock: answer_gasket(code3); break;
            case prop::kLongName:
            case prop::kShortName:
            case prop::kLongName2:
            case prop::kShortName2: MATERIAL_RESULT.text.assign(r.name.view()); return;
            // No notes, further texts or conductivity are entered for a user material.
            case prop::kNotes:
            case prop::kFurtherText: MATERIAL_RESULT.text.blank(); return;
            case prop::kConductivity:
            case prop::kNothing: return;
            case prop::kAllowable:
            case prop::kYield:
            case prop::kExpansion:
            case prop::kModulus:
            case prop::kTensile: w(mres::kValue) = r.words(column_base(kind) + c); break;
            case prop::kThicknessMaterial:
            case prop::kAboveMaterial: w(mres::kValue) = static_cast<float>(m); break;
            default:
                w(mres::kValue) = static_cast<float>(m);
                w(mres::kClass) = r.words(kClass);
                w(mres::kGroup) = r.words(kGroup);
                w(mres::kPrice) = r.words(kPrice);
                w(mres::kDensity) = r.words(kDensity);
                w(mres::kChartCode) = r.words(kChartCode);
                w(mres::kThicknessLimit) =
                    (r.words(kGroup) == 5.0f || r.words(kGroup) == 8.0f) ? 0.0f : 1.25f * LENGTH_PER_INCH();
                w(mres::kPoisson) = 0.3f;
                break;
        }
        if (w(mres::kValue) != 0.0f) return;
    }

    changed = true;
    r.words(kMaterialNumber) = material;
    if (kind == prop::kSecondBlock) {
        ask_gasket(material, temperature, unit_system, code3);
        answer_gasket(code3);
    } else if (column_base(kind) > 0) {
        ask_value(kind, material, temperature, c, unit_system);
    }
    if (changed) write_record(u);
}

}  // namespace

// The material look-up hands the user materials to B_PROPDM.
[[maybe_unused]] static const bool user_lookup_installed = (install_user_material_lookup(&B_PROPDM), true);

void B_PROPDM(const std::int64_t& kind, const float& material, const float& temperature, const float& unit_system) {
    std::string trace = " B_PROPDM - Processing user-entered material data";
    trace.resize(80, ' ');
    send_trace(1, trace);
    open_file();
    if (kind <= 0) {
        mode0(unit_system);
        return;
    }
    look_up(kind, material, temperature, unit_system);
}
