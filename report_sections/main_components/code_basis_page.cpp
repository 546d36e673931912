#include "report_sections/main_components/code_basis_page.h"

#include <string>
#include <vector>

#include "common/component_master.h"
#include "common/message_table.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/whole_number.h"
#include "materials/material_library.h"
#include "materials/material_records.h"
#include "services/message_numbers.h"
#include "report_sections/frame/section_pattern.h"

namespace {

constexpr std::int64_t kAsme = 1, kCodap = 2, kAd2000 = 3, kEn = 4;
// Item 1998: 3 is Division 2 Class 2 (Table 5A); 4 the Division 2 of the
// editions before the classes; below 3 the Division 1 values (Class 1).
constexpr std::int64_t kClass2 = 3, kDivision2BeforeClasses = 4;

// Where a Division 2 run's allowable stresses come from: Class 1 keeps the
// Division 1 values and records no 969; Class 2 reads Table 5A and takes the
// Division 1 value (969) where the set holds none.
std::string division_2_allowables(std::int64_t division_class, std::int64_t division_1_allowables) {
    if (division_class == kClass2)
        return division_1_allowables > 0 ? "Allowable stresses: Class 2, Table 5A; Division 1 where none ships (969)"
                                         : "Allowable stresses: Class 2, the Table 5A values of II-D";
    if (division_class == kDivision2BeforeClasses)
        return division_1_allowables > 0
                   ? "Allowable stresses: Division 1 values where no Division 2 value ships (969)"
                   : "Allowable stresses: the Division 2 values of the material set";
    return "Allowable stresses: Class 1, the Division 1 values of II-D Table 1A";
}

// The parts of ASME rules (design codes 1 and 4) that this run's pages apply,
// in one line: the tubesheets the code's analysis designs (not under TEMA
// rules only, 2), the Division 2 saddle check, a bellows (its pages apply
// VIII-1 Appendix 26 in either division) and the tube joints (the joint-load
// pages of a bundle whose tubes end in two tubesheets). A Division 2 line
// with a bellows leaves the saddles to the standards line, so it fits.
std::string asme_parts(bool bundle, std::int64_t rules, bool division_2, const CodeBasisParts& pages) {
    std::vector<std::string> parts;
    if (bundle && rules != 2) parts.emplace_back(division_2 ? "tubesheets 4.18" : "tubesheets UHX");
    if (division_2 && !pages.bellows) parts.emplace_back("saddles 4.15");
    if (bundle && pages.tube_joints) parts.emplace_back(division_2 ? "tube joints 4.18" : "tube joints App. A");
    if (bundle && pages.bellows) parts.emplace_back(division_2 ? "bellows VIII-1 App. 26" : "bellows App. 26");
    if (parts.empty()) return "ASME rules: saddles Zick (VIII-2 4.15)";
    std::string line = "ASME rules: ";
    for (std::size_t i = 0; i < parts.size(); ++i) line += (i == 0 ? "" : ", ") + parts[i];
    return line;
}

// Materials of this run that recorded message 969: the Division 1 allowable
// stress stands in for a Division 2 value the material set does not hold.
std::int64_t division_1_allowable_count() {
    std::int64_t count = 0;
    for (int entry = 1; entry <= kMessageTableEntries; ++entry)
        if (MESSAGE_TABLE.component(entry) != 0 && MESSAGE_TABLE.message(entry) == msg::kNoMaterialTemperatureLimit)
            ++count;
    for (const auto& entry : MESSAGE_TABLE.overflow)
        if (entry.message == msg::kNoMaterialTemperatureLimit) ++count;
    return count;
}

}  // namespace

