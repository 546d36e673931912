// The shell expansion joint of a fixed-tubesheet unit as its ASME tubesheet
// analysis took it: the analysis takes the joint's spring rate from
// component 117 (ZDIMF new, ZDIME corroded), which only a designed joint
// fills; the kind follows the joint type code (kind + 90, or + 190): kinds
// 3, 4, 6 and 7 are bellows, the others thick joints.
#pragma once

#include <cmath>
#include <cstdint>

#include "common/component_master.h"

enum class ShellJoint { kNone, kBellows, kThick };

inline ShellJoint shell_joint_of_the_analysis() {
    constexpr int kJoint = 117;
    if (!(ZDIMF(kJoint) > 0.0f) && !(ZDIME(kJoint) > 0.0f)) return ShellJoint::kNone;
    const float type = ZTYP(kJoint);
    if (!std::isfinite(type) || type <= 0.0f) return ShellJoint::kNone;
    const std::int64_t kind = static_cast<std::int64_t>(type) % 100 - 90;
    return kind == 3 || kind == 4 || kind == 6 || kind == 7 ? ShellJoint::kBellows : ShellJoint::kThick;
}

// Kind 2 of a thick joint is flanged only, the others flanged and flued.
inline bool flanged_only_joint() {
    const float type = ZTYP(comp::kExpansionJoint);
    return std::isfinite(type) && type > 0.0f && static_cast<std::int64_t>(type) % 100 - 90 == 2;
}
