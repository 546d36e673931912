#include "flanges/nozzle_flange_loads.h"

#include <cmath>

#include "common/check_outcome.h"
#include "common/component_master.h"
#include "common/component_store.h"
#include "common/pressure_units.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "services/message_recorder.h"
#include "common/whole_number.h"

namespace {

constexpr float kPi = 3.1415927f;

// Default nozzle loads by nominal size and class: six pairs (SI: N m or N;
// US: ft lbf or lbf); pairs 1-3 moments, 4-6 forces. Only these rows are
// published; the other sizes and classes give no defaults.
struct LoadRow {
    int nps, cls;
    int pairs[6][2];
};
constexpr LoadRow kLoads[] = {
    {2, 150, {{270, 200}, {430, 320}, {340, 250}, {1590, 370}, {1270, 290}, {1590, 370}}},
    {2, 300, {{340, 250}, {540, 400}, {430, 320}, {1990, 450}, {1590, 360}, {1990, 450}}},
    {24, 150, {{33820, 24960}, {54680, 40320}, {42960, 31680}, {26700, 6000}, {21360, 4800}, {26700, 6000}}},
};
constexpr int kTableSizes[] = {2, 3, 4, 6, 8, 10, 12, 14, 16, 18, 20, 24};


}  // namespace

void B_ANSILD(const std::int64_t& cls, const float& diameter, const std::int64_t& nozzle) {
    // 1. The nominal size: the diameter in inches first, then truncated.
    const int size = whole_int(diameter / LENGTH_PER_INCH() + 0.001f);
    bool tabled = false;
    for (int s : kTableSizes) tabled = tabled || s == size;
    if (!tabled) return;
    // 2.
    const LoadRow* row = nullptr;
    for (const LoadRow& r : kLoads)
        if (r.nps == size && r.cls == cls) row = &r;
    if (row == nullptr) return;
    // 3.
    const float units = UNIT_SYSTEM_SLOT();
    float value[6];
    for (int k = 0; k < 6; ++k) {
        const bool moment = k < 3;
        if (units <= 1.0f) {
            value[k] = static_cast<float>(row->pairs[k][1]) * (moment ? 12.0f : 1.0f);
        } else {
            const float scale = units >= 3.0f ? 0.1019716f : 1.0f;
            value[k] = static_cast<float>(row->pairs[k][0]) * (moment ? 1000.0f : 1.0f) * scale;
        }
    }
    // 4.
    const auto n = static_cast<int>(nozzle - 60);
    const struct {
        int item, pair;
    } targets[] = {{3800, 5}, {3810, 6}, {3820, 4}, {3830, 1}, {3840, 3}, {3850, 2}};
    for (const auto& t : targets) {
        float& slot = RAW_INPUT(t.item + n);
        if (slot == 0.0f && value[t.pair - 1] > 0.0f) slot = value[t.pair - 1];
    }
}

