#include "expansion_joints/german_code_joint.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/component_store.h"
#include "common/io_units.h"
#include "common/metric_rule_units.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "services/file_opener.h"
#include "services/file_units.h"
#include "services/message_recorder.h"
#include "services/rounding.h"
#include "expansion_joints/german_code_joint_chart.h"
#include "materials/material_lookup.h"
#include "materials/material_result.h"

namespace {

using namespace ej_joint;
namespace ch = ej_chart;

constexpr int kFirstWord = 201;
constexpr int kLastWord = 314;


constexpr float kPi = 3.1415925f;
constexpr float kThreePi = 9.424778f;
constexpr float kMinWallMm = 3.0f;       // floor on a default wall
constexpr float kMaxWallMm = 50.0f;      // the loop gives up above this wall
constexpr float kTargetCycles = 1000.0f;

enum class Quantity { kNone, kLength, kStress, kPressure, kTemperature, kForce };

Quantity quantity(int word) {
    switch (word) {
        case w::kWidth: case w::kHeight: case w::kDiameter: case w::kOutsideDiameter: case w::kThickness:
        case w::kLengthGiven: case w::kMovement: case w::kLength: case w::kFinalThickness: case w::kLateral:
        case w::kLateralTerm: case w::kHalfMovement:
            return Quantity::kLength;
        case w::kSigma1: case w::kSigma3: case w::kSigma4: case w::kSigma5: case w::kSigma6: case w::kMembrane:
        case w::kStressRange: case w::kCombinedStress: case w::kModulus: case w::kModulus20: case w::kAllowable:
        case w::kSigma2: case w::kSigma8: case w::kSigma7: case w::kSigmaA: case w::kLimitA: case w::kSigmaB:
        case w::kLimitB:
            return Quantity::kStress;
        case w::kPressure: case w::kCheckPressure: case w::kPressureLimit:
            return Quantity::kPressure;
        case w::kTemperature:
            return Quantity::kTemperature;
        case w::kForce:
            return Quantity::kForce;
        default:
            return Quantity::kNone;
    }
}

float factor(Quantity q) {
    switch (q) {
        case Quantity::kLength: return metric_rule::to_mm();
        case Quantity::kStress: return metric_rule::to_n_per_mm2();
        case Quantity::kPressure: return metric_rule::to_bar();
        case Quantity::kForce: return metric_rule::to_newton();
        default: return 1.0f;
    }
}

// Words 201-314 in the rule's units (mm, N/mm2, bar, C, N).
struct Joint {
    float v[kLastWord - kFirstWord + 1] = {};
    float& operator()(int word) { return v[word - kFirstWord]; }

