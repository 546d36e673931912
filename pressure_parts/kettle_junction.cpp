/*
 * Analyses the two cone-to-cylinder junctions of the kettle reducer and writes the report pages,
 * with KETTLE_JUNCTION_STATE carrying all data between the steps. B_KETJNC refreshes the inputs on
 * every call, then calculates, reports or hands over to the knuckle variant. The calculation goes
 * from line loads through B_KETCOF's coefficients to forces and stresses for each pressure case,
 * end, side and load sign, and warns where a limit is exceeded. The report only reads what is
 * stored, so a calculating call has to come before it.
 */
#include "pressure_parts/kettle_junction.h"

#include <cmath>
#include <string>

#include "common/component_master.h"
#include "common/pressure_units.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "services/message_recorder.h"
#include "materials/material_records.h"
#include "pressure_parts/kettle_knuckle.h"
#include "pressure_parts/kettle_pages.h"

KettleJunctionState KETTLE_JUNCTION_STATE;
// Assigning a fresh state also drops the analysed flag, so after a reset neither results nor the
// request for pages carry over.
static const RunReset reset_kettle_junction{[] { KETTLE_JUNCTION_STATE = {}; }};

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kDegree = kPi / 180.0f;
constexpr int kReducer = 126, kKettle = 127, kShell = 1;


// The reducer's end diameters: its own, else those of the cylinders it joins.
float large_end_diameter() {
    if (ZDIMH(kReducer) > 0.0f) return ZDIMH(kReducer);
    if (ZDIME(kKettle) > 0.0f) return ZDIME(kKettle);
    return ZOD(kKettle) - 2.0f * ZTKS(kKettle);
}
float small_end_diameter() {
    if (ZDIMD(kReducer) > 0.0f) return ZDIMD(kReducer);
    if (ZDIMH(kShell) > 0.0f) return ZDIMH(kShell);
    return ZOD(kShell) - 2.0f * ZTKS(kShell);
}

// Step 1 of every call: the corroded geometry, pressures, materials, loads.
void prepare() {
    KettleJunctionState& s = KETTLE_JUNCTION_STATE;
    // The reducer's allowance is taken off all three walls, including the kettle and shell
    // cylinders.
    const float c = ZDIME(kReducer);
    s.t_c = ZTKS(kReducer) - c;
    s.t_L = ZTKS(kKettle) - c;
    s.t_s = ZTKS(kShell) - c;
    // Corrosion on the inside widens the bore, so the radius grows by the same c that the wall
    // loses. An outside diameter of 1000 with a 10 wall gives an inside radius of 490, and c = 3
    // makes it 493.
    s.R_L = large_end_diameter() / 2.0f + c;
    s.R_s = small_end_diameter() / 2.0f + c;
    // Flatter cones are treated as 10 degrees, and so is an angle left at 0.
    s.alpha = std::fmax(ZDIMG(kReducer), 10.0f);
    const CylinderMaterials& shell = MATERIAL_RECORDS.cylinders(1);
    s.nu_shell = shell.poisson == 0.0f ? 0.3f : shell.poisson;
    s.nu_cone = MATERIAL_RECORDS.reducer.poisson;
    const float to_stress = side_pressure_to_stress_unit();
    // Pressures are converted to the stress unit here, so that P * R / t can be compared directly
    // with the allowable stresses.
    s.P(1) = SS_DESIGN_PRESSURE() * to_stress;
    // The vacuum case presses inwards (none under the test-pressure option,
    // which clears the external pressure).
    s.P(2) = -std::fabs(SS_EXTERNAL_PRESSURE()) * to_stress;
    s.S_shell = shell.allowable;
    s.S_cone = MATERIAL_RECORDS.reducer.allowable;
    s.limit_shell = 3.0f * s.S_shell;
    s.limit_cone = 3.0f * s.S_cone;
    s.F_L = RAW_INPUT(in::kConeLargeEndForce);
    s.M_L = RAW_INPUT(in::kConeLargeEndMoment);
    s.F_s = RAW_INPUT(in::kConeSmallEndForce);
    s.M_s = RAW_INPUT(in::kConeSmallEndMoment);
}

