#include "input/change_codes.h"

#include <cstdio>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/change_arrays.h"
#include "common/component_master.h"
#include "common/interface_tables.h"
#include "common/io_units.h"
#include "common/raw_input.h"
#include "common/report_data.h"
#include "common/report_language.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "common/trace_control.h"
#include "services/file_opener.h"
#include "services/message_recorder.h"
#include "services/system_services.h"
#include "services/trace.h"
#include "input/change_code_editor.h"
#include "platform/ornith.h"
#include "report/field_scanner.h"
#include "report/form_pages.h"
#include "report/line_composer.h"
#include "report/text_utilities.h"
#include "common/whole_number.h"

namespace {

constexpr std::int64_t kWholeTable = 7;
// Statements that the whole table treats apart, by their component slot.
constexpr std::int64_t kUnitsSlot = 724;     // MEAS, ZTKS(slot::kShellSide)
constexpr std::int64_t kTraceSlot = 123;     // the first XXXX, ZTYP(slot::kExchanger)
constexpr std::int64_t kLanguageSlot = 929;  // LANG, ZNO(slot::kTubesheetShellSide)

constexpr std::int64_t kLineWidth = 80;

// Scanner requests; negative ones show nothing on a bad field. Probes (a
// number that may be a keyword, a value passed over) are always quiet.
constexpr std::int64_t kTakeLine = 5;
constexpr std::int64_t kQuietNumber = -1;
constexpr std::int64_t kQuietText = -3;
constexpr std::int64_t kQuietTextAgain = -103;  // the last field once more, as a text

// The fields a statement needs: while a person is at the editor a bad one is
// shown at once with its line, a caret under it and " Invalid entry -
// reenter.", before the error page asks for the line again; otherwise the
// fault is reported once per run instead.
std::int64_t statement_request(std::int64_t quiet_request) {
    return change_editor_live() ? -quiet_request : quiet_request;
}

// Detail-trace areas of the trace statement, by its value.
struct TraceArea {
    std::int64_t value;
    const char* area;
};
constexpr TraceArea kTraceAreas[] = {
    {1, "BCYL"}, {2, "BCOV"}, {3, "SPCF"}, {4, "TSFI"}, {5, "RENO"}, {6, "EPCA"}, {7, "DSKI"}, {10, "DBUG"},
};

// Languages 1 to 6 of the language statement: their check files and the
// report languages they name.
constexpr const char* kLanguageCheckFiles[] = {"G_ENGLIS", "G_FRENCH", "G_SPANIS",
                                               "G_GERMAN", "G_ITALIA", "G_CHINES"};
constexpr std::string_view kStatementLanguages[] = {"ENG", "FRE", "SPA", "GER", "ITA", "CHI"};

// Component slots of an XR block, elements 1 to 18: ZOD, ZTKS and ZDIMD of
// components 1 to 4, ZOD and ZTKS of 5 to 7. Element 1 takes no value.
constexpr std::int64_t kXrSlots[] = {401, 601, 1601, 402, 602, 1602, 403, 603, 1603,
                                     404, 604, 1604, 405, 605, 406, 606, 407, 607};
constexpr std::int64_t kXrElements = 18;
constexpr std::int64_t kXyElements = 40;
constexpr std::int64_t kDaElements = 30;

// The faults already reported in this run, so that the second application of
// the change codes (and a line scanned again after an include file) does not
// report them again.
struct ReportedFaults {
    std::set<std::string> keys;
};
ReportedFaults g_reported;
const RunReset reset_reported{[] { g_reported = {}; }};

std::int64_t as_integer(float value) { return whole_number(value); }


// A plain include-file name: 1 to 8 letters, digits or "_". Anything else
// (folders, a type, blanks) could name a file outside the folder the include
// files are looked for in.
bool plain_name(std::string_view name) {
    if (name.empty() || name.size() > 8) return false;
    for (char c : name) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != '_') return false;
    }
    return true;
}

