// The second group of load-case summary pages of the fixed-tubesheet report:
// tube forces and stresses, the shell membrane stress against its limits,
// the expansion-joint page, the shell band and its properties, the
// elastic-plastic moduli, the pressure terms of Pe and the tubesheet bending
// and shear results, for the eight cases the closing pages show.
#include <cmath>
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "common/check_outcome.h"
#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/tubesheet_results.h"
#include "common/whole_number.h"
#include "report_sections/fixed_div1/fixed_div1_pages.h"
#include "report_sections/fixed_div1/fixed_div1_words.h"
#include "report_sections/frame/fixed_case_pages.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/frame/title_reference.h"
#include "tubesheets/asme/uhx_fixed_blocks.h"
#include "tubesheets/asme/uhx_fixed_section.h"

namespace {

// Per-case result tables these pages read.
namespace table {
constexpr int kPs = 0, kPt = 1, kGamma = 2, kPStarS = 3, kPStarC = 4;
constexpr int kPsPrime = 5, kPtPrime = 6, kPGamma = 7, kPW = 9, kPOmega = 10, kPe = 11;
constexpr int kPRim = 60;  // the radial-expansion term, as the calculation and elastic-plastic pages show it
constexpr int kQ3 = 12, kFm = 13, kSigma = 15, kSigmaAllow = 16, kTau = 17, kTauAllow = 18;
constexpr int kTubeAllow = 22, kBuckling = 23, kFactS = 34, kFactC = 35, kQ2 = 48;
constexpr int kTauQ = 85, kTau1 = 86;  // the shear stress with and without FQ, of the same pass as tau
constexpr int kFtMin = 90, kFtMax = 91, kSigmaT1 = 93, kSigmaT2 = 94, kXFtMin = 95, kXFtMax = 96;
constexpr int kShellMembrane = 97, kShellMembraneLimit = 98, kShellCompressive = 99;
constexpr int kW1 = 103, kW2 = 104, kWMax = 105, kW0 = 106, kJointMovement = 107;
}  // namespace table

// Words of the stored section (record r, word n at 100 (r - 1) + n) these
// pages read beyond the named ones.
constexpr int kShellThkShown = 189;    // t_s away from the band
constexpr int kShellModulusShown = 190;
constexpr int kShellAllowShown = 191;  // S_s
constexpr int kTubeLength = 180;       // L between the inner tubesheet faces
constexpr int kSpsShell = 219;         // SPS,s of the elastic-plastic step

constexpr float kNoJoint = 1.0e20f;          // K_J when the shell has no joint
constexpr float kPerDegree = 1.0e6f;         // expansion coefficients shown x 1E6
constexpr int kTwoDiameterShellType = 60;    // a shell of two diameters has no joint page
constexpr int kJointComponent = 117;

float w(int word) { return COMPONENT_WORKAREA(word); }

// Element of result table n at the report's column, side and set for case row r.
float at(int n, std::int64_t r) {
    const FixedDiv1Words& W = FIXED_DIV1_WORDS;
    return UHX_RESULT(n, W.column, W.side, r, W.result_set);
}

std::int64_t rows() { return FIXED_DIV1_WORDS.closing_rows; }
std::string_view destination() { return FIXED_DIV1_WORDS.destination.view(); }

// The note of a page: which pass the values of a repeated design case are from.
void pass_note(FramePage& page, PassValues values) { page.text("W00L79", fx_pass_note(values)); }

// Eight items, one a case, of table n under one code.
void case_row(FramePage& page, std::string_view code, int n) {
    for (std::int64_t r = 1; r <= rows(); ++r) page.value(code, at(n, r));
}

// Tube forces Ft,min and Ft,max with their x, the tube stresses and their
// allowables.
void tube_page() {
    fx_page_step();
    FramePage page;
    title_reference_item(page, SharedTitle::kTubeForces, false);
    case_row(page, "E00L2200", table::kFtMin);
    case_row(page, "E00L2200", table::kFtMax);
    case_row(page, "E00L0200", table::kSigmaT1);
    case_row(page, "E00L2200", table::kXFtMin);
    case_row(page, "E00L0200", table::kSigmaT2);
    case_row(page, "E00L2200", table::kXFtMax);
    case_row(page, "E00L0200", table::kTubeAllow);
    case_row(page, "E00L0200", table::kBuckling);
    pass_note(page, PassValues::kElastic);
    page.show(destination(), "B_MB0138");
}

// The displacements w1, w2, w0 and wmax with the x of each extreme; no
// heading of its own, it shares the tube page's.
void displacement_page() {
    FramePage page;
    page.label("D00L01");
    case_row(page, "E00L4400", table::kW1);
    case_row(page, "E00L3300", table::kXFtMin);
    page.label("D00L01");
    case_row(page, "E00L4400", table::kW2);
    case_row(page, "E00L3300", table::kXFtMax);
    page.label("D00L01");
    case_row(page, "E00L4400", table::kW0);
    case_row(page, "E00L4400", table::kWMax);
    page.show(destination(), "B_MB0142");
}

// The shell membrane stress against its limit, and against the compressive
// allowable where it is negative.
void shell_membrane_page() {
    fx_page_step();
    FramePage page;
    title_reference_item(page, SharedTitle::kShellMembrane, false);
    page.label("D00L28");
    for (std::int64_t r = 1; r <= rows(); ++r) page.value("E00L0200", std::abs(at(table::kShellMembrane, r)));
    case_row(page, "E00L0200", table::kShellMembraneLimit);
    // The factor the analysis applied: 1 where the shell names none.
    page.value("E00L3300", ZARR16(cmw::kShellWeldEfficiency) > 0.0f ? ZARR16(cmw::kShellWeldEfficiency) : 1.0f);
    for (std::int64_t r = 1; r <= rows(); ++r) {
        const float sigma = at(table::kShellMembrane, r);
        if (sigma < 0.0f)
            page.value("E00L0200", sigma);
        else
            page.dash();
    }
    for (std::int64_t r = 1; r <= rows(); ++r) {
        if (at(table::kShellMembrane, r) < 0.0f)
            page.value("E00L0200", -at(table::kShellCompressive, r));
        else
            page.dash();
    }
    pass_note(page, PassValues::kShell);
    page.show(destination(), "B_MB0139");
}

// The expansion-joint page: its divisor, the shell area and stiffness, the
// shell and band thicknesses, and per case the pressures, the shell
// membrane stress and the joint's movement. Bellows-type joints (codes
// below 3, 8 and 9) have their own form.
void joint_page(std::int64_t joint_type) {
    FramePage page;
    float divisor = ZDIMI(kJointComponent);
    if (divisor == 0.0f && joint_type != 0) divisor = 1.0f;
    if (divisor > 0.0f)
        page.value("E00L0000", divisor);
    else
        page.dash();
    page.value_unit("E00A4200", w(uxr::kShellArea), "D00L03");
    if (w(uxr::kKj) < kNoJoint)
        page.value_unit("E00A0000", w(uxr::kKj), "D00L37");
    else
        page.dash();
    page.value_unit("E00A8200", w(kShellThkShown), "D00L01");
    if (w(uxr::kBandThk) > 0.0f)
        page.value_unit("E00A8200", w(uxr::kBandThk), "D00L01");
    else
        page.dash();
    for (int k = 0; k < 3; ++k) page.label("D00L28");
    page.label("D00L01");
    for (std::int64_t r = 1; r <= rows(); ++r) {
        page.value("E00L1200", at(table::kPs, r));
        page.value("E00L1200", at(table::kPt, r));
        page.value("E00L0200", at(table::kShellMembrane, r));
        page.value("E00L6600", at(table::kJointMovement, r));
    }
    const bool bellows = joint_type < 3 || joint_type == 8 || joint_type == 9;
    page.show(destination(), bellows ? "B_TE0008" : "B_TE0005");
}

// The shell band: its material and the shell's, temperatures, moduli and
// expansion coefficients, thicknesses and lengths, and the stiffness Ks*.
void band_page() {
    const FixedDiv1Words& W = FIXED_DIV1_WORDS;
    fx_page_step();
    FramePage page;
    page.text("W00L40", W.name(fxname::kBand).substr(0, 40));
    page.text("W00L40", W.name(fxname::kShell).substr(0, 40));
    page.value_unit("E00A1100", w(uxr::kShellMetal), "D00L11");
    page.value_unit("E00A1100", w(uxr::kTubeMetal), "D00L11");
    page.value_unit("E00A1100", w(uxr::kAmbient), "D00L11");
    page.value_unit("E00A0000", w(uxr::kBandModulus), "D00L48");
    page.value_unit("E00A0000", w(kShellModulusShown), "D00L48");
    page.value("E00L2200", w(uxr::kBandAlpha) * kPerDegree);
    page.value("E00L2200", w(uxr::kAlphaS) * kPerDegree);
    page.value("E00L2200", w(uxr::kAlphaT) * kPerDegree);
    for (int word : {uxr::kBandThk, kShellThkShown, kTubeLength, uxr::kBandMinLength, uxr::kBandLength})
        page.value_unit("E00A8200", w(word), "D00L01");
    page.value_unit("E00A00100", w(uxr::kKsBand), "D00L37");
    page.show(destination(), "B_MB0077");
}

// The band's differential expansion and the yield, allowable and plastic
// limits of shell and channel.
void band_limits_page() {
    const FixedDiv1Words& W = FIXED_DIV1_WORDS;
    fx_page_step();
    FramePage page;
    page.text("W00L24", W.heading.view());
    page.value("E00L8800", w(uxr::kGammaBand));
    for (int word : {uxr::kShellYield, uxr::kChannelYield, kShellAllowShown, uxr::kChannelAllowable, kSpsShell,
                     uxr::kSpsC})
        page.value_unit("E00A1100", w(word), "D00L48");
    page.show(destination(), "B_MB0078");
}

// The elastic-plastic reduction of the shell and channel moduli.
void elastic_plastic_page() {
    const FixedDiv1Words& W = FIXED_DIV1_WORDS;
    fx_page_step();
    FramePage page;
    page.text("W00L24", elastic_plastic_reference(W.paragraph_number, false));
    const float band_yield = w(uxr::kBandYield), band_allow = w(uxr::kBandAllowable);
    auto stress = [&](float v) { page.value_unit("E00A1100", v, "D00L48"); };
    stress(band_yield > 0.0f ? band_yield : w(uxr::kShellYield));
    stress(w(uxr::kChannelYield));
    stress(band_allow > 0.0f ? band_allow : w(kShellAllowShown));
    stress(w(uxr::kChannelAllowable));
    stress(w(kSpsShell));
    stress(w(uxr::kSpsC));
    stress(w(uxr::kSStarS));
    stress(w(uxr::kSStarC));
    const float fact_s = w(uxr::kFactS), fact_c = w(uxr::kFactC);
    page.value("E00L8800", fact_s);
    page.value("E00L8800", std::min(fact_s, 1.0f));
    page.value("E00L8800", fact_c);
    page.value("E00L8800", std::min(fact_c, 1.0f));
    page.value_unit("E00A0000", w(uxr::kEsStar), "D00L48");
    page.value_unit("E00A0000", w(uxr::kEcStar), "D00L48");
    page.show(destination(), "B_MB0092");
}

// Pressures, gamma, the radial expansion terms and the flange bolt load W*
// of each case, with the band marker.
void load_page(std::string_view marker) {
    const FixedDiv1Words& W = FIXED_DIV1_WORDS;
    fx_page_step();
    FramePage page;
    page.text("W00L01", marker);
    for (std::string_view label : {"D00L28", "D00L28", "D00L01", "D00L28", "D00L28", "D00L55"}) page.label(label);
    for (std::int64_t r = 1; r <= rows(); ++r) {
        page.value("E00L1200", at(table::kPs, r));
        page.value("E00L1200", at(table::kPt, r));
        page.value("E00L4400", at(table::kGamma, r));
        page.value("E00L1200", at(table::kPStarS, r));
        page.value("E00L1200", at(table::kPStarC, r));
        page.value("E00L0000", TSR_ASME_TABLE(r, W.side));
    }
    page.show(destination(), "B_MB0093");
}

// The pressure terms that make up Pe.
void pressure_terms_page() {
    fx_page_step_third();
    FramePage page;
    title_reference_item(page, SharedTitle::kEffectivePressure, false);
    for (int k = 0; k < 7; ++k) page.label("D00L28");
    for (std::int64_t r = 1; r <= rows(); ++r)
        for (int n : {table::kPsPrime, table::kPtPrime, table::kPGamma, table::kPOmega, table::kPW, table::kPRim,
                      table::kPe})
            page.value("E00L1200", at(n, r));
    pass_note(page, PassValues::kRepeat);
    page.show(destination(), "B_MB0094");
}

// The largest |FQ| of the pass whose tau the page prints: the analysis
// keeps |FQ| per case only from the elastic pass, while tau and its two
// forms, tau_Q = |FQ| tau_1, are those of the last pass; 0 without a scan
// (Pe = 0 gives tau_1 = 0).
float fq_of_tau(std::int64_t r) {
    const float tau_1 = at(table::kTau1, r);
    return tau_1 != 0.0f ? at(table::kTauQ, r) / tau_1 : 0.0f;
}

// Bending and shear of the tubesheet, the values the elastic-plastic
// recheck repeated.
void tubesheet_bending_page() {
    fx_page_step_third();
    BendingShearPage data;
    data.pass_note = fx_pass_note(PassValues::kRepeat);
    data.q3_code_without_fq = "E00L3300";
    data.row = [](std::int64_t r) {
        return BendingShearRow{at(table::kQ2, r),    at(table::kQ3, r),         at(table::kFm, r),
                               at(table::kSigma, r), at(table::kSigmaAllow, r), fq_of_tau(r),
                               at(table::kTau, r),   at(table::kTauAllow, r)};
    };
    bending_shear_page(destination(), data);
}

}  // namespace

