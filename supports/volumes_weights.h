// B_VOLWT: inside volumes and outer surface areas of the shell side and the
// tube side, the weight full of water and in operation, the insulation of
// each side and the tube surface areas, kept in COMPONENT_MASTER and sent to
// the host as result lines.
//
// Reads the components' dimensions and the side slots 123 to 128 in the
// user's units; call it after the empty weight (ZNO of slot 123) is set.
// Writes (arrays counted as ZARR numbers):
//   ZDIMA(slot::kExchanger) weight full of water; ZNO(slot::kExchanger) empty weight with the
//   insulation chosen to count in it;
//   ZARR16(124, 125) shell-side and tube-side volume;
//   ZARR18(124, 125) contents weights, ZARR18(126, 127) water weights;
//   ZARR19(slot::kShellSide) operating weight, ZARR19(125..127) whole, shell-side and
//   tube-side outer area;
//   ZARR20(slot::kShellSide) insulation thickness for the higher design temperature,
//   ZARR20(slot::kTubeSide) shell-side insulation density, ZARR20(126, 127) whole-vessel
//   insulation weight and its 0.8 allowance;
//   ZARR21(124..126) the further weights of input items 180..182;
//   ZARR24(127, 128) the 0.8 allowances of the tube and shell side;
//   ZARR26(124, 125) insulation thickness, ZARR27(124, 125) insulation
//   density (per ft3 or m3), ZARR28(124, 125) insulation weight of each side;
//   ZARR29(124, 125) fill fraction of each side (below 1 only for a kettle);
//   ZARR27 to ZARR31 of slot::kTubesheetTubeSide tube surface areas: in the front tubesheet, between
//   the tubesheets, in the length of item 298, in the rear tubesheet, of one
//   U-bend.
#pragma once

void B_VOLWT();
