// REPORT_LANGUAGE: the three-letter suffix of the vocabulary files of this run
// ("ENG", "FRE", "GER", "SPA", "ITA", "CHI"). Set by the services start-up from
// the language setting, by the language re-read after a change of language and
// by the output driver from the input; read by the shared file opener.
#pragma once

#include "common/fixed_text.h"

extern FixedText<3> REPORT_LANGUAGE;
