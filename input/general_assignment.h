// The data of the exchanger as a whole: general design data (B_ASGGEN), the
// fixed configuration of front end code 5 (B_ASGFHD) and the design factors of
// both sides (B_ASGFAC). The input assignment calls B_ASGGEN and B_ASGFHD
// before any component family and B_ASGFAC after the nozzles. Values stay in
// the input unit system.
#pragma once

// Design code, TEMA class, design and test conditions of both sides with their
// static heads, the side pressures of RUN_CONTROL in stress units, corrosion,
// radiography, heat treatment, material standard, weights and options.
void B_ASGGEN();
// Front end code 5 (item 201): forces the U-bundle configuration it implies
// and clears the parts such an exchanger does not have.
void B_ASGFHD();
// Test and design factors of the shell side (ZDIMI) and tube side (ZDIMJ).
void B_ASGFAC();

// The specific weights of the two sides' contents and of water (ZDIMY of the
// side slots, and of the kettle cylinder), again from the densities kept in
// ZDIMK of components 126 and 127, in the run's units: after a unit change.
void specific_weights_in_run_units();
