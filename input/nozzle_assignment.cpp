#include "input/nozzle_assignment.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "common/component_master.h"
#include "common/interface_tables.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "services/message_recorder.h"
#include "input/flange_assignment.h"
#include "materials/material_lookup.h"
#include "materials/material_result.h"
#include "common/whole_number.h"

namespace {

bool given(float value) { return value > 0.0f; }

// The host writes this mark into an offset it does not give.
constexpr float kMissingValue = -1e35f;
// Fittings' default materials when the side names none: SA-105, or
// SA-182 F316L on a side of a material group above 2.
constexpr float kFittingCarbon = 1211.0f;
constexpr float kFittingAlloy = 1216.0f;

// Rating of a rating index (its whole part, 1..24); `slot` stays otherwise.
void set_rating(float& slot, float index) {
    const std::int64_t n = whole_number(index);
    if (n >= 1 && n <= kFlangeRatingCodes) slot = kFlangeRatings[n - 1];
}

// The side-wide items of the shell side (base 1800) or the tube side (1820).
struct Side {
    int base;
    char letter;
    float group;  // material group of the side's shell or channel
    int count = 0;

    float nozzle_material() const { return given(RAW_INPUT(base + 1)) ? RAW_INPUT(base + 1) : 1.0f; }
    float flange_material() const { return given(RAW_INPUT(base + 2)) ? RAW_INPUT(base + 2) : 1.0f; }
    float part110_material() const { return RAW_INPUT(base + 3); }
    float part70_material() const { return RAW_INPUT(base + 4); }
    float selector() const { return RAW_INPUT(base + 5); }
    float part10_value() const { return RAW_INPUT(base + 7); }
    float type_choice() const { return RAW_INPUT(base + 8); }
    float type_number() const { return RAW_INPUT(base + 10); }
    float flange_no() const { return RAW_INPUT(base + 12); }
};

// Flange type code of a nozzle on `side`: the side's type number, else 51
// (54 under design code 4 of input item 2, 53 on a side of group 3 and up);
// a nozzle above 24 in with automatic selection becomes a designed flange
// (11), and selection by choice takes the choice's code.
float flange_type_code(const Side& side, float outside_diameter) {
    float code = 51.0f;
    if (given(side.type_number())) {
        code = side.type_number() + 50.0f;
    } else {
        if (RAW_INPUT(in::kDesignCode) == 4.0f) code = 54.0f;
        if (side.group >= 3.0f) code = 53.0f;
    }
    if (code <= 50.0f) code = 51.0f;
    if (code == 58.0f) code = 48.0f;
    if (code == 59.0f) code = 49.0f;

    const bool codap = CODE_FAMILY() == 2.0f;
    if (side.selector() == 0.0f) {
        const float limit = ZTKS(slot::kShellSide) >= 2.0f ? 609.6f : 24.0f;  // 24 in
        if (whole_number(DESIGN_CODE()) != 3 && outside_diameter > limit && code >= 51.0f) code = 11.0f;
    } else if (side.selector() == 1.0f) {
        const float choice = side.type_choice();
        const std::int64_t c = whole_number(choice);
        if (choice <= 0.0f) code = 11.0f;
        switch (c) {
            case 1: code = 32.0f; break;
            case 2: code = 31.0f; break;
            case 3: code = 16.0f; break;
            case 4: code = 17.0f; break;
            case 5: code = 42.0f; break;
            case 6: code = 41.0f; break;
            case 7: code = 15.0f; break;
            case 8: code = codap ? 16.0f : 11.0f; break;
            case 9: code = codap ? 16.0f : 12.0f; break;
            case 10: code = codap ? 16.0f : 13.0f; break;
            case 11: code = codap ? 15.0f : 14.0f; break;
            default: break;
        }
    }
    return code;
}

// Components 115 and 116: an attachment of kind 4 on nozzle 1 or 2.
void belt(int m, float shell_class) {
    const int c = 114 + m;
    ZTYP(c) = 96.0f;
    ZOD(c) = RAW_INPUT(2825 + m);
    ZNO(c) = RAW_INPUT(2828 + m);
    ZMAT(c) = RAW_INPUT(2816 + m);
    if (!given(ZMAT(c))) {
        const float shell = ZMAT(comp::kShell);
        ZMAT(c) = ((shell > 0.0f && shell < 99.0f) || shell_class == 51.0f) ? shell : 1.0f;
    }
    ZDIMB(c) = RAW_INPUT(2813 + m);
    ZTKS(c) = RAW_INPUT(2837 + m);
    ZDIMD(c) = RAW_INPUT(2858 + m);
    ZDIMI(c) = RAW_INPUT(2861 + m);
    ZDIMI(comp::kNozzleJoint - 1 + m) = RAW_INPUT(2837 + m);
    ZDIMJ(comp::kNozzleJoint - 1 + m) = RAW_INPUT(2834 + m);
}

// The designator of the k-th nozzle of a side, "S1".."S10" or "T1".."T10",
// into the first three characters of the nozzle's label row.
void set_designator(int n, char letter, int k) {
    FixedText<40>& label = LABEL_TABLE(n);
    if (label.view().substr(0, 3) != "   ") return;
    const std::string mark = letter + std::to_string(k);
    for (int i = 0; i < 3; ++i) label.set(i + 1, i < static_cast<int>(mark.size()) ? mark[i] : ' ');
}

void attachment_part(int n) {
    // Nozzles 1-3 may carry an attachment (part +10) with parts +90 and +100.
    const float h = RAW_INPUT(2810 + n);
    const int p = 70 + n;
    if (given(h) && h != 4.0f) ZTYP(p) = h == 11.0f ? 62.0f : h == 12.0f ? 61.0f : h + 60.0f;
    if (h != 4.0f && !given(ZTYP(p)) && given(RAW_INPUT(2825 + n)) && given(RAW_INPUT(2828 + n))) ZTYP(p) = 61.0f;
    if (!given(ZTYP(p))) return;
    ZMAT(comp::kNozzleDomeCylinder + n) = given(RAW_INPUT(2816 + n)) ? RAW_INPUT(2816 + n) : ZMAT(comp::kNozzleFirst - 1 + n);
    ZMAT(p) = given(RAW_INPUT(2813 + n)) ? RAW_INPUT(2813 + n) : ZMAT(comp::kShell);
    auto take = [](float& slot, std::int64_t id) {
        if (given(RAW_INPUT(id))) slot = RAW_INPUT(id);
    };
    take(ZOD(p), 2825 + n);
    take(ZNO(p), 2828 + n);
    take(ZDIMB(p), 2831 + n);
    take(ZTKS(p), 2834 + n);
    take(ZTKS(comp::kNozzleDomeCylinder + n), 2837 + n);
    take(ZDIMG(comp::kNozzleDomeCylinder + n), 2858 + n);
    take(ZTKS(comp::kNozzleDomePad + n), 2849 + n);
    take(ZOD(comp::kNozzleDomePad + n), 2846 + n);
    ZDIME(comp::kNozzleDomePad + n) = RAW_INPUT(2852 + n);
    ZDIMF(comp::kNozzleDomePad + n) = RAW_INPUT(2855 + n);
    ZMAT(comp::kNozzleDomePad + n) = RAW_INPUT(2819 + n);
    ZDIMG(comp::kNozzleDomePad + n) = RAW_INPUT(2822 + n);
}

void fitting(int n, float shell_group, float channel_group) {
    const int f = 50 + n;
    ZMAT(f) = RAW_INPUT(1425 + n);
    ZTYP(f) = given(RAW_INPUT(1435 + n)) ? RAW_INPUT(1435 + n) + 70.0f : RAW_INPUT(1435 + n);
    ZNO(f) = RAW_INPUT(1445 + n);
    ZDIMB(f) = RAW_INPUT(1455 + n);
    ZOD(f) = RAW_INPUT(1465 + n);
    if (given(ZOD(f)) && !given(ZMAT(f))) {
        const float location = ZNO(f);
        const bool shell_side =
            (location > 2.5f && location < 7.5f) || EXCHANGER_TYPE() == static_cast<float>(exch::kNoBundle);
        ZMAT(f) = RAW_INPUT(shell_side ? in::kShellConnectionMaterial : in::kTubeSideConnectionMaterial);
        if (!given(ZMAT(f)) && CODE_FAMILY() <= 1.0f)
            ZMAT(f) = (shell_side ? shell_group : channel_group) > 2.0f ? kFittingAlloy : kFittingCarbon;
    }
}

// Parts +30, +70, +80 and +110 of nozzle n as the input gives them. Part
// +70 takes the side's material `part70` where there is one, part +110 the
// side's `part110` where the input gives none.
void other_parts(int n, float part70, float part110) {
    // Part +30.
    ZMAT(comp::kNozzlePad + n) = RAW_INPUT(2030 + n);
    ZOD(comp::kNozzlePad + n) = RAW_INPUT(2060 + n);
    ZTKS(comp::kNozzlePad + n) = std::fmax(RAW_INPUT(2075 + n), 0.0f);
    ZDIMD(comp::kNozzlePad + n) = RAW_INPUT(2150 + n);
    ZDIME(comp::kNozzlePad + n) = ZDIMK(comp::kNozzlePad + n) = RAW_INPUT(2120 + n);
    ZDIMF(comp::kNozzlePad + n) = ZDIML(comp::kNozzlePad + n) = RAW_INPUT(2135 + n);
    ZDIMG(comp::kNozzlePad + n) = RAW_INPUT(2105 + n);
    ZDIMU(comp::kNozzlePad + n) = RAW_INPUT(2210 + n);
    ZDIMV(comp::kNozzlePad + n) = RAW_INPUT(1977 + n);

    // Parts +70, +80, +110.
    ZMAT(comp::kNozzleBolting + n) = given(part70) ? part70 : RAW_INPUT(2330 + n);
    ZOD(comp::kNozzleBolting + n) = RAW_INPUT(2585 + n);
    ZNO(comp::kNozzleBolting + n) = RAW_INPUT(2570 + n);
    ZDIMA(comp::kNozzleBolting + n) = RAW_INPUT(2510 + n);
    ZOD(comp::kNozzleLapRing + n) = RAW_INPUT(2645 + n);
    ZTKS(comp::kNozzleLapRing + n) = RAW_INPUT(2660 + n);
    ZMAT(comp::kNozzleGasket + n) = given(RAW_INPUT(2345 + n)) ? RAW_INPUT(2345 + n) : part110;
    ZOD(comp::kNozzleGasket + n) = RAW_INPUT(2600 + n);
    ZDIMA(comp::kNozzleGasket + n) = RAW_INPUT(2615 + n);
    ZTKS(comp::kNozzleGasket + n) = RAW_INPUT(2630 + n);
}

// Flange ratings, instrument connections and connection materials of the
// two sides.
void side_ratings() {
    set_rating(ZOD(slot::kShellSide), RAW_INPUT(in::kShellFlangeRating));
    set_rating(ZOD(slot::kTubeSide), RAW_INPUT(in::kTubeSideFlangeRating));
    ZTKS(slot::kTubesheetShellSide) = RAW_INPUT(in::kShellInstrumentConnection);
    ZTKS(slot::kTubesheetTubeSide) = RAW_INPUT(in::kTubeSideInstrumentConnection);
    ZMAT(comp::kShellConnection) = RAW_INPUT(in::kShellConnectionMaterial);
    ZMAT(comp::kTubeSideConnection) = RAW_INPUT(in::kTubeSideConnectionMaterial);
}

// Class and group of the shell material, group of the channel's.
struct Groups {
    float shell_class, shell_group, channel_group;
};
Groups material_groups() {
    Groups g{};
    float temperature = ZNO(slot::kShellSide);
    B_MATPRP(prop::kGeneral, ZMAT(comp::kShell), temperature, 0.0f, 0.0f);
    g.shell_class = MATERIAL_RESULT.words(mres::kClass);
    g.shell_group = MATERIAL_RESULT.words(mres::kGroup);
    temperature = ZNO(slot::kTubeSide);
    B_MATPRP(prop::kGeneral, given(ZMAT(comp::kFrontHeadCylinder)) ? ZMAT(comp::kFrontHeadCylinder) : ZMAT(comp::kFrontHeadCover), temperature, 0.0f, 0.0f);
    g.channel_group = MATERIAL_RESULT.words(mres::kGroup);
    return g;
}

// What the run gives for all nozzles: the two sides, the rear end code and
// whether every nozzle is on the shell side.
struct Sides {
    Side shell, tube;
    float rear;
    bool all_shell;
};

// Diameters and location of nozzle n as given. A nozzle with a diameter
// but without a place takes no part: its diameters count as 0.
struct Placement {
    float input_od, input_d2, location;
    float od, d2;
    bool unplaced;
    float wall;  // (od - d2)/2 when both are given, else 0
};
Placement nozzle_placement(int n) {
    Placement p{};
    p.input_od = RAW_INPUT(1855 + n);
    p.input_d2 = RAW_INPUT(2874 + n);
    p.location = RAW_INPUT(1870 + n);
    p.od = p.input_od;
    p.d2 = p.input_d2;
    p.unplaced = (given(p.od) || given(p.d2)) && p.location == 0.0f;
    if (p.unplaced) {
        p.od = p.d2 = 0.0f;
        const float saved = CURRENT_COMPONENT();
        CURRENT_COMPONENT() = static_cast<float>(60 + n);
        B_MESSAG(msg::kNozzleWithoutLocation, msg::kSuggestion, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
        CURRENT_COMPONENT() = saved;
    }
    p.wall = given(p.od) && given(p.d2) ? (p.od - p.d2) / 2.0f : 0.0f;
    return p;
}

// Side values of a present nozzle, which is counted on its side and gets
// its designator; none for a nozzle that is not.
struct SideValues {
    float code = 0.0f;
    float nozzle_material = 0.0f, flange_material = 0.0f, part10 = 0.0f, part70 = 0.0f, part110 = 0.0f;
    float flange_no = 0.0f;
};
SideValues side_values(int n, const Placement& p, Sides& sides) {
    SideValues v;
    if (!(given(p.od) || given(p.d2))) return v;
    const float location = p.location, rear = sides.rear;
    const bool on_shell = (location > 2.5f && location < 7.5f) ||
                          ((rear == 5.0f || rear == 6.0f || rear == 7.0f) && location > 2.5f) || sides.all_shell;
    Side& side = on_shell ? sides.shell : sides.tube;
    v.nozzle_material = side.nozzle_material();
    v.flange_material = side.flange_material();
    v.part10 = side.part10_value();
    v.part70 = side.part70_material();
    v.part110 = side.part110_material();
    v.flange_no = side.flange_no();
    ++side.count;
    set_designator(n, side.letter, side.count);
    v.code = flange_type_code(side, p.od);
    return v;
}

// The nozzle's own slots.
void nozzle_slots(int n, const Placement& p, const SideValues& v, float rear) {
    const int c = 60 + n;
    ZTYP(c) = v.code;
    ZTYP(comp::kNozzleFlange + n) = v.code;
    // A nozzle's own material makes it exist for the nozzle set-up (a
    // nozzle of material 0 is none there); a nozzle without a place keeps
    // 0, or the set-up would look for a host it does not have.
    ZMAT(c) = given(RAW_INPUT(2015 + n)) && !p.unplaced ? RAW_INPUT(2015 + n) : v.nozzle_material;
    ZOD(c) = p.input_od < 0.0f ? 0.0f : p.input_od;
    float thickness = RAW_INPUT(2045 + n) < 0.0f ? 0.0f : RAW_INPUT(2045 + n);
    if (thickness == 0.0f && p.wall > 0.0f) thickness = p.wall;
    ZTKS(c) = ZDIMP(c) = thickness;
    ZNO(c) = (p.location == 8.0f && rear == 7.0f && RAW_INPUT(in::kShellCode) != 6.0f) ? 7.0f : p.location;
    ZDIMA(c) = ZDIMR(c) = RAW_INPUT(2165 + n);
    // A negative orientation is taken as 0; one beyond a full turn names no
    // place either way, and is named (as one above a full turn is later)
    // before it is.
    constexpr float kFullTurn = 360.0f;
    if (RAW_INPUT(1885 + n) < -kFullTurn) {
        const float saved = CURRENT_COMPONENT();
        CURRENT_COMPONENT() = static_cast<float>(c);
        B_MESSAG(msg::kChoiceOutOfRange, msg::kError, 0, 0, 0, static_cast<float>(1885 + n), RAW_INPUT(1885 + n),
                 0.0f, 0.0f);
        CURRENT_COMPONENT() = saved;
    }
    if (RAW_INPUT(1885 + n) < 1e-5f) RAW_INPUT(1885 + n) = 0.0f;
    ZDIMB(c) = RAW_INPUT(1885 + n);
    ZDIMC(c) = RAW_INPUT(1840 + n);
    ZDIMI(c) = std::fmax(RAW_INPUT(2090 + n), 0.0f);
    ZDIMK(c) = RAW_INPUT(2225 + n);
    ZDIML(c) = p.input_d2;
    ZDIMQ(c) = RAW_INPUT(2195 + n);
    ZDIMV(c) = RAW_INPUT(1967 + n);
    ZDIMY(c) = RAW_INPUT(604 + n);
    ZDIMZ(c) = RAW_INPUT(1987 + n);
}

// The nozzle's extra slots at 50 + n: angle, offsets.
void extra_slots(int n, float location) {
    const int x = 50 + n;
    ZDIMS(x) = RAW_INPUT(1885 + n);
    ZDIMO(x) = RAW_INPUT(2180 + n);
    const float offset = RAW_INPUT(2180 + n) < -1.0e6f ? 0.0f : RAW_INPUT(2180 + n);
    ZDIMH(x) = std::fabs(offset);
    if (location == 1.0f || location == 9.0f) {
        if (RAW_INPUT(2245 + n) != kMissingValue) ZDIME(x) = RAW_INPUT(2245 + n);
        if (RAW_INPUT(2255 + n) != kMissingValue) ZDIMF(x) = RAW_INPUT(2255 + n);
        if (ZDIMB(comp::kNozzleFirst - 1 + n) == 360.0f && ZDIMH(x) == 0.0f) ZDIMH(x) = std::hypot(ZDIME(x), ZDIMF(x));
    }
}

// Part +10, and the attachment of nozzles 1-3.
void part10_slots(int n, float part10) {
    if (given(part10)) ZDIMI(comp::kNozzleDome + n) = part10;
    if (given(RAW_INPUT(1915 + n))) ZDIMI(comp::kNozzleDome + n) = RAW_INPUT(1915 + n);
    ZDIMT(comp::kNozzleDome + n) = RAW_INPUT(2235 + n);
    if (n <= 3) attachment_part(n);
}

// The nozzle's flange; a nozzle without material has no flange material.
void flange_slots(int n, const SideValues& v) {
    ZMAT(comp::kNozzleFlange + n) = v.flange_material;
    if (given(RAW_INPUT(2315 + n))) ZMAT(comp::kNozzleFlange + n) = RAW_INPUT(2315 + n);
    if (!given(ZMAT(comp::kNozzleFirst - 1 + n))) ZMAT(comp::kNozzleFlange + n) = 0.0f;
    ZOD(comp::kNozzleFlange + n) = RAW_INPUT(2465 + n);
    ZTKS(comp::kNozzleFlange + n) = RAW_INPUT(2495 + n);
    ZNO(comp::kNozzleFlange + n) = v.flange_no;
    if (given(RAW_INPUT(2390 + n))) ZNO(comp::kNozzleFlange + n) = RAW_INPUT(2390 + n);
    if (given(RAW_INPUT(2435 + n))) ZNO(comp::kNozzleFlange + n) = RAW_INPUT(2435 + n);
    ZDIMA(comp::kNozzleFlange + n) = RAW_INPUT(2480 + n);
    ZDIMC(comp::kNozzleFlange + n) = RAW_INPUT(2540 + n);
    const std::int64_t rating_index = whole_number(RAW_INPUT(2420 + n));
    if (rating_index >= 1 && rating_index <= kFlangeRatingCodes)
        ZDIMF(comp::kNozzleFlange + n) = ZDIMI(comp::kNozzleFlange + n) = kFlangeRatings[rating_index - 1];
    ZDIMG(comp::kNozzleFlange + n) = RAW_INPUT(2555 + n);
    ZDIMH(comp::kNozzleFlange + n) = RAW_INPUT(2675 + n);
}

// Nozzle n and its parts, in these steps and this order:
//   nozzle_placement  diameters, location, a nozzle without a place
//   side_values       its side's values, count and designator, flange code
//   nozzle_slots      the nozzle
//   extra_slots       angle and offsets at 50 + n
//   part10_slots      part +10 and the attachment
//   flange_slots      the flange
//   other_parts       parts +30, +70, +80, +110
//   then the nozzle's own type overrides, and its fitting
void assign_nozzle(int n, Sides& sides, const Groups& g) {
    const Placement p = nozzle_placement(n);
    const SideValues v = side_values(n, p, sides);
    nozzle_slots(n, p, v, sides.rear);
    extra_slots(n, p.location);
    part10_slots(n, v.part10);
    flange_slots(n, v);
    other_parts(n, v.part70, v.part110);
    // The nozzle's own type overrides (its flange keeps the chosen code).
    if (given(RAW_INPUT(2375 + n))) ZTYP(comp::kNozzleFirst - 1 + n) = RAW_INPUT(2375 + n);
    if (given(RAW_INPUT(2405 + n))) ZTYP(comp::kNozzleFirst - 1 + n) = RAW_INPUT(2405 + n);
    fitting(n, g.shell_group, g.channel_group);
}

}  // namespace

// Steps, in this order: side_ratings, material_groups, the belts
// (attachments of kind 4), assign_nozzle for nozzles 1 to 10, the fitting
// distance option.
void B_ASGNOZ() {
    side_ratings();
    const Groups groups = material_groups();
    for (int m : {1, 2})
        if (RAW_INPUT(2810 + m) == 4.0f) belt(m, groups.shell_class);

    Sides sides{{1800, 'S', groups.shell_group},
                {1820, 'T', groups.channel_group},
                RAW_INPUT(in::kRearEndCode),
                EXCHANGER_TYPE() == static_cast<float>(exch::kNoBundle)};
    for (int n = 1; n <= 10; ++n) assign_nozzle(n, sides, groups);

    if (given(RAW_INPUT(in::kFittingDistanceOption))) ZDIME(slot::kSideExtra) = RAW_INPUT(in::kFittingDistanceOption);
}
