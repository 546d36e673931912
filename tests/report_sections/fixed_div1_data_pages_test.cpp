// The data pages of the Division 1 fixed-tubesheet report (B_FXTSR1): their
// order under the report options and the unit's parts, the property
// temperatures and the colder-tubesheet note, each page field by field in US
// and SI units against a stored analysis of known words (E items drop
// trailing zeros, up to four decimals under the 8 digit), the dashes of
// missing values, the tubesheet diameter shown, the two-diameter shell read
// from the analysis's pairs of the printed set, and the shipped fixed example.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/report_data.h"
#include "common/run_control.h"
#include "common/two_diameter_shell_data.h"
#include "common/vocabularies.h"
#include "report/line_composer.h"
#include "report_sections/fixed_div1/fixed_div1_report.h"
#include "report_sections/fixed_div1/fixed_div1_words.h"
#include "report_sections/frame/fixed_data_pages.h"
#include "report_sections/page_fixture.h"
#include "test_support.h"
#include "tubesheets/asme/uhx_fixed_blocks.h"
#include "tubesheets/asme/uhx_fixed_section.h"

namespace {

using Strings = std::vector<std::string>;
using Words = std::vector<std::pair<int, float>>;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// SA-516 70 in the shipped material set.
constexpr const char* kPlate = "SA-516 Gr. 70 plate, carbon steel, K02700";

struct DataFixture : PageFixture {
    // units: 1 US customary, 2 SI. A fixed unit under design code 1, report
    // option 1: the page-pair counter starts at -1 unless item 331 is 2.
    explicit DataFixture(int units = 1) : PageFixture({"B_IM", "B_MB", "B_MA"}) {
        B_LINEM(units);
        UNIT_SYSTEM() = static_cast<float>(units);
        RTF_FLAG = 0;
        FORM_REPLY.assign(" ");
        EXCHANGER_TYPE() = 1.0f;
        DESIGN_CODE() = 1.0f;
        ZDIMI(slot::kExchanger) = 1.0f;
        stage_asme_materials();
    }
    // A stored analysis section of configuration a with the given words.
    static void analysis(std::int64_t section, const Words& words) {
        for (int w = 1; w <= kStoreWords; ++w) COMPONENT_RECORD(w) = 0.0f;
        COMPONENT_RECORD(uxr::kConfig) = 1.0f;
        COMPONENT_RECORD(uxr::kConfigCopy) = 1.0f;
        for (const auto& [word, value] : words) COMPONENT_RECORD(word) = value;
        std::int64_t flag = 0;
        DSKIO(store::kStore, store::kFromRecord, 5, section, flag);
    }
    // The trimmed fields of a captured page; empty when it was not written.
    Strings fields(const std::string& key, int occurrence = 1) const {
        Strings got;
        if (const CapturedPage* p = page(key, occurrence))
            for (const std::string& f : p->fields) got.push_back(trimmed_field(f));
        return got;
    }
    std::string field(const std::string& key, std::size_t n, int occurrence = 1) const {
        const Strings f = fields(key, occurrence);
        return n >= 1 && n <= f.size() ? f[n - 1] : "<none>";
    }
};

// The keys of the data pages (and the two-diameter applicability page that
// follows them) as the .ZTO shows them, "PB" for each heading.
Strings data_outline(const DataFixture& f) {
    return stretch_outline(zto_outline(f.run.zto_lines(),
                                       {"B_MB0048", "B_MB0049", "B_MB0053", "B_MB0103", "B_MB0104", "B_MB0105",
                                        "B_MB0152", "B_MB0153", "B_MB0154", "B_MB0050", "B_MA0152"}));
}

std::string first_characters(std::string_view text, std::size_t n) {
    return trimmed_field(std::string(text.substr(0, std::min(n, text.size()))));
}


// Configuration a in words, as its sketch page (written with RTF output
// only) gives it: every output shows it on the materials page.
const std::string kCaptionA = "Tubesheet integral with the shell and with the channel.";
}  // namespace

// ---- page order ----

// The pages and their headings by report option (item 331), cladding, a
// shell of two diameters and a flange-derived outside diameter. Counter -1
// (one set): the entry takes it to 0, the channel page to 1, and a heading
// falls before every second page that steps it; B_MB0048 and B_MB0154 do not
// step. Counter 1 (both sets): the entry's step heads the title, then the same.
TEST(FixedDiv1DataPages, PageOrderAndHeadings) {
    struct Case {
        const char* what;
        float item331, clad_material, clad_thickness, shell_type, exchanger, derived_front, derived_rear;
        Strings outline;
    };
    const Case cases[] = {
        {"one set, plain", 1, 0, 0, 0, 1, 0, 0, {"B_MB0048", "B_MB0049", "PB", "B_MB0104", "B_MB0050"}},
        {"one set, everything",
         1, 1109, 0.125f, 60, 1, 0, 12.0f,
         {"B_MB0048", "B_MB0049", "PB", "B_MB0153", "B_MB0103", "PB", "B_MB0104", "B_MB0154", "B_MB0152", "PB",
          "B_MB0050", "B_MA0152"}},
        {"both sets, everything",
         2, 1109, 0.125f, 60, 1, 12.0f, 0,
         {"PB", "B_MB0048", "B_MB0103", "PB", "B_MB0049", "B_MB0153", "PB", "B_MB0105", "B_MB0152", "PB",
          "B_MB0050", "B_MA0152"}},
        {"item 331 not a number counts as both", kNaN, 0, 0, 0, 1, 12.0f, 0,
         {"B_MB0048", "B_MB0049", "PB", "B_MB0105", "B_MB0050"}},
        {"cladding material, thickness 0: no cladding page", 1, 1109, 0, 0, 1, 0, 0,
         {"B_MB0048", "B_MB0049", "PB", "B_MB0104", "B_MB0050"}},
        {"cladding thickness, no material: none", 1, 0, 0.125f, 0, 1, 0, 0,
         {"B_MB0048", "B_MB0049", "PB", "B_MB0104", "B_MB0050"}},
        {"shell type 60 of a unit that is not fixed: no two-diameter pages", 1, 0, 0, 60, 2, 0, 0,
         {"B_MB0048", "B_MB0049", "PB", "B_MB0104", "B_MB0050"}},
    };
    for (const Case& c : cases) {
        DataFixture f;
        DataFixture::analysis(15, {});
        RAW_INPUT(331) = c.item331;
        ZMAT(comp::kFrontCladding) = c.clad_material;
        ZTKS(comp::kFrontCladding) = c.clad_thickness;
        ZTYP(comp::kShell) = c.shell_type;
        EXCHANGER_TYPE() = c.exchanger;
        ZARR18(cmw::kFrontGasketDiameter) = c.derived_front;
        ZARR18(cmw::kRearGasketDiameter) = c.derived_rear;
        B_FXTSR1("DO ", 11, 0);
        EXPECT_EQ(data_outline(f), c.outline) << c.what;
        f.expect_templates_match();
    }
}

