// B_OMAWPT: the MAWP results of the section "DetMAWP-MDMT-HY", written after
// the MAWP summary pages. No page: for each side of the exchanger it finds
// the components whose MAWP governs at the design and at the test
// temperature (up to 25 rows), hands them with the side summaries to the host
// as results-transfer arrays ("ArMAWPCompName" .. "MAWPSumTube"), keeps the
// lowest MAWP at design temperature of each side (shown in the pressure label
// unit) in ZARR19 of slots 80 and 81, and records warning 717 when a side's
// design pressure exceeds its MAWP.
#pragma once

void B_OMAWPT();
