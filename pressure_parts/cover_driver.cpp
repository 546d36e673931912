#include "pressure_parts/cover_driver.h"

#include <cmath>

#include "common/check_outcome.h"
#include "common/component_master.h"
#include "common/component_store.h"
#include "common/current_area.h"
#include "common/design_condition.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/test_temperature.h"
#include "common/component_store.h"
#include "services/message_recorder.h"
#include "services/rounding.h"
#include "materials/design_factors.h"
#include "materials/mawp_table.h"
#include "pressure_parts/allowed_pressure.h"
#include "pressure_parts/cones.h"
#include "pressure_parts/cylinder_thickness.h"
#include "pressure_parts/design_conditions.h"
#include "pressure_parts/dished_ends.h"
#include "pressure_parts/end_openings.h"
#include "pressure_parts/external_pressure.h"
#include "pressure_parts/straight_flange.h"
#include "common/whole_number.h"

namespace {

constexpr float kDegreesPerRadian = 57.29578f;
constexpr int kStoredRecords = 4;
// Record 2 word 88: the least straight flange of the head.
constexpr int kLeastStraightFlangeWord = 188;

float& w(int word) { return COMPONENT_RECORD(word); }

// Straight flange of a formed head: 3 walls (KORBBOGEN) or 3.5 (KLOPPER),
// at most 150 mm, 120 mm over a 50 mm wall, 100 over 80, 75 over 100, 50
// over 120; the limits are millimetres in every unit system.
float straight_flange(int type, float wall) {
    if (type == 1 || type == 4 || type == 6) return 0.0f;
    const float mm = 25.4f / LENGTH_PER_INCH();  // mm per length unit
    float f = RUN_CONTROL(rc::kRound14);
    if (type == 2 || type == 3) f = least_straight_flange(type, wall);
    const float wall_mm = wall * mm;
    float limit_mm = 150.0f;
    if (wall_mm > 50.0f) limit_mm = 120.0f;
    if (wall_mm > 80.0f) limit_mm = 100.0f;
    if (wall_mm > 100.0f) limit_mm = 75.0f;
    if (wall_mm > 120.0f) limit_mm = 50.0f;
    if (f * mm > limit_mm) f = limit_mm / mm;
    // The settings' straight flange, a length of the settings.
    if (RUN_CONTROL(rc::kHeadStraightFlange) > 0.0f) f = RUN_CONTROL(rc::kHeadStraightFlange) * RUN_CONTROL(rc::kStandardLengthFactor);
    if (RUN_CONTROL(rc::kHeadStraightFlange) == -1.0f) f = 0.0f;
    return f;
}

// Step 4: the design, collapse and test factors of side `s` (0 shell, 1
// tube side), and its mill tolerance.
void side_factors(int s) {
    auto side_slot = [s](int slot) { return s == 0 ? ZDIMI(slot) : ZDIMJ(slot); };
    auto or_default = [](float value, float fallback) { return value > 0.0f ? value : fallback; };
    w(hend::kSideTestPressure) = ZMAT(slot::kShellSide + s);
    // The design factors divide the kind-5 strength: 1 where that is
    // already an allowable stress (see design_factors.h).
    const bool allowable = strength_is_allowable_stress();
    w(dcb::kSafetyFactor) = or_default(side_slot(181), default_design_factor());
    w(dcb::kSafetyFactorGroups6And10) = or_default(side_slot(192), allowable ? 1.0f : 1.2f);
    w(dcb::kCollapseFactor) = or_default(side_slot(182), 1.6f);
    w(dcb::kCollapseFactorGroups6And10) = or_default(side_slot(193), 1.2f);
    w(dcb::kMillTolerance) = side_slot(189);
    if (ZDIMD(slot::kShellSideMore + s) > 0.0f) w(dcb::kMillTolerance) = ZDIMD(slot::kShellSideMore + s);
    w(dcb::kMaterialFactor) = 1.5f;
    // The side's one test-pressure factor, as its cylinders take it (0:
    // the end rule's 1.3).
    w(dcb::kTestFactor) = side_test_factor(s);
    if (side_slot(185) > 0.0f) w(dcb::kTestSafetyFactor) = side_slot(185);
}

// Step 11: the straight flange of end `c`; a given one wins. The least
// straight flange of the adopted wall (record 2 word 88, the dimension
// page's required value) against the flange the head has: the page marks
// its row from the same decision.
void set_straight_flange(int c, int type) {
    float flange = straight_flange(type, w(dcb::kThickness));
    if (ZNO(c) > 0.0f) flange = ZNO(c);
    ZNO(c) = flange;
    if (type == 2 || type == 3) {
        w(kLeastStraightFlangeWord) = least_straight_flange(type, w(dcb::kThickness));
        if (straight_flange_check(ZNO(c), w(kLeastStraightFlangeWord)) == CheckOutcome::kFailed)
            B_MESSAG(msg::kStraightFlangeShort, msg::kWarning, 0, 0, 0, ZNO(c), w(kLeastStraightFlangeWord),
                     0.0f, 0.0f);
    }
}

// Stores the pressure a cone holds at the wall it has: at the design
// temperature with the corroded wall and K, at the side's test temperature
// with the wall new and the allowable stress there.
void store_cone_mawp(int c, int s, float half_angle, float large_end, float small_end, float c1,
                     float temperature) {
    const float wall = ZTKS(c);
    const float c2 = w(dcb::kCorrosion) > 0.0f ? w(dcb::kCorrosion) : 0.0f;
    const float strength = w(dcb::kStrength), safety = w(dcb::kSafetyFactorUsed);
    const float efficiency = w(dcb::kJointEfficiency);
    WallMawpCheck governing = WallMawpCheck::kNone;
    const float design = cone_allowed_pressure(half_angle, large_end, small_end, 0.0f, wall, c1, c2, strength, safety,
                                               efficiency, &governing);
    if (!(design > 0.0f)) return;
    const float cold_temperature = side_test_temperature(slot::kShellSide + s);
    const float cold_strength =
        allowable_at_test_temperature(w(dcb::kMaterial), cold_temperature, w(dcb::kStrengthAtTest));
    const float cold = cone_allowed_pressure(half_angle, large_end, small_end, 0.0f, wall, c1, 0.0f, cold_strength,
                                             safety, efficiency);
    MAWP(static_cast<float>(c), temperature, strength, design, cold_temperature, cold_strength, cold);
    record_wall_limit(c, governing);
}

// Steps 2-3: what the end is designed for. The record is cleared after the
// user's minimum wall is read; a cone without a half-angle takes the rear
// tubesheet's.
struct CoverConditions {
    float user_minimum, inside_diameter, head_factor, flag, given_thickness, pressure, external;
};
CoverConditions cover_conditions(const std::int64_t& component, int c, int s, int type, bool nozzle_part) {
    CoverConditions d{};
    d.user_minimum = ZDIMC(slot::kTubesheetShellSide + s);
    for (int k = 1; k <= 500; ++k) COMPONENT_RECORD(k) = 0.0f;
    d.inside_diameter = ZDIMH(c);
    if (!(d.inside_diameter > 0.0f) && c + 3 <= 200 && ZDIMR(c + 3) > 0.0f) d.inside_diameter = ZDIMR(c + 3);
    if (ZOD(c) > 0.0f) d.inside_diameter = 0.0f;
    if (type == 6 && !(ZDIMG(c) > 0.0f) && ZDIMD(slot::kTubesheetTubeSide) > 0.0f) ZDIMG(c) = ZDIMD(slot::kTubesheetTubeSide);
    d.head_factor = nozzle_part ? 0.0f : ZDIMG(c);
    B_CMPFLG(component, d.flag);
    CURRENT_COMPONENT() = static_cast<float>(c);
    d.given_thickness = ZTKS(c);
    d.pressure = RUN_CONTROL(rc::kSsDesignPressure + s);
    d.external = RUN_CONTROL(rc::kSsExternalPressure + s);
    return d;
}

// Step 5: the largest opening of end `c` (kept in the record), and the
// strength and joint efficiency the input gives for it.
struct EndGivens {
    float opening, strength, efficiency;
};
EndGivens end_givens(int c) {
    EndGivens g{};
    B_HDOPEN(static_cast<float>(c), g.opening);
    w(hend::kOpening) = g.opening;
    if (c == 5) g.strength = RAW_INPUT(in::kFrontCoverAllowable);
    if (c == 6) g.strength = RAW_INPUT(in::kRearCoverAllowable);
    if (g.strength < 0.0f) g.strength = 0.0f;
    g.efficiency = (c >= 5 && c <= 7) || c == 126 ? ZDIMF(c) : 0.0f;
    return g;
}

// The wall an end's rule requires, its allowances included, before any
// rounding: a flat end's (type 4) from the flat-plate rule, a dished end's
// the larger of its crown and knuckle under internal and external pressure.
float end_required_thickness(int type) {
    if (type == 4) return w(dcb::kRequiredThickness);
    float largest = 0.0f;
    for (int word : {hdr::kCrown, hdr::kCrownExternal, hdr::kKnuckle, hdr::kKnuckleExternal})
        largest = std::fmax(largest, w(word));
    return largest > 0.0f ? largest : w(dcb::kRequiredThickness);
}

// Step 6: the end rule, then the pressure the end holds for the vessel's
// lowest MAWP (a cone's follows its own rule; the ends of openings have
// none). Returns the design temperature.
float end_rule(const std::int64_t& component, int c, int s, int type, bool nozzle_part, const CoverConditions& d,
               EndGivens g) {
    const float temperature = ZNO(slot::kShellSide + s);
    const float test_temperature = 0.0f, minimum_report = 0.0f;
    const float joint_datum = ZDIMI(slot::kTubesheetShellSide + s), own = 0.0f;
    B_HEADTK({.given_strength = g.strength, .pressure = d.pressure, .temperature = temperature,
              .radiography = ZDIMB(slot::kShellSide + s), .corrosion = ZDIMA(slot::kShellSide + s),
              .efficiency = g.efficiency, .material = ZMAT(c), .given_thickness = d.given_thickness,
              .inside_diameter = d.inside_diameter, .outside_diameter = ZOD(c), .type = ZTYP(c),
              .shape = d.head_factor, .tema_class = ZMAT(slot::kExchanger), .test_temperature = test_temperature,
              .external_pressure = d.external, .minimum_report = minimum_report, .user_minimum = d.user_minimum,
              .design_code = DESIGN_CODE(), .unused19 = joint_datum, .unused20 = d.flag, .unused21 = own,
              .record = COMPONENT_RECORD_BLOCK.record(1), .front_channel_od = ZOD(comp::kFrontHeadCylinder),
              .front_channel_thickness = ZTKS(comp::kFrontHeadCylinder),
              .rear_channel_od = ZOD(comp::kRearHeadCylinder),
              .rear_channel_thickness = ZTKS(comp::kRearHeadCylinder), .component = component});
    // A cover given thinner than its rule requires is kept as given and
    // fails, as a given shell does; its MAWP is that of the wall given.
    const float required = end_required_thickness(type);
    if (c >= 5 && c <= 7 && type != 6 && d.given_thickness > 0.0f &&
        wall_check(d.given_thickness, required) == CheckOutcome::kFailed) {
        B_MESSAG(msg::kWallBelowRequired, msg::kWarning, 1, 1, 1, required, d.given_thickness, 0.0f, 0.0f);
        w(dcb::kThickness) = d.given_thickness;
        w(type == 4 ? fend::kFinalThickness : hdr::kThicknessCopy) = d.given_thickness;
    }
    if (!nozzle_part && (type == 2 || type == 3 || type == 4 || type == 7))
        store_wall_mawp(c, s, type, temperature);
    return temperature;
}

// Step 7: the end takes the radii and wall the rule found (a cone's wall
// follows from the cone rule). Returns the dish depth.
float adopt_end_wall(int c, int type) {
    if (type == 3) {
        ZDIMM(c) = w(hend::kCrownRadius);
        ZDIMN(c) = w(hend::kKnuckleRadius);
    }
    const float depth = w(hend::kDishDepth);
    if (type != 6) ZTKS(c) = w(dcb::kThickness);
    return depth;
}

// Step 8: the cone's large end, half-angle and axial length (rounded); the
// kettle reducer (126) is one-sided and also has a slant length.
struct ConeGeometry {
    float large_end, angle, length, slant, shape_code;
};
ConeGeometry cone_geometry(int c) {
    ConeGeometry g{};
    g.large_end = w(dcb::kOutsideDiameter);
    if (EXCHANGER_TYPE() == 5.0f) g.large_end = ZOD(comp::kShell);
    g.angle = w(hend::kShapeParameter) > 0.0f ? w(hend::kShapeParameter) : (ZDIMG(c) > 0.0f ? ZDIMG(c) : 30.0f);
    const float radians = g.angle / kDegreesPerRadian;
    if (c == 126) {
        g.length = (g.large_end - ZOD(comp::kShell)) / std::tan(radians);
        g.slant = (g.large_end - ZOD(comp::kShell)) / std::sin(radians);
        g.shape_code = 8.0f;
    } else {
        g.length = (g.large_end - ZDIMC(c)) / 2.0f / std::tan(radians);
    }
    g.length = B_ROUND(g.length, 1.0f, RUN_CONTROL(rc::kRound1));
    w(dcb::kExtDesignLength) = g.length;
    return g;
}

// Step 9: the cone's wall, the pressure it holds and its record words.
void cone_thickness(int c, int s, bool nozzle_part, const CoverConditions& d, float temperature, float opening,
                    const ConeGeometry& g) {
    const float cone_angle = ZDIMG(c) > 0.0f ? ZDIMG(c) : 30.0f;
    const float small_end = c == 126 ? ZOD(comp::kShell) : opening;
    const float given = ZTKS(c) > 0.0f ? ZTKS(c) : 0.0f;
    float adjacent = ZTKS(comp::kShell);
    if (s == 1) adjacent = ZTKS(comp::kFrontHeadCylinder) > 0.0f ? ZTKS(comp::kFrontHeadCylinder) : ZTKS(comp::kFrontHeadCover);
    w(dcb::kOutOfRoundness) = w(dcb::kMaterialFactor);
    float required = 0.0f, nominal = 0.0f, cone_diameter = 0.0f;
    const float knuckle = 0.0f;
    // A negative word 32 marks "no mill tolerance", not a negative one.
    const float cone_c1 = w(dcb::kMillTolerance) > 0.0f ? w(dcb::kMillTolerance) : 0.0f;
    B_CONETK(d.pressure, std::fabs(d.external), cone_c1, adjacent, cone_angle, knuckle, required, nominal,
             temperature, small_end, g.slant, cone_diameter, given);
    const float cone_large_end = EXCHANGER_TYPE() == 5.0f ? ZOD(comp::kShell) : w(dcb::kOutsideDiameter);
    if (nominal > ZTKS(c)) ZTKS(c) = nominal;
    // The section's wall is the cone built: the head rule run before it
    // (with a channel's least wall) does not size a cone, and the openings
    // in the cone and the results read this word as its wall.
    w(dcb::kThickness) = ZTKS(c);
    if (!nozzle_part)
        store_cone_mawp(c, s, cone_angle, cone_large_end, small_end, cone_c1, temperature);
    if (EXCHANGER_TYPE() == 5.0f && !(w(dcb::kOutsideDiameter) > 0.0f))
        w(dcb::kOutsideDiameter) = ZOD(comp::kShell);
    w(dcb::kRequiredThickness) = required;
    // The cone rule leaves its slant length in word 57; the section
    // keeps the cone's axial length there, which the external check
    // and the reports read.
    w(dcb::kExtDesignLength) = g.length;
}

// A conical end welded to a tubesheet is the tubesheet's channel: the
// tubesheet analyses take its large-end inside diameter (uncorroded), axial
// length and corrosion allowance (and, at the rear, its half-angle) from
// these slots.
void cone_as_channel(int c, const ConeGeometry& g) {
    if ((c == 5 || c == 6) && EXCHANGER_TYPE() != 5.0f) {
        const int slot = c == 5 ? 118 : 119;
        const float large_inside = g.large_end - 2.0f * ZTKS(c);
        ZARR21(slot) = large_inside > 0.0f ? large_inside : 0.0f;
        ZARR25(slot) = g.length;
        ZARR26(slot) = w(dcb::kCorrosion) > 0.0f ? w(dcb::kCorrosion) : 0.0f;
        if (c == 6) ZARR20(slot) = g.angle;
    }
}

// Step 10: the cone under external pressure, where the side has one.
void cone_external(const std::int64_t& component, int c, int s, float external, float temperature,
                   const ConeGeometry& g) {
    w(dcb::kExtAllowable) = 0.0f;
    if (ZMAT(slot::kTubesheetShellSide + s) != 0.0f) {
        w(dcb::kExtMillTolerance) = w(dcb::kMillTolerance);
        const float zero = 0.0f;
        const float side_radiography = ZDIMB(slot::kShellSide + s);
        const float cone_length = w(dcb::kExtDesignLength);
        B_CYLEXT(UNIT_SYSTEM_SLOT(), g.shape_code, w(dcb::kThickness), g.large_end, zero, zero, cone_length,
                 external, temperature, ZMAT(c), ZDIMA(slot::kShellSide + s), zero, side_radiography, zero,
                 w(dcb::kStrength), component, COMPONENT_RECORD_BLOCK.record(1) + 50);
        w(dcb::kExtRequiredThickness) = w(dcb::kExtMinimumThickness);
    }
}

// Step 12: the depth over all (an opening's end keeps the dish alone).
void set_end_depth(int c, int type, bool nozzle_part, float depth) {
    depth = B_ROUND(depth, 1.0f, RUN_CONTROL(rc::kRound1));
    if (nozzle_part) ZDIMD(c) = depth;
    else ZDIMB(c) = depth + ZTKS(c) + ZNO(c);
    if (type == 7) ZDIMB(c) = depth;
}

// Steps 13-14: the stored section; the end takes the rule's outside diameter
// where it has none.
void store_end_section(int c) {
    std::int64_t not_stored = 0;
    DSKIO(2, 1, kStoredRecords, c, not_stored);
    if (!(ZOD(c) > 0.0f) && w(dcb::kOutsideDiameter) > 0.0f) ZOD(c) = w(dcb::kOutsideDiameter);
}

}  // namespace

