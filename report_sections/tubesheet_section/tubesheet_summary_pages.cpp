#include "report_sections/tubesheet_section/tubesheet_summary_pages.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <tuple>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/removable_tubesheet_section.h"
#include "common/run_control.h"
#include "services/message_recorder.h"
#include "report/line_output.h"
#include "report/page_start.h"
#include "report_sections/frame/section_pattern.h"
#include "report_sections/frame/page_frame.h"

namespace {

// The mark under the thickness check: the 80-character text 52 of VOCAB_BVOS.
constexpr std::int64_t kThinMarkOffset = 51 * 80;
constexpr int kInnerTubesheet = 13;
// ZDIMI of this slot at 1 keeps message 197 back.
constexpr int kMessageSwitch = 123;

// A word of the stored section.
float w(int word) { return COMPONENT_WORKAREA(word); }

void length(FramePage& page, std::string_view code, float v) { page.value_unit(code, v, "D00L01"); }

void summary_page(std::string_view destination, std::int64_t component, std::string_view plate,
                  std::string_view inner) {
    const bool with_inner = ZMAT(kInnerTubesheet) > 0.0f;
    FramePage page;
    page.bind("component").text("W00L24", frame_component_name(component));
    page.bind("material").text("W00L65", plate);
    if (with_inner) page.bind("inner").text("W00L60", inner);
    page.bind("P-unit").label("D00L28");
    page.bind("P");
    page.value("E00L2300", w(rts::kShellDesignPressure));
    page.value("E00L2300", w(rts::kTubeDesignPressure));
    // Shell side, then tube (channel) side.
    for (const auto& [name, first, second] : {std::tuple{"c", rts::kShellSideCorrosion, rts::kTubeSideCorrosion},
                                               {"OD", rts::kShellOutside, rts::kChannelOutside},
                                               {"t", rts::kShellThicknessNew, rts::kChannelThicknessNew}}) {
        page.bind(std::string(name) + "-unit").label("D00L01");
        page.bind(name);
        page.value("E00L4100", w(first));
        page.value("E00L4100", w(second));
    }
    page.bind("T-unit").label("D00L11");
    page.bind("T").value("E00L1100", w(rts::kDesignTemperature));
    page.bind("S-unit").label("D00L28");
    page.bind("S").value("E00L0200", w(rts::kAllowable));
    page.bind("A-unit").label("D00L01");
    page.bind("A").value("E00L4100", w(rts::kOutsideDiameter));
    page.bind("DL-unit").label("D00L01");
    page.bind("DL").value("E00L4100", w(rts::kTubeFieldDiameter));
    page.show(destination, with_inner ? "B_MB0087" : "B_MB0043");
}

void bolting_page(std::string_view destination, std::int64_t component, float divisor) {
    FramePage page;
    page.bind("component").text("W00L24", frame_component_name(component));
    page.bind("T").value_unit("E00A1100", w(rts::kDesignTemperature), "D00L11");
    page.bind("S").value_unit("E00A0200", w(rts::kAllowable), "D00L28");
    page.bind("A");
    length(page, "E00A4100", w(rts::kOutsideDiameter));
    page.bind("G");
    length(page, "E00A4100", w(rts::kExtensionGasket));
    // A ratio without a denominator shows 0 rather than an infinity.
    page.bind("A/G").value("E00L8800", w(rts::kExtensionGasket) != 0.0f
                                           ? w(rts::kOutsideDiameter) / w(rts::kExtensionGasket)
                                           : 0.0f);
    page.bind("allowance");
    length(page, "E00A4100", w(rts::kExtraAllowance));
    page.bind("M-tube").value_unit("E00A0000", w(rts::kTubeSideMoment) / divisor, "D00L32");
    page.bind("M-shell").value_unit("E00A0000", w(rts::kShellSideMoment) / divisor, "D00L32");
    page.bind("DL");
    length(page, "E00A8100", w(rts::kTubeFieldDiameter));
    page.bind("M").value_unit("E00A0000", w(rts::kExtensionMoment) / divisor, "D00L32");
    page.bind("te");
    length(page, "E00A4200", w(rts::kFlangeExtension));
    page.bind("unit").label("D00L28");
    page.bind("PBt");
    for (const int word : {rts::kTubeBoltingNew, rts::kTubeBoltingCorroded}) page.value("E00L1300", w(word));
    page.bind("PBs");
    for (const int word : {rts::kShellBoltingNew, rts::kShellBoltingCorroded}) page.value("E00L1300", w(word));
    page.show(destination, "B_MB0047");
}

void check_page(std::string_view destination, std::int64_t component) {
    FramePage page;
    page.bind("eta").value("E00L4400", w(rts::kLigamentEfficiency));
    page.bind("unit").label("D00L01");
    page.bind("required");
    page.value("E00L4100", w(rts::kRequiredNew));
    page.value("E00L4100", w(rts::kRequiredCorroded));
    const float thickness = ZTKS(static_cast<int>(component));
    // A thickness equal to the required one is accepted.
    page.bind("mark");
    if (thickness >= w(rts::kRequiredNew) && thickness >= w(rts::kRequiredCorroded)) {
        page.text("W00L01", " ");
    } else {
        page.text("W00L80", bvos_at(kThinMarkOffset, 80));
        if (ZDIMI(kMessageSwitch) != 1.0f) frame_message(component, msg::kTubesheetSummaryThin, msg::kWarning, 0.0f, 0.0f);
    }
    // Each row new, then corroded.
    for (const auto& [name, a, b] : {std::tuple{"bend-shell", rts::kShellBendingNew, rts::kFlangedShellBendingNew},
                                      {"bend-shell", rts::kShellBendingCorroded, rts::kFlangedShellBendingCorroded},
                                      {"bend-tube", rts::kTubeBendingNew, rts::kFlangedTubeBendingNew},
                                      {"bend-tube", rts::kTubeBendingCorroded, rts::kFlangedTubeBendingCorroded},
                                      {"shear-shell", rts::kShellShearNew, rts::kFlangedShellShearNew},
                                      {"shear-shell", rts::kShellShearCorroded, rts::kFlangedShellShearCorroded},
                                      {"shear-tube", rts::kTubeShearNew, rts::kFlangedTubeShearNew},
                                      {"shear-tube", rts::kTubeShearCorroded, rts::kFlangedTubeShearCorroded}})
        page.bind(name).value("E00L4100", std::max(w(a), w(b)));
    page.show(destination, "B_MB0045");
}

void pressure_pair(FramePage& page, std::string_view code, std::string_view text, float a, float b) {
    page.bind("line").text(code, text);
    page.bind("Peff");
    page.value("E00L1300", a);
    page.value("E00L1300", b);
}

// A line of the effective pressures left blank, its three fields kept.
void blank_line(FramePage& page) {
    page.bind("line").text("C00L13", "             ");
    page.bind("Peff");
    page.text("C00L01", " ");
    page.text("C00L01", " ");
}

// The effective pressures: with the PB values of form 1, with the bolting
// pressures of the bolting form, or the side pressures alone.
void effective_pressures(FramePage& page) {
    const float form = w(rts::kTubesheetType);
    if (form == 1.0f) {
        pressure_pair(page, "C00L08", "    PB =", w(rts::kGasketedShellBoltingNew), w(rts::kGasketedShellBoltingCorroded));
        pressure_pair(page, "C00L18", "     P = Ps + PB =", w(rts::kShellPressureNew), w(rts::kShellPressureCorroded));
        pressure_pair(page, "C00L08", "    PB =", w(rts::kGasketedTubeBoltingNew), w(rts::kGasketedTubeBoltingCorroded));
        pressure_pair(page, "C00L18", "     P = Pt + PB =", w(rts::kTubePressureNew), w(rts::kTubePressureCorroded));
    } else if (form == 3.0f || w(rts::kFlangeExtension) > 0.0f) {
        pressure_pair(page, "C00L08", "    PBs=", w(rts::kShellBoltingNew), w(rts::kShellBoltingCorroded));
        pressure_pair(page, "C00L18", "> P=Ps / P=Ps-PBs=", w(rts::kShellPressureCopyNew), w(rts::kShellPressureCopyCorroded));
        pressure_pair(page, "C00L08", "    PBt=", w(rts::kTubeBoltingNew), w(rts::kTubeBoltingCorroded));
        pressure_pair(page, "C00L18", "> P=Pt / P=Pt+PBt=", w(rts::kTubePressureCopyNew), w(rts::kTubePressureCopyCorroded));
    } else {
        pressure_pair(page, "C00L08", "P = Ps =", w(rts::kShellDesignPressure), w(rts::kShellDesignPressure));
        blank_line(page);
        pressure_pair(page, "C00L08", "P = Pt =", w(rts::kTubeDesignPressure), w(rts::kTubeDesignPressure));
        blank_line(page);
    }
}

void last_page(std::string_view destination, std::int64_t component) {
    FramePage page;
    page.bind("component").text("W00L24", frame_component_name(component));
    if (w(rts::kArea) > 0.0f) {
        page.bind("Ps").value_unit("E00A1300", w(rts::kShellDesignPressure), "D00L28");
        page.bind("Pt").value_unit("E00A1300", w(rts::kTubeDesignPressure), "D00L28");
        page.bind("A");
        length(page, "E00A4000", w(rts::kOutsideDiameter));
        page.bind("area").value_unit("E00A2200", w(rts::kArea), "D00L03");
        page.bind("length");
        length(page, "E00A4100", w(rts::kAreaDiameter));
        page.bind("number").value("E00L0000", w(rts::kAreaMark));
        // Each row new, corroded, then its unit.
        for (const auto& [name, a, b, label] :
             {std::tuple{"G-shell", rts::kShellGasketNew, rts::kShellGasketCorroded, "D00L01"},
              {"G-tube", rts::kTubeGasketNew, rts::kTubeGasketCorroded, "D00L01"},
              {"Ps-eff", rts::kShellPressureNew, rts::kShellPressureCorroded, "D00L28"},
              {"Pt-eff", rts::kTubePressureNew, rts::kTubePressureCorroded, "D00L28"},
              {"Pt-design", rts::kTubeDesignPressureNew, rts::kTubeDesignPressureCorroded, "D00L28"}}) {
            const std::string_view code = label == std::string_view("D00L01") ? "E00L4100" : "E00L2200";
            page.bind(name);
            page.value(code, w(a));
            page.value(code, w(b));
            page.bind(std::string(name) + "-unit").label(label);
        }
        page.show(destination, "B_MB0058");
        return;
    }
    page.bind("unit").label("D00L01");
    const char* const f_rows[] = {"F-shell", "F-channel"};
    const char* const g_rows[] = {"G-shell", "G-tube"};
    for (int word = rts::kShellFNew; word <= rts::kTubeFCorroded; ++word)
        page.bind(f_rows[(word - rts::kShellFNew) / 2]).value("E00L4400", w(word));
    for (int word = rts::kShellGasketNew; word <= rts::kTubeGasketCorroded; ++word)
        page.bind(g_rows[(word - rts::kShellGasketNew) / 2]).value("E00L4100", w(word));
    // Only the rear tubesheet shows word 95.
    page.bind("pass-partition");
    for (int i = 0; i < 2; ++i) {
        if (w(rts::kBoltingDiameter) > 0.0f && component == 12)
            page.value("E00L8100", w(rts::kBoltingDiameter));
        else
            page.text("C00L01", "-");
    }
    page.bind("P-unit").label("D00L28");
    page.bind("P");
    for (int i = 0; i < 2; ++i) {
        if (w(rts::kDifferentialPressure) > 0.0f)
            page.value("E00L1300", w(rts::kDifferentialPressure));
        else
            page.text("C00L01", "-");
    }
    effective_pressures(page);
    page.show(destination, "B_MB0046");
}

}  // namespace

void B_TSRCMP(std::string_view destination, std::int64_t tubesheet) {
    const float divisor = UNIT_SYSTEM() > 1.0f ? 1000.0f : 1.0f;
    const FixedText<80> plate = section_material_name(w(rts::kMaterial));
    const FixedText<80> inner = section_material_name(ZMAT(kInnerTubesheet));
    const bool print = print_destination(destination);
    const bool bolting = w(rts::kFlangeExtension) > 0.0f;

    B_PAGHDR(1, -2);
    summary_page(destination, tubesheet, plate.view().substr(0, 65), inner.view().substr(0, 60));
    if (bolting) bolting_page(destination, tubesheet, divisor);
    if (print && bolting) B_PAGHDR(1, -2);
    check_page(destination, tubesheet);
    if (print && !bolting) B_PAGHDR(1, -2);
    last_page(destination, tubesheet);
}
