#include "report_sections/nozzles_supports/nozzle_local_stress_pages.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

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
    std::memcpy(&kind, &COMPONENT_WORKAREA(257), sizeof kind);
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
// Dl) in the printed order Au, Bu, Cu, Du, Al, Bl, Cl, Dl; `after_du` (when
// given) stands between Du and Al.
void point_values(FramePage& page, int first, const float* after_du = nullptr) {
    for (int k : {0, 2, 4, 6}) page.value("F00L0100", w(first + k));
    if (after_du != nullptr) page.value("E00L4400", *after_du);
    for (int k : {1, 3, 5, 7}) page.value("F00L0100", w(first + k));
}
void repeated(FramePage& page, float v) {
    for (int k = 0; k < 8; ++k) page.value("F00L0100", v);
}

void page_numbers(FramePage& page, std::int64_t p, std::int64_t length) {
    page.value("I00L", p);
    page.value("I00L", length);
}

std::string_view direction_title(bool second) {
    const std::int64_t record = (w(wrcres::kShellKind) == 2.0f ? 2 : 0) + (second ? 1 : 0);
    const std::string_view table = VOCAB_BVOD.text.view();
    const std::int64_t offset = kCylinderFirstTitle + 80 * record;
    if (offset >= static_cast<std::int64_t>(table.size())) return " ";
    return table.substr(static_cast<std::size_t>(offset), 80);
}

void general_page(FramePage& page, const NozzleTexts& t, bool sphere) {
    const std::string_view plain = sphere ? "E00A8100" : "E00A8200";
    page.text("W01L16", t.name.view());
    page.text("W00L79", bvos_at(WRC_FIT_SWITCH() == 0.0f ? kChartCurves : kFittedCurves, 80));
    page.value_unit("E00A0200", w(wrcres::kCasePressure), "D00L28");
    page.value_unit("E00A8100", w(wrcres::kShellInside), "D00L01");
    page.value_unit("E00A1100", w(wrcres::kTemperature), "D00L11");
    page.value_unit("E00A8100", w(wrcres::kShellOutside), "D00L01");
    page.value_unit("F00A0100", w(wrcres::kShellStrength), "D00L28");
    page.value_unit(plain, w(wrcres::kShellThicknessGiven), "D00L01");
    page.value("E00L2200", w(wrcres::kAllowableFactor));
    page.value_unit("E00A8100", w(wrcres::kCorrosion), "D00L01");
    page.value_unit("F00A0100", w(wrcres::kAllowable), "D00L28");
    page.text("W00L02", t.diameter_label.view());
    page.value_unit(plain, !sphere && w(wrcres::kAttachmentType) >= 3.0f ? w(wrcres::kC1) : w(wrcres::kNozzleDiameter),
                    "D00L01");
    page.value("E00L2200", w(wrcres::kJointEfficiency));
    page.value_unit(plain, w(wrcres::kC2), "D00L01");
    page.value_unit(plain, w(wrcres::kNozzleWall), "D00L01");
    page.value_unit(plain, w(wrcres::kPadThickness), "D00L01");
    page.text("W00L36", t.material.view());
}

void cylinder_loads_page(FramePage& page, const NozzleTexts& t, std::int64_t nozzle, std::int64_t p,
                         std::int64_t length) {
    page.text("W01L16", t.name.view());
    page.text("W00L30", bvos_at(RAW_INPUT(in::kApi660) == 2.0f ? kApi660Spec : kGeneralSpec, 40));
    page.value_unit("F00A0000", w(wrcres::kP), "D00L33");
    page.value_unit("E00A8200", w(wrcres::kMeanRadius), "D00L01");
    page.value_unit("F00A0000", w(wrcres::kMc), "D00L39");
    page.value_unit("E00A8200", w(wrcres::kThickness), "D00L01");
    page.value_unit("F00A0000", w(wrcres::kML), "D00L39");
    page.value_unit("E00A8200", w(wrcres::kNozzleRadius), "D00L01");
    page.value_unit("F00A0000", w(wrcres::kMt), "D00L39");
    page.value("E00L2200", w(wrcres::kGamma));
    page.value_unit("F00A0000", w(wrcres::kVc), "D00L33");
    page.text("W00L11", t.beta_formula.view());
    page.value("E00L3300", w(wrcres::kBeta));
    page.value_unit("F00A0000", w(wrcres::kVL), "D00L33");
    page.value("E00L3300", w(wrcres::kBeta1));
    page.value("E00L3300", w(wrcres::kBeta2));
    if (WRC_FIT_FLAGS(nozzle - 60) == 1)
        page.text("W00L79", bvos_at(kChartRangeNote, 80));
    else
        page.text("W00L01", " ");
    page.value("E00L2200", w(wrcres::kKn));
    page.value("E00L2200", w(wrcres::kKb));
    page.value_unit("E00A2200", w(wrcres::kFillet), "D00L01");
    page_numbers(page, p, length);
}

