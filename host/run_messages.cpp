#include "host/run_messages.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cctype>
#include <string_view>

#include "common/component_master.h"
#include "common/input_items.h"
#include "services/loop_codes.h"
#include "services/failed_checks.h"
#include "services/message_texts.h"
#include "services/file_lines.h"
#include "services/message_numbers.h"

namespace {

// The component names of B_BVOS: component n (1 to 200) at line 425 + n.
constexpr int kNameLineBeforeFirst = 425;
constexpr int kLastNamedComponent = 200;
constexpr std::size_t kNameWidth = 24;
constexpr int kUnitSystems = 3;  // 1 US customary, 2 SI, 3 metric


std::string with_values(const std::string& text, const RunMessage& m, const MessageText& t, int units, int design_code) {
    return text_with_values(text, t, m.value1, m.value2, units, design_code, m.load_case, m.condition);
}

// The fields of a line of the input file, split at commas outside quotes:
// the first kInputFields as they stand in the line (field_text gives their
// texts); the count of fields.
constexpr std::size_t kInputFields = 6;
std::size_t input_fields(std::string_view line, std::string_view (&fields)[kInputFields]) {
    std::size_t count = 0, start = 0;
    bool quoted = false;
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (line[at] == '"') quoted = !quoted;
        else if (line[at] != ',' || quoted) continue;
        else {
            if (count < kInputFields) fields[count] = line.substr(start, at - start);
            ++count;
            start = at + 1;
        }
    }
    if (count < kInputFields) fields[count] = line.substr(start);
    return count + 1;
}

// A field's text: its characters without the quotes and line ends.
std::string field_text(std::string_view field) {
    std::string text;
    for (const char ch : field)
        if (ch != '"' && ch != '\r') text += ch;
    return text;
}

// The install folder's names of the components `messages` name and `names`
// (the run's) leaves empty, into `names`; the file is read only as far as
// the last of them.
void add_install_names(const std::vector<RunMessage>& messages, const std::string& install,
                       std::vector<std::string>& names) {
    int last = 0;
    for (const RunMessage& m : messages)
        if (m.component > last && m.component <= kLastNamedComponent && names[m.component].empty())
            last = m.component;
    if (last == 0) return;
    FileLines file(install + "DAT/LAN/B_BVOS.ENG");
    std::string_view line;
    for (int n = 1 - kNameLineBeforeFirst; n <= last && file.next(line); ++n)
        if (n >= 1 && names[n].empty()) names[n] = trimmed(line.substr(0, kNameWidth));
}

// The word the list leads message `m`'s line with ("Failed check" for a
// failed check) and where that line stands in the list.
std::string kind_word(const RunMessage& m, const MessageTexts& texts) {
    return listed_kind(m.kind, texts[m.number].failed_check);
}

int kind_order(const RunMessage& m, const MessageTexts& texts) {
    return listed_kind_order(kind_word(m, texts));
}

}  // namespace

RunInput::RunInput(const std::string& input) {
    // The change-code lines (array 18001) may ask for the other system with
    // MEAS=n (a keyword of four or more letters starting MEAS).
    constexpr int kChangeCodeArray = 18001;
    FileLines file(input);
    int left = 0;  // change-code lines still to come
    std::string_view f[kInputFields];
    for (std::string_view text; file.next(text);) {
        const std::size_t fields = input_fields(text, f);
        const bool change_code = left > 0;
        if (change_code) {
            --left;
            std::string statements = field_text(f[0]);
            for (char& ch : statements) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            for (std::size_t at = statements.find("MEAS"); at != std::string::npos;
                 at = statements.find("MEAS", at + 4)) {
                if (at != 0 && statements[at - 1] != ',' && statements[at - 1] != ' ') continue;
                const std::size_t sign = statements.find_first_of(",=", at);
                if (sign == std::string::npos || statements[sign] != '=') continue;
                const int value = std::atoi(statements.c_str() + sign + 1);
                if (value >= 1 && value <= kUnitSystems) requested_units_ = value;
            }
        }
        if (fields < kInputFields) continue;
        const std::string first = field_text(f[0]), array = field_text(f[4]);
        const int number = std::atoi(array.c_str()), value = std::atoi(field_text(f[5]).c_str());
        if (!change_code && number == kChangeCodeArray) left = value;
        lines_.push_back({first == "[BeginApplication]" && field_text(f[1]) == "VANTO",
                          !array.empty() && first[0] != '[', number, value});
    }
}

