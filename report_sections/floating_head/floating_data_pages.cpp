// The two design-data pages of a floating-head tubesheet, the same in both
// divisions (B_MA0046/B_MA0073, B_RL0056/B_RL0057): materials,
// temperatures, properties and dimensions, then allowances, loads,
// pressures, expansion coefficients and Poisson's ratios.
#include <cmath>
#include <initializer_list>
#include <utility>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/floating_tubesheet_section.h"
#include "common/raw_input.h"
#include "common/ts_metal_temp.h"
#include "common/tube_joint.h"
#include "common/vocabularies.h"
#include "report_sections/floating_head/floating_fields.h"
#include "report_sections/floating_head/floating_pages.h"
#include "report_sections/floating_head/floating_words.h"
#include "report_sections/frame/page_frame.h"

namespace {

FloatingHeadWords& W = FLOATING_HEAD_WORDS;

constexpr std::int64_t kBendingExceeded = 51;    // B_BVOS record of the bending note
constexpr std::int64_t kDesignCodeNames = 120;   // B_BVOS record 120 + item 1998
constexpr float kPerMillion = 1.0e6f;            // expansion coefficients shown in millionths

float w(int word) { return COMPONENT_WORKAREA(word); }

using floating_fields::length;
using floating_fields::modulus;
using floating_fields::stress;
using floating_fields::temperature;
using floating_fields::value_or_dash;
void positive_length(FramePage& p, float v) { value_or_dash(p, v > 0.0f, "E00A8200", v, "D00L01"); }
// A mean expansion coefficient in millionths, "-" when its metal
// temperature is 0 (no such temperature).
void expansion(FramePage& p, float coefficient, float metal_temperature) {
    if (metal_temperature == 0.0f)
        p.dash();
    else
        p.value("E00L8800", coefficient * kPerMillion);
}

// Fields of one kind, each shown by `show` under its own name. The form
// lays them in its own order, so a page binds them kind by kind.
using Named = std::pair<const char*, float>;
void each(FramePage& p, void (*show)(FramePage&, float), std::initializer_list<Named> fields) {
    for (const auto& [name, v] : fields) show(p.bind(name), v);
}

}  // namespace

void fh_data_page(FramePage& p, const FhDataPages& pages) {
    p.bind("title").text("W00L24", W.title.view());
    if (pages.code_name) p.bind("code").text("W00L24", bvos_selection(kDesignCodeNames, RAW_INPUT(in::kDivisionClass), 24));
    p.bind("figure").text("W00L16", W.figure_text.view());
    p.bind("case").value("E00L0000", w(fts::kGoverningCase));
    p.bind("tubesheet").text("W00L60", W.names[fhname::kTubesheet - 1].view());
    p.bind("tube").text("W00L60", W.names[fhname::kTubes - 1].view());
    p.bind("shell").text("W00L60", W.names[fhname::kShell - 1].view());
    p.bind("channel").text("W00L60", W.names[fhname::kChannel - 1].view());
    // A shell without a band of its own thickness (no band thickness) has no
    // band material: its word holds a placeholder number, shown as "-".
    p.bind("band").text("W00L60", w(fts::kBandThickness) > 0.0f ? material_or_dash(W.names[fhname::kBand - 1].view())
                                                                 : std::string_view("-"));
    each(p, temperature, {{"T", w(fts::kTubesheetTemp)}, {"Tt", w(fts::kTubeTemp)}, {"Ts", w(fts::kShellTemp)},
                          {"Tc", w(fts::kChannelTemp)}});
    const std::pair<const char*, int> metal[] = {
        {"T's", fts::kShellMetalTemp}, {"T'c", fts::kChannelMetalTemp}, {"T'", fts::kExpansionTemp}};
    for (const auto& [name, word] : metal) value_or_dash(p.bind(name), w(word) != 0.0f, "E00A1100", w(word), "D00L11");
    each(p, modulus, {{"E", w(fts::kTubesheetModulus)}, {"Es", w(fts::kShellOwnModulus)},
                      {"Ec", w(fts::kChannelModulus)}, {"Et", w(fts::kTubeModulusCase)},
                      {"EtT", TUBE_JOINT_DATA_BLOCK.tube_modulus_at_tubesheet}});
    each(p, stress, {{"S", w(fts::kTubesheetAllowableCase)}, {"Syt", w(fts::kTubeYield)},
                     {"St", w(fts::kTubeAllowableCase)}, {"StT", w(fts::kTubeAllowableAtT)}});
    p.bind("rho").value("E00L3300", w(fts::kExpansionRatio));
    // The tubes' governing unsupported span l, its factor k and k l, as the
    // analysis formed them at the thickness h beside them.
    p.bind("k").value("E00L2200", w(fts::kSpanFactor));
    each(p, length, {{"A", w(fts::kOutsideDiameter)}, {"ltx", w(fts::kExpandedLength)}, {"h'g", w(fts::kHgPrime)},
                     {"h", w(fts::kThickness)}, {"l", w(fts::kUnsupportedSpan)}, {"kl", w(fts::kTubeBucklingSpan)},
                     {"UL", w(fts::kUL)}, {"p", w(fts::kPitch)}, {"hg", w(fts::kHg)}, {"dt", w(fts::kTubeDiameter)},
                     {"ct", w(fts::kTubeSideCorrosion)}, {"cs", w(fts::kShellSideCorrosion)}});
}

