// B_FITLOC: axial locations (ZDIMA, measured from the face of the front
// tubesheet) of the belts and expansion joint (115-117), the nozzles 61-70,
// the fittings 51-60 and the supports 47-50; B_FITPOS: the check of large
// openings near the shell and head-cylinder junctions of a fixed-tubesheet
// exchanger.
#pragma once

#include "common/fixed_array.h"

// Written by B_FITPOS, read by the fixed-tubesheet report pages. Elements 1..3
// of the first three arrays are components 1..3 (shell, front and rear head
// cylinder); elements 1..4 of the other four are the cases (1 front head
// cylinder, 2 shell at the front tubesheet, 3 shell at the rear tubesheet, 4
// rear head cylinder), holding the nozzle last warned for in that case.
struct DiscontinuityTable {
    Array1<float, 4> diameter;       // inside diameter D + 2 w
    Array1<float, 4> thickness;      // t - w
    Array1<float, 4> limit;          // 1.8 sqrt(D t)
    Array1<float, 4> edge_distance;  // e of the nozzle warned for
    Array1<float, 4> opening;        // ZDIMJ of that nozzle
    Array1<float, 4> opening_limit;  // 0.3 D of the case
    Array1<float, 4> case_limit;     // limit of the case
};
extern DiscontinuityTable DISCONTINUITY_TABLE;

// Called by the calculation driver in every pass of the geometry loop; works
// on COMPONENT_MASTER, RUN_CONTROL and RAW_INPUT in the run's length unit.
// Rules fill only locations that are not yet positive; the common-location
// step and B_FITPOS may still move a located nozzle. Ends with B_FITPOS.
void B_FITLOC();

// For EXCHANGER_TYPE 1 only: moves a nozzle larger than 0.3 D out of the band
// 1.8 sqrt(D t) from an unflanged junction (a head cylinder and its head
// assembly grow with a nozzle on them), or, for a location fixed by the user,
// records message 966 and the case's row of DISCONTINUITY_TABLE.
void B_FITPOS();
