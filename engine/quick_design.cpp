#include "engine/quick_design.h"

#include <algorithm>
#include <cmath>

#include "common/raw_input.h"
#include "services/rounding.h"
#include "common/whole_number.h"

namespace {

// Standard nominal nozzle sizes of the quick design, searched in order:
// NPS in inches and the matching nominal bores in millimetres.
constexpr float kSizesInch[] = {1,  1.25f, 1.5f, 2,  2.5f, 3,  3.5f, 4,  5,  6,  8,
                                10, 12,    14,   16, 18,   20, 22,   24, 26, 28, 30};
constexpr float kSizesMm[] = {25,  32,  38,  51,  64,  76,  89,  102, 127, 152, 203,
                              254, 305, 356, 406, 457, 508, 559, 610, 660, 711, 762};

std::int64_t code(std::int64_t id) { return whole_number(RAW_INPUT(id)); }

void default_when_zero(std::int64_t id, float value) {
    if (RAW_INPUT(id) == 0.0f) RAW_INPUT(id) = value;
}
void default_when_not_positive(std::int64_t id, float value) {
    if (!(RAW_INPUT(id) > 0.0f)) RAW_INPUT(id) = value;
}

// Input items of quick-design nozzle k (1..15).
std::int64_t nozzle_function(int k) { return 1840 + k; }
std::int64_t nozzle_size(int k) { return 1855 + k; }
std::int64_t nozzle_location(int k) { return 1870 + k; }
std::int64_t nozzle_orientation(int k) { return 1885 + k; }

// The shell-side nozzles of each shell code 1-8: nozzle, function (1 inlet,
// 2 outlet), location code and orientation; an entry of nozzle 0 is none.
struct ShellNozzle {
    int nozzle;
    float function, location, orientation;
};
constexpr std::int64_t kShellCodes = 8;
constexpr ShellNozzle kShellNozzles[kShellCodes][4] = {
    {{1, 1, 7, 180}, {2, 2, 3, 0}},                                    // 1
    {{1, 1, 3, 180}, {2, 2, 3, 0}},                                    // 2
    {{1, 1, 5, 0}, {2, 2, 5, 180}},                                    // 3
    {{1, 1, 4, 0}, {2, 2, 4, 180}, {5, 1, 6, 0}, {6, 2, 6, 180}},      // 4
    {{1, 1, 5, 0}, {2, 2, 3, 180}, {5, 2, 8, 180}},                    // 5
    {{1, 1, 3, 180}, {2, 2, 5, 0}},                                    // 6
    {{1, 1, 5, 0}, {2, 2, 5, 180}},                                    // 7, as 3
    {{1, 1, 5, 0}, {2, 2, 3, 180}, {5, 2, 8, 180}},                    // 8, as 5
};

void set_nozzle(int k, float function, float location, float orientation, float size) {
    RAW_INPUT(nozzle_function(k)) = function;
    RAW_INPUT(nozzle_location(k)) = location;
    RAW_INPUT(nozzle_orientation(k)) = orientation;
    default_when_not_positive(nozzle_size(k), size);
}

// Bundle diameter of `tubes` tubes on `pitch`, raised to the diameter
// increment: the layout constant is that of the circle of tubes on a
// triangular (30 and 60 degrees) or a square pitch.
float bundle_diameter(float tubes, float pitch, float angle, float increment) {
    const float factor = (angle == 30.0f || angle == 60.0f) ? 1.0819f : 1.1625f;
    return B_ROUND(factor * pitch * std::sqrt(tubes), 1.0f, increment);
}

// Step 1: the length unit (inches in inches, else millimetres per inch) and
// the diameter increment of the input's units.
struct InputUnits {
    bool inches;
    float length, increment;
};
InputUnits input_units() {
    const bool inches = RAW_INPUT(in::kInputUnitSystem) == 1.0f;
    return {inches, inches ? 1.0f : 25.4f, inches ? 0.25f : 1.0f};
}

// Step 2: the configuration and tube data the input leaves out; returns the
// codes the later steps read.
struct QuickConfiguration {
    std::int64_t rear, shell, baffle, passes;
    float pitch, angle;
};
QuickConfiguration configuration_defaults(float L) {
    default_when_not_positive(in::kRearEndCode, 2);
    default_when_not_positive(in::kShellCode, 1);
    default_when_zero(in::kBaffleType, 1);
    if (!(RAW_INPUT(in::kBaffleCut) > 0.0f)) {
        switch (code(in::kBaffleType)) {
            case 1: RAW_INPUT(in::kBaffleCut) = 25; break;
            case 2: RAW_INPUT(in::kBaffleCut) = 35; break;
            case 3:
            case 5: RAW_INPUT(in::kBaffleCut) = 15; break;
            default: break;
        }
    }
    default_when_zero(in::kBaffleCutOrientation, 1);
    default_when_zero(in::kTubePasses, 4);
    default_when_zero(in::kTubeOutsideDiameter, 0.75f * L);
    default_when_zero(in::kTubeWall, 0.065f * L);
    default_when_zero(in::kTubeLength, 192.0f * L);
    default_when_zero(in::kTubePitch, 1.25f * RAW_INPUT(in::kTubeOutsideDiameter));
    default_when_zero(in::kTubeLayoutAngle, 30);
    default_when_zero(in::kTubeKind, 1);
    return {code(in::kRearEndCode), code(in::kShellCode),       code(in::kBaffleType),
            code(in::kTubePasses),  RAW_INPUT(in::kTubePitch), RAW_INPUT(in::kTubeLayoutAngle)};
}

// Step 3: the tube count from the required surface (square feet or square
// metres), where no count is given.
void tube_count_from_surface(bool inches, std::int64_t rear) {
    if (RAW_INPUT(in::kQuickDesignSurface) > 0.0f) {
        const double surface = static_cast<double>(RAW_INPUT(in::kQuickDesignSurface)) * (inches ? 144.0 : 1000000.0);
        if (RAW_INPUT(in::kTubeCount) == 0.0f && surface > 0.0) {
            double tubes = std::trunc(surface / (3.1416 * RAW_INPUT(in::kTubeLength) * RAW_INPUT(in::kTubeOutsideDiameter)));
            // A U-tube bundle holds tubes in pairs.
            if (rear == 7) tubes = 2.0 * std::trunc(tubes / 2.0);
            RAW_INPUT(in::kTubeCount) = static_cast<float>(tubes);
        }
    }
}

// Step 4a: the bundle diameter; pass lanes take room from the circle of
// tubes.
float bundle_with_lanes(float tubes, const QuickConfiguration& q, float R) {
    float D = bundle_diameter(tubes, q.pitch, q.angle, R);
    float lanes = q.passes <= 1 ? 0.0f : (static_cast<float>(q.passes) + 2.0f) * 0.25f;
    if (q.rear == 7) lanes += 2.0f;
    if (lanes != 0.0f) D = bundle_diameter(tubes + lanes * D / q.pitch, q.pitch, q.angle, R);
    return D;
}

// Step 4b: the clearance between the bundle and the shell.
float bundle_clearance(float D, float L, std::int64_t rear, std::int64_t passes) {
    const float c = std::max(0.004f * (D / L - 12.0f) + 0.1f, 0.1f);
    float g = (c + 0.25f) * L;
    switch (rear) {
        case 4: g = 2.25f * L; break;
        case 5: g = 0.1f * D; break;
        case 6: g = 0.2f * D; break;
        case 8: g = 1.25f * L; break;
        default: break;
    }
    if (passes >= 4) {
        if (rear == 5) g *= 2.0f;
        if (rear == 6) g *= 1.25f;
    }
    return g;
}

// Step 4c: no tubes in the windows: the shell grows by the area of the two
// tube-free windows (segments of half-angle theta, cos theta = 1 - p/50 for
// a cut of p per cent of the diameter, each Ds^2/8 (2 theta - sin 2 theta)),
// so that the tubed part keeps the circle the tubes need.
float shell_with_free_windows(float Ds, float cut) {
    if (cut < 1.0f) cut *= 100.0f;
    const double cosine = std::clamp(1.0 - static_cast<double>(cut) / 50.0, -1.0, 1.0);
    const double theta = std::acos(cosine);
    const double ds = Ds;
    const double windows = 2.0 * ds * ds / 8.0 * (2.0 * theta - std::sin(2.0 * theta));
    return static_cast<float>(std::sqrt((0.7854 * ds * ds + windows) / 0.7854));
}

// Step 4: the shell's inside diameter from the tube count, where neither
// shell diameter is given.
void shell_from_tube_count(const InputUnits& u, const QuickConfiguration& q) {
    const float L = u.length, R = u.increment;
    const float tubes = RAW_INPUT(in::kTubeCount);
    if (tubes > 0.0f) {
        const float D = bundle_with_lanes(tubes, q, R);
        const float g = bundle_clearance(D, L, q.rear, q.passes);
        if (!(RAW_INPUT(in::kShellOutsideDiameter) > 0.0f) && !(RAW_INPUT(in::kShellInsideDiameter) > 0.0f)) {
            float Ds = D + g;
            if (q.rear >= 4) {
                if (Ds < 24.0f * L) Ds -= 0.5f * L;
                else if (Ds >= 48.0f * L) Ds += 0.5f * L;
            }
            if (q.baffle == 5) Ds = shell_with_free_windows(Ds, RAW_INPUT(in::kBaffleCut));
            RAW_INPUT(in::kShellInsideDiameter) = B_ROUND(Ds, 1.0f, R);
        }
    }
}

// Steps 5-6: the kettle shell and the central baffle spacing from the
// larger shell diameter.
void kettle_and_baffle_spacing(std::int64_t shell) {
    const float larger_diameter = std::max(RAW_INPUT(in::kShellOutsideDiameter), RAW_INPUT(in::kShellInsideDiameter));
    if (shell == 6) RAW_INPUT(in::kKettleOutsideDiameter) = 1.25f * larger_diameter;
    default_when_not_positive(in::kBaffleSpacing, 0.8f * larger_diameter);
}

// Step 7: materials (1: the default material of the design code) of the
// components the configuration needs.
void component_materials(const QuickConfiguration& q) {
    const std::int64_t rear = q.rear, shell = q.shell;
    const bool odd_passes = q.passes % 2 != 0;
    const struct {
        std::int64_t id;
        bool needed;
    } materials[] = {
        {252, true},                      // front head cover
        {302, rear != 7},                 // rear head cover
        {352, rear >= 5 && rear <= 7},    // shell cover
        {402, shell == 6},                // kettle reducer
        {451, true},                      // shell
        {476, true},                      // front head cylinder
        {501, rear != 7 && odd_passes},   // rear head cylinder
        {526, rear == 5},                 // shell cover cylinder
        {551, shell == 6},                // kettle shell cylinder
        {576, rear >= 4},                 // component 24
        {588, true},                      // body flanges
        {1126, true},                     // tubes
    };
    for (const auto& m : materials)
        if (m.needed) default_when_zero(m.id, 1);
}

// Step 8: nozzle, tubesheet and baffle materials.
void nozzle_tubesheet_baffle_materials(std::int64_t rear, std::int64_t baffle) {
    default_when_zero(in::kShellNozzleMaterial, RAW_INPUT(in::kShellMaterial));
    default_when_zero(in::kShellNozzleSecondMaterial, RAW_INPUT(in::kShellMaterial));
    default_when_zero(in::kTubeSideNozzleMaterial, RAW_INPUT(in::kFrontCoverMaterial));
    default_when_zero(in::kTubeSideNozzleSecondMaterial, RAW_INPUT(in::kFrontCoverMaterial));
    default_when_zero(in::kTubesheetMaterial, 1);
    if (rear != 7) default_when_zero(in::kRearTubesheetMaterialQuick, RAW_INPUT(in::kTubesheetMaterial));
    if (baffle != 9) default_when_zero(in::kBaffleMaterial, 1);
}

}  // namespace

