#include "report_sections/nozzles_supports/vertical_support_section.h"

#include <cmath>
#include <string>
#include <utility>

#include "common/component_master.h"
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

void length_of(FramePage& page, std::string_view name, float v) { length(page.bind(name), v); }
void table_length_of(FramePage& page, std::string_view name, float v) { table_length(page.bind(name), v); }
void stress_of(FramePage& page, std::string_view name, float v) { stress(page.bind(name), v); }
void ratio_of(FramePage& page, std::string_view name, float v) { page.bind(name).value("F00L2200", v); }


// The pages' texts that do not come straight from the section's words.
struct LugPageTexts {
    FixedText<60> shell_material, lug_material;
    // The base plate's and the gusset's formulas as the design took them,
    // with their equation numbers and the gusset's buckling limit.
    std::string plate_formula;
    std::int64_t plate_number = 0;
    std::string buckling_formula;
    std::string_view sign;
    std::int64_t buckling_number = 0;
    float buckling_limit = 0.0f;
    // The mark of the total-stress page, by the destination.
    std::string_view special;
};

LugPageTexts lug_page_texts(bool do_destination) {
    LugPageTexts t;
    t.shell_material = frame_material_name(w(lug::kShellMaterial));
    t.lug_material = frame_material_name(w(lug::kLugMaterial));
    // Base plate: word 126 = 0 the plate held on its loaded length, else the
    // plate with the distance dt. The texts show what words 160 and 173 hold.
    const bool first_plate_formula = w(lug::kBaseEdgeDistance) == 0.0f;
    t.plate_formula = formula_text(
        first_plate_formula ? "0.5*ab*SQRT(SigmaB*S/K)   " : "0.72*SQRT(Nf*ab*S/((ta-ev-dt)*K))",
        first_plate_formula ? "EQUATION00486" : "EQUATION00487", 34);
    t.plate_number = first_plate_formula ? 7 : 8;
    const bool elastic = !(w(lug::kSlenderness) <= w(lug::kSlendernessLimit));  // a NaN takes the elastic limit
    t.buckling_formula = formula_text(elastic ? "PI**2*E*es**3/(3*Sk*ls**2)" : "K/S*es*[1-r/r0*(1-S/Sk)]  ",
                                      elastic ? "EQUATION00489" : "EQUATION00488", 26);
    t.sign = elastic ? "> " : "<=";
    t.buckling_number = elastic ? 15 : 14;
    t.buckling_limit = elastic ? w(lug::kEulerCapacity) : w(lug::kInelasticCapacity);
    t.special = do_destination ? "S00L01x" : "S00L01G";
    return t;
}

// Page 1: the materials, the design condition, the lug's and the shell's
// dimensions and the load per lug.
char lug_data_page(FramePage& page, std::string_view destination, const LugPageTexts& t) {
    page.bind("lug-material").text("C00L6000", t.lug_material.view());
    page.bind("shell-material").text("C00L6000", t.shell_material.view());
    page.bind("T").value_unit("E00A1100", w(lug::kDesignTemperature), "D00L11");
    table_length_of(page, "tb", w(lug::kBasePlateThickness));
    page.bind("p").value_unit("E00A1100", w(lug::kShellPressure), "D00L43");
    table_length_of(page, "bb", w(lug::kBasePlateWidth));
    page.bind("K-shell").value_unit("E00A0100", w(lug::kShellAllowable), "D00L28");
    table_length_of(page, "ta", w(lug::kProjection));
    page.bind("K-lugs").value_unit("E00A0100", w(lug::kSupportStress), "D00L28");
    page.bind("gussets").value("F00L0000", w(lug::kGussetCount));
    page.bind("S").value("F00L1100", w(lug::kStressDivisor));
    // Gusset thickness, leg and width ab are sizes of the lug table;
    // the shell's own lengths and the computed ls are not.
    table_length_of(page, "es", w(lug::kGussetThickness));
    length_of(page, "Do", w(lug::kShellOutsideDiameter));
    table_length_of(page, "leg", w(lug::kGussetHeight));
    length_of(page, "s", w(lug::kShellThickness));
    length_of(page, "ls", w(lug::kGussetLength));
    length_of(page, "c1", w(lug::kShellTolerance));
    table_length_of(page, "ab", w(lug::kGussetSpacing));
    length_of(page, "c2", w(lug::kShellCorrosion));
    length_of(page, "ev", w(lug::kPlateThickness));
    // Two places of the page the lug data do not use: blank.
    page.bind("unused").text("C00L01", " ");
    page.text("C00L01", " ");
    table_length_of(page, "b", w(lug::kAttachmentWidth));
    table_length_of(page, "a", w(lug::kAttachmentLength));
    // The load per lug to the whole force unit (2891 lbf).
    page.bind("Nf").value_unit("E00A0000", w(lug::kLoadPerLug), "D00L33");
    page.bind("angle").value("F00L1100", w(lug::kGussetAngle) * 180.0f / 3.141593f);
    length_of(page, "lever", w(lug::kLeverArm));
    length_of(page, "eccentricity", w(lug::kGussetEccentricity));
    page.bind("lugs").value("F00L0000", w(lug::kLugCount));
    length_of(page, "loaded", w(lug::kArm));
    return page.show(destination, "B_DN0074");
}

