// Plate lifting lugs: standard size tables, thickening, weld, the wall under
// the lug with its one base enlargement, the pad, user values and messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>

#include "checks/lifting_lugs.h"
#include "common/component_store.h"
#include "pressure_parts/cylinder_fixture.h"

namespace {

class LiftingLugs : public cylinder_test::CylinderRun {
protected:
    // Lugs of SA-516 70 (1109) on an SA-516 70 shell 24 in OD x 0.375 in
    // (run units), `weight` lifted at the shell.
    void shell(float l, float weight) {
        l == 1.0f ? us() : si();
        clear_message_table();
        seen = message_lines().size();
        COMPONENT_MASTER = {};
        RAW_INPUT_BLOCK = {};
        RAW_INPUT(1592) = 1109;
        ZMAT(comp::kShell) = 1109;
        ZOD(comp::kShell) = 24.0f * l;
        ZTKS(comp::kShell) = 0.375f * l;
        ZNO(slot::kShellSide) = l == 1.0f ? 100.0f : 38.0f;
        ZDIMB(cmw::kEmptyWeightInsulated) = weight;
    }
    // Word `n` of the stored section of position `p`.
    static float section(int p, int n) {
        std::int64_t not_stored = 0;
        DSKIO(store::kRead, 0, 1, p, not_stored);
        return not_stored ? -1.0f : COMPONENT_WORKAREA(n);
    }
    bool warning(int number, int component, double& v1, double& v2) {
        const std::string text = message_lines();
        std::istringstream lines(text.substr(std::min(seen, text.size())));
        std::string line;
        const std::string head = "Message,Warning;";
        while (std::getline(lines, line)) {
            if (line.rfind(head, 0) != 0) continue;
            int n = 0, c = 0, i1 = 0;
            if (std::sscanf(line.c_str() + head.size(), "%d;%d;%lf;%d;%lf", &n, &c, &v1, &i1, &v2) == 5 &&
                n == number && c == component)
                return true;
        }
        return false;
    }
    bool warned(int number, int component) {
        double a = 0, b = 0;
        return warning(number, component, a, b);
    }
    std::size_t seen = 0;  // length of the results file before the run
};

TEST_F(LiftingLugs, ShellLugsOfTableTwoWithTheBaseEnlargedOnce) {
    // 8000 lb on two lugs: 2 x 8000 / 2 = 8000 lbf per lug, above table 1's
    // 7000, so table 2 row 2 (9850): t 0.625, a 3.5, r 1.0625, R 3.1875.
    // S = 20000 psi, Sy = 38000 psi (SA-516 70 at 70 F).
    // Eye: 20000 x 0.625 / (0.33/2.125 + 0.76 x 4.25/2.125^2) = 14358.1 lbf.
    // b 6.375: L = 0.644 (0.625 x 6.375^2)^(1/3) = 1.89307; wall
    // (0.415 sqrt(12)/38000 (1.734 x 8000 x 4/L^2 + 0.75 x 8000/L))^(2/3)
    // = 0.79262 > 0.375, so b = 4 R = 12.75: L = 3.00506, wall 0.45607.
    // Weld 6.8 x 8000 x 3.5 / (12.75^2 x 20000) = 0.0586 -> 0.25 (floor).
    // Pad max(0.45607 - 0.375, 0.75 x 0.375) = 0.28125 -> 0.3125;
    // A 1.5 x 12.75 = 19.125, B 9.5625.
    struct Case {
        float l, weight;
    };
    for (const Case& c : {Case{1.0f, 8000.0f}, Case{25.4f, 8000.0f * 4.44822f}}) {
        SCOPED_TRACE(c.l);
        shell(c.l, c.weight);
        B_LIFTGE();
        EXPECT_NEAR(section(9, 7), 8000.0f, 0.05f);
        EXPECT_EQ(section(9, 12), 0.625f);
        EXPECT_EQ(section(9, 13), 9850.0f);
        EXPECT_EQ(section(9, 5), 0.4375f);
        EXPECT_EQ(section(9, 8), 3.5f);
        EXPECT_EQ(section(9, 10), 3.1875f);
        EXPECT_EQ(section(9, 11), 12.75f);
        EXPECT_NEAR(section(9, 15), 14358.1f, 1.5f);  // SI: 137.9 N/mm2 / 0.006895
        EXPECT_NEAR(section(9, 21), 0.45607f, 2e-4f);
        EXPECT_EQ(section(9, 29), 0.25f);
        EXPECT_EQ(section(9, 30), 0.3125f);
        EXPECT_EQ(section(9, 26), 19.125f);
        EXPECT_EQ(section(9, 27), 9.5625f);
        EXPECT_EQ(section(9, 24), 1103.0f);  // default pad plate
        EXPECT_EQ(ZARR22(comp::kLiftingLugFirst + 1), 1103.0f);
        EXPECT_NEAR(ZTKS(comp::kLiftingLugFirst + 1), 0.625f * c.l, 1e-4f);  // 15.875 mm in SI
        EXPECT_NEAR(ZOD(comp::kLiftingLugFirst + 1), 6.375f * c.l, 1e-3f);   // 161.925 mm in SI
        EXPECT_EQ(ZNO(comp::kLiftingLugFirst + 1), 2.0f);
        EXPECT_EQ(section(8, 1), -1.0f);  // no front lugs
        EXPECT_FALSE(warned(245, 9));
    }
}

TEST_F(LiftingLugs, TableRowsByLoadPerLug) {
    // Front channel lugs (position 8, one lug, tube-side 2 x 0.5 in wall
    // of a 30 in channel): row = first limit above 2 W / force factor.
    struct Case {
        bool si;
        float weight;  // lb or N
        float thickness, limit, eye_radius;
    };
    const Case cases[] = {
        {true, 10000.0f, 0.4375f, 4850, 2.25f},  // 2 x 10000 / 4.44822 = 4496 lbf: table 1 row 4
        {false, 1385.0f, 0.3125f, 3470, 2.25f},  // 2770 lbf equals row 1's limit: row 2
        {false, 3500.0f, 0.5f, 7900, 3.1875f}, // 7000 lbf equals table 1's last limit: table 2 row 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weight);
        const float l = c.si ? 25.4f : 1.0f;
        shell(l, 0.0f);
        ZMAT(comp::kFrontHeadCylinder) = 1109;
        ZOD(comp::kFrontHeadCylinder) = 30.0f * l;
        ZTKS(comp::kFrontHeadCylinder) = 2.0f * l;
        RAW_INPUT(1528) = 2.5f;  // a code of 2.5 still means the front channel
        ZDIMB(cmw::kFrontEndLoad) = c.weight;
        B_LIFTGE();
        EXPECT_EQ(section(8, 25), 1.0f);
        EXPECT_EQ(section(8, 12), c.thickness);
        EXPECT_EQ(section(8, 13), c.limit);
        EXPECT_EQ(section(8, 10), c.eye_radius);
        EXPECT_EQ(ZNO(comp::kLiftingLugFirst), 1.0f);
    }
}

TEST_F(LiftingLugs, NoLugsAndLocationCodes) {
    // Item 1597 = -1: the lug materials are cleared and nothing is sized.
    shell(1.0f, 8000.0f);
    RAW_INPUT(1597) = -1.0f;
    ZMAT(comp::kLiftingLugFirst + 1) = 1109;
    B_LIFTGE();
    EXPECT_EQ(ZMAT(comp::kLiftingLugFirst + 1), 0.0f);
    EXPECT_EQ(ZTKS(comp::kLiftingLugFirst + 1), 0.0f);
    EXPECT_EQ(section(9, 1), -1.0f);
    // A code between 2.5 and 7.5 turns on no channel position; 7.5 the rear.
    shell(1.0f, 8000.0f);
    ZMAT(comp::kFrontHeadCylinder) = ZMAT(comp::kRearHeadCylinder) = 1109;
    ZOD(comp::kFrontHeadCylinder) = ZOD(comp::kRearHeadCylinder) = 30.0f;
    ZTKS(comp::kFrontHeadCylinder) = ZTKS(comp::kRearHeadCylinder) = 1.0f;
    RAW_INPUT(1528) = 5.0f;
    B_LIFTGE();
    EXPECT_EQ(ZMAT(comp::kLiftingLugFirst), 0.0f);
    EXPECT_EQ(ZMAT(comp::kLiftingLugFirst + 2), 0.0f);
    RAW_INPUT(1538) = 7.5f;
    B_LIFTGE();
    EXPECT_EQ(ZMAT(comp::kLiftingLugFirst), 0.0f);
    EXPECT_EQ(ZMAT(comp::kLiftingLugFirst + 2), 1109.0f);
    EXPECT_GT(ZTKS(comp::kLiftingLugFirst + 2), 0.0f);
}

TEST_F(LiftingLugs, UserValuesAndTheirWarnings) {
    // 8000 lb on four shell lugs: 4000 lbf each, table 1 row 3 (0.375 in).
    // A fixed 0.25 in lug (a 2.5, r 0.75, R 2.25): eye 20000 x 0.25 /
    // (0.33/1.5 + 0.76 x 3/1.5^2) = 4054.05 lbf; base b fixed 4.5 in:
    // 20000 x 1.5 x 0.25 x 4.5 / (10.4 x 3/4.5 + 1) = 4254.2 lbf; both
    // above 4000: no thickening, no 245.
    // Pad 0.1 in given, A 1 in, B 1 in against 6.75 and 3.375; weld 0.1 in
    // given against 6.8 x 4000 x 2.5 / (4.5^2 x 20000) = 0.16790 in.
    for (float l : {1.0f, 25.4f}) {
        SCOPED_TRACE(l);
        shell(l, 8000.0f * (l == 1.0f ? 1.0f : 4.44822f));
        RAW_INPUT(1586) = 4;
        RAW_INPUT(1587) = 0.25f * l;
        RAW_INPUT(1588) = 4.5f * l;
        RAW_INPUT(1594) = 0.1f * l;
        RAW_INPUT(1595) = 1.0f * l;
        RAW_INPUT(1596) = 1.0f * l;
        RAW_INPUT(1598) = 0.1f * l;
        B_LIFTGE();
        EXPECT_EQ(section(9, 25), 4.0f);
        EXPECT_EQ(section(9, 12), 0.25f);
        EXPECT_EQ(section(9, 11), 4.5f);
        EXPECT_NEAR(section(9, 15), 4054.05f, 0.5f);
        EXPECT_NEAR(section(9, 16), 4254.2f, 0.5f);
        EXPECT_NEAR(section(9, 18), 0.16790f, 1e-4f);
        EXPECT_EQ(section(9, 38), section(9, 31));
        EXPECT_EQ(section(9, 36), section(9, 32));
        double v1 = 0, v2 = 0;
        ASSERT_TRUE(warning(867, 9, v1, v2));
        EXPECT_NEAR(v1, 6.75 * l, 1e-3 * l);
        EXPECT_NEAR(v2, 1.0 * l, 1e-3 * l);
        ASSERT_TRUE(warning(868, 9, v1, v2));
        EXPECT_NEAR(v1, 3.375 * l, 1e-3 * l);
        EXPECT_TRUE(warned(227, 9));
        EXPECT_TRUE(warned(224, 9));
        EXPECT_FALSE(warned(245, 9));
    }
}

TEST_F(LiftingLugs, WeakLugIsReportedForItsOwnPosition) {
    // Rear channel lug fixed at 0.25 in for 8000 lbf (W 4000 lb, one lug;
    // table 2 geometry): eye 20000 x 0.25 / (0.33/2.125 + 0.76 x 4.25 /
    // 2.125^2) = 5743.24 lbf < 8000 lbf -> 245 for position 10.
    // An eye radius equal to the hole radius has no ligament: no capacity,
    // no thickening, 245 at once.
    struct Case {
        float thickness, eye, hole, capacity;
    };
    const Case cases[] = {{0.25f, 0, 0, 5743.24f}, {0, 1.0f, 1.0f, 0.0f}};
    for (const Case& c : cases) {
        shell(1.0f, 0.0f);
        ZMAT(comp::kRearHeadCylinder) = 1109;
        ZOD(comp::kRearHeadCylinder) = 30.0f;
        ZTKS(comp::kRearHeadCylinder) = 1.0f;
        RAW_INPUT(1578) = 9.0f;
        RAW_INPUT(1587) = c.thickness;
        RAW_INPUT(1590) = c.eye;
        RAW_INPUT(1591) = c.hole;
        RAW_INPUT(1588) = 12.0f;  // base wide enough not to govern
        ZDIMB(cmw::kRearEndLoad) = 4000.0f;
        B_LIFTGE();
        double v1 = 0, v2 = 0;
        ASSERT_TRUE(warning(245, 10, v1, v2));
        EXPECT_NEAR(v1, c.capacity, 0.1);
        EXPECT_NEAR(v2, 8000.0, 1e-3);
        EXPECT_FALSE(warned(245, 9));
    }
}

TEST_F(LiftingLugs, LoadsBeyondTheTablesThickenFromZero) {
    // One shell lug, 10000 lb: 20000 lbf above table 2's 19690, so t grows
    // from 0 by 1/16 in on the table-2 geometry. Eye 20000 t / 0.870588 =
    // 22973 t; base 20000 x 1.5 t x 6.375 / (10.4 x 4/6.375 + 1) = 25413.6 t;
    // 22973 t >= 20000 first at t = 0.875 in.
    shell(1.0f, 10000.0f);
    RAW_INPUT(1586) = 1;
    B_LIFTGE();
    EXPECT_EQ(section(9, 13), 0.0f);
    EXPECT_EQ(section(9, 5), 0.0f);
    EXPECT_EQ(section(9, 12), 0.875f);
    EXPECT_NEAR(section(9, 15), 20101.4f, 0.5f);
    EXPECT_FALSE(warned(245, 9));
    // 10^7 lbf would need some 435 in: the thickening stops at its limit of
    // 2000 steps (125 in) with message 2002, loop code 78, and 245.
    shell(1.0f, 5.0e6f);
    RAW_INPUT(1586) = 1;
    B_LIFTGE();
    EXPECT_NE(message_lines().find("Message,Error;2002; 9;78.000000"), std::string::npos) << message_lines();
    EXPECT_EQ(section(9, 12), 125.0f);
    EXPECT_TRUE(warned(245, 9));
}

TEST_F(LiftingLugs, DefaultLugPlateByCodeFamily) {
    // Item 1592 wins above 100; else a material already set stays; else the
    // family's plate (1103 for families 1 and 5).
    struct Case {
        float family, item, before, expected;
    };
    const Case cases[] = {{1, 0, 0, 1103},    {2, 0, 0, 2203},    {3, 0, 0, 3021}, {4, 0, 0, 24000},
                          {5, 0, 0, 1103},    {1, 100, 0, 1103},  {1, 1109, 0, 1109}, {2, 0, 1110, 1110}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        RAW_INPUT_BLOCK = {};
        CODE_FAMILY() = c.family;
        RAW_INPUT(1592) = c.item;
        ZMAT(comp::kLiftingLugFirst) = c.before;
        B_LUGMAT(8);
        EXPECT_EQ(ZMAT(comp::kLiftingLugFirst), c.expected);
    }
    CODE_FAMILY() = 1;
}

}  // namespace
