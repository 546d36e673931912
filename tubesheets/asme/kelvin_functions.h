// Kelvin functions of order 0 and their first derivatives, for the plate
// coefficients of the ASME tubesheet analyses (ASME VIII-1 UHX-13.5 and
// UHX-14.5, VIII-2 4.18): psi1, psi2, Za, Zd, Zv, Zm and Zw at the tubesheet
// parameter Xa.
//
// Each function takes its argument in double precision and returns single
// precision, rounded once from a double-precision result. Nothing is kept
// between calls.
#pragma once

#include <cstdint>

// n! for 0 <= n <= 30 from a table of constants; any other n gives 0.
void B_FACTRL(const std::int64_t& n, double& factorial);

float B_BER(const double& x);   // ber(x)
float B_BEI(const double& x);   // bei(x)
float B_BERP(const double& x);  // ber'(x)
float B_BEIP(const double& x);  // bei'(x)

// The same in double precision, before the rounding to single precision.
double kelvin_ber(double x);
double kelvin_bei(double x);
double kelvin_berp(double x);
double kelvin_beip(double x);
// All four at once, each exactly as its own function gives it (the four
// series are summed side by side).
void kelvin_four(double x, double& ber, double& bei, double& berp, double& beip);

// The number of power-series terms the engine has always summed at least:
// N = min(15, trunc(x/2 + 4)).
std::int64_t kelvin_term_count(double x);
