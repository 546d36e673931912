#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/saddle_results.h"
#include "common/vocabularies.h"
#include "engine/qel.h"
#include "platform/host_link.h"
#include "platform/platform_reset.h"
#include "report/line_composer.h"
#include "report_sections/nozzles_supports/div2_saddle_report.h"
#include "report_sections/page_fixture.h"

namespace {

std::vector<std::string> all_keys() {
    std::vector<std::string> keys;
    for (int n = 1; n <= 21; ++n) {
        char key[9];
        std::snprintf(key, sizeof key, "B_NP%04d", n);
        keys.emplace_back(key);
    }
    return keys;
}

// "B_NP0001" from 1.
std::vector<std::string> keys_of(std::initializer_list<int> numbers) {
    std::vector<std::string> keys;
    for (int n : numbers) keys.push_back(all_keys()[static_cast<std::size_t>(n - 1)]);
    return keys;
}

void set_pair(int first, float saddle1, float saddle2) {
    SADDLE_RESULTS(first) = saddle1;
    SADDLE_RESULTS(first + 1) = saddle2;
}

using Texts = std::vector<std::string>;

struct Div2Fixture : PageFixture {
    // unit system: 1 US customary, 2 SI, 3 metric (kgf)
    explicit Div2Fixture(int units = 1) : PageFixture({"B_NP"}) {
        B_LINEM(units);
        ZTKS(slot::kShellSide) = static_cast<float>(units);
        RAW_INPUT(1998) = 2.0f;
    }

    // Each named field of page `key` against its text.
    void expect_named(const std::string& key, std::initializer_list<std::pair<const char*, const char*>> texts) const {
        for (const auto& [name, text] : texts) EXPECT_EQ(named(key, name), text) << key << " " << name;
    }
    // Each named pair of fields (saddles 1 and 2) of page `key` against its
    // two texts.
    void expect_pairs(const std::string& key, std::initializer_list<std::pair<const char*, Texts>> pairs) const {
        for (const auto& [name, texts] : pairs) EXPECT_EQ(named_marks(key, name, 1, 2), texts) << key << " " << name;
    }
};

// A template line with its marks filled as the form service lays them: "{"
// starts the value, "}" ends it; marks print as blanks. 80 characters.
std::string laid(std::string line, const std::vector<std::string>& values) {
    line.resize(79, ' ');
    std::vector<std::pair<std::size_t, char>> marks;
    for (std::size_t c = 0; c < line.size(); ++c)
        if (line[c] == '{' || line[c] == '}') marks.emplace_back(c, line[c]);
    EXPECT_EQ(marks.size(), values.size()) << line;
    for (const auto& [c, mark] : marks) line[c] = ' ';
    for (std::size_t k = 0; k < marks.size() && k < values.size(); ++k) {
        const auto [c, mark] = marks[k];
        const std::size_t first = mark == '{' ? c : c + 1 - values[k].size();
        line.replace(first, values[k].size(), values[k]);
    }
    line.resize(80, ' ');
    return line;
}

}  // namespace

