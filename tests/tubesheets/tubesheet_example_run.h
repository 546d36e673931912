// One shipped example run in process through the entry point, in a folder
// of its own; the results-transfer file's text comes back.
#pragma once

#include <string>

#include "common/raw_input.h"
#include "engine/qel.h"
#include "test_support.h"

inline std::string run_tubesheet_example(const std::string& name) {
    capture_host();
    TempFolder work;
    ScopedTmpdir temp;
    RAW_INPUT_BLOCK = {};
    const std::string input = work.file(name + ".ZTT");
    write_file(input, read_file(std::string(QEL_SOURCE_DIR) + "/examples/" + name + ".ZTT"));
    const std::string results = work.file(name + ".ZTR");
    QEL(0, QEL_STAGED_INSTALL, input.c_str(), "batch", name.c_str(), results.c_str());
    return read_file(results);
}
