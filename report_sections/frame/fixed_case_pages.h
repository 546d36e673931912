// The case-table pages of the fixed-tubesheet reports of both ASME
// divisions, tubesheet bending and shear, shell and channel stresses: one
// description each, the division's differences passed as data.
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

// "B_MB0097": membrane, bending and total stress of shell and channel with
// their limits, of the eight case rows. The caller takes its heading step
// first.
void shell_channel_page(std::string_view destination, const ShellChannelPage& data);

// The three groups of a case stress table, each with its "***" row.
enum class StressGroup { kTube, kShell, kChannel };

// What a report gives its table of the further load cases' stresses.
struct FurtherCaseStressPage {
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
