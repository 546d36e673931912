#include "pressure_parts/external_pressure_charts.h"

#include <cmath>
#include <string>
#include <vector>

#include "common/component_master.h"
#include "common/io_units.h"
#include "common/prompt_words.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "common/trace_control.h"
#include "services/file_opener.h"
#include "services/file_units.h"
#include "services/message_recorder.h"
#include "services/rounding.h"
#include "materials/listing_fields.h"
#include "materials/material_lookup.h"
#include "materials/material_prompts.h"
#include "materials/material_result.h"
#include "platform/ornith.h"
#include "platform/tessin.h"
#include "pressure_parts/chart_record.h"
#include "report/interpolation.h"
#include "report/line_composer.h"
#include "common/whole_number.h"

namespace cr = chart_record;

namespace {

// The last record read, kept with its number for the next call.
struct ChartCache {
    int number = 0;
    cr::Record record;
    std::int64_t reads = 0;
};
ChartCache CHART_CACHE;
const RunReset reset_chart_cache{[] { CHART_CACHE = {}; }};

constexpr int kYieldChart = 103;
constexpr int kYieldChartFallback = 102;

// Reads record `number` of "B_EXPCHR"; false when the file cannot be opened or
// the record cannot be read (then nothing is kept).
bool read_chart(int number, cr::Record& record) {
    if (CHART_CACHE.number == number) {
        record = CHART_CACHE.record;
        return true;
    }
    const std::int64_t unit = IO_UNITS(io::kShortReads);
    std::int64_t status = 0;
    B_OPENF(1, unit, "B_EXPCHR", "PDA", 1, cr::kRecordBytes, cr::kRecords, "DUDFORZZ", status);
    if (status != 0) return false;
    unsigned char bytes[cr::kRecordBytes];
    const std::int64_t read = read_direct(unit, number, bytes, cr::kRecordBytes);
    std::int64_t closed = 0;
    B_OPENF(2, unit, "B_EXPCHR", "PDA", 1, cr::kRecordBytes, 0, "DUDFORZZ", closed);
    if (read != kIoOk) return false;
    ++CHART_CACHE.reads;
    CHART_CACHE.number = number;
    CHART_CACHE.record = record = cr::decode(bytes);
    return true;
}

// The curves that bracket the selector: i the first whose selector is at
// least it, j the one before (i itself for the first); above the last curve
// both are the last, with message 539.
struct Bracket {
    int i, j;
};
Bracket bracket(const float* selectors, int curves, float selector, std::int64_t material) {
    for (int k = 0; k < curves; ++k)
        if (selectors[k] >= selector) return {k, k == 0 ? 0 : k - 1};
    B_MESSAG(msg::kChartSelectorBeyondCurves, msg::kLimit, 1, 2, 0, static_cast<float>(material), 0.0f, 0.0f, 0.0f);
    const int last = curves > 0 ? curves - 1 : 0;
    return {last, last};
}

// First point of curve k in the packed arrays.
int first_point(const std::int32_t* points, int k) {
    int first = 0;
    for (int n = 0; n < k; ++n) first += points[n];
    return first;
}

// On curve k: y at x (log-log) between the first point at or above x and the
// one before it; the end points outside the curve.
float along_curve(const float* xs, const float* ys, const std::int32_t* points, int k, float x) {
    const int first = first_point(points, k);
    const int count = points[k];
    int hi = first + count - 1, lo = hi;
    for (int p = first; p < first + count; ++p)
        if (xs[p] >= x) {
            hi = p;
            lo = p == first ? p : p - 1;
            break;
        }
    float at = x, y = ys[hi];
    // On a printed point its printed value: the log-log interpolation would
    // miss it in the last bit and B, rounded up to 10 psi, by 10 psi.
    if (xs[hi] == x) return y;
    if (lo != hi) B_INTERP(xs[lo], ys[lo], xs[hi], ys[hi], at, y, interp::kLogLog, interp::kYFromX);
    return y;
}

// Between curves j and i: log A linear in the selector.
float log_between(float value_j, float value_i, float t_j, float t_i, float selector) {
    if (value_j <= 0.0f || value_i <= 0.0f || t_i == t_j) return value_i;
    const float f = (selector - t_j) / (t_i - t_j);
    return std::exp(std::log(value_j) + (std::log(value_i) - std::log(value_j)) * f);
}

// Factor A for factor B at the selector; status 1, 3 (B below the left end)
// or 4 (B above a curve's last point: A of that point).
std::int64_t factor_a_for(const cr::Record& r, float selector, float factor_b, float& factor_a,
                          std::int64_t material) {
    factor_a = 0.0f;
    if (factor_b < r.lowest_b) return 3;
    const Bracket k = bracket(r.selector, r.curves, selector, material);
    for (int c : {k.i, k.j}) {
        const int last = first_point(r.points, c) + r.points[c] - 1;
        if (factor_b > r.b[last]) {
            factor_a = r.a[last];
            return 4;
        }
    }
    const float a_i = along_curve(r.b, r.a, r.points, k.i, factor_b);
    const float a_j = along_curve(r.b, r.a, r.points, k.j, factor_b);
    factor_a = log_between(a_j, a_i, r.selector[k.j], r.selector[k.i], selector);
    return 1;
}

void trace_interpolation(float selector, float factor_a, float factor_b, float modulus, int i, int j) {
    if (!detail_trace_on(1, "EPCU")) return;
    const std::string line = " B_EPCINT SELECTOR=" + fixed_field(selector, 10, 1) + " A=" +
                             std::to_string(factor_a) + " B=" + fixed_field(factor_b, 10, 1) +
                             " E=" + fixed_field(modulus, 14, 0) + " CURVES " + integer_field(j + 1, 3) +
                             integer_field(i + 1, 3);
    ornith_console_line(line.c_str());
}

// The material's modulus at `fahrenheit`, psi.
float material_modulus(std::int64_t material, float fahrenheit) {
    float t = UNIT_SYSTEM() >= 2.0f ? (fahrenheit - 32.0f) / 1.8f : fahrenheit;
    B_MATPRP(prop::kModulus, static_cast<float>(material), t, 0.0f, 0.0f);
    float modulus = MATERIAL_RESULT.words(mres::kValue) * 1.0e6f;
    // The look-up answers in the run's stress unit; the charts are in psi.
    if (UNIT_SYSTEM() == 2.0f) modulus *= 145.0378f;
    else if (UNIT_SYSTEM() > 2.0f) modulus *= 1422.334f;
    return modulus;
}

// The input box of the chart option 1: B for factor A, read as the second
// number of the answer. False when the box was not answered.
bool ask_factor_b(std::int64_t material, float factor_a, float& factor_b) {
    float t = 0.0f;
    B_MATPRP(prop::kLongName, static_cast<float>(material), t, 0.0f, 0.0f);
    const FixedText<80> name = MATERIAL_RESULT.text;
    const std::int64_t unit = IO_UNITS(io::kReportOutput);
    compose_line(unit, "5", {{PROMPT_LINE(1), 0}, {"W01L24", 0}, {"No external-pressure chart", 0}, {"B01", 0},
                             {"W00L50", 0}, {name, 0}});
    compose_line(unit, "5", {{PROMPT_LINE(2), 0}, {"W00L40", 0}, {"Factor B for factor A =", 0},
                             {"E00L7700", factor_a}});
    compose_line(unit, "5", {{PROMPT_LINE(3), 0}, {"W01L12", 0}, {"Enter A, B", 0}, {"B01", 0}, {"W00L60", 0},
                             {"(B in", 0}, {"B01", 0}, {"D00L28", 0}});
    for (;;) {
        const std::int64_t result = ask_prompt_box(3);
        if (result == -1) return false;
        if (result != 0) continue;
        float values[2] = {0, 0};
        if (!read_answer_numbers(2, values)) continue;
        factor_b = values[1];
        return true;
    }
}

}  // namespace

