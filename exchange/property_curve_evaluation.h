// Evaluation of the property curves (tables in common/property_curves.h): a
// consistency pass that builds working copies, point and curve orders and the
// transition constants, and look-ups of a property at an abscissa and a level
// by linear interpolation along a curve and between the two curves that
// bracket the level. No step of a design run calls them; they keep the
// curves' meaning defined for a host or a module that needs them.
//
// Abscissa choice: 1 is property 20 (CURVE_ABSCISSA, POINT_ORDER_1), 2 is
// property 17 (its copy property 0, POINT_ORDER_2). Property codes 1..21 are
// the curve properties, 101..104 the curve constants, 201..250 the extra
// properties. Results are 32-bit reals; -1e35 is a missing result.
//
// The routines that work along one curve take that curve's 23 points (and its
// order of 23 positions) as spans, from the tables of the curve and layer.
#pragma once

#include <cstdint>
#include <span>

// Consistency pass (phases in order): working copies, point cleaning, point
// and curve orders, positive properties, transition constants.
void B_PCCHECK();

// Property `code` at abscissa x and `level` in `layer`, by abscissa `choice`.
float B_PCVALUE(std::int64_t choice, std::int64_t code, float x, float level, std::int64_t layer);
// As B_PCVALUE; a choice-1 look-up of properties 1..21 (20 aside) first finds
// the property-17 abscissa by bisection.
float B_PCBISECT(std::int64_t choice, std::int64_t code, float x, float level, std::int64_t layer);
// Extra property n (1..50) at property-17 abscissa x.
float B_PCXVAL(std::int64_t n, float x, float level, std::int64_t layer);
// Property 0 at property-20 value x and `level`; direction 1 searches each
// curve from its first point, any other value from its last.
float B_PCPAIR(float x, float level, std::int64_t layer, std::int64_t direction);
// Property 0 of one curve at property-20 value x, searching from the first
// point (1) or from the last (2).
float B_PCSRCH1(float x, std::int64_t curve, std::int64_t layer);
float B_PCSRCH2(float x, std::int64_t curve, std::int64_t layer);
// The value of `table` at abscissa x along one curve.
float B_PCINTP(std::span<const float> table, float x, std::span<const float> abscissa,
               std::span<const std::int64_t> order, std::int64_t code);
// Linear interpolation with the missing-value and sign rules of property
// kind `kind` (kinds 20 and 22..102 may be negative).
float B_PCLIN(float x, float x1, float y1, float x2, float y2, std::int64_t kind);
// The pair of consecutive ordered entries around x (entries of `values`
// numbered from 1 by `order`); outside the range the first or the last two.
void B_PCBRKT(float x, std::span<const float> values, std::int64_t pair[2], std::span<const std::int64_t> order,
              std::int64_t count);
// First and last abscissa of a curve in POINT_ORDER_1 / CURVE_ABSCISSA, and in
// POINT_ORDER_2 / property 0.
void B_PCEND(float& first, float& last, std::int64_t curve, std::int64_t layer);
void B_PCEND2(float& first, float& last, std::int64_t curve, std::int64_t layer);
// 0 when property 20 runs strictly one way along every curve of the layer
// (in POINT_ORDER_2 order), 1 on a change of direction, 2 when a point comes
// within 0.001 of the point it is compared with.
std::int64_t B_PCCOPY(std::int64_t layer);
// Curves of the layer with a defined level.
std::int64_t B_PCNCRV(std::int64_t layer);
// Sets the three curves of one layer missing (levels, constants 101 and 102,
// abscissa, properties 0..21).
void B_PCFILL(std::int64_t layer);
// Stable index sorts of the defined entries of values(1..count); order(k)
// is the k-th smallest, 0 after the last. B_PCSORT2 stops at once with the
// tie flag 1 when two compared entries have equal values but different
// second values.
void B_PCSORT(std::span<std::int64_t> order, std::span<const float> values, std::int64_t count);
void B_PCSORT2(std::span<std::int64_t> order, std::span<const float> values, std::span<const float> second,
               std::int64_t count, std::int64_t& tie);
