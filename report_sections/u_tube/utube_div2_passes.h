// The passes of the elastic-plastic step of the Division 2 U-tube report:
// the analysis runs the plate elastically, then again with the reduced
// modulus of each side whose stress lay between 1.5 S and SPS, one side at a
// time. A page's values belong to one pass; these texts name it and give
// the moduli of the pass with the values a reduced modulus comes from.
#pragma once

#include <string>

// A pass by the moduli its cases take: 0 both as given ("elastic"), 1 the
// shell's reduced, 2 the channel's reduced, 3 "both reduced".
std::string ut2_pass_name(int pass);
// The last pass of the governing case, whose moduli the coefficients, F,
// the moments and the bending and shear stresses are formed with.
int ut2_last_pass();
// "Last pass (both reduced), loading case 1: Es 186700, Ec 137500 N/mm2"
// (a side not integral with the tubesheet left out).
std::string ut2_last_pass_line(bool shell, bool channel);
// A side's modulus of its coefficient page: "Es = 191300 x SQRT(206.84 /
// 217.11) = 186700 N/mm2, SQRT(1.5 Ss / sigma_s)" where the last pass
// reduced it, else "Es = 191300 N/mm2 as given: not reduced".
std::string ut2_modulus_line(bool shell);
// The pass a side's joint stress of the governing case was formed in, with
// its moduli: "Pass: channel reduced (Es 191300, Ec 137500 N/mm2); ks, Mp
// of that pass".
std::string ut2_stress_pass_line(bool shell);
// The operands of the factor of a reduced side: "  1.5 Ss 206.84, sigma_s
// 217.11 N/mm2; the next pass takes Es 186700 N/mm2"; empty where the side
// was not reduced.
std::string ut2_reduction_operands(bool shell);
