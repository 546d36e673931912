// Binding a page's values to its form's fields by name. A page routine names
// the field each value goes to (FramePage::bind); when the page is shown its
// fields are laid in the order of the form's marks, as the form's template
// lists their names (report/form_field_list.h). So a value lands under its
// own label whatever order the routine composes it in, and a page whose
// bindings do not match its form shows "?" in the fields concerned, never a
// neighbour's value.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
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
// The fields of a page stream: the texts between its separators, up to its
// end mark.
std::vector<std::string> stream_fields(std::string_view stream);

std::vector<std::string> fields_in_form_order(const std::vector<std::string>& form_names,
                                              const std::vector<NamedField>& bound,
                                              std::vector<std::string>& faults);

// The field names of form `key`, one per mark, from its template's list;
// nullptr when the template lists none. The names are views into the
// library's table of lists, valid for the process.
using FormFieldNames = std::vector<std::string_view>;
const FormFieldNames* form_field_names(std::string_view key);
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

// The names a page stream's fields are bound to while a writer composes the
// page in PAGE_STREAM, and the showing of the page by them: the page frame
// (FramePage) and the writers below the report sections that compose their
// own streams share it.
class StreamBindings {
public:
    // Names the form field the next items go to: every field composed after
    // it, up to the next bind or the show, fills the next marks of that name.
    // `started`: the stream already holds the page's earlier fields.
    void bind(std::string_view name, bool started);
    // Ends the page's stream after the fields bound so far (the form's later
    // marks receive nothing).
    void end_stream_here() { ends_early_ = true; }
    bool empty() const { return bindings_.empty(); }
    // Hands PAGE_STREAM to the form-page service with `key` (B_FORM): a bound
    // stream in the order of the form's marks, the form's key set as shown
    // bound for the length of the showing; a stream of a form that lists its
    // fields but bound none is reported as a fault. `started` as for bind.
    void show(std::string_view destination, std::string_view key, bool started);

private:
    void order_fields(std::string_view key, bool started);
    bool ends_early_ = false;
    // The names bound, each with the number of the first field it takes; the
    // names' characters one after the other in names_ (a page's binds then
    // allocate nothing each).
    struct Bound {
        std::size_t name_at = 0;
        std::size_t name_size = 0;
        std::size_t first = 0;
    };
    std::string_view name_of(const Bound& bound) const {
        return std::string_view(names_).substr(bound.name_at, bound.name_size);
    }
    std::vector<Bound> bindings_;
    std::string names_;
    // The stream up to its end mark as the last bind found it, and the
    // fields it holds.
    std::string scanned_;
    std::size_t scanned_fields_ = 0;
};
