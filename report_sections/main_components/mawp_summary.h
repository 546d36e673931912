// B_OMAWPS: the MAWP summary pages of the section "DetMAWP-MDMT-HY";
// destination: the 3-character destination code ("DO "). One row per listed
// pressure-bearing component with its MAWP at the design and at the test
// temperature, the temperature and allowable stress behind each, and a mark
// on the component that governs each side; 14 rows a form, the first form
// "B_MA0080", every further one "B_MA0081", a page heading (for its page
// break) after every third form.
//
// Also the side pass and row listing that B_OMAWPT (mawp_results.h) shares.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "common/fixed_array.h"

void B_OMAWPS(std::string_view destination);

// Side codes by component: 0 not listed, 1 shell side, 2 tube side, 3 both
// sides, 4 the side of the nozzle, 5 the bolting's own rule.
using MawpSideCodes = Array1<int, 200>;

// The starting side tables: the summary pages start the tubesheets and the
// side slots 124, 125 on both sides (3); the results start them on the
// shell and the tube side.
enum class MawpSideStart { kSummary, kResults };

// Lowest MAWP of each side at the design and at the test temperature, in
// the run's stress unit; 999999 while no value entered.
struct MawpMinima {
    float shell_design = 999999.0f;
    float tube_design = 999999.0f;
    float shell_test = 999999.0f;
    float tube_test = 999999.0f;
};

// The side pass: sets `sides` from the starting table, re-codes the
// nozzle parts and the bolting, leaves the tubesheets 11-14 on the shell
// side and the slots 124, 125 on the tube side, and collects the minima of
// each side over the rows listed on it (mawp_rows), merged for an exchanger
// without a bundle. Only positive MAWP values enter a minimum (no value is
// 0).
MawpMinima mawp_side_pass(MawpSideStart start, MawpSideCodes& sides);

// One listed row: the component whose MAWP_TABLE values it shows (a
// component, or one of the slots 121-125 after 101, 6, 18, 11, 12), the
// component whose name it shows, and its side code.
struct MawpRow {
    int values = 0;
    int name = 0;
    int side = 0;
    // A nozzle's pad showing its opening's values (the nozzle's row): no
    // lowest mark and no place in a side's minimum or the governing list of
    // its own; a value below the design pressure is marked "*" as there.
    bool of_opening = false;
};
// The rows of the MAWP list in component order.
std::vector<MawpRow> mawp_rows(const MawpSideCodes& sides);

// The side letter of a side code (the first letter of the shell-side or
// tube-side text), blank for other codes and for an exchanger without a
// bundle.
char mawp_side_letter(int side);

// The mark of a row's MAWP: "*" for the shell side's minimum (side 1), "+"
// for the tube side's (side 2), "*" for either without a bundle; blank
// otherwise.
char mawp_mark(int side, float mawp, float shell_minimum, float tube_minimum);

// A row's MAWP against its side's design pressure: below it at the design
// temperature (`design`) or, new and cold, at the test temperature (`test`),
// and the message that tells it (0: none). One decision for the row's
// failure mark and its message: 967 for a nozzle flange whose rating is
// below its design pressure (its own rule records it), 717 for any other
// part below at the design temperature, 2141 at the test temperature only.
struct MawpShortfall {
    bool design = false, test = false;
    std::int64_t message = 0;
};
MawpShortfall mawp_shortfall(const MawpRow& row);

// Records the row's 717 or 2141 for the part the row names, with its MAWP
// and its side's design pressure.
void record_mawp_shortfall(const MawpRow& row);

// The component whose rating the MAWP of `component` takes (a mating flange
// designed in its flange's call), 0 where its MAWP is its own.
int mawp_rated_with(int component);
