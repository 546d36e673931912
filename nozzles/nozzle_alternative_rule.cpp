// The alternative rule for radial nozzles in cylinders (ASME Code Case 2168,
// nozzle design based on limit load and peak stress) and the labels of the
// welded connections of ASME VIII-1 Fig. UW-16.1.
#include <cmath>
#include <string_view>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "services/message_recorder.h"
#include "materials/conversions.h"
#include "materials/material_notes.h"
#include "nozzles/nozzle_proximity.h"
#include "pressure_parts/pipe_walls.h"
#include "common/whole_number.h"

namespace {

// Sketch of Fig. UW-16.1 by attachment-detail code 0..15.
constexpr int kSketchCodes = 16;
constexpr std::string_view kSketchOfCode[kSketchCodes] = {
    "(c)", "(c)", "(a)", "(a)", "(b)", "(a-1)", "(a-1)(c)", "(c)",
    "(d)", "(e)", "(h)", "(i)", "(j)", "(k)",   "(q)",      "(s)"};
// The welded connections with which the Code Case may be used.
constexpr std::string_view kAcceptedSketches[] = {"(a)",   "(b)",   "(c)", "(d)",   "(e)",  "(f-1)",
                                                  "(f-2)", "(f-3)", "(f-4)", "(g)", "(x-1)", "(y-1)"};

// Applicability of the Code Case: yield-to-tensile ratio of both materials,
// nozzle inside diameter, and Rm/T by the diameter ratio.
constexpr float kMaxYieldToTensile = 0.8f;
constexpr float kMaxInsideDiameterInch = 24.0f;
constexpr float kLargeNozzleRatio = 0.5f;    // dm/Dm above it: the small Rm/T limit
constexpr float kRadiusToWallLargeNozzle = 100.0f;
constexpr float kRadiusToWallSmallNozzle = 250.0f;

constexpr float kPipeClassLimit = 50.0f;     // material classes 50 and below are pipe
constexpr float kWallStepInch = 0.001f;      // the next schedule wall is looked for above t + this
constexpr int kKettleShell = 127;

float& word(int w) { return COMPONENT_RECORD(w); }

// Looks up the T-note limit (above it time-dependent properties govern the
// allowable stress, where the Code Case may not be used) and the room
// temperature strengths of `material`. A material without notes has no
// limit (0). True when `temperature` is not above the limit.
bool within_note_limit(float material, float temperature, int limit_word, int yield_word) {
    FixedText<3> note;
    float limit = 0.0f, doubled = 0.0f, note_flag = 0.0f;
    const float no_value = 0.0f;
    B_MATNOT(material, note, limit, no_value, temperature, doubled, note_flag);
    word(allw::kTemperatureLimit) = limit;
    word(limit_word) = limit;
    word(yield_word) = NOTE_RATIO_BLOCK.yield_room;
    word(yield_word + 1) = NOTE_RATIO_BLOCK.tensile_room;
    word(yield_word + 2) = NOTE_RATIO_BLOCK.ratio;
    return !(temperature > limit);
}

}  // namespace

void B_FCSKETCH(const float& code, FixedText<8>& label, const std::int64_t& /*label_length*/,
                const float& /*unused*/, const std::int64_t& mode, std::int64_t& accepted) {
    // A code outside 0..15 names no sketch: a blank label, never accepted.
    label.blank();
    if (code > -1.0f && code < static_cast<float>(kSketchCodes)) label.assign(kSketchOfCode[whole_int(code)]);
    if (mode != 1) return;
    accepted = 0;
    for (std::string_view sketch : kAcceptedSketches)
        if (label == sketch) {
            accepted = 1;
            break;
        }
}

