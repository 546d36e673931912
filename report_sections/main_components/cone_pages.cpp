#include "report_sections/main_components/cone_pages.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/design_condition.h"
#include "common/fixed_text.h"
#include "common/report_data.h"
#include "common/run_reset.h"
#include "report_sections/main_components/cylinder_pages.h"
#include "report_sections/frame/section_pattern.h"

namespace {

// A half angle from this on is a flat cone, designed as a plate: one page.
constexpr float kFlatConeAngle = 70.0f;
constexpr std::int64_t kConePages = 5;
// Without an external-pressure check the cone has its first two pages only.
constexpr std::int64_t kInternalPressurePages = 2;
constexpr float kKettleRemovable = 4.0f;  // EXCHANGER_TYPE

// The design-condition title: entry 28 of the 40-character texts.
constexpr std::int64_t kTitleText = 13200 + 40 * (28 - 1);
constexpr std::int64_t kTitleWidth = 40;

// The cone length from the end diameters; a kettle's reducer is one-sided.
constexpr std::string_view kLengthFormula = "l=(Da1-Da2)/(2*(SIN(Phi))";
constexpr std::string_view kKettleLengthFormula = "l=(Da1-Da2)/(SIN(Phi)";
constexpr std::int64_t kFormulaWidth = 25;

// The report pages started by this routine; every run starts from 0.
struct ConePageState {
    std::int64_t print_page = 0;
};
ConePageState state;
const RunReset reset_state{[] { state = {}; }};

float w(int word) { return COMPONENT_WORKAREA(word); }

void print_heading() {
    ++state.print_page;
    section_page_heading(state.print_page, 0);
}

struct ConeTexts {
    std::string formula;
    FixedText<60> material;
    std::int64_t pages = kConePages;
};

// The external-pressure check ran for the cone (the rule writes the length
// it checked); a side without external pressure has none to show.
bool external_check_made() { return w(dcb::kExtGivenLength) > 0.0f; }


void length(SectionPage& page, std::string_view name, std::string_view code, int word) {
    page.bind(name).value_unit(code, w(word), "D00L01");
}

// Lengths of one format under their names.
void lengths(SectionPage& page, std::string_view code, std::initializer_list<std::pair<std::string_view, int>> fields) {
    for (const auto& [name, word] : fields) length(page, name, code, word);
}

// Page 1: design data and the wall by the pressure coefficient.
char design_page(std::string_view destination, std::int64_t component, const ConeTexts& t) {
    SectionPage page;
    page.bind("component").part_name(component);
    page.bind("title").text("W00L40", bvos_at(kTitleText, kTitleWidth));
    page.bind("material").text("W00L60", t.material.view());
    page.bind("p").value_unit("E00A2200", w(cnr::kPressure), side_pressure_label());
    page.bind("t").value_unit("E00A2200", w(cnr::kDesignTemperature), "D00L11");
    page.bind("K").value_unit("E00A1100", w(cnr::kStrength), "D00L34");
    page.bind("v").value("E00L2200", w(cnr::kJointEfficiency));
    lengths(page, "E00A4100",
            {{"r", cnr::kKnuckleRadius}, {"Da1", cnr::kLargeDiameter}, {"Dk", cnr::kCalculationDiameter},
             {"Da2", cnr::kSmallDiameter}, {"l", cnr::kSlantLength}, {"s", cnr::kIterated}});
    lengths(page, "E00A4200", {{"c1", cnr::kMillTolerance}, {"c2", cnr::kCorrosion}});
    page.bind("formula").text("W00L25", t.formula);
    page.bind("x").value("E00L4400", w(cnr::kThicknessRatio));
    page.bind("Phi").value("E00L2200", w(cnr::kAngle));
    page.bind("S").value(kSafetyFactorCode, w(cnr::kSafety));
    page.bind("ln-x").value("E00L4400", w(cnr::kLogRatio));
    page.bind("rho").value("E00L2200", w(cnr::kKnuckleRatio));
    page.bind("exponent-sum").value("E00L4400", w(cnr::kExponentSum));
    // Five significant digits, so that p' follows from beta on the page.
    page.bind("beta").significant("E00L4400", w(cnr::kBeta), 5);
    page.bind("p'").value_unit("E00A2200", w(cnr::kAllowablePressure), side_pressure_label());
    return page.show(destination, "B_DN0055");
}

// Page 2: the edge zone's formula wall and the adopted wall.
char edge_zone_page(std::string_view destination, std::int64_t component) {
    SectionPage page;
    page.bind("component").part_name(component);
    page.bind("title").text("W00L40", bvos_at(kTitleText, kTitleWidth));
    page.bind("unit").label("D00L01");
    page.bind("s").value("E00L4100", w(cnr::kIterated));
    // The allowances as page 1 gives them (c1 0.0157 in read "0.02" here).
    page.bind("Da1").value("E00L2200", w(cnr::kLargeDiameter));
    page.bind("c1").value("E00L4200", w(cnr::kMillTolerance));
    page.bind("c2").value("E00L4200", w(cnr::kCorrosion));
    page.bind("Phi").value("E00L2200", w(cnr::kAngle));
    for (const auto& [name, word] :
         {std::pair{"root", cnr::kRootDt}, std::pair{"x", cnr::kEdgeLength}, std::pair{"half-root", cnr::kHalfRootDt}})
        page.bind(name).value("E00L4100", w(word));
    page.bind("unit").label("D00L01");
    page.bind("De").value("E00L4100", w(cnr::kEdgeDiameter));
    page.bind("s'").value("E00L4100", w(cnr::kFormulaThickness));
    length(page, "se", "E00A4100", cnr::kFinalThickness);
    page.bind("ratio").value("E00L4400", w(cnr::kFinalRatio));
    return page.show(destination, "B_DN0056");
}

// A flat cone: its one page.
void flat_cone_page(std::string_view destination, std::int64_t component) {
    SectionPage page;
    page.bind("component").part_name(component);
    page.bind("p").value_unit("E00A2200", w(cnr::kPressure), side_pressure_label());
    page.bind("S").value(kSafetyFactorCode, w(cnr::kSafety));
    page.bind("K").value_unit("E00A1100", w(cnr::kStrength), "D00L34");
    page.bind("v").value("E00L2200", w(cnr::kJointEfficiency));
    length(page, "r", "E00A4200", cnr::kKnuckleRadius);
    length(page, "Da", "E00A2200", cnr::kLargeDiameter);
    lengths(page, "E00A4200", {{"c1", cnr::kMillTolerance}, {"c2", cnr::kCorrosion}});
    lengths(page, "E00A4100", {{"s", cnr::kIterated}, {"se", cnr::kFinalThickness}});
    page.bind("Phi").value("E00L2200", w(cnr::kAngle));
    page.bind("ratio").value("E00L4400", w(cnr::kFinalRatio));
    page.show(destination, "B_DN0057");
}

// Page n of the five-page set; returns its reply.
char cone_page(std::string_view destination, std::int64_t& component, const ConeTexts& t, std::int64_t n) {
    const std::string_view material = t.material.view();
    switch (n) {
        case 1: return design_page(destination, component, t);
        case 2: return edge_zone_page(destination, component);
        case 3: {
            // The diameter, length and wall the external-pressure check took
            // (its large end, its axial length, the adopted wall).
            const ExternalPressureWords words{.wall_code = "E00A4100"};
            return external_pressure_page(destination, component, material, words);
        }
        case 4: return external_check_page(destination, component, material);
        default: {
            std::int64_t page = kConePages, total = kConePages;
            B_RPDN18(destination, page, total, component);
            return FORM_REPLY.at(1);
        }
    }
}

}  // namespace

void B_DMCONE(std::string_view destination, std::int64_t& component) {
    reload_section(component);
    ConeTexts t;
    t.formula = EXCHANGER_TYPE() == kKettleRemovable ? kKettleLengthFormula : kLengthFormula;
    t.formula.resize(kFormulaWidth, ' ');
    t.material = frame_material_name(w(dcb::kMaterial));
    if (!external_check_made()) t.pages = kInternalPressurePages;

    const bool print = print_destination(destination);
    if (print) print_heading();
    if (w(cnr::kAngle) >= kFlatConeAngle) {
        flat_cone_page(destination, component);
        return;
    }

    if (print) {
        // Pages 1-2, 3-4 and 5 on three report pages.
        for (std::int64_t n = 1; n <= t.pages; ++n) {
            if (n == 3 || n == 5) print_heading();
            cone_page(destination, component, t, n);
        }
        return;
    }
    std::int64_t n = 1;
    for (;;) {
        const char reply = cone_page(destination, component, t, n);
        if (reply == '3') return;
        if (reply == '7') {
            n = n == 1 ? t.pages : n - 1;
        } else if (n == t.pages) {
            if (reply != '8') return;
            n = 1;
        } else {
            ++n;
        }
    }
}
