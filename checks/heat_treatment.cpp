#include "checks/heat_treatment.h"

#include <cmath>
#include <cstdint>
#include <string_view>

#include "common/component_master.h"
#include "common/fixed_text.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/vocabularies.h"
#include "services/message_recorder.h"
#include "services/result_writers.h"
#include "materials/material_lookup.h"
#include "materials/material_result.h"
#include "report/line_composer.h"
#include "common/whole_number.h"

namespace {

constexpr int kMaxEntries = 12;
constexpr int kNameWidth = 24;
constexpr int kSectionWidth = 6;
constexpr int kPNumberWidth = 3;

constexpr int kExamined[] = {1, 2, 3, 4, 5, 6, 7, 117, 126, 127};

bool shell_side_part(int c) { return c == 1 || c == 4 || c == 7 || c == 117 || c == 126 || c == 127; }
bool tube_side_part(int c) { return c == 2 || c == 3 || c == 5 || c == 6; }

// The list handed to the host, rebuilt at every call.
struct TreatmentList {
    int count = 0;
    char component_names[kMaxEntries * kNameWidth];
    char material_names[kMaxEntries * kNameWidth];
    float thickness[kMaxEntries];
    char code_sections[kMaxEntries * kSectionWidth];
    char p_numbers[kMaxEntries * kPNumberWidth];
    std::int64_t groups[kMaxEntries];
};

void put_text(char* row, int width, std::string_view text) {
    for (int i = 0; i < width; ++i) row[i] = i < static_cast<int>(text.size()) && text[i] != '\0' ? text[i] : ' ';
}

// UCS-56 (Table UCS-56-1 to UCS-56-11 and their notes, as this engine
// applies them): heat treatment required for the P-number, group, letter
// and thickness in inches?
bool treatment_required(int p_number, int letter, int group, float material, float t_inch) {
    switch (p_number) {
        case 1: return group >= 1 && group <= 4 && t_inch > 1.5f;
        case 3: return group >= 1 && group <= 3 && (group == 3 || t_inch > 0.625f);
        case 4:
            if (group != 1 && group != 2) return false;
            if (material == 1535.0f || material == 1536.0f) return t_inch > 0.625f;
            return true;
        case 5: return (group == 1 && letter >= 1 && letter <= 3) || (group == 2 && letter == 2);
        case 9: return group == 1 && (letter == 1 || letter == 2) && t_inch > 0.625f;
        case 10:
            if (group != 1) return false;
            if (letter == 1) return t_inch > 0.625f;
            if (letter == 2 || letter == 6) return true;
            if (letter == 3) return t_inch > 1.5f;
            return false;
        default: return false;
    }
}

// "1  ", "5 B", "10A": the P-number's two characters and its letter.
void p_number_text(char* row, int p_number, int letter) {
    static constexpr std::string_view kNumbers = "1 2 3 4 5 6 7 8 9 101112";
    static constexpr std::string_view kLetters = "ABCDEFGHIJKL";
    row[0] = row[1] = row[2] = ' ';
    if (p_number >= 1 && p_number <= 12) {
        row[0] = kNumbers[2 * (p_number - 1)];
        row[1] = kNumbers[2 * (p_number - 1) + 1];
    }
    if (letter >= 1 && letter <= 12) row[2] = kLetters[letter - 1];
}

}  // namespace

void B_PWHT() {
    TreatmentList list{};
    for (int c : kExamined) {
        if (c >= 5 && c <= 7 && ZTYP(c) == 1.0f) continue;  // a closure shown on its own page
        const float material = ZMAT(c);
        if (material < 100.0f || material > 10000.0f) continue;

        float temperature = 0.0f;
        const float no_thickness = 0.0f;
        B_MATPRP(prop::kGeneral, material, temperature, no_thickness, no_thickness);
        const float code = MATERIAL_RESULT.words(16);
        int p_number = 0;
        int letter = 0;
        if (code < 9999.0f) {
            p_number = whole_int(code / 100.0f);
            letter = whole_int(std::fmod(code, 100.0f));
        } else {
            p_number = whole_int(code / 10000.0f);
            letter = whole_int(std::fmod(code, 10000.0f) / 100.0f);
        }
        const int group = whole_int(MATERIAL_RESULT.words(17));

        const float t_inch = ZTKS(c) / LENGTH_PER_INCH();
        if (p_number == 1 && group == 4) ZDIME(slot::kShellSide) = 1.0f;
        if (!treatment_required(p_number, letter, group, material, t_inch)) continue;

        // The user's choice for a side stands.
        if (shell_side_part(c) && RAW_INPUT(in::kShellPostWeldHeatTreatment) == 0.0f) ZDIME(slot::kShellSide) = 2.0f;
        if (tube_side_part(c) && RAW_INPUT(in::kTubeSidePostWeldHeatTreatment) == 0.0f) ZDIME(slot::kTubeSide) = 2.0f;

        const int e = list.count;
        if (e >= kMaxEntries) continue;  // one entry per examined part: never reached
        B_MATPRP(prop::kLongName, material, temperature, no_thickness, no_thickness);
        put_text(list.material_names + e * kNameWidth, kNameWidth, MATERIAL_RESULT.text.view());
        FixedText<80> name;
        B_LINE(0, "5", 0, name, 0, "W01L24", 0, component_name(c), 0);
        put_text(list.component_names + e * kNameWidth, kNameWidth, name.view());
        list.thickness[e] = ZTKS(c);
        put_text(list.code_sections + e * kSectionWidth, kSectionWidth, "UCS-56");
        p_number_text(list.p_numbers + e * kPNumberWidth, p_number, letter);
        list.groups[e] = group;
        list.count = e + 1;

        CURRENT_COMPONENT() = static_cast<float>(c);
        B_MESSAG(msg::kHeatTreatmentRequired, msg::kSuggestion, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
        ZARR21(comp::kShellSideEnds) = 1.0f;
    }

    const std::int64_t n = list.count;
    write_result_text_array("ArPWHTCompName", std::string_view(list.component_names, n * kNameWidth), kNameWidth, n);
    write_result_text_array("ArPWHTMtlName", std::string_view(list.material_names, n * kNameWidth), kNameWidth, n);
    write_result_real_array("ArPWHTThk", list.thickness, n);
    write_result_text_array("ArPWHTCodeSection", std::string_view(list.code_sections, n * kSectionWidth),
                            kSectionWidth, n);
    write_result_text_array("ArPWHT-P-No", std::string_view(list.p_numbers, n * kPNumberWidth), kPNumberWidth, n);
    write_result_int_array("ArPWHT-Gr-No", list.groups, n);
}
