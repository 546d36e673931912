// The analysis's remembered material look-ups: an answer given again from
// memory leaves the same value and the same MATERIAL_RESULT words as the
// look-up itself, under the caller's component, and the memory ends with its
// scope.
#include <gtest/gtest.h>

#include "materials/lookup_fixture.h"
#include "tubesheets/asme/uhx_lookups.h"

namespace {

using namespace lookup_test;

class UhxLookups : public LookupRun {};

TEST_F(UhxLookups, ARememberedAnswerLeavesTheWordsOfTheLookUp) {
    asme_files({substitute_plate()});
    CURRENT_COMPONENT() = 11.0f;
    const Answer modulus = look(prop::kModulus, 1107, 300.0f);
    const Answer allowable = look(prop::kAllowable, 1107, 300.0f);
    // Table 1A: 15.7 ksi at 300 F; the modulus curve's 28.3 (10^6 psi) at 300 F.
    ASSERT_FLOAT_EQ(allowable.value(), 15700.0f);
    ASSERT_FLOAT_EQ(modulus.value(), 28.3f);
    {
        const UhxLookupScope scope;
        CURRENT_COMPONENT() = 1.0f;
        EXPECT_FLOAT_EQ(uhx_look(prop::kModulus, 1107, 300.0f, 11.0f), 28.3f);
        EXPECT_FLOAT_EQ(uhx_look(prop::kAllowable, 1107, 300.0f, 11.0f), 15700.0f);
        EXPECT_EQ(MATERIAL_RESULT.words, allowable.words);
        // Asked again: from memory, with the words the look-up leaves.
        EXPECT_FLOAT_EQ(uhx_look(prop::kModulus, 1107, 300.0f, 11.0f), 28.3f);
        EXPECT_EQ(MATERIAL_RESULT.words, modulus.words);
        EXPECT_FLOAT_EQ(uhx_look(prop::kAllowable, 1107, 300.0f, 11.0f), 15700.0f);
        EXPECT_EQ(MATERIAL_RESULT.words, allowable.words);
        EXPECT_EQ(CURRENT_COMPONENT(), 1.0f);
    }
    // The memory has ended with the scope: new data are read.
    material_record::Record stronger = substitute_plate();
    set_curve(stronger, 146, -20, 100, 100, 500, {17.1f, 17.1f, 17.1f, 17.1f, 17.1f});
    asme_files({stronger});
    const UhxLookupScope scope;
    EXPECT_FLOAT_EQ(uhx_look(prop::kAllowable, 1107, 300.0f, 11.0f), 17100.0f);
    EXPECT_EQ(message_lines(), "");
}

}  // namespace
