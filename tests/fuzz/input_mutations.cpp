/*
 * Edits a comma-separated, sectioned input file held as a list of lines, either by one requested
 * change or by random mutations for fuzzing. parse_input splits text into InputFile::lines, edits
 * work directly on those lines, and InputFile::text joins them again. mutate_randomly draws
 * entries from a weighted table, and each entry changes the file in place using the example files
 * and keywords of a MutationPool. Choices come from the Random passed in, so the same seed,
 * stream, pool and starting file give the same mutations. Positions of sections and arrays are
 * looked up afresh for each edit, because inserting or erasing lines makes earlier indices stale.
 */
#include "input_mutations.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// The quotes are part of the marker, and lines are compared by prefix, so further fields after the
// marker do not matter.
constexpr std::string_view kScalarMarker = "\"[Input-Scalar]\"";
constexpr std::string_view kArrayMarker = "\"[Input-Array]\"";
// The array add_change collects its statements in; the header text written there spells the same
// number and must change with it.
constexpr std::int64_t kChangeArray = 18001;

// Lines [begin, end) of one input section, the marker itself left out; begin
// is 0 when the file has no such section.
struct Section {
    std::size_t begin = 0;
    std::size_t end = 0;
};

// The first line with the marker opens the section and the next marker of whatever kind closes it.
// An empty section has begin equal to end but not 0, so callers test begin == 0 for a missing
// section and compare the two for an empty one.
Section section(const InputFile& f, std::string_view marker) {
    Section s;
    for (std::size_t i = 0; i < f.lines.size(); ++i) {
        if (s.begin == 0 && f.lines[i].starts_with(marker)) {
            s.begin = s.end = i + 1;
        } else if (s.begin != 0) {
            if (is_section_marker(f.lines[i])) break;
            s.end = i + 1;
        }
    }
    return s;
}

// Takes digits only: no sign, blank or decimal point. `out` is written only on success.
bool whole_number_text(std::string_view text, std::int64_t& out) {
    // Eighteen digits stay below 10^18 and so fit std::int64_t, which is why the loop below needs
    // no overflow check.
    if (text.empty() || text.size() > 18) return false;
    std::int64_t v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    out = v;
    return true;
}

// The last two comma-separated fields of `line`.
bool last_two_fields(std::string_view line, std::string_view& first, std::string_view& second) {
    const std::size_t last = line.rfind(',');
    // A comma at position 0 has nothing before it, and last - 1 would wrap around to a search of
    // the whole line.
    if (last == std::string_view::npos || last == 0) return false;
    const std::size_t before = line.rfind(',', last - 1);
    if (before == std::string_view::npos) return false;
    first = line.substr(before + 1, last - before - 1);
    second = line.substr(last + 1);
    return true;
}

// The value goes in twice, as quoted text and as the bare last field: 5 becomes "5","",5. The
// empty quoted field in the middle keeps array_header from taking the record for a header.
std::string element_record(std::string_view value) {
    return "\"" + std::string(value) + "\",\"\"," + std::string(value);
}

// An array of `f` in its array section: the header line and the lines of
// its elements up to the next header (or the end of the section).
struct ArrayLines {
    std::size_t header = 0;
    std::size_t end = 0;
    std::int64_t id = 0;
};

// Arrays come in file order, and an identifier that occurs twice gives two entries. Lines between
// the marker and the first header belong to no array.
std::vector<ArrayLines> arrays_of(const InputFile& f) {
    std::vector<ArrayLines> arrays;
    const Section s = section(f, kArrayMarker);
    for (std::size_t i = s.begin; s.begin != 0 && i < s.end; ++i) {
        std::int64_t id = 0, count = 0;
        if (array_header(f.lines[i], id, count)) {
            // Each array is first assumed to reach the end of the section and is shortened here
            // once the next header turns up.
            if (!arrays.empty()) arrays.back().end = i;
            arrays.push_back({i, s.end, id});
        }
    }
    return arrays;
}

// ---------------------------------------------------------------------------
// Values of the random mutations.

