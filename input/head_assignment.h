// Heads, covers and cylinders of the exchanger's ends: the two-digit head type
// codes, closure types and EXCHANGER_TYPE from the configuration codes
// (B_ASGHDF), the cylinders 1-4 and 127 (B_ASGCYL) and the covers 5-7 and the
// kettle reducer 126 (B_ASGCOV).
#pragma once

#include <cstdint>

// Head type codes ZTYP(1..3), closure types ZTYP(5..7) and EXCHANGER_TYPE from
// the front and rear end codes (working copies, 2 when not given), the shell
// code (item 203), the "no cylinder of its own" items 204 and 205 and the cover
// kinds 251, 301 and 351. The items are passed themselves and may be rewritten
// (a kind not given takes its default, item 203 is settled).
void B_ASGHDF(float& front_end, float& rear_end, float& shell_code, float& front_no_cylinder,
              float& rear_no_cylinder, float& front_kind, float& rear_kind, float& shell_cover_kind);
// Cylinder `component` (1 shell, 2 front head, 3 rear head, 4 shell cover,
// 127 kettle) from its 25 input items, with the stiffening-ring slots of 184
// (the shell's) and 183 (the kettle cylinder's).
void B_ASGCYL(std::int64_t component);
// Cover `component` (5 front head, 6 rear head, 7 shell cover, 126 kettle
// reducer) from its 50 input items; reads the closure type B_ASGHDF set.
void B_ASGCOV(std::int64_t component);
