// The unit-number file model: direct records, framed sequential records,
// text lines, and the open rules every file of the engine goes through.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "common/run_reset.h"
#include "services/file_units.h"
#include "test_support.h"

namespace {

UnitAttributes attributes(FileForm form, FileAccess access, FileExistence existence, std::int64_t record_length,
                          bool read_only = false) {
    UnitAttributes a;
    a.form = form;
    a.access = access;
    a.existence = existence;
    a.record_length = record_length;
    a.read_only = read_only;
    return a;
}

const UnitAttributes kDirect400 = attributes(FileForm::kUnformatted, FileAccess::kDirect, FileExistence::kEither, 400);
const UnitAttributes kFramed = attributes(FileForm::kUnformatted, FileAccess::kSequential, FileExistence::kEither, 32000);
const UnitAttributes kText = attributes(FileForm::kFormatted, FileAccess::kSequential, FileExistence::kEither, 80);

std::string bytes_of(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s.push_back(static_cast<char>(v));
    return s;
}

class FileUnits : public ::testing::Test {
protected:
    // Each test a run of its own: the records an earlier test kept belong to
    // files its folder took away, whose inodes a new file may be given.
    void SetUp() override { reset_run_state(); }
    void TearDown() override { reset_run_state(); }
    TempFolder dir;
};

// Units 53 and 63, both direct with records of 400 bytes, on one file.
class DirectUnitsOnOneFile : public FileUnits {
protected:
    void SetUp() override {
        FileUnits::SetUp();
        ASSERT_EQ(open_unit(53, path, kDirect400), kIoOk);
        ASSERT_EQ(open_unit(63, path, kDirect400), kIoOk);
    }
    const std::string path = dir.file("FORT53.TMP");
};

TEST_F(FileUnits, DirectRecordNStartsAtItsOffsetAndIsFilledWithZeros) {
    const std::string path = dir.file("STORE.TMP");
    ASSERT_EQ(open_unit(60, path, kDirect400), kIoOk);
    const char section[] = "ABC";
    ASSERT_EQ(write_direct(60, 3, section, 3), kIoOk);
    close_unit(60, false);

    // Record 3 of 400 bytes starts at byte 800; the file holds records 1..3.
    const std::string file = read_file(path);
    ASSERT_EQ(file.size(), 1200u);
    EXPECT_EQ(file.substr(800, 3), "ABC");
    EXPECT_EQ(file.substr(803), std::string(397, '\0'));
    EXPECT_EQ(file.substr(0, 800), std::string(800, '\0'));
}

TEST_F(FileUnits, DirectReadsBackWhatWasWrittenAndEndsPastTheFile) {
    ASSERT_EQ(open_unit(60, dir.file("STORE.TMP"), kDirect400), kIoOk);
    float words[100];
    for (int i = 0; i < 100; ++i) words[i] = static_cast<float>(i) + 0.5f;
    ASSERT_EQ(write_direct(60, 2, words, sizeof words), kIoOk);

    float back[100] = {};
    EXPECT_EQ(read_direct(60, 2, back, sizeof back), kIoOk);
    EXPECT_EQ(std::memcmp(words, back, sizeof words), 0);

    // Record 5 does not exist: end of file, the area comes back zero.
    char past[16];
    std::memset(past, 'x', sizeof past);
    EXPECT_EQ(read_direct(60, 5, past, sizeof past), kIoEnd);
    EXPECT_EQ(std::string(past, 16), std::string(16, '\0'));

    char big[401];
    EXPECT_EQ(read_direct(60, 1, big, 401), kIoRecordTooLong);
    EXPECT_EQ(write_direct(60, 1, big, 401), kIoRecordTooLong);
    EXPECT_EQ(read_direct(60, 0, big, 4), kIoBadRecordNumber);
}

TEST_F(FileUnits, APartialLastRecordReadsWhatIsThereAndEnds) {
    // A table shorter than its record: the words present are read, the rest is zero.
    write_file(dir.file("SHORT.PDA"), "WXYZ");
    ASSERT_EQ(open_unit(64, dir.file("SHORT.PDA"),
                        attributes(FileForm::kUnformatted, FileAccess::kDirect, FileExistence::kMustExist, 800, true)),
              kIoOk);
    char record[8];
    EXPECT_EQ(read_direct(64, 1, record, 8), kIoEnd);
    EXPECT_EQ(std::string(record, 8), std::string("WXYZ") + std::string(4, '\0'));
}

TEST_F(FileUnits, SequentialRecordsAreFramedByTheirLittleEndianLength) {
    const std::string path = dir.file("FORT61.TMP");
    ASSERT_EQ(open_unit(61, path, kFramed), kIoOk);
    ASSERT_EQ(write_record(61, "HELLO", 5), kIoOk);
    std::string big(300, 'b');
    ASSERT_EQ(write_record(61, big.data(), 300), kIoOk);
    close_unit(61, false);

    // 5 = 05 00 00 00; 300 = 2C 01 00 00, before and after each record.
    const std::string expected = bytes_of({5, 0, 0, 0}) + "HELLO" + bytes_of({5, 0, 0, 0}) +
                                 bytes_of({0x2C, 0x01, 0, 0}) + big + bytes_of({0x2C, 0x01, 0, 0});
    EXPECT_EQ(read_file(path), expected);

    ASSERT_EQ(open_unit(61, path, kFramed), kIoOk);
    std::vector<unsigned char> record;
    ASSERT_EQ(read_record(61, record), kIoOk);
    EXPECT_EQ(std::string(record.begin(), record.end()), "HELLO");
    ASSERT_EQ(read_record(61, record), kIoOk);
    EXPECT_EQ(record.size(), 300u);
    EXPECT_EQ(read_record(61, record), kIoEnd);
}

TEST_F(FileUnits, ARecordLongerThanTheRecordLengthIsNotWritten) {
    const std::string path = dir.file("FORT69.TMP");
    ASSERT_EQ(open_unit(69, path, attributes(FileForm::kUnformatted, FileAccess::kSequential, FileExistence::kEither, 2416)),
              kIoOk);
    std::vector<char> words(2420, 'w');
    EXPECT_EQ(write_record(69, words.data(), 2420), kIoRecordTooLong);
    EXPECT_EQ(write_record(69, words.data(), 2416), kIoOk);
    close_unit(69, false);
    EXPECT_EQ(read_file(path).size(), 2416u + 8u);
}

TEST_F(FileUnits, BrokenFramingIsAFailureNotData) {
    struct Case {
        const char* what;
        std::string file;
    };
    const Case cases[] = {
        {"trailing count differs", bytes_of({3, 0, 0, 0}) + "abc" + bytes_of({4, 0, 0, 0})},
        {"record cut short", bytes_of({9, 0, 0, 0}) + "abc"},
        {"count cut short", bytes_of({9, 0})},
    };
    for (const Case& c : cases) {
        write_file(dir.file("BAD.TMP"), c.file);
        ASSERT_EQ(open_unit(61, dir.file("BAD.TMP"), kFramed), kIoOk);
        std::vector<unsigned char> record;
        EXPECT_EQ(read_record(61, record), kIoBadFraming) << c.what;
        EXPECT_TRUE(record.empty()) << c.what;
    }
}

TEST_F(FileUnits, WritingASequentialFileMakesTheRecordItsLast) {
    // A hand-over file rewritten by a later run keeps nothing of the earlier one.
    const std::string path = dir.file("FORT63.TMP");
    ASSERT_EQ(open_unit(63, path, kFramed), kIoOk);
    for (int i = 0; i < 3; ++i) ASSERT_EQ(write_record(63, "0123456789", 10), kIoOk);
    close_unit(63, false);
    ASSERT_EQ(read_file(path).size(), 54u);

    ASSERT_EQ(open_unit(63, path, kFramed), kIoOk);
    ASSERT_EQ(write_record(63, "ab", 2), kIoOk);
    close_unit(63, false);
    EXPECT_EQ(read_file(path), bytes_of({2, 0, 0, 0}) + "ab" + bytes_of({2, 0, 0, 0}));
}

TEST_F(FileUnits, AppendStartsAfterTheLastRecord) {
    const std::string path = dir.file("E101.ZTO");
    write_file(path, "page 1\r\n");
    ASSERT_EQ(open_unit(56, path, attributes(FileForm::kFormatted, FileAccess::kAppend, FileExistence::kEither, 80)),
              kIoOk);
    ASSERT_EQ(write_line(56, "[Section End]", "\r\n"), kIoOk);
    close_unit(56, false);
    EXPECT_EQ(read_file(path), "page 1\r\n[Section End]\r\n");
}

TEST_F(FileUnits, LinesReadWithoutTheirEndsWhateverTheRecordLength) {
    // CR LF and LF lines, a line longer than the 80-character record, a last
    // line without its LF.
    const std::string long_text = "\"" + std::string(200, 't') + "\"";
    write_file(dir.file("E101.ZTT"), "\"free\"\r\n\"MolvaTech/Z-TOR\"\n" + long_text + "\nlast");
    ASSERT_EQ(open_unit(54, dir.file("E101.ZTT"), attributes(FileForm::kFormatted, FileAccess::kSequential,
                                                               FileExistence::kMustExist, 80)),
              kIoOk);
    std::string line;
    const std::vector<std::string> expected = {"\"free\"", "\"MolvaTech/Z-TOR\"", long_text, "last"};
    for (const std::string& want : expected) {
        ASSERT_EQ(read_line(54, line), kIoOk);
        EXPECT_EQ(line, want);
    }
    EXPECT_EQ(read_line(54, line), kIoEnd);
    EXPECT_EQ(line, "");

    ASSERT_EQ(rewind_unit(54), kIoOk);
    ASSERT_EQ(read_line(54, line), kIoOk);
    EXPECT_EQ(line, "\"free\"");
}

// Read-only text units read ahead in blocks of 64 KiB: lines that straddle a
// block, a line longer than a block, CR LF ends and a last line without LF
// read as they stand, and a rewind starts again at the first line.
TEST_F(FileUnits, ReadOnlyLinesReadTheSameAcrossReadAheadBlocks) {
    std::vector<std::string> lines;
    std::string text;
    for (int i = 0; text.size() < 70000; ++i) {
        lines.push_back("line " + std::to_string(i) + std::string(static_cast<std::size_t>(i % 37), '.'));
        text += lines.back() + (i % 3 == 0 ? "\r\n" : "\n");
    }
    lines.push_back(std::string(100000, 'L'));  // longer than a block
    text += lines.back() + "\n";
    lines.push_back("last");
    text += "last";
    write_file(dir.file("FORMS.FRM"), text);
    ASSERT_EQ(open_unit(54, dir.file("FORMS.FRM"), attributes(FileForm::kFormatted, FileAccess::kSequential,
                                                                FileExistence::kMustExist, 80, true)),
              kIoOk);
    std::string line;
    for (const std::string& want : lines) {
        ASSERT_EQ(read_line(54, line), kIoOk);
        ASSERT_EQ(line, want);
    }
    EXPECT_EQ(read_line(54, line), kIoEnd);
    ASSERT_EQ(rewind_unit(54), kIoOk);
    ASSERT_EQ(read_line(54, line), kIoOk);
    EXPECT_EQ(line, lines.front());
}

// What a read-only unit read ahead is dropped when another unit on the same
// file writes it: the next line read is the one written.
TEST_F(FileUnits, AReadOnlyUnitSeesLinesWrittenThroughAnotherUnit) {
    const std::string path = dir.file("HAND.TXT");
    write_file(path, "one\ntwo\n");
    ASSERT_EQ(open_unit(54, path, attributes(FileForm::kFormatted, FileAccess::kSequential,
                                             FileExistence::kMustExist, 80, true)),
              kIoOk);
    ASSERT_EQ(open_unit(55, path, kText), kIoOk);
    std::string line;
    ASSERT_EQ(read_line(54, line), kIoOk);
    EXPECT_EQ(line, "one");
    ASSERT_EQ(read_line(55, line), kIoOk);
    ASSERT_EQ(write_line(55, "TWO"), kIoOk);
    ASSERT_EQ(write_line(55, "three"), kIoOk);
    ASSERT_EQ(read_line(54, line), kIoOk);
    EXPECT_EQ(line, "TWO");
    ASSERT_EQ(read_line(54, line), kIoOk);
    EXPECT_EQ(line, "three");
    EXPECT_EQ(read_line(54, line), kIoEnd);
}

// A direct record written through one unit is on the file when a second unit
// on the same file reads it, and a record written again through the second
// unit reads back changed through the first; a record written whole and one
// written short (zero-filled) alike.
TEST_F(DirectUnitsOnOneFile, DirectRecordsWrittenThroughOneUnitReadBackThroughAnother) {
    float words[100];
    for (int i = 0; i < 100; ++i) words[i] = 1.25f * static_cast<float>(i);
    ASSERT_EQ(write_direct(53, 4, words, sizeof words), kIoOk);
    ASSERT_EQ(write_direct(53, 2, "AB", 2), kIoOk);

    float back[100] = {};
    ASSERT_EQ(read_direct(63, 4, back, sizeof back), kIoOk);
    EXPECT_EQ(std::memcmp(words, back, sizeof words), 0);
    char short_record[400];
    std::memset(short_record, 'x', sizeof short_record);
    ASSERT_EQ(read_direct(63, 2, short_record, sizeof short_record), kIoOk);
    EXPECT_EQ(std::string(short_record, 400), "AB" + std::string(398, '\0'));

    words[7] = -3.0f;
    ASSERT_EQ(write_direct(63, 4, words, sizeof words), kIoOk);
    ASSERT_EQ(read_direct(53, 4, back, sizeof back), kIoOk);
    EXPECT_EQ(back[7], -3.0f);
    close_unit(53, false);
    close_unit(63, false);
    const std::string file = read_file(path);
    ASSERT_EQ(file.size(), 1600u);
    EXPECT_EQ(std::memcmp(file.data() + 1200, words, sizeof words), 0);
}

// The records a run has read or written are kept for the run only: a record
// read from a table, the table changed outside (between two runs), the
// next run reads the new bytes; within a run a file cut by truncate_unit,
// or found shorter at its next open, or written sequentially, is read again.
TEST_F(FileUnits, KeptDirectRecordsDoNotOutliveTheRunOrACutFile) {
    const std::string path = dir.file("TABLE.PDA");
    write_file(path, std::string(400, 'a') + std::string(400, 'b'));
    const UnitAttributes table =
        attributes(FileForm::kUnformatted, FileAccess::kDirect, FileExistence::kMustExist, 400, true);
    ASSERT_EQ(open_unit(64, path, table), kIoOk);
    char record[400];
    ASSERT_EQ(read_direct(64, 2, record, 400), kIoOk);
    EXPECT_EQ(record[0], 'b');
    write_file(path, std::string(400, 'a') + std::string(400, 'B'));  // same inode, new bytes
    reset_run_state();
    ASSERT_EQ(open_unit(64, path, table), kIoOk);
    ASSERT_EQ(read_direct(64, 2, record, 400), kIoOk);
    EXPECT_EQ(record[0], 'B');
    close_unit(64, false);

    const std::string store = dir.file("FORT53.TMP");
    ASSERT_EQ(open_unit(53, store, kDirect400), kIoOk);
    ASSERT_EQ(write_direct(53, 3, "xyz", 3), kIoOk);
    ASSERT_EQ(truncate_unit(53, 0), kIoOk);
    EXPECT_EQ(read_direct(53, 3, record, 400), kIoEnd);
    // Written again unchanged after the cut: on the file again.
    ASSERT_EQ(write_direct(53, 3, "xyz", 3), kIoOk);
    ASSERT_EQ(write_direct(53, 3, "xyz", 3), kIoOk);
    ASSERT_EQ(write_held_records(), kIoOk);
    EXPECT_EQ(read_file(store).size(), 1200u);
    close_unit(53, false);
    std::filesystem::resize_file(store, 400);  // cut outside the units
    ASSERT_EQ(open_unit(53, store, kDirect400), kIoOk);
    EXPECT_EQ(read_direct(53, 3, record, 400), kIoEnd);
    ASSERT_EQ(write_direct(53, 3, "xyz", 3), kIoOk);
    ASSERT_EQ(write_held_records(), kIoOk);
    EXPECT_EQ(read_file(store).size(), 1200u);

    // The same file as a sequential file: its direct records are read again.
    ASSERT_EQ(open_unit(61, store, kFramed), kIoOk);
    ASSERT_EQ(write_record(61, "QQ", 2), kIoOk);
    EXPECT_EQ(read_direct(53, 1, record, 400), kIoEnd);  // the file now holds 10 bytes
    EXPECT_EQ(std::string(record, 6), bytes_of({2, 0, 0, 0, 'Q', 'Q'}));
}

// Units open for reading and writing read ahead too: what one has read ahead
// is dropped when it or another unit writes the file.
TEST_F(FileUnits, AWritableUnitSeesLinesWrittenThroughItselfOrAnotherUnit) {
    const std::string path = dir.file("INPUT.ZTT");
    write_file(path, "one\ntwo\nthree\n");
    ASSERT_EQ(open_unit(54, path, kText), kIoOk);
    ASSERT_EQ(open_unit(55, path, kText), kIoOk);
    std::string line;
    ASSERT_EQ(read_line(54, line), kIoOk);
    EXPECT_EQ(line, "one");
    ASSERT_EQ(read_line(55, line), kIoOk);
    ASSERT_EQ(write_line(55, "TWO"), kIoOk);  // the file is now "one", "TWO"
    ASSERT_EQ(read_line(54, line), kIoOk);
    EXPECT_EQ(line, "TWO");
    EXPECT_EQ(read_line(54, line), kIoEnd);
    ASSERT_EQ(rewind_unit(54), kIoOk);
    ASSERT_EQ(read_line(54, line), kIoOk);
    ASSERT_EQ(write_line(54, "2"), kIoOk);  // through the reading unit itself
    ASSERT_EQ(rewind_unit(54), kIoOk);
    ASSERT_EQ(read_line(54, line), kIoOk);
    ASSERT_EQ(read_line(54, line), kIoOk);
    EXPECT_EQ(line, "2");
    EXPECT_EQ(read_line(54, line), kIoEnd);
}

// Records written through a direct unit are held for the run and reach the
// file together when the unit is closed: until then the file is as it was
// (empty here), while the units on it read the records already; a record
// written twice is on the file as last written.
TEST_F(DirectUnitsOnOneFile, DirectRecordsReachTheFileWhenTheUnitIsClosed) {
    ASSERT_EQ(write_direct(53, 2, "AB", 2), kIoOk);
    ASSERT_EQ(write_direct(53, 2, "CD", 2), kIoOk);
    ASSERT_EQ(write_direct(53, 1, std::string(400, 'F').data(), 400), kIoOk);
    EXPECT_EQ(read_file(path), "");
    char record[400];
    ASSERT_EQ(read_direct(63, 2, record, 400), kIoOk);
    EXPECT_EQ(std::string(record, 2), "CD");
    close_unit(63, false);
    close_unit(53, false);
    EXPECT_EQ(read_file(path), std::string(400, 'F') + "CD" + std::string(398, '\0'));
}

// A record read below a record that is held but not yet on the file reads as
// the file will hold it: zeros, and no end of file.
TEST_F(FileUnits, ARecordBelowAHeldOneReadsAsZeros) {
    ASSERT_EQ(open_unit(60, dir.file("STORE.TMP"), kDirect400), kIoOk);
    ASSERT_EQ(write_direct(60, 3, "C", 1), kIoOk);
    char record[400];
    std::memset(record, 'x', sizeof record);
    EXPECT_EQ(read_direct(60, 2, record, 400), kIoOk);
    EXPECT_EQ(std::string(record, 400), std::string(400, '\0'));
    EXPECT_EQ(read_direct(60, 4, record, 400), kIoEnd);
}

// Anything else that reads the file finds the held records on it: a unit of
// another kind (opened before the records were written), a kept copy taken by
// its path, and a reader outside the units after `write_held_records`.
TEST_F(FileUnits, HeldRecordsAreOnTheFileBeforeAnythingElseReadsIt) {
    const std::string path = dir.file("LINES.TMP");
    write_file(path, "old\n");
    ASSERT_EQ(open_unit(54, path, kText), kIoOk);
    const UnitAttributes eight = attributes(FileForm::kUnformatted, FileAccess::kDirect, FileExistence::kEither, 8);
    ASSERT_EQ(open_unit(53, path, eight), kIoOk);
    ASSERT_EQ(write_direct(53, 1, "ABCDEFG\n", 8), kIoOk);
    ASSERT_EQ(write_direct(53, 2, "second\n", 7), kIoOk);
    std::string line;
    ASSERT_EQ(read_line(54, line), kIoOk);
    EXPECT_EQ(line, "ABCDEFG");

    ASSERT_EQ(write_direct(53, 1, "abcdefg\n", 8), kIoOk);
    const auto kept = kept_install_file(path);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->substr(0, 8), "abcdefg\n");

