// The vocabulary tables a run fills from the host's vocabulary files
// ("B_BVOC", "B_BVOS", "B_BVOD"; see common/vocabulary_layouts.h for how a
// file's records are packed and services/vocabulary_loader.h for the loader).
//
// Texts are found by record number of the vocabulary file: record r keeps the
// width of its segment. The names of the components 1..200 are records
// 425 + c of "B_BVOS" (and 185 + c of "B_BVOC"), 24 characters each.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "common/fixed_text.h"
#include "common/vocabulary_layouts.h"

struct VocabBvocBlock {
    FixedText<kBvocCharacters> text;
};
struct VocabBvosBlock {
    FixedText<kBvosCharacters> text;
};
struct VocabBvodBlock {
    FixedText<kBvodCharacters> text;
};
extern VocabBvocBlock VOCAB_BVOC;
extern VocabBvosBlock VOCAB_BVOS;
extern VocabBvodBlock VOCAB_BVOD;

// The kept characters of record `record` (from 1) of a packed table; "" for a
// record outside the layout or the table.
std::string_view vocabulary_record(std::string_view table, std::span<const VocabularySegment> layout,
                                   std::int64_t record);
// The same record as a writable text of its width (length 0 outside), for the
// routines that change texts in place (nozzle designators, relabelling).
TextRef vocabulary_entry(TextRef table, std::span<const VocabularySegment> layout, std::int64_t record);

// Record `record` of "B_BVOC", "B_BVOS", "B_BVOD" as the tables hold it.
std::string_view bvoc_text(std::int64_t record);
std::string_view bvos_text(std::int64_t record);
std::string_view bvod_text(std::int64_t record);

// COMPONENT_NAME_TABLE: the 24-character name of component `component`
// (1..210) in VOCAB_BVOS; "" outside.
std::string_view component_name(std::int64_t component);
TextRef component_name_entry(std::int64_t component);

// Without a tube bundle (EXCHANGER_TYPE 5) the names of components 17, 18,
// 31, 32, 101, 102, 107 and 108 (the parts at the tubesheet positions) take
// the texts of name entries 203 to 210, in that order. `first_name_record`
// is the record of component 1's name (kBvocFirstNameRecord or
// kBvosFirstNameRecord).
void use_no_bundle_names(TextRef table, std::span<const VocabularySegment> layout, std::int64_t first_name_record);
// Names the bolting 105 by entry 201 where it holds a packed ring
// (packed_ring_bolting(), common/end_joints.h) rather than a shell cover.
void use_packed_ring_names(TextRef table, std::span<const VocabularySegment> layout, std::int64_t first_name_record);