// The geometry the equations can take: corroded walls and radii above 0, an
// angle below 90 degrees.
bool analysable() {
    const KettleJunctionState& s = KETTLE_JUNCTION_STATE;
    // A value that is not a number fails these comparisons too, so it counts as not analysable. At
    // 90 degrees the cosine used as a divisor for the cone radius would vanish.
    return s.t_c > 0.0f && s.t_L > 0.0f && s.t_s > 0.0f && s.R_L > 0.0f && s.R_s > 0.0f && s.alpha < 90.0f;
}

// Everything the calculation writes, back to 0.
void clear_results() {
    // The prepared inputs and the analysed flag stay as they are; only calculated values are
    // cleared, so a later report cannot show figures from an earlier geometry.
    KettleJunctionState& s = KETTLE_JUNCTION_STATE;
    s.L_min = s.L_c = s.RL_tL = s.tc_tL = s.Rs_ts = s.tc_ts = 0.0f;
    s.f_L = {};
    s.f_s = {};
    s.n_L = s.H_L = s.B_L = s.n_s = s.H_s = s.B_s = 0.0f;
    s.constants = {};
    s.k = {};
    s.sides = {};
}

// Turns forces and moments per unit length into membrane and surface stresses; the caller must
// have set meridional, hoop, moment and a nonzero bending_factor. With t = 10, a meridional force
// of 500 gives 50 and a moment of 1000 gives 6 * 1000 / 100 = 60, so the surfaces see 110 and -10.
// Hoop bending is the same bending times nu, here 18 for nu = 0.3.
void stresses(JunctionSide& d, float t, float nu) {
    d.sm = d.meridional / t;
    d.sb = 6.0f * d.moment / (t * t * d.bending_factor);
    d.sm_plus = d.sm + d.sb;
    d.sm_minus = d.sm - d.sb;
    d.tm = d.hoop / t;
    d.tb = 6.0f * nu * d.moment / (t * t * d.bending_factor);
    d.tm_plus = d.tm + d.tb;
    d.tm_minus = d.tm - d.tb;
}

// One end (cylinder side, then cone side) for one case and sign.
void junction_end(int i, int end, int j) {
    KettleJunctionState& s = KETTLE_JUNCTION_STATE;
    const bool large = end == kj::kLarge;
    const float P = s.P(i);
    const float t = large ? s.t_L : s.t_s;
    const float R = large ? s.R_L : s.R_s;
    const float f = large ? s.f_L(j) : s.f_s(j);
    const float nu = s.nu_shell;

    JunctionSide& y = s.side(i, end, kj::kCylinder, j);
    y.pressure_moment = P * t * t * s.coefficient(end, kj::kMP);
    y.line_moment = f * t * s.coefficient(end, kj::kMX);
    y.moment = y.pressure_moment + y.line_moment;
    y.pressure_shear = P * t * s.coefficient(end, kj::kQP);
    y.line_shear = f * s.coefficient(end, kj::kQX);
    y.shear = y.pressure_shear + y.line_shear;
    // Half of P * R is the end thrust of the pressure per unit of circumference, and the line load
    // adds to it: P = 1, R = 500 and f = 20 give 270.
    y.meridional = P * R / 2.0f + f;
    // beta is a reciprocal length that sets how fast the edge effect dies out along the wall. For
    // R = 500, t = 10 and nu = 0.3 it is about 0.0182, and a thinner wall makes it larger.
    y.beta = std::pow(3.0f * (1.0f - nu * nu) / (R * R * t * t), 0.25f);
    // The shear enters the hoop force with opposite signs at the two ends; the cone side below
    // uses the reverse of this choice.
    const float Q = large ? y.shear : -y.shear;
    y.hoop = P * R + 2.0f * y.beta * R * (Q - y.beta * y.moment);
    y.bending_factor = 1.0f;
    stresses(y, t, nu);

    const float cos_a = std::cos(s.alpha * kDegree), sin_a = std::sin(s.alpha * kDegree);
    JunctionSide& k = s.side(i, end, kj::kCone, j);
    // The cone's radius of curvature is measured normal to its wall, so R = 500 at 30 degrees
    // becomes about 577.
    k.cone_radius = R / cos_a;
    k.beta = std::pow(3.0f * (1.0f - s.nu_cone * s.nu_cone) / (k.cone_radius * k.cone_radius * s.t_c * s.t_c), 0.25f);
    k.pressure_moment = y.pressure_moment;
    k.line_moment = y.line_moment;
    // Both sides share one moment at the joint, so the cone takes over the cylinder's values
    // unchanged.
    k.moment = y.moment;
    // The cylinder's shear and meridional force are turned through alpha into the cone's own
    // directions. At 30 degrees a shear of 10 and a meridional force of 270 become about 143.7 and
    // 228.8, so a steep cone picks up much of the axial load as shear.
    k.shear = y.shear * cos_a + y.meridional * sin_a;
    k.meridional = y.meridional * cos_a - y.shear * sin_a;
    const float Qc = large ? -k.shear : k.shear;
    k.hoop = P * R / cos_a + 2.0f * k.beta * k.cone_radius * (Qc - k.beta * k.moment);
    k.bending_factor = 1.0f;
    stresses(k, s.t_c, s.nu_cone);
}

