// The MDMT pages (list and reduction data), the side MDMT results, warnings
// 873 and 950, and the forming-strain table with its limits and note 909.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/component_master.h"
#include "common/mdmt_data.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "services/message_recorder.h"
#include "services/results_file.h"
#include "materials/material_files_fixture.h"
#include "report/line_composer.h"
#include "report_sections/main_components/forming_table.h"
#include "report_sections/main_components/mdmt_pages.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/page_fixture.h"

namespace {

struct StoredEntry {
    float curve_mdmt, curve, component, ratio, reduction;
};

// Section 130 from the given entries (five words each), five records.
void store_list(const std::vector<StoredEntry>& entries) {
    for (int w = 1; w <= kStoreWords; ++w) COMPONENT_RECORD(w) = 0.0f;
    int w = 0;
    for (const StoredEntry& e : entries)
        for (float v : {e.curve_mdmt, e.curve, e.component, e.ratio, e.reduction}) COMPONENT_RECORD(++w) = v;
    std::int64_t flag = 0;
    DSKIO(store::kStore, store::kFromRecord, 5, 130, flag);
}

std::string name_of(int c) { return trimmed_field(std::string(frame_component_name(c))); }

// The eight trimmed fields of row r of an MDMT list page.
std::vector<std::string> list_row(const CapturedPage& page, int r) {
    std::vector<std::string> fields;
    for (int k = 0; k < 8; ++k) fields.push_back(trimmed_field(page.fields.at(3 + 8 * (r - 1) + k)));
    return fields;
}

struct Section : ::testing::Test {
    PageFixture f{"B_MA", "B_TE"};
    std::string results = f.run.work + "RUN.ZTR";

    Section() {
        B_LINEM(1);
        EXCHANGER_TYPE() = 1.0f;
        LENGTH_PER_INCH() = 1.0f;
        clear_message_table();
        open_results_file(results.c_str());
    }
    ~Section() override { close_results_file(); }

    // The shipped material set in US units, which the forming table reads
    // for each component's P-Number and group.
    static void use_shipped_us_materials() {
        MaterialFolder::use(std::string(QEL_STAGED_INSTALL) + "DAT/PDA/");
        UNIT_SYSTEM() = 1.0f;
        RUN_UNITS() = 1.0f;
        CODE_FAMILY() = 1.0f;
        NAME_SET_WORD() = 1.0f;
    }

    std::string results_text() {
        std::fflush(RESULTS_FILE);
        return read_file(results);
    }
    // The element lines of one results array (header left out).
    std::vector<std::string> result_lines(const std::string& key) {
        const std::string text = results_text();
        std::size_t at = text.find(key + ",");
        if (at == std::string::npos) return {};
        const long count = std::stol(text.substr(text.find(",0,", at) + 3));
        std::vector<std::string> lines;
        at = text.find('\n', at) + 1;
        for (long k = 0; k < count; ++k) {
            const std::size_t end = text.find('\n', at);
            lines.push_back(text.substr(at, end - at));
            at = end + 1;
        }
        return lines;
    }
};

}  // namespace

