#include "checks/vessel_dimensions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "bundle/pass_partition.h"
#include "common/component_master.h"
#include "common/fixed_array.h"
#include "common/raw_input.h"
#include "common/tube_span_check.h"
#include "common/run_control.h"
#include "services/message_recorder.h"
#include "services/rounding.h"
#include "services/trace.h"
#include "materials/material_lookup.h"
#include "materials/material_result.h"
#include "pressure_parts/cover_flow_area.h"
#include "common/whole_number.h"

namespace {

constexpr int kTubes = 38, kBaffles = 39, kTieRods = 40, kFrontPlateResults = 41, kRearPlateResults = 42,
              kFrontPlate = 44, kRearPlate = 45;

bool present(int c) { return ZMAT(c) > 0.0f; }

// Flange term of a stud length: the flange thickness less its recess.
float flange(int k) { return ZTKS(k) - ZDIMB(k); }

void clear_pads_of_padless_ends() {
    for (int n = 1; n <= 10; ++n) {
        const float end_kind = ZTYP(comp::kNozzleFlange + n);
        if (end_kind == 48.0f || end_kind == 56.0f) ZMAT(comp::kNozzlePad + n) = 0.0f;
    }
}

// Tie rods reach the last baffle; the shorter set ends one baffle earlier.
void tie_rod_lengths() {
    ZDIMC(kTieRods) = ZDIMD(kBaffles) + ZDIME(kBaffles) * (ZNO(kBaffles) - 1.0f);
    if (ZDIMB(kTieRods) > 0.0f) ZDIMD(kTieRods) = ZDIMC(kTieRods) - ZDIME(kBaffles);
}

// Stud length of each body-flange joint: the clamped stack (flanges, the
// tubesheet or cover between them, gaskets) plus two diameters of thread
// engagement and nut height at each end. Returns which studs were set.
void body_flange_stud_lengths(bool (&set)[7]) {
    auto put = [&set](int studs, float stack) {
        if (!present(studs)) return;
        ZDIMB(studs) = stack + 4.0f * ZOD(studs);
        set[studs - 100] = true;
    };
    // The front joint clamps the front tubesheet between the head and shell
    // flanges: the gaskets of both its faces count.
    put(101, flange(17) + flange(21) + ZTKS(comp::kFrontTubesheet) - ZDIMC(comp::kFrontTubesheet) - ZDIMF(comp::kFrontTubesheet) + flange(24) + ZTKS(comp::kFrontTubesheetGasket) + ZTKS(comp::kFrontShellGasket) +
                 ZTKS(comp::kFrontCladding));
    const float rear_head = RAW_INPUT(in::kRearEndCode);
    if (rear_head == 6.0f) put(102, flange(18) + ZTKS(comp::kRearTubesheet) + ZTKS(comp::kRearTubesheetGasket));
    else if (rear_head == 5.0f) put(102, flange(18) + ZTKS(comp::kRearTubesheet) - ZDIMC(comp::kRearTubesheet) + flange(25) + ZTKS(comp::kRearTubesheetGasket) + ZTKS(comp::kRearCladding));
    else put(102, flange(18) + flange(22) + ZTKS(comp::kRearTubesheet) - ZDIMC(comp::kRearTubesheet) + flange(25) + ZTKS(comp::kRearTubesheetGasket));
    put(103, flange(19) + ZTKS(comp::kFrontHeadCover) - ZDIMD(comp::kFrontHeadCover) + ZTKS(comp::kFrontCoverGasket));
    put(104, flange(20) + ZTKS(comp::kRearHeadCover) - ZDIMD(comp::kRearHeadCover) + ZTKS(comp::kRearCoverGasket));
    if (ZTYP(comp::kShellCover) == 1.0f) put(105, flange(22) + ZTKS(comp::kShellCover));
    else put(105, ZTKS(comp::kRearShellFlange) + flange(23) + ZTKS(comp::kRearShellGasket));
}

// Rounded up to the stud-length increment, then the input's extra length
// and, under item 1245 = 2, the length for the stud size. Only the lengths
// set in this call: a length finished again would grow with every pass.
void finish_body_flange_studs(const bool (&set)[7]) {
    for (int studs = 101; studs <= 106; ++studs) {
        if (!present(studs) || !set[studs - 100]) continue;
        float length = B_ROUND(ZDIMB(studs), 1.0f, RUN_CONTROL(rc::kRound16)) + RAW_INPUT(in::kStudLengthAddition);
        if (RAW_INPUT(in::kStudTableRows) == 2.0f) {
            float extra = 0.0f;
            B_MSCLEN(ZOD(studs), extra);
            length += extra;
        }
        ZDIMB(studs) = length;
    }
}

void nozzle_flange_stud_lengths() {
    for (int n = 1; n <= 10; ++n)
        if (present(130 + n)) ZDIMB(comp::kNozzleBolting + n) = 2.0f * ZTKS(comp::kNozzleFlange + n) + 2.0f * ZOD(comp::kNozzleBolting + n);
}

// Material of a pass-partition plate, its group and allowable stress at the
// tube-side design temperature.
struct PlateMaterial {
    float material = 0.0f;
    std::int64_t group = 0;
    float allowable = 0.0f;
};

PlateMaterial plate_material(int plate, int base) {
    PlateMaterial m;
    m.material = present(plate) ? ZMAT(plate) : ZMAT(base);
    float temperature = ZNO(slot::kTubeSide);
    B_MATPRP(prop::kGeneral, m.material, temperature, 0.0f, 0.0f);
    const float material_class = MATERIAL_RESULT.words(mres::kClass);
    m.group = whole_int(MATERIAL_RESULT.words(mres::kGroup));
    const float companion_plate = MATERIAL_RESULT.words(mres::kDefaultMaterial);
    if (!present(plate)) {
        // A plate of a forged or cast head takes the companion plate grade;
        // carbon and low-alloy steels without one take SA-516 70 (groups 1
        // and 2) or the alloy plate 1124.
        if (companion_plate > 0.0f) m.material = companion_plate;
        else if (material_class == 1.0f || material_class == 2.0f || material_class == 25.0f ||
                 material_class == 26.0f)
            m.material = m.group <= 2 ? 1109.0f : 1124.0f;
    }
    temperature = ZNO(slot::kTubeSide);
    B_MATPRP(prop::kAllowable, m.material, temperature, 0.0f, 0.0f);
    m.allowable = MATERIAL_RESULT.words(mres::kValue);
    return m;
}

float whole(float v) { return std::trunc(v); }

// Places a head's pass-partition plates in its component slot: the full
// plates across the head's inside diameter over their length, the half
// plates across its radius over the head's length.
void place_plates(int slot, float inside_diameter, float full_length, float head_length, float full, float half) {
    if (full > 0.0f) {
        ZOD(slot) = inside_diameter;
        ZNO(slot) = full_length;
        ZDIMA(slot) = full;
    }
    if (half > 0.0f) {
        ZDIMB(slot) = 0.5f * inside_diameter;
        ZDIMC(slot) = head_length;
        ZDIMD(slot) = half;
    }
}

// The pass-partition plates of the front (44) and rear (45) heads.
void pass_partition_plates(float passes) {
    const float lpi = LENGTH_PER_INCH();
    // The pressure drops are held in the run's pressure unit (bar, kgf/cm2).
    const float run_units = UNIT_SYSTEM();
    const float unit_factor = run_units == 2.0f ? 0.1f : run_units == 3.0f ? 0.01f : 1.0f;
    const float corrosion = RAW_INPUT(in::kPartitionCorrosionAllowance) > 0.0f ? RAW_INPUT(in::kPartitionCorrosionAllowance) : 0.0f;
    const float arrangement = ZTYP(kFrontPlate);
    const int p = kFrontPlate;

    // Front.
    const int front_base = present(2) ? 2 : 5;
    const float front_id = ZOD(front_base) - 2.0f * ZTKS(front_base);
    const PlateMaterial front = plate_material(p, front_base);
    float full = 0.0f, half = 0.0f;
    if (arrangement == 1.0f) {
        full = 1.0f;
        half = whole((passes - 2.0f) / 2.0f);
        CURRENT_COMPONENT() = static_cast<float>(p);
    } else {
        full = whole(passes / 2.0f);
    }
    full = std::max(full, 0.0f);
    half = std::max(half, 0.0f);
    const float head_length = ZDIMA(comp::kFrontHeadCylinder) + ZDIMB(comp::kFrontHeadCover);
    if (full > 0.0f && !present(p)) ZMAT(p) = front.material;
    // A type-41 flange lies within the cylinder's length: the plate reaches
    // through it (and through the cover flange's as well).
    const float d1 = RAW_INPUT(in::kFrontEndCode) == 2.0f ? ZTKS(comp::kFrontHeadCover) : 0.0f;
    const float d2 = RAW_INPUT(in::kFrontEndCode) == 1.0f ? 0.0f : ZDIMB(comp::kFrontHeadCover);
    float length = head_length;
    if (present(17) && ZTYP(comp::kFrontTubesheetFlange) == 41.0f) length = head_length + ZARR16(comp::kFrontTubesheetFlange) - d1;
    if (present(19) && ZTYP(comp::kFrontCoverFlange) == 41.0f) length = ZDIMA(comp::kFrontHeadCylinder) + d2 + ZARR16(comp::kFrontTubesheetFlange) + ZARR16(comp::kFrontCoverFlange) - d1;
    place_plates(p, front_id, length, head_length, full, half);

    ZARR21(p) = whole(RAW_INPUT(in::kFrontPartitionEdgeSupport));
    if (RAW_INPUT(in::kTubePasses) > 1.0f && RAW_INPUT(in::kFrontEndCode) == 2.0f && RAW_INPUT(in::kFrontPartitionEdgeSupport) <= 0.0f) ZARR21(p) = 1.0f;
    float a = ZOD(p), b = ZNO(p);
    if (ZARR21(p) != 1.0f) {
        a = std::max(ZOD(p), ZNO(p));
        b = std::min(ZOD(p), ZNO(p));
    }
    if (RAW_INPUT(in::kFrontPartitionLongSide) > 0.0f) a = RAW_INPUT(in::kFrontPartitionLongSide);
    if (RAW_INPUT(in::kFrontPartitionShortSide) > 0.0f) b = RAW_INPUT(in::kFrontPartitionShortSide);

    // The input's drop is across all passes; from four passes on a plate
    // carries the drop of half of them.
    const float passes_in = whole(RAW_INPUT(in::kTubePasses));
    const float divisor = passes_in >= 4.0f ? whole(passes_in / 2.0f) : 1.0f;
    const float input_drop = RAW_INPUT(in::kPartitionDrop) / divisor;
    float drop = input_drop;
    if (RAW_INPUT(in::kPartitionDesignDrop) > 0.0f && INPUT_SPECIFIED(in::kPartitionDesignDrop) == 1.0f) drop = RAW_INPUT(in::kPartitionDesignDrop);

    const float family = CODE_FAMILY();
    const float tema_class = TEMA_CLASS();
    float front_thickness = ZTKS(p);
    if (passes >= 2.0f && present(p)) {
        const float diameter = front_base == 5 ? ZOD(comp::kFrontHeadCover) - 2.0f * ZTKS(comp::kFrontHeadCover) : ZDIMH(front_base);
        Array1<float, 3> allowable_drop{};
        float required = 0.0f;
        const std::int64_t component = p;
        B_PPTHK(a, b, front.allowable, front.group, diameter, ZMAT(front_base), lpi, front_thickness,
                allowable_drop, family, tema_class, component, corrosion, drop, required, unit_factor);
        ZDIMF(kFrontPlateResults) = allowable_drop(1);
        ZDIMG(kFrontPlateResults) = allowable_drop(2);
        ZDIMH(kFrontPlateResults) = allowable_drop(3);
        if (ZTKS(p) <= 0.0f) ZTKS(p) = front_thickness;
        ZDIMF(p) = required;
    } else {
        ZDIMF(kFrontPlateResults) = ZDIMG(kFrontPlateResults) = ZDIMH(kFrontPlateResults) = 0.0f;
        ZDIMF(p) = 0.0f;
    }

    // Rear.
    const int r = kRearPlate;
    const int rear_base = ZOD(comp::kRearHeadCylinder) > 0.0f ? 3 : 6;
    if (passes < 3.0f || !present(rear_base)) return;
    CURRENT_COMPONENT() = static_cast<float>(r);
    const PlateMaterial rear = plate_material(r, rear_base);
    full = half = 0.0f;
    if (arrangement == 2.0f) {
        full = 1.0f;
        half = whole(passes / 2.0f);
    } else if (arrangement == 1.0f || arrangement == 3.0f) {
        full = whole((passes - 2.0f) / 2.0f + 0.6f);
    }
    // Without rear plates there is nothing to size.
    if (full <= 0.0f && half <= 0.0f) return;
    if (ZTKS(r) <= 0.0f) ZTKS(r) = front_thickness;
    if (!present(r)) ZMAT(r) = rear.material;
    const float rear_id = ZOD(rear_base) - 2.0f * ZTKS(rear_base);
    const float rear_length = ZDIMA(comp::kRearHeadCylinder) + ZDIMB(comp::kRearHeadCover);
    place_plates(r, rear_id, rear_length, rear_length, full, half);

    float rear_drop = RAW_INPUT(in::kRearPartitionDrop) > 0.0f ? RAW_INPUT(in::kRearPartitionDrop) : input_drop;
    ZARR21(r) = RAW_INPUT(in::kRearPartitionEdgeSupport) > 0.0f ? whole(RAW_INPUT(in::kRearPartitionEdgeSupport)) : ZARR21(p);
    if (RAW_INPUT(in::kRearEndCode) == 5.0f && RAW_INPUT(in::kTubePasses) > 1.0f && RAW_INPUT(in::kRearPartitionEdgeSupport) <= 0.0f) ZARR21(r) = 1.0f;
    a = std::max(ZOD(r), ZNO(r));
    b = std::min(ZOD(r), ZNO(r));
    if (RAW_INPUT(in::kRearPartitionLongSide) > 0.0f) a = RAW_INPUT(in::kRearPartitionLongSide);
    if (RAW_INPUT(in::kRearPartitionShortSide) > 0.0f) b = RAW_INPUT(in::kRearPartitionShortSide);

    const float diameter = rear_base == 6 ? ZOD(comp::kRearHeadCover) - 2.0f * ZTKS(comp::kRearHeadCover) : ZDIMH(rear_base);
    float thickness = ZTKS(r);
    Array1<float, 3> allowable_drop{};
    float required = 0.0f;
    const std::int64_t component = r;
    // A rear plate the input does not give takes the front's thickness as
    // its least: it is sized for its own drop (TEMA RCB-9.132) and keeps the
    // front's thickness only where that is enough, never checked as a given
    // plate below its own requirement.
    if (!(RAW_INPUT(in::kRearPartitionThickness) > 0.0f)) {
        float sized = 0.0f, drop_sized = rear_drop;
        B_PPTHK(a, b, rear.allowable, rear.group, diameter, ZMAT(rear_base), lpi, sized, allowable_drop, family,
                tema_class, component, corrosion, drop_sized, required, unit_factor);
        if (sized > thickness) {
            ZDIMF(kRearPlateResults) = allowable_drop(1);
            ZDIMG(kRearPlateResults) = allowable_drop(2);
            ZDIMH(kRearPlateResults) = allowable_drop(3);
            ZTKS(r) = sized;
            ZDIMF(r) = required;
            return;
        }
    }
    B_PPTHK(a, b, rear.allowable, rear.group, diameter, ZMAT(rear_base), lpi, thickness, allowable_drop, family,
            tema_class, component, corrosion, rear_drop, required, unit_factor);
    ZDIMF(kRearPlateResults) = allowable_drop(1);
    ZDIMG(kRearPlateResults) = allowable_drop(2);
    ZDIMH(kRearPlateResults) = allowable_drop(3);
    if (thickness > 0.0f) ZTKS(r) = thickness;
    ZDIMF(r) = required;
}

// Lifting-lug positions start at a 3 in by 1/2 in lug; the lug sizing
// writes both words again when it sizes one.
void lifting_lug_defaults() {
    for (int lug = 8; lug <= 10; ++lug) {
        if (!present(lug)) continue;
        CURRENT_COMPONENT() = static_cast<float>(lug);
        ZOD(lug) = 3.0f * LENGTH_PER_INCH();
        ZTKS(lug) = 0.5f * LENGTH_PER_INCH();
    }
}

// The pass lane the tube layout leaves must take the front plate with
// 1/8 in clearance (1/4 in for TEMA class R).
void pass_lane_check() {
    const int p = kFrontPlate;
    const float lane = ZARR16(p);
    if (!present(p) || !(lane > 0.0f) || !(ZTKS(p) > 0.0f)) return;
    const float plate = RAW_INPUT(in::kPartitionPlateThickness) > 0.0f ? RAW_INPUT(in::kPartitionPlateThickness) : ZTKS(p);
    const float clearance = (TEMA_CLASS() == 3.0f ? 0.25f : 0.125f) * LENGTH_PER_INCH();
    const float needed = plate + clearance;
    PASS_LANE_CHECK = {plate, clearance, lane, true};
    // The report's bundle page marks the lane by the same check.
    if (pass_lane_width_check(lane, needed) == CheckOutcome::kFailed) {
        CURRENT_COMPONENT() = static_cast<float>(p);
        B_MESSAG(msg::kPassLaneTooNarrow, msg::kWarning, 1, 0, 0, lane, needed, 0.0f, 0.0f);
    }
}

void floating_head_flow_area() {
    const float cover = ZTYP(comp::kRearHeadCover);
    if (EXCHANGER_TYPE() != 3.0f || !(cover == 2.0f || cover == 3.0f || cover == 5.0f)) return;
    B_FLAREA(ZOD(kTubes), ZTKS(kTubes), ZNO(kTubes), ZTKS(comp::kRearHeadCover), ZOD(comp::kRearHeadCover), ZDIME(comp::kRearHeadCover), ZTKS(comp::kRearTubesheetFlange));
}

// Axial nozzles on the front cover's face overlap when their reaches (half
// the largest diameter of the nozzle and its parts) together exceed their
// distance.
void front_face_overlap() {
    int listed[10];
    int count = 0;
    for (int c = 61; c <= 70; ++c)
        if (ZNO(c) == 1.0f && ZDIMB(c) == 360.0f) listed[count++] = c;
    auto reach = [](int c) { return 0.5f * std::max({ZOD(c), ZOD(c + 10), ZOD(c + 20), ZOD(c + 30)}); };
    bool overlap = false;
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j) {
            const int m = listed[i], n = listed[j];
            const float distance = std::hypot(ZDIME(m - 10) - ZDIME(n - 10), ZDIMF(m - 10) - ZDIMF(n - 10));
            if (reach(m) + reach(n) > distance) overlap = true;
        }
    if (overlap) {
        CURRENT_COMPONENT() = 0.0f;
        B_MESSAG(msg::kEndNozzlesOverlap, msg::kWarning, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    }
}

}  // namespace

void B_MSCLEN(const float& size, float& length) {
    // Bounds in inches: the diameter is compared in inches in every unit
    // system.
    struct Band {
        float from_inch, length_inch;
    };
    constexpr Band kBands[] = {{1.125f, 3.5f}, {1.5f, 4.1875f}, {1.875f, 4.6875f}, {2.5f, 5.375f}, {3.0f, 6.375f}};
    const float inches = size / LENGTH_PER_INCH();
    float extra = 2.9375f;
    for (const Band& b : kBands)
        if (inches >= b.from_inch) extra = b.length_inch;
    length = extra * LENGTH_PER_INCH();
}

void B_MSCDIM() {
    send_trace(1, " B_MSCDIM - Calculating vessel dimensions");
    CURRENT_COMPONENT() = 0.0f;

    clear_pads_of_padless_ends();
    tie_rod_lengths();
    bool set[7] = {};
    body_flange_stud_lengths(set);
    finish_body_flange_studs(set);
    nozzle_flange_stud_lengths();
    const float passes = ZDIMC(slot::kTubeSide);
    if (passes > 1.0f) pass_partition_plates(passes);
    lifting_lug_defaults();
    pass_lane_check();
    floating_head_flow_area();
    front_face_overlap();
}
