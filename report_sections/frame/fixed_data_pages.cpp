#include "report_sections/frame/fixed_data_pages.h"

#include <array>
#include <string>
#include <utility>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/fixed_tubesheet_rating.h"
#include "common/report_data.h"
#include "common/run_control.h"
#include "common/two_diameter_shell_data.h"
#include "common/vocabularies.h"
#include "report/form_pages.h"
#include "report_sections/frame/further_case_pages.h"
#include "services/message_recorder.h"
#include "tubesheets/asme/uhx_fixed_blocks.h"
#include "tubesheets/asme/uhx_fixed_section.h"

namespace {

float w(int word) { return COMPONENT_WORKAREA(word); }

using namespace uhx_fields;

// The B_BVOS records of the titles of the two result sets.
constexpr std::int64_t kCorrodedSetTitle = 61;
constexpr std::int64_t kUncorrodedSetTitle = 62;

std::string_view result_set_title(std::int64_t set) {
    return bvos_text(set == 2 ? kUncorrodedSetTitle : kCorrodedSetTitle);
}

// The tubesheet thicknesses (analysed, built) and the four corrosion
// allowances: shell, channel, and the tubesheet's on either side.
void thickness_rows(FramePage& page, float given) {
    struct Row {
        const char* name;
        float value;
    };
    const Row rows[] = {{"h", w(uxr::kH)},
                        {"h-given", given},
                        {"ca-shell", w(uxr::kShellCa)},
                        {"ca-channel", w(uxr::kChannelCa)},
                        {"cs", w(uxr::kShellSideCa)},
                        {"ct", w(uxr::kTubeSideCa)}};
    for (const Row& r : rows) {
        page.bind(r.name);
        length(page, r.value);
    }
}

}  // namespace

std::array<std::string, 2> configuration_caption(std::string_view letter) {
    std::array<std::string, 2> caption;
    const char c = letter.empty() ? ' ' : letter.front();
    if (c < 'a' || c > 'd') return caption;
    // The caption as the configuration's sketch page words it: the lines
    // under its title, so the text stands in one place.
    FormText text;
    if (read_form_of_key(std::string("B_IM001") + static_cast<char>('0' + (c - 'a')), text) != 0) return caption;
    FormPage form;
    FixedText<13> options;
    FixedText<100> header_fields;
    std::string header;
    parse_form_text("DO", text, form, options, header_fields, header);
    for (std::size_t n = 0; n < caption.size(); ++n) {
        const std::string_view line = form.view().substr((n + 1) * kFormColumns, kFormColumns);
        const std::size_t first = line.find_first_not_of(' '), last = line.find_last_not_of(' ');
        if (first != std::string_view::npos) caption[n] = std::string(line.substr(first, last - first + 1));
    }
    return caption;
}

namespace {

void caption_rows(FramePage& page, std::string_view letter) {
    page.bind("caption");
    for (const std::string& line : configuration_caption(letter)) page.text("W00L78", line);
}

}  // namespace

void fixed_materials_page(FramePage& page, std::string_view destination, const FixedMaterialsPage& data) {
    page.bind("heading").text("W00L24", data.heading);
    if (data.division_2) page.bind("code-title").text("W00L33", data.code_title);
    page.bind("letter").text("W00L01", data.letter);
    if (data.division_2) page.bind("paragraph").text("W00L06", data.paragraph);
    page.bind("case").value("E00L0000", data.governing_case);
    // The configuration in words, in every output (the sketch page that
    // also gives it is written with RTF output only).
    if (!data.division_2) caption_rows(page, data.letter);
    uhx_material_rows(page, data.rows);
    page.show(destination, data.division_2 ? "B_RL0001" : "B_MB0048");
}

void fixed_channel_band_page(FramePage& page, std::string_view destination, const ChannelBandRows& rows) {
    uhx_channel_band_rows(page, rows.stress_code, rows.band_code, rows.band_text);
    page.show(destination, "B_MB0049");
}

