// The shipped material sets beyond Division 1: the Division 2 Class 2
// allowable stresses of the ASME set (Section II Part D Table 5A) read in a
// run of that class, with the highest temperature the record checks take
// from them, and the EN set the EN material library answers (EN 10028-2
// plates and EN 10216-2 seamless tubes per thickness band).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/component_master.h"
#include "common/material_records_block.h"
#include "common/raw_input.h"
#include "lookup_fixture.h"
#include "materials/material_records.h"
#include "platform/dulvo.h"
#include "platform/tessin.h"

using namespace lookup_test;

namespace {

struct Piece {
    MaterialWords words{};
    std::int64_t status = -1;
    FixedText<80> text;
};

Piece piece(float position, std::int64_t material, float temperature, float units) {
    Piece p;
    const float mode = 0, name_set = 1, price_unit = 1;
    B_MATLIB(position, mode, units, name_set, price_unit, material, temperature, p.words, p.status, p.text);
    return p;
}

class ShippedSets : public LookupRun {
protected:
    void SetUp() override {
        LookupRun::SetUp();
        RAW_INPUT_BLOCK = {};
        MaterialFolder::use(std::string(QEL_STAGED_INSTALL) + "DAT/PDA/");
        std::snprintf(platform_settings()->install_folder, sizeof platform_settings()->install_folder, "%s",
                      QEL_STAGED_INSTALL);
        platform_settings()->asme_edition_year = 0;
    }
    void TearDown() override {
        RAW_INPUT_BLOCK = {};
        platform_settings()->asme_edition_year = 0;
        LookupRun::TearDown();
    }
    static void division_code(float code) {
        RAW_INPUT(in::kDivisionClass) = code;
        const float division_class = vessel_division_class();
        TESSIN_SETVESSELDIVCLASSASME(&division_class);
    }
};

constexpr std::int64_t kSa516 = 1109, kSa105 = 1211, kSa240_316L = 1127, kSa179 = 1403, kSa193B7 = 1159;

// ASME II-D Table 5A (2025, customary), SA-516 70: 22.4 ksi at 300 F, 23.2 at
// 200 F, 18.8 at 650 F; SA-105 21.2 at 300 F; SA-240 316L 16.7 up to 300 F.
// Division 1 (Table 1A): SA-516 70 20.0 ksi to 500 F. In SI at 150 C
// (302 F): 22.4 + (22.1 - 22.4) x 2 / 50 = 22.388 ksi = 22.388 x 6.8947568
// = 154.36 N/mm2.
TEST_F(ShippedSets, Division2Class2ReadsTable5AAndOtherClassesTable1A) {
    const struct {
        float code;
        std::int64_t material;
        float temperature, units, expected, tolerance;
    } cases[] = {
        {3, kSa516, 300, 1, 22400, 0.5f},   {3, kSa516, 200, 1, 23200, 0.5f},   {3, kSa516, 650, 1, 18800, 0.5f},
        {4, kSa516, 300, 1, 22400, 0.5f},   {3, kSa105, 300, 1, 21200, 0.5f},   {3, kSa240_316L, 250, 1, 16700, 0.5f},
        {3, kSa516, 150, 2, 154.36f, 0.01f}, {2, kSa516, 300, 1, 20000, 0.5f},  {1, kSa516, 300, 1, 20000, 0.5f},
        {2, kSa516, 150, 2, 137.895f, 0.01f},
        // No Table 5A line: the Division 1 values (SA-179 13.4 ksi, Table 1A;
        // SA-193 B7 25.0 ksi, Table 3).
        {3, kSa179, 300, 1, 13400, 0.5f},   {3, kSa193B7, 300, 1, 25000, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " " + std::to_string(c.material) + " at " + std::to_string(c.temperature));
        division_code(c.code);
        const Piece own = piece(146, c.material, c.temperature, c.units);
        EXPECT_EQ(own.status, 0);
        EXPECT_NEAR(own.words(1), c.expected, c.tolerance);
        // The ASME library stand-in answers the same.
        platform_settings()->asme_edition_year = 2025;
        const Piece library = piece(146, c.material, c.temperature, c.units);
        platform_settings()->asme_edition_year = 0;
        EXPECT_EQ(library.status, 0);
        EXPECT_EQ(library.words(1), own.words(1));
    }
    // Above the transcribed 650 F a Class 2 run has no value (the curve's end),
    // where Table 1A goes on to 1000 F.
    division_code(3);
    EXPECT_EQ(piece(146, kSa516, 700, 1).words(1), 0.0f);
    EXPECT_EQ(piece(146, kSa516, 700, 1).status, 1);
    division_code(2);
    EXPECT_NEAR(piece(146, kSa516, 700, 1).words(1), 18100.0f, 0.5f);
}

// The highest temperature of the general data (word 30) is that of the
// allowable stresses the run reads: 650 F (343.33 C) for a Table 5A grade in
// Class 2, none for a grade without a line, 1000 F (537.78 C) of Table 1A
// otherwise.
TEST_F(ShippedSets, HighestTemperatureFollowsTheDivisionsAllowables) {
    const struct {
        float code;
        std::int64_t material;
        float units, expected;
    } cases[] = {
        {3, kSa516, 1, 650.0f}, {3, kSa516, 2, 343.333f}, {3, kSa179, 1, 0.0f}, {3, kSa193B7, 1, 0.0f},
        {2, kSa516, 1, 1000.0f}, {1, kSa516, 2, 537.778f}, {2, kSa179, 1, 900.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " " + std::to_string(c.material));
        division_code(c.code);
        EXPECT_NEAR(piece(1, c.material, 0, c.units).words(30), c.expected, 0.01f);
        platform_settings()->asme_edition_year = 2025;
        EXPECT_NEAR(piece(1, c.material, 0, c.units).words(30), c.expected, 0.01f);
        platform_settings()->asme_edition_year = 0;
    }
}

// The record checks of a Class 2 run: the SA-516 70 shell has Table 5A
// values and records nothing; the SA-179 tubes have no Table 5A line and
// record Error 969 (class value 2). Both are kept for the report's first
// page, the tubes as falling back to Division 1. In Class 1 neither records
// 969.
TEST_F(ShippedSets, AGradeWithoutATable5ALineRecords969) {
    CODE_FAMILY() = 1;
    DESIGN_CODE() = 1;
    UNIT_SYSTEM_SLOT() = 1;
    EXCHANGER_TYPE() = 1;
    ZNO(slot::kShellSide) = 300;
    ZNO(slot::kTubeSide) = 400;
    ZMAT(comp::kShell) = kSa516;
    ZMAT(comp::kTubes) = kSa179;
    RAW_INPUT(1109) = 2;
    division_code(3);
    B_MATREC();
    EXPECT_EQ(count("Message,Error; 969;38;1403.000000; 0;2.000000"), 1);
    EXPECT_EQ(count("; 969;"), 1);
    EXPECT_NEAR(MATERIAL_RECORDS.cylinders(1).allowable, 22400.0f, 0.5f);  // Table 5A at 300 F
    EXPECT_NEAR(MATERIAL_RECORDS.tubes.allowable, 13400.0f, 0.5f);         // Table 1A at 400 F
    ASSERT_EQ(MATERIAL_RECORDS.checked_count, 2);
    EXPECT_EQ(MATERIAL_RECORDS.checked(1).material, kSa516);
    EXPECT_TRUE(MATERIAL_RECORDS.checked(1).own_division);
    EXPECT_EQ(MATERIAL_RECORDS.checked(2).material, kSa179);
    EXPECT_FALSE(MATERIAL_RECORDS.checked(2).own_division);

    // Class 1: Table 1A for both, each with its highest temperature.
    division_code(2);
    B_MATREC();
    EXPECT_NEAR(MATERIAL_RECORDS.cylinders(1).allowable, 20000.0f, 0.5f);
    ASSERT_EQ(MATERIAL_RECORDS.checked_count, 2);
    EXPECT_TRUE(MATERIAL_RECORDS.checked(1).own_division);
    EXPECT_TRUE(MATERIAL_RECORDS.checked(2).own_division);
}

// EN 10028-2 P235GH plate (../shared/data/en-materials): ReH 235 N/mm2 up to
// 16 mm and 225 over 16 to 40 mm at room temperature; Rp0.2 167 and 160 at
// 250 C; between 20 C and the first point, 50 C (227 and 218), on the line:
// at 35 C 235 + (227 - 235) x 15 / 30 = 231. In US units 250 C is 482 F and
// 167 N/mm2 = 167 x 145.037 = 24221.2 psi. Rm min 360 at room temperature.
TEST_F(ShippedSets, EnPlateStrengthAtRoomTemperatureAndAt250CForTwoBands) {
    const struct {
        std::int64_t material;
        float position, temperature, units, expected, tolerance;
    } cases[] = {
        {24101, 181, 20, 2, 235, 1e-3f}, {24101, 181, 250, 2, 167, 1e-3f}, {24102, 181, 20, 2, 225, 1e-3f},
        {24102, 181, 250, 2, 160, 1e-3f}, {24101, 181, 35, 2, 231, 1e-3f},  {24101, 181, 482, 1, 24221.2f, 0.5f},
        {24101, 281, 20, 2, 360, 1e-3f},  {24102, 281, 20, 2, 360, 1e-3f},
        // EN 10216-2 16Mo3 tube: ReH 280 at room temperature, Rp0.2 243 at
        // 100 C (single source), 224 at 200 C and 146 at 500 C; at 60 C on
        // the line from 280 (20 C) to 243: 280 - 37 x 40/80 = 261.5; nothing
        // above 500 C.
        {24211, 181, 20, 2, 280, 1e-3f}, {24211, 181, 200, 2, 224, 1e-3f}, {24211, 181, 500, 2, 146, 1e-3f},
        {24211, 181, 100, 2, 243, 1e-3f}, {24211, 181, 60, 2, 261.5f, 1e-3f}, {24211, 181, 550, 2, 0, 0},
        // P355GH plate: room temperature only.
        {24111, 181, 20, 2, 355, 1e-3f}, {24111, 181, 100, 2, 0, 0},      {24111, 281, 20, 2, 510, 1e-3f},
        // No allowable-stress curve: answered as 0.
        {24101, 146, 100, 2, 0, 0},      {24201, 181, 20, 2, 235, 1e-3f},
        // ASME II-D (metric) Table TM-1, carbon steels C <= 0.30 %: 198 x
        // 10^3 N/mm2 at 100 C, in 10^6 N/mm2 0.198; at 375 C between 179 and
        // 171: 175 -> 0.175. Material Group A (16Mo3): 183 at 300 C. Table
        // TE-1 Group 1, coefficient B: 12.7 x 10^-6 per C at 200 C; at 262.5 C
        // halfway between 13.0 (250 C) and 13.2 (275 C): 13.1 x 10^-6.
        {24101, 231, 100, 2, 0.198f, 1e-6f}, {24101, 231, 375, 2, 0.175f, 1e-6f}, {24211, 231, 300, 2, 0.183f, 1e-6f},
        {24101, 206, 200, 2, 12.7e-6f, 1e-11f}, {24201, 206, 262.5f, 2, 13.1e-6f, 1e-11f},
        // In a US run: 192 x 10^3 N/mm2 at 200 C (392 F) = 192 x 0.145037 =
        // 27.847 x 10^6 psi.
        {24101, 231, 392, 1, 27.8471f, 1e-3f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.material) + " position " + std::to_string(c.position) + " at " +
                     std::to_string(c.temperature));
        const Piece p = piece(c.position, c.material, c.temperature, c.units);
        EXPECT_EQ(p.status, 0);  // the library holds the material
        EXPECT_NEAR(p.words(1), c.expected, c.tolerance);
    }
    // The names; the band words move a plate to its band.
    EXPECT_EQ(piece(61, 24102, 0, 2).text.str(), "P235GH (1.0345) plate, EN 10028-2, 16 < t <= 40 mm");
    const Piece singles = piece(1, 24102, 0, 2);
    EXPECT_EQ(singles.words(4), 51.0f);
    EXPECT_EQ(singles.words(12), 16.0f);
    EXPECT_EQ(singles.words(13), 40.0f);
    EXPECT_EQ(singles.words(14), 24101.0f);
    EXPECT_EQ(singles.words(15), 24103.0f);
    EXPECT_EQ(singles.words(20), 225.0f);
    // Poisson's ratio of the carbon and C-Mo steels, II-D Table PRD: 0.30.
    for (const std::int64_t m : {24101, 24105, 24113, 24123, 24203, 24213}) EXPECT_FLOAT_EQ(piece(1, m, 0, 2).words(25), 0.30f) << m;
    // A number the set does not hold is "not found" by the library and by the
    // own files.
    EXPECT_EQ(piece(1, 24999, 0, 2).status, 2);
}

