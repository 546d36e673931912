// Vessel volumes, surface areas, weights and insulation (B_VOLWT) against
// hand calculations in US customary and SI units.
//
// The hand exchanger (US; the SI run is the same vessel in mm and N):
//   shell 24 OD x 0.375, 120 long (rear tubesheet at 120): r = 11.625,
//     V = pi 11.625^2 120 = pi 16216.875, A = pi 24 120 = pi 2880;
//   channel 24 OD x 0.375, length from the flat cover 5 (20 - 0 + 0):
//     V = pi 135.140625 20 = pi 2702.8125, A = pi 480; flat cover A = pi 144;
//   rear cylinder 24 OD x 0.375, length from the ellipsoidal cover 6
//     (30 - 8 + 2 = 24): V = pi 3243.375, A = pi 576;
//   cover 6: 24 OD x 0.5, depth 8 with a 2 in straight flange: r = 11.5,
//     h = 6, V = (2/3) pi 132.25 6 + pi 132.25 2 = pi 793.5,
//     A = 2 pi 12 6 + pi 24 2 = pi 192;
//   100 tubes 0.75 x 0.065 x 124: V_out = pi 0.140625 12400 = pi 1743.75,
//     V_in = pi 0.0961 12400 = pi 1191.64.
//   V_ss = pi (16216.875 - 1743.75) = 45,468.66 in3;
//   V_ts = pi (2702.8125 + 3243.375 + 793.5 + 1191.64) = 24,917.00 in3;
//   A_ss = pi 2880 = 9047.79, A_ts = pi 1392 = 4373.10, A = 13,420.88 in2.
// Weights (US): empty 5000 lb; water 62.4/1728 lb/in3; shell fluid 50 lb/ft3,
//   tube side water: full = 70,385.66 x 0.0361111 + 5000 = 7541.70 lb;
//   contents 45,468.66 x 50/1728 = 1315.64 and 24,917.00 x 0.0361111 = 899.78;
//   water in the shell side 1641.92; operating 5000 + 1315.64 + 899.78 = 7215.42.
// Insulation (US), shell 300 F, tube 650 F, option 2 on the shell side only
//   (so the tube side too), type 3 = 5.5 lb/ft3: t = 5.0 in (650 F, below 700),
//   t_s = 2.5 in (300 F takes the 400 F row), t_t = 5.0 in;
//   W_ins = 13,420.88 x 5 x 5.5/1728 = 213.58 -> 214, 0.8 x 214 = 171.2 -> 172;
//   W_s = 9047.79 x 2.5 x 5.5/1728 = 71.99 -> 72, ex 57.6 -> 58;
//   W_t = 4373.10 x 5 x 5.5/1728 = 69.60 -> 70, ex 56.
//   Items 1790, 1791 = 1: empty 5000 + 130 + 126 = 5256; 1792 = 1, 1793 = 0:
//   full 7541.70 + 130 = 7671.70; 1794 = 0, 1795 = 1, further weights 100 + 50:
//   operating 7215.42 + 130 + 150 = 7495.42 lb.
// SI: lengths x 25.4 mm; volumes x 16,387.064, areas x 645.16:
//   V_ss = 745,097,893, V_ts = 408,316,477, V = 1,153,414,370 mm3;
//   A_ss = 5,837,270, A_ts = 2,821,347, A = 8,658,617 mm2;
//   empty 22,241.1 N; water 9.799795e-6 N/mm3 for the full weight:
//   full = 1,153,414,370 x 9.799795e-6 + 22,241.1 = 33,544.32 N; shell fluid
//   800 kg/m3 = 7.8456e-6 N/mm3, tube side and water 9.807e-6 N/mm3:
//   contents 5845.74 and 4004.36 N, water in the shell side 7307.18 N;
//   operating 22,241.1 + 5845.74 + 4004.36 = 32,091.20 N.
//   150 C = 302 F -> 2.5 in = 63.5 mm; 340 C = 644 F -> 5 in = 127 mm;
//   type 3: 5.5 x 16.01846 = 88.10153 kg/m3 = 8.640117e-7 N/mm3;
//   W_ins = 8,658,617 x 127 x 8.640117e-7 = 950.11 -> 951, ex 760.8 -> 761;
//   W_s = 5,837,270 x 63.5 x 8.640117e-7 = 320.26 -> 321, ex 256.8 -> 257;
//   W_t = 2,821,347 x 127 x 8.640117e-7 = 309.58 -> 310, ex 248;
//   empty 22,241.1 + 578 + 558 = 23,377.1; full 33,544.32 + 578 = 34,122.32;
//   operating 32,091.20 + 578 + 445 + 222 = 33,336.20 N.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "services/message_recorder.h"
#include "services/results_file.h"
#include "supports/volumes_weights.h"
#include "test_support.h"

