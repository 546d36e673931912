// The external-pressure charts: factor B and modulus for factor A, and factor
// A for factor B, from a chart file of the test (values of the test, never
// shipped): curves at 300 and 500 F, A 1e-5, 1e-4, 1e-3, 1e-2 with B 145,
// 1450, 12,000, 16,000 and 135, 1350, 10,500, 14,000 psi, moduli 29.0 and
// 27.0 x 10^6 psi, left end B = 135 psi. Hand calculations in the comments.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "cylinder_fixture.h"
#include "platform/host_link.h"
#include "pressure_parts/chart_record.h"
#include "pressure_parts/external_pressure_charts.h"

using namespace cylinder_test;
namespace cr = chart_record;

namespace {

cr::Record test_chart(float selector1, float selector2) {
    cr::Record r;
    const float a[4] = {1e-5f, 1e-4f, 1e-3f, 1e-2f};
    const float b1[4] = {145, 1450, 12000, 16000};
    const float b2[4] = {135, 1350, 10500, 14000};
    for (int k = 0; k < 4; ++k) {
        r.a[k] = r.a[4 + k] = a[k];
        r.b[k] = b1[k];
        r.b[4 + k] = b2[k];
    }
    r.selector[0] = selector1;
    r.selector[1] = selector2;
    r.modulus[0] = 29.0f;
    r.modulus[1] = 27.0f;
    r.curves = 2;
    r.points[0] = r.points[1] = 4;
    r.lowest_b = 135;
    return r;
}

class ChartRun : public CylinderRun {
protected:
    // Writes the chart file into the run's install folder: record 2 (CS-2, the
    // chart of SA-516 70) the test chart, record 3 the same by yield strength
    // (30,000 and 40,000 psi), `extra` records as given, the rest empty.
    void chart_file(const std::vector<std::pair<int, cr::Record>>& extra = {}) {
        std::vector<unsigned char> bytes(cr::kRecords * cr::kRecordBytes, 0);
        auto put = [&](int number, const cr::Record& r) {
            cr::encode(r, bytes.data() + (number - 1) * cr::kRecordBytes);
        };
        put(2, test_chart(300, 500));
        put(3, test_chart(30000, 40000));
        for (const auto& [n, r] : extra) put(n, r);
        std::ofstream(run.install + "DAT/PDA/B_EXPCHR.PDA", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    struct Answer {
        float a, b, modulus, yield;
        float chart[3];
        std::int64_t status;
    };
    static Answer look(float material, float temperature, float a, float b = 0, float chart_override = 0) {
        Answer x{};
        x.a = a;
        x.b = b;
        B_EPFACB(static_cast<std::int64_t>(material), temperature, x.yield, x.a, x.b, x.modulus, x.chart,
                 chart_override, x.status);
        return x;
    }
};

TEST_F(ChartRun, FactorBAndModulusForFactorA) {
    chart_file();
    struct Case {
        float temperature, a, b, modulus;
    } cases[] = {
        // 300 F is the first curve itself: log-log between (1e-4, 1450) and
        // (1e-3, 12000): ln B = ln 1450 + log10(3) ln(12000/1450) -> 3974.4,
        // read to 10 psi: 3980
        {300, 3e-4f, 3980, 29.0e6f},
        // 400 F: the 500 F curve gives 3592.3; linear in ln T:
        // 3974.4 - 382.1 x ln(4/3)/ln(5/3) = 3759.3 -> 3760; E 28.0e6
        {400, 3e-4f, 3760, 28.0e6f},
        // left of both curves' left end (A 1e-5 at B 135): B 0, E still 28.0e6
        {400, 5e-6f, 0, 28.0e6f},
        // on the 500 F curve alone: 3592.3 -> 3600
        {500, 3e-4f, 3600, 27.0e6f},
        // beyond a curve's last point: its end value
        {300, 0.05f, 16000, 29.0e6f},
    };
    for (const Case& c : cases) {
        const Answer x = look(1109, c.temperature, c.a);
        EXPECT_EQ(x.status, 1) << c.temperature << " " << c.a;
        EXPECT_FLOAT_EQ(x.b, c.b) << c.temperature << " " << c.a;
        EXPECT_NEAR(x.modulus, c.modulus, 1.0f) << c.temperature << " " << c.a;
        EXPECT_EQ(x.chart[0], 1.0f);
        EXPECT_EQ(x.chart[1], 2.0f);
        EXPECT_EQ(x.chart[2], 1.0f);
    }
    EXPECT_EQ(count("; 539;"), 0);
    // Above the last curve: the last curve, message 539.
    CURRENT_COMPONENT() = 47;
    const Answer hot = look(1109, 600, 3e-4f);
    EXPECT_FLOAT_EQ(hot.b, 3600.0f);
    EXPECT_EQ(count("Message,Limit; 539;47;1109"), 1) << message_lines();
    // Design code 2 marks the chart's third word.
    DESIGN_CODE() = 2;
    EXPECT_EQ(look(1109, 300, 3e-4f).chart[2], 2.0f);
}

// The reverse road of the ring rules: A for a given B (A = 0 in).
TEST_F(ChartRun, FactorAForFactorB) {
    chart_file();
    // 300 F, B 3760 on the first curve: ln A = ln 1e-4 + ln10 x ln(3760/1450)/ln(12000/1450) -> 2.8240e-4
    Answer x = look(1109, 300, 0, 3760);
    EXPECT_EQ(x.status, 1);
    EXPECT_NEAR(x.a, 2.8240e-4f, 2e-8f);
    // the 500 F curve alone: ln(3760/1350)/ln(10500/1350) of a decade -> 3.1576e-4
    x = look(1109, 500, 0, 3760);
    EXPECT_NEAR(x.a, 3.1576e-4f, 2e-8f);
    // between the curves, ln A linear in the temperature
    x = look(1109, 400, 0, 3760);
    EXPECT_NEAR(x.a, std::sqrt(2.8240e-4f * 3.1576e-4f), 3e-8f);
    // below the chart's left end: status 3; above a curve's last point: status 4 and that point's A
    EXPECT_EQ(look(1109, 300, 0, 100).status, 3);
    x = look(1109, 300, 0, 20000);
    EXPECT_EQ(x.status, 4);
    EXPECT_FLOAT_EQ(x.a, 1e-2f);
    // no chart: status 2
    EXPECT_EQ(look(1403, 300, 0, 3760).status, 2);
}

// The record read last stays in memory: the same chart twice reads the file
// once. The yield-strength chart 103 above 300 F takes chart 102.
TEST_F(ChartRun, OneRecordIsKeptAndChart103Above300F) {
    chart_file();
    look(1109, 300, 3e-4f);
    look(1109, 400, 3e-4f);
    EXPECT_EQ(chart_file_reads(), 1);
    const Answer x = look(1109, 350, 3e-4f, 0, 103);
    EXPECT_EQ(x.chart[0], 1.0f);
    EXPECT_EQ(x.chart[1], 2.0f);
    EXPECT_EQ(x.chart[2], 1.0f);
    EXPECT_EQ(chart_file_reads(), 1);
}

// Chart 103 selects its curve by the yield strength in psi: a plate of
// 38 ksi at 200 F in US, SI (262.0 N/mm2 x 145.0378) and metric (26.717
// kgf/mm2 x 1422.334) runs alike.
TEST_F(ChartRun, YieldStrengthChartInEveryUnitSystem) {
    namespace mr = material_record;
    mr::Record plate = make_record(1500, 1);
    plate.set(4, 51);
    plate.set(5, 1);
    plate.set(18, 103);
    set_curve(plate, 181, -20, 100, 100, 300, {38, 38, 38});
    asme_files({plate});
    chart_file();
    for (const float units : {1.0f, 2.0f, 3.0f}) {
        lookup_test::use_units(units);
        const Answer x = look(1500, 200, 3e-4f);
        EXPECT_NEAR(x.yield, 38000.0f, 20.0f) << units;
        EXPECT_EQ(x.chart[1], 3.0f) << units;
        EXPECT_EQ(x.status, 1) << units;
        EXPECT_GT(x.b, 0.0f) << units;
    }
}

// No chart for the material: option 0 reports message 523 (not under design
// code 3), option 2 gives B 0 with the material's modulus and message 137,
// option 1 asks in the input box (B is the answer's second number).
TEST_F(ChartRun, NoChartByTheRunsOption) {
    chart_file();
    CURRENT_COMPONENT() = 1;
    Answer x = look(1403, 300, 3e-4f);  // SA-179: CS-1, an empty record here
    EXPECT_EQ(x.status, 0);
    EXPECT_EQ(count("Message,Limit; 523; 1;101"), 1) << message_lines();
    code(3);
    CURRENT_COMPONENT() = 2;
    look(1403, 300, 3e-4f);
    EXPECT_EQ(count("; 523; 2;"), 0);
    code(1);

    EXT_CHART_MODE() = 2;
    CURRENT_COMPONENT() = 3;
    x = look(1403, 300, 3e-4f);
    EXPECT_EQ(x.b, 0.0f);
    EXPECT_NEAR(x.modulus, 28.3e6f, 10.0f);  // carbon steel at 300 F
    EXPECT_EQ(count("Message,Note; 137; 3;101"), 1) << message_lines();

    EXT_CHART_MODE() = 1;
    box_answers("value: 0.0003, 4321\n");
    x = look(1403, 300, 3e-4f);
    EXPECT_EQ(x.status, 1);
    EXPECT_FLOAT_EQ(x.b, 4330.0f);
}

// Records the interpolation cannot walk are no chart: more than ten curves,
// selectors not ascending, a curve without points. A missing file too, and
// it is not kept as read.
TEST_F(ChartRun, UnusableRecordsAndMissingFile) {
    cr::Record many = test_chart(300, 500);
    many.curves = 11;
    cr::Record descending = test_chart(500, 300);
    cr::Record empty_curve = test_chart(300, 500);
    empty_curve.points[1] = 0;
    chart_file({{11, many}, {12, descending}, {13, empty_curve}});
    for (const float chart : {201.0f, 202.0f, 203.0f}) {
        const Answer x = look(1109, 300, 3e-4f, 0, chart);
        EXPECT_EQ(x.status, 0) << chart;
        EXPECT_EQ(x.b, 0.0f) << chart;
    }
    std::filesystem::remove(run.install + "DAT/PDA/B_EXPCHR.PDA");
    const std::int64_t before = chart_file_reads();
    EXPECT_EQ(look(1109, 300, 3e-4f, 0, 101).status, 0);
    EXPECT_EQ(chart_file_reads(), before);
    chart_file();
    EXPECT_EQ(look(1109, 300, 3e-4f, 0, 101).status, 0);  // record 1 is empty
    EXPECT_EQ(look(1109, 300, 3e-4f).status, 1);
}

// With the ASME library the stand-in answers status 0, so the run's own
// charts are read.
TEST_F(ChartRun, LibraryRoadFallsBackToTheChartFile) {
    chart_file();
    // The library stand-in reads the shipped material set of the install folder.
    std::snprintf(platform_settings()->install_folder, 256, "%s", QEL_STAGED_INSTALL);
    platform_settings()->asme_edition_year = 2021;
    const Answer x = look(1109, 300, 3e-4f);
    platform_settings()->asme_edition_year = 0;
    EXPECT_EQ(x.status, 1);
    EXPECT_FLOAT_EQ(x.b, 3980.0f);
}

// The shipped chart file (ASME II-D 2025 Tables CS-1, CS-2, HA-2, HA-4): the
// chart word of each shipped grade names the record that holds its table
// (CS-n record n, HA-n record n + 10), told apart by a point only that table
// prints; each curve's modulus is its elastic line, 2B/A of its first point.
TEST_F(ChartRun, ShippedChartRecordsAreTheTablesTheGradesName) {
    const std::string shipped = std::string(QEL_STAGED_INSTALL) + "DAT/PDA/B_EXPCHR.PDA";
    ASSERT_EQ(std::filesystem::file_size(shipped), 85u * 1088u);
    const std::string bytes = read_file(shipped);
    auto record = [&](int n) {
        return cr::decode(reinterpret_cast<const unsigned char*>(bytes.data()) + (n - 1) * cr::kRecordBytes);
    };
    struct Case {
        int record;
        int curves;
        float second_a, second_b;  // second point of the first curve
    } cases[] = {
        {1, 5, 0.000138f, 2000},   // CS-1, 300 F
        {2, 5, 0.000172f, 2500},   // CS-2, 300 F
        {12, 6, 0.000179f, 2500},  // HA-2, 100 F
        {14, 5, 0.0006f, 8400},    // HA-4, 100 F
    };
    for (const Case& c : cases) {
        const cr::Record r = record(c.record);
        ASSERT_TRUE(cr::usable(r)) << c.record;
        EXPECT_EQ(r.curves, c.curves) << c.record;
        EXPECT_FLOAT_EQ(r.a[1], c.second_a) << c.record;
        EXPECT_FLOAT_EQ(r.b[1], c.second_b) << c.record;
        for (int k = 0, first = 0; k < r.curves; first += r.points[k], ++k) {
            const float elastic = 2.0f * r.b[first] / r.a[first] / 1.0e6f;
            EXPECT_NEAR(r.modulus[k], elastic, 0.005f * elastic) << c.record << " curve " << k + 1;
        }
    }
    // Every other record ships empty: HA-1 (Type 304) and HA-3 (Type 304L) too.
    for (int n = 1; n <= cr::kRecords; ++n)
        if (n != 1 && n != 2 && n != 12 && n != 14) {
            EXPECT_EQ(record(n).curves, 0) << n;
        }
    // The chart words of the shipped grades name these records.
    const std::pair<int, int> words[] = {{1109, 102}, {1403, 101}, {1126, 202}, {1407, 204}};
    for (const auto& [material, chart] : words) {
        float t = 300;
        B_MATPRP(prop::kGeneral, static_cast<float>(material), t, 0.0f, 0.0f);
        EXPECT_EQ(MATERIAL_RESULT.words(18), static_cast<float>(chart)) << material;
    }
}

// A CS-2 shell (SA-516 70) under external pressure: B read from the shipped
// chart, by hand from the printed points of Table CS-2, rounded up to 10 psi.
//  - 300 F, A = 0.001, a printed point: B = 12,300 psi, E = 29.0e6;
//  - 300 F, A = 0.0015 between (0.001, 12,300) and (0.002, 15,000), log-log:
//    ln B = ln 12300 + ln 1.5 / ln 2 x ln(15000/12300) = ln 12300 + 0.58496 x
//    0.19845 -> B = 13,814.0 -> 13,820;
//  - 400 F, between the 300 F and 500 F curves: the 500 F curve at A = 0.0015
//    between (0.001, 10,000) and (0.0025, 12,000): ln B = ln 10000 +
//    ln 1.5 / ln 2.5 x ln 1.2 -> 10,840.2; linear in ln T: 13,814.0 -
//    2,973.8 x ln(4/3) / ln(5/3) = 12,139.3 -> 12,140; E (29.0 + 27.0) / 2;
//  - 300 F, A = 5e-6, left of the first point (1e-5): B 0, the elastic line.
// SA-179 (CS-1) at 300 F, A = 0.001: 11,200; SA-240 316 (HA-2) at 100 F,
// A = 0.002: 11,700; SA-213 TP316L (HA-4) at 100 F, A = 0.01: 14,000.
// SA-240 304 (HA-1), SA-240 304L (HA-3), the brass SB-111 and the bolting
// SA-193 B7 have no chart: status 0.
TEST_F(ChartRun, ShippedChartsGiveFactorB) {
    run.stage("DAT/PDA/B_EXPCHR.PDA");
    struct Case {
        float material, temperature, a, b, modulus;
    } cases[] = {
        {1109, 300, 0.001f, 12300, 29.0e6f},
        {1109, 300, 0.0015f, 13820, 29.0e6f},
        {1109, 400, 0.0015f, 12140, 28.0e6f},
        {1109, 300, 5e-6f, 0, 29.0e6f},
        {1403, 300, 0.001f, 11200, 29.0e6f},
        {1126, 100, 0.002f, 11700, 28.0e6f},
        {1407, 100, 0.01f, 14000, 28.0e6f},
    };
    for (const Case& c : cases) {
        const Answer x = look(c.material, c.temperature, c.a);
        EXPECT_EQ(x.status, 1) << c.material << " " << c.a;
        EXPECT_FLOAT_EQ(x.b, c.b) << c.material << " " << c.a;
        EXPECT_NEAR(x.modulus, c.modulus, 2e-4f * c.modulus) << c.material << " " << c.a;
    }
    for (const float material : {1124.0f, 1125.0f, 1409.0f, 1159.0f}) {
        const Answer x = look(material, 300, 3e-4f);
        EXPECT_EQ(x.status, 0) << material;
        EXPECT_EQ(x.b, 0.0f) << material;
    }
}

}  // namespace
