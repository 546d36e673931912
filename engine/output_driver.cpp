#include "engine/output_driver.h"

#include "common/component_master.h"
#include "common/run_control.h"
#include "common/vocabularies.h"
#include "engine/vocabulary_loader.h"
#include "report/line_composer.h"

// Built so far: the vocabularies and the report's unit mode; the result
// collectors and the report sections follow with their subsystems.
void B_bmain2() {
    // The report's texts in the report language: labels, notes and the
    // component names.
    B_RDVOCB("B_BVOC", "LAN", VOCAB_BVOC.text);
    B_RDVOCB("B_BVOS", "LAN", VOCAB_BVOS.text);
    B_RDVOCB("B_BVOD", "LAN", VOCAB_BVOD.text);
    if (ZTKS(125) == 5.0f) use_no_bundle_names(VOCAB_BVOS.text, kBvosLayout, kBvosFirstNameRecord);

    // Report values and labels in the run's unit system.
    B_LINEM(static_cast<std::int64_t>(UNIT_SYSTEM()));
}
