#include "tubesheets/asme/floating_setup.h"
#include "tubesheets/asme/uhx_lookups.h"

#include <cmath>
#include <cstdint>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/conical_channel_results.h"
#include "common/floating_tubesheet_results.h"
#include "common/floating_tubesheet_section.h"
#include "common/pressure_units.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "common/ts_metal_temp.h"
#include "common/tube_joint.h"
#include "common/tubesheet_results.h"
#include "services/message_recorder.h"
#include "services/result_writers.h"
#include "materials/conversions.h"
#include "materials/material_lookup.h"
#include "materials/material_notes.h"
#include "materials/material_records.h"
#include "materials/material_result.h"
#include "tubesheets/asme/tubesheet_temperature.h"
#include "common/whole_number.h"

FloatingAnalysisWork UHXFLT_WORK;

// Put back from its load-time contents, writing only the pages a run changed.
static constexpr FloatingAnalysisWork kWorkLoaded{};
static const RunReset reset_floating_analysis{[] { restore_run_block(UHXFLT_WORK, kWorkLoaded); }};

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kWeldedTubeFactor = 0.85f;     // welded-tube allowables of II-D carry E = 0.85
constexpr float kDefaultPoisson = 0.3f;
constexpr float kReferenceF = 70.0f;           // room temperature of the allowables, F
constexpr float kReferenceC = 20.0f;           // cold reference of the German-code families, C

FloatingAnalysisWork& work() { return UHXFLT_WORK; }
float& rec(int word) { return COMPONENT_RECORD(word); }

bool item_given(int item) { return RAW_INPUT(item) > 0.0f; }
float given_or(int item, float value, float factor = 1.0f) {
    return item_given(item) ? RAW_INPUT(item) * factor : value;
}

// One look-up of the material data at `temperature` (kept: the look-up may
// change its copy).
float look(std::int64_t kind, float material, float temperature) {
    return uhx_look(kind, material, temperature, CURRENT_COMPONENT());
}
float poisson(float material, float temperature, int item) {
    const float zero = 0.0f;
    B_MATPRP(prop::kGeneral, material, temperature, zero, zero);
    const float nu = given_or(item, MATERIAL_RESULT.words(mres::kPoisson));
    return nu > 0.0f ? nu : kDefaultPoisson;
}
// Library moduli are in millions of the stress unit, expansion coefficients
// in millionths per degree.
float modulus(float material, float temperature) { return look(prop::kModulus, material, temperature) * 1.0e6f; }
float expansion(float material, float temperature) {
    return look(prop::kExpansion, material, temperature) / 1.0e6f;
}
// Allowable stress; a welded tube's (note G24 or G14) is divided by 0.85, as
// UHX lets the tubesheet rules take the seamless value.
float allowable(float material, float temperature, bool welded) {
    const float s = look(prop::kAllowable, material, temperature);
    return welded ? s / kWeldedTubeFactor : s;
}
bool welded_note(float material) {
    FixedText<3> text;
    text.blank();
    float limit = 0.0f, doubled = 0.0f, note_flag = 0.0f;
    const float zero = 0.0f;
    B_MATNOT(material, text, limit, zero, zero, doubled, note_flag);
    return note_flag == 1.0f;
}

char front_letter(std::int64_t front_code, float option_a1, std::int64_t b_option, std::int64_t e_option,
                  bool flange17, bool flange21) {
    char letter = 'd';
    if (front_code == 1 || front_code == 2) {
        if (option_a1 == 1.0f) letter = 'a';
        if (flange17 && b_option == 2) letter = 'b';
        if (flange21 && e_option == 1) letter = 'e';
        // A head welded to the tubesheet (e-option 1) with the shell flange
        // gone as well: the input took both joints away, so the tubesheet is
        // integral with the channel and the shell, never gasketed on both.
        if (e_option == 1 && !flange17 && !flange21) letter = 'a';
    }
    if (front_code == 4) letter = 'a';
    if (front_code == 3) letter = 'e';
    return letter;
}

char rear_letter(std::int64_t rear_code) {
    switch (rear_code) {
        case 4: return 'A';
        case 6: return 'B';
        case 5: return 'C';
        case 8: return 'D';
        default: return kNoFloatingLetter;
    }
}

std::int64_t configuration_of(char letter) {
    switch (letter) {
        case 'a': return 1;
        case 'b': return 2;
        case 'e': return 3;
        default: return 4;
    }
}

bool gasketed_both_sides(char letter) { return letter == 'd' || letter == 'B' || letter == 'C' || letter == 'D'; }

// A replacement word of the flange-load table: the flange-load words 65-71
// of the tubesheet results are filled by no design of this system, so a word
// that is not positive leaves the entry as the flange design set it.
void replace_load(std::int64_t load_case, std::int64_t side, float value) {
    if (value > 0.0f) TSR_ASME_TABLE(load_case, side) = value;
}

// The factor a rating's trial takes the flange loads of the flanges built
// with (floating_trial_flange_loads); 1 in a run of its own.
float g_flange_load_factor = 1.0f;
const RunReset reset_flange_load_factor{[] { g_flange_load_factor = 1.0f; }};

