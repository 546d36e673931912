// Flange pages whose values follow from the operands the pages print: the
// ring each section modulus is taken at, the least ring of the welded
// flange's stress check, and the bolt forces and contact pressures of the
// floating head's backing ring. Lines of the shipped examples' reports,
// re-derived by hand beside each row.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "report_lines.h"

namespace {

struct Row {
    const char* example;
    const char* line;  // whole, as the report prints it (trailing blanks dropped)
    int times;         // how many flanges print it
};

const Row kRows[] = {
    // NEU_DIV2, front cover flange (welding neck, SI): the section moduli
    // are taken at the ring the method requires, hF 58.26 mm, not the 59 mm
    // built: A-A pi/4 (b h^2 + (di + s2)(s2^2 - g^2)) = 0.7854 x (135.8 x
    // 58.26^2 + 609.6 x (16.4^2 - 4.21^2)) = 0.7854 x (460932 + 153158) =
    // 482306 mm3 (482254 printed: g 4.2061); ring only pi/4 h^2 (da - 2 dLs)
    // = 0.7854 x 3394.2 x 729 = 1943350 (1943190 printed).
    {"NEU_DIV2", "                           482254 mm3      529983 mm3     1943190 mm3", 1},
    {"NEU_DIV2", "   at ring thickness ...     58.26 mm        58.26 mm        58.26 mm", 1},
    {"NEU_DIV2", "   built ring thickness . 59 mm", 1},
    {"NEU_DIV2", " Required thickness . 58.26 mm          Adopted (built) ring ... 59 mm", 1},
    // The stiffness's ring term at that ring: 135.8 x 58.26^2 / 12 = 38411
    // mm3 (38407 printed).
    {"NEU_DIV2", " Stiffness terms b h^2/12 (lengths cubed), ring at h 58.26 mm", 1},
    // The required W with its operands: operation 1501.00 kN x 45.2 mm /
    // 137.9 = 491990 mm3 (492006 printed); test FSB' 1951.30 x 45.2 / (262 /
    // 1.1111 = 235.8) = 374040 (374039); seating 1522.11 x 27 / 137.9 =
    // 298020 (298030).
    {"NEU_DIV2", "   operation FSB  1501 kN      x  a  45.2 mm / 137.9 N/mm2 = 492006 mm3", 1},
    {"NEU_DIV2", "   test      FSB' 1951.3 kN    x  a  45.2 mm / 235.8 N/mm2 = 374039 mm3", 1},
    {"NEU_DIV2", "   seating   FDV0 1522.11 kN   x  aD 27 mm / 137.9 N/mm2 = 298030 mm3", 1},
    // The two seating rows of the force page hold one value each: FDV0 =
    // 1522.11 kN, and the governing max(FDV0, 1.1 FSB) = 1.1 x 1501.00 =
    // 1651.10 kN.
    {"NEU_DIV2", " Seating force FDV0, for the moment ...........    1522.11", 1},
    {"NEU_DIV2", " Governing seating force, max(FDV0, 1.1 FSB) ..    1651.10", 1},
    // NEP_DIV2, front cover flange (welded, US): the stress check steps from
    // s1 = 0.355 in by 1/16 in, 0.355 + 37 x 0.0625 = 2.6675 -> 2.67 in. By
    // the modulus alone the seating stress needs W = 467.47 / 20000 =
    // 23.3735 in3; the neck gives (31.2894 + 0.355)(0.355^2 - 0.0387^2) =
    // 3.9406; h^2 = (23.3735 - 3.9406) / (0.7854 x 0.9 x 3.95) = 6.960,
    // h = 2.638 -> 2.64 in (36 steps, 2.605 in, are too few).
    {"NEP_DIV2", " Stress check h ..... 2.67 in           Required thickness ..... 2.72 in", 1},
    {"NEP_DIV2", "   h: the least ring, from s1 up in steps of 0.0625 in, whose section", 1},
    {"NEP_DIV2", "   modulus holds the stresses (stress page); by that modulus alone 2.64 in", 1},
    // AES_DISHED, backing ring of the floating head: its W take the floating
    // head's case-1 bolt force 77.61 klbf and the test's 100.9 klbf (W op =
    // 77.61 x 0.5938 / 20000 = 2.304, rounded up to 1/16: 2.3125 in3); the
    // contact pressures 1.27 F / (30.625^2 - 29.5625^2 = 63.949 in2):
    // 1.27 x 77610 / 63.949 = 1541.3 psi and 1.27 x 100900 / 63.949 = 2003.9
    // psi (the forces before rounding: 1541.4 and 2003.8).
    {"AES_DISHED", " Bolt force, operation .......... 77.61", 1},
    {"AES_DISHED", " Bolt force, test ............... 100.9", 1},
    {"AES_DISHED", "   operation .................... 2.31 in3", 1},
    {"AES_DISHED", " Contact pressure on the seat, 1.27 F / (dc^2 - di^2), in psi", 1},
    {"AES_DISHED", "   operation, F of operation .... 1541.4", 1},
    {"AES_DISHED", "   test, F of the test .......... 2003.8", 1},
    {"AES_DISHED", " Required ring thickness ........ 1.85 in", 1},
};

TEST(FlangePageValues, ValuesFollowFromThePrintedOperands) {
    for (const Row& r : kRows) {
        const std::vector<std::string>& lines = example_report_lines(r.example);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string(r.line)), r.times)
            << r.example << ": \"" << r.line << "\"";
    }
}

}  // namespace
