// TUBE_LAYOUT: the exchange block of the tube layout. It holds what the host
// may hand in with the interface file (a flag and a character map of the tube
// positions, and tie-rod and sealing-strip lists) and, after each layout, a
// copy of the accepted layout that the result hand-back returns to the host
// (the tube-layout result, `TUBE_LAYOUT_RESULT`). Beside it the layout
// driver's own block (LAYOUT_RESULT) and the position grid (TUBE_GRID).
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
constexpr int kBaffleWindows = 5;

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
};
extern TubeLayoutBlock TUBE_LAYOUT;

// Blanks every row of the map, writing only the rows not blank already: most
// runs give no layout, and the map's pages then stay as they were loaded.
void blank_tube_map(TubeLayoutBlock& layout);

// LAYOUT_RESULT: the working and result block of the layout driver. The
// accepted layout as rows of positions (a row by its right half: x-start and
// position count n; the left half is its mirror, and an x-start of 0 puts one
// tube on the vertical centreline), its pass groups, pitches, lanes, tie rods
// and baffle cuts, the bundle statistics, and copies of the driver's inputs
// that the later layout routines read.
struct LayoutResultBlock {
    Array1<std::int32_t, kLayoutRows> row_positions;  // n of the right half; 0 = empty row
    Array1<std::int32_t, kLayoutRows> row_tubes;      // 2n, or 2n - 1 with a centreline tube
    Array1<std::int64_t, kPassGroups> group_first_row;
    Array1<std::int64_t, kPassGroups> group_rows;
    // One pass (half the rows' width) of a split group, the full width of a
    // single-pass group.
    Array1<std::int64_t, kPassGroups> group_tubes;
    std::int64_t start_alternation = 0;               // +1 or -1, of the last candidate
    std::int64_t odd_group_flag = 0;                  // 1 with an odd number of groups
    std::int64_t group_count = 0;                     // 1..16, of the search run that ended last
    // 1 when the last candidate was generated over its full height, or a tie
    // rod at 90 degrees sits off the horizontal centreline.
    std::int64_t asymmetric_flag = 0;
    std::int64_t row_count = 0;                       // at most 400
    std::int64_t tube_count = 0;                      // 0 until a candidate is accepted
    Array1<float, kLayoutRows> row_x_start;
    Array1<float, kLayoutRows> row_elevation;         // ascending
    Array1<float, kPassGroups> lane_elevation;        // centre of the lane above group g
    float pass_layout_type = 0.0f;                    // requested on entry, chosen (1..3) after
    float tube_field_area = 0.0f;
    // Tie rods of the accepted layout; a rod off the centreline is listed
    // twice (x and -x).
    Array1<float, kTieRods> tie_rod_x;
    Array1<float, kTieRods> tie_rod_y;
    float row_x_pitch = 0.0f;                         // centre distance along a row
    float row_pitch = 0.0f;                           // between neighbouring rows
    float outer_tube_limit_radius = 0.0f;
    float tube_radius = 0.0f;
    float tube_passes = 0.0f;                         // set before the grid stage
    float layout_angle_code = 0.0f;                   // 1 30 deg, 2 60, 3 90, 4 45
    float vertical_lane_offset = 0.0f;                // x-start of split groups' rows
    float horizontal_offset = 0.0f;                   // first row above the centreline or lane
    float deviation = 0.0f;                           // per pass, before balancing
    // Per cut line k = 1..4: (1, k) the snapped lower (or left) position,
    // (2, k) the snapped upper (or right) one.
    Array2<float, 2, 4> cut_positions;
    float cut_ratio_1 = 0.0f;
    float cut_orientation = 0.0f;                     // 1 horizontal, 2 vertical, 3 rotated 45 deg
    float TubeNumForAll = 0.0f;                       // accepted tube count
    float baffle_diameter = 0.0f;
    float lane_pitch = 0.0f;                          // rows on either side of a horizontal lane
    float cut_ratio_2 = 0.0f;
    float cut_ratio_3 = 0.0f;
    float tie_rod_count = 0.0f;
    float tie_rod_diameter = 0.0f;
    float spacer_diameter = 0.0f;
    float call_passes = 0.0f;
    float requested_layout_angle_code = 0.0f;
    float shell_inside_diameter = 0.0f;
    float tube_pitch = 0.0f;
    float shell_type_class = 0.0f;
    float baffle_type = 0.0f;
    float TubePassLoutType = 0.0f;                    // chosen pass-layout type 1..3
    float tube_od = 0.0f;
    float top_free_height = 0.0f;                     // shell to the tube edge of the top row
    float bottom_free_height = 0.0f;                  // and of the bottom row
    float side_limit = 0.0f;
    float percent_deviation = 0.0f;
    float outline_ratio = 0.0f;                       // 4 x area / perimeter of the outline
    float outer_tube_limit_diameter = 0.0f;
    float u_bend_length = 0.0f;                       // sum of the U-bend arcs
    float pass_lane_width = 0.0f;                     // clear, between tube walls
    float largest_u_bend_radius = 0.0f;
    // Two words of the block that no layout step sets; they travel in the
    // layout hand-over file and are 0 unless a reader filled them.
    float spare_word_1 = 0.0f;
    float spare_word_2 = 0.0f;
};
extern LayoutResultBlock LAYOUT_RESULT;