// 16 entries: two pages in each set. Curve B MDMT -20 F, ratio 0.80 and a
// reduction of 10 F: MDMT -20 - 10 = -30. Entries 3 and 9 (curve MDMT 0, no
// reduction: dashes, MDMT 0 - 0 = 0) share the warmest MDMT and are both
// marked; entry 5 carries the calculation's "+".
TEST_F(Section, SixteenEntriesTwoPagesEachAndTheWarmestMarked) {
    std::vector<StoredEntry> entries;
    for (int i = 1; i <= 16; ++i) entries.push_back({-20, 3, static_cast<float>(i == 5 ? -i : i), 0.8f, 10});
    entries[2] = {0, 2, 3, 0, 0};
    entries[8] = {0, 5, 9, 0, 0};
    store_list(entries);
    MDMT_DATA(8, 1) = 0.5f;
    MDMT_DATA(4, 1) = 0.25f;
    MDMT_DATA(3, 1) = 1.0f;
    B_OMDMT("DO ");

    ASSERT_EQ(f.keys(), (std::vector<std::string>{"B_MA0101", "B_MA0102", "B_MA0070", "B_MA0071"}));
    f.expect_templates_match();
    const CapturedPage& first = f.pages[0];
    EXPECT_EQ(f.named("B_MA0101", "figure"), "UCS-66.1");
    EXPECT_EQ(list_row(first, 1), (std::vector<std::string>{name_of(1), "B", "-20", "", "0.80", "10", "-30", ""}));
    EXPECT_EQ(list_row(first, 3), (std::vector<std::string>{name_of(3), "A", "0", "", "-", "-", "-", "*"}));
    EXPECT_EQ(list_row(first, 9)[1], "D");
    EXPECT_EQ(list_row(first, 9)[7], "*");
    EXPECT_EQ(list_row(first, 5)[3], "+");
    // No page number of the list's own: the printed sheet carries the one to cite.
    EXPECT_EQ(f.named("B_MA0101", "page"), "<none>");
    EXPECT_EQ(f.named("B_MA0101", "pages"), "<none>");
    EXPECT_EQ(list_row(f.pages[1], 1)[0], name_of(16));
    EXPECT_EQ(list_row(f.pages[1], 2), std::vector<std::string>(8, ""));

    // Reduction page: group A shown (ratio 0.5 below 1), group B dashes.
    EXPECT_EQ(f.pages[2].key, "B_MA0070");
    EXPECT_EQ(f.named("B_MA0070", "component"), name_of(1));
    EXPECT_EQ(f.named("B_MA0070", "ratio-a"), "0.50");
    for (const char* name : {"ratio-b", "v2", "v1"}) EXPECT_EQ(f.named("B_MA0070", name), "-") << name;

    EXPECT_EQ(result_lines("ArMDMTCompName").size(), 2u);
    EXPECT_EQ(result_lines("ArMDMTCurve"), (std::vector<std::string>{"\"A\", ", "\"D\", "}));
}

