#include "services/vocabulary_loader.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/io_units.h"
#include "common/vocabulary_layouts.h"
#include "services/file_opener.h"
#include "services/file_units.h"

namespace {

// A vocabulary as last loaded from an unchanged install file: the table is
// made of the file's bytes and the layout alone, so the same copy of the file
// gives the same table in every run. Kept across calls, like the file copies
// themselves; each entry holds its copy, which is never another file's.
struct LoadedVocabulary {
    const VocabularyLayout* layout = nullptr;
    std::shared_ptr<const std::string> source;
    std::string table;  // the packed area as far as it was asked for
};
std::vector<LoadedVocabulary> g_loaded;

LoadedVocabulary* loaded(const VocabularyLayout* layout, const std::shared_ptr<const std::string>& source,
                         std::int64_t packed) {
    if (source == nullptr) return nullptr;
    for (LoadedVocabulary& v : g_loaded)
        if (v.layout == layout && v.source == source && static_cast<std::int64_t>(v.table.size()) == packed)
            return &v;
    return nullptr;
}

void remember(const VocabularyLayout* layout, std::shared_ptr<const std::string> source, const TextRef& table,
              std::int64_t packed) {
    if (source == nullptr || packed < 0) return;
    std::string text(table.data, static_cast<std::size_t>(packed));
    for (LoadedVocabulary& v : g_loaded) {
        if (v.layout != layout) continue;
        v.source = std::move(source);
        v.table = std::move(text);
        return;
    }
    g_loaded.push_back(LoadedVocabulary{layout, std::move(source), std::move(text)});
}

}  // namespace

void B_RDVOCB(std::string_view name, std::string_view type, TextRef table) {
    const VocabularyLayout* layout = find_vocabulary_layout(name);
    if (layout == nullptr) return;

    const std::int64_t packed = std::min(layout->characters(), table.length);

    std::int64_t unit = IO_UNITS(io::kShortReads);
    if (unit <= 0) unit = 50 + io::kShortReads;  // before the start-up has filled the unit table
    const std::string_view file_type = type.substr(0, std::min<std::size_t>(type.size(), 3));
    std::int64_t status = 0;
    B_OPENF(1, unit, name, file_type, 1, kVocabularyRecordWidth, 0, "DFSEORZZ", status);
    const std::shared_ptr<const std::string> source = status == 0 ? unit_kept_copy(unit) : nullptr;
    if (const LoadedVocabulary* v = loaded(layout, source, packed); v != nullptr) {
        if (packed > 0) std::memcpy(table.data, v->table.data(), static_cast<std::size_t>(packed));
        std::int64_t close_status = 0;
        B_OPENF(2, unit, name, file_type, 1, kVocabularyRecordWidth, 0, "DFSEORZZ", close_status);
        return;
    }
    if (packed > 0) std::memset(table.data, ' ', static_cast<std::size_t>(packed));

    // Record r of the file is entry r of the layout, counted over all its
    // segments; reading stops at the record total or at the file's end.
    std::int64_t position = 0;  // 0-based character of the next entry
    std::string line;
    for (const VocabularySegment& segment : layout->segments) {
        for (int entry = 1; entry <= segment.entries; ++entry) {
            if (status != 0 || read_line(unit, line) != kIoOk) {
                status = 1;
                break;
            }
            const std::int64_t room = std::min<std::int64_t>(segment.width, packed - position);
            if (room > 0) copy_padded(table.data + position, static_cast<std::size_t>(room), line);
            position += segment.width;
        }
    }

    // A file read to its last entry, or to its end, gives this table again
    // until it changes.
    if (unit_kept_copy(unit) == source) remember(layout, source, table, packed);

    std::int64_t close_status = 0;
    B_OPENF(2, unit, name, file_type, 1, kVocabularyRecordWidth, 0, "DFSEORZZ", close_status);
}
