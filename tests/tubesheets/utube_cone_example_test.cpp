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

// Cone 610 mm OD, allowance 3 mm, c1 0.4 mm, 30 deg, 4 N/mm2, K 137.9
// N/mm2, the 114.3 mm nozzle at its small end, rated at its large end (AD
// 2000 B2, Dk = 610 mm): the coefficient rule stops at 11.4 mm; the edge
// zone x = 0.7 sqrt(610 x 8 / cos 30) = 52.5 mm, De = 610 - 2 (11.4 + 0.5 x
// 52.5) = 534.7 mm, s' = 534.7 x 4 / (2 x 137.9 - 4) / cos 30 + 3.4 = 12.49
// -> 13 mm (on the mean (610 + 114.3)/(2 cos 30) = 418.2 mm it was 10 mm):
//   Dc (corroded) = 610 - 2 (13 - 3) = 590 mm, uncorroded 584 mm; tc 10 / 13 mm;
//   Dcone = 584 + 2 x 3 = 590 mm; length (610 - 114.3) / (2 tan 30) = 429.27 ->
//   430 mm; lk = 0.7 (sqrt(590 x 10 / cos 30) + sqrt(590 x 10 / cos 30)) = 115.55 mm.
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
    EXPECT_TRUE(has(report, " Channel inside diameter .......... Dc        590 mm             584 mm"));
    EXPECT_TRUE(has(report, " Channel thickness ................ tc        10 mm              13 mm"));
    EXPECT_TRUE(has(report, " Half-apex angle of the cone ................... alpha               30 deg"));
    EXPECT_TRUE(has(report, " Diameter of the cone .......................... Dcone        590 mm"));
    EXPECT_TRUE(has(report, " Length of the cone ............................              430 mm"));
    EXPECT_TRUE(has(report, "                                                 lk           115.55 mm"));
    EXPECT_FALSE(has(report, "NaN"));
    RAW_INPUT_BLOCK = {};
}

}  // namespace
