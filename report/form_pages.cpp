#include "report/form_pages.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <unordered_map>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "common/run_reset.h"
#include "services/file_units.h"
#include "services/host_interface.h"
#include "platform/form_layout.h"
#include "platform/spindra.h"
#include "services/language_setting.h"
#include "report/line_output.h"
#include "report/output_markers.h"
#include "report/pictures.h"
#include "report/text_utilities.h"

namespace {

constexpr std::int64_t kAttributeLength = 2000;
constexpr std::int64_t kAttributeLines = 23;
constexpr std::int64_t kCopyChunk = 65280;
constexpr char kEndMark = '\x19';

// What the form pages keep from page to page within a run.
struct FormState {
    std::string picture_list;
    FixedText<kAttributeLength> attributes;
    // The indexes read in the run, each by the path of the form file it
    // belongs to, with its entries: a report goes back and forth between a
    // few families.
    struct FormIndex {
        std::string form_path;
        std::array<std::int32_t, kFormIndexLimit> entries{};
        std::int64_t count = 0;
    };
    std::vector<FormIndex> indexes;
    // The last page's stream and where each cell's value starts in it.
    std::string last_stream;
    std::array<std::int32_t, kFormCells> value_start{};
    // The cells whose value start the last page may have set (its
    // template's special cells), when they are known: only they go back to
    // -1 before the next page.
    std::vector<std::int32_t> value_cells;
    bool value_cells_known = true;
    // Forms already named as missing on the host console.
    std::set<std::string> missing_named;
    // The last line a form wrote was blank (or none was written yet).
    bool last_line_blank = true;
    std::int64_t language_number = 0;

    FormState() { value_start.fill(-1); }
};
FormState g;
const RunReset reset_form_pages{[] { g = FormState{}; }};

char upper_char(char ch) { return static_cast<char>(std::toupper(static_cast<unsigned char>(ch))); }

std::int64_t cell_of(std::int64_t line, std::int64_t column) { return (line - 1) * kFormColumns + (column - 1); }

// A form family names files: letters, digits and "_" only.
bool plain_family(std::string_view family) {
    if (family.size() != 4) return false;
    return std::all_of(family.begin(), family.end(), [](char ch) {
        return std::isalnum(static_cast<unsigned char>(ch)) != 0 || ch == '_';
    });
}

// Form number of characters 5-8 of the key; 0 when they are not a number.
std::int64_t form_number_of(std::string_view key) {
    std::int64_t number = 0;
    bool digits = false;
    for (std::size_t k = 4; k < 8 && k < key.size(); ++k) {
        const char ch = key[k];
        if (ch == ' ' && !digits) continue;
        if (!std::isdigit(static_cast<unsigned char>(ch))) return 0;
        number = number * 10 + (ch - '0');
        digits = true;
    }
    return number;
}

std::string read_whole(const std::string& path, bool& ok) {
    std::ifstream in(native_path(path), std::ios::binary);
    ok = static_cast<bool>(in);
    if (!ok) return "";
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Prepares a stream as the page reads it: its end mark must stand among its
// first 1999 characters (else it counts as empty: its first character
// becomes the end mark), and NULs before it become blanks. Returns where the
// end mark stands.
std::int64_t prepare_stream(TextRef stream) {
    const std::int64_t examined = std::min(stream.length, kStreamExamined);
    const std::int64_t looked = std::min(examined, kStreamExamined - 1);
    const void* mark = looked > 0 ? std::memchr(stream.data, kEndMark, static_cast<std::size_t>(looked)) : nullptr;
    if (mark == nullptr) {
        if (stream.length > 0) stream.data[0] = kEndMark;
        return 0;
    }
    const std::int64_t end = static_cast<const char*>(mark) - stream.data;
    for (char* nul = static_cast<char*>(std::memchr(stream.data, '\0', static_cast<std::size_t>(end))); nul != nullptr;
         nul = static_cast<char*>(std::memchr(nul, '\0', static_cast<std::size_t>(stream.data + end - nul))))
        *nul = ' ';
    return end;
}

void name_missing_once(const std::string& key, const std::string& file) {
    if (!g.missing_named.insert(key).second) return;
    B_HOSTLN("VANTO - Form " + key + " (" + file + ") is not installed; its page is left out");
}

// What the page writer does with line r of a page.
enum class LineAction { kWrite, kBlankFirst, kLeaveOut, kStop };

// Line r of the page shows nothing: its text columns hold blanks and NULs
// only (most lines are told by one comparison).
bool blank_page_line(const FormPage& page, std::int64_t r) {
    constexpr std::size_t kText = static_cast<std::size_t>(kFormColumns - 1);
    const char* row = page.c + cell_of(r, 1);
#ifdef __SSE2__
    // Sixteen columns at a time, the last sixteen overlapping the ones
    // before: a column that is neither a blank nor a NUL shows something.
    static_assert(kText >= 16);
    const __m128i blank = _mm_set1_epi8(' '), nul = _mm_setzero_si128();
    const auto shows_nothing = [&](std::size_t k) {
        const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + k));
        return _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(chars, blank), _mm_cmpeq_epi8(chars, nul))) == 0xFFFF;
    };
    for (std::size_t k = 0; k + 16 <= kText; k += 16)
        if (!shows_nothing(k)) return false;
    return shows_nothing(kText - 16);