// Twenty governing entries (all -10): places k and k + 15 of each row.
TEST_F(Section, TwentyGoverningEntriesInterleave) {
    std::vector<StoredEntry> entries;
    for (int i = 1; i <= 20; ++i) entries.push_back({-10, 2, static_cast<float>(i), 0, 0});
    store_list(entries);
    B_OMDMT("DO ");
    const std::vector<int> order = {1, 16, 2, 17, 3, 18, 4, 19, 5, 20, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    const std::vector<std::string> names = result_lines("ArMDMTCompName");
    ASSERT_EQ(names.size(), order.size());
    for (std::size_t k = 0; k < order.size(); ++k)
        EXPECT_NE(names[k].find(name_of(order[k])), std::string::npos) << k << names[k];
}

// Warning 873 (user MDMT colder than the shell side's warmest entry, for
// that entry's component) and 950 (a required temperature of -50 colder
// than the side's warmest entry, for the same component).
TEST_F(Section, UserAndRequiredTemperatureWarnings) {
    struct Case {
        float user, entry;
        bool warned;
    };
    for (const Case& c : std::vector<Case>{{-20, -10, true}, {-20, 10, true}, {10, -10, false}, {-5, -10, false}}) {
        clear_message_table();
        const std::size_t mark = results_text().size();
        store_list({{c.entry, 2, 4, 0, 0}});
        RAW_INPUT(1716) = c.user;
        RAW_INPUT(169) = -50.0f;
        CURRENT_COMPONENT() = 38.0f;
        B_OMDMT("DO ");
        const std::string lines = results_text().substr(mark);
        EXPECT_EQ(lines.find("Warning; 873; 4;") != std::string::npos, c.warned) << c.user << " " << c.entry;
        EXPECT_EQ(lines.find("Warning; 950; 4;") != std::string::npos, c.entry < 0.0f) << lines;
        EXPECT_EQ(lines.find("; 950; 38;"), std::string::npos);
    }
}

// Nothing stored and no user MDMT: one page that says no component MDMT is
// worked out, in place of two tables of headings with no row; no side MDMT
// and no governing results.
TEST_F(Section, NoEntryOnePageAndNoSideMdmt) {
    B_OMDMT("DO ");
    ASSERT_EQ(f.keys(), (std::vector<std::string>{"B_MA0103"}));
    f.expect_templates_match();
    // The rule a part's MDMT would come from, and why no part has one.
    EXPECT_EQ(f.named("B_MA0103", "rule"), "Figure UCS-66");
    EXPECT_EQ(f.named("B_MA0103", "reason", 1),
              "No part has an MDMT: no rule of this system gives a material its exemption");
    EXPECT_EQ(f.named("B_MA0103", "vessel"),
              "Vessel MDMT: none worked out, and the input gives none for either side.");
    // No side MDMT given: "-" for each side.
    EXPECT_EQ(f.named("B_MA0103", "shell"), "-");
    EXPECT_EQ(f.named("B_MA0103", "tube"), "-");
    EXPECT_EQ(results_text().find("MDMTSS"), std::string::npos);
    EXPECT_EQ(results_text().find("MDMTTS"), std::string::npos);
    EXPECT_TRUE(result_lines("ArMDMTCompName").empty());
}

// Nothing stored, the user's side MDMTs given (items 1716, 1717): the page
// shows them as the values handed to the host, in the run's units.
TEST_F(Section, NoEntryPageShowsTheGivenSideMdmts) {
    RAW_INPUT(1716) = -20.0f;
    RAW_INPUT(1717) = 10.0f;
    B_OMDMT("DO ");
    ASSERT_EQ(f.keys(), (std::vector<std::string>{"B_MA0103"}));
    EXPECT_EQ(f.named("B_MA0103", "shell"), "-20 F");
    EXPECT_EQ(f.named("B_MA0103", "tube"), "10 F");
    EXPECT_EQ(f.named("B_MA0103", "vessel"),
              "Vessel MDMT: none worked out; the side MDMTs above are the input's, unchecked.");
    EXPECT_NE(results_text().find("MDMTSS"), std::string::npos);
}

// The rule named by design code: ASME Division 1 Figure UCS-66, Division 2
// its own 3.11 (never the Division 1 figure), another code none.
TEST(NoMdmtText, EachCodeNamesItsOwnRule) {
    EXPECT_EQ(no_mdmt_text(1, 1).rule, "Figure UCS-66");
    const NoMdmtText div2 = no_mdmt_text(1, 2);
    EXPECT_EQ(div2.rule, "VIII-2 3.11");
    EXPECT_NE(div2.reason[1].find("VIII-2 3.11 (Figures 3.7 and 3.8)"), std::string::npos);
    EXPECT_EQ(no_mdmt_text(2, 1).rule, "");
    for (const NoMdmtText& t : {no_mdmt_text(1, 1), div2, no_mdmt_text(2, 1)})
        for (const std::string& line : t.reason) EXPECT_LE(line.size(), 78u) << line;
}

// B_NIFORM: "10028" gives 5; listed UNS numbers 15 or 10; others unchanged.
TEST(Niform, Limits) {
    struct Case {
        const char *material, *uns;
        float limit;
        int found;
    };
    for (const Case& c : std::vector<Case>{{"SA-240 304", "N06022", 15, 1},
                                           {"SB-409 N08800", "N08800", 10, 1},
                                           {"SB-443 N06625", "N06625", 10, 1},
                                           {"Plate 10028-2 P265GH", "", 5, 1},
                                           {"SB-127 N04400", "N04400", 0, 0}}) {
        float limit = 0.0f;
        int found = 0;
        B_NIFORM(c.material, limit, c.uns, found);
        EXPECT_EQ(limit, c.limit) << c.material;
        EXPECT_EQ(found, c.found) << c.material;
    }
}

// Forming: SA-516 70 (P-No. 1 Group 2) shell cylinder rolled from plate,
// strain 50 t / Rf (Table UG-79-1), Rf = (OD - t) / 2.
//   t 0.5 in, OD 8.8333 in: Rf 4.16665 in, 25 / 4.16665 = 6.0 %: limit 40
//   (0.5 in not above 0.625 in), no mark;
//   t 0.5 in, OD 1.7 in: Rf 0.6 in, 41.667 %: marked, note 909 with 41.67
//   (rounded up to 0.01) and 40;
//   t 0.75 in, OD 13.25 in: Rf 6.25 in, 37.5 / 6.25 = 6.0 %, above 0.625 in
//   the limit is 5, so 6 % is marked.
TEST_F(Section, FortyPercentRule) {
    use_shipped_us_materials();
    struct Case {
        float thickness, od, strain;
        const char* limit;
        const char* mark;
    };
    for (const Case& c : std::vector<Case>{{0.5f, 8.8333f, 6.0f, "40", ""},
                                           {0.5f, 1.7f, 41.667f, "40", "*"},
                                           {0.75f, 13.25f, 6.0f, "5", "*"}}) {
        f.pages.clear();
        clear_message_table();
        const std::size_t mark = results_text().size();
        ZMAT(comp::kShell) = 1109.0f;
        ZOD(comp::kShell) = c.od;
        ZTKS(comp::kShell) = c.thickness;
        B_OFORMS("DO ");
        ASSERT_EQ(f.keys(), std::vector<std::string>{"B_TE0009"});
        f.expect_templates_match();
        EXPECT_EQ(f.named("B_TE0009", "component"), name_of(1).substr(0, 20));
        EXPECT_NEAR(std::stof(f.named("B_TE0009", "strain")), c.strain, 0.01f);
        EXPECT_EQ(f.named("B_TE0009", "limit"), c.limit) << c.thickness << " " << c.strain;
        EXPECT_EQ(f.named("B_TE0009", "mark"), c.mark) << c.thickness << " " << c.strain;
        EXPECT_EQ(f.named("B_TE0009", "component", 2), "");  // second row unused
        const std::string lines = results_text().substr(mark);
        EXPECT_EQ(lines.find("Note; 909; 1;") != std::string::npos, *c.mark == '*') << lines;
        if (c.strain > 40.0f) {
            EXPECT_NE(lines.find("41.66999"), std::string::npos) << lines;
        }
        EXPECT_EQ(f.named("B_TE0009", "note").empty(), *c.mark != '*');
    }
    set_material_file_reader({});
}

// Formed heads take their mean radius from their stored sections (the
// radius the dimension page shows) plus half the wall: a Korbbogen front head
// of 24 in OD (R = 19.2 in, r = 3.7 in) at 0.375 in is formed most sharply in
// its knuckle, 3.7 + 0.1875 = 3.8875 in, strain 75 t / Rf = 28.125 / 3.8875
// = 7.23 %; a hemispherical rear head (R = 12 in, no knuckle) 12 + 0.1875 =
// 12.1875 in, 2.31 %. A flat end (type 4) has no radius and is not listed; a
// nozzle is not listed whatever its slots hold.
TEST_F(Section, FormedHeadsListedWithTheirRadius) {
    use_shipped_us_materials();
    auto head = [](int component, float type, float crown, float knuckle) {
        for (int w = 1; w <= kStoreWords; ++w) COMPONENT_RECORD(w) = 0.0f;
        COMPONENT_RECORD(140) = crown;
        COMPONENT_RECORD(141) = knuckle;
        COMPONENT_RECORD(145) = 0.29f;  // the knuckle's required thickness, not its radius
        std::int64_t flag = 0;
        DSKIO(store::kStore, store::kFromRecord, 5, component, flag);
        ZTYP(component) = type;
        ZMAT(component) = 1109.0f;
        ZOD(component) = 24.0f;
        ZTKS(component) = 0.375f;
        ZDIMJ(component + 107) = 3.0f;  // cells the table does not read as strains
    };
    ZARR16(comp::kNozzleDome + 4) = 2.0f;  // an outlet-nozzle code, not nozzle 64's strain
    ZOD(comp::kNozzleFirst + 3) = 6.625f;
    ZTKS(comp::kNozzleFirst + 3) = 0.28f;
    head(5, 2, 19.2f, 3.7f);
    head(6, 4, 0.0f, 0.0f);
    head(7, 7, 12.0f, 0.0f);
    B_OFORMS("DO ");
    ASSERT_EQ(f.keys(), std::vector<std::string>{"B_TE0009"});
    EXPECT_EQ(f.named("B_TE0009", "component"), name_of(5).substr(0, 20));
    EXPECT_NEAR(std::stof(f.named("B_TE0009", "Rf")), 3.8875f, 1e-4f);
    EXPECT_NEAR(std::stof(f.named("B_TE0009", "strain")), 7.23f, 0.005f);
    EXPECT_EQ(f.named("B_TE0009", "component", 2), name_of(7).substr(0, 20));
    EXPECT_NEAR(std::stof(f.named("B_TE0009", "Rf", 2)), 12.1875f, 1e-4f);
    EXPECT_NEAR(std::stof(f.named("B_TE0009", "strain", 2)), 2.31f, 0.005f);
    EXPECT_EQ(f.named("B_TE0009", "component", 3), "") << "a third row";

    // A floating head's dished cover (rear head code 51) keeps the cover's
    // words in its section: word 141 is its edge shape factor (2.3079), not
    // a knuckle radius, which would read as a strain of 75 x 0.5 / 2.5579 =
    // 14.66 %. It is not listed.
    f.pages.clear();
    ZTYP(comp::kRearHeadCylinder) = 51.0f;
    head(6, 3, 0.0f, 2.3079f);
    ZTKS(comp::kRearHeadCover) = 0.5f;
    B_OFORMS("DO ");
    ASSERT_EQ(f.keys(), std::vector<std::string>{"B_TE0009"});
    EXPECT_EQ(f.named("B_TE0009", "component", 2), name_of(7).substr(0, 20)) << "the cover listed before the shell cover";
    EXPECT_EQ(f.named("B_TE0009", "component", 3), "") << "a third row";
    ZTYP(comp::kRearHeadCylinder) = 0.0f;
    set_material_file_reader({});
}


// The shell's thick expansion joint is formed: its knuckles, of double
// curvature, take 75 t / Rf at the sharper knuckle's mean radius, after the
// closures. US: t 0.625 in, ri 1.875, ro 2.5 in: Rf = 1.875 + 0.3125 =
// 2.1875 in, 75 x 0.625 / 2.1875 = 21.43 %, limit 40 (not above 0.625 in).
// SI: t 15.875 mm, ri 47.625 mm: Rf 55.5625 mm, 21.43 %, limit 40; t 16 mm
// (0.63 in, above 0.625 in): Rf 55.625 mm, 75 x 16 / 55.625 = 21.57 %,
// limit 5, marked. A bellows is not listed here (its own pages give its
// forming strain).
TEST_F(Section, TheThickExpansionJointIsAFormedPart) {
    use_shipped_us_materials();
    struct Case {
        float per_inch, t, ri, ro, rf, strain;
        const char* limit;
        const char* mark;
        float type;  // 91 a thick joint, 93 a bellows
    };
    for (const Case& c : std::vector<Case>{{1.0f, 0.625f, 1.875f, 2.5f, 2.1875f, 21.43f, "40", "", 91.0f},
                                           {25.4f, 15.875f, 47.625f, 63.5f, 55.5625f, 21.43f, "40", "", 91.0f},
                                           {25.4f, 16.0f, 63.5f, 47.625f, 55.625f, 21.57f, "5", "*", 91.0f},
                                           {1.0f, 0.625f, 1.875f, 2.5f, 0.0f, 0.0f, "", "", 93.0f}}) {
        SCOPED_TRACE(c.t);
        f.pages.clear();
        LENGTH_PER_INCH() = c.per_inch;
        for (int w = 1; w <= kStoreWords; ++w) COMPONENT_RECORD(w) = 0.0f;
        COMPONENT_RECORD(417) = c.t;
        COMPONENT_RECORD(422) = 1109.0f;
        COMPONENT_RECORD(424) = c.ri;
        COMPONENT_RECORD(425) = c.ro;
        COMPONENT_RECORD(107) = c.type == 93.0f ? 24.0f : 0.0f;  // a bellows' inside diameter
        std::int64_t flag = 0;
        DSKIO(store::kStore, store::kFromRecord, 5, 118, flag);
        ZTYP(comp::kExpansionJoint) = c.type;
        ZDIMF(comp::kExpansionJoint) = 100000.0f;  // the spring rate of a designed joint
        B_OFORMS("DO ");
        ASSERT_EQ(f.keys(), std::vector<std::string>{"B_TE0009"});
        if (c.type == 93.0f) {
            EXPECT_EQ(f.named("B_TE0009", "component"), "");
            continue;
        }
        EXPECT_EQ(f.named("B_TE0009", "component"), name_of(comp::kExpansionJoint).substr(0, 20));
        EXPECT_NEAR(std::stof(f.named("B_TE0009", "t")), c.t, 1e-4f);
        EXPECT_NEAR(std::stof(f.named("B_TE0009", "Rf")), c.rf, 1e-3f);
        EXPECT_NEAR(std::stof(f.named("B_TE0009", "strain")), c.strain, 0.005f);
        EXPECT_EQ(f.named("B_TE0009", "limit"), c.limit);
        EXPECT_EQ(f.named("B_TE0009", "mark"), c.mark);
    }
    LENGTH_PER_INCH() = 1.0f;
    ZTYP(comp::kExpansionJoint) = 0.0f;
    ZDIMF(comp::kExpansionJoint) = 0.0f;
    set_material_file_reader({});
}
