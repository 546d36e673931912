#include "tubesheets/asme/uhx_fixed_setup.h"

#include <cmath>

#include "bundle/baffle_spacing.h"
#include "common/component_master.h"
#include "common/fixed_text.h"
#include "common/flange_input.h"
#include "common/load_case_component_data.h"
#include "common/operating_case_table.h"
#include "common/pressure_units.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/thick_joint_summary.h"
#include "common/ts_metal_temp.h"
#include "common/tube_joint.h"
#include "common/tube_layout.h"
#include "common/tubesheet_results.h"
#include "services/message_recorder.h"
#include "materials/conversions.h"
#include "materials/material_lookup.h"
#include "materials/material_notes.h"
#include "materials/material_records.h"
#include "materials/material_result.h"
#include "tubesheets/shared/load_case_component.h"
#include "tubesheets/asme/perforated_plate.h"
#include "tubesheets/asme/tubesheet_temperature.h"
#include "tubesheets/asme/two_diameter_shell.h"
#include "tubesheets/asme/uhx_fixed_outcome.h"
#include "tubesheets/asme/uhx_fixed_section.h"
#include "tubesheets/asme/uhx_lookups.h"
#include "tubesheets/shared/fixed_shared_values.h"
#include "tubesheets/shared/fixed_tubesheet_layout.h"
#include "common/whole_number.h"

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kDefaultPoisson = 0.3f;
constexpr float kWeldedFactor = 0.85f;        // allowable of a welded product (its note)
constexpr float kGroup11TubeFactor = 0.13333334f;
constexpr float kGroup11TubesheetFactor = 0.8f / 6.0f;
// Settings words 133 and 134 of the standard labels: the maximum-thickness
// factor and the factor of the primary-plus-secondary limit.
constexpr int kMaxThicknessFactorWord = rc::kStandardLabelFirst + 132;
constexpr int kPrimarySecondaryWord = rc::kStandardLabelFirst + 133;
// The second (minimum) design pressures follow the design pressures.
constexpr int kSsSecondPressureWord = rc::kTsDifferentialPressure + 1;
constexpr int kTsSecondPressureWord = rc::kTsDifferentialPressure + 2;

UhxFixedWork& work() { return UHX_FIXED_WORK; }
float& rec(int word) { return UHX_REC(word); }

bool given(int item) { return RAW_INPUT(item) > 0.0f; }
bool front() { return work().side == 1; }
// Mean metal temperature of the shell or the channel: on the rear side the
// rear input item where given (not 0), else the front item where given, else
// the value from the case items; `fallback` when that is 0 too.
float mean_metal(float from_items, std::int64_t front_item, std::int64_t rear_item, float fallback) {
    float mean = from_items;
    if (RAW_INPUT(front_item) != 0.0f) mean = RAW_INPUT(front_item);
    if (!front() && RAW_INPUT(rear_item) != 0.0f) mean = RAW_INPUT(rear_item);
    return mean == 0.0f ? fallback : mean;
}

// One look-up under component `component` (restored afterwards); the
// temperature is passed as a copy, since the look-up may change it.
float look(std::int64_t kind, float material, float temperature, float component) {
    return uhx_look(kind, material, temperature, component);
}
float general(float material, float temperature, int word) {
    const float zero = 0.0f;
    B_MATPRP(prop::kGeneral, material, temperature, zero, zero);
    return MATERIAL_RESULT.words(word);
}
float poisson(float material, float temperature, int item_no) {
    float nu = general(material, temperature, mres::kPoisson);
    if (item_no > 0 && given(item_no)) nu = RAW_INPUT(item_no);
    return nu > 0.0f ? nu : kDefaultPoisson;
}
// Library moduli are in millions of the stress unit; a given modulus is in
// 10^6 (US customary) or 10^3 stress units.
float modulus(float material, float temperature, float component, int item_no) {
    if (item_no > 0 && given(item_no)) return RAW_INPUT(item_no) * work().e_factor;
    return look(prop::kModulus, material, temperature, component) * 1.0e6f;
}
// Expansion coefficients, per degree (library and input in millionths).
float expansion(float material, float temperature, float component, int item_no) {
    if (item_no > 0 && given(item_no)) return RAW_INPUT(item_no) / 1.0e6f;
    return look(prop::kExpansion, material, temperature, component) / 1.0e6f;
}
float yield(float material, float temperature, float component, int item_no) {
    if (item_no > 0 && given(item_no)) return RAW_INPUT(item_no);
    return look(prop::kYield, material, temperature, component);
}

// The notes of a material: its temperature limit, the doubled yield strength
// (0 where the note allows no yield-based limit) and whether its allowable
// stresses are those of a welded product.
struct Note {
    float limit = 0, doubled = 0;
    bool welded = false;
};
Note note(float material, float yield_strength, float temperature, float component) {
    const float saved = CURRENT_COMPONENT();
    CURRENT_COMPONENT() = component;
    Note n;
    FixedText<3> text;
    text.blank();
    float flag = 0.0f;
    B_MATNOT(material, text, n.limit, yield_strength, temperature, n.doubled, flag);
    n.welded = flag == 1.0f;
    CURRENT_COMPONENT() = saved;
    return n;
}

// The tubesheet shear limit 0.8 S, at most 0.533 times the tubesheet yield
// strength the design driver keeps for the side (UHX-13.5.6).
float shear_allowable(float allowable) {
    const float limit = 0.8f * allowable;
    const float sy = MATERIAL_RECORDS.tubesheet_yield(work().side);
    return sy > 0.0f ? std::fmin(limit, 0.533f * sy) : limit;
}

void message(std::int64_t number, std::int64_t kind, float value = 0.0f) {
    B_MESSAG(number, kind, 0, 0, 0, value, 0.0f, 0.0f, 0.0f);
}

// The two single-value requests of the tubesheet load-case component (the
// joint spring rates of the corroded and the uncorroded joint).
void load_case_component_requests() {
    UhxFixedWork& w = work();
    TS_COM_INPUT.joint_corrosion = THICK_JOINT_SUMMARY.joint_corrosion;
    B_TSCOMCALC(1, 1);
    w.joint_rate_1 = given(in::kJointSpringRate) ? RAW_INPUT(in::kJointSpringRate) : static_cast<float>(TS_COM_INPUT.scalar);
    ZARR18(comp::kBellows) = w.joint_rate_1;
    TS_COM_INPUT.joint_corrosion = 0.0;
    B_TSCOMCALC(2, 1);
    w.joint_rate_2 = given(in::kJointSpringRateSecond) ? RAW_INPUT(in::kJointSpringRateSecond) : static_cast<float>(TS_COM_INPUT.scalar);
    ZARR17(comp::kBellows) = w.joint_rate_2;
}

// Flange loads of the side: the argument, the tubesheet driver's words
// (from the body flange of the joint) unless input item 296 is 1, and the
// given loads (item 96 both, item 244 the gasket-seating load).
void flange_loads(const UhxFixedArgs& a) {
    UhxFixedWork& w = work();
    w.flange_load_gasket = given(in::kTubesheetFlangeSeatingLoad) ? RAW_INPUT(in::kTubesheetFlangeSeatingLoad) : a.flange_load;
    w.flange_load_oper = given(in::kTubesheetFlangeOperatingLoad) ? RAW_INPUT(in::kTubesheetFlangeOperatingLoad) : a.flange_load;
    if (RAW_INPUT(in::kTubesheetFlangeLoadLarger) != 1.0f) {
        w.flange_load_oper = TSR_FLG_LOAD_OPER(w.side);
        w.flange_load_gasket = TSR_FLG_LOAD_GASKET(w.side);
        if (given(in::kTubesheetFlangeOperatingLoad)) w.flange_load_oper = w.flange_load_gasket = RAW_INPUT(in::kTubesheetFlangeOperatingLoad);
        if (given(in::kTubesheetFlangeSeatingLoad)) w.flange_load_gasket = RAW_INPUT(in::kTubesheetFlangeSeatingLoad);
    }
}

// The tubesheet thickness of the condition from a given thickness.
void thickness_from_given() {
    UhxFixedWork& w = work();
    if (w.h_nom <= 0.0f) return;
    w.h = w.cond == 1 ? w.h_nom - rec(uxr::kTubeSideCa) - rec(uxr::kShellSideCa) : w.h_nom;
}

}  // namespace

