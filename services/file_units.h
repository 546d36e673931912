// The engine's files, addressed by unit number.
//
// Every file of the engine's own routines (interface file, standard data
// tables, vocabularies, scratch and hand-over files) is open on a unit 1..100.
// `B_OPENF` (services/file_opener.h) turns a name, a type and an open-mode code
// into a path and attributes and opens the unit here; the readers and writers
// then work through the primitives below by unit number.
//
// Three ways of reading and writing a unit:
//
//   direct       fixed-length records addressed by number; record n starts at
//                byte (n-1) * record length; no framing. A record written
//                shorter than the record length is filled with zero bytes.
//   formatted    lines of text ending in LF (a CR before the LF is dropped on
//   sequential   reading, so files written with CR LF read the same).
//   unformatted  records of raw bytes, each stored as a 4-byte little-endian
//   sequential   count of its bytes, the bytes, and the same count again:
//
//                  [n: uint32 LE][n bytes][n: uint32 LE]
//
//                Items inside a record follow each other without gaps: reals
//                and 64-bit integers in little-endian order, texts as their
//                characters without terminators (see `RecordBuffer`).
//
// Writing a sequential unit makes the record written its last one: whatever
// followed it in the file is cut off, as a sequential file is rewritten.
// Append access is sequential access that starts after the last record.
//
// Status values of every primitive: 0 done, `kIoEnd` at the end of the file,
// a positive number when it failed (a system error number, or one of the
// engine's own numbers below).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

constexpr std::int64_t kFirstUnit = 1;
constexpr std::int64_t kLastUnit = 100;
// Record length of a call that gives 0.
constexpr std::int64_t kDefaultRecordLength = 32000;

constexpr std::int64_t kIoOk = 0;
constexpr std::int64_t kIoEnd = -1;
constexpr std::int64_t kIoBadUnit = 1001;          // unit outside 1..100
constexpr std::int64_t kIoNotOpen = 1002;          // nothing is open on the unit
constexpr std::int64_t kIoWrongAccess = 1003;      // e.g. a record number on a sequential unit
constexpr std::int64_t kIoReadOnly = 1004;         // a write on a unit opened for reading only
constexpr std::int64_t kIoRecordTooLong = 1005;    // more bytes than the record length
constexpr std::int64_t kIoBadRecordNumber = 1006;  // record number below 1
constexpr std::int64_t kIoBadFraming = 1007;       // a sequential record whose counts do not agree
constexpr std::int64_t kIoBadRecordLength = 1008;  // a record length that names no record
constexpr std::int64_t kIoNotAFile = 1009;         // the path names a folder or a device

enum class FileForm { kFormatted, kUnformatted };
enum class FileAccess { kSequential, kDirect, kAppend };
enum class FileExistence {
    kMustExist,  // the open fails when the file is missing
    kScratch,    // created empty; deleted when the unit is closed
    kEither,     // created when missing, kept when present
};

// Where a unit's file lives. A scratch file that nothing outside the run
// reads may be held in memory: every unit opened on its path in the run
// shares it, it takes no room on the disk, and it is dropped with the run
// (kMemory) or written to its path by `write_held_records` as the run ends
// (kMemoryKept), byte for byte what the disk would hold. A file the disk
// holds already, a folder that cannot take files, or a file that outgrows the
// memory allowed for such files goes to the disk instead.
enum class FilePlace { kDisk, kMemory, kMemoryKept };

struct UnitAttributes {
    FileForm form = FileForm::kFormatted;
    FileAccess access = FileAccess::kSequential;
    FileExistence existence = FileExistence::kEither;
    // Bytes of every direct record; the longest line of a formatted file that
    // may be written; the longest record of an unformatted sequential file.
    std::int64_t record_length = kDefaultRecordLength;
    bool read_only = false;
    FilePlace place = FilePlace::kDisk;
};

// Opens `unit` on `path` ("\" counts as "/"). A unit that is still open is
// closed first by its own rule. Returns 0 or the failure number; a failed open
// leaves the unit closed. Files that are not read-only are opened for reading
// and writing, or for reading only when the file allows no more.
std::int64_t open_unit(std::int64_t unit, std::string_view path, const UnitAttributes& attributes);
// The opener's answer to a refused open for reading and writing (`refused`,
// the errno): true when it opens the file for reading only instead, that is
// when the file or its file system allows no writing (EACCES, EROFS) and the
// file is not a scratch file, which must be written.
bool read_only_instead(int refused, FileExistence existence);
// Closes the unit, keeping its file unless `delete_file` (a scratch file is
// always deleted). Closing a unit that is not open does nothing.
void close_unit(std::int64_t unit, bool delete_file);
// Closes every open unit (the run reset does so).
void close_all_units();

