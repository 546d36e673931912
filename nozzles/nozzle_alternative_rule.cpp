// The alternative rule for radial nozzles in cylinders (ASME Code Case 2168,
// nozzle design based on limit load and peak stress) and the labels of the
// welded connections of ASME VIII-1 Fig. UW-16.1.
#include <cmath>
#include <optional>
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

namespace {

// The walls and diameters the rule works with.
struct RuleWalls {
    float length_per_inch;
    float nozzle_od, nozzle_wall;  // t, the starting wall of the nozzle
    float T, host_od, host_id, Dm, tr;
};

// The figures of one evaluation of the rule.
struct RuleCriteria {
    float E = 0.0f, Q = 0.0f;
    bool stress_fails = false, pressure_fails = false;
};

// 1. Both materials: the design temperature within their T-note limits and
// yield-to-tensile ratios at most kMaxYieldToTensile.
bool materials_qualify(std::int64_t nozzle, int carrier, int host) {
    const bool tube_side = host == comp::kFrontHeadCylinder || host == comp::kRearHeadCylinder;
    const float temperature = ZNO(tube_side ? slot::kTubeSide : slot::kShellSide);
    word(allw::kDesignTemperature) = temperature;
    if (!within_note_limit(ZMAT(carrier), temperature, allw::kHostTemperatureLimit, allw::kHostYield)) return false;
    if (!within_note_limit(ZMAT(nozzle), temperature, allw::kNozzleTemperatureLimit, allw::kNozzleYield)) return false;
    return !(word(allw::kHostYieldRatio) > kMaxYieldToTensile || word(allw::kNozzleYieldRatio) > kMaxYieldToTensile);
}

// 2. The nozzle and host walls and the host's mean diameter; none when the
// nozzle's bore is too large or a ratio of the rule cannot be formed.
std::optional<RuleWalls> rule_walls(std::int64_t nozzle, int carrier, float required_host,
                                    const float* host_record, const float* nozzle_record) {
    RuleWalls w{};
    w.length_per_inch = LENGTH_PER_INCH();
    w.nozzle_od = ZOD(nozzle);
    const float t = ZTKS(nozzle) > 0.0f ? ZTKS(nozzle) : (nozzle_record != nullptr ? nozzle_record[3] : 0.0f);
    w.nozzle_wall = t;
    if (w.nozzle_od - 2.0f * t > kMaxInsideDiameterInch * w.length_per_inch) return std::nullopt;

    const float T = ZTKS(carrier) > 0.0f ? ZTKS(carrier) : (host_record != nullptr ? host_record[3] : 0.0f);
    w.T = T;
    w.host_od = ZOD(carrier);
    w.host_id = ZDIMH(carrier);
    w.Dm = w.host_od > 0.0f ? w.host_od - T : w.host_id + T;
    w.tr = required_host;
    word(allw::kHostWall) = T;
    word(allw::kNozzleWall) = t;
    word(allw::kHostMeanDiameter) = w.Dm;
    // Without a wall, a diameter or a required wall the ratios of the rule
    // cannot be formed.
    if (!(T > 0.0f && w.Dm > 0.0f && w.tr > 0.0f && t > 0.0f && w.nozzle_od > t)) return std::nullopt;
    return w;
}

// 3. The rule for nozzle wall t: Rm/T, a radial nozzle with an accepted
// welded connection, then E and Q of the Code Case against their limits;
// none when the rule does not apply.
std::optional<RuleCriteria> code_case_criteria(std::int64_t nozzle, const RuleWalls& w, float t, float exclusion,
                                               float detail_code) {
    const float Dm = w.Dm, T = w.T, tr = w.tr, nozzle_od = w.nozzle_od;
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
    if (radius_to_wall > radius_to_wall_limit) return std::nullopt;
    const float host_zone = 1.8f * std::sqrt(Dm * T);
    if (exclusion > 0.0f) return std::nullopt;  // not a radial nozzle
    FixedText<8> sketch;
    std::int64_t accepted = 0;
    const std::int64_t label_length = 8, list_test = 1;
    const float unused = 0.0f;
    B_FCSKETCH(detail_code, sketch, label_length, unused, list_test, accepted);
    if (accepted != 1) return std::nullopt;

    // Code Case 2168: peak-stress index and limit-pressure ratio of the
    // nozzle, k = t/T.
    RuleCriteria c;
    const float k = t / T;
    c.E = (2.0f * std::pow(r, 1.5f) * std::sqrt(k) + 2.0f + 1.25f * lambda) /
          (1.0f + std::sqrt(r) * std::pow(k, 1.5f));
    const float a1 = k > 1.0f ? 54.0f : 162.0f;
    const float a2 = k > 1.0f ? 318.0f : 210.0f;
    c.Q = ((a1 * k * k + 228.0f * k * r + a2) * lambda + 155.0f) /
          (108.0f * lambda * lambda + (228.0f * r * r + 228.0f) * lambda + 152.0f);
    const float stress_limit = 2.95f * T / tr;
    const float pressure_limit = (0.005f * lambda + 0.93f) * tr / T;

    word(allw::kHostOutsideDiameter) = w.host_od;
    word(allw::kHostInsideDiameter) = w.host_id;
    word(allw::kNozzleOutsideDiameter) = nozzle_od;
    word(allw::kNozzleInsideDiameter) = nozzle_od - 2.0f * t;
    word(allw::kLambda) = lambda;
    word(allw::kNozzleZone) = 0.5f * std::sqrt(dm * t);
    word(allw::kStressIndex) = c.E;
    word(allw::kPressureRatio) = c.Q;
    word(allw::kRadiusToWall) = radius_to_wall;
    word(allw::kHostZone) = host_zone;
    word(allw::kNozzleLength) = ZDIMG(nozzle);
    word(allw::kStressIndexLimit) = stress_limit;
    word(allw::kPressureRatioLimit) = pressure_limit;
    word(allw::kCoefficient1) = a1;
    word(allw::kCoefficient2) = a2;
    word(allw::kWallRatio) = k;
    c.stress_fails = c.E > stress_limit;
    c.pressure_fails = c.Q < pressure_limit;
    return c;
}

// 4. After a failed criterion: the next schedule wall of the pipe, to be
// evaluated again; a plate nozzle takes one rounding step and is not
// evaluated again (none), nor is a pipe without a thicker wall.
std::optional<float> next_nozzle_wall(std::int64_t material_class, const RuleWalls& w, float t) {
    if (static_cast<float>(material_class) > kPipeClassLimit) {
        t += RUN_CONTROL(rc::kRound1);
        word(allw::kNozzleWall) = t;
        return std::nullopt;
    }
    float size = 0.0f;
    std::int64_t row = 0;
    const std::int64_t outside_diameter_first = 1, any_group = 0, no_forced_schedule = 0;
    B_PIPSIZ(w.nozzle_od, outside_diameter_first, size, row);
    const float required = t + kWallStepInch * w.length_per_inch;
    float selected = required;
    B_PIPSC(any_group, row, no_forced_schedule, required, selected);
    // No thicker schedule wall (or only the no-wall mark, which leaves no
    // bore): the last figures stand.
    if (selected == required || !(selected > t) || !(2.0f * selected < w.nozzle_od)) return std::nullopt;
    word(allw::kNozzleWall) = selected;
    return selected;
}

// 5. The failed criteria as warnings (when asked for), and the nozzle's mark
// when E or Q meets its limit.
void report_criteria(std::int64_t nozzle, const RuleCriteria& c) {
    if (RAW_INPUT(in::kNozzleAlternativeRule) == 2.0f) {
        if (c.stress_fails)
            B_MESSAG(msg::kAlternativeRuleStressIndexAbove, msg::kWarning, 0, 0, 0, word(allw::kStressIndexLimit), c.E, 0, 0);
        if (c.pressure_fails)
            B_MESSAG(msg::kAlternativeRulePressureRatioAbove, msg::kWarning, 0, 0, 0, word(allw::kPressureRatioLimit), c.Q, 0, 0);
    }
    if (!c.stress_fails || !c.pressure_fails) ZARR29(nozzle) = 1.0f;
}

}  // namespace

