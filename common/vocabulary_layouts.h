// The record layouts of the host's vocabulary files.
//
// A vocabulary file holds 80-character records; its text table keeps of each
// record the first W characters, W fixed per run of records (a segment), and
// packs the kept parts one after another. Entry e of segment s starts at
// character P(s) + (e - 1) W(s) + 1 of the table, P(s) being the characters of
// the segments before it; counted over all segments, entry k is record k of
// the file.
//
// Header only: the build-time vocabulary tool reads the same layouts.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

struct VocabularySegment {
    int entries;
    int width;  // characters kept of each record
};

constexpr int kVocabularyRecordWidth = 80;

// "B_BVOC": 395 records, 13020 characters.
constexpr VocabularySegment kBvocLayout[] = {{70, 80}, {30, 40}, {30, 24}, {30, 12}, {25, 4}, {210, 24}};
constexpr int kBvocCharacters = 13020;
// "B_BVOS": 635 records, 24360 characters.
constexpr VocabularySegment kBvosLayout[] = {{165, 80}, {100, 40}, {50, 24}, {60, 12}, {50, 4}, {210, 24}};
constexpr int kBvosCharacters = 24360;
// "B_BVOD": 755 records, 33400 characters.
constexpr VocabularySegment kBvodLayout[] = {{135, 80}, {520, 40}, {50, 24}, {50, 12}};
constexpr int kBvodCharacters = 33400;

// The last segment of "B_BVOC" and "B_BVOS": one 24-character name per
// component number (component c is entry c), then the ten entries 201..210.
constexpr int kComponentNameWidth = 24;
constexpr int kComponentNameEntries = 210;
constexpr int kBvocFirstNameRecord = 186;
constexpr int kBvosFirstNameRecord = 426;

namespace vocabulary_detail {
constexpr VocabularySegment kAVocab[] = {{100, 40}, {200, 20}, {50, 12}, {50, 8}, {300, 80}};
constexpr VocabularySegment kBvcomp[] = {{140, 80}};
constexpr VocabularySegment kBvow[] = {{1000, 80}};
constexpr VocabularySegment kCVocab[] = {{200, 80}, {50, 24}, {50, 16}};
constexpr VocabularySegment kHhvow[] = {{1000, 80}};
constexpr VocabularySegment kHVocab[] = {{25, 40}, {90, 20}, {50, 12}, {50, 8}, {50, 80}};
constexpr VocabularySegment kNVocab[] = {{50, 80}, {100, 60}, {50, 24}, {25, 16}};
constexpr VocabularySegment kPVocab[] = {{100, 40}, {100, 16}, {150, 80}};
constexpr VocabularySegment kQVocab[] = {{100, 80}, {150, 24}};
constexpr VocabularySegment kRVocab[] = {{25, 80}, {80, 40}, {225, 16}};
constexpr VocabularySegment kVVocab[] = {{50, 80}, {150, 24}};
constexpr VocabularySegment kJVocab[] = {{350, 32}, {10, 80}};
}  // namespace vocabulary_detail

struct VocabularyLayout {
    std::string_view name;
    std::span<const VocabularySegment> segments;

    constexpr std::int64_t records() const {
        std::int64_t n = 0;
        for (const VocabularySegment& s : segments) n += s.entries;
        return n;
    }
    constexpr std::int64_t characters() const {
        std::int64_t n = 0;
        for (const VocabularySegment& s : segments) n += static_cast<std::int64_t>(s.entries) * s.width;
        return n;
    }
};

// The fifteen vocabularies, in the order their names are compared.
constexpr VocabularyLayout kVocabularyLayouts[] = {
    {"A_VOCAB", vocabulary_detail::kAVocab}, {"B_BVCOMP", vocabulary_detail::kBvcomp},
    {"B_BVOC", kBvocLayout},                 {"B_BVOD", kBvodLayout},
    {"B_BVOS", kBvosLayout},                 {"B_BVOW", vocabulary_detail::kBvow},
    {"C_VOCAB", vocabulary_detail::kCVocab}, {"H_HVOW", vocabulary_detail::kHhvow},
    {"H_VOCAB", vocabulary_detail::kHVocab}, {"N_VOCAB", vocabulary_detail::kNVocab},
    {"P_VOCAB", vocabulary_detail::kPVocab}, {"Q_VOCAB", vocabulary_detail::kQVocab},
    {"R_VOCAB", vocabulary_detail::kRVocab}, {"V_VOCAB", vocabulary_detail::kVVocab},
    {"J_VOCAB", vocabulary_detail::kJVocab},
};

static_assert(kVocabularyLayouts[2].records() == 395 && kVocabularyLayouts[2].characters() == kBvocCharacters);
static_assert(kVocabularyLayouts[3].records() == 755 && kVocabularyLayouts[3].characters() == kBvodCharacters);
static_assert(kVocabularyLayouts[4].records() == 635 && kVocabularyLayouts[4].characters() == kBvosCharacters);

// The layout whose name equals `name` compared over 8 characters, blank-padded
// (trailing blanks of `name` do not count); nullptr for a name outside the
// table.
constexpr const VocabularyLayout* find_vocabulary_layout(std::string_view name) {
    if (name.size() > 8) name = name.substr(0, 8);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    for (const VocabularyLayout& layout : kVocabularyLayouts)
        if (layout.name == name) return &layout;
    return nullptr;
}

// Where record `record` (from 1) lies in the packed table: its 0-based start
// and its kept width; width 0 for a record outside the layout.
struct VocabularyPlace {
    std::int64_t start = 0;
    int width = 0;
};
constexpr VocabularyPlace vocabulary_place(std::span<const VocabularySegment> layout, std::int64_t record) {
    if (record < 1) return {};
    std::int64_t start = 0;
    std::int64_t first = 1;
    for (const VocabularySegment& s : layout) {
        if (record < first + s.entries) return {start + (record - first) * s.width, s.width};
        start += static_cast<std::int64_t>(s.entries) * s.width;
        first += s.entries;
    }
    return {};
}

// The example of the loader: record 71 of "B_BVOC" at character 5601 with 40
// characters, record 186 at character 7981 with 24.
static_assert(vocabulary_place(kBvocLayout, 71).start == 5600 && vocabulary_place(kBvocLayout, 71).width == 40);
static_assert(vocabulary_place(kBvocLayout, 186).start == 7980 && vocabulary_place(kBvocLayout, 186).width == 24);
// The component names of "B_BVOS": component n at offset 19296 + 24 n.
static_assert(vocabulary_place(kBvosLayout, kBvosFirstNameRecord).start == 19320);
