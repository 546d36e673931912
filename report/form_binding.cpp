#include "report/form_binding.h"

#include <algorithm>
#include <bit>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

// The list text of form `key` in the table; nullptr when its template lists
// no fields.
const char* listed_fields(std::string_view key) {
    for (const FieldTableEntry& entry : kFieldTable) {
        if (entry.key == nullptr) break;
        if (key == entry.key) return entry.list;
    }
    return nullptr;
}

// A list expanded, its names views into the table's text; nullopt when it has
// a problem (the form converter refuses such a list, and the form then counts
// as listing none).
std::optional<FormFieldNames> expanded(const char* list) {
    std::string problem;
    FormFieldNames names = form_fields::expand_list<std::string_view>(list, problem);
    if (!problem.empty()) return std::nullopt;
    return names;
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

const FormFieldNames* form_field_names(std::string_view key) {
    // Each form's list is expanded when the form is first asked for and kept
    // for the process (the lists are the installed templates', the same for
    // every run): a run shows a few of the forms, so the others' names are
    // never made.
    static std::map<std::string, std::optional<FormFieldNames>, std::less<>> lists;
    auto found = lists.find(key);
    if (found == lists.end()) {
        const char* list = listed_fields(key);
        found = lists.emplace(std::string(key), list == nullptr ? std::nullopt : expanded(list)).first;
    }
    return found->second ? &*found->second : nullptr;
}

int forms_with_field_lists() {
    int listed = 0;
    for (const FieldTableEntry& entry : kFieldTable) {
        if (entry.key == nullptr) break;
        if (expanded(entry.list)) ++listed;
    }
    return listed;
}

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

// The separators in `text`, sixteen characters at a time where it can.
std::size_t separators_in(std::string_view text) {
    std::size_t count = 0;
    std::size_t at = 0;
#ifdef __SSE2__
    const __m128i separator = _mm_set1_epi8(kStreamSeparator);
    for (; at + 16 <= text.size(); at += 16) {
        const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at));
        count += static_cast<std::size_t>(
            std::popcount(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chars, separator)))));
    }
#endif
    for (; at < text.size(); ++at) count += text[at] == kStreamSeparator ? 1 : 0;
    return count;
}

}  // namespace

void StreamBindings::bind(std::string_view name, bool started) {
    if (!started) {
        scanned_.clear();
        scanned_fields_ = 0;
    } else {
        // The fields composed so far: the separators before the end mark,
        // counted on from the last bind while the stream it counted is
        // still the start of this one.
        const std::string_view stream = PAGE_STREAM.view();
        if (stream.substr(0, scanned_.size()) != scanned_) {
            scanned_.clear();
            scanned_fields_ = 0;
        }
        // Room for the whole stream at once: the copy grows with every bind.
        if (scanned_.capacity() < stream.size()) scanned_.reserve(stream.size());
        const std::size_t from = scanned_.size();
        const std::size_t end = std::min(stream.find(kStreamEnd, from), stream.size());
        const std::string_view added = stream.substr(from, end - from);
        scanned_fields_ += separators_in(added);
        scanned_ += added;
    }
    if (bindings_.empty()) {
        bindings_.reserve(64);
        names_.reserve(1024);
    }
    bindings_.push_back({names_.size(), name.size(), scanned_fields_});
    names_ += name;
}

namespace {

// A form's marks by name, worked out once per form: its list read as
// numbered names, so a page's binding is matched by counting.
struct FormIndex {
    const FormFieldNames* names = nullptr;
    std::unordered_map<std::string_view, std::size_t> id;  // name -> its number
    std::vector<std::size_t> mark_name;                    // each mark's name number
    std::vector<std::size_t> marks;                        // each name's count of marks
    std::vector<std::size_t> after_last;                   // each name's last mark, plus 1
};

const FormIndex* form_index(std::string_view key) {
    static std::map<std::string, FormIndex, std::less<>> indexes;
    const auto found = indexes.find(key);
    if (found != indexes.end()) return found->second.names == nullptr ? nullptr : &found->second;
    FormIndex& index = indexes[std::string(key)];
    index.names = form_field_names(key);
    if (index.names == nullptr) return nullptr;
    for (const std::string_view name : *index.names) {
        const auto [at, added] = index.id.emplace(name, index.marks.size());
        if (added) {
            index.marks.push_back(0);
            index.after_last.push_back(0);
        }
        ++index.marks[at->second];
        index.after_last[at->second] = index.mark_name.size() + 1;
        index.mark_name.push_back(at->second);
    }
    return &index;
}

// The fields of a stream up to its end mark, as views into it.
void stream_field_views(std::string_view stream, std::vector<std::string_view>& fields) {
    fields.clear();
    const std::size_t end = std::min(stream.find(kStreamEnd), stream.size());
    std::size_t from = 0;
    for (std::size_t at = stream.find(kStreamSeparator); at < end; at = stream.find(kStreamSeparator, from)) {
        fields.push_back(stream.substr(from, at - from));
        from = at + 1;
    }
}

}  // namespace

