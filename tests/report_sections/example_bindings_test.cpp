// Every shipped example's report, in both outputs (the .ZTO pages and the RTF
// document), binds each page's fields to its form without a fault: no value
// bound to a name its form lacks, no name of the form left unbound, no name
// given more or fewer values than its form has marks, and no page showing a
// form that lists its fields without binding them. In the .ZTO pages no
// value overwrites its form's text or ends against a word of it with no
// blank between ("224.69 N/mm2Corroded radius").
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/run_control.h"
#include "engine/qel.h"
#include "platform/host_link.h"
#include "report/form_pages.h"
#include "report_sections/frame/form_binding.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> example_names() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(std::string(QEL_SOURCE_DIR) + "/examples"))
        if (entry.path().extension() == ".ZTT") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Copies the example, with the files beside it that carry its name (load
// cases), into `folder`; returns the input's path.
std::string stage_example(const std::string& folder, const std::string& name) {
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(std::string(QEL_SOURCE_DIR) + "/examples")) {
        const std::string file = entry.path().filename().string();
        if (file.rfind(name + ".", 0) == 0)
            fs::copy_file(entry.path(), folder + file, fs::copy_options::overwrite_existing);
    }
    return folder + name + ".ZTT";
}

struct Observed {
    std::vector<std::string> faults;        // "EXAMPLE (output) KEY: fault"
    std::map<std::string, std::set<std::string>> unlisted;  // form key -> examples showing it by position
    std::vector<std::string> overruns;      // "EXAMPLE KEY line N: text"
};

void run_all(Observed& seen, bool rtf) {
    TempFolder root;
    ScopedTmpdir temp;
    capture_host();
    HostSettings* settings = platform_settings();
    std::snprintf(settings->install_folder, sizeof settings->install_folder, "%s", QEL_STAGED_INSTALL);
    std::string current;
    set_binding_fault_observer([&](std::string_view key, std::string_view fault) {
        seen.faults.push_back(current + " " + std::string(key) + ": " + std::string(fault));
    });
    set_form_page_observer([&](std::string_view action, std::string_view key, std::string_view) {
        // Report pages only: the screen pages of the editors and the
        // language pass are not written to the report.
        if (action != "DO " || key.substr(0, 2) != "B_") return;
        // Filled by position: the form lists no names, or its page does not
        // bind the names it lists (a page written without FramePage).
        const FormFieldNames* names = form_field_names(key);
        if (names == nullptr || (!names->empty() && form_shown_bound() != key))
            seen.unlisted[std::string(key)].insert(current);
    });
    if (!rtf)
        set_form_overrun_observer([&](std::string_view key, std::int64_t line, std::string_view text) {
            if (key.substr(0, 2) != "B_") return;
            seen.overruns.push_back(current + " " + std::string(key) + " line " + std::to_string(line) + ": " +
                                    std::string(text));
        });
    for (const std::string& name : example_names()) {
        current = name + (rtf ? " (RTF)" : " (ZTO)");
        const std::string folder = root.dir() + name + "/";
        const std::string input = stage_example(folder, name);
        settings->rtf_enabled = rtf ? 1 : 0;
        const std::string document = folder + name + ".rtf";
        std::snprintf(settings->rtf_document, sizeof settings->rtf_document, "%s", rtf ? document.c_str() : "");
        RUN_CONTROL(rc::kReportCounter) = 0.0f;
        QEL(0, QEL_STAGED_INSTALL, input.c_str(), "batch", name.c_str(), (folder + name + ".ZTR").c_str());
    }
    settings->rtf_enabled = 0;
    settings->rtf_document[0] = '\0';
    set_binding_fault_observer({});
    set_form_page_observer({});
    set_form_overrun_observer({});
}

// The forms still filled by position: their templates list no field names,
// or their pages (written without FramePage) do not bind the names. A page
// that is new or rewritten binds its fields, so none may join this list; a
// form that comes to be bound leaves it.
std::set<std::string> forms_filled_by_position() {
    std::set<std::string> keys;
    const std::string list = std::string(QEL_SOURCE_DIR) + "/tests/report_sections/forms_filled_by_position.txt";
    std::istringstream lines(read_file(list));
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] != '#') keys.insert(line);
    return keys;
}

TEST(ExampleBindings, EveryPageOfEveryExampleMatchesItsForm) {
    Observed seen;
    run_all(seen, false);
    run_all(seen, true);
    for (const std::string& fault : seen.faults) ADD_FAILURE() << fault;
    for (const std::string& overrun : seen.overruns) ADD_FAILURE() << "value runs into the form's text: " << overrun;
    const std::set<std::string> by_position = forms_filled_by_position();
    for (const auto& [key, examples] : seen.unlisted)
        EXPECT_TRUE(by_position.count(key) != 0)
            << key << " (shown by " << *examples.begin()
            << ") is filled by position: its page must bind its fields by name";
    for (const std::string& key : by_position)
        EXPECT_TRUE(seen.unlisted.count(key) != 0) << key << " is bound by name now: take it off the list";
    RecordProperty("forms_shown_by_position", static_cast<int>(seen.unlisted.size()));
}

}  // namespace
