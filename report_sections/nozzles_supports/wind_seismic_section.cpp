#include "report_sections/nozzles_supports/wind_seismic_section.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/part_checks.h"
#include "common/raw_input.h"
#include "common/tube_span_check.h"
#include "common/report_data.h"
#include "common/wind_seismic_section.h"
#include "report/line_output.h"
#include "report/page_start.h"
#include "report/output_markers.h"
#include "report/line_composer.h"
#include "report/unit_labels.h"
#include "report_sections/frame/page_frame.h"
#include "services/message_numbers.h"
#include "common/whole_number.h"

namespace {

constexpr float kPi = 3.141593f;  // as the tube areas take it

constexpr std::int64_t kSection = 129;
constexpr std::int64_t kUnitsSlot = 124;
constexpr std::int64_t kExchangerSlot = 123;
// Support texts of the saddle design's lateral-load basis (input item 97).
constexpr std::int64_t kNoLateralLoadText = 3760;
constexpr std::int64_t kLateralLoadText = 3840;

float w(std::int64_t word) { return COMPONENT_WORKAREA(word); }

// The whole part of `v` when it lies in 1..count, else 0.
std::int64_t table_index(float v, std::int64_t count) {
    if (!(v >= 1.0f) || v >= static_cast<float>(count + 1)) return 0;
    return whole_number(v);
}

// "I", "II", "III", "IV" for categories 1-4; "-" for any other value.
std::string_view category_numeral(float v) {
    static constexpr std::string_view kNumerals = "I  II IIIIV ";
    const std::int64_t n = table_index(v, 4);
    return n == 0 ? std::string_view("-") : kNumerals.substr(static_cast<std::size_t>(3 * n - 3), 3);
}

// Site classes A-F for 1-6; "-" for any other value.
std::string_view site_class_letter(float v) {
    static constexpr std::string_view kLetters = "ABCDEF";
    const std::int64_t n = table_index(v, 6);
    return n == 0 ? std::string_view("-") : kLetters.substr(static_cast<std::size_t>(n - 1), 1);
}

// Insulation types 1-6; "" for any other value.
std::string_view insulation_name(float v) {
    static constexpr std::string_view kNames[] = {"Mineral Wool", "Calcium silicate", "Fiber glass",
                                                  "Cellular glass", "Polyurethane", "Versi-Foam"};
    const std::int64_t n = table_index(v, 6);
    return n == 0 ? std::string_view() : kNames[n - 1];
}

// The value with its unit label in one field, or "-" when `shown` fails.
void value_or_dash(FramePage& page, std::string_view code, float v, std::string_view label, bool shown) {
    if (shown)
        page.value_unit(code, v, label);
    else
        page.dash();
}
void value_or_dash(FramePage& page, std::string_view code, float v, bool shown) {
    if (shown)
        page.value(code, v);
    else
        page.dash();
}

// The tubes' unsupported span against the largest span of the TEMA table,
// when the run checked it; marked by the check that records its message.
void tube_span_page(FramePage& page, std::string_view destination) {
    const TubeSpanCheckBlock& c = TUBE_SPAN_CHECK;
    if (c.message == 0) return;
    const CheckOutcome check = tube_span_check(c.span, c.maximum);
    const bool outlet = c.message == msg::kOutletSpanAboveMaximum;
    page.bind("span-label").text("W00L40", outlet ? "Span at the U-bend outlet ............. l"
                                                  : "Longest unsupported tube span ......... l");
    page.bind("l").value_unit("E00A8200", c.span, "D00L01");
    value_or_dash(page.bind("lmax"), "E00A8200", c.maximum, "D00L01", c.maximum > 0.0f);
    page.bind("l").value_unit("E00A8200", c.span, "D00L01");
    page.bind("relation").check_relation(check);
    value_or_dash(page.bind("lmax"), "E00A8200", c.maximum, "D00L01", c.maximum > 0.0f);
    page.bind("mark").check_mark(check);
    page.bind("legend").check_legend({check}, outlet ? "* outlet span above the largest span of the table (message 760)"
                                      : "* unsupported span above the largest span of the table (message 146)");
    page.show(destination, "B_MA0146");
}

// The pass lane of the tube layout against the width the front pass
// partition plate needs, when the run checked it; marked by the check that
// records its message.
void pass_lane_page(FramePage& page, std::string_view destination) {
    const PassLaneCheckBlock& c = PASS_LANE_CHECK;
    if (!c.checked) return;
    const float needed = c.plate + c.clearance;
    const CheckOutcome check = pass_lane_width_check(c.lane, needed);
    const std::pair<const char*, float> lengths[] = {{"t", c.plate}, {"c", c.clearance}, {"needed", needed},
                                                     {"needed", needed}};
    for (const auto& [name, v] : lengths) page.bind(name).value_unit("E00A8200", v, "D00L01");
    page.bind("relation").check_relation(check);
    page.bind("lane").value_unit("E00A8200", c.lane, "D00L01");
    page.bind("mark").check_mark(check);
    page.bind("legend").check_legend({check}, "* pass lane narrower than the plate and its clearance need (message 906)");
    page.show(destination, "B_MA0166");
}

// One row of a least-value check: the part and its limit, the relation,
// the value and the row's mark; blank fields, which leave the row out, for a
// part not checked.
void least_value_row(FramePage& page, std::string_view part, float least, std::string_view value_name, float value,
                     CheckOutcome check, std::string_view code = "E00A8200", bool least_shown = true) {
    page.bind("part").text("W00L40", part);
    if (least_shown)
        page.bind("least").value_unit(code, least, "D00L01");
    else
        page.bind("least").dash();
    page.bind("relation").check_relation(check);
    page.bind("name").text("W00L06", value_name);
    page.bind("value").value_unit(code, value, "D00L01");
    page.bind("mark").check_mark(check);
}
void blank_row(FramePage& page) {
    for (const char* name : {"part", "least", "relation", "name", "value", "mark"}) page.bind(name).text("W00L01", " ");
}

// One row of a least-value check on a page of several: shown where the run
// made the check, else blank.
struct LeastRow {
    bool shown;
    std::string_view part;
    float least;
    std::string_view value_name;
    float value;
    CheckOutcome check;
    bool least_shown = true;  // false: "-", the part has no such limit
};
// The rows, each marked by its check, then the legend of their marks.
void least_value_rows(FramePage& page, const std::vector<LeastRow>& rows, std::string_view legend) {
    CheckOutcome worst = CheckOutcome::kMet;
    for (const LeastRow& r : rows) {
        if (!r.shown) {
            blank_row(page);
            continue;
        }
        worst = worse_outcome(worst, r.check);
        least_value_row(page, r.part, r.least, r.value_name, r.value, r.check, "E00A8200", r.least_shown);
    }
    page.bind("legend").check_legend({worst}, legend);
}

// The partition plates whose thickness the input gives against the
// thickness their rule requires and, where the run has a TEMA class, the
// TEMA least thickness, when the run checked one; each row marked by the
// check that records its message. A plate below its required thickness has
// no least row: message 356 reports it in place of 753.
void partition_plate_page(FramePage& page, std::string_view destination) {
    static constexpr const char* kNames[kPartitionPlates] = {"Front pass partition plate ... required",
                                                              "Rear pass partition plate .... required",
                                                              "Longitudinal baffle .......... required"};
    static constexpr const char* kLeastNames[kPartitionPlates] = {"Front pass partition plate . TEMA least",
                                                                   "Rear pass partition plate .. TEMA least",
                                                                   "Longitudinal baffle ........ TEMA least"};
    const PartitionPlateCheckBlock& c = PARTITION_PLATE_CHECK;
    bool any = false;
    for (const GivenThicknessCheck& plate : c.plate) any = any || plate.checked;
    if (!any) return;
    std::vector<LeastRow> required, least;
    for (int slot = 0; slot < kPartitionPlates; ++slot) {
        const GivenThicknessCheck& p = c.plate[slot];
        const CheckOutcome check = partition_plate_check(p.given, p.required);
        required.push_back({p.checked, kNames[slot], p.required, "t", p.given, check});
        least.push_back({p.checked && c.least[slot] > 0.0f && check != CheckOutcome::kFailed, kLeastNames[slot],
                         c.least[slot], "t", p.given, partition_plate_least_check(p.given, p.required, c.least[slot])});
    }
    least_value_rows(page, required, "* given plate thinner than it is required (message 356)");
    least_value_rows(page, least, "* given plate thinner than the TEMA least thickness (message 753)");
    page.show(destination, "B_MA0167");
}

// The tubesheet thicknesses the tubesheet design checks where it may not
// raise them: the thickness left under the recesses of each tubesheet
// against the required flanged-extension thickness, and the given front
// tubesheet against the least thickness of its tube joint; each row marked
// by the check that records its message.
void tubesheet_thickness_page(FramePage& page, std::string_view destination) {
    const TubesheetThicknessCheckBlock& c = TUBESHEET_THICKNESS_CHECK;
    if (!c.remaining[0].checked && !c.remaining[1].checked && !c.joint.checked) return;
    static constexpr const char* kNames[2] = {"Front tubesheet under the recesses .. E",
                                              "Rear tubesheet under the recesses ... E"};
    // E is the thickness the tubesheet's flanged extension needs; a
    // tubesheet with no flanged extension needs none, shown "-" (0 where
    // the recesses leave less than nothing).
    std::vector<LeastRow> remaining;
    for (int side = 0; side < 2; ++side) {
        const GivenThicknessCheck& r = c.remaining[side];
        const CheckOutcome check = remaining_thickness_check(r.given, r.required);
        remaining.push_back({r.checked, kNames[side], r.required, "R", r.given, check,
                             r.required > 0.0f || check == CheckOutcome::kFailed});
    }
    least_value_rows(page, remaining, "* thickness left under the recesses R below the required E (message 806)");
    page.bind("symbols").text("W00L79", c.remaining[0].checked || c.remaining[1].checked
                                            ? "E: thickness the flanged extension needs (-: none); "
                                              "R: left under the recesses"
                                            : " ");
    const GivenThicknessCheck& j = c.joint;
    least_value_rows(page,
                     {{j.checked, "Front tubesheet given ..... joint least", j.required, "t", j.given,
                       tube_joint_minimum_check(j.given, j.required)}},
                     "* given tubesheet below the least thickness of its tube joint (message 810)");
    page.show(destination, "B_MA0169");
}

// The bolts of the body flanges against the least bolt size of the TEMA
// class, when the run checked one; each row marked by the check that
// records its message.
void bolt_size_page(FramePage& page, std::string_view destination) {
    const BoltSizeCheckBlock& c = BOLT_SIZE_CHECK;
    bool any = false;
    for (float d : c.diameter) any = any || d > 0.0f;
    if (!any || !(c.least > 0.0f)) return;
    CheckOutcome worst = CheckOutcome::kMet;
    bool exempt_listed = false;
    for (int bolting = kFirstBolting; bolting <= kLastBolting; ++bolting) {
        const float d = c.diameter[bolting - kFirstBolting];
        const float exempt = c.exempt[bolting - kFirstBolting];
        std::string name(frame_component_name(bolting));
        name.erase(name.find_last_not_of(' ') + 1);
        if (!(d > 0.0f) && exempt > 0.0f) {
            // A bolting the class exempts is listed with its bolt, no least.
            page.bind("part").text("W00L40", (name + " ").append(std::max<std::size_t>(2, 31 - name.size()), '.') +
                                                 " exempt");
            page.bind("least").dash();
            page.bind("relation").text("W00L02", " ");
            page.bind("name").text("W00L06", "d");
            page.bind("value").value_unit("E00A3300", exempt, "D00L01");
            page.bind("mark").text("W00L01", " ");
            exempt_listed = true;
            continue;
        }
        if (!(d > 0.0f)) {
            blank_row(page);
            continue;
        }
        const CheckOutcome check = bolt_size_check(d, c.least);
        worst = worse_outcome(worst, check);
        name = (name + " ").append(std::max<std::size_t>(2, 31 - name.size()), '.') + " least";
        // The bolt size as the body-flange pages give it (an M24 bolt
        // 0.945 in there, 0.9449 in here).
        least_value_row(page, name, c.least, "d", d, check, "E00A3300");
    }
    if (worst == CheckOutcome::kFailed || !exempt_listed)
        page.bind("legend").check_legend({worst}, "* bolt below the least bolt size of the TEMA class (message 875)");
    else
        page.bind("legend").text("W00L79", "exempt: class R holds the rear bolting of a floating head to no least size");
    page.show(destination, "B_MA0168");
}

// A moment of a force times its lever arm in feet or metres, with its unit
// in one field ("1260 lbf*ft", "1708 N*m"): the value line itself says
// what it is.
void moment_value(FramePage& page, float moment) {
    const std::int32_t mode = report_unit_mode();
    page.value_text_unit("E00A0000", moment,
                         std::string(unit_label_text(55, mode)) + "*" + std::string(unit_label_text(9, mode)));
}

// A value of the section with its unit, under `name`.
void value_of(FramePage& page, std::string_view name, std::string_view code, float v, std::string_view label) {
    page.bind(name).value_unit(code, v, label);
}
void force_of(FramePage& page, std::string_view name, float v) { value_of(page, name, "E00A0000", v, "D00L55"); }
void factor_of(FramePage& page, std::string_view name, std::string_view code, float v) {
    page.bind(name).value(code, v);
}
// The lever arm h of a page's force to four decimals, as the saddle loads
// page gives the same height, and the moment M it makes.
void arm(FramePage& page, int arm_word) { value_of(page, "h", "E00A4400", w(arm_word), "D00L09"); }
void arm_and_moment(FramePage& page, int arm_word, int moment_word) {
    arm(page, arm_word);
    moment_value(page.bind("M"), w(moment_word));
}

void wind_page(FramePage& page, std::string_view destination, std::string_view speed_unit) {
    page.bind("category").text("C00L03", category_numeral(w(wsr::kSecondCategory)));
    value_of(page, "D", "E00A4101", w(wsr::kShellDiameterIn), "D00L01");
    value_of(page, "L", "E00A4100", w(wsr::kVesselLength), "D00L01");
    value_of(page, "De", "E00A4101", w(wsr::kEffectiveDiameterIn), "D00L01");
    value_of(page, "Af", "E00A2300", w(wsr::kProjectedArea), "D00L04");
    factor_of(page, "Kz", "E00L2200", w(wsr::kKz));
    factor_of(page, "Kzt", "E00L2200", w(wsr::kKzt));
    factor_of(page, "Kd", "E00L2200", w(wsr::kKd));
    factor_of(page, "I", "E00L2200", w(wsr::kWindImportance));
    page.bind("speed-unit").text("C00L04", speed_unit);
    factor_of(page, "V", "E00L1100", w(wsr::kWindSpeed));
    page.bind("force-unit").label("D00L55");
    page.bind("area-unit").label("D00L04");
    factor_of(page, "c", "E00L5500", w(wsr::kPressureConstant));
    // qz with its unit on its own line (lbf/ft2, N/m2), as F below it.
    const std::int32_t mode = report_unit_mode();
    page.bind("qz").value_text_unit(
        "E00A1200", w(wsr::kVelocityPressure),
        std::string(unit_label_text(55, mode)) + "/" + std::string(unit_label_text(4, mode)));
    factor_of(page, "G", "E00L2200", w(wsr::kGustFactor));
    factor_of(page, "Cf", "E00L2200", w(wsr::kForceCoefficient));
    force_of(page, "F", w(wsr::kComputedWindForce));
    value_or_dash(page.bind("F-given"), "E00A0000", w(wsr::kUserWindForce), "D00L55", w(wsr::kUserWindForce) > 0.0f);
    // A horizontal unit's wind moment is taken on half its overall height
    // with the nozzles, a height of its own: the page gives that height and
    // says that the saddle loads take the saddle height instead.
    const float overall = w(wsr::kOverallHeightIn);
    arm(page, wsr::kWindArm);
    value_or_dash(page.bind("Hv"), "E00A4101", overall, "D00L01", overall > 0.0f);
    moment_value(page.bind("M"), w(wsr::kWindMoment));
    page.bind("arm-note");
    if (overall > 0.0f)
        page.text("W00L76", "h = Hv/2 here; the loads on the saddles take the saddle height to the axis.");
    else
        page.text("W00L01", " ");
    page.show(destination, "B_MB0056");
}

void seismic_pages(FramePage& page, std::string_view destination) {
    page.bind("category").text("C00L03", category_numeral(w(wsr::kOccupancy)));
    page.bind("site-class").text("C00L01", site_class_letter(w(wsr::kSiteClass)));
    const std::pair<const char*, int> factors[] = {
        {"R", wsr::kResponseFactor}, {"Ie", wsr::kSeismicImportance}, {"ap", wsr::kAp}, {"Ss", wsr::kSs},
        {"S1", wsr::kS1},            {"Fa", wsr::kFa},                {"Fv", wsr::kFv}, {"SMS", wsr::kSms},
        {"SM1", wsr::kSm1}};
    for (const auto& [name, word] : factors) factor_of(page, name, "E00L2200", w(word));
    const std::pair<const char*, int> design_factors[] = {
        {"SDS", wsr::kSds}, {"SD1", wsr::kSd1}, {"z-h", wsr::kHeightRatio}};
    for (const auto& [name, word] : design_factors) factor_of(page, name, "E00L3300", w(word));
    page.show(destination, "B_MB0137");

    const std::pair<const char*, int> forces[] = {{"W", wsr::kOperatingWeight}, {"Ev", wsr::kVerticalSeismicForce},
                                                  {"Fp-formula", wsr::kFpFormula}, {"Fp-max", wsr::kFpUpper},
                                                  {"Fp-min", wsr::kFpLower},       {"Fp", wsr::kComputedFp}};
    for (const auto& [name, word] : forces) force_of(page, name, w(word));
    value_or_dash(page.bind("E"), "E00A0000", w(wsr::kUserSeismicForce), "D00L55", w(wsr::kUserSeismicForce) > 0.0f);
    arm_and_moment(page, wsr::kSeismicArm, wsr::kSeismicMoment);
    page.show(destination, "B_MB0140");
}

bool no_lateral_load_on_saddles() {
    const float basis = RAW_INPUT(in::kLateralLoadBasis);
    return basis == 0.0f || basis == 2.0f;
}

std::string_view support_text() {
    return bvos_at(no_lateral_load_on_saddles() ? kNoLateralLoadText : kLateralLoadText, 76);
}

// Forces of the section under their names, each with its unit.
void forces_of(FramePage& page, std::initializer_list<std::pair<const char*, int>> forces) {
    for (const auto& [name, word] : forces) force_of(page, name, w(word));
}

// The rows both support pages end with: the supports' area, the wind force
// on them (under the page's name for it) and the seismic, wind and design
// loads.
void support_loads(FramePage& page, const char* wind_force) {
    value_of(page, "As", "E00A2300", w(wsr::kSupportArea), "D00L04");
    forces_of(page, {{wind_force, wsr::kSupportWindForce},
                     {"Qs", wsr::kSeismicLoad},
                     {"Qw", wsr::kWindLoad},
                     {"Q", wsr::kDesignLoad}});
}

void horizontal_support_page(FramePage& page, std::string_view destination) {
    // Spacing, base width and the one lever arm of every saddle load (the
    // saddle height, where the seismic force and the wind across the vessel
    // act) to four decimals, as the loads are formed from them.
    value_of(page, "Ls", "E00A4400", w(wsr::kSaddleSpacing), "D00L09");
    value_of(page, "B", "E00A4400", w(wsr::kBaseWidth), "D00L09");
    value_of(page, "h", "E00A4400", w(wsr::kLeverBase), "D00L09");
    force_of(page, "E", w(wsr::kSeismicForce));
    value_of(page, "Ae", "E00A2300", w(wsr::kEndArea), "D00L04");
    forces_of(page, {{"Fl", wsr::kLongitudinalWind}, {"Ql-s", wsr::kLongSeismicReaction},
                     {"Ql-w", wsr::kLongWindReaction}, {"Qt-s", wsr::kTransSeismicReaction},
                     {"Qt-w", wsr::kTransWindReaction}, {"Q-plus", wsr::kSeismicPlusVertical},
                     {"Q-minus", wsr::kSeismicMinusVertical}});
    support_loads(page, "Ft-2");
    // Worked out whatever the setting; where the saddles take none of them,
    // the page says the loads are for information, so that the governing
    // load is not read as a load the saddles were designed for.
    page.bind("information");
    if (no_lateral_load_on_saddles())
        page.text("W00L76", "These loads are for information only: they are not applied to the saddles.");
    else
        page.text("W00L01", " ");
    page.bind("basis").text("W00L76", support_text());
    page.show(destination, "B_MB0067");
}

void vertical_support_page(FramePage& page, std::string_view destination) {
    for (const auto& [name, word] : {std::pair<const char*, int>{"h1", wsr::kSupportToMiddle},
                                     std::pair<const char*, int>{"h2", wsr::kSupportToCentre},
                                     std::pair<const char*, int>{"Db", wsr::kLeverBase}})
        value_of(page, name, "E00A3300", w(word), "D00L09");
    forces_of(page, {{"Fp", wsr::kFpVertical}, {"Ev", wsr::kVerticalSeismic}});
    support_loads(page, "F");
    page.show(destination, "B_MB0079");
}

struct Divisors {
    float volume, area, weight;
};

void volumes_page(FramePage& page, std::string_view destination, const Divisors& d) {
    const float shell_volume = ZARR16(slot::kShellSide) / d.volume;
    const float tube_volume = ZARR16(slot::kTubeSide) / d.volume;
    // Each row of the table: its unit, then the shell side's and the tube
    // side's value.
    auto row = [&page](std::string_view name, std::string_view unit) {
        page.bind("unit").label(unit);
        page.bind(name);
    };
    row("volume", "D00L07");
    page.value("E00L2200", shell_volume);
    page.value("E00L2200", tube_volume);
    row("liquid", "D00L07");
    page.value("E00L2200", shell_volume * ZARR29(slot::kShellSide));
    page.value("E00L2200", tube_volume * ZARR29(slot::kTubeSide));
    row("density", "D00L17");
    page.value("E00L2200", ZARR16(comp::kKettleReducer) > 0.0f ? ZARR16(comp::kKettleReducer) : ZARR30(comp::kKettleShell));
    page.value("E00L2200", ZARR16(comp::kKettleShell) > 0.0f ? ZARR16(comp::kKettleShell) : ZARR30(comp::kKettleShell));
    row("fluid-weight", "D00L05");
    page.value("E00L0000", ZARR18(slot::kShellSide) / d.weight);
    page.value("E00L0000", ZARR18(slot::kTubeSide) / d.weight);
    row("surface", "D00L04");
    page.value("E00L1200", ZARR19(comp::kKettleReducer) / d.area);
    page.value("E00L1200", ZARR19(comp::kKettleShell) / d.area);
    row("insulation", "D00L01");
    value_or_dash(page, "E00L8200", ZARR26(slot::kShellSide), ZARR26(slot::kShellSide) > 0.0f);
    value_or_dash(page, "E00L8200", ZARR26(slot::kTubeSide), ZARR26(slot::kTubeSide) > 0.0f);
    for (const auto& [name, item] : {std::pair<const char*, std::int64_t>{"material-shell", 179},
                                     std::pair<const char*, std::int64_t>{"material-tube", 1785}}) {
        const std::string_view material = insulation_name(RAW_INPUT(item));
        page.bind(name);
        if (material.empty())
            page.dash();
        else
            page.text("W00L20", material);
    }
    row("insulation-density", "D00L17");
    value_or_dash(page, "E00L8200", ZARR27(slot::kShellSide), ZARR26(slot::kShellSide) > 0.0f);
    value_or_dash(page, "E00L8200", ZARR27(slot::kTubeSide), ZARR26(slot::kTubeSide) > 0.0f);
    row("insulation-weight", "D00L05");
    value_or_dash(page, "E00L2200", ZARR28(slot::kShellSide) / d.weight, ZARR20(comp::kKettleReducer) > 0.0f);
    value_or_dash(page, "E00L2200", ZARR28(slot::kTubeSide) / d.weight, ZARR28(slot::kTubeSide) > 0.0f);
    page.bind("reduced");
    value_or_dash(page, "E00L2200", ZARR24(slot::kSideExtra) / d.weight, ZARR20(comp::kKettleShell) > 0.0f);
    value_or_dash(page, "E00L2200", ZARR24(comp::kKettleShell) / d.weight, ZARR24(comp::kKettleShell) > 0.0f);
    row("further", "D00L05");
    value_or_dash(page, "E00L2200", ZARR21(slot::kTubeSide) / d.weight, ZARR21(slot::kTubeSide) > 0.0f);
    value_or_dash(page, "E00L2200", ZARR21(comp::kKettleReducer) / d.weight, ZARR21(comp::kKettleReducer) > 0.0f);
    value_of(page, "total-surface", "E00A1200", ZARR19(slot::kTubeSide) / d.area, "D00L04");
    value_or_dash(page.bind("further-given"), "E00A0000", ZARR21(slot::kShellSide) / d.weight, "D00L05",
                  ZARR21(slot::kShellSide) > 0.0f);
    value_or_dash(page.bind("bundle"), "E00A0000", ZDIMB(kExchangerSlot) / d.weight, "D00L05",
                  ZDIMB(kExchangerSlot) > 0.0f);
    value_of(page, "empty", "E00A0000", ZNO(kExchangerSlot) / d.weight, "D00L05");
    value_of(page, "full", "E00A0000", ZDIMA(kExchangerSlot) / d.weight, "D00L05");
    value_or_dash(page.bind("operating"), "E00A0000", ZARR19(slot::kShellSide) / d.weight, "D00L05",
                  ZARR19(slot::kShellSide) > 0.0f);
    page.show(destination, "B_MA0003");

    // Tube surface areas: between the tubesheets, in the front and in the rear
    // tubesheet, in the given length, of all the U-bends; an area the unit does not
    // have (no given length, no U-bend) is "-", not "0 ft2".
    const std::pair<const char*, MasterArray> areas[] = {
        {"between", ZARR28}, {"front", ZARR27}, {"rear", ZARR30}, {"given-length", ZARR29}, {"u-bend", ZARR31}};
    for (const auto& [name, a] : areas) {
        value_or_dash(page.bind(name), "E00A1200", a(130) / d.area, "D00L04", a(130) > 0.0f);
        // The length the area between the tubesheets takes: the tube less the
        // tubesheets and the tube ends standing out of them (the tubesheet
        // analyses take the tube less the tubesheets alone).
        if (std::string_view(name) == "between") {
            const float circumference = ZNO(comp::kTubes) * kPi * ZOD(comp::kTubes);
            const float length = circumference > 0.0f ? a(130) / circumference : 0.0f;
            value_or_dash(page.bind("length"), "E00A2200", length, "D00L01", length > 0.0f);
        }
    }
    page.show(destination, "B_MA0145");
    tube_span_page(page, destination);
    pass_lane_page(page, destination);
    partition_plate_page(page, destination);
    bolt_size_page(page, destination);
    tubesheet_thickness_page(page, destination);
}

void second_method_pages(FramePage& page, std::string_view destination, float orientation) {
    if (w(wsr::kNbcTransWind) > 0.0f) {
        B_PAGHDR(1, -2);
        value_of(page, "q", "E00A4600", w(wsr::kNbcVelocityPressure), "D00L28");
        factor_of(page, "Ce", "E00L2200", w(wsr::kNbcWindFactor1));
        factor_of(page, "Cg", "E00L2200", w(wsr::kNbcWindFactor2));
        factor_of(page, "Cp", "E00L2200", w(wsr::kNbcWindFactor3));
        value_of(page, "L", "E00A8100", w(wsr::kVesselLength), "D00L01");
        value_of(page, "D", "E00A8100", w(wsr::kNbcWindDiameter), "D00L01");
        value_of(page, "ti", "E00A8100", w(wsr::kInsulation), "D00L01");
        value_of(page, "Ae", "E00A2000", w(wsr::kNbcEndArea), "D00L03");
        factor_of(page, "k", "E00L8100", w(wsr::kNbcSizeFactor));
        forces_of(page, {{"F-2", wsr::kNbcHalfTransWind}, {"Fl", wsr::kNbcLongWindForce}, {"F", wsr::kNbcTransWind}});
        arm_and_moment(page, wsr::kSeismicArm, wsr::kNbcWindMoment);
        page.show(destination, "B_MB0005");
    }
    if (w(wsr::kNbcVe) > 0.0f) {
        // The factors as the section keeps them, words 89 to 95 in order.
        const char* const factor_names[] = {"v", "I", "F", "S", "R", "U", "Ve-W"};
        for (int word = wsr::kNbcVeFactor1; word <= wsr::kNbcVFactor; ++word)
            factor_of(page, factor_names[word - wsr::kNbcVeFactor1], "E00L2200", w(word));
        value_of(page, "W", "E00A0000", w(wsr::kOperatingWeight), "D00L05");
        factor_of(page, "further", "E00L2200", w(wsr::kNbcVeFactor4));
        forces_of(page, {{"Ve", wsr::kNbcVe}, {"V", wsr::kNbcV}, {"E", wsr::kNbcShear}});
        arm_and_moment(page, wsr::kSeismicArm, wsr::kNbcSeismicMoment);
        page.show(destination, "B_MB0004");
    }
    if (!(w(wsr::kNbcVe) > 0.0f || w(wsr::kNbcTransWind) > 0.0f) || orientation != 1.0f) return;
    B_PAGHDR(1, -2);
    value_of(page, "Ls", "E00A4400", w(wsr::kSaddleSpacing), "D00L09");
    value_of(page, "B", "E00A4400", w(wsr::kBaseWidth), "D00L09");
    value_of(page, "h", "E00A4400", w(wsr::kSeismicArm), "D00L09");
    forces_of(page, {{"Ql-s", wsr::kNbcLongSeismic},
                     {"Ql-w", wsr::kNbcLongWind},
                     {"Qt-s", wsr::kNbcTransSeismic},
                     {"Qt-w", wsr::kNbcTransWindReaction},
                     {"Q", wsr::kNbcDesignLoad}});
    page.bind("basis").text("W00L76", support_text());
    page.show(destination, "B_MB0090");
}

}  // namespace

void B_OWIND(std::string_view destination) {
    // One section, read over whatever the work area holds; a section never
    // stored reads as zeros and the pages are still written.
    std::int64_t not_stored = 0;
    DSKIO(store::kRead, 0, 0, kSection, not_stored);
    const float units = ZTKS(kUnitsSlot);
    // Miles per hour in US units ("m/h" would read as metres per hour).
    const std::string_view speed_unit = units < 2.0f ? "mph " : "km/h";
    const Divisors divisors{units <= 1.0f ? 1728.0f : 1.0e9f, units <= 1.0f ? 144.0f : 1.0e6f,
                            units == 2.0f ? 9.807f : 1.0f};
    const float orientation = ZDIMC(kExchangerSlot);

    FramePage page;
    wind_page(page, destination, speed_unit);
    write_toc_break();
    seismic_pages(page, destination);
    B_PAGHDR(1, -2);
    if (orientation == 1.0f)
        horizontal_support_page(page, destination);
    else if (orientation == 2.0f)
        vertical_support_page(page, destination);
    write_component_break();
    volumes_page(page, destination, divisors);
    write_component_break();
    second_method_pages(page, destination, orientation);
}
