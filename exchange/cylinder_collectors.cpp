#include "exchange/cylinder_collectors.h"

#include <cstdint>
#include <string>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/design_condition.h"
#include "common/interface_tables.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "exchange/collector_support.h"
#include "services/result_writers.h"

using collect::present;
using collect::read_section;
using collect::RecordTable;
using collect::section_word;
using collect::whole;

NozzleDesignatorBlock NOZZLE_DESIGNATORS;

static const RunReset reset_nozzle_designators{[] { NOZZLE_DESIGNATORS = {}; }};

namespace {

// Rows of the cylinder, kettle and belt tables.
enum ShellRow {
    kHeadTypeRow,
    kOdRow,
    kCalcRow,
    kTemaRow,
    kActualRow,
    kXrayRow,
    kJeRow,
    kCorrRow,
    kExtPresRow,
    kLengthRow,
    kMaxPressRow,
    kMinThkRow,
    kMaxLengthRow,
    kAdjThkRow,
};

// The head-type code the host receives for the code of a stored section
// (ellipsoidal, torispherical, hemispherical, ... in the host's numbering);
// 9 and 14 (special covers) only for the cylinders and covers; 0 for a code
// the host has no number for.
std::int64_t head_output_code(float stored, bool covers) {
    switch (whole(stored)) {
        case 1: return 1;
        case 2: return 3;
        case 3: return 4;
        case 4: return 2;
        case 5: return 13;
        case 6: return 6;
        case 7: return 5;
        case 8: return 7;
        case 9:
        case 14: return covers ? 14 : 0;
        default: return 0;
    }
}

// The radiography code of the stored section, raised to the code that
// applies to the minimum thickness when that governs.
float section_radiography() {
    float code = section_word(dcb::kRadiography);
    if (section_word(dcb::kExtMinimumThickness) > section_word(dcb::kRequiredThickness) &&
        section_word(dcb::kMinimumThicknessRadiography) > section_word(dcb::kRadiography))
        code = section_word(dcb::kMinimumThicknessRadiography);
    return code;
}

bool design_code_is(float code) { return DESIGN_CODE() == code; }

// Under design code 2 a part takes the radiography code of its side.
float side_radiography(int component) {
    const bool shell_side = collect::no_bundle() || component == 1 || component == 4 || component == 7 ||
                            (component >= 115 && component <= 117) || component == 126 || component == 127;
    return shell_side ? ZDIMB(slot::kShellSide) : ZDIMB(slot::kTubeSide);
}

void write_real_rows(const RecordTable& table, std::int64_t count,
                     std::initializer_list<std::pair<const char*, int>> keys) {
    for (const auto& [key, row] : keys) write_result_real_array(key, table.row(row), count);
}

}  // namespace