    ASSERT_EQ(write_direct(53, 2, "SECOND\n", 7), kIoOk);
    ASSERT_EQ(write_held_records(), kIoOk);
    EXPECT_EQ(read_file(path), std::string("abcdefg\nSECOND\n") + '\0');
}

// A scratch open of a file cuts it: records held for it through another unit
// are cut with it, as they would have been on the file.
TEST_F(FileUnits, AScratchOpenCutsTheRecordsHeldForTheFile) {
    const std::string path = dir.file("FORT53.TMP");
    ASSERT_EQ(open_unit(53, path, kDirect400), kIoOk);
    ASSERT_EQ(write_direct(53, 1, "AB", 2), kIoOk);
    const UnitAttributes scratch =
        attributes(FileForm::kUnformatted, FileAccess::kDirect, FileExistence::kScratch, 400);
    ASSERT_EQ(open_unit(63, path, scratch), kIoOk);
    char record[400];
    EXPECT_EQ(read_direct(63, 1, record, 400), kIoEnd);
    EXPECT_EQ(read_direct(53, 1, record, 400), kIoEnd);
}

// The process's file-size limit, lowered for one test, with the signal a
// write beyond it sends ignored (as a host that handles it would); both put
// back at the end.
struct FileSizeLimit {
    rlimit saved{};
    void (*handler)(int) = SIG_DFL;
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved);
        handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = saved;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, handler);
    }
};

