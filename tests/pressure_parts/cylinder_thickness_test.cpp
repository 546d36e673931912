// The cylinder wall under internal and test pressure: the wall formula, the
// cylinder rule's final wall and TEMA minimum, the messages of the rule and
// the component flag, in US customary and SI runs, against hand calculations.
#include <cmath>
#include <string>

#include "common/trace_control.h"
#include "cylinder_fixture.h"
#include "pressure_parts/pipe_walls.h"

using namespace cylinder_test;

namespace {

struct Wall {
    const char* what;
    bool si;
    float pressure, outside_radius, inside_radius, strength, efficiency, corrosion, safety;
    float expected, tolerance;
};

// Wall formula s = Da p / (2 K/S v + p) + c, hand calculations.
TEST_F(CylinderRun, WallFormulaInUsAndSiRuns) {
    const Wall cases[] = {
        // 24 in OD, 150 psi, K 20,000 psi, S 1.5, v 0.85, c 0.125 in:
        // 24 x 150 / (2 x 20000/1.5 x 0.85 + 150) = 0.15778, + 0.125 = 0.28278 in
        {"design", false, 150, 12, 0, 20000, 0.85f, 0.125f, 1.5f, 0.28278f, 1e-5f},
        // the same at test: 195 psi, S' 1.05: 4680 / (2 x 20000/1.05 x 0.85 + 195) = 0.14367, + 0.125
        {"test", false, 195, 12, 0, 20000, 0.85f, 0.125f, 1.05f, 0.26867f, 1e-5f},
        // only the corroded inside diameter (23.5 in): AD 2000 B1 on Di,
        // s = Di p / (2 K/S v - p) + c = 23.5 x 150 / (22666.67 - 150) + 0.125 =
        // 0.15655 + 0.125 = 0.28155 in (re-derived: the former search in 1 mm
        // steps worked it on Da 24.12992 in and gave 0.28363 in)
        {"inside diameter", false, 150, 0, 11.75f, 20000, 0.85f, 0.125f, 1.5f, 0.28155f, 1e-5f},
        // 609.6 mm, 1.0342 N/mm2, K 137.90 N/mm2, v 0.85, c 3.175 mm:
        // 609.6 x 1.0342 / (2 x 137.9/1.5 x 0.85 + 1.0342) = 4.0074, + 3.175 = 7.1824 mm
        {"design", true, 1.0342f, 304.8f, 0, 137.9f, 0.85f, 3.175f, 1.5f, 7.1824f, 2e-4f},
        // 1.3 x 1.0342 = 1.34446 N/mm2, S' 1.05: 819.58 / 224.611 = 3.6489, + 3.175
        {"test", true, 1.34446f, 304.8f, 0, 137.9f, 0.85f, 3.175f, 1.05f, 6.8239f, 2e-4f},
        // corroded inside diameter 596.9 mm: 596.9 x 1.0342 / (156.2867 - 1.0342)
        // = 3.9762, + 3.175 = 7.1512 mm (the search gave 7.2041 on Da 612.9 mm)
        {"inside diameter", true, 1.0342f, 0, 298.45f, 137.9f, 0.85f, 3.175f, 1.5f, 7.1512f, 2e-4f},
    };
    for (const Wall& c : cases) {
        c.si ? si() : us();
        float rado = c.outside_radius, v = c.efficiency, s = c.safety;
        EXPECT_NEAR(BDTHKCYL(c.pressure, rado, c.inside_radius, c.strength, v, c.corrosion, s, 0.0f), c.expected,
                    c.tolerance)
            << c.what << (c.si ? " SI" : " US");
    }
}

// The wall on the inside diameter leaves the outside radius as it was (0),
// so the test condition takes the inside form too, and sets an efficiency
// of 0 to 1 and a safety factor of 0 to the code family's design factor: 1
// where kind 5 is an allowable stress (ASME), 1.5 under AD 2000.
TEST_F(CylinderRun, WallOnTheInsideDiameterAndDefaults) {
    const struct {
        float code, safety, wall;
    } cases[] = {
        // 23.5 x 150 / (2 x 20000 - 150) = 0.088457 in
        {1, 1.0f, 0.088457f},
        // 23.5 x 150 / (2 x 20000/1.5 - 150) = 0.132935 in
        {3, 1.5f, 0.132935f},
    };
    for (const auto& c : cases) {
        code(c.code);
        float rado = 0, v = 0, s = 0;
        const float wall = BDTHKCYL(150.0f, rado, 11.75f, 20000.0f, v, 0.0f, s, 0.0f);
        EXPECT_FLOAT_EQ(v, 1.0f);
        EXPECT_FLOAT_EQ(s, c.safety) << c.code;
        EXPECT_EQ(rado, 0.0f) << c.code;
        EXPECT_NEAR(wall, c.wall, 1e-6f) << c.code;
    }
}

// A pressure of twice the design stress or more holds no wall: the search
// stops at once with message 2002 (loop 5).
TEST_F(CylinderRun, WallSearchThatCannotEndReportsIt) {
    CURRENT_COMPONENT() = 2;
    float rado = 0, v = 1, s = 1.5f;
    const float wall = BDTHKCYL(300.0f, rado, 10.0f, 200.0f, v, 0.0f, s, 0.0f);
    EXPECT_TRUE(std::isfinite(wall));
    EXPECT_EQ(count("Message,Error;2002; 2;5.000000;"), 1) << message_lines();
}

// The cylinder rule's required walls (words 3 and 46), final wall (4) and
// TEMA minimum (23): a 24 in / 609.6 mm plate shell of SA-516 70 at 150 psi /
// 1.0342 N/mm2, K 20,000 psi given, v 0.85, c 0.125 in / 3.175 mm, no mill
// tolerance, TEMA class R. Plate rounds to 1/16 in or 1 mm; the class R
// minimum of carbon plate for 19 to 29 in is 3/8 in (9.525 mm, 10 mm in SI).
TEST_F(CylinderRun, PlateShellInUsAndSiRuns) {
    struct Run {
        bool si;
        float od, pressure, strength, corrosion;
        float required, at_test, final_wall, minimum, test_pressure, strength_at_test;
    } runs[] = {
        // test strength: SA-516 70 minimum yield, 38 ksi (262.00 N/mm2), with
        // S' = 1/0.9: 24 x 195 / (2 x 0.9 x 38000 x 0.85 + 195) + 0.125 =
        // 4680 / 58335 + 0.125 = 0.20523 in; SI 819.58 / 402.21 + 3.175 = 5.2127 mm
        {false, 24, 150, 20000, 0.125f, 0.28278f, 0.20523f, 0.375f, 0.375f, 195, 38000},
        {true, 609.6f, 1.0342f, 137.9f, 3.175f, 7.1824f, 5.2127f, 10, 10, 1.34446f, 262.00f},
    };
    for (const Run& r : runs) {
        r.si ? si() : us();
        Cylinder c{
            .strength = r.strength, .pressure = r.pressure, .corrosion = r.corrosion, .efficiency = 0.85f,
            .outside_diameter = r.od, .tema_class = 3, .tolerance_off = true
        };
        const float* b = run_cylinder(c);
        const float e = r.si ? 2e-3f : 1e-4f;
        EXPECT_NEAR(word(b, dcb::kRequiredThickness), r.required, e) << r.si;
        EXPECT_NEAR(word(b, dcb::kRequiredThicknessAtTest), r.at_test, e) << r.si;
        EXPECT_NEAR(word(b, dcb::kThickness), r.final_wall, 1e-5f) << r.si;
        EXPECT_NEAR(word(b, dcb::kTemaMinimum), r.minimum, 1e-5f) << r.si;
        // word 34 was 0: 1.3, and the test pressure 1.3 p
        EXPECT_FLOAT_EQ(word(b, dcb::kTestFactor), 1.3f);
        EXPECT_NEAR(word(b, dcb::kTestPressure), r.test_pressure, 1e-3f * r.test_pressure);
        EXPECT_NEAR(word(b, dcb::kStrengthAtTest), r.strength_at_test, 1e-3f * r.strength_at_test);
        EXPECT_NEAR(word(b, dcb::kTestSafetyFactor), 1.0f / 0.9f, 1e-6f);
        EXPECT_FLOAT_EQ(word(b, dcb::kJointEfficiency), 0.85f);
        EXPECT_FLOAT_EQ(word(b, dcb::kOutsideDiameter), r.od);
        // corroded inside diameter: OD - 2 (t - c)
        EXPECT_NEAR(word(b, dcb::kCorrodedInsideDiameter), r.od - 2.0f * (r.final_wall - r.corrosion), 1e-4f);
        EXPECT_FLOAT_EQ(word(b, dcb::kMaterial), 1109.0f);
        EXPECT_FLOAT_EQ(word(b, dcb::kSafetyFactorUsed), 1.5f);
    }
    // Without a TEMA class no minimum: the plate wall itself, 0.2828 -> 5/16 in.
    us();
    const float* b = run_cylinder(shell_24in());
    EXPECT_FLOAT_EQ(word(b, dcb::kTemaMinimum), 0.0f);
    EXPECT_FLOAT_EQ(word(b, dcb::kThickness), 0.3125f);
}

// Only the inside diameter: 23.25 in + 2 x 0.125 in corrosion = 23.5 in
// corroded; the required wall on it, 23.5 x 150 / (2 x 20000/1.5 x 0.85 -
// 150) + 0.125 = 0.28155 in (re-derived: the former 1 mm search gave
// 0.28363 in on an outside diameter the page never showed), kept in word 47
// as the diameter the rule took; the plate wall 5/16 in, and the outside
// diameter 23.25 + 2 x 0.3125 = 23.875 in. Given by its outside diameter, the
// rule takes Da and word 47 is 0.
TEST_F(CylinderRun, ShellGivenByItsInsideDiameter) {
    Cylinder c = shell_24in();
    c.outside_diameter = 0;
    c.inside_diameter = 23.25f;
    const float* b = run_cylinder(c);
    EXPECT_NEAR(word(b, dcb::kRequiredThickness), 0.28155f, 1e-5f);
    EXPECT_FLOAT_EQ(word(b, dcb::kThickness), 0.3125f);
    EXPECT_FLOAT_EQ(word(b, dcb::kOutsideDiameter), 23.875f);
    EXPECT_FLOAT_EQ(word(b, dcb::kCorrodedInsideDiameter), 23.5f);
    EXPECT_FLOAT_EQ(word(b, dcb::kRuleInsideDiameter), 23.5f);
    b = run_cylinder(shell_24in());
    EXPECT_FLOAT_EQ(word(b, dcb::kRuleInsideDiameter), 0.0f);
}

// The side pressure of design code 3 stays in bar: 10 bar gives the wall of
// 1.0 N/mm2 under design code 1. 610 mm, K 138, v 0.85, c 3 mm:
// 610 x 1.0 / (2 x 138/1.5 x 0.85 + 1.0) + 3 = 6.8755 mm; the test pressure
// is kept in the side's unit (13 bar).
TEST_F(CylinderRun, DesignCode3PressureInBar) {
    si();
    for (const float design_code : {1.0f, 3.0f}) {
        code(design_code);
        Cylinder c{
            .strength = 138, .pressure = design_code == 3.0f ? 10.0f : 1.0f, .corrosion = 3, .efficiency = 0.85f,
            .outside_diameter = 610, .tolerance_off = true
        };
        const float* b = run_cylinder(c);
        EXPECT_NEAR(word(b, dcb::kRequiredThickness), 6.8755f, 1e-3f) << design_code;
        EXPECT_FLOAT_EQ(word(b, dcb::kThickness), 7.0f) << design_code;
        EXPECT_NEAR(word(b, dcb::kTestPressure), 1.3f * c.pressure, 1e-5f) << design_code;
    }
}

// Standard pipe: SA-106 B, 24 in, 150 psi, K 17,100 psi given; seamless, so
// v = 1 whatever the input: 24 x 150 / (2 x 17100/1.5 + 150) + 0.125 =
// 0.28186 in. TEMA class B: carbon pipe of 24 in has the 3/8 in minimum;
// the smallest schedule wall of NPS 24 at or above it is 0.375 in. The mill
// tolerance of a seamless 609.6 mm pipe with t <= 0.05 D is 15 % of the wall
// (0.05625 in), which the rule takes from the final wall and runs again.
TEST_F(CylinderRun, SeamlessPipeShell) {
    Cylinder c = shell_24in();
    c.material = 1230;
    c.strength = 17100;
    c.tema_class = 1;
    const float* b = run_cylinder(c);
    EXPECT_FLOAT_EQ(word(b, dcb::kJointEfficiency), 1.0f);
    EXPECT_NEAR(word(b, dcb::kRequiredThickness), 0.28186f, 1e-5f);
    EXPECT_FLOAT_EQ(word(b, dcb::kTemaMinimum), 0.375f);
    EXPECT_FLOAT_EQ(word(b, dcb::kThickness), 0.375f);

    c.tolerance_off = false;
    b = run_cylinder(c);
    EXPECT_NEAR(word(b, dcb::kMillTolerance), 0.05625f, 1e-6f);
    EXPECT_NEAR(word(b, dcb::kRequiredThickness), 0.28186f + 0.05625f, 1e-5f);
    EXPECT_FLOAT_EQ(word(b, dcb::kThickness), 0.375f);

    // Without a TEMA class the schedule wall still covers the required wall:
    // NPS 24 offers 0.375 in (schedule 20) as the smallest at or above 0.282 in.
    c.tema_class = 4;
    c.tolerance_off = true;
    b = run_cylinder(c);
    EXPECT_FLOAT_EQ(word(b, dcb::kThickness), 0.375f);
}

// The AD 2000 floor: under design code 3 a net wall below 2 mm becomes 2 mm
// plus the allowances, rounded up to 1 mm: 2.8 mm given with c1 0.3 mm and
// c 1 mm (net 1.5 mm) becomes 3.3 -> 4 mm with message 49; the tubes keep
// their wall. In an inch run 2 mm is 0.0787 in, so a 0.25 in net wall stays.
TEST_F(CylinderRun, DesignCode3FloorOnTheNetWall) {
    si();
    code(3);
    Cylinder c{
        .strength = 138, .pressure = 0.5f, .corrosion = 1, .thickness = 2.8f, .outside_diameter = 100,
        .tolerance = 0.3f
    };
    const float* b = run_cylinder(c);
    EXPECT_FLOAT_EQ(word(b, dcb::kThickness), 4.0f);
    EXPECT_EQ(count("Message,Warning;  49; 1;"), 1) << message_lines();
    c.component = 38;
    b = run_cylinder(c);
    EXPECT_FLOAT_EQ(word(b, dcb::kThickness), 2.8f);
    EXPECT_EQ(count("Message,Warning;  49;38;"), 0);

    us();
    code(3);
    c.component = 2;
    c.pressure = 10;
    c.strength = 20000;
    c.outside_diameter = 24;
    c.corrosion = 0;
    c.tolerance = 0;
    c.tolerance_off = true;
    c.thickness = 0.25f;
    b = run_cylinder(c);
    EXPECT_FLOAT_EQ(word(b, dcb::kThickness), 0.25f);
    EXPECT_EQ(count("; 49; 2;"), 0);
}

// Findings of the rule, one fixture each.
TEST_F(CylinderRun, MessagesOfTheRule) {
    // A given wall below the required one stands, with message 203 (required
    // 0.28278 in, given 0.1 in); the check switch 7 keeps it quiet.
    Cylinder thin = shell_24in();
    thin.thickness = 0.1f;
    const float* b = run_cylinder(thin);
    EXPECT_FLOAT_EQ(word(b, dcb::kThickness), 0.1f);
    EXPECT_EQ(count("Message,Warning; 203; 1;0.282"), 1) << message_lines();
    thin.component = 2;
    thin.check_switch = 7;
    run_cylinder(thin);
    EXPECT_EQ(count("; 203; 2;"), 0);

    // Pipe without an outside diameter: 255; no strength and no material: 233;
    // pipe above 30 in: 246 with the diameter.
    Cylinder pipe{.strength = 17100, .pressure = 100, .material = 1230, .inside_diameter = 10, .component = 3};
    run_cylinder(pipe);
    EXPECT_EQ(count("Message,Error; 255; 3;"), 1) << message_lines();

    Cylinder none{.pressure = 100, .material = 0, .outside_diameter = 20, .component = 4};
    b = run_cylinder(none);
    EXPECT_EQ(count("Message,Error; 233; 4;"), 1) << message_lines();
    EXPECT_TRUE(std::isfinite(word(b, dcb::kThickness)));

    Cylinder large = pipe;
    large.inside_diameter = 0;
    large.outside_diameter = 36;
    large.component = 5;
    run_cylinder(large);
    EXPECT_EQ(count("Message,Limit; 246; 5;36.000000"), 1) << message_lines();
}

// The default corrosion of the material when the input asks for it (-1):
// 1/16 in for carbon steel outside class R; a 0 stays 0.
TEST_F(CylinderRun, DefaultCorrosionWhenAskedFor) {
    Cylinder c = shell_24in();
    c.corrosion = -1;
    EXPECT_FLOAT_EQ(word(run_cylinder(c), dcb::kCorrosion), 0.0625f);
    c.corrosion = 0;
    EXPECT_FLOAT_EQ(word(run_cylinder(c), dcb::kCorrosion), 0.0f);
}

// A wall beyond the thickness range of the material's standard takes its
// substitute (a test set: plate 24500 good to 0.5 in, then 24501 with
// 15 ksi). Kind 12 names it, so the caller's material changes and the rule
// runs again with the substitute: 24 x 600 / (2 x 15000/1.5 x 1 + 600) = 0.69903.
// Two materials that name each other end after one change.
TEST_F(CylinderRun, SubstituteMaterialOfAThickerWall) {
    namespace mr = material_record;
    auto plate = [](int number, float form, float max_thickness, float above, float ksi) {
        mr::Record r = make_record(number, 1);
        r.set(4, form);
        r.set(5, 1);
        r.set(13, max_thickness);
        r.set(15, above);
        set_curve(r, 146, -20, 100, 100, 500, {ksi, ksi, ksi, ksi, ksi});
        return r;
    };
    asme_files({plate(1109, 51, 0, 0, 20), plate(24500, 20, 0.5f, 24501, 20), plate(24501, 20, 0, 0, 15),
                plate(1500, 51, 0.5f, 1501, 20), plate(1501, 51, 0.5f, 1500, 20)});
    // The EN numbers are looked for in the file pair used last.
    float t = 0;
    B_MATPRP(prop::kGeneral, 1109.0f, t, 0.0f, 0.0f);

    Cylinder c{.pressure = 600, .efficiency = 1, .material = 24500, .outside_diameter = 24, .tolerance_off = true};
    const float* b = run_cylinder(c);
    EXPECT_FLOAT_EQ(material_out, 24501.0f);
    EXPECT_FLOAT_EQ(word(b, dcb::kMaterial), 24501.0f);
    EXPECT_NEAR(word(b, dcb::kRequiredThickness), 0.69903f, 1e-5f);

    c.material = 1500;
    b = run_cylinder(c);
    EXPECT_FLOAT_EQ(word(b, dcb::kMaterial), 1501.0f);
    EXPECT_GT(word(b, dcb::kThickness), 0.5f);
}

// The component flag of design code 1 (flanged shell of pipe form).
TEST_F(CylinderRun, ComponentFlag) {
    EXCHANGER_TYPE() = 1;
    ZMAT(comp::kShell) = 1230;  // seamless pipe
    float flag = -1;
    B_CMPFLG(1, flag);
    EXPECT_EQ(flag, 1.0f);
    EXPECT_EQ(SHELL_CMPFLG(), 1.0f);

    // A shell with ZDIMI given ends at 0 with message 66.
    ZDIMI(comp::kShell) = 5;
    CURRENT_COMPONENT() = 1;
    B_CMPFLG(1, flag);
    EXPECT_EQ(flag, 0.0f);
    EXPECT_EQ(SHELL_CMPFLG(), 0.0f);
    EXPECT_EQ(count("Message,Warning;  66; 1;"), 1) << message_lines();

    // Plate shells, other design codes and the settings switch give 0 quietly.
    ZDIMI(comp::kShell) = 0;
    ZMAT(comp::kShell) = 1109;
    B_CMPFLG(1, flag);
    EXPECT_EQ(flag, 0.0f);
    ZMAT(comp::kShell) = 1230;
    SHELL_FLAG_OPTION() = 3;
    B_CMPFLG(1, flag);
    EXPECT_EQ(flag, 0.0f);
    SHELL_FLAG_OPTION() = 0;
    DESIGN_CODE() = 2;
    B_CMPFLG(1, flag);
    EXPECT_EQ(flag, 0.0f);
    DESIGN_CODE() = 1;

    // Nozzles by their flange type; an end closure by its body flange.
    ZTYP(comp::kNozzleFlange + 1) = 41;
    B_CMPFLG(61, flag);
    EXPECT_EQ(flag, 0.0f);
    ZTYP(comp::kNozzleFlange + 1) = 50;
    B_CMPFLG(61, flag);
    EXPECT_EQ(flag, 1.0f);
    ZTYP(comp::kFrontHeadCover) = 1;
    ZMAT(comp::kFrontTubesheetFlange) = 1109;
    ZTYP(comp::kFrontTubesheetFlange) = 50;
    B_CMPFLG(5, flag);
    EXPECT_EQ(flag, 1.0f);
    ZMAT(comp::kFrontHeadCylinder) = 1109;  // the front head has its own cylinder
    B_CMPFLG(5, flag);
    EXPECT_EQ(flag, 0.0f);
}

}  // namespace

