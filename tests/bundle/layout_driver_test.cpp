// The tube-layout driver B_TUBLAY through the words of its call, with the bundle
// figures it leaves. The small bundle worked by hand: shell ID 11.5 in
// (R 5.75, DN 12), outer tube limit 11.15 in (RO 5.575), tubes 0.75 in
// (RT 0.375), tube centres within RC = 5.2 of the axis, pitch 1 in, TEMA
// class B, single-segmental baffles cut 25 %, horizontal cut, no tie rods,
// no tube-free distances. Every case runs in inches and in millimetres
// (lengths x 25.4, unit system 2).
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "bundle/layout/layout_driver.h"
#include "bundle/layout/layout_statistics.h"
#include "bundle/layout/layout_work.h"
#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "layout_fixture.h"

using namespace layout_test;

namespace {

using LayoutDriver = LayoutRun;

constexpr float kUnits[] = {1.0f, 25.4f};

// The words of the call, in inches; `run(f)` scales the lengths by f.
struct Call {
    float shell_type_class = 1.0f;
    float rear_head_class = 0.0f;
    float tema_class = 1.0f;
    float shell_id = 11.5f;
    float otl = 11.15f;
    float tube_od = 0.75f;
    float pitch = 1.0f;
    float angle_code = 3.0f;
    float passes = 1.0f;
    float pass_layout_type = 0.0f;
    float baffle_type = 1.0f;
    float cut = 0.25f;
    float second_cut = 0.0f;
    float third_cut = 0.0f;
    float orientation = 1.0f;
    float baffle_od = 0.0f;
    float side = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
    float u_bend = 0.0f;
    float clearance = 0.0f;
    float tie_rod_switch = -1.0f;
    float tie_rod_diameter = 0.0f;
    float spacer_diameter = 0.0f;
    float required = 0.0f;
    float lane = 0.0f;
    float deviation = 0.0f;
    float lane_offset = 0.0f;
    float horizontal_offset = 0.0f;
    float alternation = 0.0f;
    float centre = 0.0f;
    float tie_rod_count = 0.0f;
    float strips = 0.0f;
    float lane_reduction_in = 0.0f;
    float partition_plate = 0.0f;

