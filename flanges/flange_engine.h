// The flange engine B_FLGDES: designs or checks one flange of a bolted joint
// in the German pressure-vessel code notation (bolts after AD 2000 sheet B7,
// rings and hubs after sheet B8, bolted flat covers after sheet B5), whatever
// the run's design code, from FLANGE_INPUT (common/flange_input.h) into the
// flange result record (common/flange_record.h).
//
// One call: the joint modes, the flange's data, material data, neck and weld
// geometry, the hub start, the gasket factors, the search for bolt size,
// count, bolt circle, outside diameter and loads; then lever arms and
// moments, the ring thickness (and for hub types the hub thickness and
// height) by the closed formulas and the section-modulus checks, the
// rotation check, the type-41 hub rules, the material a thickness moves the
// flange into, the bolting kept for the joint modes, the tubesheet hand-over
// (common/tubesheet_flange_link.h) and a bolted flat cover.
#pragma once

#include <cstdint>

// The bolting a joint keeps from call to call (a positive value overrides
// the one the engine would compute), and each flange's summary for the
// comparison of the pair.
// The pressure, annulus and gasket forces a bolt load is the sum of, in
// operation and at test.
struct BoltLoadParts {
    float operating[3] = {}, test[3] = {};
};
struct KeptBolting {
    float bolt_circle = 0, bolt_count = 0, bolt_diameter = 0, outside_diameter = 0;
    float minimum_pitch = 0, core_diameter = 0, required_diameter = 0, shank_diameter = 0;
    float height = 0, hub_from_given = 0, gasket_outside_diameter = 0, ring_thickness = 0, hub_slope = 0;
    float gasket_diameter = 0;
    float bolt_load = 0, seating_force = 0, bolt_load_test = 0, moment_load = 0, moment_load_test = 0;
    BoltLoadParts parts;  // of bolt_load and bolt_load_test
};
struct FlangeSummary {
    float minimum_pitch = 0, core_diameter = 0, required_diameter = 0, shank_diameter = 0;
    float gasket_diameter = 0;
    float bolt_load = 0, seating_force = 0, bolt_load_test = 0, moment_load = 0, moment_load_test = 0;
    BoltLoadParts parts;  // of bolt_load and bolt_load_test
};
struct FlangeEngineBlock {
    KeptBolting kept;
    FlangeSummary summary[2];       // flange 1, flange 2
    std::int64_t bolt_size_index = 0;
    float pair_design_temperature = 0;  // PAIR_DESIGN_TEMP: set by the body-flange driver for a pair
};
extern FlangeEngineBlock FLANGE_ENGINE;

inline float& PAIR_DESIGN_TEMP() { return FLANGE_ENGINE.pair_design_temperature; }

// The drivers call this before the first engine call of each joint, so that
// one joint's bolting does not carry into the next.
void flange_engine_new_joint();

// B_FLGDES: one call of the engine, as FLANGE_INPUT's call mode asks (0 a
// nozzle flange, taken as flange 1; 1 flange 1; 2 flange 2; 3 compare the
// pair; 4 one flange whose bolting is kept).
void B_FLGDES();
