// Reinforcement of nozzle openings by the pressure-area method of
// AD 2000-Merkblatt B9: effective lengths, areas and the weakening factor,
// the pressure-area condition with a pad, the wall and pad remedies, the pad
// chosen, and the loops that cannot end, in SI (bar and N/mm2) and US runs.
//
// The hand vessel of most cases: cylinder Da 1000 x sA 10 mm, nozzle
// da 219.1 x sS 8.18 mm, K = K1 = 220 N/mm2, S 1.5, no allowances, a long
// nozzle. Di = 980, di = 202.74, e = (1000 - 219.1)/2 = 390.45,
// b(10) = sqrt(990*10) = 99.50, lS = 1.25 sqrt(210.92*8.18) = 51.92.
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "common/component_master.h"
#include "common/run_control.h"
#include "services/message_recorder.h"
#include "nozzles/pressure_area.h"
#include "pressure_parts/cylinder_fixture.h"

using namespace cylinder_test;

namespace {

constexpr float kPsiToNmm2 = 0.006894757f;
constexpr float kInchToMm = 25.4f;
constexpr float kPadPlate = 1190;  // a plate of the tests: 220 N/mm2 at 20 C, 200 at 100 C; yield 260 at 20 C
constexpr std::int64_t kNozzle = 61;

// The two design-condition blocks, the result record and the arguments of
// one opening.
struct Opening {
    std::array<float, 100> host{}, nozzle{}, result{};
    float pad_strength = 220, projection = 0, pad_thickness = 0, pad_diameter = 0, pad_material = 0;
    float temperature = 100, zone07 = 0, zone08 = 0, pressure = 25, code_family = 0;
    std::array<float, 12> cleared{};

