/*
 * Calculates the wind and seismic loads on a vessel and the reactions they cause at its supports.
 * B_WINDQU clears the report section, works out wind and then seismic (which needs the height
 * found by the wind step), shares both among legs or saddles, and lets the National Building Code
 * variant run last. The steps share the component record through R: later ones read back words
 * that earlier ones wrote, so their order matters. Input items mostly count as given only when
 * positive; otherwise a default or a computed value stands in. Results go to the component arrays,
 * to the result writers and, at the end, to the store.
 */
#include "supports/wind_seismic.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/wind_seismic_section.h"
#include "services/trace.h"
#include "services/result_writers.h"
#include "supports/anchor_bolts.h"
#include "common/whole_number.h"

float asce_site_coefficient(bool long_period, int site_class, float s) {
    if (site_class <= 1) return 0.8f;
    if (site_class == 2) return 1.0f;
    static constexpr float kFaGrid[] = {0.25f, 0.5f, 0.75f, 1.0f, 1.25f};
    static constexpr float kFa[3][5] = {{1.2f, 1.2f, 1.1f, 1.0f, 1.0f},
                                        {1.6f, 1.4f, 1.2f, 1.1f, 1.0f},
                                        {2.5f, 1.7f, 1.2f, 0.9f, 0.9f}};
    static constexpr float kFvGrid[] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f};
    static constexpr float kFv[3][5] = {{1.7f, 1.6f, 1.5f, 1.4f, 1.3f},
                                        {2.4f, 2.0f, 1.8f, 1.6f, 1.5f},
                                        {3.5f, 3.2f, 2.8f, 2.4f, 2.4f}};
    // Classes 1 and 2 have already returned, so the row is always 0 to 2.
    const int row = std::min(site_class, 5) - 3;
    const float* grid = long_period ? kFvGrid : kFaGrid;
    const float* table = long_period ? kFv[row] : kFa[row];
    // These two returns keep the interpolation inside the grid: below them k is 1 to 4, so k - 1
    // and k are both valid columns.
    if (s <= grid[0]) return table[0];
    if (s >= grid[4]) return table[4];
    int k = 1;
    while (k < 4 && s > grid[k]) ++k;
    return table[k] + (grid[k] - s) * (table[k - 1] - table[k]) / (grid[k] - grid[k - 1]);
}

// The formula value is kept beside both bounds so that the report can show all of them. With ap 1,
// sds 0.3333, weight 10000, z_over_h 0.5, response 3 and ie 1 the formula gives 889, the lower
// bound 1000 and the upper 5333, so fp becomes 1000. The response must not be 0, as the formula
// divides by it.
ComponentForce asce_component_force(float ap, float sds, float weight, float z_over_h, float response, float ie) {
    ComponentForce c;
    c.formula = 0.4f * ap * sds * weight * (1.0f + 2.0f * z_over_h) / (response / ie);
    c.upper = 1.6f * sds * ie * weight;
    c.lower = 0.3f * sds * ie * weight;
    c.fp = c.formula;
    if (c.fp <= c.lower) c.fp = c.lower;
    // The upper bound is applied last and would win a conflict, but with positive inputs it is
    // more than five times the lower one, so the two cannot cross.
    if (c.upper < c.fp) c.fp = c.upper;
    return c;
}

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kMetrePerFoot = 0.3048f;
constexpr float kSquareMetrePerSquareFoot = 0.0929f;
// The effective-diameter bands are met within this much (inches), so a
// 914.4 mm shell takes the 36 in band.
constexpr float kBandTolerance = 1.0e-4f;

// Zero and negative input both mean "not given", so a user cannot force a value of 0 through this
// helper.
float given_or(std::int64_t id, float fallback) { return RAW_INPUT(id) > 0.0f ? RAW_INPUT(id) : fallback; }
float larger(float a, float b) { return a <= b ? b : a; }
// A support reaction over a spacing or width that is not there is 0.
float over(float moment, float divisor) { return divisor > 0.0f ? moment / divisor : 0.0f; }

// Returns a reference, so a word is written and read back through the same call. Blocks 3 and 4
// use this to pass levers, spacings and reactions on.
float& R(int word) { return COMPONENT_RECORD(word); }

// Constants by unit system (1 US customary, 2 SI, 3 metric with kgf):
// velocity-pressure constant c of qz = c Kz Kzt Kd V^2 I (ASCE 7-05 eq. 6-15,
// psf with mph; N/m2 or kgf/m2 with km/h), the period constant Ct of
// T = Ct hn^0.75 (ft or m), the default basic wind speed (mph or km/h).
struct UnitConstants {
    float c;
    float ct;
    float speed;
};
// The unit number is tested from the top down. The defaults agree across systems: with Kz 0.85 and
// the other factors 1, US units give 0.00256 x 0.85 x 100 x 100 = 21.8 psf, and SI gives 0.04727 x
// 0.85 x 161 x 161, about 1041 N/m2, the same pressure.
UnitConstants unit_constants(float units) {
    if (units >= 3.0f) return {0.00482f, 0.0853f, 161.0f};
    if (units >= 2.0f) return {0.04727f, 0.0853f, 161.0f};
    return {0.00256f, 0.035f, 100.0f};
}

// Effective diameter of the projected area by shell outside diameter: the
// system's own allowance for nozzles, platforms and ladders.
float diameter_factor(float diameter_in) {
    // The limits are in inches, so the caller converts the shell diameter first. The factor steps
    // down at each limit: a 36 in shell counts as 54 in, while one just above 36 in counts as
    // about 49.3 in.
    const float limits[] = {36.0f, 54.0f, 78.0f, 102.0f};
    const float factors[] = {1.5f, 1.37f, 1.28f, 1.2f};
    for (int i = 0; i < 4; ++i)
        if (diameter_in <= limits[i] + kBandTolerance) return factors[i];
    return 1.18f;
}

