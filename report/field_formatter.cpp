#include "report/field_formatter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "report/unit_labels.h"
#include "common/whole_number.h"

namespace {

// Half a unit of the last decimal shown, on a scale of 10^7 units of the
// fraction, by decimals 0..9; 8 and 9 round at the fourth decimal. Seven
// decimals, the scale's own last digit, round to nearest (below): cut off,
// an expansion coefficient of 6.7e-6 (held as 6.6999998e-6) would print
// 0.0000066.
constexpr std::int64_t kRoundingAdder[10] = {5000000, 500000, 50000, 5000, 500, 50, 5, 0, 500, 500};
constexpr std::int64_t kFractionScale = 10000000;

// Whole parts beyond this are not held in 64 bits; such values take the
// exponent form whatever their kind.
constexpr double kLargestWhole = 9.2e18;

char code_at(std::string_view code, std::int64_t pos) {
    return pos >= 1 && pos <= static_cast<std::int64_t>(code.size()) ? code[static_cast<std::size_t>(pos - 1)] : ' ';
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::int32_t digit_value(char c) { return is_digit(c) ? c - '0' : 0; }

std::string with_commas(std::uint64_t whole) {
    std::string digits = std::to_string(whole);
    for (std::int64_t pos = static_cast<std::int64_t>(digits.size()) - 3; pos > 0; pos -= 3)
        digits.insert(static_cast<std::size_t>(pos), ",");
    return digits;
}

}  // namespace

std::int32_t code_number(std::string_view code, std::int64_t pos) {
    const char first = code_at(code, pos);
    if (!is_digit(first)) return 0;
    const char second = code_at(code, pos + 1);
    return is_digit(second) ? digit_value(first) * 10 + digit_value(second) : digit_value(first);
}

double printed_modulus(double modulus) {
    if (modulus == 0.0 || !std::isfinite(modulus)) return modulus;
    constexpr int kModulusDigits = 4;
    const double scale = std::pow(10.0, std::floor(std::log10(std::fabs(modulus))) - (kModulusDigits - 1));
    return std::round(modulus / scale) * scale;
}

std::string exponent_form(double value) {
    // "d.dddE+xx" of the magnitude, rounded to nearest, read as 0.dddd E(xx+1).
    char scientific[40];
    std::snprintf(scientific, sizeof scientific, "%.3E", std::fabs(value));
    const char* e = scientific;
    while (*e != '\0' && *e != 'E') ++e;
    if (*e == '\0') return std::string(value < 0 ? "-" : " ") + scientific;
    const long exponent = std::strtol(e + 1, nullptr, 10) + 1;
    std::string out = value < 0 ? "-" : " ";
    out += "0.";
    out += scientific[0];
    out.append(scientific + 2, 3);
    out += exponent < 0 ? "E-" : "E+";
    char digits[24];
    std::snprintf(digits, sizeof digits, "%02ld", std::labs(exponent));
    out += digits;
    return out;
}

std::string inch_fraction(std::int64_t n) {
    if (n < 1) return "";
    if (n > 31) n = 31;
    std::int64_t numerator = n;
    std::int64_t denominator = 32;
    while (numerator % 2 == 0) {
        numerator /= 2;
        denominator /= 2;
    }
    return "-" + std::to_string(numerator) + "/" + std::to_string(denominator);
}

std::string format_hundredths(std::int64_t value) {
    // Widened so that the most negative value has a magnitude.
    const std::uint64_t magnitude =
        value < 0 ? static_cast<std::uint64_t>(-(value + 1)) + 1 : static_cast<std::uint64_t>(value);
    const std::uint64_t whole = magnitude / 100;
    const std::uint64_t cents = magnitude % 100;
    std::string out = value < 0 ? "-" : "";
    if (whole > 0) out += with_commas(whole);
    out += '.';
    out += static_cast<char>('0' + cents / 10);
    out += static_cast<char>('0' + cents % 10);
    return out;
}

std::string format_zero_padded(std::int64_t value, std::int64_t digits) {
    const std::uint64_t magnitude =
        value < 0 ? static_cast<std::uint64_t>(-(value + 1)) + 1 : static_cast<std::uint64_t>(value);
    // The field is as wide as asked: longer numbers keep their last digits.
    std::string text = std::to_string(magnitude);
    const auto width = static_cast<std::size_t>(std::clamp<std::int64_t>(digits, 0, 20));
    if (text.size() > width) text.erase(0, text.size() - width);
    text.insert(0, width - text.size(), '0');
    return value < 0 ? "-" + text : text;
}

namespace {

// A value held in US customary units in the report's units: SI (mode 2) or
// metric (mode 3) by the unit of its conversion code, temperatures (code 11)
// from their zero.
double in_report_units(double value, std::int32_t conversion, std::int32_t unit_mode) {
    double x = value;
    if (conversion != 0 && (unit_mode == 2 || unit_mode == 3)) {
        if (conversion == 11) x -= 32.0;
        const UnitLabel& label = unit_label(conversion);
        x *= static_cast<double>(unit_mode == 2 ? label.factor_si : label.factor_metric);
    }
    return x;
}

// Where a code's decimals may be set for `value`: its value in the report's
// units (`x`, non-zero and finite, below 1.0E8) and the code's digit that sets
// this unit mode's decimals (`position`, 4 or 5: the code's 5th or 6th
// character); false for a code of none of `kinds`, such a value, or a unit
// mode 3 label that fixes its decimals.
bool decimals_place(std::string_view code, double value, std::int32_t unit_mode, std::string_view kinds, double& x,
                    std::size_t& position) {
    if (code.size() < 6 || kinds.find(code_at(code, 1)) == std::string_view::npos) return false;
    const std::int32_t conversion = code_number(code, 7);
    x = in_report_units(value, conversion, unit_mode);
    if (!(std::fabs(x) > 0.0) || std::fabs(x) >= 1.0e8 || !std::isfinite(x)) return false;
    position = unit_mode == 2 ? 5 : 4;
    if (unit_mode == 3) {
        const int rule = unit_label(conversion).metric_decimals;
        if (rule != kMetricSiDigit && rule != kMetricUsDigit) return false;
        position = rule == kMetricSiDigit ? 5 : 4;
    }
    return true;
}

}  // namespace

std::string code_with_significant_digits(std::string_view code, double value, std::int32_t unit_mode,
                                         std::int32_t significant) {
    std::string widened(code);
    double x = 0.0;
    std::size_t position = 0;
    if (!decimals_place(code, value, unit_mode, "EFGHP", x, position)) return widened;
    const std::int32_t decimals = digit_value(widened[position]);
    if (decimals >= 8) return widened;  // up to four decimals already
    const std::int32_t magnitude = whole_int(std::floor(std::log10(std::fabs(x))));
    const std::int32_t needed = std::clamp(significant - 1 - magnitude, 0, 7);
    if (needed > decimals) widened[position] = static_cast<char>('0' + needed);
    return widened;
}

std::string code_keeping_significant_zeros(std::string_view code, double value, std::int32_t unit_mode,
                                           std::int32_t significant) {
    std::string widened = code_with_significant_digits(code, value, unit_mode, significant);
    double x = 0.0;
    std::size_t position = 0;
    if (!decimals_place(widened, value, unit_mode, "E", x, position)) return widened;
    const std::int32_t decimals = digit_value(widened[position]);
    if (decimals >= 8) return widened;
    // The decimals the E text keeps once its trailing zeros are dropped, and
    // those the value rounded at the code's decimals needs for `significant`
    // digits (0.2995 rounds to 0.300: three decimals, not the one of "0.3").
    const std::string text = format_report_real(widened, value, unit_mode, 1);
    const std::size_t point = text.find('.');
    const std::int32_t shown = point == std::string::npos ? 0 : static_cast<std::int32_t>(text.size() - point - 1);
    const double rounded = std::fabs(std::strtod(text.c_str(), nullptr));
    const std::int32_t magnitude = rounded > 0.0 ? whole_int(std::floor(std::log10(rounded))) : 0;
    const std::int32_t needed = std::clamp(significant - 1 - magnitude, 0, 7);
    widened[0] = 'F';
    widened[position] = static_cast<char>('0' + std::min(decimals, std::max(shown, needed)));
    return widened;
}

std::string code_with_fixed_significant_digits(std::string_view code, double value, std::int32_t unit_mode,
                                               std::int32_t significant) {
    std::string fixed(code);
    double x = 0.0;
    std::size_t position = 0;
    if (!decimals_place(code, value, unit_mode, "EF", x, position)) return fixed;
    // The magnitude of the value rounded to its digits: 9.9996 to four is
    // 10.00, two decimals, not the three of 9.999.
    std::int32_t magnitude = whole_int(std::floor(std::log10(std::fabs(x))));
    const double step = std::pow(10.0, magnitude - significant + 1);
    if (std::fabs(std::round(x / step) * step) >= std::pow(10.0, magnitude + 1)) ++magnitude;
    fixed[0] = 'F';
    fixed[position] = static_cast<char>('0' + std::clamp(significant - 1 - magnitude, 0, 7));
    return fixed;
}

std::string code_within_width(std::string_view code, double value, std::int32_t unit_mode, std::int32_t width) {
    std::string fitted(code);
    const char kind = code_at(code, 1);
    if (fitted.size() < 6 || (kind != 'E' && kind != 'F' && kind != 'G' && kind != 'H' && kind != 'P'))
        return fitted;
    const auto fits = [&](const std::string& c) {
        return static_cast<std::int32_t>(format_report_real(c, value, unit_mode, 1).size()) <= width;
    };
    if (fits(fitted)) return fitted;
    const std::int32_t us = std::min(digit_value(fitted[4]), 4), si = std::min(digit_value(fitted[5]), 4);
    for (std::int32_t d = std::max(us, si) - 1; d >= 0; --d) {
        std::string lower = fitted;
        lower[4] = static_cast<char>('0' + std::min(us, d));
        lower[5] = static_cast<char>('0' + std::min(si, d));
        if (fits(lower) || d == 0) return lower;
    }
    return fitted;
}

std::string format_report_real(std::string_view code, double value, std::int32_t unit_mode,
                               std::int32_t fraction_mode) {
    char kind = code_at(code, 1);
    char us_digit = code_at(code, 5);
    const char si_digit = code_at(code, 6);
    const std::int32_t conversion = code_number(code, 7);
    double x = in_report_units(value, conversion, unit_mode);

    if (kind == 'Y') {
        if (unit_mode == 1 && fraction_mode == 2) {
            if (us_digit != '0') us_digit = '4';
        } else {
            kind = 'F';
        }
    }

    // A value that is not a number was not computed (its wall has failed,
    // or its operands are missing): the report shows a dash, never a
    // number it does not have.
    if (!std::isfinite(x)) return "-";
    if (((kind == 'E' || kind == 'F') && std::fabs(x) >= 1.0e8) || std::fabs(x) >= kLargestWhole)
        return exponent_form(x);
    if (kind == 'G') kind = 'E';
    if (kind == 'H') kind = 'F';

    std::int32_t decimals = 0;
    if (unit_mode == 1) {
        decimals = digit_value(us_digit);
    } else if (unit_mode == 2) {
        decimals = digit_value(si_digit);
    } else {
        const int rule = unit_label(conversion).metric_decimals;
        decimals = rule == kMetricSiDigit ? digit_value(si_digit)
                   : rule == kMetricUsDigit ? digit_value(us_digit)
                                            : rule;
    }

    // Whole part and seven fraction digits, rounded at the last decimal shown.
    std::int64_t whole = whole_number(x);
    const double scaled = std::fabs(x - static_cast<double>(whole)) * kFractionScale;
    std::int64_t fraction = decimals == 7 ? static_cast<std::int64_t>(std::llround(scaled))
                                          : whole_number(scaled) + kRoundingAdder[decimals];
    bool carried = false;
    if (fraction >= kFractionScale) {
        whole += x < 0 ? -1 : 1;
        fraction -= kFractionScale;
        carried = true;
    }
    std::string text = (whole == 0 && x < 0) ? "-0" : std::to_string(whole);

    if (kind == 'Y' && x != 0.0 && us_digit != '0') {
        // Nearest 32nd below the value's own fraction. A fraction that the
        // rounding has already carried into the whole part shows none.
        const std::int64_t n =
            carried ? 0 : whole_number((std::fabs(x - std::trunc(x)) + 1.0 / 64.0) * 32.0);
        if (n > 0) {
            const std::string fraction_text = inch_fraction(n);
            if (whole == 0) {
                text = x < 0 ? fraction_text : fraction_text.substr(1);
            } else {
                text += fraction_text;
            }
        }
        return text;
    }
    if (decimals == 0) return text;

    // The seven fraction digits, leading zeros kept.
    char digits[24];
    if (fraction >= 0 && fraction < kFractionScale) {
        std::int64_t rest = fraction;
        for (int k = 6; k >= 0; --k) {
            digits[k] = static_cast<char>('0' + rest % 10);
            rest /= 10;
        }
    } else {
        std::snprintf(digits, sizeof digits, "%07lld", static_cast<long long>(fraction));
    }
    text += '.';
    if (decimals >= 8) {
        text.append(digits, 4);
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') {
            if (decimals == 9) {
                text.pop_back();
            } else {
                text += '0';
            }
        }
        return text;
    }
    text.append(digits, static_cast<std::size_t>(decimals));
    if (kind != 'F' && kind != 'P') {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return text;
}