// Page 2: the shell's local-load parameters and the chart values.
char shell_parameter_page(FramePage& page, std::string_view destination) {
    length_of(page, "Rm", w(lug::kMeanRadius));
    length_of(page, "se", w(lug::kShellThickness) - w(lug::kShellTolerance) - w(lug::kShellCorrosion));
    page.bind("M").value_unit("E00A0000", w(lug::kMoment), "D00L39");
    for (const auto& [name, word] :
         {std::pair{"beta", lug::kBeta}, {"Rm-se", lug::kGamma}, {"C1", lug::kK1}, {"C2", lug::kK2},
          {"C3", lug::kK3}, {"C4", lug::kK4}, {"beta-C3", lug::kBeta3}, {"beta-C4", lug::kBeta4},
          {"Nphi", lug::kChart1}, {"Nx", lug::kChart2}})
        ratio_of(page, name, w(word));
    page.bind("Mphi").value("F00L3300", w(lug::kChart3));
    page.bind("Mx").value("F00L3300", w(lug::kChart4));
    return page.show(destination, "B_DN0075");
}

// Page 3: the membrane stresses from pressure and moment.
char membrane_stress_page(FramePage& page, std::string_view destination) {
    for (const auto& [name, word] :
         {std::pair{"sp-phi", lug::kHoopPressureStress}, {"sp-x", lug::kAxialPressureStress},
          {"sM-phi", lug::kHoopMomentMembrane}, {"sM-x", lug::kAxialMomentMembrane}, {"sm-phi", lug::kHoopMembrane},
          {"sm-x", lug::kAxialMembrane}, {"sm-v", lug::kEquivalentMembrane}})
        stress_of(page, name, w(word));
    return page.show(destination, "B_DN0076");
}

// Page 4: the bending and total stresses against the reduced allowable.
char total_stress_page(FramePage& page, std::string_view destination, std::string_view special) {
    page.bind("special");
    page.literal(special);
    page.literal(special);
    for (const auto& [name, word] :
         {std::pair{"sb-phi", lug::kHoopBending}, {"sb-x", lug::kAxialBending}, {"s-phi", lug::kHoopTotal},
          {"s-x", lug::kAxialTotal}, {"sv", lug::kEquivalentTotal}})
        stress_of(page, name, w(word));
    ratio_of(page, "ratio", w(lug::kMembraneRatio));
    // The reduction factor applied to the allowable total stress.
    ratio_of(page, "factor", 1.5f - w(lug::kMembraneRatio) * w(lug::kMembraneRatio) / 2.0f);
    stress_of(page, "s-all", w(lug::kAllowableTotal));
    return page.show(destination, "B_DN0077");
}

// Page 5: the base plate and the gusset's buckling.
char base_plate_page(FramePage& page, std::string_view destination, const LugPageTexts& t) {
    stress_of(page, "SigmaB", w(lug::kBasePressure));
    page.bind("tb-formula").text("C00L3400", t.plate_formula);
    length_of(page, "tb", w(lug::kBaseRequired));
    page.bind("tb-eq").value("I00L02", t.plate_number);
    length_of(page, "e", w(lug::kGussetLever));
    page.bind("Fg").value_unit("E00A0000", w(lug::kGussetForce), "D00L33");
    stress_of(page, "sg", w(lug::kGussetStress));
    // es times a stress, and the buckling limit it is held to, are
    // forces per length of the gusset's edge.
    page.bind("es-sg").value_unit("E00A0200", w(lug::kBucklingForce), "D00L37");
    ratio_of(page, "r", w(lug::kSlenderness));
    ratio_of(page, "r0", w(lug::kSlendernessLimit));
    page.bind("sign").text("C00L0200", t.sign);
    page.bind("sk-formula").text("C00L2600", t.buckling_formula);
    page.bind("sk").value_unit("E00A0200", t.buckling_limit, "D00L37");
    page.bind("sk-eq").value("I00L02", t.buckling_number);
    length_of(page, "ev-req", w(lug::kMomentPlateRequired));
    ratio_of(page, "pad-parameter", w(lug::kMomentPlateSize));
    return page.show(destination, "B_DN0078");
}

// Page `number` of the set (a number past 4 shows page 5); returns its reply.
char lug_page(FramePage& page, std::string_view destination, std::int64_t number, const LugPageTexts& t) {
    switch (number) {
        case 1: return lug_data_page(page, destination, t);
        case 2: return shell_parameter_page(page, destination);
        case 3: return membrane_stress_page(page, destination);
        case 4: return total_stress_page(page, destination, t.special);
        default: return base_plate_page(page, destination, t);
    }
}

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
    const bool do_destination = destination.substr(0, 2) == "DO";
    const LugPageTexts texts = lug_page_texts(do_destination);

    // In print mode the five pages once, page 3 after a heading of its own;
    // in the viewer "3" leaves, "7" goes back (leaving from page 1), "8" on
    // (leaving after page 5), any other reply leaves.
    FramePage page;
    std::int64_t number = 1;
    for (int shown = 0; shown < 1000; ++shown) {
        if (number == 3 && do_destination) B_PAGHDR(1, -2);
        const char reply = lug_page(page, destination, number, texts);
        if (do_destination) {
            if (++number > kPageCount) break;
            continue;
        }
        if (reply == '7' && number > 1)
            --number;
        else if (reply == '8' && number < kPageCount)
            ++number;
        else
            return;
    }
    // The run's Errors about the supports close their pages.
    for (int support = comp::kSupportA; support <= comp::kSupportD; ++support) show_part_errors(destination, support);
}