// ASCE 7-05 Table 6-3, Exposure C (case 2): a height up to a row's height
// takes its Kz; above 500 ft the table's note, Kz = 2.01 (z/zg)^(2/alpha)
// with alpha = 9.5 and zg = 900 ft (Table 6-2), up to zg. Heights in feet
// (feet_factor 1) or metres (0.3048).
float exposure_c_kz(float height, float feet_factor) {
    static constexpr float kHeightFt[] = {15, 20, 25, 30, 40, 50, 60, 70, 80, 90, 100,
                                         120, 140, 160, 180, 200, 250, 300, 350, 400, 450, 500};
    static constexpr float kKz[] = {0.85f, 0.90f, 0.94f, 0.98f, 1.04f, 1.09f, 1.13f, 1.17f, 1.21f, 1.24f, 1.26f,
                                    1.31f, 1.36f, 1.39f, 1.43f, 1.46f, 1.53f, 1.59f, 1.64f, 1.69f, 1.73f, 1.77f};
    // A step lookup without interpolation: 22 ft takes the 25 ft row, 0.94. In metric runs the row
    // heights are scaled instead of the given height, so 10 m passes the 30 ft row (9.144 m) and
    // takes the 40 ft row, 1.04.
    for (int i = 0; i < static_cast<int>(sizeof kHeightFt / sizeof kHeightFt[0]); ++i)
        if (height <= kHeightFt[i] * feet_factor) return kKz[i];
    const float gradient_height_ft = 900.0f;
    // The height goes back to feet before the ratio is formed, and the cap at 900 ft keeps the
    // result at 2.01 or less. A height of 600 ft gives 2.01 x 0.6667^0.2105, about 1.85.
    return 2.01f * std::pow(std::min(height / feet_factor, gradient_height_ft) / gradient_height_ft, 2.0f / 9.5f);
}

// Block 4: the National Building Code variant, in force only with its
// factors given. The saddle spacing and base width are those of block 3;
// without them (no saddles) the reactions are 0.
void national_building_code_loads(float units, float weight, float length_model, bool saddle_reactions,
                                  float seismic_arm) {
    // Item 1622 + i lands in nbc[i]. An item not given becomes 0 and, because the loads are plain
    // products, a single missing factor brings its load to 0 and switches off the branch that
    // depends on it.
    const bool metric = units >= 2.0f;
    float nbc[12];
    for (int i = 0; i < 12; ++i) nbc[i] = RAW_INPUT(1622 + i) > 0.0f ? RAW_INPUT(1622 + i) : 0.0f;
    nbc[8] /= units >= 3.0f ? 100.0f : (metric ? 10.0f : 1.0f);  // q of input 1630 to force/length2
    // Stored after the scaling of nbc[8], so the report word holds q in the units used by the
    // products below.
    for (int i = 0; i < 12; ++i) R(wsr::kNbcInputFirst + i) = nbc[i];
    const float q = nbc[8];
    const float insulation = ZARR20(slot::kShellSide);
    // A kettle shell, where there is one, replaces the main shell as the diameter exposed to wind.
    const float nbc_diameter = ZOD(comp::kKettleShell) > 0.0f ? ZOD(comp::kKettleShell) : ZOD(comp::kShell);
    const float insulated = nbc_diameter + 2.0f * insulation;
    const float nbc_end_area = kPi * insulated * insulated / 4.0f;
    const float ve = nbc[0] * nbc[7] * nbc[3] * nbc[4] * weight;  // items 1622, 1629, 1625, 1626
    // The divisor nbc[5] is tested first, so without it V is 0 rather than a division by zero, and
    // the seismic branch below is skipped.
    const float v = nbc[5] > 0.0f ? ve / nbc[5] * nbc[6] : 0.0f;  // V = Ve U / R, items 1627, 1628
    const float size_factor = given_or(in::kWindSizeFactor, 1.5f);
    const float wind_diameter = RAW_INPUT(in::kWindDiameter) > 0.0f ? RAW_INPUT(in::kWindDiameter) : nbc_diameter;
    const float exposure = q * nbc[9] * nbc[10] * nbc[11];  // items 1631, 1632, 1633
    // Insulation is added on both sides of the diameter and at both ends of the length. Lengths
    // here stay in model units, which is why q was scaled above, unlike block 1, which works in
    // feet or metres.
    const float ft = exposure * (wind_diameter + 2.0f * insulation) * size_factor * (length_model + 2.0f * insulation);
    const float fl = exposure * nbc_end_area;
    // Reads back what block 3 stored: the seismic arm for saddles, the bolt circle for legs. Block
    // 3 therefore has to run first.
    const float lever = R(wsr::kLeverBase);
    const float spacing = saddle_reactions ? R(wsr::kSaddleSpacing) : 0.0f;
    const float base = saddle_reactions ? R(wsr::kBaseWidth) : 0.0f;
    R(wsr::kNbcVe) = ve;
    R(wsr::kNbcV) = v;
    R(wsr::kNbcTransWind) = ft;
    R(wsr::kNbcWindDiameter) = wind_diameter;
    R(wsr::kNbcSizeFactor) = size_factor;
    R(wsr::kInsulation) = insulation;
    R(wsr::kNbcLongWindForce) = fl;
    R(wsr::kNbcHalfTransWind) = ft / 2.0f;
    R(wsr::kNbcEndArea) = nbc_end_area;
    R(wsr::kNbcDiameterInsulated) = insulated;
    float nbc_wind = 0.0f, nbc_seismic = 0.0f;
    // Without a transverse wind force the reaction words keep the 0 from the clearing at the start
    // of B_WINDQU, so the comparisons further down still read defined values.
    if (ft > 0.0f) {
        // Half of the transverse force goes to each saddle. With ft = 2000, lever 3 and base 2 the
        // reaction is 3 x 1000 x 3 / 2 = 4500.
        R(wsr::kNbcTransWindReaction) = over(3.0f * (ft / 2.0f) * lever, base);
        R(wsr::kNbcLongWind) = over(fl * lever, spacing);
        nbc_wind = larger(R(wsr::kNbcTransWindReaction), R(wsr::kNbcLongWind));
        R(wsr::kNbcWindLoad) = nbc_wind;
        ZARR16(slot::kTubesheetShellSide) = nbc_wind;
        ZARR18(slot::kTubesheetShellSide) = fl;
        ZARR19(slot::kTubesheetShellSide) = ft / 2.0f;
        write_result_real("WindLoad", nbc_wind);
    }
    // The larger of Ve and V governs, but the branch needs both positive, so the factors behind V
    // have to be given even where Ve would govern.
    const float shear = larger(ve, v);
    if (ve > 0.0f && v > 0.0f) {
        R(wsr::kNbcShear) = shear;
        R(wsr::kNbcTransSeismic) = over(3.0f * shear * lever, base);
        R(wsr::kNbcLongSeismic) = over(shear * lever, spacing);
        nbc_seismic = larger(R(wsr::kNbcTransSeismic), R(wsr::kNbcLongSeismic));
        ZARR17(slot::kTubesheetShellSide) = nbc_seismic;
        ZARR20(slot::kTubesheetShellSide) = shear;
        ZARR21(slot::kTubesheetShellSide) = shear;
        write_result_real("SeismicLoad", nbc_seismic);
    }
    const float nbc_design = larger(nbc_seismic, nbc_wind);
    R(wsr::kNbcDesignLoad) = nbc_design;
    const float nbc_longitudinal = larger(R(wsr::kNbcLongSeismic), R(wsr::kNbcLongWind));
    // Replaces the longitudinal saddle reaction stored by block 3 only when this variant produced
    // one.
    if (nbc_longitudinal > 0.0f) ZARR21(slot::kSideExtra) = nbc_longitudinal;
    // From here the variant takes over the design load and both moments that were stored earlier.
    // If it finds no design load, the earlier values stay in force.
    if (nbc_design > 0.0f) {
        ZDIMF(slot::kWindSeismic) = nbc_design;
        write_result_real("WindSeismicLoad-NBC", nbc_design);
        // Wind and seismic moments use the same arm, the seismic one left by block 3, and the full
        // transverse force rather than the half per saddle.
        R(wsr::kNbcWindMoment) = ft * seismic_arm;
        R(wsr::kNbcSeismicMoment) = shear * seismic_arm;
        ZDIMI(slot::kWindSeismic) = R(wsr::kNbcWindMoment);
        ZDIMJ(slot::kWindSeismic) = R(wsr::kNbcSeismicMoment);
    }
}

