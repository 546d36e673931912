#include "engine/output_driver.h"

#include <cstdint>

#include "common/component_master.h"
#include "common/run_control.h"
#include "common/vocabularies.h"
#include "engine/vocabulary_loader.h"
#include "input/change_codes.h"
#include "report/line_composer.h"

// Built so far: the vocabularies, the report's unit mode and the closing
// change codes; the result collectors and the report sections follow with
// their subsystems.
void B_bmain2() {
    // The report's texts in the report language: labels, notes and the
    // component names.
    B_RDVOCB("B_BVOC", "LAN", VOCAB_BVOC.text);
    B_RDVOCB("B_BVOS", "LAN", VOCAB_BVOS.text);
    B_RDVOCB("B_BVOD", "LAN", VOCAB_BVOD.text);
    if (ZTKS(125) == 5.0f) use_no_bundle_names(VOCAB_BVOS.text, kBvosLayout, kBvosFirstNameRecord);

    // Report values and labels in the run's unit system.
    B_LINEM(static_cast<std::int64_t>(UNIT_SYSTEM()));

    // After the last report section the change codes apply once more, over
    // what the calculation left in the same items, before the hand-over files.
    std::int64_t changed_units = 0;
    std::int64_t requested_units = 0;
    B_CHANGE(1, changed_units, 7, requested_units);
    if (requested_units > 0) B_LINEM(static_cast<std::int64_t>(UNIT_SYSTEM()));
}
