// The bundle set-up on the run path, through the entry point: BEM (24 in x
// 3/8 in shell, 3/4 in tubes, class M rear head), BEU (the same bundle in
// millimetres with a U-tube rear head) and an exchanger without a bundle.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "bundle/bundle_setup.h"
#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/tube_layout.h"
#include "engine/qel.h"
#include "test_support.h"

namespace {

// Runs examples/`name`.ZTT through QEL; the blocks stay as the run left them.
std::string run_example(const std::string& name, TempFolder& work) {
    capture_host();
    RAW_INPUT_BLOCK = {};
    const std::string input = work.file(name + ".ZTT");
    write_file(input, read_file(std::string(QEL_SOURCE_DIR) + "/examples/" + name + ".ZTT"));
    const std::string results = work.file(name + ".ZTR");
    QEL(0, QEL_STAGED_INSTALL, input.c_str(), "batch", name.c_str(), results.c_str());
    return read_file(results);
}

bool has(const std::string& text, const std::string& line) { return text.find("\n" + line) != std::string::npos; }

// The value of scalar `key`; NaN when the key is not there.
double scalar(const std::string& text, const std::string& key) {
    const std::size_t at = text.find("\n" + key + ",");
    if (at == std::string::npos) return std::nan("");
    return std::stod(text.substr(at + key.size() + 2));
}

// The elements of integer array `key`, summed.
std::int64_t array_sum(const std::string& text, const std::string& key) {
    const std::size_t at = text.find("\n" + key + ",0,");
    if (at == std::string::npos) return -1;
    std::size_t line = text.find('\n', at + 1);
    const long n = std::stol(text.substr(at + key.size() + 4));
    std::int64_t sum = 0;
    for (long k = 0; k < n; ++k) {
        const std::size_t next = text.find('\n', line + 1);
        sum += std::strtoll(text.c_str() + line + 1, nullptr, 10);
        line = next;
    }
    return sum;
}

// BEM: TEMA OTL 23.25 - 3/16 - 1/4 = 22.8125 in (class M), baffles 23.25 -
// 3/16 = 23.0625 in, baffle thickness 3/16 in before rounding, six tie rods
// of 3/8 in; the tube count is the layout's; no given OTL, so no 177.
TEST(BundleExamples, Bem) {
    TempFolder work;
    ScopedTmpdir temp;
    const std::string r = run_example("BEM_CS", work);
    EXPECT_TRUE(has(r, "TubeOTL,22.812500,0")) << r;
    EXPECT_FLOAT_EQ(ZOD(comp::kBaffles), 23.0625f);
    EXPECT_FLOAT_EQ(BUNDLE_SETUP_WORDS.tema(24), 0.1875f);
    EXPECT_TRUE(has(r, "TieRodDia,0.375000,0"));
    EXPECT_EQ(ZNO(comp::kTieRods), 6.0f);
    const double count = scalar(r, "TubeNumForAll");
    EXPECT_GT(count, 0.0);
    EXPECT_EQ(scalar(r, "TubeNum"), count);
    EXPECT_EQ(array_sum(r, "TubeNumPerRow"), static_cast<std::int64_t>(count));
    EXPECT_EQ(scalar(r, "TubePassLoutType"), 3.0);
    EXPECT_GT(DSKIO_INDEX.first_record(39), 0);
    EXPECT_EQ(DSKIO_INDEX.record_count(39), 2);
    EXPECT_EQ(r.find(" 177;"), std::string::npos);
}

// BEU: the first bend at three tube ODs, 3 x 19.05 = 57.15 mm; every tube of
// the upper half is bent down to its mirror, so the U-tubes are half the
// tube holes.
TEST(BundleExamples, Beu) {
    TempFolder work;
    ScopedTmpdir temp;
    const std::string r = run_example("BEU_CS", work);
    const std::size_t at = r.find("\nUBendDia,0,");
    ASSERT_NE(at, std::string::npos) << r;
    const std::size_t first = r.find('\n', at + 1) + 1;
    EXPECT_NEAR(std::stod(r.substr(first)), 57.15, 1e-3);
    const double count = scalar(r, "TubeNumForAll");
    EXPECT_GT(count, 0.0);
    EXPECT_EQ(2 * array_sum(r, "UBendNum"), static_cast<std::int64_t>(count));
}

// No bundle: the set-up is not called, and no layout key is written.
TEST(BundleExamples, NoBundle) {
    TempFolder work;
    ScopedTmpdir temp;
    const std::string r = run_example("NOBUNDLE", work);
    for (const char* key : {"TubeNumForAll", "TubeNumPerRow", "TubePassLoutType", "UBendDia", "ImpPltTks",
                            "TieRodDia", "TubeLocX"})
        EXPECT_EQ(r.find(std::string("\n") + key + ","), std::string::npos) << key;
    EXPECT_EQ(DSKIO_INDEX.first_record(39), 0);
}

}  // namespace
