// The side pressures of RUN_CONTROL are in the run's stress unit (psi, N/mm2,
// kgf/mm2), except under the AD 2000 rules (design code 3), where they stay
// in the input unit (bar, kgf/cm2). Rules written for one unit convert at
// their entry through this helper, never with a constant of their own.
#pragma once

#include "common/component_master.h"
#include "common/run_control.h"
#include "common/whole_number.h"

// Factor from a side pressure as RUN_CONTROL holds it to the run's stress unit:
// bar -> N/mm2 0.1 and kgf/cm2 -> kgf/mm2 0.01 under design code 3, else 1.
inline float side_pressure_to_stress_unit() {
    if (whole_int(DESIGN_CODE()) != 3) return 1.0f;
    if (UNIT_SYSTEM() == 2.0f) return 0.1f;
    if (UNIT_SYSTEM() > 2.0f) return 0.01f;
    return 1.0f;
}

// Factor from a pressure input item (psi, bar, kgf/cm2 by the input unit
// `unit_system`) to the unit of the side pressures of RUN_CONTROL: bar ->
// N/mm2 0.1, kgf/cm2 -> kgf/mm2 0.01, except under design code 3, whose side
// pressures stay in the input unit.
inline float input_pressure_to_side_unit(float unit_system) {
    if (whole_int(DESIGN_CODE()) == 3) return 1.0f;
    if (unit_system == 2.0f) return 0.1f;
    if (unit_system == 3.0f) return 0.01f;
    return 1.0f;
}

// Factor from a pressure in the unit the side pressures are labelled in
// (psi; bar for N/mm2, kgf/cm2 for kgf/mm2), as the design pressures of the
// MAWP table's sides are held, to the run's stress unit of the MAWP table.
inline float label_pressure_to_stress_unit() {
    if (UNIT_SYSTEM_SLOT() == 2.0f) return 0.1f;
    if (UNIT_SYSTEM_SLOT() == 3.0f) return 0.01f;
    return 1.0f;
}

// Factors from psi and from pounds to the run's stress and force units
// (N/mm2 or kgf/mm2; N or kgf), for rules that work inside in psi and pounds.
inline float psi_to_stress_unit() {
    if (UNIT_SYSTEM() == 2.0f) return 0.006895f;
    if (UNIT_SYSTEM() == 3.0f) return 0.00070307f;
    return 1.0f;
}
inline float pound_to_force_unit() {
    if (UNIT_SYSTEM() == 2.0f) return 4.44822f;
    if (UNIT_SYSTEM() == 3.0f) return 0.4536f;
    return 1.0f;
}
