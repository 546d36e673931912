// B_ASGCMP: brings the component set into line with the configuration
// (components removed or given default materials, option items settled) once
// every family is assigned. B_MRKCMP marks a cover whose material is one of a
// fixed list.
#pragma once

#include <cstdint>

// Works on COMPONENT_MASTER and RAW_INPUT in the input unit system; reports
// inconsistent input as numbered messages (component options, below) and
// repairs only the tube pitch. A component takes part in the design when its
// material is above 0; a required one without a material gets default code 1.
void B_ASGCMP();

// ZDIMN(component + 43) = 1 when `material` is one of the listed materials;
// otherwise nothing is written.
void B_MRKCMP(std::int64_t material, std::int64_t component);