// Far beyond either end of float and of the integer types, at and around
// their limits, nothing, tiny, and the counts that ask for hundreds.
constexpr const char* kExtremes[] = {
    "1E30",        "-1E30",      "3E38",       "-3E38",      "3.4E38",    "1E19",  "-1E19", "1E35",
    "99999999999", "9999999999", "4294967297", "2147483648", "-2147483649", "2147483647", "0", "-1",
    "1E-30",       "-1E-30",     "1E-38",      "65536",      "400",       "1000",  "100000", "1E9",
    "-99999",      "0.0001",     "1E+30",      "-0",         "500",       "-1E9"};
// Texts that are no number; the reader refuses the file.
constexpr const char* kNoNumbers[] = {"NaN", "INF", "-INF", "1E", "--1"};

// Seven significant digits in the shorter of fixed and exponent form; the longest result, such as
// -1.234567e+308, fits the buffer easily.
std::string number_text(double v) {
    char text[40];
    std::snprintf(text, sizeof text, "%.7g", v);
    return text;
}

// After the one_in(40) draw for a text that is no number, kinds 0 to 5 of ten take an extreme, 6
// and 7 a whole number from -10 to 1000, and 8 and 9 scale the original: "2.5" with the factor
// -1000 gives "-2500".
std::string random_value(Random& r, std::string_view original) {
    if (r.one_in(40)) return kNoNumbers[r.below(std::size(kNoNumbers))];
    const std::uint64_t kind = r.below(10);
    if (kind < 6) return kExtremes[r.below(std::size(kExtremes))];
    if (kind < 8) return std::to_string(static_cast<std::int64_t>(r.below(1011)) - 10);
    char* end = nullptr;
    const std::string text(original);
    const double v = std::strtod(text.c_str(), &end);
    // strtod leaves `end` at the start when it could read no number, so there is nothing to scale
    // and a whole number below 100000 is used instead.
    if (end == text.c_str()) return std::to_string(r.below(100000));
    constexpr double kFactors[] = {1000.0, -1.0, 0.001, 100.0, -1000.0, 1.5};
    return number_text(v * kFactors[r.below(std::size(kFactors))]);
}

// Returns f.lines.size() when there is no line at or after `from`; callers must check for that
// before indexing.
std::size_t random_line(Random& r, const InputFile& f, std::size_t from) {
    if (f.lines.size() <= from) return f.lines.size();
    return from + static_cast<std::size_t>(r.below(f.lines.size() - from));
}

// The first line of the file's sections (the title before them is left to
// the byte flips).
std::size_t first_section_line(const InputFile& f) {
    for (std::size_t i = 0; i < f.lines.size(); ++i)
        if (is_section_marker(f.lines[i])) return i;
    return 0;
}

// The pool must hold at least one example, since below(0) is 0 and would index an empty list.
// Nothing keeps the pick from being the example that `f` itself started as.
const InputFile& other_example(const MutationPool& pool, Random& r) {
    return pool.examples[static_cast<std::size_t>(r.below(pool.examples.size()))];
}

// Puts the array `lines` (header first) in place of `f`'s array of the same
// identifier, or at the start of its array section.
void put_array(InputFile& f, std::int64_t id, const std::vector<std::string>& lines) {
    for (const ArrayLines& a : arrays_of(f)) {
        if (a.id != id) continue;
        f.lines.erase(f.lines.begin() + static_cast<std::ptrdiff_t>(a.header),
                      f.lines.begin() + static_cast<std::ptrdiff_t>(a.end));
        f.lines.insert(f.lines.begin() + static_cast<std::ptrdiff_t>(a.header), lines.begin(), lines.end());
        // The remaining entries of arrays_of describe the lines before the edit, so the loop must
        // not go on.
        return;
    }
    const Section s = section(f, kArrayMarker);
    std::size_t at = s.begin;
    if (at == 0) {
        // No array section (dropped by an earlier mutation): one before the
        // results, or at the end.
        at = f.lines.size();
        // The loop does not stop at a match, so the last results marker decides the place.
        for (std::size_t i = 0; i < f.lines.size(); ++i)
            if (f.lines[i].starts_with("\"[Results")) at = i;
        f.lines.insert(f.lines.begin() + static_cast<std::ptrdiff_t>(at), std::string(kArrayMarker) + ",\"\",\"\",\"\",0,0");
        // Steps past the new marker, so that the array lands inside the section instead of before
        // it.
        ++at;
    }
    f.lines.insert(f.lines.begin() + static_cast<std::ptrdiff_t>(at), lines.begin(), lines.end());
}

