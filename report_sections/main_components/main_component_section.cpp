#include "report_sections/main_components/main_component_section.h"

#include "common/component_master.h"
#include "common/current_area.h"
#include "common/run_reset.h"
#include "report/output_markers.h"
#include "report_sections/main_components/closure_pages.h"
#include "report_sections/main_components/cone_pages.h"
#include "report_sections/main_components/cylinder_pages.h"
#include "report_sections/main_components/head_pages.h"

namespace {

// The words handed to the page routines. The closure pair starts from zero in
// every run so that a run's page numbers depend on its own input only.
struct MainSectionState {
    std::int64_t mode = 0;
    std::int64_t component = 0;
    std::int64_t flat_end = 0;
    std::int64_t closure_page = 0;
    std::int64_t closure_total = 0;
};
MainSectionState state;
const RunReset reset_state{[] { state = {}; }};

constexpr float kEnd1 = 1.0f;
constexpr float kFlatEnd = 4.0f;
constexpr float kFloatingHeadCover = 5.0f;
constexpr float kCone = 6.0f;
constexpr float kHighPressureClosure = 34.0f;  // front head type of the channel

}  // namespace

std::int64_t main_section_closure_page() { return state.closure_page; }
std::int64_t main_section_closure_total() { return state.closure_total; }

void B_OMAIN(std::string_view destination) {
    const AreaScope area("MADE");
    state.mode = 1;  // reload each component's stored section before its pages
    state.component = 0;
    B_DMCOMP(destination, state.mode, state.component);
    write_component_break();

    for (const int cone : {126, 5, 6, 7}) {
        if (ZTYP(cone) != kCone) continue;
        std::int64_t component = cone;
        B_DMCONE(destination, component);
    }

    for (const int end : {5, 6}) {
        if (ZTYP(end) != kFlatEnd) continue;
        // A high-pressure closure stands in the front cover's place: its
        // page, not that of a flat end it does not build.
        if (end == comp::kFrontHeadCover && ZTYP(comp::kFrontHeadCylinder) == kHighPressureClosure) {
            high_pressure_closure_page(destination);
            write_component_break();
            continue;
        }
        state.flat_end = end;
        B_DMFLAT(destination, state.flat_end);
        write_component_break();
    }

    B_DMHEAD(destination, state.closure_page, state.closure_total);
    if (state.closure_page > 0) write_component_break();

    const float exchanger = EXCHANGER_TYPE();
    if (ZTYP(comp::kRearHeadCover) == kFloatingHeadCover && (exchanger == 3.0f || exchanger == 4.0f)) {
        B_DMFHCV(destination, state.closure_page, state.closure_total, state.mode);
        write_component_break();
    }

    if (ZTYP(comp::kFrontHeadCover) == kEnd1 || ZTYP(comp::kRearHeadCover) == kEnd1 || ZTYP(comp::kShellCover) == kEnd1) {
        B_DMEND1(destination, state.closure_page, state.closure_total);
        write_component_break();
    }
}
