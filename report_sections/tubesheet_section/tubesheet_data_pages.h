// The pages of the TEMA fixed-tubesheet calculation of one tubesheet (TEMA
// RCB-7), from its stored section, which the caller has read into
// COMPONENT_WORKAREA: the design data, the two-diameter shell, the flanged
// extension, the ligament efficiency and result tables (B_DTSDAT), then the
// four-case stress table and its explaining pages (B_RPMB21), then the closing
// pages (B_RPTMB).
#pragma once

#include <cstdint>
#include <string_view>

// B_DTSDAT: the data pages of one tubesheet, then B_RPMB21.
//   destination  the destination code (the dispatcher calls it in print mode)
//   unread       a number the routine does not read (callers pass 3)
//   tubesheet    11 to 14; below 1 is taken as 11
//   differs      1 when the rear tubesheet differs from the front one: the
//                pages then name the component, else they say "Tubesheet"
void B_DTSDAT(std::string_view destination, std::int64_t unread, std::int64_t tubesheet, std::int64_t differs);

// B_RPMB21: the stress table of the four load cases (shell and tube
// longitudinal stresses, with "*" where a stress exceeds its allowable) and
// the pages of the factors, pressures and loads behind it; pages "B_MB0055"
// and "B_MB0026" with an expansion joint (record 4 word 75 above 0), else
// "B_MB0020". Columns are cases 1, 3, 2, 4. Ends with B_RPTMB.
void B_RPMB21(std::string_view destination, std::int64_t component, std::int64_t differs);

// B_RPTMB: the closing pages of the tubesheet's TEMA calculation. Not built
// yet: it writes nothing.
void B_RPTMB(std::string_view destination, std::int64_t component, std::int64_t differs);
