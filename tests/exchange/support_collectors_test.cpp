// The support collectors: the keys of a vertical and a horizontal vessel,
// the saddle stress items with their overstress mark (tensile and
// compressive), the unit conversion and the Division 2 values, the moments,
// and the lifting lugs of three positions.
#include <gtest/gtest.h>

#include <string>

#include "collector_fixture.h"
#include "common/raw_input.h"
#include "common/saddle_results.h"
#include "exchange/support_collectors.h"

namespace {

using collector_test::block;
using collector_test::CollectorRun;
using collector_test::keys;
using collector_test::Lines;
using collector_test::store_section;

class SupportCollectors : public CollectorRun {};

// Base plate 0.75 thick, 10 wide and 8 deep, 2 gussets of 0.5, bolt holes of
// 1.125 at 1.5 from the edge and 6 apart; wind and seismic moments 100 and
// 50.
void supports() {
    ZTKS(comp::kSupportA) = 0.75f;
    ZOD(slot::kSupportDetails) = 10.0f;
    ZNO(slot::kSupportDetails) = 8.0f;
    ZDIMB(slot::kSupportDetails) = 2.0f;
    ZDIMC(slot::kSupportDetails) = 0.5f;
    ZDIMD(slot::kSupportDetails) = 1.125f;
    ZDIMA(slot::kSupportDetails) = 1.5f;
    ZTKS(slot::kSupportDetails) = 6.0f;
    ZDIMI(slot::kWindSeismic) = 100.0f;
    ZDIMJ(slot::kWindSeismic) = 50.0f;
}

TEST_F(SupportCollectors, AVerticalVesselHasNoSaddleKeys) {
    supports();
    VESSEL_ORIENTATION() = 2.0f;
    ZDIMJ(comp::kRearHeadCover) = 0.375f;  // the wear plate of the vertical supports
    B_RSUPS();
    const Lines sups = take_results();
    EXPECT_EQ(keys(sups), (Lines{"SupBasePltThkOut", "SupBasePltWidthOut", "SupBasePltDepthOut", "SupGusNumOut",
                                 "SupGusThkOut", "SupBoltHoleDiaOut", "SupBoltHoleToEdgeOut", "SupWearPltThkOut",
                                 "WindMoment", "SeismicMoment"}));
    EXPECT_EQ(block(sups, "SupWearPltThkOut"), (Lines{"SupWearPltThkOut,0,1", "0.375000, "}));
    // US customary: the moments times 12.
    EXPECT_EQ(block(sups, "WindMoment"), Lines{"WindMoment,1200.000000,0"});
    EXPECT_EQ(block(sups, "SeismicMoment"), Lines{"SeismicMoment,600.000000,0"});

    B_RSUP2();
    const Lines sup2 = take_results();
    EXPECT_EQ(keys(sup2), (Lines{"SupBasePltThkOut", "SupBasePltWidthOut", "SupBasePltDepthOut", "SupGusNumOut",
                                 "SupGusThkOut", "SupBoltHoleDiaOut", "SupBoltHoleToEdgeOut", "SupBoltHoleCCDistOut",
                                 "SupWearPltThkOut", "WindMoment", "SeismicMoment"}));
    EXPECT_EQ(block(sup2, "WindMoment"), Lines{"WindMoment,100.000000,0"});

    // SI: the moments as they stand.
    use_units(2.0f);
    B_RSUPS();
    EXPECT_EQ(block(take_results(), "WindMoment"), Lines{"WindMoment,100.000000,0"});
}

TEST_F(SupportCollectors, SaddleKeysAndStressItemsInTheirOrder) {
    supports();
    VESSEL_ORIENTATION() = 1.0f;
    ZDIMJ(comp::kFrontHeadCylinder) = 120.0f;
    ZDIMF(slot::kSupportDetails) = 0.375f;
    ZDIMA(slot::kExchanger) = 30000.0f;
    ZDIMA(comp::kSupportA) = 20.0f;
    ZDIMA(comp::kSupportB) = 150.0f;
    // Bending at the saddles 1000 psi at both (allowable 5), the rest 1 at
    // saddle 1 against 10.
    store_section(47, {{7, 1.0f},  {9, 1.0f},  {11, 1.0f}, {13, 1.0f}, {17, 1.0f}, {23, 1000.0f}, {24, 1000.0f},
                       {25, 1.0f}, {27, 10.0f}, {28, 10.0f}, {29, 10.0f}, {30, 1.0f}, {32, 5.0f}, {50, 10.0f}});
    B_RSUPS();
    const Lines r = take_results();
    EXPECT_EQ(keys(r),
              (Lines{"SupBasePltThkOut", "SupBasePltWidthOut", "SupBasePltDepthOut", "SupGusNumOut", "SupGusThkOut",
                     "SupBoltHoleDiaOut", "SupBoltHoleToEdgeOut", "SupBoltHoleCCDistOut", "SadShlAngContOut",
                     "SupWearPltThkOut", "WeightFullOut", "SupADistFaceFrTshOut", "SupBDistFaceFrTshOut",
                     "SadStressBendSad", "SadStressBendMid", "SadStressTanShear", "SadStressTanShearSh",
                     "SadStressCircumHorn", "SadStressRingComp", "SadStressTanShearHd", "SadStressHeadSt",
                     "WindMoment", "SeismicMoment"}));
    EXPECT_EQ(block(r, "SadStressBendSad"),
              (Lines{"SadStressBendSad,0,3", "1000.000000, ", "1000.000000, ", "5.000000,*"}));
    EXPECT_EQ(block(r, "SadStressBendMid"), (Lines{"SadStressBendMid,0,3", "1.000000, ", " , ", "5.000000, "}));
    EXPECT_EQ(block(r, "SupWearPltThkOut"), (Lines{"SupWearPltThkOut,0,1", "0.375000, "}));

    // SI: 1000 psi are 6.895 N/mm2, still above 5.
    use_units(2.0f);
    B_RSUPS();
    EXPECT_EQ(block(take_results(), "SadStressBendSad"),
              (Lines{"SadStressBendSad,0,3", "6.895000, ", "6.895000, ", "5.000000,*"}));
    // Metric: 1000 psi are 0.70307 kgf/mm2, below 5.
    use_units(3.0f);
    B_RSUPS();
    EXPECT_EQ(block(take_results(), "SadStressBendSad"),
              (Lines{"SadStressBendSad,0,3", "0.703070, ", "0.703070, ", "5.000000, "}));
}

TEST_F(SupportCollectors, ACompressiveOverstressIsMarkedLikeATensileOne) {
    struct Case {
        const char* what;
        int first_word, second_word, allowable_word;
        float first, second, allowable;
        const char* key;
        Lines expected;
    };
    const Case cases[] = {
        // Compressive ring stresses show their allowable as compressive.
        {"ring compression above the allowable", 17, 18, 29, -20, -30, 15, "SadStressRingComp",
         {"SadStressRingComp,0,3", "-20.000000, ", "-30.000000, ", "-15.000000,*"}},
        {"ring compression within", 17, 18, 29, -10, -12, 15, "SadStressRingComp",
         {"SadStressRingComp,0,3", "-10.000000, ", "-12.000000, ", "-15.000000, "}},
        {"horn stress compressive", 13, 14, 28, -10, 5, 8, "SadStressCircumHorn",
         {"SadStressCircumHorn,0,3", "-10.000000, ", "5.000000, ", "-8.000000,*"}},
        {"horn stress tensile", 13, 14, 28, 10, 5, 8, "SadStressCircumHorn",
         {"SadStressCircumHorn,0,3", "10.000000, ", "5.000000, ", "8.000000,*"}},
        {"shear of the negative sense", 7, 8, 27, -12, 3, 10, "SadStressTanShear",
         {"SadStressTanShear,0,3", "-12.000000, ", "3.000000, ", "10.000000,*"}},
    };
    for (const Case& c : cases) {
        new_run();
        VESSEL_ORIENTATION() = 1.0f;
        store_section(47, {{c.first_word, c.first}, {c.second_word, c.second}, {c.allowable_word, c.allowable}});
        B_RSUPS();
        EXPECT_EQ(block(take_results(), c.key), c.expected) << c.what;
    }
}

TEST_F(SupportCollectors, DesignCodeTwoStressesAsCalculated) {
    VESSEL_ORIENTATION() = 1.0f;
    // Mid-span bending -20 and 10 against 15: overstressed by its size;
    // tangential shear -20 and 5 against 15 likewise.
    store_section(47, {{35, 15.0f}, {36, 15.0f}, {43, -20.0f}, {44, 10.0f}, {59, -20.0f}, {60, 5.0f}, {73, 0.5f}});
    use_units(2.0f);  // no conversion under design code 2
    B_RSUP2();
    const Lines r = take_results();
    EXPECT_EQ(block(r, "SadStressBendMidCO"),
              (Lines{"SadStressBendMidCO,0,3", "-20.000000, ", "10.000000, ", "15.000000,*"}));
    EXPECT_EQ(block(r, "SadStressTanShearCO"),
              (Lines{"SadStressTanShearCO,0,3", "-20.000000, ", "5.000000, ", "15.000000,*"}));
    EXPECT_EQ(block(r, "SupWearPltThkOut"), (Lines{"SupWearPltThkOut,0,1", "0.500000, "}));
    EXPECT_EQ(block(r, "SadStressBendSad"), (Lines{"SadStressBendSad,0,3", " , ", " , ", "15.000000, "}));

    // A saddle section never stored: nothing at all.
    new_run();
    VESSEL_ORIENTATION() = 1.0f;
    supports();
    B_RSUP2();
    EXPECT_TRUE(take_results().empty());
}

TEST_F(SupportCollectors, TheDivision2SaddleCheck) {
    VESSEL_ORIENTATION() = 1.0f;
    RAW_INPUT(1109) = 2.0f;
    use_units(2.0f);  // the check's values are not converted
    store_section(47, {{32, 100.0f}, {23, 9999.0f}});
    SADDLE_RESULTS(55) = 40.0f;  // bending at the saddles: the larger of 55 and 57, of 56 and 58
    SADDLE_RESULTS(57) = 60.0f;
    SADDLE_RESULTS(56) = 70.0f;
    SADDLE_RESULTS(58) = 50.0f;
    SADDLE_RESULTS(74) = -30.0f;  // ring compression against word 30
    SADDLE_RESULTS(75) = -20.0f;
    SADDLE_RESULTS(30) = 25.0f;
    RAW_INPUT(1195) = 2.0f;       // stiffening rings: shear at the shell from 61, 62
    SADDLE_RESULTS(61) = 11.0f;
    SADDLE_RESULTS(62) = 12.0f;
    SADDLE_RESULTS(154) = 80.0f;
    B_RSUPS();
    const Lines r = take_results();
    EXPECT_EQ(block(r, "SadStressBendSad"),
              (Lines{"SadStressBendSad,0,3", "60.000000, ", "70.000000, ", "100.000000, "}));
    EXPECT_EQ(block(r, "SadStressRingComp"),
              (Lines{"SadStressRingComp,0,3", "-30.000000, ", "-20.000000, ", "-25.000000,*"}));
    EXPECT_EQ(block(r, "SadStressTanShearSh"),
              (Lines{"SadStressTanShearSh,0,3", "11.000000, ", "12.000000, ", "80.000000, "}));
}

TEST_F(SupportCollectors, LiftingLugsOfThreePositions) {
    // Positions 1 and 3 stored, 2 never; lengths stored in inches, an SI run.
    use_units(2.0f);
    store_section(8, {{8, 2.0f}, {9, 0.75f}, {10, 1.5f}, {11, 5.0f}, {12, 0.5f}, {25, 2.0f}, {29, 0.25f}});
    store_section(10, {{12, 1.0f}, {25, 1.0f}});
    B_RLUGS();
    const Lines r = take_results();
    EXPECT_EQ(block(r, "LiftLugsNumUnitOut"), (Lines{"LiftLugsNumUnitOut,0,3", "2.000000, ", " , ", "1.000000, "}));
    EXPECT_EQ(block(r, "LiftLugsThkOut"), (Lines{"LiftLugsThkOut,0,3", "12.700000, ", " , ", "25.400000, "}));
    EXPECT_EQ(block(r, "LiftLugsLenOut"), (Lines{"LiftLugsLenOut,0,1", "127.000000, "}));
    EXPECT_EQ(keys(r), (Lines{"LiftLugsNumUnitOut", "LiftLugsThkOut", "LiftLugsLenOut", "LiftLugsWeldSizeOut",
                              "LiftLugsRadOut", "LiftLugsHoleRadOut", "LiftLugsDistOut"}));
}

}  // namespace
