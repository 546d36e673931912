// The material data layer: file pairs by band, the ten-slot cache, unit and
// price conversion, curves with missing points and their highest
// temperature, texts, and the material-library stand-ins.
#include <gtest/gtest.h>

#include <limits>

#include <cmath>
#include <string>

#include "common/run_reset.h"
#include "material_files_fixture.h"
#include "platform/dulvo.h"
#include "platform/tessin.h"
#include "common/run_texts.h"
#include "run_folders.h"
#include "test_support.h"

namespace mr = material_record;

namespace {

struct Answer {
    MaterialWords words{};
    std::int64_t status = -1;
    FixedText<80> text;
};

Answer ask(float position, std::int64_t material, float temperature, float units = 1, float name_set = 1,
           float price_unit = 1) {
    Answer a;
    const float mode = 0;
    B_MATLIB(position, mode, units, name_set, price_unit, material, temperature, a.words, a.status, a.text);
    return a;
}

// One word of a material record and its value.
struct Word {
    int number;
    float value;
};

// A record of `material` in unit system `units` holding the words given.
mr::Record record_with(int material, int units, std::initializer_list<Word> words) {
    mr::Record r = make_record(material, units);
    for (const Word& w : words) r.set(w.number, w.value);
    return r;
}

class StagedAsmeFiles : public ::testing::Test {
protected:
    void SetUp() override {
        capture_host();
        reset_run_state();
        MaterialFolder::use(std::string(QEL_STAGED_INSTALL) + "DAT/PDA/");
    }
};

// Published values: ASME II-D Table 1A (customary), SA-516 70 plate, 20.0 ksi
// up to 500 F, 19.4 at 600 F, 18.8 at 650 F; Table 1A (metric, 2013 edition),
// SA-516 70 plate, 138 MPa at 150 C (the metric table rounds to whole MPa).
TEST_F(StagedAsmeFiles, Sa516Grade70AllowableStressEqualsTheSectionIIDValues) {
    const Answer us = ask(146, 1109, 300.0f, 1);
    EXPECT_EQ(us.status, 0);
    EXPECT_FLOAT_EQ(us.words(1), 20000.0f);  // psi at 300 F

    const Answer si = ask(146, 1109, 150.0f, 2);
    EXPECT_EQ(si.status, 0);
    EXPECT_NEAR(si.words(1), 138.0f, 0.5f);  // N/mm2 at 150 C (302 F: 20.0 ksi = 137.9)

    const Answer metric = ask(146, 1109, 150.0f, 3);
    EXPECT_NEAR(metric.words(1), 20.0f * 0.70307f, 1e-4f);  // kgf/mm2
}

// Interpolation between tabulated temperatures (hand calculation):
// 625 F lies halfway between 600 F (19.4) and 650 F (18.8): 19.1 ksi;
// 550 F between 500 F (20.0) and 600 F (19.4) across the missing 550 F point:
// 20.0 + (19.4 - 20.0) / 100 * 50 = 19.7 ksi; 350 F across the missing point
// between 300 and 400 F (both 20.0): 20.0 ksi.
TEST_F(StagedAsmeFiles, AllowableStressInterpolatesBetweenTabulatedTemperatures) {
    struct Case {
        float temperature;
        float psi;
    } cases[] = {{625, 19100}, {550, 19700}, {350, 20000}, {600, 19400}, {-20, 20000}, {-50, 20000}};
    for (const auto& c : cases) {
        const Answer a = ask(146, 1109, c.temperature);
        EXPECT_EQ(a.status, 0) << c.temperature;
        EXPECT_NEAR(a.words(1), c.psi, 0.05f) << c.temperature;
    }
}

TEST_F(StagedAsmeFiles, AboveTheHighestTemperatureTheAllowableStressIsZeroWithStatus1) {
    const Answer a = ask(146, 1109, 1050.0f);
    EXPECT_EQ(a.status, 1);
    EXPECT_EQ(a.words(1), 0.0f);
}

TEST_F(StagedAsmeFiles, UnknownMaterialIsNotFound) {
    for (std::int64_t m : {1999, 1108, 11000}) {
        const Answer a = ask(1, m, 70.0f);
        EXPECT_EQ(a.status, 2) << m;
        EXPECT_EQ(a.words(1), 0.0f) << m;
    }
}

TEST_F(StagedAsmeFiles, SinglesAndTextsOfSa516Grade70) {
    const Answer us = ask(1, 1109, 70.0f, 1);
    EXPECT_EQ(us.status, 0);
    EXPECT_EQ(us.words(1), 1109.0f);
    EXPECT_EQ(us.words(4), 51.0f);
    EXPECT_EQ(us.words(20), 38000.0f);  // ksi to psi
    const Answer si = ask(1, 1109, 20.0f, 2);
    EXPECT_NEAR(si.words(20), 38.0f * 6.8947568f, 1e-3f);  // 262 N/mm2
    EXPECT_NEAR(si.words(21), 70.0f * 6.8947568f, 1e-3f);  // 483 N/mm2

    const Answer name = ask(61, 1109, 0.0f);
    EXPECT_EQ(name.text.str(), "SA-516 Gr. 70 plate, carbon steel, K02700");
    const Answer short_name = ask(81, 1109, 0.0f);
    EXPECT_EQ(short_name.text.str(), "SA-516 70");
}

// Gasket data of the second block, ASME VIII-1 Table 2-5.1: spiral-wound
// stainless, m = 3.00, y = 10,000 psi (69 MPa in the metric table; the record
// holds 10.0 ksi, which is 68.95 N/mm2); ring joint of soft iron 5.50 and
// 18,000 psi (124 MPa), column I.
TEST_F(StagedAsmeFiles, GasketFactorsOfTheDefaultAndRingJointGaskets) {
    const Answer us = ask(31, 1320, 70, 1);
    EXPECT_FLOAT_EQ(us.words(1), 3.0f);
    EXPECT_FLOAT_EQ(us.words(2), 10000.0f);
    const Answer si = ask(31, 1320, 20, 2);
    EXPECT_NEAR(si.words(2), 69.0f, 0.5f);
    const Answer ring = ask(31, 1327, 70, 2);
    EXPECT_FLOAT_EQ(ring.words(1), 5.5f);
    EXPECT_NEAR(ring.words(2), 124.0f, 0.5f);
    EXPECT_EQ(ring.words(4), 1.0f);
}

// Moduli, ASME B31.1 Table C-1: carbon steel 28.8 at 200 F and 26.7 at 600 F
// (10^6 psi); 70 F lies between the tabulated -100 F (30.2) and 200 F:
// 30.2 + (28.8 - 30.2) / 300 * 170 = 29.407.
TEST_F(StagedAsmeFiles, ModulusOfCarbonSteelFromTheSharedCurve) {
    EXPECT_NEAR(ask(231, 1109, 200).words(1), 28.8f, 1e-5f);
    EXPECT_NEAR(ask(231, 1211, 600).words(1), 26.7f, 1e-5f);
    EXPECT_NEAR(ask(231, 1109, 70).words(1), 29.4067f, 1e-3f);
    EXPECT_NEAR(ask(231, 1124, 500).words(1), 25.8f, 1e-5f);
}

// Every file opened is read once per record: the cache answers repeats.
TEST_F(StagedAsmeFiles, RepeatedQuestionsAreAnsweredFromTheCacheAndARunStartsEmpty) {
    ask(146, 1109, 300.0f);
    const int after_first = MaterialFolder::reads();
    ask(146, 1109, 400.0f);
    ask(1, 1109, 400.0f, 2);
    ask(1, 1109, 400.0f, 1);
    EXPECT_EQ(MaterialFolder::reads(), after_first);
    reset_run_state();
    MaterialFolder::reads() = 0;
    ask(146, 1109, 300.0f);
    EXPECT_GT(MaterialFolder::reads(), 0);
}

// The engine's own way to its files: the path test and the shared file
// opener over the install folder's DAT/PDA.
TEST(MaterialFilesThroughTheOpener, TheInstalledAsmeFilesAnswerAndAnEmptyInstallFindsNothing) {
    capture_host();
    {
        RunFolders folders;
        set_material_file_reader({nullptr, nullptr});
        RUN_FOLDERS.install.assign(QEL_STAGED_INSTALL);
        const Answer a = ask(146, 1109, 300.0f);
        EXPECT_EQ(a.status, 0);
        EXPECT_FLOAT_EQ(a.words(1), 20000.0f);
        EXPECT_EQ(ask(61, 1109, 0).text.str(), "SA-516 Gr. 70 plate, carbon steel, K02700");
        EXPECT_EQ(ask(1, 1999, 0).status, 2);
    }
    {
        RunFolders empty;  // an install folder without material files
        set_material_file_reader({nullptr, nullptr});
        const Answer a = ask(146, 1109, 300.0f);
        EXPECT_EQ(a.status, 2);
        EXPECT_EQ(a.words(1), 0.0f);
    }
}

// ---------------------------------------------------------------------------
// Small fixture pairs written by the test.
class FixtureFiles : public ::testing::Test {
protected:
    TempFolder folder;
    void SetUp() override {
        capture_host();
        reset_run_state();
        MaterialFolder::use(folder.dir());
    }
};

// Example of the layer's description: a US record whose yield curve has lower
// bound -20, first temperature 100, step 100, highest 300 and values 38, 0,
// 35.1, asked at 250 F: 38 + (35.1 - 38) / 200 * 150 = 35.825 ksi.
TEST_F(FixtureFiles, YieldCurveSkipsTheMissingPointAsTheExampleDoes) {
    mr::Record r = make_record(1500, 1);
    set_curve(r, 181, -20, 100, 100, 300, {38, 0, 35.1f});
    write_pair(folder.dir(), "N_ASMEI", "N_ASMEP", {r});
    struct Case {
        float t;
        std::int64_t status;
        float value;
    } cases[] = {{250, 0, 35825}, {100, 0, 38000}, {50, 0, 38000}, {-40, 0, 38000}, {300, 0, 35100},
                 {301, 1, 0}};
    for (const auto& c : cases) {
        const Answer a = ask(181, 1500, c.t);
        EXPECT_EQ(a.status, c.status) << c.t;
        EXPECT_NEAR(a.words(1), c.value, 0.05f) << c.t;
    }
}

// Missing points are never a property of 0, and the search never leaves the
// curve: a first value missing, nothing tabulated above, no curve at all.
TEST_F(FixtureFiles, MissingPointsAndAbsentCurvesGiveStatus1) {
    mr::Record r = make_record(1501, 1);
    set_curve(r, 146, -20, 100, 50, 300, {0, 15, 15});      // first value missing
    set_curve(r, 181, -20, 100, 50, 1000, {30, 29, 28});     // nothing above 200 F
    write_pair(folder.dir(), "N_ASMEI", "N_ASMEP", {r});
    EXPECT_EQ(ask(146, 1501, 70).status, 1);
    EXPECT_EQ(ask(146, 1501, 70).words(1), 0.0f);
    EXPECT_NEAR(ask(146, 1501, 125).words(1), 0.0f, 0.0f);  // no point at or below 125 F
    EXPECT_NEAR(ask(181, 1501, 175).words(1), 28500.0f, 0.05f);
    EXPECT_EQ(ask(181, 1501, 700).status, 1);
    EXPECT_EQ(ask(181, 1501, 700).words(1), 0.0f);
    EXPECT_EQ(ask(231, 1501, 70).status, 1);                 // no modulus curve
    EXPECT_EQ(ask(281, 1501, 70).words(1), 0.0f);
    // A temperature that is not a number has no point on any curve.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(ask(181, 1501, nan).status, 1);
    EXPECT_EQ(ask(181, 1501, nan).words(1), 0.0f);
}

// Curves that are not strengths give their value at the highest temperature
// above it (status 1); expansion comes per degree, moduli in 10^6 of the
// stress unit, conductivity converted by the curve-group factors.
TEST_F(FixtureFiles, CurveGroupsConvertByTheirOwnFactors) {
    mr::Record us = make_record(1502, 1);
    set_curve(us, 206, -20, 100, 50, 200, {6.5f, 6.6f, 6.7f});    // 10^-6 per F
    set_curve(us, 231, -100, 100, 100, 300, {29.0f, 28.5f, 28.0f}); // 10^6 psi
    set_curve(us, 121, -20, 100, 50, 200, {30.0f, 29.0f, 28.0f});   // Btu/(h ft F)
    mr::Record si = make_record(1503, 2);
    set_curve(si, 231, -50, 20, 50, 220, {200.0f, 0, 0, 0, 180.0f}); // 10^3 N/mm2
    write_pair(folder.dir(), "N_ASMEI", "N_ASMEP", {us, si});

    EXPECT_NEAR(ask(206, 1502, 100).words(1), 6.5e-6f, 1e-12f);
    const Answer hot = ask(206, 1502, 250);
    EXPECT_EQ(hot.status, 1);
    EXPECT_NEAR(hot.words(1), 6.7e-6f, 1e-12f);
    EXPECT_NEAR(ask(206, 1502, (100.0f - 32.0f) / 1.8f, 2).words(1), 6.5f * 1.8e-6f, 1e-11f);  // 100 F in C
    EXPECT_NEAR(ask(231, 1502, 250).words(1), 28.25f, 1e-5f);
    EXPECT_NEAR(ask(231, 1502, 0, 2).words(1), 29.0f * 0.006894757f, 1e-6f);  // 0 C = 32 F
    const Answer hot_modulus = ask(231, 1502, 250, 2);  // 250 C = 482 F, above 300 F
    EXPECT_EQ(hot_modulus.status, 1);
    EXPECT_NEAR(hot_modulus.words(1), 28.0f * 0.006894757f, 1e-6f);
    EXPECT_NEAR(ask(121, 1502, 150).words(1), 29.0f, 1e-5f);
    EXPECT_NEAR(ask(121, 1502, 150, 2).words(1), 28.0f * 1.730735f, 1e-4f);  // 302 F: value at 200 F
    // SI record: 120 C between 20 C (200) and 220 C (180) across three missing points.
    EXPECT_NEAR(ask(231, 1503, 120, 2).words(1), 0.19f, 1e-6f);
    EXPECT_NEAR(ask(231, 1503, 120, 3).words(1), 190.0f * 0.000101972f, 1e-7f);
    EXPECT_NEAR(ask(231, 1503, 248, 1).words(1), 190.0f * 0.145037f, 1e-3f);  // 248 F = 120 C
}

// Density in the run's unit: 0.283 lb/in3 asked in SI gives
// 0.283 * 27680 / 1e9 = 7.833e-6 kg/mm3; an SI record of 7850 kg/m3 asked in
// metric units gives 7.85e-6 kg/mm3 and in US units 7850 * 3.6127e-5 lb/in3.
TEST_F(FixtureFiles, DensityAndLengthsFollowTheUnitTables) {
    const mr::Record us = record_with(1504, 1, {{11, 0.283f}, {12, 0.25f}, {26, 2.0f}, {33, 0.125f}});
    const mr::Record si = record_with(1505, 2, {
        {11, 7850.0f},
        {12, 6.0f},
        {26, 50.0f},
        {32, 69.0f},  // gasket seating stress, N/mm2
        {33, 3.0f},   // gasket thickness, mm
    });
    write_pair(folder.dir(), "N_ASMEI", "N_ASMEP", {us, si});

    EXPECT_NEAR(ask(1, 1504, 0, 2).words(11), 7.833e-6f, 1e-9f);
    EXPECT_NEAR(ask(1, 1504, 0, 2).words(12), 6.35f, 1e-5f);
    EXPECT_NEAR(ask(1, 1504, 0, 2).words(26), 50.8f, 1e-4f);   // a thickness, like word 12
    EXPECT_NEAR(ask(1, 1504, 0, 1).words(11), 0.283f, 1e-7f);
    EXPECT_NEAR(ask(1, 1505, 0, 3).words(11), 7.85e-6f, 1e-10f);  // metric: same as SI
    EXPECT_NEAR(ask(1, 1505, 0, 3).words(12), 6.0f, 1e-6f);
    EXPECT_NEAR(ask(1, 1505, 0, 3).words(26), 50.0f, 1e-5f);
    EXPECT_NEAR(ask(1, 1505, 0, 1).words(11), 7850.0f * 3.6127e-5f, 1e-6f);
    EXPECT_NEAR(ask(1, 1505, 0, 1).words(26), 50.0f * 0.03937f, 1e-5f);
    // Second block: word 32 as a stress, word 33 as a length.
    const Answer us_gasket = ask(31, 1505, 0, 1);
    EXPECT_NEAR(us_gasket.words(2), 69.0f * 145.037f, 0.01f);
    EXPECT_NEAR(us_gasket.words(3), 3.0f * 0.03937f, 1e-6f);
    const Answer metric_gasket = ask(31, 1505, 0, 3);
    EXPECT_NEAR(metric_gasket.words(2), 69.0f * 0.101972f, 1e-5f);
    EXPECT_NEAR(metric_gasket.words(3), 3.0f, 1e-6f);
}

// Asking one slot in turn in two unit systems never compounds the factors.
TEST_F(FixtureFiles, ASlotAskedInSeveralUnitSystemsConvertsFromTheRecordEachTime) {
    const mr::Record r = record_with(1506, 1, {{20, 38.0f}, {10, 2.0f} /* price per lb */});
    write_pair(folder.dir(), "N_ASMEI", "N_ASMEP", {r});
    EXPECT_EQ(ask(1, 1506, 0, 1).words(20), 38000.0f);
    EXPECT_NEAR(ask(1, 1506, 0, 2).words(20), 262.0f, 0.01f);
    EXPECT_EQ(ask(1, 1506, 0, 1).words(20), 38000.0f);
    EXPECT_NEAR(ask(1, 1506, 0, 3).words(20), 38.0f * 0.70307f, 1e-4f);
}

TEST_F(FixtureFiles, TextPositionsFollowTheNameSetAndBlankPastTheRecord) {
    mr::Record r = make_record(1507, 1);
    const std::string text = std::string(80, 'A') + std::string(40, 'B') + std::string(80, 'C') + std::string(40, 'D');
    std::memcpy(r.text, text.data(), 240);
    write_pair(folder.dir(), "N_ASMEI", "N_ASMEP", {r});
    EXPECT_EQ(ask(61, 1507, 0, 1, 1).text.str(), std::string(80, 'A'));
    EXPECT_EQ(ask(61, 1507, 0, 1, 2).text.str(), std::string(80, 'C'));
    EXPECT_EQ(ask(81, 1507, 0, 1, 2).text.view().substr(0, 40), std::string(40, 'D'));
    EXPECT_EQ(ask(111, 1507, 0, 1, 1).text.view().substr(0, 40), std::string(40, 'B'));
    EXPECT_EQ(ask(91, 1507, 0, 1, 1).text.str(), std::string(80, 'C'));
    // 80 characters from character 213: 28 of the record, then blanks.
    EXPECT_EQ(ask(114, 1507, 0).text.str(), std::string(28, 'D'));
    // A short-name answer writes 40 characters and leaves the rest alone.
    Answer a;
    a.text.assign(std::string(80, 'x'));
    const float pos = 81, mode = 0, units = 1, name_set = 1, price_unit = 1, t = 0;
    const std::int64_t m = 1507;
    B_MATLIB(pos, mode, units, name_set, price_unit, m, t, a.words, a.status, a.text);
    EXPECT_EQ(a.text.str(), std::string(40, 'B') + std::string(40, 'x'));
}

TEST_F(FixtureFiles, ElevenMaterialsInTurnEvictTheFirstSlot) {
    std::vector<mr::Record> records;
    for (int m = 1601; m <= 1611; ++m) {
        mr::Record r = make_record(m, 1);
        r.set(4, 51.0f);
        records.push_back(r);
    }
    write_pair(folder.dir(), "N_ASMEI", "N_ASMEP", records);
    for (int m = 1601; m <= 1610; ++m) ask(4, m, 0);
    const int reads_ten = MaterialFolder::reads();
    ask(4, 1601, 0);  // still cached
    EXPECT_EQ(MaterialFolder::reads(), reads_ten);
    ask(4, 1611, 0);  // eleventh: replaces slot 1
    ask(4, 1601, 0);  // read again
    EXPECT_EQ(MaterialFolder::reads(), reads_ten + 2);
}

TEST_F(FixtureFiles, ARecordThatCannotBeReadIsAFailureNotAnAnswer) {
    write_pair(folder.dir(), "N_ASMEI", "N_ASMEP", {make_record(1508, 1)});
    MaterialFolder::fail_reads() = true;
    const Answer a = ask(1, 1508, 0);
    EXPECT_EQ(a.status, 2);
    EXPECT_EQ(a.words(1), 0.0f);
}

TEST_F(FixtureFiles, MissingFilesAreNotFound) {
    EXPECT_EQ(ask(1, 1109, 0).status, 2);      // no index file
    write_pair(folder.dir(), "N_ASMEI", "N_ASMEP", {make_record(1509, 1)});
    std::filesystem::remove(folder.file("N_ASMEP.PDA"));
    EXPECT_EQ(ask(1, 1509, 0).status, 2);      // index without its data file
}

// Bands: the caller's material picks the pair; 9000-9200 the private pair of
// 200 keys; a material in no band is looked for in the pair used last.
TEST(MaterialBands, EveryBandNamesItsFilePair) {
    struct Case {
        std::int64_t material;
        const char* index;
    } cases[] = {{1000, "N_ASMEI"},  {11999, "N_ASMEI"}, {2100, "N_CODAPI"},  {3999, "N_QELI"},
                 {13500, "N_QELI"},  {4999, "N_JISI"},   {5999, "NAS2290I"},  {9000, "N_PRIVI"},
                 {9200, "N_PRIVI"},  {9201, "N_MolvaI"}, {9400, "N_MolvaI"}};
    for (const auto& c : cases) {
        const MaterialFilePair* p = material_file_pair(c.material);
        ASSERT_NE(p, nullptr) << c.material;
        EXPECT_STREQ(p->index, c.index) << c.material;
    }
    EXPECT_EQ(material_file_pair(9000)->keys, 200);
    EXPECT_EQ(material_file_pair(9000)->index_bytes, 400);
    for (std::int64_t m : {999, 6000, 8999, 9401, 24500, 27000}) EXPECT_EQ(material_file_pair(m), nullptr) << m;
}

TEST_F(FixtureFiles, PrivateAndMolvaPairsAndTheLastPairUsed) {
    write_pair(folder.dir(), "N_PRIVI", "N_PRIVP", {record_with(9100, 1, {{4, 51.0f}})}, 400);
    write_pair(folder.dir(), "N_MolvaI", "N_MolvaP", {record_with(24500, 2, {{4, 20.0f}})});
    // Before any pair is used an EN material that Dulvo does not know is not found.
    EXPECT_EQ(ask(1, 24500, 0).status, 2);
    EXPECT_EQ(ask(4, 9100, 0).words(1), 51.0f);
    EXPECT_EQ(ask(1, 24500, 0).status, 2);     // last pair: the private one
    ask(1, 9300, 0);                           // loads the Molva pair's keys
    const Answer en_answer = ask(4, 24500, 0); // Dulvo says not found: pair used last
    EXPECT_EQ(en_answer.status, 0);
    EXPECT_EQ(en_answer.words(1), 20.0f);
}

// Price: converted to the run's price unit and mass unit; a record without a
// price takes that of its price reference, its other words its own.
TEST_F(FixtureFiles, PriceRuleAndExchangeRates) {
    mr::Record a = record_with(2100, 1, {{4, 51.0f}, {19, 2200.0f}, {20, 30.0f}});
    const mr::Record b = record_with(2200, 1, {{4, 51.0f}, {10, 2.0f}, {20, 50.0f}});
    const mr::Record c = record_with(2300, 1, {{4, 2.0f} /* priced per length */, {10, 3.0f}});
    write_pair(folder.dir(), "N_CODAPI", "N_CODAPP", {a, b, c});
    // N_STDLAB: rate of price unit 2 (word 121) replaced by 1.25.
    std::string stdlab(800, '\0');
    const float rate2 = 1.25f;
    std::memcpy(stdlab.data() + 4 * 120, &rate2, 4);
    write_file(folder.file("N_STDLAB.PDA"), stdlab);

    const Answer first = ask(1, 2100, 0, 1, 1, 1);
    EXPECT_EQ(first.words(1), 2100.0f);
    EXPECT_EQ(first.words(20), 30000.0f);
    EXPECT_FLOAT_EQ(first.words(10), 2.0f);
    EXPECT_FLOAT_EQ(material_exchange_rate(2), 1.25f);
    EXPECT_FLOAT_EQ(material_exchange_rate(3), 5.9f);
    // SI run in price unit 2: 2.0 per lb * 1.25 / 1 * 2.2046 per kg.
    EXPECT_NEAR(ask(1, 2200, 0, 2, 1, 2).words(10), 2.0f * 1.25f * 2.2046f, 1e-5f);
    // Per length: 3.0 per ft * 3.281 per m.
    EXPECT_NEAR(ask(1, 2300, 0, 2, 1, 1).words(10), 3.0f * 3.281f, 1e-5f);
    // The price unit of a later run converts again from the record.
    EXPECT_NEAR(ask(1, 2200, 0, 2, 1, 1).words(10), 2.0f * 2.2046f, 1e-5f);
    // Price reference 0: word 10 stays 0.
    a.set(19, 0.0f);
    write_pair(folder.dir(), "N_CODAPI", "N_CODAPP", {a, b, c});
    reset_run_state();
    EXPECT_EQ(ask(1, 2100, 0).words(10), 0.0f);
    // A price reference not in the file: status 2 with the first pass's words.
    a.set(19, 2900.0f);
    write_pair(folder.dir(), "N_CODAPI", "N_CODAPP", {a, b, c});
    reset_run_state();
    const Answer missing = ask(1, 2100, 0);
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.words(1), 2100.0f);
}

