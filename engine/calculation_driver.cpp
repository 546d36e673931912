#include "engine/calculation_driver.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "bundle/baffle_tube_holes.h"
#include "bundle/bundle_setup.h"
#include "bundle/tube_holes.h"
#include "checks/cover_geometry.h"
#include "checks/code4_checks.h"
#include "checks/empty_step.h"
#include "checks/final_checks.h"
#include "checks/fitting_locations.h"
#include "checks/heat_treatment.h"
#include "checks/high_pressure_closure.h"
#include "checks/lifting_lugs.h"
#include "checks/material_reconciliation.h"
#include "checks/nozzle_elevations.h"
#include "checks/nozzle_orientations.h"
#include "checks/overall_dimensions.h"
#include "checks/test_pressures.h"
#include "checks/tube_layout_save.h"
#include "checks/vessel_dimensions.h"
#include "common/component_master.h"
#include "common/component_store.h"
#include "common/current_area.h"
#include "common/io_units.h"
#include "common/nozzle_load_runs.h"
#include "common/raw_input.h"
#include "common/report_data.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "common/trace_control.h"
#include "common/vocabularies.h"
#include "engine/handover_files.h"
#include "services/loop_codes.h"
#include "services/message_recorder.h"
#include "engine/module_calls.h"
#include "services/rounding.h"
#include "services/system_services.h"
#include "services/trace.h"
#include "services/vocabulary_loader.h"
#include "flanges/body_flange_driver.h"
#include "flanges/flange_defaults.h"
#include "flanges/standard_nozzle_flanges.h"
#include "input/assignment.h"
#include "input/change_codes.h"
#include "input/design_code_record.h"
#include "input/input_warnings.h"
#include "input/unit_conversion.h"
#include "input/unit_defaults.h"
#include "materials/design_basis.h"
#include "materials/general_defaults.h"
#include "materials/material_library.h"
#include "materials/material_records.h"
#include "materials/user_materials.h"
#include "nozzles/nozzle_design.h"
#include "nozzles/nozzle_loads_default.h"
#include "nozzles/nozzle_loads_parametric.h"
#include "nozzles/nozzle_setup.h"
#include "nozzles/wrc/wrc_driver.h"
#include "platform/ornith.h"
#include "platform/tessin.h"
#include "pressure_parts/head_components.h"
#include "pressure_parts/kettle_shell.h"
#include "pressure_parts/shell_components.h"
#include "report/form_pages.h"
#include "report/line_composer.h"
#include "supports/design_loads.h"
#include "supports/saddle_design.h"
#include "supports/saddle_dimensions.h"
#include "supports/saddle_div2.h"
#include "supports/vertical_supports.h"
#include "supports/weights.h"
#include "supports/wind_seismic.h"
#include "supports/zick_analysis.h"
#include "tubesheets/drivers/tubesheet_driver.h"
#include "common/whole_number.h"

CalculationDriverBlock CALCULATION_DRIVER;

static const RunReset reset_calculation_driver{[] { CALCULATION_DRIVER = {}; }};