void B_COVER(const std::int64_t& component, const std::int64_t& side) {
    const AreaScope area("COVE");
    const auto c = static_cast<int>(component);
    const int s = side == 1 ? 1 : 0;
    CURRENT_COMPONENT() = static_cast<float>(c);
    const int type = whole_int(ZTYP(c));
    const bool nozzle_part = c >= 71 && c <= 80;

    // An end with no diameter at all has nothing to be designed on.
    const bool no_diameter = !(ZOD(c) > 0.0f) && !(ZDIMH(c) > 0.0f) && !(c + 3 <= 200 && ZDIMR(c + 3) > 0.0f);
    if (type == 1 || type == 8 || no_diameter) return;

    const CoverConditions d = cover_conditions(component, c, s, type, nozzle_part);
    side_factors(s);
    const EndGivens givens = end_givens(c);
    const float temperature = end_rule(component, c, s, type, nozzle_part, d, givens);
    float depth = adopt_end_wall(c, type);
    if (type == 6) {
        const ConeGeometry g = cone_geometry(c);
        depth = g.length;
        cone_thickness(c, s, nozzle_part, d, temperature, givens.opening, g);
        cone_as_channel(c, g);
        cone_external(component, c, s, d.external, temperature, g);
    }
    set_straight_flange(c, type);
    set_end_depth(c, type, nozzle_part, depth);
    store_end_section(c);
}
