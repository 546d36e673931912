// B_MATNOT: the T-notes (temperature limits) and G-notes of a material's
// notes text, as the ASME material library gives it.
#pragma once

#include <cstdint>

#include "common/fixed_text.h"

// Yield and tensile strength at room temperature of the material last asked
// about, and their ratio (kept from an earlier call when the tensile strength
// is not known). The nozzle reinforcement reads them.
struct NoteRatioBlock {
    float yield_room = 0.0f;
    float tensile_room = 0.0f;
    float ratio = 0.0f;
};
extern NoteRatioBlock NOTE_RATIO_BLOCK;

// 1 when the notes of the material last asked about hold "G5", else 0.
extern std::int64_t G5_NOTE_FLAG;

// Reads the notes of `material` (design code 1, ASME, only):
//   note_text    "T" and the two characters after it, when a T-note is taken
//                (else left as the caller gave it)
//   limit        the T-note's temperature limit in the run's degrees; 0 none
//   doubled      2 x `value` when the material's yield/tensile ratio is at
//                most 0.7 and `temperature` lies below the limit; else 0
//   note_flag    1 a G24 note (note table 1) or a G14 note (table 2) or any G
//                note (other tables); 2 a G9 note (table 2); 0 none
// A tubesheet (current component 11 or 12) whose `temperature` exceeds the
// limit is marked in ZDIMW(component + 2). Materials 0, 2000-2999, 9000-9999
// and 12000-12999 have no notes: nothing is touched.
void B_MATNOT(const float& material, FixedText<3>& note_text, float& limit, const float& value,
              const float& temperature, float& doubled, float& note_flag);