void fx_closing_pages_second() {
    tube_page();
    if (RAW_INPUT(in::kDisplacementPage) == 2.0f) displacement_page();
    shell_membrane_page();
    const std::int64_t joint_type = whole_number(RAW_INPUT(in::kExpansionJoint));
    if (whole_number(ZTYP(comp::kShell)) != kTwoDiameterShellType) joint_page(joint_type);
    std::string_view marker = " ";
    if (w(uxr::kBandThk) > 0.0f) {
        marker = "*";
        band_page();
        band_limits_page();
    }
    if (w(uxr::kFactS) != 1.0f || w(uxr::kFactC) != 1.0f) elastic_plastic_page();
    load_page(marker);
    pressure_terms_page();
    tubesheet_bending_page();
}

std::string fx_pass_note(PassValues values) {
    RecheckFactors factors;
    for (int r = 1; r <= kRecheckRows; ++r) {
        factors.shell[r - 1] = at(table::kFactS, r);
        factors.channel[r - 1] = at(table::kFactC, r);
    }
    return recheck_pass_note(values, factors);
}

std::string fx_case_pass_note(PassValues values, std::int64_t row) {
    RecheckFactors factors;
    if (row >= 1 && row <= kRecheckRows) {
        factors.shell[row - 1] = at(table::kFactS, row);
        factors.channel[row - 1] = at(table::kFactC, row);
    }
    return recheck_pass_note(values, factors);
}
