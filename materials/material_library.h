// The material data layer: one piece of one material's data (a block of
// single values, a text, or a property curve at a temperature), from the EN,
// JIS or ASME material library or from the engine's standard material files.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/fixed_array.h"
#include "common/fixed_text.h"

// The 30-word answer area of a material look-up.
using MaterialWords = Array1<float, 30>;

// B_MATLIB: reads the piece of `material` that begins at record `position`
// (integer part used) in `unit_system` (1 US, 2 SI, 3 metric) and the run's
// `price_unit` (1..9); curves are evaluated at `temperature` (degrees of the
// unit system asked for). `name_set` (1 or 2) picks the name set of texts;
// `mode` is passed on to the libraries unread.
// `status`: 0 answered; 1 above the curve's highest temperature, no curve at
// the position or no value there (result word 1 = 0); 2 a data file missing,
// the material not in its file, or its record unreadable.
// Text positions write `text`; the others leave it alone.
void B_MATLIB(const float& position, const float& mode, const float& unit_system, const float& name_set,
              const float& price_unit, const std::int64_t& material, const float& temperature,
              MaterialWords& result, std::int64_t& status, FixedText<80>& text);

// Standard material file pairs, by band of material numbers.
struct MaterialFilePair {
    const char* index;
    const char* data;
    int keys;         // entries of the index record
    int index_bytes;  // length of the index record
};
// The pair of a material's band, or nullptr for a material in no band.
const MaterialFilePair* material_file_pair(std::int64_t material);

// The vessel's division and class as the ASME material library is told it:
// input item 1998 when above 2 (Division 2 Class 2, or the Division 2 of the
// editions before the classes), else 1 (Division 1 and Division 2 Class 1,
// which take the Division 1 allowable stresses). The layer's own files answer
// the allowable stress (position 146) and the highest temperature of the
// general data (word 30) for that class as the library does.
float vessel_division_class();

// Exchange rate of price unit 1..9 as the layer now holds it.
float material_exchange_rate(int price_unit);

// How the layer reaches its data files. Every file is a table of type "PDA"
// read by record number: `exists` tests the path for the folder choice
// (`B_SYSSRV` code 3), and `read` opens the file on the unit of `IO_UNITS`
// word `unit_word` ("DUDFORZZ"), reads record `record` (1-based) of
// `record_length` bytes into `bytes` and closes it again, false when it
// cannot. The engine's file opener is the reader unless a test installs
// another; a reader of nullptr functions puts the opener back.
struct MaterialFileReader {
    bool (*exists)(std::string_view name, std::int64_t folder_choice);
    bool (*read)(std::int64_t unit_word, std::string_view name, std::int64_t folder_choice,
                 std::int64_t record_length, std::int64_t record, unsigned char* bytes);
};
void set_material_file_reader(const MaterialFileReader& reader);
// Two counts of the layer, read by every look-up answered from memory.
struct MaterialDataCounts {
    // The readers handed to set_material_file_reader: what was read before a
    // change of reader does not answer after it.
    std::uint64_t data_generation = 0;
    // The looks for a record that was not held (whatever they found) and the
    // times the held records were dropped: while it stands still,
    // touch_material_record of records it found held changes nothing.
    std::uint64_t record_changes = 0;
};
extern MaterialDataCounts MATERIAL_DATA_COUNTS;
inline std::uint64_t material_data_generation() { return MATERIAL_DATA_COUNTS.data_generation; }

// How many times a material record or a file's key list was read into memory
// so far. While it stays put, the records held are the same ones: a look-up
// that found its records held then finds them again.
std::uint64_t material_slot_loads();
// The record of `material` (and of its price reference, when not 0) among
// the records held, read now as a look-up of one of its properties would
// read them: a look-up answered from memory leaves the held records, and so
// the file pair read last, as the look-up would.
void touch_material_record(std::int64_t material, std::int64_t price_reference);
inline std::uint64_t material_record_changes() { return MATERIAL_DATA_COUNTS.record_changes; }
// The price reference whose record the last answer of the standard material
// files read (a first block without a price of its own), 0 none.
std::int64_t material_price_reference_read();