#else
    return std::all_of(row, row + kText, [](char ch) { return ch == ' ' || ch == '\0'; });
#endif
}

LineAction line_action(const FormPage& page, const FormPage& page_template, std::int64_t r, bool* blank_line = nullptr) {
    const char control = page_template.c[cell_of(r, kFormColumns)];
    const bool blank = blank_page_line(page, r);
    if (blank_line != nullptr) *blank_line = blank;
    if (control == 'X' || (control == '*' && blank)) return LineAction::kStop;
    if (control == 'x' || ((control == 'U' || control == '-') && blank)) return LineAction::kLeaveOut;
    if (control == '0') return LineAction::kBlankFirst;
    return LineAction::kWrite;
}

// The attribute text of line r, laid at `out` (room for kFormColumns
// characters): its "{", "}" and "~" marks at their columns, blanks between
// them, nothing after the last. Returns its length.
std::size_t lay_attribute_marks(char* out, std::int64_t r) {
    const std::string_view row =
        g.attributes.view().substr(static_cast<std::size_t>((r - 1) * kFormColumns), kFormColumns);
    // Laid through a table of what each character shows (the marks kept,
    // the rest blanks); the line's last mark found in the same pass.
    static constexpr std::array<char, 256> kShown = [] {
        std::array<char, 256> shown{};
        shown.fill(' ');
        for (const char mark : {'{', '}', '~'}) shown[static_cast<unsigned char>(mark)] = mark;
        return shown;
    }();
    std::size_t end = 0;
    std::size_t k = 0;
#ifdef __SSE2__
    // Sixteen characters at a time.
    const __m128i open = _mm_set1_epi8('{'), close = _mm_set1_epi8('}'), tilde = _mm_set1_epi8('~'),
                  blanks = _mm_set1_epi8(' ');
    for (; k + 16 <= row.size(); k += 16) {
        const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row.data() + k));
        const __m128i is_mark = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chars, open), _mm_cmpeq_epi8(chars, close)),
                                             _mm_cmpeq_epi8(chars, tilde));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + k),
                         _mm_or_si128(_mm_and_si128(is_mark, chars), _mm_andnot_si128(is_mark, blanks)));
        if (const auto bits = static_cast<unsigned>(_mm_movemask_epi8(is_mark)); bits != 0)
            end = k + static_cast<std::size_t>(std::bit_width(bits));
    }
#endif
    for (; k < row.size(); ++k) {
        out[k] = kShown[static_cast<unsigned char>(row[k])];
        if (out[k] != ' ') end = k + 1;
    }
    return end;
}

// Writes the picture line of one reference; a .ZFD drawing is appended to
// the job's drawing file, which the line then names.
void write_picture_line(std::string& text, const PictureReference& reference, const FormPage& page,
                        const FormPage& page_template) {
    // Line numbers as the page comes out: lines left out above the picture
    // move it up, extra blank lines move it down.
    std::int64_t shift = 0;
    for (std::int64_t r = 1; r <= std::min<std::int64_t>(kFormLines, reference.r1); ++r) {
        const LineAction action = line_action(page, page_template, r);
        if (action == LineAction::kStop) break;
        if (action == LineAction::kLeaveOut) ++shift;
        if (action == LineAction::kBlankFirst) --shift;
    }
    std::string name = reference.name;
    const std::size_t dot = name.find('.');
    if (dot != std::string::npos) {
        std::string from_dot = name.substr(dot, 4);
        for (char& ch : from_dot) ch = upper_char(ch);
        if (from_dot == ".ZFD") {
            const std::string job = get_job_name();
            const std::string job_drawing = (job.empty() ? std::string("OUTPUT") : job) + ".ZFD";
            // The picture lies beside the input; the job's drawing file goes
            // with the report.
            copy_file(get_work_folder() + name, get_report_folder() + job_drawing, 3);
            name = job_drawing;
        }
    }
    char numbers[64];
    std::snprintf(numbers, sizeof numbers, " %2lld %2lld %2lld %2lld", static_cast<long long>(reference.c1),
                  static_cast<long long>(reference.r1 - shift), static_cast<long long>(reference.c2),
                  static_cast<long long>(reference.r2 - shift));
    add_report_line(text, "$$$" + name + numbers);
}

}  // namespace