    void load() {
        for (int word = kFirstWord; word <= kLastWord; ++word) {
            const Quantity q = quantity(word);
            const float run = COMPONENT_RECORD(word);
            (*this)(word) = q == Quantity::kTemperature ? metric_rule::to_celsius(run) : run * factor(q);
        }
    }
    void store() {
        for (int word = kFirstWord; word <= kLastWord; ++word) {
            const Quantity q = quantity(word);
            const float rule = (*this)(word);
            COMPONENT_RECORD(word) = q == Quantity::kTemperature ? metric_rule::from_celsius(rule) : rule / factor(q);
        }
    }
};

float round_up(float value) { return B_ROUND(value, 1.0f, 1.0f); }

// The twelve records of "B_B13EJ", read once per call; the count of records
// read whole (12 when the chart is usable). The file is a read-only table, so
// a missing one is never created.
int read_chart(std::vector<ch::Record>& chart) {
    chart.assign(ch::kRecords, ch::Record{});
    const std::int64_t unit = IO_UNITS(io::kShortReads);
    std::int64_t status = 0;
    B_OPENF(1, unit, "B_B13EJ", "PDA", 1, ch::kRecordBytes, 0, "DUDFURZZ", status);
    if (status != 0) return 0;
    int whole = 0;
    unsigned char bytes[ch::kRecordBytes];
    for (int n = 1; n <= ch::kRecords; ++n) {
        if (read_direct(unit, n, bytes, ch::kRecordBytes) != kIoOk) break;
        ch::decode(bytes, chart[static_cast<std::size_t>(n - 1)]);
        ++whole;
    }
    std::int64_t closed = 0;
    B_OPENF(2, unit, "B_B13EJ", "PDA", 1, ch::kRecordBytes, 0, "DUDFURZZ", closed);
    return whole;
}

// Lower bracket index (1-based) of an ascending table: the last entry not
// above x, the last interval at the top breakpoint.
int ascending_bracket(const float* table, int n, float x) {
    int lo = 1;
    for (int i = 1; i <= n; ++i)
        if (table[i - 1] <= x) lo = i;
    return std::min(lo, n - 1);
}

// The width columns descend: the last column whose ratio is not below x.
int descending_bracket(const float* table, int n, float x) {
    int lo = 1;
    for (int i = 1; i <= n; ++i)
        if (x <= table[i - 1]) lo = i;
    return std::min(lo, n - 1);
}

// Steps 1-5 of one pass: ratios brought into the chart, brackets, the
// trilinear interpolation of C1-C3.
void interpolate(Joint& j, const std::vector<ch::Record>& chart) {
    float& D = j(w::kDiameter);
    float& r = j(w::kHeight);
    float& wd = j(w::kWidth);
    float& t = j(w::kThickness);
    float rho1 = D / r, rho2 = wd / r, rho3 = t / r;
    // Ratios outside the charts are brought to their edges by changing the geometry.
    if (rho1 < 3.0f) { r = D / 3.0f; rho1 = 3.0f; }
    if (rho1 > 100.0f) { r = D / 100.0f; rho1 = 100.0f; }
    if (rho2 < 0.1f) { wd = 0.1f * r; rho2 = 0.1f; }
    if (rho2 > 0.5f) { wd = 0.5f * r; rho2 = 0.5f; }
    if (rho3 < 0.018f) { t = 0.018f * r; rho3 = 0.018f; }
    if (rho3 > 0.1f) { t = 0.1f * r; rho3 = 0.1f; }
    j(w::kRho1) = rho1;
    j(w::kRho2) = rho2;
    j(w::kRho3) = rho3;

    const int ilo = ascending_bracket(ch::kDiameterRatio, ch::kRecords, rho1), ihi = ilo + 1;
    const int jlo = descending_bracket(ch::kWidthRatio, ch::kColumns, rho2), jhi = jlo + 1;
    const int klo = ascending_bracket(ch::kThicknessRatio, ch::kGroups, rho3), khi = klo + 1;
    j(w::kZlo) = ch::kThicknessRatio[klo - 1];
    j(w::kZhi) = ch::kThicknessRatio[khi - 1];
    j(w::kYhi) = ch::kWidthRatio[jhi - 1];
    j(w::kYlo) = ch::kWidthRatio[jlo - 1];
    j(w::kXlo) = ch::kDiameterRatio[ilo - 1];
    j(w::kXhi) = ch::kDiameterRatio[ihi - 1];
    const float phi3 = (rho3 - j(w::kZlo)) / (j(w::kZhi) - j(w::kZlo));
    const float phi2 = (rho2 - j(w::kYhi)) / (j(w::kYlo) - j(w::kYhi));
    const float phi1 = (rho1 - j(w::kXlo)) / (j(w::kXhi) - j(w::kXlo));
    j(w::kPhi3) = phi3;
    j(w::kPhi2) = phi2;
    j(w::kPhi1) = phi1;

    // Per record: (klo, jhi), (klo, jlo), (khi, jhi), (khi, jlo), three coefficients each.
    const int records[2] = {ilo, ihi};
    for (int side = 0; side < 2; ++side) {
        const ch::Record& rec = chart[static_cast<std::size_t>(records[side] - 1)];
        const int base = side == 0 ? w::kLowerChart : w::kUpperChart;
        const int groups[2] = {klo, khi}, columns[2] = {jhi, jlo};
        for (int g = 0; g < 2; ++g)
            for (int c = 0; c < 2; ++c)
                for (int m = 1; m <= 3; ++m)
                    j(base + 6 * g + 3 * c + m - 1) = rec.coefficient(m, groups[g], columns[c]);
        // Along t/r: column jhi, then column jlo.
        const int along3 = w::kAlongThickness + 6 * side;
        for (int c = 0; c < 2; ++c)
            for (int m = 0; m < 3; ++m) {
                const float lo = j(base + 3 * c + m), hi = j(base + 6 + 3 * c + m);
                j(along3 + 3 * c + m) = lo + (hi - lo) * phi3;
            }
        // Along w/r.
        for (int m = 0; m < 3; ++m) {
            const float at_jhi = j(along3 + m), at_jlo = j(along3 + 3 + m);
            j(w::kAlongWidth + 3 * side + m) = at_jhi + (at_jlo - at_jhi) * phi2;
        }
    }
    // Along D/r.
    for (int m = 0; m < 3; ++m) {
        const float lower = j(w::kAlongWidth + m), upper = j(w::kAlongWidth + 3 + m);
        j(w::kC1 + m) = lower + (upper - lower) * phi1;
    }
}

// Steps 6-9 of one pass: the AD 2000-Merkblatt B 13 stresses, checks and the
// allowable number of cycles (mm, N/mm2, bar, C).
void evaluate(Joint& j) {
    const float D = j(w::kDiameter), r = j(w::kHeight), wd = j(w::kWidth), t = j(w::kThickness);
    const float L = j(w::kLength), Nc = j(w::kConvolutions), p = j(w::kPressure), T = j(w::kTemperature);
    const float E = j(w::kModulus), S = j(w::kAllowable), eta = j(w::kEfficiency);
    const float F = j(w::kForce), y = j(w::kLateral);
    const float C1 = j(w::kC1), C2 = j(w::kC2), C3 = j(w::kC3);
    const float Dout = D + 2.0f * r;

    const float s1 = C1 * p;
    const float s2 = 4.0f * F / (kPi * D * D * t);
    const float e_half = j(w::kMovement) / Nc / 2.0f;
    const float s3 = C2 / r * 0.00024f * E * e_half;
    const float s4 = C3 * 1.5e-5f * (D + r) * E;
    const float theta = 115.0f * e_half / Dout;
    const float s5 = C2 * 2.1e-6f * E * Dout / r * theta;
    const float s6 = Dout * Dout * 2.2e-6f * s4;
    const float y_term = 3.0f * Dout / (L * Nc * Nc) * y;
    const float s7 = C2 * 0.00024f / r * E * y_term;
    const float s8 = (Dout / L) * (Dout / L) * 1.5f * s4 / (Nc * Nc * Nc);
    j(w::kSigma1) = s1;
    j(w::kSigma2) = s2;
    j(w::kHalfMovement) = e_half;
    j(w::kSigma3) = s3;
    j(w::kSigma4) = s4;
    j(w::kTheta) = theta;
    j(w::kSigma5) = s5;
    j(w::kSigma6) = s6;
    j(w::kLateralTerm) = y_term;
    j(w::kSigma7) = s7;
    j(w::kSigma8) = s8;
    j(w::kFactor12) = 1.2f;

    // Temperature factor: 1.55 up to 350 C, 1.28 from 500 C, linear in between.
    float kt = 1.28f + (1.55f - 0.00028f * S - 1.28f) / 150.0f * (500.0f - T);
    if (T <= 350.0f) kt = 1.55f;
    if (T >= 500.0f) kt = 1.28f;
    j(w::kKt) = kt;

    const float limit_a = kt / 1.2f * S;
    const float sigma_b = (D + r) * 0.025f * L * p / (t * (1.14f * wd + r) * eta) + s2;
    j(w::kSigmaA) = s2 * kt / 1.2f * 1.5f + s1;
    j(w::kLimitA) = limit_a;
    j(w::kSigmaB) = sigma_b;
    j(w::kMembrane) = sigma_b;
    j(w::kLimitB) = S / 1.5f;
    j(w::kCheckPressure) = p;
    j(w::kPressureLimit) = s4 * kThreePi / (Nc * Nc * L);

    // Fatigue: stress range, plasticity factors, strain ranges, cycles.
    const float range = s1 + 2.0f * s3 + 2.0f * s5 + 2.0f * s2 + 2.0f * s7;
    const float utilisation = std::max(s1 / limit_a, sigma_b / (S / 1.5f));
    const float ratio = range / S;
    float k1 = 1.0f, k2 = 1.0f;
    if (ratio > 2.0f) {
        k1 = 0.105f * (ratio - 2.0f) + 1.0f + 0.1f * utilisation;
        k2 = 0.086f * (ratio - 2.0f) + 1.0f + 0.1f * utilisation;
    }
    j(w::kStressRange) = range;
    j(w::kUtilisation) = utilisation;
    j(w::kRangeRatio) = ratio;
    j(w::kOne) = 1.0f;
    j(w::kFactorK1Constant) = 0.105f;
    j(w::kFactorK2Constant) = 0.086f;
    j(w::kK1) = k1;
    j(w::kK2) = k2;
    const float strain1 = range * k1 / E * 100.0f, strain2 = range * k2 / E * 100.0f;
    j(w::kStrain1) = strain1;
    j(w::kStrain2) = strain2;
    j(w::kStrainMax) = std::max(strain1, strain2);
    // The pressure and force share is split over the movement terms; with no
    // movement and no force there is nothing to split (0, not 0/0).
    const float split = 2.0f * s3 + 2.0f * s5 + 2.0f * s2;
    const float share3 = split != 0.0f ? (s1 + 2.0f * s2) * 2.0f * s3 / split : 0.0f;
    const float share57 = split != 0.0f ? (s1 + 2.0f * s2) * (2.0f * s5 + 2.0f * s7) / split : 0.0f;
    const float combined = k1 * (share3 + s3) + k2 * (share57 + 2.0f * s5 + 2.0f * s7);
    const float strain = combined / E * 100.0f;
    const float design_strain = std::max(strain, j(w::kStrainMax));
    const float cycles = std::pow(10.0f / design_strain, 3.45f);
    j(w::kCombinedStress) = combined;
    j(w::kCombinedStrain) = strain;
    j(w::kCycles) = cycles;
    j(w::kAllowableCycles) = 0.5f * cycles;
}

// Whether the joint's findings are sent: not while the joint is sized for a
// tubesheet calculation whose joint the design does not take.
bool findings_sent = true;
const RunReset reset_findings{[] { findings_sent = true; }};

void message(std::int64_t number, float value1 = 0.0f, float value2 = 0.0f) {
    if (findings_sent) B_MESSAG(number, msg::kWarning, 1, 0, 0, value1, value2, 0.0f, 0.0f);
}

}  // namespace

