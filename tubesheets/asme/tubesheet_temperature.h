// Tubesheet metal temperature of the ASME tubesheet analyses from the
// shell-side and tube-side fluid temperatures and film coefficients.
#pragma once

// B_TSPREP: treats the ligament around each tube hole as a fin heated along
// the tube bore and forms the temperatures T1 to T4 and the fin mean metal
// temperature Tm; keeps everything in TS_METAL_TEMP_DATA
// (common/ts_metal_temp.h) and Tm as the tubesheet temperature ZTYP(slot::kTubesheetTubeSide).
//   thickness            h, in the run's length unit
//   expansion_temperature  max(T3, T4) when both film coefficients are
//                        positive, else 0 (out)
//   mean_temperature     (Ts + Tt)/2 (out)
//   tube_side_temperature, shell_side_temperature
//                        replace the input fluid temperatures when not 0
//   load_case            clamped to 1..13 and written back; its whole part
//                        selects the entry of the per-case tables
// Input item 1105 = 2 returns at once and changes nothing.
void B_TSPREP(const float& thickness, float& expansion_temperature, float& mean_temperature,
              const float& tube_side_temperature, const float& shell_side_temperature, float& load_case);