// The flange-load table W(s, k) of the side and the replacements of
// the gasketed letters.
void flange_load_table(char front, char rear) {
    FloatingAnalysisWork& w = work();
    for (std::int64_t k = 1; k <= kFloatingCases; ++k) TSR_ASME_TABLE(k, w.side) = w.flange_load;
    w.load_case_counter = kFloatingCases + 1;
    if (RAW_INPUT(in::kTubesheetFlangeLoadLarger) != 1.0f) {
        auto word = [](int first, std::int64_t side) { return TUBESHEET_SIDE_RESULTS(first - 1 + side); };
        const float w65 = word(tsr::kFlgLoadOper, 1), w66 = word(tsr::kFlgLoadOper, 2);
        const float w67 = word(tsr::kFlgWord67, 1);
        const float w69 = word(tsr::kFlgLoadGasket, 1), w70 = word(tsr::kFlgLoadGasket, 2);
        const float w71 = word(tsr::kFlgWord71, 1);
        auto operating = [](float value) {
            for (std::int64_t k = 5; k <= kFloatingCases; ++k) replace_load(k, 1, value);
        };
        if (front == 'b') {
            replace_load(1, 1, w65);
            TSR_ASME_TABLE(2, 1) = 0.0f;
            replace_load(3, 1, w65);
            TSR_ASME_TABLE(4, 1) = 0.0f;
            operating(w69);
        } else if (front == 'e') {
            TSR_ASME_TABLE(1, 1) = 0.0f;
            replace_load(2, 1, w67);
            replace_load(3, 1, w67);
            TSR_ASME_TABLE(4, 1) = 0.0f;
            operating(w71);
        } else if (front == 'd') {
            replace_load(1, 1, w65);
            replace_load(2, 1, w67);
            replace_load(3, 1, std::fmax(w65, w67));
            TSR_ASME_TABLE(4, 1) = 0.0f;
            operating(std::fmax(w69, w71));
        }
        if (rear == 'C') {
            replace_load(1, 2, w66);
            TSR_ASME_TABLE(2, 2) = 0.0f;
            replace_load(3, 2, w66);
            TSR_ASME_TABLE(4, 2) = 0.0f;
            for (std::int64_t k = 5; k <= kFloatingCases; ++k) replace_load(k, 2, w70);
        }
    }
    // A trial at a pressure above the design's takes the flanges' loads
    // raised with it: their operating bolt loads go with the pressure.
    if (g_flange_load_factor != 1.0f)
        for (std::int64_t k = 1; k <= kFloatingCases; ++k) TSR_ASME_TABLE(k, w.side) *= g_flange_load_factor;
    if (item_given(in::kTubesheetFlangeOperatingLoad)) {
        for (std::int64_t k = 1; k <= 4; ++k) TSR_ASME_TABLE(k, 1) = TSR_ASME_TABLE(k,
                                                             2) = RAW_INPUT(in::kTubesheetFlangeOperatingLoad);
        if (!item_given(in::kTubesheetFlangeSeatingLoad)) w.load_case_counter = 5;
    }
    if (item_given(in::kTubesheetFlangeSeatingLoad)) {
        for (std::int64_t k = 5; k <= kFloatingCases; ++k) TSR_ASME_TABLE(k, 1) = TSR_ASME_TABLE(k,
                                                                          2) = RAW_INPUT(in::kTubesheetFlangeSeatingLoad);
    }
    // A floating tubesheet integral with its head, or one without a flange
    // joint, carries no flange load.
    if (w.side == 2 && (rear == 'D' || rear == 'A')) {
        w.flange_load = 0.0f;
        for (std::int64_t k = 1; k <= tsr::kAsmeFlangeLoadRows; ++k) TSR_ASME_TABLE(k, 2) = 0.0f;
        w.load_case_counter = 14;
    }
}

// Units, the host's operating load cases, the stress tolerance of the
// iterations (psi, N/mm2, kgf/mm2) and the tube-joint code.
void units_and_host_cases() {
    FloatingAnalysisWork& w = work();
    const float units = UNIT_SYSTEM_SLOT();
    TS_METAL_TEMP(tmt::kUnitSystem) = units;
    w.modulus_factor = units > 1.0f ? 1000.0f : 1.0e6f;
    w.pressure_factor = input_pressure_to_side_unit(units);
    for (int i = 1; i <= 9; ++i) {
        TUBE_JOINT_DATA_BLOCK.operating_tube_temperature(i) = RAW_INPUT(1957 + i);
        TUBE_JOINT_DATA_BLOCK.operating_shell_temperature(i) = RAW_INPUT(1947 + i);
        TUBE_JOINT_DATA_BLOCK.operating_tube_pressure(i) = RAW_INPUT(1937 + i) * w.pressure_factor;
        TUBE_JOINT_DATA_BLOCK.operating_shell_pressure(i) = RAW_INPUT(1927 + i) * w.pressure_factor;
    }
    w.stress_tolerance = units <= 1.0f ? 0.01f : (units <= 2.0f ? 0.001f : 0.0001f);
    w.joint_code = ZDIMD(comp::kTubes);
}

// Words of the design loop, the options and the fluid temperatures.
void loop_words_and_options() {
    FloatingAnalysisWork& w = work();
    for (int word : {fts::kChannelThickness, fts::kTsStar, fts::kTcStar, fts::kTStar, fts::kChannelStress})
        rec(word) = 0.0f;
    // The shell stresses too: a tubesheet whose shell step never runs (a
    // rear floating head, letters e and f) has none, and must not show those
    // the other tubesheet's analysis left in the record.
    for (int word = fts::kShellMembrane; word <= fts::kShellAllowable; ++word) rec(word) = 0.0f;
    for (int word = fts::kNegativeTubeStress; word <= fts::kTubeLoadCopy; ++word) rec(word) = 0.0f;
    rec(fts::kShellFactor) = 1.0f;
    rec(fts::kChannelFactor) = 1.0f;
    w.restart_marker = w.lowering_counter = 0;
    w.shell_simply_supported = w.channel_simply_supported = 0;
    w.channel_code_marker = w.switch_flag = w.iteration_counter = 0;

    w.shear_diameter = given_or(in::kTubeFieldDiameter, ZDIMF(comp::kTubes));
    w.simply_supported_option = RAW_INPUT(in::kElasticPlasticOption);
    w.elastic_plastic_option = RAW_INPUT(in::kElasticPlasticOption2);
    if (w.simply_supported_option == 2.0f) w.elastic_plastic_option = 2.0f;
    rec(fts::kOuterTubeLimit) = ZDIMI(comp::kTubes);
    w.thermal_option = RAW_INPUT(in::kRadialThermalOption);

    for (int i = 0; i < 4; ++i) TS_METAL_TEMP(tmt::kShellInletTemp + i) = RAW_INPUT(in::kShellInletTemperature + i);
    w.shell_fluid_mean = (RAW_INPUT(in::kShellInletTemperature) + RAW_INPUT(in::kShellOutletTemperature)) / 2.0f;
    w.tube_fluid_mean = (RAW_INPUT(in::kTubeSideInletTemperature) + RAW_INPUT(in::kTubeSideOutletTemperature)) / 2.0f;
}

