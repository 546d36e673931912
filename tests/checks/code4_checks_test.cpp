// Design code 4: a type-11 body flange whose properties were taken above
// 370 C (700 F), and the material numbers put back from the nozzle
// reinforcement.
#include <gtest/gtest.h>

#include "checks/code4_checks.h"
#include "checks/material_reconciliation.h"
#include "final_fixture.h"

namespace {

class Code4Checks : public final_test::FinalRun {
protected:
    static void flange(int f, float type, float temperature) {
        ZMAT(f) = 1109;
        ZTYP(f) = type;
        MATERIAL_RECORDS.flanges(f - 16).design_temperature = temperature;
    }
};

TEST_F(Code4Checks, Type11FlangesAbove370C) {
    struct Case {
        float units, temperature, type;
        const char* reported;  // the temperature the line carries in C; nullptr: no message
    };
    const Case cases[] = {
        {1, 710, 11, "376.666"},  // (710 - 32) / 1.8 = 376.67 C
        {1, 690, 11, nullptr},    // 365.56 C
        {2, 371, 11, "371.000"},
        {2, 370, 11, nullptr},    // strictly above
        {2, 371, 12, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.temperature);
        fresh(c.units);
        flange(18, c.type, c.temperature);
        B_RATCHK();
        if (c.reported != nullptr)
            EXPECT_EQ(lines_with(std::string("Message,Warning; 928;18;") + c.reported), 1) << lines();
        else
            EXPECT_EQ(message_count(), 0) << lines();
    }
    // Each qualifying flange records its own message; a flange without a
    // material is skipped.
    fresh(2);
    flange(17, 11, 400);
    flange(23, 11, 380);
    flange(20, 11, 450);
    ZMAT(comp::kRearCoverFlange) = 0;
    B_RATCHK();
    EXPECT_EQ(messages(928, 17, 400, 0), 1) << lines();
    EXPECT_EQ(messages(928, 23, 380, 0), 1) << lines();
    EXPECT_EQ(message_count(), 2) << lines();
}

class MaterialReconciliation : public final_test::FinalRun {};

TEST_F(MaterialReconciliation, TheReinforcementMaterialIsPutBack) {
    struct Case {
        float current, recorded;
        bool note;
        float after;
    };
    const Case cases[] = {
        {1109, 1110, true, 1110},
        {1109, 0, false, 1109},  // nothing recorded
        {0, 1110, false, 0},     // no material: not given one
        {1110, 1110, false, 1110},
    };
    for (const Case& c : cases) {
        fresh();
        ZMAT(comp::kNozzlePad + 1) = c.current;
        REINFORCEMENT_MATERIAL(91) = c.recorded;
        B_VALCHK();
        EXPECT_EQ(lines_with("Message,Note; 643;91;1109.000000; 0;1110.000000;"), c.note ? 1 : 0) << lines();
        EXPECT_EQ(message_count(), c.note ? 1 : 0) << lines();
        EXPECT_EQ(ZMAT(comp::kNozzlePad + 1), c.after);
    }
}

}  // namespace
