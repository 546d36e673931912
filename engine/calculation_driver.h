#pragma once

// The calculation driver: walks the whole calculation in its fixed order.
void B_bmain1();
