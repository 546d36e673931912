// The lifting-lug section "DetLiftLugs": two pages per stored lug position,
// the values converted from the section's in, lbf and psi by the item codes,
// the overload verdict, and the lug material looked up for every position.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/component_store.h"
#include "common/report_data.h"
#include "common/run_control.h"
#include "report/line_composer.h"
#include "report_sections/nozzles_supports/lifting_lug_section.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/page_fixture.h"

namespace {

// A 1 in x 6 in lug of 20000 psi plate, eye radius R = 2 in, hole radius
// r = 0.75 in, hole 2 in above the base, two lugs, 10000 lbf per lug: the
// total design load (word 6) is twice the 10000 lbf lifted, W = 2 x 10000 / 2.
//   hole check  Wh = S t / (0.33/(R - r) + 0.76 (R + r)/(R - r)^2)
//                  = 20000 / (0.33/1.25 + 0.76 x 2.75/1.5625)
//                  = 20000 / (0.264 + 1.3376) = 12487.51 lbf
//   base check  Wb = 1.5 S t b / (10.4 (h + 0.5)/b + 1)
//                  = 180000 / (10.4 x 2.5/6 + 1) = 180000 / 5.3333 = 33750 lbf
//   capacity    Wc = min(Wh, Wb) = 12487.51 lbf, above the load: no warning.
// Material 1109 is the shipped SA-516 70 plate; no pad (word 24 = 0).
void store_lug(int section, float material = 1109.0f, float load = 10000.0f) {
    PageFixture::store_section(section, {{1, material},
                                         {3, 20000.0f},
                                         {8, 2.0f},
                                         {9, 0.75f},
                                         {10, 2.0f},
                                         {11, 6.0f},
                                         {6, 2.0f * load},
                                         {12, 1.0f},
                                         {15, 12487.51f},
                                         {16, 33750.0f},
                                         {17, 12487.51f},
                                         {25, 2.0f},
                                         {28, load}},
                               1);
}

// A page run with the material files, in unit system `units`.
struct LugRun {
    PageFixture f{"B_MA"};
    explicit LugRun(int units) {
        f.stage_asme_materials();
        UNIT_SYSTEM() = static_cast<float>(units);
        CODE_FAMILY() = 1;
        B_LINEM(units);
        RTF_FLAG = 0;
    }
    ~LugRun() { RTF_FLAG = 0; }

    std::vector<std::string> fields(const std::string& key, int occurrence = 1) const {
        std::vector<std::string> out;
        const CapturedPage* p = f.page(key, occurrence);
        if (p == nullptr) return out;
        for (const std::string& field : p->fields) out.push_back(trimmed_field(field));
        return out;
    }
    int zto_count(const std::string& text) const {
        const std::vector<std::string> lines = f.run.zto_lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const std::string& l) { return l.find(text) != std::string::npos; }));
    }
    // The 80 printed columns of the .ZTO line that begins with `start`.
    std::string zto_line(const std::string& start) const {
        for (const std::string& line : f.run.zto_lines())
            if (line.rfind(start, 0) == 0) return line.substr(0, std::min<std::size_t>(80, line.find('\t')));
        return "(no line " + start + ")";
    }
};

// Where the lugs of positions 8, 9 and 10 stand, said in words.
const char* const kWhere[] = {"the lugs at the front head", "the lugs on the shell", "the lugs at the rear head"};
const char* const kLugName = "Lifting lug 2: the lugs on the shell";
// The whole name fits the field from column 27: its UNS number keeps its
// last digit (a 40-character cut showed "K0270").
const char* const kPlate40 = "SA-516 Gr. 70 plate, carbon steel, K02700";

}  // namespace

