// The note a load-case page prints for the design cases the elastic-plastic
// recheck repeated with a reduced modulus: which pass the page's values of
// those cases are from, in one line of the page.
#include <gtest/gtest.h>

#include <string>

#include "report_sections/frame/elastic_plastic_pass.h"

namespace {

constexpr int kNoteWidth = 79;  // the note field's width

RecheckFactors factors(float s1, float s2, float s3, float s4, float c1, float c2, float c3, float c4) {
    RecheckFactors f;
    const float shell[] = {s1, s2, s3, s4}, channel[] = {c1, c2, c3, c4};
    for (int i = 0; i < kRecheckRows; ++i) {
        f.shell[i] = shell[i];
        f.channel[i] = channel[i];
    }
    return f;
}

}  // namespace

TEST(ElasticPlasticPass, NoteByFactorsAndValues) {
    struct Case {
        const char* what;
        RecheckFactors f;
        PassValues values;
        std::string note;
    };
    // NEN_RING: the channel of cases 1 and 3 (factc 0.7627, 0.7052).
    const RecheckFactors nen_ring = factors(1, 1, 1, 1, 0.7627f, 1, 0.7052f, 1);
    const Case cases[] = {
        // No factor reduced (1, above 1 when no repeat ran, 0 or below when
        // the factor did not apply): no note.
        {"none", factors(1, 1.2f, 0, -0.5f, 1, 1, 1, 1), PassValues::kRepeat, " "},
        {"channel 1, 3: repeat values", nen_ring, PassValues::kRepeat,
         "Cases 1, 3: repeat with the reduced moduli (elastic-plastic)"},
        {"channel 1, 3: elastic values", nen_ring, PassValues::kElastic,
         "Cases 1, 3: values of the elastic pass, before the moduli were reduced"},
        // The repeat recomputes the shell stresses where only the channel
        // was reduced.
        {"channel 1, 3: shell", nen_ring, PassValues::kShell,
         "Cases 1, 3: elastic pass; shell of 1, 3: repeat, moduli reduced"},
        // BEM_VLUG: the shell of cases 1 and 3 (facts 0.7701, 0.784): the
        // repeat keeps their shell stresses.
        {"shell 1, 3: shell", factors(0.7701f, 1, 0.784f, 1, 1, 1, 1, 1), PassValues::kShell,
         "Cases 1, 3: values of the elastic pass, before the moduli were reduced"},
        // Shell of case 2 and channel of case 4: only case 4's shell stress
        // is the repeat's.
        {"mixed", factors(1, 0.9f, 1, 1, 1, 1, 1, 0.8f), PassValues::kShell,
         "Cases 2, 4: elastic pass; shell of 4: repeat, moduli reduced"},
        {"one case", factors(1, 1, 0.95f, 1, 1, 1, 1, 1), PassValues::kRepeat,
         "Case 3: repeat with the reduced moduli (elastic-plastic)"},
        // The longest note fits its field.
        {"all four", factors(1, 1, 1, 1, 0.5f, 0.5f, 0.5f, 0.5f), PassValues::kShell,
         "Cases 1, 2, 3, 4: elastic pass; shell of 1, 2, 3, 4: repeat, moduli reduced"},
    };
    for (const Case& c : cases) {
        const std::string note = recheck_pass_note(c.values, c.f);
        EXPECT_EQ(note, c.note) << c.what;
        EXPECT_LE(note.size(), static_cast<std::size_t>(kNoteWidth)) << c.what;
    }
    // Every text at its longest fits.
    const RecheckFactors all = factors(0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f);
    for (PassValues v : {PassValues::kRepeat, PassValues::kElastic, PassValues::kShell})
        EXPECT_LE(recheck_pass_note(v, all).size(), static_cast<std::size_t>(kNoteWidth));
}
