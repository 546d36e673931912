#include "pressure_parts/head_components.h"

#include <cmath>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/design_condition.h"
#include "common/fixed_array.h"
#include "common/flange_input.h"
#include "common/raw_input.h"
#include "common/ring_results.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "services/message_recorder.h"
#include "pressure_parts/cover_driver.h"
#include "pressure_parts/design_conditions.h"
#include "pressure_parts/design_lengths.h"
#include "pressure_parts/junction_rings.h"
#include "pressure_parts/kettle_dimensions.h"
#include "pressure_parts/shell_components.h"
#include "common/whole_number.h"

namespace {

// What the head routines keep through the passes of a run.
struct HeadBlock {
    // The ratio of required to actual net wall of the head cylinder for the
    // flat-cover factor, kept for a pass that has no net wall to take it from.
    float cover_ratio = 0.0f;
    // Per nozzle 61..70: its small-end ring was repeated for the cylinder
    // alternative (front head under design code 4).
    Array1<bool, 10> repeated{};
    // Each routine's junction record of its rings.
    Array1<float, 100> front_junction{};
    Array1<float, 100> rear_junction{};
};
HeadBlock HEADS;
const RunReset reset_heads{[] { HEADS = {}; }};

bool present(int c) { return ZMAT(c) > 0.0f; }
bool formed(float type) { return type == 2.0f || type == 3.0f || type == 7.0f; }

// One head: its cover, cylinder, input base, nozzle location code, rings and
// the slots that differ between the twins.
struct Head {
    bool front;
    int cover, cylinder;
    std::int64_t base, gap_item;
    float location;
    int large_ring, small_ring;
    int small_end_length_slot;  // ZDIMK(comp::kSupportC) or ZDIMK(comp::kSupportD)
    int cone_words;
    Array1<float, 100>& junction;
};

int head_side() { return EXCHANGER_TYPE() == 5.0f ? 0 : 1; }

bool on_axis(const Head& h, int n) { return ZNO(n) == h.location && ZDIMB(n) == 360.0f; }

// P2 / P2': the attachment factor of a flat cover.
void flat_cover_factor(const Head& h, float kept_code) {
    const int c = h.cover, y = h.cylinder;
    float n = 1.0f;
    float result = 0.0f;
    B_HDNOZF(result, static_cast<float>(c));
    if (ZDIMQ(c) == 2.0f) n = 2.0f;
    const float k = RAW_INPUT(h.base + 14) > 0.0f ? RAW_INPUT(h.base + 14) : 2.0f;
    const bool no_bundle = EXCHANGER_TYPE() == 5.0f;
    bool ratio_known = true;
    if (no_bundle) {
        // The stored section of the head cylinder, or of the shell.
        const int a = present(y) ? y : 1;
        std::int64_t not_stored = 0;
        DSKIO(1, 0, 3, a, not_stored);
        for (int w = 1; w <= 50; ++w) COMPONENT_RECORD(w) = COMPONENT_WORKAREA(w);
        ratio_known = COMPONENT_RECORD(dcb::kThickness) > COMPONENT_RECORD(dcb::kCorrosion);
        if (h.front) {
            if (kept_code != 2.0f) ZOD(c) = ZOD(a) > 0.0f ? ZOD(a) - 2.0f * ZTKS(a) : ZDIMH(a);
        } else {
            ZOD(c) = ZOD(a) - 2.0f * ZTKS(a);
        }
    } else {
        if ((kept_code <= 1.0f || kept_code == 3.0f) && k != 3.0f && k != 4.0f) ZOD(c) = ZOD(y) - 2.0f * ZTKS(y);
        if (h.front && ZTYP(comp::kFrontHeadCylinder) == 34.0f) {
            ZDIMG(comp::kFrontHeadCover) = 0.3f * n;
            ZOD(comp::kFrontHeadCover) = ZOD(comp::kFrontHeadCylinder) - 2.0f * ZTKS(comp::kFrontHeadCylinder) + RUN_CONTROL(rc::kRound20);
            ZDIMR(cmw::kFrontCoverInsideDiameter) = 0.0f;
        }
    }
    if (!(ZDIMG(c) > 0.0f)) {
        float factor = 0.0f;
        if (k == 3.0f) {
            factor = 0.33f * n;
        } else if (ratio_known) {
            // m = t_r / t_s of the cylinder (required over actual net wall).
            const float required = COMPONENT_RECORD(dcb::kRequiredThickness);
            const float actual = COMPONENT_RECORD(dcb::kThickness), corrosion = COMPONENT_RECORD(dcb::kCorrosion);
            if (actual > corrosion) HEADS.cover_ratio = (required - corrosion) / (actual - corrosion);
            factor = n * std::fmax(0.33f * HEADS.cover_ratio, 0.2f);
            if (n == 2.0f && factor > 0.5f) factor = 0.5f;
        }
        if (kept_code == 2.0f) factor = 0.5f;
        if (RUN_CONTROL(rc::kCoverFactorOverride) > 0.0f) factor = RUN_CONTROL(rc::kCoverFactorOverride);
        if (factor > 0.0f) ZDIMG(c) = factor;
    }
    if (no_bundle && !h.front && RAW_INPUT(h.base + 29) > 0.0f) ZDIMG(comp::kRearHeadCover) = RAW_INPUT(h.base + 29);
    if (!(ZDIMM(c) > 0.0f)) ZDIMM(c) = ZDIMG(c);
}

// P4: the axial nozzle of a conical cover is its small end (no bundle).
void axial_nozzle(const Head& h) {
    for (int n = 61; n <= 70; ++n) {
        if (!on_axis(h, n)) continue;
        if (ZDIMT(n + 10) > 0.0f) ZDIMK(h.small_end_length_slot) = ZDIMT(n + 10);
        ZDIMC(h.cover) = ZOD(n) > 0.0f ? ZOD(n) : ZDIML(n) + 2.0f * ZTKS(n);
    }
}

// Copies the cover's (cone's) stored section into FLANGE_INPUT from word 121.
void cone_section_to_input(const Head& h) {
    std::int64_t not_stored = 0;
    DSKIO(1, 0, 4, h.cover, not_stored);
    for (int w = 1; w <= h.cone_words && 120 + w <= kFlangeInputWords; ++w)
        FLANGE_INPUT(120 + w) = COMPONENT_WORKAREA(w);
}

// The junction record and the ring results as records 1-3 of a ring section.
void store_ring_section(const Head& h, int section) {
    for (int w = 1; w <= 100; ++w) COMPONENT_RECORD(w) = h.junction(w);
    for (int w = 1; w <= kRingResultWords; ++w) COMPONENT_RECORD(100 + w) = RING_RESULTS(w);
    std::int64_t not_stored = 0;
    DSKIO(2, 1, 3, section, not_stored);
}

void ring_note(int ring) {
    if (present(ring) && ZDIMB(ring) > 0.0f) {
        CURRENT_COMPONENT() = static_cast<float>(ring);
        B_MESSAG(msg::kJunctionRingPresent, msg::kNote, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    }
}

// P5: the rings of a conical cover's two ends.
void cone_rings(const Head& h, float kept_code) {
    if (whole_int(CODE_FAMILY()) == 3) return;
    const int c = h.cover, L = h.large_ring, S = h.small_ring;
    const float tema_switch = COMPONENT_RECORD(dcb::kAttachedNoTemaMinimum);
    const int s = head_side();
    const float pressure = RUN_CONTROL(rc::kSsDesignPressure + s);
    const float temperature = ZNO(slot::kShellSide + s);

    // 2. The adjacent cylinder and the cone.
    const int a = present(h.cylinder) ? h.cylinder : 1;
    std::int64_t not_stored = 0;
    DSKIO(1, 0, 3, a, not_stored);
    for (int w = 1; w <= 120; ++w) FLANGE_INPUT(w) = COMPONENT_WORKAREA(w);
    cone_section_to_input(h);
    const float cone_required = FLANGE_INPUT(120 + 3);

    // 3. Fresh results; the small end's required cone wall is the cone's.
    for (int w = 1; w <= 100; ++w) h.junction(w) = 0.0f;
    RING_RESULTS_BLOCK = {};
    RING_RESULTS(ring::kSmallEndConeRequired) = cone_required;
    RING_RESULTS(ring::kSmallEndInsideDiameter) = 0.0f;

    // 4-6. The large end.
    const float words[3] = {temperature, cone_required, 0.0f};
    float alternative = 0.0f;
    B_RINGS(0.0f, 1.0f, pressure, words, ZDIMG(c), ZTYP(L), ZMAT(L), ZOD(L), ZTKS(L), ZDIMA(L), ZDIMB(L), alternative,
            ZDIMC(L), ZDIMH(L), h.junction.begin(), L);
    ring_note(L);
    const float zone_large = RING_RESULTS(ring::kZoneFlagLarge);
    const float external_zone_large = RING_RESULTS(ring::kExternalZoneFlagLarge);
    store_ring_section(h, L);
    if (kept_code == 2.0f) {
        for (int w = 1; w <= 120; ++w) COMPONENT_RECORD(w) = FLANGE_INPUT(120 + w);
        for (int w = 1; w <= 100; ++w) COMPONENT_RECORD(120 + w) = h.junction(w);
        DSKIO(2, 1, 2, c, not_stored);
    }

    // 8. The small end at each nozzle on the head's axis.
    for (int n = 61; n <= 70; ++n) {
        if (!on_axis(h, n)) continue;
        for (;;) {
            B_CMPSET(n, s, whole_number(tema_switch));
            for (int w = 1; w <= 120; ++w) FLANGE_INPUT(w) = COMPONENT_RECORD(w);
            cone_section_to_input(h);
            if (ZDIMC(c) < ZOD(n)) ZDIMC(c) = ZOD(n);
            if (RAW_INPUT(h.base + 28) > 0.0f) ZDIMC(c) = RAW_INPUT(h.base + 28) + 2.0f * ZTKS(c);
            if (RAW_INPUT(h.base + 27) > 0.0f) ZDIMC(c) = RAW_INPUT(h.base + 27);
            B_RINGS(0.0f, 0.0f, pressure, words, ZDIMG(c), ZTYP(S), ZMAT(S), ZOD(S), ZTKS(S), ZDIMA(S), ZDIMB(S),
                    alternative, ZDIMC(S), ZDIMH(S), h.junction.begin(), S);
            // Under design code 4 the front's nozzle takes the cylinder
            // alternative once and its ring is designed again.
            if (h.front && kept_code == 4.0f && alternative > 0.0f && !HEADS.repeated(n - 60)) {
                if (!(ZDIMN(n) > 0.0f)) ZDIMN(n) = alternative;
                HEADS.repeated(n - 60) = true;
                continue;
            }
            break;
        }
        ring_note(S);
        RING_RESULTS(ring::kZoneFlagLarge) = zone_large;
        RING_RESULTS(ring::kExternalZoneFlagLarge) = external_zone_large;
        store_ring_section(h, L);
        if (kept_code == 2.0f) {
            for (int w = 1; w <= 120; ++w) COMPONENT_RECORD(w) = FLANGE_INPUT(120 + w);
            for (int w = 1; w <= 100; ++w) COMPONENT_RECORD(120 + w) = h.junction(w);
            DSKIO(2, 1, 2, c, not_stored);
        }
    }
}

Head front_head() {
    return {true, 5, 2, 251, 1113, 1.0f, 185, 186, 49, 120, HEADS.front_junction};
}
Head rear_head() {
    return {false, 6, 3, 301, 1114, 9.0f, 187, 188, 50, 150, HEADS.rear_junction};
}

// The cover as a cylinder (selector ZDIMN(cmw::kCoverAsCylinderBase + cover) = 1) and as a cover.
void cover_with_selector(const Head& h, int side) {
    if (ZDIMN(cmw::kCoverAsCylinderBase + h.cover) == 1.0f) B_CMPSET(h.cover, 1, 0);
    B_COVER(h.cover, side);
}

}  // namespace

void B_FRHEAD() {
    const Head h = front_head();
    const float kept_code = DESIGN_CODE();
    const int s = head_side();
    const float type = ZTYP(comp::kFrontHeadCover);
    if (formed(type)) {
        // A formed cover first; its geometry gives the cylinder's length.
        if (present(5)) cover_with_selector(h, s);
        if (present(2)) {
            if (ZDIMM(comp::kFrontHeadCylinder) > 0.0f) ZDIMG(comp::kFrontHeadCylinder) = ZDIMM(comp::kFrontHeadCylinder);
            if (!(ZDIMG(comp::kFrontHeadCylinder) > 0.0f)) ZDIMG(comp::kFrontHeadCylinder) = ZNO(comp::kFrontHeadCover) + 0.333f * (ZDIMB(comp::kFrontHeadCover) - ZNO(comp::kFrontHeadCover));
            B_CMPSET(2, 1, 0);
        }
        return;
    }
    if (present(2)) B_CMPSET(2, 1, 0);
    if (!present(5) || type == 1.0f) return;
    if (type == 4.0f) flat_cover_factor(h, kept_code);
    if (type == 6.0f && EXCHANGER_TYPE() == 5.0f) axial_nozzle(h);
    if (type == 4.0f) size_cover_joint(5, 2, h.gap_item, h.base);
    if (type == 6.0f && !(ZDIMG(comp::kFrontHeadCover) > 0.0f)) ZDIMG(comp::kFrontHeadCover) = ZDIMD(slot::kTubesheetTubeSide);
    if (type == 6.0f && ZDIMN(comp::kSupportB) == 1.0f) B_CMPSET(5, 1, 0);
    B_COVER(5, 1);
    if (type == 6.0f) cone_rings(h, kept_code);
}

void B_REHEAD() {
    const Head h = rear_head();
    const float kept_code = DESIGN_CODE();
    const int s = head_side();
    const float code = ZTYP(comp::kRearHeadCylinder);
    if (code >= 41.0f && code <= 49.0f) B_BAFOD();
    if (present(3)) B_CMPSET(3, 1, 0);
    const float type = ZTYP(comp::kRearHeadCover);
    if (!present(6) || type == 1.0f) return;
    if (type == 4.0f) flat_cover_factor(h, kept_code);
    if (type == 6.0f && EXCHANGER_TYPE() == 5.0f) axial_nozzle(h);
    if (type == 4.0f) size_cover_joint(6, 3, h.gap_item, h.base);
    if ((code < 50.0f || code > 80.0f) && code != 11.0f && code != 32.0f) {
        cover_with_selector(h, s);
        if (formed(type) && present(3)) {
            add_formed_cover_length(3, 6);
            if (ZDIMM(comp::kRearHeadCylinder) > 0.0f) ZDIMG(comp::kRearHeadCylinder) = ZDIMM(comp::kRearHeadCylinder);
        }
    }
    if (type == 6.0f) {
        if (!(ZDIMG(comp::kRearHeadCover) > 0.0f)) ZDIMG(comp::kRearHeadCover) = ZDIMD(slot::kTubesheetTubeSide);
        cone_rings(h, kept_code);
    }
}

void B_HDNOZF(float& result, const float& cover) {
    result = 0.0f;
    const struct {
        int cover;
        float location;
    } heads[2] = {{5, 1.0f}, {6, 9.0f}};
    for (const auto& head : heads) {
        int count = 0;
        float diameters = 0.0f, openings = 0.0f;
        for (int n = 61; n <= 70; ++n) {
            if (ZDIMF(n) != static_cast<float>(head.cover) || ZNO(n) != head.location) continue;
            ++count;
            diameters += ZOD(n) > 0.0f ? ZOD(n) : ZDIML(n);
            openings += ZDIMH(n - 10);
        }
        if (count == 0) continue;
        if (static_cast<float>(head.cover) == cover) result = 1.0f;
        const float d = diameters / static_cast<float>(count);
        const float r = openings > 0.0f ? (openings - d) / openings : 0.0f;
        float f = r > 0.0f ? std::sqrt(0.5f / r) : 1.0f;
        if (f < 1.0f) f = 1.0f;
        if (f > 1.0f) ZDIMQ(head.cover) = 2.0f;
        for (int n = 61; n <= 70; ++n) {
            if (ZDIMF(n) != static_cast<float>(head.cover) || ZNO(n) != head.location) continue;
            ZDIMK(n - 10) = d;
            ZDIML(n - 10) = openings;
            ZDIMM(n - 10) = r;
            ZDIMN(n - 10) = f;
        }
        if (head.cover == 5 && cover == 5.0f) ZDIMO(cmw::kFrontCoverFactor) = f;
        if (head.cover == 6 && cover == 6.0f) ZDIMO(cmw::kRearCoverFactor) = f;
    }
}
