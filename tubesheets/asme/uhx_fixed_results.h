// The closing half of the ASME fixed-tubesheet analysis (VIII-1 UHX-13;
// VIII-2 4.18 takes the same path): what happens once a load case has been
// checked, after the case loops of a pass, at the end of a pass and at the
// end of the call. The frame B_UHXFIX (fixed_analysis.h) calls these at the
// points of its loops; each reads and writes UHX_FIXED_WORK, the per-case
// tables, the case store and the words of COMPONENT_RECORD.
#pragma once

#include <cstdint>

#include "services/message_recorder.h"
#include "tubesheets/asme/uhx_fixed_setup.h"

// Messages of our own of the analysis frame.
namespace uhxmsg {
constexpr std::int64_t kThicknessLimit = 786;       // the designed thickness passed its limit; the run restarts with a joint
constexpr std::int64_t kThicknessRestart = 149;     // warning: restart at the required thickness; integer 1
constexpr std::int64_t kSearchStepLimit = 2000;     // steps of one search phase (2 in at 0.001 in, 50 mm at 0.025 mm)
}  // namespace uhxmsg

// Step A: the end of a case (main runs store the case summary and the
// snapshot of records 1-5).
void uhx_case_end(UhxFixedArgs& a);

// Step B: the governing case and UHX_H_REQ of the pass (main runs). The
// governing words are reset first, so a pass without any required
// thickness above 0 governs nothing.
void uhx_governing_case();

// Step C: what the failed checks of the pass ask for.
enum class UhxDesignStep {
    kNone,        // nothing to thicken: the pass goes on to its results
    kTubesheet,   // UHX_H grew by THK_INCREMENT: the search loop again
    kShellBand,   // the shell band grew: the thickness loop again
    kChannel,     // the channel grew: the thickness loop again
    kLimit,       // a band or channel step would pass UHX_THK_MAX
};
UhxDesignStep uhx_design_check(UhxFixedArgs& a);
// Whether the failed checks of the cases run so far in this pass, up to case
// c of variant v in the order the cases run, already decide that
// uhx_design_check takes the tubesheet step, whatever the cases after it
// find; false where the next plate would pass the thickness limit.
bool uhx_thicker_plate_decided(const UhxFixedArgs& a, std::int64_t v, std::int64_t c);

// Steps D to G: governing snapshot, result lines, stored sections,
// allowables per case and the shell band words (main runs).
void uhx_pass_results(const UhxFixedArgs& a);
// Steps H to K: the tube-failure component, the save or restore of the
// result tables, the tube longitudinal stress and the weld sizes (every pass).
void uhx_pass_closing(const UhxFixedArgs& a);
// After the expansion search of a condition: message 2110 where the
// exchanger's own gamma of an operating case lies outside the range found.
void uhx_expansion_outside_range();

// Step M, 2 and 3: hand-over to the uncorroded pass and the choice of the
// governing condition for the final pass.
void uhx_after_corroded_pass(const UhxFixedArgs& a);
void uhx_after_uncorroded_pass(const UhxFixedArgs& a);

// Steps P to R: the tube-joint check, the extreme tables, the flange-load
// and configuration lines and the closing run of the load-case component.
void uhx_close_out(const UhxFixedArgs& a);
