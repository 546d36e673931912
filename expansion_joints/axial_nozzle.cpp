// The expansion arrangement of the axial rear nozzle: standard ring sizes
// (B_NEXJT1) or a standard bellows row designed by B_BELLEJ (B_NBELLW,
// B_NZBELL).
#include "expansion_joints/axial_nozzle.h"

#include <algorithm>
#include <cmath>

#include "common/bolt_data_table.h"
#include "common/component_master.h"
#include "common/end_joints.h"
#include "common/component_store.h"
#include "common/part_checks.h"
#include "common/pressure_units.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "services/message_recorder.h"
#include "materials/mawp_table.h"
#include "materials/material_lookup.h"
#include "materials/material_result.h"
#include "services/rounding.h"
#include "expansion_joints/bellows_design.h"
#include "expansion_joints/bellows_stresses.h"

NozzleBellowsWordsBlock NOZZLE_BELLOWS_WORDS;
static const RunReset reset_nozzle_bellows_words{[] { NOZZLE_BELLOWS_WORDS = {}; }};

namespace {

// Sizes of the bolted ring arrangement, inches except the counts (word 7 of
// the size rows, word 11 of the pressure rows).
// Size rows: words 1-8, by the upper edge of the size band (in).
constexpr float kSizeBandUpper[9] = {8.5f, 13.5f, 17.5f, 21.5f, 23.5f, 29.5f, 33.5f, 43.5f, 51.5f};
constexpr float kSizeRows[10][8] = {
    {0.375f, 0.4375f, 1.25f, 1.625f, 1.0f, 0.75f, 4, 0.625f},
    {0.375f, 0.4375f, 1.25f, 1.625f, 1.0f, 0.75f, 6, 0.625f},
    {0.375f, 0.4375f, 1.25f, 1.625f, 1.0f, 0.75f, 8, 0.625f},
    {0.375f, 0.4375f, 1.25f, 1.625f, 1.0f, 0.75f, 10, 0.625f},
    {0.375f, 0.4375f, 1.25f, 1.625f, 1.0f, 0.75f, 12, 0.625f},
    {0.5f, 0.5625f, 1.75f, 2.25f, 1.125f, 1.0f, 16, 0.625f},
    {0.5f, 0.5625f, 1.75f, 2.25f, 1.125f, 1.0f, 20, 0.625f},
    {0.5f, 0.5625f, 1.75f, 2.25f, 1.125f, 1.0f, 24, 0.625f},
    {0.625f, 0.6875f, 2.125f, 2.75f, 1.25f, 1.25f, 28, 0.625f},
    {0.625f, 0.6875f, 2.125f, 2.75f, 1.25f, 1.25f, 32, 0.625f},
};
constexpr float kLargestSize = 60.0f;  // in; above it the last rows with message 668
// Pressure rows: words 9-19, three size bands (D1 <= 20, 40, 60 in) of three
// pressure bands (p <= 50, 200, 600 psi).
constexpr float kPressureSizeUpper[3] = {20.0f, 40.0f, 60.0f};
constexpr float kPressureBandUpper[2] = {50.0f, 200.0f};
constexpr float kLargestPressure = 600.0f;  // psi
constexpr float kPressureRows[9][11] = {
    {2.5f, 6, 4, 1.0f, 1.75f, 0.5f, 0.75f, 1.0f, 2.25f, 0.625f, 0.375f},
    {3.25f, 5, 6, 1.0f, 1.75f, 0.5f, 0.75f, 1.0f, 2.25f, 0.625f, 0.375f},
    {4.0f, 4, 8, 1.0f, 1.75f, 0.5f, 0.75f, 1.0f, 2.25f, 0.625f, 0.375f},
    {3.25f, 6, 4, 1.125f, 1.875f, 0.75f, 1.0f, 1.125f, 2.625f, 0.625f, 0.5f},
    {4.25f, 5, 6, 1.125f, 1.875f, 0.75f, 1.0f, 1.125f, 2.625f, 0.625f, 0.5f},
    {5.25f, 4, 8, 1.125f, 1.875f, 0.75f, 1.0f, 1.125f, 2.625f, 0.625f, 0.5f},
    {4.0f, 5, 4, 1.3125f, 2.25f, 1.0f, 1.25f, 1.25f, 3.0f, 0.75f, 0.625f},
    {5.25f, 4, 6, 1.3125f, 2.25f, 1.0f, 1.25f, 1.25f, 3.0f, 0.75f, 0.625f},
    {6.5f, 4, 8, 1.3125f, 2.25f, 1.0f, 1.25f, 1.25f, 3.0f, 0.75f, 0.625f},
};
constexpr float kHighPressure = 300.0f;  // psi: the high-pressure ring sizes above it
constexpr float kMidPressure = 150.0f;   // psi

// Standard nozzle bellows: the nozzle size group, the largest shell outside
// diameter (in) and design pressure (kgf/cm2) a row serves, then four sizes
// in millimetres. Nozzle outside diameters: small up to 5 in, medium up to
// 9 in, large above 11 in up to 19 in.
enum NozzleGroup { kSmallNozzle, kMediumNozzle, kLargeNozzle };
struct BellowsRow {
    NozzleGroup group;
    float shell_inches;
    float pressure_kgf;
    float size_mm[4];
};
constexpr BellowsRow kBellowsRows[] = {
    {kSmallNozzle, 20, 10.5f, {176, 124, 611, 265}},
    {kSmallNozzle, 20, 21, {181, 124, 616, 270}},
    {kSmallNozzle, 20, 31.5f, {192, 130, 633, 285}},
    {kSmallNozzle, 24, 10.5f, {185, 150, 646, 275}},
    {kSmallNozzle, 24, 21, {181, 157, 649, 275}},
    {kSmallNozzle, 24, 31.5f, {205, 161, 676, 305}},
    {kSmallNozzle, 26, 10.5f, {222, 163, 696, 310}},
    {kSmallNozzle, 26, 21, {228, 167, 706, 320}},
    {kSmallNozzle, 26, 31.5f, {237, 170, 718, 330}},
    {kMediumNozzle, 24, 10.5f, {185, 130, 646, 285}},
    {kMediumNozzle, 24, 21, {181, 138, 650, 285}},
    {kMediumNozzle, 24, 31.5f, {205, 141, 677, 325}},
    {kMediumNozzle, 26, 10.5f, {222, 145, 698, 315}},
    {kMediumNozzle, 26, 21, {228, 150, 709, 330}},
    {kMediumNozzle, 26, 31.5f, {237, 151, 719, 345}},
    {kMediumNozzle, 30, 10.5f, {204, 175, 710, 310}},
    {kMediumNozzle, 30, 21, {227, 180, 738, 340}},
    {kMediumNozzle, 30, 31.5f, {243, 185, 760, 360}},
    {kMediumNozzle, 32, 10.5f, {239, 192, 761, 355}},
    {kMediumNozzle, 32, 21, {243, 192, 766, 350}},
    {kMediumNozzle, 32, 31.5f, {278, 196, 805, 390}},
    {kMediumNozzle, 36, 10.5f, {261, 212, 804, 355}},
    {kMediumNozzle, 36, 21, {265, 216, 812, 370}},
    {kMediumNozzle, 36, 31.5f, {304, 218, 853, 410}},
    {kLargeNozzle, 30, 10.5f, {204, 153, 708, 305}},
    {kLargeNozzle, 30, 21, {227, 158, 736, 350}},
    {kLargeNozzle, 30, 31.5f, {243, 162, 756, 370}},
    {kLargeNozzle, 32, 10.5f, {239, 172, 762, 355}},
    {kLargeNozzle, 32, 21, {243, 172, 766, 365}},
    {kLargeNozzle, 32, 31.5f, {278, 177, 806, 410}},
    {kLargeNozzle, 36, 10.5f, {261, 197, 809, 380}},
    {kLargeNozzle, 36, 21, {265, 202, 818, 400}},
    {kLargeNozzle, 36, 31.5f, {304, 204, 859, 440}},
    {kLargeNozzle, 40, 10.5f, {240, 219, 810, 345}},
    {kLargeNozzle, 40, 21, {259, 228, 838, 386}},
    {kLargeNozzle, 40, 31.5f, {284, 231, 866, 425}},
    {kLargeNozzle, 44, 10.5f, {280, 238, 869, 390}},
    {kLargeNozzle, 44, 21, {290, 246, 887, 395}},
    {kLargeNozzle, 44, 31.5f, {332, 248, 931, 470}},
};

// The first row of the group whose shell diameter and pressure both cover the
// design; a group's rows run through the shell bands, three pressure bands each.
const BellowsRow* bellows_row(NozzleGroup group, float shell, float pressure) {
    for (const BellowsRow& row : kBellowsRows)
        if (row.group == group && shell <= row.shell_inches && pressure <= row.pressure_kgf) return &row;
    return nullptr;
}

float& record(int w) { return COMPONENT_RECORD(w); }

// The bolting's allowable stress at `temperature` (the run's stress unit).
float bolting_allowable(float temperature) {
    B_MATPRP(prop::kAllowable, ZMAT(comp::kFrontShellBolting), temperature, 0.0f, 0.0f);
    return MATERIAL_RESULT.words(mres::kValue);
}

}  // namespace

