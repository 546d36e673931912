// Result collectors of the nozzle flanges, the domes and the two further
// flanges, run by the output driver after the nozzles (B_RNOZ):
//   B_RNZFL  nozzle flanges 81-90 with bolting 131-140, lap-joint rings
//            141-150 and gaskets 171-180 ("ArNozFlg..."), ten positions
//   B_RDOME  domes 71-80 and dome cylinders 151-160 with their pads 161-170
//            ("ArDome..."), each at its nozzle's position
//   B_RBRFL  flanges 24 and 25 with gaskets 31, 32 and bolting 101, 102
//            ("ArBRFlg..." and "arBRFlg..."), two positions
#pragma once

void B_RNZFL();
void B_RDOME();
void B_RBRFL();