namespace {

// Options read by the shell and channel stresses, and the host's operating
// cases (pressures of input items are in the input unit; the analysis works
// in the stress unit of the side pressures).
void entry_options() {
    UhxFixedWork& w = work();
    rec(uxr::kReducedB) = rec(uxr::kReductionP) = 0.0f;
    w.joint_type = whole_number(RAW_INPUT(in::kExpansionJointKind));
    w.opt1656 = whole_number(RAW_INPUT(in::kElasticPlasticOption2));
    w.has96 = 0;
    for (int c : {115, 116})
        if (ZMAT(c) > 0.0f && ZTYP(c) == 96.0f) w.has96 = 1;

    w.p_factor = input_pressure_to_side_unit(UNIT_SYSTEM());
    for (int k = 1; k <= 9; ++k) {
        TUBE_JOINT_DATA_BLOCK.operating_tube_temperature(k) = RAW_INPUT(1957 + k);
        TUBE_JOINT_DATA_BLOCK.operating_shell_temperature(k) = RAW_INPUT(1947 + k);
        TUBE_JOINT_DATA_BLOCK.operating_tube_pressure(k) = RAW_INPUT(1937 + k) * w.p_factor;
        TUBE_JOINT_DATA_BLOCK.operating_shell_pressure(k) = RAW_INPUT(1927 + k) * w.p_factor;
    }
}

// Condition and side. A new main call of the side starts from empty result
// entries, so that a case it skips shows no value of an earlier call.
void entry_side(const UhxFixedArgs& a, bool main_run) {
    UhxFixedWork& w = work();
    w.cond = 1;
    w.side = whole_number(a.comp_no) - 10;
    if (main_run) {
        uhx_clear_side_results(w.side);
        UHX_SIDE_GAVE_UP(w.side) = 0;
    }
}

// Analysis mode: the search of the allowable differential expansion needs
// the limits of arrays 30 slots 11 and 12.
void entry_mode(bool main_run) {
    UhxFixedWork& w = work();
    w.mode = 0;
    if (!main_run) return;
    w.mode = whole_number(ZARR17(slot::kSideExtra));
    if (ZARR31(comp::kFrontTubesheet) <= 0.0f && ZARR31(comp::kRearTubesheet) <= 0.0f) {
        w.mode = 0;
        if (ZARR17(slot::kSideExtra) == 2.0f) message(msg::kExpansionSearchWithoutLimits, msg::kWarning);
    }
}

// Units of the load-case data, the factor of given moduli and the words the
// thickness loops start from. An allowable-pressure run keeps the
// thicknesses of the main run.
void entry_resets(bool main_run) {
    UhxFixedWork& w = work();
    if (TS_METAL_TEMP(tmt::kUnitSystem) <= 0.0f) TS_METAL_TEMP(tmt::kUnitSystem) = UNIT_SYSTEM();
    w.e_factor = TS_METAL_TEMP(tmt::kUnitSystem) == 1.0f ? 1.0e6f : 1.0e3f;
    w.opt1654 = whole_number(RAW_INPUT(in::kElasticPlasticOption));
    w.repeat_a = w.repeat_b = w.repeat_done = 0;
    w.h_nom = 0.0f;
    w.restarts = 0;
    w.thickness_flag = 0;
    w.gamma_trial = 0.0f;
    rec(uxr::kGammaMax) = rec(uxr::kSigmaTc) = rec(uxr::kWtMax) = rec(uxr::kWtMaxCopy) = 0.0f;
    if (main_run) w.h = w.h_req = w.h_save = 0.0f;
}

// User-case pressures, the design and second (minimum, never positive)
// design pressures, the shear perimeter and the shell weld efficiency.
void entry_pressures() {
    UhxFixedWork& w = work();
    w.item1657 = RAW_INPUT(in::kShellUserPressure) * w.p_factor;
    w.item1658 = RAW_INPUT(in::kTubeSideUserPressure) * w.p_factor;
    ZARR31(slot::kSideExtra) = w.item1657;
    ZARR31(slot::kTubesheetShellSide) = w.item1658;
    for (int i = 0; i < 4; ++i) TS_METAL_TEMP(tmt::kShellInletTemp + i) = RAW_INPUT(in::kShellInletTemperature + i);
    w.ncase = kUhxCases;
    w.nbase = 4;
    w.ps0 = SS_DIFFERENTIAL_PRESSURE();
    w.pt0 = TS_DIFFERENTIAL_PRESSURE();
    UHX_CASE_STORE.design_ps = w.ps0;
    UHX_CASE_STORE.design_pt = w.pt0;
    w.ps2 = RUN_CONTROL(kSsSecondPressureWord);
    w.pt2 = RUN_CONTROL(kTsSecondPressureWord);
    if (w.ps2 > 0.0f) w.ps2 = -w.ps2;
    if (w.pt2 > 0.0f) w.pt2 = -w.pt2;
    rec(uxr::kPs2) = w.ps2;
    rec(uxr::kPt2) = w.pt2;
    w.shear_perimeter = given(in::kTubeFieldDiameter) ? RAW_INPUT(in::kTubeFieldDiameter) : ZDIMF(comp::kTubes);
    w.weld_efficiency = ZARR16(cmw::kShellWeldEfficiency) > 0.0f ? ZARR16(cmw::kShellWeldEfficiency) : 1.0f;
}

// Differential-pressure design.
void entry_differential_design() {
    UhxFixedWork& w = work();
    w.dp_mode = whole_number(RAW_INPUT(in::kDifferentialDesign));
    w.delta_p = ZDIMA(cmw::kDifferentialDesignPressure);
    if (w.dp_mode == 2 && (w.ps2 < 0.0f || w.pt2 < 0.0f)) message(msg::kDifferentialDesignUnderVacuum, msg::kWarning);
}

// Diameters, thicknesses and the per-call words.
void entry_call_words(UhxFixedArgs& a) {
    UhxFixedWork& w = work();
    rec(uxr::kDsInput) = a.ds;
    rec(uxr::kDcInput) = a.dc;
    rec(uxr::kShellThkInput) = a.shell_thk;
    rec(uxr::kChannelThkInput) = a.channel_thk;
    w.layout_code = a.layout > 0.0f ? a.layout : LAYOUT_RESULT.layout_angle_code;
    w.channel_mean_items = (RAW_INPUT(in::kTubeSideInletTemperature) + RAW_INPUT(in::kTubeSideOutletTemperature)) / 2.0f;
    w.shell_mean_items = (RAW_INPUT(in::kShellInletTemperature) + RAW_INPUT(in::kShellOutletTemperature)) / 2.0f;
    w.design_for = whole_number(RAW_INPUT(in::kTubesheetDesignFor));
    w.opt1610 = whole_number(RAW_INPUT(in::kRadialThermalOption));
    rec(uxr::kBandThk) = 0.0f;
    w.band_thickness_given = 0.0f;
    w.second_pass = 0;
    w.overstress = 0.0f;
    a.handle = nullptr;
    rec(uxr::kKsBand) = rec(uxr::kGammaBand) = 0.0f;
    w.final_pass = 0;
    rec(uxr::kHCorroded) = rec(uxr::kHUncorroded) = 0.0f;
    rec(uxr::kGs) = rec(uxr::kGcCopy) = 0.0f;
}

// Allowances of the tubesheet (the component's own where given) and the
// stress-limit factors.
void entry_allowances_and_factors(const UhxFixedArgs& a) {
    UhxFixedWork& w = work();
    w.comp = whole_number(a.comp_no);
    CURRENT_COMPONENT() = a.comp_no;
    float ct = front() ? ZDIMA(slot::kTubesheetTubeSide) : ZDIMB(slot::kTubesheetTubeSide);
    float cs = front() ? ZDIMA(slot::kTubesheetShellSide) : ZDIMB(slot::kTubesheetShellSide);
    if (ZOD(slot::kTubesheetTubeSide) > 0.0f) ct = ZOD(slot::kTubesheetTubeSide);
    if (ZOD(slot::kTubesheetShellSide) > 0.0f) cs = ZOD(slot::kTubesheetShellSide);
    rec(uxr::kTubeSideCa) = ct;
    rec(uxr::kShellSideCa) = cs;
    const float max_factor = RUN_CONTROL(kMaxThicknessFactorWord);
    const float fps = RUN_CONTROL(kPrimarySecondaryWord);
    rec(uxr::kMaxThkFactor) = max_factor > 0.0f ? max_factor : 10.0f;
    rec(uxr::kDesignFactor) = 1.5f;
    rec(uxr::kFps) = fps > 0.0f ? fps : 3.0f;
    rec(uxr::kOne) = 1.0f;
}

// Given thickness, expansion coefficients and design temperatures.
void entry_thickness_and_design_temperatures(const UhxFixedArgs& a) {
    UhxFixedWork& w = work();
    if (a.user_thk > 0.0f) w.h_nom = a.user_thk;
    rec(uxr::kHNom) = w.h_nom;
    rec(uxr::kAlphaS) = given(in::kShellExpansionCoefficient) ? RAW_INPUT(in::kShellExpansionCoefficient) / 1.0e6f : a.alpha_s / 1.0e6f;
    rec(uxr::kAlphaT) = given(in::kTubeExpansionCoefficient) ? RAW_INPUT(in::kTubeExpansionCoefficient) / 1.0e6f : a.alpha_t / 1.0e6f;
    w.alpha_s_run = rec(uxr::kAlphaS);
    w.alpha_t_run = rec(uxr::kAlphaT);
    w.tube_od = a.dt;
    w.tube_wall = a.tt;
    rec(uxr::kShellTemp) = a.shell_temp;
    rec(uxr::kTubeDesignTemp) = a.tube_temp_user > 0.0f
                                    ? a.tube_temp_user
                                    : std::fmax(ZNO(slot::kShellSide), ZNO(slot::kTubeSide));
    w.lane_base = ZARR18(comp::kFrontPassPartition) > 0.0f ? ZARR18(comp::kFrontPassPartition) + a.dt : 0.0f;
    rec(uxr::kShellMetal) = ZDIMD(slot::kShellSide);
}

// Mean metal temperatures of shell and channel, and the channel's of the
// operating cases.
void entry_metal_temperatures() {
    UhxFixedWork& w = work();
    rec(uxr::kShellMetalMean) = mean_metal(w.shell_mean_items, in::kFrontShellMetalTemperature,
                                           in::kRearShellMetalTemperature, FLANGE_INPUT(tfl::kShellMeanTemperature));
    rec(uxr::kTubeMetal) = ZDIMD(slot::kTubeSide);
    rec(uxr::kChannelMetalMean) = mean_metal(w.channel_mean_items, in::kFrontChannelMetalTemperature,
                                             in::kRearChannelMetalTemperature, rec(uxr::kTubeMetal));
    float channel_operating = (RAW_INPUT(in::kFrontChannelMetalTemperature) + RAW_INPUT(in::kRearChannelMetalTemperature)) / 2.0f;
    if (channel_operating == 0.0f) channel_operating = w.channel_mean_items;
    if (channel_operating == 0.0f) channel_operating = rec(uxr::kTubeMetal);
    rec(uxr::kChannelMetalOperating) = channel_operating;
}

// Ambient temperature, unless given: 70 F (21.1 C) in every unit system, so
// that a run switched to another system by its change codes expands the same.
void entry_ambient() {
    float ambient = UNIT_SYSTEM() >= 2.0f ? B_TCONV(70.0f, 1.0f) : 70.0f;
    if (RAW_INPUT(in::kAmbientTemperature) != 0.0f) ambient = RAW_INPUT(in::kAmbientTemperature);
    rec(uxr::kAmbient) = ambient;
}

// Words of the flange input: lane code, allowances, expanded length and the
// shell band's thickness.
void entry_flange_words(UhxFixedArgs& a) {
    UhxFixedWork& w = work();
    a.lane_code = FLANGE_INPUT(tfl::kTemaClass);
    rec(uxr::kChannelCa) = FLANGE_INPUT(tfl::kTubeAllowance);
    rec(uxr::kShellCa) = FLANGE_INPUT(tfl::kShellAllowance);
    rec(uxr::kExpandedLength) = FLANGE_INPUT(tfl::kExpandedLength);
    rec(uxr::kBandMaterial) = FLANGE_INPUT(tfl::kBandMaterial);
    w.band_thickness_given = FLANGE_INPUT(tfl::kBandThickness);
    rec(uxr::kBandThkGiven) = w.band_thickness_given;
    rec(uxr::kBandThk) = ZARR30(w.comp) - ZARR21(comp::kShell);
    rec(uxr::kBandThkNet) = rec(uxr::kBandThk);
    if (w.design_for == 2 && w.band_thickness_given <= 0.0f) rec(uxr::kBandThk) = rec(uxr::kBandThkNet) = 0.0f;
}

// A shell band: its material and corrosion allowance, its thickness from
// the given one, the design choice it implies and its length.
void entry_shell_band(const UhxFixedArgs& a) {
    UhxFixedWork& w = work();
    w.band_ca = 0.0f;
    if (w.band_thickness_given > 0.0f || rec(uxr::kBandThk) > 0.0f) {
        if (rec(uxr::kBandMaterial) <= 0.0f) rec(uxr::kBandMaterial) = a.shell_mat;
        w.band_group = general(rec(uxr::kBandMaterial), a.shell_temp, mres::kGroup);
        float band_ca = w.band_group <= 2.0f ? rec(uxr::kShellCa) : 0.0f;
        if (given(in::kShellBandCorrosionAllowance)) band_ca = RAW_INPUT(in::kShellBandCorrosionAllowance);
        w.band_ca = band_ca;
        if (rec(uxr::kBandThk) <= 0.0f) {
            rec(uxr::kBandThk) = w.band_thickness_given - band_ca;
            rec(uxr::kBandThkNet) = rec(uxr::kBandThk);
        }
    }
    w.design_for2 = whole_number(RAW_INPUT(in::kTubesheetDesignFor));
    if (w.design_for2 == 1 && rec(uxr::kBandThk) > 0.0f) w.design_for2 = 2;
    w.band_length_user = FLANGE_INPUT(tfl::kBandLength);
    if (w.band_length_user > 0.0f) ZARR31(slot::kShellSide) = w.band_length_user;
}

}  // namespace

