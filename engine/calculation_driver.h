// The calculation driver: runs every calculation module of a design in its
// fixed order, with the loops and the single restart that tie them together.
//
//   pass        input processing, design basis and component set-up (the
//               restart comes back here)
//   geometry    shell, heads, kettle, tube holes, bundle, body flanges and
//               tubesheets, re-entered while a tubesheet-driven dimension
//               grows; without a tube bundle a single pass of its own
//   dimensions  overall and support dimensions, nozzles, fittings, nozzle
//               loads and elevations; a head whose nozzles ask for it is
//               calculated again
//   weights, supports (wind and seismic, vertical supports; the geometry
//   again from the body flanges once when the wind loads ask for it),
//   saddles (Zick analysis and saddle design), final modules and the
//   hand-over files "FORT63" and "FORT69".
//
// Every loop is bounded: the geometry by kGeometryPassLimit passes per
// calculation pass, the vertical supports by kVerticalSupportPassLimit passes
// and the saddle design by kSaddleRedoLimit repeats for each of its two
// reasons. A loop that its limit stops while it still asks for another pass
// records msg::kLoopLimit (Error, component 0) once per run, and the driver
// goes on with the values of the last pass.
#pragma once

#include <cstdint>

void B_bmain1();

constexpr std::int64_t kGeometryPassLimit = 20;
constexpr std::int64_t kVerticalSupportPassLimit = 6;
constexpr std::int64_t kSaddleRedoLimit = 3;

// The words of the calculation driver. Each run starts with all of them 0;
// the restart of a calculation pass keeps them, except the geometry passes
// and the two extra lengths, which belong to one pass.
struct CalculationDriverBlock {
    std::int64_t restart_done = 0;             // the one restart has happened
    std::int64_t saddle_redo_count = 0;        // repeats for a changed saddle width
    std::int64_t saddle_width_redo_count = 0;  // repeats for the wear-plate width
    std::int64_t flange_recompute_flag = 0;    // geometry recomputed from the body flanges
    std::int64_t front_redo_flag = 0;          // the front head is calculated again
    std::int64_t rear_redo_flag = 0;           // the rear head is calculated again
    std::int64_t vert_support_passes = 0;
    float ts_dimension_max = 0.0f;             // largest ZARR19(comp::kShell) seen in the geometry loop
    std::int64_t zick_redo_flag = 0;           // the Zick analysis repeated the support loop
    std::int64_t saddle_loads_redo = 0;        // wind and seismic again for the placed saddles
    std::int64_t div2_saddle_selector = 0;     // 2 runs the Division 2 saddle check
    std::int64_t design_code_copy = 0;         // DESIGN_CODE right after the input assignment
    std::int64_t nozzle_load_method = 0;
    float front_extra_length = 0.0f;           // no-bundle shell length additions
    float rear_extra_length = 0.0f;
    std::int64_t geometry_passes = 0;          // tubesheet tests made in this calculation pass
    std::int64_t limits_reported = 0;          // bit (loop - 1): its limit message is sent

    // What the modules hand back through their arguments.
    std::int64_t tubesheet_flag = 0;           // B_TSDRV: 1 a neighbouring part was thickened
    float support_offset = 0.0f;               // B_WINDQU (in and out), handed to BDVERSUP
    float support_comparison = 0.0f;           // the support offset of the pass before
    float again = 0.0f;                        // B_WINDQU: 1 design the body flanges again
    float saddle_width = 0.0f;                 // B_SADDES: the width its design started from
};
extern CalculationDriverBlock CALCULATION_DRIVER;
