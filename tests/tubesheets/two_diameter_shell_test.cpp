// The two-diameter shell of a fixed-tubesheet exchanger: the axial stiffness
// of the five springs in series, the differential expansion, the effective
// Poisson's ratio, and the limits of the method.
#include <cmath>
#include <cstdio>
#include <cstdint>

#include "common/ring_results.h"
#include "common/run_reset.h"
#include "common/two_diameter_shell_data.h"
#include "materials/material_records.h"
#include "pressure_parts/cylinder_fixture.h"
#include "tubesheets/asme/two_diameter_shell.h"

using namespace cylinder_test;

namespace {

constexpr float kPsiToMpa = 0.00689475729f;

// The returned values of one call.
struct Out {
    std::int64_t ks = -1;
    float gamma = 0, ds = 0, ts = 0, es = 0, nu = 0;
    float allowance1 = 0, allowance2 = 0;
};

// One vessel, in inches scaled by `f` (1 or 25.4): end cylinders 24 OD x 0.5,
// Ls0 10; cones 12 long x 0.5 from a 30 OD large end (no small-end inside
// diameter); large cylinder 30 OD x 0.5, Lb 100; every modulus 28.3e6 psi
// (195,121.6 MPa), every Poisson's ratio 0.3; c 0.125 in (3.175 mm) in slot
// 120. Tubes 7e-6 per F, end cylinders 6.5e-6, items 4013 = 4018 = 6.5.
class TwoDiameterShell : public CylinderRun {
protected:
    void vessel(float f) {
        const float modulus = f == 1.0f ? 28.3e6f : 28.3e6f * kPsiToMpa;
        ZOD(comp::kShell) = 24 * f;
        ZTKS(comp::kShell) = 0.5f * f;
        ZDIMA(comp::kShell) = 10 * f;
        ZOD(comp::kKettleReducer) = 30 * f;
        ZTKS(comp::kKettleReducer) = 0.5f * f;
        ZDIMA(comp::kKettleReducer) = 12 * f;
        ZOD(comp::kKettleShell) = 30 * f;
        ZTKS(comp::kKettleShell) = 0.5f * f;
        ZDIMA(comp::kKettleShell) = 100 * f;
        ZDIMD(slot::kTubesheetTubeSide) = 30;
        ZARR16(comp::kJointSize) = 0.125f * f;
        MATERIAL_RECORDS.reducer.modulus = modulus;
        MATERIAL_RECORDS.reducer.poisson = 0.3f;
        MATERIAL_RECORDS.reducer.allowable = 20000 * (f == 1.0f ? 1.0f : kPsiToMpa);
        MATERIAL_RECORDS.cylinders(5).modulus = modulus;
        MATERIAL_RECORDS.cylinders(5).poisson = 0.3f;
        MATERIAL_RECORDS.cylinders(5).allowable = 17500 * (f == 1.0f ? 1.0f : kPsiToMpa);
        RAW_INPUT(4013) = RAW_INPUT(4018) = f == 1.0f ? 6.5f : 11.7f;
        shell_modulus = modulus;
        alpha_e = f == 1.0f ? 6.5e-6f : 11.7e-6f;
        alpha_t = f == 1.0f ? 7.0e-6f : 12.6e-6f;
    }
    void TearDown() override {
        MATERIAL_RECORDS = {};
        CylinderRun::TearDown();
    }

    Out run(std::int64_t condition, float tt = 300, float ta = 70, float ts_metal = 200, float lt = 144,
            float h = 1.5f, float allowance = 0.125f) {
        Out o;
        o.allowance1 = allowance;
        o.allowance2 = 0.0625f;
        const float nu = 0.3f;
        B_UHXKSK({.end_expansion = alpha_e, .tube_expansion = alpha_t, .shell_poisson = nu,
                  .shell_modulus = shell_modulus, .tubesheet_thickness = h, .shell_stiffness = o.ks,
                  .condition = condition, .tube_temperature = tt, .reference_temperature = ta,
                  .shell_temperature = ts_metal, .tube_length = lt, .differential_expansion = o.gamma,
                  .end_inside_diameter = o.ds, .end_thickness = o.ts, .end_modulus = o.es,
                  .effective_poisson = o.nu, .tubesheet_allowance = o.allowance1,
                  .second_allowance = o.allowance2});
        return o;
    }

