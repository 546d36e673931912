// One material of the standard material files: the 1220-byte record, its
// word layout, the unit-factor tables between the record's unit system and
// the run's, and the evaluation of a property curve at a temperature.
//
// Header-only: the engine's material layer, the build tool that writes the
// files and the ASME-library stand-in all read records through it, so the
// three can never disagree on a byte or a factor.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/whole_number.h"

namespace material_record {

// Record layout (little-endian 32-bit reals; words numbered from 1).
constexpr int kWords = 305;
constexpr int kSingleWords = 60;          // words 1..60: single values
constexpr int kTextWordFirst = 61;        // words 61..120: 240 characters
constexpr int kTextChars = 240;
constexpr int kCurveWordFirst = 121;      // words 121..305: property curves
constexpr int kRecordBytes = 1220;
constexpr int kTextOffset = 240;          // byte offsets inside a record
constexpr int kCurveOffset = 480;
constexpr int kCurveBytes = 740;

// Index files: one record of 2000 16-bit keys (200 for the private pair).
constexpr int kIndexKeys = 2000;
constexpr int kIndexBytes = 4000;
constexpr int kPrivateIndexKeys = 200;
constexpr int kPrivateIndexBytes = 400;

// Record positions a caller asks for.
constexpr int kPosSingles = 1;
constexpr int kPosSecondBlock = 31;
constexpr int kPosLongName = 61;
constexpr int kPosShortName = 81;
constexpr int kPosLongName2 = 91;
constexpr int kPosShortName2 = 111;
constexpr int kPosNotes = 112;
constexpr int kPosText114 = 114;
constexpr int kPosConductivity = 121;
constexpr int kPosAllowable = 146;
constexpr int kPosYield = 181;
constexpr int kPosExpansion = 206;
constexpr int kPosModulus = 231;
constexpr int kPosDivision2Allowable = 251;  // a second allowable-stress curve (Division 2 Class 2)
constexpr int kPosTensile = 281;

// Words of the first block (the meaning the engine gives them).
constexpr int kNumber = 1;
constexpr int kUnitSystem = 2;            // 1 US customary, 2 SI
constexpr int kPriceUnit = 3;             // 1..9, index of the exchange rates
constexpr int kClass = 4;
constexpr int kGroup = 5;
constexpr int kRelatedMaterial = 7;
constexpr int kPrice = 10;
constexpr int kDensity = 11;              // lb/in3 (US record), kg/m3 (SI record)
constexpr int kPlateMin = 12;
constexpr int kPlateMax = 13;
constexpr int kBelowMaterial = 14;
constexpr int kAboveMaterial = 15;
constexpr int kChartCode = 18;            // external-pressure chart: group*100 + number
constexpr int kPriceReference = 19;
constexpr int kYieldRoom = 20;
constexpr int kTensileRoom = 21;
constexpr int kThicknessLimit = 24;
constexpr int kPoisson = 25;
constexpr int kOtherMin = 26;
constexpr int kOtherMax = 27;
constexpr int kHighestTemperature = 30;   // of the allowable stresses the run reads

// Curve groups: factor-table entries 61..67 and the words each spans.
struct CurveGroup {
    int entry;
    int first;
    int last;
};
constexpr CurveGroup kCurveGroups[] = {
    {61, 121, 145},  // thermal conductivity
    {62, 146, 180},  // allowable stress
    {63, 181, 205},  // yield strength
    {64, 206, 230},  // mean thermal expansion
    {65, 231, 250},  // modulus of elasticity
    {66, 251, 280},  // allowable stress of Division 2 Class 2
    {67, 281, 305},  // tensile strength
};

inline const CurveGroup* curve_group(int position) {
    for (const auto& g : kCurveGroups)
        if (position >= g.first && position <= g.last) return &g;
    return nullptr;
}

// One record as it stands in a file. Words 61..120 are the text and hold no
// reals: `word()` of them reads 0.
struct Record {
    float words[kWords] = {};
    char text[kTextChars];

    Record() { std::memset(text, ' ', kTextChars); }

    float word(int i) const { return (i >= 1 && i <= kWords) ? words[i - 1] : 0.0f; }
    void set(int i, float v) {
        if (i >= 1 && i <= kWords) words[i - 1] = v;
    }
};

inline float get_le_float(const unsigned char* p) {
    std::uint32_t bits = static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
    float v;
    std::memcpy(&v, &bits, 4);
    return v;
}

inline void put_le_float(unsigned char* p, float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, 4);
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(bits >> (8 * i));
}

