// The WRC Bulletin 107 local-load run and its driver: stresses of a nozzle in
// a spherical head in US customary and SI units, the check with its message
// and listing records, the allowable-load search, the pad increase, the
// concentration factors, incomplete chart values, and how the driver fills
// the input block.
//
// The hand sphere: head OD 243 in, t 1.125, c 0.125 in: Rm = (243 - 1)/2 =
// 121, T = 1; nozzle OD 44, wall 4.125: r0 = 22, tn = 4, rm = 20, gamma = 5,
// rho = T/tn = 0.25, U = 22/sqrt(121) = 2.0, so chart 1 alone is read (SP-1
// on U 1.8, 2.1; SM-1 on U 1.8, 2.1; logarithmic in the value, 2/3 of the way):
//   Nx T/P 0.0204 -> 0.0163: 0.017566      Mx/P 0.0195 -> 0.0146: 0.016079
//   Ny T/P 0.029 -> 0.0245:  0.025916      My/P 0.0056 -> 0.0052: 0.005330
//   Nx..M  0.0183 -> 0.0135: 0.014941      Mx..M 0.0225 -> 0.0157: 0.017701
//   Ny..M  0.023 -> 0.0168:  0.018654      My..M 0.0068 -> 0.0047: 0.005316
// Kn = Kb = 1.0001. P = 10,000 lb: hoop at Au -(0.017566 + 6 x 0.016079) x
// 10,000 x 1.0001 = -1140.5 psi, longitudinal -(0.025916 + 6 x 0.005330) x
// 10,000 = -579.0; S = 1140.5 at Au (Bu, Cu, Du alike).
// ML = 100,000 in-lb (sqrt(Rm T) = 11): circumferential membrane 0.014941 x
// 1e5/11 = 135.8, bending 6 x 0.017701 x 1e5/11 = 965.5; longitudinal 169.6,
// 290.0. p = 100 psi: p (Ro - 0.8 tc)/(2 tc) = 100 x (121.5 - 0.8)/2 = 6035.
// Al: hoop -175.7 + 964.7 - 135.8 + 965.5 + 6035 = 7653.9 psi; longitudinal
// -259.2 + 319.8 - 169.6 + 290.0 + 6035 = 6216.0; S = 7653.9 at Al.
// SA-516 70 at 300 F: S = 20,000 psi (shipped ASME set).
#include <cmath>
#include <cstring>
#include <string>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/wrc_chart_values.h"
#include "common/wrc_input.h"
#include "common/wrc_result.h"
#include "services/file_units.h"
#include "nozzle_loads_fixture.h"
#include "nozzles/wrc/wrc_driver.h"
#include "nozzles/wrc/wrc_run.h"

using namespace nozzle_loads_test;

