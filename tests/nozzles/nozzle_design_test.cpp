// The nozzle design: the depth of a dished head under a nozzle, the angle
// that moves a nozzle off a symmetry line, the opening-size limits, and on
// the BEM and BEU examples the nozzle sizes handed to the host, the stored
// sections, projections, offsets, result slots and the skipped cases.
#include <cmath>
#include <memory>
#include <string>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/mawp_table.h"
#include "example_run.h"
#include "nozzles/nozzle_design.h"
#include "nozzles/nozzle_reinforcement.h"
#include "nozzles/pressure_area.h"
#include "pressure_parts/cylinder_fixture.h"

using cylinder_test::CylinderRun;

namespace {

// B_NZCHRD: c = 2 (y + d/2); a 2:1 head without crown radius takes 0.9 D;
// depth R - sqrt(R^2 - (c/2)^2) rounded up. US: D 24, d 6.625, y 6: R 21.6,
// c/2 9.3125, 21.6 - 19.4894 = 2.1106 -> 2.125 in. SI: D 609.6, d 168.275,
// y 152.4: R 548.64, c/2 236.5375, 53.61 -> 54 mm. A hemisphere always takes
// D/2 (12 in: 12 - sqrt(144 - 86.7227) = 4.4318 -> 4.4375); a torisphere its
// stored crown radius (24 in: 24 - sqrt(576 - 86.7227) = 1.8803 -> 1.9375).
TEST_F(CylinderRun, DishedHeadDepthUnderANozzle) {
    const struct {
        bool si;
        float kind, d, y, R_in, D, R_out, depth;
    } cases[] = {
        {false, 2, 6.625f, 6, 0, 24, 21.6f, 2.125f},       {true, 2, 168.275f, 152.4f, 0, 609.6f, 548.64f, 54},
        {false, 7, 6.625f, 6, 30, 24, 12, 4.4375f},         {false, 3, 6.625f, 6, 24, 24, 24, 1.9375f},
        {false, 2, 6.625f, 6, 22, 24, 22, 2.125f},  // a given crown radius: 22 - 19.9320 = 2.0680
    };
    for (const auto& c : cases) {
        if (c.si) si(); else us();
        float R = c.R_in, depth = 0;
        B_NZCHRD(c.kind, c.d, c.y, R, depth, c.D);
        EXPECT_NEAR(R, c.R_out, 1e-3f) << c.kind << " " << c.D;
        EXPECT_FLOAT_EQ(depth, c.depth) << c.kind << " " << c.D;
    }
}

// B_NOZANG, NPS 6 on a 24 in channel: a = 3.3125 + 3/4 = 4.0625 in, theta =
// asin(4.0625/12) x 57.2966 = 19.79 degrees. Two passes (not a multiple of
// 4) turn it against the angle: 0 -> 360 - 19.79 = 340.21. Four passes at 0
// add it (19.79); at 90 subtract it (70.21). A 4 in host leaves no angle:
// message 103 and no shift.
TEST_F(CylinderRun, AngleOffASymmetryLine) {
    const struct {
        float passes, angle, shifted;
    } cases[] = {{2, 0, 340.21f}, {4, 0, 19.79f}, {4, 90, 70.21f}, {2, 270, 250.21f}};
    for (const auto& c : cases) {
        COMPONENT_MASTER = {};
        ZOD(comp::kNozzleFirst + 2) = 6.625f;
        ZDIMF(comp::kNozzleFirst + 2) = 2;
        ZNO(comp::kNozzleFirst + 2) = 2;
        ZOD(comp::kFrontHeadCylinder) = 24;
        ZDIMC(slot::kTubeSide) = c.passes;
        ZDIMB(comp::kNozzleFirst + 2) = c.angle;
        float theta = 0;
        B_NOZANG(63, theta);
        EXPECT_NEAR(theta, 19.79f, 0.005f);
        EXPECT_NEAR(ZDIMB(comp::kNozzleFirst + 2), c.shifted, 0.005f) << c.passes << " " << c.angle;
    }
    ZOD(comp::kFrontHeadCylinder) = 4;
    ZDIMB(comp::kNozzleFirst + 2) = 0;
    float theta = 1;
    CURRENT_COMPONENT() = 63;
    B_NOZANG(63, theta);
    EXPECT_EQ(theta, 0.0f);
    EXPECT_EQ(ZDIMB(comp::kNozzleFirst + 2), 0.0f);
    EXPECT_EQ(count("Message,Error; 103;63;2.0"), 1) << message_lines();
}

// UG-36(b)(1): up to a 60 in vessel the opening is at most D/2 and 20 in
// (a 48 in shell takes 20 in, not 24 in), above it D/3 and 40 in.
TEST_F(CylinderRun, OpeningSizeLimits) {
    const struct {
        float D, d;
        std::int64_t beyond;
    } cases[] = {{48, 20.0f, 0}, {48, 20.1f, 1}, {48, 24.0f, 1}, {36, 18.0f, 0}, {36, 18.1f, 1},
                 {72, 24.0f, 0}, {72, 24.1f, 1}, {130, 40.0f, 0}, {130, 40.1f, 1}};
    for (const auto& c : cases) {
        us();
        EXPECT_EQ(opening_beyond_limits(c.D, c.d), c.beyond) << c.D << " " << c.d;
        si();
        EXPECT_EQ(opening_beyond_limits(c.D * 25.4f, c.d * 25.4f), c.beyond) << c.D << " " << c.d << " SI";
    }
}

class NozzleExamples : public DesignRunTest {
protected:
    // `name` with `extra` item lines after its own scalar items.
    void run(const std::string& name, const std::string& extra = "") {
        std::string text = example_text(name);
        text.insert(text.find("\"[Input-Array]\""), extra);
        folders.reset();
        folders = std::make_unique<RunFolders>();
        stage_design_tables(*folders);
        folders->put(folders->work, name + ".ZTT", text);
        results = read_file(run_design(*folders, name));
    }
    static std::string item(int id, float value) {
        return "\"Test\",\"\",\"\",\"1\"," + std::to_string(id) + "," + std::to_string(value) + "\n";
    }
    // The values of result array `key` in the last block that writes it,
    // three elements (those past the written count 0).
    std::vector<float> array(const std::string& key) const {
        std::vector<float> values;
        const std::size_t at = results.rfind("\n" + key + ",0,");
        if (at == std::string::npos) return values;
        std::size_t line = results.find('\n', at + 1);
        const int written = std::stoi(results.substr(at + key.size() + 4, line - at - key.size() - 4));
        for (int k = 0; k < written; ++k) {
            const std::size_t next = results.find('\n', line + 1);
            const std::string field = results.substr(line + 1, next - line - 1);
            values.push_back(field.find_first_of("0123456789") == std::string::npos ? 0.0f : std::stof(field));
            line = next;
        }
        values.resize(3, 0.0f);
        return values;
    }
    static bool stored(int section) {
        std::int64_t not_stored = 0;
        DSKIO(store::kRead, store::kFromRecord, 1, section, not_stored);
        return not_stored == 0;
    }
    int count(const std::string& what) const {
        int n = 0;
        for (std::size_t at = results.find(what); at != std::string::npos; at = results.find(what, at + 1)) ++n;
        return n;
    }

