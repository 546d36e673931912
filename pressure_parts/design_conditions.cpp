#include "pressure_parts/design_conditions.h"

#include <cmath>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/design_condition.h"
#include "common/check_outcome.h"
#include "common/mawp_table.h"
#include "common/pressure_rating_search.h"
#include "common/pressure_units.h"
#include "common/test_temperature.h"
#include "materials/mawp_table.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/component_store.h"
#include "materials/design_factors.h"
#include "pressure_parts/allowed_pressure.h"
#include "pressure_parts/cylinder_thickness.h"
#include "pressure_parts/external_pressure.h"
#include "common/whole_number.h"

namespace {

constexpr int kTubes = 38;
constexpr int kClearedWords = 500;
constexpr int kStoredRecords = 3;

bool between(std::int64_t value, std::int64_t low, std::int64_t high) { return value >= low && value <= high; }

float& w(int word) { return COMPONENT_RECORD(word); }

// Steps 2-8: what the wall rule is handed for component `c` on side `s`.
struct WallConditions {
    float user_minimum, inside_diameter, corrosion, radiography, tema_class, efficiency, given_thickness;
};
WallConditions wall_conditions(int c, int s) {
    const bool tubes = c == kTubes;
    WallConditions d{};
    // 2. User minimum thickness of an exchanger without bundle.
    d.user_minimum = EXCHANGER_TYPE() == 5.0f && c < 5 ? ZDIMC(slot::kTubesheetShellSide + s) : 0.0f;

    // 3. Inside diameter, when no outside diameter is given.
    d.inside_diameter = c == 127 ? ZDIME(comp::kKettleShell) : ZDIMH(c);
    if (ZOD(c) > 0.0f) d.inside_diameter = 0.0f;

    // 4. Corrosion allowance.
    d.corrosion = ZDIMA(slot::kShellSide + s);
    if (between(c, 115, 117)) d.corrosion = ZNO(slot::kTubesheetTubeSide);
    if (tubes) d.corrosion = 0.0f;

    // 5. Radiography class.
    d.radiography = tubes ? 3.0f : ZDIMB(slot::kShellSide + s);

    // 6. TEMA class code: the tubes, the joint components and the nozzles
    // have no TEMA minimum.
    d.tema_class = ZMAT(slot::kExchanger);
    if (tubes || c == 115 || c == 116 || (c == 117 && (ZTYP(comp::kExpansionJoint) == 91.0f || ZTYP(comp::kExpansionJoint) == 92.0f)) ||
        between(c, 61, 70))
        d.tema_class = 4.0f;

    // 7. Joint efficiency given for the component.
    d.efficiency = tubes ? 1.0f : 0.0f;
    if (c == 1 && ZDIMI(comp::kSupportD) > 0.0f) d.efficiency = ZDIMI(comp::kSupportD);
    if ((c == 2 || c == 3) && ZDIMJ(slot::kTubesheetTubeSide) > 0.0f) d.efficiency = ZDIMJ(slot::kTubesheetTubeSide);
    if (between(c, 1, 4) && ZDIMF(cmw::kJointEfficiencyBase + c) > 0.0f) d.efficiency = w(dcb::kJointEfficiency) = ZDIMF(cmw::kJointEfficiencyBase + c);
    if (c == 127 && ZDIMF(comp::kKettleShell) > 0.0f) d.efficiency = w(dcb::kJointEfficiency) = ZDIMF(comp::kKettleShell);

    // 8. The given thickness, for every component its own ZTKS.
    d.given_thickness = ZTKS(c);
    return d;
}

// Step 9: the component flag; a nozzle asks for the flag of what carries it
// and has no TEMA minimum either.
float component_flag(const std::int64_t& component, float& tema_class) {
    const auto c = static_cast<int>(component);
    float flag = 0.0f;
    if (c == kTubes) {
        flag = 1.0f;
    } else if (!between(c, 115, 117)) {
        B_CMPFLG(component, flag);
        if (between(c, 61, 70) || between(c, 151, 160)) {
            const auto carrier = whole_number(ZDIMF(c));
            if (carrier > 7) flag = 0.0f;
            else if (flag == 1.0f) B_CMPFLG(carrier, flag);
            tema_class = 4.0f;
        }
        CURRENT_COMPONENT() = static_cast<float>(c);
    }
    return flag;
}

// Step 10: safety factors; under design code 3 the input's factors of the
// side. The design factors divide the kind-5 strength: 1 where that is
// already an allowable stress (see design_factors.h).
void safety_factors(int c, int s) {
    w(dcb::kSafetyFactor) = default_design_factor();
    w(dcb::kSafetyFactorGroups6And10) = RAW_INPUT(in::kSafetyFactorGroups6And10) > 0.0f ? RAW_INPUT(in::kSafetyFactorGroups6And10) : 1.0f;
    w(dcb::kCollapseFactor) = 1.6f;
    w(dcb::kCollapseFactorGroups6And10) = 1.1f;
    w(dcb::kMillTolerance) = 0.0f;
    w(dcb::kMaterialFactor) = 1.5f;
    if (whole_int(DESIGN_CODE()) == 3) {
        auto factor = [s](int slot) { return s == 0 ? ZDIMI(slot) : ZDIMJ(slot); };
        const struct {
            int slot, word;
        } map[] = {{181, dcb::kSafetyFactor},   {192, dcb::kSafetyFactorGroups6And10},
                   {182, dcb::kCollapseFactor}, {193, dcb::kCollapseFactorGroups6And10},
                   {189, dcb::kMillTolerance},  {183, dcb::kMaterialFactor},
                   {185, dcb::kTestSafetyFactor}};
        for (const auto& m : map)
            if (factor(m.slot) > 0.0f) w(m.word) = factor(m.slot);
        if (side_test_factor(s) > 0.0f) w(dcb::kTestFactor) = side_test_factor(s);
        // The tubes on the tube side take the shell side's collapse factor.
        if (c == kTubes && s == 1 && ZDIMJ(comp::kTubeSideConnection) > 0.0f && ZDIMI(comp::kTubeSideConnection) > 0.0f)
            w(dcb::kCollapseFactor) = ZDIMI(comp::kTubeSideConnection);
    }
}

// Step 11: the design temperature; the tubes take their own or the hotter
// side's.
float design_temperature(int c, int s) {
    float temperature = ZNO(slot::kShellSide + s);
    if (c == kTubes) temperature = ZDIMG(comp::kTubes) > 0.0f ? ZDIMG(comp::kTubes) : std::fmax(ZNO(slot::kShellSide), ZNO(slot::kTubeSide));
    w(dcb::kDesignTemperature) = temperature;
    w(dcb::kComponent) = static_cast<float>(c);
    return temperature;
}

// Step 12: the design pressure; the tubes carry the shell side's vacuum too.
float design_pressure(int c, int s) {
    float pressure = RUN_CONTROL(rc::kSsDesignPressure + s);
    if (c == kTubes) pressure = TS_DESIGN_PRESSURE() + std::fabs(SS_EXTERNAL_PRESSURE());
    w(dcb::kDesignPressure) = pressure;
    return pressure;
}

// Step 16: the wall under external pressure, where the side has one (the
// tubes always: the tube side's design pressure outside them).
void external_wall(const std::int64_t& component, int s, float temperature) {
    const auto c = static_cast<int>(component);
    const bool tubes = c == kTubes;
    if (tubes || ZMAT(slot::kTubesheetShellSide + s) != 0.0f) {
        float length = ZDIMG(c);
        if (between(c, 115, 117)) length = ZDIMD(c);
        if (tubes) length = ZDIMB(comp::kTubes);
        float external = RUN_CONTROL(rc::kSsExternalPressure + s);
        if (tubes) external = SS_DESIGN_PRESSURE() + std::fabs(TS_EXTERNAL_PRESSURE());
        const float external_corrosion = tubes ? 0.0f : ZDIMA(slot::kShellSide + s);
        w(dcb::kExtCollapseFactor) = w(dcb::kCollapseFactor);
        w(dcb::kExtCollapseFactorGroups6And10) = w(dcb::kCollapseFactorGroups6And10);
        w(dcb::kExtJointEfficiency) = w(dcb::kJointEfficiency);
        w(dcb::kOutOfRoundness) = w(dcb::kMaterialFactor);
        w(dcb::kExtMillTolerance) = w(dcb::kMillTolerance);
        w(dcb::kExtRingMaterial) = ZDIMD(comp::kShellRing);
        // A given wall (the tubes' excepted) is rated as given.
        w(dcb::kExtWallGiven) = !tubes && ZTKS(c) > 0.0f ? 1.0f : 0.0f;
        const float shape = 1.0f, zero = 0.0f;
        const float outside_diameter = w(dcb::kOutsideDiameter);
        const float side_radiography = ZDIMB(slot::kShellSide + s);
        B_CYLEXT(UNIT_SYSTEM_SLOT(), shape, w(dcb::kThickness), outside_diameter, zero, zero, length, external,
                 temperature, ZMAT(c), external_corrosion, zero, side_radiography, zero, w(dcb::kStrength), component,
                 COMPONENT_RECORD_BLOCK.record(1) + 50);
    }
}

// The tubes' shell-side row: the largest shell-side pressure at which their
// external-pressure check, p <= pa, passes as built (pa does not depend on
// p for the tubes' given wall and bay). New at the test temperature: the
// same wall (no allowance outside the tubes) with the strength and modulus
// there, worked out on a copy of the record so the design words stay.
constexpr double kTubeRatingResolution = 1e-5;  // of the trial start
constexpr double kTubeRatingCap = 1e4;          // times the start

float largest_external_pressure(float design, float allowable) {
    if (!(allowable > 0.0f)) return 0.0f;
    const double start = design > 0.0f ? design : allowable;
    const PressureRating r = largest_passing_pressure(start, kTubeRatingResolution * start, kTubeRatingCap * start,
                                                      [&](double p) {
        return external_pressure_check(static_cast<float>(p), allowable) != CheckOutcome::kFailed;
    });
    return static_cast<float>(r.pressure);
}

void store_tubes_external_mawp(float temperature, float length, float external) {
    const float to_stress = side_pressure_to_stress_unit();
    const float design_pa = w(dcb::kExtAllowable) * to_stress;
    if (!(design_pa > 0.0f) || !(length > 0.0f)) return;
    const float q = external * to_stress;
    const float cold_temperature = side_test_temperature(slot::kShellSide);
    float cold_strength = allowable_at_test_temperature(ZMAT(kTubes), cold_temperature, w(dcb::kStrengthAtTest));
    ComponentBufferBlock cold_record = COMPONENT_RECORD_BLOCK;
    float* result = cold_record.record(1) + 50;
    float wall = w(dcb::kThickness);
    const float shape = 1.0f, zero = 0.0f;
    const std::int64_t component = kTubes;
    B_CYLEXT(UNIT_SYSTEM_SLOT(), shape, wall, w(dcb::kOutsideDiameter), zero, zero, length, zero, cold_temperature,
             ZMAT(kTubes), zero, zero, ZDIMB(slot::kShellSide), zero, cold_strength, component, result);
    const float cold_pa = result[dcb::kExtAllowable - dcb::kExtResult - 1] * to_stress;
    MAWP(static_cast<float>(mawp::kTubesShellSideRow), temperature, w(dcb::kStrength),
         largest_external_pressure(q, design_pa), cold_temperature, cold_strength, largest_external_pressure(q, cold_pa));
}

// Steps 17-18: the component takes its wall and diameters.
void adopt_wall(int c) {
    if (!(ZTKS(c) > 0.0f)) ZTKS(c) = w(dcb::kThickness);
    ZOD(c) = w(dcb::kOutsideDiameter);
    if (between(c, 1, 4) && ZDIMH(c) == 0.0f) ZDIMH(c) = ZOD(c) - 2.0f * ZTKS(c);
}

// Steps 19-20: its section; a head cylinder of type 26 is also its cover's.
void store_wall_section(int c) {
    std::int64_t not_stored = 0;
    DSKIO(2, 1, kStoredRecords, c, not_stored);
    if ((c == 2 || c == 3 || c == 4) && ZTYP(c) == 26.0f) {
        w(dcb::kFormCode) = 8.0f;
        DSKIO(2, 1, kStoredRecords, c + 3, not_stored);
    }
}

}  // namespace