inline std::int16_t get_le_int16(const unsigned char* p) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
}

inline void put_le_int16(unsigned char* p, std::int16_t v) {
    const auto u = static_cast<std::uint16_t>(v);
    p[0] = static_cast<unsigned char>(u & 0xFF);
    p[1] = static_cast<unsigned char>(u >> 8);
}

// 1220 bytes: words 1..60, 240 characters, words 121..305.
inline void decode(const unsigned char* bytes, Record& r) {
    for (int i = 1; i <= kSingleWords; ++i) r.set(i, get_le_float(bytes + 4 * (i - 1)));
    for (int i = kTextWordFirst; i < kCurveWordFirst; ++i) r.set(i, 0.0f);
    std::memcpy(r.text, bytes + kTextOffset, kTextChars);
    for (int i = kCurveWordFirst; i <= kWords; ++i)
        r.set(i, get_le_float(bytes + kCurveOffset + 4 * (i - kCurveWordFirst)));
}

inline void encode(const Record& r, unsigned char* bytes) {
    for (int i = 1; i <= kSingleWords; ++i) put_le_float(bytes + 4 * (i - 1), r.word(i));
    std::memcpy(bytes + kTextOffset, r.text, kTextChars);
    for (int i = kCurveWordFirst; i <= kWords; ++i)
        put_le_float(bytes + kCurveOffset + 4 * (i - kCurveWordFirst), r.word(i));
}

// ---------------------------------------------------------------------------
// Unit factors. A record stores stresses in ksi (US) or N/mm2 (SI), moduli in
// 10^6 psi or 10^3 N/mm2, expansion in 10^-6 per degree, density in lb/in3 or
// kg/m3, conductivity in Btu/(h ft F) or W/(m K). The run wants psi, N/mm2 or
// kgf/mm2, moduli in 10^6 of its stress unit and expansion per degree.
//
// One table per pair (record unit system, unit system asked for); entries
// 1..60 are record words, 61..67 the curve groups. Every entry not listed is 1.
enum class FactorTable { A, B, C, D, E, F };

// A (1,1), B (2+,2+), C (1,2+), D (2+,1), E (1,3), F (2,3); a later match wins.
inline FactorTable factor_table(int record_units, int asked_units) {
    FactorTable t = FactorTable::A;
    if (record_units >= 2 && asked_units >= 2) t = FactorTable::B;
    if (record_units == 1 && asked_units >= 2) t = FactorTable::C;
    if (record_units >= 2 && asked_units == 1) t = FactorTable::D;
    if (record_units == 1 && asked_units == 3) t = FactorTable::E;
    if (record_units == 2 && asked_units == 3) t = FactorTable::F;
    return t;
}

// Columns of the factor tables.
struct FactorRow {
    float strength;       // words 20, 21, 32
    float density;        // word 11
    float length;         // words 12, 13, 24, 33
    float other_length;   // words 26, 27
    float conductivity;   // group 61
    float stress_curve;   // groups 62, 63, 66, 67
    float expansion;      // group 64
    float modulus;        // group 65
};

// Metric (unit system 3) differs from SI only in its force unit (kgf): F is B
// with every force-bearing entry times 0.101972, and E is C the same way.
// Words 26 and 27 are plate thicknesses like 12 and 13 and convert with them.
inline FactorRow factor_row(FactorTable t) {
    switch (t) {
        case FactorTable::A: return {1000.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1000.0f, 1e-6f, 1.0f};
        case FactorTable::B: return {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1e-6f, 0.001f};
        case FactorTable::C:
            return {6.8947568f, 27680.0f, 25.4f, 25.4f, 1.730735f, 6.8947568f, 1.8e-6f, 0.006894757f};
        case FactorTable::D:
            return {145.037f, 3.6127e-5f, 0.03937f, 0.03937f, 0.577789f, 145.037f, 5.555e-7f, 0.145037f};
        case FactorTable::E:
            return {0.70307f, 27680.0f, 25.4f, 25.4f, 1.730735f, 0.70307f, 1.8e-6f, 0.00070307f};
        case FactorTable::F:
            return {0.101972f, 1.0f, 1.0f, 1.0f, 1.0f, 0.101972f, 1e-6f, 0.000101972f};
    }
    return {1, 1, 1, 1, 1, 1, 1, 1};
}

