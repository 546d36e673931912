// The texts of the numbered messages, as the install folder's message texts
// file gives them (DAT/LAN/MESSAGES.ENG), and a message's text with its two
// values in their units: the host's message list and the report's list of
// failures word each message by these.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The numbers of our own run reach 9999.
constexpr int kLargestMessage = 9999;

// The text of a message from the vocabulary: `text` with its "%1" and "%2"
// placeholders; `failed_check` when the message reports a failed check;
// the unit kind of each value (value_with_unit), empty for a value without
// a unit.
struct MessageText {
    std::string text;
    bool failed_check = false;
    std::string kind1, kind2;
    // Texts for the message as the parts in `components` send it, where one
    // number means other things to them (line "NNN components=11,12: ...").
    struct ForComponents {
        std::vector<int> components;
        std::string text;
    };
    std::vector<ForComponents> for_components;
    // The text of the message as `component` sends it.
    const std::string& text_for(int component) const;
};

// `text` without the blanks and line ends at either end.
std::string trimmed(std::string_view text);

// The texts of some messages, by number: what a run's list needs of the
// message texts file.
class MessageTexts {
public:
    // The text of message `number`; an empty text without flags or units for
    // a number the file does not give or that was not asked for.
    const MessageText& operator[](std::int64_t number) const;

private:
    friend MessageTexts load_message_texts(const std::string& install, const std::vector<int>& numbers);
    std::vector<std::pair<int, MessageText>> given_;  // by number
};

// The texts of messages `numbers` from the install folder's
// DAT/LAN/MESSAGES.ENG: a line naming components gives the text for those
// components only; the number's line without them gives the flags and units
// and the text for every other component. Each number's lines are read once
// a process while the file stays as it was.
MessageTexts load_message_texts(const std::string& install, const std::vector<int>& numbers);

// A value of unit kind `kind` as the report prints it in unit system
// `units`: four significant digits (whole numbers from 1000 on) and the
// unit ("0.6124 in", "15.88 mm", "5903 psi", "300 F"); a value without a
// kind keeps six significant digits and no unit. The kinds: length, stress,
// pressure (a pressure in the stress unit), side-pressure (a side's
// pressure: in the input's pressure unit, bar or kgf/cm2, under design code
// 3, else in the stress unit), temperature, force, moment (force times
// length) and area; "<kind>/<n>" names a value the message carries n times
// over ("side-pressure/100").
std::string value_with_unit(double value, const std::string& kind, int units, int design_code = 1);

// `text` (a message's text, "%1" and "%2" its placeholders) with the values
// in their units by the kinds of `t` (value_with_unit), and "%3" the load
// case of a load-case check: "load case 3", with its `condition` (1
// corroded, 2 uncorroded) "load case 3, corroded".
std::string text_with_values(std::string text, const MessageText& t, double value1, double value2, int units,
                             int design_code, std::int64_t load_case = 0, std::int64_t condition = 0);
