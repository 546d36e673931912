#include "nozzles/nozzle_setup.h"

#include <algorithm>

#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "services/message_recorder.h"
#include "services/rounding.h"
#include "services/trace.h"
#include "materials/conversions.h"
#include "materials/material_lookup.h"
#include "materials/material_result.h"
#include "common/whole_number.h"

namespace {

constexpr int kNozzleCount = 10;

// Material classes: pipes and tubes are 50 and below, forgings 101, plates 51.
constexpr float kPipeClassLimit = 50.0f;
constexpr float kPlateClass = 51.0f;
constexpr float kForgingClass = 101.0f;

// A stub closure up to 12 in is made from pipe like its nozzle.
constexpr float kPipeClosureLimitInch = 12.0f;
// The short shell length of a kettle-type shell, and the shortest channel
// length beside a conical end closure (type 6).
constexpr float kShortLengthInch = 6.0f;
// Shortest channel length: 0.4 channel diameters, held within 6..24 in
// (150..600 mm).
constexpr float kChannelLengthPerDiameter = 0.4f;
constexpr float kChannelLengthMinInch = 6.0f, kChannelLengthMaxInch = 24.0f;
constexpr float kChannelLengthMinMm = 150.0f, kChannelLengthMaxMm = 600.0f;
// tan 30 degrees: the kettle reducer's length is the rise of its diameter
// over this.
constexpr float kReducerSlope = 0.577f;

bool has_material(int component) { return ZMAT(component) > 0.0f; }
int tens_digit(float code) { return whole_int(code / 10.0f); }
bool between(float v, float low, float high) { return v >= low && v <= high; }

// Class, group and companion number of `material` land in MATERIAL_RESULT.
float material_class(float material) {
    float temperature = 0.0f;
    B_MATPRP(prop::kGeneral, material, temperature, 0.0f, 0.0f);
    return MATERIAL_RESULT.words(mres::kClass);
}

float pipe_outside_diameter(float diameter) {
    float size = 0.0f;
    std::int64_t row = 0;
    B_PIPSIZ(diameter, 0, size, row);
    return size;
}

void nozzle_message(std::int64_t number, float value) {
    B_MESSAG(number, msg::kError, 0, 0, 0, value, 0.0f, 0.0f, 0.0f);
}

// The host component of a nozzle at location code `location`: the shell (1),
// the channel cylinders (2, 3, 4), the end closures (5, 6, 7), a belt
// (115..117) or a kettle cylinder (126, 127). Every nozzle starts afresh; a
// code outside 1..9 names no place on the exchanger and gets 0.
int host_of(float location) {
    const float L = location;
    if (!between(L, 1.0f, 9.0f)) return 0;
    const float type = EXCHANGER_TYPE();
    const float front_head = ZTYP(comp::kFrontHeadCylinder);
    const float rear_head = ZTYP(comp::kRearHeadCylinder);

    int host = 0;
    if (between(L, 2.5f, 7.5f)) host = 1;
    if (L > 1.0f && L < 2.5f) host = 2;
    if (L > 7.5f && L < 9.0f) host = 3;
    if (L == 1.0f) host = front_head == 26.0f ? 2 : 5;
    if (L == 9.0f) {
        // With an even number of passes the tube side ends at the front: a
        // rear-end nozzle sits on the shell cover (7).
        const float passes = ZDIMC(slot::kTubeSide);
        host = 6;
        if (type >= 2.0f && type != 5.0f && passes != 1.0f && passes != 3.0f) host = 7;
        if (ZTYP(comp::kRearEndFlange) == 2.0f) host = 7;
        if (rear_head == 26.0f) host = 3;
    }
    if (host == 3 && type == static_cast<float>(exch::kUTube)) host = 1;
    if (host == 3 && type == static_cast<float>(exch::kKettle) && tens_digit(rear_head) != 4 &&
        tens_digit(rear_head) != 8)
        host = has_material(comp::kShellCoverCylinder) ? 4 : 1;
    if (host == 1 && tens_digit(ZTYP(comp::kShell)) == 6) host = comp::kKettleShell;
    if ((host == 1 || host == 3) && type == static_cast<float>(exch::kKettle)) host = comp::kKettleShell;
    if (RAW_INPUT(in::kExpansionJointKind) <= 2.0f && ZNO(comp::kExpansionJoint) == L) host = 117;
    if (ZNO(comp::kJointPartA) == L) host = 115;
    if (ZNO(comp::kJointPartB) == L) host = 116;
    if ((ZTYP(comp::kExpansionJoint) == 94.0f || ZTYP(comp::kExpansionJoint) == 95.0f) && ZNO(comp::kExpansionJoint) == 5.0f && between(L, 4.0f, 6.0f)) host = 117;
    if (type == static_cast<float>(exch::kKettle) && between(L, 2.5f, 3.5f)) host = comp::kKettleReducer;
    if (type == static_cast<float>(exch::kNoBundle)) {
        if (host == 2 && !has_material(2)) host = 1;
        if (host == 3 && !has_material(3)) host = 1;
    }
    return host;
}

// The largest nozzle size found on hosts 2, 3 and 4 in this call.
struct LargestSizes {
    float on_host[3] = {};
    float& of(int host) { return on_host[host - 2]; }
};

// Diameter of a conical end closure (type 6) as the input gives it: its
// inside diameter `bore_item` plus two walls, or its outside diameter
// `outside_item`; else the bore of `nozzle`.
void closure_diameter_from_input(int closure, std::int64_t bore_item, std::int64_t outside_item, int nozzle) {
    if (RAW_INPUT(bore_item) > 0.0f) ZDIMC(closure) = RAW_INPUT(bore_item) + 2.0f * ZTKS(closure);
    if (RAW_INPUT(outside_item) > 0.0f) ZDIMC(closure) = RAW_INPUT(outside_item);
    if (!(ZDIMC(closure) > 0.0f)) ZDIMC(closure) = ZARR17(nozzle);
}

// Default material of a reinforcing pad on `host`: the host's companion
// material, the host itself when it is a plate, else the design code's
// default plate.
float pad_default(int host) {
    const float host_material = ZMAT(host);
    const float host_class = material_class(host_material);
    const float companion = MATERIAL_RESULT.words(mres::kRelatedMaterial);
    if (companion > 0.0f) return companion;
    if (host_class == kPlateClass) return host_material;
    switch (whole_int(CODE_FAMILY())) {
        case 1: return 1109.0f;  // SA-516 70
        case 2: return 2203.0f;
        case 3: return 3021.0f;
        default: return host_material;
    }
}

// The components of nozzle k: the nozzle and its parts.
struct NozzleParts {
    int nozzle, closure, flange, pad, bolting, stub, stub_pad, gasket;
};
NozzleParts parts_of(int k) {
    return {comp::kNozzleFirst - 1 + k, comp::kNozzleDome + k,       comp::kNozzleFlange + k,
            comp::kNozzlePad + k,       comp::kNozzleBolting + k,    comp::kNozzleDomeCylinder + k,
            comp::kNozzleDomePad + k,   comp::kNozzleGasket + k};
}

// A flange that is the nozzle's own neck (55..57) or forged with it (48)
// gives the nozzle its material, unless the nozzle is a forging itself;
// flanges 43..49 are no separate part. Returns the nozzle's material class.
float material_from_flange(const NozzleParts& p, float flange_type) {
    const float nozzle_class = material_class(ZMAT(p.nozzle));
    if ((between(flange_type, 55.0f, 57.0f) || flange_type == 48.0f) && has_material(p.flange) &&
        nozzle_class != kForgingClass)
        ZMAT(p.nozzle) = ZMAT(p.flange);
    if (between(flange_type, 43.0f, 49.0f)) ZMAT(p.flange) = 0.0f;
    return nozzle_class;
}

// Where the nozzle sits: its diameter as given, its size (the wider of
// nozzle and stub closure), its location code and its host, written to the
// nozzle, stub and stub closure.
struct Placement {
    float diameter, size, location;
    int host;
};
Placement place_nozzle(const NozzleParts& p) {
    CURRENT_COMPONENT() = static_cast<float>(p.nozzle);
    float diameter = ZOD(p.nozzle);
    if (!(diameter > 0.0f) && ZTKS(p.nozzle) > 0.0f) diameter = ZARR17(p.nozzle) + 2.0f * ZTKS(p.nozzle);
    const float size = std::max(diameter, ZOD(p.closure));
    const float L = ZNO(p.nozzle);
    const int host = host_of(L);
    ZDIMF(p.nozzle) = static_cast<float>(host);
    if (has_material(p.stub)) ZDIMF(p.stub) = static_cast<float>(host);
    if (has_material(p.closure)) ZDIMF(p.closure) = static_cast<float>(host);
    return {diameter, size, L, host};
}

// A location code outside 1..9 names no place on the exchanger: an input
// error, and the nozzle with all its parts is left out of the design, so no
// later step takes a host of 0 as a component.
void leave_out_unplaced(const NozzleParts& p, int k, float location) {
    // The location of nozzle k is input item 1870 + k (input/nozzle_assignment.cpp).
    const float item = static_cast<float>(1870 + k);
    B_MESSAG(msg::kNozzleLocationOutside, msg::kError, 0, 0, 0, item, location, 0.0f, 0.0f);
    for (const int part : {p.nozzle, p.closure, p.flange, p.pad, p.bolting, p.stub, p.stub_pad, p.gasket}) {
        ZMAT(part) = 0.0f;
        ZDIMF(part) = 0.0f;
    }
}

// The largest size on each channel cylinder, and a nozzle on a head of
// type 25 without its channel cylinder.
void note_on_channel(const Placement& at, LargestSizes& largest, std::int64_t family) {
    const int host = at.host;
    if (host >= 2 && host <= 4) largest.of(host) = std::max(largest.of(host), at.size);
    if (family != 4) {
        const bool front_without_cylinder = ZTYP(comp::kFrontHeadCylinder) == 25.0f && host == 2 && !has_material(2);
        const bool rear_without_cylinder = ZTYP(comp::kRearHeadCylinder) == 25.0f && host == 3 && !has_material(3);
        if (front_without_cylinder || rear_without_cylinder) nozzle_message(msg::kNozzleChannelMissing, 0.0f);
    }
}

// A pipe nozzle, or one under a standard flange, given by a nominal size
// takes the pipe's outside diameter; a nozzle given by outside diameter,
// bore and wall keeps its dimensions.
void pipe_diameter(int nozzle, float diameter, float flange_type, float nozzle_class) {
    const bool given_whole = diameter > 0.0f && ZARR17(nozzle) > 0.0f && ZTKS(nozzle) > 0.0f;
    if ((flange_type >= 50.0f || nozzle_class <= kPipeClassLimit) && !given_whole)
        ZOD(nozzle) = pipe_outside_diameter(diameter);
}

// A host without material; the channel of a head of type 26 is the
// nozzle's host by design.
void check_host_material(float L, int host) {
    const bool head_nozzle = (L == 1.0f && ZTYP(comp::kFrontHeadCylinder) == 26.0f) ||
                             (L == 9.0f && ZTYP(comp::kRearHeadCylinder) == 26.0f);
    if (!head_nozzle && !has_material(host)) nozzle_message(msg::kNozzleHostWithoutMaterial, L);
}

// A conical end closure (type 6) ends in its end nozzle: as wide as the
// nozzle unless given.
void conical_closure_diameters(int nozzle, float L) {
    if (L == 1.0f && ZTYP(comp::kFrontHeadCover) == 6.0f) {
        ZDIMC(comp::kFrontHeadCover) = ZOD(nozzle);
        closure_diameter_from_input(comp::kFrontHeadCover, 279, 278, nozzle);
    }
    const float type = EXCHANGER_TYPE();
    const int rear_closure =
        (type == static_cast<float>(exch::kUTube) || type == static_cast<float>(exch::kKettle)) ? comp::kShellCover
                                                                                                : comp::kRearHeadCover;
    if (L == 9.0f && ZTYP(rear_closure) == 6.0f) ZDIMC(rear_closure) = ZOD(nozzle);
    if (ZTYP(comp::kRearHeadCover) == 6.0f) closure_diameter_from_input(comp::kRearHeadCover, 329, 328, nozzle);
}

// The pad's material, and of a stub closure its kind, the stub's and the
// stub pad's materials and the pipe diameter of a pipe stub.
void pad_and_stub_closure(const NozzleParts& p, int host, float flange_type) {
    const float pad_material = pad_default(host);
    if (!has_material(p.pad)) ZMAT(p.pad) = flange_type == 48.0f ? ZMAT(p.nozzle) : pad_material;
    if (!has_material(p.closure)) return;

    if (!has_material(p.stub_pad)) ZMAT(p.stub_pad) = pad_material;
    // Input codes of the stub closure: 61 flat, 62 dished, 63 cone.
    const float code = ZTYP(p.closure);
    if (code == 62.0f) {
        ZTYP(p.closure) = 3.0f;
        ZARR16(p.closure) = 2.0f;
    } else if (code == 63.0f) {
        ZTYP(p.closure) = 6.0f;
        ZARR16(p.closure) = 3.0f;
    } else if (code == 61.0f) {
        ZTYP(p.closure) = 2.0f;
        ZARR16(p.closure) = 1.0f;
    }
    const bool pipe_closure = ZOD(p.closure) <= kPipeClosureLimitInch * LENGTH_PER_INCH();
    if (!has_material(p.stub)) ZMAT(p.stub) = pipe_closure ? ZMAT(p.nozzle) : ZMAT(p.closure);
    float stub_class = material_class(ZMAT(p.stub));
    if (stub_class == kForgingClass) {
        ZMAT(p.stub) = ZMAT(p.closure);
        stub_class = material_class(ZMAT(p.stub));
    }
    if (stub_class <= kPipeClassLimit || (stub_class == kForgingClass && pipe_closure))
        ZOD(p.closure) = pipe_outside_diameter(ZOD(p.closure));
    ZOD(p.stub) = ZOD(p.closure);
}

// Bolting and gasket materials of a flanged nozzle.
void flange_bolting_and_gasket(const NozzleParts& p, int host, std::int64_t family) {
    // Bolting as the body flanges', else the design code's default
    // (1159 SA-193 B7 in the ASME set).
    if (!has_material(p.bolting)) {
        for (int c = 101; c <= 105 && !has_material(p.bolting); ++c)
            if (has_material(c)) ZMAT(p.bolting) = ZMAT(c);
        if (!has_material(p.bolting)) ZMAT(p.bolting) = family == 2 ? 2600.0f : (family == 3 ? 3701.0f : 1159.0f);
    }
    // Gasket as the body-flange gaskets of the nozzle's side: those of
    // the channel-side flanges (31..34) first on a tube-side host, those
    // of the shell-side flanges (35, 36) first otherwise.
    if (!has_material(p.gasket)) {
        float channel_side = 0.0f;
        for (int c = 31; c <= 34; ++c)
            if (has_material(c)) channel_side = ZMAT(c);
        float shell_side = ZMAT(comp::kFrontShellGasket);
        if (has_material(36)) shell_side = ZMAT(comp::kRearShellGasket);
        const bool tube_side_host = host == 2 || host == 3 || host == 5 || host == 6;
        const float first = tube_side_host ? channel_side : shell_side;
        const float second = tube_side_host ? shell_side : channel_side;
        ZMAT(p.gasket) = first > 0.0f ? first : second;
        if (!has_material(p.gasket)) ZMAT(p.gasket) = family == 2 ? 2320.0f : (family == 3 ? 3307.0f : 1301.0f);
    }
}

// A belt without a width is twice as wide as its nozzle.
void belt_width(const NozzleParts& p, int host) {
    if (host >= comp::kBeltFirst && host <= 117) {
        const float width = 2.0f * (has_material(p.closure) ? ZOD(p.closure) : ZOD(p.nozzle));
        if (!(ZDIMD(host) > 0.0f)) ZDIMD(host) = width;
    }
}

// Nozzle k, in these steps and this order:
//   material_from_flange       the nozzle's material from its flange
//   place_nozzle               size, location and host (stops at no host)
//   note_on_channel            largest size per channel, missing channel
//   pipe_diameter              nominal pipe size to outside diameter
//   check_host_material        a host without material
//   conical_closure_diameters  end closures of type 6 beside end nozzles
//   pad_and_stub_closure       pad, stub closure, stub and stub pad
//   flange_bolting_and_gasket  bolting and gasket of a flanged nozzle
//   belt_width                 a belt's width from its nozzle
void set_up_nozzle(int k, LargestSizes& largest) {
    const NozzleParts p = parts_of(k);
    const auto family = whole_int(CODE_FAMILY());
    const float flange_type = ZTYP(p.flange);
    const float nozzle_class = material_from_flange(p, flange_type);
    if (!has_material(p.nozzle)) return;

    const Placement at = place_nozzle(p);
    if (at.host == 0) {
        leave_out_unplaced(p, k, at.location);
        return;
    }
    note_on_channel(at, largest, family);
    pipe_diameter(p.nozzle, at.diameter, flange_type, nozzle_class);
    check_host_material(at.location, at.host);
    conical_closure_diameters(p.nozzle, at.location);
    pad_and_stub_closure(p, at.host, flange_type);
    if (flange_type > 0.0f && flange_type != 49.0f) flange_bolting_and_gasket(p, at.host, family);
    belt_width(p, at.host);
}

// Design length of the shell for external pressure beside belt component
// `belt`: the longer stretch of shell beside the belt (the shell runs from
// location 2.5 to 7.5), less half the belt's width.
float length_beside_belt(float shell_length, int belt) {
    return shell_length / 5.0f * std::max(ZNO(belt) - 2.5f, 7.5f - ZNO(belt)) - ZDIMD(belt) / 2.0f;
}

void set_lengths(const LargestSizes& largest) {
    const float inch = LENGTH_PER_INCH();
    const float type = EXCHANGER_TYPE();
    const float tube_length = ZDIMB(comp::kTubes);

    // Shell, and the kettle shell beside it.
    ZDIMC(comp::kShell) = tube_length;
    const float Ds = std::max(ZOD(comp::kShell), ZDIMH(comp::kShell));
    const float Dk = std::max(ZOD(comp::kKettleShell), ZDIME(comp::kKettleShell));
    const float reducer = (Dk - Ds) / kReducerSlope;
    if (type == static_cast<float>(exch::kKettle)) {
        ZDIMC(comp::kShell) = kShortLengthInch * inch;
        ZDIMC(comp::kKettleShell) = tube_length - reducer - ZDIMC(comp::kShell) + Ds;
    } else if (type == static_cast<float>(exch::kFixed) && tens_digit(ZTYP(comp::kShell)) == 6) {
        ZDIMC(comp::kShell) = kShortLengthInch * inch;
        ZDIMC(comp::kKettleShell) = tube_length - 2.0f * (reducer + ZDIMC(comp::kShell));
    }

    // Shell design length for external pressure, unless given: the longest
    // unstiffened part, shortened by a belt.
    if (!(ZDIMG(comp::kShell) > 0.0f) && type != static_cast<float>(exch::kNoBundle)) {
        const float Lb = std::max(ZDIMC(comp::kShell), ZDIMD(comp::kShell));
        ZDIMG(comp::kShell) = Lb;
        for (int belt : {115, 116})
            if (ZTYP(belt) == 96.0f || ZTYP(belt) == 97.0f) ZDIMG(comp::kShell) = length_beside_belt(Lb, belt);
        if (between(ZTYP(comp::kExpansionJoint), 91.0f, 96.0f)) {
            if (!(ZNO(comp::kExpansionJoint) > 0.0f)) ZNO(comp::kExpansionJoint) = 5.0f;
            const float beside = length_beside_belt(Lb, 117);
            if (ZTYP(comp::kExpansionJoint) == 91.0f || ZTYP(comp::kExpansionJoint) == 92.0f) ZDIMG(comp::kShell) = beside;
        }
    }

    // Channel cylinders: room for their largest nozzle and its clearance on
    // both sides, at least 0.4 channel diameters.
    const bool us_input = UNIT_SYSTEM_SLOT() == 1.0f;
    float shortest = B_ROUND(
        std::max(ZDIMD(slot::kExchanger), ZDIME(slot::kExchanger)) * kChannelLengthPerDiameter, 1.0f,
        RUN_CONTROL(rc::kRound1));
    shortest = us_input ? std::clamp(shortest, kChannelLengthMinInch, kChannelLengthMaxInch)
                        : std::clamp(shortest, kChannelLengthMinMm, kChannelLengthMaxMm);
    float clearance = RUN_CONTROL(rc::kRound14);  // 2 in, 50 mm
    if (ZDIMA(slot::kSideExtra) > 0.0f) clearance = ZDIMA(slot::kSideExtra);
    for (int c = 2; c <= 4; ++c) {
        if (!has_material(c)) continue;
        // Beside a conical end closure (type 6) the channel may be short; so
        // it stays for the channels after it.
        if ((c == 2 && ZTYP(comp::kFrontHeadCover) == 6.0f) || (c == 3 && ZTYP(comp::kRearHeadCover) == 6.0f))
            shortest = kShortLengthInch * inch;
        ZDIMC(c) = std::max(2.0f * largest.on_host[c - 2] + 2.0f * clearance, shortest);
        if (ZDIMD(c) > 0.0f) ZDIMC(c) = ZDIMD(c);
    }
    for (int c = 2; c <= 4; ++c)
        if (!(ZDIMG(c) > 0.0f)) ZDIMG(c) = ZDIMC(c);
}

}  // namespace

void B_NZSET() {
    send_trace(1, " B_NZSET - Seting up nozzle parameters");
    LargestSizes largest;
    for (int k = 1; k <= kNozzleCount; ++k) set_up_nozzle(k, largest);
    CURRENT_COMPONENT() = 0.0f;
    set_lengths(largest);
}

void B_MATDF9(const std::int64_t& component) {
    float& default_material = MATERIAL_RESULT.words(mres::kDefaultMaterial);
    if (component != 9 || DESIGN_CODE() > 1.0f || default_material > 0.0f) return;
    // Fittings by material group: SA-105 (1211), SA-266 2 (1212), SA-182
    // F316L (1216), 1224, SA-312 TP304 (1233).
    switch (whole_int(MATERIAL_RESULT.words(mres::kGroup))) {
        case 1: default_material = 1211.0f; break;
        case 2: default_material = 1212.0f; break;
        case 3: default_material = 1216.0f; break;
        case 4:
        case 7:
        case 9: default_material = 1224.0f; break;
        case 5: default_material = 1233.0f; break;
        default: break;
    }
}
