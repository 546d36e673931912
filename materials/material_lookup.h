// B_MATPRP: the one door through which the engine asks for a material
// property. The answer lands in MATERIAL_RESULT (materials/material_result.h).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// Looks up property `kind` (prop::k..., 1..17; any other kind is read as 1) of
// `material` at `temperature` (degrees of the run's unit system). Kinds 11
// and 12 compare `thickness` (plates) or `second_thickness` (other classes)
// with the thickness range of the material's standard. The temperature may come back changed: 70
// or 20 for the yield-based allowable stress of ASME runs (input item 1105 =
// 2), 9999 when the AD 2000 rules refuse a thinner plate's substitute.
//
// Material numbers below 1, and 1..1000 other than 480..499, name no
// material (class 100); 480..499 are user materials (B_PROPDM); above 1000
// the material data layer answers (B_MATLIB); 1668.0 is the built-in
// "Graphite". A value still missing is asked for in the input box; when the
// box gets no answer the substitute material's value is taken (message 922,
// once per run) and remembered for the rest of the run.
void B_MATPRP(const std::int64_t& kind, const float& material, float& temperature, const float& thickness,
              const float& second_thickness);

// The run's words that a kept answer depends on besides the look-up's own
// arguments (codes, units, the component asking, the edition of the ASME
// library, ...): equal arguments in equal contexts have equal answers.
using MaterialLookUpContext = std::array<float, 10>;
constexpr std::size_t kContextAsmeYear = 9;
MaterialLookUpContext material_look_up_context();

// How many look-ups so far were not answered from the kept answers (read
// fresh, refused, asked for, or of a kind that is not kept). A series of
// look-ups that leaves the count as it was took kept answers only: it changed
// nothing but MATERIAL_RESULT's words and the records held in memory (see
// material_slot_loads).
std::uint64_t material_look_ups_not_kept();

// The look-up of the user materials 480..499 (B_PROPDM,
// materials/user_materials.h) asks this door again for its substitute
// material's values. It installs itself here when the library loads, so that
// the two files do not include each other; without it a user material reads
// as no material's answer (all words 0).
using UserMaterialLookup = void (*)(const std::int64_t& kind, const float& material, const float& temperature,
                                    const float& unit_system);
void install_user_material_lookup(UserMaterialLookup lookup);
