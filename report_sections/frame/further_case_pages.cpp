#include "report_sections/frame/further_case_pages.h"

#include <cmath>

#include "common/check_outcome.h"
#include "common/component_master.h"
#include "common/fixed_text.h"
#include "common/tubesheet_results.h"
#include "report_sections/frame/load_case_names.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/frame/title_reference.h"
#include "report_sections/frame/tubesheet_closing_pages.h"
#include "common/tube_joint.h"
#include "tubesheets/asme/uhx_fixed_blocks.h"

namespace {

// The value, or "-" when it is exactly 0 (not a number is shown).
void value_or_dash(FramePage& page, std::string_view code, float v) {
    if (v == 0.0f) page.dash();
    else page.value(code, v);
}

class Rows {
public:
    explicit Rows(const FurtherCasePages& data) : data_(data) {}
    template <typename Each>
    void each(Each shown) const {
        for (std::int64_t r = data_.first_row; r <= data_.last_row; ++r) shown(r);
    }
    // The case names (6 characters shown); "-" for a blank one where
    // `dash_blank`.
    void names(FramePage& page, bool dash_blank) const {
        each([&](std::int64_t r) {
            const FixedText<40>& name = LOAD_CASE_NAMES(r);
            if (dash_blank && name.view().find_first_not_of(' ') == std::string_view::npos) page.dash();
            else page.text("W00L06", name.view());
        });
    }
    void marks(FramePage& page, CaseMark kind) const {
        each([&](std::int64_t r) { page.text("W00L03", data_.mark(kind, r)); });
    }

private:
    const FurtherCasePages& data_;
};

void results_page(const FurtherCasePages& data, const Rows& rows) {
    data.page_step();
    FramePage page;
    page.bind("ref");
    title_reference_item(page, SharedTitle::kFixedTubesheet, data.division_2);
    page.bind("letter").text("W00L01", data.letter);
    page.bind("unit");
    for (const char* label : {"D00L43", "D00L11", "D00L48", "D00L01"}) page.label(label);
    page.bind("mark");
    rows.marks(page, CaseMark::kThickness);
    page.bind("name");
    rows.names(page, false);
    const UhxCaseTableBlock& t = UHX_CASE_TABLE;
    struct Row {
        const char* name;
        const char* code;
        std::function<float(std::int64_t)> at;
        bool dash = true;  // "-" for 0
    };
    const auto stored = [&data](int m) { return [&data, m](std::int64_t r) { return data.stored(m, r); }; };
    const Row table_rows[] = {
        {"Pt", "E00L1300", [&](std::int64_t r) { return data.stored(uxs::kTubePressure, r) * data.pressure_factor; }},
        {"Ps", "E00L1300", [&](std::int64_t r) { return data.stored(uxs::kShellPressure, r) * data.pressure_factor; }},
        {"Tt,m", "E00L1100", [&t](std::int64_t r) { return t.tube_temp(r); }},
        {"Ts,m", "E00L1100", [&t](std::int64_t r) { return t.shell_temp(r); }},
        {"gamma", "E00L8300", stored(uxs::kGamma)},
        {"sigma", "E00L0200", stored(uxs::kBendingStress)},
        {"sigma,all", "E00L0200", stored(uxs::kBendingAllowable)},
        {"h-bending", "E00L8200", stored(uxs::kRequiredBending), false},
        {"tau", "E00L0200", stored(uxs::kShearStress)},
        {"tau,all", "E00L0200", stored(uxs::kShearAllowable)},
        {"h-shear", "E00L8200", stored(uxs::kRequiredShear)},
        {"h", "E00L8200", stored(uxs::kThickness)},
    };
    for (const Row& row : table_rows) {
        page.bind(row.name);
        rows.each([&](std::int64_t r) {
            if (row.dash) value_or_dash(page, row.code, row.at(r));
            else page.value(row.code, row.at(r));
        });
    }
    page.show(data.destination, "B_MB0057");
}

void stresses_page(const FurtherCasePages& data, const Rows& rows) {
    data.page_step();
    FurtherCaseStressPage stresses;
    stresses.division_2 = data.division_2;
    stresses.first_row = data.first_row;
    stresses.last_row = data.last_row;
    stresses.names = [&rows](FramePage& page) { rows.names(page, false); };
    stresses.marks = [&rows](FramePage& page, StressGroup group) {
        rows.marks(page, group == StressGroup::kTube    ? CaseMark::kTube
                         : group == StressGroup::kShell ? CaseMark::kShell
                                                        : CaseMark::kChannel);
    };
    stresses.at = data.result;
    further_case_stress_page(data.destination, stresses);
}

// The shell axial membrane stress against its limit, and against the
// compressive allowable where it is negative.
void membrane_page(const FurtherCasePages& data, const Rows& rows) {
    data.page_step();
    FramePage page;
    page.bind("ref");
    title_reference_item(page, SharedTitle::kShellMembrane, data.division_2);
    page.bind("unit").label("D00L28");
    page.bind("name");
    rows.names(page, true);
    const auto membrane = [&data](std::int64_t r) { return data.result(uxt::kMembrane, r); };
    page.bind("sigma");
    rows.each([&](std::int64_t r) { page.value("E00L0200", std::fabs(membrane(r))); });
    page.bind("limit");
    rows.each([&](std::int64_t r) { page.value("E00L0200", data.result(uxt::kMembraneLimit, r)); });
    // 1 where the shell names no weld efficiency.
    const float efficiency = ZARR16(cmw::kShellWeldEfficiency);
    page.bind("factor").value("E00L3300", efficiency > 0.0f ? efficiency : 1.0f);
    page.bind("sigma-c");
    rows.each([&](std::int64_t r) {
        if (membrane(r) < 0.0f) page.value("E00L0200", membrane(r));
        else page.dash();
    });
    page.bind("Ss,c");
    rows.each([&](std::int64_t r) {
        if (membrane(r) < 0.0f) page.value("E00L0200", -data.result(uxt::kCompressive, r));
        else page.dash();
    });
    page.show(data.destination, "B_MB0096");
}

// The tube loads against the allowable joint loads of the joint type's
// column; a type outside 1-10 has no column ("-").
void joint_load_page(const FurtherCasePages& data, const Rows& rows) {
    data.page_step();
    FramePage page;
    page.bind("type").text("W00L40", joint_type_title());
    page.bind("name");
    rows.names(page, true);
    page.bind("unit").label("D00L33");
    page.bind("Wt");
    rows.each([&](std::int64_t r) { page.value("E00L0000", data.tube_load(r)); });
    const std::int64_t column = joint_type_column();
    using Table = float& (*)(std::int64_t, std::int64_t);
    const std::pair<const char*, Table> tables[] = {{"first", TJD_FIRST_LIMITED},
                                                    {"second", TJD_SECOND_LIMITED},
                                                    {"factor", TJD_LOAD_FACTOR},
                                                    {"value", TJD_FACTORED_AREA}};
    for (const auto& [name, tab] : tables) {
        page.bind(name);
        rows.each([&](std::int64_t r) {
            if (column != 0) page.value("E00L0000", tab(r, column));
            else page.dash();
        });
    }
    page.show(data.destination, "B_MB0146");
}

}  // namespace

void further_case_pages(const FurtherCasePages& data) {
    const Rows rows(data);
    rows.each([&](std::int64_t r) {
        const bool marked = data.thickness_given ? data.stored(uxs::kOverstress, r) > 0.0f : data.governing(r);
        // A failed case carries the failure mark, the governing one its own.
        if (marked) data.thickness_mark(r).assign(data.thickness_given ? kOutcomeMarks[1] : kLargestMark);
    });
    results_page(data, rows);
    stresses_page(data, rows);
    membrane_page(data, rows);
    joint_load_page(data, rows);
}

bool further_user_cases_given() {
    constexpr int kFirstFurtherEntry = 5, kLastEntry = 10;  // the entries beyond the four of rows 5-8
    const TubeJointDataBlock& t = TUBE_JOINT_DATA_BLOCK;
    for (int i = kFirstFurtherEntry; i <= kLastEntry; ++i)
        for (float v : {t.operating_tube_temperature(i), t.operating_shell_temperature(i),
                        t.operating_tube_pressure(i), t.operating_shell_pressure(i)})
            if (v != 0.0f) return true;
    return false;
}
