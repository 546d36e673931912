// The ASME analysis of the U-tube (front, stationary) tubesheet by VIII-1
// UHX-12 (Division 2 part 4.18 follows the same path): a perforated plate
// under the shell-side and tube-side pressures, gasketed (with the flange
// loads) or integral with the shell and the channel on either side. Its
// working values and results go to UTUBE_DATA (common/utube_data.h) and to
// the front words of TUBESHEET_SIDE_RESULTS.
#pragma once

#include <cstdint>

#include "common/fixed_array.h"
#include "common/utube_data.h"
#include "services/message_recorder.h"

// pi as the analysis uses it.
constexpr float kUtubePi = 3.1415927f;

// The analysis's own values, set up again by every call: the options and
// derived switches of the set-up, and the pass flags of the design loop,
// which start at 0 in every call.
struct UtubeAnalysisState {
    std::int64_t rating = 0;           // 1: a given thickness is checked, 0: designed
    std::int64_t expansion_joint = 0;  // 1: a shell expansion joint (type 96) in slot 115 or 116
    float modulus_factor = 0.0f;       // input moduli: 1000 (unit systems 2, 3) or 1e6
    float method_selector = 0.0f;
    float lane_perimeter_ratio = 0.0f;  // 4 Ap / Cp
    std::int64_t e1 = 0;               // elastic-plastic options (input items 1654, 1656)
    std::int64_t e2 = 0;
    float largest_load_in = 0.0f;      // WM: larger of N and O as handed in
    std::int64_t option_given = 0;     // design option: 1 tubesheet, 2 shell, 3 channel
    std::int64_t option_current = 0;
    std::int64_t differential = 0;     // 1: differential-pressure design
    float dp_plus = 0.0f;              // max(Psd,max - Ptd,max, 0)
    float dp_minus = 0.0f;             // max(Ptd,max - Psd,max, 0)
    float delta_p = 0.0f;              // design differential pressure
    float band_material = 0.0f;        // shell band at the tubesheet
    float band_corrosion = 0.0f;
    std::int64_t cone = 0;             // 1: conical front head integral with the tubesheet
    float cone_angle = 0.0f;           // half-apex angle, degrees
    std::int64_t shell_time_dependent = 0;
    std::int64_t channel_time_dependent = 0;
    std::int64_t tubesheet_time_dependent = 0;
    float start_thickness = 0.0f;      // corroded basis, for every (re)start of the loop

    // Pass flags and running values of the evaluation and the design loop.
    std::int64_t restart_marker = 0;
    std::int64_t shell_done = 0;
    std::int64_t channel_done = 0;
    std::int64_t shell_elastic_plastic = 0;
    std::int64_t channel_elastic_plastic = 0;
    std::int64_t shell_ignore = 0;
    std::int64_t channel_ignore = 0;
    std::int64_t shell_plastic = 0;
    std::int64_t channel_plastic = 0;
    float h_control = 0.0f;            // governing required thickness
    float thickness = 0.0f;            // h of the loop, corroded basis
    std::int64_t tubesheet_failed = 0; // failure summaries F_T, F_V, F_S, F_C
    std::int64_t shear_failed = 0;
    std::int64_t shell_failed = 0;
    std::int64_t channel_failed = 0;
    float shell_stress_max = 0.0f;     // largest shell stress above SPS,s
    float channel_stress_max = 0.0f;   // largest channel stress above SPS,c
    float channel_stress_td = 0.0f;    // channel stress of a time-dependent channel failure
    // The load case (k) and condition (c) of each of the three stresses.
    std::int64_t shell_case = 0, shell_condition = 0;
    std::int64_t channel_case = 0, channel_condition = 0;
    std::int64_t channel_td_case = 0, channel_td_condition = 0;
    WorstCase shear_worst;             // the case whose shear thickness is furthest above h
    WorstCase shell_within;            // a shell stress within SPS,s over its allowable that still fails
    std::int64_t raises = 0;           // raises of options 1-3 in this call
    std::int64_t control_steps = 0;    // steps to h_control since the last (re)start
    // Largest governing moment of each condition in the last evaluation, the
    // plate the allowable pressures are worked from.
    Array1<float, kUtubeConditions> largest_moment;
    float last_ps = 0.0f;              // last case pressures above 0
    float last_pt = 0.0f;
    // Values of the call that the evaluation and the results step read.
    std::int64_t code = 0;             // configuration code h 0..3
    float pattern = 0.0f, dt = 0.0f, tt = 0.0f, bolt_circle = 0.0f, gs = 0.0f, gc = 0.0f;
    float tubesheet_material = 0.0f, tube_material = 0.0f, shell_material = 0.0f, channel_material = 0.0f;
    float t = 0.0f, ts_temp = 0.0f, tc_temp = 0.0f, tt_temp = 0.0f;
    float tube_count = 0.0f, larger_gasket = 0.0f;
    // Failure flags per (c, j, k), laid out as the per-case arrays (first word 1).
    Array1<std::int64_t, kUtubeCaseWords> tubesheet_fails;
    Array1<std::int64_t, kUtubeCaseWords> shell_fails;
    Array1<std::int64_t, kUtubeCaseWords> channel_fails;
};
extern UtubeAnalysisState UTUBE_ANALYSIS;

