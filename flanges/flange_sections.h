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
// The arguments of one B_FLGSEC call.
struct FlangeSectionCall {
    const float& hF;  // ring thickness
    const float& H;  // flange height, ring and hub
    const float& dA;  // flange outside diameter
    const float& di;  // flange inside diameter
    const float& reduced_hole;  // reduced bolt-hole diameter dL'
    const float& sF;  // hub wall at the ring
    const float& g;  // wall the axial force takes up
    float& WA;  // out: section modulus of A-A
    float& WA_prime;  // out: the same, large-diameter form
    float& WA_used;  // out: the one used
    float& ring_only;  // out: section modulus of the ring alone
    float& x;  // out: height of section B-B
    const float& s0;  // shell wall at the hub end
    float& H_less_x;  // out: H - x
    float& WB_used;  // out: section modulus of B-B used
    float& WB;  // out: of B-B
    float& WB_prime;  // out: the same, large-diameter form
    float& ratio_seating_A;  // out: seating moment over A-A
    const float& MS;  // seating moment
    float& ratio_operating_A;  // out: operating moment over A-A
    const float& MO;  // operating moment
    float& ratio_test_A;  // out: test moment over A-A
    const float& MT;  // test moment
    float& ratio_hub_seating;  // out: hub seating moment over the ring alone
    const float& hub_seating;  // hub moments
    float& ratio_hub_operating;  // out: the same, operating
    const float& hub_operating;
    float& ratio_hub_test;  // out: the same, test
    const float& hub_test;
    float& ratio_seating_B;  // out: the moments over B-B
    float& ratio_operating_B;
    float& ratio_test_B;
};
void B_FLGSEC(const FlangeSectionCall& call);

// B_CRVFIT: the coefficient of a bolted flat cover from its curve family, for
// the curve parameter x (1 to 3, else 0) and the ratio y (positive).
void B_CRVFIT(const float& x, const float& y, float& coefficient);