// A prompt page of the change codes ("PPU", "PFU"), its data already in the
// page stream. Prompt pages wait for no one in a run: the form-page writer
// shows them to nobody and answers blank.
void prompt_page(std::string_view action, std::string_view key) {
    B_FORM(action, key, PAGE_STREAM, PAGE_LINE.view(), FORM_REPLY);
}

const char* reason_text(std::int64_t reason) {
    switch (reason) {
        case chg::kUnknownKeyword: return "no such keyword";
        case chg::kBadField: return "a field cannot be read";
        case chg::kNoValue: return "the value is missing or not a number";
        case chg::kIncludeName: return "the include name is not 1-8 letters, digits or _";
        case chg::kIncludeMissing: return "the include file is not in the work folder";
        case chg::kIncludeLimit: return "include files nested too deep or too many";
        case chg::kLanguage: return "the report language is not installed";
        case chg::kUnitSystem: return "the unit system is not 1, 2 or 3";
        case chg::kBlockFull: return "more values than the block has room for";
        case chg::kTooManyDigits: return "more than ten digits on a side of the point";
        default: return "faulty statement";
    }
}

// Where a line comes from: its change-code line and the include files (with
// their line numbers) on the way to it.
struct Origin {
    std::int64_t main_line = 0;
    std::string chain;       // "INC1:2/INC2:1"; empty for the change-code line itself
    std::string file;        // the include file the line belongs to
    std::int64_t file_line = 0;
};

enum class BlockKind { kNone, kXy, kXr, kDa };

// An array block of an include file; it runs on over the file's lines.
struct Block {
    BlockKind kind = BlockKind::kNone;
    std::int64_t element = 1;
    bool overflow = false;
};

// One application of the change codes.
class ChangeRun {
public:
    ChangeRun(std::int64_t range, std::int64_t& new_units, std::int64_t& requested)
        : range_(range), new_units_(new_units), requested_(requested) {}

    void run() {
        for (std::int64_t line = 1; line <= kChangeCodeLines && !stopped(); ++line) {
            const FixedText<80>& text = CHANGE_CODE_LINES(line);
            if (text.is_blank()) continue;
            Origin origin;
            origin.main_line = line;
            Block none;
            scan_line(text, 0, none, origin);
        }
    }

    // Why the application stopped before its end: the editor ended the
    // change codes, or edited lines that are to be applied from line 1.
    enum class Stop { kNone, kEnd, kAgain };
    Stop stop() const { return stop_; }

private:
    std::int64_t range_;
    std::int64_t& new_units_;
    std::int64_t& requested_;
    std::int64_t include_reads_ = 0;
    bool reads_refused_ = false;
    Stop stop_ = Stop::kNone;
    FixedText<4> keyword_;  // the keyword field as last read

    bool stopped() const { return stop_ != Stop::kNone; }

    // One scan of a line: the statements counted so far, the count that an
    // include file's statements took over, the faults met.
    struct Scan {
        const FixedText<80>& line;
        const Origin& origin;
        int depth;
        std::int64_t statements = 0;
        std::int64_t skip = 0;
        std::int64_t faults = 0;
    };

    // Scans one line. After an include file the line is scanned again from its
    // start, passing over the statements up to the include statement, so that
    // those after it are applied in their order.
    void scan_line(const FixedText<80>& line, int depth, Block& block, const Origin& origin) {
        const Block at_start = block;
        Scan scan{line, origin, depth};
        for (;;) {
            block = at_start;
            scan.statements = 0;
            scan.faults = 0;
            if (!statements(scan, block) || stopped()) return;
        }
    }

