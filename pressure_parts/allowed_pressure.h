// The pressure a designed wall holds: each wall rule of the cylinders and
// ends solved for the pressure at the wall the component has, so that the
// vessel's lowest allowed pressure takes the shell, the head cylinders and
// the ends into account, not only the flanges, tubesheets and openings.
// Pressures and strengths share the stress unit; lengths share any unit.
#pragma once

#include "common/mawp_table.h"

// Cylinder, outside-diameter form of the wall rule
// s = Da p / (2 K/S v + p) + c1 + c2 solved for p with the net wall
// s - c1 - c2: p = 2 (K/S) v s_net / (Da - s_net). 0 when there is no net
// wall or no strength.
float cylinder_allowed_pressure(float outside_diameter, float net_wall, float strength, float safety,
                                float efficiency);

// Dished end of kind 2 (semi-ellipsoidal, R = 0.8 Da, r = 0.154 Da),
// 3 (torispherical, R = Da, r = 0.1 Da) or 7 (hemispherical, crown only):
// the lower of the crown, a sphere of outside diameter 2 (R + s):
// p = 4 (K/S) v s_net / (2 (R + s) - s_net), and the knuckle,
// s_net = Da p beta / (4 K/S v): p = 4 (K/S) v s_net / (Da beta), beta from the
// end's chart at the ratio s_net / Da and the opening ratio. 0 when there
// is no net wall or no strength. `governing`, where given, takes the one of
// the two that gives the pressure.
float dished_end_allowed_pressure(int kind, float outside_diameter, float wall, float net_wall, float strength,
                                  float safety, float efficiency, float opening,
                                  WallMawpCheck* governing = nullptr);

// Flat end, s = C D sqrt(p S / K) + c1 + c2 solved for p:
// p = (s_net / (C D))^2 K / S.
float flat_end_allowed_pressure(float factor_c, float diameter, float net_wall, float strength, float safety);

// Stores the design and the new-and-cold allowed pressure of component
// `component` on side `side` (0 shell, 1 tube side) in the MAWP table from
// its design-condition record (record 1 of COMPONENT_RECORD, as the
// cylinder or end rule left it): at the design temperature the corroded net
// wall and the strength of the record, at the side's test temperature the
// wall new (the corrosion allowance added back) and the allowable stress at
// that temperature. `kind` 0 is a cylinder, else the end's type;
// `temperature` is the design temperature the record's strength is at.
void store_wall_mawp(int component, int side, int kind, float temperature);