void B_RCOVC() {
    // Front head cover, front head cylinder, shell, rear head cylinder, rear
    // head cover, shell cover cylinder, shell cover, tubes.
    constexpr int kEntries[] = {5, 2, 1, 3, 6, 4, 7, 38};
    constexpr int kCount = 8;
    const RecordTable table(kCount, 240);
    float shell_thickness = 0.0f;
    float shell_adjusted = 0.0f;

    for (int n = 1; n <= kCount; ++n) {
        const int c = kEntries[n - 1];
        if (!present(c)) continue;
        for (int w = 1; w <= 50; ++w) COMPONENT_WORKAREA(w) = 0.0f;
        const bool stored = read_section(c);
        const bool cover = c >= 5 && c <= 7;
        // A special cover (head form 14) keeps its own joint efficiency.
        if (cover && ZARR23(c) == 14.0f) {
            COMPONENT_WORKAREA(dcb::kFormCode) = 14.0f;
            if (ZARR19(c + 43) == 1.0f) COMPONENT_WORKAREA(dcb::kJointEfficiency) = ZARR25(c + 43);
        }
        if (!stored && ZDIMI(c) != 1.0f) continue;

        table(kHeadTypeRow, n) = section_word(dcb::kFormCode);
        table(kOdRow, n) = section_word(dcb::kOutsideDiameter);
        table(kCalcRow, n) = section_word(dcb::kRequiredThickness);
        table(kTemaRow, n) = section_word(dcb::kTemaMinimum);
        table(kActualRow, n) = section_word(dcb::kThickness);

        // A high-pressure closure takes the place of the front head cover:
        // its thicknesses go into the cover's section for the report.
        if (c == comp::kFrontHeadCover && ZTYP(comp::kFrontHeadCylinder) == 34.0f) {
            table(kHeadTypeRow, n) = 1.0f;
            table(kOdRow, n) = ZOD(c);
            table(kCalcRow, n) = ZARR17(cmw::kClosurePlugNeeded);
            table(kActualRow, n) = ZARR18(cmw::kClosurePlugThickness);
            COMPONENT_WORKAREA(dcb::kFormCode) = 1.0f;
            COMPONENT_WORKAREA(dcb::kOutsideDiameter) = ZOD(c);
            COMPONENT_WORKAREA(dcb::kRequiredThickness) = ZARR17(cmw::kClosurePlugNeeded);
            COMPONENT_WORKAREA(dcb::kThickness) = ZARR18(cmw::kClosurePlugThickness);
            std::int64_t not_stored = 0;
            DSKIO(store::kStore, store::kFromWorkarea, 4, c, not_stored);
        }

        float xray = section_word(dcb::kRadiography);
        if (c <= 7 && ZARR22(c + 39) == 1.0f) xray = 3.0f;
        if (section_word(dcb::kExtMinimumThickness) > section_word(dcb::kRequiredThickness) &&
            section_word(dcb::kMinimumThicknessRadiography) > section_word(dcb::kRadiography))
            xray = section_word(dcb::kMinimumThicknessRadiography);
        if (c == comp::kTubes) xray = 0.0f;
        if (cover && ZTYP(c) == 1.0f) xray = 0.0f;
        if (design_code_is(2.0f)) xray = side_radiography(c);
        table(kXrayRow, n) = xray;

        table(kJeRow, n) = section_word(dcb::kJointEfficiency);
        table(kCorrRow, n) = section_word(dcb::kCorrosion) + section_word(dcb::kSecondPartCorrosion);
        table(kExtPresRow, n) = section_word(dcb::kExtPressure);
        table(kLengthRow, n) = section_word(dcb::kExtDesignLength);
        float max_pressure = section_word(dcb::kExtAllowable);
        if (c == comp::kTubes) ZARR22(cmw::kTubesMaxPressure) = max_pressure;
        float min_thickness = design_code_is(4.0f) ? 0.0f : section_word(dcb::kExtMinimumThickness);
        float max_length = section_word(dcb::kFinalLength);
        // Tubes of the second kind on: the caps of the tube rules.
        if (c == comp::kTubes && ZTYP(comp::kTubes) >= 2.0f) {
            if (ZARR23(comp::kTieRods) > 0.0f && ZARR23(comp::kTieRods) < max_pressure) max_pressure = ZARR23(comp::kTieRods);
            if (ZARR23(comp::kShellSideEnds) > 0.0f && ZARR23(comp::kShellSideEnds) < min_thickness && !design_code_is(4.0f))
                min_thickness = ZARR23(comp::kShellSideEnds);
            if (ZARR23(comp::kTubeSideEnds) > 0.0f && ZARR23(comp::kTubeSideEnds) < max_length) max_length = ZARR23(comp::kTubeSideEnds);
        }
        table(kMaxPressRow, n) = max_pressure;
        table(kMinThkRow, n) = min_thickness;
        table(kMaxLengthRow, n) = max_length;

        if (c == comp::kShell) {
            table(kAdjThkRow, n) = ZARR19(comp::kShell);
            shell_thickness = section_word(dcb::kThickness);
            shell_adjusted = ZARR19(comp::kShell);
        }

        // A flat cover given as it is: its own diameter and thickness.
        if (cover && ZTYP(c) == 1.0f && ZDIMI(c) == 1.0f) {
            table(kHeadTypeRow, n) = 1.0f;
            table(kOdRow, n) = ZOD(c);
            table(kActualRow, n) = ZTKS(c);
            table(kXrayRow, n) = 1.0f;
            table(kJeRow, n) = 1.0f;
            table(kCorrRow, n) = ZDIMA(slot::kTubeSide);
        }
    }

    std::int64_t head_types[7] = {};
    for (int n = 1; n <= 7; ++n) head_types[n - 1] = head_output_code(table(kHeadTypeRow, n), true);

    write_result_int_array("ArCovCylHeadType", head_types, 7);
    write_real_rows(table, kCount,
                    {{"ArCovCylOD", kOdRow},
                     {"ArCovCylCalcThk", kCalcRow},
                     {"ArCovCylTEMAThk", kTemaRow},
                     {"ArCovCylActualThk", kActualRow},
                     {"ArCovCylX-Ray", kXrayRow},
                     {"ArCovCylJE", kJeRow},
                     {"ArCovCylCorrAll", kCorrRow},
                     {"ArCovCylExtPres", kExtPresRow},
                     {"ArCovCylLength", kLengthRow},
                     {"ArCovCylMaxPress", kMaxPressRow},
                     {"ArCovCylMinThk", kMinThkRow},
                     {"ArCovCylMaxLength", kMaxLengthRow},
                     {"ArShlCylAdjThk", kAdjThkRow}});
    write_result_real("ShellThk", shell_thickness);
    write_result_real("ShellAdjThk", shell_adjusted);
    float channel = 0.0f;
    if (present(comp::kFrontHeadCylinder)) channel = ZTKS(comp::kFrontHeadCylinder);
    else if (present(comp::kFrontHeadCover)) channel = ZTKS(comp::kFrontHeadCover);
    write_result_real("ChannelThk", channel);
    float rear_head = 0.0f;
    if (present(comp::kRearHeadCylinder)) rear_head = ZTKS(comp::kRearHeadCylinder);
    else if (present(comp::kRearHeadCover)) rear_head = ZTKS(comp::kRearHeadCover);
    write_result_real("HdReCylActThk", rear_head);
}