    // The statements of one scan; true when an include file was read and the
    // line is to be scanned again.
    bool statements(Scan& scan, Block& block) {
        FixedText<80> work = scan.line;
        std::int64_t found = 0;
        float number = 0.0f;
        B_FREAD(0, kTakeLine, found, number, work);
        for (;;) {
            if (stopped()) return false;
            FixedText<80> field;
            if (block.kind != BlockKind::kNone) {
                B_FREAD(0, kQuietNumber, found, number, field);
                if (found == 1) {
                    if (!take(scan, block, number)) return false;
                    continue;
                }
                if (found == 0) return false;  // the block goes on on the next line
                // A keyword ends the block and starts a statement.
                B_FREAD(0, kQuietTextAgain, found, number, field);
                if (found != 3) return fault(scan, chg::kBadField);
                block = Block{};
            } else {
                B_FREAD(0, statement_request(kQuietText), found, number, field);
                if (found == 0) return false;
                if (found == 1) {
                    // A number where a keyword belongs (left by a repeat count).
                    fault(scan, chg::kUnknownKeyword);
                    continue;
                }
                if (found != 3) return fault(scan, chg::kBadField);
            }

            FixedText<4> keyword(field.view().substr(0, 4));
            std::int64_t identifier = 0;
            std::int64_t position = 0;
            std::int64_t slot = 0;
            B_CHGKEY(range_, keyword, identifier, position, slot);
            keyword_ = keyword;
            if (position == 0) {
                const BlockKind kind = keyword == "XY" ? BlockKind::kXy
                                       : keyword == "XR" ? BlockKind::kXr
                                       : keyword == "DA" ? BlockKind::kDa
                                                         : BlockKind::kNone;
                if (scan.depth > 0 && kind != BlockKind::kNone) {
                    block = Block{kind, 1, false};
                    continue;
                }
                fault(scan, chg::kUnknownKeyword);
                if (stopped()) return false;
                pass_over_value();
                continue;
            }
            ++scan.statements;

            if (position == kIncludeStatementPosition) {
                B_FREAD(0, statement_request(kQuietText), found, number, field);
                if (found == 0) return fault(scan, chg::kIncludeName);
                if (found != 3) return fault(scan, chg::kBadField);
                if (scan.statements <= scan.skip) continue;  // read before
                if (include(scan, field)) {
                    scan.skip = scan.statements;
                    return true;
                }
                continue;
            }

            B_FREAD(0, statement_request(kQuietNumber), found, number, field);
            if (found != 1) {
                fault(scan, chg::kNoValue);
                if (found == 0 || stopped()) return false;
                // The faulty value is passed over as a text; the statements
                // after it still apply.
                B_FREAD(0, kQuietTextAgain, found, number, field);
                if (found != 3) return false;
                continue;
            }
            if (scan.statements <= scan.skip) continue;  // applied before the include file
            // A value of more than ten digits on a side of the point reads as
            // 0: the statement is refused by its item rather than applied.
            if (fread_number_too_long()) {
                fault(scan, chg::kTooManyDigits, identifier);
                if (stopped()) return false;
                continue;
            }
            apply(scan, identifier, slot, number);
        }
    }

    // The value after a keyword the table does not hold: a number or a text,
    // passed over with it.
    static void pass_over_value() {
        FixedText<80> field;
        std::int64_t found = 0;
        float number = 0.0f;
        B_FREAD(0, kQuietNumber, found, number, field);
        if (found < 0) B_FREAD(0, kQuietTextAgain, found, number, field);
    }