void fixed_dimensions_page(FramePage& page, std::string_view destination, const FixedDimensionsPage& data) {
    if (data.division_2) {
        caption_rows(page, data.letter);
        uhx_channel_band_rows(page, data.channel.stress_code, data.channel.band_code, data.channel.band_text);
    }
    thickness_rows(page, data.given_thickness);
    if (data.both_conditions) {
        // Corroded, then uncorroded: the analysis keeps the corroded shell
        // and channel walls in the words it took from its input, the new
        // ones (allowances added) in their own.
        struct Pair {
            const char* name;
            int corroded, uncorroded;
        };
        constexpr Pair kPairs[] = {{"Ds", uxr::kDsCorroded, uxr::kDsInput},
                                   {"Dc", uxr::kDcCorroded, uxr::kDcInput},
                                   {"ts", uxr::kShellThkInput, uxr::kShellThkUncorroded},
                                   {"ts,1", uxr::kBandThkNet, uxr::kBandThkGiven},
                                   {"tc", uxr::kChannelThkInput, uxr::kChannelThkUncorroded},
                                   {"h-required", uxr::kHReqCorroded, uxr::kHReqUncorroded},
                                   {"h-set", uxr::kHCorroded, uxr::kHUncorroded}};
        const bool no_band = data.band_dashes && !(w(uxr::kBandThkGiven) > 0.0f);
        for (const Pair& p : kPairs) {
            page.bind(p.name);
            if (p.corroded == uxr::kBandThkNet && no_band) {
                page.dash();
                page.dash();
                continue;
            }
            length(page, w(p.corroded));
            length(page, w(p.uncorroded));
        }
        page.bind("spare").text("W00L01", " ");
        if (!data.division_2) page.bind("set").text("W00L70", result_set_title(data.result_set));
    } else {
        page.bind("set").text("W00L70", result_set_title(data.result_set));
        // ts is the shell's own wall away from a band, which ts,1 shows.
        struct Row {
            const char* name;
            int word;
        };
        constexpr Row kRows[] = {{"Ds", uxr::kDs},
                                 {"Dc", uxr::kDc},
                                 {"ts", uxr::kShellThkMain},
                                 {"tc", uxr::kChannelThk},
                                 {"ts,1", uxr::kBandThk}};
        for (const Row& r : kRows) {
            page.bind(r.name);
            if (r.word == uxr::kBandThk && data.band_dashes && !(w(uxr::kBandThk) > 0.0f)) page.dash();
            else length(page, w(r.word));
        }
    }
    page.bind("A");
    length(page, data.outside_diameter);
    page.bind("C");
    length_or_dash(page, w(uxr::kBoltCircle));
    const char* key = data.both_conditions ? (data.division_2 ? "B_RL0002" : "B_MB0104")
                                           : (data.division_2 ? "B_MB0053" : "B_MB0105");
    page.show(destination, key);
}

void fixed_tubes_page(FramePage& page, std::string_view destination, const FixedTubesPage& data) {
    uhx_tubes_joint_rows(page, data.rho_code, data.rigidity_shown, data.governing_ps, data.governing_pt);
    page.show(destination, data.division_2 ? "B_RL0003" : "B_MB0050");
}

void fixed_attachment_page(FramePage& page, std::string_view destination, std::string_view sketch) {
    page.bind("sketch").text("C00L04", sketch);
    const std::pair<const char*, float> dimensions[] = {{"a", ZARR16(cmw::kWeldA)},
                                                        {"b", ZARR16(cmw::kWeldB)},
                                                        {"c", ZARR16(cmw::kWeldC)},
                                                        {"leg", ZDIMI(cmw::kWeldLeg)}};
    for (const auto& [name, dimension] : dimensions) page.bind(name).value_unit("E00A8200", dimension, "D00L01");
    page.show(destination, "B_MB0145");
}

void two_diameter_applicability_page(FramePage& page, std::string_view destination, bool division_2,
                                     float cone_angle) {
    // The large inside diameter is at most this multiple of the small one.
    constexpr float kDiameterRatioLimit = 2.17f;
    const float small = TWO_DIAMETER_SHELL(tds::kLimitSmallInside);
    const float large = TWO_DIAMETER_SHELL(tds::kLimitLargeInside);
    page.bind("alpha").value("E00L8800", cone_angle);
    // A shell without a small diameter has no ratio to show.
    page.bind("La/Ds").value("E00L8800", small > 0.0f ? ZDIMA(comp::kKettleReducer) / small : 0.0f);
    page.bind("Dl").value_unit("E00A8100", large, "D00L01");
    page.bind("limit").value_unit("E00A8100", kDiameterRatioLimit * small, "D00L01");
    if (TWO_DIAMETER_SHELL(tds::kWithinLimits) != 0.0f) {
        page.bind("shell").text("W00L45", formula_text("meets the conditions of applicability", "EQUATION00564", 45));
        page.bind("rules").text("W00L15", formula_text("can be used", "EQUATION00565", 15));
    } else {
        page.bind("shell").text("W00L45",
                                formula_text("does not meet the conditions of applicability", "EQUATION00562", 45));
        page.bind("rules").text("W00L15", formula_text("can not be used", "EQUATION00563", 15));
    }
    page.show(destination, division_2 ? "B_MA0153" : "B_MA0152");
}

