#include "report_sections/nozzles_supports/zick_saddle_report.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/pressure_units.h"
#include "common/raw_input.h"
#include "common/report_data.h"
#include "common/run_control.h"
#include "common/saddle_record.h"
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
    const std::int64_t n = whole(w(sdr::kRibs));
    const Formula& f = n >= 2 && n <= 6 ? kByCount[n - 2] : kByCount[5];
    return formula_text(f.text, f.key, 14);
}

// The sliding-surface text of the base-type index, inside the table's
// 40-character segment only.
std::string_view surface_text() {
    const std::int64_t m = whole(w(sdr::kSurfaceCode) + 41.0f);
    if (m < 1 || m > kSurfaceTextCount) return "-";
    return bvos_at(kSurfaceTextOffset + 40 * m, 28);
}

// ---- Zick pages --------------------------------------------------------

void data_page(FramePage& p, std::string_view destination, const Units& u, float tw) {
    const float L = u.L, F = u.F;
    auto length = [&](std::string_view name, float v) { p.bind(name).value_unit("E00A8100", v, "D00L01"); };
    auto length_or_dash = [&](std::string_view name, float v, bool shown) {
        if (shown)
            length(name, v);
        else
            zick_dash(p.bind(name));
    };
    auto force = [&](std::string_view name, float v) { p.bind(name).value_unit("E00A0000", v, "D00L55"); };
    p.bind("saddle-material").text("W00L75", material_name(ZMAT(kSaddle1)));
    p.bind("wear-material");
    if (tw > 0.0f)
        p.text("W00L75", material_name(ZDIMD(kSaddle1)));
    else
        p.text("C00L03", "-");
    p.bind("R").value_unit("E00A4100", w(sdr::kMeanRadius) * L, "D00L01");
    force("Q-sum", (w(sdr::kReaction) + w(sdr::kReaction + 1)) * F);
    force("reactions", ZARR26(kResultSlot) * F);
    force("Fa", ZARR24(kResultSlot) * F);
    p.bind("L").value_unit("E00A4100", w(sdr::kLength), "D00L01");
    p.bind("alpha").value("E00L1100", w(sdr::kAlpha) * kDegreesPerRadian);
    p.bind("beta").value("E00L1100", w(sdr::kBeta));
    p.bind("delta").value("E00L1100", w(sdr::kDelta) * kDegreesPerRadian);
    length("t", w(sdr::kShellThickness));
    length_or_dash("tr", tw, tw > 0.0f);
    length("c", w(sdr::kShellCorrosion) * L);
    length("tsw", w(sdr::kHornWall) * L);
    length("Lb", w(sdr::kBasePlateWidth));
    length("b-eff", ZARR16(kSaddle2));
    length_or_dash("b1", w(sdr::kWearPlateWidth), w(sdr::kWearPlateWidth) > 0.0f);
    p.bind("theta").value("E00L1100", w(sdr::kContactAngle));
    // The design pressure is held as the side pressure is held (the input
    // unit under design code 3): shown in the stress unit of the label.
    p.bind("P").value_unit("E00A2300", w(sdr::kDesignPressure) * side_pressure_to_stress_unit(), "D00L28");
    length("Di", w(sdr::kInsideDiameter) * L);
    p.bind("E").value("E00L2200", w(sdr::kJointEfficiency));
    // A shell end the rule takes no head depth for is a tubesheet or a
    // floating head: its head's values are those of no head, dashes.
    const bool head1 = w(sdr::kHeadDepth) > 0.0f, head2 = w(sdr::kHeadDepth + 1) > 0.0f;
    p.bind("Eh");
    if (head1 || head2)
        p.value("E00L2200", w(sdr::kHead2Efficiency));
    else
        zick_dash(p);
    length_or_dash("th1", w(sdr::kHeadThickness) * L, head1);
    length_or_dash("th2", w(sdr::kHeadThickness + 1) * L, head2);
    p.bind("Dh");
    if (w(sdr::kHead2InsideDiameter) > 0.0f)
        p.value_unit("E00A8200", w(sdr::kHead2InsideDiameter) * L, "D00L01");
    else
        zick_dash(p);
    length_or_dash("ch", w(sdr::kHead2Corrosion) * L, head1 || head2);
    // The saddle rows: saddle 1, saddle 2, the row's unit.
    p.bind("Q").value("E00L0000", w(sdr::kReaction) * F);
    p.value("E00L0000", w(sdr::kReaction + 1) * F);
    p.bind("Q-unit").label("D00L55");
    p.bind("A").value("E00L4000", w(sdr::kDistance) * L);
    p.value("E00L4000", w(sdr::kDistance + 1) * L);
    p.bind("A-unit").label("D00L01");
    // An end the rule takes no head depth for is a tubesheet or a floating
    // head: "-" there; the unit after the row while one end has a head.
    p.bind("H");
    for (int end = 0; end < 2; ++end) {
        if (w(sdr::kHeadDepth + end) > 0.0f)
            p.value("E00L4000", w(sdr::kHeadDepth + end) * L);
        else
            zick_dash(p);
    }
    if (head1 || head2)
        p.bind("H-unit").label("D00L01");
    else
        p.bind("H-unit").text("C00L01", " ");
    // A/R: a radius of 0 (nothing computed) shows 0 rather than a division.
    const float R = w(sdr::kMeanRadius);
    p.bind("A-R").value("E00L4400", R > 0.0f ? w(sdr::kDistance) / R : 0.0f);
    p.value("E00L4400", R > 0.0f ? w(sdr::kDistance + 1) / R : 0.0f);
    // K7 to five decimals: the horn's bending part 3 K7 Q / (2 tsw^2) is
    // some thousand times it.
    p.bind("K7").value("E00L5500", w(sdr::kK6));
    p.value("E00L5500", w(sdr::kK6 + 1));
    p.show(destination, "B_MB0032");
}