// Entry 1..67 of the table for (record unit system, unit system asked for).
inline float unit_factor(int record_units, int asked_units, int entry) {
    const FactorRow f = factor_row(factor_table(record_units, asked_units));
    switch (entry) {
        case 20: case 21: case 32: return f.strength;
        case 11: return f.density;
        case 12: case 13: case 24: case 33: return f.length;
        case 26: case 27: return f.other_length;
        case 61: return f.conductivity;
        case 62: case 63: case 66: case 67: return f.stress_curve;
        case 64: return f.expansion;
        case 65: return f.modulus;
        default: return 1.0f;
    }
}

// Mass (or, for classes 2 and 26, length) factor of a price between the
// record's unit system and the one asked for: per lb to per kg and back.
inline float price_factor(float material_class, int record_units, int asked_units) {
    const bool per_length = material_class == 2.0f || material_class == 26.0f;
    if (record_units == 1 && asked_units == 1) return 1.0f;
    if (record_units >= 2 && asked_units >= 2) return 1.0f;
    if (record_units == 1) return per_length ? 3.281f : 2.2046f;
    return per_length ? 0.3048f : 0.45359f;
}

// Words 1..30 of a record in the unit system asked for; the price (word 10)
// is times `rate_ratio` (rate of the price unit asked for over that of the
// record's) and the mass or length factor of its class.
inline void convert_singles(const Record& r, int asked_units, float rate_ratio, float* out30) {
    const int record_units = whole_int(r.word(kUnitSystem));
    for (int i = 1; i <= 30; ++i) out30[i - 1] = r.word(i) * unit_factor(record_units, asked_units, i);
    out30[kPrice - 1] = r.word(kPrice) * rate_ratio * price_factor(r.word(kClass), record_units, asked_units);
}

// The words a material library answers from position p (1 to 60) into
// result[0..]: from a position up to 30 thirty words, those up to 30
// converted as convert_singles gives them (price at the record's rate), those
// past 30 as stored; from a position 31 to 60 the words up to 60, each by its
// unit factor.
inline void answer_words(const Record& r, int p, int asked_units, float* result) {
    if (p >= 1 && p <= 30) {
        float singles[30];
        convert_singles(r, asked_units, 1.0f, singles);
        for (int n = 1; n <= 30; ++n) {
            const int w = p + n - 1;
            result[n - 1] = w <= 30 ? singles[w - 1] : r.word(w);
        }
    } else if (p >= 31 && p <= 60) {
        const int record_units = whole_int(r.word(kUnitSystem));
        for (int n = 1; n <= 30 && p + n - 1 <= 60; ++n)
            result[n - 1] = r.word(p + n - 1) * unit_factor(record_units, asked_units, p + n - 1);
    }
}

// Default rates of price units 1..9; the standard label file may replace 2..9.
constexpr float kDefaultExchangeRates[9] = {1.0f, 1.14f, 5.9f, 0.6f, 36.0f, 1.6f, 1.3f, 137.0f, 26.0f};

// ---------------------------------------------------------------------------
// Curve at a temperature. A curve at position P: word P lower bound T1, P+1
// first tabulated temperature T2, P+2 step S, P+3 highest temperature Tmax,
// P+4.. the values at T2, T2+S, ...; 0 marks a missing point.
struct CurveAnswer {
    float value = 0.0f;
    int status = 0;  // 0 answered; 1 above Tmax, no curve, or no value there
};

// Whether the curve at this position gives 0 above its highest temperature
// (strengths) rather than its value there.
inline bool strength_curve(int position) {
    return position == kPosAllowable || position == kPosYield || position == kPosTensile ||
           position == kPosDivision2Allowable;
}

// A temperature that reaches a curve through a unit conversion lands a little
// off the value it stands for: 37.778 C, a Celsius value of three decimals,
// is 100.0004 F. Within this many degrees past its highest temperature a
// curve answers with its value there, as at the end itself.
constexpr float kCurveEndTolerance = 0.001f;

