#include "input/assignment.h"

#include <algorithm>
#include <cstdint>

#include "common/component_master.h"
#include "common/interface_tables.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/trace_control.h"
#include "services/message_recorder.h"
#include "services/trace.h"
#include "input/assignment_messages.h"
#include "input/component_options.h"
#include "input/expansion_joint_assignment.h"
#include "input/flange_assignment.h"
#include "input/general_assignment.h"
#include "input/head_assignment.h"
#include "input/nozzle_assignment.h"
#include "input/support_assignment.h"
#include "input/tube_assignment.h"
#include "common/whole_number.h"

namespace {


void warn(std::int64_t number, std::int64_t first_integer) {
    B_MESSAG(number, msg::kWarning, first_integer, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
}

// The five option lines of input array 13001, twenty 4-character words each.
// A trace switch of the change codes stays in force over them.
void copy_option_lines() {
    for (int line = 1; line <= kOptionLines; ++line) {
        const std::string_view text = OPTION_LINES(line).view();
        for (int k = 1; k <= 20; ++k) TRACE_CONTROL.set_word(20 * (line - 1) + k, text.substr(4 * (k - 1), 4));
    }
    keep_trace_switch();
}

// The group assignments of every component family, in their fixed order.
void assign_families() {
    for (std::int64_t c : {1, 2, 3, 4}) B_ASGCYL(c);
    if (RAW_INPUT(in::kShellCode) == 6.0f) B_ASGCYL(127);  // kettle cylinder
    for (std::int64_t c : {5, 6, 7}) B_ASGCOV(c);
    if (RAW_INPUT(in::kShellCode) == 6.0f || RAW_INPUT(in::kKettleReducerKind) == 1.0f) B_ASGCOV(126);  // kettle reducer

    // Body flange, its bolting and its gasket.
    const float flanges[7][3] = {{19, 103, 33}, {17, 101, 31}, {21, 101, 35}, {22, 105, 36},
                                 {18, 102, 32}, {20, 104, 34}, {23, 105, 36}};
    start_body_flange_assignment();
    for (const auto& f : flanges) B_ASGFLG(f[0], f[1], f[2]);
    B_ASGFLL();
    B_ASGC24(24);
    B_ASGC24(25);

    if (EXCHANGER_TYPE() != exch::kNoBundle) {
        B_ASGTSH(11);
        // A U-bundle (rear head codes 71..79) has one tubesheet.
        if (!(ZTYP(comp::kRearHeadCylinder) > 70.0f && ZTYP(comp::kRearHeadCylinder) < 80.0f)) B_ASGTSH(12);
        B_ASGTUB();
    }
    B_ASGSUP();
    B_ASGC91();
    B_ASGNOZ();
    B_ASGFAC();
}

// Unit count: given as item 137 (2 to 4), else the number of items 3861..3864
// given, limited by the shell diameter (at most 3 above 24 in up to 48 in, at
// most 2 above 48 in up to 72 in).
void set_unit_count() {
    const float scale = UNIT_SYSTEM_SLOT() > 1.0f ? 25.4f : 1.0f;
    const float diameter = std::max(ZOD(comp::kShell), ZDIMH(comp::kShell)) / scale;
    if (RAW_INPUT(in::kUnitCount) >= 2.0f && RAW_INPUT(in::kUnitCount) <= 4.0f) ZDIMM(comp::kShell) = RAW_INPUT(in::kUnitCount);
    int given = 0;
    for (int id = 3861; id <= 3864; ++id)
        if (RAW_INPUT(id) != 0.0f) ++given;
    if (ZDIMM(comp::kShell) == 0.0f && RAW_INPUT(in::kUnitCount) != 5.0f && given > 0) {
        if (diameter > 24.0f && diameter <= 48.0f) given = std::min(given, 3);
        if (diameter > 48.0f && diameter <= 72.0f) given = std::min(given, 2);
        ZDIMM(comp::kShell) = static_cast<float>(given);
    }
    if (ZDIMM(comp::kShell) > 1.0f && ZDIMM(comp::kShell) <= 4.0f) warn(asgmsg::kUnitCount, 0);
}

// The kettle's overflow weir (component 46) stays when item 1755 asks for it
// (1), or when item 1755 is not 2 and a nozzle stands behind it (location 8).
void set_kettle_weir() {
    if (!(ZMAT(comp::kKettleWeir) > 0.0f)) ZMAT(comp::kKettleWeir) = RAW_INPUT(in::kKettleBundleMaterial);
    bool nozzle_behind_weir = false;
    for (int n = 61; n <= 70; ++n)
        if (ZNO(n) == 8.0f) nozzle_behind_weir = true;
    if (RAW_INPUT(in::kWeirOption) != 1.0f && (RAW_INPUT(in::kWeirOption) == 2.0f || !nozzle_behind_weir)) {
        ZTYP(comp::kKettleWeir) = -1.0f;
        ZMAT(comp::kKettleWeir) = 0.0f;
    }
}

// Cladding control (items 184, 185) and the cladding of each component.
void set_cladding() {
    const float default_thickness = RUN_UNITS() > 1.0f ? 3.0f : 0.125f;  // 3 mm or 1/8 in

    // A front cover cladding given only by its thickness takes the front
    // tubesheet's cladding material.
    if (RAW_INPUT(in::kTubesheetCladdingMaterial) > 0.0f && RAW_INPUT(in::kFrontCoverCladdingThickness) > 0.0f && !(RAW_INPUT(in::kFrontCoverCladdingMaterial) > 0.0f)) {
        RAW_INPUT(in::kFrontCoverCladdingMaterial) = RAW_INPUT(in::kTubesheetCladdingMaterial);
        if (!(RAW_INPUT(in::kCladdingOption) > 0.0f)) RAW_INPUT(in::kCladdingOption) = 2.0f;
    }

    ZDIMT(cmw::kCladdingOption) = RAW_INPUT(in::kCladdingOption);
    ZDIMT(cmw::kCladdingSwitch) = RAW_INPUT(in::kCladdingSwitch);
    if (whole_number(DESIGN_CODE()) < 2) {
        // Shell side (radiography item 15, rule ZDIMT(cmw::kShellCladdingRule)), tube side (16, ZDIMS(cmw::kTubeCladdingRule)).
        struct Side {
            int radiography_item;
            float option;
            MasterArray rule;
        };
        for (const Side& s : {Side{15, RAW_INPUT(in::kCladdingOption), ZDIMT}, Side{16, ZDIMT(cmw::kCladdingOption), ZDIMS}}) {
            if (RAW_INPUT(s.radiography_item) != 1.0f) {
                if (s.option == 2.0f) s.rule(10) = 2.0f;
                if (s.rule(10) == 0.0f) s.rule(10) = 1.0f;
            } else {
                if (s.option == 0.0f) s.rule(10) = 2.0f;
                if (s.option == 1.0f) warn(asgmsg::kCladdingRadiography, 0);
            }
        }
    }
    if (ZDIMT(cmw::kCladdingSwitch) == 0.0f) {
        ZDIMT(cmw::kCladdingOption) = 0.0f;
        return;
    }

    struct Cladding {
        int component, material_item, thickness_item;
    };
    const Cladding rows[] = {{1, 452, 462}, {2, 477, 487},   {3, 502, 512},   {4, 527, 537},   {5, 253, 270},
                             {6, 303, 320}, {7, 353, 370}, {127, 552, 562}, {126, 403, 420}, {123, 186, 187}};
    for (const Cladding& r : rows) {
        if (r.component == 5 && RAW_INPUT(in::kFrontCoverCladdingThickness) > 0.0f) {
            ZDIMV(comp::kFrontHeadCover) = RAW_INPUT(in::kFrontCoverCladdingThickness);
            if (!(RAW_INPUT(in::kCladdingOption) > 0.0f)) RAW_INPUT(in::kCladdingOption) = 2.0f;
        }
        if (RAW_INPUT(r.material_item) > 0.0f) {
            ZDIMT(r.component) = RAW_INPUT(r.material_item);
            ZDIMV(r.component) = RAW_INPUT(r.thickness_item) > 0.0f ? RAW_INPUT(r.thickness_item) : default_thickness;
        }
    }
}

// Shell code 1: one nozzle at a shell end (location 3-4 at one end, 6-7 at
// the other) carries end flag 1 (ZDIMC), and ZDIMK(cmw::kNozzleEndChoice) says which end. When
// none does, the last nozzle at the 6-7 end takes it (the 3-4 one gets 2),
// else the last one at the 3-4 end.
void set_nozzle_end_flags() {
    int end_a = 0;
    int end_b = 0;
    for (int n = 61; n <= 70; ++n) {
        const float location = ZNO(n);
        if (location >= 3.0f && location <= 4.0f) {
            if (ZDIMC(n) != 1.0f)
                end_a = n;
            else
                ZDIMK(cmw::kNozzleEndChoice) = 1.0f;
        }
        if (location >= 6.0f && location <= 7.0f) {
            if (ZDIMC(n) != 1.0f)
                end_b = n;
            else
                ZDIMK(cmw::kNozzleEndChoice) = 2.0f;
        }
    }
    if ((end_a > 0 || end_b > 0) && ZDIMK(cmw::kNozzleEndChoice) == 0.0f) {
        if (end_b == 0) {
            ZDIMK(cmw::kNozzleEndChoice) = 1.0f;
            ZDIMC(end_a) = 1.0f;
            warn(asgmsg::kEndFlagToFrontNozzle, 1);
        } else {
            ZDIMK(cmw::kNozzleEndChoice) = 2.0f;
            ZDIMC(end_b) = 1.0f;
            if (end_a > 0) ZDIMC(end_a) = 2.0f;
            warn(asgmsg::kEndFlagToRearNozzle, 1);
        }
    }
}

// Longest unsupported tube span ZDIMY(comp::kTieRods) and the span addition ZDIMW(comp::kTieRods) of
// the baffle type: segmental baffles (1-3) leave every other space unsupported,
// the other supporting types (4-7) every space; type 8 has no baffles.
void set_baffle_spans() {
    switch (whole_number(ZTYP(comp::kBaffles))) {
        case 1:
        case 2:
        case 3:
            ZDIMY(comp::kTieRods) = 2.0f * ZDIME(comp::kBaffles);
            ZDIMW(comp::kTieRods) = ZDIME(comp::kBaffles);
            break;
        case 4:
        case 5:
        case 6:
        case 7:
            ZDIMY(comp::kTieRods) = ZDIME(comp::kBaffles);
            ZDIMW(comp::kTieRods) = 0.0f;
            break;
        case 8:
            ZDIMY(comp::kTieRods) = 0.0f;
            ZDIME(comp::kBaffles) = 0.0f;
            ZNO(comp::kBaffles) = 0.0f;
            ZDIMW(comp::kTieRods) = 0.0f;
            ZDIMY(comp::kBaffles) = ZDIMB(comp::kTubes);
            break;
        default:
            break;
    }
}

// Divides a span by a count of spaces, guarding a count of zero: the input
// that gave it is named and the span stays undivided.
float divided_span(float span, float spaces, std::int64_t input_item, float input_value) {
    if (spaces != 0.0f) return span / spaces;
    const float saved = CURRENT_COMPONENT();
    CURRENT_COMPONENT() = static_cast<float>(comp::kBaffles);
    B_MESSAG(msg::kZeroDivisorInput, msg::kWarning, 0, 0, 0, static_cast<float>(input_item), input_value, 0.0f,
             0.0f);
    CURRENT_COMPONENT() = saved;
    return span;
}

// Baffle layout of the shell code: central length ZDIMX(comp::kBaffles), the spacings at
// the centre nozzle (ZDIMY(comp::kShellSideEnds)) and at the centre of a code-4 shell (ZDIMY(comp::kTubeSideEnds))
// and the spans they leave; nothing for a shell code without a layout.
void set_baffle_layout(std::int64_t shell) {
    const float length = ZDIMB(comp::kTubes);
    const float spacing = ZDIME(comp::kBaffles);
    const std::int64_t count = whole_number(ZNO(comp::kBaffles));
    const bool even_shell = shell == 3 || shell == 5 || shell == 9;
    if (even_shell) {
        // Split flow: an even count, half on each side of the centre nozzle.
        if (count % 2 != 0) {
            ZNO(comp::kBaffles) -= 1.0f;
            warn(asgmsg::kOddBaffleCount, 1);
        }
        const float central = spacing * (ZNO(comp::kBaffles) - 2.0f);
        if (RAW_INPUT(in::kCentreNozzleSpacingGiven) > 0.0f) ZDIMY(comp::kShellSideEnds) = RAW_INPUT(in::kCentreNozzleSpacingGiven);
        if ((shell == 3 || shell == 5) && ZDIMR(comp::kBaffles) > 0.0f) ZDIMY(comp::kShellSideEnds) = ZDIMR(comp::kBaffles);
        if (ZDIMY(comp::kShellSideEnds) == 0.0f && RAW_INPUT(in::kInletBaffleSpacing) > 0.0f && RAW_INPUT(in::kOutletBaffleSpacing) > 0.0f)
            ZDIMY(comp::kShellSideEnds) = length - central - RAW_INPUT(in::kInletBaffleSpacing) - RAW_INPUT(in::kOutletBaffleSpacing);
        if (ZDIMY(comp::kShellSideEnds) == 0.0f) ZDIMY(comp::kShellSideEnds) = 2.0f * spacing;
        ZDIMX(comp::kBaffles) = central + ZDIMY(comp::kShellSideEnds);
        ZDIMY(comp::kFrontPassPartition) = RAW_INPUT(in::kCentreNozzleSupports) > 1.0f ? RAW_INPUT(in::kCentreNozzleSupports) : 1.0f;
    } else if (shell == 4) {
        // Double split flow: a multiple of four.
        const std::int64_t surplus = count % 4;
        if (surplus > 0) {
            ZNO(comp::kBaffles) -= static_cast<float>(surplus);
            warn(asgmsg::kBaffleCountNotFour, 1);
        }
        const float central = spacing * (ZNO(comp::kBaffles) - 4.0f);
        if (RAW_INPUT(in::kCentreNozzleSpacingGiven) > 0.0f) ZDIMY(comp::kShellSideEnds) = RAW_INPUT(in::kCentreNozzleSpacingGiven);
        if (ZDIMR(comp::kBaffles) > 0.0f) ZDIMY(comp::kShellSideEnds) = ZDIMR(comp::kBaffles);
        if (ZDIMY(comp::kShellSideEnds) == 0.0f && RAW_INPUT(in::kInletBaffleSpacing) > 0.0f && RAW_INPUT(in::kOutletBaffleSpacing) > 0.0f) {
            if (RAW_INPUT(in::kCentreSpacingSplit) != 0.0f)
                ZDIMY(comp::kShellSideEnds) = (length - central - RAW_INPUT(in::kInletBaffleSpacing) - RAW_INPUT(in::kOutletBaffleSpacing) - RAW_INPUT(in::kCentreSpacingSplit)) * 0.5f;
            else
                ZDIMY(comp::kShellSideEnds) = (length - central - RAW_INPUT(in::kInletBaffleSpacing) - RAW_INPUT(in::kOutletBaffleSpacing)) / 3.0f;
        }
        if (ZDIMY(comp::kShellSideEnds) == 0.0f) ZDIMY(comp::kShellSideEnds) = 2.0f * spacing;
        ZDIMY(comp::kTubeSideEnds) = RAW_INPUT(in::kCentreSpacingSplit) != 0.0f ? RAW_INPUT(in::kCentreSpacingSplit) : ZDIMY(comp::kShellSideEnds);
        ZDIMX(comp::kBaffles) = central + 2.0f * ZDIMY(comp::kShellSideEnds) + ZDIMY(comp::kTubeSideEnds);
        ZDIMY(comp::kFrontPassPartition) = RAW_INPUT(in::kCentreNozzleSupports) > 1.0f ? RAW_INPUT(in::kCentreNozzleSupports) : 1.0f;
        ZDIMZ(comp::kFrontPassPartition) = RAW_INPUT(in::kCentreSupportsCode4) > 1.0f ? RAW_INPUT(in::kCentreSupportsCode4) : 1.0f;
    } else if (shell == 1 || shell == 2 || shell == 6 || shell == 7 || shell == 8) {
        ZDIMX(comp::kBaffles) = spacing * (ZNO(comp::kBaffles) - 1.0f);
    } else {
        return;
    }

    // Spans of the layout.
    const float k = even_shell ? 2.0f : shell == 4 ? 4.0f : 1.0f;
    if (ZTYP(comp::kBaffles) != 5.0f) {
        if (even_shell || shell == 4) {
            ZDIMY(comp::kTieRods) = std::max(ZDIMY(comp::kTieRods), 0.5f * ZDIMY(comp::kShellSideEnds) + ZDIMW(comp::kTieRods));
            if (shell == 4) ZDIMY(comp::kTieRods) = std::max(ZDIMY(comp::kTieRods), 0.5f * ZDIMY(comp::kTubeSideEnds) + ZDIMW(comp::kTieRods));
        }
    } else {
        // Support plates between the baffles (item 1236 per space, 1237 and
        // 1238 at the ends) divide the spans.
        const float plates = RAW_INPUT(in::kType5SupportsThird);
        ZDIMO(comp::kBaffles) = plates > 0.0f ? plates * (ZNO(comp::kBaffles) - k) + RAW_INPUT(in::kType5SupportsFirst) + RAW_INPUT(in::kType5SupportsSecond) : 0.0f;
        const float span = divided_span(ZDIMY(comp::kTieRods), plates + 1.0f, 1236, plates);
        if (even_shell) {
            ZDIMY(comp::kTieRods) = std::max(span, ZDIMY(comp::kShellSideEnds) / (ZDIMY(comp::kFrontPassPartition) + 1.0f));
        } else if (shell == 4) {
            ZDIMY(comp::kTieRods) = std::max({span, ZDIMY(comp::kShellSideEnds) / (ZDIMY(comp::kFrontPassPartition) + 1.0f), ZDIMY(comp::kTubeSideEnds) / (ZDIMZ(comp::kFrontPassPartition) + 1.0f)});
        } else {
            ZDIMY(comp::kTieRods) = span;
        }
    }
}

// Rear-end support of the bundle (kind ZDIMP(comp::kBaffles), flag ZDIMQ(comp::kBaffles), distance
// ZDIMZ(comp::kShellSideEnds)) and the inlet and outlet baffle spacings ZDIMX(comp::kShellSideEnds), ZDIMX(comp::kTubeSideEnds).
void set_end_spacings() {
    const float length = ZDIMB(comp::kTubes);
    const bool metric_run = RUN_UNITS() > 1.0f;
    float allowance = 0.0f;
    const float rear_end = RAW_INPUT(in::kRearEndCode);
    if (rear_end == 5.0f || rear_end == 6.0f) {
        // Floating head: 300 mm or 12 in at the rear end unless given.
        ZDIMP(comp::kBaffles) = RAW_INPUT(in::kRearBundleSupport);
        if (!(RAW_INPUT(in::kRearBundleSupportDistance) > 0.0f)) {
            allowance = metric_run ? 300.0f : 12.0f;
            if (!(RAW_INPUT(in::kRearBundleSupport) > 1.0f) || RAW_INPUT(in::kRearBundleSupport) > 2.0f) ZDIMZ(comp::kShellSideEnds) = allowance;
        } else {
            ZDIMZ(comp::kShellSideEnds) = allowance = RAW_INPUT(in::kRearBundleSupportDistance);
        }
    } else if (rear_end == 7.0f) {
        // U-bundle: the support of the bends by item 1651, or item 297.
        switch (whole_number(RAW_INPUT(in::kRearBundleSupportKind))) {
            case 0:
            case 1: ZDIMP(comp::kBaffles) = 1.0f; ZDIMQ(comp::kBaffles) = 0.0f; break;
            case 2: ZDIMP(comp::kBaffles) = 2.0f; ZDIMQ(comp::kBaffles) = 2.0f; break;
            case 3: ZDIMP(comp::kBaffles) = 2.0f; ZDIMQ(comp::kBaffles) = 3.0f; break;
            case 4: ZDIMP(comp::kBaffles) = 2.0f; ZDIMQ(comp::kBaffles) = 0.0f; break;
            case 5: ZDIMP(comp::kBaffles) = 2.0f; ZDIMQ(comp::kBaffles) = 1.0f; break;
            default: break;
        }
        if (RAW_INPUT(in::kRearBundleSupport) == 0.0f && ZDIMP(comp::kBaffles) == 0.0f) ZDIMP(comp::kBaffles) = 1.0f;
        if (RAW_INPUT(in::kRearBundleSupport) > 0.0f) {
            ZDIMP(comp::kBaffles) = RAW_INPUT(in::kRearBundleSupport);
            if (RAW_INPUT(in::kRearBundleSupport) == 1.0f || RAW_INPUT(in::kRearBundleSupport) == 3.0f) ZDIMQ(comp::kBaffles) = 1.0f;
            if (RAW_INPUT(in::kRearBundleSupport) == 2.0f) ZDIMQ(comp::kBaffles) = 0.0f;
            if (RAW_INPUT(in::kRearBundleSupport) == 4.0f && (RAW_INPUT(in::kShellCode) == 6.0f || RAW_INPUT(in::kShellCode) == 7.0f)) ZDIMQ(comp::kBaffles) = 1.0f;
        }
        if (ZDIMP(comp::kBaffles) == 1.0f || ZDIMP(comp::kBaffles) > 2.0f) {
            allowance = RAW_INPUT(in::kRearBundleSupportDistance) > 0.0f ? RAW_INPUT(in::kRearBundleSupportDistance) : metric_run ? 10.0f : 0.3937f;  // 10 mm
            ZDIMZ(comp::kShellSideEnds) = allowance;
        }
    }

    // Inlet and outlet spacings fill the tube length beside the central ones.
    const float inlet = RAW_INPUT(in::kInletBaffleSpacing);
    const float outlet = RAW_INPUT(in::kOutletBaffleSpacing);
    ZDIMX(comp::kShellSideEnds) = inlet;
    ZDIMX(comp::kTubeSideEnds) = outlet;
    if (inlet > 0.0f && outlet > 0.0f) {
        const float total = inlet + ZDIMX(comp::kBaffles) + outlet;
        if (total > 1.0001f * length || total < 0.9999f * length) {
            ZDIMX(comp::kShellSideEnds) = ZDIMX(comp::kTubeSideEnds) = (length - ZDIMX(comp::kBaffles)) * 0.5f;
            const float saved = CURRENT_COMPONENT();
            CURRENT_COMPONENT() = static_cast<float>(comp::kBaffles);
            warn(asgmsg::kEndSpacingsReplaced, 1);
            CURRENT_COMPONENT() = saved;
        }
    } else if (outlet > 0.0f) {
        ZDIMX(comp::kShellSideEnds) = length - ZDIMX(comp::kBaffles) - outlet;
    } else if (inlet > 0.0f) {
        ZDIMX(comp::kTubeSideEnds) = length - ZDIMX(comp::kBaffles) - inlet;
    } else {
        ZDIMX(comp::kShellSideEnds) = (length - allowance - ZDIMX(comp::kBaffles)) * 0.5f;
        ZDIMX(comp::kTubeSideEnds) = length - ZDIMX(comp::kBaffles) - ZDIMX(comp::kShellSideEnds);
    }
}

}  // namespace

void B_ASSIGN() {
    send_trace(1, " B_ASSIGN - Assigning input variables");

    // 1. Option lines.
    copy_option_lines();

    // 2. General data.
    B_ASGGEN();
    B_ASGFHD();

    // 3. Head types, from working copies of the end codes (2 when not given).
    float front_end = RAW_INPUT(in::kFrontEndCode) > 0.0f ? RAW_INPUT(in::kFrontEndCode) : 2.0f;
    float rear_end = RAW_INPUT(in::kRearEndCode) > 0.0f ? RAW_INPUT(in::kRearEndCode) : 2.0f;
    if (RAW_INPUT(in::kShellCode) == 10.0f || RAW_INPUT(in::kShellCodeTen) == 1.0f) warn(asgmsg::kShellCodeTen, 0);
    B_ASGHDF(front_end, rear_end, RAW_INPUT(in::kShellCode), RAW_INPUT(in::kFrontHeadCylinder),
             RAW_INPUT(in::kRearHeadCylinder), RAW_INPUT(in::kFrontCoverKind), RAW_INPUT(in::kRearCoverKind),
             RAW_INPUT(in::kShellCoverKind));

    // 4. The component families.
    assign_families();

    // 5. Unit count, then the component set.
    set_unit_count();
    B_ASGCMP();

    // 6. Reference diameters.
    if (!(ZDIMD(slot::kExchanger) > 0.0f)) ZDIMD(slot::kExchanger) = ZOD(comp::kShell);
    if (!(ZDIME(slot::kExchanger) > 0.0f)) ZDIME(slot::kExchanger) = ZDIMH(comp::kShell);

    // 7-8. Kettle weir; no bundle.
    if (RAW_INPUT(in::kShellCode) == 6.0f) set_kettle_weir();
    if (EXCHANGER_TYPE() == exch::kNoBundle) ZDIMD(slot::kTubeSideMore) = ZDIMD(slot::kShellSideMore);

    // 9-12. Cladding.
    set_cladding();

    // 13. Cover copies.
    ZDIMX(comp::kFrontHeadCover) = RAW_INPUT(in::kFrontCoverWordX);
    ZDIMX(comp::kRearHeadCover) = RAW_INPUT(in::kRearCoverWordX);
    ZDIMX(comp::kShellCover) = RAW_INPUT(in::kShellCoverWordX);

    // 14. Side design pressures in stress units (psi, N/mm2, kgf/mm2).
    float divisor = 1.0f;
    if (UNIT_SYSTEM() == 2.0f) divisor = 10.0f;
    if (UNIT_SYSTEM() == 3.0f) divisor = 100.0f;
    ZDIMR(slot::kShellSide) = ZTYP(slot::kShellSide) / divisor;
    ZDIMR(slot::kTubeSide) = ZTYP(slot::kTubeSide) / divisor;

    // 15. Nozzle end flags of a one-pass shell.
    if (RAW_INPUT(in::kShellCode) == 1.0f) set_nozzle_end_flags();

    // 16-19. Baffles, spans and end spacings, for a bundle with a length.
    if (ZDIMB(comp::kTubes) > 0.0f) {
        set_baffle_spans();
        if (ZDIMB(comp::kTubes) > 0.0f && ZDIME(comp::kBaffles) > 0.0f && ZNO(comp::kBaffles) > 0.0f) {
            set_baffle_layout(whole_number(RAW_INPUT(in::kShellCode)));
            set_end_spacings();
        }
    }

    // 20. Junction rings of conical heads (code 25).
    if (ZTYP(comp::kFrontHeadCylinder) == 25.0f && RAW_INPUT(in::kFrontConeRingMaterial) > 0.0f) ZMAT(comp::kFrontConeLargeRing) = ZMAT(comp::kFrontConeSmallRing) = RAW_INPUT(in::kFrontConeRingMaterial);
    if (ZTYP(comp::kRearHeadCylinder) == 25.0f && RAW_INPUT(in::kRearConeRingMaterial) > 0.0f) ZMAT(comp::kRearConeLargeRing) = ZMAT(comp::kRearConeSmallRing) = RAW_INPUT(in::kRearConeRingMaterial);

    // 21.
    ZDIMK(comp::kTubeProjections) = RAW_INPUT(in::kUntubedCheckOption);
}
