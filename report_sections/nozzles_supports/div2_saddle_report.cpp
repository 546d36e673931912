#include "report_sections/nozzles_supports/div2_saddle_report.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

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

void data_page(FramePage& page, std::string_view destination) {
    page.text("W00L33", division_text());
    for (int word : {sadw::kShellThickness, sadw::kMeanRadius, sadw::kShellLength, sadw::kSaddleWidth})
        page.value_unit("E00A4100", w(word), "D00L01");
    page.value_unit("E00A4100", w(sadw::kShellAllowable), "D00L28");
    page.value("E00L2200", w(sadw::kArray16Slot101));
    // The wear plate's allowable and factor only with a wear plate.
    const bool wear_plate = w(sadw::kWearPlateThickness) > 0.0f;
    value_unit_or_dash(page, "E00A4100", w(sadw::kWearPlateAllowableCopy), "D00L28", wear_plate);
    if (wear_plate) page.value("E00L2200", w(sadw::kEta));
    else page.text("W00L01", "-");
    value_unit_or_dash(page, "E00A4100", w(sadw::kWearPlateThickness), "D00L01", wear_plate);
    value_unit_or_dash(page, "E00A4100", w(sadw::kWearPlateWidth), "D00L01", wear_plate);
    // K1, K1*, K2 to K5, K6 before the A/Rm rule, Ka, Kb and Kc.
    for (int word = sadw::kK1; word <= sadw::kKc; ++word) page.value("E00L4400", w(word));
    page.value("E00L4400", w(sadw::kCompressiveFactor));
    page.value_unit("E00A0000", w(sadw::kModulus), "D00L28");
    page.value("E00L2200", w(sadw::kBottomFactor));
    page.value_unit("E00A4100", w(sadw::kWearPlateSpan), "D00L01");
    page.value("E00L2200", w(sadw::kContactAngle));
    value_or_dash(page, "E00L2200", w(sadw::kWearPlateAngle), "W00L01");
    page.show(destination, "B_NP0001");
}

void loads_page(FramePage& page, std::string_view destination, const Choices& c) {
    page.value("E00L0000", w(sadw::kSaddleLoad));
    page.value("E00L0000", w(sadw::kSaddleLoad + 1));
    page.label("D00L55");
    page.value("E00L8100", w(sadw::kSaddleDistance));
    page.value("E00L8100", w(sadw::kSaddleDistance + 1));
    page.label("D00L01");
    page.value("E00L8100", w(sadw::kHeadDepth));
    page.value("E00L8100", w(sadw::kHeadDepth + 1));
    page.label("D00L01");
    page.value("E00L0000", w(sadw::kMomentAtSaddle) / c.moment_divisor);
    page.value("E00L0000", w(sadw::kMomentAtSaddle + 1) / c.moment_divisor);
    page.label("D00L32");
    page.value("E00L0000", w(sadw::kMomentMidSpan) / c.moment_divisor);
    page.value("E00L0000", w(sadw::kMomentMidSpan + 1) / c.moment_divisor);
    page.label("D00L32");
    page.show(destination, "B_NP0002");

    page.value("E00L0000", w(sadw::kShearForce));
    page.value("E00L0000", w(sadw::kShearForce + 1));
    page.label("D00L55");
    page.value("E00L8200", w(sadw::kDistanceRatio));
    page.value("E00L8200", w(sadw::kDistanceRatio + 1));
    page.value("E00L4400", w(sadw::kK6));
    page.value("E00L4400", w(sadw::kK6 + 1));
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
    page.value_unit("E00A0100", w(sadw::kPressureStress), "D00L28");
    page.label("D00L28");
    for (int first : {sadw::kSigma1, sadw::kSigma2, sadw::kSigma3, sadw::kSigma4}) {
        if (first == sadw::kSigma3) page.text("W00L09", saddle_stress_name(3, c));
        if (first == sadw::kSigma4) page.text("W00L09", saddle_stress_name(4, c));
        page.value("E00L0100", w(first));
        page.value("E00L0100", w(first + 1));
        page.value("E00L0100", w(sadw::kScaledAllowable));
        page.value("E00L0100", w(sadw::kCompressiveLimit));
        // The decisions that record messages 828 to 835 for either saddle.
        CheckOutcome row = CheckOutcome::kMet;
        for (int saddle : {first, first + 1}) {
            const CheckOutcome o =
                longitudinal_stress_check(w(saddle), w(sadw::kScaledAllowable), w(sadw::kCompressiveLimit));
            if (o == CheckOutcome::kFailed || (o == CheckOutcome::kNotChecked && row == CheckOutcome::kMet)) row = o;
        }
        page.text("W00L01", kOutcomeMarks[static_cast<int>(row)]);
    }
    page.show(destination, "B_NP0007");
}

