#include "report_sections/main_components/cover_sheet.h"

#include <cmath>
#include <cstdint>
#include <sstream>

#include "common/component_master.h"
#include "common/input_items.h"
#include "common/interface_tables.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/whole_number.h"
#include "exchange/name_collectors.h"
#include "report/line_composer.h"
#include "report/unit_labels.h"
#include "report_sections/frame/section_pattern.h"
#include "services/host_interface.h"
#include "services/system_services.h"

namespace {

// Room of a title row: columns 2 to 79 of the page.
constexpr std::size_t kTitleWidth = 78;
constexpr int kTitleRows = 10;

// Every value of the conditions with up to four decimals, no trailing zeros,
// and its unit label in one field.
constexpr std::string_view kValueCode = "E00A9900";
// Unit labels: the input's pressure unit (psi, bar, kg/cm2: the unit the
// pressures are held in), temperature, length, the stress unit.
constexpr std::string_view kPressureLabel = "D00L43";
constexpr std::string_view kTemperatureLabel = "D00L11";
constexpr std::string_view kLengthLabel = "D00L01";
constexpr std::int64_t kPressureUnit = 43, kTemperatureUnit = 11, kLengthUnit = 1, kStressUnit = 48;

// A row's label as the fixed rows read: the name, dots to column 35, the
// symbol after them.
std::string dotted(std::string_view name, std::string_view symbol) {
    std::string text(name);
    text += ' ';
    if (text.size() < 34) text.append(34 - text.size(), '.');
    if (!symbol.empty()) text.append(" ").append(symbol);
    return text;
}

std::string unit_text(std::int64_t label) { return std::string(unit_label_text(label, report_unit_mode())); }

// The bundle's kind by the exchanger type.
std::string_view bundle_kind(float type) {
    switch (whole_int(type)) {
        case exch::kFixed: return "fixed tubesheets";
        case exch::kUTube: return "U-tube bundle";
        case exch::kFloatingHead: return "floating head";
        case exch::kKettle: return "kettle";
        case exch::kNoBundle: return "no tube bundle";
        default: return "";
    }
}

// "BEM, size 23-192 in, TEMA class B: fixed tubesheets" from the designation
// "B  23-192  BEM" (class letter, size, letters; the class left out where
// the run has none).
std::string exchanger_text() {
    std::istringstream words{std::string(tema_designation().trimmed())};
    std::vector<std::string> parts;
    for (std::string word; words >> word;) parts.push_back(word);
    std::string text;
    if (parts.size() >= 2) {
        const bool with_class = parts.size() >= 3;
        const std::string& size = parts[with_class ? 1 : 0];
        const std::string& letters = parts[with_class ? 2 : 1];
        // Without a bundle there is no tube length to name: the shell's
        // inside diameter alone.
        if (EXCHANGER_TYPE() == static_cast<float>(exch::kNoBundle))
            text = letters + ", shell inside diameter " + size.substr(0, size.find('-')) + " " + unit_text(kLengthUnit);
        else
            text = letters + ", size " + size + " " + unit_text(kLengthUnit);
        if (with_class) text += ", TEMA class " + parts[0];
    }
    // Double tubesheets (input item 1001 above 1) are said on the first sheet.
    const bool doubled = RAW_INPUT(in::kDoubleTubesheetType) > 1.0f;
    std::string kind(bundle_kind(EXCHANGER_TYPE()));
    if (doubled && whole_int(EXCHANGER_TYPE()) == exch::kFixed) kind = "fixed double tubesheets";
    else if (doubled && !kind.empty()) kind += ", double tubesheets";
    if (!kind.empty()) text += (text.empty() ? "" : ": ") + kind;
    return text.empty() ? "-" : text;
}

// The pressures of the sheet stand in the unit of the MAWP table, the test
// table and the component pages: the stress unit (N/mm2 for an input in bar),
// except under design code 3, whose pages keep the input's unit (bar). The
// values are held in the input's unit.
bool pressures_in_stress_unit() { return whole_int(DESIGN_CODE()) != 3; }
float shown_pressure(float held) { return pressures_in_stress_unit() ? held / pressure_display_factor() : held; }
std::string_view shown_pressure_label() { return pressures_in_stress_unit() ? "D00L48" : kPressureLabel; }

std::string units_text() {
    const std::int64_t system = whole_int(UNIT_SYSTEM());
    const std::string name = system == 2 ? "SI" : system == 3 ? "metric" : "US customary";
    const std::string pressure = unit_text(pressures_in_stress_unit() ? kStressUnit : kPressureUnit);
    const std::string stress = unit_text(kStressUnit);
    const std::string both = pressure == stress ? "pressure and stress " + stress : "pressure " + pressure + ", stress " + stress;
    return name + ": " + both + ", temperature " + unit_text(kTemperatureUnit) + ", length " + unit_text(kLengthUnit);
}

void title_block(std::string_view destination) {
    SectionPage page;
    page.bind("job").text("W00L15", get_job_name());
    page.bind("date").text("W00L10", run_date_text());
    std::vector<std::string> lines;
    for (int line = 1; line <= kOptionLines; ++line) lines.emplace_back(OPTION_LINES(line).trimmed());
    std::vector<std::string> rows = cover_title_rows(lines, kTitleWidth);
    if (rows.empty()) rows.emplace_back("-");
    page.bind("title");
    for (int r = 0; r < kTitleRows; ++r) {
        if (r < static_cast<int>(rows.size()))
            page.text("W00L78", rows[static_cast<std::size_t>(r)]);
        else
            page.empty();
    }
    page.show(destination, "B_DN0005");
}

// A value the change codes converted into another unit system prints to the
// digits a value typed in that unit has: pressures to 0.01 bar or kgf/cm2
// (0.1 psi), temperatures to 0.1 degree; lengths keep the four decimals of
// the field. A value in the input file's own units prints as typed.
float to_unit_digits(float value, std::string_view label) {
    const float file_units = RAW_INPUT(in::kInputUnitSystem) > 0.0f ? RAW_INPUT(in::kInputUnitSystem) : 1.0f;
    if (whole_number(UNIT_SYSTEM()) == whole_number(file_units)) return value;
    float step = 0.0f;
    if (label == kPressureLabel) step = UNIT_SYSTEM() >= 2.0f ? 0.01f : 0.1f;
    if (label == kTemperatureLabel) step = 0.1f;
    if (step == 0.0f) return value;
    return static_cast<float>(std::round(static_cast<double>(value) / step) * step);
}

// One side's value with its unit; "-" where `shown` is false. `typed`: a
// value of the input (converted when the run changed its units), not one the
// run worked out.
void side_value(SectionPage& page, bool shown, float value, std::string_view label, bool typed = true) {
    if (!shown) {
        page.dash();
        return;
    }
    const float v = typed ? to_unit_digits(value, label) : value;
    if (label == kPressureLabel)
        page.value_unit(kValueCode, shown_pressure(v), shown_pressure_label());
    else
        page.value_unit(kValueCode, v, label);
}

// A row of both sides: the tube side shows "-" without a bundle.
void both_sides(SectionPage& page, std::string_view name, float shell, float tube, std::string_view label,
                bool given_only = false, bool typed = true) {
    const bool bundle = EXCHANGER_TYPE() != static_cast<float>(exch::kNoBundle);
    page.bind(name);
    side_value(page, !given_only || shell > 0.0f, shell, label, typed);
    side_value(page, bundle && (!given_only || tube > 0.0f), tube, label, typed);
}

// An optional row: its label and both sides, or nothing (the row is left out)
// when `shown` is false.
void optional_row(SectionPage& page, std::string_view name, bool shown, const std::string& label_text, float shell,
                  float tube, std::string_view label, bool given_only = false, bool typed = true) {
    page.bind(std::string(name) + "-label");
    if (!shown) {
        page.empty();
        page.bind(name).empty();
        page.empty();
        return;
    }
    page.text("W00L40", label_text);
    both_sides(page, name, shell, tube, label, given_only, typed);
}

void design_conditions(std::string_view destination) {
    SectionPage page;
    page.bind("exchanger").text("W00L65", exchanger_text());
    page.bind("units").text("W00L65", units_text());
    const bool bundle = EXCHANGER_TYPE() != static_cast<float>(exch::kNoBundle);

    // Internal pressure as the input gives it, and the static head the run
    // adds to it.
    both_sides(page, "p-design", ZARR19(comp::kShellSideEnds), ZARR19(comp::kTubeSideEnds), kPressureLabel);
    const float head_shell = ZARR17(comp::kShellSideEnds);
    const float head_tube = bundle ? ZARR17(comp::kTubeSideEnds) : 0.0f;
    optional_row(page, "head", head_shell > 0.0f || head_tube > 0.0f, dotted("Static head, added to P", ""), head_shell,
                 head_tube, kPressureLabel, true, false);

    // External pressure ("-": none), and the temperature it goes with.
    const float external_shell = ZMAT(slot::kTubesheetShellSide);
    const float external_tube = bundle ? ZMAT(slot::kTubesheetTubeSide) : 0.0f;
    both_sides(page, "p-external", external_shell, external_tube, kPressureLabel, true);
    both_sides(page, "t-design", ZNO(slot::kShellSide), ZNO(slot::kTubeSide), kTemperatureLabel);
    page.bind("t-external-label");
    if (external_shell > 0.0f || external_tube > 0.0f) {
        page.text("W00L40", dotted("Design temperature at Pe", ""));
        page.bind("t-external");
        side_value(page, external_shell > 0.0f, ZARR22(slot::kShellSide), kTemperatureLabel);
        side_value(page, external_tube > 0.0f, ZARR22(slot::kTubeSide), kTemperatureLabel);
    } else {
        page.empty();
        page.bind("t-external").empty();
        page.empty();
    }

    // The test pressures of the run (given, or those of the pressure-test
    // pages), in the input's pressure unit.
    page.bind("test-label")
        .text("W00L40", dotted(RAW_INPUT(in::kPneumaticTest) == 2.0f ? "Test pressure, pneumatic" : "Test pressure, hydrostatic",
                              "Pt"));
    both_sides(page, "test", ZMAT(slot::kShellSide), ZMAT(slot::kTubeSide), kPressureLabel);

    both_sides(page, "c", ZDIMA(slot::kShellSide), ZDIMA(slot::kTubeSide), kLengthLabel);
    optional_row(page, "front", bundle && ZMAT(comp::kFrontTubesheet) > 0.0f, dotted("Corrosion allowance, front tubesheet", ""), ZDIMA(slot::kTubesheetShellSide),
                 ZDIMA(slot::kTubesheetTubeSide), kLengthLabel);
    optional_row(page, "rear", bundle && ZMAT(comp::kRearTubesheet) > 0.0f, dotted("Corrosion allowance, rear tubesheet", ""), ZDIMB(slot::kTubesheetShellSide),
                 ZDIMB(slot::kTubesheetTubeSide), kLengthLabel);

    // The MDMT as the input gives it, on the sheets of the codes whose report
    // has MDMT pages; those pages say that no part's MDMT is worked out.
    const std::int64_t family = whole_number(CODE_FAMILY());
    const bool mdmt_pages = family != 3 && family != 4;
    const float mdmt_shell = RAW_INPUT(in::kShellMdmt);
    const float mdmt_tube = RAW_INPUT(in::kTubeSideMdmt);
    const bool mdmt_row = mdmt_pages || mdmt_shell != 0.0f || mdmt_tube != 0.0f;
    page.bind("mdmt-label");
    if (mdmt_row) {
        page.text("W00L40", dotted("MDMT, as the input gives it", ""));
        page.bind("mdmt");
        side_value(page, mdmt_shell != 0.0f, mdmt_shell, kTemperatureLabel);
        side_value(page, bundle && mdmt_tube != 0.0f, mdmt_tube, kTemperatureLabel);
    } else {
        page.empty();
        page.bind("mdmt").empty();
        page.empty();
    }

    page.bind("passes").value("E00L9900", ZDIMC(slot::kShellSide));
    if (bundle)
        page.value("E00L9900", ZDIMC(slot::kTubeSide));
    else
        page.dash();
    page.bind("note");
    if (mdmt_pages)
        page.text("W00L78", "No MDMT of a part is worked out: the MDMT page says why.");
    else
        page.empty();
    page.show(destination, "B_DN0006");
}

}  // namespace

std::vector<std::string> cover_title_rows(const std::vector<std::string>& lines, std::size_t width) {
    std::vector<std::string> rows;
    if (width == 0) return rows;
    for (std::string line : lines) {
        line.erase(line.find_last_not_of(' ') + 1);
        if (line.empty() || line.rfind("!!!!", 0) == 0 || line.rfind("TRACE=", 0) == 0) continue;
        while (line.size() > width) {
            std::size_t cut = line.rfind(' ', width);
            if (cut == std::string::npos || cut == 0) cut = width;
            std::string row = line.substr(0, cut);
            row.erase(row.find_last_not_of(' ') + 1);
            rows.push_back(row);
            const std::size_t next = line.find_first_not_of(' ', cut);
            line = next == std::string::npos ? std::string() : line.substr(next);
        }
        if (!line.empty()) rows.push_back(line);
    }
    return rows;
}

void write_cover_sheet(std::string_view destination) {
    title_block(destination);
    design_conditions(destination);
}