namespace {
FormPageObserver& form_page_observer() {
    static FormPageObserver observer;
    return observer;
}
}  // namespace

void set_form_page_observer(FormPageObserver observer) { form_page_observer() = std::move(observer); }

namespace {
FormOverrunObserver& form_overrun_observer() {
    static FormOverrunObserver observer;
    return observer;
}

// Lines of a filled page where a value overwrote the form's text or ends
// against a word of it.
void tell_overruns(std::string_view key, const FormPage& page, const FormPage& page_template) {
    const auto text_of_form = [](char ch) { return ch != ' ' && ch != '\0' && std::strchr("{}~`#@", ch) == nullptr; };
    for (std::int64_t r = 1; r <= kFormLines; ++r) {
        const char control = page_template.c[cell_of(r, kFormColumns)];
        if (control == 'x' || control == 'X') continue;
        bool overrun = false;
        for (std::int64_t c = 1; c < kFormColumns - 1 && !overrun; ++c) {
            const char form = page_template.c[cell_of(r, c)];
            const char laid = page.c[cell_of(r, c)];
            const bool value_cell = laid != ' ' && laid != '\0' && laid != form;
            if (!value_cell) continue;
            // A "[[...]]" note blanked after filling is no value.
            if (text_of_form(form)) {
                overrun = true;
                continue;
            }
            // Against a word of the form: two letters ("E-6" after a
            // mantissa is the form's notation, not a word).
            const char next_form = page_template.c[cell_of(r, c + 1)];
            const char next_laid = page.c[cell_of(r, c + 1)];
            const char after_form = c + 2 < kFormColumns ? page_template.c[cell_of(r, c + 2)] : ' ';
            overrun = next_laid == next_form && std::isalpha(static_cast<unsigned char>(next_form)) != 0 &&
                      std::isalpha(static_cast<unsigned char>(after_form)) != 0 &&
                      std::isalnum(static_cast<unsigned char>(laid)) != 0;
        }
        if (overrun)
            form_overrun_observer()(key, r, page.view().substr(static_cast<std::size_t>(cell_of(r, 1)), kFormColumns - 1));
    }
}
}  // namespace

void set_form_overrun_observer(FormOverrunObserver observer) { form_overrun_observer() = std::move(observer); }

void B_FORM(std::string_view action, std::string_view key, TextRef data, std::string_view data2, TextRef reply) {
    if (form_page_observer()) {
        std::string_view stream(data.data, static_cast<std::size_t>(std::max<std::int64_t>(data.length, 0)));
        const std::size_t end = stream.find(static_cast<char>(kStreamEnd));
        if (end != std::string_view::npos) stream = stream.substr(0, end + 1);
        form_page_observer()(action, key, stream);
    }
    const FixedText<3> action_text(action);
    const FixedText<8> key_text(key);
    char answer[5];
    std::memset(answer, ' ', sizeof answer);
    show_form(action_text, key_text, data, data2, answer);
    const std::int64_t n = std::min<std::int64_t>(reply.length, 5);
    for (std::int64_t k = 0; k < reply.length; ++k) reply.data[k] = k < n ? answer[k] : ' ';
}

void B_RTFON(std::int64_t& flag) { flag = IsRTFEnabled() != 0 ? 1 : 0; }

