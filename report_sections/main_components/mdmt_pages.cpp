#include "report_sections/main_components/mdmt_pages.h"

#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/fixed_array.h"
#include "common/mdmt_data.h"
#include "common/raw_input.h"
#include "common/report_data.h"
#include "common/run_control.h"
#include "common/vocabulary_layouts.h"
#include "services/message_recorder.h"
#include "services/result_writers.h"
#include "report/output_markers.h"
#include "report_sections/frame/section_pattern.h"
#include "common/whole_number.h"

namespace {

constexpr int kListSection = 130;
constexpr int kStoredEntries = 100;
constexpr int kEntryWords = 5;
constexpr int kRowsPerPage = 15;
constexpr int kGoverningPlaces = 30;
constexpr float kNoMaximum = -9999.0f;
// The fields of a row of the list pages, by name.
constexpr const char* kListRowFields[] = {"component", "curve", "curve-mdmt", "plus",
                                          "ratio",     "reduction", "mdmt",   "warmest"};

// VOCAB_BVOS texts: the MDMT heading (record 139, 70 characters) and the
// note of the list's first free rows (record 99, 26 characters).
constexpr std::int64_t kHeadingText = 138 * 80;
constexpr std::int64_t kNoteText = 98 * 80;

// RUN_CONTROL word that asks for the heading text like input item 79.
constexpr std::int64_t kHeadingWord = 229;

// The group lists, 0-terminated (places beyond a list's members never match).
constexpr int kListsSecond[3][16] = {
    {1, 4, 7, 21, 22, 23, 105, 126, 127},
    {2, 3, 5, 17, 18, 19, 20, 44, 45, 101, 102, 103, 104},
    {6, 11, 12, 18, 25, 38},
};
constexpr int kListsFirst[3][16] = {
    {1, 4, 7, 21, 22, 23, 24, 25, 105, 126, 127},
    {2, 3, 5, 6, 17, 19, 20, 44, 45, 101, 102, 103, 104},
    {11, 12, 38},
};

struct Entry {
    float curve_mdmt = 0.0f;
    float curve = 0.0f;
    float component = 0.0f;  // negative: marked "+"
    float ratio = 0.0f;
    float reduction = 0.0f;

