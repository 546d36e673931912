// Result collectors of the fittings and the assembly lengths, the last
// collectors of the output driver:
//   B_RFITS  up to 20 fittings along the shell: the nozzles, shell supports
//            A to D, the weir, belts and expansion joint and the centre of
//            gravity, each with its side, outside diameter, offset,
//            elevation and its distances from the front tubesheet and from
//            the farthest head nozzle ("ArCompFittings", "ArFit...")
//   B_RLENS  lengths of the front head, tubesheets, shell, rear head and
//            shell cover and the overall length; with standard rule 158
//            equal to 2 the gaskets count in them, and the overall length
//            with gaskets is kept in ZNO(comp::kFrontCladding)
#pragma once

void B_RFITS();
void B_RLENS();
