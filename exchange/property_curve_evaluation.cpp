#include "exchange/property_curve_evaluation.h"

#include <cmath>
#include <optional>

#include "common/property_curves.h"
#include "exchange/property_curves.h"

namespace {

constexpr float kAbscissaTolerance = 0.001f;  // search and direction tests
constexpr float kSamePointTolerance = 2e-5f;  // x at a point of the segment

bool valid_curve(std::int64_t n, std::int64_t l) { return curve_index(n, l) != 0; }

// The 23 points of one curve (valid curve and layer only).
std::span<float> property_points(std::int64_t q, std::int64_t n, std::int64_t l) {
    return {&PROPERTY_CURVES(1, n, l, q), static_cast<std::size_t>(kCurvePoints)};
}
std::span<float> extra_points(std::int64_t e, std::int64_t n, std::int64_t l) {
    return {&EXTRA_CURVES(1, n, l, e), static_cast<std::size_t>(kCurvePoints)};
}
std::span<float> abscissa_points(std::int64_t n, std::int64_t l) {
    return {&CURVE_ABSCISSA(1, n, l), static_cast<std::size_t>(kCurvePoints)};
}
std::span<std::int64_t> order_1(std::int64_t n, std::int64_t l) {
    return {&POINT_ORDER_1(1, n, l), static_cast<std::size_t>(kCurvePoints)};
}
std::span<std::int64_t> order_2(std::int64_t n, std::int64_t l) {
    return {&POINT_ORDER_2(1, n, l), static_cast<std::size_t>(kCurvePoints)};
}
std::span<float> layer_levels(std::int64_t l) {
    return {&CURVE_LEVELS(1, l), static_cast<std::size_t>(kCurvesPerLayer)};
}
std::span<std::int64_t> layer_order(std::int64_t l) {
    return {&CURVE_ORDER(1, l), static_cast<std::size_t>(kCurvesPerLayer)};
}

// Entry j (1-based) of a span; missing outside it.
float entry(std::span<const float> values, std::int64_t j) {
    return j >= 1 && j <= static_cast<std::int64_t>(values.size()) ? values[static_cast<std::size_t>(j - 1)]
                                                                   : kCurveMissing;
}
std::int64_t position(std::span<const std::int64_t> order, std::int64_t i) {
    return i >= 1 && i <= static_cast<std::int64_t>(order.size()) ? order[static_cast<std::size_t>(i - 1)] : 0;
}

// Kinds whose values may be negative: 20 and 22..102.
bool may_be_negative(std::int64_t kind) { return kind == 20 || (kind >= 22 && kind <= 102); }

// The curves around `level` in `layer`: lo and hi (0 when absent).
void bracket_level(float level, std::int64_t layer, std::int64_t pair[2]) {
    B_PCBRKT(level, layer_levels(layer), pair, layer_order(layer), kCurvesPerLayer);
}

// Number of ordered positions of an order (positions before the first 0).
std::int64_t ordered_count(std::span<const std::int64_t> order) {
    std::int64_t n = 0;
    while (n < static_cast<std::int64_t>(order.size()) && order[static_cast<std::size_t>(n)] > 0) ++n;
    return n;
}

void set_point_missing(std::int64_t p, std::int64_t n, std::int64_t l) {
    CURVE_ABSCISSA(p, n, l) = kCurveMissing;
    PROPERTY_CURVES(p, n, l, 0) = kCurveMissing;
    PROPERTY_CURVES(p, n, l, 17) = kCurveMissing;
    PROPERTY_CURVES(p, n, l, 20) = kCurveMissing;
}

// Phase 2: points without data lose their abscissa; of two points at the same
// abscissa with the same data the earlier one is dropped.
void clean_points(std::int64_t n, std::int64_t l) {
    for (std::int64_t p = 1; p <= kCurvePoints; ++p) {
        const float a = CURVE_ABSCISSA(p, n, l);
        if (!curve_defined(a)) continue;
        bool any_data = false;
        for (std::int64_t q = 1; q <= kCurveProperties; ++q)
            if (q != 20 && curve_defined(PROPERTY_CURVES(p, n, l, q))) any_data = true;
        if (!any_data) {
            CURVE_ABSCISSA(p, n, l) = kCurveMissing;
            continue;
        }
        if (p == kCurvePoints) return;  // the last point has no later one
        for (std::int64_t later = p + 1; later <= kCurvePoints; ++later) {
            if (CURVE_ABSCISSA(later, n, l) != a) continue;
            bool same = true;
            for (std::int64_t q = 1; q <= kCurveProperties; ++q)
                if (q != 20 && PROPERTY_CURVES(p, n, l, q) != PROPERTY_CURVES(later, n, l, q)) same = false;
            if (same) set_point_missing(p, n, l);
            break;
        }
    }
}

// Phase 5: values of properties kept above 0 where a point has none.
void fill_positive(std::int64_t q, std::int64_t n, std::int64_t l) {
    const std::span<const std::int64_t> order = order_1(n, l);
    const std::int64_t count = ordered_count(order);
    std::int64_t listed[kCurvePoints];
    std::int64_t m = 0;
    for (std::int64_t i = 1; i <= count; ++i) {
        const std::int64_t p = position(order, i);
        if (PROPERTY_CURVES(p, n, l, q) > 0.0f) listed[m++] = p;
    }
    if (m == 0) return;
    for (std::int64_t i = 1; i <= count; ++i) {
        const std::int64_t p = position(order, i);
        if (PROPERTY_CURVES(p, n, l, q) > 0.0f) continue;
        const float a = CURVE_ABSCISSA(p, n, l);
        if (m == 1) {
            PROPERTY_CURVES(p, n, l, q) = PROPERTY_CURVES(listed[0], n, l, q);
            continue;
        }
        std::int64_t j = 0;  // the pair listed[j], listed[j + 1]
        if (a >= CURVE_ABSCISSA(listed[m - 1], n, l)) {
            j = m - 2;
        } else if (a > CURVE_ABSCISSA(listed[0], n, l)) {
            while (j < m - 2 && CURVE_ABSCISSA(listed[j + 1], n, l) < a) ++j;
        }
        const std::int64_t p1 = listed[j];
        const std::int64_t p2 = listed[j + 1];
        PROPERTY_CURVES(p, n, l, q) = B_PCLIN(a, CURVE_ABSCISSA(p1, n, l), PROPERTY_CURVES(p1, n, l, q),
                                              CURVE_ABSCISSA(p2, n, l), PROPERTY_CURVES(p2, n, l, q), q);
    }
}

// Phase 6: one pair of transition constants of a curve, where property 4
// reaches `mark` (1 gives constants 101 and 103, 0 gives 102 and 104).
void transition_constants(std::int64_t n, std::int64_t l, float mark) {
    const bool upper = mark == 1.0f;
    const std::int64_t code_x = upper ? 101 : 102;
    const std::int64_t code_17 = upper ? 103 : 104;
    const std::span<const std::int64_t> order = order_2(n, l);
    const std::int64_t count = ordered_count(order);
    // Which matching point counts, and where the fit starts, differ by layer
    // and by mark.
    const bool take_first_match = upper ? l == 2 : l == 1;
    const bool start_at_first = upper ? l == 1 : l == 2;

    std::int64_t match = 0;
    for (std::int64_t i = 1; i <= count; ++i) {
        const std::int64_t p = position(order, i);
        if (std::fabs(PROPERTY_CURVES(p, n, l, 4) - mark) < 1e-6f) {
            match = p;
            if (take_first_match) break;
        }
    }
    if (match > 0) {
        CURVE_CONSTANTS(code_x, n, l) = CURVE_ABSCISSA(match, n, l);
        CURVE_CONSTANTS(code_17, n, l) = PROPERTY_CURVES(match, n, l, 17);
        return;
    }
    if (count == 0) return;
    if (count < 2) {
        const std::int64_t p = position(order, 1);
        CURVE_CONSTANTS(code_x, n, l) = CURVE_ABSCISSA(p, n, l);
        CURVE_CONSTANTS(code_17, n, l) = PROPERTY_CURVES(p, n, l, 17);
        return;
    }
    const std::int64_t start_i = start_at_first ? 1 : count;
    const std::int64_t step = start_at_first ? 1 : -1;
    const std::int64_t s = position(order, start_i);
    const float a_s = CURVE_ABSCISSA(s, n, l);
    std::int64_t other = 0;
    for (std::int64_t i = start_i + step; i >= 1 && i <= count; i += step) {
        other = position(order, i);
        if (std::fabs(CURVE_ABSCISSA(other, n, l) - a_s) >= 1e-7f) break;
    }
    const float a_o = CURVE_ABSCISSA(other, n, l);
    const float p4_s = PROPERTY_CURVES(s, n, l, 4);
    const float p4_o = PROPERTY_CURVES(other, n, l, 4);
    const float x = B_PCLIN(mark, p4_s, a_s, p4_o, a_o, 20);
    const bool outside = upper ? (x < a_s && x < a_o) : (x > a_s && x > a_o);
    if (outside) {
        CURVE_CONSTANTS(code_x, n, l) = 0.0f;
        CURVE_CONSTANTS(code_17, n, l) = 0.0f;
        return;
    }
    CURVE_CONSTANTS(code_x, n, l) = x;
    CURVE_CONSTANTS(code_17, n, l) =
        B_PCLIN(mark, p4_s, PROPERTY_CURVES(s, n, l, 17), p4_o, PROPERTY_CURVES(other, n, l, 17), code_17);
}

}  // namespace

