// The body flanges a design run built, as the input items that give them:
// a run given them checks those flanges (their gasket, bolting and ring as
// built) rather than designing new ones for its own pressures, so a run at
// another pressure analyses the same exchanger.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "common/input_items.h"

namespace built_flanges {

// Values of a results-file array ("ArFlgOD,0,7" then one value a line; a
// blank value reads 0).
inline std::vector<double> results_array(const std::string& results, const std::string& key) {
    std::vector<double> values;
    const std::string head = "\n" + key + ",0,";
    std::size_t at = results.find(head);
    if (at == std::string::npos) return values;
    const int count = std::atoi(results.c_str() + at + head.size());
    at = results.find('\n', at + 1);
    for (int i = 0; i < count && at != std::string::npos; ++i) {
        const std::size_t next = results.find('\n', at + 1);
        const std::string field = results.substr(at + 1, next - at - 1);
        values.push_back(field.find_first_of("0123456789") == std::string::npos ? 0.0 : std::atof(field.c_str()));
        at = next;
    }
    return values;
}

inline std::string number(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6f", v);
    return buffer;
}

// The base of the flanges' ring-thickness items, and the rear tubesheet
// flange's column (see items below).
constexpr int kRingThicknessBase = 3194;
constexpr int kRearTubesheetColumn = 6;

// The input items of the designed body flanges of a design run's results.
// The results list the flanges by position (front cover, front tubesheet,
// front shell, rear shell, rear tubesheet, rear cover, shell cover); the
// input by column (1 front cover, 2 front tubesheet, 3 front shell, 4 rear
// shell, 5 shell cover, 6 rear tubesheet, 7 rear cover), each dimension in a
// block of ten items whose column k is its base + k. A standard flange
// (taken from its standard by its class) and an absent one give nothing.
//
// In an exchanger with an inside floating head (`inside_floating_head`) the
// rear tubesheet position holds the floating-head flange. Its ring thickness
// is not given back: the rear tubesheet flange's thickness item fixes that
// ring's net thickness (without facing and corrosion, which the design then
// adds again) and a fixed ring is no longer checked in bending, so the run
// would build and check another ring. Given its diameters, bolting and
// gasket, the floating head designs its ring again at the run's pressures,
// which the larger-part check compares with the ring built.
inline std::vector<std::pair<int, std::string>> items(const std::string& results, bool inside_floating_head = false) {
    constexpr int kColumnOfPosition[7] = {1, 2, 3, 4, kRearTubesheetColumn, 7, 5};
    constexpr int kDesignedFlange = 1;  // ArFlgDesStd: 1 designed, 2 standard
    constexpr std::size_t kRearTubesheetPosition = 4;  // 0-based, in the results' order
    // Item bases of the flange's own dimensions and of its joint's bolting
    // and gasket.
    constexpr int kOutsideDiameter = 3174, kRingThickness = kRingThicknessBase, kBoltCircle = 3204, kHubLength = 3224,
                  kHubSlope = 3234, kBoltCount = 3244, kBoltDiameter = 3254, kGasketOutsideDiameter = 3264,
                  kGasketWidth = 3274, kGasketThickness = 3284;
    const bool german = results.find("\nArFlgHubLenhA-AD,") != std::string::npos;
    const struct {
        const char* key;
        int base;
    } dimensions[] = {
        {"ArFlgOD", kOutsideDiameter},
        {"ArFlgActTks", kRingThickness},
        {"ArFlgBoltCir", kBoltCircle},
        {german ? "ArFlgHubLenhA-AD" : "ArFlgHubLen", kHubLength},
        {german ? "ArFlgHubSF-AD" : "ArFlgHubSl", kHubSlope},
        {"ArFlgBoltNum", kBoltCount},
        {"ArFlgBoltDia", kBoltDiameter},
        {"ArFlgGaskOD", kGasketOutsideDiameter},
        {"ArFlgGaskWidth", kGasketWidth},
        {"ArFlgGaskTks", kGasketThickness},
    };
    const std::vector<double> standard = results_array(results, "ArFlgDesStd");
    std::vector<std::pair<int, std::string>> given;
    for (std::size_t p = 0; p < standard.size() && p < 7; ++p) {
        if (static_cast<int>(standard[p]) != kDesignedFlange) continue;
        const int k = kColumnOfPosition[p];
        const bool floating_flange = inside_floating_head && p == kRearTubesheetPosition;
        for (const auto& d : dimensions) {
            if (floating_flange && d.base == kRingThickness) continue;
            const std::vector<double> values = results_array(results, d.key);
            if (p < values.size() && values[p] > 0.0) given.emplace_back(d.base + k, number(values[p]));
        }
    }
    return given;
}

// Whether the input's exchanger has an inside floating head: its rear end
// is S (5, with a backing device) or T (6, pull-through).
inline bool inside_floating_head(const std::string& input) {
    const std::string head = "\"1\"," + std::to_string(in::kRearEndCode) + ",";
    const std::size_t at = input.find(head);
    if (at == std::string::npos) return false;
    const int rear = std::atoi(input.c_str() + at + head.size());
    return rear == 5 || rear == 6;
}

// The side's MAWP at design temperature from "MAWPSumShl" / "MAWPSumTube"
// (design pressure, then the MAWP).
inline double side_mawp(const std::string& results, bool shell) {
    const std::vector<double> v = results_array(results, shell ? "MAWPSumShl" : "MAWPSumTube");
    return v.size() > 1 ? v[1] : 0.0;
}

// The static head a side's MAWP includes ("DesPressSS_StaticHd"), in the
// input's unit; 0 when none.
inline double static_head(const std::string& results, bool shell) {
    const std::string key = shell ? "\nDesPressSS_StaticHd," : "\nDesPressTS_StaticHd,";
    const std::size_t at = results.find(key);
    return at == std::string::npos ? 0.0 : std::atof(results.c_str() + at + key.size());
}

}  // namespace built_flanges
