// The kettle reducer's junction analysis (ASME VIII-2 4.3.11 and, with a
// knuckle, 4.3.12) against hand calculations: a 30 degree reducer between a
// kettle cylinder of corroded radius 751 mm and wall 11 mm and a shell of
// radius 448 mm and wall 9 mm, cone wall 11 mm, c 3 mm, nu 0.3, no end
// loads, 1.8 N/mm2 and a vacuum of 0.1 N/mm2.
#include <cmath>

#include "common/raw_input.h"
#include "cylinder_fixture.h"
#include "materials/material_records.h"
#include "pressure_parts/kettle_junction.h"
#include "pressure_parts/kettle_knuckle.h"
#include "report/output_markers.h"
#include "report/form_binding.h"

using namespace cylinder_test;

namespace {

class KettleJunction : public CylinderRun {
protected:
    void SetUp() override {
        CylinderRun::SetUp();
        MATERIAL_RECORDS = {};
        KETTLE_JUNCTION_STATE = {};
        KETTLE_KNUCKLE_DATA = {};
    }
    void TearDown() override {
        MATERIAL_RECORDS = {};
        CylinderRun::TearDown();
    }
    // The junction in mm and N/mm2 (f = 1) or inches and psi (f = 25.4).
    static void junction(float f = 1.0f, float S = 137.9f) {
        const float psi = f == 1.0f ? 1.0f : 145.0377f;
        ZDIME(comp::kKettleReducer) = 3 / f;
        ZDIMH(comp::kKettleReducer) = 1496 / f;  // R_L = 748 + 3
        ZDIMD(comp::kKettleReducer) = 890 / f;   // R_s = 445 + 3
        ZTKS(comp::kKettleReducer) = 14 / f;
        ZTKS(comp::kKettleShell) = 14 / f;
        ZTKS(comp::kShell) = 12 / f;
        ZDIMG(comp::kKettleReducer) = 30;
        ZDIMA(comp::kKettleReducer) = 1057 / f;
        SS_DESIGN_PRESSURE() = 1.8f * psi;
        SS_EXTERNAL_PRESSURE() = 0.1f * psi;
        MATERIAL_RECORDS.cylinders(1).allowable = S * psi;
        MATERIAL_RECORDS.reducer.allowable = S * psi;
        MATERIAL_RECORDS.reducer.poisson = 0.3f;
    }
    static void run(std::int64_t mode = 1) {
        FixedText<3> action;
        FixedText<24> title;
        B_KETJNC(action, title, mode);
    }
    static JunctionSide& side(int i, int end, int which, int j = 1) {
        return KETTLE_JUNCTION_STATE.side(i, end, which, j);
    }
};

// The fits' constants at n = 1.6: 40 % of the way from the 1.5 to the 1.75
// column (row 1 of A: -3.140885 + 0.4 (-3.12985 + 3.140885) = -3.136471; of
// E: -11.531005 + 0.4 (-14.040332 + 11.531005) = -12.534736); n = 0.8 takes
// the 1.0 column, n = 2.6 the 2.0 column; slot 11 of the ten-row fits is 0.
TEST_F(KettleJunction, ConstantsInterpolatedToTheThicknessRatio) {
    KettleJunctionState& s = KETTLE_JUNCTION_STATE;
    const struct {
        float n;
        float a1, e1;
    } cases[] = {{1.6f, -3.136471f, -12.534736f}, {0.8f, -3.065534f, -9.615764f}, {2.6f, -3.115764f, -18.457733f},
                 {1.5f, -3.140885f, -11.531005f}};
    for (const auto& c : cases) {
        s.n_L = s.n_s = c.n;
        s.H_L = s.H_s = 8;
        s.B_L = s.B_s = 0.57735f;
        s.RL_tL = s.Rs_ts = 64;
        s.alpha = 30;
        for (int r = 1; r <= 11; ++r)
            for (int col = 1; col <= 8; ++col) s.constants(r, col) = 99;
        B_KETCOF();
        EXPECT_NEAR(s.constants(1, kj::column(kj::kLarge, kj::kMP)), c.a1, 1e-6f) << c.n;
        EXPECT_NEAR(s.constants(1, kj::column(kj::kSmall, kj::kMP)), c.e1, 1e-5f) << c.n;
        for (int col : {kj::column(kj::kLarge, kj::kMP), kj::column(kj::kLarge, kj::kQP),
                        kj::column(kj::kSmall, kj::kMP), kj::column(kj::kSmall, kj::kQX)})
            EXPECT_EQ(s.constants(11, col), 0.0f) << col;
    }
}

// The coefficients and the junction forces and stresses of the hand
// calculation; the vacuum case is the design case x (-0.1 / 1.8); in inches
// and psi every stress is the same x 145.04.
TEST_F(KettleJunction, JunctionForcesAndStresses) {
    for (float f : {1.0f, 25.4f}) {
        SCOPED_TRACE(f);
        junction(f);
        run();
        const KettleJunctionState& s = KETTLE_JUNCTION_STATE;
        const float k_expected[8] = {-29.685f, -9.1977f, -0.88781f, -0.27799f, 18.659f, -6.5429f, 0.78213f, -0.26742f};
        for (int c = 1; c <= 8; ++c) EXPECT_NEAR(s.k(c), k_expected[c - 1], 2e-4f * std::fabs(k_expected[c - 1])) << c;
        const float stress = f == 1.0f ? 1.0f : 145.0377f;
        const JunctionSide& large = side(1, kj::kLarge, kj::kCylinder);
        if (f == 1.0f) {
            EXPECT_NEAR(large.moment, -6465.4f, 0.5f);
            EXPECT_NEAR(large.shear, -182.11f, 0.02f);
            EXPECT_NEAR(large.hoop, -574.37f, 0.05f);
        }
        EXPECT_NEAR(large.sm, 61.45f * stress, 0.01f * stress);
        EXPECT_NEAR(large.sb, -320.60f * stress, 0.03f * stress);
        EXPECT_NEAR(large.tm, -52.22f * stress, 0.01f * stress);
        const JunctionSide& small = side(1, kj::kSmall, kj::kCylinder);
        EXPECT_NEAR(small.sb, 201.52f * stress, 0.02f * stress);
        EXPECT_NEAR(small.tm, 192.23f * stress, 0.02f * stress);
        // No end loads: both signs alike; the vacuum scales every stress.
        for (int end : {kj::kLarge, kj::kSmall})
            for (int which : {kj::kCylinder, kj::kCone}) {
                const JunctionSide& a = side(1, end, which, 1);
                EXPECT_EQ(a.sb, side(1, end, which, 2).sb);
                const JunctionSide& v = side(2, end, which, 1);
                for (auto [design, vacuum] : {std::pair{a.sm, v.sm}, {a.sb, v.sb}, {a.tm, v.tm}, {a.tb, v.tb}})
                    EXPECT_NEAR(vacuum, design * (-0.1f / 1.8f), 1e-4f * std::fabs(design) + 1e-6f);
            }
        // Minimum cone length 2 sqrt(751 x 11 / cos 30) + 1.4 sqrt(448 x 11 /
        // cos 30) = 195.34 + 105.61 = 300.94 mm, beside the 1057 mm.
        EXPECT_NEAR(s.L_min * f, 300.94f, 0.05f);
        EXPECT_NEAR(s.L_c * f, 1057.0f, 1e-3f);
    }
}

// The cone side of the large end: R_c = 751 / cos 30 = 867.18 mm; the shear
// normal to the cone Q cos a + N_s sin a and the meridional force N_s cos a -
// Q sin a from the cylinder side's Q = -182.11 and N_s = 675.9 N/mm.
TEST_F(KettleJunction, ConeSideForces) {
    junction();
    run();
    const JunctionSide& y = side(1, kj::kLarge, kj::kCylinder);
    const JunctionSide& k = side(1, kj::kLarge, kj::kCone);
    EXPECT_NEAR(y.meridional, 1.8f * 751.0f / 2.0f, 1e-3f);
    EXPECT_NEAR(k.cone_radius, 867.18f, 0.01f);
    EXPECT_NEAR(k.shear, -182.11f * 0.866025f + 675.9f * 0.5f, 0.05f);
    EXPECT_NEAR(k.meridional, 675.9f * 0.866025f + 182.11f * 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(k.moment, y.moment);
    EXPECT_NEAR(k.sm, k.meridional / 11.0f, 1e-4f);
}

// Stresses above their limits: with S = 100 N/mm2 the large-end cylinder's
// 61.45 + 320.60 = 382.05 exceeds 3 S = 300 (ratio 1.2735); with S = 1000
// nothing does.
TEST_F(KettleJunction, StressesAboveTheirLimitsAreReported) {
    junction(1.0f, 1000.0f);
    run();
    EXPECT_EQ(count("Message,Warning;2010;"), 0) << message_lines();
    EXPECT_EQ(count("Message,Warning;2011;"), 0) << message_lines();
    junction(1.0f, 100.0f);
    run();
    EXPECT_EQ(count("Message,Warning;2010;183;1.273"), 1) << message_lines();
    EXPECT_FLOAT_EQ(CURRENT_COMPONENT(), 0.0f);  // the caller's component comes back
}

// A corroded cone wall of 0, or a half angle of 90 degrees: no calculation,
// results 0 and message 2013; an angle of 8 degrees is taken as 10 and the
// reducer keeps its 8.
TEST_F(KettleJunction, GeometryTheEquationsCannotTake) {
    junction();
    ZTKS(comp::kKettleReducer) = 3;
    run();
    EXPECT_EQ(count("Message,Warning;2013;126;"), 1) << message_lines();
    EXPECT_EQ(KETTLE_JUNCTION_STATE.k(1), 0.0f);
    EXPECT_EQ(side(1, kj::kLarge, kj::kCylinder).sm, 0.0f);

    junction();
    ZDIMG(comp::kKettleReducer) = 8;
    run();
    EXPECT_FLOAT_EQ(KETTLE_JUNCTION_STATE.alpha, 10.0f);
    EXPECT_FLOAT_EQ(ZDIMG(comp::kKettleReducer), 8.0f);
    EXPECT_TRUE(std::isfinite(side(1, kj::kSmall, kj::kCone).sb));
}

// End loads: F = 100,000 N and M = 2e7 N mm at the large end give line loads
// F / (2 pi R) +/- M / (pi R^2) = 21.19 +/- 11.29 N/mm; mode 3 refreshes the
// inputs only.
TEST_F(KettleJunction, LineLoadsOfTheEndLoads) {
    junction();
    RAW_INPUT(1522) = 100000;
    RAW_INPUT(1524) = 2e7f;
    run();
    EXPECT_NEAR(KETTLE_JUNCTION_STATE.f_L(1), 21.192f + 11.288f, 0.01f);
    EXPECT_NEAR(KETTLE_JUNCTION_STATE.f_L(2), 21.192f - 11.288f, 0.01f);
    EXPECT_NEAR(side(1, kj::kLarge, kj::kCylinder, 1).meridional, 675.9f + 32.48f, 0.02f);

    SS_DESIGN_PRESSURE() = 2.0f;
    run(3);
    EXPECT_FLOAT_EQ(KETTLE_JUNCTION_STATE.P(1), 2.0f);
    EXPECT_NEAR(side(1, kj::kLarge, kj::kCylinder, 1).meridional, 675.9f + 32.48f, 0.02f);
}

// The knuckle: r_k = 100 + 3 mm, t_k = 14 - 3 = 11 mm; a_k = 53.93, R_e =
// 783.45, d = 129.97 (short), R_m = 851.25; sigma_theta -11.478, sigma_s
// 64.10 N/mm2. r_k = 403: long; station 1 phi 0.15787, R_phi 752.46,
// sigma_theta 65.50, sigma_s 61.56; station 2 phi 0.36016, R_phi 788.70,
// sigma_theta 63.81, sigma_s 64.53.
TEST_F(KettleJunction, KnuckleShortAndLong) {
    junction();
    RAW_INPUT(1620) = 100;
    run();
    const KettleKnuckleData& d = KETTLE_KNUCKLE_DATA;
    EXPECT_FLOAT_EQ(d.t_k, 11.0f);
    EXPECT_NEAR(d.arc, 53.93f, 0.01f);
    EXPECT_NEAR(d.R_e, 783.45f, 0.01f);
    EXPECT_NEAR(d.decay, 129.97f, 0.01f);
    EXPECT_NEAR(d.R_m, 851.25f, 0.01f);
    EXPECT_FALSE(d.long_knuckle);
    EXPECT_NEAR(d.stations(1, 1).hoop(1), -11.478f, 0.005f);
    EXPECT_NEAR(d.stations(1, 1).meridional(1), 64.10f, 0.005f);
    EXPECT_FLOAT_EQ(d.stations(1, 1).hoop(2), d.stations(1, 1).hoop(1));
    EXPECT_NEAR(d.three_t_k, 42.0f, 1e-4f);
    EXPECT_EQ(KETTLE_JUNCTION_STATE.k(1), 0.0f);  // the standard analysis is skipped

    RAW_INPUT(1620) = 400;
    run();
    EXPECT_TRUE(d.long_knuckle);
    const struct {
        int station;
        float phi, radius, hoop, meridional;
    } stations[] = {{1, 0.15787f, 752.46f, 65.50f, 61.56f}, {2, 0.36016f, 788.70f, 63.81f, 64.53f}};
    for (const auto& s : stations) {
        const KnuckleStation& st = d.stations(1, s.station);
        EXPECT_NEAR(st.phi, s.phi, 1e-5f) << s.station;
        EXPECT_NEAR(st.radius, s.radius, 0.01f) << s.station;
        EXPECT_NEAR(st.hoop(1), s.hoop, 0.01f) << s.station;
        EXPECT_NEAR(st.meridional(1), s.meridional, 0.01f) << s.station;
    }
    // Under S = 60 N/mm2 the 65.50 of station 1 is over: 65.50 / 60 = 1.0917.
    MATERIAL_RECORDS.cylinders(1).allowable = 60;
    run();
    EXPECT_EQ(count("Message,Warning;2012;126;1.09"), 1) << message_lines();
}

// Only the small end's knuckle radius given: the variant runs with r_k = c,
// a short knuckle with a_k = 3 x pi / 6.
TEST_F(KettleJunction, SmallEndKnuckleRadiusSelectsTheVariant) {
    junction();
    RAW_INPUT(1621) = 50;
    run();
    EXPECT_FLOAT_EQ(KETTLE_KNUCKLE_DATA.r_k, 3.0f);
    EXPECT_NEAR(KETTLE_KNUCKLE_DATA.arc, 3.0f * 3.1415927f / 6.0f, 1e-5f);
    EXPECT_FALSE(KETTLE_KNUCKLE_DATA.long_knuckle);
}

}  // namespace

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "report/line_composer.h"
#include "report/report_run.h"

namespace {

// The report pages in a run of their own: the staged kettle forms, SI units.
class KettleJunctionPages : public ::testing::Test {
protected:
    ReportRun run;
    // Each page binds every field of its form by name, once.
    std::vector<std::string> binding_faults;

