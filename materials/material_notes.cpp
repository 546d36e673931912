#include "materials/material_notes.h"

#include <cstring>

#include "common/component_master.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "materials/conversions.h"
#include "materials/material_lookup.h"
#include "materials/material_result.h"
#include "report/text_utilities.h"
#include "common/whole_number.h"

NoteRatioBlock NOTE_RATIO_BLOCK;
std::int64_t G5_NOTE_FLAG = 0;

static const RunReset reset_material_notes{[] {
    NOTE_RATIO_BLOCK = {};
    G5_NOTE_FLAG = 0;
}};

namespace {

// T-note temperature limits, degrees F, by note table (word 29 of the
// material's general data) and note number.
constexpr float kTable1[12] = {700, 750, 850, 900, 950, 1000, 1050, 1100, 1150, 0, 0, 0};
constexpr float kTable2[20] = {250, 300, 350, 400, 500, 550, 600, 750, 800, 850,
                               900, 950, 1000, 1050, 1100, 1150, 1200, 1250, 0, 0};
constexpr float kTable3[12] = {300, 350, 450, 550, 850, 900, 950, 1000, 1050, 1100, 1150, 1200};

// Notes of this length or longer carry no T-note that is read.
constexpr std::int64_t kLongNotes = 50;
constexpr float kRatioLimit = 0.7f;

float t_note_limit(int table, int n) {
    if (n < 1) return 0.0f;
    switch (table) {
        case 1: return n <= 12 ? kTable1[n - 1] : 0.0f;
        case 2: return n <= 20 ? kTable2[n - 1] : 0.0f;
        case 3: return n <= 12 ? kTable3[n - 1] : 0.0f;
        default: return 0.0f;
    }
}

// The note number in the two characters after "T": digits, blanks counting
// as nothing; anything else is no number (0).
int note_number(char a, char b) {
    int n = 0;
    for (char ch : {a, b}) {
        if (ch == ' ') continue;
        if (ch < '0' || ch > '9') return 0;
        n = 10 * n + (ch - '0');
    }
    return n;
}

// Notes of blanks only (every material without the ASME library), compared
// as one block: they hold no note to search for.
bool no_notes(const FixedText<80>& notes) {
    static const FixedText<80> blank = [] {
        FixedText<80> t;
        t.blank();
        return t;
    }();
    return std::memcmp(notes.c, blank.c, sizeof notes.c) == 0;
}

std::int64_t find(std::string_view notes, std::string_view pattern) {
    std::int64_t position = 0;
    B_INDEXS(notes, 1, 80, pattern, static_cast<std::int64_t>(pattern.size()), 1, position);
    return position;
}

}  // namespace

void B_MATNOT(const float& material, FixedText<3>& note_text, float& limit, const float& value,
              const float& temperature, float& doubled, float& note_flag) {
    if (material == 0.0f || (material >= 2000.0f && material <= 2999.0f) ||
        (material >= 9000.0f && material <= 9999.0f) || (material >= 12000.0f && material <= 12999.0f))
        return;
    const float units = UNIT_SYSTEM();
    const float design_code = DESIGN_CODE();

    float at = temperature;
    const float none = 0.0f;
    B_MATPRP(prop::kGeneral, material, at, none, none);
    const int table = whole_int(MATERIAL_RESULT.words(mres::kNoteTable));
    NOTE_RATIO_BLOCK.yield_room = MATERIAL_RESULT.words(mres::kYieldRoom);
    NOTE_RATIO_BLOCK.tensile_room = MATERIAL_RESULT.words(mres::kTensileRoom);
    if (NOTE_RATIO_BLOCK.tensile_room > 0.0f)
        NOTE_RATIO_BLOCK.ratio = NOTE_RATIO_BLOCK.yield_room / NOTE_RATIO_BLOCK.tensile_room;

    // A material without notes (no ASME library, a user material) must not
    // read an earlier look-up's text as its notes.
    MATERIAL_RESULT.text.blank();
    at = temperature;
    B_MATPRP(prop::kNotes, material, at, none, none);
    const FixedText<80> notes = MATERIAL_RESULT.text;

    limit = 0.0f;
    doubled = 0.0f;
    note_flag = 0.0f;
    if (no_notes(notes)) {
        G5_NOTE_FLAG = 0;
        MATERIAL_RESULT.text.blank();
        return;
    }
    std::int64_t g_first = 0;
    std::int64_t g_second = 0;
    std::int64_t g_third = 0;

    const std::int64_t t_at = find(notes.view(), "T");
    if (t_at > 0 && design_code <= 1.0f && notes.length() < kLongNotes) {
        for (int k = 0; k < 3; ++k) note_text.set(k + 1, notes.at(t_at + k));
        limit = t_note_limit(table, note_number(notes.at(t_at + 1), notes.at(t_at + 2)));
        // A note without a limit in its table has none: 0 stays 0 in every
        // unit system and neither doubles a value nor marks a tubesheet.
        if (limit != 0.0f) {
            if (units > 1.0f) {
                const float to_celsius = 1.0f;
                limit = B_TCONV(limit, to_celsius);
            }
            const float ratio = NOTE_RATIO_BLOCK.ratio;
            if (ratio <= kRatioLimit && value > 0.0f && limit > temperature) {
                doubled = 2.0f * value;
            } else {
                const auto component = whole_number(CURRENT_COMPONENT());
                if (temperature > 0.0f && limit < temperature && (component == 11 || component == 12))
                    ZDIMW(component + 2) = 1.0f;
            }
        }
    }

    g_first = find(notes.view(), "G");
    if (g_first > 0 && design_code <= 1.0f) {
        switch (table) {
            case 1:
                g_first = find(notes.view(), "G24");
                g_third = find(notes.view(), "G5");
                break;
            case 2:
                g_first = find(notes.view(), "G14");
                g_second = find(notes.view(), "G9");
                g_third = find(notes.view(), "G5");
                break;
            case 3: g_third = find(notes.view(), "G5"); break;
            default: break;
        }
    }
    if (g_first > 0 && design_code <= 1.0f) note_flag = 1.0f;
    if (g_second > 0 && design_code <= 1.0f) note_flag = 2.0f;
    G5_NOTE_FLAG = g_third > 0 ? 1 : 0;
    MATERIAL_RESULT.text.blank();
}