namespace {

CalculationDriverBlock& W = CALCULATION_DRIVER;

// Saddle positions closer than this (model length unit) are the same.
constexpr float kSaddleSpacingTolerance = 0.01f;

// Where the driver goes next.
enum class Step {
    kPass,        // a calculation pass: input processing and component set-up
    kGeometry,    // the geometry loop from its start
    kFrontHead,   // the front head of the geometry with a tube bundle
    kRearHead,    // its rear head and bundle
    kTubesheets,  // its body flanges, tubesheets and re-entry tests
    kDimensions,
    kWeights,
    kSupports,
    kSaddles,
    kFinal,
    kRefused,     // the input is no exchanger's: no design, the hand-over files only
};


bool exchanger_has_no_bundle() { return EXCHANGER_TYPE() == static_cast<float>(exch::kNoBundle); }

// A message of the driver for `component`.
void driver_message(std::int64_t number, std::int64_t kind, float component, float value1, float value2 = 0.0f,
                    std::int64_t int1 = 0) {
    CURRENT_COMPONENT() = component;
    B_MESSAG(number, kind, int1, 0, 0, value1, value2, 0.0f, 0.0f);
}

// A loop stopped by its pass limit while it still asked for another pass:
// one Error per loop and run, for the run as a whole, with the loop and its
// limit.
void report_loop_limit(std::int64_t which, std::int64_t limit) {
    const std::int64_t bit = std::int64_t{1} << (which - 1);
    if ((W.limits_reported & bit) != 0) return;
    W.limits_reported |= bit;
    driver_message(msg::kLoopLimit, msg::kError, 0.0f, static_cast<float>(which), static_cast<float>(limit));
}

// A calculation pass up to the geometry: host settings, unit system, input
// processing, design basis and the set-up of the components.
Step calculation_pass() {
    W.geometry_passes = 0;
    W.front_extra_length = 0.0f;
    W.rear_extra_length = 0.0f;

    // The host's ASME data edition year and material-standard option;
    // whether the report goes to the RTF library.
    CODE_EDITION_YEAR() = static_cast<float>(ornith_asme_edition_year());
    HOST_MATERIAL_OPTION() = static_cast<float>(ornith_material_option());
    B_RTFON(RTF_FLAG);

    // The input's unit system; a code not given means US customary.
    const float units = RAW_INPUT(in::kInputUnitSystem) > 0.0f ? RAW_INPUT(in::kInputUnitSystem) : 1.0f;
    UNIT_SYSTEM_SLOT() = units;
    UNIT_SYSTEM() = units;
    RUN_UNITS() = units;

    // The vessel's division and class to the ASME material library.
    const float division_class = vessel_division_class();
    TESSIN_SETVESSELDIVCLASSASME(&division_class);

    // The component names and labels in the report language; a
    // message 0 records nothing that reaches the host.
    B_RDVOCB("B_BVOC", "LAN", VOCAB_BVOC.text);
    B_MESSAG(msg::kNone, msg::kWarning, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);

    // Change codes over the input items, then the input assignment.
    std::int64_t changed_units = 0;
    std::int64_t requested_units = 0;
    run_module("B_CHANGE", B_CHANGE, 1, changed_units, 7, requested_units);
    run_module("B_ASSIGN", B_ASSIGN);
    // The design code as the input gave it, before the design basis makes a
    // code not given into 1.
    W.design_code_copy = whole_number(DESIGN_CODE());

    // Notes on the code edition and the unit system of design code 3,
    // for the run as a whole.
    if (CODE_EDITION_YEAR() == 1998.0f && W.design_code_copy <= 1)
        driver_message(msg::kCodeEdition1998, msg::kNote, 0.0f, CODE_EDITION_YEAR());
    if (W.design_code_copy == 3 && UNIT_SYSTEM() != 2.0f) driver_message(msg::kSiCodeWithoutSiUnits, msg::kWarning, 0.0f, 0.0f);

    // The report notes a detail trace that is switched on.
    if (TRACE_CONTROL.word(1) == "TRAC")
        B_LINE(IO_UNITS(io::kReportOutput), "0", 0, "C01L25", 0, "+++ Tracing option on +++", 0);

    // Another unit system asked for by the change codes converts the
    // assigned input; then the design basis.
    if (changed_units > 0) run_module("B_UNITCV", B_UNITCV);
    run_module("B_PLSET", B_PLSET);
    RUN_CONTROL(rc::kFlangeWord) = 0.0f;
    RUN_CONTROL(rc::kPageWord) = 0.0f;
    RUN_CONTROL(rc::kLocalLoadWord) = 0.0f;

    // Date, time and base name shown in every page heading.
    std::int64_t status = 0;
    std::int64_t option = 0;
    FixedText<8> unused;
    B_SYSSRV(2, status, CURRENT_AREA.date.c, 8, CURRENT_AREA.time.c, 8, unused.c, 8, option);
    B_SYSSRV(13, status, CURRENT_AREA.base_name.c, 8, unused.c, 8, unused.c, 8, option);
    const std::string date(CURRENT_AREA.date.view());
    const std::string time(CURRENT_AREA.time.view());
    send_trace(1, " Date: " + date + " Time: " + time);
    send_trace(1, " B_bmain1 - Entering Vanto calculation section");

    // Without a tube bundle the parts at the tubesheet positions take
    // their no-bundle names.
    if (exchanger_has_no_bundle()) use_no_bundle_names(VOCAB_BVOC.text, kBvocLayout, kBvocFirstNameRecord);

    // Unit defaults, the record of design codes 2 and 3, input
    // warnings, user materials, general defaults, radiography, nozzle and
    // flange set-up and the material records.
    run_module("B_SETMEA", B_SETMEA);
    if (W.design_code_copy == 2 || W.design_code_copy == 3) run_module("B_MODSET", B_MODSET);
    run_module("B_WARN", B_WARN);
    // An input refused as the size of no exchanger ends the calculation here.
    if (dimension_refused()) return Step::kRefused;
    const std::int64_t all_user_materials = 0;
    const float none = 0.0f;
    run_module("B_PROPDM", B_PROPDM, all_user_materials, none, none, UNIT_SYSTEM());
    run_module("B_GENSET", B_GENSET);
    if (ZDIMH(slot::kExchanger) == 2.0f || RAW_INPUT(in::kShellFullRadiography) == 2.0f || RAW_INPUT(in::kTubeSideFullRadiography) == 2.0f ||
        RAW_INPUT(in::kShellLethalService) == 1.0f || RAW_INPUT(in::kTubeSideLethalService) == 1.0f)
        run_module("B_RADSET", B_RADSET);
    run_module("B_NZSET", B_NZSET);
    run_module("B_FLSET", B_FLSET);
    RUN_CONTROL(rc::kFloatingHeadWord) = 1.0f;
    run_module("B_ANSI", B_ANSI);
    run_module("B_MATREC", B_MATREC);
    return Step::kGeometry;
}

// The geometry of an exchanger without a tube bundle: shell and heads,
// the shell made longer by what the ends without a flange add, the ends
// calculated again on that shell, and the body flanges.
Step no_bundle_geometry() {
    auto shell_length_from_dimensions = [] {
        ZDIMG(comp::kShell) = std::max(ZDIMC(comp::kShell), ZDIMD(comp::kShell));
    };
    auto flat_end = [](float type) { return type == 4.0f || type == 6.0f; };

    if (flat_end(ZTYP(comp::kFrontHeadCover)) || flat_end(ZTYP(comp::kRearHeadCover))) {
        if (ZARR23(comp::kShell) <= 0.0f) shell_length_from_dimensions();
        run_module("B_SHELL", B_SHELL);
    }
    run_module("B_FRHEAD", B_FRHEAD);
    run_module("B_REHEAD", B_REHEAD);

    struct End {
        int cover;   // the head cover component
        int flange;  // its body flange; an end without one adds to the shell
        int slot;    // the end's own slot
        float& extra_length;
        bool marked = false;
    };
    End ends[] = {{comp::kFrontHeadCover, 17, 8, W.front_extra_length},
                  {comp::kRearHeadCover, 18, 9, W.rear_extra_length}};
    if (ZARR23(comp::kShell) <= 0.0f) {
        shell_length_from_dimensions();
        W.front_extra_length = 0.0f;
        W.rear_extra_length = 0.0f;
        for (End& e : ends) {
            if (ZMAT(e.flange) > 0.0f) continue;
            const float type = ZTYP(e.cover);
            if (type == 2.0f || type == 3.0f || type == 7.0f) {
                ZDIMG(comp::kShell) +=
                    ZNO(e.cover) + (ZDIMB(e.cover) - ZNO(e.cover) - ZTKS(e.cover) + ZARR17(e.cover)) / 3.0f;
            } else if (type == 6.0f && ZARR24(e.slot) != 2.0f) {
                e.extra_length = ZDIMB(e.cover);
                // Slot 8 decides for both ends.
                if (ZARR31(cmw::kShellKeepsThickness) <= 0.0f) ZTKS(comp::kShell) = 0.0f;
                e.marked = true;
            }
        }
    }
    if (ends[0].marked || ends[1].marked) ZDIMG(comp::kShell) += W.front_extra_length + W.rear_extra_length;

    run_module("B_SHELL", B_SHELL);
    for (const End& e : ends) {
        if (!e.marked) continue;
        if (ZARR19(e.slot) <= 0.0f) ZARR26(e.slot) = ZTKS(comp::kShell);
        ZARR27(e.slot) = ZARR24(e.slot);
        if (e.cover == comp::kFrontHeadCover) run_module("B_FRHEAD", B_FRHEAD);
        else run_module("B_REHEAD", B_REHEAD);
    }
    run_module("B_FLGS", B_FLGS);
    return Step::kDimensions;
}

// The geometry loop from its start; after the recompute asked for by the
// wind loads, a bundle's geometry starts at its body flanges.
Step geometry() {
    if (exchanger_has_no_bundle()) return no_bundle_geometry();
    if (W.flange_recompute_flag != 0) return Step::kTubesheets;
    run_module("B_SHELL", B_SHELL);
    if (whole_number(ZTYP(comp::kShell) / 10.0f) == 6 || ZMAT(comp::kKettleShell) > 0.0f) run_module("B_KETTLE", B_KETTLE);
    run_module("B_TUBHOL", B_TUBHOL);
    return Step::kFrontHead;
}

// The front head; after the head redo of the front only, on to the weights.
Step front_head() {
    run_module("B_FRHEAD", B_FRHEAD);
    if (W.rear_redo_flag == 0 && W.front_redo_flag != 0) return Step::kWeights;
    return Step::kRearHead;
}

// The rear head and the bundle; after a head redo of the rear, on to the
// weights.
Step rear_head() {
    run_module("B_REHEAD", B_REHEAD);
    if (W.rear_redo_flag != 0) return Step::kWeights;
    run_module("B_BUNDLE", B_BUNDLE);
    return Step::kTubesheets;
}

// The notes on the geometry once it has settled.
void geometry_notes() {
    for (const int c : {comp::kFrontTubesheet, comp::kRearTubesheet})
        if (ZARR30(c) > 0.0f && RAW_INPUT(in::kShellBandThickness) < ZARR30(c))
            driver_message(msg::kTubesheetGeometryNote, msg::kNote, static_cast<float>(c), ZARR30(c));
    if (RAW_INPUT(in::kTubesheetDesignFor) == 2.0f && ZTKS(comp::kShell) < ZARR19(comp::kShell))
        driver_message(msg::kTubesheetGeometryNote, msg::kNote, static_cast<float>(comp::kFrontTubesheet), ZARR19(comp::kShell));
    for (const int c : {comp::kFrontHeadCylinder, comp::kRearHeadCylinder})
        if (ZARR16(c) > 0.0f && (ZARR19(c) <= 0.0f || ZARR19(c) < ZARR16(c)))
            driver_message(msg::kHeadCylinderNote, msg::kNote, static_cast<float>(c), ZARR16(c));
}

// Body flanges and tubesheets, then the tests that send the geometry round
// again: the first that applies decides.
Step tubesheets() {
    run_module("B_FLGS", B_FLGS);
    run_module("B_TSDRV", B_TSDRV, W.tubesheet_flag);

    // A re-entry the pass limit stops is left out and the tests go on.
    ++W.geometry_passes;
    bool stopped = false;
    auto may_reenter = [&] {
        if (W.geometry_passes < kGeometryPassLimit) return true;
        stopped = true;
        return false;
    };
    const bool tubesheet_design_for = RAW_INPUT(in::kTubesheetDesignFor) == 2.0f || RAW_INPUT(in::kTubesheetDesignFor) == 3.0f;

    // A floating head whose tubesheet flange needs a thicker component 25.
    if (EXCHANGER_TYPE() == static_cast<float>(exch::kFloatingHead) && ZNO(comp::kExtraFlangeB) == 4.0f) {
        const float inch = LENGTH_PER_INCH();
        const float v = ZTKS(comp::kRearTubesheet) - ZDIMC(comp::kRearTubesheet) - 0.375f * inch + inch;
        const float r = B_ROUND(v, 1.0f, RUN_CONTROL(rc::kRound1));
        if (r > ZTKS(comp::kExtraFlangeB) && RAW_INPUT(in::kBackingRingThickness) <= 0.0f && may_reenter()) {
            ZTKS(comp::kExtraFlangeB) = 0.0f;
            RAW_INPUT(in::kBackingRingThickness) = r;
            ZARR16(comp::kExtraFlangeB) = r;
            return Step::kGeometry;
        }
    }
    // The ASME fixed-tubesheet analysis failed: the whole calculation once
    // more with the alternative method.
    if (ZARR16(comp::kKettleWeir) == 1.0f && W.restart_done == 0 && RAW_INPUT(in::kExpansionJoint) != 2.0f && RAW_INPUT(in::kExpansionJointKind) == 0.0f) {
        RAW_INPUT(in::kExpansionJoint) = 2.0f;
        RAW_INPUT(in::kExpansionJointKind) = 3.0f;
        W.restart_done = 1;
        ZARR16(comp::kKettleWeir) = 0.0f;
        return_to_input_units();
        return Step::kPass;
    }
    // A tubesheet-driven shell dimension that grew.
    if (tubesheet_design_for && ZARR19(comp::kShell) > 0.0f && ZARR19(comp::kShell) > W.ts_dimension_max &&
        may_reenter()) {
        W.ts_dimension_max = ZARR19(comp::kShell);
        if (RAW_INPUT(in::kJointHeight) <= 0.0f) ZOD(comp::kExpansionJoint) = 0.0f;
        if (RAW_INPUT(in::kJointDiameter) <= 0.0f) ZDIMI(comp::kJointShape) = 0.0f;
        if (RAW_INPUT(in::kJointLength) <= 0.0f) ZDIMI(comp::kJointSize) = 0.0f;
        return Step::kFrontHead;
    }
    // The tubesheet design thickened a neighbouring part.
    if (tubesheet_design_for && W.tubesheet_flag == 1 && may_reenter()) {
        if (ZARR31(comp::kFrontTubesheet) <= 0.0f) ZTKS(comp::kFrontTubesheet) = 0.0f;
        if (ZARR31(comp::kRearTubesheet) <= 0.0f) ZTKS(comp::kRearTubesheet) = 0.0f;
        if (INPUT_SPECIFIED(in::kTubesheetDesignFor) == 0.0f) RAW_INPUT(in::kTubesheetDesignFor) = 1.0f;
        if (ZTYP(comp::kRearHeadCylinder) >= 41.0f && ZTYP(comp::kRearHeadCylinder) <= 49.0f) {
            if (RAW_INPUT(in::kTubeCount) <= 0.0f) ZNO(comp::kTubes) = 0.0f;
            if (RAW_INPUT(in::kOuterTubeLimit) <= 0.0f) ZDIMI(comp::kTubes) = 0.0f;
            ZMAT(comp::kRearShellFlange) = 0.0f;
        }
        return Step::kFrontHead;
    }
    // A front tubesheet smaller than the diameter the analysis needs.
    if (RAW_INPUT(in::kTubesheetType) == 1.0f && ZARR20(comp::kShell) > 0.0f && RAW_INPUT(in::kFrontTubesheetOutsideDiameter) <= 0.0f &&
        ZARR20(comp::kShell) > ZOD(comp::kFrontTubesheet) && may_reenter()) {
        ZOD(comp::kFrontTubesheet) = ZARR20(comp::kShell);
        return Step::kFrontHead;
    }

    if (stopped) report_loop_limit(loop::kGeometry, kGeometryPassLimit);
    geometry_notes();
    return Step::kDimensions;
}

// Dimensions, nozzles, nozzle loads and elevations; a head whose nozzle
// elevations ask for it is calculated again.
Step dimensions() {
    run_module("B_OVRDIM", B_OVRDIM);
    if (ZDIMC(slot::kExchanger) <= 1.0f && ZMAT(comp::kSupportFirst) > 0.0f) run_module("B_SUPDIM", B_SUPDIM);
    run_module("B_NOZZLS", B_NOZZLS);
    run_module("B_FITLOC", B_FITLOC);

    // The nozzle-load method: input item 224, else item 1798 when the host
    // specified it, else the installation's standard rule. The two sources
    // number the methods apart.
    std::int64_t& method = W.nozzle_load_method;
    bool default_loads = false;
    bool wrc_loads = false;
    bool parametric_loads = false;
    if (RAW_INPUT(in::kNozzleLoadMethod) > 0.0f) {
        method = whole_number(RAW_INPUT(in::kNozzleLoadMethod));
        default_loads = method == 0 || method == 1 || method == 3;
        wrc_loads = method == 2 || method == 4;
        parametric_loads = method >= 3;
    } else {
        method = INPUT_SPECIFIED(in::kDefaultNozzleLoadMethod) == 1.0f ? whole_number(RAW_INPUT(in::kDefaultNozzleLoadMethod)) : 0;
        if (method == 0) method = whole_number(RUN_CONTROL(rc::kNozzleLoadRule));
        default_loads = method == 1 || method == 4;
        wrc_loads = method == 2 || method == 5 || method == 6;
        parametric_loads = method >= 3 && method <= 5;
        if (method == 6) ZARR20(slot::kTubesheetTubeSide) = 1.0f;
    }
    // The nozzle section's load pages follow the method that ran, whichever
    // input chose it.
    if (default_loads) {
        run_module("B_NZLDET", B_NZLDET);
        NOZZLE_LOAD_RUNS.default_loads_ran = 1;
    }
    if (wrc_loads) {
        run_module("B_WRCGEN", B_WRCGEN);
        NOZZLE_LOAD_RUNS.wrc_loads_ran = 1;
    }
    if (parametric_loads) run_module("B_NZFLLD", B_NZFLLD);

    run_module("B_NOZELV", B_NOZELV);
    if (ZARR16(comp::kSupportC) > 0.0f && ZARR17(comp::kSupportC) > 0.0f) W.front_redo_flag = 1;
    if (ZARR16(comp::kSupportD) > 0.0f && ZARR17(comp::kSupportD) > 0.0f) W.rear_redo_flag = 1;
    if (W.front_redo_flag != 0) return Step::kFrontHead;
    if (W.rear_redo_flag != 0) return Step::kRearHead;
    return Step::kWeights;
}

// Baffle tube holes, vessel dimensions and weights.
Step weights() {
    run_module("B_BAFHOL", B_BAFHOL);
    run_module("B_MSCDIM", B_MSCDIM);
    run_module("B_MASS2", B_MASS2);
    W.zick_redo_flag = 0;
    return Step::kSupports;
}

// Wind and seismic loads, vertical supports, user design loads.
Step supports() {
    // After the geometry recomputation the wind and seismic loads are kept,
    // except when the Zick analysis placed the saddles elsewhere than the
    // spacing they were split over.
    if (W.flange_recompute_flag == 0 || W.saddle_loads_redo == 1)
        run_module("B_WINDQU", B_WINDQU, W.support_offset, W.again);

    const float orientation = ZDIMC(slot::kExchanger);
    if (orientation == 2.0f && ZMAT(comp::kSupportFirst) > 0.0f) {
        run_module("BDVERSUP", BDVERSUP, W.support_offset, W.support_comparison);
        const float support_kind = ZARR17(slot::kTubesheetTubeSide);
        if (support_kind != 3.0f && support_kind != 4.0f) {
            ++W.vert_support_passes;
            // The supports are designed again while the wind and seismic
            // calculation still moves their offset.
            const bool moved = std::fabs(W.support_offset - W.support_comparison) > 0.01f;
            W.support_comparison = W.support_offset;
            if (moved) {
                if (W.vert_support_passes < kVerticalSupportPassLimit) return Step::kSupports;
                report_loop_limit(loop::kVerticalSupports, kVerticalSupportPassLimit);
            }
        }
    }

    if (W.again == 1.0f && W.flange_recompute_flag == 0) {
        W.flange_recompute_flag = 1;
        ZARR16(slot::kSideExtra) = 1.0f;
        return Step::kGeometry;
    }
    if (RAW_INPUT(in::kDesignLoads) == 2.0f) run_module("B_DESLDS", B_DESLDS);
    if (orientation == 2.0f || (orientation == 1.0f && ZARR16(slot::kTubesheetTubeSide) == -1.0f))
        return Step::kFinal;
    return Step::kSaddles;
}

// The distance between the two saddles, in the model's length unit.
float saddle_spacing() { return ZDIMA(comp::kSupportFirst + 1) - ZDIMA(comp::kSupportFirst); }

// Zick analysis and saddle design of a horizontal exchanger.
Step saddles() {
    // The wind and seismic loads split their overturning over the saddle
    // spacing they found; the analysis places the saddles only now. A
    // placement that changes the spacing takes the support loop once more,
    // so that the loads, the analysis and the saddle design stand on one
    // pair of saddle positions.
    const float spacing_before = saddle_spacing();
    run_module("B_ZICANA", B_ZICANA);
    const bool spacing_changed = std::fabs(saddle_spacing() - spacing_before) > kSaddleSpacingTolerance;
    if ((ZARR25(slot::kTubesheetShellSide) == 1.0f || spacing_changed) && W.zick_redo_flag == 0) {
        W.zick_redo_flag = 1;
        W.saddle_loads_redo = 1;
        return Step::kSupports;
    }
    W.saddle_loads_redo = 0;

    const float orientation = ZDIMC(slot::kExchanger);
    const bool saddles_present = ZMAT(comp::kSupportFirst) > 0.0f;
    if (W.design_code_copy <= 1 && orientation == 1.0f && saddles_present) {
        run_module("B_SADDES", B_SADDES, W.saddle_width);
        const bool width_changed = W.saddle_width != ZNO(slot::kSupportDetails);
        if (width_changed && W.saddle_redo_count < kSaddleRedoLimit) {
            ++W.saddle_redo_count;
            return Step::kSaddles;
        }
        if (width_changed) report_loop_limit(loop::kSaddleWidth, kSaddleRedoLimit);
        const float design_width = ZARR18(comp::kSupportFirst);
        const float zick_width = ZARR21(comp::kSupportFirst);
        const bool wider = design_width > 0.0f && zick_width > 0.0f && design_width > zick_width;
        if (wider && W.saddle_width_redo_count < kSaddleRedoLimit) {
            ++W.saddle_width_redo_count;
            return Step::kSaddles;
        }
        if (wider) report_loop_limit(loop::kWearPlate, kSaddleRedoLimit);
    }

    if (RAW_INPUT(in::kVesselOrientation) <= 1.0f) {
        W.div2_saddle_selector = whole_number(std::max(RAW_INPUT(in::kDivision2Saddle), RAW_INPUT(in::kAsmeDivision)));
        if (W.div2_saddle_selector == 2) run_module("B_SAD415", B_SAD415);
    }
    if (W.design_code_copy <= 1 && saddles_present && orientation == 1.0f && W.div2_saddle_selector != 2 &&
        ZARR20(comp::kSupportFirst) == 1.0f)
        driver_message(msg::kSaddleFlagWithoutDiv2Check, msg::kWarning, static_cast<float>(comp::kSupportFirst), 0.0f, 0.0f, 1);
    return Step::kFinal;
}

// The hand-over files of the calculation; a file that cannot be written
// leaves out what follows it.
void handover_files() {
    const RecordBuffer master[] = {fort63_record()};
    if (write_handover_file(handover::kMasterUnit, 0, "DUSVUWZZ", master) == kIoOk) {
        const RecordBuffer run_words[] = {fort69_record()};
        write_handover_file(handover::kRunWordsUnit, 0, "DUSVOWZZ", run_words);
    }
}

// The final modules and the hand-over files of the calculation.
void final_modules() {
    // The closure is built and rated before the heat treatment reads its
    // thickness and the MAWP summary its row.
    if (ZTYP(comp::kFrontHeadCylinder) == 34.0f) run_module("B_DCLOSE", B_DCLOSE);
    if (DESIGN_CODE() <= 1.0f) run_module("B_PWHT", B_PWHT);
    if (W.design_code_copy <= 1) run_module("B_EMPTY", B_EMPTY);
    run_module("B_MAWPTP", B_MAWPTP);
    if (RAW_INPUT(in::kLiftingLugThickness) != -1.0f) run_module("B_LIFTGE", B_LIFTGE);
    run_module("B_NOZORI", B_NOZORI);
    run_module("B_VALCHK", B_VALCHK);

    handover_files();

    run_module("B_TLSAVE", B_TLSAVE);
    run_module("B_COVGEO", B_COVGEO);
    if (W.design_code_copy <= 1) run_module("B_FINCHK", B_FINCHK);
    if (W.design_code_copy == 4) run_module("B_RATCHK", B_RATCHK);
}

}  // namespace

