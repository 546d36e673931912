// The design loop of the floating-head tubesheet analysis, from its first
// analysis to the final step.
#pragma once

#include <cstdint>

void floating_design_loop(float& thickness, std::int64_t& flag);

// While one lives, a call whose plate is given ends, without its results
// step, at the first case of its sweep that fails a check no later step can
// pass again (the call's outcome fails whatever follows); its outcome then
// says only that it failed, with the cases run so far, and its tables are
// part-filled. The next full call writes every word the stop left before
// reading it.
class FloatingFailureStop {
public:
    FloatingFailureStop();
    ~FloatingFailureStop();
    FloatingFailureStop(const FloatingFailureStop&) = delete;
    FloatingFailureStop& operator=(const FloatingFailureStop&) = delete;
    // The last call under this stop ended at a failed case.
    bool stopped() const;
};
