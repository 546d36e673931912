// The results-transfer file: the host names it, the run appends to it. While
// it is not open every result writer leaves its line out.
#pragma once

#include <cstdio>

extern std::FILE* RESULTS_FILE;

// Opens `path` for appending (created when missing); a failed open leaves
// RESULTS_FILE null and is not reported.
void open_results_file(const char* path);
// Closes the file when it is open.
void close_results_file();