std::vector<std::string> array_text(const InputFile& f, const ArrayLines& a) {
    return {f.lines.begin() + static_cast<std::ptrdiff_t>(a.header), f.lines.begin() + static_cast<std::ptrdiff_t>(a.end)};
}

// A random array of a random example, or none.
bool pick_array(const MutationPool& pool, Random& r, const InputFile*& from, ArrayLines& a) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        from = &other_example(pool, r);
        const std::vector<ArrayLines> arrays = arrays_of(*from);
        if (arrays.empty()) continue;
        a = arrays[static_cast<std::size_t>(r.below(arrays.size()))];
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// The random mutations: each changes `f` and says what it did, or returns ""
// when it found nothing to change.
using Mutation = std::string (*)(InputFile&, const MutationPool&, Random&);

// The item number and value of a scalar record of `f` picked at random;
// false when `f` has no scalar record or the picked one does not read.
bool random_scalar(const InputFile& f, Random& r, std::int64_t& id, std::string& value) {
    const Section s = section(f, kScalarMarker);
    if (s.begin == 0 || s.end <= s.begin) return false;
    const std::size_t i = s.begin + static_cast<std::size_t>(r.below(s.end - s.begin));
    return scalar_fields(f.lines[i], id, value);
}

// A scalar item the file sets takes an extreme or changed value.
std::string extreme_scalar(InputFile& f, const MutationPool&, Random& r) {
    std::int64_t id = 0;
    std::string value;
    if (!random_scalar(f, r, id, value)) return "";
    const std::string v = random_value(r, value);
    set_item(f, id, v);
    return "item " + std::to_string(id) + " = " + v;
}

// A scalar record of another example, with its value or an extreme one.
std::string transplanted_item(InputFile& f, const MutationPool& pool, Random& r) {
    const InputFile& from = other_example(pool, r);
    std::int64_t id = 0;
    std::string value;
    if (!random_scalar(from, r, id, value)) return "";
    if (r.one_in(3)) value = random_value(r, value);
    set_item(f, id, value);
    return "item " + std::to_string(id) + " = " + value + " (from " + from.name + ")";
}

std::string extreme_element(InputFile& f, const MutationPool&, Random& r) {
    const std::vector<ArrayLines> arrays = arrays_of(f);
    if (arrays.empty()) return "";
    // The reference is into the local vector, so it stays valid while set_element changes `f`.
    const ArrayLines& a = arrays[static_cast<std::size_t>(r.below(arrays.size()))];
    if (a.end <= a.header + 1) return "";
    // Elements count from 1. With the header at 10 and end at 14 there are three elements,
    // below(3) gives 0 to 2, and n is 1 to 3.
    const auto n = static_cast<std::int64_t>(1 + r.below(a.end - a.header - 1));
    const std::string v = random_value(r, "1");
    set_element(f, a.id, n, v);
    return "element " + std::to_string(a.id) + "/" + std::to_string(n) + " = " + v;
}

// The line may be a section marker or an array header, so later mutations must cope with a missing
// section. When an element goes, the count in its header is left as it was.
std::string dropped_record(InputFile& f, const MutationPool&, Random& r) {
    const std::size_t i = random_line(r, f, first_section_line(f));
    if (i >= f.lines.size()) return "";
    f.lines.erase(f.lines.begin() + static_cast<std::ptrdiff_t>(i));
    return "line " + std::to_string(i + 1) + " dropped";
}

