// Nozzle orientation codes for the host, the floating-head fit, the kettle
// ring note and the bellows limits of the stored bellows section.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "checks/nozzle_orientations.h"
#include "final_fixture.h"
#include "common/component_store.h"

namespace {

class NozzleOrientations : public final_test::FinalRun {
protected:
    static void nozzle(int n, float location, float angle) {
        ZMAT(n) = 1109;
        ZNO(n) = location;
        ZDIMB(n) = angle;
    }
};

TEST_F(NozzleOrientations, UpToThreeCodesPerSide) {
    fresh();
    nozzle(61, 3, 0);
    nozzle(62, 4.5f, 90);
    nozzle(63, 7, 180);
    nozzle(64, 5, 45);  // a fourth shell-side nozzle is not listed
    nozzle(65, 1, 270);
    B_NOZORI();
    EXPECT_EQ(lines_with("NozOrientationSS,0,3\n1, \n2, \n3, \n"), 1) << lines();
    // The writer stops after the last non-zero entry.
    EXPECT_EQ(lines_with("NozOrientationTS,0,1\n4, \n"), 1) << lines();
}

TEST_F(NozzleOrientations, OtherAnglesCodeZeroAndLocationsBelowOneCountAsTubeSide) {
    fresh();
    nozzle(61, 3, 89.9f);  // truncated to 89: code 0
    nozzle(62, -2, 180);   // tube side, its location code becomes 0
    nozzle(63, 9, 0);
    ZNO(comp::kNozzleFirst + 3) = -1;          // no material: skipped, left as it is
    ZDIMB(comp::kNozzleFirst + 3) = 90;
    B_NOZORI();
    // A side whose entries are all 0 writes nothing.
    EXPECT_EQ(lines_with("NozOrientationSS"), 0) << lines();
    EXPECT_EQ(lines_with("NozOrientationTS,0,2\n3, \n1, \n"), 1) << lines();
    EXPECT_EQ(ZNO(comp::kNozzleFirst + 1), 0.0f);
    EXPECT_EQ(ZNO(comp::kNozzleFirst + 3), -1.0f);
}

TEST_F(NozzleOrientations, FloatingHeadFlangesAndTubesheet) {
    // Flanges 18 and 25 differ by more than 1/8 in (3 mm): 703 for 25; the
    // tubesheet wider than the shell bore: 705 for 12. 0.25 in = 6.35 mm
    // and 0.1 in = 2.54 mm against the increments of both unit systems.
    struct Case {
        float rear, od18, od25, od12;
        bool flanges, tubesheet;
    };
    const Case cases[] = {
        {5, 40.0f, 40.25f, 31.0f, true, true},
        {5, 40.0f, 40.1f, 30.0f, false, false},
        {6, 40.0f, 40.25f, 31.0f, false, false},
    };
    for (const float l : {1.0f, 25.4f}) {
        for (const Case& c : cases) {
            fresh(l == 1.0f ? 1.0f : 2.0f);
            RAW_INPUT(202) = c.rear;
            for (const int part : {18, 25, 12}) ZMAT(part) = 1109;
            ZOD(comp::kRearTubesheetFlange) = c.od18 * l;
            ZOD(comp::kExtraFlangeB) = c.od25 * l;
            ZOD(comp::kRearTubesheet) = c.od12 * l;
            ZDIMH(comp::kShell) = 30.0f * l;
            B_NOZORI();
            EXPECT_EQ(messages(703, 25), c.flanges ? 1 : 0) << l << lines();
            EXPECT_EQ(messages(705, 12), c.tubesheet ? 1 : 0) << l << lines();
        }
    }
}

TEST_F(NozzleOrientations, RingsOfAFixedTubesheetKettleGetANote) {
    for (const float exchanger : {1.0f, 4.0f}) {
        fresh();
        EXCHANGER_TYPE() = exchanger;
        ZTYP(comp::kShell) = 60;
        ZDIMB(comp::kKettleRing) = 0.5f;
        B_NOZORI();
        EXPECT_EQ(lines_with("Message,Note; 487;183;"), exchanger == 1.0f ? 1 : 0) << lines();
        EXPECT_EQ(messages(487, 184), 0) << lines();
    }
}

class BellowsLimits : public NozzleOrientations {
protected:
    // A bellows of `type` within every limit, stored as section 118, with
    // expansion-joint type code `joint`.
    void bellows(float type, float joint = 93) {
        COMPONENT_WORKAREA_BLOCK = {};
        auto w = [](int word, float value) { COMPONENT_WORKAREA(word) = value; };
        w(102, type);
        w(1, 20000);   // S
        w(4, 1.0f);    // w
        w(9, 150);     // P
        w(43, 2);      // plies
        w(94, 1000);   // allowable cycles
        w(104, 100);   // specified cycles
        w(115, 0.25f);
        w(116, 4.0f);
        w(117, 30.0f);  // 3 Db
        w(118, 0.1f);
        w(119, 0.2f);
        w(121, 0.15f);
        w(122, 3.33f);  // Db / 3
        w(141, 300);
        w(142, 300);
        w(125, 1000);
        w(126, 10);
        w(134, 30000);
        w(163, 1);
        w(164, 20000);
        for (auto& [word, value] : more) w(word, value);
        std::int64_t not_stored = 0;
        DSKIO(store::kStore, store::kFromWorkarea, 3, 118, not_stored);
        COMPONENT_WORKAREA_BLOCK = {};
        ZTYP(comp::kExpansionJoint) = joint;
        INPUT_SPECIFIED(1377) = 1;
    }
    std::vector<std::pair<int, float>> more;  // further words of the next bellows
};

TEST_F(BellowsLimits, GeometryAndPressureLimits) {
    struct Case {
        int word;
        float value;
        float type;
        std::int64_t message;
    };
    const Case cases[] = {
        {116, 31, 3, 687},  // N q above 3 Db
        {118, 0.25f, 3, 686},
        {118, 0.25f, 4, 154},
        {43, 6, 3, 688},    // six plies
        {115, 0.1f, 3, 690},
        {4, 3.5f, 3, 689},
        {141, 100, 6, 684},
        {142, 100, 3, 685},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        fresh();
        more = {{c.word, c.value}};
        bellows(c.type);
        B_NOZORI();
        EXPECT_EQ(messages(c.message, 117), 1) << lines();
        EXPECT_EQ(message_count(), 1) << lines();
    }
    // Five plies, and a type-6 bellows below its in-plane limit: nothing.
    for (const auto& [word, type] : {std::pair<int, float>{43, 3}, std::pair<int, float>{142, 6}}) {
        fresh();
        more = {{word, word == 43 ? 5.0f : 100.0f}};
        bellows(type);
        B_NOZORI();
        EXPECT_EQ(message_count(), 0) << lines();
    }
}

TEST_F(BellowsLimits, StressesFatigueAndTheNotesByType) {
    // Type 3 over S in S2 and short of its cycles: 182, 190 with (50, 100),
    // then Note 945 once.
    fresh();
    more = {{128, 25000}, {94, 50}};
    bellows(3);
    B_NOZORI();
    EXPECT_EQ(messages(182, 117), 1) << lines();
    EXPECT_EQ(messages(190, 117, 50, 100), 1) << lines();
    EXPECT_EQ(lines_with("Message,Note; 945;117;"), 1) << lines();

    // Type 4: S3 over S (183), S2' over Cwr Sr (329), Note 946; the kind was
    // not given: Note 947.
    fresh();
    more = {{130, 21000}, {162, -25000}};
    bellows(4, 193);
    INPUT_SPECIFIED(1377) = 0;
    B_NOZORI();
    EXPECT_EQ(messages(183, 117), 1) << lines();
    EXPECT_EQ(messages(329, 117), 1) << lines();
    EXPECT_EQ(lines_with("Message,Note; 946;117;"), 1) << lines();
    EXPECT_EQ(lines_with("Message,Note; 947;117;"), 1) << lines();
    EXPECT_EQ(messages(182, 117), 0) << lines();

    // Type 6 fails through its ring stress (word 192), and never records
    // 685, 184, 945 or 946; the kind not given: Note 944.
    fresh();
    more = {{192, 25000}, {142, 1}, {133, 40000}};
    bellows(6, 96);
    INPUT_SPECIFIED(1377) = 0;
    B_NOZORI();
    EXPECT_EQ(messages(329, 117), 1) << lines();
    EXPECT_EQ(lines_with("Message,Note; 944;117;"), 1) << lines();
    EXPECT_EQ(message_count(), 2) << lines();

    // The first stress group: S1' over Cwc Sc.
    fresh();
    more = {{124, 10001}};
    bellows(3, 97);
    B_NOZORI();
    EXPECT_EQ(messages(182, 117), 1) << lines();
}

TEST_F(BellowsLimits, OnlyTheBellowsJointCodesOutsideDesignCode3) {
    struct Case {
        float joint, design_code;
        bool checked;
    };
    const Case cases[] = {{93, 1, true}, {193, 1, true}, {96, 4, true}, {97, 3.5f, false}, {94, 1, false}, {91, 1, false}};
    for (const Case& c : cases) {
        fresh();
        more = {{43, 6}};
        bellows(3, c.joint);
        DESIGN_CODE() = c.design_code;
        B_NOZORI();
        EXPECT_EQ(messages(688, 117), c.checked ? 1 : 0) << c.joint;
    }
}

TEST_F(BellowsLimits, ASectionNeverStoredFindsNothing) {
    fresh();
    ZTYP(comp::kExpansionJoint) = 93;
    B_NOZORI();
    EXPECT_EQ(message_count(), 0) << lines();
}

}  // namespace
