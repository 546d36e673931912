// The body flanges: B_FLGS designs every body-flange location of the
// exchanger; B_BDYFLG designs the bolted joint at one location (the flange,
// its mating flange, gasket, bolting and a bolted flat cover closing it) with
// the flange engine, stores the flange result records and copies the results
// into COMPONENT_MASTER.
#pragma once

#include <cstdint>

// B_FLGS: the body flanges of the exchanger, once per geometry pass:
// partition plates, the classes, ratings, MAWP and standard dimensions of the
// standard flanges (types 50-54), every designed location through B_BDYFLG
// in a fixed order, and the corrections after it.
void B_FLGS();

// The load diameter G of a standard body flange's gasket from its outside
// diameter and width N, in the run's length unit: OD - N up to N = 1/2 in,
// beyond it OD - sqrt(N/2) with N in inches (ASME VIII-1 Table 2-5.2).
float gasket_load_diameter(float outside_diameter, float width);

// The row of a body-flange location: the components of the joint (0 none).
struct FlangeLocationRow {
    int kind;      // 1 one flange; 2 one flange between two pressures; 3 a flange pair
    int flange;    // flange 1, designed first
    int mate;      // flange 2
    int face;      // component bearing on the flange face (24 or 25)
    int cyl1;      // cylinder flange 1 is welded to
    int cyl1_alt;  // taken when cyl1 has no material
    int cyl2;      // cylinder of flange 2 (or the other side of a single flange)
    int cover;     // bolted flat cover closing the joint
    int gasket;    // gasket of flange 1
    int gasket2;   // gasket of flange 2
    int bolting;
    int sides;     // 0 flange 1 tube side, flange 2 shell side; 1 the reverse; 2 both shell side
    int end;       // head cylinder (2 or 3) whose end flag applies
};

// FLANGE_LOCATION_TABLE: the row of `location` (1..10) for `exchanger_type`
// (5, no tube bundle, has its own six rows); nullptr for a location the set
// does not have.
const FlangeLocationRow* FLANGE_LOCATION_TABLE(int exchanger_type, int location);

// The row a call of B_BDYFLG designs at `location` for the run's exchanger:
// the table's row, except at location 7 of a rear head with lantern ring
// (rear head codes 81-89), whose joint is flange 18 on flange 22.
const FlangeLocationRow* body_flange_joint_row(int location);

// B_BDYFLG: designs the joint at `location` (1..10, a whole number). The
// caller sets CURRENT_COMPONENT to the flange first; it is not restored.
void B_BDYFLG(const float& location);
