#include "report_sections/main_components/closure_pages.h"

#include <array>
#include <string>

#include "common/check_outcome.h"
#include "common/closure_section.h"
#include "common/component_master.h"
#include "common/component_store.h"
#include "common/design_condition.h"
#include "common/input_items.h"
#include "common/pressure_units.h"
#include "common/raw_input.h"
#include "common/report_data.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "flanges/floating_head_cover.h"
#include "report_sections/frame/section_pattern.h"

namespace {

constexpr int kFloatingHeadCover = 6;
constexpr std::array<int, 3> kEnd1Slots = {5, 6, 7};
constexpr float kEnd1 = 1.0f;

// Titles of the floating-head cover's pages: 40-character texts of
// VOCAB_BVOS, entry n at this offset + 40 (n - 1), of which the pages show
// 24 characters; entry 28 (record 193) heads the first page, entry 29
// (record 194) the other two.
constexpr std::int64_t kTitleOffset = 13200;
constexpr std::int64_t kTitleWidth = 40;
constexpr std::int64_t kFirstTitle = 28;
constexpr std::int64_t kSecondTitle = 29;

// A viewer that pages back and forth for ever is let go after this many pages.
constexpr int kMaxViewerPages = 1000;

// The print-page counters of the three routines, for the page breaks alone.
struct ClosurePageState {
    std::int64_t flat_headings = 0;
    std::int64_t cover_headings = 0;
    std::int64_t end1_headings = 0;
};
ClosurePageState state;
const RunReset reset_state{[] { state = {}; }};

float w(int word) { return COMPONENT_WORKAREA(word); }
// The floating-head cover rule stores its pressures at ten times the stress
// unit; side pressures are shown as stored, under side_pressure_label().
float cover_pressure(int word) { return w(word) * tenfold_pressure_display_factor(); }

void heading(std::int64_t& counter) {
    ++counter;
    section_page_heading(counter, 0);
}

std::string_view cover_title(std::int64_t entry) {
    return bvos_at(kTitleOffset + kTitleWidth * (entry - 1), 24);
}

void length(SectionPage& page, std::string_view name, std::string_view code, float v) {
    page.bind(name).value_unit(code, v, "D00L01");
}

char close_page(SectionPage& page, std::string_view destination, std::string_view key) {
    return page.show(destination, key);
}

// The floating-head cover for one pressure case: page 1 the concave
// (tube-side) words, page 2 the convex (shell-side) words of the same rule,
// each the side-1 word plus the side offset.
char cover_case_page(std::string_view destination, int side) {
    const int s = side - 1;
    SectionPage page;
    page.bind("component").part_name(kFloatingHeadCover);
    page.bind("title").text("W00L24", cover_title(side == 1 ? kFirstTitle : kSecondTitle));
    page.bind("p").value_unit("E00A4400", cover_pressure(fhcov::kConcavePressure + s), "D00L43");
    length(page, "L", "E00A4100", w(fhcov::kDishRadius));
    page.bind("v").value("E00L4400", w(fhcov::kEfficiency));
    length(page, "c1", "E00A4100", w(fhcov::kAllowanceC1));
    length(page, "c2", "E00A4100", w(fhcov::kAllowanceC2));
    page.bind("edge-factor").value("E00L4100", w(fhcov::kEdgeRadiusFactor));
    length(page, "s-rounded", "E00A4200", w(fhcov::kThickness1 + s));
    length(page, "B", "E00A4100", w(fhcov::kInsideDiameter));
    page.bind("K-membrane").value_unit("E00A4200", w(fhcov::kStrengthMembrane1 + 2 * s), "D00L34");
    page.bind("S-membrane").value("E00L4400", w(fhcov::kSafety + s));
    length(page, "s-membrane", "E00A4200", w(fhcov::kMembrane1 + s));
    length(page, "edge-length", "E00A4200", w(fhcov::kEdgeLength1 + s));
    length(page, "y", "E00A4400", w(fhcov::kShapeArgument1 + s));
    page.bind("beta").value("E00L4200", w(fhcov::kShapeFactor1 + s));
    page.bind("K-edge").value_unit("E00A4200", w(fhcov::kStrengthEdge1 + 2 * s), "D00L34");
    page.bind("S-edge").value("E00L4400", w(fhcov::kSafety + s));
    length(page, "s-edge", "E00A4200", w(fhcov::kEdgeThickness1 + s));
    return close_page(page, destination, "B_DN0046");
}

// The buckling check of the cover under the convex pressure.
char cover_buckling_page(std::string_view destination) {
    SectionPage page;
    page.bind("component").part_name(kFloatingHeadCover);
    page.bind("title").text("W00L24", cover_title(kSecondTitle));
    page.bind("p").value_unit("E00A4400", cover_pressure(fhcov::kConvexPressure), "D00L43");
    length(page, "L", "E00A4100", w(fhcov::kDishRadius));
    length(page, "s", "E00A4100", w(fhcov::kCoverThickness));
    page.bind("E").value_unit("E00A4000", printed_modulus(w(fhcov::kModulus)), "D00L34");
    length(page, "c2", "E00A4100", w(fhcov::kAllowanceC2));
    length(page, "c1", "E00A4100", w(fhcov::kAllowanceC1));
    page.bind("SK").value("E00L4200", w(fhcov::kBucklingSafety));
    page.bind("p-allow").value_unit("E00A4200", cover_pressure(fhcov::kBucklingPressure), "D00L43");
    page.bind("p-check").value_unit("E00A4400", cover_pressure(fhcov::kConvexPressure), "D00L43");
    page.bind("p-allow-check").value_unit("E00A4200", cover_pressure(fhcov::kBucklingPressure), "D00L43");
    return close_page(page, destination, "B_DN0047");
}

// A channel end (front A, C or N; rear L or N) is closed by a bolted
// flat cover on its channel flange whatever head the input names for it:
// the input's cover kind is set to the flat cover before the design.
std::string channel_cover_note(int component) {
    constexpr int kFrontCover = 5, kRearCover = 6;
    const float front = RAW_INPUT(in::kFrontEndCode), rear = RAW_INPUT(in::kRearEndCode);
    if (component == kFrontCover && (front == 1.0f || front == 3.0f || front == 4.0f))
        return std::string("Front end ") + (front == 1.0f ? "A" : front == 3.0f ? "C" : "N") +
               ": the channel takes this bolted flat cover, whatever head is input.";
    if (component == kRearCover && (rear == 1.0f || rear == 3.0f))
        return std::string("Rear end ") + (rear == 1.0f ? "L" : "N") +
               ": the channel takes this bolted flat cover, whatever head is input.";
    return "";
}

char end1_page(std::string_view destination, int component) {
    SectionPage page;
    page.bind("component").part_name(component);
    page.bind("material").text("W00L60", section_material_name(w(cl1::kMaterial)).view());
    page.bind("p").value_unit("E00A4200", w(cl1::kPressure1), side_pressure_label());
    page.bind("p'").value_unit("E00A4200", w(cl1::kPressure2), side_pressure_label());
    page.bind("t").value_unit("E00A1100", w(cl1::kTemperature1), "D00L11");
    page.bind("t-test").value_unit("E00A1100", w(cl1::kTemperature2), "D00L11");
    page.bind("K").value_unit("E00A2200", w(cl1::kStress1), "D00L34");
    // The strength the test thickness was worked out with (the yield
    // strength at test temperature where K is an allowable stress).
    page.bind("K-test").value_unit("E00A2200", w(cl1::kTestStrength), "D00L34");
    page.bind("S").value(kSafetyFactorCode, w(cl1::kCheck2));
    page.bind("S'").value(kSafetyFactorCode, w(cl1::kCheck3));
    length(page, "dD", "E00A2200", w(cl1::kLength1));
    // k1 of AD 2000-Merkblatt B 7 is a length.
    length(page, "k1", "E00A4400", w(cl1::kCheck1));
    length(page, "bolt-circle", "E00A2200", w(cl1::kLength2));
    page.bind("SD").value("E00L2200", w(cl1::kCheck4));
    length(page, "c1", "E00A8200", w(cl1::kLength6));
    length(page, "c2", "E00A8200", w(cl1::kLength5));
    page.bind("ratio-k1").value("E00L3300", w(cl1::kCoefficient1));
    page.bind("ratio-circle").value("E00L3300", w(cl1::kCoefficient2));
    page.bind("C").value("E00L3300", w(cl1::kCoefficient3));
    // The design and test thicknesses are stored with c1 + c2 added; they
    // print without them, so that the one line "with c1, c2" adds them once
    // to the larger (58.51 = 54.51 + 1 + 3 mm).
    const float allowances = w(cl1::kLength6) + w(cl1::kLength5);
    length(page, "s-design", "E00A8200", std::max(w(cl1::kLength3) - allowances, 0.0f));
    length(page, "s-test", "E00A8200", std::max(w(cl1::kLength4) - allowances, 0.0f));
    // The check of the cover: the required thickness with its allowances
    // (the larger of design and test) against the adopted one. A given
    // thickness below it was raised to it: kept beside the adopted one and
    // marked from the decision that recorded message 203.
    const float given = w(dcb::kGivenThicknessRaised);
    if (given > 0.0f) {
        page.bind("raised-text").text("W00L23", "Given thickness, raised");
        length(page, "raised", "E00A8200", given);
        page.bind("adopted-text").text("W00L23", "required, adopted .....");
        length(page, "adopted", "E00A8200", w(dcb::kThickness));
        page.bind("mark").mark(failed_mark(wall_check(given, w(dcb::kThickness))));
        page.bind("legend").text("W00L70", "* the given thickness is below the required one (message 203)");
    } else {
        page.bind("raised-text").text("W00L23", "Required with c1, c2 ..");
        length(page, "raised", "E00A8200", w(dcb::kRequiredThickness));
        page.bind("adopted-text").text("W00L23", "Adopted thickness .....");
        length(page, "adopted", "E00A8200", w(dcb::kThickness));
        const CheckOutcome outcome = wall_check(w(dcb::kThickness), w(dcb::kRequiredThickness));
        page.bind("mark").mark(failed_mark(outcome));
        page.bind("legend");
        if (outcome == CheckOutcome::kFailed)
            page.text("W00L70", "* the adopted thickness is below the required one");
        else
            page.blank();
    }
    page.bind("end-note");
    const std::string note = channel_cover_note(component);
    if (note.empty())
        page.text("W00L01", " ");
    else
        page.text("W00L78", note);
    return close_page(page, destination, "B_DN0053");
}

// The rule a closure rating names: a Check of section 200.
std::string_view closure_check_name(float check) {
    switch (static_cast<int>(check)) {
        case hpc::kPlugCheck: return "plug thickness";
        case hpc::kShearCheck: return "shear length";
        case hpc::kRingCheck: return "retaining ring";
        case hpc::kGasketCheck: return "gasket width";
        default: break;
    }
    return "none rated";
}

void stress(SectionPage& page, std::string_view name, float v) { page.bind(name).value_unit("E00A4200", v, "D00L48"); }

// One sizing rule of the closure: the size needed at the design pressure,
// the size built and the pressure the part built holds by it.
void closure_rule(SectionPage& page, std::string_view needed, std::string_view built, std::string_view holds,
                  float needed_size, float built_size, float pressure) {
    page.bind(needed).result_unit("E00A4200", needed_size, "D00L01", 4);
    page.bind(built).result_unit("E00A4200", built_size, "D00L01", 4);
    page.bind(holds).result_unit("E00A4000", pressure, "D00L48", 4);
}

}  // namespace

