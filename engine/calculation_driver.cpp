#include "engine/calculation_driver.h"

#include <cstdint>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/current_area.h"
#include "common/io_units.h"
#include "common/raw_input.h"
#include "common/report_data.h"
#include "common/run_control.h"
#include "common/trace_control.h"
#include "common/vocabularies.h"
#include "engine/message_recorder.h"
#include "engine/services.h"
#include "engine/trace.h"
#include "engine/vocabulary_loader.h"
#include "input/assignment.h"
#include "input/change_codes.h"
#include "input/design_code_record.h"
#include "input/input_warnings.h"
#include "input/unit_conversion.h"
#include "input/unit_defaults.h"
#include "materials/design_basis.h"
#include "materials/general_defaults.h"
#include "materials/material_records.h"
#include "materials/user_materials.h"
#include "platform/ornith.h"
#include "report/form_pages.h"
#include "report/line_composer.h"

// Built so far: the run's start (the component store's run mark cleared, an
// empty message table), the RTF question, the unit system, the vocabulary
// "B_BVOC", the change codes, the input assignment with the unit conversion the
// change codes may ask for, the design basis, the run texts of the page
// headings, the unit defaults, the design-code 2 and 3 record, the input
// warnings, the entry of user-material data, the general defaults and
// radiography, the material records and the entry and exit trace lines; the
// other modules follow with their subsystems.
void B_bmain1() {
    // The component store opens its scratch file again at its first use.
    STORE_READY_WORD() = 0.0f;
    // Each finding of this run reaches the host once per component.
    clear_message_table();
    // The host's ASME data edition year (0: no ASME material library) and
    // material-standard option.
    CODE_EDITION_YEAR() = static_cast<float>(ornith_asme_edition_year());
    HOST_MATERIAL_OPTION() = static_cast<float>(ornith_material_option());
    B_RTFON(RTF_FLAG);

    // The input's unit system; a code not given means US customary.
    const float units = RAW_INPUT(1) > 0.0f ? RAW_INPUT(1) : 1.0f;
    UNIT_SYSTEM_SLOT() = units;
    UNIT_SYSTEM() = units;
    RUN_UNITS() = units;
    // Labels and the texts of the input boxes in the report language.
    B_RDVOCB("B_BVOC", "LAN", VOCAB_BVOC.text);

    // The change codes over the input items, then the input assigned to the
    // components; another unit system the change codes ask for converts it.
    std::int64_t changed_units = 0;
    std::int64_t requested_units = 0;
    B_CHANGE(1, changed_units, 7, requested_units);
    if (TRACE_CONTROL.words.starts_with("TRAC"))
        B_LINE2(IO_UNITS(io::kReportOutput), "0", 0, "C01L25", 0, "+++ Tracing option on +++", 0);
    B_ASSIGN();
    if (changed_units > 0) B_UNITCV();
    // Design basis: type codes, closure types, pitch and default materials.
    B_PLSET();

    // Date, time and base name shown in every page heading.
    std::int64_t status = 0;
    std::int64_t option = 0;
    FixedText<8> unused;
    B_SYSSRV(2, status, CURRENT_AREA.date.c, 8, CURRENT_AREA.time.c, 8, unused.c, 8, option);
    B_SYSSRV(13, status, CURRENT_AREA.base_name.c, 8, unused.c, 8, unused.c, 8, option);

    send_trace(1, " B_bmain1 - Entering Vanto calculation section");
    B_SETMEA();
    // The further input record of the CODAP and AD 2000 rules.
    const auto design_code = static_cast<std::int64_t>(DESIGN_CODE());
    if (design_code == 2 || design_code == 3) B_MODSET();
    B_WARN();
    // The general data of the user materials, after the input warnings.
    const float none = 0.0f;
    B_PROPDM(0, none, none, UNIT_SYSTEM());
    B_GENSET();
    if (ZDIMH(slot::kExchanger) == 2.0f || RAW_INPUT(131) == 2.0f || RAW_INPUT(132) == 2.0f ||
        RAW_INPUT(1204) == 1.0f || RAW_INPUT(1205) == 1.0f)
        B_RADSET();
    // The material-property records of the main components.
    B_MATREC();
    send_trace(1, " B_bmain1 - Exiting Vanto calculation section");
}