void B_RKETB() {
    // Kettle reducer and kettle shell cylinder, then the belt components:
    // 117 as a vapour belt, 115 and 116 as distributor belts of two parts.
    constexpr int kEntries[] = {126, 127, 117, 115, 115, 116, 116};
    constexpr int kCount = 7;
    const RecordTable table(kCount, 300);

    for (int q = 1; q <= kCount; ++q) {
        const int c = kEntries[q - 1];
        if (!present(c)) continue;
        if (q == 3 && ZTYP(c) != 94.0f && ZTYP(c) != 95.0f) continue;
        if (q >= 4 && ZTYP(c) != 96.0f && ZTYP(c) != 97.0f) continue;
        if (!read_section(c)) continue;

        if (q == 5 || q == 7) {
            // The second part of a belt: its thicknesses and allowance.
            table(kCalcRow, q) = section_word(dcb::kSecondPartRequired);
            table(kActualRow, q) = section_word(dcb::kSecondPartThickness);
            table(kCorrRow, q) = section_word(dcb::kCorrosion);
            continue;
        }
        table(kHeadTypeRow, q) = section_word(dcb::kFormCode);
        table(kOdRow, q) = section_word(dcb::kOutsideDiameter);
        table(kCalcRow, q) = section_word(dcb::kRequiredThickness);
        table(kTemaRow, q) = section_word(dcb::kTemaMinimum);
        table(kActualRow, q) = section_word(dcb::kThickness);
        table(kXrayRow, q) = design_code_is(2.0f) ? ZDIMB(slot::kShellSide) : section_radiography();
        table(kJeRow, q) = section_word(dcb::kJointEfficiency);
        table(kCorrRow, q) = section_word(dcb::kCorrosion) + section_word(dcb::kSecondPartCorrosion);
        table(kExtPresRow, q) = section_word(dcb::kExtPressure);
        float length = section_word(dcb::kExtDesignLength);
        if (!(length > 0.0f) && (c == 115 || c == 116)) length = ZDIMD(c);
        table(kLengthRow, q) = length;
        table(kMaxPressRow, q) = section_word(dcb::kExtAllowable);
        table(kMinThkRow, q) = section_word(dcb::kExtMinimumThickness);
        table(kMaxLengthRow, q) = section_word(dcb::kFinalLength);
    }

    std::int64_t head_types[kCount] = {};
    for (int q = 1; q <= kCount; ++q) head_types[q - 1] = head_output_code(table(kHeadTypeRow, q), false);

    write_result_int_array("ArKetBeltHeadType", head_types, kCount);
    write_real_rows(table, kCount,
                    {{"ArKetBeltOD", kOdRow},
                     {"ArKetBeltCalcThk", kCalcRow},
                     {"ArKetBeltTEMAThk", kTemaRow},
                     {"ArKetBeltActualThk", kActualRow},
                     {"ArKetBeltX-Ray", kXrayRow},
                     {"ArKetBeltJE", kJeRow},
                     {"ArKetBeltCorrAll", kCorrRow},
                     {"ArKetBeltExtPres", kExtPresRow},
                     {"ArKetBeltLength", kLengthRow},
                     {"ArKetBeltMaxPress", kMaxPressRow},
                     {"ArKetBeltMinThk", kMinThkRow},
                     {"ArKetBeltMaxLength", kMaxLengthRow}});
}

