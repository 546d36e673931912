#include "report_sections/tubesheet_section/tubesheet_summary_pages.h"

#include <algorithm>
#include <string_view>
#include <utility>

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
    page.text("W00L24", frame_component_name(component));
    page.text("W00L65", plate);
    if (with_inner) page.text("W00L60", inner);
    page.label("D00L28");
    page.value("E00L2300", w(rts::kShellDesignPressure));
    page.value("E00L2300", w(rts::kTubeDesignPressure));
    for (const auto& [first, second] : {std::pair{rts::kShellSideCorrosion, rts::kTubeSideCorrosion},
                                         {rts::kShellOutside, rts::kChannelOutside},
                                         {rts::kShellThicknessNew, rts::kChannelThicknessNew}}) {
        page.label("D00L01");
        page.value("E00L4100", w(first));
        page.value("E00L4100", w(second));
    }
    page.label("D00L11");
    page.value("E00L1100", w(rts::kDesignTemperature));
    page.label("D00L28");
    page.value("E00L0200", w(rts::kAllowable));
    page.label("D00L01");
    page.value("E00L4100", w(rts::kOutsideDiameter));
    page.label("D00L01");
    page.value("E00L4100", w(rts::kTubeFieldDiameter));
    page.show(destination, with_inner ? "B_MB0087" : "B_MB0043");
}

void bolting_page(std::string_view destination, std::int64_t component, float divisor) {
    FramePage page;
    page.text("W00L24", frame_component_name(component));
    page.value_unit("E00A1100", w(rts::kDesignTemperature), "D00L11");
    page.value_unit("E00A0200", w(rts::kAllowable), "D00L28");
    length(page, "E00A4100", w(rts::kOutsideDiameter));
    length(page, "E00A4100", w(rts::kExtensionGasket));
    // A ratio without a denominator shows 0 rather than an infinity.
    page.value("E00L8800", w(rts::kExtensionGasket) != 0.0f ? w(rts::kOutsideDiameter) / w(rts::kExtensionGasket) : 0.0f);
    length(page, "E00A4100", w(rts::kExtraAllowance));
    page.value_unit("E00A0000", w(rts::kTubeSideMoment) / divisor, "D00L32");
    page.value_unit("E00A0000", w(rts::kShellSideMoment) / divisor, "D00L32");
    length(page, "E00A8100", w(rts::kTubeFieldDiameter));
    page.value_unit("E00A0000", w(rts::kExtensionMoment) / divisor, "D00L32");
    length(page, "E00A4200", w(rts::kFlangeExtension));
    page.label("D00L28");
    for (const int word : {rts::kTubeBoltingNew, rts::kTubeBoltingCorroded, rts::kShellBoltingNew,
                           rts::kShellBoltingCorroded}) page.value("E00L1300", w(word));
    page.show(destination, "B_MB0047");
}

void check_page(std::string_view destination, std::int64_t component) {
    FramePage page;
    page.value("E00L4400", w(rts::kLigamentEfficiency));
    page.label("D00L01");
    page.value("E00L4100", w(rts::kRequiredNew));
    page.value("E00L4100", w(rts::kRequiredCorroded));
    const float thickness = ZTKS(static_cast<int>(component));
    // A thickness equal to the required one is accepted.
    if (thickness >= w(rts::kRequiredNew) && thickness >= w(rts::kRequiredCorroded)) {
        page.text("W00L01", " ");
    } else {
        page.text("W00L80", bvos_at(kThinMarkOffset, 80));
        if (ZDIMI(kMessageSwitch) != 1.0f) frame_message(component, msg::kTubesheetSummaryThin, msg::kWarning, 0.0f, 0.0f);
    }
    for (const auto& [a, b] : {std::pair{rts::kShellBendingNew, rts::kFlangedShellBendingNew},
                                {rts::kShellBendingCorroded, rts::kFlangedShellBendingCorroded},
                                {rts::kTubeBendingNew, rts::kFlangedTubeBendingNew},
                                {rts::kTubeBendingCorroded, rts::kFlangedTubeBendingCorroded},
                                {rts::kShellShearNew, rts::kFlangedShellShearNew},
                                {rts::kShellShearCorroded, rts::kFlangedShellShearCorroded},
                                {rts::kTubeShearNew, rts::kFlangedTubeShearNew},
                                {rts::kTubeShearCorroded, rts::kFlangedTubeShearCorroded}})
        page.value("E00L4100", std::max(w(a), w(b)));
    page.show(destination, "B_MB0045");
}

void pressure_pair(FramePage& page, std::string_view code, std::string_view text, float a, float b) {
    page.text(code, text);
    page.value("E00L1300", a);
    page.value("E00L1300", b);
}

// A line of the effective pressures left blank, its three fields kept.
void blank_line(FramePage& page) {
    page.text("C00L13", "             ");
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
    page.text("W00L24", frame_component_name(component));
    if (w(rts::kArea) > 0.0f) {
        page.value_unit("E00A1300", w(rts::kShellDesignPressure), "D00L28");
        page.value_unit("E00A1300", w(rts::kTubeDesignPressure), "D00L28");
        length(page, "E00A4000", w(rts::kOutsideDiameter));
        page.value_unit("E00A2200", w(rts::kArea), "D00L03");
        length(page, "E00A4100", w(rts::kAreaDiameter));
        page.value("E00L0000", w(rts::kAreaMark));
        for (const auto& [a, b] : {std::pair{rts::kShellGasketNew, rts::kShellGasketCorroded},
                                         {rts::kTubeGasketNew, rts::kTubeGasketCorroded}}) {
            page.value("E00L4100", w(a));
            page.value("E00L4100", w(b));
            page.label("D00L01");
        }
        for (const auto& [a, b] : {std::pair{rts::kShellPressureNew, rts::kShellPressureCorroded},
                                         {rts::kTubePressureNew, rts::kTubePressureCorroded},
                                         {rts::kTubeDesignPressureNew, rts::kTubeDesignPressureCorroded}}) {
            page.value("E00L2200", w(a));
            page.value("E00L2200", w(b));
            page.label("D00L28");
        }
        page.show(destination, "B_MB0058");
        return;
    }
    page.label("D00L01");
    for (int word = rts::kShellFNew; word <= rts::kTubeFCorroded; ++word) page.value("E00L4400", w(word));
    for (int word = rts::kShellGasketNew; word <= rts::kTubeGasketCorroded; ++word) page.value("E00L4100", w(word));
    // Only the rear tubesheet shows word 95.
    for (int i = 0; i < 2; ++i) {
        if (w(rts::kBoltingDiameter) > 0.0f && component == 12)
            page.value("E00L8100", w(rts::kBoltingDiameter));
        else
            page.text("C00L01", "-");
    }
    page.label("D00L28");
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
