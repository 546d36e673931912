// The shipped examples, each run once with the .ZTO report and once with the
// RTF document: every page of the document must read as the .ZTO shows the
// page of the same data. The examples are in US customary and SI units; the
// SI ones run a second time read as metric input, for the metric report.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <ostream>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/report_data.h"
#include "common/run_reset.h"
#include "services/host_interface.h"
#include "engine/qel.h"
#include "services/system_services.h"
#include "platform/host_link.h"
#include "platform/platform_reset.h"
#include "report/form_pages.h"
#include "rtf_reader.h"
#include "report/output_markers.h"
#include "test_support.h"

namespace {

// The clock of both runs, so their page headings agree.
std::time_t fixed_clock() { return 1700000000; }

struct ExampleCase {
    const char* name;
    bool metric;  // an SI example read as metric input
};

std::string case_name(const ::testing::TestParamInfo<ExampleCase>& info) {
    return std::string(info.param.name) + (info.param.metric ? "_metric" : "_as_given");
}

// The example's input; with `metric` its application record names unit
// system 3 in place of 2.
std::string example_input(const ExampleCase& c) {
    std::string text = read_file(std::string(QEL_SOURCE_DIR) + "/examples/" + c.name + ".ZTT");
    if (!c.metric) return text;
    const std::string si = "\"unit system: 2 SI (mm, bar, C)\",\"\",0,2\n";
    const std::size_t at = text.find(si);
    EXPECT_NE(at, std::string::npos) << c.name << " is not an SI example";
    if (at == std::string::npos) return text;
    return text.replace(at, si.size(), "\"unit system: 3 metric\",\"\",0,3\n");
}

// The page lines of a .ZTO as a reader sees them: columns 1-79 of every line
// with a TAB (markers and picture lines have none), trailing blanks removed.
std::vector<std::string> zto_page_lines(const std::string& zto) {
    std::vector<std::string> lines;
    std::istringstream in(zto);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos) continue;
        // A section's heading (its layer's font mark "*"): the document
        // gives it as its outline heading, in the heading font.
        if (line.back() == '*') continue;
        line.resize(tab);
        line.erase(line.find_last_not_of(' ') + 1);
        lines.push_back(line);
    }
    return lines;
}

// The page lines of the RTF document: every paragraph in the page font
// (font 0; the section headings are in font 1).
std::vector<std::string> rtf_page_lines(const RtfText& rtf) {
    std::vector<std::string> lines;
    for (std::size_t p = 0; p < rtf.pages.size(); ++p)
        for (std::size_t k = 0; k < rtf.pages[p].size(); ++k)
            if (rtf.fonts[p][k] == 0) lines.push_back(rtf.pages[p][k]);
    return lines;
}

// One call of the form pages in a run.
struct FormCall {
    std::string action;
    std::string key;
    std::string stream;
    std::vector<std::string> lines;  // the page lines it wrote to the .ZTO
};

bool same_page_data(const FormCall& a, const FormCall& b) {
    return a.action == b.action && a.key == b.key && a.stream == b.stream;
}

void PrintTo(const ExampleCase& c, std::ostream* os) { *os << c.name << (c.metric ? " metric" : ""); }

class RtfExamples : public ::testing::TestWithParam<ExampleCase> {
protected:
    ScopedTmpdir tmpdir;  // the runs' scratch and hand-over files
    TempFolder work;

    void SetUp() override {
        capture_host();
        set_clock_source(fixed_clock);
    }
    void TearDown() override {
        set_form_page_observer(nullptr);
        set_clock_source(nullptr);
        reset_run_state();
        platform_reset();
    }

    // One run of the example in a folder of its own: the report it wrote and
    // its form calls, with the .ZTO lines of each when the report is the .ZTO.
    std::string run(const std::string& folder, bool rtf, std::vector<FormCall>& calls) {
        const std::string dir = work.dir() + folder + "/";
        std::filesystem::create_directories(dir);
        const ExampleCase& c = GetParam();
        const std::string input = dir + c.name + ".ZTT";
        write_file(input, example_input(c));
        platform_reset();
        capture_host();
        const std::string document = dir + "E101.rtf";
        const std::string zto = dir + "E101.ZTO";
        if (rtf) {
            platform_settings()->rtf_enabled = 1;
            std::snprintf(platform_settings()->rtf_document, sizeof platform_settings()->rtf_document, "%s",
                          document.c_str());
        }
        // A call's .ZTO lines are those written before the next call (the
        // run writes its report in blocks: what it gathered goes first).
        std::vector<std::size_t> sizes;
        set_form_page_observer([&](std::string_view action, std::string_view key, std::string_view stream) {
            calls.push_back({std::string(action), std::string(key), std::string(stream), {}});
            flush_report_output();
            sizes.push_back(std::filesystem::exists(zto) ? std::filesystem::file_size(zto) : 0);
        });
        QEL(0, QEL_STAGED_INSTALL, input.c_str(), "batch", "E101", (dir + "E101.ZTR").c_str());
        set_form_page_observer(nullptr);
        if (rtf) return read_file(document);
        const std::string text = read_file(zto);
        sizes.push_back(text.size());
        for (std::size_t k = 0; k < calls.size(); ++k)
            calls[k].lines = zto_page_lines(text.substr(sizes[k], sizes[k + 1] - sizes[k]));
        return text;
    }

