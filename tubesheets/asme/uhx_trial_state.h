// What a run of the fixed-tubesheet analysis changes outside itself: the
// blocks it reads and writes, saved once and put back after each trial run,
// so trial runs at other pressures leave the design run's state as it was.
#pragma once

#include <cstddef>
#include <memory>

class UhxFixedState {
public:
    // Copies every block the analysis changes.
    void save();
    // Puts the copies back (nothing before the first save).
    void restore() const;

private:
    // Not zeroed first: the copy fills every byte (about 850 kB).
    std::unique_ptr<unsigned char[]> bytes_;
    std::size_t size_ = 0;
};