// A row of the saddle tables under `name`: saddle 1, saddle 2 and the
// allowable.
void three(FramePage& p, std::string_view name, float a, float b, float c) {
    p.bind(name);
    p.value("E00L0200", a);
    p.value("E00L0200", b);
    p.value("E00L0200", c);
}
void three_dashes(FramePage& p, std::string_view name) {
    zick_dash(p.bind(name));
    zick_dash(p);
    zick_dash(p);
}
// The unit of the rows that follow.
void stress_unit(FramePage& p, std::string_view name = "unit") { p.bind(name).label("D00L28"); }

// A wall with nothing left after its corrosion allowance: the stresses that
// divide by it are not computed; their rows show "-" beside the allowable
// and the page says why.
constexpr std::string_view kNoWallLeft = "-: no wall left after the corrosion allowance (t - c <= 0): not computed";
void dashes_with_allowable(FramePage& p, std::string_view name, float allowable) {
    zick_dash(p.bind(name));
    zick_dash(p);
    p.value("E00L0200", allowable);
}
void reason_line(FramePage& p, bool shown) {
    p.bind("reason");
    if (shown) p.text("W00L78", kNoWallLeft);
    else p.text("C00L01", " ");
}

void longitudinal_page(FramePage& p, std::string_view destination, const Units& u, bool rings) {
    const float S = u.S;
    // The shell's wall in inches, as the corrosion word holds it.
    const bool no_wall = !(w(sdr::kShellThickness) / u.L - w(sdr::kShellCorrosion) > 0.0f);
    p.bind("S-long");
    if (no_wall) zick_dash(p);
    else p.value_unit("E00A0200", w(sdr::kPressureStress) * u.run_stress, "D00L28");
    for (const auto& [name, word] : {std::pair<const char*, int>{"S-head1", sdr::kHeadPressureStress},
                                     std::pair<const char*, int>{"S-head2", sdr::kHeadPressureStress + 1}}) {
        p.bind(name);
        if (w(word) > 0.0f)
            p.value_unit("E00A0200", w(word) * S, "D00L28");
        else
            zick_dash(p);
    }
    stress_unit(p);
    if (no_wall) {
        dashes_with_allowable(p, "saddle", w(sdr::kAllowable));
        dashes_with_allowable(p, "mid-span", w(sdr::kAllowable));
    } else {
        three(p, "saddle", w(sdr::kSaddleTotal) * S, w(sdr::kSaddleTotal + 1) * S, w(sdr::kAllowable));
        three(p, "mid-span", w(sdr::kMidSpanTotal) * S, w(sdr::kMidSpanTotal + 1) * S, w(sdr::kAllowable));
    }
    if (rings) {
        // With rings the shear row is left blank when neither saddle has one.
        if (w(sdr::kRingShellShear) > 0.0f || w(sdr::kRingShellShear + 1) > 0.0f) {
            three(p, "shear", w(sdr::kRingShellShear) * S, w(sdr::kRingShellShear + 1) * S, w(sdr::kShearAllowable));
        } else {
            p.bind("shear");
            for (int k = 0; k < 3; ++k) p.text("W00L01", " ");
        }
    } else if (w(sdr::kShellShear) > 0.0f || w(sdr::kShellShear + 1) > 0.0f) {
        three(p, "shear", w(sdr::kShellShear) * S, w(sdr::kShellShear + 1) * S, w(sdr::kShearAllowable));
    } else {
        three_dashes(p, "shear");
    }
    reason_line(p, no_wall);
    p.show(destination, rings ? "B_MB0134" : "B_MB0033");
}

