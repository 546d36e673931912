#include "services/file_units.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>

#include "common/run_reset.h"
#include "platform/host_link.h"

// Items are copied into records in memory order; the record layouts are
// little-endian.
static_assert(std::endian::native == std::endian::little, "records are written in little-endian order");

namespace {

struct UnitFile {
    int fd = -1;
    std::string path;            // as opened, in the system's form
    UnitAttributes attributes;   // read_only also set when the file allowed no writing
    std::int64_t position = 0;   // sequential: byte offset of the next record
    // Formatted reading: a block of the file read ahead, holding the bytes
    // from offset ahead_at on.
    std::string ahead;
    std::int64_t ahead_at = 0;
    // The file's size when opened: a smaller file is read ahead in a block
    // of its size (grown to full blocks once a read fills one).
    std::int64_t opened_size = 0;
    dev_t device = 0;  // the file's identity, shared by every unit open on it
    ino_t inode = 0;
    // A read-only unit reads its file from the copy kept across calls.
    std::shared_ptr<const std::string> kept;
    // A file held in memory (the unit then has no descriptor): its bytes,
    // shared by every unit open on it.
    std::shared_ptr<std::string> memory;
};

// Read-only files (install tables, vocabularies, forms) kept across the calls
// of the loaded library, by path, with the identity, size and modification
// and change times they had when read: a file that differs in any of them is
// read again. Nothing else survives a call.
struct KeptFile {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};
    std::shared_ptr<const std::string> bytes;
};
std::unordered_map<std::string, KeptFile> g_kept_files;
// The kept files found unchanged in this run (device and inode):
// kept_install_file trusts them for the rest of the run, unless one is
// written. Before the first run nothing is trusted.
std::set<std::pair<dev_t, ino_t>> g_trusted_files;
bool g_runs_begun = false;
const RunReset reset_trusted_files{[] {
    g_trusted_files.clear();
    g_runs_begun = true;
}};
std::int64_t g_kept_bytes = 0;
constexpr off_t kMaxKeptFile = 8 << 20;
constexpr std::int64_t kMaxKeptBytes = 128 << 20;

