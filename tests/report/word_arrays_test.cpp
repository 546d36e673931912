// Fills and moves of 4-byte words, the 16-bit key scan and interpolation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "report/interpolation.h"
#include "common/word_arrays.h"
#include "test_support.h"

namespace {

TEST(WordFills, SetTheFirstNWords) {
    Array1<float, 5> reals;
    B_SETR(reals, 3, 2.5f);
    EXPECT_EQ(reals(3), 2.5f);
    EXPECT_EQ(reals(4), 0.0f);
    // The bit pattern of an integer, so 0 clears a real array.
    B_SETI(reals, 5, 0);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(reals(i), 0.0f);
    B_SETI(reals, 2, 0x3F800000);  // the pattern of 1.0f
    EXPECT_EQ(reals(2), 1.0f);
    Array1<std::int32_t, 4> ints;
    B_SETI(ints, 4, -7);
    EXPECT_EQ(ints(4), -7);
    B_SETI(ints, 0, 9);
    B_SETR(ints, -1, 9.0f);
    EXPECT_EQ(ints(1), -7);
}

TEST(WordFills, NeverWritePastTheArray) {
    clear_index_faults();
    struct {
        Array1<std::int32_t, 3> a;
        std::int32_t after = 11;
    } guarded;
    B_SETI(guarded.a, 10, 5);
    EXPECT_EQ(guarded.a(3), 5);
    EXPECT_EQ(guarded.after, 11);
    EXPECT_EQ(index_fault_count(), 1);
    // From element 2 on: two words remain.
    B_SETI(WordSpan(guarded.a, 2), 2, 8);
    EXPECT_EQ(guarded.a(1), 5);
    EXPECT_EQ(guarded.a(3), 8);
    clear_index_faults();
}

TEST(WordMove, PositionsAreByteOffsetsOfOneBasedWords) {
    Array1<float, 300> a, b;
    for (int i = 1; i <= 300; ++i) a(i) = static_cast<float>(i);
    // (480, a, 1, b, 481): words 1..120 of a to words 121..240 of b.
    B_MOVEW(480, a, 1, b, 481);
    EXPECT_EQ(b(120), 0.0f);
    EXPECT_EQ(b(121), 1.0f);
    EXPECT_EQ(b(240), 120.0f);
    EXPECT_EQ(b(241), 0.0f);
    // Byte position 321 is word 81.
    Array1<float, 300> c;
    B_MOVEW4(8, a, 321, c, 1);
    EXPECT_EQ(c(1), 81.0f);
    EXPECT_EQ(c(2), 82.0f);
    EXPECT_EQ(c(3), 0.0f);
    // Fewer than 4 bytes move nothing.
    Array1<float, 300> d;
    B_MOVEW(3, a, 1, d, 1);
    EXPECT_EQ(d(1), 0.0f);
}

TEST(WordMove, ABlockOfWordsAndAMoveThatWouldLeaveTheTarget) {
    struct Block {
        float pressure;
        float temperature;
        std::int32_t code;
    } block{150.0f, 400.0f, 3};
    Array1<float, 4> record;
    clear_index_faults();
    B_MOVEW(12, ConstWordSpan::of(block), 1, record, 5);  // words 1..3 to 2..4
    EXPECT_EQ(record(2), 150.0f);
    EXPECT_EQ(record(3), 400.0f);
    std::int32_t code = 0;
    std::memcpy(&code, &record(4), 4);
    EXPECT_EQ(code, 3);
    EXPECT_EQ(index_fault_count(), 0);

    struct {
        Array1<float, 4> target;
        float after = 9.0f;
    } guarded;
    B_MOVEW(16, record, 1, guarded.target, 9);  // words 3..6: two fit
    EXPECT_EQ(guarded.target(3), 0.0f);
    EXPECT_EQ(guarded.target(4), 150.0f);
    EXPECT_EQ(guarded.after, 9.0f);
    EXPECT_EQ(index_fault_count(), 1);
    // An absurd byte count moves what fits at once.
    B_MOVEW(std::int64_t{1} << 50, record, 1, guarded.target, 1);
    EXPECT_EQ(guarded.target(2), 150.0f);
    EXPECT_EQ(guarded.after, 9.0f);
    clear_index_faults();
}

TEST(Sscanh, FindsTheBytePositionOfAKey) {
    capture_host();
    const std::int16_t keys[] = {5, 9, 7};
    struct Case {
        std::int64_t first, last, key_size, step;
        std::int16_t key;
        std::int64_t expected;
    };
    const Case cases[] = {
        {1, 6, 2, 2, 7, 5},
        {1, 6, 2, 2, 5, 1},
        {1, 6, 2, 2, 8, 0},
        {1, 6, 2, 4, 9, 0},      // steps of two keys skip key 2
        {1, 4, 2, 2, 7, 0},      // last byte 4: keys 1 and 2 only
        {5, 1, 2, -2, 9, 3},     // a negative step scans downward
        {1, 100, 2, 2, 42, 0},   // never past the table
    };
    for (const auto& c : cases) {
        std::int64_t position = -1;
        SSCANH(keys, c.first, c.last, c.key, c.key_size, c.step, position);
        EXPECT_EQ(position, c.expected) << c.first << ".." << c.last << " key " << c.key;
    }
    EXPECT_TRUE(host_texts(HOST_CONSOLE).empty());
    std::int64_t position = -1;
    SSCANH(keys, 1, 6, 7, 2, 0, position);
    EXPECT_EQ(position, 0);
    SSCANH(keys, 1, 6, 7, 4, 2, position);
    EXPECT_EQ(position, 0);
    EXPECT_EQ(host_texts(HOST_CONSOLE),
              (std::vector<std::string>(2, " ERROR IN USING SSCANH, CONTACT ZTOR")));
}

TEST(Interpolation, StraightLine) {
    EXPECT_FLOAT_EQ(B_LINTP(5.0f, 0.0f, 10.0f, 100.0f, 200.0f), 150.0f);
    EXPECT_FLOAT_EQ(B_LINTP(12.0f, 0.0f, 10.0f, 100.0f, 200.0f), 220.0f);  // beyond the points
}

TEST(Interpolation, LinearAndLogarithmicAxes) {
    struct Case {
        float x1, y1, x2, y2, x, y;
        std::int64_t mode, direction;
        float expected;  // y for direction 1, x for direction 2
        const char* why;
    };
    const Case cases[] = {
        {0, 0, 10, 20, 2.5f, 0, interp::kLinear, 1, 5.0f, "linear"},
        {0, 0, 10, 20, 20.0f, 0, interp::kLinear, 1, 40.0f, "linear beyond the points"},
        {0, 1, 2, 100, 1.0f, 0, interp::kLogY, 1, 10.0f, "log y: halfway is the geometric mean"},
        {1, 0, 100, 2, 10.0f, 0, interp::kLogX, 1, 1.0f, "log x: 10 is halfway from 1 to 100"},
        {1, 1, 100, 10000, 10.0f, 0, interp::kLogLog, 1, 100.0f, "log-log: y = x^2"},
        {0, 0, 10, 20, 0, 5.0f, interp::kLinear, 2, 2.5f, "x from y, linear"},
        {1, 1, 100, 10000, 0, 100.0f, interp::kLogLog, 2, 10.0f, "x from y, log-log"},
        {3, 4, 3, 4, 0, 0, interp::kLinear, 1, 4.0f, "equal points give y1"},
        {3, 4, 3, 4, 0, 0, interp::kLinear, 2, 3.0f, "equal points give x1"},
    };
    for (const auto& c : cases) {
        float x = c.x, y = c.y;
        B_INTERP(c.x1, c.y1, c.x2, c.y2, x, y, c.mode, c.direction);
        EXPECT_NEAR(c.direction == 2 ? x : y, c.expected, 1e-4f * std::fabs(c.expected) + 1e-6f) << c.why;
    }
}

TEST(Interpolation, EqualAbscissaeOrOrdinatesLeaveTheAnswerUnchanged) {
    float x = 5.0f, y = -1.0f;
    B_INTERP(2.0f, 1.0f, 2.0f, 3.0f, x, y, interp::kLinear, 1);
    EXPECT_EQ(y, -1.0f);
    x = -1.0f;
    y = 5.0f;
    B_INTERP(1.0f, 2.0f, 3.0f, 2.0f, x, y, interp::kLinear, 2);
    EXPECT_EQ(x, -1.0f);
}

}  // namespace
