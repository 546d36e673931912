// WRC_INPUT: the input block of the WRC local-load run, 300 reals numbered
// from 1, rebuilt for every nozzle by the WRC driver (nozzles/wrc/wrc_driver.h)
// and handed word by word to the run (nozzles/wrc/wrc_run.h). Words without a
// name stay 0. Lengths, pressures and temperatures are in the run's units as
// COMPONENT_MASTER and RUN_CONTROL hold them (the side pressures in bar or
// kgf/cm2 under design code 3); loads, Kn, Kb, the mode and c1, c2 as the
// input gives them (lb, in-lb or N, N-mm).
#pragma once

#include "common/component_master.h"
#include "common/fixed_array.h"

constexpr int kWrcInputWords = 300;

struct WrcInputBlock {
    Array1<float, kWrcInputWords> w;
};
extern WrcInputBlock WRC_INPUT_BLOCK;

inline float& WRC_INPUT(std::int64_t word) { return WRC_INPUT_BLOCK.w(word); }

namespace wrcin {
constexpr int kShellKind = 177;          // 1 cylinder, 2 sphere (heads 5, 6, 7)
constexpr int kAttachmentType = 178;     // 2 round hollow attachment
constexpr int kShellInside = 179;        // used only when the host has no outside diameter
constexpr int kShellOutside = 180;
constexpr int kShellThickness = 181;
constexpr int kCorrosion = 182;          // of the nozzle's side
constexpr int kPadOutside = 183;
constexpr int kPadThickness = 184;       // the pad-increase mode writes the thickened pad back
constexpr int kNozzleInside = 185;       // stays 0
constexpr int kNozzleOutside = 186;
constexpr int kNozzleWall = 187;
constexpr int kDesignPressure = 188;
constexpr int kTemperature = 189;
constexpr int kJointEfficiency = 190;
constexpr int kAllowableGiven = 191;     // stays 0: computed by the run
constexpr int kShellMaterial = 192;
constexpr int kLoadFirst = 193;          // 193..198: P, Vc, VL, Mc, ML, Mt
constexpr int kRadialLoad = 193;         // P
constexpr int kCircumferentialShear = 194;  // Vc
constexpr int kLongitudinalShear = 195;  // VL
constexpr int kCircumferentialMoment = 196;  // Mc
constexpr int kLongitudinalMoment = 197;  // ML
constexpr int kTorsion = 198;            // Mt
constexpr int kKn = 199;
constexpr int kKb = 200;
constexpr int kMode = 201;
constexpr int kExternalPressure = 216;
constexpr int kAttachmentC1 = 239;
constexpr int kAttachmentC2 = 240;
}  // namespace wrcin

// WRC_FIT_SWITCH: 1 when the calculation driver runs nozzle-load method 6
// (array 20 of slot 130); never reset within a run.
inline float& WRC_FIT_SWITCH() { return ZARR20(slot::kTubesheetTubeSide); }
