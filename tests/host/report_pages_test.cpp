// The pages an engineer checks, in the shipped examples' reports as the host
// writes them: each field the reading of the printed reports found wrong
// (a unit missing or wrong, 0 where a value does not apply, a field running
// into the next, an internal key or item number, a name cut inside a word)
// stands in its line as it should, in US customary units and in SI where the
// page serves both; and the first page says the run's code basis.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "host_run.h"
#include "report_lines.h"
#include "test_support.h"

namespace {

struct Field {
    const char* example;
    const char* page;     // the page's title line begins with it
    const char* line;     // the field's line, whole
    int occurrence = 1;   // the n-th page of that title (the rear tubesheet's second)
};

// The line stands, whole, on the page: among the lines after the page's
// title, before the next page of another title (at most a page and a half).
void expect_field_in(const std::vector<std::string>& lines, const Field& f) {
    constexpr std::size_t kPageLines = 100;
    std::size_t at = 0;
    for (int seen = 0; at < lines.size(); ++at)
        if (lines[at].rfind(f.page, 0) == 0 && ++seen == f.occurrence) break;
    ASSERT_LT(at, lines.size()) << f.example << ": no page " << f.page;
    const std::size_t end = std::min(lines.size(), at + kPageLines);
    const bool found = std::find(lines.begin() + static_cast<std::ptrdiff_t>(at),
                                 lines.begin() + static_cast<std::ptrdiff_t>(end), f.line) !=
                       lines.begin() + static_cast<std::ptrdiff_t>(end);
    EXPECT_TRUE(found) << f.example << " " << f.page << ": no line\n\"" << f.line << "\"";
}
void expect_field(const Field& f) { expect_field_in(example_report_lines(f.example), f); }

// The mended fields, page by page; US customary (BEM_CS, BEM_VLUG) and SI
// (AKT_CS, BEU_CS, BEM_AD) where the page serves both.
const Field kFields[] = {
    // MAWP: in the stress unit, as the component pages give pressures (an SI
    // report showed bar here); "none" and the pads' rows explained on the
    // form.
    {"BEM_CS", " MAXIMUM ALLOWABLE WORKING PRESSURE (MAWP)",
     " none = no MAWP worked out; * = below design pressure; pad = its nozzle's MAWP"},
    {"BEM_CS", " MAXIMUM ALLOWABLE WORKING PRESSURE (MAWP)",
     " # = lowest MAWP of the shell side;  + = lowest MAWP of the tube side"},
    {"BEM_CS", " MAXIMUM ALLOWABLE WORKING PRESSURE (MAWP)",
     "                                  F      psi     psi        F      psi     psi"},
    // Each column names its basis: corroded at the design temperature, new
    // at the allowable stress of the test temperature (US and SI).
    {"BEM_CS", " MAXIMUM ALLOWABLE WORKING PRESSURE (MAWP)",
     "                          -- corroded, design temp --  -- new, at test temp. --"},
    {"AKT_CS", " MAXIMUM ALLOWABLE WORKING PRESSURE (MAWP)",
     "                          -- corroded, design temp --  -- new, at test temp. --"},
    {"AKT_CS", " MAXIMUM ALLOWABLE WORKING PRESSURE (MAWP)",
     "                                  C    N/mm2   N/mm2        C    N/mm2   N/mm2"},
    // The tubesheets' MAWP in N/mm2, of the kettle AKT_CS as first shipped
    // (the fixture AKT_FAILING_SI: 14 mm kettle, type 11 ring flanges, no
    // tube supports): each side's MAWP is the largest pressure at which the
    // analysis of the plate built (61 mm less allowances) passes every check
    // with the other side at its design pressure. The fixture's unsupported
    // tubes (5956 mm) buckle at the design pressures (363: 39.5 against
    // 6.891 N/mm2 in case 2), in case 1 (Pt,d 1.2 alone) and case 2 (Ps,d
    // 1.81 alone) whatever the rated side's pressure: no pressure passes, so
    // each tubesheet holds none on either side: 0, marked below the design
    // pressure ("*") and the shell side's and tube side's lowest ("#", "+"),
    // and no MAP of the new plate ("none"), not the search's step, 0.001
    // N/mm2, which fails too.
    {"AKT_FAILING_SI", " MAXIMUM ALLOWABLE WORKING PRESSURE (MAWP)",
     " Front tubesheet          S     260   135.14       0*#      -        -    none"},
    {"AKT_FAILING_SI", " MAXIMUM ALLOWABLE WORKING PRESSURE (MAWP)",
     " Front tubesheet          T     260   135.14       0*+      -        -    none"},
    // Flanges designed by rule and their bolting hold what their checks
    // allow, not "none": BEM_CS's tubesheet flanges the welded type's p di
    // limit, 5710.15 lbf/in / 23.6125 in = 241.8 psi, at or above the 240 psi
    // design pressure (no "*" failure mark, no message 717); new at the test
    // temperature the same limit at the new bore, 24 - 2 x (0.375 - 0.05625)
    // = 23.3625 in (no c2 = 0.125 in): 5710.15 / 23.3625 = 244.4 psi, not
    // the corroded row again; the tube side's lowest ("+": the tubesheets hold
    // more, tests/host/tubesheet_map_rows_test.cpp); the bolting 240 x (0.709 / 0.429)^2 = 654.6 psi
    // with the unrounded diameters (the required diameter follows sqrt p).
    // AKT_FAILING_SI (SI): 1000 N/mm / 897 mm = 1.115 N/mm2 below the shell
    // side's 1.81 N/mm2, the pressure its joint is designed for since its
    // mate, the shell flange, holds that side (the shell side's lowest is the
    // tubesheets' none (0), below it: no "#"); new, the bore without its
    // 2 x 3 mm corrosion allowance, 1000 / 891 = 1.122 N/mm2.
    // A pad shows its opening's MAWP, its nozzle's row: new
    // and cold the opening's pressure-area check on its new areas at the
    // 70 F allowables, 17100 / (76.4586/1.96075 + 1/2) = 432.97 psi (worked
    // in tests/nozzles/nozzle_design_test.cpp), not the 276.6 psi of its
    // corroded areas at design.
    {"BEM_CS", " MAXIMUM ALLOWABLE WORKING PRESSURE (MAWP)",
     " Front tubesheet flange   T     400    20000   241.8+      70    20000   244.4+"},
    {"BEM_CS", " MAXIMUM ALLOWABLE WORKING PRESSURE (MAWP)",
     " Front tubesheet bolting  T     400    25000   654.6       70    25000   654.6"},
    {"BEM_CS", " MAXIMUM ALLOWABLE WORKING PRESSURE (MAWP)",
     " Nozzle pad S1            S     300    17100   276.6       70    17100   433.0"},
    {"AKT_FAILING_SI", " MAXIMUM ALLOWABLE WORKING PRESSURE (MAWP)",
     " Front tubesheet flange   S     260    137.9   1.115*      20    137.9   1.122*"},
    // Under the list each wall's and opening's row names the check that
    // gives it, one line for the rows it sets. BEM_CS (US): the shell's wall
    // rule on its net wall 0.375 - 0.15 x 0.375 - 0.125 = 0.19375 in,
    // 2 x 17100 x 1 x 0.19375 / (24 - 0.19375) = 278.3 psi, the head
    // cylinders' rows alike; the nozzles' final pressure-area check,
    // p = K/S / (Ap/As + 1/2) = 17100 / (68.33/1.114 + 0.5) = 276.5 psi (the
    // row 276.6 from the unrounded areas), below their necks' wall rule.
    // Names that differ in their last word alone are shortened to it.
    // BEU_CS (SI): 10 - 0.5 - 1.5 = 8 mm net, 2 x 137.9 x 0.85 x 8 / (610 - 8)
    // = 3.115 N/mm2, the shell's row.
    {"BEM_CS", " MAXIMUM ALLOWABLE WORKING PRESSURE (MAWP)",
     " Shell, front head cylinder: MAWP set by the wall rule p = 2 K/S v s/(Da - s)"},
    {"BEM_CS", " MAXIMUM ALLOWABLE WORKING PRESSURE (MAWP)",
     " Nozzle S1, S2, T1, T2: MAWP set by the pressure-area check"},
    // The rows no wall or opening rule sets say where they come from.
    {"BEM_CS", " MAXIMUM ALLOWABLE WORKING PRESSURE (MAWP)",
     " Front tubesheet, rear tubesheet: MAWP set by the checks their MAWP pages name"},
    {"BEM_CS", " MAXIMUM ALLOWABLE WORKING PRESSURE (MAWP)",
     " Tubes, shell side: MAWP set by their external-pressure check (pa)"},
    {"BEM_CS", " MAXIMUM ALLOWABLE WORKING PRESSURE (MAWP)",
     " Shell                    S     300    17100   278.3       70    17100   460.3"},
    {"BEU_CS", " MAXIMUM ALLOWABLE WORKING PRESSURE (MAWP)",
     " Shell, front head cylinder: MAWP set by the wall rule p = 2 K/S v s/(Da - s)"},
    {"BEU_CS", " MAXIMUM ALLOWABLE WORKING PRESSURE (MAWP)",
     " Shell                    S     200    137.9   3.115       20    137.9   3.709"},
    // One test temperature per side in SI: the nozzles, nozzle flanges and
    // their bolting and the body-flange bolting at 20 C, as the cylinders
    // and tubesheets, not at 70 F converted, 21.1 C. The front cover
    // bolting: p (compared / required)**2 = 1.2 x (18 / 11.53)**2 = 2.92
    // (2.923 from the unrounded required diameter), the same cold (SA-193
    // B7 172.37 N/mm2 at both temperatures).
    {"AKT_CS", " MAXIMUM ALLOWABLE WORKING PRESSURE (MAWP)",
     " Front cover bolting      T     260   172.37   2.923       20   172.37   2.923"},
    {"AKT_CS", " MAXIMUM ALLOWABLE WORKING PRESSURE (MAWP)",
     " Nozzle flange S1         S      95    137.9   4.650       20    137.9   5.102"},
    // The floating rear tubesheet: its tubes too buckle at the design
    // pressures, so no pressure passes either side (as the front above).
    {"AKT_FAILING_SI", " MAXIMUM ALLOWABLE WORKING PRESSURE (MAWP)",
     " Rear tubesheet           T     260   135.14       0*+      -        -    none"},
    {"AKT_FAILING_SI", " MAXIMUM ALLOWABLE WORKING PRESSURE (MAWP)",
     " Rear tubesheet           S     260   135.14       0*#      -        -    none"},
    // The floating data page gives W* of the controlling case, the load its
    // Q2 takes. AKT_CS rear, case 1: the joint's operating load, 988129 N
    // (Q2 -7040.4 above takes it). AES_CS rear (configuration C), case 2,
    // shell side alone: no flange load in that case, so "-", and its Q2 has
    // no flange term: omega_s* Ps / (1 + Phi Zm) = 0.1742 x 200 / (1 +
    // 0.0965 x 0.3591) = 34.84 / 1.03465 = 33.67 (Phi and Zm of the 7/8 in
    // pass lane the 5/8 in partition plate asks for; with the former 3/4 in
    // lane 0.0972 and 0.3471 gave 33.70).
    {"AKT_CS", " FLOATING TUBESHEET - DATA (CONTINUED)",
     " Bolt circle  C ............. 842 mm      Flange load  W* ...... 988129 N", 2},
    {"AES_CS", " FLOATING TUBESHEET - DATA (CONTINUED)",
     " Bolt circle  C ............. 31.8125 in  Flange load  W* ...... -", 2},
    {"AES_CS", " FLOATING TUBESHEET - MOMENT TERMS",
     " Moment term ................................... Q2               33.67", 2},
    // Division 2 step 5: the governing case 6's own gamma, the one P-gamma
    // takes: (7.1E-6 x (400 - 70) - 6.9E-6 x (300 - 70)) x 184.75 =
    // (0.002343 - 0.001587) x 184.75 = 0.1397 in.
    {"BEM_DIV2", " FIXED TUBESHEET - STEP 5, AXIAL DIFFERENTIAL EXPANSION",
     " Governing case (0 in a design case, no expansion) ...... gamma  0.1397 in"},
    // The lever factor's formula names its equation with its paragraph,
    // (eq. 4.18.90) of configuration b, not a bare "90)";
    // gamma-b = (24.499 - 26.625) / 22.8125 = -0.0932.
    {"BEM_DIV2", " FIXED TUBESHEET - STEP 5, FLANGE-LOAD LEVER FACTOR gamma-b",
     "   (Gc-C)/Do                                           (eq. 4.18.90)"},
    {"BEM_DIV2", " FIXED TUBESHEET - STEP 5, FLANGE-LOAD LEVER FACTOR gamma-b",
     "                                                           gamma-b -0.0932"},
    // The corroded set of BEM_DIV2_SETS: its own case 6 over its own tube
    // length (it showed 0.1397, the largest the uncorroded set's analysis
    // left last). Re-derived with the corroded set analysed at the plate
    // built less its allowances (L 185.0 in, no longer 186.375 in of a
    // thinner plate): (7.1E-6 x 330 - 6.9E-6 x 230) x 185.0 =
    // (0.002343 - 0.001587) x 185.0 = 0.13986 = 0.1399 in.
    {"BEM_DIV2_SETS", " FIXED TUBESHEET - STEP 5, AXIAL DIFFERENTIAL EXPANSION",
     " Governing case (0 in a design case, no expansion) ...... gamma  0.1399 in"},
    // The clad tubesheet (BEM_CLAD, 1/8 in of SA-240 304 on the tubesheet,
    // item 1118 not 2): the cladding is credited at the ratio of its
    // allowable to the tubesheet's, 13800/20000 = 0.69, so 0.69 x 0.125 =
    // 0.08625 in counts in h; the base plate is h less that, rounded up to
    // 1/16 in: 3.5 - 0.08625 = 3.41375 -> 3.4375 in; total 3.4375 + 0.125 =
    // 3.5625 in. The analysis takes h = 3.5 in (uncorroded set), within the
    // credited plate 3.4375 + 0.08625 = 3.524 in.
    {"BEM_CLAD", " TUBESHEET CLADDING", " Cladding / tubesheet allowable, at most 1 .. 0.69"},
    {"BEM_CLAD", " TUBESHEET CLADDING", " Credited cladding, thickness x ratio ....... 0.0862 in"},
    {"BEM_CLAD", " TUBESHEET CLADDING", " Base plate, h less credited cladding ....... 3.4375 in"},
    {"BEM_CLAD", " TUBESHEET CLADDING", " Total, base and clad         ............... 3.5625 in"},
    {"BEM_CLAD", " FIXED TUBESHEET - DIMENSIONS OF THE RESULT SET",
     " Tubesheet thickness analysed h 3.5 in          Thickness built . 3.5 in", 2},
    // The default materials the rules pick are named as the files name them
    // (the joint over a carbon-steel shell 1123, SA-516 70: Table 1A 20.0 ksi
    // at 300 F, named whole as its grade; the packing of a W rear end 1326,
    // 58 characters in a field of 57, without its remark in brackets).
    {"BEM_UC", " BELLOWS EXPANSION JOINT - DESIGN DATA",
     " Bellows material ..... SA-516 Gr. 70 plate, carbon steel, K02700"},
    {"BEM_UC", " MATERIALS AND ALLOWABLE STRESSES OF THE PRESSURE TEST",
     " Expansion joint          SA-516 Gr. 70 plate     S   300   20000   20000     1"},
    {"AEW_CS", " BODY FLANGE - DESIGN DATA AND BOLT FORCES",
     " Gasket material .... Gasket: vegetable fiber", 2},
    {"BEM_CS", " MINIMUM DESIGN METAL TEMPERATURE (MDMT)",
     " No part has an MDMT: no rule of this system gives a material its exemption"},
    // Why no part has one, and what the reader does about it.
    {"BEM_CS", " MINIMUM DESIGN METAL TEMPERATURE (MDMT)",
     " or the reduction of Figure UCS-66.1; so no part's MDMT is listed."},
    {"BEM_CS", " MINIMUM DESIGN METAL TEMPERATURE (MDMT)",
     " Check each part's MDMT by hand: its material and thickness are on its page."},
    // The test table: the ratio to two decimals beside its stress (it ran
    // into it: "350002.0468"), the material cut at a whole phrase.
    {"BEM_CS", " MATERIALS AND ALLOWABLE STRESSES OF THE PRESSURE TEST",
     " Test pressure, shell side ...................... 195 psi"},
    {"AKT_CS", " MATERIALS AND ALLOWABLE STRESSES OF THE PRESSURE TEST",
     " Test pressure, shell side ...................... 2.34 N/mm2"},
    // A nozzle neck's strength at test is its allowable at the test
    // temperature, 70 F: SA-106 B 17100 psi, so the ratio 17100 / 17100 = 1
    // (it read the yield, 35000, and 2.05).
    {"BEM_CS", " MATERIALS AND ALLOWABLE STRESSES OF THE PRESSURE TEST",
     " Nozzle S1                SA-106 Gr. B seamless   S   300   17100   17100     1"},
    // The connecting ring of a double tubesheet is a pressure part the test
    // loads through the plates, at the larger side's pressure (tube side,
    // 240 psi): SA-266 Cl. 2 at its design temperature 400 F and at 70 F,
    // Table 1A 20.0 ksi both; it has no MAWP row, so it stays out of the
    // ratios and the closing rule says so.
    {"BEM_DBL", " MATERIALS AND ALLOWABLE STRESSES OF THE PRESSURE TEST",
     " Connecting ring          SA-266 Cl. 2 forgings   T   400   20000   20000     -"},
    {"BEM_DBL", " MATERIALS AND ALLOWABLE STRESSES OF THE PRESSURE TEST",
     " --- Ratio -: bolting below 0.9 yield at test; ring with no MAWP row ----------"},
    // A nozzle in a conical front cover sits in the cone built, 0.3125 in
    // (the head rule's channel minimum of 0.4375 in does not size a cone).
    // T1 by the wall rule with its weakening factor: s' = 0.3125 - 0.0157 -
    // 0.125 = 0.1718 in, p = 2 x 20000 x 0.5197 x 0.1718 / (32 - 0.1718) =
    // 112.2 psi, the tube side's lowest (it read 198.0 on a 0.4375 in wall);
    // new at the test the rear tubesheet is lower, so no "+" there.
    {"BES_CONE", " OPENING REINFORCEMENT, PRESSURE-AREA METHOD",
     " Vessel wall thickness ........... sA     0.313 in", 11},
    {"BES_CONE", " MAXIMUM ALLOWABLE WORKING PRESSURE (MAWP) OF THE COMPONENTS",
     " Nozzle T1                T     150    17100   112.2+      70    17100   244.6"},
    // The packed ring's bolting has no flange page: the note under the test
    // bolting table names where it is rated instead of the body-flange pages.
    {"NEP_DIV2", " BOLTING OF THE PRESSURE TEST",
     " 0.9 yield -: body flanges tested on their pages (B 7); packed ring: MAWP list"},
    // The tube area between the tubesheets states the length it takes: NEP_DIV2
    // 240 - 2 x 0.125 (the tube ends) - 2 x 1.0 (the plates) = 237.75 in,
    // 588 x pi x 0.75 x 237.75 / 144 = 2287.4 ft2 (the 4.18 pages take the
    // tube less the plates alone, 238.0 in); NEU_DIV2 (one tubesheet, no tube
    // end standing out) 6096 - 63 = 6033 mm.
    {"NEP_DIV2", " TUBE SURFACE AREAS", "   over L, the tube less tubesheets and tube ends  237.75 in"},
    {"NEU_DIV2", " TUBE SURFACE AREAS", "   over L, the tube less tubesheets and tube ends  6033 mm"},
    // A flange between the sides stands on the side whose pressure designed
    // it in both tables: AES_CS's front tubesheet flange, designed at the
    // shell side's 200 psi and 500 F (it read "T" in the test table).
    {"AES_CS", " MATERIALS AND ALLOWABLE STRESSES OF THE PRESSURE TEST",
     " Front tubesheet flange   SA-516 Gr. 70 plate     S   500   20000   20000     1"},
    // The floating head's bolting, rated with its joint, stores no
    // temperature of its own: "-", not 0 F.
    {"AES_CS", " MATERIALS AND ALLOWABLE STRESSES OF THE PRESSURE TEST",
     " Rear tubesheet bolting   SA-193 Gr. B7 bolting   T     -   25000   25000     -"},
    // The floating tubesheet's lengths say what they take off the tube
    // (AES_CS, Lt 240 in): L = 240 - 2 (1.625 + 0.125 + 0.125) = 236.25 in
    // with the plate analysed, h; 240 - 2 (0.125 + 0.125) = 239.5 in. The
    // tube areas take the plates built, 1.875 in: 240 - 2 x 0.125 - 2 x
    // 1.875 = 236.0 in, as their page says.
    {"AES_CS", " FLOATING TUBESHEET - DATA (CONTINUED)",
     " Shell diameter  Ds ......... 31.25 in    L = Lt - 2(h+ct+cl) .. 236.25 in"},
    {"AES_CS", " FLOATING TUBESHEET - DATA (CONTINUED)",
     " Number of tubes  Nt ........ 588         Lt - 2 (ct + cl) ..... 239.5 in"},
    // The bolting page's test temperature is the run's (it read 90 F).
    {"BEM_CS", " BOLTING OF THE PRESSURE TEST",
     " Hydrostatic test   Test factor .......   1.3  Test temperature ......  70 F"},
    {"AKT_CS", " BOLTING OF THE PRESSURE TEST",
     " Hydrostatic test   Test factor .......   1.3  Test temperature ......  20 C"},
    // Every bolting on its row (it showed the first of each group: no rear
    // tubesheet bolting, no S2, T1, T2), the body-flange bolting's "-"
    // explained. SA-193 B7: test stress 1.3 x 25000 = 32500 psi, bound 0.9
    // x 105000 = 94500 psi; SI 1.3 x 172.37 = 224 N/mm2, 0.9 x 723.95 =
    // 651.55 N/mm2.
    {"BEM_CS", " BOLTING OF THE PRESSURE TEST",
     " Rear tubesheet bolting   SA-193 Gr. B7 bolting, 1Cr-1/5Mo     32500         -"},
    {"BEM_CS", " BOLTING OF THE PRESSURE TEST",
     " Nozzle bolting T2        SA-193 Gr. B7 bolting, 1Cr-1/5Mo     32500     94500"},
    {"BEM_CS", " BOLTING OF THE PRESSURE TEST",
     " Body-flange bolting 0.9 yield -: tested on its flange pages (AD 2000 B 7)"},
    {"AKT_CS", " BOLTING OF THE PRESSURE TEST",
     " Front cover bolting      SA-193 Gr. B7 bolting, 1Cr-1/5Mo       224         -"},
    {"AKT_CS", " BOLTING OF THE PRESSURE TEST",
     " Nozzle bolting S3        SA-193 Gr. B7 bolting, 1Cr-1/5Mo       224    651.55"},
    // Thickness and mean radius two cells apart or more, the material whole
    // (it read "0.375 11.8125" and "0.3125 3.8523" a cell apart).
    // The shell of seamless pipe is not formed and not listed; the thick
    // joint of BEM_DBL is: Rf = 1.875 + 0.625 / 2 = 2.1875 in, 75 t / Rf =
    // 75 x 0.625 / 2.1875 = 21.43 %.
    {"BEM_DBL", " FORMING STRAINS OF THE PRESSURE PARTS",
     " Expansion joint      SA-106 Gr. B seamless pipe   0.625   2.1875  21.43   40"},
    // Head: knuckle 0.154 x 24 = 3.696 in, Rf = 3.696 + 0.3125 / 2 = 3.8523
    // in, 75 t / Rf = 75 x 0.3125 / 3.8523 = 6.08 %.
    {"BEM_CS", " FORMING STRAINS OF THE PRESSURE PARTS",
     " Front head cover     SA-516 Gr. 70 plate         0.3125   3.8523   6.08   40"},
    // SI: shell cover knuckle 0.154 x 1524 = 234.7 mm, Rf = 234.7 + 14 / 2 =
    // 241.7 mm, 75 x 14 / 241.7 = 4.34 %.
    {"AKT_CS", " FORMING STRAINS OF THE PRESSURE PARTS",
     " Shell cover          SA-516 Gr. 70 plate             14    241.7   4.34   40"},
    // The TEMA fixed-tubesheet pages name each value by its formula (they
    // read "Shell-side value 1", "Combination 1", "Moment 1"). BEM_VLUG
    // (tube side 240 psi), case 1: Ps' 65.5, Pd -601.1, Pt 240, Pt' 139.2
    // (Pt' is linear in Pt: 145 at 250 psi, 145 x 240/250 = 139.2), ft
    // 0.6487, Fq 3.2418; case 2 (with the joint): Ps' -113.9, Pd -120.
    // (Ps' - Pd)/2 = (65.5 + 601.1)/2 = 333.3 psi; case 2 (-113.9 + 120)/2 = 3.
    {"BEM_VLUG", " Both tubesheets, alike    SHELL SIDE PRESSURE",
     " (Ps' - Pd)/2                  333.3           3       252.5       -24.2"},
    // Pt' + Pbt = 139.2 + 88.5 = 227.7 psi (Pbt with Mbt below: 92.2 x
    // 240/250 = 88.5).
    {"BEM_VLUG", " Both tubesheets, alike    TUBE SIDE PRESSURE   TEMA",
     " Pt' + Pbt                     227.7       310.2       227.9       313.2"},
    // Pt - Pt' - Pd = 240 - 139.2 + 601.1 = 701.9 psi.
    {"BEM_VLUG", " Both tubesheets, alike    SHELL LONGITUDINAL STRESS",
     " Pt - Pt' - Pd                 701.9       138.3       538.1        85.2"},
    // a = 139.2 - 0.6487 / 3.2418 x 240 = 139.2 - 48.03 = 91.2 psi.
    {"BEM_VLUG", " Both tubesheets, alike    TUBE LONGITUDINAL STRESS",
     " a = Pt' - (ft/Fq) Pt           91.2       170.3       102.3       179.2"},
    // a + Pd = 91.2 - 601.1 = -509.9 psi.
    {"BEM_VLUG", " Both tubesheets, alike    TUBE SIDE PRESSURE, TUBE BUCKLING",
     " a + Pd                       -509.9        50.3        -338       106.5"},
    // The bonnet flange's operating moment is linear in the pressure:
    // 186870 lbf*in at 250 psi, 186870 x 240/250 = 179395 lbf*in at 240 psi.
    {"BEM_VLUG", " Both tubesheets, alike    BOLTING PRESSURES AND MOMENTS",
     " Tube-side flange moment               Mbt       179395 lbf*in"},
    // The expansion coefficients in millionths under their unit (it read
    // "shel0.0000069"): SA-106 B 6.9, tubes 7.1 x 1E-6 in/in/F.
    {"BEM_VLUG", " Both tubesheets, alike    DESIGN DATA, TEMA FIXED TUBESHEET",
     " Expansion coeff. 1E-6 in/in/F       shell     6.9  tubes                7.1"},
    // Stb where a tube stress is compressive, "-" where none is (it read 0):
    // BEM_VLUG case 2, sigma t,1 3 and sigma t,2 2605 psi, both tensile;
    // BEM_MTJ (kgf/mm2) case 2, 0.02 and 1.5. BEM_VLUG's Stb = Sy,t / Fs (1 -
    // (lt/rt) / (2 Ct)) = 22200 (1 - 98.655 / 313.88) / Fs = 15222 / Fs:
    // case 1 Fs 1.6206: 9393; case 3 1.7457: 8720; cases 4, 8 Fs 2: 7611;
    // cases 5, 6 Fs 1.25: 12178; case 7 1.3229: 11506 psi. The buckling
    // page gives the same limits with their Fs, and case 2 "-" there too,
    // not the limit a thinner trial plate had left (it read 7959).
    {"BEM_VLUG", " TUBE, SHELL AND CHANNEL STRESSES",
     " Stb             9393       -    8720    7611   12178   12178   11506    7611"},
    {"BEM_VLUG", " TUBE BUCKLING  ", "  1     1.6206         9393"},
    {"BEM_VLUG", " TUBE BUCKLING  ", "  2          -            -"},
    {"BEM_VLUG", " TUBE BUCKLING  ", "  7     1.3229        11506"},
    // Each operating case's bending allowable MAX(3 S, 2 Sy) at its own
    // tubesheet temperature, whatever case the analysis ran before it (all
    // read 62600, 2 Sy at case 8's 350 F). SA-266 2, S 20000 psi (3 S =
    // 60000), Sy 36.0 ksi up to 100 F, 33.0 at 200, 32.4 at 250, 31.8 at
    // 300, 30.8 at 400 F: case 5 at 210 F 33.0 - 0.6 x 10/50 = 32.88 ->
    // 65760; case 6 at 310 F 31.8 - 1.0 x 10/100 = 31.7 -> 63400; case 7 at
    // 70 F 36.0 -> 72000; case 8 at 350 F 31.3 -> 62600 psi. The bending
    // thickness follows as 1 / sqrt(sigma,all): case 5 1.038 x sqrt(62600
    // / 65760) = 1.013, case 7 1.005 x sqrt(62600 / 72000) = 0.937 in.
    {"BEM_UC", " TUBESHEET RESULTS OF THE USER'S LOAD CASES",
     " sigma,all      30000   30000   30000   30000   65760   63400   72000   62600"},
    {"BEM_UC", " TUBESHEET RESULTS OF THE USER'S LOAD CASES",
     " h bending      1.404   0.419   1.456   0.908   1.013   1.204   0.937   1.001"},
    // The same in kgf/mm2 (1 kgf/mm2 = 1422.33 psi), S 14.06 (3 S = 42.18):
    // cases 5, 7, 8 at 150 C = 302 F, Sy 31.8 - 1.0 x 2/100 = 31.78 ksi =
    // 22.344 -> 44.7; case 6 at 120 C = 248 F, 33.0 - 0.6 x 48/50 =
    // 32.424 ksi = 22.797 -> 45.6 (all read 44.1).
    {"BEM_MTJ_UT", " TUBESHEET RESULTS OF THE USER'S LOAD CASES",
     " sigma,all       21.1    21.1    21.1    21.1    44.7    45.6    44.7    44.7"},
    // The controlling design case 3 shows the run's expansion coefficients
    // (those of the start-up, the case of the largest tube-to-shell
    // difference: shell 320 F 6.9 + 0.1 x 20/50 = 6.94, tubes 100 F 6.5),
    // not the 0.0 of the last operating case of a thinner trial plate.
    {"BEM_UC", " FIXED TUBESHEET - MATERIALS AND TEMPERATURES",
     " Poisson's ratio nu,s ......... 0.3             alpha,s,m ....... 6.94 x1E-6/F"},
    {"BEM_UC", " FIXED TUBESHEET - MATERIALS AND TEMPERATURES",
     " Poisson's ratio nu,t ......... 0.3             alpha,t,m ....... 6.5 x1E-6/F"},
    {"BEM_MTJ", " TUBE, SHELL AND CHANNEL STRESSES",
     " Stb             6.73       -    6.32    5.36    8.58    8.58       8    5.36"},
    // The recheck page names the run's stress unit, not all three.
    {"BEM_VLUG", " TUBESHEET BENDING STRESS, ELASTIC-PLASTIC RECHECK", " Stresses in psi"},
    {"BEM_MTJ", " TUBESHEET BENDING STRESS, ELASTIC-PLASTIC RECHECK", " Stresses in kgf/mm2"},
    // Required head thicknesses keep their decimals (the crown read "0.1"
    // beside a knuckle of "0.0991"). NOBUNDLE, external pressure, AD 2000 B3
    // crown as a sphere of 2 (R + s): 2 x (24 + 0.1875) x 15 / (4 x 20000 /
    // 2.4 + 15) + 0.0157 + 0.0625 = 0.02176 + 0.0782 = 0.0999(6) -> 0.1000 in.
    {"NOBUNDLE", " FORMED HEAD UNDER EXTERNAL PRESSURE", " Required thickness, crown .................... 0.1000 in"},
    {"NOBUNDLE", " FORMED HEAD UNDER EXTERNAL PRESSURE", " Required thickness, knuckle .................. 0.0991 in"},
    // SI, AKT_CS shell cover: crown 2 x (1219.2 + 12) x 1.8105 / (4 x 137.9
    // + 1.8105) + 0.5 + 3 = 8.056 + 3.5 = 11.56 mm; knuckle 1524 x 1.8105 x
    // 2.0449 / (4 x 137.9) + 3.5 = 10.229 + 3.5 = 13.73 mm.
    {"AKT_CS", " FORMED HEAD UNDER INTERNAL PRESSURE", " Required thickness, crown .................... 11.56 mm"},
    {"AKT_CS", " FORMED HEAD UNDER INTERNAL PRESSURE", " Required thickness, knuckle .................. 13.73 mm"},
    // The bellows' room modulus stands clear of the collar's label (it
    // read "28250000 psid. collar"); no collar, no collar modulus: "-".
    {"BEM_BELLOWS", " BELLOWS EXPANSION JOINT - DESIGN DATA",
     " Modulus at Eo temp. ..... Eo   28250000 psi Collar ... Ec -"},
    // One rounding of a value in one report: the M24 bolt, 24 / 25.4 =
    // 0.94488 in, is 0.945 in on the body-flange pages and here (it read
    // 0.9449 in); SI 24 mm against TEMA's 3/4 in = 19.05 mm.
    {"BEM_CS", " BOLTS AGAINST THE LEAST BOLT SIZE OF THE TEMA CLASS",
     " Front tubesheet bolting ........ least  0.625 in    <=  d     0.945 in"},
    {"AKT_CS", " BOLTS AGAINST THE LEAST BOLT SIZE OF THE TEMA CLASS",
     " Front tubesheet bolting ........ least  19.05 mm    <=  d     24 mm"},
    // The cone's edge-zone page gives c1 and c2 as its first page (they read
    // 0.02 and 0.13 for 0.0157 and 0.125 in).
    {"BEM_CONE", " CONICAL SHELL - EDGE ZONE", " Wall thickness allowance ........ c1     0.0157"},
    {"BEM_CONE", " CONICAL SHELL - EDGE ZONE", " Corrosion allowance ............. c2     0.125"},
    // The TEMA pages' columns in case order, 1 to 4: the line under the case
    // numbers says which have the expansion joint (2 and 4).
    {"BEM_VLUG", " Both tubesheets, alike    SHELL LONGITUDINAL STRESS",
     "                            no joint  with joint    no joint  with joint"},
    // The compressive tube stress of a case without a joint over its own
    // allowable Sc is why the exchanger takes a joint (Note 535): marked "!",
    // never the failure mark "*", with its legend; the cases with the joint
    // hold. BEM_VLUG: |-12785| > 9344 (case 1), |-12015| > 11950 (case 3),
    // |-2233| < 8774, |-1488| < 9405. BEM_DBL: |-12711| > 9344, |-11915| <
    // 11950 (no mark). BEM_DBL4, second tubesheet: |-12711| > 9577, |-11915|
    // < 12178. BKM_2D and BKM_2D_DIV2: |-13563| > 9096, |-12800| > 11359,
    // |-354| < 10709, |-414| < 11200.
    {"BEM_VLUG", " Both tubesheets, alike    LONGITUDINAL STRESSES",
     " Tubes, most compressive      -12785!      -2233      -12015!      -1488"},
    {"BEM_VLUG", " Both tubesheets, alike    LONGITUDINAL STRESSES",
     " ! exceeds its allowable without a joint: why the exchanger takes one (Note)"},
    {"BEM_VLUG", " Both tubesheets, alike    TUBE LONGITUDINAL STRESS",
     " Tubes, most compressive      -12785!      -2233      -12015!      -1488"},
    {"BEM_VLUG", " Both tubesheets, alike    TUBE LONGITUDINAL STRESS",
     " ! exceeds its allowable without a joint: why the exchanger takes one (Note)"},
    {"BEM_DBL", " Both ends, each plate     LONGITUDINAL STRESSES",
     " Tubes, most compressive      -12711!      -2500      -11915       -1630"},
    {"BEM_DBL", " Both ends, each plate     TUBE LONGITUDINAL STRESS",
     " Tubes, most compressive      -12711!      -2500      -11915       -1630"},
    {"BEM_DBL4", " Both ends, each plate     LONGITUDINAL STRESSES",
     " Tubes, most compressive      -12711!      -3430      -11915       -2376", 2},
    {"BEM_DBL4", " Both ends, each plate     TUBE LONGITUDINAL STRESS",
     " Tubes, most compressive      -12711!      -3430      -11915       -2376", 2},
    {"BKM_2D", " Front tubesheet           LONGITUDINAL STRESSES",
     " Tubes, most compressive      -13563!       -354      -12800!       -414"},
    {"BKM_2D", " Front tubesheet           TUBE LONGITUDINAL STRESS",
     " ! exceeds its allowable without a joint: why the exchanger takes one (Note)"},
    {"BKM_2D_DIV2", " Rear tubesheet            TUBE LONGITUDINAL STRESS",
     " Tubes, most compressive      -13563!       -591      -12800!       -602"},
    // A head's dimension page names the head it is for, as its other pages
    // do ("Head form ..... Korbbogen"), under the code basis's AD 2000 B3
    // (it read "SEMI-ELLIPSOIDAL HEAD (KORBBOGEN) ... DIN 28013").
    // KORBBOGEN R = 0.8 Da = 0.8 x 1524 = 1219.2 mm; KLOPPER R = Da = 610 mm,
    // straight flange 3.5 s = 3.5 x 9 = 31.5 mm (the 9 mm head of the 16 bar
    // tube side).
    {"AKT_CS", " KORBBOGEN HEAD - DIMENSIONS                            AD 2000-Merkblatt B3",
     " Crown radius R ............................... 1219.2 mm"},
    {"BEM_AD_DIN", " KLOPPER HEAD - DIMENSIONS                              AD 2000-Merkblatt B3",
     " Crown radius R ............................... 610 mm"},
    {"BEM_AD_DIN", " KLOPPER HEAD - DIMENSIONS", " Straight flange 3.5 s ........................ 31.5 mm"},
    // The floating-head flange's gasket cut at a whole phrase (it read
    // "... stainless steel or Monel, minera").
    {"AES_CS", " FLOATING HEAD FLANGE - DESIGN DATA",
     " Gasket ......... Gasket: spiral-wound metal, stainless steel or Monel"},
    {"AKT_CS", " FLOATING HEAD FLANGE - DESIGN DATA",
     " Gasket ......... Gasket: spiral-wound metal, stainless steel or Monel"},
    // The joint type as the report names it elsewhere ("type 3 tube
    // joint"), no input word, and the joint column the table checks.
    {"BEM_CS", " TUBE-TO-TUBESHEET JOINT LOADS", " Tube joint type 3: expanded (efficiency-table column 8)"},
    {"AES_CS", " TUBE-TO-TUBESHEET JOINT LOADS", " Tube joint type 3: expanded (efficiency-table column 8)"},
    // A name that fills its 20 cells stands a cell apart from its material
    // (it read "Shell cover cylinderSA-516 Gr. 70 plate"): 50 t / Rf =
    // 50 x 0.5 / ((34.8125 - 0.5) / 2) = 1.46 %.
    {"AES_CS", " FORMING STRAINS OF THE PRESSURE PARTS",
     " Shell cover cylinder SA-516 Gr. 70 plate            0.5  17.1563   1.46   40"},
    // The tubes' stiffening-ring page without a ring.
    {"BEM_CS", " NO STIFFENING RING UNDER EXTERNAL PRESSURE",
     " No stiffening ring: the wall alone carries the external pressure over the"},
    // Heads: 5/16 in and 1/8 in as they are, not 0.31 and 0.13.
    {"BEM_CS", " FORMED HEAD UNDER INTERNAL PRESSURE", " Corrosion allowance c2 ....................... 0.125 in"},
    {"BEM_CS", " FORMED HEAD UNDER INTERNAL PRESSURE", " Adopted thickness s .......................... 0.3125 in"},
    {"BEM_CS", " KORBBOGEN HEAD - DIMENSIONS",
     " Straight flange provided h1 .................. 0.9375 in"},
    // Body flanges.
    {"BEM_CS", " BODY FLANGE - DESIGN DATA AND BOLT FORCES", " Shell wall s1 net .. 0.139 in          Wall at ring s2 net .... -"},
    {"BEM_CS", " BODY FLANGE - DESIGN DATA AND BOLT FORCES",
     " Gasket material .... Gasket: spiral-wound metal, stainless steel or Monel"},
    {"BEM_CS", " BODY FLANGE - BOLTING", " Bolt material ...... SA-193 Gr. B7 bolting, 1Cr-1/5Mo, G41400"},
    {"BEM_CS", " WELDED FLANGE - RING THICKNESS",
     " Required W = F x lever / (K/S), K/S the limit of the case, F of pages 1-2:"},
    // W = FSB a / (K/S), each with its operands, a = (dt - di - s1)/2 =
    // (26.625 - 23.6125 - 0.139)/2 = 1.4367 in (1.4366 from the stored
    // diameters): operation 130.15 x 1.4366 / 20000 = 9.35 in3, test FSB'
    // (with SD, as the first page) 169.20 x 1.4366 / 34200 = 7.11 in3,
    // seating FDV0 329.62 x aD 1.063 / 20000 = 17.5 in3.
    {"BEM_CS", " WELDED FLANGE - RING THICKNESS",
     "   operation FSB  130.15 klbf  x  a  1.4366 in / 20000 psi   = 9.35 in3"},
    {"BEM_CS", " WELDED FLANGE - RING THICKNESS",
     "   test      FSB' 169.2 klbf   x  a  1.4366 in / 34200 psi   = 7.11 in3"},
    {"BEM_CS", " WELDED FLANGE - RING THICKNESS",
     "   seating   FDV0 329.62 klbf  x  aD 1.063 in / 20000 psi    = 17.5 in3"},
    // The width formula (20) takes: b = da - Da - 2 d'L = 28.8297 - 23.89 -
    // 2 x 0.531 = 3.8777 in; hF = sqrt((1.42 x 17.5 - 0.461) / 3.8777) =
    // 2.507 in, adopted 2.5625 (the next 1/16 in) >= the required 2.51.
    {"BEM_CS", " WELDED FLANGE - RING THICKNESS",
     " Reduced hole d'L ... 0.531 in          b = da - Da - 2 d'L .... 3.88 in"},
    {"BEM_CS", " WELDED FLANGE - RING THICKNESS",
     " Ring thickness hF .. 2.51 in           AD 2000 B 8 formula .... (20)"},
    {"BEM_CS", " WELDED FLANGE - RING THICKNESS",
     " Stress check h ..... 2.51 in           Required thickness ..... 2.51 in"},
    {"BEM_CS", " WELDED FLANGE - RING THICKNESS", " Adopted thickness .. 2.56 in"},
    // The bolted flat cover's test thickness with the strength it takes at
    // test temperature, 0.9 x yield = 38000 / (1/0.9), on the welding-neck
    // cover flange's gasket diameter dD 33.31 in (bolt circle 35.44 in:
    // ratios 35.44/33.31 = 1.064 and 1 + 4 x 0.7677 x 1.2 / 33.31 = 1.111
    // give C 0.4844), with the allowance the plate takes, the 3/16 in facing
    // allowance in place of the 1/8 in corrosion: 0.4844 x 33.31 x sqrt(130
    // x 1.1111 / 38000) + 0.0315 + 0.1875 = 16.1354 x 0.061653 + 0.219 =
    // 1.2138 in; the design thickness 16.1354 x sqrt(100 / 20000) + 0.219 =
    // 1.14095 + 0.219 = 1.3599(5) in governs, adopted 1.375 in.
    {"AES_CS", " BOLTED FLAT COVER", " K at design temp. ..... 20000 psi         K at test temp. ........ 38000 psi"},
    {"AES_CS", " BOLTED FLAT COVER", " Allowance c1 .......... 0.0315 in         Corrosion/facing c2 .... 0.1875 in"},
    // The design and test lines print without c1 + c2 (0.219 in), which the
    // "with c1, c2" line adds once to the larger: 1.1409 + 0.219 = 1.3599.
    {"AES_CS", " BOLTED FLAT COVER", " Required thickness, design, without c1, c2 ... 1.1409 in"},
    {"AES_CS", " BOLTED FLAT COVER", " Required thickness, test, without c1, c2 ..... 0.9948 in"},
    {"AES_CS", " BOLTED FLAT COVER", " Required with c1, c2 .. 1.3599 in   Adopted thickness ..... 1.375 in"},
    // SI: 262 N/mm2 = 0.9 x yield at 20 C; with the 5 mm facing allowance in
    // place of the 3 mm corrosion: 0.481 x 931 x sqrt(1.56 x 1.1111 / 262) +
    // 1 + 5 = 42.4 mm; design 447.81 x sqrt(1.2 / 137.9) + 6 = 47.8 mm (the
    // cover of the type 11 ring flange of AKT_FAILING_SI, the kettle as first
    // shipped).
    {"AKT_CS", " BOLTED FLAT COVER", " K at design temp. ..... 137.9 N/mm2       K at test temp. ........ 262 N/mm2"},
    // Without c1 + c2 = 6 mm: test 36.43 mm, design 41.79 mm (+ 6 = 47.79).
    {"AKT_FAILING_SI", " BOLTED FLAT COVER", " Required thickness, test, without c1, c2 ..... 36.43 mm"},
    {"AKT_FAILING_SI", " BOLTED FLAT COVER", " Required thickness, design, without c1, c2 ... 41.79 mm"},
    {"AKT_FAILING_SI", " BOLTED FLAT COVER", " Required with c1, c2 .. 47.79 mm    Adopted thickness ..... 48 mm"},
    {"BEM_CS", " BODY FLANGE - FORCES OF THE RING CALCULATION",
     " Forces in klbf                                     design              test"},
    {"BEM_CS", " BODY FLANGE - BOLTS, SHELL WALL, LEVER ARMS", " Bolt diameter, method 1, operation ..... -"},
    {"BEM_CS", " WELDED FLANGE - MOMENTS, STRESSES AND STIFFNESS",
     " Stresses in psi                stress            limit"},
    // Seating: FDV0 = pi dD k0KD = pi x 24.499 x 4282.6 = 329.62 klbf, moment
    // FDV0 aD = 329.62 x 1.063 = 350.38 klbf in (no pressure in it), over W
    // = pi/4 x 0.9 b' h^2 + (di + s1)(s1^2 - g^2) = 0.70686 x 3.8755 x
    // 2.5144^2 + 23.7506 x (0.139375^2 - 0.082365^2) = 17.319 + 0.300 =
    // 17.619 in3 (printed 17.6) at the thickness where the stress check's
    // stepping by 1/16 in from s1 stops, h = 0.139375 + 38/16 = 2.5144 in:
    // 19886 psi, just under K 20000 psi, the seating sizing the ring.
    {"BEM_CS", " WELDED FLANGE - MOMENTS, STRESSES AND STIFFNESS",
     "   seating ..........            19886            20000"},
    // FSB = FRP + FFP + FDB: pi/4 x 23.6125^2 x 240 = 105.10, pi/4 (24.499^2
    // - 23.6125^2) 240 = 8.04, 240 pi 24.499 x 1.2 x 0.7677 = 17.02 (k1 19.5
    // mm): 130.15 klbf. (di x p = 23.6125 x 240 = 5667 lbf/in, under the
    // welded type's 5710.)
    {"BEM_CS", " WELDED FLANGE - MOMENTS, STRESSES AND STIFFNESS",
     " Gasket lever arm aD  1.06 in           Bolt force FSB ......... 130.15 klbf"},
    // SI: BEM_AD's welded ring flanges at p = 1.6 N/mm2 (BEU_CS, which
    // showed them, takes welding-neck flanges at its 4 N/mm2): pi/4 x
    // 596.6^2 x 1.6 = 447.28, pi/4 (621^2 - 596.6^2) 1.6 = 37.33, 1.6 pi 621
    // x 1.2 x 19.5 = 73.04: 557.66 kN (float sum of 447.277 + 37.334 +
    // 73.045).
    {"BEM_AD", " WELDED FLANGE - MOMENTS, STRESSES AND STIFFNESS",
     " Gasket lever arm aD  25 mm             Bolt force FSB ......... 557.66 kN"},
    // 4 pi E h I / ((da + di) aD^2) = 4 pi x 192000 x 50.7 x 18422 / ((719 +
    // 596.6) x 25^2) = 2740638 N/mm (printed I and E), shown to four
    // significant digits as its operands carry: 2741000.
    {"BEM_AD", " WELDED FLANGE - MOMENTS, STRESSES AND STIFFNESS",
     " Stiffness .............................. 2741000 N/mm"},
    // The hub flange's page in SI (BEU_CS, p = 4 N/mm2, di 618 - 2 x 12.4 =
    // 593.2 mm, dD 646 mm): pi/4 x 593.2^2 x 4 = 1105.49, pi/4 (646^2 -
    // 593.2^2) 4 = 205.55, 4 pi 646 x 1.2 x 19.5 = 189.96: 1501.00 kN, shown
    // as 1501; 4 pi x 192805 x 95 x 52071 / ((756 + 593.2) x 27^2) =
    // 12185500 N/mm, to four significant digits 12190000.
    {"BEU_CS", " BODY FLANGE - STIFFNESS", " Bolt force FSB ..... 1501 kN"},
    {"BEU_CS", " BODY FLANGE - STIFFNESS", " Stiffness .............................. 12190000 N/mm"},
    {"BEM_CS", " WELDED FLANGE - DIMENSIONS IN THE SHELL WALL",
     " Limit of di x p .... 5710 lbf/in       di x p ................. 5667 lbf/in"},
    // 596.6 x 1.6 = 954.6 N/mm, under the welded type's 1000.
    {"BEM_AD", " WELDED FLANGE - DIMENSIONS IN THE SHELL WALL",
     " Limit of di x p .... 1000 N/mm         di x p ................. 955 N/mm"},
    {"AKT_CS", " FLOATING HEAD FLANGE - RING STRESSES AND ROTATION",
     " Ring stresses in N/mm2                   stress           limit"},
    // Nozzles: 6.625 in as the neck's page gives it; "D = Da", no shape
    // code or variant number.
    {"BEM_CS", " OPENING REINFORCEMENT, PRESSURE-AREA METHOD", " Nozzle outside diameter ......... da     6.625 in"},
    {"BEM_CS", " OPENING REINFORCEMENT, PRESSURE-AREA METHOD", " Reference diameter .... D = Da           24 in"},
    {"BEM_CS", " OPENING REINFORCEMENT, PRESSURE-AREA METHOD", " Vessel wall at the opening ............... cylinder"},
    {"BEM_CS", " OPENING REINFORCEMENT, PRESSURE-AREA METHOD",
     "   p (Ap/As + 1/2) <= K/S, in psi     required         allowable"},
    // The third section of a welding-neck flange is its ring alone, without
    // the hub (it read "loose ring"): NEU_DIV2's front cover flange, ring
    // moment in operation 55.54 kN*m on the ring-only lever arm 37 mm.
    // The lever of FRP, (dt - di - s1)/2 = (700 - 593.2 - 12.4)/2 = 47.2 mm,
    // is a1 as the hub page names it: the ring formula's a is taken to the
    // wall at the ring, (700 - 593.2 - 16.4)/2 = 45.2 mm.
    {"NEU_DIV2", " BODY FLANGE - BOLTS, SHELL WALL, LEVER ARMS",
     " Lever arm a1 ....... 47.2 mm           Ring-only lever arm .... 37 mm"},
    {"NEU_DIV2", " BODY FLANGE - RING THICKNESS IN SECTION A-A",
     " Lever arm a ........ 45.2 mm           Gasket lever arm aD .... 27 mm"},
    {"NEU_DIV2", " BODY FLANGE - RING STRESSES", "   ring only ...........        61.09           55.54           70.68"},
    {"NEU_DIV2", " BODY FLANGE - RING STRESSES", " Section moduli           section A-A      hub flange       ring only"},
    // Each Division 2 tubesheet coefficient with its unit: omega an area,
    // k a force, lambda a stress, E* a stress. NEP_DIV2's rear channel,
    // E*c = 29030000 x 0.9493 = 27,558,000 -> 27560000 psi (four figures).
    {"NEU_DIV2", " U-TUBE TUBESHEET, SHELL COEFFICIENTS",
     "                                                          omegas = 1628.36 mm2"},
    {"NEU_DIV2", " U-TUBE TUBESHEET, LOADING CASES: SHELL COEFFICIENTS",
     " Stiffness ............. ks N          533973     547070     547070     547070"},
    {"NEU_DIV2", " U-TUBE TUBESHEET, LOADING CASES: SHELL COEFFICIENTS",
     " Coefficient ...... lambdas N/mm2       34099      34935      34935      34935"},
    {"NEU_DIV2", " U-TUBE TUBESHEET, LOADING CASES: SHELL COEFFICIENTS",
     " Coefficient ....... omegas mm2       1628.36    1628.36    1628.36    1628.36"},
    {"NEP_DIV2", " FLOATING TUBESHEET - CHANNEL COEFFICIENTS",
     "   = 29030000 x 0.9493                                    E*c = 27560000 psi", 2},
    {"AKT_CS", " OPENING REINFORCEMENT, PRESSURE-AREA METHOD",
     "   Terms (K/S - p/2) A, in N     vessel wall     nozzle        pad       p Ap", 5},
    // Saddle design pages: a left-column stress of three whole digits keeps
    // a blank before the right column's label (224.69 shown 224.7 N/mm2).
    {"BEU_LOOSE", " SADDLE DESIGN - LOADS, GEOMETRY AND SPLITTING FORCE",
     " Yield stress, saddle   Sy .. 224.7 N/mm2   Corroded radius Ri .. 296.5 mm"},
    // The number in a lug's name is its position (component 9, the second
    // of three), not a count of lugs.
    {"BEM_CS", " LIFTING LUG", " LIFTING LUG    Lifting lug 2: the lugs on the shell"},
    // The MAWP covers the printed cases 1-4 (design) and 5-8 (operating);
    // with the user's further cases 9-13 it covers those too.
    {"BEM_CS", " FIXED TUBESHEET - MAWP OF THE PLATE BUILT",
     " Load cases covered ........... 1-8, corroded and uncorroded"},
    {"BEM_UC6", " FIXED TUBESHEET - MAWP OF THE PLATE BUILT",
     " Load cases covered ........... 1-13, corroded and uncorroded"},
    // The cone's pressure coefficient: one quantity a line. x = (0.375 -
    // 0.0157 - 0.125)/24 = 0.0097625, ln x = -4.629, rho = 0/24 = 0; at Phi
    // 30 (a band's own angle) beta = e^-4.2876 = 0.0137379, shown 0.013738;
    // p' = 1.5 x 0.013738 x 20000 x 1 / 1 = 412.1 psi.
    {"BEM_CONE", " CONICAL SHELL UNDER INTERNAL PRESSURE", " Knuckle ratio r / Dk ............ rho    0"},
    {"BEM_CONE", " CONICAL SHELL UNDER INTERNAL PRESSURE", " Exponent of the band's chart fit  E      -4.2876"},
    {"BEM_CONE", " CONICAL SHELL UNDER INTERNAL PRESSURE", " Pressure coefficient, B2 chart .. beta   0.013738"},
    // A Division 2 report names its own division's rule, not UCS-66.
    {"NEP_DIV2", " MINIMUM DESIGN METAL TEMPERATURE (MDMT)",
     " exemption curve of VIII-2 3.11 (Figures 3.7 and 3.8), a part's governing"},
    {"BEM_DIV2", " MINIMUM DESIGN METAL TEMPERATURE (MDMT)",
     " thickness or its stress-ratio reduction; UCS-66 of Division 1 is not used."},
    // A 2:1 ellipsoidal head of the input is designed as the Korbbogen form,
    // and its first page says so: NEP_DIV2's rear cover R = 0.8 x 32 = 25.6
    // in, r = 0.154 x 32 = 4.928 in; BEU_LOOSE's front head R = 0.8 x 618 =
    // 494.4 mm, r = 0.154 x 618 = 95.17 mm.
    {"NEP_DIV2", " FORMED HEAD UNDER INTERNAL PRESSURE",
     " The input's 2:1 ellipsoidal head, designed as this form: R 0.8 Da, r 0.154 Da"},
    {"NEP_DIV2", " FORMED HEAD UNDER INTERNAL PRESSURE", " Crown radius R ............................... 25.6 in"},
    {"NEP_DIV2", " KORBBOGEN HEAD - DIMENSIONS", " Knuckle radius r ............................. 4.928 in"},
    {"BEU_LOOSE", " FORMED HEAD UNDER INTERNAL PRESSURE",
     " The input's 2:1 ellipsoidal head, designed as this form: R 0.8 Da, r 0.154 Da"},
    {"BEU_LOOSE", " KORBBOGEN HEAD - DIMENSIONS", " Knuckle radius r ............................. 95.17 mm"},
    // The allowable-stress list of a Division 2 Class 1 run names every
    // material the stress table carries, the nozzle flanges' SA-105 (19600
    // psi at 500 F) too.
    {"NEP_DIV2", " ALLOWABLE STRESSES OF THE RUN", "    SA-516 70, SA-266 2, SA-179, SA-106 B, SA-193 B7, SA-105"},
    {"AEW_DIV2", " ALLOWABLE STRESSES OF THE RUN", "    SA-516 70, SA-266 2, SA-179, SA-106 B, SA-193 B7, SA-105"},
    // Tube plastic collapse: K and the allowances it was formed with. BEM_CS:
    // s = 0.065 - 0.0065 - 0 = 0.0585 in, Da/l = 0.75/192, pp = 2 (13400/1.6)
    // (0.0585/0.75) / (1 + 1.5 x 1.5 (1 - 0.2 x 0.0039063) 0.75/(100 x
    // 0.0585)) = 1306.5/1.28824 = 1014.18 psi. BEU_LOOSE: s = 2.11 - 0.211 =
    // 1.899 mm, pp = 2 (92.39/1.6)(1.899/19.05) / (1 + 2.25 (1 - 0.2 x
    // 19.05/6096) 19.05/189.9) = 11.512/1.22557 = 9.39 N/mm2; the diameter
    // prints whole, 19.05 mm, so that Z and Da/l follow from it.
    {"BEM_CS", " CYLINDER UNDER EXTERNAL PRESSURE - PLASTIC COLLAPSE",
     " Strength value .................. K      13400 psi"},
    {"BEM_CS", " CYLINDER UNDER EXTERNAL PRESSURE - PLASTIC COLLAPSE",
     " Allowances ...................... c1     0.0065 in     c2  0 in"},
    {"BEM_CS", " CYLINDER UNDER EXTERNAL PRESSURE - PLASTIC COLLAPSE",
     " Plastic collapse pressure ....... pp     1014.18 psi"},
    {"BEU_LOOSE", " CYLINDER UNDER EXTERNAL PRESSURE - PLASTIC COLLAPSE",
     " Strength value .................. K      92.39 N/mm2"},
    {"BEU_LOOSE", " CYLINDER UNDER EXTERNAL PRESSURE - PLASTIC COLLAPSE",
     " Allowances ...................... c1     0.211 mm      c2  0 mm"},
    {"BEU_LOOSE", " CYLINDER UNDER EXTERNAL PRESSURE - PLASTIC COLLAPSE",
     " Plastic collapse pressure ....... pp     9.39 N/mm2"},
    {"BEU_LOOSE", " CYLINDER UNDER EXTERNAL PRESSURE - ELASTIC BUCKLING",
     " Outside diameter of the check ... Da     19.05 mm"},
    // The ring page gives the bay as the elastic page does: 17.25 in and
    // 9.625 in, not 17 and 10.
    {"BEM_VLUG", " NO STIFFENING RING UNDER EXTERNAL PRESSURE", " Length between stiffenings ...... l      17.25 in"},
    {"BEM_VLUG", " NO STIFFENING RING UNDER EXTERNAL PRESSURE", " Length between stiffenings ...... l      9.625 in",
     2},
    // The areas and v of the lengths page are the first pass's: its wall and
    // b stand in the heading. BEM_CS S1: the pass ends at sA 0.4375 in,
    // sA - c1 - c2 = 0.4375 - 0.05625 - 0.125 = 0.25625, b = sqrt((23.25 +
    // 0.25625) 0.25625) = 2.4543 in (the data page's sA is the nominal
    // 0.375). BEU_LOOSE S1 holds at its own 10 mm: sqrt((590 + 8) 8) = 69.17.
    {"BEM_CS", " OPENING REINFORCEMENT, PRESSURE-AREA METHOD",
     " Effective lengths and areas, first pass at  sA 0.4375 in    b 2.4543 in", 2},
    {"BEU_LOOSE", " OPENING REINFORCEMENT, PRESSURE-AREA METHOD",
     " Effective lengths and areas, first pass at  sA 10 mm        b 69.17 mm", 2},
    // A nozzle weaker than the wall (SA-106 B at 17100 psi under SA-516 70 at
    // 20000; in SI 117.9 under 137.9 N/mm2): the stress condition has no value
    // and the page says that the sums of the terms decide.
    {"NEP_DIV2", " OPENING REINFORCEMENT, PRESSURE-AREA METHOD",
     "   required \"-\": the nozzle or pad is weaker than the wall; the sums decide"},
    {"BEU_LOOSE", " OPENING REINFORCEMENT, PRESSURE-AREA METHOD",
     "   required \"-\": the nozzle or pad is weaker than the wall; the sums decide"},
    // Saddles.
    {"BEM_CS", " HORIZONTAL VESSEL ON TWO SADDLES - ZICK ANALYSIS",
     " Angles:  alpha 114        deg     beta 120       deg    delta 80         deg"},
    {"BEM_CS", " SHELL SHEAR, HORN AND SADDLE-BOTTOM STRESSES - ZICK",
     " Not stiffened by a head: A/R above 0.5 at both saddles, or no formed head"},
    // L/R = 184.75/11.875 above 8: -Q/(4 tsw (b + 1.56 sqrt(R tsw))) - 3 K7
    // Q/(2 tsw^2), tsw 0.25, b + 1.56 sqrt(R tsw) = 6.9379 in: saddle 1 (Q
    // 5222.5, K7 0.02865) -752.7 - 3591.0 = -4344, saddle 2 (Q 5520.5, K7
    // 0.05285) -795.7 - 7002.2 = -7798 psi; Q1 + Q2 = W = 10743 lbf (the
    // tube nozzles' pads 2.75 in wide at 240 psi, 3.06 in at 250; the
    // saddles 22.0625 in high, clear of the bottom nozzles).
    {"BEM_CS", " SHELL SHEAR, HORN AND SADDLE-BOTTOM STRESSES - ZICK",
     " Stress at the horn, the sum .........       -4344        -7798        21375"},
    {"BEM_CS", " SADDLE DESIGN - LOADS, GEOMETRY AND SPLITTING FORCE",
     " Base-plate thickness   tb .. 0.375 in      Wear-plate thick. tr  -"},
    {"BEM_CS", " SADDLE DESIGN - LOADS, GEOMETRY AND SPLITTING FORCE",
     " Friction coefficient   mu .. 0.1           table of surfaces: mu = 0.10"},
    // q = Q/Le = 5520/23.9375 = 230.6 lbf/in, p = q/(tt + o/2) = 230.62/(1.5
    // + 1.375) = 80.22 psi, m = 80.22 x 2.75^2/6 = 101 lbf in/in.
    {"BEM_CS", " SADDLE DESIGN - BASE PLATE ACROSS THE AXIS", " Moment p o^2 / 6       m ... 101 lbf*in/in"},
    // q = 32024/835 = 38.35 N/mm, p = 38.352/(52 + 31.5) = 0.4593 N/mm2,
    // m = 0.4593 x 63^2/6 = 304 N mm/mm (Q 32024 N with the 16 mm bonnet
    // barrel and its welding-neck flange).
    {"BEU_CS", " SADDLE DESIGN - BASE PLATE ACROSS THE AXIS", " Moment p o^2 / 6       m ... 304 N*mm/mm"},
    {"BEU_CS", " SADDLE DESIGN - BASE PLATE ACROSS THE AXIS", " Load per length Q/Le   q ... 38.35 N/mm"},
    {"BEM_CS", " SADDLE DESIGN - WEAR PLATE, ANCHOR BOLTS",
     " Yield stress, bolt     Syb . 105000 psi    Factor .............. 0.4"},
    // Wind and seismic moments with their unit on the value line.
    // 694 lbf x 1.828 ft = 1268.6 lbf ft; F = qz G Cf Af = 1041.49 x 0.85 x
    // 0.63 x (0.915 x 7.214) = 3681 N, 3681 N x 0.513 m = 1888 N m.
    {"BEM_CS", " WIND LOAD", " Wind moment M = F h ................. M         1268 lbf*ft"},
    {"BEU_CS", " WIND LOAD", " Wind moment M = F h ................. M         1888 N*m"},
    // Fp = 0.3 SDS W = 0.3 x 0.3333 x 10743 = 1074.3 lbf (the lower limit
    // governs), M = 1074.3 x 1.8385 ft = 1975.1 lbf ft.
    {"BEM_CS", " SEISMIC FORCES", " Seismic moment M = Fp h ............. M         1975 lbf*ft"},
    {"BEM_CS", " WIND AND SEISMIC LOADS ON THE SADDLES",
     " No wind or seismic load on the saddles: the lateral-load setting is none."},
    // Volumes: no item number; no area for what a fixed unit has not.
    {"BEM_CS", " VOLUMES, WEIGHTS AND INSULATION", " Further weight, given ...............           -"},
    {"BEM_CS", " TUBE SURFACE AREAS", " All U-bends of the bundle ...........           -"},
    {"BEU_CS", " TUBE SURFACE AREAS", " All U-bends of the bundle ...........           4.22 m2"},
    // Lifting lug: the UNS number whole.
    {"BEM_CS", " LIFTING LUG", " Lug material ........... SA-516 Gr. 70 plate, carbon steel, K02700"},
    // Vertical lugs: the load to the whole force unit, no "(not used)"
    // fields, the equation numbers clear of the values.
    // Nf = 1.1 W / n = 1.1 x 11002 / 4 = 3026 lbf (W full of water; the
    // designed thick joint is 42 in, it was 40 in at 250 psi); the lug of the
    // table for it has a 400 mm attachment side (15.748 in) and 12 mm plates
    // (0.4724 in).
    {"BEM_VLUG", " LUG SUPPORTS - DATA", " Load per lug Nf .... 3026 lbf      Gusset angle (deg) .. 57.2"},
    {"BEM_VLUG", " LUG SUPPORTS - DATA", "                                   Attachment side b ... 15.748 in (400 mm)"},
    {"BEM_VLUG", " LUG SUPPORTS - DATA", " Design temperature . 300 F         Base plate thickness  0.4724 in (12 mm)"},
    // The right-hand values whole, within the 80 columns (the closing
    // parenthesis was cut at column 79): 315 mm / 25.4 = 12.4016 in.
    {"BEM_VLUG", " LUG SUPPORTS - DATA", " Design pressure .... 150 psi       Base plate width .... 12.4016 in (315 mm)"},
    {"BEM_VLUG", " LUG SUPPORTS - DATA", " K of the shell ..... 17100 psi     Base plate length ta  10.4331 in (265 mm)"},
    // tb = 0.72 sqrt(Nf ab S/((ta - ev - dt) K)) = 0.72 sqrt(3026 x 8.8976 x
    // 2/((10.4331 - 0.375 - 1.1811) x 20000)) = 0.72 sqrt(53848/177540) =
    // 0.3965 in (dt the 30 mm hole).
    {"BEM_VLUG", " LUG SUPPORTS - BASE PLATE AND GUSSET PLATES",
     " Required base plate thickness ....... tb        0.3965 in      eq. 8"},
    // sk = K/S es (1 - r/r0 (1 - S/Sk)) = 10000 psi x 0.4724 in (1 - 24.48/118.18
    // x (1 - 2/3)) = 4398 lbf/in, a force per length of the gusset's edge.
    {"BEM_VLUG", " LUG SUPPORTS - BASE PLATE AND GUSSET PLATES",
     " Buckling limit of the gusset plates . sk        4398 lbf/in    eq. 14"},
    // Failed checks marked from the decision that records their message
    // (AKT_FAILING_SI: the kettle AKT_CS as first shipped, with class 150
    // tube-nozzle flanges and a 14 mm kettle wall):
    // T1's allowed 1.172 N/mm2 below its 1.2 N/mm2 design pressure (967;
    // at test temperature the tube side's lowest is now nozzle T1's 1.704),
    // and the kettle's 14 mm wall below 15.18 mm (203).
    // (The tube side's lowest is now the front tubesheet flange's 1.115
    // N/mm2, so T1 carries the failure mark "*" alone.)
    {"AKT_FAILING_SI", " MAXIMUM ALLOWABLE WORKING PRESSURE (MAWP)",
     " Nozzle flange T1         T     260   135.14   1.172*      20    137.9   1.965"},
    // A wall whose own MAWP is above its side's design pressure is not
    // marked: BEU_CS's 618 x 16 mm front head cylinder holds 2 x 137.9 x
    // 0.85 x 12.4 / (618 - 12.4) = 4.8 N/mm2 against the tube side's 4 N/mm2
    // (corroded, s = 16 - 0.6 - 3 = 12.4 mm), new and cold 2 x 137.9 x 0.85
    // x 15.4 / (618 - 15.4) = 5.991 N/mm2.
    {"BEU_CS", " MAXIMUM ALLOWABLE WORKING PRESSURE (MAWP)",
     " Front head cylinder      T     180    137.9   4.800       20    137.9   5.991"},
    {"AKT_FAILING_SI", " CYLINDER UNDER INTERNAL PRESSURE", " Actual wall thickness ........... se     14 mm               *"},
    // The shipped kettle's 16 mm wall passes unmarked: 1524 x 1.81 / (2 x
    // 137.9 x 0.85 + 1.81) + c1 0.6 (a 16 mm plate's) + c2 3 = 15.28 mm; in
    // the test 1524 x 2.35 / (2 x 262/1.11 x 0.85 + 2.35) + 0.6 + 3 = 12.5 mm.
    {"AKT_CS", " CYLINDER UNDER INTERNAL PRESSURE",
     " Required wall thickness ......... s      15.28 mm            12.5 mm", 2},
    {"AKT_CS", " CYLINDER UNDER INTERNAL PRESSURE", " Actual wall thickness ........... se     16 mm", 2},
    // Its four support plates split the 6096 mm tubes into five spans of
    // 6096 / 5 = 1219.2 mm, within TEMA's 74 in (1879.6 mm) for a 1 in tube.
    {"AKT_CS", " UNSUPPORTED TUBE SPAN", " l ................. 1219.2 mm             <=  lmax .. 1879.6 mm"},
    // AES_THIN_DIV2's given 0.5 in front tubesheet, clamped between two
    // flanges: the recesses take 0.1875 + (2 x 0.4375 - 0.1875) = 0.875 in,
    // R = -0.375 in below E = 0 (806); the type 3 tube joint needs 1 in (810).
    {"AES_THIN_DIV2", " GIVEN TUBESHEETS AGAINST THE LEAST THICKNESSES",
     " Front tubesheet under the recesses .. E 0.0 in       >  R     -0.375 in     *"},
    {"AES_THIN_DIV2", " GIVEN TUBESHEETS AGAINST THE LEAST THICKNESSES",
     " * thickness left under the recesses R below the required E (message 806)"},
    {"AES_THIN_DIV2", " GIVEN TUBESHEETS AGAINST THE LEAST THICKNESSES",
     " Front tubesheet given ..... joint least 1.0 in       >  t     0.5 in        *"},
    {"AES_THIN_DIV2", " GIVEN TUBESHEETS AGAINST THE LEAST THICKNESSES",
     " * given tubesheet below the least thickness of its tube joint (message 810)"},
    // A given tubesheet that holds, its rows unmarked: BEM_FACE's 3.25 in
    // leaves 3.25 - 0.75 - 0.1875 = 2.3125 in under its recesses and stands
    // above the 1 in of its tube joint. Its tubesheet has no flanged
    // extension: E, the thickness one needs, is "-", and a line says what E
    // and R are.
    {"BEM_FACE", " GIVEN TUBESHEETS AGAINST THE LEAST THICKNESSES",
     " Front tubesheet under the recesses .. E -           <=  R     2.3125 in"},
    {"BEM_FACE", " GIVEN TUBESHEETS AGAINST THE LEAST THICKNESSES",
     " E: thickness the flanged extension needs (-: none); R: left under the recesses"},
    {"BEM_FACE", " GIVEN TUBESHEETS AGAINST THE LEAST THICKNESSES",
     " Front tubesheet given ..... joint least 1.0 in      <=  t     3.25 in"},
    // AES_CS's 5/8 in partition plates (the front given, item 1257; the rear
    // takes the front's) against the TEMA least 1/2 in of a carbon-steel
    // plate in a 24 to 60 in channel.
    {"AES_CS", " GIVEN PARTITION PLATES", " Front pass partition plate . TEMA least 0.5 in      <=  t     0.625 in"},
    {"AES_CS", " GIVEN PARTITION PLATES", " Rear pass partition plate .. TEMA least 0.5 in      <=  t     0.625 in"},
    // BEU_CS's 16 mm bonnet barrel above its required 13.97 mm: no mark.
    {"BEU_CS", " CYLINDER UNDER INTERNAL PRESSURE", " Actual wall thickness ........... se     16 mm"},
    // Joint loads against allowables no table gives: not checked, not failed.
    {"BEM_CS", " TUBE-TO-TUBESHEET JOINT LOADS",
     " Load over allowable *       -      -      -      -      -      -      -      -"},
    // The head's straight flange against 3.0 s = 3 x 0.3125 in (no 100 mm
    // floor, 3.94 in, that the head's own 0.9375 in would fail).
    {"BEM_CS", " KORBBOGEN HEAD - DIMENSIONS",
     " Straight flange required, 3.0 s, limited ..... 0.9375 in"},
    // Division 2 saddles: E = 1 when not given, so S E = 17100 psi, not 0.
    {"BEM_DIV2", " HORIZONTAL VESSEL ON TWO SADDLES - DATA", " Weld joint efficiency of the shell .... E            1"},
    {"BEM_DIV2", " LONGITUDINAL STRESSES", " Mid-span, top ......... sigma1          1756       2400      17100      37237"},
    // A design case the elastic-plastic recheck repeated with a reduced
    // modulus: each per-case page says which pass its values are from.
    // NEN_RING: the channel of cases 1 and 3 (fact_c 0.761 and, case 3,
    // 1.4 - 0.4 x 44653 / 25650 = 0.7037); the repeat gives Pe, sigma, tau
    // and, the shell not being reduced, the shell stresses; the tube and
    // channel stresses stay the elastic pass's.
    {"NEN_RING", " TUBESHEET RESULTS OF THE LOAD CASES", " Cases 1, 3: repeat with the reduced moduli (elastic-plastic)"},
    {"NEN_RING", " TUBE, SHELL AND CHANNEL STRESSES", " Cases 1, 3: elastic pass; shell of 1, 3: repeat, moduli reduced"},
    {"NEN_RING", " EXTREME TUBE FORCES Ft(x)",
     " Cases 1, 3: values of the elastic pass, before the moduli were reduced"},
    {"NEN_RING", " EFFECTIVE PRESSURE Pe AND ITS TERMS", " Cases 1, 3: repeat with the reduced moduli (elastic-plastic)"},
    {"NEN_RING", " TUBESHEET BENDING AND SHEAR", " Cases 1, 3: repeat with the reduced moduli (elastic-plastic)"},
    {"NEN_RING", " SHELL AND CHANNEL STRESSES", " Cases 1, 3: elastic pass; shell of 1, 3: repeat, moduli reduced"},
    // The calculation pages of its controlling case 3.
    {"NEN_RING", " UHX-13.5.6  EFFECTIVE PRESSURE", " Case 3: repeat with the reduced moduli (elastic-plastic)"},
    {"NEN_RING", " UHX-13.5.9  TUBESHEET SHEAR STRESS", " Case 3: repeat with the reduced moduli (elastic-plastic)"},
    {"NEN_RING", " TUBE STRESSES  ", " Case 3: values of the elastic pass, before the moduli were reduced"},
    {"NEN_RING", " CHANNEL STRESSES", " Case 3: values of the elastic pass, before the moduli were reduced"},
    // Its Ft,min is the elastic pass's, that of sigma t,1 beside it
    // (re-derived by hand for the 486 tubes the 1/2 in front partition plate
    // leaves): the elastic case 3 has case 2's coefficients (channel not
    // reduced: QZ1 2.7817, QZ2 6.4207, U 12.8414), Pomega = -12.8414 /
    // 11.4063^2 x (-1.57 x 150 + 1.57 x 250) = -15.5 psi, Pe = 0.03016 x
    // 0.293 x (-1941.66 - 28503.66 - 15.5) / (1 + 0.0088369 x (2.7817 +
    // 0.0301 x 6.4207)) = -269.18 / 1.026289 = -262.29 psi (the repeat's
    // page: -262.17); sigma t,1 = ((Ps xs - Pt xt) - Pe Ft,min) / (xt - xs)
    // = (150 x 0.4747 - 250 x 0.641 - (-262.29)(-0.5726)) / (0.641 - 0.4747)
    // = (-89.045 - 150.19) / 0.1663 = -1438 psi as printed, sigma t,2 =
    // (-89.045 + 262.29 x 2.7315) / 0.1663 = 3773, 3772 as printed from the
    // unrounded xs 0.474693 and xt 0.641017.
    {"NEN_RING", " TUBE STRESSES  ", " Ft,min ....................................... Ft,min         -0.5726"},
    // BEM_VLUG: the shell of cases 1 and 3 (facts 0.7701, 0.784): the
    // repeat keeps their shell stresses, so the shell page is elastic.
    {"BEM_VLUG", " SHELL AND CHANNEL STRESSES", " Cases 1, 3: values of the elastic pass, before the moduli were reduced"},
    {"BEM_VLUG", " TUBESHEET BENDING AND SHEAR", " Cases 1, 3: repeat with the reduced moduli (elastic-plastic)"},
    // FQ of the pass of tau beside it. BEM_FACE's front tubesheet (3.25 in),
    // case 4: |Pe| 12.6 below 3.2 S mu h / Do = 1828.57 psi, so D = Do: tau_1
    // = (1/(4 x 0.2)) (22.75 / 3.25) x 12.6 = 110.25 psi; tau = FQ tau_1 =
    // 1.5864 x 110.25 = 174.9 psi, 175 printed.
    {"BEM_FACE", " TUBESHEET BENDING AND SHEAR",
     "   4       -1375 -1.7354  0.8677     2560    30000  1.5864      175    16000"},
    // "Prim" only the radial-expansion term. BKM_2D rear, case 5: Pe =
    // f (P's - P't + Pgamma + Pomega + PW + Prim) with cases 5 and 8 gives
    // f = (-225.9 - 22.2) / (-38475.2 + 23.3) = 0.0064522 and Prim =
    // 22.2 / 0.0064522 - 3483 = -42 (+-8 from Pe's rounding): -38.1 (table
    // 60), not the -80.2 of the rim term U (...) it showed. (Re-derived from
    // the page's operands after the default materials were shipped.) At the
    // tube side's 240 psi P't and Pomega of case 5 (Ps 0) scale with Pt:
    // 38475.2 x 240/250 = 36936.2, 23.3 x 0.96 = 22.4; Pe = 0.0064522 x (0 -
    // 36936.2 + 3483 + 22.4 + 0 - 38.1) = 0.0064522 x (-33468.9) = -216.
    {"BKM_2D", " EFFECTIVE PRESSURE Pe AND ITS TERMS",
     "   5             0  36936.2     3483     22.4        0    -38.1     -216", 2},
    // Division 2: the rim-moment term -U (omega*s Ps - omega*c Pt) / ao**2
    // under "Pomega" (NEN_DIV2 case 1, its repeat's U 13.3392: -13.3392 x (0
    // - (-1.572) x 250) / 11.4063**2 = -40.3), 0 under "Prim". Re-derived by
    // hand for the 486 tubes the 1/2 in front partition plate leaves: J =
    // 44509 / (44509 + 2796746) = 0.015665, Ks,t = 2796746 / (486 x 19639) =
    // 0.29302, J Ks,t = 0.0045902, xt = 1 - 486 (0.62 / 22.8125)**2 =
    // 0.64102; P't = [0.64102 + 2 (1 - 0.64102) 0.31 + 1/0.0045902] x 250 =
    // 54679 (54678.9 printed; nu-t 0.31 of the SA-213 TP304 tubes, Table
    // PRD, and J of the shell joint's shipped grade); Pe = 0.0045902 x
    // (-54678.9 - 40.3) / (1 + 0.0045902 x (2.8243 + 0.0301 x 6.6696)) =
    // -251.18 / 1.013886 = -247.7.
    {"NEN_DIV2", " EFFECTIVE PRESSURE Pe AND ITS TERMS",
     "   1             0  54678.9        0    -40.3        0        0   -247.7"},
    // Division 2 results: sigma of the pass of tau and h beside it, the
    // repeat's (as the elastic-plastic page gives it: case 3 1.5 x -266.58 x
    // 0.0486 / 0.3534 x (2 x 11.4063 / 1.5)**2 = -12719, -12709 from the
    // unrounded Fm 0.04856; case 1 1.5 x -247.7 x 0.0453 / 0.3534 x 231.30
    // = -11016, -11018 printed).
    {"NEN_DIV2", " TUBESHEET RESULTS OF THE LOAD CASES",
     " sigma         -11018   -1714  -12709       0   -9318    1404  -10847    1479"},
    // The membrane factor the analysis applied: 1 where the shell gives none.
    {"BEM_CS", " SHELL AXIAL MEMBRANE STRESS", " Factor on Ss for cases 1-4 ..............   1"},
    // The corroded set of BEM_CLAD is analysed at the plate built, 3.5 in,
    // less its own allowances (cs 0.125 + ct 0): 3.375 in (it showed 2.5625
    // in, where the corroded pass's own design search had stopped).
    {"BEM_CLAD", " FIXED TUBESHEET - DIMENSIONS OF THE RESULT SET",
     " Tubesheet thickness analysed h 3.375 in        Thickness built . 3.5 in"},
    // Three thicknesses under three names: required (the largest of the
    // cases), analysed (each set at the plate built less its allowances:
    // 3.5 - 0.125 - 0.125 = 3.25 in corroded, 3.5 in uncorroded) and built
    // (3.5 in). The corroded requirement, re-derived at h = 3.25 in from its
    // controlling case 6 (sigma 18634 psi against 62600 psi, h'g 0 in an
    // operating case): 3.25 x sqrt(18634 / 62600) = 3.25 x 0.54559 = 1.7732
    // in (1.5037 in at the 2.5625 in the corroded pass had stopped at).
    // Message 785 says built 3.5 against the largest required 2.09238 (3.5 x
    // 0.9 = 3.15 > 2.09).
    {"BEM_CS", " FIXED TUBESHEET - DIMENSIONS, BOTH CONDITIONS",
     " Tubesheet thickness analysed h 3.5 in          Thickness built . 3.5 in"},
    {"BEM_CS", " FIXED TUBESHEET - DIMENSIONS, BOTH CONDITIONS",
     " Largest required tubesheet thickness .. 1.7732 in           2.0924 in"},
    {"BEM_CS", " FIXED TUBESHEET - DIMENSIONS, BOTH CONDITIONS",
     " Tubesheet thickness analysed, each set  3.25 in             3.5 in"},
    // The controlling case's own pressures: BEM_CONE's front tubesheet is
    // controlled by case 6 (operating, shell side only: Ps 150, Pt 0 psi);
    // it printed Ps 0 / Pt 250 psi, those of the case (5) that controlled
    // the rear tubesheet analysed last. With its tubes at 340 F the rear is
    // controlled by design case 1 (Ps 0, Pt 240 psi).
    {"BEM_CONE", " FIXED TUBESHEET - MATERIALS AND TEMPERATURES",
     " Front tubesheet            Configuration b     Controlling load case .. 6"},
    {"BEM_CONE", " FIXED TUBESHEET - TUBES, JOINT AND PRESSURES",
     " Controlling case Ps,c .. 150 psi              Pt,c ............ 0 psi"},
    // BEM_CONE searches the allowable differential expansion (item 281 = 2)
    // and is analysed at its own, its tubes at their mean metal temperature
    // of 340 F (item 1007; alpha 6.98E-6 between TE-1's 6.9 at 300 F and 7.1
    // at 400 F): gamma = (6.98E-6 (340 - 70) - 6.9E-6 (300 - 70)) x 187.75 =
    // (0.0018846 - 0.001587) x 187.75 = 0.0559 in in every operating case
    // (it was analysed at 0.114 in in front and -0.069 in at the rear, the
    // searched limits, and printed -0.064 / 0.068 as its operating gamma).
    // Each tubesheet's searched range stands on its own page; 0.0559 in lies
    // within both. The operating row's tubesheet temperature is the one its
    // analysis takes for the operating properties, the mean of the shell
    // and tube metal temperatures: (300 + 340) / 2 = 320 F (not the 340 F of
    // the tubesheet's own metal temperature, T').
    {"BEM_CONE", " TUBESHEET RESULTS OF THE LOAD CASES",
     " gamma            0.0     0.0     0.0     0.0  0.0559  0.0559  0.0559  0.0559"},
    {"BEM_CONE", " DESIGN AND OPERATING CONDITIONS",
     "                        300        340        340        320         0 / 0.0559"},
    {"BEM_CONE", " AXIAL DIFFERENTIAL THERMAL EXPANSION, RANGE SEARCHED",
     " Largest gamma passing every check .....    0.131         0.114"},
    {"BEM_CONE", " AXIAL DIFFERENTIAL THERMAL EXPANSION, RANGE SEARCHED",
     " Least gamma passing every check .......   -0.003        -0.031"},
    // The exchanger's own gamma each condition was analysed at, beside its
    // range: corroded (6.98e-6 x 270 - 6.9e-6 x 230) x 188 = 0.05595 in,
    // uncorroded x 187.75 = 0.05587 in.
    {"BEM_CONE", " AXIAL DIFFERENTIAL THERMAL EXPANSION, RANGE SEARCHED",
     " Exchanger's own gamma (worst case) ....   0.0559        0.0559"},
    {"BEM_CONE", " AXIAL DIFFERENTIAL THERMAL EXPANSION, RANGE SEARCHED",
     " Largest gamma passing every check .....    0.068         0.076", 2},
    {"BEM_CONE", " AXIAL DIFFERENTIAL THERMAL EXPANSION, RANGE SEARCHED",
     " Least gamma passing every check .......   -0.065         -0.07", 2},
    // U-tube tubesheets with a shell expansion joint take the shell's
    // membrane stress over the reduced diameter (UHX-12.5.10 as the analysis
    // applies it), and the page says so with the Ds' of the condition it
    // prints: NEU_UHX corroded, Ds 593 mm, Ds' = (1 - 33.33/100) 593 =
    // 395.33 mm (it showed the new condition's 393.33 mm), so that case 2's
    // 593**2 x 1 / (4 x 8.5 x (395.33 + 8.5)) = 25.61 N/mm2 follows from
    // its operands.
    {"NEU_UHX", " REDUCED SHELL DIAMETER",
     " Reduced diameter  (1 - p/100) Ds ............. Ds'           395.33 mm"},
    {"NEU_UHX", " REDUCED SHELL DIAMETER",
     " The shell membrane stress takes it in its divisor: Ds**2 Ps / (4 ts (Ds'+ts))"},
    // CEU_UHX: the factor of each reduced channel modulus and the stress of
    // the pass it came from, the elastic pass of the plate built (58.5 mm,
    // corroded: Dc 592, tc 13 mm), SQRT(1.5 Sc / sigma-c) with 1.5 Sc =
    // 206.84 N/mm2: case 1 SQRT(206.84 / 408.28) = 0.7118, case 2
    // SQRT(206.84 / 220.13) = 0.9693; case 3's 188.15 N/mm2 is below 1.5 Sc,
    // so it keeps its modulus (no reduction left over from a thinner plate),
    // as does case 4. The elastic pass from the page's full-modulus column
    // (Ec 192805: kc 1590238, lambdac 82331, deltac 0.029712, betac
    // 0.020498): F = (1 - 0.3162) / 87820 x (82331 + 191300 ln 1.2714) =
    // 0.99872; case 1 M* = -3882.27 + 2178.14 x 4 = 4830.29, Mp = (4830.29 +
    // 578.89**2/32 x 0.99872 x 4) / 1.99872 = 23347.9; sigma-c,b = 6 x
    // 1590238 / 13**2 x [0.020498 x 0.029712 x 4 - 6 x 0.6838 / 87820 x
    // 578.89 / 58.5**3 x (1 + 58.5 x 0.020498 / 2) x (23347.9 - 41889.2)] =
    // 56458.2 x (0.0024361 + 2.16081e-7 x 18541.3) = 363.73, sigma-c =
    // 592**2 / (4 x 13 x 605) x 4 + 363.73 = 44.56 + 363.73 = 408.29 (408.28
    // unrounded); case 2 (Ps 1, Pt 0, M* 25596): Mp = (25596 - 10472.3 x
    // 0.99872) / 1.99872 = 7573.4, sigma-c,b = -56458.2 x 2.16081e-7 x
    // (7573.4 + 10472.3) = -220.15 (-220.13 unrounded).
    {"CEU_UHX", " U-TUBE TUBESHEET, STEP 10: CHANNEL STRESSES",
     " Factor E*c / Ec ......     0.7118       0.9693            -            -"},
    {"CEU_UHX", " U-TUBE TUBESHEET, STEP 10: CHANNEL STRESSES",
     " from sigma-c ..........    408.28       220.13            -            -"},
    // The operating cases in the order the analysis ran them, as the results
    // table numbers them (operating 1: Pt 240, Ps 0; 2: Ps 150, Pt 0; 3:
    // both; 4: neither).
    {"BEM_CS", " OPERATING LOAD CASES", " Operating 5                350         0      300       240      400    0.1397"},
    {"BEM_CS", " OPERATING LOAD CASES", " Operating 6                350       150      300         0      400    0.1397"},
    {"BEM_CS", " OPERATING LOAD CASES", " Operating 7                350       150      300       240      400    0.1397"},
    {"BEM_CS", " OPERATING LOAD CASES", " Operating 8                350         0      300         0      400    0.1397"},
    {"BEM_CS", " TUBESHEET RESULTS OF THE LOAD CASES",
     " Pt               240       0     240       0     240       0     240       0"},
    // The shell's SPS,s as the page states the rule: 3 S = 3 x 17100 = 51300
    // psi, 2 Sy counting only where the material's notes allow it (SA-106 B
    // carries none in the shipped set).
    {"BEM_CS", " SHELL STRESSES", "   1.5 S in design cases; SPS,s = 3 S, or 2 Sy where larger and the material's"},
    // sigma s,b from its operands: 6 x 166933 / 0.375**2 = 7122475; [0.6107
    // x 0.0000108 x 150 + 6 (1 - 0.3449**2) / 8384000 x (11.4063 / 3.5)**3
    // x (1 + 3.5 x 0.6107 / 2) x (1028.27 (0.1486 + 0.6317 x -0.0792) + 2 x
    // 0.6317 x -3320.5 / 11.4063**2)] = 0.00098933 + 6.3052E-7 x 34.613 x
    // 2.0687 x 69.112 = 0.0041096; x 7122475 = 29270, printed 29285 (delta-s
    // 0.0000108 to its last digit moves it by 33).
    // delta_s 1.08E-5 in3/lbf in exponent form, as its coefficient page prints it.
    {"BEM_CS", " SHELL STRESSES", "   = 6 x 166933 / 0.375**2 x [0.6107 x 1.08E-5 x 150"},
    {"BEM_CS", " SHELL STRESSES", "     x -0.0792) + 2 x 0.6317 x -3320.5 / 11.4063**2)]"},
    {"BEM_CS", " SHELL STRESSES", " |sigma s| .................... 44471 psi       <=  allowable 51300 psi"},
    // The joint's properties at the one temperature the page names, the
    // tubesheet's design temperature 400 F: SA-266 Cl. 2 Sy 30.8 ksi (Table
    // Y-1 at 400 F), carbon-steel E 27.7E6 psi at 400 F (SA-179 tube and
    // SA-266 tubesheet alike), SA-179 Sy 22.2 ksi.
    {"BEM_CS", " JOINT INTERFACE PRESSURE, YIELD-BASED TERMS",
     " Joint / reference temperature         T, T0     400 F           70 F"},
    {"BEM_CS", " JOINT INTERFACE PRESSURE, YIELD-BASED TERMS",
     " Yield strength, tubesheet / tube      Sy        30800 psi       22200 psi"},
    {"BEM_CS", " JOINT INTERFACE PRESSURE, YIELD-BASED TERMS",
     " Elastic modulus, tube / tubesheet     E         27700000 psi    27700000 psi"},
    // The final check of nozzle T1's opening as built: the 0.375 in wall and
    // the 0.25 in pad, credited over b = sqrt((23.25 + 0.1937) 0.1937) =
    // 2.131 in (2.1875 in rounded up). As0 = (2.131 + 0.12) 0.1937 = 0.4360
    // -> 0.4371 in2 (kept to 1 mm2), As2 = 0.25 x 2.1875 = 0.5469 -> 0.5472
    // in2, the width it counts 0.5472 / 0.25 = 2.189 in (the pass wall 0.5 in
    // and a second 2.75 x 0.125 in2 of pad were the pad counted twice);
    // 240 (68.33/1.114 + 1/2) = 14.84 ksi (14835 from the unrounded areas,
    // 240 (68.33/1.1145 + 1/2))
    // <= 17100 psi. (The 6th line that begins "Nozzle pad T1": the MAWP
    // table's row is the first.)
    {"BEM_CS", " Nozzle pad T1", " Stressed area, vessel wall ...... As0    0.4371 in2", 6},
    {"BEM_CS", " Nozzle pad T1",
     " Stressed area, pad, width in b .. As2    0.5472 in2 = 2.189 in x 0.25 in", 6},
    {"BEM_CS", " Nozzle pad T1", " Design condition ...............          14835              17100", 6},
    // The wind and seismic loads split over the saddles as the Zick analysis
    // placed them: 184.75 - 8.25 - 23.25 = 153.25 in = 12.7708 ft apart
    // (9.63 ft was the spacing before the placement); Ql,s = E h / Ls =
    // 1074 x 1.8385 / 12.7708 = 155 lbf, Ql,w = Fl h / Ls = 82 x 1.8385 /
    // 12.7708 = 12 lbf.
    {"BEM_CS", " WIND AND SEISMIC LOADS ON THE SADDLES", " Distance between the saddles ........ Ls        12.7708 ft"},
    {"BEM_CS", " WIND AND SEISMIC LOADS ON THE SADDLES", " Longitudinal, seismic  E h / Ls ..... Ql,s      155 lbf"},
    {"BEM_CS", " WIND AND SEISMIC LOADS ON THE SADDLES", " Longitudinal, wind  Fl h / Ls ....... Ql,w      12 lbf"},
    // BEM_VLUG's tubesheet analysis printed its corroded set, with the
    // corroded thick joint: KJ 260639 lbf/in, Dio 39.625 + 2 x 0.125 =
    // 39.875 in, to 1.1875 - 0.125 = 1.0625 in (not the as-designed joint's
    // Kj = K / (2 n) = |2 pi Ra Dp Kc / (U1 W1 + U2 W2 + W3)| / 4 = |2 pi x
    // 11.9688 x 842364 x 2.2806 / (-3.7382 x 223.3247 + 2.6279 x (-332.4451)
    // + 1789.9203)| / 4 = 144469000 / 81.45 / 4 = 443429 lbf/in). The
    // corroded rate gives case 4's J on the TEMA factor page: 260639 /
    // (260639 + 10 pi x 89319) = 0.0850.
    {"BEM_VLUG", " TUBESHEET SUMMARY", " Condition the tubesheet analysis took ...... corroded"},
    {"BEM_VLUG", " TUBESHEET SUMMARY", " Inside diameter of the outer cylinder ...... Dio    39.875 in"},
    {"BEM_VLUG", " TUBESHEET SUMMARY", " Thickness of the outer cylinder ............ to     1.0625 in"},
    {"BEM_VLUG", " TUBESHEET SUMMARY", " Spring rate of the joint ................... Kj     260639 lbf/in"},
    {"BEM_VLUG", " FIXED TUBESHEET - TUBES, JOINT AND PRESSURES",
     " Joint rigidity KJ ...... 260639 lbf/in        Joint diam. Dj .. 39.875 in"},
    // The horn stress as the sum of its parts, each named for what it is.
    // BEM_CS (L 184.75 in >= 8 R = 95 in: the long-vessel bending part):
    // bearing area 4 tsw b' = 4 x 0.25 x 6.9379 = 6.9379 in2; compression
    // -Q / area = -5222.5 / 6.9379 = -752.7 and -5520.5 / 6.9379 = -795.7
    // psi; bending -3 K7 Q / (2 tsw^2) = -3 x 0.02865 x 5222.5 / 0.125 =
    // -3591.0 and -3 x 0.05285 x 5520.5 / 0.125 = -7002.2 psi; sums -4344 and
    // -7798 psi against 1.25 S = 1.25 x 17100 = 21375. BEU_CS (SI, L 6341 mm
    // >= 8 x 300.8): 4 x 8.5 x 193.9 = 6592 mm2; -32024 / 6592 = -4.86 and
    // -22443 / 6592 = -3.40; -3 x 0.03025 x 32024 / (2 x 8.5^2) = -20.11 and
    // -3 x 0.05285 x 22443 / 144.5 = -24.63; sums -24.97 and -28.03 N/mm2.
    {"BEM_CS", " SHELL SHEAR, HORN AND SADDLE-BOTTOM", "   Bearing area  4 tsw b' ..... 6.9379 in2"},
    {"BEM_CS", " SHELL SHEAR, HORN AND SADDLE-BOTTOM", "   Compression  -Q / (4 tsw b') ......        -753         -796"},
    {"BEM_CS", " SHELL SHEAR, HORN AND SADDLE-BOTTOM", "   Bending  -3 K7 Q / (2 tsw**2) .......     -3591        -7002"},
    {"BEM_CS", " SHELL SHEAR, HORN AND SADDLE-BOTTOM",
     " Stress at the horn, the sum .........       -4344        -7798        21375"},
    {"BEU_CS", " SHELL SHEAR, HORN AND SADDLE-BOTTOM", "   Bearing area  4 tsw b' ..... 6592 mm2"},
    {"BEU_CS", " SHELL SHEAR, HORN AND SADDLE-BOTTOM", "   Compression  -Q / (4 tsw b') ......       -4.86         -3.4"},
    {"BEU_CS", " SHELL SHEAR, HORN AND SADDLE-BOTTOM", "   Bending  -3 K7 Q / (2 tsw**2) .......    -20.11       -24.63"},
    {"BEU_CS", " SHELL SHEAR, HORN AND SADDLE-BOTTOM",
     " Stress at the horn, the sum .........      -24.97       -28.03       172.37"},
    // The saddle bottom's allowable 0.5 Sy beside the Sy it halves: 0.5 x
    // 31000 = 15500 psi; 0.5 x 224.69 = 112.34 N/mm2.
    {"BEM_CS", " SHELL SHEAR, HORN AND SADDLE-BOTTOM",
     "   Allowable 0.5 Sy, Sy of the shell at design temperature .. 31000 psi"},
    {"BEU_CS", " SHELL SHEAR, HORN AND SADDLE-BOTTOM",
     "   Allowable 0.5 Sy, Sy of the shell at design temperature .. 224.69 N/mm2"},
    // The head depth over all: "-" at a tubesheet end; at the shell cover
    // its dished depth 150.47 rounded up to 151 mm, plus the 8 mm wall and
    // the 24 mm straight flange, 183 mm; NOBUNDLE's heads 7.5309 in rounded
    // up to 7.5625 + 0.1875 + 0.5625 = 8.3125 in.
    {"BEU_CS", " HORIZONTAL VESSEL ON TWO SADDLES",
     " Head depth over all ....... H .......           -          183  mm"},
    {"NOBUNDLE", " HORIZONTAL VESSEL ON TWO SADDLES",
     " Head depth over all ....... H .......      8.3125       8.3125  in"},
    // The saddle design says which horizontal force Fw is: none by the
    // lateral-load basis of the examples.
    {"BEM_CS", " SADDLE DESIGN - LOADS", " Fw = 0: no wind or seismic force on the saddle (lateral-load setting: none)"},
    {"BEU_CS", " SADDLE DESIGN - LOADS", " Fw = 0: no wind or seismic force on the saddle (lateral-load setting: none)"},
    // Moments and moduli to four significant digits: e = hs - d = (512 -
    // 305) - 84.25 = 122.75 mm, M = Fs e = 6518 x 122.75 = 800,100 N mm;
    // Mb = Q Lb / 8 = 32024 x 115 / 8 = 460,345 -> 460,300 N mm; Z = B tb^2
    // / 6 = 529 x 13^2 / 6 = 14,900 mm3.
    {"BEU_CS", " SADDLE DESIGN - SPLITTING FORCE",
     " Lever arm h - d        e ... 122.8 mm      Moment Fs e      M .. 800100 N*mm"},
    {"BEU_CS", " SADDLE DESIGN - SPLITTING FORCE",
     " Moment Q Lb / 8        Mb .. 460300 N*mm   Modulus B tb^2/6 Z .. 14900 mm3"},
    // The saddle loads with their formulas and one lever arm h, the saddle
    // height: Qt,s = 3 E h / B = 3 x 1074 x 1.8385 / 1.7344 = 3416 lbf (the
    // whole E on one saddle), Qt,w = 3 (Ft/2) h / B = 3 x 347 x 1.8385 /
    // 1.7344 = 1103 lbf (half the wind force). SI: 3 x 5448 x 0.512 / 0.529
    // = 15819 N; 3 x 1840.5 x 0.512 / 0.529 = 5344 N.
    {"BEM_CS", " WIND AND SEISMIC LOADS ON THE SADDLES", " Width of the saddle base plate ...... B         1.7344 ft"},
    {"BEM_CS", " WIND AND SEISMIC LOADS ON THE SADDLES", " Saddle height to the axis, H ........ h         1.8385 ft"},
    {"BEM_CS", " WIND AND SEISMIC LOADS ON THE SADDLES", " Transverse, seismic  3 E h / B ...... Qt,s      3416 lbf"},
    {"BEM_CS", " WIND AND SEISMIC LOADS ON THE SADDLES", " Transverse, wind  3 (Ft/2) h / B .... Qt,w      1103 lbf"},
    {"BEM_CS", " WIND AND SEISMIC LOADS ON THE SADDLES",
     " Per saddle: the whole seismic force E, half the wind force (Ft/2)."},
    {"BEU_CS", " WIND AND SEISMIC LOADS ON THE SADDLES", " Transverse, seismic  3 E h / B ...... Qt,s      15819 N"},
    {"BEU_CS", " WIND AND SEISMIC LOADS ON THE SADDLES", " Transverse, wind  3 (Ft/2) h / B .... Qt,w      5344 N"},
    // The wind page's h is the lever arm of its moment, half the overall
    // height with the nozzles it prints (43.875 / 24 = 1.8281 ft), not the
    // saddle loads' arm, as its line says.
    {"BEM_CS", " WIND LOAD", " Lever arm of the wind moment ........ h         1.8281 ft"},
    {"BEM_CS", " WIND LOAD", " Overall height with the nozzles ..... Hv        43.875 in"},
    {"BEM_CS", " WIND LOAD", " h = Hv/2 here; the loads on the saddles take the saddle height to the axis."},
    // The projected area as the wind force and the saddle page take it:
    // De L = 0.915 x 7.214 = 6.601 m2 (36 x 238.125 / 144 = 59.53 ft2).
    {"BEU_CS", " WIND LOAD", " Projected area ...................... Af        6.601 m2"},
    {"BEM_CS", " WIND LOAD", " Projected area ...................... Af        59.53 ft2"},
    // The lifting lug's checks, each with its relation: W 7604 <= Wc 11486
    // lbf; wr = 6.8 W h / (b^2 S) = 0.0557 <= w 0.25 in; the pad 0.75 x
    // 0.375 = 0.2813 rounded up to 0.3125 in; treq 0.5083 <= tv + tp =
    // 0.375 + 0.3125 = 0.6875 in. SI: 37390 <= 63866 N; 1.56 <= 6.35 mm;
    // 11.98 <= 10.00 + 7.94 = 17.94 mm.
    {"BEM_CS", " LIFTING LUG    ", " W ........ 7604 lbf               <=  Wc ........ 11486 lbf"},
    {"BEM_CS", " LIFTING LUG - WELD", " wr ....... 0.0557 in              <=  w ......... 0.25 in"},
    {"BEM_CS", " LIFTING LUG - WELD", " tpr ...... 0.3125 in              <=  tp ........ 0.3125 in"},
    {"BEM_CS", " LIFTING LUG - WELD", " treq ..... 0.5083 in              <=  tv + tp ... 0.6875 in"},
    {"BEM_CS", " LIFTING LUG - WELD", " treq is above tv: the wall with its pad carries the lug"},
    {"BEU_CS", " LIFTING LUG    ", " W ........ 37390 N                <=  Wc ........ 63866 N"},
    {"BEU_CS", " LIFTING LUG - WELD", " wr ....... 1.56 mm                <=  w ......... 6.35 mm"},
    {"BEU_CS", " LIFTING LUG - WELD", " treq ..... 11.98 mm               <=  tv + tp ... 17.94 mm"},
    // The tube layout area to the whole mm2, as its lengths carry no
    // hundredths (217418.92 mm2 was shown).
    {"BEU_CS", " U-TUBE TUBESHEET, STEP 1", " Tube layout area ......... Ap  217419 mm2"},
    // The floating tubesheet's loading cases name the force unit of W*, in
    // thousands with eight cases (W* x 0.001), in SI newtons.
    {"NEP_DIV2", " LOADING CASES 1-8, FRONT TUBESHEET",
     " Units: pressure, stress psi      length in       W* in 1000 lbf"},
    {"AEW_DIV2", " LOADING CASES 1-4, REAR TUBESHEET", " Units: pressure, stress psi      length in       W* in lbf"},
    {"AKT_CS", " LOADING CASES 1-4, FRONT TUBESHEET", " Units: pressure, stress N/mm2    length mm       W* in N"},
    // The mean temperature of a side not integral with the tubesheet is the
    // value of its printed operands, marked as not used: NEP_DIV2's rear
    // (A) shell (420 + 195.7)/2 = 307.85, AEW_DIV2's front (b) channel (140 +
    // 349.4)/2 = 244.7 F.
    {"NEP_DIV2", " FLOATING TUBESHEET - MEAN METAL TEMPERATURES",
     " Mean shell temperature T's,m = (T's + T'R)/2 - not used: not integral", 2},
    {"NEP_DIV2", " FLOATING TUBESHEET - MEAN METAL TEMPERATURES",
     "   = (420 + 195.7) / 2                                  T's,m = 307.9 F", 2},
    {"AEW_DIV2", " FLOATING TUBESHEET - MEAN METAL TEMPERATURES",
     " Mean channel temperature T'c,m = (T'c + T'R)/2 - not used: not integral"},
    {"AEW_DIV2", " FLOATING TUBESHEET - MEAN METAL TEMPERATURES",
     "   = (140 + 349.4) / 2                                  T'c,m = 244.7 F"},
    // A channel not integral with the tubesheet has no stress: "-", not 0,
    // and the table says why.
    {"AEW_DIV2", " TUBE, SHELL AND CHANNEL STRESSES",
     " sigma c           -       -       -       -       -       -       -       -"},
    {"AEW_DIV2", " TUBE, SHELL AND CHANNEL STRESSES",
     " sigma c,all       -       -       -       -       -       -       -       -"},
    {"AEW_DIV2", " TUBE, SHELL AND CHANNEL STRESSES", " - channel not integral with the tubesheet: no channel stress"},
    // The floating and U-tube Division 2 coefficients carry their units:
    // beta = [12 (1 - 0.3**2)]**0.25 / SQRT[(31.25 + 0.375) 0.375] = 1.8178 /
    // 3.4437 = 0.5279 /in; k a force, lambda a stress, delta length^3/force,
    // omega an area, Q2 a moment per length (a force). SI (BEU_WELD_DIV2):
    // 1.8178 / SQRT[(593 + 8.5) 8.5] = 1.8178 / 71.503 = 0.0254 /mm, delta
    // 593**2 / (4 x 138600 x 8.5) x 0.85 = 0.0634 mm3/N (printed 0.0635 from
    // the stored value).
    {"NEP_DIV2", " FLOATING TUBESHEET - SHELL COEFFICIENTS",
     "                                                          beta_s = 0.5279 /in"},
    {"NEP_DIV2", " FLOATING TUBESHEET - SHELL COEFFICIENTS",
     "                                                             k_s = 139184 lbf"},
    {"NEP_DIV2", " FLOATING TUBESHEET - SHELL COEFFICIENTS",
     "                                                        lambda_s = 91197472 psi"},
    {"NEP_DIV2", " FLOATING TUBESHEET - SHELL COEFFICIENTS",
     "                                                 delta_s = 2.03E-5 in3/lbf"},
    {"NEP_DIV2", " FLOATING TUBESHEET - MOMENT ARMS",
     "                                                       omega_s = 2.2116 in2"},
    {"NEP_DIV2", " FLOATING TUBESHEET - MOMENT TERM Q2",
     "                                                                Q2 = 50.77 lbf"},
    {"BEU_WELD_DIV2", " U-TUBE TUBESHEET, SHELL COEFFICIENTS",
     "                                                           betas = 0.0254 /mm"},
    {"BEU_WELD_DIV2", " U-TUBE TUBESHEET, SHELL COEFFICIENTS",
     "                                                          deltas = 0.0635 mm3/N"},
    // Every bolting stands on the least-bolt-size page: the rear tubesheet
    // bolting of a floating head, which class R exempts, with its bolt and
    // the reason (AEW_DIV2: M20, 20 mm / 25.4 = 0.787 in).
    {"AEW_DIV2", " BOLTS AGAINST THE LEAST BOLT SIZE OF THE TEMA CLASS",
     " Rear tubesheet bolting ......... exempt -               d     0.787 in"},
    {"AEW_DIV2", " BOLTS AGAINST THE LEAST BOLT SIZE OF THE TEMA CLASS",
     " exempt: class R holds the rear bolting of a floating head to no least size"},
    // The shell and channel stress pages end with the check of the
    // governing case: NEP_DIV2's front shell |0| + |-17041| = 17041 <= 1.5 S
    // = 1.5 x 20000 = 30000 psi; the rear head's case 3 is elastic-plastic,
    // checked against SPS,c = 3 x 20000 = 60000 psi, its factor from the
    // elastic bending stress: 1.4 - 0.4 x 33801 / 30000 = 0.94932.
    {"NEP_DIV2", " FLOATING TUBESHEET - SHELL STRESSES",
     " |sigma s| ...... 17041 psi      case 1 <=  sigma s,all 30000 psi"},
    {"NEP_DIV2", " FLOATING TUBESHEET - CHANNEL STRESSES",
     " |sigma c| ...... 35427 psi      case 3 <=  SPS,c       60000 psi", 2},
    {"NEP_DIV2", " FLOATING TUBESHEET - CHANNEL STRESSES",
     " fact_c 0.9493 = 1.4 - 0.4 x 33801 / 30000: elastic |sigma c,b| / S*", 2},
    {"NEP_DIV2", " FLOATING TUBESHEET - CHANNEL STRESSES",
     " The stresses above: the pass with E*c reduced to 27560000 psi (Ec x fact_c)", 2},
    // The metal-temperature pages name their tubesheet; the rear's, whose
    // temperatures are the front's, cites the front's page rather than
    // repeat it, and says which result the analysis takes: T3 = 150 + 350/(5/(500/480 + 1) + 1) = 150 + 350/3.44898
    // = 251.48 F against T4 = 150 + 350/(500/480 + 1 + 5) = 199.70 F.
    {"NEP_DIV2", " TUBESHEET METAL TEMPERATURE - DATA AND HEAT PATHS", " Front tubesheet"},
    {"NEP_DIV2", " TUBESHEET METAL TEMPERATURES OF THE GOVERNING LOAD CASE", " Rear tubesheet", 2},
    {"NEP_DIV2", " TUBESHEET METAL TEMPERATURES OF THE GOVERNING LOAD CASE",
     " Data, heat paths and T1 to T4, Tm: as on the page of the front tubesheet.", 2},
    {"NEP_DIV2", " TUBESHEET METAL TEMPERATURES OF THE GOVERNING LOAD CASE",
     " T' taken by the analysis: larger of T3 and T4 ..  251.5 F", 2},
    {"NEP_DIV2", " TUBESHEET METAL TEMPERATURES OF THE GOVERNING LOAD CASE",
     " The fin model's T1 and T2 are shown for comparison, not taken."},
    // The fin model's mean metal temperature, which becomes the tubesheet
    // mean metal temperature and the tube-joint check's temperature: psi =
    // 1/(cosh 1.399 + 1.399 (0.732/1.376) sinh 1.399) = 0.2805 (0.2804 from
    // the unrounded G); Tm = 150 + 350 (1.319 - 0.2804)/((1.376/0.732)(1.319
    // x 500/100 + 1)) = 150 + 350 x 1.0386/14.277 = 175.46 F.
    {"NEP_DIV2", " TUBESHEET METAL TEMPERATURE - DATA AND HEAT PATHS",
     " Tip factor ......... psi = 1/(cosh(G) + G*(Ap/At)*sinh(G)) ...  0.2804"},
    {"NEP_DIV2", " TUBESHEET METAL TEMPERATURES OF THE GOVERNING LOAD CASE",
     " Tm = Tt + (Ts-Tt)*(Lambda-psi)/((At/Ap)*(Lambda*ht/hs + 1)) .  175.5 F"},
    {"NEP_DIV2", " TUBESHEET METAL TEMPERATURES OF THE GOVERNING LOAD CASE",
     " The tube-joint check takes Tm as its joint temperature T."},
    {"NEP_DIV2", " JOINT INTERFACE PRESSURE, SHEAR-BASED TERMS",
     " Joint temperature                     T         175.5 F"},
    {"NEP_DIV2", " JOINT INTERFACE PRESSURE, SHEAR-BASED TERMS",
     "    T: Tm of the fin model; Sy at 500 F / 500 F"},
    {"BEM_CS", " JOINT INTERFACE PRESSURE, YIELD-BASED TERMS", "    T: the tubesheet design temperature"},
    // Beside fT the yield factor fy the allowable joint loads take: the yield
    // ratio 29300/21200 = 1.382 as formed, at most 1; BEM_CS 30800/22200 =
    // 1.387, to the four digits its Sy,t term needs; the TEMA joint of
    // BEM_DBL prints its own (it printed 0): 22200 x ((0.065 + 0.375 x
    // 1.387)/0.44) x (1.945 - 1.384 x 0.31/0.375) = 23650 psi.
    {"NEP_DIV2", " JOINT INTERFACE PRESSURE, SHEAR-BASED TERMS",
     " Ratio (Po + PT) / Po, yield ratio Sy,ts/Sy,t              1       1.382"},
    {"BEM_CS", " JOINT INTERFACE PRESSURE, YIELD-BASED TERMS",
     " Ratio (Po + PT) / Po, yield ratio Sy,ts/Sy,t              1       1.387"},
    {"BEM_DBL", " JOINT INTERFACE PRESSURE, YIELD-BASED TERMS",
     " Ratio (Po + PT) / Po, yield ratio Sy,ts/Sy,t              1       1.387"},
    {"NEP_DIV2", " JOINT INTERFACE PRESSURE, SHEAR-BASED TERMS",
     " Temperature factor fT, yield factor fy                    1           1"},
    {"BEM_CS", " JOINT INTERFACE PRESSURE, YIELD-BASED TERMS",
     " Temperature factor fT, yield factor fy                    1           1"},
    // The joint's own column (8) alone, with what the column is; columns
    // 5-7 (other joint types) are left out.
    {"NEP_DIV2", " TUBE-TO-TUBESHEET JOINT LOADS, 8 CASES", " Joint column  8     -           -             -           -"},
    {"NEP_DIV2", " TUBE-TO-TUBESHEET JOINT LOADS, 8 CASES",
     " Column: the joint's own column of the efficiency table; no other is listed"},
    // No shell band: no band material (it read "material 1 not found").
    {"NEP_DIV2", " FLOATING TUBESHEET - DESIGN DATA", " Shell band material .... -"},
    {"NEP_DIV2", " FLOATING TUBESHEET - DESIGN DATA", " Shell band material .... -", 3},
    // The rear (floating, integral with its head) tubesheet's shear, which
    // its MAWP page takes: tau = (1/(4 x 0.25)) x (2 x 14.6875/0.75) x
    // -110.34 = -4321.6 psi against 16000 psi.
    {"NEP_DIV2", " FLOATING TUBESHEET - SHEAR STRESS", " |tau| = 4322 psi              <= allowable shear stress 16000 psi", 2},
    // tau,all with the S and Sy it takes and their temperature: MIN(0.8 x
    // 19600, 0.533 x 29300) = MIN(15680, 15616.9) = 15617 psi at 500 F.
    {"NEP_DIV2", " LOADING CASES 1-8, FRONT TUBESHEET",
     " tau,all = MIN(0.8 S, 0.533 Sy), S and Sy at T: cases 1-4 500 F      5-8 325 F"},
    {"NEP_DIV2", " LOADING CASES 1-8, REAR TUBESHEET",
     " tau           -3917    -405   -4322       0   -3917    -405   -4322       0"},
    // The untubed segment's t excludes the allowances: 0.879 + 0.125 +
    // 0.125 = 1.129 in against the 1.625 in plate built.
    {"AEW_DIV2", " UNTUBED SEGMENT OF THE TUBESHEET AS A FLAT PLATE",
     " t + cs + ct         1.129 in        <=  t built  1.625 in"},
};

TEST(ReportPages, MendedFieldsStandAsTheyShould) {
    for (const Field& f : kFields) expect_field(f);
}

// A band the shell has not has no material line of "not found"; a joint
// column without an allowable (the efficiency tables ship empty) that is
// not the joint's own is left out; the joint page pairs fT with fy, no
// value no rule writes.
TEST(ReportPages, NoRowsForWhatTheRunHasNot) {
    const char* gone[] = {"material 1 not found", "Joint column  1 ", "Joint column  9 ", "Joint column 10 ",
                          "fT, joint value"};
    for (const char* example : {"NEP_DIV2", "AEW_DIV2", "AES_CS", "NEP_UHX"})
        for (const std::string& line : example_report_lines(example))
            for (const char* text : gone) EXPECT_EQ(line.find(text), std::string::npos) << example << ": " << line;
}

// The U-tube data page of a design that stops growing the tubesheet for the
// channel's stress (247: DEU_HP with its old 12 mm barrel at 150 bar, a test
// input) shows the data it was analysed with, as every other U-tube page
// does: the materials, the design temperatures (200 C shell, 180 C tube
// side), the tubes (19.05 x 2.11 mm, 352) and the configuration (a) of a
// tubesheet welded to shell and channel.
const Field kStoppedDesignFields[] = {
    {"DEU_HP_THIN", " U-TUBE TUBESHEET, DESIGN DATA",
     " Front tubesheet                              Configuration ........  (a)"},
    {"DEU_HP_THIN", " U-TUBE TUBESHEET, DESIGN DATA",
     " Tubesheet material ... SA-266 Cl. 2 forgings, carbon steel, K03506"},
    {"DEU_HP_THIN", " U-TUBE TUBESHEET, DESIGN DATA",
     " Design temperatures, in C    shell side Ts  200  tube side Tc  180"},
    {"DEU_HP_THIN", " U-TUBE TUBESHEET, STEP 1: TUBES AND TUBESHEET",
     " Tube outside diameter .... dt  19.05 mm     Tube wall ...... tt  2.11 mm"},
    {"DEU_HP_THIN", " U-TUBE TUBESHEET, STEP 1: TUBES AND TUBESHEET",
     " Number of tubes .......... Nt  352          Tube pitch ..... p   25.4 mm"},
    // ro = (578.89 - 19.05) / 2 = 279.92 mm.
    {"DEU_HP_THIN", " U-TUBE TUBESHEET, STEP 1: TUBES AND TUBESHEET",
     " Outer tube limit diameter  Do  578.89 mm    ro = (Do-dt)/2 ....  279.92 mm"},
};

TEST(ReportPages, AUtubeDesignThatStopsShowsItsData) {
    TempFolder folder;
    const std::string name = "DEU_HP_THIN";
    const std::string input = folder.file(name + ".ZTT");
    write_file(input, read_file(std::string(QEL_SOURCE_DIR) + "/tests/host/fixtures/" + name + ".ZTT"));
    const HostOutcome run = run_qel("\"" + input + "\"");
    ASSERT_TRUE(run_completed(run.status)) << run.output;
    EXPECT_NE(run.output.find("Limit 247, Front tubesheet"), std::string::npos) << run.output;
    const std::vector<std::string> lines = report_lines(folder.file(name + ".ZTO"));
    for (const Field& f : kStoppedDesignFields) expect_field_in(lines, f);
}

// The tubesheet, joint and saddle pages of the shipped examples, each field
// with its hand value: US customary (BEM_CS, BEM_DIV2, AES_CS, NEN_RING) and
// SI (AKT_CS, BEU_CS).
const Field kTubesheetFields[] = {
    // The shear allowable takes the tubesheet's yield strength in every run:
    // SA-266 Cl. 2 at 200 C (392 F), II-D Table Y-1 31.8 - 0.92 x 1.0 =
    // 30.88 ksi = 212.91 N/mm2; 0.533 x 212.91 = 113.48 above 0.8 x 137.9 =
    // 110.32. AES_CS: 0.533 x 29300 = 15617 psi, below 0.8 x 19600 = 15680.
    {"BEU_CS", " U-TUBE TUBESHEET, STEP 9: SHEAR STRESS",
     " Yield strength of the tubesheet ................ Sy        212.91 N/mm2"},
    {"BEU_CS", " U-TUBE TUBESHEET, STEP 9: SHEAR STRESS",
     " Allowable shear stress  MIN[0.8 S, 0.533 Sy] ... tau,all   110.32 N/mm2"},
    {"AES_CS", " FLOATING TUBESHEET - BENDING AND SHEAR STRESS",
     " Yield strength  Sy ............................ Sy          29300 psi"},
    {"AES_CS", " FLOATING TUBESHEET - BENDING AND SHEAR STRESS",
     " Allowable shear min(0.8 S, 0.533 Sy) .......... tau_max     15617 psi"},
    // F with the operands the page prints, of the corroded set that governs
    // the plate (h = 68 - 4.5 = 63.5 mm, h/p 2.5, E*/E 0.4593): (1 - 0.3162)
    // / 87870 x 191316 x ln(756 / 578.89) = 0.6838 x 2.17726 x 0.266929 =
    // 0.3974 (A 756 mm, the welding-neck channel flange's outside diameter).
    {"BEU_DIV2", " U-TUBE TUBESHEET, DIAMETER RATIO K AND COEFFICIENT F",
     "                                                                F = 0.3974"},
    // Each result set its own plate constants: h 58.5 mm (corroded) and 63 mm
    // (new) on a 25.4 mm pitch, h/p 2.3031 and 2.4803.
    {"CEU_UHX", " U-TUBE TUBESHEET, STEPS 1-3: CONSTANTS AND MOMENTS",
     " From figure UHX-11.4   h/p  2.3031       E*/E  0.459        nu*  0.3162"},
    {"CEU_UHX", " U-TUBE TUBESHEET, STEPS 1-3: CONSTANTS AND MOMENTS",
     " From figure UHX-11.4   h/p  2.4803       E*/E  0.4593       nu*  0.3162", 2},
    // alpha stored per degree, shown in millionths with its unit.
    {"BEM_CS", " FIXED TUBESHEET - MATERIALS AND TEMPERATURES",
     " Allowable stress S ........... 20000 psi       alpha at T ...... 7.1 x1E-6/F"},
    // |Pe| = 1028.27 psi (Pe of the page before); 3.2 S mu h / Do =
    // 3.2 x 20000 x 0.2 x 3.5 / 22.8125 = 1963.84 psi.
    {"BEM_CS", " UHX-13.5.8  TUBESHEET BENDING STRESS",
     " Effective pressure, magnitude ................ abs(Pe)       1028.27 psi"},
    {"BEM_CS", " UHX-13.5.8  TUBESHEET BENDING STRESS",
     " Threshold 3.2 S mu h / Do .................... limit         1963.84 psi"},
    // Configuration b: the channel is gasketed, it has no coefficients.
    {"BEM_CS", " UHX-13.5.3  CHANNEL COEFFICIENTS", " Channel coefficient .......................... beta_c        -"},
    // No allowable in the second table (its column holds no efficiency).
    {"BEM_CS", " TUBE-TO-TUBESHEET JOINT LOAD  ", " Expanded joint, efficiency with test ......... Let           -"},
    // Ct = sqrt(2 pi**2 x 27700000 / 22200) = 156.94.
    {"BEM_CS", " TUBE BUCKLING - PARAMETERS", " Column constant  Ct = sqrt(2 pi**2 Et / Sy,t)  Ct            156.94"},
    // The joint's own column (8) alone; columns 5-7, whose floors (0.55 x
    // 3749 = 2062 lbf) give allowables, are other joint types' and left out.
    {"BEM_CS", " TUBE-TO-TUBESHEET JOINT LOADS",
     "  8                           -              -           -              -"},
    {"BEM_CS", " TUBE-TO-TUBESHEET JOINT LOADS",
     " Allowable, first table      -      -      -      -      -      -      -      -"},
    {"BEM_CS", " JOINT INTERFACE PRESSURE, YIELD-BASED TERMS",
     " Unit of the expansion coefficients ............ 1E-6 in/in/F"},
    // The joint check took its moduli at the tube side's 400 F (E 27700000
    // of both), not at the 350 F of the tubesheet's properties.
    {"BEM_CS", " JOINT INTERFACE PRESSURE, YIELD-BASED TERMS",
     " Joint / reference temperature         T, T0     400 F           70 F"},
    // 184.75 = 191.75 - 2 x 3.5: between the inner faces; 191.75 the tubes
    // less their two ends.
    {"BEM_CS", " FIXED TUBESHEET - TUBES, JOINT AND PRESSURES",
     " L between tubesheets ... 184.75 in            Tubes less 2x ... 191.75 in"},
    {"BEM_CS", " TUBESHEET RESULTS OF THE LOAD CASES",
     " Load case          1       2       3       4       5       6       7       8"},
    // The elastic-plastic factors of the moduli under the ratios they are;
    // BEM_VLUG's shell is reduced in cases 1 and 3: E*s / Es = 23659256 /
    // 28300000 = 0.836 and 22730490 / 28300000 = 0.8032 (fact_s = 1.4 - 0.4
    // |sigma s,b| / S*s, S*s = min(31000, 51300 / 2) = 25650 psi).
    {"BEM_CS", " TUBE, SHELL AND CHANNEL STRESSES", " Ratio E*s/Es     1.0     1.0     1.0     1.0"},
    {"BEM_CS", " TUBE, SHELL AND CHANNEL STRESSES", " Ratio E*c/Ec     1.0     1.0     1.0     1.0"},
    {"BEM_VLUG", " TUBE, SHELL AND CHANNEL STRESSES", " Ratio E*s/Es   0.836     1.0  0.8032     1.0"},
    // TEMA pages: the shear pressures of both sides (case 1 of the shell
    // side equals its Psb, 333.3 psi; case 2 |Ps'| = 113.9 psi; the tube
    // side's case 1 |Pt' + Pd| / 2 = |139.2 - 601.1| / 2 = 230.9 psi, case 2
    // Pt' - Ps' = 221.7 + 113.9 = 335.6, 335.5 from the unrounded operands),
    // the diameters G, the tube length between the inner tubesheet faces
    // (case 2: 192 - 2 x 2.0 = 188.0 in) and the shell's axial stiffness of
    // J = Sj/(Sj + Ks): Ks = pi (Do - ts) ts Es / L = pi x 23.625 x 0.375 x
    // 28300000 / 188.0 = 4189690 (4189687 from the unrounded length), J =
    // 443429/(443429 + 4189690) = 0.0957 (case 4, corroded: pi x 23.75 x 0.25
    // x 28300000 / 188.13 = 2806039, J = 260639/(260639 + 2806039) = 0.085);
    // the cases without a joint have none.
    {"BEM_VLUG", " Both tubesheets, alike    LONGITUDINAL STRESSES",
     " Shear pressure, shell side    333.3       113.9       252.5       121.1"},
    {"BEM_VLUG", " Both tubesheets, alike    LONGITUDINAL STRESSES",
     " Shear pressure, tube side     230.9       335.5       149.1       348.5"},
    {"BEM_VLUG", " Both tubesheets, alike    FACTORS OF THE FOUR CASES",
     " Diameter G, shell side        23.25       23.25        23.5        23.5"},
    {"BEM_VLUG", " Both tubesheets, alike    FACTORS OF THE FOUR CASES",
     " Diameter G, tube side         23.25       23.25        23.5        23.5"},
    {"BEM_VLUG", " Both tubesheets, alike    FACTORS OF THE FOUR CASES",
     " Tube length L                 188.4         188         189       188.1"},
    {"BEM_VLUG", " Both tubesheets, alike    FACTORS OF THE FOUR CASES",
     " Shell axial stiffness Ks          -     4189687           -     2806037"},
    {"BEM_VLUG", " Both tubesheets, alike    FACTORS OF THE FOUR CASES",
     " Factor J                        1.0      0.0957         1.0       0.085"},
    {"BEM_VLUG", " Both tubesheets, alike    TUBE SIDE PRESSURE",
     " Ptb of the J = 0 rule             -           -           -           -"},
    // The corroded thick joint of BEM_DBL: its outer knuckle grows by the
    // 0.125 in allowance (1.875 + 0.125 = 2.0 in; rb = 2.0 + 0.5/2 = 2.25 in),
    // so the corroded knuckles are unequal and the page shows the look-ups
    // the curve factor took: Kc = F1 C1 Ca / Cb = 1.4242 x 1.5986 x 1.2607 /
    // 1.2380 = 2.3185, the factor of the spring rate.
    {"BEM_DBL", " THICK EXPANSION JOINT - CURVE FACTOR, UNEQUAL KNUCKLES",
     " Outer knuckle radius ............. ro        2.0 in"},
    {"BEM_DBL", " THICK EXPANSION JOINT - CURVE FACTOR, UNEQUAL KNUCKLES",
     " Kc = F1 C1 Ca k1 k2 / Cb .........           2.3185"},
    // BEM_CS's nozzle pads: a pad 2.5 in wide counts only its 2.1875 in
    // within the effective length b: As2 = 2.1875 x 0.25 = 0.5469 in2, kept
    // to 1 mm2 as 0.5472 in2 (= 2.189 x 0.25); the areas to four digits, so
    // that 150 x (68.33 / 1.114 + 0.5) = 9276 psi stands by the printed
    // 9272 (with As 1.11 it would be 9309).
    {"BEM_CS", " OPENING REINFORCEMENT, PRESSURE-AREA METHOD",
     " Stressed area, pad, width in b .. As2    0.5472 in2 = 2.189 in x 0.25 in"},
    {"BEM_CS", " OPENING REINFORCEMENT, PRESSURE-AREA METHOD", " Stressed area, total ............ As     1.114 in2"},
    // BEM_DBL's connecting ring: the expansion coefficients to three digits,
    // so that the ring force follows (the ring's 7.05E-6 at 375 F; 7.0E-6
    // would give a force 8 % higher).
    {"BEM_DBL", " DOUBLE TUBESHEET - TYPE 2, CONNECTING RING WELDED TO BOTH TUBESHEETS",
     " Expansion coeff. a in/in/F   7.10E-6     7.00E-6     7.05E-6     7.10E-6"},
    // NEP_DIV2's bolted flat cover: the test safety factor 1/0.9 to the
    // digits its test thickness needs: 0.485 x 32.69 x sqrt(130 x 1.1111 /
    // 38000) + 0.219 = 1.1965 in (1.1959 with 1.11).
    {"NEP_DIV2", " BOLTED FLAT COVER",
     " Safety factor S ....... 1                 Safety factor S' ....... 1.1111"},
    // The length corrections of the thick joint are factors, without a unit.
    {"BEM_VLUG", " THICK EXPANSION JOINT - CURVE FACTOR DATA", " Length correction, inner ......... k1        1.0000"},
    {"BEM_VLUG", " THICK EXPANSION JOINT - CURVE FACTOR DATA", " Length correction, outer ......... k2        1.0000"},
    // The bellows pages name the given length and the reserved word by what
    // they are, not by their input item or word number.
    {"BEM_BELLOWS", " BELLOWS EXPANSION JOINT - GEOMETRY",
     " Given length taken over by the design ........ 0.0787 in"},
    {"BEM_BELLOWS", " BELLOWS - CONVOLUTION GEOMETRY", " Reserved, kept as 0 by the design ...  0"},
    // Division 2 step 2: beta-s = [12 x 0.91]**0.25 / ((23.25 + 0.375) x
    // 0.375)**0.5 = 1.8176 / 2.9765 = 0.6107 /in; the others with their units.
    {"BEM_DIV2", " FIXED TUBESHEET - STEP 2, SHELL COEFFICIENTS",
     "                                                   beta-s   0.6107 /in"},
    {"BEM_DIV2", " FIXED TUBESHEET - STEP 2, SHELL COEFFICIENTS",
     "                                                   ks       166933 lbf"},
    {"BEM_DIV2", " FIXED TUBESHEET - STEP 2, SHELL COEFFICIENTS",
     "                                                   delta-s  1.08E-5 in3/lbf"},
    {"BEM_DIV2", " FIXED TUBESHEET - STEP 9, SHEAR STRESS BELOW THE LIMIT",
     " Limit 3.2 S mu h / Do ............................. Pe,lim      1963.84 psi"},
    {"BEM_DIV2", " FIXED TUBESHEET - STEP 3, EFFECTIVE ELASTIC CONSTANTS",
     " E*/E and nu* from h/p and mu* by the curves of the tube layout above"},
    // No wear plate: no wear-plate allowable; a/Rm above 0.5 at both
    // saddles: the shell is not stiffened there, sigma3*.
    {"BEM_DIV2", " HORIZONTAL VESSEL ON TWO SADDLES - DATA",
     " Allowable stress of the wear plate .... Sr           -"},
    {"BEM_DIV2", " LONGITUDINAL STRESSES", " At the saddle, top .... sigma3*         3557       4752      17100      37237"},
    // J = KJ / (KJ + Ks) = 86974 / (86974 + 2796746) = 0.030161 (KJ of the
    // SA-240 304 joint with its Poisson's ratio 0.31, Table PRD).
    {"NEN_RING", " UHX-13.5.2  SHELL COEFFICIENTS",
     " Expansion joint factor ....................... J              0.03016"},
    // No allowable joint load at all: Lmax "-", not 0 lbf.
    {"AES_CS", " TUBE-TO-TUBESHEET JOINT LOAD  ", " Maximum allowable joint load, the least ...... Lmax          -"},
    {"AES_CS", " TUBE-TO-TUBESHEET JOINT LOADS, 4 CASES", " Joint column  8     -           -             -           -"},
    // SI: 39.5 N/mm2 beyond Stb 6.89 N/mm2 reads ">", not "<=", and the row
    // carries "*" (AKT_FAILING_SI's tubes, 5956 mm between the tubesheets).
    {"AKT_FAILING_SI", " TUBE BUCKLING - CHECK",
     " |sigma t,min| ................ 39.5 N/mm2       >  Stb       6.89 N/mm2     *"},
    {"AKT_CS", " TUBE-TO-TUBESHEET JOINT LOAD  ", " Maximum allowable joint load, the least ...... Lmax          -"},
    // The joint's own column alone, not column 5's 0.55 x 14264 = 7845 N.
    {"AKT_CS", " TUBE-TO-TUBESHEET JOINT LOADS, 4 CASES", " Joint column  8     -           -             -           -"},
    {"AKT_CS", " JOINT INTERFACE PRESSURE, YIELD-BASED TERMS",
     " Unit of the expansion coefficients ............ 1E-6 mm/mm/C"},
    // d* = MAX[19.05 - 2 x 2.11 x (92.39 / 137.895) x (62 / 63.5) = 16.29,
    // 19.05 - 2 x 2.11 = 14.83], closed (the corroded set that governs: the
    // 68 mm tubesheet less 4.5 mm, 63.5 mm, expanded over 62 mm).
    {"BEU_CS", " U-TUBE TUBESHEET, STEP 1: TUBES AND TUBESHEET",
     " d* = MAX[dt - 2 tt (Et/E) (St/S) rho, dt - 2 tt] = MAX[16.29 mm, 14.83 mm]"},
};

TEST(ReportPages, TubesheetJointAndSaddleFieldsWithTheirUnits) {
    for (const Field& f : kTubesheetFields) expect_field(f);
}

// The fixed-tubesheet pages print the operands their values are formed
// with, in the pages' own symbols (US customary: no shipped example runs the
// fixed analysis in SI; the page tests of report_sections hold SI).
const Field kFixedTubesheetFields[] = {
    // Mp = ao**2 Pe Fm = 11.4063**2 x 1028.27 x 0.1072 = 14341 lbf (in-lbf
    // per in); 14337.9 from the unrounded Fm 0.10717. sigma = 6 Mp / (mu*
    // (h - h'g)**2) = 6 x 14337.9 / (0.3139 x 3.5**2) = 22372, printed 22373.
    {"BEM_CS", " UHX-13.5.8  TUBESHEET BENDING STRESS", " Bending moment, Mp = ao**2 Pe Fm (Mp = Q2 where Pe = 0)"},
    {"BEM_CS", " UHX-13.5.8  TUBESHEET BENDING STRESS",
     "   = 11.4063**2 x 1028.27 x 0.1072              Mp            14337.9 lbf"},
    // |Pe| 1028.27 <= 3.2 S mu h / Do = 3.2 x 20000 x 0.2 x 3.5 / 22.8125 =
    // 1963.84 psi: the shear check does not apply.
    {"BEM_CS", " UHX-13.5.8  TUBESHEET BENDING STRESS",
     " abs(Pe) <= 3.2 S mu h / Do: no shear check is required (tau for information)."},
    // One symbol one quantity: Ap the area within the layout's perimeter Cp
    // (AL stays the lanes' area, 28.52 in2); DL = 4 Ap / Cp = 4 x 354.6 /
    // 73.75 = 19.233 in.
    {"BEM_CS", " UHX-13.5.8  TUBESHEET BENDING STRESS",
     " Area within the tube layout perimeter ........ Ap            354.6 in2"},
    {"BEM_CS", " UHX-13.5.8  TUBESHEET BENDING STRESS",
     " Lane perimeter diameter, 4 Ap / Cp ........... DL            19.2326 in"},
    // The formulas in the page's symbols.
    {"BEM_CS", " UHX-13.5.2  SHELL COEFFICIENTS", " delta_s = Ds**2 (1 - nu_s/2) / (4 Es ts)"},
    {"BEM_CS", " UHX-13.5.5  DIFFERENTIAL THERMAL EXPANSION",
     " gamma = [alpha_t,m (Tt,m - Ta) - alpha_s,m (Ts,m - Ta)] L    0.1397 in"},
    // Ft to the step page's four decimals where the column holds them:
    // case 6 Ft,max 1.3186 as on the step page (1.32 before); -2.1615 in six
    // characters to three.
    {"BEM_CS", " EXTREME TUBE FORCES Ft(x)",
     " Ft,max             1.6842 1.3082 2.0116 3.7729 1.2725 1.3186 1.2761 1.3197"},
    {"BEM_CS", " EXTREME TUBE FORCES Ft(x)",
     " Ft,min              0.249 0.5935 -0.051 -2.162 0.6269 0.5846 0.6235 0.5835"},
    // The Prim column defined under its table: 0 throughout without the
    // radial-expansion terms, the rim term where the run takes them.
    {"BEM_CS", " EFFECTIVE PRESSURE Pe AND ITS TERMS",
     " Prim, the radial-expansion rim term: 0, this run takes no radial expansion."},
    {"BEM_DIV2", " EFFECTIVE PRESSURE Pe AND ITS TERMS",
     " Prim, the radial-expansion rim term: 0, this run takes no radial expansion."},
    {"NEN_RAD", " EFFECTIVE PRESSURE Pe AND ITS TERMS",
     " Prim = U/ao**2 (omega_s P*s - omega_c P*c), the radial-expansion rim term."},
    // Division 2: the tube modulus at the tubesheet temperature in d*.
    {"BEM_DIV2", " FIXED TUBESHEET - STEP 1, EFFECTIVE DIMENSIONS",
     "   d* = MAX[dt - 2 tt (Et,T/E) (St,T/S) rho, dt - 2 tt]"},
    // No second shell wall: "-", not 0.0 in.
    {"BEM_DIV2", " FIXED TUBESHEET - CHANNEL AND DIMENSIONS, BOTH CONDITIONS",
     " Second shell thickness ................ -                   -"},
    // A channel not integral with the tubesheet has no omega-c: the page says
    // so, and omega*-c = 11.4063**2 [(1.0739**2 + 1) (0.0739) / 4 - 0.0192 /
    // 2] = 130.104 x 0.030182 = 3.927 in2 (3.9303 from the unrounded rho-c)
    // shows no omega-c term.
    {"BEM_DIV2", " FIXED TUBESHEET - STEP 5, ROTATION COEFFICIENTS",
     "   none: channel not integral with the tubesheet (no kc, beta-c or delta-c)"},
    {"BEM_DIV2", " FIXED TUBESHEET - STEP 5, ROTATION COEFFICIENTS", "                                                omega-c   -"},
    {"BEM_DIV2", " FIXED TUBESHEET - STEP 5, ROTATION COEFFICIENTS", "     - (1.0192 - 1) / 2]"},
    // Q2 -3320.5 to the decimal of its result line: Q3 = -0.0792 + 2 x
    // -3320.5 / (1028.27 x 11.4063**2) = -0.0792 - 0.0496 = -0.1288.
    {"BEM_DIV2", " FIXED TUBESHEET - STEP 8, BENDING STRESS",
     "   = -0.0792 + 2 x -3320.5 / (1028.27 x 11.4063**2)"},
    // The yield the allowables take, at the operating tubesheet temperature:
    // MAX(3 S, SPS) = MAX(3 x 20000, 2 x 31300) = 62600 psi; MIN(0.8 S,
    // 0.533 Sy) = MIN(16000, 16683) = 16000 psi.
    {"BEM_DIV2", " FIXED TUBESHEET - STEP 8, BENDING CHECK, OPERATING CASES",
     " Allowable stress of the tubesheet ................. S           20000 psi"},
    {"BEM_DIV2", " FIXED TUBESHEET - STEP 8, BENDING CHECK, OPERATING CASES",
     " Yield strength of the tubesheet at 350 F            Sy          31300 psi"},
    {"BEM_DIV2", " FIXED TUBESHEET - STEP 9, SHEAR STRESS CHECK",
     " Yield strength of the tubesheet at 350 F            Sy          31300 psi"},
};

TEST(ReportPages, FixedTubesheetPagesPrintTheirOperands) {
    for (const Field& f : kFixedTubesheetFields) expect_field(f);
}

// What no report shows any more: internal keys and item numbers, the
// figures "in thousands" of a unit the page does not name, fields run
// together, a UNS number cut, a unit printed apart from its value.
TEST(ReportPages, NoInternalKeysThousandsOrRunTogetherFields) {
    const char* gone[] = {"Form code ....", "Shape code (20 cylinder", "variant 9", "Sliding surface 4",
                          "(item 180)", "Val 4", "in thousands", "in millions", " k lbf", "K0270 ",
                          "D =DA", "psiFactor", "(not used)", "in ft     times", "Equation ......",
                          "Joint row", "Per length in", "(stress unit)", "layout's curves (", "0-    ",
                          "Word 120", "input item", "Value 5", "Pressure 3", "Pressure 4",
                          "facts=", "factc="};
    for (const char* example : {"BEM_CS", "AKT_CS", "BEU_CS", "BEM_VLUG", "NOBUNDLE", "BEM_DIV2", "BEM_BELLOWS"})
        for (const std::string& line : example_report_lines(example))
            for (const char* text : gone) EXPECT_EQ(line.find(text), std::string::npos) << example << ": " << line;
}

// A metric run spells its stress and pressure unit one way, kgf/mm2, on
// every page (pressures once read "Kg/mm2", check heads "kg/mm2"); BEM_MTJ
// prints its test pressures as 1.3 x 10 kgf/cm2 = 0.13 kgf/mm2.
TEST(ReportPages, AMetricRunSpellsItsStressUnitOneWay) {
    const std::vector<std::string>& lines = example_report_lines("BEM_MTJ");
    int spelled = 0;
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("Kg/mm2"), std::string::npos) << line;
        EXPECT_EQ(line.find("kg/mm2"), std::string::npos) << line;
        if (line.find("kgf/mm2") != std::string::npos) ++spelled;
    }
    EXPECT_GT(spelled, 100);
    expect_field_in(lines, {"BEM_MTJ", " MATERIALS AND ALLOWABLE STRESSES OF THE PRESSURE TEST",
                            " Test pressure, shell side ...................... 0.13 kgf/mm2"});
}

