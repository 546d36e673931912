#include "report_sections/frame/page_frame.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "common/report_data.h"
#include "common/run_reset.h"
#include "common/message_table.h"
#include "common/component_master.h"
#include "common/run_control.h"
#include "common/vocabularies.h"
#include "services/message_recorder.h"
#include "materials/material_lookup.h"
#include "materials/material_page_name.h"
#include "materials/material_result.h"
#include "report/field_formatter.h"
#include "report/form_binding.h"
#include "report/form_pages.h"
#include "report/text_utilities.h"
#include "report/unit_labels.h"
#include "common/whole_number.h"

void B_RPVALD(std::string_view code, float value, std::string_view label) {
    const FixedText<8> c(code);
    const FixedText<8> l(label);
    if (value > 0.0f) {  // NaN compares false: it gets the dash
        if (l.at(1) == 'D')
            compose_line(kPageStreamUnit, "6", {{PAGE_STREAM, 0}, {c, value}, {l, 0}});
        else
            compose_line(kPageStreamUnit, "6", {{PAGE_STREAM, 0}, {c, value}});
        return;
    }
    compose_line(kPageStreamUnit, "6", {{PAGE_STREAM, 0}, {"S00L01-", 0}});
}

bool print_destination(std::string_view destination) { return !destination.empty() && destination[0] == 'D'; }

void advance_printed_page(std::int64_t& page_number, std::int64_t total) {
    if (page_number < total) ++page_number;
}

bool destination_is_do(std::string_view destination) { return FixedText<3>(destination).view() == "DO "; }

std::string_view bvos_at(std::int64_t offset, std::int64_t width) {
    const std::string_view table = VOCAB_BVOS.text.view();
    if (offset < 0 || width <= 0 || offset >= static_cast<std::int64_t>(table.size())) return {};
    return table.substr(static_cast<std::size_t>(offset),
                        static_cast<std::size_t>(std::min<std::int64_t>(width, table.size() - offset)));
}

std::string_view bvos_selection(std::int64_t base, float item, std::int64_t width) {
    const float value = std::round(item);
    if (!(value >= 0.0f && value <= 9.0f)) return {};
    return bvos_at(80 * (base + whole_number(value) - 1), width);
}

std::string_view frame_component_name(std::int64_t component) {
    return bvos_at(kComponentNameOffset + kComponentNameWidth * component, kComponentNameWidth);
}

FixedText<60> frame_material_name(float material) {
    float temperature = 0.0f;
    return FixedText<60>(material_page_name(material, temperature).view().substr(0, 60));
}

std::string_view material_or_dash(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos ? std::string_view("-") : text;
}

std::string fitted_material_name(std::string_view name, std::size_t width) {
    const std::size_t end = name.find_last_not_of(' ');
    std::string_view text = end == std::string_view::npos ? std::string_view() : name.substr(0, end + 1);
    if (text.size() <= width) return std::string(text);
    // The text up to the last `cut` that leaves it within the width (empty
    // where none does). The cut may begin just after the width: a phrase
    // that fills the width exactly is kept ("SA-106 Gr. B seamless pipe,
    // ..." in 26).
    const auto up_to_last = [&](std::string_view cut) {
        const std::size_t at = text.substr(0, width + cut.size()).rfind(cut);
        if (at == std::string_view::npos || at == 0) return std::string_view();
        std::string_view kept = text.substr(0, at);
        while (!kept.empty() && (kept.back() == ',' || kept.back() == ' ')) kept.remove_suffix(1);
        return kept.size() <= width ? kept : std::string_view();
    };
    // The longer of the phrases ending before a ", " or before a remark in
    // brackets (a default's "(default packing and lantern ring)" goes whole
    // or not at all), else up to the last blank.
    const std::string_view phrase = up_to_last(", "), remark = up_to_last(" (");
    const std::string_view kept = remark.size() > phrase.size() ? remark : phrase;
    if (!kept.empty()) return std::string(kept);
    if (const std::string_view word = up_to_last(" "); !word.empty()) return std::string(word);
    return std::string(text.substr(0, width));
}

