#include "nozzles/wrc/wrc_run.h"

#include <array>
#include <cmath>
#include <cstring>
#include <string_view>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/design_condition.h"
#include "common/fixed_text.h"
#include "common/pressure_units.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/vocabularies.h"
#include "common/wrc_chart_values.h"
#include "common/wrc_fit_flags.h"
#include "common/wrc_result.h"
#include "services/file_opener.h"
#include "services/file_units.h"
#include "services/loop_codes.h"
#include "services/message_recorder.h"
#include "materials/material_lookup.h"
#include "materials/material_result.h"
#include "nozzles/wrc/cylinder_charts.h"
#include "nozzles/wrc/sphere_hollow_charts.h"
#include "nozzles/wrc/sphere_solid_charts.h"
#include "report/line_composer.h"
#include "common/word_arrays.h"
#include "common/whole_number.h"

namespace {

constexpr float kPi = 3.14159f;  // as the bulletin's shear terms take it
constexpr float kDefaultAllowableFactor = 1.5f;
constexpr float kDefaultKn = 1.51f, kDefaultKb = 1.24f;
constexpr float kNoConcentration = 1.0001f;  // Kn or Kb of 1 or less
constexpr std::int64_t kFirstNozzle = 60;

// The listing file: 80-byte direct records on unit 51 in the temporary folder.
constexpr std::int64_t kListingUnit = 51;
constexpr std::int64_t kListingRecordBytes = 80;
constexpr std::string_view kPointNames = "AuAlBuBlCuClDuDl";
constexpr std::int64_t kHeadingText = 16;   // "B_BVOD", 80 characters
constexpr std::int64_t kLimitText = 359;    // "B_BVOS", the 44th 12-character text

enum Load { kP, kVc, kVL, kMc, kML, kMt };

// The fifteen stress groups: the load, membrane or bending (or shear), the
// chart slot of the magnitude at points 1-4 (all points of a sphere) and, for
// a cylinder, the slot of a second magnitude at points 5-8 (0: none), and the
// sign at Au Al Bu Bl Cu Cl Du Dl.
enum Kind { kMembrane, kBending, kShear };
struct Group {
    Load load;
    Kind kind;
    int slot;
    int second_slot;
    std::array<int, wrcres::kPoints> sign;
};
constexpr Group kGroups[wrcres::kGroups] = {
    {kP, kMembrane, 1, 7, {-1, -1, -1, -1, -1, -1, -1, -1}},   // circumferential
    {kP, kBending, 2, 8, {-1, 1, -1, 1, -1, 1, -1, 1}},
    {kP, kMembrane, 10, 16, {-1, -1, -1, -1, -1, -1, -1, -1}}, // longitudinal
    {kP, kBending, 11, 17, {-1, 1, -1, 1, -1, 1, -1, 1}},
    {kMc, kMembrane, 3, 0, {0, 0, 0, 0, -1, -1, 1, 1}},        // circumferential
    {kMc, kBending, 4, 0, {0, 0, 0, 0, -1, 1, 1, -1}},
    {kMc, kMembrane, 12, 0, {0, 0, 0, 0, -1, -1, 1, 1}},       // longitudinal
    {kMc, kBending, 13, 0, {0, 0, 0, 0, -1, 1, 1, -1}},
    {kML, kMembrane, 5, 0, {-1, -1, 1, 1, 0, 0, 0, 0}},        // circumferential
    {kML, kBending, 6, 9, {-1, 1, 1, -1, 0, 0, 0, 0}},
    {kML, kMembrane, 14, 0, {-1, -1, 1, 1, 0, 0, 0, 0}},       // longitudinal
    {kML, kBending, 15, 18, {-1, 1, 1, -1, 0, 0, 0, 0}},
    {kMt, kShear, 0, 0, {1, 1, 1, 1, 1, 1, 1, 1}},
    {kVc, kShear, 0, 0, {1, 1, -1, -1, 0, 0, 0, 0}},
    {kVL, kShear, 0, 0, {0, 0, 0, 0, -1, -1, 1, 1}},
};

// Chart slots in the order of the result words 225..242.
constexpr int kRecordSlots[18] = {1, 2, 10, 11, 3, 4, 5, 6, 12, 13, 14, 15, 7, 8, 16, 17, 9, 18};

float& rec(int word) { return COMPONENT_RECORD(word); }

// A label number: one 64-bit integer over two words, as the report pages
// read it back.
void put_label(int word, std::int64_t value) {
    static_assert(sizeof(float) * 2 == sizeof value);
    std::memcpy(&rec(word), &value, sizeof value);
}

// A stress that is not a number never passes a check.
bool above(float stress, float allowable) { return !(stress <= allowable); }

float load_of(const WrcLoads& l, Load which) {
    switch (which) {
        case kP: return l.P;
        case kVc: return l.Vc;
        case kVL: return l.VL;
        case kMc: return l.Mc;
        case kML: return l.ML;
        case kMt: return l.Mt;
    }
    return 0.0f;
}

// The magnitude of a membrane or bending group for chart value s (WRC
// Bulletin 107: cylinders sec. 3.3, spheres sec. 2.3).
float magnitude(bool sphere, const Group& g, float s, float load) {
    const float Rm = rec(wrcres::kMeanRadius), T = rec(wrcres::kThickness), beta = rec(wrcres::kBeta);
    const float K = g.kind == kMembrane ? rec(wrcres::kKn) : rec(wrcres::kKb);
    const bool radial = g.load == kP;
    if (sphere) {
        // N T/P, M/P; N T sqrt(Rm T)/M, M sqrt(Rm T)/M.
        const float denominator = radial ? T * T : T * T * std::sqrt(Rm * T);
        return g.kind == kMembrane ? K * s * load / denominator : K * s * 6.0f * load / denominator;
    }
    if (radial) {
        // N/(P/Rm), M/P.
        return g.kind == kMembrane ? K * s * load / (Rm * T) : K * s * 6.0f * load / (T * T);
    }
    // N/(M/(Rm^2 beta)), M/(M/(Rm beta)).
    return g.kind == kMembrane ? K * s * load / (Rm * Rm * beta * T) : K * s * 6.0f * load / (Rm * beta * T * T);
}

// Shear stress of the torsion and the two shear forces.
float shear(const Group& g, float load) {
    const float r0 = rec(wrcres::kNozzleRadius), T = rec(wrcres::kThickness);
    return g.load == kMt ? load / (2.0f * kPi * r0 * r0 * T) : load / (kPi * r0 * T);
}

// The first four characters of a vocabulary text as it stands now (blank
// before the output driver loads the vocabularies).
FixedText<4> label(std::string_view text) { return FixedText<4>(text.substr(0, 4)); }

void write_listing_record(const FixedText<80>& line) {
    float& records = RUN_CONTROL(rc::kLocalLoadWord);  // WRC_LISTING_LINES
    records += 1.0f;
    // A failed open was reported by the opener; the record goes out regardless.
    write_direct(kListingUnit, whole_number(records), line.c, kListingRecordBytes);
}

void listing_heading() {
    std::int64_t status = 0;
    B_OPENF(1, kListingUnit, "FORT51", "TMP", 3, kListingRecordBytes, 0, "DUDFUWZZ", status);
    FixedText<80> line;
    const FixedText<4> text = label(bvod_text(kHeadingText));
    B_LINE(kListingUnit, "5", 0, line, 0, "C05L00", 0, text, 0);
    write_listing_record(line);
}

void listing_point(int point) {
    FixedText<80> line;
    const FixedText<2> name(kPointNames.substr(static_cast<std::size_t>(2 * (point - 1)), 2));
    const FixedText<4> text = label(bvos_text(kLimitText));
    B_LINE(kListingUnit, "5", 0, line, 0, "C10L02", 0, name, 0, "B01", 0, "E00L0200",
             rec(wrcres::kIntensity + point), "B01", 0, "C25L00", 0, text, 0, "B01", 0, "E00L0200",
             rec(wrcres::kAllowable));
    write_listing_record(line);
}

// The stress intensity of the pressure stresses alone: what no pad can lower.
float pressure_intensity() {
    const float hoop = rec(wrcres::kPressureHoop), longitudinal = rec(wrcres::kPressureLongitudinal);
    const float q = std::fabs(longitudinal - hoop);
    return std::fmax(q, std::fmax(std::fabs(hoop), std::fabs(longitudinal)));
}


// The arguments of one call that the steps read.
struct WrcCall {
    bool sphere = false;
    float shell_kind = 0, attachment_type = 0, shell_inside = 0, shell_outside = 0, t = 0, c = 0;
    float pad_outside = 0, nozzle_inside = 0, nozzle_outside = 0, c1 = 0, c2 = 0, nozzle_wall = 0;
    float design_pressure = 0, external_pressure = 0, temperature = 0, joint_efficiency = 0;
    float allowable_given = 0, shell_material = 0, lookup_component = 0;
    WrcLoads loads{};
    float Kn = 0, Kb = 0;
    std::int64_t mode = 0, nozzle = 0;
};

// 1. Inputs into the record; the shell diameter that is not given from the
// other and the wall.
void wrc_record_inputs(const WrcCall& a, float pad_thickness) {
    rec(wrcres::kP) = a.loads.P;
    rec(wrcres::kMc) = a.loads.Mc;
    rec(wrcres::kShellThicknessGiven) = a.t;
    rec(wrcres::kML) = a.loads.ML;
    rec(wrcres::kCorrosion) = a.c;
    rec(wrcres::kAttachmentType) = a.attachment_type;
    rec(wrcres::kMt) = a.loads.Mt;
    rec(wrcres::kVc) = a.loads.Vc;
    rec(wrcres::kNozzleWall) = a.nozzle_wall;
    rec(wrcres::kVL) = a.loads.VL;
    rec(wrcres::kPadOutside) = a.pad_outside;
    rec(wrcres::kPadThickness) = pad_thickness;
    rec(wrcres::kC1) = a.c1;
    rec(wrcres::kC2) = a.c2;
    rec(wrcres::kTemperature) = a.temperature;
    rec(wrcres::kShellKind) = a.shell_kind;
    rec(wrcres::kAllowable) = a.allowable_given;
    rec(wrcres::kJointEfficiency) = a.joint_efficiency;
    rec(wrcres::kShellMaterial) = a.shell_material;
    if (a.shell_outside <= 0.0f) {
        rec(wrcres::kShellInside) = a.shell_inside;
        rec(wrcres::kShellOutside) = a.shell_inside + 2.0f * a.t;
    }
    if (a.shell_inside <= 0.0f) {
        rec(wrcres::kShellInside) = a.shell_outside - 2.0f * a.t;
        rec(wrcres::kShellOutside) = a.shell_outside;
    }
}

// 2. Allowable stress intensity: factor x S of the shell material, looked
// up under the component the caller names.
float wrc_allowable(const WrcCall& a) {
    const float caller_component = CURRENT_COMPONENT();
    CURRENT_COMPONENT() = a.lookup_component;
    float at_temperature = a.temperature;
    B_MATPRP(prop::kAllowable, a.shell_material, at_temperature, 0.0f, 0.0f);
    rec(wrcres::kShellStrength) = MATERIAL_RESULT.words(mres::kValue);
    const float factor = RAW_INPUT(in::kWrcAllowableFactor);
    rec(wrcres::kAllowableFactor) = factor > 0.0f ? factor : kDefaultAllowableFactor;
    if (rec(wrcres::kAllowable) <= 0.0f)
        rec(wrcres::kAllowable) = rec(wrcres::kAllowableFactor) * rec(wrcres::kShellStrength);
    CURRENT_COMPONENT() = caller_component;
    return rec(wrcres::kAllowable);
}

// 4. Chart figures and page labels of the shell kind.
void wrc_chart_labels(bool sphere) {
    for (int k = 0; k < 6; ++k) rec(wrcres::kFigureFirst + k) = static_cast<float>(k + (sphere ? 7 : 1));
    put_label(wrcres::kChartLabel, sphere ? 341 : 303);
    put_label(wrcres::kPageLabel1, sphere ? 370 : 249);
    put_label(wrcres::kPageLabel2, sphere ? 342 : 304);
    put_label(wrcres::kPageLabel3, sphere ? 371 : 250);
}

// The mean radius of a spherical head from its stored section: the crown
// radius plus half the corroded wall; a 2:1 ellipsoidal head without a
// crown radius takes 0.9 D (UG-37(a)), as the nozzle design does. The front
// head (component 5) for a nozzle at the front end (location 1), the shell
// cover (7), else the rear head (6), at the rear end (9). 0: no head found.
float wrc_head_radius(std::int64_t nozzle) {
    const float location = ZNO(nozzle);
    int head = 0;
    if (location == 1.0f && ZMAT(comp::kFrontHeadCover) > 0.0f) head = comp::kFrontHeadCover;
    if (location == 9.0f) {
        if (ZMAT(comp::kShellCover) > 0.0f) head = comp::kShellCover;
        else if (ZMAT(comp::kRearHeadCover) > 0.0f) head = comp::kRearHeadCover;
    }
    std::int64_t not_stored = 1;
    if (head != 0) DSKIO(store::kRead, store::kFromRecord, 1, head, not_stored);
    if (not_stored != 0) return 0.0f;
    const float kind = COMPONENT_WORKAREA(dcb::kFormCode);
    float crown = COMPONENT_WORKAREA(hend::kCrownRadius);
    if (kind == 2.0f && crown <= 0.0f) crown = 0.9f * COMPONENT_WORKAREA(dcb::kOutsideDiameter);
    const float half_wall = (COMPONENT_WORKAREA(dcb::kThickness) - COMPONENT_WORKAREA(dcb::kCorrosion)) / 2.0f;
    return crown > 0.0f ? crown + half_wall : 0.0f;
}

// 6. Geometry: Rm (the inside diameter wins, a head's own radius over
// both), r0 and T = t - c + pad; the overstress flags cleared.
struct WrcGeometry {
    float Rm = 0, r0 = 0, T = 0;
};
WrcGeometry wrc_geometry(const WrcCall& a, float pad_thickness, float head_radius, float fillet) {
    for (int i = 1; i <= wrcres::kPoints; ++i) rec(wrcres::kOverstress + i) = 0.0f;
    WrcGeometry g;
    if (a.shell_outside > 0.0f) g.Rm = (a.shell_outside - (a.t - a.c)) / 2.0f;
    if (a.shell_inside > 0.0f) g.Rm = (a.shell_inside + 2.0f * a.c + (a.t - a.c)) / 2.0f;
    if (head_radius > 0.0f) g.Rm = head_radius;
    g.r0 = a.nozzle_inside > 0.0f ? (a.nozzle_inside + 2.0f * a.nozzle_wall) / 2.0f : a.nozzle_outside / 2.0f;
    rec(wrcres::kNozzleRadius) = g.r0;
    rec(wrcres::kMeanRadius) = g.Rm;
    g.T = a.t - a.c + pad_thickness;
    rec(wrcres::kThickness) = g.T;
    rec(wrcres::kFillet) = fillet * g.T;
    return g;
}

// 7. Chart values. Parameters that are not positive numbers (a shell or
// nozzle wall eaten by its allowance) have no reading; values of an earlier
// nozzle never stand in for a reading that is not made. Answers the status:
// 1 when the values are incomplete.
std::int64_t wrc_read_charts(const WrcCall& a, const WrcGeometry& g) {
    auto usable = [](float v) { return std::isfinite(v) && v > 0.0f; };
    std::int64_t status = 0;
    float* values = WRC_CHART_VALUES_BLOCK.slot.begin();
    for (int s = 1; s <= kWrcChartSlots; ++s) WRC_CHART_VALUES(s) = 0.0f;
    const float Rm = g.Rm, T = g.T, r0 = g.r0;
    if (!a.sphere) {
        const float gamma = Rm / T, beta = 0.875f * r0 / Rm;
        for (int k = 0; k < 12; ++k) rec(wrcres::kChartBetaFirst + k) = beta;
        rec(wrcres::kGamma) = gamma;
        rec(wrcres::kBeta) = beta;
        if (usable(gamma) && usable(beta)) B_WRCCYL(gamma, beta, status, &rec(wrcres::kChartBetaFirst), values);
        else status = 1;
        return status;
    }
    const float tn = a.nozzle_wall - a.c;
    const float U = r0 / std::sqrt(Rm * T);
    rec(wrcres::kU) = U;
    rec(wrcres::kNozzleWallNet) = tn;
    if (!(tn > 0.0f)) return 1;
    const float rm = r0 - tn / 2.0f, gamma = rm / tn, rho = T / tn;
    rec(wrcres::kNozzleMeanRadius) = rm;
    rec(wrcres::kGamma) = gamma;
    rec(wrcres::kBeta) = rho;
    if (!usable(gamma) || !usable(rho) || !usable(U)) status = 1;
    else if (a.attachment_type == 1.0f || a.attachment_type == 3.0f) B_WRCSPH(U, status, values);
    else B_WRCSPHH(gamma, U, rho, status, values);
    return status;
}

// 8. Incomplete chart values are never used: a cylinder goes on only when
// complete curve fits stood in (its fit flag, every value positive).
bool wrc_charts_usable(const WrcCall& a, std::int64_t status) {
    if (status != 1) return true;
    bool fitted = !a.sphere && a.nozzle > kFirstNozzle && WRC_FIT_FLAGS(a.nozzle - kFirstNozzle) == 1;
    for (int s = 1; s <= kWrcChartSlots && fitted; ++s) fitted = WRC_CHART_VALUES(s) > 0.0f;
    return fitted;
}

// 9. The chart values as used.
void wrc_store_chart_values(bool sphere) {
    for (int k = 0; k < (sphere ? 12 : 18); ++k) rec(wrcres::kChartFirst + k) = WRC_CHART_VALUES(kRecordSlots[k]);
}

// 13. Check: the point of the largest intensity flagged when it exceeds the
// allowable; outside modes 2 and 3 message 186 and the listing lines.
void wrc_check_peak(const WrcPeak& peak, float allowable, std::int64_t mode) {
    if (!(peak.point != 0 && above(peak.intensity, allowable))) return;
    rec(wrcres::kOverstress + peak.point) = 1.0f;
    if (mode == 2 || mode == 3) return;
    B_MESSAG(msg::kWrcIntensityAboveAllowable, msg::kWarning, 1, 0, 0, peak.intensity, allowable, 0.0f, 0.0f);
    listing_heading();
    listing_point(peak.point);
}

// 14, mode 3. The allowable-load search: with no load left to scale the
// pressure alone decides; within 0.97 to 1 of the allowable the search has
// ended; else the loads are divided by the factor that would bring the peak
// to the allowable. True when the stresses are to be evaluated again.
bool wrc_scale_loads(WrcLoads& loads, const WrcPeak& peak, float allowable, int load_pass) {
    const std::array<float, 6> working{loads.P, loads.Vc, loads.VL, loads.Mc, loads.ML, loads.Mt};
    bool negligible = true;
    for (float l : working) negligible = negligible && std::fabs(l) <= 0.1f;
    if (negligible) {
        bool first = true;
        for (int i = 1; i <= wrcres::kPoints; ++i) {
            if (!above(rec(wrcres::kIntensity + i), allowable)) continue;
            rec(wrcres::kOverstress + i) = 1.0f;
            if (first) {
                B_MESSAG(msg::kWrcIntensityAboveAllowable, msg::kWarning, 1, 0, 0, rec(wrcres::kIntensity + i),
                         allowable, 0.0f, 0.0f);
                listing_heading();
                first = false;
            }
            listing_point(i);
        }
        return false;
    }
    if (0.97f * allowable < peak.intensity && peak.intensity <= allowable) return false;
    for (int i = 1; i <= wrcres::kPoints; ++i)
        rec(wrcres::kOverstress + i) = above(rec(wrcres::kIntensity + i), allowable) ? 1.0f : 0.0f;
    const float F = peak.intensity / (0.9999f * allowable);
    if (F == 0.0f || std::isnan(F)) {
        // Nothing to scale by: the loads stay as they are.
        B_MESSAG(msg::kWrcNothingToScale, msg::kError, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
        return false;
    }
    if (load_pass >= kWrcLoadSearchPasses) {
        B_MESSAG(msg::kLoopLimit, msg::kError, 0, 0, 0, static_cast<float>(loop::kWrcLoadSearch),
                 static_cast<float>(kWrcLoadSearchPasses), 0.0f, 0.0f);
        return false;
    }
    loads = {loads.P / F, loads.Vc / F, loads.VL / F, loads.Mc / F, loads.ML / F, loads.Mt / F};
    for (int w : {wrcres::kP, wrcres::kMc, wrcres::kML, wrcres::kMt, wrcres::kVc, wrcres::kVL}) rec(w) /= F;
    return true;
}

// 14, pad increase. No pad lowers the pressure stress, and an allowable of
// 0 is never met: stop there, or at the pass limit, with the last pad. True
// when the pad is to grow.
bool wrc_pad_must_grow(const WrcPeak& peak, float allowable, int pad_pass) {
    if (!(peak.point != 0 && above(peak.intensity, allowable))) return false;
    if (allowable <= 0.0f || above(pressure_intensity(), allowable) || pad_pass >= kWrcPadPasses) {
        B_MESSAG(msg::kLoopLimit, msg::kError, 0, 0, 0, static_cast<float>(loop::kWrcPad),
                 static_cast<float>(kWrcPadPasses), 0.0f, 0.0f);
        return false;
    }
    return true;
}

// 10, 12 to 14. The stresses at the points for the working loads, the check
// and the mode's answer. True when the pad is to grow.
bool wrc_evaluate_loads(const WrcCall& a, WrcLoads& loads, float allowable, int pad_pass) {
    for (int load_pass = 0;; ++load_pass) {
        const WrcPeak peak = wrc_point_stresses(loads);
        wrc_check_peak(peak, allowable, a.mode);
        if (a.mode <= 1) return false;
        if (a.mode == 3) {
            if (wrc_scale_loads(loads, peak, allowable, load_pass)) continue;
            return false;
        }
        return wrc_pad_must_grow(peak, allowable, pad_pass);
    }
}

// 15. End of the case: diameters as given and their captions; case 1 is
// copied to the work area and stored as the nozzle's section.
void wrc_end_of_case(const WrcCall& a, std::int64_t load_case) {
    put_label(wrcres::kShellDiameterLabel, a.shell_inside > 0.0f ? 314 : 315);
    rec(wrcres::kShellDiameter) = a.shell_inside > 0.0f ? a.shell_inside : a.shell_outside;
    put_label(wrcres::kNozzleDiameterLabel, a.nozzle_inside > 0.0f ? 318 : 319);
    rec(wrcres::kNozzleDiameter) = a.nozzle_inside > 0.0f ? a.nozzle_inside : a.nozzle_outside;
    put_label(wrcres::kShellKindLabel1, a.sphere ? 345 : 308);
    put_label(wrcres::kShellKindLabel2, a.sphere ? 346 : 309);
    put_label(wrcres::kShellKindLabel3, a.sphere ? 347 : 311);
    put_label(wrcres::kShellKindLabel4, a.sphere ? 348 : 312);
    if (load_case != 1) return;
    B_MOVEW(4 * wrcres::kWords, COMPONENT_RECORD_BLOCK.w, 1, COMPONENT_WORKAREA_BLOCK.w, 1);
    std::int64_t not_stored = 0;
    DSKIO(store::kStore, store::kFromRecord, wrcres::kRecords, a.nozzle + wrcres::kSectionOffset, not_stored);
}

// One pressure case: steps 6 to 14, repeated with a thicker pad while the
// mode asks for one, then step 15. False when the chart values are
// incomplete: nothing is stored and no further case runs.
bool wrc_pressure_case(const WrcCall& a, std::int64_t load_case, float p, float& pad_thickness, WrcLoads& loads,
                       float head_radius, float fillet, float allowable, std::int64_t& status) {
    put_label(wrcres::kCase, load_case);
    rec(wrcres::kCasePressure) = p;  // as RUN_CONTROL holds it
    const float p_stress = p * side_pressure_to_stress_unit();
    for (int pad_pass = 0;; ++pad_pass) {
        const WrcGeometry g = wrc_geometry(a, pad_thickness, head_radius, fillet);
        status = wrc_read_charts(a, g);
        if (!wrc_charts_usable(a, status)) return false;
        wrc_store_chart_values(a.sphere);

        // 11. Pressure stresses (the pad does not count).
        const float Ro = a.shell_inside > 0.0f ? a.shell_inside / 2.0f + a.t : a.shell_outside / 2.0f;
        const WrcPressureStresses s =
            wrc_pressure_stresses(a.sphere, CODE_FAMILY() == 2.0f, p_stress, Ro, a.t - a.c, a.joint_efficiency);
        rec(wrcres::kPressureHoop) = s.hoop;
        rec(wrcres::kPressureLongitudinal) = s.longitudinal;

        if (!wrc_evaluate_loads(a, loads, allowable, pad_pass)) break;
        pad_thickness += RUN_CONTROL(rc::kRound1);
        rec(wrcres::kPadThickness) = pad_thickness;
    }
    wrc_end_of_case(a, load_case);
    return true;
}

}  // namespace

WrcConcentration wrc_concentration(float Kn, float Kb) {
    WrcConcentration k;
    k.kn = Kn > 0.0f ? Kn : kDefaultKn;
    k.kb = Kb > 0.0f ? Kb : kDefaultKb;
    if (k.kn <= 1.0f) k.kn = kNoConcentration;
    if (k.kb <= 1.0f) k.kb = kNoConcentration;
    k.fillet = std::fmax(2.0f / (5.6f * std::pow(k.kn - 1.0f, 1.0f / 0.65f)),
                         2.0f / (10.74f * std::pow(k.kb - 1.0f, 1.0f / 0.85f)));
    if (k.kn == kNoConcentration || k.kb == kNoConcentration) k.fillet = 0.0f;
    return k;
}

WrcPressureStresses wrc_pressure_stresses(bool sphere, bool mean_diameter, float p, float Ro, float tc, float E) {
    WrcPressureStresses s;
    if (!sphere) {
        if (mean_diameter) {
            s.hoop = p * (Ro - 0.5f * tc) / (E * tc);
            s.longitudinal = s.hoop / 2.0f;
        } else {
            s.hoop = p * (Ro - 0.4f * tc) / (E * tc);
            s.longitudinal = p * (Ro - 1.4f * tc) / (2.0f * E * tc);
        }
    } else {
        const float k = mean_diameter ? 0.5f : 0.8f;
        s.hoop = s.longitudinal = p * (Ro - k * tc) / (2.0f * E * tc);
    }
    return s;
}

WrcPeak wrc_point_stresses(const WrcLoads& loads) {
    const bool sphere = rec(wrcres::kShellKind) == 2.0f;

    // Magnitudes and signed stresses of the fifteen groups.
    std::array<std::array<float, wrcres::kPoints>, wrcres::kGroups> signed_stress{};
    for (int g = 0; g < wrcres::kGroups; ++g) {
        const Group& group = kGroups[g];
        const float load = load_of(loads, group.load);
        float first = 0.0f, second = 0.0f;
        if (group.kind == kShear) {
            first = shear(group, load);
            second = first;
        } else {
            first = magnitude(sphere, group, WRC_CHART_VALUES(group.slot), load);
            second = group.second_slot != 0 ? magnitude(sphere, group, WRC_CHART_VALUES(group.second_slot), load)
                                            : first;
        }
        rec(wrcres::group_magnitude(g)) = first;
        rec(wrcres::group_second_magnitude(g)) = sphere ? 0.0f : second;
        for (int i = 1; i <= wrcres::kPoints; ++i) {
            const float m = (!sphere && i > 4) ? second : first;
            const float value = static_cast<float>(group.sign[i - 1]) * m;
            signed_stress[g][i - 1] = value;
            rec(wrcres::group_point(g, i)) = value;
        }
    }

    // Sums, totals with the pressure stresses, and the stress intensity
    // S = max(|s1 - s2|, |s2 - s3|, |s3 - s1|) with s3 = 0 (ASME VIII-2 5.6).
    WrcPeak peak{0, 0.0f};
    for (int i = 1; i <= wrcres::kPoints; ++i) {
        auto sum = [&](int a, int b, int c) {
            return signed_stress[a][i - 1] + signed_stress[b][i - 1] + signed_stress[c][i - 1];
        };
        const float membrane_hoop = sum(0, 4, 8), bending_hoop = sum(1, 5, 9);
        const float membrane_long = sum(2, 6, 10), bending_long = sum(3, 7, 11);
        const float hoop = membrane_hoop + bending_hoop + rec(wrcres::kPressureHoop);
        const float longitudinal = membrane_long + bending_long + rec(wrcres::kPressureLongitudinal);
        const float tau = sum(12, 13, 14);
        rec(wrcres::kMembraneHoop + i) = membrane_hoop;
        rec(wrcres::kBendingHoop + i) = bending_hoop;
        rec(wrcres::kHoop + i) = hoop;
        rec(wrcres::kMembraneLongitudinal + i) = membrane_long;
        rec(wrcres::kBendingLongitudinal + i) = bending_long;
        rec(wrcres::kLongitudinal + i) = longitudinal;
        rec(wrcres::kShear + i) = tau;
        const float q = std::sqrt((longitudinal - hoop) * (longitudinal - hoop) + 4.0f * tau * tau);
        const float s = std::fmax(q, std::fmax(std::fabs((longitudinal + hoop + q) / 2.0f),
                                               std::fabs((longitudinal + hoop - q) / 2.0f)));
        // fmax drops a NaN; keep it so that the check cannot pass on it.
        const float intensity = (std::isnan(q) || std::isnan(longitudinal + hoop)) ? NAN : s;
        rec(wrcres::kIntensity + i) = intensity;
        if (above(intensity, peak.intensity) && !(peak.point != 0 && std::isnan(peak.intensity))) {
            peak = {i, intensity};
        }
    }
    return peak;
}

void B_WRCCAL(const WrcRunCall& call) {
    const WrcCall a{call.shell_kind == 2.0f, call.shell_kind, call.attachment_type, call.shell_inside,
                    call.shell_outside, call.shell_thickness, call.corrosion, call.pad_outside, call.nozzle_inside,
                    call.nozzle_outside, call.c1, call.c2, call.nozzle_wall, call.design_pressure,
                    call.external_pressure, call.temperature, call.joint_efficiency, call.allowable_given,
                    call.shell_material, call.lookup_component, {call.P, call.Vc, call.VL, call.Mc, call.ML, call.Mt},
                    call.Kn, call.Kb, whole_int(call.mode), call.nozzle};
    wrc_record_inputs(a, call.pad_thickness);
    const float allowable = wrc_allowable(a);
    // 3. Working loads; the allowable-load search scales them, also for case 2.
    WrcLoads loads = a.loads;
    wrc_chart_labels(a.sphere);
    // 5. Stress concentration factors and the fillet they stand for.
    const WrcConcentration k = wrc_concentration(call.Kn, call.Kb);
    rec(wrcres::kKn) = k.kn;
    rec(wrcres::kKb) = k.kb;
    const float head_radius = a.sphere ? wrc_head_radius(call.nozzle) : 0.0f;

    for (std::int64_t load_case = 1; load_case <= 2; ++load_case) {
        const float p = load_case == 1 ? call.design_pressure : call.external_pressure;
        if (load_case == 2 && p == 0.0f) break;
        if (!wrc_pressure_case(a, load_case, p, call.pad_thickness, loads, head_radius, k.fillet, allowable,
                               call.status))
            return;
    }
}
