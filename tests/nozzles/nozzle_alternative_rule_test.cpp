// The alternative rule for radial nozzles (ASME Code Case 2168): peak-stress
// index E and limit-pressure ratio Q against their limits, the schedule wall
// taken when both fail, the applicability tests, US customary and SI; and
// the sketch labels of the attachment details.
#include <cstdio>
#include <cstring>
#include <functional>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "services/message_recorder.h"
#include "nozzles/nozzle_proximity.h"
#include "pressure_parts/cylinder_fixture.h"

using namespace cylinder_test;
namespace mr = material_record;

namespace {

// Materials of the cases: note table 1, T2 = 750 F, T1 = 700 F.
constexpr float kShellPlate = 1150;  // yield 38, tensile 70 ksi (0.543), T2
constexpr float kNozzlePipe = 1151;  // yield 35, tensile 60 ksi (0.583), T1
constexpr float kHighYield = 1152;   // yield 45, tensile 50 ksi (0.9), T2
constexpr float kNoNotes = 1153;     // yield 38, tensile 70 ksi, no T-note

mr::Record material(int number, int material_class, float yield, float tensile, const char* notes) {
    mr::Record r = make_record(number, 1);
    r.set(4, static_cast<float>(material_class));
    r.set(5, 1);
    r.set(20, yield);
    r.set(21, tensile);
    r.set(29, 1);                                   // note table 1
    std::memcpy(r.text + 204, notes, std::strlen(notes));  // notes from character 205
    return r;
}

constexpr std::int64_t kPipeClass = 1;
constexpr std::int64_t kPlateClass = 51;

// The nozzle on the front head cylinder, a channel of 24 in x 0.375 in.
void on_the_channel() {
    ZDIMF(comp::kNozzleFirst) = 2;
    ZOD(comp::kFrontHeadCylinder) = 24;
    ZTKS(comp::kFrontHeadCylinder) = 0.375f;
    ZMAT(comp::kFrontHeadCylinder) = kShellPlate;
}

// The shell's and the nozzle's outside diameters and walls.
void shell_and_nozzle(float shell_od, float shell_wall, float nozzle_od, float nozzle_wall) {
    ZOD(comp::kShell) = shell_od;
    ZTKS(comp::kShell) = shell_wall;
    ZOD(comp::kNozzleFirst) = nozzle_od;
    ZTKS(comp::kNozzleFirst) = nozzle_wall;
}

// One call: the arguments a case changes.
struct Call {
    float tr = 0.0905f;
    float exclusion = 0;
    std::int64_t material_class = kPipeClass;
    std::int64_t size_flag = 0;
    float detail = 1;  // "(c)"
};

class AlternativeRule : public CylinderRun {
protected:
    void SetUp() override {
        CylinderRun::SetUp();
        asme_files({material(1150, 51, 38, 70, "G10 S1 T2"), material(1151, 1, 35, 60, "G10 S1 T1"),
                    material(1152, 51, 45, 50, "T2"), material(1153, 51, 38, 70, "G10")});
        us_case();
    }
    // The 24 in x 0.375 in shell at 300 F with an NPS 6 nozzle (6.625 in x
    // 0.28 in, 8 in long) on it; lengths scaled by `scale`, the design
    // temperature given in the run's degrees.
    void us_case() { setup_case(1, 300); }
    void si_case() {
        si();
        setup_case(25.4f, 148.889f);  // 300 F
    }
    void setup_case(float scale, float temperature) {
        COMPONENT_MASTER = {};
        RAW_INPUT_BLOCK = {};
        COMPONENT_RECORD_BLOCK = {};
        clear_message_table();
        row_start = message_lines().size();
        DESIGN_CODE() = 1;
        CODE_EDITION_YEAR() = 2010;  // the notes come from the ASME library
        UNIT_SYSTEM_SLOT() = UNIT_SYSTEM();
        ZOD(comp::kShell) = 24 * scale;
        ZTKS(comp::kShell) = 0.375f * scale;
        ZMAT(comp::kShell) = kShellPlate;
        ZNO(slot::kShellSide) = temperature;
        ZMAT(comp::kNozzleFirst) = kNozzlePipe;
        ZDIMF(comp::kNozzleFirst) = 1;
        ZOD(comp::kNozzleFirst) = 6.625f * scale;
        ZTKS(comp::kNozzleFirst) = 0.28f * scale;
        ZDIMG(comp::kNozzleFirst) = 8 * scale;
        RAW_INPUT(238) = 2;
        CURRENT_COMPONENT() = 61;
    }
    void run(const Call& c) {
        const std::int64_t nozzle = 61;
        B_NZALLW(nozzle, c.tr, c.exclusion, c.material_class, host_record, nozzle_record, c.size_flag, c.detail);
    }
    static float word(int w) { return COMPONENT_RECORD(w); }
    int warnings(std::int64_t number) {
        char key[64];
        std::snprintf(key, sizeof key, "Message,Warning;%4lld;61;", static_cast<long long>(number));
        const std::string text = message_lines().substr(row_start);
        int n = 0;
        for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) ++n;
        return n;
    }