// A record the file cannot grow to hold fails its own write, as a write
// straight to the file would (EFBIG beyond the file-size limit), and is not
// kept; the records that fit are written.
TEST_F(FileUnits, AWriteTheFileCannotHoldFailsAtOnce) {
    const std::string path = dir.file("STORE.TMP");
    {
        const FileSizeLimit limit(1000);
        ASSERT_EQ(open_unit(60, path, kDirect400), kIoOk);
        EXPECT_EQ(write_direct(60, 3, "C", 1), EFBIG);  // bytes 800..1200
        EXPECT_EQ(write_direct(60, 2, "B", 1), kIoOk);  // bytes 400..800
        char record[400];
        EXPECT_EQ(read_direct(60, 3, record, 400), kIoEnd);
        close_unit(60, false);
    }
    EXPECT_EQ(read_file(path), std::string(400, '\0') + "B" + std::string(399, '\0'));
}

// The storage of records kept in one run serves the next, but none of their
// bytes: a record written short in the next run reads back, and is on the
// file, with zeros after the bytes given.
TEST_F(FileUnits, ARecordKeptInTheRunBeforeLeavesNoBytesInTheNext) {
    const std::string first = dir.file("RUN1.TMP");
    ASSERT_EQ(open_unit(53, first, kDirect400), kIoOk);
    const std::string full(400, 'F');
    ASSERT_EQ(write_direct(53, 1, full.data(), 400), kIoOk);
    ASSERT_EQ(write_direct(53, 2, full.data(), 400), kIoOk);
    reset_run_state();

    const std::string second = dir.file("RUN2.TMP");
    ASSERT_EQ(open_unit(53, second, kDirect400), kIoOk);
    ASSERT_EQ(write_direct(53, 1, "AB", 2), kIoOk);
    ASSERT_EQ(write_direct(53, 2, "", 0), kIoOk);
    char record[400];
    ASSERT_EQ(read_direct(53, 1, record, 400), kIoOk);
    EXPECT_EQ(std::string(record, 400), "AB" + std::string(398, '\0'));
    ASSERT_EQ(read_direct(53, 2, record, 400), kIoOk);
    EXPECT_EQ(std::string(record, 400), std::string(400, '\0'));
    close_unit(53, false);
    EXPECT_EQ(read_file(second), "AB" + std::string(798, '\0'));
}