namespace {

// The detail traces "THKC" and "PIPS" write their labelled values to the
// console when the trace switch lists them, and nothing otherwise.
TEST_F(CylinderRun, DetailTraces) {
    float rado = 12, v = 1, s = 1.5f, selected = 0;
    BDTHKCYL(150.0f, rado, 0.0f, 20000.0f, v, 0.0f, s, 0.0f);
    B_PIPSC(1, 16, 0, 0.26f, selected);
    EXPECT_TRUE(host_texts(HOST_CONSOLE).empty());
    TRACE_CONTROL.set_word(1, "TRAC");
    TRACE_CONTROL.set_word(2, "THKC");
    TRACE_CONTROL.set_word(3, "PIPS");
    BDTHKCYL(150.0f, rado, 0.0f, 20000.0f, v, 0.0f, s, 0.0f);
    CURRENT_COMPONENT() = 61;
    B_PIPSC(1, 16, 0, 0.26f, selected);
    std::string console;
    for (const std::string& line : host_texts(HOST_CONSOLE)) console += line + "\n";
    EXPECT_NE(console.find("XPSIG"), std::string::npos) << console;
    EXPECT_NE(console.find("TKQQ"), std::string::npos) << console;
    EXPECT_NE(console.find(" --- Exit B_PIPSC --- Component   61"), std::string::npos) << console;
    EXPECT_NE(console.find("ATK =     0.2770"), std::string::npos) << console;
    TRACE_CONTROL = {};
}

}  // namespace