std::int64_t chart_file_reads() { return CHART_CACHE.reads; }

void B_EPCINT(const float* a, const float* b, const float* selector_values, const float* moduli,
              const std::int32_t& curves, const std::int32_t* points, const float& lowest_b, const std::int64_t&,
              const float& selector, const float& factor_a, float& factor_b, float& modulus,
              const std::int64_t& material) {
    const Bracket k = bracket(selector_values, curves, selector, material);
    const float t_i = selector_values[k.i], t_j = selector_values[k.j];

    // E: linear in the selector between the two curves.
    modulus = moduli[k.i];
    if (k.i != k.j && t_i != t_j) modulus = moduli[k.j] + (moduli[k.i] - moduli[k.j]) * (selector - t_j) / (t_i - t_j);
    modulus *= 1.0e6f;

    // Left of the curves' left end the caller takes the elastic line.
    const float left_i = along_curve(b, a, points, k.i, lowest_b);
    const float left_j = along_curve(b, a, points, k.j, lowest_b);
    const float left = log_between(left_j, left_i, t_j, t_i, selector);
    if (left >= factor_a) {
        factor_b = 0.0f;
        trace_interpolation(selector, factor_a, factor_b, modulus, k.i, k.j);
        return;
    }
    // B: log-log on each curve, linear in the logarithm of the selector between them.
    const float b_i = along_curve(a, b, points, k.i, factor_a);
    const float b_j = along_curve(a, b, points, k.j, factor_a);
    factor_b = b_i;
    if (k.i != k.j && t_i > 0.0f && t_j > 0.0f && selector > 0.0f && t_i != t_j)
        factor_b = b_j + (b_i - b_j) * (std::log(selector) - std::log(t_j)) / (std::log(t_i) - std::log(t_j));
    trace_interpolation(selector, factor_a, factor_b, modulus, k.i, k.j);
}

