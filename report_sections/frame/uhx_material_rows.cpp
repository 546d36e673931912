#include "report_sections/frame/uhx_material_rows.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/vocabularies.h"
#include "tubesheets/asme/uhx_fixed_blocks.h"
#include "tubesheets/asme/uhx_fixed_section.h"

namespace {

float w(int word) { return COMPONENT_WORKAREA(word); }

// The B_BVOD note of a tubesheet colder than its design temperature.
constexpr std::int64_t kColderThanDesignNote = 33;

// The kinds of field of the rows and how each is shown.
enum class Field { kTemperature, kStress, kModulus, kExpansion, kPoisson };
struct Shown {
    const char* name;  // of the form's field
    Field field;
    int word;
};

void show(FramePage& page, Field field, float v) {
    switch (field) {
        case Field::kTemperature: uhx_fields::temperature(page, v); break;
        case Field::kStress: uhx_fields::stress(page, "E00A0200", v); break;
        case Field::kModulus: uhx_fields::modulus(page, v); break;
        case Field::kExpansion: uhx_fields::expansion(page, v); break;
        case Field::kPoisson: uhx_fields::poisson(page, v); break;
    }
}

// One material: its name, the temperature its properties stand at (the
// fields `material` and `temperature`), then its stored fields.
template <std::size_t N>
void material_row(FramePage& page, std::string_view material, std::string_view name, std::string_view temperature,
                  float at, const Shown (&fields)[N]) {
    page.bind(material).text("W00L60", name);
    page.bind(temperature);
    show(page, Field::kTemperature, at);
    for (const Shown& f : fields) {
        page.bind(f.name);
        show(page, f.field, w(f.word));
    }
}

constexpr Shown kTubesheetFields[] = {
    {"T'", Field::kTemperature, uxr::kTPrime},      {"S", Field::kStress, uxr::kTubesheetAllowable},
    {"alpha", Field::kExpansion, uxr::kAlphaTsDesign}, {"E", Field::kModulus, uxr::kTubesheetModulus},
    {"alpha'", Field::kExpansion, uxr::kAlphaPrime},  {"nu", Field::kPoisson, uxr::kNu},
};
constexpr Shown kShellFields[] = {
    {"T's", Field::kTemperature, uxr::kShellMetalMean}, {"Ss", Field::kStress, uxr::kShellAllowableMain},
    {"alpha,s", Field::kExpansion, uxr::kShellAlpha},   {"Es", Field::kModulus, uxr::kEsMain},
    {"Ts,m", Field::kTemperature, uxr::kShellMetal},    {"nu,s", Field::kPoisson, uxr::kNuS},
    {"alpha,s,m", Field::kExpansion, uxr::kAlphaS},
};
constexpr Shown kTubeFields[] = {
    {"Tt,m", Field::kTemperature, uxr::kTubeMetal},   {"St", Field::kStress, uxr::kTubeAllowable},
    {"St,T", Field::kStress, uxr::kTubeAllowableAtTs}, {"Et", Field::kModulus, uxr::kEtCase},
    {"Et,T", Field::kModulus, uxr::kTubeModulusAtTs}, {"nu,t", Field::kPoisson, uxr::kNuT},
    {"alpha,t,m", Field::kExpansion, uxr::kAlphaT},   {"Sy,t", Field::kStress, uxr::kTubeYield},
};
constexpr Shown kChannelFields[] = {{"T'c", Field::kTemperature, uxr::kChannelMetalMean}};

}  // namespace

void uhx_material_rows(FramePage& page, const UhxMaterialRows& rows) {
    material_row(page, "tubesheet", rows.tubesheet, "T", rows.tubesheet_temperature, kTubesheetFields);
    page.bind("note");
    if (rows.colder_than_design) page.text("W00L46", bvod_text(kColderThanDesignNote));
    else page.text("W00L01", " ");
    material_row(page, "shell", rows.shell, "Ts", rows.shell_temperature, kShellFields);
    material_row(page, "tubes", rows.tubes, "Tt", rows.tubes_temperature, kTubeFields);
    material_row(page, "channel", rows.channel, "Tc", rows.channel_temperature, kChannelFields);
}

