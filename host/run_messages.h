// The run's messages as the qel host shows them: read back from the
// results-transfer file's message lines, named and worded from the install
// folder's vocabularies.
#pragma once

#include <string>
#include <vector>

#include "services/message_texts.h"

// One message line of a results-transfer file:
// "Message,<kind>;<number>;<component>;<value1>;<n>;<value2>;<n>,0".
struct RunMessage {
    std::string kind;  // Warning, Limit, Error, Suggestion or Note
    int number = 0;
    int component = 0;
    double value1 = 0.0;
    double value2 = 0.0;
    // The line's two integers: the load case a load-case check is told by
    // and its condition (1 corroded, 2 uncorroded, 0 none); 0 for others.
    int load_case = 0;
    int condition = 0;
};

// What the host's list takes of a results-transfer file, read once: its
// message lines, in file order, and the report's names of the run's
// components, from its "ArCompName" (element n the name of component n,
// trailing blanks trimmed; element 0 empty; none when the file holds no such
// array). Nothing when the file cannot be read.
struct RunResults {
    std::vector<RunMessage> messages;
    std::vector<std::string> component_names;
};
RunResults read_run_results(const std::string& results);

// The texts of the messages `messages` name (load_message_texts).
MessageTexts run_message_texts(const std::vector<RunMessage>& messages, const std::string& install);

// What the host's list takes of a run's input file, read once.
class RunInput {
public:
    explicit RunInput(const std::string& input);

    // The unit system of the input: the value of its application record (1
    // US customary, 2 SI, 3 metric), or of input item 1 where the file gives
    // it; 1 when neither can be read.
    int unit_system() const;

    // The unit system the run works in: the input's, switched by a MEAS
    // change code that asks for another one (US customary input then runs
    // in SI, SI or metric input in US customary).
    int run_unit_system() const;

    // The design code (input item 2: 1 ASME, 3 AD 2000, ...); 1 when the
    // file does not give it.
    int design_code() const;

    // The value of input item `item` (its last line), after the value of the
    // application record when `application` (the record gives the unit
    // system first); 0 when the file gives neither.
    int item_value(int item, bool application = false) const;

private:
    // A line of six fields or more: the application record of this system,
    // or an item's line, with its value.
    struct Line {
        bool application;
        bool item_line;
        int item;
        int value;
    };
    std::vector<Line> lines_;
    int requested_units_ = 0;  // the last MEAS=n of the change codes, 0 none
};

// One line per message, Errors first, then the failed checks (kind "Failed
// check"), then Limits, Warnings, Suggestions and Notes, each kind's messages
// in the run's order, a line sent again word for word listed once:
// "<kind> <number>, <component name> (<component>): <text>", each
// value in the units of unit system `units` and design code `design_code`.
// A component is named as the run's report names it (`run_names`, from
// RunResults), else by the install folder's component names. The run's
// input, where given, says which item holds a material a material message
// names.
std::vector<std::string> message_lines(const std::vector<RunMessage>& messages, const MessageTexts& texts,
                                       const std::string& install, int units = 1, int design_code = 1,
                                       const std::vector<std::string>& run_names = {},
                                       const RunInput* input = nullptr);

// The failures among the messages, for the host's closing line: "Errors
// 108, 2140; failed checks 344, 717", each number once in the run's order;
// empty when there is none.
std::string failure_summary(const std::vector<RunMessage>& messages, const MessageTexts& texts);

// Whether the run failed its design: a message of kind Error, or a message
// that reports a failed check.
bool run_failed(const std::vector<RunMessage>& messages, const MessageTexts& texts);
