#include "services/loop_codes.h"
#include "supports/vertical_supports.h"

#include <string>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/design_condition.h"
#include "common/lug_record.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/trace_control.h"
#include "services/message_recorder.h"
#include "materials/listing_fields.h"
#include "materials/material_lookup.h"
#include "materials/material_result.h"
#include "platform/ornith.h"
#include "supports/lug_stresses.h"
#include "supports/support_ring.h"
#include "common/whole_number.h"

namespace {

constexpr int kRecord2 = 100;  // word w of record 2 is COMPONENT_RECORD(100 + w)
constexpr int kLugSection = 47;
constexpr int kLugRecords = 2;
constexpr int kShellAllowances = 1;  // the shell's stored section
constexpr int kSupportComponent = 124;
constexpr int kSeriesSetting = 213;  // standard setting 113: 2 selects series 2

// Thickening of the pad while the check of the plate carrying the moment
// fails: a bound on the increments, and the loop code message 2002 names.
constexpr int kPadIncrementLimit = 100;

// Newtons per unit of the run's force (lbf, N, kgf).
float newtons_per_force_unit() {
    if (UNIT_SYSTEM() == 2.0f) return 1.0f;
    if (UNIT_SYSTEM() == 3.0f) return 9.80665f;
    return 4.448222f;
}

// The standard lug sizes, millimetres (record-2 words in brackets).
struct LugTables {
    float attachment_length[kLugSizes];  // (13)
    float attachment_width[kLugSizes];   // (14)
    float depth[2][kLugSizes];           // base-plate depth (16), series 1 and 2
    float base_width[kLugSizes];         // (17)
    float plate[kLugSizes];              // base-plate (18) and gusset (27) thickness
    float edge_offset_series2[kLugSizes];  // (19); series 1 takes 20 throughout
    float word20[2][kLugSizes];          // (20), series 1 and 2
    float gusset_height[kLugSizes];      // (21)
    float spacing[kLugSizes];            // (22) before 2 gusset thicknesses come off
};
constexpr LugTables kTables = {
    {160, 200, 250, 315, 400, 500, 560, 630},
    {125, 160, 200, 250, 315, 400, 450, 500},
    {{95, 115, 140, 175, 215, 265, 295, 330}, {195, 215, 240, 325, 365, 415, 445, 480}},
    {100, 125, 160, 200, 250, 315, 355, 400},
    {6, 6, 8, 8, 10, 12, 16, 20},
    {180, 200, 225, 310, 350, 400, 430, 465},
    {{80, 100, 125, 160, 200, 250, 280, 315}, {130, 140, 150, 160, 170, 180, 190, 200}},
    {119, 154, 192, 242, 305, 388, 434, 480},
    {80, 100, 125, 160, 200, 250, 280, 315},
};
// Series 1 keeps this value of word 19 in every unit system.
constexpr float kSeries1EdgeOffset = 20.0f;
constexpr float kDefaultBoltHoleMm = 30.0f;

float& r1(int word) { return COMPONENT_RECORD(word); }
float& r2(int word) { return COMPONENT_RECORD(kRecord2 + word); }

float property(std::int64_t kind, float material, float temperature) {
    B_MATPRP(kind, material, temperature, 0.0f, 0.0f);
    return MATERIAL_RESULT.words(mres::kValue);
}

void warn(std::int64_t number, std::int64_t second = 0) {
    B_MESSAG(number, msg::kWarning, 1, second, 0, 0.0f, 0.0f, 0.0f, 0.0f);
}

// The lug being designed: the words the size steps and the results share.
struct Lug {
    std::int64_t series = 1;
    std::int64_t size = 1;
    float conv = 1.0f;  // millimetres per unit of the run's length
    float pad = 0.0f;
    float edge = 0.0f;  // bolt hole to the base plate's outer edge
};

float table(const float (&values)[kLugSizes], const Lug& g) { return values[g.size - 1] / g.conv; }

// Words 27, 13, 14, 16-18, 28, 19-22 and the edge distance of the lug's size,
// the only words a size step changes.
void load_size(Lug& g) {
    const int s = static_cast<int>(g.series) - 1;
    r2(27) = table(kTables.plate, g);
    r2(13) = table(kTables.attachment_length, g);
    r2(14) = table(kTables.attachment_width, g);
    r2(16) = table(kTables.depth[s], g);
    r2(17) = table(kTables.base_width, g);
    r2(18) = table(kTables.plate, g);
    r2(28) = g.pad + r2(16);
    g.edge = 0.2f * r2(28);
    r2(19) = g.series == 2 ? table(kTables.edge_offset_series2, g) : kSeries1EdgeOffset;
    r2(20) = table(kTables.word20[s], g);
    r2(21) = table(kTables.gusset_height, g);
    r2(22) = table(kTables.spacing, g) - 2.0f * r2(27);
}

// The inputs that fix the lug's dimensions (a given pad included); any of
// them stops every automatic enlargement.
bool dimensions_given() {
    if (RAW_INPUT(in::kLugPadThickness) > 0.0f) return true;
    for (std::int64_t id : {1352, 1418, 1419, 1420, 1421})
        if (RAW_INPUT(id) > 0.0f) return true;
    return false;
}

// The standard dimensions of the lug's size with the user's inputs over them.
void load_dimensions(Lug& g, float shell_thickness) {
    load_size(g);
    if (RAW_INPUT(in::kLugBaseDepth) > 0.0f) r2(16) = RAW_INPUT(in::kLugBaseDepth) - g.pad - ZOD(comp::kShell) / 2.0f;
    if (RAW_INPUT(in::kBasePlateWidth) > 0.0f) {
        r2(17) = RAW_INPUT(in::kBasePlateWidth);
        r2(14) = RAW_INPUT(in::kBasePlateWidth) + 2.0f * shell_thickness;
    }
    if (RAW_INPUT(in::kBasePlateThickness) > 0.0f) r2(18) = RAW_INPUT(in::kBasePlateThickness);
    if (RAW_INPUT(in::kGussetThickness) > 0.0f) {
        r2(27) = RAW_INPUT(in::kGussetThickness);
        r2(22) = table(kTables.spacing, g) - 2.0f * r2(27);
    }
    if (RAW_INPUT(in::kLugAttachmentLength) > 0.0f) {
        r2(21) = RAW_INPUT(in::kLugAttachmentLength) - r2(18);
        r2(13) = RAW_INPUT(in::kLugAttachmentLength) + 2.0f * shell_thickness;
    }
    if (RAW_INPUT(in::kGussetSpacing) > 0.0f) r2(22) = RAW_INPUT(in::kGussetSpacing);
    if (RAW_INPUT(in::kGussetEdgeOffset) > 0.0f) r2(19) = RAW_INPUT(in::kGussetEdgeOffset);
    if (RAW_INPUT(in::kGussetHeight) > 0.0f) r2(20) = RAW_INPUT(in::kGussetHeight);
    r2(28) = g.pad + r2(16);
    g.edge = RAW_INPUT(in::kLugLeverReduction) > 0.0f ? RAW_INPUT(in::kLugLeverReduction) : 0.2f * r2(28);
}

std::int64_t failed_checks() {
    std::int64_t n = 0;
    for (int f = 1; f <= 6; ++f) n += LUG_FLAGS(f) != 0 ? 1 : 0;
    return n;
}

void report_failed_checks() {
    for (int f = 1; f <= 6; ++f)
        if (LUG_FLAGS(f) != 0) warn(msg::kLugCheck1Failed + f - 1);
}

// Step of the lug design: check, thicken the pad, or step up the size until
// the checks pass, the user's dimensions are checked once, or the largest
// size fails.
void check_and_enlarge(Lug& g, bool given) {
    int pad_increments = 0;
    for (;;) {
        for (int f = 1; f <= 6; ++f) LUG_FLAGS(f) = 0;
        BDLUGSTR();
        if (!given && LUG_FLAGS(6) != 0) {
            if (pad_increments < kPadIncrementLimit) {
                ++pad_increments;
                g.pad += RUN_CONTROL(rc::kRound1);
                r2(15) = g.pad;
                continue;
            }
            // The pad never satisfies its check (no increment, or a plate
            // that would carry nothing): report the lug as it stands.
            B_MESSAG(msg::kLoopLimit, msg::kError, 0, 0, 0, loop::kLugPadThickening,
                     static_cast<float>(kPadIncrementLimit),
                     0.0f, 0.0f);
            report_failed_checks();
            return;
        }
        const bool sized = LUG_FLAGS(3) == 0 && LUG_FLAGS(4) == 0 && LUG_FLAGS(5) == 0 && LUG_FLAGS(6) == 0;
        if (given || sized) {
            if (given && failed_checks() > 1) warn(msg::kGivenLugFailsSeveralChecks);
            report_failed_checks();
            return;
        }
        if (g.size >= kLugSizes) {
            warn(msg::kLugWeightAboveLargest);
            return;
        }
        ++g.size;
        load_size(g);
    }
}

void trace(const Lug& g, float lugs, float weight_plus, float per_lug) {
    if (TRACE_CONTROL.word(1) != "TRAC") return;
    ornith_console_line("--- Exit BDVERSUP ---");
    if (TRACE_CONTROL.word(2) != "VERS") return;
    auto v = [](float x) { return fixed_field(x, 14, 4); };
    ornith_console_line(("Selected size number: " + std::to_string(g.size)).c_str());
    ornith_console_line(("Number of lugs: " + std::to_string(whole_int(lugs))).c_str());
    ornith_console_line(("Total Weight= " + v(ZDIMA(slot::kExchanger)) + " Weight + 10%= " + v(weight_plus) +
                         " Weight per Lug= " + v(per_lug))
                            .c_str());
    const std::string dims = "DIMA= " + v(r1(8)) + " DIMB= " + v(r1(9)) + " DIMD= " + v(r1(11));
    ornith_console_line(dims.c_str());
    ornith_console_line(dims.c_str());
    ornith_console_line(("DIME= " + v(r1(12)) + " DIMF= " + v(r1(13)) + " DIMG= " + v(r1(14))).c_str());
    ornith_console_line(("DIMH= " + v(r1(15))).c_str());
}

}  // namespace

