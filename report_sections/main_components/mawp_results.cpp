#include "report_sections/main_components/mawp_results.h"

#include <string>

#include "common/component_master.h"
#include "common/fixed_array.h"
#include "common/mawp_table.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "services/message_recorder.h"
#include "services/result_writers.h"
#include "report_sections/main_components/mawp_summary.h"
#include "report_sections/frame/section_pattern.h"

// The words of a side's MAWP summary (results MAWPSumShl, MAWPSumTube).
namespace msum {
constexpr int kDesignPressure = 1;  // the side's design pressure with its static head
constexpr int kDesignMawp = 2;      // the least MAWP of the side's parts, design condition
constexpr int kTestMawp = 3;        // the same, new and cold
}  // namespace msum

namespace {

constexpr int kGoverningRows = 25;

struct GoverningList {
    int count = 0;
    std::string names;  // kGoverningRows texts of 24
    std::string sides;  // kGoverningRows texts of 1
    Array1<float, kGoverningRows> design_temperature, design_stress, design_mawp;
    Array1<float, kGoverningRows> test_temperature, test_stress, test_mawp;
    std::string design_marks, test_marks;

    GoverningList()
        : names(kGoverningRows * kComponentNameWidth, ' '),
          sides(kGoverningRows, ' '),
          design_marks(kGoverningRows, ' '),
          test_marks(kGoverningRows, ' ') {}
};

// The MAWP at design temperature of every component that has one; kept
// between calls, cleared for every run.
struct MawpResultsState {
    Array1<float, 200> all_design;
};
MawpResultsState state;
const RunReset reset_state{[] { state = {}; }};


}  // namespace

void B_OMAWPT() {
    for (int c = 1; c <= 200; ++c)
        if (MAWP_TABLE(c, mawp::kDesignMawp) != 0.0f) state.all_design(c) = MAWP_TABLE(c, mawp::kDesignMawp);

    MawpSideCodes sides;
    const MawpMinima m = mawp_side_pass(MawpSideStart::kResults, sides);
    const float factor = pressure_display_factor();

    GoverningList list;
    for (const MawpRow& row : mawp_rows(sides)) {
        if (row.of_opening) continue;  // its nozzle's row governs in its place
        const float design = MAWP_TABLE(row.values, mawp::kDesignMawp);
        const float test = MAWP_TABLE(row.values, mawp::kAmbientMawp);
        const char design_mark = mawp_mark(row.side, design, m.shell_design, m.tube_design);
        const char test_mark = mawp_mark(row.side, test, m.shell_test, m.tube_test);
        if (design_mark == ' ' && test_mark == ' ') continue;
        // A full list keeps its first 24 rows and the last governing row.
        if (list.count < kGoverningRows) ++list.count;
        const int i = list.count;
        const std::string_view name = frame_component_name(row.name);
        list.names.replace(static_cast<std::size_t>((i - 1) * kComponentNameWidth), kComponentNameWidth,
                           std::string(name).append(kComponentNameWidth - name.size(), ' '));
        list.sides[static_cast<std::size_t>(i - 1)] = mawp_side_letter(row.side);
        list.design_temperature(i) = MAWP_TABLE(row.values, mawp::kDesignTemperature);
        list.design_stress(i) = MAWP_TABLE(row.values, mawp::kDesignStress);
        list.design_mawp(i) = design * factor;
        list.design_marks[static_cast<std::size_t>(i - 1)] = design_mark;
        list.test_temperature(i) = MAWP_TABLE(row.values, mawp::kAmbientTemperature);
        list.test_stress(i) = MAWP_TABLE(row.values, mawp::kAmbientStress);
        list.test_mawp(i) = test * factor;
        list.test_marks[static_cast<std::size_t>(i - 1)] = test_mark;
    }

    // Design pressures with the static head, as input processing left them
    // (pressure label unit), and the side minima in the same unit.
    Array1<float, 3> shell_summary;
    shell_summary(msum::kDesignPressure) = ZTYP(slot::kShellSide);
    shell_summary(msum::kDesignMawp) = m.shell_design * factor;
    shell_summary(msum::kTestMawp) = m.shell_test * factor;
    // An exchanger without a bundle has no tube side: its summary holds
    // nothing (0), not a copy of the shell side's.
    Array1<float, 3> tube_summary;
    if (EXCHANGER_TYPE() != static_cast<float>(exch::kNoBundle)) {
        tube_summary(msum::kDesignPressure) = ZTYP(slot::kTubeSide);
        tube_summary(msum::kDesignMawp) = m.tube_design * factor;
        tube_summary(msum::kTestMawp) = m.tube_test * factor;
    }

    const std::int64_t n = list.count;
    write_result_text_array("ArMAWPCompName", list.names, kComponentNameWidth, n);
    write_result_text_array("ArMAWPSide", list.sides, 1, n);
    write_result_real_array_all("ArMAWPDesTemp", list.design_temperature, n);
    write_result_real_array_all("ArMAWPDesStress", list.design_stress, n);
    write_result_real_array_unit_all("ArMAWPDesign", list.design_mawp.begin(), list.design_marks, n);
    write_result_real_array("ArMAWPDesignAll", state.all_design, 200);
    write_result_real_array_all("ArMAWPAmbTemp", list.test_temperature, n);
    write_result_real_array_all("ArMAWPAmbStress", list.test_stress, n);
    write_result_real_array_unit_all("ArMAWPAmbient", list.test_mawp.begin(), list.test_marks, n);
    write_result_real_array("MAWPSumShl", shell_summary, 3);
    write_result_real_array("MAWPSumTube", tube_summary, 3);

    ZARR19(cmw::kShellMawpSummary) = shell_summary(msum::kDesignMawp);
    ZARR19(cmw::kTubeMawpSummary) = tube_summary(msum::kDesignMawp);

    // Each part below its side's design pressure tells it under its own
    // name, with both pressures: the decision that marks its row.
    const float previous = CURRENT_COMPONENT();
    for (const MawpRow& row : mawp_rows(sides)) record_mawp_shortfall(row);
    CURRENT_COMPONENT() = previous;
}
