// The collectors of names, materials and design data: nozzle designators in
// the part names, the material list with cladding and pads, the tube areas,
// the TEMA designation and the design-data keys with the rating position.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "collector_fixture.h"
#include "common/interface_tables.h"
#include "common/raw_input.h"
#include "common/run_reset.h"
#include "common/vocabularies.h"
#include "exchange/name_collectors.h"

namespace {

using collector_test::block;
using collector_test::CollectorRun;
using collector_test::keys;
using collector_test::Lines;

void set_name(int component, std::string_view name) {
    const TextRef entry = component_name_entry(component);
    copy_padded(entry.data, static_cast<std::size_t>(entry.length), name);
}

// The number of a real scalar line "Key,value,0".
double value_of(const Lines& lines, std::string_view key) {
    const Lines found = block(lines, key);
    if (found.empty()) return std::nan("");
    return std::stod(found.front().substr(key.size() + 1));
}

class NameCollectors : public CollectorRun {};

TEST_F(NameCollectors, TheDesignatorReplacesThePlaceholderAtTheEndOfEachPartName) {
    struct Case {
        const char* what;
        const char* name;      // the vocabulary's name, ending in its placeholder
        const char* expected;  // after the designator "S1" of nozzle 1
    };
    const Case cases[] = {
        {"ordinary name", "Nozzle #", "Nozzle S1"},
        {"blank name", "", "S1"},
        {"23 characters", "Reinforcing pad name  #", "Reinforcing pad name S1"},
        {"24 characters", "Flange of the nozzle ###", "Flange of the nozzle S1"},
    };
    for (const Case& c : cases) {
        // Every part of nozzle 1 carries the name of the case.
        for (const int offset : {60, 70, 80, 90, 130, 140, 150, 160, 170, 190}) set_name(1 + offset, c.name);
        set_name(62, "Nozzle #");
        LABEL_TABLE(1).assign("S1 inlet");
        LABEL_TABLE(2).assign("   blank designator");
        B_NZCNAM();
        for (const int offset : {60, 70, 80, 90, 130, 140, 150, 160, 170, 190})
            EXPECT_EQ(FixedText<24>(component_name(1 + offset)).str(), c.expected) << c.what << " " << offset;
        // A nozzle without a designator keeps its part names.
        EXPECT_EQ(FixedText<24>(component_name(62)).str(), "Nozzle #") << c.what;
    }
}

TEST_F(NameCollectors, TheMaterialListHasEachComponentWithItsMaterialCladdingAndPads) {
    set_name(1, "Shell");
    set_name(8, "Lifting lug A");
    set_name(11, "Front tubesheet");
    set_name(47, "Saddle A");
    set_name(48, "Saddle B");
    ZMAT(comp::kShell) = 1109.0f;     // SA-516 70
    ZARR25(comp::kShell) = 1124.0f;   // clad with SA-240 304
    ZMAT(comp::kLiftingLugFirst) = 1109.0f;
    ZARR22(comp::kLiftingLugFirst) = 1124.0f;   // the lug's pad
    ZMAT(comp::kFrontTubesheet) = 1234.0f;    // SA-312 TP316L
    ZMAT(comp::kTubes) = 1.0f;       // a default-material code: no material of the data
    ZMAT(comp::kSupportA) = 1109.0f;
    ZDIMD(comp::kSupportA) = 1124.0f;   // wear plate material, with a wear plate
    ZMAT(comp::kSupportB) = 1109.0f;
    ZDIMD(comp::kSupportB) = 1124.0f;
    ZDIMF(slot::kSupportDetails) = 0.375f;
    ZMAT(slot::kShellSide) = 195.0f;    // a configuration slot (the test pressure) is never listed
    B_RMATS();
    const Lines r = results();

    const std::string a516 = "SA-516 Gr. 70 plate, carbon steel, K02700";
    const std::string a240 = "SA-240 Type 304 plate, 18Cr-8Ni, S30400";
    const std::string clad = (a516 + " / " + a240).substr(0, 80);
    auto row = [](std::string_view text, std::size_t width) {
        return "\"" + std::string(FixedText<80>(text).view().substr(0, width)) + "\", ";
    };
    EXPECT_EQ(block(r, "ArMatsCompName"),
              (Lines{"ArMatsCompName,0,8", row("Shell", 24), row("Lifting lug A", 24), row("Lifting lug A Pad", 24),
                     row("Front tubesheet", 24), row("Saddle A", 24), row("Saddle A Pad", 24), row("Saddle B", 24),
                     row("Saddle B Pad", 24)}));
    EXPECT_EQ(block(r, "ArMatsMatName"),
              (Lines{"ArMatsMatName,0,8", row(clad, 60), row(a516, 60), row(a240, 60),
                     row("SA-312 TP316L seamless pipe, 16Cr-12Ni-2Mo, S31603", 60), row(a516, 60),
                     row(a240, 60), row(a516, 60), row(a240, 60)}));
    EXPECT_EQ(block(r, "ShellMtl"), Lines{"ShellMtl,\"" + clad + "\",0"});
    EXPECT_TRUE(block(r, "TubesMtl").empty());
    EXPECT_EQ(block(r, "ShellCladMtlNum"), Lines{"ShellCladMtlNum,1124.000000,0"});
    EXPECT_EQ(block(r, "TubesMtlNum"), Lines{"TubesMtlNum,1.000000,0"});
}

// A material number the material files do not hold (the gasket of gasket
// code 51, 1330, Error 108) is listed as missing, not as a blank name.
TEST_F(NameCollectors, AMaterialMissingFromTheFilesIsListedAsMissing) {
    set_name(comp::kNozzleGasket + 1, "Nozzle gasket S1");
    ZMAT(comp::kNozzleGasket + 1) = 1330.0f;
    set_name(1, "Shell");
    ZMAT(comp::kShell) = 1109.0f;
    B_RMATS();
    auto row = [](std::string_view text) {
        return "\"" + std::string(FixedText<60>(text).view()) + "\", ";
    };
    EXPECT_EQ(block(results(), "ArMatsMatName"),
              (Lines{"ArMatsMatName,0,2", row("SA-516 Gr. 70 plate, carbon steel, K02700"),
                     row("material 1330 not in the material files")}));
}

TEST_F(NameCollectors, ASupportPadCountsOnlyWithAWearPlate) {
    set_name(47, "Saddle A");
    ZMAT(comp::kSupportA) = 1109.0f;
    ZDIMD(comp::kSupportA) = 1124.0f;
    // Horizontal vessel: the saddles' wear plate is ZDIMF(slot::kSupportDetails), here 0.
    ZDIMJ(comp::kRearHeadCover) = 0.5f;  // the vertical supports' plate does not count
    B_RMATS();
    EXPECT_EQ(block(results(), "ArMatsCompName").size(), 2u);  // header and the saddle
}

TEST_F(NameCollectors, EveryRunStartsWithEmptyMaterialLists) {
    set_name(1, "Shell");
    ZMAT(comp::kShell) = 1109.0f;
    B_RMATS();
    EXPECT_FALSE(block(take_results(), "ShellMtl").empty());
    // The next run has no shell: nothing of the run before is written.
    new_run();
    B_RMATS();
    const Lines r = take_results();
    EXPECT_TRUE(block(r, "ShellMtl").empty());
    EXPECT_TRUE(block(r, "ArMatsCompName").empty());
}

TEST_F(NameCollectors, TubeAreas) {
    // 100 tubes of 0.75 in OD and 192 in, tubesheets of 1.5 in and an extra
    // area of 10 in2 (hand calculation, pi = 3.1415927):
    // pi x 0.75 x 100 x 192 + 10 = 45248.93 in2; with 189 in effective length
    // pi x 0.75 x 100 x 189 + 10 = 44542.08 in2.
    ZOD(comp::kTubes) = 0.75f;
    ZNO(comp::kTubes) = 100.0f;
    ZDIMB(comp::kTubes) = 192.0f;
    ZDIME(comp::kTubes) = 10.0f;
    ZTKS(comp::kFrontTubesheet) = 1.5f;
    ZTKS(comp::kRearTubesheet) = 1.5f;
    B_RMATS();
    const Lines r = results();
    EXPECT_NEAR(value_of(r, "AreaTubes"), 45248.93, 0.01);
    EXPECT_NEAR(value_of(r, "AreaTubesEff"), 44542.08, 0.01);
}

// The exchanger of the TEMA designation cases: an R-class AES of 25 in inside
// diameter and 192 in tubes.
void aes_exchanger() {
    EXCHANGER_TYPE() = 1.0f;
    ZTYP(comp::kShell) = 11.0f;    // E shell
    ZTYP(comp::kFrontHeadCylinder) = 11.0f;    // A front head
    ZTYP(comp::kRearHeadCylinder) = 51.0f;    // S rear head
    ZMAT(comp::kFrontTubesheetFlange) = 1109.0f;
    ZMAT(comp::kRearTubesheetFlange) = 1109.0f;
    TEMA_CLASS() = 3.0f;  // R
    ZOD(comp::kShell) = 25.75f;
    ZTKS(comp::kShell) = 0.375f;
    ZDIMB(comp::kTubes) = 192.0f;
}

TEST_F(NameCollectors, TheTemaDesignation) {
    struct Case {
        const char* what;
        void (*change)();
        const char* expected;  // 24 characters
    };
    const Case cases[] = {
        {"AES", [] {}, "R  25-192  AES          "},
        {"vertical-flow shell code 53, bonnet-less rear head",
         [] {
             ZTYP(comp::kShell) = 53.0f;
             ZTYP(comp::kRearHeadCylinder) = 21.0f;
             ZMAT(comp::kRearTubesheetFlange) = 0.0f;
         },
         "R  25-192  AVN          "},
        {"class B and C", [] { TEMA_CLASS() = 1.0f; }, "B  25-192  AES          "},
        {"front head codes C, H and D, rear C",
         [] {
             ZTYP(comp::kFrontHeadCylinder) = 33.0f;
             ZTYP(comp::kRearHeadCylinder) = 31.0f;
         },
         "R  25-192  HEC          "},
        {"24.5 stays 24", [] { ZOD(comp::kShell) = 25.5f; ZTKS(comp::kShell) = 0.5f; }, "R  24-192  AES          "},
        {"24.51 goes to 25", [] { ZOD(comp::kShell) = 25.51f; ZTKS(comp::kShell) = 0.5f; }, "R  25-192  AES          "},
        {"tube length rounded down", [] { ZDIMB(comp::kTubes) = 192.7f; }, "R  25-192  AES          "},
        {"rear class from input item 202", [] { ZTYP(comp::kRearHeadCylinder) = 0.0f; RAW_INPUT(202) = 7.0f; }, "R  25-192  AEU          "},
        // A kettle: port and kettle diameters, tubes as long as given.
        {"kettle",
         [] {
             ZTYP(comp::kShell) = 61.0f;
             ZTYP(comp::kRearHeadCylinder) = 61.0f;
             ZOD(comp::kKettleShell) = 37.75f;
             ZTKS(comp::kKettleShell) = 0.375f;
             ZDIMB(comp::kTubes) = 192.5f;
         },
         "R  25/37-192.5  AKT     "},
        // No TEMA class: the designation without its class letter.
        {"TEMA class 4", [] { TEMA_CLASS() = 4.0f; }, "25-192  AES             "},
        // Without the class letter a designation of 22 characters still fits
        // whole: the leading blanks go before the text is cut to 24.
        {"TEMA class 4, long kettle designation",
         [] {
             TEMA_CLASS() = 4.0f;
             ZOD(comp::kShell) = 1036.0f;
             ZTKS(comp::kShell) = 10.0f;
             ZTYP(comp::kShell) = 61.0f;
             ZTYP(comp::kRearHeadCylinder) = 61.0f;
             ZOD(comp::kKettleShell) = 1544.0f;
             ZTKS(comp::kKettleShell) = 10.0f;
             ZDIMB(comp::kTubes) = 12192.5f;
         },
         "1016/1524-12192.5  AKT  "},
    };
    for (const Case& c : cases) {
        new_run();
        aes_exchanger();
        c.change();
        B_RDESG();
        EXPECT_EQ(block(take_results(), "TemaDesign"),
                  Lines{std::string("TemaDesign,\"") + c.expected + "\",0"})
            << c.what;
    }
    // Nothing to designate: no shell.
    new_run();
    TEMA_CLASS() = 4.0f;
    B_RDESG();
    EXPECT_TRUE(block(take_results(), "TemaDesign").empty());
}

TEST_F(NameCollectors, TheDesignDataKeysInTheirOrder) {
    aes_exchanger();
    ZARR19(comp::kShellSideEnds) = 150.0f;
    ZARR19(comp::kTubeSideEnds) = 300.0f;
    ZMAT(slot::kShellSide) = 195.0f;
    ZMAT(slot::kTubeSide) = 390.0f;
    ZNO(slot::kShellSide) = 300.0f;
    ZNO(slot::kTubeSide) = 400.0f;
    ZDIMD(slot::kShellSide) = 250.0f;  // mean metal temperatures: fixed tubesheets only
    ZDIMA(slot::kShellSide) = 0.125f;
    ZDIMC(slot::kTubeSide) = 2.0f;
    ZOD(slot::kShellSide) = 150.0f;
    ZOD(slot::kTubeSide) = 300.0f;
    ZDIME(slot::kShellSide) = 1.0f;
    ZDIMA(slot::kExchanger) = 5000.0f;  // full weight, also the operating weight
    RAW_INPUT(1998) = 3.0f;
    B_RDESG();
    const Lines r = results();
    EXPECT_EQ(keys(r),
              (Lines{"TemaDesign", "DesPressSS", "DesPressTS", "TestPressSS", "TestPressTS", "DesTempSS", "DesTempTS",
                     "ShlMeanMetalTemp", "CorAllowSS", "PassNumTS", "SSNozRatingNum", "TSNozRatingNum",
                     "PostWldHtTrSS", "PostWldHtTrTS", "DesignCodeSpec", "DesignCodeSpec", "DesignMatStd",
                     "DesignTEMASpec", "WeightFull", "WeightOperating", "NozFlgRatSS", "NozFlgRatTS"}));
    EXPECT_EQ(block(r, "PostWldHtTrTS"), Lines{"PostWldHtTrTS,0.000000,0"});
    // The code as a real, then the division-and-class code 8.
    EXPECT_EQ(block(r, "DesignCodeSpec"), (Lines{"DesignCodeSpec,1.000000,0", "DesignCodeSpec,8,0"}));
    EXPECT_EQ(block(r, "WeightOperating"), Lines{"WeightOperating,5000.000000,0"});
    EXPECT_EQ(block(r, "NozFlgRatSS"), Lines{"NozFlgRatSS,1,0"});
    EXPECT_EQ(block(r, "NozFlgRatTS"), Lines{"NozFlgRatTS,2,0"});
}

TEST_F(NameCollectors, WithoutATubeBundleNoTubeSideKey) {
    aes_exchanger();
    EXCHANGER_TYPE() = 5.0f;
    for (const int side : {124, 125}) {
        ZMAT(side) = 100.0f;
        ZNO(side) = 100.0f;
        ZDIMA(side) = 0.1f;
        ZDIMB(side) = 1.0f;
        ZDIMC(side) = 1.0f;
        ZOD(side) = 150.0f;
        ZARR22(side) = 100.0f;
    }
    ZARR19(comp::kTubeSideEnds) = 10.0f;
    ZARR17(comp::kTubeSideEnds) = 10.0f;
    ZMAT(slot::kTubesheetTubeSide) = 15.0f;
    B_RDESG();
    const Lines k = keys(results());
    for (const char* tube_side : {"DesPressTS", "DesPressTS_StaticHd", "DesPressVacTS", "TestPressTS", "DesTempTS",
                                  "VacDesTempTS", "CorAllowTS", "RadgrTS", "PassNumTS", "TSNozRatingNum",
                                  "PostWldHtTrTS"})
        EXPECT_EQ(std::count(k.begin(), k.end(), tube_side), 0) << tube_side;
    EXPECT_EQ(std::count(k.begin(), k.end(), "TestPressSS"), 1);
    EXPECT_EQ(std::count(k.begin(), k.end(), "PostWldHtTrSS"), 1);
}

TEST_F(NameCollectors, TheRatingPositionIsThatOfTheRatingsSeries) {
    struct Case {
        const char* what;
        float rating;
        float input_code;  // item 1811
        float din_marker;  // ZDIMJ(slot::kShellSide)
        const char* expected;  // "" for no line
    };
    const Case cases[] = {
        {"ASME Class 300", 300, 0, 0, "NozFlgRatSS,2,0"},
        {"ASME Class 400 from its code", 400, 3, 0, "NozFlgRatSS,3,0"},
        {"Class 400 of no code is the ASME class", 400, 0, 0, "NozFlgRatSS,3,0"},
        {"PN 400 of a DIN flange", 400, 0, 4, "NozFlgRatSS,25,0"},
        {"class 100 of the second series by its code", 100, 14, 0, "NozFlgRatSS,14,0"},
        {"PN 100 by its code", 100, 21, 0, "NozFlgRatSS,21,0"},
        {"100 of no code and no standard: the last equal entry", 100, 0, 0, "NozFlgRatSS,21,0"},
        {"PN 16 of a DIN flange", 16, 0, 4, "NozFlgRatSS,17,0"},
        {"a code naming another rating", 600, 3, 0, "NozFlgRatSS,4,0"},
        {"not in the list", 123, 0, 0, ""},
    };
    for (const Case& c : cases) {
        new_run();
        ZOD(slot::kShellSide) = c.rating;
        RAW_INPUT(1811) = c.input_code;
        ZDIMJ(slot::kShellSide) = c.din_marker;
        B_RDESG();
        const Lines found = block(take_results(), "NozFlgRatSS");
        EXPECT_EQ(found, std::string(c.expected).empty() ? Lines{} : Lines{c.expected}) << c.what;
    }
}

TEST_F(NameCollectors, MaterialStandardAndCodeYear) {
    struct Case {
        float standard;  // ZDIMG(slot::kWindSeismic)
        float option;    // ZARR30(cmw::kHostMaterialOption)
        const char* standard_line;
        bool year;
    };
    const Case cases[] = {
        {0, 0, "DesignMatStd,1.000000,0", true},
        {0, 2, "DesignMatStd,6.000000,0", true},
        {3, 2, "DesignMatStd,3.000000,0", false},
        {5, 0, "DesignMatStd,5.000000,0", false},
        {7, 0, "DesignMatStd,7.000000,0", true},
    };
    for (const Case& c : cases) {
        new_run();
        MATERIAL_STANDARD() = c.standard;
        HOST_MATERIAL_OPTION() = c.option;
        CODE_EDITION_YEAR() = 2021.0f;
        B_RDESG();
        const Lines r = take_results();
        EXPECT_EQ(block(r, "DesignMatStd"), Lines{c.standard_line}) << c.standard;
        EXPECT_EQ(block(r, "CodeYear").size(), c.year ? 1u : 0u) << c.standard;
    }
}

}  // namespace
