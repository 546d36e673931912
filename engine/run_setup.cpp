#include "engine/run_setup.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/component_master.h"
#include "common/fixed_text.h"
#include "common/io_units.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/setup_status.h"
#include "services/file_opener.h"
#include "services/file_units.h"
#include "services/host_interface.h"
#include "engine/handover_files.h"
#include "services/message_recorder.h"
#include "engine/quick_design.h"
#include "services/system_services.h"
#include "exchange/interface_reader.h"
#include "report/line_output.h"
#include "platform/ornith.h"
#include "common/whole_number.h"

namespace {

// The input items whose 0 must be told apart from "not given".
constexpr std::int64_t kNotGivenItems[] = {
    13,   14,   195,  1384, 1393, 1392, 1391, 1388, 1389, 1594, 1338, 1358, 1346,
    1010, 1011, 1136, 282,  1417, 67,   68,   1256, 3440, 3441, 3442, 3443, 3444,
    3445, 3446, 3447, 3448, 1033, 1037, 1083, 1087, 1035, 1039, 1085};

// The standard data tables: record 1 of each, 32-bit little-endian reals.
constexpr std::int64_t kOptionsBytes = 4000;    // "N_STDOPR", 1000 words
constexpr std::int64_t kRulesBytes = 800;       // "N_STDLAB", 200 words
constexpr std::int64_t kMaterialBytes = 8000;   // "N_STDMTL", 2000 words
constexpr std::int64_t kTableFolderChoice = 4;  // work folder, then the install folder's DAT/PDA/

// Words of "N_STDOPR" that become the two STANDARD_OPTIONS, in this order.
constexpr int kOptionWords[] = {305, 255};
// First words of the runs of 20 words of "N_STDMTL" that become the fifteen
// MATERIAL_CLASS_TABLES, in this order, and of the two runs of 10 words that
// become the MATERIAL_CLASS_EXTRAS.
constexpr int kClassTableWords[] = {1, 81, 501, 521, 541, 561, 581, 601, 621, 641, 661, 721, 741, 21, 41};
constexpr int kClassTableLength = 20;
constexpr int kClassExtraWords[] = {181, 201};
constexpr int kClassExtraLength = 10;

// Why set-up ended early: the first value of its Error message.
enum class SetupFailure : int { kInsufficientData = 1, kTableUnreadable = 2, kHandoverUnwritable = 3 };


// Set-up ends: the host console hears why and gets the fatal notice; the run
// records an Error for component 0 and skips its calculation and report,
// which would otherwise run on the previous run's tables or on input that
// cannot be designed.
void fail_setup(std::string_view console_text, SetupFailure why, float detail) {
    B_HOSTLN(console_text);
    ornith_fatal_notice();
    float& component = CURRENT_COMPONENT();
    const float saved = component;
    component = 0.0f;
    B_MESSAG(msg::kSetupIncomplete, msg::kError, 0, 0, 0, static_cast<float>(static_cast<int>(why)), detail, 0.0f,
             0.0f);
    component = saved;
    SETUP_FAILED() = 1;
}

// The file name of a path, its folder left off.
std::string file_name_of(const std::string& path) {
    const std::size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

float word_of(const unsigned char* record, int word) {
    const unsigned char* b = record + 4 * (word - 1);
    const std::uint32_t bits = static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
                               static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Reads record 1 of a standard data table; an end of file counts as read
// (what the file does not hold reads as zeros). False when the read failed.
bool read_table(std::string_view name, std::int64_t bytes, unsigned char* record) {
    const std::int64_t unit = IO_UNITS(io::kStandardTables);
    std::int64_t status = 0;
    B_OPENF(1, unit, name, "PDA", kTableFolderChoice, bytes, 0, "DUDFORZZ", status);
    const std::int64_t io = read_direct(unit, 1, record, bytes);
    B_OPENF(2, unit, name, "PDA", kTableFolderChoice, bytes, 0, "DUDFORZZ", status);
    return io == kIoOk || io == kIoEnd;
}

// Step 5: the input items that set-up settles before anything reads them.
void normalise_input() {
    // A shell type 2 input carries no head types.
    if (RAW_INPUT(in::kSameConditionsBothSides) == 2.0f) {
        RAW_INPUT(in::kFrontEndCode) = 0.0f;
        RAW_INPUT(in::kRearEndCode) = 0.0f;
        RAW_INPUT(in::kShellCode) = 0.0f;
    }
    // A specified zero of these two items is kept apart from "not given".
    for (const std::int64_t id : {1007, 1008})
        if (RAW_INPUT(id) == 0.0f && INPUT_SPECIFIED(id) != 0.0f) RAW_INPUT(id) = 1e-7f;
    for (std::int64_t id = 1; id <= kSpecifiedFlags; ++id)
        if (RAW_INPUT(id) == 0.0f) INPUT_SPECIFIED(id) = 0.0f;
    if ((RAW_INPUT(in::kRearEndCode) == 5.0f || RAW_INPUT(in::kRearEndCode) == 6.0f) && INPUT_SPECIFIED(in::kBoltSizeRequested) == 0.0f) RAW_INPUT(in::kBoltSizeRequested) = 0.0f;
    if ((RAW_INPUT(in::kShellCode) == 6.0f || RAW_INPUT(in::kShellCode) == 7.0f) && (RAW_INPUT(in::kBaffleType) == 4.0f || RAW_INPUT(in::kBaffleType) == 8.0f)) {
        RAW_INPUT(in::kBaffleType) = 4.0f;
        if (RAW_INPUT(in::kKettleBaffleCount) > 0.0f) RAW_INPUT(in::kBaffleCount) = RAW_INPUT(in::kKettleBaffleCount);
    }
    // The ASME division from the input's division-and-class code: 1 for 1;
    // 2 for 2, 3 and 4 (the classes of Division 2); 1 for anything else.
    const float code = std::round(RAW_INPUT(in::kDivisionClass));
    RAW_INPUT(in::kAsmeDivision) = (code == 2.0f || code == 3.0f || code == 4.0f) ? 2.0f : 1.0f;
}

// An internal design pressure below zero would be designed as its
// magnitude while the pages print it signed; a vacuum has items of its own.
// True when set-up stops for it.
bool refuse_negative_design_pressure() {
    static constexpr struct {
        std::int64_t item;
        const char* side;
    } kPressures[] = {{in::kShellDesignPressure, "shell-side"}, {in::kTubeSideDesignPressure, "tube-side"}};
    for (const auto& p : kPressures) {
        const float value = RAW_INPUT(p.item);
        if (!(value < 0.0f)) continue;
        char line[96];
        std::snprintf(line, sizeof line, "VANTO - Item %lld, the %s design pressure, is %g: below 0, refused.",
                      static_cast<long long>(p.item), p.side, static_cast<double>(value));
        B_HOSTLN(line);
        ornith_fatal_notice();
        float& component = CURRENT_COMPONENT();
        const float saved = component;
        component = 0.0f;
        B_MESSAG(msg::kNegativeDesignPressure, msg::kError, 0, 0, 0, static_cast<float>(p.item), value, 0.0f, 0.0f);
        component = saved;
        SETUP_FAILED() = 1;
        return true;
    }
    return false;
}

}  // namespace

void B_NOTSET(std::int64_t pass) {
    for (const std::int64_t item : kNotGivenItems) {
        float& value = RAW_INPUT(item);
        if (pass == 0) {
            value = NOT_GIVEN;
        } else if (pass == 1) {
            if (value == NOT_GIVEN) value = 0.0f;
            else if (value == 0.0f) value = GIVEN_AS_ZERO;
        }
    }
}

void KMAIN() {
    SETUP_FAILED() = 0;
    // 1. Services start-up and the base name of the input file.
    std::int64_t status = 0;
    std::int64_t run_kind = 0;
    FixedText<1> none;
    B_SYSSRV(1, status, none.c, 1, none.c, 1, none.c, 1, run_kind);
    FixedText<255> base_name;
    FixedText<1> blank2;
    FixedText<1> blank3;
    B_SYSSRV(13, status, base_name.c, 255, blank2.c, 1, blank3.c, 1, run_kind);

    // 2. The material look-up's once-per-run message: its flag starts each
    // run cleared by the run reset. (When the look-up keeps that flag, its
    // clear is called here.) From here until the quick design a failure is
    // one of reading.
    const char* failure_text = "VANTO - Problem reading a file in KMAIN";

    // 3, 4, 6. The interface file, read between the two passes of the
    // not-given marks.
    // The interface file is the file the host named, whatever its extension
    // (BEM.txt, BEM, lower.ztt): rebuilt from the base name and ".ZTT" it
    // would be another file or none. A host that names no path (a caller of
    // the set-up alone) has it looked for by the base name.
    const std::int64_t unit = IO_UNITS(io::kInterfaceFile);
    const std::string input_path = get_input_path();
    if (!input_path.empty()) open_named_file(unit, input_path, "ZTT", 80, "DFSEORZZ", status);
    else B_OPENF(3, unit, base_name.trimmed(), "ZTT", 2, 80, 0, "DFSEORZZ", status);
    B_NOTSET(0);
    std::int64_t read_status = 0;
    B_RDINTF("VANTO", read_status);
    B_NOTSET(1);
    if (read_status == 0) normalise_input();
    B_OPENF(2, unit, base_name.trimmed(), "ZTT", 2, 80, 0, "DFSEORZZ", status);
    if (read_status != 0) {
        // Calculating on what an earlier run left in the input items would
        // give results for another exchanger.
        report_interface_failure(input_path.empty() ? base_name.str() + ".ZTT" : file_name_of(input_path));
        SETUP_FAILED() = 1;
        return;
    }

    // A file that ended before its last section may have lost its last
    // lines: the host hears where it ended.
    report_interface_end();

    // 7. Enough data to design from.
    if (RAW_INPUT(in::kSufficientDataFirst) == 0.0f && RAW_INPUT(in::kSufficientDataSecond) == 0.0f) {
        fail_setup("VANTO - Does not contain sufficient data to execute", SetupFailure::kInsufficientData, 0.0f);
        return;
    }
    if (refuse_negative_design_pressure()) return;

    // 8.
    CONFIG_CODE_WORD() = 1.0f;
    const std::int64_t design_code = whole_number(RAW_INPUT(in::kDesignCode));

    // 9, 10. The standard data tables into their RUN_CONTROL words.
    static unsigned char options[kOptionsBytes];
    static unsigned char rules[kRulesBytes];
    static unsigned char materials[kMaterialBytes];
    const struct {
        const char* name;
        std::int64_t bytes;
        unsigned char* record;
    } tables[] = {{"N_STDOPR", kOptionsBytes, options},
                  {"N_STDLAB", kRulesBytes, rules},
                  {"N_STDMTL", kMaterialBytes, materials}};
    for (int t = 0; t < 3; ++t) {
        if (!read_table(tables[t].name, tables[t].bytes, tables[t].record)) {
            fail_setup(failure_text, SetupFailure::kTableUnreadable, static_cast<float>(t + 1));
            return;
        }
    }
    for (int w = 1; w <= kRulesBytes / 4; ++w) RUN_CONTROL(rc::kStandardLabelFirst - 1 + w) = word_of(rules, w);
    int to = rc::kStandardMaterialFirst;
    for (const int first : kClassTableWords)
        for (int w = first; w < first + kClassTableLength; ++w) RUN_CONTROL(to++) = word_of(materials, w);
    to = rc::kStandardOptionFirst;
    for (const int w : kOptionWords) RUN_CONTROL(to++) = word_of(options, w);
    to = rc::kMaterialClassExtraFirst;
    for (const int first : kClassExtraWords)
        for (int w = first; w < first + kClassExtraLength; ++w) RUN_CONTROL(to++) = word_of(materials, w);

    // 11. Quick design: the defaults become part of the input handed over.
    failure_text = "VANTO - Problem writing a file in KMAIN";
    if (RAW_INPUT(in::kQuickDesign) == 9.0f) B_QDSET();

    // 12. "FORT61": the input items and the interface tables.
    const RecordBuffer input_records[] = {fort61_record(1), fort61_record(2), fort61_record(3)};
    if (write_handover_file(handover::kInputUnit, 0, "DUSVNWZZ", input_records) != kIoOk) {
        fail_setup(failure_text, SetupFailure::kHandoverUnwritable, static_cast<float>(handover::kInputUnit));
        return;
    }

    // 13. The change-code arrays of design codes 2 and 3, as they stand
    // before input processing sets them. The output driver reads "FORT67"
    // back, so a file that cannot be written fails the set-up as "FORT61"
    // does.
    if (design_code == 2 || design_code == 3) {
        const bool code2 = design_code == 2;
        const RecordBuffer change_record[] = {code2 ? fort67_record() : fort68_record()};
        const std::int64_t change_unit = code2 ? handover::kChange40Unit : handover::kChange30Unit;
        if (write_handover_file(change_unit, code2 ? 160 : 120, "DUSVNWZZ", change_record) != kIoOk) {
            fail_setup(failure_text, SetupFailure::kHandoverUnwritable, static_cast<float>(change_unit));
            return;
        }
    }

    // 14. "FORT69": the run words.
    RUN_CONTROL(rc::kRunStateWord) = 0.0f;
    const RecordBuffer run_words[] = {fort69_record()};
    if (write_handover_file(handover::kRunWordsUnit, 4 * handover::kRunWords, "DUSVNWZZ", run_words) != kIoOk)
        fail_setup(failure_text, SetupFailure::kHandoverUnwritable, static_cast<float>(handover::kRunWordsUnit));
}
