#include "report_sections/main_components/failed_checks_page.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "report/output_markers.h"
#include "report_sections/frame/section_pattern.h"
#include "services/failed_checks.h"
#include "services/host_interface.h"
#include "services/message_recorder.h"
#include "services/message_texts.h"
#include "common/component_master.h"
#include "common/run_control.h"
#include "common/whole_number.h"

namespace {

constexpr int kRowsPerPage = 16;
constexpr std::int64_t kRowWidth = 78;

const char* kind_word(std::int64_t kind) {
    switch (kind) {
        case msg::kWarning: return "Warning";
        case msg::kLimit: return "Limit";
        case msg::kError: return "Error";
        case msg::kSuggestion: return "Suggestion";
        default: return "Note";
    }
}

// A number that names no part (a tag beyond the parts, as 212 of the
// double-tubesheet warning) is left out, as the host's list leaves it.
std::string part_name(std::int64_t component) {
    if (component <= 0) return "the run";
    std::string name(frame_component_name(component));
    name.erase(name.find_last_not_of(' ') + 1);
    if (name.empty() || name == "Component") return "the run";
    return name + " (" + std::to_string(component) + ")";
}

}  // namespace

// `text` broken at blanks into lines of at most kRowWidth characters, the
// later ones indented by three blanks.
void wrapped(const std::string& text, std::vector<std::string>& lines) {
    constexpr std::size_t kIndent = 3;
    // Words as a stream reads them: split at blanks, tabs and line ends.
    const auto blank = [](char ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); };
    std::string line;
    for (std::size_t from = 0; from < text.size();) {
        while (from < text.size() && blank(text[from])) ++from;
        std::size_t to = from;
        while (to < text.size() && !blank(text[to])) ++to;
        if (to == from) break;
        const std::string_view word(text.data() + from, to - from);
        from = to;
        if (!line.empty() && line.size() + 1 + word.size() > static_cast<std::size_t>(kRowWidth)) {
            lines.push_back(line);
            line.assign(kIndent, ' ');
        } else if (!line.empty() && line.find_first_not_of(' ') != std::string::npos) {
            line += ' ';
        }
        line += word;
    }
    if (line.find_first_not_of(' ') != std::string::npos) lines.push_back(line.substr(0, kRowWidth));
}

namespace {

std::vector<std::string> message_rows(const std::vector<MessageTableBlock::Sent>& sent,
                                      const MessageTexts& texts, int units, int design_code,
                                      bool failures) {
    std::set<std::int64_t> failed_checks;
    for (const MessageTableBlock::Sent& m : sent)
        if (texts[m.number].failed_check) failed_checks.insert(m.number);
    std::vector<std::string> rows;
    std::set<std::string> listed;
    for (int order = 0; order <= 6; ++order)
        for (const MessageTableBlock::Sent& m : sent) {
            const std::string kind = listed_kind(kind_word(m.kind), failed_checks.count(m.number) != 0);
            if (listed_kind_order(kind) != order) continue;
            if (message_is_failure(m.kind == msg::kError, m.number, failed_checks) != failures) continue;
            const MessageText& t = texts[m.number];
            const int component = static_cast<int>(m.component);
            const std::string text =
                !t.text.empty()
                    ? text_with_values(t.text_for(component), t, m.value1, m.value2, units, design_code, m.load_case,
                                       m.condition)
                    : "values " + value_with_unit(m.value1, "", units) + ", " + value_with_unit(m.value2, "", units);
            // A repeated design pass records its findings again: a line sent
            // word for word before is one finding, listed once.
            const std::string line =
                kind + " " + std::to_string(m.number) + ", " + part_name(m.component) + ": " + text;
            if (listed.insert(line).second) wrapped(line, rows);
        }
    return rows;
}

// One list on pages of form `key`, its count in the first field.
void write_message_list(std::string_view destination, const std::vector<std::string>& rows, const char* key) {
    const std::int64_t listed = std::count_if(rows.begin(), rows.end(), [](const std::string& r) { return r[0] != ' '; });
    const std::size_t pages = std::max<std::size_t>(1, (rows.size() + kRowsPerPage - 1) / kRowsPerPage);
    for (std::size_t p = 0; p < pages; ++p) {
        write_page_break();
        SectionPage page;
        // The count once, on the list's first page; the next pages say they
        // carry it on.
        page.bind("count").text("W00L40", p > 0        ? std::string("continued from the page before")
                                          : listed == 0 ? std::string("none recorded")
                                                        : std::to_string(listed) + " recorded");
        page.bind("row");
        for (int r = 0; r < kRowsPerPage; ++r) {
            const std::size_t at = p * kRowsPerPage + static_cast<std::size_t>(r);
            page.text("W00L78", at < rows.size() ? rows[at] : std::string());
        }
        page.show(destination, key);
    }
}

}  // namespace

std::vector<std::string> failure_rows(const std::vector<MessageTableBlock::Sent>& sent,
                                      const MessageTexts& texts, int units, int design_code) {
    return message_rows(sent, texts, units, design_code, true);
}

std::vector<std::string> other_message_rows(const std::vector<MessageTableBlock::Sent>& sent,
                                            const MessageTexts& texts, int units, int design_code) {
    return message_rows(sent, texts, units, design_code, false);
}

void write_failed_checks_page(std::string_view destination) {
    std::vector<int> numbers;
    for (const MessageTableBlock::Sent& m : MESSAGE_TABLE.sent)
        if (m.number >= 0 && m.number <= kLargestMessage) numbers.push_back(static_cast<int>(m.number));
    const MessageTexts texts = load_message_texts(get_install_folder(), numbers);
    const int units = whole_number(UNIT_SYSTEM());
    const int code = whole_number(DESIGN_CODE());
    write_message_list(destination, failure_rows(MESSAGE_TABLE.sent, texts, units, code), "B_DN0086");
    write_message_list(destination, other_message_rows(MESSAGE_TABLE.sent, texts, units, code), "B_DN0087");
}
