// The shell under user design loads (B_DESLDS): membrane stresses of ASME
// Section VIII Division 2, 4.3.10.2, in the load combinations of Table
// 4.1.2, against hand calculations.
//
// The hand shell (US): Do 24 in, t 0.5 in, no corrosion, so Dc = 23 in;
// Do2 - Dc2 = 47, Do4 - Dc4 = 51,935 in4.
//   P 150 psi, F -10,000 lbf: hoop 150/ln(24/23) = 3,524.47 psi; axial
//   150 x 529/47 - 40,000/(pi 47) = 1,688.30 - 270.90 = 1,417.40 psi;
//   sigma3 = -75; equivalent 0.70711 sqrt(2,107.07^2 + 1,492.40^2 +
//   3,599.47^2) = 3,132.34 psi.
//   Bending 12,000 lbf in alone: 32 x 12,000 x 24/(pi 51,935) = 56.485 psi,
//   its equivalent the same; 8,400 lbf in: 39.539 psi.
//   Torsion 100,000 lbf in alone: tau = 16 x 100,000 x 24/(pi 51,935) =
//   235.354 psi, equivalent sqrt(3) tau = 407.645 psi.
// SI: Do 609.6, t 12.7 mm, P 150 psi = 10.342136 bar = 1.0342136 N/mm2,
//   F -44,482.2 N: equivalent 3,132.34 psi = 21.5968 N/mm2.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "common/component_master.h"
#include "common/interface_tables.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "services/message_recorder.h"
#include "materials/material_records.h"
#include "services/results_file.h"
#include "support_fixture.h"
#include "supports/design_loads.h"

