#include "tubesheets/asme/uhx_trial_state.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>

#include "common/component_master.h"
#include "common/copy_changed.h"
#include "common/component_store.h"
#include "common/conical_channel_results.h"
#include "common/flange_input.h"
#include "common/load_case_component_data.h"
#include "common/operating_case_table.h"
#include "common/run_reset.h"
#include "common/ring_results.h"
#include "common/run_control.h"
#include "common/thick_joint_summary.h"
#include "common/ts_diffexp.h"
#include "common/ts_metal_temp.h"
#include "common/tube_joint.h"
#include "common/tube_layout.h"
#include "common/tubesheet_flange_link.h"
#include "common/tubesheet_results.h"
#include "common/two_diameter_shell_data.h"
#include "materials/material_result.h"
#include "tubesheets/asme/chart_curve.h"
#include "tubesheets/asme/two_diameter_shell.h"
#include "tubesheets/asme/uhx_fixed_blocks.h"

namespace {

struct Region {
    void* at;
    std::size_t size;
};

template <class Block>
Region region(Block& block) {
    static_assert(std::is_trivially_copyable_v<Block>);
    return {static_cast<void*>(&block), sizeof(Block)};
}

// The case store from its first table on: the snapshots and cone terms
// before it are kept by parts.
Region case_store_tables() {
    static_assert(std::is_trivially_copyable_v<UhxCaseStoreBlock>);
    auto* const whole = reinterpret_cast<unsigned char*>(&UHX_CASE_STORE);
    auto* const tables = reinterpret_cast<unsigned char*>(&UHX_CASE_STORE.store_1_20);
    return {tables, sizeof(UhxCaseStoreBlock) - static_cast<std::size_t>(tables - whole)};
}

// Every block the analysis writes, the blocks of its own and those of the
// records, tables and results it fills for the report and the later checks,
// but for the case snapshots, kept by parts below, the load-case results,
// put back only after their writers ran (below), and the save copy of the
// result tables, which a trial does not write.
//
// Not the input items (RAW_INPUT_BLOCK, 120 kB), which no trial writes: they
// are written by the interface reader, the input assignment and the run
// set-up, and past those only by the drivers and designs that run around
// the analysis (calculation driver's tubesheet step, quick design, general
// defaults' clearing option, body-flange corrosion, tubesheet driver's shell
// check, the bellows design's type switch, the U-tube rating and welds, the
// nozzle load routines), none of which the analysis or the rating's trial
// step calls. A new writer that a trial reaches must put the block back in
// this list.
const std::array<Region, 31>& regions() {
    static const std::array<Region, 31> list = {
        region(COMPONENT_MASTER),         region(RUN_CONTROL_BLOCK),
        region(TS_COM_INPUT),             region(TS_COM_SECONDARY_FLAG),
        region(JOINT_LOAD_LIMITS_BLOCK),  region(TUBE_JOINT_DATA_BLOCK),
        region(TS_METAL_TEMP_DATA),       region(TUBESHEET_SIDE_RESULTS_BLOCK),
        region(TUBESHEET_THERMAL_DATA_BLOCK), region(THICK_JOINT_SUMMARY),
        region(UHX_RESULT_TABLES),        case_store_tables(),
        region(UHX_SHELL_PARTS),          region(UHX_CASE_TABLE),
        region(UHX_FAIL_BLOCK),           region(UHX_FIXED_WORK),
        region(RING_RESULTS_BLOCK),       region(JUNCTION_LOADS),
        region(KETTLE_GEOMETRY),          region(RING_CASE_TABLE_BLOCK),
        region(COMPONENT_RECORD_BLOCK),   region(COMPONENT_WORKAREA_BLOCK),
        region(TWO_DIAMETER_SHELL_BLOCK), region(TS_DIFFEXP_BLOCK),
        region(OPERATING_CASE_TABLE),     region(FLANGE_INPUT_BLOCK),
        region(LAYOUT_RESULT),            region(CONICAL_CHANNEL_RESULTS_BLOCK),
        region(MATERIAL_RESULT),          region(TUBESHEET_FLANGE_LINK_BLOCK),
        region(TSCURVE_CHART),
    };
    return list;
}

std::size_t regions_size() {
    std::size_t total = 0;
    for (const Region& r : regions()) total += r.size;
    return total;
}

// The parts (of one size) of an array of a block: each kept as it was at the
// save on its first change after it (packed in the order of those changes),
// and the list of those changed since the last restore.
class KeptParts {
public:
    KeptParts(std::size_t count, std::size_t size) : count_(count), size_(size) {}

    // The parts begin at `first`; nothing is kept yet.
    void start(void* first) {
        first_ = static_cast<unsigned char*>(first);
        if (!slot_) {
            slot_ = std::make_unique<int[]>(count_);
            changed_ = std::make_unique<bool[]>(count_);
            changed_list_ = std::make_unique<std::size_t[]>(count_);
            // Not zeroed: a part is written before it is read.
            kept_ = std::make_unique_for_overwrite<unsigned char[]>(count_ * size_);
        }
        std::fill_n(slot_.get(), count_, -1);
        std::fill_n(changed_.get(), count_, false);
        kept_count_ = changed_count_ = 0;
    }

