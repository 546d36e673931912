#include "flanges/built_flange_rating.h"

#include <algorithm>
#include <utility>

#include "common/check_outcome.h"
#include "common/component_store.h"
#include "common/flange_input.h"
#include "common/flange_record.h"
#include "common/pressure_rating_search.h"
#include "common/run_control.h"
#include "common/tubesheet_flange_link.h"
#include "flanges/flange_engine.h"
#include "flanges/ring_formula.h"
#include "services/held_outputs.h"

namespace {

float rec(int word) { return COMPONENT_RECORD(word); }

// The width of the final bracket, as a share of the design pressure.
constexpr double kResolution = 1.0e-4;

// Everything a call of the engine changes besides its messages.
struct EngineState {
    FlangeInputBlock input = FLANGE_INPUT_BLOCK;
    ComponentBufferBlock record = COMPONENT_RECORD_BLOCK;
    FlangeEngineBlock engine = FLANGE_ENGINE;
    TubesheetFlangeLinkBlock link = TUBESHEET_FLANGE_LINK_BLOCK;
    float component = CURRENT_COMPONENT();

    void restore() const {
        FLANGE_INPUT_BLOCK = input;
        COMPONENT_RECORD_BLOCK = record;
        FLANGE_ENGINE = engine;
        TUBESHEET_FLANGE_LINK_BLOCK = link;
        CURRENT_COMPONENT() = component;
    }
};

// A length within a rounding of the run's fine increment.
bool not_above(float value, float built) { return value <= built + 0.5f * RUN_CONTROL(rc::kRound1); }

// The joint's given words: the flange's dimensions as built.
void give_as_built(const BuiltFlangeGeometry& built, bool second) {
    FLANGE_INPUT(fin::kGivenDimensions) = 5;
    FLANGE_INPUT(fin::kFlange1OutsideDiameterGiven) = built.outside_diameter;
    FLANGE_INPUT(fin::kFlange1BoltCircleGiven) = built.bolt_circle;
    FLANGE_INPUT(fin::kBoltCountGiven) = built.bolt_count;
    FLANGE_INPUT(fin::kBoltDiameterGiven) = built.bolt_diameter;
    FLANGE_INPUT(fin::kGasket1OutsideDiameterGiven) = built.gasket_outside_diameter;
    if (!second && built.gasket_width > 0.0f) FLANGE_INPUT(fin::kGasket1Width) = built.gasket_width;
    FLANGE_INPUT(second ? fin::kFlange2ThicknessGiven : fin::kFlange1ThicknessGiven) = built.ring;
    FLANGE_INPUT(second ? fin::kFlange2HeightGiven : fin::kFlange1HeightGiven) = built.height;
    FLANGE_INPUT(second ? fin::kFlange2HubSlopeGiven : fin::kFlange1HubSlopeGiven) = built.hub_slope;
}

}  // namespace

BuiltFlangeGeometry built_flange_geometry(float given_ring) {
    BuiltFlangeGeometry g;
    g.outside_diameter = rec(frec::kOutsideDiameter);
    g.bolt_circle = rec(frec::kBoltCircle);
    g.bolt_count = rec(frec::kBoltCount);
    g.bolt_diameter = rec(frec::kBoltDiameter);
    g.gasket_outside_diameter = rec(frec::kGasketOutsideDiameter);
    g.gasket_width = rec(frec::kGasketWidth);
    g.ring = given_ring > 0.0f ? given_ring : rec(frec::kRingThickness);
    if (rec(frec::kFlangeType) == static_cast<float>(ftype::kWeldingNeck) && rec(frec::kHeightType41) > 0.0f) {
        g.height = rec(frec::kHeightType41);
        g.hub = rec(frec::kHubThicknessWithAllowances);
        if (rec(frec::kHubLengthPerGrowth) > 0.0f) g.hub_slope = 1.0f / rec(frec::kHubLengthPerGrowth);
    }
    return g;
}

