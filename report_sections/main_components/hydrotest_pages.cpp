#include "report_sections/main_components/hydrotest_pages.h"

#include <algorithm>
#include <string>
#include <utility>

#include "checks/test_pressures.h"
#include "common/component_master.h"
#include "common/component_side.h"
#include "common/component_store.h"
#include "common/end_joints.h"
#include "common/fixed_array.h"
#include "common/mawp_table.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/test_temperature.h"
#include "common/tubesheet_results.h"
#include "materials/material_lookup.h"
#include "materials/material_result.h"
#include "services/message_recorder.h"
#include "services/result_writers.h"
#include "report/output_markers.h"
#include "report_sections/frame/section_pattern.h"
#include "common/whole_number.h"

namespace {

constexpr int kRowsPerPage = 15;
// The fields of a table row, by name.
constexpr const char* kRowFields[] = {"component", "material", "side", "t", "Sdes", "Stest", "ratio"};
// A viewer that never answers "3" would page the table for ever: the table
// is offered again at most this many times.
constexpr int kMaxTablePasses = 100;

// VOCAB_BVOS texts: the heading of the test kind (records 212-215) and the
// side texts whose first letters mark the table rows (records 338, 339).
constexpr std::int64_t kHydroKindText = 15120;   // 11 characters
constexpr std::int64_t kHydroTestText = 15040;   // 6 characters
constexpr std::int64_t kPneuKindText = 15160;    // 9 characters
constexpr std::int64_t kPneuTestText = 15080;    // 6 characters
constexpr std::int64_t kShellSideText = 18664;
constexpr std::int64_t kTubeSideText = 18676;

float word(int w) { return COMPONENT_WORKAREA(w); }

std::string padded(std::string_view text, std::size_t width) {
    std::string s(text.substr(0, std::min(text.size(), width)));
    s.resize(width, ' ');
    return s;
}

// The governing values of one side.
struct SideSummary {
    std::string name = std::string(24, ' ');
    std::string material = std::string(40, ' ');
    float test_pressure = 0.0f, design_temperature = 0.0f, design_stress = 0.0f;
    float test_temperature = 0.0f, test_stress = 0.0f, ratio = 0.0f;
};

int governing_component(int w) {
    const int c = whole_int(word(w));
    return c <= 0 ? 1 : std::min(c, 200);
}

SideSummary side_summary(int component_word, int pressure_word, int design_temperature_word, int stresses_word,
                         int test_temperature_word, int ratio_word, int design_pressure_slot) {
    SideSummary s;
    const int c = governing_component(component_word);
    s.name = padded(frame_component_name(c), 24);
    s.material = padded(section_material_name(ZMAT(c)).view(), 40);
    s.test_pressure = RAW_INPUT(in::kTestConditionDesign) == 2.0f ? ZTYP(design_pressure_slot) : word(pressure_word);
    s.design_temperature = word(design_temperature_word);
    s.design_stress = word(stresses_word);
    s.test_temperature = word(test_temperature_word);
    s.test_stress = word(stresses_word + 1);
    s.ratio = word(ratio_word);
    return s;
}

// The two heading texts of the test kind (input item 32: 2 pneumatic).
void test_kind_heading(SectionPage& page) {
    if (RAW_INPUT(in::kPneumaticTest) == 2.0f) {
        page.bind("kind").text("W00L09", bvos_at(kPneuKindText, 9));
        page.bind("test").text("W00L06", bvos_at(kPneuTestText, 6));
    } else {
        page.bind("kind").text("W00L11", bvos_at(kHydroKindText, 11));
        page.bind("test").text("W00L06", bvos_at(kHydroTestText, 6));
    }
}

// The test pressures are held in the input's pressure unit (bar under SI);
// the table shows them in the stress unit, as the component pages show the
// same test pressure.
void table_heading(SectionPage& page) {
    test_kind_heading(page);
    page.bind("factor").value("E00L2200", word(s198::kTestFactor));
    const float to_stress_unit = pressure_display_factor();
    // An "A" code joins the unit label to the value: one field.
    page.bind("p-shell").value("E00A2300", word(s198::kTestPressureShell) / to_stress_unit);
    page.label("D00L48");
    page.bind("p-tube");
    if (EXCHANGER_TYPE() != 5.0f) {
        page.value("E00A2300", word(s198::kTestPressureTube) / to_stress_unit);
        page.label("D00L48");
    } else {
        page.literal("S00L01-");
    }
    page.bind("unit");
    for (const char* label : {"D00L11", "D00L48", "D00L48"}) page.label(label);
}

char side_letter(int side) {
    std::string_view text;
    if (side == 1) text = bvos_at(kShellSideText, 1);
    if (side == 2) text = bvos_at(kTubeSideText, 1);
    return text.empty() ? ' ' : text[0];
}

bool excluded_bolting(int c) {
    return ((c >= 101 && c <= 106) || (c >= 131 && c <= 140)) && ZARR20(c) == 1.0f;
}

// A slot gives a row when it has a material and an allowable stress at
// design temperature.
bool slot_has_row(int slot) {
    return slot <= 200 && ZMAT(slot) > 0.0f && MAWP_TABLE(slot, mawp::kDesignStress) > 0.0f;
}

// A tubesheet plate (the outer plates 11 and 12, the inner plates 13 and 14
// of a double tubesheet) is a pressure part the test loads whether or not its
// rule stored an allowable stress with its MAWP (the TEMA plate rule stores
// none): it has a row, with dashes for what is not stored, and stays out of
// the stress ratio as the test pressures keep it out.
bool tubesheet_plate(int c) { return c >= comp::kFrontTubesheet && c <= comp::kRearInnerTubesheet; }
bool plate_without_stress(int slot) {
    return slot <= 200 && ZMAT(slot) > 0.0f && MAWP_TABLE(slot, mawp::kDesignStress) <= 0.0f;
}

// The bolting page's material column: 34 characters.
constexpr std::size_t kBoltMaterialColumn = 34;

// The material column holds 23 characters: the name is cut at a whole
// phrase, never inside a word.
constexpr std::size_t kMaterialColumn = 23;

void table_row(SectionPage& page, int c, int slot) {
    page.bind("component").component_name(c);
    page.bind("material").text("W00L26", fitted_material_name(section_material_name(ZMAT(c)).view(), kMaterialColumn));
    // A flange between the sides stands on the side whose pressure designed
    // it, as in the MAWP list.
    int side = COMPONENT_SIDE(slot);
    if (slot == c && (side == 1 || side == 2))
        if (const int designing = MAWP_RATING.designing_side(c); designing == 1 || designing == 2) side = designing;
    const char letter[2] = {side_letter(side), '\0'};
    page.bind("side").text("C00L01", letter);
    const float design_stress = MAWP_TABLE(slot, mawp::kDesignStress);
    const float test_stress = MAWP_TABLE(slot, mawp::kAmbientStress);
    const float temperature = MAWP_TABLE(slot, mawp::kDesignTemperature);
    if (design_stress <= 0.0f) {
        // A plate whose rule stored no allowable stress.
        page.bind("t");
        if (temperature != 0.0f) page.value("E00L1100", temperature);
        else page.text("C00L01", "-");
        for (const char* name : {"Sdes", "Stest", "ratio"}) page.bind(name).text("C00L01", "-");
        return;
    }
    // A part rated with its joint stores its allowables but no temperature
    // and no MAWP of its own (the floating head's bolting): "-", not 0.
    page.bind("t");
    if (temperature == 0.0f && !(MAWP_TABLE(slot, mawp::kDesignMawp) > 0.0f)) page.text("C00L01", "-");
    else page.value("E00L1100", temperature);
    page.bind("Sdes").value("E00L0200", design_stress);
    page.bind("Stest").value("E00L0200", test_stress);
    page.bind("ratio");
    if (excluded_bolting(c)) {
        page.text("C00L01", "-");
    } else {
        page.value("E00L2200", std::max(test_stress / design_stress, 1.0f));
    }
}

// The connecting ring of a double tubesheet (types 2 and 3): a pressure
// part the test loads through the plates, at the larger side's pressure,
// designed by the thermal rules and rated by no MAWP row, so it stands in
// the table with its allowables and out of the ratios.
struct ConnectingRing {
    bool present = false;
    float material = 0.0f, temperature = 0.0f, design_stress = 0.0f, test_stress = 0.0f;
    int side = 0;
};

ConnectingRing connecting_ring() {
    ConnectingRing r;
    r.material = TUBESHEET_THERMAL_DATA(dt::kRingMat);
    r.present = TUBESHEET_THERMAL_DATA(dt::kRingThickness) > 0.0f && r.material > 0.0f &&
                TUBESHEET_THERMAL_DATA(dt::kRingAllow) > 0.0f;
    if (!r.present) return r;
    r.temperature = TUBESHEET_THERMAL_DATA(dt::kAllowTemp);
    r.design_stress = TUBESHEET_THERMAL_DATA(dt::kRingAllow);
    // The pressure its thermal design takes: the larger side's.
    r.side = TS_DESIGN_PRESSURE() >= SS_DESIGN_PRESSURE() ? 2 : 1;
    float t = side_test_temperature(r.side == 2 ? slot::kTubeSide : slot::kShellSide);
    B_MATPRP(prop::kAllowable, r.material, t, 0.0f, 0.0f);
    r.test_stress = MATERIAL_RESULT.words(mres::kValue);
    return r;
}

void ring_row(SectionPage& page, const ConnectingRing& r) {
    page.bind("component").text("W00L24", "Connecting ring");
    page.bind("material").text("W00L26", fitted_material_name(section_material_name(r.material).view(), kMaterialColumn));
    const char letter[2] = {side_letter(r.side), '\0'};
    page.bind("side").text("C00L01", letter);
    page.bind("t").value("E00L1100", r.temperature);
    page.bind("Sdes").value("E00L0200", r.design_stress);
    page.bind("Stest");
    if (r.test_stress > 0.0f) page.value("E00L0200", r.test_stress);
    else page.text("C00L01", "-");
    page.bind("ratio").text("C00L01", "-");
}

// The closing rule of the table; where a row shows dashes, the rule says
// what they mean: a tubesheet plate whose rule stored no allowable stress,
// a bolting kept out of the ratios because its test stress, 1.3 (1.1) x
// ratio x S, stays below the 0.9 yield bound its bolting page shows, or the
// connecting ring, which has no MAWP row.
std::string closing_rule(bool dashed, bool excluded, bool ring) {
    std::string rule;
    if (ring) {
        if (dashed && excluded) rule = "--- -: plate no stress stored; bolting below 0.9 yield; ring no MAWP row ";
        else if (dashed) rule = "--- -: no stress stored (plate); ring with no MAWP row; not in ratio ";
        else if (excluded) rule = "--- Ratio -: bolting below 0.9 yield at test; ring with no MAWP row ";
        else rule = "--- Ratio -: the connecting ring has no MAWP row; not in the ratios ";
    } else if (dashed && excluded) {
        rule = "--- -: no stress stored (plate), or test stress below 0.9 yield (bolting) ";
    } else if (dashed) {
        rule = "--- -: no allowable stress stored with the plate's MAWP; not in the ratio ";
    } else if (excluded) {
        rule = "--- Ratio -: bolting out of the ratios, its test stress below 0.9 yield ";
    }
    rule.resize(78, '-');
    return rule;
}

// One pass of the table pages; returns the reply of the last page written,
// or no reply ('\0') when no component qualifies. A full form is written
// only when another row follows, so that the closing rule stands under the
// table's last row alone.
char table_pages(std::string_view destination) {
    SectionPage page;
    int rows = 0;
    bool written = false;
    bool dashed = false;    // a plate row without stresses
    bool excluded = false;  // a bolting row out of the ratios
    const ConnectingRing ring = connecting_ring();
    char reply = '\0';
    auto write_page = [&](bool last) {
        for (int row = rows; row < kRowsPerPage; ++row)
            for (const char* name : kRowFields) page.bind(name).blank();
        page.bind("end");
        if (last) page.text("W00L78", closing_rule(dashed, excluded, ring.present));
        else page.blank();
        reply = page.show(destination, written ? "B_MA0115" : "B_MA0113");
        written = true;
        rows = 0;
    };
    auto add_row = [&](int c, int slot) {
        if (rows == kRowsPerPage) write_page(false);
        if (rows == 0) table_heading(page);
        ++rows;
        dashed = dashed || MAWP_TABLE(slot, mawp::kDesignStress) <= 0.0f;
        table_row(page, c, slot);
        excluded = excluded || excluded_bolting(c);
    };
    for (int c = 1; c <= 200; ++c) {
        // The ring after the plates it joins.
        if (c == comp::kRearInnerTubesheet + 1 && ring.present) {
            if (rows == kRowsPerPage) write_page(false);
            if (rows == 0) table_heading(page);
            ++rows;
            ring_row(page, ring);
        }
        if (c >= 121 && c <= 125) continue;
        const bool plate = tubesheet_plate(c) && plate_without_stress(c);
        if (!slot_has_row(c) && !plate) continue;
        add_row(c, c);
        // The tubesheets' tube-side values stand in their own slots.
        if ((c == 11 || c == 12) && (slot_has_row(c + 113) || (plate && plate_without_stress(c + 113))))
            add_row(c, c + 113);
    }
    if (rows > 0) write_page(true);
    return reply;
}

// The bolting page: every body-flange and every nozzle-flange bolting, each
// on its own row (a bolting of another material or another test stress than
// the first of its group is one the engineer must see). The test
// temperature is the one the other pages of the run show (the given one,
// else 70 F or 20 C), not a fixed 90 in every unit system; a bolting whose
// test stress was not worked out (no allowable stress at the design
// temperature) shows dashes rather than 0. A body-flange bolting carries no
// 0.9 yield bound: its test is the test bolt diameter of AD 2000-Merkblatt
// B 7 on its flange pages, which the note below the table says.
constexpr int kBodyBoltingRows = 6;     // components 101-106
constexpr int kNozzleBoltingRows = 10;  // components 131-140
// VOCAB_BVOS record 141: the note on the body-flange bolting.
constexpr std::int64_t kBodyBoltingNote = 140 * 80;

void special_groups_page(std::string_view destination) {
    SectionPage page;
    test_kind_heading(page);
    const float test_temperature = RAW_INPUT(in::kTestTemperature) > 0.0f ? RAW_INPUT(in::kTestTemperature) : frame_ambient_temperature();
    page.bind("factor").value("E00L1100", word(s198::kTestFactor));
    // The temperature with its unit attached (one form field).
    page.bind("t").value_unit("E00A2200", test_temperature, "D00L11");
    page.bind("unit").label("D00L48");
    page.label("D00L48");
    bool body_without_bound = false;
    // The packed ring's bolting has no flange page: its bolts are rated by
    // the packing thrust the MAWP list's note gives.
    bool packed_ring = false;
    const struct {
        int first, rows;
        bool body;
    } groups[] = {{comp::kFrontTubesheetBolting, kBodyBoltingRows, true}, {comp::kNozzleBolting + 1, kNozzleBoltingRows, false}};
    for (const auto& g : groups) {
        int rows = 0;
        for (int c = g.first; c < g.first + g.rows; ++c) {
            if (!(ZMAT(c) > 100.0f)) continue;
            ++rows;
            page.bind("component").component_name(c);
            page.bind("material").text("W00L34", fitted_material_name(section_material_name(ZMAT(c)).view(), kBoltMaterialColumn));
            page.bind("stress").positive("E00L0200", ZARR18(c), "");
            page.bind("yield").positive("E00L0200", ZARR21(c), "");
            if (g.body && !(ZARR21(c) > 0.0f)) {
                if (c == comp::kFrontShellBolting && packed_ring_bolting()) packed_ring = true;
                else body_without_bound = true;
            }
        }
        for (; rows < g.rows; ++rows)
            for (const char* name : {"component", "material", "stress", "yield"}) page.bind(name).text("C00L01", " ");
    }
    page.bind("note");
    if (body_without_bound && packed_ring)
        page.text("W00L78", "0.9 yield -: body flanges tested on their pages (B 7); packed ring: MAWP list");
    else if (body_without_bound)
        page.text("W00L78", bvos_at(kBodyBoltingNote, 78));
    else if (packed_ring)
        page.text("W00L78", "Packed-ring bolting 0.9 yield -: rated by its packing thrust on the MAWP list");
    else
        page.text("C00L01", " ");
    page.show(destination, "B_MA0114");
}

void pressure_summary_page(std::string_view destination) {
    float first = ZARR16(comp::kKettleReducer);
    float second = ZARR16(comp::kKettleShell);
    if (!(first > 0.0f)) first = ZARR30(comp::kKettleShell);
    if (!(second > 0.0f)) second = ZARR30(comp::kKettleShell);
    write_component_break();
    // The pressures as the MAWP table and the test table show them: in the
    // stress unit (they are held in the input's pressure unit).
    const float to_stress_unit = pressure_display_factor();
    SectionPage page;
    auto row = [&page](const char* name, const char* label, float shell, float tube) {
        page.bind(std::string(name) + "-unit").label(label);
        page.bind(name).value("E00L2400", shell);
        page.value("E00L2400", tube);
    };
    row("p", "D00L48", ZARR19(comp::kShellSideEnds) / to_stress_unit, ZARR19(comp::kTubeSideEnds) / to_stress_unit);
    row("head", "D00L48", ZARR17(comp::kShellSideEnds) / to_stress_unit, ZARR17(comp::kTubeSideEnds) / to_stress_unit);
    page.bind("rho-unit").label("D00L17");
    page.bind("rho").value("E00L2200", first);
    page.value("E00L2200", second);
    page.bind("h-unit").label("D00L01");
    page.bind("h").value("E00L2200", ZARR18(comp::kShellSideEnds));
    page.value("E00L2200", ZARR18(comp::kTubeSideEnds));
    row("p-total", "D00L48", ZTYP(slot::kShellSide) / to_stress_unit, ZTYP(slot::kTubeSide) / to_stress_unit);
    page.show(destination, "B_MA0004");
}

}  // namespace

