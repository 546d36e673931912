// The forming-strain table of the section "DetMAWP-MDMT-HY": thickness, mean
// radius and forming strain of the main pressure parts and the nozzles, the
// strain limit of each part's material and a mark (and note 909) where the
// strain exceeds the limit.
#pragma once

#include <string_view>

// B_OFORMS: the forming table "B_TE0009"; destination: the destination code.
void B_OFORMS(std::string_view destination);

// B_NIFORM: the strain limit of the listed nickel alloys and of the plate
// whose name holds "10028": `limit` becomes 15 ("N06022"), 10 (the other
// listed UNS numbers) or 5 ("10028") and `found` 1; otherwise both stay.
// `uns`: a UNS number, compared blank-padded to 6 characters.
void B_NIFORM(std::string_view material, float& limit, std::string_view uns, int& found);
