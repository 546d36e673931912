// The shared conversion of an input real to a whole number: cut toward zero,
// clamped at the ends of the range, NaN as 0.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "common/whole_number.h"

namespace {

constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();
constexpr int kMaxInt = std::numeric_limits<int>::max();
constexpr int kMinInt = std::numeric_limits<int>::min();

struct Case {
    float input;  // as an input item holds it
    std::int64_t wide;
    int narrow;
};

TEST(WholeNumber, CutsTowardZeroAndClampsOutOfRange) {
    const Case cases[] = {
        {1.0e30f, kMax64, kMaxInt},            // far above both ranges
        {-1.0e30f, kMin64, kMinInt},           // far below both ranges
        {std::nanf(""), 0, 0},                 // not a number: 0
        {2.7f, 2, 2},                          // cut, not rounded
        {-2.7f, -2, -2},                       // toward zero, not down
        {0.0f, 0, 0},
        {std::numeric_limits<float>::infinity(), kMax64, kMaxInt},
        {-std::numeric_limits<float>::infinity(), kMin64, kMinInt},
        {3.0e9f, 3000000000, kMaxInt},         // fits 64 bits, not 32
        {-3.0e9f, -3000000000, kMinInt},
        {9.9999999e10f, 99999997952, kMaxInt}, // item 454 of the slow run; float holds 99999997952
    };
    for (const Case& c : cases) {
        EXPECT_EQ(whole_number(c.input), c.wide) << c.input;
        EXPECT_EQ(whole_int(c.input), c.narrow) << c.input;
    }
}

// The ends themselves: 2^63 is the first double out of range, -2^63 the last
// one in it; for int the range ends are exact in a double.
TEST(WholeNumber, TheEdgesOfTheRangesConvertExactly) {
    EXPECT_EQ(whole_number(9223372036854775808.0), kMax64);
    EXPECT_EQ(whole_number(9223372036854774784.0), 9223372036854774784);  // the double below 2^63
    EXPECT_EQ(whole_number(-9223372036854775808.0), kMin64);
    EXPECT_EQ(whole_int(2147483647.9), kMaxInt);
    EXPECT_EQ(whole_int(2147483648.0), kMaxInt);
    EXPECT_EQ(whole_int(-2147483648.9), kMinInt);
    EXPECT_EQ(whole_int(-2147483649.0), kMinInt);
    static_assert(whole_number(-0.5) == 0 && whole_int(1e300) == kMaxInt);
}

}  // namespace
