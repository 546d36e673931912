// B_MODSET: the design-code 2 and 3 input record. Copies input items
// 3000..3038 into XY_RECORD (elements 2..40), takes the categories and joint
// efficiencies of both sides into COMPONENT_MASTER, checks each efficiency
// against its category and derives a radiography class not given. The
// calculation driver calls it after the unit defaults, only under design
// codes 2 and 3.
#pragma once

void B_MODSET();
