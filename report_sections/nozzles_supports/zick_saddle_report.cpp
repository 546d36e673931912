#include "report_sections/nozzles_supports/zick_saddle_report.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/pressure_units.h"
#include "common/raw_input.h"
#include "common/report_data.h"
#include "common/run_control.h"
#include "common/saddle_results.h"
#include "materials/material_lookup.h"
#include "materials/material_page_name.h"
#include "materials/material_result.h"
#include "report/line_output.h"
#include "report/page_start.h"
#include "report/line_composer.h"
#include "report/unit_labels.h"
#include "report_sections/frame/page_frame.h"
#include "common/whole_number.h"

namespace {

constexpr std::int64_t kSection = 47;
constexpr std::int64_t kSaddle1 = 47;
constexpr std::int64_t kSaddle2 = 48;
constexpr std::int64_t kShell = 1;
constexpr std::int64_t kResultSlot = 129;
// The 40-character sliding-surface texts of VOCAB_BVOS: text m (1..100) at
// this offset + 40 m; the label of the user's anchor-bolt allowable.
constexpr std::int64_t kSurfaceTextOffset = 13160;
constexpr std::int64_t kSurfaceTextCount = 100;
constexpr std::int64_t kBoltAllowableText = 9120;

float w(int word) { return COMPONENT_WORKAREA(word); }

// The whole part of `v` toward zero; 0 for a value no count can be.
std::int64_t whole(float v) { return std::fabs(v) < 1.0e9f ? whole_number(v) : 0; }

// The Zick words are in inches, pounds-force and psi: factors to the run's
// units. The longitudinal pressure stress takes the run's own stress factor.
struct Units {
    float L = 1.0f;           // length per inch
    float F = 1.0f;           // lbf to the run's force
    float S = 1.0f;           // psi to the run's stress
    float run_stress = 1.0f;  // RUN_CONTROL's psi to the run's stress
};

Units zick_units() {
    Units u;
    if (UNIT_SYSTEM() == 2.0f) {
        u.S = 0.006895f;
        u.F = 4.44822f;
    } else if (UNIT_SYSTEM() == 3.0f) {
        u.S = 0.00070307f;
        u.F = 0.4536f;
    }
    u.L = LENGTH_PER_INCH();
    const float stress = RUN_CONTROL(rc::kStressFactor);
    u.run_stress = stress > 0.0f ? stress : 1.0f;
    return u;
}

// The whole 80-character long name of a material, looked up as it stands.
std::string material_name(float material) {
    float temperature = 0.0f;
    return std::string(material_page_name(material, temperature).view());
}

// The dash of the Zick pages: "-", as every other page writes a value it
// has not.
void zick_dash(FramePage& p) { p.text("C00L01", "-"); }

// Radians to degrees: the page shows its three angles in one unit.
constexpr float kDegreesPerRadian = 57.29578f;

// A head stiffens the shell at a saddle only when A/R is 0.5 or less; the
// head rows are then the only ones the rule fills. Shown under an empty row
// so a reader knows why it is empty.
constexpr std::string_view kNotStiffenedNote =
    "Not stiffened by a head: A/R above 0.5 at both saddles, or no formed head";

// The formula by which the saddle design formed the rib-length term from G
// and tw, by the number of gussets.
std::string base_plate_text() {
    struct Formula {
        const char *text, *key;
    };
    static constexpr Formula kByCount[] = {
        {"2*G", "EQUATION00226"},          {"(G-tw)+2*G", "EQUATION00227"},  {"2*(G-tw)+2*G", "EQUATION00228"},
        {"3*(G-tw)+2*G", "EQUATION00229"}, {"3*(G-tw)+3*G", "EQUATION00230"}, {"n*(G-tw)", "EQUATION00231"},
    };
    const std::int64_t n = whole(w(153));
    const Formula& f = n >= 2 && n <= 6 ? kByCount[n - 2] : kByCount[5];
    return formula_text(f.text, f.key, 14);
}

// The sliding-surface text of the base-type index, inside the table's
// 40-character segment only.
std::string_view surface_text() {
    const std::int64_t m = whole(w(249) + 41.0f);
    if (m < 1 || m > kSurfaceTextCount) return "-";
    return bvos_at(kSurfaceTextOffset + 40 * m, 28);
}

// ---- Zick pages --------------------------------------------------------

void data_page(FramePage& p, std::string_view destination, const Units& u, float tw) {
    const float L = u.L, F = u.F;
    auto length = [&](float v) { p.value_unit("E00A8100", v, "D00L01"); };
    p.text("W00L75", material_name(ZMAT(kSaddle1)));
    if (tw > 0.0f)
        p.text("W00L75", material_name(ZDIMD(kSaddle1)));
    else
        p.text("C00L03", "-");
    p.value_unit("E00A4100", w(33) * L, "D00L01");
    p.value_unit("E00A0000", (w(47) + w(48)) * F, "D00L55");
    p.value_unit("E00A0000", ZARR26(kResultSlot) * F, "D00L55");
    p.value_unit("E00A0000", ZARR24(kResultSlot) * F, "D00L55");
    p.value_unit("E00A4100", w(45), "D00L01");
    p.value("E00L1100", w(35) * kDegreesPerRadian);
    p.value("E00L1100", w(36));
    p.value("E00L1100", w(37) * kDegreesPerRadian);
    length(w(49));
    if (tw > 0.0f)
        length(tw);
    else
        zick_dash(p);
    length(w(102) * L);
    length(w(103) * L);
    length(w(159));
    length(ZARR16(kSaddle2));
    if (w(104) > 0.0f)
        length(w(104));
    else
        zick_dash(p);
    p.value("E00L1100", w(101));
    // Word 105 holds the design pressure as the side pressure is held (the
    // input unit under design code 3): shown in the stress unit of the label.
    p.value_unit("E00A2300", w(105) * side_pressure_to_stress_unit(), "D00L28");
    length(w(106) * L);
    p.value("E00L2200", w(107));
    p.value("E00L2200", w(112));
    length(w(109) * L);
    length(w(110) * L);
    if (w(108) > 0.0f)
        p.value_unit("E00A8200", w(108) * L, "D00L01");
    else
        zick_dash(p);
    length(w(111) * L);
    p.value("E00L0000", w(47) * F);
    p.value("E00L0000", w(48) * F);
    p.label("D00L55");
    p.value("E00L4000", w(1) * L);
    p.value("E00L4000", w(2) * L);
    p.label("D00L01");
    // The shell's ends are tubesheets or a floating head when the rule takes
    // no head depth: dashes, and no unit after them.
    if (w(41) > 0.0f || w(42) > 0.0f) {
        p.value("E00L4000", w(41) * L);
        p.value("E00L4000", w(42) * L);
        p.label("D00L01");
    } else {
        zick_dash(p);
        zick_dash(p);
        p.text("C00L01", " ");
    }
    // A/R: a radius of 0 (nothing computed) shows 0 rather than a division.
    const float R = w(33);
    p.value("E00L4400", R > 0.0f ? w(1) / R : 0.0f);
    p.value("E00L4400", R > 0.0f ? w(2) / R : 0.0f);
    p.value("E00L4400", w(19));
    p.value("E00L4400", w(20));
    p.show(destination, "B_MB0032");
}

void three(FramePage& p, float a, float b, float c) {
    p.value("E00L0200", a);
    p.value("E00L0200", b);
    p.value("E00L0200", c);
}
void three_dashes(FramePage& p) {
    zick_dash(p);
    zick_dash(p);
    zick_dash(p);
}

void longitudinal_page(FramePage& p, std::string_view destination, const Units& u, bool rings) {
    const float S = u.S;
    p.value_unit("E00A0200", w(38) * u.run_stress, "D00L28");
    for (int word : {39, 40}) {
        if (w(word) > 0.0f)
            p.value_unit("E00A0200", w(word) * S, "D00L28");
        else
            zick_dash(p);
    }
    p.label("D00L28");
    three(p, w(23) * S, w(24) * S, w(32));
    three(p, w(25) * S, w(26) * S, w(32));
    if (rings) {
        // With rings the shear row is left out when neither saddle has one.
        if (w(113) > 0.0f || w(114) > 0.0f) three(p, w(113) * S, w(114) * S, w(27));
    } else if (w(7) > 0.0f || w(8) > 0.0f) {
        three(p, w(7) * S, w(8) * S, w(27));
    } else {
        three_dashes(p);
    }
    p.show(destination, rings ? "B_MB0134" : "B_MB0033");
}

void ring_section_page(FramePage& p, std::string_view destination, const Units& u) {
    const float L = u.L, L2 = L * L, L4 = L2 * L2;
    auto length = [&](float v) { p.value_unit("E00A8100", v, "D00L01"); };
    p.text("W00L75", material_name(w(136)));
    length(w(128) * L);
    length(w(126) * L);
    length(w(127) * L);
    length(ZTKS(kShell) - ZARR17(kShell));
    length(w(185));
    length(w(138) * L);
    length(w(129));
    length(w(130));
    p.value("E00L3300", w(131));
    p.value("E00L3300", w(132));
    p.value_unit("E00A0200", w(139), "D00L28");
    p.value_unit("E00A0200", w(140), "D00L28");
    p.value_unit("E00A3000", SADDLE_CHECK_VALUES(scv::kShellArea) * L2, "D00L03");
    p.value_unit("E00A3000", SADDLE_CHECK_VALUES(scv::kRingArea) * L2, "D00L03");
    p.value("E00L2000", SADDLE_CHECK_VALUES(scv::kAreaDistanceSquared) * L4);
    p.value("E00L2000", SADDLE_CHECK_VALUES(scv::kOwnInertia) * L4);
    p.text("C00L05", UNIT_SYSTEM() <= 1.0f ? "in**4" : "mm**4");
    p.value("E00L2000", w(134) * L4);
    p.value_unit("E00A2000", w(133) * L2, "D00L03");
    p.value_unit("E00A0200", w(123) * u.S, "D00L28");
    p.show(destination, "B_MB0135");
}

void ring_stress_page(FramePage& p, std::string_view destination, const Units& u) {
    const float S = u.S;
    p.label("D00L28");
    three(p, w(115) * S, w(116) * S, w(142));
    three(p, w(117) * S, w(118) * S, -w(143));
    three(p, w(17) * S, w(18) * S, w(29));
    three(p, w(119) * S, w(120) * S, w(135));
    three(p, w(121) * S, w(122) * S, -w(137));
    p.show(destination, "B_MB0136");
}

void horn_page(FramePage& p, std::string_view destination, const Units& u) {
    const float S = u.S;
    if (w(11) > 0.0f || w(12) > 0.0f) {
        three(p, w(11) * S, w(12) * S, w(27));
        p.text("C00L01", " ");
    } else {
        three_dashes(p);
        p.text("W00L76", kNotStiffenedNote);
    }
    p.label("D00L28");
    compose_line(kPageStreamUnit, "6", {{PAGE_STREAM, 0}});
    // The horn formula the Zick calculation took: L >= 8 R (both in inches).
    const std::string first = w(45) >= 8.0f * w(33) * u.L
                                  ? formula_text("S71 = 3 * Q * K7 / (2 * tsw**2)  ", "EQUATION00232", 39)
                                  : formula_text("S71 = 12 * Q * K7 * R/(L *tsw**2)", "EQUATION00233", 39);
    const std::string second = w(104) > 0.0f
                                   ? formula_text("S72 = 4 * tsw * b1               ", "EQUATION00234", 39)
                                   : formula_text("S72 = 4*tsw*(b+1.56*(R*tsw)**0.5)", "EQUATION00235", 39);
    p.text("C00L3900", first);
    p.text("C00L3900", second);
    // The horn stresses are compressive (negative); their allowable is a
    // magnitude, which the check compares with theirs.
    three(p, w(13) * S, w(14) * S, std::fabs(w(28)));
    p.label("D00L28");
    // The bottom stress is a compression, kept as its magnitude: shown with
    // its sign, as the Division 2 page shows it.
    three(p, -w(17) * S, -w(18) * S, w(29));
    p.show(destination, "B_MB0034");
}

void head_page(FramePage& p, std::string_view destination, const Units& u) {
    const float S = u.S;
    p.label("D00L28");
    if (w(9) > 0.0f || w(10) > 0.0f)
        three(p, w(9) * S, w(10) * S, w(27));
    else
        three_dashes(p);
    p.label("D00L28");
    if (w(15) > 0.0f || w(16) > 0.0f) {
        p.value("E00L0200", w(15) * S);
        p.value("E00L0200", w(16) * S);
        p.label("D00L28");
        three(p, w(30) * S, w(31) * S, w(50));
    } else {
        zick_dash(p);
        zick_dash(p);
        p.label("D00L28");
        three_dashes(p);
    }
    const bool none = !(w(9) > 0.0f || w(10) > 0.0f || w(15) > 0.0f || w(16) > 0.0f);
    if (none)
        p.text("W00L76", kNotStiffenedNote);
    else
        p.text("C00L01", " ");
    p.show(destination, "B_MB0035");
}

void zick_pages(FramePage& p, std::string_view destination, const Units& u, float tw, bool rings) {
    B_PAGHDR(1, -2);
    data_page(p, destination, u, tw);
    longitudinal_page(p, destination, u, rings);
    B_PAGHDR(1, -2);
    if (rings) {
        ring_section_page(p, destination, u);
        ring_stress_page(p, destination, u);
    } else {
        horn_page(p, destination, u);
        head_page(p, destination, u);
    }
}

// ---- Saddle-design pages (run units, shown as stored) -----------------

void len(FramePage& p, int word) { p.value_unit("E00A8100", w(word), "D00L01"); }
// A moment per length: "lbf*in/in", "N*mm/mm".
std::string moment_per_length_unit() {
    const std::int32_t mode = report_unit_mode();
    return std::string(unit_label_text(39, mode)) + "/" + std::string(unit_label_text(1, mode));
}
void force(FramePage& p, int word) { p.value_unit("E00A0000", w(word), "D00L55"); }
void stress(FramePage& p, int word) { p.value_unit("E00A0200", w(word), "D00L28"); }
void len_or_dash(FramePage& p, int word) {
    if (w(word) > 0.0f)
        len(p, word);
    else
        p.dash();
}

void loads_page(FramePage& p, std::string_view destination) {
    // No wear plate: "-", as the Zick page and the bolts page show it.
    for (int word : {150, 159, 253, 154, 155}) len(p, word);
    len_or_dash(p, 175);
    for (int word : {152, 198}) len(p, word);
    p.value("E00L0000", w(153));
    len(p, 151);
    for (int word : {35, 200, 199}) p.value("E00L4400", w(word));
    len(p, 160);
    stress(p, 195);
    len(p, 254);
    len(p, 244);
    force(p, 149);
    p.value("E00L3300", w(204));
    p.text("W00L28", surface_text());
    force(p, 146);
    force(p, 147);
    if (w(252) > 0.0f)
        force(p, 252);
    else
        p.dash();
    force(p, 148);
    p.value("E00L4400", w(176));
    force(p, 177);
    p.value_unit("E00A2000", w(182), "D00L03");
    p.show(destination, "B_AC0047");
}

void splitting_page(FramePage& p, std::string_view destination) {
    stress(p, 184);
    stress(p, 196);
    len(p, 187);
    p.value_unit("E00A0200", w(188), "D00L39");
    len(p, 201);
    p.value_unit("E00A2200", w(186), "D00L56");
    stress(p, 189);
    stress(p, 197);
    p.value_unit("E00A2200", w(169), "D00L03");
    stress(p, 170);
    p.value_unit("E00A0200", w(171), "D00L39");
    p.value_unit("E00A2200", w(172), "D00L06");
    stress(p, 173);
    stress(p, 197);
    p.show(destination, "B_AC0048");
}

void base_plate_page(FramePage& p, std::string_view destination, const std::string& formula) {
    for (int word : {157, 156, 158}) len(p, word);
    p.text("W00L14", formula);
    len(p, 161);
    len(p, 162);
    // q is a force per length, m = p o^2 / 6 a moment per length: each
    // value carries its unit.
    p.value_unit("E00A2200", w(163), "D00L37");
    len(p, 164);
    len(p, 165);
    p.value_unit("E00A2200", w(166), "D00L28");
    p.value_text_unit("E00A0000", w(167), moment_per_length_unit());
    for (int word : {168, 197, 190}) stress(p, word);
    len_or_dash(p, 191);
    len_or_dash(p, 192);
    p.show(destination, "B_AC0049");
}

void bolts_page(FramePage& p, std::string_view destination) {
    for (int word : {193, 194, 174, 175}) len_or_dash(p, word);
    p.text("W00L75", material_name(w(245)));
    force(p, 214);
    force(p, 255);
    len(p, 246);
    p.value_unit("E00A8100", w(256), "D00L03");
    // Stresses to whole psi (0.1 N/mm2), as the other saddle stresses.
    p.value_unit("E00A0100", w(247), "D00L28");
    p.value("E00L0000", w(202));
    p.value_unit("E00A0100", w(257), "D00L28");
    p.value("E00L2200", w(258));
    if (RAW_INPUT(in::kAnchorBoltAllowableStress) > 0.0f) {
        p.text("W00L25", bvos_at(kBoltAllowableText, 80));
        p.value_unit("E00A0100", w(259), "D00L28");
    } else {
        p.text("W00L01", " ");
        p.text("W00L01", " ");
    }
    const float tension = w(203);
    if (tension > 0.0f || std::isnan(tension))
        p.value_unit("E00A0200", tension, "D00L55");
    else
        p.dash();
    force(p, 205);
    force(p, 248);
    force(p, 212);
    p.value_unit("E00A0000", w(210), "D00L39");
    len(p, 211);
    len(p, 213);
    if (w(250) != 0.0f)  // NaN too
        force(p, 250);
    else
        p.dash();
    p.show(destination, "B_AC0050");
}

void inner_panel_page(FramePage& p, std::string_view destination) {
    len(p, 215);
    len(p, 216);
    p.value_unit("E00A2000", w(217), "D00L03");
    force(p, 218);
    p.value_unit("E00A2000", w(219), "D00L03");
    stress(p, 220);
    p.value_unit("E00A2000", w(221), "D00L56");
    len(p, 222);
    len(p, 223);
    p.value("E00L1100", w(225));
    p.value_unit("E00A2200", w(226), "D00L37");
    p.value_unit("E00A0000", w(227), "D00L39");
    len(p, 228);
    for (int word : {229, 230, 231}) stress(p, word);
    p.value("E00L2200", w(224));
    p.value("E00L2200", w(232));
    p.show(destination, "B_AC0051");
}

void outer_panel_page(FramePage& p, std::string_view destination) {
    p.value_unit("E00A2000", w(233), "D00L03");
    force(p, 234);
    p.value_unit("E00A2000", w(235), "D00L03");
    stress(p, 236);
    len(p, 237);
    p.value("E00L1100", w(238));
    p.value_unit("E00A2200", w(226), "D00L37");
    p.value_unit("E00A0000", w(239), "D00L39");
    len(p, 240);
    for (int word : {241, 242, 231}) stress(p, word);
    p.value("E00L2200", w(243));
    p.show(destination, "B_AC0068");
}

void saddle_design_pages(FramePage& p, std::string_view destination, const std::string& formula) {
    // Every two pages share one heading.
    int pairing = 2;
    auto next_page = [&pairing](bool first) {
        if (!first) ++pairing;
        if (pairing == 2) {
            B_PAGHDR(1, -2);
            pairing = 0;
        }
    };
    next_page(true);
    loads_page(p, destination);
    next_page(false);
    splitting_page(p, destination);
    next_page(false);
    base_plate_page(p, destination, formula);
    next_page(false);
    bolts_page(p, destination);
    next_page(false);
    inner_panel_page(p, destination);
    if (w(153) > 1.0f) {
        next_page(false);
        outer_panel_page(p, destination);
    }
}

}  // namespace

void B_OZICK(std::string_view destination) {
    // The section is read on every call: the work area may hold another
    // component's section. A section never stored gives no page at all.
    std::int64_t not_stored = 0;
    DSKIO(store::kRead, 0, 0, kSection, not_stored);
    if (not_stored == 1) return;

    const std::string formula = base_plate_text();
    const Units u = zick_units();
    const float tw = w(22) * u.L;
    const bool rings = whole(RAW_INPUT(in::kSaddleRings)) == 2;

    FramePage page;
    // Under Division 2 rules the Division 2 saddle report stands in for the
    // Zick pages.
    const float division = std::fmax(RAW_INPUT(in::kDivision2Saddle), RAW_INPUT(in::kAsmeDivision));
    if (w(21) > 0.0f && whole(division) != 2) zick_pages(page, destination, u, tw, rings);

    if (RUN_CONTROL(rc::kRunStateWord) != 2.0f && DESIGN_CODE() < 2.0f) saddle_design_pages(page, destination, formula);
}