void show_form(const FixedText<3>& action, const FixedText<8>& key_in, TextRef data, std::string_view data2,
               char* reply) {
    std::memset(reply, ' ', 5);
    // At every call, whatever the action.
    g.picture_list.clear();
    g.attributes.blank();
    language_hook();

    const char first = action.at(1);
    if (first == 'S') {
        // Form files are named in capitals; a code in small letters names the same.
        std::string code(key_in.view().substr(0, 3));
        for (char& ch : code) ch = upper_char(ch);
        if (select_language(code.c_str()) != 0) LANGUAGE_SETTING.form_language.assign(code);
        reply[0] = 'S';
        return;
    }
    if (first != 'D' || action.at(2) == 'N') return;

    free_pictures();
    g.picture_list = picture_list_from_line(data2);
    FixedText<8> key = key_in;
    B_UPCASE(key, 8);
    if (action.at(2) == 'L') return;

    if (LANGUAGE_SETTING.form_language.is_blank()) {
        char code[4] = {' ', ' ', ' ', '\0'};
        read_language_setting(code);
        select_language(code);
    }
    const std::string key_name = key.str();
    const std::string family(key.view().substr(0, 4));
    const std::string language(LANGUAGE_SETTING.form_language.view());

    if (IsRTFEnabled() != 0) {
        std::string name = family + ".R" + language;
        std::int32_t status = plain_family(family) ? parse_rtf_form(name, key.view(), data) : -1;
        // A language without this template falls back to English.
        if (status != 1 && language[0] != 'E' && plain_family(family)) {
            name = family + ".RENG";
            status = parse_rtf_form(name, key.view(), data);
        }
        if (status != 1) {
            drop_page_break();
            name_missing_once(key_name, name);
        }
        return;
    }

    std::string file_name = family + "." + language;
    FormText text;
    const std::int64_t number = form_number_of(key.view());
    std::int32_t status = plain_family(family) ? read_form(file_name, text, number) : -3;
    if (status != 0 && file_name[5] != 'E' && plain_family(family)) {
        file_name = family + ".ENG";
        status = read_form(file_name, text, number);
    }
    if (status != 0) {
        drop_page_break();
        name_missing_once(key_name, file_name);
        return;
    }

    FormPage page_template;
    FixedText<13> options;
    FixedText<100> header_fields;
    std::string header;
    parse_form_text(action.view(), text, page_template, options, header_fields, header);
    append_header_references(g.picture_list, header);

    FormPage page;
    // The form's own text with its marks, moved as the page's text moves
    // where an expression closes up: the attribute layer, and what the
    // observer of overruns compares the page with.
    FormPage form_text = page_template;
    fill_form_fields(page, page_template, data, &form_text);
    std::memcpy(g.attributes.c, form_text.c, static_cast<std::size_t>(kAttributeLines * kFormColumns));
    if (form_overrun_observer()) tell_overruns(key.view(), page, form_text);
    if (action.at(2) == 'F') {
        for (char& ch : page_template.c)
            if (ch == '#' || ch == '@') ch = ' ';
    }
    write_form_page(page, page_template);
    free_pictures();
}

std::int32_t read_form_of_key(std::string_view key_text, FormText& text) {
    text.length = 0;
    FixedText<8> key(key_text);
    B_UPCASE(key, 8);
    const std::string family(key.view().substr(0, 4));
    if (!plain_family(family)) return -3;
    const std::string language =
        LANGUAGE_SETTING.form_language.is_blank() ? std::string("ENG") : LANGUAGE_SETTING.form_language.str();
    const std::int64_t number = form_number_of(key.view());
    std::int32_t status = read_form(family + "." + language, text, number);
    if (status != 0 && language != "ENG") status = read_form(family + ".ENG", text, number);
    return status;
}

