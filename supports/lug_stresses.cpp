#include "supports/lug_stresses.h"

#include <cmath>

#include "common/component_store.h"
#include "common/lug_record.h"
#include "common/pressure_units.h"
#include "common/run_control.h"

namespace {

// The system's fits of the shell-stress curves of a rectangular attachment
// under a longitudinal moment (charts 1 and 2 the membrane forces, 3 and 4
// the bending moments, circumferential and longitudinal; curves of the kind
// WRC Bulletin 107 gives, not checked against the bulletin):
// for each chart nine rows at the gamma values below, coefficients c0..c7 of
// the polynomial in u. Chart 4, gamma 50: c0 is
// -1.21659923; a printed +1.21659923 breaks the column (-1.154..., -1.320...
// on either side) and would make the chart 250 times too large there.
constexpr int kChartRows = 9;
constexpr double kChartGamma[kChartRows] = {15, 25, 35, 50, 75, 100, 150, 200, 300};
constexpr double kChartFit[4 * kChartRows][8] = {
    {0.0697704107, 0.637037337, -0.439478457, -0.400378376, 0.0765986443, 0.267297804, -0.0932426304, -0.0580384247},  // chart 1, gamma 15
    {0.377168357, 0.479584485, -0.738848567, -0.193872869, 0.511443615, -0.316573352, -0.312390983, 0.284943372},  // chart 1, gamma 25
    {0.558163285, 0.320121288, -0.75725621, -0.0511072949, 0.284013599, -0.306517631, -0.0941043124, 0.184442416},  // chart 1, gamma 35
    {0.769515336, 0.0982193202, -0.938338757, 0.383544117, 0.636444926, -1.07596397, -0.311371446, 0.640118837},  // chart 1, gamma 50
    {0.950765312, -0.0415516794, -0.980465591, 0.200085416, 0.729151905, -0.601270676, -0.360931188, 0.365185946},  // chart 1, gamma 75
    {1.05229592, -0.178524181, -0.851073742, 0.379669815, 0.489955842, -0.801123321, -0.212351516, 0.461202204},  // chart 1, gamma 100
    {1.18354595, -0.336275399, -0.74841243, 0.349659085, 0.446257621, -0.546806931, -0.233559504, 0.260974288},  // chart 1, gamma 150
    {1.2647959, -0.440454662, -0.483836621, 0.445481569, -0.0831840187, -0.715802848, 0.0608981885, 0.402612686},  // chart 1, gamma 200
    {1.4210459, -0.528440475, -0.584966898, 0.220534861, 0.13347204, -0.262535781, -0.0331990495, 0.153094441},  // chart 1, gamma 300
    {-0.513110995, 0.779753804, -0.300758541, -0.190251112, -0.000983058009, -0.0256414581, 0.00744423782, 0.0266051739},  // chart 2, gamma 15
    {-0.178080454, 0.544813395, -0.422819406, 0.482846946, -0.0726822987, -0.968064249, 0.0280882679, 0.415963978},  // chart 2, gamma 25
    {0.0273676161, 0.485009909, -0.332737029, 0.0688718632, -0.255353063, -0.407888144, 0.155299872, 0.197183549},  // chart 2, gamma 35
    {0.238289207, 0.401147783, -0.509437382, 0.0100335749, 0.00896395557, -0.305952162, 0.0238950402, 0.139169976},  // chart 2, gamma 50
    {0.461812615, 0.229351297, -0.508639216, 0.171991825, -0.152290136, -0.625909567, 0.115104489, 0.330472797},  // chart 2, gamma 75
    {0.600178182, 0.0956115201, -0.658273757, 0.242952898, 0.201908827, -0.711266756, -0.10880819, 0.365574062},  // chart 2, gamma 100
    {0.795952141, -0.0703483671, -0.902972698, 0.228520051, 0.542930305, -0.551053822, -0.268267214, 0.255407572},  // chart 2, gamma 150
    {0.911405265, -0.199561298, -0.943156898, 0.171599969, 0.597291529, -0.322453111, -0.305865765, 0.126381874},  // chart 2, gamma 200
    {1.04251528, -0.445126712, -0.945243239, 0.407992989, 0.691126883, -0.547866464, -0.362991571, 0.202108115},  // chart 2, gamma 300
    {-1.26147962, -0.217483655, -0.230083629, -0.117327116, -0.0199531708, 0.00270160893, -0.0193509459, -0.0127887968},  // chart 3, gamma 15
    {-1.30522954, -0.243665546, -0.39746061, -0.529729426, 0.219932854, 0.732286453, -0.107166126, -0.351748645},  // chart 3, gamma 25
    {-1.34642851, -0.33550334, -0.414287478, -0.441417217, 0.116331838, 0.534765124, 0.00407809578, -0.198660895},  // chart 3, gamma 35
    {-1.39502549, -0.492458284, -0.448951334, -0.0211778712, 0.235629484, -0.0254668705, -0.0876985639, 0.0462458767},  // chart 3, gamma 50
    {-1.47066331, -0.609816313, -0.359885752, 0.131060958, 0.0531266071, -0.20417355, 0.0108407661, 0.121704414},  // chart 3, gamma 75
    {-1.53788269, -0.723942637, -0.396240234, 0.247105464, 0.157088086, -0.27587077, -0.059827432, 0.125156939},  // chart 3, gamma 100
    {-1.64859688, -0.791328192, -0.155533761, 0.272614449, -0.232378304, -0.293503404, 0.148116142, 0.135686547},  // chart 3, gamma 150
    {-1.74081635, -0.842002034, -0.103542715, 0.168998301, -0.213861644, -0.0648520589, 0.115363546, 0.0133660082},  // chart 3, gamma 200
    {-1.89540815, -0.938371599, 0.192506105, 0.228685603, -0.653028548, -0.0819512457, 0.356440783, 0.014086226},  // chart 3, gamma 300
    {-1.05389678, -0.230655655, -0.239780694, -0.0835169777, 0.0654959083, -0.0203447659, -0.0625573248, -0.00151499},  // chart 4, gamma 15
    {-1.11070347, -0.347813278, -0.239979029, 0.0338915102, 0.0772245303, -0.0437933914, -0.0528325513, -0.0137423361},  // chart 4, gamma 25
    {-1.15409923, -0.433192044, -0.265282661, 0.0997689217, 0.0954431593, -0.0926501378, -0.0447353832, 0.0110935159},  // chart 4, gamma 35
    {-1.21659923, -0.607402921, -0.373373717, 0.385544896, 0.35898751, -0.348108411, -0.188042954, 0.108427972},  // chart 4, gamma 50
    {-1.32034409, -0.770660162, -0.286894381, 0.686617017, 0.334367394, -0.601557374, -0.185124815, 0.201794848},  // chart 4, gamma 75
    {-1.40118933, -0.928194106, -0.289980203, 0.940403998, 0.393319935, -0.795981824, -0.201417878, 0.274662644},  // chart 4, gamma 100
    {-1.51973689, -0.98449564, -0.0292134769, 1.00054383, 0.0127416449, -0.794741929, -0.0138925398, 0.230110705},  // chart 4, gamma 150
    {-1.63018727, -1.01128483, 0.356533229, 1.1356225, -0.73862803, -1.11108768, 0.423592776, 0.410839111},  // chart 4, gamma 200
    {-1.74202931, -0.822865307, 0.41369012, 0.373711884, -0.586212039, -0.19946447, 0.262602895, 0.0362696983},  // chart 4, gamma 300
};

// Coefficients K1..K4 of the same method by the band of gamma (row: 15 or less, up to 50, up to
// 100, above) and of c1/c2 (column: 0.25 or less, up to 0.5, up to 2, above).
constexpr float kK[4][4][4] = {
    // K1                        K2                         K3                         K4
    {{0.75f, 0.9f, 0.87f, 0.68f}, {0.43f, 0.76f, 1.3f, 1.2f}, {1.8f, 1.08f, 0.94f, 0.9f}, {1.24f, 1.04f, 1.12f, 1.24f}},
    {{0.77f, 0.97f, 0.87f, 0.68f}, {0.33f, 0.68f, 1.3f, 1.2f}, {1.65f, 1.07f, 0.94f, 0.9f}, {1.16f, 1.02f, 1.12f, 1.24f}},
    {{0.8f, 0.97f, 0.81f, 0.51f}, {0.24f, 0.68f, 1.15f, 1.03f}, {1.59f, 1.07f, 0.89f, 0.81f}, {1.11f, 1.02f, 1.07f, 1.12f}},
    {{0.9f, 1.1f, 0.8f, 0.5f}, {0.07f, 0.6f, 1.5f, 1.33f}, {1.56f, 1.05f, 0.79f, 0.64f}, {1.11f, 1.02f, 0.9f, 0.83f}},
};

int gamma_band(float gamma) {
    if (gamma <= 15.0f) return 0;
    if (gamma <= 50.0f) return 1;
    if (gamma <= 100.0f) return 2;
    return 3;
}

int ratio_band(float ratio) {
    if (ratio <= 0.25f) return 0;
    if (ratio <= 0.5f) return 1;
    if (ratio <= 2.0f) return 2;
    return 3;
}

double polynomial(const double (&c)[8], double u) {
    double p = c[7];
    for (int i = 6; i >= 0; --i) p = p * u + c[i];
    return p;
}

float& word(int w) { return COMPONENT_RECORD(w); }

// A check fails unless its value is within the limit; a value that is not a
// number (an input of 0 where the rule divides) fails too. A failed check
// sets its flag; the caller clears the flags before each trial.
void check(int flag, float value, float limit) {
    if (!(value <= limit)) LUG_FLAGS(flag) = 1;
}

}  // namespace

