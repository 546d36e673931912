// B_VALCHK: reconciles the material numbers.
// Not built yet: it does nothing.
#pragma once

void B_VALCHK();
