// The words the floating-head tubesheet analysis keeps between its steps:
// set up by floating_setup, used by the load-case evaluation and the design
// loop, read by the report pages.
#pragma once

#include <cstdint>

#include "services/message_recorder.h"

#include "common/fixed_array.h"
#include "common/fixed_text.h"
#include "common/floating_tubesheet_results.h"

// Warning when the rear attachment code has no UHX-14 configuration.
constexpr std::int64_t kFloatingRearCodeUnknown = msg::kFloatingRearCodeUnknown;

constexpr int kFloatingChecks = 6;        // bending, shear, tube stress, buckling, shell, channel
constexpr int kFloatingSnapshotWords = 500;
constexpr int kFloatingStations = 50;     // x-scan stations of the plate
constexpr int kFloatingConeTerms = 6;     // q1-q5 and Qc of a conical channel
// Band and channel increments a call may take before it stops (loop code 59).
constexpr std::int64_t kFloatingThickeningLimit = 200;
// Thickness raises a call may take before the last pass's results stand
// (loop code 88): a required thickness beyond any plate (an absurd pressure
// or diameter) is never reached by increments.
constexpr std::int64_t kFloatingRaiseLimit = 1000;

// The per-case values the results step copies to the stored section.
struct FloatingCaseTable {
    float tube_pressure = 0, shell_pressure = 0, gamma = 0;
    float bending = 0, bending_allowable = 0, shear = 0, shear_allowable = 0;
    float tube_stress = 0, tube_allowable = 0, thickness = 0;
    float shell = 0, shell_allowable = 0, channel = 0, channel_allowable = 0;
    float shell_factor = 0, channel_factor = 0, given_failure = 0;
    float required_bending = 0, required_shear = 0, buckling_allowable = 0;
};

// Properties of one set: the design set serves cases 1-4 (all cases with
// input item 156 = 2), the operating set cases 5-8. Moduli in the stress
// unit, expansion coefficients as true coefficients (per degree).
struct FloatingProperties {
    float shell_poisson = 0, channel_poisson = 0, tube_poisson = 0, tubesheet_poisson = 0;
    float tube_modulus_at_t = 0;       // Et at T, for d*
    float tube_modulus = 0;            // Et
    float tubesheet_modulus = 0;       // E
    float shell_modulus = 0;           // Es (the band's when a band exists)
    float channel_modulus = 0;         // Ec
    float tube_allowable_at_t = 0;     // St at T, for d*
    float tube_allowable = 0;          // St
    float tubesheet_allowable = 0;     // S
    float tubesheet_yield = 0;         // Sy at T, for fy and the notes
    float shear_yield = 0;             // Sy of the shear limit
    float shell_allowable = 0;         // Ss
    float channel_allowable = 0;       // Sc
    float reference_allowable = 0;     // S at the reference temperature of the properties
    float tubesheet_expansion_x = 0;   // alpha' at T'x
    float tubesheet_expansion = 0;     // alpha at T
    float channel_expansion_metal = 0; // alpha c at T'c
    float channel_expansion = 0;       // alpha c at Tc
    float shell_expansion = 0;         // alpha s at T's
    float band_expansion_operating = 0;
    float shell_yield = 0;             // Sy,s
    float channel_yield = 0;           // Sy,c
    float tube_yield = 0;              // Sy,t
    float shear_limit = 0;             // tau max = 0.8 S, at most 0.533 Sy
    float allowable_temperature = 0;   // the temperature S and the Sy of the shear limit were taken at
};

// What the last call of B_UHXFLT found: whether it ran its cases, and
// whether a check of a case it stored failed (in a run that records its
// findings, the tube-joint check too); of the failed checks, the one furthest
// over its allowable, with its case (the tube-joint check governs only where
// nothing else failed).
struct FloatingOutcome {
    bool ran = false;
    bool failed = false;
    FloatingCheck check = FloatingCheck::kNone;
    std::int64_t load_case = 0;
    float ratio = 0.0f;  // stress / allowable of the check kept
    std::int64_t cases = 0;  // the cases evaluated, case k as bit k - 1
};

