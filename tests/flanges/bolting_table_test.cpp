// The bolting data of the bolt series, always in inches and square inches.
#include <gtest/gtest.h>

#include "common/bolt_data_table.h"
#include "common/raw_input.h"
#include "common/bolting_table.h"

namespace {

struct Loaded {
    BoltColumn size{}, area{}, spacing{}, radial{}, edge{};
    std::int64_t rows = 0;
};

// Loads the series for the settings' default series `default_series`.
Loaded load(float series, float default_series, float design_code, float item_1245 = 0) {
    RAW_INPUT_BLOCK = {};
    RAW_INPUT(1245) = item_1245;
    float settings[200] = {};
    settings[66] = default_series;  // word 67
    Loaded t;
    B_BLTTAB(t.size, t.area, t.spacing, t.radial, t.edge, t.rows, ConstWordSpan(settings), series, design_code);
    RAW_INPUT_BLOCK = {};
    return t;
}

// Metric rows come back in inches: 16 mm / 25.4, 144 mm2 / 645.16, and so on.
TEST(BoltingTable, SeriesRowsInInches) {
    const struct {
        const char* name;
        float series, default_series, design_code, item_1245;
        std::int64_t rows, row;
        float size, area, spacing, radial, edge;
    } cases[] = {
        // Series 2, alternative columns: 21 rows; spacing and radial distance
        // from the inch rows, unconverted.
        {"series 2 alt row 1", 2, 1, 1, 2, 21, 1, 0.62992f, 0.22320f, 2.0625f, 1.375f, 0.74803f},
        {"series 2 alt row 21", 2, 1, 1, 2, 21, 21, 2.99213f, 6.37051f, 8.125f, 4.625f, 2.71654f},
        // Series 3: its own root areas in rows 1-22, series 2's beyond.
        {"series 3 row 1", 3, 1, 1, 0, 36, 1, 0.62992f, 0.24335f, 1.49606f, 0.94488f, 0.74803f},
        {"series 3 row 23", 3, 1, 1, 0, 36, 23, 3.34646f, 8.04452f, 7.55906f, 4.05512f, 2.91339f},
        // Design code 4 without a series input: series 6 whatever word 67 says.
        {"code 4 series 6", 0, 2, 4, 0, 23, 23, 3.93701f, 10.84153f, 8.18740f, 4.68740f, 3.68740f},
        // Series 4 keeps its 16 rows under item 1245 = 2.
        {"series 4 alt", 4, 1, 1, 2, 16, 16, 3.93701f, 10.30989f, 5.75f, 3.375f, 3.68740f},
        // Series 5, row 20: 70 mm.
        {"series 5", 5, 1, 1, 0, 26, 20, 2.75591f, 5.15841f, 5.96890f, 3.45315f, 2.71880f},
        // The shipped settings: word 67 = 1, the inch series.
        {"inch", 0, 1, 1, 0, 29, 29, 6.0f, 26.8f, 13.0f, 6.378f, 4.92f},
        {"no default", 0, 0, 1, 0, 29, 1, 0.5f, 0.126f, 1.25f, 0.8125f, 0.625f},
        {"inch alt", 1, 1, 1, 2, 21, 4, 0.875f, 0.419f, 2.125f, 1.375f, 0.9375f},
    };
    for (const auto& c : cases) {
        const Loaded t = load(c.series, c.default_series, c.design_code, c.item_1245);
        EXPECT_EQ(t.rows, c.rows) << c.name;
        const auto r = c.row;
        EXPECT_NEAR(t.size(r), c.size, 1e-5f) << c.name;
        EXPECT_NEAR(t.area(r), c.area, 1e-5f) << c.name;
        EXPECT_NEAR(t.spacing(r), c.spacing, 1e-5f) << c.name;
        EXPECT_NEAR(t.radial(r), c.radial, 1e-5f) << c.name;
        EXPECT_NEAR(t.edge(r), c.edge, 1e-5f) << c.name;
    }
}

// A series above 6 loads nothing: the count and the rows keep what they held.
TEST(BoltingTable, UnknownSeriesLoadsNothing) {
    Loaded t;
    t.rows = 5;
    t.size(1) = 42;
    float settings[200] = {};
    B_BLTTAB(t.size, t.area, t.spacing, t.radial, t.edge, t.rows, ConstWordSpan(settings), 7, 1);
    EXPECT_EQ(t.rows, 5);
    EXPECT_EQ(t.size(1), 42.0f);
}

}  // namespace
