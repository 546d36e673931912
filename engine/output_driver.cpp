#include "engine/output_driver.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/change_arrays.h"
#include "common/component_master.h"
#include "common/current_area.h"
#include "common/end_joints.h"
#include "common/io_units.h"
#include "common/raw_input.h"
#include "common/report_data.h"
#include "common/report_language.h"
#include "common/run_control.h"
#include "common/vocabularies.h"
#include "services/file_opener.h"
#include "services/file_units.h"
#include "engine/handover_files.h"
#include "engine/module_calls.h"
#include "services/system_services.h"
#include "services/trace.h"
#include "services/vocabulary_loader.h"
#include "exchange/cylinder_collectors.h"
#include "exchange/fitting_collectors.h"
#include "exchange/flange_collectors.h"
#include "exchange/name_collectors.h"
#include "services/result_writers.h"
#include "exchange/support_collectors.h"
#include "exchange/tubesheet_collectors.h"
#include "input/change_codes.h"
#include "report/form_pages.h"
#include "report/line_composer.h"
#include "report/output_markers.h"
#include "report_sections/main_components/allowable_stresses_page.h"
#include "report_sections/main_components/code_basis_page.h"
#include "report_sections/main_components/cover_sheet.h"
#include "report_sections/main_components/failed_checks_page.h"
#include "report_sections/main_components/flange_section.h"
#include "report_sections/main_components/forming_table.h"
#include "report_sections/main_components/hydrotest_pages.h"
#include "report_sections/main_components/main_component_section.h"
#include "report_sections/main_components/mawp_results.h"
#include "report_sections/main_components/mawp_summary.h"
#include "report_sections/main_components/mdmt_pages.h"
#include "report_sections/nozzles_supports/div2_saddle_report.h"
#include "report_sections/nozzles_supports/lifting_lug_section.h"
#include "report_sections/nozzles_supports/nozzle_section.h"
#include "report_sections/nozzles_supports/vertical_support_section.h"
#include "report_sections/nozzles_supports/wind_seismic_section.h"
#include "report_sections/nozzles_supports/zick_saddle_report.h"
#include "report_sections/tubesheet_section/tubesheet_section.h"
#include "common/whole_number.h"