void StreamBindings::order_fields(std::string_view key, bool started) {
    // The working lists are kept from page to page, so a page allocates
    // nothing once the largest form has been shown.
    static std::vector<std::string_view> composed, by_name;
    static std::vector<std::size_t> ids, counts, marks, next;
    static std::string stream;
    composed.clear();
    if (started) stream_field_views(PAGE_STREAM.view(), composed);
    if (bindings_.front().first > 0) report_binding_fault(key, "fields composed before the first bind");
    // Each bind's fields: from its first up to the next bind's first.
    const auto fields_of = [&](std::size_t b) {
        const std::size_t end = std::min(b + 1 < bindings_.size() ? bindings_[b + 1].first : composed.size(),
                                         composed.size());
        return std::pair{bindings_[b].first, std::max(end, bindings_[b].first)};
    };
    const bool ends_early = ends_early_;
    ends_early_ = false;
    const FormIndex* index = form_index(key);
    if (index == nullptr) {
        bindings_.clear();
        names_.clear();
        // Without the form's list the page stays as composed.
        report_binding_fault(key, "the form lists no field names");
        return;
    }
    // A binding that matches its form, told by counts alone: each name bound
    // in the form, and bound to as many fields as the form (or the lead of it
    // that a stream ending early fills) has marks of that name.
    const std::size_t names = index->marks.size();
    ids.assign(bindings_.size(), names);
    counts.assign(names, 0);
    bool matches = true;
    std::size_t leading = ends_early ? 0 : index->mark_name.size();
    for (std::size_t b = 0; b < bindings_.size() && matches; ++b) {
        const auto [first, end] = fields_of(b);
        if (first == end) continue;
        const auto found = index->id.find(name_of(bindings_[b]));
        if (found == index->id.end()) {
            matches = false;
            break;
        }
        ids[b] = found->second;
        counts[found->second] += end - first;
        if (ends_early) leading = std::max(leading, index->after_last[found->second]);
    }
    if (matches) {
        marks.assign(index->marks.begin(), index->marks.end());
        if (ends_early) {
            std::fill(marks.begin(), marks.end(), 0);
            for (std::size_t k = 0; k < leading; ++k) ++marks[index->mark_name[k]];
        }
        matches = marks == counts;
    }
    stream.clear();
    if (matches) {
        // The fields of each name in the order bound, then each mark the next
        // of its name.
        next.assign(names + 1, 0);
        for (std::size_t n = 0; n < names; ++n) next[n + 1] = next[n] + counts[n];
        by_name.assign(next[names], std::string_view());
        for (std::size_t b = 0; b < bindings_.size(); ++b) {
            const auto [first, end] = fields_of(b);
            for (std::size_t f = first; f < end; ++f) by_name[next[ids[b]]++] = composed[f];
        }
        for (std::size_t n = names; n > 0; --n) next[n] = next[n - 1];
        next[0] = 0;
        std::size_t length = 1;
        for (const std::string_view field : by_name) length += field.size() + 1;
        stream.reserve(length);
        for (std::size_t k = 0; k < leading; ++k) {
            stream += by_name[next[index->mark_name[k]]++];
            stream += kStreamSeparator;
        }
    } else {
        std::vector<NamedField> bound;
        for (std::size_t b = 0; b < bindings_.size(); ++b) {
            const auto [first, end] = fields_of(b);
            for (std::size_t f = first; f < end; ++f)
                bound.push_back({std::string(name_of(bindings_[b])), std::string(composed[f])});
        }
        // A stream that ends early holds the form's leading marks only.
        std::vector<std::string> lead(index->names->begin(), index->names->end());
        if (ends_early) {
            std::size_t last = 0;
            for (std::size_t k = 0; k < lead.size(); ++k)
                for (const NamedField& field : bound)
                    if (field.name == lead[k]) last = k + 1;
            lead.resize(last);
        }
        std::vector<std::string> faults;
        for (const std::string& field : fields_in_form_order(lead, bound, faults)) {
            stream += field;
            stream += kStreamSeparator;
        }
        for (const std::string& fault : faults) report_binding_fault(key, fault);
    }
    bindings_.clear();
    names_.clear();
    stream += kStreamEnd;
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
