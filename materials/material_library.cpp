#include "materials/material_library.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/io_units.h"
#include "common/raw_input.h"
#include "common/run_reset.h"
#include "services/file_opener.h"
#include "services/file_units.h"
#include "services/system_services.h"
#include "platform/material_record.h"
#include "platform/dulvo.h"
#include "platform/keppa.h"
#include "platform/ornith.h"
#include "platform/tessin.h"
#include "common/whole_number.h"

namespace mr = material_record;

namespace {

constexpr int kCacheSlots = 10;
constexpr std::int64_t kFolderInstall = 1;     // install folder's DAT/PDA (host data folder first)
constexpr std::int64_t kFolderWorkThenInstall = 4;
constexpr std::int64_t kStdlabBytes = 800;
constexpr int kStdlabFirstRate = 121;          // words 121..128: rates of price units 2..9
constexpr std::int64_t kStdlabUnitWord = 14;   // IO_UNITS words of the three files
constexpr std::int64_t kIndexUnitWord = 30;
constexpr std::int64_t kDataUnitWord = 31;

constexpr MaterialFilePair kPairs[] = {
    {"N_ASMEI", "N_ASMEP", mr::kIndexKeys, mr::kIndexBytes},
    {"N_CODAPI", "N_CODAPP", mr::kIndexKeys, mr::kIndexBytes},
    {"N_QELI", "N_QELP", mr::kIndexKeys, mr::kIndexBytes},
    {"N_JISI", "N_JISP", mr::kIndexKeys, mr::kIndexBytes},
    {"NAS2290I", "NAS2290P", mr::kIndexKeys, mr::kIndexBytes},
    {"N_PRIVI", "N_PRIVP", mr::kPrivateIndexKeys, mr::kPrivateIndexBytes},
    {"N_MolvaI", "N_MolvaP", mr::kIndexKeys, mr::kIndexBytes},
};

// One cached material: the record as read, and its words 1..30 converted to
// the unit system and price unit they now stand in. Conversions always start
// from the record as read, so a slot asked for in turn in two unit systems
// never compounds factors.
struct CacheSlot {
    mr::Record record;
    MaterialWords converted;
    std::int64_t material = 0;  // 0: empty
    int units = 0;
    int price_unit = 0;
};

struct MaterialLibraryState {
    std::array<CacheSlot, kCacheSlots> slots{};
    int slot_counter = 0;                 // last slot filled, 1..10; 0 none yet
    const MaterialFilePair* keys_pair = nullptr;  // pair whose keys are in memory
    std::array<std::int16_t, mr::kIndexKeys> keys{};
    bool rates_read = false;
    std::array<float, 9> rates{};
};

MaterialLibraryState STATE;
// The price reference the last answer of the own files read, 0 none.
std::int64_t g_price_reference_read = 0;

MaterialLibraryState fresh_state() {
    MaterialLibraryState s;
    for (int i = 0; i < 9; ++i) s.rates[static_cast<std::size_t>(i)] = mr::kDefaultExchangeRates[i];
    return s;
}

const RunReset reset_material_library{[] {
    STATE = fresh_state();
    ++MATERIAL_DATA_COUNTS.record_changes;
}};

// The engine's own way to its tables: the services' path test and the shared
// file opener, one record per open.
bool opener_exists(std::string_view name, std::int64_t folder_choice) {
    char file_name[8];
    char type[8];
    char unused[1] = {' '};
    copy_padded(file_name, sizeof file_name, name);
    copy_padded(type, sizeof type, "PDA");
    std::int64_t status = 0;
    std::int64_t option = folder_choice;
    B_SYSSRV(3, status, file_name, sizeof file_name, type, sizeof type, unused, 1, option);
    return status == 0;
}

bool opener_read(std::int64_t unit_word, std::string_view name, std::int64_t folder_choice,
                 std::int64_t record_length, std::int64_t record, unsigned char* bytes) {
    std::int64_t unit = IO_UNITS(unit_word);
    if (unit <= 0) unit = 50 + unit_word;  // before the services start-up has filled the table
    std::int64_t status = 0;
    B_OPENF(1, unit, name, "PDA", folder_choice, record_length, 0, "DUDFORZZ", status);
    if (status != 0) return false;
    const std::int64_t io = read_direct(unit, record, bytes, record_length);
    std::int64_t close_status = 0;
    B_OPENF(2, unit, name, "PDA", folder_choice, record_length, 0, "DUDFORZZ", close_status);
    return io == kIoOk;
}

MaterialFileReader g_reader{opener_exists, opener_read};

int clamp_price_unit(float price_unit) {
    int c = whole_int(price_unit);
    if (c < 1) c = 1;
    if (c > 9) c = 9;
    return c;
}

float rate(int price_unit) { return STATE.rates[static_cast<std::size_t>(clamp_price_unit(static_cast<float>(price_unit)) - 1)]; }

// First use in a run: the rates of price units 2..9 from the standard label
// file; when it cannot be read the default rates stay.
void read_exchange_rates() {
    if (STATE.rates_read) return;
    STATE.rates_read = true;
    unsigned char bytes[kStdlabBytes];
    if (!g_reader.read(kStdlabUnitWord, "N_STDLAB", kFolderWorkThenInstall, kStdlabBytes, 1, bytes)) return;
    for (int n = 2; n <= 9; ++n) {
        const float r = mr::get_le_float(bytes + 4 * (kStdlabFirstRate + n - 2 - 1));
        if (r > 0.0f) STATE.rates[static_cast<std::size_t>(n - 1)] = r;
    }
}

// Words 1..30 of the record into the unit system and price unit asked for.
void convert_slot(CacheSlot& slot, int units, int price_unit) {
    const mr::Record& r = slot.record;
    const int record_price_unit = clamp_price_unit(r.word(mr::kPriceUnit));
    mr::convert_singles(r, units, rate(price_unit) / rate(record_price_unit), slot.converted.begin());
    slot.units = units;
    slot.price_unit = price_unit;
}

// A slot holds a material of an index file (1..32767) or none (0), and a
// material is in one slot at most: a whole-number comparison finds it.
// Records and key lists read into memory, counted for the whole process.
std::uint64_t SLOT_LOADS = 0;

CacheSlot* cached(std::int64_t material) {
    if (material == 0) return nullptr;
    for (auto& slot : STATE.slots)
        if (slot.material == material) return &slot;
    return nullptr;
}

// The key list of `pair` in memory; false when its index file is missing or unreadable.
bool load_keys(const MaterialFilePair* pair) {
    if (STATE.keys_pair == pair) return true;
    if (!g_reader.exists(pair->index, kFolderInstall)) return false;
    unsigned char bytes[mr::kIndexBytes];
    if (!g_reader.read(kIndexUnitWord, pair->index, kFolderInstall, pair->index_bytes, 1, bytes)) return false;
    STATE.keys.fill(0);
    for (int k = 0; k < pair->keys; ++k) STATE.keys[static_cast<std::size_t>(k)] = mr::get_le_int16(bytes + 2 * k);
    STATE.keys_pair = pair;
    ++SLOT_LOADS;
    return true;
}

// Record number of `material` in the key list in memory, 0 when absent.
int find_key(std::int64_t material) {
    if (STATE.keys_pair == nullptr || material <= 0 || material > 32767) return 0;
    for (int k = 0; k < STATE.keys_pair->keys; ++k)
        if (STATE.keys[static_cast<std::size_t>(k)] == material) return k + 1;
    return 0;
}

// The slot holding `wanted`, read from the file pair of `band_material`'s band
// (or the pair used last); nullptr with status 2 when it cannot be had.
CacheSlot* find_slot(std::int64_t wanted, std::int64_t band_material, std::int64_t& status) {
    if (CacheSlot* hit = cached(wanted)) return hit;
    ++MATERIAL_DATA_COUNTS.record_changes;
    const MaterialFilePair* pair = material_file_pair(band_material);
    if (pair == nullptr) pair = STATE.keys_pair;
    if (pair == nullptr || !load_keys(pair)) {
        status = 2;
        return nullptr;
    }
    const int record = find_key(wanted);
    if (record == 0) {
        status = 2;
        return nullptr;
    }
    STATE.slot_counter = STATE.slot_counter % kCacheSlots + 1;
    ++SLOT_LOADS;
    CacheSlot& slot = STATE.slots[static_cast<std::size_t>(STATE.slot_counter - 1)];
    if (!g_reader.exists(pair->data, kFolderInstall)) {
        status = 2;
        return nullptr;
    }
    unsigned char bytes[mr::kRecordBytes];
    if (!g_reader.read(kDataUnitWord, pair->data, kFolderInstall, mr::kRecordBytes, record, bytes)) {
        // The slot keeps what it held; the caller learns that nothing was read.
        ornith_console_line(" FAILED TO READ RECORD IN PRP PROPERLY ");
        status = 2;
        return nullptr;
    }
    mr::decode(bytes, slot.record);
    slot.material = wanted;
    slot.units = 0;
    slot.price_unit = 0;
    return &slot;
}

bool asme_library_band(std::int64_t material) { return material < 9000 && !(material >= 2000 && material <= 3999); }

// Words 1..30 of `wanted` at position p (1..30) in the units and price unit asked for.
bool answer_singles(std::int64_t wanted, std::int64_t band_material, int p, int units, int price_unit,
                    MaterialWords& result, std::int64_t& status) {
    CacheSlot* slot = find_slot(wanted, band_material, status);
    if (slot == nullptr) return false;
    if (slot->units != units || slot->price_unit != price_unit) convert_slot(*slot, units, price_unit);
    // Words p..30 from the converted ones, the rest from the record as read
    // (the usual p = 1 is one block copy).
    const int from_converted = 30 - p + 1;
    std::copy(slot->converted.begin() + (p - 1), slot->converted.end(), result.begin());
    for (int n = from_converted + 1; n <= 30; ++n) result(n) = slot->record.word(p + n - 1);
    if (units >= 2) result(mr::kDensity) /= 1.0e9f;  // kg/m3 to kg/mm3
    // The highest temperature of the material (word 30), as the ASME
    // library gives it: that of the allowable stresses of the vessel's
    // division and class, when the record holds none of its own.
    const int highest_at = mr::kHighestTemperature - p + 1;
    if (result(highest_at) <= 0.0f)
        result(highest_at) = mr::allowable_highest_temperature(slot->record, vessel_division_class(), units);
    return true;
}

void own_files(int p, int units, int name_set, int price_unit, std::int64_t material, float temperature,
               MaterialWords& result, std::int64_t& status, FixedText<80>& text) {
    g_price_reference_read = 0;
    read_exchange_rates();
    result(1) = 0.0f;
    status = 0;

    if (p >= 1 && p <= 30) {
        if (!answer_singles(material, material, p, units, price_unit, result, status)) return;
        if (p != 1) return;
        // Price: the ASME library prices the ASME bands; a record without a
        // price borrows that of its price reference (same file pair).
        const std::int64_t whole_units = units;
        if (asme_library_band(material)) result(mr::kPrice) = TESSIN_PRICE(&material, &whole_units);
        if (result(mr::kPrice) > 0.0f) return;
        const MaterialWords kept = result;
        const std::int64_t reference = whole_int(result(mr::kPriceReference));
        if (reference <= 0) return;
        g_price_reference_read = reference;
        MaterialWords second{};
        std::int64_t second_status = 0;
        if (!answer_singles(reference, material, 1, units, price_unit, second, second_status)) {
            result = kept;
            status = 2;
            return;
        }
        if (asme_library_band(material)) second(mr::kPrice) = TESSIN_PRICE(&material, &whole_units);
        result = kept;
        result(mr::kPrice) = second(mr::kPrice);
        return;
    }

    CacheSlot* slot = find_slot(material, material, status);
    if (slot == nullptr) return;
    const mr::Record& r = slot->record;
    const int record_units = whole_int(r.word(mr::kUnitSystem));
    if (p >= 31 && p <= 60) {
        for (int n = 1; n <= 30 && p + n - 1 <= 60; ++n) {
            const int w = p + n - 1;
            result(n) = r.word(w) * mr::unit_factor(record_units, units, w);
        }
    } else if (p >= 61 && p <= 120) {
        mr::answer_text(r, p, name_set, text.c);
    } else if (p >= 121 && p <= 305) {
        // The allowable stress is that of the vessel's division and class.
        const int curve = p == mr::kPosAllowable ? mr::allowable_position(r, vessel_division_class()) : p;
        const mr::CurveAnswer a = mr::evaluate_curve(r, curve, temperature, units);
        result(1) = a.value;
        status = a.status;
    }
}

}  // namespace

