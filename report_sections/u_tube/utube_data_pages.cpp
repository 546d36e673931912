#include "report_sections/u_tube/utube_data_pages.h"

#include <cmath>
#include <string>
#include <utility>

#include "common/raw_input.h"
#include "common/report_data.h"
#include "common/utube_data.h"
#include "report/form_pages.h"
#include "report_sections/frame/page_frame.h"
#include "tubesheets/asme/utube_rating.h"

namespace {

float u(int word) { return UTUBE_DATA(word); }
// A pair's value of condition c (1 corroded, 2 uncorroded).
float pair(int first, std::int64_t c) { return UTUBE_DATA(first + c - 1); }

// The note of a design for the pressure difference: B_BVOS row 33.
constexpr std::int64_t kDifferentialNote = 33;
constexpr std::int64_t kBvosRow = 80;  // B_BVOS rows are 80 characters
// The names of the result sets when both are printed: B_BVOS row 60 +
// the set.
constexpr std::int64_t kResultSetTitle = 60;

std::string_view bvos_row(std::int64_t row, std::int64_t width) { return bvos_at(kBvosRow * (row - 1), width); }

// A length and its unit, or "-" when it is not above 0.
void length_or_dash(FramePage& page, float v) {
    if (v > 0.0f) page.value_unit("E00A8200", v, "D00L01");
    else page.dash();
}
void length(FramePage& page, float v) { page.value_unit("E00A8200", v, "D00L01"); }
// A force and its unit, or "-" when it is not above 0.
void force_or_dash(FramePage& page, float v) {
    if (v > 0.0f) page.value_unit("E00A0000", v, "D00L33");
    else page.dash();
}

}  // namespace

void utube_design_data_page(std::string_view destination, const UtubeDesignDataPage& data) {
    FramePage page;
    page.bind("name").text("W00L24", data.component_name);
    if (data.division_2) page.bind("code-title").text("W00L24", data.code_title);
    page.bind("letter").text(data.division_2 ? "W00L01" : "W00L03", data.letter);
    if (data.division_2) page.bind("governing-case").value("E00L2300", data.governing_case);
    page.bind("tubesheet").text("W00L65", data.tubesheet);
    page.bind("tube").text("W00L60", data.tube);
    page.bind("shell").text("W00L60", data.shell);
    page.bind("channel").text("W00L60", data.channel);
    page.bind("note");
    if (data.differential) page.text("W00L70", bvos_row(kDifferentialNote, 70));
    else page.text("W00L01", " ");
    page.bind("p-unit").label("D00L48");
    page.bind("Ps-mark").text("W00L01", data.marks[0]);
    page.bind("Ps").value("E00L2300", u(utd::kPsMax));
    page.bind("Pt-mark").text("W00L01", data.marks[1]);
    page.bind("Pt").value("E00L2300", u(utd::kPtMax));
    page.bind("spare").text("W00L01", " ");
    page.bind("pmin-unit").label("D00L48");
    const char* names[2][2] = {{"Psmin-mark", "Psmin"}, {"Ptmin-mark", "Ptmin"}};
    for (int side : {0, 1}) {
        const float minimum = u(side == 0 ? utd::kPsMin : utd::kPtMin);
        page.bind(names[side][0]).text("W00L01", minimum < 0.0f ? data.marks[2 + side] : std::string_view(" "));
        page.bind(names[side][1]);
        if (minimum < 0.0f) page.value("E00L2300", minimum);
        else page.dash();
    }
    // Shell side, tube side, the tubesheet, and the tubes' own design
    // temperature.
    page.bind("T-unit").label("D00L11");
    page.bind("Ts").value("E00L1100", u(utd::kTs));
    page.bind("Tc").value("E00L1100", u(utd::kTc));
    page.bind("T").value("E00L1100", u(utd::kTubesheetTemperature));
    page.bind("Tt").value("E00L1100", u(utd::kTubeTemperature));
    // Stresses to the decimals the later pages give them (137.9, not
    // 137.895 here and 137.9 there).
    const std::string_view stress_code = data.division_2 ? "E00A0300" : "E00A0200";
    struct Item {
        const char* name;
        int word;
        bool stress;
    };
    constexpr Item kItems[] = {{"S", utd::kS, true},      {"St", utd::kSt, true},      {"Ss", utd::kSs, true},
                               {"Sc", utd::kSc, true},    {"Sys", utd::kSyS, true},    {"Syc", utd::kSyC, true},
                               {"E", utd::kE, false},     {"Et", utd::kEt, false},     {"StT", utd::kStAtT, true},
                               {"EtT", utd::kEtAtT, false}, {"Es", utd::kEs, false},   {"Ec", utd::kEc, false}};
    for (const Item& item : kItems)
        page.bind(item.name).value_unit(item.stress ? stress_code : "E00A0000",
                                         item.stress ? u(item.word) : printed_modulus(u(item.word)), "D00L48");
    page.bind("nus").value("E00L2300", u(utd::kNuS));
    page.bind("nuc").value("E00L2300", u(utd::kNuC));
    page.show(destination, data.division_2 ? "B_RL0099" : "B_MB0122");
}

