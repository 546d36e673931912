// The report's lists of the run's messages, its last pages: first every Error
// and every failed check the run recorded, with the part and the two values of
// its message line, so the signed report names what the host's closing line
// names; then every other message (Limits, Warnings, Suggestions, Notes), so
// the signed report holds all the console says. The lines are the message
// lines the host reads, judged by the same flags (services/failed_checks.h).
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/message_table.h"
#include "services/message_texts.h"

// The lines of the list: "<kind> <number>, <part> (<component>): <text>",
// the message's text with its values in their units of unit system `units`
// (as the host words it), broken at blanks into lines of at most 78
// characters, the later ones indented; Errors first, then the failed checks
// (kind "Failed check", whatever milder kind recorded them), each kind in the
// run's order; a line sent again word for word (a finding recorded again by
// a repeated design pass) is listed once, as the host lists it. `texts` holds the texts of the sent
// numbers; the failed-check flags are theirs.
std::vector<std::string> failure_rows(const std::vector<MessageTableBlock::Sent>& sent,
                                      const MessageTexts& texts, int units, int design_code);

// The same lines for the messages that are not failures (Limits, Warnings,
// Suggestions, Notes, in that order, each kind in the run's order; a line
// sent again word for word listed once).
std::vector<std::string> other_message_rows(const std::vector<MessageTableBlock::Sent>& sent,
                                            const MessageTexts& texts, int units, int design_code);

// Writes the two lists (forms "B_DN0086", the failures, and "B_DN0087", the
// other messages; 16 lines a page; one page that says none was recorded when
// a list is empty) from the messages the run has sent so far, judged and
// worded by the install folder's message texts.
void write_failed_checks_page(std::string_view destination);
