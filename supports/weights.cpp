/*
 * Weighs the exchanger part by part and finds its empty weight, centre of gravity and front, rear
 * and bundle loads. B_MASS2 walks the component slots in rising order, takes a density from
 * weight_density and hands both to weigh_slot, which picks the formula for the slot and returns
 * weight, position and load flags. Positions run along the axis from the outer face of the front
 * tubesheet cladding, positive towards the rear, so front head parts are negative. Some formulas
 * leave positions in WEIGHT_PASS for later slots, so the slot order matters. The sums go back to
 * COMPONENT_MASTER around a call to B_VOLWT, which needs the empty weight first.
 */
#include "supports/weights.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "common/component_master.h"
#include "common/fixed_text.h"
#include "common/interface_tables.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/support_weights.h"
#include "common/trace_control.h"
#include "common/vocabularies.h"
#include "services/file_opener.h"
#include "services/file_units.h"
#include "services/rounding.h"
#include "services/trace.h"
#include "services/vocabulary_loader.h"
#include "services/result_writers.h"
#include "materials/material_lookup.h"
#include "materials/material_result.h"
#include "supports/volumes_weights.h"
#include "common/whole_number.h"

namespace {

constexpr float kPi = 3.141593f;
// Steel where the library gives no density: 0.283 lb/in3; 7.85e-6 kg/mm3,
// as kgf/mm3 in metric runs and x 9.807 = 7.698495e-5 N/mm3 in SI runs.
constexpr float kSteelLbIn3 = 0.283f;
constexpr float kSteelKgfMm3 = 7.85e-6f;
constexpr float kSteelNMm3 = 7.698495e-5f;
constexpr float kGravity = 9.807f;  // N per kgf
// Slots above this are passed over by B_MASS2 except 126 to 128; slots such as 123 hold results
// and not parts to weigh.
constexpr int kLastWeighed = 120;
constexpr std::int64_t kListingUnit = 15;
constexpr int kDescriptionWidth = 40;

// Length units of the run per inch. Allowances and plate thicknesses fixed in inches are
// multiplied by it, while the component dimensions are already in the run's units.
float L() { return LENGTH_PER_INCH(); }
float disc(float diameter) { return kPi * (diameter / 2.0f) * (diameter / 2.0f); }
float annulus(float outside, float inside) { return disc(outside) - disc(inside); }

bool front_bundle() { return ZTYP(comp::kFrontHeadCylinder) == 31.0f; }
// Both ends of the range count, so type 70 is a bundle rear end here and is also handled as a
// U-tube bundle in tubes().
bool rear_bundle() {
    const float t = ZTYP(comp::kRearHeadCylinder);
    return t >= 61.0f && t <= 70.0f;
}

// Density of a material in the run's force per volume; 0 when the library
// has none.
float material_density(float material) {
    const float none = 0.0f;
    B_MATPRP(prop::kGeneral, material, WEIGHT_PASS.lookup_temperature, none, none);
    float rho = MATERIAL_RESULT.words(mres::kDensity);
    // Unit system 2 works in newtons, so the library's kgf value is multiplied by 9.807. A missing
    // density stays 0 through this step, which the callers rely on to fall back to steel.
    if (UNIT_SYSTEM_SLOT() == 2.0f) rho *= kGravity;
    return rho;
}

// Unit system 2 is N and mm, 3 is kgf and mm, and any other value falls to pounds and inches.
float steel_density() {
    const float units = UNIT_SYSTEM_SLOT();
    if (units == 2.0f) return kSteelNMm3;
    if (units == 3.0f) return kSteelKgfMm3;
    return kSteelLbIn3;
}

// Reference positions of the shell and the two head cylinders.
float shell_centre() {
    // With two kettle reducers the shell is centred on half the distance to the rear tubesheet's
    // outer face, not on its own length behind the front flange.
    if (ZNO(comp::kKettleReducer) == 2.0f) return 0.5f * ZDIMA(comp::kRearTubesheet);
    return ZTKS(comp::kFrontCladding) + ZTKS(comp::kFrontTubesheet) + ZTKS(comp::kFrontShellFlange) + ZDIMC(comp::kFrontShellFlange) + 0.5f * ZDIMA(comp::kShell);
}
// The minus sign puts the front head ahead of the zero face: flange thickness, then the flange's
// cylinder piece, then half the cylinder length.
float front_cylinder_centre() { return -(ZTKS(comp::kFrontTubesheetFlange) + ZDIMC(comp::kFrontTubesheetFlange) + 0.5f * ZDIMA(comp::kFrontHeadCylinder)); }
float rear_cylinder_centre() { return ZDIMA(comp::kRearTubesheet) + ZTKS(comp::kRearTubesheetFlange) + ZDIMC(comp::kRearTubesheetFlange) + 0.5f * ZDIMA(comp::kRearHeadCylinder); }

// Slot 5 is the front closure and lies on the negative side; 6 and 7 are measured from the rear
// tubesheet's outer face. Slots 118 to 120 must be passed as 5 to 7.
float closure_position(int s) {
    if (s == 5) return -(ZDIMA(comp::kFrontHeadCover) - 0.5f * ZDIMB(comp::kFrontHeadCover));
    return ZDIMA(comp::kRearTubesheet) + ZDIMA(s) - 0.5f * ZDIMB(s);
}

// Takes flange slots 17 to 25 and returns the middle of the flange thickness. Rings 107 to 113
// share these positions and are passed in less 90.
float flange_position(int s) {
    const float xs = shell_centre();
    switch (s) {
        case 17: return -0.5f * ZTKS(comp::kFrontTubesheetFlange);
        case 18: return ZDIMA(comp::kRearTubesheet) + 0.5f * ZTKS(comp::kRearTubesheetFlange);
        case 19: return front_cylinder_centre() - 0.5f * ZDIMA(comp::kFrontHeadCylinder) - ZDIMC(comp::kFrontCoverFlange) - 0.5f * ZTKS(comp::kFrontCoverFlange);
        case 20: return rear_cylinder_centre() + 0.5f * ZDIMA(comp::kRearHeadCylinder) + ZDIMC(comp::kRearCoverFlange) + 0.5f * ZTKS(comp::kRearCoverFlange);
        case 21: return ZTKS(comp::kFrontCladding) + ZTKS(comp::kFrontTubesheet) + 0.5f * ZTKS(comp::kFrontShellFlange);
        case 22: return xs + 0.5f * ZDIMA(comp::kShell) + ZDIMC(comp::kRearShellFlange) + 0.5f * ZTKS(comp::kRearShellFlange);
        case 23: return xs + 0.5f * ZDIMA(comp::kShell) + ZDIMC(comp::kRearShellFlange) + ZTKS(comp::kRearShellFlange) + 0.5f * ZTKS(comp::kShellCoverFlange);
        case 24: return ZTKS(comp::kFrontCladding) + ZTKS(comp::kFrontTubesheet) + 0.5f * ZTKS(comp::kExtraFlangeA);
        default: return ZDIMA(comp::kRearTubesheet) - ZTKS(comp::kRearCladding) - ZTKS(comp::kRearTubesheet) - 0.5f * ZTKS(comp::kExtraFlangeB);  // 25
    }
}

void cylinder(int s, float rho, SlotWeight& r) {
    float n = 1.0f;
    // The shell length is that of one piece, so two reducers count the shell twice. Without a
    // reducer the factor stays 1, as 0 would drop the shell weight.
    if (s == 1 && ZNO(comp::kKettleReducer) > 0.0f) n = ZNO(comp::kKettleReducer);
    // Mean diameter times pi, length and thickness gives the exact volume of a cylindrical wall.
    r.weight = n * kPi * (ZOD(s) - ZTKS(s)) * ZDIMA(s) * ZTKS(s) * rho;
    switch (s) {
        case 1: r.position = shell_centre(); break;
        case 2: r.position = front_cylinder_centre(); r.front = true; break;
        case 3: r.position = rear_cylinder_centre(); r.rear = true; break;
        default:
            r.position = ZTKS(comp::kFrontCladding) + ZTKS(comp::kFrontTubesheet) + ZTKS(comp::kFrontShellFlange) + ZDIMC(comp::kFrontShellFlange) + ZDIMA(comp::kShell) + ZTKS(comp::kRearShellFlange) + ZDIMC(comp::kRearShellFlange) + ZTKS(comp::kRearTubesheet) +
                         ZTKS(comp::kRearCladding) + ZTKS(comp::kShellCoverFlange) + ZDIMC(comp::kShellCoverFlange) + 0.5f * ZDIMA(comp::kShellCoverCylinder);
    }
}

// Closures: a cone by its mean diameter; other shapes as a blank of
// (D + allowance)^2 times a shape factor.
void closure(int s, float rho, SlotWeight& r) {
    const float type = ZTYP(s);
    if (type == 6.0f) {
        // ZOD and ZDIMC are the diameters at the two ends of the cone, and half their sum is the
        // mean.
        r.weight = kPi * 0.5f * (ZOD(s) + ZDIMC(s)) * ZTKS(s) * ZDIMB(s) * rho;
    } else {
        // 0.7854 is pi/4, a plain flat disc. The larger factors allow for the blank of a formed
        // head. For type 2 with 20 in diameter and 0.5 in thickness, the 4 in allowance gives 1.09
        // x 24 x 24 x 0.5 = 313.9 in3, or about 88.8 lb in steel.
        float k = 0.7854f;
        if (type == 2.0f) k = 1.09f;
        if (type == 3.0f) k = 1.082f;
        if (type == 5.0f) k = 0.918f;
        if (type == 7.0f) k = 1.571f;
        const float e = (type > 1.0f && type != 5.0f && type != 7.0f) ? 4.0f * L() : 0.0f;
        r.weight = k * (ZOD(s) + e) * (ZOD(s) + e) * ZTKS(s) * rho;
        // The weight of a type 1 closure is also kept in its own slot, so weighing it changes
        // COMPONENT_MASTER as well as the returned result.
        if (type == 1.0f) ZDIMG(s) = r.weight;
    }
    r.position = closure_position(s);
    if (s == 5) {
        r.front = true;
        r.bundle = front_bundle();
    } else if (s == 6) {
        r.rear = true;
        r.bundle = rear_bundle();
    }
}

// Tubesheets and claddings: the plate less one tube hole per tube.
void tubesheet(int s, float rho, SlotWeight& r) {
    // ZNO of the tubes is the number of holes, which for U-tubes is twice the number of tubes, so
    // no correction for the bundle type is needed here.
    r.weight = (disc(ZOD(s)) * ZTKS(s) - ZNO(comp::kTubes) * disc(ZOD(comp::kTubes)) * ZTKS(s)) * rho;
    r.bundle = true;
    switch (s) {
        case 11: r.position = ZTKS(comp::kFrontCladding) + 0.5f * ZTKS(comp::kFrontTubesheet); break;
        case 12: r.position = ZDIMA(comp::kRearTubesheet) - ZTKS(comp::kRearCladding) - 0.5f * ZTKS(comp::kRearTubesheet); break;
        case 15: r.position = 0.5f * ZTKS(comp::kFrontCladding); break;
        case 16: r.position = ZDIMA(comp::kRearTubesheet) - 0.5f * ZTKS(comp::kRearCladding); break;
        default: r.position = 0.0f;
    }
}

// Body flanges with a 10 % allowance, and the piece of the attached cylinder
// between the flange and the cylinder end; a flange without thickness
// weighs nothing.
void body_flange(int s, float rho, SlotWeight& r) {
    // Indexed by flange slot less 17: flange 17 belongs to cylinder 2 and flange 23 to cylinder 4.
    // Flanges 24 and 25 have no entry, and the test s <= 23 keeps them from reading past the end.
    constexpr int kCylinderOf[] = {2, 3, 2, 3, 1, 1, 4};  // flanges 17..23
    if (ZTKS(s) > 0.0f) {
        r.weight = annulus(ZOD(s), ZDIMA(s)) * ZTKS(s) * 1.1f * rho;
        if (s <= 23) {
            const int j = kCylinderOf[s - 17];
            // Inside diameter plus one wall is the mean diameter of the cylinder piece. The 10 %
            // allowance covers the flange ring only, not this piece.
            r.weight += (ZDIMA(s) + ZTKS(j)) * kPi * ZTKS(j) * ZDIMC(s) * rho;
        }
    }
    r.position = flange_position(s);
    switch (s) {
        case 17: r.front = true; break;
        case 18: r.rear = true; r.bundle = rear_bundle(); break;
        case 19: r.front = true; r.bundle = front_bundle(); break;
        case 20: r.rear = true; break;
        case 24: r.bundle = front_bundle(); break;
        case 25: r.bundle = rear_bundle(); break;
        default: break;
    }
}

// Plain rings without the 10 % allowance or a cylinder piece; slot 107 takes the position of
// flange 17, and 113 that of flange 23.
void flange_ring(int s, float rho, SlotWeight& r) {
    r.weight = annulus(ZOD(s), ZDIMA(s)) * ZTKS(s) * rho;
    r.position = flange_position(s - 90);
    switch (s) {
        case 107: r.front = true; break;
        case 108: r.rear = true; break;
        case 109: r.front = true; r.bundle = front_bundle(); break;
        case 110: r.rear = true; break;
        default: break;
    }
}

// Tubes: a U-tube bundle has half as many tubes as holes, each twice the
// straight length plus the average bend; fins add to the wall.
void tubes(float rho, SlotWeight& r) {
    float length = ZDIMB(comp::kTubes);
    float count = ZNO(comp::kTubes);
    float bend = 0.0f;
    const float rear = ZTYP(comp::kRearHeadCylinder);
    if (rear >= 70.0f && rear <= 79.0f) {
        // ZDIME holds the bend length of all U-tubes together. With 200 holes, 240 straight length
        // and ZDIME 3000 there are 100 tubes, a mean bend of 30 and a length of 2 x 240 + 30 = 510
        // each. The count test avoids a division by zero.
        count = ZNO(comp::kTubes) / 2.0f;
        if (count > 0.0f) bend = ZDIME(comp::kTubes) / count;
        length = 2.0f * ZDIMB(comp::kTubes) + bend;
    }
    const float wall = ZTKS(comp::kTubes) * (ZDIMH(comp::kTubeProjections) == 2.0f ? 1.08f : 1.0f);
    const bool metric = UNIT_SYSTEM_SLOT() > 1.0f;
    const float f25 = metric ? 25.4f : 1.0f;
    const float n39 = metric ? 39.0f : 1.0f;  // fins per metre against fins per inch
    const float fins = ZTYP(comp::kTubes);
    float c = 0.0f;
    // The limits rise, so the last one met decides: 19 fins per inch gives 0.0625 in, 28 gives
    // 0.037 and 30 gives 0.032. In metric runs 28 becomes 28 x 39 = 1092 fins per metre. A value
    // of 1 or less means plain tubes, and c stays 0.
    if (fins > 1.0f) c = 0.0625f * f25;
    if (fins >= 28.0f * n39) c = 0.037f * f25;
    if (fins >= 30.0f * n39) c = 0.032f * f25;
    // Finned tubes are weighed as an equal plain tube, smaller outside and thicker in the wall.
    // For 0.75 in tubes and c = 0.0625 the diameter becomes 0.6669 in and the wall grows by 0.0206
    // in.
    const float od = ZOD(comp::kTubes) - 1.33f * c;
    const float t = wall + 0.33f * c;
    r.weight = kPi * (od - t) * t * length * count * rho;
    // Kept in WEIGHT_PASS because kettle() places a centred reducer and kettle shell here, so slot
    // 38 must be weighed before 126 and 127.
    WEIGHT_PASS.bundle_centre = 0.5f * ZDIMA(comp::kRearTubesheet);
    // For U-tubes the centre is half the straight length moved rearward by a quarter of the
    // shell's inside diameter, to allow for the bends.
    if (bend > 0.0f) WEIGHT_PASS.bundle_centre = 0.5f * ZDIMB(comp::kTubes) + 0.25f * (ZOD(comp::kShell) - 2.0f * ZTKS(comp::kShell));
    r.position = WEIGHT_PASS.bundle_centre;
    r.bundle = true;
}

// Baffles less the area their cut removes (per cent of the circle, fitted
// to the cut per baffle type).
void baffles(float rho, SlotWeight& r) {
    float cut = ZDIME(comp::kTieRods);
    // The cut may be given as a fraction or in per cent; anything below 1 is taken as a fraction,
    // so 0.25 becomes 25.
    if (cut < 1.0f) cut *= 100.0f;
    // A 25 per cent cut removes 1.1509 x 25 - 8.8375 = 19.9 per cent of the circle, so about 80
    // per cent of each baffle is weighed. Types 2 and 3 replace this fit with their own.
    float removed = 1.1509f * cut - 8.8375f;
    if (ZTYP(comp::kBaffles) == 2.0f) removed = 1.2242f * cut + 0.7958f;
    if (ZTYP(comp::kBaffles) == 3.0f) removed = 2.6164f * cut - 0.8473f;
    r.weight = (disc(ZOD(comp::kBaffles)) * ZTKS(comp::kBaffles) - disc(ZOD(comp::kTubes)) * ZTKS(comp::kBaffles) * ZNO(comp::kTubes)) * rho * ZNO(comp::kBaffles) * (1.0f - removed / 100.0f);
    r.position = ZTKS(comp::kFrontCladding) + ZTKS(comp::kFrontTubesheet) + ZDIMD(comp::kBaffles) + 0.5f * ZNO(comp::kBaffles) * ZDIME(comp::kBaffles);
    r.bundle = true;
}

// Saddles: base plate, web and gussets of the saddle plate thickness; a
// saddle of another material than the shell gets a shell-material plate
// (0.25 in) under the shell, and is weighed with the shell's density.
void saddle(int s, float rho, SlotWeight& r) {
    // The fields of the support slot carry saddle measures here and not what their names say: ZMAT
    // is the height, not a material, and ZNO the depth, not a count.
    const float width = ZOD(slot::kSupportDetails), depth = ZNO(slot::kSupportDetails), height = ZMAT(slot::kSupportDetails), gussets = ZDIMB(slot::kSupportDetails);
    const float dv = EXCHANGER_TYPE() == 4.0f ? ZOD(comp::kKettleShell) : ZOD(comp::kShell);
    const float dv_in = dv / L();
    float tb = 0.375f;
    // The plate thickness steps up only above 24, 48 and 72 in. The small margin keeps a diameter
    // of exactly 24 in, converted from millimetres, in the thinner step despite rounding.
    if (dv_in > 24.0f + 1e-4f) tb = 0.5f;
    if (dv_in > 48.0f + 1e-4f) tb = 0.625f;
    if (dv_in > 72.0f + 1e-4f) tb = 0.75f;
    tb *= L();
    // Distance from the shell axis down to the chord as wide as the saddle. For diameter 40 and
    // width 32 it is 0.5 x sqrt(1600 - 1024) = 12, so a height of 30 leaves a web of 18. The
    // absolute value keeps the root real when the width exceeds the diameter.
    const float chord = 0.5f * std::sqrt(std::fabs(4.0f * (dv / 2.0f) * (dv / 2.0f) - width * width));
    const float web = height - chord;
    const float area = width * depth + width * web + depth * web * gussets;
    float plate = 0.0f;
    if (ZMAT(s) != ZMAT(comp::kShell)) {
        float shell = material_density(ZMAT(comp::kShell));
        if (shell == 0.0f) shell = steel_density();
        plate = width * depth * 0.25f * L() * shell;
        rho = shell;
    }
    r.weight = area * tb * rho + plate;
    r.position = ZDIMA(s);
    // The density may have been replaced by the shell's above, so the result is updated and the
    // listing shows the one used.
    r.density = rho;
}

// Nozzle necks (61..70), domes or caps (71..80), flanges (81..90) and pads
// (91..100), placed at their neck; a neck located past the tube length on a
// fixed exchanger (location 8 or more) lies beyond the rear tubesheet.
void nozzle_part(int s, float rho, SlotWeight& r) {
    // Each group of ten follows the order of the necks: slots 65, 75, 85 and 95 all give neck 65
    // and n = 5.
    const int neck = 61 + (s - 61) % 10;
    const int n = neck - 60;
    const float offset = (ZNO(neck) > 7.5f && EXCHANGER_TYPE() == 1.0f) ? ZDIMB(comp::kTubes) : 0.0f;
    if (s <= 70) {
        r.weight = kPi * (ZOD(s) - ZTKS(s)) * ZDIMG(s) * ZTKS(s) * rho;
        // Stored without the offset, since the other parts of the nozzle add it themselves. The
        // neck must be weighed before its dome, flange and pad, which read this value.
        WEIGHT_PASS.nozzle_position(n) = ZDIMA(s);
        r.position = ZDIMA(s) + offset;
    } else if (s <= 80) {
        // Blank of a formed closure; types other than 61..63 are taken flat.
        float k = 1.0f;
        if (ZTYP(s) == 61.0f) k = 1.2f;
        if (ZTYP(s) == 62.0f) k = 1.082f;
        const float d = k * ZOD(s) + 4.0f * L() + ZTKS(s);
        r.weight = d * d * ZTKS(s) * rho;
        r.position = WEIGHT_PASS.nozzle_position(n) + offset;
    } else if (s <= 90) {
        // A neck with ZDIMC equal to 6 carries a blind flange, added as a full disc of the
        // flange's own diameter and thickness.
        const float blind = ZDIMC(neck) == 6.0f ? disc(ZOD(s)) * ZTKS(s) * rho : 0.0f;
        const float stub = (ZDIMA(s) + ZTKS(neck)) * kPi * (ZTKS(neck) * ZDIMC(s)) * rho;
        r.weight = annulus(ZOD(s), ZDIMA(s)) * ZTKS(s) * rho + stub + blind;
        r.position = WEIGHT_PASS.nozzle_position(n) + offset;
    } else {
        r.weight = annulus(ZOD(s), ZDIMB(s)) * ZTKS(s) * rho;
        r.position = WEIGHT_PASS.nozzle_position(n) + offset;
    }
    const int side = whole_int(ZDIMF(neck));
    if (side == 2 || side == 5) {
        // Front-side nozzles are located by a positive distance, so the sign is turned to place
        // them ahead of the zero face. This must follow the branches above, which set the
        // position.
        r.position = -r.position;
        r.front = true;
        r.bundle = front_bundle();
    } else if (side == 3 || side == 6) {
        r.rear = true;
    }
}

void kettle(int s, float rho, SlotWeight& r) {
    const bool centred = ZNO(comp::kKettleReducer) == 2.0f;
    if (s == 126) {
        r.weight = 0.66f * ZNO(comp::kKettleReducer) * ZTKS(comp::kKettleReducer) * (ZOD(comp::kKettleReducer) + 0.449f * (ZOD(comp::kKettleReducer) - ZOD(comp::kShell)) + 0.75f * L()) *
                   (2.0f * ZOD(comp::kKettleReducer) + 0.75f * L()) * rho;
        // Slot 127 builds on this position when the kettle is not centred, so 126 has to be
        // weighed first. With two reducers both slots sit at the bundle centre instead.
        WEIGHT_PASS.reducer_position =
            centred ? WEIGHT_PASS.bundle_centre : shell_centre() + 0.5f * ZDIMA(comp::kShell) + 0.5f * ZDIMA(comp::kKettleReducer);
        r.position = WEIGHT_PASS.reducer_position;
    } else {
        r.weight = kPi * (ZOD(comp::kKettleShell) - ZTKS(comp::kKettleShell)) * ZDIMA(comp::kKettleShell) * ZTKS(comp::kKettleShell) * rho;
        r.position = centred ? WEIGHT_PASS.bundle_centre
                             : WEIGHT_PASS.reducer_position + 0.5f * ZDIMA(comp::kKettleReducer) + 0.5f * ZDIMA(comp::kKettleShell);
    }
}

// Fortran-like fixed fields of the listing: right-aligned in `width`, all
// asterisks when the number does not fit; no decimals keeps the point.
std::string field(double value, int width, int decimals) {
    char text[64];
    const int n = decimals > 0 ? std::snprintf(text, sizeof text, "%*.*f", width, decimals, value)
                               : std::snprintf(text, sizeof text, "%#*.0f", width, value);
    // snprintf returns the length the number needs, so one too wide for the field is caught here.
    // For example, 1e12 with one decimal needs 15 characters and turns a field of 12 into
    // asterisks.
    if (n < 0 || n > width) return std::string(static_cast<std::size_t>(width), '*');
    return text;
}
std::string int_field(std::int64_t value, int width) {
    char text[32];
    const int n = std::snprintf(text, sizeof text, "%*lld", width, static_cast<long long>(value));
    if (n < 0 || n > width) return std::string(static_cast<std::size_t>(width), '*');
    return text;
}

// The text rows of description table `table`, one after another.
std::string description_rows(int table) {
    std::string rows;
    for (int k = 1; k <= kAccessories; ++k) rows.append(DESCRIPTION_TEXTS(table, k).view());
    return rows;
}

// Running sums of one B_MASS2 call. A part can count in front or rear and also in bundle, so these
// three need not add up to the weight.
struct Totals {
    float weight = 0, moment = 0, front = 0, rear = 0, bundle = 0;
};

// Called after the slot has been added, so the sums printed already include it.
void list_slot(std::int64_t s, const SlotWeight& r, float moment, const Totals& t) {
    std::string name(component_name(s));
    name.resize(60, ' ');
    write_line(kListingUnit, " " + name);
    write_line(kListingUnit, std::string(" ") + " ICOMP= " + int_field(s, 4));
    write_line(kListingUnit, " DENS= " + field(r.density, 18, 9) + " FWT= " + field(r.weight, 12, 1) +
                                 " XLONG= " + field(r.position, 12, 1));
    write_line(kListingUnit, std::string(" ") + " XMOM= " + field(moment, 14, 1) + " SUMFWT= " +
                                 field(t.weight, 14, 1) + " SUMCGS= " + field(t.moment, 14, 1));
    write_line(kListingUnit, "");
}

}  // namespace