// The body flanges are designed again with these loads when input item
// 1670 asks for it (1, or 3 and up) and items 1668 and 1669 are not both
// given; a flange whose thickness the input fixes keeps it.
// 1 when they are, else 0.
float flange_redesign() {
    const float redesign = RAW_INPUT(in::kFlangeRedesign);
    // A value of 2 does not ask for a redesign. One of the two stop items alone does not prevent
    // it; both have to be positive.
    if (!((redesign == 1.0f || redesign >= 3.0f) && !(RAW_INPUT(in::kFlangeRedesignStopSecond) > 0.0f && RAW_INPUT(in::kFlangeRedesignStopFirst) > 0.0f))) return 0.0f;
    for (int f = comp::kBodyFlangeFirst; f <= comp::kBodyFlangeLast; ++f) {
        // Skips a flange without material, one of a type above 50, and one whose fixed thickness
        // is held 14 slots further on. A skipped flange also leaves its cover untouched, since the
        // cover lines come after this test.
        if (!(ZMAT(f) > 0.0f) || ZTYP(f) > 50.0f || ZARR28(f + 14) > 0.0f) continue;
        ZTKS(f) = 0.0f;
        // The cover bolted to this flange is cleared along with it, unless the input gives its
        // thickness.
        if (f == 19 && RAW_INPUT(in::kFrontCoverThickness) <= 0.0f) ZTKS(comp::kFrontHeadCover) = 0.0f;
        if (f == 20 && RAW_INPUT(in::kRearCoverThickness) <= 0.0f) ZTKS(comp::kRearHeadCover) = 0.0f;
    }
    // Reports 1 once the request is accepted, even when the loop skipped all the flanges.
    return 1.0f;
}

// What blocks 1 and 2 hand to the supports' shares.
struct SupportLoads {
    // The effective diameter is in inches in all unit systems, while the area is already in square
    // feet or square metres. The seismic force may be the user's own; fp is always the computed
    // component force.
    float area = 0, effective = 0, qz = 0, gust = 0, cf = 0, cs = 0, weight = 0, seismic_force = 0;
    float vertical_seismic = 0, fp = 0, wind_force = 0;
};
// The arms and moments the legs of a vertical vessel set anew.
struct SupportArms {
    float seismic_arm = 0, seismic_moment = 0, wind_moment = 0, wind_arm = 0;
};