    void apply(Scan& scan, std::int64_t identifier, std::int64_t slot, float value) {
        if (range_ == kWholeTable && slot == kUnitsSlot) {
            const std::int64_t units = as_integer(value);
            if (units < 1 || units > 3) {
                fault(scan, chg::kUnitSystem);
                return;
            }
            if (static_cast<float>(units) != UNIT_SYSTEM_SLOT()) new_units_ = units;
            requested_ = units;
            return;
        }
        if (range_ == kWholeTable && slot == kTraceSlot) {
            // Remembered for the run, so the input assignment's copy of the
            // option lines keeps it.
            std::string_view area;
            for (const TraceArea& t : kTraceAreas)
                if (t.value == as_integer(value)) area = t.area;
            set_trace_switch(area);
            return;
        }
        if (range_ == kWholeTable && slot == kLanguageSlot) {
            std::int64_t status = 0;
            const std::int64_t language = as_integer(value);
            B_CHGLAN(1, language, status);
            if (status != 0) {
                fault(scan, chg::kLanguage);
                return;
            }
            // Item 24 numbers the languages in its own order.
            if (identifier > 0) RAW_INPUT(identifier) = input_item_of_language(kStatementLanguages[language - 1]);
            COMPONENT_MASTER.words(slot) = value;
            return;
        }
        if (identifier > 0) RAW_INPUT(identifier) = value;
        if (slot > 0) COMPONENT_MASTER.words(slot) = value;
    }

    // One value of an array block; false when the rest of the line is dropped.
    bool take(Scan& scan, Block& block, float value) {
        ++block.element;
        switch (block.kind) {
            case BlockKind::kXr:
                COMPONENT_MASTER.words(kXrSlots[block.element - 1]) = value;
                if (block.element < kXrElements) return true;
                // All XR slots filled: the rest of the line is dropped and the
                // next line holds statements.
                block = Block{};
                return false;
            case BlockKind::kXy:
            case BlockKind::kDa: {
                const bool xy = block.kind == BlockKind::kXy;
                if (block.element <= (xy ? kXyElements : kDaElements)) {
                    (xy ? CHANGE_ARRAY_40(block.element) : CHANGE_ARRAY_30(block.element)) = value;
                } else if (!block.overflow) {
                    block.overflow = true;
                    fault(scan, chg::kBlockFull);
                }
                return true;
            }
            case BlockKind::kNone: break;
        }
        return true;
    }

    // An include file, read whole and closed before its lines are applied
    // (so that include files within it open the same unit). True when it was
    // read.
    bool include(Scan& scan, const FixedText<80>& field) {
        const std::string name = field.str();
        if (!plain_name(name)) return fault(scan, chg::kIncludeName);
        if (scan.depth >= kIncludeDepth) return fault(scan, chg::kIncludeLimit);
        if (include_reads_ >= kIncludeReads) {
            // Reported at the first file refused; every later one is refused too.
            if (!reads_refused_) fault(scan, chg::kIncludeLimit);
            reads_refused_ = true;
            return false;
        }

        FixedText<8> file_name(name);
        FixedText<8> type("ZTI");
        std::int64_t folder = 2;
        std::int64_t status = 1;
        for (std::int64_t choice : {2, 5}) {
            folder = choice;
            std::int64_t option = choice;
            B_SYSSRV(3, status, file_name.c, 8, type.c, 8, nullptr, 0, option);
            if (status == 0) break;
        }
        const std::int64_t unit = IO_UNITS(io::kIncludeFile);
        if (status == 0) B_OPENF(1, unit, file_name.view(), "ZTI", folder, 0, 0, "DFSEORZZ", status);
        if (status != 0) {
            B_LINE(99, "5", 0, PAGE_STREAM, 0, "W00L08", 0, file_name, 0);
            prompt_page("PPU", "G_MA0058");
            return fault(scan, chg::kIncludeMissing);
        }

        // The file ends at its end or at its first blank line.
        std::vector<FixedText<80>> lines;
        for (;;) {
            FixedText<80> line;
            std::int64_t found = 0;
            float number = 0.0f;
            B_FREAD(unit, kTakeLine, found, number, line);
            if (found != kTakeLine) break;
            B_UPCASE(line, kLineWidth);
            lines.push_back(line);
        }
        B_OPENF(2, unit, file_name.view(), "ZTI", folder, 0, 0, "DFSEORZZ", status);
        ++include_reads_;

        Block block;
        for (std::size_t i = 0; i < lines.size() && !stopped(); ++i) {
            Origin origin = scan.origin;
            origin.file = name;
            origin.file_line = static_cast<std::int64_t>(i) + 1;
            if (!origin.chain.empty()) origin.chain += "/";
            origin.chain += name + ":" + std::to_string(i + 1);
            scan_line(lines[i], scan.depth + 1, block, origin);
        }
        return true;
    }

