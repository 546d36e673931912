// The results file at the end of a run: one entry per key, the last one
// written, with an array's element lines; message lines all kept; what
// earlier calls appended untouched.
#include <gtest/gtest.h>

#include "services/result_writers.h"
#include "services/results_file.h"
#include "common/run_reset.h"
#include "test_support.h"

namespace {

struct CompactCase {
    const char* what;
    const char* text;
    const char* kept;
};

const CompactCase kCases[] = {
    {"a scalar written on every design pass keeps its last value",
     "TubSh_thk,1.000000,0\nRatiohp,0.5,0\nTubSh_thk,1.250000,0\n",
     "Ratiohp,0.5,0\nTubSh_thk,1.250000,0\n"},
    {"an array written again replaces the whole earlier array",
     "NozWallThkSS,0,1\n0.280000, \nX,1,0\nNozWallThkSS,0,2\n0.280000, \n0.375000, \n",
     "X,1,0\nNozWallThkSS,0,2\n0.280000, \n0.375000, \n"},
    {"the real code line is followed by the integer that refines it",
     "DesignCodeSpec,1.000000,0\nDesignCodeSpec,7,0\n", "DesignCodeSpec,7,0\n"},
    {"an integer 0 or 10 is a scalar, not an array header",
     "A,0,0\nB,10,0\nA,0,0\n", "B,10,0\nA,0,0\n"},
    {"message lines are never merged",
     "Message,Warning; 123; 5;2.500000; 0;0.000000; 0,0\nMessage,Warning; 123; 5;2.500000; 0;0.000000; 0,0\n",
     "Message,Warning; 123; 5;2.500000; 0;0.000000; 0,0\nMessage,Warning; 123; 5;2.500000; 0;0.000000; 0,0\n"},
    {"element lines that look like keys stay with their header",
     "Names,0,2\n\"A,B\", \n-1.000000, \nNames,0,1\n\"C\", \n", "Names,0,1\n\"C\", \n"},
    {"a text holding commas and a blank element",
     "Mat,\"SA-516, Gr. 70\",0\nV,0,3\n1.000000, \n , \n2.000000, \nMat,\"SA-106\",0\n",
     "V,0,3\n1.000000, \n , \n2.000000, \nMat,\"SA-106\",0\n"},
    {"a file without a final line end", "A,1,0\nA,2,0", "A,2,0"},
};

TEST(ResultsFile, OneEntryPerKeyTheLastWritten) {
    for (const CompactCase& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(compact_result_lines(c.text), c.kept);
    }
}

TEST(ResultsFile, CompactionTouchesOnlyTheLinesOfItsOwnRun) {
    TempFolder work;
    const std::string path = work.file("E101.ZTR");
    write_file(path, "A,1.000000,0\n");  // an earlier call's line
    open_results_file(path.c_str());
    write_result_real("A", 2.0f);
    write_result_real("A", 3.0f);
    const float row[2] = {4.0f, 0.0f};
    write_result_real_array_all("R", row, 2);
    write_result_real_array_all("R", row, 1);
    close_results_file();
    compact_results_file();
    EXPECT_EQ(read_file(path), "A,1.000000,0\nA,3.000000,0\nR,0,1\n4.000000, \n");
    // A second compaction without a run in between does nothing.
    compact_results_file();
    EXPECT_EQ(read_file(path), "A,1.000000,0\nA,3.000000,0\nR,0,1\n4.000000, \n");
}

// A results file the file system does not take whole (/dev/full answers
// every write with a full disk) is told to the host once, with the path and
// the system's reason, however many lines were lost; a file taken whole is
// not told.
TEST(ResultsFile, AFileNotWrittenWholeIsToldOnceWithThePathAndReason) {
    capture_host();
    reset_run_state();
    open_results_file("/dev/full");
    for (int i = 0; i < 5000; ++i) write_result_real("A", 1.0f + static_cast<float>(i));
    close_results_file();
    compact_results_file();
    EXPECT_EQ(host_texts(HOST_OUTPUT_FAILED), (std::vector<std::string>{"/dev/full: No space left on device"}));

    TempFolder work;
    capture_host();
    reset_run_state();
    open_results_file(work.file("E101.ZTR").c_str());
    write_result_real("A", 1.0f);
    close_results_file();
    compact_results_file();
    EXPECT_TRUE(host_texts(HOST_OUTPUT_FAILED).empty());
    platform_reset();
}

}  // namespace