// Block 3, a vertical vessel: the share of each leg or lug, on the anchor
// bolt circle; the arms become the distance to the centre.
SupportArms leg_reactions(const SupportLoads& l, float units, float arm_divisor, float& support_offset) {
    const float area = l.area, cf = l.cf, gust = l.gust, qz = l.qz, weight = l.weight, fp = l.fp;
    const float seismic_force = l.seismic_force, wind_force = l.wind_force, vertical_seismic = l.vertical_seismic;
    // The fraction of the given count is dropped. Below 1, the four support slots with a material
    // are counted instead, and at least 2 supports are assumed. The count serves only the anchor
    // bolt call below.
    float supports = std::trunc(RAW_INPUT(in::kSupportCount));
    if (supports < 1.0f) {
        for (int s = comp::kSupportFirst; s <= comp::kSupportFirst + 3; ++s)
            if (ZMAT(s) > 0.0f) supports += 1.0f;
        if (supports < 2.0f) supports = 2.0f;
    }
    WindSeismicKeptBlock& kept = WIND_SEISMIC_KEPT;
    // A given dimension comes first, and B_ANCBLT is called only while there is still no positive
    // offset. The parameter is a reference, so the caller sees the offset chosen here.
    if (RAW_INPUT(in::kSupportDimension) > 0.0f) support_offset = RAW_INPUT(in::kSupportDimension);
    if (support_offset <= 0.0f)
        B_ANCBLT(whole_int(units), weight, whole_int(supports),
                 support_offset, kept.anchor_radial);
    if (ZDIMA(slot::kSupportDetails) > 0.0f) kept.edge_distance = ZDIMA(slot::kSupportDetails);
    // With both distances known, the offset becomes the bolt radial distance less the edge
    // distance. This has to come before the bolt circle below, which is built from it.
    if (kept.edge_distance > 0.0f && kept.anchor_radial > 0.0f)
        support_offset = kept.anchor_radial - kept.edge_distance;

    // Formed from pressure and area, so a wind force given by the user changes the wind moment
    // below but not this reaction.
    const float support_wind = area * cf * gust * qz;
    const float position = ZDIMA(comp::kSupportFirst);
    const float to_middle = std::fabs(position - ZDIMA(comp::kFrontInnerTubesheet) / 2.0f) / arm_divisor;
    // The centre of gravity is the one written by B_MASS2, so the weight pass has to come before
    // this. The distance is absolute, so supports above and below the centre are treated alike.
    const float to_centre = std::fabs(position - ZDIMH(slot::kTubesheetShellSide)) / arm_divisor;
    // Shell diameter plus the offset on both sides, in feet or metres: a 24 in shell with a 4 in
    // offset gives 32 / 12 = 2.67 ft.
    const float bolt_circle = 2.0f * support_offset / arm_divisor + ZOD(comp::kShell) / arm_divisor;
    R(wsr::kSupportWindForce) = support_wind;
    R(wsr::kSupportToMiddle) = to_middle;
    R(wsr::kSupportToCentre) = to_centre;
    // This word is the lever base that block 4 reads; for saddles it holds the seismic arm
    // instead.
    R(wsr::kLeverBase) = bolt_circle;
    R(wsr::kWindLoad) = over(support_wind * to_centre, bolt_circle);
    R(wsr::kFpVertical) = fp;
    SupportArms arms;
    arms.seismic_arm = RAW_INPUT(in::kLoadArm) > 0.0f ? RAW_INPUT(in::kLoadArm) / arm_divisor : to_centre;
    arms.seismic_moment = seismic_force * arms.seismic_arm;
    // Stored here because B_WINDQU writes back only the wind moment after block 3; without this
    // line the array would keep the moment from the earlier arm.
    ZDIMJ(slot::kWindSeismic) = arms.seismic_moment;
    arms.wind_moment = wind_force * arms.seismic_arm;
    arms.wind_arm = arms.seismic_arm;
    R(wsr::kVerticalSeismic) = vertical_seismic;
    // Vertical seismic adds directly, while the horizontal component force acts through its
    // distance to the centre of gravity over the bolt circle.
    R(wsr::kSeismicLoad) = vertical_seismic + over(fp * to_centre, bolt_circle);
    return arms;
}