// ---- property temperatures and the note ----

// The four property temperatures (tubesheet, shell, tubes, channel blocks of
// B_MB0048) and its note. Design: T 650, Ts 500, Tc 450, Tt 600; metal:
// tubesheet 400 (or 700), shell 300, tubes 350, channel 250.
TEST(FixedDiv1DataPages, PropertyTemperaturesAndNote) {
    struct Case {
        const char* what;
        float row, item156, tubesheet_metal;
        Strings temperatures;  // tubesheet, shell, tubes, channel
        bool note;
    };
    const Strings design = {"650 F", "500 F", "600 F", "450 F"};
    const Case cases[] = {
        {"row 4: design; metal below T: the note", 4, 0, 400, design, true},
        {"row 5: mean metal temperatures", 5, 0, 400, {"400 F", "300 F", "350 F", "250 F"}, true},
        {"row 5, item 156 = 2: design, no note", 5, 2, 400, design, false},
        {"row 4, item 156 = 2: design, no note", 4, 2, 400, design, false},
        {"row 3: design, no note", 3, 0, 400, design, false},
        {"row 5, metal above T: no note", 5, 0, 700, {"700 F", "300 F", "350 F", "250 F"}, false},
        {"row not a number counts as later", kNaN, 0, 400, {"400 F", "300 F", "350 F", "250 F"}, true},
    };
    for (const Case& c : cases) {
        DataFixture f;
        const std::string note = first_characters(bvod_text(33), 46);
        ASSERT_FALSE(note.empty());
        DataFixture::analysis(15, {{uxr::kTsTemp, 650},
                                   {uxr::kShellTemp, 500},
                                   {uxr::kTubeSideTemp, 450},
                                   {uxr::kTubeDesignTemp, 600},
                                   {uxr::kTd, c.tubesheet_metal},
                                   {uxr::kShellMetal, 300},
                                   {uxr::kTubeMetal, 350},
                                   {uxr::kChannelMetalOperating, 250}});
        UHX_CASE_STORE.gov_case = c.row;
        RAW_INPUT(156) = c.item156;
        B_FXTSR1("DO ", 11, 0);
        EXPECT_EQ((Strings{f.named("B_MB0048", "T"), f.named("B_MB0048", "Ts"), f.named("B_MB0048", "Tt"),
                           f.named("B_MB0048", "Tc")}),
                  c.temperatures)
            << c.what;
        EXPECT_EQ(f.named("B_MB0048", "note"), c.note ? note : "") << c.what;
        // Kept for the later pages.
        EXPECT_EQ(FIXED_DIV1_WORDS.property_temperature(fxtemp::kTubesheet) == 650.0f, c.temperatures[0] == "650 F");
    }
}

// The controlling load case of the tubesheet's pages is the one its own
// analysis kept with its section (word 159), not the store's, which holds
// the case of the tubesheet analysed last (here 5, the rear's); the case
// the user names (item 295) stands first. A section that keeps none takes
// the store's.
TEST(FixedDiv1DataPages, ControllingCaseOfTheTubesheetItself) {
    const struct {
        const char* what;
        float own, store, item295;
        const char* shown;
    } cases[] = {
        {"own case 1, the rear's 5 in the store", 1, 5, 0, "1"},
        {"own case 6", 6, 1, 0, "6"},
        {"item 295 names case 3", 1, 5, 3, "3"},
        {"no case kept: the store's", 0, 2, 0, "2"},
    };
    for (const auto& c : cases) {
        DataFixture f;
        DataFixture::analysis(15, {{uxr::kGovCase, c.own}});
        UHX_CASE_STORE.gov_case = c.store;
        RAW_INPUT(295) = c.item295;
        B_FXTSR1("DO ", 11, 0);
        EXPECT_EQ(f.named("B_MB0048", "case"), c.shown) << c.what;
    }
}

// ---- the pages field by field ----