float B_PCLIN(float x, float x1, float y1, float x2, float y2, std::int64_t kind) {
    float r = 0.0f;
    if (!curve_defined(x2)) r = y1;
    else if (!curve_defined(x1)) r = y2;
    else if (x1 == x2) r = y1;
    else if (std::fabs(x - x1) < kSamePointTolerance) r = y1;
    else if (std::fabs(x - x2) < kSamePointTolerance) r = y2;
    else r = y1 + (y2 - y1) / (x2 - x1) * (x - x1);
    if (may_be_negative(kind) || r >= 0.0f) return r;
    // A property that cannot be negative takes the nearer end value instead of
    // a negative fit: outside the segment its end, inside the second value
    // when that is positive.
    const bool rising = x1 < x2;
    if ((rising && x < x1) || (!rising && x > x1)) r = y1;
    else if ((rising && x > x2) || (!rising && x < x2)) r = y2;
    else r = y2 > 0.0f ? y2 : y1;
    return r < 0.0f ? 0.0f : r;
}

void B_PCBRKT(float x, std::span<const float> values, std::int64_t pair[2], std::span<const std::int64_t> order,
              std::int64_t count) {
    if (count > static_cast<std::int64_t>(order.size())) count = static_cast<std::int64_t>(order.size());
    for (std::int64_t i = 1; i <= count; ++i) {
        const std::int64_t j = position(order, i);
        if (j <= 0 || j > static_cast<std::int64_t>(values.size())) {
            // The list has ended.
            if (i == 1) {
                pair[0] = 0;
                pair[1] = 0;
            } else if (i == 2) {
                pair[0] = position(order, 1);
                pair[1] = 0;
            } else {
                pair[0] = position(order, i - 2);
                pair[1] = position(order, i - 1);
            }
            return;
        }
        if (x <= entry(values, j)) {
            pair[0] = i == 1 ? position(order, 1) : position(order, i - 1);
            pair[1] = i == 1 ? position(order, 2) : position(order, i);
            return;
        }
    }
    // Above every entry: the last two, so that callers extrapolate.
    pair[0] = count >= 2 ? position(order, count - 1) : position(order, count);
    pair[1] = count >= 2 ? position(order, count) : 0;
}

