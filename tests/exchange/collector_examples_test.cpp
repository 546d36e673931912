// Every shipped example through the entry point hands its component tables
// back: the designation with the exchanger's letters, the tubes of the input,
// nozzle flanges, fittings and the drawing geometry in its results file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "collector_fixture.h"
#include "common/raw_input.h"
#include "engine/qel.h"
#include "test_support.h"

namespace {

using collector_test::block;
using collector_test::keys;
using collector_test::Lines;
using collector_test::split_lines;

TEST(CollectorExamples, EveryExampleWritesItsTablesIntoItsResultsFile) {
    struct Example {
        const char* name;
        const char* letters;  // end of the TEMA designation
        const char* tube_od;  // "" without a tube bundle
    };
    const Example examples[] = {
        {"BEM_CS", "  BEM", "TubeOD,0.750000,0"},
        {"BEU_CS", "  BEU", "TubeOD,19.049999,0"},  // 0.75 in as a 4-byte real in mm
        {"AES_CS", "  AES", "TubeOD,0.750000,0"},
        {"AKT_CS", "  AKT", "TubeOD,25.400000,0"},
        {"NOBUNDLE", "  NEN", ""},
    };
    for (const Example& e : examples) {
        capture_host();
        TempFolder work;
        ScopedTmpdir temp;
        RAW_INPUT_BLOCK = {};
        const std::string input = work.file(std::string(e.name) + ".ZTT");
        write_file(input, read_file(std::string(QEL_SOURCE_DIR) + "/examples/" + e.name + ".ZTT"));
        const std::string results = work.file(std::string(e.name) + ".ZTR");
        QEL(0, QEL_STAGED_INSTALL, input.c_str(), "batch", e.name, results.c_str());
        const Lines r = split_lines(read_file(results));
        const Lines k = keys(r);
        const auto has = [&k](const char* key) { return std::find(k.begin(), k.end(), key) != k.end(); };

        const Lines designation = block(r, "TemaDesign");
        ASSERT_EQ(designation.size(), 1u) << e.name;
        EXPECT_NE(designation.front().find(e.letters), std::string::npos) << e.name << ": " << designation.front();
        const bool bundle = std::string(e.tube_od).size() > 0;
        EXPECT_EQ(block(r, "TubeOD"), bundle ? Lines{e.tube_od} : Lines{}) << e.name;
        for (const char* key : {"DesPressSS", "DesignCodeSpec", "NozFlgRatSS", "ArNozFlgType", "ArCompFittings",
                                "ShlCylOD", "ShlInletOrient", "ShlOutletOrient"})
            EXPECT_TRUE(has(key)) << e.name << " " << key;
        // The body flanges and the tube-side data of an exchanger with a bundle.
        EXPECT_EQ(has("ArFlgType"), bundle) << e.name;
        EXPECT_EQ(has("DesPressTS"), bundle) << e.name;
        // The hand-back comes after the collectors of the output driver.
        const auto at = [&k](const char* key) { return std::find(k.begin(), k.end(), key) - k.begin(); };
        EXPECT_LT(at("ArCompFittings"), at("ShlCylOD")) << e.name;
    }
    RAW_INPUT_BLOCK = {};
    platform_reset();
}

}  // namespace