// B_MB0048 whole, US and SI: the tubesheet's material named, the others
// without a material blank. Moduli in full, expansion x1E6 with its unit,
// per degree of the run (up to four decimals, a whole number keeping ".0").
// The captions of the four configurations of a fixed tubesheet as the
// sketch pages word them; none for a letter of another kind.
TEST(FixedDiv1DataPages, ConfigurationCaption) {
    const DataFixture vocabularies;
    using Caption = std::array<std::string, 2>;
    EXPECT_EQ(configuration_caption("a"), (Caption{kCaptionA, ""}));
    EXPECT_EQ(configuration_caption("b"), (Caption{"Tubesheet integral with the shell and gasketed with the channel,",
                                                   "tubesheet extended as a flange."}));
    EXPECT_EQ(configuration_caption("c"), (Caption{"Tubesheet integral with the shell and gasketed with the channel,",
                                                   "tubesheet not extended as a flange."}));
    EXPECT_EQ(configuration_caption("d"), (Caption{"Tubesheet gasketed with the shell and with the channel,",
                                                   "tubesheet not extended as a flange."}));
    EXPECT_EQ(configuration_caption("e"), (Caption{"", ""}));
    EXPECT_EQ(configuration_caption(""), (Caption{"", ""}));
}

TEST(FixedDiv1DataPages, MaterialsPage) {
    struct Case {
        int units;
        Words words;
        Strings fields;
    };
    const DataFixture vocabularies;  // the common title of both tubesheets comes from B_BVOS
    const std::string title_of_both = first_characters(bvos_text(178), 24);
    ASSERT_FALSE(title_of_both.empty());
    const Case cases[] = {
        {1,
         {{uxr::kTsMaterial, 1109}, {uxr::kTsTemp, 650}, {uxr::kTPrime, 640}, {uxr::kTubesheetAllowable, 18800},
          {uxr::kAlphaTsDesign, 7.3e-6f}, {uxr::kTubesheetModulus, 26.4e6f}, {uxr::kAlphaPrime, 7.25e-6f},
          {uxr::kNu, 0.3f}, {uxr::kTd, 700}, {uxr::kShellTemp, 500}, {uxr::kShellMetalMean, 310},
          {uxr::kShellAllowableMain, 20000}, {uxr::kShellAlpha, 6.9e-6f}, {uxr::kEsMain, 27.1e6f},
          {uxr::kShellMetal, 300}, {uxr::kNuS, 0.31f}, {uxr::kAlphaS, 6.85e-6f}, {uxr::kTubeDesignTemp, 600},
          {uxr::kTubeMetal, 350}, {uxr::kTubeAllowable, 13700}, {uxr::kTubeAllowableAtTs, 13300},
          {uxr::kEtCase, 27.3e6f}, {uxr::kTubeModulusAtTs, 26.1e6f}, {uxr::kNuT, 0.29f}, {uxr::kAlphaT, 7.05e-6f},
          {uxr::kTubeYield, 28500}, {uxr::kTubeSideTemp, 450}, {uxr::kChannelMetalMean, 260}},
         {title_of_both, "a", "4", kCaptionA, "",
          kPlate, "650 F", "640 F", "18800 psi", "7.3 x1E-6/F", "26400000 psi", "7.25 x1E-6/F", "0.3", "",
          "", "500 F", "310 F", "20000 psi", "6.9 x1E-6/F", "27100000 psi", "300 F", "0.31", "6.85 x1E-6/F",
          "", "600 F", "350 F", "13700 psi", "13300 psi", "27300000 psi", "26100000 psi", "0.29", "7.05 x1E-6/F",
          "28500 psi",
          "", "450 F", "260 F"}},
        // SI: temperatures one decimal, stresses two, moduli none.
        {2,
         {{uxr::kTsMaterial, 1109}, {uxr::kTsTemp, 343.3f}, {uxr::kTPrime, 337.8f}, {uxr::kTubesheetAllowable, 129.62f},
          {uxr::kAlphaTsDesign, 1.2e-5f}, {uxr::kTubesheetModulus, 182000}, {uxr::kAlphaPrime, 13.1e-6f},
          {uxr::kNu, 0.3f}, {uxr::kTd, 371.1f}, {uxr::kShellTemp, 260}, {uxr::kShellMetalMean, 154.4f},
          {uxr::kShellAllowableMain, 137.94f}, {uxr::kShellAlpha, 12.42e-6f}, {uxr::kEsMain, 186850},
          {uxr::kShellMetal, 148.9f}, {uxr::kNuS, 0.3f}, {uxr::kAlphaS, 12.33e-6f}, {uxr::kTubeDesignTemp, 315.6f},
          {uxr::kTubeMetal, 176.7f}, {uxr::kTubeAllowable, 94.46f}, {uxr::kTubeAllowableAtTs, 91.7f},
          {uxr::kEtCase, 188230}, {uxr::kTubeModulusAtTs, 179960}, {uxr::kNuT, 0.3f}, {uxr::kAlphaT, 12.69e-6f},
          {uxr::kTubeYield, 196.5f}, {uxr::kTubeSideTemp, 232.2f}, {uxr::kChannelMetalMean, 126.7f}},
         {title_of_both, "a", "4", kCaptionA, "",
          kPlate, "343.3 C", "337.8 C", "129.62 N/mm2", "12.0 x1E-6/C", "182000 N/mm2", "13.1 x1E-6/C", "0.3", "",
          "", "260 C", "154.4 C", "137.94 N/mm2", "12.42 x1E-6/C", "186900 N/mm2", "148.9 C", "0.3", "12.33 x1E-6/C",
          "", "315.6 C", "176.7 C", "94.46 N/mm2", "91.7 N/mm2", "188200 N/mm2", "180000 N/mm2", "0.3", "12.69 x1E-6/C",
          "196.5 N/mm2", "", "232.2 C", "126.7 C"}},
    };
    for (const Case& c : cases) {
        DataFixture f(c.units);
        DataFixture::analysis(15, c.words);
        UHX_CASE_STORE.gov_case = 4;  // design properties; the metal temperature lies above T: no note
        B_FXTSR1("DO ", 11, 0);
        EXPECT_EQ(f.fields("B_MB0048"), c.fields) << c.units;
        f.expect_templates_match();
    }
}

