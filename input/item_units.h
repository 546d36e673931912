// The unit kind of every named input item that holds a quantity with a unit
// (common/input_items.h gives the kind of each beside its name). A run whose
// change codes switch the unit system converts these items in place after
// the input assignment, so that a module reading one of them later meets it
// in the run's units, as it meets the component words.
#pragma once

#include <cstdint>
#include <span>

enum class ItemUnit : std::int8_t {
    kNone,
    kLength,          // in / mm
    kTemperature,     // degree F / C
    kPressure,        // psi / bar / kgf/cm2
    kStress,          // psi / N/mm2 / kgf/mm2
    kForce,           // lbf / N / kgf
    kWeight,          // lb / kg
    kDensity,         // lb/ft3 / kg/m3
    kArea,            // in2 / mm2
    kForcePerLength,  // lbf/in / N/mm / kgf/mm
    kMoment,          // lbf-in / N-mm / kgf-mm
    kSpeed,           // mph / km/h
    kConductivity,    // Btu/(h ft F) / W/(m K)
    kFilmCoefficient, // Btu/(h ft2 F) / W/(m2 K)
    kModulus,         // psi / N/mm2 / kgf/mm2, in millions of each (the covers')
    kUserModulus,     // 10^6 psi / 10^3 N/mm2 / 10^3 kgf/mm2 (the other given moduli)
    kExpansion,       // per degree F / per degree C (thermal expansion coefficients)
};

struct ItemUnitEntry {
    std::int64_t item;
    ItemUnit unit;
};

// The converted items, in ascending item order.
std::span<const ItemUnitEntry> converted_items();

// The unit kind of `item`; kNone for an item the conversion leaves alone.
ItemUnit item_unit(std::int64_t item);
