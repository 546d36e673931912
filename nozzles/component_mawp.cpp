#include "nozzles/component_mawp.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "common/current_area.h"
#include "common/run_control.h"
#include "common/trace_control.h"
#include "materials/listing_fields.h"
#include "platform/ornith.h"
#include "common/whole_number.h"

namespace {

constexpr float kDegreesPerRadian = 57.29578f;

// The title with the current component, the two heading lines when asked,
// then the thirteen arguments in their order, seven to a line, so the two
// value lines stand under the two headings.
void trace_values(const char* title, bool headings, const float* const* values) {
    const std::string first =
        std::string(title) + integer_field(whole_number(CURRENT_COMPONENT()), 4);
    ornith_console_line(first.c_str());
    if (headings) {
        ornith_console_line(" HEADX,STRX,EQQ,ATKCX,VALK,ZOD,SIDX");
        ornith_console_line(" HVAU,XRDO,XRDZ,FDM,TOL,ZMAWP");
    }
    std::string line;
    for (int k = 0; k < 13; ++k) {
        line += fixed_field(*values[k], 11, 3);
        if (k == 6 || k == 12) {
            ornith_console_line(line.c_str());
            line.clear();
        }
    }
}

// Sets `result` to numerator / denominator when the denominator is positive;
// a wall or diameter that leaves no positive denominator gives no pressure.
void take(float& result, float numerator, float denominator) {
    if (denominator > 0.0f) result = numerator / denominator;
}

}  // namespace

void MAWPCO(const float& HEADX, const float& STRX, const float& EQQ, const float& ATKCX, const float& VALK,
            const float& ZOD, const float& SIDX, const float& HVAU, const float& XRDO, const float& XRDZ,
            const float& FDM, const float& TOL, float& ZMAWP) {
    AreaScope area("MACO");
    const bool trace = detail_trace_on(1, "MACO");
    const float* const values[13] = {&HEADX, &STRX, &EQQ, &ATKCX, &VALK, &ZOD, &SIDX,
                                     &HVAU,  &XRDO, &XRDZ, &FDM, &TOL, &ZMAWP};
    if (trace) trace_values("*** ENTER MAWPCO - COMPONENT ", true, values);

    const float s = STRX, e = EQQ, t = ATKCX, od = ZOD, id = SIDX;
    const float set = s * e * t;
    // The outside-diameter form first, then the inside-diameter form, so the
    // inside form wins when both diameters are given.
    const bool outside = od > 0.0f, inside = id > 0.0f;
    if (HEADX <= 1.0f) {
        // Cylinder, ASME VIII-1 UG-27(c)(1) and Appendix 1-1(a)(1).
        if (outside) take(ZMAWP, set, od / 2.0f - 0.4f * t);
        if (inside) take(ZMAWP, set, id / 2.0f + 0.6f * t);
    } else if (HEADX == 2.0f) {
        // Ellipsoidal head of factor K, Appendix 1-4(c), inside and outside
        // diameter forms.
        const float k = VALK;
        if (outside) take(ZMAWP, 2.0f * set, k * od - 2.0f * t * (k - 0.1f));
        if (inside) take(ZMAWP, 2.0f * set, k * id + 0.2f * t);
    } else if (HEADX == 3.0f) {
        // Torispherical head of factor M, Appendix 1-4(d), on the outside and
        // the inside crown radius.
        const float m = FDM;
        if (outside) take(ZMAWP, 2.0f * set, m * XRDO - t * (m - 0.2f));
        if (inside) take(ZMAWP, 2.0f * set, m * XRDZ + 0.2f * t);
    } else if (HEADX == 4.0f) {
        // Flat head of attachment factor C, UG-34 eq. (1) solved for P.
        const float c = HVAU;
        if (outside) take(ZMAWP, (t / od) * (t / od) * s * e, c);
        if (inside) take(ZMAWP, (t / id) * (t / id) * s * e, c);
    } else if (HEADX == 5.0f) {
        // Spherically dished cover, Appendix 1-6: t = 5 P L / (6 S) on the
        // inside crown radius, whatever diameters are given.
        take(ZMAWP, 6.0f * t * s, 5.0f * XRDZ);
    } else if (HEADX == 6.0f) {
        // Cone of half-apex angle a, Appendix 1-4(e) and UG-32(g).
        const float cosine = std::cos(HVAU / kDegreesPerRadian);
        if (outside) take(ZMAWP, 2.0f * set * cosine, od - 0.8f * t * cosine);
        if (inside) take(ZMAWP, 2.0f * set * cosine, id + 1.2f * t * cosine);
    } else if (HEADX == 7.0f) {
        // Sphere, UG-27(d) and Appendix 1-1(a)(2).
        if (outside) take(ZMAWP, 2.0f * set, od / 2.0f - 0.8f * t);
        if (inside) take(ZMAWP, 2.0f * set, id / 2.0f + 0.2f * t);
    }

    if (trace) trace_values("    EXIT  MAWPCO - COMPONENT ", false, values);
}