float B_PCINTP(std::span<const float> table, float x, std::span<const float> abscissa,
               std::span<const std::int64_t> order, std::int64_t code) {
    std::int64_t pair[2] = {0, 0};
    B_PCBRKT(x, abscissa, pair, order, kCurvePoints);
    if (pair[0] <= 0) return kCurveMissing;
    if (pair[1] <= 0) return entry(table, pair[0]);
    return B_PCLIN(x, entry(abscissa, pair[0]), entry(table, pair[0]), entry(abscissa, pair[1]),
                   entry(table, pair[1]), code);
}

float B_PCVALUE(std::int64_t choice, std::int64_t code, float x, float level, std::int64_t layer) {
    if (layer < 1 || layer > kCurveLayers) return kCurveMissing;
    std::int64_t pair[2] = {0, 0};
    bracket_level(level, layer, pair);
    if ((choice == 1 && code == 20) || (choice == 2 && code == 17)) return x;

    const bool constant = code >= 101 && code <= 104;
    const bool extra = code >= 201 && code < 201 + kExtraCurveProperties;
    if (!constant && !extra && (code < 1 || code > kCurveProperties)) return kCurveMissing;
    const std::int64_t kind = extra ? 1 : code;

    float value[2] = {kCurveMissing, kCurveMissing};
    bool present[2] = {false, false};
    for (int k = 0; k < 2; ++k) {
        const std::int64_t c = pair[k];
        if (!valid_curve(c, layer)) continue;
        if (constant) {
            value[k] = CURVE_CONSTANTS(code, c, layer);
            present[k] = true;
            continue;
        }
        const std::int64_t first = POINT_ORDER_1(1, c, layer);
        if (first < 1 || first > kCurvePoints) continue;
        const std::span<const float> table = extra ? extra_points(code - 200, c, layer) : property_points(code, c, layer);
        if (!curve_defined(table[static_cast<std::size_t>(first - 1)])) continue;
        // Extra properties run along the property-17 abscissa whatever the choice.
        const bool by_17 = extra || choice == 2;
        value[k] = B_PCINTP(table, x, by_17 ? property_points(0, c, layer) : abscissa_points(c, layer),
                            by_17 ? order_2(c, layer) : order_1(c, layer), kind);
        present[k] = true;
    }
    float result = kCurveMissing;
    if (present[0] && present[1]) {
        result = B_PCLIN(level, CURVE_LEVELS(pair[0], layer), value[0], CURVE_LEVELS(pair[1], layer), value[1], kind);
    } else if (present[0]) {
        result = value[0];
    } else if (present[1]) {
        result = value[1];
    }
    if (!may_be_negative(code) && result < 0.0f) result = 0.0f;
    return result;
}

