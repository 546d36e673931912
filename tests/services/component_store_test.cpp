// The component store's scratch file: a section stored by DSKIO is on the file
// at its reserved records, where a second unit reads it by record number, and
// a section stored again reads back changed through both.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/component_store.h"
#include "common/run_reset.h"
#include "services/file_units.h"
#include "services/held_outputs.h"
#include "services/host_interface.h"
#include "test_support.h"

namespace {

class ComponentStoreFile : public ::testing::Test {
protected:
    void SetUp() override {
        reset_run_state();
        write_file(input_dir.file("JOB.ZTT"), "");
        setup_paths(input_dir.dir().c_str(), input_dir.file("JOB.ZTT").c_str(), "batch", "batch", "JOB");
    }
    void TearDown() override { reset_run_state(); }
    ScopedTmpdir tmpdir;
    TempFolder input_dir;
};

constexpr std::int64_t kOtherUnit = 63;

UnitAttributes store_records() {
    UnitAttributes a;
    a.form = FileForm::kUnformatted;
    a.access = FileAccess::kDirect;
    a.existence = FileExistence::kMustExist;
    a.record_length = kStoreRecordBytes;
    return a;
}

}  // namespace

TEST_F(ComponentStoreFile, AStoredSectionIsFoundThroughASecondUnit) {
    std::int64_t not_stored = -1;
    // Section 7 first (2 records: file records 1-2), then section 3 (3 records: 3-5).
    for (int w = 1; w <= kStoreWords; ++w) COMPONENT_RECORD(w) = 0.0f;
    COMPONENT_RECORD(1) = 7.5f;
    DSKIO(store::kStore, store::kFromRecord, 2, 7, not_stored);
    for (int w = 1; w <= kStoreWords; ++w) COMPONENT_RECORD(w) = static_cast<float>(w) * 0.25f;
    DSKIO(store::kStore, store::kFromRecord, 3, 3, not_stored);
    ASSERT_EQ(not_stored, 0);
    ASSERT_EQ(DSKIO_INDEX.first_record(3), 3);

    const std::string path = unit_path(53);
    ASSERT_FALSE(path.empty());
    ASSERT_EQ(open_unit(kOtherUnit, path, store_records()), kIoOk);
    float words[kStoreRecordWords];
    // Record 2 of section 3 is file record 4: words 101..200 of the buffer.
    ASSERT_EQ(read_direct(kOtherUnit, 4, words, kStoreRecordBytes), kIoOk);
    EXPECT_EQ(words[0], 101 * 0.25f);
    EXPECT_EQ(words[99], 200 * 0.25f);
    ASSERT_EQ(read_direct(kOtherUnit, 1, words, kStoreRecordBytes), kIoOk);
    EXPECT_EQ(words[0], 7.5f);

    // Stored again with one word changed: the second unit and DSKIO both see it.
    COMPONENT_RECORD(150) = -1.0f;
    DSKIO(store::kStore, store::kFromRecord, 3, 3, not_stored);
    ASSERT_EQ(read_direct(kOtherUnit, 4, words, kStoreRecordBytes), kIoOk);
    EXPECT_EQ(words[49], -1.0f);
    DSKIO(store::kRead, 0, 3, 3, not_stored);
    EXPECT_EQ(not_stored, 0);
    EXPECT_EQ(COMPONENT_WORKAREA(150), -1.0f);
    EXPECT_EQ(COMPONENT_WORKAREA(300), 300 * 0.25f);
    close_unit(kOtherUnit, false);

    // On the file itself, once the records the units hold are written: 5
    // records of 400 bytes, word 150 at byte 1200 + 49*4.
    ASSERT_EQ(write_held_records(), kIoOk);
    const std::string file = read_file(path);
    ASSERT_EQ(file.size(), 5u * kStoreRecordBytes);
    float word = 0.0f;
    std::memcpy(&word, file.data() + 2 * kStoreRecordBytes + kStoreRecordBytes + 49 * 4, 4);
    EXPECT_EQ(word, -1.0f);
}

// A section stored while the outputs are held is not stored: the store's
// index and file stay as they were, and a read finds the section as before
// (never stored: not_stored 1; stored: its earlier words).
TEST_F(ComponentStoreFile, HeldOutputsStoreNoSection) {
    std::int64_t not_stored = -1;
    for (int w = 1; w <= kStoreWords; ++w) COMPONENT_RECORD(w) = 0.0f;
    COMPONENT_RECORD(1) = 1.5f;
    DSKIO(store::kStore, store::kFromRecord, 5, 15, not_stored);
    {
        const HeldOutputs held;
        COMPONENT_RECORD(1) = 2.5f;
        DSKIO(store::kStore, store::kFromRecord, 5, 15, not_stored);
        DSKIO(store::kStore, store::kFromRecord, 5, 120, not_stored);
    }
    EXPECT_EQ(DSKIO_INDEX.first_record(120), 0);
    DSKIO(store::kRead, 0, 5, 15, not_stored);
    EXPECT_EQ(not_stored, 0);
    EXPECT_EQ(COMPONENT_WORKAREA(1), 1.5f);
    DSKIO(store::kRead, 0, 5, 120, not_stored);
    EXPECT_EQ(not_stored, 1);
}