void uhx_entry_setup(UhxFixedArgs& a) {
    const bool main_run = a.extra_run == 0;
    // The messages of the set-up belong to the tubesheet.
    CURRENT_COMPONENT() = a.comp_no;
    entry_options();
    entry_side(a, main_run);
    if (RAW_INPUT(in::kHostLoadCases) == 2.0f && work().side == 1) load_case_component_requests();
    entry_mode(main_run);
    entry_resets(main_run);
    entry_pressures();
    entry_differential_design();
    flange_loads(a);
    entry_call_words(a);
    entry_allowances_and_factors(a);
    entry_thickness_and_design_temperatures(a);
    entry_metal_temperatures();
    entry_ambient();
    entry_flange_words(a);
    entry_shell_band(a);
}

void uhx_buckling_length() {
    UhxFixedWork& w = work();
    w.tube_span = w.buckling_length = FLANGE_INPUT(tfl::kTubeSpan);
    B_BAFSPC(w.tube_span, w.end_fixity, w.buckling_length, w.h);
    // The span and factor of this thickness, kept with k l so that the
    // pages show the three that give the slenderness.
    rec(uxr::kTubeSpanUsed) = w.tube_span;
    rec(uxr::kEndFixityUsed) = w.end_fixity;
    rec(uxr::kBucklingLength) = w.buckling_length;
    rec(uxr::kFtSl) = w.buckling_length / rec(uxr::kRt);
}

void uhx_restart_setup(const UhxFixedArgs& a) {
    UhxFixedWork& w = work();
    thickness_from_given();
    const float bore = a.dt - 2.0f * a.tt;
    rec(uxr::kRt) = std::sqrt(a.dt * a.dt + bore * bore) / 4.0f;
    uhx_buckling_length();

    // Tubesheet metal temperature from the fluid temperatures of the last
    // case (0 for a design case).
    const std::int64_t c = w.load_case;
    const float tube_side = c > 4 && c <= kUhxCases ? UHX_CASE_TABLE.tube_temp(c) : 0.0f;
    const float shell_side = c > 4 && c <= kUhxCases ? UHX_CASE_TABLE.shell_temp(c) : 0.0f;
    float case_number = static_cast<float>(c);
    float expansion_temperature = 0.0f, mean_temperature = 0.0f;
    B_TSPREP(w.h, expansion_temperature, mean_temperature, tube_side, shell_side, case_number);
    float td = ZTYP(slot::kTubesheetTubeSide);
    if (mean_temperature != 0.0f) td = mean_temperature;
    if (RAW_INPUT(in::kTubesheetMetalTemperature) != 0.0f && INPUT_SPECIFIED(in::kTubesheetMetalTemperature) != 0.0f) td = RAW_INPUT(in::kTubesheetMetalTemperature);
    rec(uxr::kTd) = td;
    TS_METAL_TEMP_DATA.temperature_used = td;
    rec(uxr::kTPrime) = RAW_INPUT(in::kTubesheetExpansionTemperature) != 0.0f ? RAW_INPUT(in::kTubesheetExpansionTemperature) : ZTYP(slot::kTubesheetTubeSide);

    rec(uxr::kTubesheetOutside) = FLANGE_INPUT(front() ? tfl::kFrontOutside : tfl::kRearOutside);
    w.pi = kPi;
}

