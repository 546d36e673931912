#pragma once

#include <cstdint>

// Run set-up: start-up service, interface file, standard data files and the
// hand-over files of the set-up.
void KMAIN();

// The not-given convention of 37 input items: pass 0 marks them -32000
// before the interface file is read; pass 1 turns a mark that is left into 0
// (not given) and a given 0 into -1 (given as zero). Other passes do nothing.
void B_NOTSET(std::int64_t pass);
