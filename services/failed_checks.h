// Which of a run's messages are failures: an Error, or a message whose text
// line in the install folder's message texts (DAT/LAN/MESSAGES.ENG) carries
// the word "check" before its colon. The host's closing line and the
// report's list of failures both decide by these functions, from the same
// message lines.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

// The message texts file of an install folder (ending in "/").
std::string message_texts_file(const std::string& install_folder);

// The numbers of the lines of the message texts file `path` flagged
// "check"; none when the file cannot be read.
std::set<std::int64_t> failed_check_numbers(const std::string& path);

// Whether one line of the message texts file is flagged "check": a number,
// then words before the first colon, one of them "check".
bool flags_failed_check(std::string_view line);

// A message is a failure when it is an Error or reports a failed check.
bool message_is_failure(bool error, std::int64_t number, const std::set<std::int64_t>& failed_checks);

// The word a list of the run's messages leads a line with: "Failed check"
// for a failed check the engine recorded under a milder kind (a Warning,
// Limit, ...), so it reads as the failure it is; else the kind's own word
// ("Error", "Limit", "Warning", "Suggestion", "Note").
std::string listed_kind(std::string_view kind, bool failed_check);

// Where a line of that word stands in the lists: Errors first, then the
// failed checks, then Limits, Warnings, Suggestions and Notes (0 to 5; 6 for
// a word none of these).
int listed_kind_order(std::string_view listed);