    int number() const { return whole_int(std::fabs(component)); }
    float mdmt() const { return curve_mdmt - reduction; }
};

Entry entry_at(int i) {
    const int w = kEntryWords * (i - 1);
    return {COMPONENT_WORKAREA(w + 1), COMPONENT_WORKAREA(w + 2), COMPONENT_WORKAREA(w + 3),
            COMPONENT_WORKAREA(w + 4), COMPONENT_WORKAREA(w + 5)};
}

const char* curve_letter(float code) {
    if (code == 1.0f) return " ";
    if (code == 2.0f) return "A";
    if (code == 3.0f) return "B";
    if (code == 4.0f) return "C";
    if (code == 5.0f) return "D";
    return "-";
}

void take(MdmtGroups& g, int group, int component, float mdmt) {
    if (mdmt >= g.maximum[group]) {
        g.maximum[group] = mdmt;
        g.component[group] = static_cast<float>(component);
    }
}

// The list pages: 15 rows a page, marks of the warmest entries.
void list_pages(std::string_view destination, int entries, float overall) {
    const std::int64_t pages = std::max<std::int64_t>(1, page_count(entries, kRowsPerPage));
    const bool heading = RAW_INPUT(in::kMdmtHeading) == 1.0f || RUN_CONTROL(kHeadingWord) == 1.0f;
    int empty_rows = 0;
    for (std::int64_t p = 1; p <= pages; ++p) {
        SectionPage page;
        page.bind("heading");
        if (heading)
            page.text("W00L70", bvos_at(kHeadingText, 70));
        else
            page.text("W00L01", " ");
        page.bind("figure").text("W00L08", "UCS-66.1");
        page.bind("unit").label("D00L11");
        for (int r = 1; r <= kRowsPerPage; ++r) {
            const int i = static_cast<int>((p - 1) * kRowsPerPage) + r;
            if (i > entries) {
                // Rows beyond the list, also those past the stored 100
                // entries, are empty.
                // The note of the first free rows stands in the component
                // column of the second.
                ++empty_rows;
                const bool note = empty_rows == 2 && RAW_INPUT(in::kMdmtBlankRow) == 1.0f;
                for (const char* name : kListRowFields) {
                    page.bind(name);
                    if (note && name == kListRowFields[0])
                        page.text("W00L26", bvos_at(kNoteText, 26));
                    else
                        page.empty();
                }
                continue;
            }
            const Entry e = entry_at(i);
            page.bind("component").component_name(e.number());
            page.bind("curve").text("W00L01", curve_letter(e.curve));
            page.bind("curve-mdmt").value("F00L0000", e.curve_mdmt);
            page.bind("plus").text("W00L01", e.component < 0.0f ? "+" : " ");
            if (e.reduction > 0.0f) {
                page.bind("ratio").value("F00L2200", e.ratio);
                page.bind("reduction").value("F00L0000", e.reduction);
                page.bind("mdmt").value("F00L0000", e.mdmt());
            } else {
                for (const char* name : {"ratio", "reduction", "mdmt"}) page.bind(name).literal("S00L01-");
            }
            page.bind("warmest").text("W00L01", e.mdmt() == overall ? "*" : " ");
        }
        page.show(destination, (p == 1 || p == 4) ? "B_MA0101" : "B_MA0102");
    }
}

// The two reduction groups of a row: the MDMT_DATA arrays of their columns
// with the form of each, the group's ratio first.
struct ReductionColumn {
    const char* name;
    int array;
    std::string_view code;
};
constexpr ReductionColumn kFirstReductionGroup[] = {
    {"ratio-a", 8, "F00L2200"}, {"v4", 4, "E00L4200"}, {"v5", 5, "E00L2200"},
    {"v6", 6, "E00L8200"},      {"v7", 7, "E00L8300"},
};
constexpr ReductionColumn kSecondReductionGroup[] = {
    {"ratio-b", 3, "F00L2200"}, {"v2", 2, "E00L1200"}, {"v1", 1, "E00L1200"}};

// A group's columns, or dashes for a component out of the arrays' range or
// a ratio of 1 or more.
void reduction_group(SectionPage& page, int c, std::span<const ReductionColumn> group) {
    if (c < 1 || c > 200 || MDMT_DATA(group.front().array, c) >= 1.0f) {
        for (const ReductionColumn& column : group) page.bind(column.name).literal("S00L01-");
        return;
    }
    for (const ReductionColumn& column : group) page.bind(column.name).value(column.code, MDMT_DATA(column.array, c));
}

// The reduction pages: the MDMT_DATA values of every listed component.
void reduction_pages(std::string_view destination, int entries) {
    const std::int64_t pages = std::max<std::int64_t>(1, page_count(entries, kRowsPerPage));
    write_page_break();
    for (std::int64_t p = 1; p <= pages; ++p) {
        if (p == 1 || p == 4) write_toc_break();
        SectionPage page;
        for (int r = 1; r <= kRowsPerPage; ++r) {
            const int i = static_cast<int>((p - 1) * kRowsPerPage) + r;
            if (i > entries) {
                page.bind("component").empty();
                for (const ReductionColumn& column : kFirstReductionGroup) page.bind(column.name).empty();
                for (const ReductionColumn& column : kSecondReductionGroup) page.bind(column.name).empty();
                continue;
            }
            const int c = entry_at(i).number();
            page.bind("component").component_name(c);
            reduction_group(page, c, kFirstReductionGroup);
            reduction_group(page, c, kSecondReductionGroup);
        }
        page.show(destination, (p == 1 || p == 4) ? "B_MA0070" : "B_MA0071");
    }
}

// Warning 950 for one side: the required value (the first of the two items
// that is negative and colder than the side's warmest MDMT), recorded for
// the side's governing component.
void required_temperature(float first_item, float second_item, float maximum, float governing) {
    if (governing <= 0.0f || !(maximum < 0.0f)) return;
    float required = 0.0f;
    if (first_item < 0.0f && maximum > first_item)
        required = first_item;
    else if (second_item < 0.0f && maximum > second_item)
        required = second_item;
    else
        return;
    CURRENT_COMPONENT() = governing;
    B_MESSAG(msg::kMdmtWarmerThanRequired, msg::kWarning, 0, 0, 0, maximum, required, 0.0f, 0.0f);
}

// Warning 873 for one side: the user's MDMT is colder than the side's
// warmest MDMT.
void user_mdmt(float user, float maximum, float governing) {
    if (governing <= 0.0f || user == 0.0f || maximum == 0.0f) return;
    const bool below = (user < 0.0f && maximum > 0.0f) || ((user < 0.0f) == (maximum < 0.0f) && user < maximum);
    if (!below) return;
    CURRENT_COMPONENT() = governing;
    B_MESSAG(msg::kGivenMdmtBelowGoverning, msg::kWarning, 0, 0, 0, user, maximum, 0.0f, 0.0f);
}

}  // namespace