CodeBasisLines code_basis_lines(std::int64_t design_code, std::int64_t division, std::int64_t tubesheet_rules,
                                std::int64_t division_class, std::int64_t division_1_allowables,
                                const CodeBasisParts& pages) {
    CodeBasisLines lines;
    const std::string german = "Pressure parts: AD 2000 rules (B 1-B 9, S 3) at the ";
    // Without a tube bundle there are no tubesheets, joints or bellows: the
    // saddles alone follow a rule of another code.
    const bool bundle = tubesheet_rules != 0;
    const bool division_2 = design_code == kAsme && division == 2;
    const std::string asme_line = asme_parts(bundle, tubesheet_rules, division_2, pages);
    switch (design_code) {
        case kCodap:
            lines.code = "CODAP (design code 2)";
            lines.parts = german + "CODAP strength value";
            // A bellows of these runs is summed up by AD 2000 B 13 on the
            // tubesheet summary; no page applies Appendix 26.
            lines.other = bundle ? "Tubesheets AD 2000 B 5; saddles Zick (VIII-2 4.15)"
                                 : "Saddles: Zick (ASME VIII-2 4.15)";
            break;
        case kAd2000:
            lines.code = "AD 2000 (design code 3)";
            lines.parts = "Pressure parts: AD 2000 rules (B 1-B 13, S 3), K the yield strength, S 1.5";
            lines.other = "Saddles: Zick (ASME VIII-2 4.15)";
            break;
        case kEn:
            lines.code = "EN (design code 4)";
            lines.parts = german + "EN strength value";
            lines.other = asme_line;
            break;
        default:
            lines.code = division_2 ? "ASME Section VIII, Division 2" : "ASME Section VIII, Division 1";
            lines.parts = german + "ASME allowable stress";
            lines.other = asme_line;
            if (division_2) {
                lines.allowables = division_2_allowables(division_class, division_1_allowables);
                // The system has one pressure-test rule for both divisions.
                lines.test = "Test factor 1.3 (UG-99(b)), 1.1 (UG-100) of VIII-1; VIII-2 Part 8 not applied";
            }
            break;
    }
    // The other standards the pages cite (spans and bolting, support steel,
    // wind and seismic loads); where the line above does not name the
    // saddles' rule, this one does: a Division 2 rule on every vessel.
    const bool saddles_named = lines.other.find("saddles") != std::string::npos ||
                               lines.other.find("Saddles") != std::string::npos;
    lines.standards = saddles_named
                          ? "Also on the pages: TEMA RCB, AISC support steel, ASCE 7-05 wind and seismic"
                          : "Saddles Zick (VIII-2 4.15); TEMA RCB, AISC steel, ASCE 7-05 wind and seismic";
    return lines;
}

void write_code_basis_page(std::string_view destination) {
    std::int64_t code = whole_number(CODE_FAMILY());
    if (code < kAsme || code > kEn) code = kAsme;
    const std::int64_t rules = EXCHANGER_TYPE() == static_cast<float>(exch::kNoBundle)
                                   ? 0
                                   : whole_number(ZDIMI(slot::kExchanger));
    // A bellows has pages of its own; the tube joints have joint-load pages
    // unless the tubes are U-tubes, which load no joint.
    const float joint_type = ZTYP(comp::kExpansionJoint);
    CodeBasisParts pages;
    pages.bellows = ZMAT(comp::kExpansionJoint) > 0.0f &&
                    (joint_type == 93.0f || joint_type == 193.0f || joint_type == 96.0f || joint_type == 97.0f);
    pages.tube_joints = EXCHANGER_TYPE() != static_cast<float>(exch::kUTube) && RAW_INPUT(in::kRearEndCode) != 7.0f;
    const CodeBasisLines lines =
        code_basis_lines(code, whole_number(RAW_INPUT(in::kAsmeDivision)), rules,
                         whole_number(vessel_division_class()), division_1_allowable_count(), pages);
    SectionPage page;
    page.bind("code").text("W00L60", lines.code);
    page.bind("parts").text("W00L78", lines.parts);
    page.bind("other").text("W00L78", lines.other);
    page.bind("allowables");
    if (lines.allowables.empty())
        page.blank();
    else
        page.text("W00L78", lines.allowables);
    page.bind("test");
    if (lines.test.empty())
        page.blank();
    else
        page.text("W00L78", lines.test);
    page.bind("standards").text("W00L78", lines.standards);
    page.show(destination, "B_DN0084");
}
