#include "exchange/tubesheet_collectors.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/tubesheet_results.h"
#include "exchange/collector_support.h"
#include "services/result_writers.h"

using collect::present;
using collect::read_section;
using collect::RecordTable;
using collect::section_word;
using collect::whole;

namespace {

// Words of a stored tubesheet section: fixed tubesheets keep the TEMA
// results of their own calculation further on in the section.
struct TubesheetWords {
    int minimum, bending, shear, flanged_extension, effective_front, effective_rear;
};
constexpr TubesheetWords kFixedWords{443, 427, 428, 429, 433, 434};
constexpr TubesheetWords kRemovableWords{97, 73, 74, 75, 61, 61};
constexpr int kLigamentEfficiencyWord = 380;

// Rows of the work table, one key each; position j is tubesheet 10 + j.
enum Row {
    kDiameter = 1,
    kTemaMinimum,
    kTemaBending,
    kTemaShear,
    kTemaFlangedExtension,
    kTemaEffective,
    kCodeThickness,
    kShellSideCorrosion,
    kTubeSideCorrosion,
    kRecess,
    kActualThickness,
    kCladding,
    kShellSideLand,
    kWeldLeg,
    kTotalThickness,
};

// The rear end of a U-tube bundle (input item 202).
bool u_tube_rear() { return RAW_INPUT(in::kRearEndCode) == 7.0f; }


}  // namespace