// Steps, in this order:
//   1  materials_qualify    T-note limits and yield-to-tensile ratios
//   2  rule_walls           t, T, Dm and the inside-diameter limit
//   3  code_case_criteria   Rm/T, radial accepted connection, E and Q
//   4  next_nozzle_wall     the next schedule wall while a criterion fails
//   5  report_criteria      messages 807, 808 and the nozzle's mark
// A wall given on input stays: 3 runs once.
void B_NZALLW(const std::int64_t& nozzle, const float& required_host, const float& exclusion,
              const std::int64_t& material_class, const float* host_record, const float* nozzle_record,
              const std::int64_t& size_flag, const float& detail_code) {
    // The kettle shell counts as the shell, with its own diameter, wall and
    // material.
    const int carrier = whole_int(ZDIMF(nozzle));
    const int host = carrier == kKettleShell ? comp::kShell : carrier;
    if (host < comp::kShell || host > comp::kShellCoverCylinder || size_flag == 1) return;
    if (!materials_qualify(nozzle, carrier, host)) return;
    const std::optional<RuleWalls> walls = rule_walls(nozzle, carrier, required_host, host_record, nozzle_record);
    if (!walls) return;

    RuleCriteria criteria;
    float t = walls->nozzle_wall;
    for (;;) {
        const std::optional<RuleCriteria> evaluated = code_case_criteria(nozzle, *walls, t, exclusion, detail_code);
        if (!evaluated) return;
        criteria = *evaluated;
        if (ZARR21(nozzle) > 0.0f || (!criteria.stress_fails && !criteria.pressure_fails)) break;
        const std::optional<float> thicker = next_nozzle_wall(material_class, *walls, t);
        if (!thicker) break;
        t = *thicker;
    }
    report_criteria(nozzle, criteria);
}
