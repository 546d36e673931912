// The change-code editor: the 18 change-code lines on the screen window,
// nine to a page, for a person to edit before they are applied (page
// B_SC0016) or after a statement could not be applied (page B_SC0065, which
// names the keyword met). Each line of a page is an input area holding its
// line; what is typed over it replaces the line.
//
// The person's replies come from the host (platform/screen_replies.h: qel
// --change-replies). A page that gets no reply is cancelled at once, so the
// editor never waits: without replies the lines stay as they are.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/fixed_text.h"

// Form keys of the editor's pages. They live in a form family of their own,
// the screen pages (B_SC): the report's form family B_MA uses numbers 16 and
// 65 for report pages.
constexpr std::string_view kChangeCodePage = "B_SC0016";
constexpr std::string_view kChangeErrorPage = "B_SC0065";

// How an editing session ended.
enum class ChangeEdit {
    kCancelled,  // a page got no reply: the lines stay as the replies before left them
    kEnded,      // F3 while no unit-system defaults were set (LENGTH_PER_INCH 0): apply nothing more
    kApply,      // the lines, closed up, are to be applied from line 1
};

// True while the host holds replies for the editor's pages, that is while a
// person answers them.
bool change_editor_live();

// The page of change-code line `line`: 1 for lines 1-9, 2 for lines 10-18.
std::int64_t change_page_of(std::int64_t line);

// Shows page `page` as `form_key` (kChangeCodePage, or kChangeErrorPage with
// `keyword` the keyword field as read at the fault) and takes the person's
// replies until one ends the session. The reply key decides:
//   X          the page is shown again; what was typed is dropped
//   3 (F3)     kEnded while LENGTH_PER_INCH is 0, else as Enter
//   7 (F7)     the lines typed take their places, then the previous page
//              (B_SC0016; page 1 turns to page 2)
//   8 (F8)     the lines typed take their places, then the next page
//              (page 2 turns to page 1)
//   any other  the lines typed take their places, the 18 lines are closed up
//              (a blank line takes the next line below it that is not
//              blank) and kApply
// The reply's data line (the page's nine areas) goes through PAGE_LINE and
// the reply key through FORM_REPLY; PAGE_LINE holds its former text again
// when the session ends.
ChangeEdit edit_change_lines(std::string_view form_key, std::int64_t page, const FixedText<4>& keyword);
