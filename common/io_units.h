// IO_UNITS: the engine's file units. The services start-up sets word k to
// 50 + k, so every user takes its unit number from here (units 51..100).
#pragma once

#include <cstdint>

#include "common/fixed_array.h"

constexpr int kIoUnitWords = 50;

struct IoUnitsBlock {
    Array1<std::int64_t, kIoUnitWords> unit;
};
extern IoUnitsBlock IO_UNITS_BLOCK;

inline std::int64_t& IO_UNITS(std::int64_t word) { return IO_UNITS_BLOCK.unit(word); }

// Named words.
namespace io {
constexpr int kShortReads = 1;      // 51: vocabulary files and other short-lived reads
constexpr int kComponentStore = 3;  // 53: the component store's scratch file
constexpr int kInterfaceFile = 4;   // 54: the input interface file
constexpr int kConsoleInput = 5;    // 55: interactive replies; 0 when none is read
constexpr int kReportOutput = 6;    // 56: report lines of the line composer
constexpr int kIncludeFile = 10;    // 60: change-code include files
constexpr int kStandardTables = 14; // 64: the standard data tables of run set-up
constexpr int kListing = 41;        // 91: listing copy of console lines
constexpr int kDeletionTest = 49;   // 99: existence-and-deletion service
}  // namespace io
