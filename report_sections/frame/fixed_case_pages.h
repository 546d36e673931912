// The case-table pages of the fixed-tubesheet reports of both ASME
// divisions: tube forces, displacements, shell membrane stress, the terms of
// Pe, tubesheet bending and shear, shell and channel stresses, the
// elastic-plastic pages and the shell band: one description each, the
// division's differences passed as data.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class FramePage;

// The values of one load case's row.
struct BendingShearRow {
    float q2 = 0.0f, q3 = 0.0f, fm = 0.0f;
    float sigma = 0.0f, sigma_allow = 0.0f;
    float fq = 0.0f;  // the shear factor, shown only on the page with FQ
    float tau = 0.0f, tau_allow = 0.0f;
};

// The row of case p from the result tables of the pass the case ends with
// (`at(n)` reads table n of the case): a case the elastic-plastic treatment
// repeated shows the repeat's Q2, Q3, Fm, stresses and FQ = tau Q / tau 1.
BendingShearRow ending_pass_row(const std::function<float(int)>& at);

// What a report gives its bending and shear page.
struct BendingShearPage {
    bool division_2 = false;  // the title's code reference
    std::string pass_note;    // the line under the title: which pass the values are from
    // Q3's item on the page without FQ: the Division 1 report shows it with
    // three decimals, the Division 2 one with four.
    std::string_view q3_code_without_fq;
    std::function<BendingShearRow(std::int64_t)> row;  // the row of case 1-8
};

// "B_MB0051", or "B_MA0043" with input item 1667 = 1 (the shear stress
// without FQ, and no FQ column): Q2, Q3, Fm, the bending and shear stresses
// of the eight cases with their allowables, each stress marked where it is
// above its allowable (the checks of messages 783 and 784). The caller takes
// its heading step first.
void bending_shear_page(std::string_view destination, const BendingShearPage& data);

// What a report gives its shell and channel stress page.
struct ShellChannelPage {
    bool division_2 = false;      // the title's code reference
    bool channel_dashes = false;  // the channel has no stresses: four dashes a row
    std::string pass_note;        // the last line: which pass the shell values are from
    // Result table `n` at case row 1-8.
    std::function<float(int n, std::int64_t row)> at;
};

// "B_MB0097": membrane and bending stress of shell and channel, of the
// eight case rows (their sums and limits stand on the stress summary). The
// caller takes its heading step first.
void shell_channel_page(std::string_view destination, const ShellChannelPage& data);

// The three groups of a case stress table, each with its "***" row.
enum class StressGroup { kTube, kShell, kChannel };

// What a report gives its table of the further load cases' stresses.
struct FurtherCaseStressPage {
    bool division_2 = false;  // the title's code reference
    std::int64_t first_row = 9, last_row = 13;  // the further cases' case rows
    // Lays the case names of the rows (the first fields of the page).
    std::function<void(FramePage&)> names;
    // Lays the "***" marks of a group over the rows.
    std::function<void(FramePage&, StressGroup)> marks;
    // Result table `n` at a case row.
    std::function<float(int n, std::int64_t row)> at;
};

// "B_MB0095": the tube, shell and channel stresses of the further load cases
// with their allowables, each stress followed by its mark from the checks of
// the run's messages (781, 782, 876, 793, 780), as the tables of case rows
// 1-8 mark theirs, and the legend of the marks. The caller takes its heading
// step first.
void further_case_stress_page(std::string_view destination, const FurtherCaseStressPage& data);

// Result table `n` of the analysis at case row 1-8, at the column, side and
// data set the report prints.
using CaseTableAt = std::function<float(int n, std::int64_t row)>;

// What a report gives its case-table pages with a title reference.
struct CaseTablePage {
    bool division_2 = false;  // the title's code reference
    std::string pass_note;    // which pass the values are from
    CaseTableAt at;
};

// "B_MB0138": Ft,min and Ft,max with their x (the tube stresses formed
// with them stand on the cases' stress summary). The caller takes its
// heading step first.
void tube_forces_page(std::string_view destination, const CaseTablePage& data);

// "B_MB0142": the tubesheet displacements w1, w2 with the x of each, w0 and
// wmax. No heading step: it shares the tube page's.
void displacement_page(std::string_view destination, const CaseTableAt& at);

// "B_MB0139": the shell axial membrane stress against its limit, and against
// the compressive allowable where it is negative. The caller takes its
// heading step first.
void shell_membrane_page(std::string_view destination, const CaseTablePage& data);

// "B_MB0094": the pressure terms that make up Pe. The caller takes its
// heading step first.
void effective_pressure_page(std::string_view destination, const CaseTablePage& data);

// "B_MB0013": the tubesheet bending stress of the design cases after the
// elastic-plastic recheck, with its allowable. The caller takes its heading
// step first.
void recheck_bending_page(std::string_view destination, const CaseTablePage& data);

// "B_MA0045": the elastic-plastic iteration of the design cases 1-4:
// factors, reduced moduli, the coefficients and pressures down to sigma.
// Q3 under `q3_code` (the Division 1 report three decimals, the Division 2
// one four). The caller takes its heading step first.
void elastic_plastic_iteration_page(std::string_view destination, const CaseTablePage& data,
                                    std::string_view q3_code);

// The values of the elastic-plastic moduli page. A shell limit that is not
// positive shows "-" when `dash_missing_shell` (the floating tubesheet
// reports, whose shell may have none).
struct ElasticPlasticModuli {
    std::string_view rule;  // the rule applied (elastic_plastic_reference)
    float shell_yield = 0.0f, channel_yield = 0.0f;
    float shell_allowable = 0.0f, channel_allowable = 0.0f;
    float shell_sps = 0.0f, channel_sps = 0.0f;
    float shell_limit = 0.0f, channel_limit = 0.0f;  // S*s, S*c
    float fact_s = 0.0f, fact_c = 0.0f;
    float shell_modulus = 0.0f, channel_modulus = 0.0f;  // E*s, E*c
    bool dash_missing_shell = false;
};

// "B_MB0092": the elastic-plastic reduction of the shell and channel moduli.
// The caller takes its heading step first.
void elastic_plastic_moduli_page(std::string_view destination, const ElasticPlasticModuli& v);
// The moduli page of a fixed tubesheet from its stored section: the band's
// yield and allowable in place of the shell's where it has a band.
void fixed_elastic_plastic_moduli_page(std::string_view destination, std::string_view rule);

// "B_MB0077": the shell band, its material `band` and the shell's `shell`,
// temperatures, moduli, expansion coefficients, thicknesses, lengths and the
// stiffness Ks*. The caller takes its heading step first.
void shell_band_page(std::string_view destination, std::string_view band, std::string_view shell, bool division_2);
// "B_MB0078": the band's gamma and the limits of shell and channel under the
// tubesheet's `heading`. The caller takes its heading step first.
void shell_band_limits_page(std::string_view destination, std::string_view heading);

// "B_MB0093" (Division 1) or "B_RL0054" (Division 2, under the title of the
// code class `title`): Ps, Pt, gamma, the radial-expansion pressures P*s
// and P*c and the flange bolt load W* of tubesheet side `side` of each
// case, after the band mark `band_mark` ("*" where the shell has a band).
// The caller takes its heading step first.
void case_loads_page(std::string_view destination, const CaseTablePage& data, std::string_view title,
                     std::string_view band_mark, std::int64_t side);
