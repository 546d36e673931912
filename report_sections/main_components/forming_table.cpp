#include "report_sections/main_components/forming_table.h"

#include <cstdint>
#include <string>
#include <vector>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "common/shell_joint.h"
#include "services/message_recorder.h"
#include "services/rounding.h"
#include "materials/material_lookup.h"
#include "materials/material_page_name.h"
#include "materials/material_result.h"
#include "report_sections/frame/section_pattern.h"

namespace {

constexpr int kFormingComponents[] = {1, 2, 3, 4, 5, 6, 7, 61, 62, 63, 64, 65, 66, 67, 68};
constexpr int kRows = 15;
// The fields of a row, by name.
constexpr const char* kRowFields[] = {"component", "material", "t", "Rf", "strain", "limit", "mark"};
// Material names stand in columns 23 to 48, a cell apart from a name that
// fills its 20 cells and two cells before the thickness column (two cells
// between the thickness and a radius of seven characters).
constexpr std::size_t kMaterialColumn = 26;
constexpr float kDefaultLimit = 5.0f;
constexpr float kFortyPercentLimit = 40.0f;
// Above this thickness (inches) the forty-percent rule does not hold.
constexpr float kFortyPercentThickness = 0.625f;
// VOCAB_BVOS record 114: the note under a table with a marked strain.
constexpr std::int64_t kFormingNote = 113 * 80;

// The temperature and thickness words of the material look-up, kept from
// one look-up to the next (a look-up may change the temperature); every run
// starts from 0.
struct FormingState {
    float temperature = 0.0f;
    float thickness = 0.0f;
};
FormingState state;
const RunReset reset_state{[] { state = {}; }};

std::string padded(std::string_view text, std::size_t width) {
    std::string s(text.substr(0, width));
    s.resize(width, ' ');
    return s;
}

// Words of a formed head's stored section that its dimension page shows.
constexpr int kCrownRadiusWord = 140;    // R
constexpr int kKnuckleRadiusWord = 141;  // r, 0 for a hemispherical head
// The inside radius of a formed closure (5-7) where it is formed most
// sharply, from its stored section as the head pages read it: the knuckle
// radius, or the crown radius of a head without a knuckle. Closures of types
// 1 (shown as ends), 4 (flat), 5 (floating-head cover) and 6 (cone) keep no
// such radius there (0: not listed); nor does a dished cover of a floating
// head (rear head codes 51 to 63), whose section holds the cover's words
// (word 141 its edge shape factor).
float closure_radius(int component) {
    const float type = ZTYP(component);
    if (type <= 1.0f || type == 4.0f || type == 5.0f || type == 6.0f) return 0.0f;
    if (component == 6 && ZTYP(comp::kRearHeadCylinder) >= 51.0f && ZTYP(comp::kRearHeadCylinder) <= 63.0f) return 0.0f;
    if (!reload_section(component)) return 0.0f;
    const float knuckle = COMPONENT_WORKAREA(kKnuckleRadiusWord);
    return knuckle > 0.0f ? knuckle : COMPONENT_WORKAREA(kCrownRadiusWord);
}

float mean_radius(int f) {
    if (f >= 5 && f <= 7) {
        const float radius = closure_radius(f);
        return radius > 0.0f ? radius + 0.5f * ZTKS(f) : 0.0f;
    }
    return 0.5f * ZOD(f) - 0.5f * ZTKS(f);
}

// The flanged-and-flued (or flanged-only) thick expansion joint of the
// shell, as its design stores it: wall t, the knuckle radii, its material.
constexpr std::int64_t kJointSection = 118;
constexpr int kJointWallWord = 417;
constexpr int kJointMaterialWord = 422;
constexpr int kInnerKnuckleWord = 424;
constexpr int kOuterKnuckleWord = 425;
// Product forms of seamless pipe and tube (the material's class word):
// a cylinder of them is not formed.
constexpr float kSeamlessFormLast = 2.0f;

// Forming strain in percent of a part formed from flat plate (ASME VIII-1,
// Table UG-79-1, original radius infinite): 50 t / Rf for the rolled
// cylinders 1-4, 75 t / Rf for the formed closures 5-7 (double curvature),
// Rf the mean radius where the part is formed most sharply. No design
// calculation keeps a strain of its own: the cells the table would read
// hold other values (slot 74 of array 16 an outlet-nozzle code, slots 113
// and 114 of array 15 expansion-joint items), so nozzles, made from pipe or
// forgings here, are not listed.
float forming_strain(int f, float mean) {
    if (f > 7 || !(mean > 0.0f) || !(ZTKS(f) > 0.0f)) return 0.0f;
    return (f <= 4 ? 50.0f : 75.0f) * ZTKS(f) / mean;
}

// The forty-percent rule does not hold for thick parts, closures with a
// large array-23 value, and the parts the input items 131 and 132 name (the
// shell's expansion joint with the shell).
bool forty_percent_excluded(int f) {
    if (f == comp::kExpansionJoint) {
        if (!reload_section(kJointSection)) return true;
        if (COMPONENT_WORKAREA(kJointWallWord) / LENGTH_PER_INCH() > kFortyPercentThickness) return true;
        const bool item131 = RAW_INPUT(in::kShellFullRadiography) == 2.0f;
        const bool item132 = RAW_INPUT(in::kTubeSideFullRadiography) == 2.0f;
        return EXCHANGER_TYPE() == 1.0f ? item131 : item131 || item132;
    }
    if (ZTKS(f) / LENGTH_PER_INCH() > kFortyPercentThickness) return true;
    if (f >= 5 && f <= 7 && ZARR23(f) > 0.1f * ZTKS(f)) return true;
    const bool item131 = RAW_INPUT(in::kShellFullRadiography) == 2.0f;
    const bool item132 = RAW_INPUT(in::kTubeSideFullRadiography) == 2.0f;
    if (EXCHANGER_TYPE() == 1.0f)
        return (item132 && (f == 2 || f == 3 || f == 5 || f == 6)) || (item131 && (f == 1 || f == 4 || f == 7));
    return item131 || item132;
}

// One row of the table: the part, its material, wall, mean radius where it
// is formed most sharply and its strain.
struct FormedPart {
    int component = 0;
    float material = 0.0f, t = 0.0f, radius = 0.0f, strain = 0.0f;
};

// The thick expansion joint of the shell is formed too: its knuckles, of
// double curvature, take 75 t / Rf with Rf the sharper knuckle's mean
// radius (as the closures); a bellows shows its own forming strain on its
// pages.
FormedPart thick_joint_part() {
    if (shell_joint_of_the_analysis() != ShellJoint::kThick || !reload_section(kJointSection)) return {};
    const float t = COMPONENT_WORKAREA(kJointWallWord);
    float knuckle = 0.0f;
    for (int word : {kInnerKnuckleWord, kOuterKnuckleWord}) {
        const float r = COMPONENT_WORKAREA(word);
        if (r > 0.0f && (knuckle == 0.0f || r < knuckle)) knuckle = r;
    }
    if (!(t > 0.0f) || !(knuckle > 0.0f)) return {};
    const float radius = knuckle + 0.5f * t;
    return {comp::kExpansionJoint, COMPONENT_WORKAREA(kJointMaterialWord), t, radius, 75.0f * t / radius};
}

// The parts the table lists, in its order: the cylinders (not those of
// seamless pipe, which are not formed), the closures, the shell's thick
// expansion joint.
std::vector<FormedPart> formed_parts() {
    std::vector<FormedPart> parts;
    for (int f : kFormingComponents) {
        const float radius = mean_radius(f);
        const float strain = forming_strain(f, radius);
        if (!(radius > 0.0f && ZTKS(f) > 0.0f && strain > 0.0f)) continue;
        if (f <= 4) {
            float temperature = state.temperature, thickness = state.thickness;
            B_MATPRP(prop::kGeneral, ZMAT(f), temperature, thickness, 0.0f);
            if (MATERIAL_RESULT.words(mres::kClass) <= kSeamlessFormLast) continue;
        }
        parts.push_back({f, ZMAT(f), ZTKS(f), radius, strain});
    }
    const FormedPart joint = thick_joint_part();
    if (joint.component != 0 && static_cast<int>(parts.size()) < kRows) parts.push_back(joint);
    return parts;
}

}  // namespace

