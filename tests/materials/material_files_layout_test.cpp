// The built ASME material files read back byte by byte against the layout:
// a 4000-byte index of 16-bit keys and 1220-byte records (240 bytes of
// reals, 240 characters, 740 bytes of reals), all little-endian.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "test_support.h"

namespace {

const std::string kPda = std::string(QEL_STAGED_INSTALL) + "DAT/PDA/";

std::int16_t key(const std::string& index, int k) {
    const auto* p = reinterpret_cast<const unsigned char*>(index.data()) + 2 * (k - 1);
    return static_cast<std::int16_t>(p[0] | (p[1] << 8));
}

float real_at(const std::string& data, std::size_t offset) {
    const auto* p = reinterpret_cast<const unsigned char*>(data.data()) + offset;
    const std::uint32_t bits = p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
    float v;
    std::memcpy(&v, &bits, 4);
    return v;
}

// Byte offset of word w (1..60 or 121..305) in record k.
std::size_t word_offset(int k, int w) {
    const std::size_t record = static_cast<std::size_t>(k - 1) * 1220;
    return record + (w <= 60 ? 4 * static_cast<std::size_t>(w - 1) : 480 + 4 * static_cast<std::size_t>(w - 121));
}

int record_of(const std::string& index, int material) {
    for (int k = 1; k <= 2000; ++k)
        if (key(index, k) == material) return k;
    return 0;
}

TEST(AsmeMaterialFiles, IndexIsOneRecordOf2000KeysEndingInEmptyEntries) {
    const std::string index = read_file(kPda + "N_ASMEI.PDA");
    const std::string data = read_file(kPda + "N_ASMEP.PDA");
    ASSERT_EQ(index.size(), 4000u);
    ASSERT_EQ(data.size() % 1220, 0u);
    const int records = static_cast<int>(data.size() / 1220);
    ASSERT_GT(records, 0);
    for (int k = 1; k <= records; ++k) {
        EXPECT_GT(key(index, k), 1000) << "entry " << k;
        // Every record carries its own number in word 1 and a unit system 1 or 2.
        EXPECT_EQ(real_at(data, word_offset(k, 1)), static_cast<float>(key(index, k)));
        const float units = real_at(data, word_offset(k, 2));
        EXPECT_TRUE(units == 1.0f || units == 2.0f) << "record " << k;
    }
    for (int k = records + 1; k <= 2000; ++k) ASSERT_EQ(key(index, k), 0) << "entry " << k;
}

TEST(AsmeMaterialFiles, Sa516Grade70RecordHoldsItsTextAndAllowableCurveWhereTheLayoutSays) {
    const std::string index = read_file(kPda + "N_ASMEI.PDA");
    const std::string data = read_file(kPda + "N_ASMEP.PDA");
    const int k = record_of(index, 1109);
    ASSERT_GT(k, 0);
    const std::size_t base = static_cast<std::size_t>(k - 1) * 1220;
    EXPECT_EQ(real_at(data, word_offset(k, 2)), 1.0f);   // US customary record
    EXPECT_EQ(real_at(data, word_offset(k, 4)), 51.0f);  // plate class
    EXPECT_EQ(real_at(data, word_offset(k, 20)), 38.0f); // SA-516 70 minimum yield, ksi
    EXPECT_EQ(real_at(data, word_offset(k, 21)), 70.0f); // minimum tensile, ksi
    // Characters 1-80 long name, 81-120 short name, then the second name set.
    EXPECT_EQ(data.substr(base + 240, 10), "SA-516 Gr.");
    EXPECT_EQ(data.substr(base + 240 + 80, 12), "SA-516 70   ");
    EXPECT_EQ(data.substr(base + 240 + 200, 9), "SA-516 70");
    // Allowable-stress curve at word 146: T1, T2, step, Tmax, values from 100 F.
    EXPECT_EQ(real_at(data, word_offset(k, 146)), -20.0f);
    EXPECT_EQ(real_at(data, word_offset(k, 147)), 100.0f);
    EXPECT_EQ(real_at(data, word_offset(k, 148)), 50.0f);
    EXPECT_EQ(real_at(data, word_offset(k, 149)), 1000.0f);
    EXPECT_EQ(real_at(data, word_offset(k, 150)), 20.0f);   // -20 to 100 F
    EXPECT_EQ(real_at(data, word_offset(k, 153)), 0.0f);    // 250 F: not tabulated, missing
    EXPECT_FLOAT_EQ(real_at(data, word_offset(k, 160)), 19.4f);  // 600 F
    EXPECT_FLOAT_EQ(real_at(data, word_offset(k, 168)), 2.5f);   // 1000 F
}

}  // namespace
