#include "report_sections/tubesheet_section/double_tubesheet_pages.h"

#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "common/check_outcome.h"
#include "common/component_master.h"
#include "common/fixed_tubesheet_rating.h"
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

// Each name in the 58 columns after its label (21 to 78), shortened at a
// whole phrase where it is longer, never cut inside a word.
constexpr std::size_t kNameWidth = 58;

void names_row(FramePage& page, const Names& n) {
    page.bind("plate1").text("W00L59", fitted_material_name(n.plate1, kNameWidth));
    page.bind("plate2").text("W00L59", fitted_material_name(n.plate2, kNameWidth));
    page.bind("tubes").text("W00L59", fitted_material_name(n.tubes, kNameWidth));
    page.bind("connecting").text("W00L59", fitted_material_name(n.ring, kNameWidth));
}

// Three unit labels of an expansion coefficient (length / length / degree),
// under `name`.
void expansion_labels(FramePage& page, std::string_view name) {
    page.bind(name);
    page.label("D00L01");
    page.label("D00L01");
    page.label("D00L11");
}

// A row of the type 2 data table: its unit label, then plate 1, plate 2,
// ring and tubes.
void table_row(FramePage& page, std::string_view name, std::string_view label, std::string_view code,
               std::initializer_list<float> values) {
    page.bind("unit").label(label);
    page.bind(name);
    for (float v : values) page.value(code, v);
}

// Stresses, each value and unit, under their names.
void stress_rows(FramePage& page, std::initializer_list<std::pair<const char*, float>> rows) {
    for (const auto& [name, v] : rows) page.bind(name).value_unit("E00A0200", v, "D00L48");
}

// Type 2: the ring welded between the plates.
void welded_ring_pages(std::string_view destination, const Names& n) {
    FramePage page;
    names_row(page, n);
    // Columns: plate 1, plate 2, connecting element, tubes.
    table_row(page, "Td", "D00L11", "E00L2200", {TSR_DT_TEMP_B(), TSR_DT_TEMP_A(), D(kAllowTemp), D(kTubeTemp)});
    table_row(page, "S", "D00L48", "E00L0200",
              {TSR_DT_OUTER_ALLOW(), TSR_DT_INNER_ALLOW(), D(kRingAllow), D(kTubeAllow)});
    table_row(page, "T", "D00L11", "E00L1100", {D(kOuterTemp), D(kInnerTemp), D(kRingTemp), TSR_TUBE_TMEAN()});
    table_row(page, "E", "D00L48", "E00L0000", {D(kOuterE), D(kInnerE), D(kRingE), D(kTubeEm)});
    expansion_labels(page, "unit");
    // The expansion coefficients in exponent form to three digits (7.05E-6),
    // as the thermal forces need them; seven decimals would show 7.0E-6.
    page.bind("a");
    for (float v : {D(kOuterAlpha), D(kInnerAlpha), D(kRingAlpha), D(kTubeAlpha)}) small_value(page, "F00L7700", v);
    table_row(page, "dT", "D00L11", "E00L2200", {D(kOuterDt), D(kInnerDt), D(kRingDt), D(kTubeDtm)});
    table_row(page, "t", "D00L01", "E00L8100", {D(kOuterNet), D(kInnerNet), D(kRingThickness), ZTKS(kTubes)});
    table_row(page, "OD", "D00L01", "E00L8100", {ZOD(kTubesheet1), ZOD(kTubesheet2), D(kRingOd), ZOD(kTubes)});
    page.bind("b").value_unit("E00A8100", D(kGap), "D00L01");
    page.bind("N").value("E00L0000", ZNO(kTubes));
    // P is held as the side pressures are (bar or kgf/cm2 under design code 3).
    page.bind("P").value_unit("E00A2300", D(kPressure), side_pressure_label());
    page.bind("D").value_unit("E00A8100", D(kPressDiam), "D00L01");
    page.bind("At").value_unit("E00A2100", D(kTubeArea), "D00L03");
    page.bind("Ac").value_unit("E00A2100", D(kRingArea), "D00L03");
    page.bind("tc").value_unit("E00A8100", D(kRingThickness), "D00L01");
    // The ring's bore as the thermal step sets it (the larger of D and the
    // tube limit plus a margin); where that leaves it outside the inner
    // plate, the page says so rather than draw a ring that meets the plate.
    page.bind("Dc").value_unit("E00A8100", D(kRingId), "D00L01");
    page.bind("rim").text("W00L26", D(kRingId) > ZOD(kTubesheet2) ? "outside plate 2's rim" : "within plate 2's rim");
    page.show(destination, "B_MB0068");

    page.bind("F").value("E00L0200", D(kRadialForce));
    page.bind("F-unit").label("D00L55");
    page.label("D00L01");
    page.bind("tau").value_unit("E00A0200", D(kRingRadialStress), "D00L48");
    page.bind("0.8S").value_unit("E00A0200", D(kAllow08), "D00L48");
    page.bind("W").value_unit("E00A0200", D(kAxialForce), "D00L33");
    page.bind("sigma-c").value_unit("E00A0200", D(kRingAxialStress), "D00L48");
    page.bind("M").value("E00L2200", D(kRingMoment));
    page.bind("M-unit").label("D00L39");
    page.label("D00L01");
    page.show(destination, "B_MB0081");

    // The sums appear once as the result and once against their limit,
    // marked by the checks of the design's messages 40 and 32.
    const CheckOutcome ring = allowable_check(D(kRingStress), D(kRingLimit));
    const CheckOutcome tubes = allowable_check(std::fabs(D(kTubeStress)), D(kTubeAllow));
    stress_rows(page, {{"sigma-b", D(kRingBendStress)},
                       {"sigma-tot", D(kRingStress)},
                       {"sigma-tot", D(kRingStress)},
                       {"1.5Sc", D(kRingLimit)}});
    page.bind("ring-mark").check_mark(ring);
    stress_rows(page, {{"sigma-p", D(kTubePressStress)},
                       {"sigma-w", D(kTubeThermStress)},
                       {"sigma-t", D(kTubeStress)},
                       {"sigma-t", D(kTubeStress)},
                       {"St", D(kTubeAllow)}});
    page.bind("tube-mark").check_mark(tubes);
    page.bind("legend").check_legend({ring, tubes}, kDoubleTubesheetLegend);
    page.show(destination, "B_MB0082");
}

