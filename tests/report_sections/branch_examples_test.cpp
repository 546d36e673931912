// Shipped examples that exist to reach one branch of a tubesheet report, run
// as the host runs them: each page appears with the values worked by hand in
// the example's comment.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/raw_input.h"
#include "engine/qel.h"
#include "test_support.h"

namespace {

int occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t p = text.find(part); p != std::string::npos; p = text.find(part, p + 1)) ++n;
    return n;
}

struct Shown {
    std::string results, report;
};

Shown run(const std::string& name) {
    capture_host();
    // The material libraries read their data in the install folder, as the
    // host tells them.
    std::snprintf(platform_settings()->install_folder, sizeof platform_settings()->install_folder, "%s",
                  QEL_STAGED_INSTALL);
    RAW_INPUT_BLOCK = {};
    TempFolder work;
    ScopedTmpdir temp;
    const std::string input = work.file(name + ".ZTT");
    write_file(input, read_file(std::string(QEL_SOURCE_DIR) + "/examples/" + name + ".ZTT"));
    QEL(0, QEL_STAGED_INSTALL, input.c_str(), "batch", name.c_str(), work.file(name + ".ZTR").c_str());
    Shown s{read_file(work.file(name + ".ZTR")), read_file(work.file(name + ".ZTO"))};
    RAW_INPUT_BLOCK = {};
    return s;
}

struct Case {
    const char* example;
    std::vector<std::pair<std::string, int>> lines;  // a report line and how often it shows
};