bool fixed_applicability_pages(const FixedApplicability& data) {
    // The range of mu* the charts cover (VIII-1 UHX-11, VIII-2 4.18).
    constexpr float kLigamentLow = 0.1f;
    constexpr float kLigamentHigh = 0.6f;
    FramePage page;
    if (data.attachment) {
        data.page_step();
        fixed_attachment_page(page, data.destination, data.sketch);
    }
    if (data.own_pages) data.own_pages(page);
    const bool two_diameters = EXCHANGER_TYPE() == 1.0f && ZTYP(comp::kShell) == 60.0f;
    if (two_diameters) {
        data.page_step();
        two_diameter_applicability_page(page, data.destination, data.division_2, data.cone_angle);
    }
    const float mu_star = COMPONENT_WORKAREA(uxr::kMuStar);
    if (mu_star > 0.0f && (mu_star > kLigamentHigh || mu_star < kLigamentLow))
        frame_message(data.tubesheet, msg::kLigamentOutsideRange, msg::kWarning, mu_star, 0.0f);
    return two_diameters;
}

void fixed_title_pages(std::string_view destination, const FixedTitlePage& data) {
    if (RTF_FLAG <= 0) return;
    FramePage page;
    page.bind("heading").text("W00L24", data.heading);
    page.bind("letter").text("W00L01", data.letter);
    if (data.division_2) page.bind("paragraph").text("W00L06", data.paragraph);
    page.bind("case").value("E00L0000", data.governing_case);
    page.show(destination, data.division_2 ? "B_IM0004" : "B_IM0001");
    const char letter = data.letter.empty() ? ' ' : data.letter.front();
    if (letter < 'a' || letter > 'd') return;
    const std::string sketch = std::string("B_IM001") + static_cast<char>('0' + (letter - 'a'));
    B_FORM(destination, sketch, PAGE_STREAM, PAGE_LINE.view(), FORM_REPLY);
}

namespace {

// The check a message number tells, as the rating page names it.
std::string_view check_name(std::int64_t message) {
    switch (message) {
        case msg::kTubesheetBendingAbove: return "tubesheet bending";
        case msg::kTubesheetShearStressAbove: return "tubesheet shear";
        case msg::kTubeStressAbove: return "tube stress";
        case msg::kTubeBucklingAbove:
        case msg::kTubeBucklingUncorrodedAbove: return "tube buckling";
        case msg::kShellMembraneAbove: return "shell membrane";
        case msg::kShellCompressionAbove: return "shell compression";
        case msg::kChannelTotalStressAbove: return "channel at the joint";
        case msg::kUhxShellAboveAllowable:
        case msg::kShellStressAboveAllowable: return "shell at the joint";
        case msg::kTubeJointLoadAboveFirstAllowable:
        case msg::kTubeJointLoadAboveSecondAllowable: return "tube-joint load";
        case msg::kExpansionOutsideRange:
        case msg::kExpansionRangeEmpty: return "expansion range";
        default: return "-";
    }
}

// "6, uncorroded"; "-" without a case.
std::string case_text(std::int64_t load_case, std::int64_t condition) {
    if (load_case <= 0) return "-";
    return std::to_string(load_case) + (condition == 2 ? ", uncorroded" : ", corroded");
}

// The cases of a mask as runs: "1-8, 10".
std::string cases_text(std::int64_t cases, std::int64_t conditions) {
    std::string text;
    for (int c = 1; c <= kUhxCases; ++c) {
        if ((cases >> (c - 1) & 1) == 0) continue;
        int last = c;
        while (last < kUhxCases && (cases >> last & 1) != 0) ++last;
        if (!text.empty()) text += ", ";
        text += last > c ? std::to_string(c) + "-" + std::to_string(last) : std::to_string(c);
        c = last;
    }
    if (text.empty()) return "-";
    if (conditions == 3) return text + ", corroded and uncorroded";
    return text + (conditions == 2 ? ", uncorroded" : ", corroded");
}

// The field names of one rating's rows: MAWP, failing pressure, check, case.
struct RatingFields {
    const char *mawp, *fail, *check, *in_case;
};

// One side's rating rows; dashes where the side was not rated. A plate
// that fails at every pressure tried holds none; a MAWP held to the design
// pressure is governed by that cap, not by a check.
void rating_rows(FramePage& page, const FixedTubesheetRating& x, const RatingFields& f) {
    const bool rated = x.plate > 0.0f;
    page.bind(f.mawp);
    if (rated && !x.none_passes) page.significant_unit("E00A2300", x.mawp, "D00L28");
    else if (rated) page.text("W00L04", "none");
    else page.dash();
    page.bind(f.fail);
    if (rated && x.failing > 0.0f) page.significant_unit("E00A2300", x.failing, "D00L28");
    else page.dash();
    page.bind(f.check).text("W00L22", !rated ? "-" : x.capped_at_design ? "design pressure (a)" : check_name(x.message));
    page.bind(f.in_case).text("W00L22", rated && !x.capped_at_design ? case_text(x.load_case, x.condition) : "-");
}

}  // namespace

