#include "input/head_assignment.h"

#include <cstdint>
#include <initializer_list>

#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "services/message_recorder.h"
#include "input/assignment_messages.h"
#include "common/whole_number.h"

// Head type codes have two digits: the class (front 1 A, 2 B, 3 N; rear 1 L,
// 2 M, 3 N, 4 P, 5 S, 6 T, 7 U, 8 W; shell 1..8 E, F, G, H, J, K, X, V) and a
// variant. Closure types of the covers: 1 and 8 no cover of its own to design,
// 2 formed head, 3 torispherical head, 4 flat cover, 5 floating-head cover,
// 6 conical cover, 7 hemispherical head.
//
// Cover kinds of the input (items 251, 301, 351): 1 flat bolted cover of a
// channel, 2 flat cover, 3 and 12 (14) ellipsoidal heads, 4 and 11
// torispherical heads, 5 hemispherical head, 6 cone, 7 a head of its own
// kind, 8 floating-head cover, 10 an axial-nozzle closure.

namespace {


bool is_any(float value, std::initializer_list<float> values) {
    for (float v : values)
        if (value == v) return true;
    return false;
}

// The code and closure type that a cover kind gives a front or rear head of
// class 2 (a bonnet) or of a vessel without a bundle; kind 3 (12, 14) and
// kind 4 (11) take the variant that the caller has decided.
struct HeadFromKind {
    bool found;
    float code;
    float closure;  // 0: closure type unchanged
};
HeadFromKind bonnet_head(float kind, float ellipsoidal_code, float torispherical_code, bool kind14) {
    if (kind == 1.0f) return {true, 11.0f, 1.0f};
    if (kind == 2.0f) return {true, 28.0f, 4.0f};
    if (kind == 3.0f || kind == 12.0f || (kind14 && kind == 14.0f)) return {true, ellipsoidal_code, 2.0f};
    if (kind == 4.0f || kind == 11.0f) return {true, torispherical_code, 3.0f};
    if (kind == 5.0f) return {true, 33.0f, 7.0f};
    if (kind == 6.0f) return {true, 25.0f, 6.0f};
    if (kind == 7.0f) return {true, 26.0f, 0.0f};
    return {false, 0.0f, 0.0f};
}

// The first input item of a component's block of items, 0 for a component
// the list does not hold.
struct ItemBlock {
    int component, first;
};
int first_item(int component, std::initializer_list<ItemBlock> blocks) {
    for (const ItemBlock& b : blocks)
        if (b.component == component) return b.first;
    return 0;
}

void set_head(int head, int cover, const HeadFromKind& h) {
    if (!h.found) return;
    ZTYP(head) = h.code;
    if (h.closure > 0.0f) ZTYP(cover) = h.closure;
}

// A cylinder's stiffening rings as entered: their spacing, count and
// material; rings with no material entered keep the one they already name.
struct RingItems {
    int cylinder;
    int ring;
    std::int64_t spacing;
    std::int64_t count;
    std::int64_t material;
};
void assign_stiffening_ring(const RingItems& r) {
    if (RAW_INPUT(r.spacing) > 0.0f) ZDIMG(r.cylinder) = RAW_INPUT(r.spacing);
    ZDIMS(r.cylinder) = RAW_INPUT(r.spacing);
    if (ZDIMG(r.cylinder) > 0.0f) ZDIMF(r.ring) = ZDIMG(r.cylinder);
    if (RAW_INPUT(r.count) > 0.0f) ZDIME(r.ring) = RAW_INPUT(r.count);
    if (RAW_INPUT(r.material) > 0.0f) {
        ZDIMD(r.ring) = ZMAT(r.ring) = RAW_INPUT(r.material);
    } else if (ZDIMD(r.ring) > 0.0f && !(ZMAT(r.ring) > 0.0f)) {
        ZMAT(r.ring) = ZDIMD(r.ring);
    }
}

// The steps of B_ASGHDF, in order.

// 1. Preparation: the kinds' defaults, and kind 14 marked on its cover.
void prepare_kinds(const float& rear_end, float& shell_code, float& front_kind, float& rear_kind,
                   const float& shell_cover_kind) {
    if (front_kind == 13.0f) front_kind = 3.0f;
    if (front_kind == 14.0f) ZDIMR(comp::kFrontHeadCover) = 14.0f;
    if (rear_kind == 14.0f) ZDIMR(comp::kRearHeadCover) = 14.0f;
    if (shell_cover_kind == 14.0f) ZDIMR(comp::kShellCover) = 14.0f;
    if (!(shell_code > 0.0f)) shell_code = 1.0f;
    if (!(front_kind > 0.0f)) front_kind = 3.0f;
    if (!(rear_kind > 0.0f)) rear_kind = (rear_end == 5.0f || rear_end == 6.0f) ? 8.0f : 3.0f;
}

// Ends 1 (a channel with a flat bolted cover) and 2 (a bonnet), alike at
// the front and rear: the bonnet is closed by an axial nozzle (kind 10) or
// takes the head its cover kind gives. False for any other end.
bool channel_or_bonnet_head(float end, float& kind, int head, int cover, float ellipsoidal, float torispherical) {
    if (end == 1.0f) {
        kind = 1.0f;
        set_head(head, cover, {true, 11.0f, 1.0f});
        return true;
    }
    if (end != 2.0f) return false;
    if (kind == 10.0f) {
        set_head(head, cover, {true, 35.0f, 1.0f});
    } else {
        set_head(head, cover, bonnet_head(kind, ellipsoidal, torispherical, true));
    }
    return true;
}

// An ellipsoidal rear bonnet without a cylinder of its own (23) when item
// 205 says so, or when item 205 is not given, no rear cylinder material is
// given and the tubes make other than one pass; else with its cylinder (21).
float rear_bonnet_ellipsoidal_code(float rear_no_cylinder) {
    if (rear_no_cylinder == 1.0f) return 23.0f;
    if (RAW_INPUT(in::kRearCylinderMaterial) > 0.0f) return 21.0f;
    if (rear_no_cylinder == 0.0f && (RAW_INPUT(in::kTubePasses) <= 0.0f || RAW_INPUT(in::kTubePasses) > 1.0f))
        return 23.0f;
    return 21.0f;
}

// 2. Front head code ZTYP(comp::kFrontHeadCylinder) and closure type ZTYP(comp::kFrontHeadCover).
void front_head_codes(const float& front_end, const float& front_no_cylinder, float& front_kind) {
    const float ellipsoidal = front_no_cylinder == 1.0f ? 23.0f : 21.0f;
    const float torispherical = front_no_cylinder <= 1.0f ? 24.0f : 22.0f;
    if (channel_or_bonnet_head(front_end, front_kind, 2, 5, ellipsoidal, torispherical)) return;
    if (front_end == 3.0f) {
        set_head(2, 5, {true, 31.0f, 1.0f});
    } else if (front_end == 4.0f) {
        set_head(2, 5, {true, 32.0f, 1.0f});
    } else if (front_end == 5.0f) {
        set_head(2, 5, {true, 34.0f, 4.0f});
    }
}

// The rear head code ZTYP(comp::kRearHeadCylinder) of a floating head (rear
// ends S and T) by the shell cover's kind: a flat cover (kind 1; 0 where the
// end has no code of its own for it), kinds 3, 12 and 14, kinds 4 and 11;
// a head still without a code takes the last.
struct FloatingHeadCodes {
    float flat, kind_3_12_14, kind_4_11, otherwise;
};
void floating_head_code(float shell_cover_kind, const FloatingHeadCodes& codes) {
    float& code = ZTYP(comp::kRearHeadCylinder);
    if (codes.flat > 0.0f && shell_cover_kind == 1.0f) code = codes.flat;
    if (is_any(shell_cover_kind, {3.0f, 12.0f, 14.0f})) code = codes.kind_3_12_14;
    if (is_any(shell_cover_kind, {4.0f, 11.0f})) code = codes.kind_4_11;
    if (code == 0.0f) code = codes.otherwise;
}

// The closure type ZTYP(comp::kRearHeadCover) of a floating-head cover (rear
// ends S and T) by the rear kind; a kind given none keeps a floating-head
// cover. Only the S end takes kind 14 as an ellipsoidal head.
void floating_cover_closure(float rear_kind, bool kind14) {
    if (is_any(rear_kind, {3.0f, 12.0f}) || (kind14 && rear_kind == 14.0f)) ZTYP(comp::kRearHeadCover) = 2.0f;
    if (is_any(rear_kind, {4.0f, 11.0f})) ZTYP(comp::kRearHeadCover) = 3.0f;
    if (rear_kind == 8.0f) ZTYP(comp::kRearHeadCover) = 5.0f;
    if (ZTYP(comp::kRearHeadCover) == 0.0f) ZTYP(comp::kRearHeadCover) = 5.0f;
}

// 3. Rear head code ZTYP(comp::kRearHeadCylinder) with the rear cover's closure type ZTYP(comp::kRearHeadCover), or
// the shell cover's ZTYP(comp::kShellCover) for a U-bundle. A floating-head cover (kind
// 8) belongs to the S and T rear ends; a bonnet (M), a packed floating
// head (P) or a W end given it takes the dished cover of the design code
// instead, so the rear end always has its head code.
void rear_head_codes(const float& rear_end, const float& rear_no_cylinder, float& rear_kind,
                     float& shell_cover_kind) {
    const bool takes_dished_cover = rear_end == 2.0f || rear_end == 4.0f || rear_end == 8.0f;
    if (takes_dished_cover && rear_kind == 8.0f) rear_kind = CODE_FAMILY() == 3.0f ? 12.0f : 3.0f;
    const float torispherical = rear_no_cylinder <= 1.0f ? 24.0f : 22.0f;
    if (channel_or_bonnet_head(rear_end, rear_kind, 3, 6, rear_bonnet_ellipsoidal_code(rear_no_cylinder),
                               torispherical))
        return;
    if (rear_end == 3.0f) {
        set_head(3, 6, {true, 32.0f, 1.0f});
    } else if (rear_end == 4.0f) {
        if (rear_kind == 1.0f) {
            set_head(3, 6, {true, 41.0f, 1.0f});
        } else if (is_any(rear_kind, {3.0f, 12.0f})) {
            set_head(3, 6, {true, 42.0f, 2.0f});
        } else if (is_any(rear_kind, {4.0f, 11.0f})) {
            set_head(3, 6, {true, 43.0f, 3.0f});
        }
    } else if (rear_end == 5.0f) {
        // Floating head with backing device: the class by the shell cover, the
        // floating-head cover's type by the rear kind.
        floating_head_code(shell_cover_kind, {0.0f, 51.0f, 52.0f, 51.0f});
        floating_cover_closure(rear_kind, true);
    } else if (rear_end == 6.0f) {
        // Pull-through floating head.
        if (!(shell_cover_kind > 0.0f)) shell_cover_kind = 3.0f;
        floating_head_code(shell_cover_kind, {61.0f, 62.0f, 63.0f, 61.0f});
        floating_cover_closure(rear_kind, false);
    } else if (rear_end == 7.0f) {
        // U-bundle: the shell cover closes the shell; item 213 = 1 gives it a
        // flanged joint of its own.
        if (!(shell_cover_kind > 0.0f)) shell_cover_kind = 3.0f;
        const bool flanged = RAW_INPUT(in::kRearShellFlanges) == 1.0f;
        if (is_any(shell_cover_kind, {3.0f, 12.0f, 14.0f})) {
            set_head(3, 7, {true, flanged ? 73.0f : 71.0f, 2.0f});
        } else if (is_any(shell_cover_kind, {4.0f, 11.0f})) {
            set_head(3, 7, {true, flanged ? 74.0f : 72.0f, 3.0f});
        } else if (shell_cover_kind == 1.0f) {
            set_head(3, 7, {true, 75.0f, 1.0f});
        } else if (shell_cover_kind == 2.0f) {
            set_head(3, 7, {true, 78.0f, 4.0f});
        } else if (shell_cover_kind == 5.0f) {
            set_head(3, 7, {true, 79.0f, 7.0f});
        }
    } else if (rear_end == 8.0f) {
        if (rear_kind == 1.0f) {
            set_head(3, 6, {true, 81.0f, 1.0f});
        } else if (is_any(rear_kind, {3.0f, 12.0f, 14.0f})) {
            set_head(3, 6, {true, 82.0f, 2.0f});
        } else if (is_any(rear_kind, {4.0f, 11.0f})) {
            set_head(3, 6, {true, 83.0f, 3.0f});
        }
    }
}

// 4. Shell type code.
void shell_type_code(float& shell_code) {
    if (shell_code == 10.0f) shell_code = 1.0f;
    ZTYP(comp::kShell) = 10.0f * shell_code;
    if (shell_code == 5.0f) ZTYP(comp::kShell) = 51.0f;
    if (shell_code == 8.0f) ZTYP(comp::kShell) = 53.0f;
    if (shell_code == 9.0f) ZTYP(comp::kShell) = 52.0f;
}

// 5. Exchanger type from the rear head code and the shell; a later rule
// overrides an earlier one.
void exchanger_type(float& rear_kind) {
    const float rear_code = ZTYP(comp::kRearHeadCylinder);
    const bool kettle_shell = ZTYP(comp::kShell) == 60.0f;
    if (rear_code > 0.0f && rear_code < 40.0f) EXCHANGER_TYPE() = exch::kFixed;
    if (rear_code > 70.0f) EXCHANGER_TYPE() = exch::kUTube;
    if ((rear_code >= 40.0f && rear_code < 70.0f) || rear_code > 80.0f) EXCHANGER_TYPE() = exch::kFloatingHead;
    if (rear_code > 70.0f && kettle_shell) EXCHANGER_TYPE() = exch::kKettle;
    if (rear_code >= 50.0f && rear_code < 70.0f && kettle_shell) EXCHANGER_TYPE() = exch::kKettle;
    if (EXCHANGER_TYPE() == exch::kFixed) {
        // A fixed-tubesheet rear head has no axial-nozzle closure.
        if (rear_kind == 10.0f) rear_kind = 2.0f;
        if (ZTYP(comp::kRearHeadCylinder) == 35.0f) ZTYP(comp::kRearHeadCylinder) = 28.0f;
    }
    if (RAW_INPUT(in::kSameConditionsBothSides) == 2.0f) EXCHANGER_TYPE() = exch::kNoBundle;
}

}  // namespace

