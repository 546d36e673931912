// The allowable-stress fallback: the smallest of UTS/3.5 and 2/3 Sy at room
// and design temperature, its default term for missing strengths, the AD 2000
// rule for EN materials, and the box, substitute and remembered values when
// the record has no strength at the design temperature.
#include <gtest/gtest.h>

#include <cstring>

#include "lookup_fixture.h"
#include "materials/allowable_fallback.h"

namespace mr = material_record;
using namespace lookup_test;

namespace {

// A unit-system-2 record: tensile strength 485 N/mm2 at room temperature
// (20 C) and 470 at 200 C, yield strength 260 and 215.
mr::Record si_record(int material, bool yield = true) {
    mr::Record r = make_record(material, 2);
    r.set(4, 51);
    r.set(5, 1);
    set_curve(r, 281, -30, 20, 180, 200, {485, 470});
    if (yield) set_curve(r, 181, -30, 20, 180, 200, {260, 215});
    return r;
}

// A unit-system-1 record with tensile curves only: 70 ksi at room
// temperature, 65 ksi at 400 F.
mr::Record us_tensile_only(int material) {
    mr::Record r = make_record(material, 1);
    r.set(4, 51);
    r.set(5, 1);
    set_curve(r, 281, -20, 100, 300, 400, {70, 65});
    return r;
}

class AllowableFallback : public LookupRun {
protected:
    float fallback(std::int64_t material, float temperature, float family) {
        MaterialWords result{};
        B_ALWSTR(UNIT_SYSTEM(), PRICE_UNIT(), material, temperature, family, result);
        return result(1);
    }
};

TEST_F(AllowableFallback, SmallestOfTensileOver3Point5AndTwoThirdsOfYield) {
    asme_files({si_record(1150), si_record(1151, false)});
    use_units(2);
    // min(485/3.5, 470/3.5, 2/3 x 260, 2/3 x 215) = min(138.57, 134.29, 173.33, 143.33)
    EXPECT_NEAR(fallback(1150, 200, 2), 134.2857f, 1e-3f);
    // Without yield data the yield terms are missing (999): min(138.57, 134.29).
    EXPECT_NEAR(fallback(1151, 200, 2), 134.2857f, 1e-3f);
    EXPECT_EQ(boxes_shown(), 0);
}

TEST_F(AllowableFallback, Ad2000TakesTheYieldStrengthOfEnMaterials) {
    asme_files({si_record(1150), si_record(24100)});
    use_units(2);
    fallback(1150, 200, 3);  // the EN library has nothing: the file pair used last answers
    EXPECT_FLOAT_EQ(fallback(24100, 200, 3), 215.0f);
    EXPECT_NEAR(fallback(24100, 200, 2), 134.2857f, 1e-3f);
}

// A missing term never decides: in psi it counts as 1 000 000, in N/mm2 as
// 999. US record, tensile only: min(70000/3.5, 65000/3.5) = 18571.43 psi.
TEST_F(AllowableFallback, MissingTermsDecideNothingInEitherUnitSystem) {
    asme_files({us_tensile_only(1150), us_tensile_only(24100)});
    EXPECT_NEAR(fallback(1150, 400, 2), 18571.43f, 0.01f);
    EXPECT_NEAR(fallback(24100, 400, 1), 18571.43f, 0.01f);
    // SI: 65 ksi at 204.4 C is 448.16 N/mm2: 448.16 / 3.5 = 128.05.
    use_units(2);
    EXPECT_NEAR(fallback(24100, (400.0f - 32.0f) / 1.8f, 1), 65.0f * 6.8947568f / 3.5f, 0.01f);
}

TEST_F(AllowableFallback, WithoutStrengthsAtTheTemperatureTheTypedValueIsRemembered) {
    asme_files({us_tensile_only(1150), substitute_plate()});
    box_answers("value: 0\nvalue: 12000\n");
    EXPECT_EQ(fallback(1150, 600, 1), 12000.0f);  // above the tensile data: nothing at 600 F
    EXPECT_EQ(fallback(1150, 600, 1), 12000.0f);
    EXPECT_EQ(boxes_shown(), 2);
    EXPECT_EQ(message_lines(), "");
}

// Cancelled: message 922 once, the substitute's allowable stress (SA-285 C,
// 15.7 ksi at 300 F) at the design temperature, remembered.
TEST_F(AllowableFallback, NoAnswerTakesTheSubstitutesAllowableStress) {
    asme_files({make_record(1150, 1), substitute_plate()});
    CURRENT_COMPONENT() = 3;
    EXPECT_EQ(fallback(1150, 300, 1), 15700.0f);
    EXPECT_EQ(fallback(1150, 300, 1), 15700.0f);
    EXPECT_EQ(fallback(1150, 400, 1), 15700.0f);
    EXPECT_EQ(message_lines(), "Message,Error; 922; 3;1150.000000; 0;300.000000; 0,0\n");
    EXPECT_EQ(boxes_shown(), 1);
}

// The box always shows seven lines: the material, the design temperature,
// the four strengths (found ones first, the others "not available") and what
// to enter.
TEST_F(AllowableFallback, TheBoxShowsSevenLines) {
    mr::Record r = us_tensile_only(1150);
    std::memcpy(r.text + 80, "SA-999", 6);
    asme_files({r});
    set_bvoc(79, "Design temperature");
    for (int k = 0; k < 4; ++k) set_bvoc(80 + k, std::string("strength ") + char('1' + k));
    set_bvoc(84, "not available");
    set_bvoc(29, "Enter the allowable stress, in");
    box_answers("value: 9000\n");
    EXPECT_EQ(fallback(1150, 600, 1), 9000.0f);
    std::vector<std::string> shown;
    for (const std::string& line : host_texts(HOST_CONSOLE))
        if (line.rfind("Input box: ", 0) == 0) shown.push_back(line.substr(11));
    ASSERT_EQ(shown.size(), 7u);
    EXPECT_NE(shown[0].find("1150"), std::string::npos) << shown[0];
    EXPECT_NE(shown[0].find("SA-999"), std::string::npos) << shown[0];
    EXPECT_NE(shown[1].find("Design temperature"), std::string::npos) << shown[1];
    EXPECT_NE(shown[2].find("strength 1"), std::string::npos) << shown[2];   // 70000 psi at room temperature
    EXPECT_NE(shown[2].find("70000"), std::string::npos) << shown[2];
    EXPECT_NE(shown[3].find("strength 2 not available"), std::string::npos) << shown[3];
    EXPECT_NE(shown[4].find("strength 3 not available"), std::string::npos) << shown[4];
    EXPECT_NE(shown[5].find("strength 4 not available"), std::string::npos) << shown[5];
    EXPECT_EQ(shown[6], "Enter the allowable stress, in psi");
}

// Seven design temperatures are remembered; an eighth is asked every time.
TEST_F(AllowableFallback, AnEighthTemperatureIsAskedEveryTime) {
    asme_files({us_tensile_only(1150)});
    std::string answers;
    for (int k = 1; k <= 9; ++k) answers += "value: " + std::to_string(10000 + k) + "\n";
    box_answers(answers);
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(fallback(1150, 500.0f + 10.0f * k, 1), 10000.0f + k);
    EXPECT_EQ(fallback(1150, 600, 1), 10008.0f);
    EXPECT_EQ(fallback(1150, 600, 1), 10009.0f);
    EXPECT_EQ(fallback(1150, 510, 1), 10001.0f);  // still remembered
}

}  // namespace
