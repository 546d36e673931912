// The nozzle flanges (type and standard from the type code, standard
// flanges without hub values), the domes at their nozzles' positions, and
// flanges 24 and 25 with the calculated thickness of their body flanges.
#include <gtest/gtest.h>

#include <string>

#include "collector_fixture.h"
#include "common/interface_tables.h"
#include "exchange/cylinder_collectors.h"
#include "exchange/flange_collectors.h"

namespace {

using collector_test::block;
using collector_test::CollectorRun;
using collector_test::keys;
using collector_test::Lines;
using collector_test::store_section;

class FlangeCollectors : public CollectorRun {};

// A designed flange on nozzle 3 (type code 12): 11 in OD, 1.25 in thick of
// which 0.25 in above the calculated thickness, 2 in hub, class 150.
void flange_on_nozzle_3(float type_code) {
    ZMAT(comp::kNozzleFlange + 3) = 1109.0f;
    ZTYP(comp::kNozzleFlange + 3) = type_code;
    ZDIMF(comp::kNozzleFlange + 3) = 150.0f;
    ZOD(comp::kNozzleFlange + 3) = 11.0f;
    ZTKS(comp::kNozzleFlange + 3) = 1.25f;
    ZDIMB(comp::kNozzleFlange + 3) = 0.25f;
    ZDIMC(comp::kNozzleFlange + 3) = 2.0f;
    ZDIMG(comp::kNozzleFlange + 3) = 0.33f;
    ZDIME(comp::kNozzleFlange + 3) = 3.0f;
    ZDIMA(comp::kNozzleBolting + 3) = 9.5f;
    ZOD(comp::kNozzleBolting + 3) = 0.75f;
    ZNO(comp::kNozzleBolting + 3) = 8.0f;
    ZOD(comp::kNozzleGasket + 3) = 8.75f;
    ZDIMA(comp::kNozzleGasket + 3) = 0.5f;
    ZTKS(comp::kNozzleGasket + 3) = 0.125f;
}

TEST_F(FlangeCollectors, ANozzleFlangeStandsAtItsNozzlesPosition) {
    flange_on_nozzle_3(12.0f);
    B_RNZFL();
    const Lines r = results();
    EXPECT_EQ(block(r, "ArNozFlgType"), (Lines{"ArNozFlgType,0,3", " , ", " , ", "1, "}));
    EXPECT_EQ(block(r, "ArNozFlgDesStd"), (Lines{"ArNozFlgDesStd,0,3", " , ", " , ", "1, "}));
    EXPECT_EQ(block(r, "ArNozFlgRating"), (Lines{"ArNozFlgRating,0,3", " , ", " , ", "150.000000, "}));
    EXPECT_EQ(block(r, "ArNozFlgBC"), (Lines{"ArNozFlgBC,0,3", " , ", " , ", "9.500000, "}));
    EXPECT_EQ(block(r, "ArNozFlgCalThk"), (Lines{"ArNozFlgCalThk,0,3", " , ", " , ", "1.000000, "}));
    EXPECT_EQ(block(r, "ArNozFlgHubLen"), (Lines{"ArNozFlgHubLen,0,3", " , ", " , ", "2.000000, "}));
    EXPECT_EQ(keys(r), (Lines{"ArNozFlgType", "ArNozFlgDesStd", "ArNozFlgRating", "ArNozFlgOD", "ArNozFlgBC",
                              "ArNozFlgBoltOD", "ArNozFlgBoltNum", "ArNozFlgGaskOD", "ArNozFlgGaskWid",
                              "ArNozFlgGaskThk", "ArNozFlgCalThk", "ArNozFlgActThk", "ArNozFlgHubLen",
                              "ArNozFlgHubSlope", "ArNozFlgHubHei"}));
}

TEST_F(FlangeCollectors, TypeAndStandardOfANozzleFlange) {
    struct Case {
        float code;
        float standard_given;  // ZDIMJ
        const char* type;      // "" for 0
        const char* standard;
    };
    const Case cases[] = {
        {53, 0, "3", "2"},   // a standard flange
        {51, 0, "1", "2"},
        {50.5f, 0, "1", "2"},  // a type below 1 becomes 1
        {15, 0, "1", "1"},
        {31, 0, "3", "1"},
        {42, 0, "4", "1"},
        {48, 0, "8", ""},
        {49, 0, "9", ""},
        {25, 0, "1", ""},    // a code outside the rows: type 1, no standard
        {10, 0, "", ""},
        {12, 4, "1", "4"},   // the standard given with the flange
    };
    for (const Case& c : cases) {
        new_run();
        flange_on_nozzle_3(c.code);
        ZDIMJ(comp::kNozzleFlange + 3) = c.standard_given;
        B_RNZFL();
        const Lines r = take_results();
        const auto at_3 = [](const char* key, const char* value) {
            return std::string(value).empty() ? Lines{}
                                              : Lines{std::string(key) + ",0,3", " , ", " , ", std::string(value) + ", "};
        };
        EXPECT_EQ(block(r, "ArNozFlgType"), at_3("ArNozFlgType", c.type)) << c.code;
        EXPECT_EQ(block(r, "ArNozFlgDesStd"), at_3("ArNozFlgDesStd", c.standard)) << c.code;
        // A standard flange has no calculated thickness and no hub.
        const bool standard = c.code >= 50.0f;
        for (const char* key : {"ArNozFlgCalThk", "ArNozFlgHubLen", "ArNozFlgHubSlope", "ArNozFlgHubHei"})
            EXPECT_EQ(block(r, key).empty(), standard) << c.code << " " << key;
    }
}

TEST_F(FlangeCollectors, TheDesignatorsOfTheNozzlesAreWrittenAgainForTenPositions) {
    LABEL_TABLE(2).assign("T1");
    ZMAT(comp::kNozzleFirst + 1) = 1109.0f;
    store_section(62, {{5, 4.5f}});
    ZMAT(comp::kNozzleFirst + 3) = 1109.0f;
    store_section(64, {{5, 4.5f}});
    B_RNOZ();
    take_results();
    B_RNZFL();
    EXPECT_EQ(block(results(), "ArNozDesignator"),
              (Lines{"ArNozDesignator,0,4", "\"   \", ", "\"T1 \", ", "\"   \", ", "\"D  \", "}));
}

// Dome n on nozzle n: dome section 70 + n, dome cylinder section 150 + n.
void dome_on(int n, float od) {
    ZMAT(70 + n) = 1109.0f;
    store_section(70 + n, {{3, 0.3f}, {4, 0.5f}, {5, od}, {13, 0.125f}, {23, 0.25f}});
    store_section(150 + n, {{3, 0.2f}, {4, 0.375f}, {5, od + 1.0f}});
    ZOD(160 + n) = od + 6.0f;
    ZTKS(160 + n) = 0.5f;
}

TEST_F(FlangeCollectors, DomesAtTheirNozzles) {
    LABEL_TABLE(1).assign("S1");
    LABEL_TABLE(2).assign("T2");
    dome_on(1, 20.0f);
    dome_on(2, 30.0f);
    ZDIMF(comp::kNozzleFirst + 1) = 3.0f;  // nozzle 2 on the rear head cylinder
    B_RDOME();
    const Lines r = take_results();
    EXPECT_EQ(block(r, "ArDomeDesignator"), (Lines{"ArDomeDesignator,0,2", "\"S1\", ", "\"T2\", "}));
    EXPECT_EQ(block(r, "ArDomeShellTubes"), (Lines{"ArDomeShellTubes,0,2", "1, ", "2, "}));
    EXPECT_EQ(block(r, "ArDomeOD"), (Lines{"ArDomeOD,0,2", "20.000000, ", "30.000000, "}));
    EXPECT_EQ(block(r, "ArDomeCylOD"), (Lines{"ArDomeCylOD,0,2", "21.000000, ", "31.000000, "}));
    EXPECT_EQ(block(r, "ArDomeCylRPOD"), (Lines{"ArDomeCylRPOD,0,2", "26.000000, ", "36.000000, "}));
    EXPECT_EQ(block(r, "ArDomeMinThk"), (Lines{"ArDomeMinThk,0,2", "0.250000, ", "0.250000, "}));
    EXPECT_EQ(keys(r), (Lines{"ArDomeDesignator", "ArDomeShellTubes", "ArDomeCylOD", "ArDomeCylCalThk",
                              "ArDomeCylActThk", "ArDomeCylRPOD", "ArDomeCylRPThk", "ArDomeOD", "ArDomeCalThk",
                              "ArDomeMinThk", "ArDomeActThk", "ArDomeCorrAll"}));
}

TEST_F(FlangeCollectors, ASingleDomeOnAnyNozzleIsReported) {
    // The arrays run to the dome's position, not to the number of domes.
    for (int n = 1; n <= 3; ++n) LABEL_TABLE(n).assign("N" + std::to_string(n));
    dome_on(3, 20.0f);
    B_RDOME();
    const Lines r = results();
    EXPECT_EQ(block(r, "ArDomeOD"), (Lines{"ArDomeOD,0,3", " , ", " , ", "20.000000, "}));
    EXPECT_EQ(block(r, "ArDomeShellTubes"), (Lines{"ArDomeShellTubes,0,3", " , ", " , ", "1, "}));
    EXPECT_EQ(block(r, "ArDomeDesignator"), (Lines{"ArDomeDesignator,0,3", "\"N1\", ", "\"N2\", ", "\"N3\", "}));
}

// Flange 24 or 25 on the body flange section 17 or 18, whose word 81 is the
// calculated thickness.
void extra_flange(int c, float calculated) {
    ZMAT(c) = 1109.0f;
    ZTYP(c) = 2.0f;
    ZOD(c) = 40.0f;
    ZDIMA(c) = 30.0f;
    ZTKS(c) = 3.0f;
    ZDIMA(c + 77) = 36.0f;
    ZOD(c + 77) = 1.0f;
    ZNO(c + 77) = 24.0f;
    ZOD(c + 7) = 32.0f;
    store_section(c - 7, {{81, calculated}});
}

TEST_F(FlangeCollectors, TheTwoFurtherFlanges) {
    extra_flange(24, 2.5f);
    ZARR16(comp::kExtraFlangeA) = 3.25f;  // replaces the actual thickness
    B_RBRFL();
    const Lines r = take_results();
    // Only flange 24: one element each.
    EXPECT_EQ(keys(r), (Lines{"ArBRFlgNum", "arBRFlgOD", "arBRFlgBoltCir", "arBRFlgBoltDia", "ArBRFlgBoltNum",
                              "ArBRFlgGaskOD", "ArBRFlgID", "arBRFlgCalcTks", "ArBRFlgActTks"}));
    EXPECT_EQ(block(r, "arBRFlgCalcTks"), (Lines{"arBRFlgCalcTks,0,1", "2.500000, "}));
    EXPECT_EQ(block(r, "ArBRFlgActTks"), (Lines{"ArBRFlgActTks,0,1", "3.250000, "}));

    // ZDIMJ(comp::kExtraFlangeB) gives both flanges' calculated thickness.
    extra_flange(25, 2.75f);
    ZDIMJ(comp::kExtraFlangeB) = 1.5f;
    B_RBRFL();
    const Lines both = take_results();
    EXPECT_EQ(block(both, "arBRFlgCalcTks"), (Lines{"arBRFlgCalcTks,0,2", "1.500000, ", "1.500000, "}));
    EXPECT_EQ(block(both, "ArBRFlgActTks"), (Lines{"ArBRFlgActTks,0,2", "3.250000, ", "3.000000, "}));

    // A flange whose body-flange section was never stored is left out.
    new_run();
    ZMAT(comp::kExtraFlangeB) = 1109.0f;
    ZOD(comp::kExtraFlangeB) = 40.0f;
    B_RBRFL();
    EXPECT_TRUE(take_results().empty());
}

}  // namespace
