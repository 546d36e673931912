// The one reset of the engine's run state.
//
// Every call of an entry point begins with `reset_run_state`, which puts every
// registered block back to its load-time contents, so a second design in the
// same process starts where the first did. A block registers once, beside its
// definition:
//
//     static const RunReset reset_master{[] { COMPONENT_MASTER = {}; }};
//
// What the host relies on across calls is kept by its block's own reset, and
// nothing else is. The complete list:
//   - the report counter of RUN_CONTROL (rc::kReportCounter), which numbers
//     the output passes of the process (the run letter of the page headings).
#pragma once

#include <cstddef>
#include <type_traits>

using RunResetFn = void (*)();

struct RunReset {
    explicit RunReset(RunResetFn fn);
};

// Runs every registered reset, in registration order.
void reset_run_state();

// Zeroes a large block whose load-time contents are all zero bytes. At the
// first reset of the process its whole pages are handed back to the system
// instead of written: a fresh process has never touched most of them, and
// writing would fault in every page of the block where a run uses a few
// (they read as their load-time bytes, zero, again when touched). Later
// resets write zeros over the pages touched since, in memory or swapped out,
// as the process's page map tells them (over the whole block when it cannot):
// a page never touched still reads as zero.
void clear_run_bytes(void* block, std::size_t size);
template <class Block>
void clear_run_block(Block& block) {
    static_assert(std::is_trivially_copyable_v<Block>);
    clear_run_bytes(static_cast<void*>(&block), sizeof(Block));
}

// Puts a block back to `image`, its load-time contents, writing only the
// pages of it that differ: a page a run left as it was loaded is only read.
// A process made by fork shares its parent's pages until it writes them, so
// a reset that wrote the whole block would copy every page of it.
void restore_run_bytes(void* block, const void* image, std::size_t size);
template <class Block>
void restore_run_block(Block& block, const Block& image) {
    static_assert(std::is_trivially_copyable_v<Block>);
    restore_run_bytes(static_cast<void*>(&block), static_cast<const void*>(&image), sizeof(Block));
}
