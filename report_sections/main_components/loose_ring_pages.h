// The two pages of a loose ring, which the body flanges of type 31 and the
// further ring of the floating-head flange share: the ring's data
// ("B_DN0054") and its thickness by the resistances W ("B_DN0024"). Each
// caller fills the description from its own record.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

struct LooseRingPages {
    std::string_view title;     // the ring's 24-character name
    std::string_view material;  // its material name
    float temperature = 0.0f, ambient_temperature = 0.0f;
    float allowable = 0.0f, ambient_allowable = 0.0f;
    // S and S', under the code of the record's precision.
    float safety = 0.0f, test_safety = 0.0f;
    std::string_view safety_code;
    // hF, da, di, d'L, b, the contact diameter, dt and the lever arm a.
    std::array<float, 8> lengths{};
    // Lengths with three significant digits (the body flange's record)
    // rather than the code's decimals.
    bool significant_lengths = false;
    // The bolt forces of operation and test and the seating force, in
    // thousands.
    std::array<float, 3> kilo_forces{};
    // W of operation, test and seating and the governing W; the required
    // thickness hF; the contact pressures 1.27 F / (dc^2 - di^2) of the
    // ring on its seat with the bolt forces of operation and test.
    std::array<float, 4> resistances{};
    float thickness = 0.0f;
    float bearing = 0.0f, test_bearing = 0.0f;
    // The page number and count; a ring shown without them leaves their
    // marks empty.
    bool numbered = false;
    std::int64_t page_number = 0, page_count = 0;
};

char loose_ring_data_page(std::string_view destination, const LooseRingPages& ring);
char loose_ring_thickness_page(std::string_view destination, const LooseRingPages& ring);
