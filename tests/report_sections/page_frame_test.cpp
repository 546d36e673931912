#include <gtest/gtest.h>

#include <cmath>

#include "common/report_data.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/page_fixture.h"

namespace {

// The fields a one-item page followed by B_RPVALD composes, trimmed.
std::vector<std::string> rpvald_fields(float value, const char* label) {
    FramePage page;
    page.text("W00L08", "FIRST");
    B_RPVALD("F00L2201", value, label);
    std::vector<std::string> fields;
    for (const std::string& f : stream_fields(PAGE_STREAM.view())) fields.push_back(trimmed_field(f));
    return fields;
}

}  // namespace

// A value and its label, the value alone, or one dash field for no value.
TEST(PageFrame, ValueFieldOrDash) {
    PageFixture f;
    B_LINEM(1);
    struct Case {
        float value;
        const char* label;
        std::vector<std::string> fields;
    };
    const Case cases[] = {
        {0.0f, "D00L01", {"FIRST", "-"}},
        {-1.0f, "D00L01", {"FIRST", "-"}},
        {std::nanf(""), "D00L01", {"FIRST", "-"}},
        {2.5f, "D00L01", {"FIRST", "2.50", "in"}},
        {2.5f, "W00L01", {"FIRST", "2.50"}},
    };
    for (const Case& c : cases) EXPECT_EQ(rpvald_fields(c.value, c.label), c.fields) << c.value << " " << c.label;
}

// Destinations: print mode by the first letter, "DO" blank-padded.
TEST(PageFrame, Destinations) {
    EXPECT_TRUE(print_destination("DO "));
    EXPECT_TRUE(print_destination("DX"));
    EXPECT_FALSE(print_destination("VO "));
    EXPECT_TRUE(destination_is_do("DO "));
    EXPECT_TRUE(destination_is_do("DO"));
    EXPECT_FALSE(destination_is_do("DOX"));
}

// Component names are 24 characters from offset 19296 + 24 n, the same text
// as the component's name record; no material gives a single blank and "-".
TEST(PageFrame, ComponentAndMaterialNames) {
    PageFixture f;
    for (int c : {1, 8, 61, 200}) EXPECT_EQ(frame_component_name(c), component_name(c)) << c;
    EXPECT_NE(frame_component_name(8).find_first_not_of(' '), std::string_view::npos);
    EXPECT_EQ(frame_material_name(0.0f).view(), std::string(60, ' '));
    EXPECT_EQ(frame_material_name(-3.0f).view(), std::string(60, ' '));
    EXPECT_EQ(material_or_dash(frame_material_name(0.0f).view()), "-");
}

// With RTF output off a formula shows as itself, with it on as its key; both
// padded to the field width.
TEST(PageFrame, FormulaOrEquationKey) {
    PageFixture f;
    RTF_FLAG = 0;
    EXPECT_EQ(formula_text("=2*(Di+se)", "EQUATION00481", 16), "=2*(Di+se)      ");
    RTF_FLAG = 1;
    EXPECT_EQ(formula_text("=2*(Di+se)", "EQUATION00481", 16), "EQUATION00481   ");
    RTF_FLAG = 0;
}

// The observer sees each page with its fields; a stored section reads back;
// input items and component entries are set.
TEST(PageFrame, FixtureCapturesPagesAndStoresSections) {
    PageFixture f;
    PageFixture::store_section(9, {{1, 1109.0f}, {15, 12487.51f}});
    std::int64_t missing = 0;
    DSKIO(store::kRead, 0, 0, 9, missing);
    EXPECT_EQ(missing, 0);
    EXPECT_FLOAT_EQ(COMPONENT_WORKAREA(1), 1109.0f);
    EXPECT_FLOAT_EQ(COMPONENT_WORKAREA(15), 12487.51f);
    DSKIO(store::kRead, 0, 0, 10, missing);
    EXPECT_EQ(missing, 1);
    PageFixture::set_input({{224, 2.0f}});
    PageFixture::set_master(ZMAT, {{47, 1109.0f}});
    EXPECT_EQ(RAW_INPUT(224), 2.0f);
    EXPECT_EQ(ZMAT(comp::kSupportA), 1109.0f);

    FramePage page;
    page.text("W00L24", "LUG");
    page.value("I00L", 7);
    page.show("DO ", "B_XX0001");
    ASSERT_EQ(f.pages.size(), 1u);
    EXPECT_EQ(f.pages[0].key, "B_XX0001");
    ASSERT_EQ(f.pages[0].fields.size(), 2u);
    EXPECT_EQ(trimmed_field(f.pages[0].fields[0]), "LUG");
    EXPECT_EQ(trimmed_field(f.pages[0].fields[1]), "7");
}

