// The inside floating-head driver on the AES example (32 in x 1/2 in shell,
// split-ring floating head, 100 psi tube side at 150 F): the joint's
// diameters, the stored sections, the MAWP of the flange, the shell-cover
// cylinder that houses it; and on variants of it: the kind by rear-head code,
// the differential design, the backing device's cone angle, the cover's
// depth by closure type and the cylinder's sizing.
#include <cmath>
#include <memory>
#include <string>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/floating_head_blocks.h"
#include "common/mawp_table.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "example_run.h"
#include "pressure_parts/floating_head.h"

namespace {

class FloatingHead : public DesignRunTest {
protected:
    // AES with `extra` item lines after its own scalar items.
    void run_aes(const std::string& extra = "") {
        std::string text = example_text("AES_CS");
        text.insert(text.find("\"[Input-Array]\""), extra);
        folders.reset();
        folders = std::make_unique<RunFolders>();
        RunFolders& f = *folders;
        stage_design_tables(f);
        f.put(f.work, "AES_CS.ZTT", text);
        results = run_design(f, "AES_CS");
    }
    static std::string item(int id, float value) {
        return "\"Test\",\"\",\"\",\"1\"," + std::to_string(id) + "," + std::to_string(value) + "\n";
    }
    static float stored(int section, int record, int word) {
        std::int64_t not_stored = 0;
        DSKIO(store::kRead, store::kFromRecord, 5, section, not_stored);
        return not_stored != 0 ? std::nanf("") : COMPONENT_WORKAREA((record - 1) * 100 + word);
    }
    int count(const std::string& what) {
        const std::string text = read_file(results);
        int n = 0;
        for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }

