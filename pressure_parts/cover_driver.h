// B_COVER: one closing component that is not a plain cylinder (a formed
// head, a flat cover, a cone: the conical cover of a head, the kettle
// reducer) on one side: its design conditions, the end rule, the cone rule
// and the external check of a cone, the straight flange and depth, and its
// stored section (four records).
//
// It runs these steps, in this order (the numbers are those of the step
// comments in cover_driver.cpp):
//   2-3    cover_conditions    clears the record; inside diameter, flag,
//                              design and external pressure
//   4      side_factors        design, collapse and test factors, mill
//                              tolerance
//   5      end_givens          the largest opening; given strength and
//                              joint efficiency
//   6      end_rule            B_HEADTK, then the end's MAWP
//   7      adopt_end_wall      crown and knuckle radii, wall; the dish depth
//   and for a cone (type 6):
//   8      cone_geometry       large end, half-angle, axial length
//   9      cone_thickness      B_CONETK, the cone's MAWP
//          cone_as_channel     the channel slots of a cone on a tubesheet
//   10     cone_external       B_CYLEXT
//   then:
//   11     set_straight_flange the straight flange; a given one wins
//   12     set_end_depth       the depth over all
//   13-14  store_end_section   the stored section; the outside diameter
#pragma once

#include <cstdint>

void B_COVER(const std::int64_t& component, const std::int64_t& side);
