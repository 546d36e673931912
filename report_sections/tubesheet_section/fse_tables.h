// B_FSETAB: the result tables of a flexible shell element for one column set
// of TS_COM_RESULTS (set 1 with the joint's corrosion allowance, set 2
// without): under one heading the set's title, 1.5 S, S_PS and the exceedance
// note when either switch is set ("B_TE0001"), then one "B_TE0003" row per
// item with values 1 to 6 and the item's six-value mark; under a second
// heading the title ("B_TE0002") and one "B_TE0004" row per item with values
// 7 to 10 and its four-value mark. Items 1 to N, N the whole part of the
// stored count, at most the 50 the block holds. No component break.
//   destination  the destination code
//   unread       a number the routine does not read (callers pass 3)
//   column_set   1 or 2 (any value other than 2 acts as 1)
#pragma once

#include <cstdint>
#include <string_view>

void B_FSETAB(std::string_view destination, std::int64_t unread, std::int64_t column_set);
