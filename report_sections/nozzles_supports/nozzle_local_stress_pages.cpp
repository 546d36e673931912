#include "report_sections/nozzles_supports/nozzle_local_stress_pages.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "common/component_store.h"
#include "common/fixed_text.h"
#include "common/raw_input.h"
#include "common/vocabularies.h"
#include "common/wrc_fit_flags.h"
#include "common/wrc_input.h"
#include "common/wrc_result.h"
#include "materials/material_lookup.h"
#include "materials/material_page_name.h"
#include "materials/material_result.h"
#include "report/line_composer.h"
#include "report/line_output.h"
#include "report/page_start.h"
#include "report/output_markers.h"
#include "report_sections/frame/page_frame.h"

namespace {

constexpr std::int64_t kFirstNozzle = 61;
constexpr std::int64_t kLastNozzle = 70;
constexpr std::int64_t kSectionOffset = 127;  // local-stress section = nozzle + 127
constexpr int kFirstStressWord = 9;
constexpr int kLastStressWord = 158;

// Vocabulary offsets (record - 1) x width.
constexpr std::int64_t kOverStressNote = 6560;   // B_BVOS 83
constexpr std::int64_t kChartRangeNote = 7440;   // B_BVOS 94
constexpr std::int64_t kChartCurves = 7520;      // B_BVOS 95
constexpr std::int64_t kFittedCurves = 7600;     // B_BVOS 96
constexpr std::int64_t kGeneralSpec = 17040;     // B_BVOS 262
constexpr std::int64_t kApi660Spec = 17080;      // B_BVOS 263
constexpr std::int64_t kCylinderFirstTitle = 2000;  // B_BVOD 26..29, 80 apart

float w(int word) { return COMPONENT_WORKAREA(word); }

// Page lists: cylinder, rectangular attachment on a cylinder, sphere.
constexpr std::array<int, 7> kCylinderList = {1, 2, 6, 7, 8, 9, 10};
constexpr std::array<int, 8> kRectangularList = {1, 2, 3, 6, 7, 8, 9, 10};
constexpr std::array<int, 7> kSphereList = {4, 5, 6, 7, 8, 9, 10};

struct PageChoice {
    int kind = 0;
    std::int64_t length = 0;
};

// The page kind at list position `p` and the list's length; a shell kind
// other than 1 or 2 has no list (kind 0, length 0).
PageChoice choose_page(std::int64_t p) {
    auto pick = [p](const auto& list) {
        PageChoice c;
        c.length = static_cast<std::int64_t>(list.size());
        if (p >= 1 && p <= c.length) c.kind = list[static_cast<std::size_t>(p - 1)];
        return c;
    };
    if (w(wrcres::kShellKind) == 1.0f) {
        if (w(wrcres::kAttachmentType) >= 3.0f && w(wrcres::kC1) != w(wrcres::kC2)) return pick(kRectangularList);
        return pick(kCylinderList);
    }
    if (w(wrcres::kShellKind) == 2.0f) return pick(kSphereList);
    return {};
}

// The texts of the nozzle being shown, composed once its section is read.
struct NozzleTexts {
    FixedText<16> name;
    FixedText<2> diameter_label;
    FixedText<11> beta_formula;
    FixedText<10> gamma_formula;
    FixedText<21> u_formula;
    bool over_stressed = false;
    FixedText<80> material;
};

// The nozzle's component name as the line composer lays a "W01L24" field from
// column 1 of a blank line, cut to 16 characters.
FixedText<16> nozzle_name(std::int64_t nozzle) {
    FixedText<80> line;
    compose_line(0, "5", {{line, 0}, {"W01L24", 0}, {frame_component_name(nozzle), 0}});
    return FixedText<16>(line.view().substr(0, 16));
}

std::int64_t diameter_kind() {
    std::int64_t kind = 0;
    static_assert(sizeof(float) * 2 == sizeof kind);
    std::memcpy(&kind, &COMPONENT_WORKAREA(wrcres::kNozzleDiameterLabel), sizeof kind);
    return kind;
}

NozzleTexts compose_texts(std::int64_t nozzle) {
    NozzleTexts t;
    t.name = nozzle_name(nozzle);
    const float type = w(wrcres::kAttachmentType);
    t.diameter_label.assign(type > 2.0f ? "C1" : diameter_kind() == 319 ? "OD" : "ID");
    t.beta_formula.assign(type >= 3.0f ? "C1/Rm" : "0.875*ro/Rm");
    t.gamma_formula.assign(type == 4.0f ? "rm/0.875*t" : "rm/t");
    t.u_formula.assign(type > 2.0f ? "C1/(0.875*SQRT(Rm*T))" : "ro/SQRT(Rm*T)");
    for (int word = 217; word <= 224; ++word) t.over_stressed = t.over_stressed || w(word) > w(wrcres::kAllowable);
    float temperature = 0.0f;
    t.material.assign(material_page_name(w(wrcres::kShellMaterial), temperature).view());
    return t;
}

// The eight values of a per-point array (stored Au, Al, Bu, Bl, Cu, Cl, Du,
// Dl) in the printed order Au, Bu, Cu, Du, Al, Bl, Cl, Dl, under `name`;
// `after_du` (when given) stands between Du and Al, as the row's second
// chart value "cd".
void point_values(FramePage& page, std::string_view name, int first, const float* after_du = nullptr) {
    page.bind(name);
    for (int k : {0, 2, 4, 6}) page.value("F00L0100", w(first + k));
    if (after_du != nullptr) page.bind("cd").value("E00L4400", *after_du);
    page.bind(name);
    for (int k : {1, 3, 5, 7}) page.value("F00L0100", w(first + k));
}
void repeated(FramePage& page, std::string_view name, float v) {
    page.bind(name);
    for (int k = 0; k < 8; ++k) page.value("F00L0100", v);
}


std::string_view direction_title(bool second) {
    const std::int64_t record = (w(wrcres::kShellKind) == 2.0f ? 2 : 0) + (second ? 1 : 0);
    const std::string_view table = VOCAB_BVOD.text.view();
    const std::int64_t offset = kCylinderFirstTitle + 80 * record;
    if (offset >= static_cast<std::int64_t>(table.size())) return " ";
    return table.substr(static_cast<std::size_t>(offset), 80);
}

// A value of the pages with its unit, under `name`.
void value_of(FramePage& page, std::string_view name, std::string_view code, float v, std::string_view label) {
    page.bind(name).value_unit(code, v, label);
}
void nozzle_name_field(FramePage& page, const NozzleTexts& t) { page.bind("nozzle").text("W01L16", t.name.view()); }

void general_page(FramePage& page, const NozzleTexts& t, bool sphere) {
    const std::string_view plain = sphere ? "E00A8100" : "E00A8200";
    nozzle_name_field(page, t);
    page.bind("curves").text("W00L79", bvos_at(WRC_FIT_SWITCH() == 0.0f ? kChartCurves : kFittedCurves, 80));
    value_of(page, "P", "E00A0200", w(wrcres::kCasePressure), "D00L28");
    value_of(page, "Di", "E00A8100", w(wrcres::kShellInside), "D00L01");
    value_of(page, "temperature", "E00A1100", w(wrcres::kTemperature), "D00L11");
    value_of(page, "Do", "E00A8100", w(wrcres::kShellOutside), "D00L01");
    value_of(page, "S", "F00A0100", w(wrcres::kShellStrength), "D00L28");
    value_of(page, "thickness", plain, w(wrcres::kShellThicknessGiven), "D00L01");
    page.bind("k").value("E00L2200", w(wrcres::kAllowableFactor));
    value_of(page, "corrosion", "E00A8100", w(wrcres::kCorrosion), "D00L01");
    value_of(page, "Sa", "F00A0100", w(wrcres::kAllowable), "D00L28");
    page.bind("diameter-label").text("W00L02", t.diameter_label.view());
    value_of(page, "diameter", plain,
             !sphere && w(wrcres::kAttachmentType) >= 3.0f ? w(wrcres::kC1) : w(wrcres::kNozzleDiameter), "D00L01");
    page.bind("E").value("E00L2200", w(wrcres::kJointEfficiency));
    value_of(page, "C2", plain, w(wrcres::kC2), "D00L01");
    value_of(page, "tn", plain, w(wrcres::kNozzleWall), "D00L01");
    value_of(page, "te", plain, w(wrcres::kPadThickness), "D00L01");
    page.bind("material").text("W00L36", t.material.view());
}

void cylinder_loads_page(FramePage& page, const NozzleTexts& t, std::int64_t nozzle) {
    nozzle_name_field(page, t);
    page.bind("basis").text("W00L30", bvos_at(RAW_INPUT(in::kApi660) == 2.0f ? kApi660Spec : kGeneralSpec, 40));
    value_of(page, "P", "F00A0000", w(wrcres::kP), "D00L33");
    value_of(page, "Rm", "E00A8200", w(wrcres::kMeanRadius), "D00L01");
    value_of(page, "Mc", "F00A0000", w(wrcres::kMc), "D00L39");
    value_of(page, "T", "E00A8200", w(wrcres::kThickness), "D00L01");
    value_of(page, "ML", "F00A0000", w(wrcres::kML), "D00L39");
    value_of(page, "ro", "E00A8200", w(wrcres::kNozzleRadius), "D00L01");
    value_of(page, "Mt", "F00A0000", w(wrcres::kMt), "D00L39");
    page.bind("gamma").value("E00L2200", w(wrcres::kGamma));
    value_of(page, "Vc", "F00A0000", w(wrcres::kVc), "D00L33");
    page.bind("beta-formula").text("W00L11", t.beta_formula.view());
    page.bind("beta").value("E00L3300", w(wrcres::kBeta));
    value_of(page, "VL", "F00A0000", w(wrcres::kVL), "D00L33");
    page.bind("beta1").value("E00L3300", w(wrcres::kBeta1));
    page.bind("beta2").value("E00L3300", w(wrcres::kBeta2));
    page.bind("note");
    if (WRC_FIT_FLAGS(nozzle - 60) == 1)
        page.text("W00L79", bvos_at(kChartRangeNote, 80));
    else
        page.text("W00L01", " ");
    page.bind("Kn").value("E00L2200", w(wrcres::kKn));
    page.bind("Kb").value("E00L2200", w(wrcres::kKb));
    value_of(page, "length", "E00A2200", w(wrcres::kFillet), "D00L01");
}

void sphere_loads_page(FramePage& page, const NozzleTexts& t) {
    value_of(page, "P", "F00A0000", w(wrcres::kP), "D00L33");
    value_of(page, "Rm", "E00A8100", w(wrcres::kMeanRadius), "D00L01");
    value_of(page, "M1", "F00A0000", w(wrcres::kMc), "D00L39");
    value_of(page, "T", "E00A8100", w(wrcres::kThickness), "D00L01");
    value_of(page, "M2", "F00A0000", w(wrcres::kML), "D00L39");
    value_of(page, "ro", "E00A8100", w(wrcres::kNozzleRadius), "D00L01");
    value_of(page, "Mt", "F00A0000", w(wrcres::kMt), "D00L39");
    value_of(page, "rm", "E00A8100", w(wrcres::kNozzleMeanRadius), "D00L01");
    value_of(page, "V1", "F00A0000", w(wrcres::kVc), "D00L33");
    value_of(page, "t", "E00A8100", w(wrcres::kNozzleWallNet), "D00L01");
    value_of(page, "V2", "F00A0000", w(wrcres::kVL), "D00L33");
    page.bind("gamma-formula").text("W00L10", t.gamma_formula.view());
    page.bind("gamma").value("E00L2200", w(wrcres::kGamma));
    page.bind("rho").value("E00L2200", w(wrcres::kBeta));
    page.bind("U-formula").text("W00L21", t.u_formula.view());
    page.bind("U").value("E00L2200", w(wrcres::kU));
    page.bind("Kn").value("E00L2200", w(wrcres::kKn));
    page.bind("Kb").value("E00L2200", w(wrcres::kKb));
    value_of(page, "length", "E00A8100", w(wrcres::kFillet), "D00L01");
}

void beta_page(FramePage& page, const NozzleTexts& t) {
    nozzle_name_field(page, t);
    // Each load's membrane and bending beta, circumferential and longitudinal.
    const std::pair<const char*, std::array<int, 4>> rows[] = {
        {"P", {284, 290, 285, 291}}, {"Mc", {286, 292, 287, 293}}, {"ML", {288, 294, 289, 295}}};
    for (const auto& [name, words] : rows) {
        page.bind(name);
        for (int word : words) page.value("E00L2200", w(word));
    }
}

// One load row of the stress tables, in each direction: its chart value,
// per-point array and the cylinder's second chart value (word 0: none).
struct LoadWords {
    int chart, array, second_chart;
};
struct LoadRow {
    const char* name;
    LoadWords first_direction, second_direction;
};
constexpr std::array<LoadRow, 6> kLoadRows = {{{"P-membrane", {225, 9, 237}, {227, 29, 239}},
                                               {"P-bending", {226, 19, 238}, {228, 39, 240}},
                                               {"Mc-membrane", {229, 49, 0}, {233, 69, 0}},
                                               {"Mc-bending", {230, 59, 0}, {234, 79, 0}},
                                               {"ML-membrane", {231, 89, 0}, {235, 109, 0}},
                                               {"ML-bending", {232, 99, 241}, {236, 119, 242}}}};

// The page's head: the nozzle, the direction and the stress unit.
void direction_head(FramePage& page, const NozzleTexts& t, bool second) {
    nozzle_name_field(page, t);
    page.bind("direction").text("W00L40", direction_title(second));
    page.bind("unit").label("D00L28");
}

void load_rows_page(FramePage& page, const NozzleTexts& t, bool second) {
    direction_head(page, t, second);
    const bool cylinder = w(wrcres::kShellKind) == 1.0f;
    for (const LoadRow& row : kLoadRows) {
        const LoadWords& words = second ? row.second_direction : row.first_direction;
        page.bind("chart").value("E00L4400", w(words.chart));
        const float chart_cd = words.second_chart != 0 ? w(words.second_chart) : 0.0f;
        point_values(page, row.name, words.array, cylinder && words.second_chart != 0 ? &chart_cd : nullptr);
    }
    repeated(page, "pressure", w(second ? 160 : 159));
}

void sums_page(FramePage& page, const NozzleTexts& t, bool second) {
    const int base = second ? 185 : 161;
    direction_head(page, t, second);
    point_values(page, "membrane", base);
    point_values(page, "bending", base + 8);
    repeated(page, "pressure", w(second ? 160 : 159));
    page.bind("total-direction").text("W00L40", direction_title(second));
    point_values(page, "total", base + 16);
}

void intensity_page(FramePage& page, const NozzleTexts& t) {
    const bool cylinder = w(wrcres::kShellKind) == 1.0f;
    nozzle_name_field(page, t);
    page.bind("unit").label("D00L28");
    point_values(page, "Mt", 129);
    point_values(page, cylinder ? "Vc" : "V1", 139);
    point_values(page, cylinder ? "VL" : "V2", 149);
    point_values(page, "shear", 209);
    page.bind("S-unit").label("D00L28");
    page.bind("normal-unit").label("D00L28");
    point_values(page, "S", 217);
    page.bind("Sa-unit").label("D00L28");
    repeated(page, "Sa", w(wrcres::kAllowable));
    page.bind("note");
    if (t.over_stressed)
        page.text("W00L79", bvos_at(kOverStressNote, 80));
    else
        page.text("W00L01", " ");
}

// Composes the page of `kind` (outside 1-10: kind 1) and hands it over;
// returns the reply.
char show_page(std::string_view destination, int kind, const NozzleTexts& t, std::int64_t nozzle) {
    const bool first_keys = w(wrcres::kShellKind) == 1.0f;
    FramePage page;
    switch (kind) {
        case 2:
            cylinder_loads_page(page, t, nozzle);
            return page.show(destination, "B_AC0053");
        case 3:
            beta_page(page, t);
            return page.show(destination, "B_AC0066");
        case 4:
            general_page(page, t, true);
            return page.show(destination, "B_AC0057");
        case 5:
            sphere_loads_page(page, t);
            return page.show(destination, "B_AC0058");
        case 6:
        case 8:
            load_rows_page(page, t, kind == 8);
            return page.show(destination, first_keys ? "B_AC0054" : "B_AC0059");
        case 7:
        case 9:
            sums_page(page, t, kind == 9);
            return page.show(destination, first_keys ? "B_AC0055" : "B_AC0060");
        case 10:
            intensity_page(page, t);
            return page.show(destination, first_keys ? "B_AC0056" : "B_AC0061");
        default:
            general_page(page, t, false);
            return page.show(destination, "B_AC0052");
    }
}

bool has_stresses() {
    for (int word = kFirstStressWord; word <= kLastStressWord; ++word)
        if (w(word) != 0.0f) return true;
    return false;
}

}  // namespace