    void TearDown() override {
        set_binding_fault_observer({});
        for (const std::string& fault : binding_faults) ADD_FAILURE() << "page binding: " << fault;
    }
    void SetUp() override {
        set_binding_fault_observer([this](std::string_view key, std::string_view fault) {
            binding_faults.push_back(std::string(key) + ": " + std::string(fault));
        });
        for (const char* name : {"B_NP.ENG", "B_NPINDX.ENG", "B_NP.RENG"})
            std::filesystem::copy_file(std::string(QEL_STAGED_INSTALL) + "DAT/LAN/" + name,
                                       run.install + "DAT/LAN/" + name);
        UNIT_SYSTEM() = 2;
        RUN_UNITS() = 2;
        LENGTH_PER_INCH() = 25.4f;
        B_LINEM(2);
        ZDIME(comp::kKettleReducer) = 3;
        ZDIMH(comp::kKettleReducer) = 1496;
        ZDIMD(comp::kKettleReducer) = 890;
        ZTKS(comp::kKettleReducer) = ZTKS(comp::kKettleShell) = 14;
        ZTKS(comp::kShell) = 12;
        ZDIMG(comp::kKettleReducer) = 30;
        ZDIMA(comp::kKettleReducer) = 1057;
        SS_DESIGN_PRESSURE() = 1.8f;
        SS_EXTERNAL_PRESSURE() = 0.1f;
        MATERIAL_RECORDS.cylinders(1).allowable = 137.9f;
        MATERIAL_RECORDS.reducer.allowable = 137.9f;
        MATERIAL_RECORDS.reducer.poisson = 0.3f;
    }
    static void call(std::int64_t mode) {
        FixedText<3> action("DO ");
        FixedText<24> title("AKT KETTLE");
        B_KETJNC(action, title, mode);
    }