    // An empty results-transfer file and no message sent yet.
    void fresh_messages() {
        close_results_file();
        std::remove(results.c_str());
        open_results_file(results.c_str());
        clear_message_table();
    }

    float shell_modulus = 0, alpha_e = 0, alpha_t = 0;
};

// Without an allowance of its own (slot 120 empty) the corroded condition
// takes the shell side's, handed as the first allowance: the same Ks as the
// "corroded" rows of the table below (6,059,078 lbf/in; 1,061,107 N/mm), and
// the uncorroded condition still none.
TEST_F(TwoDiameterShell, ShellSideAllowanceWhenTheShellHasNone) {
    const struct {
        float f;
        std::int64_t condition, ks;
    } rows[] = {{1, 1, 6059078}, {25.4f, 1, 1061107}, {1, 2, 8056839}, {25.4f, 2, 1410968}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.f);
        SCOPED_TRACE(r.condition);
        if (r.f == 1.0f) us(); else si();
        vessel(r.f);
        ZARR16(comp::kJointSize) = 0;
        const Out o = run(r.condition, 300, 70, 200, 144, 1.5f, 0.125f * r.f);
        EXPECT_NEAR(o.ks, r.ks, 1);
        EXPECT_FLOAT_EQ(TWO_DIAMETER_SHELL(tds::kCorrosion), r.condition == 2 ? 0.0f : 0.125f * r.f);
    }
}

