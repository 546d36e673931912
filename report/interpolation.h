// Linear and logarithmic interpolation between two points, in single
// precision as the engine's tables are.
#pragma once

#include <cstdint>

// Straight line through (x1, y1) and (x2, y2) at x:
// (x - x1)/(x2 - x1) * (y2 - y1) + y1. Callers pass x1 != x2.
float B_LINTP(float x, float x1, float x2, float y1, float y2);

// Axis modes of B_INTERP.
namespace interp {
constexpr std::int64_t kLinear = 1;     // both axes linear
constexpr std::int64_t kLogY = 2;       // x linear, y logarithmic
constexpr std::int64_t kLogX = 3;       // x logarithmic, y linear
constexpr std::int64_t kLogLog = 4;     // both logarithmic
constexpr std::int64_t kYFromX = 1;     // direction: y from x (any value but 2)
constexpr std::int64_t kXFromY = 2;     // direction: x from y
}  // namespace interp

// Interpolates on the line through (x1, y1) and (x2, y2) in the axes of
// `mode` (a logarithmic axis uses natural logarithms; callers give positive
// values on it). Direction 2 sets x from y; any other direction sets y from x.
// Two equal points give that point; equal abscissae (for y) or equal
// ordinates (for x) leave the answer unchanged.
void B_INTERP(float x1, float y1, float x2, float y2, float& x, float& y, std::int64_t mode,
              std::int64_t direction);
