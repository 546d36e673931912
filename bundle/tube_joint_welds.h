// B_TTSWLD and B_TTSSTR: the welds of the tube-to-tubesheet joints sized and
// checked by ASME VIII-1 UW-20, and the joint load limits the tubesheet
// analyses compare with the tube loads.
//
// B_TTSWLD's steps, in order, each a function of tube_joint_welds.cpp:
//   seal_weld                  1. seal or strength weld
//   weld_strength_basis        2. Sw, fw, Ft of UW-20
//   design_strength_for        3. the design strength Fd
//   uw20_minimum_legs          4. the minimum legs of UW-20
//   starting_legs              6-9. the starting legs by weld type
//   enlarge_legs               10. the sizing passes (enlarge_once,
//                                  required_size)
//   close_by_weld_type         11. the legs closed by weld type
//   final_weld_strengths       12. strengths of the final weld
//   pitch_for_welds            14. room for the welds between the tubes
//   hand_on_joint_load_limits  15-16. the joint load limits
#pragma once

#include <cstdint>

// Sizes the weld of one tube joint. All values in the run's consistent units
// (lengths and stresses), so a US customary and an SI run give the same sizes.
//   weld_type            1 fillet, 2 groove, 3 groove and fillet, 4 groove and
//                        fillet with the fillet reduced by the groove's share
//                        (truncated; anything outside 1..4 is taken as 1)
//   do_, t               tube outside diameter and wall
//   Sa, St               allowable stress of tube and tubesheet
//   groove_given, fillet_given   above 0: fixed by the user, never enlarged
//   a                    starting weld size in, final total weld size out
//   tubesheet_temperature, tube_temperature, tube_yield   stored only
//   option               joint strength option: 1 full strength, 2 partial
//                        strength, 3 seal weld, 0 or less not chosen; comes
//                        back as 3 for a seal weld chosen by the joint type
//   groove, fillet       final groove and fillet leg
//   design_strength      Fd in; out replaced by Ft when 0 or less, above Ft,
//                        or for the full-strength option
// The joint type is read from ZDIMD(comp::kTubes). Fills the tube joint record (words
// 121-165 of COMPONENT_RECORD, stored with record 1 as section 38),
// JOINT_LOAD_LIMITS, arrays 18 of 38 and 27, 28 of 39, and raises the tube
// pitch ZDIMA(comp::kTubes) when the welds do not fit between the tubes (messages 120,
// 929, 800, 801).
void B_TTSWLD(const float& weld_type, const float& do_, const float& t, const float& Sa, const float& St,
              const float& groove_given, const float& fillet_given, float& a, const float& tubesheet_temperature,
              const float& tube_temperature, float& option, float& groove, float& fillet, float& design_strength,
              const float& tube_yield);

// Groove-weld strength of UW-20: Fg = 0.85 pi ag (do + 0.67 ag) Sw, and
//   groove_strength = min(Fg, Ft)
//   groove_share    = groove_strength / Ft for weld types 3 and 4 when Ft > 0
//                     (otherwise left as it is)
//   fillet_reduction fr = 1 - groove_strength / (fd Ft), not below 0; 1 when
//                     Ft is 0 or less (the groove then carries nothing)
void B_TTSSTR(const std::int64_t& weld_type, const float& pi, const float& ag, const float& do_, const float& Sw,
              const float& Ft, float& groove_strength, float& groove_share, float& fillet_reduction,
              const float& fd);
