#include "common/component_store.h"

#include <algorithm>

#include "common/fixed_array.h"
#include "common/io_units.h"
#include "common/run_reset.h"
#include "services/file_opener.h"
#include "services/file_units.h"
#include "services/held_outputs.h"
#include "services/message_recorder.h"
#include "common/word_arrays.h"
#include "platform/host_link.h"

namespace {

struct StoreState {
    std::int64_t last_record = 0;  // highest record reserved in this run
    bool file_open = false;        // unit 53 opened in this run
    // Sections whose last store did not reach the file: read as not stored
    // until a store succeeds.
    Array1<bool, kStoreSections> lost;
    // The scratch file refused a write (a full temporary folder): told once,
    // with its path and the system's reason, not for every section after it.
    bool file_failure_told = false;
};
StoreState state;

static const RunReset reset_store_state{[] { state = {}; }};

std::int64_t store_unit() { return IO_UNITS(io::kComponentStore) > 0 ? IO_UNITS(io::kComponentStore) : 53; }

void open_store_file() {
    const std::int64_t unit = store_unit();
    std::int64_t status = 0;
    B_OPENF(1, unit, "FORT53", "TMP", 2, kStoreRecordBytes, 0, "DUDFUWZZ", status);
    state.file_open = true;
    // A file left by an earlier run under the same name holds nothing of this
    // run: with no record reserved yet it starts empty.
    if (status == 0 && state.last_record == 0) truncate_unit(unit, 0);
}

void refuse(std::int64_t section, std::int64_t count) {
    B_MESSAG(msg::kStoreRefused, msg::kError, 0, 0, 0, static_cast<float>(section), static_cast<float>(count),
             0.0f, 0.0f);
}

// Records 1..5 of the work area zeroed, as for a section never stored.
void clear_workarea() { B_SETI(WordSpan(COMPONENT_WORKAREA_BLOCK.w), 500, 0); }

void read_section(std::int64_t section, std::int64_t& not_stored) {
    const std::int64_t first = DSKIO_INDEX.first_record(section);
    if (first <= 0 || state.lost(section)) {
        not_stored = 1;
        clear_workarea();
        return;
    }
    const std::int64_t records = std::clamp<std::int64_t>(DSKIO_INDEX.record_count(section), 1, kStoreRecords);
    for (std::int64_t k = 1; k <= records; ++k) {
        if (read_direct(store_unit(), first + k - 1, COMPONENT_WORKAREA_BLOCK.record(k), kStoreRecordBytes) != 0) {
            // Reserved but never written, or the file is gone: nothing of the
            // section can be trusted.
            not_stored = 1;
            clear_workarea();
            return;
        }
    }
}

void store_section(std::int64_t source, std::int64_t count, std::int64_t section) {
    if (DSKIO_INDEX.first_record(section) == 0) {
        // A first store of no record would reserve nothing and then write
        // over the next section's first record.
        if (count < 1) {
            refuse(section, count);
            return;
        }
        DSKIO_INDEX.first_record(section) = state.last_record + 1;
        DSKIO_INDEX.record_count(section) = count;
        state.last_record += count;
    }
    const ComponentBufferBlock* buffer = source == store::kFromRecord    ? &COMPONENT_RECORD_BLOCK
                                         : source == store::kFromWorkarea ? &COMPONENT_WORKAREA_BLOCK
                                                                          : nullptr;
    if (buffer == nullptr) return;
    const std::int64_t first = DSKIO_INDEX.first_record(section);
    const std::int64_t records = std::clamp<std::int64_t>(DSKIO_INDEX.record_count(section), 1, kStoreRecords);
    std::int64_t failure = kIoOk;
    for (std::int64_t k = 1; k <= records; ++k)
        if (const std::int64_t status = write_direct(store_unit(), first + k - 1, buffer->record(k), kStoreRecordBytes);
            status != kIoOk && failure == kIoOk)
            failure = status;
    state.lost(section) = failure != kIoOk;
    if (failure == kIoOk) return;
    // Status values below the unit layer's own are the system's error numbers.
    const bool system_error = failure > 0 && failure < kIoBadUnit;
    if (system_error && state.file_failure_told) return;
    if (system_error) {
        state.file_failure_told = true;
        platform_output_failed(unit_path(store_unit()).c_str(), static_cast<int>(failure));
    }
    refuse(section, count);
}

}  // namespace

void DSKIO(std::int64_t mode, std::int64_t source, std::int64_t count, std::int64_t section,
           std::int64_t& not_stored) {
    if (section <= 0) return;
    not_stored = 0;
    if (STORE_READY_WORD() == 0.0f) {
        state.file_open = false;
        STORE_READY_WORD() = 1.0f;
    }
    // The services start-up closes units 51..100; a store whose unit was
    // closed under it opens the file again, keeping what it holds.
    if (!state.file_open || !unit_is_open(store_unit())) open_store_file();

    if (section > kStoreSections) {
        refuse(section, count);
        if (mode == store::kRead) {
            not_stored = 1;
            clear_workarea();
        }
        return;
    }
    if (mode == store::kRead)
        read_section(section, not_stored);
    else if (!outputs_held())
        store_section(source, count, section);
}
