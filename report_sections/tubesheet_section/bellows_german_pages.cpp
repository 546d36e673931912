// The result pages of the shell expansion joint in the German-code notation
// (AD 2000-Merkblatt B 13): chart look-up, interpolation, material and load
// data, stresses, the three checks and the fatigue evaluation, from words
// 201-314 of the tubesheet-parameter section that the caller has read.
#include "report_sections/tubesheet_section/bellows_german_pages.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "common/component_store.h"
#include "report/line_output.h"
#include "report/page_start.h"
#include "report_sections/frame/page_frame.h"

namespace {

constexpr std::int64_t kJoint = 117;
constexpr int kPageCount = 7;

// Words of the joint evaluation (the German-code joint's layout).
namespace ej {
constexpr int kLowerChart = 201;     // 201-212
constexpr int kUpperChart = 213;     // 213-224
constexpr int kFractions = 225;      // 225-227
constexpr int kStages = 228;         // 228-248; 246-248 the final chart values
constexpr int kRatioD = 251, kRatioW = 250, kRatioT = 249;
constexpr int kGrid[6] = {254, 253, 252, 257, 256, 255};
constexpr int kPressureStress = 258;
constexpr int kAmplitude1 = 259, kAmplitude2 = 262, kAmplitude3 = 304, kAmplitude4 = 306;
constexpr int kTemperatureFactor = 264;
constexpr int kC1 = 268, kC2 = 269;
constexpr int kRange = 270, kB = 271, kRangeRatio = 272, kOne = 273;
constexpr int kFactor2 = 274, kFactor1 = 275;
constexpr int kStrain2 = 276, kStrain1 = 277;
constexpr int kCombined = 280, kCombinedStrain = 281;
constexpr int kCycles = 282, kFactor12 = 283;
constexpr int kWidth = 284, kHeight = 285, kDiameter = 286, kThickness = 289;
constexpr int kPressure = 291, kModulus = 293, kEfficiency = 296, kStrength = 297, kLength = 298;
constexpr int kHalfCycles = 299, kConvolutions = 301, kLateral = 302, kLoad = 303;
constexpr int kLateralTerm = 307, kTheta = 261, kSigma4 = 260, kSigma6 = 263, kSigma8 = 305;
constexpr int kChecks[3][2] = {{308, 309}, {310, 311}, {312, 313}};
constexpr int kHalfMovement = 314;
}  // namespace ej

float w(int word) { return COMPONENT_WORKAREA(word); }

void ratio(FramePage& page, int word) { page.value("E00L2200", w(word)); }

// Words `first` to `first` + `count` - 1 under `name`.
void ratios(FramePage& page, std::string_view name, int first, int count) {
    page.bind(name);
    for (int k = 0; k < count; ++k) ratio(page, first + k);
}

char finish(FramePage& page, std::string_view destination, std::string_view key) {
    return page.show(destination, key);
}

char chart_page(FramePage& page, std::string_view destination) {
    for (const auto& [name, word] :
         {std::pair{"D", ej::kDiameter}, {"r", ej::kHeight}, {"w", ej::kWidth}, {"t", ej::kThickness}})
        page.bind(name).value_unit("E00A2200", w(word), "D00L01");
    page.bind("ratio");
    for (int word : {ej::kRatioD, ej::kRatioW, ej::kRatioT}) ratio(page, word);
    for (int k = 0; k < 6; ++k) page.bind(k < 3 ? "lower" : "upper").value("E00L2200", w(ej::kGrid[k]));
    ratios(page, "fraction", ej::kFractions, 3);
    ratios(page, "chart-lower", ej::kLowerChart, 12);
    ratios(page, "chart-upper", ej::kUpperChart, 12);
    return finish(page, destination, "B_DN0094");
}

// Interpolation stages; the last `coefficients` of them are the chart
// coefficients C1, C2, C3.
char stage_page(FramePage& page, std::string_view destination, int first, int count, int coefficients,
                std::string_view key) {
    static constexpr const char* kCoefficients[] = {"C1", "C2", "C3"};
    ratios(page, "stage", first, count - coefficients);
    for (int k = 0; k < coefficients; ++k)
        page.bind(kCoefficients[k]).value("E00L2200", w(first + count - coefficients + k));
    return finish(page, destination, key);
}

char data_page(FramePage& page, std::string_view destination) {
    page.bind("E").value_unit("E00A0000", printed_modulus(w(ej::kModulus)), "D00L34");
    page.bind("half-movement").value_unit("E00A4400", w(ej::kHalfMovement), "D00L01");
    page.bind("K").value_unit("E00A2200", w(ej::kStrength), "D00L34");
    page.bind("p").value_unit("E00A2200", w(ej::kPressure), "D00L43");
    for (const auto& [name, word] : {std::pair{"factor", ej::kFactor12},
                                     {"temperature-factor", ej::kTemperatureFactor},
                                     {"weld-factor", ej::kEfficiency},
                                     {"strain-factor", ej::kOne}})
        ratio(page.bind(name), word);
    page.bind("C");
    page.value("E00L3300", w(ej::kC1));
    page.value("E00L3300", w(ej::kC2));
    page.bind("L").value_unit("E00A2200", w(ej::kLength), "D00L01");
    page.bind("load").value_unit("E00A2200", w(ej::kLoad), "D00L32");
    page.bind("lateral").value_unit("E00A4400", w(ej::kLateral), "D00L01");
    page.bind("n").value("E00L0000", w(ej::kConvolutions));
    return finish(page, destination, "B_DN0097");
}

char stress_page(FramePage& page, std::string_view destination) {
    page.bind("unit").label("D00L34");
    ratio(page.bind("sigma-p"), ej::kPressureStress);
    page.bind("amplitude");
    for (int word : {ej::kAmplitude3, ej::kAmplitude1, ej::kAmplitude2, ej::kAmplitude4}) ratio(page, word);
    page.bind("further");
    for (int word : {ej::kSigma4, ej::kSigma6, ej::kSigma8}) page.value("E00L0000", w(word));
    page.value("E00L4400", w(ej::kLateralTerm));
    page.value("E00L4400", w(ej::kTheta));
    return finish(page, destination, "B_DN0098");
}

// Each check with "*" when its value exceeds its limit.
char checks_page(FramePage& page, std::string_view destination) {
    for (const auto& check : ej::kChecks) {
        const float value = w(check[0]), limit = w(check[1]);
        ratio(page.bind("value"), check[0]);
        ratio(page.bind("allowable"), check[1]);
        page.bind("mark").literal(value > limit ? "S00L01*" : "S00L01 ");
    }
    return finish(page, destination, "B_DN0099");
}

// The fatigue evaluation: the amplitudes are stored halved and shown as
// ranges; below a range ratio of 2 the factor formula does not apply.
char fatigue_page(FramePage& page, std::string_view destination) {
    page.bind("unit").label("D00L34");
    ratio(page.bind("sigma-p"), ej::kPressureStress);
    page.bind("range");
    for (int word : {ej::kAmplitude1, ej::kAmplitude2, ej::kAmplitude3, ej::kAmplitude4})
        page.value("E00L2200", 2.0f * w(word));
    for (const auto& [name, word] :
         {std::pair{"DSigvges", ej::kRange}, {"B", ej::kB}, {"DSigvges/K", ej::kRangeRatio}})
        ratio(page.bind(name), word);
    const float range_ratio = w(ej::kRangeRatio);
    const bool formula = range_ratio >= 2.0f || std::isnan(range_ratio);
    std::string text = "=1+C*(DSigvges/K-2)+0,1*B";
    text.resize(26, ' ');
    for (const auto& [c, word] : {std::pair{"0.105", ej::kFactor1}, {"0.086", ej::kFactor2}}) {
        page.bind(std::string("formula-") + c);
        if (formula) page.text("W00L26", text);
        else page.literal("S00L00 ");
        ratio(page.bind(std::string("factor-") + c), word);
    }
    page.bind("strain");
    page.value("E00L4400", w(ej::kStrain1));
    page.value("E00L4400", w(ej::kStrain2));
    page.bind("combined").value("E00L2200", w(ej::kCombined));
    page.bind("combined-strain").value("E00L4400", w(ej::kCombinedStrain));
    page.bind("cycles").value("E00L0000", w(ej::kCycles));
    page.bind("half").value("E00L0000", w(ej::kHalfCycles));
    return finish(page, destination, "B_DN0100");
}

char show_page(int number, std::string_view destination) {
    FramePage page;
    page.bind("component").text("W00L24", frame_component_name(kJoint));
    switch (number) {
        case 1: return chart_page(page, destination);
        case 2: return stage_page(page, destination, ej::kStages, 12, 0, "B_DN0095");
        case 3: return stage_page(page, destination, ej::kStages + 12, 9, 3, "B_DN0096");
        case 4: return data_page(page, destination);
        case 5: return stress_page(page, destination);
        case 6: return checks_page(page, destination);
        default: return fatigue_page(page, destination);
    }
}

}  // namespace

int bellows_german_next_page(int page, char reply) {
    if (reply == '3') return 0;
    if (reply == '7') return page == 1 ? kPageCount : page - 1;
    if (page == kPageCount) return reply == '8' ? 1 : 0;
    return page + 1;
}

void B_BELRAD(std::string_view destination) {
    const bool print = print_destination(destination);
    if (print) B_PAGHDR(1, 0);
    int page = 1;
    for (;;) {
        const int next = bellows_german_next_page(page, show_page(page, destination));
        if (next == 0) return;
        // Headings come before pages 3 and 6 on the forward way only.
        if (print && next == page + 1 && (next == 3 || next == 6)) B_PAGHDR(1, 0);
        page = next;
    }
}
