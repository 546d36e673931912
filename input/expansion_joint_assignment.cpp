/*
 * Turns the expansion joint items of the raw input into component words for the joint and its
 * companion slots. B_ASGC91 runs the steps in a fixed order over two shared stores: the raw input,
 * which the first two steps rewrite, and the component master, which the rest fill. The type code
 * links the steps: it is built from the joint kind, may be defaulted, set to -1 or replaced for
 * shell code 8, and is read by the material and sizing steps. Later steps overwrite earlier ones,
 * so moving one changes the result.
 */
#include "input/expansion_joint_assignment.h"

#include <cstdint>

#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "services/message_recorder.h"
#include "input/assignment_messages.h"
#include "materials/material_lookup.h"
#include "materials/material_result.h"
#include "common/whole_number.h"

// Item 1376 = 1 means no joint; item 1377 is the joint kind, which becomes the
// type code kind + 90 when item 1376 is 2 and kind + 190 otherwise. Type codes
// 93 and 193 are the bellows joints.

namespace {

// 1. The older single item 284: its kind, or 6 for no joint.
void read_single_joint_item() {
    // Item 1376 wins: the single item counts only while 1376 is still 0. A 6 becomes 1376 = 1 with
    // kind 0; a 3 becomes 1376 = 2 with kind 3, which the next steps turn into type 93.
    if (RAW_INPUT(in::kExpansionJointKindSingle) > 0.0f && RAW_INPUT(in::kExpansionJoint) == 0.0f) {
        if (RAW_INPUT(in::kExpansionJointKindSingle) == 6.0f) {
            RAW_INPUT(in::kExpansionJoint) = 1.0f;
            RAW_INPUT(in::kExpansionJointKind) = 0.0f;
        } else {
            RAW_INPUT(in::kExpansionJoint) = 2.0f;
            RAW_INPUT(in::kExpansionJointKind) = RAW_INPUT(in::kExpansionJointKindSingle);
        }
    }
}

// 2. Fixed tubesheets under the CODAP rules take kind 3.
void codap_fixed_joint_kind() {
    // The new kind goes back into the raw input, so the material default and the joint data see it
    // as well as the type code step.
    const float kind_item = RAW_INPUT(in::kExpansionJointKind);
    if (RAW_INPUT(in::kDesignCode) == 2.0f && EXCHANGER_TYPE() == exch::kFixed &&
        (kind_item == 1.0f || kind_item == 2.0f || kind_item == 8.0f || kind_item == 9.0f))
        RAW_INPUT(in::kExpansionJointKind) = 3.0f;
}

// 3-4. Joint kind and type code.
void assign_joint_type_code(std::int64_t family) {
    float kind = RAW_INPUT(in::kExpansionJointKind);
    // The else-if keeps a 5 that became 6 from being mapped again. With item 1376 = 2, kind 5 ends
    // as type 96, and kind 6 as 93 in family 1 or 97 elsewhere. The raw item keeps its own number.
    if (kind == 5.0f) {
        kind = 6.0f;
    } else if (kind == 6.0f) {
        kind = family == 1 ? 3.0f : 7.0f;
    }
    ZDIMJ(comp::kJointPartB) = kind;
    ZTYP(comp::kExpansionJoint) = kind;
    // Both blocks test the local kind, not the type just written, so 190 and 90 are never both
    // added. Kind 4 gives 194 or 94 and is folded into 193 or 93; kind 0 leaves type 0.
    if (RAW_INPUT(in::kExpansionJoint) != 2.0f && kind > 0.0f && kind < 199.0f) {
        ZTYP(comp::kExpansionJoint) = kind + 190.0f;
        if (ZTYP(comp::kExpansionJoint) == 194.0f) ZTYP(comp::kExpansionJoint) = 193.0f;
    }
    if (RAW_INPUT(in::kExpansionJoint) == 2.0f && kind > 0.0f && kind < 99.0f) {
        ZTYP(comp::kExpansionJoint) = kind + 90.0f;
        if (ZTYP(comp::kExpansionJoint) == 94.0f) ZTYP(comp::kExpansionJoint) = 93.0f;
    }
}

// 5. Item 1376 = 2 with no kind given: by TEMA class and the selector.
void default_joint_type() {
    // Later lines win: class 9 gives 93, class 3 or below (an empty 0 included) gives 91, and
    // selector 1 gives 93 whatever the class.
    if (RAW_INPUT(in::kExpansionJoint) == 2.0f && RAW_INPUT(in::kExpansionJointKind) <= 0.0f) {
        if (RAW_INPUT(in::kTemaClass) == 9.0f) ZTYP(comp::kExpansionJoint) = 93.0f;
        if (RAW_INPUT(in::kTemaClass) <= 3.0f) ZTYP(comp::kExpansionJoint) = 91.0f;
        if (ZDIMI(slot::kExchanger) == 1.0f) ZTYP(comp::kExpansionJoint) = 93.0f;
    }
}

// 6. Count and material.
void assign_joint_count_and_material(std::int64_t family) {
    ZNO(comp::kExpansionJoint) = RAW_INPUT(in::kExpansionJointLocation);
    if (RAW_INPUT(in::kExpansionJointMaterial) > 0.0f) ZMAT(comp::kExpansionJoint) = RAW_INPUT(in::kExpansionJointMaterial);
    // With no material from the input or already in the slot, the raw kind picks the family 1
    // default: an empty kind 0 gives 1109, kind 3 gives 6. A bellows left with 1109 still meets
    // the group test of the next step.
    if (RAW_INPUT(in::kExpansionJoint) == 2.0f && !(ZMAT(comp::kExpansionJoint) > 0.0f)) {
        if (family == 1) ZMAT(comp::kExpansionJoint) = (RAW_INPUT(in::kExpansionJointKind) < 3.0f || RAW_INPUT(in::kExpansionJointKind) >= 8.0f) ? 1109.0f : 6.0f;
        if (family == 2) ZMAT(comp::kExpansionJoint) = 2215.0f;
    }
}

// 7. A bellows needs a material above group 2 (no carbon or low-alloy
// steel); default-material codes (100 or less) count as their own group.
void assign_bellows_material() {
    if (ZTYP(comp::kExpansionJoint) == 93.0f || ZTYP(comp::kExpansionJoint) == 193.0f) {
        if (ZMAT(comp::kExpansionJoint) == 0.0f) ZMAT(comp::kExpansionJoint) = 6.0f;
        const float material = ZMAT(comp::kExpansionJoint);
        float group = material;
        if (material > 100.0f) {
            float temperature = ZNO(slot::kShellSide);
            B_MATPRP(prop::kGeneral, material, temperature, 0.0f, 0.0f);
            group = MATERIAL_RESULT.words(mres::kGroup);
        }
        // A material code of 1 is replaced silently; a 2, or a looked-up material of group 1 or 2,
        // is replaced with a warning.
        if (group <= 2.0f) {
            if (material != 1.0f)
                B_MESSAG(asgmsg::kBellowsMaterial, msg::kWarning, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
            ZMAT(comp::kExpansionJoint) = 6.0f;
        }
    }
}

// 8. No joint.
void mark_no_joint() {
    // Must follow the type steps: item 1376 = 1 with kind 3 has type 193 by now. Shell code 8
    // comes later and can still replace the -1.
    if (RAW_INPUT(in::kExpansionJoint) == 1.0f) ZTYP(comp::kExpansionJoint) = -1.0f;
}

// 9. Joint data.
void assign_joint_data() {
    // Words copied without a test also take the 0 of an empty item; the two spring rates keep what
    // the slot held.
    ZDIMA(comp::kExpansionJoint) = RAW_INPUT(in::kExpansionJointWordA);
    if (RAW_INPUT(in::kJointSpringRate) > 0.0f) ZDIMF(comp::kExpansionJoint) = RAW_INPUT(in::kJointSpringRate);
    if (RAW_INPUT(in::kJointSpringRateSecond) > 0.0f) ZDIME(comp::kExpansionJoint) = RAW_INPUT(in::kJointSpringRateSecond);
    ZNO(slot::kTubesheetTubeSide) = RAW_INPUT(in::kExpansionJointCorrosion);
    if (ZDIMA(slot::kShellSide) == -1.0f && RAW_INPUT(in::kExpansionJointCorrosion) <= 0.0f) ZNO(slot::kTubesheetTubeSide) = -1.0f;  // no corrosion, as the shell side
    ZOD(comp::kExpansionJoint) = RAW_INPUT(in::kJointHeight);
    ZDIMD(comp::kExpansionJoint) = RAW_INPUT(in::kJointLocationDistance);
    ZDIMG(comp::kBellows) = RAW_INPUT(in::kJointWordG);
    ZDIMH(comp::kBellows) = RAW_INPUT(in::kJointWordH);
    ZDIMC(comp::kExpansionJoint) = RAW_INPUT(in::kJointWidth);
    ZTKS(comp::kExpansionJoint) = RAW_INPUT(in::kJointOuterThickness);
    ZDIME(comp::kBellows) = RAW_INPUT(in::kJointThickness);
    ZDIMF(comp::kBellows) = RAW_INPUT(in::kJointWordF);
    ZDIMI(comp::kExpansionJoint) = RAW_INPUT(in::kJointCount);
    ZDIMI(slot::kSupportDetails) = ZDIMJ(comp::kBellows) = RAW_INPUT(in::kJointConvolutions);
    ZDIMC(comp::kBellows) = RAW_INPUT(in::kBellowsCycles);
    // Kind 4 shares its type code with kind 3, so this 2 keeps the two apart.
    if (RAW_INPUT(in::kExpansionJointKind) == 4.0f) ZDIMJ(comp::kJointShape) = 2.0f;
    ZDIMJ(comp::kJointSize) = RAW_INPUT(in::kExpansionJointSizingB);
    ZDIMI(comp::kJointShape) = RAW_INPUT(in::kJointDiameter);
    ZDIMI(comp::kJointSize) = RAW_INPUT(in::kJointLength);
}

// 10. Shell code 8 carries its joint in the shell.
void assign_shell_code_8_joint() {
    if (RAW_INPUT(in::kShellCode) == 8.0f) {
        if (RAW_INPUT(in::kShellJointType) <= 1.0f) ZTYP(comp::kExpansionJoint) = 94.0f;
        if (RAW_INPUT(in::kShellJointType) == 2.0f) ZTYP(comp::kExpansionJoint) = 95.0f;
        // Inside diameter 500 and thickness 10 give 500 + 2 * 10 = 520, unless the outside
        // diameter is itself given.
        if (RAW_INPUT(in::kShellJointInsideDiameter) > 0.0f) ZOD(comp::kExpansionJoint) = RAW_INPUT(in::kShellJointInsideDiameter) + 2.0f * RAW_INPUT(in::kShellJointThickness);
        if (RAW_INPUT(in::kShellJointOutsideDiameter) > 0.0f) ZOD(comp::kExpansionJoint) = RAW_INPUT(in::kShellJointOutsideDiameter);
        // Thickness and location replace what the joint data step wrote, even with 0, and the 5
        // replaces the count, so this step must stay behind those.
        ZTKS(comp::kExpansionJoint) = ZDIMC(comp::kExpansionJoint) = RAW_INPUT(in::kShellJointThickness);
        ZDIMD(comp::kExpansionJoint) = RAW_INPUT(in::kShellJointLocation);
        ZNO(comp::kExpansionJoint) = 5.0f;
    }
}

// 11. Axial-nozzle joints (type 96 or 97 of component 115).
void assign_axial_nozzle_joints() {
    // None of the steps here writes this type, so it has to be in the slot before B_ASGC91 is
    // called.
    if (ZTYP(comp::kJointPartA) == 96.0f || ZTYP(comp::kJointPartA) == 97.0f) {
        if (RAW_INPUT(in::kNozzleJointWordJ113) > 0.0f) ZDIMJ(comp::kNozzleJoint) = RAW_INPUT(in::kNozzleJointWordJ113);
        if (RAW_INPUT(in::kNozzleJointWordJ114) > 0.0f) ZDIMJ(comp::kLongitudinalBaffle) = RAW_INPUT(in::kNozzleJointWordJ114);
        if (RAW_INPUT(in::kNozzleJointWordI113) > 0.0f) ZDIMI(comp::kNozzleJoint) = RAW_INPUT(in::kNozzleJointWordI113);
        if (RAW_INPUT(in::kNozzleJointWordI114) > 0.0f) ZDIMI(comp::kLongitudinalBaffle) = RAW_INPUT(in::kNozzleJointWordI114);
    }
}

// 12. Words P to U and the sizing word; a type-91 joint marks the joint
// shape when the host load cases or the alternative effective pressure ask.
void assign_joint_sizing_words() {
    ZDIMP(comp::kExpansionJoint) = RAW_INPUT(in::kJointWordP);
    ZDIMQ(comp::kExpansionJoint) = RAW_INPUT(in::kJointWordQ);
    ZDIMR(comp::kExpansionJoint) = RAW_INPUT(in::kJointWordR);
    ZDIMS(comp::kExpansionJoint) = RAW_INPUT(in::kJointWordS);
    ZDIMT(comp::kExpansionJoint) = RAW_INPUT(in::kJointWordT);
    ZDIMU(comp::kExpansionJoint) = RAW_INPUT(in::kJointWordU);
    ZDIMZ(comp::kExpansionJoint) = RAW_INPUT(in::kExpansionJointSizingA);
    // Tests the final type, after the defaults and shell code 8. A 91 comes from kind 1 with item
    // 1376 = 2 (1 + 90) or from the TEMA class default.
    if (ZTYP(comp::kExpansionJoint) == 91.0f && (RAW_INPUT(in::kHostLoadCases) == 2.0f || RAW_INPUT(in::kAlternativeEffectivePressure) == 2.0f)) ZDIMK(comp::kJointShape) = 2.0f;
}

}  // namespace

void B_ASGC91() {
    const std::int64_t family = whole_number(CODE_FAMILY());

    read_single_joint_item();
    codap_fixed_joint_kind();
    assign_joint_type_code(family);
    default_joint_type();
    assign_joint_count_and_material(family);
    assign_bellows_material();
    mark_no_joint();
    assign_joint_data();
    assign_shell_code_8_joint();
    assign_axial_nozzle_joints();
    assign_joint_sizing_words();
}