void shear_page(FramePage& page, std::string_view destination, const Choices& c) {
    page.label("D00L28");
    if (c.ring == kRingsAtSaddles) {
        page.value("E00L0100", w(sadw::kTau1));
        page.value("E00L0100", w(sadw::kTau1 + 1));
        page.value("E00L0100", w(sadw::kShellShearLimit));
        page.show(destination, "B_NP0008");
    } else if (w(sadw::kDistanceRatio) > 0.5f && w(sadw::kDistanceRatio + 1) > 0.5f) {
        page.value("E00L0100", w(sadw::kTau2));
        page.value("E00L0100", w(sadw::kTau2 + 1));
        // The last field of the stream: attached to nothing, it would run
        // into the end mark, so it closes with a separator like the others.
        page.value("E00L0100", w(sadw::kShellShearLimit));
        page.show(destination, "B_NP0009");
    } else {
        page.value("E00L0100", w(sadw::kTau3));
        page.value("E00L0100", w(sadw::kTau3 + 1));
        page.value("E00L0100", w(sadw::kShellShearLimit));
        value_or_dash(page, "E00L0100", w(sadw::kHeadShear), "C00L01");
        value_or_dash(page, "E00L0100", w(sadw::kHeadShear + 1), "C00L01");
        value_or_dash(page, "E00L0100", w(sadw::kHeadShearLimit), "C00L01");
        page.show(destination, "B_NP0010");
    }
}

void head_page(FramePage& page, std::string_view destination, const Choices& c) {
    if (blank(c.head_text)) return;
    page.text("W00L34", c.head_text);
    page.text("W00L09", c.head_tag);
    page.label("D00L28");
    value_or_dash(page, "E00L0100", w(sadw::kHeadStressCopy), "C00L01");
    value_or_dash(page, "E00L0100", w(sadw::kHeadStressCopy + 1), "C00L01");
    value_or_dash(page, "E00L0100", w(sadw::kHeadAllowable125), "C00L01");
    page.show(destination, "B_NP0011");
}

