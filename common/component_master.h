// COMPONENT_MASTER: the engine's central table, 31 real arrays of 200 entries,
// one entry per component number (1..200).
//
// The arrays lie one after another as one block of 6200 words: element J of
// array k is word 200*(k-1)+J. The input unit conversion walks words 1..2600
// (arrays 1..13) and the debug dump walks arrays 1..15, so the order matters.
//
// Access reads like the engineering tables: `ZOD(comp::kTubes)` is the tube
// outside diameter, `ZTKS(slot::kTubeSide)` the exchanger type; every number
// written in code is one of the names below (tools/name_slots.py).
// Arrays 16..31 are `ZARR16` to `ZARR31`; the input-processing code names the
// same arrays `ZDIMK` to `ZDIMZ`.
#pragma once

#include <cstdint>

#include "common/fixed_array.h"

constexpr int kComponents = 200;
constexpr int kMasterArrays = 31;
constexpr int kMasterWords = kComponents * kMasterArrays;

struct ComponentMasterBlock {
    Array1<float, kMasterWords> words;
};
extern ComponentMasterBlock COMPONENT_MASTER;

// "COMPONENT_MASTER ZOD": the name of array k (1..31) in a fault's text.
const char* master_array_name(int k);

// One of the 31 arrays: `array(j)` is element j (component j).
struct MasterArray {
    int k;  // array number 1..31
    float& operator()(std::int64_t j, std::source_location site = std::source_location::current()) const {
        if (j < 1 || j > kComponents) {
            note_index_fault(master_array_name(k), j, kComponents, site);
            static float scratch;
            scratch = 0.0f;
            return scratch;
        }
        return COMPONENT_MASTER.words(200 * (k - 1) + j, site);
    }
};

// Array k of the block (1..31), for code that walks the arrays by number.
inline MasterArray master_array(int k) { return MasterArray{k}; }

inline constexpr MasterArray ZTYP{1};   // type code
inline constexpr MasterArray ZMAT{2};   // material number; present when > 0
inline constexpr MasterArray ZOD{3};    // outside diameter
inline constexpr MasterArray ZTKS{4};   // thickness
inline constexpr MasterArray ZNO{5};    // number or count
inline constexpr MasterArray ZDIMA{6};
inline constexpr MasterArray ZDIMB{7};
inline constexpr MasterArray ZDIMC{8};
inline constexpr MasterArray ZDIMD{9};
inline constexpr MasterArray ZDIME{10};
inline constexpr MasterArray ZDIMF{11};
inline constexpr MasterArray ZDIMG{12};
inline constexpr MasterArray ZDIMH{13};
inline constexpr MasterArray ZDIMI{14};
inline constexpr MasterArray ZDIMJ{15};
inline constexpr MasterArray ZARR16{16};
inline constexpr MasterArray ZARR17{17};
inline constexpr MasterArray ZARR18{18};
inline constexpr MasterArray ZARR19{19};
inline constexpr MasterArray ZARR20{20};
inline constexpr MasterArray ZARR21{21};
inline constexpr MasterArray ZARR22{22};
inline constexpr MasterArray ZARR23{23};
inline constexpr MasterArray ZARR24{24};
inline constexpr MasterArray ZARR25{25};
inline constexpr MasterArray ZARR26{26};
inline constexpr MasterArray ZARR27{27};
inline constexpr MasterArray ZARR28{28};
inline constexpr MasterArray ZARR29{29};
inline constexpr MasterArray ZARR30{30};
inline constexpr MasterArray ZARR31{31};
// The same arrays 16..31 under the letter names of input processing.
inline constexpr MasterArray ZDIMK{16};
inline constexpr MasterArray ZDIML{17};
inline constexpr MasterArray ZDIMM{18};
inline constexpr MasterArray ZDIMN{19};
inline constexpr MasterArray ZDIMO{20};
inline constexpr MasterArray ZDIMP{21};
inline constexpr MasterArray ZDIMQ{22};
inline constexpr MasterArray ZDIMR{23};
inline constexpr MasterArray ZDIMS{24};
inline constexpr MasterArray ZDIMT{25};
inline constexpr MasterArray ZDIMU{26};
inline constexpr MasterArray ZDIMV{27};
inline constexpr MasterArray ZDIMW{28};
inline constexpr MasterArray ZDIMX{29};
inline constexpr MasterArray ZDIMY{30};
inline constexpr MasterArray ZDIMZ{31};

