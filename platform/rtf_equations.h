// Formula texts of the RTF report library's stand-in.
//
// In RTF mode a report page writes a 13-character equation key ("EQUATION"
// and five digits) where the text report prints a formula; the library
// shows the formula. The formulas come from the table EQUATION.TAB in the
// folder of the page's template file (built from
// install/forms/equations.txt): one line per key, the key, one blank and
// the formula text.
#pragma once

#include <string>
#include <vector>

// Replaces every equation key in the laid lines of a page by its formula
// text. The text takes the key's columns and the blanks after it; a longer
// text moves the rest of the line right, one blank after the text. A key
// without a formula (or with no table in `folder`) stays as it is, and a
// console line names it.
void show_equation_texts(std::vector<std::string>& lines, const std::string& folder);

// The folder part of a template path ("" when it has none), ending in its
// separator.
std::string rtf_template_folder(const std::string& template_path);
