/*
 * Fills the component master from the raw input for the body flanges 17 to 23 with their bolting
 * and gaskets, the extra flanges 24 and 25, and the tubesheets 11 and 12. For the body flanges,
 * start_body_flange_assignment clears the carried series and switch, B_ASGFLG stores what the
 * input says of one flange, and B_ASGFLL then decides which flanges are needed and fills their
 * gaps. That order matters, because B_ASGFLG rewrites the flange material even from an empty item
 * and would wipe a default. B_ASGTSH can take over flange materials, so it relies on those being
 * assigned.
 */
#include "input/flange_assignment.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "services/message_recorder.h"
#include "input/assignment_messages.h"
#include "materials/material_lookup.h"
#include "materials/material_result.h"
#include "materials/user_materials.h"
#include "common/whole_number.h"

namespace {

// Zero and negative values both count as not given, so an input item of -1 leaves a default in
// place.
bool given(float value) { return value > 0.0f; }

// A body flange's input: its block of 50 items and its column (1..7) in the
// attribute columns, with the bolting and gasket of its joint.
struct BodyFlange {
    int flange, block, column, bolting, gasket;
};
// The block holds the materials and the column picks the attributes: flange 19 has its material in
// item 601 + 1 and its kind in item 3104 + 1. Flanges 17 and 21 share bolting 101, and 22 and 23
// share both bolting 105 and gasket 36, so a value stored there for one flange is met by the
// other.
constexpr BodyFlange kBodyFlanges[] = {
    {19, 601, 1, 103, 33},  // front cover flange
    {17, 651, 2, 101, 31},  // front tubesheet flange
    {21, 801, 3, 101, 35},  // front shell flange
    {22, 851, 4, 105, 36},  // rear shell flange
    {18, 701, 6, 102, 32},  // rear tubesheet flange
    {20, 751, 7, 104, 34},  // rear cover flange
    {23, 901, 5, 105, 36},  // shell cover flange
};
// Gives a null pointer for a number outside 17 to 23. B_ASGFLG leaves on that; B_ASGFLL asks only
// for numbers in the table.
const BodyFlange* body_flange(int j) {
    for (const BodyFlange& f : kBodyFlanges)
        if (f.flange == j) return &f;
    return nullptr;
}

// ZTYP of a designed flange by its style code 1..18, and under design code 2
// where the CODAP family differs.
constexpr float kStyleType[18] = {32, 31, 16, 17, 42, 41, 15, 11, 12, 13, 14, 18, 19, 20, 24, 25, 26, 27};
// Differs from the table above at styles 8 to 11 only: 11, 12, 13 and 14 become 16, 16, 16 and 15.
// Both tables are indexed by style - 1, so their order must stay in step.
constexpr float kStyleTypeCode2[18] = {32, 31, 16, 17, 42, 41, 15, 16, 16, 16, 15, 18, 19, 20, 24, 25, 26, 27};

// Flange material of a form-code 9 (ring-joint) facing: the ring-joint gaskets.
constexpr float kRingJointFirst = 1327.0f;
// Both ends belong to the range. The default gasket 1320 lies outside it, so it would draw the
// ring-joint warning in B_ASGFLG.
constexpr float kRingJointLast = 1329.0f;

// Default materials of design code 1: SA-516 70 plate, SA-193 B7 bolting, a
// spiral-wound gasket (install/materials/N_ASME.txt).
constexpr float kDefaultFlangeMaterial = 1109.0f;
constexpr float kDefaultBoltingMaterial = 1159.0f;
constexpr float kDefaultGasketMaterial = 1320.0f;

// Tube-pitch layout row n of item 1012 gives ZDIMS(comp::kTieRods).
constexpr float kPitchPattern[10] = {10, 9, 8, 2, 1, 7, 6, 5, 4, 3};

// The component is made current only for the length of the message call and then put back, so the
// caller's current component is not disturbed.
void record_for(int component, std::int64_t number, std::int64_t kind) {
    const float saved = CURRENT_COMPONENT();
    CURRENT_COMPONENT() = static_cast<float>(component);
    B_MESSAG(number, kind, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    CURRENT_COMPONENT() = saved;
}

// Material group of a look-up (word 5 of the answer), user materials entered first.
float material_group(float material) {
    if (material >= 480.0f && material <= 499.0f) {
        const std::int64_t mode = 0;
        B_PROPDM(mode, material, ZNO(slot::kShellSide), ZTKS(slot::kShellSide));
    }
    // The shell side value serves as temperature for head materials too, so both groups in
    // B_ASGFLL are taken at the same temperature.
    float temperature = ZNO(slot::kShellSide);
    B_MATPRP(prop::kGeneral, material, temperature, 0.0f, 0.0f);
    // Read straight after the look-up and returned by value, since the next look-up answers in the
    // same shared block; B_ASGFLL makes two in a row.
    return MATERIAL_RESULT.words(mres::kGroup);
}

// The series of a standard rated flange and the switch of column 3164 hold
// from one flange to the next of an assignment pass: a flange that gives
// neither takes those of the flange assigned before it (flange 17 in the
// series of flange 19). Each pass starts from 0, so a restarted calculation
// assigns the same flanges as its first pass and a run nothing of the last.
struct CarriedFlangeInput {
    float series = 0.0f;
    float facing_switch = 0.0f;
};
CarriedFlangeInput g_carried;
// Nothing names this object again; it exists for the reset it registers, so it is not dead code.
const RunReset reset_carried{[] { g_carried = {}; }};

}  // namespace

// Call this before the first B_ASGFLG of a pass. Otherwise the first flange without a series of
// its own could take the one left by the last flange of the previous pass.
void start_body_flange_assignment() { g_carried = {}; }

// A code within 1 to kFlangeRatingCodes is looked up, code 1 giving the first entry. Zero,
// negative and larger values come back unchanged, so a rating entered directly passes through when
// it lies above the code range.
float flange_rating_value(float code) {
    const std::int64_t n = whole_number(code);
    if (code > 0.0f && n >= 1 && n <= kFlangeRatingCodes) return kFlangeRatings[n - 1];
    return code;
}

// Stores the input of one body flange. The block and column come from kBodyFlanges, but the
// bolting and gasket numbers come from the caller, so they should agree with the table that
// B_ASGFLL uses.
void B_ASGFLG(const float& flange, const float& bolting, const float& gasket) {
    const int J = static_cast<int>(whole_number(flange));
    const int S = static_cast<int>(whole_number(bolting));
    int T = static_cast<int>(whole_number(gasket));
    const BodyFlange* f = body_flange(J);
    // An unknown flange number leaves before anything is written.
    if (f == nullptr) return;
    const int b = f->block;
    const int k = f->column;
    // Scales the inch defaults of the facing further down: with 25.4 the 0.125 becomes 3.175, with
    // 1.0 it stays 0.125.
    const float L = ZTKS(slot::kShellSide) > 1.0f ? 25.4f : 1.0f;
    const std::int64_t design_code = whole_number(DESIGN_CODE());
    // The kind starts afresh for each flange; the series and the switch of
    // column 3164 carry over from the flange assigned before (see g_carried).
    float kind = 0.0f;
    // These are references, so a series or switch set below is at once the starting value of the
    // next flange.
    float& series = g_carried.series;
    float& facing_switch = g_carried.facing_switch;

    // 1.
    if (RAW_INPUT(in::kTubeSideFlangeOption) == 2.0f) {
        ZNO(comp::kFrontHeadCylinder) = ZNO(comp::kRearHeadCylinder) = 1.0f;
        ZOD(slot::kExchanger) = 4.0f;
    }

    // 2. Materials of the flange, its bolting and its gasket.
    ZMAT(J) = std::max(RAW_INPUT(b + 1), 0.0f);
    // Shared bolting keeps the material of the first flange that gave one. The exception is flange
    // 21 behind front end code 3, whose own bolting material replaces it. The raw value may be
    // negative, hence the reset to 0 after both.
    if (!given(ZMAT(S))) ZMAT(S) = RAW_INPUT(b + 2);
    if (RAW_INPUT(in::kFrontEndCode) == 3.0f && J == 21 && given(RAW_INPUT(b + 2))) ZMAT(S) = RAW_INPUT(b + 2);
    if (ZMAT(S) < 0.0f) ZMAT(S) = 0.0f;
    if (!given(ZMAT(T))) ZMAT(T) = std::max(RAW_INPUT(b + 3), 0.0f);

    // 3. Kind and series: the set's defaults, then the flange's own kind.
    if (given(ZMAT(J))) {
        // The set's defaults count only for a flange that has a material; without one, kind stays
        // 0 and the carried series stands. Flanges 17 to 20 use the tube side items, the others
        // the shell items.
        const bool head_set = J >= 17 && J <= 20;
        const float default_kind = RAW_INPUT(head_set ? in::kTubeSideFlangeKind : in::kShellFlangeKind);
        const float default_series = RAW_INPUT(head_set ? in::kTubeSideFlangeSeries : in::kShellFlangeSeries);
        if (given(default_kind)) kind = default_kind;
        if (given(default_series)) series = default_series;
    }
    // The flange's own kind has the last word, with or without a material. A kind still at 0 is
    // treated as a designed flange.
    if (given(RAW_INPUT(3104 + k))) kind = RAW_INPUT(3104 + k);

    if (kind == 2.0f) {
        // 4. Standard rated flange: series 1..4 give type 51..54, the rating
        // code its pressure rating.
        if (given(RAW_INPUT(3134 + k))) series = RAW_INPUT(3134 + k);
        // The fallback 1 goes into the carried series too, so later flanges without a series
        // follow it. Series 3 gives type 53; a series outside 1 to 4 leaves the type alone.
        if (!given(series)) series = 1.0f;
        const std::int64_t s = whole_number(series);
        if (s >= 1 && s <= 4) ZTYP(J) = 50.0f + static_cast<float>(s);
        // J + 84 gives each flange its own slot, 101 for flange 17 up to 107 for 23, so flanges 17
        // and 21 keep separate ratings although they share bolting 101.
        if (given(RAW_INPUT(3144 + k))) ZDIMG(J + 84) = flange_rating_value(RAW_INPUT(3144 + k));
        // A rated flange ends here: none of the designed flange's dimensions, facing or gasket
        // words below are stored for it.
        return;
    }

    // 5. Designed flange.
    if (kind <= 1.0f) {
        // A style outside 1 to 18 is recorded in ZDIMN but leaves the type as it was. Style 8
        // gives type 11, or 16 under design code 2.
        const float style = given(RAW_INPUT(3114 + k)) ? RAW_INPUT(3114 + k) : 0.0f;
        ZDIMN(J) = style;
        const std::int64_t st = whole_number(style);
        if (st >= 1 && st <= 18) ZTYP(J) = design_code == 2 ? kStyleTypeCode2[st - 1] : kStyleType[st - 1];
    }
    if (given(RAW_INPUT(3124 + k))) ZNO(J) = RAW_INPUT(3124 + k);
    // For flanges 17 to 22, J + 14 is the gasket of the table (17 + 14 = 31). Flange 23 gets 37 in
    // place of 36, which it otherwise shares with 22. The gasket words below then go to the new T.
    if (ZNO(J) == 9.0f && design_code == 1) {
        // A ring-joint facing has the flange's own gasket.
        T = J + 14;
        // Only a warning is recorded; the gasket material is left as it is.
        if (ZMAT(J + 14) < kRingJointFirst || ZMAT(J + 14) > kRingJointLast)
            record_for(J, asgmsg::kRingJointGasket, msg::kWarning);
    }
    // A 2 given for one flange holds for those assigned after it until one gives another positive
    // value.
    if (given(RAW_INPUT(3164 + k))) facing_switch = RAW_INPUT(3164 + k);
    if (facing_switch == 2.0f) {
        if (!given(ZOD(slot::kExchanger))) ZOD(slot::kExchanger) = 4.0f;
        ZDIMJ(J) = 1.0f;
    }
    if (given(RAW_INPUT(3174 + k))) ZOD(J) = RAW_INPUT(3174 + k);
    // Tests the slot, not the input item, so a diameter already stored is copied to ZDIMP as well.
    if (given(ZOD(J))) ZDIMP(J) = ZOD(J);
    ZDIMA(J) = 0.0f;
    if (given(RAW_INPUT(3184 + k))) ZDIMA(J) = RAW_INPUT(3184 + k);
    // ZDIMA was cleared just before, so ZDIMO changes only when this flange's input gives a value,
    // and otherwise keeps its old one.
    if (given(ZDIMA(J))) ZDIMO(J) = ZDIMA(J);
    // One item feeds two slots: for flange 17 the thickness goes to ZTKS(17) and ZDIMF(24).
    if (given(RAW_INPUT(3194 + k))) ZDIMF(J + 7) = ZTKS(J) = RAW_INPUT(3194 + k);
    if (given(ZTKS(J))) ZDIMW(J + 14) = ZTKS(J);
    // The bolting of two flanges takes the larger of their values.
    if (given(RAW_INPUT(3204 + k)) && (!given(ZDIMA(S)) || ZDIMA(S) < RAW_INPUT(3204 + k))) ZDIMA(S) = RAW_INPUT(3204 + k);
    if (given(RAW_INPUT(3214 + k))) ZDIME(J) = RAW_INPUT(3214 + k);
    if (given(RAW_INPUT(3394 + k))) ZDIMR(J) = RAW_INPUT(3394 + k);
    if (given(RAW_INPUT(3224 + k))) ZDIMC(J) = RAW_INPUT(3224 + k);
    // Design code 3 needs the same two items a second time, seven components lower (flange 17
    // writes to 10), besides the usual ZDIMC and ZDIMG.
    if (design_code == 3) {
        if (given(RAW_INPUT(3224 + k))) ZDIMI(J - 7) = RAW_INPUT(3224 + k);
        if (given(RAW_INPUT(3234 + k))) ZDIMJ(J - 7) = RAW_INPUT(3234 + k);
    }
    if (given(RAW_INPUT(3234 + k))) ZDIMG(J) = RAW_INPUT(3234 + k);
    // Unlike ZDIMA above, where the larger value wins, ZNO and ZOD of shared bolting keep the
    // first value given.
    if (!given(ZNO(S)) && given(RAW_INPUT(3244 + k))) ZNO(S) = RAW_INPUT(3244 + k);
    if (!given(ZOD(S)) && given(RAW_INPUT(3254 + k))) ZOD(S) = RAW_INPUT(3254 + k);
    // The gasket words have no such test: of two flanges sharing a gasket, the one assigned later
    // wins where its item is given.
    if (given(RAW_INPUT(3264 + k))) ZOD(T) = RAW_INPUT(3264 + k);
    if (given(RAW_INPUT(3274 + k))) ZDIMA(T) = RAW_INPUT(3274 + k);
    if (given(RAW_INPUT(3284 + k))) ZTKS(T) = RAW_INPUT(3284 + k);
    if (given(RAW_INPUT(3414 + k))) ZDIME(T) = RAW_INPUT(3414 + k);
    if (given(RAW_INPUT(3424 + k))) ZDIMF(T) = RAW_INPUT(3424 + k);
    // Only types 31 and 32 (styles 2 and 1) have this second part, at J + 90: 107 for flange 17.
    if (ZTYP(J) == 31.0f || ZTYP(J) == 32.0f) {
        if (given(RAW_INPUT(3294 + k))) ZOD(J + 90) = RAW_INPUT(3294 + k);
        if (given(RAW_INPUT(3304 + k))) ZTKS(J + 90) = RAW_INPUT(3304 + k);
    }
    const bool facing_3_to_5 = ZNO(J) >= 3.0f && ZNO(J) <= 5.0f;
    if (given(RAW_INPUT(3314 + k))) ZDIMH(J) = RAW_INPUT(3314 + k);
    // For facing codes 3 to 5 an empty item becomes an eighth of an inch, and the companion word
    // below 1/64 inch (about 0.397 in millimetres). Other facings keep an empty word.
    if (facing_3_to_5 && !given(ZDIMH(J))) ZDIMH(J) = 0.125f * L;
    if (given(RAW_INPUT(3324 + k))) ZDIMG(J + 9) = RAW_INPUT(3324 + k);
    if (facing_3_to_5 && !given(ZDIMG(J + 9))) ZDIMG(J + 9) = 0.015625f * L;
    if (given(RAW_INPUT(3334 + k))) ZDIMH(J + 9) = RAW_INPUT(3334 + k);
    if (given(RAW_INPUT(3344 + k))) ZDIMB(J) = RAW_INPUT(3344 + k);
    if (given(RAW_INPUT(3354 + k))) ZDIMD(J) = RAW_INPUT(3354 + k);
    if (given(RAW_INPUT(3374 + k))) ZDIMF(J) = RAW_INPUT(3374 + k);
    // Uses the same item as ZOD(S) but has its own test, so the two can differ when ZOD(S) was
    // already filled.
    if (!given(ZDIMD(S))) ZDIMD(S) = RAW_INPUT(3254 + k);
}

// Chooses the body flanges from the end codes and fills only what is still empty in their slots.
// The shell and front head materials must be assigned first, since their groups decide some
// default types.
void B_ASGFLL() {
    const float front = RAW_INPUT(in::kFrontEndCode);
    const float rear = RAW_INPUT(in::kRearEndCode);
    const float shell = RAW_INPUT(in::kShellCode);
    auto is = [](float v, std::initializer_list<float> set) { return std::find(set.begin(), set.end(), v) != set.end(); };

    // 1. A vessel without a bundle asks for the shell flanges with the
    // tubesheet flanges.
    if (RAW_INPUT(in::kSameConditionsBothSides) == 2.0f) {
        if (RAW_INPUT(in::kFrontTubesheetFlangeWanted) == 1.0f) RAW_INPUT(in::kFrontShellFlangeWanted) = 1.0f;
        if (RAW_INPUT(in::kRearTubesheetFlangeWanted) == 1.0f) RAW_INPUT(in::kRearShellFlangeWanted) = 1.0f;
    }

    // 2. The flanges the end codes need, or the input asks for.
    bool listed[24] = {};
    // The list is indexed by flange number, so it needs 24 places for number 23; those below 17
    // stay unused.
    listed[17] = is(front, {1, 2}) || RAW_INPUT(in::kFrontTubesheetFlangeWanted) == 1.0f;
    listed[18] = is(rear, {1, 2, 5, 6, 8}) || RAW_INPUT(in::kRearTubesheetFlangeWanted) == 1.0f;
    listed[19] = is(front, {1, 3, 4}) || RAW_INPUT(in::kFrontCoverFlangeWanted) == 1.0f;
    listed[20] = is(rear,
                    {1, 3}) || RAW_INPUT(in::kRearCoverFlangeWanted) == 1.0f || (rear == 4.0f && RAW_INPUT(in::kRearCoverKind) <= 2.0f) ||
                 (rear == 8.0f && RAW_INPUT(in::kRearCoverKind) == 1.0f);
    listed[21] = (rear >= 4.0f && rear <= 8.0f) || RAW_INPUT(in::kFrontTubesheetFlangeWanted) == 1.0f;
    // An N front end, or a stationary tubesheet the input welds to the shell
    // (214 = 2), leaves no shell flange to meet it, whatever the rear end.
    if (front == 4.0f || RAW_INPUT(in::kFrontShellFlange) == 2.0f || (front == 5.0f && rear == 7.0f))
        listed[21] = false;
    if (is(rear, {5, 6, 8}) || RAW_INPUT(in::kRearTubesheetFlangeWanted) == 1.0f) {
        listed[22] = listed[23] = true;
        // A vessel without a bundle and rear end 8 keep flange 22 but have no shell cover flange.
        if (EXCHANGER_TYPE() == exch::kNoBundle || rear == 8.0f) listed[23] = false;
        // The 2 is written into the raw input and read by the next line. Rear end 6 on shell code
        // 6 with that item empty therefore lists 22 and 23 above and drops both here.
        if (shell == 6.0f && !given(RAW_INPUT(in::kRearShellFlanges))) RAW_INPUT(in::kRearShellFlanges) = 2.0f;
        if (rear == 6.0f && RAW_INPUT(in::kRearShellFlanges) == 2.0f) listed[22] = listed[23] = false;
    }
    if (rear == 7.0f && (RAW_INPUT(in::kShellCoverKind) == 1.0f || RAW_INPUT(in::kRearShellFlanges) == 1.0f)) listed[22] = true;

    // 3. Material groups of the shell and of the front head.
    const float shell_group = material_group(ZMAT(comp::kShell));
    // The head cylinder's material goes before the cover's, which stands in when there is no
    // cylinder material.
    const float head_group = material_group(given(ZMAT(comp::kFrontHeadCylinder)) ? ZMAT(comp::kFrontHeadCylinder) : ZMAT(comp::kFrontHeadCover));

    // 4. Defaults of every listed flange, by its set (head: 17 to 20 of an
    // exchanger with a bundle; shell: the others).
    const std::int64_t design_code = whole_number(DESIGN_CODE());
    const bool codap = CODE_FAMILY() == 2.0f;
    for (int J = 17; J <= 23; ++J) {
        if (!listed[J]) continue;
        // No null test is needed while the table holds every number from 17 to 23.
        const BodyFlange* f = body_flange(J);
        const int S = f->bolting;
        const int T = f->gasket;
        // With item kSameConditionsBothSides at 2, flanges 17 to 20 also take the shell defaults.
        const bool head_set = J <= 20 && RAW_INPUT(in::kSameConditionsBothSides) != 2.0f;
        // Three consecutive items hold the set's flange, bolting and gasket materials: 588 to 590
        // for the head set, 576 to 578 for the shell set.
        const int materials = head_set ? 588 : 576;
        const float switch_item = RAW_INPUT(head_set ? in::kTubeSideFlangeOption : in::kShellFlangeOption);
        const float kind_item = RAW_INPUT(head_set ? in::kTubeSideFlangeKind : in::kShellFlangeKind);
        const float series_item = RAW_INPUT(head_set ? in::kTubeSideFlangeSeries : in::kShellFlangeSeries);
        const float group = head_set ? head_group : shell_group;

        if (!given(ZMAT(J))) ZMAT(J) = RAW_INPUT(materials);
        if (!given(ZMAT(S))) ZMAT(S) = RAW_INPUT(materials + 1);
        if (!given(ZMAT(T))) ZMAT(T) = RAW_INPUT(materials + 2);
        if (switch_item == 2.0f) ZDIMJ(J) = 1.0f;

        // A type stored by B_ASGFLG is kept. With kind and series both 0, a group above 2 gives
        // type 31, while group 1 matches nothing here and ends at 11, or 16 under CODAP, after the
        // material defaults.
        if (!given(ZTYP(J))) {
            const float series = series_item;
            if (kind_item <= 1.0f) {
                if (series == 1.0f) ZTYP(J) = codap ? 16.0f : 11.0f;
                if (series == 2.0f) ZTYP(J) = codap ? 16.0f : 21.0f;
                if (series == 3.0f) ZTYP(J) = 31.0f;
                if (series == 4.0f) ZTYP(J) = 41.0f;
                if (series == 0.0f && group > 2.0f) ZTYP(J) = 31.0f;
                // Comes after the series tests, so flange 20 at rear end 4 gets 31 whatever series
                // was asked for.
                if (head_set && rear == 4.0f && J == 20) ZTYP(comp::kRearCoverFlange) = 31.0f;
            } else if (kind_item == 2.0f) {
                if (series >= 1.0f && series <= 4.0f) ZTYP(J) = 50.0f + std::floor(series);
                if (series == 0.0f && group > 2.0f) ZTYP(J) = 53.0f;
            }
        }
        if (design_code == 1) {
            if (!given(ZMAT(J))) ZMAT(J) = kDefaultFlangeMaterial;
            if (!given(ZMAT(S))) ZMAT(S) = kDefaultBoltingMaterial;
            if (!given(ZMAT(T))) ZMAT(T) = kDefaultGasketMaterial;
        } else if (design_code >= 2) {
            // Other design codes use the default-material code 1 for flange, bolting and gasket
            // alike.
            for (int c : {J, S, T})
                if (!given(ZMAT(c))) ZMAT(c) = 1.0f;
        }
        if (!given(ZTYP(J))) ZTYP(J) = codap ? 16.0f : 11.0f;
        if (!given(ZNO(J))) ZNO(J) = 1.0f;
    }

    // 5.
    ZDIMY(comp::kSupportB) = RAW_INPUT(in::kFloatingHeadInput78);
    ZDIMM(comp::kSupportB) = RAW_INPUT(in::kFloatingHeadInput79);
}

// Fills one extra flange, 24 or 25; any other number returns without a write. Call it for 24
// before 25: at rear end 5 either call writes the default material and ring data of 25, so a later
// call for 24 would undo the material that the call for 25 took from its own items.
void B_ASGC24(std::int64_t component) {
    const int C = static_cast<int>(component);
    if (C != 24 && C != 25) return;
    const int b = C == 24 ? 951 : 976;
    const int p = C == 24 ? 687 : 737;
    const float front = RAW_INPUT(in::kFrontEndCode);
    const float rear = RAW_INPUT(in::kRearEndCode);
    const float default_material = given(RAW_INPUT(in::kExtraFlangeMaterial)) ? RAW_INPUT(in::kExtraFlangeMaterial) : 1.0f;

    if (C == 24 && front <= 3.0f && RAW_INPUT(in::kTubesheetType) == 2.0f) ZMAT(comp::kExtraFlangeA) = default_material;
    if (C == 25 && rear <= 2.0f && RAW_INPUT(in::kTubesheetType) == 2.0f) ZMAT(comp::kExtraFlangeB) = default_material;
    if (rear == 5.0f) {
        // The split backing ring of a floating head (2 pieces unless given).
        ZMAT(comp::kExtraFlangeB) = default_material;
        // The piece count is taken from the input, then from the slot as it stands, then from the
        // run control, and last as 2.
        if (given(RAW_INPUT(in::kFloatingBackingRingSegments))) ZNO(comp::kExtraFlangeB) = RAW_INPUT(in::kFloatingBackingRingSegments);
        if (!given(ZNO(comp::kExtraFlangeB))) ZNO(comp::kExtraFlangeB) = RUN_CONTROL(rc::kBackingDeviceType);
        if (!given(ZNO(comp::kExtraFlangeB))) ZNO(comp::kExtraFlangeB) = 2.0f;
        ZTYP(comp::kExtraFlangeB) = given(RAW_INPUT(in::kFloatingBackingRingType)) ? RAW_INPUT(in::kFloatingBackingRingType) : 1.0f;
    }
    if (C == 24 && given(RAW_INPUT(in::kExtraFlangeAMaterial))) ZMAT(comp::kExtraFlangeA) = RAW_INPUT(in::kExtraFlangeAMaterial);
    if (C == 25) {
        if (given(RAW_INPUT(in::kExtraFlangeBMaterial))) ZMAT(comp::kExtraFlangeB) = RAW_INPUT(in::kExtraFlangeBMaterial);
        // Tested last, so the ring material wins over the flange B material when both are given.
        if (given(RAW_INPUT(in::kRearTubesheetFlangeRingMaterial))) ZMAT(comp::kExtraFlangeB) = RAW_INPUT(in::kRearTubesheetFlangeRingMaterial);
    }
    ZOD(C) = RAW_INPUT(b + 4);
    ZDIMA(C) = RAW_INPUT(b + 5);
    ZTKS(C) = RAW_INPUT(b + 6);
    ZDIMB(C) = RAW_INPUT(b + 7);
    ZDIMD(C) = RAW_INPUT(b + 8);
    // The items at p and p + 1 replace the thickness and outside diameter just copied from the
    // block, but only when positive.
    if (given(RAW_INPUT(p))) ZTKS(C) = RAW_INPUT(p);
    if (given(RAW_INPUT(p + 1))) ZOD(C) = RAW_INPUT(p + 1);
    if (given(ZMAT(C))) {
        if (given(RAW_INPUT(in::kBackingRingThickness))) ZDIMK(C) = RAW_INPUT(in::kBackingRingThickness);
        if (given(RAW_INPUT(in::kBackingRingWordL))) ZDIML(C) = RAW_INPUT(in::kBackingRingWordL);
    }
}

// Fills one tubesheet, 11 or 12, and with it data shared by both. The shared temperature slots are
// filled only while empty, so the second call keeps what the first one found.
void B_ASGTSH(std::int64_t component) {
    const int C = static_cast<int>(component);
    if (C != 11 && C != 12) return;
    const int b = C == 11 ? 1026 : 1076;
    const float front = RAW_INPUT(in::kFrontEndCode);
    const float rear = RAW_INPUT(in::kRearEndCode);

    // 1-2. Material and kind (3 counts as 1).
    ZDIMI(comp::kKettleReducer) = RAW_INPUT(in::kDoubleTubesheetType);
    ZMAT(C) = RAW_INPUT(in::kTubesheetMaterial);
    ZTYP(C) = RAW_INPUT(in::kTubesheetType) == 3.0f ? 1.0f : RAW_INPUT(in::kTubesheetType);
    if (!given(RAW_INPUT(in::kTubesheetType))) {
        // Each line can overrule the one before. Rear end 5 first gives 2, and that survives only
        // if front end 3 and the exchanger type test do not apply and item kBodyFlangeLocationOff
        // is exactly 1; an empty item there gives 1.
        if (C == 11) {
            if (rear >= 4.0f) ZTYP(comp::kFrontTubesheet) = 2.0f;
            if (front == 3.0f) ZTYP(comp::kFrontTubesheet) = 1.0f;
            if (EXCHANGER_TYPE() <= 1.0f && (front == 1.0f || front == 2.0f)) ZTYP(comp::kFrontTubesheet) = 1.0f;
            if (RAW_INPUT(in::kBodyFlangeLocationOff) != 1.0f) ZTYP(comp::kFrontTubesheet) = 1.0f;
        } else {
            if (rear == 5.0f) ZTYP(comp::kRearTubesheet) = 2.0f;
            if (rear == 6.0f || rear == 2.0f || rear == 1.0f) ZTYP(comp::kRearTubesheet) = 1.0f;
            // Reached only when no tubesheet type is given: without a flanged extension the
            // material of flange 25 is cleared, except at rear end 5, where it is the backing
            // ring.
            if (rear != 5.0f && RAW_INPUT(in::kTubesheetFlangedExtension) == 0.0f) ZMAT(comp::kExtraFlangeB) = 0.0f;
        }
    }

    // 3. Companions: cladding C + 4 and the C + 2 part.
    ZMAT(C + 4) = RAW_INPUT(in::kTubesheetCladdingMaterial);
    ZMAT(C + 2) = RAW_INPUT(in::kTubesheetSecondPartMaterial);
    if (RAW_INPUT(in::kDoubleTubesheetType) >= 2.0f) {
        // Falls back on the common tubesheet material. The block item b + 19 further down can
        // still replace it.
        if (!given(ZMAT(C + 2))) ZMAT(C + 2) = RAW_INPUT(in::kTubesheetMaterial);
        ZTYP(C + 2) = 1.0f;
    }

    // 4. Run-wide tubesheet data.
    const bool tube_datum_was_zero = ZDIMD(slot::kTubeSide) == 0.0f;
    if (tube_datum_was_zero) {
        // The first item that is not zero is taken, in this order. The test is for nonzero rather
        // than positive, so a negative value counts.
        for (int id : {1007, 3871, 3872}) {
            if (RAW_INPUT(id) != 0.0f) {
                ZDIMD(slot::kTubeSide) = RAW_INPUT(id);
                break;
            }
        }
        if (C == 11 && RAW_INPUT(in::kTubeSideMetalTemperatureThird) != 0.0f) record_for(11, asgmsg::kThirdTubesheetSource, msg::kNote);
    }
    if (ZDIMD(slot::kShellSide) == 0.0f) {
        for (int id : {1008, 3861, 3862}) {
            if (RAW_INPUT(id) != 0.0f) {
                ZDIMD(slot::kShellSide) = RAW_INPUT(id);
                break;
            }
        }
    }
    if (ZTYP(slot::kTubesheetTubeSide) == 0.0f) {
        ZTYP(slot::kTubesheetTubeSide) = RAW_INPUT(in::kTubesheetMetalTemperature);
        // Needs both ZDIMD slots above filled first: 150 and 80 give 150.
        if (!given(ZTYP(slot::kTubesheetTubeSide))) ZTYP(slot::kTubesheetTubeSide) = std::max(ZDIMD(slot::kShellSide), ZDIMD(slot::kTubeSide));
    }
    ZOD(slot::kTubesheetShellSide) = RAW_INPUT(in::kTubesheetShellCorrosion);
    ZOD(slot::kTubesheetTubeSide) = RAW_INPUT(in::kTubesheetTubeSideCorrosion);
    ZDIMD(comp::kTubes) = RAW_INPUT(in::kTubeJointType);
    // Only a joint type from the input is copied to ZDIMM; the fallback 3 is not. The layout row
    // is then picked from the result, so the fallback gives row 3, which is 8.
    if (given(ZDIMD(comp::kTubes)))
        ZDIMM(comp::kKettleWeir) = ZDIMD(comp::kTubes);
    else
        ZDIMD(comp::kTubes) = 3.0f;
    const std::int64_t pattern = whole_number(ZDIMD(comp::kTubes));
    if (pattern >= 1 && pattern <= 10) ZDIMS(comp::kTieRods) = kPitchPattern[pattern - 1];
    ZTYP(slot::kTubesheetShellSide) = RAW_INPUT(in::kTubesheetDesignTemperature);
    if (!given(ZTYP(slot::kTubesheetShellSide))) ZTYP(slot::kTubesheetShellSide) = std::max(ZNO(slot::kShellSide), ZNO(slot::kTubeSide));
    ZDIMQ(comp::kKettleReducer) = RAW_INPUT(in::kTubesheetVacuumTemperature);

    // 5. The tubesheet's own block.
    ZDIMC(C) = RAW_INPUT(in::kTubesheetWordC);
    // The tubesheet's own block goes before the common material set at the top; an empty item
    // leaves that one standing.
    if (given(RAW_INPUT(b + 1))) ZMAT(C) = RAW_INPUT(b + 1);
    ZOD(C) = RAW_INPUT(b + 5);
    ZDIMH(C + 4) = ZDIMZ(C) = RAW_INPUT(b + 6);
    ZDIMF(C) = RAW_INPUT(b + 7);
    ZDIMH(C) = RAW_INPUT(b + 8);
    if (given(RAW_INPUT(b + 11))) ZDIMC(C) = RAW_INPUT(b + 11);
    ZDIME(C) = RAW_INPUT(b + 12);
    ZDIMB(C) = RAW_INPUT(b + 13);
    ZDIMD(C) = RAW_INPUT(b + 14);
    ZTKS(C + 4) = RAW_INPUT(b + 15);
    ZOD(C + 4) = RAW_INPUT(b + 16);
    if (given(RAW_INPUT(b + 19))) ZMAT(C + 2) = RAW_INPUT(b + 19);
    ZTKS(C + 2) = RAW_INPUT(b + 21);

    // 6.
    if (C == 11) {
        ZDIMI(comp::kFrontPassPartition) = RAW_INPUT(in::kFrontPartitionWordI);
        ZDIMJ(comp::kFrontPassPartition) = RAW_INPUT(in::kFrontPartitionWordJ);
    } else {
        ZDIMI(comp::kRearPassPartition) = RAW_INPUT(in::kRearPartitionWordI);
        ZDIMJ(comp::kRearPassPartition) = RAW_INPUT(in::kRearPartitionWordJ);
    }

    // 7. Rear end parts.
    if (C == 12) {
        if (rear == 8.0f) {
            ZTYP(comp::kSplitRing) = given(RAW_INPUT(in::kSplitRingType)) ? RAW_INPUT(in::kSplitRingType) : 1.0f;
            ZMAT(comp::kSplitRing) = given(RAW_INPUT(in::kSplitRingMaterial)) ? RAW_INPUT(in::kSplitRingMaterial) : 1.0f;
            ZOD(comp::kSplitRing) = RAW_INPUT(in::kSplitRingOutsideDiameter);
            ZDIMA(comp::kSplitRing) = RAW_INPUT(in::kSplitRingInsideDiameter);
            ZTKS(comp::kSplitRing) = RAW_INPUT(in::kSplitRingThickness);
            ZNO(comp::kSplitRing) = RAW_INPUT(in::kSplitRingWidth);
            ZDIMC(comp::kSplitRing) = RAW_INPUT(in::kSplitRingWordC);
            ZDIMB(comp::kSplitRing) = RAW_INPUT(in::kSplitRingWordB);
        } else if (rear == 4.0f) {
            // Takes over the materials of the rear shell and rear tubesheet flanges, so those must
            // be assigned before this call. Without them a material already in the slot stays, and
            // an empty one becomes 1.
            if (given(ZMAT(comp::kRearShellFlange))) ZMAT(comp::kAxialNozzleFlange) = ZMAT(comp::kRearShellFlange);
            if (given(ZMAT(comp::kRearTubesheetFlange))) ZMAT(comp::kRearEndFlange) = ZMAT(comp::kRearTubesheetFlange);
            if (!given(ZMAT(comp::kAxialNozzleFlange))) ZMAT(comp::kAxialNozzleFlange) = 1.0f;
            if (!given(ZMAT(comp::kRearEndFlange))) ZMAT(comp::kRearEndFlange) = 1.0f;
        }
    }

    // 8.
    ZDIML(comp::kTubes) = RAW_INPUT(in::kTubeExpansionRatio);
    // Both tubesheets are tested on either call. The thickness is the one already in the slot, as
    // no step above writes it, and the mark is not cleared when there is none.
    if (given(ZTKS(comp::kFrontTubesheet))) ZDIMR(comp::kFrontCladding) = 1.0f;
    if (given(ZTKS(comp::kRearTubesheet))) ZDIMR(comp::kRearCladding) = 1.0f;
}