void fh_data_page_continued(FramePage& p, const FhDataPages& pages) {
    each(p, length, {{"allowance", w(fts::kCl)}, {"ro", w(fts::kRo)}, {"tt", w(fts::kTubeWall)}, {"as", w(fts::kAs)},
                     {"ac", w(fts::kAc)}, {"ts", w(fts::kShellOwnThickness)}, {"tc", w(fts::kChannelThickness)},
                     {"Ds", w(fts::kShellDiameter)}, {"L", w(fts::kLCopy)}, {"tube-length", w(fts::kTubeSpan)},
                     {"h", w(fts::kThickness)}, {"h-built", ZTKS(W.component)}});
    // A length not given (a gasket or a band the unit has not) shows "-".
    each(p, positive_length, {{"tube-corrosion", RAW_INPUT(in::kTubeCorrosionAllowance)}, {"G1", w(fts::kG1)},
                              {"Gs", w(fts::kShellGasket)}, {"Gc", w(fts::kChannelGasket)},
                              {"ts1", w(fts::kBandThickness)}, {"Dc", w(fts::kChannelDiameter)}, {"C", w(fts::kC)}});
    each(p, stress, {{"Ss", w(fts::kShellOwnAllowable)}, {"Sc", w(fts::kChannelAllowableCase)}});
    value_or_dash(p.bind("Ss1"), w(fts::kBandAllowable) > 0.0f, "E00A0200", w(fts::kBandAllowable), "D00L48");
    p.bind("Nt").value("E00L0000", w(fts::kTubeCount));
    value_or_dash(p.bind("W*"), w(fts::kFlangeLoadCase) > 0.0f, "E00A0000", w(fts::kFlangeLoadCase), "D00L55");
    p.bind("bending-note");
    if (pages.bending_exceeded)
        p.text("W00L80", bvos_text(kBendingExceeded));
    else
        p.text("W00L01", " ");
    const char* names[] = {"Ps", "Pt", "Psmin", "Ptmin"};
    for (int n = 0; n < 4; ++n) p.bind(names[n]).value_unit(pages.pressure_code, pages.pressures[n], "D00L28");
    expansion(p.bind("alpha's"), w(fts::kShellExpansion), w(fts::kShellMetalTemp));
    expansion(p.bind("alpha'c"), w(fts::kChannelExpansionMetal), w(fts::kChannelMetalTemp));
    expansion(p.bind("alpha'm"), w(fts::kTubesheetExpansionX), w(fts::kExpansionTemp));
    p.bind("unit").label("D00L01");
    p.label("D00L01");
    p.label("D00L11");
    p.bind("nu_s").value("E00L2200", w(fts::kShellPoisson));
    p.bind("nu_t").value("E00L2200", w(fts::kTubePoisson));
    p.bind("nu_c").value("E00L2200", w(fts::kChannelPoisson));
    p.bind("nu").value("E00L2200", w(fts::kTubesheetPoisson));
}
