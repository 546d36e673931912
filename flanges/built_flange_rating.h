// The MAWP of a body flange as built: the flange engine run again at trial
// pressures of the flange's own side with the joint's dimensions given as the
// call built them (outside diameter, bolt circle, bolts, gasket, ring and
// hub), so the row is the largest pressure at which every check that sizes
// the flange still holds with nothing re-sized: the ring thickness its
// flange method requires (message 9), the welded types' limit on p di and a
// loose collar's bearing. A flange given back with the dimensions its design
// built thus rates as the designed one.
#pragma once

#include "common/mawp_table.h"
#include "flanges/designed_joint_mawp.h"

// The dimensions of a flange as built, in the run's length unit.
struct BuiltFlangeGeometry {
    float outside_diameter = 0, bolt_circle = 0, bolt_count = 0, bolt_diameter = 0;
    float gasket_outside_diameter = 0, gasket_width = 0;
    float ring = 0;       // the ring thickness the flange has
    float height = 0;     // overall height of a hub flange (0: none)
    float hub = 0;        // its hub thickness at the ring, allowances included
    float hub_slope = 0;  // hub growth per hub length (0: none)
};

// The geometry of the flange the engine's last call (COMPONENT_RECORD) built;
// its ring the one the joint gave (`given_ring`, 0: none), else the record's.
BuiltFlangeGeometry built_flange_geometry(float given_ring);

// Whether the record of a call of the engine with `built` given shows the
// flange holding: the call completed, its ring is at least the ring its
// method requires (within a rounding), the welded types' p di is within its
// limit, a loose collar's bearing pressures are within f and f20, and the
// ring and a hub came out no thicker and no higher than built (within half
// the fine rounding).
bool built_flange_holds(const BuiltFlangeGeometry& built);
// The first of those checks the record fails, in that order (kNone: the
// flange holds; a call that found no bolting fails its ring).
FlangeMawpCheck built_flange_failure(const BuiltFlangeGeometry& built);

// The condition a flange is rated in: as designed (its cylinders' walls less
// their corrosion allowance, the allowables of the design temperature), or
// new at the test temperature (the walls with no corrosion allowance, the
// flange's, its cylinders' and its bolts' allowables and moduli of the test
// temperature, the flange's material the one its design took).
enum class RatingCondition { kDesign, kNewAtTest };

// The largest pressure (in the side-pressure unit of FLANGE_INPUT's pressure
// words) at which the flange that the engine's last call designed in
// `call_mode` (1 flange 1, 2 flange 2, 4 one flange of a kept joint), as
// built, passes `built_flange_holds`; at most `cap` (> 0); a flange that
// passes at no pressure rates 0, and `holds_none` (when given) says so. A joint the input
// gave is run again as given, a designed one given as built. FLANGE_INPUT,
// the engine's kept state, COMPONENT_RECORD and the tubesheet hand-over are
// as the call left them on return; the trials record no message.
// `governing` (when given) receives the check that fails at the least
// failing pressure found (kNone: none failed below the cap). `condition`
// the condition every trial is run in.
float built_flange_pressure(int call_mode, float cap, FlangeMawpCheck* governing = nullptr,
                            bool* holds_none = nullptr, RatingCondition condition = RatingCondition::kDesign);

// The MAWPs `record_joint_mawp` gives `flange` from the record of one more
// engine call, as built, at the flange's design pressure in
// RatingCondition::kNewAtTest: its bolting's is the bolts' operating check
// of the new joint at the bolts' allowable of the test temperature.
// FLANGE_INPUT, the engine's kept state, COMPONENT_RECORD and the tubesheet
// hand-over are as the call left them on return; the call records no
// message.
JointMawp new_at_test_record_mawp(int call_mode, int flange);