    std::unique_ptr<RunFolders> folders;
    std::string results;
};

// BEM: NPS 6 schedule 40 nozzles (6.625 x 0.28 in, 6.065 in inside) on both
// sides, their sections and their pads' stored; the shell nozzles project 4 in
// (P0 of a nozzle from 4 in) + 3.5 in (the B16.5 class 150 welding-neck
// length through the hub of NPS 6) = 7.5 in, above the 6 in minimum. BEU (mm):
// 219.1 x 8.18 (202.74 inside) on the shell, 114.3 x 6.02 (97.18) in the
// channel.
TEST_F(NozzleExamples, SizesHandedToTheHost) {
    run("BEM_CS");
    for (const char* key : {"NozActualODSS", "NozActualODTS"})
        for (int e : {0, 1}) EXPECT_FLOAT_EQ(array(key)[e], 6.625f) << key;
    for (const char* key : {"NozWallThkSS", "NozWallThkTS"})
        for (int e : {0, 1}) EXPECT_FLOAT_EQ(array(key)[e], 0.28f) << key;
    for (const char* key : {"NozActualIDSS", "NozActualIDTS"})
        for (int e : {0, 1}) EXPECT_NEAR(array(key)[e], 6.065f, 1e-5f) << key;
    for (int s : {61, 62, 63, 64, 91, 92, 93, 94}) EXPECT_TRUE(stored(s)) << s;
    // The nozzle design's projection, 7.5 in, is levelled after the geometry
    // loop: both shell nozzles stand at the common elevation of the channel
    // nozzles (pad 0.25 + weld 0.28 + free length 4 + connections 1.5 +
    // flange 3.88 = 9.91 -> 9.9375, + radius 12 = 21.9375 in), so they
    // project 21.9375 - 12 = 9.9375 in.
    EXPECT_FLOAT_EQ(ZDIMG(comp::kNozzleFirst), 9.9375f);
    EXPECT_FLOAT_EQ(ZDIMG(comp::kNozzleFirst + 1), 9.9375f);
    EXPECT_FLOAT_EQ(ZARR24(comp::kNozzleDome + 1), 6.0f);  // the neck: 4 in, at least 6 in
    EXPECT_NEAR(ZARR18(comp::kNozzleFirst), 6.065f, 1e-5f);

    run("BEU_CS");
    EXPECT_NEAR(array("NozActualODSS")[0], 219.1f, 1e-3f);
    EXPECT_NEAR(array("NozActualODSS")[1], 219.1f, 1e-3f);
    EXPECT_NEAR(array("NozActualIDSS")[0], 202.74f, 1e-3f);
    EXPECT_NEAR(array("NozActualODTS")[0], 114.3f, 1e-3f);
    EXPECT_NEAR(array("NozActualIDTS")[0], 97.18f, 1e-3f);
}

// The offset of a shell nozzle at 30 degrees on BEM's 24 in shell: 12 sin(30
// / 57.2966) = 5.99992 rounded up to 6 in with the sign +1; a four-pass
// channel nozzle at 180 degrees before it turns the sign to -1, and the
// offset stays -5.99992, unrounded. The fall under its edge, 12 - sqrt(144 -
// (6 + 3.3125)^2) = 4.4318 in, lengthens its projection to 4 + 4.4318 in +
// its (tube-side, class 300) flange's 3.88 in through the hub.
TEST_F(NozzleExamples, OffsetOfAnAngledNozzle) {
    const struct {
        float channel_angle, offset;
    } cases[] = {{0, 6.0f}, {180, -5.99992f}};
    for (const auto& c : cases) {
        run("BEM_CS");
        ZDIMC(slot::kTubeSide) = 4;
        ZTYP(comp::kFrontPassPartition) = 1;
        ZDIMB(comp::kNozzleFirst + 2) = c.channel_angle;
        // Nozzle 4 moves to the shell, after the channel nozzle.
        ZDIMF(comp::kNozzleFirst + 3) = 1;
        ZNO(comp::kNozzleFirst + 3) = 3;
        ZDIMB(comp::kNozzleFirst + 3) = 30;
        ZDIMH(comp::kFittingFirst + 3) = 0;
        ZDIMG(comp::kNozzleFirst + 3) = 0;
        B_NOZZLS();
        EXPECT_NEAR(ZDIMH(comp::kFittingFirst + 3), c.offset, 2e-5f) << c.channel_angle;
        if (c.offset > 0.0f) {
            EXPECT_FLOAT_EQ(ZARR19(comp::kNozzleFlange + 4), 3.88f);
            EXPECT_NEAR(ZDIMG(comp::kNozzleFirst + 3), 4.0f + 4.4318f + 3.88f, 1e-3f);
        }
    }
}

// A second tube-side outlet takes element 3 of the tube-side arrays; a
// projection given below P0 (2 in against 4 in) is raised to P0 and stands;
// a given neck length below 6 in stands.
TEST_F(NozzleExamples, ResultSlotsAndGivenLengths) {
    run("BEM_CS", item(1843, 2));
    EXPECT_FLOAT_EQ(array("NozActualODTS")[1], 6.625f);
    EXPECT_FLOAT_EQ(array("NozActualODTS")[2], 6.625f);
    EXPECT_EQ(array("NozActualODTS")[0], 0.0f);

    run("BEM_CS");
    ZDIMI(comp::kNozzleDome + 1) = 2;
    ZARR25(comp::kNozzleDome + 1) = 5;
    B_NOZZLS();
    EXPECT_FLOAT_EQ(ZDIMI(comp::kNozzleDome + 1), 4.0f);
    EXPECT_FLOAT_EQ(ZDIMG(comp::kNozzleFirst), 4.0f);
    EXPECT_FLOAT_EQ(ZARR24(comp::kNozzleDome + 1), 5.0f);
}

// The MAWP entries of an opening carry the side's test temperature as the
// host's rule takes it: none given is 70 F (the host's allowable at test
// temperature belongs to it); a given one stands.
TEST_F(NozzleExamples, OpeningMawpAtTheTestTemperature) {
    run("BEM_CS");
    EXPECT_GT(MAWP_TABLE(61, mawp::kAmbientMawp), 0.0f);
    EXPECT_EQ(MAWP_TABLE(61, mawp::kAmbientTemperature), 70.0f);
    EXPECT_EQ(MAWP_TABLE(63, mawp::kAmbientTemperature), 70.0f);
    ZDIMI(slot::kShellSide) = 60.0f;
    B_NOZZLS();
    EXPECT_EQ(MAWP_TABLE(61, mawp::kAmbientTemperature), 60.0f);
}

// The MAWP of an opening new and cold takes the allowable stress at the test
// temperature, not the strength its test wall is checked with (the yield
// under an allowable-stress code): the stress column of the cold MAWP is the
// neck's allowable at 70 F (20 C), and the cold MAWP is the host's rule at
// the host's cold allowable on the wall with its corrosion allowance added
// back. With t the wall of the design MAWP M1 = S t / (Ro - 0.4 t) (UG-27
// on the outside radius), M2 = S20 (t + c) / (Ro - 0.4 (t + c)) at most: the
// opening's pressure-area check may hold both lower (at design on its
// corroded areas, new and cold on its new ones: the next test).
//   BEM_CS (US), nozzle S1 in the SA-106 B shell (24 in, c 0.125 in): S =
//   S20 = 17,100 psi; the neck's SA-106 B at 70 F 17,100 psi (its yield
//   35,000 psi would double M2).
//   BEU_CS (SI), nozzle S1 in the SA-516 70 shell (610 mm, c 1.5 mm): S = S20
//   = 137.9 N/mm2; the neck's SA-106 B at 20 C 117.9 N/mm2.
TEST_F(NozzleExamples, OpeningMawpNewAndCold) {
    const struct {
        const char* name;
        float host_s, neck_cold, radius, corrosion;
    } cases[] = {
        {"BEM_CS", 17100.0f, 17100.0f, 12.0f, 0.125f},
        {"BEU_CS", 137.9f, 117.9f, 305.0f, 1.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        run(c.name);
        EXPECT_NEAR(MAWP_TABLE(61, mawp::kAmbientStress), c.neck_cold, c.neck_cold * 1e-3f);
        const double m1 = MAWP_TABLE(61, mawp::kDesignMawp);
        const double t = c.radius * m1 / (c.host_s + 0.4 * m1);
        const double t_new = t + c.corrosion;
        const double m2 = c.host_s * t_new / (c.radius - 0.4 * t_new);
        // The host's rule is the most the opening may show new and cold; its
        // own pressure-area check may hold it lower (never below M1 here,
        // where the cold allowable equals the design one).
        EXPECT_LE(MAWP_TABLE(61, mawp::kAmbientMawp), m2 * (1.0 + 2e-3));
        EXPECT_GE(MAWP_TABLE(61, mawp::kAmbientMawp), m1 * (1.0 - 2e-3));
    }
}

// An opening in a 2:1 ellipsoidal head (BEM_CS with its tube nozzles on
// the front head, items 1873 = 1874 = 1): the head's factor K = (2 + (D/2h)^2)
// / 6 = 1, which its record does not keep, in P = 2 S t / (K D - 2 t (K -
// 0.1)) (Appendix 1-4(c)): with the wall t = 0.3125 in, S = S20 = 20,000 psi
// of SA-516 70, D = 24 in: M1 = 12500/23.4375 = 533.3 psi; new and cold t +
// 0.125 = 0.4375 in: M2 = 17500/23.2125 = 753.9 psi (not 10 S = 200,000 psi
// of a factor K = 0), each an upper bound now that the opening's own
// pressure-area check caps its MAWP.
TEST_F(NozzleExamples, OpeningMawpInAnEllipsoidalHead) {
    run("BEM_CS", item(1873, 1) + item(1874, 1));
    // The head's rule is the most the opening may show; the opening's own
    // pressure-area check holds it lower, yet above the 250 psi design
    // pressure it was reinforced for.
    EXPECT_LE(MAWP_TABLE(63, mawp::kDesignMawp), 533.33f + 0.05f);
    EXPECT_GT(MAWP_TABLE(63, mawp::kDesignMawp), 250.0f);
    EXPECT_LE(MAWP_TABLE(63, mawp::kAmbientMawp), 753.90f + 0.05f);
    const float host[21] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 2};
    EXPECT_FLOAT_EQ(head_factors(host).K, 1.0f);
    // A torispherical head of crown radius 24 in and knuckle 2.4 in:
    // M = (3 + sqrt(10))/4 = 1.5406.
    const float tori[21] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 24, 2.4f, 0, 0};
    EXPECT_NEAR(head_factors(tori).M, 1.54057f, 1e-5f);
}