void uhx_thickness_turn_setup(const UhxFixedArgs& a) {
    UhxFixedWork& w = work();
    rec(uxr::kGovCase) = 0.0f;
    w.h_last = w.h_tube_fail = w.h_tube_fail_last = w.sigt_o_el = 0.0f;
    rec(uxr::kConfigCopy) = a.config;
    const std::int64_t config = whole_number(a.config);
    w.config_letter = config >= 1 && config <= 4 ? static_cast<char>('a' + config - 1) : ' ';
    if (config == 4 && ZMAT(front() ? 21 : 22) > 0.0f) rec(uxr::kGs) = ZDIMD(comp::kFrontShellGasket);

    // Corroded diameters, thicknesses and the shell section.
    rec(uxr::kDs) = rec(uxr::kDsCorroded) = a.ds + 2.0f * rec(uxr::kShellCa);
    rec(uxr::kDc) = rec(uxr::kDcCorroded) = a.dc + 2.0f * rec(uxr::kChannelCa);
    w.given_channel_thk = front() ? ZARR19(comp::kFrontHeadCylinder) : ZARR19(comp::kRearHeadCylinder);
    rec(uxr::kChannelThk) = a.channel_thk;
    rec(uxr::kShellThkMain) = rec(uxr::kShellThk) = a.shell_thk;
    // The corroded shell wall enters UHX-13.5 through its cube and root: a
    // shell no thicker than its corrosion allowance leaves the analysis
    // without numbers, and the message names the input that did it.
    if (!(a.shell_thk > 0.0f) && !(rec(uxr::kBandThk) > 0.0f))
        B_MESSAG(msg::kShellWallCorrodedAtTubesheet, msg::kError, 0, 0, 0, static_cast<float>(in::kShellThickness),
                 a.shell_thk, 0.0f, 0.0f);
    const float ro = (rec(uxr::kDs) + 2.0f * rec(uxr::kShellThk)) / 2.0f;
    const float ri = rec(uxr::kDs) / 2.0f;
    rec(uxr::kShellArea) = kPi * (ro * ro - ri * ri);
    if (rec(uxr::kBandThk) > 0.0f) rec(uxr::kShellThk) = rec(uxr::kBandThk);
}

namespace {

// Given allowable stresses replace the looked-up ones of the design set;
// the record and the work keep the design set's values.
void apply_given_allowables(UhxMaterialSet& d, bool band) {
    UhxFixedWork& w = work();
    const UhxMaterialSet& o = w.operating;
    if (given(in::kTubeAllowableAtTubesheet)) d.tube_allowable_at_ts = RAW_INPUT(in::kTubeAllowableAtTubesheet);
    if (given(in::kTubeAllowableStress)) d.tube_allowable = RAW_INPUT(in::kTubeAllowableStress);
    if (FLANGE_INPUT(tfl::kTubesheetAllowableGiven) > 0.0f) d.tubesheet_allowable = FLANGE_INPUT(tfl::kTubesheetAllowableGiven);
    if (given(in::kShellAllowableStress)) d.shell_allowable = RAW_INPUT(in::kShellAllowableStress);
    if (band && given(in::kBandAllowable)) d.band_allowable = RAW_INPUT(in::kBandAllowable);
    const int channel_allowable_item = front() ? in::kFrontChannelAllowableStress : in::kRearChannelAllowableStress;
    if (given(channel_allowable_item)) d.channel_allowable = RAW_INPUT(channel_allowable_item);
    rec(uxr::kTubeAllowable) = d.tube_allowable;
    rec(uxr::kTubesheetAllowable) = rec(uxr::kSd) = d.tubesheet_allowable;
    rec(uxr::kSAmbient) = w.tubesheet_ambient_allowable;
    rec(uxr::kShellAllowable) = d.shell_allowable;
    rec(uxr::kChannelAllowable) = d.channel_allowable;
    w.tube_allowable_at_metal = o.tube_allowable_at_ts;
    w.s_design = d.tubesheet_allowable;
    w.sy_design = d.tubesheet_yield;
    w.s_s1 = d.shell_allowable;
}

// The tubesheet's allowable and temperature for the main run's results, and
// the yield ratio of the tube joint.
void record_main_run(const UhxFixedArgs& a, const UhxMaterialSet& d) {
    UhxFixedWork& w = work();
    ZARR21(w.comp + 4) = rec(uxr::kSd);
    ZARR22(w.comp + 4) = a.ts_temp;
    ZARR31(w.comp - 2) = std::fmin(rec(uxr::kSideMaterialAllowable) / rec(uxr::kSd), 1.0f);
    if (a.config != 1.0f) {
        TSR_PAIR(tsr::kS, w.side) = rec(uxr::kSd);
        TSR_PAIR(tsr::kS20, w.side) = rec(uxr::kSAmbient);
        TSR_PAIR(tsr::kTDesign, w.side) = a.ts_temp;
        TSR_PAIR(tsr::kTRoom, w.side) = rec(uxr::kAmbient);
        if (RAW_INPUT(in::kBodyFlangeLocationOff) != 1.0f) B_TSMAXS(w.side);
    }
    // Yield ratio of the tube joint (UHX-15 f_y).
    if (w.tube_yield_at_ts > 0.0f) {
        w.yield_ratio = d.tubesheet_yield / w.tube_yield_at_ts;
        TUBE_JOINT_DATA_BLOCK.yield_ratio_second = w.yield_ratio;
        TUBE_JOINT_DATA(tjd::kYieldRatio) = std::fmin(w.yield_ratio, 1.0f);
        const std::int64_t joint = whole_number(ZDIMD(comp::kTubes));
        if (w.yield_ratio < 0.6f && joint != 4 && joint != 5 && joint != 9)
            message(msg::kLowTubesheetToTubeYieldRatio, msg::kWarning, w.yield_ratio);
    }
}

}  // namespace