    void run(float f) {
        const float partition_plate_in = partition_plate * f;
        const float unit_system = f == 1.0f ? 1.0f : 2.0f;
        const float side_free[3] = {side * f, 0.0f, 0.0f};
        const float zero = 0.0f;
        const std::int32_t no_word = 0;
        u_bend_out = u_bend * f;
        B_TUBLAY({.unit_system = unit_system, .shell_type_class = shell_type_class,
                  .rear_head_class = rear_head_class, .tema_class = tema_class,
                  .shell_inside_diameter = shell_id * f, .outer_tube_limit_diameter = otl * f,
                  .tube_od = tube_od * f, .tube_pitch = pitch * f, .layout_angle_code = angle_code,
                  .tube_passes = passes, .pass_layout_type = pass_layout_type, .baffle_type = baffle_type,
                  .baffle_cut = cut, .second_cut = second_cut, .third_cut = third_cut,
                  .cut_orientation = orientation, .baffle_od = baffle_od * f, .side_free_distance = side_free,
                  .top_free_distance = top * f, .bottom_free_distance = bottom * f,
                  .min_u_bend_diameter = u_bend_out, .baffle_clearance = clearance * f,
                  .tie_rod_switch = tie_rod_switch, .tie_rod_diameter = tie_rod_diameter * f,
                  .spacer_diameter = spacer_diameter * f, .required_count = required, .lane_width = lane * f,
                  .deviation_percent = deviation, .lane_offset = lane_offset,
                  .horizontal_offset = horizontal_offset, .start_alternation = alternation,
                  .centre_option = centre, .tie_rod_count = tie_rod_count, .strip_request = strips,
                  .nozzle_size = zero, .impingement_word = no_word, .nozzle_override = zero,
                  .protection_type = zero, .impingement_clearance = zero, .plate_diameter = zero,
                  .plate_length = zero, .plate_width = zero, .plate_thickness = zero, .plate_distance = zero,
                  .lane_reduction_in = lane_reduction_in, .partition_plate = partition_plate_in});
    }
    float u_bend_out = 0.0f;
};

// Tubes of each accepted row, bottom up.
std::vector<std::int32_t> accepted_rows() {
    std::vector<std::int32_t> rows;
    for (std::int64_t r = 1; r <= LAYOUT_RESULT.row_count; ++r) rows.push_back(LAYOUT_RESULT.row_tubes(r));
    return rows;
}

// The exchange copy's per-row counts summed.
std::int64_t exchanged_tubes() {
    std::int64_t sum = 0;
    for (std::int64_t r = 1; r <= kLayoutRows; ++r) sum += TUBE_LAYOUT.TubeNumPerRow(r);
    return sum;
}

bool traced_start() {
    for (const std::string& text : host_texts(HOST_TRACE))
        if (text == " B_TUBLAY - Calculating the tube layout") return true;
    return false;
}

// Tube counts of the small bundle (hand counts of the row walk):
// 90 deg, one pass: rows y = -5 .. 5 with half widths sqrt(27.04 - y^2) =
//   1.428, 3.323, 4.247, 4.8, 5.103, 5.2 -> n = int(H + 1.001) = 2, 4, 5, 5,
//   6, 6 (x-start 0): 3, 7, 9, 9, 11, 11 tubes, mirrored: 89.
// 30 deg, one pass: 100. The candidate with rows at +-PY/2 alternates its
//   offset across the centreline, so it is walked over its full height (49
//   below, 51 above) rather than mirrored, which would give the 98 of a
//   mirrored lower half; with 100 it beats the rows from the centreline (97).
// 90 deg, two passes: lane 1/2 in (DN 12), LP 1.25, rows at +-0.625 ..
//   +-4.625: H 5.162, 4.940, 4.489, 3.728, 2.377 -> 11, 9, 9, 7, 5 = 41 a
//   pass, 82.
// Shell classes 2 to 4 lay one pass out as two: the same 82; class 2 stores
//   them as one group of all ten rows.
TEST_F(LayoutDriver, SmallBundleCounts) {
    const struct {
        const char* name;
        float angle_code, passes, shell_type_class;
        std::int64_t tubes;
        std::vector<std::int32_t> rows;
        std::int64_t groups;      // group count of the search
        std::int64_t first_group; // tubes of group 1 (one pass of a split group, the full width otherwise)
    } cases[] = {
        {"90 deg, one pass", 3, 1, 1, 89, {3, 7, 9, 9, 11, 11, 11, 9, 9, 7, 3}, 1, 89},
        {"30 deg, one pass", 1, 1, 1, 100, {4, 7, 8, 9, 10, 11, 10, 11, 10, 9, 6, 5}, 1, 100},
        {"90 deg, two passes", 3, 2, 1, 82, {5, 7, 9, 9, 11, 11, 9, 9, 7, 5}, 2, 41},
        {"class 3 shell, one pass", 3, 1, 3, 82, {5, 7, 9, 9, 11, 11, 9, 9, 7, 5}, 2, 41},
        {"class 2 shell, one pass", 3, 1, 2, 82, {5, 7, 9, 9, 11, 11, 9, 9, 7, 5}, 2, 82},
    };
    for (const auto& c : cases) {
        for (float f : kUnits) {
            SCOPED_TRACE(testing::Message() << c.name << ", F " << f);
            fresh();
            host_lines().clear();
            Call call;
            call.angle_code = c.angle_code;
            call.passes = c.passes;
            call.shell_type_class = c.shell_type_class;
            call.run(f);
            EXPECT_TRUE(traced_start());
            EXPECT_EQ(LAYOUT_RESULT.tube_count, c.tubes);
            EXPECT_EQ(LAYOUT_RESULT.TubeNumForAll, static_cast<float>(c.tubes));
            EXPECT_EQ(exchanged_tubes(), c.tubes);
            EXPECT_EQ(TUBE_GRID.OCCUPIED_TOTAL, c.tubes);  // the grid stage ran
            EXPECT_EQ(accepted_rows(), c.rows);
            EXPECT_EQ(LAYOUT_RESULT.group_count, c.groups);
            EXPECT_EQ(LAYOUT_RESULT.group_tubes(1), c.first_group);
            // Lane 1/2 in for DN 12, in the bundle record and the result block.
            EXPECT_NEAR(COMPONENT_RECORD(145), 0.5f * f, 1e-6f * f);
            EXPECT_NEAR(LAYOUT_RESULT.pass_lane_width, 0.5f * f, 1e-6f * f);
            EXPECT_NEAR(LAYOUT_RESULT.lane_pitch, 1.25f * f, 1e-6f * f);
        }
    }
}

// Defaults by the nominal size DN (shell ID in inches, rounded half up):
// tie rods, their count and spacers, the diametral baffle clearance and the
// lane width, each from the driver's size steps; pitch 2 in keeps the
// layouts small. Baffle diameter = shell ID - clearance.
TEST_F(LayoutDriver, DefaultsByShellSize) {
    const struct {
        const char* name;
        float shell_id, tema_class, baffle_type, lane, lane_reduction_in, plate;
        float rod, count, spacer, clearance, lane_width;
    } cases[] = {
        // DN 12: 1/4 in x 4, spacer 1/2 in, clearance 1/8 in, lane 1/2 in.
        {"DN 12", 11.5f, 1, 1, 0, 0, 0, 0.25f, 4, 0.5f, 0.125f, 0.5f},
        // Class R: rods 3/8 in, so spacers 5/8 in (rod above 0.26 in); lane 5/8 in.
        {"DN 12 class R", 11.5f, 3, 1, 0, 0, 0, 0.375f, 4, 0.625f, 0.125f, 0.625f},
        // Double-segmental baffles take 6 rods, triple-segmental 10.
        {"DN 12 double", 11.5f, 1, 2, 0, 0, 0, 0.25f, 6, 0.5f, 0.125f, 0.5f},
        {"DN 12 triple", 11.5f, 1, 3, 0, 0, 0, 0.25f, 10, 0.5f, 0.125f, 0.5f},
        // DN 35: 1/2 in x 8, spacer 3/4 in, clearance 3/16 in, lane 5/8 in (R 3/4 in).
        {"DN 35", 35.0f, 1, 1, 0, 0, 0, 0.5f, 8, 0.75f, 0.1875f, 0.625f},
        {"DN 35 class R", 35.0f, 3, 1, 0, 0, 0, 0.5f, 8, 0.75f, 0.1875f, 0.75f},
        // Lane 5/8 - 1/8 in reduction = 1/2 in.
        {"DN 35 reduced lane", 35.0f, 1, 1, 0, 0.125f, 0, 0.5f, 8, 0.75f, 0.1875f, 0.5f},
        // Longitudinal baffle 3/4 in + 1/8 in allowance = 7/8 in > 5/8 in.
        {"DN 35 long baffle", 35.0f, 1, 1, 0, 0, 0.75f, 0.5f, 8, 0.75f, 0.1875f, 0.875f},
        // A given lane of 0.3 in stands against the baffle rule.
        {"DN 35 given lane", 35.0f, 1, 1, 0.3f, 0, 0.75f, 0.5f, 8, 0.75f, 0.1875f, 0.3f},
        // DN 61: 5/8 in x 12, spacer 1 in (rod above 0.51 in), 5/16 in, lane 3/4 in.
        {"DN 61", 61.0f, 1, 1, 0, 0, 0, 0.625f, 12, 1.0f, 0.3125f, 0.75f},
    };
    for (const auto& c : cases) {
        for (float f : kUnits) {
            SCOPED_TRACE(testing::Message() << c.name << ", F " << f);
            fresh();
            ZTKS(comp::kLongitudinalBaffle) = c.plate * f;
            Call call;
            call.shell_id = c.shell_id;
            call.otl = c.shell_id - 0.5f;
            call.pitch = 2.0f;
            call.tema_class = c.tema_class;
            call.baffle_type = c.baffle_type;
            call.lane = c.lane;
            call.lane_reduction_in = c.lane_reduction_in;
            call.tie_rod_switch = 0.0f;
            call.run(f);
            const LayoutResultBlock& l = LAYOUT_RESULT;
            EXPECT_NEAR(l.tie_rod_diameter, c.rod * f, 1e-6f * f);
            EXPECT_EQ(l.tie_rod_count, c.count);
            EXPECT_NEAR(l.spacer_diameter, c.spacer * f, 1e-6f * f);
            EXPECT_NEAR(TUBE_LAYOUT.TieRodDia, c.rod * f, 1e-6f * f);
            EXPECT_NEAR(l.baffle_diameter, (c.shell_id - c.clearance) * f, 1e-5f * c.shell_id * f);
            EXPECT_NEAR(l.pass_lane_width, c.lane_width * f, 1e-6f * f);
            EXPECT_NEAR(COMPONENT_RECORD(145), c.lane_width * f, 1e-6f * f);
            EXPECT_GT(l.tube_count, 0);
            // Rods off the centreline are listed with their mirror.
            if (l.tie_rod_x(1) != 0.0f) {
                EXPECT_EQ(l.tie_rod_x(2), -l.tie_rod_x(1));
            }
        }
    }
}

// A given front pass-partition plate (input item 1146 or 1257) sits in the
// pass lane: the default lane widens to the plate with the class's clearance
// when that is wider. DN 35, class R: default 3/4 in; a 5/8 in plate needs
// 5/8 + 1/4 = 7/8 in. Class B: default 5/8 in; 5/8 + 1/8 = 3/4 in. A 3/8 in
// plate needs 3/8 + 1/4 = 5/8 in under class R: the 3/4 in default stands.
// A given lane of 0.3 in stands against the plate.
TEST_F(LayoutDriver, DefaultLaneTakesTheGivenPartitionPlate) {
    const struct {
        const char* name;
        float tema_class, lane, partition, lane_width;
    } cases[] = {
        {"class R, 5/8 in plate", 3, 0, 0.625f, 0.875f},
        {"class B, 5/8 in plate", 1, 0, 0.625f, 0.75f},
        {"class R, 3/8 in plate", 3, 0, 0.375f, 0.75f},
        {"class R, given lane", 3, 0.3f, 0.625f, 0.3f},
    };
    for (const auto& c : cases) {
        for (float f : kUnits) {
            SCOPED_TRACE(testing::Message() << c.name << ", F " << f);
            fresh();
            Call call;
            call.shell_id = 35.0f;
            call.otl = 34.5f;
            call.pitch = 2.0f;
            call.tema_class = c.tema_class;
            call.lane = c.lane;
            call.partition_plate = c.partition;
            call.run(f);
            EXPECT_NEAR(LAYOUT_RESULT.pass_lane_width, c.lane_width * f, 1e-6f * f);
        }
    }
}

// Given sizes replace the defaults: rods 0.3 in x 5, spacers 0.6 in,
// clearance 0.2 in, and a baffle OD that replaces shell ID - clearance.
// A negative tie-rod switch places none.
TEST_F(LayoutDriver, GivenTieRodsAndBaffle) {
    for (float f : kUnits) {
        SCOPED_TRACE(testing::Message() << "F " << f);
        fresh();
        Call call;
        call.tie_rod_switch = 0.0f;
        call.tie_rod_diameter = 0.3f;
        call.tie_rod_count = 5.0f;
        call.spacer_diameter = 0.6f;
        call.clearance = 0.2f;
        call.run(f);
        EXPECT_NEAR(LAYOUT_RESULT.tie_rod_diameter, 0.3f * f, 1e-6f * f);
        EXPECT_EQ(LAYOUT_RESULT.tie_rod_count, 5.0f);
        EXPECT_NEAR(LAYOUT_RESULT.spacer_diameter, 0.6f * f, 1e-6f * f);
        EXPECT_NEAR(LAYOUT_RESULT.baffle_diameter, 11.3f * f, 1e-5f * f);

        fresh();
        call.baffle_od = 11.0f;
        call.run(f);
        EXPECT_NEAR(LAYOUT_RESULT.baffle_diameter, 11.0f * f, 1e-5f * f);

        fresh();
        Call none;
        none.tie_rod_count = 5.0f;
        none.run(f);
        EXPECT_EQ(LAYOUT_RESULT.tie_rod_count, 0.0f);
        EXPECT_EQ(TUBE_LAYOUT.TieRodLocX(1), 0.0f);
        EXPECT_EQ(TUBE_LAYOUT.TieRodLocY(1), 0.0f);
    }
}

// The angle code after the cut orientation and the shell-nozzle
// arrangement (array 22 of slot 44), and its pitch pattern (P = 1):
// 30 deg PX P, PY 0.8660254 P, offset P/2; 60 deg PX 1.7320508 P, PY P/2;
// 90 deg PX = PY = P, no offset; 45 deg PY 0.7071068 P, PX 2 PY. With a cut
// at 45 degrees the 45-degree pattern stretches its lane pitch to whole row
// pitches: LP 1.25 -> 2 x 0.7071068 = 1.4142136.
TEST_F(LayoutDriver, AngleCodesAndPitchPattern) {
    const struct {
        const char* name;
        float angle_code, orientation, arrangement, pass_layout_type;
        int code;
        float px, py, po, lane_pitch;
    } cases[] = {
        {"30 deg, horizontal cut", 1, 1, 0, 0, 1, 1.0f, 0.8660254f, 0.5f, 1.25f},
        {"30 deg, vertical cut", 1, 2, 0, 0, 2, 1.7320508f, 0.5f, 0.8660254f, 1.25f},
        {"60 deg, vertical cut", 2, 2, 0, 0, 1, 1.0f, 0.8660254f, 0.5f, 1.25f},
        {"30 deg, nozzles at 90/270, type 3", 1, 1, 2, 3, 2, 1.7320508f, 0.5f, 0.8660254f, 1.25f},
        {"30 deg, nozzles at 90/270, vertical, type 3", 1, 2, 2, 3, 1, 1.0f, 0.8660254f, 0.5f, 1.25f},
        {"90 deg, horizontal cut", 3, 1, 0, 0, 3, 1.0f, 1.0f, 0.0f, 1.25f},
        {"90 deg, cut at 45 deg", 3, 3, 0, 0, 4, 1.4142136f, 0.7071068f, 0.7071068f, 1.4142136f},
        {"45 deg, horizontal cut", 4, 1, 0, 0, 4, 1.4142136f, 0.7071068f, 0.7071068f, 1.25f},
    };
    for (const auto& c : cases) {
        for (float f : kUnits) {
            SCOPED_TRACE(testing::Message() << c.name << ", F " << f);
            fresh();
            ZARR22(comp::kFrontPassPartition) = c.arrangement;
            Call call;
            call.angle_code = c.angle_code;
            call.orientation = c.orientation;
            call.pass_layout_type = c.pass_layout_type;
            call.run(f);
            EXPECT_EQ(LAYOUT_RESULT.layout_angle_code, static_cast<float>(c.code));
            EXPECT_NEAR(LAYOUT_RESULT.row_x_pitch, c.px * f, 1e-5f * f);
            EXPECT_NEAR(TUBE_LAYOUT.TubeToTubeXDist, c.px * f, 1e-5f * f);
            EXPECT_NEAR(LAYOUT_RESULT.row_pitch, c.py * f, 1e-5f * f);
            EXPECT_NEAR(LAYOUT_WORK.PO, c.po * f, 1e-5f * f);
            EXPECT_NEAR(LAYOUT_RESULT.lane_pitch, c.lane_pitch * f, 1e-5f * f);
            EXPECT_GT(LAYOUT_RESULT.tube_count, 0);
            EXPECT_EQ(LAYOUT_RESULT.requested_layout_angle_code, c.angle_code);
        }
    }
}

// Cut lines (D 11.5, R 5.75), distances from the centre:
// single, cut 0.25: R - D C = 2.875.
// double, cut 0.25: D C / 2 = 1.4375; table entry int(25 - 18.5) = 6 is 0.21:
//   5.75 - 11.5 x 0.21 = 3.335; a given outer cut 0.2 gives 5.75 - 2.3 = 3.45.
// triple, cut 0.15: 0.8625; entry int(15 - 8.5) = 6: band 0.17, outer 0.15:
//   line 4 = 5.75 - 1.725 = 4.025, middle (4.025 + 0.8625)/2 = 2.44375, lines
//   2 and 3 = 2.44375 -+ 11.5 x 0.17 / 2 = 1.46625, 3.42125.
// Baffle type 0 counts as single segmental, above 5 as type 4 (no lines).
TEST_F(LayoutDriver, CutLines) {
    const struct {
        float baffle_type, cut, second_cut;
        int count;
        std::vector<float> lines;
    } cases[] = {
        {1, 0.25f, 0, 1, {2.875f}},
        {2, 0.25f, 0, 2, {1.4375f, 3.335f}},
        {2, 0.25f, 0.2f, 2, {1.4375f, 3.45f}},
        {3, 0.15f, 0, 4, {0.8625f, 1.46625f, 3.42125f, 4.025f}},
        {0, 0.25f, 0, 1, {}},
        {4, 0.25f, 0, 0, {}},
        {7, 0.25f, 0, 0, {}},
    };
    for (const auto& c : cases) {
        for (float f : kUnits) {
            SCOPED_TRACE(testing::Message() << "baffle type " << c.baffle_type << ", F " << f);
            fresh();
            Call call;
            call.baffle_type = c.baffle_type;
            call.cut = c.cut;
            call.second_cut = c.second_cut;
            call.run(f);
            EXPECT_EQ(LAYOUT_WORK.NCUT, c.count);
            for (std::size_t k = 0; k < c.lines.size(); ++k)
                EXPECT_NEAR(LAYOUT_WORK.CUTLINE(static_cast<std::int64_t>(k) + 1), c.lines[k] * f, 1e-5f * f);
            EXPECT_GT(LAYOUT_RESULT.tube_count, 0);
        }
    }
}

// The lane pitch of the 45-degree pattern grows by row pitches up to the
// lane pitch; without a pitch it cannot get there: loop message 2002
// (loop 45, limit 10000 steps) and no rows. With a pitch no message.
TEST_F(LayoutDriver, LaneStretchWithoutPitch) {
    for (float f : kUnits) {
        for (float pitch : {1.0f, 0.0f}) {
            SCOPED_TRACE(testing::Message() << "pitch " << pitch << ", F " << f);
            fresh();
            new_case();
            Call call;
            call.angle_code = 3.0f;  // turned to 45 deg by the cut at 45 deg
            call.orientation = 3.0f;
            call.pitch = pitch;
            call.run(f);
            const bool stopped =
                case_lines().find("Message,Error;2002;38;45.000000; 0;10000.000000;") != std::string::npos;
            EXPECT_EQ(stopped, pitch == 0.0f) << case_lines();
            EXPECT_EQ(LAYOUT_RESULT.tube_count > 0, pitch > 0.0f);
        }
    }
}

// Tube-field area: shell ID 30, OTL 29 (RO 14.5), tubes 0.75 in, top
// tube-free distance 2.0 > G0 = 15 - 14.5 = 0.5: TOP = 15 - 2 - 0.375 =
// 12.625, d = 13.0, segment 14.5^2 acos(13/14.5) - 13 sqrt(14.5^2 - 13^2) =
// 12.984 in2; area 3.141593 x 14.5^2 = 660.520 - 12.984 = 647.536 in2.
// The full-height walk starts from the top limit: the top row lies at 12.625,
// so the top free height is 15 - 12.625 - 0.375 = 2.0. A distance within
// G0 (0.4) cuts nothing.
TEST_F(LayoutDriver, TubeFieldArea) {
    const struct {
        float top;
        float area;
    } cases[] = {{2.0f, 647.536f}, {0.4f, 660.520f}};
    for (const auto& c : cases) {
        for (float f : kUnits) {
            SCOPED_TRACE(testing::Message() << "top " << c.top << ", F " << f);
            fresh();
            Call call;
            call.shell_id = 30.0f;
            call.otl = 29.0f;
            call.top = c.top;
            call.run(f);
            EXPECT_NEAR(LAYOUT_RESULT.tube_field_area, c.area * f * f, 2e-6f * c.area * f * f);
            if (c.top == 2.0f) {
                EXPECT_NEAR(LAYOUT_WORK.TOP, 12.625f * f, 1e-5f * f);
                EXPECT_NEAR(LAYOUT_RESULT.top_free_height, 2.0f * f, 1e-4f * f);
            }
        }
    }
}

// Baffle type 5 keeps the tube field inside its cut: CUTLINE = 5.75 - 11.5 x
// 0.25 = 2.875, cut pair (-2.875, 2.875), centres within E = 2.875 - 0.375 -
// 0.125 = 2.375 of the axis across the cut. Both segments beyond d = 2.75:
// 5.575^2 acos(2.75/5.575) - 2.75 sqrt(5.575^2 - 2.75^2) = 19.452 in2; area
// 97.643 - 2 x 19.452 = 58.738 in2.
// Horizontal cut: rows -2 .. 2, n = int(H + 1.001) = 5, 6, 6 (H 4.8, 5.103,
// 5.2): 9 + 11 + 11 + 11 + 9 = 51 (the shifted attempts give 50 and 40);
// top free height 5.75 - 2 - 0.375 = 3.375.
// Vertical cut: |x| <= 2.375, rows -5 .. 5 of 5 tubes (3 at +-5, H 1.428):
// 51; the side limit of the call (0) takes 2.375.
TEST_F(LayoutDriver, BaffleTypeFiveKeepsTheFieldInsideTheCut) {
    for (float orientation : {1.0f, 2.0f}) {
        for (float f : kUnits) {
            SCOPED_TRACE(testing::Message() << "orientation " << orientation << ", F " << f);
            fresh();
            Call call;
            call.baffle_type = 5.0f;
            call.orientation = orientation;
            call.run(f);
            EXPECT_EQ(LAYOUT_RESULT.tube_count, 51);
            EXPECT_NEAR(LAYOUT_RESULT.tube_field_area, 58.738f * f * f, 1e-3f * f * f);
            EXPECT_NEAR(LAYOUT_RESULT.cut_positions(1, 1), -2.875f * f, 1e-5f * f);
            EXPECT_NEAR(LAYOUT_RESULT.cut_positions(2, 1), 2.875f * f, 1e-5f * f);
            if (orientation == 1.0f) {
                EXPECT_NEAR(LAYOUT_RESULT.top_free_height, 3.375f * f, 1e-5f * f);
                EXPECT_EQ(LAYOUT_RESULT.side_limit, 0.0f);
            } else {
                EXPECT_NEAR(LAYOUT_RESULT.side_limit, 2.375f * f, 1e-5f * f);
            }
        }
    }
}

// Outline of the 89-tube square layout (row ends XE = n - 1 = 1, 3, 4, 4,
// 5, 5, 5, 4, 4, 3, 1 at y = -5 .. 5): the half perimeter starts at 1 and
// climbs one unit a row, with 2 + 1 + 1 + 1 + 2 pitches of horizontal edge:
// 19, closed 2 (19 + 1) = 40 in; the half area sums dy times the narrower
// end: 1 + 3 + 4 + 4 + 5 + 5 + 4 + 4 + 3 + 1 = 34, whole 68 in2; ratio
// 4 x 68 / 40 = 6.8 in (SI 1016 mm, 43,870.9 mm2, 172.72 mm). Free heights
// 5.75 - 5 - 0.375 = 0.375 in at the top and the bottom.
// Bundle-record words: the last candidate (X = Y = 1/2, ten rows) sets the
// halves at five rows: 121 = -5 - 1 = -6, 122 = 5 + 1 = 6. Its cut, 2.875 in
// from the centre, snaps to the row at 2.5: Y1 = 2.5 - 1 = 1.5 (below
// OTL/4 = 2.7875), word 133 = 1.5; word 123 = int((2.25 - 0.5)/1) + 0.5 =
// 1.5. Words 124, 135 and 136 start at 0 whatever the record held: the row
// at 0 lies at or below them with the next row above, so 125 = 0, 135 = 0,
// 126 = word 123 = 1.5, 136 = 0.
TEST_F(LayoutDriver, OutlineAndBundleRecordWords) {
    for (float f : kUnits) {
        SCOPED_TRACE(testing::Message() << "F " << f);
        fresh();
        // What the tube-joint record leaves in these words.
        COMPONENT_RECORD(124) = 7.0f;
        COMPONENT_RECORD(125) = -3.0f;
        COMPONENT_RECORD(135) = 9.0f;
        COMPONENT_RECORD(136) = 9.0f;
        Call call;
        call.run(f);
        ASSERT_EQ(LAYOUT_RESULT.tube_count, 89);
        EXPECT_NEAR(COMPONENT_RECORD(147), 68.0f * f * f, 1e-4f * f * f);
        EXPECT_NEAR(COMPONENT_RECORD(148), 40.0f * f, 1e-4f * f);
        EXPECT_NEAR(COMPONENT_RECORD(143), 68.0f * f * f, 1e-4f * f * f);
        EXPECT_NEAR(COMPONENT_RECORD(144), 40.0f * f, 1e-4f * f);
        EXPECT_NEAR(LAYOUT_RESULT.outline_ratio, 6.8f * f, 1e-5f * f);
        EXPECT_NEAR(LAYOUT_RESULT.top_free_height, 0.375f * f, 1e-5f * f);
        EXPECT_NEAR(LAYOUT_RESULT.bottom_free_height, 0.375f * f, 1e-5f * f);

        EXPECT_NEAR(COMPONENT_RECORD(121), -6.0f * f, 1e-5f * f);
        EXPECT_NEAR(COMPONENT_RECORD(122), 6.0f * f, 1e-5f * f);
        EXPECT_NEAR(COMPONENT_RECORD(133), 1.5f * f, 1e-5f * f);
        EXPECT_NEAR(COMPONENT_RECORD(123), 1.5f * f, 1e-5f * f);
        EXPECT_EQ(COMPONENT_RECORD(124), 0.0f);
        EXPECT_EQ(COMPONENT_RECORD(125), 0.0f);
        EXPECT_EQ(COMPONENT_RECORD(135), 0.0f);
        EXPECT_NEAR(COMPONENT_RECORD(126), 1.5f * f, 1e-5f * f);
        EXPECT_EQ(COMPONENT_RECORD(136), 0.0f);
    }
}

// The 60-degree outline passes the inner rows of its zig-zag edge (P = 1,
// PX = 1.7320508): rows y 0, 0.5, 1, 1.5 with x-starts 0, 0.866, 0, 0.866
// and 3, 2, 3, 2 positions (ends 3.464, 2.598, 3.464, 2.598). The half
// perimeter starts at (2 x 3 - 2) P = 4; row 2 is inner (row 3 ends where
// row 1 does) and is passed by; row 3 adds dy 1 (area 1 x 3.464); row 4
// steps in by 0.866 over dy 0.5: edge sqrt(0.75 + 0.25) = 1, area 0.5 x
// 2.598 + 0.5 x 0.866 / 2 = 1.516. Closed with (2 x 2 - 1) P: perimeter
// 2 (6 + 3) = 18, area 2 x 4.980 = 9.959, ratio 4 x 9.959 / 18 = 2.2132.
TEST_F(LayoutDriver, SixtyDegreeOutline) {
    fresh();
    LayoutWorkBlock& w = LAYOUT_WORK;
    w.AC = 2;
    w.P = 1.0f;
    w.PX = 1.7320508f;
    w.TOL = 0.001f;
    LayoutResultBlock& l = LAYOUT_RESULT;
    const float x_start[] = {0.0f, 0.8660254f, 0.0f, 0.8660254f};
    const std::int32_t positions[] = {3, 2, 3, 2};
    for (int r = 1; r <= 4; ++r) {
        l.row_x_start(r) = x_start[r - 1];
        l.row_positions(r) = positions[r - 1];
        l.row_elevation(r) = 0.5f * static_cast<float>(r - 1);
    }
    l.row_count = 4;
    compute_bundle_statistics();
    EXPECT_NEAR(COMPONENT_RECORD(148), 18.0f, 1e-4f);
    EXPECT_NEAR(COMPONENT_RECORD(147), 9.9593f, 1e-3f);
    EXPECT_NEAR(l.outline_ratio, 2.2132f, 1e-3f);
    EXPECT_EQ(bundle_outline().perimeter, COMPONENT_RECORD(148));
}

// U-tube bundles (rear-head class 7), hand sums of pi x radius per tube:
// two passes bend across the horizontal lane at 0: upper rows y = 0.625 ..
// 4.625 with 11, 9, 9, 7, 5 tubes: pi (6.875 + 14.625 + 23.625 + 25.375 +
// 23.125) = pi x 93.625 = 294.132 in, largest radius 4.625.
// Four passes (type 1) bend across the vertical lane: columns x = 0.625 +
// (c - 1) held by 10, 10, 8, 8, 4 rows (half rows of 5, 5, 4, 4, 2
// positions, mirrored): pi (6.25 + 16.25 + 21 + 29 + 18.5) = pi x 91 =
// 285.885 in, largest radius 4.625.
// A minimum U-bend diameter of 2 in widens the two-pass lane to 2 - 0.75 =
// 1.25 in.
TEST_F(LayoutDriver, UBendStatistics) {
    const struct {
        float passes, pass_layout_type, u_bend;
        std::int64_t tubes;
        float length, radius, lane;
    } cases[] = {
        {2, 0, 0, 82, 294.1316f, 4.625f, 0.5f},
        {4, 1, 0, 80, 285.8849f, 4.625f, 0.5f},
        {2, 0, 2.0f, -1, -1.0f, -1.0f, 1.25f},
    };
    for (const auto& c : cases) {
        for (float f : kUnits) {
            SCOPED_TRACE(testing::Message() << c.passes << " passes, U-bend " << c.u_bend << ", F " << f);
            fresh();
            Call call;
            call.rear_head_class = 7.0f;
            call.passes = c.passes;
            call.pass_layout_type = c.pass_layout_type;
            call.u_bend = c.u_bend;
            call.run(f);
            EXPECT_NEAR(LAYOUT_RESULT.pass_lane_width, c.lane * f, 1e-5f * f);
            if (c.tubes < 0) continue;
            EXPECT_EQ(LAYOUT_RESULT.tube_count, c.tubes);
            EXPECT_NEAR(LAYOUT_RESULT.u_bend_length, c.length * f, 2e-6f * c.length * f);
            EXPECT_NEAR(LAYOUT_RESULT.largest_u_bend_radius, c.radius * f, 1e-5f * f);
        }
    }
}

// A layout without rows (tubes wider than the outer tube limit) leaves the
// bundle figures as they were; the closing stage still writes the lane.
TEST_F(LayoutDriver, LayoutWithoutRows) {
    for (float f : kUnits) {
        SCOPED_TRACE(testing::Message() << "F " << f);
        fresh();
        LAYOUT_RESULT.top_free_height = 0.9f;
        LAYOUT_RESULT.outline_ratio = 3.0f;
        COMPONENT_RECORD(147) = 11.0f;
        Call call;
        call.otl = 0.5f;
        call.run(f);
        EXPECT_EQ(LAYOUT_RESULT.tube_count, 0);
        EXPECT_EQ(LAYOUT_RESULT.row_count, 0);
        EXPECT_EQ(LAYOUT_RESULT.top_free_height, 0.9f);
        EXPECT_EQ(LAYOUT_RESULT.outline_ratio, 3.0f);
        EXPECT_EQ(COMPONENT_RECORD(147), 11.0f);
        EXPECT_NEAR(COMPONENT_RECORD(145), 0.5f * f, 1e-6f * f);
        EXPECT_EQ(TUBE_GRID.OCCUPIED_TOTAL, 0);
    }
}

// Calls that never finish a layout: an angle code outside 1..4 skips the
// search; a row of more than 200 positions in its half (pitch 0.025 in,
// tubes 0.02 in: the rows near the centre hold 223) ends it early. Neither
// fills the grid, both run the closing stage (lane word), and the tie-rod
// lists that the host supplied (flag 1) are replaced by the layout's, here
// still empty. A search that ends normally keeps the host's list.
TEST_F(LayoutDriver, SearchSkippedOrEndedEarly) {
    const struct {
        const char* name;
        float angle_code, tube_od, pitch;
        bool finished;
    } cases[] = {
        {"angle code 5", 5, 0.75f, 1.0f, false},
        {"row beyond 200 positions", 3, 0.02f, 0.025f, false},
        {"normal end", 3, 0.75f, 1.0f, true},
    };
    for (const auto& c : cases) {
        for (float f : kUnits) {
            SCOPED_TRACE(testing::Message() << c.name << ", F " << f);
            fresh();
            TUBE_LAYOUT.host_layout_flag = 1;
            TUBE_LAYOUT.TieRodLocX(1) = 2.0f * f;
            TUBE_LAYOUT.TieRodLocY(1) = -1.0f * f;
            Call call;
            call.angle_code = c.angle_code;
            call.tube_od = c.tube_od;
            call.pitch = c.pitch;
            call.run(f);
            EXPECT_NEAR(COMPONENT_RECORD(145), 0.5f * f, 1e-6f * f);
            if (c.finished) {
                EXPECT_EQ(LAYOUT_RESULT.tube_count, 89);
                EXPECT_EQ(TUBE_GRID.OCCUPIED_TOTAL, 89);
                EXPECT_EQ(TUBE_LAYOUT.TieRodLocX(1), 2.0f * f);
                EXPECT_EQ(LAYOUT_RESULT.tie_rod_x(1), 2.0f * f);
            } else {
                EXPECT_EQ(LAYOUT_RESULT.tube_count, 0);
                EXPECT_EQ(TUBE_GRID.OCCUPIED_TOTAL, 0);
                EXPECT_EQ(TUBE_LAYOUT.TieRodLocX(1), 0.0f);
                EXPECT_EQ(TUBE_LAYOUT.TieRodLocY(1), 0.0f);
            }
        }
    }
}

}  // namespace
