#include "flanges/body_flange_driver.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/check_outcome.h"
#include "common/component_master.h"
#include "common/component_store.h"
#include "common/current_area.h"
#include "common/design_condition.h"
#include "common/flange_input.h"
#include "common/flange_record.h"
#include "common/pressure_units.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/test_temperature.h"
#include "common/thickness_allowances.h"
#include "common/trace_control.h"
#include "services/message_recorder.h"
#include "services/rounding.h"
#include "services/trace.h"
#include "flanges/built_flange_rating.h"
#include "flanges/designed_joint_mawp.h"
#include "common/mawp_table.h"
#include "flanges/flange_engine.h"
#include "flanges/pressure_class.h"
#include "flanges/standard_dimensions.h"
#include "materials/conversions.h"
#include "materials/material_lookup.h"
#include "materials/material_result.h"
#include "materials/mawp_table.h"
#include "materials/plate_rounding.h"
#include "platform/ornith.h"
#include "common/whole_number.h"

namespace {

// Rows by location 1..10. The components: 1 shell, 2 front-head and 3
// rear-head cylinder, 4 shell-cover cylinder, 5-7 front, rear and shell
// covers, 17-23 body flanges, 24/25 face components, 31-36 gaskets, 101-105
// bolting.
constexpr FlangeLocationRow kBundleRows[10] = {
    {2, 17, 0, 24, 2, 5, 1, 0, 31, 0, 101, 0, 2},   {2, 18, 0, 25, 3, 6, 1, 0, 32, 0, 102, 0, 3},
    {1, 19, 0, 0, 2, 0, 0, 5, 33, 0, 103, 0, 2},    {1, 20, 0, 0, 3, 0, 0, 6, 34, 0, 104, 0, 3},
    {3, 17, 21, 0, 2, 5, 1, 0, 31, 35, 101, 0, 2},  {1, 22, 0, 0, 1, 0, 0, 7, 36, 0, 105, 1, 3},
    {3, 23, 22, 0, 4, 7, 1, 0, 36, 0, 105, 2, 3},   {2, 21, 0, 24, 1, 0, 2, 0, 35, 0, 101, 1, 2},
    {2, 19, 0, 0, 2, 0, 1, 5, 33, 0, 103, 0, 2},    {2, 20, 0, 0, 3, 0, 1, 6, 34, 0, 104, 0, 2},
};
// Exchanger type 5 (no tube bundle): the heads bolt straight to the shell.
constexpr FlangeLocationRow kNoBundleRows[6] = {
    {3, 17, 21, 0, 2, 5, 1, 0, 31, 0, 101, 0, 2}, {3, 18, 22, 0, 3, 6, 1, 0, 32, 0, 102, 0, 3},
    {1, 19, 0, 0, 2, 0, 0, 5, 33, 0, 103, 0, 2},  {1, 20, 0, 0, 3, 0, 0, 6, 34, 0, 104, 0, 3},
    {1, 21, 0, 0, 1, 0, 2, 5, 31, 0, 101, 0, 2},  {1, 22, 0, 0, 1, 0, 3, 6, 32, 0, 102, 0, 3},
};

// A packed floating tubesheet with lantern ring (W, rear head codes 81-89)
// has no shell cover: its rear joint, dispatched at location 7, is the rear
// head's flange 18 (tube side) bolted to the rear shell flange 22 (shell
// side) with the lantern ring between. Both packings (gaskets 32, 36) and
// the rear bolting 102 belong to it, as the flange positions give them.
constexpr FlangeLocationRow kPackedLanternRow = {3, 18, 22, 0, 3, 6, 1, 0, 32, 36, 102, 0, 3};

constexpr int kShell = comp::kShell;
constexpr int kRecordWords = 500;
constexpr int kFlangeRecords = 4;

// A length among the settings words (rc::), in the run's unit.
float settings_length(int word) { return RUN_CONTROL(word) * STANDARD_LENGTH_FACTOR(); }

float fine() { return RUN_CONTROL(rc::kRound1); }      // 1/16 in, 1 mm
float coarse() { return RUN_CONTROL(rc::kRound2); }    // 1/8 in, 3 mm
float small_a() { return RUN_CONTROL(rc::kRound19); }  // 3/16 in, 5 mm
float small_b() { return RUN_CONTROL(rc::kRound20); }  // 1/4 in, 6 mm
float up(float v, float increment) { return B_ROUND(v, 1.0f, increment); }
float up(float v) { return up(v, fine()); }
float& flange_in(int word) { return FLANGE_INPUT(word); }
float& rec(int index) { return COMPONENT_RECORD(index); }

float look(std::int64_t kind, float material, float temperature) {
    float t = temperature;
    B_MATPRP(kind, material, t, 0.0f, 0.0f);
    return MATERIAL_RESULT.words(mres::kValue);
}
// Material group (word 5) and companion material (word 7) of a general look-up.
struct GroupAnswer {
    int group;
    float related;
};
GroupAnswer group_of(float material) {
    float t = 0.0f;
    B_MATPRP(prop::kGeneral, material, t, 0.0f, 0.0f);
    return {whole_int(MATERIAL_RESULT.words(mres::kGroup)), MATERIAL_RESULT.words(mres::kRelatedMaterial)};
}

bool loose_type(float type) { return type == 31.0f || type == 32.0f || type == 54.0f; }
bool faced_type(float type) { return type >= 20.0f && type <= 29.0f; }
bool welded_on_od(float type) { return (type >= 11.0f && type <= 13.0f) || (type >= 21.0f && type <= 23.0f); }

// The words of one call.
struct Joint {
    int location = 0;
    FlangeLocationRow row{};
    int cyl1 = 0;                  // after the alternate rule
    float L102 = 0, L103 = 0;      // settings lengths, used while their word is positive
    float F2 = 0;                  // face value of the mate
    float id1 = 0, id2 = 0;        // inside diameters of cylinders 1 and 2
    float ambient = 70;
    float cover_radiography = 0, cover_corrosion = 0;
    float cover_allowance = 0;     // what the cover plate takes off its wall: the corrosion, or a larger facing allowance; 0 when faced
    int head_copy = 0;             // head cylinder lent the shell's material (exchanger type 5)
    bool loose = false;
    Array1<float, 50> cover_record{};
};

float end_flag(const Joint& j) { return ZNO(j.row.end); }
float gasket_flag(int gasket) { return gasket > 0 ? ZNO(gasket) : 0.0f; }

// The facing length a flange takes when none is given.
float default_facing(const Joint& j) { return RUN_CONTROL(rc::kFacingLength) > 0.0f ? j.L102 : up(small_a()); }

// The face value of the mating flange.
float face_value(const Joint& j) {
    float F2 = RUN_CONTROL(rc::kFaceValue) > 0.0f ? j.L103 : small_b();
    if (EXCHANGER_TYPE() != 5.0f && j.row.mate == 21) F2 = RUN_CONTROL(rc::kFacingLength) > 0.0f ? j.L102 : small_a();
    return up(F2);
}

// The first 50 words of a cylinder's stored record into area C or D, its
// allowable at ambient temperature, and its inside diameter.
float read_cylinder(int cylinder, int area, int allowable, int allowable_copy, float ambient) {
    const float saved = CURRENT_COMPONENT();
    CURRENT_COMPONENT() = static_cast<float>(cylinder);
    std::int64_t not_stored = 0;
    DSKIO(store::kRead, store::kFromRecord, 1, cylinder, not_stored);
    for (int w = 1; w <= 50; ++w) flange_in(area + w) = COMPONENT_WORKAREA(w);
    flange_in(allowable_copy) = flange_in(area + fin::kRecordAllowable);
    flange_in(allowable) = look(prop::kAllowable, flange_in(area + fin::kRecordMaterial), ambient);
    CURRENT_COMPONENT() = saved;
    return flange_in(area + fin::kRecordOutsideDiameter) - 2.0f * flange_in(area + fin::kRecordWall);
}

void store_section(int component) {
    std::int64_t not_stored = 0;
    DSKIO(store::kStore, store::kFromRecord, kFlangeRecords, component, not_stored);
}

// Flanges 17-20 are on the tube side, 21-23 (and all without a bundle) on
// the shell side.
int flange_side_slot(int flange) {
    return flange <= comp::kRearCoverFlange && EXCHANGER_TYPE() != exch::kNoBundle ? slot::kTubeSide
                                                                                  : slot::kShellSide;
}

// The trials of a flange's rating reach at most this many times its design
// pressure.
constexpr float kBuiltFlangeCap = 100.0f;

// The flange's section as designed, with the MAWP it and the joint's bolting
// hold: the flange's the largest pressure at which the engine, given the
// flange as built, still passes every check that sized it (`call_mode` the
// mode of the call that designed it).
JointMawp store_designed_flange(int flange, int bolting, int call_mode) {
    store_section(flange);
    // A flange between the two sides is designed by the pressure of the side
    // its call took (the record's design pressure): its MAWP row stands on
    // that side, where its shortfall shows.
    const int side = designing_side(COMPONENT_RECORD(frec::kDesignPressure), SS_DESIGN_PRESSURE(), TS_DESIGN_PRESSURE());
    MAWP_RATING.designing_side(flange) = EXCHANGER_TYPE() != exch::kNoBundle ? side : 0;
    MAWP_RATING.rated_with(flange) = 0;
    const int side_slot = side == 1 ? slot::kShellSide : side == 2 ? slot::kTubeSide : flange_side_slot(flange);
    JointMawp m = record_joint_mawp(flange);
    FlangeMawpCheck governing = FlangeMawpCheck::kNone;
    bool holds_none = false, new_holds_none = false;
    if (ZTYP(flange) < 50.0f && m.flange > 0.0f) {
        const float to_stress = side_pressure_to_stress_unit();
        const float design = COMPONENT_RECORD(frec::kDesignPressure);
        const float built = built_flange_pressure(call_mode, kBuiltFlangeCap * design, &governing, &holds_none);
        // New at the test temperature by the same checks: a part's MAWP is
        // the largest pressure at which every check of it, as built, passes.
        const float new_at_test = built_flange_pressure(call_mode, kBuiltFlangeCap * design, nullptr,
                                                        &new_holds_none, RatingCondition::kNewAtTest);
        rated_as_built(m, built * to_stress, new_at_test * to_stress);
    }
    // The bolts new at the test temperature: their operating check in that
    // joint (a standard flange's joint keeps the allowables' ratio).
    if (ZTYP(flange) < 50.0f && m.bolting > 0.0f) take_new_at_test_bolting(m, new_at_test_record_mawp(call_mode, flange));
    store_designed_joint_mawp(flange, bolting, side_slot, m);
    // A flange whose check fails at every pressure holds none: its row (and
    // its mate's, which takes its rating) says so rather than keep the
    // formula's pressure.
    MAWP_RATING.nothing_left(flange) = holds_none ? 1 : 0;
    // Holding none new at the test temperature, its row there says so (the
    // table keeps a stored value where it is handed 0).
    if (new_holds_none) {
        MAWP_TABLE(flange, mawp::kAmbientMawp) = 0.0f;
        m.flange_cold = m.flange_stress_cold = 0.0f;
    }
    if (holds_none) {
        MAWP_TABLE(flange, mawp::kDesignMawp) = 0.0f;
        MAWP_TABLE(flange, mawp::kAmbientMawp) = 0.0f;
        m.flange = m.flange_stress = m.flange_cold = m.flange_stress_cold = 0.0f;
    }
    // The check that set the row, for the MAWP table's note; a later design
    // of the flange records its own.
    MAWP_RATING.governing_limit(flange) = governing;
    MAWP_RATING.wall_limit(flange) = WallMawpCheck::kNone;
    MAWP_RATING.governed_mawp(flange) = MAWP_TABLE(flange, mawp::kDesignMawp);
    return m;
}

// Exchanger type 5: a head without its own cylinder is welded to a copy
// of the shell, lent for the call.
void lend_shell_to_head(Joint& j) {
    const FlangeLocationRow& r = j.row;
    if (EXCHANGER_TYPE() == 5.0f && (r.cyl1 == 2 || r.cyl1 == 3) && ZMAT(r.cyl1) <= 0.0f) {
        ZMAT(r.cyl1) = ZMAT(kShell);
        j.head_copy = r.cyl1;
        if (ZMAT(r.flange) > 0.0f) {
            std::int64_t not_stored = 0;
            DSKIO(store::kRead, store::kFromRecord, 2, kShell, not_stored);
            for (int w = 1; w <= kRecordWords; ++w) rec(w) = COMPONENT_WORKAREA(w);
            DSKIO(store::kStore, store::kFromRecord, 2, r.cyl1, not_stored);
            ZOD(r.cyl1) = ZOD(kShell);
            ZTKS(r.cyl1) = ZTKS(kShell);
            if (r.cyl1 == 3) ZDIMA(r.cyl1) = ZDIMA(kShell);
        }
    }
}

// Given dimensions: the joint is checked rather than designed.
void given_dimensions(const FlangeLocationRow& r) {
    if (ZOD(r.flange) > 0.0f) {
        flange_in(fin::kGivenDimensions) = 5;
        flange_in(fin::kGasket1OutsideDiameterGiven) = ZOD(r.gasket);
        flange_in(fin::kGasket1Width) = ZDIMA(r.gasket);
        flange_in(fin::kFlange1OutsideDiameterGiven) = ZOD(r.flange);
        flange_in(fin::kFlange1BoltCircleGiven) = ZDIMA(r.bolting);
        flange_in(fin::kBoltCountGiven) = ZNO(r.bolting);
        flange_in(fin::kBoltDiameterGiven) = ZOD(r.bolting);
    }
}

// The neck wall a hub's growth is reckoned over, as the flange engine takes
// it for flange `k` (1 or 2): the wall of its cylinder, held to the
// cylinder's strength over the flange's where that ratio is below 1.
float neck_wall_for_hub(int k) {
    const int group = k == 1 ? fin::kFlange1 : fin::kFlange2;
    const float wall = flange_in((k == 1 ? fin::kCylinder1Record : fin::kCylinder2Record) + fin::kRecordWall);
    float f = flange_in(group + fin::kAllowableDesign);
    if (f == 0.0f)
        f = look(prop::kAllowable, flange_in(group + fin::kMaterial),
                 flange_in(k == 1 ? fin::kFlange1Temperature : fin::kFlange2Temperature));
    const float ratio = f != 0.0f ? flange_in(k == 1 ? fin::kCylinder1AllowableCopy : fin::kCylinder2AllowableCopy) / f : 0.0f;
    return ratio > 0.0f && ratio < 1.0f ? wall * ratio : wall;
}

// A given hub in the engine's terms: its overall height and its thickness
// growth per unit of hub length, so that the engine's hub thickness, the
// neck's net wall plus growth x (height - ring), is the hub given (a hub
// given is kept, not chosen again). The German-notation codes hold the
// height and the hub thickness with its allowances (slot flange - 7), the
// others the hub length below the ring and the growth per length (the
// flange's own slot); `ring` is the ring thickness the joint gives, `wall`
// the neck wall the growth is reckoned over (neck_wall_for_hub). Without a hub given the
// words keep their defaults.
void given_hub(int flange, float ring, float wall, int height_word, int slope_word) {
    if (!(ring > 0.0f)) return;
    if (CODE_FAMILY() == 3.0f) {
        const float height = ZDIMI(flange - 7), hub = ZDIMJ(flange - 7);
        if (!(height > ring)) return;
        flange_in(height_word) = height;
        if (hub > wall) flange_in(slope_word) = (hub - wall) / (height - ring);
        return;
    }
    if (!(ZDIMC(flange) > 0.0f)) return;
    flange_in(height_word) = ZDIMC(flange) + ring;
    flange_in(slope_word) = std::max(ZDIMG(flange), 0.0f);
}

// A pair of the German code family is designed flange by flange and then
// compared; every other pair in one call on flange 1.
bool pair_designed_apart(const FlangeLocationRow& r) {
    return r.mate > 0 && CODE_FAMILY() == 3.0f && flange_in(fin::kJointCase) != 1.0f;
}

// The pressures and temperatures of the joint's two flanges by side (the
// tubesheet's own temperatures where given), and the cover side's
// radiography and corrosion.
void side_conditions(Joint& j) {
    const FlangeLocationRow& r = j.row;
    const float tube_p = TS_DESIGN_PRESSURE(), shell_p = SS_DESIGN_PRESSURE();
    const float tube_t = ZNO(slot::kTubeSide), shell_t = ZNO(slot::kShellSide);
    switch (r.sides) {
        case 0:
            flange_in(fin::kFlange1Pressure) = tube_p, flange_in(fin::kFlange1Temperature) = tube_t;
            flange_in(fin::kFlange2Pressure) = shell_p, flange_in(fin::kFlange2Temperature) = shell_t;
            break;
        case 1:
            flange_in(fin::kFlange1Pressure) = shell_p, flange_in(fin::kFlange1Temperature) = shell_t;
            flange_in(fin::kFlange2Pressure) = tube_p, flange_in(fin::kFlange2Temperature) = tube_t;
            break;
        default:
            flange_in(fin::kFlange1Pressure) = shell_p, flange_in(fin::kFlange1Temperature) = shell_t;
            flange_in(fin::kFlange2Pressure) = shell_p, flange_in(fin::kFlange2Temperature) = shell_t;
            break;
    }
    const int cover_side = r.sides == 0 ? slot::kTubeSide : slot::kShellSide;
    j.cover_radiography = ZDIMB(cover_side);
    j.cover_corrosion = ZDIMA(cover_side);
    if (ZDIMG(slot::kTubesheetShellSide) != 0.0f) flange_in(fin::kFlange2Temperature) = ZDIMG(slot::kTubesheetShellSide);
    if (ZDIMG(slot::kTubesheetTubeSide) != 0.0f) flange_in(fin::kFlange1Temperature) = ZDIMG(slot::kTubesheetTubeSide);
    if (r.kind == 1) flange_in(fin::kFlange2Pressure) = flange_in(fin::kFlange2Temperature) = 0.0f;
    // A pair designed in one call on flange 1 (outside the German code
    // family; location 7 designs on flange 2) gives its mate the same
    // flange. When the mate's side holds the higher pressure, flange 1 is
    // designed for that pressure at the higher temperature of the two sides,
    // so that the mate holds its own side too (a channel flange designed at
    // the tube side's 12 bar left its shell flange at 18 bar with an MAWP
    // below its side's design pressure).
    if (r.kind == 3 && r.mate > 0 && j.location != 7 && !pair_designed_apart(r) &&
        flange_in(fin::kFlange2Pressure) > flange_in(fin::kFlange1Pressure)) {
        flange_in(fin::kFlange1Pressure) = flange_in(fin::kFlange2Pressure);
        flange_in(fin::kFlange1Temperature) =
            std::max(flange_in(fin::kFlange1Temperature), flange_in(fin::kFlange2Temperature));
    }
}

// The settings lengths of facing and face, and areas A, B and D cleared;
// area E too, so that outside design code 3 the engine's own safety and
// test factors apply rather than those an earlier joint left.
void clear_joint_input(Joint& j) {
    if (RUN_CONTROL(rc::kFacingLength) > 0.0f) j.L102 = up(settings_length(rc::kFacingLength));
    if (RUN_CONTROL(rc::kFaceValue) > 0.0f) j.L103 = up(settings_length(rc::kFaceValue));
    for (int w = 1; w <= 170; ++w) flange_in(w) = 0.0f;
    for (int w = 221; w <= kFlangeInputWords; ++w) flange_in(w) = 0.0f;
}

// The design code, bolt kind, the code-3 factors, TEMA class and the
// ambient temperature.
void code_words(Joint& j) {
    flange_in(fin::kDesignCode) = DESIGN_CODE();
    flange_in(fin::kBoltKind) = ZDIMI(comp::kFrontTubesheetBolting);
    if (DESIGN_CODE() == 3.0f) {
        constexpr int kFactorSlots[8] = {181, 182, 183, 184, 185, 188, 190, 191};
        for (int p = 1; p <= 8; ++p) {
            flange_in(fin::factor_word(p, 2)) = ZDIMI(kFactorSlots[p - 1]);
            flange_in(fin::factor_word(p, 1)) = ZDIMJ(kFactorSlots[p - 1]);
        }
    }
    flange_in(fin::kJointTemaClass) = TEMA_CLASS();
    j.ambient = UNIT_SYSTEM() == 2.0f || UNIT_SYSTEM() == 3.0f ? 20.0f : 70.0f;
}

// Partition words of the gasket group: the pass partition of the head the
// flange sits on, where given.
void partition_words(const FlangeLocationRow& r) {
    float& partition_g = flange_in(fin::kGasket1 + fin::kGasketPartitionG);
    float& partition_h = flange_in(fin::kGasket1 + fin::kGasketPartitionH);
    if (r.cyl1 == 2 && ZDIMG(comp::kFrontPassPartition) > 0.0f) partition_g = ZDIMG(comp::kFrontPassPartition);
    if (r.cyl1 == 3 && ZDIMG(comp::kRearPassPartition) > 0.0f) partition_g = ZDIMG(comp::kRearPassPartition);
    partition_h = -ZTYP(comp::kFrontPassPartition);
    if (r.cyl1 == 2 && ZDIMH(comp::kFrontPassPartition) > 0.0f) partition_h = ZDIMH(comp::kFrontPassPartition);
    if (r.cyl1 == 3 && ZDIMH(comp::kRearPassPartition) > 0.0f) partition_h = ZDIMH(comp::kRearPassPartition);
}

// The requested bolt size and the joint's components.
void component_words(const FlangeLocationRow& r) {
    if (RAW_INPUT(in::kBoltSizeRequested) > 0.0f) flange_in(fin::kBoltSizeRequested) = RAW_INPUT(in::kBoltSizeRequested);
    flange_in(fin::kBoltComponent) = static_cast<float>(r.bolting);
    flange_in(fin::kFlange1Component) = static_cast<float>(r.flange);
    flange_in(fin::kFlange2Component) = static_cast<float>(r.mate);
}

// The joint case of a flange pair by exchanger type, and the settings' bolt
// size where none is requested.
void joint_case_and_bolt_size(const FlangeLocationRow& r) {
    float joint_case = 1;
    if (r.kind == 3) {
        if (EXCHANGER_TYPE() == 2.0f) joint_case = 2;
        else if (EXCHANGER_TYPE() >= 3.0f) joint_case = 3;
        if (EXCHANGER_TYPE() == 4.0f && ZTYP(comp::kRearHeadCylinder) >= 70.0f) joint_case = 2;
    }
    flange_in(fin::kJointCase) = joint_case;
    // The default bolt size of the settings is a length; the engine's bolt
    // table is keyed in millimetres.
    if (flange_in(fin::kBoltSizeRequested) <= 0.0f)
        flange_in(fin::kBoltSizeRequested) = settings_length(rc::kBoltSizeDefault) * 25.4f / LENGTH_PER_INCH();
}

// Cylinder 1 after the alternate rule, and the words of flange 1's material
// group: its standard-material setting and, for groups 6 and 10, the first
// two factor pairs (1 where not given).
void material_group_words(Joint& j) {
    const FlangeLocationRow& r = j.row;
    // A row without an alternative (0) keeps the flange on its own cylinder,
    // whose missing material message 290 reports; 0 is no component.
    j.cyl1 = ZMAT(r.cyl1) > 0.0f || r.cyl1_alt < 1 ? r.cyl1 : r.cyl1_alt;
    const GroupAnswer flange_group = group_of(ZMAT(r.flange));
    if (flange_group.group > 0) flange_in(fin::kFlange1GroupSetting) = RUN_CONTROL(rc::kStandardMaterialFirst - 1 + std::min(flange_group.group, 20));
    if (flange_group.group == 6 || flange_group.group == 10) {
        for (int p = 1; p <= 2; ++p) {
            const int slot = 191 + p;
            flange_in(fin::factor_word(p, 2)) = ZDIMI(slot) > 0.0f ? ZDIMI(slot) : 1.0f;
            flange_in(fin::factor_word(p, 1)) = ZDIMJ(slot) > 0.0f ? ZDIMJ(slot) : 1.0f;
        }
    }
}

// The material and given gasket factors of the joint's first gasket.
void first_gasket_words(const FlangeLocationRow& r) {
    flange_in(fin::kGasket1Material) = ZMAT(r.gasket);
    flange_in(fin::kGasket1K1Given) = ZDIMF(r.gasket);
    flange_in(fin::kGasket1K0KdGiven) = ZDIME(r.gasket);
    flange_in(fin::kGasket1Thickness) = ZTKS(r.gasket);
}

// The kind of location, the materials and the flange types.
void material_words(const FlangeLocationRow& r) {
    flange_in(fin::kLocationKind) = static_cast<float>(r.kind);
    flange_in(fin::kFlange1Material) = ZMAT(r.flange);
    flange_in(fin::kFlange2Material) = r.mate > 0 ? ZMAT(r.mate) : 0.0f;
    if (r.face > 0) flange_in(fin::kFaceMaterial) = ZMAT(r.face);
    if (r.cover > 0 && ZTYP(r.cover) == 1.0f) flange_in(fin::kCoverMaterial) = ZMAT(r.cover);
    first_gasket_words(r);
    flange_in(fin::kBoltMaterial) = ZMAT(r.bolting);
    flange_in(fin::kFlange1Type) = ZTYP(r.flange);
    flange_in(fin::kFlange2Type) = r.mate > 0 ? ZTYP(r.mate) : 0.0f;
}

// Hub defaults of the hub types 41 and 42: the settings' hub height (whole
// millimetres in unit system 2), and type 41's greatest slope.
void hub_defaults() {
    for (int k = 1; k <= 2; ++k) {
        const int group = k == 1 ? fin::kFlange1 : fin::kFlange2;
        const float type = flange_in(group + fin::kType);
        if (type != 41.0f && type != 42.0f) continue;
        float& height = flange_in(group + fin::kHeightGiven);
        if (height <= 0.0f) {
            height = settings_length(rc::kHubHeightDefault);
            if (UNIT_SYSTEM() == 2.0f) height = up(height);
        }
        float& slope = flange_in(group + fin::kHubSlopeGiven);
        if (type == 41.0f && slope <= 0.0f) slope = RUN_CONTROL(rc::kHubSlopeMax);
    }
}

// The records of both cylinders into areas C and D, with their inside
// diameters.
void cylinder_words(Joint& j) {
    j.id1 = read_cylinder(j.cyl1, fin::kCylinder1Record, fin::kCylinder1Allowable, fin::kCylinder1AllowableCopy,
                          j.ambient);
    if (j.row.cyl2 > 0)
        j.id2 = read_cylinder(j.row.cyl2, fin::kCylinder2Record, fin::kCylinder2Allowable,
                              fin::kCylinder2AllowableCopy, j.ambient);
}

// The second gasket's words; with one, the first gasket's are written again
// with the flange counts and H dimensions of both flanges.
void second_gasket_words(const FlangeLocationRow& r) {
    if (r.gasket2 <= 0) return;
    flange_in(fin::kGasket2Material) = ZMAT(r.gasket2);
    flange_in(fin::kGasket2K1Given) = ZDIMF(r.gasket2);
    flange_in(fin::kGasket2K0KdGiven) = ZDIME(r.gasket2);
    flange_in(fin::kGasket2 + fin::kGasketFlangeCount) = ZNO(r.mate);
    flange_in(fin::kGasket2Width) = ZDIMA(r.gasket2);
    flange_in(fin::kGasket2 + fin::kGasketFlangeDimH) = ZDIMH(r.mate);
    first_gasket_words(r);
    flange_in(fin::kGasket1 + fin::kGasketFlangeCount) = ZNO(r.flange);
    flange_in(fin::kGasket1 + fin::kGasketFlangeDimH) = ZDIMH(r.flange);
}

// Warnings of a joint without bolt or gasket material, and the error of a
// flange whose cylinder has none.
void missing_material_messages(const Joint& j) {
    const FlangeLocationRow& r = j.row;
    if (flange_in(fin::kBoltMaterial) <= 0.0f) B_MESSAG(msg::kNoBoltMaterial, msg::kWarning, 2, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    if (flange_in(fin::kGasket1Material) <= 0.0f) B_MESSAG(msg::kNoGasketMaterial, msg::kWarning, 2, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    if (ZMAT(r.flange) > 0.0f && ZMAT(j.cyl1) <= 0.0f) B_MESSAG(msg::kFlangeMaterialWithoutAllowable, msg::kError, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
}

// Steps 3-21: FLANGE_INPUT for the joint, in this order:
//   clear_joint_input           settings lengths; areas A, B, D and E cleared
//   code_words                  design code, bolt kind, factors, TEMA class
//   partition_words             the gasket group's pass-partition words
//   component_words             bolt size requested, the joint's components
//   lend_shell_to_head          (exchanger type 5)
//   given_dimensions            and dimensions A and E of a standard flange
//   joint_case_and_bolt_size
//   material_group_words        cylinder 1, the flange's material group
//   material_words              location kind, materials, first gasket, types
//   hub_defaults
//   cylinder_words              areas C and D, the inside diameters
//   joint word 7, side_conditions, the ring flanges of head types 34 and 35
//   second_gasket_words
//   missing_material_messages
void fill_joint(Joint& j) {
    const FlangeLocationRow& r = j.row;
    clear_joint_input(j);
    code_words(j);
    partition_words(r);
    component_words(r);

    lend_shell_to_head(j);

    given_dimensions(r);
    if (ZTYP(r.flange) >= 50.0f) {
        flange_in(fin::kFlangeDimA) = ZDIMA(r.flange);
        flange_in(fin::kFlangeDimE) = ZDIME(r.flange);
    }

    joint_case_and_bolt_size(r);
    material_group_words(j);
    material_words(r);
    hub_defaults();
    cylinder_words(j);

    flange_in(fin::kJointTubePasses) = (j.location == 6 || j.location == 7) ? 1.0f : ZDIMC(slot::kTubeSide);

    side_conditions(j);

    // The cover flanges of head types 34 and 35 are ring flanges on the head.
    if (j.location == 9 || j.location == 10) {
        ZDIMH(r.flange) = ZTKS(j.cyl1);
        flange_in(fin::kFlange1Type) = 19;
    }

    second_gasket_words(r);
    missing_material_messages(j);
}

// The hub length below the ring: overall height less ring thickness; a
// flange without a hub (no height in the record) has none.
float hub_length() {
    const float height = rec(frec::kHeightType41);
    return height > 0.0f ? height - rec(frec::kRingThickness) : 0.0f;
}

// The ring and hub of one flange of the joint into its master words (and
// those of its companion seven slots before): hub length, type-41 height,
// ring thickness from the given record word, hub growth and hub thickness.
void copy_ring_and_hub(int flange, int ring_word) {
    ZDIMC(flange) = hub_length();
    ZDIMI(flange - 7) = rec(frec::kHeightType41);
    ZTKS(flange) = ZDIMI(flange) = rec(ring_word);
    if (rec(frec::kHubLengthPerGrowth) != 0.0f) ZDIMG(flange) = 1.0f / rec(frec::kHubLengthPerGrowth);
    ZDIMJ(flange - 7) = rec(frec::kHubThicknessWithAllowances);
}

// The flange-1 results of the record into the master words.
void copy_flange1(const Joint& j) {
    const FlangeLocationRow& r = j.row;
    if (ZTYP(r.flange) >= 50.0f) return;
    ZOD(r.flange) = rec(frec::kOutsideDiameter);
    ZDIMA(r.bolting) = rec(frec::kBoltCircle);
    ZOD(r.gasket) = rec(frec::kGasketOutsideDiameter);
    ZNO(r.bolting) = rec(frec::kBoltCount);
    ZOD(r.bolting) = rec(frec::kBoltDiameter);
    ZDIMA(r.gasket) = rec(frec::kGasketWidth);
    copy_ring_and_hub(r.flange, frec::kRingThickness);
    ZTKS(r.gasket) = rec(frec::kGasketThickness);
}

// The mate's results of the record into its master words.
void copy_mate(const Joint& j) {
    const FlangeLocationRow& r = j.row;
    if (r.mate <= 0 || ZTYP(r.mate) >= 50.0f) return;
    ZOD(r.mate) = rec(frec::kOutsideDiameter);
    copy_ring_and_hub(r.mate, frec::kRingThicknessCopy);
    if (r.gasket2 > 0) {
        ZDIMA(r.gasket2) = rec(frec::kGasketWidth);
        ZOD(r.gasket2) = rec(frec::kGasketOutsideDiameter);
        ZTKS(r.gasket2) = rec(frec::kGasketThickness);
        ZDIMB(r.gasket2) = 2.0f * rec(frec::at(1, 34));
    }
}

// Steps 22-28: the engine calls and their sections.
void design(Joint& j) {
    const FlangeLocationRow& r = j.row;
    for (int w = 1; w <= kRecordWords; ++w) rec(w) = 0.0f;
    CURRENT_COMPONENT() = static_cast<float>(r.flange);

    // Facing defaults.
    j.loose = loose_type(ZTYP(r.flange));
    if ((end_flag(j) == 1.0f || (gasket_flag(r.gasket) == 1.0f && !j.loose)) && ZDIMB(r.flange) <= 0.0f)
        ZDIMB(r.flange) = default_facing(j);
    j.F2 = face_value(j);
    if (faced_type(ZTYP(r.flange))) ZDIMF(r.flange) = small_b();

    // The ring thickness an overall length leaves.
    const float available = ZDIMF(r.flange + 7) - ZDIMB(r.flange) - ZDIMF(r.flange);
    if (available > 0.0f) flange_in(fin::kFlange1ThicknessGiven) = available;
    if (flange_in(fin::kGivenDimensions) == 5.0f)
        given_hub(r.flange, available, neck_wall_for_hub(1), fin::kFlange1HeightGiven,
                  fin::kFlange1HubSlopeGiven);
    if (j.location == 3) flange_in(fin::kFlange1ThicknessGiven) = ZDIMF(comp::kSplitRing) - ZDIMB(comp::kFrontCoverFlange) - ZDIMF(comp::kFrontCoverFlange);
    if (j.location == 4) flange_in(fin::kFlange1ThicknessGiven) = ZDIMF(comp::kAxialNozzleFlange) - ZDIMB(comp::kRearCoverFlange) - ZDIMF(comp::kRearCoverFlange);

    flange_in(fin::kCallMode) = 1;
    if (j.location == 7) flange_in(fin::kCallMode) = 4, flange_in(fin::kGoverningFlange) = 2;
    if (j.location == 3 || j.location == 4) flange_in(fin::kCallMode) = 4, flange_in(fin::kGoverningFlange) = 1;

    const bool pair = pair_designed_apart(r);
    PAIR_DESIGN_TEMP() = pair ? std::max(flange_in(fin::kFlange2Temperature), flange_in(fin::kFlange1Temperature)) : 0.0f;

    // Each joint starts from its own bolting.
    flange_engine_new_joint();
    const int first_mode = static_cast<int>(whole_int(flange_in(fin::kCallMode)));
    B_FLGDES();
    const JointMawp joint = store_designed_flange(r.flange, r.bolting, first_mode);
    copy_flange1(j);

    if (!pair) {
        // One call designed the joint: the mate takes the same flange, and
        // the joint's MAWP held by its own material on its own side.
        copy_mate(j);
        if (r.mate > 0) {
            const int side = flange_side_slot(r.mate);
            store_mate_mawp(r.mate, r.flange, side, look(prop::kAllowable, ZMAT(r.mate), ZNO(side)),
                            look(prop::kAllowable, ZMAT(r.mate), side_test_temperature(side)), joint);
            // The mate has no calculation of its own: its row says whose
            // rating it takes.
            if (MAWP_TABLE(r.mate, mawp::kDesignMawp) > 0.0f || mawp_rates_nothing(r.mate))
                MAWP_RATING.rated_with(r.mate) = r.flange;
        }
        return;
    }
    CURRENT_COMPONENT() = static_cast<float>(r.mate);
    flange_in(fin::kCallMode) = 2;
    if (end_flag(j) == 1.0f || gasket_flag(r.gasket2) == 1.0f) ZDIMB(r.mate) = j.F2;
    const float available2 = ZDIMF(r.mate + 7) - ZDIMB(r.mate) - ZDIMF(r.mate);
    if (available2 > 0.0f) flange_in(fin::kFlange2ThicknessGiven) = available2;
    if (flange_in(fin::kGivenDimensions) == 5.0f && r.mate > 8)
        given_hub(r.mate, available2, neck_wall_for_hub(2), fin::kFlange2HeightGiven,
                  fin::kFlange2HubSlopeGiven);
    B_FLGDES();
    PAIR_DESIGN_TEMP() = 0.0f;
    store_designed_flange(r.mate, r.bolting, 2);
    copy_mate(j);
    if (j.location == 7 || j.location == 3) return;
    // The engine compares the pair and redesigns the weaker flange.
    CURRENT_COMPONENT() = 0.0f;
    B_FLGDES();
    if (flange_in(fin::kGoverningFlange) == 1.0f) {
        store_designed_flange(r.flange, r.bolting, 1);
        copy_flange1(j);
    } else if (flange_in(fin::kGoverningFlange) == 2.0f) {
        store_designed_flange(r.mate, r.bolting, 2);
        copy_mate(j);
    }
}

// A ring thickness that a given overall length leaves, checked against the
// required one: message 9 when it is smaller. Returns the available value.
float available_ring(int flange, float required) {
    const float t = ZDIMF(flange + 7) - ZDIMB(flange) - ZDIMF(flange);
    CURRENT_COMPONENT() = static_cast<float>(flange);
    if (t < required) B_MESSAG(msg::kFlangeRingBelowRequired, msg::kWarning, 0, 0, 0, required, 0.0f, 0.0f, 0.0f);
    return t;
}

// The mill tolerance of a bolted flat cover of `thickness`, of the material
// the joint's record sized it in, as the flange engine takes it.
float cover_tolerance(float thickness) {
    float t0 = 0.0f;
    B_MATPRP(prop::kGeneral, rec(frec::kCoverMaterial), t0, 0.0f, 0.0f);
    const std::int64_t group = whole_int(MATERIAL_RESULT.words(mres::kGroup));
    const std::int64_t form = whole_int(MATERIAL_RESULT.words(mres::kClass));
    float tolerance = 0.0f;
    const float unused = 0.0f;
    B_THKTOL(group, form, ZOD(kShell), thickness, tolerance, unused);
    return tolerance;
}

// The bolted flat cover closing the joint.
void cover(Joint& j) {
    const FlangeLocationRow& r = j.row;
    const int c = r.cover;
    ZOD(c) = rec(frec::kOutsideDiameter);
    float A = 0, B = 0, C = j.cover_corrosion;
    const float gasket_option = gasket_flag(r.gasket);
    if (end_flag(j) == 1.0f || gasket_option == 1.0f) {
        A = RUN_CONTROL(rc::kFaceValue) > 0.0f ? j.L103 : small_b();
        const float type = ZTYP(r.flange);
        if ((type >= 30.0f && type <= 32.0f) || gasket_option == 0.0f) A = 0.0f;
        B = RUN_CONTROL(rc::kCoverFacing) > 0.0f ? settings_length(rc::kCoverFacing) : small_a();
        A = up(A);
        B = up(B);
        C = std::max(C, B);
    }
    const int plate = c + 113;
    const GroupAnswer cylinder = group_of(ZMAT(j.cyl1));
    const GroupAnswer own = group_of(ZMAT(c));
    float T = 0;
    bool clad = false;
    if (own.group <= 2 && own.group < cylinder.group) {
        const float M = cylinder.related > 0.0f ? cylinder.related : ZMAT(j.cyl1);
        if (ZMAT(c) != M) {
            // A carbon-steel cover on an alloy joint is faced with a plate of
            // the cylinder's kind, which carries the corrosion and groove.
            ZTYP(plate) = 1;
            ZMAT(plate) = M;
            ZOD(plate) = ZOD(c);
            ZTKS(plate) = C + A + coarse();
            T = rec(frec::kCoverThicknessAdopted);
            clad = true;
        }
    }
    if (!clad) {
        T = rec(frec::kCoverThicknessAdopted) + C;
        if (ZDIMD(c) <= 0.0f) ZDIMD(c) = B;
    }
    CURRENT_COMPONENT() = static_cast<float>(r.flange);
    if (ZTKS(c) <= 0.0f) T = B_PLTRND(T, 1.0f, ZMAT(c));
    // A given cover is kept as given: one thinner than the rule requires
    // (design or test, with its allowances, before any rounding) fails,
    // recorded against the cover.
    const float allowance = clad ? 0.0f : C;
    const float required = std::max(rec(frec::kCoverThicknessOperating), rec(frec::kCoverThicknessTest)) + allowance;
    const float given = ZTKS(c);
    if (given > 0.0f && wall_check(given, required) == CheckOutcome::kFailed) {
        CURRENT_COMPONENT() = static_cast<float>(c);
        B_MESSAG(msg::kWallBelowRequired, msg::kWarning, 1, 1, 0, required, given, 0.0f, 0.0f);
        CURRENT_COMPONENT() = static_cast<float>(r.flange);
    }
    if (given <= 0.0f) ZTKS(c) = T;
    ZDIMB(c) = ZTKS(c) + ZTKS(plate) - ZDIMD(c);

    // The pressure the cover holds: its wall less the allowances the rule
    // adds (the mill tolerance of the plate built; a faced cover's plate
    // carries the corrosion), by the design and the test rule; new and
    // cold the corrosion allowance counts as wall.
    const int cover_side = r.sides == 0 ? slot::kTubeSide : slot::kShellSide;
    const float tolerance = cover_tolerance(ZTKS(c));
    const float corrosion = clad ? 0.0f : std::min(C, j.cover_corrosion);
    store_bolted_cover_mawp(c, ZTKS(c) - tolerance - allowance, ZTKS(c) - tolerance - allowance + corrosion,
                            cover_side);

    // The cover's record, laid out as a design-condition block: the
    // requirement it is built to, with the allowance the plate takes.
    j.cover_allowance = allowance;
    const float load = required;
    Array1<float, 50> COVER_RECORD{};
    COVER_RECORD(dcb::kCorrodedInsideDiameter) = j.id1;
    COVER_RECORD(dcb::kJointEfficiency) = 1;
    COVER_RECORD(dcb::kRequiredThickness) = load;
    COVER_RECORD(dcb::kThickness) = ZTKS(c);
    COVER_RECORD(dcb::kOutsideDiameter) = rec(frec::kOutsideDiameter);
    COVER_RECORD(dcb::kStrength) = rec(frec::at(1, 23));
    COVER_RECORD(dcb::kWallRuleMark) = 1;
    COVER_RECORD(dcb::kStrengthCopy) = rec(frec::at(1, 23));
    COVER_RECORD(dcb::kAttachedNoTemaMinimum) = load;
    COVER_RECORD(dcb::kRadiography) = j.cover_radiography;
    COVER_RECORD(dcb::kCorrosion) = j.cover_corrosion;
    COVER_RECORD(dcb::kMaterial) = ZMAT(c);
    COVER_RECORD(dcb::kFormCode) = 4;
    COVER_RECORD(dcb::kTemaMinimum) = rec(frec::at(1, 74));
    for (int w = 0; w < 4; ++w) COVER_RECORD(dcb::kSafetyFactorUsed + w) = rec(frec::at(1, 60 + w));
    j.cover_record = COVER_RECORD;
}

// The results of the last engine call into the master words of the joint.
void distribute(Joint& j) {
    const FlangeLocationRow& r = j.row;
    const float inch8 = 0.125f * LENGTH_PER_INCH();

    // The component bearing on the flange face.
    if (r.face > 0 && ZMAT(r.face) > 0.0f) {
        if (ZTKS(r.face) <= 0.0f || ZTKS(r.face) < rec(frec::at(1, 5))) ZTKS(r.face) = rec(frec::at(1, 5));
        ZOD(r.face) = rec(frec::kOutsideDiameter);
        ZDIMA(r.face) = up(ZOD(r.cyl2) + inch8);
    }
    if (j.location == 9 || j.location == 10) {
        float adopted = std::max(rec(frec::kCoverThicknessOperating), rec(frec::kCoverThicknessTest));
        if (TEMA_CLASS() != 4.0f) adopted = std::max(adopted, rec(frec::at(1, 21)));
        rec(frec::kCoverThicknessAdopted) = adopted;
    }
    // The collar of a loose flange.
    if (j.loose) {
        const int collar = r.flange + 90;
        ZTKS(collar) = up(flange_in(fin::kCylinder1Record + fin::kRecordWall));
        ZOD(collar) = rec(frec::kCollarDiameter);
        ZDIMA(collar) = j.id1;
        ZMAT(collar) = std::max(ZMAT(j.cyl1), group_of(ZMAT(j.cyl1)).related);
    }

    if (ZTYP(r.flange) < 50.0f) {
        const float type = ZTYP(r.flange);
        if (!j.loose && (end_flag(j) == 1.0f || gasket_flag(r.gasket) == 1.0f)) {
            if (ZDIMB(r.flange) <= 0.0f) ZDIMB(r.flange) = default_facing(j);
            ZDIMD(r.flange) = up(rec(frec::kGasketOutsideDiameter) + coarse());
        }
        if (faced_type(type)) ZDIMF(r.flange) = small_b();
        if (ZDIMF(r.flange + 7) > 0.0f) ZTKS(r.flange) = available_ring(r.flange, ZDIMI(r.flange));
        ZDIME(r.flange) = (type == 41.0f || type == 42.0f) ? 0.0f : rec(frec::kWeldSize3);
        ZDIME(r.flange + 7) = rec(frec::at(1, 56));
        float bore = j.id1;
        if (welded_on_od(type)) bore = ZOD(j.cyl1);
        if (type == 31.0f || type == 32.0f) bore = ZOD(j.cyl1) + coarse();
        ZDIMA(r.flange) = up(bore);
        ZTKS(r.flange) += ZDIMB(r.flange) + ZDIMF(r.flange);
        ZDIMB(r.gasket) = 2.0f * rec(frec::at(1, 34));
        ZDIMD(r.gasket) = rec(frec::kGasketDiameter);
        if (r.gasket2 > 0) ZDIMD(r.gasket2) = rec(frec::kGasketDiameter);
    }

    if (r.cover > 0) cover(j);

    if (j.location == 9 || j.location == 10) {
        ZTKS(r.flange) = ZTKS(r.cover);
        if (ZDIMF(r.flange + 7) > 0.0f) ZTKS(r.flange) = available_ring(r.flange, ZTKS(r.flange));
    }

    if (r.mate > 0) {
        const float mate_type = ZTYP(r.mate);
        const bool mate_loose = loose_type(mate_type);
        if (mate_loose) {
            const int collar = r.mate + 90;
            ZTKS(collar) = up(std::max(flange_in(fin::kCylinder2Record + fin::kRecordWall), 0.25f * LENGTH_PER_INCH()));
            ZOD(collar) = mate_type == 54.0f ? rec(frec::kGasketOutsideDiameter) : rec(frec::at(1, 55));
            ZDIMA(collar) = j.id2;
            ZMAT(collar) = std::max(ZMAT(kShell), group_of(ZMAT(kShell)).related);
        }
        if (mate_type < 50.0f) {
            if (!mate_loose) {
                const float exchanger = EXCHANGER_TYPE();
                if ((exchanger == 3.0f && r.mate == 22) || (exchanger == 5.0f && (r.mate == 21 || r.mate == 22)))
                    ZDIMD(r.mate) = up(ZDIMD(r.flange) - coarse());
                else
                    ZDIMD(r.mate) = up(rec(frec::kGasketOutsideDiameter) + coarse());
            }
            j.F2 = face_value(j);
            if (r.gasket2 > 0) {
                if (end_flag(j) == 1.0f || gasket_flag(r.gasket2) == 1.0f) ZDIMB(r.mate) = j.F2;
                if (ZDIMB(r.mate) > 0.0f) ZNO(r.gasket2) = 1;
            }
            ZDIME(r.mate) = (mate_type == 41.0f || mate_type == 42.0f) ? 0.0f : rec(frec::kWeldSize3);
            ZDIME(r.mate + 7) = rec(frec::at(1, 57));
            if (faced_type(mate_type)) ZDIMF(r.mate) = small_b();
            if (ZDIMF(r.mate + 7) > 0.0f) ZTKS(r.mate) = available_ring(r.mate, ZDIMI(r.mate));
            ZTKS(r.mate) += ZDIMB(r.mate) + ZDIMF(r.mate);
            const int cyl2 = r.cyl2 > 0 ? r.cyl2 : j.cyl1;
            float bore = j.id2;
            if (welded_on_od(mate_type)) bore = ZOD(cyl2);
            if (mate_loose) bore = ZOD(cyl2) + inch8;
            ZDIMA(r.mate) = up(bore);
        }
    }

    if (ZTYP(r.flange) < 50.0f && r.cover > 0) {
        for (int w = 1; w <= 50; ++w) rec(w) = j.cover_record(w);
        // The cover's page shows the allowance its plate takes and the
        // thicknesses with it, where a facing allowance (or a facing plate)
        // replaced the corrosion allowance the joint's rule took.
        const float shift = j.cover_allowance - rec(frec::kCylinderCorrosion);
        const int shown[] = {frec::kCylinderCorrosion, frec::kCoverThicknessOperatingGross,
                             frec::kCoverThicknessTestGross};
        float kept[3];
        for (int k = 0; k < 3; ++k) {
            kept[k] = rec(shown[k]);
            rec(shown[k]) += shift;
        }
        std::int64_t not_stored = 0;
        DSKIO(store::kStore, store::kFromRecord, 2, r.cover, not_stored);
        for (int k = 0; k < 3; ++k) rec(shown[k]) = kept[k];
    }
    if (j.head_copy > 0) ZMAT(j.head_copy) = 0.0f;
}

}  // namespace

const FlangeLocationRow* FLANGE_LOCATION_TABLE(int exchanger_type, int location) {
    if (exchanger_type == 5) return location >= 1 && location <= 6 ? &kNoBundleRows[location - 1] : nullptr;
    return location >= 1 && location <= 10 ? &kBundleRows[location - 1] : nullptr;
}

const FlangeLocationRow* body_flange_joint_row(int location) {
    const int exchanger_type = whole_int(EXCHANGER_TYPE());
    if (exchanger_type != 5 && location == 7 && ZTYP(comp::kRearHeadCylinder) > 80.0f && ZTYP(comp::kRearHeadCylinder) < 90.0f) return &kPackedLanternRow;
    return FLANGE_LOCATION_TABLE(exchanger_type, location);
}

void B_BDYFLG(const float& location) {
    AreaScope area("FLG ");
    Joint j;
    j.location = whole_int(location);
    const FlangeLocationRow* row = body_flange_joint_row(j.location);
    if (row == nullptr) return;
    j.row = *row;
    fill_joint(j);
    design(j);
    distribute(j);
}

namespace {

constexpr int kFirstFlange = 17, kLastFlange = 23;
constexpr int kFlanges = kLastFlange - kFirstFlange + 1;

// By flange 17..23: the cylinder it is welded to, the second cylinder whose
// wall gives a missing bore, and the bolting and gasket of each row set.
constexpr int kAttached[kFlanges] = {2, 3, 2, 3, 1, 1, 4};
constexpr int kSecondBore[kFlanges] = {5, 6, 0, 0, 0, 0, 7};
constexpr int kBolting[kFlanges] = {101, 102, 103, 104, 0, 105, 105};
constexpr int kBoltingNoBundle[kFlanges] = {101, 102, 103, 104, 101, 102, 105};
constexpr int kGaskets[kFlanges] = {31, 32, 33, 34, 35, 36, 36};
constexpr int kGasketsNoBundle[kFlanges] = {31, 32, 33, 34, 31, 32, 36};

int at(int J) { return J - kFirstFlange; }
bool has_material(int c) { return ZMAT(c) > 0.0f; }
bool standard(int J) { return has_material(J) && ZTYP(J) >= 50.0f && ZTYP(J) <= 54.0f; }
bool no_bundle() { return EXCHANGER_TYPE() == 5.0f; }

// Flanges 17-20 are tube side, 21-23 shell side; without a bundle all are
// shell side.
int side_slot(int J) { return (J <= 20 && !no_bundle()) ? slot::kTubeSide : slot::kShellSide; }
float side_pressure(int side) { return side == slot::kTubeSide ? TS_DESIGN_PRESSURE() : SS_DESIGN_PRESSURE(); }

// The cylinder a flange is welded to; a head without its own cylinder
// passes to its cover.
int attached_cylinder(int J) {
    const int c = kAttached[at(J)];
    return (c >= 2 && c <= 4 && !has_material(c)) ? c + 3 : c;
}

// Partition plates: 1/4 in, or 3/8 in above a 23 in shell, unless given.
void partition_plates() {
    const float passes = ZDIMC(slot::kTubeSide);
    if (passes <= 1.0f) return;
    const auto nominal = whole_number(ZDIMH(kShell) / LENGTH_PER_INCH() + 0.5f);
    const float plate = (nominal > 23 ? 0.375f : 0.25f) * LENGTH_PER_INCH();
    ZARR17(comp::kFrontPassPartition) = ZDIMG(comp::kFrontPassPartition) > 0.0f ? ZDIMG(comp::kFrontPassPartition) : plate;
    if (passes > 2.0f) ZARR17(comp::kRearPassPartition) = ZDIMG(comp::kRearPassPartition) > 0.0f ? ZDIMG(comp::kRearPassPartition) : plate;
}

// Classes, ratings and MAWP of the standard body flanges.
void classes(float (&cls)[kFlanges]) {
    float class17 = 0, class21 = 0;
    for (int J = kFirstFlange; J <= kLastFlange; ++J) {
        if (!standard(J)) continue;
        CURRENT_COMPONENT() = static_cast<float>(J);
        const int side = side_slot(J);
        const float T = ZNO(side), m = ZMAT(J);
        float P = side_pressure(side);
        float c = 0.0f;
        B_ANSCLS(T, P, m, c);
        const float lowest = c;
        if (ZDIMG(J + 84) > 0.0f) c = ZDIMG(J + 84);
        P = side_pressure(side);
        B_ANSCLS(T, P, m, c);  // a class index becomes its number
        if (ZDIMG(J + 84) > 0.0f && lowest > c) B_MESSAG(msg::kFlangeClassBelowNeeded, msg::kWarning, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
        if (c <= 0.0f && ZOD(side) <= 0.0f) B_MESSAG(msg::kFlangeWithoutClassOrDiameter, msg::kError, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
        const float Tc = side_test_temperature(side);
        float hot = 0.0f, cold = 0.0f;
        B_ANSCLS(T, hot, m, c);
        B_ANSCLS(Tc, cold, m, c);
        MAWP(static_cast<float>(J), T, 0.0f, hot, Tc, 0.0f, cold);
        cls[at(J)] = c;
        if (J == 17) class17 = c;
        if (J == 21) class21 = c;
        if (J == 21 && has_material(17) && class17 > 0.0f && class21 > 0.0f) {
            c = std::max(class17, class21);
            ZARR17(comp::kFrontTubesheetGasket) = c;
        }
        ZARR17(J + 14) = c;
    }
    for (const auto& [a, b] : {std::pair{17, 21}, std::pair{22, 23}}) {
        if (ZTYP(a) >= 50.0f && ZTYP(a) <= 54.0f && ZTYP(b) >= 50.0f && ZTYP(b) <= 54.0f)
            cls[at(a)] = cls[at(b)] = std::max(cls[at(a)], cls[at(b)]);
    }
}

// The gasket's load diameter G from its outside diameter and width N (ASME
// VIII-1 Table 2-5.2: b0 = N/2, b = b0 up to 1/4 in, else 0.5 sqrt(b0) with
// b0 in inches; G = OD - 2b).
float load_diameter(float od, float width) {
    const float inch = LENGTH_PER_INCH();
    const float b0 = width / 2.0f / inch;
    if (b0 <= 0.25f) return od - width;
    return od - std::sqrt(b0) * inch;
}

// The collar cylinder of a type-53 flange: material, outside diameter, wall.
struct Collar {
    float material, od, wall;
};
Collar collar_cylinder(int J) {
    int c = 0;
    switch (J) {
        case 17: c = has_material(2) ? 2 : 5; break;
        case 18: c = has_material(3) ? 3 : 6; break;
        case 19: c = 2; break;
        case 20: c = 3; break;
        case 21: case 22: c = 1; break;
        default: {
            if (has_material(4)) return {ZMAT(comp::kShellCoverCylinder), ZOD(comp::kShellCoverCylinder), ZTKS(comp::kShellCoverCylinder) > 0.0f ? ZTKS(comp::kShellCoverCylinder) : ZTKS(comp::kShellCover)};
            return {ZMAT(comp::kShellCover), ZOD(comp::kShellCover), ZTKS(comp::kShellCover)};
        }
    }
    return {ZMAT(c), ZOD(c), ZTKS(c)};
}

// Standard dimensions of the standard body flanges, their bolting, gasket
// and collar. Returns, by flange, whether its thickness was set.
void standard_dimensions(const float (&cls)[kFlanges], bool (&derived)[kFlanges]) {
    for (int J = kFirstFlange; J <= kLastFlange; ++J) {
        if (!standard(J)) continue;
        CURRENT_COMPONENT() = static_cast<float>(J);
        const float d = ZOD(attached_cylinder(J));
        float od = 0, bolting1 = 0, bolting2 = 0, bolts = 0, bolt = 0, hub_length = 0, thickness = 0, hub = 0, bore = 0,
              gasket_od = 0, f14 = 0, f15 = 0, f16 = 0, w1 = 0, w2 = 0, w3 = 0;
        B_ANSFDM(cls[at(J)], d, ZTYP(J), od, bolting1, bolting2, bolts, bolt, hub_length, thickness, hub, bore,
                 gasket_od, f14, f15, f16, w1, w2, w3);
        ZOD(J) = od;
        ZTKS(J) = thickness;
        derived[at(J)] = true;
        if (ZTYP(J) == 54.0f) {
            ZDIMC(J) = hub_length - thickness;
            if (ZDIMG(J) == 0.0f && ZDIMC(J) != 0.0f) ZDIMG(J) = (hub - d) / 2.0f / ZDIMC(J);
        }
        if (bore <= 0.0f) {
            const int c = kAttached[at(J)];
            bore = ZOD(c) - 2.0f * ZTKS(c);
            const int second = kSecondBore[at(J)];
            if (bore <= 0.0f && second > 0 && has_material(second)) bore = ZOD(second) - 2.0f * ZTKS(second);
        }
        if (ZTYP(J) == 51.0f) ZDIME(J) = (hub - bore) / 2.0f;
        ZDIMA(J) = bore;

        int b = (no_bundle() ? kBoltingNoBundle : kBolting)[at(J)];
        if (J == 21 && ZTYP(comp::kFrontHeadCylinder) == 31.0f) b = 101;
        if (b > 0) {
            ZNO(b) = bolts;
            ZDIMA(b) = bolting1;
            ZDIMB(b) = bolting2;
            ZOD(b) = bolt;
        }
        const int g = (no_bundle() ? kGasketsNoBundle : kGaskets)[at(J)];
        // The old numbers of the default gasket name the design code's
        // body-flange gasket (as the nozzle flanges take it).
        const float code = DESIGN_CODE();
        const float default_gasket = code == 2.0f ? 2320.0f : (code == 3.0f ? 3307.0f : 1320.0f);
        if (ZMAT(g) >= 327.0f && ZMAT(g) <= 329.0f) ZMAT(g) = default_gasket;
        float t = 0.0f;
        B_MATPRP(prop::kSecondBlock, ZMAT(g), t, 0.0f, 0.0f);
        ZTKS(g) = MATERIAL_RESULT.words(3);
        const float kind = MATERIAL_RESULT.words(6);
        ZDIMA(g) = kind == 2.0f ? w2 : (kind == 3.0f ? w3 : w1);
        ZOD(g) = gasket_od;
        ZDIMD(g) = load_diameter(ZOD(g), ZDIMA(g));

        if (ZTYP(J) == 53.0f) {
            const int collar = J + 90;
            const Collar cyl = collar_cylinder(J);
            ZOD(collar) = ZOD(g);
            const GroupAnswer answer = group_of(cyl.material);
            ZMAT(collar) = std::trunc(answer.related) > 0.0f ? answer.related : cyl.material;
            ZDIMA(collar) = cyl.od - 2.0f * cyl.wall;
            ZTKS(collar) = up(cyl.wall);
        }
    }
}

// One location designed; its flanges' thicknesses are this pass's.
void dispatch(int location, int current, bool (&derived)[kFlanges]) {
    CURRENT_COMPONENT() = static_cast<float>(current);
    B_BDYFLG(static_cast<float>(location));
    const FlangeLocationRow* row = body_flange_joint_row(location);
    if (row == nullptr) return;
    derived[at(row->flange)] = true;
    if (row->mate > 0 && ZTYP(row->mate) < 50.0f) derived[at(row->mate)] = true;
}

bool rear_in_80s() { return ZTYP(comp::kRearHeadCylinder) > 80.0f && ZTYP(comp::kRearHeadCylinder) < 90.0f; }

void dispatch_all(bool (&derived)[kFlanges]) {
    const float exchanger = EXCHANGER_TYPE();
    if ((exchanger == 2.0f || exchanger == 4.0f) && (ZDIMI(comp::kKettleReducer) == 3.0f || ZDIMI(comp::kKettleReducer) == 4.0f)) {
        // The higher-pressure side's flange first.
        if (ZTYP(slot::kShellSide) > ZTYP(slot::kTubeSide)) {
            if (has_material(21)) dispatch(8, 21, derived);
            if (has_material(17)) dispatch(1, 17, derived);
        } else {
            if (has_material(17)) dispatch(1, 17, derived);
            if (has_material(21)) dispatch(8, 21, derived);
        }
        if (has_material(19)) dispatch(3, 19, derived);
        return;
    }
    // Front joint.
    int location = 0;
    if (has_material(17)) location = has_material(21) ? 5 : 1;
    else if (has_material(21)) location = 8;
    if (exchanger == 5.0f) {
        if (location == 5) location = 1;
        if (location == 8) location = 0;
    }
    if (location == 5 && ZTYP(comp::kFrontTubesheetFlange) >= 50.0f && RAW_INPUT(in::kBodyFlangeLocationOff) == 1.0f) location = 0;
    if (location > 0) dispatch(location, location == 8 ? 21 : 17, derived);
    // Rear joint.
    if (has_material(18) && (exchanger < 3.0f || exchanger == 5.0f || ZTYP(comp::kRearHeadCylinder) >= 80.0f) &&
        (exchanger == 1.0f || ZTYP(comp::kRearTubesheetFlange) < 50.0f))
        dispatch(rear_in_80s() ? 7 : 2, 18, derived);
    // Cover flanges.
    if (has_material(19) && ZTYP(comp::kFrontCoverFlange) < 50.0f) dispatch(ZTYP(comp::kFrontHeadCylinder) == 34.0f || ZTYP(comp::kFrontHeadCylinder) == 35.0f ? 9 : 3, 19, derived);
    if (has_material(20) && ZTYP(comp::kRearCoverFlange) < 50.0f) dispatch(ZTYP(comp::kRearHeadCylinder) == 34.0f || ZTYP(comp::kRearHeadCylinder) == 35.0f ? 10 : 4, 20, derived);
    if (exchanger == 5.0f) {
        if (has_material(21) && !has_material(17) && !has_material(19) && !has_material(2)) dispatch(5, 21, derived);
        if (has_material(22) && !has_material(18) && !has_material(20) && !has_material(3) && !rear_in_80s())
            dispatch(6, 22, derived);
        return;
    }
    if (has_material(22) && !rear_in_80s() && ZTYP(comp::kRearShellFlange) < 50.0f && ZTYP(comp::kShellCoverFlange) < 50.0f)
        dispatch(has_material(23) ? 7 : 6, CODE_FAMILY() == 4.0f ? 23 : 22, derived);
}

// Covers closing a standard flange take its size; face components that got
// no thickness are not there.
void after_dispatch() {
    constexpr int kCovers[3][2] = {{5, 19}, {6, 20}, {7, 23}};
    for (const auto& [cover, flange] : kCovers) {
        if (has_material(cover) && ZTYP(cover) == 1.0f && ZMAT(flange) != 0.0f && ZTYP(flange) >= 50.0f) {
            ZOD(cover) = ZOD(flange);
            ZTKS(cover) = ZTKS(flange);
            ZDIMI(cover) = 1;
        }
    }
    for (int face : {24, 25})
        if (ZTKS(face) <= 0.0f) ZMAT(face) = 0;

    // Pass-partition grooves of gaskets with 3 to 6 partitions.
    const float groove = LENGTH_PER_INCH() / 64.0f;
    auto grooves = [&](int slot, int gasket) {
        if (ZDIMH(slot) <= 0.0f) ZDIMH(slot) = ZDIMD(gasket);
        if (ZDIMG(slot) <= 0.0f) ZDIMG(slot) = groove;
    };
    for (int J = kFirstFlange; J <= kLastFlange; ++J) {
        if (!has_material(J) || ZNO(J) < 3.0f || ZNO(J) > 6.0f) continue;
        if (J <= 21) grooves(J + 9, J + 14);
        else if (J == 23) grooves(32, 36);
        else ZDIMG(comp::kFrontTubesheetGasket) = ZDIMH(comp::kFrontTubesheetGasket) = 0;
    }
}

// Settings word 151 = 2: each side's corrosion allowance added to the
// thicknesses this pass derived, once.
void side_corrosion(const bool (&derived)[kFlanges]) {
    if (RUN_CONTROL(rc::kSideCorrosion) != 2.0f) return;
    float tube = ZDIMA(slot::kTubeSide), shell = ZDIMA(slot::kShellSide);
    for (int J = kFirstFlange; J <= kLastFlange; ++J) {
        if (!has_material(J) || ZTKS(J) <= 0.0f) continue;
        const bool tube_side = J <= 20;
        RAW_INPUT(tube_side ? in::kTubeSideFlangeCorrosionTaken : in::kShellFlangeCorrosionTaken) = 2;
        float& a = tube_side ? tube : shell;
        if (group_of(ZMAT(J)).group > 2) a = 0.0f;
        if (derived[at(J)]) ZTKS(J) += a;
    }
}

}  // namespace

float gasket_load_diameter(float outside_diameter, float width) { return load_diameter(outside_diameter, width); }

void B_FLGS() {
    send_trace(1, " B_FLGS - Entering flange design section");
    partition_plates();
    float cls[kFlanges] = {};
    bool derived[kFlanges] = {};
    classes(cls);
    standard_dimensions(cls, derived);
    CURRENT_COMPONENT() = 0;
    if (CODE_FAMILY() == 3.0f) {
        if (RUN_CONTROL(rc::kFlangeMethod) == 1.0f) B_MESSAG(msg::kFlangeMethodSetting1, msg::kWarning, 2, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
        if (RUN_CONTROL(rc::kFlangeMethod) == 2.0f) B_MESSAG(msg::kFlangeMethodSetting2, msg::kWarning, 2, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    }
    dispatch_all(derived);
    after_dispatch();
    side_corrosion(derived);
    if (TRACE_CONTROL.word(1) == "TRAC") ornith_console_line(" --- Exit B_FLGS ---");
}