bool fixed_rating_shown(std::int64_t side) {
    if (side < 1 || side > 2) return false;
    const auto& r = FIXED_TUBESHEET_RATING.side[side - 1];
    return r[0].plate > 0.0f || r[1].plate > 0.0f;
}

void fixed_rating_page(FramePage& page, std::string_view destination, std::int64_t side) {
    if (!fixed_rating_shown(side)) return;
    const FixedTubesheetRating(&r)[2] = FIXED_TUBESHEET_RATING.side[side - 1];
    page.bind("plate");
    length(page, r[0].plate > 0.0f ? r[0].plate : r[1].plate);
    const char* design[] = {"ps", "pt"};
    const char* mawp[] = {"mawp-s", "mawp-t"};
    const char* fail[] = {"fail-s", "fail-t"};
    const char* check[] = {"check-s", "check-t"};
    const char* in_case[] = {"case-s", "case-t"};
    // Pressures to three significant figures at least: a rating of 0.136
    // kgf/mm2 is not shown as 0.1.
    bool held[2] = {false, false};
    std::int64_t cases = 0, conditions = 0;
    for (int p = 0; p < 2; ++p) {
        const FixedTubesheetRating& x = r[p];
        const bool rated = x.plate > 0.0f;
        page.bind(design[p]);
        if (rated) page.significant_unit("E00A2300", x.design, "D00L28");
        else page.dash();
        rating_rows(page, x, {mawp[p], fail[p], check[p], in_case[p]});
        held[p] = rated && x.capped_at_design;
        cases |= x.cases;
        conditions |= x.conditions;
    }
    // Rows 9-13 hold the user's further load cases; without them they were
    // run with no load and the report prints no such case.
    constexpr int kShownCaseRows = 8;
    if (!further_user_cases_given()) cases &= (std::int64_t{1} << kShownCaseRows) - 1;
    page.bind("cases").text("W00L45", cases_text(cases, conditions));
    // Why a MAWP is held to its design pressure: the shell expansion joint's
    // stresses were checked there (only the shell side is held).
    const FixedTubesheetRating(&t)[2] = FIXED_TUBESHEET_RATING.new_at_test[side - 1];
    std::string_view note = " ";
    if (held[0] || held[1] || t[0].capped_at_design || t[1].capped_at_design) note = "(a) the shell expansion joint's stresses were checked at this pressure";
    page.bind("note").text("W00L78", note);
    // The MAP, new at the test temperature, found by the same search.
    rating_rows(page, t[0], {"map-s", "map-fail-s", "map-check-s", "map-case-s"});
    rating_rows(page, t[1], {"map-t", "map-fail-t", "map-check-t", "map-case-t"});
    page.show(destination, "B_MB0187");
}
