// The material property look-up: routing by material number, the built-in
// Graphite, the kinds that change their answer or the temperature, the
// allowable-stress rules of the code families, and what happens to a value
// that no source has (messages, the input box, the substitute material and
// the answers the run remembers).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/component_master.h"
#include "common/current_area.h"
#include "common/prompt_words.h"
#include "common/raw_input.h"
#include "common/trace_control.h"
#include "lookup_fixture.h"
#include "materials/material_page_name.h"
#include "materials/material_records.h"

namespace mr = material_record;
using namespace lookup_test;

namespace {

// A unit-system-1 plate record 1150 of SA-516 70 (ASME II-D Table 1A: 20.0
// ksi to 500 F, 19.4 at 600 F, 18.8 at 650 F; II-A minimum yield 38 ksi,
// tensile 70 ksi), here with its allowable data ending at 650 F.
mr::Record plate_1150() {
    mr::Record r = make_record(1150, 1);
    r.set(4, 51);
    r.set(5, 1);
    r.set(20, 38);
    r.set(21, 70);
    set_curve(r, 146, -20, 100, 50, 650,
              {20.0f, 20.0f, 20.0f, 20.0f, 20.0f, 20.0f, 20.0f, 20.0f, 20.0f, 19.7f, 19.4f, 18.8f});
    set_curve(r, 181, -20, 100, 100, 100, {38});
    return r;
}

class MaterialLookup : public LookupRun {};

TEST_F(MaterialLookup, NumbersThatNameNoMaterialAnswerClass100AndTheThicknessLimit) {
    for (float material : {0.0f, 750.0f, -3.0f, 1000.0f}) {
        use_units(1);
        Answer a = look(prop::kGeneral, material);
        EXPECT_EQ(a.words(mres::kClass), 100.0f) << material;
        EXPECT_FLOAT_EQ(a.words(mres::kThicknessLimit), 1.25f) << material;
        for (int w = 1; w <= 30; ++w) {
            if (w == mres::kClass || w == mres::kThicknessLimit) continue;
            EXPECT_EQ(a.words(w), 0.0f) << w;
        }
        use_units(2);
        a = look(prop::kGeneral, material);
        EXPECT_FLOAT_EQ(a.words(mres::kThicknessLimit), 31.75f) << material;  // 1.25 x 25.4 mm
    }
    EXPECT_EQ(message_lines(), "");
}

// The built-in Graphite, per unit system (the engine's own values: 500 psi,
// 10000 psi, 3.7e-6/F, 2e6 psi, 70 Btu/(h ft F), 0.0642 lb/in3, $10/lb; SI
// and metric the same values converted).
TEST_F(MaterialLookup, GraphiteAnswersItsBuiltInValuesInEveryUnitSystem) {
    struct Case {
        float units;
        float allowable, yield, expansion, modulus, conductivity, price, density;
    } cases[] = {
        {1, 500, 10000, 3.7f, 2, 70, 10, 0.06423611f},
        {2, 3.4475f, 68.950005f, 6.66f, 0.01379f, 121.149f, 22.045856f, 1.7780555e-6f},
        {3, 0.35153502f, 7.0307f, 6.66f, 0.00140614f, 104.3f, 22.045856f, 1.7780555e-6f},
    };
    for (const Case& c : cases) {
        use_units(c.units);
        EXPECT_FLOAT_EQ(look(prop::kAllowable, 1668, 300).value(), c.allowable) << c.units;
        EXPECT_FLOAT_EQ(look(prop::kYield, 1668, 300).value(), c.yield) << c.units;
        EXPECT_FLOAT_EQ(look(prop::kExpansion, 1668, 300).value(), c.expansion) << c.units;
        EXPECT_FLOAT_EQ(look(prop::kModulus, 1668, 300).value(), c.modulus) << c.units;
        EXPECT_FLOAT_EQ(look(prop::kConductivity, 1668, 300).value(), c.conductivity) << c.units;
        const Answer general = look(prop::kGeneral, 1668);
        EXPECT_EQ(general.value(), 1668.0f);  // its own number, as every answer names it
        EXPECT_EQ(general.words(mres::kClass), 51.0f);
        EXPECT_EQ(general.words(mres::kGroup), 1.0f);
        EXPECT_FLOAT_EQ(general.words(mres::kPoisson), 0.15f);
        EXPECT_FLOAT_EQ(general.words(mres::kPrice), c.price);
        EXPECT_FLOAT_EQ(general.words(mres::kDensity), c.density);
        EXPECT_EQ(look(prop::kLongName, 1668).text, FixedText<80>("Graphite"));
        EXPECT_EQ(look(prop::kShortName, 1668).text, FixedText<80>("Graphite"));
        EXPECT_EQ(look(prop::kThicknessMaterial, 1668, 0, 50, 50).value(), 1668.0f);
    }
    use_units(4);
    EXPECT_FLOAT_EQ(look(prop::kExpansion, 1668, 300).value(), 6.66f);
    EXPECT_EQ(look(prop::kAllowable, 1668, 300).value(), 0.0f);

    // No data file has Graphite: no message, and no box even for a kind
    // without built-in values or under a code family with a fallback rule.
    use_units(2);
    EXPECT_EQ(look(prop::kSecondBlock, 1668).value(), 0.0f);
    CODE_FAMILY() = 2;
    EXPECT_FLOAT_EQ(look(prop::kAllowable, 1668, 200).value(), 3.4475f);
    CODE_FAMILY() = 4;
    EXPECT_FLOAT_EQ(look(prop::kAllowable, 1668, 200).value(), 3.4475f);
    EXPECT_EQ(message_lines(), "");
    EXPECT_EQ(boxes_shown(), 0);
}

TEST_F(MaterialLookup, ExpansionIsGivenIn10ToTheMinus6AndKind9GivesNothing) {
    mr::Record r = plate_1150();
    set_curve(r, 206, -20, 100, 100, 500, {6.5f, 6.5f, 6.5f, 6.5f, 6.5f});  // 6.5e-6 per F
    asme_files({r});
    EXPECT_FLOAT_EQ(look(prop::kExpansion, 1150, 300).value(), 6.5f);
    const Answer nothing = look(prop::kNothing, 1150, 300);
    for (int w = 1; w <= 30; ++w) EXPECT_EQ(nothing.words(w), 0.0f) << w;
}

// A property asked for again is answered as the first time; an input the
// rule reads makes another answer, and files handed to the layer anew
// answer their own values.
TEST_F(MaterialLookup, APropertyAskedAgainAnswersAsTheFirstTimeUntilItsInputsChange) {
    asme_files({plate_1150()});
    const Answer first = look(prop::kAllowable, 1150, 300);
    EXPECT_FLOAT_EQ(first.value(), 20000.0f);  // 20.0 ksi to 500 F
    const Answer again = look(prop::kAllowable, 1150, 300);
    for (int w = 1; w <= 30; ++w) EXPECT_EQ(again.words(w), first.words(w)) << w;
    EXPECT_EQ(again.temperature, 300.0f);
    // The yield-based rule (input item 1105 = 2): 0.9 x 38 ksi at 70 F.
    RAW_INPUT(1105) = 2;
    const Answer yield_based = look(prop::kAllowable, 1150, 300);
    EXPECT_FLOAT_EQ(yield_based.value(), 0.9f * 38000.0f);
    EXPECT_EQ(yield_based.temperature, 70.0f);
    RAW_INPUT(1105) = 0;
    mr::Record lower = plate_1150();
    set_curve(lower, 146, -20, 100, 100, 500, {15.0f, 15.0f, 15.0f, 15.0f, 15.0f});
    set_material_file_reader({});
    asme_files({lower});
    EXPECT_FLOAT_EQ(look(prop::kAllowable, 1150, 300).value(), 15000.0f);
}

// The conductivity is a curve of the record: asked again it answers as the
// first time, and neither answer touches the text a name look-up left.
TEST_F(MaterialLookup, ConductivityAskedAgainAnswersAsTheFirstTimeAndLeavesTheTextAlone) {
    mr::Record r = plate_1150();
    set_curve(r, 121, -20, 100, 100, 500, {27.0f, 26.0f, 25.0f, 24.0f, 23.0f});  // Btu/(h ft F)
    asme_files({r});
    for (float t : {100.0f, 250.0f, 100.0f, 250.0f}) {
        MATERIAL_RESULT.text.assign("SA-516 70");
        const Answer a = look(prop::kConductivity, 1150, t);
        // 250 F: halfway between 26 at 200 F and 25 at 300 F.
        EXPECT_FLOAT_EQ(a.value(), t == 100.0f ? 27.0f : 25.5f) << t;
        EXPECT_EQ(a.text, FixedText<80>("SA-516 70")) << t;
    }
    EXPECT_EQ(message_lines(), "");
}

// Hundreds of answers kept side by side: each asked again, in the other
// order, is its own (27 Btu/(h ft F) at 100 F falling 1 per 100 F).
TEST_F(MaterialLookup, ManyKeptAnswersEachAnswerTheirOwnKey) {
    mr::Record r = plate_1150();
    set_curve(r, 121, -20, 100, 100, 500, {27.0f, 26.0f, 25.0f, 24.0f, 23.0f});
    asme_files({r});
    constexpr int kAsked = 700;
    std::vector<float> first(kAsked);
    for (int i = 0; i < kAsked; ++i) {
        const float t = 100.0f + 0.5f * static_cast<float>(i);
        first[static_cast<std::size_t>(i)] = look(prop::kConductivity, 1150, t).value();
    }
    EXPECT_FLOAT_EQ(first[200], 26.0f);  // 200 F
    for (int i = kAsked - 1; i >= 0; --i) {
        const float t = 100.0f + 0.5f * static_cast<float>(i);
        EXPECT_EQ(look(prop::kConductivity, 1150, t).value(), first[static_cast<std::size_t>(i)]) << t;
        EXPECT_FLOAT_EQ(first[static_cast<std::size_t>(i)], 27.0f - (t - 100.0f) / 100.0f) << t;
    }
}

// A setting changed between two asks of the same property answers for the
// new setting, and changed back answers as before: the run's settings are not
// among the call's own words. Under the yield-based rule (item 1105 = 2) a
// tube-bundle component (101) keeps the curve's 20.0 ksi where the shell (1)
// takes 0.9 x 38 ksi; in an SI run 300 is 300 C, not 300 F.
TEST_F(MaterialLookup, ASettingChangedBetweenTwoAsksAnswersForTheNewSetting) {
    asme_files({plate_1150()});
    struct Case {
        const char* what;
        void (*change)();
        void (*back)();
        float before, after;  // 0: only different from the other
    } cases[] = {
        {"component", [] { CURRENT_COMPONENT() = 101; }, [] { CURRENT_COMPONENT() = 1; }, 0.9f * 38000.0f,
         20000.0f},
        {"units", [] { use_units(2); }, [] { use_units(1); }, 0.9f * 38000.0f, 0.0f},
    };
    RAW_INPUT(1105) = 2;
    CURRENT_COMPONENT() = 1;
    for (const Case& c : cases) {
        const float first = look(prop::kAllowable, 1150, 300).value();
        EXPECT_FLOAT_EQ(look(prop::kAllowable, 1150, 300).value(), first) << c.what;
        c.change();
        const float changed = look(prop::kAllowable, 1150, 300).value();
        c.back();
        EXPECT_FLOAT_EQ(first, c.before) << c.what;
        if (c.after > 0.0f) {
            EXPECT_FLOAT_EQ(changed, c.after) << c.what;
        }
        EXPECT_NE(changed, first) << c.what;
        EXPECT_EQ(look(prop::kAllowable, 1150, 300).value(), first) << c.what;
    }
}

// An answer from memory reads the material's record again, as the look-up
// itself would, once ten other materials have taken the places the layer
// holds records in; and only once.
TEST_F(MaterialLookup, AKeptAnswerReadsItsRecordAgainOnceOtherMaterialsTookItsPlace) {
    std::vector<mr::Record> records{plate_1150()};
    for (int m = 1151; m <= 1160; ++m) records.push_back(plate_1150());
    for (int i = 1; i <= 10; ++i) records[static_cast<std::size_t>(i)].set(1, static_cast<float>(1150 + i));
    asme_files(records);
    const float first = look(prop::kAllowable, 1150, 300).value();
    const int reads_first = MaterialFolder::reads();
    EXPECT_EQ(look(prop::kAllowable, 1150, 300).value(), first);
    EXPECT_EQ(MaterialFolder::reads(), reads_first);  // held: nothing read
    for (int m = 1151; m <= 1160; ++m) look(prop::kAllowable, static_cast<float>(m), 300);
    const int reads_others = MaterialFolder::reads();
    EXPECT_EQ(look(prop::kAllowable, 1150, 300).value(), first);
    EXPECT_EQ(MaterialFolder::reads(), reads_others + 1);  // its record again
    EXPECT_EQ(look(prop::kAllowable, 1150, 300).value(), first);
    EXPECT_EQ(MaterialFolder::reads(), reads_others + 1);
}

TEST_F(MaterialLookup, ThicknessSubstitutionOfPlatesAndOtherClasses) {
    mr::Record plate = plate_1150();
    plate.set(4, 60);
    plate.set(12, 0.25f);
    plate.set(13, 3);
    plate.set(14, 1201);
    plate.set(15, 1305);
    mr::Record tube = make_record(1160, 1);
    tube.set(4, 20);
    tube.set(14, 1161);
    tube.set(15, 1162);
    tube.set(26, 0.5f);
    tube.set(27, 2);
    asme_files({plate, tube});

    struct Case {
        float material, thickness, second, expected;
    } cases[] = {
        {1150, 4, 0, 1305},   // above the largest plate: the grade for thicker plate
        {1150, 0.2f, 0, 1201},  // below the smallest: the thinner one
        {1150, 1, 0, 1150},   // inside the range: itself
        {1150, 0, 0, 1150},   // no thickness: itself
        {1160, 9, 3, 1162},   // other classes compare the second thickness
        {1160, 9, 0.3f, 1161},
        {1160, 9, 1, 1160},
    };
    for (const Case& c : cases) {
        const Answer a = look(prop::kThicknessMaterial, c.material, 300, c.thickness, c.second);
        EXPECT_EQ(a.value(), c.expected) << c.material << " " << c.thickness;
        EXPECT_EQ(a.temperature, 300.0f);
    }
    // The AD 2000 rules refuse the thinner plate's substitute by the temperature.
    CODE_FAMILY() = 3;
    const Answer thin = look(prop::kThicknessMaterial, 1150, 300, 0.2f);
    EXPECT_EQ(thin.value(), 1201.0f);
    EXPECT_EQ(thin.temperature, 9999.0f);
}

TEST_F(MaterialLookup, Kind12TakesTheThickerMaterialOnlyAndEnMaterialsArePlates) {
    mr::Record en = make_record(24500, 2);
    en.set(4, 20);
    en.set(13, 80);  // mm
    en.set(15, 24510);
    en.set(27, 500);
    asme_files({plate_1150(), en});
    use_units(2);
    look(prop::kGeneral, 1150);  // the EN library has nothing: the file pair used last answers
    Answer a = look(prop::kAboveMaterial, 24500, 20, 100, 0);
    EXPECT_EQ(a.value(), 24510.0f);          // class 20 becomes 51: the plate thickness decides
    a = look(prop::kAboveMaterial, 24500, 20, 10, 0);
    EXPECT_EQ(a.value(), 24500.0f);
}

// A class-165 material thicker than its range with no grade for thicker plate.
TEST_F(MaterialLookup, Class165ThickerThanItsRangeIsWarned) {
    mr::Record r = make_record(1170, 1);
    r.set(4, 165);
    r.set(13, 2);
    r.set(27, 2);
    asme_files({r});
    CURRENT_COMPONENT() = 38;
    look(prop::kThicknessMaterial, 1170, 0, 0, 2.5f);
    EXPECT_EQ(message_lines(), "Message,Warning; 778;38;2.000000; 0;0.000000; 0,0\n");
}

// ASME with input item 1105 = 2: a fraction (0.9 unless item 1106 gives one,
// at most 1) of the room-temperature yield strength, 38 ksi here.
TEST_F(MaterialLookup, YieldBasedAllowableStressOfAsmeRuns) {
    mr::Record bolting = plate_1150();
    bolting.set(1, 1287);
    asme_files({plate_1150(), bolting});
    RAW_INPUT(1105) = 2;

    Answer a = look(prop::kAllowable, 1150, 400);
    EXPECT_FLOAT_EQ(a.value(), 0.9f * 38000.0f);
    EXPECT_EQ(a.temperature, 70.0f);  // the caller sees the room temperature
    RAW_INPUT(1106) = 150;
    EXPECT_FLOAT_EQ(look(prop::kAllowable, 1150, 400).value(), 38000.0f);
    RAW_INPUT(1106) = 80;
    EXPECT_FLOAT_EQ(look(prop::kAllowable, 1150, 400).value(), 0.8f * 38000.0f);
    // Material 1287 keeps its allowable stress at the design temperature.
    a = look(prop::kAllowable, 1287, 400);
    EXPECT_FLOAT_EQ(a.value(), 20000.0f);
    EXPECT_EQ(a.temperature, 70.0f);
    use_units(2);
    EXPECT_EQ(look(prop::kAllowable, 1150, 200).temperature, 20.0f);
}

// The fallback rule under CODAP (code family 2): words 1 to 5 of B_ALWSTR.
// A unit-system-2 record: tensile 485 N/mm2 at 20 C and 470 at 200 C, yield
// 260 and 215: min(485/3.5, 470/3.5, 2/3 260, 2/3 215) = 470/3.5 = 134.29.
TEST_F(MaterialLookup, CodapTakesTheFallbackAllowableStressAndItsRecordWords) {
    mr::Record r = make_record(1150, 2);
    r.set(4, 51);
    r.set(5, 3);
    set_curve(r, 281, -30, 20, 180, 200, {485, 470});
    set_curve(r, 181, -30, 20, 180, 200, {260, 215});
    set_curve(r, 146, -30, 20, 180, 200, {160, 150});  // a curve the family does not take
    asme_files({r});
    use_units(2);
    CODE_FAMILY() = 2;
    const Answer a = look(prop::kAllowable, 1150, 200);
    EXPECT_NEAR(a.value(), 134.2857f, 1e-3f);
    EXPECT_EQ(a.words(2), 2.0f);   // unit system of the record
    EXPECT_EQ(a.words(3), 1.0f);   // price unit
    EXPECT_EQ(a.words(4), 51.0f);  // class
    EXPECT_EQ(a.words(5), 3.0f);   // group
    // Under ASME the same material keeps its own curve.
    CODE_FAMILY() = 1;
    EXPECT_FLOAT_EQ(look(prop::kAllowable, 1150, 200).value(), 150.0f);
}

// SA-240 316L (1127) at 300 F in the shipped library: its own Table 1A
// allowable stress is 12.7 ksi, its Table Y-1 yield 19.0 ksi and Table U
// tensile 64.0 ksi. The fallback of design codes 2 and 4 is the smaller of
// Su/3.5 = 18.29 and 2/3 Sy = 12.667 ksi, below the material's own value;
// design code 3 takes the yield strength itself as K. In SI at 148.89 C the
// same values times 6.894757e-3: 87.334 and 131.0 N/mm2. The strengths are
// there, so nothing is reported; the cap at the material's own allowable
// stress (and message 2047) applies only where a strength is missing.
TEST_F(MaterialLookup, AFallbackNeverExceedsTheMaterialsOwnAllowableStress) {
    struct Case {
        float family, units, temperature, expected, tolerance;
    };
    const Case cases[] = {
        {2, 1, 300.0f, 12666.67f, 0.5f},
        {4, 1, 300.0f, 12666.67f, 0.5f},
        {3, 1, 300.0f, 19000.0f, 0.5f},
        {2, 2, 148.8889f, 87.334f, 0.02f},
        {4, 2, 148.8889f, 87.334f, 0.02f},
        {3, 2, 148.8889f, 131.0f, 0.02f},
    };
    MaterialFolder::use(std::string(QEL_STAGED_INSTALL) + "DAT/PDA/");
    for (const Case& c : cases) {
        use_units(c.units);
        CODE_FAMILY() = c.family;
        CURRENT_COMPONENT() = c.family;
        const float value = look(prop::kAllowable, 1127, c.temperature).value();
        EXPECT_NEAR(value, c.expected, c.tolerance) << c.family << " " << c.units;
        if (c.family != 3) {
            EXPECT_LE(value, c.units == 1 ? 12700.0f : 87.563f) << c.family << " " << c.units;
        }
    }
    EXPECT_EQ(count(";2047;"), 0);
    // Under ASME the material's own value, without a report.
    use_units(1);
    CODE_FAMILY() = 1;
    CURRENT_COMPONENT() = 1;
    EXPECT_FLOAT_EQ(look(prop::kAllowable, 1127, 300.0f).value(), 12700.0f);
    EXPECT_EQ(count(";2047; 1;"), 0);
}

// A batch run (no answers for the boxes) asking for a material that no file
// holds: message 108 (not found) and 922 (no answer) once each, as Error
// lines, and the substitute SA-285 C's 15.7 ksi; a later missing value of the
// run comes from the substitute without a box.
TEST_F(MaterialLookup, BatchRunWithAnUnknownMaterialTakesTheSubstitutesValue) {
    asme_files({substitute_plate()});
    CURRENT_COMPONENT() = 1;
    CURRENT_AREA.area.assign("BCYL");
    EXPECT_FLOAT_EQ(look(prop::kAllowable, 1999, 300).value(), 15700.0f);
    EXPECT_FLOAT_EQ(look(prop::kAllowable, 1999, 300).value(), 15700.0f);  // remembered: no box
    EXPECT_FLOAT_EQ(look(prop::kModulus, 1998, 300).value(), 28.3f);       // boxes off: no box
    EXPECT_EQ(message_lines(),
              "Message,Error; 108; 1;1999.000000; 0;0.000000; 0,0\n"
              "Message,Error; 922; 1;1999.000000; 0;300.000000; 0,0\n");
    EXPECT_EQ(count("Message,Error"), 2);
    EXPECT_EQ(boxes_shown(), 1);
    EXPECT_EQ(PROMPTS_OFF(), 1.0f);
    EXPECT_EQ(CURRENT_AREA.area, FixedText<4>("BCYL"));
    // The box named the material by its number: it has no name.
    const auto shown = host_texts(HOST_CONSOLE);
    ASSERT_GE(shown.size(), 2u);
    EXPECT_NE(shown[1].find("1999"), std::string::npos) << shown[1];
}

// The name a page shows: the material's own, the number of a record the
// files hold without a name, and for a number no file holds a note that
// fits the narrowest material column (23 characters) where a blank would
// read as no material; the run records 108 for it once, as for any look-up.
TEST_F(MaterialLookup, APageNamesAMaterialTheFilesDoNotHold) {
    asme_files({plate_1150()});  // a record without its name texts
    CURRENT_COMPONENT() = 117;
    struct Case {
        float material;
        const char* name;
    };
    const Case cases[] = {
        {0.0f, ""}, {1668.0f, "Graphite"}, {1150.0f, "material 1150"}, {1999.0f, "material 1999 not found"}};
    for (const Case& c : cases) {
        float temperature = 300.0f;
        const FixedText<80> name = material_page_name(c.material, temperature);
        EXPECT_EQ(name, FixedText<80>(c.name)) << c.material;
        EXPECT_LE(name.length(), 23) << c.material;
    }
    EXPECT_EQ(count("Message,Error; 108"), 1);
    EXPECT_EQ(count(";1999.000000;"), 1);
}

TEST_F(MaterialLookup, TheSubstituteWithoutAValueGivesNothingRatherThanAskingWithoutEnd) {
    asme_files({substitute_plate()});
    EXPECT_EQ(look(prop::kAllowable, 1999, 950).value(), 0.0f);  // above SA-285 C's data
    EXPECT_EQ(count("Message,Error; 922"), 1);
}

// Values typed in the box answer the same material, property, temperature
// and unit system for the rest of the run.
TEST_F(MaterialLookup, TypedValuesAreRememberedForTheRun) {
    mr::Record r = plate_1150();
    r.set(181 + 2, 0);  // no yield curve
    asme_files({r, substitute_plate()});
    box_answers("value: 31000\nvalue: none\nvalue: -5\nvalue: 32000\n");
    EXPECT_EQ(look(prop::kYield, 1150, 300).value(), 31000.0f);
    EXPECT_EQ(look(prop::kYield, 1150, 300).value(), 31000.0f);
    EXPECT_EQ(boxes_shown(), 1);
    // Another temperature asks again; answers without a positive number are
    // asked again.
    EXPECT_EQ(look(prop::kYield, 1150, 300.5f).value(), 32000.0f);
    EXPECT_EQ(boxes_shown(), 4);
    // The same value in SI units is not the typed psi value.
    use_units(2);
    look(prop::kYield, 1150, 300);
    EXPECT_EQ(boxes_shown(), 5);
    EXPECT_EQ(count("Message,Error; 922"), 1);
    // A new run remembers nothing.
    reset_run_state();
    use_units(1);
    CODE_FAMILY() = 1;
    MaterialFolder::use(run.root.dir());
    box_answers("value: 33000\n");
    EXPECT_EQ(look(prop::kYield, 1150, 300).value(), 33000.0f);
}

TEST_F(MaterialLookup, YieldStrengthOfTheMaterialRecordsIsNotedForTheListedComponents) {
    mr::Record r = plate_1150();
    r.set(181 + 2, 0);
    asme_files({r});
    CURRENT_COMPONENT() = 11;
    YIELD_FALLBACK(11) = 30000;
    EXPECT_EQ(look(prop::kYield, 1150, 300).value(), 30000.0f);
    CURRENT_COMPONENT() = 2;
    ZDIMY(comp::kFrontHeadCylinder) = 36000;  // the yield strength given for the component
    EXPECT_EQ(look(prop::kYield, 1150, 300).value(), 36000.0f);
    EXPECT_EQ(message_lines(), "Message,Note; 923;11;300.000000; 0;0.000000; 0,0\n");
    EXPECT_EQ(boxes_shown(), 0);
}

// The ASME library tells the highest temperature of its allowable data;
// above it the material is refused (message 757 once per material), never
// asked for.
TEST_F(MaterialLookup, AboveTheLibrarysAllowableDataTheMaterialIsRefused) {
    write_pair(run.install + "DAT/PDA/", "N_ASMEI", "N_ASMEP", {plate_1150(), substitute_plate()});
    std::snprintf(platform_settings()->install_folder, 256, "%s", run.install.c_str());
    platform_settings()->asme_edition_year = 2010;
    CURRENT_COMPONENT() = 1;
    EXPECT_FLOAT_EQ(look(prop::kAllowable, 1150, 600).value(), 19400.0f);
    EXPECT_EQ(look(prop::kAllowable, 1150, 700).value(), 0.0f);
    EXPECT_EQ(look(prop::kAllowable, 1150, 750).value(), 0.0f);
    // A ten-thousandth of a degree past the data's end, as a converted
    // temperature lands: the value at 650 F, and no message.
    EXPECT_FLOAT_EQ(look(prop::kAllowable, 1150, 650.0001f).value(), 18800.0f);
    EXPECT_EQ(look(prop::kAllowable, 1150, 650.002f).value(), 0.0f);
    EXPECT_EQ(message_lines(), "Message,Error; 757; 1;700.000000; 0;650.000000; 0,0\n");
    EXPECT_EQ(boxes_shown(), 0);
}

TEST_F(MaterialLookup, NotesWithoutTheAsmeLibraryLeaveEverythingAsItWas) {
    MATERIAL_RESULT.words(1) = 42;
    MATERIAL_RESULT.text.assign("KEEP");
    CURRENT_AREA.area.assign("ABCD");
    const Answer a = look(prop::kNotes, 1150, 300);
    EXPECT_EQ(a.value(), 42.0f);
    EXPECT_EQ(a.text, FixedText<80>("KEEP"));
    EXPECT_EQ(CURRENT_AREA.area, FixedText<4>("ABCD"));
}

TEST_F(MaterialLookup, DetailTraceWritesTheEntryAndExitLines) {
    asme_files({substitute_plate()});
    TRACE_CONTROL.words.assign("TRACBCYLPROP");
    CURRENT_COMPONENT() = 1;
    CURRENT_AREA.area.assign("BCYL");
    look(prop::kAllowable, 1107, 300);
    const auto lines = host_texts(HOST_CONSOLE);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], " EN PROP   5  1107.   1.   300.00     0.00     0.00" + std::string(21, ' ') + "BCYL");
    EXPECT_EQ(lines[1], " EX PROP   5   1107   1.   300.00 15700.00     0.00     0.00     0.00    0. BCYL");
}

// The box says what is missing, of which material (its name, else its
// number) at which temperature, in which unit, and for which component.
TEST_F(MaterialLookup, TheBoxNamesTheMissingValueTheMaterialAndTheComponent) {
    mr::Record r = plate_1150();
    r.set(181 + 2, 0);
    asme_files({r});
    set_bvoc(75, "Yield strength");
    set_bvoc(85, "is missing for the material:");
    set_bvoc(164, "at");
    set_bvoc(7, "Enter the value, in");
    set_bvoc(186, "Shell cylinder");
    CURRENT_COMPONENT() = 1;
    look(prop::kYield, 1150, 300);
    const std::vector<std::string> expected = {
        "Input box: Yield strength is missing for the material:",
        "Input box: 1150 at 300F",
        "Input box: Enter the value, in psi",
        "Input box: Shell cylinder",
        "Input box: no answer (cancelled).",
    };
    EXPECT_EQ(host_texts(HOST_CONSOLE), expected);
}

}  // namespace