float weight_density(std::int64_t slot) {
    float rho = material_density(ZMAT(slot));
    // Design code 3 in kgf units uses the steel constant for every material, even where the
    // library has a density.
    if (rho == 0.0f || (DESIGN_CODE() == 3.0f && UNIT_SYSTEM_SLOT() == 3.0f)) rho = steel_density();
    return rho;
}

// Not a pure calculation: tubes, tie rods, nozzle necks and the kettle reducer also write
// positions to WEIGHT_PASS. A slot without a branch, such as 128, returns with only its density
// set.
SlotWeight weigh_slot(std::int64_t slot, float density) {
    SlotWeight r;
    r.density = density;
    const int s = static_cast<int>(slot);
    if (s >= 1 && s <= 4) {
        cylinder(s, density, r);
    } else if (s >= 5 && s <= 7) {
        closure(s, density, r);
    } else if (s >= 11 && s <= 16) {
        tubesheet(s, density, r);
    } else if (s >= 17 && s <= 25) {
        body_flange(s, density, r);
    } else if (s == 38) {
        tubes(density, r);
    } else if (s == 39) {
        baffles(density, r);
    } else if (s == 40) {
        r.weight = disc(ZOD(comp::kTieRods)) * (ZDIMC(comp::kTieRods) * ZDIMA(comp::kTieRods) + ZDIMB(comp::kTieRods) * ZDIMD(comp::kTieRods)) * density;
        // ZDIMC and ZDIMD are the lengths of two groups of rods. A quarter of their sum is half
        // the mean length: 200 and 180 give 95. Slot 41 reuses this centre, so it must come after
        // slot 40.
        WEIGHT_PASS.tie_rod_centre = 0.25f * (ZDIMC(comp::kTieRods) + ZDIMD(comp::kTieRods));
        r.position = WEIGHT_PASS.tie_rod_centre;
        r.bundle = true;
    } else if (s == 41) {
        const float length = ZDIMA(comp::kShellSideEnds) * ZDIMA(comp::kTubeSideEnds) + ZDIMB(comp::kShellSideEnds) * ZDIMB(comp::kTubeSideEnds) + ZDIMC(comp::kShellSideEnds) * ZDIMC(comp::kTubeSideEnds) +
                             ZDIMD(comp::kShellSideEnds) * ZDIMD(comp::kTubeSideEnds);
        r.weight = length * annulus(ZOD(comp::kShellSideEnds), ZOD(comp::kShellSideEnds) - 2.0f * ZTKS(comp::kShellSideEnds)) * density;
        r.position = WEIGHT_PASS.tie_rod_centre;
        r.bundle = true;
    } else if (s >= 44 && s <= 46) {
        const float area = s == 46 ? ZOD(comp::kKettleWeir) * ZNO(comp::kKettleWeir) * 0.78f : ZOD(s) * ZNO(s) * ZDIMA(s) + ZDIMB(s) * ZDIMC(s) * ZDIMD(s);
        r.weight = area * ZTKS(s) * density;
        if (s == 44) {
            r.position = front_cylinder_centre();
            r.front = true;
            r.bundle = front_bundle();
        } else if (s == 45) {
            r.position = rear_cylinder_centre();
            r.rear = true;
            const float t = ZTYP(comp::kRearHeadCylinder);
            // Wider than rear_bundle(): types 51 to 60 also count the rear plates with the bundle.
            r.bundle = t >= 51.0f && t <= 70.0f;
        } else {
            r.position = ZDIMA(comp::kKettleWeir);
        }
    } else if (s >= 47 && s <= 50) {
        saddle(s, density, r);
    } else if (s >= 61 && s <= 100) {
        nozzle_part(s, density, r);
    } else if (s >= 101 && s <= 106) {
        r.weight = disc(ZOD(s)) * ZDIMB(s) * ZNO(s) * density;  // bolts: diameter, length, number
    } else if (s >= 107 && s <= 113) {
        flange_ring(s, density, r);
    } else if (s == 114) {
        r.weight = ZTKS(comp::kLongitudinalBaffle) * ZDIMA(comp::kLongitudinalBaffle) * ZOD(comp::kLongitudinalBaffle) * density;
        r.position = ZTKS(comp::kFrontTubesheet) + 0.5f * ZDIMA(comp::kLongitudinalBaffle);
        r.bundle = true;
    } else if (s >= 115 && s <= 117) {
        // Two annular end plates and an outer cylinder of length ZDIMD.
        r.weight = (2.0f * kPi * ((ZOD(s) / 2) * (ZOD(s) / 2) - (ZOD(comp::kShell) / 2) * (ZOD(comp::kShell) / 2)) * ZTKS(s) +
                    kPi * (ZOD(s) - ZTKS(s)) * ZDIMD(s) * ZTKS(s)) *
                   density;
        r.position = ZDIMA(s);
    } else if (s >= 118 && s <= 120) {
        r.weight = disc(ZOD(s)) * ZTKS(s) * density;
        // Slots 118, 119 and 120 lie at closures 5, 6 and 7.
        r.position = closure_position(s - 113);
        if (s == 118) {
            r.front = true;
            r.bundle = front_bundle();
        } else if (s == 119) {
            r.rear = true;
        }
    } else if (s == 126 || s == 127) {
        kettle(s, density, r);
    }
    return r;
}

