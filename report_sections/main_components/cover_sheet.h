// The report's first sheet: a title block (the job, the date of the run, the
// job's title lines, room to write the item, the revision and who prepared
// and who checked the report) and the design conditions of each side as the
// run holds them, so that a reader finds what the exchanger was designed for
// before its parts' pages. The code basis follows on the same sheet.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The title lines as rows of the title block, in order: blank lines, lines
// beginning "!!!!" (a blank title) and the trace option "TRACE=" are left
// out; a line longer than `width` is carried on the next row, cut at its last
// blank within the width (inside a word only where it has none).
std::vector<std::string> cover_title_rows(const std::vector<std::string>& lines, std::size_t width);

// Writes the title block ("B_DN0005") and the design conditions ("B_DN0006").
// The date is the run's (run_date_text); pressures are shown in the input's
// pressure unit, as the input gives them, temperatures, allowances and the
// MDMT in the run's units.
void write_cover_sheet(std::string_view destination);