std::string kilo_unit_text(std::int64_t label) { return "k" + std::string(unit_label_text(label, report_unit_mode())); }

float frame_ambient_temperature() { return UNIT_SYSTEM() >= 2.0f ? 20.0f : 70.0f; }

void frame_message(std::int64_t component, std::int64_t number, std::int64_t kind, float value1, float value2) {
    const float previous = CURRENT_COMPONENT();
    CURRENT_COMPONENT() = static_cast<float>(component);
    B_MESSAG(number, kind, 0, 0, 0, value1, value2, 0.0f, 0.0f);
    CURRENT_COMPONENT() = previous;
}

void frame_case_message(std::int64_t component, std::int64_t number, std::int64_t kind, const WorstCase& worst) {
    const float previous = CURRENT_COMPONENT();
    CURRENT_COMPONENT() = static_cast<float>(component);
    record_case_message(number, kind, worst);
    CURRENT_COMPONENT() = previous;
}

std::string formula_text(std::string_view formula, std::string_view equation_key, std::int64_t width) {
    std::string text(RTF_FLAG >= 1 ? equation_key : formula);
    text.resize(static_cast<std::size_t>(std::max<std::int64_t>(width, 0)), ' ');
    return text;
}

std::string substitution_operand(std::string_view code, float v, std::size_t width) {
    std::string text = format_report_real(code, v, report_unit_mode(), 0);
    text.erase(0, text.find_first_not_of(' '));
    text.erase(text.find_last_not_of(' ') + 1);
    if (text.size() < width) text.resize(width, ' ');
    else if (width > 0) text += ' ';
    return text;
}

const char* FramePage::control() {
    const char* c = started_ ? "6" : "5";
    started_ = true;
    return c;
}

void FramePage::value(std::string_view code, LineValue v) {
    compose_line(kPageStreamUnit, control(), {{PAGE_STREAM, 0}, {code, v}});
}

void FramePage::value_unit(std::string_view code, LineValue v, std::string_view label) {
    compose_line(kPageStreamUnit, control(), {{PAGE_STREAM, 0}, {code, v}, {label, 0}});
}

void FramePage::significant(std::string_view code, float v, int digits) {
    const std::string widened = code_with_significant_digits(code, v, report_unit_mode(), digits);
    value(widened, v);
}

void FramePage::significant_unit(std::string_view code, float v, std::string_view label, int digits) {
    const std::string widened = code_with_significant_digits(code, v, report_unit_mode(), digits);
    value_unit(widened, v, label);
}

void FramePage::result(std::string_view code, float v, int digits) {
    value(code_keeping_significant_zeros(code, v, report_unit_mode(), digits), v);
}

void FramePage::result_unit(std::string_view code, float v, std::string_view label, int digits) {
    value_unit(code_keeping_significant_zeros(code, v, report_unit_mode(), digits), v, label);
}

void FramePage::digits(std::string_view code, float v, int digits, int width) {
    std::string fixed = code_with_fixed_significant_digits(code, v, report_unit_mode(), digits);
    // Fewer digits while the text is wider than the field, down to one.
    for (int n = digits - 1; width > 0 && n >= 1; --n) {
        if (static_cast<int>(format_report_real(fixed, v, report_unit_mode(), 1).size()) <= width) break;
        fixed = code_with_fixed_significant_digits(code, v, report_unit_mode(), n);
    }
    value(fixed, v);
}

void FramePage::fitted(std::string_view code, float v, int width) {
    value(code_within_width(code, v, report_unit_mode(), width), v);
}

void FramePage::text(std::string_view code, std::string_view text) {
    compose_line(kPageStreamUnit, control(), {{PAGE_STREAM, 0}, {code, 0}, {text, 0}});
}

void FramePage::literal(std::string_view code) { compose_line(kPageStreamUnit, control(), {{PAGE_STREAM, 0}, {code, 0}}); }

void FramePage::label(std::string_view label) { literal(label); }

void FramePage::check_relation(CheckOutcome outcome) { text("W00L02", relation_text(outcome)); }

