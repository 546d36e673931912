// Binding a page's values to its form's fields by name. A page routine names
// the field each value goes to (FramePage::bind); when the page is shown its
// fields are laid in the order of the form's marks, as the form's template
// lists their names (report/form_field_list.h). So a value lands under its
// own label whatever order the routine composes it in, and a page whose
// bindings do not match its form shows "?" in the fields concerned, never a
// neighbour's value.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// One field of a page composed under a name.
struct NamedField {
    std::string name;
    std::string text;
};

// The mark of a field that has no value of its own: its name was bound to
// fewer or more values than the form has marks of that name.
inline constexpr std::string_view kUnboundField = "?";

// The fields of `bound` in the order of the form's marks `form_names`: each
// mark takes the next field bound to its name. `faults` := one line for each
// name bound but not in the form, each name of the form not bound, and each
// name whose count of fields differs from its count of marks (whose marks
// then all show kUnboundField).
std::vector<std::string> fields_in_form_order(const std::vector<std::string>& form_names,
                                              const std::vector<NamedField>& bound,
                                              std::vector<std::string>& faults);

// The field names of form `key`, one per mark, from its template's list;
// nullptr when the template lists none.
const std::vector<std::string>* form_field_names(std::string_view key);
// The count of forms whose templates list their fields.
int forms_with_field_lists();

// Who hears of a page whose bindings do not match its form (the tests; a
// run's pages show the faults as kUnboundField). An empty function stops it.
using BindingFaultObserver = std::function<void(std::string_view key, std::string_view fault)>;
void set_binding_fault_observer(BindingFaultObserver observer);
void report_binding_fault(std::string_view key, std::string_view fault);

// The key of the form a page bound by name is being shown with, for the
// length of its showing; empty otherwise. Who watches the form pages (the
// tests) tells by it a page that fills a listed form by position without
// going through a bound page.
std::string_view form_shown_bound();
void set_form_shown_bound(std::string_view key);
