// The result tables of a flexible shell element, one column set: the six
// values 1 to 6 of every item of the tubesheet load-case component against
// the item's allowable stress, then the four values 7 to 10 against S_PS
// (primary plus secondary), each with the item's exceedance mark.
#include "report_sections/tubesheet_section/fse_tables.h"

#include <string>

#include "common/load_case_component_data.h"
#include "common/thick_joint_summary.h"
#include "report/line_output.h"
#include "report/page_start.h"
#include "report_sections/frame/page_frame.h"
#include "common/whole_number.h"

namespace {

// 80-character texts of VOCAB_BVOS: the title of column set s at
// 80 * (59 + s) (set 1 with the joint's corrosion allowance, set 2 without),
// and the note that a stress exceeds its allowable.
constexpr std::int64_t kRecordWidth = 80;
constexpr std::int64_t kSetTitleRecord = 59;
constexpr std::int64_t kExceedanceNoteOffset = 8720;
constexpr std::int64_t kTitleShown = 40;

std::string bvos_shown(std::int64_t offset) {
    std::string text(bvos_at(offset, kTitleShown));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Items shown: the whole part of the stored count, at most the items the
// result block holds.
std::int64_t items_shown() {
    const float count = TS_COM_RESULTS.count;
    if (!(count >= 1.0f)) return 0;
    if (count >= static_cast<float>(kLoadCaseItems)) return kLoadCaseItems;
    return whole_number(count);
}

std::string flag_text(char mark) { return std::string(1, mark == '*' ? '*' : ' '); }

void item_row(FramePage& page, std::int64_t set, std::int64_t i, std::string_view text_code, int first, int last,
              char mark) {
    const LoadCaseResultsBlock& r = TS_COM_RESULTS;
    page.bind("K").value("N00L01", static_cast<std::int64_t>(r.kind(i)));
    page.bind("item").text(text_code, r.title2(i).view());
    page.bind("result");
    for (int v = first; v <= last; ++v) page.value("E00L0200", r.result(v)(set, i));
    page.bind("mark").text("W00L01", flag_text(mark));
}

}  // namespace

void B_FSETAB(std::string_view destination, std::int64_t /*unread*/, std::int64_t column_set) {
    const std::int64_t set = column_set == 2 ? 2 : 1;
    const std::string title = bvos_shown(kRecordWidth * (kSetTitleRecord + set));
    const LoadCaseResultsBlock& r = TS_COM_RESULTS;
    const std::int64_t n = items_shown();

    B_PAGHDR(1, -2);
    FramePage page;
    page.bind("title").text("W00L40", title);
    page.bind("S1.5").value("E00L0200", 1.5f * THICK_JOINT_SUMMARY.allowable);
    page.bind("S_PS").value("E00L0200", THICK_JOINT_SUMMARY.secondary_limit);
    // The switches cover both sets, so the note stands on both sets' tables.
    page.bind("note");
    if (r.primary_flag == 1 || TS_COM_SECONDARY_FLAG == 1) page.text("W00L40", bvos_shown(kExceedanceNoteOffset));
    else page.text("W00L01", " ");
    page.bind("unit").label("D00L28");
    page.show(destination, "B_TE0001");
    for (std::int64_t i = 1; i <= n; ++i) {
        item_row(page, set, i, "W00L24", 1, 6, r.primary_mark(set, i));
        page.show(destination, "B_TE0003");
    }

    B_PAGHDR(1, -2);
    page.bind("title").text("W00L40", title);
    page.bind("unit").label("D00L28");
    page.show(destination, "B_TE0002");
    for (std::int64_t i = 1; i <= n; ++i) {
        item_row(page, set, i, "W00L40", 7, 10, r.secondary_mark(set, i));
        page.show(destination, "B_TE0004");
    }
}