int RunInput::item_value(int item, bool application) const {
    int value = 0;
    bool started = !application;
    for (const Line& l : lines_) {
        const bool record = application && l.application;
        const bool given = l.item_line && l.item == item;
        if (record || (started && given)) {
            value = l.value;
            started = started || value != 0;
        }
    }
    return value;
}

int RunInput::unit_system() const {
    // Item 1 is the unit system; the application record gives it first.
    constexpr int kUnitSystemItem = 1;
    const int units = item_value(kUnitSystemItem, true);
    return units >= 1 && units <= kUnitSystems ? units : 1;
}

int RunInput::run_unit_system() const {
    // A system other than the input's switches US customary input to SI and
    // any other to US customary, as the engine's conversion does.
    const int units = unit_system();
    if (requested_units_ == 0 || requested_units_ == units) return units;
    return units == 1 ? 2 : 1;
}

int RunInput::design_code() const {
    constexpr int kDesignCodeItem = 2;
    const int code = item_value(kDesignCodeItem);
    return code >= 1 ? code : 1;
}

namespace {

// The message of line `line` ("Message,<kind>;<number>;..."), into `m`;
// false when the line is no message line or misses a field.
bool read_message(std::string_view line, RunMessage& m) {
    constexpr std::string_view lead = "Message,";
    if (line.substr(0, lead.size()) != lead) return false;
    // Fields up to each ';' (the last up to the line's end); a field that
    // starts at the line's end is missing.
    const std::string_view rest = line.substr(lead.size());
    std::size_t at = 0;
    const auto next_field = [&](std::string& field, char delimiter) {
        if (at >= rest.size()) return false;
        const std::size_t to = std::min(rest.find(delimiter, at), rest.size());
        field.assign(rest.substr(at, to - at));
        at = to == rest.size() ? to : to + 1;
        return true;
    };
    std::string number, component, value1, integer1, value2, integer2;
    if (!next_field(m.kind, ';') || !next_field(number, ';') || !next_field(component, ';') ||
        !next_field(value1, ';') || !next_field(integer1, ';') || !next_field(value2, ';'))
        return false;
    next_field(integer2, ',');
    m.load_case = std::atoi(integer1.c_str());
    m.condition = std::atoi(integer2.c_str());
    m.number = std::atoi(number.c_str());
    m.component = std::atoi(component.c_str());
    m.value1 = std::atof(value1.c_str());
    m.value2 = std::atof(value2.c_str());
    return true;
}

// Where the first line of `block` from the line start `from` on that begins
// with `lead` starts; npos when none does.
std::size_t line_starting(std::string_view block, std::size_t from, std::string_view lead) {
    if (from >= block.size()) return std::string_view::npos;
    if (block.substr(from, lead.size()) == lead) return from;
    for (std::size_t at = block.find(lead, from + 1); at != std::string_view::npos; at = block.find(lead, at + 1))
        if (block[at - 1] == '\n') return at;
    return std::string_view::npos;
}

}  // namespace