float B_PCBISECT(std::int64_t choice, std::int64_t code, float x, float level, std::int64_t layer) {
    if (choice == 2 || code > kCurveProperties) return B_PCVALUE(choice, code, x, level, layer);
    if (choice == 1 && code == 20) return x;
    // Find the property-17 abscissa whose property 20 is x.
    const float h0 = B_PCVALUE(1, 17, x, level, layer);
    float lo = 0.8f * h0;
    float hi = 1.2f * h0;
    const bool rising = B_PCVALUE(2, 20, hi, level, layer) > B_PCVALUE(2, 20, lo, level, layer);
    float mid = lo;
    for (int pass = 0; pass < 100; ++pass) {
        mid = lo + (hi - lo) * 0.5f;
        const float t = B_PCVALUE(2, 20, mid, level, layer);
        if (std::fabs(t - x) < kAbscissaTolerance) break;
        if ((t > x) == rising) hi = mid;
        else lo = mid;
        if (std::fabs(hi - lo) < 1e-7f) break;
    }
    return B_PCVALUE(2, code, mid, level, layer);
}

float B_PCXVAL(std::int64_t n, float x, float level, std::int64_t layer) {
    return B_PCBISECT(2, 200 + n, x, level, layer);
}

namespace {

// The value at x on the segment between two stored points of a curve, when x
// lies on it within the abscissa tolerance (either way round); nothing else.
std::optional<float> on_segment(float x, std::int64_t curve, std::int64_t layer, std::int64_t prev,
                                std::int64_t here, std::int64_t code) {
    const float a = PROPERTY_CURVES(prev, curve, layer, 20);
    const float b = PROPERTY_CURVES(here, curve, layer, 20);
    if ((a - kAbscissaTolerance <= x && x <= b + kAbscissaTolerance) ||
        (b - kAbscissaTolerance <= x && x <= a + kAbscissaTolerance))
        return B_PCLIN(x, a, PROPERTY_CURVES(prev, curve, layer, 0), b, PROPERTY_CURVES(here, curve, layer, 0), code);
    return std::nullopt;
}

}  // namespace

float B_PCSRCH1(float x, std::int64_t curve, std::int64_t layer) {
    if (!valid_curve(curve, layer)) return kCurveMissing;
    const std::span<const std::int64_t> order = order_2(curve, layer);
    for (std::int64_t i = 2; i <= kCurvePoints; ++i) {
        const std::int64_t prev = position(order, i - 1);
        const std::int64_t here = position(order, i);
        if (prev <= 0 || here <= 0) return kCurveMissing;
        if (const std::optional<float> v = on_segment(x, curve, layer, prev, here, 19)) return *v;
    }
    return kCurveMissing;
}

