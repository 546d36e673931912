// Step 1 and 2 of the 4.18 calculation of the governing case: the effective
// dimensions (Do, mu, d*, p*, mu*, h'g, the radii and their ratios, xs, xt),
// the axial stiffnesses with the expansion-joint factor, and the shell and
// channel coefficients. Every value is the analysis's word of the section
// printed, as stored; the pages do no arithmetic. The diameters and
// thicknesses in the formulas are those of the data set printed (words 22 to
// 25 and 189), from which the analysis formed the radii, stiffnesses and
// coefficients, not the corroded ones of words 247, 248, 253 and 254, which
// would show other operands than the result in the uncorroded set.
#include <cstdint>
#include <string_view>

#include "common/component_store.h"
#include "common/report_data.h"
#include "common/run_control.h"
#include "report/line_composer.h"
#include "report/line_output.h"
#include "report/page_start.h"
#include "report_sections/fixed_div2/fixed_div2_pages.h"
#include "report_sections/fixed_div2/fixed_div2_words.h"
#include "report_sections/frame/page_frame.h"
#include "tubesheets/asme/uhx_fixed_section.h"

namespace {

FixedDiv2Words& W = FIXED_DIV2_WORDS;

// KJ of a unit without an expansion joint.
constexpr float kNoJointRigidity = 1.0e20f;

float w(int word) { return COMPONENT_WORKAREA(word); }

// The page-pair counter after a page: it counts on and starts again at 2,
// without a heading of its own.
void count_page() {
    W.page_counter += 1;
    if (W.page_counter >= 2) W.page_counter = 0;
}

// A page whose stream holds no item: the note of its template alone.
void empty_stream() { B_LINE(kPageStreamUnit, "5", 0, PAGE_STREAM, 0); }

void show(FramePage& page, std::string_view key) { page.show(W.destination.view(), key); }
void length(FramePage& page, float v) { page.value("E00L8200", v); }
void length_unit(FramePage& page, float v) { page.value_unit("E00A8200", v, "D00L01"); }
// A coefficient per length of the run: its operands are in the run's
// length unit, so beta is per inch or per millimetre.
void per_length(FramePage& page, float v) {
    page.value_text_unit("E00A4400", v, UNIT_SYSTEM() >= 2.0f ? "/mm" : "/in");
}
void equation_number(FramePage& page, std::string_view text) {
    W.equation_number.assign(text);
    page.text("W00L03", W.equation_number.view());
}

// Do, mu, d*, p* and mu*.
void ligament_page(FramePage& page) {
    length(page, w(uxr::kRo));
    length(page, w(uxr::kTubeOd));
    length_unit(page, w(uxr::kDo));
    length(page, w(uxr::kPitch));
    length(page, w(uxr::kTubeOd));
    length(page, w(uxr::kPitch));
    page.value("E00L4400", w(uxr::kMu));
    length(page, w(uxr::kTubeOd));
    length(page, w(uxr::kTubeWall));
    page.value("E00L0000", w(uxr::kTubeModulusAtTs));
    page.value("E00L0000", w(uxr::kTubesheetModulus));
    page.value("E00L0200", w(uxr::kTubeAllowableAtTs));
    page.value("E00L0200", w(uxr::kTubesheetAllowable));
    page.value("E00L3300", w(uxr::kRho));
    length(page, w(uxr::kTubeOd));
    length(page, w(uxr::kTubeWall));
    length_unit(page, w(uxr::kDStar));
    page.value_unit("E00A2200", w(uxr::kLaneArea), "D00L03");
    length(page, w(uxr::kPitch));
    page.value("E00L2200", w(uxr::kLaneArea));
    length(page, w(uxr::kDo));
    length(page, w(uxr::kPitch));
    length(page, w(uxr::kDo));
    length_unit(page, w(uxr::kPStar));
    length(page, w(uxr::kPStar));
    length(page, w(uxr::kDStar));
    length(page, w(uxr::kPStar));
    page.value("E00L4400", w(uxr::kMuStar));
    show(page, "B_RL0004");
    count_page();
}

// One side's radius (channel ac, shell as) from the diameter the
// configuration letter takes, with its equation.
void radius_lines(FramePage& page, std::string_view text, std::string_view equation, float diameter, float radius) {
    page.text("W00L14", text);
    page.text("W00L01", W.config_letter.view());
    equation_number(page, equation);
    length(page, diameter);
    length_unit(page, radius);
}

// One side's ratio rho = a / ao.
void ratio_lines(FramePage& page, float radius, float rho) {
    length(page, radius);
    length(page, w(uxr::kAo));
    page.value("E00L8800", rho);
}

// h'g, ao, ac, as and the ratios rho-s, rho-c.
void radii_page(FramePage& page) {
    const bool integral_channel = W.config_letter.view() == "a";
    const bool gasketed_shell = W.config_letter.view() == "d";
    length(page, w(uxr::kGrooveDepth));
    length(page, w(uxr::kTubeSideCa));
    length_unit(page, w(uxr::kGrooveEffective));
    length(page, w(uxr::kDo));
    length_unit(page, w(uxr::kAo));
    radius_lines(page, W.channel_radius_text.view(), integral_channel ? "55)" : "56)",
                 integral_channel ? w(uxr::kDc) : w(uxr::kGcCopy), w(uxr::kAc));
    radius_lines(page, W.shell_radius_text.view(), gasketed_shell ? "58)" : "57)",
                 gasketed_shell ? w(uxr::kGs) : w(uxr::kDs), w(uxr::kAs));
    ratio_lines(page, w(uxr::kAs), w(uxr::kRhoS));
    ratio_lines(page, w(uxr::kAc), w(uxr::kRhoC));
    show(page, "B_RL0006");
    count_page();
}

// xs and xt; a heading after it.
void tube_area_page(FramePage& page) {
    page.value("E00L0000", w(uxr::kNt));
    length(page, w(uxr::kTubeOd));
    length(page, w(uxr::kAo));
    page.value("E00L8800", w(uxr::kXs));
    page.value("E00L0000", w(uxr::kNt));
    length(page, w(uxr::kTubeOd));
    length(page, w(uxr::kTubeWall));
    length(page, w(uxr::kAo));
    page.value("E00L8800", w(uxr::kXt));
    show(page, "B_RL0007");
    B_PAGHDR(1, -2);
}

// Ks, Kt, Ks,t, and J with the joint's spring rate when the unit has a joint.
void stiffness_page(FramePage& page) {
    const float length_between = w(uxr::kShellLengthCopy);
    length(page, w(uxr::kShellThkMain));
    length(page, w(uxr::kDs));
    length(page, w(uxr::kShellThkMain));
    page.value("E00L0000", w(uxr::kEsMain));
    length(page, length_between);
    page.value_unit("E00A0100", w(uxr::kKsMain), "D00L37");
    length(page, w(uxr::kTubeWall));
    length(page, w(uxr::kTubeOd));
    length(page, w(uxr::kTubeWall));
    page.value("E00L0000", w(uxr::kEtCase));
    length(page, length_between);
    page.value_unit("E00A0100", w(uxr::kKt), "D00L37");
    page.value("E00L0100", w(uxr::kKsMain));
    page.value("E00L0000", w(uxr::kNt));
    page.value("E00L0100", w(uxr::kKt));
    page.value("E00L44000", w(uxr::kKst));
    const float rigidity = w(uxr::kKj);
    if (rigidity > 0.0f && rigidity != kNoJointRigidity) {
        page.value("E00L0000", rigidity);
        page.value("E00L0000", rigidity);
        page.value("E00L0100", w(uxr::kKsMain));
        expansion_joint_factor(page, w(uxr::kJ));
        show(page, "B_RL0008");
    } else {
        expansion_joint_factor(page, w(uxr::kJ));
        show(page, "B_RL0018");
    }
    count_page();
}

// The coefficients beta, k, lambda of a cylinder integral with the tubesheet.
void cylinder_coefficients(FramePage& page, float nu, float diameter, float thickness, float beta, float modulus,
                           float k, float lambda) {
    const float h = w(uxr::kH);
    page.value("E00L2200", nu);
    length(page, diameter);
    length(page, thickness);
    length(page, thickness);
    per_length(page, beta);
    page.value("E00L4400", beta);
    page.value("E00L0000", modulus);
    length(page, thickness);
    page.value("E00L2200", nu);
    // k is a moment per length per radian, a force; lambda a stress.
    page.value_unit("E00A0000", k, "D00L33");
    length(page, diameter);
    length(page, h);
    page.value("E00L0000", k);
    length(page, h);
    page.value("E00L4400", beta);
    length(page, h);
    page.value("E00L4400", beta);
    page.value_unit("E00A0000", lambda, "D00L28");
}

// The shell's coefficients; a gasketed shell (configuration d) has none.
void shell_page(FramePage& page) {
    if (W.config_letter.view() == "d") {
        // An empty stream: the page is the note alone.
        empty_stream();
        show(page, "B_RL0010");
        count_page();
        return;
    }
    cylinder_coefficients(page, w(uxr::kNuS), w(uxr::kDs), w(uxr::kShellThkMain), w(uxr::kBetaS),
                          w(uxr::kEsMain), w(uxr::kKsSmall), w(uxr::kLambdaS));
    length(page, w(uxr::kDs));
    page.value("E00L0000", w(uxr::kEsMain));
    length(page, w(uxr::kShellThkMain));
    page.value("E00L2200", w(uxr::kNuS));
    page.value_unit("E00A7700", w(uxr::kDeltaS), "D00L57");
    show(page, "B_RL0009");
    count_page();
}

// The channel's coefficients, configuration a only; a heading after it.
void channel_page(FramePage& page) {
    if (W.config_letter.view() != "a") {
        empty_stream();
        show(page, "B_RL0012");
        B_PAGHDR(1, -2);
        return;
    }
    cylinder_coefficients(page, w(uxr::kNuC), w(uxr::kDc), w(uxr::kChannelThk), w(uxr::kBetaC),
                          w(uxr::kEc), w(uxr::kKcSmall), w(uxr::kLambdaC));
    // The flat-head-33 form of delta-c halves (1 - nu-c) and takes eq. 75.
    page.value("E00L8200", W.front_head_factor);
    equation_number(page, W.front_head_flag == 1.0f ? "75)" : "74)");
    length(page, w(uxr::kDc));
    page.value("E00L0000", w(uxr::kEc));
    length(page, w(uxr::kChannelThk));
    page.value("E00L8200", W.front_head_factor);
    page.value("E00L2200", w(uxr::kNuC));
    page.value_unit("E00A7700", w(uxr::kDeltaC), "D00L57");
    show(page, "B_RL0011");
    B_PAGHDR(1, -2);
}

}  // namespace

void fd2_dimension_pages() {
    FramePage page;
    ligament_page(page);
    radii_page(page);
    tube_area_page(page);
    stiffness_page(page);
    shell_page(page);
    channel_page(page);
}