// Block 3, a horizontal vessel on two saddles: longitudinal reactions over
// the saddle spacing, transverse over the base width.
void two_saddle_reactions(const SupportLoads& l, float units, float seismic_arm) {
    const bool metric = units >= 2.0f;
    const float lpi = LENGTH_PER_INCH();
    const float area = l.area, effective = l.effective, cf = l.cf, gust = l.gust, qz = l.qz, cs = l.cs;
    const float weight = l.weight, seismic_force = l.seismic_force, vertical_seismic = l.vertical_seismic;
    R(wsr::kZoneIndex) = 3.0f;
    R(wsr::kCsWHorizontal) = cs * weight;
    // The effective diameter is in inches, so the circle is worked out in square feet and
    // converted afterwards in metric runs.
    float end_area = kPi * (effective / 12.0f) * (effective / 12.0f) / 4.0f;
    if (metric) end_area *= kSquareMetrePerSquareFoot;
    const float longitudinal_wind = qz * gust * cf * end_area;
    R(wsr::kEndArea) = end_area;
    R(wsr::kLongitudinalWind) = longitudinal_wind;
    R(wsr::kLeverBase) = seismic_arm;
    // Depends on the second saddle lying further along the axis than the first. A zero or negative
    // spacing makes the longitudinal reactions 0 through over().
    const float spacing_model = ZDIMA(comp::kSupportFirst + 1) - ZDIMA(comp::kSupportFirst);
    const float spacing = metric ? spacing_model / 1000.0f : spacing_model / lpi / 12.0f;
    R(wsr::kSaddleSpacing) = spacing;
    const float long_seismic = over(seismic_force * seismic_arm, spacing);
    const float long_wind = over(longitudinal_wind * seismic_arm, spacing);
    R(wsr::kLongSeismicReaction) = long_seismic;
    R(wsr::kLongWindReaction) = long_wind;
    ZARR21(slot::kSideExtra) = larger(long_seismic, long_wind);
    R(wsr::kHalfCsW) = 0.5f * cs * weight;
    // Half of the wind on the projected side area, the part carried by one saddle.
    const float transverse_wind = 0.5f * qz * gust * cf * area;
    R(wsr::kSupportWindForce) = transverse_wind;
    const float base_model = ZOD(slot::kSupportDetails);
    const float base = metric ? base_model / 1000.0f : base_model / lpi / 12.0f;
    R(wsr::kBaseWidth) = base;
    // With a seismic force of 1000, an arm of 3, a base width of 2 and a spacing of 10, this gives
    // 3 x 1000 x 3 / 2 = 4500 against a longitudinal reaction of 300. A narrow base usually
    // governs in this way.
    const float trans_seismic = over(3.0f * seismic_force * seismic_arm, base);
    const float trans_wind = over(3.0f * transverse_wind * seismic_arm, base);
    R(wsr::kTransSeismicReaction) = trans_seismic;
    R(wsr::kTransWindReaction) = trans_wind;
    R(wsr::kTransLarger) = larger(trans_seismic, trans_wind);
    R(wsr::kWindLoad) = larger(long_wind, trans_wind);
    const float seismic_reaction = larger(long_seismic, trans_seismic);
    R(wsr::kSeismicPlusVertical) = seismic_reaction + vertical_seismic;
    R(wsr::kSeismicMinusVertical) = seismic_reaction - vertical_seismic;
    R(wsr::kSeismicLoad) = larger(R(wsr::kSeismicPlusVertical), R(wsr::kSeismicMinusVertical));
    // Block 4 writes to these same four places, so with its factors given its forces replace the
    // ones stored here.
    ZARR20(slot::kTubesheetShellSide) = seismic_force;
    ZARR21(slot::kTubesheetShellSide) = seismic_force;
    ZARR18(slot::kTubesheetShellSide) = longitudinal_wind;
    ZARR19(slot::kTubesheetShellSide) = transverse_wind;
}

// Overall height of a horizontal vessel: the largest vessel diameter with
// the longest nozzles pointing straight up (180) and down (0).
float overall_height() {
    float projection_up = 0.0f, projection_down = 0.0f;
    for (int n = comp::kNozzleFirst; n <= comp::kNozzleLast; ++n) {
        // The angles are compared exactly, so a nozzle even slightly off vertical adds nothing to
        // the height. Starting from 0 means negative projections are ignored too.
        if (ZDIMB(n) == 180.0f) projection_up = larger(projection_up, ZDIMG(n));
        if (ZDIMB(n) == 0.0f) projection_down = larger(projection_down, ZDIMG(n));
    }
    float vessel_diameter = 0.0f;
    for (int c : {1, 2, 3, 4, comp::kKettleShell}) vessel_diameter = larger(vessel_diameter, ZOD(c));
    return projection_up + vessel_diameter + projection_down;
}

// What block 1 finds: the projected area, the velocity pressure and the
// wind force, with the arms of both loads.
struct WindBlock {
    float diameter = 0, length_model = 0, effective = 0, area = 0, height = 0, kz = 0;
    float importance = 0, kzt = 0, kd = 0, speed = 0, qz = 0, gust = 0, cf = 0;
    float wind_force = 0, wind_arm = 0, seismic_arm = 0;
};