// A kept install file is read again at the next run once it changes, even
// to the same size with its modification time set back; within a run the
// copy first found stands. One removed is not found.
TEST_F(FileUnits, AnInstallFileChangedIsReadAgain) {
    reset_run_state();
    const std::string path = dir.file("B_XX.ENG");
    write_file(path, "first text");
    const auto written = std::filesystem::last_write_time(path);
    std::shared_ptr<const std::string> kept = kept_install_file(path);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(*kept, "first text");
    EXPECT_EQ(kept_install_file(path), kept);  // unchanged: the same copy
    write_file(path, "other text");
    std::filesystem::last_write_time(path, written);
    EXPECT_EQ(kept_install_file(path), kept);  // the run goes on with its copy
    reset_run_state();
    EXPECT_EQ(*kept_install_file(path), "other text");
    write_file(path, "third text");
    std::filesystem::last_write_time(path, written);
    reset_run_state();
    EXPECT_EQ(*kept_install_file(path), "third text");
    std::filesystem::remove(path);
    reset_run_state();
    EXPECT_EQ(kept_install_file(path), nullptr);
}

// A kept file written through a unit is read again at once, within the run.
TEST_F(FileUnits, AKeptFileWrittenThroughAUnitIsReadAgain) {
    reset_run_state();
    const std::string path = dir.file("B_YY.ENG");
    write_file(path, "first\n");
    ASSERT_NE(kept_install_file(path), nullptr);
    ASSERT_EQ(open_unit(91, path, kText), kIoOk);
    EXPECT_EQ(write_line(91, "second"), kIoOk);
    close_unit(91, false);
    EXPECT_EQ(*kept_install_file(path), read_file(path));
}

