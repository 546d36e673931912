#include "common/bolting_table.h"

#include <cstring>

#include "common/raw_input.h"
#include "common/whole_number.h"

namespace {

// One row of a series: bolt size, root area, minimum spacing, radial
// distance, edge distance (inches for the inch series, millimetres for the
// metric ones).
struct BoltRow {
    float size, area, spacing, radial, edge;
};

// Inch bolts 1/2 in to 6 in (to 4 in the values of TEMA Table D-5, coarse
// thread to 1 in, 8-pitch above).
constexpr BoltRow kInch[] = {
    {0.5f, 0.126f, 1.25f, 0.8125f, 0.625f},        {0.625f, 0.202f, 1.5f, 0.9375f, 0.75f},
    {0.75f, 0.302f, 1.75f, 1.125f, 0.8125f},       {0.875f, 0.419f, 2.0625f, 1.25f, 0.9375f},
    {1.0f, 0.551f, 2.25f, 1.375f, 1.0625f},        {1.125f, 0.728f, 2.5f, 1.5f, 1.125f},
    {1.25f, 0.929f, 2.8125f, 1.75f, 1.25f},        {1.375f, 1.155f, 3.0625f, 1.875f, 1.375f},
    {1.5f, 1.405f, 3.25f, 2.0f, 1.5f},             {1.625f, 1.68f, 3.5f, 2.125f, 1.625f},
    {1.75f, 1.98f, 3.75f, 2.25f, 1.75f},           {1.875f, 2.304f, 4.0f, 2.375f, 1.875f},
    {2.0f, 2.652f, 4.25f, 2.5f, 2.0f},             {2.25f, 3.423f, 4.75f, 2.75f, 2.25f},
    {2.5f, 4.292f, 5.25f, 3.0625f, 2.375f},        {2.75f, 5.259f, 5.75f, 3.375f, 2.625f},
    {3.0f, 6.324f, 6.25f, 3.625f, 2.875f},         {3.25f, 7.487f, 6.625f, 3.75f, 3.0f},
    {3.5f, 8.749f, 7.125f, 4.125f, 3.25f},         {3.75f, 10.108f, 7.625f, 4.4375f, 3.5f},
    {4.0f, 11.566f, 8.125f, 4.625f, 3.625f},       {4.25f, 13.119f, 9.37f, 5.433f, 3.7f},
    {4.5f, 14.779f, 10.825f, 5.59f, 3.94f},        {4.75f, 16.5f, 10.825f, 5.67f, 4.05f},
    {5.0f, 18.4f, 11.811f, 5.825f, 4.25f},         {5.25f, 20.3f, 11.811f, 5.905f, 4.33f},
    {5.5f, 22.4f, 11.811f, 6.22f, 4.72f},          {5.75f, 24.5f, 13.0f, 6.22f, 4.72f},
    {6.0f, 26.8f, 13.0f, 6.378f, 4.92f},
};

// The alternative spacing and radial distance (in) of the first 21 inch
// rows, which every series takes when input item 1245 is 2.
struct Alternative {
    float spacing, radial;
};
constexpr Alternative kAlternative[] = {
    {2.0625f, 1.375f}, {2.0625f, 1.375f}, {2.0625f, 1.375f}, {2.125f, 1.375f}, {2.25f, 1.375f},
    {2.5f, 1.875f},    {2.8125f, 1.875f}, {3.0625f, 1.875f}, {3.25f, 2.25f},   {3.5f, 2.25f},
    {3.75f, 2.25f},    {4.0f, 2.75f},     {4.25f, 2.75f},    {4.75f, 2.75f},   {5.25f, 3.375f},
    {5.75f, 3.375f},   {6.25f, 4.625f},   {6.625f, 4.625f},  {7.125f, 4.625f}, {7.625f, 4.625f},
    {8.125f, 4.625f},
};

// Metric bolts 16 mm to 150 mm (series 2 and 3, which differ in the root
// areas of rows 1-22; rows 1 and 2 both hold the 16 mm bolt).
struct MetricRow {
    float size, area2, area3, spacing, radial, edge;
};
constexpr MetricRow kMetric[] = {
    {16,  144,   157,   38,  24,  19},
    {16,  144,   157,   38,  24,  19},
    {18,  175,   192,   44,  26,  20},
    {20,  225,   245,   47,  28,  24},
    {22,  281,   303,   51,  31,  26},
    {24,  324,   353,   55,  33,  28},
    {27,  427,   459,   61,  37,  30},
    {30,  544,   561,   66,  39,  32},
    {33,  675,   694,   72,  43,  34},
    {36,  820,   817,   78,  47,  36},
    {39,  980,   976,   84,  50,  39},
    {42,  1150,  1120,  90,  53,  42},
    {45,  1340,  1306,  96,  57,  45},
    {48,  1540,  1473,  101, 60,  48},
    {52,  1830,  1757,  111, 66,  52},
    {56,  2150,  2030,  117, 70,  55},
    {60,  2490,  2362,  125, 76,  58},
    {64,  2860,  2676,  134, 80,  60},
    {68,  3250,  3055,  142, 86,  63},
    {72,  3670,  3460,  150, 90,  66},
    {76,  4110,  3889,  157, 93,  69},
    {80,  4570,  4344,  165, 98,  72},
    {85,  5190,  5190,  192, 103, 74},
    {90,  5850,  5850,  212, 113, 80},
    {95,  6550,  6550,  212, 115, 83},
    {100, 7290,  7290,  238, 125, 89},
    {105, 8060,  8060,  238, 135, 91},
    {110, 8880,  8880,  238, 138, 94},
    {115, 9730,  9730,  275, 142, 100},
    {120, 10600, 10600, 275, 144, 103},
    {125, 11600, 11600, 275, 148, 108},
    {130, 12500, 12500, 300, 150, 110},
    {135, 13500, 13500, 300, 158, 120},
    {140, 14600, 14600, 300, 158, 120},
    {145, 15700, 15700, 330, 162, 125},
    {150, 16800, 16800, 330, 162, 125},
};

// Metric bolts 10 mm to 100 mm of series 4, 5 and 6. The series share the
// spacing and distances of a size but differ in its root area and in the sizes
// they hold (an area of 0: the series has no such bolt); series 4 spaces its
// 72 mm bolt wider, so that bolt has a row of its own.
struct SeriesRow {
    float size;
    float area[3];  // the root area in series 4, 5 and 6
    float spacing, radial, edge;
};
constexpr SeriesRow kSeries456[] = {
    {10,  {0, 52.3f, 52.3f},           31.75f,   20.64f,   15.88f},
    {12,  {72.398f, 76.25f, 76.2f},    31.75f,   20.64f,   15.88f},
    {14,  {0, 104.7f, 104.7f},         38.1f,    24.61f,   18.26f},
    {16,  {138.324f, 144.1f, 144.12f}, 44.45f,   28.58f,   20.64f},
    {18,  {0, 175.1f, 175.14f},        48.42f,   30.165f,  22.225f},
    {20,  {217.051f, 225.2f, 225.19f}, 52.39f,   31.75f,   23.81f},
    {22,  {272.419f, 281.5f, 281.53f}, 53.98f,   33.34f,   25.4f},
    {24,  {312.748f, 324.3f, 324.26f}, 58.74f,   36.51f,   28.58f},
    {27,  {413.852f, 427.1f, 427},     63.5f,    38.1f,    29},
    {30,  {502.965f, 544, 519},        73.03f,   46.04f,   33.34f},
    {33,  {0, 675.1f, 647.2f},         78.585f,  50.005f,  36.515f},
    {36,  {738.015f, 820.4f, 759.3f},  84.14f,   53.97f,   39.69f},
    {39,  {0, 979.7f, 913},            92.07f,   57.94f,   44.45f},
    {42,  {1018.22f, 1153, 1050},      100,      61.91f,   49.21f},
    {45,  {0, 1262, 1220},             106.355f, 65.085f,  52.385f},
    {48,  {1342.96f, 1458, 1380},      112.71f,  68.26f,   55.56f},
    {52,  {0, 1742, 1650},             119.855f, 72.23f,   59.53f},
    {56,  {1862.72f, 2050, 1905.19f},  127,      76.2f,    63.5f},
    {64,  {2467.15f, 2743, 2520},      139.7f,   84.14f,   66.68f},
    {70,  {0, 3328, 0},                151.61f,  87.71f,   69.0575f},
    {72,  {3221.77f, 0, 0},            155.58f,  88.9f,    69.85f},
    {72,  {0, 3535, 3287},             155.5f,   88.9f,    69.85f},
    {76,  {0, 3969, 0},                161.135f, 91.28f,   72.23f},
    {80,  {4076.83f, 0, 4144},         166.69f,  93.66f,   74.61f},
    {82,  {0, 4668, 0},                171.134f, 96.518f,  76.516f},
    {90,  {5287.08f, 5687, 5364},      188.91f,  107.95f,  84.14f},
    {95,  {0, 6375, 0},                198.435f, 113.505f, 88.9f},
    {100, {6651.53f, 7102, 6994.52f},  207.96f,  119.06f,  93.66f},
};

template <typename Row, std::size_t N>
constexpr std::int64_t count(const Row (&)[N]) {
    return static_cast<std::int64_t>(N);
}

constexpr float kMmPerInch = 25.4f;
constexpr float kMm2PerIn2 = 25.4f * 25.4f;

// Word `w` (1-based) of a span of reals; 0 beyond its end.
float real_word(ConstWordSpan span, std::int64_t w) {
    if (w < 1 || w > span.words) return 0.0f;
    float v = 0.0f;
    std::memcpy(&v, span.bytes + 4 * (w - 1), sizeof v);
    return v;
}

}  // namespace