// B_MB0049 with one result set printed and with both: the same eight
// values, the stresses with two SI decimals with one set and one with both
// (the dimensions of the set follow on B_MB0105, so the page of the channel,
// the band and the set's dimensions, B_MB0053, is Division 2's alone); a
// band without a material or an allowable shows "-".
TEST(FixedDiv1DataPages, ChannelAndShellBandPages) {
    struct Case {
        int units;
        float item331, band_material, band_allowable;
        const char* key;
        Strings fields;
    };
    const Case cases[] = {
        {2, 1, 1109, 120.66f, "B_MB0049",
         {"137.94 N/mm2", "12.05 x1E-6/C", "190000 N/mm2", "0.3", kPlate, "120.66 N/mm2", "12.42 x1E-6/C",
          "12.33 x1E-6/C"}},
        {2, 2, 1109, 120.66f, "B_MB0049",
         {"137.9 N/mm2", "12.05 x1E-6/C", "190000 N/mm2", "0.3", kPlate, "120.7 N/mm2", "12.42 x1E-6/C",
          "12.33 x1E-6/C"}},
        {2, 1, 0, 0, "B_MB0049",
         {"137.94 N/mm2", "12.05 x1E-6/C", "190000 N/mm2", "0.3", "-", "-", "12.42 x1E-6/C", "12.33 x1E-6/C"}},
        // US: no decimals for either page's stresses.
        {1, 2, 0, 17500, "B_MB0049",
         {"20000 psi", "6.7 x1E-6/F", "27600000 psi", "0.3", "-", "17500 psi", "6.9 x1E-6/F", "6.85 x1E-6/F"}},
    };
    for (const Case& c : cases) {
        DataFixture f(c.units);
        const bool si = c.units == 2;
        DataFixture::analysis(15, {{uxr::kChannelAllowable, si ? 137.94f : 20000.0f},
                                   {uxr::kAlphaChannelMetal, si ? 12.05e-6f : 6.7e-6f},
                                   {uxr::kEc, si ? 190000.0f : 27.6e6f},
                                   {uxr::kNuC, 0.3f},
                                   {uxr::kBandMaterial, c.band_material},
                                   {uxr::kBandAllowable, c.band_allowable},
                                   {uxr::kBandAlphaCopy, si ? 12.42e-6f : 6.9e-6f},
                                   {uxr::kBandAlpha, si ? 12.33e-6f : 6.85e-6f}});
        RAW_INPUT(331) = c.item331;
        B_FXTSR1("DO ", 11, 0);
        EXPECT_EQ(f.fields(c.key), c.fields) << c.key << " " << c.units;
        f.expect_templates_match();
    }
}

// B_MB0103: the cladding of the front or the rear tubesheet (component 15
// or 16) and its ratio (array 30, element 9 or 10); the item-1118 text ships
// blank. Its last line is h, the plate the analysis rates (the tubesheet's
// thickness, what items 1032 and 1082 give), beside the total built.
TEST(FixedDiv1DataPages, CladdingPage) {
    struct Case {
        int units;
        std::int64_t tubesheet;
        float item1118;
        Strings fields;
    };
    const Case cases[] = {
        {1, 11, 1,
         {"", kPlate, "18800 psi", "0.5 in", "16600 psi", "0.125 in", "0.883", "1.0 in", "", "2.25 in", "2.125 in"}},
        {2, 12, 2,
         {"", kPlate, "129.62 N/mm2", "12.7 mm", "114.45 N/mm2", "3.2 mm", "0.883", "25.4 mm", "", "57.15 mm",
          "54 mm"}},
    };
    for (const Case& c : cases) {
        DataFixture f(c.units);
        const bool si = c.units == 2;
        DataFixture::analysis(c.tubesheet == 11 ? 15 : 16,
                              {{uxr::kTubesheetAllowable, si ? 129.62f : 18800.0f},
                               {uxr::kSideMaterialAllowable, si ? 114.45f : 16600.0f}});
        const int cladding = static_cast<int>(c.tubesheet) + 4;
        ZMAT(cladding) = 1109.0f;
        ZTKS(cladding) = si ? 3.2f : 0.125f;
        ZARR25(cladding) = si ? 57.15f : 2.25f;
        ZARR26(cladding) = si ? 12.7f : 0.5f;
        ZARR27(cladding) = si ? 25.4f : 1.0f;
        ZTKS(c.tubesheet) = si ? 54.0f : 2.125f;  // h, the plate analysed
        ZARR31(c.tubesheet - 2) = 0.883f;
        ZARR31(c.tubesheet == 11 ? 10 : 9) = 0.5f;  // the other tubesheet's ratio
        RAW_INPUT(1118) = c.item1118;
        B_FXTSR1("DO ", c.tubesheet, 1);
        EXPECT_EQ(f.fields("B_MB0103"), c.fields) << c.tubesheet;
        EXPECT_EQ(FIXED_DIV1_WORDS.cladding_ratio, 0.883f);
        f.expect_templates_match();
    }
}

