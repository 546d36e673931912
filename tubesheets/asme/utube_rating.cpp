#include "tubesheets/asme/utube_rating.h"

#include <algorithm>
#include <memory>

#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "common/tubesheet_results.h"
#include "common/utube_data.h"
#include "materials/material_result.h"

UtubeMawps UTUBE_MAWPS;
static const RunReset reset_utube_mawps{[] { UTUBE_MAWPS = {}; }};

namespace {

// The blocks a run of the analysis writes, kept to be put back.
struct Kept {
    ComponentMasterBlock master = COMPONENT_MASTER;
    TubesheetSideResultsBlock side_results = TUBESHEET_SIDE_RESULTS_BLOCK;
    UtubeDataBlock data = UTUBE_DATA_BLOCK;
    UtubeAnalysisState analysis = UTUBE_ANALYSIS;
    MaterialResultBlock material = MATERIAL_RESULT;
    float component = CURRENT_COMPONENT();

    void put_back() const {
        COMPONENT_MASTER = master;
        TUBESHEET_SIDE_RESULTS_BLOCK = side_results;
        UTUBE_DATA_BLOCK = data;
        UTUBE_ANALYSIS = analysis;
        MATERIAL_RESULT = material;
        CURRENT_COMPONENT() = component;
    }
};

constexpr int kFrontTubesheet = 11;

// One side's trial runs: the call, the plate built, the growing parts of the
// flange loads, the side and its design pressure.
struct Trial {
    const UtubeCallValues& values;
    float plate;
    const float (&growing)[2];
    int side;
    float design;
};

// The plate new and at the cold temperature of the test: no allowance on
// the tubesheet, shell, channel or tubes (the corroded diameters and walls
// handed in back to new), every temperature the cold one.
void new_and_cold(UtubeCallValues& v) {
    const float cs = ZDIMA(slot::kShellSide), ct = ZDIMA(slot::kTubeSide);
    v.ds -= 2.0f * cs;
    v.shell_thickness += cs;
    v.dc -= 2.0f * ct;
    v.channel_thickness += ct;
    v.tt += std::max(RAW_INPUT(in::kTubeCorrosionAllowance), 0.0f);
    for (int w : {slot::kShellSide, slot::kTubeSide, slot::kTubesheetTubeSide, slot::kTubesheetShellSide})
        ZDIMA(w) = 0.0f;
    const float cold = UTUBE_DATA(utd::kColdTemperature);
    v.tubesheet_temp = v.shell_temp = v.channel_temp = v.tube_metal_temp = cold;
}

// The largest pressure of the side at which the analysis of the plate built
// passes (new and cold when `cold`); `governing` the check failing at the
// least failing pressure found.
PressureRating rate(const Trial& t, bool cold, const Kept& kept, UtubeCheck& governing) {
    const float other = t.side == 1 ? t.values.pt_design : t.values.ps_design;
    // A side without a design pressure is searched from the other's.
    const double start = t.design > 0.0f ? t.design : other;
    double least_failing = 0.0;
    const float band_item = RAW_INPUT(in::kShellBandThickness);
    auto passes = [&](double p) {
        kept.put_back();
        // The plate built, checked as a given one.
        ZDIMH(comp::kFrontCladding) = t.plate;
        CURRENT_COMPONENT() = static_cast<float>(kFrontTubesheet);
        UtubeCallValues v = t.values;
        (t.side == 1 ? v.ps_design : v.pt_design) = static_cast<float>(p);
        // The bolt loads of the side's flange grow with its pressure (each
        // operating force is the pressure times an area, the gasket's
        // seating force is not): the joint's loads handed in become at least
        // that flange's growing part times the side's pressure ratio. Below
        // the design pressure the design loads stay.
        const float ratio = t.design > 0.0f ? static_cast<float>(p) / t.design : 1.0f;
        if (ratio > 1.0f)
            for (float* load : {&v.flange_load, &v.n_load, &v.o_load, &TUBESHEET_SIDE_RESULTS(tsr::kFlgLoadOper),
                                &TUBESHEET_SIDE_RESULTS(tsr::kFlgWord67)})
                if (*load > 0.0f) *load = std::max(*load, t.growing[t.side - 1] * ratio);
        if (cold) new_and_cold(v);
        // The band the design built (design option 2) as a given one.
        if (t.values.band > 0.0f) RAW_INPUT(in::kShellBandThickness) = t.values.band;
        v.given_thickness = t.plate;
        v.store_section = 0;
        const UtubeCheck check = utube_trial(utube_call(v));
        RAW_INPUT(in::kShellBandThickness) = band_item;
        if (!check.passes && (least_failing <= 0.0 || p < least_failing)) {
            least_failing = p;
            governing = check;
        }
        return check.passes;
    };
    return largest_passing_pressure(start, kUtubeMawpResolution * start, kUtubeMawpCap * start, passes);
}

// The least plate at which the analysis at the design pressures passes,
// between the plate the bending thickness alone needs (its h_control plus
// the allowances) and the plate built; the check failing a little below it.
void required_plate(const UtubeCallValues& values, float plate, float allowances, const Kept& kept, UtubeMawps& r) {
    const float band_item = RAW_INPUT(in::kShellBandThickness);
    UtubeCheck check;
    auto passes = [&](double h) {
        kept.put_back();
        ZDIMH(comp::kFrontCladding) = static_cast<float>(h);
        CURRENT_COMPONENT() = static_cast<float>(kFrontTubesheet);
        UtubeCallValues v = values;
        if (values.band > 0.0f) RAW_INPUT(in::kShellBandThickness) = values.band;
        v.given_thickness = static_cast<float>(h);
        v.store_section = 0;
        check = utube_trial(utube_call(v));
        RAW_INPUT(in::kShellBandThickness) = band_item;
        return check.passes;
    };
    if (!passes(plate)) return;
    double low = kept.analysis.h_control + allowances, high = plate;
    if (!(low > 0.0) || low >= high || passes(low)) {
        r.required = static_cast<float>(std::min<double>(std::max(low, 0.0), plate));
        r.required_by = UtubeCheck{true, utcheck::kBending, {}};
        if (!(low > 0.0)) r.required = 0.0f;
        return;
    }
    r.required_by = check;
    while (high - low > kUtubeRequiredResolution * plate) {
        const double mid = 0.5 * (low + high);
        if (passes(mid)) {
            high = mid;
        } else {
            low = mid;
            r.required_by = check;
        }
    }
    r.required = static_cast<float>(high);
}

}  // namespace