// The largest stress of one end and side over its limit (membrane 1.5 S,
// membrane plus bending 3 S) as a ratio, and its case; a stress that is not
// a number counts as over.
struct Overstress {
    float ratio = 0.0f;
    // 0 means that no case has been recorded yet.
    int pressure_case = 0;
    bool over = false;
};
// Searches both pressure cases and both load signs of one end and side for the worst excess.
// Bending alone is not tested, only membrane and its sum and difference with bending.
Overstress overstress(int end, int which) {
    KettleJunctionState& s = KETTLE_JUNCTION_STATE;
    const float S = which == kj::kCylinder ? s.S_shell : s.S_cone;
    Overstress worst;
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j) {
            const JunctionSide& d = s.side(i, end, which, j);
            const struct {
                float stress, limit;
            } checks[] = {{d.sm, 1.5f * S},        {d.tm, 1.5f * S},      {d.sm_plus, 3.0f * S},
                          {d.sm_minus, 3.0f * S},  {d.tm_plus, 3.0f * S}, {d.tm_minus, 3.0f * S}};
            for (const auto& c : checks) {
                if (!std::isfinite(c.stress)) {
                    worst.over = true;
                    // A stress that is not finite has no usable ratio, so it only flags the result
                    // and names its case if none is named; a finite excess found later replaces
                    // that case.
                    if (worst.pressure_case == 0) worst.pressure_case = i;
                    continue;
                }
                const float ratio = c.limit > 0.0f ? std::fabs(c.stress) / c.limit : 0.0f;
                // Only stresses above their limit compete, so ratio stays 0 when all pass. With S
                // = 100, a membrane stress of 180 against 150 gives 1.2; on a tie the earlier case
                // is kept.
                if (std::fabs(c.stress) > c.limit && ratio > worst.ratio) {
                    worst.over = true;
                    worst.ratio = ratio;
                    worst.pressure_case = i;
                }
            }
        }
    return worst;
}

