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
// "B_MB0020". Columns are cases 1 to 4 in order. Ends with B_RPTMB.
void B_RPMB21(std::string_view destination, std::int64_t component, std::int64_t differs);

// B_RPTMB: the closing pages of the tubesheet's TEMA calculation, written
// only when one of the four expansion-joint factors J is above 0: shell and
// tube longitudinal stresses against their allowables ("*" where a stress
// exceeds its allowable), the tube-side pressures and tube buckling data, the
// tube-to-tubesheet joint loads, the allowable loads of the ten joint columns
// against the governing joint load, then the joint interface-pressure pages.
// A page heading comes before every second page; the counters run on over
// the tubesheets of a run and start at 0 in every run.
void B_RPTMB(std::string_view destination, std::int64_t component, std::int64_t differs);

// What the reports that share the joint interface-pressure pages set their
// own way.
struct JointPressurePageSettings {
    std::string_view allowable_code = "E00A0100";    // tube allowable stress
    std::string_view capacity_code = "E00A0000";     // a_t times the allowable
    std::string_view temperature_code = "E00A1100";  // joint and reference temperature of B_MB0156
    bool division_2 = false;                         // cite ASME VIII-2 in the titles
    // Page-pair counter stepped before the first page (none when null) and
    // the counter stepped between "B_MB0156" and "B_MB0157", both with
    // threshold 2.
    std::int64_t* first_counter = nullptr;
    std::int64_t* second_counter = nullptr;
};

// The settings of the TEMA closing pages: no step before the first page, the
// titles of the run's ASME division.
JointPressurePageSettings tema_joint_pressure_settings(std::int64_t& second_counter);

// The joint interface-pressure pages of an expanded tube-to-tubesheet joint
// (ASME VIII-1 Nonmandatory Appendix A), from TUBE_JOINT_DATA: "B_MB0121"
// when the joint check used the shear-based method (3), else "B_MB0156" and
// "B_MB0157" (the yield-based method).
void joint_pressure_pages(std::string_view destination, const JointPressurePageSettings& settings);
