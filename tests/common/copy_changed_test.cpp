// Putting a saved block back by its changed spans: the block must end byte
// for byte as the saved copy, whatever span a change falls in, including the
// last, shorter one.
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "common/copy_changed.h"

namespace {

struct Case {
    std::size_t size;                 // bytes in the block
    std::vector<std::size_t> changed;  // bytes a run changed since the save
};

TEST(CopyChanged, BlockEndsAsTheSavedCopy) {
    const Case cases[] = {
        {0, {}},
        {1, {0}},
        {511, {0, 510}},
        {512, {511}},
        {513, {512}},             // the one byte past 512
        {5000, {0, 1023, 4999}},  // first, middle and last byte of a short block
        {4096, {}},               // nothing changed
        {20000, {8191, 8192}},    // the last byte of a long span and the first of the next
        {20000, {19999}},         // only the short last span
        {16384, {}},
    };
    for (const Case& c : cases) {
        std::vector<unsigned char> saved(c.size);
        for (std::size_t i = 0; i < c.size; ++i) saved[i] = static_cast<unsigned char>(i * 7 + 3);
        std::vector<unsigned char> live = saved;
        for (const std::size_t at : c.changed) live[at] = static_cast<unsigned char>(live[at] ^ 0x5A);
        copy_changed(live.data(), saved.data(), c.size);
        EXPECT_EQ(live, saved) << "size " << c.size;
    }
}

}  // namespace