// The tubesheet and its outside diameter A.
void tubesheet_and_outside(float code) {
    FloatingAnalysisWork& w = work();
    w.code = code;
    w.side = code == comp::kRearTubesheet ? 2 : 1;
    float outside = ZOD(whole_int(code));
    if (w.side == 1 && ZARR18(cmw::kFrontGasketDiameter) > 0.0f) outside = ZARR18(cmw::kFrontGasketDiameter);
    rec(fts::kOutsideDiameter) = outside;
}

// Pressures; a vacuum counts as a negative pressure. Under the
// differential-pressure design the lower side is the higher less the
// design difference.
void design_pressures() {
    FloatingAnalysisWork& w = work();
    w.shell_pressure_design = SS_DESIGN_PRESSURE();
    w.tube_pressure_design = TS_DESIGN_PRESSURE();
    w.shell_pressure_min = SS_EXTERNAL_PRESSURE() > 0.0f ? -SS_EXTERNAL_PRESSURE() : SS_EXTERNAL_PRESSURE();
    w.tube_pressure_min = TS_EXTERNAL_PRESSURE() > 0.0f ? -TS_EXTERNAL_PRESSURE() : TS_EXTERNAL_PRESSURE();
    w.differential_pressure = 0.0f;
    if (RAW_INPUT(in::kDifferentialDesign) != 2.0f) return;
    float dp = ZDIMA(cmw::kDifferentialDesignPressure);
    if (!(dp > 0.0f)) dp = std::fabs(w.shell_pressure_design - w.tube_pressure_design);
    if (w.tube_pressure_design <= w.shell_pressure_design)
        w.tube_pressure_design = w.shell_pressure_design - dp;
    else
        w.shell_pressure_design = w.tube_pressure_design - dp;
    if (!(ZDIMA(cmw::kDifferentialDesignPressure) > 0.0f)) ZDIMA(cmw::kDifferentialDesignPressure) = dp;
    w.differential_pressure = dp;
    if (w.shell_pressure_min < 0.0f || w.tube_pressure_min < 0.0f)
        B_MESSAG(msg::kDifferentialDesignUnderVacuum, msg::kWarning, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
}

// Configuration letters of both tubesheets and of the one analysed, the
// configuration number and the number of load cases.
void configuration_letters() {
    FloatingAnalysisWork& w = work();
    FloatingTubesheetResultsBlock& letters = FLOATING_TUBESHEET_RESULTS;
    w.front_code = whole_number(RAW_INPUT(in::kFrontEndCode));
    w.rear_code = whole_number(RAW_INPUT(in::kRearEndCode));
    const bool flange17 = ZMAT(comp::kFrontTubesheetFlange) > 0.0f, flange21 = ZMAT(comp::kFrontShellFlange) > 0.0f;
    float option_a1 = item_given(in::kTubesheetType) ? RAW_INPUT(in::kTubesheetType) : 0.0f;
    if (option_a1 == 0.0f && flange17 && flange21) option_a1 = 2.0f;
    ZARR21(comp::kRearInnerTubesheet) = option_a1;
    std::int64_t b_option = whole_number(RAW_INPUT(in::kFrontShellFlange));
    if (b_option == 2 && RAW_INPUT(in::kTubesheetType) != 1.0f && flange17 && flange21) b_option = 1;
    const std::int64_t e_option = whole_number(RAW_INPUT(in::kFrontTubesheetWelded));
    letters.front_letter = front_letter(w.front_code, option_a1, b_option, e_option, flange17, flange21);
    letters.rear_letter = rear_letter(w.rear_code);
    letters.analysed_letter = w.side == 1 ? letters.front_letter : letters.rear_letter;
    w.configuration = configuration_of(letters.front_letter);
    const bool gasketed = gasketed_both_sides(letters.analysed_letter);
    rec(fts::kGasketedBothSides) = gasketed ? 1.0f : 0.0f;
    w.case_count = gasketed ? 4 : kFloatingCases;
    if (RAW_INPUT(in::kRadialThermalOption) == 2.0f) w.case_count = kFloatingCases;
}

// Tubes, given thickness, lanes, design temperatures; the simply-supported
// options of the configuration (configuration a carries no flange load).
void design_temperatures_and_supports() {
    FloatingAnalysisWork& w = work();
    w.tube_temperature = ZDIMG(comp::kTubes);
    if (w.tube_temperature == 0.0f) w.tube_temperature = std::fmax(ZNO(slot::kShellSide), ZNO(slot::kTubeSide));
    w.tube_length = ZDIMB(comp::kTubes);
    w.given_thickness_slot = ZDIMH(comp::kFrontCladding - 1 + static_cast<int>(w.side));
    w.lane_rule = ZMAT(slot::kExchanger);
    w.passes = ZDIMC(slot::kTubeSide);
    w.tubesheet_temperature = ZTYP(slot::kTubesheetShellSide);
    w.shell_temperature = ZNO(slot::kShellSide);
    w.channel_temperature = ZNO(slot::kTubeSide);

    const bool simply = w.simply_supported_option == 2.0f;
    if (w.configuration == 1) {
        for (std::int64_t k = 1; k <= tsr::kAsmeFlangeLoadRows; ++k) TSR_ASME_TABLE(k, 1) = TSR_ASME_TABLE(k, 2) = 0.0f;
        if (simply) w.shell_simply_supported = w.channel_simply_supported = 1;
    } else if (w.configuration == 2) {
        if (simply) w.shell_simply_supported = 1;
    } else if (w.configuration == 3) {
        if (simply) w.channel_simply_supported = 1;
    }
}

// Gasket diameters, flange load W and bolt circle C of the side.
void gaskets_and_flange_load(char rear) {
    FloatingAnalysisWork& w = work();
    w.channel_gasket = ZDIMD(comp::kFrontTubesheetGasket);
    w.shell_gasket = ZDIMD(comp::kFrontShellGasket);
    w.rear_gasket = 0.0f;
    if (w.side == 2 && (rear == 'B' || rear == 'C')) w.channel_gasket = ZDIMD(comp::kRearTubesheetGasket);
    w.flange_load = ZARR18(comp::kFrontTubesheetFlange);
    w.bolt_circle = ZDIMA(comp::kFrontTubesheetBolting);
    if (w.side == 2 && ZMAT(comp::kRearTubesheet) > 0.0f) {
        w.flange_load = ZARR18(comp::kRearTubesheetFlange);
        w.bolt_circle = ZDIMA(comp::kRearTubesheetBolting);
        w.channel_gasket = ZDIMD(comp::kRearTubesheetGasket);
        if (ZMAT(comp::kExtraFlangeB) > 0.0f) {
            w.rear_gasket = (ZOD(comp::kRearTubesheet) + ZDIMA(comp::kExtraFlangeB)) / 2.0f;
            w.shell_gasket = 0.0f;
        }
    }
    rec(fts::kChannelGasket) = w.channel_gasket;
    rec(fts::kShellGasket) = w.side == 2 && ZMAT(comp::kRearTubesheet) > 0.0f ? 0.0f : w.shell_gasket;
    rec(fts::kG1) = w.rear_gasket;
    // Words 45 and 47 of the tubesheet results hold the two bolt loads of the
    // side's flange as the tubesheet driver copies them from the flange design.
    if (w.side == 1 && ZTYP(comp::kFrontHeadCylinder) == 31.0f) {
        w.flange_load = std::fmax(TSR_M1(1), TSR_M2(1));
        w.bolt_circle = TSR_BOLT_CIRCLE(1);
    }
    if (RAW_INPUT(in::kTubesheetFlangeLoadLarger) != 1.0f) w.flange_load = TSR_M1(w.side);
}

// Once per call: configuration, pressures, flange loads.
void entry(float code) {
    FloatingAnalysisWork& w = work();
    const FloatingTubesheetResultsBlock& letters = FLOATING_TUBESHEET_RESULTS;
    units_and_host_cases();
    loop_words_and_options();
    tubesheet_and_outside(code);
    design_pressures();
    configuration_letters();
    design_temperatures_and_supports();
    gaskets_and_flange_load(letters.rear_letter);

    // Flange-load table and its result; the design option.
    flange_load_table(letters.front_letter, letters.rear_letter);
    write_result_real(w.side == 1 ? "TubShFrFlngLoad_W" : "TubShReFlngLoad_W", w.flange_load);
    rec(fts::kLargerGasket) = std::fmax(w.channel_gasket, w.shell_gasket);
    w.design_option = RAW_INPUT(in::kTubesheetDesignFor);
}

// Band, failure marker and the stress words of shell and channel. A
// floating tubesheet has no axial gamma; the word would otherwise carry what
// another analysis left in the record.
void clear_start_words() {
    FloatingAnalysisWork& w = work();
    rec(fts::kBandThickness) = 0.0f;
    w.band_thickness = 0.0f;
    w.given_failure = 0.0f;
    for (int word : {fts::kShellAllowable, fts::kChannelAllowable, fts::kCleared170, fts::kBandGamma}) rec(word) = 0.0f;
    rec(fts::kGamma) = 0.0f;
    w.shell_support_done = w.channel_support_done = 0;
}

// Tubesheet corrosion allowances (the component's own where given), the
// stress-limit factors and the given thickness, checked corroded.
void allowances_and_factors() {
    FloatingAnalysisWork& w = work();
    const bool front = w.side == 1;
    float ct = front ? ZDIMA(slot::kTubesheetTubeSide) : ZDIMB(slot::kTubesheetTubeSide);
    float cs = front ? ZDIMA(slot::kTubesheetShellSide) : ZDIMB(slot::kTubesheetShellSide);
    if (ZOD(slot::kTubesheetTubeSide) > 0.0f) ct = ZOD(slot::kTubesheetTubeSide);
    if (ZOD(slot::kTubesheetShellSide) > 0.0f) cs = ZOD(slot::kTubesheetShellSide);
    w.tube_side_corrosion = ct;
    w.shell_side_corrosion = cs;
    rec(fts::kTubeSideCorrosion) = ct;
    rec(fts::kShellSideCorrosion) = cs;
    FLOATING_MAWP_DATA(fmd::kTubeSideCorrosion) = ct;
    FLOATING_MAWP_DATA(fmd::kShellSideCorrosion) = cs;
    const float setting133 = RUN_CONTROL(rc::kStandardLabelFirst + 132);
    const float setting134 = RUN_CONTROL(rc::kStandardLabelFirst + 133);
    rec(fts::kSetting133) = setting133 > 0.0f ? setting133 : 5.0f;
    rec(fts::kDesignLimitFactor) = 1.5f;
    rec(fts::kOperatingLimitFactor) = setting134 > 0.0f ? setting134 : 3.0f;
    rec(fts::kOne) = 1.0f;
    w.given_thickness = w.given_thickness_slot > 0.0f ? w.given_thickness_slot - ct - cs : 0.0f;
    rec(fts::kGivenThickness) = w.given_thickness;
}

// Metal temperature of the shell or the channel at the tubesheet: the mean
// fluid temperature, replaced by the front item where given (not 0), on the
// rear side by the rear item where given; the operating temperature where
// still 0.
float side_metal(float fluid_mean, int front_item, int rear_item, float operating) {
    float metal = fluid_mean;
    if (RAW_INPUT(front_item) != 0.0f) metal = RAW_INPUT(front_item);
    if (work().side != 1 && RAW_INPUT(rear_item) != 0.0f) metal = RAW_INPUT(rear_item);
    return metal == 0.0f ? operating : metal;
}

// Tubes, lanes, operating and metal temperatures.
void tubes_and_temperatures() {
    FloatingAnalysisWork& w = work();
    w.tube_diameter = ZOD(comp::kTubes);
    w.tube_wall = ZTKS(comp::kTubes) - RAW_INPUT(in::kTubeCorrosionAllowance);
    w.lane_width = ZDIMJ(comp::kTubes);
    if (ZARR18(comp::kFrontPassPartition) > 0.0f) w.lane_width = ZARR18(comp::kFrontPassPartition) + w.tube_diameter;
    w.shell_operating = ZDIMD(slot::kShellSide);
    w.channel_operating = ZDIMD(slot::kTubeSide);
    rec(fts::kShellOperatingTemp) = w.shell_operating;
    rec(fts::kChannelOperatingTemp) = w.channel_operating;

    w.shell_metal = side_metal(w.shell_fluid_mean, in::kFrontShellMetalTemperature, in::kRearShellMetalTemperature,
                               w.shell_operating);
    w.channel_metal = side_metal(w.tube_fluid_mean, in::kFrontChannelMetalTemperature,
                                 in::kRearChannelMetalTemperature, w.channel_operating);
    rec(fts::kShellMetalTemp) = w.shell_metal;
    rec(fts::kChannelMetalTemp) = w.channel_metal;
    float channel_star = (RAW_INPUT(in::kFrontChannelMetalTemperature) + RAW_INPUT(in::kRearChannelMetalTemperature)) / 2.0f;
    if (channel_star == 0.0f) channel_star = w.tube_fluid_mean;
    if (channel_star == 0.0f) channel_star = w.channel_operating;
    w.channel_operating_metal = channel_star;

    // Cold reference temperature: 70 F, in C runs converted (21.1);
    // 20 C under the German-code families, in F runs converted (68).
    float reference = kReferenceF;
    if (UNIT_SYSTEM() >= 2.0f) reference = B_TCONV(kReferenceF, 1.0f);
    if (CODE_FAMILY() >= 2.0f) reference = UNIT_SYSTEM() >= 2.0f ? kReferenceC : B_TCONV(kReferenceC, 2.0f);
    w.reference_temperature = reference;
    rec(fts::kReferenceTemp) = reference;
}

// Shell band at the tubesheet, and the design option as reported.
void shell_band() {
    FloatingAnalysisWork& w = work();
    w.band_material = ZARR24(slot::kShellSide) > 0.0f ? ZARR24(slot::kShellSide) : ZMAT(comp::kShell);
    w.band_corrosion = 0.0f;
    if (item_given(in::kShellBandThickness)) {
        const float zero = 0.0f;
        float temperature = w.shell_temperature;
        B_MATPRP(prop::kGeneral, w.band_material, temperature, zero, zero);
        const float group = MATERIAL_RESULT.words(mres::kGroup);
        w.band_corrosion = group <= 2.0f ? ZDIMA(slot::kShellSide) : 0.0f;
        w.band_corrosion = given_or(in::kShellBandCorrosionAllowance, w.band_corrosion);
        w.band_thickness = RAW_INPUT(in::kShellBandThickness) - w.band_corrosion;
        rec(fts::kBandThickness) = w.band_thickness;
    }
    w.reported_design_option = RAW_INPUT(in::kTubesheetDesignFor);
    if (w.reported_design_option == 1.0f && w.band_thickness > 0.0f) w.reported_design_option = 2.0f;
    if (item_given(in::kShellBandLength)) ZARR31(slot::kShellSide) = RAW_INPUT(in::kShellBandLength);
}

// Tubesheet metal temperature T' of the operating properties and T'x of
// the thermal expansion, worked out for the start or the given thickness.
void tubesheet_temperatures() {
    FloatingAnalysisWork& w = work();
    float h = RUN_CONTROL(rc::kRound21);
    if (w.given_thickness > 0.0f) h = w.given_thickness;
    FLOATING_MAWP_DATA(fmd::kThickness) = h;
    float expansion_out = 0.0f, mean_out = 0.0f;
    const float unset = 0.0f;
    B_TSPREP(FLOATING_MAWP_DATA(fmd::kThickness), expansion_out, mean_out, unset, unset, w.load_case_counter);
    float operating = ZTYP(slot::kTubesheetTubeSide);
    if (mean_out != 0.0f) operating = mean_out;
    if (RAW_INPUT(in::kTubesheetMetalTemperature) != 0.0f) operating = RAW_INPUT(in::kTubesheetMetalTemperature);
    w.operating_temperature = operating;
    TS_METAL_TEMP_DATA.temperature_used = operating;
    w.expansion_temperature = RAW_INPUT(in::kTubesheetExpansionTemperature) != 0.0f ? RAW_INPUT(in::kTubesheetExpansionTemperature) : ZTYP(slot::kTubesheetTubeSide);
    rec(fts::kExpansionTemp) = w.expansion_temperature;
}

// Channel cylinder (a bonnet cover when it has none; the rear head of an
// integral floating head, code 4).
void channel_cylinder() {
    FloatingAnalysisWork& w = work();
    w.unit_system = UNIT_SYSTEM_SLOT();
    const float cc = ZDIMA(slot::kTubeSide);
    float dc = ZDIMH(comp::kFrontHeadCylinder) + 2.0f * cc;
    if (!(ZDIMH(comp::kFrontHeadCylinder) > 0.0f))
        dc = ZOD(comp::kFrontHeadCover) - 2.0f * (ZTKS(comp::kFrontHeadCover) - cc);
    float tc = ZTKS(comp::kFrontHeadCylinder) - cc;
    if (!(ZTKS(comp::kFrontHeadCylinder) > 0.0f)) tc = ZTKS(comp::kFrontHeadCover) - cc;
    if (w.side != 1 && w.rear_code == 4) {
        dc = ZARR16(comp::kAxialNozzleFlange) + 2.0f * cc;
        tc = std::fmax(ZARR17(comp::kAxialNozzleFlange) - cc, ZTKS(comp::kRearHeadCylinder) - cc);
        if (w.simply_supported_option == 2.0f) w.channel_simply_supported = 1;
    }
    w.channel_diameter = dc;
    w.channel_thickness = tc;
    rec(fts::kChannelThickness) = tc;
}

// The start of an analysis (repeated when the design loop switches its option).
void start() {
    clear_start_words();
    allowances_and_factors();
    tubes_and_temperatures();
    shell_band();
    tubesheet_temperatures();
    channel_cylinder();
}

// The material properties of one set. `operating` selects the
// operating temperatures of the rows that differ; input items replace only
// design-set values.
void properties(FloatingProperties& p, bool operating, bool band, bool welded_tube, bool welded_shell,
                bool welded_band, bool welded_channel) {
    FloatingAnalysisWork& w = work();
    const float code = w.code;
    const float channel_component = code - 9.0f;
    const bool front = w.side == 1;
    const float fe = w.modulus_factor;
    const float t = w.tubesheet_temperature, ts = w.shell_temperature, tc = w.channel_temperature;
    const float tt = w.tube_temperature;
    const float t_op = w.operating_temperature;
    auto design_item = [&](int item, float value, float factor = 1.0f) {
        return operating ? value : given_or(item, value, factor);
    };

    // Tubes.
    CURRENT_COMPONENT() = comp::kTubes;
    const float tubes = w.tube_material;
    p.tube_poisson = poisson(tubes, tt, 1496);
    p.tube_modulus_at_t = given_or(in::kTubeModulusAtTubesheet, modulus(tubes, t), fe);
    p.tube_modulus = operating ? modulus(tubes, w.channel_operating) : given_or(in::kTubeModulus, modulus(tubes, tt),
                                         fe);
    p.tube_allowable_at_t = given_or(in::kTubeAllowableAtTubesheet, allowable(tubes, t, welded_tube));
    p.tube_allowable = operating ? allowable(tubes, w.channel_operating, welded_tube)
                                 : given_or(in::kTubeAllowableStress, allowable(tubes, tt, welded_tube));
    p.tube_yield = given_or(in::kTubeYieldAtTubesheet, look(prop::kYield, tubes, tt));
    if (!(p.tube_yield > 0.0f)) p.tube_yield = ZARR27(comp::kTubes);

    // Shell, or the band at the tubesheet when there is one.
    CURRENT_COMPONENT() = comp::kShell;
    const float shell = w.shell_material;
    const float shell_t = operating ? w.shell_operating : ts;
    p.shell_poisson = poisson(shell, ts, 1291);
    if (band) {
        p.shell_modulus = modulus(w.band_material, shell_t);
        p.shell_allowable = allowable(w.band_material, shell_t, welded_band);
        p.shell_expansion = given_or(in::kShellBandExpansionCoefficient, expansion(w.band_material, w.shell_metal),
                                     1.0e-6f);
    } else {
        p.shell_modulus = design_item(1289, modulus(shell, shell_t), fe);
        p.shell_allowable = design_item(1287, allowable(shell, shell_t, welded_shell));
        p.shell_expansion = given_or(in::kShellExpansionCoefficient, expansion(shell, w.shell_metal), 1.0e-6f);
    }
    p.band_expansion_operating = band ? expansion(w.band_material, w.shell_operating) : 0.0f;
    const float shell_yield_t = w.thermal_option == 2.0f ? w.shell_metal : ts;
    p.shell_yield = band ? look(prop::kYield, w.band_material, shell_yield_t)
                         : given_or(in::kShellYieldStrength, look(prop::kYield, shell, shell_yield_t));

    // Channel.
    CURRENT_COMPONENT() = channel_component;
    const float channel = w.channel_material;
    const float channel_t = operating ? w.channel_operating_metal : tc;
    p.channel_poisson = poisson(channel, tc, front ? 1296 : 1603);
    p.channel_modulus = design_item(front ? 1294 : 1601, modulus(channel, channel_t), fe);
    p.channel_allowable = design_item(front ? in::kFrontChannelAllowableStress : in::kRearChannelAllowableStress, allowable(channel, channel_t, welded_channel));
    const int channel_alpha_item =
        front ? in::kFrontChannelExpansionCoefficient : in::kRearChannelExpansionCoefficient;
    p.channel_expansion_metal = given_or(channel_alpha_item, expansion(channel, w.channel_metal), 1.0e-6f);
    p.channel_expansion = given_or(channel_alpha_item, expansion(channel, tc), 1.0e-6f);
    p.channel_yield = given_or(in::kChannelYieldStrength,
                               look(prop::kYield, channel, w.thermal_option == 2.0f ? w.channel_metal : tc));

    // Tubesheet.
    CURRENT_COMPONENT() = code;
    const float plate = w.tubesheet_material;
    const float plate_t = operating ? t_op : t;
    p.tubesheet_poisson = poisson(plate, t, 1300);
    p.tubesheet_modulus = design_item(1298, modulus(plate, plate_t), fe);
    p.tubesheet_allowable = design_item(144, allowable(plate, plate_t, false));
    p.tubesheet_yield = given_or(in::kTubesheetYieldStrength, look(prop::kYield, plate, t));
    p.shear_yield = operating ? look(prop::kYield, plate, t_op) : MATERIAL_RECORDS.tubesheet_yield(w.side);
    // The design record's yield is taken at the tubesheet design temperature,
    // T here, as S is.
    p.allowable_temperature = plate_t;
    p.reference_allowable = allowable(plate, w.property_reference, false);
    p.tubesheet_expansion_x = given_or(in::kTubesheetExpansionCoefficient, expansion(plate, w.expansion_temperature),
                                       1.0e-6f);
    p.tubesheet_expansion = given_or(in::kTubesheetExpansionCoefficient, expansion(plate, t), 1.0e-6f);

    // Shear limit of the tubesheet (UHX-14.5.6): 0.8 S, at most 0.533 Sy.
    p.shear_limit = 0.8f * p.tubesheet_allowable;
    if (p.shear_yield > 0.0f) p.shear_limit = std::fmin(p.shear_limit, 0.533f * p.shear_yield);
}

// The front thickness is found afresh in every pass; the shell and channel
// diameters.
void pass_start_and_diameters(float& thickness) {
    FloatingAnalysisWork& w = work();
    if (w.side == 1) thickness = 0.0f;
    rec(fts::kGoverningCase) = 0.0f;
    w.buckling_thickness = 0.0f;
    rec(fts::kConfiguration) = static_cast<float>(w.configuration);
    w.shell_diameter = ZDIMH(comp::kShell) + 2.0f * ZDIMA(slot::kShellSide);
    rec(fts::kShellDiameter) = w.shell_diameter;
    rec(fts::kChannelDiameter) = w.channel_diameter;
}

// A conical channel of configuration a: the cone straight on the tubesheet
// (head type 25 without a channel cylinder). The cone is the front head, so
// only the stationary tubesheet carries it; the floating tubesheet keeps its
// own channel (a gasketed one has no cone terms).
void conical_channel() {
    FloatingAnalysisWork& w = work();
    w.cone = w.side == 1 && w.configuration == 1 && !(ZMAT(comp::kFrontHeadCylinder) > 0.0f) &&
             ZTYP(comp::kFrontHeadCylinder) == 25.0f;
    w.cone_factor = 1.0f;
    if (!w.cone) return;
    const float knuckle = ZARR26(comp::kBellows);
    w.cone_angle = given_or(in::kFrontCoverConeAngle, ZDIMG(comp::kFrontHeadCover));
    const float radians = w.cone_angle * kPi / 180.0f;
    w.cone_factor = std::tan(radians);
    const float q0 = ZARR25(comp::kBellows);
    const float length = ZARR21(comp::kBellows) + 2.0f * knuckle;
    const float tc = w.channel_thickness, dc = w.channel_diameter;
    const float minimum =
        0.7f * (std::sqrt(dc * tc / std::cos(radians)) + std::sqrt(length * tc / std::cos(radians)));
    CONICAL_CHANNEL_RESULTS(ccr::kHalfAngle, kFloatingConeSlot) = w.cone_angle;
    CONICAL_CHANNEL_RESULTS(ccr::kQ0, kFloatingConeSlot) = q0;
    CONICAL_CHANNEL_RESULTS(ccr::kConeLength, kFloatingConeSlot) = length;
    CONICAL_CHANNEL_RESULTS(ccr::kMinimumLength, kFloatingConeSlot) = minimum;
    CONICAL_CHANNEL_RESULTS(ccr::kKnuckleRadius, kFloatingConeSlot) = knuckle;
}

// The channel thickness given for design option 3, the shell thickness at
// the tubesheet (the band's when there is one) and the room temperature of
// the allowable stresses (70 F or 20 C).
void thicknesses_and_reference() {
    FloatingAnalysisWork& w = work();
    w.given_channel_thickness = w.side == 1 ? ZARR19(comp::kFrontHeadCylinder) : ZARR19(comp::kRearHeadCylinder);
    w.shell_thickness = ZTKS(comp::kShell) - ZDIMA(slot::kShellSide);
    rec(fts::kShellOwnThickness) = w.shell_thickness;
    rec(fts::kShellThickness) = w.band_thickness > 0.0f ? w.band_thickness : w.shell_thickness;
    w.property_reference = w.unit_system >= 2.0f ? kReferenceC : kReferenceF;
    rec(fts::kTemperatureRise) = w.operating_temperature - w.property_reference;
}

// Materials and both property sets (the operating set a copy of the design
// set when input item 156 is 2). Returns whether a shell band stands at
// the tubesheet.
bool pass_properties(int code) {
    FloatingAnalysisWork& w = work();
    w.tubesheet_material = ZMAT(code);
    w.tube_material = ZMAT(comp::kTubes);
    w.shell_material = ZMAT(comp::kShell);
    w.channel_material = ZMAT(comp::kFrontHeadCylinder) > 0.0f ? ZMAT(comp::kFrontHeadCylinder)
                                                               : ZMAT(comp::kFrontHeadCover);
    if (w.side != 1 && ZMAT(comp::kRearHeadCylinder) > 0.0f) w.channel_material = ZMAT(comp::kRearHeadCylinder);
    const bool band = w.band_thickness > 0.0f;
    CURRENT_COMPONENT() = comp::kTubes;
    const bool welded_tube = welded_note(w.tube_material);
    CURRENT_COMPONENT() = comp::kShell;
    const bool welded_shell = welded_note(w.shell_material);
    const bool welded_band = band && welded_note(w.band_material);
    CURRENT_COMPONENT() = static_cast<float>(code - 9);
    const bool welded_channel = welded_note(w.channel_material);
    properties(w.design, false, band, welded_tube, welded_shell, welded_band, welded_channel);
    if (RAW_INPUT(in::kDesignMaterialProperties) == 2.0f)
        w.operating = w.design;
    else
        properties(w.operating, true, band, welded_tube, welded_shell, welded_band, welded_channel);
    return band;
}

// Notes of the tubesheet, shell and channel: time-dependent limits and the
// doubled yield strengths. No elastic-plastic reduction once a component
// works in its time-dependent range.
void notes_and_lock(int code, bool band) {
    FloatingAnalysisWork& w = work();
    CURRENT_COMPONENT() = static_cast<float>(code);
    w.tubesheet_note.blank();
    w.shell_note.blank();
    w.channel_note.blank();
    float note_flag = 0.0f;
    B_MATNOT(w.tubesheet_material, w.tubesheet_note, w.tubesheet_limit, w.design.tubesheet_yield,
             w.tubesheet_temperature, w.tubesheet_doubled, note_flag);
    CURRENT_COMPONENT() = comp::kShell;
    B_MATNOT(band ? w.band_material : w.shell_material, w.shell_note, w.shell_limit, w.design.shell_yield,
             w.shell_metal, w.shell_doubled, note_flag);
    CURRENT_COMPONENT() = static_cast<float>(code - 9);
    B_MATNOT(w.channel_material, w.channel_note, w.channel_limit, w.design.channel_yield, w.channel_metal,
             w.channel_doubled, note_flag);
    CURRENT_COMPONENT() = static_cast<float>(code);
    rec(fts::kDoubledYield) = w.tubesheet_doubled;

    auto reaches = [](float temperature, float limit) { return limit > 0.0f && temperature >= limit; };
    const bool shell_hot = reaches(w.shell_temperature, w.shell_limit);
    const bool channel_hot = reaches(w.channel_temperature, w.channel_limit);
    bool lock = reaches(w.tubesheet_temperature, w.tubesheet_limit);
    if (w.configuration == 1) lock = lock || shell_hot || channel_hot;
    if (w.configuration == 2) lock = lock || shell_hot;
    if (w.configuration == 3) lock = lock || channel_hot;
    if (lock) w.elastic_plastic_option = 2.0f;
}

// Property words of the record and of the other blocks.
void property_words() {
    FloatingAnalysisWork& w = work();
    const FloatingProperties& d = w.design;
    rec(fts::kTubeModulusAtT) = d.tube_modulus_at_t;
    rec(fts::kTubeAllowableAtT) = d.tube_allowable_at_t;
    rec(fts::kReferenceAllowable) = d.reference_allowable;
    rec(fts::kTubesheetExpansionX) = d.tubesheet_expansion_x;
    rec(fts::kTubesheetExpansion) = d.tubesheet_expansion;
    rec(fts::kChannelExpansionMetal) = d.channel_expansion_metal;
    rec(fts::kChannelExpansion) = d.channel_expansion;
    rec(fts::kShellExpansion) = d.shell_expansion;
    rec(fts::kBandExpansionOperating) = d.band_expansion_operating;
    rec(fts::kShellYield) = d.shell_yield;
    rec(fts::kChannelYield) = d.channel_yield;
    rec(fts::kTubeYield) = d.tube_yield;
    ZARR21(comp::kFrontCladding - 1 + static_cast<int>(w.side)) = d.tubesheet_allowable;
    ZARR22(comp::kFrontCladding - 1 + static_cast<int>(w.side)) = w.tubesheet_temperature;
    TUBE_JOINT_DATA_BLOCK.tube_modulus_at_tubesheet = d.tube_modulus_at_t;
}

// Yield ratio of the tube joint, tubesheet to tube (UHX-15 fy).
void joint_yield_ratio() {
    FloatingAnalysisWork& w = work();
    const FloatingProperties& d = w.design;
    if (!(d.tube_yield > 0.0f)) return;
    w.yield_ratio = d.tubesheet_yield / d.tube_yield;
    const std::int64_t joint = whole_number(w.joint_code);
    if (w.yield_ratio < 0.6f && joint != 4 && joint != 5 && joint != 9)
        B_MESSAG(msg::kLowTubesheetToTubeYieldRatio, msg::kWarning, 0, 0, 0, w.yield_ratio, 0.0f, 0.0f, 0.0f);
    // The joint page shows the ratio as formed beside fy, the ratio at most
    // 1: the front tubesheet's, whose joint is checked.
    if (w.side == 1) TUBE_JOINT_DATA_BLOCK.yield_ratio_second = w.yield_ratio;
    w.yield_ratio = std::fmin(w.yield_ratio, 1.0f);
    TUBE_JOINT_DATA(tjd::kYieldRatio) = w.yield_ratio;
}

// Ligament efficiency, tube column constant and radius of gyration
// (UHX-14.5.7), shear limit.
void tube_field_constants() {
    FloatingAnalysisWork& w = work();
    const FloatingProperties& d = w.design;
    const float pitch = ZDIMA(comp::kTubes);
    const float dt = w.tube_diameter, tt = w.tube_wall;
    w.ligament_efficiency = pitch > 0.0f ? (pitch - dt) / pitch : 0.0f;
    rec(fts::kMu) = w.ligament_efficiency;
    w.tube_ct = d.tube_yield > 0.0f ? std::sqrt(2.0f * kPi * kPi * d.tube_modulus / d.tube_yield) : 0.0f;
    rec(fts::kCt) = w.tube_ct;
    w.tube_radius = std::sqrt(dt * dt + (dt - 2.0f * tt) * (dt - 2.0f * tt)) / 4.0f;
    rec(fts::kRt) = w.tube_radius;
    rec(fts::kShearAllowable) = d.shear_limit;
}

// Start thickness of the pass: the front from the run's start value or an
// earlier pass, the rear from the front result; a given thickness wins.
void start_thickness(float thickness) {
    FloatingAnalysisWork& w = work();
    float start = thickness;
    if (w.side == 1) {
        start = RUN_CONTROL(rc::kRound21);
        if (ZARR30(comp::kFrontInnerTubesheet) > 0.0f) start = ZARR30(comp::kFrontInnerTubesheet);
    }
    if (w.given_thickness > 0.0f) start = w.given_thickness;
    w.start_thickness = start;
}

// A material pass (repeated after a shell band or channel has been thickened).
void material_pass(float& thickness) {
    const int code = whole_int(work().code);
    pass_start_and_diameters(thickness);
    conical_channel();
    thicknesses_and_reference();
    const bool band = pass_properties(code);
    notes_and_lock(code, band);
    property_words();
    joint_yield_ratio();
    tube_field_constants();
    start_thickness(thickness);
}

}  // namespace

