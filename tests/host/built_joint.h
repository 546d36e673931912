// The shell expansion joint a design run built, as the input items that give
// it: its spring rate, and the bellows a run added once the analysis without
// a joint reached its thickness limit (a plate given never reaches it, so a
// run given the plates would build no joint).
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "input_variants.h"
#include "common/input_items.h"

namespace built_joint {

constexpr const char* kJointAddedLine = " Added by the run: the analysis without a joint reached its thickness limit.";
constexpr const char* kAddedBellowsLine = " Kind of bellows ............................ unreinforced U-shaped";
constexpr int kWithShellJoint = 2;
constexpr int kUnreinforcedBellows = 3;

inline double leading_number(const std::string& text) {
    const std::size_t at = text.find_first_of("0123456789");
    return at == std::string::npos ? 0.0 : std::stod(text.substr(at));
}

// The shell expansion joint's spring rate the analysis took ("Joint
// rigidity KJ ...... 66852 lbf/in"); 0 without a joint.
inline double joint_rigidity(const std::vector<std::string>& report) {
    for (const std::string& l : report)
        if (l.rfind(" Joint rigidity KJ ....", 0) == 0) return leading_number(l.substr(l.find("KJ") + 2));
    return 0.0;
}

inline bool has_line(const std::vector<std::string>& report, const char* line) {
    return std::find(report.begin(), report.end(), line) != report.end();
}

// `given` with the joint of the design's report: its spring rate as built
// (a joint the run designs again for plates given comes out stiffer or
// softer) and the bellows the run added. False when the run added a joint
// of another kind, which the items cannot give.
inline bool give_back(std::string& given, const std::vector<std::string>& report) {
    const double rate = joint_rigidity(report);
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", rate);
    if (rate > 0.0) given = input_variants::with_item(given, in::kJointSpringRate, text);
    if (!has_line(report, kJointAddedLine)) return true;
    if (!has_line(report, kAddedBellowsLine)) return false;
    given = input_variants::with_item(
        input_variants::with_item(given, in::kExpansionJoint, std::to_string(kWithShellJoint)), in::kExpansionJointKind,
        std::to_string(kUnreinforcedBellows));
    return true;
}

}  // namespace built_joint
