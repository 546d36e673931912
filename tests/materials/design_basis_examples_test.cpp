// The shipped examples through run set-up and the calculation driver with the
// staged default-material file and ASME material set: every component they
// have gets a material number, and, as a host with the ASME material library
// runs them (edition year 2019), the material records hold the published
// ASME II-D values at the components' design temperatures.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/run_texts.h"
#include "common/setup_status.h"
#include "engine/calculation_driver.h"
#include "engine/run_setup.h"
#include "services/results_file.h"
#include "materials/material_records.h"
#include "platform/host_link.h"
#include "example_run.h"
#include "run_folders.h"

namespace {

const char* const kExamples[] = {"BEM_CS", "AES_CS", "BEU_CS", "AKT_CS", "NOBUNDLE"};

// Published values, ASME II-D (customary).
// Table 1A, maximum allowable stress S, ksi, at 100 (the "-20 to 100"
// column), 200, 300, 400, 500, 600, 650 and 700 F; Table Y-1 (2010), yield
// strength Sy, ksi, at 100 (the material standard's minimum), 150, 200, 250,
// 300, 400, 500, 600, 650 and 700 F.
constexpr float kStressTemperatures[8] = {100, 200, 300, 400, 500, 600, 650, 700};
constexpr float kYieldTemperatures[10] = {100, 150, 200, 250, 300, 400, 500, 600, 650, 700};
struct Published {
    int material;
    float stress[8];
    float yield[10];
};
constexpr Published kTable1A[] = {
    {1109, {20.0f, 20.0f, 20.0f, 20.0f, 20.0f, 19.4f, 18.8f, 18.1f},  // SA-516 70 plate
     {38.0f, 35.7f, 34.8f, 34.2f, 33.6f, 32.5f, 31.0f, 29.1f, 28.2f, 27.2f}},
    {1230, {17.1f, 17.1f, 17.1f, 17.1f, 17.1f, 17.1f, 17.1f, 15.6f},  // SA-106 B seamless pipe
     {35.0f, 32.9f, 32.1f, 31.5f, 31.0f, 29.9f, 28.5f, 26.8f, 25.9f, 25.1f}},
    {1403, {13.4f, 13.4f, 13.4f, 13.4f, 13.4f, 13.3f, 12.8f, 12.4f},  // SA-179 seamless tube
     {26.0f, 24.4f, 23.8f, 23.4f, 23.0f, 22.2f, 21.2f, 19.9f, 19.3f, 18.6f}},
    {1211, {20.0f, 20.0f, 20.0f, 20.0f, 19.6f, 18.4f, 17.8f, 17.2f},  // SA-105 forging
     {36.0f, 33.8f, 33.0f, 32.4f, 31.8f, 30.8f, 29.3f, 27.6f, 26.7f, 25.8f}},
    {1212, {20.0f, 20.0f, 20.0f, 20.0f, 19.6f, 18.4f, 17.8f, 17.2f},  // SA-266 2 forging
     {36.0f, 33.8f, 33.0f, 32.4f, 31.8f, 30.8f, 29.3f, 27.6f, 26.7f, 25.8f}},
};
// Table TM-1, carbon steels with C <= 0.30 %, modulus of elasticity, 10^6 psi.
constexpr float kModulusTemperatures[8] = {-100, 70, 200, 300, 400, 500, 600, 700};
constexpr float kCarbonSteelModulus[8] = {30.2f, 29.4f, 28.8f, 28.3f, 27.7f, 27.3f, 26.7f, 25.5f};

float interpolate(const float* x, const float* y, int n, float at) {
    if (at <= x[0]) return y[0];
    for (int i = 1; i < n; ++i)
        if (at <= x[i]) return y[i - 1] + (y[i] - y[i - 1]) * (at - x[i - 1]) / (x[i] - x[i - 1]);
    return y[n - 1];
}

const Published* published(float material) {
    for (const Published& p : kTable1A)
        if (static_cast<float>(p.material) == material) return &p;
    return nullptr;
}

// Units of a run: the temperature in F, the stress (psi or N/mm2) of 1 ksi
// and of 1 (10^6 psi) modulus.
struct Units {
    bool si;
    float fahrenheit(float t) const { return si ? t * 1.8f + 32.0f : t; }
    float per_ksi() const { return si ? 6.8947568f : 1000.0f; }
    float per_mpsi() const { return si ? 6894.7568f : 1.0e6f; }
};

class ExampleMaterials : public DesignRunTest {
protected:

