#include "checks/overall_dimensions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "bundle/baffle_spacing.h"
#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/ring_results.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "services/message_recorder.h"
#include "services/rounding.h"
#include "services/trace.h"
#include "services/result_writers.h"
#include "pressure_parts/kettle_dimensions.h"
#include "common/whole_number.h"

namespace {

// A head: its cylinder, cover and the body flanges a and b whose lengths the
// cylinder carries.
struct HeadRow {
    int cylinder, cover, flange_a, flange_b;
};
constexpr HeadRow kHeads[] = {{2, 5, 17, 19}, {3, 6, 18, 20}, {4, 7, 20, 23}};

constexpr int kFrontTubesheet = 11, kRearTubesheet = 12, kProjections = 37, kTubes = 38, kBaffles = 39,
              kFrontEnd = 41, kRearEnd = 42, kPassPlates = 44, kReducer = 126, kKettle = 127;

float round_up(float value) { return B_ROUND(value, 1.0f, RUN_CONTROL(rc::kRound1)); }
bool present(int c) { return ZMAT(c) > 0.0f; }

// Axial length F of body flange f: thickness less its recess plus hub length,
// the shell flanges also with the weld height. Flange 22 keeps its recess,
// except under the German-code notation with a type-41 front shell flange.
float flange_length(int f) {
    switch (f) {
    case 21:
    case 23:
        return ZTKS(f) - ZDIMB(f) + ZDIME(f) + ZDIMC(f);
    case 22:
        if (CODE_FAMILY() == 3.0f && ZTYP(comp::kFrontShellFlange) == 41.0f) return ZTKS(comp::kRearShellFlange) + ZDIMC(comp::kRearShellFlange) - ZDIMB(comp::kRearShellFlange);
        return ZTKS(comp::kRearShellFlange) + ZDIME(comp::kRearShellFlange) + ZDIMC(comp::kRearShellFlange);
    default:
        return ZTKS(f) - ZDIMB(f) + ZDIMC(f);
    }
}

// Counted length C: the flange length, or 0 for the flange types that lie
// within the cylinder's length (14, 41, 42, 54, 55).
float counted_length(int f) {
    const float type = ZTYP(f);
    for (float t : {14.0f, 41.0f, 42.0f, 54.0f, 55.0f})
        if (type == t) return 0.0f;
    return flange_length(f);
}

// A cover word this routine writes: the value a call started from and the
// value it left. The driver runs the routine in every geometry pass without
// the head design setting these words again, so a word that still holds what
// the last call left is taken back to that call's starting value; the cover
// lengths then do not grow with the number of passes, and a head assembly
// length this routine computed is computed again from the current nozzle and
// flange lengths instead of being taken as given.
struct LeftWord {
    bool held = false;
    float before = 0.0f, left = 0.0f;
};
struct CoverWords {
    LeftWord further, depth, assembly;  // ZNO, ZDIMB, ZDIMA
};
struct OverallDimensionMemory {
    CoverWords cover[3];  // covers 5, 6, 7
};
OverallDimensionMemory g_memory;
const RunReset reset_memory{[] { g_memory = {}; }};

void take_back(LeftWord& m, float& word) {
    if (m.held && word == m.left) word = m.before;
    m.before = word;
}
void remember(LeftWord& m, float word) {
    m.left = word;
    m.held = true;
}

// Applies one of the two above to the three words of each cover (5, 6, 7)
// with their memories.
template <class Act>
void for_each_cover_word(Act act) {
    for (int k = 0; k < 3; ++k) {
        const int j = kHeads[k].cover;
        CoverWords& m = g_memory.cover[k];
        act(m.further, ZNO(j));
        act(m.depth, ZDIMB(j));
        act(m.assembly, ZDIMA(j));
    }
}

struct Flanges {
    float Fa, Fb, Ca, Cb;
};

// Step 2: one head cylinder with its cover.
void head(const HeadRow& h) {
    const int i = h.cylinder, j = h.cover;
    if (!present(i) && !present(j)) return;
    const Flanges fl{flange_length(h.flange_a), flange_length(h.flange_b), counted_length(h.flange_a),
                     counted_length(h.flange_b)};
    const float L = LENGTH_PER_INCH();

    // A cover without its cylinder takes the counted front flange itself.
    if (present(j)) {
        if (!present(i) && !(j == 6 && ZTYP(comp::kRearHeadCover) == 5.0f)) {
            ZNO(j) += fl.Ca;
            ZDIMB(j) += fl.Ca;
        }
        if (ZTYP(i) == 26.0f) ZDIMB(j) = ZDIMD(slot::kTubesheetShellSide);
    }

    if (present(i)) {
        if (ZDIMA(j) <= 0.0f) {
            if (ZDIMD(i) <= 0.0f) {
                ZDIMA(i) = ZDIMC(i) + fl.Ca + fl.Cb;
            } else {
                const float given = ZDIMD(i);
                float length = given - fl.Fb - fl.Fa + fl.Cb + fl.Ca;
                if (length >= 0.0f) {
                    if (given < fl.Cb + fl.Ca + STANDARD_LENGTH_FACTOR()) length = given + fl.Cb + fl.Ca;
                } else {
                    if (fl.Cb > 0.0f || fl.Ca > 0.0f) length = given + fl.Cb + fl.Ca;
                    if (fl.Fb > 0.0f || fl.Fa > 0.0f) length = given;
                }
                ZDIMA(i) = length;
            }
            // The shell cover cylinder of a floating head leaves room for the
            // floating-head flange, its bolting and the cover.
            if (i == 4 && ZTKS(slot::kTubeSide) == 3.0f) {
                const float minimum =
                    round_up(3.0f * ZOD(comp::kRearTubesheetBolting) + 0.5f * L + (ZTKS(comp::kExtraFlangeB) - ZDIMB(comp::kExtraFlangeB)) + ZTKS(kRearTubesheet) + ZTKS(comp::kRearCladding) -
                             ZDIMF(kFrontTubesheet) + ZTKS(comp::kRearTubesheetGasket) + ZDIMA(comp::kRearHeadCover) + 6.0f * L + ZTKS(comp::kShellCover) - ZDIMB(comp::kShellCover) - fl.Fb -
                             ZTKS(comp::kRearShellGasket));
                ZDIMA(comp::kShellCoverCylinder) = RAW_INPUT(in::kRearEndCode) == 5.0f ? minimum : std::max(ZDIMA(comp::kShellCoverCylinder), minimum);
                if (ZDIMD(comp::kShellCoverCylinder) > 0.0f) ZDIMA(comp::kShellCoverCylinder) = ZDIMD(comp::kShellCoverCylinder) - fl.Fb - fl.Fa + fl.Cb + fl.Ca;
            }
        } else {
            ZDIMA(i) = ZDIMA(j) - ZDIMB(j) - fl.Fa + fl.Ca - fl.Fb + fl.Cb;
        }
    }

    ZDIMA(i) = round_up(ZDIMA(i));
    if (ZDIMA(i) <= 0.0f) ZDIMA(i) = 0.0f;

    const float rear = ZTYP(comp::kRearHeadCylinder);
    if (j == 6 && rear >= 51.0f && rear < 70.0f && ZTYP(comp::kRearHeadCover) == 5.0f) ZDIMA(comp::kRearHeadCover) = ZDIMB(comp::kRearHeadCover) + ZDIMG(comp::kExtraFlangeB);
    else if (ZDIMA(j) <= 0.0f) ZDIMA(j) = ZDIMA(i) + ZDIMB(j) - fl.Cb + fl.Fb - fl.Ca + fl.Fa;
    ZDIMH(j) = ZDIMA(j);
    ZARR21(i) = ZDIMA(j) - ZDIMB(j);
    // A type-1 closure sits in the tubesheet's tube-side recess.
    if ((j == 5 || j == 6) && ZTYP(j) == 1.0f && present(j + 113)) {
        ZDIMH(j) = ZDIMA(j) - ZDIMC(j + 6);
        ZDIMA(j) = ZDIMH(j);
    }
}

// Step 4: the shell and tubesheet-face lengths by exchanger type. S and T are
// the front shell-side and tube-side recess terms.
void lengths_by_type(float S, float T) {
    const float L = LENGTH_PER_INCH();
    const int type = whole_int(ZTKS(slot::kTubeSide));
    const float P = ZDIMB(kTubes) - ZDIMG(kProjections) - ZDIMI(kProjections);
    // Twice the front shell-side term, as the exchanger's length chain has it.
    const float B = P - ZTKS(comp::kFrontTubesheet) - ZTKS(comp::kRearTubesheet) + 2.0f * S - ZTKS(comp::kFrontInnerTubesheet) - ZTKS(comp::kRearInnerTubesheet) - ZTKS(comp::kFrontCladding) - ZTKS(comp::kRearCladding);
    ZNO(comp::kShell) = 1.0f;
    ZNO(kReducer) = 0.0f;

    if (type == exch::kFixed && ZTYP(comp::kShell) != 60.0f) {
        ZDIMA(comp::kFrontInnerTubesheet) = P - ZDIMC(comp::kFrontTubesheet) - ZDIMC(comp::kRearTubesheet);
        ZARR16(comp::kShell) = ZDIMA(comp::kFrontInnerTubesheet) - ZDIMG(comp::kFrontTubesheet) - ZDIMG(comp::kRearTubesheet);
        ZDIMA(comp::kShell) = B;
        if (ZDIMD(comp::kShell) > 0.0f) {
            // A given shell length keeps the tubesheet faces' distance beyond it.
            const float beyond = ZDIMA(comp::kFrontInnerTubesheet) - ZDIMA(comp::kShell);
            ZDIMA(comp::kShell) = ZDIMD(comp::kShell);
            ZDIMA(comp::kFrontInnerTubesheet) = ZDIMD(comp::kShell) + beyond;
        }
        ZDIMA(comp::kRearTubesheet) = ZDIMA(comp::kRearCladding) = ZDIMA(comp::kFrontInnerTubesheet);
    } else if (type == exch::kFixed) {
        // Kettle shell between fixed tubesheets: two shell cylinders, two
        // reducers and the kettle cylinder.
        ZDIMA(comp::kRearTubesheet) = P - ZDIMC(comp::kFrontTubesheet) - ZDIMC(comp::kRearTubesheet);
        ZDIMA(kKettle) = B - 2.0f * ZDIMA(comp::kShell) - 2.0f * ZDIMA(kReducer);
        ZNO(comp::kShell) = 2.0f;
        ZNO(kReducer) = 2.0f;
        ZARR16(comp::kShell) = ZDIMA(comp::kRearTubesheet) - ZDIMG(comp::kFrontTubesheet) - ZDIMG(comp::kRearTubesheet);
        ZNO(kKettle) = 2.0f * ZDIMA(comp::kShell) + 2.0f * ZDIMA(kReducer) + ZDIMA(kKettle);
        ZDIMA(comp::kFrontInnerTubesheet) = ZDIMA(comp::kRearCladding) = ZDIMA(comp::kRearTubesheet);
    } else if (type == exch::kUTube) {
        // The widest rear-head nozzle (location 8), its dome included.
        float N = 0.0f;
        for (int c = comp::kNozzleFirst; c <= comp::kNozzleLast; ++c) {
            if (ZNO(c) != 8.0f) continue;
            N = std::max(N, ZOD(c));
            if (present(c + 10)) N = std::max(N, ZOD(c + 10));
        }
        const float E = (ZTYP(comp::kShellCover) == 1.0f && N <= 0.0f) ? 4.0f * L : 0.0f;
        ZDIMA(comp::kShellCover) = round_up(ZDIMA(comp::kShellCover));
        float U = ZDIMB(kTubes) - ZDIMG(kProjections) - ZTKS(comp::kFrontTubesheet) - ZTKS(comp::kFrontInnerTubesheet) - ZTKS(comp::kFrontCladding) + 0.5f * ZOD(comp::kShell) + E + ZTKS(comp::kShellCover) +
                  S + 1.75f * N;
        if (RAW_INPUT(in::kUBendNozzleOption) == 3.0f) U += 0.5f * ZOD(comp::kShell);
        if (ZDIMD(comp::kShell) > 0.0f) U = ZDIMD(comp::kShell);
        U = round_up(U);
        ZDIMA(comp::kRearCladding) = ZDIMB(kTubes) - ZDIMG(kProjections) - ZTKS(comp::kFrontTubesheet) - ZTKS(comp::kFrontInnerTubesheet) - ZTKS(comp::kFrontCladding);
        ZDIMA(comp::kRearTubesheet) = present(23) ? U : U + ZDIMA(comp::kShellCover);
        const float X = present(22) ? ZDIMA(comp::kRearTubesheet) : ZDIMA(comp::kRearTubesheet) - ZDIMA(comp::kShellCover);
        ZDIMA(comp::kShell) = X - flange_length(21) - flange_length(22) + counted_length(21) + counted_length(22);
        ZDIMA(comp::kFrontInnerTubesheet) = ZDIMA(comp::kRearTubesheet) + ZTKS(comp::kFrontTubesheet) + ZTKS(comp::kFrontCladding) - S - T;
    } else if (type == exch::kFloatingHead) {
        float W = 0.0f;
        if (ZTYP(comp::kShellCover) == 1.0f || ZTYP(comp::kShellCover) == 4.0f) {
            ZDIMA(comp::kRearTubesheet) = ZDIMB(kTubes) - ZDIMG(kProjections) + ZDIMB(comp::kRearHeadCover) + RUN_CONTROL(rc::kRound14) + S;
            if (ZDIMD(comp::kShell) > 0.0f) ZDIMA(comp::kRearTubesheet) = ZDIMD(comp::kShell);
            ZDIMA(comp::kShell) = ZDIMA(comp::kRearTubesheet) - flange_length(21) - flange_length(23) + counted_length(21) + counted_length(23);
        } else {
            if (RAW_INPUT(in::kRearEndCode) == 5.0f && ZDIMD(comp::kShellCoverCylinder) > 0.0f)
                ZDIMA(comp::kShellCoverCylinder) = ZDIMD(comp::kShellCoverCylinder) - flange_length(23) - flange_length(20) + counted_length(23) + counted_length(20);
            if (!present(22) && !present(23)) W = ZDIMA(comp::kShellCover);
            ZDIMA(comp::kRearTubesheet) = P - ZTKS(comp::kFrontTubesheet) - ZTKS(comp::kRearTubesheet) - ZTKS(comp::kFrontCladding) - ZTKS(comp::kRearCladding) - ZTKS(comp::kFrontInnerTubesheet) - ZTKS(comp::kRearInnerTubesheet) - ZTKS(comp::kFrontShellGasket) + ZDIMF(comp::kFrontTubesheet) -
                        (ZTKS(comp::kExtraFlangeB) - ZDIMB(comp::kExtraFlangeB)) - (3.0f * ZOD(comp::kRearTubesheetBolting) + 0.5f * L) + W;
            if (ZDIMD(comp::kShell) > 0.0f) ZDIMA(comp::kRearTubesheet) = ZDIMD(comp::kShell);
            ZDIMA(comp::kShell) = ZDIMA(comp::kRearTubesheet) - flange_length(21) - flange_length(22) + counted_length(21) + counted_length(22) - W;
        }
        ZDIMA(comp::kFrontInnerTubesheet) = ZDIMA(comp::kRearTubesheet) + ZTKS(comp::kFrontTubesheet) + ZTKS(comp::kFrontCladding) - S - T - W;
        ZDIMA(comp::kRearCladding) = ZDIMA(comp::kFrontInnerTubesheet);
    } else if (type == exch::kKettle) {
        float F21 = flange_length(21), C21 = counted_length(21);
        const float s = S, t = T;
        B_KETDIM(F21, C21, s, t);
    } else if (type == exch::kNoBundle) {
        ZDIMA(comp::kShell) = ZDIMA(comp::kRearTubesheet) = ZDIMA(comp::kFrontInnerTubesheet) = ZDIMA(comp::kRearCladding) = ZDIMD(comp::kShell);
    }
}

// Step 6: the overall length from the front cover to the rear end.
void overall_length() {
    const int type = whole_int(ZTKS(slot::kTubeSide));
    const float front = ZTYP(comp::kFrontHeadCylinder), rear = ZTYP(comp::kRearHeadCylinder);
    auto welded_channel = [](float code) { return code == 32.0f || code == 33.0f; };
    const float prep = ZNO(kRearTubesheet);

    // Weld stubs of tubesheets welded to the channel.
    float Pf = 0.0f, Pr = 0.0f;
    if (type == exch::kFixed && prep == 3.0f && (welded_channel(front) || welded_channel(rear))) {
        Pf = ZTKS(comp::kFrontTubesheet) - ZDIMF(comp::kFrontTubesheet) - ZDIMG(comp::kFrontTubesheet);
        Pr = ZTKS(comp::kRearTubesheet) - ZDIMF(comp::kRearTubesheet) - ZDIMG(comp::kRearTubesheet);
    }
    float Q = 0.0f;
    if (rear >= 81.0f && rear <= 83.0f) {
        Q = ZTKS(comp::kSplitRing) + ZTKS(comp::kRearTubesheetGasket);
        ZDIMD(comp::kSplitRing) = Q;
    }
    float G = ZDIMA(comp::kFrontInnerTubesheet);
    if (type == exch::kFixed) {
        const float Qf = (welded_channel(front) && prep == 2.0f) ? -ZDIMG(comp::kFrontTubesheet) : 0.0f;
        const float Qr = (welded_channel(rear) && prep == 2.0f) ? -ZDIMG(comp::kRearTubesheet) : 0.0f;
        Q = Qf + Qr;
        if (welded_channel(front) && prep == 3.0f) G = ZDIMA(comp::kShell);
    }
    ZDIMA(comp::kFrontCladding) = G + ZDIMA(comp::kFrontHeadCover) + ZDIMA(comp::kRearHeadCover) + ZDIMA(comp::kShellCover) + Pf + Pr + Q;
    if (type == exch::kFloatingHead && rear > 50.0f && rear < 70.0f) ZDIMA(comp::kFrontCladding) = ZDIMA(comp::kFrontInnerTubesheet) + ZDIMA(comp::kFrontHeadCover) + ZDIMA(comp::kShellCover);
    if (type == exch::kKettle || (type == exch::kUTube && !present(23))) ZDIMA(comp::kFrontCladding) = ZDIMA(comp::kFrontInnerTubesheet) + ZDIMA(comp::kFrontHeadCover);
}

// Step 7: the length needed to pull the bundle (TEMA removable bundles): the
// tube length, the rear head and 6 in, to whole length units.
void bundle_removal_space() {
    if (ZTKS(slot::kTubeSide) == 1.0f) return;
    const float R6 = B_ROUND(6.0f * LENGTH_PER_INCH(), -1.0f, RUN_CONTROL(rc::kRound1));
    float V = ZDIMB(kTubes) + ZDIMA(comp::kRearHeadCover) + R6;
    if (RAW_INPUT(in::kRearEndCode) == 7.0f) V = ZDIMB(kTubes) + 0.5f * ZDIMH(comp::kShell) + R6;
    else if (RAW_INPUT(in::kRearEndCode) == 8.0f) V = ZDIMB(kTubes) + R6;
    ZARR19(kTubes) = B_ROUND(V, 1.0f, 1.0f);
    if (RAW_INPUT(in::kUBendOverhang) > 0.0f) ZARR19(kTubes) = RAW_INPUT(in::kUBendOverhang);
}


void baffle_results() {
    write_result_real("BafEndLngAtFrHd", ZARR28(kFrontEnd));
    write_result_real("BafEndLngAtReHd", ZARR28(kRearEnd));
    write_result_real("BafSpcIn", ZDIMD(kBaffles));
    write_result_real("BafSpcOut", ZDIMF(kBaffles));
    write_result_real("BafSpcCenInOut", ZARR30(kFrontEnd));
    write_result_real("BafSpcCenHShl", ZARR30(kRearEnd));
    write_result_int("BafSupNumIn", whole_number(ZARR28(kPassPlates)));
    write_result_int("BafSupNumOut", whole_number(ZARR29(kPassPlates)));
    write_result_int("BafSupNumInterm", whole_number(ZARR27(kPassPlates)));
    write_result_int("BafSupNum", whole_number(ZARR20(kBaffles)));
    write_result_int("SuppNumCenNoz", whole_number(ZARR30(kPassPlates)));
    write_result_int("SuppNumatCenHShl", whole_number(ZARR31(kPassPlates)));
    write_result_real("BafNum", ZNO(kBaffles));
    write_result_real("BafSpcCC", ZDIME(kBaffles));
    write_result_real("BafThk", ZTKS(kBaffles));
    write_result_real("BafOD", ZOD(kBaffles));
    write_result_real("BafCutPerc", ZDIMB(kBaffles));
}

void warn(int component, std::int64_t number) {
    CURRENT_COMPONENT() = static_cast<float>(component);
    B_MESSAG(number, msg::kWarning, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
}

// Step 10: ASME runs with a kettle under external pressure: the stiffening
// rings must cover the kettle length.
void kettle_ring_warnings() {
    if (whole_int(ZDIMG(slot::kExchanger)) > 1 || !(std::fabs(SS_EXTERNAL_PRESSURE()) > 0.0f)) return;
    const int type = whole_int(ZTKS(slot::kTubeSide));
    float& ring_state = ZARR24(comp::kStiffeningRingFirst);
    if (type == exch::kFixed && ZTYP(comp::kShell) == 60.0f) {
        ring_state = RING_CASE_TABLE(33, 1);
        for (int m = 2; m <= 4; ++m)
            if (RING_CASE_TABLE(33, m) == 2.0f) ring_state = 2.0f;
    }
    if (RAW_INPUT(in::kShellCode) != 6.0f || ZARR23(kKettle) > 0.0f || ring_state > 1.0f) return;
    const float R1 = (ZNO(comp::kKettleRing) + 1.0f) * ZARR18(comp::kKettleRing);
    const float R2 = (ZNO(comp::kShellRing) + 1.0f) * ZARR18(comp::kShellRing);
    const float Rk = ZARR28(kReducer);
    float Lk = ZDIMA(comp::kShell) + ZDIMA(kReducer) + ZDIMA(kKettle) - ZNO(comp::kShellCover) + ZDIMA(comp::kShellCover) / 3.0f;
    if (type == exch::kFixed) Lk = ZNO(kKettle);
    if (R1 < Lk) warn(kKettle, msg::kRingsShortOfKettle);
    if (Rk < Lk && ZTKS(kReducer) < ZTKS(kKettle)) warn(kReducer, msg::kReducerRingsShortOfKettle);
    if (R2 < Lk && ZTKS(comp::kShell) < ZTKS(kReducer)) warn(1, msg::kSecondRingsShortOfKettle);
}

}  // namespace

void B_OVRDIM() {
    send_trace(1, " B_OVRDIM - Calculation of overall dimensions");

    for_each_cover_word(take_back);
    for (const HeadRow& h : kHeads) head(h);

    if (ZNO(kRearTubesheet) <= 0.0f) ZNO(kRearTubesheet) = TUBESHEET_JOINT_CODE();

    // Recess terms: S on the shell side of the front tubesheet (without a
    // bundle, the tube-side recess when a front shell gasket is there); T on
    // its tube side, toward a gasketed or an integral front head.
    float S = ZDIMF(kFrontTubesheet);
    if (ZTKS(slot::kTubeSide) == 5.0f) S = present(35) ? ZDIMC(kFrontTubesheet) : 0.0f;
    const float T = present(31) ? ZDIMC(kFrontTubesheet) : ZDIMG(kFrontTubesheet);
    lengths_by_type(S, T);

    for (int c : {1, 12, 13, 16}) ZDIMA(c) = round_up(ZDIMA(c));
    for (float* word : {&ZDIMA(comp::kFrontHeadCover), &ZDIMH(comp::kFrontHeadCover), &ZDIMA(comp::kRearHeadCover), &ZDIMA(comp::kShellCover)})
        if (*word > 0.0f) *word = round_up(*word);

    overall_length();
    bundle_removal_space();

    if (RAW_INPUT(in::kBaffleType) != 8.0f) {
        float span = 0.0f, factor = 0.0f, factored = 0.0f;
        B_BAFSPC(span, factor, factored, ZTKS(kFrontTubesheet));
        baffle_results();
    }
    kettle_ring_warnings();

    // What this call left on the covers, for the next call to recognise.
    for_each_cover_word(remember);
}
