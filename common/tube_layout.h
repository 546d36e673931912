// TUBE_LAYOUT: the exchange block of the tube layout. It holds what the host
// may hand in with the interface file (a flag and a character map of the tube
// positions, and tie-rod and sealing-strip lists) and, after each layout, a
// copy of the accepted layout that the result hand-back returns to the host
// (the tube-layout result, `TUBE_LAYOUT_RESULT`).
//
// Positions are in the bundle cross-section, in the run's length unit, with
// the origin on the shell axis; rows are numbered from 1 at the bottom up.
// Fields keep the order of the block; the ones named like result keys
// ("TubeLocX") are returned under those keys.
#pragma once

#include <cstdint>

#include "common/fixed_array.h"
#include "common/fixed_text.h"

constexpr int kLayoutRows = 400;
constexpr int kLayoutRowWidth = 400;
constexpr int kPassGroups = 16;
constexpr int kTieRods = 24;
constexpr int kSealStrips = 24;

struct TubeLayoutBlock {
    // 1 when the host hands the layout in (input item 21000 given as 1).
    std::int64_t host_layout_flag = 0;
    // One character per row position ("1", "2", "3" or blank), from input
    // array 21001; row r is text r.
    Array1<FixedText<kLayoutRowWidth>, kLayoutRows> tube_map;
    Array1<float, kLayoutRows> TubeLocX;             // row x-start
    Array1<float, kLayoutRows> TubeLocY;             // row elevation
    std::int64_t row_count = 0;                      // at most 400
    Array1<std::int64_t, kLayoutRows> TubeNumPerRow; // tubes of the full row
    std::int64_t group_count = 0;                    // pass groups, i.e. the tube passes
    Array1<std::int64_t, kPassGroups> group_first_row;
    Array1<std::int64_t, kPassGroups> group_rows;
    float TubeToTubeXDist = 0.0f;                    // centre distance along a row
    Array1<float, 4> BafCutDistFromCenter;
    Array1<float, kPassGroups> PassRibDist;          // lane above group g, g < group count
    // Tie rods; the list ends at the first entry with x = 0 and y = 0.
    Array1<float, kTieRods> TieRodLocX;
    Array1<float, kTieRods> TieRodLocY;
    float TieRodDia = 0.0f;
    float SpacerDia = 0.0f;
    // Impingement protection.
    float ImpProtType = 0.0f;
    float ImpPlateDia = 0.0f;
    float ImpPlateWidth = 0.0f;
    float ImpPlateLength = 0.0f;
    float ImpPlateDist = 0.0f;  // between the shell and the plate
    float ImpPlateTks = 0.0f;
    // Sealing strips; entries without a strip are 0.
    Array1<float, kSealStrips> SealStripAngle;
    Array1<float, kSealStrips> SealStripHeight;
    Array1<float, kSealStrips> SealStripTks;
    Array1<float, kSealStrips> SealStripOrient;
    // Shell inlet and outlet nozzles: inside diameters and orientations
    // (0, 90, 180 or 270 degrees).
    float ShlInletID = 0.0f;
    float ShlOutletID = 0.0f;
    std::int64_t ShlInletOrient = 0;
    std::int64_t ShlOutletOrient = 0;
    // Free height between the shell and the tubes under the inlet (1) and
    // the outlet (2) nozzle.
    Array1<float, 2> NOZZLE_GAP;
    // The layout's summary (TUBE_LAYOUT_SUMMARY): the tubes of all passes
    // and the pass-layout type.
    float TubeNumForAll = 0.0f;
    float TubePassLoutType = 0.0f;
};
extern TubeLayoutBlock TUBE_LAYOUT;

// The result hand-back reads the same block as the tube-layout result and
// the layout's summary.
inline TubeLayoutBlock& TUBE_LAYOUT_RESULT = TUBE_LAYOUT;
inline TubeLayoutBlock& TUBE_LAYOUT_SUMMARY = TUBE_LAYOUT;

// The words as the interface-file reader and the bundle set-up name them.
inline std::int64_t& TUBE_LAYOUT_GIVEN() { return TUBE_LAYOUT.host_layout_flag; }
inline FixedText<kLayoutRowWidth>& TUBE_LAYOUT_ROWS(std::int64_t row) { return TUBE_LAYOUT.tube_map(row); }
inline float& TIE_ROD_X(std::int64_t k) { return TUBE_LAYOUT.TieRodLocX(k); }
inline float& TIE_ROD_Y(std::int64_t k) { return TUBE_LAYOUT.TieRodLocY(k); }
inline float& SEAL_STRIP_THICKNESS(std::int64_t k) { return TUBE_LAYOUT.SealStripTks(k); }
inline float& SEAL_STRIP_HEIGHT(std::int64_t k) { return TUBE_LAYOUT.SealStripHeight(k); }
inline float& SEAL_STRIP_ANGLE(std::int64_t k) { return TUBE_LAYOUT.SealStripAngle(k); }
inline float& SEAL_STRIP_ORIENTATION(std::int64_t k) { return TUBE_LAYOUT.SealStripOrient(k); }
