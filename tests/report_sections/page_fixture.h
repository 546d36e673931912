// Test support for the report sections: a report run of its own with the
// staged form files and vocabularies, an observer that keeps every page
// handed to the form-page service (key and stream split into its fields),
// sections stored from (word, value) pairs, and the count of value marks of
// a readable template.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/run_texts.h"
#include "common/vocabularies.h"
#include "services/vocabulary_loader.h"
#include "report/form_pages.h"
#include "report/output_markers.h"
#include "report/report_run.h"
#include "report/text_utilities.h"
#include "report_sections/frame/form_binding.h"

struct CapturedPage {
    std::string action;
    std::string key;
    std::vector<std::string> fields;  // each field's text as composed (trailing blanks kept)
    // The code reference a title line shows ("ASME VIII-1 UHX-13", "ASME
    // VIII-2 4.18"), which leads the stream of such a page; kept apart from
    // `fields` so that a page's field numbers are those of its body.
    std::string reference;
};


// The template lines of a form key (comments and the two header lines left
// out), read from the readable source in install/forms/.
inline std::vector<std::string> form_template_lines(const std::string& key) {
    std::ifstream in(std::string(QEL_SOURCE_DIR) + "/install/forms/" + key.substr(0, 4) + "/" + key + ".txt");
    std::vector<std::string> lines;
    std::string line;
    int header = 0;
    while (std::getline(in, line)) {
        if (line.rfind(";;", 0) == 0) continue;
        if (header < 2) {
            ++header;
            continue;
        }
        lines.push_back(line);
    }
    return lines;
}

// Value marks of a template ("{", "}", "`", "~" in columns 1-79); -1 when
// the template does not exist.
inline int form_mark_count(const std::string& key) {
    const std::string path = std::string(QEL_SOURCE_DIR) + "/install/forms/" + key.substr(0, 4) + "/" + key + ".txt";
    if (!std::filesystem::exists(path)) return -1;
    int marks = 0;
    for (std::string line : form_template_lines(key)) {
        line.resize(std::min<std::size_t>(line.size(), 79));
        for (char ch : line)
            if (ch == '{' || ch == '}' || ch == '`' || ch == '~') ++marks;
    }
    return marks;
}

// Whether the title line of a form ends in a value: the code reference of
// the tubesheet pages of both ASME divisions.
inline bool title_has_reference(const std::string& key) {
    for (std::string line : form_template_lines(key)) {
        line.resize(std::min<std::size_t>(line.size(), 79));
        if (line.find_first_not_of(' ') == std::string::npos) continue;
        return line.find_first_of("{}~`") != std::string::npos;
    }
    return false;
}

// A page as captured: a leading code reference of its title goes to
// `reference`.
inline CapturedPage captured_page(std::string_view action, std::string_view key, std::string_view stream) {
    CapturedPage page{std::string(action), std::string(key), stream_fields(stream), {}};
    if (!page.fields.empty() && page.fields.front().rfind("ASME VIII-", 0) == 0 && title_has_reference(page.key)) {
        page.reference = page.fields.front();
        page.fields.erase(page.fields.begin());
    }
    return page;
}

struct PageFixture {
    ReportRun run;
    std::vector<CapturedPage> pages;

    // The shipped ASME material set in the run's install folder, for the
    // pages that name materials.
    void stage_asme_materials() const {
        for (const char* name : {"N_ASMEI.PDA", "N_ASMEP.PDA"})
            std::filesystem::copy_file(std::string(QEL_STAGED_INSTALL) + "DAT/PDA/" + name,
                                       run.install + "DAT/PDA/" + name,
                                       std::filesystem::copy_options::overwrite_existing);
    }