void B_OHYDRO(std::string_view destination) {
    reload_section(kTestSummarySection);

    // Both entries start blank at every call: without a tube bundle the
    // tube side is not computed and must not show an earlier run's values.
    SideSummary sides[2];
    sides[0] = side_summary(s198::kComponentShell, s198::kTestPressureShell, s198::kDesignTemperatures,
                            s198::kStressesShell, s198::kTestTemperatures, s198::kRatioShell, slot::kShellSide);

    ZARR22(cmw::kShellTestPressure) = word(s198::kTestPressureShell);
    const bool bundle = EXCHANGER_TYPE() != 5.0f;
    // The test pressure is held in the pressure input unit (bar, kg/cm2),
    // the tubes' allowable external pressure in the stress unit (N/mm2,
    // kgf/mm2): compared in one unit, or every SI run warns at a tenth of the
    // limit. Both are told in the stress unit.
    const float f = pressure_display_factor();
    const float limit = ZARR22(cmw::kTubesMaxPressure) * f;
    if (bundle && ZARR22(cmw::kShellTestPressure) > limit && limit > 0.0f) {
        CURRENT_COMPONENT() = 38.0f;
        B_MESSAG(msg::kTestPressureAboveLimit, msg::kWarning, 0, 0, 0, ZARR22(cmw::kShellTestPressure) / f, ZARR22(cmw::kTubesMaxPressure), 0.0f, 0.0f);
    }
    if (bundle)
        sides[1] = side_summary(s198::kComponentTube, s198::kTestPressureTube, s198::kDesignTemperatures + 1,
                                s198::kStressesTube, s198::kTestTemperatures + 1, s198::kRatioTube,
                                slot::kTubeSide);

    std::string names, materials;
    Array1<float, 2> out, design_temperature, design_stress, test_temperature, test_stress, ratio;
    for (int s = 1; s <= 2; ++s) {
        const SideSummary& e = sides[s - 1];
        names += e.name;
        materials += e.material;
        out(s) = e.test_pressure;
        design_temperature(s) = e.design_temperature;
        design_stress(s) = e.design_stress;
        test_temperature(s) = e.test_temperature;
        test_stress(s) = e.test_stress;
        ratio(s) = e.ratio;
    }
    write_result_text_array("ArSides", padded("ShellSide", 12) + padded("TubeSide", 12), 12, 2);
    write_result_text_array("HTPCompName", names, 24, 2);
    write_result_text_array("HTPCompNameMat", materials, 40, 2);
    write_result_real_array("HTPOut", out, 2);
    write_result_real_array("HTPDesTemp", design_temperature, 2);
    write_result_real_array("HTPDesStress", design_stress, 2);
    write_result_real_array("HTPTestTemp", test_temperature, 2);
    write_result_real_array("HTPTestStress", test_stress, 2);
    write_result_real_array("HTPStressRatio", ratio, 2);

    B_MATTAB(destination);

    if (RAW_INPUT(in::kShellStaticHead) == 2.0f || RAW_INPUT(in::kTubeSideStaticHead) == 2.0f) pressure_summary_page(destination);
}

void B_MATTAB(std::string_view destination) {
    for (int c = comp::kFrontTubesheet; c <= comp::kRearInnerTubesheet; ++c) COMPONENT_SIDE(c) = 1;
    COMPONENT_SIDE(slot::kShellSide) = 2;
    COMPONENT_SIDE(slot::kTubeSide) = 2;

    // In print mode the table is written once; a viewer pages it again
    // until it answers "3".
    for (int pass = 0; pass < kMaxTablePasses; ++pass) {
        const char reply = table_pages(destination);
        if (print_destination(destination) || reply == '\0' || reply == '3') break;
    }
    special_groups_page(destination);
}
