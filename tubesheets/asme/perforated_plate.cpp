#include "tubesheets/asme/perforated_plate.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "common/raw_input.h"
#include "common/run_reset.h"
#include "common/tube_layout.h"
#include "services/result_writers.h"
#include "common/whole_number.h"

namespace {

// One curve: h/p, then a0..a4 of y = a0 + a1 mu* + a2 mu*^2 + a3 mu*^3 + a4 mu*^4.
struct Curve {
    float hp;
    float a[5];
};

// ASME VIII-1 Table UHX-11.2, equilateral triangular pattern.
constexpr Curve kTriangularE[4] = {
    {0.10f, {0.0353f, 1.2502f, -0.0491f, 0.3604f, -0.6100f}},
    {0.25f, {0.0135f, 0.9910f, 1.0080f, -1.0498f, 0.0184f}},
    {0.50f, {0.0054f, 0.5279f, 3.0461f, -4.3657f, 1.9435f}},
    {2.00f, {-0.0029f, 0.2126f, 3.9906f, -6.1730f, 3.4307f}},
};
constexpr Curve kTriangularNu[6] = {
    {0.10f, {-0.0958f, 0.6209f, -0.8683f, 2.1099f, -1.6831f}},
    {0.15f, {0.8897f, -9.0855f, 36.1435f, -59.5425f, 35.8223f}},
    {0.25f, {0.7439f, -4.4989f, 12.5779f, -14.2092f, 5.7822f}},
    {0.50f, {0.9100f, -4.8901f, 12.4325f, -12.7039f, 4.4298f}},
    {1.00f, {0.9923f, -4.8759f, 12.3572f, -13.7214f, 5.7629f}},
    {2.00f, {0.9966f, -4.1978f, 9.0478f, -7.9955f, 2.2398f}},
};
// ASME VIII-1 Table UHX-11.3, square pattern.
constexpr Curve kSquareE[4] = {
    {0.10f, {0.0676f, 1.5756f, -1.2119f, 1.7715f, -1.2628f}},
    {0.25f, {0.0250f, 1.9251f, -3.5230f, 6.9830f, -5.0017f}},
    {0.50f, {0.0394f, 1.3024f, -1.1041f, 2.8714f, -2.3994f}},
    {2.00f, {0.0372f, 1.0314f, -0.6402f, 2.6201f, -2.1929f}},
};
constexpr Curve kSquareNu[6] = {
    {0.10f, {-0.0791f, 0.6008f, -0.3468f, 0.4858f, -0.3606f}},
    {0.15f, {0.3345f, -2.8420f, 10.9709f, -15.8994f, 8.3516f}},
    {0.25f, {0.4296f, -2.6350f, 8.6864f, -11.5227f, 5.8544f}},
    {0.50f, {0.3636f, -0.8057f, 2.0463f, -2.2902f, 1.1862f}},
    {1.00f, {0.3527f, -0.2842f, 0.4354f, -0.0901f, -0.1590f}},
    {2.00f, {0.3341f, 0.1260f, -0.6920f, 0.6877f, -0.0600f}},
};

float curve_value(const Curve& c, float mu) {
    return c.a[0] + c.a[1] * mu + c.a[2] * mu * mu + c.a[3] * std::pow(mu, 3.0f) + c.a[4] * std::pow(mu, 4.0f);
}

// The curve of the band (1-based) at h/p; between the band's curve and the
// one before it, linear in h/p.
float band_value(const Curve* curves, int band, int last_band, float mu, float hp) {
    const Curve& hi = curves[band - 1];
    if (hp <= 0.1f || hp >= 2.0f || band == 1 || band > last_band) return curve_value(hi, mu);
    const Curve& lo = curves[band - 2];
    const float y_hi = curve_value(hi, mu);
    const float y_lo = curve_value(lo, mu);
    return (hi.hp - hp) * (y_lo - y_hi) / (hi.hp - lo.hp) + y_hi;
}

int band_of(const Curve* curves, int count, float hp) {
    for (int band = 1; band < count; ++band)
        if (hp <= curves[band - 1].hp) return band;
    return count;
}

}  // namespace

namespace {

// E*/E and nu* of the last few (mu*, h, p, pattern) asked for: every load case
// of a trial plate asks for the same ones (a few mu* at most).
struct RatioKey {
    std::uint32_t mu = 0, thickness = 0, pitch = 0, pattern = 0;
    bool first = false;
    bool operator==(const RatioKey&) const = default;
};
struct RatioAnswer {
    RatioKey key;
    float elastic_ratio = 0, poisson = 0, hp = 0;
};
constexpr std::size_t kRatiosKept = 4;
struct RatioMemory {
    std::array<RatioAnswer, kRatiosKept> answers{};
    std::size_t held = 0, next = 0;
};
RatioMemory g_ratios;
const RunReset reset_ratios{[] { g_ratios = {}; }};

}  // namespace