std::int32_t read_form(std::string_view file_name, FormText& text, std::int64_t form_number) {
    text.length = 0;
    const std::string name(file_name.substr(0, 8));
    const std::string folder = language_folder_path();
    // A family's index is read once in a run; one that could not be read is
    // looked for again at the next form.
    const std::string form_path = folder + name;
    auto held = std::find_if(g.indexes.begin(), g.indexes.end(),
                             [&](const FormState::FormIndex& i) { return i.form_path == form_path; });
    if (held == g.indexes.end()) {
        const std::string index_name = name.substr(0, 4) + "INDX" + name.substr(4);
        const std::shared_ptr<const std::string> kept_index = kept_install_file(folder + index_name);
        bool ok = kept_index != nullptr;
        const std::string index = ok ? *kept_index : read_whole(folder + index_name, ok);
        if (!ok) return -1;
        if (index.size() < 4) {
            distrust_kept_file(folder + index_name);
            return -2;
        }
        FormState::FormIndex read;
        read.form_path = form_path;
        // The table holds 200 entries; a longer index is cut there.
        read.count = std::min<std::int64_t>(static_cast<std::int64_t>(index.size() / 4), kFormIndexLimit);
        for (std::int64_t k = 0; k < read.count; ++k) {
            std::uint32_t bits = 0;
            for (int b = 0; b < 4; ++b)
                bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(index[static_cast<std::size_t>(4 * k + b)]))
                        << (8 * b);
            read.entries[static_cast<std::size_t>(k)] = static_cast<std::int32_t>(bits);
        }
        g.indexes.push_back(std::move(read));
        held = g.indexes.end() - 1;
    }
    const FormState::FormIndex& index = *held;
    if (form_number < 1 || form_number > index.count) return -3;

    const auto entry = [&index](std::int64_t k) {
        return static_cast<std::int64_t>(index.entries[static_cast<std::size_t>(k)]);
    };
    const std::int64_t start = form_number == 1 ? 0 : entry(form_number - 1) + 1;
    std::int64_t length = kFormTextLimit;
    if (form_number < index.count) {
        // A form whose last byte lies before its first is not in the family.
        if (entry(form_number) < start) return -3;
        length = std::min(entry(form_number) - entry(form_number - 1) + 1, kFormTextLimit);
    }
    if (start < 0) return -3;

    if (const std::shared_ptr<const std::string> kept = kept_install_file(form_path); kept != nullptr) {
        const auto size = static_cast<std::int64_t>(kept->size());
        text.length = std::clamp<std::int64_t>(size - start, 0, std::max<std::int64_t>(length, 0));
        if (text.length > 0) std::memcpy(text.bytes, kept->data() + start, static_cast<std::size_t>(text.length));
    } else {
        std::ifstream form(native_path(form_path), std::ios::binary);
        if (!form) return -4;
        form.seekg(start);
        form.read(text.bytes, static_cast<std::streamsize>(std::max<std::int64_t>(length, 0)));
        text.length = std::max<std::int64_t>(static_cast<std::int64_t>(form.gcount()), 0);
    }
    if (text.length == 0) return -3;  // the index points past the end of the file

    // Chinese screens show line-drawing characters of code page 437 as plain
    // ones when the form itself is not Chinese.
    if (get_language_number() == 6 && name.size() > 5 && name[5] != 'C') {
        static constexpr unsigned char kFrom[] = {179, 180, 191, 192, 193, 194, 195, 196, 197, 217, 218, 253};
        static constexpr char kTo[] = {'|', '|', '|', '|', '|', '|', '|', '-', '|', '|', '|', '2'};
        for (std::int64_t k = 0; k < text.length; ++k)
            for (std::size_t t = 0; t < sizeof kFrom; ++t)
                if (static_cast<unsigned char>(text.bytes[k]) == kFrom[t]) text.bytes[k] = kTo[t];
    }
    return 0;
}

namespace {

// A form's text parsed: what `parse_form_text` makes of it whatever the
// action (the options as its second header line gives them).
struct ParsedForm {
    FormPage page_template;
    FixedText<13> options;
    FixedText<100> header_fields;
    std::string header;
    // The template's cells that a page laid by it acts on.
    std::vector<std::int32_t> special;
};

// Forms parsed so far, by their text: a report lays the same forms again
// and again, and the parse depends on the text alone, so it is made once per
// text (and kept across calls, like the install files the texts come from).
// Looked up by a view of the text, with no copy of it.
struct FormTextHash {
    using is_transparent = void;
    // A sample of the text: its length, some thirty words of eight bytes
    // spread over it and its last word. The look-up compares whole texts, so
    // the sample only has to tell most forms apart, and costs a fraction of
    // hashing every byte of a page's form.
    std::size_t operator()(std::string_view text) const {
        if (text.size() < 8) return std::hash<std::string_view>{}(text);
        std::uint64_t h = text.size();
        const auto mix = [&h](const char* at) {
            std::uint64_t word = 0;
            std::memcpy(&word, at, sizeof word);
            h = (h ^ word) * 0x9E3779B97F4A7C15ULL;
            h ^= h >> 29;
        };
        const std::size_t step = std::max<std::size_t>(8, text.size() / 32);
        for (std::size_t at = 0; at + 8 <= text.size(); at += step) mix(text.data() + at);
        mix(text.data() + text.size() - 8);
        return static_cast<std::size_t>(h);
    }
};
std::unordered_map<std::string, ParsedForm, FormTextHash, std::equal_to<>> g_parsed_forms;
constexpr std::size_t kMaxParsedForms = 512;
// The form parsed last: the page filled next is most often laid by its
// template.
const ParsedForm* g_last_parsed = nullptr;

void parse_form(const FormText& text, ParsedForm& parsed) {
    FormPage& page_template = parsed.page_template;
    FixedText<13>& options = parsed.options;
    FixedText<100>& header_fields = parsed.header_fields;
    std::string& header = parsed.header;
    page_template.blank();
    header_fields.blank();
    header.clear();
    const std::int64_t length = std::min(text.length, kFormTextLimit);

    // The two header lines: up to the second LF or 164 bytes.
    std::string header_lines[2];
    std::int64_t position = 0;
    for (int line = 0; line < 2 && position < std::min(length, kFormHeaderLimit); ++line) {
        while (position < std::min(length, kFormHeaderLimit)) {
            const char ch = text.bytes[position++];
            if (ch == '\n') break;
            if (ch != '\r') header_lines[line] += ch;
        }
    }
    for (int line = 0; line < 2; ++line) {
        const std::string& h = header_lines[line];
        for (int field = 0; field < 6; ++field)
            for (int k = 0; k < 8; ++k) {
                const std::size_t column = static_cast<std::size_t>(20 + 10 * field + k);
                if (column < h.size()) header_fields.c[(6 * line + field) * 8 + k] = h[column];
            }
        std::string shown = h.substr(0, std::min<std::size_t>(h.size(), 80));
        shown.resize(80, ' ');
        header += shown;
    }
    header.resize(159);
    options.blank();
    for (int k = 0; k < 13; ++k)
        options.c[k] = static_cast<std::size_t>(k) < header_lines[1].size() ? header_lines[1][static_cast<std::size_t>(k)] : ' ';

    // The 24 template lines.
    const auto body_length = static_cast<std::size_t>(std::max<std::int64_t>(length - position, 0));
    lay_form_template(std::string_view(text.bytes + position, body_length), page_template.c);
    // Found into room for every cell, kept at their own count.
    std::array<std::int32_t, kFormCells> found;
    const auto count = static_cast<std::size_t>(layout_special_cells(page_template.c, found.data()));
    parsed.special.assign(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(count));
}

}  // namespace

