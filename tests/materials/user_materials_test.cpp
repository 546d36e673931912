// User materials 480..499: the material-entry box and the FORT54 records of
// the run, the values asked for once per temperature, the gasket data, and
// the substitute material when a box gets no answer.
#include <gtest/gtest.h>

#include <string>

#include "common/component_master.h"
#include "common/prompt_words.h"
#include "lookup_fixture.h"
#include "materials/user_materials.h"
#include "services/file_units.h"

namespace mr = material_record;
using namespace lookup_test;

namespace {

// One record of FORT54 as the file holds it.
struct UserRecord {
    std::string name;
    float words[81] = {};  // 1-based
};

class UserMaterials : public LookupRun {
protected:
    void SetUp() override {
        LookupRun::SetUp();
        asme_files({substitute_plate()});
    }
    // The file as the run leaves it: the records its unit holds written.
    std::string fort54() {
        EXPECT_EQ(write_held_records(), kIoOk);
        return read_file(run.temp + "EXCHAN54.TMP");
    }
    UserRecord record(int n) {
        const std::string bytes = fort54();
        UserRecord r;
        const std::size_t at = static_cast<std::size_t>(n - 1) * kUserRecordBytes;
        if (bytes.size() < at + kUserRecordBytes) return r;
        r.name = bytes.substr(at, 24);
        for (int w = 1; w <= 80; ++w)
            r.words[w] = mr::get_le_float(reinterpret_cast<const unsigned char*>(bytes.data()) + at + 24 + 4 * (w - 1));
        return r;
    }
    void entry_mode() {
        const float none = 0.0f;
        B_PROPDM(0, none, none, UNIT_SYSTEM());
    }
    int entries_shown() {
        int n = 0;
        for (const std::string& line : host_texts(HOST_CONSOLE))
            if (line.rfind("Material-entry box for material", 0) == 0) ++n;
        return n;
    }
};

// Materials 480 and 485 on two components: one box each, in component order,
// records 1 and 6 of 344 bytes (24-character name, 80 little-endian reals).
TEST_F(UserMaterials, EntryModeWritesOneRecordPerMaterialOnce) {
    ZMAT(comp::kShell) = 480;
    ZMAT(comp::kTubes) = 485;
    ZMAT(slot::kExchanger) = 482;  // a configuration slot, not a component
    box_answers(
        "entry: TEST PLATE A | 5 | 1 | 1.5 | 0.283 | 201\n"
        "entry: TEST TUBE B | 1 | 3 | 4.25 | 0.29 | 0\n");
    entry_mode();
    entry_mode();
    EXPECT_EQ(entries_shown(), 2);
    EXPECT_EQ(fort54().size(), 6u * 344u);

    const UserRecord a = record(1);
    EXPECT_EQ(a.name, "TEST PLATE A            ");
    EXPECT_EQ(a.words[62], 1.5f);    // price
    EXPECT_EQ(a.words[64], 0.283f);  // density, lb/in3
    EXPECT_EQ(a.words[65], 1.0f);    // group
    EXPECT_EQ(a.words[66], 51.0f);   // type 5: plate class
    EXPECT_EQ(a.words[78], 201.0f);  // chart code
    EXPECT_EQ(a.words[80], 480.0f);
    for (int w = 1; w <= 60; ++w) EXPECT_EQ(a.words[w], 0.0f) << w;
    const UserRecord b = record(6);
    EXPECT_EQ(b.name, "TEST TUBE B             ");
    EXPECT_EQ(b.words[66], 2.0f);  // type 1: tube class
    EXPECT_EQ(b.words[65], 3.0f);
    EXPECT_EQ(b.words[80], 485.0f);

    // Once the output driver marks the entry done, nothing is asked.
    ZMAT(comp::kFrontHeadCylinder) = 490;
    RUN_CONTROL(rc::kUserMaterialsDone) = 1;
    entry_mode();
    EXPECT_EQ(entries_shown(), 2);
}

TEST_F(UserMaterials, DensityInSiIsEnteredInKgPerCubicMetre) {
    use_units(2);
    ZMAT(comp::kShell) = 481;
    box_answers("entry: SI PLATE | 5 | 1 | 3.3 | 7833 | 0\n");
    entry_mode();
    EXPECT_FLOAT_EQ(record(2).words[64], 7.833e-6f);  // kg/mm3
    EXPECT_FLOAT_EQ(look(prop::kGeneral, 481).words(mres::kDensity), 7.833e-6f);
}

TEST_F(UserMaterials, GeneralDataAnswers) {
    box_answers(
        "entry: GROUP 8 | 4 | 8 | 2 | 0.3 | 0\n"
        "entry: GROUP 2 | 9 | 2 | 2 | 0.3 | 0\n");
    Answer a = look(prop::kGeneral, 490);
    EXPECT_EQ(a.value(), 490.0f);
    EXPECT_EQ(a.words(mres::kClass), 25.0f);  // type 4: bolting
    EXPECT_EQ(a.words(mres::kGroup), 8.0f);
    EXPECT_EQ(a.words(mres::kThicknessLimit), 0.0f);
    EXPECT_FLOAT_EQ(a.words(mres::kPoisson), 0.3f);
    a = look(prop::kGeneral, 491);
    EXPECT_EQ(a.words(mres::kClass), 102.0f);
    EXPECT_FLOAT_EQ(a.words(mres::kThicknessLimit), 1.25f);
    use_units(2);
    EXPECT_FLOAT_EQ(look(prop::kGeneral, 491).words(mres::kThicknessLimit), 31.75f);
    for (std::int64_t kind : {prop::kLongName, prop::kShortName, prop::kLongName2})
        EXPECT_EQ(look(kind, 491).text, FixedText<80>("GROUP 2")) << kind;
    EXPECT_EQ(look(prop::kThicknessMaterial, 491, 0, 9, 9).value(), 491.0f);
    EXPECT_EQ(look(prop::kConductivity, 491, 300).value(), 0.0f);
    EXPECT_EQ(boxes_shown(), 0);
}

// Each value is asked once per temperature and kept in its column.
TEST_F(UserMaterials, ValuesAreAskedOncePerTemperature) {
    box_answers("entry: USER 1 | 5 | 1 | 1 | 0.28 | 0\nvalue: 17500\nvalue: 17000\n");
    EXPECT_EQ(look(prop::kAllowable, 480, 300).value(), 17500.0f);
    EXPECT_EQ(look(prop::kAllowable, 480, 300).value(), 17500.0f);
    EXPECT_EQ(boxes_shown(), 1);
    EXPECT_EQ(look(prop::kAllowable, 480, 400).value(), 17000.0f);
    const UserRecord r = record(1);
    EXPECT_EQ(r.words[1], 300.0f);
    EXPECT_EQ(r.words[11], 17500.0f);
    EXPECT_EQ(r.words[2], 400.0f);
    EXPECT_EQ(r.words[12], 17000.0f);
    EXPECT_EQ(message_lines(), "");
}

// SI entries above the size of their unit are taken in the larger one:
// stresses above 5000 as kPa, moduli above 10 as N/mm2 (for 10^6 N/mm2 x
// 1000); expansion coefficients never; US entries never.
TEST_F(UserMaterials, LargeSiEntriesAreScaled) {
    use_units(2);
    box_answers(
        "entry: SI | 5 | 1 | 1 | 7850 | 0\n"
        "value: 138000\nvalue: 5000\nvalue: 200\nvalue: 12\nvalue: 240000\n");
    EXPECT_FLOAT_EQ(look(prop::kAllowable, 480, 150).value(), 138.0f);
    EXPECT_FLOAT_EQ(look(prop::kAllowable, 480, 200).value(), 5000.0f);
    EXPECT_FLOAT_EQ(look(prop::kModulus, 480, 150).value(), 0.2f);
    EXPECT_FLOAT_EQ(look(prop::kExpansion, 480, 150).value(), 12.0f);
    use_units(1);
    EXPECT_FLOAT_EQ(look(prop::kYield, 480, 300).value(), 240000.0f);
}

// The first cancelled box of the run: message 922 once, the substitute's
// value stored like an entered one; the material-entry box still asks.
TEST_F(UserMaterials, ACancelledBoxStoresTheSubstitutesValue) {
    box_answers("entry: USER 1 | 5 | 1 | 1 | 0.28 | 0\nvalue: cancel\nentry: USER 2 | 5 | 1 | 1 | 0.28 | 0\n");
    CURRENT_COMPONENT() = 1;
    EXPECT_EQ(look(prop::kAllowable, 480, 300).value(), 15700.0f);  // SA-285 C at 300 F
    EXPECT_EQ(look(prop::kAllowable, 480, 300).value(), 15700.0f);
    EXPECT_EQ(record(1).words[11], 15700.0f);
    EXPECT_FLOAT_EQ(look(prop::kModulus, 481, 300).value(), 28.3f);
    EXPECT_EQ(entries_shown(), 2);
    EXPECT_EQ(boxes_shown(), 1);
    EXPECT_EQ(message_lines(), "Message,Error; 922; 1;480.000000; 0;300.000000; 0,0\n");
}

// A batch run: the material-entry box gets no answer either; the material
// takes the substitute's general data.
TEST_F(UserMaterials, AnUnansweredEntryTakesTheSubstitutesGeneralData) {
    const Answer a = look(prop::kGeneral, 485);
    EXPECT_EQ(a.value(), 485.0f);
    EXPECT_EQ(a.words(mres::kClass), 51.0f);
    EXPECT_EQ(a.words(mres::kGroup), 1.0f);
    EXPECT_EQ(record(6).name, std::string(24, ' '));
    EXPECT_EQ(count("Message,Error; 922"), 1);
}

TEST_F(UserMaterials, AnEleventhTemperatureTakesTheLastColumnCleared) {
    std::string answers = "entry: USER | 5 | 1 | 1 | 0.28 | 0\n";
    for (int k = 1; k <= 13; ++k) answers += "value: " + std::to_string(1000 * k) + "\n";
    box_answers(answers);
    for (int k = 1; k <= 10; ++k) look(prop::kAllowable, 480, 100.0f * k);
    EXPECT_EQ(look(prop::kYield, 480, 1000).value(), 11000.0f);
    EXPECT_EQ(look(prop::kAllowable, 480, 1100).value(), 12000.0f);
    const UserRecord r = record(1);
    EXPECT_EQ(r.words[10], 1100.0f);
    EXPECT_EQ(r.words[20], 12000.0f);
    EXPECT_EQ(r.words[40], 0.0f);  // the yield at 1000 belonged to the old column
    EXPECT_EQ(look(prop::kYield, 480, 1100).value(), 13000.0f);
    EXPECT_EQ(boxes_shown(), 13);
}

// Gasket data: factor m, seating stress y, a third value and the facing
// column, which must be 1 or 2.
TEST_F(UserMaterials, GasketDataAreCheckedAndAskedAgain) {
    box_answers(
        "entry: GASKET | 3 | 0 | 1 | 0.1 | 0\n"
        "value: 1, 2, 3, 5\n"
        "value: 2.75, 3700, 0.4, 2\n");
    CURRENT_COMPONENT() = 31;
    const Answer a = look(prop::kSecondBlock, 486);
    EXPECT_FLOAT_EQ(a.words(1), 2.75f);
    EXPECT_FLOAT_EQ(a.words(2), 3700.0f);
    EXPECT_FLOAT_EQ(a.words(3), 0.4f);
    EXPECT_FLOAT_EQ(a.words(4), 2.0f);
    EXPECT_EQ(message_lines(), "Message,Warning; 327;31;5.000000; 0;0.000000; 0,0\n");
    const UserRecord r = record(7);
    EXPECT_FLOAT_EQ(r.words[69], 2.75f);
    EXPECT_FLOAT_EQ(r.words[68], 3700.0f);
    EXPECT_FLOAT_EQ(look(prop::kSecondBlock, 486).words(2), 3700.0f);
    EXPECT_EQ(boxes_shown(), 2);
}

TEST_F(UserMaterials, SubstituteGasketDataAreTakenAsTheyAre) {
    box_answers("entry: GASKET | 3 | 0 | 1 | 0.1 | 0\n");
    CURRENT_COMPONENT() = 31;
    const Answer a = look(prop::kSecondBlock, 486);  // SA-285 C has no gasket data
    EXPECT_EQ(a.words(4), 0.0f);
    look(prop::kSecondBlock, 486);
    EXPECT_EQ(count("Message,Warning; 327"), 1);
    EXPECT_EQ(count("Message,Error; 922"), 1);
}

TEST_F(UserMaterials, Ad2000GasketDataAreSixValues) {
    CODE_FAMILY() = 3;
    box_answers("entry: GASKET | 3 | 0 | 1 | 0.1 | 0\nvalue: 1, 2, 3, 4, 5, 6\n");
    const Answer a = look(prop::kSecondBlock, 487);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(a.words(6 + k), static_cast<float>(k)) << k;
    // Words 1..4 as every later look-up gives them: record words 69, 68, 70, 71.
    EXPECT_EQ(a.words(1), 3.0f);
    EXPECT_EQ(a.words(2), 2.0f);
    EXPECT_EQ(a.words(3), 4.0f);
    EXPECT_EQ(a.words(4), 5.0f);
    const Answer again = look(prop::kSecondBlock, 487);
    for (int w = 1; w <= 12; ++w) EXPECT_EQ(again.words(w), a.words(w)) << w;
    EXPECT_EQ(boxes_shown(), 1);
}

}  // namespace