void utube_corroded_dimensions_page(std::string_view destination, bool division_2) {
    FramePage page;
    page.bind("Ds");
    length(page, pair(utd::kDs, 1));
    page.bind("Dc");
    length(page, pair(utd::kDc, 1));
    page.bind("ts");
    length(page, pair(utd::kTsPair, 1));
    page.bind("tc");
    length(page, pair(utd::kTcPair, 1));
    page.show(destination, division_2 ? "B_RL0100" : "B_MB0015");
}

namespace {

std::string check_name(int check);
std::string case_name(const WorstCase& w);

// The check that sets the required thickness, with its load case.
std::string required_by_text(const UtubeMawps& r) {
    if (!r.rated || !(r.required > 0.0f)) return "bending";
    const UtubeCheck& c = r.required_by;
    std::string text = check_name(c.check);
    if (c.worst.found()) text += ", case " + case_name(c.worst);
    return text;
}

}  // namespace

void utube_dimensions_page(std::string_view destination, bool division_2, std::int64_t selector,
                           float shell_band_length) {
    FramePage page;
    page.bind("result-set");
    if (RAW_INPUT(in::kBothResultSets) == 2.0f) page.text("W00L80", bvos_row(kResultSetTitle + selector, 80));
    else page.text("W00L01", " ");
    struct Row {
        const char* name;
        int first;
    };
    constexpr Row kRows[] = {{"Ds", utd::kDs}, {"Dc", utd::kDc}, {"ts", utd::kTsPair},
                             {"tc", utd::kTcPair}, {"h", utd::kThicknessUsed}};
    for (const Row& row : kRows) {
        page.bind(row.name);
        for (int c : {1, 2}) length(page, pair(row.first, c));
    }
    // The required thickness is the least plate at which every check passes
    // (the plate the rating sought), corroded and new; where none was sought,
    // the bending thickness of each condition.
    const UtubeMawps& r = UTUBE_MAWPS;
    page.bind("treq");
    if (r.rated && r.required > 0.0f) {
        length(page, r.required - r.allowances);
        length(page, r.required);
    } else {
        for (int c : {1, 2}) length(page, pair(utd::kLargestBend, c));
    }
    page.bind("treq-by").text("W00L45", required_by_text(r));
    // The band thickness shows only where the shell has a band.
    const bool band = u(utd::kShellBand) > 0.0f;
    page.bind("ts1");
    for (int c : {1, 2}) length_or_dash(page, band ? pair(utd::kShellBandPair, c) : 0.0f);
    page.bind("ls-min");
    length_or_dash(page, shell_band_length);
    page.bind("lc-min");
    length_or_dash(page, u(utd::kChannelLengthRounded));
    page.show(destination, division_2 ? "B_RL0101" : "B_MB0123");
}

