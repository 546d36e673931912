#include "report_sections/tubesheet_section/german_tubesheet_report.h"

#include <string>
#include <utility>

#include "common/component_store.h"
#include "report/line_output.h"
#include "report/page_start.h"
#include "report_sections/frame/section_pattern.h"
#include "report_sections/frame/page_frame.h"
#include "common/whole_number.h"

namespace {

// The report's title: the 24-character text 33 of VOCAB_BVOS (record 298).
constexpr std::int64_t kTitleOffset = 165 * 80 + 100 * 40 + 32 * 24;
// A viewer that never lets go of a page would hold the report for ever.
constexpr int kViewerPasses = 100;

// Word w of record r of the parameter section (records of 100 words).
float rw(int record, int word) { return COMPONENT_WORKAREA(100 * (record - 1) + word); }

std::string_view title() { return bvos_at(kTitleOffset, 24); }

// What the four pages share, set again at every call.
struct Report {
    FixedText<80> plate_name, tube_name;
    std::int64_t kind = 0;
    std::string coefficient, joint_area, joint_number, buckling, condition;
};

Report prepare() {
    Report r;
    r.plate_name = section_material_name(rw(2, 67));
    r.tube_name = section_material_name(rw(2, 69));
    r.kind = whole_number(rw(2, 53));
    const bool floating = r.kind == 2;
    r.coefficient = formula_text(floating ? "C5" : "C ", floating ? "EQUATION00505" : "EQUATION00504", 14);
    // The joint area is the smaller of (da - di) lW and 0.1 da lW: it stands at
    // the second when it is not below it.
    const float da = rw(2, 41);
    const float lw = rw(1, 25);
    const bool tenth = rw(1, 26) >= 0.1f * da * lw;
    r.joint_area = formula_text(tenth ? "0,1*da*lW " : "(da-di)*lW", tenth ? "EQUATION00499" : "EQUATION00498", 14);
    r.joint_number = tenth ? "(14)" : "(13)";
    // Below the limit slenderness the tubes buckle inelastically (Tetmajer),
    // from it on elastically (Euler).
    const bool inelastic = rw(1, 58) < rw(1, 80);
    r.buckling = formula_text(inelastic ? "(K/S)*PI*((da**2-di**2)/4)*(1-l/l0*(1-S/3))" : "PI**2*E*J/(lK**2*3.0)",
                              inelastic ? "EQUATION00502" : "EQUATION00500", 43);
    r.condition = formula_text(inelastic ? "(l<l0)(8b)" : "(l>l0)(8a)", inelastic ? "EQUATION00503" : "EQUATION00501", 14);
    return r;
}

void length(FramePage& page, std::string_view code, float v) { page.value_unit(code, v, "D00L01"); }

// A material's lines of the plate and tube pages: design temperature, then
// the strength K at it and K20 at the calculation's room temperature, and
// the safety factors of design and test.
struct StrengthValues {
    float temperature, strength, strength_room, safety, safety_test;
};
void strength_lines(FramePage& page, const StrengthValues& v) {
    page.value_unit("E00A1100", v.temperature, "D00L11");
    page.value_unit("E00A1100", frame_ambient_temperature(), "D00L11");
    page.value_unit("E00A2200", v.strength, "D00L34");
    page.value_unit("E00A2200", v.strength_room, "D00L34");
    page.value("E00L2200", v.safety);
    page.value("E00L2200", v.safety_test);
}

char plate_page(std::string_view destination, const Report& r) {
    FramePage page;
    page.text("W00L24", title());
    page.text("W00L60", r.plate_name.view());
    page.text("W00L60", r.tube_name.view());
    for (const float v : {rw(2, 41), rw(2, 42), rw(2, 52)}) length(page, "E00A4200", v);
    for (const float v : {rw(1, 3), rw(1, 7), rw(3, 6), rw(3, 7)}) page.value("E00L3300", v);
    for (const float v : {rw(3, 8), rw(1, 23), rw(3, 11)}) length(page, "E00A4200", v);
    for (const float v : {rw(2, 27), rw(2, 26), rw(2, 29), rw(2, 28)}) page.value_unit("E00A4200", v, "D00L43");
    length(page, "E00A4200", rw(1, 11));
    length(page, "E00A4200", rw(1, 10));
    page.text("C00L14", r.coefficient);
    page.value("E00L3300", rw(1, 9));
    page.text("C00L14", r.coefficient);
    page.value("E00L3300", rw(1, 8));
    strength_lines(page, {rw(2, 65), rw(1, 71), rw(1, 72), rw(2, 34), rw(2, 35)});
    return page.show(destination, "B_DN0039");
}

char tube_page(std::string_view destination, const Report& r, std::int64_t count) {
    FramePage page;
    page.text("W00L24", title());
    page.text("W00L60", r.tube_name.view());
    strength_lines(page, {rw(2, 66), rw(1, 73), rw(1, 74), rw(2, 36), rw(2, 37)});
    // The moduli are kept in millions of the stress unit.
    page.value_unit("E00A0000", rw(1, 16) * 1000000.0f, "D00L34");
    page.value_unit("E00A0000", rw(1, 17) * 1000000.0f, "D00L34");
    page.value_unit("E00A1100", rw(1, 79), "D00L56");
    length(page, "E00A4100", rw(2, 44));
    page.value_unit("E00A4100", rw(1, 26), "D00L03");
    length(page, "E00A4100", rw(1, 25));
    page.text("C00L14", r.joint_area);
    page.text("C00L04", r.joint_number);
    page.value("E00L2200", rw(1, 80));
    page.value("E00L2200", rw(2, 13));
    page.value("E00L2200", rw(1, 58));
    page.text("C00L43", r.buckling);
    page.value_unit("E00A0000", rw(1, 47), "D00L33");
    page.text("C00L14", r.condition);
    page.value_unit("E00A0000", rw(1, 48), "D00L33");
    for (const float v : {rw(2, 73), rw(1, 32), rw(2, 55), rw(1, 34), rw(1, 15), rw(1, 13)})
        page.positive("E00L4100", v, "");
    page.value("I00L", 2);
    page.value("I00L", count);
    return page.show(destination, "B_DN0023");
}

char thickness_page(std::string_view destination, const Report& r) {
    FramePage page;
    page.text("W00L24", title());
    if (r.kind == 2) {
        page.positive("E00L4100", rw(1, 11), "");
        page.positive("E00L4100", rw(2, 56), "");
        page.label("D00L01");
        page.positive("E00L4100", rw(2, 92), "");
        page.positive("E00L4100", rw(2, 93), "");
        page.label("D00L01");
        for (const float v : {rw(1, 94), rw(2, 10), rw(1, 95), rw(2, 12)}) page.positive("E00L9900", v, "");
        page.positive("E00L3300", rw(1, 9), "");
        page.positive("E00L3300", rw(2, 11), "");
        // Tube side, tube side under test, shell side, shell side under test:
        // the plate formula beside the floating-head formula.
        for (const auto& [plate, floating] : {std::pair{19, 7}, {21, 9}, {20, 6}, {22, 8}}) {
            page.value("E00L4100", rw(1, plate));
            page.value("E00L4100", rw(2, floating));
            page.label("D00L01");
        }
    } else {
        for (const int word : {19, 21, 20, 22}) page.value("E00L4100", rw(1, word));
    }
    page.value("I00L", 3);
    page.value("I00L", 4);
    return page.show(destination, r.kind == 2 ? "B_DN0064" : "B_DN0040");
}

// A force pair shown in thousands: the two values, "k" and the force label.
void kilo_pair(FramePage& page, float design, float test) {
    page.value("E00L2200", design / 1000.0f);
    page.value("E00L2200", test / 1000.0f);
    page.text("C00L01", "k");
    page.label("D00L33");
}

void pair(FramePage& page, std::string_view code, int record1, int word1, int record2, int word2,
          std::string_view label) {
    page.value(code, rw(record1, word1));
    page.value(code, rw(record2, word2));
    page.label(label);
}

char force_page(std::string_view destination, const Report& r) {
    FramePage page;
    page.text("W00L24", title());
    if (r.kind == 2) {
        kilo_pair(page, rw(1, 63), rw(1, 64));
        kilo_pair(page, rw(1, 59), rw(1, 60));
        // The permissible tube forces, the load-carrying tubes and the
        // shell-side forces per tube.
        kilo_pair(page, rw(1, 47), rw(1, 48));
        page.value("E00L0000", rw(1, 81));
        page.value("E00L0000", rw(1, 81));
        page.value("E00L2200", rw(1, 98) / 1000.0f);
        page.value("E00L2200", rw(1, 99) / 1000.0f);
        page.text("C00L01", "k");
        page.label("D00L33");
        page.value("E00L0000", rw(1, 97));
        page.value("E00L0000", rw(1, 100));
        kilo_pair(page, rw(2, 1), rw(2, 2));
        page.value("E00L0000", rw(2, 3));
        page.value("E00L0000", rw(2, 4));
        pair(page, "E00L2200", 1, 75, 1, 76, "D00L01");
    } else {
        for (const int word : {59, 61, 63, 65, 67}) pair(page, "E00L1100", 1, word, 1, word + 1, "D00L33");
        pair(page, "E00L4400", 1, 75, 1, 76, "D00L01");
        pair(page, "E00L1100", 1, 69, 1, 70, "D00L33");
    }
    pair(page, "E00L2200", 1, 27, 1, 28, "D00L34");
    pair(page, "E00L2200", 1, 77, 1, 78, "D00L34");
    page.value("I00L", 4);
    page.value("I00L", 4);
    return page.show(destination, r.kind == 2 ? "B_DN0065" : "B_DN0041");
}

}  // namespace

