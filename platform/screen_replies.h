// Stand-in for the person at the host window: the replies given to the
// engine's input screens (the change-code editor's pages).
//
// No screen ever waits for a person. The replies come from the file that the
// host setting `change_replies` names (qel --change-replies FILE), taken in
// order, one line per page shown; a page with no reply left, or with no file,
// is cancelled at once. What each page is answered goes to the host as a
// console line.
//
// Reply file, one reply a line; blank lines and lines beginning with "#" are
// skipped; keys may be written in any case:
//
//   KEY                        the key that sends the page
//   KEY | N: TEXT | N: TEXT    input area N (1, 2, ...) of the page typed over
//                              with TEXT before the key is pressed; "N:" alone
//                              clears the area
//
// Keys: enter (reply " "), F3 (reply "3"), F7 ("7"), F8 ("8"), X ("X"), and
// cancel (the page is cancelled, as when no reply is left). TEXT runs to the
// next "|" or the end of the line, blanks around it removed; a text longer
// than its area is cut to it.
#pragma once

#include <cstdint>

#include "platform/host_link.h"

// Reply results.
constexpr std::int64_t kScreenReplyGiven = 0;
constexpr std::int64_t kScreenReplyCancelled = -1;

// The next reply to the page `form_key` (8 characters). Given: `key`
// receives the reply character, and for each of the `area_count` input areas
// whose widths are `area_widths`, laid one after the other in `typed`,
// typed_flags[k] is 1 when area k + 1 was typed over (its text, blank-padded,
// in its place in `typed`) and 0 when it was left as it was. Cancelled:
// nothing is written.
PLATFORM_API std::int64_t screen_reply(const char* form_key, char* key, std::int64_t area_count,
                                       const std::int64_t* area_widths, char* typed, std::int64_t* typed_flags);

// The replies not yet given (0 with no file).
PLATFORM_API std::int64_t screen_replies_left();

// Forgets the replies already given: the next page starts again at the first
// reply of the file.
PLATFORM_API void screen_replies_reset();
