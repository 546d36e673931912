#include "pressure_parts/pipe_walls.h"

#include <cmath>
#include <string>

#include "common/component_master.h"
#include "common/run_control.h"
#include "common/trace_control.h"
#include "services/message_recorder.h"
#include "materials/listing_fields.h"
#include "platform/ornith.h"
#include "common/whole_number.h"

namespace {

constexpr int kSizes = 31;
constexpr int kColumns = 15;

// Wall thickness of welded and seamless wrought steel pipe, inches, ASME
// B36.10M (carbon and alloy steel) and B36.19M (stainless steel, 5S and 10S).
// Rows: NPS 1/8 .. 42 in the order of the pipe-size rows; columns: 5S, 10S,
// 10, 20, 30, STD, 40, 60, XS, 80, 100, 120, 140, 160, XXS. 0: no such wall.
constexpr float kSchedule[kSizes][kColumns] = {
    {0, 0.049f, 0, 0, 0, 0.068f, 0.068f, 0, 0.095f, 0.095f, 0, 0, 0, 0, 0},                          // 1/8
    {0, 0.065f, 0, 0, 0, 0.088f, 0.088f, 0, 0.119f, 0.119f, 0, 0, 0, 0, 0},                          // 1/4
    {0, 0.065f, 0, 0, 0, 0.091f, 0.091f, 0, 0.126f, 0.126f, 0, 0, 0, 0, 0},                          // 3/8
    {0.065f, 0.083f, 0, 0, 0, 0.109f, 0.109f, 0, 0.147f, 0.147f, 0, 0, 0, 0.188f, 0.294f},           // 1/2
    {0.065f, 0.083f, 0, 0, 0, 0.113f, 0.113f, 0, 0.154f, 0.154f, 0, 0, 0, 0.219f, 0.308f},           // 3/4
    {0.065f, 0.109f, 0, 0, 0, 0.133f, 0.133f, 0, 0.179f, 0.179f, 0, 0, 0, 0.25f, 0.358f},            // 1
    {0.065f, 0.109f, 0, 0, 0, 0.14f, 0.14f, 0, 0.191f, 0.191f, 0, 0, 0, 0.25f, 0.382f},              // 1 1/4
    {0.065f, 0.109f, 0, 0, 0, 0.145f, 0.145f, 0, 0.2f, 0.2f, 0, 0, 0, 0.281f, 0.4f},                 // 1 1/2
    {0.065f, 0.109f, 0, 0, 0, 0.154f, 0.154f, 0, 0.218f, 0.218f, 0, 0, 0, 0.344f, 0.436f},           // 2
    {0.083f, 0.12f, 0, 0, 0, 0.203f, 0.203f, 0, 0.276f, 0.276f, 0, 0, 0, 0.375f, 0.552f},            // 2 1/2
    {0.083f, 0.12f, 0, 0, 0, 0.216f, 0.216f, 0, 0.3f, 0.3f, 0, 0, 0, 0.438f, 0.6f},                  // 3
    {0.083f, 0.12f, 0, 0, 0, 0.226f, 0.226f, 0, 0.318f, 0.318f, 0, 0, 0, 0, 0.636f},                 // 3 1/2
    {0.083f, 0.12f, 0, 0, 0, 0.237f, 0.237f, 0, 0.337f, 0.337f, 0, 0.438f, 0, 0.531f, 0.674f},       // 4
    {0.109f, 0.134f, 0, 0, 0, 0.258f, 0.258f, 0, 0.375f, 0.375f, 0, 0.5f, 0, 0.625f, 0.75f},         // 5
    {0.109f, 0.134f, 0, 0, 0, 0.28f, 0.28f, 0, 0.432f, 0.432f, 0, 0.562f, 0, 0.719f, 0.864f},        // 6
    {0.109f, 0.148f, 0, 0.25f, 0.277f, 0.322f, 0.322f, 0.406f, 0.5f, 0.5f, 0.594f, 0.719f, 0.812f, 0.906f, 0.875f},  // 8
    {0.134f, 0.165f, 0, 0.25f, 0.307f, 0.365f, 0.365f, 0.5f, 0.5f, 0.594f, 0.719f, 0.844f, 1, 1.125f, 1},          // 10
    {0.156f, 0.18f, 0, 0.25f, 0.33f, 0.375f, 0.406f, 0.562f, 0.5f, 0.688f, 0.844f, 1, 1.125f, 1.312f, 1},          // 12
    {0.156f, 0.188f, 0.25f, 0.312f, 0.375f, 0.375f, 0.438f, 0.594f, 0.5f, 0.75f, 0.938f, 1.094f, 1.25f, 1.406f, 0}, // 14
    {0.165f, 0.188f, 0.25f, 0.312f, 0.375f, 0.375f, 0.5f, 0.656f, 0.5f, 0.844f, 1.031f, 1.219f, 1.438f, 1.594f, 0}, // 16
    {0.165f, 0.188f, 0.25f, 0.312f, 0.438f, 0.375f, 0.562f, 0.75f, 0.5f, 0.938f, 1.156f, 1.375f, 1.562f, 1.781f, 0}, // 18
    {0.188f, 0.218f, 0.25f, 0.375f, 0.5f, 0.375f, 0.594f, 0.812f, 0.5f, 1.031f, 1.281f, 1.5f, 1.75f, 1.969f, 0},   // 20
    {0.188f, 0.218f, 0.25f, 0.375f, 0.5f, 0.375f, 0, 0.875f, 0.5f, 1.125f, 1.375f, 1.625f, 1.875f, 2.125f, 0},     // 22
    {0.218f, 0.25f, 0.25f, 0.375f, 0.562f, 0.375f, 0.688f, 0.969f, 0.5f, 1.218f, 1.531f, 1.812f, 2.062f, 2.344f, 0}, // 24
    {0, 0, 0.312f, 0.5f, 0, 0.375f, 0, 0, 0.5f, 0, 0, 0, 0, 0, 0},                                   // 26
    {0, 0, 0.312f, 0.5f, 0.625f, 0.375f, 0, 0, 0.5f, 0, 0, 0, 0, 0, 0},                              // 28
    {0.25f, 0.312f, 0.312f, 0.5f, 0.625f, 0.375f, 0, 0, 0.5f, 0, 0, 0, 0, 0, 0},                     // 30
    {0, 0, 0.312f, 0.5f, 0.625f, 0.375f, 0.688f, 0, 0.5f, 0, 0, 0, 0, 0, 0},                         // 32
    {0, 0, 0.312f, 0.5f, 0.625f, 0.375f, 0.688f, 0, 0.5f, 0, 0, 0, 0, 0, 0},                         // 34
    {0, 0, 0.312f, 0.5f, 0.625f, 0.375f, 0.75f, 0, 0.5f, 0, 0, 0, 0, 0, 0},                          // 36
    {0, 0, 0, 0, 0, 0.375f, 0, 0, 0.5f, 0, 0, 0, 0, 0, 0},                                           // 42
};

// The schedule column a group reads in place of column j, under the
// smallest-schedule option of its kind of steel.
class RaisedColumns {
public:
    explicit RaisedColumns(std::int64_t group)
        : carbon_(group == 1 || group == 2),
          option_(carbon_ ? whole_int(PIPE_MIN_SCHEDULE_CS()) : whole_int(PIPE_MIN_SCHEDULE_ALLOY())) {}
    int operator()(int j) const {
        if (carbon_) {
            if (option_ == 0 && j <= 3) return 4;
            if (option_ == 2 && j < 6) return 6;
            if (option_ == 3 && j < 6) return 7;
            return j;
        }
        if (option_ == 1 && j == 1) return 2;
        return j;
    }

private:
    bool carbon_;
    std::int64_t option_;
};

// The option of the nozzle parts: the larger of array 18 of slots 28 and 29,
// replaced by slot 30's when positive.
std::int64_t nozzle_pipe_option() {
    float option = ZARR18(cmw::kShellPipeWall) > ZARR18(cmw::kTubePipeWall) ? ZARR18(cmw::kShellPipeWall) : ZARR18(cmw::kTubePipeWall);
    if (ZARR18(cmw::kPipeWallOverride) > 0.0f) option = ZARR18(cmw::kPipeWallOverride);
    return whole_int(option);
}

bool nozzle_part(std::int64_t component) {
    return (component >= 91 && component <= 100) || (component >= 161 && component <= 170);
}

void trace_pipsc(std::int64_t group, std::int64_t index, std::int64_t forced, float required, float selected) {
    if (!detail_trace_on(1, "PIPS")) return;
    const std::string exit = " --- Exit B_PIPSC --- Component " +
                             integer_field(whole_number(CURRENT_COMPONENT()), 4);
    ornith_console_line(exit.c_str());
    const std::string values = " ISY = " + integer_field(group, 4) + " INDX = " + integer_field(index, 4) +
                               " ISCH = " + integer_field(forced, 4) + " THK = " + fixed_field(required, 10, 4) +
                               " ATK = " + fixed_field(selected, 10, 4);
    ornith_console_line(values.c_str());
}

// The metric wall series (ISO 4200), mm.
constexpr int kSeriesWalls = 35;
constexpr float kWallSeries[kSeriesWalls] = {1.6f, 1.8f, 2,    2.3f, 2.6f, 2.9f, 3.2f, 3.6f, 4,  4.5f, 5,  5.6f,
                                             6.3f, 7.1f, 8,    8.8f, 10,   11,   12.5f, 14.2f, 16, 17.5f, 20, 22.5f,
                                             25,   28,   30,   32,   36,   40,   45,   50,    55, 60,   65};

// Outside diameters of ISO 4200 with the range of series walls offered for
// each (1-based positions in the series, first and last).
struct MetricPipe {
    float outside_mm;
    int first_wall;
    int last_wall;
};
constexpr MetricPipe kMetricPipes[] = {
    {10.2f, 1, 5},   {13.5f, 2, 8},    {17.2f, 2, 10},  {21.3f, 3, 11},  {26.9f, 3, 14},  {33.7f, 4, 15},
    {42.4f, 5, 17},  {48.3f, 5, 19},   {60.3f, 6, 21},  {76.1f, 6, 23},  {88.9f, 7, 25},  {114.3f, 8, 28},
    {139.7f, 9, 29}, {168.3f, 10, 31}, {219.1f, 13, 34}, {273.0f, 13, 35}, {323.9f, 14, 35}, {355.6f, 15, 35},
    {406.4f, 16, 35}, {457.0f, 17, 35}, {508.0f, 18, 35}, {610.0f, 19, 35},
};

}  // namespace

