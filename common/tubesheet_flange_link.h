// TUBESHEET_FLANGE_LINK: eleven words the flange engine hands to the
// tubesheet routines at every flange design: 1 the cover-curve parameter
// 1 + 4 k1 SD / dD, 2 k1, 3 SD, 4 dD, 6 dL, 7 the seating force the bolts
// carry, 8 the bolt load F_SB, 9 the shell's outside diameter, 10 (C - shell
// outside diameter) / 2, 11 the bolt circle C. Word 5 and words 12-26 belong
// to the German-code tubesheet calculation (B_TSPARM), which reads the block
// as TUBESHEET_FLANGE_DATA: one block under both names.
#pragma once

#include "common/fixed_array.h"

constexpr int kTubesheetFlangeLinkWords = 26;

struct TubesheetFlangeLinkBlock {
    Array1<float, kTubesheetFlangeLinkWords> w;
};
extern TubesheetFlangeLinkBlock TUBESHEET_FLANGE_LINK_BLOCK;

inline float& TUBESHEET_FLANGE_LINK(std::int64_t word) { return TUBESHEET_FLANGE_LINK_BLOCK.w(word); }

// The same block as the German-code tubesheet calculation names it, with its
// field names. Values in the run's units.
inline float& TUBESHEET_FLANGE_DATA(std::int64_t word) { return TUBESHEET_FLANGE_LINK_BLOCK.w(word); }
namespace tf {
constexpr int TF_GASKP = 1;    // gasket parameter of the flanged cover, 1 + 4 k1 SD / dD
constexpr int TF_K1 = 2;       // the gasket factor k1
constexpr int TF_SD = 3;       // the gasket's diameter SD
constexpr int TF_DD = 4;       // the bolt-hole diameter dD
constexpr int TF_BCRAT = 5;    // bolt-circle ratio of side 1 (B_TSPARM)
constexpr int TF_HOLE = 6;     // diameter allowance x of the flange ring
constexpr int TF_FORCE2 = 7;
constexpr int TF_FORCE1 = 8;
constexpr int TF_SHELLOD = 9;  // the shell's outside diameter
constexpr int TF_ARM = 10;     // lever arm a, (C - shell outside diameter) / 2
constexpr int TF_BOLTC = 11;   // the bolt circle C
// Flange ring of the tubesheet (B_TSPARM).
constexpr int TF_TSOD = 12, TF_THK = 13, TF_MODUL = 14, TF_TEMP = 15, TF_TEMP0 = 16, TF_MOM1 = 17, TF_MOM2 = 18,
              TF_SIG1 = 19, TF_SIG2 = 20, TF_ALLOW1 = 21, TF_ALLOW2 = 22, TF_K = 23, TF_K20 = 24, TF_S = 25,
              TF_S20 = 26;
}  // namespace tf