    std::size_t row_start = 0;
    float host_record[100] = {};
    float nozzle_record[100] = {};
};

// The shell and nozzle above: Dm = 24 - 0.375 = 23.625, Dm/T = 63,
// sqrt(63) = 7.93725.
//   t = 0.28: dm = 6.345, r = dm/Dm = 0.268571, lambda = 0.268571 x 7.93725
//   = 2.13172, k = t/T = 0.746667; r^1.5 = 0.139184, k^0.5 = 0.864099,
//   r^0.5 = 0.518239, k^1.5 = 0.645194;
//   E = (2 x 0.139184 x 0.864099 + 2 + 1.25 x 2.13172) / (1 + 0.518239 x
//   0.645194) = 4.90519 / 1.334365 = 3.67605;
//   Q = ((162 k^2 + 228 k r + 210) lambda + 155) / (108 lambda^2 + (228 r^2 +
//   228) lambda + 152) = (346.038 x 2.13172 + 155) / (490.777 + 244.446 x
//   2.13172 + 152) = 892.654 / 1163.867 = 0.76698.
//   t = 0.432 (schedule 80 of NPS 6): dm = 6.193, r = 0.262138, lambda =
//   2.08065, k = 1.152 (coefficients 54, 318): E = 2.99372, Q = 0.98445.
//   t = 0.375 (k = 1): dm = 6.25, r = 0.264550, lambda = 2.09980, E =
//   3.23367, Q = 0.93189. t = 0.5 (k = 1.3333): E = 2.73392, Q = 1.05321.
// Limits: 2.95 T/tr, (0.005 lambda + 0.93) tr/T; tr = 0.0905: 12.2238 and
// 0.22701; tr = 0.31: 3.56855 and, for lambda 2.13172, 0.940659 x 0.826667
// = 0.77761 (2.08065: 0.77740).
TEST_F(AlternativeRule, CriteriaAndTheRaisedWall) {
    const struct {
        const char* name;
        std::function<void()> given;
        Call call;
        float wall;  // word 404
        float E, E_limit, Q, Q_limit, a1, a2;
        float mark;  // array 29
        int m807, m808;
    } cases[] = {
        {"both criteria hold", [] {}, {}, 0.28f, 3.67605f, 12.2238f, 0.76698f, 0.22701f, 162, 210, 1, 0, 0},
        // Both fail at 0.28: the pipe takes the next schedule wall at or
        // above 0.281, 0.432, where both hold.
        {"both fail: schedule 80 wall", [] {}, {.tr = 0.31f}, 0.432f, 2.99372f, 3.56855f, 0.98445f, 0.77740f, 54,
         318, 1, 0, 0},
        {"both fail, wall given on input: kept", [] { ZARR21(comp::kNozzleFirst) = 0.28f; }, {.tr = 0.31f}, 0.28f, 3.67605f,
         3.56855f, 0.76698f, 0.77761f, 162, 210, 0, 1, 1},
        {"both fail, rule not asked for: no messages",
         [] {
             ZARR21(comp::kNozzleFirst) = 0.28f;
             RAW_INPUT(238) = 0;
         },
         {.tr = 0.31f}, 0.28f, 3.67605f, 3.56855f, 0.76698f, 0.77761f, 162, 210, 0, 0, 0},
        // tr = 0.303: 2.95 x 0.375 / 0.303 = 3.65099 < E (fails); 0.940659 x
        // 0.303 / 0.375 = 0.76005 <= Q (holds). One criterion holding accepts
        // the nozzle, yet the failed one still raises a wall that may grow.
        {"stress index fails alone: raised", [] {}, {.tr = 0.303f}, 0.432f, 2.99372f, 3.65099f, 0.98445f,
         0.75985f, 54, 318, 1, 0, 0},
        {"stress index fails alone, wall given: accepted by Q", [] { ZARR21(comp::kNozzleFirst) = 0.28f; }, {.tr = 0.303f}, 0.28f,
         3.67605f, 3.65099f, 0.76698f, 0.76005f, 162, 210, 1, 1, 0},
        // A plate nozzle grows by 1/16 in without a new evaluation.
        {"both fail, plate nozzle: one rounding step", [] {}, {.tr = 0.31f, .material_class = kPlateClass},
         0.3425f, 3.67605f, 3.56855f, 0.76698f, 0.77761f, 162, 210, 0, 1, 1},
        {"t/T exactly 1", [] { ZTKS(comp::kNozzleFirst) = 0.375f; }, {}, 0.375f, 3.23367f, 12.2238f, 0.93189f, 0.22697f, 162, 210,
         1, 0, 0},
        {"t/T above 1", [] { ZTKS(comp::kNozzleFirst) = 0.5f; }, {}, 0.5f, 2.73392f, 12.2238f, 1.05321f, 0.22692f, 54, 318, 1, 0,
         0},
        // Walls from the design-condition records when the master has none.
        {"walls from the records",
         [this] {
             ZTKS(comp::kShell) = 0;
             ZTKS(comp::kNozzleFirst) = 0;
             host_record[3] = 0.375f;
             nozzle_record[3] = 0.28f;
         },
         {}, 0.28f, 3.67605f, 12.2238f, 0.76698f, 0.22701f, 162, 210, 1, 0, 0},
        // Host by its inside diameter: 23.25 + 0.375 = 23.625.
        {"host given by its inside diameter",
         [] {
             ZOD(comp::kShell) = 0;
             ZDIMH(comp::kShell) = 23.25f;
         },
         {}, 0.28f, 3.67605f, 12.2238f, 0.76698f, 0.22701f, 162, 210, 1, 0, 0},
        // The kettle shell carries the nozzle with its own diameter, wall and
        // material; the shell's would give other figures.
        {"nozzle on the kettle shell",
         [] {
             ZDIMF(comp::kNozzleFirst) = 127;
             ZOD(comp::kShell) = 20;
             ZTKS(comp::kShell) = 0.5f;
             ZOD(comp::kKettleShell) = 24;
             ZTKS(comp::kKettleShell) = 0.375f;
             ZMAT(comp::kKettleShell) = kShellPlate;
         },
         {}, 0.28f, 3.67605f, 12.2238f, 0.76698f, 0.22701f, 162, 210, 1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        us_case();
        host_record[3] = nozzle_record[3] = 0;
        c.given();
        run(c.call);
        EXPECT_NEAR(word(allw::kNozzleWall), c.wall, 1e-5f);
        EXPECT_NEAR(word(allw::kStressIndex), c.E, 1e-4f);
        EXPECT_NEAR(word(allw::kStressIndexLimit), c.E_limit, 1e-4f);
        EXPECT_NEAR(word(allw::kPressureRatio), c.Q, 1e-4f);
        EXPECT_NEAR(word(allw::kPressureRatioLimit), c.Q_limit, 1e-5f);
        EXPECT_EQ(word(allw::kCoefficient1), c.a1);
        EXPECT_EQ(word(allw::kCoefficient2), c.a2);
        EXPECT_EQ(ZARR29(comp::kNozzleFirst), c.mark);
        EXPECT_EQ(warnings(807), c.m807);
        EXPECT_EQ(warnings(808), c.m808);
    }
}

// The figures the report reads, for the accepted nozzle (hand values as
// above): 0.5 sqrt(6.345 x 0.28) = 0.66645; Rm/T = 31.5; 1.8 sqrt(23.625 x
// 0.375) = 5.35762; inside diameter 6.625 - 0.56 = 6.065.
TEST_F(AlternativeRule, ReportWords) {
    run({});
    const struct {
        int word;
        float value;
    } words[] = {
        {401, 24},        {402, 0},         {403, 0.375f},    {404, 0.28f},     {405, 6.625f},
        {406, 6.065f},    {407, 2.13172f},  {408, 0.66645f},  {411, 31.5f},     {412, 5.35762f},
        {413, 23.625f},   {414, 6.345f},    {415, 8},         {416, 0.0905f},   {417, 300},
        {418, 700},       {421, 0.542857f}, {424, 0.583333f}, {425, 0.268571f}, {426, 63},
        {431, 750},       {432, 700},       {433, 250},       {434, 0.746667f},
    };
    for (const auto& w : words) {
        SCOPED_TRACE(w.word);
        EXPECT_NEAR(word(w.word), w.value, 2e-5f * (1 + w.value));
    }
}

// The same nozzles in mm and degrees C: E, Q, their limits and the
// acceptance are those of the inch run; the walls are x 25.4 (0.432 in =
// 10.9728 mm), the plate step is 1 mm (7.112 + 1 = 8.112). 750 F = 398.89 C.
TEST_F(AlternativeRule, SiRunGivesTheSameRatios) {
    const struct {
        const char* name;
        Call call;
        float wall, E, Q, Q_limit, mark;
    } cases[] = {
        {"both criteria hold", {.tr = 0.0905f * 25.4f}, 7.112f, 3.67605f, 0.76698f, 0.22701f, 1},
        {"schedule 80 wall", {.tr = 0.31f * 25.4f}, 10.9728f, 2.99372f, 0.98445f, 0.77740f, 1},
        {"plate nozzle", {.tr = 0.31f * 25.4f, .material_class = kPlateClass}, 8.112f, 3.67605f, 0.76698f, 0.77761f,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        si_case();
        run(c.call);
        EXPECT_NEAR(word(allw::kNozzleWall), c.wall, 1e-4f);
        EXPECT_NEAR(word(allw::kStressIndex), c.E, 1e-4f);
        EXPECT_NEAR(word(allw::kPressureRatio), c.Q, 1e-4f);
        EXPECT_NEAR(word(allw::kPressureRatioLimit), c.Q_limit, 1e-5f);
        EXPECT_NEAR(word(allw::kHostTemperatureLimit), 398.889f, 1e-3f);
        EXPECT_EQ(ZARR29(comp::kNozzleFirst), c.mark);
    }
}

// Where the rule does not apply it leaves no mark and computes no index.
TEST_F(AlternativeRule, NotApplicable) {
    const struct {
        const char* name;
        std::function<void()> given;
        Call call;
        bool evaluated;  // E formed
    } cases[] = {
        {"nozzle on a head", [] { ZDIMF(comp::kNozzleFirst) = 5; }, {}, false},
        {"opening beyond the size limits", [] {}, {.size_flag = 1}, false},
        {"above the shell material's T-note limit (750 F)", [] { ZNO(slot::kShellSide) = 760; }, {}, false},
        {"above the nozzle material's T-note limit (700 F)", [] { ZNO(slot::kShellSide) = 720; }, {}, false},
        {"tube-side temperature for a channel nozzle",
         [] {
             on_the_channel();
             ZNO(slot::kTubeSide) = 760;
         },
         {}, false},
        {"shell material without a T-note", [] { ZMAT(comp::kShell) = kNoNotes; }, {}, false},
        {"yield-to-tensile ratio 0.9", [] { ZMAT(comp::kNozzleFirst) = kHighYield; }, {}, false},
        // 26 - 2 x 0.375 = 25.25 in inside, above 24.
        {"nozzle inside diameter above 24 in",
         [] { shell_and_nozzle(48, 0.5f, 26, 0.375f); },
         {}, false},
        // Rm/T = 0.5 x 23.9 / 0.1 = 119.5; dm/Dm = 15.75 / 23.9 = 0.659 > 0.5
        // sets the limit at 100.
        {"Rm/T above 100 for a large nozzle",
         [] {
             ZTKS(comp::kShell) = 0.1f;
             ZOD(comp::kNozzleFirst) = 16;
             ZTKS(comp::kNozzleFirst) = 0.25f;
         },
         {}, false},
        {"positive exclusion value", [] {}, {.exclusion = 1}, false},
        {"no required host wall (T/tr cannot be formed)", [] {}, {.tr = 0}, false},
        {"sketch (a-1)(c)", [] {}, {.detail = 6}, false},
        {"detail code outside 0..15", [] {}, {.detail = 16}, false},
        // Boundaries that still apply: the T-note limit itself, an inside
        // diameter of exactly 24 in (24.25 - 2 x 0.125; dm/Dm = 24.125/47.5 =
        // 0.508, Rm/T = 47.5 within 100), and Rm/T 119.5 with the small
        // nozzle (dm/Dm = 6.345/23.9 = 0.265, limit 250).
        {"a hot shell side does not govern a channel nozzle",
         [] {
             on_the_channel();
             ZNO(slot::kShellSide) = 760;
             ZNO(slot::kTubeSide) = 300;
         },
         {}, true},
        {"at the T-note limit", [] { ZNO(slot::kShellSide) = 700; }, {}, true},
        {"inside diameter of 24 in",
         [] { shell_and_nozzle(48, 0.5f, 24.25f, 0.125f); },
         {}, true},
        {"Rm/T 119.5 for a small nozzle", [] { ZTKS(comp::kShell) = 0.1f; }, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        us_case();
        c.given();
        run(c.call);
        EXPECT_EQ(word(allw::kStressIndex) > 0.0f, c.evaluated);
        if (!c.evaluated) {
            EXPECT_EQ(ZARR29(comp::kNozzleFirst), 0.0f);
        }
        EXPECT_EQ(warnings(807) + warnings(808), 0);
    }
}

// A positive exclusion returns after the applicability figures: Dm/T and
// the Rm/T limit are there, the report figures of the evaluation are not.
TEST_F(AlternativeRule, ExclusionLeavesTheApplicabilityFigures) {
    run({.exclusion = 1});
    EXPECT_NEAR(word(allw::kHostMeanDiameter), 23.625f, 1e-5f);
    EXPECT_NEAR(word(allw::kDiameterToWall), 63.0f, 1e-4f);
    EXPECT_EQ(word(allw::kRadiusToWallLimit), 250.0f);
    EXPECT_EQ(word(allw::kNozzleLength), 0.0f);
    EXPECT_EQ(word(allw::kLambda), 0.0f);
}

// Sketch labels of Fig. UW-16.1 by attachment-detail code, and whether the
// rule accepts them.
TEST(SketchLabel, EveryCode) {
    const struct {
        float code;
        const char* label;
        std::int64_t accepted;
    } cases[] = {
        {0, "(c)", 1},   {1, "(c)", 1},    {2, "(a)", 1},   {3, "(a)", 1},         {4, "(b)", 1},
        {5, "(a-1)", 0}, {6, "(a-1)(c)", 0}, {7, "(c)", 1}, {8, "(d)", 1},         {9, "(e)", 1},
        {10, "(h)", 0},  {11, "(i)", 0},  {12, "(j)", 0},  {13, "(k)", 0},        {14, "(q)", 0},
        {15, "(s)", 0},  {6.9f, "(a-1)(c)", 0},  // the integer part counts
        {-1, "", 0},     {16, "", 0},     // no sketch: blank, not accepted
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        FixedText<8> label("xxxxxxxx");
        std::int64_t accepted = -1;
        B_FCSKETCH(c.code, label, 8, 0.0f, 1, accepted);
        EXPECT_EQ(label, FixedText<8>(c.label));
        EXPECT_EQ(accepted, c.accepted);
    }
    // Other modes give the label and leave the flag.
    FixedText<8> label;
    std::int64_t accepted = 7;
    B_FCSKETCH(9.0f, label, 8, 0.0f, 0, accepted);
    EXPECT_EQ(label, FixedText<8>("(e)"));
    EXPECT_EQ(accepted, 7);
}

}  // namespace
