#include "exchange/name_collectors.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/component_master.h"
#include "common/fixed_text.h"
#include "common/interface_tables.h"
#include "common/raw_input.h"
#include "common/vocabularies.h"
#include "common/whole_number.h"
#include "services/rounding.h"
#include "exchange/collector_support.h"
#include "services/result_writers.h"
#include "materials/material_lookup.h"
#include "materials/material_result.h"
#include "report/line_composer.h"

using collect::whole;

namespace {

// The parts of nozzle n whose names carry the nozzle's designator: the
// nozzle itself and its parts at these offsets from n.
constexpr int kDesignatedParts[] = {60, 70, 80, 90, 130, 140, 150, 160, 170, 190};

// Lists of the material collector.
constexpr int kMaterialEntries = 100;
constexpr std::size_t kListNameWidth = 24;
constexpr std::size_t kMaterialNameWidth = 60;
constexpr std::size_t kMaterialTextWidth = 80;
// Material numbers of the engine's material data.
constexpr float kLowestMaterial = 100.0f;
constexpr float kHighestMaterial = 30000.0f;

// Composes report texts; no output unit.
constexpr std::int64_t kTextUnit = 0;

// The long name of a material (blank when it names none).
FixedText<kMaterialTextWidth> material_name(float material) {
    float temperature = 0.0f;
    B_MATPRP(prop::kLongName, material, temperature, 0.0f, 0.0f);
    return MATERIAL_RESULT.text;
}

// The name a list shows for a material: its long name, or, for a number the
// material files do not hold (the run's Error 108), that it is missing, not
// a blank.
FixedText<kMaterialTextWidth> listed_material_name(float material) {
    FixedText<kMaterialTextWidth> text = material_name(material);
    if (!text.trimmed().empty()) return text;
    std::string missing = "material ";
    missing += std::to_string(whole_number(material));
    missing += " not in the material files";
    text.assign(std::string_view(missing));
    return text;
}

// The list of components with their materials, built anew in every run.
struct MaterialList {
    std::string component_names;
    std::string material_names;
    std::int64_t count = 0;

    void add(std::string_view component, std::string_view material) {
        if (count >= kMaterialEntries) return;  // the host's tables hold 100 entries
        component_names += FixedText<kListNameWidth>(component).view();
        material_names += FixedText<kMaterialNameWidth>(material).view();
        ++count;
    }
    std::string_view last_component_name() const {
        return count == 0 ? std::string_view() : std::string_view(component_names).substr(component_names.size() - kListNameWidth);
    }
};

// The nozzle flange ratings the host knows by their position in this list:
// ASME B16.5 classes (1-7), the rating classes 10 to 100 (8-14) and the PN
// stages 6 to 400 of EN 1092-1 / DIN (15-25).
constexpr int kRatingPositions = 25;
constexpr float kRatingList[kRatingPositions] = {150, 300, 400, 600, 900, 1500, 2500, 10, 16, 20, 25, 40, 50,
                                                100, 6,   10,  16,  25,  40,  64,   100,  160, 250, 320, 400};
constexpr int kAsmeLast = 7;
constexpr int kPnFirst = 15;
// The flange standard a side's flanges were chosen from: 4 marks DIN.
constexpr float kDinMarker = 4.0f;

// The position of a side's flange rating in the rating list, 0 when it is
// not there. The same number stands for a class of more than one series
// (400 is ASME Class 400 and PN 400), so the position is the one of the
// series the rating came from: the rating code of the input when it names
// this rating, the PN stages when the side's flanges are DIN flanges, the
// ASME classes for an ASME class number, else the last equal entry.
std::int64_t rating_position(float rating, float input_code, float standard_marker) {
    const std::int64_t code = whole(input_code);
    if (code >= 1 && code <= kRatingPositions && kRatingList[code - 1] == rating) return code;
    const auto find_in = [&](int first, int last, bool last_equal) -> std::int64_t {
        std::int64_t found = 0;
        for (int p = first; p <= last; ++p)
            if (kRatingList[p - 1] == rating) {
                found = p;
                if (!last_equal) break;
            }
        return found;
    };
    if (standard_marker == kDinMarker) return find_in(kPnFirst, kRatingPositions, false);
    if (const std::int64_t asme = find_in(1, kAsmeLast, false); asme > 0) return asme;
    return find_in(1, kRatingPositions, true);
}

// A shell or head cylinder's inside diameter as a whole number: up only when
// the remainder is above one half (24.5 gives 24, 24.51 gives 25).
float whole_diameter(float outside, float wall) {
    const float diameter = outside - 2.0f * wall;
    const float whole_part = std::trunc(diameter);
    return diameter - whole_part > 0.5f ? whole_part + 1.0f : whole_part;
}

// Letters of the TEMA designation by class digit; blank where no letter is
// defined.
std::string_view letter(std::string_view letters, std::int64_t digit) {
    if (digit < 1 || digit > static_cast<std::int64_t>(letters.size())) return " ";
    return letters.substr(static_cast<std::size_t>(digit - 1), 1);
}

}  // namespace

