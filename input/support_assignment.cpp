#include "input/support_assignment.h"

#include <cstdint>
#include <cstring>

#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "services/file_opener.h"
#include "services/file_units.h"
#include "services/message_recorder.h"
#include "services/rounding.h"

namespace {


// Distance A of the supports 48 to 50 of a vertical vessel: kept from pass to
// pass of a run, changed only by input items 1416 or 1349.
float g_vertical_distance = 0.0f;
const RunReset reset_support_distance{[] { g_vertical_distance = 0.0f; }};

void report_table_unused(float why, float diameter) {
    const float saved = CURRENT_COMPONENT();
    CURRENT_COMPONENT() = static_cast<float>(comp::kSupportFirst);
    B_MESSAG(msg::kSaddleTableUnused, msg::kWarning, 0, 0, 0, why, diameter, 0.0f, 0.0f);
    CURRENT_COMPONENT() = saved;
}

// Reads record 1 of the standard saddle table into `values`; false when the
// file cannot be opened or does not hold the whole record.
bool read_saddle_table(float (&values)[kSaddleTableValues]) {
    std::int64_t status = 0;
    B_OPENF(1, kSaddleTableUnit, "N_HORSUP", "PDA", 4, kSaddleTableBytes, 0, "DUDVUWZZ", status);
    bool read = false;
    if (status == 0) {
        unsigned char bytes[kSaddleTableBytes] = {};
        read = read_direct(kSaddleTableUnit, 1, bytes, kSaddleTableBytes) == kIoOk;
        for (int v = 0; v < kSaddleTableValues; ++v) {
            const unsigned char* b = bytes + 4 * v;
            const std::uint32_t bits = static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
                                       static_cast<std::uint32_t>(b[2]) << 16 |
                                       static_cast<std::uint32_t>(b[3]) << 24;
            std::memcpy(&values[v], &bits, sizeof bits);
        }
    }
    B_OPENF(2, kSaddleTableUnit, "N_HORSUP", "PDA", 4, kSaddleTableBytes, 0, "DUDVUWZZ", status);
    return read;
}

// The standard saddle of the vessel's diameter. The rows are in ascending
// order of their smallest diameter; the row is the count of filled rows that
// the diameter reaches, the first row counting as the second. A diameter below
// every row, or a table that cannot be read, leaves the slots to the input.
void take_standard_saddle() {
    const float input_units = ZTKS(slot::kShellSide);
    // Factor from the table's unit (word 101: 1 inch, 2 millimetre) to the input's.
    float g = input_units >= 2.0f ? 25.4f : 1.0f;
    if (RUN_CONTROL(rc::kTableUnitSelector) == 2.0f) g = input_units >= 2.0f ? 1.0f : 0.03937008f;

    float diameter = 0.0f;
    const float shell_type = ZTYP(comp::kShell);
    if (shell_type >= 60.0f && shell_type <= 69.0f) {
        diameter = ZOD(comp::kKettleShell) / g;
        if (!(diameter > 0.0f)) diameter = (ZDIME(comp::kKettleShell) + g) / g;
    } else {
        for (float d : {ZOD(comp::kShell) / g, ZDIMH(comp::kShell) / g, ZDIMD(slot::kExchanger) / g, (ZDIME(slot::kExchanger) + g) / g}) {
            if (d > 0.0f) {
                diameter = d;
                break;
            }
        }
    }

    float values[kSaddleTableValues] = {};
    if (!read_saddle_table(values)) {
        report_table_unused(1.0f, diameter);
        return;
    }
    // Only filled rows count: a table of fewer than eight rows leaves the rest
    // zero, and an empty row is no saddle of any diameter.
    int row = 0;
    for (int r = 1; r <= kSaddleTableRows; ++r) {
        const float* v = values + 10 * (r - 1);
        bool filled = false;
        for (int k = 0; k < 10; ++k) filled = filled || v[k] != 0.0f;
        if (filled && v[0] <= diameter) ++row;
    }
    if (row == 1) row = 2;
    if (row == 0) {
        report_table_unused(2.0f, diameter);
        return;
    }
    const float* v = values + 10 * (row - 1);  // v[0] is value 1 of the row
    ZTKS(comp::kSupportA) = v[1] * g;
    ZOD(slot::kSupportDetails) = v[2] * g;
    ZNO(slot::kSupportDetails) = v[3] * g;
    ZDIMB(slot::kSupportDetails) = v[4];  // the number of gussets
    ZDIMC(slot::kSupportDetails) = v[5] * g;
    ZDIMD(slot::kSupportDetails) = v[6] * g;
    ZDIMA(slot::kSupportDetails) = v[7] * g;
    ZTKS(slot::kSupportDetails) = v[8] * g;
    ZDIMJ(comp::kRearHeadCover) = v[9] * g;
}

// The first of two items that is given, into a slot that is not.
void fill(float& slot, std::int64_t first, std::int64_t second) {
    if (slot > 0.0f) return;
    if (RAW_INPUT(first) > 0.0f)
        slot = RAW_INPUT(first);
    else if (RAW_INPUT(second) > 0.0f)
        slot = RAW_INPUT(second);
}

void vertical_supports() {
    // Count: item 98, else four on a shell of 24 in and more, two below, one
    // for support kind 4.
    const float f = ZTKS(slot::kShellSide) > 1.0f ? 25.4f : 1.0f;
    float count = RAW_INPUT(in::kSupportCount);
    if (!(RAW_INPUT(in::kSupportCount) > 0.0f)) {
        count = ZOD(comp::kShell) >= 24.0f * f ? 4.0f : 2.0f;
        if (RAW_INPUT(in::kVerticalSupportType) == 4.0f) count = 1.0f;
    }
    if (RAW_INPUT(in::kSupportOption) > 2.0f) RAW_INPUT(in::kSupportOption) = 2.0f;

    ZMAT(comp::kSupportA) = RAW_INPUT(in::kSupportMaterial);
    ZNO(comp::kSupportA) = RAW_INPUT(in::kLugCount) == 0.0f ? 4.0f : RAW_INPUT(in::kLugCount);
    ZDIMB(comp::kSupportA) = RAW_INPUT(in::kLugAngle);
    ZTYP(comp::kSupportA) = 82.0f;
    ZDIMC(comp::kSupportA) = RAW_INPUT(in::kSupportOption);

    fill(ZTKS(comp::kSupportA), 1418, 1329);
    fill(ZOD(slot::kSupportDetails), 1419, 1327);
    fill(ZNO(slot::kSupportDetails), 1420, 1328);
    fill(ZDIMB(slot::kSupportDetails), 1422, 1334);
    fill(ZDIMC(slot::kSupportDetails), 1421, 1335);
    fill(ZDIMD(slot::kSupportDetails), 1423, 1338);
    fill(ZDIMA(slot::kSupportDetails), 1424, 1340);
    if (!(ZTKS(slot::kSupportDetails) > 0.0f)) ZTKS(slot::kSupportDetails) = RAW_INPUT(in::kBoltHoleDistance);

    ZDIMJ(comp::kRearHeadCover) = RAW_INPUT(in::kLugPadThickness);
    if (RAW_INPUT(in::kSaddleWearPlateThickness) > 0.0f && ZDIMC(slot::kExchanger) <= 1.0f) ZDIMJ(comp::kRearHeadCover) = RAW_INPUT(in::kSaddleWearPlateThickness);

    if (!(RAW_INPUT(in::kVerticalSupportSpacing) > 0.0f) && RAW_INPUT(in::kFirstSaddlePosition) > 0.0f) {
        g_vertical_distance = ZDIMA(comp::kSupportA) = RAW_INPUT(in::kVerticalSupportSpacing) = RAW_INPUT(in::kFirstSaddlePosition);
        RAW_INPUT(in::kFirstSaddlePosition) = 0.0f;
    }
    if (RAW_INPUT(in::kVerticalSupportSpacing) > 0.0f) {
        g_vertical_distance = ZDIMA(comp::kSupportA) = RAW_INPUT(in::kVerticalSupportSpacing);
        RAW_INPUT(in::kFirstSaddlePosition) = 0.0f;
    }
    ZDIMH(comp::kSupportA) = RAW_INPUT(in::kLugBaseDepth) > 0.0f ? RAW_INPUT(in::kLugBaseDepth) : RAW_INPUT(in::kLugBaseDistance);

    struct Further {
        int support;
        bool present;
        float angle, default_angle;
    };
    const Further further[] = {{48, count > 1.0f, RAW_INPUT(in::kSecondSupportAngle), 180.0f},
                               {49, RAW_INPUT(in::kThirdSupportAngle) > 0.0f || count > 2.0f, RAW_INPUT(in::kThirdSupportAngle), 90.0f},
                               {50, RAW_INPUT(in::kFourthSupportAngle) > 0.0f || count > 2.0f, RAW_INPUT(in::kFourthSupportAngle), 270.0f}};
    for (const Further& s : further) {
        if (!s.present) continue;
        const int j = s.support;
        ZMAT(j) = RAW_INPUT(in::kSupportMaterial);
        ZNO(j) = RAW_INPUT(in::kLugCount) == 0.0f ? 4.0f : RAW_INPUT(in::kLugCount);
        ZTYP(j) = 82.0f;
        ZDIMC(j) = RAW_INPUT(in::kSupportOption);
        ZTKS(j) = RAW_INPUT(in::kSaddleBasePlateThickness);
        ZDIMA(j) = g_vertical_distance;
        ZDIMH(j) = RAW_INPUT(in::kLugBaseDistance);
        // The second support stands opposite the first unless placed; the
        // third and fourth at 90 and 270 degrees.
        ZDIMB(j) = (j == 48 ? s.angle == 0.0f : !(s.angle > 0.0f)) ? s.default_angle : s.angle;
    }
}

void saddles(float kind) {
    ZMAT(comp::kSupportA) = ZMAT(comp::kSupportB) = RAW_INPUT(in::kSupportMaterial);
    if (!(RAW_INPUT(in::kSupportMaterial) > 0.0f)) return;
    if (RAW_INPUT(in::kSaddleWordS) > 0.0f) ZDIMS(comp::kSupportA) = ZDIMS(comp::kSupportB) = RAW_INPUT(in::kSaddleWordS);
    ZTYP(comp::kSupportA) = ZTYP(comp::kSupportB) = 81.0f;
    ZNO(comp::kSupportA) = RAW_INPUT(in::kFirstSaddleLocation) > 0.0f ? RAW_INPUT(in::kFirstSaddleLocation) : 3.5f;
    ZNO(comp::kSupportB) = RAW_INPUT(in::kSecondSaddleLocation) > 0.0f ? RAW_INPUT(in::kSecondSaddleLocation) : (RAW_INPUT(in::kRearEndCode) == 7.0f ? 7.0f : 6.5f);
    if (RAW_INPUT(in::kSupportOption) == 3.0f || RAW_INPUT(in::kSupportOption) == 0.0f) {
        ZDIMC(comp::kSupportA) = 2.0f;
        ZDIMC(comp::kSupportB) = 1.0f;
    } else if (RAW_INPUT(in::kSupportOption) == 4.0f) {
        ZDIMC(comp::kSupportA) = 1.0f;
        ZDIMC(comp::kSupportB) = 2.0f;
    }
    float angle = B_ROUND(RAW_INPUT(in::kSaddleContactAngle), -1.0f, 1.0f);
    if (!(angle > 0.0f)) angle = 180.0f;
    ZDIMB(comp::kSupportA) = ZDIMB(comp::kSupportB) = angle;
    ZDIMA(comp::kSupportA) = RAW_INPUT(in::kFirstSaddlePosition);
    ZDIMA(comp::kSupportB) = RAW_INPUT(in::kSecondSaddlePosition);
    ZDIMH(comp::kSupportA) = ZDIMH(comp::kSupportB) = RAW_INPUT(in::kLugBaseDistance);
    ZDIMJ(comp::kFrontHeadCylinder) = RAW_INPUT(in::kSaddleContactAngleGiven);

    if (kind == 4.0f) {
        // A stacked pair: saddles 49 and 50 under 47 and 48.
        for (int j : {49, 50}) {
            ZDIMS(j) = RAW_INPUT(in::kSaddleWordS);
            ZMAT(j) = RAW_INPUT(in::kSupportMaterial);
            ZTYP(j) = 81.0f;
            ZNO(j) = ZNO(j - 2);
            ZDIMC(j) = ZDIMC(j - 2);
            ZDIMB(j) = 0.0f;
            ZDIMA(j) = RAW_INPUT(j == 49 ? in::kFirstSaddlePosition : in::kSecondSaddlePosition);
            ZDIMH(j) = RAW_INPUT(in::kLugBaseDistance);
            ZTKS(j) = RAW_INPUT(in::kSaddleBasePlateThickness);
        }
    }

    auto take = [](float& slot, std::int64_t id) {
        if (!(slot > 0.0f)) slot = RAW_INPUT(id);
    };
    take(ZOD(slot::kSupportDetails), 1327);
    take(ZNO(slot::kSupportDetails), 1328);
    take(ZTKS(comp::kSupportA), 1329);
    ZTKS(comp::kSupportB) = ZTKS(comp::kSupportA);
    take(ZDIMB(slot::kSupportDetails), 1334);
    take(ZDIMC(slot::kSupportDetails), 1335);
    take(ZDIMD(slot::kSupportDetails), 1338);
    take(ZDIMA(slot::kSupportDetails), 1340);
    take(ZTKS(slot::kSupportDetails), 1342);
    take(ZOD(slot::kSupportDetails), 1344);
    take(ZNO(slot::kSupportDetails), 1345);
    take(ZDIMJ(comp::kRearHeadCover), 1346);
}

// Lifting lugs: six entries of a position value (8: above 0 up to 2.5, 9:
// below 7.5, 10: from 7.5 on) and a second value; the first entry of a
// position fills ZDIMC/ZDIMD, a later one ZDIME/ZDIMF. An entry without a
// position value belongs to position 9, the lugs on the shell, which the lug
// design always sizes: the lug material is on it from here on, so the design
// basis turns a material code into its material and the material check sees
// the number. An entry that gives neither value writes no dimensions: its
// zeros would wipe a second lug given before it.
void lifting_lugs() {
    for (int i = 1; i <= 6; ++i) {
        const float v = RAW_INPUT(1518 + 10 * i);
        const float w = RAW_INPUT(1519 + 10 * i);
        const int p = (v > 0.0f && v <= 2.5f) ? 8 : (v < 7.5f ? 9 : 10);
        ZMAT(p) = RAW_INPUT(in::kLiftingLugMaterial);
        if (!(v > 0.0f) && !(w > 0.0f)) continue;
        if (!(ZDIMC(p) > 0.0f)) {
            ZDIMC(p) = v;
            ZDIMD(p) = w;
        } else {
            ZDIME(p) = v;
            ZDIMF(p) = w;
        }
    }
}

}  // namespace

