// COMPONENT_MASTER: the engine's central table, 31 real arrays of 200 entries,
// one entry per component number (1..200).
//
// The arrays lie one after another as one block of 6200 words: element J of
// array k is word 200*(k-1)+J. The input unit conversion walks words 1..2600
// (arrays 1..13) and the debug dump walks arrays 1..15, so the order matters.
//
// Access reads like the engineering tables: `ZOD(38)` is the tube outside
// diameter, `ZTKS(125)` the exchanger type. Arrays 16..31 are `ZARR16` to
// `ZARR31`; the input-processing code names the same arrays `ZDIMK` to `ZDIMZ`.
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

// One of the 31 arrays: `array(j)` is element j (component j).
struct MasterArray {
    int k;  // array number 1..31
    float& operator()(std::int64_t j) const {
        if (j < 1 || j > kComponents) {
            note_index_fault("COMPONENT_MASTER", j, kComponents);
            static float scratch;
            scratch = 0.0f;
            return scratch;
        }
        return COMPONENT_MASTER.words(200 * (k - 1) + j);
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

// Component numbers.
namespace comp {
constexpr int kShell = 1;               // shell cylinder
constexpr int kFrontHeadCylinder = 2;   // channel
constexpr int kRearHeadCylinder = 3;
constexpr int kShellCoverCylinder = 4;
constexpr int kFrontHeadCover = 5;
constexpr int kRearHeadCover = 6;
constexpr int kShellCover = 7;
constexpr int kLiftingLugFirst = 8;     // 8..10
constexpr int kFrontTubesheet = 11;
constexpr int kRearTubesheet = 12;
constexpr int kFrontCladding = 15;
constexpr int kRearCladding = 16;
constexpr int kBodyFlangeFirst = 17;    // 17..23
constexpr int kBodyFlangeLast = 23;
constexpr int kExtraFlangeA = 24;       // gasket 31, bolting 101
constexpr int kExtraFlangeB = 25;       // gasket 32, bolting 102
constexpr int kTubeProjections = 37;
constexpr int kTubes = 38;
constexpr int kBaffles = 39;
constexpr int kShellSideEnds = 41;
constexpr int kTubeSideEnds = 42;
constexpr int kImpingementPlate = 43;
constexpr int kSupportFirst = 47;       // 47..50
constexpr int kNozzleFirst = 61;        // nozzle n is 60+n
constexpr int kNozzleLast = 70;
constexpr int kBeltFirst = 115;         // 115..117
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
constexpr int kStiffeningRingFirst = 183;  // 183, 184
constexpr int kConeRingFirst = 185;        // 185..188
}  // namespace comp

// Configuration and per-side slots.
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
}  // namespace slot

// Named configuration words, as references into the table.
inline float& EXCHANGER_TYPE() { return ZTKS(slot::kTubeSide); }      // 1 fixed .. 5 no bundle
inline float& DESIGN_CODE() { return ZDIMG(slot::kExchanger); }       // 1 ASME
inline float& TEMA_CLASS() { return ZMAT(slot::kExchanger); }         // 1 B, 2 C, 3 R, 4 none
inline float& LENGTH_FACTOR_SLOT() { return ZTKS(slot::kExchanger); } // 1, or 25.4
inline float& UNIT_SYSTEM_SLOT() { return ZTKS(slot::kShellSide); }   // input unit code
inline float& VESSEL_ORIENTATION() { return ZDIMC(slot::kExchanger); }  // 2 vertical
inline float& MATERIAL_STANDARD() { return ZDIMG(slot::kWindSeismic); }
inline float& CODE_EDITION_YEAR() { return ZARR30(8); }
inline float& HOST_MATERIAL_OPTION() { return ZARR30(9); }

// Exchanger types held in EXCHANGER_TYPE.
namespace exch {
constexpr int kFixed = 1;
constexpr int kUTube = 2;
constexpr int kFloatingHead = 3;
constexpr int kKettle = 4;
constexpr int kNoBundle = 5;
}  // namespace exch
