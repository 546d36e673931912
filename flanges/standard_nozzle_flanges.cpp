#include "flanges/standard_nozzle_flanges.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "common/component_master.h"
#include "common/mawp_table.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/test_temperature.h"
#include "services/message_recorder.h"
#include "services/trace.h"
#include "flanges/din_flanges.h"
#include "flanges/nozzle_flange_loads.h"
#include "flanges/pressure_class.h"
#include "flanges/standard_dimensions.h"
#include "materials/conversions.h"
#include "materials/material_lookup.h"
#include "materials/material_result.h"
#include "materials/mawp_table.h"
#include "common/whole_number.h"

namespace {

constexpr int kStandardAsme = 2, kStandardDin = 4;


// 0 shell side, 1 tube side, by the nozzle's host location code.
int side_of(int nozzle) {
    if (EXCHANGER_TYPE() == 5.0f) return 0;
    const auto location = whole_int(ZDIMF(nozzle));
    return (location == 2 || location == 3 || location == 5 || location == 6) ? 1 : 0;
}
float side_pressure(int s) { return RUN_CONTROL(rc::kSsDesignPressure + s); }
float side_temperature(int s) { return ZNO(slot::kShellSide + s); }
float& side_class(int s) { return ZOD(slot::kShellSide + s); }

int standard_of(int s) {
    auto standard = whole_int(RAW_INPUT(s == 0 ? in::kShellFlangeStandard : in::kTubeSideFlangeStandard));
    if (standard == 0 && RAW_INPUT(in::kNozzleFlangeStandard) == 3.0f) standard = kStandardDin;
    if (standard < 1) {
        if (RAW_INPUT(in::kNozzleFlangeStandard) == 1.0f) {
            standard = kStandardAsme;
        } else {
            const auto code = whole_int(DESIGN_CODE());
            standard = (code == 3 || code == 4) ? kStandardDin : kStandardAsme;
        }
    }
    return standard;
}

float allowable(float material, float temperature) {
    float t = temperature;
    B_MATPRP(prop::kAllowable, material, t, 0.0f, 0.0f);
    return MATERIAL_RESULT.words(mres::kValue);
}

bool standard_flange(int f) { return ZMAT(f) != 0.0f && ZTYP(f) >= 50.0f; }

void pass1(int n) {
    const int f = 80 + n, z = 60 + n;
    CURRENT_COMPONENT() = static_cast<float>(f);
    // 1.
    if (ZTYP(f) >= 51.0f && ZTYP(f) <= 57.0f && !(ZMAT(f) > 0.0f) && ZNO(z) > 0.0f)
        B_MESSAG(msg::kNozzleFlangeWithoutMaterial, msg::kWarning, 1, 1, 1, ZNO(z), 0.0f, 0.0f, 0.0f);
    // 2.
    if (!standard_flange(f)) return;
    if (ZTYP(f) == 50.0f) ZTYP(f) = 51.0f;
    // 3-4.
    const int s = side_of(z);
    const int standard = standard_of(s);
    ZDIMJ(f) = static_cast<float>(standard);
    ZARR16(f) = side_pressure(s);
    // 5.
    float found = 0.0f;
    if (standard != kStandardDin) {
        float p = side_pressure(s);
        B_ANSCLS(side_temperature(s), p, ZMAT(f), found);
        if (!(found > 0.0f) && standard == kStandardAsme) B_MESSAG(msg::kNoFlangeClassForDesign, msg::kLimit, 1, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    }
    // 6.
    float taken = side_class(s);
    if (!(taken > 0.0f)) taken = ZDIMI(f);
    if (!(taken > 0.0f)) side_class(s) = found > 0.0f ? found : 0.0f;
    else if (taken < found) B_MESSAG(msg::kFlangeClassBelowNeeded, msg::kWarning, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    // 7.
    if (!(ZDIMF(f) > 0.0f)) ZDIMF(f) = side_class(s);
    if (whole_int(DESIGN_CODE()) == 3) ZDIMD(f) = static_cast<float>(s);
}

// The dimensions a standard look-up hands back.
struct Dimensions {
    float od = 0, bolting1 = 0, bolting2 = 0, bolts = 0, bolt = 0, hub_length = 0, thickness = 0, hub = 0, bore = 0;
    float gasket_od = 0, further[3] = {}, widths[3] = {};
    float din_gasket = 0;
    bool din = false, din_welding_neck = false;
};

// 2. The bolting's yield strength and its usable share.
void bolting_yield(int b) {
    float t = 0.0f;
    B_MATPRP(prop::kGeneral, ZMAT(b), t, 0.0f, 0.0f);
    ZARR17(b) = MATERIAL_RESULT.words(mres::kYieldRoom);
    float share = RAW_INPUT(in::kTestTemperature) > 0.0f ? RAW_INPUT(in::kTestTemperature) / 100.0f : 0.9f;
    share = std::fmin(share, 1.0f);
    ZARR21(b) = ZARR17(b) * share;
}

// 3.1 ASME B16.5 dimensions for the side's class, or the flange's own class
// where one is given; without a diameter, the nozzle's bore and wall give it.
Dimensions asme_dimensions(int f, int z, int s, float d) {
    Dimensions x;
    float cls = side_class(s);
    if (ZDIMI(f) > 0.0f) {
        cls = ZDIMI(f);
        ZDIMF(f) = ZDIMI(f);
    }
    if (!(d > 0.0f) && ZARR17(z) > 0.0f && ZTKS(z) > 0.0f) d = ZARR17(z) + 2.0f * ZTKS(z);
    B_ANSFDM(cls, d, ZTYP(f), x.od, x.bolting1, x.bolting2, x.bolts, x.bolt, x.hub_length, x.thickness, x.hub,
             x.bore, x.gasket_od, x.further[0], x.further[1], x.further[2], x.widths[0], x.widths[1],
             x.widths[2]);
    return x;
}

// 3.1 DIN dimensions: a plate flange of type 51 where the plate-flange table
// handles it, else a welding-neck flange (both nozzle and flange become type
// 54). A found flange sets the side's DIN flag and raises the class of the
// side in ZDIMD of the flange, which becomes the side `s` from here on.
Dimensions din_dimensions(int f, int z, int& s, float T, float d) {
    // Every output slot starts empty, so no earlier flange's dimensions are
    // stored for this one.
    Dimensions x;
    const float nozzle_type = ZTYP(z);
    std::int64_t found = 0, handled = 0;
    float pn = 0.0f, temperature = T;
    const float sc = side_class(s), pressure = side_pressure(s);
    if (nozzle_type == 51.0f)
        B_DINPN(sc, d, x.od, x.bolting1, x.bolts, x.bolt, x.thickness, x.hub_length, x.hub, x.bore, x.gasket_od,
                x.din_gasket, found, pressure, temperature, pn, ZMAT(f), handled);
    if (handled == 0) {
        ZTYP(z) = 54.0f;
        ZTYP(f) = 54.0f;
        x = Dimensions{};
        temperature = T;
        B_DINDIM(sc, d, x.od, x.bolting1, x.bolts, x.bolt, x.thickness, x.hub_length, x.hub, x.bore, x.gasket_od,
                 x.din_gasket, found, pressure, temperature, pn, ZMAT(f));
        x.din_welding_neck = true;
    }
    RUN_CONTROL(rc::kDinResultFlag + s) = 0.0f;
    if (found == 1) {
        x.din = true;
        ZDIMJ(slot::kShellSide + s) = 4.0f;
        RUN_CONTROL(rc::kDinResultFlag + s) = x.din_welding_neck ? 2.0f : 1.0f;
        ZDIMF(f) = pn;
        s = whole_int(ZDIMD(f));
        if (side_class(s) < pn) side_class(s) = pn;
    }
    return x;
}

// 3.2 The gasket material: the first body-flange gasket of the side, else
// the design code's default gasket of the body flanges (1320, the
// spiral-wound gasket of the ASME set; 2320, 3307 in the other sets), which
// also stands in for gaskets 327-329.
void gasket_material(int g, int s, std::int64_t code) {
    float& gasket = ZMAT(g);
    if (!(gasket > 0.0f)) {
        const int shell[] = {31, 32, 33, 34, 35, 36};
        const int tube[] = {35, 36, 31, 32, 33, 34};
        for (int c : (s == 0 ? shell : tube))
            if (ZMAT(c) > 0.0f) {
                gasket = ZMAT(c);
                break;
            }
    }
    const float default_gasket = code == 2 ? 2320.0f : (code == 3 ? 3307.0f : 1320.0f);
    if (!(gasket > 0.0f)) gasket = default_gasket;
    if (gasket >= 327.0f && gasket <= 329.0f) gasket = default_gasket;
}

// 3.3 The gasket's width by its kind (a DIN table's own gasket width wins)
// and, with a flange found, its thickness.
void gasket_width(int g, const Dimensions& x) {
    const float& gasket = ZMAT(g);
    float kind = 0.0f;
    if (gasket > 300.0f) {
        float t = 0.0f;
        B_MATPRP(prop::kSecondBlock, gasket, t, 0.0f, 0.0f);
        if (x.od > 0.0f) ZTKS(g) = MATERIAL_RESULT.words(3);
        kind = MATERIAL_RESULT.words(6);
    }
    const int k = (kind == 2.0f || kind == 3.0f) ? whole_int(kind) : 1;
    ZDIMA(g) = x.widths[k - 1];
    if (x.din && x.din_gasket > 0.0f) ZDIMA(g) = x.din_gasket;
}

// 3.4 The dimensions into the words of gasket, bolting and flange.
void store_dimensions(int f, int b, int g, const Dimensions& x) {
    ZOD(g) = x.gasket_od;
    ZNO(b) = x.bolts;
    ZDIMA(b) = x.bolting1;
    ZDIMB(b) = x.bolting2;
    ZOD(b) = x.bolt;
    ZOD(f) = x.od;
    ZTKS(f) = x.thickness;
    ZARR19(f) = x.hub_length;
    ZDIMC(f) = (x.din && x.din_welding_neck) ? x.hub_length : x.hub_length - x.thickness;
    ZDIMA(f) = x.bore;
}

// 3.5 A flange whose neck is the nozzle (types 55-57) gives the nozzle its
// outside diameter, wall and neck length.
void neck_is_nozzle(int f, int z, const Dimensions& x) {
    if (!(ZTYP(f) >= 55.0f && ZTYP(f) <= 57.0f)) return;
    ZDIMC(f) = 0.0f;
    if (x.hub > 0.0f) ZOD(z) = x.hub;
    if (x.bore > 0.0f) ZTKS(z) = (ZOD(z) - x.bore) / 2.0f;
    else B_MESSAG(msg::kFlangeNeckWithoutBore, msg::kWarning, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    if (!(ZDIMG(z) > 0.0f)) ZDIMG(z) = x.hub_length - x.thickness;
    if (ZARR21(z) > 0.0f) ZTKS(z) = ZARR21(z);
}

// 3. The standard dimensions of flange n, its bolting and gasket (steps
// 3.1-3.5); returns the side, which a DIN flange may change.
int standard_dimensions(int n, int s, float T, std::int64_t code, int standard) {
    const int f = 80 + n, z = 60 + n, b = 130 + n, g = 170 + n;
    if (!(ZDIMF(f) > 0.0f)) ZDIMF(f) = side_class(s);
    ZDIMB(f) = ZOD(z);
    float d = ZOD(z);
    if (RAW_INPUT(614 + n) > 0.0f) d = RAW_INPUT(614 + n);
    const float nozzle_type = ZTYP(z);
    const Dimensions x = standard == kStandardAsme || (nozzle_type >= 55.0f && nozzle_type <= 57.0f)
                             ? asme_dimensions(f, z, s, d)
                             : din_dimensions(f, z, s, T, d);
    gasket_material(g, s, code);
    gasket_width(g, x);
    store_dimensions(f, b, g, x);
    neck_is_nozzle(f, z, x);
    return s;
}

// The ratings after the external loads' reduction, at the design and the
// cold temperature.
struct Ratings {
    float design = 0.0f, cold = 0.0f;
};

// 5. The class ratings at the design and the cold temperature, reduced for
// the nozzle's external loads; a DIN flange has none.
Ratings reduced_ratings(int n, int f, int z, float T, float cold, int standard) {
    float R1 = 0.0f, R2 = 0.0f, R3 = 0.0f, R4 = 0.0f, equivalent = 0.0f;
    if (standard != kStandardDin) {
        float cls = ZDIMF(f);
        B_ANSCLS(T, R1, ZMAT(f), cls);
        if (!(ZDIMF(f) > 0.0f)) R1 = 0.0f;  // a class search at zero pressure rates nothing
        ZDIMF(f) = cls;
        B_ANSCLS(cold, R3, ZMAT(f), cls);
        const float nozzle = static_cast<float>(z);
        B_ANSIFL(nozzle, R1, R2, R3, R4, equivalent);
        ZARR24(cmw::kNozzleWords + n) = equivalent;
    }
    return {R2, R4};
}

// The second pass over flange n runs these steps, in this order:
//   1    the side's pressure and temperature, the design code and standard
//   2    bolting_yield          the bolting's yield strength and usable share
//   3    standard_dimensions    (with a class, or under the DIN codes)
//          3.1  asme_dimensions or din_dimensions
//          3.2  gasket_material
//          3.3  gasket_width
//          3.4  store_dimensions
//          3.5  neck_is_nozzle
//   4    the cold temperature: the side's test temperature
//   5    reduced_ratings        class ratings less the external loads
//   6-7  the MAWP of flange and bolting
void pass2(int n) {
    const int f = 80 + n, z = 60 + n, b = 130 + n;
    CURRENT_COMPONENT() = static_cast<float>(f);
    if (!standard_flange(f)) return;
    // 1.
    int s = side_of(z);
    ZARR16(f) = side_pressure(s);
    const float T = side_temperature(s);
    const auto code = whole_int(DESIGN_CODE());
    const int standard = whole_int(ZDIMJ(f));
    // 2.
    bolting_yield(b);
    // 3.
    if (ZDIMF(f) > 0.0f || code == 3 || code == 4 || RAW_INPUT(in::kNozzleFlangeStandard) == 3.0f)
        s = standard_dimensions(n, s, T, code, standard);
    // 4.
    const float cold = side_test_temperature(s == 0 ? slot::kShellSide : slot::kTubeSide);
    // 5.
    const Ratings R = reduced_ratings(n, f, z, T, cold, standard);
    // 6-7.
    MAWP(static_cast<float>(f), T, allowable(ZMAT(f), T), R.design, cold, allowable(ZMAT(f), cold), R.cold);
    CURRENT_COMPONENT() = static_cast<float>(b);
    MAWP(static_cast<float>(b), T, allowable(ZMAT(b), T), R.design, cold, allowable(ZMAT(b), cold), R.cold);
    // The bolting has no rule of its own here: it holds its flange's rating.
    if (b >= 1 && b <= 200) MAWP_RATING.rated_with(b) = f;
}

}  // namespace

void B_ANSI() {
    send_trace(1, " B_ANSI - ANSI flanges - component: " +
                      std::to_string(whole_number(CURRENT_COMPONENT())));
    for (int n = 1; n <= 10; ++n) pass1(n);
    for (int n = 1; n <= 10; ++n) pass2(n);
}
