// The blocks of the tubesheet load-case component, the host's in-process
// server that analyses the thick shell expansion joint of a fixed-tubesheet
// exchanger for its load cases: the 21 inputs handed to it (TS_COM_INPUT),
// filled by the thick joint design and the ASME fixed-tubesheet analysis,
// and the result block (TS_COM_RESULTS) that the driver fills from its
// answers, the check of its results completes and the report pages of the
// tubesheet section print.
//
// Values are in the run's units: the component receives them unconverted
// and its answers are taken as they come.
#pragma once

#include <cstdint>

#include "common/fixed_array.h"
#include "common/fixed_text.h"

// TS_COM_INPUT: the inputs in the order in which their words lie; the number
// after each is the input's place in the hand-over (1 to 21). Inputs 17 and
// 20 hold 8-byte integer words of which the low 32 bits are handed over.
struct LoadCaseInputBlock {
    std::int64_t run_selector = 0;          // 20: 2, set before every hand-over
    std::int64_t list_flag = 0;             // 19: 0 from the joint design, 1 before the list-mode calls
    std::int64_t reserved = 0;              // 17: 0
    double scalar = 0.0;                    // the scalar result as received (the joint's axial spring rate)
    double load_case_1 = 0.0;               // 18: load-case-1 value of the fixed-tubesheet analysis
    double shell_pressure = 0.0;            // 16: shell-side design pressure P
    double load_case_2 = 0.0;               // 15: load-case-2 value
    double load_case_8 = 0.0;               // 14: load-case-8 value
    double outer_flange_length = 0.0;       // 13: outer straight flange lo
    double inner_flange_length = 0.0;       // 12: inner straight flange li
    double shell_thickness = 0.0;           // 11: ts
    double outer_element_thickness = 0.0;   // 10: to
    double joint_corrosion = 0.0;           // 21: joint corrosion allowance (side 1), 0 (side 2)
    double joint_material_value = 0.0;      // 9: word 25 of the joint material's kind-1 look-up
    double shell_modulus = 0.0;             // 8: Es
    double shell_length = 0.0;              // 7: Ls beyond the joint, one side
    double outer_extension = 0.0;           // 6: lx
    double joint_thickness = 0.0;           // 5: tj
    double joint_inside_diameter = 0.0;     // 4: Dj - 2 to (Dj - 2 tj when to <= 0)
    double outer_knuckle_radius = 0.0;      // 3: ro
    double inner_knuckle_radius = 0.0;      // 2: ri
    double shell_inside_diameter = 0.0;     // 1: Ds - 2 ts
};
extern LoadCaseInputBlock TS_COM_INPUT;

constexpr int kLoadCaseItems = 50;    // items the result tables hold per side
constexpr int kLoadCaseResults = 10;  // results of an item
constexpr int kLoadCases = 7;         // load cases (item kinds) 1 to 7
constexpr int kLoadCaseTitle = 60;    // characters of a title

// TS_COM_RESULTS, fields in the order of the block. A (side, item) table
// holds side 1 (corroded) and side 2 (uncorroded) of items 1..50.
struct LoadCaseResultsBlock {
    Array1<std::int16_t, kLoadCaseItems> kind;                         // 1: load case of each item
    Array1<FixedText<kLoadCaseTitle>, kLoadCaseItems> title1;          // 2
    Array1<FixedText<kLoadCaseTitle>, kLoadCaseItems> title2;          // 3: the location
    Array1<Array2<float, 2, kLoadCaseItems>, kLoadCaseResults> result; // 4-13: results 1..10 (side, item)
    Array2<float, 2, kLoadCaseItems> limit_cases_2_3;                  // 14: item limit, load cases 2 and 3
    Array2<float, 2, kLoadCaseItems> limit_other_cases;                // 15: item limit, load cases 1 and 4-7
    Array1<float, 2 * kLoadCaseItems * kLoadCaseResults * kLoadCases> by_case_words;  // 16
    Array1<float, 2 * kLoadCaseResults * kLoadCases> envelope_words;   // 17
    Array2<float, 2, kLoadCases> largest_primary;                      // 18: largest of results 1-6 (side, case)
    Array1<float, kLoadCaseResults> largest_magnitude;                 // 19-28
    float count = 0.0f;                                                // 29: items of the last call
    float allowable = 0.0f;                                            // 30: S of the joint
    float secondary_limit = 0.0f;                                      // 31: L, primary plus secondary
    std::int16_t primary_flag = 0;                                     // 32: 1 once a result 1-6 exceeded
    Array2<char, 2, kLoadCaseItems> primary_mark;                      // 33: '*' or blank
    Array2<char, 2, kLoadCaseItems> secondary_mark;                    // 34: '*' or blank

    // Not a field of the printed block: the items each side's list-mode call
    // read, so that each side is checked over its own items.
    Array1<std::int64_t, 2> side_count;

    // 16: result r of item i of side s when the item belongs to load case k.
    float& by_case(std::int64_t s, std::int64_t i, std::int64_t r, std::int64_t k) {
        const bool in = s >= 1 && s <= 2 && i >= 1 && i <= kLoadCaseItems && r >= 1 && r <= kLoadCaseResults &&
                        k >= 1 && k <= kLoadCases;
        return by_case_words(in ? s + 2 * (i - 1) + 2 * kLoadCaseItems * ((r - 1) + kLoadCaseResults * (k - 1))
                                : 0);
    }
    // 17: the largest result r of side s over the items of load case k.
    float& envelope(std::int64_t s, std::int64_t r, std::int64_t k) {
        const bool in = s >= 1 && s <= 2 && r >= 1 && r <= kLoadCaseResults && k >= 1 && k <= kLoadCases;
        return envelope_words(in ? s + 2 * ((r - 1) + kLoadCaseResults * (k - 1)) : 0);
    }
};
extern LoadCaseResultsBlock TS_COM_RESULTS;
// Counts the writes of TS_COM_RESULTS: each routine that writes it adds one
// before it writes, so a copy taken at a count still equals the block while
// the count stays (the fixed-tubesheet trials' state puts it back only then).
extern std::uint64_t TS_COM_RESULTS_WRITES;

// 1 once any of results 7 to 10 exceeded L; kept beside the block.
extern std::int16_t TS_COM_SECONDARY_FLAG;
