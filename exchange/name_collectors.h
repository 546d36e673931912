// Result collectors of the component names, the materials and the design
// data, run by the output driver in this order:
//   B_NZCNAM  writes each nozzle's designator (the first three characters of
//             its label row) into the names of the nozzle's parts, over the
//             placeholder character that ends each vocabulary name;
//   B_RMATS   the components with their material names ("ArMatsCompName",
//             "ArMatsMatName"; a clad part "base / cladding", a lug or
//             support pad its own entry), the material numbers, the kettle
//             dimensions and the tube areas;
//   B_RDESG   the TEMA designation ("TemaDesign", e.g. "R  25-192  AES"),
//             pressures, temperatures, allowances, passes, nozzle flange
//             ratings, the code and the weights.
#pragma once

#include "common/fixed_text.h"

void B_NZCNAM();
void B_RMATS();
void B_RDESG();

// The TEMA designation that B_RDESG hands over as "TemaDesign": class letter,
// shell inside diameter and tube length (run units, no conversion), front,
// shell and rear letters; from its first character when there is no class.
FixedText<24> tema_designation();
