// B_ZICANA: saddle placement and the Zick analysis; sets ZARR25 of slot 129 to
// 1 to ask once for the support loop to be repeated.
// Not built yet: it does nothing.
#pragma once

void B_ZICANA();