// New and cold the opening's pressure-area check (AD 2000-Merkblatt B9) is
// made on the opening as built new (c2 = 0, c1 kept) at the allowable
// stresses of the test temperature, not on its corroded areas: areas rounded
// up to whole mm2 (1 in2 = 645.16 mm2), b = sqrt((Di + sA - c1)(sA - c1)),
// lS = 1.25 sqrt((di + sS')sS') with sS' = sS - c1n, Ap0 = (Di/2 + c1)(b +
// di/2 + sS), Ap1 = (di/2 + c1n)(lS + sA'), As0 = (b + sS') sA', As1 = sS' lS,
// As2 = the chosen pad over the new b (rounded up to the increment).
//   BEM_CS (US), S1 in the 24 in SA-106 B shell: Di 23.25, sA 0.375, c1
//   0.05625, di 6.065, sS 0.28, c1n 0.035 in; pad 2.5 x 0.25 in SA-516 70;
//   S20 17,100 psi (host and neck), 20,000 psi (pad), S = 1. sA' = 0.31875,
//   sS' = 0.245; b = sqrt(23.56875 x 0.31875) = 2.7409; lS = 1.25 sqrt(6.31
//   x 0.245) = 1.5542; Ap0 = 11.68125 x 6.0534 = 70.7127, Ap1 = 3.0675 x
//   1.87295 = 5.7459, Ap = 76.4586 in2; As0 = 2.98590 x 0.31875 = 0.95325,
//   As1 = 0.38130, As2 = 2.5 x 0.25 = 0.62620 (404 mm2), As = 1.96075 in2.
//   The host is the weakest part (17,100 <= 17,100 and 20,000): p = K/S /
//   (Ap/As + 1/2) = 17100 / (38.9946 + 0.5) = 432.97 psi (the corroded areas
//   at design gave 276.6 psi, which the column showed before).
//   BEU_CS (SI), S1 in the 610 mm SA-516 70 shell: Di 590, sA 10, c1 0.5,
//   di 202.74, sS 8.18, c1n 1.0225 mm (12.5 %); no pad; S20 137.895 N/mm2
//   (host, 20,000 psi), 117.9 (neck), S = 1. sA' = 9.5, sS' = 7.1575;
//   b = sqrt(599.5 x 9.5) = 75.467; lS = 1.25 sqrt(209.8975 x 7.1575) =
//   48.450; Ap0 = 295.5 x 185.017 -> 54673, Ap1 = 102.3925 x 57.950 -> 5934,
//   Ap = 60607 mm2; As0 = 82.624 x 9.5 -> 785, As1 = 346.78 -> 347. The neck
//   is weaker than the host: the sums allow (137.895 x 785 + 117.9 x 347) /
//   (60607 + 566) = 2.4384 N/mm2. Without a pad the opening is rated by the
//   wall formula too (the pass that would pad it): v = Di (As0 + K1/K As1) /
//   (sA' (2 Ap + As1 (1 - K1/K))) = 590 x 1081.41 / (9.5 x 121264.3) =
//   0.55385 on the unrounded As, p = 2 K/S v sA' / (Da - sA') = 2 x 137.895
//   x 0.55385 x 9.5 / 600.5 = 2.4165 N/mm2, the lower.
TEST_F(NozzleExamples, OpeningMawpNewAndColdOnItsNewAreas) {
    const struct {
        const char* name;
        float cold;
    } cases[] = {{"BEM_CS", 432.97f}, {"BEU_CS", 2.4165f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        run(c.name);
        EXPECT_NEAR(MAWP_TABLE(61, mawp::kAmbientMawp), c.cold, c.cold * 2e-4f);
    }
}

// The MAWP of an opening needs the host's required wall: without it the
// entries stay as they were. A host whose section was never stored
// cannot take the opening: message 101, the neck is still designed.
TEST_F(NozzleExamples, SkippedOpenings) {
    run("BEM_CS");
    EXPECT_GT(MAWP_TABLE(61, mawp::kDesignMawp), 0.0f);
    std::int64_t not_stored = 0;
    DSKIO(store::kRead, store::kFromRecord, 3, 1, not_stored);
    COMPONENT_WORKAREA(3) = 0.0f;
    DSKIO(store::kStore, store::kFromWorkarea, 3, 1, not_stored);
    MAWP_TABLE_BLOCK = {};
    B_NOZZLS();
    EXPECT_EQ(MAWP_TABLE(61, mawp::kDesignMawp), 0.0f);
    EXPECT_EQ(MAWP_TABLE(62, mawp::kDesignMawp), 0.0f);

    // Nozzle 2 moved 3 in beside nozzle 1 overlaps it: its pad goes, its MAWP
    // entries and walls stay as the first pass left them.
    run("BEM_CS");
    const float mawp62 = MAWP_TABLE(62, mawp::kDesignMawp), wall62 = ZTKS(comp::kNozzleFirst + 1);
    ZNO(comp::kNozzleFirst + 1) = ZNO(comp::kNozzleFirst);
    ZDIMB(comp::kNozzleFirst + 1) = ZDIMB(comp::kNozzleFirst);
    ZDIMA(comp::kNozzleFirst + 1) = ZDIMA(comp::kNozzleFirst) + 3.0f;  // 3 in apart, centre to centre
    ZMAT(comp::kNozzlePad + 2) = 1109;
    MAWP_TABLE(62, mawp::kDesignMawp) = 1;
    B_NOZZLS();
    EXPECT_EQ(ZMAT(comp::kNozzlePad + 2), 0.0f);
    EXPECT_EQ(MAWP_TABLE(62, mawp::kDesignMawp), 1.0f);
    EXPECT_EQ(ZTKS(comp::kNozzleFirst + 1), wall62);
    EXPECT_GT(mawp62, 0.0f);

    run("BEM_CS");
    ZDIMF(comp::kNozzleFirst) = 117;
    ZMAT(comp::kExpansionJoint) = 1109;
    open_results_file((folders->work + "AGAIN.ZTR").c_str());
    B_NOZZLS();
    close_results_file();
    results = read_file(folders->work + "AGAIN.ZTR");
    EXPECT_EQ(count("Message,Error; 101;61;7.0"), 1) << results;
    EXPECT_NEAR(ZARR18(comp::kNozzleFirst), 6.065f, 1e-5f);
}

}  // namespace