// Which pages, in which order: by the ring option, the distance ratios a/Rm
// of the two saddles (above 0.5: the head does not stiffen the shell), the
// wear plate and the stress in the head.
TEST(Div2SaddleReport, PagesByRingsRatiosAndWearPlate) {
    struct Case {
        const char* what;
        float ring, ratio1, ratio2, tr, head_stress, closure;
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        {"rings", 2, 0.3f, 0.3f, 0, 0, 2, keys_of({1, 2, 3, 4, 7, 8, 12, 16, 19, 20, 21, 13, 14, 15})},
        {"rings, head stress", 2, 0.7f, 0.8f, 0, 5, 2,
         keys_of({1, 2, 3, 4, 7, 8, 11, 12, 16, 19, 20, 21, 13, 14, 15})},
        {"ring option cut to 2", 2.7f, 0.3f, 0.3f, 0, 0, 2,
         keys_of({1, 2, 3, 4, 7, 8, 12, 16, 19, 20, 21, 13, 14, 15})},
        {"one saddle far from its head", 0, 0.7f, 0.3f, 0, 0, 2,
         keys_of({1, 2, 3, 6, 7, 10, 12, 16, 17, 21, 13, 14, 15})},
        {"the other saddle far", 0, 0.3f, 0.7f, 0, 0, 2, keys_of({1, 2, 3, 6, 7, 10, 12, 16, 17, 21, 13, 14, 15})},
        {"both far", 0, 0.7f, 0.8f, 0, 0, 2, keys_of({1, 2, 3, 5, 7, 9, 12, 16, 17, 21, 13, 14, 15})},
        {"exactly 0.5 is not above", 0, 0.5f, 0.5f, 0, 0, 2, keys_of({1, 2, 3, 4, 7, 10, 12, 16, 17, 21, 13, 14, 15})},
        {"wear plate, ring option cut to 1", 1.9f, 0.3f, 0.3f, 0.5f, 0, 2,
         keys_of({1, 2, 3, 4, 7, 10, 12, 16, 18, 21, 13, 14, 15})},
        {"ring option 3: no circumferential or ring pages", 3, 0.3f, 0.3f, 0.5f, 0, 2,
         keys_of({1, 2, 3, 4, 7, 10, 12, 16, 21, 13, 14, 15})},
    };
    for (const Case& c : cases) {
        Div2Fixture f;
        SADDLE_RESULTS(138) = c.ring;
        set_pair(27, c.ratio1, c.ratio2);
        SADDLE_RESULTS(22) = c.tr;
        SADDLE_RESULTS(16) = 0.375f;
        SADDLE_RESULTS(145) = c.head_stress;
        SADDLE_RESULTS(129) = c.closure;
        B_OSAD2("DO ");
        EXPECT_EQ(f.keys(), c.keys) << c.what;
        for (const CapturedPage& p : f.pages) EXPECT_EQ(p.action, "DO ") << c.what;
        f.expect_templates_match();
        // Every page written, in order, with no component break between
        // them and no heading of their own: the page writer alone starts a
        // new page where a form would run its page past the 62 lines of a
        // sheet.
        const std::vector<std::string> outline = zto_outline(f.run.zto_lines(), all_keys());
        EXPECT_EQ(without_page_breaks(outline), c.keys) << c.what;
        EXPECT_LE(longest_page(f.run.zto_lines()), 62u) << c.what;
        EXPECT_GE(std::count(outline.begin(), outline.end(), "PB"), 1) << c.what;
    }
}