void B_WRCRPT(std::string_view destination, std::int64_t& wrote) {
    wrote = 0;
    bool first_shown = false;
    const bool do_destination = destination_is_do(destination);
    for (std::int64_t nozzle = kFirstNozzle; nozzle <= kLastNozzle; ++nozzle) {
        std::int64_t not_stored = 0;
        DSKIO(store::kRead, 0, 0, nozzle + kSectionOffset, not_stored);
        if (not_stored != 0 || !has_stresses()) continue;
        if (first_shown) write_component_break();
        first_shown = true;
        wrote = 1;
        const NozzleTexts texts = compose_texts(nozzle);

        std::int64_t p = 1;
        while (true) {
            const PageChoice choice = choose_page(p);
            if (do_destination && (p == 1 || p == 3 || p == 5 || p == 7)) B_PAGHDR(1, -2);
            const char reply = show_page(destination, choice.kind, texts, nozzle);
            // Without a list the general page shows once; stepping treats it
            // as a list of one page, so "back" cannot land on position 0.
            const std::int64_t last = std::max<std::int64_t>(choice.length, 1);
            if (do_destination) {
                if (++p > last) break;
                continue;
            }
            if (reply == '3') return;
            if (reply == '7') {
                p = p > 1 ? p - 1 : last;
            } else if (reply == '8') {
                if (++p > last) break;
            } else {
                break;
            }
        }
    }
}