// An outside-packed floating head (P) has no shell cover: its reports list
// no shell-cover cylinder (once a page of zeros, as no rule designs it).
TEST(ReportPages, OutsidePackedHeadsListNoShellCoverCylinder) {
    for (const char* example : {"AEP_CS", "AEP_QUAD", "NEP_DIV2", "NEP_UHX"})
        for (const std::string& line : example_report_lines(example))
            EXPECT_NE(line.rfind(" Shell cover cylinder", 0), 0u) << example << ": " << line;
}

// The report's first sheet ends with its code basis (after the title block
// and the design conditions): the design code and, in one line, the rules
// the pressure parts follow; a Division 2 run says where its
// allowable stresses come from on a line of its own: Class 1 (BEM_DIV2) the
// Division 1 values of Table 1A, Class 2 (BEM_DIV2_C2) Table 5A with the
// Division 1 value where the set holds none.
TEST(ReportPages, TheFirstPageSaysTheCodeBasis) {
    struct Case {
        const char* example;
        std::vector<std::string> first_lines;
    };
    const Case cases[] = {
        {"BEM_CS",
         {" CODE BASIS ......... ASME Section VIII, Division 1",
          " Pressure parts: AD 2000 rules (B 1-B 9, S 3) at the ASME allowable stress",
          " ASME rules: tubesheets UHX, tube joints App. A",
          " Saddles Zick (VIII-2 4.15); TEMA RCB, AISC steel, ASCE 7-05 wind and seismic"}},
        {"BEM_DIV2",
         {" CODE BASIS ......... ASME Section VIII, Division 2",
          " Pressure parts: AD 2000 rules (B 1-B 9, S 3) at the ASME allowable stress",
          " ASME rules: tubesheets 4.18, saddles 4.15, tube joints 4.18",
          " Allowable stresses: Class 1, the Division 1 values of II-D Table 1A",
          " Test factor 1.3 (UG-99(b)), 1.1 (UG-100) of VIII-1; VIII-2 Part 8 not applied",
          " Also on the pages: TEMA RCB, AISC support steel, ASCE 7-05 wind and seismic"}},
        // Class 2: Table 5A, the tubes and bolting on Division 1 (969).
        {"BEM_DIV2_C2",
         {" CODE BASIS ......... ASME Section VIII, Division 2",
          " Pressure parts: AD 2000 rules (B 1-B 9, S 3) at the ASME allowable stress",
          " ASME rules: tubesheets 4.18, saddles 4.15, tube joints 4.18",
          " Allowable stresses: Class 2, Table 5A; Division 1 where none ships (969)",
          " Test factor 1.3 (UG-99(b)), 1.1 (UG-100) of VIII-1; VIII-2 Part 8 not applied",
          " Also on the pages: TEMA RCB, AISC support steel, ASCE 7-05 wind and seismic"}},
        {"NOBUNDLE",
         {" CODE BASIS ......... ASME Section VIII, Division 1",
          " Pressure parts: AD 2000 rules (B 1-B 9, S 3) at the ASME allowable stress",
          " ASME rules: saddles Zick (VIII-2 4.15)",
          " Also on the pages: TEMA RCB, AISC support steel, ASCE 7-05 wind and seismic"}},
        {"BEM_C2",
         {" CODE BASIS ......... CODAP (design code 2)",
          " Pressure parts: AD 2000 rules (B 1-B 9, S 3) at the CODAP strength value",
          " Tubesheets AD 2000 B 5; saddles Zick (VIII-2 4.15)",
          " Also on the pages: TEMA RCB, AISC support steel, ASCE 7-05 wind and seismic"}},
        {"BEM_AD",
         {" CODE BASIS ......... AD 2000 (design code 3)",
          " Pressure parts: AD 2000 rules (B 1-B 13, S 3), K the yield strength, S 1.5",
          " Saddles: Zick (ASME VIII-2 4.15)",
          " Also on the pages: TEMA RCB, AISC support steel, ASCE 7-05 wind and seismic"}},
        {"BEU_EN",
         {" CODE BASIS ......... EN (design code 4)",
          " Pressure parts: AD 2000 rules (B 1-B 9, S 3) at the EN strength value",
          " ASME rules: tubesheets UHX",
          " Saddles Zick (VIII-2 4.15); TEMA RCB, AISC steel, ASCE 7-05 wind and seismic"}},
    };
    for (const Case& c : cases) {
        // Then, in every report, where the run's failures are listed.
        std::vector<std::string> first_lines = c.first_lines;
        first_lines.push_back(" Errors and failed checks, then the other messages: on the report's last pages.");
        const std::vector<std::string>& all = example_report_lines(c.example);
        ASSERT_FALSE(all.empty()) << c.example;
        EXPECT_EQ(all.front(), " DESIGN REPORT OF A SHELL-AND-TUBE HEAT EXCHANGER") << c.example;
        const auto basis = std::find(all.begin(), all.end(), first_lines.front());
        ASSERT_NE(basis, all.end()) << c.example;
        const std::vector<std::string> lines(basis, all.end());
        ASSERT_GT(lines.size(), first_lines.size() + 1) << c.example;
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(first_lines.size())),
                  first_lines)
            << c.example;
        EXPECT_EQ(lines[first_lines.size()].rfind("-----", 0), 0u) << c.example;
    }
}

