/*
 * Writes one run of tubesheet results for either of two analyses by walking a single constant
 * table from top to bottom. Each row pairs a result key with the place its value comes from, so
 * the order of the rows is the order of the writes. Stress, ratio and temperature rows read the
 * component record at the word of the chosen layout; a few rows take a value from the caller or
 * the component store instead. The record must therefore be filled before the call, since nothing
 * is computed here beyond a scale factor.
 */
#include "tubesheets/asme/tubesheet_result_lines.h"

#include <string_view>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/floating_tubesheet_section.h"
#include "common/whole_number.h"
#include "services/result_writers.h"
#include "tubesheets/asme/uhx_fixed_section.h"

namespace {

// Where a line's value comes from: a word of the record (times `scale`), or
// one of the values the analysis hands over.
enum class From { kWord, kFactor, kRequiredThickness, kDesignOption, kDesignMethod };

// One line: its key and its word in each layout (0: that analysis writes no
// such line).
struct ResultLine {
    std::string_view key;
    int fixed_word = 0;
    int floating_word = 0;
    // Applies to record words only; the other sources ignore it. A row that names another source
    // still spells out 1.0f, because the initialisers are positional.
    float scale = 1.0f;
    // A row with both words 0 must set this, or the default treats it as a record row and writes
    // nothing.
    From from = From::kWord;
};

// A line of rows holds what is read together: a stress and its allowable, the
// parts of one stress.
constexpr ResultLine kLines[] = {
    {"TubSh_Sigma_sm", uxr::kSigmaSm, fts::kShellMembrane}, {"TubSh_Sigma_sb", uxr::kSigmaSb, fts::kShellBending},
    {"ShellTotalStress", uxr::kSigmaS, fts::kShellStress}, {"ShellTotalStress_Max", uxr::kSigmaSAll, fts::kShellAllowable},
    {"TubSh_Sigma_cm", uxr::kSigmaCm, fts::kChannelMembrane}, {"TubSh_Sigma_cb", uxr::kSigmaCb, fts::kChannelBending},
    {"ChannelTotalStress", uxr::kSigmaC, fts::kChannelStress},
    {"ChannelTotalStress_Max", uxr::kSigmaCAll, fts::kChannelAllowable},
    {"TubSh_Pe", uxr::kPe, fts::kEffectivePressure},
    {"TubSh_xMuStar", uxr::kMuStar, fts::kMuStar}, {"TubSh_xNuStar", uxr::kNuStar, fts::kPoissonStar},
    {"TubSh_xMu", uxr::kMu, fts::kMu},
    {"TubSh_EquivDia", uxr::kAo, fts::kAo, 2.0f},
    {"TubSh_6FmMax", uxr::kFmMax, fts::kFmMax, 6.0f},
    {"TubSh_Xa", uxr::kXa, fts::kXa},
    {"Ratiohp", uxr::kHOverP, fts::kHOverP},
    {"TubSh_thk", uxr::kHLessGroove, fts::kHPrime},
    {"TubSh_Sigma", uxr::kSigma, fts::kBendingStress}, {"TubSh_Sigma_Max", uxr::kSigmaAll, fts::kBendingAllowable},
    {"TubSh_Sigma_to", uxr::kSigmaTo, fts::kTubeStressOuter},
    {"TubSh_Sigma_to_Max", uxr::kTubeTensionAllowable, fts::kTubeAllowable},
    {"TubSh_Sigma_to_Max_Comp", uxr::kStb, fts::kFtMax},
    {"TubSh_Factor", 0, 0, 1.0f, From::kFactor},
    {"TubSh_SigmaMax", uxr::kSigmaAll, fts::kBendingAllowable},
    {"TubSh_J", uxr::kJ, 0},
    {"TubSh_Gamma", uxr::kGamma, fts::kGamma},
    {"TubSh_Tau", uxr::kTau, fts::kShearStress}, {"TubSh_Tau_Max", uxr::kTauAll, fts::kShearAllowable},
    {"TubSh_h_Control", 0, 0, 1.0f, From::kRequiredThickness},
    {"TubShOptMethod", 0, 0, 1.0f, From::kDesignOption},
    {"TubShThkUser", uxr::kHNom, fts::kGivenThickness},
    {"TubShDesMethod", 0, 0, 1.0f, From::kDesignMethod},
    {"TubShLoadCaseCrtl", uxr::kGovCase, fts::kGoverningCase},
    {"TubSh_T_prime", uxr::kTPrime, fts::kExpansionTemp}, {"TubSh_T_prime_s", uxr::kShellMetalMean, fts::kShellMetalTemp},
    {"TubSh_T_prime_c", uxr::kChannelMetalMean, fts::kChannelMetalTemp},
    {"TubSh_T", uxr::kTsTemp, 0},
    {"TubSh_hg", uxr::kGrooveDepth, fts::kHg}, {"TubSh_hg_prime", uxr::kGrooveEffective, fts::kHgPrime},
};

}  // namespace

void write_tubesheet_result_lines(TubesheetLayout layout, const TubesheetResultValues& values) {
    for (const ResultLine& line : kLines) {
        switch (line.from) {
            case From::kWord: {
                // Any layout other than kFixed reads the floating word.
                const int word = layout == TubesheetLayout::kFixed ? line.fixed_word : line.floating_word;
                // The test is on the word number, not on the value, so a stored 0 is still
                // written. TubSh_J has floating word 0 and is left out for the floating layout;
                // TubSh_EquivDia with 10 in its word writes 2 x 10 = 20.
                if (word > 0) write_result_real(line.key, line.scale * COMPONENT_RECORD(word));
                break;
            }
            case From::kFactor: write_result_real(line.key, values.factor); break;
            case From::kRequiredThickness: write_result_real(line.key, values.required_thickness); break;
            case From::kDesignOption: write_result_int(line.key, values.design_option); break;
            // Read from the component store at the time of the call, so the caller does not hand
            // it over in `values`.
            case From::kDesignMethod: write_result_int(line.key, whole_number(ZDIMI(slot::kExchanger))); break;
        }
    }
}
