#include "exchange/support_collectors.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "common/component_master.h"
#include "common/lifting_lug_record.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/saddle_geometry.h"
#include "common/saddle_record.h"
#include "common/saddle_results.h"
#include "exchange/collector_support.h"
#include "services/result_writers.h"

using collect::read_section;
using collect::section_word;
using collect::whole;

namespace {

constexpr int kSaddleSection = 47;
constexpr int kSaddleWearPlateWord = 73;  // design code 2: wear-plate thickness

// A support value as a one-element array (nothing for 0).
void write_one(std::string_view key, float value) { write_result_real_array(key, &value, 1); }

// One saddle stress item: the stresses at the two saddles and their
// allowable value. The third unit letter marks an overstress with "*".
// A stress overstresses its allowable by its size, whether it pulls or
// presses: a compressive stress beyond the allowable is marked as well.
struct StressItem {
    float first = 0.0f;
    float second = 0.0f;
    float allowable = 0.0f;

    bool overstressed() const {
        const float limit = std::fabs(allowable);
        return limit < std::fabs(first) || limit < std::fabs(second);
    }
};

void write_item(std::string_view key, const StressItem& item, bool overstressed) {
    const float values[3] = {item.first, item.second, item.allowable};
    write_result_real_array_unit(key, values, overstressed ? "  *" : "   ", 3);
}

// Horizontal vessel on saddles, vertical vessel on lugs or a ring.
bool on_saddles() { return VESSEL_ORIENTATION() == 1.0f; }
bool vertical() { return VESSEL_ORIENTATION() == 2.0f; }

// The base-plate, gusset and bolt-hole keys both twins write first.
void write_base_plate() {
    write_one("SupBasePltThkOut", ZTKS(comp::kSupportFirst));
    write_one("SupBasePltWidthOut", ZOD(slot::kSupportDetails));
    write_one("SupBasePltDepthOut", ZNO(slot::kSupportDetails));
    write_one("SupGusNumOut", ZDIMB(slot::kSupportDetails));
    write_one("SupGusThkOut", ZDIMC(slot::kSupportDetails));
    write_one("SupBoltHoleDiaOut", ZDIMD(slot::kSupportDetails));
    write_one("SupBoltHoleToEdgeOut", ZDIMA(slot::kSupportDetails));
}

void write_saddle_keys(float wear_plate) {
    write_one("SadShlAngContOut", ZDIMJ(comp::kFrontHeadCylinder));
    write_one("SupWearPltThkOut", wear_plate);
    write_one("WeightFullOut", ZDIMA(slot::kExchanger));
    write_one("SupADistFaceFrTshOut", ZDIMA(comp::kSupportFirst));
    write_one("SupBDistFaceFrTshOut", ZDIMA(comp::kSupportFirst + 1));
}

// Stress item of the stored saddle section: words `first` and `second`
// (times `factor`) against word `allowable`.
StressItem section_item(int first, int second, int allowable, float factor) {
    return {section_word(first) * factor, section_word(second) * factor, section_word(allowable)};
}
StressItem saddle_result_item(int first, int second, int allowable) {
    return {SADDLE_RESULTS(first), SADDLE_RESULTS(second), SADDLE_RESULTS(allowable)};
}

}  // namespace

void B_RSUP2() {
    if (on_saddles() && !read_section(kSaddleSection)) return;
    write_base_plate();
    write_one("SupBoltHoleCCDistOut", ZTKS(slot::kSupportDetails));
    if (vertical()) write_one("SupWearPltThkOut", ZDIMJ(comp::kRearHeadCover));
    if (on_saddles()) {
        write_saddle_keys(section_word(kSaddleWearPlateWord));
        struct Item {
            const char* key;
            int first, second, allowable;
        };
        constexpr Item kItems[] = {
            {"SadStressBendMidCO", 43, 44, 35},      {"SadStressBendSad", 45, 46, 35},
            {"SadStressTanShearCO", 59, 60, 36},     {"SadStressTanShearShCO", 57, 58, 36},
            {"SadStressCircumHornCO", 51, 52, 35},   {"SadStressCircumHornS7CO", 53, 54, 37},
            {"SadStressRingCompCO", 55, 56, 35},     {"SadStressTanShearHdCO", 63, 64, 39},
            {"SadStressHeadStCO", 49, 50, 40},
        };
        for (const Item& i : kItems) {
            const StressItem item = section_item(i.first, i.second, i.allowable, 1.0f);
            write_item(i.key, item, item.overstressed());
        }
    }
    write_result_real("WindMoment", ZDIMI(slot::kWindSeismic));
    write_result_real("SeismicMoment", ZDIMJ(slot::kWindSeismic));
}

