// The vocabulary tables a run fills from the host's vocabulary files.
//
// A vocabulary is a file of 80-character records; its table keeps of each
// record the first W characters of the record's segment, packed record after
// record. Entry e of segment s starts at character P(s) + (e - 1) W(s) + 1,
// P(s) being the characters of the segments before it.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "common/fixed_text.h"

struct VocabularySegment {
    int entries;
    int width;
};

// "B_BVOC": 395 records, 13020 characters.
constexpr VocabularySegment kBvocLayout[] = {{70, 80}, {30, 40}, {30, 24}, {30, 12}, {25, 4}, {210, 24}};
constexpr int kBvocCharacters = 13020;

struct VocabBvocBlock {
    FixedText<kBvocCharacters> text;
};
extern VocabBvocBlock VOCAB_BVOC;

// The kept characters of record `record` (from 1) of a packed table; "" for a
// record outside the layout.
std::string_view vocabulary_record(std::string_view table, std::span<const VocabularySegment> layout,
                                   std::int64_t record);
// Record `record` of "B_BVOC" as the table holds it.
std::string_view bvoc_text(std::int64_t record);
