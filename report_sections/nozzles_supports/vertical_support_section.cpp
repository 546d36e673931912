#include "report_sections/nozzles_supports/vertical_support_section.h"

#include <cmath>
#include <string>

#include "common/component_store.h"
#include "common/lug_record.h"
#include "common/raw_input.h"
#include "common/whole_number.h"
#include "report/line_output.h"
#include "report/line_composer.h"
#include "report/page_start.h"
#include "report/unit_labels.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/nozzles_supports/support_ring_pages.h"

namespace {

constexpr std::int64_t kSupportSection = 47;
constexpr std::int64_t kPageCount = 5;

float w(std::int64_t word) { return COMPONENT_WORKAREA(word); }

// A length with its unit label, one field.
void length(FramePage& page, float v) { page.value_unit("E00A8100", v, "D00L01"); }

// A lug dimension of the metric size table: in inches, a whole millimetre
// size also in millimetres ("0.3937 in (10 mm)"), the size an engineer
// finds in the table and orders; any other length as it is.
void table_length(FramePage& page, float v) {
    constexpr std::int32_t kInchMode = 1;
    const double mm = static_cast<double>(v) * 25.4;
    const double whole = std::round(mm);
    // A size beyond the whole numbers (a wild word) is no table size either.
    const std::int64_t millimetres = whole_number(whole);
    if (report_unit_mode() != kInchMode || whole < 1.0 || std::fabs(mm - whole) > 0.01 ||
        static_cast<double>(millimetres) != whole) {
        length(page, v);
        return;
    }
    const std::string inch(unit_label_text(1, kInchMode));
    page.value_text_unit("E00A8100", v, inch + " (" + std::to_string(millimetres) + " mm)");
}
void stress(FramePage& page, float v) { page.value_unit("E00A0000", v, "D00L28"); }

}  // namespace