void FramePage::check_mark(CheckOutcome outcome) {
    const char mark[] = {outcome_mark(outcome), '\0'};
    text("W00L01", mark);
}

void FramePage::check_legend(std::initializer_list<CheckOutcome> outcomes, std::string_view failed) {
    bool any_failed = false, any_unchecked = false;
    for (const CheckOutcome outcome : outcomes) {
        any_failed = any_failed || outcome == CheckOutcome::kFailed;
        any_unchecked = any_unchecked || outcome == CheckOutcome::kNotChecked;
    }
    std::string legend;
    if (any_failed) legend = failed;
    if (any_unchecked) legend += std::string(legend.empty() ? "" : "   ") + kNotCheckedLegend;
    if (legend.empty()) literal("B01");
    else text("W00L79", legend);
}

void FramePage::value_text_unit(std::string_view code, LineValue v, std::string_view unit) {
    value(code, v);
    text("W00L12", unit);
}

void FramePage::text_unit(std::string_view text, std::string_view label) {
    const std::string code = "W00A" + std::to_string(std::min<std::size_t>(text.size(), 99));
    compose_line(kPageStreamUnit, control(), {{PAGE_STREAM, 0}, {code, 0}, {text, 0}, {label, 0}});
}

void FramePage::positive(std::string_view code, float v, std::string_view label) {
    if (!started_) {
        // B_RPVALD continues a stream: start this one with the value itself.
        if (v > 0.0f) {
            if (FixedText<8>(label).at(1) == 'D')
                value_unit(code, v, label);
            else
                value(code, v);
        } else {
            literal("S00L01-");
        }
        return;
    }
    B_RPVALD(code, v, label);
}

FramePage& FramePage::bind(std::string_view name) {
    bindings_.bind(name, started_);
    return *this;
}

char FramePage::show(std::string_view destination, std::string_view key) {
    bindings_.show(destination, key, started_);
    started_ = false;
    const char reply = FORM_REPLY.at(1);
    const std::int64_t part = part_;
    part_ = 0;
    if (part > 0) show_part_errors(destination, part);
    return reply;
}

std::vector<std::int64_t> part_errors(std::int64_t component) {
    std::vector<std::int64_t> numbers;
    if (component <= 0) return numbers;
    for (std::int64_t e = 1; e <= kMessageTableEntries; ++e)
        if (MESSAGE_TABLE.component(e) == component && MESSAGE_TABLE.error(e) == 1)
            numbers.push_back(MESSAGE_TABLE.message(e));
    for (const MessageTableBlock::Overflow& o : MESSAGE_TABLE.overflow)
        if (o.component == component && o.error == 1) numbers.push_back(o.message);
    return numbers;
}

std::string part_error_line(std::int64_t component) {
    const std::vector<std::int64_t> errors = part_errors(component);
    if (errors.empty()) return "";
    std::string numbers;
    for (const std::int64_t n : errors) numbers += (numbers.empty() ? "" : ", ") + std::to_string(n);
    std::string name(frame_component_name(component));
    name.erase(name.find_last_not_of(' ') + 1);
    std::string line = name + ": Error " + numbers + " of the run concerns this part";
    if (!line.empty() && line[0] >= 'a' && line[0] <= 'z') line[0] = static_cast<char>(line[0] - 'a' + 'A');
    return line;
}

namespace {

// The parts whose Error lines a page of this report has shown.
std::vector<std::int64_t> g_parts_shown;
const RunReset reset_parts_shown{[] { g_parts_shown.clear(); }};

constexpr std::size_t kPartErrorLines = 4;

}  // namespace

