#include "report/unit_labels.h"

namespace {

constexpr int S = kMetricSiDigit;
constexpr int U = kMetricUsDigit;

// The report's unit labels. Factors convert the US customary value to the
// unit of the label (NIST SP 811, 2008, Appendix B: 1 in = 25.4 mm exactly,
// 1 lb = 0.45359237 kg, 1 lbf = 4.448222 N, 1 psi = 6.894757 kPa,
// 1 Btu(IT) = 1055.056 J, 1 kcal(IT) = 4.1868 kJ, 1 kgf = 9.80665 N).
// Entries 10 and 38 are temperature differences, 11 a temperature, and 42
// holds no unit. Entries 32, 33, 34, 36 and 39 carry scale factors (0.001,
// 1000, 1) rather than conversions from US units (N*mm to N*m, kPa to N/mm2,
// N/mm2 to kPa); they stand as the report's table has always had them.
constexpr UnitLabel kLabels[kUnitLabelCount] = {
    {{"in", "mm", "mm"}, 25.4f, 25.4f, S},                                          // 1
    {{"ft", "mm", "mm"}, 304.8f, 304.8f, S},                                        // 2
    {{"in2", "mm2", "mm2"}, 645.16f, 645.16f, S},                                   // 3
    {{"ft2", "m2", "m2"}, 0.09290304f, 0.09290304f, S},                             // 4
    {{"lb", "kg", "kg"}, 0.4535924f, 0.4535924f, S},                                // 5
    {{"in3", "mm3", "mm3"}, 16387.0f, 16387.0f, S},                                 // 6
    {{"ft3", "m3", "m3"}, 0.028316f, 0.028316f, S},                                 // 7
    {{"/in", "/m", "/m"}, 39.37001f, 39.37001f, S},                                 // 8
    {{"ft", "m", "m"}, 0.3048f, 0.3048f, S},                                        // 9
    {{"F", "C", "C"}, 0.5555555f, 0.5555555f, S},                                   // 10
    {{"F", "C", "C"}, 0.5555555f, 0.5555555f, S},                                   // 11
    {{"lb/h", "kg/s", "kg/h"}, 0.000126f, 0.453593f, U},                            // 12
    {{"Btu/lb", "kJ/kg", "kcal/kg"}, 2.326f, 0.5555555f, U},                        // 13
    {{"Btu/h", "W", "kcal/h"}, 0.2931f, 0.252f, S},                                 // 14
    {{"Btu/(lb*F)", "kJ/(kg*K)", "kcal/(kg*C)"}, 4.187f, 1.0f, U},                  // 15
    {{"ft/s", "m/s", "m/s"}, 0.3048f, 0.3048f, S},                                  // 16
    {{"lb/ft3", "kg/m3", "kg/m3"}, 16.02f, 16.02f, S},                              // 17
    {{"cp", "mPa*s", "cp"}, 1.0f, 1.0f, S},                                         // 18
    {{"Btu/(ft*h*F)", "W/(m*K)", "kcal/(m*h*C)"}, 1.730735f, 1.49f, S},             // 19
    {{"lbf/ft", "N/m", "dynes/cm"}, 14.5939f, 14593.9f, 1},                         // 20
    {{"ft2*h*F/Btu", "m2*K/W", "m2*h*C/kcal"}, 0.1761184f, 0.204918f, S},           // 21
    {{"Btu/(ft2*h*F)", "W/(m2*K)", "kcal/(m2*h*C)"}, 5.678263f, 4.88f, S},          // 22
    {{"psi", "kPa", "bar"}, 6.894757f, 0.06894757f, 3},                             // 23
    {{"psia", "kPa", "bar"}, 6.894757f, 0.06894757f, U},                            // 24
    {{"psig", "kPa", "bar"}, 6.894757f, 0.06894757f, U},                            // 25
    {{"mm Hg", "kPa", "mm Hg"}, 0.1333224f, 1.0f, U},                               // 26
    {{"in H2O", "kPa", "mm H2O"}, 0.248843f, 25.4f, S},                             // 27
    {{"psi", "N/mm2", "kgf/mm2"}, 0.006894757f, 0.0007030721f, S},                  // 28
    {{"cm3/mol", "cm3/mol", "cm3/mol"}, 1.0f, 1.0f, U},                             // 29
    {{"lb/(ft*s2)", "kg/(m*s2)", "kg/(m*s2)"}, 1.488164f, 1.488164f, S},            // 30
    {{"F/psi", "C/kPa", "C/bar"}, 0.08057652f, 8.057652f, U},                       // 31
    {{"lbf*in", "N*m", "kgf*m"}, 0.001f, 0.001f, S},                                // 32
    {{"lbf", "N", "kgf"}, 0.001f, 0.001f, S},                                       // 33
    {{"psi", "N/mm2", "kgf/mm2"}, 0.001f, 0.001f, S},                               // 34
    {{"Btu/h/ft2", "W/m2", "kcal/h/m2"}, 3.154592f, 2.712507f, S},                  // 35
    {{"psi", "kPa", "bar"}, 1000.0f, 1000.0f, S},                                   // 36
    {{"lbf/in", "N/mm", "kgf/mm"}, 0.1751268f, 0.01785803f, S},                     // 37
    {{"R", "K", "K"}, 0.5555555f, 0.5555555f, S},                                   // 38
    {{"lbf*in", "N*mm", "kgf*mm"}, 1.0f, 1.0f, S},                                  // 39
    {{"hp", "kW", "kW"}, 0.7457f, 0.7457f, U},                                      // 40
    {{"ft3/min", "m3/s", "m3/min"}, 0.0004719f, 0.0283168f, U},                     // 41
    {{"", "", ""}, 0.0f, 0.0f, S},                                                  // 42
    {{"psi", "bar", "kg/cm2"}, 0.06894757f, 0.07030721f, S},                        // 43
    {{"psia", "bar", "kg/cm2"}, 0.06894757f, 0.07030721f, S},                       // 44
    {{"psig", "bar", "kg/cm2"}, 0.06894757f, 0.07030721f, S},                       // 45
    {{"mm Hg", "mm Hg", "mm Hg"}, 1.0f, 1.0f, S},                                   // 46
    {{"in H2O", "mm H2O", "mm H2O"}, 25.4f, 25.4f, S},                              // 47
    {{"psi", "N/mm2", "kgf/mm2"}, 0.006894757f, 0.0007030721f, S},                  // 48
    {{"ksi", "MPa", "MPa"}, 6.894757f, 6.894757f, S},                               // 49
    // 1 lb/in3 = 0.45359237 kg / (0.0254 m)^3 = 27,679.90 kg/m3.
    {{"lb/in3", "kg/m3", "kg/m3"}, 27679.90f, 27679.90f, S},                        // 50
    {{"(Btu/ft3)**0.5", "(kJ/m3)**0.5", "(kJ/m3)**0.5"}, 6.103729f, 6.103729f, S},  // 51
    {{"F*ft", "C*m", "C*m"}, 0.169335f, 0.169335f, S},                              // 52
    {{"ft3/lb", "m3/kg", "m3/kg"}, 0.0624285f, 0.0624285f, S},                      // 53
    {{"ft2/lb", "m2/kg", "m2/kg"}, 0.204812f, 0.204812f, S},                        // 54
    {{"lbf", "N", "kgf"}, 4.44822f, 0.453592f, S},                                  // 55
    // 1 in4 = 25.4^4 mm4 = 416,231.4 mm4.
    {{"in4", "mm4", "mm4"}, 416231.4f, 416231.4f, S},                               // 56
    // Edge flexibilities of the shell and channel (length^3/force), shown as
    // the analysis holds them, without conversion.
    {{"in3/lbf", "mm3/N", "mm3/kgf"}, 1.0f, 1.0f, S},                              // 57
};

constexpr UnitLabel kNoLabel = {{"", "", ""}, 1.0f, 1.0f, S};

}  // namespace

const UnitLabel& unit_label(std::int64_t number) {
    if (number < 1 || number > kUnitLabelCount) return kNoLabel;
    return kLabels[number - 1];
}

std::string_view unit_label_text(std::int64_t number, std::int64_t mode) {
    if (mode < 1 || mode > kUnitModes) return {};
    return unit_label(number).label[mode - 1];
}
