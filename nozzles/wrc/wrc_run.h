// The WRC local-load run of one nozzle: local stresses in the shell at the
// eight stress points of WRC Bulletin 107 (Au, Al, Bu, Bl, Cu, Cl, Du, Dl)
// from the six external loads of a round hollow attachment on a cylindrical
// or spherical shell, plus the design pressure, combined into stress
// intensities and checked against an allowable stress intensity. Results in
// the WRC_RESULT words of COMPONENT_RECORD (common/wrc_result.h); an exceeded
// allowable also goes to the WRC listing file "FORT51" on unit 51.
#pragma once

#include <cstdint>

// B_WRCCAL. Arguments (all in the run's units, loads as given):
//   shell_kind 1 cylinder, 2 sphere; attachment_type 2 or 4 hollow (1, 3
//   solid: sphere charts SR-2/SR-3); the shell by its inside or outside
//   diameter (the inside wins for Rm when both are positive), thickness t and
//   corrosion allowance c of the nozzle's side; the pad (its thickness grows
//   in the pad-increase mode and is written back); the nozzle by its inside
//   or outside diameter and wall; c1, c2 (stored only); the design pressure
//   (case 1) and the external design pressure (case 2, skipped when exactly
//   0), both as RUN_CONTROL holds them; temperature, joint efficiency, a
//   given allowable stress intensity (0: factor x S of the shell material);
//   the loads P, Vc, VL, Mc, ML, Mt; Kn, Kb (0: 1.51, 1.24); mode (1 or less
//   check, 3 allowable-load search, other values above 1 pad increase); the
//   nozzle 61..70; status out (1: the chart values are incomplete and nothing
//   was stored); the component in force during the allowable look-up.
//
// Case 1 is stored as section nozzle + 127 (five records) and copied into
// COMPONENT_WORKAREA; case 2 leaves its figures in COMPONENT_RECORD. An
// exceeded allowable sends message 186 (outside modes 2 and 3) with listing
// lines; mode 3 with a scale factor of 0 sends message 347 and ends its case.
// The pad increase and the load search stop at their pass limits with
// message 2002 (loop codes 33 and 34).
//
// Its steps, in order (the numbers of the comments in the source):
//   1   wrc_record_inputs      the inputs and the missing shell diameter
//   2   wrc_allowable          factor x S of the shell material
//   3   the working loads
//   4   wrc_chart_labels       figures and page labels of the shell kind
//   5   wrc_concentration      Kn, Kb and the fillet they stand for
//       wrc_head_radius        a spherical head's own mean radius
//   per pressure case (wrc_pressure_case), repeated while the pad grows:
//   6   wrc_geometry           Rm, r0, T
//   7   wrc_read_charts        gamma, beta (rho, U) and the chart values
//   8   wrc_charts_usable      incomplete values end the call
//   9   wrc_store_chart_values
//   11  wrc_pressure_stresses  hoop and longitudinal pressure stresses
//   10, 12  wrc_point_stresses the fifteen groups at the eight points
//   13  wrc_check_peak         the largest intensity against the allowable
//   14  wrc_scale_loads (mode 3) or wrc_pad_must_grow (pad increase)
//   15  wrc_end_of_case        captions; case 1 stored as the section
// The arguments of one B_WRCCAL call, in the engine's order; a word the routine
// writes is held by reference to the caller's own.
struct WrcRunCall {
    const float& shell_kind;                // 1 cylinder, 2 sphere
    const float& attachment_type;           // 2 or 4 hollow (1, 3 solid)
    const float& shell_inside;              // shell diameters (the inside wins for Rm)
    const float& shell_outside;
    const float& shell_thickness;           // t
    const float& corrosion;                 // c of the nozzle's side
    const float& pad_outside;
    float& pad_thickness;                   // grows in the pad-increase mode (in/out)
    const float& nozzle_inside;
    const float& nozzle_outside;
    const float& c1;                        // stored only
    const float& c2;
    const float& nozzle_wall;
    const float& design_pressure;           // case 1
    const float& external_pressure;         // case 2 (exactly 0: skipped)
    const float& temperature;
    const float& joint_efficiency;
    const float& allowable_given;           // 0: factor x S of the shell material
    const float& shell_material;
    const float& P;                         // radial load
    const float& Vc;                        // circumferential shear
    const float& VL;                        // longitudinal shear
    const float& Mc;                        // circumferential moment
    const float& ML;                        // longitudinal moment
    const float& Mt;                        // torsional moment
    const float& Kn;                        // stress concentration factors (0: 1.51, 1.24)
    const float& Kb;
    const float& mode;                      // 1 or less check, 3 allowable-load search, else pad increase
    const std::int64_t& nozzle;             // 61..70
    std::int64_t& status;                   // 1: chart values incomplete, nothing stored (out)
    const float& lookup_component;          // in force during the allowable look-up
};
void B_WRCCAL(const WrcRunCall& call);

constexpr int kWrcPadPasses = 1000;
constexpr int kWrcLoadSearchPasses = 1000;

// One evaluation of the stresses at the eight points for the working loads:
// the magnitudes of the fifteen stress groups, the signed stresses, their
// sums, the shear and the stress intensities, into COMPONENT_RECORD words
// 9..158 and 161..224. Reads the shell kind, T, beta, r0, Rm, Kn, Kb and the
// two pressure stresses from their WRC_RESULT words and the chart values
// from WRC_CHART_VALUES. Answers the point of the largest stress intensity
// (the first of equal ones; 0 when every intensity is 0) and that intensity;
// an intensity that is not a number counts as the largest.
struct WrcLoads {
    float P, Vc, VL, Mc, ML, Mt;
};
struct WrcPeak {
    int point;
    float intensity;
};
WrcPeak wrc_point_stresses(const WrcLoads& loads);

// The stress concentration factors Kn and Kb (not positive: 1.51 and 1.24;
// 1 or less: 1.0001) and the fillet radius per unit of thickness they stand
// for (WRC Bulletin 107, sec. 3.2.1): the larger of
// 2/(5.6 (Kn - 1)^(1/0.65)) and 2/(10.74 (Kb - 1)^(1/0.85)); 0 with a factor
// of 1.0001.
struct WrcConcentration {
    float kn = 0, kb = 0, fillet = 0;
};
WrcConcentration wrc_concentration(float Kn, float Kb);

// The pressure stresses of the shell at the nozzle with the corroded wall tc,
// outside radius Ro and joint efficiency E, outside-radius forms of ASME
// VIII-1 Appendix 1-1: cylinder hoop p (Ro - 0.4 tc)/(E tc), longitudinal
// p (Ro - 1.4 tc)/(2 E tc), sphere p (Ro - 0.8 tc)/(2 E tc); with
// `mean_diameter` (code family 2) the mean-diameter form of AD 2000-Merkblatt
// B1: 0.5 tc in place of 0.4 and 0.8, longitudinal half the hoop stress.
struct WrcPressureStresses {
    float hoop = 0, longitudinal = 0;
};
WrcPressureStresses wrc_pressure_stresses(bool sphere, bool mean_diameter, float p, float Ro, float tc, float E);