float B_PCSRCH2(float x, std::int64_t curve, std::int64_t layer) {
    if (!valid_curve(curve, layer)) return kCurveMissing;
    const std::span<const std::int64_t> order = order_2(curve, layer);
    std::int64_t last = 0;
    for (std::int64_t i = kCurvePoints; i >= 2 && last == 0; --i)
        if (position(order, i) > 0) last = i;
    for (std::int64_t i = last; i >= 2; --i) {
        const std::int64_t prev = position(order, i);
        const std::int64_t here = position(order, i - 1);
        if (prev <= 0 || here <= 0) return kCurveMissing;
        if (const std::optional<float> v = on_segment(x, curve, layer, prev, here, 103)) return *v;
    }
    return kCurveMissing;
}

float B_PCPAIR(float x, float level, std::int64_t layer, std::int64_t direction) {
    if (layer < 1 || layer > kCurveLayers) return kCurveMissing;
    std::int64_t pair[2] = {0, 0};
    bracket_level(level, layer, pair);
    float value[2];
    for (int k = 0; k < 2; ++k)
        value[k] = direction == 1 ? B_PCSRCH1(x, pair[k], layer) : B_PCSRCH2(x, pair[k], layer);
    if (curve_defined(value[0]) && curve_defined(value[1]))
        return B_PCLIN(level, CURVE_LEVELS(pair[0], layer), value[0], CURVE_LEVELS(pair[1], layer), value[1], 19);
    return curve_defined(value[0]) ? value[0] : value[1];
}

namespace {

// The values at the first and the last point of a curve in one of its
// orders (missing for a curve that is not there or has no points).
template <class Order, class Value>
void curve_ends(float& first, float& last, std::int64_t curve, std::int64_t layer, Order order_of, Value value_at) {
    first = kCurveMissing;
    last = kCurveMissing;
    if (!valid_curve(curve, layer)) return;
    const std::span<const std::int64_t> order = order_of(curve, layer);
    const std::int64_t count = ordered_count(order);
    if (count == 0) return;
    first = value_at(position(order, 1));
    last = value_at(position(order, count));
}

}  // namespace

void B_PCEND(float& first, float& last, std::int64_t curve, std::int64_t layer) {
    curve_ends(first, last, curve, layer, order_1,
               [&](std::int64_t p) { return CURVE_ABSCISSA(p, curve, layer); });
}

void B_PCEND2(float& first, float& last, std::int64_t curve, std::int64_t layer) {
    curve_ends(first, last, curve, layer, order_2,
               [&](std::int64_t p) { return PROPERTY_CURVES(p, curve, layer, 0); });
}

std::int64_t B_PCCOPY(std::int64_t layer) {
    if (layer < 1 || layer > kCurveLayers) return 0;
    for (std::int64_t n = 1; n <= kCurvesPerLayer; ++n) {
        if (!curve_defined(CURVE_LEVELS(n, layer))) continue;
        const std::span<const std::int64_t> order = order_2(n, layer);
        const std::int64_t count = ordered_count(order);
        float reference = 0.0f;
        bool rising = false;
        for (std::int64_t i = 1; i <= count; ++i) {
            const float v = PROPERTY_CURVES(position(order, i), n, layer, 20);
            if (i == 1) {
                reference = v;
                continue;
            }
            if (std::fabs(reference - v) <= kAbscissaTolerance) return 2;
            if (i == 2) {
                // The second point fixes the direction; the reference stays.
                rising = v > reference;
                continue;
            }
            if (rising ? v < reference : v > reference) return 1;
            reference = v;
        }
    }
    return 0;
}

std::int64_t B_PCNCRV(std::int64_t layer) {
    if (layer < 1 || layer > kCurveLayers) return 0;
    std::int64_t count = 0;
    for (std::int64_t n = 1; n <= kCurvesPerLayer; ++n)
        if (curve_defined(CURVE_LEVELS(n, layer))) ++count;
    return count;
}

void B_PCFILL(std::int64_t layer) {
    if (layer < 1 || layer > kCurveLayers) return;
    clear_curve_layer(layer, false);
}

void B_PCSORT(std::span<std::int64_t> order, std::span<const float> values, std::int64_t count) {
    std::int64_t tie = 0;
    B_PCSORT2(order, values, {}, count, tie);
}