void sphere_loads_page(FramePage& page, const NozzleTexts& t) {
    page.value_unit("F00A0000", w(wrcres::kP), "D00L33");
    page.value_unit("E00A8100", w(wrcres::kMeanRadius), "D00L01");
    page.value_unit("F00A0000", w(wrcres::kMc), "D00L39");
    page.value_unit("E00A8100", w(wrcres::kThickness), "D00L01");
    page.value_unit("F00A0000", w(wrcres::kML), "D00L39");
    page.value_unit("E00A8100", w(wrcres::kNozzleRadius), "D00L01");
    page.value_unit("F00A0000", w(wrcres::kMt), "D00L39");
    page.value_unit("E00A8100", w(wrcres::kNozzleMeanRadius), "D00L01");
    page.value_unit("F00A0000", w(wrcres::kVc), "D00L33");
    page.value_unit("E00A8100", w(wrcres::kNozzleWallNet), "D00L01");
    page.value_unit("F00A0000", w(wrcres::kVL), "D00L33");
    page.text("W00L10", t.gamma_formula.view());
    page.value("E00L2200", w(wrcres::kGamma));
    page.value("E00L2200", w(wrcres::kBeta));
    page.text("W00L21", t.u_formula.view());
    page.value("E00L2200", w(wrcres::kU));
    page.value("E00L2200", w(wrcres::kKn));
    page.value("E00L2200", w(wrcres::kKb));
    page.value_unit("E00A8100", w(wrcres::kFillet), "D00L01");
}

void beta_page(FramePage& page, const NozzleTexts& t, std::int64_t p, std::int64_t length) {
    page.text("W01L16", t.name.view());
    for (int word : {284, 290, 285, 291, 286, 292, 287, 293, 288, 294, 289, 295}) page.value("E00L2200", w(word));
    page_numbers(page, p, length);
}

// One load row of a stress table: chart value, per-point array, and the
// cylinder's second chart value (word 0: none).
struct LoadRow {
    int chart, array, second;
};
constexpr std::array<LoadRow, 6> kFirstDirectionRows = {
    {{225, 9, 237}, {226, 19, 238}, {229, 49, 0}, {230, 59, 0}, {231, 89, 0}, {232, 99, 241}}};
constexpr std::array<LoadRow, 6> kSecondDirectionRows = {
    {{227, 29, 239}, {228, 39, 240}, {233, 69, 0}, {234, 79, 0}, {235, 109, 0}, {236, 119, 242}}};

void load_rows_page(FramePage& page, const NozzleTexts& t, bool second, std::int64_t p, std::int64_t length) {
    page.text("W01L16", t.name.view());
    page.text("W00L40", direction_title(second));
    page.label("D00L28");
    const bool cylinder = w(wrcres::kShellKind) == 1.0f;
    for (const LoadRow& row : second ? kSecondDirectionRows : kFirstDirectionRows) {
        page.value("E00L4400", w(row.chart));
        const float chart_cd = row.second != 0 ? w(row.second) : 0.0f;
        point_values(page, row.array, cylinder && row.second != 0 ? &chart_cd : nullptr);
    }
    repeated(page, w(second ? 160 : 159));
    page_numbers(page, p, length);
}

void sums_page(FramePage& page, const NozzleTexts& t, bool second, std::int64_t p, std::int64_t length) {
    const int base = second ? 185 : 161;
    page.text("W01L16", t.name.view());
    page.text("W00L40", direction_title(second));
    page.label("D00L28");
    point_values(page, base);
    point_values(page, base + 8);
    repeated(page, w(second ? 160 : 159));
    page.text("W00L40", direction_title(second));
    point_values(page, base + 16);
    page_numbers(page, p, length);
}

void intensity_page(FramePage& page, const NozzleTexts& t) {
    page.text("W01L16", t.name.view());
    page.label("D00L28");
    for (int first : {129, 139, 149, 209}) point_values(page, first);
    page.label("D00L28");
    page.label("D00L28");
    point_values(page, 217);
    page.label("D00L28");
    repeated(page, w(wrcres::kAllowable));
    if (t.over_stressed)
        page.text("W00L79", bvos_at(kOverStressNote, 80));
    else
        page.text("W00L01", " ");
}

// Composes the page of `kind` (outside 1-10: kind 1) and hands it over;
// returns the reply.
char show_page(std::string_view destination, int kind, const NozzleTexts& t, std::int64_t nozzle, std::int64_t p,
               std::int64_t length) {
    const bool first_keys = w(wrcres::kShellKind) == 1.0f;
    FramePage page;
    switch (kind) {
        case 2:
            cylinder_loads_page(page, t, nozzle, p, length);
            return page.show(destination, "B_AC0053");
        case 3:
            beta_page(page, t, p, length);
            return page.show(destination, "B_AC0066");
        case 4:
            general_page(page, t, true);
            return page.show(destination, "B_AC0057");
        case 5:
            sphere_loads_page(page, t);
            return page.show(destination, "B_AC0058");
        case 6:
        case 8:
            load_rows_page(page, t, kind == 8, p, length);
            return page.show(destination, first_keys ? "B_AC0054" : "B_AC0059");
        case 7:
        case 9:
            sums_page(page, t, kind == 9, p, length);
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
            const char reply = show_page(destination, choice.kind, texts, nozzle, p, choice.length);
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
