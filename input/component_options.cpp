#include "input/component_options.h"

#include <cstdint>

#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "services/message_recorder.h"
#include "input/assignment_messages.h"
#include "materials/conversions.h"
#include "materials/material_lookup.h"
#include "materials/material_result.h"
#include "common/whole_number.h"

// Input items of the configuration: 201 front end code (1 A .. 5), 202 rear
// end code (1 L .. 8 W), 203 shell code; 204 and 205 "no cylinder of its own"
// (1) of the front and rear head; 207 and 208 no flange at the front and rear
// tubesheet; 213 and 214 flanged joints of the shell cover and the front shell
// end; 251, 301 and 351 the cover kinds of the front-head cover, rear-head
// cover and shell cover. Components: 17..23 body flanges, 31..36 their
// gaskets and 101..105 their boltings.

namespace {


// A component the configuration does not have: no material (and, where the
// rule says so, no type).
void remove(int c) { ZMAT(c) = 0.0f; }
void remove_with_type(int c) {
    ZMAT(c) = 0.0f;
    ZTYP(c) = 0.0f;
}
// A component the configuration must have: default-material code 1 unless it
// has a material.
void require(int c) {
    if (!(ZMAT(c) > 0.0f)) ZMAT(c) = 1.0f;
}

void note(std::int64_t number, std::int64_t kind, float value1 = 0.0f, float value2 = 0.0f) {
    B_MESSAG(number, kind, 0, 0, 0, value1, value2, 0.0f, 0.0f);
}

// Covers marked by B_MRKCMP: the listed material numbers, in their order.
constexpr std::int64_t kMarkedMaterials[] = {
    1479, 4067, 4073, 4106, 4136, 4162, 4169, 4175, 4191, 4354, 4418, 4420, 4439, 4477, 4505, 4549, 4580, 4642,
    4643, 4674, 4703, 4745, 4769, 4795, 4816, 4848, 4874, 4903, 4989, 4998, 5009, 5092, 5759, 5773, 5785, 5802,
    5819, 5835, 5855, 5883, 5913, 5933, 5956, 5991, 6044, 6070, 6099, 6143, 6216, 6255, 6295, 6308, 6314, 6342,
    6354, 6380, 6395, 6427, 6436, 6447, 6461, 6478, 6490, 7153, 7200, 7215, 7257, 7259, 7373, 7391, 7463, 7629,
    7658, 7670, 7680, 7694, 7708, 7730, 7782, 7854, 7860, 7864, 7890, 8007, 8025, 4197, 4204, 4205, 4348, 4383,
    4524, 4905, 4906, 4907, 4908, 4909, 4910, 4911, 4912, 4913, 4914, 4960, 5891, 5892, 5894, 7300, 7462, 7976};

// Cylinders 1..4 given with both diameters keep the one their material's
// form fixes: a pipe (default code or no material yet, up to 24 in) keeps its
// standard outside diameter, or its inside diameter when the outside one is
// no pipe size; a plate of class 1 or 25 keeps the outside diameter.
void settle_pipe_diameters(float unit_scale) {
    for (int c = 1; c <= 4; ++c) {
        if (!(ZOD(c) > 0.0f) || !(ZDIMH(c) > 0.0f)) continue;
        if (ZMAT(c) <= 100.0f) {
            if (ZOD(c) <= 24.0f * unit_scale) {
                const std::int64_t outside_first = 1;
                if (is_standard_pipe_size(ZOD(c), outside_first))
                    ZDIMH(c) = 0.0f;
                else
                    ZOD(c) = 0.0f;
            }
        } else {
            float temperature = 0.0f;
            const float none = 0.0f;
            B_MATPRP(prop::kGeneral, ZMAT(c), temperature, none, none);
            const float material_class = MATERIAL_RESULT.words(mres::kClass);
            if (material_class == 1.0f || material_class == 25.0f) ZDIMH(c) = 0.0f;
        }
    }
}

// Each body flange against the diameter of its bolting, in the pairs of the
// rear end code.
void check_flange_diameters(float rear_end) {
    struct Pair {
        int flange, bolting;
    };
    const Pair u_bundle[] = {{17, 101}, {21, 101}};
    const Pair bonnets[] = {{17, 101}, {18, 102}};
    const Pair covers[] = {{19, 103}, {20, 104}};
    const Pair floating[] = {{17, 101}, {21, 101}, {18, 102}, {23, 105}};
    const Pair* pairs = nullptr;
    int count = 0;
    if (rear_end == 7.0f) {
        pairs = u_bundle;
        count = 2;
    } else if (rear_end == 1.0f || rear_end == 2.0f) {
        pairs = bonnets;
        count = 2;
    } else if (rear_end == 3.0f) {
        pairs = covers;
        count = 2;
    } else if (rear_end == 5.0f || rear_end == 6.0f) {
        pairs = floating;
        count = 4;
    }
    for (int k = 0; k < count; ++k) {
        const int f = pairs[k].flange;
        const int x = pairs[k].bolting;
        if (ZOD(f) > 0.0f && ZDIMA(x) > 0.0f && ZOD(f) < ZDIMA(x)) {
            CURRENT_COMPONENT() = static_cast<float>(f);
            note(cmpmsg::kFlangeBelowBolting, msg::kWarning, ZOD(f), ZDIMA(x));
        }
    }
}


// The configuration codes every step reads, as they stood at entry.
struct Configuration {
    float front_end = 0, rear_end = 0, shell_code = 0;
};

// 2. Heads without a cylinder of their own.
void remove_heads_without_cylinder(const Configuration& cf) {
    if (cf.front_end == 2.0f && RAW_INPUT(in::kFrontCoverKind) != 2.0f && RAW_INPUT(in::kFrontHeadCylinder) == 1.0f) remove(2);
    if (cf.rear_end <= 3.0f && RAW_INPUT(in::kRearHeadCylinder) == 1.0f) remove(3);
}

// 3. Channels (A, N and front end 4): cylinder and cover flange 19.
// 4. Rear channels (L, N): the rear cylinder as the front one, cover flange
// 20, no rear shell flange.
void require_channels(const Configuration& cf) {
    if (cf.front_end == 1.0f || cf.front_end == 3.0f || cf.front_end == 4.0f) {
        require(2);
        require(19);
        RAW_INPUT(in::kFrontCoverKind) = 1.0f;
    }
    if (cf.rear_end == 1.0f || cf.rear_end == 3.0f) {
        if (!(ZMAT(comp::kRearHeadCylinder) > 0.0f)) ZMAT(comp::kRearHeadCylinder) = ZMAT(comp::kFrontHeadCylinder) > 0.0f ? ZMAT(comp::kFrontHeadCylinder) : 1.0f;
        require(20);
        RAW_INPUT(in::kRearCoverKind) = 1.0f;
        remove(22);
    }
}

// 5. Cover flanges only with bolted flat covers (kind 1).
void remove_unbolted_cover_flanges() {
    if (RAW_INPUT(in::kFrontCoverKind) != 1.0f) {
        remove_with_type(19);
        remove(33);
        remove(103);
    }
    if (RAW_INPUT(in::kRearCoverKind) != 1.0f) {
        remove_with_type(20);
        remove(34);
        remove(104);
    }
}

// 7. A bonnet welded to the front tubesheet: no front tubesheet flange, and
// no front shell flange unless item 214 asks for one.
// 8. The same at the rear.
void remove_welded_bonnet_flanges(const Configuration& cf, float entry_bolting) {
    if (cf.front_end == 2.0f && RAW_INPUT(in::kFrontHeadCylinder) == 2.0f && RAW_INPUT(in::kFrontTubesheetWelded) == 1.0f) {
        remove_with_type(17);
        remove_with_type(31);
        ZMAT(comp::kFrontTubesheetBolting) = 0.0f;
        if (RAW_INPUT(in::kFrontShellFlange) != 1.0f) {
            remove_with_type(21);
            remove(35);
        } else {
            ZMAT(comp::kFrontTubesheetBolting) = entry_bolting;
        }
    }
    if (cf.rear_end == 2.0f && RAW_INPUT(in::kRearHeadCylinder) == 2.0f && RAW_INPUT(in::kRearTubesheetWelded) == 1.0f) {
        remove_with_type(18);
        remove_with_type(22);
        remove(102);
        remove(32);
    }
}

// 9. Fixed tubesheets: no shell cover, no shell flanges.
void remove_fixed_tubesheet_shell_parts() {
    if (EXCHANGER_TYPE() != exch::kFixed) return;
    remove(4);
    remove(7);
    remove_with_type(21);
    remove_with_type(23);
    remove(35);
}

// 10. U-bundle: one tubesheet, the shell cover closes the shell.
void settle_u_bundle(const Configuration& cf) {
    if (cf.rear_end != 7.0f) return;
    for (int c : {12, 3, 4, 6, 18, 32, 102}) remove(c);
    ZMAT(comp::kExpansionJoint) = 0.0f;
    ZNO(comp::kExpansionJoint) = 0.0f;
    ZTYP(comp::kExpansionJoint) = 0.0f;
    RAW_INPUT(in::kExpansionJoint) = 1.0f;
    RAW_INPUT(in::kRearHeadCylinder) = 1.0f;
    require(7);
    if (RAW_INPUT(in::kTubePasses) < 2.0f) {
        RAW_INPUT(in::kTubePasses) = 2.0f;
        ZDIMC(slot::kTubeSide) = 2.0f;
    }
    if (RAW_INPUT(in::kRearShellFlanges) != 1.0f) {
        remove_with_type(22);
        remove_with_type(23);
        remove(105);
    }
    if (RAW_INPUT(in::kShellCoverKind) == 1.0f) remove_with_type(23);
    if (cf.front_end == 3.0f) {
        remove(17);
        remove(31);
    }
}

// 11. A fixed-tubesheet rear cover of kind 8 is a formed head.
void settle_fixed_rear_cover_kind() {
    if (EXCHANGER_TYPE() == exch::kFixed && RAW_INPUT(in::kRearCoverKind) == 8.0f) RAW_INPUT(in::kRearCoverKind) = CODE_FAMILY() == 3.0f ? 12.0f : 3.0f;
}

// 12. Outside-packed floating head (P). It has no shell cover, so no
// shell-cover cylinder either: kept, it was listed with no design.
// 13. Floating head with backing device (S).
// 14. Pull-through floating head (T).
// 15. Externally sealed floating tubesheet (W): its packing gaskets.
void settle_floating_rear_end(const Configuration& cf) {
    if (cf.rear_end == 4.0f) {
        if (RAW_INPUT(in::kRearCoverKind) > 1.0f) RAW_INPUT(in::kRearCoverKind) = 1.0f;
        if (!(RAW_INPUT(in::kRearCylinderMaterial) > 0.0f)) RAW_INPUT(in::kRearCylinderMaterial) = 1.0f;
        require(3);
        for (int c : {4, 7, 18, 22, 23, 32}) remove(c);
        ZNO(comp::kRearCoverGasket) = 1.0f;
    }
    if (cf.rear_end == 5.0f) {
        if (ZMAT(comp::kShellCoverCylinder) == 0.0f) ZMAT(comp::kShellCoverCylinder) = 1.0f;
        if (ZMAT(comp::kShellCover) == 0.0f) ZMAT(comp::kShellCover) = 1.0f;
        remove(3);
    }
    if (cf.rear_end == 6.0f) {
        if (RAW_INPUT(in::kRearShellFlanges) <= 1.0f) {
            if (ZMAT(comp::kShellCoverCylinder) == 0.0f) ZMAT(comp::kShellCoverCylinder) = 1.0f;
            if (ZMAT(comp::kShellCover) == 0.0f) ZMAT(comp::kShellCover) = 1.0f;
        }
        remove(3);
        ZOD(comp::kRearHeadCylinder) = 0.0f;
        if (RAW_INPUT(in::kRearShellFlanges) == 2.0f) {
            remove_with_type(22);
            remove_with_type(23);
        }
        if (RAW_INPUT(in::kFrontShellFlange) == 2.0f) {
            remove_with_type(21);
            remove(35);
        }
        if (EXCHANGER_TYPE() == exch::kKettle) remove(4);
    }
    if (cf.rear_end == 8.0f) {
        for (int c : {105, 4, 7, 23}) remove(c);
        EXCHANGER_TYPE() = static_cast<float>(exch::kFloatingHead);
        ZMAT(comp::kRearTubesheetGasket) = ZMAT(comp::kRearShellGasket) = 1326.0f;
    }
}

// 16. Axial-nozzle closures (kind 10): the head cylinder carries the nozzles
// of the head.
void settle_axial_nozzle_closures() {
    if (RAW_INPUT(in::kFrontCoverKind) == 10.0f) {
        require(2);
        for (int n = 61; n <= 70; ++n)
            if (ZNO(n) > 1.0f && ZNO(n) < 3.0f) ZNO(n) = 1.0f;
    }
    if (RAW_INPUT(in::kRearCoverKind) == 10.0f) {
        require(3);
        for (int n = 61; n <= 70; ++n)
            if (ZNO(n) > 7.0f && ZNO(n) < 9.0f) ZNO(n) = 9.0f;
    }
}

// 17. Joint types 91..93 belong to fixed tubesheets only.
// 18. Nozzles: no negative dimensions B and C.
// 19. Shell type 53 (V) has its expansion joint.
void settle_joint_and_nozzle_items() {
    if (EXCHANGER_TYPE() != exch::kFixed && ZTYP(comp::kExpansionJoint) >= 91.0f && ZTYP(comp::kExpansionJoint) <= 93.0f) ZMAT(comp::kExpansionJoint) = 0.0f;
    for (int n = 61; n <= 70; ++n) {
        if (!(ZMAT(n) > 0.0f)) continue;
        if (ZDIMB(n) < 0.0f) ZDIMB(n) = 0.0f;
        if (ZDIMC(n) < 0.0f) ZDIMC(n) = 0.0f;
    }
    if (ZTYP(comp::kShell) == 53.0f && !(ZMAT(comp::kExpansionJoint) > 0.0f)) ZMAT(comp::kExpansionJoint) = 1.0f;
}

// 20. A pitch not above the tube diameter.
void repair_tube_pitch() {
    if (ZDIMA(comp::kTubes) > 0.0f && ZDIMA(comp::kTubes) <= ZOD(comp::kTubes)) {
        ZDIMA(comp::kTubes) = 1.25f * ZOD(comp::kTubes);
        CURRENT_COMPONENT() = static_cast<float>(comp::kTubes);
        note(cmpmsg::kPitchReplaced, msg::kWarning);
    }
}

// 21. A rear-head cylinder code 21 takes the front cylinder's material.
// 22. Rear nozzles on a fixed-tubesheet bonnet without cylinder: the bonnet
// gets its cylinder.
void settle_rear_head_cylinder() {
    if (ZTYP(comp::kRearHeadCylinder) == 21.0f && !(ZMAT(comp::kRearHeadCylinder) > 0.0f)) ZMAT(comp::kRearHeadCylinder) = ZMAT(comp::kFrontHeadCylinder);
    if (EXCHANGER_TYPE() == exch::kFixed && ZTYP(comp::kRearHeadCylinder) == 23.0f) {
        for (int n = 61; n <= 70; ++n) {
            if (!(ZNO(n) >= 8.0f && ZNO(n) < 9.0f)) continue;
            if (!(ZMAT(comp::kRearHeadCylinder) > 0.0f)) ZMAT(comp::kRearHeadCylinder) = ZMAT(comp::kFrontHeadCylinder) > 0.0f ? ZMAT(comp::kFrontHeadCylinder) : (ZMAT(comp::kFrontHeadCover) > 0.0f ? ZMAT(comp::kFrontHeadCover) : 1.0f);
            ZTYP(comp::kRearHeadCylinder) = 21.0f;
            RAW_INPUT(in::kRearHeadCylinder) = 2.0f;
        }
    }
}

// 23. Tubesheets welded to the shell and the channels.
void remove_welded_tubesheet_flanges(const Configuration& cf) {
    if (cf.front_end == 4.0f && cf.rear_end == 3.0f)
        for (int c : {17, 18, 21, 22, 23, 31, 32, 35, 36}) remove(c);
    if (RAW_INPUT(in::kFrontTubesheetWelded) == 1.0f) {
        remove(17);
        remove(31);
        if (!(cf.front_end == 3.0f || RAW_INPUT(in::kFrontShellFlange) == 1.0f)) {
            remove(21);
            remove(35);
        }
    }
    if (RAW_INPUT(in::kRearTubesheetWelded) == 1.0f && cf.rear_end != 5.0f) {
        remove(18);
        remove(32);
    }
}

// 25. Covers of material 1102 take the default code.
// 26. Baffles against the shell.
void settle_covers_and_baffles() {
    for (int c = 5; c <= 7; ++c)
        if (ZMAT(c) == 1102.0f) ZMAT(c) = 1.0f;
    const float shell_diameter = ZOD(comp::kShell) > 0.0f ? ZOD(comp::kShell) : ZDIMH(comp::kShell);
    if (shell_diameter > 0.0f && ZOD(comp::kBaffles) > 0.0f && ZOD(comp::kBaffles) < 0.5f * shell_diameter)
        note(cmpmsg::kBaffleTooSmall, msg::kWarning);
}

// 27. Rear bonnet (M): no shell flanges.
// 28. No tube bundle.
void remove_bonnet_and_bundle_parts(const Configuration& cf) {
    if (cf.rear_end == 2.0f)
        for (int c : {21, 22, 35, 36}) remove(c);
    if (EXCHANGER_TYPE() == exch::kNoBundle) {
        for (int c : {35, 36, 105}) remove(c);
        ZDIMC(slot::kTubeSide) = 0.0f;
        if (RAW_INPUT(in::kFrontHeadCylinder) == 1.0f) remove(2);
        if (RAW_INPUT(in::kRearHeadCylinder) == 1.0f) remove(3);
    }
}

// 29. A given channel thickness overrides cylinder option 3.
// 30. Design code 4 with a rear bonnet: its own cylinder.
// 31. Kettle with a floating head and a welded shell cover.
// 32. Two dimensions taken from the input.
// 33. Fixed tubesheets with a channel at one end and a bonnet at the other.
void settle_late_options(const Configuration& cf) {
    if (RAW_INPUT(in::kTubesheetDesignFor) == 3.0f && ZTKS(comp::kFrontHeadCylinder) > 0.0f) {
        RAW_INPUT(in::kTubesheetDesignFor) = 0.0f;
        ZDIMK(comp::kFrontHeadCylinder) = ZDIMK(comp::kRearHeadCylinder) = 0.0f;
        note(cmpmsg::kCylinderThicknessOption, msg::kNote);
    }
    if (DESIGN_CODE() == 4.0f && cf.rear_end == 2.0f) RAW_INPUT(in::kRearHeadCylinder) = 2.0f;
    if (cf.shell_code == 6.0f && cf.rear_end == 5.0f && RAW_INPUT(in::kRearShellFlanges) == 2.0f) {
        remove_with_type(22);
        remove(23);
    }
    ZDIMM(cmw::kShellPipeOption) = RAW_INPUT(in::kShellPipeOption);
    ZDIMM(cmw::kTubePipeOption) = RAW_INPUT(in::kTubeSidePipeOption);
    if (EXCHANGER_TYPE() == exch::kFixed &&
        ((cf.front_end == 4.0f && cf.rear_end == 1.0f) || (cf.front_end == 1.0f && cf.rear_end == 3.0f)))
        note(cmpmsg::kFixedEndCombination, msg::kNote);
}

// 35. Options 238 and 1685 set to 2 force option 1736.
// 36. Division 2 classes with radiography code 1.
void settle_forced_options() {
    const bool forced = RAW_INPUT(in::kNozzleAlternativeRule) == 2.0f || RAW_INPUT(in::kNozzleAlternativeRuleForced) == 2.0f;
    if (RAW_INPUT(in::kNozzleAlternativeRule) == 2.0f) RAW_INPUT(in::kNozzleAlternativeRule) = 0.0f;
    if (RAW_INPUT(in::kNozzleAlternativeRuleForced) == 2.0f) RAW_INPUT(in::kNozzleAlternativeRuleForced) = 0.0f;
    if (forced && RAW_INPUT(in::kDivision2Materials) != 1.0f) {
        RAW_INPUT(in::kDivision2Materials) = 2.0f;
        note(cmpmsg::kOptionForced, msg::kNote);
    }
    const auto division_class = whole_number(RAW_INPUT(in::kDivisionClass));
    if (division_class == 3 || division_class == 4) {
        if (RAW_INPUT(in::kShellRadiography) == 1.0f) {
            CURRENT_COMPONENT() = 0.0f;
            note(cmpmsg::kShellRadiography, msg::kWarning);
        }
        if (RAW_INPUT(in::kTubeSideRadiography) == 1.0f) {
            CURRENT_COMPONENT() = 0.0f;
            note(cmpmsg::kTubeRadiography, msg::kWarning);
        }
    }
}

// 38. Loose flanges (types 31, 32) with their collar data are designed as
// type 18; the type is set aside in ZDIMS(c + 7).
void settle_loose_flange_types() {
    for (int c = 17; c <= 23; ++c) {
        const float type = ZTYP(c);
        if (type != 31.0f && type != 32.0f) continue;
        if (ZDIMC(c) > 0.0f && ZDIMG(c) > 0.0f && ZDIMR(c) > 0.0f) {
            ZDIMS(c + 7) = type;
            ZTYP(c) = 18.0f;
        } else {
            ZDIMS(c + 7) = 0.0f;
        }
    }
}

}  // namespace

