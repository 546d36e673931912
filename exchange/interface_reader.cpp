#include "exchange/interface_reader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "common/interface_tables.h"
#include "common/io_units.h"
#include "common/property_curves.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/tube_layout.h"
#include "common/whole_number.h"
#include "services/file_units.h"
#include "services/message_recorder.h"
#include "exchange/list_directed.h"
#include "exchange/property_curves.h"
#include "platform/ornith.h"

namespace {

constexpr std::string_view kHeader = "MolvaTech/Z-TOR";
constexpr std::int64_t kLastScalarItem = 12999;
constexpr std::int64_t kLastFlaggedItem = kSpecifiedFlags;
constexpr std::int64_t kLastIdentifier = kRawInputItems;  // no table has a slot beyond

// Item records: keyword, text, second text, flag text, identifier, value.
constexpr std::int64_t kItemValueField = 6;
constexpr std::int64_t kElementValueField = 3;
std::int64_t read_item(ListReader& r) {
    InterfaceRecordBlock& rec = INTERFACE_RECORD;
    const ListField fields[] = {text_field(rec.keyword),  text_field(rec.text),        text_field(rec.second_text),
                                text_field(rec.flag),     integer_field(rec.identifier), real_field(rec.value)};
    return read_list_record(r, fields);
}

// Element records: first text (into `first`, the width of the receiving row),
// second text, value.
std::int64_t read_element(ListReader& r, TextRef first) {
    const ListField fields[] = {text_field(first), text_field(INTERFACE_RECORD.text), real_field(INTERFACE_RECORD.value)};
    return read_list_record(r, fields);
}

// A real count or code truncated toward zero, within +-9E18 (NaN as 0).
std::int64_t truncated(float value) {
    constexpr float kLimit = 9.0e18f;
    return whole_number(std::clamp(value, -kLimit, kLimit));
}

void fail(std::int64_t why, std::int64_t record) {
    INTERFACE_READ.status = 1;
    INTERFACE_READ.failure = why;
    INTERFACE_READ.failure_record = record;
}

// A read that ended in anything but success or the end of the file.
void fail_read(const ListReader& r, std::int64_t io_status, bool element) {
    INTERFACE_READ.element_record = element ? 1 : 0;
    if (io_status == kListBadValue) {
        fail(intf::kBadValue, r.line_number);
        INTERFACE_READ.failure_field = r.bad_field;
        INTERFACE_READ.failure_text.assign(r.bad_text);
        // The value of an item record follows its identifier, which was read.
        if (!element && r.bad_field == kItemValueField) INTERFACE_READ.failure_identifier = INTERFACE_RECORD.identifier;
    } else if (io_status == kIoNotOpen) {
        fail(intf::kNotOpen, 0);
    } else {
        fail(intf::kSystemError, r.line_number + 1);
        INTERFACE_READ.failure_system = io_status;
    }
}

// Where the curve arrays go: property q of layer l, or the levels of layer l.
struct CurveTarget {
    bool valid = false;
    bool levels = false;
    std::int64_t property = 0;
    std::int64_t layer = 0;
};

CurveTarget curve_target(std::int64_t id) {
    CurveTarget t;
    t.valid = true;
    if (id == 20000 || id == 20001 || id == 20100) {
        t.property = 20;
        t.layer = id == 20000 ? 1 : id == 20001 ? 2 : 3;
    } else if (id == 20002 || id == 20003) {
        t.levels = true;
        t.layer = id == 20002 ? 1 : 2;
    } else if (id >= 20004 && id <= 20041) {
        t.property = (id - 20004) / 2 + 1;
        t.layer = id % 2 == 0 ? 1 : 2;
    } else if (id == 20042) {
        t.property = 21;
        t.layer = 2;
    } else if (id >= 20104 && id <= 20141) {
        t.property = (id - 20104) / 2 + 1;
        t.layer = 3;
    } else {
        t.valid = false;
    }
    return t;
}

// How one array is received.
struct ArrayTarget {
    std::int64_t capacity = 0;  // elements kept; the rest are read and dropped
    bool listed = false;        // an array of a table (not one passed over)
};

ArrayTarget array_target(std::int64_t id) {
    if (id >= 1 && id <= kLastScalarItem) return {kRawInputItems - id + 1, true};
    switch (id) {
        case 13001: return {kOptionLines, true};
        case 14001: return {kAuxLines, true};
        case 18001: return {kChangeCodeLines, true};
        case 15001: return {kLabelRows, true};
        case 15031: return {kLabelRows - 30, true};
        case 15021: case 15041: case 15051: case 15061: return {kDescriptionRows, true};
        case 15081: return {kExtraLabels, true};
        case 16001: return {kHandoverLabels, true};
        case 15200: case 15100: case 15300: return {kNamesPerList, true};
        case 21001: return {kLayoutRows, true};
        case 21002: case 21003: case 21004: case 21005: case 21006: case 21007: return {kTieRods, true};
        default: break;
    }
    const CurveTarget curve = curve_target(id);
    if (curve.valid) return {curve.levels ? kCurvesPerLayer : PropertyCurvesBlock::kPointsPerLayer, true};
    return {0, false};
}

std::int64_t description_table(std::int64_t id) {
    switch (id) {
        case 15021: return desc::kNozzles;
        case 15041: return desc::kOperatingCases;
        case 15051: return desc::kAccessories;
        default: return desc::kDesignLoads;
    }
}

std::int64_t name_list(std::int64_t id) { return id == 15200 ? 1 : id == 15100 ? 2 : 3; }

// The row that receives the first text of element k (k within the capacity);
// numeric arrays leave it in the record's keyword.
TextRef element_text(std::int64_t id, std::int64_t k) {
    switch (id) {
        case 13001: return OPTION_LINES(k);
        case 14001: return AUX_LINES(k);
        case 18001: return CHANGE_CODE_LINES(k);
        case 15001: return LABEL_TABLE(k);
        case 15031: return LABEL_TABLE(30 + k);
        case 15021: case 15041: case 15051: case 15061: return DESCRIPTION_TEXTS(description_table(id), k);
        case 15081: return EXTRA_LABELS(k);
        case 16001: return HANDOVER_LABELS(k);
        case 15200: case 15100: case 15300: return NAME_LISTS(name_list(id), k);
        case 21001: return TUBE_LAYOUT_ROWS(k);
        default: return INTERFACE_RECORD.keyword;  // numeric arrays: the text is not used
    }
}

// Width of the first text of an element beyond the capacity (read, dropped).
std::int64_t dropped_text_width(std::int64_t id) {
    switch (id) {
        case 15001: case 15031: case 15021: case 15041: case 15051: case 15061: case 15081: case 16001:
        case 15200: case 15100: case 15300:
            return 40;
        case 21001: return kLayoutRowWidth;
        default: return 80;
    }
}

// Places the value of element k (within the capacity) of a numeric array.
void place_value(std::int64_t id, std::int64_t k, float value) {
    if (id >= 1 && id <= kLastScalarItem) {
        RAW_INPUT(id + k - 1) = value == kCurveMissing ? 0.0f : value;
        return;
    }
    switch (id) {
        case 15200: case 15100: case 15300: NAME_LIST_INDEX(name_list(id), k) = static_cast<float>(k); return;
        case 21002: TIE_ROD_X(k) = value; return;
        case 21003: TIE_ROD_Y(k) = value; return;
        case 21004: SEAL_STRIP_THICKNESS(k) = value; return;
        case 21005: SEAL_STRIP_HEIGHT(k) = value; return;
        case 21006: SEAL_STRIP_ANGLE(k) = value; return;
        case 21007: SEAL_STRIP_ORIENTATION(k) = value; return;
        default: break;
    }
    const CurveTarget curve = curve_target(id);
    if (!curve.valid) return;
    if (curve.levels) {
        CURVE_LEVELS(k, curve.layer) = value;
        return;
    }
    const std::int64_t point = (k - 1) % kCurvePoints + 1;
    const std::int64_t n = (k - 1) / kCurvePoints + 1;
    // Property 17 is kept as a magnitude; a missing point stays missing.
    if (curve.property == 17 && value != kCurveMissing) value = std::fabs(value);
    PROPERTY_CURVES(point, n, curve.layer, curve.property) = value;
}

// A numeric value followed by more text on its line ("10 bar", "150 300"):
// the list format would drop the rest without a word and read 10 in the
// file's own unit. True when the record is refused (the read fails).
bool refuse_value_with_text(const ListReader& r, std::int64_t id) {
    if (text_after_record(r).empty()) return false;
    std::string written = r.line.substr(std::min(r.last_value, r.line.size()));
    written.erase(written.find_last_not_of(" \t\r,") + 1);
    INTERFACE_READ.failure_identifier = id;
    INTERFACE_READ.failure_text.assign(written);
    fail(intf::kNotANumber, r.line_number);
    return true;
}

// A component-0 message of the reader: the file as a whole.
void record_file_message(std::int64_t number, std::int64_t kind, float value1, float value2) {
    float& component = CURRENT_COMPONENT();
    const float saved = component;
    component = 0.0f;
    B_MESSAG(number, kind, 0, 0, 0, value1, value2, 0.0f, 0.0f);
    component = saved;
}

// An identifier that no table of this engine reads: its record (or array)
// is skipped, and the host hears which.
void report_unknown(std::int64_t record, std::int64_t id, bool array) {
    char line[96];
    std::snprintf(line, sizeof line, "VANTO - Record %lld: %s %lld is not an input of VANTO; skipped.",
                  static_cast<long long>(record), array ? "array" : "item", static_cast<long long>(id));
    ornith_console_line(line);
    record_file_message(msg::kUnknownInputItem, msg::kWarning, static_cast<float>(record), static_cast<float>(id));
}

// Lengths and allowances that no part can have below zero: a value below
// zero is refused by its item (the run goes on and is no valid design), not
// taken as 0 or replaced by a designed value without a word.
bool never_negative(std::int64_t id) {
    for (std::int64_t item : {in::kShellCorrosionAllowance, in::kTubeSideCorrosionAllowance, in::kShellThickness,
                              in::kTubeLength})
        if (id == item) return true;
    return false;
}

void report_negative(std::int64_t record, std::int64_t id, float value) {
    char line[112];
    std::snprintf(line, sizeof line, "VANTO - Record %lld: item %lld is %g, below 0: refused.",
                  static_cast<long long>(record), static_cast<long long>(id), static_cast<double>(value));
    ornith_console_line(line);
    record_file_message(msg::kNegativeInputValue, msg::kError, static_cast<float>(id), value);
}

// An item given a second time: the later record's value stands.
void report_repeated(std::int64_t record, std::int64_t id, std::int64_t first_record) {
    char line[96];
    std::snprintf(line, sizeof line, "VANTO - Record %lld: item %lld is given again (record %lld); this value is taken.",
                  static_cast<long long>(record), static_cast<long long>(id), static_cast<long long>(first_record));
    ornith_console_line(line);
    record_file_message(msg::kInputItemRepeated, msg::kWarning, static_cast<float>(id), static_cast<float>(record));
}

void report_dropped(std::int64_t header_record, std::int64_t id, std::int64_t dropped) {
    char line[96];
    std::snprintf(line, sizeof line, "VANTO - Record %lld: %lld elements of array %lld do not fit and are skipped",
                  static_cast<long long>(header_record), static_cast<long long>(dropped), static_cast<long long>(id));
    ornith_console_line(line);
}

// The elements of one array. Returns 0 to go on with the next header, 1
// when the read is over (end of file or failure).
int read_array(ListReader& r, std::int64_t id, std::int64_t count) {
    const std::int64_t header_record = r.line_number;
    const ArrayTarget target = array_target(id);
    if (id == 15200 || id == 15100 || id == 15300) NAME_LIST_COUNT(name_list(id)) = static_cast<float>(count);
    FixedText<kLayoutRowWidth> scratch;
    std::int64_t dropped = 0;
    int over = 0;
    for (std::int64_t k = 1; k <= count; ++k) {
        const bool kept = k <= target.capacity;
        const TextRef first = kept ? element_text(id, k) : TextRef(scratch.c, dropped_text_width(id));
        const std::int64_t status = read_element(r, first);
        if (status == kIoEnd) {
            over = 1;  // the array keeps what was read
            break;
        }
        if (status != kIoOk) {
            fail_read(r, status, true);
            INTERFACE_READ.failure_identifier = id;
            over = 1;
            break;
        }
        if (kept && id >= 1 && id <= kLastScalarItem && refuse_value_with_text(r, id + k - 1)) {
            INTERFACE_READ.element_record = 1;
            over = 1;
            break;
        }
        if (kept) place_value(id, k, INTERFACE_RECORD.value);
        else ++dropped;
    }
    if (dropped > 0 && target.listed) report_dropped(header_record, id, dropped);
    if (over == 0 && id == 13001) B_SETTRC();
    return over;
}

void read_arrays(ListReader& r) {
    for (;;) {
        const std::int64_t status = read_item(r);
        if (status == kIoEnd) return;
        if (status != kIoOk) return fail_read(r, status, false);
        const std::int64_t count = truncated(INTERFACE_RECORD.value);
        if (INTERFACE_RECORD.keyword == "[Results-Scalar]") {
            INTERFACE_READ.end = intf::kEndMarker;
            return;
        }
        if (count <= 0) continue;
        const std::int64_t id = INTERFACE_RECORD.identifier;
        if (id < 0 || id > kLastIdentifier) {
            INTERFACE_READ.failure_identifier = id;
            return fail(intf::kBadIdentifier, r.line_number);
        }
        if (!array_target(id).listed) report_unknown(r.line_number, id, true);
        if (read_array(r, id, count) != 0) return;
    }
}

void read_scalars(ListReader& r) {
    InterfaceRecordBlock& rec = INTERFACE_RECORD;
    // The record that gave each item first, 0 none yet.
    std::vector<std::int64_t> given_in(static_cast<std::size_t>(kLastScalarItem) + 1, 0);
    for (;;) {
        const std::int64_t status = read_item(r);
        if (status == kIoEnd) return;
        if (status != kIoOk) return fail_read(r, status, false);
        const std::int64_t id = rec.identifier;
        if (id >= 1 && id <= kLastScalarItem) {
            if (refuse_value_with_text(r, id)) return;
            std::int64_t& first = given_in[static_cast<std::size_t>(id)];
            if (first != 0) report_repeated(r.line_number, id, first);
            else first = r.line_number;
            RAW_INPUT(id) = rec.value;
            if (rec.value < 0.0f && never_negative(id)) report_negative(r.line_number, id, rec.value);
            if (id <= kLastFlaggedItem) {
                if (rec.flag == "0") INPUT_SPECIFIED(id) = 0.0f;
                else if (rec.flag == "1" || rec.flag == "2") INPUT_SPECIFIED(id) = 1.0f;
            }
        } else if (id == 15071) {
            SHORT_CODE().assign(rec.text.view().substr(0, 4));
        } else if (id >= 16001 && id <= 16003) {
            SHORT_TEXTS(id - 16000).assign(rec.text.view().substr(0, 20));
        } else if (id == 17001 || id == 17002) {
            HOST_TEXTS(id - 17000) = rec.text;
        } else if (id >= 17005 && id <= 17010) {
            CODE_WORDS(id - 17004).assign(rec.text.view().substr(0, 8));
        } else if (id == 21000) {
            TUBE_LAYOUT_GIVEN() = truncated(rec.value);
        } else if (rec.keyword == "[Input-Array]") {
            return read_arrays(r);
        } else if (rec.keyword == "[Results-Scalar]") {
            INTERFACE_READ.end = intf::kEndMarker;
            return;  // a file without arrays: the results are not input
        } else if (id < 0 || id > kLastIdentifier) {
            INTERFACE_READ.failure_identifier = id;
            return fail(intf::kBadIdentifier, r.line_number);
        } else {
            report_unknown(r.line_number, id, false);
        }
    }
}

void read_file(ListReader& r, std::string_view tag) {
    FixedText<80> value;
    const ListField single[] = {text_field(value)};
    // Record 1 is free; record 2 names the format.
    for (int record = 1; record <= 2; ++record) {
        const std::int64_t status = read_list_record(r, single);
        if (status == kIoEnd) return fail(intf::kNoHeader, r.line_number + 1);
        if (status != kIoOk) return fail_read(r, status, false);
    }
    if (!value.starts_with(kHeader)) return fail(intf::kWrongHeader, r.line_number);

    // The application record of this engine; other records before it are
    // passed over, unreadable ones too.
    const char tag_letter = tag.empty() ? ' ' : tag[0];
    for (;;) {
        const std::int64_t status = read_item(r);
        if (status == kIoEnd) return fail(intf::kNoApplication, r.line_number);
        if (status == kListBadValue) continue;
        if (status != kIoOk) return fail_read(r, status, false);
        if (INTERFACE_RECORD.keyword == "[BeginApplication]" && INTERFACE_RECORD.text.at(1) == tag_letter) break;
    }
    RAW_INPUT(tag_letter == 'V' ? in::kInputUnitSystem : in::kTubeSideDesignTemperature) = INTERFACE_RECORD.value;

    const std::int64_t status = read_item(r);
    if (status == kIoEnd) return;
    if (status != kIoOk) return fail_read(r, status, false);
    if (!(INTERFACE_RECORD.keyword == "[Input-Scalar]")) {
        INTERFACE_READ.end = intf::kNoScalarSection;
        return;
    }
    read_scalars(r);
}

void prepare_tables() {
    TUBE_LAYOUT_GIVEN() = 0;
    blank_tube_map(TUBE_LAYOUT);
    InterfaceTextsBlock& t = INTERFACE_TEXTS;
    t.option_lines.fill(FixedText<80>());
    t.aux_lines.fill(FixedText<80>());
    t.short_texts.fill(FixedText<20>());
    t.change_code_lines.fill(FixedText<80>());
    t.medium_texts.fill(FixedText<64>());
    t.label_table.fill(FixedText<40>());
    t.names.fill(FixedText<40>());
    t.extra_labels.fill(FixedText<40>());
    t.code_words.fill(FixedText<8>());
    t.host_texts.fill(FixedText<256>());
}

}  // namespace