// A selection item picks record base + its value; a value outside 0-9 or not
// a number (an input item swept to 1E30) names no record at all.
TEST(PageFrame, SelectionItemRecord) {
    PageFixture f;
    EXPECT_EQ(bvos_selection(116, 1.0f, 33), bvos_at(80 * 116, 33));
    EXPECT_EQ(bvos_selection(116, 0.6f, 33), bvos_at(80 * 116, 33));  // rounded to 1
    EXPECT_EQ(bvos_selection(124, 2.0f, 10), bvos_at(80 * 125, 10));
    for (const float item : {1e30f, -1e30f, -1.0f, 10.0f, std::nanf("")})
        EXPECT_TRUE(bvos_selection(116, item, 33).empty()) << item;
}

// A material name cut to its field at a whole phrase, never inside a word or
// a UNS number: up to the last ", " that fits, else the last blank; a name
// that fits stays whole.
TEST(PageFrame, MaterialNamesCutAtAWholePhrase) {
    struct Case {
        const char* name;
        std::size_t width;
        const char* shown;
    };
    const Case cases[] = {
        {"SA-516 Gr. 70 plate, carbon steel, K02700", 52, "SA-516 Gr. 70 plate, carbon steel, K02700"},
        // 41 characters into 40: not "... K0270".
        {"SA-516 Gr. 70 plate, carbon steel, K02700", 40, "SA-516 Gr. 70 plate, carbon steel"},
        {"SA-193 Gr. B7 bolting, 1Cr-1/5Mo, G41400, 2-1/2 in and under", 58, "SA-193 Gr. B7 bolting, 1Cr-1/5Mo, G41400"},
        {"Gasket: spiral-wound metal, stainless steel or Monel, mineral-fiber filled", 58,
         "Gasket: spiral-wound metal, stainless steel or Monel"},
        // The test table's 23 characters: not "SA-266 Cl. 2 forgings, car".
        {"SA-266 Cl. 2 forgings, carbon steel, K03506", 23, "SA-266 Cl. 2 forgings"},
        // A phrase of exactly the width ("SA-106 Gr. B seamless pipe", 26
        // characters) before its comma stays whole: not "SA-106 Gr. B seamless".
        {"SA-106 Gr. B seamless pipe, carbon steel, K03006", 26, "SA-106 Gr. B seamless pipe"},
        {"SA-106 Gr. B seamless pipe, carbon steel, K03006", 25, "SA-106 Gr. B seamless"},
        // No comma inside the width: the last blank.
        {"SA-179 seamless cold-drawn tube, carbon steel, K01200", 23, "SA-179 seamless"},
        // A remark in brackets goes whole or not at all: not "... lantern
        // ring" with its bracket open; the longer of the two phrases.
        {"Gasket: vegetable fiber (default packing and lantern ring)", 57, "Gasket: vegetable fiber"},
        {"SA-193 Gr. B7 bolting, 1Cr-1/5Mo, G41400 (default bolting)", 57, "SA-193 Gr. B7 bolting, 1Cr-1/5Mo, G41400"},
        {"Longlonglongword", 8, "Longlong"},
        {"  ", 10, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(fitted_material_name(c.name, c.width), c.shown) << c.name << " " << c.width;
}
