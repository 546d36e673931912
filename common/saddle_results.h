// SADDLE_RESULTS: the words of the saddle analyses of a horizontal vessel on
// two saddles, 4-byte reals numbered from 1 in the run's units. A pair of
// words n/n+1 holds one value for saddle 1 (component 47) and one for
// saddle 2 (component 48). The Division 2 saddle check fills most of it, the
// Zick analysis the stiffening-ring words 4 to 14; the report pages and the
// support result collector read it.
#pragma once

#include <cstdint>

#include "common/fixed_array.h"

constexpr int kSaddleResultWords = 200;

struct SaddleResultsBlock {
    Array1<float, kSaddleResultWords> w;
};
extern SaddleResultsBlock SADDLE_RESULTS_BLOCK;

inline float& SADDLE_RESULTS(std::int64_t word) { return SADDLE_RESULTS_BLOCK.w(word); }

// SADDLE_DESIGN_CHECK: the web and base-plate checks of the last pass of the
// saddle design, for the final checks. The bending flag of one call is read
// by the next call's width rule.
struct SaddleDesignCheckBlock {
    std::int64_t tension_failed = 0;   // web tension above 0.6 Sy
    std::int64_t bending_failed = 0;   // web bending above 2/3 Sy
    std::int64_t base_failed = 0;      // a base-plate stress above 2/3 Sy
    float web_tension = 0.0f;          // sigma_t
    float tension_allowable = 0.0f;    // 0.6 Sy
    float web_bending = 0.0f;          // sigma_w
    float bending_allowable = 0.0f;    // 2/3 Sy
    float base_under_web = 0.0f;       // sigma_p1
    float base_whole = 0.0f;           // sigma_p2
};
extern SaddleDesignCheckBlock SADDLE_DESIGN_CHECK;

// SADDLE_CHECK_VALUES: seven reals for the final checks and the saddle
// report. The saddle design writes the first three (run units), the Zick
// analysis the ring-section values of its last saddle (inch units).
struct SaddleCheckValuesBlock {
    Array1<float, 7> w;
};
extern SaddleCheckValuesBlock SADDLE_CHECK_VALUES_BLOCK;
inline float& SADDLE_CHECK_VALUES(std::int64_t word) { return SADDLE_CHECK_VALUES_BLOCK.w(word); }
namespace scv {
constexpr int kBendingAllowable = 1;     // 2/3 Sy of the saddle material
constexpr int kBaseUnderWeb = 2;         // base-plate stress across the axis (section word 168)
constexpr int kBaseWhole = 3;            // base-plate stress along the axis (section word 173)
constexpr int kShellArea = 4;            // shell width acting with the ring, in2
constexpr int kRingArea = 5;             // ring, in2
constexpr int kAreaDistanceSquared = 6;  // sum of area x (distance to the common centroid)^2, in4
constexpr int kOwnInertia = 7;           // sum of the parts' own moments of inertia, in4
}  // namespace scv