void horn_pages(FramePage& page, std::string_view destination, const Choices& c) {
    page.label("D00L32");
    page.value("E00L0000", w(sadw::kK6QRm) / c.moment_divisor);
    page.value("E00L0000", w(sadw::kK6QRm + 1) / c.moment_divisor);
    page.show(destination, "B_NP0012");

    for (int word : {sadw::kEdgeLength3, sadw::kEdgeLength4, sadw::kEdgeLength, sadw::kEdgeLength2})
        page.value_unit("E00A8200", w(word), "D00L01");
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
    page.text(wear_plate ? "W00L62" : "W00L50", padded(form.text, 62));
    page.text("W00L09", form.tag);
    page.value_unit("E00A8200", w(sadw::kShellLength), "D00L01");
    page.value_unit("E00A8200", w(sadw::kMeanRadius), "D00L01");
    page.value("E00L2200", w(sadw::kEightRm));
    page.label("D00L28");
    if (!wear_plate) {
        page.value("E00L0100", w(sadw::kSigma5Bare));
        page.value("E00L0100", w(sadw::kSigma5Bare + 1));
        page.value("E00L0100", w(sadw::kShellAllowable));
        page.text("W00L01", star);
        page.value("E00L0100", w(sadw::kSigma6));
        page.value("E00L0100", w(sadw::kSigma6 + 1));
        page.value("E00L0100", w(sadw::kShellAllowable125));
        page.show(destination, "B_NP0017");
        return;
    }
    page.value("E00L0100", w(sadw::kSigma5WearPlate));
    page.value("E00L0100", w(sadw::kSigma5WearPlate + 1));
    page.value("E00L0100", w(sadw::kShellAllowable));
    page.text("W00L01", letter);
    page.text("W00L01", star);
    page.value("E00L0100", w(sadw::kSigma6));
    page.value("E00L0100", w(sadw::kSigma6 + 1));
    // The horn stress is held to 1.25 S whatever the wall, as on the page
    // without a wear plate.
    page.value("E00L0100", w(sadw::kShellAllowable125));
    page.show(destination, "B_NP0018");
}

// The 80-character name of `material`, looked up whatever its number.
std::string material_name(float material) {
    float temperature = 0.0f;
    return std::string(material_page_name(material, temperature).view());
}

void ring_pages(FramePage& page, std::string_view destination) {
    page.text("W00L75", material_name(w(sadw::kShellMaterial)));
    page.text("W00L75", material_name(w(sadw::kRingMaterial)));
    page.value_unit("E00A0100", w(sadw::kRingAllowable), "D00L48");
    page.value_unit("E00A0100", w(sadw::kShellAllowable), "D00L48");
    for (int word : {sadw::kRingEffectiveWidth, sadw::kRingThickness, sadw::kRingHeight})
        page.value_unit("E00A8100", w(word), "D00L01");
    for (int word : {sadw::kRingC1, sadw::kRingC2}) page.value_unit("E00A8200", w(word), "D00L01");
    page.value_unit("E00A2000", w(sadw::kRingAreaUsed), "D00L03");
    page.value_unit("E00A2000", w(sadw::kRingInertia), "D00L56");
    page.show(destination, "B_NP0019");

    page.label("D00L28");
    for (float v : {w(sadw::kSigma5Ring), w(sadw::kSigma5Ring + 1), w(sadw::kBottomLimit),
                    w(sadw::kRingInPlane3), w(sadw::kRingInPlane3 + 1), 1.25f * w(sadw::kShellAllowable),
                    w(sadw::kRingInPlane4), w(sadw::kRingInPlane4 + 1), 1.25f * w(sadw::kRingAllowable)})
        page.value("E00L0100", v);
    page.show(destination, "B_NP0020");
}

void closing_pages(FramePage& page, std::string_view destination) {
    page.value("E00L4400", w(sadw::kSplittingCoefficient));
    page.label("D00L55");
    page.value("E00L0100", w(sadw::kSplittingForce));
    page.value("E00L0100", w(sadw::kSplittingForce + 1));
    page.show(destination, "B_NP0021");

    for (int word : {sadw::kAngleRadians, sadw::kDelta, sadw::kAlpha, sadw::kBeta, sadw::kK1, sadw::kK1Star, sadw::kK2,
                     sadw::kK3})
        page.value("E00L4400", w(word));
    page.show(destination, "B_NP0013");

    for (int word : {sadw::kK4, sadw::kK5, sadw::kK6Raw}) page.value("E00L4400", w(word));
    page.value("E00L8200", w(sadw::kDistanceRatio));
    page.value("E00L8200", w(sadw::kDistanceRatio + 1));
    page.value("E00L4400", w(sadw::kK6));
    page.value("E00L4400", w(sadw::kK6 + 1));
    page.show(destination, "B_NP0014");

    for (int word : {sadw::kKa, sadw::kKb, sadw::kKc}) page.value("E00L4400", w(word));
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