void parse_form_text(std::string_view action, const FormText& text, FormPage& page_template, FixedText<13>& options,
                     FixedText<100>& header_fields, std::string& header) {
    const std::string_view key(text.bytes, static_cast<std::size_t>(std::clamp<std::int64_t>(text.length, 0, kFormTextLimit)));
    auto found = g_parsed_forms.find(key);
    if (found == g_parsed_forms.end()) {
        if (g_parsed_forms.size() >= kMaxParsedForms) {
            g_parsed_forms.clear();
            g_last_parsed = nullptr;
        }
        ParsedForm parsed;
        parse_form(text, parsed);
        found = g_parsed_forms.emplace(std::string(key), std::move(parsed)).first;
    }
    const ParsedForm& parsed = found->second;
    g_last_parsed = &parsed;
    page_template = parsed.page_template;
    header_fields = parsed.header_fields;
    header = parsed.header;
    options = parsed.options;
    // An action whose second letter is N sets every option to N.
    if (action.size() > 1 && action[1] == 'N') options.assign(std::string(13, 'N'));
}

void fill_form_fields(FormPage& page, FormPage& page_template, TextRef stream, FormPage* layer) {
    prepare_stream(stream);
    g.last_stream.assign(stream.data, static_cast<std::size_t>(std::min(stream.length, kStreamExamined)));
    if (g.value_cells_known) {
        for (const std::int32_t cell : g.value_cells) g.value_start[static_cast<std::size_t>(cell)] = -1;
    } else {
        g.value_start.fill(-1);
    }
    const FormPage mask = page_template;
    // The template's special cells as its parse found them, when this is
    // that template.
    const ParsedForm* parsed = g_last_parsed;
    if (parsed != nullptr && std::memcmp(parsed->page_template.c, mask.c, static_cast<std::size_t>(kFormCells)) == 0) {
        lay_form_page(mask.c, g.last_stream, page.c, page_template.c, g.value_start.data(), parsed->special.data(),
                      static_cast<std::int64_t>(parsed->special.size()), layer != nullptr ? layer->c : nullptr);
        g.value_cells.assign(parsed->special.begin(), parsed->special.end());
        g.value_cells_known = true;
    } else {
        lay_form_page(mask.c, g.last_stream, page.c, page_template.c, g.value_start.data(), nullptr, 0,
                      layer != nullptr ? layer->c : nullptr);
        g.value_cells_known = false;
    }
}

bool find_bracket_group(const FormPage& page, std::int64_t cell, std::int64_t& first, std::int64_t& last) {
    return find_layout_bracket_group(page.c, cell, first, last);
}

namespace {
bool blank_text(std::string_view row) { return row.find_first_not_of(' ') == std::string_view::npos; }
}  // namespace

