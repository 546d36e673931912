#include "report_sections/frame/uhx_material_rows.h"

#include <cstddef>
#include <cstdint>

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

// One material: its name, the temperature its properties stand at, then its
// stored fields in the order of the page.
template <std::size_t N>
void material_row(FramePage& page, std::string_view name, float temperature, const Shown (&fields)[N]) {
    page.text("W00L60", name);
    show(page, Field::kTemperature, temperature);
    for (const Shown& f : fields) show(page, f.field, w(f.word));
}

constexpr Shown kTubesheetFields[] = {
    {Field::kTemperature, uxr::kTPrime},    {Field::kStress, uxr::kTubesheetAllowable},
    {Field::kExpansion, uxr::kAlphaTsDesign}, {Field::kModulus, uxr::kTubesheetModulus},
    {Field::kExpansion, uxr::kAlphaPrime},  {Field::kPoisson, uxr::kNu},
};
constexpr Shown kShellFields[] = {
    {Field::kTemperature, uxr::kShellMetalMean}, {Field::kStress, uxr::kShellAllowableMain},
    {Field::kExpansion, uxr::kShellAlpha},       {Field::kModulus, uxr::kEsMain},
    {Field::kTemperature, uxr::kShellMetal},     {Field::kPoisson, uxr::kNuS},
    {Field::kExpansion, uxr::kAlphaS},
};
constexpr Shown kTubeFields[] = {
    {Field::kTemperature, uxr::kTubeMetal},  {Field::kStress, uxr::kTubeAllowable},
    {Field::kStress, uxr::kTubeAllowableAtTs}, {Field::kModulus, uxr::kEtCase},
    {Field::kModulus, uxr::kTubeModulusAtTs}, {Field::kPoisson, uxr::kNuT},
    {Field::kExpansion, uxr::kAlphaT},       {Field::kStress, uxr::kTubeYield},
};
constexpr Shown kChannelFields[] = {{Field::kTemperature, uxr::kChannelMetalMean}};

}  // namespace

void uhx_material_rows(FramePage& page, const UhxMaterialRows& rows) {
    material_row(page, rows.tubesheet, rows.tubesheet_temperature, kTubesheetFields);
    if (rows.colder_than_design) page.text("W00L46", bvod_text(kColderThanDesignNote));
    else page.text("W00L01", " ");
    material_row(page, rows.shell, rows.shell_temperature, kShellFields);
    material_row(page, rows.tubes, rows.tubes_temperature, kTubeFields);
    material_row(page, rows.channel, rows.channel_temperature, kChannelFields);
}

void uhx_channel_band_rows(FramePage& page, std::string_view stress_code, std::string_view band_code,
                           std::string_view band_text) {
    using namespace uhx_fields;
    stress(page, stress_code, w(uxr::kChannelAllowable));
    expansion(page, w(uxr::kAlphaChannelMetal));
    modulus(page, w(uxr::kEc));
    poisson(page, w(uxr::kNuC));
    page.text(band_code, band_text);
    if (w(uxr::kBandAllowable) > 0.0f) stress(page, stress_code, w(uxr::kBandAllowable));
    else page.dash();
    // Without a band there is no band coefficient.
    for (int word : {uxr::kBandAlphaCopy, uxr::kBandAlpha}) {
        if (w(word) > 0.0f) expansion(page, w(word));
        else page.dash();
    }
}

void uhx_tubes_joint_rows(FramePage& page, std::string_view rho_code, bool rigidity_shown, float governing_ps,
                          float governing_pt) {
    using namespace uhx_fields;
    for (int word : {uxr::kGs, uxr::kGcCopy, uxr::kGc, uxr::kG1}) length_or_dash(page, w(word));
    page.value("E00L0000", w(uxr::kNt));
    page.value_unit("E00A00000", w(uxr::kWStar), "D00L55");
    for (int word : {uxr::kGrooveDepth, uxr::kGrooveEffective, uxr::kTubeOd, uxr::kTubeWall, uxr::kPitch,
                     uxr::kLaneWidth, uxr::kTubeProjection})
        length(page, w(word));
    length_or_dash(page, RAW_INPUT(in::kTubeCorrosionAllowance));
    length(page, w(uxr::kShellLengthCopy));
    length(page, w(uxr::kTubeLengthNet));
    length(page, w(uxr::kAllowSecond));  // l_tx, the expanded length of the tube in the tubesheet
    page.value(rho_code, w(uxr::kRho));
    // The governing unsupported span of the tubes: k, the span, k times it.
    page.value("E00L2200", ZARR25(comp::kTubes));
    length(page, ZARR31(comp::kTubes));
    length(page, w(uxr::kRo));
    length(page, ZARR26(comp::kTubes));
    length(page, w(uxr::kAs));
    length(page, w(uxr::kAc));
    if (rigidity_shown) page.value_unit("E00A0000", w(uxr::kKj), "D00L37");
    else page.dash();
    length_or_dash(page, w(uxr::kDj));
    const UhxCaseStoreBlock& cases = UHX_CASE_STORE;
    pressure(page, cases.design_ps);
    pressure(page, cases.design_pt);
    // Vacuum pressures are stored negative; none is 0.
    for (int word : {uxr::kPs2, uxr::kPt2}) {
        if (w(word) != 0.0f) pressure(page, w(word));
        else page.dash();
    }
    pressure(page, governing_ps);
    pressure(page, governing_pt);
}

namespace uhx_fields {
void temperature(FramePage& page, float v) { page.value_unit("E00A1100", v, "D00L11"); }
void stress(FramePage& page, std::string_view code, float v) { page.value_unit(code, v, "D00L48"); }
void modulus(FramePage& page, float v) { page.value_unit("E00A0000", v, "D00L48"); }
void expansion(FramePage& page, float v) { expansion_coefficient(page, v); }
void poisson(FramePage& page, float v) { page.value("E00L2200", v); }
void length(FramePage& page, float v) { page.value_unit("E00A8200", v, "D00L01"); }
void length_or_dash(FramePage& page, float v) {
    if (v > 0.0f) length(page, v);
    else page.dash();
}
void pressure(FramePage& page, float v) { page.value_unit("E00A13000", v, "D00L28"); }
}  // namespace uhx_fields
