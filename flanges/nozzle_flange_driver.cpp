#include "flanges/nozzle_flange_driver.h"

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/design_condition.h"
#include "common/fixed_text.h"
#include "common/flange_input.h"
#include "common/flange_record.h"
#include "common/run_control.h"
#include "common/test_temperature.h"
#include "common/trace_control.h"
#include "flanges/flange_engine.h"
#include "materials/conversions.h"
#include "materials/material_lookup.h"
#include "materials/material_notes.h"
#include "materials/material_result.h"
#include "materials/mawp_table.h"
#include "platform/ornith.h"

namespace {

// Offsets of a nozzle's parts from its flange's component number.
constexpr std::int64_t kBoltingOffset = 50, kCollarOffset = 60, kGasketOffset = 90;

// The nozzle record's words the driver reads (its design-condition block).
constexpr int kNozzleRecordWords = 50;

// The stored section: records 1-5 of COMPONENT_RECORD.
constexpr std::int64_t kSectionRecords = 5;
constexpr int kRecordClearWords = 500;
// What each rating call clears after it: records 2 and the first 60 words of
// 3 (allowables, moduli, gasket factors), so that the next call looks them up
// at its own temperature.
constexpr int kRatingClearFirst = frec::at(2, 1), kRatingClearWords = 160;

// The bore of a flange slipped over the nozzle: its outside diameter + 1/8 in.
constexpr float kBoreClearanceInch = 0.125f;
// Type 54's hub word: the net wall over 0.707 (cos 45 degrees).
constexpr float kWeldThroatPerLeg = 0.707f;
// Collar plates when the nozzle material gives none: SA-240 304 for
// material groups above 1, SA-516 70 otherwise.
constexpr float kCollarPlateAlloy = 1124.0f, kCollarPlateCarbon = 1109.0f;
// Product forms whose material is itself a plate or other form a collar can
// be cut from.
constexpr float kPlateForm = 51.0f, kOtherForm = 101.0f;

float& flange_in(int word) { return FLANGE_INPUT(word); }
float& rec(int index) { return COMPONENT_RECORD(index); }

void clear_input(int first, int last) {
    for (int w = first; w <= last; ++w) flange_in(w) = 0.0f;
}
void clear_record(int first, int count) {
    for (int w = first; w < first + count; ++w) rec(w) = 0.0f;
}

void trace(const char* line) {
    if (TRACE_CONTROL.word(1) == "TRAC") ornith_console_line(line);
}

float allowable(float material, float temperature) {
    float t = temperature;
    B_MATPRP(prop::kAllowable, material, t, 0.0f, 0.0f);
    return MATERIAL_RESULT.words(mres::kValue);
}

// A flange whose outside diameter is known hands the engine its dimensions,
// with the overall height and hub value of its own design.
void given_dimensions(std::int64_t flange, float height, float hub) {
    if (!(ZOD(flange) > 0.0f)) return;
    const std::int64_t bolting = flange + kBoltingOffset, gasket = flange + kGasketOffset;
    flange_in(fin::kGasket1Width) = ZDIMA(gasket);
    flange_in(fin::kFlange1ThicknessGiven) = ZTKS(flange);
    flange_in(fin::kGasket1OutsideDiameterGiven) = ZOD(gasket);
    flange_in(fin::kFlange1OutsideDiameterGiven) = ZOD(flange);
    flange_in(fin::kFlange1BoltCircleGiven) = ZDIMA(bolting);
    flange_in(fin::kBoltCountGiven) = ZNO(bolting);
    flange_in(fin::kBoltDiameterGiven) = ZOD(bolting);
    flange_in(fin::kFlange1HeightGiven) = height;
    flange_in(fin::kFlange1HubSlopeGiven) = hub;
}

// The joint as the engine's flange 1: the nozzle is its cylinder.
void fill_joint(std::int64_t flange, std::int64_t side_slot, float type, const float* record) {
    const std::int64_t bolting = flange + kBoltingOffset, gasket = flange + kGasketOffset;
    const int side = side_slot == slot::kTubeSide ? 1 : 0;
    // The joint words and the six groups (up to area C), and area D.
    clear_input(1, fin::kCylinder1Record);
    clear_input(fin::kCylinder2Record + 1, fin::kCylinder2Record + kNozzleRecordWords);
    // The safety and test factors belong to the body flanges (design code 3);
    // left standing they would apply to this nozzle's flange too.
    clear_input(fin::kTestFactors, kFlangeInputWords);
    flange_in(fin::kFlange1Pressure) = RUN_CONTROL(rc::kSsDesignPressure + side);
    flange_in(fin::kFlange1Temperature) = ZNO(side_slot);
    flange_in(fin::kBoltMaterial) = ZMAT(bolting);
    flange_in(fin::kFlange1Type) = type;
    flange_in(fin::kFlange1Material) = ZMAT(flange);
    flange_in(fin::kGasket1Material) = ZMAT(gasket);
    flange_in(fin::kJointCase) = 1.0f;
    flange_in(fin::kJointTemaClass) = TEMA_CLASS();
    if (type == 41.0f || type == 42.0f)
        flange_in(fin::kFlange1HeightGiven) = RUN_CONTROL(rc::kHubHeightDefault) * STANDARD_LENGTH_FACTOR();
    if (type == 41.0f) flange_in(fin::kFlange1HubSlopeGiven) = RUN_CONTROL(rc::kHubSlopeMax);
    flange_in(fin::kLocationKind) = 1.0f;
    flange_in(fin::kGasket1Thickness) = ZTKS(gasket);
    flange_in(fin::kGasket1 + fin::kGasketDimC) = ZDIMC(gasket);
    flange_in(fin::kGasket1 + fin::kGasketFlangeCount) = ZNO(flange);
    flange_in(fin::kGasket1 + fin::kGasketFlangeDimH) = ZDIMH(flange);
    flange_in(fin::kDesignCode) = DESIGN_CODE();
    flange_in(fin::kBoltComponent) = static_cast<float>(bolting);
    flange_in(fin::kFlange1Component) = static_cast<float>(flange);
    flange_in(fin::kFlange2Component) = static_cast<float>(flange);
    // The neck's allowable at design temperature, which the engine's neck
    // terms divide by.
    flange_in(fin::kCylinder1AllowableCopy) = record[dcb::kStrength - 1];

    // The nozzle's allowable at ambient temperature, raised by 1/0.85 for a
    // material whose notes carry the G24 or G14 note.
    const float material = record[dcb::kMaterial - 1];
    flange_in(fin::kCylinder1Allowable) = allowable(material, room_test_temperature());
    FixedText<3> note;
    float limit = 0.0f, doubled = 0.0f, flag = 0.0f;
    const float none = 0.0f;
    B_MATNOT(material, note, limit, none, none, doubled, flag);
    if (flag == 1.0f) flange_in(fin::kCylinder1Allowable) /= 0.85f;
}

// What a design leaves in the master words of flange, bolting and gasket.
void take_design(std::int64_t flange, float type, const float* record) {
    const std::int64_t bolting = flange + kBoltingOffset, gasket = flange + kGasketOffset;
    ZOD(flange) = rec(frec::kOutsideDiameter);
    ZTKS(flange) = rec(frec::kRingThickness);
    ZDIMA(flange) = record[dcb::kOutsideDiameter - 1] + kBoreClearanceInch * LENGTH_PER_INCH();
    // Types 14 and 40 up are bored from the nozzle's inside diameter.
    if (type == 14.0f || type >= 40.0f)
        ZDIMA(flange) = record[dcb::kCorrodedInsideDiameter - 1] - 2.0f * record[dcb::kCorrosion - 1];
    if (type >= 40.0f && type < 42.0f) {
        ZDIMC(flange) = rec(frec::kHeightType41);
        ZDIMG(flange) = rec(frec::kHubThicknessWithAllowances);
    }
    // The weld (hub) size at the ring, as the body flanges keep it.
    ZDIME(flange) = rec(frec::kWeldSize3);
    ZOD(bolting) = rec(frec::kBoltDiameter);
    ZNO(bolting) = rec(frec::kBoltCount);
    ZDIMA(bolting) = rec(frec::kBoltCircle);
    ZOD(gasket) = rec(frec::kGasketOutsideDiameter);
    ZDIMA(gasket) = rec(frec::kGasketWidth);
}

// One rating call of the designed flange at `temperature`: the flange's and
// the bolts' allowable stress go into MAWP_TABLE's design columns (2) or
// cold columns (5). The engine computes no allowed pressure for a designed
// flange, so the pressure columns are left as they stand.
void rate(std::int64_t flange, float temperature, bool cold) {
    B_FLGDES();
    const float f = rec(frec::kFlangeAllowable), fB = rec(frec::kBoltAllowable);
    const float component = static_cast<float>(flange), bolting = static_cast<float>(flange + kBoltingOffset);
    if (cold) {
        MAWP(component, 0.0f, 0.0f, 0.0f, temperature, f, 0.0f);
        MAWP(bolting, 0.0f, 0.0f, 0.0f, temperature, fB, 0.0f);
    } else {
        MAWP(component, temperature, f, 0.0f, 0.0f, 0.0f, 0.0f);
        MAWP(bolting, temperature, fB, 0.0f, 0.0f, 0.0f, 0.0f);
    }
    clear_record(kRatingClearFirst, kRatingClearWords);
}

void design_and_rate(std::int64_t flange, std::int64_t side_slot, float type, const float* record) {
    fill_joint(flange, side_slot, type, record);
    // The overall height and hub value of this flange's own design; a new
    // flange starts without them, never with another nozzle's.
    float height = 0.0f, hub = 0.0f;
    given_dimensions(flange, height, hub);

    // Design. The record still holds the nozzle's reinforcement and the
    // engine the bolting of the last body flange: the engine would take their
    // gasket factors, moduli and allowables as given.
    clear_record(1, kRecordClearWords);
    flange_engine_new_joint();
    B_FLGDES();
    take_design(flange, type, record);
    height = rec(frec::kHeightType41);
    hub = rec(frec::kHubThicknessWithAllowances);
    std::int64_t not_stored = 0;
    DSKIO(store::kStore, store::kFromRecord, kSectionRecords, flange, not_stored);

    // Rating at the design temperature.
    const float design_temperature = flange_in(fin::kFlange1Temperature);
    given_dimensions(flange, height, hub);
    flange_in(fin::kNozzlePass) = 2.0f;
    rate(flange, design_temperature, false);

    // Rating at the side's test temperature. The flange's allowable written
    // back at the design temperature would otherwise stand for the cold one;
    // the neck's is taken at the same temperature, so that the engine
    // compares neck and flange at one.
    const float cold = side_test_temperature(side_slot);
    flange_in(fin::kFlange1Temperature) = cold;
    flange_in(fin::kFlange1AllowableDesign) = 0.0f;
    flange_in(fin::kCylinder1AllowableCopy) = allowable(record[dcb::kMaterial - 1], cold);
    flange_in(fin::kNozzlePass) = 1.0f;
    rate(flange, cold, true);
}

// The collar of a loose flange: the nozzle's wall and bore at the gasket's
// diameter, in the nozzle's material or a plate that suits it.
void collar(std::int64_t flange, const float* record) {
    const std::int64_t c = flange + kCollarOffset, gasket = flange + kGasketOffset;
    const float wall = record[dcb::kThickness - 1];
    ZTKS(c) = wall > 0.0f ? wall : ZTKS(flange);
    ZOD(c) = ZOD(gasket);
    const float bore = record[dcb::kCorrodedInsideDiameter - 1] - 2.0f * record[dcb::kCorrosion - 1];
    ZDIMA(c) = bore > 0.0f ? bore : ZDIMA(flange);
    if (ZMAT(c) > 0.0f) return;
    const float material = record[dcb::kMaterial - 1];
    float t = 0.0f;
    B_MATPRP(prop::kGeneral, material, t, 0.0f, 0.0f);
    const float companion = MATERIAL_RESULT.words(mres::kRelatedMaterial);
    const float form = MATERIAL_RESULT.words(mres::kClass);
    const float group = MATERIAL_RESULT.words(mres::kGroup);
    if (companion >= 1.0f) ZMAT(c) = companion;
    else if (form == kPlateForm || form == kOtherForm) ZMAT(c) = material;
    else ZMAT(c) = group > 1.0f ? kCollarPlateAlloy : kCollarPlateCarbon;
}

}  // namespace

void B_NOZFLG(const std::int64_t& flange, const std::int64_t& side_slot, const float* nozzle_record) {
    CURRENT_COMPONENT() = static_cast<float>(flange);
    trace(" +++ Enter B_NOZFLG +++");
    for (int w = 1; w <= kNozzleRecordWords; ++w) flange_in(fin::kCylinder1Record + w) = nozzle_record[w - 1];

    const float type = ZTYP(flange);
    const float net_wall = nozzle_record[dcb::kThickness - 1] - nozzle_record[dcb::kCorrosion - 1];
    if (type >= 50.0f) {
        // A standard flange, sized elsewhere: its hub (or weld) from the
        // nozzle's wall less corrosion.
        if (type <= 52.0f) ZDIME(flange) = net_wall;
        else if (type == 54.0f) ZDIME(flange) = net_wall / kWeldThroatPerLeg;
    } else if (type < 43.0f) {
        design_and_rate(flange, side_slot, type, nozzle_record);
    }
    if (type == 31.0f || type == 32.0f || type == 53.0f) collar(flange, nozzle_record);
    trace(" --- Exit B_NOZFLG ---");
}
