// The supplementary pages of a double tubesheet: which pages each type
// writes under its one heading, the material names, every field taken from
// its word of the thermal step, the values shown twice, the labels of US, SI
// and design-code-3 runs, and the pages of a whole run of the fixed example
// with a type-3 double tubesheet.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "common/component_master.h"
#include "common/run_control.h"
#include "common/tubesheet_results.h"
#include "engine/qel.h"
#include "materials/material_result.h"
#include "report/line_composer.h"
#include "report_sections/page_fixture.h"
#include "report_sections/tubesheet_section/double_tubesheet_pages.h"
#include "test_support.h"

namespace {

using Strings = std::vector<std::string>;
using namespace dt;

const Strings kPageKeys = {"B_MB0068", "B_MB0081", "B_MB0082", "B_MB0083", "B_MB0084",
                           "B_MB0085", "B_MB0086", "B_MB0188"};

// Materials of the shipped ASME set; the pages show the first 40 characters
// of the long names (trailing blanks dropped).
constexpr float kPlate1Material = 1109.0f;  // SA-516 Gr. 70 plate, carbon steel, K02700
constexpr float kPlate2Material = 1107.0f;  // SA-285 Gr. C plate, carbon steel, K02801
constexpr float kTubeMaterial = 1403.0f;    // SA-179 seamless cold-drawn tube, carbon steel, K01200
constexpr float kRingMaterial = 1124.0f;    // SA-240 Type 304 plate, 18Cr-8Ni, S30400

float& D(int word) { return TUBESHEET_THERMAL_DATA(word); }

struct DoubleFixture : PageFixture {
    // units: 1 US customary, 2 SI; design code 1 unless given
    explicit DoubleFixture(int units = 1, int design_code = 1) : PageFixture({"B_MB"}) {
        B_LINEM(units);
        UNIT_SYSTEM() = static_cast<float>(units);
        ZTKS(slot::kShellSide) = static_cast<float>(units);
        DESIGN_CODE() = static_cast<float>(design_code);
        TUBESHEET_THERMAL_DATA_BLOCK = {};
        TUBESHEET_SIDE_RESULTS_BLOCK = {};
        for (int c : {11, 13, 38}) ZMAT(c) = ZOD(c) = ZTKS(c) = ZNO(c) = 0.0f;
        ZDIMD(slot::kTubeSide) = 0.0f;
        stage_asme_materials();
    }
    ~DoubleFixture() {
        ZDIMI(slot::kKettleReducer) = 0.0f;
        TUBESHEET_THERMAL_DATA_BLOCK = {};
        TUBESHEET_SIDE_RESULTS_BLOCK = {};
    }
    void materials(float ring = kRingMaterial) {
        ZMAT(comp::kFrontTubesheet) = kPlate1Material;
        ZMAT(comp::kFrontInnerTubesheet) = kPlate2Material;
        D(kTubeMat) = kTubeMaterial;
        D(kRingMat) = ring;
    }
    void write(float type) {
        ZDIMI(slot::kKettleReducer) = type;
        B_TSRSUP("DO ");
    }
    std::string field(const std::string& key, std::size_t n) const {
        const CapturedPage* p = page(key);
        if (p == nullptr || n < 1 || n > p->fields.size()) return "<none>";
        return trimmed_field(p->fields[n - 1]);
    }
    double number(const std::string& key, std::size_t n) const {
        const std::string text = field(key, n);
        try {
            return std::stod(text);
        } catch (...) {
            ADD_FAILURE() << key << " field " << n << " is not a number: '" << text << "'";
            return NAN;
        }
    }
    int page_breaks() const {
        int n = 0;
        for (const std::string& t : zto_outline(run.zto_lines(), kPageKeys)) n += t == "PB";
        return n;
    }
};

// A material's long name as the pages show it, whole in its 58 columns.
std::string shown_name(float material) {
    switch (static_cast<int>(material)) {
        case 1109: return "SA-516 Gr. 70 plate, carbon steel, K02700";
        case 1107: return "SA-285 Gr. C plate, carbon steel, K02801";
        case 1403: return "SA-179 seamless cold-drawn tube, carbon steel, K01200";
        case 1124: return "SA-240 Type 304 plate, 18Cr-8Ni, S30400";
        default: return "";
    }
}

}  // namespace

