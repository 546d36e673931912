// The TEMA bundle standards (B_STEMA): baffle clearance, tie rods and baffle
// thickness by shell diameter, the outer tube limit of each kind of rear
// head, the millimetre rules of German-code runs without a TEMA class, the
// messages and the detail trace.
#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "bundle/tema_bundle.h"
#include "common/bolt_data_table.h"
#include "common/current_area.h"
#include "common/trace_control.h"
#include "common/bolting_table.h"
#include "common/word_arrays.h"
#include "tube_joint_fixture.h"

namespace {

// One exchanger as the bundle driver hands it over. Lengths in inches, run
// in millimetres by a scale of 25.4; pressures in psi, times the run's
// pressure factor.
struct Bundle {
    float shell_od = 24, shell_wall = 0.375f;
    float head_od = 24, head_wall = 0.375f;
    float code = 71;  // rear head: U-tube
    float tema = 2;   // class C
    float spacing = 12;
    float g = 0, bolt = 0;
    float channel_switch = 0;
    float mode = 4;
    float tube_pressure = 0, shell_pressure = 0;
    float ring_bore = 0, keep_ring_bore = 0, ring_width = 0;
    float rod_diameter = 0, rod_count = 0;
};

// The 52 arguments, 1-based, as the call left them.
using Words = Array1<float, 52>;

class TemaStandards : public tube_joint_test::TubeJointRun {
protected:
    void SetUp() override {
        TubeJointRun::SetUp();
        units(1);
        CURRENT_COMPONENT() = 39;
        // The inch bolt series, as the unit defaults load it.
        B_BLTTAB(BOLT_DATA_TABLE.bolt_size, BOLT_DATA_TABLE.root_area, BOLT_DATA_TABLE.minimum_spacing,
                 BOLT_DATA_TABLE.radial_distance, BOLT_DATA_TABLE.edge_distance, BOLT_DATA_TABLE.rows,
                 ConstWordSpan(RUN_CONTROL_BLOCK.w, rc::kTableUnitSelector), 1.0f, 1.0f);
    }
    // US customary (1) or SI (2), design code and code family 1.
    static void units(float u) {
        if (u == 1) us();
        else si();
        code(1);
        RUN_CONTROL(rc::kPressureFactor) = u == 1 ? 1.0f : 0.006894757f;
    }
    // The German-code millimetre rules (code family 3, no TEMA class) in a
    // run of units `u`.
    static void metric_rules(float u) {
        units(u);
        code(3);
    }