// The copy sits directly next to the original. Doubling an array element leaves the header's count
// as it was, so the array then has one more element than before under the same count.
std::string duplicated_record(InputFile& f, const MutationPool&, Random& r) {
    const std::size_t i = random_line(r, f, first_section_line(f));
    if (i >= f.lines.size()) return "";
    const std::string copy = f.lines[i];
    f.lines.insert(f.lines.begin() + static_cast<std::ptrdiff_t>(i), copy);
    return "line " + std::to_string(i + 1) + " duplicated";
}

// A record cut short; now and then the whole file ends there.
std::string cut_record(InputFile& f, const MutationPool&, Random& r) {
    const std::size_t i = random_line(r, f, first_section_line(f));
    if (i >= f.lines.size()) return "";
    // The added 1 allows a cut at the very end, which leaves the line whole; 0 empties it but
    // keeps the line.
    const std::size_t at = static_cast<std::size_t>(r.below(f.lines[i].size() + 1));
    f.lines[i].resize(at);
    if (r.one_in(8)) {
        f.lines.resize(i + 1);
        return "file cut in line " + std::to_string(i + 1) + " at " + std::to_string(at);
    }
    return "line " + std::to_string(i + 1) + " cut at " + std::to_string(at);
}

// Replaces one to four bytes without inserting any, so the reported line and column numbers stay
// comparable within one call. The title line can be hit too.
std::string flipped_bytes(InputFile& f, const MutationPool&, Random& r) {
    constexpr std::string_view kLikely = "0123456789-+.eE,\" \t\r\\[]";
    const int flips = 1 + static_cast<int>(r.below(4));
    std::string what = "bytes";
    for (int k = 0; k < flips; ++k) {
        const std::size_t i = random_line(r, f, 0);
        if (i >= f.lines.size() || f.lines[i].empty()) continue;
        const std::size_t at = static_cast<std::size_t>(r.below(f.lines[i].size()));
        // The likely characters are those numbers, fields and markers are made of. The other
        // branch can give a line feed, which stays inside one entry of f.lines but becomes a line
        // break in text().
        const char c = r.one_in(2) ? kLikely[static_cast<std::size_t>(r.below(kLikely.size()))]
                                   : static_cast<char>(r.below(256));
        f.lines[i][at] = c;
        // The byte is reported as a number because it may not be printable; the cast keeps values
        // above 127 from showing as negative.
        what += " " + std::to_string(i + 1) + ":" + std::to_string(at) + "=" + std::to_string(static_cast<unsigned char>(c));
    }
    return what;
}

std::string change_codes(InputFile& f, const MutationPool& pool, Random& r) {
    if (pool.keywords.empty()) return "";
    const int n = r.one_in(3) ? 1 + static_cast<int>(r.below(40)) : 1 + static_cast<int>(r.below(3));
    std::string what = "change codes";
    for (int k = 0; k < n; ++k) {
        const std::string& keyword = pool.keywords[static_cast<std::size_t>(r.below(pool.keywords.size()))];
        const std::string value = random_value(r, "1");
        // add_change puts each statement at the top of the array, so the file lists them in the
        // reverse of the order reported here.
        add_change(f, keyword, value);
        what += " " + keyword + "=" + value;
    }
    return what;
}

std::string transplanted_array(InputFile& f, const MutationPool& pool, Random& r) {
    const InputFile* from = nullptr;
    ArrayLines a;
    if (!pick_array(pool, r, from, a)) return "";
    put_array(f, a.id, array_text(*from, a));
    return "array " + std::to_string(a.id) + " from " + from->name;
}

// An array of 100 to 400 elements, its records repeating those of an
// example's array of that identifier, some with extreme values.
std::string long_array(InputFile& f, const MutationPool& pool, Random& r) {
    const InputFile* from = nullptr;
    ArrayLines a;
    if (!pick_array(pool, r, from, a) || a.end <= a.header + 1) return "";
    const std::int64_t count = 100 + static_cast<std::int64_t>(r.below(301));
    std::string header = from->lines[a.header];
    // Keeps the header up to and including its last comma, so only the count is replaced. The
    // comma is there because array_header accepted this line.
    header.resize(header.rfind(',') + 1);
    std::vector<std::string> lines{header + std::to_string(count)};
    const std::size_t elements = a.end - a.header - 1;
    for (std::int64_t k = 0; k < count; ++k) {
        if (r.one_in(10)) lines.push_back(element_record(kExtremes[r.below(std::size(kExtremes))]));
        else lines.push_back(from->lines[a.header + 1 + static_cast<std::size_t>(k) % elements]);
    }
    put_array(f, a.id, lines);
    return "array " + std::to_string(a.id) + " of " + std::to_string(count) + " elements";
}

