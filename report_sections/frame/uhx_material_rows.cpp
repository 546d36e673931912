#include "report_sections/frame/uhx_material_rows.h"

#include <cstddef>
#include <cstdint>

#include "common/component_store.h"
#include "common/vocabularies.h"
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
        case Field::kTemperature: page.value_unit("E00A1100", v, "D00L11"); break;
        case Field::kStress: page.value_unit("E00A0200", v, "D00L48"); break;
        case Field::kModulus: page.value_unit("E00A0000", v, "D00L48"); break;
        case Field::kExpansion: expansion_coefficient(page, v); break;
        case Field::kPoisson: page.value("E00L2200", v); break;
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