// Block 1: wind, ASCE 7-05 section 6.5.10 with Exposure C.
WindBlock wind_block(const UnitConstants& k, float units, int orientation, float arm_divisor) {
    const bool metric = units >= 2.0f;
    const float lpi = LENGTH_PER_INCH();
    WindBlock b;
    // Diameter, length and support height are turned into inches here, while length_model keeps
    // model units because block 4 needs it that way.
    b.speed = given_or(in::kWindSpeed, k.speed);
    b.diameter = ZOD(comp::kShell) / lpi;
    b.length_model = given_or(in::kWindAreaLength, ZDIMA(comp::kFrontCladding));
    const float length = b.length_model / lpi;
    const float support_height = ZDIME(comp::kSupportFirst) / lpi;

    // A given wind diameter is taken as it is, without the allowance factor that enlarges the
    // shell diameter.
    b.effective = RAW_INPUT(in::kWindDiameter) > 0.0f ? RAW_INPUT(in::kWindDiameter) / lpi : diameter_factor(b.diameter) * b.diameter;
    // Square inches to square feet: a 36 in shell counted as 54 in over 240 in gives 54 x 240 /
    // 144 = 90 ft2.
    b.area = b.effective * length / 144.0f;
    if (metric) b.area *= kSquareMetrePerSquareFoot;

    // A horizontal vessel is measured to its centreline, the support height plus half the
    // effective diameter (the 24 halves and converts inches to feet). Other orientations take the
    // full length.
    b.height = orientation == 1 ? support_height / 12.0f + b.effective / 24.0f : length / 12.0f;
    if (metric) b.height *= kMetrePerFoot;
    // Comes after the metric conversion because the given height is already in feet or metres.
    if (RAW_INPUT(in::kWindHeight) > 0.0f) b.height = RAW_INPUT(in::kWindHeight);

    // Horizontal vessels keep the lowest table value whatever their height; others look it up. A
    // given Kz overrides both.
    b.kz = 0.85f;
    if (orientation != 1) b.kz = exposure_c_kz(b.height, metric ? kMetrePerFoot : 1.0f);
    if (RAW_INPUT(in::kWindExposureKz) > 0.0f) b.kz = RAW_INPUT(in::kWindExposureKz);

    b.importance = given_or(in::kWindImportanceFactor, 1.0f);
    b.kzt = given_or(in::kTopographicFactor, 1.0f);
    b.kd = given_or(in::kDirectionalityFactor, 1.0f);
    b.qz = k.c * b.kz * b.kzt * b.kd * b.importance * b.speed * b.speed;
    if (RAW_INPUT(in::kWindPressure) > 0.0f) {
        // A given design pressure in psi, bar or kgf/cm2, to psf, N/m2 or kgf/m2.
        const float per_pressure_unit = units >= 3.0f ? 10000.0f : (metric ? 100000.0f : 144.0f);
        // Replaces the whole velocity pressure, so speed, Kz and the other pressure factors no
        // longer count; gust and force coefficient still apply. An input of 0.2 psi becomes 28.8
        // psf.
        b.qz = RAW_INPUT(in::kWindPressure) * per_pressure_unit;
    }
    b.gust = given_or(in::kGustFactor, 0.85f);
    b.cf = given_or(in::kForceCoefficient, 0.63f);
    const float computed_force = b.qz * b.gust * b.cf * b.area;
    // The computed force is recorded before a user force can replace it, so the report can show
    // both.
    R(wsr::kComputedWindForce) = computed_force;
    b.wind_force = computed_force;
    if (RAW_INPUT(in::kWindForce) > 0.0f) {
        b.wind_force = RAW_INPUT(in::kWindForce);
        R(wsr::kUserWindForce) = b.wind_force;
    }

    if (orientation == 1) {
        const float overall = overall_height();
        // Wind acts at half of the overall height with nozzles, whereas the seismic arm is the
        // support height alone.
        b.wind_arm = overall / 2.0f / arm_divisor;
        if (!(RAW_INPUT(in::kLoadArm) > 0.0f)) R(wsr::kOverallHeightIn) = overall / lpi;
        b.seismic_arm = support_height / 12.0f * (metric ? kMetrePerFoot : 1.0f);
    } else {
        // Half of the length, since 24 halves and converts inches to feet. Both loads share this
        // arm.
        b.seismic_arm = length / 24.0f * (metric ? kMetrePerFoot : 1.0f);
        b.wind_arm = b.seismic_arm;
    }
    // A given arm is in model lengths and overrides both computed arms, so it has to come last.
    if (RAW_INPUT(in::kLoadArm) > 0.0f) b.wind_arm = b.seismic_arm = RAW_INPUT(in::kLoadArm) / arm_divisor;
    return b;
}

// What block 2 finds: the design spectral accelerations, the Uniform
// Building Code base shear kept for the report, the seismic response
// coefficient and the component force.
struct SeismicBlock {
    float category = 0, occupancy = 0, second_category = 0, site_class = 0, ss = 0, s1 = 0, ie = 0;
    float fa = 0, fv = 0, sms = 0, sm1 = 0, sds = 0, sd1 = 0;
    float zone = 0, ubc_i = 0, ubc_k = 0, ubc_s = 0, period = 0, period_ta = 0;
    float c_ubc = 0, c_limited = 0, cs_ubc = 0, base_shear = 0;
    float by_sds = 0, by_s1 = 0, cs = 0;
    float ap = 0, z_over_h = 0, fp_formula = 0, fp_upper = 0, fp_lower = 0, fp = 0;
    float vertical_seismic = 0, seismic_force = 0;
};

