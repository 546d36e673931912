#include "tubesheets/asme/uhx_trial_state.h"

#include <array>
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
#include "common/raw_input.h"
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

// Every block the analysis writes, the blocks of its own and those of the
// records, tables and results it fills for the report and the later checks.
const std::array<Region, 34>& regions() {
    static const std::array<Region, 34> list = {
        region(COMPONENT_MASTER),         region(RUN_CONTROL_BLOCK),
        region(RAW_INPUT_BLOCK),          region(TS_COM_INPUT),
        region(TS_COM_RESULTS),           region(TS_COM_SECONDARY_FLAG),
        region(JOINT_LOAD_LIMITS_BLOCK),  region(TUBE_JOINT_DATA_BLOCK),
        region(TS_METAL_TEMP_DATA),       region(TUBESHEET_SIDE_RESULTS_BLOCK),
        region(TUBESHEET_THERMAL_DATA_BLOCK), region(THICK_JOINT_SUMMARY),
        region(UHX_RESULT_TABLES),        region(UHX_RESULT_SAVE),
        region(UHX_CASE_STORE),           region(UHX_SHELL_PARTS),
        region(UHX_CASE_TABLE),           region(UHX_FAIL_BLOCK),
        region(UHX_FIXED_WORK),           region(RING_RESULTS_BLOCK),
        region(JUNCTION_LOADS),           region(KETTLE_GEOMETRY),
        region(RING_CASE_TABLE_BLOCK),    region(COMPONENT_RECORD_BLOCK),
        region(COMPONENT_WORKAREA_BLOCK), region(TWO_DIAMETER_SHELL_BLOCK),
        region(TS_DIFFEXP_BLOCK),         region(OPERATING_CASE_TABLE),
        region(FLANGE_INPUT_BLOCK),       region(LAYOUT_RESULT),
        region(CONICAL_CHANNEL_RESULTS_BLOCK), region(MATERIAL_RESULT),
        region(TUBESHEET_FLANGE_LINK_BLOCK), region(TSCURVE_CHART),
    };
    return list;
}

}  // namespace

void UhxFixedState::save() {
    std::size_t total = 0;
    for (const Region& r : regions()) total += r.size;
    if (total != size_) {
        bytes_ = std::make_unique_for_overwrite<unsigned char[]>(total);
        size_ = total;
    }
    std::size_t at = 0;
    for (const Region& r : regions()) {
        std::memcpy(bytes_.get() + at, r.at, r.size);
        at += r.size;
    }
}

void UhxFixedState::restore() const {
    if (size_ == 0) return;
    std::size_t at = 0;
    for (const Region& r : regions()) {
        copy_changed(r.at, bytes_.get() + at, r.size);
        at += r.size;
    }
}
