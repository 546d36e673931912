// Whether one tubesheet, as its last analysis left the result tables, passes
// every check the analysis makes, and which check of which load case is the
// furthest over its limit (or the nearest to it when every check passes):
// the checks the run's messages and the tubesheet pages decide by.
#pragma once

#include <cstdint>

struct UhxSideVerdict {
    bool passes = true;
    std::int64_t message = 0;    // the governing check, by the message that tells it failed
    std::int64_t load_case = 0;  // its load case (1..13)
    std::int64_t condition = 0;  // 1 corroded, 2 uncorroded
    float ratio = 0.0f;          // |stress| / allowable of that check
    std::int64_t cases = 0;      // the load cases checked: bit c - 1 for case c
    std::int64_t conditions = 0; // the conditions checked: bit 0 corroded, bit 1 uncorroded
};

// side 1 front, 2 rear. A side whose analysis gave up fails with no check named.
UhxSideVerdict uhx_fixed_side_verdict(std::int64_t side);

// The same over the checks of the pressure test only: the uncorroded
// condition of the pressure cases 1-3 (their tube-joint loads included). At
// the test the exchanger has one temperature throughout, so the cases of
// differential expansion and the expansion range do not arise.
UhxSideVerdict uhx_fixed_side_test_verdict(std::int64_t side);

// Whether a check of case c of variant v at condition k fails, as the
// verdict would find it from the cells as they are; the overstress limit and
// the joint loads are not looked at, nor, with walls false, the shell and
// channel against their allowables per case.
bool uhx_fixed_case_fails(std::int64_t side, std::int64_t v, std::int64_t c, std::int64_t k, bool walls);
