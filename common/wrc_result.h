// WRC_RESULT: the result record of the WRC local-load run of one nozzle,
// words 1..500 of COMPONENT_RECORD (five records), stored as section
// nozzle + 127 (188..197 for nozzles 61..70) after the first pressure case.
// Reals in the run's units unless marked; the label numbers are 64-bit
// integers over two words (low word first) and pick captions of the nozzle
// report pages. The case pressure (word 273) is stored as the side pressure
// stands in RUN_CONTROL (bar or kgf/cm2 under design code 3); the pressure
// stresses (159, 160) are in the stress unit.
#pragma once

namespace wrcres {
constexpr int kRecords = 5;
constexpr int kWords = 500;
constexpr int kSectionOffset = 127;        // section = nozzle + 127

// Stress points in this order: Au, Al, Bu, Bl, Cu, Cl, Du, Dl.
constexpr int kPoints = 8;
constexpr int kGroups = 15;

constexpr int kThickness = 1;              // T = t - c + pad
constexpr int kGamma = 2;                  // Rm/T (cylinder); rm/tn (sphere)
constexpr int kBeta = 3;                   // 0.875 r0/Rm (cylinder); rho = T/tn (sphere)
constexpr int kU = 4;                      // r0/sqrt(Rm T) (sphere)
constexpr int kNozzleWallNet = 5;          // tn (sphere)
constexpr int kNozzleRadius = 6;           // r0
constexpr int kNozzleMeanRadius = 7;       // rm (sphere)
constexpr int kFillet = 8;                 // fillet factor times T
// Stress group g (0..14): signed stress at point i in word 10g + 8 + i, the
// magnitude used at points 1..4 (all points of a sphere) in 10g + 17, the
// magnitude used at points 5..8 of a cylinder in 10g + 18.
constexpr int group_point(int g, int i) { return 10 * g + 8 + i; }
constexpr int group_magnitude(int g) { return 10 * g + 17; }
constexpr int group_second_magnitude(int g) { return 10 * g + 18; }
constexpr int kPressureHoop = 159;         // circumferential (meridional)
constexpr int kPressureLongitudinal = 160;
constexpr int kMembraneHoop = 160;         // + point: 161..168
constexpr int kBendingHoop = 168;          // + point: 169..176
constexpr int kHoop = 176;                 // + point: 177..184, sigma phi
constexpr int kMembraneLongitudinal = 184; // + point: 185..192
constexpr int kBendingLongitudinal = 192;  // + point: 193..200
constexpr int kLongitudinal = 200;         // + point: 201..208, sigma x
constexpr int kShear = 208;                // + point: 209..216, tau
constexpr int kIntensity = 216;            // + point: 217..224, S
constexpr int kChartFirst = 225;           // 225..242: slots 1 2 10 11 3 4 5 6 12 13 14 15 7 8 16 17 9 18
constexpr int kP = 243;
constexpr int kShellDiameterLabel = 244;   // 64-bit: 314 inside diameter given, else 315
constexpr int kShellDiameter = 246;
constexpr int kShellKindLabel1 = 247;      // 64-bit: 308 cylinder, 345 sphere
constexpr int kMc = 249;
constexpr int kShellThicknessGiven = 250;  // t
constexpr int kShellKindLabel2 = 251;      // 64-bit: 309, 346
constexpr int kML = 253;
constexpr int kCorrosion = 254;
constexpr int kAttachmentType = 255;
constexpr int kMt = 256;
constexpr int kNozzleDiameterLabel = 257;  // 64-bit: 318 inside diameter given, else 319
constexpr int kNozzleDiameter = 259;
constexpr int kShellKindLabel3 = 260;      // 64-bit: 311, 347
constexpr int kVc = 262;
constexpr int kNozzleWall = 263;
constexpr int kShellKindLabel4 = 264;      // 64-bit: 312, 348
constexpr int kVL = 266;
constexpr int kPadOutside = 267;
constexpr int kPadThickness = 268;         // as used (raised by the pad-increase mode)
constexpr int kC1 = 269;
constexpr int kC2 = 270;
constexpr int kCase = 271;                 // 64-bit: 1 in the stored record
constexpr int kCasePressure = 273;
constexpr int kMeanRadius = 274;           // Rm
constexpr int kTemperature = 275;
constexpr int kShellKind = 276;
constexpr int kAllowable = 277;            // allowable stress intensity
constexpr int kJointEfficiency = 278;
constexpr int kBeta1 = 279;               // C1 / Rm (square and rectangular attachments)
constexpr int kBeta2 = 280;               // C2 / Rm
constexpr int kKn = 281;
constexpr int kKb = 282;
constexpr int kShellMaterial = 283;
constexpr int kChartBetaFirst = 284;       // 284..295 (cylinder)
constexpr int kChartLabel = 296;           // 64-bit: 303 cylinder, 341 sphere
constexpr int kFigureFirst = 298;          // 298..303: 1..6 (cylinder), 7..12 (sphere)
constexpr int kPageLabel1 = 304;           // 64-bit: 249, 370
constexpr int kPageLabel2 = 308;           // 64-bit: 304, 342
constexpr int kOverstress = 309;           // + point: 310..317, 1.0 or 0
constexpr int kPageLabel3 = 318;           // 64-bit: 250, 371
constexpr int kShellInside = 320;
constexpr int kShellOutside = 321;
constexpr int kAllowableFactor = 322;      // input item 1607, 1.5 when not given
constexpr int kShellStrength = 323;        // S of the shell material at the temperature
}  // namespace wrcres
