// The kettle reducer's two cone-to-cylinder junctions as discontinuities
// (ASME VIII-2 4.3.11): junction moments and shears from curve-fitted
// coefficients, the membrane and bending stresses on the cylinder and cone
// side of each end, for the design pressure and the vacuum; with a knuckle
// at the large end the knuckle variant (4.3.12) instead.
#pragma once

#include <cstdint>

#include "common/fixed_array.h"
#include "common/fixed_text.h"

namespace kj {
constexpr int kLarge = 1, kSmall = 2;         // ends
constexpr int kCylinder = 1, kCone = 2;       // sides
// Columns of the coefficient sets: k_MP, k_QP, k_MX, k_QX of the large end,
// then of the small end.
constexpr int kMP = 1, kQP = 2, kMX = 3, kQX = 4;
inline int column(int end, int coefficient) { return 4 * (end - 1) + coefficient; }
}  // namespace kj

// One side of one end for one pressure case and line-load sign.
struct JunctionSide {
    float pressure_moment = 0, line_moment = 0, moment = 0;  // M_P, M_X, M (cone: M_c)
    float pressure_shear = 0, line_shear = 0, shear = 0;     // Q_P, Q_X, Q (cone: Q_c)
    float meridional = 0;                                    // N_s (cone: N_c)
    float hoop = 0;                                          // N_theta
    float beta = 0;
    float bending_factor = 0;                                // K_pc
    float cone_radius = 0;                                   // R_c (cone side)
    float sm = 0, sb = 0, sm_plus = 0, sm_minus = 0;          // meridional stresses
    float tm = 0, tb = 0, tm_plus = 0, tm_minus = 0;          // hoop stresses
};

struct KettleJunctionState {
    // A calculating call (mode 1) came in this run: the report asks for the
    // pages only then.
    bool analysed = false;
    // Prepared by every call (corroded condition).
    float t_c = 0, t_L = 0, t_s = 0, R_L = 0, R_s = 0, alpha = 0;
    float nu_shell = 0, nu_cone = 0, S_shell = 0, S_cone = 0, limit_shell = 0, limit_cone = 0;
    Array1<float, 2> P{};
    float F_L = 0, M_L = 0, F_s = 0, M_s = 0;
    // The calculation.
    float L_min = 0, L_c = 0, RL_tL = 0, tc_tL = 0, Rs_ts = 0, tc_ts = 0;
    Array1<float, 2> f_L{}, f_s{};
    float n_L = 0, H_L = 0, B_L = 0, n_s = 0, H_s = 0, B_s = 0;
    Array2<float, 11, 8> constants{};  // row, column kj::column(end, coefficient)
    Array1<float, 8> k{};
    Array1<JunctionSide, 16> sides{};

    JunctionSide& side(int pressure_case, int end, int which, int sign) {
        return sides(8 * (pressure_case - 1) + 4 * (end - 1) + 2 * (which - 1) + sign);
    }
    float& coefficient(int end, int c) { return k(kj::column(end, c)); }
};
extern KettleJunctionState KETTLE_JUNCTION_STATE;

// B_KETJNC: mode 1 calculates and keeps the results, mode 2 writes the
// report pages from them (`action` to the form pages, `title` on the first
// page), any other mode only refreshes the inputs. A knuckle radius at either
// end (input items 1620, 1621) hands the call to B_KETKNU.
void B_KETJNC(FixedText<3>& action, FixedText<24>& title, std::int64_t& mode);

// B_KETCOF: the eight junction coefficients from the coefficient inputs of
// KETTLE_JUNCTION_STATE, the fits' constants interpolated to the thickness
// ratio n of each end.
void B_KETCOF();
