// The input items that hold a dimension (a length in the input file's length
// unit): the items named as lengths, the length offsets of the cylinder and
// cover blocks and the length columns of the nozzles and body flanges. Each item once.
#pragma once

#include <cstdint>
#include <vector>

std::vector<std::int64_t> dimension_items();