RunResults read_run_results(const std::string& results) {
    // Only the message lines and the names are read: most of a results file
    // is other records, skipped a block of lines at a time.
    constexpr std::string_view message_lead = "Message,", names_lead = "ArCompName,";
    constexpr std::size_t none = std::string_view::npos;
    RunResults run;
    FileLines file(results);
    bool names_found = false;
    int names_left = 0;  // name lines still to come
    for (std::string_view block; file.next_block(block);) {
        // The next message line and the names' first line at or after `at`.
        std::size_t message = line_starting(block, 0, message_lead);
        std::size_t names = names_found ? none : line_starting(block, 0, names_lead);
        for (std::size_t at = 0; at < block.size();) {
            if (message != none && message < at) message = line_starting(block, at, message_lead);
            if (names != none && names < at) names = line_starting(block, at, names_lead);
            if (names_left == 0) at = std::min(message, names);
            if (at == none) break;
            const std::size_t line_at = at;
            const std::size_t end = std::min(block.find('\n', at), block.size());
            const std::string_view line = block.substr(at, end - at);
            at = end + 1;
            if (RunMessage m; read_message(line, m)) run.messages.push_back(std::move(m));
            if (names_left > 0) {
                // One quoted name a line.
                --names_left;
                const std::size_t open = line.find('"'), close = line.rfind('"');
                run.component_names.push_back(open != none && close > open
                                                  ? trimmed(line.substr(open + 1, close - open - 1))
                                                  : std::string());
            } else if (line_at == names) {
                // "ArCompName,0,<count>", then the names.
                names_found = true;
                names = none;
                names_left = std::max(0, std::atoi(std::string(line.substr(line.find_last_of(',') + 1)).c_str()));
                run.component_names.emplace_back();
            }
        }
    }
    return run;
}

MessageTexts run_message_texts(const std::vector<RunMessage>& messages, const std::string& install) {
    std::vector<int> numbers;
    numbers.reserve(messages.size());
    for (const RunMessage& m : messages) numbers.push_back(m.number);
    return load_message_texts(install, numbers);
}

namespace {

// The input item that names the material of a component, for the hint the
// console adds to a missing material value (922) or a material the files do
// not hold (108): the item the user changes to give the part a shipped
// material.
struct MaterialItem {
    int first, last;
    std::int64_t item;
};
constexpr MaterialItem kMaterialItems[] = {
    {comp::kShell, comp::kShell, in::kShellMaterial},
    {comp::kFrontHeadCylinder, comp::kFrontHeadCylinder, in::kFrontCylinderMaterial},
    {comp::kRearHeadCylinder, comp::kRearHeadCylinder, in::kRearCylinderMaterial},
    {comp::kFrontHeadCover, comp::kFrontHeadCover, in::kFrontCoverMaterial},
    {comp::kRearHeadCover, comp::kRearHeadCover, in::kRearCoverMaterial},
    {comp::kLiftingLugFirst, comp::kLiftingLugLast, in::kLiftingLugMaterial},
    {comp::kFrontTubesheet, comp::kFrontTubesheet, in::kTubesheetMaterial},
    {comp::kRearTubesheet, comp::kRearTubesheet, in::kRearTubesheetMaterialQuick},
    {comp::kTubes, comp::kTubes, in::kTubeMaterial},
    {comp::kBaffles, comp::kBaffles, in::kBaffleMaterial},
    {comp::kTieRods, comp::kTieRods, in::kTieRodMaterial},
    {comp::kSupportA, comp::kSupportD, in::kSupportMaterial},
    {comp::kExpansionJoint, comp::kExpansionJoint, in::kExpansionJointMaterial},
};

// " Item N of the input chooses this part's material: ..." for a material
// message of a component whose material one item names. Where the input
// file is known, the item named is one that holds the material: the part's
// own, else the item whose material the part took (an unknown shell
// material reaches the tubesheets and supports that give none of their
// own) or whose material its design reads (the tubes of a material of their
// own read the shell's); none when no item holds it (a default-material
// code gave it).
// "" otherwise.
std::string material_item_hint(const RunMessage& m, const RunInput* input) {
    if (m.number != msg::kMaterialPromptUnanswered && m.number != msg::kMaterialNotFound) return "";
    std::int64_t own = 0;
    for (const MaterialItem& r : kMaterialItems)
        if (m.component >= r.first && m.component <= r.last) own = r.item;
    const std::string tail = " of the input chooses this part's material: give it a material whose values are shipped.";
    if (input == nullptr) return own != 0 ? " Item " + std::to_string(own) + tail : "";
    const long material = std::lround(m.value1);
    if (own != 0 && input->item_value(static_cast<int>(own)) == material)
        return " Item " + std::to_string(own) + tail;
    // A part that gives no material of its own takes that item's; a part
    // whose material is another, or that has no material item (a bolting),
    // only reads it in its design (the shell's values at the tubes').
    const bool takes = own != 0 && input->item_value(static_cast<int>(own)) == 0;
    for (const MaterialItem& r : kMaterialItems)
        if (input->item_value(static_cast<int>(r.item)) == material)
            return " Item " + std::to_string(r.item) + " of the input gives material " + std::to_string(material) +
                   (takes ? ", which this part takes: give it a material whose values are shipped."
                          : ", which the design of this part reads: give that item a material whose values are "
                            "shipped.");
    return "";
}

// " The search: ..." for a search stopped at its limit: the loop in words,
// so the line says which search of the part the input drove that far.
std::string loop_hint(const RunMessage& m) {
    if (m.number != msg::kLoopLimit) return "";
    const char* what = loop::loop_name(static_cast<std::int64_t>(std::lround(m.value1)));
    return what == nullptr ? "" : std::string(" The search: ") + what + ".";
}

}  // namespace