void B_ASGSUP() {
    const float layout = ZDIMC(slot::kExchanger);  // 2 vertical

    // Support kind (-1: no supports).
    float kind = 0.0f;
    if (RAW_INPUT(in::kVerticalSupportType) == -1.0f || (RAW_INPUT(in::kVerticalSupportType) > 0.0f && layout < 2.0f)) kind = ZDIMK(slot::kTubesheetTubeSide) = RAW_INPUT(in::kVerticalSupportType);
    if (RAW_INPUT(in::kSupportTypeOverride) == -1.0f || (RAW_INPUT(in::kSupportTypeOverride) > 0.0f && layout < 2.0f)) kind = ZDIMK(slot::kTubesheetTubeSide) = RAW_INPUT(in::kSupportTypeOverride);
    if (layout == 2.0f) kind = ZDIML(slot::kTubesheetTubeSide) = RAW_INPUT(in::kVerticalSupportType);

    if (kind != -1.0f) {
        if (RUN_CONTROL(rc::kStandardSaddleTable) == 1.0f && layout <= 1.0f) take_standard_saddle();
        if (RAW_INPUT(in::kSupportMaterial) == 0.0f) RAW_INPUT(in::kSupportMaterial) = 1.0f;
        if (RAW_INPUT(in::kVesselOrientation) > 1.0f)
            vertical_supports();
        else
            saddles(kind);
    }
    if (RAW_INPUT(in::kLiftingLugNoMaterial) != -1.0f) lifting_lugs();
}