    std::unique_ptr<RunFolders> folders;  // a fresh run's folders for every run
    std::string results;
};

// AES: D_max = 32 - 1 - 3/8 (the clearance above a 24 in shell) = 30.625 in,
// the gasket reaching out to it, 10 mm wide: G = 30.625 - 0.3937 = 30.2313,
// B = 30.625 - 2 x 0.3937 - 2 x 1/8 = 29.5876 -> 29.5625 in (rounded down).
// On the first bolt size (16 mm = 0.62992 in, edge 19 mm = 0.74803 in):
// C = 30.625 + 1/2 + 0.62992 = 31.7549 -> 31.8125, A = C + 2E = 33.3086 ->
// 33.3125 in. The shell-cover cylinder (plate, no diameter given) takes A +
// 1/2 in = 33.8125 in as its inside diameter.
TEST_F(FloatingHead, AesJoint) {
    run_aes();
    EXPECT_FLOAT_EQ(stored(18, 1, 8), 30.625f);
    EXPECT_NEAR(stored(18, 2, 79), 30.2313f, 1e-4f);
    EXPECT_NEAR(FLOATING_HEAD_AUX_RESULT()(68), 30.2313f, 1e-4f);
    EXPECT_FLOAT_EQ(stored(18, 2, 77), 29.5625f);
    const float A = stored(18, 1, 6);
    if (std::fabs(stored(18, 1, 10) - 0.62992f) < 1e-4f) {
        EXPECT_FLOAT_EQ(stored(18, 1, 7), 31.8125f);
        EXPECT_FLOAT_EQ(A, 33.3125f);
    }
    EXPECT_FLOAT_EQ(ZOD(comp::kRearTubesheetFlange), A);
    EXPECT_FALSE(std::isnan(stored(6, 1, 1)));
    EXPECT_FLOAT_EQ(stored(6, 1, 1), 29.5625f);  // the cover result's B
    EXPECT_GE(ZOD(comp::kShellCoverCylinder) - 2.0f * ZTKS(comp::kShellCoverCylinder), A + 0.5f - 1e-4f);
    EXPECT_EQ(count("; 116;"), 0);
    // The flange's MAWP at the tube side's 150 F: the pressure at which its
    // ring checks are just met, at least the design's 100 psi (not 2 x 200).
    EXPECT_EQ(MAWP_TABLE(18, mawp::kDesignTemperature), 150.0f);
    EXPECT_GE(MAWP_TABLE(18, mawp::kDesignMawp), 100.0f);
    EXPECT_NE(MAWP_TABLE(18, mawp::kDesignMawp), 400.0f);
    EXPECT_GT(MAWP_TABLE(102, mawp::kDesignStress), 0.0f);
    // The cover's lever arm word holds its shape factor; the next pass does
    // not take it as a lever arm.
    EXPECT_EQ(FLOATING_HEAD_INPUT()(45), 0.0f);
}

// A shell-cover cylinder given as 32 in OD (31 in inside) cannot house the
// 33.3 in flange: message 116, and the diameter is kept. Given as a 1.5 in
// pipe wall of SA-106 B, it is sized as the next even pipe above A + 1/2 in
// (36 in, 33 in inside: too small), then 2 in up (38 in, 35 in inside).
TEST_F(FloatingHead, ShellCoverCylinderSizing) {
    run_aes(item(529, 32));
    EXPECT_EQ(ZOD(comp::kShellCoverCylinder), 32.0f);
    EXPECT_EQ(count("Message,Warning; 116; 4;"), 1) << read_file(results);

    run_aes(item(526, 1230) + item(531, 1.5f));
    EXPECT_FLOAT_EQ(ZOD(comp::kShellCoverCylinder), 38.0f);
    EXPECT_FLOAT_EQ(ZTKS(comp::kShellCoverCylinder), 1.5f);
    EXPECT_EQ(count("; 116;"), 0) << read_file(results);
}

// Rear-head codes: 51-59 the kind with a backing ring (input word 30 = 5),
// 60-69 the pull-through kind (9, no backing-ring material). Under a
// differential design (item 101 = 2) with equal pressures the shell side
// carries 0 and the tube side 1e-4.
TEST_F(FloatingHead, KindAndDifferentialDesign) {
    run_aes();
    EXPECT_EQ(FLOATING_HEAD_INPUT()(30), 5.0f);
    EXPECT_GT(FLOATING_HEAD_INPUT()(9), 0.0f);

    run_aes(item(101, 2) + item(8, 200));
    EXPECT_EQ(FLOATING_HEAD_INPUT()(1), 0.0f);
    EXPECT_FLOAT_EQ(FLOATING_HEAD_INPUT()(2), 1e-4f);
}

// The cone of backing devices 3 and 4: the angle held between 45 and 75
// degrees (item 100 for type 3).
TEST_F(FloatingHead, BackingDeviceAngle) {
    const struct {
        float given, held;
    } cases[] = {{40, 45}, {80, 75}, {60, 60}};
    for (const auto& c : cases) {
        run_aes(item(100, c.given));
        ZNO(comp::kExtraFlangeB) = 3;
        B_IFHFL();
        EXPECT_EQ(FLOATING_HEAD_WORK()(21), c.held) << c.given;
        EXPECT_EQ(ZNO(comp::kRearHeadCylinder), 1.0f);
    }
}

// The cover's depth by closure type, for B 29.5625 in, t 1/2 in, L = 0.8 B =
// 23.65 in and a straight flange of 2 in, rounded up to 1/16 in:
// type 2: (B - 2t)/4 + t + f = 9.6406 -> 9.6875; type 3: L - sqrt(L^2 -
// (B/2)^2) + f = 7.1882 -> 7.25; type 5: that less f plus t = 5.6882 ->
// 5.75; type 7: B/2 = 14.7813 -> 14.8125. Types 1, 4 and 6 have no straight
// flange and, with every other type, no depth.
TEST_F(FloatingHead, CoverDepthByClosureType) {
    const struct {
        float type, flange, depth;
    } cases[] = {{2, 2, 9.6875f}, {3, 2, 7.25f}, {5, 2, 5.75f}, {7, 2, 14.8125f}, {1, 0, 0}, {4, 0, 0}, {6, 0, 0}};
    run_aes(item(7, 50));  // a shell side of 50 psi, for which 1/2 in suffices
    const float B = FLOATING_HEAD_COVER_RESULT()(1);
    ASSERT_FLOAT_EQ(B, 29.5625f);
    for (const auto& c : cases) {
        ZTYP(comp::kRearHeadCover) = c.type;
        ZTKS(comp::kRearHeadCover) = 0.5f;
        ZDIME(comp::kRearHeadCover) = 0.8f * B;
        B_IFHFL();
        ASSERT_FLOAT_EQ(FLOATING_HEAD_COVER_RESULT()(4), 0.5f) << c.type;
        ASSERT_NEAR(FLOATING_HEAD_COVER_RESULT()(18), 23.65f, 1e-4f) << c.type;
        EXPECT_EQ(ZNO(comp::kRearHeadCover), c.flange) << c.type;
        EXPECT_FLOAT_EQ(ZDIMB(comp::kRearHeadCover), c.depth) << c.type;
    }
}

}  // namespace
