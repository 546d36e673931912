#include "pressure_parts/kettle_knuckle.h"

#include <cmath>

#include "common/run_control.h"
#include "common/run_reset.h"
#include "services/message_recorder.h"
#include "pressure_parts/kettle_pages.h"

KettleKnuckleData KETTLE_KNUCKLE_DATA;
static const RunReset reset_kettle_knuckle{[] { KETTLE_KNUCKLE_DATA = {}; }};

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kK = kKnuckleDecayFactor;

// The geometry the equations can take.
bool analysable(const KettleKnuckleData& d) {
    return d.t_k > 0.0f && d.t_L > 0.0f && d.t_c > 0.0f && d.R_L > 0.0f && d.alpha < 90.0f;
}

// P_e for the two signs of the moment term at a station of radius R and
// angle theta.
void equivalent_pressures(const KettleKnuckleData& d, float P, KnuckleStation& st) {
    const float c = std::cos(st.theta);
    const float force = d.F_L / (kPi * st.radius * st.radius * c * c);
    const float moment = 2.0f * d.M_L / (kPi * st.radius * st.radius * st.radius * c * c * c);
    st.equivalent_pressure(1) = P + force + moment;
    st.equivalent_pressure(2) = P + force - moment;
}

void calculate() {
    KettleKnuckleData& d = KETTLE_KNUCKLE_DATA;
    d.stations = {};
    if (!analysable(d)) {
        d.alpha_r = d.three_t_k = d.rho = d.arc = d.R_e = d.decay = d.R_m = 0.0f;
        d.long_knuckle = false;
        CURRENT_COMPONENT() = 126.0f;
        B_MESSAG(msg::kKettleJunctionSkipped, msg::kWarning, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
        return;
    }
    // 1-6.
    d.alpha_r = d.alpha * kPi / 180.0f;
    d.three_t_k = 3.0f * (d.t_k + d.corrosion);  // both shown without the allowance
    d.rho = d.R_i > 0.0f ? d.knuckle_input / d.R_i : 0.0f;
    d.arc = d.alpha_r * d.r_k;
    d.R_e = (d.R_L - d.r_k) * std::sqrt(std::tan(d.alpha_r) / d.alpha_r) + d.r_k;
    d.decay = 2.0f * kK * std::sqrt(d.R_e * d.t_k);
    d.R_m = (d.R_L - d.r_k) / std::cos(d.alpha_r) + d.r_k;
    d.long_knuckle = !(d.arc < d.decay);

    // 7.
    const float root_L = std::sqrt(d.R_L * d.t_L);
    for (int i = 1; i <= 2; ++i) {
        const float P = d.P(i);
        if (!d.long_knuckle) {
            KnuckleStation& st = d.stations(i, 1);
            st.phi = d.alpha_r;
            st.radius = d.R_e;
            st.theta = d.alpha_r / 2.0f;
            equivalent_pressures(d, P, st);
            const float root_m = std::sqrt(d.R_m * d.t_c);
            for (int j = 1; j <= 2; ++j) {
                const float Pe = st.equivalent_pressure(j);
                st.hoop(j) = (P * kK * (d.R_L * root_L + d.R_m * root_m) +
                              d.alpha_r * (P * st.radius * d.r_k - 0.5f * Pe * st.radius * st.radius)) /
                             (kK * (d.t_L * root_L + d.t_c * root_m) + d.alpha_r * d.t_k * d.r_k);
                st.meridional(j) = Pe * st.radius / (2.0f * d.t_k);
            }
            continue;
        }
        KnuckleStation& s1 = d.stations(i, 1);
        s1.phi = kK / d.r_k * std::sqrt(d.R_L * d.t_k);
        s1.radius = (d.R_L - d.r_k) * std::sqrt(std::tan(s1.phi) / s1.phi) + d.r_k;
        s1.theta = s1.phi / 2.0f;
        KnuckleStation& s2 = d.stations(i, 2);
        s2.phi = d.alpha_r - kK / d.r_k * std::sqrt(d.R_m * d.t_k);
        s2.radius = (d.R_L - d.r_k) * std::sqrt((std::tan(d.alpha_r) - std::tan(s2.phi)) / (d.alpha_r - s2.phi)) +
                    d.r_k;
        s2.theta = (d.alpha_r + s2.phi) / 4.0f;
        for (KnuckleStation* st : {&s1, &s2}) {
            equivalent_pressures(d, P, *st);
            for (int j = 1; j <= 2; ++j) {
                const float Pe = st->equivalent_pressure(j);
                st->hoop(j) = (P * d.R_L * kK * root_L +
                               st->phi * (P * st->radius * d.r_k - 0.5f * Pe * st->radius * st->radius)) /
                              (kK * (d.t_L * root_L + d.t_k * std::sqrt(st->radius * d.t_k)));
                st->meridional(j) = Pe * st->radius / (2.0f * d.t_k);
            }
        }
    }

    // Membrane stresses above the shell's allowable stress (a stress that is
    // not a number counts as over): the largest ratio and its case.
    float worst = 0.0f;
    int worst_case = 0;
    bool over = false;
    for (int i = 1; i <= 2; ++i)
        for (int n = 1; n <= (d.long_knuckle ? 2 : 1); ++n)
            for (int j = 1; j <= 2; ++j)
                for (float stress : {d.stations(i, n).hoop(j), d.stations(i, n).meridional(j)}) {
                    if (!std::isfinite(stress)) {
                        over = true;
                        if (worst_case == 0) worst_case = i;
                    } else if (std::fabs(stress) > d.S) {
                        over = true;
                        const float ratio = d.S > 0.0f ? std::fabs(stress) / d.S : 0.0f;
                        if (ratio > worst) worst = ratio, worst_case = i;
                    }
                }
    if (over) {
        CURRENT_COMPONENT() = 126.0f;
        B_MESSAG(msg::kKettleKnuckleStress, msg::kWarning, 0, 0, 0, worst, static_cast<float>(worst_case), 0.0f,
                 0.0f);
    }
}

void station_page(KettlePage& page, const FixedText<3>& action, float P, const KnuckleStation& st) {
    const KettleKnuckleData& d = KETTLE_KNUCKLE_DATA;
    page.bind("P").value_unit("E00A2200", P, "D00L48");
    page.values_unit("E00A8100", "D00L01", {{"R_m", d.R_m}, {"R_e", st.radius}});
    page.values_unit("E00A2200", "D00L48",
                    {{"P_e1", st.equivalent_pressure(1)},
                     {"P_e2", st.equivalent_pressure(2)},
                     {"sigma_th,1", st.hoop(1)},
                     {"sigma_th,2", st.hoop(2)},
                     {"S", d.S},
                     {"sigma_s,1", st.meridional(1)},
                     {"sigma_s,2", st.meridional(2)},
                     {"S", d.S}});
    page.show(action, "B_NP0071");
}

void report(const FixedText<3>& action, const FixedText<24>& title) {
    const KettleKnuckleData& d = KETTLE_KNUCKLE_DATA;
    KettlePage page;
    page.bind("title").title(title);
    page.values_unit("E00A8100", "D00L01", {{"t_k", d.t_k}, {"t_L", d.t_L}, {"r_k", d.r_k}, {"3t_k", d.three_t_k}});
    page.bind("r_k/R_i").value("E00L4400", d.rho);
    page.bind("alpha").value("E00L3300", d.alpha);
    page.show(action, "B_NP0069");

    page.bind("F_L").value_unit("E00A0200", d.F_L, "D00L55");
    page.bind("M_L").value_unit("E00A0200", d.M_L, "D00L32");
    page.bind("k").value("E00L3300", kK);
    page.bind("alpha_r").value("E00L4400", d.alpha_r);
    page.values_unit("E00A8100", "D00L01",
                    {{"R_L-r_k", d.R_L - d.r_k}, {"r_k", d.r_k}, {"R_L", d.R_L}, {"t_k", d.t_k}, {"a_k", d.arc},
                     {"d", d.decay}});
    page.show(action, "B_NP0070");

    // A long knuckle: one page per station and case, the station's radius in
    // place of the effective one.
    for (int i = 1; i <= 2; ++i)
        for (int n = 1; n <= (d.long_knuckle ? 2 : 1); ++n) station_page(page, action, d.P(i), d.stations(i, n));
}

}  // namespace

void B_KETKNU(FixedText<3>& action, FixedText<24>& title, std::int64_t& mode) {
    if (mode == 1) calculate();
    else if (mode == 2) report(action, title);
}
