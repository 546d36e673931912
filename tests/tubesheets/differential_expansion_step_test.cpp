// The search step of the allowable differential expansion: the trial value,
// the phase and the two limits per condition.
#include <array>
#include <cstdint>
#include <cstdio>

#include "common/component_master.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "services/message_recorder.h"
#include "materials/lookup_fixture.h"
#include "tubesheets/asme/differential_expansion_step.h"

namespace {

using Table = std::array<std::int64_t, kStepTableEntries>;

// A table with one failed check (sub-case, load case, check); all 0 = none.
Table failed_at(int sub_case = 0, int load_case = 0, int check = 0) {
    Table t{};
    if (sub_case > 0) t[step_entry(sub_case, load_case, check)] = 1;
    return t;
}

class SearchStep : public lookup_test::LookupRun {
protected:
    void SetUp() override {
        LookupRun::SetUp();
        reset_run_state();
        clear_message_table();
        CURRENT_COMPONENT() = 11;
    }
    void TearDown() override {
        LookupRun::TearDown();
        COMPONENT_MASTER = {};
    }
};

// One call from a given state (limits start at 99 to show what is written).
TEST_F(SearchStep, OneCall) {
    const struct {
        const char* name;
        std::int64_t phase, n, condition;
        float x, step;
        Table table;
        std::int64_t phase_after;
        float x_after, upper, lower;
    } cases[] = {
        // Phase 1, nothing failed: x 0 -> 0.001 in, nothing stored.
        {"phase 1 passes", 1, 4, 1, 0.0f, 0.001f, failed_at(), 1, 0.001f, 99, 99},
        // Failure at the first trial: upward limit 0 - 0.001, x back to 0, phase 2.
        {"phase 1 fails at 0", 1, 4, 1, 0.0f, 0.001f, failed_at(4, 4, 7), 2, 0.0f, -0.001f, 99},
        // Failure at 0.5 in: the last passing trial 0.499 in.
        {"phase 1 fails later", 1, 4, 2, 0.5f, 0.001f, failed_at(1, 1, 1), 2, 0.0f, 0.499f, 99},
        // Phase 2 passes: x 0 -> -0.025 mm.
        {"phase 2 passes", 2, 4, 1, 0.0f, 0.025f, failed_at(), 2, -0.025f, 99, 99},
        // Phase 2 fails at -1.0 mm: downward limit -1.0 + 0.025 = -0.975 mm; x kept.
        {"phase 2 fails", 2, 4, 1, -1.0f, 0.025f, failed_at(2, 3, 5), 3, -1.0f, 99, -0.975f},
        // Finished or not started: nothing changes.
        {"phase 3", 3, 4, 1, 0.3f, 0.001f, failed_at(1, 1, 1), 3, 0.3f, 99, 99},
        {"phase 0", 0, 4, 1, 0.3f, 0.001f, failed_at(1, 1, 1), 0, 0.3f, 99, 99},
        // A failure in load case 5 is not read when n = 4, it is when n = 5.
        {"above n", 1, 4, 1, 0.0f, 0.001f, failed_at(3, 5, 2), 1, 0.001f, 99, 99},
        {"at n", 1, 5, 1, 0.0f, 0.001f, failed_at(3, 5, 2), 2, 0.0f, -0.001f, 99},
        // n above the table's 13 cases reads the 13 and no further.
        {"n above 13", 1, 20, 1, 0.0f, 0.001f, failed_at(4, 13, 7), 2, 0.0f, -0.001f, 99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reset_run_state();
        const int slot = 127 + static_cast<int>(c.condition);
        ZARR27(slot) = ZARR28(slot) = 99;
        std::int64_t phase = c.phase;
        float x = c.x;
        B_UHXSTP(c.table.data(), phase, c.n, x, c.step, c.condition);
        EXPECT_EQ(phase, c.phase_after);
        EXPECT_NEAR(x, c.x_after, 1e-7f);
        EXPECT_NEAR(ZARR27(slot), c.upper, 1e-7f);
        EXPECT_NEAR(ZARR28(slot), c.lower, 1e-7f);
        // The other condition's slot is never touched.
        EXPECT_EQ(ZARR27(slot == 128 ? 129 : 128), 0.0f);
    }
}

// A whole search as the analysis runs it: the exchanger takes up to 0.003 in
// upward and down to -0.002 in; the limits of condition 2 land in slot 129.
TEST_F(SearchStep, WholeSearch) {
    std::int64_t phase = 1;
    const std::int64_t n = 13, condition = 2;
    const float step = 0.001f;
    float x = 0.0f;
    int repetitions = 0;
    while ((phase == 1 || phase == 2) && repetitions < 100) {
        ++repetitions;
        const bool fails = x > 0.0035f || x < -0.0025f;
        const Table t = fails ? failed_at(1, 13, 3) : failed_at();
        B_UHXSTP(t.data(), phase, n, x, step, condition);
    }
    EXPECT_EQ(phase, 3);
    // 0, 1, 2, 3, 4 (fails); 0, -1, -2, -3 (fails): 9 repetitions.
    EXPECT_EQ(repetitions, 9);
    EXPECT_NEAR(ZARR27(slot::kTubesheetShellSide), 0.003f, 1e-6f);
    EXPECT_NEAR(ZARR28(slot::kTubesheetShellSide), -0.002f, 1e-6f);
    EXPECT_EQ(count("Message,"), 0) << message_lines();
}

// No check ever fails: after 2000 steps the search takes the trial just
// passed as the limit (2000 x 0.001 = 2 in; 2000 x 0.025 = 50 mm) and records
// message 2002, loop 40, once per run.
TEST_F(SearchStep, SearchWithoutFailureStops) {
    const struct {
        const char* name;
        float step, limit, tol;
    } cases[] = {
        {"inch", 0.001f, 2.0f, 1e-3f},
        {"millimetre", 0.025f, 50.0f, 1e-2f},
    };
    const Table none = failed_at();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (std::int64_t condition = 1; condition <= 2; ++condition) {
            std::int64_t phase = 1;
            float x = 0.0f;
            int repetitions = 0;
            while ((phase == 1 || phase == 2) && repetitions < 10000) {
                ++repetitions;
                B_UHXSTP(none.data(), phase, 13, x, c.step, condition);
            }
            EXPECT_EQ(phase, 3);
            // 2001 trials each way (0 to 2000 steps).
            EXPECT_EQ(repetitions, 2 * 2001);
            EXPECT_NEAR(ZARR27(127 + condition), c.limit, c.tol);
            EXPECT_NEAR(ZARR28(127 + condition), -c.limit, c.tol);
        }
    }
    // Once in the run, for the analysis's component.
    EXPECT_EQ(count("Message,Error;2002;11;40.000000; 0;2000.000000;"), 1) << message_lines();
    EXPECT_EQ(count("Message,"), 1) << message_lines();
}

// A search that fails early after a long one still counts from 0: the bound
// is per direction, not per run.
TEST_F(SearchStep, StepCountRestartsWithEachDirection) {
    const Table none = failed_at();
    std::int64_t phase = 1;
    float x = 0.0f;
    for (int i = 0; i < 1999; ++i) B_UHXSTP(none.data(), phase, 13, x, 0.001f, 1);
    EXPECT_EQ(phase, 1);
    const Table fail = failed_at(1, 1, 1);
    B_UHXSTP(fail.data(), phase, 13, x, 0.001f, 1);
    EXPECT_EQ(phase, 2);
    EXPECT_NEAR(ZARR27(slot::kSideExtra), 1.998f, 1e-3f);
    // 1999 downward steps pass without reaching the bound.
    for (int i = 0; i < 1999; ++i) B_UHXSTP(none.data(), phase, 13, x, 0.001f, 1);
    EXPECT_EQ(phase, 2);
    EXPECT_EQ(count("Message,"), 0) << message_lines();
}

}  // namespace