void B_BLTTAB(BoltColumn& size, BoltColumn& area, BoltColumn& spacing, BoltColumn& radial, BoltColumn& edge,
              std::int64_t& rows, ConstWordSpan settings, float series, float design_code) {
    // 1. The series.
    const float default_series = real_word(settings, 67);
    int s = 1;
    if (series > 0.0f) s = whole_int(series);
    else if (default_series > 0.0f) s = whole_int(default_series);
    if (design_code == 4.0f && !(series > 0.0f)) s = 6;
    if (s > 6) return;
    if (s < 1) s = 1;

    // 2-3.
    const bool alternative = RAW_INPUT(in::kStudTableRows) == 2.0f;
    auto load = [&](std::int64_t n, auto row_of) {
        if (alternative && s != 4) n = 21;
        for (std::int64_t i = 1; i <= n; ++i) {
            const BoltRow r = row_of(i);
            size(i) = r.size;
            area(i) = r.area;
            edge(i) = r.edge;
            if (alternative && i <= 21) {
                spacing(i) = kAlternative[i - 1].spacing;
                radial(i) = kAlternative[i - 1].radial;
            } else {
                spacing(i) = r.spacing;
                radial(i) = r.radial;
            }
        }
        rows = n;
    };
    auto metric = [](const BoltRow& r) {
        return BoltRow{r.size / kMmPerInch, r.area / kMm2PerIn2, r.spacing / kMmPerInch, r.radial / kMmPerInch,
                       r.edge / kMmPerInch};
    };
    switch (s) {
        case 1: load(count(kInch), [](std::int64_t i) { return kInch[i - 1]; }); break;
        case 2:
        case 3:
            load(count(kMetric), [&](std::int64_t i) {
                const MetricRow& m = kMetric[i - 1];
                return metric({m.size, s == 2 ? m.area2 : m.area3, m.spacing, m.radial, m.edge});
            });
            break;
        default: {
            // Series 4 to 6: the rows that give the series a root area, in order.
            BoltRow series_rows[std::size(kSeries456)]{};
            std::int64_t n = 0;
            for (const SeriesRow& m : kSeries456) {
                const float root_area = m.area[s - 4];
                if (root_area > 0.0f) series_rows[n++] = metric({m.size, root_area, m.spacing, m.radial, m.edge});
            }
            load(n, [&](std::int64_t i) { return series_rows[i - 1]; });
            break;
        }
    }
}