// BEM_FACE: 3.25 - 0.75 - 0.1875 = 2.3125 in left under the recesses, below
//   min(0.75 x 3.25, 3.25 - 0.375) = 2.4375 in: A = gasket OD 24.499 + 0.5906 =
//   25.0896 in (the gasket diameter of the flange designed with its gasket
//   load), on the front tubesheet's report only (the rear, designed 3 in
//   with no recess given, keeps its own diameter); nozzle 2 NPS 8 at 6 in: bore 8.625 - 2 x 0.322 = 7.981 in,
//   clear distance 6 - 4.3125 = 1.6875 in; untubed segment d 4.1298 in:
//   t = 4.1298 sqrt(2.5 x 0.33 x 240/20000) = 4.1298 x 0.099499 = 0.4109 in
//   (the tube side at 240 psi). Each tubesheet's
//   report shows them (two DetTubesheets reports).
// NEU_UHX (configuration a): beta_s = [12 x 0.91]^1/4 / sqrt((593 + 8.5) 8.5)
//   = 0.0254 /mm on the integral-shell page, after the attachment page.
// BEU_WELD_DIV2 (configuration b, both conditions): the flange load W* is
//   the seating load the welding-neck channel flange is designed for,
//   max(F_DV, 1.1 F_S) = max(1522110, 1.1 x 1501000 = 1651100) = 1651100 N;
//   M* = -21807.87 - 1794.8 x 0 - (700 - 646)/(2 pi 578.89) x 1651100 =
//   -21807.87 - 24512.8 = -46321 N*mm/mm in each; in its corroded
//   loading-case table W* = Wc, 0, Wc, Wc, case 2 (Ps' 1 alone) Mts -
//   omegas = 1046.2 - 1794.8 = -748.6 (-748 from the unrounded Do; omegas =
//   rhos ks betas deltas (1 + h betas) = 1.02437 x 25138.9 x 0.025423 x
//   (1 + 68.5 x 0.025423) = 1794.8 at the 68.5 mm tubesheet the shell's
//   stress asks for), case 3 = case 1 + case 2 (-46321 - 748 = -47069),
//   and case 4 (no pressure, Mts 0) M* = -(700 - 646)/(2 pi 578.89) x
//   1651100 = -24513.
// NEN_RAD_DIV2 (configuration a, radial terms, tubesheets rated at 3 in of
//   clad carbon steel, a bellows shell joint, the 1/2 in front partition
//   plate its input gives; values re-derived by hand for the 486 tubes its
//   lane leaves), both tubesheets alike, each page twice: governed by design
//   case 3 (Ps 150, Pt 250 psi, gamma 0). J = 86974/(86974 + 2838096) =
//   0.029734, Ks,t = 2838096/(486 x 19929) = 0.29303, J Ks,t = 0.0087128;
//   Pe = 0.0087128 x (-1976.5 - 28909.28 - 8.75)/(1 + 0.0087128 x (1.7341 +
//   0.0301 x 2.4101)) = -269.18/1.015741 = -265.01 psi. Tube supports 2 x
//   24 = 48 in apart, k 1.0; rt = 1/4 sqrt(0.75^2 + 0.62^2) = 0.24327 in, Ft
//   = 48/0.24327 = 197.31; Ct = sqrt(2 pi^2 x 26500000/20700) = 158.97 <
//   Ft: the Euler form, Fs = 3.25 - 0.25 x (0.0863 - 0.0411 x 0.1322) x
//   2.548^4 = 2.40, held at 2.0, Stb = min(pi^2 x 26500000/(2.0 x
//   197.31^2), 13800) = 3359 psi; xs = 1 - 486 (0.75/22.8125)^2 = 0.47469,
//   xt = 1 - 486 (0.62/22.8125)^2 = 0.64102, Ps xs - Pt xt = 71.204 -
//   160.254 = -89.050; sigma-t,1 = (-89.050 + 265.02 x 0.1945)/0.16632 =
//   -37.504/0.16632 = -225, sigma-t,2 = (-89.050 + 265.02 x 1.7012)/0.16632
//   = 2175 psi; |sigma-t,min| 225 psi below Stb. Shell: sigma-s,m =
//   11.4063^2 (-265.01 + (1.0301^2 - 1)(150 - 250))/((23.5 + 0.25) 0.25) +
//   250 x 11.75^2/5.9375 = -5940.8 + 5813.2 = -128 psi; sigma-s,b = 6 x
//   60418/0.25^2 x (0.74602 x 0.000016587 x 150 + 6 (1 - 0.3417^2)/8490000
//   x (11.4063/2.875)^3 x (1 + 2.875 x 0.746/2) x (-265.01 (0.1322 + 0.5827
//   x -0.0306) + 2 x 0.5827 x 180.3536/11.4063^2)) = 5800128 x (0.0018562 -
//   0.0023179) = -2678 (-2679 printed; the printed delta-s 0.0000166 would
//   give -2670); sigma-s = 128 + 2679 = 2807 psi against SPS,s 3 x 17100 =
//   51300 psi.
// AEW_DIV2 (W rear end): Pe = (Ps - Pt)(1 - rho_seal^2) on both tubesheets,
//   rho_seal that of the lantern ring's seal on the floating tubesheet's rim,
//   a_seal = A/2 = 15.375 in, one thrust for both: rho_seal = 15.375/15.03125
//   = 1.02287, 1 - rho_seal^2 = -0.04626; front (b, case 3): Pe = (200 - 100) x (-0.04626)
//   = -4.63 psi (not the front shell's 15.625/15.03125, which gave -8.06);
//   rear (D, case 2): Pe = 200 x (-0.04626) = -9.25 psi. Front radial pages
//   of the plate built, 1.375 in less allowances (the stationary tubesheet
//   welded to the shell carries the channel flange's recess: L' = 1.375/12
//   ft, k/L' = 30/0.114583 = 261.8 Btu/(ft2 h F)): T' = 150 + 350/((500/100)
//   /(500/261.8 + 1) + 1) = 150 + 350/2.71838 = 278.8 F; T'R = (278.8 +
//   420)/2 = 349.4 F, T's,m = (420 + 349.4)/2 = 384.7 F; the channel's
//   mean (140 + 349.4)/2 = 244.7 F shown as not used (the channel is not
//   integral) and the channel page of letter b.
// BEM_DBL4 (double tubesheets with no connecting element): plate 1 at
//   T1 400 F (the tubes' mean metal temperature), plate 2 at T2 = (300 +
//   400)/2 = 350 F (the mean of the shell's and the tubes' mean metal
//   temperatures), coefficients from 70 F 7.1e-6 and 7.0e-6 /F; delta =
//   22.8125/2 x |7.0e-6 x 280 - 7.1e-6 x 330| = 11.40625 x 0.000383 =
//   0.004369 in; Lmin = sqrt(0.75 x 0.004369 x 27700000/(0.27 x 22200)) =
//   sqrt(15.1415) = 3.8912 in; the gap b rounds up to 1/16 in, 3.9375 in.
// AES_DISHED (the floating-head cover ordered as a torispherical head): the
//   cover's three pages, against the shell-side 200 psi on its convex side
//   and tested at 1.3 x 100 = 130 psi (the allowable is the same at 500 F
//   and at 70 F); its section holds no knuckle radius, so the forming table
//   leaves it out.
// BEU_API (API 660, default loads of an NPS 2 class 300 flange): F 1590 N,
//   M1 340 N m, M2 430 N m.
// BEM_AD_DIN (tube side 16 bar): the Klopper front head of P235GH plate (Da
//   610 mm, knuckle r = 0.1 Da = 61 mm; (s - c1 - c2)/Da = (9 - 0.3 - 3)/610
//   = 0.0093, beta 2.8159 from the chart; knuckle s = Da p beta/(40 K/S) +
//   c1 + c2 = 610 x 16 x 2.8159/(40 x 182/1.5) + 3.3 = 5.66 + 3.3 = 8.96
//   (the test page shows the same beta, of the same ratio)
//   mm, adopted 9 mm); the flat rear cover s = C d sqrt(p S/(10 K)) + c1 +
//   c2 = 0.35 x 589.6 x sqrt(16 x 1.5/(10 x 224.69)) + 0.4 + 3 = 21.33 +
//   3.4 = 24.7 mm, adopted 25 mm.
// BEM_WNF (welding-neck body flanges on both bonnets, with the gasket load
//   of their spiral-wound gaskets): section A-A of the hub flange, d'L = 0.5
//   x 1.063 = 0.531 in (24 mm bolts, dL = 27 mm); Z = (di + s2) s2^2 =
//   (23.6125 + 0.5687) x 0.5687^2 = 7.82 in3 (s2 printed 0.569; shown whole,
//   three significant digits, with its unit); the seating resistance
//   governs, W = 18.3 in3 on both sections of each flange; hF = sqrt((1.27 W
//   - Z)/b) = sqrt((1.27 x 18.3 - 7.82)/5.28) = sqrt(2.921) = 1.71 in; the
//   same for the front and the rear flange. Section modulus of A-A from its
//   seating stress: 366470 lbf in / 17418 psi = 21.04 in3, shown whole with
//   its unit (21 in3).
// BEM_DIV2_RING (Division 2 saddles with rings): Rm = (24 - 0.25)/2 =
//   11.875 in, t = 0.25 in; effective width 1.56 sqrt(11.875 x 0.25) +
//   0.1875 = 2.8754 in; A = 6.0 x 0.1875 + 2.8754 x 0.25 = 1.8439 in2.
// BEU_LOOSE (a loose ring channel flange, with its gasket load, on the
//   618 x 16 mm barrel): a = (763 - 727)/2 = 18 mm; W = 1773490 x 18 /
//   137.895 = 231501 mm3 (K the 20000 psi of SA-516 70, 137.9 N/mm2 as
//   printed; shown whole); hF = sqrt(1.27 x 231501 / 172) = 41.3 -> 42 mm;
//   the ring stress at 42 mm 1.27 x 231501 x 137.895 / (172 x 42^2) = 133.6
//   N/mm2 <= 137.9; in the test W 175995 mm3 with K 262 N/mm2 (0.9 x yield),
//   1.27 x 175995 x 235.8 / 303408 = 173.7 <= 262/1.1111 = 235.8; the
//   contact pressure on the collar 1.27 x 1773490 / (727^2 - 621^2) = 15.8
//   N/mm2 against f 137.9.
// BES_CONE (floating head, a 30 deg cone welded to the stationary
//   tubesheet: configuration a; controlling case 2, Ps 200, Pt 0 psi):
//   cone wall 0.3125 - 0.125 = 0.1875 in, Dcone = 32 - 2 x 0.1875 = 31.625 in,
//   length (32 - 6.625)/(2 tan 30) = 21.98 -> 22.0 in,
//   lk = 0.7 x 2 sqrt(31.625 x 0.1875/cos 30) = 3.6634 in;
//   beta_c = 10.92^1/4 / sqrt(31.8125 x 0.1875 x tan 30) = 1.81784/1.85575
//   = 0.9796; kc = 0.9796 x 29033332 x 0.1875^3/5.46 = 34336 lbf;
//   C0 = 3 - 1.414214/(0.9796 x 31.625) = 2.9543, C1 = 0.57735/C0 = 0.1954,
//   C2 = 0.707107/C0 = 0.2393, C3 = 0.33333/(C0 x 0.707107) = 0.1596,
//   C4 = 0.57735 (0.045651 - 1)/C0 = -0.1865;
//   the front tubesheet analysed as built, h = 1.4375 - 0.25 = 1.1875 in:
//   lambda_c = (6 x 31.625/1.1875^3) kc (C2 + h beta_c (C1 + C4)/2 +
//   h^2 beta_c^2 C3/2) = 113.33 x 34336 x 0.35244 = 1371457 (printed
//   1371418 from the unrounded beta_c);
//   R' = 31.625 + 0.1875/cos 30 = 31.8415 in; delta_c = 0.85 R'^2/(4 Ec tc
//   cos 30) - R' cos 30/(4 kc beta_c^2 sqrt(sin 30)) = 4.5700e-5 - 2.9592e-4
//   = -0.0002502 with the page's kc; case 2 takes its own Ec (kc 33634, Ec
//   28.439e6): delta_c = 4.6654e-5 - 3.0207e-4 = -2.5542e-4 and Qc =
//   (3 tan 30/(4 Ec tc cos 30) - 1/(4 kc beta_c)) R' = (9.3768e-8 -
//   7.5876e-6) x 31.8415 = -2.3861e-4; omega_c = rho_c kc beta_c (delta_c
//   (C1 + C3 h beta_c) - Qc (C2/beta_c + C4 h/2)) = 1.097614 x 33634 x
//   0.9796 x (-9.7327e-5 + 3.1876e-5) = -2.3670 (printed -2.3668);
//   omega_c* = ao^2 ((rho_c^2 + 1)(rho_c - 1)/4 - (rho_s - 1)/2) - omega_c
//   = 207.54 x 0.015842 + 2.3668 = 5.6546 (printed 5.6548);
//   sigma c,m = 0 (Pt 0); with the page's Xa 5.205, nu* 0.3016, E*
//   13709725, Zv 0.0378, Zm 0.2831, Q1 -0.0261, Q2 -270.65 and Pe 200,
//   sigma c,b = -(6/tc^2) kc 6 (1 - nu*^2)/E* (ao/h)^3 (C2 + h beta_c C1/2)
//   (Pe (Zv + Zm Q1) + 2 Zm Q2/ao^2) = -170.67 x 34336 x 7.1032e-4 x
//   0.35300 x 5.3438 = -7852 psi (printed -7858 from the unrounded
//   coefficients) against 1.5 x 20000 = 30000 psi.
TEST(BranchExamples, PagesWithTheirHandValues) {
    const std::vector<Case> cases = {
        {"BEM_FACE",
         {{" Tubesheet outside diameter used by the analysis A .. 25.0896 in", 1},
          {" NOZZLES CLOSE TO A TUBESHEET JUNCTION", 2},
          {" Opening of the nozzle ...         0.0        7.981          0.0          0.0", 2},
          // The limit over the distance of the nozzle within it, marked.
          {"                                               >                                \t", 2},
          {" Clear distance ..........         0.0       1.6875 *        0.0          0.0", 2},
          {" * nozzle within the limit 1.8 sqrt(D t) of the junction (message 966)", 2},
          {" t = d*sqrt(Z*C*P/(S*E) + 6*W*hG/(S*E*L*d**2)) ....  0.4109 in", 2}}},
        {"NEU_UHX",
         {{" TUBESHEET ATTACHMENT TO THE SHELL", 1},
          {" beta-s = [12 (1 - nus**2)]**0.25 / SQRT((Ds + ts) ts) ..............  0.0254", 1}}},
        {"BEU_WELD_DIV2",
         {{" Results of the corroded condition", 1},
          {" Results of the uncorroded condition", 1},
          {" U-TUBE TUBESHEET, CHANNEL COEFFICIENTS (CHANNEL GASKETED)", 2},
          {" U-TUBE TUBESHEET, UNPERFORATED RIM MOMENT (CONFIG. b)", 2},
          {"                                        M* =          -46321   N*mm/mm", 2},
          {" Flange bolt load ..... W*  N         1651100          0    1651100    1651100", 2},
          {" Rim moment .......... M*     N*mm/mm  -46321       -748     -47069     -24513", 1},
          {" U-TUBE TUBESHEET, LOADING CASES: SHELL STRESSES", 2},
          {" TUBESHEET EXTENSION AS A FLANGE", 2}}},
        {"NEN_RAD_DIV2",
         {{" Governing loading case, paragraph 4.18.7    case .......... 3 ", 2},
          {" FIXED TUBESHEET - TUBE BUCKLING, ALLOWABLE, Ct <= Ft ", 2},
          {"                                                           rt    0.2433 in ", 2},
          {"                                                           Ft    197.31 ", 2},
          {"                                                           Ct    158.97 ", 2},
          {"                                                           Stb   3359 psi ", 2},
          {"                                                           Pe      -265.01 psi ", 2},
          {" Tube stresses with Ft,min and Ft,max  sigma-t,1 -225        sigma-t,2 2175 ", 2},
          {" |sigma-t,min| = 225 psi                <=   Stb = 3359 psi ", 2},
          {" FIXED TUBESHEET - SHELL AND CHANNEL CHECK, DESIGN CASE ", 2},
          {"                                                     sigma-s,m  -128 psi ", 2},
          {" Shell total stress ..... sigma-s  2807 psi       <=  SPS,s  51300 psi ", 2}}},
        {"AEW_DIV2",
         {{" FLOATING TUBESHEET - PRESSURE Pe, LANTERN RING               ASME VIII-2 4.18 ", 2},
          {" Seal radius of the rear end (P: skirt Dc/2, W: A/2) ..... a_seal = 15.375 in ", 2},
          {"   = 15.375 / 15.0313                                   rho_seal = 1.0229 ", 2},
          {"   = (200 - 100) x (1 - 1.0229**2) ", 1},
          {"                                                        Pe = -4.63 psi ", 1},
          {"   = (200 - 0) x (1 - 1.0229**2) ", 1},
          {"                                                        Pe = -9.25 psi ", 1},
          {"   eq. 4.18.221 = (278.8 + 420) / 2                        T'R = 349.4 F ", 1},
          {"   = (420 + 349.4) / 2                                  T's,m = 384.7 F ", 1},
          {" Mean channel temperature T'c,m = (T'c + T'R)/2 - not used: not integral ", 1},
          {"   = (140 + 349.4) / 2                                  T'c,m = 244.7 F ", 1},
          {" Configuration (b): the channel is not integral with the tubesheet; P*c = 0.", 1}}},
        {"BEM_DBL4",
         {{" DOUBLE TUBESHEET - TYPE 4, NO CONNECTING ELEMENT", 1},
          {" Expansion coefficient of plate 1, per degree  a1        0.0000071", 1},
          {" Expansion coefficient of plate 2, per degree  a2        0.000007", 1},
          {"   delta = |OTL/2 (a2 dT2 - a1 dT1)| ..................  0.004369 in", 1},
          {" Least gap  Lmin = sqrt(do delta Et / (0.27 Sy-t)) ....  3.8912 in", 1},
          {" Distance between the tubesheets ........... b           3.9375 in", 1}}},
        {"AES_DISHED",
         {{" Component ............ Rear head cover          Head form ..... Klopper", 3},
          // The dished floating-head cover under its own rule: y = se/L
          // sqrt(B se) in mm = 0.1678/23.65 x sqrt(750.89 x 4.2621) = 0.4014;
          // beta = 2.18 - 0.593 x + 0.381 x^2 - 0.12 x^3 + 0.4 x^4, x = log10
          // 0.4014 = -0.39643: 2.4923; knuckle 1.2 L p beta / (4 K/S v) + c1 +
          // c2 = 28.38 x 100 x 2.4923 / 80000 + 0.0197 + 0.25 = 0.3581 in.
          {" Shape argument y = se/L sqrt(B se), mm ....... 0.4014", 1},
          {" Shape factor beta (2 where y > 3) ............ 2.4923", 1},
          {" Knuckle diameter 1.2 L, in place of Da ....... 28.38 in", 1},
          {" Required thickness, knuckle .................. 0.3581 in", 1},
          {" Opening ratio di/Da .......................... 0.9662", 0},
          {" External design pressure ..................... 200 psi", 1},
          {" Test pressure p' ............................. 130 psi", 1},
          {" Rear head cover     SA-516", 0}}},
        {"BEU_API",
         {{" Applied radial load ............. F      1590 N ", 1},
          {" Applied moment, first plane ..... M1     340000 N*mm ", 1},
          {" Applied moment, second plane .... M2     430000 N*mm ", 1}}},
        {"BEM_AD_DIN",
         {{" Shape factor beta ............................ 2.8159 ", 2},  // design and test pages: one wall
          {" Knuckle radius r ............................. 61 mm ", 1},
          {" Design coefficient C ......................... 0.35 ", 1},
          {" Required thickness, design ................... 24.7 mm ", 1},
          {" Adopted thickness ............................ 25 mm ", 1}}},
        {"BEM_WNF",
         {{" HUB FLANGE - HUB ", 2},
          {" Reduced hole d'L ... 0.531 in          Ring width b ........... 5.28 in", 2},
          {" Z = (di+s2) s2^2 ... 7.82 in3 ", 2},
          // The ring page's seating W with its operands: FDV0 aD / (K/S) =
          // 344.75 x 1.063 / 20000 = 0.01832 kin3 = 18.3 in3; the hub page's
          // seating row is the same W.
          {"   seating   FDV0 344.75 klbf  x  aD 1.063 in / 20000 psi    = 18.3 in3", 2},
          {"   seating .......... 18.3 in3          governing .............. 18.3 in3", 2},
          {" hF(A-A) = SQRT((1.27 * W - Z) / b)", 2},
          {" Ring thickness hF .. 1.71 in           AD 2000 B 8 formula .... (6)", 2},
          {" BODY FLANGE - RING STRESSES ", 2},
          {"\n                               21 in3 ", 2},
          {" BODY FLANGE - STIFFNESS ", 2}}},
        {"BEM_DIV2_RING",
         {{" SHELL STIFFENED AT BOTH SADDLES ", 1},
          {" SHEAR STRESS - RINGS IN THE PLANE OF THE SADDLES ", 1},
          {" Effective width of the shell .......... 1.56 sqrt(Rm t) + tw", 1},
          {"                                                      2.8754 in", 1},
          {" Area of the ring section .............. A            1.84 in2", 1},
          {" At the outer edge of the ring (1.25 Sring) ", 1}}},
        {"BEU_LOOSE",
         {{" Bolt circle dt ..... 763 mm            Lever arm a ............ 18 mm", 1},
          {" Bolt force, operation .......... 1773.49 ", 1},
          {"   operation .................... 231501 mm3 ", 1},
          {"   test ......................... 175995 mm3     262 N/mm2 ", 1},
          {" Required hF = SQRT(1.27 W / b) . 41.3 mm ", 1},
          {" Ring thickness hF, adopted ..... 42 mm ", 1},
          {"   operation .................... 133.6 N/mm2    137.9 N/mm2 ", 1},
          {"   test ......................... 173.7 N/mm2    235.8 N/mm2 ", 1},
          {"   operation .................... 15.8 N/mm2     137.9 N/mm2 ", 1}}},
        {"BES_CONE",
         {{" Front tubesheet           Fig. UHX-14.2(a)   Controlling loading case  2", 1},
          {" Half-apex angle of the cone ................... alpha               30 deg", 1},
          {" Diameter of the cone .......................... Dcone        31.625 in", 1},
          {" Length of the cone ............................              22.0 in", 1},
          {"                                                 lk           3.6634 in", 1},
          {" Channel coefficient .......................... beta_c        0.9796 ", 1},
          {" Channel coefficient .......................... kc            34336 ", 1},
          {" Channel coefficient .......................... lambda_c      1371418 ", 1},
          {" Channel coefficient (conical channel) ........ delta_c       -0.0002502 ", 1},
          {" C0 = 3 - 2 sqrt(sin alpha) / (beta c Dc) ..... C0            2.9543 ", 1},
          {" C1 = tan alpha / C0 .......................... C1            0.1954 ", 1},
          {" C2 = sqrt(sin alpha) / C0 .................... C2            0.2393 ", 1},
          {" C3 = tan**2 alpha / (C0 sqrt(sin alpha)) ..... C3            0.1596 ", 1},
          {"                                                C4            -0.1865 ", 1},
          {" Cone term of the channel moment arm ........... Qc          -0.0002338 ", 1},
          {" Channel moment-arm coefficient ................ omega_c        -2.3668 ", 1},
          {" Channel moment-arm coefficient ................ omega_c*        5.6548 ", 1},
          {" CONICAL CHANNEL STRESSES ", 1},
          {" Axial membrane stress ........................ sigma c,m     0 psi ", 1},
          {" |sigma c| .................... 7858 psi        <=  allowable 30000 psi ", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.example);
        const Shown s = run(c.example);
        EXPECT_EQ(occurrences(s.report, "NaN"), 0);
        for (const auto& [line, times] : c.lines) EXPECT_EQ(occurrences(s.report, line), times) << line;
    }
}

// The DIN nozzle flanges of a design-code-3 run: the shell nozzles' DN 150
// PN 16 welding-neck flanges from the table (EN 1092-1: D 285, K 240,
// 8 x M20), the tube nozzles' NPS 6 class 300 (ASME B16.5: 12.5 in, bolt
// circle 10.62 in, 12 x 3/4 in), in the results' nozzle-flange arrays.
TEST(BranchExamples, DinNozzleFlangesOfADesignCode3Run) {
    const Shown s = run("BEM_AD_DIN");
    // The four values of a results array, "a|b|c|d".
    const auto array = [&](const std::string& key) {
        std::size_t at = s.results.find("\n" + key + ",0,4\n");
        if (at == std::string::npos) return std::string("missing");
        at = s.results.find('\n', at + 1) + 1;
        std::string values;
        for (int k = 0; k < 4; ++k) {
            const std::size_t end = s.results.find(", \n", at);
            if (end == std::string::npos) return std::string("short");
            values += (k ? "|" : "") + s.results.substr(at, end - at);
            at = end + 3;
        }
        return values;
    };
    EXPECT_EQ(array("ArNozFlgRating"), "16.000000|16.000000|300.000000|300.000000");
    EXPECT_EQ(array("ArNozFlgOD"), "285.000000|285.000000|317.500000|317.500000");
    EXPECT_EQ(array("ArNozFlgBC"), "240.000000|240.000000|269.747986|269.747986");
    EXPECT_EQ(array("ArNozFlgBoltOD"), "20.000000|20.000000|19.049999|19.049999");
    EXPECT_EQ(array("ArNozFlgBoltNum"), "8.000000|8.000000|12.000000|12.000000");
}

}  // namespace
