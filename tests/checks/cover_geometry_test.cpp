// Thickness behind the body flanges, the fit of flange 18 in the bore of
// component 4, and the rear cover's dish radius and dish lever arm results.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "checks/cover_geometry.h"
#include "common/component_master.h"
#include "common/run_reset.h"
#include "services/message_recorder.h"
#include "services/results_file.h"
#include "run_folders.h"
#include "test_support.h"

namespace {

class CoverGeometry : public ::testing::Test {
protected:
    void SetUp() override {
        capture_host();
        results_ = run_.root.file("RUN.ZTR");
        open_results_file(results_.c_str());
    }
    void TearDown() override { close_results_file(); }

    // Fresh blocks; lines from now on count.
    void new_case() {
        COMPONENT_MASTER = {};
        clear_message_table();
        mark_ = lines().size();
    }
    std::string case_lines() { return lines().substr(mark_); }
    int count(const std::string& what) {
        const std::string text = case_lines();
        int n = 0;
        for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }

    // Cylinders 1-4 and covers 5-7 with walls in the run's length unit `l`
    // (1 in, or 25.4 mm): cylinders 1, 2, 3, 4 = 0.5, 0.625, 0.75, 0.875;
    // covers 5, 6, 7 = 1.0, 1.125, 1.25.
    static void walls(float l) {
        const float t[] = {0.5f, 0.625f, 0.75f, 0.875f, 1.0f, 1.125f, 1.25f};
        for (int c = 1; c <= 7; ++c) ZTKS(c) = t[c - 1] * l;
    }
    static void flange(int c, float type) {
        ZMAT(c) = 1109.0f;
        ZTYP(c) = type;
    }

private:
    std::string lines() {
        std::fflush(RESULTS_FILE);
        return read_file(results_);
    }
    RunFolders run_;
    std::string results_;
    std::size_t mark_ = 0;
};

TEST_F(CoverGeometry, FlangesOfTypes11_16_17TakeTheWallBehindThemInUsAndSi) {
    struct Case {
        int flange;
        float type;
        int bare_cylinder;  // a cylinder given no wall (0: none)
        float expected;     // in inches
    };
    const Case cases[] = {
        {17, 11, 0, 0.625f},  // cylinder 2
        {17, 11, 2, 1.0f},    // no cylinder 2: front head cover 5
        {18, 16, 0, 0.75f},   // cylinder 3
        {18, 16, 3, 1.125f},  // no cylinder 3: rear head cover 6
        {19, 17, 0, 0.625f},  // cylinder 2
        {19, 17, 2, 0.0f},    // no fallback: the 0 of cylinder 2
        {20, 11, 0, 0.75f},   // cylinder 3
        {21, 16, 0, 0.5f},    // cylinder 1
        {22, 17, 0, 0.5f},    // cylinder 1
        {23, 11, 0, 0.875f},  // cylinder 4
        {23, 11, 4, 1.25f},   // no cylinder 4: shell cover 7
    };
    for (const float l : {1.0f, 25.4f}) {
        for (const Case& c : cases) {
            new_case();
            walls(l);
            if (c.bare_cylinder > 0) ZTKS(c.bare_cylinder) = 0.0f;
            flange(c.flange, c.type);
            ZARR17(c.flange) = -9.0f;
            B_COVGEO();
            EXPECT_FLOAT_EQ(ZARR17(c.flange), c.expected * l) << "flange " << c.flange << " unit " << l;
        }
    }
}

TEST_F(CoverGeometry, OtherTypesAndFlangesWithoutMaterialAreLeftAlone) {
    new_case();
    walls(1.0f);
    flange(17, 21);  // a type without a wall behind it
    ZARR17(comp::kFrontTubesheetFlange) = 3.0f;
    ZTYP(comp::kRearTubesheetFlange) = 16;   // type 16 without a material
    ZARR17(comp::kRearTubesheetFlange) = 4.0f;
    B_COVGEO();
    EXPECT_FLOAT_EQ(ZARR17(comp::kFrontTubesheetFlange), 3.0f);
    EXPECT_FLOAT_EQ(ZARR17(comp::kRearTubesheetFlange), 4.0f);
}

TEST_F(CoverGeometry, Flange18WiderThanTheBoreOfComponent4IsWarnedInUsAndSi) {
    struct Case {
        float od, bore;  // inches
        int warnings;
    };
    const Case cases[] = {
        {30.0f, 29.0f, 1},  // 30 > 29
        {29.0f, 29.0f, 0},  // equal fits
        {30.0f, 0.0f, 0},   // no bore known
        {0.0f, 29.0f, 0},   // no flange diameter
    };
    for (const float l : {1.0f, 25.4f}) {
        for (const Case& c : cases) {
            new_case();
            ZOD(comp::kRearTubesheetFlange) = c.od * l;
            ZDIMH(comp::kShellCoverCylinder) = c.bore * l;
            B_COVGEO();
            EXPECT_EQ(count("Message,Warning; 751;18;"), c.warnings) << c.od << " " << c.bore << case_lines();
        }
    }
    // The line carries both diameters: 30 in over 29 in, 762 mm over 736.6 mm.
    new_case();
    ZOD(comp::kRearTubesheetFlange) = 30.0f;
    ZDIMH(comp::kShellCoverCylinder) = 29.0f;
    B_COVGEO();
    EXPECT_EQ(count("Message,Warning; 751;18;30.000000; 0;29.000000; 0"), 1) << case_lines();
    new_case();
    ZOD(comp::kRearTubesheetFlange) = 762.0f;
    ZDIMH(comp::kShellCoverCylinder) = 736.6f;
    B_COVGEO();
    EXPECT_EQ(count("Message,Warning; 751;18;762.000000; 0;736.5999"), 1) << case_lines();
}

TEST_F(CoverGeometry, DishRadiusAndLeverArmAreResultsWhenSet) {
    new_case();
    B_COVGEO();  // no inside floating head: both words 0
    EXPECT_EQ(count("HdReCovDishRad"), 0);
    EXPECT_EQ(count("IFHDishLeverArm"), 0);

    // Dish radius 0.8 x 30 in = 24 in; lever arm 3.5 in (610 mm, 88.9 mm).
    for (const float l : {1.0f, 25.4f}) {
        new_case();
        ZDIME(comp::kRearHeadCover) = 24.0f * l;
        ZDIMF(comp::kRearHeadCover) = 3.5f * l;
        B_COVGEO();
        char dish[64], arm[64];
        std::snprintf(dish, sizeof dish, "HdReCovDishRad,%.6f,0\n", static_cast<double>(24.0f * l));
        std::snprintf(arm, sizeof arm, "IFHDishLeverArm,%.6f,0\n", static_cast<double>(3.5f * l));
        EXPECT_EQ(count(dish), 1) << case_lines();
        EXPECT_EQ(count(arm), 1) << case_lines();
    }
}

}  // namespace