    // A faulty statement. While a person is at the editor, its error page
    // shows the page of the line and the keyword met, and the person's
    // reply may end the change codes or have the edited lines applied from
    // line 1 (stop() tells). Otherwise, or when the page is cancelled, the
    // statement is skipped with message 2005 and the host console, once per
    // run (the same fault of the same line in the same place counts once,
    // and is not shown again). Answers false, so that a scan can end with it.
    bool fault(Scan& scan, std::int64_t reason, std::int64_t item = 0) {
        ++scan.faults;
        const std::string key = std::to_string(scan.origin.main_line) + "|" + scan.origin.chain + "|" +
                                std::to_string(scan.faults) + "|" + std::to_string(reason);
        if (g_reported.keys.count(key) != 0) return false;
        if (change_editor_live()) {
            switch (edit_change_lines(kChangeErrorPage, change_page_of(scan.origin.main_line), keyword_)) {
                case ChangeEdit::kEnded: stop_ = Stop::kEnd; return false;
                case ChangeEdit::kApply: stop_ = Stop::kAgain; return false;
                case ChangeEdit::kCancelled: break;
            }
        }
        g_reported.keys.insert(key);

        // A value too long to read is told with the input item it was for.
        if (reason == chg::kTooManyDigits)
            B_MESSAG(msg::kChangeCodeValueTooLong, msg::kError, 0, 0, 0, static_cast<float>(scan.origin.main_line),
                     static_cast<float>(item), 0.0f, 0.0f);
        else
            B_MESSAG(msg::kChangeCodeSkipped, msg::kError, 0, 0, 0, static_cast<float>(scan.origin.main_line),
                     static_cast<float>(reason), 0.0f, 0.0f);
        ornith_console_line((std::string("VANTO - Change code skipped: ") + reason_text(reason)).c_str());
        char where[96];
        if (scan.origin.file.empty()) {
            std::snprintf(where, sizeof where, "VANTO - in change-code line %lld:",
                          static_cast<long long>(scan.origin.main_line));
        } else {
            std::snprintf(where, sizeof where, "VANTO - in include file %s, line %lld (change-code line %lld):",
                          scan.origin.file.c_str(), static_cast<long long>(scan.origin.file_line),
                          static_cast<long long>(scan.origin.main_line));
        }
        ornith_console_line(where);
        ornith_console_line((" " + std::string(scan.line.trimmed().substr(0, kLineWidth - 1))).c_str());
        return false;
    }
};

}  // namespace

void B_CHANGE(std::int64_t source, std::int64_t& new_units, std::int64_t range, std::int64_t& requested) {
    send_trace(1, " B_CHANGE - Processing change codes");
    CURRENT_COMPONENT() = 0.0f;
    new_units = 0;
    if (source < 1 && edit_change_lines(kChangeCodePage, 1, FixedText<4>()) == ChangeEdit::kEnded) return;
    // Every restart took a reply of the person's, so this ends with the
    // replies at the latest.
    for (;;) {
        ChangeRun run(range, new_units, requested);
        run.run();
        if (run.stop() != ChangeRun::Stop::kAgain) return;
    }
}

void B_CHGLAN(std::int64_t /*mode*/, std::int64_t language, std::int64_t& status) {
    status = 1;
    if (language >= 1 && language <= 6) {
        FixedText<8> name(kLanguageCheckFiles[language - 1]);
        FixedText<8> type("PDA");
        std::int64_t folder = 1;
        B_SYSSRV(3, status, name.c, 8, type.c, 8, nullptr, 0, folder);
    }
    if (status != 0) {
        status = 1;
        prompt_page("PFU", "G_MA0067");
    }
}