// Both pages of position 9, every field, in US customary and SI units. SI by
// hand: lengths x 25.4 (1 in = 25.40 mm, 0.75 in = 19.05 mm, 6 in = 152.40
// mm), stresses x 0.006894757 (20000 psi = 137.90 N/mm2), forces x 4.44822
// (10000 lbf = 44482 N, 12487.51 lbf = 55547 N, 33750 lbf = 150127 N). The
// hole offset is 0.5 in, or 12.7 mm as it stands.
// The second page of a lug section that holds none of its words: every
// length 0, each check line met (no least), the wall alone "meets" treq.
std::vector<std::string> page2_of_zeros(const std::string& zero) {
    // wr and the weld check, then l, treq, the shortfall, 0.75 tv, the
    // required pad, rounded up and used.
    std::vector<std::string> page = {zero, zero, "<=", zero, ""};
    page.insert(page.end(), 7, zero);
    for (int check = 0; check < 2; ++check) page.insert(page.end(), {zero, "<=", zero, ""});
    page.push_back("treq is met by the wall alone; the least pad, 0.75 tv, is fitted");
    for (int check = 0; check < 2; ++check) page.insert(page.end(), {zero, "<=", zero, ""});
    page.push_back("");
    return page;
}

TEST(LiftingLugSection, PagesInUsAndSiUnits) {
    struct Case {
        int units;
        std::vector<std::string> page1, page2;
    };
    const Case cases[] = {
        {1,
         {kLugName, kPlate40, "-", "1.0 in", "6.0 in", "2.0 in", "0.75 in", "0.0 in", "0.0 in", "20000 psi",
          "0.0 in", "0 psi", "2 x 10000 / 2 = 10000 lbf", "2.0 in", "2", "12488 lbf", "33750 lbf", "0.5 in",
          "12488 lbf",
          "10000 lbf", "<=", "12488 lbf", "", ""},
         page2_of_zeros("0.0 in")},
        {2,
         {kLugName, kPlate40, "-", "25.40 mm", "152.40 mm", "50.80 mm", "19.05 mm", "0.00 mm", "0.00 mm",
          "137.90 N/mm2", "0.00 mm", "0.00 N/mm2", "2 x 44482 / 2 = 44482 N", "50.80 mm", "2", "55547 N",
          "150127 N", "12.70 mm", "55547 N", "44482 N", "<=", "55547 N", "", ""},
         page2_of_zeros("0.00 mm")},
    };
    for (const Case& c : cases) {
        LugRun r(c.units);
        store_lug(9);
        B_OLIFT("DO ");
        EXPECT_EQ(r.f.keys(), (std::vector<std::string>{"B_MA0104", "B_MA0105"})) << c.units;
        EXPECT_EQ(r.fields("B_MA0104"), c.page1) << c.units;
        EXPECT_EQ(r.fields("B_MA0105"), c.page2) << c.units;
        r.f.expect_templates_match();
    }
}

// The page as written: template lines filled with the values above.
TEST(LiftingLugSection, WrittenPageLines) {
    struct Case {
        int units;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {1,
         {" LIFTING LUG    Lifting lug 2: the lugs on the shell",
          " Lug material ........... SA-516 Gr. 70 plate, carbon steel, K02700",
          " Pad material ........... -",
          " Lug thickness .............................. t       1.0 in",
          " Allowable stress of the lug ................ S       20000 psi",
          "   W = 2 G / n = 2 x 10000 / 2 = 10000 lbf",
          "   Wb = 1.5 S t b / (10.4 (h + e) / b + 1), hole offset e 0.5 in",
          " Number of lugs ............................. n       2",
          " Lug capacity, smaller of Wh and Wb ......... Wc      12488 lbf"}},
        {2,
         {" Lug thickness .............................. t       25.40 mm",
          " Allowable stress of the lug ................ S       137.90 N/mm2",
          "   W = 2 G / n = 2 x 44482 / 2 = 44482 N",
          "   Wb = 1.5 S t b / (10.4 (h + e) / b + 1), hole offset e 12.70 mm",
          " Lug capacity, smaller of Wh and Wb ......... Wc      55547 N"}},
    };
    for (const Case& c : cases) {
        LugRun r(c.units);
        store_lug(9);
        B_OLIFT("DO ");
        for (const std::string& line : c.lines) EXPECT_EQ(r.zto_line(line.substr(0, 20)), pad80(line)) << c.units;
        // The blank verdict's line is left out.
        EXPECT_EQ(r.zto_count("** Load exceeds"), 0) << c.units;
    }
}