// TUBE_GRID: the accepted layout expanded into single positions, row by row
// (position j of row r, ascending in x), with the host's position codes, and
// the row and column statistics drawn from it. Nearly 2 MB: never copy it.
struct TubeGridBlock {
    Array1<Array1<float, kLayoutRowWidth>, kLayoutRows> POS_X;
    // 0 a tube, 1 no tube, 2 and 3 positions the host marked (occupied).
    Array1<Array1<std::int64_t, kLayoutRowWidth>, kLayoutRows> POS_CODE;
    Array1<std::int64_t, kLayoutRows> ROW_OCCUPIED;   // positions of code other than 1
    std::int64_t OCCUPIED_TOTAL = 0;
    std::int64_t COLUMN_COUNT = 0;                    // distinct x positions
    Array1<float, kLayoutRowWidth> COLUMN_X;          // ascending
    Array1<std::int64_t, kLayoutRowWidth> COLUMN_OCCUPIED;
    float OUTER_TUBE_DIA = 0.0f;                      // over the outermost tubes
    // Baffle windows k = 1..5 (bands between the cut lines, across y for
    // horizontal cuts, across x otherwise): tubes, and tube rows (horizontal
    // cuts) or columns, a tube or line cut by a window edge counting one half.
    Array1<float, kBaffleWindows> WINDOW_TUBES;
    Array1<float, kBaffleWindows> WINDOW_ROWS;
    // Most occupied positions of one row (horizontal cuts) or one column.
    float MAX_LINE_TUBES = 0.0f;
};
extern TubeGridBlock TUBE_GRID;

// LAYOUT_HANDOVER: what the bundle set-up gathers for the external
// tube-layout component (B_TLXFER turns it into the component's records, in
// metres). The ASME tubesheet analyses read its two lane widths as the
// untubed lanes of the bundle (W1 and W2 of the untubed-lane area). Lengths
// in the run's unit; option words as the input gives them.
constexpr int kHandoverNozzles = 3;
struct LayoutHandoverBlock {
    // The first three shell nozzles of the role table with a role: role (1
    // inlet, 2 outlet), orientation code 1..5, entrance diameter, clearance.
    Array1<std::int64_t, kHandoverNozzles> NZROLE;
    Array1<std::int64_t, kHandoverNozzles> NZORIENT;
    Array1<float, kHandoverNozzles> NZDIA;
    Array1<float, kHandoverNozzles> NZCLR;
    float TCLASS = 0.0f;                 // TEMA class word
    float OPT201 = 0.0f, OPT202 = 0.0f;  // input items 201 and 202
    float SHELLT = 0.0f;                 // shell wall
    float ID127 = 0.0f, OD127 = 0.0f;    // kettle shell bore and OD
    std::int64_t TUBETYPE = 0;           // tube type code
    std::int64_t BAFKIND = 0;            // 1, or 2 for baffle type 5
    std::int64_t OPT1167 = 0;            // item 1167, or 2 when item 1169 is 2
    std::int64_t OPT1150 = 0;
    std::int64_t UMARK = 0;              // 1 once a run had item 202 = 7
    std::int64_t SPARE = 0;
    // Tube-free distances of the impingement area: top, side (twice), bottom.
    float IMPA = 0.0f, IMPC1 = 0.0f, IMPC2 = 0.0f, IMPB = 0.0f;
    float OTLGAP = 0.0f;                 // shell bore - OTL
    float LANEW = 0.0f;                  // the pass-lane width of LAYOUT_RESULT
    float UBEND = 0.0f;                  // the same, or the minimum U-bend diameter when positive
    float BAFORIENT = 0.0f;              // baffle cut orientation
    float BAFSPACE = 0.0f;               // baffle spacing
    float BAFT = 0.0f;                   // baffle thickness
    float BAFGAP = 0.0f;                 // shell bore - baffle OD
    float HOLECLR = 0.0f;                // baffle tube-hole clearance
    float BAFCUT1 = 0.0f, BAFCUT2 = 0.0f;  // cuts in percent
    std::int64_t OPT1170 = 0, OPT1171 = 0, OPT1172 = 0, OPT1173 = 0;
};
extern LayoutHandoverBlock LAYOUT_HANDOVER;

// The result hand-back reads the exchange block as the tube-layout result,
// and the tube count and pass-layout type from the driver's result block.
inline TubeLayoutBlock& TUBE_LAYOUT_RESULT = TUBE_LAYOUT;
inline LayoutResultBlock& TUBE_LAYOUT_SUMMARY = LAYOUT_RESULT;

// The words as the interface-file reader and the bundle set-up name them.
inline std::int64_t& TUBE_LAYOUT_GIVEN() { return TUBE_LAYOUT.host_layout_flag; }
inline FixedText<kLayoutRowWidth>& TUBE_LAYOUT_ROWS(std::int64_t row) { return TUBE_LAYOUT.tube_map(row); }
inline float& TIE_ROD_X(std::int64_t k) { return TUBE_LAYOUT.TieRodLocX(k); }
inline float& TIE_ROD_Y(std::int64_t k) { return TUBE_LAYOUT.TieRodLocY(k); }
inline float& SEAL_STRIP_THICKNESS(std::int64_t k) { return TUBE_LAYOUT.SealStripTks(k); }
inline float& SEAL_STRIP_HEIGHT(std::int64_t k) { return TUBE_LAYOUT.SealStripHeight(k); }
inline float& SEAL_STRIP_ANGLE(std::int64_t k) { return TUBE_LAYOUT.SealStripAngle(k); }
inline float& SEAL_STRIP_ORIENTATION(std::int64_t k) { return TUBE_LAYOUT.SealStripOrient(k); }