bool same_time(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

bool same_file(const KeptFile& k, const struct stat& st) {
    return k.device == st.st_dev && k.inode == st.st_ino && k.size == st.st_size && same_time(k.modified, st.st_mtim) &&
           same_time(k.changed, st.st_ctim);
}

// The kept copy of the file open on `fd` as `path` (described by `st`), read
// now when none is kept or the file changed; nullptr when it is too large or
// cannot be read whole.
std::shared_ptr<const std::string> kept_copy(int fd, const std::string& path, const struct stat& st) {
    if (const auto it = g_kept_files.find(path); it != g_kept_files.end()) {
        const KeptFile& k = it->second;
        if (same_file(k, st)) return k.bytes;
        g_kept_bytes -= static_cast<std::int64_t>(k.bytes->size());
        g_kept_files.erase(it);
    }
    if (st.st_size > kMaxKeptFile) return nullptr;
    auto bytes = std::make_shared<std::string>(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t done = 0;
    while (done < bytes->size()) {
        const ssize_t got = ::pread(fd, bytes->data() + done, bytes->size() - done, static_cast<off_t>(done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return nullptr;
        done += static_cast<std::size_t>(got);
    }
    if (g_kept_bytes + st.st_size > kMaxKeptBytes) {
        g_kept_files.clear();
        g_kept_bytes = 0;
    }
    g_kept_files[path] = KeptFile{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim, bytes};
    g_kept_bytes += st.st_size;
    return bytes;
}

// Bytes read ahead at a time for formatted reading (vocabularies, forms and
// tables are read line by line).
constexpr std::int64_t kReadAhead = 64 * 1024;
constexpr std::int64_t kLeastReadAhead = 4096;

std::array<UnitFile, kLastUnit + 1> g_units;  // index 0 unused

// Files held in memory, by path (see FilePlace): their bytes and whether the
// run's end writes them there. A file deleted while a unit is still open on
// it leaves this list, its unit keeping the bytes, as a deleted file stays
// readable through a descriptor. Nothing of it outlives the run.
struct MemoryFile {
    std::shared_ptr<std::string> bytes;
    bool kept = false;
};
std::unordered_map<std::string, MemoryFile> g_memory_files;
// Bytes of every file held in memory, up to the bound past which a growing
// file goes to the disk.
std::int64_t g_memory_bytes = 0;
constexpr std::int64_t kMaxMemoryBytes = 64 << 20;
// Folders found in the run to take new files: a file held in memory is made
// only where the disk would have made it.
std::set<std::string> g_writable_folders;

// Direct records of this run, read whole or written: a record is read from
// the file once, and a record written is held here and reaches the file once,
// when its unit is closed, when the run ends (`write_held_records`), or when
// anything else is to read the file: a unit of another kind or record length
// opened on it or reading it, a truncation, a read of it by its path. The
// space a written record takes on the file is reserved when it is written, so
// a file that cannot grow fails that write, as a write straight to the file
// would; a later write of the held records that fails is answered to whatever
// asked for it, and the records are then forgotten.
// Kept per file (device and inode, whatever path names it) and record length;
// dropped when the file is truncated, written sequentially or deleted, and by
// the run reset: nothing of it outlives the run.
struct KeptRecord {
    std::string bytes;  // the whole record
    bool held = false;  // written in the run and not yet on the file
};
struct RecordCache {
    dev_t device = 0;
    ino_t inode = 0;
    std::int64_t record_length = 0;
    std::int64_t extent = 0;    // bytes of the file the cached records reach
    std::int64_t size = 0;      // bytes of the file as its units see it, held records included
    std::int64_t reserved = 0;  // bytes of the file whose space is reserved
    std::int64_t held = 0;      // records held
    std::unordered_map<std::int64_t, KeptRecord> records;
};
std::vector<RecordCache> g_record_caches;
std::int64_t g_cached_bytes = 0;
std::int64_t g_held_records = 0;  // over every cache: none, and no file waits
constexpr std::int64_t kMaxCachedBytes = 32 << 20;
// A record longer than this goes to the file when written and is not kept: a
// run writes such a record (a layout's drawing copy) once and seldom reads it,
// and keeping it would hold its bytes for the rest of the run.
constexpr std::int64_t kLargestKeptRecord = 64 << 10;
// Zeros that fill the rest of such a record on the file, a block at a time.
constexpr std::int64_t kZeroBlock = 16 << 10;
const std::array<char, kZeroBlock> kZeros{};

// The storage of dropped records, emptied, for the next records to be kept:
// a run keeps records of the same lengths as the run before, and fresh
// storage of that size costs more than the copy into it. Only the memory is
// reused; no record's contents outlive their cache.
std::vector<std::string> g_spare_records;
std::int64_t g_spare_bytes = 0;

// Forgets the records of `c`, held ones too (the caller wrote them or gives
// them up).
void spare_records(RecordCache& c) {
    for (auto& [record, kept] : c.records) {
        std::string& bytes = kept.bytes;
        g_cached_bytes -= static_cast<std::int64_t>(bytes.size());
        if (g_spare_bytes + static_cast<std::int64_t>(bytes.capacity()) > kMaxCachedBytes) continue;
        g_spare_bytes += static_cast<std::int64_t>(bytes.capacity());
        bytes.clear();
        g_spare_records.push_back(std::move(bytes));
    }
    c.records.clear();
    g_held_records -= c.held;
    c.held = 0;
}

// The smallest emptied storage of at least n bytes, if any is spare.
std::string spare_record(std::size_t n) {
    std::size_t best = g_spare_records.size();
    for (std::size_t i = 0; i < g_spare_records.size(); ++i) {
        const std::size_t room = g_spare_records[i].capacity();
        if (room >= n && (best == g_spare_records.size() || room < g_spare_records[best].capacity())) best = i;
    }
    if (best == g_spare_records.size()) return {};
    std::swap(g_spare_records[best], g_spare_records.back());
    std::string bytes = std::move(g_spare_records.back());
    g_spare_records.pop_back();
    g_spare_bytes -= static_cast<std::int64_t>(bytes.capacity());
    return bytes;
}

void drop_record_caches() {
    for (RecordCache& c : g_record_caches) spare_records(c);
    g_record_caches.clear();
    g_cached_bytes = 0;
}

void drop_record_cache(dev_t device, ino_t inode) {
    for (std::size_t i = 0; i < g_record_caches.size(); ++i) {
        if (g_record_caches[i].device != device || g_record_caches[i].inode != inode) continue;
        spare_records(g_record_caches[i]);
        g_record_caches.erase(g_record_caches.begin() + static_cast<std::ptrdiff_t>(i));
        --i;
    }
}

UnitFile* open_file(std::int64_t unit) {
    if (unit < kFirstUnit || unit > kLastUnit) return nullptr;
    UnitFile& f = g_units[static_cast<std::size_t>(unit)];
    return f.fd >= 0 || f.memory != nullptr ? &f : nullptr;
}

// Reads up to n bytes at offset; the count read, or -1 with errno set.
std::int64_t read_at(int fd, void* buffer, std::size_t n, std::int64_t offset) {
    std::size_t done = 0;
    auto* out = static_cast<unsigned char*>(buffer);
    while (done < n) {
        const ssize_t got = ::pread(fd, out + done, n - done, static_cast<off_t>(offset) + static_cast<off_t>(done));
        if (got < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    return static_cast<std::int64_t>(done);
}

// Writes all n bytes at offset; 0 or the system error number.
std::int64_t write_at(int fd, const void* data, std::size_t n, std::int64_t offset) {
    std::size_t done = 0;
    const auto* in = static_cast<const unsigned char*>(data);
    while (done < n) {
        const ssize_t put = ::pwrite(fd, in + done, n - done, static_cast<off_t>(offset) + static_cast<off_t>(done));
        if (put < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        done += static_cast<std::size_t>(put);
    }
    return kIoOk;
}

// A file written through one unit may be read ahead or kept on another (a
// read-only unit on the same path): what that unit holds of it is dropped.
void drop_read_ahead(const UnitFile& writer) {
    for (std::size_t u = kFirstUnit; u <= kLastUnit; ++u) {
        UnitFile& f = g_units[u];
        if (f.fd >= 0 && (f.path == writer.path || (f.device == writer.device && f.inode == writer.inode))) {
            f.ahead.clear();
            f.kept.reset();
        }
    }
    g_trusted_files.erase({writer.device, writer.inode});
    if (const auto it = g_kept_files.find(writer.path); it != g_kept_files.end()) {
        g_trusted_files.erase({it->second.device, it->second.inode});
        g_kept_bytes -= static_cast<std::int64_t>(it->second.bytes->size());
        g_kept_files.erase(it);
    }
}

// A unit open for writing on the file, or nullptr.
UnitFile* writer_of(dev_t device, ino_t inode) {
    for (std::size_t u = kFirstUnit; u <= kLastUnit; ++u) {
        UnitFile& f = g_units[u];
        if (f.fd >= 0 && !f.attributes.read_only && f.device == device && f.inode == inode) return &f;
    }
    return nullptr;
}

// Puts the held records of `c` on its file through `writer`, each run of
// consecutive records in one write.
std::int64_t write_held(RecordCache& c, const UnitFile& writer) {
    drop_read_ahead(writer);
    std::vector<std::int64_t> numbers;
    numbers.reserve(static_cast<std::size_t>(c.held));
    for (auto& [record, kept] : c.records) {
        if (!kept.held) continue;
        numbers.push_back(record);
        kept.held = false;
    }
    g_held_records -= c.held;
    c.held = 0;
    std::sort(numbers.begin(), numbers.end());
    std::string run;
    for (std::size_t i = 0; i < numbers.size();) {
        std::size_t j = i + 1;
        while (j < numbers.size() && numbers[j] == numbers[j - 1] + 1) ++j;
        const std::int64_t offset = (numbers[i] - 1) * c.record_length;
        const std::string* bytes = &c.records.find(numbers[i])->second.bytes;
        if (j > i + 1) {
            run.clear();
            for (std::size_t k = i; k < j; ++k) run += c.records.find(numbers[k])->second.bytes;
            bytes = &run;
        }
        if (const std::int64_t status = write_at(writer.fd, bytes->data(), bytes->size(), offset); status != kIoOk)
            return status;
        i = j;
    }
    return kIoOk;
}

// Puts the held records of the file on it; a failure forgets every record
// kept of the file and is answered.
std::int64_t write_file_records(dev_t device, ino_t inode) {
    if (g_held_records == 0) return kIoOk;
    for (RecordCache& c : g_record_caches) {
        if (c.device != device || c.inode != inode || c.held == 0) continue;
        // Records are held only while a unit open for writing is on the file.
        const UnitFile* writer = writer_of(device, inode);
        const std::int64_t status = writer != nullptr ? write_held(c, *writer) : kIoNotOpen;
        if (status != kIoOk) {
            drop_record_cache(device, inode);
            return status;
        }
    }
    return kIoOk;
}

// Puts the held records of every file on its file; the first failure.
std::int64_t write_all_records() {
    std::int64_t first_failure = kIoOk;
    for (std::size_t i = 0; g_held_records > 0 && i < g_record_caches.size(); ++i) {
        const RecordCache& c = g_record_caches[i];
        if (c.held == 0) continue;
        const std::int64_t status = write_file_records(c.device, c.inode);
        if (status == kIoOk) continue;
        if (first_failure == kIoOk) first_failure = status;
        i = static_cast<std::size_t>(-1);  // the failed file's cache is gone: look again from the start
    }
    return first_failure;
}

// True when records are held for the file.
bool holds_records(dev_t device, ino_t inode) {
    if (g_held_records == 0) return false;
    for (const RecordCache& c : g_record_caches)
        if (c.device == device && c.inode == inode && c.held > 0) return true;
    return false;
}

// A run starts with no unit open; a file left open by an earlier run is closed
// by its own rule.
const RunReset reset_units{[] {
    close_all_units();
    drop_record_caches();
    g_memory_files.clear();
    g_memory_bytes = 0;
    g_writable_folders.clear();
}};

// The cache of the unit's file at its record length; nullptr when there is
// none and `create` is false (or the records of another length could not be
// written, `status` then saying why). Records of another length on the same
// file are written and dropped: they would overlap.
RecordCache* record_cache(const UnitFile& f, bool create, std::int64_t& status) {
    status = kIoOk;
    for (RecordCache& c : g_record_caches) {
        if (c.device != f.device || c.inode != f.inode) continue;
        if (c.record_length == f.attributes.record_length) return &c;
        status = write_file_records(f.device, f.inode);
        drop_record_cache(f.device, f.inode);
        if (status != kIoOk) return nullptr;
        break;
    }
    if (!create) return nullptr;
    RecordCache c;
    c.device = f.device;
    c.inode = f.inode;
    c.record_length = f.attributes.record_length;
    struct stat st{};
    if (::fstat(f.fd, &st) == 0) c.size = c.reserved = static_cast<std::int64_t>(st.st_size);
    g_record_caches.push_back(std::move(c));
    return &g_record_caches.back();
}

// Room for one more record of `length` bytes among the kept ones: when they
// fill their room, every held record is written and all are forgotten
// (the counts of the file `keep` are kept). The failure of that write.
std::int64_t make_room(std::int64_t length) {
    if (g_cached_bytes + length <= kMaxCachedBytes) return kIoOk;
    const std::int64_t status = write_all_records();
    std::vector<RecordCache> counts;
    for (const RecordCache& c : g_record_caches)
        counts.push_back(RecordCache{c.device, c.inode, c.record_length, 0, c.size, c.reserved, 0, {}});
    drop_record_caches();
    g_record_caches = std::move(counts);
    return status;
}

// Keeps record `record` of the unit's file as the first `given` bytes of
// `data` followed by zeros to the record length, held for the file when
// `held`. 0, or the failure of making room for it (nothing then kept).
std::int64_t keep_record(const UnitFile& f, std::int64_t record, const void* data, std::int64_t given, bool held) {
    std::int64_t status = make_room(f.attributes.record_length);
    if (status != kIoOk) return status;
    RecordCache* c = record_cache(f, true, status);
    if (c == nullptr) return status;
    const auto n = static_cast<std::size_t>(c->record_length);
    const auto [it, added] = c->records.try_emplace(record);
    std::string& bytes = it->second.bytes;
    if (added) bytes = spare_record(n);
    // The whole record's room at once: growing it to its length after the
    // given bytes would take it twice.
    bytes.reserve(n);
    g_cached_bytes += static_cast<std::int64_t>(n) - static_cast<std::int64_t>(bytes.size());
    bytes.assign(static_cast<const char*>(data), static_cast<std::size_t>(given));
    bytes.resize(n, '\0');
    c->extent = std::max(c->extent, record * c->record_length);
    if (held) c->size = std::max(c->size, record * c->record_length);
    if (held && !it->second.held) {
        it->second.held = true;
        ++c->held;
        ++g_held_records;
    }
    return kIoOk;
}

// Reserves the space of the file of `c` to `end` bytes (and some way beyond,
// so that a growing file is seldom asked again; its size does not change): 0,
// or why the file cannot grow, as a write there would answer (beyond the
// process's file-size limit the signal a write gets, then EFBIG). Where the
// system cannot reserve space, `write_through` is set and the record goes to
// the file at once instead.
std::int64_t reserve(RecordCache& c, int fd, std::int64_t end, bool& write_through) {
    constexpr std::int64_t kReserveAhead = 64 << 10;
    write_through = false;
    if (end <= c.reserved) return kIoOk;
    struct rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        static_cast<std::uint64_t>(end) > static_cast<std::uint64_t>(limit.rlim_cur)) {
        ::raise(SIGXFSZ);
        return EFBIG;
    }
    for (const std::int64_t to : {end + kReserveAhead, end}) {
        if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, static_cast<off_t>(c.reserved), static_cast<off_t>(to - c.reserved)) ==
            0) {
            c.reserved = to;
            return kIoOk;
        }
        if (errno == EOPNOTSUPP || errno == ENOSYS || errno == EINVAL) {
            write_through = true;
            return kIoOk;
        }
        if (errno != ENOSPC && errno != EDQUOT) break;  // no room ahead: the record's own room is asked for
    }
    return errno;
}

// --- files held in memory ---------------------------------------------------

MemoryFile* memory_file(const std::string& path) {
    if (g_memory_files.empty()) return nullptr;
    const auto it = g_memory_files.find(path);
    return it != g_memory_files.end() ? &it->second : nullptr;
}

// Lets go of one holder of a file's bytes; the last one takes them off the count.
void release_memory(std::shared_ptr<std::string>& bytes) {
    if (bytes.use_count() == 1) g_memory_bytes -= static_cast<std::int64_t>(bytes->size());
    bytes.reset();
}

void forget_memory_file(const std::string& path) {
    const auto it = g_memory_files.find(path);
    if (it == g_memory_files.end()) return;
    release_memory(it->second.bytes);
    g_memory_files.erase(it);
}

// Writes `bytes` as the whole file at `path`: 0 or the system error number.
std::int64_t write_whole_file(const std::string& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0) return errno;
    std::int64_t status = write_at(fd, bytes.data(), bytes.size(), 0);
    if (::close(fd) != 0 && status == kIoOk) status = errno;
    return status;
}

// Puts the file held in memory that `f` is on onto the disk at its path, and
// every unit on it onto that file: 0, or why the disk could not take it (the
// file then stays in memory). A file deleted while open stays where it is.
std::int64_t spill_to_disk(UnitFile& f) {
    const std::shared_ptr<std::string> bytes = f.memory;
    const MemoryFile* m = memory_file(f.path);
    if (m == nullptr || m->bytes != bytes) return kIoOk;
    const std::string path = f.path;
    std::vector<int> fds{::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0666)};
    if (fds[0] < 0) return errno;
    struct stat st{};
    std::int64_t status = write_at(fds[0], bytes->data(), bytes->size(), 0);
    if (status == kIoOk && ::fstat(fds[0], &st) != 0) status = errno;
    for (const UnitFile& u : g_units) {
        if (status != kIoOk) break;
        if (u.memory != bytes || &u == &f) continue;
        fds.push_back(::fcntl(fds[0], F_DUPFD_CLOEXEC, 0));
        if (fds.back() < 0) status = errno;
    }
    if (status != kIoOk) {
        for (const int fd : fds)
            if (fd >= 0) ::close(fd);
        ::unlink(path.c_str());
        return status;
    }
    std::size_t next = 1;
    for (UnitFile& u : g_units) {
        if (u.memory != bytes) continue;
        u.fd = &u == &f ? fds[0] : fds[next++];
        u.device = st.st_dev;
        u.inode = st.st_ino;
        u.memory.reset();
    }
    forget_memory_file(path);
    return kIoOk;
}

// Room for the file held in memory that `f` is on to reach `end` bytes: past
// the bound for such files it goes to the disk (`f` then has a descriptor).
std::int64_t memory_room(UnitFile& f, std::int64_t end) {
    const std::int64_t growth = end - static_cast<std::int64_t>(f.memory->size());
    if (growth <= 0 || g_memory_bytes + growth <= kMaxMemoryBytes) return kIoOk;
    return spill_to_disk(f);
}

// Sets the size of a file held in memory, zeros filling what it grows by.
void resize_memory(std::string& bytes, std::int64_t size) {
    g_memory_bytes += size - static_cast<std::int64_t>(bytes.size());
    bytes.resize(static_cast<std::size_t>(size), '\0');
}

// Opens `unit` on the file held in memory at `p`, made when the disk has
// nothing there and the folder would take a new file. kIoEnd when the file
// belongs on the disk (the disk has something at the path, or cannot make it).
std::int64_t open_in_memory(std::int64_t unit, const std::string& p, const UnitAttributes& attributes) {
    MemoryFile* m = memory_file(p);
    if (m == nullptr) {
        struct stat st{};
        if (::stat(p.c_str(), &st) == 0 || errno != ENOENT) return kIoEnd;
        if (attributes.existence == FileExistence::kMustExist) return ENOENT;
        const std::size_t slash = p.find_last_of('/');
        const std::string folder = slash == std::string::npos ? "." : p.substr(0, slash + 1);
        if (!g_writable_folders.contains(folder)) {
            if (::access(folder.c_str(), W_OK | X_OK) != 0) return kIoEnd;
            g_writable_folders.insert(folder);
        }
        m = &g_memory_files.emplace(p, MemoryFile{std::make_shared<std::string>(), false}).first->second;
    }
    if (attributes.place == FilePlace::kMemoryKept) m->kept = true;
    if (attributes.existence == FileExistence::kScratch) resize_memory(*m->bytes, 0);
    UnitFile& f = g_units[static_cast<std::size_t>(unit)];
    f = UnitFile{};
    f.memory = m->bytes;
    f.path = p;
    f.attributes = attributes;
    f.position = attributes.access == FileAccess::kAppend ? static_cast<std::int64_t>(m->bytes->size()) : 0;
    return kIoOk;
}

// Up to n bytes of the unit's file at offset: the count read, or -1 with
// errno set.
std::int64_t read_unit_at(const UnitFile& f, void* buffer, std::size_t n, std::int64_t offset) {
    if (f.memory == nullptr) return read_at(f.fd, buffer, n, offset);
    const auto size = static_cast<std::int64_t>(f.memory->size());
    const std::int64_t got = std::clamp<std::int64_t>(size - offset, 0, static_cast<std::int64_t>(n));
    if (got > 0) std::memcpy(buffer, f.memory->data() + offset, static_cast<std::size_t>(got));
    return got;
}

// A direct record of `bytes` at `offset` from a file's whole bytes; what the
// file does not hold reads as zeros and answers kIoEnd.
std::int64_t read_from(const std::string& whole, std::int64_t offset, void* buffer, std::int64_t bytes) {
    const auto size = static_cast<std::int64_t>(whole.size());
    const std::int64_t got = std::clamp<std::int64_t>(size - offset, 0, bytes);
    if (got > 0) std::memcpy(buffer, whole.data() + offset, static_cast<std::size_t>(got));
    if (got < bytes) {
        std::memset(static_cast<unsigned char*>(buffer) + got, 0, static_cast<std::size_t>(bytes - got));
        return kIoEnd;
    }
    return kIoOk;
}

// The unit ready for a sequential transfer of `form`, or the failure number.
// Records of the file held for its direct units are written first.
std::int64_t sequential_unit(std::int64_t unit, FileForm form, UnitFile*& f) {
    if (unit < kFirstUnit || unit > kLastUnit) return kIoBadUnit;
    f = open_file(unit);
    if (f == nullptr) return kIoNotOpen;
    if (f->attributes.access == FileAccess::kDirect || f->attributes.form != form) return kIoWrongAccess;
    return f->memory != nullptr ? kIoOk : write_file_records(f->device, f->inode);
}

std::int64_t direct_unit(std::int64_t unit, UnitFile*& f) {
    if (unit < kFirstUnit || unit > kLastUnit) return kIoBadUnit;
    f = open_file(unit);
    if (f == nullptr) return kIoNotOpen;
    if (f->attributes.access != FileAccess::kDirect) return kIoWrongAccess;
    return kIoOk;
}

// Writes the bytes of one sequential record at the unit's position and makes
// it the last record of the file.
std::int64_t write_sequential(UnitFile& f, const std::vector<unsigned char>& bytes) {
    if (f.attributes.read_only) return kIoReadOnly;
    if (f.memory != nullptr) {
        const std::int64_t end = f.position + static_cast<std::int64_t>(bytes.size());
        if (const std::int64_t status = memory_room(f, end); status != kIoOk) return status;
    }
    if (f.memory != nullptr) {
        std::string& whole = *f.memory;
        resize_memory(whole, f.position);
        g_memory_bytes += static_cast<std::int64_t>(bytes.size());
        whole.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        f.position += static_cast<std::int64_t>(bytes.size());
        return kIoOk;
    }
    drop_read_ahead(f);
    drop_record_cache(f.device, f.inode);
    const std::int64_t status = write_at(f.fd, bytes.data(), bytes.size(), f.position);
    if (status != kIoOk) return status;
    f.position += static_cast<std::int64_t>(bytes.size());
    struct stat st{};
    if (::fstat(f.fd, &st) == 0 && st.st_size > f.position) {
        if (::ftruncate(f.fd, static_cast<off_t>(f.position)) != 0) return errno;
    }
    return kIoOk;
}

void put_u32(std::vector<unsigned char>& out, std::uint32_t n) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>((n >> (8 * i)) & 0xFFu));
}