NoMdmtText no_mdmt_text(std::int64_t code_family, std::int64_t division) {
    NoMdmtText t;
    t.reason[3] = "Check each part's MDMT by hand: its material and thickness are on its page.";
    if (code_family <= 1 && division == 2) {
        // Division 2: the impact-test rules of its own Part 3, not UCS-66.
        t.rule = "VIII-2 3.11";
        t.reason[0] = "No part has an MDMT: no rule of this system gives a material its impact-test";
        t.reason[1] = "exemption curve of VIII-2 3.11 (Figures 3.7 and 3.8), a part's governing";
        t.reason[2] = "thickness or its stress-ratio reduction; UCS-66 of Division 1 is not used.";
    } else if (code_family <= 1) {
        t.rule = "Figure UCS-66";
        t.reason[0] = "No part has an MDMT: no rule of this system gives a material its exemption";
        t.reason[1] = "curve of Figure UCS-66 (A to D), a part's governing thickness (UCS-66(a))";
        t.reason[2] = "or the reduction of Figure UCS-66.1; so no part's MDMT is listed.";
    } else {
        t.rule = "";
        t.reason[0] = "No part has an MDMT: no rule of this system works out a part's lowest";
        t.reason[1] = "metal temperature under this design code (material, thickness and";
        t.reason[2] = "impact-test exemption); so no part's MDMT is listed.";
    }
    return t;
}

void B_MDMTGV(int component, float mdmt, MdmtGroups& groups, float selector) {
    const bool second = selector == 5.0f || selector == 6.0f;
    for (int g = 0; g < 3; ++g)
        for (int member : second ? kListsSecond[g] : kListsFirst[g]) {
            if (member == 0) break;
            if (member == component) take(groups, g, component, mdmt);
        }
    int nozzle = 0;
    if (component >= 61 && component <= 70) nozzle = component;
    if (component >= 71 && component <= 80) nozzle = component - 10;
    if (component >= 81 && component <= 90) nozzle = component - 20;
    if (component >= 91 && component <= 100) nozzle = component - 30;
    if (component >= 131 && component <= 140) nozzle = component - 70;
    if (nozzle == 0) return;
    const float location = ZNO(nozzle);
    take(groups, (location >= 3.0f && location <= 7.0f) ? 0 : 1, component, mdmt);
}

