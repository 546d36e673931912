#include "report/field_scanner.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "common/run_reset.h"
#include "platform/ornith.h"
#include "report/line_output.h"
#include "report/text_utilities.h"

namespace {

constexpr std::int64_t kLineLength = 80;
constexpr std::int64_t kUsedUp = 81;  // scan position of a line with nothing left
constexpr int kSlots = 5;
constexpr std::int64_t kStoredLines = 5;  // lines request 4 keeps

constexpr std::int64_t kMisplacedMarker = -1;
constexpr std::int64_t kNoLine = -2;
constexpr std::int64_t kStrayCharacter = -3;
constexpr std::int64_t kSecondPoint = -4;
constexpr std::int64_t kEmptyField = -5;

// One unit's line, where its scan stands and a pending repeat.
struct Slot {
    bool in_use = false;
    std::int64_t unit = 0;
    FixedText<kLineLength> line;
    std::int64_t position = kUsedUp;    // last character consumed
    std::int64_t last_start = kUsedUp;  // position before the last field
    std::int64_t repeats = 0;           // results still to repeat
    std::int64_t repeat_found = 0;
    float repeat_number = 0.0f;
    char repeat_text[4] = {' ', ' ', ' ', ' '};
};

struct ScannerState {
    Slot slot[kSlots];
    bool served = false;
    std::int64_t last_unit = 0;
    int current = 0;
    std::int64_t lines_stored = 0;
    bool number_too_long = false;  // the last number read had more than ten digits on a side of the point

