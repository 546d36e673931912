#include "common/vocabularies.h"

#include "common/run_reset.h"

VocabBvocBlock VOCAB_BVOC;

static const RunReset reset_vocabularies{[] { VOCAB_BVOC = {}; }};

std::string_view vocabulary_record(std::string_view table, std::span<const VocabularySegment> layout,
                                   std::int64_t record) {
    if (record < 1) return {};
    std::int64_t start = 0;  // 0-based character of the segment's first entry
    std::int64_t first = 1;  // record number of the segment's first entry
    for (const VocabularySegment& s : layout) {
        if (record < first + s.entries) {
            const std::int64_t at = start + (record - first) * s.width;
            if (at + s.width > static_cast<std::int64_t>(table.size())) return {};
            return table.substr(static_cast<std::size_t>(at), static_cast<std::size_t>(s.width));
        }
        start += static_cast<std::int64_t>(s.entries) * s.width;
        first += s.entries;
    }
    return {};
}

std::string_view bvoc_text(std::int64_t record) {
    return vocabulary_record(VOCAB_BVOC.text.view(), kBvocLayout, record);
}