const MaterialFilePair* material_file_pair(std::int64_t m) {
    auto in = [m](std::int64_t lo, std::int64_t hi) { return m >= lo && m <= hi; };
    if (in(1000, 1999) || in(11000, 11999)) return &kPairs[0];
    if (in(2000, 2999) || in(12000, 12999)) return &kPairs[1];
    if (in(3000, 3999) || in(13000, 13999)) return &kPairs[2];
    if (in(4000, 4999) || in(14000, 14999)) return &kPairs[3];
    if (in(5000, 5999) || in(15000, 15999)) return &kPairs[4];
    if (in(9000, 9200)) return &kPairs[5];
    if (in(9201, 9400)) return &kPairs[6];
    return nullptr;
}

float material_exchange_rate(int price_unit) { return rate(price_unit); }

float vessel_division_class() { return RAW_INPUT(in::kDivisionClass) > mr::kDivision2ClassAbove ? RAW_INPUT(in::kDivisionClass) : 1.0f; }

MaterialDataCounts MATERIAL_DATA_COUNTS;

std::int64_t material_price_reference_read() { return g_price_reference_read; }

void touch_material_record(std::int64_t material, std::int64_t price_reference) {
    std::int64_t status = 0;
    if (find_slot(material, material, status) != nullptr && price_reference > 0)
        find_slot(price_reference, material, status);
}