    // `families`: the form families ("B_MA", "B_DN", ...) whose staged files
    // the run gets.
    explicit PageFixture(std::initializer_list<const char*> families = {}) {
        namespace fs = std::filesystem;
        // The store's scratch file goes to the temporary folder: the run's own,
        // so parallel test processes do not share one.
        RUN_FOLDERS.temp.assign(run.work);
        const std::string staged = QEL_STAGED_INSTALL;
        for (const char* family : families)
            for (const std::string suffix : {".ENG", "INDX.ENG", ".RENG"}) {
                const std::string name = std::string(family) + suffix;
                if (fs::exists(staged + "DAT/LAN/" + name))
                    fs::copy_file(staged + "DAT/LAN/" + name, run.install + "DAT/LAN/" + name,
                                  fs::copy_options::overwrite_existing);
            }
        for (const char* name : {"B_BVOS.ENG", "B_BVOD.ENG", "B_BVOC.ENG"})
            if (fs::exists(staged + "DAT/LAN/" + name))
                fs::copy_file(staged + "DAT/LAN/" + name, run.install + "DAT/LAN/" + name,
                              fs::copy_options::overwrite_existing);
        // The component store's file lives in the temporary folder: one of
        // the run's own, so that parallel test processes never share it.
        const std::string temp = run.root.dir() + "temp/";
        fs::create_directories(temp);
        RUN_FOLDERS.temp.assign(temp);
        B_RDVOCB("B_BVOS", "LAN", VOCAB_BVOS.text);
        B_RDVOCB("B_BVOD", "LAN", VOCAB_BVOD.text);
        set_form_page_observer([this](std::string_view action, std::string_view key, std::string_view stream) {
            pages.push_back(captured_page(action, key, stream));
        });
        // A page that binds its fields by name binds every field of its
        // form once and names none the form lacks: any page of any test.
        set_binding_fault_observer([this](std::string_view key, std::string_view fault) {
            binding_faults.push_back(std::string(key) + ": " + std::string(fault));
        });
    }
    ~PageFixture() {
        set_form_page_observer({});
        set_binding_fault_observer({});
        for (const std::string& fault : binding_faults) ADD_FAILURE() << "page binding: " << fault;
    }

    // The faults of the pages' bindings (a test that makes one on purpose
    // clears them).
    std::vector<std::string> binding_faults;

    // The text (blanks trimmed) of the `mark`-th mark named `name` on the
    // `occurrence`-th captured page of `key`, by the form's field list;
    // "<none>" when the page, the list or the mark is missing.
    std::string named(const std::string& key, const std::string& name, int mark = 1, int occurrence = 1) const {
        const CapturedPage* p = page(key, occurrence);
        const FormFieldNames* names = form_field_names(key);
        if (p == nullptr || names == nullptr) return "<none>";
        std::vector<std::string> all;
        if (!p->reference.empty()) all.push_back(p->reference);
        all.insert(all.end(), p->fields.begin(), p->fields.end());
        for (std::size_t k = 0; k < names->size() && k < all.size(); ++k)
            if ((*names)[k] == name && --mark == 0) {
                const std::string& field = all[k];
                const std::size_t first = field.find_first_not_of(' ');
                return first == std::string::npos ? "" : field.substr(first, field.find_last_not_of(' ') - first + 1);
            }
        return "<none>";
    }

    // The texts of marks `first` to `last` named `name` (named above).
    std::vector<std::string> named_marks(const std::string& key, const std::string& name, int first, int last,
                                         int occurrence = 1) const {
        std::vector<std::string> texts;
        for (int mark = first; mark <= last; ++mark) texts.push_back(named(key, name, mark, occurrence));
        return texts;
    }

    // Stores section `section` of `records` records holding the given words
    // (every other word 0).
    static void store_section(std::int64_t section, std::initializer_list<std::pair<int, float>> words,
                              std::int64_t records = 6) {
        for (int w = 1; w <= kStoreWords; ++w) COMPONENT_RECORD(w) = 0.0f;
        for (const auto& [word, value] : words) COMPONENT_RECORD(word) = value;
        std::int64_t flag = 0;
        DSKIO(store::kStore, store::kFromRecord, records, section, flag);
    }

    // Sets input items: (identifier, value) pairs.
    static void set_input(std::initializer_list<std::pair<int, float>> items) {
        for (const auto& [id, value] : items) RAW_INPUT(id) = value;
    }
    // Sets entries of one COMPONENT_MASTER array: (component, value) pairs,
    // e.g. set_master(ZMAT, {{47, 1109}}).
    static void set_master(MasterArray array, std::initializer_list<std::pair<int, float>> entries) {
        for (const auto& [component, value] : entries) array(component) = value;
    }

    // The keys of the captured pages, in order.
    std::vector<std::string> keys() const {
        std::vector<std::string> k;
        for (const CapturedPage& p : pages) k.push_back(p.key);
        return k;
    }
    // The first captured page with `key` (nullptr when none).
    const CapturedPage* page(const std::string& key, int occurrence = 1) const {
        for (const CapturedPage& p : pages)
            if (p.key == key && --occurrence == 0) return &p;
        return nullptr;
    }
    // Every captured page's field count equals its template's mark count,
    // or, for a key two reports share, the count of the shorter stream,
    // which fills the first marks and leaves the rest blank.
    void expect_templates_match() const {
        for (const CapturedPage& p : pages) {
            const int marks = form_mark_count(p.key);
            EXPECT_GE(marks, 0) << p.key << ": no template";
            const int fields = static_cast<int>(p.fields.size()) + (p.reference.empty() ? 0 : 1);
            if (fields == shorter_stream(p.key) && fields < marks) continue;
            EXPECT_EQ(fields, marks) << p.key << ": fields against template marks";
        }
    }
    // B_MB0053: the Division 1 fixed-tubesheet report sends the first 8 of
    // the 22 fields of the Division 2 one. B_RL0021: configuration a sends
    // gamma-b alone, which the form shows on its first line and ends there.
    static int shorter_stream(const std::string& key) {
        if (key == "B_MB0053") return 8;
        if (key == "B_RL0021") return 1;
        return -1;
    }
};