// The verdict: a capacity not below the load per lug shows a blank; a
// smaller one the warning of vocabulary record 100 (offset 7920).
TEST(LiftingLugSection, CapacityVerdict) {
    struct Case {
        float load;
        std::string verdict;
    };
    const Case cases[] = {
        {10000.0f, ""},
        {12487.51f, ""},  // capacity equal to the load
        {12500.0f, "** Load exceeds the capacity of the lug **"},
    };
    for (const Case& c : cases) {
        LugRun r(1);
        store_lug(9, 1109.0f, c.load);
        B_OLIFT("DO ");
        ASSERT_EQ(r.fields("B_MA0104").size(), 24u);
        // The check line beside it: "<=" while the capacity holds the load.
        EXPECT_EQ(r.f.named("B_MA0104", "relation"), c.verdict.empty() ? "<=" : ">") << c.load;
        EXPECT_EQ(r.f.named("B_MA0104", "mark"), c.verdict.empty() ? "" : "*") << c.load;
        EXPECT_EQ(r.f.named("B_MA0104", "verdict"), c.verdict) << c.load;
        EXPECT_EQ(r.zto_count("** Load exceeds the capacity of the lug **"), c.verdict.empty() ? 0 : 1) << c.load;
    }
    LugRun r(1);
    EXPECT_EQ(trimmed_field(std::string(bvos_at(7920, 80))), "** Load exceeds the capacity of the lug **");
    EXPECT_EQ(trimmed_field(std::string(bvos_at(7840, 80))).find("lug"), std::string::npos);
}

// Only stored positions are shown: one heading (page break), two pages and
// one component break each; none at all when no lug section is stored.
TEST(LiftingLugSection, OnlyStoredPositions) {
    struct Case {
        std::vector<int> stored;
        int positions;
    };
    const Case cases[] = {{{}, 0}, {{9}, 1}, {{8, 10}, 2}, {{8, 9, 10}, 3}};
    for (const Case& c : cases) {
        LugRun r(1);
        for (int s : c.stored) store_lug(s);
        B_OLIFT("DO ");
        std::vector<std::string> keys;
        for (int k = 0; k < c.positions; ++k) keys.insert(keys.end(), {"B_MA0104", "B_MA0105"});
        EXPECT_EQ(r.f.keys(), keys) << c.positions;
        if (c.positions == 0) {
            EXPECT_FALSE(std::filesystem::exists(r.f.run.zto_path()));
            continue;
        }
        EXPECT_EQ(r.zto_count("Page Break"), c.positions);
        EXPECT_EQ(r.zto_count("Component Break"), c.positions);
        for (int k = 0; k < c.positions; ++k)
            EXPECT_EQ(r.f.named("B_MA0104", "position", 1, k + 1),
                      trimmed_field(std::string(frame_component_name(c.stored[k]))) + ": " + kWhere[c.stored[k] - 8]);
        r.f.expect_templates_match();
    }
}

// A position without a lug material shows "-", not the name of the position
// before it.
TEST(LiftingLugSection, MaterialOfEachPosition) {
    LugRun r(1);
    store_lug(9);
    PageFixture::store_section(10, {{1, 0.0f}, {12, 0.5f}}, 1);
    B_OLIFT("DO ");
    ASSERT_EQ(r.f.pages.size(), 4u);
    EXPECT_EQ(r.f.named("B_MA0104", "lug-material", 1, 1), kPlate40);
    EXPECT_EQ(r.f.named("B_MA0104", "lug-material", 1, 2), "-");
    EXPECT_EQ(r.f.named("B_MA0104", "t", 1, 2), "0.5 in");
    EXPECT_EQ(r.f.named("B_MA0104", "S", 1, 2), "0 psi");
}

// With RTF output on, material names are the fields of the .ZTO page (cut
// only at a whole phrase, never inside the UNS number), which the RTF report
// lays alike.
TEST(LiftingLugSection, MaterialNamesAsWideWithRtf) {
    LugRun r(1);
    RTF_FLAG = 1;
    PageFixture::store_section(9, {{1, 1109.0f}, {24, 1109.0f}}, 1);
    B_OLIFT("DO ");
    ASSERT_GE(r.fields("B_MA0104").size(), 3u);
    EXPECT_EQ(r.f.named("B_MA0104", "lug-material"), kPlate40);
    EXPECT_EQ(r.f.named("B_MA0104", "pad-material"), kPlate40);
    r.f.expect_templates_match();
}

