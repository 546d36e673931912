// The check of a horizontal vessel on two saddles by ASME Section VIII
// Division 2, paragraph 4.15 (the rules derived from L. P. Zick's method):
// longitudinal bending at mid-span and at the saddles, tangential shear,
// circumferential stresses at the horn and at the bottom of the saddle, head
// stresses and stiffening-ring stresses. Every intermediate value and stress
// lands in SADDLE_RESULTS (common/saddle_results.h, words named in
// common/saddle_geometry.h); each stress above its limit is a Warning for the
// saddle (component 47 or 48).
//
// B_SAD415 gathers the shell, the heads and the wear plate and checks each
// saddle in the order of the rule's equations:
//   saddle_checkable             a saddle with a load; A, t, L, Rm positive
//   saddle_moments               M1, M2, T                  eq. 4.15.1 to 4.15.3
//   saddle_coefficients          Delta, alpha, beta, rho, K1 to K6, Ka, Kb,
//                                Kc, K9                     Table 4.15.1
//   longitudinal_stresses        sigma1 to sigma4, sigma3*, sigma4*
//                                                           eq. 4.15.4 to 4.15.9
//   horn_rule                    K6 by A/Rm                 Table 4.15.1
//   compressive_limit            Sc                         eq. 4.15.10
//   tangential_shear             tau1, tau2, tau3           eq. 4.15.11 to 4.15.13
//   head_stresses                tau3*, sigma_h             eq. 4.15.14, 4.15.15
//   bare_shell_stresses          sigma5, sigma6             eq. 4.15.21 to 4.15.24
//   wear_plate_stresses          sigma5, sigma6, sigma7     eq. 4.15.25 to 4.15.29
//   ring_stresses                sigma5 and the ring combinations
//                                                           eq. 4.15.31 to 4.15.40
//   splitting force K9 Q                                    eq. 4.15.41
//   shear limits, applicable_forms, report_findings
#pragma once

#include "services/message_recorder.h"
#include <cstdint>

namespace sadmsg {
// Warning when a value the check divides by is 0 or less.
constexpr std::int64_t kZeroDivisor = msg::kSaddleCheckZeroDivisor;
}  // namespace sadmsg

// The share k of the circumferential compression at the bottom of the shell
// that the shell takes over a saddle welded to it (the saddles designed
// here are welded): sigma = -K5 Q k / (t B). The Zick check of the same
// saddle takes the same share.
constexpr float kWeldedSaddleBottomShare = 0.1f;

// K6, the horn coefficient of Zick's circumferential stress at the saddle
// horn (ASME VIII-2 Table 4.15.1), for `distance_ratio` = A/Rm and the
// contact angle `contact_angle` in radians: the full value for A/Rm >= 1 (or
// a ratio that cannot be compared), a quarter of it up to 0.5 and the
// straight line (1.5 A/Rm - 0.5) between.
void B_ZICK6(const float& distance_ratio, const float& contact_angle, float& k6);

// Moments at the saddle (M1) and at mid-span (M2) and the shear force T of
// a vessel of length L and mean radius Rm on two saddles at A from the head
// tangents, each carrying Q, with heads of depth h2 (eq. 4.15.1 to 4.15.3).
struct SaddleMoments {
    float M1 = 0, M2 = 0, T = 0;
};
SaddleMoments saddle_moments(float Q, float a, float L, float Rm, float h2);

// The angles (radians) and coefficients of Table 4.15.1 for the contact
// angle theta in radians; K6 before the A/Rm rule, K9 the splitting
// coefficient of eq. 4.15.41.
struct SaddleCoefficients {
    float delta = 0, alpha = 0, beta = 0, rho = 0;
    float K1 = 0, K1s = 0, K2 = 0, K3 = 0, K4 = 0, K5 = 0, K6 = 0, Ka = 0, Kb = 0, Kc = 0, K9 = 0;
};
SaddleCoefficients saddle_coefficients(float theta);

// Copies the geometry, material and load values of the check into
// SADDLE_GEOMETRY and SADDLE_RESULTS (words 1-3, 29, 37-40, 111, 115, 138).
void B_SADSET();

// The check of both saddles; calls B_SADSET first. Relies on the saddle loads,
// saddle distances and ring words the last Zick analysis left.
void B_SAD415();
