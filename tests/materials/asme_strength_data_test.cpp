// The yield (Table Y-1) and tensile (Table U) curves of the shipped ASME
// material set held against its allowable stresses (Table 1A and Table 3).
// ASME II-D Mandatory Appendix 1 derives S from them: S is not above
// 2/3 Sy, nor above Su/3.5 at room temperature or 1.1 Su/3.5 above it.
// In the creep range S falls below both, which the upper bound allows. The
// strengths fall (or stay) as the temperature rises, and each curve's
// room-temperature point is the specified minimum of words 20 and 21.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "lookup_fixture.h"
#include "material_files_fixture.h"
#include "platform/material_record.h"
#include "test_support.h"

namespace mr = material_record;

namespace {

constexpr float kTolerance = 0.1f;  // ksi: the tables print one decimal

// The value of the curve at `position` on its grid point `fahrenheit`; 0 when
// the curve has no value there.
float at(const mr::Record& r, int position, float fahrenheit) {
    const float first = r.word(position + 1), step = r.word(position + 2), max = r.word(position + 3);
    if (!(step > 0.0f) || fahrenheit < first || fahrenheit > max) return 0.0f;
    const float n = (fahrenheit - first) / step;
    if (std::fabs(n - std::round(n)) > 1e-4f) return 0.0f;
    const int slot = static_cast<int>(std::lround(n));
    const mr::CurveGroup* g = mr::curve_group(position);
    if (position + 4 + slot > g->last) return 0.0f;
    return r.word(position + 4 + slot);
}

// The grid temperatures of a curve, first to max.
std::vector<float> grid(const mr::Record& r, int position) {
    std::vector<float> t;
    const float first = r.word(position + 1), step = r.word(position + 2), max = r.word(position + 3);
    if (!(step > 0.0f)) return t;
    for (float x = first; x <= max + 1e-3f; x += step) t.push_back(x);
    return t;
}

// The G24 lines of Table 1A hold the 0.85 joint factor of a welded tube
// (SA-214 1404, SA-249 TP316L 1408); S / 0.85 is what the strengths bound.
float joint_factor(const mr::Record& r) {
    const int m = static_cast<int>(r.word(mr::kNumber));
    return (m == 1404 || m == 1408) ? 0.85f : 1.0f;
}

struct Checked {
    std::vector<std::string> findings;
    int bounds = 0;  // (material, temperature) pairs held against both strengths
};

// Every finding of one record (US customary, ksi).
void check(const mr::Record& r, Checked& out) {
    const int m = static_cast<int>(r.word(mr::kNumber));
    auto note = [&](const std::string& what, float t) {
        out.findings.push_back(std::to_string(m) + " at " + std::to_string(static_cast<int>(t)) + " F: " + what);
    };
    // Strengths fall or stay with the temperature.
    for (const int position : {mr::kPosYield, mr::kPosTensile}) {
        float before = 0.0f;
        for (const float t : grid(r, position)) {
            const float v = at(r, position, t);
            if (v <= 0.0f) continue;
            if (before > 0.0f && v > before) note("strength rises to " + std::to_string(v), t);
            before = v;
        }
    }
    // The room-temperature point is the specified minimum.
    if (r.word(mr::kYieldRoom) > 0.0f && at(r, mr::kPosYield, 100) != r.word(mr::kYieldRoom))
        note("yield curve does not start at word 20", 100);
    if (r.word(mr::kTensileRoom) > 0.0f && at(r, mr::kPosTensile, 100) != r.word(mr::kTensileRoom))
        note("tensile curve does not start at word 21", 100);
    // S against 2/3 Sy and Su/3.5 (1.1 Su/3.5 above room temperature).
    for (const float t : grid(r, mr::kPosAllowable)) {
        const float s = at(r, mr::kPosAllowable, t), sy = at(r, mr::kPosYield, t), su = at(r, mr::kPosTensile, t);
        if (s <= 0.0f || sy <= 0.0f || su <= 0.0f) continue;
        ++out.bounds;
        const float tensile = t <= 100.0f ? su / 3.5f : 1.1f * su / 3.5f;
        const float limit = std::fmin(2.0f / 3.0f * sy, tensile);
        const float unfactored = s / joint_factor(r);
        if (unfactored > limit + kTolerance)
            note("S " + std::to_string(unfactored) + " above " + std::to_string(limit), t);
    }
}

std::vector<mr::Record> shipped_records() {
    const std::string folder = std::string(QEL_STAGED_INSTALL) + "DAT/PDA/";
    const std::string index = read_file(folder + "N_ASMEI.PDA"), data = read_file(folder + "N_ASMEP.PDA");
    std::vector<mr::Record> records;
    for (std::size_t k = 0; 2 * k + 1 < index.size(); ++k) {
        const auto* key = reinterpret_cast<const unsigned char*>(index.data() + 2 * k);
        if (mr::get_le_int16(key) == 0) break;
        if ((k + 1) * mr::kRecordBytes > data.size()) break;
        mr::Record r;
        mr::decode(reinterpret_cast<const unsigned char*>(data.data() + k * mr::kRecordBytes), r);
        records.push_back(r);
    }
    return records;
}

const mr::Record* find(const std::vector<mr::Record>& records, int material) {
    for (const auto& r : records)
        if (static_cast<int>(r.word(mr::kNumber)) == material) return &r;
    return nullptr;
}

// The shipped set holds together: no finding, and the bound was applied
// where the set holds all three values (24 grades with Y-1 and U lines, 10
// to 15 allowable temperatures each up to 1000 F).
TEST(AsmeStrengthData, AllowablesLieWithinTheirYieldAndTensileBounds) {
    const std::vector<mr::Record> records = shipped_records();
    ASSERT_GE(records.size(), 39u);
    Checked checked;
    for (const auto& r : records) {
        ASSERT_EQ(r.word(mr::kUnitSystem), 1.0f) << r.word(mr::kNumber);
        check(r, checked);
    }
    for (const auto& f : checked.findings) ADD_FAILURE() << f;
    EXPECT_GE(checked.bounds, 24 * 10);
}

// A mistyped digit is found: SA-516 70's 300 F allowable 20.0 typed 29.0
// (limit min(2/3 x 33.6, 1.1 x 70/3.5) = 22.4), its 400 F yield 32.5 typed
// 23.5 (then 2/3 Sy = 15.67 < S 20.0, and the curve rises from 23.5 to
// 31.0 at 500 F), and its room tensile strength 70 typed 07.
TEST(AsmeStrengthData, AMistypedDigitIsFound) {
    const std::vector<mr::Record> records = shipped_records();
    const mr::Record* plate = find(records, 1109);
    ASSERT_NE(plate, nullptr);
    {
        Checked clean;
        check(*plate, clean);
        EXPECT_TRUE(clean.findings.empty());
    }
    struct Typo {
        int position;
        float fahrenheit;
        float value;
        std::size_t findings;
    } typos[] = {
        {mr::kPosAllowable, 300, 29.0f, 1},
        {mr::kPosYield, 400, 23.5f, 2},
        {mr::kPosTensile, 100, 7.0f, 3},  // the bound (7/3.5 = 2 < 20), the rise to 70, word 21
    };
    for (const Typo& typo : typos) {
        mr::Record r = *plate;
        const float first = r.word(typo.position + 1), step = r.word(typo.position + 2);
        const int slot = static_cast<int>(std::lround((typo.fahrenheit - first) / step));
        ASSERT_GT(r.word(typo.position + 4 + slot), 0.0f);
        r.set(typo.position + 4 + slot, typo.value);
        Checked found;
        check(r, found);
        EXPECT_EQ(found.findings.size(), typo.findings) << typo.position << " at " << typo.fahrenheit;
    }
}

// The look-up of a calculation: yield strength of SA-516 70 at 300 F
// (Table Y-1: 33.6 ksi) and of SA-179 at 400 F (22.2 ksi), tensile strength
// of SA-516 70 at 800 F (Table U: 64.3 ksi), in a US customary run (psi)
// and an SI run (N/mm2 at the same temperature in C: 33.6 x 6.8947568 =
// 231.664 at 148.89 C, 22.2 x 6.8947568 = 153.064 at 204.44 C, 64.3 x
// 6.8947568 = 443.333 at 426.67 C). Between the printed points the look-up
// interpolates: SA-516 70 at 350 F, halfway from 33.6 to 32.5, 33.05 ksi.
class AsmeStrengthLookUp : public lookup_test::LookupRun {
protected:
    void SetUp() override {
        LookupRun::SetUp();
        MaterialFolder::use(std::string(QEL_STAGED_INSTALL) + "DAT/PDA/");
    }
};

TEST_F(AsmeStrengthLookUp, YieldAndTensileStrengthAboveRoomTemperatureInUsAndSiRuns) {
    using lookup_test::look;
    constexpr float kKsi = 6.8947568f;  // N/mm2 per ksi
    struct Case {
        std::int64_t kind;
        float material;
        float fahrenheit;
        float ksi;
    } cases[] = {
        {prop::kYield, 1109, 300, 33.6f},    // SA-516 70, II-D p.544 line 40
        {prop::kYield, 1403, 400, 22.2f},    // SA-179, II-D p.536 line 10
        {prop::kYield, 1109, 350, 33.05f},   // between 300 and 400 F
        {prop::kTensile, 1109, 800, 64.3f},  // SA-516 70, II-D p.464 line 29
    };
    for (const float units : {1.0f, 2.0f}) {
        lookup_test::use_units(units);
        for (const Case& c : cases) {
            const float t = units == 1.0f ? c.fahrenheit : (c.fahrenheit - 32.0f) / 1.8f;
            const float expected = units == 1.0f ? c.ksi * 1000.0f : c.ksi * kKsi;
            const float value = look(c.kind, c.material, t).value();
            EXPECT_NEAR(value, expected, 2e-4f * expected) << c.material << " at " << c.fahrenheit << " units " << units;
        }
    }
    // Found in the set: no input box, no message.
    EXPECT_EQ(boxes_shown(), 0);
    EXPECT_EQ(count("Message"), 0) << message_lines();
}

}  // namespace