namespace {

constexpr double kPi = 3.14159265358979;

class VolumesRun : public ::testing::Test {
protected:
    void SetUp() override {
        reset_run_state();
        clear_message_table();
        results = folder.file("RUN.ZTR");
        open_results_file(results.c_str());
        us();
    }
    void TearDown() override { close_results_file(); }

    static void us() {
        UNIT_SYSTEM() = 1;
        UNIT_SYSTEM_SLOT() = 1;
        LENGTH_PER_INCH() = 1;
        ZARR30(slot::kSideExtra) = 62.4f / 1728.0f;  // water, lb/in3
    }
    static void si() {
        UNIT_SYSTEM() = 2;
        UNIT_SYSTEM_SLOT() = 2;
        LENGTH_PER_INCH() = 25.4f;
        ZARR30(slot::kSideExtra) = 9.807e-6f;  // water, N/mm3
    }

    // The shell of material 1109.
    static void shell(float od, float wall) {
        ZMAT(comp::kShell) = 1109;
        ZOD(comp::kShell) = od;
        ZTKS(comp::kShell) = wall;
    }
    // A shell 24 OD x 0.375, 120 long, nothing else (US).
    static void bare_shell() {
        EXCHANGER_TYPE() = 1;
        shell(24, 0.375f);
        ZDIMA(comp::kRearTubesheet) = 120;
        ZNO(slot::kExchanger) = 1000;  // empty weight
    }
    // Ten tubes 0.75 OD x 100 between tubesheets 2 (front) and 1 (rear) thick
    // with projections 0.25 and 0.5; the rear tubesheet is not taken from the
    // length of a U-tube.
    static void ten_tubes() {
        ZNO(comp::kTubes) = 10;
        ZOD(comp::kTubes) = 0.75f;
        ZDIMB(comp::kTubes) = 100;
        ZTKS(comp::kFrontTubesheet) = 2;
        ZTKS(comp::kRearTubesheet) = 1;
        ZDIMG(comp::kTubeProjections) = 0.25f;
        ZDIMI(comp::kTubeProjections) = 0.5f;
    }

    // The hand exchanger of the file comment; `l` mm per inch, `f` N per lb.
    static void exchanger(float l) {
        EXCHANGER_TYPE() = 1;
        for (int c : {1, 2, 3, 5, 6}) ZMAT(c) = 1109;
        for (int c : {1, 2, 3}) {
            ZOD(c) = 24 * l;
            ZTKS(c) = 0.375f * l;
        }
        ZDIMA(comp::kRearTubesheet) = 120 * l;
        ZTYP(comp::kFrontHeadCover) = 4;
        ZOD(comp::kFrontHeadCover) = 24 * l;
        ZTKS(comp::kFrontHeadCover) = 1 * l;
        ZDIMA(comp::kFrontHeadCover) = 20 * l;
        ZTYP(comp::kRearHeadCover) = 2;
        ZOD(comp::kRearHeadCover) = 24 * l;
        ZTKS(comp::kRearHeadCover) = 0.5f * l;
        ZNO(comp::kRearHeadCover) = 2 * l;
        ZDIMB(comp::kRearHeadCover) = 8 * l;
        ZDIMA(comp::kRearHeadCover) = 30 * l;
        ZNO(comp::kTubes) = 100;
        ZOD(comp::kTubes) = 0.75f * l;
        ZTKS(comp::kTubes) = 0.065f * l;
        ZDIMB(comp::kTubes) = 124 * l;
        ZTKS(comp::kFrontTubesheet) = ZTKS(comp::kRearTubesheet) = 1.5f * l;
        ZDIMG(comp::kTubeProjections) = ZDIMI(comp::kTubeProjections) = 0.25f * l;
        RAW_INPUT(178) = 2;
        RAW_INPUT(179) = 3;
        for (int i : {1790, 1791, 1792}) RAW_INPUT(i) = 1;
        RAW_INPUT(1795) = 1;
    }

    // The value of the real line `key`, NaN when none was written.
    // The hand exchanger in service: its empty weight, then the temperature
    // and the fluid density of the shell side and of the tube side.
    static void in_service(float l, float empty, float shell_temperature, float tube_temperature,
                           float shell_density, float tube_density) {
        exchanger(l);
        ZNO(slot::kExchanger) = empty;
        ZNO(slot::kShellSide) = shell_temperature;
        ZNO(slot::kTubeSide) = tube_temperature;
        ZARR30(slot::kShellSide) = shell_density;
        ZARR30(slot::kTubeSide) = tube_density;
    }