void ring_section_page(FramePage& p, std::string_view destination, const Units& u) {
    const float L = u.L, L2 = L * L, L4 = L2 * L2;
    auto length = [&](std::string_view name, float v) { p.bind(name).value_unit("E00A8100", v, "D00L01"); };
    p.bind("ring-material").text("W00L75", material_name(w(sdr::kRingMaterial)));
    length("we", w(sdr::kRingEffectiveWidth) * L);
    length("tr", w(sdr::kRingThickness) * L);
    length("hr", w(sdr::kRingHeight) * L);
    length("ts", ZTKS(kShell) - ZARR17(kShell));
    length("d", w(sdr::kCentroidHeight));
    length("Rm", w(sdr::kRingMeanRadius) * L);
    length("c1", w(sdr::kRingFaceDistance));
    length("c2", w(sdr::kRingEdgeDistance));
    p.bind("K7").value("E00L3300", w(sdr::kK7));
    p.bind("K8").value("E00L3300", w(sdr::kK8));
    p.bind("Sy").value_unit("E00A0200", w(sdr::kShellYield), "D00L28");
    p.bind("Syr").value_unit("E00A0200", w(sdr::kRingYield), "D00L28");
    p.bind("As").value_unit("E00A3000", SADDLE_CHECK_VALUES(scv::kShellArea) * L2, "D00L03");
    p.bind("Ar").value_unit("E00A3000", SADDLE_CHECK_VALUES(scv::kRingArea) * L2, "D00L03");
    p.bind("sum-Ad2").value("E00L2000", SADDLE_CHECK_VALUES(scv::kAreaDistanceSquared) * L4);
    p.bind("sum-I").value("E00L2000", SADDLE_CHECK_VALUES(scv::kOwnInertia) * L4);
    p.bind("inertia-unit").text("C00L05", UNIT_SYSTEM() <= 1.0f ? "in**4" : "mm**4");
    p.bind("I").value("E00L2000", w(sdr::kRingInertia) * L4);
    p.bind("A").value_unit("E00A2000", w(sdr::kRingArea) * L2, "D00L03");
    p.bind("S-pressure").value_unit("E00A0200", w(sdr::kRingPressureStress) * u.S, "D00L28");
    p.show(destination, "B_MB0135");
}

void ring_stress_page(FramePage& p, std::string_view destination, const Units& u) {
    const float S = u.S;
    stress_unit(p);
    three(p, "face", w(sdr::kRingShellFace) * S, w(sdr::kRingShellFace + 1) * S, w(sdr::kRingLimitShear));
    three(p, "edge", w(sdr::kRingEdge) * S, w(sdr::kRingEdge + 1) * S, -w(sdr::kRingLimitYield50));
    three(p, "bottom", w(sdr::kBottomStress) * S, w(sdr::kBottomStress + 1) * S, w(sdr::kBottomAllowable));
    three(p, "face-total", w(sdr::kRingShellFaceTotal) * S, w(sdr::kRingShellFaceTotal + 1) * S,
          w(sdr::kRingLimitAllowable));
    three(p, "edge-total", w(sdr::kRingEdgeTotal) * S, w(sdr::kRingEdgeTotal + 1) * S, -w(sdr::kRingLimitYield90));
    p.show(destination, "B_MB0136");
}