void B_NZCNAM() {
    for (int n = 1; n <= 10; ++n) {
        const std::string_view mark = collect::nozzle_mark(n);
        if (collect::is_blank(mark)) continue;
        for (const int offset : kDesignatedParts) {
            // Every name of the vocabulary ends in one placeholder character:
            // the designator takes its place and the two after it.
            const TextRef name = component_name_entry(n + offset);
            std::int64_t at = trimmed_length(name.view());
            if (at >= 23) at = 22;
            if (at == 0) at = 1;
            for (std::int64_t k = 0; k < 3; ++k)
                if (name.inside(at + k)) name.at(at + k) = mark[static_cast<std::size_t>(k)];
        }
    }
}

void B_RMATS() {
    MaterialList list;
    FixedText<kMaterialTextWidth> shell_text;
    FixedText<kMaterialTextWidth> channel_text;
    FixedText<kMaterialTextWidth> tubesheet_text;
    FixedText<kMaterialTextWidth> tube_text;

    for (int c = 1; c <= kComponents; ++c) {
        // Slots that hold no physical part.
        if ((c >= 121 && c <= 125) || (c >= 128 && c <= 130)) continue;
        const float material = ZMAT(c);
        if (!(material > 0.0f && material >= kLowestMaterial && material <= kHighestMaterial)) continue;

        FixedText<kMaterialTextWidth> text = listed_material_name(material);
        // A clad part names its base and its cladding material.
        float cladding = 0.0f;
        if (c >= 1 && c <= 7 && ZARR25(c) > 0.0f) cladding = ZARR25(c);
        if ((c == 11 || c == 12) && ZMAT(c + 4) > 0.0f) cladding = ZMAT(c + 4);
        if (cladding > 0.0f) {
            const FixedText<kMaterialTextWidth> second = listed_material_name(cladding);
            std::string joined(text.trimmed());
            joined.append(" / ").append(second.trimmed());
            text.assign(joined);
        }

        FixedText<kMaterialTextWidth> component_text;
        compose_line(kTextUnit, "5", {{component_text, 0}, {"W01L70", 0}, {component_name(c), 0}});
        list.add(component_text.view().substr(0, kListNameWidth), text.view());

        if (c == 1) shell_text = text;
        if (c == 2) channel_text = text;
        if (c == 11) tubesheet_text = text;
        if (c == 38) tube_text = text;

        // Lifting lugs and supports may sit on a pad of their own material;
        // a support's pad counts only with a wear plate.
        float pad = 0.0f;
        if (c >= 8 && c <= 10) pad = ZARR22(c);
        if (c >= 47 && c <= 50) {
            const float wear_plate =
                VESSEL_ORIENTATION() != 2.0f ? ZDIMF(slot::kSupportDetails) : ZDIMJ(comp::kRearHeadCover);
            pad = wear_plate > 0.0f ? ZDIMD(c) : 0.0f;
        }
        if (pad > 0.0f) {
            const std::string pad_name = std::string(list.last_component_name().substr(
                                             0, static_cast<std::size_t>(trimmed_length(list.last_component_name())))) +
                                         " Pad";
            list.add(pad_name, listed_material_name(pad).view());
        }
    }

    // Tube surface: the outside of the tubes over their length, plus the
    // further area of ZDIME(comp::kTubes) (pi as the engine has always taken it).
    constexpr float kPi = 3.1415927f;
    const float od = ZOD(comp::kTubes);
    const float count = ZNO(comp::kTubes);
    const float length = ZDIMB(comp::kTubes);
    const float extra = ZDIME(comp::kTubes);
    const float total_area = kPi * od * count * length + extra;
    const float effective_area =
        kPi * od * count * (length - ZTKS(comp::kFrontTubesheet) - ZTKS(comp::kRearTubesheet)) + extra;

    write_result_text_array("ArMatsCompName", list.component_names, kListNameWidth, list.count);
    write_result_text_array("ArMatsMatName", list.material_names, kMaterialNameWidth, list.count);
    write_result_text("ShellMtl", shell_text.view());
    write_result_text("ChannelMtl", channel_text.view());
    write_result_text("TubesheetMtl", tubesheet_text.view());
    write_result_text("TubesMtl", tube_text.view());
    write_result_real("TubShMtl", ZMAT(comp::kFrontTubesheet));
    write_result_real("TubesMtlNum", ZMAT(comp::kTubes));
    write_result_real("BaffleMtl", ZMAT(comp::kBaffles));
    write_result_real("ShellMtlNum", ZMAT(comp::kShell));
    write_result_real("FrontHeadCylMtlNum", ZMAT(comp::kFrontHeadCylinder));
    write_result_real("RearHeadCylMtlNum", ZMAT(comp::kRearHeadCylinder));
    write_result_real("ShellCovCylMtlNum", ZMAT(comp::kShellCoverCylinder));
    write_result_real("FrontHeadCovMtlNum", ZMAT(comp::kFrontHeadCover));
    write_result_real("RearHeadCovMtlNum", ZMAT(comp::kRearHeadCover));
    write_result_real("ShellCovMtlNum", ZMAT(comp::kShellCover));
    write_result_real("KettleShellCylMtlNum", ZMAT(comp::kKettleShell));
    write_result_real("KettleReducerMtlNum", ZMAT(comp::kKettleReducer));
    write_result_real("ShellCladMtlNum", ZARR25(comp::kShell));
    write_result_real("FrontHeadCylCladMtlNum", ZARR25(comp::kFrontHeadCylinder));
    write_result_real("KettleCylinderOD", ZOD(comp::kKettleShell));
    write_result_real("KettleCylinderThk", ZTKS(comp::kKettleShell));
    write_result_real("KettleReducerOD", ZOD(comp::kKettleReducer));
    write_result_real("KettleReducerThk", ZTKS(comp::kKettleReducer));
    write_result_real("AreaTubes", total_area);
    write_result_real("AreaTubesEff", effective_area);
}

