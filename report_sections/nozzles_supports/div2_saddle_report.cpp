#include "report_sections/nozzles_supports/div2_saddle_report.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "common/check_outcome.h"
#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/report_data.h"
#include "common/saddle_geometry.h"
#include "common/saddle_results.h"
#include "materials/material_lookup.h"
#include "materials/material_page_name.h"
#include "materials/material_result.h"
#include "report/line_composer.h"
#include "report_sections/frame/page_frame.h"
#include "common/whole_number.h"

namespace {

constexpr std::int64_t kUnitsSlot = 124;
// The ring option that puts stiffening rings in the plane of the saddles.
constexpr std::int64_t kRingsAtSaddles = 2;
// Texts of the design code and division: 80-character records of VOCAB_BVOS
// from this offset, one for each division-and-class code n = 0..49 (input
// item 1998); a page shows the first 33 characters.
constexpr std::int64_t kDivisionTextOffset = 9200;
constexpr std::int64_t kDivisionTextWidth = 80;
constexpr std::int64_t kDivisionTextCount = 50;
constexpr std::int64_t kDivisionTextShown = 33;
// Closure types of the head at saddle 1's end that take the head-stress page.
constexpr std::int64_t kEllipsoidalHead = 2;
constexpr std::int64_t kOtherHead = 3;

float w(int word) { return SADDLE_RESULTS(word); }

// The whole part of `v` (fraction cut off); 0 for a value that has none.
std::int64_t cut(float v) { return std::isfinite(v) && std::fabs(v) < 1.0e9f ? whole_number(v) : 0; }

// The horn-stress formula of the circumferential-stress pages, ASME VIII-2
// 4.15, by the wall it stands on and by the vessel's length against 8 Rm.
struct HornForm {
    std::string_view text;  // at most 62 characters
    std::string_view tag;   // 9 characters
};
constexpr HornForm kBareLong{"sigma7 = -Q/(4*t*(b+x1+x2))-3*K7*Q/(2*t**2)", "(4.15.24)"};
constexpr HornForm kBareShort{"sigma7* = -Q/(4*t*(b+x1+x2))-12*K7*Q*Rm/(L*t**2)", "(4.15.25)"};
constexpr HornForm kPlateLong{"sigma7,r = -Q/(4*(t+Eta*tr)*b1m)-3*K7*Q/(2*(t+Eta*tr)**2)", "(4.15.27)"};
constexpr HornForm kPlateShort{"sigma7,r* = -Q/(4*(t+Eta*tr)*b1m)-12*K7*Q*Rm/(L*(t+Eta*tr)**2)", "(4.15.28)"};
constexpr HornForm kEdgeLong{"sigma7,1 = -Q/(4*t*(b+x1+x2))-3*K7,1*Q/(2*t**2)", "(4.15.30)"};
constexpr HornForm kEdgeShort{"sigma7,1* = -Q/(4*t*(b+x1+x2))-12*K7,1*Q*Rm/(L*t**2)", "(4.15.31)"};

// What a run of the pages shares: the ring option, the divisor of the
// moments and the formula texts chosen for this call.
struct Choices {
    std::int64_t ring = 0;
    float moment_divisor = 1.0f;  // stored N*mm (kgf*mm) shown as N*m (kgf*m)
    std::string head_text;        // 34 characters; blank: no head-stress page
    std::string head_tag;         // 9 characters
};

std::string padded(std::string_view text, std::size_t width) {
    std::string s(text.substr(0, width));
    s.resize(width, ' ');
    return s;
}

bool blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

// The head-stress formula when the head at saddle 1's end stresses the shell
// as a stiffener (a stress in the head at either saddle): an ellipsoidal
// head takes the Ri/h2 factor on its pressure term.
void choose_head_formula(Choices& c) {
    c.head_text = padded("", 34);
    c.head_tag = padded("", 9);
    if (w(sadw::kHeadStressCopy) == 0.0f && w(sadw::kHeadStressCopy + 1) == 0.0f) return;
    const std::int64_t closure = cut(w(sadw::kHeadCode));
    if (closure == kEllipsoidalHead) {
        c.head_text = padded("K4*Q/(Rm*th)+(P*Ri/(2*th))*(Ri/h2)", 34);
        c.head_tag = padded("(4.15.18)", 9);
    } else if (closure == kOtherHead) {
        c.head_text = padded("K4*Q/(Rm*th)+P*Ri/(2*th)", 34);
        c.head_tag = padded("(4.15.17)", 9);
    }
}

// The division text of the first page: the first 33 characters of the text
// of code n, trailing blanks dropped; "-" for a code without a text.
std::string division_text() {
    const float n = std::round(RAW_INPUT(in::kDivisionClass));
    if (!(n >= 0.0f && n < static_cast<float>(kDivisionTextCount))) return "-";
    const std::string_view record =
        bvos_at(kDivisionTextOffset + kDivisionTextWidth * whole_number(n), kDivisionTextWidth);
    std::string text(record.substr(0, kDivisionTextShown));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// A page without fields: its stream is started and handed over empty.
void empty_page(std::string_view destination, std::string_view key) {
    compose_line(kPageStreamUnit, "5", {{PAGE_STREAM, 0}});
    FramePage page;
    page.show(destination, key);
}

// A value shown only when it is greater than 0; else "-" in a text field of
// `dash_code`.
void value_or_dash(FramePage& page, std::string_view code, float v, std::string_view dash_code) {
    if (v > 0.0f)
        page.value(code, v);
    else
        page.text(dash_code, "-");
}
void value_unit_or_dash(FramePage& page, std::string_view code, float v, std::string_view label, bool shown) {
    if (shown)
        page.value_unit(code, v, label);
    else
        page.text("W00L01", "-");
}

// A row of the saddle tables under `name`: the value at saddle 1 and at
// saddle 2.
void pair_row(FramePage& page, std::string_view name, std::string_view code, int first, float divisor = 1.0f) {
    page.bind(name).value(code, w(first) / divisor);
    page.value(code, w(first + 1) / divisor);
}
// A row of the saddle tables with its unit after the two values.
void pair_row_unit(FramePage& page, std::string_view name, std::string_view code, int first, std::string_view label,
                   float divisor = 1.0f) {
    pair_row(page, name, code, first, divisor);
    page.bind(std::string(name) + "-unit").label(label);
}
// A stress of the tables, one field.
void stress_of(FramePage& page, std::string_view name, float v) { page.bind(name).value("E00L0100", v); }
// The unit of the stresses that follow.
void stress_unit(FramePage& page) { page.bind("unit").label("D00L28"); }
// A coefficient with four decimals.
void coefficient(FramePage& page, std::string_view name, int word) { page.bind(name).value("E00L4400", w(word)); }

void data_page(FramePage& page, std::string_view destination) {
    page.bind("rules").text("W00L33", division_text());
    auto length = [&page](std::string_view name, float v) { page.bind(name).value_unit("E00A4100", v, "D00L01"); };
    length("t", w(sadw::kShellThickness));
    length("Rm", w(sadw::kMeanRadius));
    length("L", w(sadw::kShellLength));
    length("b", w(sadw::kSaddleWidth));
    page.bind("S").value_unit("E00A4100", w(sadw::kShellAllowable), "D00L28");
    page.bind("E").value("E00L2200", w(sadw::kArray16Slot101));
    // The wear plate's allowable and factor only with a wear plate.
    const bool wear_plate = w(sadw::kWearPlateThickness) > 0.0f;
    value_unit_or_dash(page.bind("Sr"), "E00A4100", w(sadw::kWearPlateAllowableCopy), "D00L28", wear_plate);
    page.bind("eta");
    if (wear_plate) page.value("E00L2200", w(sadw::kEta));
    else page.text("W00L01", "-");
    value_unit_or_dash(page.bind("tr"), "E00A4100", w(sadw::kWearPlateThickness), "D00L01", wear_plate);
    value_unit_or_dash(page.bind("bw"), "E00A4100", w(sadw::kWearPlateWidth), "D00L01", wear_plate);
    // K1, K1*, K2 to K5, K6 before the A/Rm rule, Ka, Kb and Kc (K8 to K10).
    const std::pair<const char*, int> coefficients[] = {
        {"K1", sadw::kK1}, {"K1*", sadw::kK1Star}, {"K2", sadw::kK2}, {"K3", sadw::kK3}, {"K4", sadw::kK4},
        {"K5", sadw::kK5}, {"K6", sadw::kK6Raw},   {"K8", sadw::kKa}, {"K9", sadw::kKb}, {"K10", sadw::kKc}};
    for (const auto& [name, word] : coefficients) coefficient(page, name, word);
    coefficient(page, "K", sadw::kCompressiveFactor);
    page.bind("Ey").value_unit("E00A0000", printed_modulus(w(sadw::kModulus)), "D00L28");
    page.bind("k").value("E00L2200", w(sadw::kBottomFactor));
    length("b1", w(sadw::kWearPlateSpan));
    page.bind("theta").value("E00L2200", w(sadw::kContactAngle));
    value_or_dash(page.bind("theta1"), "E00L2200", w(sadw::kWearPlateAngle), "W00L01");
    page.show(destination, "B_NP0001");
}

void loads_page(FramePage& page, std::string_view destination, const Choices& c) {
    pair_row_unit(page, "Q", "E00L0000", sadw::kSaddleLoad, "D00L55");
    pair_row_unit(page, "a", "E00L8100", sadw::kSaddleDistance, "D00L01");
    // The head at an end: its length over all as the layout gives it; a
    // tubesheet or flat end has none ("-", h2 = 0 in the moments).
    page.bind("h2");
    for (int k = 0; k < 2; ++k) {
        if (w(sadw::kHeadDepth + k) > 0.0f) page.value("E00L8100", w(sadw::kHeadDepth + k));
        else page.dash();
    }
    page.bind("h2-unit").label("D00L01");
    pair_row_unit(page, "M1", "E00L0000", sadw::kMomentAtSaddle, "D00L32", c.moment_divisor);
    pair_row_unit(page, "M2", "E00L0000", sadw::kMomentMidSpan, "D00L32", c.moment_divisor);
    page.show(destination, "B_NP0002");

    pair_row_unit(page, "T", "E00L0000", sadw::kShearForce, "D00L55");
    pair_row(page, "a-Rm", "E00L8200", sadw::kDistanceRatio);
    pair_row(page, "K7", "E00L4400", sadw::kK6);
    page.show(destination, "B_NP0003");
}

// How the shell is stiffened at the saddles: by rings, or by the heads
// where a/Rm is at most 0.5 at a saddle.
void stiffening_page(std::string_view destination, const Choices& c) {
    const bool far1 = w(sadw::kDistanceRatio) > 0.5f, far2 = w(sadw::kDistanceRatio + 1) > 0.5f;
    if (c.ring == kRingsAtSaddles)
        empty_page(destination, "B_NP0004");
    else if (far1 && far2)
        empty_page(destination, "B_NP0005");
    else if (far1 || far2)
        empty_page(destination, "B_NP0006");
    else
        empty_page(destination, "B_NP0004");
}

// The name of the stress at the saddle, row 3 or 4: sigma3 of a shell the
// rings or the heads stiffen there (a/Rm at most 0.5), sigma3* of one they
// do not, both names where the saddles differ.
std::string_view saddle_stress_name(int row, const Choices& c) {
    constexpr float kHeadStiffens = 0.5f;  // a/Rm at most this: the head stiffens the shell
    const bool ringed = c.ring == kRingsAtSaddles;
    const bool stiff1 = ringed || !(w(sadw::kDistanceRatio) > kHeadStiffens);
    const bool stiff2 = ringed || !(w(sadw::kDistanceRatio + 1) > kHeadStiffens);
    if (stiff1 && stiff2) return row == 3 ? "sigma3" : "sigma4";
    if (!stiff1 && !stiff2) return row == 3 ? "sigma3*" : "sigma4*";
    return row == 3 ? "sigma3/3*" : "sigma4/4*";
}

void longitudinal_page(FramePage& page, std::string_view destination, const Choices& c) {
    page.bind("P-stress").value_unit("E00A0100", w(sadw::kPressureStress), "D00L28");
    stress_unit(page);
    for (int first : {sadw::kSigma1, sadw::kSigma2, sadw::kSigma3, sadw::kSigma4}) {
        if (first == sadw::kSigma3) page.bind("name").text("W00L09", saddle_stress_name(3, c));
        if (first == sadw::kSigma4) page.bind("name").text("W00L09", saddle_stress_name(4, c));
        pair_row(page, "sigma", "E00L0100", first);
        stress_of(page, "SE", w(sadw::kScaledAllowable));
        stress_of(page, "Sc", w(sadw::kCompressiveLimit));
        // The decisions that record messages 828 to 835 for either saddle.
        CheckOutcome row = CheckOutcome::kMet;
        for (int saddle : {first, first + 1}) {
            const CheckOutcome o =
                longitudinal_stress_check(w(saddle), w(sadw::kScaledAllowable), w(sadw::kCompressiveLimit));
            if (o == CheckOutcome::kFailed || (o == CheckOutcome::kNotChecked && row == CheckOutcome::kMet)) row = o;
        }
        page.bind("mark").text("W00L01", kOutcomeMarks[static_cast<int>(row)]);
    }
    page.show(destination, "B_NP0007");
}

void shear_page(FramePage& page, std::string_view destination, const Choices& c) {
    stress_unit(page);
    if (c.ring == kRingsAtSaddles) {
        pair_row(page, "tau1", "E00L0100", sadw::kTau1);
        stress_of(page, "allowable", w(sadw::kShellShearLimit));
        page.show(destination, "B_NP0008");
    } else if (w(sadw::kDistanceRatio) > 0.5f && w(sadw::kDistanceRatio + 1) > 0.5f) {
        pair_row(page, "tau2", "E00L0100", sadw::kTau2);
        // The last field of the stream: attached to nothing, it would run
        // into the end mark, so it closes with a separator like the others.
        stress_of(page, "allowable", w(sadw::kShellShearLimit));
        page.show(destination, "B_NP0009");
    } else {
        pair_row(page, "tau3", "E00L0100", sadw::kTau3);
        stress_of(page, "allowable", w(sadw::kShellShearLimit));
        value_or_dash(page.bind("tau3*"), "E00L0100", w(sadw::kHeadShear), "C00L01");
        value_or_dash(page, "E00L0100", w(sadw::kHeadShear + 1), "C00L01");
        value_or_dash(page.bind("allowable-head"), "E00L0100", w(sadw::kHeadShearLimit), "C00L01");
        page.show(destination, "B_NP0010");
    }
}

void head_page(FramePage& page, std::string_view destination, const Choices& c) {
    if (blank(c.head_text)) return;
    page.bind("formula").text("W00L34", c.head_text);
    page.bind("tag").text("W00L09", c.head_tag);
    stress_unit(page);
    value_or_dash(page.bind("sigma5"), "E00L0100", w(sadw::kHeadStressCopy), "C00L01");
    value_or_dash(page, "E00L0100", w(sadw::kHeadStressCopy + 1), "C00L01");
    value_or_dash(page.bind("allowable"), "E00L0100", w(sadw::kHeadAllowable125), "C00L01");
    page.show(destination, "B_NP0011");
}

void horn_pages(FramePage& page, std::string_view destination, const Choices& c) {
    page.bind("unit").label("D00L32");
    pair_row(page, "K7QRm", "E00L0000", sadw::kK6QRm, c.moment_divisor);
    page.show(destination, "B_NP0012");

    const std::pair<const char*, int> widths[] = {{"width", sadw::kEdgeLength3}, {"width", sadw::kEdgeLength4},
                                                  {"x", sadw::kEdgeLength},      {"x", sadw::kEdgeLength2}};
    for (const auto& [name, word] : widths) page.bind(name).value_unit("E00A8200", w(word), "D00L01");
    page.show(destination, "B_NP0016");
}

// The circumferential stresses of a shell without rings at the saddles.
void circumferential_page(FramePage& page, std::string_view destination) {
    const bool long_vessel = w(sadw::kShellLength) >= w(sadw::kEightRm);
    const std::string_view star = long_vessel ? " " : "*";
    const bool wear_plate = w(sadw::kWearPlateThickness) > 0.0f;
    HornForm form;
    std::string_view letter;
    if (!wear_plate) {
        form = long_vessel ? kBareLong : kBareShort;
    } else if (w(sadw::kWearPlateThickness) > w(sadw::kShellThickness) + w(sadw::kShellThickness)) {
        // A plate thicker than twice the shell moves the horn to its edge.
        form = long_vessel ? kEdgeLong : kEdgeShort;
        letter = "1";
    } else {
        form = long_vessel ? kPlateLong : kPlateShort;
        letter = "r";
    }
    page.bind("formula").text(wear_plate ? "W00L62" : "W00L50", padded(form.text, 62));
    page.bind("tag").text("W00L09", form.tag);
    page.bind("L").value_unit("E00A8200", w(sadw::kShellLength), "D00L01");
    page.bind("Rm").value_unit("E00A8200", w(sadw::kMeanRadius), "D00L01");
    page.bind("8Rm").value_unit("E00A8200", w(sadw::kEightRm), "D00L01");
    stress_unit(page);
    pair_row(page, "sigma6", "E00L0100", wear_plate ? sadw::kSigma5WearPlate : sadw::kSigma5Bare);
    stress_of(page, "sigma6-all", w(sadw::kShellAllowable));
    if (wear_plate) page.bind("letter").text("W00L01", letter);
    page.bind("star").text("W00L01", star);
    pair_row(page, "sigma7", "E00L0100", sadw::kSigma6);
    // The horn stress is held to 1.25 S whatever the wall, as on the page
    // without a wear plate.
    stress_of(page, "sigma7-all", w(sadw::kShellAllowable125));
    page.show(destination, wear_plate ? "B_NP0018" : "B_NP0017");
}

// The 80-character name of `material`, looked up whatever its number.
std::string material_name(float material) {
    float temperature = 0.0f;
    return std::string(material_page_name(material, temperature).view());
}

void ring_pages(FramePage& page, std::string_view destination) {
    page.bind("shell-material").text("W00L75", material_name(w(sadw::kShellMaterial)));
    page.bind("ring-material").text("W00L75", material_name(w(sadw::kRingMaterial)));
    page.bind("Sring").value_unit("E00A0100", w(sadw::kRingAllowable), "D00L48");
    page.bind("S").value_unit("E00A0100", w(sadw::kShellAllowable), "D00L48");
    const std::pair<const char*, int> lengths[] = {
        {"width", sadw::kRingEffectiveWidth}, {"tw", sadw::kRingThickness}, {"hr", sadw::kRingHeight}};
    for (const auto& [name, word] : lengths) page.bind(name).value_unit("E00A8100", w(word), "D00L01");
    page.bind("c1").value_unit("E00A8200", w(sadw::kRingC1), "D00L01");
    page.bind("c2").value_unit("E00A8200", w(sadw::kRingC2), "D00L01");
    page.bind("A").value_unit("E00A2000", w(sadw::kRingAreaUsed), "D00L03");
    page.bind("I").value_unit("E00A2000", w(sadw::kRingInertia), "D00L56");
    page.show(destination, "B_NP0019");

    stress_unit(page);
    pair_row(page, "sigma6", "E00L0100", sadw::kSigma5Ring);
    stress_of(page, "sigma6-all", w(sadw::kBottomLimit));
    pair_row(page, "shell", "E00L0100", sadw::kRingInPlane3);
    stress_of(page, "shell-all", 1.25f * w(sadw::kShellAllowable));
    pair_row(page, "edge", "E00L0100", sadw::kRingInPlane4);
    stress_of(page, "edge-all", 1.25f * w(sadw::kRingAllowable));
    page.show(destination, "B_NP0020");
}

void closing_pages(FramePage& page, std::string_view destination) {
    coefficient(page, "K11", sadw::kSplittingCoefficient);
    page.bind("unit").label("D00L55");
    pair_row(page, "Fh", "E00L0100", sadw::kSplittingForce);
    page.show(destination, "B_NP0021");

    const std::pair<const char*, int> angles[] = {{"theta", sadw::kAngleRadians}, {"Delta", sadw::kDelta},
                                                  {"alpha", sadw::kAlpha},        {"beta", sadw::kBeta},
                                                  {"K1", sadw::kK1},              {"K1*", sadw::kK1Star},
                                                  {"K2", sadw::kK2},              {"K3", sadw::kK3}};
    for (const auto& [name, word] : angles) coefficient(page, name, word);
    page.show(destination, "B_NP0013");

    coefficient(page, "K4", sadw::kK4);
    coefficient(page, "K5", sadw::kK5);
    coefficient(page, "K6", sadw::kK6Raw);
    pair_row(page, "a-Rm", "E00L8200", sadw::kDistanceRatio);
    pair_row(page, "K7", "E00L4400", sadw::kK6);
    page.show(destination, "B_NP0014");

    coefficient(page, "K8", sadw::kKa);
    coefficient(page, "K9", sadw::kKb);
    coefficient(page, "K10", sadw::kKc);
    page.show(destination, "B_NP0015");
}

}  // namespace

void B_OSAD2(std::string_view destination) {
    // Every value comes from the block the Division 2 saddle check left, in
    // the run's units; the pages are handed over once each, whatever the
    // form service replies.
    Choices c;
    c.ring = cut(w(sadw::kRingOption));
    c.moment_divisor = cut(ZTKS(kUnitsSlot)) > 1 ? 1000.0f : 1.0f;
    choose_head_formula(c);

    FramePage page;
    data_page(page, destination);
    loads_page(page, destination, c);
    stiffening_page(destination, c);
    longitudinal_page(page, destination, c);
    shear_page(page, destination, c);
    head_page(page, destination, c);
    horn_pages(page, destination, c);
    if (c.ring <= 1) circumferential_page(page, destination);
    if (c.ring == kRingsAtSaddles) ring_pages(page, destination);
    closing_pages(page, destination);
}
