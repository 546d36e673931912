// BDVERSUP: sizes the bracket lugs of a vertical vessel (or hands a vessel on
// a support ring to BDVSRING), runs the lug check BDLUGSTR, sets the support
// dimensions of slot 121 and slots 47-50 and stores section 47 (two records).
// Neither argument is changed: the support offset is not used, the
// comparison word only read.
// After the record is opened (section 1 read, records 1 and 2 cleared) it runs
// these steps, in this order:
//   lug_load           lugs present, weight with a tenth added, load per lug
//   lug_allowables     shell and lug allowables, lug modulus
//   choose_size        the first standard size carrying the load per lug
//   pad_thickness      the pad (given, none, or the shell's thickness)
//   load_dimensions    the size's dimensions with the user's over them
//   bolt_hole_edge     the bolt hole's edge distance
//   set_check_words    the lug check's parameter words
//   check_and_enlarge  the lug check, the pad thickened or the size stepped up
//   set_result_words   record 1's results
//   set_support_slot   slot 121 and the supports' heights
//   trace              the console trace, when asked for
//   store_lug_section  record 2's copies, section 47 stored
#pragma once

#include <cstdint>

void BDVERSUP(const float& support_offset, const float& comparison);

// Standard lug sizes 1..8 of two series (series 2 when the standard setting
// 113 is 2, else series 1).
constexpr std::int64_t kLugSizes = 8;

// Load that lug size `size` (1..8) of `series` carries, in newtons: 1000 P(N)
// of the series' capacity polynomial.
float lug_capacity_newtons(std::int64_t series, std::int64_t size);

// The first size whose capacity exceeds `load_newtons`; 0 when none does.
std::int64_t lug_size_for(float load_newtons, std::int64_t series);