// Types 2, 3 and 4 write their pages after one heading (type 2's third
// page goes on a new page, where it would run the page past the 62 lines of
// a sheet); any other type writes neither, though the four names are still
// looked up (the last one, the connecting element's, is left in the
// look-up's answer).
TEST(DoubleTubesheetPages, PagesAndHeadingByType) {
    struct Case {
        float type;
        Strings outline;
    };
    const Case cases[] = {
        {2, {"PB", "B_MB0068", "B_MB0081", "PB", "B_MB0082"}},
        {3, {"PB", "B_MB0083", "B_MB0084", "B_MB0085"}},
        {4, {"PB", "B_MB0086"}},
        {0, {}},
        {1, {}},
        {5, {}},
    };
    for (const Case& c : cases) {
        DoubleFixture f;
        f.materials();
        MATERIAL_RESULT.text.assign("none looked up");
        f.write(c.type);
        const Strings keys = without_page_breaks(c.outline);
        EXPECT_EQ(f.keys(), keys) << "type " << c.type;
        EXPECT_EQ(zto_outline(f.run.zto_lines(), kPageKeys), c.outline) << "type " << c.type;
        EXPECT_EQ(std::string(MATERIAL_RESULT.text.trimmed()).substr(0, 40), shown_name(kRingMaterial))
            << "type " << c.type;
        f.expect_templates_match();
    }
}

// Each type's first page names plate 1 (tubesheet 11), plate 2 (tubesheet
// 13), the tubes and the connecting element, each whole; type 4 has
// no connecting element (material 0): a blank name.
TEST(DoubleTubesheetPages, NamesInPageOrder) {
    struct Case {
        float type, ring;
        const char* key;
    };
    for (const Case& c : {Case{2, kRingMaterial, "B_MB0068"}, Case{3, kRingMaterial, "B_MB0083"},
                          Case{4, 0.0f, "B_MB0086"}}) {
        DoubleFixture f;
        f.materials(c.ring);
        f.write(c.type);
        const Strings expected = {shown_name(kPlate1Material), shown_name(kPlate2Material),
                                  shown_name(kTubeMaterial), shown_name(c.ring)};
        Strings shown;
        for (const char* name : {"plate1", "plate2", "tubes", "connecting"}) shown.push_back(f.named(c.key, name));
        EXPECT_EQ(shown, expected) << "type " << c.type;
    }
}