void B_VSCFIT(const float& x, const float& gamma, const std::int64_t& chart, float& result) {
    if (chart < 1 || chart > 4) return;
    int k = kChartRows;  // upper row, 1-based
    for (int row = 2; row <= kChartRows - 1; ++row) {
        if (kChartGamma[row - 1] > gamma) {
            k = row;
            break;
        }
    }
    const double u = 0.6676164 * std::log(static_cast<double>(x)) + 1.4627564;
    const int first = (static_cast<int>(chart) - 1) * kChartRows;
    const double lower = polynomial(kChartFit[first + k - 2], u);
    const double upper = polynomial(kChartFit[first + k - 1], u);
    const double g0 = kChartGamma[k - 2], g1 = kChartGamma[k - 1];
    const double v = lower + (upper - lower) * (static_cast<double>(gamma) - g0) / (g1 - g0);
    result = static_cast<float>(std::pow(10.0, v));
}

namespace {

// The inputs of the trial that more than one step reads.
struct LugInputs {
    float ss, sl, nu, force, arm, t, c1, c2, projection, tp;
};

LugInputs lug_inputs() {
    const float t = word(lug::kShellThickness);
    return {.ss = word(lug::kShellAllowable),
            .sl = word(lug::kSupportStress),
            .nu = word(lug::kStressDivisor),
            .force = word(lug::kLoadPerLug),
            .arm = word(lug::kLeverArm),
            .t = t,
            .c1 = word(lug::kAttachmentLength),
            .c2 = word(lug::kAttachmentWidth),
            .projection = word(lug::kProjection),
            .tp = word(lug::kPlateThickness) > 0.0f ? word(lug::kPlateThickness) : t};
}

struct ShellGeometry {
    float rm, te, ratio, moment;
};

// 1. Geometry of the corroded shell: the arm, the mean radius, the wall left
// after the allowances, c1/c2 and the lug's moment.
ShellGeometry corroded_shell_geometry(const LugInputs& in) {
    ShellGeometry g{};
    word(lug::kArm) = in.projection + in.tp;
    g.rm = word(lug::kShellOutsideDiameter) / 2.0f - in.t / 2.0f;
    word(lug::kMeanRadius) = g.rm;
    g.te = in.t - word(lug::kShellTolerance) - word(lug::kShellCorrosion);
    g.ratio = in.c1 / in.c2;
    g.moment = in.force * in.arm;
    return g;
}

// No wall left after the allowances means no shell check can pass: flags 1
// and 2, the shell words 0.
void shell_without_wall() {
    for (int w = lug::kGamma; w <= lug::kAllowableTotal; ++w)
        if (w != lug::kGussetStress && w != lug::kMoment && w != 157) word(w) = 0.0f;  // 157 not ours
    LUG_FLAGS(lugf::kShellMembrane) = 1;
    LUG_FLAGS(lugf::kShellTotal) = 1;
}

struct ShellCoefficients {
    float gamma, k1, k2, beta;
};

// gamma, K1..K4, beta and the four chart values at the lug.
ShellCoefficients shell_chart_values(const LugInputs& in, const ShellGeometry& g) {
    ShellCoefficients c{};
    c.gamma = g.rm / g.te;
    word(lug::kGamma) = c.gamma;
    const int gb = gamma_band(c.gamma), rb = ratio_band(g.ratio);
    c.k1 = kK[gb][0][rb];
    c.k2 = kK[gb][1][rb];
    const float k3 = kK[gb][2][rb], k4 = kK[gb][3][rb];
    word(lug::kK1) = c.k1;
    word(lug::kK2) = c.k2;
    word(lug::kK3) = k3;
    word(lug::kK4) = k4;
    c.beta = std::cbrt(in.c2 * in.c1 * in.c1) / (2.0f * g.rm);
    word(lug::kBeta) = c.beta;
    B_VSCFIT(c.beta, c.gamma, 1, word(lug::kChart1));
    B_VSCFIT(c.beta, c.gamma, 2, word(lug::kChart2));
    word(lug::kBeta3) = c.beta * k3;
    B_VSCFIT(word(lug::kBeta3), c.gamma, 3, word(lug::kChart3));
    word(lug::kBeta4) = c.beta * k4;
    B_VSCFIT(word(lug::kBeta4), c.gamma, 4, word(lug::kChart4));
    return c;
}

struct ShellMembrane {
    float hoop, axial, equivalent;
};

// Pressure membrane stresses pD/2t and pD/4t at the mean radius (p as
// RUN_CONTROL holds it, brought to the stress unit), the moment's membrane
// stresses summed with them, and their von Mises equivalent against Ss.
ShellMembrane shell_membrane_stresses(const LugInputs& in, const ShellGeometry& g, const ShellCoefficients& c) {
    const float rm = g.rm, te = g.te;
    const float p = word(lug::kShellPressure) * side_pressure_to_stress_unit();
    word(lug::kHoopPressureStress) = rm * p / te;
    word(lug::kAxialPressureStress) = rm * p / (2.0f * te);

    const float membrane_base = rm * rm * c.beta * te;
    word(lug::kHoopMomentMembrane) = word(lug::kChart1) * g.moment * c.k1 / membrane_base;
    word(lug::kAxialMomentMembrane) = word(lug::kChart2) * g.moment * c.k2 / membrane_base;
    ShellMembrane m{};
    m.hoop = word(lug::kHoopPressureStress) + word(lug::kHoopMomentMembrane);
    m.axial = word(lug::kAxialPressureStress) + word(lug::kAxialMomentMembrane);
    word(lug::kHoopMembrane) = m.hoop;
    word(lug::kAxialMembrane) = m.axial;
    m.equivalent = std::sqrt(m.hoop * m.hoop + m.axial * m.axial - m.hoop * m.axial);
    word(lug::kEquivalentMembrane) = m.equivalent;
    check(lugf::kShellMembrane, m.equivalent, in.ss);
    return m;
}

// The moment's bending stresses on top of the membrane, the equivalent total
// stress, and its allowable, which falls as the membrane stress uses up Ss.
void shell_total_stress(const LugInputs& in, const ShellGeometry& g, const ShellMembrane& m) {
    const float rm = g.rm, te = g.te, moment = g.moment;
    word(lug::kHoopBending) = 6.0f * word(lug::kChart3) * moment / (rm * word(lug::kBeta3) * te * te);
    word(lug::kAxialBending) = 6.0f * word(lug::kChart4) * moment / (rm * word(lug::kBeta4) * te * te);
    const float hoop_t = m.hoop + word(lug::kHoopBending);
    const float axial_t = m.axial + word(lug::kAxialBending);
    word(lug::kHoopTotal) = hoop_t;
    word(lug::kAxialTotal) = axial_t;
    const float total = std::sqrt(hoop_t * hoop_t + axial_t * axial_t - hoop_t * axial_t);
    word(lug::kEquivalentTotal) = total;

    const float used = m.equivalent / in.ss;
    word(lug::kMembraneRatio) = used;
    word(lug::kAllowableTotal) = (1.5f - 0.5f * used * used) * 1.5f * in.ss / in.nu;
    check(lugf::kShellTotal, total, word(lug::kAllowableTotal));
}

// 2-9. The shell at the lug under the moment and the pressure.
void shell_at_lug(const LugInputs& in, const ShellGeometry& g) {
    word(lug::kMoment) = g.moment;
    if (!(g.te > 0.0f)) {
        shell_without_wall();
        return;
    }
    const ShellCoefficients c = shell_chart_values(in, g);
    const ShellMembrane m = shell_membrane_stresses(in, g, c);
    shell_total_stress(in, g, m);
}

// 10. Base plate thickness under the load; the second form when the base
// plate has an edge distance.
void base_plate_thickness(const LugInputs& in) {
    const float sg = word(lug::kGussetSpacing);
    word(lug::kBasePressure) = 3.0f * in.force / (word(lug::kBasePlateWidth) * word(lug::kArm));
    const float e0 = word(lug::kBaseEdgeDistance);
    if (e0 > 0.0f)
        word(lug::kBaseRequired) = 0.72f * std::sqrt(in.force * sg * in.nu / (in.sl * (in.projection - in.tp - e0)));
    else
        word(lug::kBaseRequired) = 0.5f * sg * std::sqrt(word(lug::kBasePressure) * in.nu / in.sl);
    check(lugf::kBasePlate, word(lug::kBaseRequired), word(lug::kBasePlateThickness));
}

// 11. Gusset stress along its free edge. The allowances of 20 mm on the
// length and 25 mm on the height are millimetres, scaled to the run's length
// unit so that a gusset of a few inches keeps its size. True when the gusset
// has no depth to carry the load (no higher than its 25 mm allowance): its
// negative stress would otherwise pass both gusset checks.
bool gusset_stress(const LugInputs& in) {
    const float corner = 20.0f * LENGTH_PER_INCH() / 25.4f;
    const float weld = 25.0f * LENGTH_PER_INCH() / 25.4f;
    const float hg = word(lug::kGussetHeight);
    const float tg = word(lug::kGussetThickness);
    const float theta = std::atan(word(lug::kGussetWidth) / hg);
    word(lug::kGussetAngle) = theta;
    const float sin_t = std::sin(theta), cos_t = std::cos(theta);
    word(lug::kGussetLength) = hg / cos_t - corner * sin_t - word(lug::kGussetEdgeOffset) * cos_t;
    const float depth = (hg - weld) * sin_t;
    word(lug::kGussetDepth) = depth;
    word(lug::kGussetEccentricity) = std::fabs(0.5f * depth / sin_t - (hg - (in.arm - in.tp)));
    word(lug::kGussetLever) = word(lug::kGussetEccentricity) * sin_t;
    word(lug::kGussetForce) = in.force / (word(lug::kGussetCount) * sin_t);
    word(lug::kGussetStress) =
        word(lug::kGussetForce) * (6.0f * word(lug::kGussetLever) / depth + 1.0f) / (tg * depth);
    check(lugf::kGussetStress, word(lug::kGussetStress), in.sl / in.nu);
    const bool no_depth = !(depth > 0.0f);
    if (no_depth) LUG_FLAGS(lugf::kGussetStress) = 1;
    return no_depth;
}

// 12. Gusset buckling, inelastic (linear in slenderness) up to the limit
// slenderness, Euler beyond it.
void gusset_buckling(const LugInputs& in, bool no_depth) {
    const float sl = in.sl, nu = in.nu;
    const float tg = word(lug::kGussetThickness);
    const float modulus = word(lug::kSupportModulus);
    const float length = word(lug::kGussetLength);
    word(lug::kBucklingForce) = tg * word(lug::kGussetStress);
    const float slenderness = std::sqrt(3.0f) * length / tg;
    word(lug::kSlenderness) = slenderness;
    const float limit = 3.1415925f * std::sqrt(modulus / sl);
    word(lug::kSlendernessLimit) = limit;
    word(lug::kInelasticCapacity) = (sl / nu) * tg * (1.0f - (slenderness / limit) * (1.0f - nu / 3.0f));
    word(lug::kEulerCapacity) = 9.869603f * modulus * tg * tg * tg / (9.0f * length * length);
    const float capacity =
        slenderness <= limit ? word(lug::kInelasticCapacity) : word(lug::kEulerCapacity);
    check(lugf::kGussetBuckling, word(lug::kBucklingForce), capacity);
    if (no_depth) LUG_FLAGS(lugf::kGussetBuckling) = 1;
}

// 13. A near-square attachment carries the moment in the lug plate.
void moment_plate(const LugInputs& in, const ShellGeometry& g) {
    word(lug::kAttachmentRatio) = g.ratio;
    if (g.ratio >= 1.0f && g.ratio <= 1.3f) {
        word(lug::kMomentPlateSize) = std::cbrt(in.c2 * in.c2 * in.c1);
        word(lug::kMomentPlateRequired) =
            0.67f * std::sqrt(g.moment * in.nu / (word(lug::kMomentPlateSize) * in.sl));
        check(lugf::kMomentPlate, word(lug::kMomentPlateRequired), in.tp);
    }
}

}  // namespace

void BDLUGSTR() {
    const LugInputs in = lug_inputs();
    const ShellGeometry g = corroded_shell_geometry(in);
    shell_at_lug(in, g);
    base_plate_thickness(in);
    const bool no_depth = gusset_stress(in);
    gusset_buckling(in, no_depth);
    moment_plate(in, g);
}