// Scalar items given as one array (its identifier the first item): 100 to
// 400 consecutive items, each the value the file gives it (0 when none),
// some extreme.
std::string item_array(InputFile& f, const MutationPool& pool, Random& r) {
    const InputFile& from = other_example(pool, r);
    const Section s = section(from, kScalarMarker);
    if (s.begin == 0 || s.end <= s.begin) return "";
    std::int64_t first = 0;
    std::string unused;
    if (!scalar_fields(from.lines[s.begin + static_cast<std::size_t>(r.below(s.end - s.begin))], first, unused))
        return "";
    const std::int64_t count = r.one_in(4) ? 1 + static_cast<std::int64_t>(r.below(99))
                                           : 100 + static_cast<std::int64_t>(r.below(301));
    // The values the file sets now.
    std::vector<std::string> values(static_cast<std::size_t>(count), "0");
    const Section own = section(f, kScalarMarker);
    for (std::size_t i = own.begin; own.begin != 0 && i < own.end; ++i) {
        std::int64_t id = 0;
        std::string value;
        if (scalar_fields(f.lines[i], id, value) && id >= first && id < first + count)
            values[static_cast<std::size_t>(id - first)] = value;
    }
    std::vector<std::string> lines{"\"Items\",\"\",\"\",\"\"," + std::to_string(first) + "," + std::to_string(count)};
    for (const std::string& v : values)
        lines.push_back(element_record(r.one_in(8) ? std::string(kExtremes[r.below(std::size(kExtremes))]) : v));
    // The first item number serves as the array's identifier, so an existing array of that number
    // is replaced.
    put_array(f, first, lines);
    return "items " + std::to_string(first) + "-" + std::to_string(first + count - 1) + " as an array";
}

// An array header whose count is not its number of elements.
std::string wrong_count(InputFile& f, const MutationPool&, Random& r) {
    const std::vector<ArrayLines> arrays = arrays_of(f);
    if (arrays.empty()) return "";
    const ArrayLines& a = arrays[static_cast<std::size_t>(r.below(arrays.size()))];
    const auto elements = static_cast<std::int64_t>(a.end - a.header - 1);
    // For three elements these are 0, 4, 2, 30 and the fixed large counts, the last one above the
    // signed 32-bit range. An empty array can get -1, after which array_header no longer reads the
    // line as a header.
    const std::int64_t counts[] = {0, elements + 1, elements - 1, elements * 10, 400, 99999, 2147483648};
    const std::int64_t count = counts[r.below(std::size(counts))];
    std::string& header = f.lines[a.header];
    header.resize(header.rfind(',') + 1);
    header += std::to_string(count);
    return "array " + std::to_string(a.id) + " counts " + std::to_string(count);
}

struct WeightedMutation {
    Mutation apply;
    std::uint64_t weight;
};

// Most mutations leave a file the reader takes, so that most calls reach the
// design; those that break its structure are fewer.
constexpr WeightedMutation kMutations[] = {
    {extreme_scalar, 30},   {transplanted_item, 12}, {extreme_element, 10},   {dropped_record, 5},
    {duplicated_record, 5}, {cut_record, 3},         {flipped_bytes, 3},      {change_codes, 10},
    {transplanted_array, 6}, {long_array, 4},        {item_array, 6},         {wrong_count, 2},
};

}  // namespace

// Every line gets the line ending, the last one included, even when the parsed text ended without
// one.
std::string InputFile::text() const {
    std::string out;
    for (const std::string& line : lines) out += line + line_end;
    return out;
}