float packed_ring_bolting_mawp(float bolts, float root_area, float allowable, float packing_outside,
                               float packing_inside) {
    const float annulus = 0.785398f * (packing_outside * packing_outside - packing_inside * packing_inside);
    if (!(annulus > 0.0f) || !(bolts > 0.0f) || !(root_area > 0.0f) || !(allowable > 0.0f)) return 0.0f;
    return bolts * root_area * allowable / annulus;
}

float packed_ring_pressure_factor() {
    // The callers hand over the side's design pressure as its slot holds it,
    // in the unit the pressures are labelled in (bar, kgf/cm2) under every
    // design code: 0.06895 bar or 0.070307 kgf/cm2 per psi.
    return psi_to_stress_unit() / label_pressure_to_stress_unit();
}

float packed_ring_band_top(float pressure_psi) {
    for (float top : {kPressureBandUpper[0], kMidPressure, kPressureBandUpper[1], kHighPressure, kLargestPressure})
        if (pressure_psi <= top) return top;
    return 0.0f;
}

void rate_packed_ring_bolting(float packing_inside, float pressure_psi) {
    // The root area of the ring's bolt size in the run's bolt series
    // (square inches), in the run's area unit.
    const float inch = LENGTH_PER_INCH();
    const float size_in = ZOD(comp::kFrontShellBolting) / inch;
    float root_area = 0.0f;
    for (std::int64_t r = 1; r <= std::min<std::int64_t>(BOLT_DATA_TABLE.rows, kBoltTableRows); ++r)
        if (std::fabs(BOLT_DATA_TABLE.bolt_size(r) - size_in) < 1e-3f) root_area = BOLT_DATA_TABLE.root_area(r) * inch * inch;
    if (!(root_area > 0.0f) || !(ZMAT(comp::kFrontShellBolting) > 0.0f)) return;
    float design = ZNO(slot::kShellSide);  // a look-up may move it
    const float ambient = UNIT_SYSTEM() >= 2.0f ? 20.0f : 70.0f;
    float cold = ambient;
    const float s_design = bolting_allowable(design), s_cold = bolting_allowable(cold);
    const float bolts = ZNO(comp::kFrontShellBolting), outside = ZOD(comp::kAxialNozzlePipe);
    // The ring is a standard one for its pressure band: a pressure above the
    // band's top builds a larger ring, so the ring as built holds up to it.
    const float top = packed_ring_band_top(pressure_psi) * psi_to_stress_unit();
    const auto held = [top](float mawp) { return top > 0.0f && mawp > 0.0f ? std::min(mawp, top) : mawp; };
    PACKED_RING_RATING = {bolts, root_area, outside, packing_inside, s_design,
                          packed_ring_bolting_mawp(bolts, root_area, s_design, outside, packing_inside), top};
    MAWP(static_cast<float>(comp::kFrontShellBolting), design, s_design,
         held(packed_ring_bolting_mawp(bolts, root_area, s_design, outside, packing_inside)), cold, s_cold,
         held(packed_ring_bolting_mawp(bolts, root_area, s_cold, outside, packing_inside)));
}

