// B_EXJRPT: the report of a thick (flanged-and-flued) shell expansion joint
// by the TEMA flexible-element rules, for the joint as designed (section 118)
// and corroded (section 119): for each stored condition ten pages under five
// headings (joint data, curve factor and spring rate, load cases, flange
// stresses and fatigue, the two junctions). A condition never stored writes
// nothing; the component break between the conditions follows the pages of
// the first only.
//   destination  the destination code
//   unread       a number the routine does not read (callers pass 3)
//   status       0 when the corroded condition's section was read, 1 when it
//                was never stored (out); the caller writes the break after
//                the pages for 0
#pragma once

#include <cstdint>
#include <string_view>

void B_EXJRPT(std::string_view destination, std::int64_t unread, std::int64_t& status);