// The head-stress page: only with a stress in either head, and only for
// closure type 2 (ellipsoidal, with Ri/h2) or 3.
TEST(Div2SaddleReport, HeadStressFormula) {
    struct Case {
        float stress1, stress2, closure;
        const char *text, *tag;  // nullptr: no page
    };
    const Case cases[] = {
        {0, 0, 2, nullptr, nullptr},
        {0, 0, 3, nullptr, nullptr},
        {12.5f, 0, 2, "K4*Q/(Rm*th)+(P*Ri/(2*th))*(Ri/h2)", "(4.15.18)"},
        {0, 12.5f, 3, "K4*Q/(Rm*th)+P*Ri/(2*th)", "(4.15.17)"},
        {12.5f, 12.5f, 5, nullptr, nullptr},
        {12.5f, 0, 1, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        Div2Fixture f;
        set_pair(145, c.stress1, c.stress2);
        SADDLE_RESULTS(129) = c.closure;
        SADDLE_RESULTS(149) = 25000.0f;
        B_OSAD2("DO ");
        const CapturedPage* p = f.page("B_NP0011");
        if (c.text == nullptr) {
            EXPECT_EQ(p, nullptr) << c.stress1 << " " << c.stress2 << " " << c.closure;
            continue;
        }
        ASSERT_NE(p, nullptr) << c.closure;
        EXPECT_EQ(f.named("B_NP0011", "formula"), c.text);
        EXPECT_EQ(f.named("B_NP0011", "tag"), c.tag);
        EXPECT_EQ(f.named("B_NP0011", "unit"), "psi");
        // A stress that is not above 0 shows "-".
        EXPECT_EQ(f.named("B_NP0011", "sigma5"), c.stress1 > 0 ? "13" : "-");
        EXPECT_EQ(f.named("B_NP0011", "sigma5", 2), c.stress2 > 0 ? "13" : "-");
        EXPECT_EQ(f.named("B_NP0011", "allowable"), "25000");
        f.expect_templates_match();
    }
}

// The horn-stress form: bare shell or wear plate, a plate thicker than 2t
// (horn at the plate's edge), and L against 8 Rm (equal: the long form).
TEST(Div2SaddleReport, HornStressForms) {
    struct Case {
        float tr, L, eight_rm;
        const char *key, *text, *tag, *letter, *star;
    };
    // t = 0.375 in, so 2t = 0.75 in.
    const Case cases[] = {
        {0, 480, 480, "B_NP0017", "sigma7 = -Q/(4*t*(b+x1+x2))-3*K7*Q/(2*t**2)", "(4.15.24)", nullptr, ""},
        {0, 479, 480, "B_NP0017", "sigma7* = -Q/(4*t*(b+x1+x2))-12*K7*Q*Rm/(L*t**2)", "(4.15.25)", nullptr, "*"},
        {0.75f, 480, 480, "B_NP0018", "sigma7,r = -Q/(4*(t+Eta*tr)*b1m)-3*K7*Q/(2*(t+Eta*tr)**2)", "(4.15.27)", "r",
         ""},
        {0.75f, 300, 480, "B_NP0018", "sigma7,r* = -Q/(4*(t+Eta*tr)*b1m)-12*K7*Q*Rm/(L*(t+Eta*tr)**2)", "(4.15.28)",
         "r", "*"},
        {0.8f, 500, 480, "B_NP0018", "sigma7,1 = -Q/(4*t*(b+x1+x2))-3*K7,1*Q/(2*t**2)", "(4.15.30)", "1", ""},
        {0.8f, 300, 480, "B_NP0018", "sigma7,1* = -Q/(4*t*(b+x1+x2))-12*K7,1*Q*Rm/(L*t**2)", "(4.15.31)", "1", "*"},
    };
    for (const Case& c : cases) {
        Div2Fixture f;
        SADDLE_RESULTS(16) = 0.375f;
        SADDLE_RESULTS(22) = c.tr;
        SADDLE_RESULTS(18) = c.L;
        SADDLE_RESULTS(17) = c.eight_rm / 8.0f;
        SADDLE_RESULTS(167) = c.eight_rm;
        SADDLE_RESULTS(116) = 20000.0f;
        SADDLE_RESULTS(170) = 25000.0f;
        B_OSAD2("DO ");
        EXPECT_EQ(f.named(c.key, "formula"), c.text) << c.tag;
        EXPECT_EQ(f.named(c.key, "tag"), c.tag);
        EXPECT_EQ(f.named(c.key, "L"), std::to_string(static_cast<int>(c.L)) + ".0 in") << c.tag;
        // 8 Rm is a length: with its unit, as L beside it.
        EXPECT_EQ(f.named(c.key, "8Rm"), std::to_string(static_cast<int>(c.eight_rm)) + ".0 in") << c.tag;
        if (c.letter == nullptr) {
            EXPECT_EQ(f.named(c.key, "star"), c.star) << c.tag;
            EXPECT_EQ(f.named(c.key, "sigma7-all"), "25000") << c.tag;
        } else {
            EXPECT_EQ(f.named(c.key, "letter"), c.letter) << c.tag;
            EXPECT_EQ(f.named(c.key, "star"), c.star) << c.tag;
            // The horn stress is held to 1.25 S here too.
            EXPECT_EQ(f.named(c.key, "sigma6-all"), "20000") << c.tag;
            EXPECT_EQ(f.named(c.key, "sigma7-all"), "25000") << c.tag;
        }
        f.expect_templates_match();
    }
}

// Moments are stored in N*mm (kgf*mm) in SI (metric) runs and shown in N*m
// (kgf*m): -4.5E7 N*mm / 1000 = -45000 N*m; US moments as stored.
TEST(Div2SaddleReport, MomentsInEachUnitSystem) {
    struct Case {
        int units;
        float m1, horn;
        const char *m1_text, *horn_text, *label;
    };
    const Case cases[] = {
        {1, -400000.0f, 123456.0f, "-400000", "123456", "lbf*in"},
        {2, -4.5e7f, 2.5e6f, "-45000", "2500", "N*m"},
        {3, -4.5e6f, 2.5e5f, "-4500", "250", "kgf*m"},
    };
    for (const Case& c : cases) {
        Div2Fixture f(c.units);
        set_pair(31, c.m1, c.m1);
        set_pair(33, -c.m1, 0.0f);
        set_pair(157, c.horn, c.horn);
        B_OSAD2("DO ");
        EXPECT_EQ(f.named("B_NP0002", "M1"), c.m1_text) << c.units;
        EXPECT_EQ(f.named("B_NP0002", "M1", 2), c.m1_text) << c.units;
        EXPECT_EQ(f.named("B_NP0002", "M1-unit"), c.label) << c.units;
        EXPECT_EQ(f.named("B_NP0002", "M2"), std::string(c.m1_text).substr(1)) << c.units;
        EXPECT_EQ(f.named("B_NP0002", "M2-unit"), c.label) << c.units;
        EXPECT_EQ(f.named("B_NP0012", "unit"), c.label) << c.units;
        EXPECT_EQ(f.named("B_NP0012", "K7QRm"), c.horn_text) << c.units;
    }
}

// The division text: record 116 + n of the report texts for the rounded
// code n = 0..49, its first 33 characters; any other code shows "-".
TEST(Div2SaddleReport, DivisionText) {
    struct Case {
        float code;
        const char* text;
    };
    const Case cases[] = {
        {2, "ASME VIII Div. 2 Class 1"}, {2.4f, "ASME VIII Div. 2 Class 1"}, {2.6f, "ASME VIII Div. 2 Class 2"},
        {4, "ASME VIII Division 2"},      {0, ""},                          {60, "-"},
        {49.6f, "-"},                     {-1, "-"},
    };
    for (const Case& c : cases) {
        Div2Fixture f;
        RAW_INPUT(1998) = c.code;
        B_OSAD2("DO ");
        EXPECT_EQ(f.named("B_NP0001", "rules"), c.text) << c.code;
    }
    {
        // A text longer than 33 characters is cut.
        Div2Fixture f;
        const std::string longer = "ASME Section VIII Division 2, Class 1 (2023)";
        for (std::size_t k = 0; k < longer.size(); ++k)
            VOCAB_BVOS.text.set(9200 + 80 * 2 + 1 + static_cast<std::int64_t>(k), longer[k]);
        B_OSAD2("DO ");
        EXPECT_EQ(f.named("B_NP0001", "rules"), longer.substr(0, 33));
    }
}

// The data page: wear-plate rows show "-" without a wear plate.
TEST(Div2SaddleReport, DataPageWithAndWithoutWearPlate) {
    struct Case {
        float tr, width, angle;
        const char *tr_text, *width_text, *angle_text;
    };
    const Case cases[] = {
        {0, 10, 0, "-", "-", "-"},
        {0.5f, 10, 130, "0.5 in", "10 in", "130"},
    };
    for (const Case& c : cases) {
        Div2Fixture f;
        SADDLE_RESULTS(16) = 0.3125f;
        SADDLE_RESULTS(17) = 14.84375f;
        SADDLE_RESULTS(22) = c.tr;
        SADDLE_RESULTS(24) = c.width;
        SADDLE_RESULTS(26) = c.angle;
        SADDLE_RESULTS(116) = 20000.0f;
        SADDLE_RESULTS(115) = 0.85f;
        SADDLE_RESULTS(118) = 0.1066f;
        SADDLE_RESULTS(127) = -0.0123f;
        SADDLE_RESULTS(112) = 1.35f;
        SADDLE_RESULTS(113) = 2.79e7f;
        B_OSAD2("DO ");
        EXPECT_EQ(f.named("B_NP0001", "t"), "0.3125 in");
        EXPECT_EQ(f.named("B_NP0001", "Rm"), "14.8438 in");
        EXPECT_EQ(f.named("B_NP0001", "S"), "20000 psi");
        EXPECT_EQ(f.named("B_NP0001", "E"), "0.85");
        EXPECT_EQ(f.named("B_NP0001", "tr"), c.tr_text);
        EXPECT_EQ(f.named("B_NP0001", "bw"), c.width_text);
        EXPECT_EQ(f.named("B_NP0001", "K1"), "0.1066");
        EXPECT_EQ(f.named("B_NP0001", "K10"), "-0.0123");
        EXPECT_EQ(f.named("B_NP0001", "K"), "1.35");
        EXPECT_EQ(f.named("B_NP0001", "Ey"), "27900000 psi");
        EXPECT_EQ(f.named("B_NP0001", "theta1"), c.angle_text);
        f.expect_templates_match();
    }
}

// Shear stresses in the heads and the allowable of the head show "-" when
// they are not above 0; the allowable of the unstiffened shell is a field of
// its own.
TEST(Div2SaddleReport, ShearPages) {
    {
        Div2Fixture f(2);
        set_pair(63, 10.5f, 11.5f);
        set_pair(143, 20.25f, 0.0f);
        SADDLE_RESULTS(154) = 110.4f;
        B_OSAD2("DO ");
        f.expect_named("B_NP0010", {{"unit", "N/mm2"}, {"allowable", "110.4"}, {"allowable-head", "-"}});
        f.expect_pairs("B_NP0010", {{"tau3", {"10.5", "11.5"}}, {"tau3*", {"20.3", "-"}}});
    }
    {
        Div2Fixture f(2);
        set_pair(27, 0.8f, 0.9f);
        set_pair(140, 30.0f, 31.0f);
        SADDLE_RESULTS(154) = 110.4f;
        B_OSAD2("DO ");
        const CapturedPage* p = f.page("B_NP0009");
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->fields.size(), 4u);
        EXPECT_EQ(f.named("B_NP0009", "allowable"), "110.4");
    }
}

