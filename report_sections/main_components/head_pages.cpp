#include "report_sections/main_components/head_pages.h"

#include <array>
#include <vector>

#include "common/check_outcome.h"
#include "common/component_master.h"
#include "common/component_store.h"
#include "common/design_condition.h"
#include "common/report_data.h"
#include "common/run_reset.h"
#include "flanges/floating_head_cover.h"
#include "report/output_markers.h"
#include "report_sections/frame/section_pattern.h"

namespace {

// The closure slots that may hold a formed head, in page order.
constexpr std::array<int, 4> kHeadSlots = {5, 6, 7, 126};
// Closure types that are shown elsewhere: a closure on a page of its own, a
// flat end, the floating-head cover and a cone.
constexpr std::array<float, 4> kNotFormed = {1.0f, 4.0f, 5.0f, 6.0f};
constexpr float kHemispherical = 7.0f;

// The names of head forms 2, 3 and 7: 12-character texts of VOCAB_BVOS,
// entry n at this offset + 12 (n - 1) (records 372-374).
constexpr std::int64_t kFormNameOffset = 18400;
constexpr std::int64_t kFormNameWidth = 12;

// Rear-head codes whose rear cover is the dished cover of a floating head.
constexpr float kFirstDishedRear = 51.0f;
constexpr float kLastDishedRear = 63.0f;

// The print-page counters of the two routines, for the page breaks alone.
struct HeadPageState {
    std::int64_t head_headings = 0;
    std::int64_t cover_headings = 0;
};
HeadPageState state;
const RunReset reset_state{[] { state = {}; }};

float w(int word) { return COMPONENT_WORKAREA(word); }
// The floating-head cover rule stores its pressures at ten times the stress
// unit; side pressures are shown as stored, under side_pressure_label().
float cover_pressure(int word) { return w(word) * tenfold_pressure_display_factor(); }

// a / b, or 0 for a section never stored (b = 0).
float ratio(float a, float b) { return b != 0.0f ? a / b : 0.0f; }

// What a head's form selects. Only forms 2, 3 and 7 have a name, the form
// code and a dimension page; any other form (also the 0 of a section never
// stored) shows blank texts and no dimension page rather than those of the
// head before it. Form 7 has no dimension page of its own.
struct HeadForm {
    std::int64_t name_entry = 0;  // 0: blank name
    std::string_view code = "     ";
    std::array<std::string_view, 3> keys = {"B_DN0013", "B_DN0014", "B_DN0036"};
    std::string_view dimension_key;  // empty: no fourth page
    bool hemispherical = false;
    // The form the input asked for, where the rule designs it as this one.
    std::string_view asked_for;

