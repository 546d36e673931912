#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "common/pressure_rating_search.h"

namespace {

struct RatingCase {
    const char* what;
    double limit;       // the analysis passes at p <= limit
    double start;       // design pressure
    double resolution;
    double cap;
    double expected_low;   // the rating is within [expected_low, limit]
    bool capped;
    bool none_passes;
};

// A part that holds up to `limit`: the rating lies within one resolution
// below the limit, and the pressure a resolution above it fails.
const RatingCase kCases[] = {
    // Holds more than its design pressure: 150 psi design, limit 213.3 psi, found to 0.1 psi.
    {"above design", 213.3, 150.0, 0.1, 15000.0, 213.2, false, false},
    // Fails at its design pressure: 4 N/mm2 design, limit 3.76 N/mm2, to 0.001 N/mm2.
    {"below design", 3.76, 4.0, 0.001, 400.0, 3.759, false, false},
    // Holds exactly its design pressure.
    {"at design", 240.0, 240.0, 0.05, 24000.0, 239.95, false, false},
    // Holds everything up to the cap: the cap is the rating and says so.
    {"capped", 1.0e9, 100.0, 0.1, 1000.0, 1000.0, true, false},
    // Holds nothing (a thermal case that fails at any pressure).
    {"none", -1.0, 100.0, 0.1, 10000.0, 0.0, false, true},
};

TEST(PressureRatingSearch, BracketsTheLimitToTheResolution) {
    for (const RatingCase& c : kCases) {
        auto passes = [&](double p) { return p <= c.limit; };
        PressureRating r = largest_passing_pressure(c.start, c.resolution, c.cap, passes);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(r.capped, c.capped);
        EXPECT_EQ(r.none_passes, c.none_passes);
        EXPECT_GE(r.pressure, c.expected_low - 1e-9);
        if (!c.capped && !c.none_passes) {
            EXPECT_LE(r.pressure, c.limit);
            EXPECT_GT(r.failing, c.limit);
            EXPECT_LE(r.failing - r.pressure, c.resolution + 1e-12);
        }
        if (c.none_passes) {
            EXPECT_EQ(r.pressure, 0.0);
        }
        EXPECT_LE(r.runs, 80);
    }
}

// A trial told that its failure ends the search, failing, is the last trial
// and the rating's failing pressure; the last trial, failing, was told so
// (a caller runs that one trial in full for its verdict). The last case
// ends at its run limit of 10: 100 passes, 200, 150 and 125 fail, 112.5 to
// 123.4375 pass, 124.21875 and 123.828125 (the tenth) fail.
TEST(PressureRatingSearch, TellsTheTrialWhoseFailureEndsIt) {
    struct Told {
        double p;
        bool ends, passed;
    };
    std::vector<RatingCase> cases(std::begin(kCases), std::end(kCases));
    cases.push_back({"run limit", 123.456789, 100.0, 1e-12, 1e6, 0.0, false, false});
    for (const RatingCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Told> trials;
        auto passes = [&](double p, bool ends) {
            trials.push_back({p, ends, p <= c.limit});
            return p <= c.limit;
        };
        const int max_runs = c.resolution < 1e-9 ? 10 : 80;
        const PressureRating r = largest_passing_pressure_told(c.start, c.resolution, c.cap, passes, max_runs);
        ASSERT_FALSE(trials.empty());
        for (std::size_t i = 0; i < trials.size(); ++i) {
            if (trials[i].ends && !trials[i].passed) {
                EXPECT_EQ(i + 1, trials.size());
                EXPECT_EQ(trials[i].p, r.failing);
            }
        }
        if (!trials.back().passed) {
            EXPECT_TRUE(trials.back().ends);
        }
    }
}

TEST(PressureRatingSearch, RefusesAStartOrResolutionThatIsNoPressure) {
    int runs = 0;
    auto passes = [&](double) { ++runs; return true; };
    EXPECT_EQ(largest_passing_pressure(0.0, 0.1, 100.0, passes).pressure, 0.0);
    EXPECT_EQ(largest_passing_pressure(100.0, 0.0, 1000.0, passes).pressure, 0.0);
    EXPECT_EQ(runs, 0);
}

TEST(PressureRatingSearch, StopsAtItsRunLimit) {
    int runs = 0;
    auto passes = [&](double p) { ++runs; return p <= 123.456789; };
    PressureRating r = largest_passing_pressure(100.0, 1e-12, 1e6, passes, 10);
    EXPECT_EQ(runs, 10);
    EXPECT_EQ(r.runs, 10);
    EXPECT_LE(r.pressure, 123.456789);
    EXPECT_GT(r.failing, 123.456789);
}

}  // namespace
