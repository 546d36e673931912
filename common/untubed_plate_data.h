// UNTUBED_PLATE_DATA: the untubed-region flat-plate rule of the tubesheet
// design driver, kept for the ASME tubesheet report pages. Reals in the run's
// units (lengths, stress-unit pressures and stresses, forces); in the order
// below. The two-entry fields hold the front tubesheet (1) and the rear (2).
#pragma once

#include "common/fixed_array.h"

struct UntubedPlateDataBlock {
    float UP_H;          // height of the untubed segment
    float UP_R;          // half the shell inside diameter
    float UP_CHORD;      // chord of the segment, 2 sqrt(h (2 R - h))
    Array1<float, 2> UP_L;   // bolt-circle perimeter pi BC
    float UP_PS;         // shell-side design pressure
    float UP_PT;         // tube-side design pressure
    float UP_P;          // design pressure of the rule
    float UP_DL;         // long span: the larger of chord and height
    float UP_DS;         // short span: the smaller
    float UP_Z0;         // 3.4 - 2.4 DS / DL
    float UP_Z;          // Z0, at most 2.5
    float UP_C;          // factor C
    float UP_R2;         // second span: half the shell inside diameter
    float UP_D2;         // the shell inside diameter
    float UP_Z20;        // 3.4 - 2.4 R2 / D2
    float UP_Z2;         // Z20, at most 2.5
    Array1<float, 2> UP_T1;  // required thickness over the short span
    Array1<float, 2> UP_BC;  // bolt-circle diameter
    Array1<float, 2> UP_W;   // bolt load
    Array1<float, 2> UP_HG;  // gasket moment arm
    Array1<float, 2> UP_S;   // allowable stress
    Array1<float, 2> UP_T2;  // required thickness over half the shell diameter
    // The side's corrosion allowances, shell side plus tube side: the rule's
    // t excludes them, the plate built carries them.
    Array1<float, 2> UP_CA;
};

// The thickness the untubed-region rule asks of side `side`'s plate as
// built: its required t plus its allowances.
inline float untubed_built_required(const UntubedPlateDataBlock& u, int side) {
    return u.UP_T1(side) + u.UP_CA(side);
}
extern UntubedPlateDataBlock UNTUBED_PLATE_DATA;