// An opening is rated on its neck and on the host wall at the opening as
// built, after their allowances, never raised to its design pressure: the
// neck by its wall page's rule, p = 2 K/S v t / (Da - t); the wall through
// the limit of the checks that design the opening where they ran, else by
// its own formula; a neck or wall with nothing left rates 0.
//   US: neck 6.625 in OD, K 17,100 psi (S 1, v 1); host cylinder 24 in OD.
//     sound, neck 0.12 in: 2 x 17100 x 0.12 / (6.625 - 0.12) = 630.90 psi,
//     against the limit 266 psi -> 266.
//     no limit, host 0.25 in: 17100 x 0.25 / (12 - 0.1) = 359.24 psi.
//     neck short, 0.05 in: 1710 / 6.575 = 260.08 psi below the limit 266.
//     neck gone (-0.005 in), wall gone (-0.0375 in): 0.
//   SI: neck 168.3 mm OD, K 117.9 N/mm2; host 610 mm OD, S 137.9 N/mm2.
//     sound, neck 3.2 mm: 754.56 / (168.3 - 3.2) = 4.5703, limit 1.892 -> 1.892.
//     no limit, host 8 mm: 1103.2 / (305 - 3.2) = 3.6554.
//     neck short, 0.4 mm: 94.32 / 167.9 = 0.56176.
//     AD 2000 neck, K 235, S 1.5, v 0.85, 3.2 mm: 2 x 156.667 x 0.85 x 3.2
//     / 165.1 = 5.1621, limit 10 -> 5.1621.
//     neck gone, wall gone: 0.
TEST(OpeningRating, NeckAndWallAsBuilt) {
    const struct {
        const char* what;
        float neck_od, neck_s, host_od, host_s, neck, wall, limit, mawp;
        WallMawpCheck governing;  // the check giving it (the limit a pressure-area check's)
        float safety = 0, efficiency = 0;  // 0: the record holds none (1 taken)
    } cases[] = {
        {"US sound", 6.625f, 17100, 24, 17100, 0.12f, 0.25f, 266, 266, WallMawpCheck::kPressureArea},
        {"US no area check", 6.625f, 17100, 24, 17100, 0.12f, 0.25f, 0, 359.24f, WallMawpCheck::kHostWall},
        {"US neck short", 6.625f, 17100, 24, 17100, 0.05f, 0.25f, 266, 260.08f, WallMawpCheck::kNeck},
        {"US neck gone", 6.625f, 17100, 24, 17100, -0.005f, 0.25f, 266, 0, WallMawpCheck::kNone},
        {"US wall gone", 6.625f, 17100, 24, 17100, 0.12f, -0.0375f, 266, 0, WallMawpCheck::kNone},
        {"SI sound", 168.3f, 117.9f, 610, 137.9f, 3.2f, 8, 1.892f, 1.892f, WallMawpCheck::kPressureArea},
        {"SI no area check", 168.3f, 117.9f, 610, 137.9f, 3.2f, 8, 0, 3.6554f, WallMawpCheck::kHostWall},
        {"SI neck short", 168.3f, 117.9f, 610, 137.9f, 0.4f, 8, 1.892f, 0.56176f, WallMawpCheck::kNeck},
        {"SI neck S 1.5 v 0.85", 168.3f, 235, 610, 137.9f, 3.2f, 8, 10, 5.1621f, WallMawpCheck::kNeck, 1.5f, 0.85f},
        {"SI neck gone", 168.3f, 117.9f, 610, 137.9f, -0.13f, 8, 1.892f, 0, WallMawpCheck::kNone},
        {"SI wall gone", 168.3f, 117.9f, 610, 137.9f, 3.2f, -1, 1.892f, 0, WallMawpCheck::kNone},
    };
    for (const auto& c : cases) {
        float host[120] = {}, own[120] = {};
        host[4] = c.host_od;  // word 5, outside diameter; word 15 (0) a cylinder
        own[4] = c.neck_od;
        own[29] = c.safety;     // word 30, the safety factor the neck's page took
        own[1] = c.efficiency;  // word 2, its weld factor
        WallMawpCheck governing = WallMawpCheck::kNone;
        EXPECT_NEAR(opening_rating(c.neck, c.wall, c.neck_s, c.host_s, c.limit, host, own,
                                   WallMawpCheck::kPressureArea, &governing),
                    c.mawp, c.mawp * 1e-4f + 1e-6f)
            << c.what;
        EXPECT_EQ(governing, c.governing) << c.what;
    }
    // The walls after their allowances, the neck's c1 the one its page took
    // (a pipe's from the tolerance table, no fixed 12.5 %): a neck of 0.28 in
    // with c1 0.028 and corrosion 0.25 in keeps 0.002 in (0.252 new); the
    // host 0.25 in, c1 0.0375, c2 0.25 keeps -0.0375 in (0.2125 new).
    float host[120] = {}, own[120] = {};
    own[3] = 0.28f, own[12] = 0.25f, own[31] = 0.028f;
    host[3] = 0.25f, host[12] = 0.25f, host[31] = 0.0375f;
    const OpeningWalls walls = opening_walls(host, own);
    EXPECT_NEAR(walls.neck, 0.002f, 1e-6f);
    EXPECT_NEAR(walls.neck_new, 0.252f, 1e-6f);
    EXPECT_NEAR(walls.host, -0.0375f, 1e-6f);
    EXPECT_NEAR(walls.host_new, 0.2125f, 1e-6f);
    own[31] = -1.0f;  // a tolerance switched off takes none
    EXPECT_NEAR(opening_walls(host, own).neck, 0.03f, 1e-6f);
}