std::uint32_t get_u32(const unsigned char* in) {
    return static_cast<std::uint32_t>(in[0]) | (static_cast<std::uint32_t>(in[1]) << 8) |
           (static_cast<std::uint32_t>(in[2]) << 16) | (static_cast<std::uint32_t>(in[3]) << 24);
}

}  // namespace

std::shared_ptr<const std::string> kept_install_file(std::string_view path) {
    const std::string p = native_path(path);
    if (const MemoryFile* m = memory_file(p); m != nullptr) return std::make_shared<const std::string>(*m->bytes);
    // A kept file found unchanged earlier in the run is taken as it is.
    const auto trusted = [&p]() -> const KeptFile* {
        const auto it = g_kept_files.find(p);
        if (it == g_kept_files.end() || !g_trusted_files.contains({it->second.device, it->second.inode})) return nullptr;
        return &it->second;
    };
    // Records held for the file go to it first.
    if (g_held_records > 0) {
        struct stat st{};
        if (const KeptFile* k = trusted(); k != nullptr) {
            if (holds_records(k->device, k->inode)) {
                const std::pair<dev_t, ino_t> identity{k->device, k->inode};
                g_trusted_files.erase(identity);
                write_file_records(identity.first, identity.second);
            }
        } else if (::stat(p.c_str(), &st) == 0 && holds_records(st.st_dev, st.st_ino)) {
            write_file_records(st.st_dev, st.st_ino);
        }
    }
    if (const KeptFile* k = trusted(); k != nullptr) return k->bytes;
    // A kept file is looked at by its path alone (one call instead of an
    // open, a look and a close); it is opened only to be read.
    if (const auto it = g_kept_files.find(p); it != g_kept_files.end()) {
        struct stat st{};
        if (::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode) && same_file(it->second, st)) {
            if (g_runs_begun) g_trusted_files.insert({st.st_dev, st.st_ino});
            return it->second.bytes;
        }
    }
    const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return nullptr;
    struct stat st{};
    std::shared_ptr<const std::string> bytes;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) bytes = kept_copy(fd, p, st);
    ::close(fd);
    if (bytes != nullptr && g_runs_begun) g_trusted_files.insert({st.st_dev, st.st_ino});
    return bytes;
}