TEST_F(FileUnits, ALineLongerThanTheRecordLengthIsNotWritten) {
    ASSERT_EQ(open_unit(91, dir.file("LIST.TXT"), kText), kIoOk);
    EXPECT_EQ(write_line(91, std::string(81, 'x')), kIoRecordTooLong);
    EXPECT_EQ(write_line(91, std::string(80, 'x')), kIoOk);
    close_unit(91, false);
    EXPECT_EQ(read_file(dir.file("LIST.TXT")), std::string(80, 'x') + "\n");
}

TEST_F(FileUnits, TransfersOfTheWrongKindAreRefused) {
    ASSERT_EQ(open_unit(60, dir.file("D.TMP"), kDirect400), kIoOk);
    ASSERT_EQ(open_unit(61, dir.file("S.TMP"), kFramed), kIoOk);
    ASSERT_EQ(open_unit(54, dir.file("T.ZTT"), kText), kIoOk);
    std::string line;
    std::vector<unsigned char> record;
    char area[4] = {};
    EXPECT_EQ(read_line(60, line), kIoWrongAccess);
    EXPECT_EQ(read_line(61, line), kIoWrongAccess);
    EXPECT_EQ(read_record(54, record), kIoWrongAccess);
    EXPECT_EQ(read_direct(61, 1, area, 4), kIoWrongAccess);
    EXPECT_EQ(read_line(70, line), kIoNotOpen);
    EXPECT_EQ(read_line(101, line), kIoBadUnit);
    EXPECT_EQ(open_unit(0, dir.file("X"), kText), kIoBadUnit);
}

