// The tube-joint page of NEP_DIV2 (floating head, joint temperature the fin
// model's Tm, 175.5 F): the yield strengths it prints are those of the
// design temperatures, 500 F for tubesheet and tubes, which the analysis's
// yield ratio fy is formed from; the line under T says so, so that no
// signer reads them as values at 175.5 F.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_lines.h"

namespace {

bool has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

TEST(JointYieldTemperature, YieldsPrintedWithTheTemperatureTheyWereTakenAt) {
    const std::vector<std::string>& lines = example_report_lines("NEP_DIV2");
    std::size_t yields = lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (has(lines[i], "Yield strength, tubesheet / tube")) yields = i;
    ASSERT_LT(yields, lines.size()) << "no tube-joint page";
    // Material table (install/materials/N_ASME.txt, ASME II-D Table Y-1):
    // SA-266 Cl. 2 at 500 F 29.3 ksi, SA-179 at 500 F 21.2 ksi. At the joint
    // temperature the same curves give, interpolated between 150 F and
    // 200 F as the materials module does, SA-266 2: 33.8 + (175.5 - 150)/50
    // x (33.0 - 33.8) = 33.39 ksi, SA-179: 24.4 + 0.51 x (23.8 - 24.4) =
    // 24.09 ksi; the page prints the 500 F values.
    const std::vector<double> sy = numbers_of(lines[yields]);
    ASSERT_EQ(sy.size(), 2u) << lines[yields];
    EXPECT_DOUBLE_EQ(sy[0], 29300.0);
    EXPECT_DOUBLE_EQ(sy[1], 21200.0);
    // The joint temperature, and under it which temperature each yield is at.
    std::size_t joint_t = lines.size();
    for (std::size_t i = yields; i < lines.size(); ++i)
        if (has(lines[i], "Joint temperature")) {
            joint_t = i;
            break;
        }
    ASSERT_LT(joint_t + 1, lines.size());
    EXPECT_TRUE(has(lines[joint_t], "175.5 F")) << lines[joint_t];
    EXPECT_TRUE(has(lines[joint_t + 1], "T: Tm of the fin model; Sy at 500 F / 500 F")) << lines[joint_t + 1];
}

}  // namespace
