// Standard material files for the tests: a reader that plays the engine's
// file opener over one folder of ".PDA" tables, counting the records read,
// and helpers that write small index/data pairs.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "materials/material_library.h"
#include "platform/material_record.h"

struct MaterialFolder {
    static std::string& dir() {
        static std::string d;
        return d;
    }
    static int& reads() {
        static int n = 0;
        return n;
    }
    static bool& fail_reads() {
        static bool f = false;
        return f;
    }
    static std::string path(std::string_view name) { return dir() + std::string(name) + ".PDA"; }

    static bool exists(std::string_view name, std::int64_t) { return std::ifstream(path(name)).good(); }
    static bool read(std::int64_t, std::string_view name, std::int64_t, std::int64_t length, std::int64_t record,
                     unsigned char* bytes) {
        if (fail_reads() && std::string(name) != "N_STDLAB") return false;
        std::ifstream in(path(name), std::ios::binary);
        if (!in) return false;
        in.seekg((record - 1) * length);
        in.read(reinterpret_cast<char*>(bytes), length);
        if (in.gcount() != length) return false;
        ++reads();
        return true;
    }
    // Installs the reader over `folder` (ending in its separator).
    static void use(const std::string& folder) {
        dir() = folder;
        reads() = 0;
        fail_reads() = false;
        set_material_file_reader({&MaterialFolder::exists, &MaterialFolder::read});
    }
};

// Writes an index/data pair of the given records into `folder`.
inline void write_pair(const std::string& folder, const std::string& index, const std::string& data,
                       const std::vector<material_record::Record>& records, int index_bytes = 4000) {
    std::vector<unsigned char> keys(static_cast<std::size_t>(index_bytes), 0);
    std::vector<unsigned char> body(records.size() * material_record::kRecordBytes, 0);
    for (std::size_t k = 0; k < records.size(); ++k) {
        material_record::put_le_int16(keys.data() + 2 * k, static_cast<std::int16_t>(records[k].word(1)));
        material_record::encode(records[k], body.data() + k * material_record::kRecordBytes);
    }
    std::ofstream(folder + index + ".PDA", std::ios::binary)
        .write(reinterpret_cast<const char*>(keys.data()), static_cast<std::streamsize>(keys.size()));
    std::ofstream(folder + data + ".PDA", std::ios::binary)
        .write(reinterpret_cast<const char*>(body.data()), static_cast<std::streamsize>(body.size()));
}

// A record of `material` stored in `units` with price unit 1.
inline material_record::Record make_record(int material, int units) {
    material_record::Record r;
    r.set(1, static_cast<float>(material));
    r.set(2, static_cast<float>(units));
    r.set(3, 1.0f);
    return r;
}

inline void set_curve(material_record::Record& r, int position, float lower, float first, float step, float max,
                      const std::vector<float>& values) {
    r.set(position, lower);
    r.set(position + 1, first);
    r.set(position + 2, step);
    r.set(position + 3, max);
    for (std::size_t i = 0; i < values.size(); ++i) r.set(position + 4 + static_cast<int>(i), values[i]);
}
