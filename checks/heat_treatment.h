// B_PWHT: post-weld heat treatment.
// Not built yet: it does nothing.
#pragma once

void B_PWHT();