// The stiffening-ring pages: the routine's own 1.25 S and 1.25 x the ring's
// allowable stress (SI: 1.25 x 138 = 172.5 N/mm2, 1.25 x 120 = 150 N/mm2).
TEST(Div2SaddleReport, RingPages) {
    Div2Fixture f(2);
    SADDLE_RESULTS(138) = 2;
    SADDLE_RESULTS(116) = 138.0f;
    SADDLE_RESULTS(14) = 120.0f;
    SADDLE_RESULTS(30) = 138.0f;
    set_pair(72, -40.5f, -41.5f);
    set_pair(94, -90.25f, -95.0f);
    set_pair(96, 101.0f, 99.5f);
    SADDLE_RESULTS(137) = 3200.0f;
    SADDLE_RESULTS(12) = 4.5e6f;
    B_OSAD2("DO ");
    f.expect_named("B_NP0020", {{"unit", "N/mm2"}, {"sigma6-all", "138"}, {"shell-all", "172.5"}, {"edge-all", "150"}});
    f.expect_pairs("B_NP0020",
                   {{"sigma6", {"-40.5", "-41.5"}}, {"shell", {"-90.3", "-95"}}, {"edge", {"101", "99.5"}}});
    f.expect_named("B_NP0019", {{"Sring", "120 N/mm2"}, {"S", "138 N/mm2"}, {"A", "3200 mm2"}, {"I", "4500000 mm4"}});
    f.expect_templates_match();
}