void B_NIFORM(std::string_view material, float& limit, std::string_view uns, int& found) {
    static constexpr const char* kAlloys[] = {"N06022", "N06230", "N06600", "N06601", "N06617",
                                              "N06625", "N06690", "N08800", "N08810", "N08811"};
    if (material.find("10028") != std::string_view::npos) {
        limit = kDefaultLimit;
        found = 1;
    }
    const std::string key = padded(uns, 6);
    for (const char* alloy : kAlloys)
        if (key == alloy) {
            limit = key == "N06022" ? 15.0f : 10.0f;
            found = 1;
        }
}

void B_OFORMS(std::string_view destination) {
    SectionPage page;
    page.bind("unit").label("D00L01");
    page.label("D00L01");
    int listed = 0;
    bool exceeded = false;
    for (const FormedPart& part : formed_parts()) {
        const int f = part.component;
        const float radius = part.radius, strain = part.strain;
        ++listed;
        page.bind("component").text("W00L20", frame_component_name(f).substr(0, 20));

        const float material = part.material;
        B_MATPRP(prop::kGeneral, material, state.temperature, state.thickness, 0.0f);
        const float group = MATERIAL_RESULT.words(mres::kGroup);
        const float p_number = MATERIAL_RESULT.words(16);
        const float group_number = MATERIAL_RESULT.words(17);
        const std::string name(material_page_name(material, state.temperature, state.thickness).view());
        // The material column ends two cells before the thickness: the name
        // is cut at a whole phrase to fit it.
        page.bind("material").text("W00L29", fitted_material_name(name, kMaterialColumn));

        page.bind("t").value("E00L8200", part.t);
        page.bind("Rf").value("E00L8200", radius);
        page.bind("strain").value("E00L2200", strain);

        float limit = kDefaultLimit;
        int found = 0;
        B_NIFORM(name, limit, "", found);
        // P-No. 1, Groups 1 and 2.
        bool forty_percent = false;
        if (p_number == 100.0f && (group_number == 1.0f || group_number == 2.0f) && found == 0) {
            forty_percent = true;
            limit = forty_percent_excluded(f) ? kDefaultLimit : kFortyPercentLimit;
        }
        if (group > 2.0f) {
            limit = 0.0f;
            B_MATPRP(prop::kFurtherText, material, state.temperature, state.thickness, 0.0f);
            const std::string further(MATERIAL_RESULT.text.view());
            B_NIFORM(further, limit, std::string_view(further).substr(0, 6), found);
        }
        page.bind("limit");
        if (limit != 0.0f)
            page.value("E00L0000", limit);
        else
            page.text("C00L01", "-");

        page.bind("mark");
        if (strain > limit && forty_percent) {
            page.text("C00L01", "*");
            exceeded = true;
            CURRENT_COMPONENT() = static_cast<float>(f);
            B_MESSAG(msg::kFormingStrainAboveLimit, msg::kNote, 0, 0, 0, B_ROUND(strain, 1.0f, 0.01f), limit, 0.0f, 0.0f);
            CURRENT_COMPONENT() = 0.0f;
        } else {
            page.text("C00L01", " ");
        }
    }
    for (int row = listed; row < kRows; ++row)
        for (const char* name : kRowFields) page.bind(name).text("C00L01", " ");
    page.bind("note");
    if (exceeded)
        page.text("W00L70", bvos_at(kFormingNote, 70));
    else
        page.text("C00L01", " ");
    page.show(destination, "B_TE0009");
}
