// The saddle record of a horizontal unit: stored section 47, three records
// (words 1 to 300). The Zick analysis clears it and fills words 1 to 143
// and 260 to 264 in inches, pounds-force and psi unless a word says run units (allowables are
// in run units); the saddle design then reads it back, adds words 144 to 259
// in run units (and rewrites words 22, 35 and 104) and stores it again. The
// Zick pages, the saddle-design pages and the support result collector read
// it. A pair holds saddle 1 (component 47) in its first word and saddle 2
// (component 48) in the next: word + 1 is saddle 2's.
#pragma once

namespace sdr {
// Zick analysis, set-up and the two saddles.
constexpr int kDistance = 1;               // pair: A, saddle to its end of the shell, in
constexpr int kBendingAtSaddle = 3;        // pair: longitudinal bending at the saddle (S1)
constexpr int kBendingMidSpan = 5;         // pair: longitudinal bending at mid-span
constexpr int kShellShear = 7;             // pair: tangential shear, saddle away from the head (A > R/2)
constexpr int kHeadShear = 9;              // pair: tangential shear in a head that stiffens the shell
constexpr int kShellShearNearHead = 11;    // pair: tangential shear in the shell, saddle near the head (A <= R/2)
constexpr int kHornStress = 13;            // pair: circumferential stress at the horn (S4), negative in compression
constexpr int kHeadExtraStress = 15;       // pair: additional stress in a head that stiffens the shell (S3)
constexpr int kBottomStress = 17;          // pair: circumferential compression at the bottom (S5), stored positive
constexpr int kK6 = 19;                    // pair: horn coefficient K6 of the saddle
constexpr int kTotalLoad = 21;             // load on both saddles, lbf rounded up to 1000; 0 when not analysed
constexpr int kWearPlateThickness = 22;    // in; 0 without a wear plate
constexpr int kSaddleTotal = 23;           // pair: bending at the saddle plus the pressure stress
constexpr int kMidSpanTotal = 25;          // pair: bending at mid-span plus the pressure stress
constexpr int kShearAllowable = 27;        // 0.8 S of the shell material, run units
constexpr int kHornLimit = 28;             // -1.25 S of the shell material, run units
constexpr int kBottomAllowable = 29;       // 0.5 Sy of the shell material, run units
constexpr int kHeadTotal = 30;             // pair: additional head stress plus the head pressure stress
constexpr int kAllowable = 32;             // S, the shell's allowable times its joint efficiency, run units
constexpr int kMeanRadius = 33;            // R, in
constexpr int kLastLoad = 34;              // Q of the saddle computed last (saddle 2), lbf
constexpr int kAlpha = 35;                 // alpha = 0.95 beta, radians
constexpr int kBeta = 36;                  // beta = 180 - theta/2, degrees
constexpr int kDelta = 37;                 // Delta = 5 theta/12 + 30 degrees, in radians
constexpr int kPressureStress = 38;        // longitudinal pressure stress P Rm / (2 ts)
constexpr int kHeadPressureStress = 39;    // pair: pressure stress of a head that stiffens the shell, else 0
constexpr int kHeadDepth = 41;             // pair: depth of the head at the saddle's end, in
constexpr int kHeadCode = 43;              // pair: head code of the saddle's end
constexpr int kLength = 45;                // L, the shell length, run units
constexpr int kReaction = 47;              // pair: load on the saddle with half the wind or seismic reaction, lbf
constexpr int kShellThickness = 49;        // t as the shell data give it, run units
constexpr int kHeadLimit = 50;             // 1.25 S, run units
constexpr int kContactAngle = 101;         // theta, degrees
constexpr int kShellCorrosion = 102;       // c, in
constexpr int kHornWall = 103;             // t + wear plate - c at the horn, in
constexpr int kWearPlateWidth = 104;       // run units; the saddle design's chosen width after it ran
constexpr int kDesignPressure = 105;       // as the side pressure is held (the input unit)
constexpr int kInsideDiameter = 106;       // corroded inside diameter Di, in
constexpr int kJointEfficiency = 107;      // E of the shell
constexpr int kHead2InsideDiameter = 108;  // of the head at saddle 2's end, in
constexpr int kHeadThickness = 109;        // pair: thickness of the head at the saddle's end, in
constexpr int kHead2Corrosion = 111;       // of the head at saddle 2's end, in
constexpr int kHead2Efficiency = 112;      // joint efficiency of the head at saddle 2's end

// Zick analysis, the stiffening rings in the plane of the saddles (the ring
// section is computed without rings too; the single words hold saddle 2's).
constexpr int kRingShellShear = 113;       // pair: tangential shear in the shell with rings, 0 without
constexpr int kRingShellFace = 115;        // pair: ring stress at the shell face
constexpr int kRingEdge = 117;             // pair: ring stress at the ring's free edge
constexpr int kRingShellFaceTotal = 119;   // pair: shell-face stress plus the pressure stress
constexpr int kRingEdgeTotal = 121;        // pair: ring-edge stress less the ring pressure stress
constexpr int kRingPressureStress = 123;   // pair: P Rm w_e / A of the ring section
constexpr int kRingCentroid = 125;         // c_r, from the shell face, in
constexpr int kRingThickness = 126;        // t_r, in
constexpr int kRingHeight = 127;           // h_r, in
constexpr int kRingEffectiveWidth = 128;   // w_e = 1.56 sqrt(Rm ts) + t_r, in
constexpr int kRingFaceDistance = 129;     // d1 = c_r, run units
constexpr int kRingEdgeDistance = 130;     // d2 = h_r + ts - c_r, run units
constexpr int kK7 = 131;                   // Zick ring coefficient K7
constexpr int kK8 = 132;                   // Zick ring coefficient K8
constexpr int kRingArea = 133;             // A of ring and shell, in2
constexpr int kRingInertia = 134;          // I of ring and shell, in4
constexpr int kRingLimitAllowable = 135;   // 1.5 S, run units
constexpr int kRingMaterial = 136;
constexpr int kRingLimitYield90 = 137;     // 0.9 Sy_min, run units
constexpr int kRingMeanRadius = 138;       // Rm = (outside diameter - ts) / 2, in
constexpr int kShellYield = 139;           // Sy of the shell, run units
constexpr int kRingYield = 140;            // Sy of the ring material, 0 without rings
constexpr int kYieldMin = 141;             // Sy_min, the smaller positive of the two
constexpr int kRingLimitShear = 142;       // the smaller positive of the shell's and the ring's allowable
constexpr int kRingLimitYield50 = 143;     // 0.5 Sy_min, run units

// Saddle design, run units.
constexpr int kSurfaceFriction = 144;      // friction coefficient of the sliding-surface code
constexpr int kHalfTotalWeight = 145;      // half the vessel's full weight
constexpr int kFrictionForce = 146;        // mu Q
constexpr int kLateralForce = 147;         // wind or seismic force of the load basis
constexpr int kLongitudinalForce = 148;    // FL, the largest of friction, lateral force and bundle pull
constexpr int kSaddleLoad = 149;           // Q, the larger saddle load
constexpr int kBaseLength = 150;           // B, across the shell
constexpr int kSaddleHeight = 151;         // h, base underside to the vessel axis
constexpr int kHeightBelowShell = 152;     // hs = h - Dv/2
constexpr int kRibs = 153;                 // nr, the number of ribs
constexpr int kWebThickness = 154;         // tw
constexpr int kBasePlateThickness = 155;   // tb
constexpr int kWebThicknessCopy1 = 156;    // tw again
constexpr int kWebThicknessCopy2 = 157;    // tw again
constexpr int kWebLength = 158;            // B - 2 tw
constexpr int kBasePlateWidth = 159;       // bp, along the axis
constexpr int kSaddleWidth = 160;          // b
constexpr int kRibLengthSum = 161;         // the rib-length term of nr, b and tw
constexpr int kBearingLength = 162;        // Lt = web length + rib-length term
constexpr int kLoadPerLength = 163;        // q = Q / Lt
constexpr int kWebStrip = 164;             // 3 tw + tb
constexpr int kOverhang = 165;             // ao = bp - (3 tw + tb)
constexpr int kBearingUnderWeb = 166;      // q / (3 tw + tb + ao/2)
constexpr int kMomentPerLength = 167;      // bearing x ao^2 / 6
constexpr int kBaseStressUnderWeb = 168;   // sigma_p1, across the axis
constexpr int kBaseArea = 169;             // B bp
constexpr int kBearingPressure = 170;      // p = Q / (B bp)
constexpr int kBaseMoment = 171;           // Q bp / 8
constexpr int kBaseSectionModulus = 172;   // B tb^2 / 6
constexpr int kBaseStressWhole = 173;      // sigma_p2, along the axis
constexpr int kWearPlateRequired = 174;    // (bwp - b)^2 / (2.43 Ro); 0 without a wear plate
constexpr int kDesignWearPlateThickness = 175;  // twp; 0 without a wear plate
constexpr int kSplittingCoefficient = 176; // K
constexpr int kSplittingForce = 177;       // Fh = K Q
constexpr int kStripArea = 178;            // 178..181: shell strip, wear plate, web, base plate
constexpr int kWearPlateArea = 179;
constexpr int kWebArea = 180;
constexpr int kBasePlateArea = 181;
constexpr int kResistingArea = 182;        // wear plate + web + base plate
constexpr int kSectionArea = 183;          // all four
constexpr int kWebTension = 184;           // sigma_t = Fh / word 182
constexpr int kCentroidHeight = 185;       // y-bar of the section above the base underside
constexpr int kSectionInertia = 186;       // I of the section
constexpr int kLeverArm = 187;             // d = hs - y-bar
constexpr int kSplittingMoment = 188;      // Fh d
constexpr int kWebBending = 189;           // sigma_w = Fh d y-bar / I
constexpr int kLargestStress = 190;        // of sigma_p1, sigma_p2 and sigma_w
constexpr int kRequiredWidth = 191;        // breq by the rib rule; 0 with fewer than two ribs
constexpr int kSaddleWidthFinal = 192;     // b the design finished with
constexpr int kWearPlateMinWidth = 193;    // bw0 = b + 1.56 sqrt(Rm ts); 0 without a wear plate
constexpr int kDesignWearPlateWidth = 194; // bwp; 0 without a wear plate
constexpr int kYield = 195;                // Sy of the saddle material
constexpr int kTensionAllowable = 196;     // 0.6 Sy
constexpr int kBendingAllowable = 197;     // 2/3 Sy
constexpr int kCorrodedShellThickness = 198;  // ts
constexpr int kContactAngleRadians = 199;  // theta
constexpr int kBetaRadians = 200;          // beta
constexpr int kCentroidHeightCopy = 201;   // y-bar again
constexpr int kBolts = 202;                // nb, anchor bolts per saddle
constexpr int kUpliftPerBolt = 203;        // (Rl - W/2) / nb, not below 0
constexpr int kFriction = 204;             // mu used: the input's, else the surface code's
constexpr int kShearPerBolt = 205;         // V = FL / nb
constexpr int kSeismicForce = 206;         // the larger seismic force
constexpr int kTransverseWind = 208;       // transverse wind force
constexpr int kOverturningMoment = 210;    // Mt = Ft h
constexpr int kEccentricity = 211;         // e = Mt / Q
constexpr int kTransverseForce = 212;      // Ft of the load basis
constexpr int kSixthOfBase = 213;          // B / 6
constexpr int kLongitudinalReaction = 214; // Rl, the largest longitudinal reaction
constexpr int kRibBaseWidth = 215;         // br, the base width the ribs stand on
constexpr int kRibSpacing = 216;           // sr
constexpr int kInnerRibBearingArea = 217;  // br sr
constexpr int kInnerRibLoad = 218;         // p br sr
constexpr int kInnerRibArea = 219;         // column area br tr + sr tw
constexpr int kInnerRibStress = 220;       // axial stress
constexpr int kRibInertia = 221;           // tr br^3 / 12
constexpr int kRibRadiusOfGyration = 222;
constexpr int kInnerRibLength = 223;
constexpr int kEffectiveLengthFactor = 224;  // 2
constexpr int kInnerRibSlenderness = 225;
constexpr int kForcePerBaseLength = 226;   // FL / (2 B)
constexpr int kInnerRibMoment = 227;
constexpr int kInnerRibHalfWidth = 228;    // br / 2
constexpr int kInnerRibBending = 229;
constexpr int kInnerRibAllowable = 230;    // Fa
constexpr int kRibBendingAllowable = 231;  // 2/3 Sy
constexpr int kInnerRibRatio = 232;
constexpr int kEndRibBearingArea = 233;    // (br/2) sr
constexpr int kEndRibLoad = 234;
constexpr int kEndRibArea = 235;           // br tr + (sr/2) tw
constexpr int kEndRibStress = 236;
constexpr int kEndRibLength = 237;
constexpr int kEndRibSlenderness = 238;
constexpr int kEndRibMoment = 239;
constexpr int kEndRibHalfWidth = 240;      // br / 2
constexpr int kEndRibBending = 241;
constexpr int kEndRibAllowable = 242;      // Fa
constexpr int kEndRibRatio = 243;
constexpr int kShellOutsideRadius = 244;   // Ro
constexpr int kBoltMaterial = 245;
constexpr int kBoltRootDiameter = 246;
constexpr int kBoltAllowable = 247;        // Sb at room temperature
constexpr int kBoltShearCapacity = 248;    // allowable shear per bolt, tau_b Ar
constexpr int kSurfaceCode = 249;          // the sliding-surface code
constexpr int kBoltTension = 250;          // T, 0 with e within B/6
constexpr int kBoltTensionAllowable = 251; // Sb Ar, 0 with e within B/6
constexpr int kBundlePull = 252;
constexpr int kRibThickness = 253;         // tr
constexpr int kShellMeanRadius = 254;      // Rm, (inside diameter + 2c) / 2
constexpr int kHalfWeight = 255;           // W/2, the operating weight's or the full weight's half
constexpr int kBoltRootArea = 256;         // Ar
constexpr int kBoltYield = 257;
constexpr int kBoltShearFactor = 258;      // 0.4
constexpr int kBoltShearStress = 259;      // tau_b, the input's or 0.4 of the bolt's yield

// Zick analysis, the two parts of the horn stress (in2 and psi; 0 with rings).
constexpr int kHornCompression = 260;      // pair: -Q / (4 tsw b'), the compression over the bearing area
constexpr int kHornBending = 262;          // pair: the bending part, -3 K6 Q / (2 tsw^2) or -12 K6 Q R / (L tsw^2)
constexpr int kHornBearingArea = 264;      // 4 tsw b', b' = b + 1.56 sqrt(R (t - c)), in2
}  // namespace sdr
