// The stored section of a removable tubesheet (U-tube and floating-head
// bundles): the TEMA thickness calculation's record, stored under the
// tubesheet's own component number (11, 12 or 13) and read back by the
// tubesheet summary pages. Words of record 1 are 1..100, of record 2
// 101..200 (word 100 (r - 1) + w is word w of record r). A pair of words holds
// the new (uncorroded) state in its first word and the corroded state in its
// second. Lengths, pressures and stresses in the run's units.
#pragma once

namespace rts {
constexpr int kShellGasketNew = 1, kShellGasketCorroded = 2;                  // Gs, gasket (or integral) diameter, shell side
constexpr int kTubeGasketNew = 3, kTubeGasketCorroded = 4;                    // Gt, tube side
constexpr int kShellFNew = 5, kShellFCorroded = 6;                            // Fs, factor F of the shell side
constexpr int kTubeFNew = 7, kTubeFCorroded = 8;                              // Ft, of the tube side
constexpr int kShellBendingNew = 9, kShellBendingCorroded = 10;               // bending thickness for the shell-side pressure
constexpr int kTubeBendingNew = 11, kTubeBendingCorroded = 12;                // bending thickness for the tube-side pressure
constexpr int kChannelThicknessNew = 13, kChannelThicknessCorroded = 14;      // channel thickness as given, and less the channel's corrosion allowance
constexpr int kShellThicknessNew = 15, kShellThicknessCorroded = 16;          // shell thickness as given, and less the shell's corrosion allowance
constexpr int kChannelInsideNew = 17, kChannelInsideCorroded = 18;            // channel inside diameter
constexpr int kShellInsideNew = 19, kShellInsideCorroded = 20;                // shell inside diameter
constexpr int kShellEffectiveNew = 21, kShellEffectiveCorroded = 22;          // effective shell-side pressure
constexpr int kShellLessBoltingNew = 23, kShellLessBoltingCorroded = 24;      // effective shell-side pressure less PBs (flanged)
constexpr int kTubeExtensionNew = 25, kTubeExtensionCorroded = 26;            // te, extension thickness of the search on the tube side
constexpr int kShellPressureNew = 27, kShellPressureCorroded = 28;            // governing shell-side pressure
constexpr int kTubeDesignPressureNew = 29, kTubeDesignPressureCorroded = 30;  // the tube-side design pressure itself
constexpr int kTubePlusBoltingNew = 31, kTubePlusBoltingCorroded = 32;        // effective tube-side pressure plus PBt (flanged)
constexpr int kShellExtensionNew = 33, kShellExtensionCorroded = 34;          // te, extension thickness of the search on the shell side
constexpr int kTubePressureNew = 35, kTubePressureCorroded = 36;              // governing tube-side pressure
constexpr int kShellBoltingNew = 37, kShellBoltingCorroded = 38;              // PBs, bolting pressure of the shell-side moment
constexpr int kTubeBoltingNew = 39, kTubeBoltingCorroded = 40;                // PBt, bolting pressure of the tube-side moment
constexpr int kShellShearNew = 41, kShellShearCorroded = 42;                  // shear thickness for the shell side
constexpr int kTubeShearNew = 43, kTubeShearCorroded = 44;                    // shear thickness for the tube side
constexpr int kRequiredNew = 45, kRequiredCorroded = 46;                      // required thickness of the state
constexpr int kTubeSideMoment = 47;        // flange moment acting from the tube side
constexpr int kShellSideMoment = 48;       // flange moment acting from the shell side
constexpr int kDesignTemperature = 49;
constexpr int kTubeFieldDiameter = 50;     // DL, tube-field perimeter diameter
constexpr int kShellCorrosion = 51;        // corrosion allowance of the shell
constexpr int kChannelCorrosion = 52;      // corrosion allowance of the channel
constexpr int kExtensionThickness = 53;    // of the extension used as a flange
constexpr int kExtensionMoment = 54;       // larger flange moment on the extension
constexpr int kExtensionAllowable = 55;    // allowable stress of the extension check
constexpr int kExtensionGasket = 56;       // gasket diameter of the extension check
constexpr int kExtraAllowance = 57;
constexpr int kChannelIntegral = 58;       // above 0: channel integral with the tubesheet
constexpr int kShellIntegral = 59;         // above 0: shell integral with the tubesheet
constexpr int kAllowable = 60;             // S at design temperature
constexpr int kRequiredThickness = 61;     // the result
constexpr int kShellSideCorrosion = 62;    // of the tubesheet on the shell side
constexpr int kTubeSideCorrosion = 63;     // of the tubesheet on the tube side
constexpr int kShellOutside = 64;          // shell outside diameter
constexpr int kChannelOutside = 65;        // channel outside diameter
constexpr int kDifferentialPressure = 66;  // design differential pressure, when designed for one
constexpr int kShellDesignPressure = 67;   // Ps
constexpr int kTubeDesignPressure = 68;    // Pt
constexpr int kMaterial = 69;              // tubesheet material in use
constexpr int kTubeOutside = 70;           // do
constexpr int kPitch = 71;                 // p
constexpr int kOutsideDiameter = 72;       // of the tubesheet
constexpr int kLargestBending = 73;
constexpr int kLargestShear = 74;
constexpr int kFlangeExtension = 75;       // extension thickness; above 0 when bolting values are present
constexpr int kLigamentEfficiency = 76;    // eta
constexpr int kTubesheetType = 77;         // 1 U-tube, 0 stationary, else floating; 1 and 3 pick the effective-pressure lines
constexpr int kExtensionMp = 78;           // mp, the moment of the governing extension search
constexpr int kExtensionLever = 79;        // h = (A - G) / 2 of the governing extension search
constexpr int kGasketedShellBoltingNew = 80, kGasketedShellBoltingCorroded = 81;  // PB of a gasketed shell side
constexpr int kGasketedTubeBoltingNew = 82, kGasketedTubeBoltingCorroded = 83;    // PB of a gasketed tube side
constexpr int kExtensionPressure = 84;  // P of the governing extension search
constexpr int kFlangedTubeBendingNew = 87, kFlangedTubeBendingCorroded = 88;    // bending thickness of the flanged tubesheet, tube side
constexpr int kFlangedShellBendingNew = 89, kFlangedShellBendingCorroded = 90;  // and shell side
constexpr int kFlangedShellShearNew = 91, kFlangedShellShearCorroded = 92;      // shear thickness of the flanged tubesheet, shell side
constexpr int kFlangedTubeShearNew = 93, kFlangedTubeShearCorroded = 94;        // and tube side
constexpr int kBoltingDiameter = 95;  // G of the bolting-moment pressure
constexpr int kFlanged = 96;          // 1: the tubesheet is flanged
constexpr int kMinimumThickness = 97;
constexpr int kTubePressureCopyNew = 98, kTubePressureCopyCorroded = 99;      // copy of the governing tube-side pressure
constexpr int kShellPressureCopyNew = 100, kShellPressureCopyCorroded = 101;  // copy of the governing shell-side pressure
constexpr int kLayoutValue = 102;            // the first layout value handed in
constexpr int kAreaDiameter = 103;           // type 4: sqrt(4 A / pi) of the area handed in
constexpr int kArea = 104;                   // type 4: that area; above 0 selects the area page
constexpr int kAreaMark = 105;               // type 4: 1
constexpr int kExtensionBending = 106;       // tb, bending thickness of the governing extension search
constexpr int kRoomTemperature = 107;
constexpr int kRoomAllowable = 108;          // S20 at room temperature
constexpr int kMawp = 109;                   // MAWP of the corroded tubesheet (B_TSMAWP)
constexpr int kMap = 110;                    // MAP of the new, cold tubesheet (B_TSMAWP)
constexpr int kLargestF = 111;               // types 0 and 1
constexpr int kLargestGasket = 112;          // types 0 and 1
constexpr int kFloatingMark = 113;           // floating types: 1
constexpr int kLargestG = 114;               // floating types
constexpr int kFloatingAllowable = 115;      // floating types: S
constexpr int kFloatingRoomAllowable = 116;  // floating types: S20
constexpr int kExtensionRatio = 117;         // r = te / tb of the governing extension search
constexpr int kGrooveAllowance = 118;
}  // namespace rts