// An Error about a part stands on the part's own calculation page as well as
// under the MAWP list: a nozzle flange whose material (item 2316, nozzle 1)
// is a naval brass with no allowable stress shipped records 922 for the
// flange (81); the flange, a standard one, has no page of its own, so the
// page of its nozzle, S1, carries the line, once, right after the nozzle's
// first page. US (AES_CS) and SI (AKT_CS). A tubesheet's Error closes its
// report.
TEST(ReportPages, AnErrorAboutAPartStandsOnItsOwnPage) {
    for (const char* example : {"AES_CS", "AKT_CS"}) {
        SCOPED_TRACE(example);
        TempFolder work;
        ScopedTmpdir temp;
        std::string text = read_file(std::string(QEL_SOURCE_DIR) + "/examples/" + example + ".ZTT");
        const std::size_t flange = text.find(",1802,");
        ASSERT_NE(flange, std::string::npos);
        text.insert(text.find('\n', flange) + 1,
                    "\"Shell nozzles\",\"flange material of nozzle 1: 1410 SB-171 C46400\",\"\",\"1\",2316,1410\n");
        const std::string input = work.file("PARTERR.ZTT");
        write_file(input, text);
        const HostOutcome run = run_qel("\"" + input + "\"");
        const std::string results = read_file(work.file("PARTERR.ZTR"));
        ASSERT_NE(results.find("Message,Error; 922;81;1410.000000;"), std::string::npos) << run.output;
        const std::string report = read_file(work.file("PARTERR.ZTO"));
        const std::string line = " Nozzle flange S1: Error 922 of the run concerns this part";
        // Under the MAWP list and on the nozzle's page: twice in the report.
        EXPECT_EQ(occurrences(report, line), 2) << report;
        // The nozzle's first page: its design page in the nozzle section,
        // the line after its last row and before the nozzle's next page.
        const std::size_t nozzles = report.find("[Section Start] DetNozzles");
        ASSERT_NE(nozzles, std::string::npos);
        const std::size_t page = report.find(" Nozzle S1 ", nozzles);
        ASSERT_NE(page, std::string::npos);
        const std::size_t wall = report.find(" Actual wall thickness ........... se", page);
        const std::size_t at = report.find(line, page);
        EXPECT_LT(wall, at);
        EXPECT_LT(at, report.find("Page Break", page));
    }
    // A fixed tubesheet of naval brass (SB-171 C46400, 1410: no allowable
    // shipped at 400 F) records 922 for the front tubesheet (11): the line
    // closes the tubesheet's report in the tubesheet section as well.
    TempFolder work;
    ScopedTmpdir temp;
    std::string text = read_file(std::string(QEL_SOURCE_DIR) + "/examples/BEM_CS.ZTT");
    const std::string item = "\"front tubesheet material: default code 1\",\"\",\"1\",1002,1";
    const std::size_t material = text.find(item);
    ASSERT_NE(material, std::string::npos);
    text.replace(material, item.size(), "\"front tubesheet material 1410\",\"\",\"1\",1002,1410");
    const std::string input = work.file("TSERR.ZTT");
    write_file(input, text);
    const HostOutcome run = run_qel("\"" + input + "\"");
    ASSERT_NE(read_file(work.file("TSERR.ZTR")).find("Message,Error; 922;11;1410.000000;"), std::string::npos)
        << run.output;
    const std::string report = read_file(work.file("TSERR.ZTO"));
    const std::string line = " Front tubesheet: Error 922 of the run concerns this part";
    EXPECT_EQ(occurrences(report, line), 2) << report;
    const std::size_t tubesheets = report.find("[Section Start] DetTubesheets");
    ASSERT_NE(tubesheets, std::string::npos);
    const std::size_t at = report.find(line, tubesheets);
    EXPECT_NE(at, std::string::npos);
    EXPECT_LT(at, report.find("[Section End]", tubesheets));
}

}  // namespace

