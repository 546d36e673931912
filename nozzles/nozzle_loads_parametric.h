// B_NZFLLD: local stresses of nozzle loads by the parametric method. For
// each nozzle, internal pressure and the nozzle's radial force, two bending
// moments and torsional moment give nominal stresses, which closed-form
// stress indices in dm/Dm, Dm/T and t/T turn into local stresses at the
// nozzle-to-shell junction; they are combined and compared with 1.5 S (or the
// yield strength) for membrane and 3 S (or twice the yield strength) for
// membrane plus bending. A nozzle without loads gets the largest loads its
// junction carries instead, found by raising all four loads together in
// fixed steps.
#pragma once

#include <cstdint>

// The result record (COMPONENT_RECORD words 1..77), stored as section
// 200 + i for nozzle 60 + i. Lengths, stresses and loads in the run's units.
namespace nzfl {
constexpr int kTemperature = 1;       // design temperature of the nozzle's side
constexpr int kPressure = 2;          // design pressure p of the side, as RUN_CONTROL holds it
constexpr int kHostOutside = 3;
constexpr int kHostInside = 4;        // used when word 3 is not positive
constexpr int kHostAllowance = 5;     // corrosion allowance of the side
constexpr int kHostWall = 6;
constexpr int kPadWall = 7;
constexpr int kEffectiveWall = 8;     // T = word 6 - word 5 + word 7
constexpr int kMeanDiameter = 9;      // Dm
constexpr int kNozzleOutside = 10;
constexpr int kNozzleAllowance = 11;
constexpr int kNozzleWall = 12;
constexpr int kNozzleNetWall = 13;    // t
constexpr int kNozzleMean = 14;       // dm
constexpr int kHostYieldRatio = 15;   // yield/tensile at room temperature
constexpr int kNozzleYieldRatio = 16;
constexpr int kHostYieldRoom = 17;
constexpr int kHostTensileRoom = 18;
constexpr int kNozzleYieldRoom = 19;
constexpr int kNozzleTensileRoom = 20;
constexpr int kHostMaterial = 21;
constexpr int kNozzleMaterial = 22;
constexpr int kPadMaterial = 23;
constexpr int kHostAllowable = 24;    // S at design temperature
constexpr int kNozzleAllowable = 25;
constexpr int kForce = 26;            // given loads P, M1, M2, MT
constexpr int kMoment1 = 27;
constexpr int kMoment2 = 28;
constexpr int kTorsion = 29;
constexpr int kDiameterRatio = 30;    // dm/Dm
constexpr int kShellRatio = 31;       // Dm/T
constexpr int kWallRatio = 32;        // t/T
constexpr int kNozzleRatio = 33;      // dm/t
constexpr int kPressureStress = 34;   // sp = p Dm/(2T), stress unit
constexpr int kMoment1Stress = 35;    // s1 = 4 M1/(pi dm^2 t)
constexpr int kMoment2Stress = 36;    // s2 = 4 M2/(pi dm^2 t)
constexpr int kTorsionStress = 37;    // st = 2 MT/(pi dm^2 t)
constexpr int kForceStress = 38;      // sf = P/(pi dm t)
// Local stresses at the junction: each nominal stress (words 34 to 38)
// times its stress index in dm/Dm, Dm/T and t/T, one for each combination
// it enters: the nozzle's (word 59), the nozzle's membrane (word 60), the
// host's (word 61) and the host's membrane (word 65).
constexpr int kPressureHost = 39;            // of sp; alone against word 67
constexpr int kPressureHostMembrane = 40;
constexpr int kPressureNozzle = 41;          // alone against word 68
constexpr int kPressureNozzleMembrane = 42;  // alone against word 67, which only stops the search
constexpr int kMoment1Nozzle = 43;           // of s1; alone against word 68
constexpr int kMoment1NozzleMembrane = 44;
constexpr int kMoment1Host = 45;             // alone against word 67
constexpr int kMoment1HostMembrane = 46;     // alone against word 67
constexpr int kMoment2Nozzle = 47;           // of s2; alone against word 68
constexpr int kMoment2NozzleMembrane = 48;
constexpr int kMoment2Host = 49;             // alone against word 67
constexpr int kMoment2HostMembrane = 50;
constexpr int kForceNozzle = 51;             // of sf; alone against word 68
constexpr int kForceNozzleMembrane = 52;
constexpr int kForceHost = 53;               // alone against word 67
constexpr int kForceHostMembrane = 54;
constexpr int kTorsionHost = 55;             // 1.7 st (Dm/2T) (dm/2t)^(-0.5 x^2.1); alone against word 67
constexpr int kTorsionNozzle = 56;           // the same as word 55; alone against word 68
constexpr int kTorsionHostMembrane = 57;     // half of word 55
constexpr int kTorsionNozzleMembrane = 58;   // the same as word 57
constexpr int kNozzleCombined = 59;          // against word 68
constexpr int kNozzleMembraneCombined = 60;  // against word 73
constexpr int kHostCombined = 61;            // against word 67
constexpr int kNozzleRadius = 62;     // rm = dm/2
constexpr int kDecayLength = 63;      // L = 0.78 sqrt(Dm T/2)
constexpr int kAttenuation = 64;
constexpr int kHostMembraneCombined = 65;    // against word 72
constexpr int kNozzleAllowable15 = 66;  // 1.5 S of the nozzle
constexpr int kHostLimit = 67;        // min(3 S, 2 Sy) of the host
constexpr int kNozzleLimit = 68;
constexpr int kHostFlag = 69;         // 1: a host stress above its limit
constexpr int kNozzleFlag = 70;
constexpr int kHostAllowable15 = 71;  // 1.5 S of the host
constexpr int kHostMembraneLimit = 72;  // min(1.5 S, Sy) of the host
constexpr int kNozzleMembraneLimit = 73;
constexpr int kSearchForce = 74;      // searched loads (0 when loads were given)
constexpr int kSearchMoment1 = 75;
constexpr int kSearchMoment2 = 76;
constexpr int kSearchTorsion = 77;
constexpr int kWords = 77;
constexpr int kSectionBase = 200;     // section of nozzle 60 + i: 200 + i
}  // namespace nzfl

// The load search stops after this many steps, however far the stresses
// stay below their limits, and keeps the loads reached (msg::kLoopLimit,
// loop 25).
constexpr std::int64_t kLoadSearchSteps = 1000000;

// Every nozzle 61..70 with a material; messages 811..818 and 858 for the
// nozzle. Leaves COMPONENT_RECORD words 1..500 cleared.
void B_NZFLLD();