// Block 2: seismic, ASCE 7-05 chapters 11, 13 and 15.
SeismicBlock seismic_block(const UnitConstants& k, float ct_prime, float response, float height, float weight) {
    SeismicBlock b;
    // The category feeds the next two defaults: giving it alone also sets the occupancy and the
    // second category.
    b.category = given_or(in::kSeismicCategory, 2.0f);
    b.occupancy = given_or(in::kOccupancyCategory, b.category);
    b.second_category = given_or(in::kSecondSeismicCategory, b.category);
    b.site_class = given_or(in::kSiteClass, 2.0f);
    b.ss = given_or(in::kSpectralAccelerationSs, 0.5f);
    b.s1 = given_or(in::kSpectralAccelerationS1, 0.2f);
    // Seismic importance factor by occupancy category (Table 11.5-1).
    b.ie = b.occupancy <= 2.0f ? 1.0f : (b.occupancy <= 3.0f ? 1.25f : 1.5f);
    if (RAW_INPUT(in::kSeismicImportanceFactor) > 0.0f) b.ie = RAW_INPUT(in::kSeismicImportanceFactor);
    // Fa is read at Ss and Fv at S1, each from its own table. With the defaults (class 2, 0.5 and
    // 0.2) both are 1, which gives SDS 0.333 and SD1 0.133.
    b.fa = asce_site_coefficient(false, whole_int(b.site_class), b.ss);
    b.fv = asce_site_coefficient(true, whole_int(b.site_class), b.s1);
    b.sms = b.fa * b.ss;
    b.sm1 = b.fv * b.s1;
    b.sds = 0.6666667f * b.sms;
    b.sd1 = 0.6666667f * b.sm1;

    // Uniform Building Code base shear V = Z I K C S W, kept for the report.
    b.zone = 0.375f;
    b.ubc_i = given_or(in::kUbcImportance, 1.0f);
    b.ubc_k = given_or(in::kUbcFactorK, 2.0f);
    b.ubc_s = given_or(in::kUbcSiteFactor, 1.0f);
    // This period uses the constant of the unit system, the next one the coefficient the user may
    // give. Neither enters the response coefficient below.
    b.period = k.ct * std::pow(height, 0.75f);
    b.period_ta = ct_prime * std::pow(height, 0.75f);
    b.c_ubc = 1.0f / (15.0f * std::sqrt(b.period));
    // At 20 ft in US units the period is about 0.331 s and C about 0.116, just under the cap. At
    // height 0 the period is 0 and C infinite, and the cap brings it back to 0.12.
    b.c_limited = std::min(b.c_ubc, 0.12f);
    b.cs_ubc = b.c_limited * b.ubc_s;

    // Nonbuilding structures (eq. 15.4-1, with 15.4-2's lower bound where
    // S1 >= 0.6 and the 0.03 floor of 15.4-1).
    b.by_sds = b.sds / (response / b.ie);
    b.by_s1 = 0.8f * b.s1 / (response / b.ie);
    b.cs = b.by_sds;
    if (b.s1 > 0.6f) b.cs = larger(b.cs, b.by_s1);
    // The floor is applied last so that it holds whichever expression governed.
    if (b.cs < 0.03f) b.cs = 0.03f;

    // Component force, eqs. 13.3-1 to 13.3-3.
    b.ap = given_or(in::kComponentAmplification, 1.0f);
    b.z_over_h = given_or(in::kHeightRatio, 0.5f);
    const ComponentForce force = asce_component_force(b.ap, b.sds, weight, b.z_over_h, response, b.ie);
    b.fp_formula = force.formula;
    b.fp_upper = force.upper;
    b.fp_lower = force.lower;
    b.fp = force.fp;
    b.vertical_seismic = 0.2f * b.sds * weight;
    // The design force is the component force, not Cs times weight, which only goes into report
    // words. A user force replaces it here while fp keeps the computed value, which the leg
    // reactions still use.
    b.seismic_force = b.fp;
    if (RAW_INPUT(in::kSeismicForce) > 0.0f) {
        b.seismic_force = RAW_INPUT(in::kSeismicForce);
        R(wsr::kUserSeismicForce) = b.seismic_force;
    }
    b.base_shear = b.zone * b.ubc_i * b.ubc_k * b.c_limited * b.ubc_s * weight;
    return b;
}

// The words of blocks 1 and 2.
void store_block_words(const UnitConstants& k, float ct_prime, float response, float weight, const WindBlock& w,
                       const SeismicBlock& q) {
    // Pairs each record word with its value. A few are derived on the spot, such as the
    // coefficient capped at 0.14 and the top force of 0.07 T V. The forces are those after any
    // user override, and the moment uses the seismic arm from before the legs change it.
    const std::pair<int, float> words[] = {
        {wsr::kShellDiameterIn, w.diameter}, {wsr::kVesselLength, w.length_model},
        {wsr::kEffectiveDiameterIn, w.effective}, {wsr::kProjectedArea, w.area},
        {wsr::kWindImportance, w.importance}, {wsr::kKz, w.kz}, {wsr::kWindSpeed, w.speed},
        {wsr::kVelocityPressure, w.qz}, {wsr::kGustFactor, w.gust}, {wsr::kForceCoefficient, w.cf},
        {wsr::kWindForce, w.wind_force}, {wsr::kZoneFactor, q.zone}, {wsr::kUbcImportance, q.ubc_i},
        {wsr::kUbcK, q.ubc_k}, {wsr::kUbcS, q.ubc_s}, {wsr::kOperatingWeight, weight}, {wsr::kHeight, w.height},
        {wsr::kPeriod, q.period}, {wsr::kUbcC, q.c_ubc}, {wsr::kUbcCLimited, q.c_limited}, {wsr::kUbcCS, q.cs_ubc},
        {wsr::kUbcCSLimited, std::min(q.cs_ubc, 0.14f)}, {wsr::kUbcBaseShear, q.base_shear},
        {wsr::kUbcTopForce, 0.07f * q.period * q.base_shear}, {wsr::kUbcQuarterShear, 0.25f * q.base_shear},
        {wsr::kUbcSeismicForce, q.seismic_force},
        {wsr::kUbcMoment, q.seismic_force * w.height + (q.base_shear - q.seismic_force) * w.seismic_arm},
        {wsr::kPressureConstant, k.c}, {wsr::kPeriodConstant, k.ct}, {wsr::kKzt, w.kzt},
        {wsr::kWord49, given_or(in::kSeismicWord49, 0.2f)}, {wsr::kResponseFactor, response},
        {wsr::kPeriodTa, q.period_ta}, {wsr::kCs, q.cs}, {wsr::kCsW, q.cs * weight},
        {wsr::kSeismicForce, q.seismic_force}, {wsr::kPeriodConstantTa, ct_prime}, {wsr::kKd, w.kd},
        {wsr::kCategory, q.category}, {wsr::kSiteClass, q.site_class}, {wsr::kS1, q.s1}, {wsr::kSs, q.ss},
        {wsr::kWord69, RAW_INPUT(in::kSeismicWord69)}, {wsr::kSeismicImportance, q.ie}, {wsr::kFa, q.fa},
        {wsr::kFv, q.fv}, {wsr::kSms, q.sms}, {wsr::kSm1, q.sm1}, {wsr::kSds, q.sds}, {wsr::kSd1, q.sd1},
        {wsr::kCsBySds, q.by_sds}, {wsr::kCsByS1, q.by_s1}, {wsr::kCsMinimum, 0.03f},
        {wsr::kOccupancy, q.occupancy}, {wsr::kSecondCategory, q.second_category}, {wsr::kAp, q.ap},
        {wsr::kFp, q.fp}, {wsr::kFpFormula, q.fp_formula}, {wsr::kFpUpper, q.fp_upper},
        {wsr::kFpLower, q.fp_lower}, {wsr::kHeightRatio, q.z_over_h},
        {wsr::kVerticalSeismicForce, q.vertical_seismic}, {wsr::kComputedFp, q.fp}};
    for (const auto& [word, value] : words) R(word) = value;
}