void B_RNOZ() {
    enum NozzleRow {
        kNozOd,
        kNozId,
        kNozCalc,
        kNozMin,
        kNozActual,
        kPadOd,
        kPadThk,
        kNozCorr,
        kNozExtPres,
        kNozExtLength,
        kNozMaxExt,
        kProjection,
        kWeldLeg,
        kPadWeldLeg,
        kFlangeHeight,
    };
    const RecordTable table(10, 200);
    std::int64_t sides[10] = {};
    std::int64_t count = 0;

    for (int n = 1; n <= 10; ++n) {
        const int c = 60 + n;
        if (!present(c)) continue;
        if (!read_section(c)) continue;
        count = n;

        std::int64_t side = collect::nozzle_side(c);
        // A nozzle through the rear cover of a floating head in the tube side.
        if (ZNO(c) == 9.0f && ZDIMB(c) == 360.0f && EXCHANGER_TYPE() >= 3.0f && ZDIMC(slot::kTubeSide) == 1.0f &&
            ZTYP(comp::kRearEndFlange) == 2.0f)
            side = 2;
        sides[n - 1] = side;

        const std::string_view mark = collect::nozzle_mark(n);
        if (collect::is_blank(mark)) NOZZLE_DESIGNATORS.mark(n).assign(std::string(1, static_cast<char>('A' + n - 1)));
        else NOZZLE_DESIGNATORS.mark(n).assign(mark);

        const int pad = n + 90;
        if (ZOD(pad) < 0.0f) ZOD(pad) = 0.0f;
        table(kNozOd, n) = section_word(dcb::kOutsideDiameter);
        table(kNozCalc, n) = section_word(dcb::kRequiredThickness);
        // The German-notation codes have no TEMA minimum: the calculated wall.
        table(kNozMin, n) = CODE_FAMILY() == 3.0f ? section_word(dcb::kRequiredThickness)
                                                  : section_word(dcb::kTemaMinimum);
        table(kNozActual, n) = section_word(dcb::kThickness);
        table(kPadOd, n) = ZOD(pad);
        table(kPadThk, n) = ZTKS(pad);
        table(kNozCorr, n) = section_word(dcb::kCorrosion);
        table(kNozExtPres, n) = section_word(dcb::kExtPressure);
        table(kNozExtLength, n) = section_word(dcb::kExtDesignLength);
        table(kNozMaxExt, n) = section_word(dcb::kExtAllowable);
        float inside = section_word(dcb::kCorrodedInsideDiameter) - 2.0f * section_word(dcb::kCorrosion);
        if (!(inside > 0.0f))
            inside = section_word(dcb::kOutsideDiameter) - 2.0f * section_word(dcb::kThickness);
        table(kNozId, n) = inside;
        table(kProjection, n) = ZDIMG(c);
        table(kWeldLeg, n) = ZNO(pad);
        table(kPadWeldLeg, n) = ZDIMA(pad);
        table(kFlangeHeight, n) = ZARR19(n + 80);
    }

    write_result_text_array("ArNozDesignator", nozzle_designator_rows(), 3, count);
    write_result_int_array("ArNozShellTubes", sides, count);
    write_real_rows(table, count,
                    {{"ArNozOD", kNozOd},
                     {"ArNozID", kNozId},
                     {"ArNozCalThk", kNozCalc},
                     {"ArNozMinThk", kNozMin},
                     {"ArNozActThk", kNozActual},
                     {"ArNozRPOD", kPadOd},
                     {"ArNozRPThk", kPadThk},
                     {"ArNozCorrAll", kNozCorr},
                     {"ArNozExtPres", kNozExtPres},
                     {"ArNozLenExtPres", kNozExtLength},
                     {"ArNozMaxExtPres", kNozMaxExt},
                     {"ArNozProj", kProjection},
                     {"ArNozWeldLeg", kWeldLeg},
                     {"ArNozPadWallWeldLeg", kPadWeldLeg},
                     {"ArNozFlgHeight", kFlangeHeight}});
}

std::string nozzle_designator_rows() {
    std::string rows;
    for (int n = 1; n <= 10; ++n) rows += NOZZLE_DESIGNATORS.mark(n).view();
    return rows;
}
