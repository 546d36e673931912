// Quick-design defaults against hand calculations: the tube count from the
// surface, the bundle and shell diameters with their pass-lane and clearance
// allowances in inch and millimetre inputs, the window allowance of baffle
// type 5, the nozzle sizes, the nozzle sets by shell type and the materials
// by configuration.
#include <gtest/gtest.h>

#include <set>

#include "common/raw_input.h"
#include "engine/quick_design.h"

namespace {

// One item of the raw input and its value.
struct Item {
    std::int64_t number;
    float value;
};

class QuickDesign : public ::testing::Test {
protected:
    void SetUp() override { RAW_INPUT_BLOCK = {}; }
    void TearDown() override { RAW_INPUT_BLOCK = {}; }
    // An inch input of 500 square feet and nothing else of the bundle.
    static void us_surface(float passes, float rear = 0) {
        RAW_INPUT(1) = 1;
        RAW_INPUT(115) = 500;
        RAW_INPUT(1152) = passes;
        RAW_INPUT(202) = rear;
    }
    static void set_items(std::initializer_list<Item> items) {
        for (const Item& i : items) RAW_INPUT(i.number) = i.value;
    }
    // Each item holds exactly its value.
    static void expect_items(std::initializer_list<Item> items) {
        for (const Item& i : items) EXPECT_EQ(RAW_INPUT(i.number), i.value) << "item " << i.number;
    }
};

TEST_F(QuickDesign, TubeDataAndShellDiameterOfAnInchInput) {
    // 1 pass, rear head type 2 (hand calculation):
    //   tube OD 0.75, wall 0.065, length 192, pitch 1.25 x 0.75 = 0.9375, 30 deg
    //   N = trunc(500 x 144 / (3.1416 x 192 x 0.75)) = trunc(159.16) = 159
    //   D = 1.0819 x 0.9375 x sqrt(159) = 12.790, up to 0.25 in: 13.0
    //   no pass lanes; c = 0.004 (13 - 12) + 0.1 = 0.104; g = 0.354
    //   inside diameter 13.354, up to 0.25 in: 13.5
    us_surface(1);
    B_QDSET();
    expect_items({{202, 2.0f}, {203, 1.0f}, {1128, 0.75f}, {1139, 192.0f}, {1154, 0.9375f}, {1151, 30.0f},
                  {1127, 1.0f}, {1134, 159.0f}, {455, 13.5f}, {454, 0.0f}});
    EXPECT_FLOAT_EQ(RAW_INPUT(1129), 0.065f);
    // Baffles: type 1, 25 per cent cut, orientation 1, spacing 0.8 x 13.5.
    expect_items({{1227, 1.0f}, {1229, 25.0f}, {1230, 1.0f}});
    EXPECT_FLOAT_EQ(RAW_INPUT(1231), 10.8f);
}

TEST_F(QuickDesign, PassLanesClearancesAndRearHeadAllowances) {
    struct Case {
        const char* what;
        float passes, rear, tubes, inside;
    };
    const Case cases[] = {
        // 4 passes: f = (4 + 2) x 0.25 = 1.5; N' = 159 + 1.5 x 13 / 0.9375 = 179.8;
        // D = 1.0819 x 0.9375 x sqrt(179.8) = 13.601 -> 13.75;
        // c = 0.004 x 1.75 + 0.1 = 0.107, g = 0.357; 14.107 -> 14.25.
        {"4 passes", 4, 2, 159, 14.25f},
        // U-tubes: 159 -> 158 tubes (pairs); D = 1.0819 x 0.9375 x sqrt(158) =
        // 12.749 -> 12.75; f = 2 for the U-bends: N' = 158 + 2 x 12.75 / 0.9375
        // = 185.2, D = 13.803 -> 14.0; c = 0.108, g = 0.358; 14.358 less
        // 0.5 (below 24 in, rear type 4 and above) = 13.858 -> 14.0.
        {"U-tube bundle", 1, 7, 158, 14.0f},
        // Rear type 6, 4 passes: D = 13.75 as above; g = 0.2 x 13.75 x 1.25
        // = 3.4375; 17.1875 - 0.5 = 16.6875 -> 16.75.
        {"rear type 6 with 4 passes", 4, 6, 159, 16.75f},
        // Rear type 4: g = 2.25; 13.0 + 2.25 - 0.5 = 14.75.
        {"rear type 4", 1, 4, 159, 14.75f},
        // Rear type 8: g = 1.25; 13.0 + 1.25 - 0.5 = 13.75.
        {"rear type 8", 1, 8, 159, 13.75f},
    };
    for (const Case& c : cases) {
        RAW_INPUT_BLOCK = {};
        us_surface(c.passes, c.rear);
        B_QDSET();
        EXPECT_EQ(RAW_INPUT(1134), c.tubes) << c.what;
        EXPECT_EQ(RAW_INPUT(455), c.inside) << c.what;
    }
}

TEST_F(QuickDesign, MillimetreInputWithAGivenTubeCount) {
    // Unit code 2, 100 tubes, 2 passes (hand calculation, L = 25.4 mm):
    //   OD 0.75 x 25.4 = 19.05, pitch 23.8125, length 4876.8, wall 1.651
    //   D = 1.0819 x 23.8125 x sqrt(100) = 257.63 -> 258 (1 mm steps)
    //   f = (2 + 2) x 0.25 = 1: N' = 100 + 258 / 23.8125 = 110.83;
    //   D = 1.0819 x 23.8125 x 10.528 = 271.23 -> 272
    //   c = 0.004 (272 / 25.4 - 12) + 0.1 = 0.095 -> at least 0.1; g = 0.35 x 25.4 = 8.89
    //   inside diameter 280.89 -> 281
    set_items({{1, 2}, {1134, 100}, {1152, 2}});
    B_QDSET();
    EXPECT_FLOAT_EQ(RAW_INPUT(1128), 19.05f);
    EXPECT_FLOAT_EQ(RAW_INPUT(1154), 23.8125f);
    EXPECT_FLOAT_EQ(RAW_INPUT(1139), 4876.8f);
    EXPECT_FLOAT_EQ(RAW_INPUT(1129), 1.651f);
    EXPECT_EQ(RAW_INPUT(1134), 100.0f);
    EXPECT_EQ(RAW_INPUT(455), 281.0f);
    // Nozzles from 0.333 x 281 = 93.6 -> 93: the first size not below is 102 mm.
    EXPECT_EQ(RAW_INPUT(1856), 102.0f);

    // Square metres: 46.45 m2 on the same tubes,
    //   N = trunc(46.45e6 / (3.1416 x 4876.8 x 19.05)) = trunc(159.15) = 159.
    RAW_INPUT_BLOCK = {};
    set_items({{1, 2}, {115, 46.45f}, {1152, 1}});
    B_QDSET();
    EXPECT_EQ(RAW_INPUT(1134), 159.0f);
}

TEST_F(QuickDesign, NoTubesInTheWindowsWidensTheShell) {
    // Baffle type 5 with a cut given as a fraction, 0.20: the window allowance
    // uses 20 per cent and item 1229 keeps 0.20. From Ds = 13.354:
    //   cos(theta) = 1 - 20/50 = 0.6, theta = 0.92730, 2 theta - sin 2 theta =
    //   1.85459 - 0.96 = 0.89459; two windows 2 x 13.354^2 / 8 x 0.89459 = 39.883
    //   Ds = sqrt((0.7854 x 13.354^2 + 39.883) / 0.7854) = 15.136 -> 15.25
    us_surface(1);
    RAW_INPUT(1227) = 5;
    RAW_INPUT(1229) = 0.20f;
    B_QDSET();
    EXPECT_EQ(RAW_INPUT(455), 15.25f);
    EXPECT_FLOAT_EQ(RAW_INPUT(1229), 0.20f);

    // Not given, the cut of baffle type 5 is 15 per cent.
    RAW_INPUT_BLOCK = {};
    us_surface(1);
    RAW_INPUT(1227) = 5;
    B_QDSET();
    EXPECT_EQ(RAW_INPUT(1229), 15.0f);
}

TEST_F(QuickDesign, GivenItemsAreKept) {
    set_items({
        {1, 1},
        {115, 500},
        {1134, 120},  // given tube count: the surface is not used
        {454, 20},    // given shell diameter: none is computed
        {1128, 1.0f},
        {1154, 1.25f},
        {1229, -1},   // not positive: replaced
        {1231, 9},
        {1856, 4},    // a given nozzle size stays
    });
    B_QDSET();
    expect_items({{1134, 120.0f}, {455, 0.0f}, {454, 20.0f}, {1154, 1.25f}, {1229, 25.0f}, {1231, 9.0f},
                  {1856, 4.0f}});
    // Other sizes from the larger diameter, 20 in: 0.333 x 20 = 6.66 -> 6 in.
    expect_items({{1857, 6.0f}, {1858, 6.0f}});
}

TEST_F(QuickDesign, NozzleSizes) {
    struct Case {
        std::int64_t unit;
        float a, b, size;
    };
    const Case cases[] = {
        {1, 20, 19.5f, 6},   // x = trunc(6.66) = 6
        {1, 23, 0, 8},       // x = 7: the next size is 8
        {2, 500, 0, 203},    // x = 166: 203 mm
        {1, 100, 0, 33},     // x = 33, above 30 in: x itself
        {2, 3000, 0, 999},   // x = 999, above 762 mm
        {1, 0, 2, 1},        // x = 0: the smallest size
        {3, 75, 0, 25},      // any unit code but 1 is millimetres: x = 24 -> 25
    };
    for (const Case& c : cases) EXPECT_EQ(B_QDNPS(c.unit, c.a, c.b), c.size) << c.unit << " " << c.a << " " << c.b;
}

TEST_F(QuickDesign, NozzleSetsByShellType) {
    // Nozzle k: function 1840 + k, size 1855 + k, location 1870 + k,
    // orientation 1885 + k.
    struct Nozzle {
        int k;
        float function, location, orientation;
    };
    struct Case {
        float shell, passes;
        std::vector<Nozzle> nozzles;
    };
    const Case cases[] = {
        {1, 1, {{1, 1, 7, 180}, {2, 2, 3, 0}, {3, 1, 2, 0}, {4, 2, 8, 180}}},
        {1, 2, {{1, 1, 7, 180}, {2, 2, 3, 0}, {3, 1, 2, 0}, {4, 2, 2, 180}}},  // even passes: nozzle 4 at location 2
        {2, 1, {{1, 1, 3, 180}, {2, 2, 3, 0}}},
        {3, 1, {{1, 1, 5, 0}, {2, 2, 5, 180}}},
        {7, 1, {{1, 1, 5, 0}, {2, 2, 5, 180}}},
        {4, 1, {{1, 1, 4, 0}, {2, 2, 4, 180}, {5, 1, 6, 0}, {6, 2, 6, 180}}},
        {5, 1, {{1, 1, 5, 0}, {2, 2, 3, 180}, {5, 2, 8, 180}}},
        {8, 1, {{1, 1, 5, 0}, {2, 2, 3, 180}, {5, 2, 8, 180}}},
        {6, 1, {{1, 1, 3, 180}, {2, 2, 5, 0}}},
        {9, 1, {{3, 1, 2, 0}, {4, 2, 8, 180}}},  // no shell-side set
    };
    for (const Case& c : cases) {
        RAW_INPUT_BLOCK = {};
        // 0.333 x 24 = 7.99 -> 7: 8 in nozzles; item 1871 is set whatever it held
        set_items({{1, 1}, {203, c.shell}, {1152, c.passes}, {454, 24}, {1871, 9}});
        B_QDSET();
        // Nozzles 3 and 4 (the tube side) are set for every shell type.
        std::set<int> expected = {3, 4};
        for (const Nozzle& n : c.nozzles) expected.insert(n.k);
        std::set<int> set;
        for (int k = 1; k <= 15; ++k)
            if (RAW_INPUT(1840 + k) != 0.0f) set.insert(k);
        EXPECT_EQ(set, expected) << "shell " << c.shell;
        for (const Nozzle& n : c.nozzles) {
            EXPECT_EQ(RAW_INPUT(1840 + n.k), n.function) << "shell " << c.shell << " nozzle " << n.k;
            EXPECT_EQ(RAW_INPUT(1870 + n.k), n.location) << "shell " << c.shell << " nozzle " << n.k;
            EXPECT_EQ(RAW_INPUT(1885 + n.k), n.orientation) << "shell " << c.shell << " nozzle " << n.k;
            EXPECT_EQ(RAW_INPUT(1855 + n.k), 8.0f) << "shell " << c.shell << " nozzle " << n.k;
        }
    }
}

TEST_F(QuickDesign, MaterialsOfTheComponentsTheConfigurationNeeds) {
    struct Case {
        float rear, shell, passes;
        std::vector<std::int64_t> set;    // become 1
        std::vector<std::int64_t> unset;  // stay 0
    };
    const Case cases[] = {
        {2, 1, 1, {252, 302, 451, 476, 501, 588, 1126, 1002, 1077, 1226}, {352, 402, 526, 551, 576}},
        {2, 1, 2, {252, 302}, {501}},                         // even passes: no rear head cylinder
        {7, 1, 1, {252, 352, 576}, {302, 501, 1077}},         // U-tubes: no rear head or rear tubesheet
        {5, 1, 1, {302, 352, 526, 576, 501}, {551}},
        {6, 6, 1, {352, 402, 551, 576}, {526}},               // kettle
        {4, 1, 1, {576}, {352, 526}},
    };
    for (const Case& c : cases) {
        RAW_INPUT_BLOCK = {};
        set_items({{1, 1}, {202, c.rear}, {203, c.shell}, {1152, c.passes}, {454, 24}});
        B_QDSET();
        for (std::int64_t id : c.set) EXPECT_EQ(RAW_INPUT(id), 1.0f) << "rear " << c.rear << " item " << id;
        for (std::int64_t id : c.unset) EXPECT_EQ(RAW_INPUT(id), 0.0f) << "rear " << c.rear << " item " << id;
    }

    // The nozzle materials follow the shell and front cover; a given material
    // stays; the kettle shell is 1.25 x the larger diameter.
    RAW_INPUT_BLOCK = {};
    set_items({{1, 1}, {203, 6}, {454, 24}, {451, 1109}, {252, 1124}, {1002, 1403}, {1227, 9}});
    B_QDSET();
    expect_items({
        {1801, 1109.0f},
        {1802, 1109.0f},
        {1821, 1124.0f},
        {1822, 1124.0f},
        {1077, 1403.0f},
        {1226, 0.0f},  // baffle type 9: no baffle material
        {554, 30.0f},
    });
}

}  // namespace
