// B_PWHT: post-weld heat treatment of carbon and low-alloy steel parts by
// ASME VIII-1 UCS-56.
#pragma once

// Decides, for the shell, heads, covers, shell expansion joint and kettle
// parts, whether UCS-56 requires post-weld heat treatment (P-number, group
// and thickness of each part), sets ZDIME(slot::kShellSide)/ZDIME(slot::kTubeSide) to 2 where the
// user chose nothing for the side, records message 83 per part and writes
// the list of those parts ("ArPWHT...").
void B_PWHT();