void B_RDINTF(std::string_view tag, std::int64_t& status) {
    B_PCCLEAR();
    prepare_tables();
    INTERFACE_READ.status = 0;
    INTERFACE_READ.failure = intf::kReadOk;
    INTERFACE_READ.failure_record = 0;
    INTERFACE_READ.failure_field = 0;
    INTERFACE_READ.failure_identifier = 0;
    INTERFACE_READ.failure_system = 0;
    INTERFACE_READ.element_record = 0;
    INTERFACE_READ.failure_text.blank();
    // Until the "[Results-Scalar]" record is read, the file has ended early.
    INTERFACE_READ.end = intf::kEndOfFile;
    ListReader reader;
    reader.unit = IO_UNITS(io::kInterfaceFile);
    read_file(reader, tag);
    INTERFACE_READ.last_record = reader.line_number;
    B_PCPOST();
    status = INTERFACE_READ.status;
}

void B_SETTRC() {
    std::int64_t& level = INTERFACE_READ.trace_level;
    level = 0;
    const FixedText<80>& line = OPTION_LINES(1);
    if (line.starts_with("TRACE=")) level = static_cast<unsigned char>(line.at(7)) - static_cast<unsigned char>('0');
    if (level >= 1 && level <= 9) ornith_set_trace_level(&level);
}