namespace {

// The MAWP list reads as one table over its forms: from the first row to the
// rule under the last, no rule, blank line or page break cuts it, and the
// first page's summary leaves no blank band before it.
TEST(ReportPages, TheMawpListIsOneUnbrokenTable) {
    for (const char* example : {"BEM_CS", "NEP_DIV2", "BEU_LOOSE"}) {
        const std::vector<std::string>& lines = example_report_lines(example);
        const auto title = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.rfind(" MAXIMUM ALLOWABLE WORKING PRESSURE (MAWP)", 0) == 0;
        });
        ASSERT_NE(title, lines.end()) << example;
        // Nothing blank between the code basis and the list's title but the
        // blank line before a title of the first page's blocks (a title over
        // its rule) and the ones before and after the section's heading.
        for (auto l = lines.begin(); l != title; ++l)
            EXPECT_TRUE(!l->empty() || (l + 2 < title && (l + 2)->find("-----") <= 1) ||
                        (l != lines.begin() && *(l - 1) == " MAWP, MDMT and pressure test") ||
                        (l + 1 < title && *(l + 1) == " MAWP, MDMT and pressure test"))
                << example << ": a blank line before the MAWP list";
        const auto first_row = std::find_if(title, lines.end(), [](const std::string& l) { return l.rfind(" Shell ", 0) == 0; });
        ASSERT_NE(first_row, lines.end()) << example;
        const auto rule = std::find_if(first_row, lines.end(), [](const std::string& l) { return l.rfind(" -----", 0) == 0; });
        ASSERT_NE(rule, lines.end()) << example;
        for (auto l = first_row; l != rule; ++l) {
            EXPECT_FALSE(l->empty()) << example << ": a blank line inside the MAWP list";
            EXPECT_EQ(l->find("Page Break"), std::string::npos) << example << ": a page break inside the MAWP list";
        }
        // The rule closes the list: the last row before it is the list's
        // last bolting row.
        EXPECT_NE((rule - 1)->find("bolting"), std::string::npos) << example << ": " << *(rule - 1);
    }
}

}  // namespace

