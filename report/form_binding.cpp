#include "report/form_binding.h"

#include <map>
#include <utility>

#include "common/report_data.h"
#include "report/form_field_list.h"
#include "report/form_pages.h"
#include "report/text_utilities.h"

namespace {

struct FieldTableEntry {
    const char* key;
    const char* list;
};

constexpr FieldTableEntry kFieldTable[] = {
#include "form_field_table.inc"
    {nullptr, nullptr}};

// The expanded lists, read once: they are the installed templates', the same
// for every run.
const std::map<std::string, std::vector<std::string>, std::less<>>& field_lists() {
    static const auto lists = [] {
        std::map<std::string, std::vector<std::string>, std::less<>> out;
        for (const FieldTableEntry& entry : kFieldTable) {
            if (entry.key == nullptr) break;
            std::string problem;
            std::vector<std::string> names = form_fields::expand_list(entry.list, problem);
            // The form converter refuses a list with a problem; such a form
            // counts as listing none.
            if (problem.empty()) out.emplace(entry.key, std::move(names));
        }
        return out;
    }();
    return lists;
}

BindingFaultObserver& fault_observer() {
    static BindingFaultObserver observer;
    return observer;
}

}  // namespace

std::vector<std::string> fields_in_form_order(const std::vector<std::string>& form_names,
                                              const std::vector<NamedField>& bound,
                                              std::vector<std::string>& faults) {
    faults.clear();
    std::map<std::string, std::vector<const std::string*>, std::less<>> by_name;
    for (const NamedField& field : bound) by_name[field.name].push_back(&field.text);
    std::map<std::string, std::size_t, std::less<>> marks;
    for (const std::string& name : form_names) ++marks[name];
    for (const auto& [name, texts] : by_name) {
        const auto m = marks.find(name);
        if (m == marks.end())
            faults.push_back("\"" + name + "\" is bound, but the form has no field of that name");
        else if (m->second != texts.size())
            faults.push_back("\"" + name + "\" has " + std::to_string(m->second) + " mark(s) and " +
                             std::to_string(texts.size()) + " value(s)");
    }
    for (const auto& [name, count] : marks)
        if (by_name.find(name) == by_name.end()) faults.push_back("\"" + name + "\" of the form is not bound");
    std::map<std::string, std::size_t, std::less<>> next;
    std::vector<std::string> fields;
    fields.reserve(form_names.size());
    for (const std::string& name : form_names) {
        const auto found = by_name.find(name);
        if (found == by_name.end() || found->second.size() != marks[name]) {
            fields.emplace_back(kUnboundField);
            continue;
        }
        fields.push_back(*found->second[next[name]++]);
    }
    return fields;
}

const std::vector<std::string>* form_field_names(std::string_view key) {
    const auto& lists = field_lists();
    const auto found = lists.find(key);
    return found == lists.end() ? nullptr : &found->second;
}

int forms_with_field_lists() { return static_cast<int>(field_lists().size()); }

void set_binding_fault_observer(BindingFaultObserver observer) { fault_observer() = std::move(observer); }

void report_binding_fault(std::string_view key, std::string_view fault) {
    if (fault_observer()) fault_observer()(key, fault);
}

namespace {
std::string& shown_bound() {
    static std::string key;
    return key;
}
}  // namespace

std::string_view form_shown_bound() { return shown_bound(); }
void set_form_shown_bound(std::string_view key) { shown_bound().assign(key); }

namespace {

// The fields of the page stream, up to its end mark.
std::vector<std::string> page_stream_fields() { return stream_fields(PAGE_STREAM.view()); }

}  // namespace

void StreamBindings::bind(std::string_view name, bool started) {
    std::size_t first = 0;
    if (started)
        for (const char ch : PAGE_STREAM.view()) {
            if (ch == kStreamEnd) break;
            if (ch == kStreamSeparator) ++first;
        }
    bindings_.emplace_back(std::string(name), first);
}

void StreamBindings::order_fields(std::string_view key, bool started) {
    const std::vector<std::string> composed = started ? page_stream_fields() : std::vector<std::string>{};
    std::vector<NamedField> bound;
    if (bindings_.front().second > 0) report_binding_fault(key, "fields composed before the first bind");
    for (std::size_t b = 0; b < bindings_.size(); ++b) {
        const std::size_t end = b + 1 < bindings_.size() ? bindings_[b + 1].second : composed.size();
        for (std::size_t f = bindings_[b].second; f < end && f < composed.size(); ++f)
            bound.push_back({bindings_[b].first, composed[f]});
    }
    bindings_.clear();
    const bool ends_early = ends_early_;
    ends_early_ = false;
    const std::vector<std::string>* names = form_field_names(key);
    if (names == nullptr) {
        // Without the form's list the page stays as composed.
        report_binding_fault(key, "the form lists no field names");
        return;
    }
    // A stream that ends early holds the form's leading marks only.
    std::vector<std::string> leading = *names;
    if (ends_early) {
        std::size_t last = 0;
        for (std::size_t k = 0; k < leading.size(); ++k)
            for (const NamedField& field : bound)
                if (field.name == leading[k]) last = k + 1;
        leading.resize(last);
    }
    std::vector<std::string> faults;
    std::string stream;
    for (const std::string& field : fields_in_form_order(leading, bound, faults)) {
        stream += field;
        stream += kStreamSeparator;
    }
    stream += kStreamEnd;
    for (const std::string& fault : faults) report_binding_fault(key, fault);
    PAGE_STREAM.assign(stream);
}

void StreamBindings::show(std::string_view destination, std::string_view key, bool started) {
    const bool bound = !bindings_.empty();
    if (bound) order_fields(key, started);
    else if (const auto* names = form_field_names(key); names != nullptr && !names->empty())
        report_binding_fault(key, "the form lists its fields, but the page binds none");
    if (bound) set_form_shown_bound(key);
    B_FORM(destination, key, PAGE_STREAM, PAGE_LINE.view(), FORM_REPLY);
    set_form_shown_bound("");
}

std::vector<std::string> stream_fields(std::string_view stream) {
    std::vector<std::string> fields;
    std::string field;
    for (const char ch : stream) {
        if (ch == kStreamEnd) break;
        if (ch == kStreamSeparator) {
            fields.push_back(field);
            field.clear();
        } else {
            field.push_back(ch);
        }
    }
    return fields;
}
