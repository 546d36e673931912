#include "common/run_texts.h"

#include "common/run_reset.h"

RunFoldersBlock RUN_FOLDERS;
RunNamesBlock RUN_NAMES;
RunJobBlock RUN_JOB;

static const RunReset reset_run_texts{[] {
    RUN_FOLDERS = {};
    RUN_NAMES = {};
    RUN_JOB = {};
}};