TEST_F(FileUnits, OpenRulesForMissingFilesScratchFilesAndFolders) {
    const UnitAttributes must = attributes(FileForm::kFormatted, FileAccess::kSequential, FileExistence::kMustExist, 80);
    EXPECT_EQ(open_unit(54, dir.file("MISSING.ZTT"), must), ENOENT);
    EXPECT_FALSE(unit_is_open(54));
    EXPECT_FALSE(std::filesystem::exists(dir.file("MISSING.ZTT")));

    // Either: created when missing.
    EXPECT_EQ(open_unit(55, dir.file("NEW.TMP"), kFramed), kIoOk);
    EXPECT_TRUE(std::filesystem::exists(dir.file("NEW.TMP")));

    // Scratch: deleted when closed.
    const UnitAttributes scratch = attributes(FileForm::kUnformatted, FileAccess::kDirect, FileExistence::kScratch, 400);
    ASSERT_EQ(open_unit(57, dir.file("SCRATCH.TMP"), scratch), kIoOk);
    EXPECT_TRUE(std::filesystem::exists(dir.file("SCRATCH.TMP")));
    close_unit(57, false);
    EXPECT_FALSE(std::filesystem::exists(dir.file("SCRATCH.TMP")));

    // A folder or a named pipe is no file: refused without waiting.
    std::filesystem::create_directory(dir.file("FOLDER.PDA"));
    EXPECT_EQ(open_unit(64, dir.file("FOLDER.PDA"),
                        attributes(FileForm::kUnformatted, FileAccess::kDirect, FileExistence::kMustExist, 800, true)),
              kIoNotAFile);
    ASSERT_EQ(mkfifo(dir.file("PIPE.ZTT").c_str(), 0600), 0);
    EXPECT_EQ(open_unit(54, dir.file("PIPE.ZTT"), kText), kIoNotAFile);
    EXPECT_EQ(open_unit(54, dir.file("PIPE.ZTT"), attributes(FileForm::kFormatted, FileAccess::kSequential,
                                                               FileExistence::kMustExist, 80, true)),
              kIoNotAFile);
}

TEST_F(FileUnits, ReopeningAUnitClosesItsFormerFileFirst) {
    const UnitAttributes scratch = attributes(FileForm::kUnformatted, FileAccess::kSequential, FileExistence::kScratch, 400);
    ASSERT_EQ(open_unit(58, dir.file("FIRST.TMP"), scratch), kIoOk);
    ASSERT_EQ(open_unit(58, dir.file("SECOND.TMP"), kFramed), kIoOk);
    EXPECT_FALSE(std::filesystem::exists(dir.file("FIRST.TMP")));
    EXPECT_EQ(unit_path(58), dir.file("SECOND.TMP"));
}

TEST_F(FileUnits, ReadOnlyUnitsRefuseWrites) {
    write_file(dir.file("N_STDLAB.PDA"), std::string(800, '\0'));
    ASSERT_EQ(open_unit(64, dir.file("N_STDLAB.PDA"),
                        attributes(FileForm::kUnformatted, FileAccess::kDirect, FileExistence::kEither, 800, true)),
              kIoOk);
    char record[800] = {};
    EXPECT_EQ(write_direct(64, 1, record, 800), kIoReadOnly);
    EXPECT_TRUE(unit_attributes(64).read_only);
}

TEST_F(FileUnits, AFileThatAllowsOnlyReadingIsOpenedForReading) {
    if (geteuid() == 0) GTEST_SKIP() << "file permissions do not bind the superuser";
    const std::string path = dir.file("E101.ZTT");
    write_file(path, "line\n");
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    ASSERT_EQ(open_unit(54, path, attributes(FileForm::kFormatted, FileAccess::kSequential, FileExistence::kMustExist, 80)),
              kIoOk);
    std::string line;
    EXPECT_EQ(read_line(54, line), kIoOk);
    EXPECT_EQ(line, "line");
    EXPECT_EQ(write_line(54, "x"), kIoReadOnly);
}