float B_QDNPS(std::int64_t unit_code, float diameter_a, float diameter_b) {
    const float x = std::trunc(0.333f * std::max(diameter_a, diameter_b));
    const float* sizes = unit_code == 1 ? kSizesInch : kSizesMm;
    for (int i = 0; i < 22; ++i)
        if (sizes[i] >= x) return sizes[i];
    return x;
}

void B_QDSET() {
    const InputUnits u = input_units();
    const QuickConfiguration q = configuration_defaults(u.length);
    tube_count_from_surface(u.inches, q.rear);
    shell_from_tube_count(u, q);
    kettle_and_baffle_spacing(q.shell);
    component_materials(q);
    nozzle_tubesheet_baffle_materials(q.rear, q.baffle);

    // 9. Nozzles: function (1 inlet, 2 outlet), location code and orientation,
    // and a size from the shell diameter where none is given.
    const float size = B_QDNPS(code(in::kInputUnitSystem), RAW_INPUT(in::kShellOutsideDiameter),
                               RAW_INPUT(in::kShellInsideDiameter));
    if (q.shell >= 1 && q.shell <= kShellCodes)
        for (const ShellNozzle& n : kShellNozzles[q.shell - 1])
            if (n.nozzle > 0) set_nozzle(n.nozzle, n.function, n.location, n.orientation, size);
    // The tube-side nozzles: with an even number of passes both sit on the
    // front head.
    set_nozzle(3, 1, 2, 0, size);
    set_nozzle(4, 2, q.passes % 2 == 0 ? 2 : 8, 180, size);
}