namespace {

constexpr int kNozzle = 61;
constexpr int kSection = kNozzle + wrcres::kSectionOffset;  // 188

// One nozzle 61 on its host, in US customary units.
struct Case {
    int host = comp::kShellCover;   // 7: a spherical head on the shell side
    float host_od = 243, host_wall = 1.125f, c = 0.125f, host_material = 1109;  // SA-516 70
    float od = 44, wall = 4.125f;
    float location = 5;
    float p = 0, external = 0, temperature = 300;
    float P = 0, ML = 0;
    float kn = 1, kb = 1;           // 1 or less: 1.0001, no fillet
    float mode = 0;
    float factor = 0;               // item 1607
};

// One word of the WRC input and the value it should hold.
struct WrcWord {
    std::int64_t word;
    float value;
};
void expect_wrc_input(std::initializer_list<WrcWord> words) {
    for (const WrcWord& w : words) EXPECT_EQ(WRC_INPUT(w.word), w.value) << "WRC input word " << w.word;
}

class WrcRun : public LoadsRun {
protected:
    void set(const Case& k, const Units& u) {
        COMPONENT_MASTER = {};
        RAW_INPUT_BLOCK = {};
        WRC_CHART_VALUES_BLOCK = {};
        units(u);
        EXCHANGER_TYPE() = 1;
        ZMAT(k.host) = k.host_material;
        ZOD(k.host) = k.host_od * u.length;
        ZTKS(k.host) = k.host_wall * u.length;
        ZMAT(kNozzle) = 1230;  // SA-106 B
        ZOD(kNozzle) = k.od * u.length;
        ZTKS(kNozzle) = k.wall * u.length;
        ZDIMF(kNozzle) = static_cast<float>(k.host);
        ZNO(kNozzle) = k.location;
        const float temperature = u.si ? (k.temperature - 32.0f) / 1.8f : k.temperature;
        ZNO(slot::kShellSide) = ZNO(slot::kTubeSide) = temperature;
        ZDIMA(slot::kShellSide) = ZDIMA(slot::kTubeSide) = k.c * u.length;
        SS_DESIGN_PRESSURE() = TS_DESIGN_PRESSURE() = k.p * u.stress;
        SS_EXTERNAL_PRESSURE() = TS_EXTERNAL_PRESSURE() = k.external * u.stress;
        RAW_INPUT(3800 + 1) = k.P * u.force;
        RAW_INPUT(3840 + 1) = k.ML * u.moment;
        RAW_INPUT(231) = k.kn;
        RAW_INPUT(232) = k.kb;
        RAW_INPUT(233) = k.mode;
        RAW_INPUT(1607) = k.factor;
        RUN_CONTROL(rc::kLocalLoadWord) = 0.0f;
    }
    void run() {
        mark();
        B_WRCGEN();
        std::int64_t not_stored = 0;
        DSKIO(store::kRead, store::kFromRecord, wrcres::kRecords, kSection, not_stored);
        stored = not_stored == 0;
    }
    void run(const Case& k, const Units& u) {
        set(k, u);
        run();
    }
    // A word of the stored first case, and of the record as the run left it.
    static float section(int word) { return COMPONENT_WORKAREA(word); }
    static float record(int word) { return COMPONENT_RECORD(word); }
    static float intensity(int point) { return section(wrcres::kIntensity + point); }
    static std::int64_t label(int word, bool stored_case = true) {
        std::int64_t value = 0;
        std::memcpy(&value, stored_case ? &COMPONENT_WORKAREA(word) : &COMPONENT_RECORD(word), sizeof value);
        return value;
    }
    // Record `n` of the listing file.
    static std::string listing(std::int64_t n) {
        char line[81] = {};
        read_direct(51, n, line, 80);
        return line;
    }