    // The RTF run's form calls once more, into a .ZTO: the page lines each
    // gives there.
    void replay_as_zto(std::vector<FormCall>& calls) {
        reset_run_state();
        platform_reset();
        capture_host();
        const std::string dir = work.dir() + "replay/";
        std::filesystem::create_directories(dir);
        setup_paths(QEL_STAGED_INSTALL, (dir + "E101.ZTT").c_str(), "2", "batch", "E101");
        const std::string zto = dir + "E101.ZTO";
        for (FormCall& call : calls) {
            // Each form at the top of a page: the document sets a form one
            // line below the one before it, where the .ZTO may set a blank
            // line before a title.
            write_page_break();
            const std::size_t before = std::filesystem::exists(zto) ? std::filesystem::file_size(zto) : 0;
            PAGE_STREAM.assign(call.stream);
            B_FORM(call.action, call.key, PAGE_STREAM, "", FORM_REPLY);
            const std::string text = std::filesystem::exists(zto) ? read_file(zto) : std::string();
            call.lines = zto_page_lines(text.substr(before));
        }
    }
};

// Every page of the RTF document is the page the .ZTO shows for its data,
// and where both runs give a page the same data (all but the pages that
// compose wider values for the RTF document) the two pages read the same.
TEST_P(RtfExamples, EveryPageReadsTheSameInTheZtoAndTheRtfDocument) {
    std::vector<FormCall> zto_calls;
    std::vector<FormCall> rtf_calls;
    const std::vector<std::string> zto = zto_page_lines(run("zto", false, zto_calls));
    const RtfText rtf = read_rtf(run("rtf", true, rtf_calls));
    ASSERT_EQ(rtf.error, "");
    // A report of many pages.
    ASSERT_GT(zto.size(), 200u);
    const bool kgf = std::any_of(zto.begin(), zto.end(), [](const std::string& line) {
        return line.find("kgf") != std::string::npos;
    });
    EXPECT_EQ(kgf, GetParam().metric) << "kgf is a unit of the metric report alone";

    // The RTF run's pages as the .ZTO lays them, line by line.
    replay_as_zto(rtf_calls);
    std::vector<std::string> expected;
    for (const FormCall& call : rtf_calls) expected.insert(expected.end(), call.lines.begin(), call.lines.end());
    std::vector<std::string> document = rtf_page_lines(rtf);

    ASSERT_EQ(document.size(), expected.size());
    std::size_t differing = 0;
    for (std::size_t k = 0; k < document.size(); ++k) {
        if (document[k] == expected[k]) continue;
        // The RTF library shows an equation key's formula where the key
        // stands (its own tests check those lines).
        if (expected[k].find("EQUATION") != std::string::npos) continue;
        if (++differing <= 5)
            ADD_FAILURE() << "page line " << k + 1 << "\n  .ZTO: \"" << expected[k] << "\"\n  RTF:  \""
                          << document[k] << "\"";
    }
    EXPECT_EQ(differing, 0u) << "page lines that differ";

    // Page by page against the .ZTO run. The title and sketch pages of the
    // tubesheet reports ("B_IM") are written for the RTF document alone.
    auto rtf_only = [](const FormCall& call) { return call.key.rfind("B_IM", 0) == 0; };
    const auto only = static_cast<std::size_t>(std::count_if(rtf_calls.begin(), rtf_calls.end(), rtf_only));
    ASSERT_EQ(rtf_calls.size() - only, zto_calls.size());
    EXPECT_EQ(std::count_if(zto_calls.begin(), zto_calls.end(), rtf_only), 0);
    std::size_t line = 0;
    std::size_t same_data = 0;
    for (std::size_t k = 0, j = 0; k < rtf_calls.size(); ++k) {
        const std::vector<std::string> page(document.begin() + static_cast<long>(line),
                                            document.begin() + static_cast<long>(line + rtf_calls[k].lines.size()));
        line += rtf_calls[k].lines.size();
        if (rtf_only(rtf_calls[k])) continue;
        const FormCall& zto_call = zto_calls[j++];
        ASSERT_EQ(rtf_calls[k].key, zto_call.key) << "call " << k + 1;
        if (!same_page_data(rtf_calls[k], zto_call)) continue;
        ++same_data;
        // The blank lines before a form's first text: the .ZTO's space below
        // the text before it, or below its section's heading.
        const auto text_from = [](const std::vector<std::string>& lines) {
            return std::vector<std::string>(std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return !l.empty(); }),
                                            lines.end());
        };
        EXPECT_EQ(text_from(page), text_from(zto_call.lines)) << "page " << k + 1 << ", form " << zto_call.key;
    }
    EXPECT_GT(same_data, zto_calls.size() / 2) << "most pages have the same data in both runs";
}

INSTANTIATE_TEST_SUITE_P(Shipped, RtfExamples,
                         ::testing::Values(ExampleCase{"AES_CS", false}, ExampleCase{"AKT_CS", false},
                                           ExampleCase{"BEM_CS", false}, ExampleCase{"BEU_CS", false},
                                           ExampleCase{"NOBUNDLE", false}, ExampleCase{"AKT_CS", true},
                                           ExampleCase{"BEU_CS", true}),
                         case_name);

}  // namespace
