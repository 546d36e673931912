// The summary pages of the load cases that the fixed-tubesheet reports of
// Division 1 and Division 2 show alike: the operating load cases
// (B_MB0052), the tubesheet results of case rows 1-8 (B_MB0012 or, with
// the case temperatures, B_MB0042; Division 2 B_RL0052 or B_MB0042) and the
// tube, shell and channel stresses (B_MB0076, Division 2 B_RL0053). The
// divisions keep the values in tables of their own: they come as data.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// The "***" marks of a case row: its required thickness, its tube, shell
// and channel stresses.
enum class CaseMark { kThickness, kTube, kShell, kChannel };
using CaseMarkAt = std::function<std::string_view(CaseMark, std::int64_t row)>;

// A case row 5-13 with a pressure or a metal temperature given (a value
// that is not a number counts as given).
bool operating_case_given(std::int64_t row);

// The operating load cases, rows 5-13, one line each: the name, the
// tubesheet temperature T, Ps, Ts,m, Pt, Tt,m, gamma; a row without
// conditions is dashes.
struct OperatingCasesPage {
    std::string_view destination;
    bool division_2 = false;  // the title's code reference
    float pressure_factor = 1;  // the case pressures in the page's unit
    std::function<float(std::int64_t row)> tubesheet_temperature, gamma;
};
void operating_cases_page(const OperatingCasesPage& data);

// The rows of the tubesheet results.
enum class SummaryRow { kPt, kPs, kGamma, kSigma, kSigmaAll, kNeedBending, kTau, kTauAll, kNeedShear, kThickness };

struct CaseResultsPage {
    bool division_2 = false;
    bool with_temperatures = false;  // the user's load cases: B_MB0042
    // Division 2 without the case temperatures heads the page with the code
    // title.
    std::string_view destination, letter, code_title;
    std::string pass_note;
    CaseMarkAt mark;
    // The value of a row at a case row; the pressures in the page's unit.
    std::function<float(SummaryRow, std::int64_t row)> at;
};
void case_results_page(const CaseResultsPage& data);

struct StressSummaryPage {
    bool division_2 = false;
    std::string_view destination, heading, letter;
    std::string pass_note;
    CaseMarkAt mark;
    // Result table `n` and case-store table `m` at a case row.
    std::function<float(int n, std::int64_t row)> result;
    std::function<float(int m, std::int64_t row)> stored;
    // A channel without stresses of its own: its group is dashes.
    bool channel_dashes = false;
    // Division 1 shows the primary-plus-secondary limits S PS only for a
    // design case with an allowable (else 0).
    bool limits_where_allowed = false;
};
void stress_summary_page(const StressSummaryPage& data);

// The tube buckling factor of safety and the buckling stress of case rows
// 1-8 (B_MA0044, Division 2 B_RL0055 under the code title `code_title`);
// Fs and Stb "-" where no tube stress is compressive.
struct TubeBucklingPage {
    bool division_2 = false;
    std::string_view destination, code_title;
    std::string pass_note;
    std::function<float(int n, std::int64_t row)> result;
};
void tube_buckling_page(const TubeBucklingPage& data);

// The expansion joint's data and the axial displacement of each case row
// 1-8 (B_TE0005, a bellows' B_TE0008): the divisor n ("-" where not above
// 0), the shell wall area, KJ ("-" where not shown), the shell and band
// thicknesses; per case Ps, Pt, the shell membrane stress and delta_J in
// the field code `movement_code`.
struct ExpansionJointPage {
    bool bellows = false;
    std::string_view destination, movement_code;
    float divisor = 0;
    bool rigidity_shown = true;
    float shell_thickness = 0;
    std::function<float(int n, std::int64_t row)> result;
};
void expansion_joint_page(const ExpansionJointPage& data);
