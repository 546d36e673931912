#include "platform/screen_replies.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/answer_text.h"

namespace {

struct Typing {
    std::int64_t area = 0;  // 1-based
    std::string text;
};

struct Reply {
    bool cancelled = false;
    char key = ' ';
    std::string key_name;
    std::vector<Typing> typing;
};

struct Replies {
    std::string file;  // the file the queue was read from
    bool loaded = false;
    std::vector<Reply> queue;
    std::size_t next = 0;
};

Replies g_replies;

std::string trim(const std::string& s) { return answer_trim(s); }
std::string upper(std::string s) { return answer_upper(std::move(s)); }
void console(const std::string& text) { answer_console(text); }

// The reply character of a key name; false for a name that is no key.
bool key_of(const std::string& name, Reply& reply) {
    const std::string k = upper(name);
    reply.key_name = k;
    if (k == "ENTER") reply.key = ' ';
    else if (k == "F3") reply.key = '3';
    else if (k == "F7") reply.key = '7';
    else if (k == "F8") reply.key = '8';
    else if (k == "X") reply.key = 'X';
    else if (k == "CANCEL") reply.cancelled = true;
    else return false;
    return true;
}

// "N: TEXT" with N a whole number from 1 on.
bool typing_of(const std::string& part, Typing& typing) {
    const std::size_t colon = part.find(':');
    if (colon == std::string::npos) return false;
    const std::string number = trim(part.substr(0, colon));
    if (number.empty() || number.size() > 3 ||
        !std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    typing.area = std::stoll(number);
    typing.text = trim(part.substr(colon + 1));
    return typing.area >= 1;
}

// "KEY | N: TEXT | ..."; false when it is not that.
bool parse_reply(const std::string& line, Reply& reply) {
    const std::vector<std::string> parts = answer_fields(line);
    if (!key_of(trim(parts[0]), reply)) return false;
    for (std::size_t k = 1; k < parts.size(); ++k) {
        Typing typing;
        if (!typing_of(parts[k], typing)) return false;
        reply.typing.push_back(typing);
    }
    return true;
}

// The queue of the file the host names, read at the first page after the
// file was named (or changed).
Replies& replies() {
    const std::string file = platform_settings()->change_replies;
    if (g_replies.loaded && g_replies.file == file) return g_replies;
    g_replies = Replies{};
    g_replies.file = file;
    g_replies.loaded = true;
    if (file.empty()) return g_replies;
    const auto take = [](int number, const std::string& t) {
        Reply reply;
        if (parse_reply(t, reply))
            g_replies.queue.push_back(reply);
        else
            console("*** Change-code replies, line " + std::to_string(number) +
                    ": not KEY | N: TEXT | ... (keys enter, F3, F7, F8, X, cancel); the line is skipped.");
        return true;
    };
    read_answer_lines(file, "*** Cannot read the change-code replies " + file + "; every page is cancelled.", take);
    return g_replies;
}

std::string field(const char* text, std::int64_t length) { return answer_field(text, length); }

}  // namespace

PLATFORM_API std::int64_t screen_reply(const char* form_key, char* key, std::int64_t area_count,
                                       const std::int64_t* area_widths, char* typed, std::int64_t* typed_flags) {
    const std::string page = field(form_key, 8);
    Replies& r = replies();
    if (r.next >= r.queue.size() || r.queue[r.next].cancelled) {
        if (r.next < r.queue.size()) ++r.next;
        console("Screen page " + page + ": no reply (cancelled).");
        return kScreenReplyCancelled;
    }
    const Reply& reply = r.queue[r.next++];
    if (key != nullptr) *key = reply.key;

    std::string typed_areas;
    std::int64_t offset = 0;
    for (std::int64_t area = 1; area <= area_count; ++area) {
        const std::int64_t width = area_widths != nullptr ? std::max<std::int64_t>(area_widths[area - 1], 0) : 0;
        if (typed_flags != nullptr) typed_flags[area - 1] = 0;
        for (const Typing& t : reply.typing) {
            if (t.area != area || typed == nullptr) continue;
            const std::size_t n = std::min<std::size_t>(t.text.size(), static_cast<std::size_t>(width));
            std::memcpy(typed + offset, t.text.data(), n);
            std::memset(typed + offset + n, ' ', static_cast<std::size_t>(width) - n);
            if (typed_flags != nullptr) typed_flags[area - 1] = 1;
        }
        offset += width;
    }
    for (const Typing& t : reply.typing) {
        typed_areas += " " + std::to_string(t.area);
        if (t.area > area_count) typed_areas += " (no such area)";
    }
    console("Screen page " + page + ": reply " + reply.key_name +
            (typed_areas.empty() ? "" : ", typed over area" + std::string(reply.typing.size() > 1 ? "s" : "") +
                                            typed_areas));
    return kScreenReplyGiven;
}

PLATFORM_API std::int64_t screen_replies_left() {
    const Replies& r = replies();
    return static_cast<std::int64_t>(r.queue.size() - std::min(r.next, r.queue.size()));
}

PLATFORM_API void screen_replies_reset() { g_replies = Replies{}; }