namespace {

// The components the look-ups of a condition pass run under, and the
// temperatures they are read at: design values at the design temperatures,
// operating values at the metal temperatures.
struct LookupPoint {
    float comp_no = 0, channel_comp = 0;
    bool band = false;
    float t_shell = 0, t_channel = 0, t_ts = 0;
    float t_tube = 0, t_tube_metal = 0;
    float t_shell_metal = 0, t_td = 0;
    float t_channel_metal = 0;
};

// Two-diameter shell limits, the ambient rise of the tubesheet and the
// load-case table.
void condition_limits_and_table(const UhxFixedArgs& a) {
    if (EXCHANGER_TYPE() == 1.0f && ZTYP(comp::kShell) == 60.0f) {
        std::int64_t within = 0;
        B_UHXLIM(within);
        CURRENT_COMPONENT() = a.comp_no;
    }
    rec(uxr::kTsRise) = rec(uxr::kTd) - rec(uxr::kAmbient);
    uhx_load_case_table(a.extra_run == 0);
}

// Materials of the look-ups; both material sets start empty.
LookupPoint lookup_point(const UhxFixedArgs& a) {
    UhxFixedWork& w = work();
    w.tubesheet_material = a.ts_mat;
    w.tube_material = a.tube_mat;
    w.shell_material = a.shell_mat;
    w.channel_material = a.channel_mat;
    w.band_material = rec(uxr::kBandMaterial);
    w.design = {};
    w.operating = {};
    w.operating_td = rec(uxr::kTd);
    return LookupPoint{
        .comp_no = a.comp_no, .channel_comp = a.comp_no - 9.0f,
        .band = w.band_material > 0.0f,
        .t_shell = a.shell_temp, .t_channel = a.tube_temp, .t_ts = a.ts_temp,
        .t_tube = rec(uxr::kTubeDesignTemp), .t_tube_metal = rec(uxr::kTubeMetal),
        .t_shell_metal = rec(uxr::kShellMetal), .t_td = rec(uxr::kTd),
        .t_channel_metal = rec(uxr::kChannelMetalOperating),
    };
}

// Poisson's ratios and group codes (group 11 tubes take the scaled
// allowables); returns the tubesheet's group.
float poisson_ratios_and_groups(const UhxFixedArgs& a, const LookupPoint& p) {
    UhxFixedWork& w = work();
    rec(uxr::kNuS) = poisson(a.shell_mat, p.t_shell, 1291);
    rec(uxr::kNuC) = poisson(a.channel_mat, p.t_channel, front() ? 1296 : 1603);
    const float tube_group = general(a.tube_mat, p.t_tube, mres::kGroup);
    w.s_factor = tube_group == 11.0f ? kGroup11TubeFactor : 1.0f;
    rec(uxr::kNuT) = poisson(a.tube_mat, p.t_tube, 0);
    const float ts_group = general(a.ts_mat, p.t_ts, mres::kGroup);
    rec(uxr::kNu) = poisson(a.ts_mat, p.t_ts, 1300);
    return ts_group;
}

void moduli(const UhxFixedArgs& a, const LookupPoint& p, UhxMaterialSet& d, UhxMaterialSet& o) {
    UhxFixedWork& w = work();
    w.tube_modulus_at_ts = modulus(a.tube_mat, p.t_ts, p.comp_no, 1650);
    d.tube_modulus = modulus(a.tube_mat, p.t_tube, p.comp_no, 1494);
    rec(uxr::kTubeModulus) = d.tube_modulus;
    o.tube_modulus = modulus(a.tube_mat, p.t_tube_metal, p.comp_no, 1494);
    d.tubesheet_modulus = modulus(a.ts_mat, p.t_ts, p.comp_no, 1298);
    o.tubesheet_modulus = modulus(a.ts_mat, p.t_td, p.comp_no, 0);
    d.shell_modulus = modulus(a.shell_mat, p.t_shell, p.comp_no, 1289);
    rec(uxr::kEs) = d.shell_modulus;
    o.shell_modulus = modulus(a.shell_mat, p.t_shell_metal, p.comp_no, 0);
    if (p.band) {
        d.band_modulus = modulus(w.band_material, p.t_shell, p.comp_no, 1499);
        o.band_modulus = modulus(w.band_material, p.t_shell_metal, p.comp_no, 0);
    }
    rec(uxr::kBandModulus) = d.band_modulus;
    d.channel_modulus = modulus(a.channel_mat, p.t_channel, p.channel_comp, front() ? 1294 : 1601);
    rec(uxr::kEc) = d.channel_modulus;
    o.channel_modulus = modulus(a.channel_mat, p.t_channel_metal, p.channel_comp, 0);
}

// Allowable stresses as looked up (a group-11 tubesheet's scaled); the
// notes and the given values follow.
void looked_up_allowables(const UhxFixedArgs& a, const LookupPoint& p, UhxMaterialSet& d, UhxMaterialSet& o,
                          float ts_group) {
    UhxFixedWork& w = work();
    const float tube = comp::kTubes;
    d.tube_allowable_at_ts = look(prop::kAllowable, a.tube_mat, p.t_ts, tube);
    o.tube_allowable_at_ts = look(prop::kAllowable, a.tube_mat, p.t_td, tube);
    d.tube_allowable = look(prop::kAllowable, a.tube_mat, p.t_tube, tube);
    o.tube_allowable = look(prop::kAllowable, a.tube_mat, p.t_tube_metal, tube);
    const float side_material = ZMAT(w.comp + 4);  // the cladding of the tubesheet
    if (side_material > 0.0f) rec(uxr::kSideMaterialAllowable) = look(prop::kAllowable, side_material, p.t_ts, p.comp_no);
    d.tubesheet_allowable = look(prop::kAllowable, a.ts_mat, p.t_ts, p.comp_no);
    if (ts_group == 11.0f) d.tubesheet_allowable *= kGroup11TubesheetFactor;
    o.tubesheet_allowable = look(prop::kAllowable, a.ts_mat, p.t_td, p.comp_no);
    w.tubesheet_ambient_allowable = look(prop::kAllowable, a.ts_mat, rec(uxr::kAmbient), p.comp_no);
    d.shell_allowable = look(prop::kAllowable, a.shell_mat, p.t_shell, p.comp_no);
    o.shell_allowable = look(prop::kAllowable, a.shell_mat, p.t_shell_metal, p.comp_no);
    if (p.band) {
        d.band_allowable = look(prop::kAllowable, w.band_material, p.t_shell, p.comp_no);
        o.band_allowable = look(prop::kAllowable, w.band_material, p.t_shell_metal, p.comp_no);
    }
    d.channel_allowable = look(prop::kAllowable, a.channel_mat, p.t_channel, p.comp_no);
    o.channel_allowable = look(prop::kAllowable, a.channel_mat, p.t_channel_metal, p.comp_no);
}

// Yield strengths; returns the tube's at its design temperature (a given
// one, else the library's, else the tubes' component value).
float yield_strengths(const UhxFixedArgs& a, const LookupPoint& p, UhxMaterialSet& d, UhxMaterialSet& o) {
    UhxFixedWork& w = work();
    d.tubesheet_yield = yield(a.ts_mat, p.t_ts, p.comp_no, 1297);
    o.tubesheet_yield = yield(a.ts_mat, p.t_td, p.comp_no, 1297);
    d.shell_yield = yield(a.shell_mat, p.t_shell, comp::kShell, 1288);
    rec(uxr::kShellYield) = d.shell_yield;
    o.shell_yield = yield(a.shell_mat, std::floor(p.t_shell_metal * 10.0f) / 10.0f, p.comp_no, 1288);
    w.band_yield = p.band ? yield(w.band_material, p.t_shell, p.comp_no, 1498) : 0.0f;
    rec(uxr::kBandYield) = w.band_yield;
    w.channel_yield = yield(a.channel_mat, p.t_channel, p.channel_comp, 1293);
    rec(uxr::kChannelYield) = w.channel_yield;
    float tube_yield = 0.0f;
    if (given(in::kTubeYieldAtTubesheet)) {
        tube_yield = w.tube_yield_at_ts = RAW_INPUT(in::kTubeYieldAtTubesheet);
    } else {
        const float tube = comp::kTubes;
        tube_yield = look(prop::kYield, a.tube_mat, p.t_tube, tube);
        w.tube_yield_at_ts = look(prop::kYield, a.tube_mat, p.t_ts, tube);
        if (tube_yield <= 0.0f) tube_yield = ZARR27(comp::kTubes);
        if (w.tube_yield_at_ts <= 0.0f) w.tube_yield_at_ts = ZARR27(comp::kTubes);
    }
    rec(uxr::kTubeYield) = tube_yield;
    return tube_yield;
}

void expansion_coefficients(const UhxFixedArgs& a, const LookupPoint& p) {
    UhxFixedWork& w = work();
    const float comp_no = p.comp_no;
    rec(uxr::kAlphaTsDesign) = expansion(a.ts_mat, p.t_ts, comp_no, 1299);
    rec(uxr::kAlphaPrime) = expansion(a.ts_mat, rec(uxr::kTPrime), comp_no, 1299);
    const int channel_alpha_item = front() ? 1295 : 1600;
    rec(uxr::kAlphaChannelDesign) = expansion(a.channel_mat, p.t_channel, p.channel_comp, channel_alpha_item);
    rec(uxr::kAlphaChannelMetal) = expansion(a.channel_mat, rec(uxr::kChannelMetalMean), p.channel_comp,
                                             channel_alpha_item);
    rec(uxr::kShellAlpha) = expansion(a.shell_mat, rec(uxr::kShellMetalMean), comp_no, 1290);
    rec(uxr::kAlphaShellMetal) = rec(uxr::kShellAlpha);
    if (p.band) {
        rec(uxr::kBandAlphaCopy) = expansion(w.band_material, rec(uxr::kShellMetalMean), comp_no, 1290);
        rec(uxr::kAlphaShellMetal) = rec(uxr::kBandAlphaCopy);
        rec(uxr::kBandAlpha) = expansion(w.band_material, p.t_shell_metal, comp_no, 1500);
    }
}

// Notes: tube allowables scaled for group 11; welded products' allowables
// (not the tubesheet's) divided by 0.85; temperature limits and the
// yield-based limits 2 S_y.
void material_notes(const UhxFixedArgs& a, const LookupPoint& p, float tube_yield) {
    UhxFixedWork& w = work();
    UhxMaterialSet& d = w.design;
    UhxMaterialSet& o = w.operating;
    d.tube_allowable *= w.s_factor;
    o.tube_allowable *= w.s_factor;
    d.tube_allowable_at_ts *= w.s_factor;
    o.tube_allowable_at_ts *= w.s_factor;
    const float comp_no = p.comp_no;
    const Note tube_note = note(a.tube_mat, tube_yield, p.t_tube, comp::kTubes);
    const Note ts_note = note(a.ts_mat, d.tubesheet_yield, p.t_ts, comp_no);
    const Note ts_note_operating = note(a.ts_mat, o.tubesheet_yield, p.t_td, comp_no);
    const Note shell_note = note(a.shell_mat, d.shell_yield, p.t_shell, comp::kShell);
    const Note shell_note_operating = note(a.shell_mat, o.shell_yield, p.t_shell_metal, comp::kShell);
    const Note band_note = p.band ? note(w.band_material, w.band_yield, p.t_shell, comp::kShell) : Note{};
    const Note channel_note = note(a.channel_mat, w.channel_yield, p.t_channel, p.channel_comp);
    auto welded = [](bool flag, float& design, float& operating) {
        if (!flag) return;
        design /= kWeldedFactor;
        operating /= kWeldedFactor;
    };
    welded(tube_note.welded, d.tube_allowable, o.tube_allowable);
    welded(tube_note.welded, d.tube_allowable_at_ts, o.tube_allowable_at_ts);
    welded(shell_note.welded, d.shell_allowable, o.shell_allowable);
    welded(band_note.welded, d.band_allowable, o.band_allowable);
    welded(channel_note.welded, d.channel_allowable, o.channel_allowable);
    w.tubesheet_limit = ts_note.limit;
    w.shell_limit = shell_note.limit;
    w.band_limit = band_note.limit;
    w.channel_limit = channel_note.limit;
    w.tubesheet_doubled = ts_note.doubled;
    w.tubesheet_doubled_operating = ts_note_operating.doubled;
    w.shell_doubled = shell_note.doubled;
    w.shell_doubled_operating = shell_note_operating.doubled;
    w.band_doubled = band_note.doubled;
    w.channel_doubled = channel_note.doubled;
    w.sy2_s = w.band_doubled > 0.0f ? w.band_doubled : w.shell_doubled;
    w.sy2_c = w.channel_doubled;
    if (ts_note.limit > 0.0f && a.ts_temp >= ts_note.limit) {
        w.opt1656 = 2;
        message(msg::kTubesheetAtNoteTemperature, msg::kNote);
    }
}

// Nothing to analyse without tube or tubesheet allowable stresses; the run
// says which is missing. True when the analysis goes on.
bool allowables_present() {
    UhxFixedWork& w = work();
    const UhxMaterialSet& d = w.design;
    const bool no_tube_allowable = d.tube_allowable <= 0.0f && d.tube_allowable_at_ts <= 0.0f;
    if (!no_tube_allowable && rec(uxr::kSd) > 0.0f) return true;
    const float saved = CURRENT_COMPONENT();
    CURRENT_COMPONENT() = static_cast<float>(w.comp);
    message(msg::kUhxNotAnalysed, msg::kWarning, no_tube_allowable ? 1.0f : 2.0f);
    CURRENT_COMPONENT() = saved;
    return false;
}

// Tube-field constants: mu = (p - d_t) / p, the tube column's C_t =
// sqrt(2 pi^2 E_t / S_y,t), F_t = l / r and the tubesheet shear limit; the
// search mode's first phase.
void tube_field_constants(const UhxFixedArgs& a) {
    UhxFixedWork& w = work();
    if (rec(uxr::kTsRise) <= 0.0f) rec(uxr::kTsRise) = std::fmax(a.temp_a, a.temp_b);
    rec(uxr::kTempBCopy) = a.temp_b;

    rec(uxr::kMu) = (a.pitch - a.dt) / a.pitch;
    rec(uxr::kCtBuck) = std::sqrt(2.0f * kPi * kPi * rec(uxr::kTubeModulus) / rec(uxr::kTubeYield));
    rec(uxr::kFtSl) = rec(uxr::kBucklingLength) / rec(uxr::kRt);
    rec(uxr::kTauAll) = shear_allowable(rec(uxr::kTubesheetAllowable));

    if (a.extra_run == 0 && w.mode == 2) {
        w.phase = 1;
        w.gamma_step = UNIT_SYSTEM() > 1.0f ? 0.025f : 0.001f;
    }
}

}  // namespace

