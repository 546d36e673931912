#include "platform/load_case_server.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/answer_text.h"

struct LoadCaseServer {
    struct Item {
        std::int32_t kind = 0;
        std::string title1, title2;
        double results[10] = {};
    };
    std::uint32_t references = 1;
    double scalar = 0.0;
    std::vector<Item> items;
};

namespace {

std::vector<LoadCasePut> g_puts;
std::int64_t g_runs = 0;
std::int64_t g_creations = 0;
std::int64_t g_live = 0;

std::string trim(const std::string& s) { return answer_trim(s); }
std::string upper(std::string s) { return answer_upper(std::move(s)); }
void console(const std::string& text) { answer_console(text); }

bool real_number(const std::string& text, double& out) {
    return answer_number(text, out, [](const char* t, char** end) { return std::strtod(t, end); });
}

bool whole_number(const std::string& text, std::int32_t& out) {
    long v = 0;
    if (!answer_number(text, v, [](const char* t, char** end) { return std::strtol(t, end, 10); }) ||
        v < INT32_MIN || v > INT32_MAX)
        return false;
    out = static_cast<std::int32_t>(v);
    return true;
}

// "KIND | TITLE 1 | TITLE 2 | R1 ... R10"; false when it is not that.
bool parse_item(const std::string& text, LoadCaseServer::Item& item) {
    const std::vector<std::string> fields = answer_fields(text);
    if (fields.size() != 4 || !whole_number(fields[0], item.kind)) return false;
    item.title1 = trim(fields[1]);
    item.title2 = trim(fields[2]);
    std::string numbers = fields[3];
    for (char& c : numbers)
        if (c == ',' || c == '\t') c = ' ';
    std::vector<std::string> words;
    std::size_t at = 0;
    while ((at = numbers.find_first_not_of(' ', at)) != std::string::npos) {
        const std::size_t end = numbers.find(' ', at);
        words.push_back(numbers.substr(at, end == std::string::npos ? std::string::npos : end - at));
        at = end;
    }
    if (words.size() != 10) return false;
    for (int r = 0; r < 10; ++r)
        if (!real_number(words[static_cast<std::size_t>(r)], item.results[r])) return false;
    return true;
}

// Reads the answer file into `server`; false (with a console line) when it
// cannot be read whole.
bool read_answers(const std::string& file, LoadCaseServer& server) {
    const auto take = [&](int number, const std::string& t) {
        const std::size_t colon = t.find(':');
        const std::string key = colon == std::string::npos ? "" : upper(trim(t.substr(0, colon)));
        const std::string rest = colon == std::string::npos ? "" : t.substr(colon + 1);
        bool good = false;
        if (key == "SCALAR") {
            good = real_number(rest, server.scalar);
        } else if (key == "ITEM") {
            LoadCaseServer::Item item;
            good = parse_item(rest, item);
            if (good) server.items.push_back(item);
        }
        if (!good) {
            console("*** Load-case component answers " + file + ", line " + std::to_string(number) +
                    ": neither \"scalar: VALUE\" nor \"item: KIND | TITLE 1 | TITLE 2 | R1 ... R10\"; the "
                    "component is not created.");
            return false;
        }
        return true;
    };
    return read_answer_lines(
        file, "*** Cannot read the load-case component's answers " + file + "; the component is not created.",
        take);
}

const LoadCaseServer::Item* item_at(const LoadCaseServer* server, std::int64_t item) {
    if (server == nullptr || item < 1 || item > static_cast<std::int64_t>(server->items.size())) return nullptr;
    return &server->items[static_cast<std::size_t>(item - 1)];
}

// The title as a wide string; the file's bytes become the characters 0..255.
char16_t* wide_copy(const std::string& text) {
    auto* w = new char16_t[text.size() + 1];
    for (std::size_t k = 0; k < text.size(); ++k) w[k] = static_cast<unsigned char>(text[k]);
    w[text.size()] = u'\0';
    return w;
}

std::int32_t input_type(std::int32_t input) {
    if (input == 17 || input == 20) return kLoadCaseInt32;
    if (input == 19) return kLoadCaseInt64;
    return kLoadCaseReal;
}

std::int32_t put(LoadCaseServer* server, std::int32_t input, std::int32_t type, double real, std::int64_t integer) {
    const bool accepted = server != nullptr && input >= 1 && input <= kLoadCaseInputs && input_type(input) == type;
    const std::int32_t status = accepted ? kLoadCaseOk : kLoadCaseInvalidArgument;
    g_puts.push_back(LoadCasePut{input, type, real, integer, status});
    return status;
}

std::int32_t title(LoadCaseServer* server, std::int64_t item, bool first, char16_t** text) {
    const LoadCaseServer::Item* it = item_at(server, item);
    if (it == nullptr || text == nullptr) return kLoadCaseInvalidArgument;
    *text = wide_copy(first ? it->title1 : it->title2);
    return kLoadCaseOk;
}

}  // namespace