void distrust_kept_file(std::string_view path) {
    if (const auto it = g_kept_files.find(native_path(path)); it != g_kept_files.end())
        g_trusted_files.erase({it->second.device, it->second.inode});
}

std::string native_path(std::string_view path) {
    std::string p(path);
    std::replace(p.begin(), p.end(), '\\', '/');
    return p;
}

bool file_exists(std::string_view path) {
    if (path.empty()) return false;
    const std::string p = native_path(path);
    return memory_file(p) != nullptr || ::access(p.c_str(), F_OK) == 0;
}

bool read_only_instead(int refused, FileExistence existence) {
    return (refused == EACCES || refused == EROFS) && existence != FileExistence::kScratch;
}

std::int64_t open_unit(std::int64_t unit, std::string_view path, const UnitAttributes& attributes) {
    if (unit < kFirstUnit || unit > kLastUnit) return kIoBadUnit;
    close_unit(unit, false);
    if (attributes.record_length <= 0) return kIoBadRecordLength;

    const std::string p = native_path(path);
    if (p.empty()) return ENOENT;
    if (attributes.place != FilePlace::kDisk && !attributes.read_only) {
        if (const std::int64_t status = open_in_memory(unit, p, attributes); status != kIoEnd) return status;
    }
    // O_NONBLOCK so that a named pipe at the path cannot hold the run; such a
    // path is refused below.
    const int common = O_CLOEXEC | O_NONBLOCK;
    bool read_only = attributes.read_only;
    int fd = -1;
    if (read_only) {
        fd = ::open(p.c_str(), O_RDONLY | common);
    } else {
        int flags = O_RDWR | common;
        if (attributes.existence != FileExistence::kMustExist) flags |= O_CREAT;
        if (attributes.existence == FileExistence::kScratch) flags |= O_TRUNC;
        fd = ::open(p.c_str(), flags, 0666);
        if (fd < 0 && read_only_instead(errno, attributes.existence)) {
            // A file we may only read (an input file marked read-only) is
            // opened for reading; writes on it then fail with kIoReadOnly.
            const int refused = errno;
            fd = ::open(p.c_str(), O_RDONLY | common);
            if (fd < 0) errno = refused;
            else read_only = true;
        }
    }
    if (fd < 0) return errno != 0 ? errno : EIO;

    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return kIoNotAFile;
    }
    // O_NONBLOCK stays: it does nothing to reads and writes of a regular file.

    // Records held for the file go to it before this unit reads it; a scratch
    // open has just cut the file, which would have cut them too.
    if (holds_records(st.st_dev, st.st_ino)) {
        if (attributes.existence == FileExistence::kScratch) {
            drop_record_cache(st.st_dev, st.st_ino);
        } else if (const std::int64_t status = write_file_records(st.st_dev, st.st_ino);
                   status != kIoOk || ::fstat(fd, &st) != 0) {
            ::close(fd);
            return status != kIoOk ? status : errno;
        }
    }

    // A file shorter than what its cached records reach was cut or made anew
    // outside the direct units: its records are read from the file again.
    for (const RecordCache& c : g_record_caches) {
        if (c.device == st.st_dev && c.inode == st.st_ino && static_cast<std::int64_t>(st.st_size) < c.extent) {
            drop_record_cache(st.st_dev, st.st_ino);
            break;
        }
    }
    UnitFile& f = g_units[static_cast<std::size_t>(unit)];
    f.device = st.st_dev;
    f.inode = st.st_ino;
    f.fd = fd;
    f.path = p;
    f.attributes = attributes;
    f.attributes.read_only = read_only;
    if (read_only) f.kept = kept_copy(fd, p, st);
    f.opened_size = static_cast<std::int64_t>(st.st_size);
    f.position = attributes.access == FileAccess::kAppend ? static_cast<std::int64_t>(st.st_size) : 0;
    return kIoOk;
}

