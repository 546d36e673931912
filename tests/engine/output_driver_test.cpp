// The output driver: the result collectors and the report sections in their
// order between their markers, the report language, the change-code array of
// design code 2, the hand-over files, the stiffening-ring results; and every
// shipped example through the entry point, with its modules in order and its
// report sections in the .ZTO.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/change_arrays.h"
#include "common/component_master.h"
#include "common/interface_tables.h"
#include "common/io_units.h"
#include "common/raw_input.h"
#include "common/report_language.h"
#include "common/run_control.h"
#include "common/vocabularies.h"
#include "driver_fixture.h"
#include "engine/handover_files.h"
#include "engine/output_driver.h"
#include "engine/qel.h"
#include "report/output_markers.h"

namespace {

using Lines = std::vector<std::string>;

const std::string kPage(kPageBreakLine);
const std::string kComponent(kComponentBreakLine);

// The collectors of an exchanger with a tube bundle, design code 1.
const Lines kCollectors = {"B_NZCNAM", "B_RMATS", "B_RDESG", "B_RCOVC", "B_RKETB", "B_RNOZ", "B_RNZFL", "B_RDOME",
                           "B_RBRFL", "B_RTSHT", "B_OTSSUM", "B_RSUPS", "B_RLUGS", "B_RFITS", "B_RLENS"};

Lines section(const std::string& name, const Lines& inside = {}) {
    Lines out = {"[Section Start] " + name};
    out.insert(out.end(), inside.begin(), inside.end());
    out.push_back("[Section End]");
    return out;
}

Lines joined(std::initializer_list<Lines> parts) {
    Lines out;
    for (const Lines& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The sections after the first, with a tube bundle or without; `tubesheets`:
// what the tubesheet section holds; `nozzles` nozzles with their six pages
// (three headings, one component break each); `main` the breaks of the
// main-component section. The wind and seismic section always writes its
// pages: a heading before the support loads and a component break after them
// and after the volumes.
Lines later_sections(bool bundle, const Lines& tubesheets = {}, int nozzles = 0, const Lines& main = {}) {
    Lines nozzle_pages;
    for (int n = 0; n < nozzles; ++n) nozzle_pages.insert(nozzle_pages.end(), {kPage, kPage, kPage, kComponent});
    return joined({section("DetMainComp", main), section("DetFlanges"), bundle ? section("DetTubesheets", tubesheets) : Lines{},
                   section("DetNozzles", nozzle_pages), section("DetSupports"),
                   section("DetWindSeismic", {kPage, kComponent, kComponent}), section("DetLiftLugs")});
}

// The section markers alone: the page routines write their own breaks between.
Lines section_markers_of(const Lines& zto) {
    Lines out;
    for (const std::string& l : zto)
        if (l.rfind("[Section ", 0) == 0) out.push_back(l);
    return out;
}

// The lines of a report from its first section marker on: the collectors
// write the tubesheet summary page before the sections.
Lines from_first_section(const Lines& zto) {
    for (std::size_t i = 0; i < zto.size(); ++i)
        if (zto[i].rfind("[Section Start]", 0) == 0) return Lines(zto.begin() + static_cast<std::ptrdiff_t>(i), zto.end());
    return {};
}

// The result lines whose keys begin with one of `prefixes`.
Lines lines_with(const Lines& lines, std::initializer_list<std::string_view> prefixes) {
    Lines out;
    for (const std::string& l : lines)
        for (const std::string_view p : prefixes)
            if (l.rfind(p, 0) == 0) {
                out.push_back(l);
                break;
            }
    return out;
}

// The calls after the last collector.
Lines section_calls() {
    const Lines all = calls();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i] == "B_RLENS") return Lines(all.begin() + static_cast<std::ptrdiff_t>(i + 1), all.end());
    return {};
}

class OutputDriver : public DriverRun {};

TEST_F(OutputDriver, TheCodeFamilyChoosesThePagesOfTheFirstSection) {
    struct Case {
        float family;
        Lines first_section;
        Lines first_calls;
    };
    const Case cases[] = {
        {1, section("DetMAWP-MDMT-HY", {kComponent, kComponent, kPage, kComponent, kPage}),
         {"B_OMAWPS", "B_OMAWPT", "B_OMDMT", "B_OHYDRO", "B_OFORMS"}},
        {0, section("DetMAWP-MDMT-HY", {kComponent, kComponent, kPage, kComponent, kPage}),
         {"B_OMAWPS", "B_OMAWPT", "B_OMDMT", "B_OHYDRO", "B_OFORMS"}},
        // No forming table from family 2 on.
        {2, section("DetMAWP-MDMT-HY", {kComponent, kComponent, kPage}),
         {"B_OMAWPS", "B_OMAWPT", "B_OMDMT", "B_OHYDRO"}},
        // No MDMT pages with family 4.
        {4, section("DetMAWP-MDMT-HY", {kComponent, kPage}), {"B_OMAWPS", "B_OMAWPT", "B_OHYDRO"}},
        // No section at all with family 3.
        {3, {}, {}},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        EXCHANGER_TYPE() = 1.0f;
        CODE_FAMILY() = c.family;
        B_bmain2();
        EXPECT_EQ(section_markers_of(from_first_section(zto_lines())),
                  section_markers_of(joined({c.first_section, later_sections(true)})))
            << c.family;
        EXPECT_EQ(section_calls(), joined({c.first_calls, {"B_OMAIN", "B_OFLGS", "B_OTSHT", "B_ONOZ", "B_OWIND",
                                                           "B_OLIFT", "B_CHANGE"}}))
            << c.family;
        EXPECT_EQ(calls_after("B_NZCNAM", kCollectors.size() - 1), Lines(kCollectors.begin() + 1, kCollectors.end()));
    }
}

TEST_F(OutputDriver, WithoutATubeBundleThereIsNoTubesheetSection) {
    EXCHANGER_TYPE() = 5.0f;
    B_bmain2();
    const Lines zto = zto_lines();
    const Lines sections = section_markers_of(zto);
    ASSERT_GE(sections.size(), 2u);
    EXPECT_EQ(Lines(sections.begin() + 2, sections.end()), section_markers_of(later_sections(false)));
    EXPECT_EQ(count_of(calls(), "B_RTSHT"), 0u);
    EXPECT_EQ(count_of(calls(), "B_OTSSUM"), 0u);
    EXPECT_EQ(count_of(calls(), "B_OTSHT"), 0u);
    // The parts at the tubesheet positions carry the no-bundle names.
    EXPECT_EQ(component_name(17), component_name(203));
    EXPECT_EQ(component_name(108), component_name(210));
}

TEST_F(OutputDriver, TheSupportSectionHasThePagesOfItsSupports) {
    struct Case {
        const char* what;
        float orientation, supports, item243;
        Lines pages;
    };
    const Case cases[] = {
        {"vertical", 2, 1, 0, {"B_OVSUP"}},
        {"vertical without supports", 2, 0, 0, {}},
        {"orientation not given", 0, 1, 0, {"B_OVSUP"}},
        {"horizontal", 1, 1, 0, {"B_OZICK"}},
        {"horizontal with the Division 2 check", 1, 1, 2, {"B_OSAD2", "B_OZICK"}},
        {"horizontal without saddles", 1, 0, 2, {}},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        EXCHANGER_TYPE() = 1.0f;
        ZDIMC(slot::kExchanger) = c.orientation;
        ZMAT(comp::kSupportFirst) = c.supports;
        RAW_INPUT(243) = c.item243;
        B_bmain2();
        EXPECT_EQ(calls_after("B_ONOZ", c.pages.size() + 1), joined({c.pages, {"B_OWIND"}})) << c.what;
    }
}

TEST_F(OutputDriver, TheSupportCollectorFollowsTheDesignCode) {
    struct Case {
        float design_code, item209;
        const char* collector;
    };
    for (const Case& c : {Case{2, 0, "B_RSUP2"}, Case{2, 2, "B_RSUPS"}, Case{1, 0, "B_RSUPS"}}) {
        TearDown();
        SetUp();
        DESIGN_CODE() = c.design_code;
        RAW_INPUT(209) = c.item209;
        B_bmain2();
        EXPECT_EQ(calls_after("B_OTSSUM", 1), Lines{c.collector}) << c.design_code << " " << c.item209;
    }
}

TEST_F(OutputDriver, TheInputChoosesTheReportLanguage) {
    struct Case {
        float item24;
        const char* language;
    };
    for (const Case& c : {Case{1, "ENG"}, Case{2, "GER"}, Case{3, "SPA"}, Case{4, "FRE"}, Case{5, "ITA"},
                          Case{6, "ENG"}, Case{7, "ENG"}, Case{8, "CHI"}, Case{9, "ENG"}, Case{0, "XYZ"},
                          Case{-1, "XYZ"}}) {
        TearDown();
        SetUp();
        REPORT_LANGUAGE.assign("XYZ");  // the start-up's language
        RAW_INPUT(24) = c.item24;
        // The language as the driver sets it for the vocabularies, before
        // the first page falls back to an installed language.
        std::string language;
        after("B_NZCNAM", [&language] { language = REPORT_LANGUAGE.str(); });
        B_bmain2();
        EXPECT_EQ(language, c.language) << c.item24;
    }
}

TEST_F(OutputDriver, RunWordsOfTheOutput) {
    RUN_CONTROL(rc::kReportCounter) = 2.0f;
    RUN_CONTROL(rc::kFlangeWord) = 1.0f;
    CURRENT_COMPONENT() = 12.0f;
    RAW_INPUT(121) = 1.0f;
    B_bmain2();
    EXPECT_EQ(RUN_CONTROL(rc::kReportCounter), 3.0f);
    EXPECT_EQ(RUN_CONTROL(rc::kUserMaterialsDone), 1.0f);
    EXPECT_EQ(RUN_CONTROL(rc::kUnitsSetWord), 1.0f);
    EXPECT_EQ(CURRENT_COMPONENT(), 0.0f);
    EXPECT_EQ(IO_UNITS(io::kConsoleInput), 0);
    EXPECT_EQ(ZDIMI(cmw::kNoConsoleReplies), -5.0f);
    EXPECT_EQ(host_texts(HOST_TRACE).front(), " B_bmain2 - Entering Vanto output section");
    EXPECT_EQ(host_texts(HOST_TRACE).back(), " B_bmain2 - Exiting Vanto output section");

    // Without body flanges the user-material word stays; console replies
    // stay on without item 121.
    TearDown();
    SetUp();
    B_bmain2();
    EXPECT_EQ(RUN_CONTROL(rc::kUserMaterialsDone), 0.0f);
    EXPECT_EQ(ZDIMI(cmw::kNoConsoleReplies), 0.0f);
}

// ---------------------------------------------------------------------------
// Hand-over files.

float real_in(const std::string& file, std::size_t word) {
    float v = 0.0f;
    std::memcpy(&v, file.data() + 4 + 4 * (word - 1), 4);
    return v;
}

TEST_F(OutputDriver, TheOutputHandsOverItsFilesAndClearsTheFlangesOfAClosure) {
    ZTYP(comp::kFrontHeadCylinder) = 34.0f;
    ZTYP(comp::kFrontCoverFlange) = 5.0f;
    ZMAT(comp::kFrontCoverFlange) = 1.0f;
    ZOD(comp::kFrontCoverFlange) = 30.0f;
    ZTKS(comp::kFrontCoverFlange) = 4.0f;
    ZTYP(comp::kRearCoverFlange) = 5.0f;
    ZOD(comp::kRearCoverFlange) = 30.0f;
    CHANGE_ARRAY_40(3) = 7.5f;
    EXTRA_LABELS(1).assign("Extra");
    B_bmain2();
    EXPECT_EQ(std::filesystem::file_size(handover(67)), 160u + 8u);
    EXPECT_EQ(real_in(read_file(handover(67)), 3), 7.5f);
    EXPECT_EQ(std::filesystem::file_size(handover(61)), 21440u + 3140u + 800u + 2000u + 4u * 8u);
    EXPECT_EQ(std::filesystem::file_size(handover(63)), 25200u + 8u);
    EXPECT_EQ(std::filesystem::file_size(handover(55)), 4800u + 8u);
    // The front head is a high-pressure closure: its body flange is gone; the
    // rear one stays. "FORT63" still holds the flange, written before.
    EXPECT_EQ(ZTYP(comp::kFrontCoverFlange), 0.0f);
    EXPECT_EQ(ZMAT(comp::kFrontCoverFlange), 0.0f);
    EXPECT_EQ(ZOD(comp::kFrontCoverFlange), 0.0f);
    EXPECT_EQ(ZTKS(comp::kFrontCoverFlange), 0.0f);
    EXPECT_EQ(ZOD(comp::kRearCoverFlange), 30.0f);
    EXPECT_EQ(real_in(read_file(handover(63)), 100 + 2 * 200 + 19), 30.0f);
}

TEST_F(OutputDriver, AHandOverFileThatCannotBeWrittenStopsTheFilesButNotTheResults) {
    // Something that is not a file stands where "FORT61" goes.
    std::filesystem::create_directory(handover(61));
    EXCHANGER_TYPE() = 1.0f;
    ZTYP(comp::kRearHeadCylinder) = 34.0f;
    ZOD(comp::kRearCoverFlange) = 30.0f;
    ZNO(comp::kShellRing) = 3.0f;
    B_bmain2();
    EXPECT_TRUE(std::filesystem::exists(handover(67)));
    EXPECT_FALSE(std::filesystem::exists(handover(63)));
    EXPECT_FALSE(std::filesystem::exists(handover(55)));
    EXPECT_EQ(ZOD(comp::kRearCoverFlange), 0.0f);
    const Lines r = results();
    EXPECT_NE(std::find(r.begin(), r.end(), "StiffRingNumber,3.000000,0"), r.end());
    EXPECT_EQ(host_texts(HOST_TRACE).back(), " B_bmain2 - Exiting Vanto output section");
}

TEST_F(OutputDriver, DesignCodeTwoTakesItsChangeArrayBackFromSetUp) {
    // As run set-up saved it.
    for (int k = 1; k <= 40; ++k) CHANGE_ARRAY_40(k) = static_cast<float>(k);
    const RecordBuffer saved[] = {fort67_record()};
    ASSERT_EQ(write_handover_file(67, 160, "DUSVNWZZ", saved), kIoOk);
    // As input processing left it.
    for (int k = 1; k <= 40; ++k) CHANGE_ARRAY_40(k) = -1.0f;
    DESIGN_CODE() = 2.0f;
    EXCHANGER_TYPE() = 1.0f;
    B_bmain2();
    EXPECT_EQ(CHANGE_ARRAY_40(1), 1.0f);
    EXPECT_EQ(CHANGE_ARRAY_40(40), 40.0f);
    EXPECT_EQ(real_in(read_file(handover(67)), 40), 40.0f);

    // A file that cannot be read back: the array stays as it is and the
    // output goes on with every section and file.
    TearDown();
    SetUp();
    for (int k = 1; k <= 40; ++k) CHANGE_ARRAY_40(k) = -1.0f;
    DESIGN_CODE() = 2.0f;
    EXCHANGER_TYPE() = 1.0f;
    B_bmain2();
    EXPECT_EQ(CHANGE_ARRAY_40(1), -1.0f);
    EXPECT_EQ(host_texts(HOST_UNOPENABLE_FILE).size(), 1u);
    const Lines zto = from_first_section(zto_lines());
    ASSERT_FALSE(zto.empty());
    EXPECT_EQ(zto.front(), "[Section Start] DetMAWP-MDMT-HY");
    EXPECT_EQ(count_of(zto, "[Section End]"), 8u);
    EXPECT_EQ(count_of(calls(), "B_RSUP2"), 1u);
    EXPECT_TRUE(std::filesystem::exists(handover(55)));
    EXPECT_EQ(real_in(read_file(handover(67)), 1), -1.0f);
}

// ---------------------------------------------------------------------------
// Stiffening-ring results.

TEST_F(OutputDriver, StiffeningRingResults) {
    struct Case {
        const char* what;
        float exchanger;
        std::vector<int> rings;  // present cone-junction rings
        Lines expected;
    };
    const Case cases[] = {
        {"no bundle, only ring 186", 5, {186},
         {"StiffRingNumber,2.000000,0", "StiffRingThk,0.500000,0", "StiffRingHeight,3.000000,0",
          "StiffRingOD,40.000000,0", "StiffRingNumber2,1.000000,0", "StiffRingThk2,0.186000,0",
          "StiffRingHeight2,1.186000,0", "StiffRingOD2,186.000000,0"}},
        {"no bundle, rings 185 and 187", 5, {185, 187},
         {"StiffRingNumber,2.000000,0", "StiffRingThk,0.500000,0", "StiffRingHeight,3.000000,0",
          "StiffRingOD,40.000000,0", "StiffRingNumberKLC,2.000000,0", "StiffRingThkKLC,0.185000,0",
          "StiffRingHeightKLC,1.185000,0", "StiffRingODKLC,185.000000,0"}},
        {"no bundle, rings 187 and 188", 5, {187, 188},
         {"StiffRingNumber,2.000000,0", "StiffRingThk,0.500000,0", "StiffRingHeight,3.000000,0",
          "StiffRingOD,40.000000,0", "StiffRingNumberKLC,1.000000,0", "StiffRingThkKLC,0.187000,0",
          "StiffRingHeightKLC,1.187000,0", "StiffRingODKLC,187.000000,0", "StiffRingNumber2,1.000000,0",
          "StiffRingThk2,0.188000,0", "StiffRingHeight2,1.188000,0", "StiffRingOD2,188.000000,0"}},
        {"fixed tubesheets", 1, {185},
         {"StiffRingNumber,2.000000,0", "StiffRingThk,0.500000,0", "StiffRingHeight,3.000000,0",
          "StiffRingOD,40.000000,0", "StiffRingNumberKLC,1.000000,0", "StiffRingThkKLC,0.250000,0",
          "StiffRingHeightKLC,2.000000,0", "StiffRingODKLC,36.000000,0", "TubeProjFrTsh,0.125000,0",
          "TubeProjReTsh,0.250000,0", "TubShTubeHoleDiam,0.760000,0"}},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        EXCHANGER_TYPE() = c.exchanger;
        ZNO(comp::kShellRing) = 2.0f;
        ZTKS(comp::kShellRing) = 0.5f;
        ZDIMA(comp::kShellRing) = 3.0f;
        ZOD(comp::kShellRing) = 40.0f;
        ZNO(comp::kKettleRing) = 1.0f;
        ZTKS(comp::kKettleRing) = 0.25f;
        ZDIMA(comp::kKettleRing) = 2.0f;
        ZOD(comp::kKettleRing) = 36.0f;
        for (int r = 185; r <= 188; ++r) {
            ZTKS(r) = static_cast<float>(r) / 1000.0f;
            ZDIMA(r) = 1.0f + static_cast<float>(r) / 1000.0f;
            ZOD(r) = static_cast<float>(r);
        }
        for (const int r : c.rings) ZMAT(r) = 1.0f;
        ZDIMG(comp::kTubeProjections) = 0.125f;
        ZDIMI(comp::kTubeProjections) = 0.25f;
        ZARR19(comp::kBaffles) = 0.76f;
        B_bmain2();
        EXPECT_EQ(lines_with(results(), {"StiffRing", "TubeProj", "TubShTubeHoleDiam"}), c.expected) << c.what;
    }
}

// ---------------------------------------------------------------------------
// The shipped examples through the entry point.

TEST(DriverExamples, EveryExampleRunsItsModulesInOrderAndWritesItsSections) {
    // What the examples' input leaves: horizontal exchangers on two saddles,
    // design code 1, no nozzle-load method; the kettle example has its kettle
    // shell, the no-bundle example no tube bundle.
    const Lines set_up = {"B_CHANGE", "B_ASSIGN", "B_PLSET", "B_SETMEA", "B_WARN",  "B_PROPDM",
                          "B_GENSET", "B_NZSET",  "B_FLSET", "B_ANSI",   "B_MATREC"};
    const Lines bundle = {"B_SHELL", "B_TUBHOL", "B_FRHEAD", "B_REHEAD", "B_BUNDLE", "B_FLGS", "B_TSDRV"};
    const Lines kettle = {"B_SHELL", "B_KETTLE", "B_TUBHOL", "B_FRHEAD", "B_REHEAD", "B_BUNDLE", "B_FLGS", "B_TSDRV"};
    const Lines no_bundle = {"B_FRHEAD", "B_REHEAD", "B_SHELL", "B_FLGS"};
    // The Zick analysis places every example's saddles elsewhere than the
    // support dimensions did, so the wind and seismic loads, split over the
    // saddle spacing, and the analysis run once more on the placed saddles.
    const Lines rest = {"B_OVRDIM", "B_SUPDIM", "B_NOZZLS", "B_FITLOC", "B_NOZELV", "B_BAFHOL", "B_MSCDIM",
                        "B_MASS2",  "B_WINDQU", "B_ZICANA", "B_WINDQU", "B_ZICANA", "B_SADDES", "B_PWHT",
                        "B_EMPTY",  "B_MAWPTP", "B_LIFTGE", "B_NOZORI", "B_VALCHK", "B_TLSAVE", "B_COVGEO",
                        "B_FINCHK"};
    Lines collectors_no_bundle;
    for (const std::string& c : kCollectors)
        if (c != "B_RTSHT" && c != "B_OTSSUM") collectors_no_bundle.push_back(c);
    const Lines pages = {"B_OMAWPS", "B_OMAWPT", "B_OMDMT", "B_OHYDRO", "B_OFORMS", "B_OMAIN", "B_OFLGS",
                         "B_OTSHT",  "B_ONOZ",   "B_OZICK", "B_OWIND",  "B_OLIFT",  "B_CHANGE"};
    Lines pages_no_bundle = pages;
    pages_no_bundle.erase(std::find(pages_no_bundle.begin(), pages_no_bundle.end(), "B_OTSHT"));
    const Lines first_section = section("DetMAWP-MDMT-HY", {kComponent, kComponent, kPage, kComponent, kPage});

    // Where the saddle design changes the saddle's width, the Zick analysis and
    // the design run once more on the new width, which then stands.
    Lines rest_resized = rest;
    const auto design = std::find(rest_resized.begin(), rest_resized.end(), "B_SADDES");
    rest_resized.insert(design + 1, {"B_ZICANA", "B_SADDES"});
    struct Example {
        const char* name;
        const Lines& geometry;
        bool has_bundle;
        bool resized;
        Lines tubesheets;  // the tubesheet section's breaks around its (still empty) reports
        int nozzles;       // with a stored reinforcement section
        bool floating_head_flange;  // rear tubesheet flange at a floating head: its own pages
        Lines main;        // the main-component section's breaks
    };
    // The fixed example's code report (the code result governs: no
    // tubesheet data pages of the section itself) writes its pages with its
    // heading rhythm starting at -1, no RTF title, attachment,
    // conical-channel or two-diameter page; the U-tube
    // report (configuration d: design data and corroded dimensions, tubes
    // and constants, F and M* and the moments, bending and shear; a heading
    // before each pair and after the last) is followed by a break; the floating-head reports of front and
    // rear (the kettle's rear head code is above 50) by a break each, with a
    // page break after the front. Both examples' tubesheets are gasketed
    // (front d, four loading cases): the front report heads every second
    // counted page of its fourteen calculation pages (six headings), then its
    // tube-stress table and its joint-pressure page; the rear report heads
    // every second of its ten calculation pages (four) before its
    // loading-case table. Each report's MAWP page of the plate built
    // (B_RL0114) follows its loading-case table and runs onto a sheet of
    // its own.
    const Lines floating = {kPage, kPage, kPage, kPage, kPage, kPage, kPage, kPage, kPage, kComponent,
                            kPage, kPage, kPage, kPage, kPage, kPage, kComponent};
    // The kettle's pull-through floating head bolts to its rear tubesheet,
    // which then shows its extension as a flange after one more heading.
    const Lines floating_bolted = {kPage, kPage, kPage, kPage, kPage, kPage, kPage, kPage, kPage, kComponent,
                                   kPage, kPage, kPage, kPage, kPage, kPage, kPage, kComponent};
    // The main-component section: a heading and a break for each cylinder
    // with one page; a shell under external pressure (the no-bundle example)
    // and the tubes take four pages under two headings. The kettle's reducer
    // is a cone whose side has no external pressure: its two pages under one
    // heading (no external-pressure pages of zeros) and no break. A formed
    // head shows pages 1 and 3 under one heading and page 4 under the next;
    // the floating-head cover two headings, a type-1 cover one.
    const Lines one_page = {kPage, kComponent};
    const Lines four_pages = {kPage, kPage, kComponent};
    const Lines head = {kPage, kPage, kComponent};
    const Lines cover = {kPage, kPage, kComponent};
    const Lines end1 = {kPage, kComponent};
    const Lines bem = joined({one_page, one_page, one_page, four_pages, head, head});
    const Lines beu = joined({one_page, one_page, four_pages, head, head});
    const Lines aes = joined({one_page, one_page, one_page, four_pages, head, cover, end1});
    const Lines akt = joined({one_page, one_page, one_page, four_pages, {kPage}, head, cover, end1});
    const Lines no_bundle_main = joined({four_pages, head, head});
    // The saddles of the fixed and U-tube examples hold with their first width
    // now that the saddle plate's yield strength (Table Y-1) is in the set.
    // The fixed example's code report heads every second page of its data,
    // calculation, joint-load, buckling and shell pages, ends them with a
    // break, and heads its first, second and third closing pages (the third
    // before its tube page and before the joint interface-pressure pages);
    // two closing pages of three forms continue on a page of their own,
    // where their third form would run the page past a sheet. The MAWP page
    // of the plate built follows the tubes page under a heading of its own,
    // and the pages after it pair the other way round: one break fewer. The
    // tube force, tube buckling and shell-stress tables print only their own
    // values (the stresses stand once, on the stress summary): shorter, they
    // leave the closing pages one heading more.
    const Example examples[] = {{"BEM_CS", bundle, true, false,
                                 {kPage, kPage, kPage, kPage, kPage, kPage, kPage, kPage, kPage, kComponent, kPage,
                                  kPage, kPage, kPage, kPage, kPage, kPage},
                                 4, false, bem},
                                {"BEU_CS", bundle, true, false, {kPage, kPage, kPage, kPage, kPage, kComponent}, 4, false, beu},
                                {"AES_CS", bundle, true, true, floating, 4, true, aes},
                                {"AKT_CS", kettle, true, false, floating_bolted, 5, true, akt},
                                {"NOBUNDLE", no_bundle, false, false, {}, 2, false, no_bundle_main}};
    for (const Example& e : examples) {
        capture_host();
        TempFolder work;
        ScopedTmpdir temp;
        const std::string input = work.file(std::string(e.name) + ".ZTT");
        write_file(input, read_file(std::string(QEL_SOURCE_DIR) + "/examples/" + e.name + ".ZTT"));
        QEL(0, QEL_STAGED_INSTALL, input.c_str(), "batch", e.name, work.file(std::string(e.name) + ".ZTR").c_str());
        EXPECT_EQ(calls(), joined({set_up, e.geometry, e.resized ? rest_resized : rest, e.has_bundle ? kCollectors : collectors_no_bundle,
                                   e.has_bundle ? pages : pages_no_bundle}))
            << e.name;
        const Lines zto = lines_of(read_file(work.file(std::string(e.name) + ".ZTO")), "\r\n");
        // The section markers in order (the page sections fill in between as
        // their routines are built); the MAWP summary pages open the first.
        const Lines got = from_first_section(zto);
        auto section_markers = [](const Lines& lines) {
            Lines markers;
            for (const std::string& line : lines)
                if (line.rfind("[Section", 0) == 0) markers.push_back(line);
            return markers;
        };
        EXPECT_EQ(section_markers(got), section_markers(joined({first_section, later_sections(e.has_bundle, e.tubesheets, e.nozzles, e.main)})))
            << e.name;
        // The breaks of the main-component, tubesheet and nozzle sections.
        auto marker_lines_of = [](const Lines& lines, const std::string& name) {
            Lines inside;
            bool in = false;
            for (const std::string& line : lines) {
                if (line == "[Section Start] " + name) in = true;
                else if (line.rfind("[Section", 0) == 0) in = false;
                else if (in && line.find('\t') == std::string::npos) inside.push_back(line);
            }
            return inside;
        };
        for (const char* name : {"DetMainComp", "DetTubesheets", "DetNozzles"})
            EXPECT_EQ(marker_lines_of(got, name),
                      marker_lines_of(joined({first_section, later_sections(e.has_bundle, e.tubesheets, e.nozzles, e.main)}), name))
                << e.name << " " << name;
        // The flange at a floating head (position 2) has its design-data page
        // in the flange section, once.
        const auto flanges = std::find(got.begin(), got.end(), "[Section Start] DetFlanges");
        ASSERT_NE(flanges, got.end()) << e.name;
        const auto flanges_end = std::find(flanges, got.end(), "[Section End]");
        EXPECT_EQ(std::count_if(flanges, flanges_end,
                                [](const std::string& l) { return l.rfind(" FLOATING HEAD FLANGE - DESIGN DATA", 0) == 0; }),
                  e.floating_head_flange ? 1 : 0)
            << e.name;
        ASSERT_GT(got.size(), 4u) << e.name;
        // Below the first sheet's text a blank line (none at the top of a
        // sheet, whichever side of the marker its break stands, or below a
        // blank line), the section's heading, a blank line, then the MAWP
        // list.
        const auto first = std::find_if(zto.begin(), zto.end(), [](const std::string& l) { return l.rfind("[Section", 0) == 0; });
        ASSERT_NE(first, zto.begin()) << e.name;
        const std::string& before = *(first - 1);
        const bool blank_before = before.substr(0, before.find('\t')).find_first_not_of(' ') == std::string::npos;
        const bool new_sheet = got[1].find("Page Break") != std::string::npos;
        const bool gap = !new_sheet && before.find("Page Break") == std::string::npos && !blank_before;
        const std::size_t top = new_sheet || gap ? 2 : 1;
        if (gap) {
            EXPECT_EQ(got[1].rfind(std::string(80, ' ') + "\t", 0), 0u) << e.name;
        }
        EXPECT_EQ(got[top].rfind(" MAWP, MDMT and pressure test", 0), 0u) << e.name;
        EXPECT_EQ(got[top + 1].rfind(std::string(80, ' ') + "\t", 0), 0u) << e.name;
        EXPECT_EQ(got[top + 2].rfind(" MAXIMUM ALLOWABLE WORKING PRESSURE (MAWP) OF THE COMPONENTS", 0), 0u) << e.name;
        // Every example stores the lug section of the shell position (9)
        // only: its two lug pages under one heading, then one component break.
        const auto lugs = std::find(got.begin(), got.end(), "[Section Start] DetLiftLugs");
        ASSERT_NE(lugs, got.end()) << e.name;
        const auto lugs_end = std::find(lugs, got.end(), "[Section End]");
        ASSERT_NE(lugs_end, got.end()) << e.name;
        const Lines lug_lines(lugs + 1, lugs_end + 1);
        // After the last section, on a sheet of its own, the run's failures.
        ASSERT_GE(got.end() - lugs_end, 3) << e.name;
        EXPECT_EQ(*(lugs_end + 1), kPage) << e.name;
        EXPECT_EQ((lugs_end + 2)->rfind(" FAILED CHECKS AND ERRORS OF THE RUN", 0), 0u) << e.name;
        ASSERT_GE(lug_lines.size(), 4u) << e.name;
        EXPECT_EQ(lug_lines.front(), kPage) << e.name;
        EXPECT_EQ(lug_lines[lug_lines.size() - 2], kComponent) << e.name;
        EXPECT_EQ(lug_lines.back(), "[Section End]") << e.name;
        auto starting = [&](const std::string& text) {
            return std::count_if(lug_lines.begin(), lug_lines.end(),
                                 [&](const std::string& l) { return l.rfind(text, 0) == 0; });
        };
        EXPECT_EQ(starting(kPage), 1) << e.name;
        EXPECT_EQ(starting(kComponent), 1) << e.name;
        EXPECT_EQ(starting(" LIFTING LUG    Lifting lug 2: the lugs on the shell"), 1) << e.name;
        EXPECT_EQ(starting(" LIFTING LUG - WELD"), 1) << e.name;
        // The report opens with its title block, the design conditions and
        // the code basis, alone on the first sheet; with a tube bundle the
        // tubesheet summary page opens the second.
        ASSERT_FALSE(zto.empty());
        auto first_of = [&](const std::string& text) {
            return std::find_if(zto.begin(), zto.end(), [&](const std::string& l) { return l.rfind(text, 0) == 0; });
        };
        EXPECT_EQ(zto.front().rfind(" DESIGN REPORT OF A SHELL-AND-TUBE HEAT EXCHANGER", 0), 0u) << e.name;
        const auto conditions = first_of(" DESIGN CONDITIONS");
        const auto basis = first_of(" CODE BASIS ......... ASME Section VIII, Division 1");
        ASSERT_NE(basis, zto.end()) << e.name;
        EXPECT_LT(conditions, basis) << e.name;
        const auto basis_end = std::find_if(basis, zto.end(), [](const std::string& l) { return l.rfind("---", 0) == 0; });
        ASSERT_NE(basis_end, zto.end()) << e.name;
        ASSERT_GT(zto.end() - basis_end, 2) << e.name;
        EXPECT_EQ(*(basis_end + 1), kPage) << e.name;
        EXPECT_EQ((basis_end + 2)->rfind(" TUBESHEET SUMMARY", 0) == 0, e.has_bundle) << e.name;
        // The only console lines: the input box of the Zick analysis's look-up of
        // the shell's yield strength, which the shipped material set does not
        // hold. Without a bundle the run has no shell length, and the analysis
        // is skipped rather than sending stresses that are not numbers.
        for (const std::string& line : host_texts(HOST_CONSOLE))
            EXPECT_EQ(line.rfind("Input box", 0), 0u) << e.name << ": " << line;
    }
    platform_reset();
}

}  // namespace