void B_RTSHT() {
    const RecordTable table(10, 200);
    for (int w = 1; w <= 500; ++w) COMPONENT_WORKAREA(w) = 0.0f;
    const bool fixed = EXCHANGER_TYPE() == static_cast<float>(exch::kFixed);
    const TubesheetWords& words = fixed ? kFixedWords : kRemovableWords;
    const std::int64_t double_type = whole(ZDIMI(slot::kKettleReducer));

    for (int c = comp::kFrontTubesheet; c <= comp::kRearTubesheet; ++c) {
        if (!present(c)) continue;
        const int j = c - 10;
        read_section(c);  // a section never stored reads as zeros
        table(kDiameter, j) = ZOD(c);
        table(kTemaMinimum, j) = section_word(words.minimum);
        table(kTemaBending, j) = section_word(words.bending);
        table(kTemaShear, j) = section_word(words.shear);
        table(kTemaFlangedExtension, j) = section_word(words.flanged_extension);
        table(kTemaEffective, j) = section_word(j == 1 ? words.effective_front : words.effective_rear);
        table(kCodeThickness, j) = ZDIMF(c + 4);
        table(kShellSideCorrosion, j) = j == 1 ? ZDIMA(slot::kTubesheetShellSide) : ZDIMB(slot::kTubesheetShellSide);
        table(kTubeSideCorrosion, j) = j == 1 ? ZDIMA(slot::kTubesheetTubeSide) : ZDIMB(slot::kTubesheetTubeSide);
        table(kRecess, j) = ZDIMC(c);
        // A double tubesheet is as thick as its two plates (and, type 2,
        // their connecting ring) together.
        float actual = fixed ? ZARR26(c + 4) : ZTKS(c);
        if (double_type == 3) actual = ZARR18(c) + ZARR18(c + 2);
        if (double_type == 2) actual = ZARR18(c) + ZARR18(c + 2) + ZARR21(c);
        table(kActualThickness, j) = actual;
        table(kCladding, j) = ZTKS(c + 4);
        table(kShellSideLand, j) =
            (u_tube_rear() && ZTYP(comp::kShell) == 20.0f) ? ZDIMF(comp::kFrontTubesheet) : ZDIMF(c);
        table(kWeldLeg, j) = ZDIMI(cmw::kWeldLeg);
        table(kTotalThickness, j) = ZARR25(c + 4);
    }

    constexpr std::pair<const char*, int> kKeys[] = {
        {"ArTubShDiam", kDiameter},
        {"ArTubShTEMAMinThk", kTemaMinimum},
        {"ArTubShTEMABendThk", kTemaBending},
        {"ArTubShTEMAShearThk", kTemaShear},
        {"ArTubShTEMAFlngExtThk", kTemaFlangedExtension},
        {"ArTubShTEMAEffThk", kTemaEffective},
        {"ArTubShCodeThk", kCodeThickness},
        {"ArTubShSSCorrAll", kShellSideCorrosion},
        {"ArTubShTSCorrAll", kTubeSideCorrosion},
        {"ArTubShRecThk", kRecess},
        {"ArTubShActThk", kActualThickness},
        {"ArTubShCladThk", kCladding},
        {"ArTubShTotalThk", kTotalThickness},
        {"ArTubShSSLand", kShellSideLand},
        {"ArTubShWeldLegSize", kWeldLeg},
    };
    for (const auto& [key, row] : kKeys) write_result_real_array(key, table.row(row), 2);
    // The section read last: the rear tubesheet's when there is one.
    write_result_real("TEMALigEffEta", section_word(kLigamentEfficiencyWord));

    // The flanged extension as the code analysis requires it.
    float code_extension[2] = {0.0f, 0.0f};
    if (DESIGN_CODE() <= 1.0f) {
        code_extension[0] = TSR_TEMAX(1);
        code_extension[1] = TSR_TEMAX(2);
    } else if (DESIGN_CODE() == 4.0f) {
        code_extension[0] = TSR_ASME_TABLE(tsr::kAsmeFlangedExtensionRow, 1);
        code_extension[1] = TSR_ASME_TABLE(tsr::kAsmeFlangedExtensionRow, 2);
        if (u_tube_rear()) {
            // One tubesheet: the larger of the two values.
            code_extension[0] = std::max(code_extension[0], code_extension[1]);
            code_extension[1] = 0.0f;
        }
    }
    if (RAW_INPUT(in::kBodyFlangeLocationOff) == 1.0f) code_extension[0] = code_extension[1] = 0.0f;
    write_result_real_array("ArTubShCodeFlngExtThk", code_extension, 2);

    write_result_int("TubeType", ZTYP(comp::kTubes) > 1.0f ? 2 : 1);
    write_result_real("TubePasses", ZDIMC(slot::kTubeSide));
    write_result_real("TubeOD", ZOD(comp::kTubes));
    write_result_real("TubeWallThk", ZTKS(comp::kTubes));
    write_result_real("TubeNum", ZNO(comp::kTubes));
    write_result_real("TubeLen", ZDIMB(comp::kTubes));
    write_result_real("TubePitch", ZDIMA(comp::kTubes));
    // Layout angle of the tube pattern, in degrees.
    const float layout = ZDIMC(comp::kTubes);
    float angle = 0.0f;
    if (layout <= 1.0f) angle = 30.0f;
    else if (layout == 2.0f) angle = 60.0f;
    else if (layout == 3.0f) angle = 90.0f;
    else if (layout == 4.0f) angle = 45.0f;
    write_result_real("TubePattern", angle);
    write_result_real("TubeOTL", ZDIMI(comp::kTubes));
    write_result_real("TubeToTshJntType", ZDIMD(comp::kTubes));

    // Double tubesheets: the outer plates 11, 12 and the inner ones 13, 14.
    const float double_kind = ZDIMI(slot::kKettleReducer);
    if (!(double_kind >= 2.0f && double_kind <= 4.0f)) return;
    const auto four = [](std::string_view key, auto value_of) {
        float values[4];
        for (int i = 1; i <= 4; ++i) values[i - 1] = value_of(10 + i);
        write_result_real_array(key, values, 4);
    };
    four("ArDblTubShOD", [](int c) { return ZOD(c); });
    four("ArDblTubShTEMABend", [](int c) { return ZARR24(c); });
    four("ArDblTubShTEMAShear", [](int c) { return ZARR25(c); });
    four("ArDblTubShFlngExt", [](int c) { return ZARR16(c); });
    four("ArDblTubShTEMAMin", [](int c) { return ZARR17(c); });
    four("ArDblTubShCodeThk", [](int c) { return ZARR26(c); });
    four("ArDblTubShCorrAllSS", [](int c) { return ZARR23(c); });
    four("ArDblTubShCorrAllTS", [](int c) { return ZARR22(c); });
    four("ArDblTubShRecess", [](int c) { return ZDIMC(c); });
    four("ArDblTubShThk", [](int c) { return ZARR18(c); });
    four("ArDblTubShCladThk", [](int c) { return c <= 12 ? ZTKS(c + 4) : 0.0f; });
    write_result_real("DblTshType", double_kind);
    // The gap at each end; a U-tube bundle has only the front one.
    const float rear = u_tube_rear() ? 0.0f : 1.0f;
    const float gap_thickness[2] = {TUBESHEET_THERMAL_DATA(dt::kRingThickness),
                                    rear * TUBESHEET_THERMAL_DATA(dt::kRingThickness)};
    const float gap_width[2] = {TUBESHEET_THERMAL_DATA(dt::kGap), rear * TUBESHEET_THERMAL_DATA(dt::kGap)};
    write_result_real_array("ArDblTubShGapThk", gap_thickness, 2);
    write_result_real_array("ArDblTubShGapWidth", gap_width, 2);
}
