#include "report_sections/main_components/cylinder_pages.h"

#include <array>
#include <string>
#include <tuple>
#include <utility>

#include "common/check_outcome.h"
#include "common/component_master.h"
#include "common/component_store.h"
#include "common/design_condition.h"
#include "common/fixed_text.h"
#include "common/report_data.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "pressure_parts/kettle_junction.h"
#include "report/output_markers.h"
#include "report_sections/frame/section_pattern.h"

namespace {

// The cylinders in the order of their pages; the empty slots keep the list
// at its fixed length.
constexpr std::array<std::int64_t, 15> kCylinders = {1, 127, 2, 3, 4, 38, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr std::int64_t kKettleCylinder = 127;
constexpr std::int64_t kKettleReducer = 126;
constexpr std::int64_t kTubes = 38;
// A ratio Da/l above this switches the plastic-collapse check of the
// external-pressure rule to its short-shell form.
constexpr float kShortShellRatio = 5.0f;

// The report pages started by this routine; every run starts from 0.
struct CylinderPageState {
    std::int64_t print_page = 0;
};
CylinderPageState state;
const RunReset reset_state{[] { state = {}; }};

float w(int word) { return COMPONENT_WORKAREA(word); }

// The diameter and lengths of the external-pressure pages, alike on each of
// them and with the decimals of the input (a 19.05 mm tube, a 17.25 in bay)
// so that Z and Da/l can be recomputed from them.
constexpr std::string_view kExternalLengthCode = "E00A8200";
// The collapse pressures (pe, pL, pp and the short-shell ones), compared
// with each other on the pages: two decimals, trailing zeros kept, so pL
// 9630.10 stands as precise as pe 9630.31 beside it.
constexpr std::string_view kCollapsePressureCode = "F00A2200";

struct Listing {
    std::array<std::int64_t, 15> component{};
    std::array<std::int64_t, 15> pages{};
    int count = 0;
    std::int64_t total = 0;
};

// Every cylinder with a material; four pages for a cylinder whose side is
// under external pressure (the shell side for 1, 127 and 4), and always for
// the tubes.
Listing listing() {
    Listing list;
    for (const std::int64_t c : kCylinders) {
        if (c == 0 || !(ZMAT(static_cast<int>(c)) > 0.0f)) continue;
        const bool shell_side = c == 1 || c == kKettleCylinder || c == 4;
        const float external = shell_side ? SS_EXTERNAL_PRESSURE() : TS_EXTERNAL_PRESSURE();
        std::int64_t pages = external != 0.0f ? 4 : 1;
        if (c == kTubes) pages = 4;
        list.component[list.count] = c;
        list.pages[list.count] = pages;
        ++list.count;
        list.total += pages;
    }
    return list;
}


void print_heading() {
    ++state.print_page;
    section_page_heading(state.print_page, 0);
}

}  // namespace

char internal_pressure_page(std::string_view destination, const InternalPressurePage& shown) {
    const auto c = [&shown](int word) { return COMPONENT_WORKAREA(shown.record + word); };
    SectionPage page;
    page.bind("component").part_name(shown.component);
    page.bind("material").text("W00L60", shown.material);
    page.bind("t").value_unit("E00A2200", c(dcb::kDesignTemperature), "D00L11");
    page.value_unit("E00A2200", frame_ambient_temperature(), "D00L11");
    page.bind("K").value_unit("E00A2200", c(dcb::kStrength), "D00L34");
    page.value_unit("E00A2200", c(dcb::kStrengthAtTest), "D00L34");
    page.bind("p").value_unit("E00A2200", shown.design_pressure, side_pressure_label());
    page.value_unit("E00A2200", c(dcb::kTestPressure), side_pressure_label());
    page.bind("S").value(kSafetyFactorCode, c(dcb::kSafetyFactorUsed));
    page.value(kSafetyFactorCode, c(dcb::kTestSafetyFactor));
    page.bind("Da").value_unit("E00A4200", c(dcb::kOutsideDiameter), "D00L01");
    page.bind("v").value("E00L2200", c(dcb::kJointEfficiency));
    // Allowances and walls keep three significant digits: a tube wall of
    // 0.065 in, a mill tolerance of 0.0625 in or an allowance of 0.0403 in
    // would print with two.
    constexpr std::pair<const char*, int> kWalls[] = {{"c2", dcb::kCorrosion},
                                                      {"c1", dcb::kMillTolerance},
                                                      {"s", dcb::kRequiredThickness},
                                                      {"s", dcb::kRequiredThicknessAtTest},
                                                      {"se", dcb::kThickness}};
    // The rule's form and the diameter it took: Da, or the corroded inside
    // diameter where only the inside diameter was given (AD 2000 B1).
    const float inside = c(dcb::kRuleInsideDiameter);
    page.bind("formula").text("W00L76", inside > 0.0f
                                            ? "s = Di p / (2 K/S v - p) + c1 + c2         (p and K in one unit)"
                                            : "s = Da p / (2 K/S v + p) + c1 + c2         (p and K in one unit)");
    if (inside > 0.0f) {
        page.bind("Di-label").text("W00L39", "Inside diameter, corroded ....... Di");
        page.bind("Di").value_unit("E00A4200", inside, "D00L01");
    } else {
        page.bind("Di-label").blank();
        page.bind("Di").blank();
    }
    // The required walls are results: their trailing zeros stay (0.300 in).
    for (const auto& [name, word] : kWalls) {
        const bool required = word == dcb::kRequiredThickness || word == dcb::kRequiredThicknessAtTest;
        if (required) page.bind(name).result_unit("E00A2200", c(word), "D00L01");
        else page.bind(name).significant_unit("E00A2200", c(word), "D00L01");
    }
    // The decision that records message 203 for this cylinder marks the
    // row and prints the mark's legend.
    const CheckOutcome wall = wall_check(c(dcb::kThickness), c(dcb::kRequiredThickness));
    page.bind("se-mark").mark(failed_mark(wall));
    page.bind("legend").text("W00L52", failed_legend(wall, kWallLegend));
    return page.show(destination, "B_DN0012");
}

namespace {

// The design page under internal pressure of a main component. Its
// template, shared with the nozzle necks, has no page-number marks.
char design_page(std::string_view destination, std::int64_t component, std::string_view material) {
    return internal_pressure_page(destination, {component, material, 0, w(dcb::kDesignPressure)});
}

// The kettle's junction analysis, when it ran in this run, reports after the
// kettle cylinder on a report page of its own.
void kettle_junction_pages(std::string_view destination) {
    if (!KETTLE_JUNCTION_STATE.analysed) return;
    if (print_destination(destination)) print_heading();
    FixedText<3> action(destination);
    FixedText<24> title(frame_component_name(kKettleReducer));
    std::int64_t report_mode = 2;
    B_KETJNC(action, title, report_mode);
}

struct Shown {
    std::int64_t component = 0;
    FixedText<60> material;
};

void load(Shown& shown, std::int64_t component, std::int64_t mode) {
    shown.component = component;
    if (mode == 1) reload_section(component);
    shown.material = frame_material_name(w(dcb::kMaterial));
}

void print_pages(std::string_view destination, std::int64_t mode, const Listing& list) {
    const std::int64_t total = list.total < 1 ? 1 : list.total;
    // Printed forms carry the numbers the viewer gives them: one a form, in
    // the listing's order (the design form, which shows no number, counts).
    std::int64_t number = 0;
    Shown shown;
    for (int i = 0; i < list.count; ++i) {
        std::int64_t c = list.component[i];
        load(shown, c, mode);
        print_heading();
        design_page(destination, c, shown.material.view());
        ++number;
        if (list.pages[i] == 4) {
            external_pressure_page(destination, c, shown.material.view(), {});
            print_heading();
            external_check_page(destination, c, shown.material.view());
            std::int64_t page = ++number, pages = total;
            B_RPDN18(destination, page, pages, c);
        }
        if (c == kKettleCylinder) kettle_junction_pages(destination);
        if (i + 1 < list.count) write_component_break();
    }
}

// The viewer pages one component's four forms and the components in a ring,
// steered by the reply after each form.
void viewer_pages(std::string_view destination, std::int64_t mode, const Listing& list) {
    enum class Form { kDesign, kExternal, kCheck, kRing };
    std::int64_t total = list.total;
    std::int64_t number = 1;
    int index = 0;
    Form form = Form::kDesign;
    Shown shown;
    auto back = [&] {
        if (--number < 1) number = total;
    };
    auto enter = [&](int i) {
        index = i;
        if (total < 1) total = 1;
        if (number > total) number = 1;
        load(shown, list.component[index], mode);
    };
    auto next_component = [&] {
        ++number;
        if (shown.component == kKettleCylinder) kettle_junction_pages(destination);
        enter(index + 1 < list.count ? index + 1 : 0);
        form = Form::kDesign;
    };
    // A form between two others: back to the one before it on '7', else on
    // to the one after it (counting the page on '8').
    auto step = [&](char reply, Form previous, Form following) {
        if (reply == '7') {
            back();
            form = previous;
            return;
        }
        if (reply == '8') ++number;
        form = following;
    };
    enter(0);
    for (;;) {
        std::int64_t c = shown.component;
        const std::string_view material = shown.material.view();
        switch (form) {
            case Form::kDesign: {
                const char reply = design_page(destination, c, material);
                if (reply == '3') return;
                if (reply == '7') {
                    back();
                    enter(index > 0 ? index - 1 : list.count - 1);
                    form = list.pages[index] == 4 ? Form::kRing : Form::kDesign;
                } else if (reply == '8' && !(w(dcb::kExtPressure) > 0.0f) && c != kTubes) {
                    next_component();
                } else {
                    if (reply == '8') ++number;
                    form = Form::kExternal;
                }
                break;
            }
            case Form::kExternal: {
                const char reply = external_pressure_page(destination, c, material, {});
                if (reply == '3') return;
                step(reply, Form::kDesign, Form::kCheck);
                break;
            }
            case Form::kCheck: {
                const char reply = external_check_page(destination, c, material);
                if (reply == '3') return;
                step(reply, Form::kExternal, Form::kRing);
                break;
            }
            case Form::kRing: {
                B_RPDN18(destination, number, total, c);
                const char reply = FORM_REPLY.at(1);
                if (reply == '3') return;
                if (reply == '7') {
                    back();
                    form = Form::kCheck;
                } else if (reply == '8') {
                    next_component();
                } else {
                    return;
                }
                break;
            }
        }
    }
}

}  // namespace

void B_DMCOMP(std::string_view destination, std::int64_t& mode, std::int64_t& /*component*/) {
    const Listing list = listing();
    if (list.count == 0) return;
    if (print_destination(destination))
        print_pages(destination, mode, list);
    else
        viewer_pages(destination, mode, list);
}

char external_pressure_page(std::string_view destination, std::int64_t component, std::string_view material, const ExternalPressureWords& words) {
    SectionPage p;
    p.bind("component").part_name(component);
    p.bind("material").text("W00L60", material);
    p.bind("S").value(kSafetyFactorCode, w(dcb::kCollapseSafety));
    p.bind("p").value_unit("E00A2200", w(dcb::kExtPressure), side_pressure_label());
    p.bind("Da").value_unit(kExternalLengthCode, w(words.diameter), "D00L01");
    p.bind("l").value_unit(kExternalLengthCode, w(words.length), "D00L01");
    p.bind("se").significant_unit(words.wall_code, w(words.wall), "D00L01");
    p.bind("SK").value(kSafetyFactorCode, w(dcb::kBucklingSafety));
    p.bind("E").value_unit("E00A0000", printed_modulus(w(dcb::kExtModulus)), "D00L34");
    p.bind("nu").value("E00L2200", w(dcb::kExtPoisson));
    p.bind("Z").value("E00L4400", w(dcb::kLobeFactor));
    p.bind("n-calc").value("E00L2200", w(dcb::kLobesUnrounded));
    p.bind("n").value("E00L2200", w(dcb::kLobes));
    p.bind("pe").value_unit(kCollapsePressureCode, w(dcb::kElasticBuckling), side_pressure_label());
    return p.show(destination, "B_DN0016");
}

char external_check_page(std::string_view destination, std::int64_t component, std::string_view material) {
    SectionPage p;
    p.bind("component").part_name(component);
    p.bind("material").text("W00L60", material);
    // K and the allowances the collapse pressures were formed with.
    p.bind("K").value_unit("E00A2200", w(dcb::kStrength), "D00L34");
    p.bind("c1").significant_unit("E00A2200", w(dcb::kExtMillTolerance), "D00L01");
    p.bind("c2").significant_unit("E00A2200", w(dcb::kExtCorrosionSum), "D00L01");
    // No long-cylinder pressure (a large diameter): a dash.
    p.bind("pL");
    if (w(dcb::kLongBuckling) > 0.0f)
        p.value_unit(kCollapsePressureCode, w(dcb::kLongBuckling), side_pressure_label());
    else
        p.mark('-');
    p.bind("u").value("E00L2200", w(dcb::kOutOfRoundness));
    p.bind("Da/l").value("E00L4400", w(dcb::kDiameterToLength));
    const bool short_shell = w(dcb::kDiameterToLength) > kShortShellRatio;
    if (short_shell) p.bind("pp").mark('-');
    else p.bind("pp").value_unit(kCollapsePressureCode, w(dcb::kPlasticCollapse), side_pressure_label());
    const std::pair<const char*, int> short_rows[] = {
        {"p1", dcb::kShortCollapseDiameter}, {"p2", dcb::kShortCollapseLength}, {"pp-short", dcb::kShortCollapse}};
    for (const auto& [name, word] : short_rows) {
        if (short_shell) p.bind(name).value_unit(kCollapsePressureCode, w(word), side_pressure_label());
        else p.bind(name).mark('-');
    }
    // The check the rule made, decided as the rule decided it (message 736).
    const float q = w(dcb::kExtPressure), allowable = w(dcb::kExtAllowable);
    const CheckOutcome check = external_pressure_check(q, allowable);
    p.bind("pa").value_unit("E00A2200", allowable, side_pressure_label());
    p.bind("p-check").value_unit("E00A2200", q, side_pressure_label());
    p.bind("relation").text("W00L02", relation_text(check));
    p.bind("pa-check").value_unit("E00A2200", allowable, side_pressure_label());
    p.bind("mark").mark(failed_mark(check));
    p.bind("legend").text("W00L79", failed_legend(check, kExternalPressureLegend));
    return p.show(destination, "B_DN0017");
}

// No ring in the check (no ring counted and no ring width): the page says
// so in a line instead of showing twenty dashes.
void no_ring_page(std::string_view destination, std::int64_t component) {
    SectionPage p;
    p.bind("component").part_name(component);
    p.bind("p").value_unit("E00A2200", w(dcb::kExtPressure), side_pressure_label());
    p.bind("l").value_unit(kExternalLengthCode, w(dcb::kFinalLength), "D00L01");
    p.bind("L").value_unit(kExternalLengthCode, w(dcb::kExtGivenLength), "D00L01");
    // A wall that fails the check with no ring is a given wall below the
    // rule's net wall, on which no ring is designed (or one with nothing
    // left after its allowances).
    if (external_pressure_check(w(dcb::kExtPressure), w(dcb::kExtAllowable)) == CheckOutcome::kFailed) {
        p.bind("why").text("W00L76", "No stiffening ring: none is designed on a given wall below the rule's 2 mm");
        p.bind("why2").text("W00L76", "net wall (message 2205); the wall alone fails the check (message 736).");
    } else {
        p.bind("why").text("W00L76", "No stiffening ring: the wall alone carries the external pressure over the");
        p.bind("why2").text("W00L76", "length of the check, as the two pages before show.");
    }
    p.show(destination, "B_DN0085");
}

void B_RPDN18(std::string_view destination, std::int64_t& /*page*/, std::int64_t& /*total*/, std::int64_t& component) {
    if (!(w(dcb::kRings) > 0.0f) && !(w(dcb::kRingWidth) > 0.0f)) {
        no_ring_page(destination, component);
        return;
    }
    const FixedText<60> ring_material = frame_material_name(w(dcb::kRingMaterial));

    SectionPage p;
    p.bind("component").part_name(component);
    p.bind("material").text("W00L60", ring_material.view());
    p.bind("p").value_unit("E00A2200", w(dcb::kExtPressure), side_pressure_label());
    p.bind("l").value_unit(kExternalLengthCode, w(dcb::kFinalLength), "D00L01");
    p.bind("n").value("E00L2200", w(dcb::kRings));
    p.bind("L").value_unit(kExternalLengthCode, w(dcb::kExtGivenLength), "D00L01");
    p.bind("l-eff").positive("E00A8100", w(dcb::kEffectiveLength), "D00L01");
    // The ring's values: a dash where the ring check left none. The moment
    // of inertia and the section modulus carry their unit (in4, in3) with
    // the value.
    for (const auto& [name, word] : {std::pair{"b", dcb::kRingWidth}, std::pair{"h", dcb::kRingHeight},
                                     std::pair{"Dm", dcb::kMeanRingDiameter}})
        p.bind(name).positive("E00A8100", w(word), "D00L01");
    for (const auto& [name, word, label] :
         {std::tuple{"I", dcb::kCombinedInertia, "D00L56"}, std::tuple{"A", dcb::kTotalArea, "D00L03"},
          std::tuple{"W", dcb::kSectionModulus, "D00L06"}}) {
        p.bind(name);
        if (w(word) > 0.0f)
            p.significant_unit("E00A0000", w(word), label);
        else
            p.mark('-');
    }
    // The ring's verdict, decided as the rule decided it (2206, 2207): each
    // check on one line, its value, relation, limit and mark. SK p stands
    // against pr, in pr's unit; the stresses in the stress unit.
    const RingOutcome ring = stiffening_ring_check(w(dcb::kFactoredPressure), w(dcb::kRingCriticalPressure),
                                                   w(dcb::kRingStressSum), w(dcb::kRingAllowable));
    p.bind("pr").positive("E00A2200", w(dcb::kRingCriticalPressure), side_pressure_label());
    p.bind("SKp").positive("E00A2200", w(dcb::kFactoredPressure), side_pressure_label());
    p.bind("relation-buckling").text("W00L02", relation_text(ring.buckling));
    p.bind("pr-check").positive("E00A2200", w(dcb::kRingCriticalPressure), side_pressure_label());
    p.bind("mark-buckling").mark(failed_mark(ring.buckling));
    p.bind("K/S").positive("E00A2200", w(dcb::kRingAllowable), "D00L48");
    p.bind("s1").positive("E00A2200", w(dcb::kRingStress1), "D00L48");
    p.bind("s2").positive("E00A2200", w(dcb::kRingStress2), "D00L48");
    // The amplified out-of-roundness has no unit.
    p.bind("s3");
    if (w(dcb::kRingStress3) > 0.0f) p.value("E00L4400", w(dcb::kRingStress3));
    else p.mark('-');
    p.bind("s").positive("E00A2200", w(dcb::kRingStressSum), "D00L48");
    p.bind("relation-stress").text("W00L02", relation_text(ring.stress));
    p.bind("K/S-check").positive("E00A2200", w(dcb::kRingAllowable), "D00L48");
    p.bind("mark-stress").mark(failed_mark(ring.stress));
    p.bind("legend").text("W00L79", failed_legend(worse_outcome(ring.buckling, ring.stress), kRingLegend));
    p.show(destination, "B_DN0018");
}