std::int32_t write_form_page(const FormPage& page, const FormPage& page_template) {
    // Each line laid straight into the page's text: 79 columns (a NUL shown
    // as a blank), a blank, a tab, the line's control and its attribute marks.
    static const std::string blank_row(static_cast<std::size_t>(kFormColumns - 1), ' ');
    static const std::string blank_line = std::string(static_cast<std::size_t>(kFormColumns), ' ') + "\t \r\n";
    // The lines written, as laid, each with its line of the form (0 for the
    // blank line a control puts before one): at most two per form line. The
    // list of rows keeps its room from page to page.
    constexpr auto kMostRows = static_cast<std::size_t>(2 * kFormLines);
    static std::vector<std::string_view> rows;
    std::array<std::int64_t, kMostRows> row_lines{};
    std::array<bool, kMostRows> row_blank{};  // each shows nothing (NULs shown as blanks)
    rows.clear();
    rows.reserve(kMostRows);
    for (std::int64_t r = 1; r <= kFormLines; ++r) {
        bool blank = false;
        const LineAction action = line_action(page, page_template, r, &blank);
        if (action == LineAction::kStop) break;
        if (action == LineAction::kLeaveOut) continue;
        if (action == LineAction::kBlankFirst) {
            row_lines[rows.size()] = 0;
            row_blank[rows.size()] = true;
            rows.push_back(blank_row);
        }
        row_lines[rows.size()] = r;
        row_blank[rows.size()] = blank;
        rows.push_back(page.view().substr(static_cast<std::size_t>(cell_of(r, 1)), kFormColumns - 1));
    }
    // Every title stands after a blank line (or at the top of its page): a
    // form that opens with its title below another form's text, or a title
    // within a form below its text. Not on a page with pictures, whose
    // places count the form's own lines.
    std::array<bool, kMostRows> blank_before{};
    bool opens_with_title = false;
    if (g.picture_list.size() <= 10) {
        for (const std::size_t head : title_heads(rows)) {
            if (head == 0)
                opens_with_title = true;
            else if (!blank_text(rows[head - 1]))
                blank_before[head] = true;
        }
    }
    // The page's text, laid in a buffer with room for every row at its
    // longest (a blank line before it, its columns, a blank, a tab, its
    // control, its marks and CR LF), after room for the lines that may go
    // before the first row (a section's heading with a blank line on each
    // side).
    constexpr auto kLongestRow = static_cast<std::size_t>(2 * kFormColumns + 8);
    constexpr auto kBlankLine = static_cast<std::size_t>(kFormColumns + 4);
    constexpr auto kHeadingLine = static_cast<std::size_t>(2 * kFormColumns + 4);
    static std::array<char, kHeadingLine + 2 * kBlankLine + kMostRows * (kBlankLine + kLongestRow)> buffer;
    char* const laid = buffer.data() + kHeadingLine + 2 * kBlankLine;
    char* out = laid;
    const auto put = [&out](std::string_view text) {
        std::memcpy(out, text.data(), text.size());
        out += text.size();
    };
    std::int64_t written = 0;  // lines of the form in the file
    std::int64_t content = 0;  // of them up to its last non-blank one
    for (std::size_t k = 0; k < rows.size(); ++k) {
        if (blank_before[k]) {
            put(blank_line);
            ++written;
        }
        ++written;
        const std::int64_t r = row_lines[k];
        if (r == 0) {
            put(blank_line);
            continue;
        }
        const std::string_view row = rows[k];
        char* const from = out;
        put(row);
        // NULs are rare: the row is looked through for one before it is
        // changed.
        if (std::memchr(row.data(), '\0', row.size()) != nullptr) std::replace(from, out, '\0', ' ');
        if (!row_blank[k]) content = written;
        *out++ = ' ';
        *out++ = '\t';
        *out++ = page_template.c[cell_of(r, kFormColumns)];
        if (r <= kAttributeLines) out += lay_attribute_marks(out, r);
        *out++ = '\r';
        *out++ = '\n';
    }
    // Lines put before the first row move the page's start back.
    char* first = laid;
    const auto put_before = [&first](std::string_view text) {
        first -= text.size();
        std::memcpy(first, text.data(), text.size());
    };

    // The page is composed whole, after the page break held for it (or one
    // of its own when the form would run its page past a sheet), and written
    // in one piece; a title first on the form gets its blank line only below
    // text of the same page.
    std::string text;
    release_page_break_into(text);
    const std::int64_t heading_lines = section_heading_held() && content > 0 ? 1 : 0;
    // Below a section's heading (any first line), or below text of the same
    // page (a title).
    const bool first_blank = !rows.empty() && blank_text(rows.front());
    const bool title_first =
        !first_blank && ((opens_with_title && !g.last_line_blank) || heading_lines > 0);
    // A section's heading below text of the sheet stands after a blank line,
    // as a title does.
    const bool heading_gap = heading_lines > 0 && !g.last_line_blank;
    break_page_before(text, content + heading_lines + (title_first ? 1 : 0) + (heading_gap ? 1 : 0));
    if (title_first && content > 0 && (report_page_lines() > 0 || heading_lines > 0)) {
        put_before(blank_line);
        ++written;
        ++content;
    }
    // A section's first page opens with the section's heading.
    if (heading_lines > 0) {
        std::string heading = " " + take_section_heading();
        heading.resize(static_cast<std::size_t>(kFormColumns), ' ');
        // Drawn bold on the printed sheet: a font mark in the last column of
        // its attribute layer.
        heading += "\t " + std::string(static_cast<std::size_t>(kFormColumns - 1), ' ') + "*\r\n";
        put_before(heading);
        ++written;
        ++content;
        if (heading_gap && report_page_lines() > 0) {
            put_before(blank_line);
            ++written;
            ++content;
        }
    }
    const std::string_view lines(first, static_cast<std::size_t>(out - first));
    ReportAppend output;
    if (!output.is_open()) return -1;

    if (g.picture_list.size() > 10) {
        std::size_t position = 0;
        std::string inside;
        char opener = '<';
        while (next_picture_reference(g.picture_list, position, inside, opener)) {
            PictureReference reference;
            if (!parse_picture_reference(inside, reference)) continue;
            if (!plain_picture_name(reference.name)) {
                message_box_line("", "Picture file name refused: " + reference.name);
                continue;
            }
            write_picture_line(text, reference, page, page_template);
        }
    }
    // Most pages have nothing before their lines: those go as they are.
    const bool sent = text.empty() ? output.write(lines) : output.write(text.append(lines));
    if (sent) count_report_page_lines(written);
    if (written > 0) g.last_line_blank = content < written;
    return 0;
}

