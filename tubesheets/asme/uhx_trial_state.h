// What a run of the fixed-tubesheet analysis changes outside itself: the
// blocks it reads and writes, saved once and put back after each trial run,
// so trial runs at other pressures leave the design run's state as it was.
#pragma once

#include <cstdint>

// The copies live in buffers kept for the process (one state at a time): a
// design saves about 190 kB of blocks that any routine may write, compared
// and put back where they differ, and the load-case results (40 kB), put
// back only after their writers ran. The case snapshots (416 kB), which a trial
// rewrites only in part and which have one writer, are kept apart: their
// writer announces a change (below), the first change after the save keeps
// the snapshot as it was, and a restore puts back those changed since the
// last one. The save copy of the result tables is not written while a state
// is kept (uhx_save_results).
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

// Copies tables 0-102 into the save block (end of a main run, but for the
// rating's trials while a state is kept) or back (end of an
// allowable-pressure run, which never runs while a state is kept).
void uhx_save_results();
void uhx_restore_results();

// Called by the writer of the case snapshot `index` (uhx_snapshot_index,
// from 1) and its cone terms before it writes them.
void uhx_case_snapshot_changing(std::int64_t index);
