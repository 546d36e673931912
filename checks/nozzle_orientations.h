// B_NOZORI: the orientation codes of the nozzles for the host
// ("NozOrientationSS", "NozOrientationTS"), the fit of a floating head's
// flanges and tubesheet (messages 703 and 705), Note 487 for the rings of a
// fixed-tubesheet kettle, and the bellows limits of B_SUPWRN for expansion
// joints of type codes 93, 193, 96 and 97 outside design code 3. A nozzle
// location code that is not positive is set to 0.
// B_SUPWRN: the stored bellows section (118) of the shell expansion joint
// against the geometry, pressure, stress and fatigue limits of ASME VIII-1
// Appendix 26, as messages for component 117.
#pragma once

void B_NOZORI();
void B_SUPWRN();
