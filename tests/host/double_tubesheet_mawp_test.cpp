// The MAWP of a double tubesheet's end comes from the checks of its plates
// as built, each plate with its own allowance: the rows are the pressures at
// which the governing plate check is just met, the end passes a little below
// them and its governing plate fails a little above.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "input_variants.h"
#include "common/input_items.h"
#include "test_support.h"

namespace double_tubesheet_mawp {

using namespace input_variants;

// The MAWP table row of `part` on side `side` ('S' or 'T'): the MAWP
// corroded at the design temperature and new at the test temperature
// ({0, 0} when there is no such row).
struct Row {
    double design = 0.0, cold = 0.0;
};
Row mawp_row(const std::vector<std::string>& report, const std::string& part, char side) {
    for (const std::string& line : report) {
        if (line.size() < 26 || line.compare(1, part.size(), part) != 0 || line[1 + part.size()] != ' ') continue;
        std::istringstream fields(line.substr(25));
        std::string s, t1, s1, m1, t2, s2, m2;
        fields >> s >> t1 >> s1 >> m1 >> t2 >> s2 >> m2;
        if (s.size() == 1 && s[0] == side) return {std::atof(m1.c_str()), std::atof(m2.c_str())};
    }
    return {};
}

// CEU_DBL (SI, N/mm2): type 3 U-tube double tubesheet, outer plate 59 mm
// (carries the tube side's 3 mm), inner plate 57.5 mm (the shell side's
// 1.5 mm), SA-266 Cl. 2, S = S20 = 137.9, design Ps = 1, Pt = 4. TEMA
// RCB-7.132 bending T = F G / 3 sqrt(P / (eta S)), eta = 1 - 0.785 /
// (25.4 / 19.05)^2 = 0.5584; corroded F 1.2337, G 592 (tube) and 626 (shell);
// new F 1.1891, G 586 and 626. T grows with sqrt(P), so a plate t holds to
// P (t / T)^2; shear (15.3 and 3.8 mm) is far from governing.
//   tube side, inner plate (the thinner; both plates see Pt):
//     corroded T = 1.2337 x 592 / 3 x sqrt(4 / (0.5584 x 137.9)) = 55.48
//     MAWP = 4 (57.5 / 55.48)^2 = 4.296
//     new   T = 1.1891 x 586 / 3 x sqrt(4 / 77.00) = 52.94
//     new and cold = 4 (57.5 / 52.94)^2 = 4.719 (S20 = S)
//   shell side, inner plate (flange 21's bolting pressure on it: Ps + PB =
//   1.669 corroded, 1.727 new, taken to grow with Ps):
//     corroded T = 1.2337 x 626 / 3 x sqrt(1.669 / 77.00) = 37.90
//     MAWP = 1 x (57.5 / 37.90)^2 = 2.302
//     new   T = 1.1891 x 626 / 3 x sqrt(1.727 / 77.00) = 37.16
//     new and cold = (57.5 / 37.16)^2 = 2.394
//   (the outer plate holds more: tube side 4 (59 / 55.48)^2 = 4.523.)
// The old rows, 4.719 corroded on both sides, took the analysis's one plate
// with both allowances off; 4.719 is above the inner plate's 4.296.
TEST(DoubleTubesheetMawp, UtubeEndRatedByItsPlatesChecks) {
    TempFolder folder;
    const std::string input = read_file(std::string(QEL_SOURCE_DIR) + "/examples/CEU_DBL.ZTT");
    const ExampleRun design = run_input(folder, "dbl", input);
    ASSERT_EQ(design.status, 0);
    const struct {
        char side;
        double design, cold;
    } kRows[] = {{'S', 2.302, 2.394}, {'T', 4.296, 4.719}};
    for (const auto& c : kRows) {
        const Row r = mawp_row(design.report, "Front tubesheet", c.side);
        EXPECT_NEAR(r.design, c.design, 2e-3 * c.design) << c.side;
        EXPECT_NEAR(r.cold, c.cold, 2e-3 * c.cold) << c.side;
    }

    // The plates given as built, the tube side at 0.998 and 1.02 times its
    // row (in bar, the input's unit): the inner plate's TEMA check passes,
    // then fails (message 197 on component 13).
    const std::string given = with_items(input, {{static_cast<int>(in::kFrontTubesheetThickness), "59"},
                                                 {static_cast<int>(in::kFrontInnerTubesheetThickness), "57.5"}});
    const Row tube = mawp_row(design.report, "Front tubesheet", 'T');
    const char* const kInnerThin = "\nMessage,Warning; 197;13;";
    const ExampleRun below = run_input(folder, "dbla", with_item(given, in::kTubeSideDesignPressure,
                                                                 std::to_string(0.998 * 10.0 * tube.design)));
    EXPECT_EQ(below.status, 0);
    EXPECT_EQ(below.results.find(kInnerThin), std::string::npos);
    const ExampleRun above = run_input(folder, "dblb", with_item(given, in::kTubeSideDesignPressure,
                                                                 std::to_string(1.02 * 10.0 * tube.design)));
    EXPECT_NE(above.results.find(kInnerThin), std::string::npos);
}

// BEM_DBL (type 2, fixed, TEMA rules): each plate 1.875 in, the outer one
// carrying the tube side's 0.125 in and the inner one the shell side's
// 0.125 in, SA-516 70 (S = S20 = 20000 psi; eta = 0.4195). Its tube-side
// rows are the pressure at which the corroded case with the joint (case 4:
// F = 1, G = 23.5 in, the one that sizes the plate) needs the plate less its
// allowance, 1.75 in, in bending (RCB-7.132, T = F G / 3 sqrt(Ptb / (eta
// S))): Ptb = 0.4195 x 20000 x (3 x 1.75 / 23.5)^2 = 418.74 psi. Ptb = Pt' -
// Ps' + Pbt: at the design 240 psi the case's page prints Pt' 226.1, Pbt
// 85.7 (the flange's operating moment, growing with Pt) and Ps' -81.5 (the
// shell side at its 150 psi and the joint as built, fixed), so Ptb = (226.1
// + 85.7) / 240 Pt + 81.5 = 1.29917 Pt + 81.5 and the row is (418.74 -
// 81.5) / 1.29917 = 259.6 psi. The old rule's 240 psi took the rounded
// required 1.75 in as if it were exact.
// The same exchanger under MEAS=3 (SI): the plate 48.17 mm less 3.17 mm =
// 45.0 mm, G 596.9 mm, S 137.9 N/mm2: Ptb = 0.4195 x 137.9 x (3 x 45.0 /
// 596.9)^2 = 2.9592; at 1.655 the page prints Pt' 1.586, Pbt 0.589, Ps'
// -0.667: Ptb = 1.3142 Pt + 0.667, the row (2.9592 - 0.667) / 1.3142 =
// 1.744 N/mm2.
// The shell side is held to its design pressure by the expansion joint
// (150 psi, 1.034 N/mm2), and the inner plates carry their own rows there.
TEST(DoubleTubesheetMawp, FixedEndRatedByTheTemaCalculationAtThePlatesBuilt) {
    TempFolder folder;
    const std::string input = read_file(std::string(QEL_SOURCE_DIR) + "/examples/BEM_DBL.ZTT");
    const std::string marker = "\"[Input-Array]\",\"\",\"\",\"\",0,0\n";
    std::string si = input;
    si.insert(si.find(marker) + marker.size(), "\"Change codes\",\"\",\"\",\"\",18001,1\n\"MEAS=3\",\"\",0\n");
    const struct {
        const char* name;
        const std::string& text;
        double tube, shell;
    } kCases[] = {{"us", input, 259.6, 150.0}, {"si", si, 1.744, 1.034}};
    for (const auto& c : kCases) {
        const ExampleRun design = run_input(folder, c.name, c.text);
        ASSERT_EQ(design.status, 0) << c.name;
        for (const char* part : {"Front tubesheet", "Rear tubesheet"}) {
            EXPECT_NEAR(mawp_row(design.report, part, 'T').design, c.tube, 2e-3 * c.tube) << c.name << " " << part;
            EXPECT_NEAR(mawp_row(design.report, part, 'S').design, c.shell, 1e-3 * c.shell) << c.name << " " << part;
        }
        for (const char* part : {"Front inner tubesheet", "Rear inner tubesheet"})
            EXPECT_NEAR(mawp_row(design.report, part, 'S').design, c.shell, 1e-3 * c.shell) << c.name << " " << part;
    }

    // The four plates given: as built (1.875 in) each holds its checks at
    // the design pressures; at 1.5 in (1.375 in corroded) the corroded case
    // with the joint needs more than the plate (1.696 in at 1.75 in; a
    // thinner plate needs less, F_q growing with G / T, but not 0.32 in
    // less), message 129 on each plate, the inner ones too.
    const auto given = [&input](const char* plate) {
        return with_items(input, {{static_cast<int>(in::kFrontTubesheetThickness), plate},
                                  {static_cast<int>(in::kRearTubesheetThickness), plate},
                                  {static_cast<int>(in::kFrontInnerTubesheetThickness), plate},
                                  {static_cast<int>(in::kRearInnerTubesheetThickness), plate}});
    };
    const auto thin_plate = [](const ExampleRun& run, int plate) {
        return run.results.find("\nMessage,Warning; 129;" + std::to_string(plate) + ";") != std::string::npos;
    };
    const ExampleRun built = run_input(folder, "usb", given("1.875"));
    const ExampleRun thin = run_input(folder, "ust", given("1.5"));
    for (const int plate : {11, 12, 13, 14}) {
        EXPECT_FALSE(thin_plate(built, plate)) << plate;
        EXPECT_TRUE(thin_plate(thin, plate)) << plate;
    }
}

}  // namespace double_tubesheet_mawp