    ScannerState() {
        // The console keyboard and the caller's own lines have their slots.
        slot[0].in_use = true;
        slot[0].unit = 5;
        slot[1].in_use = true;
        slot[1].unit = 0;
    }
};
ScannerState g;
const RunReset reset_scanner{[] { g = ScannerState{}; }};

Slot& slot_for(std::int64_t unit) {
    if (g.served && unit == g.last_unit) return g.slot[g.current];
    int chosen = -1;
    for (int i = 0; i < kSlots && chosen < 0; ++i)
        if (g.slot[i].in_use && g.slot[i].unit == unit) chosen = i;
    for (int i = 0; i < kSlots && chosen < 0; ++i)
        if (!g.slot[i].in_use) chosen = i;
    // With every slot taken, the last one changes hands and keeps its line.
    if (chosen < 0) chosen = kSlots - 1;
    g.slot[chosen].in_use = true;
    g.slot[chosen].unit = unit;
    g.served = true;
    g.last_unit = unit;
    g.current = chosen;
    return g.slot[chosen];
}

void store_integer(float& number, std::int64_t value) {
    const auto narrow = static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
    std::memcpy(&number, &narrow, sizeof narrow);
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The characters of one field as the scan collects them.
struct Field {
    bool any = false;       // a character of the field has been seen
    bool is_text = false;
    bool ended = false;     // a blank (or the default marker) ended the number
    bool marker = false;    // the default marker
    bool point = false;
    std::int64_t sign = 1;
    std::int64_t last_position = 0;  // of the field's last character
    std::string whole, fraction, text;
};

// One call of the scanner.
class Scan {
public:
    Scan(std::int64_t unit, std::int64_t request, std::int64_t& found, float& number, TextRef text)
        : unit_(unit), request_(request), found_(found), number_(number), text_(text), slot_(slot_for(unit)) {
        kind_ = std::min<std::int64_t>(request < 0 ? -(request + 1) + 1 : request, 1000);
        rescan_ = kind_ > 99;
        if (rescan_) kind_ -= 100;
        if (kind_ == 8) {
            kind_ = 3;
            separators_ = false;
        }
        position_ = slot_.position;
    }

    void run() {
        serve();
        slot_.position = position_;
        if (slot_.repeats != 0 && !rescan_) {
            slot_.repeat_found = found_;
            slot_.repeat_number = number_;
            for (int k = 0; k < 4; ++k) slot_.repeat_text[k] = text_.inside(k + 1) ? text_.at(k + 1) : ' ';
        }
    }

private:
    std::int64_t unit_, request_;
    std::int64_t& found_;
    float& number_;
    TextRef text_;
    Slot& slot_;
    std::int64_t kind_ = 0;
    bool rescan_ = false;
    bool separators_ = true;
    std::int64_t position_ = kUsedUp;

    char at(std::int64_t pos) const { return slot_.line.at(pos); }
    bool rest_blank(std::int64_t pos) const {
        for (std::int64_t p = pos; p <= kLineLength; ++p)
            if (at(p) != ' ') return false;
        return true;
    }
    bool numeric() const { return kind_ == 0 || kind_ == 1 || kind_ == 2 || kind_ == 7; }
    bool line_request() const { return kind_ == 4 || kind_ == 5 || kind_ == 6 || kind_ == 9; }

    void serve() {
        // A new line starts afresh: a repeat left over from the last line
        // must not stand in for it.
        if (line_request()) slot_.repeats = 0;
        if (kind_ != 98 && slot_.repeats > 0) {
            if (std::llabs(request_) == 103) {
                slot_.repeats = 0;
            } else if (!rescan_) {
                found_ = slot_.repeat_found;
                if (found_ == 3) {
                    for (std::int64_t k = 1; k <= text_.length; ++k) text_.at(k) = k <= 4 ? slot_.repeat_text[k - 1] : ' ';
                } else {
                    number_ = slot_.repeat_number;
                }
                --slot_.repeats;
                return;
            }
        }
        if (kind_ == 5 || kind_ == 6 || kind_ == 9) {
            new_line();
            return;
        }
        const std::int64_t start = rescan_ ? slot_.last_start : position_;
        slot_.last_start = start;
        position_ = start;
        if (kind_ == 97) {
            count_fields();
            return;
        }
        if (kind_ == 98) {
            position_ -= 1;
            fail(-std::llabs(found_));
            return;
        }
        if (position_ >= kLineLength && !new_line()) return;
        if (kind_ == 4) {
            store_lines();
        } else {
            scan_field();
        }
    }

    // Takes the next line; false when the call has ended with it (a line
    // request answered, or no line to be had).
    bool new_line() {
        slot_.line.blank();
        if (unit_ <= 0) {
            if (kind_ == 5) {
                slot_.line.assign(text_.view().substr(0, kLineLength));
                position_ = 0;
                slot_.last_start = 0;
                found_ = 5;
            } else {
                no_line();
            }
            return false;
        }
        std::int64_t length = 0;
        B_IOLINE(unit_, 1, length, slot_.line, ' ');
        if (length == 0 && kind_ != 9) {
            no_line();
            return false;
        }
        position_ = 0;
        switch (kind_) {
            case 9: {
                const std::int64_t n = std::clamp<std::int64_t>(found_, 0, std::min(kLineLength, text_.length));
                for (std::int64_t k = 1; k <= n; ++k) text_.at(k) = slot_.line.at(k);
                position_ = kUsedUp;
                return false;
            }
            case 5:
                for (std::int64_t k = 1; k <= std::min(kLineLength, text_.length); ++k) text_.at(k) = slot_.line.at(k);
                found_ = 5;
                return false;
            case 6:
                for (std::int64_t k = 1; k <= std::min<std::int64_t>(4 * kLineLength, text_.length); ++k)
                    text_.at(k) = (k - 1) % 4 == 0 ? slot_.line.at((k - 1) / 4 + 1) : ' ';
                found_ = 6;
                return false;
            default:
                // A line read from a unit may begin with its separator.
                if (at(1) == ',') position_ = 1;
                return true;
        }
    }

    void no_line() {
        if (kind_ == 9) {
            // A reply that never came reads as an empty one.
            const std::int64_t n = std::clamp<std::int64_t>(found_, 0, std::min(kLineLength, text_.length));
            for (std::int64_t k = 1; k <= n; ++k) text_.at(k) = ' ';
            position_ = kUsedUp;
            return;
        }
        found_ = kind_ == 4 ? kNoLine : 0;
        position_ = kUsedUp;
    }

    void count_fields() {
        std::int64_t count = 0;
        char last_seen = ' ';
        for (std::int64_t pos = position_ + 1; pos <= kLineLength && !rest_blank(pos); ++pos) {
            const char c = at(pos);
            if (c == ',' || c == '=') ++count;
            if (c != ' ') last_seen = c;
        }
        if (last_seen != ' ' && last_seen != ',') ++count;
        store_integer(number_, count);
    }

    void store_lines() {
        found_ = 4;
        while (at(3) != ',') {
            if (g.lines_stored < kStoredLines) {
                for (std::int64_t k = 1; k <= kLineLength; ++k) {
                    const std::int64_t pos = kLineLength * g.lines_stored + k;
                    if (text_.inside(pos)) text_.at(pos) = at(k);
                }
                ++g.lines_stored;
            }
            if (!new_line()) return;
        }
    }

    void scan_field() {
        Field f;
        std::int64_t pos = position_ + 1;
        for (;;) {
            if (pos > kLineLength || rest_blank(pos)) {
                if (f.any) {
                    position_ = kLineLength;
                    break;
                }
                if (!new_line()) return;
                pos = position_ + 1;
                continue;
            }
            const char c = at(pos);
            if (separators_ && (c == ',' || c == '=')) {
                position_ = pos;
                break;
            }
            if (c == ' ') {
                if (f.is_text) {
                    f.text += c;
                } else if (f.any) {
                    f.ended = true;  // a blank ends a number
                }
                ++pos;
                continue;
            }
            if (f.ended) return fail_at(pos, kStrayCharacter);
            f.last_position = pos;
            if (f.is_text || !numeric()) {
                f.any = f.is_text = true;
                f.text += c;
            } else if (is_digit(c)) {
                (f.point ? f.fraction : f.whole) += c;
                f.any = true;
            } else if (c == '.') {
                if (f.point) return fail_at(pos, kSecondPoint);
                f.point = f.any = true;
            } else if ((c == '+' || c == '-') && !f.any) {
                if (c == '-') f.sign = -1;
                f.any = true;
            } else if (c == '*' || c == '#' || c == '?') {
                if (f.point) return fail_at(pos, kMisplacedMarker);
                if (f.whole.empty()) {
                    const char next = at(pos + 1);
                    if (next != ' ' && next != ',') return fail_at(pos, kMisplacedMarker);
                    f.marker = f.any = f.ended = true;
                } else {
                    // A repeat count: the value after the marker stands for
                    // that many fields.
                    if (!rescan_) slot_.repeats = std::max<std::int64_t>(repeat_count(f.whole) - 1, 0);
                    f = Field{};
                }
            } else if (kind_ == 0 && !f.any) {
                f.any = f.is_text = true;
                f.text += c;
            } else {
                return fail_at(pos, kStrayCharacter);
            }
            ++pos;
        }
        finish(f);
    }

    static std::int64_t repeat_count(const std::string& digits) {
        std::int64_t n = 0;
        for (char d : digits) n = std::min<std::int64_t>(n * 10 + (d - '0'), 1000000000);
        return n;
    }

    void finish(const Field& f) {
        g.number_too_long = false;
        if (!f.any) return fail(kEmptyField);
        if (f.is_text) {
            const std::int64_t keep = kind_ == 0 ? 4 : static_cast<std::int64_t>(f.text.size());
            for (std::int64_t k = 1; k <= text_.length; ++k)
                text_.at(k) = k <= keep && k <= static_cast<std::int64_t>(f.text.size()) ? f.text[k - 1] : ' ';
            found_ = 3;
            return;
        }
        if (f.marker) {
            number_ = kFreadDefault;
            found_ = 1;
            return;
        }
        // A sign or a point alone is no number.
        if (f.whole.empty() && f.fraction.empty()) return fail_at(f.last_position, kStrayCharacter);
        std::string digits = f.whole.empty() ? "0" : f.whole;
        if (!f.fraction.empty()) digits += "." + f.fraction;
        FixedText<255> number_text(digits);
        std::int64_t whole = 0;
        float value = 0.0f;
        std::int64_t status = 0;
        B_NUMPRS(number_text, 1, static_cast<std::int64_t>(digits.size()), whole, value, status);
        if (status != 0) {
            // More than ten digits on a side of the point: read as 0; the
            // caller may ask (fread_number_too_long) and refuse the field.
            whole = 0;
            value = 0.0f;
            g.number_too_long = true;
        }
        if (kind_ == 2) {
            store_integer(number_, whole * f.sign);
            found_ = 2;
        } else if (kind_ == 7) {
            // Hundredths rounded at 0.005, from the digits themselves.
            std::int64_t hundredths = 0;
            if (status == 0) {
                const std::string cents = (f.fraction + "000").substr(0, 3);
                hundredths = whole * 100 + (cents[0] - '0') * 10 + (cents[1] - '0') + (cents[2] >= '5' ? 1 : 0);
            }
            store_integer(number_, hundredths * f.sign);
            found_ = 7;
        } else {
            number_ = value * static_cast<float>(f.sign);
            found_ = 1;
        }
    }

    void fail_at(std::int64_t pos, std::int64_t code) {
        position_ = pos;
        fail(code);
    }

    // The bad field: its code, the line with "*" under the scan position on
    // the host console (each display line after a blank, as the error line
    // that follows), and the rest of the line dropped.
    void fail(std::int64_t code) {
        found_ = code;
        slot_.repeats = 0;  // the rest of the line goes, and its repeat with it
        if (request_ >= 0) {
            const std::string line = " " + std::string(slot_.line.trimmed());
            ornith_console_line(line.c_str());
            std::string caret(static_cast<std::size_t>(std::clamp<std::int64_t>(position_, 0, kLineLength)) + 1, ' ');
            if (position_ >= 1) caret.back() = '*';
            ornith_console_line(caret.c_str());
            B_FRDERR(code);
        }
        position_ = kUsedUp;
    }
};

}  // namespace

bool fread_number_too_long() { return g.number_too_long; }

void B_FREAD(std::int64_t unit, std::int64_t request, std::int64_t& found, float& number, TextRef text) {
    Scan(unit, request, found, number, text).run();
}
