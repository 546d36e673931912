// The texts that name the pass of a Division 2 U-tube page and the values
// its reduced moduli come from (E* = E SQRT(1.5 S / sigma)).
#include "report_sections/u_tube/utube_div2_passes.h"

#include "common/utube_data.h"
#include "report/field_formatter.h"
#include "report/line_composer.h"
#include "report/unit_labels.h"
#include "report_sections/u_tube/utube_div2_words.h"

namespace {

constexpr std::size_t kLineWidth = 79;
constexpr std::int64_t kStressLabel = 28;

// Strips the padding blanks of the formatted field so the value can stand inside a sentence; a
// field of blanks only comes back as it is.
std::string number(std::string_view code, float v) {
    std::string t = format_report_real(code, v, report_unit_mode(), 0);
    const auto first = t.find_first_not_of(' ');
    const auto last = t.find_last_not_of(' ');
    return first == std::string::npos ? t : t.substr(first, last - first + 1);
}
std::string modulus(float v) { return number("E00L0000", printed_modulus(v)); }
std::string stress(float v) { return number("E00L0200", v); }
std::string unit() { return std::string(unit_label_text(kStressLabel, report_unit_mode())); }
// Cuts the end of a longer text without notice, so the words that matter most should come first.
std::string fitted(std::string t) {
    if (t.size() > kLineWidth) t.resize(kLineWidth);
    return t;
}

// What tells the shell from the channel: the modulus words, the allowable
// and the stress a reduction came from, the names.
struct SideNames {
    // Word numbers, not values: modulus and allowable index UTUBE_DATA, while modulus_case,
    // reduced_from and pass are read through ut2_at.
    int modulus, modulus_case, allowable, reduced_from, pass;
    const char *e, *s, *sigma;
};
constexpr SideNames kShellNames{utd::kEs, utd::kEsCase, utd::kSs, utd::kSigmaSReducedFrom, utd::kShellStressPass,
                                "Es", "Ss", "sigma_s"};
constexpr SideNames kChannelNames{utd::kEc, utd::kEcCase, utd::kSc, utd::kSigmaCReducedFrom,
                                  utd::kChannelStressPass, "Ec", "Sc", "sigma_c"};
const SideNames& names(bool shell) { return shell ? kShellNames : kChannelNames; }

// An exact comparison: a side counts as reduced as soon as its modulus of the case differs at all
// from the one given.
bool reduced(const SideNames& n) { return ut2_at(n.modulus_case) != UTUBE_DATA(n.modulus); }
int case_number() { return static_cast<int>(ut2_load_case()); }

}  // namespace

std::string ut2_pass_name(int pass) {
    switch (pass) {
        case 1: return "shell reduced";
        case 2: return "channel reduced";
        case 3: return "both reduced";
        default: return "elastic";
    }
}

// The shell adds 1 and the channel 2, so both give 3; ut2_pass_name and the bit tests of
// ut2_stress_pass_line depend on this numbering.
int ut2_last_pass() { return (reduced(kShellNames) ? 1 : 0) + (reduced(kChannelNames) ? 2 : 0); }

std::string ut2_last_pass_line(bool shell, bool channel) {
    std::string t = "Last pass (" + ut2_pass_name(ut2_last_pass()) + "), loading case " +
                    std::to_string(case_number()) + ":";
    // The comma is set only when Ec follows; with neither side, as for letter d, the line ends at
    // the colon without a unit.
    if (shell) t += " Es " + modulus(ut2_at(utd::kEsCase)) + (channel ? "," : "");
    if (channel) t += " Ec " + modulus(ut2_at(utd::kEcCase));
    if (shell || channel) t += " " + unit();
    return fitted(t);
}

std::string ut2_modulus_line(bool shell) {
    const SideNames& n = names(shell);
    const float given = UTUBE_DATA(n.modulus);
    if (!reduced(n)) return fitted(std::string(n.e) + " = " + modulus(given) + " " + unit() + " as given: not reduced");
    // The result is the analysis's own modulus, not a product formed here. For 206.84 / 217.11 =
    // 0.9527 the root is 0.976, and 191300 x 0.976 gives about 186700.
    return fitted(std::string(n.e) + " = " + modulus(given) + " x SQRT(" + stress(1.5f * UTUBE_DATA(n.allowable)) +
                  " / " + stress(ut2_at(n.reduced_from)) + ") = " + modulus(ut2_at(n.modulus_case)) + " " + unit() +
                  ", SQRT(1.5 " + n.s + " / " + n.sigma + ")");
}

std::string ut2_stress_pass_line(bool shell) {
    const int pass = static_cast<int>(ut2_at(names(shell).pass));
    // A side whose bit is not set takes the modulus given, even if a later pass reduced it: pass 2
    // has bit 1 clear and bit 2 set, so Es is as given and Ec is that of the case.
    const float es = (pass & 1) != 0 ? ut2_at(utd::kEsCase) : UTUBE_DATA(utd::kEs);
    const float ec = (pass & 2) != 0 ? ut2_at(utd::kEcCase) : UTUBE_DATA(utd::kEc);
    return fitted("Pass: " + ut2_pass_name(pass) + " (Es " + modulus(es) + ", Ec " + modulus(ec) + " " + unit() +
                  "); " + (shell ? "ks" : "kc") + " and Mp of that pass");
}

std::string ut2_reduction_operands(bool shell) {
    const SideNames& n = names(shell);
    const float from = ut2_at(n.reduced_from), given = UTUBE_DATA(n.modulus);
    // An empty text makes the caller print a blank field; the negated tests also turn away a NaN.
    if (!(from > 0.0f) || !(given > 0.0f) || !reduced(n)) return {};
    return fitted("  1.5 " + std::string(n.s) + " " + stress(1.5f * UTUBE_DATA(n.allowable)) + ", " + n.sigma + " " +
                  stress(from) + " " + unit() + "; the next pass takes " + n.e + " " +
                  modulus(ut2_at(n.modulus_case)) + " " + unit());
}
