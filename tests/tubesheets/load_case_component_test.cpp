// The exchange with the tubesheet load-case component: what is handed over,
// what is read back in scalar and list mode, and what happens when the
// component cannot be created or answers more or fewer items than the
// tables hold.
#include <cmath>
#include <string>

#include "common/fixed_array.h"
#include "load_case_fixture.h"
#include "tubesheets/shared/load_case_component.h"

using namespace load_case_test;

namespace {

// Two items of a US run, results in psi.
const char* const kTwoItems =
    "# two items\n"
    "scalar: 152000.5\n"
    "item: 2 | Pressure only | Outer K, shell side | 45000 1000 2000 -500 300 0.1 7 65000 9 10\n"
    "ITEM: 5 | Thermal | Inner K, 0.333333333 | 1, 2, 3, 4, 5, 6, 7, 8, 9, 0.333333333333\n";

// Inputs 1..21 of a distinct value each, so the order of the hand-over shows.
void fill_inputs() {
    LoadCaseInputBlock& in = TS_COM_INPUT;
    in.shell_inside_diameter = 1.5;
    in.inner_knuckle_radius = 2.5;
    in.outer_knuckle_radius = 3.5;
    in.joint_inside_diameter = 4.5;
    in.joint_thickness = 5.5;
    in.outer_extension = 6.5;
    in.shell_length = 7.5;
    in.shell_modulus = 8.5;
    in.joint_material_value = 9.5;
    in.outer_element_thickness = 10.5;
    in.shell_thickness = 11.5;
    in.inner_flange_length = 12.5;
    in.outer_flange_length = 13.5;
    in.load_case_8 = 14.5;
    in.load_case_2 = 15.5;
    in.shell_pressure = 16.5;
    in.reserved = 0;
    in.load_case_1 = 18.5;
    in.list_flag = 1;
    in.run_selector = 0;  // the driver sets 2
    in.joint_corrosion = 21.5;
}

}  // namespace

class LoadCaseComponent : public LoadCaseRun {};

// Scalar mode: the 21 inputs reach the component in their order and types;
// the scalar and the count come back; no item is read.
TEST_F(LoadCaseComponent, ScalarModeHandsOverTheInputsAndReadsNoItem) {
    answers(kTwoItems);
    fill_inputs();
    B_TSCOMCALC(1, 1);

    EXPECT_EQ(TS_COM_INPUT.scalar, 152000.5);
    EXPECT_EQ(TS_COM_RESULTS.count, 2.0f);
    EXPECT_EQ(TS_COM_INPUT.run_selector, 2);
    ASSERT_EQ(load_case_server_put_count(), 21);
    for (std::int32_t k = 1; k <= 21; ++k) {
        SCOPED_TRACE(k);
        const LoadCasePut p = load_case_server_put_record(k);
        EXPECT_EQ(p.input, k);
        EXPECT_EQ(p.status, kLoadCaseOk);
        if (k == 17 || k == 20) {
            EXPECT_EQ(p.type, kLoadCaseInt32);
            EXPECT_EQ(p.integer, k == 20 ? 2 : 0);
        } else if (k == 19) {
            EXPECT_EQ(p.type, kLoadCaseInt64);
            EXPECT_EQ(p.integer, 1);
        } else {
            EXPECT_EQ(p.type, kLoadCaseReal);
            EXPECT_EQ(p.real, k + 0.5);
        }
    }
    EXPECT_EQ(load_case_server_runs(), 1);
    EXPECT_EQ(TS_COM_STATE.use_count, 1);
    EXPECT_EQ(TS_COM_STATE.diagnostics(1), 0);
    EXPECT_EQ(TS_COM_STATE.diagnostics(2), 0);
    // The tables are untouched.
    EXPECT_EQ(TS_COM_RESULTS.kind(1), 0);
    EXPECT_TRUE(TS_COM_RESULTS.title2(1).is_blank());
    EXPECT_EQ(TS_COM_RESULTS.result(1)(1, 1), 0.0f);
    EXPECT_EQ(TS_COM_RESULTS.side_count(1), 0);
    EXPECT_EQ(count("Message,"), 0) << message_lines();
}

// List mode copies kinds, titles (cut or padded to 60) and results (rounded
// to float) to (side, item); the other side is left alone.
TEST_F(LoadCaseComponent, ListModeCopiesTheItemsToTheirSide) {
    const std::string long_title(70, 'x');
    answers("scalar: 1\n"
            "item: 2 | " + long_title + " | Outer K, shell side | 45000 1000 2000 -500 300 0.1 7 65000 9 10\n"
            "item: 5 | Thermal | Inner K | 1 2 3 4 5 6 7 8 9 0.333333333333\n");
    TS_COM_RESULTS.result(1)(1, 1) = 123.0f;  // side 1 of an earlier call
    B_TSCOMCALC(2, 0);

    LoadCaseResultsBlock& b = TS_COM_RESULTS;
    EXPECT_EQ(b.count, 2.0f);
    EXPECT_EQ(b.side_count(2), 2);
    EXPECT_EQ(b.kind(1), 2);
    EXPECT_EQ(b.kind(2), 5);
    EXPECT_EQ(b.title1(1).view(), std::string(60, 'x'));
    EXPECT_EQ(b.title2(1).view(), "Outer K, shell side" + std::string(41, ' '));
    EXPECT_EQ(b.title1(2), "Thermal");
    const float item1[10] = {45000, 1000, 2000, -500, 300, 0.1f, 7, 65000, 9, 10};
    for (int r = 1; r <= 10; ++r) EXPECT_EQ(b.result(r)(2, 1), item1[r - 1]) << r;
    // 0.333333333333 arrives as a double and is kept as the nearest float.
    EXPECT_EQ(b.result(10)(2, 2), static_cast<float>(0.333333333333));
    EXPECT_EQ(b.result(1)(1, 1), 123.0f);
    EXPECT_EQ(b.result(1)(2, 3), 0.0f);
}

