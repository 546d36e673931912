// The results-transfer file: the host names it, the run appends to it. While
// it is not open every result writer leaves its line out.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

extern std::FILE* RESULTS_FILE;

// Opens `path` for appending (created when missing); a failed open leaves
// RESULTS_FILE null and is not reported.
void open_results_file(const char* path);
// Closes the file when it is open. A write, flush or close of the file that
// failed in the run is told to the host (once), naming the file and why.
void close_results_file();
// A line that did not reach the file whole: told to the host once a run.
void note_results_write_failure(int error);
// After the close: leaves one entry per key among the lines this run wrote,
// the last one written (a scalar line, or an array header with its
// elements); message lines all stay. Earlier runs' lines are not touched.
void compact_results_file();
// The rule itself, on a run's text.
std::string compact_result_lines(std::string_view text);