// B_MB0104 field by field; the tubesheet diameter shown by the flange-derived
// diameters (array 17, elements 49 and 50) and B_MB0154 with A.
TEST(FixedDiv1DataPages, BothConditionsPageAndShownDiameter) {
    // h 1.5, given 1.625, allowances 0.125/0.0625, cs 0.0625, ct 0.125; Ds
    // 23.25/23.0, Dc 23.125/23.0, ts 0.25/0.375, no band (ts,1 "-"), tc 0.3125/0.375,
    // required 1.3125/1.25, found 1.5/1.6875; A 31.5, C 29.5.
    const Words us = {{uxr::kH, 1.5f},           {uxr::kShellCa, 0.125f},        {uxr::kChannelCa, 0.0625f},
                      {uxr::kShellSideCa, 0.0625f}, {uxr::kTubeSideCa, 0.125f},  {uxr::kDsCorroded, 23.25f},
                      {uxr::kDsInput, 23.0f},     {uxr::kDcCorroded, 23.125f},    {uxr::kDcInput, 23.0f},
                      {uxr::kShellThkInput, 0.25f}, {uxr::kShellThkUncorroded, 0.375f},
                      {uxr::kChannelThkInput, 0.3125f}, {uxr::kChannelThkUncorroded, 0.375f},
                      {uxr::kHReqCorroded, 1.3125f}, {uxr::kHReqUncorroded, 1.25f}, {uxr::kHCorroded, 1.5f},
                      {uxr::kHUncorroded, 1.6875f}, {uxr::kTubesheetOutside, 31.5f}, {uxr::kBoltCircle, 29.5f}};
    const Strings us_fields = {"1.5 in",    "1.625 in",  "0.125 in",  "0.0625 in", "0.0625 in", "0.125 in",
                               "23.25 in",  "23.0 in",   "23.125 in", "23.0 in",   "0.25 in",   "0.375 in",
                               "-",         "-",         "0.3125 in", "0.375 in",  "1.3125 in", "1.25 in",
                               "1.5 in",    "1.6875 in"};
    struct Case {
        const char* what;
        std::int64_t tubesheet;
        float derived_front, derived_rear, set_word;
        std::string diameter;
        bool outside_page;
    };
    const Case cases[] = {
        {"no flange diameter: A", 11, 0, 0, 1, "31.5 in", false},
        {"front tubesheet, element 49: its ZOD", 11, 40.0f, 0, 1, "41.0 in", true},
        {"front tubesheet, element 50 alone: A", 11, 0, 40.0f, 1, "31.5 in", true},
        {"rear tubesheet, element 50: its ZOD; uncorroded set", 12, 0, 40.0f, 2, "42.0 in", true},
    };
    for (const Case& c : cases) {
        DataFixture f(1);
        DataFixture::analysis(c.tubesheet == 11 ? (c.set_word == 2 ? 120 : 15) : (c.set_word == 2 ? 121 : 16), us);
        ZARR31(c.tubesheet + 4) = c.set_word;
        ZTKS(c.tubesheet) = 1.625f;
        ZOD(comp::kFrontTubesheet) = 41.0f;  // not the flange-derived diameter itself
        ZOD(comp::kRearTubesheet) = 42.0f;
        ZARR18(cmw::kFrontGasketDiameter) = c.derived_front;
        ZARR18(cmw::kRearGasketDiameter) = c.derived_rear;
        B_FXTSR1("DO ", c.tubesheet, 1);
        Strings expected = us_fields;
        expected.push_back("");
        expected.push_back(first_characters(bvos_text(c.set_word == 2 ? 62 : 61), 70));
        expected.push_back(c.diameter);
        expected.push_back("29.5 in");
        EXPECT_EQ(f.fields("B_MB0104"), expected) << c.what;
        EXPECT_EQ(f.fields("B_MB0154"), c.outside_page ? Strings{"31.5 in"} : Strings{}) << c.what;
        f.expect_templates_match();
    }
}

// SI, with a bolt circle of 0 ("-") on both dimension pages; B_MB0105 shows
// the result set's own diameters and thicknesses.
TEST(FixedDiv1DataPages, DimensionPagesSi) {
    const Words words = {{uxr::kH, 38.1f},          {uxr::kShellCa, 3.0f},       {uxr::kChannelCa, 1.5f},
                         {uxr::kShellSideCa, 1.5f},  {uxr::kTubeSideCa, 3.0f},     {uxr::kDs, 590.6f},
                         {uxr::kDc, 587.4f},         {uxr::kShellThkMain, 9.53f},  {uxr::kChannelThk, 7.94f},
                         {uxr::kBandThk, 12.7f},     {uxr::kTubesheetOutside, 800.1f}, {uxr::kDsCorroded, 596.6f},
                         {uxr::kBandThkNet, 12.7f},  {uxr::kBandThkGiven, 15.7f}};
    {
        DataFixture f(2);
        DataFixture::analysis(15, words);
        ZTKS(comp::kFrontTubesheet) = 41.28f;
        RAW_INPUT(331) = 2;
        B_FXTSR1("DO ", 11, 0);
        EXPECT_EQ(f.fields("B_MB0105"),
                  (Strings{"38.1 mm", "41.28 mm", "3 mm", "1.5 mm", "1.5 mm", "3 mm",
                           first_characters(bvos_text(61), 70), "590.6 mm", "587.4 mm", "9.53 mm", "7.94 mm",
                           "12.7 mm", "800.1 mm", "-"}));
        f.expect_templates_match();
    }
    DataFixture f(2);
    DataFixture::analysis(15, words);
    ZTKS(comp::kFrontTubesheet) = 41.28f;
    B_FXTSR1("DO ", 11, 0);
    const Strings got = f.fields("B_MB0104");
    ASSERT_EQ(got.size(), 24u);
    EXPECT_EQ(got[6], "596.6 mm");
    EXPECT_EQ((Strings{got[12], got[13]}), (Strings{"12.7 mm", "15.7 mm"}));
    EXPECT_EQ(got[22], "800.1 mm");
    EXPECT_EQ(got[23], "-");
}

