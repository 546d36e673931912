// The MAWP table: a zero keeps the stored value, component numbers, the trace.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/mawp_table.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "common/trace_control.h"
#include "materials/mawp_table.h"
#include "test_support.h"

namespace {

class MawpTable : public ::testing::Test {
protected:
    void SetUp() override {
        capture_host();
        reset_run_state();
    }
    static std::vector<float> row(int n) {
        std::vector<float> r;
        for (int k = 1; k <= kMawpColumns; ++k) r.push_back(MAWP_TABLE(n, k));
        return r;
    }
};

TEST_F(MawpTable, TwoCallsMergeAndAZeroKeepsTheStoredValue) {
    // Design condition first, then the ambient (test) condition of tubesheet 12.
    MAWP(12.0f, 400.0f, 15000.0f, 120.0f, 0.0f, 0.0f, 0.0f);
    MAWP(12.0f, 0.0f, 0.0f, 0.0f, 70.0f, 20000.0f, 150.0f);
    EXPECT_EQ(row(12), (std::vector<float>{400.0f, 15000.0f, 120.0f, 70.0f, 20000.0f, 150.0f}));
    // A later call overwrites only what it gives; a negative value is stored.
    MAWP(12.0f, 0.0f, 0.0f, 135.5f, -1.0f, 0.0f, 0.0f);
    EXPECT_EQ(row(12), (std::vector<float>{400.0f, 15000.0f, 135.5f, -1.0f, 20000.0f, 150.0f}));
    // Columns are the six arrays of 200, one after another.
    EXPECT_EQ(MAWP_TABLE_BLOCK.value.data[2 * 200 + 11], 135.5f);
}

TEST_F(MawpTable, TheComponentNumberIsTruncatedAndKeptWithinTheTable) {
    MAWP(11.7f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f);
    EXPECT_EQ(row(11), (std::vector<float>{1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f}));
    MAWP(0.9f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f);
    MAWP(-3.0f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f);
    MAWP(201.0f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f);
    MAWP(200.0f, 8.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    for (float v : MAWP_TABLE_BLOCK.value) EXPECT_NE(v, 9.0f);
    EXPECT_EQ(MAWP_TABLE(200, 1), 8.0f);
    EXPECT_EQ(index_fault_count(), 0);
}

TEST_F(MawpTable, ANewRunStartsWithAnEmptyTable) {
    MAWP(5.0f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f);
    reset_run_state();
    EXPECT_EQ(row(5), std::vector<float>(6, 0.0f));
}

TEST_F(MawpTable, TheTraceShowsTheRowAsUpdated) {
    MAWP(12.0f, 400.0f, 15000.0f, 120.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_TRUE(host_texts(HOST_CONSOLE).empty());

    // The second option line: "TRAC" in word 21 and "MAWP" in word 25.
    TRACE_CONTROL.set_word(21, "TRAC");
    TRACE_CONTROL.set_word(25, "MAWP");
    CURRENT_COMPONENT() = 12.0f;
    MAWP(12.0f, 0.0f, 0.0f, 0.0f, 70.0f, 20000.0f, 150.0f);
    EXPECT_EQ(host_texts(HOST_CONSOLE),
              (std::vector<std::string>{
                  "     EXIT  MAWP - COMPONENT   12",
                  " MAWP   12      400.00  15000.00    120.00     70.00  20000.00    150.00",
              }));

    // "MAWP" on the first line alone does not switch it on.
    host_lines().clear();
    TRACE_CONTROL = {};
    TRACE_CONTROL.set_word(1, "TRAC");
    TRACE_CONTROL.set_word(2, "MAWP");
    MAWP(12.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_TRUE(host_texts(HOST_CONSOLE).empty());
}

}  // namespace