FlangeMawpCheck built_flange_failure(const BuiltFlangeGeometry& built) {
    // A call that found no bolting ends before its ring.
    if (!(rec(frec::kRingThickness) > 0.0f)) return FlangeMawpCheck::kRingThickness;
    if (ring_thickness_check(built.ring, rec(frec::kRingThicknessRequired)) == CheckOutcome::kFailed)
        return FlangeMawpCheck::kRingThickness;
    if (welded_flange_pressure_check(rec(frec::kFlangeType), rec(frec::kPressureDiameter),
                                     rec(frec::kPressureDiameterLimit)) == CheckOutcome::kFailed)
        return FlangeMawpCheck::kDiameterLimit;
    if (rec(frec::kFlangeType) == static_cast<float>(ftype::kLooseCollar) &&
        (rec(frec::kSetForceFB) > rec(frec::kFlangeAllowable) ||
         rec(frec::kCollarPressureTest) > rec(frec::kFlangeAllowableAmbient)))
        return FlangeMawpCheck::kCollarPressure;
    // Nothing grown past the flange built (the rotation check grows the
    // ring of a given flange too).
    if (!not_above(rec(frec::kRingThickness), built.ring)) return FlangeMawpCheck::kGrowsPastBuilt;
    if (built.height > 0.0f && !not_above(rec(frec::kHeightType41), built.height))
        return FlangeMawpCheck::kGrowsPastBuilt;
    if (built.hub > 0.0f && !not_above(rec(frec::kHubThicknessWithAllowances), built.hub))
        return FlangeMawpCheck::kGrowsPastBuilt;
    return FlangeMawpCheck::kNone;
}

bool built_flange_holds(const BuiltFlangeGeometry& built) {
    return built_flange_failure(built) == FlangeMawpCheck::kNone;
}

namespace {

// The words of FLANGE_INPUT and of the record a trial in `condition` is run
// with; the flange's group is that of flange 2 when `second`.
void take_condition(RatingCondition condition, bool second) {
    if (condition != RatingCondition::kNewAtTest) return;
    // New: no corrosion allowance on the walls the flange is welded to (the
    // mill tolerance stays, as the walls' own rating new keeps it).
    for (int area : {fin::kCylinder1Record, fin::kCylinder2Record}) FLANGE_INPUT(area + fin::kRecordCorrosion) = 0.0f;
    // The flange as its design built it (a material taken by thickness
    // included) at its allowable of the test temperature.
    const int group = second ? fin::kFlange2 : fin::kFlange1;
    if (rec(frec::kFlangeMaterial) > 0.0f) FLANGE_INPUT(group + fin::kMaterial) = rec(frec::kFlangeMaterial);
    const float f20 = rec(frec::kFlangeAllowableAmbient);
    if (f20 > 0.0f) FLANGE_INPUT(group + fin::kAllowableDesign) = FLANGE_INPUT(group + fin::kAllowableAmbient) = f20;
    // The cylinders' allowables, which the neck's terms divide by, at the
    // same temperature.
    for (const auto& [ambient, used] : {std::pair{fin::kCylinder1Allowable, fin::kCylinder1AllowableCopy},
                                       std::pair{fin::kCylinder2Allowable, fin::kCylinder2AllowableCopy}})
        if (FLANGE_INPUT(ambient) > 0.0f) FLANGE_INPUT(used) = FLANGE_INPUT(ambient);
    // The record keeps the bolts' allowable and the moduli a call found (the
    // engine looks up only the words still 0).
    for (const auto& [at_design, at_test] : {std::pair{frec::kBoltAllowable, frec::kBoltAllowableAmbient},
                                            std::pair{frec::kFlangeModulus, frec::kFlangeModulusAmbient},
                                            std::pair{frec::kBoltModulus, frec::kBoltModulusAmbient}})
        if (rec(at_test) > 0.0f) COMPONENT_RECORD(at_design) = rec(at_test);
}

// The engine's calls of one rating: the state as the designing call left it
// (restored on leaving), the flange as built, handed to the engine in the
// rating's condition.
class BuiltFlangeTrials {
public:
    BuiltFlangeTrials(int call_mode, RatingCondition condition)
        : second_(call_mode == 2 || (call_mode == 4 && FLANGE_INPUT(fin::kGoverningFlange) == 2.0f)),
          pressure_word_(second_ ? fin::kFlange2Pressure : fin::kFlange1Pressure),
          design_(FLANGE_INPUT(pressure_word_)),
          built_(built_flange_geometry(
              FLANGE_INPUT(call_mode == 2 ? fin::kFlange2ThicknessGiven : fin::kFlange1ThicknessGiven))) {
        // A joint the input gave is run again as given (what it leaves to
        // the engine, a hub say, the engine chooses again at each trial, as
        // a run at that pressure would); a designed one is handed to the
        // engine as a given one, with this flange's dimensions as built.
        if (FLANGE_INPUT(fin::kGivenDimensions) != 5.0f) give_as_built(built_, call_mode == 2);
        FLANGE_INPUT(fin::kCallMode) = static_cast<float>(call_mode);
        take_condition(condition, second_);
        trial_input_ = FLANGE_INPUT_BLOCK;
    }
    ~BuiltFlangeTrials() { as_left_.restore(); }
    BuiltFlangeTrials(const BuiltFlangeTrials&) = delete;
    BuiltFlangeTrials& operator=(const BuiltFlangeTrials&) = delete;

