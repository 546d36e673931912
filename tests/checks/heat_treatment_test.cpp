// Post-weld heat treatment by ASME VIII-1 UCS-56: the P-number, group and
// thickness limits, the side words, the list for the host and message 83.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks/heat_treatment.h"
#include "common/vocabularies.h"
#include "pressure_parts/cylinder_fixture.h"

namespace {

class HeatTreatment : public cylinder_test::CylinderRun {
protected:
    void SetUp() override {
        CylinderRun::SetUp();
        const TextRef shell = component_name_entry(1);
        for (std::int64_t i = 0; i < shell.length; ++i) shell.data[i] = i < 5 ? "Shell"[i] : ' ';
    }
    // One part of `material` and `thickness` (inches, or mm in SI) through
    // the routine, from a fresh component table.
    void part(int component, float material, float thickness) {
        COMPONENT_MASTER = {};
        ZMAT(component) = material;
        ZTKS(component) = thickness;
        ZDIME(slot::kShellSide) = RAW_INPUT(17);
        ZDIME(slot::kTubeSide) = RAW_INPUT(18);
        B_PWHT();
    }
    static bool required() { return ZARR21(comp::kShellSideEnds) == 1.0f; }
};

TEST_F(HeatTreatment, Sa516Grade70AtTheOneAndAHalfInchLimit) {
    // SA-516 70 (1109) is P-No. 1 Group 2: UCS-56 requires treatment above
    // 1.5 in (38.1 mm); SI runs divide by 25.4 (38.2 mm = 1.504 in).
    struct Case {
        bool si;
        float thickness;
        bool required;
    };
    const Case cases[] = {{false, 1.5f, false}, {false, 1.5001f, true}, {true, 38.1f, false}, {true, 38.2f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.thickness);
        c.si ? si() : us();
        part(1, 1109.0f, c.thickness);
        EXPECT_EQ(required(), c.required);
        EXPECT_EQ(ZDIME(slot::kShellSide), c.required ? 2.0f : 0.0f);
        EXPECT_EQ(ZDIME(slot::kTubeSide), 0.0f);
    }
    const std::string lines = message_lines();
    // One entry per required run; nothing written for the runs without.
    EXPECT_EQ(count("ArPWHTCodeSection,0,1\n\"UCS-56\", \n"), 2);
    EXPECT_EQ(count("ArPWHT-P-No,0,1\n\"1  \", \n"), 2);
    EXPECT_EQ(count("ArPWHT-Gr-No,0,1\n2, \n"), 2);
    EXPECT_EQ(count("ArPWHTCompName,0,1\n\"Shell                   \", \n"), 2);
    EXPECT_EQ(count("ArPWHTMtlName,0,1\n\"SA-516 Gr. 70 plate, car\", \n"), 2);
    EXPECT_EQ(count("ArPWHTThk,0,1\n1.500100, \n"), 1);
    EXPECT_EQ(count("ArPWHTThk,0,1\n38.200001, \n"), 1);
    // Message 83 (Suggestion) for the shell, once per run.
    EXPECT_EQ(count("Message,Suggestion;  83; 1;"), 1) << lines;
    EXPECT_EQ(count("ArPWHT"), 12);
}

TEST_F(HeatTreatment, SideWordsAndTheUserChoice) {
    // 2 in of SA-516 70: the channel sets the tube-side word; a user choice
    // for the shell side (item 17) keeps the shell word, the entry still
    // appears.
    part(2, 1109.0f, 2.0f);
    EXPECT_EQ(ZDIME(slot::kShellSide), 0.0f);
    EXPECT_EQ(ZDIME(slot::kTubeSide), 2.0f);
    RAW_INPUT(17) = 1.0f;
    part(1, 1109.0f, 2.0f);
    EXPECT_EQ(ZDIME(slot::kShellSide), 1.0f);
    EXPECT_TRUE(required());
    // A closure shown on its own page (type 1) and a material number
    // outside 100..10000 are passed over.
    RAW_INPUT(17) = 0.0f;
    COMPONENT_MASTER = {};
    ZMAT(comp::kFrontHeadCover) = 1109.0f;
    ZTKS(comp::kFrontHeadCover) = 3.0f;
    ZTYP(comp::kFrontHeadCover) = 1.0f;
    ZMAT(comp::kShellCover) = 20000.0f;
    ZTKS(comp::kShellCover) = 3.0f;
    B_PWHT();
    EXPECT_FALSE(required());
    // Austenitic SA-240 304 (P-No. 8) at 3 in: never.
    part(1, 1124.0f, 3.0f);
    EXPECT_FALSE(required());
}

TEST_F(HeatTreatment, PNumberGroupAndLetterEdges) {
    // Records of our own with the P-number code (P x 100 + letter index) and
    // group of UCS-56's tables; material 1535 is one of the two P-No. 4
    // materials that need treatment only above 5/8 in.
    struct Grade {
        int material;
        float p_code, group;
    };
    const Grade grades[] = {{1501, 300, 3}, {1502, 300, 1}, {1535, 400, 1}, {1503, 400, 1}, {1504, 501, 2},
                            {1505, 502, 2}, {1506, 1003, 1}, {1507, 1001, 1}, {1508, 104, 4}, {1509, 902, 1},
                            {1510, 1006, 1}, {1511, 100, 5}};
    std::vector<material_record::Record> records;
    for (const Grade& g : grades) {
        material_record::Record r = make_record(g.material, 1);
        r.set(4, 51);
        r.set(5, 2);
        r.set(16, g.p_code);
        r.set(17, g.group);
        records.push_back(r);
    }
    asme_files(records);

    struct Case {
        const char* what;
        int component;
        int material;
        float thickness;
        bool required;
        const char* p_text;  // the list's P-number text when required
    };
    const Case cases[] = {
        {"P-3 group 3: any thickness", 1, 1501, 0.25f, true, "3  "},
        {"P-3 group 1 at 0.625 in", 1, 1502, 0.625f, false, ""},
        {"P-3 group 1 above 0.625 in", 1, 1502, 0.626f, true, "3  "},
        {"P-4 material 1535 at 0.5 in", 1, 1535, 0.5f, false, ""},
        {"P-4 material 1535 at 0.75 in", 1, 1535, 0.75f, true, "4  "},
        {"P-4 other material at 0.5 in", 1, 1503, 0.5f, true, "4  "},
        {"P-5A group 2", 1, 1504, 3.0f, false, ""},
        {"P-5B group 2", 1, 1505, 0.25f, true, "5 B"},
        {"P-10C group 1 at 1 in", 1, 1506, 1.0f, false, ""},
        {"P-10C group 1 at 2 in", 1, 1506, 2.0f, true, "10C"},
        {"P-10A group 1 at 0.7 in", 2, 1507, 0.7f, true, "10A"},
        {"P-10F group 1: always", 2, 1510, 0.25f, true, "10F"},
        {"P-9B group 1 at 0.7 in", 1, 1509, 0.7f, true, "9 B"},
        {"P-1 group 5: not accepted", 1, 1511, 3.0f, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string p_line = std::string("ArPWHT-P-No,0,1\n\"") + c.p_text + "\", \n";
        const int before = count(p_line);
        part(c.component, static_cast<float>(c.material), c.thickness);
        EXPECT_EQ(required(), c.required);
        if (c.required) {
            EXPECT_EQ(count(p_line), before + 1) << message_lines();
        }
    }
    // P-No. 1 group 4 on a tube-side part (channel, 1 in: no treatment)
    // sets the shell-side word to 1.
    part(2, 1508.0f, 1.0f);
    EXPECT_FALSE(required());
    EXPECT_EQ(ZDIME(slot::kShellSide), 1.0f);
    EXPECT_EQ(ZDIME(slot::kTubeSide), 0.0f);
}

}  // namespace
