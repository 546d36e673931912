// What a run of the fixed-tubesheet analysis changes outside itself: the
// blocks it reads and writes, saved once and put back after each trial run,
// so trial runs at other pressures leave the design run's state as it was.
#pragma once

#include <cstdint>

// The copies live in buffers kept for the process (one state at a time): a
// design saves about 350 kB of blocks that any routine may write, compared
// and put back where they differ. The case snapshots and the save copy of the
// result tables, which a trial rewrites only in part and which have one
// writer each, are kept apart: their writers announce a change (below), the
// first change after the save keeps the part as it was, and a restore puts
// back the parts changed since the last one.
class UhxFixedState {
public:
    UhxFixedState() = default;
    ~UhxFixedState();
    UhxFixedState(const UhxFixedState&) = delete;
    UhxFixedState& operator=(const UhxFixedState&) = delete;

    // Copies every block the analysis changes.
    void save();
    // Puts the copies back (nothing before the first save).
    void restore() const;
};

// Copies tables 0-102 into the save block (end of a main run) or back (end
// of an allowable-pressure run).
void uhx_save_results();
void uhx_restore_results();

// Called by the writer of the case snapshot `index` (uhx_snapshot_index,
// from 1) and its cone terms before it writes them.
void uhx_case_snapshot_changing(std::int64_t index);
// Called before table `n` (0-102) of the save copy of the result tables is
// written.
void uhx_saved_table_changing(int n);