// The loads-and-moments page in the report, line by line, against the
// template and values worked by hand. US: Q = 25000 / 24000 lbf, a = 30 /
// 36 in, h2 = 7.5 in, M1 = -400000 / -350000 lbf*in, M2 = 1250000 lbf*in.
// SI: Q = 111200 / 106750 N, a = 762 / 914.4 mm, h2 = 190.5 mm, M1 =
// -4.5E7 / -3.95E7 N*mm shown as -45000 / -39500 N*m, M2 = 1.41E8 N*mm as
// 141000 N*m.
TEST(Div2SaddleReport, LoadsPageLines) {
    struct Case {
        int units;
        float q1, q2, a1, a2, h2, m1a, m1b, m2;
        std::vector<std::vector<std::string>> rows;
    };
    const Case cases[] = {
        {1, 25000, 24000, 30, 36, 7.5f, -400000, -350000, 1250000,
         {{"25000", "24000", "lbf"},
          {"30.0", "36.0", "in"},
          {"7.5", "7.5", "in"},
          {"-400000", "-350000", "lbf*in"},
          {"1250000", "1250000", "lbf*in"}}},
        {2, 111200, 106750, 762, 914.4f, 190.5f, -4.5e7f, -3.95e7f, 1.41e8f,
         {{"111200", "106750", "N"},
          {"762", "914.4", "mm"},
          {"190.5", "190.5", "mm"},
          {"-45000", "-39500", "N*m"},
          {"141000", "141000", "N*m"}}},
        // Tubesheets at both ends: no head, "-" (h2 = 0 in the moments).
        {1, 25000, 24000, 30, 36, 0.0f, -400000, -350000, 1250000,
         {{"25000", "24000", "lbf"},
          {"30.0", "36.0", "in"},
          {"-", "-", "in"},
          {"-400000", "-350000", "lbf*in"},
          {"1250000", "1250000", "lbf*in"}}},
    };
    for (const Case& c : cases) {
        Div2Fixture f(c.units);
        set_pair(37, c.q1, c.q2);
        set_pair(39, c.a1, c.a2);
        set_pair(19, c.h2, c.h2);
        set_pair(31, c.m1a, c.m1b);
        set_pair(33, c.m2, c.m2);
        B_OSAD2("DO ");
        const std::vector<std::string> form = form_template_lines("B_NP0002");
        const std::vector<std::string> lines = f.run.zto_lines();
        std::size_t at = 0;
        while (at < lines.size() && lines[at].rfind(form[0], 0) != 0) ++at;
        ASSERT_LT(at + 10, lines.size()) << c.units;
        // Template lines 4-6 and 11-12 carry the values; 7 to 10 the
        // formulas and what h2 is.
        const std::size_t value_lines[] = {3, 4, 5, 10, 11};
        for (std::size_t k = 0; k < 5; ++k) {
            const std::size_t line = value_lines[k];
            EXPECT_EQ(lines[at + line].substr(0, 80), laid(form[line], c.rows[k])) << c.units << " line " << line;
        }
        for (std::size_t line = 6; line <= 9; ++line)
            EXPECT_EQ(lines[at + line].substr(0, 80), laid(form[line], {})) << c.units;
    }
}