// Every value field reads its own word: each word of the thermal step holds
// 100 times its number (alphas 1E-7 times it plus a quarter, shown with
// seven decimals), so a field that reads a
// neighbouring word shows another number. The columns of the data page run
// plate 1, plate 2, connecting element, tubes; plate 1 is tubesheet 11, whose
// design temperature and allowable are the outer-material words of the side
// results (word 7 and 9).
TEST(DoubleTubesheetPages, FieldsReadTheirWords) {
    DoubleFixture f;
    for (int w = 1; w <= kTubesheetThermalWords; ++w) D(w) = 100.0f * static_cast<float>(w);
    for (int w : {kOuterAlpha, kInnerAlpha, kTubeAlpha, kRingAlpha}) D(w) = 1e-7f * (static_cast<float>(w) + 0.25f);
    D(kTubeMat) = D(kRingMat) = 0.0f;
    TSR_DT_TEMP_A() = 610.0f;
    TSR_DT_TEMP_B() = 620.0f;
    TSR_DT_INNER_ALLOW() = 16000.0f;
    TSR_DT_OUTER_ALLOW() = 17000.0f;
    TSR_TUBE_TMEAN() = 333.0f;
    ZOD(comp::kFrontTubesheet) = 31.0f;
    ZOD(comp::kFrontInnerTubesheet) = 32.0f;
    ZOD(comp::kTubes) = 0.75f;
    ZTKS(comp::kTubes) = 0.065f;
    ZNO(comp::kTubes) = 400.0f;
    ZDIMD(slot::kTubeSide) = 344.0f;
    using Fields = std::vector<std::pair<std::size_t, double>>;
    auto w = [](int word) { return 100.0 * word; };
    auto a = [](int word) { return 1e-7 * word; };
    struct Page {
        float type;
        const char* key;
        Fields fields;
    };
    const Page pages[] = {
        {2, "B_MB0068",
         {{6, 620}, {7, 610}, {8, w(kAllowTemp)}, {9, w(kTubeTemp)},
          {11, 17000}, {12, 16000}, {13, w(kRingAllow)}, {14, w(kTubeAllow)},
          {16, w(kOuterTemp)}, {17, w(kInnerTemp)}, {18, w(kRingTemp)}, {19, 333},
          {21, w(kOuterE)}, {22, w(kInnerE)}, {23, w(kRingE)}, {24, w(kTubeEm)},
          {28, a(kOuterAlpha)}, {29, a(kInnerAlpha)}, {30, a(kRingAlpha)}, {31, a(kTubeAlpha)},
          {33, w(kOuterDt)}, {34, w(kInnerDt)}, {35, w(kRingDt)}, {36, w(kTubeDtm)},
          {38, w(kOuterNet)}, {39, w(kInnerNet)}, {40, w(kRingThickness)}, {41, 0.065},
          {43, 31}, {44, 32}, {45, w(kRingOd)}, {46, 0.75},
          {47, w(kGap)}, {48, 400}, {49, w(kPressure)}, {50, w(kPressDiam)}, {51, w(kTubeArea)},
          {52, w(kRingArea)}, {53, w(kRingThickness)}}},
        {2, "B_MB0081",
         {{1, w(kRadialForce)}, {4, w(kRingRadialStress)}, {5, w(kAllow08)}, {6, w(kAxialForce)},
          {7, w(kRingAxialStress)}, {8, w(kRingMoment)}}},
        {2, "B_MB0082",
         {{1, w(kRingBendStress)}, {2, w(kRingStress)}, {3, w(kRingStress)}, {4, w(kRingLimit)},
          {6, w(kTubePressStress)}, {7, w(kTubeThermStress)}, {8, w(kTubeStress)}, {9, w(kTubeStress)},
          {10, w(kTubeAllow)}}},
        {3, "B_MB0083",
         {{5, w(kGap)}, {6, w(kTubeTemp)}, {7, w(kDo)}, {8, w(kTubeOd)}, {9, w(kTubeYield)}, {10, w(kTubeEm)},
          {11, w(kOuterTemp)}, {12, w(kInnerTemp)}, {13, w(kOuterDt)}, {14, w(kInnerDt)},
          {18, a(kOuterAlpha)}, {22, a(kInnerAlpha)}, {23, w(kRadialDiff)}}},
        {3, "B_MB0084",
         {{1, w(kMinGap)}, {2, w(kRingThickness)}, {3, 0.75}, {4, 400}, {5, 0.065}, {6, 344},
          {7, w(kRingTemp)}, {8, w(kTubeDtm)}, {9, w(kRingDt)}, {10, w(kTubeEm)}, {11, w(kRingE)},
          {15, a(kTubeAlpha)}, {19, a(kRingAlpha)}, {20, w(kTubeArea)}, {21, w(kRingArea)},
          {22, w(kAxialForce)}, {23, w(kAllowTemp)}, {24, w(kRingAllow)}, {25, w(kRingAxialStress)},
          {26, w(kRingAxialStress)}, {27, w(kRingAllow)}}},
        {3, "B_MB0085",
         {{1, w(kPressure)}, {2, w(kPressDiam)}, {3, w(kTubeAllow)}, {4, w(kTubePressStress)},
          {5, w(kTubeThermStress)}, {6, w(kTubeStress)}, {7, w(kTubeAllow)}}},
        {4, "B_MB0086",
         {{5, w(kGap)}, {6, w(kTubeTemp)}, {7, w(kDo)}, {8, w(kTubeOd)}, {9, w(kTubeYield)}, {10, w(kTubeEm)},
          {11, w(kOuterTemp)}, {12, w(kInnerTemp)}, {13, w(kOuterDt)}, {14, w(kInnerDt)},
          {15, a(kOuterAlpha)}, {16, a(kInnerAlpha)}, {17, w(kRadialDiff)}, {18, w(kMinGap)}}},
    };
    for (float type : {2.0f, 3.0f, 4.0f}) {
        f.pages.clear();
        f.write(type);
        for (const Page& p : pages) {
            if (p.type != type) continue;
            for (const auto& [n, expected] : p.fields)
                EXPECT_NEAR(f.number(p.key, n), expected, 0.5e-7 + 1e-6 * std::fabs(expected)) << p.key << " field " << n;
        }
        f.expect_templates_match();
    }
}