    bool stored = false;
};

// Stress intensities at the eight points (Au Al Bu Bl Cu Cl Du Dl), US and SI.
struct StressRow {
    const char* what;
    Case k;
    int point;           // the point of the largest intensity, 1-based
    float s_max;         // psi
    float s_au;          // at Au
    bool upper_alike;    // Bu, Cu, Du as Au
};

TEST_F(WrcRun, SphereStressIntensitiesMatchTheHandSphere) {
    Case radial;
    radial.P = 10000;
    Case with_moment = radial;
    with_moment.ML = 100000;
    with_moment.p = 100;
    const StressRow rows[] = {
        // P alone: 1140.5 at Au, Bu, Cu, Du alike, Au first (hand sphere above).
        {"radial load", radial, 1, 1140.5f, 1140.5f, true},
        // P, ML, p: 7653.9 at Al (hand sphere above); at Au hoop -1140.5 - 1101.3 +
        // 6035 = 3793.2, longitudinal -579.0 - 459.6 + 6035 = 4996.4: 4996.4.
        {"load, moment, pressure", with_moment, 2, 7653.9f, 4996.4f, false},
    };
    for (const Units& u : {kUs, kSi}) {
        for (const StressRow& r : rows) {
            SCOPED_TRACE(std::string(r.what) + (u.si ? " SI" : " US"));
            run(r.k, u);
            ASSERT_TRUE(stored);
            const float tol = 0.3f * u.stress;
            float largest = 0.0f;
            int at = 0;
            for (int i = 1; i <= 8; ++i) {
                if (intensity(i) > largest) {
                    largest = intensity(i);
                    at = i;
                }
            }
            EXPECT_EQ(at, r.point);
            EXPECT_NEAR(largest, r.s_max * u.stress, tol);
            EXPECT_NEAR(intensity(1), r.s_au * u.stress, tol);
            if (r.upper_alike) {
                for (int i : {3, 5, 7}) EXPECT_FLOAT_EQ(intensity(i), intensity(1)) << i;
            }
            // Geometry: T, gamma, rho, U, tn, r0, rm, Rm.
            EXPECT_NEAR(section(wrcres::kThickness), 1.0f * u.length, 1e-4f * u.length);
            EXPECT_NEAR(section(wrcres::kGamma), 5.0f, 1e-4f);
            EXPECT_NEAR(section(wrcres::kBeta), 0.25f, 1e-5f);
            EXPECT_NEAR(section(wrcres::kU), 2.0f, 1e-5f);
            EXPECT_NEAR(section(wrcres::kNozzleMeanRadius), 20.0f * u.length, 1e-3f * u.length);
            EXPECT_NEAR(section(wrcres::kMeanRadius), 121.0f * u.length, 1e-3f * u.length);
            // Pressure stress (6035 psi = 41.61 N/mm2 with p 0.6895 N/mm2).
            EXPECT_NEAR(section(wrcres::kPressureHoop), r.k.p * 60.35f * u.stress, 0.01f);
            EXPECT_EQ(label(wrcres::kCase), 1);
            EXPECT_EQ(label(wrcres::kChartLabel), 341);
            // Kn = Kb = 1 given: 1.0001 and no fillet; allowable 1.5 x 20,000.
            EXPECT_FLOAT_EQ(section(wrcres::kKn), 1.0001f);
            EXPECT_FLOAT_EQ(section(wrcres::kFillet), 0.0f);
            EXPECT_NEAR(section(wrcres::kAllowable), 30000.0f * u.stress, 30.0f * u.stress);
            EXPECT_FALSE(has(186, kNozzle));
            EXPECT_EQ(RUN_CONTROL(rc::kLocalLoadWord), 0.0f);
        }
    }
}

// Design code 3 holds the side pressure in bar: 6.894757 bar = 0.6894757
// N/mm2 gives the SI stresses above (52.77 N/mm2 at Al), not ten times the
// pressure stress. The case pressure is stored as given, in bar.
TEST_F(WrcRun, DesignCode3PressureInBarIsTakenInTheStressUnit) {
    set(Case{.P = 10000, .ML = 100000}, kSi);
    code(3);
    SS_DESIGN_PRESSURE() = 6.894757f;  // bar
    run();
    ASSERT_TRUE(stored);
    EXPECT_NEAR(section(wrcres::kPressureHoop), 41.610f, 0.005f);  // 6035 psi
    EXPECT_NEAR(intensity(2), 52.772f, 0.005f);                     // 7653.9 psi
    EXPECT_FLOAT_EQ(section(wrcres::kCasePressure), 6.894757f);
}

// Allowable factor 0.25: 0.25 x 20,000 = 5000 < 7653.9 at Al: flag of Al,
// message 186 (7653.9, 5000), a heading record and the Al line.
TEST_F(WrcRun, ExceededAllowableIsReportedAndListed) {
    for (const Units& u : {kUs, kSi}) {
        SCOPED_TRACE(u.si ? "SI" : "US");
        Case k;
        k.P = 10000;
        k.ML = 100000;
        k.p = 100;
        k.factor = 0.25f;
        run(k, u);
        ASSERT_TRUE(stored);
        EXPECT_NEAR(section(wrcres::kAllowable), 5000.0f * u.stress, 5.0f * u.stress);
        EXPECT_FLOAT_EQ(section(wrcres::kAllowableFactor), 0.25f);
        for (int i = 1; i <= 8; ++i) EXPECT_EQ(section(wrcres::kOverstress + i), i == 2 ? 1.0f : 0.0f) << i;
        const auto m = find(186, kNozzle);
        ASSERT_TRUE(m.has_value());
        EXPECT_EQ(m->kind, "Warning");
        EXPECT_NEAR(m->value1, 7653.9f * u.stress, 0.3f * u.stress);
        EXPECT_NEAR(m->value2, 5000.0f * u.stress, 5.0f * u.stress);
        // Record 1 the heading, record 2 the point in column 10, its S and
        // the allowable without decimals.
        EXPECT_EQ(RUN_CONTROL(rc::kLocalLoadWord), 2.0f);
        EXPECT_EQ(listing(1).find("Al"), std::string::npos);
        const std::string line = listing(2);
        EXPECT_EQ(line.substr(9, 2), "Al") << line;
        EXPECT_NE(line.find(u.si ? " 53 " : " 7654 "), std::string::npos) << line;
        EXPECT_NE(line.find(u.si ? " 34 " : " 5000 "), std::string::npos) << line;
    }
}

// Equal maxima: P = 60,000 lb gives 6 x 1140.5 = 6843 psi at Au, Bu, Cu and
// Du; Au, the first, is the point checked and flagged.
TEST_F(WrcRun, FirstOfEqualMaximaIsChecked) {
    run(Case{.P = 60000, .factor = 0.25f}, kUs);
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(section(wrcres::kOverstress + i), i == 1 ? 1.0f : 0.0f) << i;
    const auto m = find(186, kNozzle);
    ASSERT_TRUE(m.has_value());
    EXPECT_NEAR(m->value1, 6843.0f, 1.5f);
    EXPECT_EQ(listing(2).substr(9, 2), "Au");
}

// Mode 3, the allowable loads. Without pressure the stresses follow the
// loads: P 10,000, ML 100,000 give 2241.7 psi at Au (hoop -(175.7 + 964.7 +
// 135.8 + 965.5)), so one division by F = 2241.7/(0.9999 x 30,000) brings
// P = 10,000 x 0.9999 x 30,000/2241.7 = 133,813 lb and ML = 1,338,130 in-lb.
// With 100 psi (6035 psi that no scaling lowers) it takes several passes;
// both end with 0.97 < Smax/allowable <= 1 and the loads in their ratio.
TEST_F(WrcRun, AllowableLoadSearchScalesTheLoads) {
    struct Row {
        float p;
        float sign;        // -1: the loads pull the other way, same intensities
        bool one_pass;     // 133,813 lb at 30,000 psi
    };
    for (const Units& u : {kUs, kSi}) {
        for (const Row& r : {Row{0, 1, true}, Row{0, -1, true}, Row{100, 1, false}}) {
            SCOPED_TRACE(std::string(u.si ? "SI" : "US") + " p " + std::to_string(r.p) + " sign " +
                         std::to_string(r.sign));
            Case k;
            k.P = 10000 * r.sign;
            k.ML = 100000 * r.sign;
            k.p = r.p;
            k.mode = 3;
            run(k, u);
            ASSERT_TRUE(stored);
            float largest = 0.0f;
            for (int i = 1; i <= 8; ++i) largest = std::fmax(largest, intensity(i));
            const float allowable = section(wrcres::kAllowable);
            EXPECT_GT(largest, 0.97f * allowable);
            EXPECT_LE(largest, allowable);
            const float P = r.sign * section(wrcres::kP) / u.force, ML = r.sign * section(wrcres::kML) / u.moment;
            EXPECT_NEAR(ML / P, 10.0f, 1e-3f);
            // One pass: P = 10,000 x 0.9999 x allowable/2241.7 psi.
            if (r.one_pass) {
                EXPECT_NEAR(P, 10000.0f * 0.9999f * allowable / (2241.7f * u.stress), 30.0f);
            }
            else EXPECT_GT(P, 10000.0f);
            EXPECT_FALSE(has(186, kNozzle));
            EXPECT_FALSE(has(msg::kLoopLimit, kNozzle));
        }
    }
}

// Mode 3 without loads: the pressure alone decides. 100 psi gives 6035 psi
// at every point, above 0.25 x 20,000: every point flagged, message 186
// (6035, 5000), a heading and eight point lines.
TEST_F(WrcRun, AllowableLoadSearchWithoutLoadsChecksThePressure) {
    run(Case{.p = 100, .mode = 3, .factor = 0.25f}, kUs);
    ASSERT_TRUE(stored);
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(section(wrcres::kOverstress + i), 1.0f) << i;
    const auto m = find(186, kNozzle);
    ASSERT_TRUE(m.has_value());
    EXPECT_NEAR(m->value1, 6035.0f, 0.5f);
    EXPECT_EQ(RUN_CONTROL(rc::kLocalLoadWord), 9.0f);
    EXPECT_EQ(listing(9).substr(9, 2), "Dl");
}

// Mode 3 whose scale factor comes out 0 (a given allowable so large that
// Smax/allowable underflows): message 347, the loads as given, the case ends.
// The hand sphere at 1000 times its size keeps its chart parameters.
TEST_F(WrcRun, AllowableLoadSearchWithAZeroFactorKeepsTheLoads) {
    set(Case{}, kUs);
    COMPONENT_RECORD_BLOCK = {};
    CURRENT_COMPONENT() = kNozzle;
    float pad = 0;
    std::int64_t status = 0;
    const float kind = 2, type = 2, none = 0, od = 243000, t = 1125, c = 125, nozzle_od = 44000, wall = 4125;
    const float temperature = 300, e = 1, allowable = 3.0e38f, material = 1109, P = 0.2f, kn = 1, mode = 3;
    B_WRCCAL({.shell_kind = kind,
              .attachment_type = type,
              .shell_inside = none,
              .shell_outside = od,
              .shell_thickness = t,
              .corrosion = c,
              .pad_outside = none,
              .pad_thickness = pad,
              .nozzle_inside = none,
              .nozzle_outside = nozzle_od,
              .c1 = none,
              .c2 = none,
              .nozzle_wall = wall,
              .design_pressure = none,
              .external_pressure = none,
              .temperature = temperature,
              .joint_efficiency = e,
              .allowable_given = allowable,
              .shell_material = material,
              .P = P,
              .Vc = none,
              .VL = none,
              .Mc = none,
              .ML = none,
              .Mt = none,
              .Kn = kn,
              .Kb = kn,
              .mode = mode,
              .nozzle = kNozzle,
              .status = status,
              .lookup_component = none});
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(has(347, kNozzle));
    EXPECT_FLOAT_EQ(COMPONENT_RECORD(wrcres::kP), 0.2f);
    std::int64_t not_stored = 1;
    DSKIO(store::kRead, store::kFromRecord, wrcres::kRecords, kSection, not_stored);
    EXPECT_EQ(not_stored, 0);
}

// Mode 2, the pad increase. Without pressure P = 60,000 lb gives 6 x 1140.5
// = 6843 psi > 5000 at Au: the pad grows by 1/16 in, rho becomes 1.0625/4 >
// 0.25 and needs chart 2, which is not shipped: the incomplete values are not
// used, no section, message 357. With 100 psi the pressure stress alone
// (6035 psi) can never pass: the first pass stops with message 2002 (loop
// 33), the pad as given, the section stored.
TEST_F(WrcRun, PadIncreaseStopsWhenNoPadCanPass) {
    run(Case{.P = 60000, .mode = 2, .factor = 0.25f}, kUs);
    EXPECT_FALSE(stored);
    EXPECT_TRUE(has(357, kNozzle));
    EXPECT_FALSE(has(msg::kLoopLimit, kNozzle));
    EXPECT_FLOAT_EQ(WRC_INPUT(wrcin::kPadThickness), 0.0625f);

    run(Case{.p = 100, .P = 10000, .ML = 100000, .mode = 2, .factor = 0.25f}, kUs);
    ASSERT_TRUE(stored);
    const auto limit = find(msg::kLoopLimit, kNozzle);
    ASSERT_TRUE(limit.has_value());
    EXPECT_EQ(limit->value1, 33.0f);
    EXPECT_EQ(section(wrcres::kPadThickness), 0.0f);
    EXPECT_EQ(WRC_INPUT(wrcin::kPadThickness), 0.0f);
    EXPECT_FALSE(has(186, kNozzle));
    EXPECT_FALSE(has(357, kNozzle));
}

// Edge cases of one call.
TEST_F(WrcRun, ZeroLoadsExternalPressureAndConcentrationFactors) {
    // Loads and pressure 0: every stress 0, no message, the section stored.
    run(Case{}, kUs);
    ASSERT_TRUE(stored);
    for (int w = wrcres::group_point(0, 1); w <= wrcres::kIntensity + 8; ++w) EXPECT_EQ(section(w), 0.0f) << w;
    EXPECT_TRUE(messages().empty());

    // External pressure 0: case 2 is not run; 15 psi: it is, and the stored
    // record stays case 1.
    Case k;
    k.p = 100;
    run(k, kUs);
    EXPECT_EQ(label(wrcres::kCase, false), 1);
    k.external = 15;
    run(k, kUs);
    EXPECT_EQ(label(wrcres::kCase, false), 2);
    EXPECT_EQ(COMPONENT_RECORD(wrcres::kCasePressure), 15.0f);
    EXPECT_EQ(section(wrcres::kCasePressure), 100.0f);
    EXPECT_EQ(label(wrcres::kCase), 1);

    // Kn, Kb not given: 1.51, 1.24; fillet max(2/(5.6 x 0.51^(1/0.65)),
    // 2/(10.74 x 0.24^(1/0.85))) = max(2/1.98745, 2/2.00364) = 1.00631, times T = 1.
    k = Case{};
    k.kn = k.kb = 0;
    for (const Units& u : {kUs, kSi}) {
        run(k, u);
        EXPECT_FLOAT_EQ(section(wrcres::kKn), 1.51f);
        EXPECT_FLOAT_EQ(section(wrcres::kKb), 1.24f);
        EXPECT_NEAR(section(wrcres::kFillet), 1.00631f * u.length, 1e-4f * u.length);
    }
}

// The mean radius of a head at the end of the exchanger comes from its stored
// section: crown radius + (wall - allowance)/2 = 120.5 + 0.5 = 121, whatever
// the head's diameter (300 in would give 149.5); a 2:1 head without crown
// radius takes 0.9 D = 0.9 x 133.889 = 120.5. Either way S = 1140.5 at Au.
TEST_F(WrcRun, EndHeadTakesItsMeanRadiusFromItsSection) {
    struct Row {
        float shape, crown, diameter;
    };
    for (const Row& r : {Row{3, 120.5f, 300}, Row{2, 0, 133.8889f}}) {
        Case k;
        k.P = 10000;
        k.location = 9;
        k.host_od = 300;
        set(k, kUs);
        COMPONENT_RECORD_BLOCK = {};
        COMPONENT_RECORD(15) = r.shape;
        COMPONENT_RECORD(18) = r.crown;
        COMPONENT_RECORD(5) = r.diameter;
        COMPONENT_RECORD(4) = 1.125f;
        COMPONENT_RECORD(13) = 0.125f;
        std::int64_t flag = 0;
        DSKIO(store::kStore, store::kFromRecord, 3, comp::kShellCover, flag);
        run();
        ASSERT_TRUE(stored);
        EXPECT_NEAR(section(wrcres::kMeanRadius), 121.0f, 1e-3f);
        EXPECT_NEAR(intensity(1), 1140.5f, 0.3f);
    }
}

// Incomplete chart values are never used: a nozzle in a cylindrical shell
// (the shipped cylinder charts are incomplete) gets no section and message
// 357, or 859 under nozzle-load method 6; a sphere nozzle whose wall is
// eaten by its allowance has no chart parameters: no section, 357.
TEST_F(WrcRun, IncompleteChartValuesStoreNothing) {
    struct Row {
        const char* what;
        int host;
        float wall;
        float fit_switch;
        int message;
    };
    const Row rows[] = {
        {"cylinder", 1, 0.5f, 0, 357},
        {"cylinder, method 6", 1, 0.5f, 1, 859},
        {"sphere, tn 0", comp::kShellCover, 0.125f, 0, 357},
    };
    for (const Units& u : {kUs, kSi}) {
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(r.what) + (u.si ? " SI" : " US"));
            Case k;
            k.host = r.host;
            k.host_od = r.host == 1 ? 48.0f : 243.0f;
            k.host_wall = r.host == 1 ? 0.5f : 1.125f;
            k.od = r.host == 1 ? 6.625f : 44.0f;
            k.wall = r.wall;
            k.P = 1000;
            set(k, u);
            WRC_FIT_SWITCH() = r.fit_switch;
            run();
            EXPECT_FALSE(stored);
            EXPECT_TRUE(has(r.message, kNozzle));
            EXPECT_FALSE(has(r.message == 357 ? 859 : 357, kNozzle));
        }
    }
}

