// B_CMPSET: the design conditions of one cylindrical component on one side,
// its wall under internal, test and external pressure, and its stored section.
//
// B_CMPSET runs these steps, in this order (the numbers are those of the step
// comments in design_conditions.cpp):
//   1      clears the record
//   2-8    wall_conditions      user minimum, inside diameter, corrosion,
//                               radiography, TEMA class, joint efficiency,
//                               given wall
//   9      component_flag       the component's flag (a nozzle: its carrier's)
//   10     safety_factors       design, collapse and test factors
//   11     design_temperature
//   12     design_pressure
//   13-14  B_CYLTHK             the wall under internal and test pressure
//   15     the side takes the radiography class used
//   16     external_wall        B_CYLEXT, where the side has a vacuum
//   17-18  adopt_wall           wall and diameters of the component
//          store_wall_mawp      the pressure the wall holds
//   19-20  store_wall_section   the stored section(s)
#pragma once

#include <cstdint>

// `component` 1..200; `side` 0 shell side, 1 tube side; `attachment`
// handed to the cylinder rule (positive: no TEMA minimum). Fills record 1 of
// COMPONENT_RECORD, runs B_CYLTHK and, with an external design pressure on
// the side (always for the tubes, 38), B_CYLEXT; writes ZTKS (when not given),
// ZOD and, for components 1..4, ZDIMH; stores section `component` (three
// records), and for a head cylinder of type 26 the same again as its cover's
// section with word 15 = 8.
void B_CMPSET(const std::int64_t& component, const std::int64_t& side, const std::int64_t& attachment);

// The test-pressure factor (record word 34) of the walls of `side` (0 shell,
// 1 tube): under design code 3 the side's factor that input processing set
// (configuration slot 184), elsewhere 0, so that every wall rule of the side,
// cylinders and ends alike, takes its default 1.3 and the side has one test
// pressure.
float side_test_factor(std::int64_t side);