namespace {

// Every title of every shipped example's report (a line in capitals over a
// rule) stands after a blank line or at the top of its page; a component's
// name line above it ("Tubes", "Nozzle pad S1") takes the blank line.
TEST(ReportPages, EveryTitleHasABlankLineBeforeIt) {
    const auto rule = [](const std::string& l) { return l.size() >= 41 && l.find_first_not_of('-', 1) >= 41 && l[1] == '-'; };
    const auto title = [&](const std::string& l) {
        if (l.size() < 4 || l[0] != ' ' || l[1] == ' ' || rule(l)) return false;
        const std::string head = l.substr(0, 40);
        return std::none_of(head.begin(), head.end(), [](char ch) { return std::islower(static_cast<unsigned char>(ch)); }) &&
               std::count_if(head.begin(), head.end(), [](char ch) { return std::isupper(static_cast<unsigned char>(ch)); }) >= 3;
    };
    const auto page_top = [](const std::string& l) {
        return l.empty() || l.find("Page Break") != std::string::npos || l.find("Component Break") != std::string::npos ||
               l.rfind("[Section", 0) == 0;
    };
    for (const std::string& example : shipped_example_names()) {
        const std::vector<std::string>& lines = example_report_lines(example);
        for (std::size_t k = 1; k + 1 < lines.size(); ++k) {
            if (!title(lines[k]) || !rule(lines[k + 1])) continue;
            std::size_t head = k;
            // A short name line right above the title.
            if (!page_top(lines[k - 1]) && lines[k - 1].size() < 32 && lines[k - 1].find("..") == std::string::npos)
                head = k - 1;
            EXPECT_TRUE(head == 0 || page_top(lines[head - 1]))
                << example << " line " << head + 1 << ": \"" << lines[k] << "\" follows \"" << lines[head - 1] << "\"";
        }
    }
}

// Every title of every shipped example's report stands three or more blanks
// clear of the code reference after it, so that the printed sheet, which
// keeps three cells free there, never runs the two together.
TEST(ReportPages, EveryTitleStandsClearOfItsCodeReference) {
    for (const std::string& example : shipped_example_names()) {
        const std::vector<std::string>& lines = example_report_lines(example);
        for (std::size_t k = 0; k + 1 < lines.size(); ++k) {
            if (lines[k + 1].rfind("-----", 0) != 0 || lines[k].size() < 2 || lines[k][1] == ' ') continue;
            for (const char* code : {" AD 2000", " ASME ", " TEMA ", " ASCE ", " AISC ", " WRC ", " EN 13445"}) {
                const std::size_t at = lines[k].rfind(code);
                if (at == std::string::npos || at < 2) continue;
                // A reference names a rule by number ("TEMA RCB-7", not
                // "TEMA CLASS").
                if (lines[k].find_first_of("0123456789", at) == std::string::npos) continue;
                // A label of the reference ("plug: ASME VIII-1 UG-34") is
                // the reference's own first word.
                std::size_t from = at;
                if (from > 1 && lines[k][from - 1] == ':') from = lines[k].rfind(' ', from - 1);
                // A title opens with a word in capitals ("Rules: ASME VIII
                // Div. 2" is none); a symbol in it may be lower case
                // ("PRESSURE Pe, LANTERN RING").
                const std::string first_word = lines[k].substr(1, lines[k].find(' ', 1) - 1);
                if (std::any_of(first_word.begin(), first_word.end(),
                                [](char ch) { return std::islower(static_cast<unsigned char>(ch)); }))
                    continue;
                std::size_t blanks = 1;
                while (from >= blanks && lines[k][from - blanks] == ' ') ++blanks;
                EXPECT_GE(blanks, 3u) << example << ": \"" << lines[k] << "\"";
            }
        }
    }
}

// A page that may follow another form on its sheet opens with a blank line
// before its title: the saddle heads' stresses after the saddle page, the
// body flange's bolting after its stiffness page.
TEST(ReportPages, ATitleAfterAnotherFormHasABlankLineBeforeIt) {
    for (const char* title : {" STRESSES IN THE HEADS - ZICK", " BODY FLANGE - BOLTING"}) {
        const std::vector<std::string>& lines = example_report_lines("BEM_CS");
        const auto at = std::find_if(lines.begin(), lines.end(),
                                     [title](const std::string& l) { return l.rfind(title, 0) == 0; });
        ASSERT_NE(at, lines.end()) << title;
        ASSERT_NE(at, lines.begin()) << title;
        EXPECT_TRUE((at - 1)->empty()) << title << " follows \"" << *(at - 1) << "\"";
    }
}

}  // namespace
