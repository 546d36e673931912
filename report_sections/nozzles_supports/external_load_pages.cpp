#include "report_sections/nozzles_supports/external_load_pages.h"

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/current_area.h"
#include "common/fixed_text.h"
#include "common/report_data.h"
#include "nozzles/nozzle_loads_default.h"
#include "report/line_composer.h"
#include "report/line_output.h"
#include "report/page_start.h"
#include "report/output_markers.h"
#include "report_sections/frame/page_frame.h"
#include "common/whole_number.h"

namespace {

// The load block: record word 80 + k of the load calculation (nzl::) is
// block word k, section word 150 + k.
constexpr int kBlockWords = 50;
constexpr int kSectionOffset = 150;
constexpr int kRecordOffset = nzl::kFirst - 1;

float& block(int record_word) { return COMPONENT_WORKAREA(record_word - kRecordOffset); }

constexpr int kVesselDiameter = 2;  // block word the pages fill themselves
constexpr int kNozzleTextWidth = 16;
constexpr std::int64_t kPageCount = 3;

// A component's name as the line composer lays it from column 1 of a blank
// 80-character line, cut to `width` and blank-padded to 24.
FixedText<24> name_text(std::int64_t component, std::size_t width) {
    FixedText<80> line;
    compose_line(0, "5", {{line, 0}, {"W01L24", 0}, {frame_component_name(component), 0}});
    return FixedText<24>(line.view().substr(0, width));
}

void end_page(FramePage& page, std::string_view destination, std::string_view key) {
    page.show(destination, key);
}

// Binds `name` and lays the value with its unit.
void value_unit(FramePage& page, std::string_view name, std::string_view code, float v, std::string_view label) {
    page.bind(name).value_unit(code, v, label);
}
void length(FramePage& page, std::string_view name, std::string_view code, float v) {
    value_unit(page, name, code, v, "D00L01");
}

// Page 1: the design data of the vessel part.
void design_data_page(std::string_view destination, std::string_view nozzle_text, std::string_view vessel_text) {
    const FixedText<60> material = frame_material_name(block(nzl::kHostMaterial));
    FramePage page;
    page.bind("nozzle").text("W00L24", nozzle_text);
    page.bind("vessel").text("W00L24", vessel_text);
    page.bind("material").text("W00L50", material_or_dash(material.view()));
    value_unit(page, "p", "E00A1300", block(nzl::kPressure), "D00L28");
    value_unit(page, "temperature", "E00A1100", block(nzl::kTemperature), "D00L11");
    page.bind("factor").value("F00L2200", block(nzl::kWord10));
    value_unit(page, "Sa", "E00A0200", block(nzl::kAllowable), "D00L28");
    value_unit(page, "Sk", "E00A0200", block(nzl::kStrength), "D00L28");
    length(page, "c", "E00A8200", block(nzl::kCorrosion));
    length(page, "further", "E00A8200", 0.0f);
    length(page, "D", "E00A8200", COMPONENT_WORKAREA(kVesselDiameter));
    length(page, "R", "E00A8200", block(nzl::kMeanRadius));
    length(page, "t", "E00A8100", block(nzl::kWall));
    length(page, "d", "E00A8100", block(nzl::kNozzleDiameter));
    length(page, "r", "E00A8200", block(nzl::kNozzleRadius));
    length(page, "tp", "E00A8100", block(nzl::kPadWall));
    length(page, "T", "E00A8200", block(nzl::kEffectiveWall));
    end_page(page, destination, "B_AC0033");
}

// Page 2: chart parameters, coefficients and allowable loads.
void allowable_loads_page(std::string_view destination, std::string_view nozzle_text) {
    FramePage page;
    page.bind("nozzle").text("W00L24", nozzle_text);
    page.bind("gamma").value("F00L9900", block(nzl::kGamma));
    page.bind("beta").value("F00L9900", block(nzl::kBeta));
    page.bind("C1").value("F00L2200", block(nzl::kC1));
    page.bind("C2").value("F00L2200", block(nzl::kC2));
    page.bind("C3").value("F00L2200", block(nzl::kC3));
    page.bind("factor").value("F00L9900", 1.0f);
    value_unit(page, "pressure-stress", "E00A0200", block(nzl::kPressureStress), "D00L28");
    value_unit(page, "Sa", "E00A0200", block(nzl::kAllowable), "D00L28");
    value_unit(page, "Sp", "E00A0200", block(nzl::kPressureStressUsed), "D00L28");
    value_unit(page, "Fa", "E00A0000", block(nzl::kForceAllowable0), "D00L33");
    value_unit(page, "Ma", "E00A0000", block(nzl::kMomentAllowable1), "D00L39");
    value_unit(page, "Ma-p", "E00A0000", block(nzl::kMomentAllowable2), "D00L39");
    value_unit(page, "Fa-used", "E00A0000", block(nzl::kForceAllowable), "D00L33");
    value_unit(page, "Ma-used", "E00A0000", block(nzl::kMomentAllowable), "D00L39");
    end_page(page, destination, "B_AC0034");
}

// Page 3: applied loads against the interaction line. Rows 7 and 8 show
// the radial load left beside the first moment (a force) and the moment
// left beside the radial load (a moment): the two margins the calculation
// stores, each under its own unit.
void applied_loads_page(std::string_view destination, std::string_view nozzle_text) {
    FramePage page;
    page.bind("nozzle").text("W00L24", nozzle_text);
    value_unit(page, "F", "E00A0200", block(nzl::kForce), "D00L33");
    value_unit(page, "M1", "E00A0000", block(nzl::kMoment1), "D00L39");
    page.bind("Fa").value("F00L0000", block(nzl::kForceAllowable));
    value_unit(page, "M2", "E00A0000", block(nzl::kMoment2), "D00L39");
    value_unit(page, "F-M2", "E00A0200", block(nzl::kForceWithMoment2), "D00L33");
    value_unit(page, "F-M1", "E00A0200", block(nzl::kForceWithMoment1), "D00L33");
    value_unit(page, "M-F", "E00A0000", block(nzl::kMomentWithForce), "D00L39");
    page.bind("Ma").value("F00L0000", block(nzl::kMomentAllowable));
    end_page(page, destination, "B_AC0035");
}

}  // namespace