// Values and labels as a US and an SI run show them, worked by hand:
//   US: do = 0.75 in, Et = 27.0E6 psi, Sy-t = 30000 psi, OTL = 20 in;
//       delta = 0.001296 in, so Lmin = sqrt(0.75 x 0.001296 x 27.0E6 / (0.27 x 30000))
//       = sqrt(26244 / 8100) = sqrt(3.24) = 1.8 in; b = 2.5 in.
//   SI: do = 19.05 mm, Et = 186000 N/mm2, Sy-t = 207 N/mm2,
//       delta = 0.0165 mm, so Lmin = sqrt(19.05 x 0.0165 x 186000 / (0.27 x 207))
//       = sqrt(58464.45 / 55.89) = sqrt(1046.06) = 32.3428 mm; b = 65 mm.
// Sy-t shows whole in US runs; in SI runs with two decimals on the type-3
// page and one on the type-4 page (207.75: "207.75" and "207.8"); Lmin with
// four decimals, delta six, b up to four in inches and one in millimetres.
TEST(DoubleTubesheetPages, UsAndSiValuesAndLabels) {
    struct Case {
        int units;
        float b, lmin, delta, yield;
        const char *b_text, *lmin_text, *delta_text, *yield3_text, *yield4_text, *stress;
    };
    const Case cases[] = {
        {1, 2.5f, 1.8f, 0.001296f, 30000.0f, "2.5 in", "1.8 in", "0.001296 in", "30000 psi", "30000 psi", "psi"},
        {2, 65.0f, 32.3428f, 0.0165f, 207.0f, "65 mm", "32.3428 mm", "0.0165 mm", "207 N/mm2", "207 N/mm2", "N/mm2"},
        {2, 65.0f, 32.3428f, 0.0165f, 207.75f, "65 mm", "32.3428 mm", "0.0165 mm", "207.75 N/mm2", "207.8 N/mm2",
         "N/mm2"},
    };
    for (const Case& c : cases) {
        for (float type : {3.0f, 4.0f}) {
            DoubleFixture f(c.units);
            D(kGap) = c.b;
            D(kMinGap) = c.lmin;
            D(kRadialDiff) = c.delta;
            D(kTubeYield) = c.yield;
            D(kTubeAllow) = 13400.0f;
            f.write(type);
            const std::string first = type == 3.0f ? "B_MB0083" : "B_MB0086";
            EXPECT_EQ(f.named(first, "b"), c.b_text) << c.units << " " << type;
            EXPECT_EQ(f.named(first, "Sy-t"), type == 3.0f ? c.yield3_text : c.yield4_text) << c.units << " " << type;
            EXPECT_EQ(f.named(type == 3.0f ? "B_MB0084" : "B_MB0086", "Lmin"), c.lmin_text)
                << c.units << " " << type;
            EXPECT_EQ(f.named(first, "delta"), c.delta_text) << c.units << " " << type;
            if (type == 3.0f) {
                const std::string st = f.named("B_MB0085", "St");
                EXPECT_EQ(st.substr(st.find(' ') + 1), c.stress) << c.units;
            }
        }
    }
}