    double value(const std::string& key) {
        const std::string text = lines();
        const std::string start = key + ",";
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = text.find('\n', at);
            const std::string line = text.substr(at, end - at);
            if (line.rfind(start, 0) == 0) return std::strtod(line.c_str() + start.size(), nullptr);
            if (end == std::string::npos) break;
            at = end + 1;
        }
        return std::nan("");
    }
    // The element lines of the array `key`.
    std::vector<double> array(const std::string& key) {
        const std::string text = lines();
        std::vector<double> out;
        const std::size_t at = text.find(key + ",0,");
        if (at == std::string::npos) return out;
        const int n = std::atoi(text.c_str() + at + key.size() + 3);
        std::size_t line = text.find('\n', at) + 1;
        for (int i = 0; i < n; ++i) {
            out.push_back(std::strtod(text.c_str() + line, nullptr));
            line = text.find('\n', line) + 1;
        }
        return out;
    }
    // The keys of the lines written, in order (element lines left out).
    std::vector<std::string> keys() {
        std::vector<std::string> out;
        const std::string text = lines();
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = text.find('\n', at);
            const std::string line = text.substr(at, end - at);
            const char first = line.empty() ? ' ' : line[0];
            if ((first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z'))
                out.push_back(line.substr(0, line.find(',')));
            if (end == std::string::npos) break;
            at = end + 1;
        }
        return out;
    }
    std::string lines() {
        std::fflush(RESULTS_FILE);
        return read_file(results);
    }

    TempFolder folder;
    std::string results;
};

// ---- The hand exchanger in both unit systems --------------------------------

struct Stored {
    const char* what;
    float (*get)();
    double us, si;
};

const Stored kExchanger[] = {
    {"shell-side volume", [] { return ZARR16(slot::kShellSide); }, 45468.66, 745097893.0},
    {"tube-side volume", [] { return ZARR16(slot::kTubeSide); }, 24917.00, 408316477.0},
    {"outer area", [] { return ZARR19(slot::kTubeSide); }, 13420.88, 8658617.0},
    {"shell-side area", [] { return ZARR19(comp::kKettleReducer); }, 9047.787, 5837270.0},
    {"tube-side area", [] { return ZARR19(comp::kKettleShell); }, 4373.097, 2821347.0},
    {"weight full of water", [] { return ZDIMA(slot::kExchanger); }, 7671.70, 34122.32},
    {"empty weight with insulation", [] { return ZNO(slot::kExchanger); }, 5256.0, 23377.1},
    {"shell-side contents", [] { return ZARR18(slot::kShellSide); }, 1315.644, 5845.740},
    {"tube-side contents", [] { return ZARR18(slot::kTubeSide); }, 899.781, 4004.360},
    {"shell-side water", [] { return ZARR18(comp::kKettleReducer); }, 1641.924, 7307.175},
    {"tube-side water", [] { return ZARR18(comp::kKettleShell); }, 899.781, 4004.360},
    {"operating weight", [] { return ZARR19(slot::kShellSide); }, 7495.42, 33336.20},
    {"insulation thickness", [] { return ZARR20(slot::kShellSide); }, 5.0, 127.0},
    {"shell-side thickness", [] { return ZARR26(slot::kShellSide); }, 2.5, 63.5},
    {"tube-side thickness", [] { return ZARR26(slot::kTubeSide); }, 5.0, 127.0},
    {"shell-side density", [] { return ZARR27(slot::kShellSide); }, 5.5, 88.10153},
    {"tube-side density", [] { return ZARR27(slot::kTubeSide); }, 5.5, 88.10153},
    {"insulation weight", [] { return ZARR20(comp::kKettleReducer); }, 214.0, 951.0},
    {"its allowance", [] { return ZARR20(comp::kKettleShell); }, 172.0, 761.0},
    {"shell-side insulation", [] { return ZARR28(slot::kShellSide); }, 72.0, 321.0},
    {"tube-side insulation", [] { return ZARR28(slot::kTubeSide); }, 70.0, 310.0},
    {"tube-side allowance", [] { return ZARR24(comp::kKettleShell); }, 56.0, 248.0},
    {"shell-side allowance", [] { return ZARR24(slot::kSideExtra); }, 58.0, 257.0},
    {"shell-side fill", [] { return ZARR29(slot::kShellSide); }, 1.0, 1.0},
    {"tube-side fill", [] { return ZARR29(slot::kTubeSide); }, 1.0, 1.0},
};

TEST_F(VolumesRun, HandExchangerUsCustomary) {
    in_service(1.0f, 5000, 300, 650, 50.0f / 1728.0f, 62.4f / 1728.0f);
    RAW_INPUT(180) = 100;
    RAW_INPUT(182) = 50;
    B_VOLWT();
    for (const Stored& s : kExchanger) EXPECT_NEAR(s.get(), s.us, 2e-5 * s.us + 1e-3) << s.what;
    EXPECT_EQ(ZARR21(slot::kShellSide), 100.0f);
    EXPECT_EQ(ZARR21(comp::kKettleReducer), 50.0f);
    // Tubes: 100 pi 0.75 = 235.619 in of circumference; between the
    // tubesheets 124 - 1.5 - 0.25 - 1.5 - 0.25 = 120.5 in.
    EXPECT_NEAR(ZARR27(slot::kTubesheetTubeSide), 353.429, 1e-2);   // x 1.5 in the front tubesheet
    EXPECT_NEAR(ZARR28(slot::kTubesheetTubeSide), 28392.14, 0.5);   // x 120.5
    EXPECT_NEAR(ZARR30(slot::kTubesheetTubeSide), 353.429, 1e-2);   // x 1.5 in the rear tubesheet
    EXPECT_EQ(ZARR29(slot::kTubesheetTubeSide), 0.0f);              // no length of item 298
    EXPECT_EQ(ZARR31(slot::kTubesheetTubeSide), 0.0f);              // straight tubes
}

TEST_F(VolumesRun, HandExchangerSi) {
    si();
    in_service(25.4f, 22241.1f, 150, 340, 800 * 9.807e-9f, 9.807e-6f);
    RAW_INPUT(180) = 445;
    RAW_INPUT(182) = 222;
    B_VOLWT();
    for (const Stored& s : kExchanger) EXPECT_NEAR(s.get(), s.si, 2e-5 * s.si + 1e-3) << s.what;
}

// The result lines: names, order, values and the arrays of two.
TEST_F(VolumesRun, ResultLines) {
    in_service(1.0f, 5000, 300, 650, 50.0f / 1728.0f, 62.4f / 1728.0f);
    ZARR16(comp::kKettleReducer) = 50;
    ZARR16(comp::kKettleShell) = 62.4f;
    B_VOLWT();
    const std::vector<std::string> expected = {
        "VolSS",         "VolTS",          "ArVolVess",      "DensitySS",        "DensityTS",     "ArDenVess",
        "Tube_HTSA",     "SurfaceArea",    "SurfaceAreaSS",  "SurfaceAreaTS",    "ArSurfAreaVess", "InsulationThk",
        "InsulationThk_TS", "ArInsThk",    "InsulationType", "ArInsType",        "DensityIns",    "DensityIns_TS",
        "ArInsDensity",  "WeightIns",      "WeightIns_TS",   "ArWtIns",          "WeightInsEx",   "WeightInsEx_TS",
        "ArWtInsEx",     "WeightOper"};
    EXPECT_EQ(keys(), expected);
    EXPECT_NEAR(value("VolSS"), 45468.66, 1.0);
    EXPECT_NEAR(value("Tube_HTSA"), 13420.88, 0.5);
    EXPECT_EQ(value("InsulationType"), 3.0);
    EXPECT_NEAR(value("WeightOper"), 7215.42 + 130 + 0, 0.2);  // no further weights here
    EXPECT_EQ(array("ArInsThk"), (std::vector<double>{2.5, 5.0}));
    EXPECT_EQ(array("ArWtInsEx"), (std::vector<double>{58, 56}));
    const std::vector<double> densities = array("ArDenVess");
    ASSERT_EQ(densities.size(), 2u);
    EXPECT_NEAR(densities[0], 50, 1e-4);
    EXPECT_NEAR(densities[1], 62.4, 1e-4);
}

// ---- Geometry ----------------------------------------------------------------

// The shell's length and count: twin shells (item 203 = 6 with a fixed
// tubesheet exchanger) count the shell twice over its own length.
TEST_F(VolumesRun, ShellLengthAndCount) {
    struct Row {
        float exchanger, item203, shell_length;
        double volume, area;  // hand values
    } rows[] = {
        // rear tubesheet at 120: pi 11.625^2 120 = 50,946.82; pi 24 120 = 9047.79
        {1, 0, 0, 50946.82, 9047.787},
        // twin shell 2 x pi 11.625^2 60 = 50,946.82; 2 x pi 24 60
        {1, 6, 60, 50946.82, 9047.787},
        // item 203 = 6 on a U-tube exchanger: once, pi 11.625^2 60 = 25,473.41
        {2, 6, 60, 25473.41, 4523.893},
    };
    for (const Row& r : rows) {
        reset_run_state();
        us();
        bare_shell();
        EXCHANGER_TYPE() = r.exchanger;
        RAW_INPUT(203) = r.item203;
        ZDIMA(comp::kShell) = r.shell_length;
        B_VOLWT();
        EXPECT_NEAR(ZARR16(slot::kShellSide), r.volume, 0.05) << r.exchanger << " " << r.item203;
        EXPECT_NEAR(ZARR19(comp::kKettleReducer), r.area, 0.01) << r.exchanger << " " << r.item203;
    }
}

// Closures of the shell cover (component 7, shell side) by closure type;
// 24 OD x 0.5: r = 11.5, r_o = 12.
TEST_F(VolumesRun, ClosureShapes) {
    struct Row {
        const char* shape;
        float type, depth, flange, crown, knuckle, small_od;
        double volume, area;
    } rows[] = {
        // flat: pi 12^2 = 452.39, no volume
        {"flat 1", 1, 0, 0, 0, 0, 0, 0.0, 452.389},
        // torispherical R 23, rho 2.3, flange 2: q = 2, x = 2 - sqrt(1 x 2.6) =
        // 0.387548; V = (2/3) pi 1520.875 x + pi 132.25 2 = 2065.41;
        // A = 2 pi 12 4.5 + pi 24 2 = pi 156 = 490.09
        {"torispherical 3", 3, 6.5f, 2, 23, 2.3f, 0, 2065.41, 490.088},
        // crown below the radius: only the flange, pi 132.25 2 = 830.95
        {"torispherical, crown 10", 3, 6.5f, 2, 10, 2.3f, 0, 830.951, 490.088},
        // spherical cap depth 4: (pi/6) 4 (3 x 132.25 + 16) = 864.46; 2 pi 12 4 = 301.59
        {"cap 5", 5, 4, 1, 0, 0, 0, 864.462, 301.593},
        // hemisphere: (2/3) pi 11.5^3 = 3185.31; 2 pi 12 12 = 904.78
        {"hemisphere 7", 7, 12, 0, 0, 0, 0, 3185.31, 904.779},
        // cone 10 long to 12 OD: r2 = 5.5, pi 8.5^2 10 = 2269.80; 2 pi 12 10 = 753.98
        {"cone 6", 6, 10, 0, 0, 0, 12, 2269.80, 753.982},
    };
    for (const Row& r : rows) {
        reset_run_state();
        us();
        ZMAT(comp::kShellCover) = 1109;
        ZTYP(comp::kShellCover) = r.type;
        ZOD(comp::kShellCover) = 24;
        ZTKS(comp::kShellCover) = 0.5f;
        ZDIMB(comp::kShellCover) = r.depth;
        ZNO(comp::kShellCover) = r.flange;
        ZARR19(comp::kShellCover) = r.crown;
        ZARR20(comp::kShellCover) = r.knuckle;
        ZDIMC(comp::kShellCover) = r.small_od;
        B_VOLWT();
        EXPECT_NEAR(ZARR16(slot::kShellSide), r.volume, 0.02) << r.shape;
        EXPECT_NEAR(ZARR19(comp::kKettleReducer), r.area, 0.01) << r.shape;
        EXPECT_EQ(ZARR16(slot::kTubeSide), 0.0f) << r.shape;
    }
}

// A floating head inside the shell (rear head code 50 to 69) takes its rear
// cylinder (20 OD x 10: pi 100 10 = pi 1000) and its cover from the shell side.
TEST_F(VolumesRun, FloatingHeadInsideShell) {
    struct Row {
        float cover_type, cover_depth;
        double shell_side;
    } rows[] = {
        // flat cover: cylinder only, pi (16216.875 - 1000) = 47,805.22
        {4, 0, 47805.22},
        // dished type 2, depth 5 + 0.5: pi 0.6665 100 5.5 = pi 366.575;
        // pi (16216.875 - 1000 - 366.575) = 46,653.59
        {2, 5, 46653.59},
    };
    for (const Row& r : rows) {
        reset_run_state();
        us();
        bare_shell();
        ZTYP(comp::kRearHeadCylinder) = 55;
        ZMAT(comp::kRearHeadCylinder) = ZMAT(comp::kRearHeadCover) = 1109;
        ZOD(comp::kRearHeadCylinder) = 20;
        ZDIMA(comp::kRearHeadCylinder) = 10;
        ZTYP(comp::kRearHeadCover) = r.cover_type;
        ZOD(comp::kRearHeadCover) = 20;
        ZTKS(comp::kRearHeadCover) = 0.5f;
        ZDIMB(comp::kRearHeadCover) = ZDIMA(comp::kRearHeadCover) = r.cover_depth;  // the rear cylinder of the tube side has no length
        B_VOLWT();
        EXPECT_NEAR(ZARR16(slot::kShellSide), r.shell_side, 0.05) << r.cover_type;
    }
}

// Without a bundle every volume and area is shell side.
TEST_F(VolumesRun, NoBundleAllShellSide) {
    exchanger(1.0f);
    EXCHANGER_TYPE() = 5;
    B_VOLWT();
    EXPECT_NEAR(ZARR16(slot::kShellSide), 45468.66 + 24917.00, 2.0);
    EXPECT_EQ(ZARR16(slot::kTubeSide), 0.0f);
    EXPECT_NEAR(ZARR19(comp::kKettleReducer), 13420.88, 0.5);
    EXPECT_EQ(ZARR19(comp::kKettleShell), 0.0f);
    EXPECT_TRUE(std::isnan(value("VolTS")));  // a 0 is not written
}

// Kettle shell 40 OD x 0.5 (r = 19.5), 100 long: the shell-side fill fraction
// from the liquid level (weir height) as a circular segment.
TEST_F(VolumesRun, KettleFillFraction) {
    struct Row {
        float level;
        double fraction;
    } rows[] = {
        {19.5f, 0.5},       // half full
        {9.75f, 0.195501},  // h = r/2: (acos(0.5) - 0.5 sqrt(0.75)) / pi
        {39, 1.0},          // full
        {50, 1.0},          // above the top: full
        {0, 0.0},           // no weir: no liquid
        {-5, 0.0},          // a level below the bottom counts as empty
    };
    for (const Row& r : rows) {
        reset_run_state();
        us();
        EXCHANGER_TYPE() = 4;
        ZMAT(comp::kKettleShell) = 1109;
        ZOD(comp::kKettleShell) = 40;
        ZTKS(comp::kKettleShell) = 0.5f;
        ZDIMA(comp::kKettleShell) = 100;
        ZNO(comp::kKettleWeir) = r.level;
        ZARR30(slot::kShellSide) = 0.03f;
        B_VOLWT();
        EXPECT_NEAR(ZARR29(slot::kShellSide), r.fraction, 1e-5) << r.level;
        EXPECT_EQ(ZARR29(slot::kTubeSide), 1.0f);
        // contents: pi 19.5^2 100 = 119,459.06 in3 x fraction x 0.03
        EXPECT_NEAR(ZARR18(slot::kShellSide), 119459.06 * r.fraction * 0.03, 0.05) << r.level;
    }
}

// ---- Weights -----------------------------------------------------------------

// Bare shell (V = 50,946.82 in3, water 1839.75 lb, empty 1000 lb): the
// operating weight and the weight full of water by the input items.
TEST_F(VolumesRun, OperatingAndFullWeights) {
    struct Row {
        const char* what;
        float shell_fluid, item1285, item1765, item116, item117;
        double full, operating;
    } rows[] = {
        // no contents: operating = full = 1839.75 + 1000
        {"no contents", 0, 0, 0, 0, 0, 2839.75, 2839.75},
        // 40 lb/ft3: contents 50,946.82 x 40/1728 = 1179.32
        {"contents", 40.0f / 1728, 0, 0, 0, 0, 2839.75, 2179.32},
        {"operating 1285 given", 40.0f / 1728, 2500, 0, 0, 0, 2839.75, 2500},
        // 1765 keeps the full weight (not recomputed: 0 here) and sets the operating
        {"operating 1765 given", 40.0f / 1728, 2500, 3000, 0, 0, 0, 3000},
        {"1765 without contents", 0, 0, 3000, 0, 0, 0, 3000},
        // two saddle reactions replace the full weight
        {"reactions", 0, 0, 0, 1200, 1300, 2500, 2839.75},
        {"one reaction only", 0, 0, 0, 1200, 0, 2839.75, 2839.75},
        {"reactions with 1765", 0, 0, 3000, 1200, 1300, 0, 3000},
    };
    for (const Row& r : rows) {
        reset_run_state();
        us();
        bare_shell();
        ZARR30(slot::kShellSide) = r.shell_fluid;
        RAW_INPUT(1285) = r.item1285;
        RAW_INPUT(1765) = r.item1765;
        RAW_INPUT(116) = r.item116;
        RAW_INPUT(117) = r.item117;
        B_VOLWT();
        EXPECT_NEAR(ZDIMA(slot::kExchanger), r.full, 0.02) << r.what;
        EXPECT_NEAR(ZARR19(slot::kShellSide), r.operating, 0.02) << r.what;
    }
}

// Saddle reactions replace the full weight also after insulation was added:
// shell 300 F, option 2, type 1 (8 lb/ft3): 9047.79 x 2.5 x 8/1728 = 104.72
// -> 105, ex 84.
TEST_F(VolumesRun, ReactionsAfterInsulation) {
    bare_shell();
    ZNO(slot::kShellSide) = ZNO(slot::kTubeSide) = 300;
    RAW_INPUT(178) = 2;
    RAW_INPUT(179) = 1;
    RAW_INPUT(1792) = 1;
    RAW_INPUT(116) = 1200;
    RAW_INPUT(117) = 1300;
    B_VOLWT();
    EXPECT_EQ(ZARR28(slot::kShellSide), 105.0f);
    EXPECT_EQ(ZARR24(slot::kSideExtra), 84.0f);
    EXPECT_EQ(ZDIMA(slot::kExchanger), 2500.0f);
    // operating: no contents, so the full weight before insulation, 2839.75,
    // + 189 (item 1794 not 1)
    EXPECT_NEAR(ZARR19(slot::kShellSide), 2839.75 + 189, 0.02);
    EXPECT_EQ(ZNO(slot::kExchanger), 1000.0f);  // item 1790 = 0: not in the empty weight
}

// ---- Insulation ----------------------------------------------------------------

// Thickness by the higher design temperature: a row applies when its limit
// lies above the temperature.
TEST_F(VolumesRun, InsulationThicknessTable) {
    struct Row {
        bool si;
        float temperature;
        double thickness;
    } rows[] = {
        {false, 300, 2.5},    // exactly 300 F: the 400 F row
        {false, 299, 2.0},    // the 300 F row
        {false, 39, 2.0},     // exactly 39 F: the 300 F row
        {false, 38, 2.5},     // the 39 F row
        {false, -30, 3.5},    // the -21 F row
        {false, -201, 6.0},   // the -151 F row
        {false, -250, 6.5},   // the first row
        {false, 799, 6.0},    // the 800 F row
        {false, 900, 6.0},    // beyond the table: its last value
        {true, 150, 63.5},    // 302 F: 2.5 in
        {true, 20, 50.8},     // 68 F: 2.0 in
        {true, -50, 101.6},   // -58 F: the -41 F row, 4.0 in
    };
    for (const Row& r : rows) {
        reset_run_state();
        if (r.si) si(); else us();
        bare_shell();
        ZNO(slot::kShellSide) = ZNO(slot::kTubeSide) = r.temperature;
        RAW_INPUT(178) = 2;
        B_VOLWT();
        EXPECT_NEAR(ZARR20(slot::kShellSide), r.thickness, 1e-4) << r.temperature << (r.si ? " C" : " F");
        EXPECT_NEAR(ZARR26(slot::kShellSide), r.thickness, 1e-4) << r.temperature;
    }
}

// Which side is insulated: shell-side option 2 insulates the tube side too
// unless its option is 1. Shell 300 F, tube side given 650 F.
TEST_F(VolumesRun, InsulationOptions) {
    struct Row {
        float shell, tube;
        double t_s, t_t;
    } rows[] = {
        {2, 0, 2.5, 5.0},
        {2, 1, 2.5, 0.0},
        {0, 2, 0.0, 5.0},
        {1, 0, 0.0, 0.0},
        {3, 0, 2.5, 0.0},  // only option 2 carries over
        {-1, 3, 0.0, 5.0},
    };
    for (const Row& r : rows) {
        reset_run_state();
        us();
        exchanger(1.0f);
        ZNO(slot::kShellSide) = 300;
        ZNO(slot::kTubeSide) = 650;
        RAW_INPUT(178) = r.shell;
        RAW_INPUT(1784) = r.tube;
        B_VOLWT();
        EXPECT_EQ(ZARR26(slot::kShellSide), r.t_s) << r.shell << " " << r.tube;
        EXPECT_EQ(ZARR26(slot::kTubeSide), r.t_t) << r.shell << " " << r.tube;
        // a bare side weighs nothing; the hand weights are 72 and 70 lb
        EXPECT_EQ(ZARR28(slot::kShellSide), r.t_s > 0 ? 72.0f : 0.0f);
        EXPECT_EQ(ZARR28(slot::kTubeSide), r.t_t > 0 ? 70.0f : 0.0f);
        EXPECT_EQ(ZARR20(comp::kKettleReducer), r.t_s > 0 ? 214.0f : 0.0f);
    }
}

// Insulation density by type or as given; f_d = 16.01846 in SI.
TEST_F(VolumesRun, InsulationDensity) {
    struct Row {
        bool si;
        float type_s, type_t, given_s, given_t;
        double rho_s, rho_t;
    } rows[] = {
        {false, 2, 0, 0, 0, 13, 13},          // tube side takes the shell's type
        {false, 4, 6, 0, 0, 8.5, 1.75},
        {false, 9, 0, 0, 0, 8, 8},            // outside 1..6: 8 lb/ft3
        {false, 0, 5, 0, 0, 8, 2},
        {false, 2, 0, 10, 0, 10, 13},         // item 176 given
        {false, 2, 0, 0, 7, 13, 7},           // item 1786 given
        {true, 9, 0, 0, 0, 128.1477, 128.1477},  // 8 x 16.01846
        {true, 1, 3, 0, 0, 128.1477, 88.10153},
        {true, 1, 0, 0, 95, 128.1477, 95},
    };
    for (const Row& r : rows) {
        reset_run_state();
        if (r.si) si(); else us();
        bare_shell();
        RAW_INPUT(178) = 2;
        RAW_INPUT(179) = r.type_s;
        RAW_INPUT(1785) = r.type_t;
        RAW_INPUT(176) = r.given_s;
        RAW_INPUT(1786) = r.given_t;
        B_VOLWT();
        EXPECT_NEAR(ZARR27(slot::kShellSide), r.rho_s, 1e-3) << r.type_s;
        EXPECT_NEAR(ZARR20(slot::kTubeSide), r.rho_s, 1e-3) << r.type_s;
        EXPECT_NEAR(ZARR27(slot::kTubeSide), r.rho_t, 1e-3) << r.type_t;
    }
}

// Insulation thickness given: item 177 for the whole and the shell side,
// 1787 for the tube side. Shell side 9047.79 x 3 x 8/1728 = 125.66 -> 126.
TEST_F(VolumesRun, InsulationThicknessGiven) {
    exchanger(1.0f);
    RAW_INPUT(179) = 1;
    RAW_INPUT(177) = 3;
    RAW_INPUT(1787) = 1;
    B_VOLWT();
    EXPECT_EQ(ZARR20(slot::kShellSide), 3.0f);
    EXPECT_EQ(ZARR26(slot::kShellSide), 3.0f);
    EXPECT_EQ(ZARR26(slot::kTubeSide), 1.0f);
    EXPECT_EQ(ZARR28(slot::kShellSide), 126.0f);
    // tube side 4373.10 x 1 x 8/1728 = 20.25 -> 21, ex 16.8 -> 17
    EXPECT_EQ(ZARR28(slot::kTubeSide), 21.0f);
    EXPECT_EQ(ZARR24(comp::kKettleShell), 17.0f);
}

// ---- Tube surfaces -------------------------------------------------------------

// U-bend area: shell 6 OD x 0.25 (R_s = 2.75), tubes 0.75 OD, 10 tubes:
//   x = 1.125: m = trunc(2 (sqrt(7.5625 - 1.265625) - 1.5)/0.75) = trunc(2.692) = 2
//   x = 1.875: m = trunc(2 (sqrt(7.5625 - 3.515625) - 1.5)/0.75) = trunc(1.364) = 1
//   x = 2.625 is not below 2.75 - 0.75.
//   area = pi 0.75 pi (2 x 1.125 + 1.875) = 30.534; U = 30.534 / (3 / 5) = 50.890.
TEST_F(VolumesRun, UBendArea) {
    shell(6, 0.25f);
    ten_tubes();
    RAW_INPUT(202) = 7;
    RAW_INPUT(297) = 1;
    RAW_INPUT(298) = 6;
    B_VOLWT();
    EXPECT_NEAR(ZARR31(slot::kTubesheetTubeSide), 50.890, 1e-3);
    // circumference 10 pi 0.75 = 23.5619; 100 - 2 - 0.25 - 6 = 91.75
    EXPECT_NEAR(ZARR27(slot::kTubesheetTubeSide), 47.1239, 1e-3);
    EXPECT_NEAR(ZARR28(slot::kTubesheetTubeSide), 2161.80, 0.02);
    EXPECT_NEAR(ZARR29(slot::kTubesheetTubeSide), 141.372, 1e-3);
    EXPECT_NEAR(ZARR30(slot::kTubesheetTubeSide), 23.5619, 1e-3);
    // a second call gives the same bend area
    B_VOLWT();
    EXPECT_NEAR(ZARR31(slot::kTubesheetTubeSide), 50.890, 1e-3);
}

// Item 297 = 3 takes the length of item 298 off only when item 203 is not 6.
TEST_F(VolumesRun, TubeLengthBetweenTubesheets) {
    struct Row {
        float item297, item203;
        double length;  // 100 - 2 - 0.25 - (6) - 1 - 0.5
    } rows[] = {{3, 0, 90.25}, {3, 6, 96.25}, {2, 0, 96.25}};
    for (const Row& r : rows) {
        reset_run_state();
        us();
        ten_tubes();
        RAW_INPUT(297) = r.item297;
        RAW_INPUT(203) = r.item203;
        RAW_INPUT(298) = 6;
        B_VOLWT();
        EXPECT_NEAR(ZARR28(slot::kTubesheetTubeSide), 23.5619 * r.length, 0.02) << r.item297 << " " << r.item203;
    }
}

// Tubes too thin for the shell to count their rows: the count stops at its
// limit with message 2002 (loop 46) for the tubes, and a tube diameter of 0
// gives no bend area.
TEST_F(VolumesRun, UBendRowLimit) {
    shell(24, 0.375f);
    ZNO(comp::kTubes) = 10;
    ZOD(comp::kTubes) = 1e-4f;  // 116,000 rows in 11.625 in
    RAW_INPUT(202) = 7;
    B_VOLWT();
    const std::string text = lines();
    EXPECT_NE(text.find("Message,Error;2002;38;46.000000;"), std::string::npos) << text;
    EXPECT_NE(text.find(";10000.000000;"), std::string::npos) << text;
    EXPECT_GT(ZARR31(slot::kTubesheetTubeSide), 0.0f);

    reset_run_state();
    us();
    shell(24, 0.375f);
    ZNO(comp::kTubes) = 10;
    RAW_INPUT(202) = 7;
    B_VOLWT();
    EXPECT_EQ(ZARR31(slot::kTubesheetTubeSide), 0.0f);
}

}  // namespace