void horn_page(FramePage& p, std::string_view destination, const Units& u) {
    const float S = u.S;
    if (w(sdr::kShellShearNearHead) > 0.0f || w(sdr::kShellShearNearHead + 1) > 0.0f) {
        three(p, "shear", w(sdr::kShellShearNearHead) * S, w(sdr::kShellShearNearHead + 1) * S,
              w(sdr::kShearAllowable));
        p.bind("note").text("C00L01", " ");
    } else {
        three_dashes(p, "shear");
        p.bind("note").text("W00L76", kNotStiffenedNote);
    }
    stress_unit(p);
    // The horn stress as the Zick calculation formed it: the compression
    // over the bearing area plus the bending part, by the formula it took
    // (L >= 8 R, both in inches).
    p.bind("area").value_unit("E00A4000", w(sdr::kHornBearingArea) * u.L * u.L, "D00L03");
    p.bind("compression").value("E00L0200", w(sdr::kHornCompression) * S);
    p.value("E00L0200", w(sdr::kHornCompression + 1) * S);
    p.bind("bending-formula")
        .text("W00L30", w(sdr::kLength) >= 8.0f * w(sdr::kMeanRadius) * u.L ? "-3 K7 Q / (2 tsw**2) ......."
                                                                           : "-12 K7 Q R / (L tsw**2) ....");
    // tsw, the wall at the horn (shell and wear plate less the allowance).
    const bool no_wall = !(w(sdr::kHornWall) > 0.0f);
    p.bind("bending");
    if (no_wall) {
        zick_dash(p);
        zick_dash(p);
    } else {
        p.value("E00L0200", w(sdr::kHornBending) * S);
        p.value("E00L0200", w(sdr::kHornBending + 1) * S);
    }
    // The horn stresses are compressive (negative); their allowable is a
    // magnitude, which the check compares with theirs.
    three(p, "horn", w(sdr::kHornStress) * S, w(sdr::kHornStress + 1) * S, std::fabs(w(sdr::kHornLimit)));
    stress_unit(p);
    // The bottom stress is a compression, kept as its magnitude: shown with
    // its sign, as the Division 2 page shows it.
    three(p, "bottom", -w(sdr::kBottomStress) * S, -w(sdr::kBottomStress + 1) * S, w(sdr::kBottomAllowable));
    // The yield strength the bottom's allowable 0.5 Sy is taken from.
    p.bind("Sy").value_unit("E00A0200", w(sdr::kShellYield), "D00L28");
    reason_line(p, no_wall);
    p.show(destination, "B_MB0034");
}

