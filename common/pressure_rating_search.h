// The largest pressure at which a part, as built, passes every check of its
// analysis: found by running the analysis itself at trial pressures, so a
// rating is never one the same analysis refutes when the part is run at it.
//
// The checks are taken to pass below some pressure and fail above it. From
// the design pressure the search widens by doubling (or halving) until a
// passing and a failing pressure bracket the limit, then halves the bracket
// until it is no wider than the resolution. The rating is the passing end of
// the bracket; the failing end is kept so a caller (and a test) can show the
// part fails "a little above" it.
#pragma once

#include <functional>

struct PressureRating {
    double pressure = 0.0;       // largest pressure found to pass (0: none passes)
    double failing = 0.0;        // least pressure found to fail (0: none found below the cap)
    int runs = 0;                // analyses run
    bool capped = false;         // passes at the cap: the rating is the cap, not a limit found
    bool none_passes = false;    // fails down to the floor: the part holds no pressure
};

// passes(p): runs the analysis at pressure p and answers whether every check
// passes. start: the first trial (the design pressure, > 0). resolution: the
// width of the final bracket, in the pressure's unit (> 0). cap: the highest
// pressure tried (a rating above it is reported as the cap). A start <= 0 or a
// resolution <= 0 gives a rating of 0 with no run. At most max_runs analyses
// are run; the bracket reached then is returned.
PressureRating largest_passing_pressure(double start, double resolution, double cap,
                                        const std::function<bool(double)>& passes,
                                        int max_runs = 80);

// The same search, passes(p, failure_ends) told whether a failure at p ends
// the search, p then being the rating's failing pressure: a caller that needs
// only the pass or fail of the other trials can run that one in full.
PressureRating largest_passing_pressure_told(double start, double resolution, double cap,
                                             const std::function<bool(double, bool)>& passes,
                                             int max_runs = 80);