void high_pressure_closure_page(std::string_view destination) {
    CURRENT_COMPONENT() = static_cast<float>(comp::kFrontHeadCover);
    reload_section(hpc::kSection);
    if (print_destination(destination)) heading(state.flat_headings);

    SectionPage page;
    page.bind("component").part_name(comp::kFrontHeadCover);
    page.bind("material").text("W00L60", section_material_name(ZMAT(comp::kFrontHeadCover)).view());
    length(page, "D", "E00A8200", w(hpc::kDiameter));
    stress(page, "p", w(hpc::kPressure));
    page.bind("t").value_unit("E00A1100", w(hpc::kTemperature), "D00L11");
    length(page, "c", "E00A8200", w(hpc::kCorrosion));
    stress(page, "S", w(hpc::kS));
    stress(page, "Sy", w(hpc::kChannelYield));
    stress(page, "Sb", w(hpc::kStudAllowable));
    page.bind("n").value("E00L1000", w(hpc::kStudCount));
    page.bind("Ar").value_unit("E00A4400", w(hpc::kRootArea), "D00L03");
    stress(page, "y", w(hpc::kSeating));
    closure_rule(page, "plug-needed", "plug", "plug-p", w(hpc::kPlugNeeded) + w(hpc::kCorrosion),
                 w(hpc::kPlugThickness), w(hpc::kPlugRating));
    closure_rule(page, "shear-needed", "shear", "shear-p", w(hpc::kShearNeeded), w(hpc::kShearLength),
                 w(hpc::kShearRating));
    closure_rule(page, "ring-needed", "ring", "ring-p", w(hpc::kRingNeeded), w(hpc::kRingThickness),
                 w(hpc::kRingRating));
    closure_rule(page, "width-needed", "width", "width-p", w(hpc::kWidthForStuds), w(hpc::kGasketWidth),
                 w(hpc::kGasketRating));
    page.bind("mawp").result_unit("E00A4000", w(hpc::kRating), "D00L48", 4);
    page.bind("governing").text("W00L20", closure_check_name(w(hpc::kGoverning)));
    page.bind("t-test").value_unit("E00A1100", w(hpc::kTestTemperature), "D00L11");
    page.bind("mawp-test").result_unit("E00A4000", w(hpc::kTestRating), "D00L48", 4);
    page.bind("governing-test").text("W00L20", closure_check_name(w(hpc::kTestGoverning)));
    page.show(destination, "B_DN0103");
}