bool uhx_condition_setup(UhxFixedArgs& a) {
    condition_limits_and_table(a);
    const LookupPoint p = lookup_point(a);
    const float ts_group = poisson_ratios_and_groups(a, p);
    UhxMaterialSet& d = work().design;
    UhxMaterialSet& o = work().operating;
    moduli(a, p, d, o);
    looked_up_allowables(a, p, d, o, ts_group);
    const float tube_yield = yield_strengths(a, p, d, o);
    expansion_coefficients(a, p);
    material_notes(a, p, tube_yield);
    apply_given_allowables(d, p.band);
    if (!allowables_present()) return false;
    if (a.extra_run == 0) record_main_run(a, d);
    tube_field_constants(a);
    return true;
}

void uhx_final_pass_head(const UhxFixedArgs& a) {
    UhxFixedWork& w = work();
    thickness_from_given();
    uhx_buckling_length();

    // Untubed lane width: given, else the TEMA default pass lane of 5/8 in
    // (3/4 in for lane code 3) plus the tube diameter, at most four pitches.
    float lane = ZDIMJ(comp::kTubes);
    if (w.lane_base > 0.0f) lane = w.lane_base;
    if (lane <= 0.0f) {
        if (a.passes > 1.0f) {
            const float clear = (a.lane_code == 3.0f ? 0.75f : 0.625f) * LENGTH_PER_INCH();
            lane = std::fmin(clear + a.dt, 4.0f * a.pitch);
        } else {
            lane = 0.0f;
        }
    }
    rec(uxr::kLaneWidth) = lane;
    B_TSLIGA(rec(uxr::kLaneLimit), rec(uxr::kLaneArea), rec(uxr::kAl));
    UHX_FAIL_BLOCK = {};
    rec(uxr::kGammaMax) = 0.0f;
    w.operating_case_td = 0.0f;
}

void uhx_variant_start() {
    UhxFixedWork& w = work();
    if (w.var != 1) return;
    w.ps_var = w.ps0;
    w.pt_var = w.pt0;
    UHX_VAR_PRESS(1, w.side, 1) = w.ps_var;
    UHX_VAR_PRESS(1, w.side, 2) = w.pt_var;
}

void uhx_case_start() {
    UhxFixedWork& w = work();
    w.overstress = 0.0f;
    w.plast_s = w.plast_c = 0;
    rec(uxr::kSigmaTc) = 0.0f;
    w.pt = w.pt_var;
    w.ps = w.ps_var;
    w.tube_temp_case = rec(uxr::kTubeMetal);
    w.shell_temp_case = rec(uxr::kShellMetal);
    if (w.dp_mode != 2) return;
    // Differential-pressure design: the lower side is the higher less the
    // design differential pressure.
    if (w.delta_p <= 0.0f) w.delta_p = std::fabs(w.pt - w.ps);
    if (w.pt > w.ps)
        w.ps = w.pt - w.delta_p;
    else
        w.pt = w.ps - w.delta_p;
    if (ZDIMA(cmw::kDifferentialDesignPressure) <= 0.0f) ZDIMA(cmw::kDifferentialDesignPressure) = w.delta_p;
}

bool uhx_case_skipped(std::int64_t load_case) {
    const std::int64_t c = load_case;
    if (work().dp_mode == 2 && (c == 1 || c == 2 || c == 5 || c == 6)) return true;
    return RAW_INPUT(in::kTestConditionDesign) == 2.0f && c >= 3;
}

void uhx_modulus_factors(bool first) {
    UhxFixedWork& w = work();
    if (first) rec(uxr::kFactS) = rec(uxr::kFactC) = 1.0f;
    const std::int64_t v = w.var, s = w.side, c = w.load_case, k = w.cond;
    UHX_RESULT(uxt::kFactS, v, s, c, k) = rec(uxr::kFactS);
    UHX_RESULT(uxt::kFactC, v, s, c, k) = rec(uxr::kFactC);
    rec(uxr::kFactS) = std::fmin(rec(uxr::kFactS), 1.0f);
    rec(uxr::kFactC) = std::fmin(rec(uxr::kFactC), 1.0f);
    if (w.opt1656 == 2 || ZARR28(w.comp + 2) == 1.0f || w.repeat_done == 1)
        rec(uxr::kFactS) = rec(uxr::kFactC) = 1.0f;
    rec(uxr::kEsStar) = rec(uxr::kEs) * rec(uxr::kFactS);
    rec(uxr::kEcStar) = rec(uxr::kEc) * rec(uxr::kFactC);
    UHX_RESULT(uxt::kEsStar, v, s, c, k) = rec(uxr::kEsStar);
    UHX_RESULT(uxt::kEcStar, v, s, c, k) = rec(uxr::kEcStar);
}