// The decision behind the case above, which the superuser (whom file modes
// do not bind) cannot see: which refusals turn into a read-only open.
TEST(FileUnitOpener, OpensForReadingOnlyWhenWritingIsRefusedAndTheFileNeedNotBeWritten) {
    struct Case {
        int refused;
        FileExistence existence;
        bool read_only;
    };
    const Case cases[] = {
        {EACCES, FileExistence::kMustExist, true},  // a file marked read-only
        {EACCES, FileExistence::kEither, true},
        {EROFS, FileExistence::kMustExist, true},   // a read-only file system
        {EROFS, FileExistence::kEither, true},
        {EACCES, FileExistence::kScratch, false},   // a scratch file is written
        {EROFS, FileExistence::kScratch, false},
        {ENOENT, FileExistence::kMustExist, false}, // missing: the open fails
        {EISDIR, FileExistence::kEither, false},
        {0, FileExistence::kEither, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(read_only_instead(c.refused, c.existence), c.read_only)
            << c.refused << " " << static_cast<int>(c.existence);
}

TEST_F(FileUnits, BackslashesInPathsAreFolderSeparators) {
    write_file(dir.file("E101.ZTT"), "x\n");
    const std::string windows_style = dir.path.string() + "\\E101.ZTT";
    EXPECT_TRUE(file_exists(windows_style));
    EXPECT_EQ(open_unit(54, windows_style, kText), kIoOk);
    EXPECT_FALSE(file_exists(""));
}

TEST_F(FileUnits, EveryRunStartsWithNoUnitOpen) {
    ASSERT_EQ(open_unit(60, dir.file("KEPT.TMP"), kFramed), kIoOk);
    ASSERT_EQ(open_unit(3, dir.file("SADDLE.PDA"), kFramed), kIoOk);
    reset_run_state();
    EXPECT_FALSE(unit_is_open(60));
    EXPECT_FALSE(unit_is_open(3));
    EXPECT_TRUE(std::filesystem::exists(dir.file("KEPT.TMP")));
}

TEST(RecordItems, ItemsFollowEachOtherLittleEndianWithoutGaps) {
    RecordBuffer rec;
    rec.put_real(1.0f);            // 00 00 80 3F
    rec.put_integer(258);          // 02 01 00 00 00 00 00 00
    rec.put_text("AB", 4);         // "AB  "
    rec.put_double(-2.0);          // 00 .. 00 C0
    const std::string expected = bytes_of({0, 0, 0x80, 0x3F}) + bytes_of({2, 1, 0, 0, 0, 0, 0, 0}) + "AB  " +
                                 bytes_of({0, 0, 0, 0, 0, 0, 0, 0xC0});
    EXPECT_EQ(std::string(rec.bytes.begin(), rec.bytes.end()), expected);

    RecordReader in(rec.bytes);
    EXPECT_EQ(in.real(), 1.0f);
    EXPECT_EQ(in.integer(), 258);
    char text[4];
    in.text(text, 4);
    EXPECT_EQ(std::string(text, 4), "AB  ");
    EXPECT_EQ(in.real8(), -2.0);
    EXPECT_FALSE(in.overrun);
    EXPECT_EQ(in.real(), 0.0f);
    EXPECT_TRUE(in.overrun);
}

// --- scratch files held in memory -------------------------------------------

UnitAttributes placed(UnitAttributes a, FilePlace place, FileExistence existence = FileExistence::kEither) {
    a.place = place;
    a.existence = existence;
    return a;
}

// What a run does with its scratch files, each kind of transfer on one file:
// direct records written out of order, short and past a gap, read back by
// record, changed in place, read through a second unit opened on the same
// name; framed records written, read back, rewound and overwritten in the
// middle (which cuts the rest); lines; a file cut and grown; a scratch file
// deleted on closing; a file opened by name that must exist. Returns what
// the reads gave, one entry per read.
std::vector<std::string> run_scratch_files(const TempFolder& dir, FilePlace place) {
    std::vector<std::string> seen;
    const auto direct = placed(kDirect400, place);
    const std::string store = dir.file("JOB53.TMP");
    EXPECT_EQ(open_unit(53, store, direct), kIoOk);
    EXPECT_EQ(write_direct(53, 4, "DDD", 3), kIoOk);
    EXPECT_EQ(write_direct(53, 1, "A", 1), kIoOk);
    const std::string full(400, 'F');
    EXPECT_EQ(write_direct(53, 2, full.data(), 400), kIoOk);
    EXPECT_EQ(write_direct(53, 2, "b", 1), kIoOk);  // the rest of the record becomes zeros
    EXPECT_EQ(open_unit(63, store, direct), kIoOk);
    char record[400];
    for (int r : {1, 2, 3, 4, 5}) {
        const std::int64_t status = read_direct(63, r, record, 400);
        seen.push_back(std::to_string(status) + ":" + std::string(record, 400));
    }
    close_unit(63, false);
    close_unit(53, false);

    const auto framed = placed(kFramed, place);
    const std::string handover = dir.file("JOB61.TMP");
    EXPECT_EQ(open_unit(61, handover, framed), kIoOk);
    for (const char* r : {"first", "second record", "third"}) EXPECT_EQ(write_record(61, r, std::strlen(r)), kIoOk);
    EXPECT_EQ(rewind_unit(61), kIoOk);
    std::vector<unsigned char> got;
    EXPECT_EQ(read_record(61, got), kIoOk);
    EXPECT_EQ(write_record(61, "2nd", 3), kIoOk);  // cuts "third"
    EXPECT_EQ(rewind_unit(61), kIoOk);
    for (std::int64_t status = read_record(61, got); status == kIoOk; status = read_record(61, got))
        seen.emplace_back(got.begin(), got.end());
    close_unit(61, false);
    // Opened again by name, as the report opens a hand-over file later in the run.
    EXPECT_EQ(open_unit(67, handover, placed(kFramed, place, FileExistence::kMustExist)), kIoOk);
    EXPECT_EQ(read_record(67, got), kIoOk);
    seen.emplace_back(got.begin(), got.end());
    close_unit(67, false);
    EXPECT_EQ(open_unit(68, dir.file("JOB68.TMP"), placed(kFramed, place, FileExistence::kMustExist)), ENOENT);

    const auto text = placed(kText, place);
    const std::string listing = dir.file("JOB15.TMP");
    EXPECT_EQ(open_unit(15, listing, text), kIoOk);
    EXPECT_EQ(write_line(15, "line one"), kIoOk);
    EXPECT_EQ(write_line(15, "line two", "\r\n"), kIoOk);
    EXPECT_EQ(rewind_unit(15), kIoOk);
    std::string line;
    while (read_line(15, line) == kIoOk) seen.push_back(line);
    EXPECT_EQ(truncate_unit(15, 4), kIoOk);
    EXPECT_EQ(truncate_unit(15, 6), kIoOk);  // grows with zeros
    close_unit(15, false);

    const std::string gone = dir.file("JOB51.TMP");
    EXPECT_EQ(open_unit(51, gone, placed(kDirect400, place, FileExistence::kScratch)), kIoOk);
    EXPECT_EQ(write_direct(51, 1, "S", 1), kIoOk);
    close_unit(51, false);
    EXPECT_EQ(open_unit(52, dir.file("JOB52.TMP"), direct), kIoOk);
    EXPECT_EQ(write_direct(52, 1, "X", 1), kIoOk);
    close_unit(52, true);
    EXPECT_EQ(write_held_records(), kIoOk);
    return seen;
}

std::vector<std::string> folder_files(const TempFolder& dir) {
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(dir.path))
        files.push_back(e.path().filename().string() + "=" + read_file(e.path().string()));
    std::sort(files.begin(), files.end());
    return files;
}

// A file held in memory reads and writes as the file on the disk would; kept
// for the end of the run, it reaches the disk byte for byte as the disk's
// own; otherwise nothing of it does.
TEST_F(FileUnits, ScratchFilesHeldInMemoryBehaveAsOnTheDisk) {
    const std::vector<std::string> disk = run_scratch_files(dir, FilePlace::kDisk);
    const std::vector<std::string> on_disk = folder_files(dir);
    ASSERT_EQ(on_disk.size(), 3u);  // JOB15, JOB53, JOB61
    EXPECT_EQ(on_disk[0], "JOB15.TMP=line" + std::string(2, '\0'));
    EXPECT_EQ(disk.size(), 5u + 2u + 1u + 2u);
    EXPECT_EQ(disk[2], "0:" + std::string(400, '\0'));  // record 3, in the gap before record 4: zeros
    EXPECT_EQ(disk[4], "-1:" + std::string(400, '\0'));  // record 5, past the end
    reset_run_state();

    for (const FilePlace place : {FilePlace::kMemoryKept, FilePlace::kMemory}) {
        const TempFolder other;
        EXPECT_EQ(run_scratch_files(other, place), disk);
        EXPECT_EQ(folder_files(other), place == FilePlace::kMemoryKept ? on_disk : std::vector<std::string>{});
        reset_run_state();
        EXPECT_EQ(folder_files(other), place == FilePlace::kMemoryKept ? on_disk : std::vector<std::string>{});
    }
}

// Nothing held in memory outlives its run: the next run in the process finds
// no file of the one before, and a file the disk holds already is read from
// the disk.
TEST_F(FileUnits, AScratchFileHeldInMemoryEndsWithItsRun) {
    const auto framed = placed(kFramed, FilePlace::kMemory);
    const std::string path = dir.file("JOB61.TMP");
    ASSERT_EQ(open_unit(61, path, framed), kIoOk);
    ASSERT_EQ(write_record(61, "run one", 7), kIoOk);
    close_unit(61, false);
    EXPECT_TRUE(file_exists(path));
    reset_run_state();

    EXPECT_FALSE(file_exists(path));
    EXPECT_EQ(open_unit(61, path, placed(kFramed, FilePlace::kMemory, FileExistence::kMustExist)), ENOENT);
    ASSERT_EQ(open_unit(61, path, framed), kIoOk);
    std::vector<unsigned char> got;
    EXPECT_EQ(read_record(61, got), kIoEnd);
    close_unit(61, false);
    reset_run_state();

    write_file(path, bytes_of({3, 0, 0, 0}) + "old" + bytes_of({3, 0, 0, 0}));
    ASSERT_EQ(open_unit(61, path, framed), kIoOk);
    ASSERT_EQ(read_record(61, got), kIoOk);
    EXPECT_EQ(std::string(got.begin(), got.end()), "old");
    ASSERT_EQ(write_record(61, "new", 3), kIoOk);
    close_unit(61, false);
    EXPECT_EQ(read_file(path).substr(15, 3), "new");
}

// A file that outgrows the memory allowed for such files (64 MiB in all)
// goes to the disk with what it holds, every unit on it following; one that
// the disk cannot take is refused there, as a write would be.
TEST_F(FileUnits, AScratchFileTooLargeForMemoryGoesToTheDisk) {
    constexpr std::int64_t kMiB = 1 << 20;
    const auto big = attributes(FileForm::kUnformatted, FileAccess::kDirect, FileExistence::kEither, kMiB);
    const std::string path = dir.file("JOB53.TMP");
    ASSERT_EQ(open_unit(53, path, placed(big, FilePlace::kMemory)), kIoOk);
    ASSERT_EQ(open_unit(63, path, placed(big, FilePlace::kMemory)), kIoOk);
    const std::string mark = "record ";
    for (int r = 1; r <= 64; ++r)
        ASSERT_EQ(write_direct(53, r, (mark + std::to_string(r)).data(), static_cast<std::int64_t>(mark.size()) + 2),
                  kIoOk);
    EXPECT_FALSE(std::filesystem::exists(path));
    ASSERT_EQ(write_direct(63, 65, "last", 4), kIoOk);
    ASSERT_TRUE(std::filesystem::exists(path));
    std::vector<char> record(static_cast<std::size_t>(kMiB));
    ASSERT_EQ(read_direct(53, 65, record.data(), kMiB), kIoOk);
    EXPECT_EQ(std::string(record.data(), 4), "last");
    ASSERT_EQ(read_direct(63, 12, record.data(), kMiB), kIoOk);
    EXPECT_EQ(std::string(record.data(), 9), "record 12");
    close_unit(53, false);
    close_unit(63, false);
    EXPECT_EQ(std::filesystem::file_size(path), 65u * kMiB);
    std::filesystem::remove(path);
    reset_run_state();

    const FileSizeLimit limit(kMiB);
    ASSERT_EQ(open_unit(53, path, placed(big, FilePlace::kMemory)), kIoOk);
    for (int r = 1; r <= 64; ++r) ASSERT_EQ(write_direct(53, r, "x", 1), kIoOk);
    EXPECT_EQ(write_direct(53, 65, "x", 1), EFBIG);
    EXPECT_EQ(read_direct(53, 64, record.data(), kMiB), kIoOk);
}

// A file kept for the end of the run that the disk cannot take is told to
// the host with the system's reason.
TEST_F(FileUnits, AKeptScratchFileTheDiskCannotTakeIsTold) {
    capture_host();
    const std::string path = dir.file("JOB53.TMP");
    ASSERT_EQ(open_unit(53, path, placed(kDirect400, FilePlace::kMemoryKept)), kIoOk);
    ASSERT_EQ(write_direct(53, 4, "D", 1), kIoOk);
    {
        const FileSizeLimit limit(1000);
        EXPECT_EQ(write_held_records(), EFBIG);
    }
    EXPECT_EQ(host_texts(HOST_OUTPUT_FAILED), std::vector<std::string>{path + ": " + std::strerror(EFBIG)});
    platform_reset();
}

}  // namespace
