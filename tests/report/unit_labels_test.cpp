// The report's conversion factors against the exact definitions of the
// units (NIST SP 811, 2008, Appendix B), worked out here from the base
// conversions rather than copied from the table.
#include <gtest/gtest.h>

#include <cmath>

#include "report/unit_labels.h"

namespace {

// Exact or defining values.
constexpr double kInch = 0.0254;               // m
constexpr double kFoot = 0.3048;               // m
constexpr double kPound = 0.45359237;          // kg
constexpr double kPoundForce = 4.4482216152605;  // N
constexpr double kPsi = 6894.757293168;        // Pa
constexpr double kBtu = 1055.05585262;         // J (International Table)
constexpr double kKcal = 4186.8;               // J (International Table)
constexpr double kKgf = 9.80665;               // N
constexpr double kHour = 3600.0;               // s
constexpr double kFahrenheit = 5.0 / 9.0;      // K per degree F
constexpr double kMmHg = 133.322387415;        // Pa
constexpr double kInchOfWater = 248.84;        // Pa, water at 60 F
constexpr double kHorsepower = 745.69987158;   // W, 550 ft*lbf/s

struct Conversion {
    int entry;
    double si;      // one US unit in the entry's SI unit
    double metric;  // one US unit in the entry's metric unit
    double tolerance;  // relative
};

// Factors printed to three or four significant figures carry that rounding.
constexpr double kFine = 2e-4;
constexpr double kThreeFigures = 2e-3;

const Conversion kConversions[] = {
    {1, kInch * 1e3, kInch * 1e3, kFine},                                      // in -> mm
    {2, kFoot * 1e3, kFoot * 1e3, kFine},                                      // ft -> mm
    {3, kInch * kInch * 1e6, kInch * kInch * 1e6, kFine},                      // in2 -> mm2
    {4, kFoot * kFoot, kFoot * kFoot, kFine},                                  // ft2 -> m2
    {5, kPound, kPound, kFine},                                                // lb -> kg
    {6, std::pow(kInch * 1e3, 3), std::pow(kInch * 1e3, 3), kFine},            // in3 -> mm3
    {7, std::pow(kFoot, 3), std::pow(kFoot, 3), kFine},                        // ft3 -> m3
    {8, 1.0 / kInch, 1.0 / kInch, kFine},                                      // /in -> /m
    {9, kFoot, kFoot, kFine},                                                  // ft -> m
    {10, kFahrenheit, kFahrenheit, kFine},                                     // F difference -> C
    {11, kFahrenheit, kFahrenheit, kFine},                                     // (F - 32) -> C
    {12, kPound / kHour, kPound, kFine},                                       // lb/h -> kg/s, kg/h
    {13, kBtu / kPound / 1e3, kBtu / kPound / kKcal, kFine},                   // Btu/lb -> kJ/kg, kcal/kg
    {14, kBtu / kHour, kBtu / kKcal, kFine},                                   // Btu/h -> W, kcal/h
    {15, kBtu / (kPound * kFahrenheit) / 1e3, kBtu / (kPound * kFahrenheit) / kKcal, kFine},
    {16, kFoot, kFoot, kFine},                                                 // ft/s -> m/s
    {17, kPound / std::pow(kFoot, 3), kPound / std::pow(kFoot, 3), kFine},     // lb/ft3 -> kg/m3
    {18, 1.0, 1.0, kFine},                                                     // cp -> mPa*s, cp
    {19, kBtu / (kFoot * kHour * kFahrenheit), kBtu / kKcal / (kFoot * kFahrenheit), kThreeFigures},
    {20, kPoundForce / kFoot, kPoundForce / kFoot * 1e3, kFine},               // lbf/ft -> N/m, dyn/cm
    {21, kFoot * kFoot * kHour * kFahrenheit / kBtu, kFoot * kFoot * kFahrenheit * kKcal / kBtu, kThreeFigures},
    {22, kBtu / (kFoot * kFoot * kHour * kFahrenheit), kBtu / kKcal / (kFoot * kFoot * kFahrenheit), kThreeFigures},
    {23, kPsi / 1e3, kPsi / 1e5, kFine},                                       // psi -> kPa, bar
    {24, kPsi / 1e3, kPsi / 1e5, kFine},
    {25, kPsi / 1e3, kPsi / 1e5, kFine},
    {26, kMmHg / 1e3, 1.0, kFine},                                             // mm Hg -> kPa, mm Hg
    {27, kInchOfWater / 1e3, kInch * 1e3, kFine},                              // in H2O -> kPa, mm H2O
    {28, kPsi / 1e6, kPsi / kKgf / 1e6, kFine},                                // psi -> N/mm2, kgf/mm2
    {29, 1.0, 1.0, kFine},                                                     // cm3/mol
    {30, kPound / kFoot, kPound / kFoot, kFine},                               // lb/(ft*s2) -> kg/(m*s2)
    {31, kFahrenheit / (kPsi / 1e3), kFahrenheit / (kPsi / 1e5), kFine},       // F/psi -> C/kPa, C/bar
    {35, kBtu / kHour / (kFoot * kFoot), kBtu / kKcal / (kFoot * kFoot), kFine},  // Btu/h/ft2 -> W/m2
    {37, kPoundForce / (kInch * 1e3), kPound / (kInch * 1e3), kFine},          // lbf/in -> N/mm, kgf/mm
    {38, kFahrenheit, kFahrenheit, kFine},                                     // R -> K
    {40, kHorsepower / 1e3, kHorsepower / 1e3, kFine},                         // hp -> kW
    {41, std::pow(kFoot, 3) / 60.0, std::pow(kFoot, 3), kFine},                // ft3/min -> m3/s, m3/min
    {43, kPsi / 1e5, kPsi / kKgf / 1e4, kFine},                                // psi -> bar, kg/cm2
    {44, kPsi / 1e5, kPsi / kKgf / 1e4, kFine},
    {45, kPsi / 1e5, kPsi / kKgf / 1e4, kFine},
    {46, 1.0, 1.0, kFine},                                                     // mm Hg
    {47, kInch * 1e3, kInch * 1e3, kFine},                                     // in H2O -> mm H2O
    {48, kPsi / 1e6, kPsi / kKgf / 1e6, kFine},                                // psi -> N/mm2, kgf/mm2
    {49, kPsi / 1e3, kPsi / 1e3, kFine},                                       // ksi -> MPa
    // 1 lb/in3 = 0.45359237 kg / (0.0254 m)^3 = 27,679.9 kg/m3
    {50, kPound / std::pow(kInch, 3), kPound / std::pow(kInch, 3), kFine},
    // sqrt(1 Btu/ft3 = 37.2589 kJ/m3) = 6.1040
    {51, std::sqrt(kBtu / std::pow(kFoot, 3) / 1e3), std::sqrt(kBtu / std::pow(kFoot, 3) / 1e3), kFine},
    {52, kFahrenheit * kFoot, kFahrenheit * kFoot, kFine},                     // F*ft -> C*m
    {53, std::pow(kFoot, 3) / kPound, std::pow(kFoot, 3) / kPound, kFine},     // ft3/lb -> m3/kg
    {54, kFoot * kFoot / kPound, kFoot * kFoot / kPound, kFine},               // ft2/lb -> m2/kg
    {55, kPoundForce, kPoundForce / kKgf, kFine},                              // lbf -> N, kgf
    // 1 in4 = (25.4 mm)^4 = 416,231.4 mm4
    {56, std::pow(kInch * 1e3, 4), std::pow(kInch * 1e3, 4), kFine},
};

TEST(UnitLabels, FactorsAreTheTrueConversions) {
    for (const Conversion& c : kConversions) {
        const UnitLabel& label = unit_label(c.entry);
        EXPECT_NEAR(label.factor_si / c.si, 1.0, c.tolerance) << "entry " << c.entry << " SI";
        EXPECT_NEAR(label.factor_metric / c.metric, 1.0, c.tolerance) << "entry " << c.entry << " metric";
    }
}

TEST(UnitLabels, ScaleEntriesTurnTheEnginesOwnUnitsIntoTheLabels) {
    // N*mm shown in N*m; kPa in N/mm2; N/mm2 in kPa; N*mm as it is.
    EXPECT_NEAR(unit_label(32).factor_si, 1.0 / 1000.0, 1e-9);
    EXPECT_NEAR(unit_label(34).factor_si, 1.0 / 1000.0, 1e-9);
    EXPECT_NEAR(unit_label(36).factor_si, 1000.0, 1e-6);
    EXPECT_EQ(unit_label(39).factor_si, 1.0f);
}

TEST(UnitLabels, LabelsByModeAndOutsideTheTable) {
    EXPECT_EQ(unit_label_text(1, 1), "in");
    EXPECT_EQ(unit_label_text(1, 2), "mm");
    EXPECT_EQ(unit_label_text(20, 3), "dynes/cm");
    EXPECT_EQ(unit_label_text(28, 3), "kgf/mm2");
    EXPECT_EQ(unit_label_text(48, 3), "kgf/mm2");
    EXPECT_EQ(unit_label_text(42, 2), "");
    for (int n = 1; n <= kUnitLabelCount; ++n)
        for (int mode = 1; mode <= kUnitModes; ++mode) EXPECT_LE(unit_label_text(n, mode).size(), 14u) << n;
    // Edge flexibilities (length^3/force) are labelled only, never converted.
    EXPECT_EQ(unit_label_text(57, 1), "in3/lbf");
    EXPECT_EQ(unit_label_text(57, 2), "mm3/N");
    EXPECT_EQ(unit_label_text(57, 3), "mm3/kgf");
    EXPECT_EQ(unit_label(57).factor_si, 1.0f);
    EXPECT_EQ(unit_label(57).factor_metric, 1.0f);
    // Numbers outside 1..57 name no label and convert nothing.
    EXPECT_EQ(unit_label_text(0, 1), "");
    EXPECT_EQ(unit_label_text(58, 2), "");
    EXPECT_EQ(unit_label(99).factor_si, 1.0f);
    EXPECT_EQ(unit_label_text(1, 4), "");
}

}  // namespace