FixedText<24> tema_designation() {
    // TEMA designation: class letter, shell inside diameter, tube length and
    // the letters of front head, shell and rear head ("R  25-192  AES").
    // Class digits are the tens of the type codes.
    const std::int64_t shell_class = whole(ZTYP(comp::kShell) / 10.0f);
    std::int64_t front_class = whole(ZTYP(comp::kFrontHeadCylinder) / 10.0f);
    // A second kind of front end without its body flange is bonnet-less.
    if (front_class == 2 && ZMAT(comp::kFrontTubesheetFlange) == 0.0f) front_class = 3;
    std::int64_t rear_class = whole(ZTYP(comp::kRearHeadCylinder) / 10.0f);
    if (rear_class == 2 && ZMAT(comp::kRearTubesheetFlange) == 0.0f) rear_class = 3;
    if (rear_class < 1) rear_class = whole(RAW_INPUT(in::kRearEndCode));

    std::string_view front_letter = letter("ABN", front_class);
    std::string_view shell_letter = letter("EFGHJKXV", shell_class);
    std::string_view rear_letter = letter("LMNPSTUW", rear_class);
    if (ZTYP(comp::kShell) == 53.0f) shell_letter = "V";
    if (ZTYP(comp::kFrontHeadCylinder) == 31.0f) front_letter = "C";
    if (ZTYP(comp::kFrontHeadCylinder) == 33.0f) front_letter = "H";
    if (ZTYP(comp::kFrontHeadCylinder) == 34.0f) front_letter = "D";
    if (ZTYP(comp::kRearHeadCylinder) == 31.0f) rear_letter = "C";
    if (ZTYP(comp::kRearHeadCylinder) == 33.0f) rear_letter = "H";
    const std::string_view class_letter = letter("BCR ", whole(TEMA_CLASS()));

    const float diameter = whole_diameter(ZOD(comp::kShell), ZTKS(comp::kShell));
    const float tube_length = B_ROUND(ZDIMB(comp::kTubes), -1.0f, 1.0f);

    // Numbers without unit conversion, up to four decimals without trailing
    // zeros.
    FixedText<80> text;
    compose_line(kTextUnit, "5", {{text, 0}});
    if (shell_class != 6) {
        compose_line(kTextUnit, "6",
                     {{text, 0}, {"C00L01", 0}, {class_letter, 0}, {"B02", 0}, {"E00L9900", diameter},
                      {"S00L01-", 0}, {"E00L9900", tube_length}, {"B02", 0}, {"C00L01", 0}, {front_letter, 0},
                      {"C00L01", 0}, {shell_letter, 0}, {"C00L01", 0}, {rear_letter, 0}});
    } else {
        // A kettle shows its port and kettle diameters and the tube length
        // as given.
        const float kettle = whole_diameter(ZOD(comp::kKettleShell), ZTKS(comp::kKettleShell));
        compose_line(kTextUnit, "6",
                     {{text, 0}, {"C00L01", 0}, {class_letter, 0}, {"B02", 0}, {"E00L9900", diameter},
                      {"S00L01/", 0}, {"E00L9900", kettle}, {"S00L01-", 0}, {"E00L9900", ZDIMB(comp::kTubes)}});
        compose_line(kTextUnit, "6",
                     {{text, 0}, {"B02", 0}, {"C00L01", 0}, {front_letter, 0}, {"C00L01", 0}, {shell_letter, 0},
                      {"C00L01", 0}, {rear_letter, 0}});
    }
    // Without a TEMA class the designation has no class letter: it is
    // handed over from its first character, so that it is written all the
    // same when there is a shell to designate.
    std::string_view designation = text.view();
    if (class_letter == " " && diameter > 0.0f)
        designation.remove_prefix(std::min(designation.find_first_not_of(' '), designation.size()));
    return FixedText<24>(designation.substr(0, 24));
}