void B_OVSUP(std::string_view destination) {
    if (RAW_INPUT(in::kVerticalSupportType) == 3.0f) {
        B_SUPRP3(destination, 3);
        return;
    }
    std::int64_t not_stored = 0;
    DSKIO(store::kRead, 0, 0, kSupportSection, not_stored);
    // No pad thickness: no lug results (a section never stored reads zeros).
    if (w(lug::kPlateThickness) <= 0.0f) return;
    if (print_destination(destination)) B_PAGHDR(1, -2);
    const FixedText<60> shell_material = frame_material_name(w(lug::kShellMaterial));
    const FixedText<60> lug_material = frame_material_name(w(lug::kLugMaterial));

    // Base plate: word 126 = 0 the plate held on its loaded length, else the
    // plate with the distance dt. The texts show what words 160 and 173 hold.
    const bool first_plate_formula = w(lug::kBaseEdgeDistance) == 0.0f;
    const std::string plate_formula = formula_text(
        first_plate_formula ? "0.5*ab*SQRT(SigmaB*S/K)   " : "0.72*SQRT(Nf*ab*S/((ta-ev-dt)*K))",
        first_plate_formula ? "EQUATION00486" : "EQUATION00487", 34);
    const std::int64_t plate_number = first_plate_formula ? 7 : 8;
    const bool elastic = !(w(lug::kSlenderness) <= w(lug::kSlendernessLimit));  // a NaN takes the elastic limit
    const std::string buckling_formula =
        formula_text(elastic ? "PI**2*E*es**3/(3*Sk*ls**2)" : "K/S*es*[1-r/r0*(1-S/Sk)]  ",
                     elastic ? "EQUATION00489" : "EQUATION00488", 26);
    const std::string_view sign = elastic ? "> " : "<=";
    const std::int64_t buckling_number = elastic ? 15 : 14;
    const float buckling_limit = elastic ? w(lug::kEulerCapacity) : w(lug::kInelasticCapacity);
    const bool do_destination = destination.substr(0, 2) == "DO";
    const std::string_view special = do_destination ? "S00L01x" : "S00L01G";

    FramePage page;
    auto numbers = [&](std::int64_t number) {
        page.bind("page").value("I00L01", number);
        page.bind("pages").value("I00L01", kPageCount);
    };
    auto length_of = [&](std::string_view name, float v) { length(page.bind(name), v); };
    auto table_length_of = [&](std::string_view name, float v) { table_length(page.bind(name), v); };
    auto stress_of = [&](std::string_view name, float v) { stress(page.bind(name), v); };
    auto ratio_of = [&](std::string_view name, float v) { page.bind(name).value("F00L2200", v); };
    auto write_page = [&](std::int64_t number) -> char {
        switch (number) {
        case 1:
            page.bind("lug-material").text("C00L6000", lug_material.view());
            page.bind("shell-material").text("C00L6000", shell_material.view());
            page.bind("T").value_unit("E00A1100", w(lug::kDesignTemperature), "D00L11");
            table_length_of("tb", w(lug::kBasePlateThickness));
            page.bind("p").value_unit("E00A1100", w(lug::kShellPressure), "D00L43");
            table_length_of("bb", w(lug::kBasePlateWidth));
            page.bind("K-shell").value_unit("E00A0100", w(lug::kShellAllowable), "D00L28");
            table_length_of("ta", w(lug::kProjection));
            page.bind("K-lugs").value_unit("E00A0100", w(lug::kSupportStress), "D00L28");
            page.bind("gussets").value("F00L0000", w(lug::kGussetCount));
            page.bind("S").value("F00L1100", w(lug::kStressDivisor));
            // Gusset thickness, leg and width ab are sizes of the lug table;
            // the shell's own lengths and the computed ls are not.
            table_length_of("es", w(lug::kGussetThickness));
            length_of("Do", w(lug::kShellOutsideDiameter));
            table_length_of("leg", w(lug::kGussetHeight));
            length_of("s", w(lug::kShellThickness));
            length_of("ls", w(lug::kGussetLength));
            length_of("c1", w(lug::kShellTolerance));
            table_length_of("ab", w(lug::kGussetSpacing));
            length_of("c2", w(lug::kShellCorrosion));
            length_of("ev", w(lug::kPlateThickness));
            // Two places of the page the lug data do not use: blank.
            page.bind("unused").text("C00L01", " ");
            page.text("C00L01", " ");
            table_length_of("b", w(lug::kAttachmentWidth));
            table_length_of("a", w(lug::kAttachmentLength));
            // The load per lug to the whole force unit (2891 lbf).
            page.bind("Nf").value_unit("E00A0000", w(lug::kLoadPerLug), "D00L33");
            page.bind("angle").value("F00L1100", w(lug::kGussetAngle) * 180.0f / 3.141593f);
            length_of("lever", w(lug::kLeverArm));
            length_of("eccentricity", w(lug::kGussetEccentricity));
            page.bind("lugs").value("F00L0000", w(lug::kLugCount));
            length_of("loaded", w(lug::kArm));
            numbers(1);
            return page.show(destination, "B_DN0074");
        case 2:
            length_of("Rm", w(lug::kMeanRadius));
            length_of("se", w(lug::kShellThickness) - w(lug::kShellTolerance) - w(lug::kShellCorrosion));
            page.bind("M").value_unit("E00A0000", w(lug::kMoment), "D00L39");
            ratio_of("beta", w(lug::kBeta));
            ratio_of("Rm-se", w(lug::kGamma));
            ratio_of("C1", w(lug::kK1));
            ratio_of("C2", w(lug::kK2));
            ratio_of("C3", w(lug::kK3));
            ratio_of("C4", w(lug::kK4));
            ratio_of("beta-C3", w(lug::kBeta3));
            ratio_of("beta-C4", w(lug::kBeta4));
            ratio_of("Nphi", w(lug::kChart1));
            ratio_of("Nx", w(lug::kChart2));
            page.bind("Mphi").value("F00L3300", w(lug::kChart3));
            page.bind("Mx").value("F00L3300", w(lug::kChart4));
            numbers(2);
            return page.show(destination, "B_DN0075");
        case 3:
            stress_of("sp-phi", w(lug::kHoopPressureStress));
            stress_of("sp-x", w(lug::kAxialPressureStress));
            stress_of("sM-phi", w(lug::kHoopMomentMembrane));
            stress_of("sM-x", w(lug::kAxialMomentMembrane));
            stress_of("sm-phi", w(lug::kHoopMembrane));
            stress_of("sm-x", w(lug::kAxialMembrane));
            stress_of("sm-v", w(lug::kEquivalentMembrane));
            numbers(3);
            return page.show(destination, "B_DN0076");
        case 4:
            page.bind("special");
            page.literal(special);
            page.literal(special);
            stress_of("sb-phi", w(lug::kHoopBending));
            stress_of("sb-x", w(lug::kAxialBending));
            stress_of("s-phi", w(lug::kHoopTotal));
            stress_of("s-x", w(lug::kAxialTotal));
            stress_of("sv", w(lug::kEquivalentTotal));
            ratio_of("ratio", w(lug::kMembraneRatio));
            // The reduction factor applied to the allowable total stress.
            ratio_of("factor", 1.5f - w(lug::kMembraneRatio) * w(lug::kMembraneRatio) / 2.0f);
            stress_of("s-all", w(lug::kAllowableTotal));
            numbers(4);
            return page.show(destination, "B_DN0077");
        default:
            stress_of("SigmaB", w(lug::kBasePressure));
            page.bind("tb-formula").text("C00L3400", plate_formula);
            length_of("tb", w(lug::kBaseRequired));
            page.bind("tb-eq").value("I00L02", plate_number);
            length_of("e", w(lug::kGussetLever));
            page.bind("Fg").value_unit("E00A0000", w(lug::kGussetForce), "D00L33");
            stress_of("sg", w(lug::kGussetStress));
            // es times a stress, and the buckling limit it is held to, are
            // forces per length of the gusset's edge.
            page.bind("es-sg").value_unit("E00A0200", w(lug::kBucklingForce), "D00L37");
            ratio_of("r", w(lug::kSlenderness));
            ratio_of("r0", w(lug::kSlendernessLimit));
            page.bind("sign").text("C00L0200", sign);
            page.bind("sk-formula").text("C00L2600", buckling_formula);
            page.bind("sk").value_unit("E00A0200", buckling_limit, "D00L37");
            page.bind("sk-eq").value("I00L02", buckling_number);
            length_of("ev-req", w(lug::kMomentPlateRequired));
            ratio_of("pad-parameter", w(lug::kMomentPlateSize));
            numbers(5);
            return page.show(destination, "B_DN0078");
        }
    };

    // In print mode the five pages once, page 3 after a heading of its own;
    // in the viewer "3" leaves, "7" goes back (leaving from page 1), "8" on
    // (leaving after page 5), any other reply leaves.
    std::int64_t number = 1;
    for (int shown = 0; shown < 1000; ++shown) {
        if (number == 3 && do_destination) B_PAGHDR(1, -2);
        const char reply = write_page(number);
        if (do_destination) {
            if (++number > kPageCount) return;
            continue;
        }
        if (reply == '7' && number > 1)
            --number;
        else if (reply == '8' && number < kPageCount)
            ++number;
        else
            return;
    }
}
