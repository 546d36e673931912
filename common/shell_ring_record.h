// The shell's stored section (section 1, or 127 for the kettle cylinder) as
// the check of its stiffening rings against external pressure reads and
// writes it, in the run's units. The words the cylinder rules name are in
// namespace dcb (common/design_condition.h: thickness, outside diameter,
// corrosion, the longest unstiffened length); these are the others. The
// saddle rings set the ring count, spacing and size before the check.
#pragma once

namespace shr {
// Read: left by the cylinder's external-pressure design and the saddle rings.
constexpr int kFurtherAllowance = 43;      // a thickness allowance taken off the corroded thickness too
constexpr int kDesignLength = 57;          // design length of the shell
constexpr int kChartTemperature = 59;      // temperature of the external-pressure chart
constexpr int kChartMaterial = 60;         // shell material for the chart; 0: the shell's own, then set
constexpr int kMinimumThickness = 98;      // minimum thickness of the external-pressure design
constexpr int kRings = 119;                // number of stiffening rings
constexpr int kRingMaterial = 120;         // 0: the ring component's own, then set
constexpr int kSpacing = 122;              // Ls between the stiffening lines; 0: not given
constexpr int kGivenRingHeight = 150;      // 0: not given
constexpr int kGivenRingThickness = 151;   // 0: not given, the ring is grown

// Written by the check.
constexpr int kOutsideDiameter = 121;      // Do, copy of the shell's
constexpr int kSpacingCopy = 123;          // Ls
constexpr int kWholeRings = 124;           // the ring count cut to a whole number
constexpr int kRingThickness = 126;        // t_r
constexpr int kRingHeight = 127;           // h_r
constexpr int kRingArea = 128;             // A_s = t_r h_r in factor B
constexpr int kFactorBThickness = 129;     // t_b, the smaller of the minimum and the effective thickness
constexpr int kPressure = 130;             // P, the shell side's external design pressure
constexpr int kTemperature = 131;          // of the chart look-up
constexpr int kFactorA = 132;
constexpr int kFactorB = 133;              // 0.75 P Do / (t_b + A_s / Ls)
constexpr int kRequiredRingAlone = 135;    // Do^2 Ls (t_b + A_s / Ls) A / 14
constexpr int kRequiredRingAndShell = 136; // Do^2 Ls (t_b + A_s / Ls) A / 10.9
constexpr int kShellWidth = 137;           // w_s = 1.1 sqrt(Do t_e)
constexpr int kRingInertia = 138;          // t_r h_r^3 / 12
constexpr int kStripInertia = 139;         // w_s t_e^3 / 12
constexpr int kStripArea = 140;            // w_s t_e
constexpr int kRingSectionArea = 141;      // t_r h_r
constexpr int kStripCentroid = 142;        // t_e / 2
constexpr int kRingCentroid = 143;         // h_r / 2 + t_e
constexpr int kCentroid = 144;             // of ring and strip
constexpr int kStripOffset = 145;          // word 144 - word 142
constexpr int kRingOffset = 146;           // word 143 - word 144
constexpr int kTransferInertia = 147;      // sum of area x offset^2
constexpr int kCombinedInertia = 148;      // of ring and shell: word 147 + word 138 + word 139
constexpr int kEffectiveThickness = 149;   // t_e = t - c - word 43
}  // namespace shr
