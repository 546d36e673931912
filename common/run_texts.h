// The engine's blank-padded copies of the run's folders and names, filled by
// the folder set-up before anything else of the run reads them.
#pragma once

#include "common/fixed_text.h"

struct RunFoldersBlock {
    FixedText<256> install;      // ends in its separator
    FixedText<256> temp;         // scratch and hand-over files
    FixedText<256> work;         // folder of the input file
    FixedText<256> host_data;    // host data folder (standard tables)
};
extern RunFoldersBlock RUN_FOLDERS;

struct RunNamesBlock {
    FixedText<2> run_kind;       // always "2"
    FixedText<256> base_name;    // input file name without its extension
    FixedText<256> run_mode;     // run-mode text of the entry point
};
extern RunNamesBlock RUN_NAMES;

struct RunJobBlock {
    FixedText<6> job;            // first six characters of the job name
};
extern RunJobBlock RUN_JOB;