// The weld, pad and wall checks of the second page, each line the least,
// its relation, the value and the mark, as the lug sizing decides its
// message: wr 0.1 in <= w 0.25 in; the pad rounded up tpr 0.25 in against
// the pad used; treq 0.6 in against tv + tp = 0.5 + 0.25 = 0.75 in; the pad
// 9 x 4.5 in against 1.5 b and 0.75 b (b = 6 in). A given pad of 0.1875 in
// fails its check (message 227) while the wall with it, 0.5 + 0.1875 =
// 0.6875 in, still carries treq. SI: 0.25 in = 6.35 mm, 0.6 in = 15.24 mm,
// 0.75 in = 19.05 mm, 0.1875 in = 4.76 mm, 0.6875 in = 17.46 mm.
TEST(LiftingLugSection, WeldPadAndWallChecks) {
    struct Case {
        int units;
        float pad_used;
        const char *pad, *pad_relation, *pad_mark, *wall;
    };
    const Case cases[] = {{1, 0.25f, "0.25 in", "<=", "", "0.75 in"},
                          {1, 0.1875f, "0.1875 in", ">", "*", "0.6875 in"},
                          {2, 0.25f, "6.35 mm", "<=", "", "19.05 mm"},
                          {2, 0.1875f, "4.76 mm", ">", "*", "17.46 mm"}};
    for (const Case& c : cases) {
        LugRun r(c.units);
        PageFixture::store_section(9, {{1, 1109.0f}, {3, 20000.0f}, {11, 6.0f}, {17, 12487.51f}, {28, 10000.0f},
                                       {18, 0.1f}, {29, 0.25f}, {21, 0.6f}, {22, 0.5f}, {34, 0.1f}, {35, 0.375f},
                                       {23, 0.375f}, {30, 0.25f}, {38, c.pad_used}, {26, 9.0f}, {36, 9.0f},
                                       {27, 4.5f}, {37, 4.5f}},
                                   1);
        B_OLIFT("DO ");
        EXPECT_EQ(r.f.named("B_MA0105", "weld-least"), c.units == 1 ? "0.1 in" : "2.54 mm");
        EXPECT_EQ(r.f.named("B_MA0105", "weld-relation"), "<=");
        EXPECT_EQ(r.f.named("B_MA0105", "weld-value"), c.units == 1 ? "0.25 in" : "6.35 mm");
        EXPECT_EQ(r.f.named("B_MA0105", "pad-least"), c.units == 1 ? "0.25 in" : "6.35 mm");
        EXPECT_EQ(r.f.named("B_MA0105", "pad-value"), c.pad) << c.units;
        EXPECT_EQ(r.f.named("B_MA0105", "pad-relation"), c.pad_relation) << c.units;
        EXPECT_EQ(r.f.named("B_MA0105", "pad-mark"), c.pad_mark) << c.units;
        EXPECT_EQ(r.f.named("B_MA0105", "wall-least"), c.units == 1 ? "0.6 in" : "15.24 mm");
        EXPECT_EQ(r.f.named("B_MA0105", "wall-relation"), "<=");
        EXPECT_EQ(r.f.named("B_MA0105", "wall-value"), c.wall) << c.units;
        EXPECT_EQ(r.f.named("B_MA0105", "wall-text"), "treq is above tv: the wall with its pad carries the lug");
        EXPECT_EQ(r.f.named("B_MA0105", "length-relation"), "<=");
        EXPECT_EQ(r.f.named("B_MA0105", "height-relation"), "<=");
        EXPECT_EQ(r.f.named("B_MA0105", "legend"),
                  c.pad_mark[0] == '*' ? "* below the least beside it (weld 224, pad 227, pad length 867, height 868)"
                                       : "");
        r.f.expect_templates_match();
    }
}