void floating_start() { start(); }
void floating_material_pass(float& thickness) { material_pass(thickness); }

float floating_tubesheet_expansion(float temperature) {
    return given_or(in::kTubesheetExpansionCoefficient, expansion(UHXFLT_WORK.tubesheet_material, temperature),
                    1.0e-6f);
}

bool floating_case_evaluated(std::int64_t load_case) {
    const bool differential = RAW_INPUT(in::kDifferentialDesign) == 2.0f;
    const bool pressure_cases = !differential || load_case == 3 || load_case == 7 || load_case == 8;
    const bool design_cases = RAW_INPUT(in::kTestConditionDesign) != 2.0f || load_case == 1 || load_case == 2;
    return pressure_cases && design_cases;
}

void floating_trial_flange_loads(float factor) { g_flange_load_factor = factor > 0.0f ? factor : 1.0f; }

bool floating_entry(float tubesheet) {
    // A rear tubesheet needs a UHX-14 configuration: an integral head (4) or a
    // gasketed floating tubesheet (5, 6, 8).
    if (tubesheet == comp::kRearTubesheet && rear_letter(whole_number(RAW_INPUT(in::kRearEndCode))) == kNoFloatingLetter) {
        FLOATING_TUBESHEET_RESULTS.rear_letter = kNoFloatingLetter;
        B_MESSAG(kFloatingRearCodeUnknown, msg::kWarning, 0, 0, 0, RAW_INPUT(in::kRearEndCode), 0.0f, 0.0f, 0.0f);
        return false;
    }
    entry(tubesheet);
    return true;
}