void close_unit(std::int64_t unit, bool delete_file) {
    UnitFile* f = open_file(unit);
    if (f == nullptr) return;
    const bool deleted = delete_file || f->attributes.existence == FileExistence::kScratch;
    if (f->memory != nullptr) {
        if (const MemoryFile* m = memory_file(f->path); deleted && m != nullptr && m->bytes == f->memory)
            forget_memory_file(f->path);
        release_memory(f->memory);
        *f = UnitFile{};
        return;
    }
    // The held records go to the file, unless it is deleted with no other
    // unit left on it. A failure has no one left to be told.
    bool others = false;
    for (std::size_t u = kFirstUnit; u <= kLastUnit && deleted && !others; ++u)
        others = &g_units[u] != f && g_units[u].fd >= 0 && g_units[u].device == f->device &&
                 g_units[u].inode == f->inode;
    if (!deleted || others) write_file_records(f->device, f->inode);
    ::close(f->fd);
    if (deleted) {
        ::unlink(f->path.c_str());
        drop_record_cache(f->device, f->inode);
    }
    *f = UnitFile{};
}

std::int64_t write_held_records() {
    std::int64_t first_failure = write_all_records();
    for (const auto& [path, m] : g_memory_files) {
        if (!m.kept) continue;
        const std::int64_t status = write_whole_file(path, *m.bytes);
        if (status == kIoOk) continue;
        // The first file told names the folder that cannot take them.
        if (first_failure == kIoOk) platform_output_failed(path.c_str(), static_cast<int>(status));
        if (first_failure == kIoOk) first_failure = status;
    }
    return first_failure;
}