// Hand calculation with pi = 3.1415925, Ks cut to a whole number:
//   Ke = pi ts (Ds + ts) Es / Ls, Kc = 0.8 pi tc (Dc + tc) Ec / La,
//   Kb = pi tb (Db + tb) Eb / Lb, 1/Ks = 2/Ke + 2/Kc + 1/Kb,
//   nu*s = (2 Ks/As) [As nu/Ke + (nu - (La^2 - 2 nu La^2 - 3 d^2)/(8 La^3)
//          sqrt(d^2 + La^2)) (Dl + Dc)(Dc + tc)/(5 Kc) + Ab nu/(2 Kb)].
TEST_F(TwoDiameterShell, AxialStiffnessAndEffectivePoissonRatio) {
    const struct {
        const char* name;
        float f;
        std::int64_t condition;
        double ke, kc, kb;
        std::int64_t ks, ks_tol;
        float ds, ts, dl, dc, db, tb, nu;
    } cases[] = {
        // US, condition 2 (c = 0 although slot 120 holds 0.125): ts 0.5, Ds 23,
        // Ls 10: Ke = pi 0.5 23.5 28.3e6 / 10 = 104,465,805; Kc = 0.8 pi 0.5 23.5
        // 28.3e6 / 12 = 69,643,870; Kb = pi 0.5 29.5 28.3e6 / 100 = 13,113,792;
        // Ks = 8,056,839.8 -> 8,056,839. d = 29 - 23 = 6, As 540.5, Ab 855.5:
        // 29812.5 (1.5522e-6 + 1.2244e-6 + 9.7855e-6) = 0.37451.
        {"US uncorroded", 1, 2, 104465805, 69643870, 13113792, 8056839, 0, 23, 0.5f, 29, 23, 29, 0.5f, 0.37451f},
        // US, condition 1, c 0.125: ts = tc = tb 0.375, Ds = Dc 23.25, Dl = Db
        // 29.25, Ls 10.125: Ke = pi 0.375 23.625 28.3e6 / 10.125 = 77,793,684;
        // Kc = 0.8 pi 0.375 23.625 28.3e6 / 12 = 52,510,737; Kb = pi 0.375
        // 29.625 28.3e6 / 100 = 9,877,020; Ks = 6,059,078.7 -> 6,059,078;
        // As 549.28, Ab 866.53: nu*s = 0.37343. Single precision carries
        // about 0.5 lbf/in at 6e6, so the whole number may come out one higher.
        {"US corroded", 1, 1, 77793684, 52510737, 9877020, 6059078, 1, 23.25f, 0.375f, 29.25f, 23.25f, 29.25f,
         0.375f, 0.37343f},
        // The same vessel in mm and N/mm2 (E = 28.3e6 x 0.0068947573 =
        // 195,121.6): Ke = 18,294,766, Kc = 12,196,510, Kb = 2,296,577; Ks =
        // 1,410,968.9 -> 1,410,968 N/mm; nu*s 0.37451 (no unit).
        {"SI uncorroded", 25.4f, 2, 18294766, 12196510, 2296577, 1410968, 0, 584.2f, 12.7f, 736.6f, 584.2f, 736.6f,
         12.7f, 0.37451f},
        // SI, c 3.175 mm: Ke = 13,623,762, Kc = 9,196,039, Kb = 1,729,731; Ks =
        // 1,061,107.3 -> 1,061,107 N/mm (one either way, as above).
        {"SI corroded", 25.4f, 1, 13623762, 9196039, 1729731, 1061107, 1, 590.55f, 9.525f, 742.95f, 590.55f,
         742.95f, 9.525f, 0.37343f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.f == 1.0f) us(); else si();
        vessel(c.f);
        const Out o = run(c.condition);
        EXPECT_NEAR(o.ks, c.ks, c.ks_tol);
        EXPECT_NEAR(TWO_DIAMETER_SHELL(tds::kEndStiffness), c.ke, 2e-6 * c.ke);
        EXPECT_NEAR(TWO_DIAMETER_SHELL(tds::kConeStiffness), c.kc, 2e-6 * c.kc);
        EXPECT_NEAR(TWO_DIAMETER_SHELL(tds::kLargeStiffness), c.kb, 2e-6 * c.kb);
        EXPECT_EQ(TWO_DIAMETER_SHELL(tds::kShellStiffness), static_cast<float>(o.ks));
        EXPECT_NEAR(o.nu, c.nu, 2e-5f);
        EXPECT_NEAR(o.ds, c.ds, 1e-4f * c.f);
        EXPECT_NEAR(o.ts, c.ts, 1e-5f * c.f);
        EXPECT_EQ(o.es, shell_modulus);
        // The condition's pairs and the ring geometry hold the same values.
        const std::int64_t k = c.condition;
        EXPECT_EQ(TWO_DIAMETER_PAIR(tdp::kShellStiffness, k), static_cast<float>(o.ks));
        EXPECT_EQ(TWO_DIAMETER_PAIR(tdp::kShellStiffness2, k), static_cast<float>(o.ks));
        EXPECT_EQ(TWO_DIAMETER_PAIR(tdp::kEffectivePoisson, k), o.nu);
        EXPECT_NEAR(TWO_DIAMETER_PAIR(tdp::kConeLargeInside, k), c.dl, 1e-4f * c.f);
        EXPECT_NEAR(KETTLE_GEOMETRY.cone_large_diameter, c.dl, 1e-4f * c.f);
        EXPECT_NEAR(KETTLE_GEOMETRY.cone_small_diameter, c.dc, 1e-4f * c.f);
        EXPECT_NEAR(KETTLE_GEOMETRY.large_cylinder_diameter, c.db, 1e-4f * c.f);
        EXPECT_NEAR(KETTLE_GEOMETRY.large_cylinder_thickness, c.tb, 1e-5f * c.f);
        EXPECT_NEAR(KETTLE_GEOMETRY.cone_thickness, c.tb, 1e-5f * c.f);
        EXPECT_EQ(KETTLE_GEOMETRY.half_angle, 30.0f);
        EXPECT_EQ(TWO_DIAMETER_PAIR(tdp::kConeAllowable, k), MATERIAL_RECORDS.reducer.allowable);
        EXPECT_EQ(TWO_DIAMETER_SHELL(tds::kLargeAllowable), MATERIAL_RECORDS.cylinders(5).allowable);
        // Condition 2 clears both allowances it was handed; condition 1 keeps them.
        EXPECT_EQ(o.allowance1, k == 2 ? 0.0f : 0.125f);
        EXPECT_EQ(o.allowance2, k == 2 ? 0.0f : 0.0625f);
        EXPECT_EQ(TWO_DIAMETER_SHELL(tds::kCorrosion), k == 2 ? 0.0f : 0.125f * c.f);
    }
    // Each condition keeps its own pair element.
    EXPECT_NEAR(TWO_DIAMETER_PAIR(tdp::kShellStiffness, 1), 1061107.0f, 1.0f);
    EXPECT_EQ(TWO_DIAMETER_PAIR(tdp::kShellStiffness, 2), 1410968.0f);
}