PLATFORM_API std::int32_t load_case_server_create(const char* class_id, const char* interface_id,
                                                  LoadCaseServer** out) {
    if (out == nullptr) return kLoadCaseInvalidArgument;
    *out = nullptr;
    const std::string file = platform_settings()->load_case_answers;
    if (file.empty() || class_id == nullptr || std::strcmp(class_id, kLoadCaseClassId) != 0)
        return kLoadCaseClassNotRegistered;
    if (interface_id == nullptr || std::strcmp(interface_id, kLoadCaseInterfaceId) != 0) return kLoadCaseNoInterface;
    auto* server = new LoadCaseServer;
    if (!read_answers(file, *server)) {
        delete server;
        return kLoadCaseServerFailed;
    }
    ++g_creations;
    ++g_live;
    *out = server;
    return kLoadCaseOk;
}

PLATFORM_API std::uint32_t load_case_server_release(LoadCaseServer* server) {
    if (server == nullptr) return 0;
    if (--server->references > 0) return server->references;
    delete server;
    --g_live;
    return 0;
}

PLATFORM_API std::int32_t load_case_server_put_real(LoadCaseServer* server, std::int32_t input, double value) {
    return put(server, input, kLoadCaseReal, value, 0);
}

PLATFORM_API std::int32_t load_case_server_put_int32(LoadCaseServer* server, std::int32_t input,
                                                     std::int32_t value) {
    return put(server, input, kLoadCaseInt32, 0.0, value);
}

PLATFORM_API std::int32_t load_case_server_put_int64(LoadCaseServer* server, std::int32_t input,
                                                     std::int64_t value) {
    return put(server, input, kLoadCaseInt64, 0.0, value);
}

PLATFORM_API std::int32_t load_case_server_run(LoadCaseServer* server, std::int32_t* own_status) {
    if (server == nullptr) return kLoadCaseInvalidArgument;
    ++g_runs;
    if (own_status != nullptr) *own_status = 0;
    return kLoadCaseOk;
}

PLATFORM_API std::int32_t load_case_server_count(LoadCaseServer* server, std::int32_t* count) {
    if (server == nullptr || count == nullptr) return kLoadCaseInvalidArgument;
    *count = static_cast<std::int32_t>(server->items.size());
    return kLoadCaseOk;
}

PLATFORM_API std::int32_t load_case_server_scalar(LoadCaseServer* server, double* value) {
    if (server == nullptr || value == nullptr) return kLoadCaseInvalidArgument;
    *value = server->scalar;
    return kLoadCaseOk;
}

PLATFORM_API std::int32_t load_case_server_kind(LoadCaseServer* server, std::int64_t item, std::int32_t* kind) {
    const LoadCaseServer::Item* it = item_at(server, item);
    if (it == nullptr || kind == nullptr) return kLoadCaseInvalidArgument;
    *kind = it->kind;
    return kLoadCaseOk;
}

PLATFORM_API std::int32_t load_case_server_title1(LoadCaseServer* server, std::int64_t item, char16_t** text) {
    return title(server, item, true, text);
}

PLATFORM_API std::int32_t load_case_server_title2(LoadCaseServer* server, std::int64_t item, char16_t** text) {
    return title(server, item, false, text);
}

PLATFORM_API void load_case_server_free_text(char16_t* text) { delete[] text; }

PLATFORM_API std::int32_t load_case_server_result(LoadCaseServer* server, std::int64_t item, std::int32_t number,
                                                  double* value) {
    const LoadCaseServer::Item* it = item_at(server, item);
    if (it == nullptr || value == nullptr || number < 1 || number > 10) return kLoadCaseInvalidArgument;
    *value = it->results[number - 1];
    return kLoadCaseOk;
}

PLATFORM_API std::int64_t load_case_server_put_count() { return static_cast<std::int64_t>(g_puts.size()); }

PLATFORM_API LoadCasePut load_case_server_put_record(std::int64_t n) {
    if (n < 1 || n > static_cast<std::int64_t>(g_puts.size())) return LoadCasePut{};
    return g_puts[static_cast<std::size_t>(n - 1)];
}

PLATFORM_API std::int64_t load_case_server_runs() { return g_runs; }
PLATFORM_API std::int64_t load_case_server_creations() { return g_creations; }
PLATFORM_API std::int64_t load_case_server_live() { return g_live; }

PLATFORM_API void load_case_server_forget() {
    g_puts.clear();
    g_runs = 0;
    g_creations = 0;
}
