// The area of the untubed lanes AL of the ASME tubesheet pages, shown from
// its lanes so that it can be worked again: the lane widths UL and lengths
// LL the layout gives, summed, closing with the area the analysis took.
#pragma once

#include <string>
#include <vector>

// `count` lines of at most `width` characters: the formula's line, then
// the substitution, lanes of one width grouped ("0.875 x (25.37 + 29.375)"),
// closed by "AL = " and `stored` (the analysis's AL) with its area unit.
// A given AL (input item 1655) and a layout of one pass (no lane, AL 0)
// say so on the first line, which then holds the value. Unused lines are a
// single blank.
std::vector<std::string> lane_area_text(float stored, int count, std::size_t width);

// The page's fields "lanes": kLaneAreaLines text fields of those lines.
class FramePage;
inline constexpr int kLaneAreaLines = 4;
void lane_area_fields(FramePage& page, float stored);
