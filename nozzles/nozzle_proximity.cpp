#include "nozzles/nozzle_proximity.h"

#include <algorithm>
#include <cmath>

#include "common/component_master.h"
#include "common/run_control.h"
#include "services/message_recorder.h"
#include "services/rounding.h"
#include "common/whole_number.h"

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kDegreesPerRadian = 57.29f;
constexpr float kNoReach = 99999.0f;

constexpr int kStubFirst = 151;     // stubs 151..160 stand for nozzles 61..70
constexpr int kStubOffset = 90;
constexpr int kKettleShell = 127;   // carries nozzles as the shell does
constexpr int kFlatCoverType = 35;  // front or rear head type with no weld room

int host_of(std::int64_t component) {
    const int host = whole_int(ZDIMF(component));
    return host == kKettleShell ? comp::kShell : host;
}
bool on_head(int host) { return host >= comp::kFrontHeadCover && host <= comp::kShellCover; }
bool on_belt(int host) { return host >= comp::kBeltFirst && host <= comp::kBeltFirst + 2; }
bool is_component(int c) { return c >= 1 && c <= kComponents; }

struct Point {
    float x = 0.0f;
    float y = 0.0f;
};

// Where nozzle j stands on the host unrolled: along the axis and round the
// circumference for cylinders, in the plane of the head for heads.
Point position_on_host(int host, std::int64_t j, float circumference, float diameter) {
    Point p;
    p.y = circumference * ZDIMB(j) / 360.0f;
    if (host == comp::kShell || host == comp::kFrontHeadCylinder) {
        p.x = ZDIMA(j);
    } else if (host == comp::kRearHeadCylinder || host == comp::kShellCoverCylinder) {
        p.x = ZDIMA(j) - ZDIMA(comp::kFrontInnerTubesheet);  // rear cylinders measure from their own datum
    } else if (on_head(host)) {
        const float angle = ZDIMB(j) / kDegreesPerRadian;
        p.x = diameter / 2.0f + ZDIMA(j) * std::cos(angle);
        p.y = diameter / 2.0f + ZDIMA(j) * std::sin(angle);
    }
    return p;
}

}  // namespace

