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

float& word(int w) { return COMPONENT_RECORD(w); }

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
    word(lug::kGussetThickness) = table(kTables.plate, g);
    word(lug::kAttachmentLength) = table(kTables.attachment_length, g);
    word(lug::kAttachmentWidth) = table(kTables.attachment_width, g);
    word(lug::kProjection) = table(kTables.depth[s], g);
    word(lug::kBasePlateWidth) = table(kTables.base_width, g);
    word(lug::kBasePlateThickness) = table(kTables.plate, g);
    word(lug::kArm) = g.pad + word(lug::kProjection);
    g.edge = 0.2f * word(lug::kArm);
    word(lug::kGussetEdgeOffset) = g.series == 2 ? table(kTables.edge_offset_series2, g) : kSeries1EdgeOffset;
    word(lug::kGussetHeight) = table(kTables.word20[s], g);
    word(lug::kGussetWidth) = table(kTables.gusset_height, g);
    word(lug::kGussetSpacing) = table(kTables.spacing, g) - 2.0f * word(lug::kGussetThickness);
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
    if (RAW_INPUT(in::kLugBaseDepth) > 0.0f)
        word(lug::kProjection) = RAW_INPUT(in::kLugBaseDepth) - g.pad - ZOD(comp::kShell) / 2.0f;
    if (RAW_INPUT(in::kBasePlateWidth) > 0.0f) {
        word(lug::kBasePlateWidth) = RAW_INPUT(in::kBasePlateWidth);
        word(lug::kAttachmentWidth) = RAW_INPUT(in::kBasePlateWidth) + 2.0f * shell_thickness;
    }
    if (RAW_INPUT(in::kBasePlateThickness) > 0.0f) word(lug::kBasePlateThickness) = RAW_INPUT(in::kBasePlateThickness);
    if (RAW_INPUT(in::kGussetThickness) > 0.0f) {
        word(lug::kGussetThickness) = RAW_INPUT(in::kGussetThickness);
        word(lug::kGussetSpacing) = table(kTables.spacing, g) - 2.0f * word(lug::kGussetThickness);
    }
    if (RAW_INPUT(in::kLugAttachmentLength) > 0.0f) {
        word(lug::kGussetWidth) = RAW_INPUT(in::kLugAttachmentLength) - word(lug::kBasePlateThickness);
        word(lug::kAttachmentLength) = RAW_INPUT(in::kLugAttachmentLength) + 2.0f * shell_thickness;
    }
    if (RAW_INPUT(in::kGussetSpacing) > 0.0f) word(lug::kGussetSpacing) = RAW_INPUT(in::kGussetSpacing);
    if (RAW_INPUT(in::kGussetEdgeOffset) > 0.0f) word(lug::kGussetEdgeOffset) = RAW_INPUT(in::kGussetEdgeOffset);
    if (RAW_INPUT(in::kGussetHeight) > 0.0f) word(lug::kGussetHeight) = RAW_INPUT(in::kGussetHeight);
    word(lug::kArm) = g.pad + word(lug::kProjection);
    g.edge = RAW_INPUT(in::kLugLeverReduction) > 0.0f ? RAW_INPUT(in::kLugLeverReduction) : 0.2f * word(lug::kArm);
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
        if (!given && LUG_FLAGS(lugf::kMomentPlate) != 0) {
            if (pad_increments < kPadIncrementLimit) {
                ++pad_increments;
                g.pad += RUN_CONTROL(rc::kRound1);
                word(lug::kPlateThickness) = g.pad;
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
        const bool sized = LUG_FLAGS(lugf::kBasePlate) == 0 && LUG_FLAGS(lugf::kGussetStress) == 0 &&
                           LUG_FLAGS(lugf::kGussetBuckling) == 0 && LUG_FLAGS(lugf::kMomentPlate) == 0;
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
    const std::string dims = "DIMA= " + v(word(lug::kBoltRadius)) + " DIMB= " + v(word(lug::kBaseWidth)) +
                             " DIMD= " + v(word(lug::kBaseDepth));
    ornith_console_line(dims.c_str());
    ornith_console_line(dims.c_str());
    ornith_console_line(("DIME= " + v(word(lug::kLeverReduction)) + " DIMF= " + v(word(lug::kGussets)) +
                         " DIMG= " + v(word(lug::kGussetPlate)))
                            .c_str());
    ornith_console_line(("DIMH= " + v(word(lug::kBoltHoleEdge))).c_str());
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

namespace {

// The bracket lugs' load: the lugs present (four when none is given), the
// exchanger's weight with a tenth added, and each lug's share of it.
struct LugLoad {
    float lugs = 0.0f;
    float weight_plus = 0.0f;
    float per_lug = 0.0f;
};

LugLoad lug_load() {
    LugLoad load;
    for (int j = comp::kSupportFirst; j <= comp::kSupportFirst + 3; ++j)
        if (ZMAT(j) > 0.0f) load.lugs += 1.0f;
    if (load.lugs == 0.0f) load.lugs = 4.0f;
    load.weight_plus = 1.1f * ZDIMA(slot::kExchanger);
    load.per_lug = load.weight_plus / load.lugs;
    return load;
}

// Shell and lug allowables and the lug's modulus at the shell side's design
// temperature.
struct LugAllowables {
    float temperature, shell, lug, modulus;
};

LugAllowables lug_allowables() {
    const float t = ZNO(slot::kShellSide);
    // Braced initialisers run in order: the lookups keep their sequence.
    return {t, property(prop::kAllowable, ZMAT(comp::kShell), t),
            property(prop::kAllowable, ZMAT(comp::kSupportFirst), t),
            property(prop::kModulus, ZMAT(comp::kSupportFirst), t) * 1.0e6f};
}

// The first standard size that carries the lug's load; the largest, with a
// warning, when none does.
void choose_size(Lug& g, float per_lug) {
    // The size tables rate the lugs in newtons, whatever the run's force unit.
    const std::int64_t size = lug_size_for(per_lug * newtons_per_force_unit(), g.series);
    g.size = size > 0 ? size : kLugSizes;
    if (size == 0) warn(msg::kLugWeightAboveLargest);
    word(lug::kLugSize) = static_cast<float>(g.size);
}

// The pad given; none when given negative, as thick as the shell when not given.
float pad_thickness(float shell_thickness) {
    const float given = RAW_INPUT(in::kLugPadThickness);
    return given < 0.0f ? 0.0f : (given > 0.0f ? given : shell_thickness);
}

// Distance of the bolt hole from the base plate's edge: the one given, else
// the standard 30 mm.
float bolt_hole_edge(const Lug& g) {
    float hole = RAW_INPUT(in::kBoltHoleEdgeDistance);
    if (hole < 0.0f) hole = 0.0f;
    if (hole == 0.0f) hole = kDefaultBoltHoleMm / g.conv;
    return hole;
}

// The lug check's parameter words.
void set_check_words(const Lug& g, const LugLoad& load, const LugAllowables& allow, float shell_thickness,
                     float hole) {
    word(lug::kShellAllowable) = allow.shell;
    word(lug::kSupportStress) = allow.lug;
    // A mill tolerance switched off (negative) takes nothing off the shell.
    const float tolerance = COMPONENT_WORKAREA(dcb::kMillTolerance);
    word(lug::kShellTolerance) = tolerance > 0.0f ? tolerance : 0.0f;
    word(lug::kShellCorrosion) = COMPONENT_WORKAREA(dcb::kCorrosion);
    word(lug::kWord105) = 0.0f;
    word(lug::kGivenAllowance) = RAW_INPUT(in::kLugAllowanceWord6) > 0.0f ? RAW_INPUT(in::kLugAllowanceWord6) : 0.0f;
    word(lug::kStressDivisor) =
        RAW_INPUT(in::kSupportStressDivisor) > 0.0f ? RAW_INPUT(in::kSupportStressDivisor) : 2.0f;
    word(lug::kLoadPerLug) = load.per_lug;
    word(lug::kLeverArm) = g.pad + word(lug::kProjection) - g.edge;
    word(lug::kShellPressure) = SS_DESIGN_PRESSURE();
    word(lug::kShellThickness) = shell_thickness;
    word(lug::kShellOutsideDiameter) = ZOD(comp::kShell);
    word(lug::kPlateThickness) = g.pad;
    word(lug::kGussetCount) = 2.0f;
    word(lug::kSupportModulus) = allow.modulus;
    word(lug::kLugCount) = load.lugs;
    word(lug::kBaseEdgeDistance) = hole;
    word(lug::kDesignTemperature) = allow.temperature;
}

// Results: record 1's words of the lug designed.
void set_result_words(const Lug& g, const LugLoad& load, const LugAllowables& allow, float shell_thickness,
                      float hole) {
    word(lug::kLugLoad) = load.per_lug;
    word(lug::kWeightWithMargin) = load.weight_plus;
    word(lug::kLugsUsed) = load.lugs;
    word(lug::kShellWall) = shell_thickness;
    word(lug::kShellAllowableUsed) = allow.shell;
    word(lug::kLugAllowableUsed) = allow.lug;
    word(lug::kBoltRadius) = ZOD(comp::kShell) / 2.0f + g.pad + word(lug::kProjection);
    word(lug::kBaseWidth) = word(lug::kBasePlateWidth);
    word(lug::kHalfBaseWidth) = word(lug::kBasePlateWidth) / 2.0f;
    word(lug::kBaseDepth) = word(lug::kProjection);
    word(lug::kLeverReduction) = g.edge;
    word(lug::kGussets) = 2.0f;
    word(lug::kGussetPlate) = word(lug::kGussetThickness);
    word(lug::kBoltHoleEdge) = hole;
}

// The support-dimension slot, and the heights of the supports: a support
// given its own height stands at it.
void set_support_slot() {
    const int s = slot::kSupportDetails;
    const bool first_pass = !(ZOD(s) > 0.0f);
    ZMAT(s) = word(lug::kBoltRadius);
    ZOD(s) = word(lug::kBaseWidth);
    ZTKS(s) = word(lug::kHalfBaseWidth);
    ZNO(s) = word(lug::kBaseDepth);
    ZDIMA(s) = word(lug::kLeverReduction);
    ZDIMB(s) = word(lug::kGussets);
    ZDIMC(s) = word(lug::kGussetPlate);
    ZDIMD(s) = word(lug::kBoltHoleEdge);
    for (int j = comp::kSupportFirst; j <= comp::kSupportFirst + 3; ++j) {
        if (!(ZDIMH(j) > 0.0f)) continue;
        ZDIME(j) = ZDIMH(j);
        ZMAT(s) = word(lug::kBoltRadius) = ZDIMH(j);
    }
    if (first_pass) {
        for (int j = comp::kSupportFirst; j <= comp::kSupportFirst + 3; ++j) {
            if (ZMAT(j) > 0.0f) ZTKS(j) = word(lug::kGussetThickness);
            ZDIME(j) = ZMAT(s);
        }
    }
}

// Record 2's copies of the materials and the slot, then section 47 stored.
void store_lug_section(float temperature) {
    const int s = slot::kSupportDetails;
    word(lug::kLugMaterial) = ZMAT(comp::kSupportFirst);
    word(lug::kPadThicknessUsed) = ZDIMJ(comp::kRearHeadCover);
    word(lug::kShellOutside) = ZOD(comp::kShell);
    word(lug::kShellMaterial) = ZMAT(comp::kShell);
    word(lug::kTemperatureUsed) = temperature;
    word(lug::kSlotBoltRadius) = ZMAT(s);
    word(lug::kSlotBaseWidth) = ZOD(s);
    word(lug::kSlotBaseDepth) = ZNO(s);
    word(lug::kSlotLeverReduction) = ZDIMA(s);
    word(lug::kSlotGussetPlate) = ZDIMC(s);
    word(lug::kSlotBoltHoleEdge) = ZDIMD(s);
    word(lug::kSlotHalfBaseWidth) = ZTKS(s);
    ZDIMF(s) = word(lug::kGussetWidth);
    ZDIMG(s) = word(lug::kGussetSpacing);
    std::int64_t not_stored = 0;
    DSKIO(store::kStore, store::kFromRecord, kLugRecords, kLugSection, not_stored);
}

}  // namespace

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
    const LugLoad load = lug_load();
    const LugAllowables allow = lug_allowables();
    choose_size(g, load.per_lug);

    const float shell_thickness = ZTKS(comp::kShell);
    g.pad = pad_thickness(shell_thickness);
    load_dimensions(g, shell_thickness);
    const float hole = bolt_hole_edge(g);
    set_check_words(g, load, allow, shell_thickness, hole);

    if (g.pad != 0.0f)
        check_and_enlarge(g, dimensions_given());
    else
        warn(msg::kLugWithoutPadNoCheck, 3);

    CURRENT_COMPONENT() = saved_component;
    if (g.pad > 0.0f && !(ZDIMJ(comp::kRearHeadCover) > 0.0f)) ZDIMJ(comp::kRearHeadCover) = g.pad;

    set_result_words(g, load, allow, shell_thickness, hole);
    set_support_slot();
    trace(g, load.lugs, load.weight_plus, load.per_lug);
    store_lug_section(allow.temperature);
}