// Block 3: the share of each support, by the vessel's orientation (2 legs
// or lugs, 1 two saddles); the design load of the supports. The legs set
// the arms and moments anew. True when saddles carry the vessel.
bool support_shares(const SupportLoads& loads, int orientation, float units, float arm_divisor,
                    float& support_offset, SupportArms& arms) {
    // Without a material in the first support slot no shares are worked out, and the support words
    // stay 0 from the clearing.
    if (!(ZMAT(comp::kSupportFirst) >= 1.0f)) return false;
    R(wsr::kSupportArea) = loads.area;
    bool saddle_reactions = false;
    if (orientation == 2) {
        arms = leg_reactions(loads, units, arm_divisor, support_offset);
    } else if (orientation == 1) {
        saddle_reactions = true;
        // Saddles use the arm from block 1 and leave arms unchanged; only the leg branch replaces
        // it.
        two_saddle_reactions(loads, units, arms.seismic_arm);
    } else {
        return false;
    }
    // Wind and seismic are not added together: the larger of the two governs the supports.
    R(wsr::kDesignLoad) = larger(R(wsr::kWindLoad), R(wsr::kSeismicLoad));
    ZDIMF(slot::kWindSeismic) = R(wsr::kDesignLoad);
    ZARR16(slot::kTubesheetShellSide) = R(wsr::kWindLoad);
    ZARR17(slot::kTubesheetShellSide) = R(wsr::kSeismicLoad);
    write_result_real("WindSeismicLoad", R(wsr::kDesignLoad));
    write_result_real("WindLoad", R(wsr::kWindLoad));
    write_result_real("SeismicLoad", R(wsr::kSeismicLoad));
    return saddle_reactions;
}

}  // namespace

// Returns two things through its references: the support offset, which a vertical vessel may set
// or adjust, and again, which is 1 when the body flanges are to be designed again and otherwise 0.
void B_WINDQU(float& support_offset, float& again) {
    send_trace(1, " B_WINDQU - Calculating wind and seismic loads");
    // The section starts clear, so a word no branch of this call reaches
    // never carries another component's value into the report.
    for (int w = 1; w <= wsr::kRecords * kStoreRecordWords; ++w) R(w) = 0.0f;

    // The unit system, the orientation and the weight are read from the component arrays, so they
    // have to be filled before this call.
    const float units = ZTKS(slot::kShellSide);
    const bool metric = units >= 2.0f;
    const int orientation = whole_int(ZDIMC(slot::kExchanger));
    const float weight = ZARR19(slot::kShellSide);
    // Model lengths to the feet or metres of heights and arms.
    const float arm_divisor = metric ? 1000.0f : 12.0f;
    const UnitConstants k = unit_constants(units);
    const float ct_prime = given_or(in::kPeriodCoefficient, k.ct);
    const float response = given_or(in::kResponseModification, 3.0f);

    // Blocks 1 and 2.
    const WindBlock wind = wind_block(k, units, orientation, arm_divisor);
    // Needs the height from the wind step for both periods.
    const SeismicBlock seismic = seismic_block(k, ct_prime, response, wind.height, weight);
    SupportArms arms;
    // Starting values from blocks 1 and 2. The leg branch of block 3 replaces all four, so the
    // words for arms and moments are stored only after it.
    arms.seismic_arm = wind.seismic_arm;
    arms.wind_arm = wind.wind_arm;
    arms.wind_moment = wind.wind_force * wind.wind_arm;
    arms.seismic_moment = seismic.seismic_force * wind.seismic_arm;
    store_block_words(k, ct_prime, response, weight, wind, seismic);
    ZDIMI(slot::kWindSeismic) = arms.wind_moment;
    ZDIMJ(slot::kWindSeismic) = arms.seismic_moment;

    // Block 3.
    const SupportLoads loads{wind.area, wind.effective, wind.qz, wind.gust, wind.cf, seismic.cs, weight,
                             seismic.seismic_force, seismic.vertical_seismic, seismic.fp, wind.wind_force};
    const bool saddle_reactions = support_shares(loads, orientation, units, arm_divisor, support_offset, arms);
    // Written a second time because the legs may have changed the wind moment since it was first
    // stored.
    ZDIMI(slot::kWindSeismic) = arms.wind_moment;
    R(wsr::kWindMoment) = arms.wind_moment;
    R(wsr::kSeismicMoment) = arms.seismic_moment;
    R(wsr::kWindArm) = arms.wind_arm;
    R(wsr::kSeismicArm) = arms.seismic_arm;

    // Comes after the moments are stored because it may overwrite them, and after block 3 because
    // it reads the lever, spacing and base width from the record.
    national_building_code_loads(units, weight, wind.length_model, saddle_reactions, arms.seismic_arm);  // block 4

    again = flange_redesign();

    std::int64_t not_stored = 0;
    // Stores the section last, so that the words of block 4 are included.
    DSKIO(store::kStore, store::kFromRecord, wsr::kRecords, wsr::kSection, not_stored);
}
