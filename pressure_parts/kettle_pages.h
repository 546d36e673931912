// The data stream of one kettle junction page: items added one after the
// other (the first starts a fresh stream), each under the name of the form
// field it fills (bind), then the page shown in the order of the form's marks.
#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

#include "common/fixed_text.h"
#include "report/form_binding.h"

class KettlePage {
public:
    void title(const FixedText<24>& text);
    void value(const char* code, float v);                     // a number of its own
    void value_unit(const char* code, float v, const char* label);  // "751.00 mm"
    void unit(const char* label);
    // Names the form field the next items go to (StreamBindings::bind).
    KettlePage& bind(std::string_view name) {
        bindings_.bind(name, started_);
        return *this;
    }
    // Values each under its name: numbers of their own (`code`), or with
    // the unit label `label` in the same field.
    using NamedValues = std::initializer_list<std::pair<const char*, float>>;
    void values(const char* code, NamedValues named);
    void values_unit(const char* code, const char* label, NamedValues named);
    void show(const FixedText<3>& action, const char* key);

private:
    const char* control();
    bool started_ = false;
    StreamBindings bindings_;
};