void B_bmain1() {
    // Once per run: the component store opens its scratch file again at
    // its first use (the start-up closes it), the driver's loops start
    // afresh and each finding of the run reaches the host once per
    // component.
    STORE_READY_WORD() = 0.0f;
    std::int64_t status = 0;
    std::int64_t run_kind = 0;
    FixedText<1> none;
    B_SYSSRV(1, status, none.c, 1, none.c, 1, none.c, 1, run_kind);
    CALCULATION_DRIVER = {};
    NOZZLE_LOAD_RUNS = {};
    clear_message_table();

    Step step = Step::kPass;
    while (step != Step::kFinal && step != Step::kRefused) {
        switch (step) {
            case Step::kPass: step = calculation_pass(); break;
            case Step::kGeometry: step = geometry(); break;
            case Step::kFrontHead: step = front_head(); break;
            case Step::kRearHead: step = rear_head(); break;
            case Step::kTubesheets: step = tubesheets(); break;
            case Step::kDimensions: step = dimensions(); break;
            case Step::kWeights: step = weights(); break;
            case Step::kSupports: step = supports(); break;
            case Step::kSaddles: step = saddles(); break;
            case Step::kFinal:
            case Step::kRefused: break;
        }
    }
    if (step == Step::kRefused) handover_files();
    else final_modules();
    send_trace(1, " B_bmain1 - Exiting Vanto calculation section");
}