    float& h(int word) { return host[word - 1]; }
    float& n(int word) { return nozzle[word - 1]; }
    float& r(int word) { return result[word - 1]; }
};

// The hand vessel in the run's units: `length` per mm, `stress` per N/mm2.
Opening hand_vessel(float length = 1.0f, float stress = 1.0f) {
    Opening o;
    o.h(dcb::kThickness) = 10 * length;
    o.h(dcb::kOutsideDiameter) = 1000 * length;
    o.h(dcb::kStrength) = 220 * stress;
    o.h(dcb::kFormCode) = 1;
    o.h(dcb::kSafetyFactor) = 1.5f;
    o.h(dcb::kStrengthAtTest) = 220 * stress;
    o.h(dcb::kTestSafetyFactor) = 1.05f;
    o.n(dcb::kRequiredThickness) = 2.5f * length;
    o.n(dcb::kThickness) = 8.18f * length;
    o.n(dcb::kOutsideDiameter) = 219.1f * length;
    o.n(dcb::kStrength) = 220 * stress;
    o.n(dcb::kStrengthAtTest) = 220 * stress;
    o.pad_strength = 220 * stress;
    return o;
}

void evaluate(Opening& o) {
    auto& c = o.cleared;
    const float unused = 0;
    const std::int64_t unused_int = 0;
    B_NZREIN({.host_record = o.host.data(),
              .nozzle_record = o.nozzle.data(),
              .pad_strength_given = o.pad_strength,
              .cleared_4 = c[0],
              .inside_projection = o.projection,
              .cleared_6 = c[1],
              .cleared_7 = c[2],
              .given_pad_thickness = o.pad_thickness,
              .given_pad_diameter = o.pad_diameter,
              .pad_material = o.pad_material,
              .design_temperature = o.temperature,
              .cleared_12 = c[3],
              .cleared_13 = c[4],
              .ellipsoidal_zone = o.zone07,
              .crown_zone = o.zone08,
              .cleared_16 = c[5],
              .unused_17 = unused,
              .code_family = o.code_family,
              .pressure = o.pressure,
              .cleared_20 = c[6],
              .cleared_21 = c[7],
              .cleared_22 = c[8],
              .cleared_23 = c[9],
              .cleared_24 = c[10],
              .cleared_25 = c[11],
              .result = o.result.data(),
              .unused_27 = unused,
              .unused_28 = unused,
              .nozzle = kNozzle,
              .unused_30 = unused_int});
}

class PressureArea : public CylinderRun {
protected:
    void SetUp() override {
        CylinderRun::SetUp();
        material_record::Record pad = make_record(static_cast<int>(kPadPlate), 2);
        pad.set(4, 51);
        pad.set(5, 1);
        set_curve(pad, 146, -50, 20, 80, 180, {220, 200, 200});
        set_curve(pad, 181, -50, 20, 80, 180, {260, 240, 240});
        asme_files({pad});
        si();
        code(3);
        options();
    }
    // The reinforcement options of the standard data.
    static void options(float surcharge = 0, float no_pad = 0, float choice = 0, float minimum_pad = 0) {
        RUN_CONTROL(189) = surcharge;
        RUN_CONTROL(197) = no_pad;
        RUN_CONTROL(199) = choice;
        RUN_CONTROL(114) = minimum_pad;
        STANDARD_LENGTH_FACTOR() = 1;
        clear_message_table();
        CURRENT_COMPONENT() = static_cast<float>(kNozzle);
    }
    // Empties the results-transfer file and the message table.
    void fresh_messages() {
        close_results_file();
        write_file(results, "");
        open_results_file(results.c_str());
        clear_message_table();
    }
    int messages(int number, const char* kind = "Warning") {
        char line[64];
        std::snprintf(line, sizeof line, "Message,%s;%4d;%lld;", kind, number, static_cast<long long>(kNozzle));
        return count(line);
    }
};

// The wall remedy (s = 10: v = 0.6768, t1 = 1000*25/(20*146.67*0.6768 + 25)
// = 12.44 -> 13; s = 13: b = sqrt(993*13) = 113.6, v = 0.6529, t1 = 12.89 ->
// 13, stop) adds 3 mm over a width of 114 mm. The pad remedy lays the pad on
// the built wall of 10 mm (Ap 108711, As0 1077, As1 425; the pad 100 wide,
// b = 99.50 rounded up) and counts it once, as As2 = 100 tp: tp 3:
// 2.5*(108711/1802 + 0.5) = 152.07 > 146.67; tp 4: 2.5*(108711/1902 + 0.5)
// = 144.14 holds. The pad's 10 + 4 = 14 mm is above tA (13), so the pad's
// 4 mm is taken, the wider 114 wide: pad OD 2*114 + 219.1 -> 448. The final
// check is of that pad, credited over the 100 mm the method gives it:
// again 144.14. The same in bar under design code 3, in N/mm2 under design
// code 1, and in psi within one 1/16 in increment (the inch grid puts tA at
// 9/16 in and the pad at 3/16 in).
TEST_F(PressureArea, HandVesselAtTwentyFiveBar) {
    struct Row {
        const char* what;
        float units, code, pressure;
    };
    const std::vector<Row> rows = {
        {"SI, design code 3, 25 bar", 2, 3, 25},
        {"SI, design code 1, 2.5 N/mm2", 2, 1, 2.5f},
        {"US, design code 1, 362.59 psi", 1, 1, 2.5f / kPsiToNmm2},
    };
    for (const Row& row : rows) {
        if (row.units == 1) us();
        else si();
        code(row.code);
        options();
        const bool us_run = row.units == 1;
        const float mm = us_run ? kInchToMm : 1.0f;  // run length -> mm
        const float tolerance = us_run ? kInchToMm / 16 + 1e-3f : 1e-3f;
        Opening o = us_run ? hand_vessel(1 / kInchToMm, 1 / kPsiToNmm2) : hand_vessel();
        o.pressure = row.pressure;
        evaluate(o);
        EXPECT_NEAR(o.r(74) * mm, 13, tolerance) << row.what;  // tA
        EXPECT_NEAR(o.r(61) * mm, 3, tolerance) << row.what;   // added by the wall remedy
        EXPECT_NEAR(o.r(54) * mm, 4, tolerance) << row.what;   // pad of the pad remedy
        EXPECT_NEAR(o.r(4) * mm, 4, tolerance) << row.what;    // pad chosen
        EXPECT_EQ(o.r(56), row.pressure) << row.what;          // p as the side holds it
        if (us_run) continue;
        EXPECT_NEAR(o.r(43), 0.6529f, 1e-4f) << row.what;
        EXPECT_FLOAT_EQ(o.r(62), 114) << row.what;
        EXPECT_FLOAT_EQ(o.r(55), 100) << row.what;
        EXPECT_FLOAT_EQ(o.n(63), 114) << row.what;
        EXPECT_FLOAT_EQ(o.r(5), 448) << row.what;
        EXPECT_FLOAT_EQ(o.r(75), 10) << row.what;  // the wall under the pad, as built
        // Final check: As0 1077 (not the 12 mm of a wall with the pad in it),
        // As2 4 x 100 = 400, As 1902; load term 144.14 <= K/S 146.67.
        EXPECT_FLOAT_EQ(o.r(7), 1077) << row.what;
        EXPECT_FLOAT_EQ(o.r(11), 400) << row.what;
        EXPECT_FLOAT_EQ(o.r(68), 1902) << row.what;
        EXPECT_NEAR(o.r(69), 144.14f, 0.01f) << row.what;
        EXPECT_FLOAT_EQ(o.n(78), 342) << row.what;  // 3 x 114
        EXPECT_FLOAT_EQ(o.n(79), 400) << row.what;  // 4 x 100
        EXPECT_FLOAT_EQ(o.n(80), 456) << row.what;  // 4 x 114
        // Weld leg 2.5/0.707 = 3.54 -> 4; the pad's weld min(4, 4).
        EXPECT_FLOAT_EQ(o.r(1), 4) << row.what;
        EXPECT_FLOAT_EQ(o.r(2), 4) << row.what;
        EXPECT_EQ(count("Message,"), 0) << message_lines();
    }
}

// At 10 bar no remedy: v = (99.50 + 51.92*8.18/10 + 8.18) / (99.50 + 8.18 +
// (202.74/980)*61.92 + 101.37) = 0.6768 (equal strengths, simplified form);
// t1 = 10000/(20*146.67*0.6768 + 10) = 5.01 -> 6 <= 10. Pad check without a
// pad: Ap = 490*(99.50 + 101.37 + 8.18) -> 102435, + 101.37*61.92 -> 6277,
// = 108711 (the sums round apart by 1); As0 = 107.68*10 -> 1077, As1 =
// 8.18*51.92 -> 425; load term 1*(108711/1502 + 0.5) = 72.88 <= 146.67.
// In psi the same figures, areas to 1 mm2 (108711 mm2 = 168.50 in2, not 169).
TEST_F(PressureArea, NoRemedyAtTenBar) {
    struct Row {
        const char* what;
        float units, code, pressure, tA_mm, reach_mm;
    };
    const std::vector<Row> rows = {
        {"SI, design code 3, 10 bar", 2, 3, 10, 6, 390.45f},
        // 0.197 in -> 1/4 in; the zone 39.370 in -> 39.375, e = (39.375 - 8.626)/2 in
        {"US, design code 1, 145.04 psi", 1, 1, 1 / kPsiToNmm2, kInchToMm / 4, 390.51f},
    };
    for (const Row& row : rows) {
        const bool us_run = row.units == 1;
        if (us_run) us();
        else si();
        code(row.code);
        options();
        const float mm = us_run ? kInchToMm : 1.0f, mm2 = mm * mm;
        Opening o = us_run ? hand_vessel(1 / kInchToMm, 1 / kPsiToNmm2) : hand_vessel();
        o.pressure = row.pressure;
        evaluate(o);
        EXPECT_NEAR(o.r(43), 0.6768f, 1e-4f) << row.what;
        EXPECT_NEAR(o.r(59) * mm, 5.012f, 2e-3f) << row.what;
        EXPECT_NEAR(o.r(74) * mm, row.tA_mm, 1e-3f) << row.what;
        EXPECT_NEAR(o.r(69) / o.r(70), 72.88f / 146.67f, 1e-4f) << row.what;
        EXPECT_NEAR(o.r(10) * mm2, 108711, 0.5f) << row.what;
        EXPECT_NEAR(o.r(7) * mm2, 1077, 0.05f) << row.what;
        EXPECT_NEAR(o.r(8) * mm2, 425, 0.05f) << row.what;
        EXPECT_NEAR(o.r(40) * mm, 99.50f, 0.01f) << row.what;
        EXPECT_NEAR(o.r(77) * mm, row.reach_mm, 0.01f) << row.what;
        EXPECT_NEAR(o.r(28) * mm, 51.92f, 0.01f) << row.what;
        for (int word : {2, 4, 5, 47, 48, 54, 55, 61, 62}) EXPECT_EQ(o.r(word), 0) << row.what << " word " << word;
        for (int word : {63, 78, 79, 80}) EXPECT_EQ(o.n(word), 0) << row.what << " nozzle word " << word;
        if (us_run) continue;
        EXPECT_NEAR(o.r(69), 72.88f, 0.01f);
        EXPECT_NEAR(o.r(70), 146.67f, 0.01f);
        EXPECT_FLOAT_EQ(o.r(68), 1502);
        EXPECT_FLOAT_EQ(o.r(39), 1000);  // D' = Da
        EXPECT_FLOAT_EQ(o.r(46), 980);
        EXPECT_FLOAT_EQ(o.r(76), 20);
        EXPECT_FLOAT_EQ(o.r(79), 0);
        EXPECT_NEAR(o.r(12), 202.74f, 1e-3f);
        EXPECT_NEAR(o.r(41), 0.01f, 1e-6f);
        EXPECT_NEAR(o.r(42), 0.20274f, 1e-5f);
    }
}

// A wall eaten by its allowances fails the opening, whatever the areas add
// up to: the 10 bar hand vessel (sA 10 mm, c1 0) with a corrosion allowance
// c2 on host and nozzle. The host wall left is sA - c1 - c2:
// | c2 mm (in)        | sA - c1 - c2 mm | verdict (word 9) | message 2100 |
// | 0                 | 10              | holds, 1         | no           |
// | 10 (0.3937)       | 0               | fails, -1        | yes          |
// | 10.5 (0.4134)     | -0.5            | fails, -1        | yes          |
// in SI under design code 3 (10 bar) and in US under design code 1
// (145.04 psi, lengths / 25.4).
TEST_F(PressureArea, WallLeftWithNothingAfterItsAllowancesFails) {
    struct Row {
        float c2_mm, net_mm, verdict;
        int message;
    };
    const Row rows[] = {{0.0f, 10.0f, 1.0f, 0}, {10.0f, 0.0f, -1.0f, 1}, {10.5f, -0.5f, -1.0f, 1}};
    for (const bool us_run : {false, true}) {
        for (const Row& row : rows) {
            if (us_run) us();
            else si();
            code(us_run ? 1.0f : 3.0f);
            options();
            fresh_messages();
            const float mm = us_run ? kInchToMm : 1.0f;
            Opening o = us_run ? hand_vessel(1 / kInchToMm, 1 / kPsiToNmm2) : hand_vessel();
            o.pressure = us_run ? 1 / kPsiToNmm2 : 10.0f;
            o.h(dcb::kCorrosion) = row.c2_mm / mm;
            evaluate(o);
            EXPECT_EQ(o.r(9), row.verdict) << us_run << " " << row.c2_mm;
            EXPECT_NEAR(o.r(14) * mm, row.net_mm, 1e-3f) << us_run << " " << row.c2_mm;
            EXPECT_EQ(messages(2100), row.message) << us_run << " " << row.c2_mm;
        }
    }
}

// B_FCWIDTH with allowances (host c1 0.5, c2 1, nozzle c1 0.4) at b 99.5:
// sS' = 6.78, sA' = 8.5, lS = 1.25 sqrt(209.52*6.78) = 47.11;
// Ap0 = 491.5*(99.5 + 101.37 + 8.18) -> 102749, Ap1 = 102.77*55.61 -> 5716;
// As0 = 106.28*8.5 = 903.38, As1 = 6.78*47.11 = 319.42.
// Simplified v = (99.5 + 47.11*6.78/8.5 + 6.78)/(99.5 + 6.78 + 0.20688*55.61
// + 101.37) = 0.6564; general v = 980*(903.38 + 319.42)/(8.5*2*108465) =
// 0.6499. A sphere (factor 1: lS = 37.69) of Di 980: Arcl = 2*99.5 + 202.74 +
// 13.56 = 415.3, Ap0 = 0.25*980*415.3 -> 101749, v = 0.6277; with K1 300
// the general form, 980*(903.38 + 1.3636*255.54)/(8.5*(2*106496 + 255.54 -
// 348.46)) = 0.6779.
TEST_F(PressureArea, EffectiveLengthsAreasAndWeakeningFactor) {
    struct Row {
        const char* what;
        std::int64_t sphere;
        float k1, nozzle_length, projection;
        float v, ap0, ap1, as1, ls_used_projection;
    };
    const std::vector<Row> rows = {
        {"equal strengths", 0, 220, 0, 0, 0.6564f, 102749, 5716, 319.42f, 0},
        {"K1 0.0009 above K: simplified", 0, 220.0009f, 0, 0, 0.6564f, 102749, 5716, 319.42f, 0},
        {"K1 0.001 above K: general", 0, 220.001f, 0, 0, 0.6499f, 102749, 5716, 319.42f, 0},
        // Projection 40 cut to 47.11/2 = 23.56; As1 + (23.56 + 8.5)*6.78 = 536.76;
        // the simplified v has no As1 in it.
        {"inside projection", 0, 220, 0, 40, 0.6564f, 102749, 5716, 536.76f, 23.556f},
        // Nozzle 30 long: Ap1 = 102.77*38.5 -> 3957, projection cut to 15,
        // As1 = 6.78*30 + (15 + 8.5)*6.78 = 362.73;
        // v = (99.5 + 30*6.78/8.5 + 6.78)/(106.28 + 0.20688*38.5 + 101.37) = 0.6039.
        {"short nozzle", 0, 220, 30, 40, 0.6039f, 102749, 3957, 362.73f, 15},
        {"sphere", 1, 220, 0, 0, 0.6277f, 101749, 4747, 255.54f, 0},
        {"sphere, stronger nozzle", 1, 300, 0, 0, 0.6779f, 101749, 4747, 255.54f, 0},
    };
    for (const Row& row : rows) {
        ZDIMG(kNozzle) = row.nozzle_length;
        float v = 0, ap0 = 0, ap1 = 0, ap = 0, as0 = 0, as1 = 0, ls = 0, arc = -1, projection = row.projection;
        const float unused = 0;
        B_FCWIDTH({.sphere = row.sphere,
                   .strength_host = 220.0f,
                   .strength_nozzle = row.k1,
                   .nozzle_thickness = 8.18f,
                   .host_thickness = 10.0f,
                   .host_inside_diameter = 980.0f,
                   .nozzle_inside_diameter = 202.74f,
                   .host_length = 99.5f,
                   .host_tolerance = 0.5f,
                   .corrosion = 1.0f,
                   .nozzle_tolerance = 0.4f,
                   .unused_12 = unused,
                   .weakening = v,
                   .area_p0 = ap0,
                   .area_p1 = ap1,
                   .area_p = ap,
                   .area_s0 = as0,
                   .area_s1 = as1,
                   .nozzle_length = ls,
                   .inside_projection = projection,
                   .arc_length = arc,
                   .nozzle = kNozzle});
        EXPECT_NEAR(v, row.v, 1e-4f) << row.what;
        EXPECT_FLOAT_EQ(ap0, row.ap0) << row.what;
        EXPECT_FLOAT_EQ(ap1, row.ap1) << row.what;
        EXPECT_FLOAT_EQ(ap, row.ap0 + row.ap1) << row.what;
        EXPECT_NEAR(as0, 903.38f, 0.01f) << row.what;
        EXPECT_NEAR(as1, row.as1, 0.02f) << row.what;
        EXPECT_NEAR(ls, row.sphere == 1 ? 37.69f : 47.113f, 1e-3f) << row.what;  // before the nozzle's length
        EXPECT_NEAR(projection, row.ls_used_projection, 1e-3f) << row.what;
        EXPECT_NEAR(arc, row.sphere == 1 ? 415.3f : 0.0f, 1e-3f) << row.what;
    }
    ZDIMG(kNozzle) = 0;
}

// B_FCCALC on round figures: Ap0 9999.2 -> 10000, Ap1 1000, As0 200, As1 50,
// pad 10 x 5 = 50, so A = 300; K = K1 = 150, S 1.5 (K/S 100).
TEST_F(PressureArea, PressureAreaConditionWithAPad) {
    struct Row {
        const char* what;
        float width_override, k_pad, surcharge, p, p_test;
        std::int64_t no_pad, flag;
        float area_s2, area_p, load_term, capacity_sum;
    };
    const std::vector<Row> rows = {
        // host weakest: 2*(11000/300 + 0.5) = 74.33 <= 100
        {"holds, p 20", 0, 150, 1, 20, 0, 0, 0, 50, 11000, 74.33f, 0},
        // 3*(11000/300 + 0.5) = 111.5 > 100
        {"fails, p 30", 0, 150, 1, 30, 0, 0, -1, 50, 11000, 111.5f, 0},
        // a 20 wide pad: As2 100, 3*(11000/350 + 0.5) = 95.79
        {"wider pad holds, p 30", 20, 150, 1, 30, 0, 0, 0, 100, 11000, 95.79f, 0},
        // Ap 11000*1.1 = 12100: 2*(12100/300 + 0.5) = 81.67
        {"surcharge 10 %", 0, 150, 1.1f, 20, 0, 0, 0, 50, 12100, 81.67f, 0},
        // Kpad 120 < K: capacities (100 - 1)*200 + (100 - 1)*50 + (80 - 1)*50
        // = 19800 + 4950 + 3950 = 28700 >= 2*11000
        {"weaker pad, capacities hold", 0, 120, 1, 20, 0, 0, 0, 50, 11000, 0, 28700},
        // (98.5*200 = 19700) + 4925 + (78.5*50 = 3925) = 28550 < 3*11000
        {"weaker pad, capacities fail", 0, 120, 1, 30, 0, 0, -1, 50, 11000, 0, 28550},
        // no pad allowed: As2 0 and no pad term, 19800 + 4950 = 24750
        {"no pad allowed", 0, 120, 1, 20, 0, 1, 0, 0, 11000, 0, 24750},
        // test: K20/S' = 150/1.05 = 142.86 < 4*(11000/300 + 0.5) = 148.67
        {"test condition fails", 0, 150, 1, 20, 40, 0, -1, 50, 11000, 74.33f, 0},
    };
    for (const Row& row : rows) {
        std::array<float, 100> nozzle{};
        float as0 = 0, as1 = 0, as2 = 0, total = 0, load = 0, ratio = 0, c0 = 0, c1 = 0, c2 = 0, sum = 0, pl = 0,
              ap = 0;
        std::int64_t flag = 7;
        const std::int64_t unused = 0;
        const float none = 0, k = 150, s = 1.5f, s_test = 1.05f;
        B_FCCALC({.pad_width = 10,
                  .pad_thickness = 5,
                  .area_p0 = 9999.2f,
                  .area_p1 = 1000,
                  .surcharge_factor = row.surcharge,
                  .area_s0_in = 200,
                  .area_s1_in = 50,
                  .area_s0 = as0,
                  .area_s1 = as1,
                  .area_s2 = as2,
                  .area_total = total,
                  .load_term = load,
                  .strength_ratio = ratio,
                  .capacity_host = c0,
                  .capacity_nozzle = c1,
                  .capacity_pad = c2,
                  .capacity_sum = sum,
                  .pressure_load = pl,
                  .no_pad = row.no_pad,
                  .strength_nozzle = k,
                  .strength_host = k,
                  .strength_pad = row.k_pad,
                  .pressure = row.p,
                  .safety = s,
                  .unused_25 = unused,
                  .pad_width_override = row.width_override,
                  .given_pad_thickness = none,
                  .strength_nozzle_20 = k,
                  .strength_host_20 = k,
                  .strength_pad_20 = row.k_pad,
                  .test_pressure = row.p_test,
                  .test_safety = s_test,
                  .result_flag = flag,
                  .area_p_surcharged = ap,
                  .nozzle_record = nozzle.data()});
        EXPECT_EQ(flag, row.flag) << row.what;
        EXPECT_FLOAT_EQ(as2, row.area_s2) << row.what;
        EXPECT_FLOAT_EQ(total, 250 + row.area_s2) << row.what;
        EXPECT_FLOAT_EQ(ap, row.area_p) << row.what;
        EXPECT_NEAR(ratio, 100, 1e-3f) << row.what;
        EXPECT_FLOAT_EQ(pl, std::ceil(row.p / 10 * row.area_p)) << row.what;
        if (row.load_term > 0) {
            EXPECT_NEAR(load, row.load_term, 0.01f) << row.what;
        }
        if (row.capacity_sum > 0) {
            EXPECT_FLOAT_EQ(sum, row.capacity_sum) << row.what;
        }
        EXPECT_FLOAT_EQ(nozzle[63], 10000) << row.what;  // word 64, Ap0 rounded
        EXPECT_FLOAT_EQ(nozzle[64], 1000) << row.what;
        if (row.p_test > 0) {
            // Test figures, words 56-62: (142.86 - 2)*200 -> 28172, *50 -> 7043
            // twice; sum 42258; 4*11000; load term; K20/S'.
            const std::vector<float> expected = {28172, 7043, 7043, 42258, 44000, 148.67f, 142.86f};
            for (int w = 56; w <= 62; ++w) EXPECT_NEAR(nozzle[w - 1], expected[w - 56], 0.01f) << "word " << w;
        }
    }
}

// Pad chosen at 25 bar (remedies: wall +3 mm x 114, pad 4 mm x 100), with
// the options of the standard data and a given pad; nozzle's required wall
// 2.5 (weld leg 4) unless a row says otherwise.
TEST_F(PressureArea, PadChosen) {
    struct Row {
        const char* what;
        float pressure, choice, minimum, no_pad, given_t, given_od, required;
        float chosen, width, pad_od, weld, pad_weld;
        int below_wall, below_pad, no_pad_message;
    };
    const std::vector<Row> rows = {
        // 14 mm of the pad's host above tA 13: the pad's 4 mm, 114 wide
        {"automatic", 25, 0, 0, 0, 0, 0, 2.5f, 4, 114, 448, 4, 4, 0, 0, 0},
        // 3 x 114 = 342 < 4 x 100 = 400
        {"option 1, the wall's", 25, 1, 0, 0, 0, 0, 2.5f, 3, 114, 448, 4, 3, 0, 1, 0},
        // 2*100 + 219.1 = 419.1 -> 420; 4 x 100 = 400 >= 342
        {"option 2, the pad's", 25, 2, 0, 0, 0, 0, 2.5f, 4, 100, 420, 4, 4, 0, 0, 0},
        {"minimum pad 6 mm", 25, 0, 6, 0, 0, 0, 2.5f, 6, 114, 448, 4, 4, 0, 0, 0},
        // (500 - 219.1)/2 = 140.45 wide; 5 x 140.45 -> 703 >= 342 and 400
        {"given 5 x 500", 25, 0, 0, 0, 5, 500, 2.5f, 5, 140.45f, 500, 4, 4, 0, 0, 0},
        // 2 x 40.45 -> 81, below 342 and 400
        {"given 2 x 300", 25, 0, 0, 0, 2, 300, 2.5f, 2, 40.45f, 300, 4, 2, 1, 1, 0},
        {"given pad, no remedy needed", 10, 0, 0, 0, 5, 500, 2.5f, 5, 140.45f, 500, 4, 0, 0, 0, 0},
        // 7/0.707 = 9.9 -> 10, at most sS 8.18
        {"weld leg at most the nozzle wall", 25, 0, 0, 0, 0, 0, 7, 4, 114, 448, 8.18f, 4, 0, 0, 0},
        // No pad: the pad remedy thickens the host alone (3 mm); nothing is
        // chosen, so both remedies are above it.
        {"no pad allowed", 25, 0, 0, 1, 0, 0, 2.5f, 0, 114, 0, 4, 0, 1, 1, 1},
    };
    for (const Row& row : rows) {
        options(0, row.no_pad, row.choice, row.minimum);
        Opening o = hand_vessel();
        o.pressure = row.pressure;
        o.pad_thickness = row.given_t;
        o.pad_diameter = row.given_od;
        o.n(dcb::kRequiredThickness) = row.required;
        evaluate(o);
        EXPECT_FLOAT_EQ(o.r(4), row.chosen) << row.what;
        EXPECT_NEAR(o.n(63), row.width, 1e-3f) << row.what;
        EXPECT_FLOAT_EQ(o.r(5), row.pad_od) << row.what;
        EXPECT_FLOAT_EQ(o.r(1), row.weld) << row.what;
        EXPECT_FLOAT_EQ(o.r(2), row.pad_weld) << row.what;
        EXPECT_EQ(messages(332), row.below_wall) << row.what << "\n" << message_lines();
        EXPECT_EQ(messages(333), row.below_pad) << row.what;
        EXPECT_EQ(messages(39), row.no_pad_message) << row.what;
        if (row.no_pad == 1) {
            EXPECT_FLOAT_EQ(o.r(54), 3) << row.what;
        }
        fresh_messages();
    }
}

// Design code 1, SI: 1 N/mm2 design, 3 N/mm2 test pressure, the host's test
// strength and factor as its block gives them (220, S' 1.05: K20/S' =
// 209.52), pad strength looked up: the allowable 200 at 100 C for the design,
// the yield strength 260 at 20 C for the test (the allowable, 220, would be
// checked at test with a factor on it a second time). The pad (260) and the
// nozzle (220) are not weaker than the host (220), so the host's condition
// holds as before.
// Wall: s 10: t2 = 1000*30/(20*209.52*0.6768 + 30) = 10.47 -> 11; s 11:
// b = sqrt(991*11) = 104.4, v = 0.6661, t2 = 10.63 -> 11, stop; t1 = 5.09.
// Pad on the built 10 mm wall, 100 wide: tp 0 fails the test
// (3*(108711/1502 + 0.5) = 218.6 > 209.52); tp 1: 3*(108711/1602 + 0.5) =
// 205.08 holds. The pad's host 11 is not above tA 11, so the wall's 1 mm is
// taken, 105 wide, pad OD 210 + 219.1 -> 430; the final check of that pad,
// credited 100 wide, is the same 205.08 <= 209.52.
TEST_F(PressureArea, TestPressureGovernsTheWall) {
    code(1);
    options();
    Opening o = hand_vessel();
    o.pressure = 1.0f;
    o.n(dcb::kTestPressure) = 3.0f;
    o.pad_strength = 0;
    o.pad_material = kPadPlate;
    evaluate(o);
    EXPECT_FLOAT_EQ(o.r(74), 11);
    EXPECT_NEAR(o.r(78), 10.633f, 2e-3f);
    EXPECT_NEAR(o.r(59), 5.092f, 2e-3f);
    EXPECT_FLOAT_EQ(o.r(61), 1);
    EXPECT_FLOAT_EQ(o.r(54), 1);
    EXPECT_FLOAT_EQ(o.r(4), 1);
    EXPECT_FLOAT_EQ(o.n(63), 105);
    EXPECT_FLOAT_EQ(o.r(5), 430);
    EXPECT_FLOAT_EQ(o.r(32), 200);  // pad at 100 C
    EXPECT_FLOAT_EQ(o.r(31), kPadPlate);
    EXPECT_FLOAT_EQ(o.n(51), 220);
    EXPECT_FLOAT_EQ(o.n(52), 260);  // pad at 20 C: its yield strength
    EXPECT_FLOAT_EQ(o.n(53), 220);
    EXPECT_FLOAT_EQ(o.n(54), 3.0f);  // test pressure as the side holds it
    EXPECT_FLOAT_EQ(o.n(55), 1.05f);
    EXPECT_NEAR(o.n(61), 205.08f, 0.01f);
    EXPECT_NEAR(o.n(62), 209.52f, 0.01f);
}

// Spherical and dished ends are spheres of their crown radius R: D' =
// 2(R + sA), factor 40, Di = R; message 45 when da exceeds 0.6 Da truncated
// (0.6*1000.9 = 600.54 -> 600).
TEST_F(PressureArea, SphericalHosts) {
    struct Row {
        float shape, nozzle_od;
        int message45;
    };
    const std::vector<Row> rows = {{2, 600.4f, 1}, {3, 600.4f, 1}, {7, 600.4f, 1}, {7, 600.0f, 0}, {1, 600.4f, 0}};
    for (const Row& row : rows) {
        options();
        Opening o = hand_vessel();
        o.h(dcb::kOutsideDiameter) = 1000.9f;
        o.h(dcb::kFormCode) = row.shape;
        o.h(18) = 900;  // crown radius
        o.n(dcb::kOutsideDiameter) = row.nozzle_od;
        o.pressure = 10;
        evaluate(o);
        const bool sphere = row.shape != 1;
        EXPECT_EQ(messages(45), row.message45) << row.shape << " " << row.nozzle_od;
        EXPECT_FLOAT_EQ(o.r(79), sphere ? 1 : 0);
        EXPECT_FLOAT_EQ(o.r(76), sphere ? 40 : 20);
        EXPECT_FLOAT_EQ(o.r(39), sphere ? 1820 : 1000.9f);
        EXPECT_NEAR(o.r(46), sphere ? 900 : 980.9f, 1e-3f);
        fresh_messages();
    }
}

// Loops that cannot settle. The wall remedy of K 100 N/mm2 at 100 bar in a
// zone of 0.8 Da (e = (800 - 219.1)/2 = 290.45) swings between 94 (b cut to
// e: v 0.7047, t1 = 100000/(20*66.67*0.7047 + 100) = 96.2 -> 97) and 97
// (3*97 > e, message 223, b = sqrt(1077*97) = 323.2: v 0.7243, t1 = 93.8 ->
// 94) and stops after 22 evaluations with those of s 97. A pad cannot help
// a host whose K/S is at or below p/20 (146.67 <= 2934/20) or without
// strength: the pad remedy stops at once; at 2900 bar it stops after 1000
// passes with its last pad (999 mm). Both record message 2002, loop 20.
TEST_F(PressureArea, LoopsThatCannotSettle) {
    options();
    Opening swing = hand_vessel();
    swing.h(dcb::kStrength) = swing.h(dcb::kStrengthAtTest) = 100;
    swing.n(dcb::kStrength) = swing.n(dcb::kStrengthAtTest) = 100;
    swing.pad_strength = 100;
    swing.pressure = 100;
    swing.zone08 = 1;
    evaluate(swing);
    EXPECT_FLOAT_EQ(swing.r(74), 94);
    EXPECT_NEAR(swing.r(60), 323.22f, 0.01f);
    EXPECT_FLOAT_EQ(swing.n(68), 291);
    // Warning 223 quotes the 3 s its page prints (the wall remedy's wall,
    // 97 mm: 3 x 97 = 291, nozzle word 68) beyond the crown zone's reach
    // (0.8 x 1000 - 219.1)/2 = 290.45 mm, once, and no wall the search only tried.
    EXPECT_EQ(messages(223), 1) << message_lines();
    EXPECT_EQ(count("Message,Warning; 223;61;291.000000; 0;290.450012;"), 1) << message_lines();

    struct Row {
        const char* what;
        float strength, pressure, pad;
    };
    const std::vector<Row> rows = {
        {"no host strength", 0, 25, 0}, {"K/S at or below p/20", 220, 2934, 0}, {"pass limit", 220, 2900, 999}};
    for (const Row& row : rows) {
        options();
        Opening o = hand_vessel();
        o.h(dcb::kStrength) = row.strength;
        o.pressure = row.pressure;
        evaluate(o);
        EXPECT_FLOAT_EQ(o.r(54), row.pad) << row.what;
        EXPECT_FLOAT_EQ(o.r(75), 10) << row.what;  // the pad lies on the built wall
        EXPECT_EQ(count("Message,Error;2002;61;20.000000; 0;1000.000000;"), 1) << row.what << "\n" << message_lines();
        fresh_messages();
    }
}

// The cleared arguments, the code family, the words left alone, the inside
// projection cut to lS/2, and the host's words 44 (message 47) and 14.
TEST_F(PressureArea, ArgumentsAndRecordWords) {
    Opening o = hand_vessel();
    o.cleared.fill(5);
    o.code_family = 1;
    o.result.fill(-7);
    o.projection = 40;
    o.h(44) = 2;
    o.h(14) = 1109;
    o.pressure = 10;
    evaluate(o);
    for (float c : o.cleared) EXPECT_EQ(c, 0);
    EXPECT_EQ(o.code_family, 3);
    for (int word : {3, 6, 20, 27, 29, 30, 33, 34, 35, 37}) EXPECT_EQ(o.r(word), -7) << word;
    // Words 9 and 14: the verdict (the 10 bar vessel holds, 72.88 <= 146.67)
    // and the wall left after the allowances, 10 - 0 - 0.
    EXPECT_EQ(o.r(9), 1);
    EXPECT_EQ(o.r(14), 10);
    // 51.92/2 = 25.96; As1 of the wall evaluation 424.71 + (25.96 + 10)*8.18
    EXPECT_NEAR(o.projection, 25.961f, 1e-3f);
    EXPECT_NEAR(o.r(36), 25.961f, 1e-3f);
    EXPECT_NEAR(o.n(71), 718.87f, 0.01f);
    EXPECT_FLOAT_EQ(o.r(80), 1109);
    EXPECT_EQ(messages(47), 1);
}

}  // namespace
