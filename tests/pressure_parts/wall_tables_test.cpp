// Joint efficiency, mill tolerance, TEMA minimum thickness and standard pipe
// walls: the published tables the cylinder rule reads, cell by cell where a
// row has an edge.
#include <cmath>

#include "cylinder_fixture.h"
#include "pressure_parts/pipe_walls.h"
#include "common/thickness_allowances.h"

using namespace cylinder_test;

namespace {

TEST_F(CylinderRun, JointEfficiencyByRadiography) {
    const struct {
        float grade, efficiency;
    } cases[] = {{1, 0.70f}, {2, 0.85f}, {3, 1.00f}, {0, 1.00f}};
    for (const auto& c : cases) {
        float e = -1;
        B_JNTEFF(1109, e, c.grade, 0, 0.0f, 0.0f);
        EXPECT_FLOAT_EQ(e, c.efficiency) << c.grade;
    }
}

// Mill under-tolerance, carbon and low-alloy steels; thickness and diameter
// compared in millimetres.
TEST_F(CylinderRun, MillToleranceByProductForm) {
    CURRENT_COMPONENT() = 38;  // no component-specific override
    struct Case {
        const char* what;
        float units;  // input unit code: 1 inches, 2 millimetres
        std::int64_t group, form;
        float od, t, passed_in, expected;
    } cases[] = {
        {"plate 8 mm", 2, 1, 51, 1000, 8.0f, 0, 0.5f},
        {"plate 7.9 mm", 2, 1, 51, 1000, 7.9f, 0, 0.4f},
        {"plate 40 mm", 2, 2, 51, 1000, 40.0f, 0, 1.0f},
        // 0.375 in = 9.525 mm: 0.5 mm = 0.019685 in
        {"plate 3/8 in", 1, 1, 51, 40, 0.375f, 0, 0.5f / 25.4f},
        // D 168.3 mm, t 7.1 mm not above 0.11 D: 12.5 %
        {"seamless 168.3", 2, 1, 2, 168.3f, 7.1f, 0, 0.8875f},
        // D 168.3, t 20 > 18.5: 10 %
        {"seamless 168.3 thick", 2, 1, 1, 168.3f, 20.0f, 0, 2.0f},
        // D 406.4, t 9.53 <= 0.05 D: 15 % = 1.4295 mm
        {"seamless 406.4", 2, 1, 1, 406.4f, 9.53f, 0, 1.4295f},
        // D 406.4, t 25 between 0.05 D and 0.09 D: 12.5 %
        {"seamless 406.4 medium", 2, 1, 1, 406.4f, 25.0f, 0, 3.125f},
        {"seamless 114.3", 2, 1, 2, 114.3f, 6.0f, 0, 0.6f},
        {"welded 2 mm", 2, 1, 25, 100, 2.0f, 0, 0.25f},
        {"welded 5 mm", 2, 1, 25, 100, 5.0f, 0, 0.35f},
        {"welded 12 mm", 2, 1, 26, 100, 12.0f, 0, 0.5f},
        {"welded exactly 3 mm keeps", 2, 1, 25, 100, 3.0f, 0.123f, 0.123f},
        {"stainless keeps", 2, 3, 51, 1000, 8.0f, 0.0f, 0.0f},
        {"forging keeps", 2, 1, 101, 1000, 8.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        UNIT_SYSTEM_SLOT() = c.units;
        float tolerance = c.passed_in;
        B_THKTOL(c.group, c.form, c.od, c.t, tolerance, 0.0f);
        EXPECT_NEAR(tolerance, c.expected, 1e-5f) << c.what;
    }
    // The shell whose input gives its tolerance as zero has none; an EN
    // plate shell 0.3 mm.
    UNIT_SYSTEM_SLOT() = 2;
    CURRENT_COMPONENT() = 1;
    RAW_INPUT(67) = -1;
    float tolerance = 0;
    B_THKTOL(1, 51, 1000, 8.0f, tolerance, 0.0f);
    EXPECT_EQ(tolerance, 0.0f);
    RAW_INPUT(67) = 0;
    ZMAT(comp::kShell) = 24010;
    B_THKTOL(1, 51, 1000, 8.0f, tolerance, 0.0f);
    EXPECT_FLOAT_EQ(tolerance, 0.3f);
    // Item 68 speaks for the heads' cylinders.
    CURRENT_COMPONENT() = 2;
    RAW_INPUT(68) = -1;
    B_THKTOL(1, 51, 1000, 8.0f, tolerance, 0.0f);
    EXPECT_EQ(tolerance, 0.0f);
}

// TEMA minimum shell thickness, inches (TEMA RCB-3.13).
TEST_F(CylinderRun, TemaMinimumShellThickness) {
    struct Case {
        float tema_class;
        std::int64_t pipe, nominal, group;
        float expected;
    } cases[] = {
        {3, 0, 30, 1, 0.4375f},   // carbon plate, class R, 30 in
        {1, 0, 30, 1, 0.375f},    // classes B and C: the start value 3/8 in
        {2, 0, 20, 1, 0.3125f},
        {3, 0, 62, 2, 0.5f},
        {1, 1, 8, 1, 0.277f},     // carbon pipe, 8 in: schedule 30
        {1, 1, 14, 1, 0.312f},
        {3, 1, 14, 1, 0.375f},
        {1, 0, 6, 1, 0.245f},     // plate = pipe x 0.875
        {1, 0, 6, 3, 0.109f},     // alloy, class B, up to 7 in
        {3, 0, 6, 3, 0.125f},
        {3, 1, 45, 4, 0.3125f},
        {1, 1, 45, 4, 0.25f},
        {1, 0, 90, 3, 0.375f},    // alloy beyond 80 in: the start value
        {4, 0, 20, 1, 0.0f},      // no TEMA class
        {4, 1, 6, 3, 0.0f},
        {0, 0, 20, 1, 0.3125f},   // class code 0: the B/C column ...
        {0, 0, 35, 1, 0.0f},      // ... and 0 where that column shows the start value
    };
    for (const Case& c : cases) {
        float minimum = -1;
        B_TMINSH(c.tema_class, c.pipe, c.nominal, c.group, minimum);
        EXPECT_FLOAT_EQ(minimum, c.expected) << c.tema_class << " " << c.pipe << " " << c.nominal << " " << c.group;
    }
}

// Schedule walls (ASME B36.10M / B36.19M), spot checks of the table.
TEST_F(CylinderRun, ScheduleTableCells) {
    EXPECT_FLOAT_EQ(schedule_wall(16, 5), 0.277f);   // NPS 8 schedule 30
    EXPECT_FLOAT_EQ(schedule_wall(24, 6), 0.375f);   // NPS 24 STD
    EXPECT_FLOAT_EQ(schedule_wall(15, 10), 0.432f);  // NPS 6 schedule 80
    EXPECT_FLOAT_EQ(schedule_wall(9, 14), 0.344f);   // NPS 2 schedule 160
    EXPECT_FLOAT_EQ(schedule_wall(18, 7), 0.406f);   // NPS 12 schedule 40
    EXPECT_FLOAT_EQ(schedule_wall(31, 9), 0.5f);     // NPS 42 XS
    EXPECT_FLOAT_EQ(schedule_wall(1, 1), 0.0f);      // NPS 1/8 has no 5S
    EXPECT_FLOAT_EQ(schedule_wall(0, 6), 0.0f);
    EXPECT_FLOAT_EQ(schedule_wall(32, 6), 0.0f);
}

TEST_F(CylinderRun, StandardWallFromTheScheduleTable) {
    struct Case {
        const char* what;
        bool si;
        std::int64_t group, index, forced;
        float required, expected;
    } cases[] = {
        // NPS 8, carbon, 0.26 in, option 0: columns 1-3 read as column 4
        // (0.25 in, too thin): schedule 30, 0.277 in
        {"NPS 8 carbon", false, 1, 16, 0, 0.26f, 0.277f},
        {"NPS 8 alloy", false, 3, 16, 0, 0.10f, 0.109f},  // 5S
        {"NPS 24 carbon", false, 1, 24, 0, 0.30f, 0.375f},
        {"NPS 24 carbon, SI", true, 1, 24, 0, 7.62f, 9.525f},
        {"NPS 6 alloy", false, 3, 15, 0, 0.12f, 0.134f},
        {"exact wall", false, 1, 16, 0, 0.322f, 0.322f},
        {"forced schedule 10S", false, 3, 16, 2, 0.5f, 0.148f},
    };
    for (const Case& c : cases) {
        c.si ? si() : us();
        float selected = -1;
        B_PIPSC(c.group, c.index, c.forced, c.required, selected);
        EXPECT_NEAR(selected, c.expected, 1e-4f) << c.what;
    }
}

TEST_F(CylinderRun, NoScheduleWallFound) {
    // NPS 42 has no wall of 0.6 in: message 201 and the required wall.
    CURRENT_COMPONENT() = 1;
    float selected = 0;
    B_PIPSC(1, 31, 0, 0.6f, selected);
    EXPECT_FLOAT_EQ(selected, 0.6f);
    EXPECT_EQ(count("Message,Warning; 201; 1;"), 1) << message_lines();
    // A forced schedule the size does not have gives no wall of 0.
    CURRENT_COMPONENT() = 2;
    B_PIPSC(3, 1, 1, 0.05f, selected);
    EXPECT_FLOAT_EQ(selected, 0.05f);
    EXPECT_EQ(count("Message,Warning; 201; 2;"), 1);
    // Nozzle parts: the required wall without a message, or 9999 with
    // message 54 when their option keeps them without a standard wall.
    CURRENT_COMPONENT() = 95;
    B_PIPSC(1, 31, 0, 0.6f, selected);
    EXPECT_FLOAT_EQ(selected, 0.6f);
    EXPECT_EQ(count("; 201;95;"), 0);
    ZARR18(cmw::kTubePipeWall) = 2;
    B_PIPSC(1, 31, 0, 0.6f, selected);
    EXPECT_FLOAT_EQ(selected, 9999.0f);
    EXPECT_EQ(count("Message,Warning;  54;95;"), 1) << message_lines();
}

// The lowest-schedule options: carbon 2 takes STD at least, 3 schedule 40;
// alloy 1 never 5S.
TEST_F(CylinderRun, LowestScheduleOptions) {
    float selected = 0;
    PIPE_MIN_SCHEDULE_CS() = 2;
    B_PIPSC(1, 16, 0, 0.1f, selected);
    EXPECT_FLOAT_EQ(selected, 0.322f);  // NPS 8: columns 10S to 30 read as STD (0.322)
    PIPE_MIN_SCHEDULE_CS() = 3;
    B_PIPSC(1, 18, 0, 0.1f, selected);
    EXPECT_FLOAT_EQ(selected, 0.375f);  // NPS 12: 10S to 30 read as schedule 40 (0.406); STD 0.375 stays
    PIPE_MIN_SCHEDULE_ALLOY() = 1;
    B_PIPSC(3, 16, 0, 0.1f, selected);
    EXPECT_FLOAT_EQ(selected, 0.148f);  // 10S
}

// Metric wall series (ISO 4200) by outside diameter.
TEST_F(CylinderRun, MetricWallSeries) {
    struct Case {
        float od, required, expected;
    } cases[] = {
        {168.3f, 5.2f, 5.6f},     // next series wall
        {168.3f, 50.0f, 0.0f},    // above the row's thickest wall
        {168.3f, 1.0f, 4.5f},     // below the series: the row's thinnest wall
        {168.3f, 4.5f, 4.5f},     // a series wall itself
        {609.6f, 11.43f, 12.5f},  // the 610 mm row, within 0.5 mm
        {406.4f, 8.8f, 8.8f},
        {406.4f, 8.0f, 8.8f},     // 8 mm is not offered for 406.4 mm
        {611.0f, 5.0f, 0.0f},     // no standard pipe above 610.5 mm
        {100.0f, 5.0f, 0.0f},     // not a standard diameter
    };
    for (const Case& c : cases) {
        float wall = -1;
        B_PIPSCH(c.od, c.required, wall);
        EXPECT_FLOAT_EQ(wall, c.expected) << c.od << " " << c.required;
    }
}

// A shell of the metric wall series in an inch run: 24 in pipe (609.6 mm)
// with a required wall of 0.45 in (11.43 mm) takes 12.5 mm = 0.49213 in.
TEST_F(CylinderRun, MetricSeriesFromAnInchRun) {
    PIPE_WALL_TABLE_SWITCH() = 1;
    Cylinder c;
    c.material = 1230;
    // 24 x p / (2 x 17100/1.5 + p) = 0.45 -> p = 0.45 x 22800 / 23.55 = 435.67 psi
    c.strength = 17100;
    c.pressure = 435.67f;
    c.outside_diameter = 24;
    c.tolerance_off = true;
    const float* b = run_cylinder(c);
    EXPECT_NEAR(word(b, dcb::kRequiredThickness), 0.45f, 1e-4f);
    EXPECT_NEAR(word(b, dcb::kThickness), 12.5f / 25.4f, 1e-5f);
}

}  // namespace
