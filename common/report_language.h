// REPORT_LANGUAGE: the three-letter suffix of the vocabulary files of this run
// ("ENG", "FRE", "GER", "SPA", "ITA", "CHI"). Set by the services start-up from
// the language setting, by the language re-read after a change of language and
// by the output driver from the input; read by the shared file opener.
#pragma once

#include <string_view>

#include "common/fixed_text.h"

extern FixedText<3> REPORT_LANGUAGE;

// Input item 24 names the report language of a run by its own numbering:
// 1 English, 2 German, 3 Spanish, 4 French, 5 Italian, 8 Chinese; 6, 7 and
// every other positive number English; 0 or less none, and the language of
// the start-up stays. The suffix item 24 names ("" for none), and the item
// that names a suffix (English for one it does not know).
std::string_view language_of_input_item(float item);
float input_item_of_language(std::string_view language);