std::int32_t parse_rtf_form(std::string_view template_name, std::string_view key, TextRef stream) {
    const std::string path = language_folder_path() + std::string(template_name);
    if (!file_exists(path)) return -1;
    const std::int64_t end = prepare_stream(stream);
    // The library reads the stream up to a NUL, put on its end mark.
    std::string text(stream.data, static_cast<std::size_t>(std::max<std::int64_t>(end, 0)));
    if (stream.length > 0) stream.data[end] = '\0';
    const std::string key_text(key.substr(0, 8));
    release_page_break();
    ParseRTF(native_path(path).c_str(), key_text.c_str(), text.c_str());
    return 1;
}

std::int32_t copy_file(const std::string& source, const std::string& destination, std::int32_t mode) {
    std::error_code ec;
    if (std::filesystem::equivalent(native_path(source), native_path(destination), ec)) return -1;
    std::ifstream in(native_path(source), std::ios::binary);
    if (!in && mode != 3) return -1;
    std::FILE* out = std::fopen(native_path(destination).c_str(), mode == 1 ? "wb" : "ab");
    if (out == nullptr) {
        message_box_line("Z-TOR", "Can not copy file");
        return -1;
    }
    bool ok = true;
    if (!in) {
        // No drawing to append: an empty block keeps the block count right.
        const char empty[104] = {};
        ok = std::fwrite(empty, 1, sizeof empty, out) == sizeof empty;
    } else {
        // Only the bytes the source holds now.
        in.seekg(0, std::ios::end);
        std::int64_t remaining = static_cast<std::int64_t>(in.tellg());
        in.seekg(0);
        std::vector<char> chunk(static_cast<std::size_t>(kCopyChunk));
        while (ok && remaining > 0) {
            const std::int64_t n = std::min(remaining, kCopyChunk);
            ok = static_cast<bool>(in.read(chunk.data(), static_cast<std::streamsize>(n))) &&
                 std::fwrite(chunk.data(), 1, static_cast<std::size_t>(n), out) == static_cast<std::size_t>(n);
            remaining -= n;
        }
    }
    ok = std::fclose(out) == 0 && ok;
    return ok ? 0 : -1;
}

std::string language_folder_path() { return std::string(get_install_folder()) + "DAT/LAN/"; }
std::string table_folder_path() { return std::string(get_install_folder()) + "DAT/PDA/"; }

std::int64_t get_language_number() { return g.language_number; }
void set_language_number(std::string_view name) { g.language_number = language_number(name); }

const std::string& last_page_stream() { return g.last_stream; }
std::int64_t cell_value_start(std::int64_t cell) {
    if (cell < 0 || cell >= kFormCells) return -1;
    return g.value_start[static_cast<std::size_t>(cell)];
}
std::string_view attribute_layer() { return g.attributes.view(); }
const std::string& page_picture_list() { return g.picture_list; }