// The words the analysis keeps between its steps and its later passes. All
// start at 0 in every run (run reset).
struct FloatingAnalysisWork {
    // Entry (once per call).
    float modulus_factor = 0;          // fE for moduli given as input items
    float pressure_factor = 0;         // fp of the operating-pressure tables
    float stress_tolerance = 0;        // epsilon sigma
    float joint_code = 0;
    float shear_diameter = 0;          // DL = 4 Ap/Cp
    float simply_supported_option = 0; // e1, input item 1654
    float elastic_plastic_option = 0;  // e2, input item 1656 (2: no reduction)
    float thermal_option = 0;          // input item 1610
    float shell_fluid_mean = 0, tube_fluid_mean = 0;
    float code = 0;
    std::int64_t side = 0;
    float shell_pressure_design = 0, tube_pressure_design = 0;    // Ps,d, Pt,d
    float shell_pressure_min = 0, tube_pressure_min = 0;          // 0 or negative
    float differential_pressure = 0;                              // dP of the differential design
    std::int64_t front_code = 0, rear_code = 0;
    std::int64_t configuration = 0;    // 1 a, 2 b, 3 e, 4 d
    std::int64_t case_count = 0;       // N
    float tube_temperature = 0;        // Tt
    float tube_length = 0;             // Lt
    float given_thickness_slot = 0;    // the side's given tubesheet thickness
    float lane_rule = 0, passes = 0;
    float tubesheet_temperature = 0, shell_temperature = 0, channel_temperature = 0;  // T, Ts, Tc
    std::int64_t shell_simply_supported = 0, channel_simply_supported = 0;
    float flange_load = 0;             // W
    float bolt_circle = 0;             // C
    float channel_gasket = 0, shell_gasket = 0, rear_gasket = 0;  // Gc, Gs, G1
    float design_option = 0;           // input item 147
    float load_case_counter = 0;       // case handed to the tubesheet temperature
    // Per-call words of the design loop.
    std::int64_t restart_marker = 0, lowering_counter = 0;
    std::int64_t channel_code_marker = 0, switch_flag = 0, iteration_counter = 0;
    // Start of an analysis.
    std::int64_t shell_support_done = 0, channel_support_done = 0;
    float given_failure = 0;
    float tube_side_corrosion = 0, shell_side_corrosion = 0;   // ct, cs'
    float given_thickness = 0;         // h_given, corroded; 0 in design mode
    float tube_diameter = 0, tube_wall = 0;                    // dt, tt
    float lane_width = 0;
    float shell_operating = 0, channel_operating = 0;          // Ts,op, Tc,op
    float shell_metal = 0, channel_metal = 0;                  // T's, T'c
    float channel_operating_metal = 0;                         // Tc*
    float reference_temperature = 0;   // Tref
    float band_material = 0, band_corrosion = 0, band_thickness = 0;
    float reported_design_option = 0;
    float operating_temperature = 0;   // T'
    float expansion_temperature = 0;   // T'x
    float unit_system = 0;
    float channel_thickness = 0, channel_diameter = 0;         // tc, Dc
    // Material pass.
    float buckling_thickness = 0;
    float shell_diameter = 0, shell_thickness = 0;             // Ds, ts
    std::int64_t cone = 0;
    float cone_angle = 0, cone_factor = 1;                     // alpha, kappa = tan alpha
    float given_channel_thickness = 0;
    float property_reference = 0;      // reference temperature of the properties
    float tubesheet_material = 0, tube_material = 0, shell_material = 0, channel_material = 0;
    FloatingProperties design, operating;
    float yield_ratio = 0;             // fy
    float ligament_efficiency = 0;     // mu
    float tube_ct = 0, tube_radius = 0;                        // Ct, rt
    FixedText<3> tubesheet_note, shell_note, channel_note;
    float tubesheet_limit = 0, shell_limit = 0, channel_limit = 0;
    float tubesheet_doubled = 0, shell_doubled = 0, channel_doubled = 0;
    float start_thickness = 0;
    // Load-case evaluation (one entry per case 1-8).
    Array2<std::int64_t, kFloatingChecks, kFloatingCases> fail;  // FAIL(check, case): 1 failed
    std::int64_t shell_repetition = 0, channel_repetition = 0;
    float two_s = 0;                   // 2 S of the design cases, kept for the operating ones
    Array1<FloatingCaseTable, kFloatingCases> cases;
    Array1<Array1<float, kFloatingSnapshotWords>, kFloatingCases> snapshot;  // record words 1-500
    // The conical channel's q1-q5 and Qc of each case (arrays 7-12 of the
    // floating slot), restored with the governing case's snapshot.
    Array2<float, kFloatingConeTerms, kFloatingCases> cone_terms;
    Array1<float, kFloatingStations> fq_scan;                     // Fq at the x-scan stations
    Array2<float, kFloatingStations, kFloatingCases> tube_stress_scan;  // sigma t at the stations
    // Design loop.
    float thickness = 0;               // h, corroded
    float h_control = 0;
    std::int64_t governing_case = 0, governing_slot = 0;
    std::int64_t thickenings = 0;      // band and channel increments of the call
    std::int64_t raises = 0;           // thickness raises of the call
};
extern FloatingAnalysisWork UHXFLT_WORK;
