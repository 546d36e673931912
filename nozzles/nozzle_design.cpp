#include "nozzles/nozzle_design.h"

#include <algorithm>
#include <cmath>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/flange_input.h"
#include "common/raw_input.h"
#include "common/design_condition.h"
#include "common/ring_results.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "services/message_recorder.h"
#include "services/rounding.h"
#include "services/trace.h"
#include "services/result_writers.h"
#include "expansion_joints/axial_nozzle.h"
#include "flanges/nozzle_flange_driver.h"
#include "nozzles/nozzle_reinforcement.h"
#include "pressure_parts/cover_driver.h"
#include "pressure_parts/design_conditions.h"
#include "pressure_parts/junction_rings.h"
#include "common/whole_number.h"

NozzleResultsBlock NOZZLE_RESULTS;

namespace {

// The eight ring words of the junction at a nozzle on a conical stub
// closure, kept from call to call within the run.
struct NozzleRingWords {
    float type = 0, material = 0, od = 0, thickness = 0, height = 0, shortfall = 0, delta = 0, inside = 0;
};
NozzleRingWords NOZZLE_RING_WORDS;

const RunReset reset_nozzle_design{[] {
    NOZZLE_RESULTS = {};
    NOZZLE_RING_WORDS = {};
}};

constexpr float kDegree = 57.2966f;  // degrees per radian, as the rules take it
constexpr int kRecordWords = 120;

float fine() { return RUN_CONTROL(rc::kRound1); }
float up(float v) { return B_ROUND(v, 1.0f, fine()); }
bool present(int c) { return ZMAT(c) > 0.0f; }

using Record = Array1<float, kRecordWords>;

// The first 120 words of a stored section; false when it was never stored.
bool read_section(int section, Record& record) {
    std::int64_t not_stored = 1;
    if (section > 0) DSKIO(store::kRead, store::kFromRecord, 2, section, not_stored);
    for (int w = 1; w <= kRecordWords; ++w) record(w) = not_stored == 0 ? COMPONENT_WORKAREA(w) : 0.0f;
    return not_stored == 0;
}
void take_record(Record& record) {
    for (int w = 1; w <= kRecordWords; ++w) record(w) = COMPONENT_RECORD(w);
}

// The fall of a cylinder's surface under a nozzle edge at `e` from the
// plane through its axis: the sagitta R - sqrt(R^2 - e^2). Negative when the
// edge lies beyond the radius.
float sagitta(float R, float e) {
    const float root = R * R - e * e;
    return root < 0.0f ? -1.0f : R - std::sqrt(root);
}

// The junction ring of a cone closing a stub: the ring's block and the ring
// and shell data as its section (three records).
void store_ring(int ring, const Array1<float, 100>& block) {
    for (int w = 1; w <= 100; ++w) COMPONENT_RECORD(w) = block(w);
    for (int w = 1; w <= kRingResultWords; ++w) COMPONENT_RECORD(100 + w) = RING_RESULTS(w);
    std::int64_t not_stored = 0;
    DSKIO(store::kStore, store::kFromRecord, 3, ring, not_stored);
}

struct Nozzle {
    int k = 0, N = 0, host = 0;
    bool host_stored = false;
    float A = 0;        // current orientation angle
    float H = 0;        // host fall
    int side = 0, side_slot = 124;
    float P = 0, T = 0;
    int end_on_26 = 0;
    bool axial = false;
    Record host_record, record;
    std::int64_t x = 0;  // the host's thickness word handed to the cylinder design
};

float location(const Nozzle& n) { return ZNO(n.N); }
bool end_nozzle(const Nozzle& n) { return location(n) == 1.0f || location(n) == 9.0f; }

// Step 5: how far the host's surface falls away under the nozzle.
void host_fall(Nozzle& n, float& sign) {
    const int N = n.N, k = n.k;
    float& offset = ZDIMH(cmw::kNozzleWords + k);
    const float d = ZOD(N);
    n.H = 0.0f;
    if (end_nozzle(n)) {
        if (offset <= 0.0f && n.A != 360.0f) offset = 0.25f * n.host_record(dcb::kOutsideDiameter) * sign;
        const float kind = n.host_record(dcb::kFormCode);
        if ((kind == 2.0f || kind == 3.0f || kind == 7.0f) && n.A != 360.0f) {
            float crown = n.host_record(hend::kCrownRadius);
            B_NZCHRD(kind, d, offset, crown, n.H, n.host_record(dcb::kOutsideDiameter));
        }
        return;
    }
    const float Dh = ZOD(n.host), R = Dh / 2.0f;
    const float A = n.A;
    const bool symmetric = A <= 0.0f || (std::fmod(A, 45.0f) == 0.0f && A <= 315.0f);
    if (symmetric) {
        if (offset > 0.0f) {
            float phi = 0.0f;
            B_NOZANG(N, phi);
            n.A = ZDIMB(N);
            const float fall = sagitta(R, offset + d / 2.0f);
            if (fall < 0.0f) {
                B_MESSAG(msg::kNozzleOutsideHost, msg::kError, 0, 0, 0, location(n), 0.0f, 0.0f, 0.0f);
            } else {
                n.H = fall;
            }
        }
        return;
    }
    // The angle's distance to the nearest of 0, 90, 180, 270 and 360.
    float phi = A;
    if (A > 45.0f && A <= 135.0f) phi = std::fabs(A - 90.0f);
    else if (A > 135.0f && A <= 225.0f) phi = std::fabs(A - 180.0f);
    else if (A > 225.0f && A <= 315.0f) phi = std::fabs(A - 270.0f);
    else if (A > 315.0f) phi = 360.0f - A;
    if (offset <= 0.0f) {
        offset = R * std::sin(phi / kDegree) * sign;
        if (offset > 0.0f) offset = up(offset) * sign;
    }
    const float fall = sagitta(R, std::fabs(offset) + d / 2.0f);
    if (std::fabs(offset) + d / 2.0f > R || fall < 0.0f) {
        B_MESSAG(msg::kNozzleOutsideHost, msg::kError, 0, 0, 0, location(n), 0.0f, 0.0f, 0.0f);
        offset = 0.0f;
        return;
    }
    n.H = fall;
}

// Step 7: the stub and its closure.
void stub(Nozzle& n) {
    const int N = n.N, S = N + 90, C = N + 10;
    if (ZTYP(C) == 6.0f) ZDIMC(C) = ZOD(N);
    const std::int64_t stub_component = S, side = n.side;
    B_CMPSET(stub_component, side, n.x);
    Record stub_record;
    take_record(stub_record);
    const float Rs = n.host_record(dcb::kOutsideDiameter) / 2.0f, ds = stub_record(dcb::kOutsideDiameter);
    const float h = std::sqrt(std::max(Rs * Rs - ds * ds / 4.0f, 0.0f));
    if (n.host_stored) {
        const std::int64_t stub_pad = N + 100, closure = C, slot = n.side_slot;
        B_NOZREI(stub_component, stub_pad, closure, slot, &n.host_record(1), &stub_record(1));
    }
    if (location(n) == 9.0f && n.A == 360.0f && EXCHANGER_TYPE() >= 3.0f && ZDIMC(slot::kTubeSide) == 1.0f &&
        ZTYP(comp::kRearEndFlange) == 2.0f)
        n.side = 1;
    const std::int64_t closure = C, cover_side = n.side;
    B_COVER(closure, cover_side);
    take_record(n.host_record);
    n.host_stored = true;
    ZDIME(S) = Rs - h;
    if (ZDIMG(S) <= 0.0f) {
        ZDIMG(S) = up(Rs - h) + RUN_CONTROL(rc::kRound14);
        B_CMPSET(stub_component, side, n.x);
        take_record(stub_record);
    }
    if (ZTYP(C) != 6.0f) return;
    // The cone's junction at the stub.
    const int ring = N + 130;
    CURRENT_COMPONENT() = static_cast<float>(ring);
    for (int w = 1; w <= kRecordWords; ++w) {
        FLANGE_INPUT(w) = stub_record(w);
        FLANGE_INPUT(kRecordWords + w) = n.host_record(w);
    }
    Array1<float, 100> block{};
    RING_RESULTS_BLOCK = {};
    const float temperatures[3] = {n.T, 0.0f, 0.0f};
    float thickness = 0.0f;
    const std::int64_t ring_number = ring;
    B_RINGS(0.0f, 1.0f, n.P, temperatures, 30.0f, ZTYP(ring), ZMAT(ring), ZOD(ring), ZTKS(ring), ZDIMA(ring),
            ZDIMB(ring), thickness, ZDIMC(ring), ZDIMH(ring), &block(1), ring_number);
    store_ring(ring, block);
    if (DESIGN_CODE() == 2.0f) {
        for (int w = 1; w <= kRecordWords; ++w) COMPONENT_RECORD(w) = n.host_record(w);
        for (int w = 1; w <= 30; ++w) COMPONENT_RECORD(kRecordWords + w) = block(w);
        std::int64_t not_stored = 0;
        DSKIO(store::kStore, store::kFromRecord, 3, C, not_stored);
    }
    if (thickness > 0.0f) ZTKS(S) = thickness;
}

// Step 8: the projection from the host to the flange face, and the neck.
void projection(Nozzle& n) {
    const int N = n.N, k = n.k;
    const float inch = LENGTH_PER_INCH();
    const float d = ZOD(N);
    const float P0 = (d < 2.0f * inch ? 2.0f : (d < 4.0f * inch ? 3.0f : 4.0f)) * inch;
    const float Pmin = 6.0f * inch;
    const float Hf = ZARR19(N + 20);
    float neck = Pmin;
    float& given = ZDIMI(comp::kNozzleDome + k);
    if (given <= 0.0f) {
        const float allowance = RUN_CONTROL(rc::kNozzleStandoutAllowance) * RUN_CONTROL(rc::kStandardLengthFactor);
        float length = std::max(allowance + n.H + RAW_INPUT(in::kShellInsulationThickness),
                                P0 + n.H + RAW_INPUT(in::kShellInsulationThickness));
        if (length + Hf < Pmin) length = Pmin - Hf;
        neck = length;
    } else {
        if (given < P0) given = P0;
        neck = given - Hf;
    }
    ZDIMG(N) = neck + Hf;
    ZARR24(comp::kNozzleDome + k) = ZARR25(comp::kNozzleDome + k) > 0.0f ? ZARR25(comp::kNozzleDome + k) : std::max(neck, Pmin);
    if (given > 0.0f) ZDIMG(N) = given;
}

// Step 9: the outstand, from the vessel axis (or the end closure).
void outstand(const Nozzle& n) {
    const int N = n.N;
    if (end_nozzle(n)) {
        ZDIMH(N) = up(ZDIMG(N) + ZDIMD(N + 10));
    } else if (ZDIMH(N) <= 0.0f) {
        const float half = (n.host == 127 && n.A == 180.0f) ? ZOD(comp::kShell) / 2.0f : ZOD(n.host) / 2.0f;
        ZDIMH(N) = up(ZDIMG(N) + half + ZDIMD(N + 10) + ZDIMG(N + 90));
    }
}

// Step 10: the neck wall and the reinforcement of the opening.
void neck(Nozzle& n) {
    const int N = n.N, k = n.k, pad = N + 30, C = N + 10;
    const std::int64_t nozzle = N, side = n.side;
    const bool closure_cone_end = (location(n) == 1.0f && n.A == 360.0f && ZTYP(comp::kFrontHeadCover) == 6.0f) ||
                                  (location(n) == 9.0f && n.A == 360.0f && ZTYP(comp::kRearHeadCover) == 6.0f);
    if (closure_cone_end) {
        if (CODE_FAMILY() == 3.0f) {
            B_CMPSET(nozzle, side, n.x);
            take_record(n.record);
        } else {
            read_section(N, n.record);
        }
        return;
    }
    for (int pass = 0; pass < 2; ++pass) {
        B_CMPSET(nozzle, side, n.x);
        take_record(n.record);
        if (n.end_on_26 != 0) return;
        CURRENT_COMPONENT() = static_cast<float>(pad);
        if (present(C) && ZTYP(C) == 6.0f) {
            // The cone's junction at the nozzle; no reinforcement follows.
            for (int w = 1; w <= kRecordWords; ++w) {
                FLANGE_INPUT(w) = n.record(w);
                FLANGE_INPUT(kRecordWords + w) = n.host_record(w);
            }
            Array1<float, 100> block{};
            RING_RESULTS_BLOCK = {};
            RING_RESULTS(ring::kSmallEndConeRequired) = n.host_record(dcb::kRequiredThickness);
            const float temperatures[3] = {n.T, 0.0f, 0.0f};
            float thickness = 0.0f;
            NozzleRingWords& r = NOZZLE_RING_WORDS;
            const std::int64_t ring = N + 130;
            B_RINGS(0.0f, 0.0f, n.P, temperatures, 30.0f, r.type, r.material, r.od, r.thickness, r.height,
                    r.shortfall, thickness, r.delta, r.inside, &block(1), ring);
            store_ring(N + 130, block);
            if (thickness > 0.0f) {
                n.record(dcb::kThickness) = thickness;
                ZTKS(N) = thickness;
                for (int w = 1; w <= kRecordWords; ++w) COMPONENT_RECORD(w) = n.record(w);
                if (DESIGN_CODE() == 2.0f)
                    for (int w = 1; w <= 30; ++w) COMPONENT_RECORD(kRecordWords + w) = block(w);
                std::int64_t not_stored = 0;
                DSKIO(store::kStore, store::kFromRecord, 3, N, not_stored);
            }
            return;
        }
        // An opening wider than half a flat closure cannot be reinforced.
        bool skip = !n.host_stored;
        const float kind = n.host_record(dcb::kFormCode);
        float Dh = 0.0f;
        if (kind == 4.0f || kind == 1.0f) {
            Dh = kind == 4.0f ? n.host_record(dcb::kOutsideDiameter) : n.host_record(dcb::kCorrodedInsideDiameter);
            if (kind == 1.0f && location(n) == 1.0f && present(19)) Dh = ZOD(comp::kFrontCoverGasket) - ZDIMA(comp::kFrontCoverGasket);
            if (kind == 1.0f && location(n) == 9.0f && present(20)) Dh = ZOD(comp::kRearCoverGasket) - ZDIMA(comp::kRearCoverGasket);
        }
        if (Dh == 0.0f) Dh = n.host_record(dcb::kOutsideDiameter);
        if (!skip && n.record(dcb::kCorrodedInsideDiameter) > Dh / 2.0f) {
            B_MESSAG(msg::kNozzleAboveHalfHost, msg::kWarning, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
            skip = true;
        }
        if (ZARR22(n.host) == 2.0f && n.axial) {
            B_MESSAG(msg::kAxialNozzleNotReinforced, msg::kNote, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
            skip = true;
            if (ZARR16(pad) > 0.0f && ZNO(pad) == 0.0f) {
                ZNO(pad) = ZARR16(pad);
            } else {
                // The weld leg of UW-16.1: 0.7 x min(3/4 in, t) and at most
                // 1/4 in of throat.
                const float inch = LENGTH_PER_INCH();
                // t: the smaller required wall of host and nozzle.
                const float t = std::min(n.host_record(dcb::kRequiredThickness), n.record(dcb::kRequiredThickness));
                ZNO(pad) = std::min(0.25f * inch, 0.7f * std::min(0.75f * inch, t)) / 0.7f;
            }
        }
        if (ZARR16(cmw::kNozzleWords + k) > 0.0f && ZARR17(cmw::kNozzleWords + k) <= 0.0f) ZARR17(cmw::kNozzleWords + k) = 2.0f * ZDIMH(cmw::kNozzleWords + k);
        if (skip) return;
        const std::int64_t pad_component = pad, closure = C, slot = n.side_slot;
        B_NOZREI(nozzle, pad_component, closure, slot, &n.host_record(1), &n.record(1));
        // One more pass when the reinforcement asks for a thicker neck.
        if (ZARR20(N) != 1.0f) return;
    }
}

// Step 13: the axial nozzle of a single-pass floating head.
void axial_expansion(const Nozzle& n) {
    if (EXCHANGER_TYPE() == 5.0f || RAW_INPUT(in::kRearEndCode) == 8.0f) return;
    if (!(location(n) == 9.0f && n.A == 360.0f && EXCHANGER_TYPE() >= 3.0f && ZDIMC(slot::kTubeSide) == 1.0f)) return;
    const int N = n.N;
    const float unit = UNIT_SYSTEM();
    if (ZTYP(comp::kRearEndFlange) == 1.0f) {
        const float psi = ZTYP(slot::kShellSide) / packed_ring_pressure_factor();
        const float size = ZOD(N) / LENGTH_PER_INCH();
        B_NEXJT1(size, psi, ZOD(N));
        for (int c : {27, 29})
            if (!present(c)) ZMAT(c) = CODE_FAMILY() == 3.0f ? 3021.0f : 1109.0f;
        ZDIMG(N) = ZOD(comp::kRearHeadCover) / 4.0f + (unit == 1.0f ? 11.0f : 280.0f);
    } else if (ZTYP(comp::kRearEndFlange) == 2.0f) {
        const float shell = ZOD(comp::kShell) > 0.0f ? (unit == 1.0f ? ZOD(comp::kShell) : ZOD(comp::kShell) / 25.4f) : ZDIMH(comp::kShell);
        B_NBELLW(shell, ZTYP(slot::kShellSide), ZTYP(slot::kTubeSide), ZOD(N), ZTKS(N));
    }
}

// Step 15: the nozzle's sizes into the result arrays, all six written.
void results(const Nozzle& n, bool& second_tube_outlet) {
    const auto s = whole_int(ZDIMC(n.N));
    if (s != 1 && s != 2) return;
    const float od = ZOD(n.N), wall = ZTKS(n.N), inside = od - 2.0f * wall;
    NozzleResultsBlock& r = NOZZLE_RESULTS;
    if (n.side == 0) {
        r.od_shell(s) = od, r.wall_shell(s) = wall, r.id_shell(s) = inside;
    } else {
        const int e = (s == 2 && second_tube_outlet) ? 3 : s;
        r.od_tube(e) = od, r.wall_tube(e) = wall, r.id_tube(e) = inside;
        if (s == 2) second_tube_outlet = true;
    }
    write_result_real_array("NozActualODSS", r.od_shell, 3);
    write_result_real_array("NozActualODTS", r.od_tube, 3);
    write_result_real_array("NozWallThkSS", r.wall_shell, 3);
    write_result_real_array("NozWallThkTS", r.wall_tube, 3);
    write_result_real_array("NozActualIDSS", r.id_shell, 3);
    write_result_real_array("NozActualIDTS", r.id_tube, 3);
}

}  // namespace

void B_NZCHRD(const float& kind, const float& diameter, const float& offset, float& crown_radius, float& depth,
              const float& host_diameter) {
    const float c = 2.0f * (offset + diameter / 2.0f);
    if (kind == 2.0f && crown_radius <= 0.0f) crown_radius = 0.9f * host_diameter;  // 2:1 head, UG-37(a)
    if (kind == 7.0f) crown_radius = 0.5f * host_diameter;
    const float R = crown_radius;
    depth = up(R - std::sqrt(std::max(R * R - c * c / 4.0f, 0.0f)));
}

void B_NOZANG(const std::int64_t& nozzle, float& angle) {
    const auto N = static_cast<int>(nozzle);
    const int k = N - 60;
    float a = std::max(ZOD(N), ZOD(N + 10)) / 2.0f + 0.75f * LENGTH_PER_INCH();
    if (ZDIMH(cmw::kNozzleWords + k) > 0.0f && ZDIMH(cmw::kNozzleWords + k) > a) a = ZDIMH(cmw::kNozzleWords + k);
    const float Rh = ZOD(whole_int(ZDIMF(N))) / 2.0f;
    if (!(Rh > 0.0f) || a > Rh) {
        // No angle puts the nozzle clear of the line within its host.
        B_MESSAG(msg::kNozzleOutsideHost, msg::kError, 0, 0, 0, ZNO(N), 0.0f, 0.0f, 0.0f);
        angle = 0.0f;
        return;
    }
    float theta = std::asin(a / Rh) * kDegree;
    float A = ZDIMB(N);
    const float direction = ZARR20(cmw::kNozzleWords + k);
    if (direction < 0.0f) {
        A -= theta;
    } else if (direction > 0.0f) {
        A += theta;
    } else {
        if (A == 90.0f || A == 180.0f) A -= theta;
        const auto passes = whole_number(ZDIMC(slot::kTubeSide));
        if (passes % 4 != 0) theta = -theta;
        if (A == 0.0f || A == 270.0f) A += theta;
    }
    if (A < 0.0f) A += 360.0f;
    ZDIMB(N) = A;
    angle = std::fabs(theta);
}

void B_NOZZLS() {
    bool second_tube_outlet = false;
    send_trace(1, " B_NOZZLS - Nozzles");
    float sign = 1.0f;
    const float passes = ZDIMC(slot::kTubeSide);
    for (int k = 1; k <= 10; ++k) {
        Nozzle n;
        n.k = k;
        n.N = 60 + k;
        const int N = n.N;
        // 1.
        if (!present(N)) continue;
        CURRENT_COMPONENT() = static_cast<float>(N);
        n.host = whole_int(ZDIMF(N));
        if (n.host == 117 && !present(117)) n.host = 1;
        // The set-up leaves a nozzle without a place out; one that still has
        // no host is not designed, for every step below measures its host.
        if (n.host < 1 || n.host > kComponents) {
            B_MESSAG(msg::kNozzleHostWithoutMaterial, msg::kError, 0, 0, 0, location(n), 0.0f, 0.0f, 0.0f);
            continue;
        }
        n.host_stored = read_section(n.host, n.host_record);
        // 2-3.
        const float A0 = ZDIMB(N);
        n.A = A0;
        if ((n.host == 2 || n.host == 3) && (location(n) == 2.0f || location(n) == 8.0f) && ZDIMC(N) <= 2.0f &&
            passes >= 4.0f && ZTYP(comp::kFrontPassPartition) == 1.0f) {
            const bool multiple = passes == 4.0f || passes == 8.0f || passes == 12.0f || passes == 16.0f;
            sign = (multiple && A0 == 180.0f) ? -1.0f : 1.0f;
            if (A0 == 0.0f || A0 == 90.0f || A0 == 180.0f || A0 == 270.0f) {
                float phi = 0.0f;
                B_NOZANG(N, phi);
                n.A = ZDIMB(N);
            }
        }
        // 4.
        ZARR21(cmw::kNozzleWords + k) = A0;
        n.axial = (end_nozzle(n) && n.A == 360.0f) || (n.host > 0 && ZARR22(n.host) == 2.0f);
        // 5. A host without a stored section cannot be measured: the
        // nozzle is still designed, its opening not.
        if (n.host_stored) {
            host_fall(n, sign);
        } else {
            B_MESSAG(msg::kNozzleHostWithoutMaterial, msg::kError, 0, 0, 0, location(n), 0.0f, 0.0f, 0.0f);
        }
        // 6.
        if (location(n) == 1.0f && ZTYP(comp::kFrontHeadCylinder) == 26.0f) n.end_on_26 = 1;
        if (location(n) == 9.0f && ZTYP(comp::kRearHeadCylinder) == 26.0f) n.end_on_26 = 2;
        n.side = (EXCHANGER_TYPE() != 5.0f && (n.host == 2 || n.host == 3 || n.host == 5 || n.host == 6)) ? 1 : 0;
        n.side_slot = 124 + n.side;
        n.P = RUN_CONTROL(rc::kSsDesignPressure + n.side);
        n.T = ZNO(n.side_slot);
        n.host_stored = read_section(n.host, n.host_record);
        if ((n.host == 5 || n.host == 6 || n.host == 7) && ZTYP(n.host) == 1.0f)
            n.host_record(dcb::kOutsideDiameter) = ZOD(n.host - 3);
        n.x = whole_int(n.host_record(dcb::kAttachedNoTemaMinimum));
        // 7-9.
        if (present(N + 10)) stub(n);
        projection(n);
        outstand(n);
        // 10.
        neck(n);
        // 11-12.
        CURRENT_COMPONENT() = 0.0f;
        if (present(N + 20)) {
            const std::int64_t flange = N + 20, slot = n.side_slot;
            B_NOZFLG(flange, slot, &n.record(1));
        }
        if (n.end_on_26 != 0) ZMAT(N) = ZMAT(N + 30) = 0.0f;
        // 13-15.
        axial_expansion(n);
        ZARR18(N) = ZOD(N) - 2.0f * ZTKS(N);
        CURRENT_COMPONENT() = 0.0f;
        results(n, second_tube_outlet);
    }
    for (int pad = 91; pad <= 100; ++pad)
        if (ZTKS(pad) <= 0.0f && ZOD(pad) <= 0.0f) ZMAT(pad) = 0.0f;
}
