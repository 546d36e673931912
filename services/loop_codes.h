// The loops a pass limit guards, as the first value of msg::kLoopLimit
// (message 2002) names them. A loop that reaches its limit while it still asks
// for another pass goes on with the values of its last pass; the message's
// second value is the limit. The calculation driver's loops are recorded for
// component 0, once per loop and run, the loops of a rule for the component
// it works on. tools/name_loop_codes.py puts these names in place of bare codes.
#pragma once

#include <cstdint>

namespace loop {
// The codes; what each loop searches is told in words by kLoopNames below.
constexpr std::int64_t kGeometry = 1;
constexpr std::int64_t kVerticalSupports = 2;
constexpr std::int64_t kSaddleWidth = 3;
constexpr std::int64_t kWearPlate = 4;
constexpr std::int64_t kCylinderWallSearch = 5;
constexpr std::int64_t kMillToleranceRecheck = 6;
constexpr std::int64_t kStiffeningRings = 7;
constexpr std::int64_t kFormedEndDiameter = 8;
constexpr std::int64_t kConeAllowablePressure = 9;
constexpr std::int64_t kKettleCylinderReturns = 10;
constexpr std::int64_t kFlangeThickness = 11;
constexpr std::int64_t kFlangeSection = 12;
constexpr std::int64_t kFlangeRotation = 13;
constexpr std::int64_t kFlangeCoverTolerance = 14;
constexpr std::int64_t kFlangeReturns = 15;
constexpr std::int64_t kCoverBuckling = 16;
constexpr std::int64_t kCoverTolerance = 17;
constexpr std::int64_t kFloatingRingGrowth = 18;
constexpr std::int64_t kCoverEdge = 19;
constexpr std::int64_t kNozzlePadRemedy = 20;
constexpr std::int64_t kTubeJointWeld = 24;
constexpr std::int64_t kNozzleLoadSearch = 25;
constexpr std::int64_t kPartitionPlateDrop = 29;
constexpr std::int64_t kLayoutRowWidth = 31;
constexpr std::int64_t kLayoutColumnTable = 32;
constexpr std::int64_t kWrcPad = 33;
constexpr std::int64_t kWrcLoadSearch = 34;
constexpr std::int64_t kBaffleWindowColumns = 35;
constexpr std::int64_t kLayoutRowWalk = 36;
constexpr std::int64_t kPassBalanceRemoval = 37;
constexpr std::int64_t kUBendRadii = 38;
constexpr std::int64_t kExpansionSearch = 40;
constexpr std::int64_t kTubesheetDriverPasses = 42;
constexpr std::int64_t kToroidalCollar = 43;
constexpr std::int64_t kLaneStretch = 45;
constexpr std::int64_t kUBendRows = 46;
constexpr std::int64_t kUhxExpansionSearch = 50;
constexpr std::int64_t kSaddleBaseWidth = 52;
constexpr std::int64_t kTemaCasePasses = 55;
constexpr std::int64_t kUTubeRaises = 56;
constexpr std::int64_t kThickJointGeometry = 57;
constexpr std::int64_t kFloatingThickening = 59;
constexpr std::int64_t kGermanTubesheetMaterials = 61;
constexpr std::int64_t kLugPadThickening = 64;
constexpr std::int64_t kSaddleDesignPasses = 67;
constexpr std::int64_t kTemaJointResize = 70;
constexpr std::int64_t kTemaMaterialRestarts = 71;
constexpr std::int64_t kLiftingLugThickening = 78;
constexpr std::int64_t kDoubleTubesheetRing = 81;
constexpr std::int64_t kFlangeBoltsAdded = 82;
constexpr std::int64_t kFlangeIncrementSteps = 83;
constexpr std::int64_t kZickNozzleClearance = 84;
constexpr std::int64_t kTieRodGap = 85;
constexpr std::int64_t kUhxRadialScan = 86;
constexpr std::int64_t kBellowsPasses = 87;
constexpr std::int64_t kFloatingRaises = 88;
constexpr std::int64_t kTemaCallPasses = 89;
constexpr std::int64_t kRingBarTrim = 99;
constexpr std::int64_t kFlangeBoltSizes = 100;
constexpr std::int64_t kClosureStuds = 101;
constexpr std::int64_t kDiagonalCutSnap = 102;

// What each loop searches, in words: the console line of message 2002 adds it.
struct LoopName {
    std::int64_t code;
    const char* what;
};
inline constexpr LoopName kLoopNames[] = {
    {kGeometry, "the geometry loop of the calculation driver (tubesheet-driven dimensions)"},
    {kVerticalSupports, "the vertical supports of the calculation driver"},
    {kSaddleWidth, "the saddle design for a changed saddle width (calculation driver)"},
    {kWearPlate, "the saddle design for the wear-plate width (calculation driver)"},
    {kCylinderWallSearch, "the wall search of a cylinder given by its inside diameter (2000 steps of 1 mm)"},
    {kMillToleranceRecheck, "the mill-tolerance re-check of the cylinder or end rule (100 passes)"},
    {kStiffeningRings, "the stiffening rings of the external-pressure check (1000 rings)"},
    {kFormedEndDiameter, "the outside diameter a formed end derives from its inside one (200 increments)"},
    {kConeAllowablePressure, "the allowable-pressure iteration of the cone rule (2000 steps)"},
    {kKettleCylinderReturns, "the design-code-2 returns of the kettle rings to a thicker cylinder (20 per call)"},
    {kFlangeThickness, "the ring or hub thickness check of the flange engine"},
    {kFlangeSection, "the flange engine's section B-B check"},
    {kFlangeRotation, "the flange engine's rotation check"},
    {kFlangeCoverTolerance, "the flange engine's bolted-cover tolerance repeat (100)"},
    {kFlangeReturns, "the flange engine's returns to an earlier step within one call (1000)"},
    {kCoverBuckling, "the buckling check of the floating-head cover (2000 increments)"},
    {kCoverTolerance, "the floating-head cover's mill-tolerance repeat (100)"},
    {kFloatingRingGrowth, "the ring-thickness growth of the floating-head flange (5000 increments)"},
    {kCoverEdge, "the floating-head cover's edge rule (2000 increments per side)"},
    {kNozzlePadRemedy, "the pad remedy of a nozzle opening's pressure-area reinforcement (1000 pad increments)"},
    {kTubeJointWeld, "the weld-size enlargement of a tube-to-tubesheet joint (2000 steps of 0.05 t)"},
    {kNozzleLoadSearch, "the load search of the parametric nozzle-load method (1,000,000 unit load steps)"},
    {kPartitionPlateDrop, "the pass-partition plate's design drop derived from the nominal plate (limit 1)"},
    {kLayoutRowWidth, "a tube-layout row with more tubes than the position grid's 400 positions"},
    {kLayoutColumnTable, "the position grid's column table full at 400 columns"},
    {kWrcPad, "the pad increase of the WRC local-load run (1000 pad increments)"},
    {kWrcLoadSearch, "the allowable-load search of the WRC local-load run (1000 passes)"},
    {kBaffleWindowColumns, "the distinct column positions of one baffle window beyond 400"},
    {kLayoutRowWalk, "the row walk of one tube-layout candidate (1000 steps)"},
    {kPassBalanceRemoval, "the pass balancing's position removal when a group has no position left"},
    {kUBendRadii, "the bend radii of the U-bend schedule across the vertical lane (200 per family)"},
    {kExpansionSearch, "the search for the allowable differential expansion of the fixed-tubesheet analysis (2000 steps per direction)"},
    {kTubesheetDriverPasses, "the passes of the tubesheet design driver in one call (100)"},
    {kToroidalCollar, "the collar growth of a toroidal bellows (50 rounds)"},
    {kLaneStretch, "the lane-pitch stretching of the 45-degree tube layout (10000 pitch steps)"},
    {kUBendRows, "the U-bend rows of the tube surface area (10,000 rows)"},
    {kUhxExpansionSearch, "one direction of the allowable-expansion search of the ASME fixed-tubesheet analysis (2000 steps)"},
    {kSaddleBaseWidth, "the width search of the saddle base plate for a 100-degree contact angle (100,000 steps)"},
    {kTemaCasePasses, "the thickness passes of one TEMA fixed-tubesheet load case (100)"},
    {kUTubeRaises, "the raises and bending-thickness steps of the U-tube tubesheet analysis (200)"},
    {kThickJointGeometry, "the geometry loop of the thick expansion joint (100 passes)"},
    {kFloatingThickening, "the shell-band or channel thickening of the floating-head tubesheet analysis (200 increments)"},
    {kGermanTubesheetMaterials, "the material passes of the German-code tubesheet calculation (50 materials)"},
    {kLugPadThickening, "the pad thickening of a vertical vessel's lugs while the moment plate fails (100 increments)"},
    {kSaddleDesignPasses, "the design passes of the saddle design (50 per call)"},
    {kTemaJointResize, "the expansion-joint resizing of the TEMA fixed-tubesheet calculation (1000 restarts)"},
    {kTemaMaterialRestarts, "the TEMA fixed-tubesheet restarts on a material changed by plate thickness (10)"},
    {kLiftingLugThickening, "the lifting-lug thickening (2000 steps of 1/16 in)"},
    {kDoubleTubesheetRing, "the ring growth of a double tubesheet's connecting ring, types 2 and 3 (100 increments)"},
    {kFlangeBoltsAdded, "the bolts the flange engine adds while the pitch exceeds 5 bolt-hole diameters (1000 passes)"},
    {kFlangeIncrementSteps, "the steps of one increment of the flange engine's thickness loops and hub height (20,000)"},
    {kZickNozzleClearance, "the half-inch steps that move a Zick saddle clear of a nozzle (10,000 per nozzle)"},
    {kTieRodGap, "the quarter-pitch steps of the tie-rod sweep through a gap beside the tube rows (2000)"},
    {kUhxRadialScan, "the radial scan of the ASME fixed-tubesheet stresses beyond 1000 points"},
    {kBellowsPasses, "the analysis passes of one bellows design call (5000)"},
    {kFloatingRaises, "the thickness raises of one floating-head tubesheet analysis call (1000)"},
    {kTemaCallPasses, "the load-case passes of one TEMA fixed-tubesheet calculation call (20,000)"},
    {kRingBarTrim, "the bar-height trim of a cone-junction ring (100,000 basic increments, or at once when the increment no longer changes the height)"},
    {kFlangeBoltSizes, "the bolt-size search of the flange engine (36 sizes, or at once when the bolt table gives back a size already tried)"},
    {kClosureStuds, "the studs of the high-pressure closure, four at a time (100,000 steps, or at once when four more no longer change the count)"},
    {kDiagonalCutSnap, "the diagonal snapping of a 45-degree baffle cut (100,000 pitch steps, or at once when a pitch no longer changes the position)"},
};

// The words of loop `code`; nullptr for a code the table does not hold.
constexpr const char* loop_name(std::int64_t code) {
    for (const LoopName& l : kLoopNames)
        if (l.code == code) return l.what;
    return nullptr;
}
}  // namespace loop
