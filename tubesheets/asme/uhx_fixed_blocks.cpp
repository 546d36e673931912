#include "tubesheets/asme/uhx_fixed_blocks.h"

#include <algorithm>

#include "common/run_reset.h"
#include "tubesheets/asme/uhx_fixed_outcome.h"

UhxResultTablesBlock UHX_RESULT_TABLES;
UhxResultSaveBlock UHX_RESULT_SAVE;
UhxCaseStoreBlock UHX_CASE_STORE;
UhxCaseTableBlock UHX_CASE_TABLE;
UhxFailBlock UHX_FAIL_BLOCK;
UhxShellPartsBlock UHX_SHELL_PARTS;
UhxFixedWork UHX_FIXED_WORK;

namespace {
std::int64_t side_gave_up[kUhxSides] = {};
}  // namespace

std::int64_t& UHX_SIDE_GAVE_UP(std::int64_t side) { return side_gave_up[side == 2 ? 1 : 0]; }

// The blocks are large (the case store alone is about 480 kB), so they are
// cleared in place rather than through a temporary.
void uhx_reset_blocks() {
    clear_run_block(UHX_RESULT_TABLES);
    clear_run_block(UHX_RESULT_SAVE);
    clear_run_block(UHX_CASE_STORE);
    clear_run_block(UHX_CASE_TABLE);
    clear_run_block(UHX_FAIL_BLOCK);
    clear_run_block(UHX_SHELL_PARTS);
    UHX_FIXED_WORK = {};
    side_gave_up[0] = side_gave_up[1] = 0;
}

static const RunReset reset_uhx_fixed_blocks{uhx_reset_blocks};

void uhx_clear_side(UhxCaseTable& table, std::int64_t side) {
    if (side < 1 || side > kUhxSides) {
        // Word by word, so that the table's own check names the bad side.
        for (std::int64_t k = 1; k <= kUhxConditions; ++k)
            for (std::int64_t c = 1; c <= kUhxCases; ++c)
                for (std::int64_t v = 1; v <= kUhxVariants; ++v) table(uhx_case_word(v, side, c, k)) = 0.0f;
        return;
    }
    // The variants of a case and condition are adjacent words: one short run
    // each (a main call clears about 150 tables a side).
    float* const words = table.begin();
    for (std::int64_t k = 1; k <= kUhxConditions; ++k)
        for (std::int64_t c = 1; c <= kUhxCases; ++c)
            std::fill_n(words + (uhx_case_word(1, side, c, k) - 1), kUhxVariants, 0.0f);
}

void uhx_clear_side_results(std::int64_t side) {
    for (UhxCaseTable& t : UHX_RESULT_TABLES.tables) uhx_clear_side(t, side);
    for (int m = 1; m <= 32; ++m) uhx_clear_side(UHX_CASE_STORE.store(m), side);
    uhx_clear_side(UHX_SHELL_PARTS.stress, side);
    uhx_clear_side(TUBE_JOINT_DATA_BLOCK.tube_force, side);
    for (std::int64_t k = 0; k < kUhxConditions; ++k) {
        UHX_CASE_STORE.searched[side - 1][k] = 0;
        UHX_CASE_STORE.searched_upper[side - 1][k] = UHX_CASE_STORE.searched_lower[side - 1][k] = 0.0f;
        UHX_CASE_STORE.own_gamma[side - 1][k] = 0.0f;
        UHX_CASE_STORE.own_case[side - 1][k] = 0;
    }
}