// The look-up's rules over the EN set: a 20 mm plate of the thinnest band
// moves to the band over 16 mm; under AD 2000 (code family 3) the strength
// value is the yield strength at temperature, 174 N/mm2 at 200 C for that
// band; under the EN family (4) the fallback rule's minimum, 360 / 3.5 =
// 102.857 (against 2 x 225 / 3 = 150 and 2 x 174 / 3 = 116).
TEST_F(ShippedSets, EnPlateThroughTheLookUp) {
    use_units(2);
    CODE_FAMILY() = 4;
    EXPECT_EQ(look(prop::kThicknessMaterial, 24101, 0, 20).value(), 24102.0f);
    EXPECT_EQ(look(prop::kThicknessMaterial, 24101, 0, 10).value(), 24101.0f);
    EXPECT_NEAR(look(prop::kAllowable, 24102, 200).value(), 102.857f, 1e-3f);
    CODE_FAMILY() = 3;
    EXPECT_NEAR(look(prop::kAllowable, 24102, 200).value(), 174.0f, 1e-3f);
    EXPECT_NEAR(look(prop::kYield, 24102, 200).value(), 174.0f, 1e-3f);
    EXPECT_EQ(count("; 108;"), 0);
}

// The material numbers the rules pick when the input names none, each a
// record that copies a shipped grade of its kind (the sets' headers name the
// grade): the value each answers is the published value of that grade.
TEST_F(ShippedSets, EveryDefaultRoleAnswersTheGradeItCopies) {
    const struct {
        std::int64_t material;
        float position, temperature, units, expected;
        const char* source;
    } cases[] = {
        // ASME set, US customary (stresses in psi: ksi x 1000).
        {1103, 146, 300, 1, 20000, "SA-516 70, II-D Table 1A: 20.0 ksi at 300 F"},
        {1123, 181, 400, 1, 32500, "SA-516 70, Table Y-1: 32.5 ksi at 400 F"},
        {1176, 281, 800, 1, 64300, "SA-516 70, Table U: 64.3 ksi at 800 F"},
        {1287, 146, 500, 1, 25000, "SA-193 B7, Table 3: 25.0 ksi at 500 F"},
        {1301, 31, 70, 1, 3.0f, "spiral-wound gasket, Table 2-5.1: m 3.0"},
        {1322, 31, 70, 1, 5.5f, "solid flat soft iron, Table 2-5.1: m 5.5"},
        {1326, 31, 70, 1, 1.75f, "vegetable fiber, Table 2-5.1: m 1.75"},
        {1425, 206, 300, 1, 10.0e-6f, "brass C44300, TE-3 coefficient B: 10.0e-6 per F at 300 F"},
        {1503, 146, 300, 1, 20000, "SA-105, Table 1A: 20 ksi at 300 F"},
        {1504, 146, 300, 1, 15000, "SA-182 F304, Table 1A: 15.0 ksi at 300 F"},
        // AD 2000 family (N_QEL): K of the plates is Rp0.2 of EN 10028-2
        // P235GH <= 16 mm, 182 N/mm2 at 200 C; of the bolting Sy of Table Y-1
        // SA-193 B7, 91.5 ksi at 400 F.
        {3021, 146, 200, 2, 182, "P235GH plate, EN 10028-2 Rp0.2 at 200 C"},
        {3049, 146, 200, 2, 182, "P235GH plate, EN 10028-2 Rp0.2 at 200 C"},
        {3003, 146, 120, 2, 214 + (198 - 214) * 20.0f / 50, "P235GH plate: 100 C 214, 150 C 198, at 120 C 207.6"},
        {3670, 146, 300, 2, 153, "P235GH plate, EN 10028-2 Rp0.2 at 300 C"},
        {3701, 146, 400, 1, 91500, "SA-193 B7, Table Y-1: 91.5 ksi at 400 F"},
        {3703, 146, 400, 1, 91500, "SA-193 B7, Table Y-1: 91.5 ksi at 400 F"},
        {3307, 31, 20, 2, 3.0f, "spiral-wound gasket, Table 2-5.1: m 3.0"},
        {3402, 1, 20, 2, 3402, "P235GH tube (its own number in word 1)"},
        {3491, 181, 300, 2, 173, "16Mo3 tube, EN 10216-2 Rp0.2 at 300 C"},
        // CODAP family (N_CODAP) and EN family (N_EN).
        {2203, 181, 250, 2, 167, "P235GH plate <= 16 mm, Rp0.2 at 250 C"},
        {2320, 31, 20, 2, 3.0f, "spiral-wound gasket, Table 2-5.1: m 3.0"},
        {2600, 146, 500, 1, 25000, "SA-193 B7, Table 3: 25.0 ksi at 500 F"},
        {2701, 181, 300, 2, 173, "16Mo3 tube, EN 10216-2 Rp0.2 at 300 C"},
        {24000, 181, 250, 2, 167, "P235GH plate <= 16 mm, Rp0.2 at 250 C"},
        {24223, 181, 450, 2, 150, "16Mo3 tube, EN 10216-2 Rp0.2 at 450 C"},
        {24611, 146, 500, 1, 25000, "SA-193 B7, Table 3: 25.0 ksi at 500 F"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.material) + ": " + c.source);
        const Piece p = piece(c.position, c.material, c.temperature, c.units);
        EXPECT_EQ(p.status, 0);
        EXPECT_NEAR(p.words(1), c.expected, std::abs(c.expected) * 1e-5f);
    }
    // Poisson's ratio of each family, II-D Table PRD: the copies keep their
    // grade's (3411 SA-213 TP304 0.31, 3461 brass C44300 0.33, 1504 F304
    // 0.31, 1103 carbon steel 0.30).
    EXPECT_FLOAT_EQ(piece(1, 3411, 0, 2).words(25), 0.31f);
    EXPECT_FLOAT_EQ(piece(1, 3461, 0, 2).words(25), 0.33f);
    EXPECT_FLOAT_EQ(piece(1, 1504, 0, 1).words(25), 0.31f);
    EXPECT_FLOAT_EQ(piece(1, 1103, 0, 1).words(25), 0.30f);
    // The joint's copy keeps its grade's name, which fits a page's 50
    // columns and names what the material lists name.
    EXPECT_EQ(piece(61, 1123, 0, 1).text.str(), "SA-516 Gr. 70 plate, carbon steel, K02700");
}

}  // namespace
