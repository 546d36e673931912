// The MDMT part of the section "DetMAWP-MDMT-HY": the stored MDMT list
// (section 130), its governing (warmest) entries overall and per side, the
// list pages, the reduction pages, the side MDMT results and the warnings on
// the user's and the required metal temperatures.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// B_OMDMT: the MDMT pages; destination: the destination code ("DO ").
void B_OMDMT(std::string_view destination);

// The maxima and governing components of the three group lists (1 shell
// side, 2 tube side, 3 both sides).
struct MdmtGroups {
    float maximum[3] = {-9999.0f, -9999.0f, -9999.0f};
    float component[3] = {0.0f, 0.0f, 0.0f};
};

// B_MDMTGV: lets an entry of `component` with MDMT `mdmt` take the maximum
// of every group whose list holds the component (the MDMT at least the
// group's maximum); a nozzle part counts for the shell side when its nozzle
// sits in location 3 to 7, else for the tube side. `selector`: input item
// 202 (5 or 6 choose the second set of lists).
void B_MDMTGV(int component, float mdmt, MdmtGroups& groups, float selector);

// The page written when no part's MDMT is listed: the rule a part's MDMT
// would come from under the design code (family 1 or below: ASME, by
// `division`) and
// four lines that say why no part has one.
struct NoMdmtText {
    std::string rule;
    std::array<std::string, 4> reason;
};
NoMdmtText no_mdmt_text(std::int64_t code_family, std::int64_t division);