// Temperatures, each value and unit, under their names.
void temperatures(FramePage& page, std::initializer_list<std::pair<const char*, float>> rows) {
    for (const auto& [name, v] : rows) page.bind(name).value_unit("E00A2200", v, "D00L11");
}

// The gap check shared by types 3 and 4: the data of delta and Lmin.
void gap_data(FramePage& page, const Names& n, std::string_view yield_code) {
    names_row(page, n);
    page.bind("b").value_unit("E00A8100", D(kGap), "D00L01");
    page.bind("Tt").value_unit("E00A2200", D(kTubeTemp), "D00L11");
    page.bind("OTL").value_unit("E00A8100", D(kDo), "D00L01");
    page.bind("do").value_unit("E00A8100", D(kTubeOd), "D00L01");
    page.bind("Sy-t").value_unit(yield_code, D(kTubeYield), "D00L48");
    page.bind("Et").value_unit("E00A0000", printed_modulus(D(kTubeEm)), "D00L28");
    temperatures(page, {{"T1", D(kOuterTemp)}, {"T2", D(kInnerTemp)}, {"dT1", D(kOuterDt)}, {"dT2", D(kInnerDt)}});
}

// Type 3: the ring at the shell diameter.
void shell_ring_pages(std::string_view destination, const Names& n) {
    FramePage page;
    gap_data(page, n, "E00A0200");
    expansion_labels(page, "a1-unit");
    page.bind("a1").value("E00L7700", D(kOuterAlpha));
    expansion_labels(page, "a2-unit");
    page.bind("a2").value("E00L7700", D(kInnerAlpha));
    page.bind("delta").value_unit("E00A6600", D(kRadialDiff), "D00L01");
    page.show(destination, "B_MB0083");

    page.bind("Lmin").value_unit("E00A4400", D(kMinGap), "D00L01");
    page.bind("tc").value_unit("E00A8100", D(kRingThickness), "D00L01");
    page.bind("do").value_unit("E00A8100", ZOD(kTubes), "D00L01");
    page.bind("N").value("E00L0000", ZNO(kTubes));
    page.bind("tw").value_unit("E00A8100", ZTKS(kTubes), "D00L01");
    temperatures(page,
                 {{"Tm", ZDIMD(kMeanMetalSlot)}, {"T3", D(kRingTemp)}, {"dTm", D(kTubeDtm)}, {"dT3", D(kRingDt)}});
    page.bind("Et").value_unit("E00A0000", printed_modulus(D(kTubeEm)), "D00L28");
    page.bind("E3").value_unit("E00A0000", printed_modulus(D(kRingE)), "D00L28");
    expansion_labels(page, "at-unit");
    page.bind("at").value("E00L7700", D(kTubeAlpha));
    expansion_labels(page, "a3-unit");
    page.bind("a3").value("E00L7700", D(kRingAlpha));
    page.bind("At").value_unit("E00A2100", D(kTubeArea), "D00L03");
    page.bind("Ac").value_unit("E00A2100", D(kRingArea), "D00L03");
    page.bind("W").value_unit("E00A0200", D(kAxialForce), "D00L33");
    page.bind("Td").value_unit("E00A2200", D(kAllowTemp), "D00L11");
    // sigma-c against Sc: each shown once in its formula, once in the check.
    stress_rows(page, {{"Sc", D(kRingAllow)},
                       {"sigma-c", D(kRingAxialStress)},
                       {"sigma-c", D(kRingAxialStress)},
                       {"Sc", D(kRingAllow)}});
    page.show(destination, "B_MB0084");

    page.bind("P").value_unit("E00A2300", D(kPressure), side_pressure_label());
    page.bind("D").value_unit("E00A8100", D(kPressDiam), "D00L01");
    stress_rows(page, {{"St", D(kTubeAllow)},
                       {"sigma-p", D(kTubePressStress)},
                       {"sigma-w", D(kTubeThermStress)},
                       {"sigma-t", D(kTubeStress)},
                       {"St", D(kTubeAllow)}});
    const CheckOutcome tubes = allowable_check(std::fabs(D(kTubeStress)), D(kTubeAllow));
    page.bind("mark").check_mark(tubes);
    page.bind("legend").check_legend({tubes}, "* sigma-t above St (message 32)");
    page.show(destination, "B_MB0085");
}