void B_NZPROX(const std::int64_t& nozzle, float& reach, std::int64_t& too_close, float& limit,
              const float& user_limit) {
    CURRENT_COMPONENT() = static_cast<float>(nozzle);
    const std::int64_t own = nozzle >= kStubFirst ? nozzle - kStubOffset : nozzle;
    too_close = 0;
    reach = kNoReach;

    const int host = host_of(own);
    const int diameter_of = whole_int(ZDIMF(own)) == kKettleShell ? kKettleShell : host;
    const float diameter = is_component(diameter_of) ? ZOD(diameter_of) : 0.0f;
    const float circumference = kPi * diameter;
    const float half_span = on_head(host) ? diameter / 2.0f : circumference / 2.0f;

    // Flange diameters of a US run under code family 4 are held in mm.
    const float flange_divisor = (ZTKS(slot::kShellSide) <= 1.0f && CODE_FAMILY() == 4.0f) ? 25.4f : 1.0f;

    // Room for the welds: one inch between the weld toes, and a weld leg of
    // the nozzle wall (or a tenth of its diameter) on either nozzle.
    const float length_per_inch = LENGTH_PER_INCH();
    const float increment = RUN_CONTROL(rc::kRound1);
    float clearance = length_per_inch;
    float weld = length_per_inch;
    if (ZTKS(nozzle) > 0.0f)
        weld = B_ROUND(ZTKS(nozzle), 1.0f, increment);
    else if (ZOD(nozzle) > 0.0f)
        weld = B_ROUND(0.1f * ZOD(nozzle), 1.0f, increment);
    if ((host == comp::kFrontHeadCover && ZTYP(comp::kFrontHeadCylinder) == kFlatCoverType) ||
        (host == comp::kRearHeadCover && ZTYP(comp::kRearHeadCylinder) == kFlatCoverType)) {
        clearance = 0.0f;
        weld = 0.0f;
    }

    const float opening = std::max(ZOD(nozzle), ZOD(nozzle + 10));
    const float radius = opening / 2.0f;
    const float flange = std::max(ZOD(nozzle), ZOD(own + 20) / flange_divisor);
    const Point here = position_on_host(host, own, circumference, diameter);
    const float location = ZNO(nozzle);

    for (std::int64_t k = comp::kNozzleFirst; k <= comp::kNozzleLast; ++k) {
        if (!(ZMAT(k) > 0.0f) || k == own || ZDIMF(k) != ZDIMF(own) || ZNO(k) != ZNO(own)) continue;
        const Point there = position_on_host(host, k, circumference, diameter);
        const float dx = std::fabs(here.x - there.x);
        float dy = std::fabs(here.y - there.y);
        if (dy > circumference / 2.0f) dy = circumference - dy;  // the short way round
        const float s = std::sqrt(dx * dx + dy * dy);

        const float other = std::max(ZOD(k), ZOD(k + 10));
        const float other_radius = other / 2.0f;
        // The neighbour's flange is held in the same unit as this nozzle's.
        const float other_flange = std::max({ZOD(k), ZOD(k + 10), ZOD(k + 20) / flange_divisor});
        const float apart = (opening + other) / 2.0f;
        const float flanges_apart = (flange + other_flange) / 2.0f;

        if (s > 0.0f && s <= apart) B_MESSAG(msg::kNozzleOpeningsOverlap, msg::kWarning, 0, 0, 0, location, 0, 0, 0);
        if (s > 0.0f && s <= flanges_apart) B_MESSAG(msg::kNozzleFlangesOverlap, msg::kWarning, 0, 0, 0, location, 0, 0, 0);

        // The centre distance shared in proportion to the two openings.
        const float share = apart > 0.0f ? s / apart : 0.0f;
        float s_own = share * radius;
        const float s_other = share * other_radius;

        if (s > 0.0f && s < (radius + weld) + (other_radius + weld) + clearance) {
            B_MESSAG(msg::kNozzleTooCloseToWeld, msg::kWarning, 1, 1, 0, location, 0, 0, 0);
            too_close = 1;
        }
        if (s_own < radius + weld) s_own = radius + weld;
        if (s_other < other_radius + weld && s > 0.0f) s_own = s - (other_radius + weld) + clearance;

        if (half_span > 0.0f && half_span < reach) reach = half_span;
        if (s_own > 0.0f && s_own < reach) reach = s_own;
    }

    // Belts on the shell: the zone stops short of the belt and its weld
    // (five belt thicknesses).
    if (host == comp::kShell && ZTYP(comp::kShell) != 53.0f && CODE_FAMILY() != 4.0f) {
        for (int belt = comp::kBeltFirst; belt <= comp::kBeltFirst + 2; ++belt) {
            if (!(ZMAT(belt) > 0.0f)) continue;
            const float gap = std::fabs(ZDIMA(belt) - here.x) - (ZDIMD(belt) / 2.0f + 5.0f * ZTKS(belt));
            if (gap < 0.0f && ZDIMA(belt) > 0.0f) B_MESSAG(msg::kNozzleTooCloseToWeld, msg::kWarning, 0, 0, 0, 0, 0, 0, 0);
            if (gap > 0.0f && gap < reach) reach = gap;
        }
    }

    if (on_belt(host)) reach = ZDIMD(host) / 2.0f;
    if (on_head(host)) {
        reach = diameter / 2.0f;
        limit = std::min(limit, diameter / 2.0f);
    }
    if (user_limit > 0.0f && reach > user_limit) reach = user_limit;
    if (reach > limit) reach = limit;
    if (user_limit > limit) B_MESSAG(msg::kNozzleDistanceLimitAboveRule, msg::kWarning, 0, 0, 0, user_limit, limit, 0, 0);
}
