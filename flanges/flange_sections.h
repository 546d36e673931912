// Hub factor, flange sections and the bolted-cover curve of the flange rules
// (German pressure-vessel code notation: flange rings and hubs after AD 2000
// sheet B8, bolted flat covers after sheet B5).
#pragma once

// The inside diameter from which the flange rules take their large-diameter
// forms (sheet B8): 1000 mm. The flange design and the flange report pages
// share it, so a page shows the formula the design used.
constexpr float kLargeFlangeDiameterMm = 1000.0f;
// kLargeFlangeDiameterMm in the run's length unit (inches in US customary runs).
float large_flange_diameter();

// B_FLGHUB: the hub ratio (H - hF)/hF, the hub factor and the hub-rule ring
// thickness of a welding-neck flange; above an inside diameter of 1000 mm the
// large-diameter form from the governing moment, else from the neck moment
// (the thickness stays as it is when 1.27 Wn is not above Zn).
void B_FLGHUB(const float& di, const float& hF, const float& H, const float& mean_hub, const float& W,
              const float& Zn, const float& b, const float& Wn, float& ratio, float& factor, float& large_thickness,
              float& thickness);

// B_FLGSEC: section moduli of sections A-A and B-B of a hub flange and the
// ring alone, and the ratios of the seating, operating and test moments (and
// the hub moments) on them; the primed moduli above an inside diameter of
// 1000 mm.
void B_FLGSEC(const float& hF, const float& H, const float& dA, const float& di, const float& reduced_hole,
              const float& sF, const float& g, float& WA, float& WA_prime, float& WA_used, float& ring_only,
              float& x, const float& s0, float& H_less_x, float& WB_used, float& WB, float& WB_prime,
              float& ratio_seating_A, const float& MS, float& ratio_operating_A, const float& MO,
              float& ratio_test_A, const float& MT, float& ratio_hub_seating, const float& hub_seating,
              float& ratio_hub_operating, const float& hub_operating, float& ratio_hub_test, const float& hub_test,
              float& ratio_seating_B, float& ratio_operating_B, float& ratio_test_B);

// B_CRVFIT: the coefficient of a bolted flat cover from its curve family, for
// the curve parameter x (1 to 3, else 0) and the ratio y (positive).
void B_CRVFIT(const float& x, const float& y, float& coefficient);
