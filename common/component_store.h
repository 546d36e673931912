// The component store's blocks: the record a calculation fills, the work area
// a report page reads a stored section into, and the index of the stored
// sections (see DSKIO, materials/component_store.h).
//
// COMPONENT_RECORD and COMPONENT_WORKAREA are 600 four-byte words each, seen
// as six records of 100 words (400 bytes). Words are reals in the run's units;
// a caller may keep integer codes in some of them, which the store copies as
// bytes. The first record of COMPONENT_RECORD begins with the design-condition
// block of the current component and side.
#pragma once

#include <cstdint>

#include "common/fixed_array.h"

constexpr int kStoreRecordWords = 100;
constexpr int kStoreRecordBytes = 400;
constexpr int kStoreRecords = 6;
constexpr int kStoreWords = kStoreRecordWords * kStoreRecords;
constexpr int kStoreSections = 300;

struct ComponentBufferBlock {
    Array1<float, kStoreWords> w;

    // First word of record r (1..6), for whole-record moves.
    float* record(std::int64_t r) { return w.at(kStoreRecordWords * (r - 1) + 1); }
    const float* record(std::int64_t r) const { return w.at(kStoreRecordWords * (r - 1) + 1); }
};
extern ComponentBufferBlock COMPONENT_RECORD_BLOCK;
extern ComponentBufferBlock COMPONENT_WORKAREA_BLOCK;

inline float& COMPONENT_RECORD(std::int64_t word) { return COMPONENT_RECORD_BLOCK.w(word); }
inline float& COMPONENT_WORKAREA(std::int64_t word) { return COMPONENT_WORKAREA_BLOCK.w(word); }

// DSKIO_INDEX: per section 1..300, the scratch-file record that holds its
// record 1 (0 while the section has never been stored) and the number of
// records reserved for it at its first store. 4800 bytes as laid out here
// (300 first-record numbers, then 300 counts) are what the output driver hands
// over in "FORT55".
struct DskioIndexBlock {
    Array1<std::int64_t, kStoreSections> first_record;
    Array1<std::int64_t, kStoreSections> record_count;
};
static_assert(sizeof(DskioIndexBlock) == 4800);
extern DskioIndexBlock DSKIO_INDEX;

// The component store's run mark: the calculation driver clears it as it
// starts; the store's next call then opens its scratch file for the run and
// sets the word to 1.
float& STORE_READY_WORD();