std::int64_t german_report_next_page(std::string_view destination, std::int64_t page, std::int64_t count,
                                     char reply) {
    if (print_destination(destination)) return page < count ? page + 1 : 0;
    switch (page_step(destination, reply)) {
        case PageStep::kNext: return page < count ? page + 1 : 1;
        case PageStep::kBack: return page > 1 ? page - 1 : count;
        case PageStep::kLeaveRoutine: return 0;
        default: return page < count ? page : 0;
    }
}

void B_TSRAD(std::string_view destination, std::int64_t /*tubesheet*/) {
    const Report r = prepare();
    const bool print = print_destination(destination);
    // Pages 3 and 4 hold the values of the two kinds only.
    const std::int64_t count = (r.kind == 1 || r.kind == 2) ? 4 : 2;
    std::int64_t page = 1;
    for (int pass = 0; pass < kViewerPasses && page >= 1; ++pass) {
        if (print && (page == 1 || page == 3)) B_PAGHDR(1, -2);
        char reply = ' ';
        switch (page) {
            case 1: reply = plate_page(destination, r); break;
            case 2: reply = tube_page(destination, r, count); break;
            case 3: reply = thickness_page(destination, r); break;
            default: reply = force_page(destination, r); break;
        }
        page = german_report_next_page(destination, page, count, reply);
    }
}
