#include "exchange/property_curves.h"

#include "common/property_curves.h"

void clear_curve_layer(std::int64_t layer, bool extra_properties) {
    for (std::int64_t n = 1; n <= kCurvesPerLayer; ++n) {
        CURVE_LEVELS(n, layer) = kCurveMissing;
        CURVE_CONSTANTS(101, n, layer) = kCurveMissing;
        CURVE_CONSTANTS(102, n, layer) = kCurveMissing;
        for (std::int64_t p = 1; p <= kCurvePoints; ++p) {
            CURVE_ABSCISSA(p, n, layer) = kCurveMissing;
            for (std::int64_t q = 0; q <= kCurveProperties; ++q) PROPERTY_CURVES(p, n, layer, q) = kCurveMissing;
            if (!extra_properties) continue;
            for (std::int64_t e = 1; e <= kExtraCurveProperties; ++e) EXTRA_CURVES(p, n, layer, e) = kCurveMissing;
        }
    }
}

void B_PCCLEAR() {
    for (std::int64_t l = 1; l <= kCurveLayers; ++l) clear_curve_layer(l, true);
}

void B_PCPOST() {
    for (std::int64_t l = 1; l <= kCurveLayers; ++l) {
        for (std::int64_t n = 1; n <= kCurvesPerLayer; ++n) {
            bool any_point = false;
            for (std::int64_t p = 1; p <= kCurvePoints; ++p) {
                if (curve_defined(PROPERTY_CURVES(p, n, l, 20))) {
                    any_point = true;
                    continue;
                }
                // Values at a point without an abscissa mean nothing.
                for (std::int64_t q = 1; q <= kCurveProperties; ++q) PROPERTY_CURVES(p, n, l, q) = kCurveMissing;
                for (std::int64_t e = 1; e <= kExtraCurveProperties; ++e) EXTRA_CURVES(p, n, l, e) = kCurveMissing;
            }
            if (!any_point) CURVE_LEVELS(n, l) = kCurveMissing;
            // Layer 3 holds one curve, whichever curve its points were given in.
            if (l == 3 && any_point) CURVE_LEVELS(1, 3) = 1.0f;
        }
    }
}
