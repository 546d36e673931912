// The allowable-load tables of the tube-to-tubesheet joint pages list the
// joint's own column of the efficiency table and no other: another joint
// type's allowable says nothing of this joint. Read over every shipped
// example's report, one run each.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "report_lines.h"

namespace {

// The column numbers of the allowable-load rows of each joint page of a
// report, each with the page's own column (0 where the joint type has none).
struct ColumnRow {
    int own = 0;
    int column = 0;
    std::string line;
};

std::vector<ColumnRow> joint_column_rows(const std::vector<std::string>& lines) {
    static const std::regex own_column(R"(\(efficiency-table column (\d+)\))");
    // The column headings of the three table layouts: "Lmax,test",
    // "Allowable ... f", "Allowable ... fr".
    static const std::regex heading(R"(Lmax,test|Allowable +fr? )");
    static const std::regex row(R"(^ (?:Joint column)? *(\d{1,2}) +(-|\d))");
    std::vector<ColumnRow> rows;
    int own = 0;
    bool in_table = false;
    for (const std::string& line : lines) {
        std::smatch m;
        if (line.find("JOINT LOADS") != std::string::npos) own = 0;
        if (std::regex_search(line, m, own_column)) own = std::stoi(m[1].str());
        if (std::regex_search(line, heading)) {
            in_table = true;
            continue;
        }
        if (!in_table) continue;
        if (std::regex_search(line, m, row))
            rows.push_back({own, std::stoi(m[1].str()), line});
        else
            in_table = false;
    }
    return rows;
}

}  // namespace

TEST(JointOwnColumn, NoJointPageListsAnotherColumnsAllowable) {
    int checked = 0;
    for (const std::string& example : shipped_example_names()) {
        for (const ColumnRow& r : joint_column_rows(example_report_lines(example))) {
            EXPECT_EQ(r.column, r.own) << example << ": " << r.line;
            ++checked;
        }
    }
    // The examples' joint pages do list their own columns (BEM_CS, NEP_DIV2:
    // column 8 of an expanded joint; BEM_DBL's TEMA page).
    EXPECT_GT(checked, 3);
}

// The reader finds the rows of each layout and the page's own column.
TEST(JointOwnColumn, ReaderFindsEachLayout) {
    const std::vector<std::string> lines = {
        " TUBE-TO-TUBESHEET JOINT LOADS, 8 CASES",
        " Tube joint type 3: expanded (efficiency-table column 8)",
        "                     f        Lmax        f,test   Lmax,test",
        " Joint column  5  0.55        2564           0.7        3263",
        " Joint column  8     -           -             -           -",
        " * largest load over this Lmax",
        " TUBE-TO-TUBESHEET JOINT LOADS",
        " Tube joint type 1: expanded (efficiency-table column 10)",
        " f = allowable / factored     f      Allowable           f      Allowable",
        " 10                           -              -           -              -",
        " Cases 1-4 design",
        " ALLOWABLE JOINT LOADS",
        "                              fr       Allowable        fr       Allowable",
        "  7                        0.55           1031         0.7           1312",
    };
    const std::vector<ColumnRow> rows = joint_column_rows(lines);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ((std::vector<int>{rows[0].own, rows[0].column}), (std::vector<int>{8, 5}));
    EXPECT_EQ((std::vector<int>{rows[1].own, rows[1].column}), (std::vector<int>{8, 8}));
    EXPECT_EQ((std::vector<int>{rows[2].own, rows[2].column}), (std::vector<int>{10, 10}));
    // A page whose joint type names no column: own 0.
    EXPECT_EQ((std::vector<int>{rows[3].own, rows[3].column}), (std::vector<int>{0, 7}));
}