// B_MB0050 whole in US and SI, and the values that show "-": gaskets,
// tube allowance and Dj of 0, KJ of 1E20 or not a number, a vacuum of 0; a
// vacuum of -15 shows -15.
TEST(FixedDiv1DataPages, TubesPage) {
    struct Case {
        int units;
        Words words;
        float kj, vacuum_shell, vacuum_tube, tube_allowance;
        float design_ps, design_pt, gov_ps, gov_pt;
        float span_factor, span, factored_span;
        Strings fields;
    };
    const Words us = {{uxr::kGs, 0},          {uxr::kGcCopy, 25.5f},       {uxr::kGc, 25.5f},
                      {uxr::kG1, 0},          {uxr::kNt, 364},             {uxr::kWStar, 215400},
                      {uxr::kGrooveDepth, 0.1875f}, {uxr::kGrooveEffective, 0.0625f}, {uxr::kTubeOd, 0.75f},
                      {uxr::kTubeWall, 0.065f}, {uxr::kPitch, 0.9375f},    {uxr::kLaneWidth, 1.875f},
                      {uxr::kTubeProjection, 0.125f}, {uxr::kShellLengthCopy, 189.25f},
                      {uxr::kTubeLengthNet, 191.5f}, {uxr::kAllowSecond, 1.375f}, {uxr::kRho, 0.9167f},
                      {uxr::kRo, 11.625f},    {uxr::kAs, 11.75f},          {uxr::kAc, 12.75f},
                      {uxr::kDj, 0},          {uxr::kPs2, 0},              {uxr::kPt2, 0}};
    const Words si = {{uxr::kGs, 640.5f},      {uxr::kGcCopy, 647.7f},       {uxr::kGc, 647.7f},
                      {uxr::kG1, 650.24f},     {uxr::kNt, 364},              {uxr::kWStar, 958000},
                      {uxr::kGrooveDepth, 4.76f}, {uxr::kGrooveEffective, 1.76f}, {uxr::kTubeOd, 19.05f},
                      {uxr::kTubeWall, 1.65f}, {uxr::kPitch, 23.81f},        {uxr::kLaneWidth, 47.63f},
                      {uxr::kTubeProjection, 3.0f}, {uxr::kShellLengthCopy, 4806.95f},
                      {uxr::kTubeLengthNet, 4864.1f}, {uxr::kAllowSecond, 34.93f}, {uxr::kRho, 0.9167f},
                      {uxr::kRo, 295.28f},     {uxr::kAs, 298.45f},          {uxr::kAc, 323.85f},
                      {uxr::kDj, 711.2f}};
    const Case cases[] = {
        {1, us, 1.0e20f, 0, 0, 0, 150, 125, 150, 0, 0.8f, 60.0f, 48.0f,
         {"-", "25.5 in", "25.5 in", "-", "364", "215400 lbf", "0.1875 in", "0.0625 in", "0.75 in", "0.065 in",
          "0.9375 in", "1.875 in", "0.125 in", "-", "189.25 in", "191.5 in", "1.375 in", "0.9167", "0.8", "60.0 in",
          "11.625 in", "48.0 in", "11.75 in", "12.75 in", "-", "-", "150 psi", "125 psi", "-", "-", "150 psi",
          "0 psi"}},
        {1, us, kNaN, -15.0f, -14.7f, 0.0625f, 150, 125, 0, 125, 0.8f, 60.0f, 48.0f,
         {"-", "25.5 in", "25.5 in", "-", "364", "215400 lbf", "0.1875 in", "0.0625 in", "0.75 in", "0.065 in",
          "0.9375 in", "1.875 in", "0.125 in", "0.0625 in", "189.25 in", "191.5 in", "1.375 in", "0.9167", "0.8",
          "60.0 in", "11.625 in", "48.0 in", "11.75 in", "12.75 in", "-", "-", "150 psi", "125 psi", "-15 psi",
          "-14.7 psi", "0 psi", "125 psi"}},
        // SI: lengths two decimals, pressures three, KJ none.
        {2, si, 125000.0f, -0.101f, 0, 1.5f, 1.034f, 0.862f, 1.034f, 0.862f, 1.0f, 1524.0f, 1524.0f,
         {"640.5 mm", "647.7 mm", "647.7 mm", "650.24 mm", "364", "958000 N", "4.76 mm", "1.76 mm", "19.05 mm",
          "1.65 mm", "23.81 mm", "47.63 mm", "3 mm", "1.5 mm", "4806.95 mm", "4864.1 mm", "34.93 mm", "0.9167",
          "1", "1524 mm", "295.28 mm", "1524 mm", "298.45 mm", "323.85 mm", "125000 N/mm", "711.2 mm",
          "1.034 N/mm2", "0.862 N/mm2", "-0.101 N/mm2", "-", "1.034 N/mm2", "0.862 N/mm2"}},
    };
    for (const Case& c : cases) {
        DataFixture f(c.units);
        Words words = c.words;
        words.push_back({uxr::kKj, c.kj});
        words.push_back({uxr::kPs2, c.vacuum_shell});
        words.push_back({uxr::kPt2, c.vacuum_tube});
        // The span, its factor and k l the analysis of the set took.
        words.push_back({uxr::kEndFixityUsed, c.span_factor});
        words.push_back({uxr::kTubeSpanUsed, c.span});
        words.push_back({uxr::kBucklingLength, c.factored_span});
        DataFixture::analysis(15, words);
        RAW_INPUT(1491) = c.tube_allowance;
        UHX_CASE_STORE.design_ps = c.design_ps;
        UHX_CASE_STORE.design_pt = c.design_pt;
        UHX_CASE_STORE.gov_ps = c.gov_ps;
        UHX_CASE_STORE.gov_pt = c.gov_pt;
        // The component master's span (the last one worked out) is not read.
        ZARR25(comp::kTubes) = 0.5f;
        ZARR31(comp::kTubes) = ZARR26(comp::kTubes) = 99.0f;
        B_FXTSR1("DO ", 11, 0);
        EXPECT_EQ(f.fields("B_MB0050"), c.fields) << c.units << " " << c.kj;
        f.expect_templates_match();
    }
}