void B_NEXJT1(const float& size_inches, const float& pressure_psi, const float& outside_diameter) {
    const float d1 = size_inches, p = pressure_psi, d3 = outside_diameter;
    const float inch = LENGTH_PER_INCH();
    const bool metric = UNIT_SYSTEM() >= 2.0f;

    int size_row = 0;
    while (size_row < 9 && !(d1 < kSizeBandUpper[size_row])) ++size_row;
    if (d1 > kLargestSize) B_MESSAG(msg::kAxialNozzleBeyondTable, msg::kWarning, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    for (int k = anx::kSizeRowWord1; k <= anx::kBoltSize; ++k)
        record(k) = kSizeRows[size_row][k - anx::kSizeRowWord1] * (k == anx::kRowBoltCount ? 1.0f : inch);

    int pressure_row = 8;
    if (!(d1 > kLargestSize || p > kLargestPressure)) {
        int band = 0;
        while (band < 2 && d1 > kPressureSizeUpper[band]) ++band;
        int level = 0;
        while (level < 2 && p > kPressureBandUpper[level]) ++level;
        pressure_row = 3 * band + level;
    }
    for (int k = anx::kHighFlangeHeight; k <= anx::kPipeWall; ++k)
        record(k) = kPressureRows[pressure_row][k - anx::kHighFlangeHeight] * (k == anx::kPipeCount ? 1.0f : inch);

    // Metric runs take the ring sizes up to whole millimetres; counts and the
    // spacing limits stay as scaled.
    if (metric)
        for (int k : {anx::kSizeRowWord1, anx::kSizeRowWord2, anx::kFlangeStepLow, anx::kFlangeStepMid,
                      anx::kEndFlangeThickness, anx::kEndFlangeStep, anx::kHighFlangeHeight, anx::kBoltCircleOffset,
                      anx::kFlangeWidth, anx::kFlangeThickness, anx::kFlangeArray19, anx::kHighEndFlangeThickness,
                      anx::kHighEndFlangeInside, anx::kPipeWall})
            record(k) = B_ROUND(record(k), 1.0f, 1.0f);

    // The ring's bolts are no smaller than the least bolt of the TEMA class,
    // which the finished design checks them against (message 875): the
    // table's 5/8 in bolts become 3/4 in under class R.
    const float least_bolt = tema_least_bolt_inch(TEMA_CLASS()) * inch;
    for (int k : {anx::kBoltSize, anx::kHighBoltSize}) record(k) = std::max(record(k), least_bolt);

    const bool high = p > kHighPressure;
    // Bolt circle and the bolt count: the first multiple of 4 whose spacing
    // stays within the largest spacing (word 10); the row's count when that
    // is more and the pressure is not high.
    const float bolt_circle = 2.0f * record(anx::kBoltCircleOffset) + d3;
    const float circumference = 3.1416f * bolt_circle;
    const float largest_spacing = record(anx::kLargestBoltSpacing);
    float bolts = 4.0f;
    if (circumference / bolts > largest_spacing) {
        bolts = 4.0f * std::ceil(circumference / largest_spacing / 4.0f);
        // The quotient may round a multiple short of the spacing test.
        if (circumference / bolts > largest_spacing) bolts += 4.0f;
    }
    record(anx::kBoltSpacing) = circumference / bolts;
    record(anx::kBoltCount) = (!high && bolts <= record(anx::kRowBoltCount)) ? record(anx::kRowBoltCount) : bolts;

    // Component 28, the ring whose diameter the others take: the packing
    // rings round the nozzle (ring width, ring count), of the packing grade
    // 1326 that the packed rear ends' packings take.
    ZOD(comp::kAxialNozzlePipe) = d3 + 2.0f * record(anx::kPipeWall);
    ZTKS(comp::kAxialNozzlePipe) = record(anx::kPipeWall);
    ZNO(comp::kAxialNozzlePipe) = record(anx::kPipeCount);
    ZMAT(comp::kAxialNozzlePipe) = 1326.0f;

    // Component 27.
    ZTYP(comp::kAxialNozzleFlange) = 27.0f;
    ZOD(comp::kAxialNozzleFlange) = 2.0f * record(anx::kFlangeWidth) + d3;
    ZARR20(comp::kAxialNozzleFlange) = d3 + (metric ? 2.0f : RUN_CONTROL(rc::kRound1));
    ZNO(comp::kAxialNozzleFlange) = std::trunc(record(anx::kBoltCount));
    ZDIMA(comp::kAxialNozzleFlange) = high ? record(anx::kHighBoltSize) : record(anx::kBoltSize);
    ZTKS(comp::kAxialNozzleFlange) = record(anx::kFlangeThickness);
    ZARR19(comp::kAxialNozzleFlange) = record(anx::kFlangeArray19);
    if (p <= kMidPressure) ZDIMB(comp::kAxialNozzleFlange) = record(anx::kFlangeStepLow);
    else if (p <= kHighPressure) ZDIMB(comp::kAxialNozzleFlange) = record(anx::kFlangeStepMid);
    else ZDIMB(comp::kAxialNozzleFlange) = record(anx::kHighFlangeHeight) - record(anx::kFlangeThickness);
    ZARR21(comp::kAxialNozzleFlange) =
        high ? record(anx::kHighFlangeHeight) : ZDIMB(comp::kAxialNozzleFlange) + record(anx::kFlangeThickness);
    ZARR16(comp::kAxialNozzleFlange) = ZDIMH(comp::kRearHeadCylinder) > 0.0f ? ZDIMH(comp::kRearHeadCylinder) : d3 - 2.0f * ZTKS(comp::kRearHeadCylinder);
    if (ZARR19(comp::kRearHeadCylinder) > 0.0f) ZARR17(comp::kAxialNozzleFlange) = ZARR19(comp::kRearHeadCylinder);
    ZDIMC(comp::kAxialNozzleFlange) = bolt_circle;
    ZDIMD(comp::kAxialNozzleFlange) = ZOD(comp::kAxialNozzlePipe);

    // Component 29; its type code ends the option choice of later nozzle passes.
    ZTYP(comp::kRearEndFlange) = 29.0f;
    ZOD(comp::kRearEndFlange) = 2.0f * record(anx::kFlangeWidth) + d3;
    ZTKS(comp::kRearEndFlange) = high ? record(anx::kHighEndFlangeThickness) : record(anx::kEndFlangeThickness);
    ZDIMA(comp::kRearEndFlange) =
        high ? record(anx::kHighEndFlangeInside) : record(anx::kEndFlangeThickness) + record(anx::kEndFlangeStep);
    ZDIMB(comp::kRearEndFlange) = high ? record(anx::kHighEndFlangeInside) - record(anx::kHighEndFlangeThickness)
                                       : record(anx::kEndFlangeStep);
    ZDIMD(comp::kRearEndFlange) = ZOD(comp::kAxialNozzlePipe) - 0.0625f * inch;

    // Component 105, the bolting.
    ZOD(comp::kFrontShellBolting) = ZDIMA(comp::kAxialNozzleFlange);
    ZMAT(comp::kFrontShellBolting) = CODE_FAMILY() == 2.0f ? 2600.0f : (CODE_FAMILY() == 3.0f ? 3703.0f : 1159.0f);
    ZDIMB(comp::kFrontShellBolting) = 2.0f * inch + record(anx::kFlangeArray19) + record(anx::kHighEndFlangeThickness);
    ZNO(comp::kFrontShellBolting) = ZNO(comp::kAxialNozzleFlange);
    ZDIMA(comp::kFrontShellBolting) = bolt_circle;

    // Component 36.
    ZDIMA(comp::kRearShellGasket) = record(anx::kPipeWall);
    ZTKS(comp::kRearShellGasket) = record(anx::kPipeWall);
    ZOD(comp::kRearShellGasket) = ZOD(comp::kAxialNozzlePipe);

    // Components 20 and 30.
    if (!(ZDIMD(comp::kRearCoverFlange) > 0.0f)) ZDIMD(comp::kRearCoverFlange) = ZDIMA(comp::kRearCoverFlange) + 0.625f * inch;
    if (!(ZDIMB(comp::kRearCoverFlange) > 0.0f)) ZDIMB(comp::kRearCoverFlange) = metric ? 5.0f : 0.1875f;
    ZOD(comp::kRearEndRing) = ZDIMA(comp::kRearCoverFlange) + 0.5f * inch;
    ZDIMA(comp::kRearEndRing) = ZOD(comp::kRearEndRing) - 1.125f * inch;
    ZTKS(comp::kRearEndRing) = 0.5f * inch;

    std::int64_t not_stored = 0;
    DSKIO(store::kStore, store::kFromRecord, 1, 27, not_stored);
    rate_packed_ring_bolting(d3, p);
}

void B_NBELLW(const float& shell_inches, const float& shell_pressure, const float& tube_pressure,
              const float& nozzle_diameter, const float& nozzle_wall) {
    const float units = UNIT_SYSTEM();
    const bool metric = units >= 2.0f;
    const float nozzle = metric ? nozzle_diameter / 25.4f : nozzle_diameter;
    // The larger side pressure in kgf/cm2 from psi, bar or kgf/cm2.
    const float to_kgf = metric ? (units >= 3.0f ? 1.0f : 1.0197f) : 0.070307f;
    const float pk = std::max(shell_pressure, tube_pressure) * to_kgf;

    const BellowsRow* row = nullptr;
    if (nozzle <= 5.0f) row = bellows_row(kSmallNozzle, shell_inches, pk);
    else if (nozzle <= 9.0f) row = bellows_row(kMediumNozzle, shell_inches, pk);
    else if (nozzle > 11.0f && nozzle <= 19.0f) row = bellows_row(kLargeNozzle, shell_inches, pk);
    if (row) {
        // The table's millimetres in the run's length unit.
        for (int k = 1; k <= 4; ++k) record(anb::size(k)) = row->size_mm[k - 1] / 25.4f * LENGTH_PER_INCH();
    }
    record(anb::kPressureKgf) = pk;
    record(anb::kShellInches) = shell_inches;
    B_NZBELL(nozzle_diameter, nozzle_wall);
}

void B_NZBELL(const float& nozzle_diameter, const float& nozzle_wall) {
    Array1<float, 37>& a = NOZZLE_BELLOWS_WORDS.arg;
    a(1) = std::max(ZNO(slot::kShellSide), ZNO(slot::kTubeSide));
    float material = RAW_INPUT(in::kExpansionJointMaterial);
    if (!(material > 0.0f)) material = CODE_FAMILY() == 3.0f ? 3048.0f : 1125.0f;
    a(2) = material;
    a(3) = 0.0f;
    a(4) = nozzle_diameter;
    a(5) = nozzle_wall;
    if (ZTKS(comp::kExpansionJoint) > 0.0f) a(6) = ZTKS(comp::kExpansionJoint);
    a(7) = ZTYP(slot::kShellSide) < ZTYP(slot::kTubeSide) ? TS_DESIGN_PRESSURE() : SS_DESIGN_PRESSURE();
    a(12) = 0.0625f * LENGTH_PER_INCH();
    ZTYP(comp::kExpansionJoint) = 93.0f;
    if (!(ZMAT(comp::kExpansionJoint) > 0.0f)) ZMAT(comp::kExpansionJoint) = material;
    // Reinforced unless the input names the type (3, 4, or 5 for toroidal).
    const float given = RAW_INPUT(in::kExpansionJointKind);
    a(19) = 4.0f;
    if (given >= 3.0f && given <= 5.0f) a(19) = given == 5.0f ? 6.0f : given;

    B_BELLEJ({.temperature = a(1),
              .material = a(2),
              .member_material = a(3),
              .diameter = a(4),
              .wall = a(5),
              .given_thickness = a(6),
              .pressure = a(7),
              .height = a(8),
              .pitch = a(9),
              .mean_radius = a(10),
              .member_radius = a(11),
              .movement = a(12),
              .plies = a(13),
              .rate1 = a(14),
              .rate2 = a(15),
              .given_rate1 = a(16),
              .given_rate2 = a(17),
              .convolutions = a(18),
              .joint_type = a(19),
              .joint_diameter = a(20),
              .height_out = a(21),
              .outside_diameter = a(22),
              .given_allowable = a(23),
              .crest_radius = a(24),
              .root_radius = a(25),
              .tangent_length = a(26),
              .collar_thickness = a(27),
              .collar_length = a(28),
              .form = a(29),
              .collar_material = a(30),
              .toroidal_radius = a(31),
              .collar_span = a(32),
              .mean_diameter = a(33),
              .inside_diameter = a(34),
              .inner_radius = a(35),
              .corrosion = a(36),
              .stress_length = a(37)});
    ZDIME(comp::kExpansionJoint) = COMPONENT_WORKAREA(bellows_word::kSpringRate1);
    ZDIMF(comp::kExpansionJoint) = COMPONENT_WORKAREA(bellows_word::kSpringRate2);
}