void utube_tube_fields(FramePage& page, const UtubeTubeFields& fields) {
    const float dt = u(utd::kDt), d_o = u(utd::kDo);
    length(page.bind("dt"), dt);
    length(page.bind("tt"), u(utd::kTt));
    page.bind("Nt").value("E00L0000", u(utd::kTubeCount));
    length(page.bind("p"), u(utd::kPitch));
    length(page.bind("Do"), d_o);
    length(page.bind("ro"), (d_o - dt) / 2.0f);
    page.bind("rho").value("E00L3300", pair(utd::kRhoPair, fields.condition));
    length(page.bind("ltx"), pair(utd::kExpandedLengthPair, fields.condition));
    // A side integral with the tubesheet has no gasket: "-".
    length_or_dash(page.bind("Gs"), u(utd::kGs));
    length_or_dash(page.bind("Gc"), u(utd::kGc));
    // UL, the pass-lane width AL is built on; "-" with one pass. The lane
    // area AL = UL LL takes the lane's length LL as the outer tube limit
    // diameter Do, as the label says.
    length_or_dash(page.bind("UL"), u(utd::kLaneWidth));
    if (fields.division_2)
        length_or_dash(page.bind("LL"), u(utd::kLaneWidth) > 0.0f ? d_o : 0.0f);
    else
        length(page.bind("G"), u(utd::kLargerGasket));
    constexpr std::pair<const char*, int> kAllowances[] = {
        {"ct", utd::kCtTubesheet}, {"hgt", utd::kHgt}, {"cs", utd::kCsTubesheet}, {"hgs", utd::kHgs}};
    for (const auto& [name, word] : kAllowances) length(page.bind(name), u(word));
    length_or_dash(page.bind("tube-corrosion"), RAW_INPUT(in::kTubeCorrosionAllowance));
    page.bind("h'g-formula").text("W00L28", fields.groove_text);
    length(page.bind("h'g"), u(utd::kHgPrime));
    length_or_dash(page.bind("C"), u(utd::kBoltCircle));
    force_or_dash(page.bind("W*"), u(utd::kLargestW));
    page.bind("shell-load-name").text("W00L14", fields.bolt_texts[0]);
    force_or_dash(page.bind("shell-load"), u(utd::kO));
    page.bind("channel-load-name").text("W00L14", fields.bolt_texts[1]);
    force_or_dash(page.bind("channel-load"), u(utd::kN));
}

std::string utube_groove_formula(float hgt, float hgs, bool clad) {
    struct Row {
        const char *text, *key;
    };
    // Both grooves; the tube side only; the shell side only; any other.
    static constexpr Row kBare[4] = {{"MAX[(hgt-ct)+(hgs-cs),(0)]", "EQUATION00173"},
                                     {"MAX[(hgt-ct),(0)]", "EQUATION00174"},
                                     {"MAX[(hgs-cs),(0)]", "EQUATION00175"},
                                     {"MAX[(hgt-ct),(0)]", "EQUATION00172"}};
    static constexpr Row kClad[4] = {{"MAX[(hgt-clad)+(hgs-cs),(0)]", "EQUATION00177"},
                                     {"MAX[(hgt-clad),(0)]", "EQUATION00178"},
                                     {"MAX[(hgs-cs),(0)]", "EQUATION00179"},
                                     {"MAX[(hgt-clad),(0)]", "EQUATION00176"}};
    int row = 3;
    if (hgt > 0.0f && hgs > 0.0f) row = 0;
    else if (hgt > 0.0f && hgs == 0.0f) row = 1;
    else if (hgt == 0.0f && hgs > 0.0f) row = 2;
    const Row& r = (clad ? kClad : kBare)[row];
    return formula_text(r.text, r.key, 28);
}

void utube_bolt_load_names(FixedText<14> (&names)[2]) {
    const bool seating_loads = RAW_INPUT(in::kTubesheetFlangeLoadLarger) == 1.0f;
    names[0].assign(seating_loads ? formula_text("Ws", "EQUATION00170", 14)
                                  : formula_text("Wm1s", "EQUATION00168", 14));
    const std::string seating_channel = "Wc";
    names[1].assign(seating_loads ? seating_channel : formula_text("Wm1c", "EQUATION00169", 14));
}

void utube_sketch_page(std::string_view destination, char letter) {
    const char* sketch = letter == 'a'   ? "B_IM0010"
                         : letter == 'b' ? "B_IM0011"
                         : letter == 'd' ? "B_IM0013"
                         : letter == 'e' ? "B_IM0015"
                                         : nullptr;
    if (sketch != nullptr) B_FORM(destination, sketch, PAGE_STREAM, PAGE_LINE.view(), FORM_REPLY);
}