// Each list-mode call clears its side first: a second call with fewer items
// leaves nothing of the first beyond its count.
TEST_F(LoadCaseComponent, ListModeClearsItsSideBeforeReading) {
    answers(kTwoItems, "first.txt");
    B_TSCOMCALC(1, 0);
    EXPECT_EQ(TS_COM_RESULTS.result(8)(1, 1), 65000.0f);
    B_TSCOMCLOSE();
    answers("item: 1 | Design | Shell | 10 20 30 40 50 60 70 80 90 100\n", "second.txt");
    B_TSCOMCALC(1, 0);
    EXPECT_EQ(TS_COM_RESULTS.side_count(1), 1);
    EXPECT_EQ(TS_COM_RESULTS.count, 1.0f);
    EXPECT_EQ(TS_COM_RESULTS.result(1)(1, 1), 10.0f);
    for (int r = 1; r <= 10; ++r) EXPECT_EQ(TS_COM_RESULTS.result(r)(1, 2), 0.0f) << r;
    // The scalar of a file without one is 0.
    EXPECT_EQ(TS_COM_INPUT.scalar, 0.0);
}

// Count 0: message 896 once for component 117, whatever the mode, and the
// caller's component number comes back.
TEST_F(LoadCaseComponent, NoItemsRecord896OnceForTheJoint) {
    answers("scalar: 2500\n");
    CURRENT_COMPONENT() = 11.0f;
    B_TSCOMCALC(1, 1);
    B_TSCOMCALC(2, 1);
    B_TSCOMCALC(1, 0);
    B_TSCOMCALC(2, 0);
    EXPECT_EQ(CURRENT_COMPONENT(), 11.0f);
    EXPECT_EQ(count(joint_warning(msg::kLoadCaseNoItems, 0, 0)), 1) << message_lines();
    EXPECT_EQ(count("Message,"), 1) << message_lines();
    EXPECT_EQ(TS_COM_INPUT.scalar, 2500.0);
    EXPECT_EQ(TS_COM_RESULTS.side_count(1), 0);
    // One component serves all four calls.
    EXPECT_EQ(load_case_server_creations(), 1);
    EXPECT_EQ(load_case_server_runs(), 4);
}

