// The flange type codes the flange design compares, and the closed
// ring-thickness formulas of AD 2000-Merkblatt B 8 in one table that the
// flange design and the body-flange report pages both read: the design
// records the row it applied, the page prints that row.
#pragma once

#include "common/check_outcome.h"

namespace ftype {
// Welded flanges: 11 to 15 and 21 to 25 (the last digit names the weld).
constexpr int kWeldedFirst = 11;
constexpr int kWeldedLast = 25;
// The welded flanges whose ring takes the ring method.
constexpr int kRingMethodLast = 23;
// Welded flanges whose neck outside diameter is the bore di.
constexpr int kBoreNeck1 = 14, kBoreNeck2 = 15;
// A loose flange on a collar.
constexpr int kLooseCollar = 31;
// A welding-neck flange with a hub.
constexpr int kWeldingNeck = 41;

inline bool welded(int type) { return type >= kWeldedFirst && type <= kWeldedLast; }
inline bool ring_method(int type) { return type >= kWeldedFirst && type <= kRingMethodLast; }
inline bool bore_neck(int type) { return type == kBoreNeck1 || type == kBoreNeck2; }
}  // namespace ftype

namespace ringf {
// The rows of the table, as the flange record keeps the one applied.
constexpr int kNone = 0;           // no closed formula applied (a flange not designed)
constexpr int kWeldedRing = 1;     // types 11 to 23
constexpr int kLooseRing = 2;      // type 31
constexpr int kSmallDiameter = 3;  // hub types, di below 1000 mm
constexpr int kLargeDiameter = 4;  // hub types, di of 1000 mm or more
}  // namespace ringf

struct RingFormula {
    int code;
    // The formula's number in AD 2000-Merkblatt B 8; empty where the page
    // shows no number (the loose ring has pages of its own).
    const char* equation;
    // The factor on the governing resistance W.
    float moment_factor;
    // The flange record word of the formula's result.
    int result_word;
    // The print code of the page's text, the text, and the equation key
    // the RTF page writes in its place.
    const char* print_code;
    const char* text;
    const char* rtf_key;
};

// The row of a recorded code; the empty row (code kNone) for any other.
const RingFormula& ring_formula(int code);

// The row the flange design applies to a flange of `type` and inside
// diameter `di`, `large_from` being 1000 mm in the run's length unit.
int ring_formula_for(int type, float di, float large_from);

// The adopted ring thickness against the one its flange method requires:
// failed when thinner by more than a rounding (message 9). Only a given ring
// can fail it; a designed ring is at least the required one.
CheckOutcome ring_thickness_check(float adopted, float required);

// The largest bolt diameter the bolting requires against the diameter of the
// bolt size it is compared with: failed when above it (message 1207's
// warning, the bolting page's mark).
CheckOutcome bolt_diameter_check(float required, float available);

// The bolt kind of the body flanges: the input's bolting option, else the
// settings' default. Kind 2 compares the required diameter with the core
// diameter of the size, every other kind with its shank diameter.
float body_flange_bolt_kind();
