// B_COVGEO: flange backing thickness and rear cover geometry.
// Not built yet: it does nothing.
#pragma once

void B_COVGEO();
