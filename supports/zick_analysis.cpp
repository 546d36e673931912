#include "services/loop_codes.h"
#include "supports/zick_analysis.h"

#include <algorithm>
#include <cstdint>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/flange_input.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "services/message_recorder.h"
#include "services/rounding.h"
#include "services/trace.h"
#include "supports/zick_stresses.h"

namespace {

constexpr int kSaddle1 = 47, kSaddle2 = 48;
constexpr int kSectionWords = 50;
constexpr float kBottom = 180.0f;  // orientation angle of a nozzle leaving the bottom

// Values one call hands to the next; cleared with every run.
struct Kept {
    float end1_code = 0.0f, end1_depth = 0.0f;
    float half_found_width = 0.0f, half_design_width = 0.0f;  // halves of ZARR21(comp::kSupportA) and ZARR18(comp::kSupportA)
    float q1 = 0.0f, q2 = 0.0f, yield = 0.0f;
};
Kept kept;
const RunReset reset_kept{[] { kept = {}; }};

float largest_part(int nozzle) {
    return std::max({ZOD(nozzle), ZOD(nozzle + 10), ZOD(nozzle + 20), ZOD(nozzle + 30)});
}

// Saddles 49 and 50 of a stacked pair stand where 47 and 48 stand.
void follow(int saddle) {
    if ((ZARR18(comp::kShell) > 0.0f || ZARR16(slot::kTubesheetTubeSide) == 4.0f) && ZDIMA(saddle + 2) > 0.0f) ZDIMA(saddle + 2) = ZDIMA(saddle);
}

bool given(int item) { return RAW_INPUT(item) > 0.0f; }

// Copies words 1-50 of a stored section into FLANGE_INPUT from `first` on.
void hand_over(std::int64_t section, int first) {
    std::int64_t not_stored = 0;
    DSKIO(store::kRead, 0, 3, section, not_stored);
    for (int w = 1; w <= kSectionWords; ++w) FLANGE_INPUT(first + w - 1) = COMPONENT_WORKAREA(w);
}

ZickSectionWords block_from(int first) {
    ZickSectionWords words;
    for (int w = 1; w <= kSectionWords; ++w) words(w) = FLANGE_INPUT(first + w - 1);
    return words;
}

// Half-inch steps of a saddle clearing a nozzle: 10,000 are over 400 ft of
// shell; a saddle or nozzle position of 1E30 would otherwise step for ever (a
// half inch added to 1E30 leaves it at 1E30). Loop code of message 2002.
constexpr int kClearSteps = 10000;

// Moves the saddle in half-inch steps until 3 in lie between its edge and
// every nozzle at its angle; a nozzle level with it counts as the farther one.
void clear_nozzles(int saddle, float f1, float f2) {
    const float li = LENGTH_PER_INCH();
    if (!(li > 0.0f)) return;
    const float half_width = ZNO(slot::kSupportDetails) / 2.0f;
    // A gap short of 3 in by no more than rounding noise counts as 3 in.
    const float clear = 3.0f * li - 1e-4f * li;
    for (int j = comp::kNozzleFirst; j <= comp::kNozzleLast; ++j) {
        if (!(ZMAT(j) > 0.0f) || ZNO(j) < 2.5f || ZNO(j) > 7.5f || ZDIMB(j) != ZDIMB(saddle)) continue;
        const float f = ZNO(j) >= 5.0f ? f2 / 2.0f : f1 / 2.0f;
        const bool below = ZDIMA(j) >= ZDIMA(saddle);
        const float step = below ? -0.5f * li : 0.5f * li;
        for (int steps = 0;; ++steps) {
            const float gap = below ? (ZDIMA(j) - f) - (ZDIMA(saddle) + half_width)
                                    : (ZDIMA(saddle) - half_width) - (ZDIMA(j) + f);
            if (!(gap < clear)) break;
            if (steps >= kClearSteps) {
                CURRENT_COMPONENT() = static_cast<float>(saddle);
                B_MESSAG(msg::kLoopLimit, msg::kError, 0, 0, 0, loop::kZickNozzleClearance,
                         static_cast<float>(kClearSteps), 0.0f,
                         0.0f);
                break;
            }
            ZDIMA(saddle) += step;
        }
    }
}

// Bottom nozzles and fittings at location `location` next to a saddle the
// analysis moved go clear of it (towards the middle of the shell, `side` +1
// from saddle 1, -1 from saddle 2); an entered nozzle position far enough
// away stands.
void relocate(int saddle, float location, float side, float reach) {
    const float clearance = UNIT_SYSTEM_SLOT() < 2.0f ? 2.0f : 50.0f;
    const float i16 = RUN_CONTROL(rc::kRound1);
    for (int j = comp::kNozzleFirst; j <= comp::kNozzleLast; ++j) {
        if (ZNO(j) != location || ZDIMB(j) != kBottom) continue;
        const float d = std::max({ZOD(j), ZOD(j + 30), ZOD(j + 20)});
        const float p = ZDIMA(saddle) + side * B_ROUND(d / 2.0f + reach + clearance, 1.0f, i16);
        const float entered = ZARR23(j);
        const bool entered_clear = side > 0.0f ? entered > p : (entered > 0.0f && entered < p);
        if (entered_clear) {
            ZDIMA(j) = entered;
        } else {
            ZDIMA(j) = p;
            CURRENT_COMPONENT() = static_cast<float>(j);
            B_MESSAG(msg::kNozzleMovedClearOfSaddle, msg::kWarning, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
        }
    }
    for (int j = 51; j <= 60; ++j)
        if (ZNO(j) == location && ZDIMB(j) == kBottom) ZDIMA(j) = ZDIMA(saddle) + side * 4.0f * ZOD(j);
}

}  // namespace

void relocate_bottom_items(const ZickMovedMarks& moved) {
    const int sd = slot::kSupportDetails;
    if (ZARR21(kSaddle1) > 0.0f) kept.half_found_width = ZARR21(kSaddle1) / 2.0f;
    if (ZARR18(kSaddle1) > 0.0f) kept.half_design_width = ZARR18(kSaddle1) / 2.0f;
    const float reach = std::max({ZNO(sd) - ZDIMA(sd), kept.half_found_width, kept.half_design_width});
    if (moved(1) == 1) relocate(kSaddle1, 3.0f, 1.0f, reach);
    if (moved(2) == 2) relocate(kSaddle2, 7.0f, -1.0f, reach);
}

namespace {

// Footprints f1, f2 of the bottom nozzles and joints near the ends of the
// shell: 0 where none stands, or where the saddle's place is given.
struct Footprints {
    float f1 = 0.0f, f2 = 0.0f;
};

// 1. Footprints of the nozzles leaving the bottom near each saddle's end.
Footprints bottom_footprints() {
    Footprints f;
    const bool saddle1_free = !given(in::kFirstSaddlePosition) && !given(in::kSaddleDistanceFirst);
    const bool saddle2_free = !given(in::kSecondSaddlePosition) && !given(in::kSaddleDistanceSecond);
    for (int j = comp::kNozzleFirst; j <= comp::kNozzleLast; ++j) {
        if (ZDIMB(j) != kBottom) continue;
        if (ZNO(j) == 3.0f && saddle1_free) f.f1 = largest_part(j);
        if (ZNO(j) == 7.0f && saddle2_free) f.f2 = largest_part(j);
        if (ZNO(j) == 8.0f && RAW_INPUT(in::kRearEndCode) == 7.0f && saddle2_free) f.f2 = largest_part(j);
    }
    if (ZMAT(comp::kJointPartA) > 0.0f && ZNO(comp::kJointPartA) == 3.0f) f.f1 = ZDIMD(comp::kJointPartA);
    if (ZMAT(comp::kJointPartB) > 0.0f && ZNO(comp::kJointPartB) == 7.0f) f.f2 = ZDIMD(comp::kJointPartB);
    return f;
}

// The clearance width W, the shell length L and the offset O of the shell
// from the front end.
struct ShellFrame {
    float w, l, o;
};

// 2. The saddle's diameter within the shell's, the clearance width, the
// head depths the analysis reads, and the shell's length and offset.
ShellFrame shell_frame() {
    const int sd = slot::kSupportDetails;
    const float i16 = RUN_CONTROL(rc::kRound1);
    const float c2 = RUN_CONTROL(rc::kRound14);
    const bool kettle = ZTYP(comp::kShell) == 60.0f || ZTYP(comp::kShell) == 63.0f;
    const int across = kettle ? comp::kKettleShell : comp::kShell;
    if (ZOD(sd) >= ZOD(across)) ZOD(sd) = ZOD(across) - i16;

    ShellFrame s{};
    s.w = 0.5f * std::max({ZNO(sd), ZARR18(kSaddle1), ZARR21(kSaddle1)}) + c2;
    ZDIMJ(comp::kFrontHeadCover) = ZDIMJ(comp::kFrontHeadCylinder);
    ZDIMJ(comp::kShellCoverCylinder) = ZOD(sd);

    const float type = EXCHANGER_TYPE();
    s.l = ZDIMA(comp::kShell);
    if (type == 4.0f)
        s.l = ZDIMA(comp::kRearTubesheet) - ZTKS(comp::kFrontTubesheet) - ZDIMA(comp::kShellCover);
    else if (ZTYP(comp::kShell) == 60.0f)
        s.l = ZDIMA(comp::kRearTubesheet) - ZTKS(comp::kFrontTubesheet) - ZTKS(comp::kRearTubesheet);
    s.o = ZTKS(comp::kFrontTubesheet) + ZTKS(comp::kFrontShellFlange) + ZDIMC(comp::kFrontShellFlange);
    return s;
}

// 3. Saddle 1: twice the clearance width, or twice the bottom nozzle's
// footprint; a distance given wins, a position given wins over both. Returns
// its distance a1 from the shell's end.
float place_first_saddle(const ShellFrame& s, float f1) {
    float a1 = f1 <= 0.0f ? 2.0f * s.w : 2.0f * f1;
    ZDIMA(kSaddle1) = a1 + s.o;
    if (f1 > 0.0f) follow(kSaddle1);
    if (given(in::kSaddleDistanceFirst)) {
        a1 = RAW_INPUT(in::kSaddleDistanceFirst);
        ZDIMA(kSaddle1) = a1 + s.o;
        follow(kSaddle1);
    }
    if (given(in::kFirstSaddlePosition)) {
        ZDIMA(kSaddle1) = RAW_INPUT(in::kFirstSaddlePosition);
        a1 = RAW_INPUT(in::kFirstSaddlePosition) - s.o;
    }
    return a1;
}

// 4. Saddle 2 the same way, measured from the far end. Returns a2.
float place_second_saddle(const ShellFrame& s, float f2) {
    const float L = s.l, O = s.o;
    float a2 = L + O - ZDIMA(kSaddle2);
    if (f2 <= 0.0f && !given(in::kSecondSaddlePosition)) {
        a2 = 2.0f * s.w;
        ZDIMA(kSaddle2) = L + O - a2;
    }
    if (f2 > 0.0f) {
        a2 = 2.0f * f2;
        ZDIMA(kSaddle2) = L + O - a2;
        follow(kSaddle2);
    }
    if (given(in::kSaddleDistanceSecond)) {
        a2 = RAW_INPUT(in::kSaddleDistanceSecond);
        ZDIMA(kSaddle2) = L + O - a2;
        follow(kSaddle2);
    }
    if (given(in::kSecondSaddlePosition)) {
        ZDIMA(kSaddle2) = RAW_INPUT(in::kSecondSaddlePosition);
        a2 = L + O - RAW_INPUT(in::kSecondSaddlePosition);
        follow(kSaddle2);
    }
    return a2;
}

struct SaddleDistances {
    float a1, a2;
};

// 5. No saddle nearer its end than the clearance width.
SaddleDistances keep_clearance_width(const ShellFrame& s, SaddleDistances d) {
    if (d.a1 < s.w) {
        d.a1 = s.w;
        ZDIMA(kSaddle1) = s.w + s.o;
        follow(kSaddle1);
    }
    if (d.a2 < s.w) {
        d.a2 = s.w;
        ZDIMA(kSaddle2) = s.l + s.o - s.w;
        follow(kSaddle2);
    }
    return d;
}

// 6. Saddles of a horizontal vessel step clear of the nozzles at their
// angle; the analysis must see them where the clearance left them.
SaddleDistances clear_of_nozzles(const ShellFrame& s, const Footprints& f, SaddleDistances d) {
    if (VESSEL_ORIENTATION() <= 1.0f) {
        for (int saddle = kSaddle1; saddle <= 50; ++saddle)
            if (ZMAT(saddle) > 0.0f) clear_nozzles(saddle, f.f1, f.f2);
        d.a1 = ZDIMA(kSaddle1) - s.o;
        d.a2 = s.l + s.o - ZDIMA(kSaddle2);
    }
    return d;
}

struct EndTwo {
    float depth, code;
};

// 7. End codes and depths of the two ends for the analysis; end 1's are
// kept from call to call.
EndTwo end_codes_and_depths() {
    const float type = EXCHANGER_TYPE();
    EndTwo e{};
    e.depth = std::max(ZDIMA(comp::kShellCover), 0.0f);
    e.code = std::max(ZTYP(comp::kShellCover) - 1.0f, 0.0f);
    if (ZTYP(comp::kRearHeadCylinder) <= 63.0f) e.code = 0.0f;
    const float rear = ZTYP(comp::kRearHeadCylinder);
    if (rear == 71.0f || rear == 72.0f || rear == 76.0f || rear == 77.0f) kept.end1_code = 98.0f;
    if (ZTYP(comp::kShell) == 60.0f && type != 1.0f && type != 3.0f && rear != 61.0f && rear != 62.0f && rear != 63.0f)
        kept.end1_code = 99.0f;
    if (type == 5.0f) {
        kept.end1_depth = ZDIMB(comp::kFrontHeadCover);
        kept.end1_code = std::max(ZTYP(comp::kFrontHeadCover) - 1.0f, 0.0f);
        e.depth = ZDIMB(comp::kRearHeadCover);
        e.code = std::max(ZTYP(comp::kRearHeadCover) - 1.0f, 0.0f);
    }
    if (type == 3.0f) {
        kept.end1_depth = 0.0f;
        e.depth = 0.0f;
    }
    return e;
}

// 8. The shell, end-2 and end-1 blocks, words 1-50, 51-100 and 101-150;
// the record cleared for the analysis.
void hand_over_sections() {
    const float type = EXCHANGER_TYPE();
    hand_over(type == 4.0f || (type == 1.0f && ZTYP(comp::kShell) == 60.0f) ? comp::kKettleShell : comp::kShell, 1);
    hand_over(comp::kFrontHeadCover, 101);
    hand_over(ZMAT(comp::kShellCover) > 0.0f ? comp::kShellCover : comp::kRearHeadCover, 51);
    for (int w = 1; w <= 500; ++w) COMPONENT_RECORD(w) = 0.0f;
}

// 9. The analysis of the saddles where they stand, the bottom items moved
// clear of a saddle it moved, and its record stored. Without a shell length
// (a vessel whose length is not yet known) the analysis would divide by it:
// the saddles stay placed, unanalysed, but still carry the vessel, which the
// saddle design sizes them for.
void analyse_saddles(float L, SaddleDistances d, EndTwo end2) {
    if (!(L > 0.0f)) {
        CURRENT_COMPONENT() = static_cast<float>(kSaddle1);
        B_MESSAG(msg::kZickWithoutShellLength, msg::kWarning, 1, 0, 0, L, 0.0f, 0.0f, 0.0f);
        zick_static_reactions(kept.q1, kept.q2);
        return;
    }

    ZickMovedMarks moved;
    moved(1) = moved(2) = 0;
    const ZickSectionWords shell = block_from(1), end1 = block_from(101), end2_words = block_from(51);
    const float allowable = 0.0f;  // the analysis looks the shell's up
    B_ZICCAL({.shell = shell, .head1 = end1, .head2 = end2_words, .pressure = SS_DESIGN_PRESSURE(),
              .temperature = ZNO(slot::kShellSide), .length = L, .contact_angle = ZDIMJ(comp::kFrontHeadCylinder),
              .saddle_width = ZNO(slot::kSupportDetails), .wear_plate = ZDIMJ(comp::kRearHeadCover), .a1 = d.a1,
              .a2 = d.a2, .q1 = kept.q1, .q2 = kept.q2, .vessel_weight = ZDIMJ(comp::kShell), .yield = kept.yield,
              .allowable = allowable, .depth1 = kept.end1_depth, .depth2 = end2.depth, .head_code1 = kept.end1_code,
              .head_code2 = end2.code, .moved = moved});

    relocate_bottom_items(moved);

    std::int64_t not_stored = 0;
    DSKIO(store::kStore, store::kFromRecord, 3, kSaddle1, not_stored);
}

}  // namespace

void B_ZICANA() {
    send_trace(1, " B_ZICANA - Entering the Zick analysis");
    const Footprints f = bottom_footprints();
    if (VESSEL_ORIENTATION() == 2.0f || ZMAT(kSaddle1) == 0.0f || ZMAT(kSaddle2) == 0.0f) return;

    const ShellFrame s = shell_frame();
    SaddleDistances d{};
    d.a1 = place_first_saddle(s, f.f1);
    d.a2 = place_second_saddle(s, f.f2);
    d = keep_clearance_width(s, d);
    d = clear_of_nozzles(s, f, d);
    const EndTwo end2 = end_codes_and_depths();
    hand_over_sections();
    analyse_saddles(s.l, d, end2);
}