InputFile parse_input(std::string name, std::string_view text) {
    InputFile f;
    f.name = std::move(name);
    // One "\r\n" anywhere makes it the ending for the whole file, so text with mixed endings comes
    // out uniform.
    f.line_end = text.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (line.ends_with('\r')) line.remove_suffix(1);
        f.lines.emplace_back(line);
        // Steps over the line feed. Text that ends in one leaves start at text.size(), so no empty
        // last line is added; blank lines in between are kept.
        start = end + 1;
    }
    return f;
}

bool is_section_marker(std::string_view line) { return line.starts_with("\"["); }

// In "Sweep","","","1",35,5 the identifier is 35 and the value 5. The value is taken as it stands,
// without a check that it is a number.
bool scalar_fields(std::string_view line, std::int64_t& id, std::string& value) {
    std::string_view first, second;
    if (!last_two_fields(line, first, second) || !whole_number_text(first, id)) return false;
    value = std::string(second);
    return true;
}

bool array_header(std::string_view line, std::int64_t& id, std::int64_t& count) {
    std::string_view first, second;
    if (!last_two_fields(line, first, second)) return false;
    if (!whole_number_text(first, id) || !whole_number_text(second, count)) return false;
    // The field before them is empty: "",ID,COUNT.
    const std::size_t before = line.size() - first.size() - second.size() - 2;
    return line.substr(0, before).ends_with("\"\"");
}

// Changes every record of the item, so duplicates cannot keep an old value, and adds a record when
// there is none. Without a scalar section it does nothing.
void set_item(InputFile& f, std::int64_t item, std::string_view value) {
    const Section s = section(f, kScalarMarker);
    if (s.begin == 0) return;
    bool found = false;
    for (std::size_t i = s.begin; i < s.end; ++i) {
        std::int64_t id = 0;
        std::string old;
        if (!scalar_fields(f.lines[i], id, old) || id != item) continue;
        // The old value is the last field, so dropping its length leaves the line up to and
        // including the comma.
        f.lines[i].resize(f.lines[i].size() - old.size());
        f.lines[i] += value;
        found = true;
    }
    if (!found)
        f.lines.insert(f.lines.begin() + static_cast<std::ptrdiff_t>(s.end),
                       "\"Sweep\",\"\",\"\",\"1\"," + std::to_string(item) + "," + std::string(value));
}

// Replaces an existing element of the first array with that identifier; it does not lengthen the
// array and returns false when the array or element is not there.
bool set_element(InputFile& f, std::int64_t array, std::int64_t element, std::string_view value) {
    for (const ArrayLines& a : arrays_of(f)) {
        if (a.id != array) continue;
        // a.end - a.header is one more than the number of elements: for a header at 10 and end at
        // 14, elements 1 to 3 pass and 4 is refused. Element 0 would be the header.
        if (element < 1 || static_cast<std::size_t>(element) >= a.end - a.header) return false;
        f.lines[a.header + static_cast<std::size_t>(element)] = element_record(value);
        return true;
    }
    return false;
}

void add_change(InputFile& f, std::string_view keyword, std::string_view value) {
    // The last two fields are "" and 0, so array_header does not take a statement for a header.
    const std::string statement = "\"" + std::string(keyword) + "=" + std::string(value) + "\",\"\",0";
    for (const ArrayLines& a : arrays_of(f)) {
        if (a.id != kChangeArray) continue;
        std::int64_t id = 0, count = 0;
        array_header(f.lines[a.header], id, count);
        std::string& header = f.lines[a.header];
        header.resize(header.rfind(',') + 1);
        // Adds to the count the header states, not to the elements found, so a count that was off
        // stays off by the same amount. The header must be finished before the insert below, which
        // invalidates the reference to it.
        header += std::to_string(count + 1);
        f.lines.insert(f.lines.begin() + static_cast<std::ptrdiff_t>(a.header + 1), statement);
        return;
    }
    // Without the array, a new one starts with this single statement; later calls find it by its
    // identifier and extend it.
    put_array(f, kChangeArray, {"\"Change codes\",\"\",\"\",\"\",18001,1", statement});
}