// ---- shell of two diameters ----

// B_MB0153 and B_MB0152 of either result set. The pairs of the analysis
// differ by set (corroded: allowance 0.125 in); items 11-13 of B_MB0152 are
// those of the set printed, the five pairs show both sets, and the shell's
// block is left as the analysis left it.
TEST(FixedDiv1DataPages, TwoDiameterShellPages) {
    struct Case {
        float item331, toggle;
        std::int64_t set_word;
        Strings geometry;
        Strings materials;
    };
    // Set 1: Db 37.25, Dc 23.25, Dl 37.0, tb 0.375, tc 0.4375, Ls 24.125, Lb 120.0, La 20.0;
    // set 2: Db 37.0, Dc 23.0, Dl 36.75, tb 0.5, tc 0.5625, Ls 24.0, Lb 120.5, La 20.0.
    const Strings both = {"37.25 in", "37.0 in", "23.25 in", "23.0 in", "37.0 in", "36.75 in", "0.375 in",
                          "0.5 in",   "0.4375 in", "0.5625 in"};
    auto geometry = [&](Strings lengths) {
        Strings g = both;
        g.insert(g.end(), lengths.begin(), lengths.end());
        g.push_back("22.5");
        return g;
    };
    const Case cases[] = {
        // One set, the set word 2: the uncorroded lengths; the cylinders' own allowables.
        {1, 0, 2, geometry({"24.0 in", "120.5 in", "20.0 in"}),
         {kPlate, "500 F", "300 F", "17100 psi", "6.6 x1E-6/F", "27500000 psi", "0.29", "", "500 F", "300 F", "16900 psi",
          "6.4 x1E-6/F", "27000000 psi", "0.31"}},
        {1, 0, 1, geometry({"24.125 in", "120.0 in", "20.0 in"}), {}},
        // Both sets, second call: set 2; the allowables are the shell's Ss.
        {2, 0, 1, geometry({"24.0 in", "120.5 in", "20.0 in"}),
         {kPlate, "500 F", "300 F", "20000 psi", "6.6 x1E-6/F", "27500000 psi", "0.29", "", "500 F", "300 F", "20000 psi",
          "6.4 x1E-6/F", "27000000 psi", "0.31"}},
    };
    for (const Case& c : cases) {
        DataFixture f(1);
        const Words words = {{uxr::kShellTemp, 500}, {uxr::kShellMetal, 300}, {uxr::kShellAllowableMain, 20000}};
        DataFixture::analysis(15, words);
        DataFixture::analysis(120, words);
        ZTYP(comp::kShell) = 60.0f;
        ZMAT(comp::kKettleShell) = 1109.0f;
        ZDIMD(slot::kTubesheetTubeSide) = 22.5f;  // the cone angle as input processing left it
        RAW_INPUT(331) = c.item331;
        ZARR19(comp::kExtraFlangeA) = c.toggle;
        ZARR31(comp::kFrontCladding) = static_cast<float>(c.set_word);
        struct Pair {
            int value;
            float set1, set2;
        };
        for (const Pair& p : {Pair{tdp::kLargeInside, 37.25f, 37.0f}, Pair{tdp::kConeSmallInside, 23.25f, 23.0f},
                              Pair{tdp::kConeLargeInside, 37.0f, 36.75f}, Pair{tdp::kLargeThickness, 0.375f, 0.5f},
                              Pair{tdp::kConeThickness, 0.4375f, 0.5625f}, Pair{tdp::kEndLength, 24.125f, 24.0f},
                              Pair{tdp::kLargeLength, 120.0f, 120.5f}, Pair{tdp::kConeLength, 20.0f, 20.0f}}) {
            TWO_DIAMETER_PAIR(p.value, 1) = p.set1;
            TWO_DIAMETER_PAIR(p.value, 2) = p.set2;
        }
        // The block as the analysis last left it (set 1's geometry words, a
        // different angle word would show if the page read it unrestored).
        for (int word = 1; word <= kTwoDiameterWords; ++word) TWO_DIAMETER_SHELL(word) = 1000.0f + word;
        TWO_DIAMETER_SHELL(tds::kLargeAllowable) = 17100;
        TWO_DIAMETER_SHELL(tds::kConeAllowable) = 16900;
        TWO_DIAMETER_SHELL(tds::kLargeExpansion) = 6.6e-6f;
        TWO_DIAMETER_SHELL(tds::kConeExpansion) = 6.4e-6f;
        TWO_DIAMETER_SHELL(tds::kLargeModulus) = 27.5e6f;
        TWO_DIAMETER_SHELL(tds::kConeModulus) = 27.0e6f;
        TWO_DIAMETER_SHELL(tds::kLargePoisson) = 0.29f;
        TWO_DIAMETER_SHELL(tds::kConePoisson) = 0.31f;
        if (c.item331 == 2) B_FXTSR1("DO ", 11, 0);  // the first call prints set 1
        f.pages.clear();
        std::vector<float> block_before;
        for (int word = 1; word <= kTwoDiameterWords; ++word) block_before.push_back(TWO_DIAMETER_SHELL(word));
        B_FXTSR1("DO ", 11, 0);
        // The entry copies the cone angle of input processing into its word.
        block_before[tds::kConeAngle - 1] = 22.5f;
        std::vector<float> block_after;
        for (int word = 1; word <= kTwoDiameterWords; ++word) block_after.push_back(TWO_DIAMETER_SHELL(word));
        EXPECT_EQ(block_after, block_before) << c.item331 << " " << c.set_word;
        EXPECT_EQ(f.fields("B_MB0152"), c.geometry) << c.item331 << " " << c.set_word;
        if (!c.materials.empty()) {
            EXPECT_EQ(f.fields("B_MB0153"), c.materials) << c.item331;
        }
        f.expect_templates_match();
    }
}

