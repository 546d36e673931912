#include "common/pressure_rating_search.h"

#include <cmath>

PressureRating largest_passing_pressure(double start, double resolution, double cap,
                                        const std::function<bool(double)>& passes, int max_runs) {
    return largest_passing_pressure_told(
        start, resolution, cap, [&](double p, bool) { return passes(p); }, max_runs);
}

PressureRating largest_passing_pressure_told(double start, double resolution, double cap,
                                             const std::function<bool(double, bool)>& passes, int max_runs) {
    PressureRating rating;
    if (!(start > 0.0) || !(resolution > 0.0) || !std::isfinite(start) || !std::isfinite(cap)) return rating;
    if (cap < start) cap = start;
    double low = 0.0;   // passes (0: none found yet)
    double high = 0.0;  // fails (0: none found yet)
    // A failure at p ends the search: the run limit is reached, or the
    // bracket it leaves is narrow enough, or (none passing yet) the halving
    // that follows falls below the resolution.
    auto run = [&](double p) {
        ++rating.runs;
        const bool ends =
            rating.runs >= max_runs || (low > 0.0 ? p - low <= resolution : 0.5 * p < resolution);
        return passes(p, ends);
    };
    if (run(start)) {
        low = start;
        while (rating.runs < max_runs) {
            if (low >= cap) {
                rating.pressure = cap;
                rating.capped = true;
                return rating;
            }
            double trial = std::fmin(2.0 * low, cap);
            if (run(trial)) {
                low = trial;
            } else {
                high = trial;
                break;
            }
        }
    } else {
        high = start;
        // Halving below the resolution cannot bracket a limit worth stating.
        while (rating.runs < max_runs) {
            double trial = 0.5 * high;
            if (trial < resolution) {
                rating.failing = high;
                rating.none_passes = true;
                return rating;
            }
            if (run(trial)) {
                low = trial;
                break;
            }
            high = trial;
        }
    }
    while (low > 0.0 && high > 0.0 && high - low > resolution && rating.runs < max_runs) {
        double middle = 0.5 * (low + high);
        if (run(middle)) {
            low = middle;
        } else {
            high = middle;
        }
    }
    rating.pressure = low;
    rating.failing = high;
    rating.none_passes = low <= 0.0;
    return rating;
}