// gamma = at (Tt - Ta) Lt - ab (Ts - Ta) Lb - 2 ac (Ts - Ta) La - 2 ae (Ts - Ta) Ls,
// condition 2 (Lb 100, La 12, Ls 10 in).
TEST_F(TwoDiameterShell, DifferentialExpansion) {
    const struct {
        const char* name;
        float f, tt, ta, ts, item4013, item4018, gamma, tol;
    } cases[] = {
        // 7e-6 x 230 x 144 - 6.5e-6 x 130 x (100 + 24 + 20) = 0.23184 - 0.12168 = 0.11016 in.
        {"US", 1, 300, 70, 200, 6.5f, 6.5f, 0.11016f, 2e-6f},
        // In C, per C and mm: 148.89, 21.11, 93.33 C, 12.6e-6 and 11.7e-6 per C,
        // Lt 3657.6 mm: 5.88874 - 3.09067 = 2.79807 mm (0.11016 x 25.4).
        {"SI", 25.4f, 148.8889f, 21.11111f, 93.33333f, 11.7f, 11.7f, 2.79807f, 5e-5f},
        // Tt = Ts = 0: the coefficients times the lengths,
        // 7e-6 x 144 - 6.5e-6 x 144 = 7.2e-5 in.
        {"no temperatures", 1, 0, 70, 0, 6.5f, 6.5f, 7.2e-5f, 1e-8f},
        // Tt = Ts = Ta: no expansion, handed back as 1e-6.
        {"no rise", 1, 70, 70, 70, 6.5f, 6.5f, 1e-6f, 0},
        // No item 4013 or 4018: SA-516 70 at 200 F, 6.7e-6 per F (II-D Table
        // TE-1, Group 1, coefficient B): 0.23184 - 130 (6.7e-4 + 1.608e-4 +
        // 1.3e-4) = 0.106936 in.
        {"looked up", 1, 300, 70, 200, 0, 0, 0.106936f, 2e-6f},
        // Item 4013 for the large cylinder only: 0.23184 - 130 (6.5e-4 +
        // 1.608e-4 + 1.3e-4) = 0.109536 in.
        {"large cylinder given", 1, 300, 70, 200, 6.5f, 0, 0.109536f, 2e-6f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.f == 1.0f) us(); else si();
        vessel(c.f);
        ZMAT(comp::kKettleReducer) = ZMAT(comp::kKettleShell) = 1109;
        RAW_INPUT(4013) = c.item4013;
        RAW_INPUT(4018) = c.item4018;
        const Out o = run(2, c.tt, c.ta, c.ts, 144 * c.f);
        EXPECT_NEAR(o.gamma, c.gamma, c.tol);
        EXPECT_EQ(TWO_DIAMETER_SHELL(tds::kDifferentialExpansion), o.gamma);
        EXPECT_EQ(TWO_DIAMETER_PAIR(tdp::kDifferentialExpansion2, 2), o.gamma);
    }
}