// A field's text without its trailing and leading blanks.
inline std::string trimmed_field(const std::string& field) {
    const std::size_t first = field.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return field.substr(first, field.find_last_not_of(' ') - first + 1);
}

// The report as a list of tokens: "PB" for a page break, "CB" for a
// component break and, for each page, the key among `keys` whose template's
// first line the page starts with (the first lines must differ).
inline std::vector<std::string> zto_outline(const std::vector<std::string>& zto_lines,
                                            const std::vector<std::string>& keys) {
    // A first line that ends in a value (the title's code reference) is
    // matched by the text before it.
    struct Signature {
        std::string text;
        bool prefix = false;
        std::string key;
    };
    auto first_line = [](const std::string& key) {
        for (std::string line : form_template_lines(key)) {
            line.resize(std::min<std::size_t>(line.size(), 79));
            const std::size_t mark = line.find_first_of("{}~`");
            if (mark != std::string::npos) line.resize(mark);
            line.erase(line.find_last_not_of(' ') + 1);
            if (!line.empty()) return Signature{line, mark != std::string::npos, key};
        }
        return Signature{std::string(), false, key};
    };
    std::vector<Signature> signatures;
    for (const std::string& key : keys) signatures.push_back(first_line(key));
    std::vector<std::string> outline;
    for (const std::string& line : zto_lines) {
        std::string text = line.substr(0, line.find('\t'));
        text.erase(text.find_last_not_of(' ') + 1);
        if (text == kPageBreakLine) {
            outline.push_back("PB");
            continue;
        }
        if (text == kComponentBreakLine) {
            outline.push_back("CB");
            continue;
        }
        for (const Signature& s : signatures)
            if (!s.text.empty() && (s.prefix ? text.rfind(s.text + "  ", 0) == 0 : text == s.text))
                outline.push_back(s.key);
    }
    return outline;
}

// The outline without its page breaks: the pages and component breaks.
inline std::vector<std::string> without_page_breaks(const std::vector<std::string>& outline) {
    std::vector<std::string> kept;
    for (const std::string& token : outline)
        if (token != "PB") kept.push_back(token);
    return kept;
}

// Whether `actual` is `expected` with page breaks added: the page writer's,
// before a form that would run its page past the 62 lines of a sheet. Every
// page and break of `expected` stands in `actual` in its order.
inline bool with_added_page_breaks(const std::vector<std::string>& actual, const std::vector<std::string>& expected) {
    std::size_t j = 0;
    for (const std::string& token : actual) {
        if (j < expected.size() && token == expected[j]) {
            ++j;
            continue;
        }
        if (token != "PB") return false;
    }
    return j == expected.size();
}

// The lines of the longest page of the report, up to its last non-blank line
// (page breaks and component breaks end a page; other marker lines are no
// page lines).
inline std::size_t longest_page(const std::vector<std::string>& zto_lines) {
    std::size_t longest = 0, lines = 0, content = 0;
    for (const std::string& line : zto_lines) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos) {
            if (line == kPageBreakLine || line == kComponentBreakLine) lines = content = 0;
            continue;
        }
        ++lines;
        if (line.substr(0, tab).find_first_not_of(' ') != std::string::npos) content = lines;
        longest = std::max(longest, content);
    }
    return longest;
}

// The outline of one stretch of a report among others: the headings and
// breaks between two of its pages collapse to a break (when there was one)
// and the heading right before the next page; what follows its last page
// belongs to later pages and is left out.
inline std::vector<std::string> stretch_outline(const std::vector<std::string>& outline) {
    std::vector<std::string> kept, pending;
    for (const std::string& token : outline) {
        if (token == "PB" || token == "CB") {
            pending.push_back(token);
            continue;
        }
        if (std::find(pending.begin(), pending.end(), "CB") != pending.end()) kept.push_back("CB");
        if (!pending.empty() && pending.back() == "PB") kept.push_back("PB");
        pending.clear();
        kept.push_back(token);
    }
    return kept;
}