    void stage(RunFolders& f) { stage_design_tables(f); }
    // Runs the input `name`.ZTT of the work folder.
    void run(RunFolders& f, const std::string& name, std::int64_t edition_year) {
        results = run_design(f, name, edition_year);
    }
    void run_example(RunFolders& f, const std::string& name, std::int64_t edition_year) {
        stage(f);
        f.put(f.work, name + ".ZTT", example_text(name));
        run(f, name, edition_year);
    }

    // The allowable stress, modulus and yield strength of `material` at `t`
    // (the run's degrees) by the published tables.
    struct Expected {
        float allowable, modulus, yield;
        bool known;
    };
    static Expected expected(float material, float t, const Units& u) {
        const Published* p = published(material);
        if (p == nullptr) return {0, 0, 0, false};
        const float f = u.fahrenheit(t);
        const float allowable = interpolate(kStressTemperatures, p->stress, 8, f) * u.per_ksi();
        const float modulus = interpolate(kModulusTemperatures, kCarbonSteelModulus, 8, f) * u.per_mpsi();
        const float yield = interpolate(kYieldTemperatures, p->yield, 10, f) * u.per_ksi();
        return {allowable, modulus, yield, true};
    }

    std::string results;
};

TEST_F(ExampleMaterials, EveryComponentOfEveryExampleHasAMaterialNumber) {
    for (const char* name : kExamples) {
        RunFolders f;
        run_example(f, name, 0);
        int present = 0;
        for (int c = 1; c <= 200; ++c) {
            if ((c >= 121 && c <= 125) || (c >= 128 && c <= 130)) continue;  // configuration slots
            if (!(ZMAT(c) > 0.0f)) continue;
            ++present;
            EXPECT_GT(ZMAT(c), 1000.0f) << name << " component " << c;
            EXPECT_LT(ZMAT(c), 2000.0f) << name << " component " << c;
        }
        EXPECT_GE(present, 3) << name;
        // Without the ASME library and under Division 1 no record is built.
        EXPECT_EQ(MATERIAL_RECORDS.cylinders(1).material, 0) << name;
        EXPECT_EQ(YIELD_FALLBACK(1), 0.0f) << name;
        // The default-material file was read: no message 1995 or 1996.
        const std::string lines = read_file(results);
        EXPECT_EQ(lines.find(";1995;"), std::string::npos) << name;
        EXPECT_EQ(lines.find(";1996;"), std::string::npos) << name;
    }
}

TEST_F(ExampleMaterials, RecordsHoldThePublishedValuesAtTheDesignTemperatures) {
    for (const char* name : kExamples) {
        RunFolders f;
        run_example(f, name, 2019);
        const Units u{UNIT_SYSTEM_SLOT() > 1.0f};
        const float shell = ZNO(slot::kShellSide);
        const float tube = ZNO(slot::kTubeSide);
        int checked = 0;

        auto check = [&](const char* what, int component, float t, float allowable, float modulus, float yield,
                         std::int64_t material) {
            const float m = ZMAT(component);
            if (!(m > 100.0f)) return;
            const Expected e = expected(m, t, u);
            if (!e.known) {
                ADD_FAILURE() << name << " " << what << ": no published value for material " << m;
                return;
            }
            ++checked;
            const std::string where = std::string(name) + " " + what + " at " + std::to_string(t);
            EXPECT_EQ(material, static_cast<std::int64_t>(m)) << where;
            EXPECT_NEAR(allowable, e.allowable, 2e-4f * e.allowable) << where;
            EXPECT_NEAR(modulus, e.modulus, 1e-3f * e.modulus) << where;
            EXPECT_NEAR(yield, e.yield, 2e-4f * e.yield) << where;
        };

        const int cylinders[5] = {1, 2, 3, 4, 127};
        for (int r = 1; r <= 5; ++r) {
            const int c = cylinders[r - 1];
            const CylinderMaterials& rec = MATERIAL_RECORDS.cylinders(r);
            check("cylinder", c, c == 2 || c == 3 ? tube : shell, rec.allowable, rec.modulus, rec.yield,
                  rec.material);
        }
        for (int r = 1; r <= 3; ++r) {
            const int c = 4 + r;
            float t = c == 7 ? shell : tube;
            if (c == 6 && EXCHANGER_TYPE() == 3.0f) t = std::max(shell, tube);
            const CoverMaterials& rec = MATERIAL_RECORDS.covers(r);
            check("cover", c, t, rec.allowable, rec.modulus, rec.yield, rec.material);
        }
        const ReducerMaterials& reducer = MATERIAL_RECORDS.reducer;
        check("reducer", 126, shell, reducer.allowable, reducer.modulus, reducer.yield, reducer.material);
        const TubeMaterials& tubes = MATERIAL_RECORDS.tubes;
        check("tubes", 38, RAW_INPUT(22) > 0.0f ? RAW_INPUT(22) : std::max(shell, tube), tubes.allowable,
              tubes.modulus, tubes.yield, tubes.material);
        for (int r = 1; r <= 10; ++r) {
            const int n = 60 + r;
            const auto carrier = static_cast<int>(ZDIMF(n));
            const float t = (carrier == 2 || carrier == 3 || carrier == 5 || carrier == 6) ? tube : shell;
            const NozzleMaterials& rec = MATERIAL_RECORDS.nozzles(r);
            const Expected e = expected(ZMAT(n), t, u);
            check("nozzle", n, t, e.allowable, rec.modulus, rec.yield, static_cast<std::int64_t>(ZMAT(n)));
        }
        for (int r = 1; r <= 7; ++r) {
            const int fl = 16 + r;
            const FlangeMaterials& rec = MATERIAL_RECORDS.flanges(r);
            if (!(ZMAT(fl) > 100.0f)) continue;
            const Expected e = expected(ZMAT(fl), rec.design_temperature, u);
            // The flange's moduli stay as the look-up gives them (10^6 of the unit).
            check("flange", fl, rec.design_temperature, rec.allowable_design, rec.modulus_design * 1.0e6f,
                  rec.yield_design, static_cast<std::int64_t>(ZMAT(fl)));
            EXPECT_NEAR(rec.allowable_design, e.allowable, 2e-4f * e.allowable) << name << " flange " << fl;
        }
        EXPECT_GE(checked, 3) << name;
        // Every material the examples use has allowable stresses up to its
        // highest temperature, the B7 bolting included (ASME II-D Table 3): no
        // material lacks its limit (969). The set holds the yield strengths
        // of Table Y-1, so no analysis opens the box of a missing yield
        // strength, and only the supports (47) take a yield from the material
        // records (923): the default anchor bolting 1287, a number without a
        // grade in the set.
        const std::string lines = read_file(results);
        EXPECT_EQ(lines.find("; 969;"), std::string::npos) << name << lines;
        std::istringstream in(lines);
        for (std::string line; std::getline(in, line);) {
            if (line.find("; 923;") != std::string::npos) {
                EXPECT_NE(line.find("; 923;47;"), std::string::npos) << name << line;
            }
        }
        for (const std::string& line : host_texts(HOST_CONSOLE))
            EXPECT_EQ(line.find("Yield strength is missing"), std::string::npos) << name << " " << line;
    }
}

// A fixture of 60 in and 2000 psi on the shell side with a packed floating
// tubesheet (rear end 8, W) of TEMA class B: D x P = 120000 above 100000
// (Note 508) and 2000 psi above the 300 psi of the packed joint (Warning
// 314), as the run reports them.
TEST_F(ExampleMaterials, ALargeHighPressureFixtureIsReported) {
    RunFolders f;
    stage(f);
    const std::string input =
        "\"AEW fixture: 60 in, 2000 psi\"\n"
        "\"MolvaTech/Z-TOR\"\n"
        "\"[BeginApplication]\",\"VANTO\",\"\",\"\",0,1\n"
        "\"[Input-Scalar]\",\"\",\"\",\"\",0,0\n"
        "\"Design code\",\"\",\"\",\"1\",2,1\n"
        "\"TEMA class\",\"\",\"\",\"1\",3,1\n"
        "\"Shell side\",\"\",\"\",\"1\",5,300\n"
        "\"Tube side\",\"\",\"\",\"1\",6,300\n"
        "\"Shell side\",\"\",\"\",\"1\",7,2000\n"
        "\"Tube side\",\"\",\"\",\"1\",8,150\n"
        "\"Front end\",\"\",\"\",\"1\",201,1\n"
        "\"Rear end\",\"\",\"\",\"1\",202,8\n"
        "\"Shell\",\"\",\"\",\"1\",203,1\n"
        "\"Shell\",\"\",\"\",\"1\",451,1\n"
        "\"Shell\",\"\",\"\",\"1\",454,60\n"
        "\"Input check\",\"\",\"\",\"1\",4982,1\n"
        "\"[Results-Scalar]\",\"\",\"\",\"\",0,0\n";
    f.put(f.work, "AEW.ZTT", input);
    run(f, "AEW", 0);
    EXPECT_EQ(ZTYP(comp::kRearHeadCylinder), 82.0f);
    EXPECT_EQ(ZMAT(comp::kShell), 1109.0f);  // default code 1 above the 24 in limit: SA-516 70
    const std::string lines = read_file(results);
    EXPECT_NE(lines.find("Message,Note; 508; 0;"), std::string::npos) << lines;
    EXPECT_NE(lines.find("Message,Warning; 314; 0;"), std::string::npos) << lines;
}

}  // namespace