// No large-cylinder length: Lb = tube length - two projections - 2 h - 2 Ls -
// 2 La - 2 x argument 23. Tubes 192 in, projections 0.25 in, h 1.5 in.
TEST_F(TwoDiameterShell, MissingLargeCylinderLength) {
    auto prepare = [this] {
        vessel(1);
        ZDIMA(comp::kKettleShell) = 0;
        ZDIMB(comp::kTubes) = 192;
        ZDIMG(comp::kTubeProjections) = ZDIMI(comp::kTubeProjections) = 0.25f;
    };
    prepare();
    // Item 557 wins over the derived length.
    RAW_INPUT(557) = 90;
    run(2);
    EXPECT_EQ(TWO_DIAMETER_SHELL(tds::kLargeLength), 90.0f);
    RAW_INPUT(557) = 0;
    // Condition 2: 192 - 0.5 - 3 - 20 - 24 - 0 = 144.5 in (argument 23 set to 0).
    run(2);
    EXPECT_EQ(TWO_DIAMETER_SHELL(tds::kLargeLength), 144.5f);
    EXPECT_EQ(TWO_DIAMETER_PAIR(tdp::kLargeLength, 2), 144.5f);
    // Condition 1 takes the length condition 2 derived, not its own 144.0.
    run(1);
    EXPECT_EQ(TWO_DIAMETER_PAIR(tdp::kLargeLength, 1), 144.5f);
    // A new run forgets it: condition 1 derives 192 - 0.5 - 3 - 20.25 - 24 -
    // 0.25 = 144.0 in (Ls 10.125, argument 23 0.125).
    reset_run_state();
    us();
    prepare();
    run(1);
    EXPECT_EQ(TWO_DIAMETER_PAIR(tdp::kLargeLength, 1), 144.0f);
}

// A spring with no stiffness at all makes the series sum 0/0: Ks comes back
// as 0, not as an undefined conversion of a non-number.
TEST_F(TwoDiameterShell, StiffnessThatIsNotANumber) {
    vessel(1);
    MATERIAL_RECORDS.reducer.modulus = 0;         // Kc = 0
    MATERIAL_RECORDS.cylinders(5).modulus = 0;    // Kb = 0
    EXPECT_EQ(run(2).ks, 0);
    EXPECT_EQ(TWO_DIAMETER_SHELL(tds::kShellStiffness), 0.0f);
}

// A run whose material records were not built (no ASME data edition of 2011
// or later, Division 1, items 243 and 1736 not 2) still has the moduli of the
// reducer and the kettle cylinder: the user's items, else the material's own
// values at the shell-side design temperature. Without them Kc and Kb were 0,
// Ks 0, and the fixed-tubesheet analysis designed against a shell of no
// stiffness until the tubesheet passed its thickness limit (message 786).
TEST_F(TwoDiameterShell, PartValuesWithoutMaterialRecords) {
    const struct {
        const char* name;
        float f, item_modulus;
        double kc, kb;
        std::int64_t ks, ks_tol;
        float modulus, modulus_tol, allowable, allowable_tol;
    } cases[] = {
        // SA-516 70 (1109) at 300 F: E 28.3e6 psi, S 20,000 psi, nu 0.3, so the
        // stiffnesses of the "US uncorroded" row of the records: Kc 69,643,870,
        // Kb 13,113,792, Ks 8,056,839.
        {"US, library values", 1, 0, 69643870, 13113792, 8056839, 1, 28.3e6f, 1.0f, 20000, 0.5f},
        // Items 4012 and 4017 = 29.0 (x 1e6 psi): Kc = 0.8 pi 0.5 23.5 29e6 / 12 =
        // 71,366,510; Kb = pi 0.5 29.5 29e6 / 100 = 13,438,162; Ke 104,465,805
        // (the shell's own modulus): 1/Ks = 2/Ke + 2/Kc + 1/Kb, Ks = 8,224,745.
        {"US, user moduli", 1, 29.0f, 71366510, 13438162, 8224745, 2, 29.0e6f, 1.0f, 20000, 0.5f},
        // The same vessel in mm at 148.89 C: 28.3e6 psi = 195,121.6 N/mm2,
        // 20,000 psi = 137.9 N/mm2; Kc 12,196,510, Kb 2,296,577, Ks 1,410,968 N/mm
        // (the "SI uncorroded" row), within the look-up's interpolation.
        {"SI, library values", 25.4f, 0, 12196510, 2296577, 1410968, 400, 195121.6f, 60.0f, 137.9f, 0.1f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.f == 1.0f) us(); else si();
        vessel(c.f);
        MATERIAL_RECORDS = {};
        ZMAT(comp::kKettleReducer) = ZMAT(comp::kKettleShell) = 1109;
        ZNO(slot::kShellSide) = c.f == 1.0f ? 300.0f : 148.8889f;
        RAW_INPUT(4012) = RAW_INPUT(4017) = c.item_modulus;
        const Out o = run(2);
        EXPECT_NEAR(o.ks, c.ks, c.ks_tol);
        EXPECT_NEAR(TWO_DIAMETER_SHELL(tds::kConeStiffness), c.kc, 2e-6 * c.kc + c.ks_tol);
        EXPECT_NEAR(TWO_DIAMETER_SHELL(tds::kLargeStiffness), c.kb, 2e-6 * c.kb + c.ks_tol);
        EXPECT_NEAR(TWO_DIAMETER_SHELL(tds::kLargeModulus), c.modulus, c.modulus_tol);
        EXPECT_NEAR(TWO_DIAMETER_SHELL(tds::kConeModulus), c.modulus, c.modulus_tol);
        EXPECT_NEAR(TWO_DIAMETER_SHELL(tds::kLargeAllowable), c.allowable, c.allowable_tol);
        EXPECT_NEAR(TWO_DIAMETER_PAIR(tdp::kConeAllowable, 2), c.allowable, c.allowable_tol);
        EXPECT_NEAR(TWO_DIAMETER_PAIR(tdp::kLargePoisson, 2), 0.3f, 1e-6f);
        // Nothing is written into the records the newer rules own.
        EXPECT_EQ(MATERIAL_RECORDS.reducer.material, 0);
        EXPECT_EQ(MATERIAL_RECORDS.cylinders(5).modulus, 0.0f);
    }
}

