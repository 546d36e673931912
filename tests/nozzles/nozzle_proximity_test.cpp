// Reach of a nozzle's reinforcement zone: neighbouring nozzles round the
// shell and along it, belts, heads and the user's limit, in US customary and
// SI runs.
#include <cstdio>
#include <functional>
#include <string>

#include "common/component_master.h"
#include "common/run_control.h"
#include "services/message_recorder.h"
#include "nozzles/nozzle_proximity.h"
#include "pressure_parts/cylinder_fixture.h"

using namespace cylinder_test;

namespace {

constexpr float kPipe = 1230;  // SA-106 B

// Two NPS 6 nozzles (6.625 in x 0.28 in, class 150 flanges of 11 in OD) on
// the 24 in shell at location 3, 50 in along it; lengths scaled by `scale`
// (1 in or 25.4 mm).
void two_shell_nozzles(float scale, float angle_a, float angle_b) {
    ZOD(comp::kShell) = 24 * scale;
    ZMAT(comp::kShell) = 1109;
    for (int n : {61, 62}) {
        ZMAT(n) = kPipe;
        ZOD(n) = 6.625f * scale;
        ZTKS(n) = 0.28f * scale;
        ZNO(n) = 3;
        ZDIMF(n) = 1;
        ZDIMA(n) = 50 * scale;
        ZOD(n + 20) = 11 * scale;
    }
    ZDIMB(comp::kNozzleFirst) = angle_a;
    ZDIMB(comp::kNozzleFirst + 1) = angle_b;
}

// Both nozzles on the 24 in front head: 61 at its centre, 62 11.5 in out.
void on_front_head() {
    ZOD(comp::kFrontHeadCover) = 24;
    ZDIMF(comp::kNozzleFirst) = ZDIMF(comp::kNozzleFirst + 1) = 5;
    ZDIMA(comp::kNozzleFirst) = 0;
    ZDIMA(comp::kNozzleFirst + 1) = 11.5f;
}

// Nozzle 62 gone and belt 115 (4 in wide, 0.5 in thick) `position` in along
// the shell.
void belt_without_the_neighbour(float position) {
    ZMAT(comp::kNozzleFirst + 1) = 0;
    ZMAT(comp::kJointPartA) = 1109;
    ZDIMA(comp::kJointPartA) = position;
    ZDIMD(comp::kJointPartA) = 4;
    ZTKS(comp::kJointPartA) = 0.5f;
}

class NozzleProximity : public CylinderRun {
protected:
    void SetUp() override {
        CylinderRun::SetUp();
        new_row(false);
    }
    // A clean table and message record for the next case.
    void new_row(bool si_run) {
        COMPONENT_MASTER = {};
        clear_message_table();
        row_start = message_lines().size();
        if (si_run)
            si();
        else
            us();
    }
    // Message lines of warning `number` for `component`.
    int warnings(std::int64_t number, int component = 61) {
        char key[64];
        std::snprintf(key, sizeof key, "Message,Warning;%4lld;%2d;", static_cast<long long>(number), component);
        const std::string text = message_lines().substr(row_start);
        int n = 0;
        for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) ++n;
        return n;
    }
    struct Result {
        float reach = 0;
        std::int64_t too_close = -1;
        float limit = 0;
    };
    static Result run(std::int64_t nozzle, float limit, float user_limit = 0) {
        Result r;
        r.limit = limit;
        B_NZPROX(nozzle, r.reach, r.too_close, r.limit, user_limit);
        return r;
    }

    std::size_t row_start = 0;
};

