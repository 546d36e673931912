// The state the fixed-tubesheet rating puts back after each trial run: every
// block must end byte for byte as it was at the save, after one trial or
// several, whatever parts of the case snapshots and of the save copy the
// trials rewrote, and a later save in the same process must not put back an
// earlier one's state.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "common/load_case_component_data.h"
#include "common/raw_input.h"
#include "common/run_reset.h"
#include "tubesheets/asme/uhx_fixed_blocks.h"
#include "tubesheets/asme/uhx_trial_state.h"

namespace {

template <class Block>
std::vector<unsigned char> bytes_of(const Block& block) {
    const auto* at = reinterpret_cast<const unsigned char*>(&block);
    return {at, at + sizeof(Block)};
}

struct Image {
    std::vector<unsigned char> store, save, tables, input, load_cases;
    bool operator==(const Image&) const = default;
};
Image image() {
    return {bytes_of(UHX_CASE_STORE), bytes_of(UHX_RESULT_SAVE), bytes_of(UHX_RESULT_TABLES), bytes_of(RAW_INPUT_BLOCK),
            bytes_of(TS_COM_RESULTS)};
}

// What a writer of the load-case results does: count the write, then write.
void write_load_cases(float value) {
    ++TS_COM_RESULTS_WRITES;
    TS_COM_RESULTS.count = value;
    TS_COM_RESULTS.result(3)(2, 50) = value;
}

// What the analysis's case end does with a snapshot: announce it, then
// rewrite the record words and the cone terms.
void write_snapshot(std::int64_t c, std::int64_t v, std::int64_t s, std::int64_t k, float value) {
    uhx_case_snapshot_changing(uhx_snapshot_index(c, v, s, k));
    UHX_CASE_SNAPSHOT(c, v, s, k).fill(value);
    UHX_CASE_CONE_TERMS(c, v, s, k).fill(value);
}

// A trial: a main pass's snapshots, results and save copy, and the load-case
// results (the input items it only reads).
void trial(float value, std::int64_t last_case) {
    for (std::int64_t c = 1; c <= last_case; ++c) write_snapshot(c, 1, 1, 1, value + static_cast<float>(c));
    UHX_RESULT(45, 1, 1, 2, 1) = value;
    UHX_RESULT(7, 2, 1, 13, 2) = value;
    UHX_RESULT(110, 1, 1, 1, 1) = value;
    uhx_save_results();
    if (last_case % 2 == 1) write_load_cases(value);
}

class UhxTrialState : public ::testing::Test {
protected:
    void SetUp() override { reset_run_state(); }
    void TearDown() override { reset_run_state(); }
};

TEST_F(UhxTrialState, EveryTrialEndsAsTheSave) {
    // The design run's state: snapshots of both sides, tables and their copy.
    for (std::int64_t c = 1; c <= 4; ++c) {
        write_snapshot(c, 1, 1, 1, 10.0f * static_cast<float>(c));
        write_snapshot(c, 2, 2, 2, -1.0f * static_cast<float>(c));
    }
    UHX_RESULT(45, 1, 1, 2, 1) = 0.75f;
    UHX_RESULT(102, 1, 1, 1, 1) = 2.5f;
    uhx_save_results();
    UHX_RESULT(3, 1, 1, 1, 1) = 9.0f;  // after the copy: the two differ at the save
    RAW_INPUT(100) = 1.0f;
    const Image design = image();

    UhxFixedState state;
    state.restore();  // nothing saved yet: nothing changes
    EXPECT_EQ(image(), design);
    state.save();
    // Trials of different reach, each put back, the same parts rewritten
    // again after a restore.
    const std::int64_t reach[] = {3, 6, 13, 1};
    for (const std::int64_t last_case : reach) {
        trial(100.0f * static_cast<float>(last_case), last_case);
        EXPECT_NE(image(), design);
        state.restore();
        EXPECT_EQ(image(), design) << "after a trial to case " << last_case;
    }
}

TEST_F(UhxTrialState, ALaterSavePutsBackItsOwnState) {
    write_snapshot(2, 1, 1, 1, 5.0f);
    write_load_cases(6.0f);  // cleared by the reset below
    {
        UhxFixedState state;
        state.save();
        trial(7.0f, 4);
        state.restore();
    }
    // The next design of the process, from another state.
    reset_run_state();
    write_snapshot(3, 1, 1, 1, 8.0f);
    UHX_RESULT(45, 1, 1, 2, 1) = 4.0f;
    uhx_save_results();
    RAW_INPUT(100) = 3.0f;
    const Image design = image();
    UhxFixedState state;
    state.save();
    trial(11.0f, 5);
    state.restore();
    EXPECT_EQ(image(), design);
    // Once the state has ended, changes are the run's own.
    UhxFixedState ended;
    {
        UhxFixedState other;
        other.save();
    }
    write_snapshot(3, 1, 1, 1, 12.0f);
    ended.restore();
    EXPECT_EQ(UHX_CASE_SNAPSHOT(3, 1, 1, 1)(1), 12.0f);
}

}  // namespace