void B_MRKCMP(std::int64_t material, std::int64_t component) {
    for (const std::int64_t listed : kMarkedMaterials) {
        if (material == listed) {
            ZDIMN(component + 43) = 1.0f;
            return;
        }
    }
}

// A body-flange bolting stays only where a flange it bolts is left: 101
// the front tubesheet or front shell flange (17, 21), 102 the rear
// tubesheet flange (18; 22 without a bundle), 103 and 104 the cover flanges
// (19, 20), 105 the shell cover flanges (22, 23; 23 without a bundle).
void remove_boltings_without_flange() {
    const bool no_bundle = EXCHANGER_TYPE() == exch::kNoBundle;
    struct Bolted {
        int bolting, first, second;
    };
    const Bolted joints[] = {{101, 17, 21}, {102, 18, no_bundle ? 22 : 18}, {103, 19, 19}, {104, 20, 20},
                             {105, no_bundle ? 23 : 22, 23}};
    for (const Bolted& j : joints)
        if (!(ZMAT(j.first) > 0.0f) && !(ZMAT(j.second) > 0.0f)) remove(j.bolting);
}

void B_ASGCMP() {
    const float entry_bolting = ZMAT(comp::kFrontTubesheetBolting);
    const Configuration cf{RAW_INPUT(in::kFrontEndCode), RAW_INPUT(in::kRearEndCode), RAW_INPUT(in::kShellCode)};
    // 1. Lengths of the rules below are in inches in every input unit system.
    const float unit_scale = ZTKS(slot::kShellSide) > 1.0f ? 25.4f : 1.0f;

    remove_heads_without_cylinder(cf);
    require_channels(cf);
    remove_unbolted_cover_flanges();
    ZMAT(comp::kFrontTubesheetBolting) = entry_bolting;  // 6.
    remove_welded_bonnet_flanges(cf, entry_bolting);
    remove_fixed_tubesheet_shell_parts();
    settle_u_bundle(cf);
    settle_fixed_rear_cover_kind();
    settle_floating_rear_end(cf);
    settle_axial_nozzle_closures();
    settle_joint_and_nozzle_items();
    repair_tube_pitch();
    settle_rear_head_cylinder();
    remove_welded_tubesheet_flanges(cf);
    settle_pipe_diameters(unit_scale);  // 24.
    settle_covers_and_baffles();
    remove_bonnet_and_bundle_parts(cf);
    settle_late_options(cf);
    check_flange_diameters(cf.rear_end);  // 34.
    settle_forced_options();
    for (int c = 5; c <= 7; ++c) B_MRKCMP(whole_number(ZMAT(c)), c);  // 37.
    settle_loose_flange_types();
    remove_boltings_without_flange();
}
