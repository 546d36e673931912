// The shipped U-tube example with a conical front head welded to the
// tubesheet, BEU_CONE, run as the host runs it: the conical channel's
// diameter comes from the cone's own section and the report shows the cone's
// diameter, length and the length it needs with the analysis's values.
#include <gtest/gtest.h>

#include <string>

#include "common/raw_input.h"
#include "engine/qel.h"
#include "test_support.h"

namespace {

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Cone 610 mm OD x 10 mm, allowance 3 mm, 30 deg, the 114.3 mm nozzle at
// its small end:
//   Dc (corroded) = 610 - 2 (10 - 3) = 596 mm, uncorroded 590 mm; tc 7 / 10 mm;
//   Dk = 590 + 2 x 3 = 596 mm; length (610 - 114.3) / (2 tan 30) = 429.27 ->
//   430 mm; lk = 0.7 (sqrt(596 x 7 / cos 30) + sqrt(596 x 7 / cos 30)) = 97.17 mm.
// Before the cone's section gave its diameter, Dc read 0 and lk was not a number.
TEST(UtubeConeExample, ConicalChannelFromTheConesOwnSection) {
    capture_host();
    RAW_INPUT_BLOCK = {};
    TempFolder work;
    ScopedTmpdir temp;
    const std::string name = "BEU_CONE";
    const std::string input = work.file(name + ".ZTT");
    write_file(input, read_file(std::string(QEL_SOURCE_DIR) + "/examples/" + name + ".ZTT"));
    QEL(0, QEL_STAGED_INSTALL, input.c_str(), "batch", name.c_str(), work.file(name + ".ZTR").c_str());
    const std::string results = read_file(work.file(name + ".ZTR"));
    const std::string report = read_file(work.file(name + ".ZTO"));

    EXPECT_FALSE(has(results, "Message,Error")) << results;
    EXPECT_TRUE(has(report, " Channel inside diameter .......... Dc        596 mm             590 mm"));
    EXPECT_TRUE(has(report, " Channel thickness ................ tc        7 mm               10 mm"));
    EXPECT_TRUE(has(report, " Half-apex angle of the cone ................... alpha               30 deg"));
    EXPECT_TRUE(has(report, " Diameter of the cone .......................... Dk           596 mm"));
    EXPECT_TRUE(has(report, " Length of the cone ............................              430 mm"));
    EXPECT_TRUE(has(report, "                                                 lk           97.17 mm"));
    EXPECT_FALSE(has(report, "NaN"));
    RAW_INPUT_BLOCK = {};
}

}  // namespace
