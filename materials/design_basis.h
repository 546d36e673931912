// The design basis: B_PLSET completes the configuration once input processing
// is over (head, nozzle and other type codes normalised, cover closure types,
// tube pitch and pass defaults) and turns every default-material code (1..100)
// left in a material slot into a material number from the default-material
// file of the material standard; B_DEFVAL gives the fixed material of a
// design code where the file has none.
//
// Configuration words (COMPONENT_MASTER): EXCHANGER_TYPE ZTKS(slot::kTubeSide), DESIGN_CODE
// ZDIMG(slot::kExchanger), MATERIAL_STANDARD ZDIMG(slot::kWindSeismic), TEMA class ZMAT(slot::kExchanger), closure
// types ZTYP(comp::kFrontHeadCover), ZTYP(comp::kRearHeadCover), ZTYP(comp::kShellCover) (1 and 8 no cover of its own, 2 formed head,
// 3 torispherical, 4 flat, 6 conical, 7 hemispherical, 0 none); the input
// length factor ZTKS(slot::kExchanger) (1, or 25.4 for millimetre input).
#pragma once

#include <cstdint>

#include "common/fixed_array.h"

// DEFAULT_MATERIAL_TABLE: record 1 of the default-material file, 100 rows
// (default-material code 1..100) of 25 columns; element (code, column) is
// word (code - 1) x 25 + column. Columns by component group (COMPONENT_GROUP):
//   1  diameter limit, in, of group 1 (cylinders, nozzles, dome cylinders)
//   2  group 1 at or below the limit (pipe)     3  group 1 above it (plate);
//                                                   cladding of cylinders
//   3-5 group 3 (lugs, pads, rings): limit, at or below, above
//   4  covers, nozzle domes, kettle reducer; cladding of covers
//   5  tubesheets     6 flanges      7 gaskets      8 tubes
//   9  baffles and other bundle parts    10 supports   11 fittings
//   12 flanges of type 40 and above; nozzles of type 48, 56 and 57
//   13 bolting        14 expansion joints   15 tubesheets of a flanged form
struct DefaultMaterialTable {
    Array1<float, 2500> words;
};
extern DefaultMaterialTable DEFAULT_MATERIAL_TABLE;

// Bytes of record 1 of a default-material file (2500 reals).
constexpr std::int64_t kDefaultMaterialRecordBytes = 10000;

// The default-material file of a material standard: 2 "N_MTLCDP", 3
// "N_MTLDIN", 4 "N_MTLJIS", 5 "N_MTLEN", any other "N_MTLDEF".
const char* default_material_file(float material_standard);

// Column group of a component in DEFAULT_MATERIAL_TABLE (0: no default
// material).
int component_group(std::int64_t component);

// Completes the design basis (see above). A default-material file that cannot
// be read leaves the material slots with their codes (console line and message
// 1995).
// Its steps, in order, the larger ones functions of design_basis.cpp:
//   bare_head_codes           6. head codes of the bare class
//   normalise_types           7-8. type codes normalised
//   front_closure, rear_closure   9-10. cover closure types
//   default_pitch             11-12. tube pitch and pass defaults
//   default_materials_read    15. the default-material file
//   default_material_number   17. each component's code to a material number:
//                                 gasket_material (a), coded_material (b-g),
//                                 cladding_and_joint_parts (h-i),
//                                 ring_material (j), warn_restricted_material (k)
//   resolve_cladding          18. cladding codes once more
//   tube_side_as_shell_side   21. no tube bundle
void B_PLSET();

// Sets `material` to the fixed material of `component` under `design_code`
// (1..4, truncated) for the shells, heads, covers, tubesheets, body flanges,
// baffles and kettle parts, the body-flange gaskets, the tubes and the
// body-flange boltings; leaves it untouched for every other component.
void B_DEFVAL(std::int64_t component, std::int64_t& material, float design_code);