// A component that cannot be created: nothing is handed over, each call
// counts a failed creation and a hand-over without a component, count and
// scalar are 0 for the call (not an earlier call's), and 896 follows.
TEST_F(LoadCaseComponent, NoComponentHandsNothingOverAndAnswersZero) {
    const struct {
        const char* name;
        const char* file;  // answer file text; nullptr: no file named
        std::int32_t status;
    } cases[] = {
        {"not registered", nullptr, kLoadCaseClassNotRegistered},
        {"answers unreadable", "item: 2 | only | two fields\n", kLoadCaseServerFailed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reset_run_state();
        fresh_messages();
        load_case_server_forget();
        platform_settings()->load_case_answers[0] = '\0';
        if (c.file != nullptr) answers(c.file);
        // What an earlier call left.
        TS_COM_INPUT.scalar = 99.0;
        TS_COM_RESULTS.count = 7.0f;
        CURRENT_COMPONENT() = 1.0f;
        B_TSCOMCALC(1, 1);
        EXPECT_EQ(TS_COM_STATE.creation_status, c.status);
        EXPECT_EQ(TS_COM_STATE.use_count, 0);
        EXPECT_EQ(TS_COM_STATE.diagnostics(1), 2);
        EXPECT_EQ(TS_COM_INPUT.scalar, 0.0);
        EXPECT_EQ(TS_COM_RESULTS.count, 0.0f);
        B_TSCOMCALC(1, 0);
        EXPECT_EQ(TS_COM_STATE.diagnostics(1), 4);
        EXPECT_EQ(load_case_server_put_count(), 0);
        EXPECT_EQ(load_case_server_runs(), 0);
        EXPECT_EQ(load_case_server_live(), 0);
        EXPECT_EQ(count(joint_warning(msg::kLoadCaseNoItems, 0, 0)), 1) << message_lines();
        EXPECT_EQ(CURRENT_COMPONENT(), 1.0f);
    }
    // The unreadable file is named on the console.
    bool named = false;
    for (const std::string& line : host_texts(HOST_CONSOLE)) named = named || line.find("line 1") != std::string::npos;
    EXPECT_TRUE(named);
}

// 52 items reported: the first 50 are read, the count kept is 50, and a
// warning for the joint carries the count reported.
TEST_F(LoadCaseComponent, MoreItemsThanTheTablesHold) {
    std::string text;
    for (int i = 1; i <= 52; ++i)
        text += "item: 1 | Item | Shell | " + std::to_string(i) + " 0 0 0 0 0 0 0 0 0\n";
    answers(text);
    const std::int64_t faults = index_fault_count();
    B_TSCOMCALC(1, 0);
    EXPECT_EQ(TS_COM_RESULTS.count, 50.0f);
    EXPECT_EQ(TS_COM_RESULTS.side_count(1), 50);
    EXPECT_EQ(TS_COM_RESULTS.result(1)(1, 50), 50.0f);
    EXPECT_EQ(index_fault_count(), faults);
    EXPECT_EQ(count(joint_warning(load_case::kItemsBeyondTables, 52, 50)), 1) << message_lines();
    EXPECT_EQ(count(joint_warning(msg::kLoadCaseNoItems)), 0);
}

// Creation and release: one component at a time, released once; a run
// releases a component an earlier run still held.
TEST_F(LoadCaseComponent, OpenAndCloseKeepOneComponent) {
    answers(kTwoItems);
    B_TSCOMOPEN();
    B_TSCOMOPEN();
    EXPECT_EQ(load_case_server_creations(), 1);
    EXPECT_EQ(load_case_server_live(), 1);
    EXPECT_EQ(TS_COM_STATE.creation_status, kLoadCaseOk);
    B_TSCOMCLOSE();
    EXPECT_EQ(TS_COM_STATE.use_count, 0);
    EXPECT_EQ(TS_COM_STATE.component, nullptr);
    EXPECT_EQ(TS_COM_STATE.release_result, 0u);
    EXPECT_EQ(load_case_server_live(), 0);
    B_TSCOMCLOSE();  // nothing held: nothing happens
    EXPECT_EQ(load_case_server_live(), 0);

    // The fixed-tubesheet analysis creates it again through its first hand-over.
    B_TSCOMCALC(1, 1);
    EXPECT_EQ(load_case_server_live(), 1);
    reset_run_state();
    EXPECT_EQ(load_case_server_live(), 0);
    EXPECT_EQ(TS_COM_STATE.use_count, 0);
}

// Reading operations without a component change nothing.
TEST_F(LoadCaseComponent, ReadingWithoutAComponentChangesNothing) {
    std::int64_t status = 5, count = 9;
    double value = 1.25;
    std::int32_t kind = 3;
    FixedText<60> title("kept");
    B_TSCOMRUN(status);
    B_TSCOMCNT(count, status);
    B_TSCOMSCAL(value, status);
    B_TSCOMKIND(1, kind, status);
    B_TSCOMTIT2(1, title, status);
    B_TSCOMR07(1, value, status);
    EXPECT_EQ(status, 5);
    EXPECT_EQ(count, 9);
    EXPECT_EQ(value, 1.25);
    EXPECT_EQ(kind, 3);
    EXPECT_EQ(title, "kept");
}

// The stand-in: identifiers, typed inputs and items outside the list.
TEST_F(LoadCaseComponent, StandInRefusesWhatItDoesNotKnow) {
    answers(kTwoItems);
    LoadCaseServer* c = nullptr;
    EXPECT_EQ(load_case_server_create("{00000000-0000-0000-0000-000000000000}", kLoadCaseInterfaceId, &c),
              kLoadCaseClassNotRegistered);
    EXPECT_EQ(c, nullptr);
    EXPECT_EQ(load_case_server_create(kLoadCaseClassId, "{00000000-0000-0000-0000-000000000000}", &c),
              kLoadCaseNoInterface);
    ASSERT_EQ(load_case_server_create(kLoadCaseClassId, kLoadCaseInterfaceId, &c), kLoadCaseOk);
    EXPECT_EQ(load_case_server_put_real(c, 17, 0.0), kLoadCaseInvalidArgument);  // 17 is a 32-bit integer
    EXPECT_EQ(load_case_server_put_int64(c, 20, 2), kLoadCaseInvalidArgument);  // 20 as well
    EXPECT_EQ(load_case_server_put_real(c, 22, 0.0), kLoadCaseInvalidArgument);
    EXPECT_EQ(load_case_server_put_int64(c, 19, 1), kLoadCaseOk);
    double v = -1;
    EXPECT_EQ(load_case_server_result(c, 3, 1, &v), kLoadCaseInvalidArgument);  // two items
    EXPECT_EQ(load_case_server_result(c, 1, 11, &v), kLoadCaseInvalidArgument);
    EXPECT_EQ(v, -1.0);
    EXPECT_EQ(load_case_server_result(c, 2, 10, &v), kLoadCaseOk);
    EXPECT_EQ(v, 0.333333333333);
    EXPECT_EQ(load_case_server_release(c), 0u);
}