void calculate() {
    KettleJunctionState& s = KETTLE_JUNCTION_STATE;
    // Geometry outside the formulas' range ends the calculation with a warning and zeroed results.
    // The component number is set just before the message, and B_KETJNC puts the former one back.
    if (!analysable()) {
        clear_results();
        CURRENT_COMPONENT() = static_cast<float>(kReducer);
        B_MESSAG(msg::kKettleJunctionSkipped, msg::kWarning, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
        return;
    }
    const float cos_a = std::cos(s.alpha * kDegree);
    // With R_L = 500, R_s = 300, t_c = 10 and alpha = 30 degrees the two terms are about 152 and
    // 82.4, so L_min is about 234. The report prints it next to the actual length L_c.
    s.L_min = 2.0f * std::sqrt(s.R_L * s.t_c / cos_a) + 1.4f * std::sqrt(s.R_s * s.t_c / cos_a);
    s.L_c = ZDIMA(kReducer);
    s.RL_tL = s.R_L / s.t_L;
    s.tc_tL = s.t_c / s.t_L;
    s.Rs_ts = s.R_s / s.t_s;
    s.tc_ts = s.t_c / s.t_s;

    // 1. Line loads, j = 1 with the moment term added, j = 2 subtracted.
    for (int j = 1; j <= 2; ++j) {
        const float sign = j == 1 ? 1.0f : -1.0f;
        // The axial force is spread over the circumference and the moment over pi * R squared,
        // giving the peak load on opposite sides of the shell. For R = 500, a force of 314159
        // gives 100 and a moment of 785398 gives 1, so the two signs yield 101 and 99.
        s.f_L(j) = s.F_L / (2.0f * kPi * s.R_L) + sign * s.M_L / (kPi * s.R_L * s.R_L);
        s.f_s(j) = s.F_s / (2.0f * kPi * s.R_s) + sign * s.M_s / (kPi * s.R_s * s.R_s);
    }
    // 2-3. Coefficient inputs and coefficients.
    const float tan_a = std::tan(s.alpha * kDegree);
    // These six values are what B_KETCOF reads, so they have to be stored before the call. H is
    // the root of radius over wall, about 7.07 for 500 / 10.
    s.n_L = s.tc_tL;
    s.H_L = std::sqrt(s.RL_tL);
    s.B_L = tan_a;
    s.n_s = s.tc_ts;
    s.H_s = std::sqrt(s.Rs_ts);
    s.B_s = tan_a;
    // Leaves the eight coefficients in the state, where junction_end picks them up for every
    // combination of case, end, side and sign.
    B_KETCOF();
    // 4.
    for (int i = 1; i <= 2; ++i)
        for (int end : {kj::kLarge, kj::kSmall})
            for (int j = 1; j <= 2; ++j) junction_end(i, end, j);

    // Stresses above their limits, per end and side.
    for (int end : {kj::kLarge, kj::kSmall})
        for (int which : {kj::kCylinder, kj::kCone}) {
            const Overstress o = overstress(end, which);
            if (!o.over) continue;
            // The two junctions have component numbers of their own, 183 for the large end and 184
            // for the small one, so each message is tied to its end.
            CURRENT_COMPONENT() = end == kj::kLarge ? 183.0f : 184.0f;
            B_MESSAG(which == kj::kCylinder ? msg::kKettleJunctionCylinderStress : msg::kKettleJunctionConeStress,
                     msg::kWarning, 0, 0, 0, o.ratio, static_cast<float>(o.pressure_case), 0.0f, 0.0f);
        }
}

// The names a forces page of the cylinder side and of the cone side gives
// the rows that differ between them.
struct ForcesNames {
    const char* beta;
    const char* moment;
    const char* shear;
    const char* meridional;
    const char* hoop;
};
constexpr ForcesNames kCylinderForces{"beta", "M", "Q", "N_s", "N_theta"};
constexpr ForcesNames kConeForces{"beta_c", "M_c", "Q_c", "N_c", "N_theta_c"};

// The stream of a page of one end, side and case: the forces and moments.
void forces_page(KettlePage& page, int i, int end, int which) {
    // Pressure terms do not depend on the sign of the line load, so they are printed once from the
    // first record; values that include the line load are printed as pairs for j = 1 and j = 2.
    KettleJunctionState& s = KETTLE_JUNCTION_STATE;
    const JunctionSide& a = s.side(i, end, which, 1);
    const JunctionSide& b = s.side(i, end, which, 2);
    const bool large = end == kj::kLarge;
    const bool cylinder = which == kj::kCylinder;
    const ForcesNames& names = cylinder ? kCylinderForces : kConeForces;
    // A row's value (or pair of values) and its unit labels, each under its
    // name; a per-length moment's unit is two labels ("N*m/mm").
    auto unit = [&](const std::string& name, bool per_length_moment, const char* label = "D00L37") {
        page.bind(name + "-unit");
        if (per_length_moment) {
            page.unit("D00L32");
            page.unit("D00L01");
        } else {
            page.unit(label);
        }
    };
    auto single = [&](const std::string& name, float v, bool per_length_moment, const char* label = "D00L37") {
        page.bind(name).value("E00L3300", v);
        unit(name, per_length_moment, label);
    };
    auto pair = [&](const std::string& name, float v1, float v2, bool per_length_moment = false) {
        page.bind(name);
        page.value("E00L2200", v1);
        page.value("E00L2200", v2);
        unit(name, per_length_moment);
    };
    if (cylinder) page.bind("P").value_unit("E00A1200", s.P(i), "D00L48");
    single("M_P", a.pressure_moment, true);
    // The cone record has no separate pressure or line shear, since only the turned total is
    // stored; its page shows the cone radius here and has no Q_X row.
    if (cylinder) single("Q_P", a.pressure_shear, false);
    else single("R_c", a.cone_radius, false, "D00L01");
    single(names.beta, a.beta, false, "D00L01");
    page.bind("K_pc").value("E00L3300", a.bending_factor);
    pair("f_j", large ? s.f_L(1) : s.f_s(1), large ? s.f_L(2) : s.f_s(2));
    pair("M_X", a.line_moment, b.line_moment, true);
    pair(names.moment, a.moment, b.moment, true);
    if (cylinder) pair("Q_X", a.line_shear, b.line_shear);
    pair(names.shear, a.shear, b.shear);
    pair(names.meridional, a.meridional, b.meridional);
    pair(names.hoop, a.hoop, b.hoop);
}

// The stresses of one end, side and case beside their limits.
void stress_page(KettlePage& page, int i, int end, int which) {
    KettleJunctionState& s = KETTLE_JUNCTION_STATE;
    const JunctionSide& a = s.side(i, end, which, 1);
    const JunctionSide& b = s.side(i, end, which, 2);
    const float S = which == kj::kCylinder ? s.S_shell : s.S_cone;
    page.bind("unit").unit("D00L48");
    auto row = [&](const std::string& name, float v1, float v2) {
        page.bind(name);
        page.value("E00L0200", v1);
        page.value("E00L0200", v2);
    };
    auto limit = [&](const std::string& name, float v) { page.bind(name + "-allow").value("E00L0200", v); };
    // One direction's stresses: membrane (against 1.5 S), bending, and
    // membrane plus and minus bending (against 3 S), under the names of the
    // direction's rows.
    using Stress = float JunctionSide::*;
    struct Rows {
        const char* membrane;
        const char* bending;
        const char* plus;
        const char* minus;
    };
    // The member pointers let one routine print meridional and hoop stresses, reading the same
    // field from both sign records. The bending row gets no limit because bending is judged only
    // together with membrane.
    auto direction = [&](const Rows& rows, Stress membrane, Stress bending, Stress plus, Stress minus) {
        row(rows.membrane, a.*membrane, b.*membrane);
        limit(rows.membrane, 1.5f * S);
        row(rows.bending, a.*bending, b.*bending);
        row(rows.plus, a.*plus, b.*plus);
        limit(rows.plus, 3.0f * S);
        row(rows.minus, a.*minus, b.*minus);
        limit(rows.minus, 3.0f * S);
    };
    direction({"sigma_sm", "sigma_sb", "sm+sb", "sm-sb"}, &JunctionSide::sm, &JunctionSide::sb,
              &JunctionSide::sm_plus, &JunctionSide::sm_minus);
    direction({"sigma_thm", "sigma_thb", "thm+thb", "thm-thb"}, &JunctionSide::tm, &JunctionSide::tb,
              &JunctionSide::tm_plus, &JunctionSide::tm_minus);
}

// The interpolated constants of one end, row by row.
void constants_page(KettlePage& page, int end) {
    static constexpr const char* kColumns[] = {"k_MP", "k_QP", "k_MX", "k_QX"};
    for (int r = 1; r <= 11; ++r) {
        page.bind("r").value("E00L0000", static_cast<float>(r));
        // kj::column moves the small end's coefficients four columns on, so k_MP is column 1 for
        // the large end and column 5 for the small end.
        for (int c = kj::kMP; c <= kj::kQX; ++c)
            page.bind(kColumns[c - kj::kMP]).value("E00L4400", KETTLE_JUNCTION_STATE.constants(r, kj::column(end, c)));
    }
}

// An end's loads at the junction: the axial force, the radius, the moment
// and the two line forces, named with the end's subscript ("L", "s").
void end_loads(KettlePage& page, const std::string& x, float F, float R, float M, float f1, float f2) {
    // The subscript builds the field names: "L" gives F_L, R_L, M_L, "f_L,1" and "f_L,2".
    page.bind("F_" + x).value_unit("E00A0200", F, "D00L55");
    page.bind("R_" + x).value_unit("E00A8100", R, "D00L01");
    page.bind("M_" + x).value_unit("E00A0200", M, "D00L32");
    page.bind("f_" + x + ",1").value_unit("E00A2200", f1, "D00L37");
    page.bind("f_" + x + ",2").value_unit("E00A2200", f2, "D00L37");
}

// An end's coefficients MP, QP and MX (QX follows where the page has room).
void moment_coefficients(KettlePage& page, int end) {
    KettleJunctionState& s = KETTLE_JUNCTION_STATE;
    page.bind("k_MP").value_unit("E00A3300", s.coefficient(end, kj::kMP), "D00L32");
    page.bind("k_QP").value_unit("E00A3300", s.coefficient(end, kj::kQP), "D00L55");
    page.bind("k_MX").value_unit("E00A3300", s.coefficient(end, kj::kMX), "D00L32");
}

// Writes the pages in fixed order from stored results and calculates nothing. Each show call comes
// after the binds that belong to its page, so a new value must be bound before the matching show.
void report(const FixedText<3>& action, const FixedText<24>& title) {
    KettleJunctionState& s = KETTLE_JUNCTION_STATE;
    KettlePage page;
    page.bind("title").title(title);
    page.values_unit("E00A8100", "D00L01",
                     {{"R_L", s.R_L}, {"R_s", s.R_s}, {"t_L", s.t_L}, {"t_c", s.t_c}, {"L_min", s.L_min},
                      {"L_c", s.L_c}});
    page.values("E00L3300", {{"R_L/t_L", s.RL_tL}, {"t_c/t_L", s.tc_tL}, {"alpha", s.alpha}});
    page.show(action, "B_NP0052");

    end_loads(page, "L", s.F_L, s.R_L, s.M_L, s.f_L(1), s.f_L(2));
    page.values("E00L3300", {{"n_L", s.n_L}, {"H_L", s.H_L}, {"B_L", s.B_L}});
    page.show(action, "B_NP0053");

    constants_page(page, kj::kLarge);
    page.show(action, "B_NP0054");

    moment_coefficients(page, kj::kLarge);
    page.bind("k_QX").value_unit("E00A3300", s.coefficient(kj::kLarge, kj::kQX), "D00L55");
    page.show(action, "B_NP0055");

    // The four pages of an end are written for the design pressure first and then again for the
    // vacuum, under the same form names.
    auto end_pages = [&](int end, const char* forces_cyl, const char* stress_cyl, const char* forces_cone,
                         const char* stress_cone) {
        for (int i = 1; i <= 2; ++i) {
            forces_page(page, i, end, kj::kCylinder);
            page.show(action, forces_cyl);
            stress_page(page, i, end, kj::kCylinder);
            page.show(action, stress_cyl);
            forces_page(page, i, end, kj::kCone);
            page.show(action, forces_cone);
            stress_page(page, i, end, kj::kCone);
            page.show(action, stress_cone);
        }
    };
    end_pages(kj::kLarge, "B_NP0056", "B_NP0057", "B_NP0058", "B_NP0059");

    page.values("E00L3300", {{"R_s/t_s", s.Rs_ts}, {"t_c/t_s", s.tc_ts}, {"alpha", s.alpha}});
    end_loads(page, "s", s.F_s, s.R_s, s.M_s, s.f_s(1), s.f_s(2));
    page.show(action, "B_NP0060");

    page.values("E00L3300", {{"n_s", s.n_s}, {"H_s", s.H_s}, {"B_s", s.B_s}});
    page.show(action, "B_NP0061");

    constants_page(page, kj::kSmall);
    page.show(action, "B_NP0062");

    moment_coefficients(page, kj::kSmall);
    page.show(action, "B_NP0063");
    // Here k_QX goes on a page of its own, whereas the large end binds it before showing its other
    // three coefficients.
    page.bind("k_QX").value_unit("E00A3300", s.coefficient(kj::kSmall, kj::kQX), "D00L55");
    page.show(action, "B_NP0064");

    end_pages(kj::kSmall, "B_NP0065", "B_NP0066", "B_NP0067", "B_NP0068");
}

// The knuckle variant's inputs.
void prepare_knuckle() {
    // Copies from the state, so prepare() must have run in the same call.
    const KettleJunctionState& s = KETTLE_JUNCTION_STATE;
    KettleKnuckleData& k = KETTLE_KNUCKLE_DATA;
    const float c = ZDIME(kReducer);
    k.alpha = s.alpha;
    // The knuckle's corroded wall, as every other wall here.
    k.t_k = ZTKS(kReducer) - c;
    k.corrosion = c;
    k.knuckle_input = RAW_INPUT(in::kLargeEndKnuckleRadius);
    // The knuckle's inside radius grows with corrosion like the other radii, while knuckle_input
    // and R_i keep the uncorroded values.
    k.r_k = RAW_INPUT(in::kLargeEndKnuckleRadius) + c;
    k.R_i = large_end_diameter() / 2.0f;
    k.R_L = s.R_L;
    k.t_L = s.t_L;
    k.t_c = s.t_c;
    k.F_L = s.F_L;
    k.M_L = s.M_L;
    k.P = s.P;
    k.S = s.S_shell;
}

}  // namespace

void B_KETJNC(FixedText<3>& action, FixedText<24>& title, std::int64_t& mode) {
    // The calculation changes the current component for its messages, so the caller's value is
    // kept and restored at the end.
    const float kept_component = CURRENT_COMPONENT();
    // Set before the branches, so the flag also holds when the knuckle variant takes over or the
    // geometry is rejected.
    if (mode == 1) KETTLE_JUNCTION_STATE.analysed = true;
    prepare();
    // A radius at either end is enough, and the handover applies in every mode, with mode passed
    // on for B_KETKNU; the sharp-corner calculation and report are then not run.
    if (RAW_INPUT(in::kLargeEndKnuckleRadius) > 0.0f || RAW_INPUT(in::kSmallEndKnuckleRadius) > 0.0f) {
        prepare_knuckle();
        B_KETKNU(action, title, mode);
    } else if (mode == 1) {
        calculate();
    } else if (mode == 2) {
        report(action, title);
    }
    CURRENT_COMPONENT() = kept_component;
}