void B_PCSORT2(std::span<std::int64_t> order, std::span<const float> values, std::span<const float> second,
               std::int64_t count, std::int64_t& tie) {
    tie = 0;
    if (count > static_cast<std::int64_t>(order.size())) count = static_cast<std::int64_t>(order.size());
    if (count > static_cast<std::int64_t>(values.size())) count = static_cast<std::int64_t>(values.size());
    for (std::int64_t i = 0; i < count; ++i) order[static_cast<std::size_t>(i)] = 0;
    std::int64_t m = 0;
    for (std::int64_t i = 1; i <= count; ++i)
        if (curve_defined(entry(values, i))) order[static_cast<std::size_t>(m++)] = i;
    // Insertion sort: an entry moves left only past strictly greater values,
    // so equal values keep their order.
    for (std::int64_t i = 1; i < m; ++i) {
        const std::int64_t key = order[static_cast<std::size_t>(i)];
        std::int64_t j = i - 1;
        while (j >= 0) {
            const std::int64_t other = order[static_cast<std::size_t>(j)];
            if (!second.empty() && entry(values, other) == entry(values, key) &&
                entry(second, other) != entry(second, key)) {
                tie = 1;
                return;
            }
            if (entry(values, other) <= entry(values, key)) break;
            order[static_cast<std::size_t>(j + 1)] = other;
            --j;
        }
        order[static_cast<std::size_t>(j + 1)] = key;
    }
}

void B_PCCHECK() {
    for (std::int64_t l = 1; l <= kCurveLayers; ++l) {
        for (std::int64_t n = 1; n <= kCurvesPerLayer; ++n) {
            // 1. Working copies of the two abscissas.
            for (std::int64_t p = 1; p <= kCurvePoints; ++p) {
                CURVE_ABSCISSA(p, n, l) = PROPERTY_CURVES(p, n, l, 20);
                if (curve_defined(CURVE_ABSCISSA(p, n, l))) {
                    PROPERTY_CURVES(p, n, l, 0) = PROPERTY_CURVES(p, n, l, 17);
                } else {
                    PROPERTY_CURVES(p, n, l, 0) = kCurveMissing;
                    PROPERTY_CURVES(p, n, l, 17) = kCurveMissing;
                }
            }
            // 2. Point cleaning of the curves that are present.
            if (curve_defined(CURVE_LEVELS(n, l))) clean_points(n, l);
        }
    }
    // 3. Point orders.
    for (std::int64_t l = 1; l <= kCurveLayers; ++l) {
        for (std::int64_t n = 1; n <= kCurvesPerLayer; ++n) {
            CURVE_ORDER(n, l) = 0;
            const std::span<std::int64_t> by_17 = order_2(n, l);
            const std::span<std::int64_t> by_20 = order_1(n, l);
            B_PCSORT(by_17, property_points(0, n, l), kCurvePoints);
            std::int64_t tie = 0;
            B_PCSORT2(by_20, abscissa_points(n, l), property_points(0, n, l), kCurvePoints, tie);
            if (tie == 1) {
                // Two points share an abscissa but not property 17: order by 17.
                for (std::int64_t k = 1; k <= kCurvePoints; ++k)
                    by_20[static_cast<std::size_t>(k - 1)] =
                        l == 1 ? by_17[static_cast<std::size_t>(kCurvePoints - k)] : by_17[static_cast<std::size_t>(k - 1)];
            }
        }
    }
    // 4. Curve orders by level.
    for (std::int64_t l = 1; l <= kCurveLayers; ++l) B_PCSORT(layer_order(l), layer_levels(l), kCurvesPerLayer);
    // 5. Properties kept above 0.
    for (std::int64_t l = 1; l <= kCurveLayers; ++l)
        for (std::int64_t n = 1; n <= kCurvesPerLayer; ++n) {
            for (std::int64_t q = 5; q <= 16; ++q) fill_positive(q, n, l);
            fill_positive(21, n, l);
        }
    // 6. Transition constants of layers 1 and 2.
    for (std::int64_t l = 1; l <= 2; ++l) {
        const std::span<const std::int64_t> curves = layer_order(l);
        for (std::int64_t i = 1; i <= kCurvesPerLayer; ++i) {
            const std::int64_t n = position(curves, i);
            if (n <= 0) break;
            transition_constants(n, l, 1.0f);
            transition_constants(n, l, 0.0f);
        }
    }
}