void B_ASGHDF(float& front_end, float& rear_end, float& shell_code, float& front_no_cylinder,
              float& rear_no_cylinder, float& front_kind, float& rear_kind, float& shell_cover_kind) {
    prepare_kinds(rear_end, shell_code, front_kind, rear_kind, shell_cover_kind);
    front_head_codes(front_end, front_no_cylinder, front_kind);
    rear_head_codes(rear_end, rear_no_cylinder, rear_kind, shell_cover_kind);
    shell_type_code(shell_code);
    exchanger_type(rear_kind);

    // 6. No tube bundle: shell code 10, and both heads by their cover kinds
    // alone, welded to the shell.
    if (EXCHANGER_TYPE() == exch::kNoBundle) {
        shell_code = 10.0f;
        set_head(2, 5, bonnet_head(front_kind, 23.0f, 24.0f, false));
        set_head(3, 6, bonnet_head(rear_kind, 23.0f, 24.0f, false));
    }
}

void B_ASGCYL(std::int64_t component) {
    const int J = static_cast<int>(component);
    const int base = first_item(J, {{1, 451}, {2, 476}, {3, 501}, {4, 526}, {127, 551}});
    if (base == 0) return;
    ZMAT(J) = RAW_INPUT(base);
    ZOD(J) = RAW_INPUT(base + 3);
    if (J == 127) {
        ZDIME(comp::kKettleShell) = RAW_INPUT(base + 4);  // the kettle cylinder keeps its inside diameter apart
    } else {
        ZDIMH(J) = RAW_INPUT(base + 4);
    }
    ZTKS(J) = RAW_INPUT(base + 5);
    ZDIMD(J) = RAW_INPUT(base + 6);  // length
    ZDIMG(J) = ZDIMR(J) = RAW_INPUT(base + 7);
    if (J == 2 || J == 3) ZDIMM(J) = RAW_INPUT(base + 7);
    if (J == 127) {
        ZDIMF(comp::kKettleShell) = RAW_INPUT(base + 8);  // joint efficiency
    } else {
        ZDIMF(cmw::kJointEfficiencyBase + J) = RAW_INPUT(base + 8);
    }
    if (J == 1) ZDIMI(comp::kSupportD) = RAW_INPUT(base + 8);
    ZDIMX(J) = RAW_INPUT(base + 12);

    if (J == 1) {
        // The shell and its stiffening ring 184.
        ZDIMZ(cmw::kShellThicknessGiven) = RAW_INPUT(in::kShellThickness);
        if (RAW_INPUT(in::kShellStiffenerSpacing) > 0.0f && RAW_INPUT(in::kShellDesignLength) == 0.0f) ZDIMR(comp::kShell) = RAW_INPUT(in::kShellStiffenerSpacing);
        assign_stiffening_ring({comp::kShell, comp::kShellRing, in::kShellStiffenerSpacing, in::kStiffeningRingCount,
                                in::kStiffeningRingMaterial});
    }
    if ((J == 2 || J == 3) && ZTKS(J) > 0.0f) {
        ZDIMN(J) = ZTKS(J);
        ZDIMK(J) = RAW_INPUT(in::kTubesheetDesignFor) == 3.0f ? ZTKS(J) : 0.0f;
    }
    if (J == 127) {
        // The kettle cylinder and its stiffening ring 183.
        assign_stiffening_ring({comp::kKettleShell, comp::kKettleRing, in::kKettleStiffenerSpacing, in::kKettleRingCount,
                                in::kKettleRingMaterial});
    }
}