// `temperature` is in the unit system asked for; the answer is converted to it.
inline CurveAnswer evaluate_curve(const Record& r, int position, float temperature, int asked_units) {
    CurveAnswer out;
    const CurveGroup* group = curve_group(position);
    if (group == nullptr || position + 4 > group->last) {
        out.status = 1;
        return out;
    }
    const float first = r.word(position + 1);
    const float step = r.word(position + 2);
    const float highest = r.word(position + 3);
    if (!(step > 0.0f)) {  // no curve at this position
        out.status = 1;
        return out;
    }
    const int record_units = whole_int(r.word(kUnitSystem));
    float t = temperature;
    if (asked_units <= 1 && record_units >= 2) t = (t - 32.0f) / 1.8f;
    if (asked_units >= 2 && record_units == 1) t = 1.8f * t + 32.0f;
    // A temperature that is not a number (an input far out of range) has no
    // value on any curve.
    if (!std::isfinite(t)) {
        out.status = 1;
        return out;
    }

    const int first_value = position + 4;
    float value = 0.0f;
    if (t < r.word(position) || t <= first) {
        value = r.word(first_value);
    } else {
        if (t > highest && t - highest <= kCurveEndTolerance) t = highest;
        if (t > highest) {
            out.status = 1;
            if (strength_curve(position)) return out;
            t = highest;
        }
        // The interval T2 + kS <= t <= T2 + (k+1)S, smallest k; the search is
        // bounded by the words of the curve's group.
        const int last_value = group->last;
        int k = whole_int(std::floor((t - first) / step));
        if (k > 0 && first + static_cast<float>(k) * step >= t) --k;
        if (k < 0) k = 0;
        if (first_value + k > last_value) {
            out.status = 1;
            return out;
        }
        int j = first_value + k;
        float lower_t = first + static_cast<float>(k) * step;
        float width = step;
        while (j >= first_value && r.word(j) == 0.0f) {
            --j;
            lower_t -= step;
            width += step;
        }
        if (j < first_value) {  // nothing tabulated at or below: missing
            out.status = 1;
            return out;
        }
        if (t <= lower_t) {
            value = r.word(j);
        } else {
            int i = first_value + k + 1;
            while (i <= last_value && r.word(i) == 0.0f) {
                ++i;
                width += step;
            }
            if (i > last_value) {  // nothing tabulated above: missing
                out.status = 1;
                return out;
            }
            value = r.word(j) + (r.word(i) - r.word(j)) / width * (t - lower_t);
        }
    }
    if (value == 0.0f) {  // a missing point is never a property of 0
        out.status = 1;
        return out;
    }
    out.value = value * unit_factor(record_units, asked_units, group->entry);
    return out;
}

// Highest temperature of the curve at `position`, in the degrees of the unit
// system asked for; 0 when the position holds no curve.
inline float curve_highest_temperature(const Record& r, int position, int asked_units) {
    if (!(r.word(position + 2) > 0.0f)) return 0.0f;
    const float highest = r.word(position + 3);
    const int record_units = whole_int(r.word(kUnitSystem));
    if (record_units == 1 && asked_units >= 2) return (highest - 32.0f) / 1.8f;
    if (record_units >= 2 && asked_units == 1) return highest * 1.8f + 32.0f;
    return highest;
}

// The vessel's division and class as the engine hands it to the material
// layer: 1 for Division 1 and Division 2 Class 1, which take the Division 1
// allowable stresses; above 2 for Division 2 Class 2 (3) and the Division 2
// of the editions before the classes (4), whose allowable stresses are
// another table.
constexpr float kDivision2ClassAbove = 2.0f;

inline bool division2_record(const Record& r) { return r.word(kPosDivision2Allowable + 2) > 0.0f; }

// The curve the allowable stress of a run of this division class is read
// from: the Division 2 curve where the class takes it and the record holds
// one, else the Division 1 curve.
inline int allowable_position(const Record& r, float division_class) {
    return division_class > kDivision2ClassAbove && division2_record(r) ? kPosDivision2Allowable : kPosAllowable;
}

// Highest temperature of the allowable stresses a run of this division class
// reads: that of the curve `allowable_position` picks, except that a class
// above 2 with no Division 2 curve has none (the material has no allowable
// stress of its own table; the run takes the Division 1 values and says so).
inline float allowable_highest_temperature(const Record& r, float division_class, int asked_units) {
    if (division_class > kDivision2ClassAbove && !division2_record(r)) return 0.0f;
    return curve_highest_temperature(r, allowable_position(r, division_class), asked_units);
}

// Text position 61..120 into an 80-character area: 40 characters for the
// short names, 80 otherwise; characters past the record's 240 read as blanks.
inline void answer_text(const Record& r, int position, int name_set, char* text80) {
    int i = position - 60;
    if (name_set == 2) {
        if (i == 1) i = 31;
        else if (i == 21) i = 51;
    } else if (name_set == 1) {
        if (i == 51) i = 21;
    }
    const int count = (i == 21 || i == 51) ? 40 : 80;
    const int start = 4 * (i - 1);  // 0-based character of the record text
    for (int c = 0; c < count; ++c) {
        const int at = start + c;
        text80[c] = (at >= 0 && at < kTextChars) ? r.text[at] : ' ';
    }
}

}  // namespace material_record