std::vector<std::string> memory_file_paths() {
    std::vector<std::string> paths;
    for (const auto& [path, m] : g_memory_files) paths.push_back(path);
    return paths;
}

void delete_memory_file(std::string_view path) { forget_memory_file(native_path(path)); }

void close_all_units() {
    for (std::int64_t unit = kFirstUnit; unit <= kLastUnit; ++unit) close_unit(unit, false);
}

bool unit_is_open(std::int64_t unit) { return open_file(unit) != nullptr; }

std::string unit_path(std::int64_t unit) {
    const UnitFile* f = open_file(unit);
    return f != nullptr ? f->path : std::string();
}

UnitAttributes unit_attributes(std::int64_t unit) {
    const UnitFile* f = open_file(unit);
    return f != nullptr ? f->attributes : UnitAttributes{};
}

std::shared_ptr<const std::string> unit_kept_copy(std::int64_t unit) {
    const UnitFile* f = open_file(unit);
    return f != nullptr ? f->kept : nullptr;
}

std::int64_t read_direct(std::int64_t unit, std::int64_t record, void* buffer, std::int64_t bytes) {
    UnitFile* f = nullptr;
    if (const std::int64_t status = direct_unit(unit, f); status != kIoOk) return status;
    if (record < 1) return kIoBadRecordNumber;
    if (bytes < 0 || bytes > f->attributes.record_length) return kIoRecordTooLong;
    if (f->memory != nullptr) return read_from(*f->memory, (record - 1) * f->attributes.record_length, buffer, bytes);
    std::int64_t status = kIoOk;
    if (RecordCache* c = record_cache(*f, false, status); c != nullptr) {
        if (const auto it = c->records.find(record); it != c->records.end()) {
            if (bytes > 0) std::memcpy(buffer, it->second.bytes.data(), static_cast<std::size_t>(bytes));
            return kIoOk;
        }
    }
    if (status != kIoOk) return status;
    if (f->kept != nullptr) return read_from(*f->kept, (record - 1) * f->attributes.record_length, buffer, bytes);
    const std::int64_t got = read_at(f->fd, buffer, static_cast<std::size_t>(bytes),
                                     (record - 1) * f->attributes.record_length);
    if (got == bytes && bytes == f->attributes.record_length && bytes <= kLargestKeptRecord)
        keep_record(*f, record, buffer, bytes, false);
    if (got < 0) return errno;
    if (got < bytes) {
        std::memset(static_cast<unsigned char*>(buffer) + got, 0, static_cast<std::size_t>(bytes - got));
        // Short of a record held beyond it: zeros the file will hold there.
        const RecordCache* c = record_cache(*f, false, status);
        if (c == nullptr || (record - 1) * f->attributes.record_length + bytes > c->size) return kIoEnd;
    }
    return kIoOk;
}