// Component numbers. A value of the table is read as `ZOD(comp::kTubes)`;
// where a number is written in code it is one of these names.
namespace comp {
constexpr int kShell = 1;               // shell cylinder
constexpr int kFrontHeadCylinder = 2;   // channel
constexpr int kRearHeadCylinder = 3;
constexpr int kShellCoverCylinder = 4;
constexpr int kFrontHeadCover = 5;
constexpr int kRearHeadCover = 6;
constexpr int kShellCover = 7;
constexpr int kLiftingLugFirst = 8;     // 8..10; arrays other than the lugs' keep words there (cmw::)
constexpr int kLiftingLugLast = 10;
constexpr int kFrontTubesheet = 11;
constexpr int kRearTubesheet = 12;
constexpr int kFrontInnerTubesheet = 13;  // inner plate of a double tubesheet, front
constexpr int kRearInnerTubesheet = 14;   // inner plate of a double tubesheet, rear
constexpr int kFrontCladding = 15;
constexpr int kRearCladding = 16;
constexpr int kBodyFlangeFirst = 17;    // 17..23; gasket of body flange f is f + 14
constexpr int kFrontTubesheetFlange = 17;
constexpr int kRearTubesheetFlange = 18;
constexpr int kFrontCoverFlange = 19;
constexpr int kRearCoverFlange = 20;
constexpr int kFrontShellFlange = 21;
constexpr int kRearShellFlange = 22;
constexpr int kShellCoverFlange = 23;
constexpr int kBodyFlangeLast = 23;
constexpr int kExtraFlangeA = 24;       // gasket 31, bolting 101
constexpr int kExtraFlangeB = 25;       // gasket 32, bolting 102
constexpr int kSplitRing = 26;          // split ring of a floating head
constexpr int kAxialNozzleFlange = 27;  // flange of the axial nozzle (bolting 105)
constexpr int kAxialNozzlePipe = 28;    // neck of the axial nozzle
constexpr int kRearEndFlange = 29;      // flange at the rear tubesheet; type from the rear flange input
constexpr int kRearEndRing = 30;        // ring at the rear cover flange
constexpr int kFrontTubesheetGasket = 31;  // gasket of body flange f is f + 14; 31, 32 also those of 24, 25
constexpr int kRearTubesheetGasket = 32;
constexpr int kFrontCoverGasket = 33;
constexpr int kRearCoverGasket = 34;
constexpr int kFrontShellGasket = 35;
constexpr int kRearShellGasket = 36;
constexpr int kTubeProjections = 37;    // also the sealing strips' material
constexpr int kTubes = 38;
constexpr int kBaffles = 39;
constexpr int kTieRods = 40;            // tie rods; also the unsupported tube spans
constexpr int kShellSideEnds = 41;      // shell side; front end of the baffle arrangement
constexpr int kTubeSideEnds = 42;       // tube side; rear end of the baffle arrangement
constexpr int kImpingementPlate = 43;
constexpr int kFrontPassPartition = 44;
constexpr int kRearPassPartition = 45;
constexpr int kKettleWeir = 46;         // overflow weir of a kettle
constexpr int kSupportFirst = 47;       // 47..50
constexpr int kSupportA = 47;
constexpr int kSupportB = 48;
constexpr int kSupportC = 49;
constexpr int kSupportD = 50;
constexpr int kFittingFirst = 51;       // 51..60: fittings
constexpr int kFittingLast = 60;
constexpr int kNozzleFirst = 61;        // nozzle n is 60+n
constexpr int kNozzleLast = 70;
constexpr int kBoltingFirst = 101;      // bolting of the body-flange joints, 101..105
constexpr int kFrontTubesheetBolting = 101;  // bolting of body flange f is f + 84; ZDIMH, ZDIMI the bolting options
constexpr int kRearTubesheetBolting = 102;
constexpr int kFrontCoverBolting = 103;
constexpr int kRearCoverBolting = 104;
constexpr int kFrontShellBolting = 105;      // also the axial nozzle's bolting
constexpr int kRearShellBolting = 106;
constexpr int kShellCoverBolting = 107;
constexpr int kFaceBolting = 108;            // bolt diameter that sizes a rear tubesheet recess (flange types 30..32)
constexpr int kNozzleJoint = 113;       // expansion joint words of the nozzles
constexpr int kLongitudinalBaffle = 114;
constexpr int kBeltFirst = 115;         // 115..117: expansion-joint components
constexpr int kJointPartA = 115;
constexpr int kJointPartB = 116;
constexpr int kExpansionJoint = 117;    // the joint itself
constexpr int kBellows = 118;           // bellows design words (ZMAT, ZTKS of 118..120: cladding of covers 5..7)
constexpr int kJointShape = 119;        // expansion joint diameter, design choices
constexpr int kJointSize = 120;         // expansion joint length and sizing
// Parts of nozzle n (1..10): component n + offset.
constexpr int kNozzleDome = 70;
constexpr int kNozzleFlange = 80;
constexpr int kNozzlePad = 90;
constexpr int kNozzleBolting = 130;
constexpr int kNozzleLapRing = 140;
constexpr int kNozzleDomeCylinder = 150;
constexpr int kNozzleDomePad = 160;
constexpr int kNozzleGasket = 170;
constexpr int kNozzleDesignatorPart = 190;
constexpr int kKettleReducer = 126;
constexpr int kKettleShell = 127;
constexpr int kShellConnection = 181;      // shell-side connection; code-family factors in ZDIMI, ZDIMJ
constexpr int kTubeSideConnection = 182;
constexpr int kStiffeningRingFirst = 183;  // 183, 184
constexpr int kKettleRing = 183;           // ring at the kettle reducer's large end
constexpr int kShellRing = 184;            // the shell's stiffening rings; test factors in ZDIMI, ZDIMJ
constexpr int kConeRingFirst = 185;        // 185..188
constexpr int kFrontConeLargeRing = 185;
constexpr int kFrontConeSmallRing = 186;
constexpr int kRearConeLargeRing = 187;
constexpr int kRearConeSmallRing = 188;
constexpr int kFloatingHeadFactorA = 189;  // code-family factors of the floating head in ZDIMI, ZDIMJ
constexpr int kFloatingHeadFactorB = 190;
constexpr int kFloatingHeadFactorC = 191;
constexpr int kFloatingHeadFactorD = 192;
constexpr int kFloatingHeadFactorE = 193;
constexpr int kHighPressureClosure = 200;  // section of the high-pressure closure
}  // namespace comp