// The load cases of a trial plate ask the part values again and again; what
// one call found must give way to a changed input of the next: the user's
// moduli (items 4012 and 4017), the shell-side design temperature and the
// records built by the newer rules. SA-516 70 (1109), the rows of the test
// above: library values at 300 F give Ks 8,056,839; moduli of 29.0e6 psi
// 8,224,745; the records' 28.3e6 psi the library's Ks again.
TEST_F(TwoDiameterShell, PartValuesFollowAChangedInput) {
    us();
    vessel(1);
    MATERIAL_RECORDS = {};
    ZMAT(comp::kKettleReducer) = ZMAT(comp::kKettleShell) = 1109;
    ZNO(slot::kShellSide) = 300.0f;
    RAW_INPUT(4012) = RAW_INPUT(4017) = 0.0f;
    // The first call reads the data, the second takes the answers the
    // look-up kept, the third may take what the second found.
    for (int call = 1; call <= 3; ++call) EXPECT_NEAR(run(2).ks, 8056839, 1) << "call " << call;
    RAW_INPUT(4012) = RAW_INPUT(4017) = 29.0f;
    EXPECT_NEAR(run(2).ks, 8224745, 2);
    EXPECT_NEAR(TWO_DIAMETER_SHELL(tds::kConeModulus), 29.0e6f, 1.0f);
    RAW_INPUT(4012) = RAW_INPUT(4017) = 0.0f;
    EXPECT_NEAR(run(2).ks, 8056839, 1);
    EXPECT_NEAR(run(2).ks, 8056839, 1);
    const float at_300 = TWO_DIAMETER_SHELL(tds::kConeModulus);
    // Steel is stiffer at 100 F than at 300 F.
    ZNO(slot::kShellSide) = 100.0f;
    for (int call = 1; call <= 3; ++call) {
        run(2);
        EXPECT_GT(TWO_DIAMETER_SHELL(tds::kConeModulus), at_300) << "call " << call;
        EXPECT_GT(TWO_DIAMETER_SHELL(tds::kLargeModulus), at_300) << "call " << call;
    }
    // Records built by the newer rules take over.
    MATERIAL_RECORDS.reducer.modulus = MATERIAL_RECORDS.cylinders(5).modulus = 29.0e6f;
    MATERIAL_RECORDS.reducer.poisson = MATERIAL_RECORDS.cylinders(5).poisson = 0.3f;
    MATERIAL_RECORDS.reducer.allowable = MATERIAL_RECORDS.cylinders(5).allowable = 20000.0f;
    EXPECT_NEAR(run(2).ks, 8224745, 2);
}