void B_CMPSET(const std::int64_t& component, const std::int64_t& side, const std::int64_t& attachment) {
    const auto c = static_cast<int>(component);
    const int s = side == 1 ? 1 : 0;

    // 1.
    CURRENT_COMPONENT() = static_cast<float>(c);
    for (int k = 1; k <= kClearedWords; ++k) COMPONENT_RECORD(k) = 0.0f;

    WallConditions d = wall_conditions(c, s);
    const float flag = component_flag(component, d.tema_class);
    safety_factors(c, s);
    const float temperature = design_temperature(c, s);
    const float pressure = design_pressure(c, s);

    // 13-14. The wall under internal and test pressure.
    const float tolerance = ZDIMD(slot::kShellSideMore + s);
    const float given_strength = 0.0f, check_switch = 0.0f;
    const float attach = static_cast<float>(attachment);
    B_CYLTHK(given_strength, pressure, temperature, d.radiography, d.corrosion, d.efficiency, ZMAT(c), d.given_thickness,
             d.inside_diameter, ZOD(c), attach, d.tema_class, check_switch, ZDIMI(slot::kShellSide + s), d.user_minimum,
             DESIGN_CODE(), ZDIMI(slot::kTubesheetShellSide + s), flag, tolerance, COMPONENT_RECORD_BLOCK.record(1));

    // 15. The side takes the radiography class used.
    if (c != kTubes && w(dcb::kRadiography) > ZDIMB(slot::kShellSide + s)) ZDIMB(slot::kShellSide + s) = w(dcb::kRadiography);

    external_wall(component, s, temperature);
    if (c == kTubes)
        store_tubes_external_mawp(temperature, ZDIMB(comp::kTubes),
                                  SS_DESIGN_PRESSURE() + std::fabs(TS_EXTERNAL_PRESSURE()));
    adopt_wall(c);

    // The pressure the wall holds, for the vessel's lowest MAWP; an opening
    // takes its own from its host and an expansion-joint part from the
    // joint design.
    if (!between(c, 61, 70) && !between(c, 115, 117)) store_wall_mawp(c, s, 0, temperature);

    store_wall_section(c);
}

float side_test_factor(std::int64_t side) {
    if (whole_int(DESIGN_CODE()) != 3) return 0.0f;
    return side == 0 ? ZDIMI(comp::kShellRing) : ZDIMJ(comp::kShellRing);
}
