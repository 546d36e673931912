// BOLT_DATA_TABLE: the bolting data of the run's bolt series, loaded once per
// calculation pass by the unit defaults through B_BLTTAB and read by the
// bundle standards. Whatever the series, the columns are in inches and square
// inches. Rows beyond the count are not used.
#pragma once

#include <cstdint>

#include "common/fixed_array.h"

constexpr int kBoltTableRows = 40;
using BoltColumn = Array1<float, kBoltTableRows>;

struct BoltDataTableBlock {
    std::int64_t rows = 0;
    BoltColumn edge_distance;
    BoltColumn radial_distance;
    BoltColumn bolt_size;
    BoltColumn root_area;
    BoltColumn minimum_spacing;
};
extern BoltDataTableBlock BOLT_DATA_TABLE;
