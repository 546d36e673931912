#include "pressure_parts/kettle_pages.h"

#include <cstdint>

#include "common/report_data.h"
#include "report/line_composer.h"

namespace {
constexpr std::int64_t kStreamUnit = 99;
}

const char* KettlePage::control() {
    const char* c = started_ ? "6" : "5";
    started_ = true;
    return c;
}

void KettlePage::title(const FixedText<24>& text) {
    compose_line(kStreamUnit, control(), {{PAGE_STREAM, 0}, {"W00L24", 0}, {text, 0}});
}

void KettlePage::value(const char* code, float v) { compose_line(kStreamUnit, control(), {{PAGE_STREAM, 0}, {code, v}}); }

void KettlePage::value_unit(const char* code, float v, const char* label) {
    compose_line(kStreamUnit, control(), {{PAGE_STREAM, 0}, {code, v}, {label, 0}});
}

void KettlePage::values(const char* code, NamedValues named) {
    for (const auto& [name, v] : named) bind(name).value(code, v);
}

void KettlePage::values_unit(const char* code, const char* label, NamedValues named) {
    for (const auto& [name, v] : named) bind(name).value_unit(code, v, label);
}

void KettlePage::unit(const char* label) { compose_line(kStreamUnit, control(), {{PAGE_STREAM, 0}, {label, 0}}); }

void KettlePage::show(const FixedText<3>& action, const char* key) {
    bindings_.show(action.view(), key, started_);
    started_ = false;
}