void show_part_errors(std::string_view destination, std::int64_t component) {
    if (destination.empty() || destination[0] != 'D') return;
    // A nozzle's flange, bolting, lap ring and gasket have no pages of their
    // own: the nozzle's page shows their Errors.
    std::vector<std::int64_t> parts = {component};
    if (component >= comp::kNozzleFirst && component <= comp::kNozzleLast) {
        const std::int64_t n = component - (comp::kNozzleFirst - 1);
        for (const int first : {comp::kNozzleFlange, comp::kNozzleBolting, comp::kNozzleLapRing, comp::kNozzleGasket})
            parts.push_back(first + n);
    }
    std::vector<std::string> lines;
    for (const std::int64_t part : parts) {
        if (std::find(g_parts_shown.begin(), g_parts_shown.end(), part) != g_parts_shown.end()) continue;
        const std::string line = part_error_line(part);
        if (line.empty() || lines.size() >= kPartErrorLines) continue;
        g_parts_shown.push_back(part);
        lines.push_back(line);
    }
    if (lines.empty()) return;
    FramePage page;
    page.bind("errors");
    for (std::size_t k = 0; k < kPartErrorLines; ++k) {
        if (k < lines.size()) page.text("W00L79", lines[k]);
        else page.literal("B01");
    }
    page.show(destination, "B_MA0083");
}

void expansion_coefficient(FramePage& page, float per_degree) {
    constexpr float kMillionths = 1.0e6f;
    page.value_text_unit("E00A8800", per_degree * kMillionths, UNIT_SYSTEM() >= 2.0f ? "x1E-6/C" : "x1E-6/F");
}

void expansion_joint_factor(FramePage& page, float j) {
    constexpr int kDigits = 4;
    if (j > 0.0f && j < 1.0f) page.significant("E00L4400", j, kDigits);
    else page.value("E00L8800", j);
}

namespace {
constexpr float kSmallValue = 0.001f;  // below this size a value takes the exponent form
bool small(float v) { return v != 0.0f && std::fabs(v) < kSmallValue && std::isfinite(v); }
}  // namespace

std::string small_value_text(float v) {
    // "2.03E-05" -> "2.03E-5": the exponent without its leading zero.
    char text[32];
    std::snprintf(text, sizeof text, "%.2E", static_cast<double>(v));
    std::string out(text);
    const std::size_t e = out.find('E');
    if (e != std::string::npos) {
        const std::size_t digits = out.find_first_not_of("+-0", e + 1);
        const std::string sign = out[e + 1] == '-' ? "-" : "";
        out = out.substr(0, e + 1) + sign + (digits == std::string::npos ? "0" : out.substr(digits));
    }
    return out;
}

void small_value(FramePage& page, std::string_view code, float v) {
    if (small(v))
        page.text("W00L16", small_value_text(v));
    else
        page.value(code, v);
}

std::string small_value_operand(std::string_view code, float v) {
    return small(v) ? small_value_text(v) + " " : substitution_operand(code, v, 1);
}

void small_value_unit(FramePage& page, std::string_view code, float v, std::string_view label) {
    if (small(v))
        page.text_unit(small_value_text(v), label);
    else
        page.value_unit(code, v, label);
}

void bind_values(FramePage& page, std::initializer_list<BoundValue> values) {
    for (const BoundValue& v : values) {
        page.bind(v.name);
        if (v.label.empty()) page.value(v.code, v.value);
        else page.value_unit(v.code, v.value, v.label);
    }
}

void bind_marks(FramePage& page, std::string_view name, int marks, std::string_view code, float v) {
    page.bind(name);
    for (int mark = 1; mark <= marks; ++mark) page.value(code, v);
}

CheckOutcome marked_row(FramePage& page, std::string_view code, int count, const std::function<float(int)>& value,
                        const std::function<CheckOutcome(int)>& outcome, const MarkedRowNames& names) {
    CheckOutcome worst = CheckOutcome::kMet;
    for (int k = 1; k <= count; ++k) {
        const CheckOutcome check = outcome(k);
        if (check == CheckOutcome::kFailed) worst = CheckOutcome::kFailed;
        if (!names.value_name.empty()) page.bind(names.value_name);
        page.value(code, value(k));
        if (!names.mark_name.empty()) page.bind(names.mark_name);
        const char mark[] = {failed_mark(check), '\0'};
        page.text("W00L01", mark);
    }
    return worst;
}

CheckOutcome tube_stress_check(float stress, float allowable, float buckling) {
    return worse_outcome(allowable_check(std::fabs(stress), allowable), compressive_check(stress, buckling));
}