namespace {

// The report's names of the components 1-200 (the nozzle parts with their
// designators, the names of an exchanger without a tube bundle) for the
// host, which names the parts of the run's messages as the report does.
void write_component_names() {
    constexpr std::int64_t kNames = 200, kWidth = 24;
    std::string rows;
    rows.reserve(static_cast<std::size_t>(kNames * kWidth));
    for (std::int64_t c = 1; c <= kNames; ++c) {
        std::string name(component_name(c).substr(0, kWidth));
        name.resize(static_cast<std::size_t>(kWidth), ' ');
        rows += name;
    }
    write_result_text_array("ArCompName", rows, kWidth, kNames);
}

// Every report section writes to the report output.
constexpr std::string_view kDestination = "DO ";


bool exchanger_has_no_bundle() { return EXCHANGER_TYPE() == static_cast<float>(exch::kNoBundle); }

// "FORT67" back into CHANGE_ARRAY_40: false when it cannot be read whole.
bool read_change_array_40() {
    constexpr std::int64_t kBytes = 40 * 4;
    const std::int64_t unit = handover::kChange40Unit;
    const std::string name = handover_name(unit);
    std::int64_t status = 0;
    B_OPENF(1, unit, name, "TMP", 3, kBytes, 0, "DUSVOWZZ", status);
    std::vector<unsigned char> record;
    const std::int64_t io = read_record(unit, record);
    B_OPENF(2, unit, name, "TMP", 3, kBytes, 0, "DUSVOWZZ", status);
    if (io != kIoOk || static_cast<std::int64_t>(record.size()) != kBytes) return false;
    RecordReader reader(record);
    reader.reals(CHANGE_ARRAYS.a40.at(1), 40);
    return true;
}

// A section between its start and end markers.
template <typename Body>
void report_section(std::string_view name, Body body) {
    write_section_start(name.data(), static_cast<std::int64_t>(name.size()));
    body();
    write_section_end();
}

void report_sections(std::int64_t code_family) {
    if (code_family != 3) {
        report_section("DetMAWP-MDMT-HY", [&] {
            run_module("B_OMAWPS", B_OMAWPS, kDestination);
            run_module("B_OMAWPT", B_OMAWPT);
            if (code_family != 4) {
                write_component_break();
                run_module("B_OMDMT", B_OMDMT, kDestination);
            }
            write_component_break();
            write_page_break();
            run_module("B_OHYDRO", B_OHYDRO, kDestination);
            if (code_family < 2) {
                write_component_break();
                write_page_break();
                run_module("B_OFORMS", B_OFORMS, kDestination);
            }
        });
    }
    report_section("DetMainComp", [] { run_module("B_OMAIN", B_OMAIN, kDestination); });
    report_section("DetFlanges", [] { run_module("B_OFLGS", B_OFLGS, kDestination); });
    if (!exchanger_has_no_bundle())
        report_section("DetTubesheets", [] { run_module("B_OTSHT", B_OTSHT, kDestination); });
    report_section("DetNozzles", [] { run_module("B_ONOZ", B_ONOZ, kDestination, std::int64_t{1}); });
    // The supports section is written even when no routine has pages for it.
    report_section("DetSupports", [] {
        const float orientation = ZDIMC(slot::kExchanger);
        const bool supports_present = ZMAT(comp::kSupportFirst) > 0.0f;
        if (orientation != 1.0f) {
            if (supports_present) run_module("B_OVSUP", B_OVSUP, kDestination);
        } else if (supports_present) {
            const std::int64_t div2_selector = whole_number(std::max(RAW_INPUT(in::kDivision2Saddle), RAW_INPUT(in::kAsmeDivision)));
            if (div2_selector == 2) run_module("B_OSAD2", B_OSAD2, kDestination);
            run_module("B_OZICK", B_OZICK, kDestination);
        }
    });
    report_section("DetWindSeismic", [] { run_module("B_OWIND", B_OWIND, kDestination); });
    report_section("DetLiftLugs", [] { run_module("B_OLIFT", B_OLIFT, kDestination); });
}

// The hand-over files of the output, in order; a file that cannot be written
// leaves out the files after it.
void write_output_handover_files() {
    const RecordBuffer change_array[] = {fort67_record()};
    if (write_handover_file(handover::kChange40Unit, 160, "DUSVUWZZ", change_array) != kIoOk) return;
    const RecordBuffer input_records[] = {fort61_record(1), fort61_record(2), fort61_record(3), fort61_record(4)};
    if (write_handover_file(handover::kInputUnit, 0, "DUSVNWZZ", input_records) != kIoOk) return;
    const RecordBuffer master[] = {fort63_record()};
    if (write_handover_file(handover::kMasterUnit, 0, "DUSVUWZZ", master) != kIoOk) return;
    const RecordBuffer store_index[] = {fort55_record()};
    write_handover_file(handover::kStoreIndexUnit, 0, "DUSVNWZZ", store_index);
}

// A high-pressure closure (head type 34) has no body flange at its end: the
// result hand-back must not report one.
void clear_closure_flanges() {
    constexpr std::pair<int, int> kHeadFlanges[] = {{comp::kFrontHeadCylinder, 19}, {comp::kRearHeadCylinder, 20}};
    for (const auto& [head, flange] : kHeadFlanges) {
        if (ZTYP(head) != 34.0f) continue;
        ZTYP(flange) = 0.0f;
        ZMAT(flange) = 0.0f;
        ZOD(flange) = 0.0f;
        ZTKS(flange) = 0.0f;
    }
}

// Number, thickness, height and outside diameter of a group of stiffening
// rings; `suffix` names the group.
void write_ring_group(std::string_view suffix, float number, int ring) {
    auto key = [&](std::string_view base) { return std::string(base) + std::string(suffix); };
    write_result_real(key("StiffRingNumber"), number);
    write_result_real(key("StiffRingThk"), ZTKS(ring));
    write_result_real(key("StiffRingHeight"), ZDIMA(ring));
    write_result_real(key("StiffRingOD"), ZOD(ring));
}

void write_ring_results() {
    if (exchanger_has_no_bundle()) {
        write_ring_group("", ZNO(comp::kShellRing), 184);
        // The cone-junction rings: the front cone's (185, 186) and the rear
        // head's (187, 188), counted by the end of the cone they sit at.
        const auto present = [](int c) { return ZMAT(c) > 0.0f; };
        const int first_count = present(185) + present(187);
        const int second_count = present(186) + present(188);
        if (first_count > 0) write_ring_group("KLC", static_cast<float>(first_count), present(185) ? 185 : 187);
        if (second_count > 0) write_ring_group("2", static_cast<float>(second_count), present(186) ? 186 : 188);
        return;
    }
    write_ring_group("", ZNO(comp::kShellRing), 184);
    write_ring_group("KLC", ZNO(comp::kKettleRing), 183);
    write_result_real("TubeProjFrTsh", ZDIMG(comp::kTubeProjections));
    write_result_real("TubeProjReTsh", ZDIMI(comp::kTubeProjections));
    write_result_real("TubShTubeHoleDiam", ZARR19(comp::kBaffles));
}

}  // namespace