namespace {

// Case pressures: the second design pressures, the design pressures or none,
// by the case.
void case_pressures(std::int64_t c) {
    UhxFixedWork& w = work();
    switch (c) {
        case 1: w.ps = w.ps2; break;
        case 2: w.pt = w.pt2; break;
        case 3:
        case 7:
            if (w.dp_mode != 2) {
                w.ps = w.ps_var;
                w.pt = w.pt_var;
            }
            break;
        case 4:
            w.ps = w.ps2;
            w.pt = w.pt2;
            break;
        case 5: w.ps = 0.0f; break;
        case 6: w.pt = 0.0f; break;
        case 8: w.ps = w.pt = 0.0f; break;
        default: break;
    }
}

// The host's operating cases: their metal temperatures (filling those not
// given), expansion coefficients and pressures. Every other case takes the
// run's expansion coefficients, whichever host case ran before it.
void host_case_inputs(std::int64_t c) {
    UhxFixedWork& w = work();
    const bool host_cases = RAW_INPUT(in::kUserLoadCases) == 2.0f && RAW_INPUT(in::kTestConditionDesign) != 2.0f;
    if (!host_cases || c <= w.nbase) {
        rec(uxr::kAlphaS) = w.alpha_s_run;
        rec(uxr::kAlphaT) = w.alpha_t_run;
        return;
    }
    w.tube_temp_case = UHX_CASE_TABLE.tube_temp(c);
    w.shell_temp_case = UHX_CASE_TABLE.shell_temp(c);
    if (rec(uxr::kTubeMetal) == 0.0f) rec(uxr::kTubeMetal) = w.tube_temp_case;
    if (rec(uxr::kShellMetal) == 0.0f) rec(uxr::kShellMetal) = w.shell_temp_case;
    if (rec(uxr::kChannelMetalMean) == 0.0f) rec(uxr::kChannelMetalMean) = w.tube_temp_case;
    if (rec(uxr::kShellMetalMean) == 0.0f) rec(uxr::kShellMetalMean) = w.shell_temp_case;
    const std::int64_t n = c - 4;
    rec(uxr::kAlphaS) = given(in::kShellExpansionCoefficient) ? RAW_INPUT(in::kShellExpansionCoefficient) / 1.0e6f : OPERATING_CASE_TABLE.shell_expansion(n) / 1.0e6f;
    rec(uxr::kAlphaT) = given(in::kTubeExpansionCoefficient) ? RAW_INPUT(in::kTubeExpansionCoefficient) / 1.0e6f : OPERATING_CASE_TABLE.tube_expansion(n) / 1.0e6f;
    w.pt = UHX_CASE_TABLE.pt(c);
    w.ps = UHX_CASE_TABLE.ps(c);
}

// A case the user names with its own temperatures (the host's operating
// cases) is analysed at them: its tubes, shell (band) and channel take their
// moduli, allowable stresses and yield strengths at the case's tube-side and
// shell-side metal temperatures, not at the run's operating ones. A value
// of the operating set was looked up at `t_set`; the case's is looked up at
// `t_case`, with the same notes (group, welded product) applied to it.
float at_case(float set_value, std::int64_t kind, float material, float t_set, float t_case, float component) {
    if (!(material > 0.0f) || t_case == t_set) return set_value;
    const float base = look(kind, material, t_set, component);
    const float value = look(kind, material, t_case, component);
    return base > 0.0f && value > 0.0f ? set_value * value / base : set_value;
}
void host_case_properties(std::int64_t c) {
    UhxFixedWork& w = work();
    const bool host_cases = RAW_INPUT(in::kUserLoadCases) == 2.0f && RAW_INPUT(in::kTestConditionDesign) != 2.0f;
    if (!host_cases || c <= w.nbase) return;
    const UhxMaterialSet& o = w.operating;
    const float tube_t = w.tube_temp_case, shell_t = w.shell_temp_case;
    const float comp_no = static_cast<float>(w.comp), channel_comp = comp_no - 9.0f;
    const float t_tube = rec(uxr::kTubeMetal), t_shell = rec(uxr::kShellMetal);
    const float t_channel = rec(uxr::kChannelMetalOperating);
    const float tube = comp::kTubes;
    w.tube_modulus_case = at_case(o.tube_modulus, prop::kModulus, w.tube_material, t_tube, tube_t, comp_no);
    if (given(in::kTubeModulus)) w.tube_modulus_case = o.tube_modulus;
    rec(uxr::kEs) = rec(uxr::kEsMain) = at_case(o.shell_modulus, prop::kModulus, w.shell_material, t_shell, shell_t, comp_no);
    rec(uxr::kBandModulus) = at_case(o.band_modulus, prop::kModulus, w.band_material, t_shell, shell_t, comp_no);
    if (rec(uxr::kBandModulus) > 0.0f) rec(uxr::kEs) = rec(uxr::kBandModulus);
    rec(uxr::kEc) = at_case(o.channel_modulus, prop::kModulus, w.channel_material, t_channel, tube_t, channel_comp);
    rec(uxr::kTubeAllowable) = at_case(o.tube_allowable, prop::kAllowable, w.tube_material, t_tube, tube_t, tube);
    rec(uxr::kShellAllowable) = rec(uxr::kShellAllowableMain) =
        at_case(o.shell_allowable, prop::kAllowable, w.shell_material, t_shell, shell_t, comp_no);
    rec(uxr::kBandAllowable) = at_case(o.band_allowable, prop::kAllowable, w.band_material, t_shell, shell_t, comp_no);
    if (rec(uxr::kBandAllowable) > 0.0f) rec(uxr::kShellAllowable) = rec(uxr::kBandAllowable);
    rec(uxr::kChannelAllowable) =
        at_case(o.channel_allowable, prop::kAllowable, w.channel_material, t_channel, tube_t, comp_no);
    const float shell_yield = at_case(o.shell_yield, prop::kYield, w.shell_material, t_shell, shell_t, comp_no);
    rec(uxr::kShellYield) = shell_yield;
    w.shell_yield_twice = 2.0f * shell_yield;
}

// An operating case takes the tubesheet's values (modulus, allowable stress,
// 2 S_y, and the tubes' allowable stress there, for d*) at its own metal
// temperature, the one the rim terms take its allowable stress at and the
// pages print beside them: the operating set holds them at the temperature
// of whichever case ran before the pass set-up.
void tubesheet_at_case_temperature(std::int64_t c) {
    UhxFixedWork& w = work();
    float zone = static_cast<float>(c), tb = 0.0f, tm = 0.0f;
    const float tube_t = w.tube_temp_case, shell_t = w.shell_temp_case;
    B_TSPREP(w.h, tb, tm, tube_t, shell_t, zone);
    const float td = tm != 0.0f ? tm : rec(uxr::kTd);
    const float comp_no = static_cast<float>(w.comp);
    rec(uxr::kTubesheetModulus) = modulus(w.tubesheet_material, td, comp_no, 0);
    rec(uxr::kTubesheetAllowable) = look(prop::kAllowable, w.tubesheet_material, td, comp_no);
    rec(uxr::kSps) = 2.0f * yield(w.tubesheet_material, td, comp_no, in::kTubesheetYieldStrength);
    rec(uxr::kTubeAllowableAtTs) = at_case(w.operating.tube_allowable_at_ts, prop::kAllowable, w.tube_material,
                                           w.operating_td, td, comp::kTubes);
}

// Material set of the case: design values for the design cases (all cases
// with input item 156 = 2), operating values above.
void case_material_set(std::int64_t c) {
    UhxFixedWork& w = work();
    w.ncsel = RAW_INPUT(in::kDesignMaterialProperties) == 2.0f ? w.ncase : 4;
    const UhxMaterialSet& m = c > w.ncsel ? w.operating : w.design;
    w.tube_modulus_case = m.tube_modulus;
    rec(uxr::kTubesheetModulus) = m.tubesheet_modulus;
    rec(uxr::kEs) = rec(uxr::kEsMain) = m.shell_modulus;
    rec(uxr::kBandModulus) = m.band_modulus;
    if (m.band_modulus > 0.0f) rec(uxr::kEs) = m.band_modulus;
    rec(uxr::kEc) = m.channel_modulus;
    rec(uxr::kTubeAllowable) = m.tube_allowable;
    rec(uxr::kTubeAllowableAtTs) = m.tube_allowable_at_ts;
    rec(uxr::kTubesheetAllowable) = m.tubesheet_allowable;
    rec(uxr::kShellAllowable) = rec(uxr::kShellAllowableMain) = m.shell_allowable;
    rec(uxr::kBandAllowable) = m.band_allowable;
    if (m.band_allowable > 0.0f) rec(uxr::kShellAllowable) = m.band_allowable;
    rec(uxr::kChannelAllowable) = m.channel_allowable;
    rec(uxr::kSps) = 2.0f * m.tubesheet_yield;
    rec(uxr::kShellYield) = m.shell_yield;
    w.shell_yield_twice = 2.0f * m.shell_yield;
    if (c > w.ncsel) {
        tubesheet_at_case_temperature(c);
        host_case_properties(c);
    }
    rec(uxr::kTauAll) = shear_allowable(rec(uxr::kTubesheetAllowable));
}

// Expanded depth ratio of the tube joints.
void expanded_depth_ratio(const UhxFixedArgs& a) {
    UhxFixedWork& w = work();
    const float saved = CURRENT_COMPONENT();
    CURRENT_COMPONENT() = a.comp_no;
    ZARR30(front() ? 15 : 16) = static_cast<float>(w.cond);
    B_TSALLOW(rec(uxr::kRho), rec(uxr::kExpandedLength), w.h, rec(uxr::kAllowSecond));
    CURRENT_COMPONENT() = saved;
}

// Effective tube-field geometry (UHX-13.5.1, UHX-11.5.1):
// d* = max[d_t - 2 t_t (E_t/E)(S_t/S) rho, d_t - 2 t_t],
// p* = p / sqrt(1 - 4 A_L / (pi D_o^2)), mu* = (p* - d*) / p*. Returns a_o.
float effective_tube_field(const UhxFixedArgs& a) {
    const UhxFixedWork& w = work();
    const float dt = a.dt, tt = a.tt, pitch = a.pitch;
    float d_star = std::fmax(dt - 2.0f * tt * (w.tube_modulus_at_ts / rec(uxr::kTubesheetModulus)) *
                                      (rec(uxr::kTubeAllowableAtTs) / rec(uxr::kTubesheetAllowable)) *
                                      rec(uxr::kRho),
                             dt - 2.0f * tt);
    if (!(d_star > 0.0f)) d_star = dt;
    rec(uxr::kDStar) = d_star;
    const float od = a.do_;
    rec(uxr::kDo) = od;
    rec(uxr::kRo) = (od - dt) / 2.0f;
    const float ao = rec(uxr::kRo) + dt / 2.0f;
    rec(uxr::kAo) = ao;
    const float p_star = pitch / std::sqrt(1.0f - 4.0f * rec(uxr::kAl) / (kPi * od * od));
    rec(uxr::kPStar) = p_star;
    rec(uxr::kMuStar) = (p_star - d_star) / p_star;
    return ao;
}

// Radii of the configuration; time-dependent ranges lock the moduli. Then
// the area ratios of the perforated plate (UHX-13.5.2).
void configuration_radii(const UhxFixedArgs& a, float ao) {
    UhxFixedWork& w = work();
    const std::int64_t config = whole_number(a.config);
    float as = rec(uxr::kDs) / 2.0f, ac = rec(uxr::kDc) / 2.0f;
    auto reaches = [](float temperature, float limit) { return limit > 0.0f && temperature >= limit; };
    if (config == 1) {
        if (reaches(a.tube_temp, w.channel_limit)) w.opt1656 = 2;
        if (w.opt1654 == 2) w.repeat_a = w.repeat_b = 1;
    } else if (config == 2 || config == 3) {
        ac = a.gc / 2.0f;
        if (reaches(a.shell_temp, w.shell_limit) || reaches(a.shell_temp, w.band_limit)) w.opt1656 = 2;
        w.gc = a.gc;
        const float g1 = ZARR18(cmw::kTubesheetG1Base + static_cast<int>(w.side));
        rec(uxr::kG1) = g1 > 0.0f ? g1 : a.gc;
        w.g1 = rec(uxr::kG1);
        if (w.opt1654 == 2) w.repeat_a = 1;
    } else if (config == 4) {
        as = rec(uxr::kGs) / 2.0f;
        ac = a.gc / 2.0f;
        w.gc = a.gc;
        w.gs = rec(uxr::kGs);
    }
    rec(uxr::kAs) = as;
    rec(uxr::kAc) = ac;
    rec(uxr::kRhoS) = as / ao;
    rec(uxr::kRhoC) = ac / ao;
    w.n_tubes = std::trunc(a.ntubes);
    const float bore_ratio = (a.dt - 2.0f * a.tt) / (2.0f * ao);
    const float od_ratio = a.dt / (2.0f * ao);
    rec(uxr::kXt) = 1.0f - w.n_tubes * bore_ratio * bore_ratio;
    rec(uxr::kXs) = 1.0f - w.n_tubes * od_ratio * od_ratio;
}

// Shell length between the tubesheets.
void shell_length(const UhxFixedArgs& a) {
    const UhxFixedWork& w = work();
    const float q = a.tube_len, c1 = rec(uxr::kTubeSideCa);
    rec(uxr::kTubeProjection) = front() ? ZDIMG(comp::kTubeProjections) : ZDIMI(comp::kTubeProjections);
    const float proj = rec(uxr::kTubeProjection);
    float length = q - 2.0f * w.h - 2.0f * c1 - 2.0f * proj;
    if (w.cond == 1) {
        rec(uxr::kTubeLengthNet) = q - 2.0f * c1 - 2.0f * proj;
        if (rec(uxr::kHCorroded) > 0.0f) length = q - 2.0f * proj - 2.0f * c1 - 2.0f * rec(uxr::kHCorroded);
    } else {
        rec(uxr::kTubeLengthNet) = q - 2.0f * proj;
        if (rec(uxr::kHUncorroded) > 0.0f) length = q - 2.0f * proj - 2.0f * rec(uxr::kHUncorroded);
    }
    rec(uxr::kShellLength) = length;
}

}  // namespace