void B_OMDMT(std::string_view destination) {
    reload_section(kListSection);

    // Entry pass. The groups' governing components start from none in every
    // call, so a group without an entry names no component of an earlier run.
    MdmtGroups groups;
    float overall = kNoMaximum;
    int entries = 0;
    const float selector = RAW_INPUT(in::kRearEndCode);
    for (int i = 1; i <= kStoredEntries; ++i) {
        const Entry e = entry_at(i);
        if (e.component == 0.0f) break;
        ++entries;
        if (e.mdmt() >= overall) overall = e.mdmt();
        B_MDMTGV(e.number(), e.mdmt(), groups, selector);
        for (int g = 0; g < 2; ++g)
            if (groups.maximum[2] >= groups.maximum[g]) {
                groups.maximum[g] = groups.maximum[2];
                groups.component[g] = groups.component[2];
            }
    }

    Array1<int, kGoverningPlaces> governing;
    int governing_count = 0;
    for (int i = 1; i <= entries && governing_count < kGoverningPlaces; ++i)
        if (entry_at(i).mdmt() == overall) governing(++governing_count) = i;

    section_page_heading(0, 0);

    // Results: places k and k + 15 of each row, so a long list interleaves.
    std::string names;
    std::string curves;
    Array1<float, kGoverningPlaces> temperatures;
    std::int64_t n = 0;
    for (int row = 1; row <= kRowsPerPage; ++row)
        for (int k : {row, row + kRowsPerPage}) {
            if (k > governing_count) continue;
            const Entry e = entry_at(governing(k));
            std::string name(frame_component_name(e.number()));
            name.resize(kComponentNameWidth, ' ');
            names += name;
            curves += curve_letter(e.curve);
            temperatures(++n) = e.mdmt();
        }
    write_result_text_array("ArMDMTCompName", names, kComponentNameWidth, n);
    write_result_real_array("ArMDMTemp", temperatures, n);
    write_result_text_array("ArMDMTCurve", curves, 1, n);

    // An empty list gives one page that says so, not two tables of headings
    // with no row.
    if (entries == 0) {
        // The side MDMTs the input gives are what goes to the host: the page
        // shows them, or "-" where a side has none.
        SectionPage page;
        const NoMdmtText text = no_mdmt_text(whole_number(CODE_FAMILY()), whole_number(RAW_INPUT(in::kAsmeDivision)));
        page.bind("rule").text("W00L24", text.rule);
        page.bind("reason");
        for (const std::string& line : text.reason) page.text("W00L78", line);
        for (const auto& [name, item] : {std::pair{"shell", in::kShellMdmt}, std::pair{"tube", in::kTubeSideMdmt}}) {
            page.bind(name);
            if (RAW_INPUT(item) != 0.0f) page.value_unit("E00A1100", RAW_INPUT(item), "D00L11");
            else page.text("W00L01", "-");
        }
        page.bind("vessel").text("W00L78", RAW_INPUT(in::kShellMdmt) != 0.0f || RAW_INPUT(in::kTubeSideMdmt) != 0.0f
                                               ? "Vessel MDMT: none worked out; the side MDMTs above are the input's, unchecked."
                                               : "Vessel MDMT: none worked out, and the input gives none for either side.");
        page.show(destination, "B_MA0103");
    } else {
        if (FORM_REPLY.view()[0] == '4' || destination.substr(0, 2) == "DO") list_pages(destination, entries, overall);
        reduction_pages(destination, entries);
    }

    // Side MDMTs: the user's value, else the warmest entry's; with neither
    // there is no value to hand over.
    const float user_shell = RAW_INPUT(in::kShellMdmt);
    const float user_tube = RAW_INPUT(in::kTubeSideMdmt);
    const bool listed = entries > 0;
    if (user_shell != 0.0f || listed) write_result_real("MDMTSS", user_shell != 0.0f ? user_shell : overall);
    if (EXCHANGER_TYPE() != 5.0f && (user_tube != 0.0f || listed))
        write_result_real("MDMTTS", user_tube != 0.0f ? user_tube : overall);

    required_temperature(RAW_INPUT(in::kShellOutletTemperature), RAW_INPUT(in::kShellInletTemperature),
                         groups.maximum[0], groups.component[0]);
    required_temperature(RAW_INPUT(in::kTubeSideOutletTemperature), RAW_INPUT(in::kTubeSideInletTemperature),
                         groups.maximum[1], groups.component[1]);
    user_mdmt(user_shell, groups.maximum[0], groups.component[0]);
    user_mdmt(user_tube, groups.maximum[1], groups.component[1]);
}