    std::string_view name() const {
        if (name_entry <= 0) return "";
        return bvos_at(kFormNameOffset + kFormNameWidth * (name_entry - 1), kFormNameWidth);
    }
};

HeadForm head_form(float form) {
    HeadForm f;
    if (form == kHemispherical) {
        f.name_entry = 59;
        f.keys = {"B_DN0071", "B_DN0072", "B_DN0073"};
        f.hemispherical = true;
    } else if (form == 3.0f) {
        f.name_entry = 58;
        f.dimension_key = "B_DN0015";
    } else if (form == 2.0f) {
        f.name_entry = 57;
        f.dimension_key = "B_DN0022";
        f.asked_for = "The input's 2:1 ellipsoidal head, designed as this form: R 0.8 Da, r 0.154 Da";
    } else {
        return f;
    }
    f.code = "1543 ";
    return f;
}

bool listed(int slot) {
    if (!(ZMAT(slot) > 0.0f)) return false;
    for (const float type : kNotFormed)
        if (ZTYP(slot) == type) return false;
    return true;
}

bool dished_rear_cover(int slot) {
    return slot == 6 && ZTYP(comp::kRearHeadCylinder) >= kFirstDishedRear && ZTYP(comp::kRearHeadCylinder) <= kLastDishedRear;
}

// Lengths to four decimals in inches (two in millimetres), so that plate
// and allowance fractions print as they are: 0.3125 (5/16), 0.125, not 0.31
// and 0.13 beside the 0.125 of the other pages.
void length(SectionPage& page, std::string_view name, float v) { page.bind(name).value_unit("E00A4200", v, "D00L01"); }
// A required thickness keeps its decimals (4 in inches, 2 in millimetres):
// a crown of 0.0999.. printed "0.1" beside a knuckle of "0.0991".
void required_length(SectionPage& page, std::string_view name, float v) { page.bind(name).value_unit("F00A4200", v, "D00L01"); }

// Every page of a head: the component name and the form's name first, the
// closure page pair last.
void open_page(SectionPage& page, int component, const HeadForm& form) {
    page.bind("component").part_name(component);
    page.bind("form").text("W00L12", form.name());
}

char close_page(SectionPage& page, std::string_view destination, std::string_view key) {
    return page.show(destination, key);
}

// The head now in COMPONENT_WORKAREA with what its pages take besides it.
struct LoadedHead {
    int component = 0;
    HeadForm form;
    FixedText<80> material;
    float test_strength = 0.0f;
};

LoadedHead load_head(int component) {
    LoadedHead h;
    h.component = component;
    reload_section(component);
    h.material = section_material_name(w(dcb::kMaterial));
    h.test_strength = w(dcb::kStrengthAtTest);
    h.form = head_form(w(hdr::kForm));
    return h;
}

// The lines of the three pressure pages, which a formed head and the
// floating-head cover share; each fills them from its own words. The
// knuckle lines stand only on a head that is not hemispherical.
struct InternalLines {
    static constexpr std::size_t kPage = 0;  // the page's place among the form's keys
    std::string_view material;
    float first_ratio = 0.0f, second_ratio = 0.0f, diameter = 0.0f;
    float pressure = 0.0f;
    std::string_view pressure_label;
    float strength = 0.0f, temperature = 0.0f, first_allowance = 0.0f, shape_factor = 0.0f, efficiency = 0.0f,
          second_allowance = 0.0f, safety = 0.0f;
    float radius = 0.0f, crown = 0.0f, knuckle = 0.0f, thickness = 0.0f;
};

struct ExternalLines {
    static constexpr std::size_t kPage = 1;
    float radius = 0.0f, pressure = 0.0f;
    std::string_view pressure_label;
    float strength = 0.0f, temperature = 0.0f, safety = 0.0f, efficiency = 0.0f, shape_factor = 0.0f,
          modulus = 0.0f, external_safety = 0.0f, buckling_safety = 0.0f, allowable_pressure = 0.0f, crown = 0.0f,
          knuckle = 0.0f;
};

struct TestLines {
    static constexpr std::size_t kPage = 2;
    float pressure = 0.0f;
    std::string_view pressure_label;
    float temperature = 0.0f, safety = 0.0f, strength = 0.0f, shape_factor = 0.0f, crown = 0.0f, knuckle = 0.0f;
};

void page_lines(SectionPage& page, const InternalLines& l, const HeadForm& form) {
    page.bind("material").text("W00L60", l.material);
    page.bind("s-ratio").value("E00L4400", l.first_ratio);
    page.bind("di/Da").value("E00L4400", l.second_ratio);
    length(page, "Da", l.diameter);
    page.bind("p").value_unit("E00A2200", l.pressure, l.pressure_label);
    page.bind("K").value_unit("E00A2200", l.strength, "D00L34");
    page.bind("t").value_unit("E00A2200", l.temperature, "D00L11");
    length(page, "c2", l.first_allowance);
    page.bind("beta").value("E00L4400", l.shape_factor);
    page.bind("v").value("E00L2200", l.efficiency);
    length(page, "c1", l.second_allowance);
    page.bind("S").value(kSafetyFactorCode, l.safety);
    page.bind("code").text("C00L05", form.code);
    length(page, "R", l.radius);
    required_length(page, "s-crown", l.crown);
    if (!form.hemispherical) required_length(page, "s-knuckle", l.knuckle);
    length(page, "s", l.thickness);
    if (!form.hemispherical) page.bind("form-note").text("W00L79", form.asked_for);
}

void page_lines(SectionPage& page, const ExternalLines& l, const HeadForm& form) {
    length(page, "R", l.radius);
    page.bind("p").value_unit("E00A2200", l.pressure, l.pressure_label);
    page.bind("K").value_unit("E00A2200", l.strength, "D00L34");
    page.bind("t").value_unit("E00A2200", l.temperature, "D00L11");
    page.bind("S'").value(kSafetyFactorCode, l.safety);
    page.bind("v").value("E00L2200", l.efficiency);
    page.bind("beta").value("E00L4400", l.shape_factor);
    page.bind("E").value_unit("E00A0000", printed_modulus(l.modulus), "D00L34");
    page.bind("S-crown").value("E00L4400", l.external_safety);
    page.bind("SK").value("E00L4400", l.buckling_safety);
    page.bind("p-allow").value_unit("E00A2200", l.allowable_pressure, l.pressure_label);
    required_length(page, "s-crown", l.crown);
    if (!form.hemispherical) required_length(page, "s-knuckle", l.knuckle);
}

void page_lines(SectionPage& page, const TestLines& l, const HeadForm& form) {
    page.bind("p'").value_unit("E00A2200", l.pressure, l.pressure_label);
    page.bind("t").value_unit("E00A2200", l.temperature, "D00L11");
    page.bind("S'").value(kSafetyFactorCode, l.safety);
    page.bind("K").value_unit("E00A2200", l.strength, "D00L34");
    // A hemisphere has no knuckle and so no shape factor.
    if (!form.hemispherical) page.bind("beta").value("E00L4400", l.shape_factor);
    required_length(page, "s-crown", l.crown);
    if (!form.hemispherical) required_length(page, "s-knuckle", l.knuckle);
}

// One of the three pressure pages, by the lines it shows: the names, the
// lines and the page pair, under the form's key of that page.
template <typename Lines>
char pressure_page(std::string_view destination, const LoadedHead& h, const Lines& lines) {
    SectionPage page;
    open_page(page, h.component, h.form);
    page_lines(page, lines, h.form);
    return close_page(page, destination, h.form.keys[Lines::kPage]);
}

// The lines of page 1: the head under internal pressure.
InternalLines internal_lines(const LoadedHead& h) {
    return {h.material.view(), w(hdr::kWallRatio), ratio(w(hdr::kOpeningDiameter), w(hdr::kOutsideDiameter)),
            w(hdr::kOutsideDiameter), w(hdr::kPressure), side_pressure_label(), w(hdr::kStrength),
            w(hdr::kDesignTemperature), w(hdr::kCorrosion), w(hdr::kShapeFactor), w(hdr::kJointEfficiency),
            w(hdr::kMillTolerance), w(hdr::kSafety), w(hdr::kCrownRadius), w(hdr::kCrown),
            w(hdr::kKnuckle), w(hdr::kThicknessCopy)};
}

// The lines of page 2: the head under external pressure.
ExternalLines external_lines() {
    return {w(hdr::kCrownRadius), w(hdr::kExternalPressure), side_pressure_label(), w(hdr::kStrength),
            w(hdr::kDesignTemperature), w(hdr::kSafetyExternal), w(hdr::kJointEfficiency),
            w(hdr::kShapeFactorExternal), w(hdr::kModulus), w(hdr::kExternalSafety),
            w(hdr::kBucklingSafety), w(hdr::kCrownAllowablePressure), w(hdr::kCrownExternal),
            w(hdr::kKnuckleExternal)};
}

// The lines of page 3: the test condition.
TestLines test_lines(const LoadedHead& h) {
    return {w(hdr::kTestPressure), side_pressure_label(), w(hdr::kTestTemperature), w(hdr::kSafetyTest),
            h.test_strength, w(hdr::kShapeFactorTest), w(hdr::kCrownTest), w(hdr::kKnuckleTest)};
}

// Page 4: the dimensions; the name alone heads it.
char dimension_page(std::string_view destination, const LoadedHead& h) {
    SectionPage page;
    page.bind("component").part_name(h.component);
    length(page, "s-crown", w(hdr::kLargerCrown));
    length(page, "s-knuckle", w(hdr::kLargerKnuckle));
    length(page, "s", w(hdr::kThicknessCopy));
    page.bind("s-ratio").value("E00L4400", w(hdr::kFixedRatio));
    length(page, "R", w(hdr::kCrownRadius));
    length(page, "r", w(hdr::kKnuckleRadius));
    length(page, "h1", ZNO(h.component));  // the straight flange
    length(page, "h2", w(hdr::kDishDepth));
    length(page, "h-ks", w(hdr::kStraightFlange));
    length(page, "x", w(hdr::kEdgeLength));
    length(page, "h-required", w(hdr::kStraightFlangeMinimum));
    // The decision that records message 2051 for this head marks the row
    // and prints the mark's legend.
    const CheckOutcome flange = straight_flange_check(ZNO(h.component), w(hdr::kStraightFlangeMinimum));
    page.bind("mark").mark(failed_mark(flange));
    page.bind("legend").text("W00L53", failed_legend(flange, kStraightFlangeLegend));
    return close_page(page, destination, h.form.dimension_key);
}

// One page of the heads' page list. Kind 0 stands for the whole page set of
// a dished rear cover (B_DMHDPG); kinds 1 to 4 are the head's pages.
struct HeadPage {
    int component = 0;
    int kind = 0;
    bool external = false;  // the head shows page 2
    bool last_of_hemispherical = false;
};

std::vector<HeadPage> head_page_list(const std::vector<int>& heads) {
    std::vector<HeadPage> pages;
    for (const int c : heads) {
        if (dished_rear_cover(c)) {
            pages.push_back({c, 0, false, false});
            continue;
        }
        const LoadedHead h = load_head(c);
        const bool external = w(hdr::kExternalPressure) > 0.0f;
        pages.push_back({c, 1, external, false});
        if (external) pages.push_back({c, 2, external, false});
        pages.push_back({c, 3, external, h.form.hemispherical});
        if (!h.form.dimension_key.empty()) pages.push_back({c, 4, external, false});
    }
    return pages;
}

void head_heading() {
    ++state.head_headings;
    section_page_heading(state.head_headings, 0);
}

// Page 1 of the dished floating-head cover: the words of the cover rule
// under their own names, so that its knuckle follows from the printed
// operands, 1.2 L p beta / (40 K/S v) + c1 + c2, with the beta of the rule's
// shape argument y (the cover has no opening and takes no chart).
char cover_internal_page(std::string_view destination, const LoadedHead& cover) {
    SectionPage page;
    open_page(page, cover.component, cover.form);
    page.bind("material").text("W00L60", cover.material.view());
    length(page, "B", w(fhcr::kInsideDiameter));
    length(page, "L", w(fhcov::kDishRadius));
    page.bind("p").value_unit("E00A2200", cover_pressure(fhcov::kConcavePressure), "D00L43");
    page.bind("K").value_unit("E00A2200", w(fhcov::kStrengthEdge1), "D00L34");
    page.bind("t").value_unit("E00A2200", w(fhcov::kTemperature), "D00L11");
    length(page, "c2", w(fhcov::kAllowanceC2));
    length(page, "c1", w(fhcov::kAllowanceC1));
    page.bind("S").value(kSafetyFactorCode, w(fhcov::kSafety));
    page.bind("v").value("E00L2200", w(fhcov::kEfficiency));
    length(page, "s-crown", w(fhcov::kMembrane1));
    length(page, "se", w(fhcov::kThickness1) - w(fhcov::kAllowanceC1) - w(fhcov::kAllowanceC2));
    page.bind("y").value("E00L4400", w(fhcov::kShapeArgument1));
    page.bind("beta").value("E00L4400", w(fhcov::kShapeFactor1));
    length(page, "Da-edge", w(fhcov::kEdgeRadiusFactor) * w(fhcov::kDishRadius));
    length(page, "s-knuckle", w(fhcov::kEdgeThickness1));
    length(page, "s", w(fhcov::kCoverThickness));
    return close_page(page, destination, "B_DN0102");
}

}  // namespace