void uhx_case_inputs(const UhxFixedArgs& a) {
    const std::int64_t c = work().load_case;
    case_pressures(c);
    host_case_inputs(c);
    case_material_set(c);
    expanded_depth_ratio(a);
    configuration_radii(a, effective_tube_field(a));
    shell_length(a);
}

void uhx_load_case_table(bool main_run) {
    UhxFixedWork& w = work();
    UhxCaseTableBlock& t = UHX_CASE_TABLE;
    const float tube_metal = rec(uxr::kTubeMetal), shell_metal = rec(uxr::kShellMetal);
    if (main_run) {
        const float ambient = rec(uxr::kAmbient);
        // Rows 5-8: cold with no pressure, tube side only, shell side only,
        // both sides at their metal temperatures.
        const float tube_temp[4] = {ambient + 0.00001f, RAW_INPUT(in::kTubeSideInletTemperature), RAW_INPUT(in::kShellInletTemperature), tube_metal};
        const float shell_temp[4] = {ambient, ambient, RAW_INPUT(in::kShellInletTemperature), shell_metal};
        const float pt[4] = {0.0f, w.item1658, 0.0f, w.item1658};
        const float ps[4] = {0.0f, 0.0f, w.item1657, w.item1657};
        for (int r = 0; r < 4; ++r) {
            t.tube_temp(5 + r) = tube_temp[r];
            t.shell_temp(5 + r) = shell_temp[r];
            t.pt(5 + r) = pt[r];
            t.ps(5 + r) = ps[r];
        }
        // The host's operating cases replace rows 5-13 where given.
        const TubeJointDataBlock& h = TUBE_JOINT_DATA_BLOCK;
        for (int k = 1; k <= 9; ++k) {
            if (h.operating_tube_temperature(k) != 0.0f) t.tube_temp(k + 4) = h.operating_tube_temperature(k);
            if (h.operating_shell_temperature(k) != 0.0f) t.shell_temp(k + 4) = h.operating_shell_temperature(k);
            if (h.operating_tube_pressure(k) != 0.0f) t.pt(k + 4) = h.operating_tube_pressure(k);
            if (h.operating_shell_pressure(k) != 0.0f) t.ps(k + 4) = h.operating_shell_pressure(k);
        }
        // Design cases 1-3: tube side, shell side, both; case 4 the second
        // design pressures.
        const float pt13[3] = {w.pt0, 0.0f, w.pt0};
        const float ps13[3] = {0.0f, w.ps0, w.ps0};
        for (int r = 1; r <= 3; ++r) {
            t.tube_temp(r) = rec(uxr::kTubeDesignTemp);
            t.shell_temp(r) = rec(uxr::kShellTemp);
            t.pt(r) = pt13[r - 1];
            t.ps(r) = ps13[r - 1];
        }
        t.pt(4) = w.pt2;
        t.ps(4) = w.ps2;
        if (w.pt2 != 0.0f) t.tube_temp(4) = rec(uxr::kTubeDesignTemp);
        if (w.ps2 != 0.0f) t.shell_temp(4) = rec(uxr::kShellTemp);
    }
    if (RAW_INPUT(in::kUserLoadCases) != 2.0f) {
        // The standard operating cases in the order the analysis runs them
        // (cases 5-8: tube side, shell side, both, neither; UHX-13.4), so
        // that the pages list each case beside its own results.
        const float pt[4] = {w.pt0, 0.0f, w.pt0, 0.0f};
        const float ps[4] = {0.0f, w.ps0, w.ps0, 0.0f};
        for (int r = 0; r < 4; ++r) {
            t.pt(5 + r) = pt[r];
            t.ps(5 + r) = ps[r];
            t.tube_temp(5 + r) = tube_metal;
            t.shell_temp(5 + r) = shell_metal;
        }
    }
}