void B_RDESG() {
    write_result_text("TemaDesign", tema_designation().view());

    const bool bundle = !collect::no_bundle();
    const auto tube_side = [bundle](std::string_view key, float value) {
        if (bundle) write_result_real(key, value);
    };
    write_result_real("DesPressSS", ZARR19(comp::kShellSideEnds));
    write_result_real("DesPressSS_StaticHd", ZARR17(comp::kShellSideEnds));
    tube_side("DesPressTS", ZARR19(comp::kTubeSideEnds));
    tube_side("DesPressTS_StaticHd", ZARR17(comp::kTubeSideEnds));
    write_result_real("DesPressVacSS", ZMAT(slot::kTubesheetShellSide));
    tube_side("DesPressVacTS", ZMAT(slot::kTubesheetTubeSide));
    write_result_real("TestPressSS", ZMAT(slot::kShellSide));
    tube_side("TestPressTS", ZMAT(slot::kTubeSide));
    write_result_real("DesTempSS", ZNO(slot::kShellSide));
    tube_side("DesTempTS", ZNO(slot::kTubeSide));
    write_result_real("TshDesTemp", ZTYP(slot::kTubesheetShellSide));
    write_result_real("VacDesTempSS", ZARR22(slot::kShellSide));
    tube_side("VacDesTempTS", ZARR22(slot::kTubeSide));
    write_result_real("VacTshDesTemp", ZARR22(slot::kKettleReducer));
    if (EXCHANGER_TYPE() == static_cast<float>(exch::kFixed)) {
        write_result_real("ShlMeanMetalTemp", ZDIMD(slot::kShellSide));
        write_result_real("TubeMeanMetalTemp", ZDIMD(slot::kTubeSide));
        write_result_real("TshMeanMetalTemp", ZTYP(slot::kTubesheetTubeSide));
    }
    write_result_real("CorAllowSS", ZDIMA(slot::kShellSide));
    tube_side("CorAllowTS", ZDIMA(slot::kTubeSide));
    write_result_real("FrTshCorAllowSS", ZDIMA(slot::kTubesheetShellSide));
    write_result_real("FrTshCorAllowTS", ZDIMA(slot::kTubesheetTubeSide));
    write_result_real("ReTshCorAllowSS", ZDIMB(slot::kTubesheetShellSide));
    write_result_real("ReTshCorAllowTS", ZDIMB(slot::kTubesheetTubeSide));
    write_result_real("RadgrSS", ZDIMB(slot::kShellSide));
    tube_side("RadgrTS", ZDIMB(slot::kTubeSide));
    write_result_real("PassNumSS", ZDIMC(slot::kShellSide));
    tube_side("PassNumTS", ZDIMC(slot::kTubeSide));
    write_result_real("SSNozRatingNum", ZOD(slot::kShellSide));
    tube_side("TSNozRatingNum", ZOD(slot::kTubeSide));
    write_result_real_always("PostWldHtTrSS", ZDIME(slot::kShellSide));
    if (bundle) write_result_real_always("PostWldHtTrTS", ZDIME(slot::kTubeSide));

    write_result_real("DesignCodeSpec", DESIGN_CODE());
    // Division and class of the code: item 1998 of 2, 3 or 4 names the
    // specifications 7, 8 and 9.
    const float division_class = std::round(RAW_INPUT(in::kDivisionClass));
    if (division_class >= 2.0f && division_class <= 4.0f)
        write_result_int("DesignCodeSpec", whole(division_class) + 5);
    float material_standard = MATERIAL_STANDARD() > 0.0f ? MATERIAL_STANDARD() : 1.0f;
    if (material_standard == 1.0f && HOST_MATERIAL_OPTION() == 2.0f) material_standard = 6.0f;
    write_result_real("DesignMatStd", material_standard);
    const bool year_applies = !(material_standard >= 2.0f && material_standard <= 5.0f);
    write_result_real("CodeYear", year_applies ? CODE_EDITION_YEAR() : 0.0f);
    if (TEMA_CLASS() <= 3.0f) write_result_int("DesignTEMASpec", 5);
    if (RAW_INPUT(in::kApi660) == 2.0f) write_result_int("DesignAPI660Spec", 6);
    write_result_real("WeightEmpty", ZNO(slot::kExchanger));
    write_result_real("WeightFull", ZDIMA(slot::kExchanger));
    write_result_real("WeightBund", ZDIMB(slot::kExchanger));
    const float operating = ZARR19(slot::kShellSide);
    write_result_real("WeightOperating", operating > 0.0f ? operating : ZDIMA(slot::kExchanger));
    const std::int64_t shell_rating = rating_position(ZOD(slot::kShellSide), RAW_INPUT(in::kShellFlangeRating),
                                                      ZDIMJ(slot::kShellSide));
    const std::int64_t tube_rating = rating_position(ZOD(slot::kTubeSide), RAW_INPUT(in::kTubeSideFlangeRating),
                                                     ZDIMJ(slot::kTubeSide));
    if (shell_rating > 0) write_result_int("NozFlgRatSS", shell_rating);
    if (tube_rating > 0) write_result_int("NozFlgRatTS", tube_rating);
}