// Type 4: no connecting element; the gap check alone.
void open_gap_page(std::string_view destination, const Names& n) {
    FramePage page;
    gap_data(page, n, "E00A0100");
    page.bind("a1").value("E00L7700", D(kOuterAlpha));
    page.bind("a2").value("E00L7700", D(kInnerAlpha));
    page.bind("delta").value_unit("E00A6600", D(kRadialDiff), "D00L01");
    page.bind("Lmin").value_unit("E00A4400", D(kMinGap), "D00L01");
    page.show(destination, "B_MB0086");
}

// The MAWP of each plate and end as the fixed-tubesheet rating found them
// (DOUBLE_TUBESHEET_RATING); nothing without a rated end.
void double_mawp_page(std::string_view destination) {
    const DoubleTubesheetRatingBlock& r = DOUBLE_TUBESHEET_RATING;
    if (!r.end[0].rated && !r.end[1].rated) return;
    FramePage page;
    const auto lengths = [&page, &r](std::string_view name, const auto& of) {
        page.bind(name);
        for (const DoubleTubesheetEnd& e : r.end) page.value_unit("E00A8200", of(e), "D00L01");
    };
    for (int k = 0; k < 2; ++k) {
        lengths(k == 0 ? "outer" : "inner", [k](const DoubleTubesheetEnd& e) { return e.plate[k].built; });
        lengths(k == 0 ? "c-outer" : "c-inner", [k](const DoubleTubesheetEnd& e) { return e.plate[k].allowance; });
    }
    // A pressure of a rated end; "-" where the end has none, "none" where no
    // pressure passes.
    const auto pressures = [&page, &r](std::string_view name, const auto& of) {
        page.bind(name);
        for (const DoubleTubesheetEnd& e : r.end) {
            const float v = of(e);
            if (!e.rated || !(e.pressure[0] > 0.0f || e.pressure[1] > 0.0f)) page.dash();
            else if (v > 0.0f) page.significant_unit("E00A2300", v, "D00L28");
            else page.text("W00L04", "none");
        }
    };
    const char* const sides[2] = {"s", "t"};
    for (int p = 0; p < 2; ++p) {
        const std::string s = sides[p];
        pressures("p" + s, [p](const DoubleTubesheetEnd& e) { return e.pressure[p]; });
        for (int k = 0; k < 2; ++k) {
            // A plate whose checks pass at the highest pressure tried (the
            // inner pair's are worked without the tube side's pressure).
            const std::string name = "q" + s + "-" + (k == 0 ? "o" : "i") + "c";
            page.bind(name);
            for (const DoubleTubesheetEnd& e : r.end) {
                const DoubleTubesheetPlate& plate = e.plate[k];
                if (!e.rated || !(e.pressure[p] > 0.0f)) page.dash();
                else if (plate.unlimited[p]) page.text("W00L11", "not limited");
                else if (plate.mawp[p][0] > 0.0f) page.significant_unit("E00A2300", plate.mawp[p][0], "D00L28");
                else page.text("W00L04", "none");
            }
        }
        pressures("q" + s + "-c", [p](const DoubleTubesheetEnd& e) { return e.mawp[p][0]; });
        pressures("q" + s + "-n", [p](const DoubleTubesheetEnd& e) { return e.mawp[p][1]; });
    }
    // A side held to its design pressure by the shell expansion joint.
    const bool held = r.end[0].plate[0].capped[0] || r.end[1].plate[0].capped[0];
    page.bind("held").text("W00L79", held ? " Shell side: held to the design pressure its expansion joint was checked at"
                                          : "");
    page.show(destination, "B_MB0188");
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
    double_mawp_page(destination);
}