std::vector<std::string> message_lines(const std::vector<RunMessage>& messages, const MessageTexts& texts,
                                       const std::string& install, int units, int design_code,
                                       const std::vector<std::string>& run_names, const RunInput* input) {
    std::vector<std::string> names(kLastNamedComponent + 1);
    for (std::size_t n = 1; n < run_names.size() && n < names.size(); ++n) names[n] = run_names[n];
    add_install_names(messages, install, names);
    std::vector<std::string> lines;
    for (int order = 0; order <= 6; ++order)
        for (const RunMessage& m : messages) {
            if (kind_order(m, texts) != order) continue;
            // A number that names no part (a tag beyond the parts, as 212 of
            // the double-tubesheet warning) is left out: its text says what
            // it concerns, and the run is what it is about.
            std::string who = "the run";
            if (m.component > 0 && m.component <= kLastNamedComponent && !names[m.component].empty())
                who = names[m.component] + " (" + std::to_string(m.component) + ")";
            const MessageText& t = texts[m.number];
            const std::string text =
                !t.text.empty() ? with_values(t.text_for(m.component), m, t, units, design_code)
                                : "values " + value_with_unit(m.value1, "", units) + ", " + value_with_unit(m.value2, "", units);
            std::string line = kind_word(m, texts) + " " + std::to_string(m.number) + ", " + who + ": " + text +
                               material_item_hint(m, input) + loop_hint(m);
            // A repeated design pass records its findings again: a line the
            // run sent word for word before is one finding, listed once.
            if (std::find(lines.begin(), lines.end(), line) == lines.end()) lines.push_back(std::move(line));
        }
    return lines;
}

std::string failure_summary(const std::vector<RunMessage>& messages, const MessageTexts& texts) {
    std::vector<int> errors, checks;
    // In the order the lines are listed: by kind, then in the run's order.
    std::vector<const RunMessage*> listed;
    for (int order = 0; order <= 6; ++order)
        for (const RunMessage& m : messages)
            if (kind_order(m, texts) == order) listed.push_back(&m);
    for (const RunMessage* listed_message : listed) {
        const RunMessage& m = *listed_message;
        const bool check = texts[m.number].failed_check;
        std::vector<int>* list = m.kind == "Error" ? &errors : check ? &checks : nullptr;
        if (list != nullptr && std::find(list->begin(), list->end(), m.number) == list->end()) list->push_back(m.number);
    }
    auto numbers = [](const char* title, const std::vector<int>& list) {
        std::string text = title;
        for (std::size_t i = 0; i < list.size(); ++i) text += (i == 0 ? " " : ", ") + std::to_string(list[i]);
        return text;
    };
    std::string summary;
    if (!errors.empty()) summary = numbers("Errors", errors);
    if (!checks.empty()) summary += (summary.empty() ? "" : "; ") + numbers("failed checks", checks);
    return summary;
}

bool run_failed(const std::vector<RunMessage>& messages, const MessageTexts& texts) {
    for (const RunMessage& m : messages) {
        if (m.kind == "Error") return true;
        if (texts[m.number].failed_check) return true;
    }
    return false;
}
