// The design conditions of a cylindrical component (B_CMPSET): the factors of
// the design-condition block, the tubes' own conditions, the external check,
// what the component takes back and the sections it stores.
#include "cylinder_fixture.h"
#include "common/component_store.h"
#include "pressure_parts/design_conditions.h"

using namespace cylinder_test;

namespace {

class DesignConditions : public CylinderRun {
protected:
    void SetUp() override {
        CylinderRun::SetUp();
        TEMA_CLASS() = 4;
        EXCHANGER_TYPE() = 1;
        ZNO(slot::kShellSide) = 200;
        ZNO(slot::kTubeSide) = 300;
        SS_DESIGN_PRESSURE() = 150;
        TS_DESIGN_PRESSURE() = 100;
    }
    // Component `c` of `material` with outside diameter `od`.
    static void part(std::int64_t c, float material, float od) {
        ZMAT(c) = material;
        ZOD(c) = od;
    }
    // Words of the component record and the values they should hold.
    struct Word {
        int word;
        float value;
    };
    static void expect_words(std::initializer_list<Word> words) {
        for (const Word& w : words) EXPECT_FLOAT_EQ(COMPONENT_RECORD(w.word), w.value) << "word " << w.word;
    }
    // Section `section` as stored, word `w`.
    static float stored(std::int64_t section, int w) {
        std::int64_t not_stored = 0;
        DSKIO(1, 0, 3, section, not_stored);
        return not_stored == 0 ? COMPONENT_WORKAREA(w) : -1.0f;
    }
};

// Factors of design codes 1 and 2: 1 (the allowable stress of kind 5 holds
// the code's margin), 1 (input item 73 when given), 1.6, 1.1, 0 and 1.5 in
// words 26-29, 32 and 33; words 34 and 45 take the cylinder rule's 1.3 and
// 1/0.9 (the test wall against 90 % of yield). A stainless shell has no mill
// tolerance row, so word 32 stays 0.
TEST_F(DesignConditions, DefaultFactors) {
    for (const float design_code : {1.0f, 2.0f}) {
        code(design_code);
        RAW_INPUT(73) = 0;
        part(comp::kShell, 1124, 24);
        B_CMPSET(1, 0, 0);
        const struct {
            int word;
            float value;
        } expected[] = {{26, 1.0f},  {27, 1.0f},        {28, 1.6f},   {29, 1.1f},   {32, 0.0f},  {33, 1.5f},
                        {34, 1.3f},  {45, 1.0f / 0.9f}, {17, 150.0f}, {18, 200.0f}, {20, 1.0f}};
        for (const auto& e : expected) EXPECT_FLOAT_EQ(COMPONENT_RECORD(e.word), e.value) << e.word;
        RAW_INPUT(73) = 1.25f;
        B_CMPSET(1, 0, 0);
        EXPECT_FLOAT_EQ(COMPONENT_RECORD(27), 1.25f);
    }
}

// Design code 3: the side's input slots replace the factors (ZDIMI for the
// shell side, ZDIMJ for the tube side): 181 -> 26, 192 -> 27, 182 -> 28,
// 193 -> 29, 189 -> 32, 183 -> 33, 184 -> 34, 185 -> 45.
TEST_F(DesignConditions, DesignCode3Factors) {
    code(3);
    part(comp::kFrontHeadCylinder, 1124, 24);
    const struct {
        int slot, word;
        float value;
    } map[] = {{181, 26, 1.45f}, {192, 27, 1.2f}, {182, 28, 1.7f}, {193, 29, 1.3f},
               {189, 32, 0.2f},  {183, 33, 1.8f}, {184, 34, 1.43f}, {185, 45, 1.1f}};
    for (const auto& m : map) {
        ZDIMJ(m.slot) = m.value;
        ZDIMI(m.slot) = 9.0f;  // the shell side's, not read for the tube side
    }
    B_CMPSET(2, 1, 0);
    for (const auto& m : map) EXPECT_FLOAT_EQ(COMPONENT_RECORD(m.word), m.value) << m.slot;
    expect_words({{17, 100.0f}, {18, 300.0f}});
}

// The tubes: tube-side pressure plus the magnitude of the shell side's
// vacuum, grade 3, v 1, no corrosion, the larger side temperature, and the
// external check always, with the shell-side pressure plus the tube side's
// vacuum over the tube length.
TEST_F(DesignConditions, TubesTakeTheirOwnConditions) {
    part(comp::kTubes, 1403, 0.75f);
    ZTKS(comp::kTubes) = 0.065f;
    ZDIMB(comp::kTubes) = 240;
    ZDIMA(slot::kShellSide) = 0.125f;
    ZDIMA(slot::kTubeSide) = 0.125f;
    SS_EXTERNAL_PRESSURE() = -15;
    TS_EXTERNAL_PRESSURE() = 10;
    B_CMPSET(38, 1, 0);
    expect_words({
        {17, 115.0f},
        {18, 300.0f},
        {12, 3.0f},
        {2, 1.0f},
        {13, 0.0f},
        {57, 240.0f},  // design length
        {96, 160.0f},  // 150 + |10|
    });
    // The external check takes the tubes' mill tolerance (word 32) as the
    // internal rule does: 10 % of the 0.065 in wall, 0.0065 in.
    EXPECT_FLOAT_EQ(COMPONENT_RECORD(75), COMPONENT_RECORD(32));
    EXPECT_NEAR(COMPONENT_RECORD(75), 0.0065f, 1e-6f);
    EXPECT_FLOAT_EQ(ZTKS(comp::kTubes), 0.065f);               // given wall kept
    EXPECT_FLOAT_EQ(ZDIMB(slot::kTubeSide), 0.0f);               // the tubes' grade is not the side's
    // A shell without external design pressure gets no external check.
    part(comp::kShell, 1109, 24);
    ZDIMG(comp::kShell) = 120;
    B_CMPSET(1, 0, 0);
    expect_words({{57, 0.0f}, {95, 0.0f}});
}

// What the component takes back: its wall when none was given, its outside
// diameter, the inside diameter of components 1-4 and the side's grade; the
// section stored; a head cylinder of type 26 stored again as its cover's
// section with word 15 = 8.
TEST_F(DesignConditions, ComponentTakesItsWallAndIsStored) {
    part(comp::kFrontHeadCylinder, 1109, 24);
    ZTYP(comp::kFrontHeadCylinder) = 26;
    ZDIMA(slot::kTubeSide) = 0.125f;
    B_CMPSET(2, 1, 0);
    EXPECT_GT(ZTKS(comp::kFrontHeadCylinder), 0.0f);
    EXPECT_FLOAT_EQ(ZTKS(comp::kFrontHeadCylinder), COMPONENT_RECORD(4));
    EXPECT_FLOAT_EQ(ZDIMH(comp::kFrontHeadCylinder), 24.0f - 2.0f * ZTKS(comp::kFrontHeadCylinder));
    EXPECT_FLOAT_EQ(ZDIMB(slot::kTubeSide), 1.0f);  // a side without a grade gets grade 1
    EXPECT_FLOAT_EQ(stored(2, 4), ZTKS(comp::kFrontHeadCylinder));
    EXPECT_FLOAT_EQ(stored(2, 15), 0.0f);
    EXPECT_FLOAT_EQ(stored(5, 15), 8.0f);
    EXPECT_FLOAT_EQ(stored(5, 20), 2.0f);
    // A given wall stays the component's.
    ZTKS(comp::kRearHeadCylinder) = 0.5f;
    part(comp::kRearHeadCylinder, 1109, 24);
    B_CMPSET(3, 1, 0);
    EXPECT_FLOAT_EQ(ZTKS(comp::kRearHeadCylinder), 0.5f);
    EXPECT_EQ(stored(6, 15), -1.0f);  // type 0: no cover section
}

// The sleeve's given wall is its own ZTKS, whatever the call before handed on.
TEST_F(DesignConditions, SleeveTakesItsOwnGivenWall) {
    part(comp::kShell, 1109, 24);
    ZTKS(comp::kShell) = 0.5f;
    B_CMPSET(1, 0, 0);
    part(comp::kExpansionJoint, 1109, 30);
    B_CMPSET(117, 0, 0);
    EXPECT_LT(COMPONENT_RECORD(4), 0.5f);
    EXPECT_FLOAT_EQ(ZTKS(comp::kExpansionJoint), COMPONENT_RECORD(4));
}

}  // namespace