namespace {

class DesignLoads : public support_test::SupportRun {
protected:
    void SetUp() override {
        SupportRun::SetUp();
        MATERIAL_RECORDS = {};
        INTERFACE_TEXTS = {};
        clear_message_table();
        // Each case reads a results file of its own.
        close_results_file();
        std::remove(results.c_str());
        open_results_file(results.c_str());
    }
    void TearDown() override {
        SupportRun::TearDown();
        MATERIAL_RECORDS = {};
        INTERFACE_TEXTS = {};
    }
    // The hand shell in unit system u with allowable stress s.
    static void hand_shell(float u, float s) {
        units(u);
        const float f = u == 1.0f ? 1.0f : 25.4f;
        ZOD(comp::kShell) = 24.0f * f;
        ZTKS(comp::kShell) = 0.5f * f;
        MATERIAL_RECORDS.cylinders(1).allowable = s;
    }
    // The first value of the last message line of `number`, -1 when there is none.
    float message_value(int number) {
        const std::string text = message_lines();
        char mark[16];
        std::snprintf(mark, sizeof mark, ";%4d; 1;", number);
        const std::size_t at = text.rfind(mark);
        if (at == std::string::npos) return -1.0f;
        return std::stof(text.substr(at + std::string(mark).size()));
    }
};

TEST(ShellLoadStresses, HandCases) {
    struct Row {
        const char* what;
        float pressure, force, moment, torsion;
        float hoop, axial, shear, radial, equivalent;
    };
    const Row rows[] = {
        {"pressure and dead load", 150, -10000, 0, 0, 3524.47f, 1417.40f, 0, -75, 3132.34f},
        {"bending", 0, 0, 12000, 0, 0, 56.485f, 0, 0, 56.485f},
        {"torsion", 0, 0, 0, 100000, 0, 0, 235.354f, 0, 407.645f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const ShellLoadStresses s = shell_load_stresses(24, 23, 1, r.pressure, r.force, r.moment, r.torsion, 1);
        EXPECT_NEAR(s.hoop, r.hoop, 0.01f);
        EXPECT_NEAR(s.axial, r.axial, 0.01f);
        EXPECT_NEAR(s.shear, r.shear, 0.001f);
        EXPECT_FLOAT_EQ(s.radial, r.radial);
        EXPECT_NEAR(s.equivalent, r.equivalent, 0.01f);
    }
    // The other side of the bending axis, and a joint efficiency of 0.85
    // (the axial stress 1,417.40/0.85 = 1,667.53).
    EXPECT_NEAR(shell_load_stresses(24, 23, 1, 0, 0, 12000, 0, -1).axial, -56.485f, 0.001f);
    EXPECT_NEAR(shell_load_stresses(24, 23, 0.85f, 150, -10000, 0, 0, 1).axial, 1667.53f, 0.01f);
}

TEST_F(DesignLoads, TheFirstCaseOverTheAllowableIsReportedOnce) {
    struct Row {
        float u;
        float pressure, dead, allowable, expected;
    };
    const Row rows[] = {
        {1, 150, -10000, 3000, 3132.34f},
        {2, 10.342136f, -44482.2f, 20, 21.5968f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.u);
        TearDown();
        SetUp();
        hand_shell(r.u, r.allowable);
        RAW_INPUT(7) = r.pressure;
        RAW_INPUT(2908) = r.dead;
        CURRENT_COMPONENT() = 47;
        B_DESLDS();
        EXPECT_NEAR(message_value(872), r.expected, r.expected * 1e-5f);
        // Combinations 1 to 6 of both sides all exceed; one line goes out.
        EXPECT_EQ(count("; 872;"), 1);
        EXPECT_EQ(CURRENT_COMPONENT(), 47.0f);
    }
}

TEST_F(DesignLoads, DefaultsOfTheDeadLoadAndTheWindAndSeismicMoments) {
    // No pressure; S = 30 psi. Wind moment 1,000 lbf ft = 12,000 lbf in
    // (56.485 psi), seismic 1,000 lbf ft x 0.7 = 8,400 lbf in (39.539 psi).
    struct Row {
        const char* what;
        float item97, wind_moment, seismic_moment, entered_seismic;
        float expected;  // -1: no message
    };
    const Row rows[] = {
        {"the wind moment", 0, 1000, 0, 0, 56.485f},
        {"the seismic moment", 0, 0, 1000, 0, 39.539f},
        {"item 97 = 2: none", 2, 1000, 1000, 0, -1},
        {"item 97 = 4: no wind", 4, 1000, 1000, 0, 39.539f},
        {"item 97 = 3 drops an entered seismic moment", 3, 0, 0, 12000, -1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        TearDown();
        SetUp();
        hand_shell(1, 30);
        RAW_INPUT(97) = r.item97;
        ZDIMI(slot::kWindSeismic) = r.wind_moment;
        ZDIMJ(slot::kWindSeismic) = r.seismic_moment;
        RAW_INPUT(2920) = r.entered_seismic;
        B_DESLDS();
        EXPECT_NEAR(message_value(872), r.expected, 0.001f);
    }
    // SI: 1,000 N m = 1e6 N mm on the 609.6 x 12.7 mm shell:
    // 32e6 x 609.6/(pi (609.6^4 - 584.2^4)) = 0.287243 N/mm2.
    TearDown();
    SetUp();
    hand_shell(2, 0.2f);
    ZDIMI(slot::kWindSeismic) = 1000.0f;
    B_DESLDS();
    EXPECT_NEAR(message_value(872), 0.287243f, 1e-5f);
    // A dead load not given is the full weight pressing down: the first
    // case again with 10,000 lbf.
    TearDown();
    SetUp();
    hand_shell(1, 3000);
    RAW_INPUT(7) = 150.0f;
    ZDIMA(slot::kExchanger) = 10000.0f;
    B_DESLDS();
    EXPECT_NEAR(message_value(872), 3132.34f, 0.05f);
}

TEST_F(DesignLoads, TheExternalPressureAddsASecondCondition) {
    // Vacuum 15 psi, nothing else: Pe = -15; hoop -352.447, axial -168.830,
    // sigma3 7.5; equivalent 311.744 psi.
    hand_shell(1, 100);
    RAW_INPUT(9) = 15.0f;
    B_DESLDS();
    EXPECT_NEAR(message_value(872), 311.744f, 0.01f);
}

TEST_F(DesignLoads, TheTablesGoBackAsEntered) {
    hand_shell(1, 0);
    RAW_INPUT(2918) = 500.0f;     // bending moment of type 1
    RAW_INPUT(2909) = -1.0e35f;   // axial force of type 2 missing
    RAW_INPUT(2940) = 25.0f;      // shear force of type 3
    DESCRIPTION_TEXTS(desc::kDesignLoads, 1).assign("Dead");
    ZDIMI(slot::kWindSeismic) = 1000.0f;
    B_DESLDS();
    const std::string text = message_lines();
    EXPECT_NE(text.find("DesignLoadBendMoment,0,1\n500.000000, \n"), std::string::npos);
    EXPECT_NE(text.find("DesignLoadShearForces,0,3\n , \n , \n25.000000, \n"), std::string::npos);
    // The defaults (full weight, wind moment) are not sent; the missing
    // force counts as 0.
    EXPECT_EQ(text.find("DesignLoadForces"), std::string::npos);
    EXPECT_EQ(text.find("DesignLoadTorsMoment"), std::string::npos);
    EXPECT_NE(text.find("DesignLoadNames,0,1\n\"Dead"), std::string::npos);
    // An allowable stress of 0 checks nothing, and says so (Warning 2050
    // for the shell, with its material).
    EXPECT_EQ(count("; 872;"), 0);
    EXPECT_EQ(count("Message,Warning;2050; 1;"), 1);
}

TEST_F(DesignLoads, AWallTakenByCorrosionIsNotChecked) {
    // c = t = 0.5 in: the corroded bore is the outside diameter.
    hand_shell(1, 1000);
    ZARR17(comp::kShell) = 0.5f;
    RAW_INPUT(7) = 150.0f;
    RAW_INPUT(2918) = 500.0f;
    CURRENT_COMPONENT() = 47;
    B_DESLDS();
    EXPECT_NEAR(message_value(2030), 0.5f, 1e-6f);
    EXPECT_EQ(count("; 872;"), 0);
    EXPECT_EQ(count(";2050;"), 0);
    EXPECT_EQ(CURRENT_COMPONENT(), 47.0f);
    EXPECT_NE(message_lines().find("DesignLoadBendMoment"), std::string::npos);
}

}  // namespace
