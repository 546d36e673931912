// Local stresses of nozzle loads by the parametric method: the nominal and
// local stresses of given loads in US customary and SI units, the ranges and
// applicability of the stress indices, the loads as the input gives them,
// and the search for the largest loads with its ends.
//
// The hand nozzle: NPS 6 (6.625 x 0.28 in, SA-106 B) on the 24 in x 0.375 in
// SA-516 70 shell, no allowances, no pad, 150 psi. Dm = 24 - 0.375 = 23.625,
// T = 0.375, t = 0.28, dm = 6.345; x = dm/Dm = 0.268571, g = Dm/T = 63,
// k = t/T = 0.746667, dm/t = 22.6607. sp = 150 x 23.625/0.75 = 4725 psi.
// Limits at 300 F, where the shipped data hold no yield strength: 3 S (host
// 60,000, nozzle 3 x 17,100 = 51,300 psi) and 1.5 S (30,000 and 25,650 psi);
// at 100 F min(3 S, 2 Sy) and min(1.5 S, Sy) give the same.
#include <chrono>
#include <cmath>
#include <set>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "nozzle_loads_fixture.h"
#include "nozzles/nozzle_loads_parametric.h"
#include "services/loop_codes.h"

using namespace nozzle_loads_test;

namespace {

// One nozzle (61) on its host, in US customary units.
struct Nozzle {
    int host = 1;
    float host_od = 24, host_wall = 0.375f, host_c = 0, host_material = 1109;  // SA-516 70
    float od = 6.625f, wall = 0.28f, allowance = 0, material = 1230;           // SA-106 B
    float pad = 0, offset = 0;
    float p = 150, temperature = 300;
    float P = 0, M1 = 0, M2 = 0, MT = 0;
};

class ParametricLoads : public LoadsRun {
protected:
    void set(const Nozzle& n, const Units& u) {
        COMPONENT_MASTER = {};
        RAW_INPUT_BLOCK = {};
        units(u);
        EXCHANGER_TYPE() = 1;
        ZMAT(n.host) = n.host_material;
        ZOD(n.host) = n.host_od * u.length;
        ZTKS(n.host) = n.host_wall * u.length;
        ZDIMH(n.host) = (n.host_od - 2.0f * n.host_wall) * u.length;
        ZMAT(comp::kNozzleFirst) = n.material;
        ZOD(comp::kNozzleFirst) = n.od * u.length;
        ZTKS(comp::kNozzleFirst) = n.wall * u.length;
        ZARR26(comp::kNozzleFirst) = n.allowance * u.length;
        ZDIMF(comp::kNozzleFirst) = static_cast<float>(n.host);
        ZNO(comp::kNozzleFirst) = 3;
        ZDIMH(comp::kFittingFirst) = n.offset * u.length;
        if (n.pad > 0.0f) {
            ZMAT(comp::kNozzlePad + 1) = 1109;
            ZTKS(comp::kNozzlePad + 1) = n.pad * u.length;
        }
        const float temperature = u.si ? (n.temperature - 32.0f) / 1.8f : n.temperature;
        ZNO(slot::kShellSide) = ZNO(slot::kTubeSide) = temperature;
        ZDIMA(slot::kShellSide) = ZDIMA(slot::kTubeSide) = n.host_c * u.length;
        SS_DESIGN_PRESSURE() = n.p * u.stress;
        TS_DESIGN_PRESSURE() = 250.0f * u.stress;
        RAW_INPUT(3801) = n.P * u.force;
        RAW_INPUT(3831) = n.M1 * u.moment;
        RAW_INPUT(3841) = n.M2 * u.moment;
        RAW_INPUT(3851) = n.MT * u.moment;
    }
    void run() {
        mark();
        B_NZFLLD();
        std::int64_t not_stored = 0;
        DSKIO(store::kRead, store::kFromRecord, 5, 201, not_stored);
        stored = not_stored == 0;
    }
    void run(const Nozzle& n, const Units& u) {
        set(n, u);
        run();
    }
    static float word(int w) { return COMPONENT_WORKAREA(w); }
    // The messages of the method sent for nozzle 61.
    std::set<int> findings() {
        std::set<int> numbers;
        for (const Message& m : messages())
            if (m.component == 61 && ((m.number >= 811 && m.number <= 818) || m.number == 858))
                numbers.insert(m.number);
        return numbers;
    }

