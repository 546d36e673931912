#include "materials/conversions.h"

#include <cmath>

#include "common/run_control.h"

namespace {

// ISO 4200 / EN 10220 outside diameters, mm (series 1). Row r is the metric
// counterpart of row r of the inch tables below.
constexpr float kIsoOd[22] = {10.2f,  13.5f,  17.2f,  21.3f,  26.9f,  33.7f,  42.4f,  48.3f,
                              60.3f,  76.1f,  88.9f,  101.6f, 114.3f, 139.7f, 168.3f, 219.1f,
                              273.0f, 323.9f, 355.6f, 406.4f, 457.0f, 508.0f};

// ASME B36.10M: nominal pipe size, in; the millimetre sizes by which metric
// input names them (the inch size x 25.4, rounded; 1/4 in is 7 mm); and the
// outside diameter, in.
struct PipeSize {
    float nominal_in;
    float nominal_mm;
    float od_in;
};
constexpr PipeSize kPipeSizes[31] = {
    {0.125f, 3, 0.405f}, {0.25f, 7, 0.54f},    {0.375f, 10, 0.675f}, {0.5f, 13, 0.84f},   {0.75f, 19, 1.05f},
    {1, 25, 1.315f},     {1.25f, 32, 1.66f},   {1.5f, 38, 1.9f},     {2, 51, 2.375f},     {2.5f, 64, 2.875f},
    {3, 76, 3.5f},       {3.5f, 89, 4.0f},     {4, 102, 4.5f},       {5, 127, 5.563f},    {6, 152, 6.625f},
    {8, 203, 8.625f},    {10, 254, 10.75f},    {12, 305, 12.75f},    {14, 356, 14},       {16, 406, 16},
    {18, 457, 18},       {20, 508, 20},        {22, 559, 22},        {24, 610, 24},       {26, 660, 26},
    {28, 711, 28},       {30, 762, 30},        {32, 813, 32},        {34, 864, 34},       {36, 914, 36},
    {42, 1067, 42},
};

constexpr float kOdTolerance = 0.01f;          // in, and mm on the ISO pass
constexpr float kNominalToleranceMm = 1.5f;

}  // namespace

float B_TCONV(const float& temperature, const float& switch_value) {
    const float factor = 1.8f;
    if (switch_value > 1.0f) return temperature * factor + 32.0f;
    return (temperature - 32.0f) / factor;
}

namespace {

// The pipe size of `diameter`: the matched row (size its standard outside
// diameter), or 0 with size = the diameter and `next_larger` the first row
// whose outside diameter exceeds it (0 above the largest).
std::int64_t match_pipe_size(float d, std::int64_t option, float& size, std::int64_t& next_larger) {
    next_larger = 0;
    const bool us_customary = RUN_UNITS() < 2.0f;
    float length_per_inch = LENGTH_PER_INCH();
    if (!(length_per_inch > 0.0f)) length_per_inch = us_customary ? 1.0f : 25.4f;
    const float inch_tolerance = std::fmax(0.002f * d, 0.02f);

    // The ISO diameters are millimetres: an inch diameter is never compared
    // with them (a 48.3 in shell is not the 48.3 mm pipe of 1 1/2 in).
    if (!us_customary) {
        for (int r = 1; r <= 22; ++r) {
            if (std::fabs(d - kIsoOd[r - 1]) <= kOdTolerance) {
                size = kIsoOd[r - 1];
                return r;
            }
        }
    }

    auto nominal_pass = [&]() -> int {
        for (int r = 1; r <= 31; ++r) {
            const PipeSize& p = kPipeSizes[r - 1];
            if (us_customary) {
                if (p.nominal_in - inch_tolerance < d && d < p.nominal_in + inch_tolerance) return r;
            } else if (p.nominal_mm - kNominalToleranceMm < d && d < p.nominal_mm + kNominalToleranceMm) {
                return r;
            }
        }
        return 0;
    };
    auto od_pass = [&]() -> int {
        const float inches = us_customary ? d : d / length_per_inch;
        for (int r = 1; r <= 31; ++r) {
            const float od = kPipeSizes[r - 1].od_in;
            if (std::fabs(inches - od) <= kOdTolerance) return r;
            if (inches < od) {
                next_larger = r;
                return 0;
            }
        }
        return 0;
    };

    int match = 0;
    if (option > 0) {
        match = od_pass();
        if (match == 0) match = nominal_pass();
    } else {
        match = nominal_pass();
        if (match == 0) match = od_pass();
    }
    size = match > 0 ? kPipeSizes[match - 1].od_in * length_per_inch : d;
    return match;
}

}  // namespace

void B_PIPSIZ(const float& diameter, const std::int64_t& option, float& size, std::int64_t& row) {
    std::int64_t next_larger = 0;
    float found = 0.0f;
    const std::int64_t match = match_pipe_size(diameter, option, found, next_larger);
    size = found;
    row = match > 0 ? match : next_larger;
}

bool is_standard_pipe_size(const float& diameter, const std::int64_t& option) {
    float size = 0.0f;
    std::int64_t next_larger = 0;
    return match_pipe_size(diameter, option, size, next_larger) > 0;
}