void head_page(FramePage& p, std::string_view destination, const Units& u) {
    const float S = u.S;
    stress_unit(p);
    if (w(sdr::kHeadShear) > 0.0f || w(sdr::kHeadShear + 1) > 0.0f)
        three(p, "shear", w(sdr::kHeadShear) * S, w(sdr::kHeadShear + 1) * S, w(sdr::kShearAllowable));
    else
        three_dashes(p, "shear");
    stress_unit(p);
    p.bind("extra");
    if (w(sdr::kHeadExtraStress) > 0.0f || w(sdr::kHeadExtraStress + 1) > 0.0f) {
        p.value("E00L0200", w(sdr::kHeadExtraStress) * S);
        p.value("E00L0200", w(sdr::kHeadExtraStress + 1) * S);
        stress_unit(p);
        three(p, "total", w(sdr::kHeadTotal) * S, w(sdr::kHeadTotal + 1) * S, w(sdr::kHeadLimit));
    } else {
        zick_dash(p);
        zick_dash(p);
        stress_unit(p);
        three_dashes(p, "total");
    }
    const bool none = !(w(sdr::kHeadShear) > 0.0f || w(sdr::kHeadShear + 1) > 0.0f ||
                        w(sdr::kHeadExtraStress) > 0.0f || w(sdr::kHeadExtraStress + 1) > 0.0f);
    p.bind("note");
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

void len(FramePage& p, std::string_view name, int word) { p.bind(name).value_unit("E00A8100", w(word), "D00L01"); }
// A moment per length: "lbf*in/in", "N*mm/mm".
std::string moment_per_length_unit() {
    const std::int32_t mode = report_unit_mode();
    return std::string(unit_label_text(39, mode)) + "/" + std::string(unit_label_text(1, mode));
}
void force(FramePage& p, std::string_view name, int word) { p.bind(name).value_unit("E00A0000", w(word), "D00L55"); }
void stress(FramePage& p, std::string_view name, int word) { p.bind(name).value_unit("E00A0200", w(word), "D00L28"); }
// A stress of the left column, whose value and unit must end before the
// right column's label: from 100 on one decimal less ("224.7 N/mm2"), which
// keeps five significant digits.
void left_stress(FramePage& p, std::string_view name, int word) {
    constexpr float kThreeWholeDigits = 100.0f;
    p.bind(name).value_unit(std::fabs(w(word)) >= kThreeWholeDigits ? "E00A0100" : "E00A0200", w(word), "D00L28");
}
void len_or_dash(FramePage& p, std::string_view name, int word) {
    if (w(word) > 0.0f)
        len(p, name, word);
    else
        p.bind(name).dash();
}
void value_of(FramePage& p, std::string_view name, std::string_view code, float v, std::string_view label) {
    p.bind(name).value_unit(code, v, label);
}
// A value of five or more whole digits (a moment in N*mm, a moment of
// inertia in mm4) to four significant digits, shown whole: "729800 N*mm",
// not "729798.25 N*mm", whose last digits its operands do not carry.
float four_digits(float v) {
    const double a = std::fabs(static_cast<double>(v));
    if (!(a >= 1.0e4) || !std::isfinite(a)) return v;
    const double step = std::pow(10.0, std::floor(std::log10(a)) - 3.0);
    return static_cast<float>(std::round(static_cast<double>(v) / step) * step);
}
void large_of(FramePage& p, std::string_view name, std::string_view code, int word, std::string_view label) {
    value_of(p, name, code, four_digits(w(word)), label);
}

// Which horizontal force the saddle design takes as Fw, by the lateral-load
// basis (input item 97; 0 counts as 2): a horizontal force, beside friction
// and the bundle pull, not the governing support load of the wind and
// seismic pages, which the Zick loads take as their added load.
std::string_view lateral_force_text(float basis) {
    if (basis <= 0.0f || basis == 2.0f)
        return "Fw = 0: no wind or seismic force on the saddle (lateral-load setting: none)";
    if (basis == 3.0f) return "Fw: the larger wind force, along or across the vessel (setting: wind)";
    if (basis == 4.0f) return "Fw: the seismic force E (lateral-load setting: seismic)";
    return "Fw: the largest of the wind forces and the seismic force E (setting: governing)";
}

void loads_page(FramePage& p, std::string_view destination) {
    // The saddle's and the shell's dimensions.
    for (const auto& [name, word] :
         {std::pair{"B", sdr::kBaseLength}, {"Lb", sdr::kBasePlateWidth}, {"tw", sdr::kRibThickness},
          {"tg", sdr::kWebThickness}, {"tb", sdr::kBasePlateThickness}, {"h", sdr::kHeightBelowShell},
          {"ts", sdr::kCorrodedShellThickness}, {"H", sdr::kSaddleHeight}, {"G", sdr::kSaddleWidth},
          {"Ri", sdr::kShellMeanRadius}, {"Ro", sdr::kShellOutsideRadius}})
        len(p, name, word);
    // No wear plate: "-", as the Zick page and the bolts page show it.
    len_or_dash(p, "tr", sdr::kDesignWearPlateThickness);
    p.bind("n").value("E00L0000", w(sdr::kRibs));
    for (const auto& [name, word] : {std::pair{"alpha", sdr::kAlpha}, {"beta", sdr::kBetaRadians},
                                     {"theta", sdr::kContactAngleRadians}, {"K11", sdr::kSplittingCoefficient}})
        p.bind(name).value("E00L4400", w(word));
    left_stress(p, "Sy", sdr::kYield);
    p.bind("mu").value("E00L3300", w(sdr::kFriction));
    p.bind("surface").text("W00L28", surface_text());
    // The saddle load and the forces on the saddle; no bundle pull: "-".
    for (const auto& [name, word] : {std::pair{"Q", sdr::kSaddleLoad}, {"Ff", sdr::kFrictionForce},
                                     {"Fw", sdr::kLateralForce}, {"Fh", sdr::kLongitudinalForce},
                                     {"Fs", sdr::kSplittingForce}})
        force(p, name, word);
    if (w(sdr::kBundlePull) > 0.0f)
        force(p, "Fb", sdr::kBundlePull);
    else
        p.bind("Fb").dash();
    value_of(p, "As", "E00A2000", w(sdr::kResistingArea), "D00L03");
    p.bind("Fw-basis").text("W00L76", lateral_force_text(RAW_INPUT(in::kLateralLoadBasis)));
    p.show(destination, "B_AC0047");
}

void splitting_page(FramePage& p, std::string_view destination) {
    left_stress(p, "st", sdr::kWebTension);
    stress(p, "st-all", sdr::kTensionAllowable);
    len(p, "e", sdr::kLeverArm);
    large_of(p, "M", "E00A0000", sdr::kSplittingMoment, "D00L39");
    len(p, "d", sdr::kCentroidHeightCopy);
    large_of(p, "I", "E00A2000", sdr::kSectionInertia, "D00L56");
    left_stress(p, "sb", sdr::kWebBending);
    stress(p, "sb-all", sdr::kBendingAllowable);
    value_of(p, "Ab", "E00A2200", w(sdr::kBaseArea), "D00L03");
    left_stress(p, "pb", sdr::kBearingPressure);
    large_of(p, "Mb", "E00A0000", sdr::kBaseMoment, "D00L39");
    large_of(p, "Z", "E00A2000", sdr::kBaseSectionModulus, "D00L06");
    left_stress(p, "sp", sdr::kBaseStressWhole);
    stress(p, "sp-all", sdr::kBendingAllowable);
    p.show(destination, "B_AC0048");
}

void base_plate_page(FramePage& p, std::string_view destination, const std::string& formula) {
    len(p, "t1", sdr::kWebThicknessCopy2);
    len(p, "t2", sdr::kWebThicknessCopy1);
    len(p, "B-2tw", sdr::kWebLength);
    p.bind("Lr-formula").text("W00L14", formula);
    len(p, "Lr", sdr::kRibLengthSum);
    len(p, "Le", sdr::kBearingLength);
    // q is a force per length, m = p o^2 / 6 a moment per length: each
    // value carries its unit.
    value_of(p, "q", "E00A2200", w(sdr::kLoadPerLength), "D00L37");
    len(p, "tt", sdr::kWebStrip);
    len(p, "o", sdr::kOverhang);
    value_of(p, "p", "E00A2200", w(sdr::kBearingUnderWeb), "D00L28");
    p.bind("m").value_text_unit("E00A0000", w(sdr::kMomentPerLength), moment_per_length_unit());
    left_stress(p, "sp", sdr::kBaseStressUnderWeb);
    stress(p, "sp-all", sdr::kBendingAllowable);
    stress(p, "largest", sdr::kLargestStress);
    len_or_dash(p, "br", sdr::kRequiredWidth);
    len_or_dash(p, "b", sdr::kSaddleWidthFinal);
    p.show(destination, "B_AC0049");
}

void bolts_page(FramePage& p, std::string_view destination) {
    len_or_dash(p, "wear-width-required", sdr::kWearPlateMinWidth);
    len_or_dash(p, "wear-width", sdr::kDesignWearPlateWidth);
    len_or_dash(p, "wear-thickness-required", sdr::kWearPlateRequired);
    len_or_dash(p, "wear-thickness", sdr::kDesignWearPlateThickness);
    p.bind("bolt-material").text("W00L75", material_name(w(sdr::kBoltMaterial)));
    force(p, "Fu", sdr::kLongitudinalReaction);
    force(p, "half-weight", sdr::kHalfWeight);
    len(p, "db", sdr::kBoltRootDiameter);
    value_of(p, "root-area", "E00A8100", w(sdr::kBoltRootArea), "D00L03");
    // Stresses to whole psi (0.1 N/mm2), as the other saddle stresses.
    value_of(p, "bolt-allowable", "E00A0100", w(sdr::kBoltAllowable), "D00L28");
    p.bind("bolts").value("E00L0000", w(sdr::kBolts));
    value_of(p, "Syb", "E00A0100", w(sdr::kBoltYield), "D00L28");
    p.bind("factor").value("E00L2200", w(sdr::kBoltShearFactor));
    if (RAW_INPUT(in::kAnchorBoltAllowableStress) > 0.0f) {
        p.bind("given-label").text("W00L25", bvos_at(kBoltAllowableText, 80));
        value_of(p, "given-allowable", "E00A0100", w(sdr::kBoltShearStress), "D00L28");
    } else {
        p.bind("given-label").text("W00L01", " ");
        p.bind("given-allowable").text("W00L01", " ");
    }
    // Ft = (Ql - half operating weight) / bolts, never below 0: where the
    // weight holds the uplift the bolts take no tension, and the page says so.
    const float tension = w(sdr::kUpliftPerBolt);
    value_of(p, "Ft", "E00A0200", tension, "D00L55");
    force(p, "Fv", sdr::kShearPerBolt);
    p.bind("Ft-rule").text("W00L76", tension > 0.0f || std::isnan(tension)
                                         ? "Ft = (Ql - half operating weight) / bolts per saddle"
                                         : "Ft = 0: the half operating weight holds the reaction Ql");
    force(p, "bolt-load-allowable", sdr::kBoltShearCapacity);
    force(p, "Fl", sdr::kTransverseForce);
    large_of(p, "Mo", "E00A0000", sdr::kOverturningMoment, "D00L39");
    len(p, "e", sdr::kEccentricity);
    len(p, "B-6", sdr::kSixthOfBase);
    if (w(sdr::kBoltTension) != 0.0f)  // NaN too
        force(p, "eccentric-tension", sdr::kBoltTension);
    else
        p.bind("eccentric-tension").dash();
    p.show(destination, "B_AC0050");
}

// The words of a web panel's buckling and bending check: the inner panel
// between two gussets, the outer one at the saddle's end.
struct PanelWords {
    int bearing_area, load, area, stress, length, slenderness, moment, half_width, bending, allowable, ratio;
};
constexpr PanelWords kInnerPanel{sdr::kInnerRibBearingArea, sdr::kInnerRibLoad,      sdr::kInnerRibArea,
                                 sdr::kInnerRibStress,      sdr::kInnerRibLength,    sdr::kInnerRibSlenderness,
                                 sdr::kInnerRibMoment,      sdr::kInnerRibHalfWidth, sdr::kInnerRibBending,
                                 sdr::kInnerRibAllowable,   sdr::kInnerRibRatio};
constexpr PanelWords kOuterPanel{sdr::kEndRibBearingArea, sdr::kEndRibLoad,      sdr::kEndRibArea,
                                 sdr::kEndRibStress,      sdr::kEndRibLength,    sdr::kEndRibSlenderness,
                                 sdr::kEndRibMoment,      sdr::kEndRibHalfWidth, sdr::kEndRibBending,
                                 sdr::kEndRibAllowable,   sdr::kEndRibRatio};

// The rows both panel pages show.
void panel_rows(FramePage& p, const PanelWords& panel) {
    value_of(p, "At", "E00A2000", w(panel.bearing_area), "D00L03");
    force(p, "P", panel.load);
    value_of(p, "A", "E00A2000", w(panel.area), "D00L03");
    left_stress(p, "fa", panel.stress);
    len(p, "h", panel.length);
    p.bind("Kh-r").value("E00L1100", w(panel.slenderness));
    value_of(p, "f", "E00A2200", w(sdr::kForcePerBaseLength), "D00L37");
    large_of(p, "M", "E00A0000", panel.moment, "D00L39");
    len(p, "c", panel.half_width);
    stress(p, "fb", panel.bending);
    left_stress(p, "Fa", panel.allowable);
    stress(p, "Fb", sdr::kRibBendingAllowable);
    p.bind("ratio").value("E00L2200", w(panel.ratio));
}

void inner_panel_page(FramePage& p, std::string_view destination) {
    len(p, "Lw", sdr::kRibBaseWidth);
    len(p, "s", sdr::kRibSpacing);
    large_of(p, "I", "E00A2000", sdr::kRibInertia, "D00L56");
    len(p, "r", sdr::kRibRadiusOfGyration);
    p.bind("K").value("E00L2200", w(sdr::kEffectiveLengthFactor));
    panel_rows(p, kInnerPanel);
    p.show(destination, "B_AC0051");
}

void outer_panel_page(FramePage& p, std::string_view destination) {
    panel_rows(p, kOuterPanel);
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
    if (w(sdr::kRibs) > 1.0f) {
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
    const float tw = w(sdr::kWearPlateThickness) * u.L;
    const bool rings = whole(RAW_INPUT(in::kSaddleRings)) == 2;

    FramePage page;
    // Under Division 2 rules the Division 2 saddle report stands in for the
    // Zick pages.
    const float division = std::fmax(RAW_INPUT(in::kDivision2Saddle), RAW_INPUT(in::kAsmeDivision));
    if (w(sdr::kTotalLoad) > 0.0f && whole(division) != 2) zick_pages(page, destination, u, tw, rings);

    if (RUN_CONTROL(rc::kRunStateWord) != 2.0f && DESIGN_CODE() < 2.0f) saddle_design_pages(page, destination, formula);
    // The run's Errors about the supports close their pages.
    for (int support = comp::kSupportA; support <= comp::kSupportD; ++support) show_part_errors(destination, support);
}
