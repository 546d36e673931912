// The removable-tubesheet input layout: the words of FLANGE_INPUT the
// removable tubesheet driver (B_STSTMA) fills for the TEMA thickness of one
// tubesheet (B_STAT, B_STATRM). The driver clears the block first, so a word
// it does not fill reads 0, and a given value of 0 is "not given". Lengths,
// pressures, stresses and temperatures in the run's units.
#pragma once

namespace trl {
constexpr int kTemaClass = 1;              // TEMA class of the exchanger (3: class B)
constexpr int kMaterial = 2;               // material of the tubesheet
constexpr int kTubeOutside = 3;            // d_o
constexpr int kShellIntegral = 4;          // 1: the shell is integral with the tubesheet
constexpr int kShellOutside = 5;           // shell outside diameter
constexpr int kShellThickness = 6;         // shell thickness as given
constexpr int kShellAllowance = 7;         // corrosion allowance of the shell
constexpr int kChannelAllowance = 8;       // corrosion allowance of the channel
constexpr int kShellGasket = 9;            // G_s, gasket diameter of the shell side
constexpr int kChannelIntegral = 11;       // 1: the channel is integral with the tubesheet
constexpr int kChannelOutside = 12;        // channel (or front cover) outside diameter
constexpr int kChannelThickness = 13;      // channel (or front cover) thickness as given
constexpr int kDesignTemperature = 14;     // tubesheet design temperature
constexpr int kShellPressure = 15;         // P_s, shell-side design pressure
constexpr int kTubePressure = 16;          // P_t, tube-side design pressure
constexpr int kShearPerimeter = 17;        // D_L, tube-field diameter
constexpr int kPitch = 18;                 // p
constexpr int kMomentTube = 19;            // M_bt of the joint's flange
constexpr int kMomentShell = 20;           // M_bs of the joint's flange
constexpr int kShellSideAllowance = 21;    // tubesheet corrosion allowance, shell side
constexpr int kTubeSideAllowance = 22;     // tubesheet corrosion allowance, tube side
constexpr int kEndFlag = 23;               // 1: the side's end flag (the minimum drops 3/16 in), or a floating head
constexpr int kTubeGasket = 24;            // G_t, gasket diameter of the tube side
constexpr int kDifferentialFlag = 25;      // 2: design for differential pressure
constexpr int kOutsideDiameter = 26;       // A, outside diameter of the tubesheet
constexpr int kTubePattern = 27;           // 3 and 4 square, else triangular
constexpr int kTubesheetType = 28;         // 1 U-tube, 0 stationary; rear 2, 3, 4, 8 floating by head type
constexpr int kFlangeGasket = 31;          // gasket diameter of the clamping flange (G of the bolting pressure)
constexpr int kOuterTubeLimit = 32;        // outer tube limit diameter (rear tubesheet)
constexpr int kLanternRingArea = 33;       // type 4: the area whose diameter d adds the shell-side pressure
constexpr int kFrontHead = 34;             // head type of the front end
constexpr int kDifferentialPressure = 35;  // design differential pressure when given (0: |P_s - P_t|)
constexpr int kInnerMaterial = 36;         // material of the inner tubesheet of a double tubesheet
constexpr int kInnerTemperature = 37;      // its temperature (connecting element A; 0: shell side's)
constexpr int kOuterTemperature = 38;      // of the outer tubesheet (connecting element B; 0: tube side's)
constexpr int kFrontTemaThickness = 103;   // TEMA thickness of the front tubesheet, for the analyses
constexpr int kRearTemaThickness = 104;    // and of the rear
}  // namespace trl