// ---- the shipped fixed examples ----

// BEM_CS (a fixed unit under design code 1, US units, item 331 not 2) and
// BEM_CLAD (the same with both tubesheets clad and item 331 = 2) reach the
// data pages with the values of their input and analysis: each call's pages
// up to B_MB0050 with their headings, a component break between the two
// calls of BEM_CLAD, and values read off the pages at their marks.
TEST(FixedDiv1DataPages, ShippedExamplesShowTheDataPages) {
    struct Value {
        const char* line;   // the start of the line
        std::size_t column; // of the value's mark, from 0
        const char* value;
    };
    struct Case {
        const char* name;
        Strings outline;
        std::vector<Value> values;
        Strings set_titles;  // the result-set lines, in order
    };
    const DataFixture vocabularies;  // the result-set titles come from B_BVOS
    const Case cases[] = {
        {"BEM_CS",
         {"B_MB0048", "B_MB0049", "PB", "B_MB0104", "B_MB0050"},
         // Tubes 0.75 in x 0.065 in on a 0.9375 in pitch; design pressures
         // 150 psi (shell) and 240 psi (tubes); shell 24 in x 0.375 in: Ds
         // 23.25 in new, 23.5 in corroded (allowance 1/8 in).
         {{" Tube outside diam. dt", 26, "0.75 in"},
          {" Tube outside diam. dt", 65, "0.065 in"},
          {" Tube pitch p", 26, "0.9375 in"},
          {" Design pressure Ps", 26, "150 psi"},
          {" Design pressure Ps", 65, "240 psi"},
          {" Shell inside diameter ....", 41, "23.5 in"},
          {" Shell inside diameter ....", 61, "23.25 in"}},
         {first_characters(bvos_text(62), 70)}},
        {"BEM_CLAD",
         {"PB", "B_MB0048", "B_MB0103", "PB", "B_MB0049", "B_MB0105", "PB", "B_MB0050", "CB",
          "PB", "B_MB0048", "B_MB0103", "PB", "B_MB0049", "B_MB0105", "PB", "B_MB0050"},
         // Cladding 1124 (SA-240 304) 0.125 in thick.
         {{" Cladding ......", 19, "SA-240 Type 304 plate, 18Cr-8Ni, S30400"},
          {" Cladding thickness", 46, "0.125 in"},
          {" Shell inside diameter Ds", 32, "23.5 in"}},
         {first_characters(bvos_text(61), 70), first_characters(bvos_text(62), 70)}},
    };
    for (const Case& c : cases) {
        TempFolder work;
        ScopedTmpdir temp;
        const std::string input = work.file(std::string(c.name) + ".ZTT");
        write_file(input, read_file(std::string(QEL_SOURCE_DIR) + "/examples/" + c.name + ".ZTT"));
        const std::string command = std::string(QEL_HOST_BINARY) + " " + input + " >/dev/null 2>&1";
        ASSERT_TRUE(host_run_completed(std::system(command.c_str()))) << c.name;
        const std::string zto = read_file(work.file(std::string(c.name) + ".ZTO"));
        Strings lines;
        bool in = false;
        for (std::size_t s = 0; s < zto.size();) {
            std::size_t e = zto.find("\r\n", s);
            if (e == std::string::npos) e = zto.size();
            const std::string line = zto.substr(s, e - s);
            s = e + 2;
            if (line == "[Section Start] DetTubesheets") in = true;
            else if (in && line == "[Section End]") break;
            else if (in) lines.push_back(line.substr(0, line.find('\t')));
        }
        // Each call's data pages; the later stretches of the report follow.
        const Strings outline = stretch_outline(zto_outline(
            lines, {"B_MB0048", "B_MB0049", "B_MB0053", "B_MB0103", "B_MB0104", "B_MB0105", "B_MB0154", "B_MB0050"}));
        EXPECT_EQ(outline, c.outline) << c.name;
        for (const Value& v : c.values) {
            std::string got = "<none>";
            for (const std::string& l : lines)
                if (l.rfind(v.line, 0) == 0 && l.size() > v.column) {
                    got = l.substr(v.column);
                    got = got.substr(0, got.find("  "));
                    break;
                }
            EXPECT_EQ(got, v.value) << c.name << " " << v.line;
        }
        Strings titles;
        for (const std::string& l : lines)
            for (const std::string& t : {first_characters(bvos_text(61), 70), first_characters(bvos_text(62), 70)})
                if (trimmed_field(l) == t) titles.push_back(t);
        EXPECT_EQ(titles, c.set_titles) << c.name;
    }
}