std::int64_t utube_governing_condition() {
    const float two_s = u(utd::kTwoS);
    if (!(two_s > 0.0f)) return 1;
    const bool differential = RAW_INPUT(in::kDifferentialDesign) == 2.0f;
    const int last = RAW_INPUT(in::kTestConditionDesign) == 2.0f ? 2 : 4;
    std::int64_t governing = 1;
    float largest = -1.0f;
    for (int c = 1; c <= kUtubeConditions; ++c)
        for (int k = 1; k <= last; ++k) {
            if (differential && k != 3) continue;
            const float ratio = std::fabs(UTUBE_CASE(utd::kSigma, c, 1, k)) / two_s;
            if (ratio > largest) {
                largest = ratio;
                governing = c;
            }
        }
    return governing;
}

namespace {

// A pressure of the rating and its unit, or "-" when there is none.
void pressure_or_dash(FramePage& page, double p) {
    if (p > 0.0) page.value_unit("E00A1400", static_cast<float>(p), "D00L28");
    else page.dash();
}

std::string check_name(int check) {
    switch (check) {
        case utcheck::kBending: return "bending";
        case utcheck::kShear: return "shear";
        case utcheck::kShell: return "shell stress";
        case utcheck::kChannel: return "channel stress";
        default: return "-";
    }
}

std::string case_name(const WorstCase& w) {
    if (!w.found()) return "-";
    return std::to_string(w.load_case) + (w.condition == 2 ? ", uncorroded" : ", corroded");
}

// A case of the MAP's runs: both conditions are the plate new there.
std::string new_case_name(const WorstCase& w) {
    if (!w.found()) return "-";
    return std::to_string(w.load_case) + ", new";
}

// The value of the failing check and its allowable: a thickness for shear,
// else a stress.
void check_value(FramePage& page, int check, float v) {
    if (!(v > 0.0f)) page.dash();
    else if (check == utcheck::kShear) page.value_unit("E00A8200", v, "D00L01");
    else page.value_unit("E00A0200", v, "D00L28");
}

}  // namespace

bool utube_mawp_page(std::string_view destination, bool flange_loads) {
    const UtubeMawps& r = UTUBE_MAWPS;
    if (!r.rated) return false;
    FramePage page;
    length(page.bind("plate"), r.plate);
    length(page.bind("corroded"), r.plate - r.allowances);
    // Configuration a has no gasketed flange: no flange load to scale.
    page.bind("flange-note");
    if (flange_loads)
        page.text("W00L78", "Flange loads grow with the pressure of their side; gasket seating does not.");
    else
        page.text("W00L01", " ");
    std::string cases = r.differential ? "3 (the pressure difference)" : (r.last_case == 2 ? "1 and 2" : "1 to 4");
    page.bind("cases").text("W00L30", cases);
    const char* sides[2] = {"-s", "-t"};
    for (int s = 0; s < 2; ++s) pressure_or_dash(page.bind(std::string("design") + sides[s]), r.side[s].design);
    for (int s = 0; s < 2; ++s) pressure_or_dash(page.bind(std::string("mawp") + sides[s]), r.side[s].rating.pressure);
    for (int s = 0; s < 2; ++s) pressure_or_dash(page.bind(std::string("map") + sides[s]), r.side[s].cold_new.pressure);
    for (int s = 0; s < 2; ++s) pressure_or_dash(page.bind(std::string("fails") + sides[s]), r.side[s].rating.failing);
    for (int s = 0; s < 2; ++s) page.bind(std::string("check") + sides[s]).text("W00L14", check_name(r.side[s].governing.check));
    for (int s = 0; s < 2; ++s) page.bind(std::string("case") + sides[s]).text("W00L14", case_name(r.side[s].governing.worst));
    for (int s = 0; s < 2; ++s)
        check_value(page.bind(std::string("value") + sides[s]), r.side[s].governing.check, r.side[s].governing.worst.value);
    for (int s = 0; s < 2; ++s)
        check_value(page.bind(std::string("allowable") + sides[s]), r.side[s].governing.check,
                    r.side[s].governing.worst.allowable);
    // The MAP's own search: where it fails and by which check.
    for (int s = 0; s < 2; ++s)
        pressure_or_dash(page.bind(std::string("map-fails") + sides[s]), r.side[s].cold_new.failing);
    for (int s = 0; s < 2; ++s)
        page.bind(std::string("map-check") + sides[s]).text("W00L14", check_name(r.side[s].cold_governing.check));
    for (int s = 0; s < 2; ++s)
        page.bind(std::string("map-case") + sides[s]).text("W00L14", new_case_name(r.side[s].cold_governing.worst));
    page.show(destination, "B_MB0160");
    return true;
}
