// Closing pages of the Division 2 fixed-tubesheet report: the shell axial
// membrane stress of the eight standard cases, the expansion joint's axial
// movement, the shell band, the elastic-plastic data of the governing case,
// the loads, equivalent pressures and moment coefficients of each case, and
// the shell and channel stresses with the elastic-plastic iteration of the
// design cases. They show the per-case tables of the analysis at the pass,
// side and data set printed; they take magnitudes, negate a compressive
// limit, scale expansion coefficients to 1E-6 per degree and limit the
// plasticity factors to 1, and compute nothing else.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "common/check_outcome.h"
#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/tubesheet_results.h"
#include "report_sections/fixed_div2/fixed_div2_pages.h"
#include "report_sections/fixed_div2/fixed_div2_words.h"
#include "report_sections/frame/fixed_case_pages.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/frame/title_reference.h"
#include "tubesheets/asme/uhx_fixed_blocks.h"
#include "tubesheets/asme/uhx_fixed_section.h"

namespace {

FixedDiv2Words& W = FIXED_DIV2_WORDS;

// Per-case result tables (UHX_RESULT) these pages read: final values of a
// case unless named as the copy of its first, elastic computation.
namespace table {
constexpr int kPs = 0, kPt = 1, kGamma = 2, kRadialShell = 3, kRadialChannel = 4;  // words 96, 95
constexpr int kPsPrime = 5, kPtPrime = 6, kPGamma = 7, kPW = 9, kPOmega = 10, kPe = 11;
constexpr int kQ3 = 12, kFm = 13, kSigma = 15, kSigmaAllow = 16, kTauAllow = 18;
constexpr int kShellMembrane = 26, kShellBending = 27, kChannelMembrane = 28, kChannelBending = 29;
constexpr int kChannelStress = 30, kShellStress = 31, kShellAllow = 32, kChannelAllow = 33;
constexpr int kFactS = 34, kFactC = 35, kEsStar = 36, kEcStar = 37;
constexpr int kPhi = 39, kQ1 = 40, kQz1 = 41, kU = 42, kQz2 = 43, kQ2 = 48, kF = 49;
constexpr int kKs = 50, kKc = 51, kLambdaS = 52, kLambdaC = 53;
// The radial-expansion term; "Prim" names it alone, the rim-moment term
// -U (omega*s Ps - omega*c Pt) / ao**2 (table 10) is "Pomega".
constexpr int kPRim = 60;
constexpr int kQ2First = 74, kQ3First = 75, kFmFirst = 76, kSigmaFirst = 77, kTauFirst = 78;
constexpr int kFqFirst = 87;
constexpr int kAxialMembrane = 97, kAxialAllow = 98, kAxialCompressive = 99, kJointMovement = 107;
}  // namespace table

constexpr std::int64_t kShownCases = 8;   // the standard cases 1-8
constexpr std::int64_t kDesignCases = 4;  // the design cases of the elastic-plastic iteration
constexpr std::int64_t kFlaggingCases = 3;  // the cases whose factors decide its page

// Words of the stored section read here beyond the named ones.
constexpr int kShellThkInput = uxr::kShellThkInput;  // 253
constexpr int kShellThkShown = uxr::kShellThkMain;   // 189
constexpr int kShellModulusShown = uxr::kEsMain;     // 190
constexpr int kShellAllowShown = uxr::kShellAllowableMain;  // 191
constexpr int kSpsShell = uxr::kSpsS1;               // 219
constexpr int kSecondChannelLimit = uxr::kSpsC;      // 200

constexpr float kPerDegree = 1.0e6f;      // expansion coefficients shown x 1E6
constexpr int kJointComponent = 117;      // the expansion joint's slot
constexpr std::int64_t kTitleRecord = 120;  // B_BVOS row 120 + item 1998

float w(int word) { return COMPONENT_WORKAREA(word); }
float at(int n, std::int64_t p) { return UHX_RESULT(n, W.pass, W.side, p, W.data_set); }
void show(FramePage& page, std::string_view key) { page.show(W.destination.view(), key); }

void labels(FramePage& page, int count) {
    for (int k = 0; k < count; ++k) page.label("D00L28");
}
// A value limited to at most 1; a NaN stays as it is.
float at_most_one(float v) { return v > 1.0f ? 1.0f : v; }

// The shell axial membrane stress against its allowable, and against the
// compressive limit where it is compressive.
void shell_axial_page() {
    fd2_page_step();
    FramePage page;
    title_reference_item(page, SharedTitle::kShellMembrane, true);
    page.label("D00L28");
    for (std::int64_t p = 1; p <= kShownCases; ++p) page.value("E00L0200", std::fabs(at(table::kAxialMembrane, p)));
    for (std::int64_t p = 1; p <= kShownCases; ++p) page.value("E00L0200", at(table::kAxialAllow, p));
    page.value("E00L3300", ZARR16(cmw::kShellWeldEfficiency) > 0.0f ? ZARR16(cmw::kShellWeldEfficiency) : 1.0f);  // 1 where the shell names none
    for (std::int64_t p = 1; p <= kShownCases; ++p) {
        const float sigma = at(table::kAxialMembrane, p);
        if (sigma < 0.0f)
            page.value("E00L0200", sigma);
        else
            page.dash();
    }
    for (std::int64_t p = 1; p <= kShownCases; ++p) {
        if (at(table::kAxialMembrane, p) < 0.0f)
            page.value("E00L0200", -at(table::kAxialCompressive, p));
        else
            page.dash();
    }
    page.text("W00L79", fd2_pass_note(PassValues::kShell));
    show(page, "B_MB0139");
}

// The expansion joint's data and the axial movement of each case; it shares
// the heading of the shell axial page. The shell and band thicknesses after
// KJ fill the fields of the form the Division 1 report shares.
void joint_page() {
    FramePage page;
    const float divisor = ZDIMI(kJointComponent);
    page.value("E00L0000", divisor > 0.0f ? divisor : 1.0f);
    page.value_unit("E00A4200", w(uxr::kShellArea), "D00L03");
    page.value_unit("E00A0000", w(uxr::kKj), "D00L37");
    page.value_unit("E00A8200", w(kShellThkInput), "D00L01");
    if (w(uxr::kBandThk) > 0.0f)
        page.value_unit("E00A8200", w(uxr::kBandThk), "D00L01");
    else
        page.dash();
    labels(page, 3);
    page.label("D00L01");
    for (std::int64_t p = 1; p <= kShownCases; ++p) {
        page.value("E00L1200", at(table::kPs, p));
        page.value("E00L1200", at(table::kPt, p));
        page.value("E00L0200", at(table::kAxialMembrane, p));
        page.value("E00L4400", at(table::kJointMovement, p));
    }
    show(page, "B_TE0005");
}

// The shell band: its material and the shell's, temperatures, moduli,
// expansion coefficients, thicknesses, lengths and stiffness.
void band_page() {
    fd2_page_step();
    FramePage page;
    page.text("W00L40", W.name(fd2name::kSecondShell));
    page.text("W00L40", W.name(fd2name::kShell));
    page.value_unit("E00A1100", w(uxr::kShellMetal), "D00L11");
    page.value_unit("E00A1100", w(uxr::kTubeMetal), "D00L11");
    page.value_unit("E00A1100", w(uxr::kAmbient), "D00L11");
    page.value_unit("E00A0000", w(uxr::kBandModulus), "D00L48");
    page.value_unit("E00A0000", w(kShellModulusShown), "D00L48");
    page.value("E00L2200", w(uxr::kBandAlpha) * kPerDegree);
    page.value("E00L2200", w(uxr::kAlphaS) * kPerDegree);
    page.value("E00L2200", w(uxr::kAlphaT) * kPerDegree);
    for (int word : {uxr::kBandThk, kShellThkShown, uxr::kShellLengthCopy, uxr::kBandMinLength, uxr::kBandLength})
        page.value_unit("E00A8200", w(word), "D00L01");
    page.value_unit("E00A00100", w(uxr::kKsBand), "D00L37");
    show(page, "B_MB0077");
}

// The band's gamma and the strengths and limits of the shell and channel.
void band_limits_page() {
    fd2_page_step();
    FramePage page;
    page.text("W00L24", W.heading.view());
    page.value("E00L8800", w(uxr::kGammaBand));
    for (int word : {uxr::kShellYield, uxr::kChannelYield, kShellAllowShown, uxr::kChannelAllowable, kSpsShell,
                     kSecondChannelLimit})
        page.value_unit("E00A1100", w(word), "D00L48");
    show(page, "B_MB0078");
}

// The elastic-plastic data of the governing case: strengths, limits, the
// plasticity factors and the reduced moduli.
void elastic_plastic_data_page() {
    fd2_page_step();
    FramePage page;
    page.text("W00L24", elastic_plastic_reference(W.reference_number, true));
    auto stress = [&](float v) { page.value_unit("E00A1100", v, "D00L48"); };
    const float band_yield = w(uxr::kBandYield), band_allow = w(uxr::kBandAllowable);
    stress(band_yield > 0.0f ? band_yield : w(uxr::kShellYield));
    stress(w(uxr::kChannelYield));
    stress(band_allow > 0.0f ? band_allow : w(kShellAllowShown));
    stress(w(uxr::kChannelAllowable));
    stress(w(kSpsShell));
    stress(w(kSecondChannelLimit));
    stress(w(uxr::kSStarS));
    stress(w(uxr::kSStarC));
    const float fact_s = w(uxr::kFactS), fact_c = w(uxr::kFactC);
    page.value("E00L8800", fact_s);
    page.value("E00L8800", at_most_one(fact_s));
    page.value("E00L8800", fact_c);
    page.value("E00L8800", at_most_one(fact_c));
    page.value_unit("E00A0000", w(uxr::kEsStar), "D00L48");
    page.value_unit("E00A0000", w(uxr::kEcStar), "D00L48");
    show(page, "B_MB0092");
}

// Pressures, gamma, the radial expansion terms and the flange bolt load of
// each case under the page title, with the band mark.
void load_page(std::string_view band_mark) {
    fd2_page_step();
    FramePage page;
    page.text("W00L24", bvos_selection(kTitleRecord, RAW_INPUT(in::kDivisionClass), 24));
    page.text("W00L01", band_mark);
    for (std::string_view label : {"D00L28", "D00L28", "D00L01", "D00L28", "D00L28", "D00L55"}) page.label(label);
    for (std::int64_t p = 1; p <= kShownCases; ++p) {
        page.value("E00L1200", at(table::kPs, p));
        page.value("E00L1200", at(table::kPt, p));
        page.value("E00L4400", at(table::kGamma, p));
        page.value("E00L1200", at(table::kRadialShell, p));
        page.value("E00L1200", at(table::kRadialChannel, p));
        page.value("E00L0000", TSR_ASME_TABLE(p, W.side));
    }
    show(page, "B_RL0054");
}

// The equivalent pressures and the effective pressure of each case (Pe of
// its first computation, the one the host receives).
void pressure_terms_page() {
    fd2_page_step_third();
    FramePage page;
    title_reference_item(page, SharedTitle::kEffectivePressure, true);
    labels(page, 7);
    for (std::int64_t p = 1; p <= kShownCases; ++p)
        for (int n : {table::kPsPrime, table::kPtPrime, table::kPGamma, table::kPOmega, table::kPW, table::kPRim,
                      table::kPe})
            page.value("E00L1200", at(n, p));
    page.text("W00L79", fd2_pass_note(PassValues::kRepeat));
    show(page, "B_MB0094");
}

// Bending and shear of the tubesheet from each case's first, elastic
// computation.
void moment_page() {
    fd2_page_step_third();
    BendingShearPage data;
    data.division_2 = true;
    data.pass_note = fd2_pass_note(PassValues::kElastic);
    data.q3_code_without_fq = "E00L4400";
    data.row = [](std::int64_t p) {
        return BendingShearRow{at(table::kQ2First, p),    at(table::kQ3First, p),   at(table::kFmFirst, p),
                               at(table::kSigmaFirst, p), at(table::kSigmaAllow, p), at(table::kFqFirst, p),
                               at(table::kTauFirst, p),   at(table::kTauAllow, p)};
    };
    bending_shear_page(W.destination.view(), data);
}

// Membrane, bending and total stress of shell and channel with their limits;
// a mean-temperature rule without the channel leaves its four dashes.
void shell_channel_stresses() {
    fd2_page_step_third();
    ShellChannelPage data;
    data.division_2 = true;
    data.channel_dashes = W.mean_temperature == 1;
    data.pass_note = fd2_pass_note(PassValues::kShell);
    data.at = [](int n, std::int64_t p) { return at(n, p); };
    shell_channel_page(W.destination.view(), data);
}

// The elastic-plastic treatment changed a result: a plasticity factor of a
// design case 1-3 is not 1 (a NaN differing), unless item 1656 = 2 switches
// the treatment off.
bool plasticity_flag() {
    if (RAW_INPUT(in::kElasticPlasticOption2) == 2.0f) return false;
    for (std::int64_t p = 1; p <= kFlaggingCases; ++p)
        if (at(table::kFactS, p) != 1.0f || at(table::kFactC, p) != 1.0f) return true;
    return false;
}

// The elastic-plastic iteration of the design cases 1-4: factors, reduced
// moduli and the chain of coefficients and pressures down to sigma.
void elastic_plastic_page() {
    fd2_page_step_third();
    FramePage page;
    title_reference_item(page, SharedTitle::kElasticPlastic, true);
    labels(page, 2);
    for (std::int64_t p = 1; p <= kDesignCases; ++p) {
        page.value("E00L2200", at(table::kFactS, p));
        page.value("E00L2200", at(table::kFactC, p));
        page.value("E00L0100", at(table::kEsStar, p));
        page.value("E00L0100", at(table::kEcStar, p));
        page.value("E00L0000", at(table::kKs, p));
        page.value("E00L0000", at(table::kKc, p));
        page.value("E00L0000", at(table::kLambdaS, p));
    }
    for (std::int64_t p = 1; p <= kDesignCases; ++p) {
        page.value("E00L0000", at(table::kLambdaC, p));
        for (int n : {table::kF, table::kPhi, table::kQ1, table::kQz1, table::kQz2, table::kU})
            page.value("E00L4400", at(n, p));
    }
    labels(page, 4);
    for (std::int64_t p = 1; p <= kDesignCases; ++p) {
        page.value("E00L1200", at(table::kPW, p));
        page.value("E00L1200", at(table::kPRim, p));
        page.value("E00L1200", at(table::kPe, p));
        page.value("E00L0000", at(table::kQ2, p));
        page.value("E00L4400", at(table::kQ3, p));
        page.value("E00L4400", at(table::kFm, p));
        page.value("E00L0100", at(table::kSigma, p));
    }
    show(page, "B_MA0045");
}

// The pages up to the moment page; the tube summary of the summary stretch
// (B_RL0055) follows them.
void loads_and_pressures() {
    shell_axial_page();
    if (RAW_INPUT(in::kHostLoadCases) == 2.0f) joint_page();
    // The band mark is set whether the band pages are printed or not.
    const bool band = w(uxr::kBandThk) > 0.0f;
    if (band) {
        band_page();
        band_limits_page();
    }
    if (w(uxr::kFactS) != 1.0f || w(uxr::kFactC) != 1.0f) elastic_plastic_data_page();
    load_page(band ? "*" : " ");
    pressure_terms_page();
    moment_page();
}

// The pages after the tube summary.
void stresses_and_iteration() {
    shell_channel_stresses();
    if (plasticity_flag()) elastic_plastic_page();
}

}  // namespace

void fd2_closing_pages() {
    loads_and_pressures();
    // The tube buckling summary stands between the moment pages and the
    // load-case stress pages.
    fd2_buckling_summary_page();
    stresses_and_iteration();
}