// Shell circumference C = 3.1415927 x 24 = 75.398 in, half span H = 37.699.
// Opening and weld room of either nozzle: r = 3.3125, weld leg w = 0.28
// rounded up to 1/16 = 0.3125, so r + w = 3.625; welding clearance c = 1.
// a = (6.625 + 6.625)/2 = 6.625 (openings meet), af = (11 + 11)/2 = 11
// (flanges meet), 2(r + w) + c = 8.25 (room to weld).
TEST_F(NozzleProximity, NeighbourOnTheShellUsCustomary) {
    const struct {
        const char* name;
        float angle_a, angle_b, axial_b;  // nozzle 62 at axial_b in
        float limit;
        float reach;
        std::int64_t too_close;
        int m114, m341, m20;
    } cases[] = {
        // s = C x 90/360 = 18.850 > 11: no message; own share s/2 = 9.425 > 3.625.
        {"90 degrees apart, limit 6.065 governs", 0, 90, 50, 6.065f, 6.065f, 0, 0, 0, 0},
        {"90 degrees apart, own share of the distance", 0, 90, 50, 20, 9.4248f, 0, 0, 0, 0},
        // s = 6.2832: <= 6.625, <= 11, < 8.25. Share 3.1416 < 3.625, so the
        // zone reaches s - (r + w) + c = 6.2832 - 3.625 + 1 = 3.6582.
        {"30 degrees apart", 0, 30, 50, 6.065f, 3.6582f, 1, 1, 1, 1},
        {"330 degrees apart: 30 the short way round", 0, 330, 50, 6.065f, 3.6582f, 1, 1, 1, 1},
        {"10 and 340: 30 apart across the top", 10, 340, 50, 6.065f, 3.6582f, 1, 1, 1, 1},
        // s = C x 10/360 = 2.0944: all three messages; s - 3.625 + 1 < 0
        // leaves H = 37.699, cut to the limit.
        {"0 and 350: 10 degrees apart", 0, 350, 50, 6.065f, 6.065f, 1, 1, 1, 1},
        {"0 and 10", 0, 10, 50, 6.065f, 6.065f, 1, 1, 1, 1},
        // Same angle, 10 in apart along the shell: s = 10 > 8.25 and > 6.625,
        // <= 11 (flanges only); share 5.0.
        {"10 in apart along the shell: flanges overlap", 0, 0, 60, 6.065f, 5.0f, 0, 0, 1, 0},
        // 12 in apart: no message, share 6.0.
        {"12 in apart along the shell", 0, 0, 62, 20, 6.0f, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        new_row(false);
        two_shell_nozzles(1, c.angle_a, c.angle_b);
        ZDIMA(comp::kNozzleFirst + 1) = c.axial_b;
        const Result r = run(61, c.limit);
        EXPECT_NEAR(r.reach, c.reach, 2e-4f);
        EXPECT_EQ(r.too_close, c.too_close);
        EXPECT_EQ(r.limit, c.limit);
        EXPECT_EQ(CURRENT_COMPONENT(), 61.0f);
        EXPECT_EQ(warnings(114), c.m114);
        EXPECT_EQ(warnings(341), c.m341);
        EXPECT_EQ(warnings(20), c.m20);
        EXPECT_EQ(warnings(188), 0);
    }
}

// The same nozzles in mm, rounding increment 1 mm: C = 3.1415927 x 609.6 =
// 1915.12, r = 84.1375, w = 7.112 rounded up to 8, c = 25.4; a = 168.275,
// af = 279.4, 2(r + w) + c = 209.675.
TEST_F(NozzleProximity, NeighbourOnTheShellSi) {
    const struct {
        const char* name;
        float angle_b;
        float limit;
        float reach;
        std::int64_t too_close;
        int messages;  // each of 114, 341, 20
    } cases[] = {
        // 6.065 in x 25.4 = 154.051 mm.
        {"90 degrees apart", 90, 154.051f, 154.051f, 0, 0},
        // s = 1915.12 x 30/360 = 159.593; 159.593 - (84.1375 + 8) + 25.4 = 92.856
        // (the inch run's 3.6582 in is 92.918 mm: the weld leg rounds to 8 mm
        // rather than 7.9375).
        {"30 degrees apart", 30, 154.051f, 92.856f, 1, 1},
        {"0 and 350", 350, 154.051f, 154.051f, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        new_row(true);
        two_shell_nozzles(25.4f, 0, c.angle_b);
        const Result r = run(61, c.limit);
        EXPECT_NEAR(r.reach, c.reach, 5e-3f);
        EXPECT_EQ(r.too_close, c.too_close);
        EXPECT_EQ(warnings(114), c.messages);
        EXPECT_EQ(warnings(341), c.messages);
        EXPECT_EQ(warnings(20), c.messages);
    }
}

// Neighbours that do not count, belts on the shell, nozzles on heads and
// belts, the user's limit, stubs and the flange unit of code family 4.
TEST_F(NozzleProximity, HostsLimitsAndNeighboursThatDoNotCount) {
    const struct {
        const char* name;
        std::function<void()> given;
        std::int64_t nozzle;
        float limit, user_limit;
        float reach, limit_out;
        std::int64_t too_close;
        int m20, m188, m341;
    } cases[] = {
        // 30 degrees apart but the neighbour is elsewhere: no neighbour, no
        // half span, the limit.
        {"neighbour at another location", [] { ZNO(comp::kNozzleFirst + 1) = 4; }, 61, 6.065f, 0, 6.065f, 6.065f, 0, 0, 0, 0},
        {"neighbour on another host", [] { ZDIMF(comp::kNozzleFirst + 1) = 2; }, 61, 6.065f, 0, 6.065f, 6.065f, 0, 0, 0, 0},
        {"neighbour without material", [] { ZMAT(comp::kNozzleFirst + 1) = 0; }, 61, 6.065f, 0, 6.065f, 6.065f, 0, 0, 0, 0},
        // The user's limit cuts the reach: min(3.6582, 2) = 2.
        {"user limit below the reach", [] {}, 61, 6.065f, 2, 2, 6.065f, 1, 1, 0, 1},
        // Above the reach but within the limit: no message.
        {"user limit above the reach", [] {}, 61, 6.065f, 5, 3.6582f, 6.065f, 1, 1, 0, 1},
        // A user limit above the limit: message 188, reach 3.6582 unchanged.
        {"user limit above the limit", [] {}, 61, 6.065f, 8, 3.6582f, 6.065f, 1, 1, 1, 1},
        // Stub 151 stands where nozzle 61 does and has its size: same reach,
        // messages for the stub.
        {"stub of nozzle 61",
         [] {
             ZOD(comp::kNozzleDomeCylinder + 1) = 6.625f;
             ZTKS(comp::kNozzleDomeCylinder + 1) = 0.28f;
             ZNO(comp::kNozzleDomeCylinder + 1) = 3;
         },
         151, 6.065f, 0, 3.6582f, 6.065f, 1, 1, 0, 1},
        // Belt 115 at 60 in, 4 in wide, 0.5 in thick; neighbour gone:
        // g = |60 - 50| - (2 + 5 x 0.5) = 5.5.
        {"belt beside the nozzle",
         [] { belt_without_the_neighbour(60); },
         61, 6.065f, 0, 5.5f, 6.065f, 0, 0, 0, 0},
        // At 53 in: g = 3 - 4.5 < 0: message 20 without the too-close flag.
        {"belt over the nozzle's weld",
         [] { belt_without_the_neighbour(53); },
         61, 6.065f, 0, 6.065f, 6.065f, 0, 1, 0, 0},
        {"belt ignored on shell type 53",
         [] {
             ZTYP(comp::kShell) = 53;
             belt_without_the_neighbour(60);
         },
         61, 6.065f, 0, 6.065f, 6.065f, 0, 0, 0, 0},
        // A nozzle on belt 116 reaches half the belt's width, 3 in.
        {"nozzle on a belt",
         [] {
             ZMAT(comp::kNozzleFirst + 1) = 0;
             ZDIMF(comp::kNozzleFirst) = 116;
             ZDIMD(comp::kJointPartB) = 6;
         },
         61, 6.065f, 0, 3, 6.065f, 0, 0, 0, 0},
        // Front head of 24 in, the neighbour 11.5 in from the centre at 30
        // degrees (s = 11.5 > 11, clear): reach and limit cut to D/2 = 12.
        {"nozzle on a head: D/2", on_front_head, 61, 20, 0, 12, 12, 0, 0, 0, 0},
        {"nozzle on a head: the smaller limit", on_front_head, 61, 6.065f, 0, 6.065f, 6.065f, 0, 0, 0, 0},
        // The user's 15 exceeds the head's limit of 12: message 188.
        {"nozzle on a head: user limit above the cut limit", on_front_head, 61, 20, 15, 12, 12, 0, 0, 1, 0},
        // Code family 4 of a US run holds flange diameters in mm: 279.4 / 25.4
        // = 11 in for both flanges, so nozzles 12 in apart along the shell
        // are clear (s = 12 > 11); without the divisor on the neighbour's
        // flange af would be 145.2. Share 6.0.
        {"code family 4: flanges in mm",
         [] {
             CODE_FAMILY() = 4;
             ZDIMB(comp::kNozzleFirst + 1) = 0;
             ZDIMA(comp::kNozzleFirst + 1) = 62;
             ZOD(comp::kNozzleFlange + 1) = ZOD(comp::kNozzleFlange + 2) = 279.4f;
         },
         61, 20, 0, 6.0f, 20, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        new_row(false);
        two_shell_nozzles(1, 0, 30);
        c.given();
        const Result r = run(c.nozzle, c.limit, c.user_limit);
        const int component = static_cast<int>(c.nozzle);
        EXPECT_NEAR(r.reach, c.reach, 2e-4f);
        EXPECT_EQ(r.limit, c.limit_out);
        EXPECT_EQ(r.too_close, c.too_close);
        EXPECT_EQ(warnings(20, component), c.m20);
        EXPECT_EQ(warnings(188, component), c.m188);
        EXPECT_EQ(warnings(341, component), c.m341);
    }
}

// Nozzles on a flat front cover (head type 35) need no weld room (w = c =
// 0). Both nozzles on the 24 in front head at angle 0, 0 and 7 in from its
// centre: (12, 12) and (19, 12), s = 7 > 6.625 (openings clear), < 11
// (flanges meet). Type 21: 7 < 2 x 3.625 + 1 = 8.25, too close to weld;
// type 35: 7 > 2 x 3.3125 + 0. On a head the reach is always D/2 = 12.
TEST_F(NozzleProximity, FlatCoverHasNoWeldRoom) {
    for (const float head_type : {21.0f, 35.0f}) {
        SCOPED_TRACE(head_type);
        new_row(false);
        two_shell_nozzles(1, 0, 0);
        ZTYP(comp::kFrontHeadCylinder) = head_type;
        ZOD(comp::kFrontHeadCover) = 24;
        for (int n : {61, 62}) ZDIMF(n) = 5;
        ZDIMA(comp::kNozzleFirst) = 0;
        ZDIMA(comp::kNozzleFirst + 1) = 7;
        const Result r = run(61, 20);
        const bool welded = head_type == 21.0f;
        EXPECT_NEAR(r.reach, 12.0f, 1e-5f);
        EXPECT_EQ(r.too_close, welded ? 1 : 0);
        EXPECT_EQ(warnings(20), welded ? 1 : 0);
        EXPECT_EQ(warnings(114), 0);
        EXPECT_EQ(warnings(341), 1);
    }
}

}  // namespace