// Configuration and per-side slots: numbers that stand for no part.
namespace slot {
constexpr int kSupportDetails = 121;
constexpr int kWindSeismic = 122;
constexpr int kExchanger = 123;    // whole-exchanger values
constexpr int kShellSide = 124;
constexpr int kTubeSide = 125;
constexpr int kKettleReducer = 126;
constexpr int kKettleShell = 127;
constexpr int kSideExtra = 128;
constexpr int kTubesheetShellSide = 129;  // tubesheet temperatures, vacuum pressures
constexpr int kTubesheetTubeSide = 130;
constexpr int kShellSideMore = 131;       // further shell-side values (mill tolerance)
constexpr int kTubeSideMore = 132;        // further tube-side values (mill tolerance)
constexpr int kTubeJointMore = 138;       // tube-to-tubesheet joint word (ZDIMD)
}  // namespace slot

// Words kept at a number that, in that array, stands for no component: the
// array is named beside each. `ZDIMA(cmw::kDifferentialDesignPressure)`.
namespace cmw {
constexpr int kWeldA = 8;                    // ZARR16: U-tube weld dimension a
constexpr int kWeldB = 9;                    // ZARR16: U-tube weld dimension b
constexpr int kWeldC = 10;                   // ZARR16: U-tube weld dimension c
constexpr int kWeldLeg = 9;                  // ZDIMI: U-tube weld leg
constexpr int kClosurePlugNeeded = 8;        // ZARR17: the high-pressure closure needs a plug
constexpr int kClosurePlugThickness = 8;     // ZARR18: its thickness
constexpr int kShellDesignDifferential = 9;  // ZARR18: shell-side pressure of a differential design
constexpr int kTubeDesignDifferential = 10;  // ZARR18: tube-side pressure of a differential design
constexpr int kShellWeldEfficiency = 101;   // ZARR16: joint efficiency of the shell's welds; 0: 1
constexpr int kFrontGasketDiameter = 49;     // ZARR18: gasket diameter at the front tubesheet
constexpr int kRearGasketDiameter = 50;      // ZARR18: gasket diameter at the rear tubesheet
constexpr int kShellPipeWall = 28;           // ZARR18: pipe-wall option, shell side
constexpr int kTubePipeWall = 29;            // ZARR18: pipe-wall option, tube side
constexpr int kPipeWallOverride = 30;        // ZARR18: pipe-wall option for both sides
constexpr int kShellMawpSummary = 80;        // ZARR19: shell side's governing MAWP
constexpr int kTubeMawpSummary = 81;         // ZARR19: tube side's governing MAWP
constexpr int kShellTestPressure = 29;       // ZARR22: shell-side test pressure
constexpr int kTubesMaxPressure = 30;        // ZARR22: the tubes' maximum pressure
constexpr int kShellCoverOwnDiameter = 10;   // ZARR23: 0 or less: the shell cover takes its cylinder's diameter
constexpr int kReinforcementOption = 8;      // ZARR25: 2 measures the reinforcement limit on the given wall
constexpr int kCodeEditionYear = 8;          // ZARR30: code edition year of the host
constexpr int kHostMaterialOption = 9;       // ZARR30: material-standard option of the host
constexpr int kShellKeepsThickness = 8;      // ZARR31: above 0: the shell keeps its thickness at a flat closure
constexpr int kDifferentialDesignPressure = 10;  // ZDIMA: differential design pressure
constexpr int kFrontEndLoad = 8;             // ZDIMB: front-end load
constexpr int kEmptyWeightInsulated = 9;     // ZDIMB: empty weight with insulation
constexpr int kRearEndLoad = 10;             // ZDIMB: rear-end load
constexpr int kCoverStraightFlange = 8;      // ZDIME: straight flange of the covers
constexpr int kNoConsoleReplies = 30;        // ZDIMI: -5 when the report asks no console replies
constexpr int kNozzleEndChoice = 74;         // ZDIMK: which shell end carries the end flag
constexpr int kShellDifferentialPressure = 9;   // ZDIMM: shell-side differential pressure
constexpr int kTubeDifferentialPressure = 10;   // ZDIMM: tube-side differential pressure
constexpr int kShellPipeOption = 28;         // ZDIMM: shell as pipe
constexpr int kTubePipeOption = 29;          // ZDIMM: tube-side cylinders as pipe
constexpr int kFrontConeInertiaGiven = 8;    // ZDIMN: front cone ring's inertia given
constexpr int kRearConeInertiaGiven = 9;     // ZDIMN: rear cone ring's inertia given
constexpr int kFrontCoverFactor = 8;         // ZDIMO: front cover's factor
constexpr int kRearCoverFactor = 9;          // ZDIMO: rear cover's factor
constexpr int kFrontCoverInsideDiameter = 8; // ZDIMR: front cover's inside diameter
constexpr int kFrontConeInertiaOption = 8;   // ZDIMS: front cone rings' inertia option
constexpr int kRearConeInertiaOption = 9;    // ZDIMS: rear cone rings' inertia option
constexpr int kTubeCladdingRule = 10;        // ZDIMS: tube-side cladding radiography rule
constexpr int kCladdingOption = 8;           // ZDIMT: cladding option
constexpr int kCladdingSwitch = 9;           // ZDIMT: cladding switch; 0 clears the option
constexpr int kShellCladdingRule = 10;       // ZDIMT: shell-side cladding radiography rule
constexpr int kFrontConeRingThickness = 8;   // ZDIMW: front cone ring thickness
constexpr int kRearConeRingThickness = 9;    // ZDIMW: rear cone ring thickness
constexpr int kShellThicknessGiven = 8;      // ZDIMZ: shell thickness as given
// Bases of words kept by a number: word base + k of the array.
constexpr int kNozzleWords = 50;             // ZDIMH, ZARR16, ZARR17, ZARR20, ZARR21, ZARR24: words of nozzle n at 50 + n
constexpr int kJointEfficiencyBase = 100;    // ZDIMF: joint efficiency given for component c (1..7) at 100 + c
constexpr int kCoverAsCylinderBase = 43;     // ZDIMN: 1 when cover c (5..7) is designed as a cylinder, at 43 + c
constexpr int kShellCompressiveAllowable = 2;  // ZARR19: pair: the shell's compressive allowable (TEMA fixed tubesheet), new then corroded
constexpr int kTubesheetG1Base = 23;         // ZARR18: diameter G1 (UHX-13) at the tubesheet of side s (1 front, 2 rear) at 23 + s; 0: Gc
}  // namespace cmw