    // The page lines of a template (after its comments and two header lines).
    static std::vector<std::string> template_lines(const std::string& key) {
        std::ifstream in(std::string(QEL_SOURCE_DIR) + "/install/forms/B_NP/" + key + ".txt");
        std::vector<std::string> lines;
        std::string line;
        int header = 0;
        while (std::getline(in, line)) {
            if (line.rfind(";;", 0) == 0) continue;
            if (header < 2) {
                ++header;
                continue;
            }
            lines.push_back(line);
        }
        return lines;
    }
    // A page's first fixed text: its first line with text before any mark.
    static std::string signature(const std::string& key) {
        for (std::string line : template_lines(key)) {
            line.resize(std::min<std::size_t>(line.size(), 79));
            const std::size_t mark = line.find_first_of("{}~`");
            if (mark != std::string::npos) line.resize(mark);
            line.erase(line.find_last_not_of(' ') + 1);
            if (!line.empty()) return line;
        }
        return "";
    }
    // The keys of the pages written, in order, found by their signatures.
    std::vector<std::string> pages_written() {
        std::map<std::string, std::string> by_signature;
        for (int n = 52; n <= 71; ++n) {
            const std::string key = "B_NP00" + std::to_string(n);
            const std::string sig = signature(key);
            EXPECT_EQ(by_signature.count(sig), 0u) << key << " shares its first line";
            by_signature[sig] = key;
        }
        std::vector<std::string> keys;
        for (const std::string& line : run.zto_lines()) {
            std::string text = line.substr(0, line.find('\t'));
            text.erase(text.find_last_not_of(' ') + 1);
            for (const auto& [sig, key] : by_signature)
                if (text.rfind(sig, 0) == 0) keys.push_back(key);
        }
        return keys;
    }
};

// Mode 2 after mode 1: pages 52-55, 56-59 for each case, 60-64, 65-68 for
// each case: 25 pages.
TEST_F(KettleJunctionPages, TheJunctionPagesInTheirOrder) {
    call(1);
    call(2);
    std::vector<std::string> expected;
    auto add = [&](int first, int last) {
        for (int n = first; n <= last; ++n) expected.push_back("B_NP00" + std::to_string(n));
    };
    add(52, 55);
    add(56, 59);
    add(56, 59);
    add(60, 64);
    add(65, 68);
    add(65, 68);
    EXPECT_EQ(pages_written(), expected);
}

// The large end's coefficients page, cell by cell: each coefficient with the
// label the page joins to it, from column 46.
TEST_F(KettleJunctionPages, CoefficientPageCellByCell) {
    call(1);
    call(2);
    const std::vector<std::string> lines = run.zto_lines();
    const std::string heading = signature("B_NP0055");
    std::size_t at = 0;
    while (at < lines.size() && lines[at].rfind(heading, 0) != 0) ++at;
    ASSERT_LT(at + 6, lines.size());
    auto text = [](std::string s) {
        s.resize(80, ' ');
        return s;
    };
    const std::string value_marks = " " + std::string(45, ' ') + "{";
    const std::vector<std::pair<std::string, std::string>> expected = {
        {text(" LARGE END - JUNCTION COEFFICIENTS                          ASME VIII-2 4.3.11"), " "},
        {text(std::string(79, '-')), " "},
        {text(" Pressure moment coefficient .... k_MP       -29.685 N*m"), value_marks},
        {text(" Pressure shear coefficient ..... k_QP       -9.198 N"), value_marks},
        {text(" Line-load moment coefficient ... k_MX       -0.888 N*m"), value_marks},
        {text(" Line-load shear coefficient .... k_QX       -0.278 N"), value_marks},
    };
    for (std::size_t k = 0; k < expected.size(); ++k) {
        const std::string& line = lines[at + k];
        const std::size_t tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos) << k;
        EXPECT_EQ(line.substr(0, tab), expected[k].first) << k;
        std::string attributes = line.substr(tab + 1);
        attributes.erase(attributes.find_last_not_of(' ') + 1);
        std::string want = expected[k].second;
        want.erase(want.find_last_not_of(' ') + 1);
        EXPECT_EQ(attributes, want) << k;
    }
}

// The knuckle's pages: 69, 70 and 71 for each case; a long knuckle shows 71
// for each station of each case.
TEST_F(KettleJunctionPages, KnucklePages) {
    RAW_INPUT(1620) = 100;
    call(1);
    call(2);
    EXPECT_EQ(pages_written(), (std::vector<std::string>{"B_NP0069", "B_NP0070", "B_NP0071", "B_NP0071"}));
    // A report of its own: the one held open is let go.
    close_report_output();
    std::remove(run.zto_path().c_str());
    RAW_INPUT(1620) = 400;
    call(1);
    call(2);
    EXPECT_EQ(pages_written(), (std::vector<std::string>{"B_NP0069", "B_NP0070", "B_NP0071", "B_NP0071",
                                                          "B_NP0071", "B_NP0071"}));
    RAW_INPUT_BLOCK = {};
}

}  // namespace