void B_RSUPS() {
    const bool division2 = whole(std::max(RAW_INPUT(in::kDivision2Saddle), RAW_INPUT(in::kAsmeDivision))) == 2;
    if (on_saddles()) read_section(kSaddleSection);  // a section never stored reads as zeros
    write_base_plate();
    if (vertical()) write_one("SupWearPltThkOut", ZDIMJ(comp::kRearHeadCover));
    if (on_saddles()) {
        write_one("SupBoltHoleCCDistOut", ZTKS(slot::kSupportDetails));
        write_saddle_keys(ZDIMF(slot::kSupportDetails));

        // The stored stresses are in psi: to N/mm2 or kgf/mm2.
        const std::int64_t units = whole(UNIT_SYSTEM());
        const float factor = units == 2 ? 0.006895f : units == 3 ? 0.00070307f : 1.0f;
        const auto larger = [](int a, int b) { return std::max(SADDLE_RESULTS(a), SADDLE_RESULTS(b)); };
        const bool shell_rings = whole(RAW_INPUT(in::kSaddleRings)) == 2;

        StressItem bend_saddle = section_item(sdr::kSaddleTotal, sdr::kSaddleTotal + 1, sdr::kAllowable, factor);
        StressItem bend_mid = section_item(sdr::kMidSpanTotal, sdr::kMidSpanTotal + 1, sdr::kAllowable, factor);
        StressItem shear = section_item(sdr::kShellShear, sdr::kShellShear + 1, sdr::kShearAllowable, factor);
        StressItem shear_shell =
            shell_rings ? section_item(sdr::kRingShellShear, sdr::kRingShellShear + 1, sdr::kShearAllowable, factor)
                        : section_item(sdr::kShellShearNearHead, sdr::kShellShearNearHead + 1, sdr::kShearAllowable,
                                       factor);
        StressItem horn = section_item(sdr::kHornStress, sdr::kHornStress + 1, sdr::kHornLimit, factor);
        StressItem ring = section_item(sdr::kBottomStress, sdr::kBottomStress + 1, sdr::kBottomAllowable, factor);
        StressItem shear_head = section_item(sdr::kHeadShear, sdr::kHeadShear + 1, sdr::kShearAllowable, factor);
        StressItem head = section_item(sdr::kHeadTotal, sdr::kHeadTotal + 1, sdr::kHeadLimit, factor);
        if (division2) {
            // The Division 2 saddle check; its bending stresses are the
            // larger of the two points at each saddle.
            bend_saddle = {larger(sadw::kSigma3, sadw::kSigma4), larger(sadw::kSigma3 + 1, sadw::kSigma4 + 1),
                           section_word(sdr::kAllowable)};
            bend_mid = {larger(sadw::kSigma1, sadw::kSigma2), larger(sadw::kSigma1 + 1, sadw::kSigma2 + 1),
                        section_word(sdr::kAllowable)};
            shear = saddle_result_item(sadw::kTau2, sadw::kTau2 + 1, sadw::kShellShearLimit);
            shear_shell = shell_rings ? saddle_result_item(sadw::kTau1, sadw::kTau1 + 1, sadw::kShellShearLimit)
                                      : saddle_result_item(sadw::kTau3, sadw::kTau3 + 1, sadw::kShellShearLimit);
            horn = saddle_result_item(sadw::kSigma6, sadw::kSigma6 + 1, sadw::kShellAllowable125);
            ring = saddle_result_item(sadw::kSigma5, sadw::kSigma5 + 1, sadw::kBottomLimit);
            shear_head = saddle_result_item(sadw::kHeadShear, sadw::kHeadShear + 1, sadw::kHeadShearLimit);
            head = saddle_result_item(sadw::kHeadStressCopy, sadw::kHeadStressCopy + 1, sadw::kHeadAllowable125);
        }

        const auto write = [](std::string_view key, StressItem item, bool signed_limit) {
            const bool mark = item.overstressed();
            // A compressive stress shows its allowable as a compressive one.
            if (signed_limit && (item.first < 0.0f || item.second < 0.0f)) item.allowable = -item.allowable;
            write_item(key, item, mark);
        };
        write("SadStressBendSad", bend_saddle, false);
        write("SadStressBendMid", bend_mid, false);
        write("SadStressTanShear", shear, false);
        write("SadStressTanShearSh", shear_shell, false);
        write("SadStressCircumHorn", horn, horn.allowable > 0.0f);
        write("SadStressRingComp", ring, true);
        write("SadStressTanShearHd", shear_head, false);
        write("SadStressHeadSt", head, false);
    }
    // In US customary runs the moments are handed over times 12 (foot to
    // inch).
    const float moment_factor = whole(UNIT_SYSTEM()) == 1 ? 12.0f : 1.0f;
    write_result_real("WindMoment", ZDIMI(slot::kWindSeismic) * moment_factor);
    write_result_real("SeismicMoment", ZDIMJ(slot::kWindSeismic) * moment_factor);
}

void B_RLUGS() {
    // Lug dimensions of the three lifting-lug positions (sections 8, 9, 10);
    // the lengths are stored in inches.
    struct Key {
        const char* key;
        int word;
        bool length;
    };
    constexpr Key kKeys[] = {
        {"LiftLugsNumUnitOut", llug::kLugCount, false},    {"LiftLugsThkOut", llug::kThickness, true},
        {"LiftLugsLenOut", llug::kBase, true},             {"LiftLugsWeldSizeOut", llug::kWeld, true},
        {"LiftLugsRadOut", llug::kEyeRadius, true},        {"LiftLugsHoleRadOut", llug::kHoleRadius, true},
        {"LiftLugsDistOut", llug::kHoleHeight, true},      {"LiftLugsRePadThkOut", llug::kPadRounded, true},
        {"LiftLugsRePadLenOut", llug::kPadA, true},        {"LiftLugsRePadHtOut", llug::kPadB, true},
    };
    constexpr int kKeyCount = static_cast<int>(std::size(kKeys));
    float values[kKeyCount][3] = {};
    for (int position = 1; position <= 3; ++position) {
        if (!read_section(comp::kLiftingLugFirst - 1 + position)) continue;
        for (int k = 0; k < kKeyCount; ++k)
            values[k][position - 1] = section_word(kKeys[k].word) * (kKeys[k].length ? LENGTH_PER_INCH() : 1.0f);
    }
    for (int k = 0; k < kKeyCount; ++k) write_result_real_array(kKeys[k].key, values[k], 3);
}
