// Which pass of a design case a printed value comes from. The
// elastic-plastic recheck repeats a design case (rows 1-4) with the shell
// or the channel modulus reduced; the repeat recomputes Pe, the moment
// terms, the bending and shear stresses and, when only the channel was
// reduced, the shell stresses, while the tube stresses and the channel
// stresses keep the values of the first, elastic pass. A page that prints
// values of such a case says which pass they are from.
#pragma once

#include <string>

constexpr int kRecheckRows = 4;  // design cases 1-4 are the only ones repeated

// The shell and channel factors of the design cases 1-4 as the analysis
// stored them (0 < factor < 1: the case was repeated with that factor).
struct RecheckFactors {
    float shell[kRecheckRows] = {1.0f, 1.0f, 1.0f, 1.0f};
    float channel[kRecheckRows] = {1.0f, 1.0f, 1.0f, 1.0f};
};

enum class PassValues {
    kRepeat,   // every value of a repeated case is the repeat's
    kElastic,  // every value of a repeated case is the elastic pass's
    kShell,    // shell stresses of the repeat where only the channel was reduced, the rest elastic
};

// The note line (at most 79 characters) for a page of `values`, or a blank
// when no design case was repeated.
std::string recheck_pass_note(PassValues values, const RecheckFactors& factors);
