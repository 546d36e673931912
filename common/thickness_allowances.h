// Joint efficiency, mill under-tolerance and TEMA minimum shell thickness:
// small look-ups shared by the cylinder, head, flange and floating-head rules.
#pragma once

#include <cstdint>

// B_JNTEFF: weld joint efficiency from the radiography grade: 1 (spot or
// none) 0.70, 2 0.85, any other grade (3, full radiography) 1.00. The
// material, the joint datum and the component flag are accepted and ignored.
void B_JNTEFF(const std::int64_t& material, float& efficiency, const float& radiography, const std::int64_t& unused4,
              const float& joint_datum, const float& component_flag);

// B_THKTOL: mill under-tolerance of a nominal thickness, in the run's length
// unit, for the carbon and low-alloy groups (1, 2) by product form: plate (51)
// by thickness, seamless pipe and tube (2 or less) a share of the thickness by
// outside diameter, welded pipe (25, 26) by thickness. Other forms and groups
// leave `tolerance` as passed in. A component whose input gives its tolerance
// as zero (item 67 for components 1, 4, 7, 126, 128; item 68 for 2, 3, 5, 6)
// gets 0, an EN plate (material 24000 and up) 0.3 mm. Reads CURRENT_COMPONENT.
void B_THKTOL(const std::int64_t& group, const std::int64_t& product_form, const float& outside_diameter,
              const float& thickness, float& tolerance, const float& unused6);

// B_TMINSH: TEMA minimum shell thickness in inches for the class code (1 B,
// 2 C, 3 R; above 3 none), pipe (`pipe` = 1) or plate, the nominal diameter
// in whole inches and the material group (1, 2 carbon steel; others alloy).
void B_TMINSH(const float& tema_class, const std::int64_t& pipe, const std::int64_t& nominal_inches,
              const std::int64_t& group, float& minimum);