UtubeCall utube_call(UtubeCallValues& v) {
    return UtubeCall{.ds = v.ds, .shell_thickness = v.shell_thickness, .shell_material = v.shell_material,
                     .dc = v.dc, .channel_thickness = v.channel_thickness, .channel_material = v.channel_material,
                     .larger_gasket = v.larger_gasket, .pattern = v.pattern, .dt = v.dt, .tt = v.tt,
                     .pt_design = v.pt_design, .ps_design = v.ps_design, .pitch = v.pitch,
                     .tube_count = v.tube_count, .tube_material = v.tube_material,
                     .tubesheet_material = v.tubesheet_material, .flange_load = v.flange_load,
                     .bolt_circle = v.bolt_circle, .configuration = v.configuration,
                     .tubesheet_temp = v.tubesheet_temp, .shell_temp = v.shell_temp,
                     .channel_temp = v.channel_temp, .tube_metal_temp = v.tube_metal_temp,
                     .return_flag = v.return_flag, .given_thickness = v.given_thickness,
                     .thickness = v.thickness, .store_section = v.store_section,
                     .tema_thickness = v.tema_thickness, .gs = v.gs, .gc = v.gc, .n_load = v.n_load,
                     .o_load = v.o_load};
}

const UtubeMawps& utube_side_mawps(const UtubeCallValues& values, float plate, const float (&growing)[2]) {
    // The blocks are large; kept once, on the heap.
    const auto kept = std::make_unique<Kept>();
    UtubeMawps r;
    r.plate = plate;
    r.allowances = ZDIMA(slot::kTubesheetTubeSide) + ZDIMA(slot::kTubesheetShellSide);
    r.last_case = RAW_INPUT(in::kTestConditionDesign) == 2.0f ? 2 : 4;
    r.differential = RAW_INPUT(in::kDifferentialDesign) == 2.0f;
    if (!(plate > 0.0f)) {
        UTUBE_MAWPS = r;
        return UTUBE_MAWPS;
    }

    for (int side = 1; side <= 2; ++side) {
        UtubeSideMawp& m = r.side[side - 1];
        m.design = side == 1 ? values.ps_design : values.pt_design;
        const Trial trial{values, plate, growing, side, m.design};
        m.rating = rate(trial, false, *kept, m.governing);
        m.cold_new = rate(trial, true, *kept, m.cold_governing);
    }
    required_plate(values, plate, r.allowances, *kept, r);
    kept->put_back();
    r.rated = true;
    UTUBE_MAWPS = r;
    return UTUBE_MAWPS;
}
