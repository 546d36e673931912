// The data pages of the fixed-tubesheet report: the materials, temperatures
// and properties of tubesheet, shell, tubes and channel; the channel and the
// shell band; the cladding; the two cylinders of a shell of two diameters;
// the diameters and thicknesses of both conditions or of the one printed;
// tubes, gaskets, joint and pressures. Every value is the analysis's own
// word of the printed result set, shown without a conversion (code 00):
// moduli in full, expansion coefficients stored per degree and shown x1E6
// with their unit, pressures in the stress unit the analysis holds them in.
#include <cstdint>
#include <string_view>
#include <utility>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/whole_number.h"
#include "common/two_diameter_shell_data.h"
#include "common/vocabularies.h"
#include "report_sections/fixed_div1/fixed_div1_pages.h"
#include "report_sections/fixed_div1/fixed_div1_words.h"
#include "report_sections/frame/fixed_data_pages.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/frame/section_pattern.h"
#include "report_sections/frame/uhx_material_rows.h"
#include "tubesheets/asme/uhx_fixed_blocks.h"
#include "tubesheets/asme/uhx_fixed_section.h"

namespace {

FixedDiv1Words& W = FIXED_DIV1_WORDS;

float w(int word) { return COMPONENT_WORKAREA(word); }

using namespace uhx_fields;

// Vocabulary records: the two cladding texts chosen by input item 1118
// (B_BVOS, 4-character texts 13 and 14).
constexpr std::int64_t kCladdingTextOption2 = 388;
constexpr std::int64_t kCladdingTextOther = 389;

bool two_diameter_shell() { return EXCHANGER_TYPE() == 1.0f && ZTYP(comp::kShell) == 60.0f; }
bool clad() { return ZMAT(W.material_index) != 0.0f && ZTKS(W.material_index) > 0.0f; }

// The display words. Up to the last design case (row 4) the properties
// stand at the design temperatures, after it at the mean metal temperatures
// of the case; input item 156 = 2 keeps the design temperatures throughout.
// A governing row that is not a number counts as a later case.
void display_words() {
    const bool design_properties = RAW_INPUT(in::kDesignMaterialProperties) == 2.0f;
    Array1<float, 4>& t = W.property_temperature;
    if (!(w(uxr::kGovCase) <= 4.0f)) {
        t(fxtemp::kTubesheet) = w(uxr::kTd);
        t(fxtemp::kTubes) = design_properties ? w(uxr::kTubeDesignTemp) : w(uxr::kTubeMetal);
        t(fxtemp::kShell) = design_properties ? w(uxr::kShellTemp) : w(uxr::kShellMetal);
        t(fxtemp::kChannel) = design_properties ? w(uxr::kTubeSideTemp) : w(uxr::kChannelMetalOperating);
    } else {
        t(fxtemp::kTubesheet) = w(uxr::kTsTemp);
        t(fxtemp::kTubes) = w(uxr::kTubeDesignTemp);
        t(fxtemp::kShell) = w(uxr::kShellTemp);
        t(fxtemp::kChannel) = w(uxr::kTubeSideTemp);
    }
    if (design_properties) t(fxtemp::kTubesheet) = w(uxr::kTsTemp);

    // Array 30, element 9 (front) or 10 (rear): the cladding's allowable
    // stress over the tubesheet's, at most 1.
    W.cladding_ratio = ZARR31(W.tubesheet - 2);

    // A tubesheet whose outside diameter its flange gives shows that one.
    W.shown_diameter = w(kOutsideDiameter);
    if (W.tubesheet == comp::kFrontTubesheet && ZARR18(cmw::kFrontGasketDiameter) > 0.0f) W.shown_diameter = ZOD(comp::kFrontTubesheet);
    if (W.tubesheet == comp::kRearTubesheet && ZARR18(cmw::kRearGasketDiameter) > 0.0f) W.shown_diameter = ZOD(comp::kRearTubesheet);
}

// Materials, temperatures and properties; written under the heading of the
// title page.
void materials_page(FramePage& page) {
    const Array1<float, 4>& t = W.property_temperature;
    FixedMaterialsPage data;
    data.heading = W.heading.view();
    data.letter = W.config_letter.view();
    data.governing_case = w(uxr::kGovCase);
    // A later case whose tubesheet runs colder than its design temperature
    // still takes the design properties: the note says so.
    const float row = w(uxr::kGovCase);
    data.rows = {W.name(fxname::kTubesheet), W.name(fxname::kShell), W.name(fxname::kTubes), W.name(fxname::kChannel)};
    data.rows.tubesheet_temperature = t(fxtemp::kTubesheet);
    data.rows.shell_temperature = t(fxtemp::kShell);
    data.rows.tubes_temperature = t(fxtemp::kTubes);
    data.rows.channel_temperature = t(fxtemp::kChannel);
    data.rows.colder_than_design =
        !(row <= 3.0f) && RAW_INPUT(in::kDesignMaterialProperties) != 2.0f && w(uxr::kTd) < w(uxr::kTsTemp);
    fixed_materials_page(page, W.destination.view(), data);
}

// The rest of the channel and the shell band; with both result sets printed
// the stresses take one decimal in SI.
void channel_band_page(FramePage& page, bool both_sets) {
    fx_page_step();
    // A band without a material shows a short "-".
    const std::string_view band = W.name(fxname::kBand);
    const bool none = band.find_first_not_of(' ') == std::string_view::npos;
    fixed_channel_band_page(page, W.destination.view(),
                            {both_sets ? "E00A1100" : "E00A0200", none ? "W00L01" : "W00L60", none ? "-" : band});
}

// The kettle shell cylinder and the reducer of a shell of two diameters, at
// the shell's temperatures. With both result sets printed the allowable
// stress shown is the shell's.
void two_diameter_materials_page(FramePage& page, bool both_sets) {
    fx_page_step();
    struct Cylinder {
        int component, allowable, expansion, modulus, poisson;
    };
    const Cylinder cylinders[2] = {
        {comp::kKettleShell, tds::kLargeAllowable, tds::kLargeExpansion, tds::kLargeModulus, tds::kLargePoisson},
        {comp::kKettleReducer, tds::kConeAllowable, tds::kConeExpansion, tds::kConeModulus, tds::kConePoisson}};
    for (const Cylinder& c : cylinders) {
        page.bind("material").text("W00L60", section_material_name(ZMAT(c.component)).view());
        page.bind("T");
        temperature(page, W.property_temperature(fxtemp::kShell));
        page.bind("T-metal");
        temperature(page, w(uxr::kShellMetal));
        page.bind("S");
        stress(page, "E00A0200", both_sets ? w(uxr::kShellAllowableMain) : TWO_DIAMETER_SHELL(c.allowable));
        page.bind("alpha");
        expansion(page, TWO_DIAMETER_SHELL(c.expansion));
        page.bind("E");
        modulus(page, TWO_DIAMETER_SHELL(c.modulus));
        page.bind("nu").value("E00L2200", TWO_DIAMETER_SHELL(c.poisson));
    }
    page.show(W.destination.view(), "B_MB0153");
}

// The cladding of the tubesheet (component 15 or 16).
void cladding_page(FramePage& page) {
    fx_page_step();
    const std::int64_t cladding = W.material_index;
    page.bind("tubesheet").text("W00L60", W.name(fxname::kTubesheet));
    page.bind("cladding").text("W00L60", W.name(fxname::kCladding));
    page.bind("S");
    stress(page, "E00A0200", w(uxr::kTubesheetAllowable));
    page.bind("base");
    length(page, ZARR26(cladding));
    page.bind("S-clad");
    stress(page, "E00A0200", w(uxr::kSideMaterialAllowable));
    page.bind("t-clad");
    length(page, ZTKS(cladding));
    page.bind("ratio").value("E00L4400", W.cladding_ratio);
    page.bind("credited");
    length(page, ZARR27(cladding));
    page.bind("option").text("W00L03",
                             bvos_text(RAW_INPUT(in::kCladdingCredit) == 2.0f ? kCladdingTextOption2 : kCladdingTextOther));
    page.bind("total");
    length(page, ZARR25(cladding));
    // The thickness a plate is given back by (items 1032, 1082): h, not the
    // total above, which holds the whole cladding and the rounding.
    page.bind("h");
    length(page, ZTKS(cladding - 4));
    page.show(W.destination.view(), "B_MB0103");
}

// Diameters and thicknesses of both conditions side by side, corroded first,
// or of the result set printed.
void dimensions_page(FramePage& page, bool both_conditions) {
    fx_page_step();
    FixedDimensionsPage data;
    data.both_conditions = both_conditions;
    data.band_dashes = true;
    data.result_set = W.result_set;
    data.given_thickness = ZTKS(W.tubesheet);
    data.outside_diameter = both_conditions ? W.shown_diameter : w(kOutsideDiameter);
    fixed_dimensions_page(page, W.destination.view(), data);
}

// The outside diameter the analysis used, where a flange gave one of the
// tubesheets its own; it shares the heading of the page before.
void outside_diameter_page(FramePage& page) {
    page.bind("A");
    length(page, w(kOutsideDiameter));
    page.show(W.destination.view(), "B_MB0154");
}

// Geometry of a shell of two diameters: five values of both conditions,
// then the lengths of the result set printed and the cone angle. They are
// read from the analysis's pairs, so the shell's block stays as the
// analysis left it.
void two_diameter_geometry_page(FramePage& page) {
    fx_page_step();
    const std::pair<const char*, int> both[] = {{"Db", tdp::kLargeInside},
                                                {"D-shell", tdp::kConeSmallInside},
                                                {"D-kettle", tdp::kConeLargeInside},
                                                {"tb", tdp::kLargeThickness},
                                                {"tc", tdp::kConeThickness}};
    for (const auto& [name, value] : both) {
        page.bind(name);
        for (std::int64_t set = 1; set <= 2; ++set)
            page.value_unit("E00A8100", TWO_DIAMETER_PAIR(value, set), "D00L01");
    }
    const std::pair<const char*, int> printed[] = {
        {"Ls", tdp::kEndLength}, {"Lb", tdp::kLargeLength}, {"La", tdp::kConeLength}};
    for (const auto& [name, value] : printed)
        page.bind(name).value_unit("E00A8100", TWO_DIAMETER_PAIR(value, W.result_set), "D00L01");
    page.bind("alpha").value("E00L1100", TWO_DIAMETER_SHELL(tds::kConeAngle));
    page.show(W.destination.view(), "B_MB0152");
}

// Tubes, gaskets, joint and pressures.
void tubes_page(FramePage& page) {
    fx_page_step();
    // The pressures of this tubesheet's controlling case, from its own result
    // set; the store keeps those of the tubesheet analysed last.
    const UhxCaseStoreBlock& cases = UHX_CASE_STORE;
    const std::int64_t row = whole_number(w(uxr::kGovCase));
    const bool own = row >= 1 && row <= kUhxCases;
    const float ps = own ? UHX_RESULT(uxt::kShellPressure, W.column, W.side, row, W.result_set) : cases.gov_ps;
    const float pt = own ? UHX_RESULT(uxt::kTubePressure, W.column, W.side, row, W.result_set) : cases.gov_pt;
    fixed_tubes_page(page, W.destination.view(), {false, "E00L4400", w(uxr::kKj) < kNoJointRigidity, ps, pt});
}

}  // namespace

void fx_data_pages() {
    FramePage page;
    display_words();
    materials_page(page);
    const bool both_sets = !(RAW_INPUT(in::kBothResultSets) <= 1.0f);
    if (both_sets) {
        if (clad()) cladding_page(page);
        channel_band_page(page, true);
        if (two_diameter_shell()) two_diameter_materials_page(page, true);
        dimensions_page(page, false);
    } else {
        channel_band_page(page, false);
        if (two_diameter_shell()) two_diameter_materials_page(page, false);
        if (clad()) cladding_page(page);
        dimensions_page(page, true);
        if (ZARR18(cmw::kFrontGasketDiameter) > 0.0f || ZARR18(cmw::kRearGasketDiameter) > 0.0f) outside_diameter_page(page);
    }
    if (two_diameter_shell()) two_diameter_geometry_page(page);
    tubes_page(page);
    if (fixed_rating_shown(W.side)) {
        fx_page_step();
        fixed_rating_page(page, W.destination.view(), W.side);
    }
}
