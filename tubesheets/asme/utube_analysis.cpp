#include "tubesheets/asme/utube_analysis.h"

#include <algorithm>
#include <cmath>

#include "common/test_temperature.h"
#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "common/tubesheet_results.h"
#include "services/message_recorder.h"
#include "services/trace.h"
#include "materials/conversions.h"
#include "materials/material_lookup.h"
#include "materials/material_notes.h"
#include "materials/material_records.h"
#include "materials/material_result.h"
#include "tubesheets/asme/perforated_plate.h"
#include "common/whole_number.h"

UtubeAnalysisState UTUBE_ANALYSIS;

namespace {
bool trial_running = false;  // a quiet run at a trial pressure (utube_trial)
}  // namespace

static const RunReset reset_utube_analysis{[] { UTUBE_ANALYSIS = {}; }};

namespace {

constexpr int kCladding = 15;         // tubesheet cladding slot: given thickness, results
constexpr int kJointFirst = 115;      // shell expansion-joint slots 115, 116
constexpr int kJointLast = 116;
constexpr float kJointType = 96.0f;
constexpr float kConeHead = 25.0f;    // front head type code of a conical head
constexpr float kGrooveShellType = 20.0f;
constexpr float kLibraryModulusFactor = 1.0e6f;  // the look-up gives moduli in 10^6 of the stress unit
constexpr float kDefaultPoisson = 0.3f;
constexpr float kTimeNoteDivisor = 0.85f;        // allowables of notes G24 and G14

UtubeAnalysisState& st() { return UTUBE_ANALYSIS; }
float& word(int w) { return UTUBE_DATA(w); }

// An input item counts only when positive.
bool given(std::int64_t item) { return RAW_INPUT(item) > 0.0f; }
void replace(float& value, std::int64_t item) {
    if (given(item)) value = RAW_INPUT(item);
}

// One look-up at `temperature`; the caller's temperature is never changed.
float look(std::int64_t kind, float material, float temperature) {
    const float none = 0.0f;
    B_MATPRP(kind, material, temperature, none, none);
    return MATERIAL_RESULT.words(mres::kValue);
}

// Modulus of `material` at `temperature` in the stress unit; a given input
// item is in the input's modulus unit.
float modulus(float material, float temperature, std::int64_t item) {
    float e = look(prop::kModulus, material, temperature) * kLibraryModulusFactor;
    if (given(item)) e = RAW_INPUT(item) * st().modulus_factor;
    return e;
}

struct Note {
    float limit = 0.0f;
    float doubled = 0.0f;
    float flag = 0.0f;
};
Note note_of(float material, float value, float temperature) {
    Note n;
    FixedText<3> text;
    B_MATNOT(material, text, n.limit, value, temperature, n.doubled, n.flag);
    return n;
}
std::int64_t time_dependent(const Note& n, float temperature) {
    return n.limit > 0.0f && temperature >= n.limit ? 1 : 0;
}

// Shell (component 1) or channel (component 2) allowables: yield, allowable
// (divided by 0.85 under notes G24/G14), 1.5 S and SPS = max(3 S, 2 Sy) where
// the notes allow twice the yield strength (UG-23(e)).
struct SideAllowables {
    float yield = 0.0f, allowable = 0.0f, membrane = 0.0f, sps = 0.0f;
    std::int64_t time_dependent = 0;
};
SideAllowables side_allowables(float component, float material, float temperature, std::int64_t yield_item,
                               std::int64_t allowable_item) {
    const float caller = CURRENT_COMPONENT();
    CURRENT_COMPONENT() = component;
    SideAllowables a;
    a.yield = look(prop::kYield, material, temperature);
    replace(a.yield, yield_item);
    a.allowable = look(prop::kAllowable, material, temperature);
    const Note n = note_of(material, a.yield, temperature);
    a.time_dependent = time_dependent(n, temperature);
    if (n.flag == 1.0f) a.allowable /= kTimeNoteDivisor;
    replace(a.allowable, allowable_item);
    a.membrane = 1.5f * a.allowable;
    a.sps = std::max(3.0f * a.allowable, n.doubled > 0.0f ? 2.0f * a.yield : 0.0f);
    CURRENT_COMPONENT() = caller;
    return a;
}

// The words of one side's allowables: Sy, S, the membrane limit and SPS.
struct SideWords {
    int yield, allowable, membrane, sps;
};

// One side's allowables into its words; returns whether the side is
// time-dependent.
std::int64_t store_side(const SideAllowables& a, const SideWords& w) {
    word(w.yield) = a.yield;
    word(w.allowable) = a.allowable;
    word(w.membrane) = a.membrane;
    word(w.sps) = a.sps;
    return a.time_dependent;
}

float poisson(float material, float temperature, std::int64_t item) {
    look(prop::kGeneral, material, temperature);
    float nu = MATERIAL_RESULT.words(mres::kPoisson);
    if (!(nu > 0.0f)) nu = kDefaultPoisson;
    replace(nu, item);
    return nu;
}

// The flange loads and the configuration. N (channel side) and O
// (shell side) come as handed in; input item 296 other than 1 takes them
// from the flange-load words of the driver, but only where the driver filled
// them: a word that is not positive never takes a designed flange's load
// away. Input item 96 replaces both.
void flange_loads(std::int64_t code, float& n_load, float& o_load) {
    const float wm = std::max(n_load, o_load);
    st().largest_load_in = wm;
    if (RAW_INPUT(in::kTubesheetFlangeLoadLarger) != 1.0f) {
        const float front = TUBESHEET_SIDE_RESULTS(tsr::kFlgLoadOper);
        const float rear = TUBESHEET_SIDE_RESULTS(tsr::kFlgWord67);
        if (front > 0.0f) n_load = front;
        if (rear > 0.0f) o_load = rear;
    }
    if (given(in::kTubesheetFlangeOperatingLoad)) n_load = o_load = RAW_INPUT(in::kTubesheetFlangeOperatingLoad);

    const float n = n_load, o = o_load;
    // W(1..8) of load cases 1-4 (operating) and 5-8 (gasket seating, WM).
    float w[8] = {};
    char letter = ' ';
    switch (code) {
        case 0: letter = 'd'; w[0] = n; w[1] = o; w[2] = std::max(n, o); break;
        case 1: letter = 'b'; w[0] = n; w[2] = n; w[3] = n; break;
        case 2: letter = 'e'; w[1] = o; w[2] = o; break;
        case 3: letter = 'a'; break;
        default: break;
    }
    if (code >= 0 && code <= 2)
        for (int k = 5; k <= 8; ++k) w[k - 1] = wm;
    UTUBE_DATA_BLOCK.configuration = letter;
    for (int k = 1; k <= 8; ++k) TSR_ASME_TABLE(k, 1) = w[k - 1];
}

// Design and minimum pressures; under differential-pressure
// design the lower side is brought to the higher less the design difference.
void pressures(float ps, float pt) {
    float ps_min = SS_EXTERNAL_PRESSURE();
    float pt_min = TS_EXTERNAL_PRESSURE();
    if (ps_min > 0.0f) ps_min = -ps_min;
    if (pt_min > 0.0f) pt_min = -pt_min;
    word(utd::kPsMin) = ps_min;
    word(utd::kPtMin) = pt_min;
    word(utd::kP) = std::max(ps, pt);

    if (RAW_INPUT(in::kDifferentialDesign) == 2.0f) {
        st().differential = 1;
        st().dp_plus = std::max(ps - pt, 0.0f);
        st().dp_minus = std::max(pt - ps, 0.0f);
        word(utd::kP) = std::max(st().dp_plus, st().dp_minus);
        const float delta = ZDIMA(cmw::kDifferentialDesignPressure) > 0.0f ? ZDIMA(cmw::kDifferentialDesignPressure) : std::fabs(ps - pt);
        st().delta_p = delta;
        if (pt <= ps)
            pt = ps - delta;
        else
            ps = pt - delta;
        if (!(ZDIMA(cmw::kDifferentialDesignPressure) > 0.0f)) ZDIMA(cmw::kDifferentialDesignPressure) = delta;
        if ((ps_min < 0.0f || pt_min < 0.0f) && !utube_trial_running())
            B_MESSAG(msg::kDifferentialDesignUnderVacuum, msg::kWarning, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    }
    word(utd::kPsMax) = ps;
    word(utd::kPtMax) = pt;
}

// A shell band of its own thickness at the tubesheet (input item 86).
void shell_band(float shell_material, float ts_temp) {
    word(utd::kShellBand) = 0.0f;
    if (!given(in::kShellBandThickness)) return;
    float material = ZARR24(slot::kShellSide) > 0.0f ? ZARR24(slot::kShellSide) : shell_material;
    if (material > 0.0f) ZARR24(slot::kShellSide) = material;
    st().band_material = material;
    look(prop::kGeneral, material, ts_temp);
    // A band of material group 1 or 2 carries the shell-side allowance.
    float corrosion = MATERIAL_RESULT.words(mres::kGroup) <= 2.0f ? ZDIMA(slot::kShellSide) : 0.0f;
    replace(corrosion, 141);
    st().band_corrosion = corrosion;
    word(utd::kShellBand) = RAW_INPUT(in::kShellBandThickness) - corrosion;
}

// Tube allowables at T and Tt (time-dependent values divided down), or the
// given ones.
void tube_allowables(float tube_material, float t, float tt_temp) {
    float st_at_t = look(prop::kAllowable, tube_material, t);
    float st_at_tt = look(prop::kAllowable, tube_material, tt_temp);
    if (note_of(tube_material, 0.0f, tt_temp).flag == 1.0f) {
        st_at_t /= kTimeNoteDivisor;
        st_at_tt /= kTimeNoteDivisor;
    }
    replace(st_at_tt, 145);
    replace(st_at_t, 1140);
    word(utd::kSt) = st_at_tt;
    word(utd::kStAtT) = st_at_t;
}

// Every call starts its own values and the running results afresh; rating
// needs a thickness to check.
void start_call(float& given_thickness) {
    if (given_thickness > 0.0f && !(ZDIMH(kCladding) > 0.0f)) given_thickness = 0.0f;
    UTUBE_ANALYSIS = {};
    for (int row = 1; row <= tsr::kAsmeFlangeLoadRows; ++row)
        TSR_ASME_TABLE(row, 1) = TSR_ASME_TABLE(row, 2) = 0.0f;
    for (int w = utd::kHShear; w < utd::kHShear + kUtubeCaseWords; ++w) word(w) = 0.0f;
    for (int w : {utd::kThickenedChannel, utd::kLargestBend, utd::kLargestBend + 1, utd::kLargestW,
                  utd::kGoverningCase, utd::kGoverningCondition, utd::kGoverningCombination,
                  utd::kGoverningBendCombination, utd::kGoverningBendCondition})
        word(w) = 0.0f;
    st().rating = given_thickness > 0.0f ? 1 : 0;
}

// A shell expansion joint (it shortens the shell's membrane diameter), the
// unit of the input moduli, the method selector, 4Ap/Cp and the
// elastic-plastic options.
void call_options() {
    UtubeAnalysisState& s = st();
    for (int joint = kJointFirst; joint <= kJointLast; ++joint)
        if (ZMAT(joint) > 0.0f && ZTYP(joint) == kJointType) s.expansion_joint = 1;
    s.modulus_factor = UNIT_SYSTEM_SLOT() > 1.0f ? 1000.0f : 1.0e6f;
    s.method_selector = RAW_INPUT(in::kBodyFlangeLocationOff) != 1.0f ? RAW_INPUT(in::kBodyFlangeLocationOff) : RUN_CONTROL(rc::kTubesheetWord);
    s.lane_perimeter_ratio = ZDIMF(comp::kTubes);
    replace(s.lane_perimeter_ratio, 1168);
    s.e1 = whole_number(RAW_INPUT(in::kElasticPlasticOption));
    s.e2 = whole_number(RAW_INPUT(in::kElasticPlasticOption2));
    if (s.e1 == 2) s.e2 = 2;
}

// Design option, as given and as the loop may change it; the tubesheet
// outside diameter A.
void design_option_and_outside() {
    st().option_given = whole_number(RAW_INPUT(in::kTubesheetDesignFor));
    st().option_current = st().option_given;
    word(utd::kA) = ZARR18(cmw::kFrontGasketDiameter) > 0.0f ? ZARR18(cmw::kFrontGasketDiameter) : ZOD(comp::kFrontTubesheet);
}

// Shell and channel diameters and thicknesses of both conditions (corroded
// as handed in, then new).
void condition_diameters(float ds, float ts, float dc, float tc) {
    const float cs = ZDIMA(slot::kShellSide);
    const float ct = ZDIMA(slot::kTubeSide);
    word(utd::kDs) = ds;
    word(utd::kDs + 1) = ds - 2.0f * cs;
    word(utd::kTsPair) = ts;
    word(utd::kTsPair + 1) = ts + cs;
    word(utd::kDc) = dc;
    word(utd::kDc + 1) = dc - 2.0f * ct;
    word(utd::kTcPair) = tc;
    word(utd::kTcPair + 1) = tc + ct;
}

// A conical front head without a channel cylinder, integral with the tubesheet.
void conical_head(std::int64_t code) {
    if (!((code == 2 || code == 3) && !(ZMAT(comp::kFrontHeadCylinder) > 0.0f) &&
          ZTYP(comp::kFrontHeadCylinder) == kConeHead))
        return;
    UtubeAnalysisState& s = st();
    s.cone = 1;
    s.cone_angle = ZDIMG(comp::kFrontHeadCover);
    replace(s.cone_angle, 261);
    word(utd::kConeValue1) = ZARR21(comp::kBellows) + 2.0f * ZARR26(comp::kBellows);
    // The cone's length, as the fixed and floating analyses keep it: the
    // report prints this word as the length, not the diameter above.
    word(utd::kConeValue2) = ZARR25(comp::kBellows);
}

// Groove depths (the shell side's only on a grooved shell) and the
// tubesheet's allowances.
struct Grooves {
    float hgt = 0, hgs = 0, ct = 0, cs = 0;
};
Grooves grooves_and_allowances(float pitch) {
    word(utd::kPitch) = pitch;
    word(utd::kGivenExpansionRatio) = ZARR17(comp::kTubes);
    Grooves g;
    g.hgt = ZDIMC(comp::kFrontTubesheet);
    g.hgs = ZDIMF(comp::kFrontTubesheet);
    replace(g.hgs, 1099);
    if (ZTYP(comp::kShell) != kGrooveShellType) g.hgs = 0.0f;
    word(utd::kHgt) = g.hgt;
    word(utd::kHgs) = g.hgs;
    word(utd::kHg) = g.hgt + g.hgs;
    g.ct = ZDIMA(slot::kTubesheetTubeSide);
    g.cs = ZDIMA(slot::kTubesheetShellSide);
    word(utd::kCtTubesheet) = g.ct;
    word(utd::kCsTubesheet) = g.cs;
    return g;
}

// Given thickness less both allowances (dt in design mode), and the cold
// reference temperature: the room temperature of the test (70 F, 20 C).
float given_less_allowances_and_cold(const Grooves& g) {
    const UtubeAnalysisState& s = st();
    if (s.rating == 1) {
        const float given_h = ZARR31(comp::kFrontTubesheet) > 0.0f ? ZARR31(comp::kFrontTubesheet) : ZDIMH(kCladding);
        word(utd::kGivenLessAllowances) = given_h - g.ct - g.cs;
    } else {
        word(utd::kGivenLessAllowances) = s.dt;
    }
    const float cold = room_test_temperature();
    word(utd::kColdTemperature) = cold;
    return cold;
}

// Moduli; every case of the shell and channel starts at the full modulus.
void moduli() {
    const UtubeAnalysisState& s = st();
    word(utd::kEtAtT) = modulus(s.tube_material, s.t, 1650);
    word(utd::kEt) = modulus(s.tube_material, s.tt_temp, 1494);
    word(utd::kE) = modulus(s.tubesheet_material, s.t, 1298);
    word(utd::kEs) = modulus(s.shell_material, s.ts_temp, 1289);
    word(utd::kEc) = modulus(s.channel_material, s.tc_temp, 1294);
    for (int w = 0; w < kUtubeCaseWords; ++w) {
        word(utd::kEsCase + w) = word(utd::kEs);
        word(utd::kEcCase + w) = word(utd::kEc);
        word(utd::kSigmaSReducedFrom + w) = word(utd::kSigmaCReducedFrom + w) = 0.0f;
    }
}

// Tubesheet: allowable, bending limit 2S, 3S, shear limit and the allowable
// at the cold temperature.
void tubesheet_allowables(float cold) {
    UtubeAnalysisState& s = st();
    const float material = s.tubesheet_material, t = s.t;
    s.tubesheet_time_dependent = time_dependent(note_of(material, 0.0f, t), t);
    float s_t = look(prop::kAllowable, material, t);
    replace(s_t, 144);
    word(utd::kS) = s_t;
    ZARR21(kCladding) = s_t;
    ZARR22(kCladding) = t;
    word(utd::kTwoSCopy) = word(utd::kTwoS) = 2.0f * s_t;
    word(utd::kThreeS) = 3.0f * s_t;
    word(utd::kShearAllowable) = uhx12_shear_allowable(s_t, MATERIAL_RECORDS.tubesheet_yield(1));
    word(utd::kSCold) = look(prop::kAllowable, material, cold);
}

// Shell and channel allowables and Poisson's ratios. A time-dependent
// tubesheet makes an integral shell or channel so too.
void shell_and_channel() {
    UtubeAnalysisState& s = st();
    s.shell_time_dependent = store_side(side_allowables(1.0f, s.shell_material, s.ts_temp, 1288, 1287),
                                        {utd::kSyS, utd::kSs, utd::kShellAllowable, utd::kSpsS});
    s.channel_time_dependent = store_side(side_allowables(2.0f, s.channel_material, s.tc_temp, in::kChannelYieldStrength, in::kFrontChannelAllowableStress),
                                          {utd::kSyC, utd::kSc, utd::kChannelAllowable, utd::kSpsC});
    if (s.tubesheet_time_dependent == 1) {
        if (s.code == 1 || s.code == 3) s.shell_time_dependent = 1;
        if (s.code == 2 || s.code == 3) s.channel_time_dependent = 1;
    }
    word(utd::kNuS) = poisson(s.shell_material, s.ts_temp, 1291);
    word(utd::kNuC) = poisson(s.channel_material, s.tc_temp, 1296);
}

// Effective groove depth, ligament efficiency, outer tube limit and untubed
// lanes, and the start thickness of the loop (corroded basis).
void plate_terms(const Grooves& g, float pitch) {
    UtubeAnalysisState& s = st();
    word(utd::kHgPrime) = uhx12_effective_groove_depth(g.hgt, g.hgs, ZTKS(kCladding), g.ct, g.cs);
    word(utd::kMu) = (pitch - s.dt) / pitch;
    word(utd::kDo) = ZDIMI(comp::kTubes);
    B_TSLIGA(word(utd::kLaneLimit), word(utd::kLaneArea), word(utd::kLaneAreaUsed));
    word(utd::kLaneWidth) = lane_area_width();
    s.start_thickness = (s.rating == 1 ? ZDIMH(kCladding) : s.dt) - g.ct - g.cs;
}

}  // namespace

float uhx12_shear_allowable(float S, float Sy) {
    return Sy > 0.0f ? std::min(0.8f * S, 0.533f * Sy) : 0.8f * S;
}

float uhx12_effective_groove_depth(float hgt, float hgs, float cladding, float ct, float cs) {
    return std::max(hgt - std::max(cladding, ct), 0.0f) + std::max(hgs - cs, 0.0f);
}

void B_UTSHT(const UtubeCall& call) {
    const float &ts = call.shell_thickness, &shell_material = call.shell_material,
                &channel_material = call.channel_material, &larger_gasket = call.larger_gasket,
                &pattern = call.pattern, &dt = call.dt, &tt = call.tt, &pt_design = call.pt_design,
                &ps_design = call.ps_design, &pitch = call.pitch, &tube_count = call.tube_count,
                &tube_material = call.tube_material, &tubesheet_material = call.tubesheet_material,
                &bolt_circle = call.bolt_circle, &configuration = call.configuration, &t = call.tubesheet_temp,
                &ts_temp = call.shell_temp, &tc_temp = call.channel_temp, &tt_temp = call.tube_metal_temp,
                &return_flag = call.return_flag, &tema_thickness = call.tema_thickness, &gs = call.gs,
                &gc = call.gc;
    float &ds = call.ds, &dc = call.dc, &tc = call.channel_thickness, &flange_load = call.flange_load,
          &given_thickness = call.given_thickness, &thickness = call.thickness, &n_load = call.n_load,
          &o_load = call.o_load;
    const std::int64_t& store_section = call.store_section;
    if (!utube_trial_running()) send_trace(1, " B_UTSHT - Calculating ASME tubesheets");
    start_call(given_thickness);

    // Values of the call, which the steps below, the evaluation and the
    // results read.
    UtubeAnalysisState& s = st();
    s.code = whole_int(configuration);
    s.pattern = pattern;
    s.dt = dt;
    s.tt = tt;
    s.bolt_circle = bolt_circle;
    s.gs = gs;
    s.gc = gc;
    s.tubesheet_material = tubesheet_material;
    s.tube_material = tube_material;
    s.shell_material = shell_material;
    s.channel_material = channel_material;
    s.t = t;
    s.ts_temp = ts_temp;
    s.tc_temp = tc_temp;
    s.tt_temp = tt_temp;
    s.tube_count = tube_count;
    s.larger_gasket = larger_gasket;

    call_options();
    flange_loads(s.code, n_load, o_load);
    design_option_and_outside();
    pressures(ps_design, pt_design);
    shell_band(shell_material, ts_temp);
    condition_diameters(ds, ts, dc, tc);
    conical_head(s.code);
    const Grooves g = grooves_and_allowances(pitch);
    const float cold = given_less_allowances_and_cold(g);
    moduli();
    tube_allowables(tube_material, t, tt_temp);
    tubesheet_allowables(cold);
    shell_and_channel();
    plate_terms(g, pitch);

    utube_design_loop(ds, dc, tc, flange_load, return_flag, thickness, store_section, tema_thickness, n_load,
                      o_load);
}

bool utube_trial_running() { return trial_running; }

UtubeCheck utube_trial(const UtubeCall& call) {
    trial_running = true;
    B_UTSHT(call);
    trial_running = false;

    const UtubeAnalysisState& s = st();
    UtubeCheck out;
    out.passes = s.tubesheet_failed == 0 && s.shear_failed == 0 && s.shell_failed == 0 && s.channel_failed == 0;
    if (out.passes) return out;
    // The first failed check in the order the analysis makes them, told by
    // its worst case.
    if (s.tubesheet_failed == 1) {
        out.check = utcheck::kBending;
        for (int c = 1; c <= kUtubeConditions; ++c)
            for (int k = 1; k <= kUtubeCases; ++k)
                if (s.tubesheet_fails(utube_case_word(1, c, 1, k)) == 1)
                    out.worst.offer(UTUBE_CASE(utd::kSigma, c, 1, k), word(utd::kTwoS), k, c);
    } else if (s.shear_failed == 1) {
        out.check = utcheck::kShear;
        out.worst = s.shear_worst;
    } else if (s.shell_failed == 1) {
        out.check = utcheck::kShell;
        if (s.shell_stress_max > word(utd::kSpsS))
            out.worst.offer(s.shell_stress_max, word(utd::kSpsS), s.shell_case, s.shell_condition);
        else
            out.worst = s.shell_within;
    } else {
        out.check = utcheck::kChannel;
        if (s.channel_stress_max > 0.0f)
            out.worst.offer(s.channel_stress_max, word(utd::kSpsC), s.channel_case, s.channel_condition);
        else
            out.worst.offer(s.channel_stress_td, word(utd::kChannelAllowable), s.channel_td_case,
                            s.channel_td_condition);
    }
    return out;
}