void B_ANSIFL(const float& nozzle, const float& rating, float& allowed, const float& cold_rating, float& cold_allowed,
              float& equivalent_pressure) {
    const int z = whole_int(nozzle);
    // Nozzles are components 61-70; any other number is none (and no
    // difference of it can overflow).
    const int n = z >= 61 && z <= 70 ? z - 60 : 0;
    const int f = 80 + n, g = 170 + n;
    COMPONENT_RECORD_BLOCK = {};
    auto w = [](int word) -> float& { return COMPONENT_RECORD(word); };
    equivalent_pressure = allowed = cold_allowed = 0.0f;
    float FM = 1.0f, cls = 0.0f, diameter = 0.0f, F = 0.0f, M = 0.0f, outside = 0.0f, width = 0.0f, G = 0.0f;
    bool defaults = false;
    if (n >= 1 && n <= 10 && ZMAT(z) != 0.0f) {
        // 2.
        cls = std::trunc(ZDIMF(f));
        diameter = std::trunc(ZDIMB(f));
        float real_diameter = ZDIMB(f);
        if (diameter == 0.0f) diameter = std::trunc(real_diameter = ZOD(z) - 2.0f * ZTKS(z));
        if (diameter == 0.0f) diameter = std::trunc(real_diameter = ZARR17(z));
        // 3.
        if (RAW_INPUT(in::kApi660) == 2.0f && RAW_INPUT(in::kNozzleLoadMethod) > 0.0f) {
            const std::int64_t c = whole_number(cls);
            const std::int64_t noz = z;
            B_ANSILD(c, real_diameter, noz);
            defaults = true;
        }
        // 4. The moment factor.
        if (diameter > 12.75f * LENGTH_PER_INCH()) FM = cls <= 150.0f ? 1.2f : (cls <= 600.0f ? 0.5f : 0.3f);
        else FM = cls <= 150.0f ? 1.2f : 0.5f;
        // 5-7.
        F = std::fabs(RAW_INPUT(3800 + n));
        M = RAW_INPUT(3830 + n);
        outside = ZOD(g);
        width = ZDIMA(g);
        G = outside - width;
        if (G > 0.0f) equivalent_pressure = 16.0f * M / (kPi * G * G * G) + 4.0f * F / (kPi * G * G);
        // The ratings are in the side's pressure unit: bar or kgf/cm2 under
        // design code 3, where the loads give the stress unit.
        equivalent_pressure /= side_pressure_to_stress_unit();
        // 8.
        if (equivalent_pressure == 0.0f || G == 0.0f) {
            allowed = rating;
            cold_allowed = cold_rating;
        } else {
            w(nfl::kReduced) = (1.0f + FM) * rating - equivalent_pressure;
            w(nfl::kColdReduced) = (1.0f + FM) * cold_rating - equivalent_pressure;
            allowed = std::fmax(std::fmin(w(nfl::kReduced), rating), 0.0f);
            cold_allowed = std::fmax(std::fmin(w(nfl::kColdReduced), cold_rating), 0.0f);
        }
        // 9.
        w(nfl::kLoadTerm) = 16.0f * M + 4.0f * F * G;
        w(nfl::kRatingTerm) = kPi * G * G * G * ((rating - allowed) + FM * rating);
        w(nfl::kColdLoadTerm) = w(nfl::kLoadTerm);
        w(nfl::kColdRatingTerm) = kPi * G * G * G * ((cold_rating - cold_allowed) + FM * cold_rating);
    }
    // 10.
    w(nfl::kEquivalentPressure) = equivalent_pressure;
    w(nfl::kAllowed) = allowed;
    w(nfl::kColdAllowed) = cold_allowed;
    w(nfl::kMomentFactor) = FM;
    w(nfl::kClass) = cls;
    w(nfl::kDiameter) = diameter;
    w(nfl::kForce) = F;
    w(nfl::kMoment) = M;
    w(nfl::kNozzleType) = n >= 1 && n <= 10 ? ZTYP(z) : 0.0f;
    w(nfl::kGasketOutside) = outside;
    w(nfl::kGasketWidth) = width;
    w(nfl::kGasketDiameter) = G;
    w(nfl::kRating) = rating;
    w(nfl::kColdRating) = cold_rating;
    std::int64_t not_stored = 0;
    if (n >= 1 && n <= 10) DSKIO(2, 1, 1, g, not_stored);
    // 11-12.
    if (n >= 1 && n <= 10 && ZMAT(z) != 0.0f) {
        const float design = ZARR16(f);
        // A flange whose table has no row for it has no rating to check: the
        // table's own message (680) says so.
        const bool rated = rating > 0.0f;
        if (rated && flange_rating_check(allowed, design) == CheckOutcome::kFailed)
            B_MESSAG(msg::kFlangeRatingBelowDesign, msg::kLimit, 0, 0, 0, allowed, design, 0.0f, 0.0f);
        if (G == 0.0f && defaults) B_MESSAG(msg::kGasketWithoutDimensions, msg::kLimit, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    }
}