// Named configuration words, as references into the table.
inline float& EXCHANGER_TYPE() { return ZTKS(slot::kTubeSide); }      // 1 fixed .. 5 no bundle
inline float& DESIGN_CODE() { return ZDIMG(slot::kExchanger); }       // 1 ASME
inline float& TEMA_CLASS() { return ZMAT(slot::kExchanger); }         // 1 B, 2 C, 3 R, 4 none
inline float& LENGTH_FACTOR_SLOT() { return ZTKS(slot::kExchanger); } // 1, or 25.4
inline float& UNIT_SYSTEM_SLOT() { return ZTKS(slot::kShellSide); }   // input unit code
inline float& VESSEL_ORIENTATION() { return ZDIMC(slot::kExchanger); }  // 2 vertical
inline float& MATERIAL_STANDARD() { return ZDIMG(slot::kWindSeismic); }
inline float& CODE_EDITION_YEAR() { return ZARR30(cmw::kCodeEditionYear); }
inline float& HOST_MATERIAL_OPTION() { return ZARR30(cmw::kHostMaterialOption); }

// Exchanger types held in EXCHANGER_TYPE.
namespace exch {
constexpr int kFixed = 1;
constexpr int kUTube = 2;
constexpr int kFloatingHead = 3;
constexpr int kKettle = 4;
constexpr int kNoBundle = 5;
}  // namespace exch