std::int64_t write_direct(std::int64_t unit, std::int64_t record, const void* data, std::int64_t bytes) {
    UnitFile* f = nullptr;
    if (const std::int64_t status = direct_unit(unit, f); status != kIoOk) return status;
    if (record < 1) return kIoBadRecordNumber;
    if (f->attributes.read_only) return kIoReadOnly;
    if (bytes < 0 || bytes > f->attributes.record_length) return kIoRecordTooLong;
    const std::int64_t length = f->attributes.record_length;
    if (f->memory != nullptr) {
        if (const std::int64_t status = memory_room(*f, record * length); status != kIoOk) return status;
    }
    if (f->memory != nullptr) {
        std::string& whole = *f->memory;
        const std::int64_t offset = (record - 1) * length;
        // A gap before the record reads as zeros.
        if (static_cast<std::int64_t>(whole.size()) < offset) resize_memory(whole, offset);
        if (static_cast<std::int64_t>(whole.size()) == offset) {
            g_memory_bytes += length;
            whole.append(static_cast<const char*>(data), static_cast<std::size_t>(bytes));
            whole.append(static_cast<std::size_t>(length - bytes), '\0');
            return kIoOk;
        }
        if (static_cast<std::int64_t>(whole.size()) < record * length) resize_memory(whole, record * length);
        char* at = whole.data() + offset;
        if (bytes > 0) std::memcpy(at, data, static_cast<std::size_t>(bytes));
        std::memset(at + bytes, 0, static_cast<std::size_t>(length - bytes));
        return kIoOk;
    }
    std::int64_t status = kIoOk;
    RecordCache* c = record_cache(*f, true, status);
    if (c == nullptr) return status;
    const auto kept = c->records.find(record);
    // Unchanged: the record kept is this one already.
    if (kept != c->records.end() &&
        (bytes == 0 || std::memcmp(kept->second.bytes.data(), data, static_cast<std::size_t>(bytes)) == 0) &&
        std::all_of(kept->second.bytes.begin() + bytes, kept->second.bytes.end(), [](char ch) { return ch == '\0'; }))
        return kIoOk;
    // A record kept already, changed where it is, when the file's space
    // reaches it and the kept records have room: what keep_record would do.
    if (kept != c->records.end() && record * length <= c->reserved && g_cached_bytes + length <= kMaxCachedBytes) {
        KeptRecord& k = kept->second;
        k.bytes.assign(static_cast<const char*>(data), static_cast<std::size_t>(bytes));
        k.bytes.resize(static_cast<std::size_t>(length), '\0');
        c->extent = std::max(c->extent, record * length);
        c->size = std::max(c->size, record * length);
        if (!k.held) {
            k.held = true;
            ++c->held;
            ++g_held_records;
        }
        return kIoOk;
    }
    bool write_through = false;
    status = reserve(*c, f->fd, record * length, write_through);
    if (status == kIoOk && length > kLargestKeptRecord) {
        // Straight to the file, the rest of the record zeros: nothing of it
        // is kept.
        drop_read_ahead(*f);
        const std::int64_t at = (record - 1) * length;
        status = write_at(f->fd, data, static_cast<std::size_t>(bytes), at);
        for (std::int64_t done = bytes; status == kIoOk && done < length; done += kZeroBlock)
            status = write_at(f->fd, kZeros.data(), static_cast<std::size_t>(std::min(kZeroBlock, length - done)),
                              at + done);
        if (status != kIoOk) {
            drop_record_cache(f->device, f->inode);
            return status;
        }
        // The file as the units know it reaches the record: a file found
        // shorter later was cut outside them.
        c->size = std::max(c->size, record * length);
        c->extent = std::max(c->extent, record * length);
        return kIoOk;
    }
    if (status == kIoOk) status = keep_record(*f, record, data, bytes, !write_through);
    if (status == kIoOk && write_through) {
        drop_read_ahead(*f);
        if (RecordCache* now = record_cache(*f, false, status); now != nullptr) {
            const std::string& whole = now->records.find(record)->second.bytes;
            status = write_at(f->fd, whole.data(), whole.size(), (record - 1) * length);
            if (status == kIoOk) now->size = std::max(now->size, record * length);
        }
    }
    if (status != kIoOk) drop_record_cache(f->device, f->inode);
    return status;
}

std::int64_t read_line(std::int64_t unit, std::string& line) {
    line.clear();
    UnitFile* f = nullptr;
    if (const std::int64_t status = sequential_unit(unit, FileForm::kFormatted, f); status != kIoOk) return status;
    // Read ahead in blocks on every unit: a write through any unit drops
    // what the units hold of that file.
    bool any = false;
    for (;;) {
        const char* bytes = nullptr;
        std::int64_t got = 0;
        if (const std::string* whole = f->kept != nullptr ? f->kept.get() : f->memory.get(); whole != nullptr) {
            const auto size = static_cast<std::int64_t>(whole->size());
            bytes = whole->data() + std::min(f->position, size);
            got = std::max<std::int64_t>(size - f->position, 0);
        } else {
            const std::int64_t held = static_cast<std::int64_t>(f->ahead.size());
            if (f->position < f->ahead_at || f->position >= f->ahead_at + held) {
                // A byte more than the file held: a read that fills the
                // block finds the file grown since.
                const std::int64_t want =
                    std::clamp<std::int64_t>(f->opened_size - f->position + 1, kLeastReadAhead, kReadAhead);
                f->ahead.resize(static_cast<std::size_t>(want));
                const std::int64_t n = read_at(f->fd, f->ahead.data(), f->ahead.size(), f->position);
                if (n == want) f->opened_size = std::max(f->opened_size, f->position + kReadAhead);
                if (n < 0) {
                    f->ahead.clear();
                    return errno;
                }
                f->ahead.resize(static_cast<std::size_t>(n));
                f->ahead_at = f->position;
            }
            bytes = f->ahead.data() + (f->position - f->ahead_at);
            got = f->ahead_at + static_cast<std::int64_t>(f->ahead.size()) - f->position;
        }
        if (got == 0) return any ? kIoOk : kIoEnd;  // a last line without LF still counts
        any = true;
        const char* end = static_cast<const char*>(std::memchr(bytes, '\n', static_cast<std::size_t>(got)));
        if (end == nullptr) {
            line.append(bytes, static_cast<std::size_t>(got));
            f->position += got;
            continue;
        }
        line.append(bytes, static_cast<std::size_t>(end - bytes));
        f->position += (end - bytes) + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return kIoOk;
    }
}