    double design() const { return design_; }

    // One call at `pressure`, its messages held back; the check it fails.
    FlangeMawpCheck run(double pressure) {
        const HeldOutputs trial;
        FLANGE_INPUT_BLOCK = trial_input_;
        FLANGE_INPUT(pressure_word_) = static_cast<float>(pressure);
        FLANGE_ENGINE = as_left_.engine;
        CURRENT_COMPONENT() = as_left_.component;
        B_FLGDES();
        return built_flange_failure(built_);
    }

private:
    const EngineState as_left_;
    const bool second_;
    const int pressure_word_;
    const double design_;
    const BuiltFlangeGeometry built_;
    FlangeInputBlock trial_input_;
};

}  // namespace

float built_flange_pressure(int call_mode, float cap, FlangeMawpCheck* governing, bool* holds_none,
                            RatingCondition condition) {
    float rating = 0.0f;
    bool none = false;
    FlangeMawpCheck failing_check = FlangeMawpCheck::kNone;
    {
        BuiltFlangeTrials trials(call_mode, condition);
        const double design = trials.design();
        double least_failing = 0.0;
        const auto passes = [&](double pressure) {
            const FlangeMawpCheck failure = trials.run(pressure);
            // The search's failing end is the least pressure found to fail.
            if (failure != FlangeMawpCheck::kNone && (least_failing <= 0.0 || pressure < least_failing)) {
                least_failing = pressure;
                failing_check = failure;
            }
            return failure == FlangeMawpCheck::kNone;
        };
        if (design > 0.0 && cap > 0.0f) {
            const PressureRating found = largest_passing_pressure(std::min(design, static_cast<double>(cap)),
                                                                  kResolution * design, cap, passes);
            // A flange that holds no pressure rates none: its check fails at
            // every pressure tried, so no pressure may be printed for it.
            none = found.none_passes;
            rating = none ? 0.0f : static_cast<float>(found.pressure);
        }
    }
    if (holds_none != nullptr) *holds_none = none;
    if (governing != nullptr) *governing = failing_check;
    return rating;
}

JointMawp new_at_test_record_mawp(int call_mode, int flange) {
    // The bolts as built are those of the designing call's record: the
    // call given them finds the load they carry, not the size again.
    const float available = rec(frec::kBoltShankAvailable);
    BuiltFlangeTrials trials(call_mode, RatingCondition::kNewAtTest);
    if (!(trials.design() > 0.0)) return {};
    trials.run(trials.design());
    COMPONENT_RECORD(frec::kBoltShankAvailable) = available;
    return record_joint_mawp(flange);
}