// Raises of the design loop before it stops with the loop-limit message.
namespace utmsg {
constexpr std::int64_t kRaiseLimit = 200;
}  // namespace utmsg

// The words of one B_UTSHT call, in the order of its arguments; the
// references that are not const are written back. Lengths in the run's
// length unit, pressures and stresses in its stress unit, temperatures in its
// degrees. The seven words the analysis accepted and never read (two layout
// values and five words of the caller) are not carried.
struct UtubeCall {
    float& ds;                          // shell inside diameter (corroded); overwritten with the
                                        // diameter of each evaluated condition
    const float& shell_thickness;       // ts (corroded)
    const float& shell_material;
    float& dc;                          // channel inside diameter (corroded), as ds
    float& channel_thickness;           // tc; the thickened channel under design option 3 (out)
    const float& channel_material;
    const float& larger_gasket;         // larger of Gs and Gc (for the reports)
    const float& pattern;               // tube layout pattern (1, 2 triangular; 3, 4 square)
    const float& dt;                    // tube outside diameter
    const float& tt;                    // tube wall
    const float& pt_design;             // tube-side design pressure
    const float& ps_design;             // shell-side design pressure
    const float& pitch;                 // tube pitch
    const float& tube_count;            // number of tubes (for the reports)
    const float& tube_material;
    const float& tubesheet_material;
    float& flange_load;                 // W; on return the W of the last evaluated case
    const float& bolt_circle;           // C
    const float& configuration;         // 0 gasketed both sides, 1 integral with the shell
                                        // only, 2 with the channel only, 3 both
    const float& tubesheet_temp;        // design temperatures of tubesheet, shell, channel
    const float& shell_temp;
    const float& channel_temp;
    const float& tube_metal_temp;       // tube metal temperature
    const float& return_flag;           // 0: the thickness is returned in `thickness`
    float& given_thickness;             // above 0 selects rating (check of the thickness in
                                        // ZDIMH of slot 15); set to 0 when slot 15 holds none
    float& thickness;                   // tubesheet thickness found (corroded basis, out)
    const std::int64_t& store_section;  // 1: store section 15 at the results step
    const float& tema_thickness;        // TEMA thickness of the caller
    const float& gs;                    // gasket diameters, shell and channel side
    const float& gc;
    float& n_load;                      // flange loads of the channel-side and the shell-side
    float& o_load;                      // flange; on return as used
};

// B_UTSHT: analyses the front tubesheet of a U-tube bundle (the words of
// UtubeCall). Sets up, in this order, then designs or checks the thickness by
// utube_design_loop:
//   start_call                   fresh values and results; rating or design
//   (values of the call)
//   call_options                 expansion joint, modulus unit, 4Ap/Cp,
//                                elastic-plastic options
//   flange_loads                 N, O and W of the cases; configuration letter
//   design_option_and_outside    design option, tubesheet outside diameter A
//   pressures                    design, minimum, differential (UHX-12.4)
//   shell_band                   band thickness at the tubesheet
//   condition_diameters          Ds, ts, Dc, tc of both conditions
//   conical_head                 a conical front head's values
//   grooves_and_allowances       h_g,t, h_g,s, tubesheet allowances
//   given_less_allowances_and_cold   rating thickness, cold temperature
//   moduli                       E_t, E, E_s, E_c
//   tube_allowables              S_t at T and T_t
//   tubesheet_allowables         S, 2S, 3S, shear limit, S cold
//   shell_and_channel            S_y, S, 1.5 S, S_PS, nu of shell and channel
//   plate_terms                  h'_g, mu, D_o, lanes, the start thickness
void B_UTSHT(const UtubeCall& call);

// The outcome of a trial run: whether every check of the analysis passed
// (tubesheet bending and shear, the integral shell's and channel's
// stresses, in every load case and condition the analysis takes), else the
// first check that failed, in the order the analysis makes them, with its
// worst case (stress or required thickness against its allowable).
namespace utcheck {
constexpr int kNone = 0;
constexpr int kBending = 1;
constexpr int kShear = 2;
constexpr int kShell = 3;
constexpr int kChannel = 4;
}  // namespace utcheck
struct UtubeCheck {
    bool passes = true;
    int check = utcheck::kNone;
    WorstCase worst;
};
// B_UTSHT run quietly for a rating: no trace line, message, result line,
// stored section or weld sizes. What it leaves in UTUBE_DATA, UTUBE_ANALYSIS
// and the blocks the set-up writes is the caller's to put back.
UtubeCheck utube_trial(const UtubeCall& call);
// True while utube_trial runs.
bool utube_trial_running();

