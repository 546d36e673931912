// The pages of the user's further load cases (case rows 9-13) that the
// fixed-tubesheet reports of Division 1 and Division 2 show alike: the
// tubesheet results (B_MB0057), the tube, shell and channel stresses
// (further_case_stress_page), the shell axial membrane stress (B_MB0096)
// and the tube loads against the joint's allowable loads (B_MB0146). What
// the divisions keep in their own words comes as data.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "common/fixed_text.h"

#include "report_sections/frame/fixed_case_pages.h"
#include "report_sections/frame/fixed_summary_pages.h"

struct FurtherCasePages {
    bool division_2 = false;  // the titles' code references
    std::string_view destination, letter;
    std::int64_t first_row = 9, last_row = 13;
    float pressure_factor = 1;  // the pressures in the closing pages' unit
    std::function<void()> page_step;  // the heading step before each page
    // Store table `m` of the case summary and result table `n`, at a row.
    std::function<float(int m, std::int64_t row)> stored;
    std::function<float(int n, std::int64_t row)> result;
    CaseMarkAt mark;
    std::function<float(std::int64_t row)> tube_load;  // Wt, the largest tube axial force
    // The thickness marks, set before the pages: with a given thickness on
    // every row whose case failed a check, else on the governing row.
    bool thickness_given = false;
    std::function<bool(std::int64_t row)> governing;
    std::function<FixedText<3>&(std::int64_t row)> thickness_mark;
};

// The four pages, each after its heading step, the rows' thickness marks
// set first.
void further_case_pages(const FurtherCasePages& data);

// Any of the four values of the user's operating-case entries 5-10 given
// (not 0; not a number counts): entry i feeds case row 4 + i.
bool further_user_cases_given();
