// The engine's side of the tubesheet load-case component, the host's
// in-process server that analyses the thick shell expansion joint of a
// fixed-tubesheet exchanger for its load cases: creating and releasing it,
// handing it the 21 inputs of TS_COM_INPUT, running it, and copying its
// scalar (the joint's axial spring rate) and its result items into
// TS_COM_RESULTS (common/load_case_component_data.h).
//
// The engine never initialises COM; the component lives on the host's
// calling thread. Values pass unconverted, in the run's units.
#pragma once

#include <cstdint>

#include "services/message_recorder.h"

#include "common/fixed_array.h"
#include "common/fixed_text.h"

struct LoadCaseServer;

// The component as the engine holds it. The run reset releases a component
// still held, so every run creates its own.
struct LoadCaseComponentState {
    std::int64_t use_count = 0;            // 1 while the component is held
    LoadCaseServer* component = nullptr;
    std::int32_t creation_status = 0;      // status of the last creation
    std::uint32_t release_result = 0;      // references left after the last release
    // 1: failed creations and hand-overs tried without a component;
    // 2: input values the component refused; 3: the run's own status word.
    Array1<std::int32_t, 3> diagnostics;
    Array1<std::int32_t, 21> put_status;   // status of each input's hand-over
};
extern LoadCaseComponentState TS_COM_STATE;

namespace load_case {
// Warning (component 117): the component reported more result items than the
// 50 the tables hold; the first 50 are read. First value: the count
// reported; second value: 50.
constexpr std::int64_t kItemsBeyondTables = msg::kLoadCaseItemsBeyondTables;
}  // namespace load_case

// Creates the component when none is held; a failure counts in
// diagnostic word 1.
void B_TSCOMOPEN();
// Releases the component when one is held.
void B_TSCOMCLOSE();
// Hands the 21 inputs to the component in their order (creating it first
// when none is held); without a component nothing is handed over and
// diagnostic word 1 counts the attempt.
void B_TSCOMPUT();

// Reading operations: without a component each does nothing (its outputs and
// status untouched); otherwise the component's status comes back in `status`.
void B_TSCOMRUN(std::int64_t& status);
void B_TSCOMCNT(std::int64_t& count, std::int64_t& status);
void B_TSCOMSCAL(double& value, std::int64_t& status);
void B_TSCOMKIND(std::int64_t item, std::int32_t& kind, std::int64_t& status);
// The title of the item, cut at 60 characters or padded with blanks.
void B_TSCOMTIT1(std::int64_t item, FixedText<60>& text, std::int64_t& status);
void B_TSCOMTIT2(std::int64_t item, FixedText<60>& text, std::int64_t& status);
void B_TSCOMR01(std::int64_t item, double& value, std::int64_t& status);
void B_TSCOMR02(std::int64_t item, double& value, std::int64_t& status);
void B_TSCOMR03(std::int64_t item, double& value, std::int64_t& status);
void B_TSCOMR04(std::int64_t item, double& value, std::int64_t& status);
void B_TSCOMR05(std::int64_t item, double& value, std::int64_t& status);
void B_TSCOMR06(std::int64_t item, double& value, std::int64_t& status);
void B_TSCOMR07(std::int64_t item, double& value, std::int64_t& status);
void B_TSCOMR08(std::int64_t item, double& value, std::int64_t& status);
void B_TSCOMR09(std::int64_t item, double& value, std::int64_t& status);
void B_TSCOMR10(std::int64_t item, double& value, std::int64_t& status);

// One exchange with the component for `side` (1 corroded, 2 uncorroded):
// sets input 20 to 2, hands the inputs over, runs it, and takes its item
// count into TS_COM_RESULTS.count and its scalar into TS_COM_INPUT.scalar
// (both 0 when the component answers nothing; a count of 0 records message
// 896 for component 117). `mode` 1 stops there; any other mode then clears
// the side's result entries and reads the side's items (at most 50).
void B_TSCOMCALC(std::int64_t side, std::int64_t mode);