void B_bmain2() {
    // The code family chooses the pages of the first section; date, time
    // and base name are shown in every page heading.
    const std::int64_t code_family = whole_number(CODE_FAMILY());
    std::int64_t status = 0;
    std::int64_t option = 0;
    FixedText<8> unused;
    B_SYSSRV(2, status, CURRENT_AREA.date.c, 8, CURRENT_AREA.time.c, 8, unused.c, 8, option);
    B_SYSSRV(13, status, CURRENT_AREA.base_name.c, 8, unused.c, 8, unused.c, 8, option);
    send_trace(1, " B_bmain2 - Entering Vanto output section");

    // No console replies for the report.
    if (RAW_INPUT(in::kNoConsoleReplies) == 1.0f) {
        IO_UNITS(io::kConsoleInput) = 0;
        ZDIMI(cmw::kNoConsoleReplies) = -5.0f;
    }

    // The report language of the input, for the vocabularies and the forms.
    if (const std::string_view language = language_of_input_item(RAW_INPUT(in::kReportLanguage)); !language.empty()) {
        REPORT_LANGUAGE.assign(language);
        B_FORM("SN ", language, PAGE_STREAM, "", FORM_REPLY);
    }

    // Design code 2: the change-code array as run set-up saved it. A file
    // that cannot be read back leaves the array as the calculation has it
    // and the output goes on.
    if (DESIGN_CODE() == 2.0f) read_change_array_40();

    // A run letter for the page headings; user materials met by the body
    // flanges need no more entry.
    RUN_CONTROL(rc::kReportCounter) += 1.0f;
    if (RUN_CONTROL(rc::kFlangeWord) > 0.0f && RUN_CONTROL(rc::kUserMaterialsDone) <= 0.0f)
        RUN_CONTROL(rc::kUserMaterialsDone) = 1.0f;

    // The report's texts in the report language: labels, notes and the
    // component names.
    B_RDVOCB("B_BVOC", "LAN", VOCAB_BVOC.text);
    B_RDVOCB("B_BVOS", "LAN", VOCAB_BVOS.text);
    B_RDVOCB("B_BVOD", "LAN", VOCAB_BVOD.text);
    if (exchanger_has_no_bundle()) use_no_bundle_names(VOCAB_BVOS.text, kBvosLayout, kBvosFirstNameRecord);
    if (packed_ring_bolting()) use_packed_ring_names(VOCAB_BVOS.text, kBvosLayout, kBvosFirstNameRecord);

    // Nozzle designators in the names; report values and labels in the
    // run's unit system.
    run_module("B_NZCNAM", B_NZCNAM);
    write_component_names();
    const bool units_changed = whole_number(UNIT_SYSTEM()) != whole_number(RAW_INPUT(in::kInputUnitSystem));
    B_LINEM(whole_number(UNIT_SYSTEM()));
    RUN_CONTROL(rc::kUnitsSetWord) = 1.0f;
    CURRENT_COMPONENT() = 0.0f;

    // The report opens with its title block, the design conditions and the
    // code basis, before the collectors' summary page.
    write_cover_sheet(kDestination);
    write_code_basis_page(kDestination);

    // The result collectors.
    run_module("B_RMATS", B_RMATS);
    run_module("B_RDESG", B_RDESG);
    run_module("B_RCOVC", B_RCOVC);
    run_module("B_RKETB", B_RKETB);
    run_module("B_RNOZ", B_RNOZ);
    run_module("B_RNZFL", B_RNZFL);
    run_module("B_RDOME", B_RDOME);
    run_module("B_RBRFL", B_RBRFL);
    // A Division 2 run's first page says which allowable stresses it took.
    allowable_stresses_page();
    // The first sheet holds the job, its conditions and basis alone.
    write_page_break();
    if (!exchanger_has_no_bundle()) {
        run_module("B_RTSHT", B_RTSHT);
        run_module("B_OTSSUM", B_OTSSUM);
    }
    if (DESIGN_CODE() == 2.0f && RAW_INPUT(in::kVesselOrientation) != 2.0f) run_module("B_RSUP2", B_RSUP2);
    else run_module("B_RSUPS", B_RSUPS);
    run_module("B_RLUGS", B_RLUGS);
    run_module("B_RFITS", B_RFITS);
    run_module("B_RLENS", B_RLENS);

    // The report sections, then the run's failures as the host's closing
    // line names them, the pages' own findings included.
    report_sections(code_family);
    write_failed_checks_page(kDestination);

    // After the last report section the change codes apply once more,
    // over what the calculation left in the same items.
    std::int64_t changed_units = 0;
    std::int64_t requested_units = 0;
    run_module("B_CHANGE", B_CHANGE, 1, changed_units, 7, requested_units);
    if (requested_units > 0 || units_changed) B_LINEM(whole_number(UNIT_SYSTEM()));

    // The hand-over files; the closure flanges and the ring results
    // are results of the run, whatever became of those files.
    write_output_handover_files();
    clear_closure_flanges();
    write_ring_results();

    send_trace(1, " B_bmain2 - Exiting Vanto output section");
}