    // Part `part` (from 0) is about to be written.
    void changing(std::size_t part) {
        if (changed_[part]) return;
        changed_[part] = true;
        changed_list_[changed_count_++] = part;
        int& slot = slot_[part];
        if (slot >= 0) return;
        slot = static_cast<int>(kept_count_++);
        std::memcpy(kept(slot), first_ + part * size_, size_);
    }

    void put_back() {
        for (std::size_t i = 0; i < changed_count_; ++i) {
            const std::size_t part = changed_list_[i];
            changed_[part] = false;
            std::memcpy(first_ + part * size_, kept(slot_[part]), size_);
        }
        changed_count_ = 0;
    }

private:
    unsigned char* kept(int slot) { return kept_.get() + static_cast<std::size_t>(slot) * size_; }

    std::size_t count_, size_;
    unsigned char* first_ = nullptr;
    std::unique_ptr<int[]> slot_;  // where a part is kept, -1 while it is not
    std::unique_ptr<bool[]> changed_;
    std::unique_ptr<std::size_t[]> changed_list_;
    std::unique_ptr<unsigned char[]> kept_;
    std::size_t kept_count_ = 0, changed_count_ = 0;
};

static_assert(std::is_trivially_copyable_v<LoadCaseResultsBlock>);
static_assert(sizeof(UhxCaseStoreBlock::snapshot) == kUhxSnapshots * sizeof(Array1<float, kUhxSnapshotWords>));
static_assert(sizeof(UhxCaseStoreBlock::cone_terms) == kUhxSnapshots * sizeof(Array1<float, kUhxConeCaseTerms>));

struct Saved {
    bool keeping = false;  // a state is saved: restores put it back
    bool filled = false;   // `bytes` holds a copy of the regions (of an earlier save)
    std::unique_ptr<unsigned char[]> bytes;
    KeptParts snapshots{kUhxSnapshots, sizeof(Array1<float, kUhxSnapshotWords>)};
    KeptParts cone_terms{kUhxSnapshots, sizeof(Array1<float, kUhxConeCaseTerms>)};
    // The load-case results (40 kB) are written only by the routines that
    // count their writes (TS_COM_RESULTS_WRITES): kept whole, and compared
    // and put back only when a write came after the save or the last restore.
    std::unique_ptr<LoadCaseResultsBlock> load_case_results;
    std::uint64_t load_case_writes = 0;
};
Saved g_saved;

// A run that stopped inside a rating leaves nothing saved for the next.
const RunReset reset_saved_state{[] { g_saved.keeping = false; }};

}  // namespace

UhxFixedState::~UhxFixedState() { g_saved.keeping = false; }

void UhxFixedState::save() {
    if (!g_saved.bytes) g_saved.bytes = std::make_unique_for_overwrite<unsigned char[]>(regions_size());
    std::size_t at = 0;
    for (const Region& r : regions()) {
        // A buffer of an earlier save is rewritten where it differs only.
        if (g_saved.filled) copy_changed(g_saved.bytes.get() + at, r.at, r.size);
        else std::memcpy(g_saved.bytes.get() + at, r.at, r.size);
        at += r.size;
    }
    if (!g_saved.load_case_results) g_saved.load_case_results = std::make_unique<LoadCaseResultsBlock>();
    if (g_saved.load_case_writes != TS_COM_RESULTS_WRITES || !g_saved.filled)
        copy_changed(g_saved.load_case_results.get(), &TS_COM_RESULTS, sizeof(LoadCaseResultsBlock));
    g_saved.load_case_writes = TS_COM_RESULTS_WRITES;
    g_saved.filled = true;
    g_saved.snapshots.start(UHX_CASE_STORE.snapshot.begin());
    g_saved.cone_terms.start(UHX_CASE_STORE.cone_terms.begin());
    g_saved.keeping = true;
}

void UhxFixedState::restore() const {
    if (!g_saved.keeping) return;
    std::size_t at = 0;
    for (const Region& r : regions()) {
        copy_changed(r.at, g_saved.bytes.get() + at, r.size);
        at += r.size;
    }
    if (g_saved.load_case_writes != TS_COM_RESULTS_WRITES) {
        copy_changed(&TS_COM_RESULTS, g_saved.load_case_results.get(), sizeof(LoadCaseResultsBlock));
        g_saved.load_case_writes = TS_COM_RESULTS_WRITES;
    }
    g_saved.snapshots.put_back();
    g_saved.cone_terms.put_back();
}

void uhx_case_snapshot_changing(std::int64_t index) {
    if (!g_saved.keeping) return;
    const auto part = static_cast<std::size_t>(index - 1);
    g_saved.snapshots.changing(part);
    g_saved.cone_terms.changing(part);
}

// Both copies write only the stretches that changed: a pass changes few of
// the tables between one copy and the next. While a state is kept the runs
// are the rating's trials, main runs, whose copy only an allowable-pressure
// run would read: none runs then, and the copy stays the design run's.
void uhx_save_results() {
    static_assert(std::is_trivially_copyable_v<UhxCaseTable>);
    if (g_saved.keeping) return;
    copy_changed(UHX_RESULT_SAVE.tables, UHX_RESULT_TABLES.tables, sizeof(UhxCaseTable) * kUhxSavedTables);
}

void uhx_restore_results() {
    copy_changed(UHX_RESULT_TABLES.tables, UHX_RESULT_SAVE.tables, sizeof(UhxCaseTable) * kUhxSavedTables);
}
