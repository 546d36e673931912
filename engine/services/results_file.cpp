#include "engine/services/results_file.h"

#include "common/run_reset.h"

std::FILE* RESULTS_FILE = nullptr;

void open_results_file(const char* path) {
    RESULTS_FILE = (path != nullptr && path[0] != '\0') ? std::fopen(path, "a") : nullptr;
}

void close_results_file() {
    if (RESULTS_FILE != nullptr) std::fclose(RESULTS_FILE);
    // Cleared so that no writer can reach a closed file between runs.
    RESULTS_FILE = nullptr;
}