void B_NZALLW(const std::int64_t& nozzle, const float& required_host, const float& exclusion,
              const std::int64_t& material_class, const float* host_record, const float* nozzle_record,
              const std::int64_t& size_flag, const float& detail_code) {
    // The kettle shell counts as the shell, with its own diameter, wall and
    // material.
    const int carrier = whole_int(ZDIMF(nozzle));
    const int host = carrier == kKettleShell ? comp::kShell : carrier;
    if (host < comp::kShell || host > comp::kShellCoverCylinder || size_flag == 1) return;

    const bool tube_side = host == comp::kFrontHeadCylinder || host == comp::kRearHeadCylinder;
    const float temperature = ZNO(tube_side ? slot::kTubeSide : slot::kShellSide);
    word(allw::kDesignTemperature) = temperature;
    if (!within_note_limit(ZMAT(carrier), temperature, allw::kHostTemperatureLimit, allw::kHostYield)) return;
    if (!within_note_limit(ZMAT(nozzle), temperature, allw::kNozzleTemperatureLimit, allw::kNozzleYield)) return;
    if (word(allw::kHostYieldRatio) > kMaxYieldToTensile || word(allw::kNozzleYieldRatio) > kMaxYieldToTensile)
        return;

    const float length_per_inch = LENGTH_PER_INCH();
    const float nozzle_od = ZOD(nozzle);
    float t = ZTKS(nozzle) > 0.0f ? ZTKS(nozzle) : (nozzle_record != nullptr ? nozzle_record[3] : 0.0f);
    if (nozzle_od - 2.0f * t > kMaxInsideDiameterInch * length_per_inch) return;

    const float T = ZTKS(carrier) > 0.0f ? ZTKS(carrier) : (host_record != nullptr ? host_record[3] : 0.0f);
    const float host_od = ZOD(carrier);
    const float host_id = ZDIMH(carrier);
    const float Dm = host_od > 0.0f ? host_od - T : host_id + T;
    const float tr = required_host;
    word(allw::kHostWall) = T;
    word(allw::kNozzleWall) = t;
    word(allw::kHostMeanDiameter) = Dm;
    // Without a wall, a diameter or a required wall the ratios of the rule
    // cannot be formed.
    if (!(T > 0.0f && Dm > 0.0f && tr > 0.0f && t > 0.0f && nozzle_od > t)) return;

    bool stress_fails = false;
    bool pressure_fails = false;
    float E = 0.0f, Q = 0.0f;
    for (;;) {
        word(allw::kRequiredHostWall) = tr;
        const float dm = nozzle_od - t;
        const float r = dm / Dm;
        word(allw::kNozzleMeanDiameter) = dm;
        word(allw::kDiameterRatio) = r;
        word(allw::kDiameterToWall) = Dm / T;
        const float lambda = r * std::sqrt(Dm / T);
        const float radius_to_wall = 0.5f * Dm / T;
        const float radius_to_wall_limit = r > kLargeNozzleRatio ? kRadiusToWallLargeNozzle : kRadiusToWallSmallNozzle;
        word(allw::kRadiusToWallLimit) = radius_to_wall_limit;
        if (radius_to_wall > radius_to_wall_limit) return;
        const float host_zone = 1.8f * std::sqrt(Dm * T);
        if (exclusion > 0.0f) return;  // not a radial nozzle
        FixedText<8> sketch;
        std::int64_t accepted = 0;
        const std::int64_t label_length = 8, list_test = 1;
        const float unused = 0.0f;
        B_FCSKETCH(detail_code, sketch, label_length, unused, list_test, accepted);
        if (accepted != 1) return;

        // Code Case 2168: peak-stress index and limit-pressure ratio of the
        // nozzle, k = t/T.
        const float k = t / T;
        E = (2.0f * std::pow(r, 1.5f) * std::sqrt(k) + 2.0f + 1.25f * lambda) /
            (1.0f + std::sqrt(r) * std::pow(k, 1.5f));
        const float a1 = k > 1.0f ? 54.0f : 162.0f;
        const float a2 = k > 1.0f ? 318.0f : 210.0f;
        Q = ((a1 * k * k + 228.0f * k * r + a2) * lambda + 155.0f) /
            (108.0f * lambda * lambda + (228.0f * r * r + 228.0f) * lambda + 152.0f);
        const float stress_limit = 2.95f * T / tr;
        const float pressure_limit = (0.005f * lambda + 0.93f) * tr / T;

        word(allw::kHostOutsideDiameter) = host_od;
        word(allw::kHostInsideDiameter) = host_id;
        word(allw::kNozzleOutsideDiameter) = nozzle_od;
        word(allw::kNozzleInsideDiameter) = nozzle_od - 2.0f * t;
        word(allw::kLambda) = lambda;
        word(allw::kNozzleZone) = 0.5f * std::sqrt(dm * t);
        word(allw::kStressIndex) = E;
        word(allw::kPressureRatio) = Q;
        word(allw::kRadiusToWall) = radius_to_wall;
        word(allw::kHostZone) = host_zone;
        word(allw::kNozzleLength) = ZDIMG(nozzle);
        word(allw::kStressIndexLimit) = stress_limit;
        word(allw::kPressureRatioLimit) = pressure_limit;
        word(allw::kCoefficient1) = a1;
        word(allw::kCoefficient2) = a2;
        word(allw::kWallRatio) = k;
        stress_fails = E > stress_limit;
        pressure_fails = Q < pressure_limit;

        // A wall given on input stays; otherwise a failed criterion takes
        // the next schedule wall of the pipe (a plate nozzle one rounding
        // step, without a new evaluation).
        if (ZARR21(nozzle) > 0.0f || (!stress_fails && !pressure_fails)) break;
        if (static_cast<float>(material_class) > kPipeClassLimit) {
            t += RUN_CONTROL(rc::kRound1);
            word(allw::kNozzleWall) = t;
            break;
        }
        float size = 0.0f;
        std::int64_t row = 0;
        const std::int64_t outside_diameter_first = 1, any_group = 0, no_forced_schedule = 0;
        B_PIPSIZ(nozzle_od, outside_diameter_first, size, row);
        const float required = t + kWallStepInch * length_per_inch;
        float selected = required;
        B_PIPSC(any_group, row, no_forced_schedule, required, selected);
        // No thicker schedule wall (or only the no-wall mark, which leaves no
        // bore): the last figures stand.
        if (selected == required || !(selected > t) || !(2.0f * selected < nozzle_od)) break;
        t = selected;
        word(allw::kNozzleWall) = t;
    }

    if (RAW_INPUT(in::kNozzleAlternativeRule) == 2.0f) {
        if (stress_fails)
            B_MESSAG(msg::kAlternativeRuleStressIndexAbove, msg::kWarning, 0, 0, 0, word(allw::kStressIndexLimit), E, 0, 0);
        if (pressure_fails)
            B_MESSAG(msg::kAlternativeRulePressureRatioAbove, msg::kWarning, 0, 0, 0, word(allw::kPressureRatioLimit), Q, 0, 0);
    }
    if (!stress_fails || !pressure_fails) ZARR29(nozzle) = 1.0f;
}