// One evaluation of the corroded thickness `h` (UHX-12.5), in these steps
// (the numbers are those of the step comments in utube_evaluation.cpp):
//   1, 2, 4   effective_ligament   the new condition's h, rho, d*, p*, mu*
//   3, 5, 6   condition_geometry   plastic allowables, Ds, Dc, ts, tc, the
//                                  expansion joint's reduced Ds
// then evaluate_case for each load case:
//   8.1                            Ps, Pt of the case (UHX-12.4)
//   8.2-8.4   shear_length         L, delta P, the shear thickness raising h
//   8.5       (B_TSRATHP)          E*, nu* (UHX-11.5.2)
//   8.6-8.7                        rho_s, rho_c, M_TS
//   8.8       shell_terms          beta_s, k_s, lambda_s, delta_s, omega_s
//                                  (UHX-12.5.4, uhx_cylinder_coefficients)
//   8.9       channel_terms        the same of the channel, or cone_terms
//   8.10                           K, F (UHX-12.5.5)
//   8.11-8.12 rim_moment           W, M* (UHX-12.5.6)
//   8.13      uhx12_moments        Mp, Mo, M (UHX-12.5.7)
//   8.14-8.16 tubesheet_bending    sigma, h_bend, the governing case
//                                  (UHX-12.5.8)
//   8.17                           tau (UHX-12.5.9)
//   8.18      shell_stresses       sigma_s,m, sigma_s,b (UHX-12.5.10)
//   8.19      channel_stresses     sigma_c,m, sigma_c,b (UHX-12.5.10)
//   9                              h of the condition
// The evaluation covers the corroded
// and the new condition and load cases 1-4 (1-2 when input item 1105 is 2):
// the per-case arrays of UTUBE_DATA, the failure flags of UTUBE_ANALYSIS, the
// required bending thicknesses and h_control. `h` comes back raised where the
// shear thickness exceeds it in design mode; `ds` and `dc` receive the
// diameters of each condition, `flange_load` the W of the last case.
void utube_evaluate(float& h, float& ds, float& dc, float& flange_load);

// Moments of UHX-12.5.7: Mp = (M* - Do^2/32 F (Ps - Pt)) / (1 + F) at the
// periphery, Mo = Mp + Do^2/64 (3 + nu*) (Ps - Pt) at the centre; M the larger
// magnitude, or |Mo| when the shell's or channel's stiffness is left out.
struct Uhx12Moments {
    float mp = 0, mo = 0, m = 0;
};
Uhx12Moments uhx12_moments(float m_star, float F, float d_o, float nu_star, float Ps, float Pt, bool one_side_ignored);
// Tubesheet bending stress 6 M / (mu* (h - h'_g)^2) (UHX-12.5.8) and the
// thickness it requires at 2S: sqrt(6 M / (2 S mu*)) + h'_g.
float uhx12_bending_stress(float m, float mu_star, float h, float hg_prime);
float uhx12_bending_thickness(float m, float S, float mu_star, float hg_prime);
// Allowable pressures of the plate built: the pressure P the moments were
// formed at, times the allowable bending stress over the largest bending
// stress of UHX-12.5.8, each condition's governing moment M(c) taken on its
// own mu*(c) and plate. Hot: the corroded plate h (condition 1) and the new
// one h + allowances (condition 2) against 2S; cold and new: both moments on
// h + allowances against 2S at the cold temperature. 0 where no moment.
struct Uhx12Allowables {
    float hot_corroded = 0, cold_new = 0;
};
Uhx12Allowables uhx12_allowable_pressures(float P, float two_s, float two_s_cold, const Array1<float, 2>& m,
                                          const Array1<float, 2>& mu_star, float h, float allowances,
                                          float hg_prime);

// Tubesheet shear allowable of the shear check (UHX-12.5.9): 0.8 S, not above 0.533 S_y when
// the yield strength is known (positive).
float uhx12_shear_allowable(float S, float Sy);
// Effective groove depth h'_g (UHX-12.5.1): the tube-side groove depth less
// the larger of cladding and tube-side allowance, plus the shell-side groove
// depth less the shell-side allowance, neither below 0.
float uhx12_effective_groove_depth(float hgt, float hgs, float cladding, float ct, float cs);

// The design loop with its elastic-plastic repetitions and thickening
// options, then the results step: the thickness in `thickness` (when
// `return_flag` is 0), allowable pressures, messages, result lines, section
// 15 (store_section 1) and the attachment welds. Arguments as B_UTSHT's.
void utube_design_loop(float& ds, float& dc, float& tc, float& flange_load, float return_flag, float& thickness,
                       std::int64_t store_section, float tema_thickness, float n_load, float o_load);