bool unit_is_open(std::int64_t unit);
// Path and attributes of an open unit ("" and the defaults when closed).
std::string unit_path(std::int64_t unit);
UnitAttributes unit_attributes(std::int64_t unit);
// The kept copy of its file that a read-only unit reads (nullptr for any
// other unit, or when the file is read from the disk): the same copy as long
// as the file is unchanged.
std::shared_ptr<const std::string> unit_kept_copy(std::int64_t unit);

// Direct access: record `record` (from 1) into or from a byte area of `bytes`,
// at most the record length. A read of a record that the file holds only in
// part fills the rest with zero bytes and answers kIoEnd, as does a record
// beyond the end. Records written are held in memory, every unit on the file
// reading them there, and reach the file together: when the unit is closed,
// at `write_held_records`, or before the file is read or cut otherwise (a unit
// of another kind or record length, `truncate_unit`, `kept_install_file`). A
// write reserves the record's space on the file at once, so a file that cannot
// grow fails the write itself; the later writing of held records answers its
// failure to whatever asked for it. A record longer than 64 KB is written to
// the file at once instead, and read from it.
std::int64_t read_direct(std::int64_t unit, std::int64_t record, void* buffer, std::int64_t bytes);
std::int64_t write_direct(std::int64_t unit, std::int64_t record, const void* data, std::int64_t bytes);

// Puts every record held for a direct unit on its file (the run does so as it
// ends; anything about to read such a file by its path, too): 0 or the first
// failure.
// Files held in memory that are to reach the disk (FilePlace::kMemoryKept)
// are written too; the first that cannot be written is told to the host.
std::int64_t write_held_records();

// The paths of the files held in memory, and the deletion of one (as a
// deletion of the file at its path).
std::vector<std::string> memory_file_paths();
void delete_memory_file(std::string_view path);

// Formatted sequential: the next line without its line end; kIoEnd (and an
// empty line) after the last. A line is read whole, whatever the record length.
std::int64_t read_line(std::int64_t unit, std::string& line);
// Writes one line followed by `line_end`; a line longer than the record length
// is not written (kIoRecordTooLong).
std::int64_t write_line(std::int64_t unit, std::string_view line, std::string_view line_end = "\n");

// Unformatted sequential: the next record, whole; kIoEnd after the last.
std::int64_t read_record(std::int64_t unit, std::vector<unsigned char>& record);
// Writes one framed record; a record longer than the record length is not
// written (kIoRecordTooLong).
std::int64_t write_record(std::int64_t unit, const void* data, std::int64_t bytes);

// Cuts the unit's file to `bytes` (what the run knew of its records is
// forgotten with it).
std::int64_t truncate_unit(std::int64_t unit, std::int64_t bytes);

// Back to the first record of a sequential unit.
std::int64_t rewind_unit(std::int64_t unit);

// The whole of a read-only file: install tables, vocabularies and forms are
// kept across the calls of the loaded library, each with its identity, size
// and modification and change times, and read again when any of them differs
// (units opened read-only read from the same copies). nullptr when the file
// cannot be read or is larger than 8 MiB.
// Found unchanged once in a run, a kept file is taken as it is for the rest
// of the run, until it is written through a unit or its reader refuses it
// (distrust_kept_file: the next call looks at the file again).
std::shared_ptr<const std::string> kept_install_file(std::string_view path);
void distrust_kept_file(std::string_view path);

// True when something exists at the path ("\" counts as "/"), a file held
// in memory included.
bool file_exists(std::string_view path);
// The path as the system names it: every "\" becomes "/".
std::string native_path(std::string_view path);

// Builds the bytes of one unformatted record item by item.
struct RecordBuffer {
    std::vector<unsigned char> bytes;

    void put_real(float value);
    void put_reals(const float* values, std::int64_t count);
    void put_double(double value);
    void put_integer(std::int64_t value);
    void put_integers(const std::int64_t* values, std::int64_t count);
    // Exactly `width` characters: the text blank-padded or cut.
    void put_text(std::string_view text, std::int64_t width);
    void put_text(std::string_view text) { put_text(text, static_cast<std::int64_t>(text.size())); }
    std::int64_t size() const { return static_cast<std::int64_t>(bytes.size()); }
};

// Takes the items of one record back in the order they were written. Items
// beyond the end of the record read as zeros (blanks for texts) and set
// `overrun`.
struct RecordReader {
    const std::vector<unsigned char>& bytes;
    std::size_t position = 0;
    bool overrun = false;

    explicit RecordReader(const std::vector<unsigned char>& record) : bytes(record) {}

    float real();
    void reals(float* values, std::int64_t count);
    double real8();
    std::int64_t integer();
    void integers(std::int64_t* values, std::int64_t count);
    // `width` characters into `dest`.
    void text(char* dest, std::int64_t width);

private:
    void take(void* dest, std::size_t n);
};
