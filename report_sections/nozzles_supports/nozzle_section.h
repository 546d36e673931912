// B_ONOZ: the pages of the section "DetNozzles". For every nozzle 61-70
// with a material whose reinforcement section (nozzle + 30) is stored, six
// pages: the neck as a cylinder under internal pressure ("B_DN0012") and the
// opening reinforcement by the pressure-area method ("B_DN0019", "B_DN0020",
// "B_DN0070", "B_DN0066", "B_DN0035"), a numbered heading before pages 1, 3
// and 5 and a component break after page 6. Then the load pages of the
// nozzle-load method that ran in this run: the external-load pages
// (B_EXLDPG) after the default method, the local-stress pages (B_WRCRPT)
// after the WRC method, none when input item 224 is -1.
// destination: the destination code; mode: 1 (each nozzle's section is
// read from the component store, the only mode the output driver uses).
#pragma once

#include <cstdint>
#include <string_view>

void B_ONOZ(std::string_view destination, std::int64_t mode);

// The running heading number of the section: each heading of B_ONOZ adds 1.
// It starts from 0 in every run.
std::int64_t nozzle_heading_number();
