// B_ALWSTR: an allowable stress from the strengths of a material's record,
// for sources whose allowable-stress curve the design code does not take.
#pragma once

#include <cstdint>

#include "materials/material_library.h"

// The smallest of UTS/3.5 and 2/3 Sy, each at room temperature and at
// `temperature`, from the record of `material` in `unit_system` (1 US, 2 SI,
// 3 metric) and `price_unit`; AD 2000 rules (`code_family` 3) take the yield
// strength at the temperature for EN materials. A term that is missing counts
// as 999 (1 000 000 in psi) so that it decides nothing. When the record has no strength at the temperature, a value
// entered earlier in the run for the material and temperature answers, else
// the input box asks, else the substitute material's allowable stress is
// taken (message 922, once per run); either is remembered for the run.
//
// `result`: words 1..30 of the material's record (kind-1 words) with word 1
// the allowable stress (0 when none was found); a material without a record
// leaves words 2..30 as they were.
void B_ALWSTR(const float& unit_system, const float& price_unit, const std::int64_t& material,
              const float& temperature, const float& code_family, MaterialWords& result);

// Whether the last B_ALWSTR formed its value from the record's strengths at
// the temperature (false: it came from a remembered or typed value or the
// substitute material, as for a record without strengths there).
bool allowable_fallback_from_strengths();
