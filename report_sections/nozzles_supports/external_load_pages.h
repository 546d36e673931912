// The pages of the external-load check of the nozzles by the default method
// (section "DetNozzles", after the nozzle pages): three pages a nozzle, "B_AC0033"
// (design data), "B_AC0034" (load coefficients and allowable loads) and
// "B_AC0035" (applied loads on the interaction line), from the load block
// that the load calculation stores in words 151-200 of the nozzle's own
// section. Every value is shown as stored, in the run's units.
#pragma once

#include <cstdint>
#include <string_view>

// Steps through nozzles 61-70, using `nozzle` as its loop word (left past
// the last nozzle shown). Print mode ("DO") shows every nozzle; another
// destination follows the reply: "7" back one nozzle (leaves on 61), "8" on,
// "3" or anything else leaves.
void B_EXLDPG(std::string_view destination, std::int64_t& nozzle);

// One nozzle: reads its section, copies the load block to words 1-50 of
// COMPONENT_WORKAREA, composes the nozzle text (the first 16 characters of
// its name) and the vessel-part text, and shows the pages, followed by a
// component break. A nozzle without material or section, or one the load
// check passed over (block word 34 = 1), gets nothing. Area code "EXLD".
void B_RPEXLD(std::string_view destination, std::int64_t nozzle);

// The three pages of the load block now in COMPONENT_WORKAREA. `wrote` is 1
// when it wrote them; 0, with no page, when the pressure (block word 9) or
// the vessel diameter (block word 31, else 32; put into block word 2) is 0.
void B_RPTAC(std::string_view destination, std::string_view nozzle_text, std::string_view vessel_text,
             std::int64_t& wrote);
