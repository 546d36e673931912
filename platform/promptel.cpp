#include "platform/promptel.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/answer_text.h"

namespace {

struct Entry {
    bool cancelled = true;
    std::string name;
    std::int64_t type_code = 0;
    std::int64_t group = 0;
    float price = 0.0f;
    float density = 0.0f;
    std::int64_t chart_code = 0;
};

struct Answers {
    std::string file;  // the file the queues were read from
    bool loaded = false;
    std::vector<std::string> values;  // "" plays a cancelled box
    std::vector<Entry> entries;
    std::size_t next_value = 0;
    std::size_t next_entry = 0;
};

Answers g_answers;

std::string trim(const std::string& s) { return answer_trim(s); }
std::string upper(std::string s) { return answer_upper(std::move(s)); }
void console(const std::string& text) { answer_console(text); }

bool whole_number(const std::string& text, std::int64_t& out) {
    return answer_number(text, out, [](const char* t, char** end) { return std::strtoll(t, end, 10); });
}

bool real_number(const std::string& text, float& out) {
    return answer_number(text, out, [](const char* t, char** end) { return std::strtof(t, end); });
}

// "NAME | TYPE | GROUP | PRICE | DENSITY | CHART"; false when it is not that.
bool parse_entry(const std::string& text, Entry& e) {
    const std::vector<std::string> fields = answer_fields(text);
    if (fields.size() != 6) return false;
    e.name = trim(fields[0]);
    e.cancelled = false;
    return whole_number(fields[1], e.type_code) && whole_number(fields[2], e.group) &&
           real_number(fields[3], e.price) && real_number(fields[4], e.density) &&
           whole_number(fields[5], e.chart_code);
}

// The queues of the file the host names, read at the first box after the
// file was named (or changed).
Answers& answers() {
    const std::string file = platform_settings()->material_entries;
    if (g_answers.loaded && g_answers.file == file) return g_answers;
    g_answers = Answers{};
    g_answers.file = file;
    g_answers.loaded = true;
    if (file.empty()) return g_answers;
    const auto take = [](int number, const std::string& t) {
        const std::size_t colon = t.find(':');
        const std::string key = colon == std::string::npos ? "" : upper(trim(t.substr(0, colon)));
        const std::string rest = colon == std::string::npos ? "" : trim(t.substr(colon + 1));
        const bool cancel = upper(rest) == "CANCEL";
        if (key == "VALUE") {
            g_answers.values.push_back(cancel ? "" : rest);
        } else if (key == "ENTRY") {
            Entry e;
            if (!cancel && !parse_entry(rest, e)) {
                console("*** Input-box answers, line " + std::to_string(number) +
                        ": not NAME | TYPE | GROUP | PRICE | DENSITY | CHART; that box is cancelled.");
                e = Entry{};
            }
            g_answers.entries.push_back(e);
        } else {
            console("*** Input-box answers, line " + std::to_string(number) +
                    ": neither \"value:\" nor \"entry:\"; the line is skipped.");
        }
        return true;
    };
    read_answer_lines(file, "*** Cannot read the input-box answers " + file + "; every input box is cancelled.",
                      take);
    return g_answers;
}

std::string field(const char* text, std::int64_t length) { return answer_field(text, length); }

void put_padded(char* dest, std::int64_t width, const std::string& text) {
    if (dest == nullptr || width <= 0) return;
    const std::size_t n = std::min<std::size_t>(text.size(), static_cast<std::size_t>(width));
    std::memcpy(dest, text.data(), n);
    std::memset(dest + n, ' ', static_cast<std::size_t>(width) - n);
}

std::string number_text(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

}  // namespace

PLATFORM_API std::int64_t promptel_prompt_box(const char* lines, std::int64_t line_length,
                                              const std::int64_t* line_count, char* answer,
                                              std::int64_t answer_length) {
    const std::int64_t count = line_count != nullptr ? *line_count : 0;
    for (std::int64_t k = 0; k < count && lines != nullptr && line_length > 0; ++k)
        console("Input box: " + field(lines + k * line_length, line_length));
    Answers& a = answers();
    if (a.next_value >= a.values.size() || a.values[a.next_value].empty()) {
        if (a.next_value < a.values.size()) ++a.next_value;
        console("Input box: no answer (cancelled).");
        return kPromptCancelled;
    }
    const std::string& text = a.values[a.next_value++];
    put_padded(answer, answer_length, text);
    console("Input box answer: " + text);
    return kPromptAnswered;
}

PLATFORM_API std::int64_t promptel_material_entry(char* name, std::int64_t name_length,
                                                  const std::int64_t* material, const char* label1,
                                                  std::int64_t label1_length, const char* label2,
                                                  std::int64_t label2_length, const char* label3,
                                                  std::int64_t label3_length, std::int64_t* type_code,
                                                  std::int64_t* group, float* price, float* density,
                                                  std::int64_t* chart_code) {
    console("Material-entry box for material " + std::to_string(material != nullptr ? *material : 0) + " (" +
            field(name, name_length) + "; labels: " + field(label1, label1_length) + "; " +
            field(label2, label2_length) + "; " + field(label3, label3_length) + ")");
    Answers& a = answers();
    if (a.next_entry >= a.entries.size() || a.entries[a.next_entry].cancelled) {
        if (a.next_entry < a.entries.size()) ++a.next_entry;
        console("Material-entry box: no answer (cancelled).");
        return kPromptCancelled;
    }
    const Entry& e = a.entries[a.next_entry++];
    put_padded(name, name_length, e.name);
    if (type_code != nullptr) *type_code = e.type_code;
    if (group != nullptr) *group = e.group;
    if (price != nullptr) *price = e.price;
    if (density != nullptr) *density = e.density;
    if (chart_code != nullptr) *chart_code = e.chart_code;
    console("Material-entry answer: " + e.name + ", type " + std::to_string(e.type_code) + ", group " +
            std::to_string(e.group) + ", price " + number_text(e.price) + ", density " + number_text(e.density) +
            ", chart " + std::to_string(e.chart_code));
    return kPromptAnswered;
}

PLATFORM_API void promptel_reset() { g_answers = Answers{}; }
