// B_WARN: the input warnings. Checks the assigned input for combinations the
// design rules do not cover or that contradict each other and records one
// numbered message for each finding (both values 0); it changes no design
// data. The calculation driver calls it after the design basis, the unit
// defaults and the design-code 2 and 3 record.
#pragma once

#include <cstdint>

namespace warnmsg {
constexpr std::int64_t kNozzleOnShellEnd = 200;      // Warning (nozzle): a shell-side position check on a nozzle in the shell
constexpr std::int64_t kNozzleOrientation = 199;     // Warning (nozzle): a bottom nozzle of a horizontal unit, a rear-end nozzle of a vertical one
constexpr std::int64_t kNoBundlePressure = 510;      // Limit (0): no bundle or no TEMA class, above 3000 psi
constexpr std::int64_t kOutsideTemaScope = 508;      // Note (0): diameter above 100 in, D x P above 100000 or P above 3000 psi
constexpr std::int64_t kOutsideCodapScope = 673;     // Limit (0): design code 2 with a diameter above 100 in
constexpr std::int64_t kTemaClassCode = 131;         // Error (0): TEMA class code outside 1..4
constexpr std::int64_t kPartitionKind = 157;         // Error (0): no partition kind with more than 2 tube passes
constexpr std::int64_t kRunOption3 = 122;            // Warning (0): run option 3
constexpr std::int64_t kPackedHeadPressure = 314;    // Warning (0): packed floating head (W) above its TEMA pressure range
constexpr std::int64_t kPackedHeadTemperature = 315; // Warning (0): packed floating head (W) above 375 F
constexpr std::int64_t kPackedPressure = 320;        // Warning (0): outside-packed floating head (P) above 600 psi
constexpr std::int64_t kFlangeMate = 163;            // Error (flange): a standard flange (50 and above) facing a designed one
constexpr std::int64_t kTubesheetTemperature = 325;  // Warning (11): no tubesheet design temperature
constexpr std::int64_t kTubeWall = 141;              // Error (38): tube OD not above twice the wall
constexpr std::int64_t kTubePitch = 155;             // Error (38): tube pitch not above the tube OD
constexpr std::int64_t kHeadCode = 138;              // Error (2 or 3): a head code that is not valid
constexpr std::int64_t kKettlePasses = 216;          // Warning (38): kettle U-bundle, partition 3, 4 passes
constexpr std::int64_t kReducerOption = 60;          // Warning (212): ZDIMI(comp::kKettleReducer) above 1
constexpr std::int64_t kTubesheetMaterial = 100;     // Warning (11..14): material 1176
constexpr std::int64_t kTubesheetOption = 888;       // Warning (11): items 1003 = 3 with 1014 = 1
}  // namespace warnmsg

// Sends " B_WARN - Sending warning messages" as a level-1 trace line, then the
// checks; CURRENT_COMPONENT is left at the component of the last check that set
// one.
void B_WARN();
