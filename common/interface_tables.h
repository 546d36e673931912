// The tables the interface-file reader fills besides RAW_INPUT: the working
// record of the reader, the option, change-code, label, description and name
// tables the host hands in as texts, and the reader's own words (trace level,
// outcome of the last read).
//
// All texts are blank-padded; rows and lines are numbered from 1.
#pragma once

#include <cstdint>

#include "common/fixed_array.h"
#include "common/fixed_text.h"

// The fields of the record last read. An empty value in the file leaves a
// field as the record before left it, so the block is not cleared between
// records. The second text is read and never used; the keyword only
// recognises the section markers.
struct InterfaceRecordBlock {
    FixedText<80> keyword;
    FixedText<256> text;
    FixedText<80> second_text;
    FixedText<80> flag;
    std::int64_t identifier = 0;
    float value = 0.0f;
};
extern InterfaceRecordBlock INTERFACE_RECORD;

constexpr int kOptionLines = 5;
constexpr int kAuxLines = 3;
constexpr int kChangeCodeLines = 18;
constexpr int kLabelRows = 50;
constexpr int kShortTexts = 15;
constexpr int kMediumTexts = 3;
constexpr int kCodeWords = 6;
constexpr int kHostTexts = 2;
constexpr int kDescriptionRows = 10;
constexpr int kDescriptionTables = 4;
constexpr int kExtraLabels = 50;
constexpr int kHandoverLabels = 20;
constexpr int kNameLists = 3;
constexpr int kNamesPerList = 50;

// Tables of DESCRIPTION_TEXTS.
namespace desc {
constexpr int kNozzles = 1;         // nozzle descriptions
constexpr int kOperatingCases = 2;  // tubesheet operating-case names
constexpr int kAccessories = 3;     // accessory descriptions
constexpr int kDesignLoads = 4;     // design-load names
}  // namespace desc

struct InterfaceTextsBlock {
    Array1<FixedText<80>, kOptionLines> option_lines;         // job title lines; line 1 may be "TRACE=n"
    Array1<FixedText<80>, kAuxLines> aux_lines;
    Array1<FixedText<80>, kChangeCodeLines> change_code_lines;
    Array1<FixedText<40>, kLabelRows> label_table;            // rows 1-10 name nozzles 61-70
    Array1<FixedText<20>, kShortTexts> short_texts;
    Array1<FixedText<64>, kMediumTexts> medium_texts;         // nothing in the file fills them
    Array1<FixedText<8>, kCodeWords> code_words;
    Array1<FixedText<256>, kHostTexts> host_texts;
    FixedText<4> short_code;
    Array2<FixedText<40>, kDescriptionRows, kDescriptionTables> description_texts;  // (row, table)
    Array1<FixedText<40>, kExtraLabels> extra_labels;
    Array1<FixedText<40>, kHandoverLabels> handover_labels;
    // Three lists of names with an index column; the count the host gave for
    // each list is kept in its own word (the input items next to them have
    // other meanings).
    Array2<FixedText<40>, kNamesPerList, kNameLists> names;  // (name, list)
    Array2<float, kNamesPerList, kNameLists> name_index;     // (entry, list)
    Array1<float, kNameLists> name_count;
};
extern InterfaceTextsBlock INTERFACE_TEXTS;

inline FixedText<80>& OPTION_LINES(std::int64_t line) { return INTERFACE_TEXTS.option_lines(line); }
inline FixedText<80>& AUX_LINES(std::int64_t line) { return INTERFACE_TEXTS.aux_lines(line); }
inline FixedText<80>& CHANGE_CODE_LINES(std::int64_t line) { return INTERFACE_TEXTS.change_code_lines(line); }
inline FixedText<40>& LABEL_TABLE(std::int64_t row) { return INTERFACE_TEXTS.label_table(row); }
inline FixedText<20>& SHORT_TEXTS(std::int64_t row) { return INTERFACE_TEXTS.short_texts(row); }
inline FixedText<64>& MEDIUM_TEXTS(std::int64_t row) { return INTERFACE_TEXTS.medium_texts(row); }
inline FixedText<8>& CODE_WORDS(std::int64_t word) { return INTERFACE_TEXTS.code_words(word); }
inline FixedText<256>& HOST_TEXTS(std::int64_t text) { return INTERFACE_TEXTS.host_texts(text); }
inline FixedText<4>& SHORT_CODE() { return INTERFACE_TEXTS.short_code; }
inline FixedText<40>& DESCRIPTION_TEXTS(std::int64_t table, std::int64_t row) {
    return INTERFACE_TEXTS.description_texts(row, table);
}
inline FixedText<40>& EXTRA_LABELS(std::int64_t row) { return INTERFACE_TEXTS.extra_labels(row); }
inline FixedText<40>& HANDOVER_LABELS(std::int64_t row) { return INTERFACE_TEXTS.handover_labels(row); }
inline FixedText<40>& NAME_LISTS(std::int64_t list, std::int64_t name) { return INTERFACE_TEXTS.names(name, list); }
inline float& NAME_LIST_INDEX(std::int64_t list, std::int64_t entry) { return INTERFACE_TEXTS.name_index(entry, list); }
inline float& NAME_LIST_COUNT(std::int64_t list) { return INTERFACE_TEXTS.name_count(list); }

// Why the last read of the interface file failed.
namespace intf {
constexpr std::int64_t kReadOk = 0;
constexpr std::int64_t kNotOpen = 1;         // the file could not be opened
constexpr std::int64_t kNoHeader = 2;        // the file ends before its second record
constexpr std::int64_t kWrongHeader = 3;     // record 2 does not begin "MolvaTech/Z-TOR"
constexpr std::int64_t kNoApplication = 4;   // no application record of this engine
constexpr std::int64_t kBadValue = 5;        // a value does not fit its field
constexpr std::int64_t kBadIdentifier = 6;   // an identifier no table has a slot for
constexpr std::int64_t kSystemError = 7;     // the system could not read the file
constexpr std::int64_t kNotANumber = 8;      // a numeric item's value is followed by more text ("10 bar")

// How the input sections ended when the read did not fail.
constexpr std::int64_t kEndMarker = 0;       // at the "[Results-Scalar]" record
constexpr std::int64_t kEndOfFile = 1;       // the file ended before it: it may be cut short
constexpr std::int64_t kNoScalarSection = 2; // no "[Input-Scalar]" record after the application record
}  // namespace intf

// The reader's own words.
struct InterfaceReadBlock {
    std::int64_t trace_level = 0;       // from option line 1 "TRACE=n"
    std::int64_t status = 0;            // 0 read to the end of the input sections, 1 failed
    std::int64_t failure = 0;           // intf:: code of a failed read
    std::int64_t failure_record = 0;    // line of the file where the read failed
    std::int64_t failure_field = 0;     // field of that record (1-based) holding a bad value
    std::int64_t failure_identifier = 0;
    std::int64_t failure_system = 0;    // system error number of kSystemError
    std::int64_t element_record = 0;    // 1 when the failing record was an array element
    FixedText<40> failure_text;         // the value as written of kBadValue or kNotANumber
    std::int64_t end = 0;               // intf::kEndMarker, kEndOfFile or kNoScalarSection
    std::int64_t last_record = 0;       // the last line read
};
extern InterfaceReadBlock INTERFACE_READ;