// The limits, on the uncorroded dimensions: Ds = the shell OD less twice the
// cone thickness when the cone's small end is not given; Dl = the cone's large
// OD less twice its thickness. Base: 30 degrees, Ds 100, Dl 200, La 100.
TEST_F(TwoDiameterShell, LimitsOfTheMethod) {
    const struct {
        const char* name;
        float f, division, angle, la, cone_od, small_id;
        std::int64_t message;
        float value1, value2;
    } cases[] = {
        {"within, Division 1", 1, 1, 30, 100, 202, 0, 0, 0, 0},
        // 45 degrees: within Division 2's 60, beyond Division 1's 30; the angle
        // message stops the chain although La/Ds = 2 is out too.
        {"45 degrees, Division 2", 1, 2, 45, 100, 202, 0, 0, 0, 0},
        {"45 degrees, Division 1", 1, 1, 45, 200, 202, 0, 919, 45, 0},
        {"61 degrees, Division 2", 1, 2, 61, 100, 202, 0, 920, 61, 0},
        // La/Ds = 150/100 = 1.5 passes, 151/100 = 1.51 does not; 49/100 neither.
        {"La/Ds 1.5", 1, 1, 30, 150, 202, 0, 0, 0, 0},
        {"La/Ds 1.51, Division 1", 1, 1, 30, 151, 202, 0, 957, 151, 100},
        {"La/Ds 1.51, Division 2", 1, 2, 30, 151, 202, 0, 958, 151, 100},
        {"La/Ds 0.49", 1, 1, 30, 49, 202, 0, 957, 49, 100},
        // Dl = 219 - 2 = 217 = 2.17 x 100 passes; 218 does not.
        {"Dl = 2.17 Ds", 1, 1, 30, 100, 219, 0, 0, 0, 0},
        {"Dl above 2.17 Ds, Division 1", 1, 1, 30, 100, 220, 0, 959, 218, 100},
        {"Dl above 2.17 Ds, Division 2", 1, 2, 30, 100, 220, 0, 960, 218, 100},
        // A given small-end inside diameter of 80 (not 100): La/Ds = 1.25 and
        // Dl/Ds = 200/80 = 2.5 > 2.17.
        {"small end given", 1, 1, 30, 100, 202, 80, 959, 200, 80},
        // The same proportions in mm: 151 x 25.4 over 100 x 25.4.
        {"SI La/Ds 1.51", 25.4f, 1, 30, 151, 202, 0, 957, 151 * 25.4f, 100 * 25.4f},
        {"SI Dl = 2.17 Ds", 25.4f, 1, 30, 100, 219, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh_messages();
        COMPONENT_MASTER = {};
        RAW_INPUT_BLOCK = {};
        if (c.f == 1.0f) us(); else si();
        RAW_INPUT(1109) = c.division;
        ZDIMD(slot::kTubesheetTubeSide) = c.angle;
        ZDIMA(comp::kKettleReducer) = c.la * c.f;
        ZTKS(comp::kKettleReducer) = 1 * c.f;
        ZOD(comp::kKettleReducer) = c.cone_od * c.f;
        ZDIMD(comp::kKettleReducer) = c.small_id * c.f;
        ZOD(comp::kShell) = 102 * c.f;
        CURRENT_COMPONENT() = 11;
        std::int64_t within = -1;
        B_UHXLIM(within);
        EXPECT_EQ(within, c.message == 0 ? 1 : 0);
        EXPECT_EQ(TWO_DIAMETER_SHELL(tds::kWithinLimits), static_cast<float>(within));
        if (c.message == 0) {
            EXPECT_EQ(count("Message,"), 0) << message_lines();
            continue;
        }
        EXPECT_EQ(CURRENT_COMPONENT(), 126.0f);
        char line[64];
        std::snprintf(line, sizeof line, "Message,Warning;%4lld;126;%f; 0;%f;", static_cast<long long>(c.message),
                      c.value1, c.value2);
        EXPECT_EQ(count(line), 1) << message_lines();
        EXPECT_EQ(count("Message,"), 1) << message_lines();
    }
}

}  // namespace
