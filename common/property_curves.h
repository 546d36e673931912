// Property curves the host can hand in with the interface file: for each of
// three layers up to three curves, each a run of up to 23 points, with the
// values of numbered properties at every point. Property 20 is the abscissa
// of a point, property 17 a second abscissa; each curve holds at one level of
// a second variable.
//
// Indices: point P 1..23, curve N 1..3, layer L 1..3. Every value is a 32-bit
// real; -1e35 marks a missing value. An index outside its range is contained
// and counted like every out-of-range table access.
#pragma once

#include <cstdint>

#include "common/fixed_array.h"

constexpr int kCurvePoints = 23;
constexpr int kCurvesPerLayer = 3;
constexpr int kCurveLayers = 3;
constexpr int kCurveProperties = 21;  // properties 1..21; property 0 is a working copy
constexpr int kExtraCurveProperties = 50;
constexpr float kCurveMissing = -1e35f;

// Curve constants kept per (curve, layer): codes 101 to 104.
constexpr int kFirstCurveConstant = 101;
constexpr int kCurveConstants = 4;

struct PropertyCurvesBlock {
    static constexpr int kPointsPerLayer = kCurvePoints * kCurvesPerLayer;
    static constexpr int kPointsAll = kPointsPerLayer * kCurveLayers;
    static constexpr int kCurvesAll = kCurvesPerLayer * kCurveLayers;

    // Value (P, N, L, Q) for Q = 0..21, point-fastest.
    Array1<float, kPointsAll*(kCurveProperties + 1)> values;
    // Working copy of property 20, the abscissa of look-ups by choice 1.
    Array1<float, kPointsAll> abscissa;
    // Level of curve N in layer L; missing when the curve is absent.
    Array1<float, kCurvesAll> levels;
    // Constants 101..104 of curve N in layer L.
    Array1<float, kCurvesAll * kCurveConstants> constants;
    // Properties 201..250 (extra property n = code - 200).
    Array1<float, kPointsAll * kExtraCurveProperties> extra;
    // Point numbers of the defined points of a curve in ascending abscissa
    // (order 1) or property-0 (order 2) order; 0 after the last.
    Array1<std::int64_t, kPointsAll> point_order_1;
    Array1<std::int64_t, kPointsAll> point_order_2;
    // Curve numbers of a layer with a defined level, ascending level; 0 after the last.
    Array1<std::int64_t, kCurvesAll> curve_order;
};
extern PropertyCurvesBlock PROPERTY_CURVE_TABLES;

// Flat 1-based position of (P, N, L); 0 (an out-of-range access) when any
// index is outside its range.
inline std::int64_t curve_point_index(std::int64_t p, std::int64_t n, std::int64_t l) {
    if (p < 1 || p > kCurvePoints || n < 1 || n > kCurvesPerLayer || l < 1 || l > kCurveLayers) return 0;
    return p + kCurvePoints * (n - 1) + PropertyCurvesBlock::kPointsPerLayer * (l - 1);
}
// Flat 1-based position of (N, L); 0 when outside.
inline std::int64_t curve_index(std::int64_t n, std::int64_t l) {
    if (n < 1 || n > kCurvesPerLayer || l < 1 || l > kCurveLayers) return 0;
    return n + kCurvesPerLayer * (l - 1);
}

inline float& PROPERTY_CURVES(std::int64_t p, std::int64_t n, std::int64_t l, std::int64_t q) {
    const std::int64_t at = curve_point_index(p, n, l);
    if (at == 0 || q < 0 || q > kCurveProperties) return PROPERTY_CURVE_TABLES.values(0);
    return PROPERTY_CURVE_TABLES.values(at + PropertyCurvesBlock::kPointsAll * q);
}
inline float& CURVE_ABSCISSA(std::int64_t p, std::int64_t n, std::int64_t l) {
    return PROPERTY_CURVE_TABLES.abscissa(curve_point_index(p, n, l));
}
inline float& CURVE_LEVELS(std::int64_t n, std::int64_t l) { return PROPERTY_CURVE_TABLES.levels(curve_index(n, l)); }
// Constant `code` (101..104) of curve N in layer L.
inline float& CURVE_CONSTANTS(std::int64_t code, std::int64_t n, std::int64_t l) {
    const std::int64_t at = curve_index(n, l);
    const std::int64_t k = code - kFirstCurveConstant;
    if (at == 0 || k < 0 || k >= kCurveConstants) return PROPERTY_CURVE_TABLES.constants(0);
    return PROPERTY_CURVE_TABLES.constants(at + PropertyCurvesBlock::kCurvesAll * k);
}
// Extra property n (1..50) at point (P, N, L).
inline float& EXTRA_CURVES(std::int64_t p, std::int64_t n, std::int64_t l, std::int64_t extra) {
    const std::int64_t at = curve_point_index(p, n, l);
    if (at == 0 || extra < 1 || extra > kExtraCurveProperties) return PROPERTY_CURVE_TABLES.extra(0);
    return PROPERTY_CURVE_TABLES.extra(at + PropertyCurvesBlock::kPointsAll * (extra - 1));
}
inline std::int64_t& POINT_ORDER_1(std::int64_t position, std::int64_t n, std::int64_t l) {
    return PROPERTY_CURVE_TABLES.point_order_1(curve_point_index(position, n, l));
}
inline std::int64_t& POINT_ORDER_2(std::int64_t position, std::int64_t n, std::int64_t l) {
    return PROPERTY_CURVE_TABLES.point_order_2(curve_point_index(position, n, l));
}
inline std::int64_t& CURVE_ORDER(std::int64_t position, std::int64_t l) {
    return PROPERTY_CURVE_TABLES.curve_order(curve_index(position, l));
}

// A value is defined when it is not the missing mark.
inline bool curve_defined(float value) { return value != kCurveMissing; }
