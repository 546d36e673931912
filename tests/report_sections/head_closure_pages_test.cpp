// The closure pages of the section "DetMainComp": the formed heads and the
// dished rear cover (B_DMHEAD, B_DMHDPG), the flat end (B_DMFLAT), the
// floating-head cover (B_DMFHCV) and the type-1 closures (B_DMEND1): the
// closure page total and number, the pages' course with their headings and
// breaks, every field against the stored words in US customary and SI runs,
// the pressures in the unit of the pressure label by unit system and design
// code, and the shipped examples' closure pages.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "common/component_master.h"
#include "common/input_items.h"
#include "common/raw_input.h"
#include "common/report_data.h"
#include "common/run_control.h"
#include "report/line_composer.h"
#include "report_sections/main_components/closure_pages.h"
#include "report_sections/main_components/head_pages.h"
#include "report_sections/main_components/main_component_section.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/page_fixture.h"

namespace {

using Fields = std::vector<std::string>;
using Words = std::vector<std::pair<int, float>>;

const std::vector<std::string> kClosureKeys = {"B_DN0013", "B_DN0014", "B_DN0036", "B_DN0015", "B_DN0022",
                                               "B_DN0071", "B_DN0072", "B_DN0073", "B_DN0101", "B_DN0046",
                                               "B_DN0047", "B_DN0053", "B_DN0102"};
// The shipped plate material SA-516 70 (material 1109).
const char* const kPlate = "SA-516 Gr. 70 plate, carbon steel, K02700";

// The labels of one unit system: length, pressure ("D00L43"), stress
// ("D00L34", "D00L48"), temperature.
struct Units {
    int system;
    const char* length;
    const char* pressure;
    const char* stress;
    const char* temperature;
};
const Units kUnits[] = {{1, "in", "psi", "psi", "F"}, {2, "mm", "bar", "N/mm2", "C"}};

std::string name_of(int c) { return trimmed_field(std::string(frame_component_name(c))); }

struct ClosureFixture : PageFixture {
    Units u;

    explicit ClosureFixture(const Units& units = kUnits[0]) : PageFixture({"B_DN"}), u(units) {
        B_LINEM(u.system);
        UNIT_SYSTEM() = static_cast<float>(u.system);
        ZTKS(slot::kShellSide) = static_cast<float>(u.system);
        DESIGN_CODE() = 1.0f;
        EXCHANGER_TYPE() = 1.0f;
        for (int c : {3, 5, 6, 7, 126}) ZTYP(c) = ZMAT(c) = ZNO(c) = 0.0f;
        ZMAT(slot::kTubesheetShellSide) = ZMAT(slot::kTubesheetTubeSide) = 0.0f;
        FORM_REPLY.assign(" ");
        // The shipped ASME material set, for the material names.
        stage_asme_materials();
    }

    // A closure slot with its type, material and stored section.
    static void closure(int c, float type, const Words& words, float material = 1109.0f) {
        ZTYP(c) = type;
        ZMAT(c) = material;
        for (int w = 1; w <= kStoreWords; ++w) COMPONENT_RECORD(w) = 0.0f;
        for (const auto& [word, value] : words) COMPONENT_RECORD(word) = value;
        std::int64_t flag = 0;
        DSKIO(store::kStore, store::kFromRecord, 3, c, flag);
    }

    std::string len(const std::string& v) const { return v + " " + u.length; }
    // A cover pressure as the page shows it, "D00L43" after the value: the
    // text of the US run or of the SI run. A cover word holds ten times the
    // stress unit: ten times psi (10 shows as 1 psi) or bar. The runs are
    // under design code 1, where a word in the side's unit holds psi or N/mm2
    // and shows as stored under the stress label (`stress`).
    std::string pres(const std::string& us, const std::string& si) const {
        return (u.system == 1 ? us : si) + " " + u.pressure;
    }
    std::string stress(const std::string& v) const { return v + " " + u.stress; }
    std::string temp(const std::string& v) const { return v + " " + u.temperature; }
    // A length of a code with the US decimal digit 8: up to four decimals,
    // at least one ("32.0 in"); in SI runs the code's own digit.
    std::string len8(const std::string& us, const std::string& si) const {
        return u.system == 1 ? len(us) : len(si);
    }