    // Runs the rule; lengths times `scale` (0: LENGTH_PER_INCH).
    static Words run(const Bundle& b, float scale = 0) {
        const float L = scale > 0 ? scale : LENGTH_PER_INCH();
        const float p = RUN_CONTROL(rc::kPressureFactor);
        // The words by kind: lengths, pressures, and codes and counts as they stand.
        const std::pair<int, float> lengths[] = {{1, b.shell_wall}, {2, b.head_wall},   {3, b.shell_od},
                                                 {4, b.head_od},    {5, b.ring_bore},   {19, b.g},
                                                 {20, b.bolt},      {22, b.spacing},    {27, b.ring_width},
                                                 {47, b.rod_diameter}};
        const std::pair<int, float> pressures[] = {{9, b.tube_pressure}, {13, b.shell_pressure}};
        const std::pair<int, float> plain[] = {{6, b.mode}, {7, b.code},           {8, b.keep_ring_bore},
                                               {17, b.tema}, {18, b.channel_switch}, {48, b.rod_count}};
        Words w{};
        for (const auto& [k, v] : lengths) w(k) = v * L;
        for (const auto& [k, v] : pressures) w(k) = v * p;
        for (const auto& [k, v] : plain) w(k) = v;
        call(w);
        return w;
    }
    // The 52 words of the call in their order: word 5 is the ring bore,
    // words 23-49 the result words 1-27.
    static void call(Words& w) {
        StemaInput in;
        float* const inputs[] = {&in.shell_wall, &in.head_wall, &in.shell_od, &in.head_od, nullptr, &in.mode,
                                 &in.rear_head_code, &in.keep_ring_bore, &in.tube_side_pressure,
                                 &in.tube_side_traced[0], &in.tube_side_traced[1], &in.tube_side_traced[2],
                                 &in.shell_side_pressure, &in.shell_side_traced[0], &in.shell_side_traced[1],
                                 &in.shell_side_traced[2], &in.tema_class, &in.channel_switch, &in.joint_width,
                                 &in.bolt_diameter, &in.traced_21, &in.baffle_spacing};
        for (int k = 1; k <= 22; ++k)
            if (inputs[k - 1]) *inputs[k - 1] = w(k);
        for (int k = 0; k < 3; ++k) in.closing_traced[k] = w(50 + k);
        TemaResultWords words{};
        for (int k = 1; k <= stw::kCount; ++k) words(k) = w(22 + k);
        float ring_bore = w(5);
        B_STEMA(in, ring_bore, words);
        w(5) = ring_bore;
        for (int k = 1; k <= stw::kCount; ++k) w(22 + k) = words(k);
    }
    // A shell of inside diameter `ds` (in) with a 1/4 in wall, its channel
    // of the same bore.
    static Bundle shell(float ds, float tema = 2) {
        Bundle b;
        b.shell_od = b.head_od = ds + 0.5f;
        b.shell_wall = b.head_wall = 0.25f;
        b.tema = tema;
        return b;
    }
    // The same in millimetres with a 10 mm wall.
    static Bundle shell_mm(float ds) {
        Bundle b = shell(0, 4);
        b.shell_od = b.head_od = ds + 20;
        b.shell_wall = b.head_wall = 10;
        b.spacing = 300;
        return b;
    }
};

constexpr float kB = 1, kC = 2, kR = 3, kNone = 4;

// Baffle clearance (TEMA RCB-4.3) and tie rods (TEMA CB-4.71, R-4.71) by the
// shell inside diameter; the table steps halfway between nominal sizes. Both
// unit systems: an SI run gives the inch values times 25.4.
TEST_F(TemaStandards, BaffleClearanceAndTieRods) {
    // Rows on a limit itself run in inches only: in millimetres the diameter
    // lands a rounding error to either side of it.
    const struct {
        float ds, tema;
        float clearance, rod, rods;
        bool on_limit;
    } rows[] = {
        {17.5f, kC, 0.125f, 0.375f, 6, true},    // up to 17.5 in: 1/8; above 15.5 in: 3/8 x 6
        {17.6f, kC, 0.1875f, 0.375f, 6, false},  // above 17.5 in: 3/16
        {15.5f, kC, 0.125f, 0.25f, 4, true},     // up to 15.5 in, classes B and C: 1/4 x 4
        {15.5f, kR, 0.125f, 0.375f, 4, true},    // class R: 3/8 x 4
        {15.4f, kB, 0.125f, 0.25f, 4, false},
        {15.6f, kC, 0.125f, 0.375f, 6, false},
        {30.0f, kB, 0.1875f, 0.5f, 6, false},    // 28-33 in: 1/2 x 6
        {40.0f, kB, 0.25f, 0.5f, 8, false},      // above 39.5: 1/4; 34-48 in: 1/2 x 8
        {60.5f, kC, 0.3125f, 0.5f, 10, true},    // above 54.5: 5/16; up to 60.5 in: 1/2 x 10
        {60.4f, kC, 0.3125f, 0.5f, 10, false},
        {61.0f, kC, 0.3125f, 0.625f, 12, false}, // above 60.5 in: 5/8 x 12
        {75.0f, kR, 0.375f, 0.625f, 12, false},  // above 69.5: 3/8
        {90.0f, kR, 0.4375f, 0.625f, 12, false}, // above 84.5: 7/16
    };
    for (float u : {1.0f, 2.0f}) {
        units(u);
        const float L = LENGTH_PER_INCH();
        for (const auto& r : rows) {
            if (u == 2 && r.on_limit) continue;
            const Words w = run(shell(r.ds, r.tema));
            EXPECT_NEAR(w(32), r.clearance * L, 1e-4f * L) << u << " " << r.ds;
            EXPECT_NEAR(w(47), r.rod * L, 1e-4f * L) << u << " " << r.ds;
            EXPECT_EQ(w(48), r.rods) << u << " " << r.ds;
            EXPECT_NEAR(w(34), r.ds * L, 1e-4f * L);
            EXPECT_NEAR(w(33), 0.25f * L, 1e-6f * L);
            EXPECT_NEAR(w(49), 0.25f * L, 1e-6f * L);
        }
    }
}

// A tie-rod diameter or number the caller gives stands; the other comes
// from the table.
TEST_F(TemaStandards, GivenTieRodsStand) {
    Bundle b = shell(20);
    b.rod_diameter = 0.75f;
    b.rod_count = 3;
    Words w = run(b);
    EXPECT_FLOAT_EQ(w(47), 0.75f);
    EXPECT_EQ(w(48), 3);
    b.rod_count = 0;
    w = run(b);
    EXPECT_FLOAT_EQ(w(47), 0.75f);
    EXPECT_EQ(w(48), 6);  // 16-27 in: 6 rods
}

// Baffle thickness: TEMA CB-4.41 (classes B, C) or R-4.41 (heavier classes),
// column by shell, row by half the unsupported span (the spacing x); array
// 26 of component 39 takes the last row of the shell's column.
TEST_F(TemaStandards, BaffleThickness) {
    const struct {
        float ds, tema, spacing, type, supports;
        float thickness, heaviest;
    } rows[] = {
        {20, kC, 12, 0, 0, 0.1875f, 0.5f},      // row trunc(2 + 0.99) = 2, column 2
        {20, kB, 12, 0, 0, 0.1875f, 0.5f},
        {20, kR, 12, 0, 0, 0.1875f, 0.5f},      // row trunc(2 - 0.001) = 1 (span 24 in)
        {20, kR, 12.1f, 0, 0, 0.25f, 0.5f},     // row 2 (span over 24 in)
        {40, kR, 24, 0, 0, 0.5f, 0.625f},       // row 3 (span 48 in), shells 39-60 in
        {10, kC, 6, 0, 0, 0.125f, 0.375f},      // first cell: 1/8 (TEMA prints 1/16)
        {10, kC, 6.1f, 0, 0, 0.125f, 0.375f},   // row 2 (span over 12 in)
        {20, kC, 36, 0, 0, 0.5f, 0.5f},         // row trunc(6.99) = 6
        {20, kC, 24, 4, 0, 0.1875f, 0.5f},      // double segmental: x = 24 / 2
        {20, kC, 36, 5, 2, 0.1875f, 0.5f},      // two supports between baffles: x = 36 / 3
        {30, kC, 30, 0, 0, 0.5f, 0.625f},       // row 5, column 3
        {30, kR, 30, 0, 0, 0.5f, 0.625f},       // row trunc(4.999) = 4
        {70, kC, 100, 0, 0, 0.75f, 0.75f},      // beyond the last row
        {61, kR, 3, 0, 0, 0.375f, 0.75f},       // row 0 taken as 1, column 5
        {20, kNone, 12.1f, 0, 0, 0.25f, 0.5f},  // no TEMA class: the heavier table
    };
    for (float u : {1.0f, 2.0f}) {
        units(u);
        const float L = LENGTH_PER_INCH();
        for (const auto& r : rows) {
            ZTYP(comp::kBaffles) = r.type;
            RAW_INPUT(1236) = r.supports;
            ZARR26(comp::kBaffles) = 0;
            Bundle b = shell(r.ds, r.tema);
            b.spacing = r.spacing;
            const Words w = run(b);
            EXPECT_NEAR(w(46), r.thickness * L, 1e-5f * L) << u << " " << r.ds << " " << r.spacing;
            EXPECT_NEAR(ZARR26(comp::kBaffles), r.heaviest * L, 1e-5f * L) << u << " " << r.ds;
        }
    }
}

// The millimetre rules (code family 3, no TEMA class): clearance and tie
// rods by the shell inside diameter in millimetres, from each limit on.
TEST_F(TemaStandards, MillimetreClearanceAndTieRods) {
    metric_rules(2);
    const struct {
        float ds, clearance, rod, rods;
    } rows[] = {
        {200, 3, 10, 4}, {250, 3, 12, 6}, {449, 3, 12, 6}, {450, 4, 12, 6},
        {600, 4, 12, 8}, {1000, 4, 12, 8}, {1001, 6, 12, 8}, {1400, 6, 16, 12},
    };
    for (const auto& r : rows) {
        const Words w = run(shell_mm(r.ds), 1);
        EXPECT_FLOAT_EQ(w(32), r.clearance) << r.ds;
        EXPECT_FLOAT_EQ(w(47), r.rod) << r.ds;
        EXPECT_EQ(w(48), r.rods) << r.ds;
    }
    // Design code family 1 with no TEMA class keeps the inch rules: 600 mm
    // is 23.6 in, 3/16 in clearance, the heavier 3/8 in x 6 rods.
    code(1);
    Words w = run(shell_mm(600), 1);
    EXPECT_NEAR(w(32), 4.7625f, 1e-4f);
    EXPECT_NEAR(w(47), 9.525f, 1e-4f);
    EXPECT_EQ(w(48), 6);
    // A run in inches under the millimetre rules: a 24 in shell is 609.6 mm,
    // 12 mm x 8 rods (0.4724 in) and 4 mm clearance (0.1575 in).
    metric_rules(1);
    w = run(shell(24, kNone));
    EXPECT_NEAR(w(47), 12 / 25.4f, 1e-5f);
    EXPECT_EQ(w(48), 8);
    EXPECT_NEAR(w(32), 4 / 25.4f, 1e-5f);
}

// The millimetre baffle thickness: row by shell, column by spacing in steps
// of 150 mm; the shell's inch column still gives array 26 of component 39.
TEST_F(TemaStandards, MillimetreBaffleThickness) {
    metric_rules(2);
    const struct {
        float ds, spacing, thickness, heaviest;
    } rows[] = {
        {1200, 100, 6, 15.875f},  // the cell without a value of its own: 6 mm
        {1200, 200, 6, 15.875f},  // 47.2 in, R-4.41 last row of column 4: 5/8 in
        {1100, 150, 6, 15.875f},  // column trunc(1 + 0.999999) = 1
        {1099, 150, 5, 15.875f},
        {800, 151, 6, 15.875f},   // column 2; 31.5 in: 5/8 in
        {700, 450, 5, 12.7f},     // column 3; 27.6 in: 1/2 in
        {300, 900, 8, 9.525f},    // column 6
        {300, 1000, 8, 9.525f},   // beyond the last column
    };
    for (const auto& r : rows) {
        Bundle b = shell_mm(r.ds);
        b.spacing = r.spacing;
        const Words w = run(b, 1);
        EXPECT_FLOAT_EQ(w(46), r.thickness) << r.ds << " " << r.spacing;
        EXPECT_NEAR(ZARR26(comp::kBaffles), r.heaviest, 1e-4f) << r.ds;
    }
}

// The outer tube limit by rear head: OTLs, OTLc = Dc - cc, the smaller
// positive one governs; the words a head leaves alone stay as the caller
// cleared them. 24 in OD x 3/8 in shell (Ds 23.25 in, cf 1/4 in, Dq 22.9375
// in) unless a row says otherwise.
TEST_F(TemaStandards, OuterTubeLimit) {
    const struct {
        float code, tema, shell_od, shell_wall, head_od, g, switch_, ring_bore, keep, ring_width;
        float otl, otls, otlc, cc, w30, w31, w36, w37, w38, w39, w40;
    } rows[] = {
        // U-tube: 23.25 - 3/16 - 1/4 = 22.8125; 23.25 - 1/4 = 23.0.
        {71, kC, 24, 0.375f, 24, 0, 0, 0, 0, 0, 22.8125f, 22.8125f, 23.0f, 0.25f, 0, 0, 0, 0, 0, 0, 0},
        // The channel 22 in x 3/8 in (Dc 21.25 in) governs: 21.0.
        {71, kC, 24, 0.375f, 22, 0, 0, 0, 0, 0, 21.0f, 22.8125f, 21.0f, 0.25f, 0, 0, 0, 0, 0, 0, 0},
        // No head cylinder: OTLc = -1/4, the shell's limit stands.
        {71, kC, 24, 0.375f, 0, 0, 0, 0, 0, 0, 22.8125f, 22.8125f, -0.25f, 0.25f, 0, 0, 0, 0, 0, 0, 0},
        // Class R: cc 1/2 in, OTLc 22.75 governs; the switch -1 gives 1/4 back.
        {71, kR, 24, 0.375f, 24, 0, 0, 0, 0, 0, 22.75f, 22.8125f, 22.75f, 0.5f, 0, 0, 0, 0, 0, 0, 0},
        {71, kR, 24, 0.375f, 24, 0, -1, 0, 0, 0, 22.8125f, 22.8125f, 23.0f, 0.25f, 0, 0, 0, 0, 0, 0, 0},
        {71, kC, 24, 0.375f, 24, 0, 1, 0, 0, 0, 22.75f, 22.8125f, 22.75f, 0.5f, 0, 0, 0, 0, 0, 0, 0},
        // Fixed tubesheet (L) and a head code of 0: as the U-tube.
        {11, kC, 24, 0.375f, 24, 0, 0, 0, 0, 0, 22.8125f, 22.8125f, 23.0f, 0.25f, 0, 0, 0, 0, 0, 0, 0},
        {0, kC, 24, 0.375f, 24, 0, 0, 0, 0, 0, 22.8125f, 22.8125f, 23.0f, 0.25f, 0, 0, 0, 0, 0, 0, 0},
        // S, g 1/2 in: A = 23.0, 2g + 1/2 = 1.5, OTLs 21.5.
        {51, kC, 24, 0.375f, 24, 0.5f, 0, 0, 0, 0, 21.5f, 21.5f, 23.0f, 0.25f, 0, 0, 0, 1.5f, 21.5f, 0.25f, 0},
        // P (code 40): w 3/8, Dp = 22.9375 - 0.75 = 22.1875, OTLs = Dp - 3/4.
        {40, kC, 24, 0.375f, 24, 0, 0, 0, 0, 0, 21.4375f, 21.4375f, 23.0f, 0.25f, 0.75f, 22.1875f, 0.75f, 0, 0, 0,
         0},
        {43, kC, 24, 0.375f, 24, 0, 0, 0, 0, 0, 21.4375f, 21.4375f, 23.0f, 0.25f, 0.75f, 22.1875f, 0.75f, 0, 0, 0,
         0},
        // Code 42: the larger of Dp - 3/4 and Dq - 2g - cc (g 1/8: 22.4375;
        // g 1: 20.6875).
        {42, kC, 24, 0.375f, 24, 0.125f, 0, 0, 0, 0, 22.4375f, 22.4375f, 23.0f, 0.25f, 0.75f, 22.1875f, 0.75f, 0, 0,
         0, 0},
        {42, kC, 24, 0.375f, 24, 1.0f, 0, 0, 0, 0, 21.4375f, 21.4375f, 23.0f, 0.25f, 0.75f, 22.1875f, 0.75f, 0, 0, 0,
         0},
        // 30 in x 1/2 in: cf 3/8, w 1/2, Dq 28.5625, Dp 27.5625; Dc 29.25.
        {40, kC, 30, 0.5f, 30, 0, 0, 0, 0, 0, 26.8125f, 26.8125f, 29.0f, 0.25f, 1.0f, 27.5625f, 0.75f, 0, 0, 0, 0},
        // A given ring width 5/8: Dp = 22.9375 - 1.25.
        {40, kC, 24, 0.375f, 24, 0, 0, 0, 0, 0.625f, 20.9375f, 20.9375f, 23.0f, 0.25f, 1.25f, 21.6875f, 0.75f, 0, 0,
         0, 0},
        // The caller's Dp 20 in: OTLs 19.25, words 30, 31 not set.
        {40, kC, 24, 0.375f, 24, 0, 0, 20, 1, 0, 19.25f, 19.25f, 23.0f, 0.25f, 0, 0, 0.75f, 0, 0, 0, 0},
        // T, 3/4 in bolt (edge distance 13/16 in), g 1/2: 23.0 - 1.625 -
        // 0.875 - 1/4 - 1/8 - 1.0 - 1/2 = 18.625.
        {61, kC, 24, 0.375f, 24, 0.5f, 0, 0, 0, 0, 18.625f, 18.625f, 23.0f, 0.25f, 0, 0, 0, 4.375f, 18.625f, 0.25f,
         0},
        // W: n = trunc((24 - 4)/2) = 10, r 1/4, B = 23.25 - 1/4 - 1/16 =
        // 22.9375, ring 3/8: 22.5625.
        {81, kC, 24, 0.375f, 24, 0, 0, 0, 0, 0, 22.5625f, 22.5625f, 23.0f, 0.25f, 0, 0, 0, 0, 0, 0.3125f, 0.375f},
    };
    for (float u : {1.0f, 2.0f}) {
        units(u);
        const float L = LENGTH_PER_INCH();
        for (const auto& r : rows) {
            Bundle b;
            b.code = r.code;
            b.tema = r.tema;
            b.shell_od = r.shell_od;
            b.shell_wall = r.shell_wall;
            b.head_od = r.head_od;
            b.head_wall = r.head_od > 0 ? 0.375f : 0;
            b.g = r.g;
            b.bolt = r.code == 61 ? 0.75f : 0;
            b.channel_switch = r.switch_;
            b.ring_bore = r.ring_bore;
            b.keep_ring_bore = r.keep;
            b.ring_width = r.ring_width;
            const Words w = run(b);
            const float tol = 1e-4f * L;
            const std::string at = std::to_string(u) + " code " + std::to_string(r.code);
            EXPECT_NEAR(w(41), r.otl * L, tol) << at;
            EXPECT_NEAR(w(42), r.otls * L, tol) << at;
            EXPECT_NEAR(w(43), r.otlc * L, tol) << at;
            EXPECT_NEAR(w(44), r.cc * L, tol) << at;
            EXPECT_NEAR(w(30), r.w30 * L, tol) << at;
            EXPECT_NEAR(w(31), r.w31 * L, tol) << at;
            EXPECT_NEAR(w(36), r.w36 * L, tol) << at;
            EXPECT_NEAR(w(37), r.w37 * L, tol) << at;
            EXPECT_NEAR(w(38), r.w38 * L, tol) << at;
            EXPECT_NEAR(w(39), r.w39 * L, tol) << at;
            EXPECT_NEAR(w(40), r.w40 * L, tol) << at;
            if (r.code >= 40 && r.code <= 49 && r.keep == 0) {
                EXPECT_NEAR(w(5), r.w31 * L, tol) << at;         // Dp back to the caller
                EXPECT_NEAR(w(27), r.w30 / 2 * L, tol) << at;    // the ring width used
            }
            if (r.keep > 0) {
                EXPECT_NEAR(w(5), r.ring_bore * L, tol);
            }
        }
    }
}

// W heads: the skirt allowance r and the lantern-ring allowance by n =
// trunc((Do - 4)/2); B = Ds - r - 1/16, OTLs = B - ring.
TEST_F(TemaStandards, ExternallySealedTubesheetAllowances) {
    const struct {
        float od, wall, r, ring, otls;
    } rows[] = {
        {6, 0.25f, 0.065f, 0.3125f, 5.06f},     // n 1: 5.5 - 0.065 - 0.0625 - 0.3125
        {8, 0.25f, 0.105f, 0.3125f, 7.02f},     // n 2
        {10, 0.25f, 0.125f, 0.3125f, 9.0f},     // n 3
        {12, 0.25f, 0.145f, 0.3125f, 10.98f},   // n 4
        {14, 0.25f, 0.25f, 0.375f, 12.8125f},   // n 5: r 1/4, ring 3/8
        {30, 0.5f, 0.375f, 0.5f, 28.0625f},     // n 13: r 3/8, ring 1/2
    };
    for (float u : {1.0f, 2.0f}) {
        units(u);
        const float L = LENGTH_PER_INCH();
        for (const auto& r : rows) {
            Bundle b;
            b.code = 81;
            b.shell_od = b.head_od = r.od;
            b.shell_wall = b.head_wall = r.wall;
            const Words w = run(b);
            EXPECT_NEAR(w(39), (r.r + 0.0625f) * L, 1e-4f * L) << r.od;
            EXPECT_NEAR(w(40), r.ring * L, 1e-4f * L) << r.od;
            EXPECT_NEAR(w(42), r.otls * L, 1e-4f * L) << r.od;
            EXPECT_NEAR(w(41), r.otls * L, 1e-4f * L) << r.od;  // the channel (Ds - 1/4) is wider
        }
    }
}

// Channel clearance under the millimetre rules: 12 mm below a 1000 mm bore,
// 16 mm below 1200 mm, else the inch rule (1/2 in without a TEMA class);
// the W head keeps the inch rule throughout. Shell 600 mm ID: OTLs = 600 -
// 4 - 6.35 = 589.65 for the U-tube.
TEST_F(TemaStandards, MillimetreChannelClearance) {
    metric_rules(2);
    const struct {
        float code, dc, cc;
    } rows[] = {{71, 600, 12}, {71, 1100, 16}, {71, 1300, 12.7f}, {81, 600, 12.7f}};
    for (const auto& r : rows) {
        Bundle b = shell_mm(600);
        b.code = r.code;
        b.head_od = r.dc + 20;
        const Words w = run(b, 1);
        EXPECT_NEAR(w(44), r.cc, 1e-4f) << r.code << " " << r.dc;
        EXPECT_NEAR(w(43), r.dc - r.cc, 1e-3f) << r.code << " " << r.dc;
    }
    const Words w = run(shell_mm(600), 1);
    EXPECT_NEAR(w(42), 589.65f, 1e-3f);
    EXPECT_NEAR(w(41), 588.0f, 1e-3f);  // the channel's 600 - 12 governs
}

// T heads take the edge distance of the first bolting row at or above the
// bolt (inch series); a bolt below 1/2 in or above 4.1 in is reported, and a
// bolt beyond the table takes the largest size's row. A = 23.0 in, g 1/2:
// OTLs = 23.0 - 2E - (bolt + 1/8) - 1.875.
TEST_F(TemaStandards, PullThroughHeadBolting) {
    const struct {
        float bolt, otls;
        int low, high;
    } rows[] = {
        {0.75f, 18.625f, 0, 0},  // E 13/16
        {0.7f, 18.675f, 0, 0},   // the 3/4 in row: 23 - 1.625 - 0.825 - 1.875
        {0.5f, 19.25f, 0, 0},    // E 5/8: 23 - 1.25 - 0.625 - 1.875
        {0.4f, 19.35f, 1, 0},    // the 1/2 in row: 23 - 1.25 - 0.525 - 1.875
        {4.2f, 9.4f, 0, 1},      // the 4 1/4 in row, E 3.7: 23 - 7.4 - 4.325 - 1.875
        {6.5f, 4.66f, 0, 1},     // beyond 6 in: its E 4.92: 23 - 9.84 - 6.625 - 1.875
    };
    for (float u : {1.0f, 2.0f}) {
        units(u);
        const float L = LENGTH_PER_INCH();
        for (const auto& r : rows) {
            new_case();
            Bundle b;
            b.code = 61;
            b.g = 0.5f;
            b.bolt = r.bolt;
            const Words w = run(b);
            EXPECT_NEAR(w(42), r.otls * L, 1e-4f * L) << u << " " << r.bolt;
            EXPECT_NEAR(w(37), (23.0f - r.otls) * L, 1e-4f * L) << r.bolt;
            EXPECT_EQ(sent("Limit", 240, 39), r.low) << r.bolt << "\n" << case_lines();
            EXPECT_EQ(sent("Limit", 210, 39), r.high) << r.bolt << "\n" << case_lines();
            if (r.low + r.high > 0) {
                // The bolt in inches is the message's value in either run.
                char value[32];
                std::snprintf(value, sizeof value, ";39;%f;", r.bolt);
                EXPECT_NE(case_lines().find(value), std::string::npos) << case_lines();
            }
        }
    }
}

// Message 225 when the mode is not 4 and a design pressure exceeds 300 psi
// in the run's stress unit (300 psi = 2.068 N/mm2 = 20.68 bar).
TEST_F(TemaStandards, HighPressureWarning) {
    const struct {
        float units, design_code, mode, tube, shell;
        int sent;
    } rows[] = {
        {1, 1, 1, 301, 0, 1},      {1, 1, 1, 300, 0, 0},  {1, 1, 1, 0, 450, 1},
        {1, 1, 4, 500, 500, 0},    // the bundle driver's mode 4 never warns
        {2, 1, 1, 2.1f, 0, 1},     {2, 1, 1, 2.0f, 0, 0},  // N/mm2
        {2, 3, 1, 21.0f, 0, 1},    {2, 3, 1, 20.0f, 0, 0},  // design code 3 holds bar
    };
    for (const auto& r : rows) {
        units(r.units);
        code(r.design_code);
        new_case();
        Bundle b;
        b.mode = r.mode;
        Words w{};
        w = run(b);
        // Pressures straight in the run's pressure unit.
        w(9) = r.tube;
        w(13) = r.shell;
        call(w);
        EXPECT_EQ(sent("Warning", 225, 39), r.sent) << r.units << " " << r.design_code << " " << r.tube;
        if (r.sent) {
            char value[32];
            std::snprintf(value, sizeof value, ";39;%f;", std::max(r.tube, r.shell));
            EXPECT_NE(case_lines().find(value), std::string::npos) << case_lines();
        }
    }
}

// With the flange-abort word set, an outside-packed head computes nothing:
// every result word keeps what the caller cleared. Other heads go on.
TEST_F(TemaStandards, FlangeAbortStopsPackedHeads) {
    RUN_CONTROL(rc::kFlangeWord) = 1;
    Bundle b;
    b.code = 40;
    Words w = run(b);
    for (int k = 23; k <= 49; ++k) EXPECT_EQ(w(k), 0.0f) << k;
    EXPECT_EQ(w(5), 0.0f);
    EXPECT_EQ(ZARR26(comp::kBaffles), 0.0f);
    b.code = 71;
    w = run(b);
    EXPECT_FLOAT_EQ(w(41), 22.8125f);
    RUN_CONTROL(rc::kFlangeWord) = 0;
}

// The detail trace of area STEM: on entry (first list) and exit (second
// list) a heading and the arguments 1-28 and 30-52, one to a line; the
// caller's area code comes back.
TEST_F(TemaStandards, DetailTrace) {
    TRACE_CONTROL.set_word(1, "TRAC");
    TRACE_CONTROL.set_word(2, "STEM");
    TRACE_CONTROL.set_word(21, "TRAC");
    TRACE_CONTROL.set_word(22, "STEM");
    CURRENT_AREA.area.assign("BUND");
    host_lines().clear();
    run(Bundle{});
    std::vector<std::string> lines = host_texts(HOST_CONSOLE);
    ASSERT_EQ(lines.size(), 104u);
    EXPECT_EQ(lines[0], "0+++ Enter B_STEMA +++ Component   39");
    EXPECT_EQ(lines[3], "  24.0000000");   // argument 3, the shell OD
    EXPECT_EQ(lines[29], "   0.0000000");  // argument 30 follows 28
    EXPECT_EQ(lines[40], "   0.0000000");  // argument 41 on entry
    EXPECT_EQ(lines[52], " --- Exit B_STEMA --- Component   39");
    EXPECT_EQ(lines[52 + 40], "  22.8125000");  // the OTL on exit
    EXPECT_EQ(CURRENT_AREA.area.view(), "BUND");

    // The second list off: the entry trace alone.
    TRACE_CONTROL.set_word(21, "    ");
    host_lines().clear();
    run(Bundle{});
    EXPECT_EQ(host_texts(HOST_CONSOLE).size(), 52u);
    TRACE_CONTROL = {};
}

}  // namespace
