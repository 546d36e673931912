// Result collectors of the cylinder, cover, kettle, belt and nozzle tables,
// run by the output driver in this order. Each hands the host one table as
// parallel arrays, built in the first words of COMPONENT_RECORD from the
// components' stored sections and COMPONENT_MASTER; an absent component (no
// material, or a section never stored) keeps its position as an empty
// element.
//   B_RCOVC  the covers and cylinders 5, 2, 1, 3, 6, 4, 7 and the tubes 38
//            ("ArCovCyl..."), the shell, channel and rear head thicknesses;
//            it writes a high-pressure closure's thicknesses into the stored
//            section of the front head cover
//   B_RKETB  the kettle reducer and shell 126, 127 and the belt components
//            117, 115, 116 ("ArKetBelt...")
//   B_RNOZ   the nozzles 61-70 ("ArNoz..."), up to the highest one present
#pragma once

#include <string>

#include "common/fixed_array.h"
#include "common/fixed_text.h"

void B_RCOVC();
void B_RKETB();
void B_RNOZ();

// The designators of nozzles 1..10 as B_RNOZ reports them (a blank label
// gives the letter "A".."J" and two blanks; a nozzle not taken stays
// blank); B_RNZFL writes them again. Blank at the start of every run.
struct NozzleDesignatorBlock {
    Array1<FixedText<3>, 10> mark;
};
extern NozzleDesignatorBlock NOZZLE_DESIGNATORS;

// The ten designators one after another, rows of 3 characters.
std::string nozzle_designator_rows();