std::uint64_t material_slot_loads() { return SLOT_LOADS; }

void set_material_file_reader(const MaterialFileReader& reader) {
    ++MATERIAL_DATA_COUNTS.data_generation;
    ++MATERIAL_DATA_COUNTS.record_changes;
    g_reader.exists = reader.exists != nullptr ? reader.exists : opener_exists;
    g_reader.read = reader.read != nullptr ? reader.read : opener_read;
    STATE = fresh_state();
}

void B_MATLIB(const float& position, const float& mode, const float& unit_system, const float& name_set,
              const float& price_unit, const std::int64_t& material, const float& temperature,
              MaterialWords& result, std::int64_t& status, FixedText<80>& text) {
    // The libraries fill the same areas as the own files; 4 is the element
    // length argument they are handed for the text.
    if (material >= 24000 && material <= 26999) {
        DULVO_PROP(&position, &mode, &unit_system, &price_unit, &material, &temperature, result.begin(), &status,
                   text.c, 4);
        if (status == 0) return;
    } else if (material >= 27000 && material <= 29999) {
        KEPPA_PROP(&position, &mode, &unit_system, &price_unit, &material, &temperature, result.begin(), &status,
                   text.c, 4);
        if (status == 0) return;
    } else if (asme_library_band(material) && ornith_asme_edition_year() != 0) {
        TESSIN_PROP(&position, &mode, &unit_system, &price_unit, &material, &temperature, result.begin(), &status,
                    text.c, 4);
        return;
    }
    const int p = whole_int(position);
    const int units = whole_int(unit_system);
    own_files(p, units < 1 ? 1 : units, whole_int(name_set), clamp_price_unit(price_unit), material,
              temperature, result, status, text);
}