void send_german_joint_findings(bool sent) { findings_sent = sent; }

void B_EJGEOM() {
    Joint j;
    j.load();
    const float mm = metric_rule::to_mm();
    j(w::kWidth) = RAW_INPUT(in::kJointWidth) * mm;
    j(w::kHeight) = RAW_INPUT(in::kJointHeight) * mm;
    j(w::kThickness) = RAW_INPUT(in::kJointThickness) * mm;
    j(w::kLength) = RAW_INPUT(in::kJointLength) * mm;
    j(w::kConvolutions) = RAW_INPUT(in::kJointConvolutions);
    const bool all_given = j(w::kWidth) > 0.0f && j(w::kHeight) > 0.0f && j(w::kThickness) > 0.0f &&
                           j(w::kLength) > 0.0f && j(w::kConvolutions) > 0.0f;
    if (RAW_INPUT(in::kJointMovement) > 0.0f) j(w::kMovement) = RAW_INPUT(in::kJointMovement) * mm;
    j(w::kLateral) = RAW_INPUT(in::kJointLateral) * mm;
    j(w::kForce) = RAW_INPUT(in::kJointForce) * metric_rule::to_newton();
    if (RAW_INPUT(in::kJointDiameter) > 0.0f) j(w::kDiameter) = RAW_INPUT(in::kJointDiameter) * mm;

    float& D = j(w::kDiameter);
    float& r = j(w::kHeight);
    float& wd = j(w::kWidth);
    float& t = j(w::kThickness);
    float& L = j(w::kLength);
    float& Nc = j(w::kConvolutions);
    if (!(D > 0.0f)) {
        j.store();
        return;
    }
    // Default geometry (mm).
    if (!(r > 0.0f)) r = round_up(D / 5.0f);
    j(w::kOutsideDiameter) = D + 2.0f * r;
    if (!(wd > 0.0f)) wd = round_up(0.25f * r);
    if (!(t > 0.0f)) t = std::max(round_up(0.05f * r), kMinWallMm);
    if (!(Nc > 0.0f)) Nc = 2.0f;
    if (!(L > 0.0f)) L = 4.0f * wd;

    std::vector<ch::Record> chart;
    const int records = read_chart(chart);
    if (records < ch::kRecords) {
        // Without the charts the default geometry stands unchecked.
        for (int m = 0; m < 3; ++m) j(w::kC1 + m) = 0.0f;
        const float current = CURRENT_COMPONENT();
        CURRENT_COMPONENT() = 117.0f;
        message(kChartUnavailable, static_cast<float>(records), static_cast<float>(ch::kRecords));
        CURRENT_COMPONENT() = current;
    } else {
        bool finished = false;
        for (int pass = 1; pass <= kMaxPasses && !finished; ++pass) {
            interpolate(j, chart);
            if (j(w::kLengthGiven) > 0.0f) L = j(w::kLengthGiven);
            j(w::kLengthGiven) = L;
            evaluate(j);
            const bool a_fails = j(w::kSigmaA) > j(w::kLimitA), b_fails = j(w::kSigmaB) > j(w::kLimitB);
            const bool p_fails = j(w::kCheckPressure) > j(w::kPressureLimit);
            if (pass == kMaxPasses) {
                message(msg::kGermanJointPassLimit);
                finished = true;
            } else if (all_given || t > kMaxWallMm) {
                if (a_fails) message(msg::kGermanJointStressAAbove);
                if (b_fails) message(msg::kGermanJointStressBAbove);
                if (p_fails) message(msg::kGermanJointPressureAbove);
                finished = true;
            } else if (a_fails || b_fails) {
                t = round_up(t + 1.0f);
            } else if (!p_fails) {
                if (j(w::kAllowableCycles) >= kTargetCycles) {
                    finished = true;
                } else {
                    wd += 1.0f;
                    r += 2.0f;
                }
            } else if (Nc <= 1.0f) {
                wd -= 0.5f;
                L = 4.0f * wd;
            } else {
                Nc -= 1.0f;
            }
        }
        // The outside diameter of the joint as sized (r may have grown).
        j(w::kOutsideDiameter) = D + 2.0f * r;
    }
    j(w::kFinalThickness) = t;
    if (!(j(w::kOutsideDiameter) > 0.0f)) j(w::kOutsideDiameter) = D + 2.0f * r + t;
    j.store();
}