void B_DMHEAD(std::string_view destination, std::int64_t& page_number, std::int64_t& page_total) {
    const bool print = print_destination(destination);
    std::vector<int> heads;
    for (const int c : kHeadSlots)
        if (listed(c)) heads.push_back(c);

    // The closure page total: three floating-head-cover pages, four pages a
    // head (three when neither side has an external design pressure) and one
    // page per type-1 closure.
    const auto count = static_cast<std::int64_t>(heads.size());
    // ZMAT of slots 129 and 130: the external design pressures as entered.
    const bool no_external =
        ZMAT(slot::kTubesheetShellSide) == 0.0f && ZMAT(slot::kTubesheetTubeSide) == 0.0f;
    const float exchanger = EXCHANGER_TYPE();
    page_total = ZTYP(comp::kRearHeadCover) == 5.0f && (exchanger == exch::kFloatingHead || exchanger == exch::kKettle) ? 3 : 0;
    page_total += (no_external ? 3 : 4) * count;
    for (const int c : {5, 6, 7})
        if (ZTYP(c) == 1.0f) ++page_total;
    if (heads.empty()) return;

    // The viewer coming back from the next page set starts at the last page.
    const bool coming_back = !print && FORM_REPLY.at(1) == '7';
    if (!coming_back) {
        // A hemispherical front or rear head has no dimension page.
        for (const int c : {5, 6})
            if (ZTYP(c) == kHemispherical) --page_total;
        ++page_number;
        if (page_number < 1) page_number = 1;
        if (page_number > page_total) page_number = page_total;
    }

    const std::vector<HeadPage> pages = head_page_list(heads);
    LoadedHead head;
    std::size_t i = coming_back ? pages.size() - 1 : 0;
    while (i < pages.size()) {
        const HeadPage& p = pages[i];
        if (print && i > 0 && pages[i - 1].component != p.component && !pages[i - 1].last_of_hemispherical)
            write_component_break();
        if (p.kind == 0) {
            B_DMHDPG(destination, page_number, page_total);
            head.component = 0;  // section 6 is now loaded without its head data
            ++i;
            continue;
        }
        if (head.component != p.component) head = load_head(p.component);
        if (print && (p.kind == 1 || (p.kind == 3 && p.external) || (p.kind == 4 && !p.external))) head_heading();
        char reply = ' ';
        switch (p.kind) {
            case 1: reply = pressure_page(destination, head, internal_lines(head)); break;
            case 2: reply = pressure_page(destination, head, external_lines()); break;
            case 3: reply = pressure_page(destination, head, test_lines(head)); break;
            default: reply = dimension_page(destination, head); break;
        }
        if (print) {
            advance_printed_page(page_number, page_total);
            ++i;
            continue;
        }
        switch (page_step(destination, reply)) {
            case PageStep::kNext:
                ++page_number;
                ++i;
                break;
            case PageStep::kBack:
                --page_number;
                if (page_number < 1) page_number = page_total;
                if (i == 0) return;
                --i;
                break;
            default: return;
        }
    }
}