std::int64_t write_line(std::int64_t unit, std::string_view line, std::string_view line_end) {
    UnitFile* f = nullptr;
    if (const std::int64_t status = sequential_unit(unit, FileForm::kFormatted, f); status != kIoOk) return status;
    if (static_cast<std::int64_t>(line.size()) > f->attributes.record_length) return kIoRecordTooLong;
    std::vector<unsigned char> bytes(line.begin(), line.end());
    bytes.insert(bytes.end(), line_end.begin(), line_end.end());
    return write_sequential(*f, bytes);
}

std::int64_t read_record(std::int64_t unit, std::vector<unsigned char>& record) {
    record.clear();
    UnitFile* f = nullptr;
    if (const std::int64_t status = sequential_unit(unit, FileForm::kUnformatted, f); status != kIoOk) return status;
    unsigned char count[4];
    std::int64_t got = read_unit_at(*f, count, 4, f->position);
    if (got < 0) return errno;
    if (got == 0) return kIoEnd;
    if (got < 4) return kIoBadFraming;
    const std::uint32_t n = get_u32(count);
    record.resize(n);
    got = read_unit_at(*f, record.data(), n, f->position + 4);
    if (got < 0) return errno;
    if (got < static_cast<std::int64_t>(n)) {
        record.clear();
        return kIoBadFraming;
    }
    got = read_unit_at(*f, count, 4, f->position + 4 + n);
    if (got < 0) return errno;
    if (got < 4 || get_u32(count) != n) {
        record.clear();
        return kIoBadFraming;
    }
    f->position += 8 + static_cast<std::int64_t>(n);
    return kIoOk;
}

std::int64_t write_record(std::int64_t unit, const void* data, std::int64_t bytes) {
    UnitFile* f = nullptr;
    if (const std::int64_t status = sequential_unit(unit, FileForm::kUnformatted, f); status != kIoOk) return status;
    if (bytes < 0 || bytes > f->attributes.record_length) return kIoRecordTooLong;
    std::vector<unsigned char> framed;
    framed.reserve(static_cast<std::size_t>(bytes) + 8);
    put_u32(framed, static_cast<std::uint32_t>(bytes));
    const auto* in = static_cast<const unsigned char*>(data);
    if (bytes > 0) framed.insert(framed.end(), in, in + bytes);
    put_u32(framed, static_cast<std::uint32_t>(bytes));
    return write_sequential(*f, framed);
}

std::int64_t truncate_unit(std::int64_t unit, std::int64_t bytes) {
    if (unit < kFirstUnit || unit > kLastUnit) return kIoBadUnit;
    UnitFile* f = open_file(unit);
    if (f == nullptr) return kIoNotOpen;
    if (f->attributes.read_only) return kIoReadOnly;
    const std::int64_t size = std::max<std::int64_t>(bytes, 0);
    if (f->memory != nullptr) {
        if (const std::int64_t status = memory_room(*f, size); status != kIoOk) return status;
    }
    if (f->memory != nullptr) {
        resize_memory(*f->memory, size);
        return kIoOk;
    }
    // What the cut leaves of the records held is to stay on the file.
    if (const std::int64_t status = write_file_records(f->device, f->inode); status != kIoOk) return status;
    drop_read_ahead(*f);
    drop_record_cache(f->device, f->inode);
    if (::ftruncate(f->fd, static_cast<off_t>(size)) != 0) return errno;
    return kIoOk;
}

std::int64_t rewind_unit(std::int64_t unit) {
    if (unit < kFirstUnit || unit > kLastUnit) return kIoBadUnit;
    UnitFile* f = open_file(unit);
    if (f == nullptr) return kIoNotOpen;
    f->position = 0;
    return kIoOk;
}

// --- records item by item ---------------------------------------------------

namespace {

template <class T>
void append_raw(std::vector<unsigned char>& out, const T* values, std::int64_t count) {
    if (count <= 0) return;
    const auto* p = reinterpret_cast<const unsigned char*>(values);
    out.insert(out.end(), p, p + sizeof(T) * static_cast<std::size_t>(count));
}

}  // namespace

void RecordBuffer::put_real(float value) { append_raw(bytes, &value, 1); }
void RecordBuffer::put_reals(const float* values, std::int64_t count) { append_raw(bytes, values, count); }
void RecordBuffer::put_double(double value) { append_raw(bytes, &value, 1); }
void RecordBuffer::put_integer(std::int64_t value) { append_raw(bytes, &value, 1); }
void RecordBuffer::put_integers(const std::int64_t* values, std::int64_t count) { append_raw(bytes, values, count); }

void RecordBuffer::put_text(std::string_view text, std::int64_t width) {
    if (width <= 0) return;
    const std::size_t w = static_cast<std::size_t>(width);
    const std::size_t n = std::min(text.size(), w);
    bytes.insert(bytes.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(n));
    bytes.insert(bytes.end(), w - n, static_cast<unsigned char>(' '));
}

void RecordReader::take(void* dest, std::size_t n) {
    const std::size_t left = position < bytes.size() ? bytes.size() - position : 0;
    const std::size_t k = std::min(n, left);
    if (k > 0) std::memcpy(dest, bytes.data() + position, k);
    if (k < n) {
        std::memset(static_cast<unsigned char*>(dest) + k, 0, n - k);
        overrun = true;
    }
    position += n;
}

float RecordReader::real() {
    float v = 0.0f;
    take(&v, sizeof v);
    return v;
}

void RecordReader::reals(float* values, std::int64_t count) {
    if (count > 0) take(values, sizeof(float) * static_cast<std::size_t>(count));
}

double RecordReader::real8() {
    double v = 0.0;
    take(&v, sizeof v);
    return v;
}

std::int64_t RecordReader::integer() {
    std::int64_t v = 0;
    take(&v, sizeof v);
    return v;
}

void RecordReader::integers(std::int64_t* values, std::int64_t count) {
    if (count > 0) take(values, sizeof(std::int64_t) * static_cast<std::size_t>(count));
}

void RecordReader::text(char* dest, std::int64_t width) {
    if (width <= 0) return;
    const std::size_t w = static_cast<std::size_t>(width);
    const std::size_t left = position < bytes.size() ? bytes.size() - position : 0;
    const std::size_t k = std::min(w, left);
    if (k > 0) std::memcpy(dest, bytes.data() + position, k);
    if (k < w) {
        std::memset(dest + k, ' ', w - k);
        overrun = true;
    }
    position += w;
}