void B_DMFLAT(std::string_view destination, std::int64_t& component) {
    CURRENT_COMPONENT() = static_cast<float>(component);
    reload_section(component);
    if (print_destination(destination)) heading(state.flat_headings);

    SectionPage page;
    page.bind("component").part_name(component);
    page.bind("material").text("W00L60", section_material_name(w(fend::kMaterial)).view());
    // The diameter and the allowances the thickness formula took.
    length(page, "d", "E00A2200", w(fend::kCalculationDiameter));
    page.bind("p").value_unit("E00A4200", w(hdr::kPressure), side_pressure_label());
    page.bind("K").value_unit("E00A4200", w(fend::kStrength), "D00L48");
    page.bind("t").value_unit("E00A1100", w(fend::kDesignTemperature), "D00L11");
    page.bind("K-test").value_unit("E00A4200", w(hdr::kTestStrength), "D00L48");
    page.bind("t-test").value_unit("E00A1100", w(fend::kTestTemperature), "D00L11");
    length(page, "c2", "E00A8200", w(fend::kCorrosion));
    length(page, "c1", "E00A3300", w(hdr::kMillTolerance));
    page.bind("S").value(kSafetyFactorCode, w(fend::kSafety));
    page.bind("C").value("E00L2200", w(fend::kFactorC));
    page.bind("S'").value(kSafetyFactorCode, w(fend::kTestSafety));
    length(page, "a", "E00A8100", w(fend::kChannelWall));
    length(page, "s-design", "E00A8100", w(fend::kDesignThickness));
    length(page, "s-test", "E00A8100", w(fend::kTestThickness));
    length(page, "s", "E00A8100", w(fend::kFinalThickness));
    // The rule keeps its test pressure in the stress unit; the page shows it
    // in the side's unit, beside the design pressure.
    page.bind("p-test").value_unit("E00A4200", w(fend::kTestPressure) / side_pressure_to_stress_unit(),
                                   side_pressure_label());
    page.show(destination, "B_DN0101");
}