void B_DMHDPG(std::string_view destination, std::int64_t& page_number, std::int64_t& page_total) {
    constexpr int kRearCover = 6;
    const bool print = print_destination(destination);
    reload_section(kRearCover);
    // The cover's pages take its form from its closure type.
    const LoadedHead cover{kRearCover, head_form(ZTYP(kRearCover)), section_material_name(w(fhcr::kMaterial))};
    if (print) {
        ++state.cover_headings;
        section_page_heading(state.cover_headings, 0);
    }

    const char reply = cover_internal_page(destination, cover);
    if (!print && reply == '3') return;
    if (print) advance_printed_page(page_number, page_total);

    if (w(fhcov::kConvexPressure) > 0.0f) {
        // The safety factor the convex side's rule took: its knuckle (edge)
        // and its crown both divide by S2, the design factor raised for
        // external pressure.
        const ExternalLines external = {
            w(fhcov::kDishRadius), cover_pressure(fhcov::kConvexPressure), "D00L43",
            w(fhcov::kStrengthMembrane2), w(fhcov::kTemperature), w(fhcov::kSecondSafety),
            w(fhcov::kEfficiency), w(fhcov::kShapeFactor2), w(fhcov::kModulus), w(fhcov::kSecondSafety),
            w(fhcov::kBucklingSafety), cover_pressure(fhcov::kBucklingPressure), w(fhcov::kMembrane2),
            w(fhcov::kEdgeThickness2)};
        pressure_page(destination, cover, external);
        if (print) advance_printed_page(page_number, page_total);
    }

    const TestLines test = {cover_pressure(fhcov::kTestPressure), "D00L43", w(fhcov::kTestTemperature),
                            w(fhcov::kTestSafety), w(fhcov::kTestStrength), w(fhcov::kTestShapeFactor),
                            w(fhcov::kTestMembrane), w(fhcov::kTestEdge)};
    pressure_page(destination, cover, test);
    if (print) advance_printed_page(page_number, page_total);
}
