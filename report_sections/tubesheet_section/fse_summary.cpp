// The data and stress summary of a thick shell expansion joint analysed as a
// flexible shell element by the tubesheet load-case component (TEMA RCB-8):
// the joint as its design handed it to the component, the largest magnitude
// of each of the ten results over both column sets, and per item kind the
// largest stress of each set against the kind's allowable stress.
#include "report_sections/tubesheet_section/fse_summary.h"

#include <algorithm>
#include <string>
#include <utility>

#include "common/check_outcome.h"
#include "common/load_case_component_data.h"
#include "common/thick_joint_summary.h"
#include "report/line_output.h"
#include "report/page_start.h"
#include "report/output_markers.h"
#include "report_sections/frame/page_frame.h"
#include "tubesheets/asme/uhx_fixed_blocks.h"

namespace {

// The allowable stress of item kind k: 1.5 S for the membrane-type kinds 2
// and 3, S_PS (primary plus secondary) for the others.
float kind_allowable(std::int64_t kind, float allowable, float secondary_limit) {
    return (kind == 2 || kind == 3) ? 1.5f * allowable : secondary_limit;
}

void joint_data_page(FramePage& page, std::string_view destination, const std::string& material) {
    const ThickJointSummaryBlock& j = THICK_JOINT_SUMMARY;
    page.bind("material").text("W00L60", material);
    page.bind("T").value_unit("E00A1100", j.design_temperature, "D00L11");
    page.bind("P").value_unit("E00A0200", j.design_pressure, "D00L48");
    page.bind("S").value_unit("E00A0200", j.allowable, "D00L48");
    page.bind("S_PS").value_unit("E00A0200", j.secondary_limit, "D00L48");
    page.bind("Es").value_unit("E00A0000", printed_modulus(j.shell_modulus), "D00L48");
    page.bind("value").value("E00L2200", j.joint_material_value);
    // The corrosion allowance stands twice: once under the joint's data and
    // once beside the set it applies to.
    const std::pair<const char*, float> lengths[] = {
        {"Ds-2ts", j.shell_inside_diameter}, {"joint-D", j.joint_inside_diameter}, {"ts", j.shell_thickness},
        {"tj", j.joint_thickness},           {"c", j.joint_corrosion},             {"c-set1", j.joint_corrosion},
        {"Ls", j.shell_length},              {"lx", j.outer_extension},            {"to", j.outer_element_thickness},
        {"li", j.inner_flange_length},       {"lo", j.outer_flange_length},        {"ri", j.inner_knuckle_radius},
        {"ro", j.outer_knuckle_radius}};
    for (const auto& [name, length] : lengths) page.bind(name).value_unit("E00A8200", length, "D00L01");
    page.bind("K-uncorroded").value_unit("E00A0000", UHX_FIXED_WORK.joint_rate_2, "D00L37");
    page.bind("K-corroded").value_unit("E00A0000", UHX_FIXED_WORK.joint_rate_1, "D00L37");
    page.show(destination, "B_TE0006");
}

void stress_summary_page(FramePage& page, std::string_view destination) {
    const LoadCaseResultsBlock& r = TS_COM_RESULTS;
    const float allowable = THICK_JOINT_SUMMARY.allowable;
    const float secondary_limit = THICK_JOINT_SUMMARY.secondary_limit;
    page.bind("unit").label("D00L48");
    page.bind("M");
    for (std::int64_t v = 1; v <= kLoadCaseResults; ++v) page.value("E00L0200", r.largest_magnitude(v));
    for (std::int64_t k = 1; k <= kLoadCases; ++k) {
        const float set_1 = r.largest_primary(1, k);
        const float set_2 = r.largest_primary(2, k);
        const float limit = kind_allowable(k, allowable, secondary_limit);
        page.bind("K-set1").value("E00L0200", set_1);
        page.bind("K-set2").value("E00L0200", set_2);
        page.bind("allowable").value("E00L0200", limit);
        page.bind("mark");
        if (std::max(set_1, set_2) > limit) page.text("W00L03", kOutcomeMarks[1]);
        else page.text("W00L01", " ");
    }
    page.show(destination, "B_TE0007");
}

}  // namespace

void B_FSERPT(std::string_view destination, std::int64_t /*unread*/) {
    const std::string material(frame_material_name(static_cast<float>(THICK_JOINT_SUMMARY.joint_material)).view());
    B_PAGHDR(1, -2);
    FramePage page;
    joint_data_page(page, destination, material);
    stress_summary_page(page, destination);
    write_component_break();
}