    static Fields fields(const CapturedPage& p) {
        Fields out;
        for (const std::string& f : p.fields) out.push_back(trimmed_field(f));
        return out;
    }
    // The trimmed field of a captured page under the `mark`-th mark named
    // `name`, by its form's field list.
    static std::string named_on(const CapturedPage& p, const std::string& name, int mark = 1) {
        const FormFieldNames* names = form_field_names(p.key);
        if (names == nullptr) return "<none>";
        for (std::size_t k = 0; k < names->size() && k < p.fields.size(); ++k)
            if ((*names)[k] == name && --mark == 0) return trimmed_field(p.fields[k]);
        return "<none>";
    }
    std::vector<std::string> outline() const { return zto_outline(run.zto_lines(), kClosureKeys); }
};

// A formed head of `form` whose words are all different, so that a field
// taken from a wrong word shows.
Words head_words(float form, float external_pressure = 0.0f) {
    return {{14, 1109},   {41, 130},   {121, 200},   {122, 10},   {123, external_pressure},
            {124, 13},    {126, 0.0084f}, {129, 1.9821f}, {130, 2.1f}, {136, 3.25f},
            {140, 640},   {141, 123.2f}, {145, 7.5f},  {146, 7.2f},  {147, 6.5f},
            {148, 0.75f}, {152, 6.25f}, {153, 6.6f},  {154, 5.5f},  {161, 6.4f},
            {162, 7.75f}, {163, 0.0091f}, {164, 35.8f}, {165, 24},   {168, 800},
            {170, 137},   {171, 0.3f},  {172, 1.6f},  {175, form}, {176, 210},
            {179, 1.5f},  {180, 1.8f},  {181, 1.05f}, {182, 0.85f}, {183, 27300000},
            {186, 8},     {188, 100},   {192, 200},   {194, 2.4f},  {195, 20}};
}

// The head pages' fields after the name and the head-form name, from the
// words of head_words().
Fields internal_fields(const ClosureFixture& f, bool knuckle) {
    Fields v = {kPlate, "0.0084", "0.25", f.len("800"), f.stress("10"), f.stress("137"), f.temp("200"),
                f.len("1.6"), "1.9821", "0.85", f.len("0.3"), "1.5", "1543", f.len("640"), f.len8("6.2500", "6.25")};
    if (knuckle) v.push_back(f.len8("7.5000", "7.50"));
    v.push_back(f.len("8"));
    return v;
}
Fields external_fields(const ClosureFixture& f, bool knuckle) {
    Fields v = {f.len("640"), f.stress("0.5"), f.stress("137"), f.temp("200"), "1.8", "0.85", "2.1",
                f.stress("27300000"), "2.4", "3.25", f.stress("0.75"), f.len8("6.6000", "6.60")};
    if (knuckle) v.push_back(f.len8("7.2000", "7.20"));
    return v;
}
// The test page's beta is word 131 (head_words() leaves it 0); a
// hemispherical head's page has neither beta nor knuckle.
Fields test_fields(const ClosureFixture& f, bool knuckle) {
    Fields v = {f.stress("13"), f.temp("20"), "1.05", f.stress("130")};
    if (knuckle) v.push_back("0");
    v.push_back(f.len8("5.5000", "5.50"));
    if (knuckle) v.push_back(f.len8("6.5000", "6.50"));
    return v;
}
Fields dimension_fields(const ClosureFixture& f) {
    // ZNO of the head (its straight flange) is set to 24.5 by the tests,
    // below the least straight flange of word 188, 100: marked "*", the
    // decision that records message 2051, with the mark's legend.
    return {f.len("6.4"), f.len("7.75"), f.len("8"), "0.0091", f.len("640"), f.len("123.2"), f.len("24.5"),
            f.len("210"), f.len("24"), f.len("35.8"), f.len("100"), "*",
            "* straight flange below the least one (message 2051)"};
}

// A page's fields: its heading fields, then its body; no page number of its
// own follows (the printed sheet carries the one to cite).
Fields framed(std::initializer_list<std::string> head, const Fields& body) {
    Fields v(head);
    v.insert(v.end(), body.begin(), body.end());
    return v;
}

struct HeadRun {
    std::int64_t page = 0;
    std::int64_t total = 0;
};
HeadRun run_heads(std::int64_t start = 0) {
    HeadRun r{start, 0};
    B_DMHEAD("DO ", r.page, r.total);
    return r;
}

// --- Formed heads ---------------------------------------------------------

// Two Korbbogen heads, no external pressure on either side: 3 pages each,
// total 6, the pages numbered 1 to 6 of 6; pages 1 and 3 share a report page and
// the dimension page follows on the next; a component break between the
// heads. A reply "7" left before the section does not steer print mode.
TEST(FormedHeads, TwoHeadsWithoutExternalPressure) {
    for (const Units& u : kUnits) {
        ClosureFixture f(u);
        for (int c : {5, 6}) {
            ClosureFixture::closure(c, 2.0f, head_words(2.0f));
            ZNO(c) = 24.5f;
        }
        FORM_REPLY.assign("7");
        const HeadRun r = run_heads();
        EXPECT_EQ(r.total, 6);
        EXPECT_EQ(r.page, 6);
        ASSERT_EQ(f.keys(), (std::vector<std::string>{"B_DN0013", "B_DN0036", "B_DN0022", "B_DN0013", "B_DN0036",
                                                      "B_DN0022"}));
        EXPECT_EQ(f.outline(), (std::vector<std::string>{"PB", "B_DN0013", "B_DN0036", "PB", "B_DN0022", "CB", "PB",
                                                         "B_DN0013", "B_DN0036", "PB", "B_DN0022"}));
        f.expect_templates_match();
        for (int h = 0; h < 2; ++h) {
            const std::string name = name_of(5 + h);
            const auto& p = f.pages;
            // Form 2, the semi-ellipsoidal head of the input, is designed
            // as the Korbbogen form; its first page says so.
            Fields internal = internal_fields(f, true);
            internal.push_back("The input's 2:1 ellipsoidal head, designed as this form: R 0.8 Da, r 0.154 Da");
            EXPECT_EQ(ClosureFixture::fields(p[3 * h]), framed({name, "Korbbogen"}, internal));
            EXPECT_EQ(ClosureFixture::fields(p[3 * h + 1]),
                      framed({name, "Korbbogen"}, test_fields(f, true)));
            EXPECT_EQ(ClosureFixture::fields(p[3 * h + 2]), framed({name}, dimension_fields(f)))
                << u.system;
        }
    }
}

// An external design pressure on either side counts 4 pages a head (8),
// whether or not the head's own word 123 is above 0; page 2 appears only
// for the head that has it, and the dimension page then follows the test
// page on its report page.
TEST(FormedHeads, ExternalPressureOfEitherSide) {
    for (const Units& u : kUnits)
        for (int side : {slot::kTubesheetShellSide, slot::kTubesheetTubeSide}) {
            ClosureFixture f(u);
            ZMAT(side) = 0.5f;
            ClosureFixture::closure(5, 3.0f, head_words(3.0f, 0.5f));
            ClosureFixture::closure(6, 3.0f, head_words(3.0f));
            ZNO(comp::kFrontHeadCover) = ZNO(comp::kRearHeadCover) = 24.5f;
            const HeadRun r = run_heads();
            EXPECT_EQ(r.total, 8);
            // Seven pages printed, numbered 1 to 7; the number stands at 8.
            EXPECT_EQ(r.page, 8);
            EXPECT_EQ(f.outline(),
                      (std::vector<std::string>{"PB", "B_DN0013", "B_DN0014", "PB", "B_DN0036", "B_DN0015", "CB", "PB",
                                                "B_DN0013", "B_DN0036", "PB", "B_DN0015"}))
                << side;
            f.expect_templates_match();
            const CapturedPage* external = f.page("B_DN0014");
            ASSERT_NE(external, nullptr);
            EXPECT_EQ(ClosureFixture::fields(*external),
                      framed({name_of(5), "Klopper"}, external_fields(f, true)));
        }
}

// A hemispherical head (form 7): its own three forms without the knuckle
// fields, no dimension page and no component break before the next head;
// a form-7 front or rear head lowers the total by 1, in slots 7 and 126 it
// does not.
TEST(FormedHeads, HemisphericalHeads) {
    for (const Units& u : kUnits) {
        ClosureFixture f(u);
        ZMAT(slot::kTubesheetTubeSide) = 0.5f;
        ClosureFixture::closure(5, 7.0f, head_words(7.0f, 0.5f));
        ClosureFixture::closure(6, 3.0f, head_words(3.0f));
        ZNO(comp::kRearHeadCover) = 24.5f;
        const HeadRun r = run_heads();
        EXPECT_EQ(r.total, 7);  // 2 x 4 - 1
        EXPECT_EQ(f.outline(), (std::vector<std::string>{"PB", "B_DN0071", "B_DN0072", "PB", "B_DN0073", "PB",
                                                         "B_DN0013", "B_DN0036", "PB", "B_DN0015"}));
        f.expect_templates_match();
        const std::string name = name_of(5);
        EXPECT_EQ(ClosureFixture::fields(f.pages[0]), framed({name, "Hemispheric"}, internal_fields(f, false)));
        EXPECT_EQ(ClosureFixture::fields(f.pages[1]), framed({name, "Hemispheric"}, external_fields(f, false)));
        EXPECT_EQ(ClosureFixture::fields(f.pages[2]), framed({name, "Hemispheric"}, test_fields(f, false)));
    }
    struct Case {
        std::vector<int> slots;
        std::int64_t total;
    };
    for (const Case& c : {Case{{5, 6}, 4}, Case{{7, 126}, 6}, Case{{5, 7}, 5}}) {
        ClosureFixture f;
        for (int slot : c.slots) ClosureFixture::closure(slot, 7.0f, head_words(7.0f));
        EXPECT_EQ(run_heads().total, c.total) << c.slots[0] << " " << c.slots[1];
        EXPECT_EQ(f.keys(), (std::vector<std::string>{"B_DN0071", "B_DN0073", "B_DN0071", "B_DN0073"}));
    }
}

// A head whose form is not 2, 3 or 7 (here a section never stored: all
// zeros) shows no form name, no form code and no dimension page, whatever
// the head before it showed.
TEST(FormedHeads, AHeadOfAnotherFormTakesNothingFromTheHeadBefore) {
    ClosureFixture f;
    ClosureFixture::closure(5, 3.0f, head_words(3.0f));
    ZTYP(comp::kRearHeadCover) = 9.0f;
    ZMAT(comp::kRearHeadCover) = 1109.0f;
    const HeadRun r = run_heads();
    EXPECT_EQ(r.total, 6);
    EXPECT_EQ(f.keys(),
              (std::vector<std::string>{"B_DN0013", "B_DN0036", "B_DN0015", "B_DN0013", "B_DN0036"}));
    f.expect_templates_match();
    const Fields page1 = ClosureFixture::fields(f.pages[3]);
    EXPECT_EQ(page1[0], name_of(6));
    EXPECT_EQ(page1[1], "");   // head-form name
    EXPECT_EQ(page1[2], "");   // material of word 14 = 0
    EXPECT_EQ(page1[14], "");  // form code
    EXPECT_EQ(page1[4], "0");  // 0 / 0 shown as 0
}

// The closure page total and number: set on every call; without a listed
// head (no material, or type 1, 4, 5 or 6) the number stays; with one it
// advances by 1, held within 1 and the total.
TEST(FormedHeads, PageTotalAndNumber) {
    {
        ClosureFixture f;
        EXCHANGER_TYPE() = 3.0f;
        ZTYP(comp::kRearHeadCover) = 5.0f;
        ZMAT(comp::kRearHeadCover) = 1109.0f;
        ZTYP(comp::kFrontHeadCover) = 1.0f;
        ZMAT(comp::kFrontHeadCover) = 1109.0f;
        ZTYP(comp::kShellCover) = 1.0f;  // no material: still counted in the total
        ClosureFixture::closure(126, 2.0f, head_words(2.0f), 0.0f);
        const HeadRun r = run_heads(4);
        EXPECT_EQ(r.total, 5);
        EXPECT_EQ(r.page, 4);
        EXPECT_TRUE(f.pages.empty());
    }
    {
        ClosureFixture f;
        ZTYP(comp::kRearHeadCover) = 5.0f;  // a floating-head cover counts only for exchanger types 3 and 4
        ZMAT(comp::kRearHeadCover) = 1109.0f;
        EXPECT_EQ(run_heads().total, 0);
    }
    struct Case {
        std::int64_t start, expected;
    };
    // The number enters the head's three printed pages at the case's value
    // and moves on after each, held at the total: it ends at 3 in every case.
    for (const Case& c : {Case{0, 3}, Case{-3, 3}, Case{2, 3}, Case{3, 3}, Case{9, 3}}) {
        ClosureFixture f;
        ClosureFixture::closure(126, 2.0f, head_words(2.0f));
        const HeadRun r = run_heads(c.start);
        EXPECT_EQ(r.total, 3);
        EXPECT_EQ(r.page, c.expected) << c.start;
    }
}

// --- The dished rear cover of rear-head codes 51 to 63 --------------------

Words dished_rear_words(float convex_pressure) {
    return {{1, 800},    {14, 1109},  {121, 640},  {123, 1.5f}, {124, 1.8f}, {125, 0.85f}, {126, 0.5f},
            {127, 1.6f}, {128, 7},    {129, 8},    {140, 2.2f}, {141, 2.4f}, {142, 9},     {143, 9.5f},
            {145, 12},   {146, 10},   {147, convex_pressure},  {150, 10.1f},  {151, 6},     {152, 27300000},
            {153, 3.1f}, {154, 137},  {156, 130},  {158, 200},  {159, 13},  {160, 20},    {161, 1.05f},
            {162, 140},  {163, 6.5f}, {164, 7.5f}, {165, 2.3f}, {130, 10},   {136, 0.4f},  {144, 1.2f}, {155, 137}};
}

// All three pages under one heading, after the front head's three (the
// pair counts on to 6 of 6). The first shows the cover rule's own words: B 800, L 640,
// the side's wall less c1 and c2, se = 10 - 0.5 - 1.6 = 7.9, y 0.4, beta
// 2.2 and the knuckle diameter 1.2 L = 768 beside the knuckle thickness 9
// (no opening ratio: the cover has none). The second, the convex side,
// shows the safety factor its rule takes: the convex side's 1.8 (word 124)
// for the knuckle's S' and for the crown alike, not the inside case's 1.5
// (word 123). A front head before it is followed by a break.
TEST(DishedRearCover, ThreePagesOnOneReportPage) {
    for (const Units& u : kUnits) {
        ClosureFixture f(u);
        ZTYP(comp::kRearHeadCylinder) = 55.0f;
        ClosureFixture::closure(5, 2.0f, head_words(2.0f));
        ZNO(comp::kFrontHeadCover) = 24.5f;
        ClosureFixture::closure(6, 3.0f, dished_rear_words(4));
        const HeadRun r = run_heads();
        EXPECT_EQ(r.total, 6);
        EXPECT_EQ(f.outline(), (std::vector<std::string>{"PB", "B_DN0013", "B_DN0036", "PB", "B_DN0022", "CB", "PB",
                                                         "B_DN0102", "B_DN0014", "B_DN0036"}));
        f.expect_templates_match();
        const std::string name = name_of(6);
        EXPECT_EQ(ClosureFixture::fields(f.pages[3]),
                  framed({name, "Klopper"},
                         {kPlate, f.len("800"), f.len("640"), f.pres("1", "10"), f.stress("137"), f.temp("200"),
                          f.len("1.6"), f.len("0.5"), "1.5", "0.85", f.len("7"), f.len("7.9"), "0.4", "2.2",
                          f.len("768"), f.len("9"), f.len("12")}));
        EXPECT_EQ(ClosureFixture::fields(f.pages[4]),
                  framed({name, "Klopper"},
                         {f.len("640"), f.pres("0.4", "4"), f.stress("130"), f.temp("200"), "1.8", "0.85", "2.4",
                          f.stress("27300000"), "1.8", "3.1", f.pres("0.6", "6"), f.len8("8.0000", "8.00"), f.len8("9.5000", "9.50")}));
        EXPECT_EQ(ClosureFixture::fields(f.pages[5]),
                  framed({name, "Klopper"},
                         {f.pres("1.3", "13"), f.temp("20"), "1.05", f.stress("140"), "2.3", f.len8("6.5000", "6.50"), f.len8("7.5000", "7.50")}));
    }
    // Without a convex pressure (word 147) no second page; form 7 drops the
    // knuckle fields; only slot 6 with a code from 51 to 63 takes this way.
    struct Case {
        float rear_code, form, convex;
        std::vector<std::string> keys;
        const char* form_name;
    };
    for (const Case& c : {Case{51, 3, 0, {"B_DN0102", "B_DN0036"}, "Klopper"},
                          Case{63, 7, 4, {"B_DN0102", "B_DN0072", "B_DN0073"}, "Hemispheric"},
                          // A formed head's section whose word 175 is 0.
                          Case{64, 3, 4, {"B_DN0013", "B_DN0014", "B_DN0036"}, ""}}) {
        ClosureFixture f;
        ZTYP(comp::kRearHeadCylinder) = c.rear_code;
        ClosureFixture::closure(6, c.form, dished_rear_words(c.convex));
        run_heads();
        EXPECT_EQ(f.keys(), c.keys) << c.rear_code;
        ASSERT_FALSE(f.pages.empty());
        EXPECT_EQ(ClosureFixture::named_on(f.pages[0], "form"), c.form_name) << c.rear_code;
        f.expect_templates_match();
    }
}

// --- Flat end ---------------------------------------------------------------

// The page shows the diameter d (word 216) and the corrosion allowance c2
// (word 217) the thickness formula took, the plate tolerance c1 (word 171)
// as the length it is, the channel wall a (word 211) and the test pressure
// p' (word 218).
TEST(FlatEnd, OnePageWithoutPageNumber) {
    for (const Units& u : kUnits) {
        ClosureFixture f(u);
        ClosureFixture::closure(6, 4.0f,
                                {{122, 10}, {171, 0.3f}, {197, 140}, {201, 30.5f}, {203, 28.5f}, {205, 1.05f},
                                 {207, 762}, {208, 137}, {209, 0.41f}, {210, 32}, {211, 12.5f}, {212, 1.5f},
                                 {213, 1109}, {214, 20}, {215, 150}, {216, 762}, {217, 3}, {218, 13}});
        std::int64_t component = 6;
        B_DMFLAT("DO ", component);
        EXPECT_EQ(CURRENT_COMPONENT(), 6.0f);
        EXPECT_EQ(f.outline(), (std::vector<std::string>{"PB", "B_DN0101"}));
        f.expect_templates_match();
        // Strength values take the label "D00L48" (kgf/mm2 in metric runs).
        EXPECT_EQ(ClosureFixture::fields(f.pages.at(0)),
                  (Fields{name_of(6), kPlate, f.len("762"), f.stress("10"), f.stress("137"), f.temp("150"),
                          f.stress("140"), f.temp("20"), f.len8("3.0", "3"), f.len("0.3"), "1.5", "0.41", "1.05",
                          f.len("12.5"), f.len("30.5"), f.len("28.5"), f.len8("32.0", "32"), f.stress("13")}));
    }
}

// --- Floating-head cover --------------------------------------------------

Words cover_words() {
    return {{121, 600},    {123, 1.5f},   {124, 1.8f},  {125, 0.85f}, {126, 0.5f},  {127, 3},
            {128, 10.5f},  {129, 12.5f},  {130, 12},    {131, 14},    {133, 150.25f}, {134, 160.5f},
            {135, 1000},   {136, 0.4f},   {137, 0.9f},  {140, 2.49f}, {141, 2.2f},  {142, 11.5f},
            {143, 13.5f},  {144, 1.2f},   {145, 14.5f},    {146, 10},    {147, 20},    {151, 48.5f},
            {152, 200000}, {153, 3.16f},  {154, 137},   {155, 136},   {156, 130},   {157, 129}};
}

// Pages 1 and 2 (the concave and the convex case) share a report page, the
// buckling page follows on the next; printed, the pair is raised to 1 when
// no formed head came before and moves on after each page. "DP "
// heads its pages like "DO "; another print destination writes no heading.
TEST(FloatingHeadCover, ThreePagesWithThePairAsGiven) {
    const std::string first_title = "Design condition";  // vocabulary record 193
    for (const Units& u : kUnits) {
        ClosureFixture f(u);
        ClosureFixture::closure(6, 5.0f, cover_words());
        std::int64_t page = 0, total = 4, mode = 1;
        FORM_REPLY.assign("7");
        B_DMFHCV("DO ", page, total, mode);
        EXPECT_EQ(page, 4);  // raised to 1, then on after each of the three pages
        EXPECT_EQ(f.outline(), (std::vector<std::string>{"PB", "B_DN0046", "B_DN0046", "PB", "B_DN0047"}));
        f.expect_templates_match();
        const std::string name = name_of(6);
        EXPECT_EQ(ClosureFixture::fields(f.pages.at(0)),
                  framed({name, first_title},
                         {f.pres("1", "10"), f.len("600"), "0.85", f.len("0.5"), f.len("3"), "1.2", f.len("12"),
                          f.len("1000"), f.stress("137"), "1.5", f.len("10.5"), f.len("150.25"), f.len("0.4"), "2.49",
                          f.stress("136"), "1.5", f.len("11.5")}));
        EXPECT_EQ(ClosureFixture::fields(f.pages.at(1)),
                  framed({name, "Convex side (shell side)"},
                         {f.pres("2", "20"), f.len("600"), "0.85", f.len("0.5"), f.len("3"), "1.2", f.len("14"),
                          f.len("1000"), f.stress("130"), "1.8", f.len("12.5"), f.len("160.5"), f.len("0.9"), "2.2",
                          f.stress("129"), "1.8", f.len("13.5")}));
        EXPECT_EQ(ClosureFixture::fields(f.pages.at(2)),
                  framed({name, "Convex side (shell side)"},
                         {f.pres("2", "20"), f.len("600"), f.len("14.5"), f.stress("200000"), f.len("3"),
                          f.len("0.5"), "3.16", f.pres("4.85", "48.5"), f.pres("2", "20"), f.pres("4.85", "48.5")}));
    }
    struct Case {
        const char* destination;
        std::vector<std::string> outline;
    };
    for (const Case& c : {Case{"DP ", {"PB", "B_DN0046", "B_DN0046", "PB", "B_DN0047"}},
                          Case{"D  ", {"B_DN0046", "B_DN0046", "B_DN0047"}}}) {
        ClosureFixture f;
        ClosureFixture::closure(6, 5.0f, cover_words());
        std::int64_t page = 2, total = 4, mode = 1;
        B_DMFHCV(c.destination, page, total, mode);
        EXPECT_EQ(f.outline(), c.outline) << c.destination;
        EXPECT_EQ(page, 4);  // 2, 3 and 4 printed, held at the total
    }
}

// --- Type-1 closures --------------------------------------------------------

Words end1_words() {
    return {{135, 812.5f}, {137, 1.3f},  {145, 860},   {148, 10},    {155, 1.5f},  {156, 1.05f}, {161, 13},
            {171, 1109},   {172, 1.008f}, {173, 1.058f}, {174, 0.478f}, {175, 137}, {176, 38.5f}, {177, 1.2f},
            {179, 36.5f},  {180, 120},   {196, 140},   {186, 150},   {187, 20},    {193, 3},     {195, 0.75f},
            {3, 39.0f},    {4, 40.0f}};
}

// A given thickness the cover's rule raised (word 16 of its section, 10 mm
// or in against the adopted 48 of word 4): the row shows both, marked "*"
// from the wall check that recorded message 203 (10 < 48), with its legend.
TEST(Type1Closures, ARaisedGivenThicknessStandsBesideTheAdoptedOne) {
    for (const Units& u : kUnits) {
        ClosureFixture f(u);
        Words words = end1_words();
        words.push_back({16, 10.0f});
        words.push_back({4, 48.0f});
        ClosureFixture::closure(5, 1.0f, words);
        std::int64_t page = 0, total = 1;
        B_DMEND1("DO ", page, total);
        ASSERT_EQ(f.pages.size(), 1u);
        const Fields got = ClosureFixture::fields(f.pages.at(0));
        ASSERT_GE(got.size(), 7u);
        EXPECT_EQ(Fields(got.end() - 7, got.end() - 1),
                  (Fields{"Given thickness, raised", f.len8("10.0", "10"), "required, adopted .....",
                          f.len8("48.0", "48"), "*", "* the given thickness is below the required one (message 203)"}));
    }
}

// The cover of a channel end is a bolted flat cover whatever head the input
// names (front A, C, N: input codes 1, 3, 4; rear L, N: 1, 3); its page says
// so in its last line. Other ends' covers (front B, rear M) carry no note.
TEST(Type1Closures, AChannelEndSaysItTakesTheFlatCover) {
    struct Case {
        float front, rear;
        int component;
        const char* note;
    };
    const Case cases[] = {
        {1, 2, 5, "Front end A: the channel takes this bolted flat cover, whatever head is input."},
        {3, 2, 5, "Front end C: the channel takes this bolted flat cover, whatever head is input."},
        {4, 2, 5, "Front end N: the channel takes this bolted flat cover, whatever head is input."},
        {2, 1, 6, "Rear end L: the channel takes this bolted flat cover, whatever head is input."},
        {2, 3, 6, "Rear end N: the channel takes this bolted flat cover, whatever head is input."},
        {2, 2, 5, ""},
        {2, 2, 6, ""},
    };
    for (const Case& c : cases) {
        ClosureFixture f(kUnits[0]);
        RAW_INPUT(in::kFrontEndCode) = c.front;
        RAW_INPUT(in::kRearEndCode) = c.rear;
        ClosureFixture::closure(c.component, 1.0f, end1_words());
        std::int64_t page = 0, total = 1;
        B_DMEND1("DO ", page, total);
        RAW_INPUT(in::kFrontEndCode) = 0.0f;
        RAW_INPUT(in::kRearEndCode) = 0.0f;
        ASSERT_EQ(f.pages.size(), 1u);
        EXPECT_EQ(ClosureFixture::fields(f.pages.at(0)).back(), c.note) << c.front << " " << c.rear;
    }
}

// The cover's check with no given thickness: an adopted 40 below the
// required 41 is marked "*" with its legend.
TEST(Type1Closures, AnAdoptedThicknessBelowTheRequiredOneIsMarked) {
    for (const Units& u : kUnits) {
        ClosureFixture f(u);
        Words words = end1_words();
        words.push_back({3, 41.0f});
        ClosureFixture::closure(5, 1.0f, words);
        std::int64_t page = 0, total = 1;
        B_DMEND1("DO ", page, total);
        ASSERT_EQ(f.pages.size(), 1u);
        const Fields got = ClosureFixture::fields(f.pages.at(0));
        ASSERT_GE(got.size(), 7u);
        EXPECT_EQ(Fields(got.end() - 7, got.end() - 1),
                  (Fields{"Required with c1, c2 ..", f.len8("41.0", "41"), "Adopted thickness .....",
                          f.len8("40.0", "40"), "*", "* the adopted thickness is below the required one"}));
    }
}

// Front and rear head of type 1: one page each after its own heading, no
// break between; the shell cover of type 1 without a material is not
// listed. The page number is raised to 1 and moves on after each printed
// page. The design and test thicknesses, stored with c1 + c2 = 0.75 + 3
// added, print without them: 38.5 - 3.75 = 34.75 and 36.5 - 3.75 = 32.75.
TEST(Type1Closures, OnePageEachAfterItsOwnHeading) {
    for (const Units& u : kUnits) {
        ClosureFixture f(u);
        ClosureFixture::closure(5, 1.0f, end1_words());
        ClosureFixture::closure(6, 1.0f, end1_words());
        ClosureFixture::closure(7, 1.0f, end1_words(), 0.0f);
        std::int64_t page = 0, total = 3;
        B_DMEND1("DO ", page, total);
        EXPECT_EQ(page, 3);
        EXPECT_EQ(f.outline(), (std::vector<std::string>{"PB", "B_DN0053", "PB", "B_DN0053"}));
        f.expect_templates_match();
        for (int k = 0; k < 2; ++k)
            EXPECT_EQ(ClosureFixture::fields(f.pages.at(static_cast<std::size_t>(k))),
                      framed({name_of(5 + k), kPlate},
                             {f.stress("10"), f.stress("13"), f.temp("150"), f.temp("20"), f.stress("137"),
                              // K at test: the strength the test thickness took (word 196), not
                              // the ambient allowable of word 180; k1 a length.
                              f.stress("140"), "1.5", "1.05", f.len("812.5"), f.len("1.3"), f.len("860"), "1.2",
                              f.len("0.75"), f.len8("3.0", "3"), "1.008", "1.058", "0.478", f.len("34.75"), f.len("32.75"),
                              // no given thickness raised: the required thickness (word 3) and
                              // the adopted one (word 4), 39 <= 40, unmarked
                              "Required with c1, c2 ..", f.len8("39.0", "39"), "Adopted thickness .....",
                              f.len8("40.0", "40"), "", "", ""}));
    }
    ClosureFixture f;
    ClosureFixture::closure(5, 1.0f, end1_words(), 0.0f);
    std::int64_t page = -2, total = 1;
    B_DMEND1("DO ", page, total);
    EXPECT_EQ(page, 1);
    EXPECT_TRUE(f.pages.empty());
}

// The section in a first run with no formed head: the cover's two pages, the
// cover's further page and the type-1 page follow in their order, none with
// a page number of its own (the printed sheet carries the one to cite); the
// dispatcher's pair still counts the four pages.
TEST(ClosureSection, WithoutFormedHeadTheClosurePagesFollowInOrder) {
    ClosureFixture f;
    EXCHANGER_TYPE() = 3.0f;
    ClosureFixture::closure(6, 5.0f, cover_words());
    ClosureFixture::closure(5, 1.0f, end1_words());
    B_OMAIN("DO ");
    std::vector<std::string> keys;
    for (const CapturedPage& p : f.pages)
        if (p.key == "B_DN0046" || p.key == "B_DN0047" || p.key == "B_DN0053") {
            keys.push_back(p.key);
            EXPECT_EQ(ClosureFixture::named_on(p, "page"), "<none>") << p.key;
            EXPECT_EQ(ClosureFixture::named_on(p, "pages"), "<none>") << p.key;
        }
    EXPECT_EQ(keys, (std::vector<std::string>{"B_DN0046", "B_DN0046", "B_DN0047", "B_DN0053"}));
    EXPECT_EQ(main_section_closure_page(), 4);
    EXPECT_EQ(main_section_closure_total(), 4);
}

// --- Pressures in the unit of the pressure label ----------------------------

// One pressure of a run as the closure pages show it (hand conversions).
// Words in the side's unit keep their value under the label of that unit:
// 150 psi; 1.5 N/mm2 outside design code 3; 15 bar under it. The
// floating-head cover's words hold ten times the stress unit under either
// code and go to the pressure label: 1500 in a US run is 150 psi, 15 in an
// SI run is 1.5 N/mm2 = 15 bar.
struct PressureCase {
    int units;
    float code;
    float side;     // stored in the side's unit
    float tenfold;  // stored at ten times the stress unit
    const char* side_shown;
    const char* tenfold_shown;
};
const PressureCase kPressureCases[] = {
    {1, 1, 150, 1500, "150 psi", "150 psi"},
    {2, 1, 1.5f, 15, "1.5 N/mm2", "15 bar"},
    {2, 3, 15, 15, "15 bar", "15 bar"},
};

// The fields of `key` (occurrence 1) under the first marks of `names`.
Fields fields_at(const ClosureFixture& f, const std::string& key, std::initializer_list<const char*> names) {
    Fields out;
    for (const char* name : names) out.push_back(f.named(key, name));
    return out;
}

TEST(ClosurePressures, SideWordsAsStoredCoverWordsInThePressureUnit) {
    for (const PressureCase& c : kPressureCases) {
        const Units& u = kUnits[c.units - 1];
        const std::string what = std::to_string(c.units) + " code " + std::to_string(static_cast<int>(c.code));
        const std::string p = c.side_shown;
        const std::string t = c.tenfold_shown;
        // The head pages after the run: every pressure field shows `shown`.
        auto expect_head_pages = [&what](const ClosureFixture& f, const std::string& shown,
                                         const char* first = "B_DN0013") {
            run_heads();
            EXPECT_EQ(fields_at(f, first, {"p"}), Fields{shown}) << what;
            EXPECT_EQ(fields_at(f, "B_DN0014", {"p", "p-allow"}), (Fields{shown, shown})) << what;
            EXPECT_EQ(fields_at(f, "B_DN0036", {"p'"}), Fields{shown}) << what;
        };
        {
            // A formed head: p (122), p under external pressure (123), its
            // allowable (148) and the test pressure (124).
            ClosureFixture f(u);
            DESIGN_CODE() = c.code;
            ZMAT(slot::kTubesheetShellSide) = 1.0f;
            ClosureFixture::closure(5, 3.0f,
                                    {{175, 3}, {122, c.side}, {123, c.side}, {124, c.side}, {148, c.side}});
            expect_head_pages(f, p);
        }
        {
            // The dished rear cover on the same pages: p1 (146), p2 (147), the
            // allowable p2 (151) and the test pressure (159).
            ClosureFixture f(u);
            DESIGN_CODE() = c.code;
            ZTYP(comp::kRearHeadCylinder) = 55.0f;
            ClosureFixture::closure(6, 3.0f, {{146, c.tenfold}, {147, c.tenfold}, {151, c.tenfold}, {159, c.tenfold}});
            expect_head_pages(f, t, "B_DN0102");
        }
        {
            ClosureFixture f(u);
            DESIGN_CODE() = c.code;
            // The flat end's test pressure (218) is kept in the stress unit
            // (a tenth of the tenfold words) and shown in the side's unit:
            // 1.5 N/mm2 is 15 bar under design code 3.
            ClosureFixture::closure(6, 4.0f, {{122, c.side}, {218, c.tenfold / 10.0f}});
            std::int64_t component = 6;
            B_DMFLAT("DO ", component);
            EXPECT_EQ(fields_at(f, "B_DN0101", {"p", "p-test"}), (Fields{p, p})) << what;
        }
        {
            ClosureFixture f(u);
            DESIGN_CODE() = c.code;
            ClosureFixture::closure(5, 1.0f, {{148, c.side}, {161, c.side}});
            std::int64_t page = 1, total = 1;
            B_DMEND1("DO ", page, total);
            EXPECT_EQ(fields_at(f, "B_DN0053", {"p", "p'"}), (Fields{p, p})) << what;
        }
        {
            ClosureFixture f(u);
            DESIGN_CODE() = c.code;
            ClosureFixture::closure(6, 5.0f, {{146, c.tenfold}, {147, c.tenfold}, {151, c.tenfold}});
            std::int64_t page = 1, total = 3, mode = 1;
            B_DMFHCV("DO ", page, total, mode);
            ASSERT_EQ(f.pages.size(), 3u) << what;
            EXPECT_EQ(ClosureFixture::named_on(f.pages[0], "p"), t) << what;
            EXPECT_EQ(ClosureFixture::named_on(f.pages[1], "p"), t) << what;
            EXPECT_EQ(fields_at(f, "B_DN0047", {"p", "p-allow", "p-check", "p-allow-check"}), (Fields{t, t, t, t})) << what;
        }
    }
}

// --- Shipped examples -------------------------------------------------------

// The first text line of a key's template (its title), as a page of that
// key starts in the .ZTO.
std::string template_title(const std::string& key) {
    for (std::string line : form_template_lines(key)) {
        line.erase(line.find_last_not_of(' ') + 1);
        if (!line.empty()) return line;
    }
    return "";
}

// The closure pages of an example's "DetMainComp" section in their order,
// each by its key, and a "Page n of m" line among them, if any, as "page
// line n of m" (the printed sheet carries the number to cite; a closure page
// carries none of its own).
std::vector<std::string> example_closure_pages(const std::string& name) {
    TempFolder work;
    std::filesystem::copy_file(std::string(QEL_SOURCE_DIR) + "/examples/" + name + ".ZTT", work.file(name + ".ZTT"));
    const std::string command = std::string(QEL_HOST_BINARY) + " " + work.file(name + ".ZTT") + " >/dev/null 2>&1";
    EXPECT_TRUE(host_run_completed(std::system(command.c_str()))) << name;
    std::vector<std::pair<std::string, std::string>> titles;
    for (const std::string& key : kClosureKeys) titles.emplace_back(template_title(key), key);

    std::vector<std::string> pages;
    bool inside = false;
    const std::string zto = read_file(work.file(name + ".ZTO"));
    for (std::size_t at = 0; at < zto.size();) {
        std::size_t end = zto.find("\r\n", at);
        if (end == std::string::npos) end = zto.size();
        std::string line = zto.substr(at, end - at);
        at = end + 2;
        line = line.substr(0, line.find('\t'));
        line.erase(line.find_last_not_of(' ') + 1);
        if (line == "[Section Start] DetMainComp") inside = true;
        else if (line.rfind("[Section", 0) == 0) inside = false;
        if (!inside) continue;
        for (const auto& [title, key] : titles)
            if (line == title) pages.push_back(key);
        int page = 0, total = 0;
        if (std::sscanf(trimmed_field(line).c_str(), "Page %d of %d", &page, &total) == 2)
            pages.push_back("page line " + std::to_string(page) + " of " + std::to_string(total));
    }
    return pages;
}

TEST(ClosureExamples, ShippedExamplesShowTheirClosurePagesInOrder) {
    EXPECT_EQ(example_closure_pages("BEM_CS"), (std::vector<std::string>{"B_DN0013", "B_DN0036", "B_DN0022",
                                                                         "B_DN0013", "B_DN0036", "B_DN0022"}));
    EXPECT_EQ(example_closure_pages("AES_CS"),
              (std::vector<std::string>{"B_DN0013", "B_DN0036", "B_DN0022", "B_DN0046", "B_DN0046", "B_DN0047",
                                        "B_DN0053"}));
}

}  // namespace
