#include "report_sections/tubesheet_section/tubesheet_section.h"

#include <cmath>
#include <cstdint>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/current_area.h"
#include "common/fixed_array.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "report/output_markers.h"
#include "common/word_arrays.h"
#include "report_sections/frame/page_frame.h"

namespace {

// The number every report routine of this section is handed after the
// destination and does not read (the destination's length).
constexpr std::int64_t kUnread = 3;

// Stored sections read here.
constexpr std::int64_t kFrontAnalysis = 15;        // ASME analysis of 11, first result set
constexpr std::int64_t kRearAnalysis = 16;         // of 12
constexpr std::int64_t kFrontAnalysisSecond = 120; // second result sets
constexpr std::int64_t kRearAnalysisSecond = 121;
constexpr std::int64_t kFrontParameters = 122;     // tubesheet-parameter step of 11
constexpr std::int64_t kRearParameters = 124;      // of 12

// Words 430 to 440 of the analysis sections are left out of the comparison
// of front and rear; a word differs when its magnitudes differ by more than
// this (absolute, in the stored units).
constexpr std::int64_t kCompareWords = 500;
constexpr std::int64_t kSkipFirst = 430;
constexpr std::int64_t kSkipLast = 440;
constexpr float kWordTolerance = 0.00001f;

constexpr int kJoint = 117;           // shell expansion joint
constexpr int kFrontHead = comp::kFrontHeadCylinder;
constexpr int kRearHead = comp::kRearHeadCylinder;

// The routine's kept words.
struct SectionWords {
    std::int64_t not_stored = 0;     // presence flag of the latest read: 0 present
    std::int64_t differs = 0;        // 1 when the rear tubesheet differs from the front
    std::int64_t german_skip = 0;    // 1 when parameter section 122 is missing
    std::int64_t joint_status = 0;   // status of the thick-joint report
    Array1<float, kCompareWords> front_words;  // words 1..500 of section 15
    float difference = 0.0f;         // the last word difference computed
};

SectionWords W;
TubesheetReportRoutines routines;
const RunReset reset_section_words{[] { W = {}; }};

bool is(float word, float value) { return word == value; }
bool either(float word, float a, float b) { return word == a || word == b; }

// Reads a stored section into COMPONENT_WORKAREA; true when it was stored.
bool read_section(std::int64_t section) {
    DSKIO(store::kRead, 0, 0, section, W.not_stored);
    return W.not_stored == 0;
}

bool german_family() { return either(CODE_FAMILY(), 2.0f, 3.0f); }
bool german_design_code() { return either(DESIGN_CODE(), 2.0f, 3.0f); }
bool division_2() { return is(RAW_INPUT(in::kAsmeDivision), 2.0f); }
bool two_result_sets() { return is(RAW_INPUT(in::kBothResultSets), 2.0f); }
bool joint_present() { return ZMAT(kJoint) > 0.0f; }
float tubesheet_rules() { return ZDIMI(slot::kExchanger); }
float double_tubesheet_type() { return ZDIMI(slot::kKettleReducer); }
bool utube_rear_end() { return is(RAW_INPUT(in::kRearEndCode), 7.0f); }

// The rear tubesheet differs from the front: a stored analysis word whose
// magnitude differs (a sign alone does not count), or another type,
// material, diameter, thickness or kept code thickness, or other head
// materials where neither tubesheet has a body flange on its head side, or
// the driver's pair of flags of slot 128.
bool tubesheets_differ() {
    read_section(kFrontAnalysis);
    B_MOVEW(4 * kCompareWords, COMPONENT_WORKAREA_BLOCK.w, 1, W.front_words, 1);
    read_section(kRearAnalysis);
    for (std::int64_t k = 1; k <= kCompareWords; ++k) {
        if (k >= kSkipFirst && k <= kSkipLast) continue;
        W.difference = std::fabs(COMPONENT_WORKAREA(k)) - std::fabs(W.front_words(k));
        if (std::fabs(W.difference) > kWordTolerance) return true;
    }
    for (const MasterArray& a : {ZTYP, ZMAT, ZOD, ZTKS})
        if (a(comp::kFrontTubesheet) != a(comp::kRearTubesheet)) return true;
    if (ZDIMF(comp::kFrontCladding) != ZDIMF(comp::kRearCladding)) return true;
    if (is(RAW_INPUT(in::kFrontTubesheetWelded), 1.0f) && is(RAW_INPUT(in::kRearTubesheetWelded),
           1.0f) && ZMAT(kFrontHead) != ZMAT(kRearHead)) return true;
    return ZARR18(slot::kSideExtra) > 0.0f && ZARR19(slot::kSideExtra) != 0.0f;
}

// Whether the code-calculation report of a tubesheet has its results: under
// the German-code families its parameter section; otherwise its own ASME
// analysis, in either result set (gating on whatever section was read last
// would report a tubesheet whose analysis never ran).
bool code_results_stored(std::int64_t parameters, std::int64_t analysis, std::int64_t analysis_second) {
    if (german_family()) return read_section(parameters);
    return read_section(analysis) || read_section(analysis_second);
}

// The run's Errors about the tubesheet whose report just ended (both
// tubesheets where one report stands for them) close that report, as a
// part's own pages show them.
void tubesheet_errors(std::string_view destination, std::int64_t tubesheet, bool both = false) {
    show_part_errors(destination, tubesheet);
    if (both) show_part_errors(destination, comp::kRearTubesheet);
}

// The code-calculation report of one fixed tubesheet: once in the German-code
// notation, else the ASME report of the division, twice (one per result set)
// when two sets are kept.
void fixed_code_report(std::string_view destination, std::int64_t tubesheet) {
    const bool both = W.differs != 1;
    if (german_design_code()) {
        routines.german_fixed(destination, kUnread, tubesheet, W.differs);
        tubesheet_errors(destination, tubesheet, both);
        return;
    }
    const auto report = division_2() ? routines.fixed_div2 : routines.fixed_div1;
    report(destination, tubesheet, W.differs);
    tubesheet_errors(destination, tubesheet, both);
    if (two_result_sets()) {
        write_component_break();
        report(destination, tubesheet, W.differs);
    }
}

void fixed_tubesheets(std::string_view destination) {
    W.differs = tubesheets_differ() ? 1 : 0;
    if (!print_destination(destination)) return;

    // Data pages, unless only the code result governs (or there is no TEMA
    // class and the TEMA result does not govern either).
    const float rules = tubesheet_rules();
    const bool no_data_pages = is(rules, 1.0f) || (is(TEMA_CLASS(), 4.0f) && rules < 3.0f && !is(rules, 2.0f));
    if (!no_data_pages) {
        const bool inner = either(double_tubesheet_type(), 3.0f, 4.0f);
        for (std::int64_t tubesheet : {11, 12, 13, 14}) {
            if ((tubesheet == 12 || tubesheet == 14) && W.differs != 1) continue;
            if (tubesheet >= 13 && !inner) continue;
            if (!read_section(tubesheet)) continue;
            routines.data_pages(destination, kUnread, tubesheet, W.differs);
            write_component_break();
        }
    }

    // Code-calculation reports, unless only the TEMA result governs.
    if (!is(rules, 2.0f)) {
        if (code_results_stored(kFrontParameters, kFrontAnalysis, kFrontAnalysisSecond)) {
            fixed_code_report(destination, comp::kFrontTubesheet);
            if (W.differs == 1 || joint_present()) write_component_break();
        }
        if (W.differs == 1 && code_results_stored(kRearParameters, kRearAnalysis, kRearAnalysisSecond)) {
            fixed_code_report(destination, comp::kRearTubesheet);
            if (joint_present()) write_component_break();
        }
    }

    // Expansion-joint reports, whatever governs.
    const float joint_type = ZTYP(kJoint);
    const bool bellows = either(joint_type, 93.0f, 193.0f) || either(joint_type, 96.0f, 97.0f);
    if (bellows) {
        if (is(CODE_FAMILY(), 3.0f)) {
            if (joint_present() && read_section(kFrontParameters)) {
                routines.bellows_german(destination);
                write_component_break();
            }
        } else {
            routines.bellows(destination);
            write_component_break();
        }
    } else if (joint_present()) {
        if (!is(RAW_INPUT(in::kHostLoadCases), 2.0f)) {
            routines.thick_joint(destination, kUnread, W.joint_status);
            if (W.joint_status == 0) write_component_break();
        } else {
            routines.fse_summary(destination, kUnread);
            routines.fse_tables(destination, kUnread, 1);
            if (two_result_sets()) {
                write_component_break();
                routines.fse_tables(destination, kUnread, 2);
            }
        }
    }
    show_part_errors(destination, comp::kExpansionJoint);
}

// The floating-head report of one tubesheet, by division.
void floating_report(std::string_view destination, std::int64_t tubesheet) {
    const auto report = division_2() ? routines.floating_div2 : routines.floating_div1;
    report(destination, tubesheet, 1);
    tubesheet_errors(destination, tubesheet);
}

void removable_tubesheets(std::string_view destination) {
    const float type = EXCHANGER_TYPE();
    const bool reports = either(type, 2.0f, 3.0f) || (is(type, 4.0f) && ZTYP(kRearHead) > 50.0f) || german_family();
    if (reports) {
        W.german_skip = 0;
        if (german_family() && !read_section(kFrontParameters)) W.german_skip = 1;
        if (W.german_skip == 0 && !is(tubesheet_rules(), 2.0f)) {
            // A U-tube rear end; a floating head is reported below only, so
            // its front tubesheet is never written twice.
            if (is(type, 2.0f) || utube_rear_end()) {
                if (either(DESIGN_CODE(), 1.0f, 4.0f)) {
                    const auto report = division_2() ? routines.utube_div2 : routines.utube_div1;
                    if (two_result_sets()) {
                        report(destination, 1);
                        tubesheet_errors(destination, comp::kFrontTubesheet);
                        write_component_break();
                        report(destination, 2);
                    } else {
                        report(destination, 11);
                        tubesheet_errors(destination, comp::kFrontTubesheet);
                    }
                } else {
                    routines.german_removable(destination, comp::kFrontTubesheet);
                    tubesheet_errors(destination, comp::kFrontTubesheet);
                }
                write_component_break();
            }
            if (either(type, 3.0f, 4.0f) && !utube_rear_end()) {
                if (german_design_code()) {
                    routines.german_removable(destination, comp::kFrontTubesheet);
                    tubesheet_errors(destination, comp::kFrontTubesheet);
                } else {
                    floating_report(destination, comp::kFrontTubesheet);
                }
                write_component_break();
                write_page_break();
                if (is(DESIGN_CODE(), 1.0f)) {
                    floating_report(destination, comp::kRearTubesheet);
                    write_component_break();
                }
            }
        }
        // The rear tubesheet in the German-code notation.
        if (is(CODE_FAMILY(), 2.0f) && ZMAT(comp::kRearTubesheet) > 0.0f && read_section(kRearParameters)) {
            routines.german_removable(destination, comp::kRearTubesheet);
            tubesheet_errors(destination, comp::kRearTubesheet);
            write_component_break();
        }
    }

    // Summary pages; a tubesheet whose section is missing loses its own page
    // only, and the joint's report still follows.
    const bool summaries = !is(tubesheet_rules(), 1.0f);
    const bool inner = utube_rear_end() && either(double_tubesheet_type(), 3.0f, 4.0f);
    for (std::int64_t tubesheet : {11, 13, 12}) {
        if (tubesheet == 13 ? !inner : !summaries) continue;
        if (!read_section(tubesheet)) continue;
        routines.summary(destination, tubesheet);
        write_component_break();
    }
    if (joint_present()) {
        routines.bellows(destination);
        show_part_errors(destination, comp::kExpansionJoint);
    }
}

}  // namespace

TubesheetReportRoutines& tubesheet_report_routines() { return routines; }

void B_OTSHT(std::string_view destination) {
    CURRENT_AREA.area.assign("TSDE");
    if (is(EXCHANGER_TYPE(), 1.0f))
        fixed_tubesheets(destination);
    else
        removable_tubesheets(destination);

    if ((is(EXCHANGER_TYPE(), 1.0f) || utube_rear_end()) && RAW_INPUT(in::kDoubleTubesheetType) >= 2.0f)
        routines.double_tubesheet(destination);

    // The thicknesses the tubesheet driver derived stand for the tubesheets
    // from here on.
    for (int side : {0, 1}) {
        const float derived = ZARR26(comp::kFrontCladding + side);
        if (derived > 0.0f) ZTKS(comp::kFrontTubesheet + side) = derived;
    }
}