float lug_capacity_newtons(std::int64_t series, std::int64_t size) {
    const float n = static_cast<float>(size);
    float p = 0.0f;
    if (series == 2)
        p = 0.35131f + n * (22.534f + n * (-19.423f + n * (7.2043f + n * (-0.92092f + n * 0.04491f))));
    else
        p = 55.531f + n * (-78.708f + n * (62.047f + n * (-18.351f + n * (2.5795f + n * -0.12345f))));
    return 1000.0f * p;
}

std::int64_t lug_size_for(float load_newtons, std::int64_t series) {
    for (std::int64_t size = 1; size <= kLugSizes; ++size)
        if (lug_capacity_newtons(series, size) > load_newtons) return size;
    return 0;
}

void BDVERSUP(const float& /*support_offset*/, const float& comparison) {
    [[maybe_unused]] const float entry_comparison = comparison;
    if (RAW_INPUT(in::kVerticalSupportType) == 3.0f) {
        BDVSRING();
        return;
    }

    const float saved_component = CURRENT_COMPONENT();
    CURRENT_COMPONENT() = static_cast<float>(kSupportComponent);
    std::int64_t not_stored = 0;
    DSKIO(store::kRead, 0, 1, kShellAllowances, not_stored);
    // Records 1 and 2 carry only this design into the section.
    for (int w = 1; w <= 2 * kStoreRecordWords; ++w) COMPONENT_RECORD(w) = 0.0f;

    Lug g;
    g.series = RUN_CONTROL(kSeriesSetting) == 2.0f ? 2 : 1;
    g.conv = UNIT_SYSTEM() == 1.0f ? 25.4f : 1.0f;
    float lugs = 0.0f;
    for (int j = comp::kSupportFirst; j <= comp::kSupportFirst + 3; ++j)
        if (ZMAT(j) > 0.0f) lugs += 1.0f;
    if (lugs == 0.0f) lugs = 4.0f;
    const float weight_plus = 1.1f * ZDIMA(slot::kExchanger);
    const float per_lug = weight_plus / lugs;

    const float temperature = ZNO(slot::kShellSide);
    const float shell_allowable = property(prop::kAllowable, ZMAT(comp::kShell), temperature);
    const float lug_allowable = property(prop::kAllowable, ZMAT(comp::kSupportFirst), temperature);
    const float lug_modulus = property(prop::kModulus, ZMAT(comp::kSupportFirst), temperature) * 1.0e6f;

    // The size tables rate the lugs in newtons, whatever the run's force unit.
    const std::int64_t size = lug_size_for(per_lug * newtons_per_force_unit(), g.series);
    g.size = size > 0 ? size : kLugSizes;
    if (size == 0) warn(msg::kLugWeightAboveLargest);
    r1(19) = static_cast<float>(g.size);

    const float shell_thickness = ZTKS(comp::kShell);
    g.pad = RAW_INPUT(in::kLugPadThickness) < 0.0f ? 0.0f : (RAW_INPUT(in::kLugPadThickness) > 0.0f ? RAW_INPUT(in::kLugPadThickness) : shell_thickness);
    load_dimensions(g, shell_thickness);

    float hole = RAW_INPUT(in::kBoltHoleEdgeDistance);
    if (hole < 0.0f) hole = 0.0f;
    if (hole == 0.0f) hole = kDefaultBoltHoleMm / g.conv;

    // The lug check's parameter words.
    r2(1) = shell_allowable;
    r2(2) = lug_allowable;
    // A mill tolerance switched off (negative) takes nothing off the shell.
    const float tolerance = COMPONENT_WORKAREA(dcb::kMillTolerance);
    r2(3) = tolerance > 0.0f ? tolerance : 0.0f;
    r2(4) = COMPONENT_WORKAREA(dcb::kCorrosion);
    r2(5) = 0.0f;
    r2(6) = RAW_INPUT(in::kLugAllowanceWord6) > 0.0f ? RAW_INPUT(in::kLugAllowanceWord6) : 0.0f;
    r2(7) = RAW_INPUT(in::kSupportStressDivisor) > 0.0f ? RAW_INPUT(in::kSupportStressDivisor) : 2.0f;
    r2(8) = per_lug;
    r2(9) = g.pad + r2(16) - g.edge;
    r2(10) = SS_DESIGN_PRESSURE();
    r2(11) = shell_thickness;
    r2(12) = ZOD(comp::kShell);
    r2(15) = g.pad;
    r2(23) = 2.0f;
    r2(24) = lug_modulus;
    r2(25) = lugs;
    r2(26) = hole;
    r2(69) = temperature;

    if (g.pad != 0.0f)
        check_and_enlarge(g, dimensions_given());
    else
        warn(msg::kLugWithoutPadNoCheck, 3);

    CURRENT_COMPONENT() = saved_component;
    if (g.pad > 0.0f && !(ZDIMJ(comp::kRearHeadCover) > 0.0f)) ZDIMJ(comp::kRearHeadCover) = g.pad;

    // Results: record 1 and the support-dimension slot.
    r1(1) = per_lug;
    r1(2) = weight_plus;
    r1(3) = lugs;
    r1(4) = shell_thickness;
    r1(5) = shell_allowable;
    r1(6) = lug_allowable;
    r1(8) = ZOD(comp::kShell) / 2.0f + g.pad + r2(16);  // DIMA, shell axis to the bolt hole's edge
    r1(9) = r2(17);
    r1(10) = r2(17) / 2.0f;
    r1(11) = r2(16);
    r1(12) = g.edge;
    r1(13) = 2.0f;
    r1(14) = r2(27);
    r1(15) = hole;
    const int s = slot::kSupportDetails;
    const bool first_pass = !(ZOD(s) > 0.0f);
    ZMAT(s) = r1(8);
    ZOD(s) = r1(9);
    ZTKS(s) = r1(10);
    ZNO(s) = r1(11);
    ZDIMA(s) = r1(12);
    ZDIMB(s) = r1(13);
    ZDIMC(s) = r1(14);
    ZDIMD(s) = r1(15);
    // A support given its own height stands at it.
    for (int j = comp::kSupportFirst; j <= comp::kSupportFirst + 3; ++j) {
        if (!(ZDIMH(j) > 0.0f)) continue;
        ZDIME(j) = ZDIMH(j);
        ZMAT(s) = r1(8) = ZDIMH(j);
    }
    if (first_pass) {
        for (int j = comp::kSupportFirst; j <= comp::kSupportFirst + 3; ++j) {
            if (ZMAT(j) > 0.0f) ZTKS(j) = r2(27);
            ZDIME(j) = ZMAT(s);
        }
    }

    trace(g, lugs, weight_plus, per_lug);

    r1(16) = ZMAT(comp::kSupportFirst);
    r1(17) = ZDIMJ(comp::kRearHeadCover);
    r1(35) = ZOD(comp::kShell);
    r1(36) = ZMAT(comp::kShell);
    r1(37) = temperature;
    r1(38) = ZMAT(s);
    r1(39) = ZOD(s);
    r1(40) = ZNO(s);
    r1(41) = ZDIMA(s);
    r1(42) = ZDIMC(s);
    r1(43) = ZDIMD(s);
    r1(44) = ZTKS(s);
    ZDIMF(s) = r2(21);
    ZDIMG(s) = r2(22);
    DSKIO(store::kStore, store::kFromRecord, kLugRecords, kLugSection, not_stored);
}