void B_MASS2() {
    std::string line(" B_MASS2 - Calculating the weight and center of gravity");
    line.resize(80, ' ');
    send_trace(1, line);
    B_RDVOCB("B_BVOS  ", "LAN     ", VOCAB_BVOS.text);

    // The listing goes to the run's scratch file of its unit.
    bool listing = false;
    if (detail_trace_on(1, "CEGR")) {
        std::int64_t status = 0;
        B_OPENF(1, kListingUnit, "CEGR", "TMP", 3, 0, 0, "DFSVUWZZ", status);
        // If the scratch file cannot be opened only the listing is dropped; the weights are still
        // worked out and stored.
        listing = status == 0;
    }

    Totals t;
    // The rising order is needed: tubes (38) before the kettle (126, 127), tie rods (40) before
    // 41, nozzle necks (61 to 70) before their parts, and 126 before 127.
    for (int s = 1; s <= 200; ++s) {
        if (s > kLastWeighed && s != 126 && s != 127 && s != 128) continue;
        // A material number above zero marks a slot as present; without one its dimensions are
        // ignored.
        if (!(ZMAT(s) > 0.0f)) continue;
        const SlotWeight r = weigh_slot(s, weight_density(s));
        if (r.front) t.front += r.weight;
        if (r.rear) t.rear += r.weight;
        if (r.bundle) t.bundle += r.weight;
        t.weight += r.weight;
        const float moment = r.weight * r.position;
        t.moment += moment;
        if (listing) list_slot(s, r, moment, t);
    }

    // Accessories with both a weight and a distance; the tables keep an
    // accessory that is not given this pass.
    for (int k = 1; k <= kAccessories; ++k) {
        const float distance = RAW_INPUT(3034 + k);
        const float weight = RAW_INPUT(3044 + k);
        if (distance == 0.0f || weight == 0.0f) continue;
        // Accessories count in the weight and the centre of gravity but not in the front, rear or
        // bundle loads.
        t.weight += weight;
        t.moment += weight * distance;
        WEIGHT_PASS.accessory_weight(k) = weight;
        WEIGHT_PASS.accessory_distance(k) = distance;
    }
    write_result_real_array("ArWeightAccessories", WEIGHT_PASS.accessory_weight, kAccessories);
    write_result_real_array("ArWeightDist", WEIGHT_PASS.accessory_distance, kAccessories);
    write_result_text_array("ArWeightAccDes", description_rows(desc::kAccessories), kDescriptionWidth, kAccessories);
    write_result_text_array("Nozzle_Desc", description_rows(desc::kNozzles), kDescriptionWidth, kAccessories);

    // Nothing weighed: the centre of gravity stays at the front face.
    const float centre = t.weight != 0.0f ? t.moment / t.weight : 0.0f;
    ZDIMH(slot::kTubesheetShellSide) = t.weight != 0.0f ? B_ROUND(centre, 1.0f, RUN_CONTROL(rc::kRound16)) : 0.0f;
    ZDIMJ(comp::kShell) = t.weight;
    // An empty or bundle weight already above zero is kept and the calculated one fills in only
    // when there is none. ZDIMJ of the shell takes the calculated weight in either case.
    if (ZNO(slot::kExchanger) <= 0.0f) ZNO(slot::kExchanger) = t.weight;
    if (ZDIMB(slot::kExchanger) <= 0.0f) ZDIMB(slot::kExchanger) = t.bundle;

    B_VOLWT();

    ZDIMB(cmw::kFrontEndLoad) = t.front;
    // Read after B_VOLWT, which may have added insulation to the empty weight; taken earlier, it
    // would miss that share.
    ZDIMB(cmw::kEmptyWeightInsulated) = ZNO(slot::kExchanger);
    ZDIMB(cmw::kRearEndLoad) = t.rear;

    if (listing) {
        write_line(kListingUnit, " SUMFWT= " + field(t.weight, 16, 1) + " " + "SUMCGS= " + field(t.moment, 16, 1) +
                                     " " + "CGLONG= " + field(centre, 16, 1));
        write_line(kListingUnit, std::string(" ") + "BUNDLE= " + field(t.bundle, 16, 1));
        // The weight full of water is set by B_VOLWT, so these closing lines must come after that
        // call.
        write_line(kListingUnit, " ZDIMA(123)= " + field(ZDIMA(slot::kExchanger), 16, 0));
        std::int64_t status = 0;
        B_OPENF(2, kListingUnit, "CEGR", "TMP", 3, 0, 0, "DFSVUWZZ", status);
    }
}