namespace {

// A value as written, for a console line: a control character (a NUL inside
// the value, say) as \xHH, so the line shows the whole value.
std::string shown_value(const std::string& text) {
    std::string out;
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte >= 0x20 && byte != 0x7F) {
            out += ch;
            continue;
        }
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02X", byte);
        out += hex;
    }
    return out;
}

}  // namespace

void report_interface_failure(std::string_view file_name) {
    const InterfaceReadBlock& f = INTERFACE_READ;
    const std::string opening = "VANTO - Problem reading the interface file ";
    const std::string name(file_name);
    if (opening.size() + name.size() <= 80) {
        ornith_console_line((opening + name).c_str());
    } else {
        // The host shows 80 characters of a line: a long name gets lines of its own.
        ornith_console_line("VANTO - Problem reading the interface file");
        for (std::size_t at = 0; at < name.size(); at += 80) ornith_console_line(name.substr(at, 80).c_str());
    }

    static const char* const kItemFields[] = {"keyword", "text", "second text", "flag text", "identifier", "value"};
    static const char* const kElementFields[] = {"first text", "second text", "value"};
    const auto record = static_cast<long long>(f.failure_record);
    char line[256];  // room for a value of 40 characters shown as \xHH each
    switch (f.failure) {
        case intf::kNotOpen: std::snprintf(line, sizeof line, "VANTO - The file cannot be opened."); break;
        case intf::kNoHeader:
            std::snprintf(line, sizeof line, "VANTO - Record %lld: the file ends before its header.", record);
            break;
        case intf::kWrongHeader:
            std::snprintf(line, sizeof line, "VANTO - Record %lld: the header is not \"%s\".", record,
                          std::string(kHeader).c_str());
            break;
        case intf::kNoApplication:
            std::snprintf(line, sizeof line, "VANTO - The file has no [BeginApplication] record for VANTO.");
            break;
        case intf::kNotANumber:
            std::snprintf(line, sizeof line, "VANTO - Record %lld: item %lld is \"%s\", not a number.", record,
                          static_cast<long long>(f.failure_identifier), shown_value(f.failure_text.str()).c_str());
            break;
        case intf::kBadValue: {
            const bool element = f.element_record != 0;
            if ((!element && f.failure_field == kItemValueField) || (element && f.failure_field == kElementValueField)) {
                std::snprintf(line, sizeof line, "VANTO - Record %lld: %s %lld is \"%s\", not a number.", record,
                              element ? "a value of array" : "item", static_cast<long long>(f.failure_identifier),
                              shown_value(f.failure_text.str()).c_str());
                break;
            }
            const std::int64_t n = element ? 3 : 6;
            const char* field = f.failure_field >= 1 && f.failure_field <= n
                                    ? (element ? kElementFields : kItemFields)[f.failure_field - 1]
                                    : "record";
            std::snprintf(line, sizeof line, "VANTO - Record %lld: the %s cannot be read.", record, field);
            break;
        }
        case intf::kBadIdentifier:
            std::snprintf(line, sizeof line, "VANTO - Record %lld: identifier %lld is outside 0 to %lld.", record,
                          static_cast<long long>(f.failure_identifier), static_cast<long long>(kLastIdentifier));
            break;
        default:
            std::snprintf(line, sizeof line, "VANTO - Record %lld: the system cannot read the file (error %lld).",
                          record, static_cast<long long>(f.failure_system));
            break;
    }
    ornith_console_line(line);
    ornith_console_line("VANTO - The calculation and the report are skipped.");
    ornith_fatal_notice();

    // The host reading the results file learns it too: a run-wide Error with
    // the record and the reason as its two values.
    float& component = CURRENT_COMPONENT();
    const float saved = component;
    component = 0.0f;
    B_MESSAG(msg::kInterfaceFileUnreadable, msg::kError, 0, 0, 0, static_cast<float>(f.failure_record),
             static_cast<float>(f.failure), 0.0f, 0.0f);
    component = saved;
}

bool report_interface_end() {
    const InterfaceReadBlock& f = INTERFACE_READ;
    if (f.status != 0 || f.end == intf::kEndMarker) return false;
    char line[96];
    if (f.end == intf::kNoScalarSection)
        std::snprintf(line, sizeof line, "VANTO - Record %lld: no [Input-Scalar] record follows; no item is read.",
                      static_cast<long long>(f.last_record));
    else
        std::snprintf(line, sizeof line, "VANTO - Record %lld: the file ends before [Results-Scalar]; is it cut?",
                      static_cast<long long>(f.last_record));
    ornith_console_line(line);
    record_file_message(msg::kInputFileIncomplete, msg::kError, static_cast<float>(f.last_record),
                        static_cast<float>(f.end));
    return true;
}