void B_RPTAC(std::string_view destination, std::string_view nozzle_text, std::string_view vessel_text,
             std::int64_t& wrote) {
    wrote = 0;
    const float inside = block(nzl::kHostInside);
    const float diameter = inside > 0.0f ? inside : block(nzl::kHostOutside);
    COMPONENT_WORKAREA(kVesselDiameter) = diameter;
    if (block(nzl::kPressure) == 0.0f || diameter == 0.0f) return;
    wrote = 1;
    if (destination_is_do(destination)) B_PAGHDR(1, -2);
    const bool print_mode = print_destination(destination);
    std::int64_t page = 1;
    while (page >= 1 && page <= kPageCount) {
        if (page == 1) design_data_page(destination, nozzle_text, vessel_text);
        if (page == 2) allowable_loads_page(destination, nozzle_text);
        if (page == 3) applied_loads_page(destination, nozzle_text);
        if (print_mode) {
            ++page;
            continue;
        }
        const char reply = FORM_REPLY.at(1);
        if (reply == '7' && page > 1)
            --page;
        else if (reply == '8')
            ++page;
        else
            break;
    }
}

void B_RPEXLD(std::string_view destination, std::int64_t nozzle) {
    const AreaScope area("EXLD");
    if (!(ZMAT(nozzle) > 0.0f)) return;
    std::int64_t not_stored = 0;
    DSKIO(store::kRead, 0, 0, nozzle, not_stored);
    if (not_stored != 0) return;
    for (int w = 1; w <= kBlockWords; ++w) COMPONENT_WORKAREA(w) = COMPONENT_WORKAREA(kSectionOffset + w);
    if (block(nzl::kNotHandled) == 1.0f) return;
    const FixedText<24> nozzle_text = name_text(nozzle, kNozzleTextWidth);
    const FixedText<24> vessel_text = name_text(whole_number(ZDIMF(nozzle)), 24);
    std::int64_t wrote = 0;
    B_RPTAC(destination, nozzle_text.view(), vessel_text.view(), wrote);
    if (wrote == 1) write_component_break();
}

void B_EXLDPG(std::string_view destination, std::int64_t& nozzle) {
    constexpr std::int64_t kFirst = 61, kLast = 70;
    nozzle = kFirst;
    while (nozzle <= kLast) {
        if (ZMAT(nozzle) == 0.0f) {
            ++nozzle;
            continue;
        }
        B_RPEXLD(destination, nozzle);
        if (destination_is_do(destination)) {
            ++nozzle;
            continue;
        }
        const char reply = FORM_REPLY.at(1);
        if (reply == '7' && nozzle > kFirst)
            --nozzle;
        else if (reply == '8')
            ++nozzle;
        else
            return;
    }
}
