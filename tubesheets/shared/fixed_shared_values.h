// Values shared by the TEMA and the ASME tubesheet calculations: the check of
// the expanded tube-to-tubesheet joint (B_TSFXVAL), the expanded length of
// the tubes in the tubesheet (B_TSALLOW) and the thickness of a tubesheet
// extension used as a flange from the flange values kept per side
// (B_TSMAXS). Lengths, forces and stresses in the run's units.
#pragma once

#include <cstdint>

#include "common/fixed_array.h"

using JointRow = Array1<float, 10>;  // one value per joint column 1..10

// Tube-to-tubesheet joint by ASME VIII-1 Nonmandatory Appendix A (A-2, the
// interface pressures of an expanded joint, and Table A-2 allowable loads):
//   joint_type   code 1..10 of the joint
//   do_, t       tube outside diameter and wall
//   fy           yield-strength ratio of tubesheet to tube
//   St, Sts      yield strength of tube and tubesheet (the interface
//                pressures of A-2 are yield-based; every caller hands the
//                yields)
//   fe           expanded-length factor in/out (1 when not positive; the
//                smaller of l/do and 1 for joint types 1 and 6)
//   Sa           allowable stress of the joint load
//   At           tube cross-section (out)
//   first_factors, second_factors   the joint-efficiency tables without and
//                with test, as read (out)
//   first_loads, second_loads       allowable joint loads of the ten columns (out)
//   L            the actual joint load
//   first_flag, second_flag         1 when L exceeds the allowable load of the
//                joint type by the first or the second table, else 0 (out)
//   T            joint temperature in/out (the tube-side, then the shell-side
//                tubesheet temperature when not positive)
//   l            expanded length (2 in when not positive)
//   g            joint factor in/out (input item 1687, else 0.5 when not positive)
// Fills TUBE_JOINT_DATA; messages 932, 933, 934 and 669 for an interface
// pressure beyond 0.58 Smin. In this order:
//   joint_setup                  side, T, A_t, f_e, T_0, g, expanded length
//   joint_materials              alpha_t, alpha_ts, E_t, E_ts
//   contact_terms                A1..A5
//   interface_pressures          0.58 Smin, the method, P1, P2, their sum, f_T
//   allowable_joint_loads        the ten columns of both tables (Table A-2)
//   joint_load_flags             the joint load against the type's column
//   (the joint record)
//   load_case_factors            load factors and limited loads of the cases
//   interface_pressure_messages  an interface pressure beyond the shear bound
//   (the words of the joint pages)
void B_TSFXVAL(const float& joint_type, const float& do_, const float& t, const float& fy, const float& St,
               const float& Sts, float& fe, const float& Sa, float& At, JointRow& first_factors,
               JointRow& first_loads, const float& L, JointRow& second_loads, JointRow& second_factors,
               std::int64_t& first_flag, std::int64_t& second_flag, float& T, const float& l, float& g);

// Expanded depth ratio rho and expanded length lx of the tubes in a tubesheet
// of thickness h: rhoGiven when it lies in (0, 1], else the thickness less the
// tube-side and shell-side allowances (input items 161 and 160), at most
// input item 162. In mode 1 (ZARR30(comp::kFrontCladding) front, ZARR30(comp::kRearCladding) rear; 0 reads 1,
// and any mode but 2 is mode 1) the tube-side allowance is reduced by the
// tubesheet's shell-side corrosion allowance.
// Joint types 4 and 5 are not expanded: rho = lx = 0.
void B_TSALLOW(float& rho, const float& rhoGiven, const float& h, float& lx);

// Thickness of the flanged extension of tubesheet `side` (1 front, 2 rear)
// from its flange values in TUBESHEET_SIDE_RESULTS (ASME VIII-1 UHX-9.5):
//   te1 = sqrt(1.9 M1 X / (S G)), te2 = sqrt(1.9 M2 X / (S20 G)),
//   temax = max(te1, te2); a term whose stress or G is not positive keeps its
//   earlier value. Another side does nothing.
void B_TSMAXS(const std::int64_t& side);