float schedule_wall(std::int64_t size_index, std::int64_t column) {
    if (size_index < 1 || size_index > kSizes || column < 1 || column > kColumns) return 0.0f;
    return kSchedule[size_index - 1][column - 1];
}

void B_PIPSC(const std::int64_t& group, const std::int64_t& size_index, const std::int64_t& forced_schedule,
             const float& required, float& selected) {
    constexpr float kNone = 9999.0f;
    const float required_in = required / LENGTH_PER_INCH();
    float best = kNone;
    const RaisedColumns raised_column(group);
    for (int j = 1; j <= kColumns; ++j) {
        // The carbon steels are never offered the 5S wall.
        if ((group == 1 || group == 2) && j == 1) continue;
        const float cell = schedule_wall(size_index, raised_column(j));
        if (size_index == 0 || cell == 0.0f) continue;
        if (std::fabs(cell - required_in) <= 0.000001f) {
            best = cell;
            break;
        }
        if (cell >= required_in && cell < best) best = cell;
    }
    // A forced schedule takes its column's wall; a size without that wall
    // has none to give.
    if (forced_schedule > 0) {
        const float cell = schedule_wall(size_index, forced_schedule);
        best = cell > 0.0f ? cell : kNone;
    }
    if (best == kNone) {
        const auto component = whole_number(CURRENT_COMPONENT());
        if (nozzle_part(component)) {
            if (nozzle_pipe_option() == 2) {
                B_MESSAG(msg::kNoPipeWallForNozzle, msg::kWarning, 0, 4, 0, 0.0f, 0.0f, 0.0f, 0.0f);
                selected = kNone;
            } else {
                selected = required;
            }
        } else {
            B_MESSAG(msg::kNoStandardPipeWall, msg::kWarning, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
            selected = required;
        }
    } else {
        selected = best * LENGTH_PER_INCH();
        if (selected > kNone) selected = kNone;
    }
    trace_pipsc(group, size_index, forced_schedule, required, selected);
}

void B_PIPSCH(const float& outside_diameter_mm, const float& required_mm, float& selected_mm) {
    selected_mm = 0.0f;
    if (outside_diameter_mm > 610.5f) return;
    const MetricPipe* pipe = nullptr;
    for (const MetricPipe& p : kMetricPipes)
        if (std::fabs(p.outside_mm - outside_diameter_mm) <= 0.5f) {
            pipe = &p;
            break;
        }
    if (pipe == nullptr) return;
    // The first series position whose wall covers the requirement: the wall
    // itself when it is in the series, else the next one above it.
    int k = 1;
    while (k <= kSeriesWalls && kWallSeries[k - 1] < required_mm) ++k;
    if (k > kSeriesWalls || k > pipe->last_wall) return;
    if (k < pipe->first_wall) k = pipe->first_wall;
    selected_mm = kWallSeries[k - 1];
}