void B_ASGCOV(std::int64_t component) {
    const int J = static_cast<int>(component);
    const int base = first_item(J, {{5, 251}, {6, 301}, {7, 351}, {126, 401}});
    if (base == 0) return;
    const bool head_cover = J >= 5 && J <= 7;

    // 1-3. Kind, material.
    if (J == 126 && RAW_INPUT(in::kKettleReducerKind) <= 1.0f) ZTYP(comp::kKettleReducer) = 6.0f;  // the kettle reducer is a cone
    if (whole_number(CODE_FAMILY()) > 1) ZDIMZ(J) = RAW_INPUT(base);  // the family as a whole number
    ZMAT(J) = RAW_INPUT(base + 1);
    if (J == 126 && RAW_INPUT(in::kKettleReducerMaterial) <= 0.0f) ZMAT(comp::kKettleReducer) = ZMAT(comp::kKettleShell);

    // 4. Cladding of the cover (components 118-120) when cladding is handled.
    if (head_cover) {
        if (ZDIMT(cmw::kCladdingSwitch) != 0.0f && RAW_INPUT(base + 2) > 0.0f && !(ZMAT(J + 113) > 0.0f)) ZMAT(J + 113) = RAW_INPUT(base + 2);
        if (RAW_INPUT(base + 19) > 0.0f && !(ZTKS(J + 113) > 0.0f)) ZTKS(J + 113) = RAW_INPUT(base + 19);
    }

    // 5. Diameters. A front or rear cover given none takes its head cylinder's,
    // else the shell's; with no cylinder of its own (item 204 or 205 = 1) it
    // sits on the shell. A floating-head cover has its own.
    ZOD(J) = RAW_INPUT(base + 4);
    ZDIMR(J + 3) = RAW_INPUT(base + 5);
    if (!(ZOD(J) > 0.0f) && !(ZDIMR(J + 3) > 0.0f) && (J == 5 || J == 6) && ZMAT(J) > 0.0f &&
        EXCHANGER_TYPE() != exch::kFloatingHead) {
        const float no_cylinder = RAW_INPUT(J == 5 ? in::kFrontHeadCylinder : in::kRearHeadCylinder);
        if (no_cylinder != 1.0f) {
            ZOD(J) = ZOD(J - 3);
            if (!(ZOD(J) > 0.0f)) ZDIMR(J + 3) = ZDIMH(J - 3);
            if (!(ZOD(J) > 0.0f) && !(ZDIMR(J + 3) > 0.0f)) {
                ZOD(J) = ZOD(comp::kShell);
                if (!(ZOD(J) > 0.0f)) ZDIMR(J + 3) = ZDIMH(comp::kShell);
            }
        } else {
            ZOD(J) = ZOD(comp::kShell);
            if (!(ZOD(comp::kShell) > 0.0f)) ZDIMR(J + 3) = ZDIMH(comp::kShell);
        }
    }

    // 6-8.
    ZTKS(J) = ZDIMN(J + 3) = RAW_INPUT(base + 6);
    ZDIMF(J) = RAW_INPUT(base + 7);
    if (head_cover) {
        ZDIMK(J + 23) = RAW_INPUT(559 + J);
        ZDIML(J + 23) = RAW_INPUT(base + 12);
    }
    ZDIME(J) = RAW_INPUT(base + 8) > 0.0f ? RAW_INPUT(base + 8) : RAW_INPUT(base + 12);
    if (J == 6 && ZTYP(comp::kRearHeadCover) == 5.0f && ZDIME(comp::kRearHeadCover) > 0.0f && ZDIMF(comp::kRearHeadCover) > 0.0f) ZDIME(comp::kRearHeadCover) = ZDIMF(comp::kRearHeadCover) = 0.0f;

    // 9. Data of the cover's closure type.
    const float closure = ZTYP(J);
    if (closure == 1.0f || closure == 4.0f) {
        if (J == 5) {
            ZDIMG(comp::kFrontHeadCover) = ZDIMM(comp::kFrontHeadCover) = RAW_INPUT(in::kFrontCoverAttachmentFactor);
            ZDIMQ(comp::kFrontHeadCover) = RAW_INPUT(in::kFrontCoverWord154);
        } else if (J == 6) {
            ZDIMG(comp::kRearHeadCover) = ZDIMM(comp::kRearHeadCover) = RAW_INPUT(in::kRearCoverAttachmentFactor);
            ZDIMQ(comp::kRearHeadCover) = RAW_INPUT(in::kRearCoverWord155);
        } else if (J == 7) {
            ZDIMG(comp::kShellCover) = ZDIMM(comp::kShellCover) = RAW_INPUT(in::kShellCoverAttachmentFactor);
        }
    }
    if (closure == 2.0f) ZDIMG(J) = RAW_INPUT(base + 9);
    if (closure == 4.0f) {
        if (RAW_INPUT(in::kCoverStraightFlange) > 0.0f) ZDIMG(J) = RAW_INPUT(in::kCoverStraightFlange);
        if (RAW_INPUT(base + 29) > 0.0f) ZDIMG(J) = RAW_INPUT(base + 29);
    }
    if (closure == 6.0f) {
        // A conical cover's half apex angle; the CODAP rules stop at 60 degrees.
        ZDIMG(J) = RAW_INPUT(base + 10);
        if (RAW_INPUT(in::kDesignCode) == 2.0f && RAW_INPUT(base + 10) > 60.0f) {
            ZDIMG(J) = 60.0f;
            CURRENT_COMPONENT() = static_cast<float>(J);
            B_MESSAG(asgmsg::kConeAngleLimited, msg::kNote, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
        }
    }

    // 10-13.
    ZNO(J) = RAW_INPUT(base + 13);
    if (closure == 1.0f) {
        ZDIMD(J) = RAW_INPUT(base + 15);
        ZDIME(J) = RAW_INPUT(base + 17);
    }
    if (head_cover) ZDIMF(J + 100) = ZDIMP(J) = RAW_INPUT(base + 26);
    if (J == 126) ZDIMF(comp::kKettleReducer) = RAW_INPUT(base + 26);
    if (J == 6 && RAW_INPUT(in::kRearCoverKind) == 8.0f) ZDIMF(comp::kRearHeadCover) = RAW_INPUT(in::kRearCoverLeverArm);
    if (!(ZDIME(cmw::kCoverStraightFlange) > 0.0f) && RAW_INPUT(in::kCoverStraightFlange) > 0.0f) ZDIME(cmw::kCoverStraightFlange) = RAW_INPUT(in::kCoverStraightFlange);
}
