// The shell driver on the run path: every shipped example designs its shell
// cylinder, stores its section and hands its actual thickness to the host;
// a vessel under vacuum with a design length runs the external check.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/mawp_table.h"
#include "services/file_units.h"
#include "example_run.h"

namespace {

class ShellExamples : public DesignRunTest {
protected:
    // Runs `text` as the input `name`.ZTT of a fresh run's work folder and
    // returns the results-transfer file's lines.
    static std::string run(RunFolders& f, const std::string& name, const std::string& text) {
        stage_design_tables(f);
        f.put(f.work, name + ".ZTT", text);
        return read_file(run_design(f, name));
    }
    static std::string example(const std::string& name) { return example_text(name); }
    // Word `w` of the stored section 1.
    static float shell_section(int w) {
        std::int64_t not_stored = 0;
        DSKIO(1, 0, 3, 1, not_stored);
        return not_stored == 0 ? COMPONENT_WORKAREA(w) : -1.0f;
    }
};

// The shells' actual walls: the given 3/8 in of BEM_CS and NOBUNDLE, the
// 1/2 in of AES_CS, the 10 mm and 12 mm of BEU_CS and AKT_CS.
TEST_F(ShellExamples, EveryExampleDesignsAndReportsItsShell) {
    const struct {
        const char* name;
        const char* line;
        float wall;
    } cases[] = {
        {"BEM_CS", "ShlCylActThk,0.375000,", 0.375f}, {"BEU_CS", "ShlCylActThk,10.000000,", 10.0f},
        {"AES_CS", "ShlCylActThk,0.500000,", 0.5f},   {"AKT_CS", "ShlCylActThk,12.000000,", 12.0f},
        {"NOBUNDLE", "ShlCylActThk,0.375000,", 0.375f},
    };
    for (const auto& c : cases) {
        RunFolders f;
        const std::string lines = run(f, c.name, example(c.name));
        EXPECT_NE(lines.find(c.line), std::string::npos) << c.name << "\n" << lines;
        EXPECT_FLOAT_EQ(ZTKS(comp::kShell), c.wall) << c.name;
        EXPECT_FLOAT_EQ(shell_section(4), c.wall) << c.name;
        EXPECT_FLOAT_EQ(shell_section(20), 1.0f) << c.name;
        EXPECT_GT(shell_section(3), 0.0f) << c.name;  // a required wall
    }
}

// NOBUNDLE with a design length of 120 in (item 90): full vacuum, 15 psi,
// on the 30 in x 3/8 in shell with c 1/16 in. The plate's mill tolerance is
// 0.5 mm (0.019685 in, word 75); se = 0.375 - 0.019685 - 0.0625 = 0.292815
// in, x = se/Da = 0.0097605. The long-cylinder pressure governs:
// p = E/S_k x 2/(1 - nu^2) x^3 = 28.8e6/3 x 2/0.91 x 9.2988e-7 = 19.62 psi
// (nu 0.3 of Table PRD; p_e with 3 lobes is 60.8 psi, p_pl 76.5 psi), above
// 15 psi: no ring, no message 736.
TEST_F(ShellExamples, VesselUnderVacuumIsCheckedForExternalPressure) {
    std::string text = example("NOBUNDLE");
    const std::string anchor = "\"Configuration\",\"2: no tube bundle, one side\",\"\",\"1\",23,2\n";
    const auto at = text.find(anchor);
    ASSERT_NE(at, std::string::npos);
    text.insert(at + anchor.size(), "\"Shell\",\"design length, in\",\"\",\"1\",90,120\n");
    RunFolders f;
    const std::string lines = run(f, "VACUUM", text);
    EXPECT_NEAR(shell_section(75), 0.5f / 25.4f, 1e-6f);
    EXPECT_NEAR(shell_section(96), 15.0f, 1e-5f);
    EXPECT_NEAR(shell_section(95), 19.62f, 0.01f);
    EXPECT_FLOAT_EQ(shell_section(104), 0.0f);  // rings
    EXPECT_EQ(lines.find("; 736;"), std::string::npos) << lines;
}

}  // namespace

