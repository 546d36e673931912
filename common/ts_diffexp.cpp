#include "common/ts_diffexp.h"

#include "common/run_reset.h"

TsDiffexpBlock TS_DIFFEXP_BLOCK;

// Every run starts from its own temperature cases.
static const RunReset reset_ts_diffexp{[] { TS_DIFFEXP_BLOCK = {}; }};

namespace {
// Index 0 of a one-word table: the table's fault handling gives a scratch
// word and counts the fault.
Array1<float, 1> OUTSIDE;
}  // namespace

float& TS_DIFFEXP(std::int64_t word) {
    OperatingCaseTableBlock& t = OPERATING_CASE_TABLE;
    const std::int64_t rows = kCaseEntries;
    if (word < 1) return OUTSIDE(0);
    if (word <= rows) return t.tube_temperature(word);
    if (word <= 2 * rows) return t.shell_temperature(word - rows);
    if (word <= 3 * rows) return t.tube_pressure(word - 2 * rows);
    if (word <= 4 * rows) return t.shell_pressure(word - 3 * rows);
    if (word <= 56) return t.design(word - 52);
    if (word <= 66) return t.expansion_difference(word - 56);
    if (word <= 76) return t.differential_expansion(word - 66);
    if (word <= kTsDiffexpWords) return t.pd(word - 76);
    return OUTSIDE(0);
}
