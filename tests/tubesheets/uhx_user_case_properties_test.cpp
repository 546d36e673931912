// A load case the user names with its own metal temperatures (input item
// 1661 = 2) is analysed at them: its tubes, shell and channel take their
// moduli and allowable stresses at the case's tube-side and shell-side
// temperatures, as its tubesheet takes its modulus at the metal temperature
// they give, not at the run's operating temperatures.
#include <gtest/gtest.h>

#include <string>

#include "common/raw_input.h"
#include "engine/qel.h"
#include "test_support.h"
#include "tubesheets/asme/uhx_fixed_blocks.h"
#include "tubesheets/asme/uhx_fixed_section.h"

namespace {

TEST(UhxUserCaseProperties, ANamedCaseTakesItsOwnTemperatures) {
    capture_host();
    TempFolder work;
    ScopedTmpdir temp;
    RAW_INPUT_BLOCK = {};
    const std::string input = work.file("BEM_UC.ZTT");
    write_file(input, read_file(std::string(QEL_SOURCE_DIR) + "/examples/BEM_UC.ZTT"));
    const std::string results = work.file("BEM_UC.ZTR");
    QEL(0, QEL_STAGED_INSTALL, input.c_str(), "batch", "BEM_UC", results.c_str());
    // Carbon-steel moduli (the shipped curve: -100 F 30.2, 200 F 28.8,
    // 300 F 28.3, 400 F 27.7, 500 F 27.3 x 10^6 psi), linear between points.
    // Start-up (case 5): shell 320 F, 28.3 - 0.2 x 0.6 = 28.18; tubes and
    // channel 100 F, 30.2 - (200/300) x 1.4 = 29.2667. Upset (case 6): shell
    // 200 F, 28.8; tubes and channel 420 F, 27.7 - 0.2 x 0.4 = 27.62 (the
    // run's operating metal temperatures, 300 F and 400 F, would give 28.3
    // and 27.7). Front tubesheet, corroded.
    const struct {
        int load_case;
        float et, es, ec;
    } rows[] = {{5, 29.2667e6f, 28.18e6f, 29.2667e6f}, {6, 27.62e6f, 28.8e6f, 27.62e6f}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.load_case);
        const auto& snap = UHX_CASE_SNAPSHOT(r.load_case, 1, 1, 1);
        EXPECT_NEAR(snap(uxr::kEtCase), r.et, 100.0f);
        EXPECT_NEAR(snap(uxr::kEs), r.es, 100.0f);
        EXPECT_NEAR(snap(uxr::kEc), r.ec, 100.0f);
    }
    RAW_INPUT_BLOCK = {};
}

}  // namespace
