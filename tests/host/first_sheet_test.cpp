// The report's first sheet, read back from the .ZTO, the printed PDF and the
// RTF document of a US and an SI example: the title block with the job and
// the date of the run (SOURCE_DATE_EPOCH, so that the outputs can be made
// again), the design conditions of each side and the code basis, alone on
// the sheet; the PDF titled by the job, the RTF page foot naming the job and
// the date.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "host_run.h"
#include "report_lines.h"
#include "test_support.h"

namespace {

// 2023-11-14 22:13:20 UTC: day 19675 since 1970 (53 years with 13 leap days,
// 19358 days, and 317 days of 2023), 19675 x 86400 + 80000 s.
const std::string kEpoch = "1700000000";
const std::string kEnv = "SOURCE_DATE_EPOCH=" + kEpoch + " ";

// A text's words, one blank between them: the PDF's proportional text keeps
// the words of a line, not its blanks, nor the count of the dots of a leader
// or of the strokes of a line to write on (runs of two or more are left out).
std::string words(const std::string& text) {
    std::string out;
    bool blank = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        const bool run = (ch == '.' || ch == '_') &&
                         ((i + 1 < text.size() && text[i + 1] == ch) || (i > 0 && text[i - 1] == ch));
        if (run) continue;
        if (ch == ' ' || ch == '\n' || ch == '\r' || ch == '\f') {
            blank = !out.empty();
            continue;
        }
        if (blank && out.back() != ' ') out += ' ';
        blank = false;
        out += ch;
    }
    return out;
}

std::string pdf_sheet_text(const std::string& pdf, int sheet, const std::string& out) {
    const std::string n = std::to_string(sheet);
    EXPECT_EQ(std::system(("pdftotext -layout -f " + n + " -l " + n + " \"" + pdf + "\" \"" + out + "\"").c_str()), 0);
    return read_file(out);
}

struct Case {
    const char* example;
    std::vector<std::string> lines;  // lines of the first sheet, in order
    std::vector<std::string> absent;  // rows the exchanger does not have
    std::vector<std::string> later;   // lines of later sheets the first points to
};

