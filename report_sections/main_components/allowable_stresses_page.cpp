#include "report_sections/main_components/allowable_stresses_page.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/component_master.h"
#include "common/mawp_table.h"
#include "common/material_records_block.h"
#include "common/raw_input.h"
#include "common/whole_number.h"
#include "materials/material_lookup.h"
#include "materials/material_result.h"
#include "report_sections/frame/section_pattern.h"

namespace {

constexpr std::int64_t kDivisionTitleBase = 120;  // VOCAB_BVOS record 120 + division code
constexpr std::int64_t kDivisionTitleWidth = 33;
constexpr int kTextLines = 7;    // text lines of the form under the vessel line
constexpr std::size_t kLineWidth = 76;
constexpr std::string_view kIndent = "   ";
constexpr int kLastStressSlot = 200;          // the component slots of the stress table
constexpr float kFirstAsmeMaterial = 1000.0f;  // the ASME material numbers
constexpr float kLastAsmeMaterial = 8900.0f;

std::string short_name(std::int64_t material) {
    float t = 0.0f;
    B_MATPRP(prop::kShortName, static_cast<float>(material), t, 0.0f, 0.0f);
    std::string name(MATERIAL_RESULT.text.view().substr(0, 40));
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name.empty() ? std::to_string(material) : name;
}

// The names joined by ", ", broken into indented lines of the page's width.
void add_names(std::vector<std::string>& lines, const std::vector<std::int64_t>& materials) {
    std::string line(kIndent);
    for (std::size_t i = 0; i < materials.size(); ++i) {
        const std::string name = short_name(materials[i]) + (i + 1 < materials.size() ? "," : "");
        if (line.size() > kIndent.size() && line.size() + 1 + name.size() > kLineWidth) {
            lines.push_back(line);
            line = std::string(kIndent);
        }
        if (line.size() > kIndent.size()) line += ' ';
        line += name;
    }
    if (line.size() > kIndent.size()) lines.push_back(line);
}

}  // namespace

void allowable_stresses_page() {
    // Any real may stand in the item: rounded, then held to the int range.
    const int division = whole_int(std::round(RAW_INPUT(in::kDivisionClass)));
    if (DESIGN_CODE() != 1.0f || division < 2 || division > 4) return;
    const MaterialRecordsBlock& r = MATERIAL_RECORDS;
    if (r.checked_count <= 0) return;

    std::vector<std::int64_t> own, fallback;
    for (std::int64_t i = 1; i <= r.checked_count; ++i)
        (r.checked(i).own_division ? own : fallback).push_back(r.checked(i).material);

    std::vector<std::string> lines;
    if (division == 2) {
        lines.push_back("Division 2 Class 1 takes the Division 1 allowable stresses: Section II");
        lines.push_back("Part D Table 1A (bolting Table 3), for");
        own.insert(own.end(), fallback.begin(), fallback.end());
        // Parts whose allowable is looked up outside the temperature check
        // (the nozzle flanges) still carry a Division 1 stress: name them too.
        for (int slot = 1; slot <= kLastStressSlot; ++slot) {
            if (!(MAWP_TABLE(slot, mawp::kDesignStress) > 0.0f)) continue;
            const float m = ZMAT(slot);
            if (!(m >= kFirstAsmeMaterial && m <= kLastAsmeMaterial)) continue;
            const std::int64_t material = whole_int(m);
            if (std::find(own.begin(), own.end(), material) == own.end()) own.push_back(material);
        }
        add_names(lines, own);
    } else {
        if (!own.empty()) {
            lines.push_back("Section II Part D Table 5A (Division 2 Class 2), for");
            add_names(lines, own);
        }
        if (!fallback.empty()) {
            lines.push_back("No Division 2 value shipped (message 969): the Division 1 allowable");
            lines.push_back("stresses (Table 1A, bolting Table 3), for");
            add_names(lines, fallback);
        }
    }

    SectionPage page;
    page.bind("vessel").text("W00L33", bvos_selection(kDivisionTitleBase, RAW_INPUT(in::kDivisionClass), kDivisionTitleWidth));
    page.bind("line");
    for (int i = 0; i < kTextLines; ++i) {
        if (i < static_cast<int>(lines.size()))
            page.text("W00L76", lines[static_cast<std::size_t>(i)]);
        else
            page.empty();
    }
    page.show("DO ", "B_DN0150");
}
