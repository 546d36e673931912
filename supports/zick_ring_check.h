// B_ZICRES: the stiffening rings of the shell under external pressure, by
// the required moments of inertia of ASME Section VIII Division 1, UG-29
// (ring alone: Do^2 Ls (t + As/Ls) A / 14; ring with the shell: ... / 10.9).
// Checks the ring whose size the shell record holds (words 150, 151) or,
// when none is set, grows a ring from the shell thickness (height 8 times
// the thickness) by the first rounding increment up to 2 in, until one of
// the two requirements is met.
//
// Works on the shell's stored section held in COMPONENT_RECORD (the caller
// reads it in and stores it back; its words named in
// common/shell_ring_record.h), in the run's units; writes words 60, 120,
// 121-149 and the ring component 184 (183 for section 127) in
// COMPONENT_MASTER. Messages: 523 when the chart gives no factor A, 891 for
// a ring material below 1, 343 and 511 (component 184, or 127) when the last
// ring meets neither requirement. A spacing of 0 leaves words 132-148 at 0.
//
// It runs these steps, in this order (the numbers are those of the step
// comments in zick_ring_check.cpp):
//   1   stiffening_spacing   the spacing of the stiffening lines
//   2   default_materials    the ring given or started, the chart materials
//   3a  smeared_thickness    ring words, the thickness for factor B, t + As/Ls
//   3b  bay_factor_a         factor A (given, else the larger chart value)
//   3c  ring_too_weak        required and available moments of inertia
//       (3a-3c again for each grown ring)
//   4   report_weak_ring     343 and 511 when neither requirement is met
//   5   set_ring_component   the ring component 184 (or 183)
#pragma once

#include <cstdint>

// `section` 1 for the shell, 127 for the kettle cylinder.
void B_ZICRES(const std::int64_t& section);