// The driver: which words it fills from the nozzle, its host and side.
TEST_F(WrcRun, DriverFillsTheInputBlock) {
    Case k;
    k.host = comp::kKettleShell;  // 127: a cylinder on the shell side
    set(k, kUs);
    ZDIMH(comp::kKettleShell) = 60;
    ZOD(comp::kKettleShell) = 0;  // no outside diameter: the inside one stands
    ZMAT(comp::kNozzlePad + 1) = 1109;
    ZOD(comp::kNozzlePad + 1) = 70;
    ZTKS(comp::kNozzlePad + 1) = 0.5f;
    ZDIMG(comp::kFittingFirst) = 45;  // attachment outside diameter
    SS_DESIGN_PRESSURE() = 100;
    TS_DESIGN_PRESSURE() = 200;
    ZNO(slot::kShellSide) = 300;
    ZNO(slot::kTubeSide) = 400;
    ZDIMA(slot::kTubeSide) = 0.25f;
    RAW_INPUT(225) = 5000;    // run-wide P: taken, the nozzle's is 0
    RAW_INPUT(229) = 7000;    // run-wide ML: not taken, the nozzle's is given
    RAW_INPUT(3841) = -2000;  // a negative load stands
    RAW_INPUT(1210) = 1.3f;   // Kn of the nozzle input wins over item 231
    RAW_INPUT(222) = 3;       // c1
    run();
    expect_wrc_input({
        {wrcin::kShellKind, 1.0f}, {wrcin::kShellOutside, 0.0f}, {wrcin::kShellInside, 60.0f},
        {wrcin::kDesignPressure, 100.0f}, {wrcin::kTemperature, 300.0f}, {wrcin::kCorrosion, 0.125f},
        {wrcin::kPadOutside, 70.0f}, {wrcin::kPadThickness, 0.5f}, {wrcin::kNozzleOutside, 45.0f},
        {wrcin::kLoadFirst, 5000.0f}, {wrcin::kLoadFirst + 4, -2000.0f}, {wrcin::kKn, 1.3f}, {wrcin::kKb, 1.0f},
        {wrcin::kAttachmentType, 2.0f}, {wrcin::kAttachmentC1, 3.0f}, {wrcin::kJointEfficiency, 1.0f}
    });

    // Head 6 is on the tube side; without a bundle it is on the shell side.
    // A pad without material is not there.
    ZDIMF(kNozzle) = comp::kRearHeadCover;
    ZMAT(comp::kRearHeadCover) = 1109;
    ZOD(comp::kRearHeadCover) = 243;
    ZTKS(comp::kRearHeadCover) = 1.125f;
    ZMAT(comp::kNozzlePad + 1) = 0;
    run();
    expect_wrc_input({
        {wrcin::kShellKind, 2.0f}, {wrcin::kDesignPressure, 200.0f}, {wrcin::kTemperature, 400.0f},
        {wrcin::kCorrosion, 0.25f}, {wrcin::kPadThickness, 0.0f}, {wrcin::kShellOutside, 243.0f},
        {wrcin::kShellInside, 0.0f}
    });
    EXPECT_EQ(CURRENT_COMPONENT(), 70.0f);
    // rho = (1.125 - 0.25)/(4.125 - 0.25) = 0.226 lies below the charts.
    EXPECT_FALSE(stored);
    EXPECT_TRUE(has(357, kNozzle));

    EXCHANGER_TYPE() = 5;
    run();
    EXPECT_EQ(WRC_INPUT(wrcin::kDesignPressure), 100.0f);

    // A location code outside 1..9 or a host outside 1..7, 127: no run.
    EXCHANGER_TYPE() = 1;
    for (float location : {0.0f, 10.0f}) {
        ZNO(kNozzle) = location;
        WRC_INPUT_BLOCK = {};
        run();
        EXPECT_EQ(WRC_INPUT(wrcin::kShellKind), 0.0f);
        EXPECT_TRUE(messages().empty());
    }
    ZNO(kNozzle) = 5;
    ZDIMF(kNozzle) = 11;
    run();
    EXPECT_EQ(WRC_INPUT(wrcin::kShellOutside), 0.0f);
    EXPECT_TRUE(messages().empty());
}

}  // namespace