// ---------------------------------------------------------------------------
// The ASME library stand-in answers from the same data: a run with an ASME
// data edition year and one without give the same properties.
TEST_F(StagedAsmeFiles, ARunWithAndWithoutTheAsmeEditionYearGivesTheSameProperties) {
    platform_settings()->asme_edition_year = 0;
    std::snprintf(platform_settings()->install_folder, 256, "%s", QEL_STAGED_INSTALL);
    struct Question {
        float position;
        std::int64_t material;
        float temperature;
        float units;
    } questions[] = {{1, 1109, 70, 1},   {1, 1109, 20, 2},   {146, 1109, 300, 1}, {146, 1109, 150, 2},
                     {146, 1109, 625, 1}, {146, 1109, 1200, 1}, {181, 1107, 70, 1}, {281, 1107, 20, 3},
                     {1, 1107, 20, 3},   {146, 1234, 70, 1}};
    std::vector<Answer> own;
    for (const auto& q : questions) own.push_back(ask(q.position, q.material, q.temperature, q.units));
    const int own_reads = MaterialFolder::reads();
    platform_settings()->asme_edition_year = 2010;
    for (std::size_t i = 0; i < std::size(questions); ++i) {
        const auto& q = questions[i];
        const Answer lib = ask(q.position, q.material, q.temperature, q.units);
        EXPECT_EQ(lib.status, own[i].status) << i;
        for (int w = 1; w <= 30; ++w) {
            // The library alone also tells where its allowable stresses end
            // (and, in the general data, the material's highest temperature).
            if ((q.position == 146 || q.position == 1) && w == 30) continue;
            EXPECT_EQ(lib.words(w), own[i].words(w)) << i << " word " << w;
        }
    }
    // SA-516 70 (ASME II-D Table 1A): allowable stresses up to 1000 F (537.78 C).
    EXPECT_EQ(ask(146, 1109, 300, 1).words(30), 1000.0f);
    EXPECT_NEAR(ask(146, 1109, 150, 2).words(30), 537.78f, 0.01f);
    EXPECT_EQ(ask(1, 1109, 0, 1).words(30), 1000.0f);
    EXPECT_NEAR(ask(1, 1109, 0, 2).words(30), 537.78f, 0.01f);
    EXPECT_EQ(MaterialFolder::reads(), own_reads);  // the library answered alone
    const Answer lib_name = ask(61, 1109, 0);
    EXPECT_EQ(lib_name.text.str(), "SA-516 Gr. 70 plate, carbon steel, K02700");
}

TEST(MaterialLibraryStandIns, EnAndJisLibrariesAnswerNotFoundAndTessinKeepsTheDivision) {
    const float pos = 1, mode = 0, units = 1, price = 1, t = 0;
    const std::int64_t m = 24500;
    float result[30] = {7};
    std::int64_t status = 0;
    char text[80];
    DULVO_PROP(&pos, &mode, &units, &price, &m, &t, result, &status, text, 4);
    EXPECT_EQ(status, 3);
    EXPECT_EQ(result[0], 7.0f);
    const float division = 2;
    TESSIN_SETVESSELDIVCLASSASME(&division);
    EXPECT_EQ(tessin_vessel_division_class(), 2.0f);
    std::int64_t chart_status = 9;
    TESSIN_EPCHR(&m, &t, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &chart_status);
    EXPECT_EQ(chart_status, 0);
}

}  // namespace