// BEM_CS with 1/4 in tube-side corrosion and 1/2 in head cylinders: the
// tube nozzles' 6.625 x 0.28 in SA-106 B necks keep 0.28 - 0.035 (c1, 12.5 %
// of the wall by the tolerance table) - 0.25 = -0.005 in:
// they rate 0 (no longer the 266 psi of the head wall with the neck raised to
// the head's required wall, nor the design pressure), flagged for the list;
// the shell nozzles keep their rating.
TEST_F(NozzleExamples, OpeningWithNothingLeftRatesNothing) {
    run("BEM_CS", item(14, 0.25f) + item(481, 0.5f) + item(506, 0.5f));
    for (int o : {63, 64}) {
        EXPECT_EQ(MAWP_TABLE(o, mawp::kDesignMawp), 0.0f) << o;
        EXPECT_TRUE(mawp_rates_nothing(o)) << o;
    }
    EXPECT_NEAR(MAWP_TABLE(61, mawp::kDesignMawp), 276.6f, 0.05f);
    EXPECT_FALSE(mawp_rates_nothing(61));
}

// The wall formula with the opening's weakening factor v decides whether an
// opening gets a pad (its first pass), so it rates an opening without one
// too: the largest p at which t = D' p / (k K/S v + p) + c1 + c2, rounded up
// to the increment, stays within the built wall: p = k K/S v s' / (D' - s')
// with s' the wall (as a multiple of the increment) less c1 + c2, k 20 for
// bar against N/mm2, so the pressure in K's unit is a tenth of it.
//   US: D' 32 in, sA 0.5 in, c1 + c2 0.144685 in, K 20,000 psi, S 1,
//     v 0.491307, 1/16 in: s' 0.355315, 20 x 20000 x 0.491307 x 0.355315 /
//     31.644685 / 10 = 220.661 psi.
//   SI: D' 610 mm, sA 10 mm, c1 + c2 2 mm, K 137.9, S 1, v 0.509164, 1 mm:
//     2758 x 0.509164 x 8 / 602 / 10 = 1.86614 N/mm2; a wall of 10.4 mm
//     counts as 10 (its requirement rounded up to 11 would pad it): the same;
//     AD 2000, K 235, S 1.5, v 0.5: 20 x 156.667 x 0.5 x 8 / 602 / 10 =
//     2.08195 N/mm2.
TEST(OpeningWallLimit, TheFormulaThatPadsAnOpeningSolvedForThePressure) {
    const struct {
        const char* what;
        float diameter, wall, allowance, strength, safety, v, increment, p;
    } cases[] = {
        {"US", 32, 0.5f, 0.144685f, 20000, 1, 0.491307f, 0.0625f, 220.661f},
        {"SI", 610, 10, 2, 137.9f, 1, 0.509164f, 1, 1.86614f},
        {"SI wall between increments", 610, 10.4f, 2, 137.9f, 1, 0.509164f, 1, 1.86614f},
        {"SI S 1.5", 610, 10, 2, 235, 1.5f, 0.5f, 1, 2.08195f},
        {"no weakening factor", 610, 10, 2, 137.9f, 1, 0, 1, 0},
        {"nothing left", 610, 10, 10.5f, 137.9f, 1, 0.5f, 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(opening_wall_limit(c.diameter, c.wall, c.allowance, 20, c.strength, c.safety, c.v, c.increment),
                    c.p, c.p * 1e-4f + 1e-6f)
            << c.what;
}

namespace {

// The openings rated by the rule that pads them: the built wall holds while
// the wall formula, with the weakening factor of that wall, asks no more than
// it. A thicker trial wall whose larger factor asks less does not make the
// built wall hold (the remedy then takes that trial wall).
//   AEP_CS (US), S1 (8.625 x 0.322 in SA-106 B) in the 32 in x 0.5 in
//   SA-516 70 shell, no pad: Di 31, c1 0.019685 (0.5 mm), c2 0.125, c1n
//   0.04025 in (12.5 %), K 20,000, K1 17,100 psi, S 1. sA' 0.355315, sS'
//   0.15675, di 7.981; b = sqrt(31.355315 x 0.355315) = 3.33782; lS = 1.25
//   sqrt(8.13775 x 0.15675) = 1.41178; Ap0 = 15.644685 x 7.65032 -> 119.688,
//   Ap1 = 4.15575 x 1.76709 -> 7.3439, Ap = 127.032 in2 (whole mm2); As0 =
//   3.49457 x 0.355315 = 1.24167, As1 = 0.22130 in2; v = 31 (1.24167 + 0.855
//   x 0.22130) / (0.355315 (254.064 + 0.0321)) = 0.491307; p = 2 x 20000 x
//   0.491307 x 0.355315 / 31.644685 = 220.66 psi. Above it the built wall
//   asks 0.5625 in; the pass at sA 0.5625 (v 0.497883) would ask no more than
//   0.5 in up to 223.61 psi, but that is the thicker wall's factor: between
//   220.66 and 223.61 psi the built 0.5 in wall fails its own formula, and
//   the opening is rated at 220.66 psi (it read 223.61). New and cold (c2 0):
//   sA' 0.480315, sS' 0.28175, v 0.580288, p = 2 x 20000 x 0.580288 x
//   0.480315 / 31.519685 = 353.71 psi.
//   BEU_CS (SI), S1 (219.1 x 8.18 mm) in the 610 x 10 mm shell: Di 590, c1
//   0.5, c2 1.5, c1n 1.0225 mm, K 137.9, K1 117.9: sA' 8, sS' 5.6575; b =
//   69.1665, lS = 42.9209; Ap0 = 297 x 178.7165 -> 53079, Ap1 = 103.8925 x
//   50.9209 -> 5291; As0 = 74.824 x 8 = 598.59, As1 = 242.82; v = 590 x
//   806.20 / (8 x 116775.2) = 0.509164; p = 2 x 137.9 x 0.509164 x 8 / 602 =
//   1.8661 N/mm2: above it the pass at sA 11 mm asks 11 mm too, so the first
//   pass decides here (runs at 18.65 bar leave S1 bare, at 18.7 bar pad it).
TEST_F(NozzleExamples, OpeningRatedByTheWallFormulaThatPadsIt) {
    const struct {
        const char* name;
        float design, cold;
    } cases[] = {{"AEP_CS", 220.66f, 353.71f}, {"BEU_CS", 1.8661f, 2.4165f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        run(c.name);
        EXPECT_NEAR(MAWP_TABLE(61, mawp::kDesignMawp), c.design, c.design * 2e-4f);
        EXPECT_NEAR(MAWP_TABLE(61, mawp::kAmbientMawp), c.cold, c.cold * 2e-4f);
    }
}

// A pipe neck is rated with the tolerance its wall page takes from the
// tolerance table (seamless pipe: 10 % up to 130 mm outside diameter, 12.5 %
// to 320 mm, 15 % for a wall at most 0.05 D at 320-660 mm), by its page's
// rule p = 2 K/S v (s - c1 - c2) / (Da - (s - c1 - c2)), K1 117.9 N/mm2
// (17,100 psi), S 1, v 1; the neck governs each opening below.
//   BEU_CS, tube side 34 bar, c2 6 mm: T1 114.3 x 8.56 mm, c1 0.856: net
//     1.704, 2 x 117.9 x 1.704 / 112.596 = 3.5686 N/mm2 (0.875 x 8.56 - 6 =
//     1.49 gave 3.106, below the 3.4 design, where the neck page holds).
//   BEU_CS, shell 1219 x 40 mm, c2 3 mm, S1 406.4 x 6.35 mm (6.35 <= 0.05 x
//     406.4): c1 0.9525, net 2.3975, 565.33 / 404.0025 = 1.3993 N/mm2.
//   BEU_CS, tube side c2 3.2 mm, T1 88.9 x 5.49 mm: c1 0.549, net 1.741,
//     410.53 / 87.159 = 4.7101 N/mm2.
//   BEM_CS (US), T1 4.5 x 0.175 in, c2 0.125 in: c1 0.0175, net 0.0325,
//     2 x 17100 x 0.0325 / 4.4675 = 248.80 psi (0.875 x 0.175 - 0.125 =
//     0.028125 gave 215.1 psi, below the 240 psi design the page holds).
TEST_F(NozzleExamples, PipeNeckRatedWithItsPageTolerance) {
    const struct {
        const char* name;
        std::string items;
        int opening;
        float mawp;
    } cases[] = {
        {"BEU_CS", item(14, 6) + item(8, 34), 63, 3.5686f},
        {"BEU_CS",
         item(454, 1219) + item(456, 40) + item(13, 3) + item(1856, 406.4f) + item(1857, 406.4f) +
             item(2046, 6.35f) + item(2047, 6.35f) + item(7, 14.5f),
         61, 1.3993f},
        {"BEU_CS", item(14, 3.2f) + item(1858, 88.9f) + item(1859, 88.9f) + item(2048, 5.49f) + item(2049, 5.49f), 63,
         4.7101f},
        {"BEM_CS", item(1858, 4.5f) + item(1859, 4.5f) + item(2048, 0.175f) + item(2049, 0.175f), 63, 248.80f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.opening));
        run(c.name, c.items);
        EXPECT_NEAR(MAWP_TABLE(c.opening, mawp::kDesignMawp), c.mawp, c.mawp * 2e-4f);
    }
}

}  // namespace
