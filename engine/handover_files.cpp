#include "engine/handover_files.h"

#include <string>

#include "common/change_arrays.h"
#include "common/component_master.h"
#include "common/component_store.h"
#include "common/interface_tables.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/trace_control.h"
#include "services/file_opener.h"
#include "services/file_units.h"
#include "platform/host_link.h"

RecordBuffer fort61_record(int record) {
    RecordBuffer b;
    switch (record) {
        case 1:
            b.put_reals(RAW_INPUT_BLOCK.item.at(1), handover::kInputItems);
            for (std::int64_t i = 1; i <= kChangeCodeLines; ++i) b.put_text(CHANGE_CODE_LINES(i).view());
            break;
        case 2:
            for (std::int64_t i = 1; i <= kOptionLines; ++i) b.put_text(OPTION_LINES(i).view());
            for (std::int64_t i = 1; i <= kAuxLines; ++i) b.put_text(AUX_LINES(i).view());
            for (std::int64_t i = 1; i <= kLabelRows; ++i) b.put_text(LABEL_TABLE(i).view());
            for (std::int64_t i = 1; i <= kShortTexts; ++i) b.put_text(SHORT_TEXTS(i).view());
            for (std::int64_t i = 1; i <= kMediumTexts; ++i) b.put_text(MEDIUM_TEXTS(i).view());
            b.put_text(CODE_WORDS(1).view());
            break;
        case 3:
            for (std::int64_t i = 1; i <= kHandoverLabels; ++i) b.put_text(HANDOVER_LABELS(i).view());
            break;
        case 4:
            for (std::int64_t i = 1; i <= kExtraLabels; ++i) b.put_text(EXTRA_LABELS(i).view());
            break;
        default:
            break;
    }
    return b;
}

RecordBuffer fort63_record() {
    RecordBuffer b;
    b.put_text(TRACE_CONTROL.words.view());
    b.put_reals(COMPONENT_MASTER.words.at(1), kMasterWords);
    return b;
}

RecordBuffer fort67_record() {
    RecordBuffer b;
    b.put_reals(CHANGE_ARRAYS.a40.at(1), 40);
    return b;
}

RecordBuffer fort68_record() {
    RecordBuffer b;
    b.put_reals(CHANGE_ARRAYS.a30.at(1), 30);
    return b;
}

RecordBuffer fort69_record() {
    RecordBuffer b;
    b.put_reals(RUN_CONTROL_BLOCK.w.at(1), handover::kRunWords);
    return b;
}

RecordBuffer fort55_record() {
    RecordBuffer b;
    b.put_integers(DSKIO_INDEX.first_record.at(1), kStoreSections);
    b.put_integers(DSKIO_INDEX.record_count.at(1), kStoreSections);
    return b;
}

std::string handover_name(std::int64_t unit) { return "FORT" + std::to_string(unit); }

std::int64_t write_handover_file(std::int64_t unit, std::int64_t record_length, std::string_view mode,
                                 std::span<const RecordBuffer> records) {
    const std::string name = handover_name(unit);
    std::int64_t status = 0;
    B_OPENF(1, unit, name, "TMP", 3, record_length, 0, mode, status);
    for (const RecordBuffer& r : records) {
        const std::int64_t written = write_record(unit, r.bytes.data(), r.size());
        if (written != kIoOk) {
            // A system error (below the unit layer's own codes): the host
            // hears which file of the temporary folder and why.
            if (written > 0 && written < kIoBadUnit)
                platform_output_failed(unit_path(unit).c_str(), static_cast<int>(written));
            return written;
        }
    }
    B_OPENF(2, unit, name, "TMP", 3, record_length, 0, mode, status);
    return kIoOk;
}