void B_TSRATHP(const float& effective_ligament, const float& thickness, const float& pitch, const float& pattern,
               std::int64_t& first_call, float& elastic_ratio, float& poisson, float& hp) {
    const RatioKey key{std::bit_cast<std::uint32_t>(effective_ligament), std::bit_cast<std::uint32_t>(thickness),
                       std::bit_cast<std::uint32_t>(pitch), std::bit_cast<std::uint32_t>(pattern), first_call == 0};
    // A pattern code between 2 and 3 reads no chart and leaves both ratios.
    const bool charted = pattern <= 2.0f || pattern >= 3.0f;
    for (std::size_t i = 0; i < g_ratios.held; ++i) {
        const RatioAnswer& known = g_ratios.answers[i];
        if (!(known.key == key)) continue;
        hp = known.hp;
        if (charted) {
            elastic_ratio = known.elastic_ratio;
            poisson = known.poisson;
        }
        first_call = 1;
        return;
    }

    // h/p reaches the results with the analysis' result lines ("Ratiohp"),
    // once for the thickness it settles on, not once per trial thickness.
    float ratio_hp = thickness / pitch;
    const bool square = pattern >= 3.0f;
    const Curve* e_curves = square ? kSquareE : kTriangularE;
    const Curve* nu_curves = square ? kSquareNu : kTriangularNu;
    int e_band = band_of(e_curves, 4, ratio_hp);
    int nu_band = band_of(nu_curves, 6, ratio_hp);
    if (first_call == 0) {
        e_band = 4;
        nu_band = 6;
        ratio_hp = 2.0f;
    }
    RatioAnswer answer{key, 0.0f, 0.0f, ratio_hp};
    if (charted) {
        answer.elastic_ratio = band_value(e_curves, e_band, 4, effective_ligament, ratio_hp);
        answer.poisson = band_value(nu_curves, nu_band, 6, effective_ligament, ratio_hp);
    }
    g_ratios.answers[g_ratios.next] = answer;
    g_ratios.next = (g_ratios.next + 1) % kRatiosKept;
    if (g_ratios.held < kRatiosKept) ++g_ratios.held;
    hp = ratio_hp;
    if (charted) {
        elastic_ratio = answer.elastic_ratio;
        poisson = answer.poisson;
    }
    first_call = 1;
}

float lane_area_width() {
    if (whole_int(LAYOUT_RESULT.tube_passes) <= 1) return 0.0f;
    return std::min(LAYOUT_RESULT.lane_pitch, 4.0f * LAYOUT_RESULT.tube_pitch);
}

UntubedLanes untubed_lanes() {
    UntubedLanes out;
    const std::int64_t passes = whole_int(LAYOUT_RESULT.tube_passes);
    const float do_limit = LAYOUT_RESULT.outer_tube_limit_diameter;
    const std::int64_t code = whole_int(LAYOUT_RESULT.TubePassLoutType);
    const float lane_width = LAYOUT_RESULT.lane_pitch;  // tube centre to tube centre across the lane
    const float w1 = LAYOUT_HANDOVER.LANEW;
    const float w2 = LAYOUT_HANDOVER.UBEND;
    const float radius = do_limit / 2.0f;
    const float centre_band = RAW_INPUT(in::kRearEndCode) == 7.0f ? w2 : 2.0f * w2;  // 7: U-tube rear head

    // The band the sum starts from (kept apart: AL adds it last).
    float base = 0.0f;
    UntubedLane base_lane;
    // The lanes, in the order they add up.
    UntubedLane lanes[kPassGroups + 1];
    int count = 0;
    float sum = 0.0f;
    if (passes == 2) {  // one diametral lane
        sum = do_limit * lane_width;
        lanes[count++] = {lane_width, do_limit};
    }
    if (code < 2) {
        base = centre_band * (do_limit - 2.0f * w1);
        base_lane = {centre_band, do_limit - 2.0f * w1, LaneKind::kCentreBand};
        if (passes == 4) {
            sum = 2.0f * w1 * do_limit;
            lanes[count++] = {2.0f * w1, do_limit};
        }
    } else if (code == 2 && passes > 3) {
        base = do_limit * lane_width / 2.0f;
        base_lane = {lane_width / 2.0f, do_limit, LaneKind::kCentreBand};
    }

    if (passes > 2) {
        bool centre_lane = false;
        bool offset_after_centre = false;
        // One lane between neighbouring pass groups; the block holds 16.
        const std::int64_t last = std::min<std::int64_t>(passes - 1, kPassGroups);
        for (std::int64_t j = 1; j <= last; ++j) {
            const float y = std::fabs(LAYOUT_RESULT.lane_elevation(j));
            if (y == 0.0f) {
                centre_lane = true;
                continue;
            }
            if (centre_lane) offset_after_centre = true;
            // Chord of the outer tube limit at the offset, 2 sqrt(R^2 - y^2); a
            // lane at or beyond the limit crosses no tubes.
            if (y < radius) {
                const float chord = 2.0f * y / std::tan(std::asin(y / radius));
                sum += chord * lane_width;
                lanes[count++] = {lane_width, chord, LaneKind::kChord, y};
            }
        }
        if (offset_after_centre) {
            sum += do_limit * lane_width;  // the centre lane itself
            lanes[count++] = {lane_width, do_limit};
        }
    }

    if (base_lane.width * base_lane.length != 0.0f) out.lane[out.count++] = base_lane;
    for (int k = 0; k < count; ++k)
        if (lanes[k].width * lanes[k].length != 0.0f) out.lane[out.count++] = lanes[k];
    out.area = base + sum;
    if (RAW_INPUT(in::kUntubedLaneArea) > 0.0f) {
        out.area = RAW_INPUT(in::kUntubedLaneArea);
        out.given = true;
    }
    return out;
}

void B_TSLIGA(float& limit, float& lane_area, float& lane_area_used) {
    limit = 4.0f * LAYOUT_RESULT.outer_tube_limit_diameter * LAYOUT_RESULT.tube_pitch;
    lane_area = untubed_lanes().area;
    lane_area_used = lane_area <= limit ? lane_area : limit;
}
