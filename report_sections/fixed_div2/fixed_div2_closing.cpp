// Closing pages of the Division 2 fixed-tubesheet report: the shell axial
// membrane stress of the eight standard cases, the expansion joint's axial
// movement, the shell band, the elastic-plastic data of the governing case,
// the loads, equivalent pressures and moment coefficients of each case, and
// the shell and channel stresses with the elastic-plastic iteration of the
// design cases. They show the per-case tables of the analysis at the pass,
// side and data set printed; they take magnitudes, negate a compressive
// limit, scale expansion coefficients to 1E-6 per degree and limit the
// plasticity factors to 1, and compute nothing else.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "common/check_outcome.h"
#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/tubesheet_results.h"
#include "report_sections/fixed_div2/fixed_div2_pages.h"
#include "report_sections/fixed_div2/fixed_div2_words.h"
#include "report_sections/frame/fixed_case_pages.h"
#include "report_sections/frame/fixed_summary_pages.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/frame/title_reference.h"
#include "tubesheets/asme/uhx_fixed_blocks.h"
#include "tubesheets/asme/uhx_fixed_section.h"

namespace {

FixedDiv2Words& W = FIXED_DIV2_WORDS;

constexpr std::int64_t kFlaggingCases = 3;  // the cases whose factors decide its page
constexpr std::int64_t kLastDesignCase = 4;  // repeated too: a reduced factor of its own prints the page

// Words of the stored section read here beyond the named ones.
constexpr int kShellThkInput = uxr::kShellThkInput;  // 253

constexpr int kJointComponent = 117;      // the expansion joint's slot
constexpr std::int64_t kTitleRecord = 120;  // B_BVOS row 120 + item 1998

float w(int word) { return COMPONENT_WORKAREA(word); }
float at(int n, std::int64_t p) { return UHX_RESULT(n, W.pass, W.side, p, W.data_set); }

// A case-table page of this report with the note of the pass its values
// are from.
CaseTablePage case_table(PassValues values) {
    CaseTablePage data;
    data.division_2 = true;
    data.pass_note = fd2_pass_note(values);
    data.at = [](int n, std::int64_t p) { return at(n, p); };
    return data;
}

// The shell axial membrane stress against its allowable, and against the
// compressive limit where it is compressive.
void shell_axial_page() {
    fd2_page_step();
    shell_membrane_page(W.destination.view(), case_table(PassValues::kShell));
}

// The expansion joint's data and the axial movement of each case; it shares
// the heading of the shell axial page. The shell and band thicknesses after
// KJ fill the fields of the form the Division 1 report shares.
void joint_page() {
    ExpansionJointPage data;
    data.destination = W.destination.view();
    data.movement_code = "E00L4400";
    const float divisor = ZDIMI(kJointComponent);
    data.divisor = divisor > 0.0f ? divisor : 1.0f;
    data.shell_thickness = w(kShellThkInput);
    data.result = at;
    expansion_joint_page(data);
}

// The shell band, its gamma and the strengths and limits of the shell and
// channel.
void band_pages() {
    fd2_page_step();
    shell_band_page(W.destination.view(), W.name(fd2name::kSecondShell), W.name(fd2name::kShell), true);
    fd2_page_step();
    shell_band_limits_page(W.destination.view(), W.heading.view());
}

// The elastic-plastic data of the governing case: strengths, limits, the
// plasticity factors and the reduced moduli.
void elastic_plastic_data_page() {
    fd2_page_step();
    fixed_elastic_plastic_moduli_page(W.destination.view(), elastic_plastic_reference(W.reference_number, true));
}

// Pressures, gamma, the radial expansion terms and the flange bolt load of
// each case under the page title, with the band mark.
void load_page(std::string_view band_mark) {
    fd2_page_step();
    case_loads_page(W.destination.view(), case_table(PassValues::kRepeat),
                    bvos_selection(kTitleRecord, RAW_INPUT(in::kDivisionClass), 24), band_mark, W.side);
}

// The equivalent pressures and the effective pressure of each case.
void pressure_terms_page() {
    fd2_page_step_third();
    effective_pressure_page(W.destination.view(), case_table(PassValues::kRepeat));
}

// Bending and shear of the tubesheet from the pass each case ends with: a
// design case the elastic-plastic treatment repeated with reduced moduli
// shows the repeat's values, which its checks took.
void moment_page() {
    fd2_page_step_third();
    BendingShearPage data;
    data.division_2 = true;
    data.pass_note = fd2_pass_note(PassValues::kRepeat);
    data.q3_code_without_fq = "E00L4400";
    data.row = [](std::int64_t p) { return ending_pass_row([p](int n) { return at(n, p); }); };
    bending_shear_page(W.destination.view(), data);
}

// Membrane, bending and total stress of shell and channel with their limits;
// a mean-temperature rule without the channel leaves its four dashes.
void shell_channel_stresses() {
    fd2_page_step_third();
    ShellChannelPage data;
    data.division_2 = true;
    data.channel_dashes = W.mean_temperature == 1;
    data.pass_note = fd2_pass_note(PassValues::kShell);
    data.at = [](int n, std::int64_t p) { return at(n, p); };
    shell_channel_page(W.destination.view(), data);
}

// The elastic-plastic treatment changed a result: a plasticity factor of a
// design case 1-3 is not 1, or that of case 4 is reduced (between 0 and 1), (a NaN differing), unless item 1656 = 2 switches
// the treatment off.
bool plasticity_flag() {
    if (RAW_INPUT(in::kElasticPlasticOption2) == 2.0f) return false;
    for (std::int64_t p = 1; p <= kFlaggingCases; ++p)
        if (at(uxt::kFactS, p) != 1.0f || at(uxt::kFactC, p) != 1.0f) return true;
    const auto reduced = [](float f) { return f > 0.0f && f < 1.0f; };
    return reduced(at(uxt::kFactS, kLastDesignCase)) || reduced(at(uxt::kFactC, kLastDesignCase));
}

// The elastic-plastic iteration of the design cases 1-4: factors, reduced
// moduli and the chain of coefficients and pressures down to sigma.
void elastic_plastic_page() {
    fd2_page_step_third();
    elastic_plastic_iteration_page(W.destination.view(), case_table(PassValues::kRepeat), "E00L4400");
}

// The pages up to the moment page; the tube summary of the summary stretch
// (B_RL0055) follows them.
void loads_and_pressures() {
    shell_axial_page();
    if (RAW_INPUT(in::kHostLoadCases) == 2.0f) joint_page();
    // The band mark is set whether the band pages are printed or not.
    const bool band = w(uxr::kBandThk) > 0.0f;
    if (band) band_pages();
    if (w(uxr::kFactS) != 1.0f || w(uxr::kFactC) != 1.0f) elastic_plastic_data_page();
    load_page(band ? "*" : " ");
    pressure_terms_page();
    moment_page();
}

// The pages after the tube summary.
void stresses_and_iteration() {
    shell_channel_stresses();
    if (plasticity_flag()) elastic_plastic_page();
}

}  // namespace

void fd2_closing_pages() {
    loads_and_pressures();
    // The tube buckling summary stands between the moment pages and the
    // load-case stress pages.
    fd2_buckling_summary_page();
    stresses_and_iteration();
}