TEST(FirstSheet, TheJobItsDateAndItsDesignConditionsOpenTheReport) {
    const Case cases[] = {
        // BEM_CS: 150 and 240 psi at 300 and 400 F, test 1.3 x 150 = 195 and
        // 1.3 x 240 = 312 psi (UG-99(b) from the design pressure: every part's
        // stress ratio is 1), allowances 1/8 in, 1 and 2 passes.
        {"BEM_CS",
         {" DESIGN REPORT OF A SHELL-AND-TUBE HEAT EXCHANGER",
          " Job ......... BEM_CS                  Item ........ __________________________",
          " Date of run . 2023-11-14              Revision .... __________________________",
          " BEM 24 in fixed-tubesheet exchanger, carbon steel", " Example input of the qel engine",
          " Prepared by __________________________  Date ____________  Sign ____________",
          " Checked by  __________________________  Date ____________  Sign ____________",
          " DESIGN CONDITIONS                               Shell side        Tube side",
          " Exchanger ... BEM, size 23-192 in, TEMA class B: fixed tubesheets",
          " Units ....... US customary: pressure and stress psi, temperature F, length in",
          " Design pressure, internal ........ P               150 psi          240 psi",
          " Design pressure, external ........ Pe                    -                -",
          " Design temperature ............... T                 300 F            400 F",
          " Test pressure, hydrostatic ....... Pt              195 psi          312 psi",
          " Corrosion allowance .............. c              0.125 in         0.125 in",
          " Corrosion allowance, rear tubesheet               0.125 in         0.125 in",
          " MDMT, as the input gives it ......                       -                -",
          " Passes ...........................                       1                2",
          " No MDMT of a part is worked out: the MDMT page says why.",
          " CODE BASIS ......... ASME Section VIII, Division 1"},
         {" Static head"},
         // The MDMT page the note points to says why no part's MDMT is
         // listed.
         {" No part has an MDMT: no rule of this system gives a material its exemption",
          " or the reduction of Figure UCS-66.1; so no part's MDMT is listed.",
          " Check each part's MDMT by hand: its material and thickness are on its page.",
          " Vessel MDMT: none worked out, and the input gives none for either side."}},
        // BEU_LOOSE (SI): 10 and 40 bar, test 1.3 x 10 = 13 and 1.3 x 40 =
        // 52 bar, shown in N/mm2 as the MAWP list and the test table show
        // them (1 and 4, 1.3 and 5.2 N/mm2); 1.5 and 3 mm; a U-tube bundle
        // has one tubesheet.
        {"BEU_LOOSE",
         {" Job ......... BEU_LOOSE", " Date of run . 2023-11-14",
          " Exchanger ... BEU, size 590-6096 mm, TEMA class C: U-tube bundle",
          " Units ....... SI: pressure and stress N/mm2, temperature C, length mm",
          " Design pressure, internal ........ P               1 N/mm2          4 N/mm2",
          " Design temperature ............... T                 200 C            180 C",
          " Test pressure, hydrostatic ....... Pt            1.3 N/mm2        5.2 N/mm2",
          " Corrosion allowance .............. c                1.5 mm             3 mm",
          " Corrosion allowance, front tubesheet                1.5 mm             3 mm",
          " CODE BASIS ......... ASME Section VIII, Division 1"},
         {" Corrosion allowance, rear tubesheet", " Static head"},
         {}},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const std::string name = c.example;
        const std::string input = copy_example(name, folder.dir(), name + ".ZTT");
        ASSERT_TRUE(run_completed(run_qel_env(kEnv, "\"" + input + "\"").status)) << name;

        // The .ZTO: the lines in order, the first sheet ending at the first
        // page break, the tubesheet summary opening the second.
        const std::vector<std::string> lines = report_lines(folder.file(name + ".ZTO"));
        const auto page_break = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.find(" Page Break ") != std::string::npos;
        });
        ASSERT_NE(page_break, lines.end()) << name;
        const std::vector<std::string> first(lines.begin(), page_break);
        auto at = first.begin();
        for (const std::string& line : c.lines) {
            const auto found = std::find_if(at, first.end(), [&](const std::string& l) { return l.rfind(line, 0) == 0; });
            EXPECT_NE(found, first.end()) << name << " .ZTO, first sheet, in order: " << line;
            if (found != first.end()) at = found;
        }
        for (const std::string& row : c.absent)
            EXPECT_EQ(std::find_if(first.begin(), first.end(), [&](const std::string& l) { return l.rfind(row, 0) == 0; }),
                      first.end())
                << name << ": " << row;
        ASSERT_NE(page_break + 1, lines.end());
        EXPECT_EQ(*(page_break + 1), " TUBESHEET SUMMARY") << name;
        for (const std::string& line : c.later)
            EXPECT_NE(std::find(page_break, lines.end(), line), lines.end()) << name << " .ZTO: " << line;

        // The PDF: its first sheet holds those lines and ends before the
        // tubesheet summary; the document is titled by the job and dated by
        // the source date.
        const HostOutcome printed = run_qel_env(kEnv, "--print \"" + folder.file(name + ".ZTO") + "\"");
        const std::string pdf = folder.file(name + ".pdf");
        ASSERT_TRUE(std::filesystem::exists(pdf)) << printed.output;
        const std::string sheet_1 = words(pdf_sheet_text(pdf, 1, folder.file("sheet1.txt")));
        for (const std::string& line : c.lines)
            EXPECT_NE(sheet_1.find(words(line)), std::string::npos) << name << " PDF sheet 1: " << words(line);
        EXPECT_EQ(sheet_1.find("TUBESHEET SUMMARY"), std::string::npos) << name;
        EXPECT_NE(sheet_1.find("Job " + name + " sheet 1 of"), std::string::npos) << name;
        EXPECT_EQ(words(pdf_sheet_text(pdf, 2, folder.file("sheet2.txt"))).rfind("TUBESHEET SUMMARY", 0), 0u) << name;
        const std::string all_text = folder.file("all.txt");
        ASSERT_EQ(std::system(("pdftotext -layout \"" + pdf + "\" \"" + all_text + "\"").c_str()), 0);
        const std::string all_sheets = words(read_file(all_text));
        for (const std::string& line : c.later)
            EXPECT_NE(all_sheets.find(words(line)), std::string::npos) << name << " PDF: " << words(line);
        const std::string info = folder.file("info.txt");
        ASSERT_EQ(std::system(("TZ=UTC pdfinfo \"" + pdf + "\" > \"" + info + "\"").c_str()), 0);
        const std::string metadata = read_file(info);
        EXPECT_NE(metadata.find("Job " + name + ": design report"), std::string::npos) << metadata;
        EXPECT_NE(metadata.find("Nov 14 22:13:20 2023"), std::string::npos) << metadata;

        // The RTF document: the same lines, and every page's foot with the
        // job and the date of the run.
        const HostOutcome rtf_run = run_qel_env(kEnv, "--rtf \"" + input + "\"");
        const std::string rtf = read_file(folder.file(name + ".rtf"));
        for (const std::string& line : c.lines)
            EXPECT_NE(rtf.find(line), std::string::npos) << name << " RTF: " << line << rtf_run.output;
        for (const std::string& line : c.later) EXPECT_NE(rtf.find(line), std::string::npos) << name << " RTF: " << line;
        EXPECT_NE(rtf.find("Job " + name + ", run of 2023-11-14\\tab page"), std::string::npos) << name;
        EXPECT_NE(rtf.find("{\\info{\\title Job " + name + ": design report}}"), std::string::npos) << name;
    }
}

// Two runs of one input a day apart by the clock but with one source date
// give the same report, byte for byte: the date stands still.
TEST(FirstSheet, TheSourceDateMakesTheReportAgain) {
    TempFolder folder;
    const std::string input = copy_example("BEM_CS", folder.dir(), "BEM_CS.ZTT");
    ASSERT_TRUE(run_completed(run_qel_env(kEnv, "\"" + input + "\"").status));
    const std::string first = read_file(folder.file("BEM_CS.ZTO"));
    ASSERT_TRUE(run_completed(run_qel_env(kEnv, "\"" + input + "\"").status));
    EXPECT_EQ(read_file(folder.file("BEM_CS.ZTO")), first);
    // Another source date, another date in the title block and nothing else.
    ASSERT_TRUE(run_completed(run_qel_env("SOURCE_DATE_EPOCH=1704153599 ", "\"" + input + "\"").status));
    std::string other = read_file(folder.file("BEM_CS.ZTO"));
    const std::size_t at = other.find("2024-01-01");
    ASSERT_NE(at, std::string::npos);
    other.replace(at, 10, "2023-11-14");
    EXPECT_EQ(other, first);
}

}  // namespace