void B_DMFHCV(std::string_view destination, std::int64_t& page_number, std::int64_t& page_total,
              std::int64_t& mode) {
    const bool print = print_destination(destination);
    const bool headings = do_or_dp(destination);
    if (headings) heading(state.cover_headings);
    // With mode 1 the cover's section is read afresh; the viewer coming back
    // from the next page set needs it as well.
    if (mode == 1) reload_section(kFloatingHeadCover);

    // Pages 1 and 2 share a report page; page 3 starts the next one. The
    // viewer coming back from the next page set starts at page 3.
    int page = !print && FORM_REPLY.at(1) == '7' ? 3 : 1;
    // Printed without a formed head before it, the pair still stands at 0.
    if (print && page_number < 1) page_number = 1;
    for (int shown = 0; shown < kMaxViewerPages; ++shown) {
        if (page == 3 && headings) heading(state.cover_headings);
        const char reply = page == 3 ? cover_buckling_page(destination)
                                     : cover_case_page(destination, page);
        if (print) {
            advance_printed_page(page_number, page_total);
            if (page == 3) return;
            ++page;
            continue;
        }
        if (reply == '3' && page < 3) return;
        if (reply == '7') {
            --page_number;
            if (page == 1) return;
            --page;
            continue;
        }
        if (reply == '8') ++page_number;
        if (page == 3) return;
        ++page;
    }
}

void B_DMEND1(std::string_view destination, std::int64_t& page_number, std::int64_t& page_total) {
    if (page_number < 1) page_number = 1;
    const bool print = print_destination(destination);
    for (const int c : kEnd1Slots) {
        if (!(ZMAT(c) > 0.0f) || ZTYP(c) != kEnd1) continue;
        reload_section(c);
        if (print) heading(state.end1_headings);
        const char reply = end1_page(destination, c);
        if (print) {
            advance_printed_page(page_number, page_total);
            continue;
        }
        if (reply == '8') {
            ++page_number;
            if (page_number > page_total) page_number = page_total;
            continue;
        }
        if (reply == '7' && page_number >= 2) --page_number;
        return;
    }
}