void B_EPFACB(const std::int64_t& material, const float& temperature, float& yield_strength, float& factor_a,
              float& factor_b, float& modulus, float* chart, const float& chart_override, std::int64_t& status) {
    const bool reverse = factor_a == 0.0f && factor_b > 0.0f;
    status = 1;
    // 1. The ASME material library answers for its materials.
    if (material < 9000 && !(material >= 2001 && material <= 3999) && ornith_asme_edition_year() != 0) {
        TESSIN_EPCHR(&material, &temperature, &yield_strength, &factor_a, &factor_b, &modulus, chart, &chart_override,
                     &status);
        if (status >= 1 && status <= 4) return;
        status = 1;
    }

    // 2. The chart of the material, or the caller's.
    int code = 0;
    if (material > 0) {
        float t = temperature;
        B_MATPRP(prop::kGeneral, static_cast<float>(material), t, 0.0f, 0.0f);
        code = whole_int(MATERIAL_RESULT.words(18));
    }
    if (chart_override > 0.0f) code = whole_int(chart_override);
    float selector = temperature;
    cr::Record record;
    bool found = false;
    if (cr::record_number(code / 100, code % 100) != 0) {
        // 3. The yield-strength chart holds to 300 F and 30,000-60,000 psi.
        if (code == kYieldChart) {
            if (temperature > 300.0f) {
                code = kYieldChartFallback;
            } else {
                float t = UNIT_SYSTEM() >= 2.0f ? (temperature - 32.0f) / 1.8f : temperature;
                B_MATPRP(prop::kYield, static_cast<float>(material), t, 0.0f, 0.0f);
                yield_strength = MATERIAL_RESULT.words(mres::kValue);
                if (UNIT_SYSTEM() == 2.0f) yield_strength *= 145.0378f;        // N/mm2 -> psi
                else if (UNIT_SYSTEM() > 2.0f) yield_strength *= 1422.334f;    // kgf/mm2 -> psi
                if (yield_strength < 30000.0f || yield_strength > 60000.0f) code = kYieldChartFallback;
                else selector = yield_strength;
            }
        }
        chart[0] = static_cast<float>(code / 100);
        chart[1] = static_cast<float>(code % 100);
        chart[2] = whole_int(DESIGN_CODE()) == 2 ? 2.0f : 1.0f;
        // 4. The record; one that cannot be walked counts as no chart.
        found = read_chart(cr::record_number(code / 100, code % 100), record) && record.curves > 0;
        if (found && !cr::usable(record)) found = false;
    }

    if (found) {
        // 5.
        if (reverse) {
            status = factor_a_for(record, selector, factor_b, factor_a, material);
            const Bracket k = bracket(record.selector, record.curves, selector, material);
            modulus = record.modulus[k.i] * 1.0e6f;
            return;
        }
        B_EPCINT(record.a, record.b, record.selector, record.modulus, record.curves, record.points, record.lowest_b,
                 4, selector, factor_a, factor_b, modulus, material);
    } else {
        // 6. No chart.
        const int mode = whole_int(EXT_CHART_MODE());
        if (reverse || mode == 0) {
            status = reverse ? 2 : 0;
            if (whole_int(DESIGN_CODE()) != 3)
                B_MESSAG(msg::kExternalChartMissing, msg::kLimit, 1, 1, 0, static_cast<float>(code), 0.0f, 0.0f, 0.0f);
            return;
        }
        modulus = material_modulus(material, temperature);
        if (mode == 1 && ask_factor_b(material, factor_a, factor_b)) {
            status = 1;
        } else {
            factor_b = 0.0f;
            status = 0;
            B_MESSAG(msg::kExternalChartMissingModulusUsed, msg::kNote, 0, 0, 0, static_cast<float>(code), 0.0f, 0.0f, 0.0f);
        }
    }
    // 7. B is read to 10 psi.
    if (factor_b > 0.0f) factor_b = B_ROUND(factor_b, 1.0f, 10.0f);
    else if (factor_b < 0.0f) factor_b = 0.0f;
}