void uhx_channel_band_rows(FramePage& page, std::string_view stress_code, std::string_view band_code,
                           std::string_view band_text) {
    using namespace uhx_fields;
    page.bind("Sc");
    stress(page, stress_code, w(uxr::kChannelAllowable));
    page.bind("alpha,c");
    expansion(page, w(uxr::kAlphaChannelMetal));
    page.bind("Ec");
    modulus(page, w(uxr::kEc));
    page.bind("nu,c");
    poisson(page, w(uxr::kNuC));
    page.bind("band").text(band_code, band_text);
    page.bind("Ss,1");
    if (w(uxr::kBandAllowable) > 0.0f) stress(page, stress_code, w(uxr::kBandAllowable));
    else page.dash();
    // Without a band there is no band coefficient: at T's, at the mean metal
    // temperature.
    const std::pair<const char*, int> coefficients[] = {{"alpha,s,1", uxr::kBandAlphaCopy},
                                                        {"alpha,s,1m", uxr::kBandAlpha}};
    for (const auto& [name, word] : coefficients) {
        page.bind(name);
        if (w(word) > 0.0f) expansion(page, w(word));
        else page.dash();
    }
}

void uhx_tubes_joint_rows(FramePage& page, std::string_view rho_code, bool rigidity_shown, float governing_ps,
                          float governing_pt) {
    using namespace uhx_fields;
    // The form lays the fields in its own order: the page binds them kind
    // by kind.
    using Named = std::pair<const char*, float>;
    const auto each = [&page](void (*show)(FramePage&, float), std::initializer_list<Named> fields) {
        for (const auto& [name, v] : fields) show(page.bind(name), v);
    };
    // The governing unsupported span of the tubes: k, the span, k times it;
    // ltx the expanded length of the tube in the tubesheet.
    each(length, {{"hg", w(uxr::kGrooveDepth)}, {"h'g", w(uxr::kGrooveEffective)}, {"dt", w(uxr::kTubeOd)},
                  {"tt", w(uxr::kTubeWall)}, {"p", w(uxr::kPitch)}, {"UL", w(uxr::kLaneWidth)},
                  {"x", w(uxr::kTubeProjection)}, {"L", w(uxr::kShellLengthCopy)}, {"L-2x", w(uxr::kTubeLengthNet)},
                  {"ltx", w(uxr::kAllowSecond)}, {"span", w(uxr::kTubeSpanUsed)}, {"ro", w(uxr::kRo)},
                  {"k-span", w(uxr::kBucklingLength)}, {"as", w(uxr::kAs)}, {"ac", w(uxr::kAc)}});
    page.bind("k").value("E00L2200", w(uxr::kEndFixityUsed));
    each(length_or_dash, {{"Gs", w(uxr::kGs)}, {"Gc", w(uxr::kGcCopy)}, {"Gc-record", w(uxr::kGc)},
                          {"G1", w(uxr::kG1)}, {"ca-tube", RAW_INPUT(in::kTubeCorrosionAllowance)},
                          {"Dj", w(uxr::kDj)}});
    page.bind("Nt").value("E00L0000", w(uxr::kNt));
    page.bind("W").value_unit("E00A00000", w(uxr::kWStar), "D00L55");
    page.bind("rho").value(rho_code, w(uxr::kRho));
    page.bind("KJ");
    if (rigidity_shown) page.value_unit("E00A0000", w(uxr::kKj), "D00L37");
    else page.dash();
    const UhxCaseStoreBlock& cases = UHX_CASE_STORE;
    each(pressure, {{"Ps", cases.design_ps}, {"Pt", cases.design_pt}, {"Ps-case", governing_ps},
                    {"Pt-case", governing_pt}});
    // Vacuum pressures are stored negative; none is 0.
    for (const Named& v : {Named{"Ps,min", w(uxr::kPs2)}, Named{"Pt,min", w(uxr::kPt2)}}) {
        page.bind(v.first);
        if (v.second != 0.0f) pressure(page, v.second);
        else page.dash();
    }
}

namespace uhx_fields {
void temperature(FramePage& page, float v) { page.value_unit("E00A1100", v, "D00L11"); }
void stress(FramePage& page, std::string_view code, float v) { page.value_unit(code, v, "D00L48"); }
void modulus(FramePage& page, float v) { page.value_unit("E00A0000", printed_modulus(v), "D00L48"); }
void expansion(FramePage& page, float v) { expansion_coefficient(page, v); }
void poisson(FramePage& page, float v) { page.value("E00L2200", v); }
void length(FramePage& page, float v) { page.value_unit("E00A8200", v, "D00L01"); }
void length_or_dash(FramePage& page, float v) {
    if (v > 0.0f) length(page, v);
    else page.dash();
}
void pressure(FramePage& page, float v) { page.value_unit("E00A13000", v, "D00L28"); }
}  // namespace uhx_fields