// P is held as the side pressures are: the stress unit under design codes
// 1, 2 and 4, the input unit under design code 3 (bar in SI). US runs show
// psi under every code.
TEST(DoubleTubesheetPages, PressureLabel) {
    struct Case {
        int units, design_code;
        float p;
        const char* text;
    };
    const Case cases[] = {
        {1, 1, 250.0f, "250 psi"}, {1, 3, 250.0f, "250 psi"},  {2, 1, 1.5f, "1.5 N/mm2"},
        {2, 2, 1.5f, "1.5 N/mm2"}, {2, 4, 1.5f, "1.5 N/mm2"}, {2, 3, 15.0f, "15 bar"},
    };
    for (const Case& c : cases) {
        for (float type : {2.0f, 3.0f}) {
            DoubleFixture f(c.units, c.design_code);
            D(kPressure) = c.p;
            f.write(type);
            EXPECT_EQ(type == 2.0f ? f.named("B_MB0068", "P") : f.named("B_MB0085", "P"), c.text)
                << "units " << c.units << " code " << c.design_code << " type " << type;
        }
    }
}

// The fixed example with a type-3 double tubesheet (input item 1001 = 3):
// "DetTubesheets" ends with the type-3 pages under their heading, then the
// MAWP page of the plates built on a page of its own.
TEST(DoubleTubesheetExample, TypeThreePagesCloseTheTubesheetSection) {
    capture_host();
    TempFolder work;
    ScopedTmpdir temp;
    RAW_INPUT_BLOCK = {};
    std::string text = read_file(std::string(QEL_SOURCE_DIR) + "/examples/BEM_CS.ZTT");
    const std::string anchor = "\"Rear end\",\"2 M: bonnet\",\"\",\"1\",202,2\n";
    const std::size_t at = text.find(anchor);
    ASSERT_NE(at, std::string::npos);
    text.insert(at + anchor.size(), "\"Tubesheets\",\"3 double tubesheet\",\"\",\"1\",1001,3\n");
    const std::string input = work.file("BEM_DT3.ZTT");
    write_file(input, text);
    QEL(0, QEL_STAGED_INSTALL, input.c_str(), "batch", "BEM_DT3", work.file("BEM_DT3.ZTR").c_str());
    RAW_INPUT_BLOCK = {};
    ZDIMI(slot::kKettleReducer) = 0.0f;

    Strings section;
    bool in = false;
    const std::string zto = read_file(work.file("BEM_DT3.ZTO"));
    for (std::size_t start = 0, end; start < zto.size(); start = end + 2) {
        end = zto.find("\r\n", start);
        if (end == std::string::npos) end = zto.size();
        const std::string line = zto.substr(start, end - start);
        if (line == "[Section Start] DetTubesheets") in = true;
        else if (line.rfind("[Section", 0) == 0) in = false;
        else if (in) section.push_back(line);
    }
    const Strings outline = zto_outline(section, kPageKeys);
    ASSERT_GE(outline.size(), 6u);
    EXPECT_EQ(Strings(outline.end() - 6, outline.end()),
              (Strings{"PB", "B_MB0083", "B_MB0084", "B_MB0085", "PB", "B_MB0188"}));
    int double_pages = 0;
    for (const std::string& t : outline) double_pages += t.rfind("B_MB", 0) == 0;
    EXPECT_EQ(double_pages, 4) << ::testing::PrintToString(outline);
}
