// B_FSERPT: the data and stress summary of a thick shell expansion joint that
// the tubesheet load-case component analysed as a flexible shell element
// (input item 586 = 2), under one heading: the joint as its design handed it
// to the component (THICK_JOINT_SUMMARY) with the spring rates of both column
// sets, set 2 first ("B_TE0006"); the largest magnitudes M1 to M10 and per
// item kind K(1, k), K(2, k) against the kind's allowable, 1.5 S for kinds 2
// and 3 and S_PS for the others, "***" where the larger K exceeds it
// ("B_TE0007"); then a component break. Values in the run's units.
//   destination  the destination code
//   unread       a number the routine does not read (callers pass 3)
#pragma once

#include <cstdint>
#include <string_view>

void B_FSERPT(std::string_view destination, std::int64_t unread);