void B_EJSETUP(const float& diameter, float& outside_diameter, const float& material, float& wall,
               const float& length, const float& pressure, const float& temperature, const float& movement,
               const float& efficiency, const float& allowable_cycles) {
    COMPONENT_RECORD(w::kDiameter) = diameter;
    COMPONENT_RECORD(w::kOutsideDiameter) = outside_diameter;
    COMPONENT_RECORD(w::kMaterial) = material;
    if (!(COMPONENT_RECORD(w::kThickness) > 0.0f)) {
        COMPONENT_RECORD(w::kThickness) = wall;
        if (!(wall > 0.0f)) {
            wall = kMinWallMm / metric_rule::to_mm();
            COMPONENT_RECORD(w::kThickness) = wall;
        }
    }
    COMPONENT_RECORD(w::kLengthGiven) = length;
    COMPONENT_RECORD(w::kPressure) = pressure;
    COMPONENT_RECORD(w::kTemperature) = temperature;
    COMPONENT_RECORD(w::kMovement) = movement;
    COMPONENT_RECORD(w::kEfficiency) = efficiency;
    COMPONENT_RECORD(w::kAllowableCycles) = allowable_cycles;

    // Material values in the run's units; a positive word is kept.
    if (!(COMPONENT_RECORD(w::kModulus) > 0.0f)) {
        float at = temperature;
        B_MATPRP(prop::kModulus, material, at, 0.0f, 0.0f);
        COMPONENT_RECORD(w::kModulus) = MATERIAL_RESULT.words(1) * 1.0e6f;
    }
    if (!(COMPONENT_RECORD(w::kModulus20) > 0.0f)) {
        float at = metric_rule::from_celsius(20.0f);
        B_MATPRP(prop::kModulus, material, at, 0.0f, 0.0f);
        COMPONENT_RECORD(w::kModulus20) = MATERIAL_RESULT.words(1) * 1.0e6f;
    }
    if (!(COMPONENT_RECORD(w::kAllowable) > 0.0f)) {
        float at = temperature;
        B_MATPRP(prop::kAllowable, material, at, 0.0f, 0.0f);
        COMPONENT_RECORD(w::kAllowable) = MATERIAL_RESULT.words(1);
    }
    B_EJGEOM();
    if (!(outside_diameter > 0.0f)) outside_diameter = COMPONENT_RECORD(w::kOutsideDiameter);
}
