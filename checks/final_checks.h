// B_FINCHK: the final design-rule checks of a run under design code 1 or
// less: the fixed-tubesheet stresses and tube-joint loads of the ASME
// analysis (one message per finding, with the largest value and limit met),
// design against operating load cases, the saddle web, tube pitch and
// diameter ratio, the differential-pressure notes, tubesheet thickness,
// welded pipe, bolt sizes by TEMA class, body-flange types, the outer tube
// limit of a floating tubesheet, standard flanges in multipass units and the
// centre of gravity between the saddles. Messages only; no design value
// changes.
#pragma once

void B_FINCHK();
