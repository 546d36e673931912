#pragma once

// Run set-up: start-up service, interface file, standard data files and the
// hand-over files of the set-up.
void KMAIN();
