// A load case the user names with its own metal temperatures (input item
// 1661 = 2) is analysed at them: its tubes, shell and channel take their
// moduli and allowable stresses at the case's tube-side and shell-side
// temperatures, as its tubesheet takes its modulus at the metal temperature
// they give, not at the run's operating temperatures. Every case's values
// are its own, whichever case the analysis ran before it.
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
    // Each case's own tubesheet temperature, 2 Sy there and its expansion
    // coefficients, whatever case ran before it on this or a thinner plate.
    // SA-266 2 yield (ksi): 36.0 up to 100 F, 33.0 at 200, 32.4 at 250,
    // 31.8 at 300, 30.8 at 400 F. Carbon-steel mean expansion (1E-6/F):
    // 6.5 at 100 F, 6.7 at 200, 6.9 at 300, 7.0 at 350, 7.1 at 400, 7.2 at
    // 450. Case 5 (start-up, tubesheet 210 F): 2 x (33.0 - 0.6 x 10/50) =
    // 65.76 ksi; shell 320 F 6.94, tubes 100 F 6.5. Case 6 (upset, 310 F):
    // 2 x (31.8 - 1.0 x 10/100) = 63.4; shell 200 F 6.7, tubes 420 F 7.14.
    // Case 7 (shut-down, 70 F): 2 x 36.0 = 72.0; both at 70 F, 6.5 (the
    // curve's first value). Case 8 (no fourth case given, tubesheet 350 F):
    // 2 x 31.3 = 62.6, no coefficients of its own. The design cases (run
    // before the operating ones on every plate) take the run's coefficients,
    // those of the start-up (6.94, 6.5), not the last operating case's.
    const struct {
        int load_case;
        float td, sps, alpha_s, alpha_t;
    } own[] = {{1, 0.0f, 0.0f, 6.94e-6f, 6.5e-6f},     {3, 0.0f, 0.0f, 6.94e-6f, 6.5e-6f},
               {5, 210.0f, 65760.0f, 6.94e-6f, 6.5e-6f}, {6, 310.0f, 63400.0f, 6.7e-6f, 7.14e-6f},
               {7, 70.0f, 72000.0f, 6.5e-6f, 6.5e-6f},   {8, 350.0f, 62600.0f, 0.0f, 0.0f}};
    for (const auto& r : own) {
        SCOPED_TRACE(r.load_case);
        for (int cond = 1; cond <= 2; ++cond) {
            const auto& snap = UHX_CASE_SNAPSHOT(r.load_case, 1, 1, cond);
            if (r.td > 0.0f) {
                EXPECT_NEAR(snap(uxr::kTd), r.td, 0.05f);
                EXPECT_NEAR(snap(uxr::kSps), r.sps, 1.0f);
            }
            EXPECT_NEAR(snap(uxr::kAlphaS), r.alpha_s, 1.0e-9f);
            EXPECT_NEAR(snap(uxr::kAlphaT), r.alpha_t, 1.0e-9f);
        }
    }
    RAW_INPUT_BLOCK = {};
}

// The same in metric units (kgf/mm2, C; 1 kgf/mm2 = 1.42233 ksi): BEM_MTJ_UT's
// operating cases 5, 7 and 8 have their tubesheet at 150 C = 302 F, 2 Sy =
// 2 x (31.8 - 1.0 x 2/100) / 1.42233 = 44.687; case 6 at 120 C = 248 F, 2 x
// (33.0 - 0.6 x 48/50) / 1.42233 = 45.593 kgf/mm2.
TEST(UhxUserCaseProperties, EachOperatingCaseTakesTwiceItsOwnYieldMetric) {
    capture_host();
    TempFolder work;
    ScopedTmpdir temp;
    RAW_INPUT_BLOCK = {};
    const std::string input = work.file("BEM_MTJ_UT.ZTT");
    write_file(input, read_file(std::string(QEL_SOURCE_DIR) + "/examples/BEM_MTJ_UT.ZTT"));
    const std::string results = work.file("BEM_MTJ_UT.ZTR");
    QEL(0, QEL_STAGED_INSTALL, input.c_str(), "batch", "BEM_MTJ_UT", results.c_str());
    const struct {
        int load_case;
        float td, sps;
    } rows[] = {{5, 150.0f, 44.687f}, {6, 120.0f, 45.593f}, {7, 150.0f, 44.687f}, {8, 150.0f, 44.687f}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.load_case);
        const auto& snap = UHX_CASE_SNAPSHOT(r.load_case, 1, 1, 1);
        EXPECT_NEAR(snap(uxr::kTd), r.td, 0.05f);
        EXPECT_NEAR(snap(uxr::kSps), r.sps, 0.01f);
    }
    RAW_INPUT_BLOCK = {};
}

}  // namespace