namespace {

// A given wall is the wall rated under vacuum too: NOBUNDLE (15 psi full
// vacuum, c 1/16 in) with a 1/8 in shell (its plate's c1 0.4 mm = 0.015748
// in) keeps 0.125 - 0.015748 - 0.0625 = 0.046752 in, below the 2 mm (0.0787
// in) net wall of the external rule: the section and the shell keep 0.125 in
// (not 0.015748 + 0.0787 + 0.0625 = 0.1570 in) and 2205 names the shell. With
// a 1/16 in shell nothing is left (-0.015748 in): it holds no external pressure
// (736) and rates 0 on the MAWP list.
TEST_F(ShellExamples, GivenWallBelowTheExternalFloorIsRatedAsGiven) {
    const struct {
        float wall;
        const char* message;
        bool nothing_left;
    } cases[] = {{0.125f, "Message,Warning;2205; 1;0.125000; 0;0.046752;", false},
                 {0.0625f, "Message,Warning;2205; 1;0.062500; 0;-0.015748;", true}};
    for (const auto& c : cases) {
        std::string text = example("NOBUNDLE");
        const std::string line = "\"Shell\",\"thickness, in\",\"\",\"1\",456,0.375\n";
        const auto at = text.find(line);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, line.size(), "\"Shell\",\"thickness, in\",\"\",\"1\",456," + std::to_string(c.wall) + "\n");
        const std::string anchor = "\"Configuration\",\"2: no tube bundle, one side\",\"\",\"1\",23,2\n";
        text.insert(text.find(anchor) + anchor.size(), "\"Shell\",\"design length, in\",\"\",\"1\",90,120\n");
        RunFolders f;
        const std::string lines = run(f, "THINWALL", text);
        EXPECT_FLOAT_EQ(shell_section(4), c.wall);
        EXPECT_FLOAT_EQ(ZTKS(comp::kShell), c.wall);
        EXPECT_NE(lines.find(c.message), std::string::npos) << lines;
        EXPECT_EQ(mawp_rates_nothing(comp::kShell), c.nothing_left);
        if (c.nothing_left) {
            EXPECT_EQ(MAWP_TABLE(comp::kShell, mawp::kDesignMawp), 0.0f);
            EXPECT_NE(lines.find("Message,Warning; 736; 1;0.000000;"), std::string::npos) << lines;
        } else {
            EXPECT_GT(MAWP_TABLE(comp::kShell, mawp::kDesignMawp), 0.0f);
        }
    }
}

// The shell covers (closure type 2, KORBBOGEN) of the examples that have one:
// BEU's on the 24 in class C shell, 8 mm (the class C minimum of carbon
// plate, 5/16 in = 7.94 -> 8 mm, above what the pressure needs); AKT's kettle
// end of 1524 mm at 1.8105 N/mm2, class R, K 137.9 N/mm2 with S 1: 14 mm (the
// Section VIII-1 2:1 ellipsoidal head, P D / (2 S E - 0.2 P) = 1.8105 x 1518 /
// 275.44 = 9.98 mm + c 3 mm + mill tolerance, agrees). AES's cover takes its
// diameter from the shell-cover cylinder that houses the floating head.
TEST_F(ShellExamples, ShellCoversAreDesigned) {
    const struct {
        const char* name;
        float wall;
    } cases[] = {{"BEU_CS", 8.0f}, {"AKT_CS", 14.0f}};
    for (const auto& c : cases) {
        RunFolders f;
        run(f, c.name, example(c.name));
        std::int64_t not_stored = 0;
        DSKIO(1, 0, 4, 7, not_stored);
        EXPECT_EQ(not_stored, 0) << c.name;
        EXPECT_FLOAT_EQ(COMPONENT_WORKAREA(4), c.wall) << c.name;
        EXPECT_FLOAT_EQ(COMPONENT_WORKAREA(15), 2.0f) << c.name;
        EXPECT_FLOAT_EQ(ZTKS(comp::kShellCover), c.wall) << c.name;
        EXPECT_FLOAT_EQ(ZNO(comp::kShellCover), 3.0f * c.wall) << c.name;  // straight flange 3 s
    }
    RunFolders f;
    run(f, "AES_CS", example("AES_CS"));
    std::int64_t not_stored = 0;
    DSKIO(1, 0, 4, 7, not_stored);
    EXPECT_EQ(not_stored, 0);
    EXPECT_GT(ZOD(comp::kShellCoverCylinder), 0.0f);
    EXPECT_FLOAT_EQ(ZOD(comp::kShellCover), ZOD(comp::kShellCoverCylinder));
}

}  // namespace
