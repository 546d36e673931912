// Markers of the formatted output file: their lines, the file they go to,
// the table-of-contents break, section names, and the RTF library taking
// over when RTF output is switched on.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/report_data.h"
#include "platform/host_link.h"
#include "report/form_pages.h"
#include "report/output_markers.h"
#include "report_run.h"

namespace {

TEST(OutputMarkers, EachMarkerIsOneLine) {
    ReportRun run;
    write_section_start("DetFlanges", 10);
    write_page_break();
    write_component_break();
    write_toc_break();  // no line in the text report
    write_section_end();
    EXPECT_EQ(run.zto_lines(),
              (std::vector<std::string>{"[Section Start] DetFlanges",
                                        "------------------------------ Page Break ------------------------------",
                                        "------------------------- Component Break --------------------------",
                                        "[Section End]"}));
    EXPECT_EQ(kPageBreakLine.size(), 72u);
    EXPECT_EQ(kComponentBreakLine.size(), 68u);
}

TEST(OutputMarkers, MarkersAreAppendedToWhatTheFileHolds) {
    ReportRun run;
    write_file(run.zto_path(), "EARLIER RUN\r\n");
    write_toc_break();
    EXPECT_EQ(run.zto(), "EARLIER RUN\r\n");
    write_section_end();
    EXPECT_EQ(run.zto(), "EARLIER RUN\r\n[Section End]\r\n");
}

TEST(OutputMarkers, SectionNamesAsFarAsTheirLength) {
    ReportRun run;
    write_section_start("DetFlangesAndMore", 10);
    write_section_start("DetLiftLugs", 4);
    const char with_nul[] = "Det\0Hidden";
    write_section_start(with_nul, 10);
    write_section_start(std::string(300, 'S').c_str(), 300);
    write_section_start(nullptr, 5);
    EXPECT_EQ(run.zto_lines(),
              (std::vector<std::string>{"[Section Start] DetFlanges", "[Section Start] DetL", "[Section Start] Det",
                                        "[Section Start] " + std::string(255, 'S'), "[Section Start] "}));
}

// The file stays open from its first append to the run's end: what follows
// goes to the file the report began in, even when its name was taken away
// meanwhile; a run that ends lets it go, and the next opens the path anew.
TEST(OutputMarkers, TheReportIsHeldOpenToTheRunsEnd) {
    ReportRun run;
    write_section_start("First", 5);
    std::filesystem::rename(run.zto_path(), run.work + "AWAY.ZTO");
    write_section_end();
    EXPECT_EQ(read_file(run.work + "AWAY.ZTO"), "[Section Start] First\r\n[Section End]\r\n");
    EXPECT_FALSE(std::filesystem::exists(run.zto_path()));

    close_report_output();
    write_section_start("Second", 6);
    EXPECT_EQ(run.zto(), "[Section Start] Second\r\n");
    EXPECT_TRUE(host_lines().empty());
}

// A report that the file system does not take whole (a full disk: /dev/full
// answers every write so) is told to the host once, with its path and the
// system's reason; the run goes on.
TEST(OutputMarkers, AWriteThatFailsIsToldOnceWithThePathAndReason) {
    ReportRun run;
    std::filesystem::create_symlink("/dev/full", run.zto_path());
    write_section_start("DetFlanges", 10);
    write_page_break();
    write_section_end();
    close_report_output();
    std::vector<std::string> told;
    for (const auto& l : host_lines())
        if (l.channel == HOST_OUTPUT_FAILED) told.push_back(l.text);
    EXPECT_EQ(told, (std::vector<std::string>{run.zto_path() + ": No space left on device"}));
}

// Within a design run the pages and markers reach the file in blocks, and
// whole by the run's end; a block the file does not take is told as any
// failed write is.
TEST(OutputMarkers, WithinARunTheReportIsWrittenInBlocks) {
    ReportRun run;
    write_report_in_blocks(true);
    write_section_start("DetFlanges", 10);
    write_section_end();
    EXPECT_EQ(run.zto(), "");
    close_report_output();
    EXPECT_EQ(run.zto(), "[Section Start] DetFlanges\r\n[Section End]\r\n");
    // A block of 64 KiB goes at once.
    for (int k = 0; k < 5000; ++k) write_section_end();
    EXPECT_GE(run.zto().size(), 64u * 1024u);
    write_report_in_blocks(false);
    EXPECT_EQ(run.zto().size(), 43u + 5000u * 15u);  // 28 + 15 bytes, then 5000 x 15
    EXPECT_TRUE(host_lines().empty());

    run.new_report();
    std::filesystem::create_symlink("/dev/full", run.zto_path());
    write_report_in_blocks(true);
    write_section_end();
    close_report_output();
    EXPECT_EQ(host_texts(HOST_OUTPUT_FAILED), (std::vector<std::string>{run.zto_path() + ": No space left on device"}));
    write_report_in_blocks(false);
}

TEST(OutputMarkers, AnEmptyJobNameWritesOutputZto) {
    ReportRun run("");
    write_section_end();
    EXPECT_EQ(read_file(run.work + "OUTPUT.ZTO"), "[Section End]\r\n");
}

TEST(OutputMarkers, AFileThatCannotBeOpenedLosesTheMarkerQuietly) {
    ReportRun run;
    std::filesystem::remove_all(run.work);
    write_section_start("DetNozzles", 10);
    write_page_break();
    EXPECT_FALSE(std::filesystem::exists(run.work));
    EXPECT_TRUE(host_lines().empty());
}

TEST(OutputMarkers, TheRtfLibraryIsAskedAtEveryMarker) {
    ReportRun run;
    HostSettings* settings = platform_settings();
    std::snprintf(settings->rtf_document, sizeof settings->rtf_document, "%s", (run.work + "EXCHAN.rtf").c_str());
    std::int64_t flag = -1;
    B_RTFON(flag);
    EXPECT_EQ(flag, 0);
    write_section_start("DetMainComp", 11);
    settings->rtf_enabled = 1;
    B_RTFON(flag);
    EXPECT_EQ(flag, 1);
    write_section_start("DetFlanges", 10);
    write_toc_break();
    write_section_end();
    settings->rtf_enabled = 0;
    write_section_end();
    EXPECT_EQ(run.zto_lines(), (std::vector<std::string>{"[Section Start] DetMainComp", "[Section End]"}));
    const std::string rtf = read_file(run.work + "EXCHAN.rtf");
    // The RTF document heads the section with its title.
    EXPECT_NE(rtf.find("Body flanges\\par"), std::string::npos);
    EXPECT_EQ(rtf.find("Shells, heads and covers"), std::string::npos);
}

}  // namespace