    bool stored = false;
};

enum Dimension { kNone, kLength, kStress, kForce, kMoment };
float factor(const Units& u, Dimension d) {
    switch (d) {
        case kLength: return u.length;
        case kStress: return u.stress;
        case kForce: return u.force;
        case kMoment: return u.moment;
        default: return 1.0f;
    }
}

// The hand nozzle under P = 1000 lb at 100 F. sf = 1000/(pi x 6.345 x 0.28)
// = 179.168 psi. Indices (x, g, k above):
// w39 = 4725 (3.5474 x^0.6 g^0.3 k^-0.2 - 1.7988 - 0.05716 x^1.2 g^0.3 k^2.9)
//     = 19,402.8; w41 = 28,320.3; w51 = 179.168 (10.31 x - 1.389 - 13.33 x^2
//     + 5.018 x^3) g^0.753 k^-0.139 = 2178.6; w53 = 3563.6;
// w59 = 28,320.3 + 2178.6 = 30,498.9 (no moments); w61 = 19,402.8 + 3563.6
// = 22,966.4; L = 0.78 sqrt(23.625 x 0.375/2) = 1.64165, rm = 3.1725,
// attenuation (rm/L)(0.4 - 0.3/(L/rm + 1) - 0.1/(L/rm + 1)^3) + 0.4 = 0.735644;
// w65 = 11,019.2. Nothing above its limit; x < 0.333 gives 817 and 858.
// Yield/tensile at 100 F: 38/70 = 0.542857 (host), 35/60 = 0.583333.
TEST_F(ParametricLoads, StressesOfAGivenForce) {
    const struct {
        int word;
        float us;
        Dimension dimension;
    } rows[] = {
        {nzfl::kEffectiveWall, 0.375f, kLength},    {nzfl::kMeanDiameter, 23.625f, kLength},
        {nzfl::kNozzleNetWall, 0.28f, kLength},     {nzfl::kNozzleMean, 6.345f, kLength},
        {nzfl::kDiameterRatio, 0.268571f, kNone},   {nzfl::kShellRatio, 63.0f, kNone},
        {nzfl::kWallRatio, 0.746667f, kNone},       {nzfl::kNozzleRatio, 22.6607f, kNone},
        {nzfl::kForce, 1000.0f, kForce},            {nzfl::kPressure, 150.0f, kStress},
        {nzfl::kPressureStress, 4725.0f, kStress},  {nzfl::kForceStress, 179.168f, kStress},
        {39, 19402.8f, kStress},                    {41, 28320.3f, kStress},
        {51, 2178.6f, kStress},                     {53, 3563.6f, kStress},
        {nzfl::kNozzleCombined, 30498.9f, kStress}, {nzfl::kHostCombined, 22966.4f, kStress},
        {nzfl::kDecayLength, 1.64165f, kLength},    {nzfl::kAttenuation, 0.735644f, kNone},
        {nzfl::kHostMembraneCombined, 11019.2f, kStress},
        {nzfl::kHostLimit, 60000.0f, kStress},      {nzfl::kNozzleLimit, 51300.0f, kStress},
        {nzfl::kHostMembraneLimit, 30000.0f, kStress}, {nzfl::kNozzleMembraneLimit, 25650.0f, kStress},
        {nzfl::kHostAllowable15, 30000.0f, kStress}, {nzfl::kNozzleAllowable15, 25650.0f, kStress},
    };
    for (const Units& u : {kUs, kSi}) {
        Nozzle n;
        n.temperature = 100;
        n.P = 1000;
        run(n, u);
        ASSERT_TRUE(stored);
        for (const auto& r : rows)
            EXPECT_NEAR(word(r.word) / factor(u, r.dimension), r.us, std::fabs(r.us) * 2e-4f)
                << "word " << r.word << (u.si ? " SI" : " US");
        EXPECT_EQ(word(nzfl::kSearchForce), 0.0f);
        EXPECT_EQ(word(nzfl::kHostFlag) + word(nzfl::kNozzleFlag), 0.0f);
        EXPECT_EQ(findings(), (std::set<int>{817, 858})) << message_lines();
        EXPECT_EQ(COMPONENT_RECORD(nzfl::kPressureStress), 0.0f);  // the record is left cleared
    }
    Nozzle n;
    n.temperature = 100;
    n.P = 1000;
    run(n, kUs);
    EXPECT_EQ(word(nzfl::kHostMaterial), 1109.0f);
    EXPECT_EQ(word(nzfl::kNozzleMaterial), 1230.0f);
    EXPECT_NEAR(word(nzfl::kHostYieldRatio), 0.542857f, 1e-6f);
    EXPECT_NEAR(word(nzfl::kNozzleYieldRatio), 0.583333f, 1e-6f);
}

// Moments on the thin-wall section of the nozzle: pi dm^2 t = pi x 6.345^2
// x 0.28 = 35.4134 in3; M1 5000 in-lb: s1 = 4 x 5000/35.4134 = 564.75 psi;
// M2 2500: s2 = 282.38; MT 4000: st = 2 x 4000/35.4134 = 225.90 psi. The
// torsion index with x^2.1 = 0.063245: 1.7 x 31.5 x 11.33036^-0.031622 =
// 49.593: w55 = 11,203.2. MT > 0 with x, g and dm/t inside the torsion
// ranges (0.125, 7.5-99, 7.5-198): no 816.
TEST_F(ParametricLoads, NominalStressesOfTheMoments) {
    for (const Units& u : {kUs, kSi}) {
        Nozzle n;
        n.M1 = 5000;
        n.M2 = 2500;
        n.MT = 4000;
        run(n, u);
        EXPECT_NEAR(word(nzfl::kMoment1Stress) / u.stress, 564.75f, 0.05f) << u.si;
        EXPECT_NEAR(word(nzfl::kMoment2Stress) / u.stress, 282.38f, 0.05f) << u.si;
        EXPECT_NEAR(word(nzfl::kTorsionStress) / u.stress, 225.90f, 0.05f) << u.si;
        EXPECT_EQ(word(nzfl::kForceStress), 0.0f);
        EXPECT_NEAR(word(55) / u.stress, 11203.2f, 2.0f) << u.si;
        EXPECT_EQ(word(56), word(55));
        EXPECT_EQ(findings(), (std::set<int>{817, 858})) << message_lines();
    }
}

// Where the indices apply. NPS 2 (2.375 x 0.154: x = 2.221/23.625 = 0.0940)
// is below the torsion index's x of 0.125 only when a torsional moment is
// given (816); NPS 10 (10.75 x 0.365: x = 0.4396, k = 0.9733 >= x) is inside
// every range. A head host (5, tube side: 250 psi), a radial offset, a
// nozzle material whose yield is above 0.7 of its tensile strength (SA-193
// B7, 105/125 ksi) mark the method not applicable (815 and 858) and still
// compute. A kettle shell (127) counts as the shell with its own diameter:
// Dm = 40 - 0.5 = 39.5, x = 10.385/39.5 = 0.2629 (817).
TEST_F(ParametricLoads, RangesAndApplicability) {
    const struct {
        const char* what;
        int host;
        float od, wall, material, offset, MT;
        std::set<int> expected;
        float pressure;
    } cases[] = {
        {"NPS 2, MT 0", 1, 2.375f, 0.154f, 1230, 0, 0, {817, 858}, 150},
        {"NPS 2, MT 100", 1, 2.375f, 0.154f, 1230, 0, 100, {816, 817, 858}, 150},
        {"NPS 10", 1, 10.75f, 0.365f, 1230, 0, 0, {}, 150},
        {"NPS 10 on a head", 5, 10.75f, 0.365f, 1230, 0, 0, {815, 858}, 250},
        {"NPS 10 off the axis", 1, 10.75f, 0.365f, 1230, 6, 0, {815, 858}, 150},
        {"NPS 10 of SA-193 B7", 1, 10.75f, 0.365f, 1159, 0, 0, {815, 858}, 150},
        {"NPS 10 on a kettle", 127, 10.75f, 0.365f, 1230, 0, 0, {817, 858}, 150},
    };
    for (const auto& c : cases) {
        Nozzle n;
        n.temperature = 100;
        n.host = c.host;
        n.od = c.od;
        n.wall = c.wall;
        n.material = c.material;
        n.offset = c.offset;
        n.P = 1000;
        n.MT = c.MT;
        if (c.host == 127) {
            n.host_od = 40;
            n.host_wall = 0.5f;
        }
        run(n, kUs);
        ASSERT_TRUE(stored) << c.what;
        EXPECT_EQ(findings(), c.expected) << c.what << "\n" << message_lines();
        EXPECT_EQ(word(nzfl::kPressure), c.pressure) << c.what;
        EXPECT_EQ(word(nzfl::kHostOutside), n.host_od) << c.what;
        EXPECT_GT(word(nzfl::kForceStress), 0.0f) << c.what;
    }
}

// Loads as the input gives them: a per-nozzle item below -100,000 is cleared
// and the run-wide load applies (225: 1000 lb); a negative force enters with
// its sign (sf = -179.168 psi) beside a positive moment; the run-wide moment
// 228 stands in for a per-nozzle M1 of 0; with all four loads negative the
// search runs.
TEST_F(ParametricLoads, LoadsFromTheInput) {
    Nozzle n;
    set(n, kUs);
    RAW_INPUT(3801) = -200000;
    RAW_INPUT(225) = 1000;
    run();
    EXPECT_EQ(RAW_INPUT(3801), 0.0f);
    EXPECT_EQ(word(nzfl::kForce), 1000.0f);
    EXPECT_NEAR(word(nzfl::kForceStress), 179.168f, 0.01f);

    n.P = -1000;
    set(n, kUs);
    RAW_INPUT(228) = 5000;
    run();
    EXPECT_NEAR(word(nzfl::kForceStress), -179.168f, 0.01f);
    EXPECT_NEAR(word(nzfl::kMoment1Stress), 564.75f, 0.05f);
    EXPECT_EQ(word(nzfl::kSearchForce), 0.0f);

    n.M1 = n.M2 = n.MT = -10;
    run(n, kUs);
    EXPECT_EQ(word(nzfl::kForce), -1000.0f);
    EXPECT_GT(word(nzfl::kSearchForce), 0.0f);
}

// The search, in whole steps of 10 lb and 100 in-lb (44.4822 N and 11,300
// N-mm in SI). Hand search on the hand nozzle at 300 F: at step 72 (720 lb,
// 7200 in-lb each moment) the nozzle's combined stress w59 is 51,267.9 psi,
// at step 73 51,586.6, above 3 S = 51,300; every other stress stays within.
// SI stops at the same step. The loads found, given as loads, pass; one step
// more draws message 814.
TEST_F(ParametricLoads, SearchEndsInWholeStepsBelowTheLimits) {
    const struct {
        Units u;
        float force_step, moment_step;
    } cases[] = {{kUs, 10.0f, 100.0f}, {kSi, 44.4822f, 11300.0f}};
    for (const auto& c : cases) {
        run(Nozzle{}, c.u);
        ASSERT_TRUE(stored);
        const float steps = word(nzfl::kSearchForce) / c.force_step;
        EXPECT_NEAR(steps, 72.0f, 1e-4f) << c.u.si;
        EXPECT_NEAR(word(nzfl::kSearchMoment1), 72.0f * c.moment_step, 0.01f) << c.u.si;
        EXPECT_EQ(word(nzfl::kSearchMoment2), word(nzfl::kSearchMoment1));
        EXPECT_EQ(word(nzfl::kSearchTorsion), word(nzfl::kSearchMoment1));
        EXPECT_NEAR(word(nzfl::kNozzleCombined) / c.u.stress, 51267.9f, 5.0f) << c.u.si;
        EXPECT_EQ(findings(), (std::set<int>{817, 858})) << message_lines();

        for (const float given : {72.0f, 73.0f}) {
            Nozzle n;
            set(n, c.u);
            RAW_INPUT(3801) = given * c.force_step;
            RAW_INPUT(3831) = RAW_INPUT(3841) = RAW_INPUT(3851) = given * c.moment_step;
            run();
            EXPECT_EQ(findings().count(814), given == 72.0f ? 0u : 1u) << given << " " << c.u.si;
            EXPECT_EQ(findings().size(), given == 72.0f ? 2u : 3u) << message_lines();
        }
    }
}

// No allowable loads: at 500 psi the pressure alone gives w39 = 15,750 x
// 4.10657 = 64,678 psi above 3 S = 60,000, so the first step fails; a
// nozzle wall eaten by its allowance (t = 0) gives stresses that are not
// numbers, which count as above every limit. Either search ends at once,
// with no section and no message. Given loads on the wall of no thickness
// draw the combined-stress messages.
TEST_F(ParametricLoads, NoAllowableLoads) {
    Nozzle high;
    high.p = 500;
    Nozzle eaten;
    eaten.allowance = eaten.wall;
    for (const Nozzle& n : {high, eaten}) {
        run(n, kUs);
        EXPECT_FALSE(stored) << n.p;
        EXPECT_TRUE(findings().empty()) << message_lines();
    }
    eaten.P = 1000;
    run(eaten, kUs);
    EXPECT_TRUE(stored);
    EXPECT_TRUE(findings().count(813) && findings().count(814)) << message_lines();
}

// A search that no limit stops (a test material a million times stronger
// than steel) ends after its step limit with message 2002 (loop 25) and
// keeps the loads reached: 10^6 steps of 10 lb and 100 in-lb.
TEST_F(ParametricLoads, SearchStopsAtItsLimit) {
    material_record::Record strong = make_record(1190, 1);
    strong.set(4, 51);
    strong.set(5, 1);
    set_curve(strong, 146, -20, 100, 100, 500, {2e7f, 2e7f, 2e7f, 2e7f, 2e7f});
    asme_files({strong});
    Nozzle n;
    n.host_material = n.material = 1190;
    const auto start = std::chrono::steady_clock::now();
    run(n, kUs);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 20.0);
    ASSERT_TRUE(stored);
    EXPECT_EQ(word(nzfl::kSearchForce), 1e7f);
    EXPECT_EQ(word(nzfl::kSearchMoment1), 1e8f);
    const auto limit = find(2002, 61);
    ASSERT_TRUE(limit) << message_lines();
    EXPECT_EQ(limit->kind, "Error");
    EXPECT_EQ(limit->value1, static_cast<float>(loop::kNozzleLoadSearch));
    EXPECT_EQ(limit->value2, static_cast<float>(kLoadSearchSteps));
}

// Design code 3 holds the side pressure in bar: 10.34214 bar is 1.034214
// N/mm2, the same pressure stress as the SI run of design code 1 (4725 psi
// = 32.5777 N/mm2); word 2 keeps the bar.
TEST_F(ParametricLoads, DesignCode3PressureInBar) {
    for (const float code_of_run : {1.0f, 3.0f}) {
        Nozzle n;
        n.P = 1000;
        set(n, kSi);
        code(code_of_run);
        if (code_of_run == 3.0f) SS_DESIGN_PRESSURE() = 10.34214f;
        run();
        EXPECT_NEAR(word(nzfl::kPressureStress), 32.5777f, 1e-3f) << code_of_run;
        EXPECT_EQ(word(nzfl::kPressure), SS_DESIGN_PRESSURE());
        code(1);
    }
}

}  // namespace
