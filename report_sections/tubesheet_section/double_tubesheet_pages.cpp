#include "report_sections/tubesheet_section/double_tubesheet_pages.h"

#include <cmath>
#include <string>

#include "common/check_outcome.h"
#include "common/component_master.h"
#include "common/tubesheet_results.h"
#include "report/line_output.h"
#include "report/page_start.h"
#include "report_sections/frame/section_pattern.h"
#include "report_sections/frame/page_frame.h"

namespace {

constexpr const char* kDoubleTubesheetLegend = "* stress above its allowable (messages 40, 32)";

// Plate 1 (T1, a1, E1, t1) is tubesheet 11, plate 2 (T2, a2, E2, t2) is
// tubesheet 13, as the thermal step computes them.
constexpr int kTubesheet1 = 11;
constexpr int kTubesheet2 = 13;
constexpr int kTubes = 38;
constexpr int kMeanMetalSlot = 125;

using namespace dt;

float D(int word) { return TUBESHEET_THERMAL_DATA(word); }

// The four material names in the order the pages show them: plate 1,
// plate 2, tubes, connecting element.
struct Names {
    std::string plate1, plate2, tubes, ring;
};

void names_row(FramePage& page, const Names& n) {
    for (const std::string* name : {&n.plate1, &n.plate2, &n.tubes, &n.ring}) page.text("W00L40", *name);
}

// Three unit labels of an expansion coefficient (length / length / degree).
void expansion_labels(FramePage& page) {
    page.label("D00L01");
    page.label("D00L01");
    page.label("D00L11");
}

// Type 2: the ring welded between the plates.
void welded_ring_pages(std::string_view destination, const Names& n) {
    FramePage page;
    names_row(page, n);
    // Columns: plate 1, plate 2, connecting element, tubes.
    page.label("D00L11");
    for (float v : {TSR_DT_TEMP_B(), TSR_DT_TEMP_A(), D(kAllowTemp), D(kTubeTemp)}) page.value("E00L2200", v);
    page.label("D00L48");
    for (float v : {TSR_DT_OUTER_ALLOW(), TSR_DT_INNER_ALLOW(), D(kRingAllow), D(kTubeAllow)})
        page.value("E00L0200", v);
    page.label("D00L11");
    for (float v : {D(kOuterTemp), D(kInnerTemp), D(kRingTemp), TSR_TUBE_TMEAN()}) page.value("E00L1100", v);
    page.label("D00L48");
    for (float v : {D(kOuterE), D(kInnerE), D(kRingE), D(kTubeEm)}) page.value("E00L0000", v);
    expansion_labels(page);
    for (float v : {D(kOuterAlpha), D(kInnerAlpha), D(kRingAlpha), D(kTubeAlpha)}) page.value("F00L7700", v);
    page.label("D00L11");
    for (float v : {D(kOuterDt), D(kInnerDt), D(kRingDt), D(kTubeDtm)}) page.value("E00L2200", v);
    page.label("D00L01");
    for (float v : {D(kOuterNet), D(kInnerNet), D(kRingThickness), ZTKS(kTubes)}) page.value("E00L8100", v);
    page.label("D00L01");
    for (float v : {ZOD(kTubesheet1), ZOD(kTubesheet2), D(kRingOd), ZOD(kTubes)}) page.value("E00L8100", v);
    page.value_unit("E00A8100", D(kGap), "D00L01");
    page.value("E00L0000", ZNO(kTubes));
    // P is held as the side pressures are (bar or kgf/cm2 under design code 3).
    page.value_unit("E00A2300", D(kPressure), side_pressure_label());
    page.value_unit("E00A8100", D(kPressDiam), "D00L01");
    page.value_unit("E00A2100", D(kTubeArea), "D00L03");
    page.value_unit("E00A2100", D(kRingArea), "D00L03");
    page.value_unit("E00A8100", D(kRingThickness), "D00L01");
    page.show(destination, "B_MB0068");

    page.value("E00L0200", D(kRadialForce));
    page.label("D00L55");
    page.label("D00L01");
    page.value_unit("E00A0200", D(kRingRadialStress), "D00L48");
    page.value_unit("E00A0200", D(kAllow08), "D00L48");
    page.value_unit("E00A0200", D(kAxialForce), "D00L33");
    page.value_unit("E00A0200", D(kRingAxialStress), "D00L48");
    page.value("E00L2200", D(kRingMoment));
    page.label("D00L39");
    page.label("D00L01");
    page.show(destination, "B_MB0081");

    // The sums appear once as the result and once against their limit,
    // marked by the checks of the design's messages 40 and 32.
    const CheckOutcome ring = allowable_check(D(kRingStress), D(kRingLimit));
    const CheckOutcome tubes = allowable_check(std::fabs(D(kTubeStress)), D(kTubeAllow));
    for (float v : {D(kRingBendStress), D(kRingStress), D(kRingStress), D(kRingLimit)})
        page.value_unit("E00A0200", v, "D00L48");
    page.check_mark(ring);
    for (float v : {D(kTubePressStress), D(kTubeThermStress), D(kTubeStress), D(kTubeStress), D(kTubeAllow)})
        page.value_unit("E00A0200", v, "D00L48");
    page.check_mark(tubes);
    page.check_legend({ring, tubes}, kDoubleTubesheetLegend);
    page.show(destination, "B_MB0082");
}

// The gap check shared by types 3 and 4: the data of delta and Lmin.
void gap_data(FramePage& page, const Names& n, std::string_view yield_code) {
    names_row(page, n);
    page.value_unit("E00A8100", D(kGap), "D00L01");
    page.value_unit("E00A2200", D(kTubeTemp), "D00L11");
    page.value_unit("E00A8100", D(kDo), "D00L01");
    page.value_unit("E00A8100", D(kTubeOd), "D00L01");
    page.value_unit(yield_code, D(kTubeYield), "D00L48");
    page.value_unit("E00A0000", D(kTubeEm), "D00L28");
    for (float v : {D(kOuterTemp), D(kInnerTemp), D(kOuterDt), D(kInnerDt)}) page.value_unit("E00A2200", v, "D00L11");
}

// Type 3: the ring at the shell diameter.
void shell_ring_pages(std::string_view destination, const Names& n) {
    FramePage page;
    gap_data(page, n, "E00A0200");
    expansion_labels(page);
    page.value("E00L7700", D(kOuterAlpha));
    expansion_labels(page);
    page.value("E00L7700", D(kInnerAlpha));
    page.value_unit("E00A6600", D(kRadialDiff), "D00L01");
    page.show(destination, "B_MB0083");

    page.value_unit("E00A4400", D(kMinGap), "D00L01");
    page.value_unit("E00A8100", D(kRingThickness), "D00L01");
    page.value_unit("E00A8100", ZOD(kTubes), "D00L01");
    page.value("E00L0000", ZNO(kTubes));
    page.value_unit("E00A8100", ZTKS(kTubes), "D00L01");
    page.value_unit("E00A2200", ZDIMD(kMeanMetalSlot), "D00L11");
    for (float v : {D(kRingTemp), D(kTubeDtm), D(kRingDt)}) page.value_unit("E00A2200", v, "D00L11");
    page.value_unit("E00A0000", D(kTubeEm), "D00L28");
    page.value_unit("E00A0000", D(kRingE), "D00L28");
    expansion_labels(page);
    page.value("E00L7700", D(kTubeAlpha));
    expansion_labels(page);
    page.value("E00L7700", D(kRingAlpha));
    page.value_unit("E00A2100", D(kTubeArea), "D00L03");
    page.value_unit("E00A2100", D(kRingArea), "D00L03");
    page.value_unit("E00A0200", D(kAxialForce), "D00L33");
    page.value_unit("E00A2200", D(kAllowTemp), "D00L11");
    // sigma-c against Sc: each shown once in its formula, once in the check.
    for (float v : {D(kRingAllow), D(kRingAxialStress), D(kRingAxialStress), D(kRingAllow)})
        page.value_unit("E00A0200", v, "D00L48");
    page.show(destination, "B_MB0084");

    page.value_unit("E00A2300", D(kPressure), side_pressure_label());
    page.value_unit("E00A8100", D(kPressDiam), "D00L01");
    for (float v : {D(kTubeAllow), D(kTubePressStress), D(kTubeThermStress), D(kTubeStress), D(kTubeAllow)})
        page.value_unit("E00A0200", v, "D00L48");
    const CheckOutcome tubes = allowable_check(std::fabs(D(kTubeStress)), D(kTubeAllow));
    page.check_mark(tubes);
    page.check_legend({tubes}, "* sigma-t above St (message 32)");
    page.show(destination, "B_MB0085");
}

// Type 4: no connecting element; the gap check alone.
void open_gap_page(std::string_view destination, const Names& n) {
    FramePage page;
    gap_data(page, n, "E00A0100");
    page.value("E00L7700", D(kOuterAlpha));
    page.value("E00L7700", D(kInnerAlpha));
    page.value_unit("E00A6600", D(kRadialDiff), "D00L01");
    page.value_unit("E00A4400", D(kMinGap), "D00L01");
    page.show(destination, "B_MB0086");
}

}  // namespace

void B_TSRSUP(std::string_view destination) {
    // The names are looked up in this order whatever the type.
    const std::string tubes(frame_material_name(D(kTubeMat)).view());
    const std::string plate1(frame_material_name(ZMAT(kTubesheet1)).view());
    const std::string plate2(frame_material_name(ZMAT(kTubesheet2)).view());
    const std::string ring(frame_material_name(D(kRingMat)).view());
    const Names names{plate1, plate2, tubes, ring};

    const float type = ZDIMI(slot::kKettleReducer);
    if (type != 2.0f && type != 3.0f && type != 4.0f) return;
    B_PAGHDR(1, -2);
    if (type == 2.0f)
        welded_ring_pages(destination, names);
    else if (type == 3.0f)
        shell_ring_pages(destination, names);
    else
        open_gap_page(destination, names);
}
