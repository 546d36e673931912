// The property curves' run-time routines: the interface-file reader clears
// the curve tables before it reads and completes them after (the tables are
// in common/property_curves.h).
#pragma once

#include <cstdint>

// Sets the curves of one layer (1..3) missing: levels, constants 101 and
// 102, the working abscissa, properties 0 to 21 and, with
// `extra_properties`, the extra properties.
void clear_curve_layer(std::int64_t layer, bool extra_properties);

// Sets to missing every curve level, constants 101 and 102, the working
// abscissa, properties 0 to 21 and the extra properties. Constants 103 and
// 104 and the order tables are left.
void B_PCCLEAR();

// After a read: a point whose abscissa (property 20) is missing becomes
// missing in properties 1 to 21 and in every extra property; a curve without
// any abscissa loses its level; a layer-3 curve with points gives curve 1 of
// layer 3 the level 1.
void B_PCPOST();