// The keys are an item number for "item", ARRAY/ELEMENT such as 18001/3 for "element", and the
// keyword for "change". False means an unknown kind or an unreadable key; true does not tell
// whether `f` changed, as the result of set_element is not passed on.
bool apply_case(InputFile& f, std::string_view kind, std::string_view key, std::string_view value) {
    if (kind == "item") {
        std::int64_t item = 0;
        if (!whole_number_text(key, item)) return false;
        set_item(f, item, value);
        return true;
    }
    if (kind == "element") {
        const std::size_t slash = key.find('/');
        std::int64_t array = 0, element = 0;
        if (slash == std::string_view::npos || !whole_number_text(key.substr(0, slash), array) ||
            !whole_number_text(key.substr(slash + 1), element))
            return false;
        set_element(f, array, element, value);
        return true;
    }
    if (kind == "change") {
        add_change(f, key, value);
        return true;
    }
    return false;
}

// The added 1 keeps stream 0 from contributing nothing. Both multipliers are odd, so for one seed
// different streams start from different states.
Random::Random(std::uint64_t seed, std::uint64_t stream) : state_(seed * 0x9E3779B97F4A7C15ull ^ (stream + 1) * 0xD1B54A32D192ED03ull) {
    next();
}

// splitmix64.
std::uint64_t Random::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The result is in 0 to n - 1. For n = 0 it returns 0 instead of dividing by zero, so callers that
// index with it must rule out an empty list first.
std::uint64_t Random::below(std::uint64_t n) { return n == 0 ? 0 : next() % n; }

std::vector<std::string> change_keywords(std::string_view table_source) {
    // A row opens {"WORD", COUNT: four capitals or digits, then a number.
    auto word_character = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); };
    std::vector<std::string> words;
    for (std::size_t at = table_source.find("{\""); at != std::string_view::npos;
         at = table_source.find("{\"", at + 1)) {
        const std::string_view row = table_source.substr(at + 2);
        // The length test comes first because the checks after it read the first six characters
        // and need one more for the number. For {"ABCD", 3 the row starts at ABCD, characters 4
        // and 5 are the closing quote and comma, and the digit search starts at 6.
        if (row.size() < 7 || !std::all_of(row.begin(), row.begin() + 4, word_character) || row.substr(4, 2) != "\",")
            continue;
        const std::size_t number = row.find_first_not_of(' ', 6);
        if (number == std::string_view::npos || row[number] < '0' || row[number] > '9') continue;
        const std::string word(row.substr(0, 4));
        if (word == "XXXX" || word == "MEAS" || word == "LANG" || word == "FILE") continue;
        if (std::find(words.begin(), words.end(), word) == words.end()) words.push_back(word);
    }
    // Sorting makes the result independent of the order of the table's rows.
    std::sort(words.begin(), words.end());
    return words;
}

// Applies one to three mutations, or up to six when the one_in(4) draw adds more, each working on
// the result of those before. The returned descriptions are in the order applied.
std::vector<std::string> mutate_randomly(InputFile& f, const MutationPool& pool, Random& random) {
    std::uint64_t total = 0;
    for (const WeightedMutation& m : kMutations) total += m.weight;
    int count = 1 + static_cast<int>(random.below(3));
    if (random.one_in(4)) count += static_cast<int>(random.below(4));
    std::vector<std::string> done;
    // A mutation that finds nothing to change returns "" and does not count. The limit on attempts
    // ends the loop for a file where little applies, so the result can be shorter than count, or
    // empty.
    for (int attempt = 0; static_cast<int>(done.size()) < count && attempt < 4 * count; ++attempt) {
        std::uint64_t pick = random.below(total);
        for (const WeightedMutation& m : kMutations) {
            // Walks the table, taking off weights until the pick falls inside one: 45 less 30 is
            // 15, less 12 is 3, which is below 10 and selects extreme_element.
            if (pick < m.weight) {
                std::string what = m.apply(f, pool, random);
                if (!what.empty()) done.push_back(std::move(what));
                break;
            }
            pick -= m.weight;
        }
    }
    return done;
}