// The shipped receiver run under Division 2 (input code 2): the saddle
// check runs and its pages open the supports section.
TEST(Div2SaddleReport, ReceiverExampleUnderDivision2) {
    TempFolder folder;
    ScopedTmpdir temp;
    capture_host();
    std::snprintf(platform_settings()->install_folder, sizeof platform_settings()->install_folder, "%s",
                  QEL_STAGED_INSTALL);
    std::string text = read_file(std::string(QEL_SOURCE_DIR) + "/examples/NOBUNDLE.ZTT");
    const std::string from = "\"ASME division\",\"1 Division 1\",\"\",\"1\",1998,1";
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, from.size(), "\"ASME division\",\"2 Division 2\",\"\",\"1\",1998,2");
    const std::string input = folder.dir() + "NOBUNDLE.ZTT";
    write_file(input, text);
    QEL(0, QEL_STAGED_INSTALL, input.c_str(), "batch", "NOBUNDLE", (folder.dir() + "NOBUNDLE.ZTR").c_str());
    const std::string zto = read_file(folder.dir() + "NOBUNDLE.ZTO");
    std::vector<std::string> section;
    bool inside = false;
    std::size_t start = 0;
    while (start < zto.size()) {
        std::size_t end = zto.find("\r\n", start);
        if (end == std::string::npos) end = zto.size();
        const std::string line = zto.substr(start, end - start);
        start = end + 2;
        if (line.rfind("[Section Start] DetSupports", 0) == 0) {
            inside = true;
            continue;
        }
        if (inside && line.rfind("[Section End]", 0) == 0) break;
        if (inside) section.push_back(line);
    }
    ASSERT_FALSE(section.empty());
    const std::vector<std::string> outline = without_page_breaks(zto_outline(section, all_keys()));
    EXPECT_LE(longest_page(section), 62u);
    // The pages every run shows, in order; between them one stiffening page
    // (4-6), one shear page (8-10) and, the example having no stiffening
    // rings, one circumferential-stress page (17 or 18) and no ring pages.
    const std::vector<std::string> always = keys_of({1, 2, 3, 7, 12, 16, 21, 13, 14, 15});
    std::vector<std::string> shown_always;
    for (const std::string& key : outline)
        if (std::find(always.begin(), always.end(), key) != always.end()) shown_always.push_back(key);
    EXPECT_EQ(shown_always, always);
    ASSERT_GE(outline.size(), 13u);
    EXPECT_EQ(std::vector<std::string>(outline.begin(), outline.begin() + 3), keys_of({1, 2, 3}));
    const std::string stiffening = outline[3], shear = outline[5];
    const auto widths = std::find(outline.begin(), outline.end(), "B_NP0016");
    ASSERT_TRUE(widths != outline.end() && widths + 1 != outline.end());
    const std::string circumferential = *(widths + 1);
    EXPECT_TRUE(stiffening >= "B_NP0004" && stiffening <= "B_NP0006") << stiffening;
    EXPECT_TRUE(shear >= "B_NP0008" && shear <= "B_NP0010") << shear;
    EXPECT_TRUE(circumferential == "B_NP0017" || circumferential == "B_NP0018") << circumferential;
    EXPECT_EQ(std::count(outline.begin(), outline.end(), "B_NP0019"), 0);
    // The section opens with its heading, then a blank line and the data
    // page's title.
    ASSERT_GE(section.size(), 3u);
    EXPECT_EQ(section[0].substr(0, 9), " Supports");
    EXPECT_EQ(section[1].substr(0, 80), std::string(80, ' '));
    EXPECT_EQ(section[2].substr(0, 80), laid(form_template_lines("B_NP0001")[0], {}));
    platform_reset();
}
