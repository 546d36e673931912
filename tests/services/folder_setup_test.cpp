// Folder set-up: work folder, base name, job name and host data folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "common/run_texts.h"
#include "services/host_interface.h"
#include "test_support.h"

namespace {

struct PathCase {
    const char* input;
    const char* work;
    const char* base;
};

void PrintTo(const PathCase& c, std::ostream* os) { *os << c.input; }

class FolderSetup : public ::testing::TestWithParam<PathCase> {
protected:
    void SetUp() override { capture_host(); }
};

TEST_P(FolderSetup, SplitsTheInputPath) {
    const PathCase& c = GetParam();
    setup_paths("C:\\VANTO\\", c.input, "2", "batch", "EXCHANGER1");
    EXPECT_STREQ(get_work_folder(), c.work);
    EXPECT_STREQ(get_file_base(), c.base);
    EXPECT_EQ(RUN_FOLDERS.work.str(), c.work);
    EXPECT_EQ(RUN_NAMES.base_name.str(), c.base);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, FolderSetup,
    ::testing::Values(PathCase{"D:\\JOBS\\E101.ZTT", "D:\\JOBS\\", "E101"},
                      PathCase{"D:\\JOBS.V2\\E101", "D:\\JOBS.V2\\", "E101"},
                      PathCase{"E101.V2.ZTT", "", "E101.V2"},
                      PathCase{"D:E101.ZTT", "D:", "E101"},
                      PathCase{"/home/eng/jobs/E101.ZTT", "/home/eng/jobs/", "E101"},
                      PathCase{"jobs.v2/E101", "jobs.v2/", "E101"}));

TEST(FolderSetupNames, JobNameIsCutToSixCharactersForTheEngineOnly) {
    capture_host();
    setup_paths("/i/", "/w/E101.ZTT", "2", "batch", "EXCHANGER1");
    EXPECT_EQ(RUN_JOB.job.str(), "EXCHAN");
    EXPECT_STREQ(get_job_name(), "EXCHANGER1");
    EXPECT_EQ(RUN_NAMES.run_kind.str(), "2");
    EXPECT_EQ(RUN_NAMES.run_mode.str(), "batch");
    EXPECT_EQ(RUN_FOLDERS.install.str(), "/i/");
}

TEST(FolderSetupNames, HostDataFolderIsBlankAfterItsCount) {
    capture_host();
    std::snprintf(platform_settings()->data_folder, 256, "%s", "/data/pda/");
    setup_paths("/i/", "/w/E101.ZTT", "2", "batch", "E101");
    EXPECT_EQ(RUN_FOLDERS.host_data.length(), 10);
    EXPECT_EQ(RUN_FOLDERS.host_data.str(), "/data/pda/");
    for (int i = 11; i <= 256; ++i) ASSERT_EQ(RUN_FOLDERS.host_data.at(i), ' ');
}

}  // namespace

namespace {

TEST(FolderSetupTemp, ZtortempIsUsedOnlyWhileItExists) {
    capture_host();
    TempFolder system;
    ScopedEnvironment env("TMPDIR", system.path.string());
    setup_paths("/i/", "/w/E101.ZTT", "2", "batch", "E101");
    EXPECT_EQ(RUN_FOLDERS.temp.str(), system.dir());

    std::filesystem::create_directory(system.file("ZTORTEMP"));
    setup_paths("/i/", "/w/E101.ZTT", "2", "batch", "E101");
    EXPECT_EQ(RUN_FOLDERS.temp.str(), system.dir() + "ZTORTEMP/");
    EXPECT_STREQ(get_temp_folder(), (system.dir() + "ZTORTEMP/").c_str());

    std::filesystem::remove(system.file("ZTORTEMP"));
    setup_paths("/i/", "/w/E101.ZTT", "2", "batch", "E101");
    EXPECT_EQ(RUN_FOLDERS.temp.str(), system.dir());
}

TEST(FolderSetupTemp, WithoutAUsableTemporaryPathTheWorkFolderServes) {
    capture_host();
    TempFolder system;
    {
        ScopedEnvironment env("TMPDIR", system.file("missing"));
        setup_paths("/i/", "/w/E101.ZTT", "2", "batch", "E101");
        EXPECT_EQ(RUN_FOLDERS.temp.str(), "/w/");
    }
    {
        // A path that does not fit its 256-byte text is no path.
        ScopedEnvironment env("TMPDIR", system.dir() + std::string(260, 'x'));
        setup_paths("/i/", "/w/E101.ZTT", "2", "batch", "E101");
        EXPECT_EQ(RUN_FOLDERS.temp.str(), "/w/");
    }
}

TEST(RunTexts, JobNamesThatCannotNameFilesAreRefused) {
    struct Case {
        const char* job;
        bool refused;
    };
    const Case cases[] = {
        {"E101", false},
        {"EXCHANGER1", false},
        {"E-101_rev2", false},
        {"ABCDEFGHIJKLMNO", false},   // 15 characters
        {"ABCDEFGHIJKLMNOP", true},   // 16
        {"", true},
        {"../E101", true},
        {"..", true},
        {"jobs/E101", true},
        {"jobs\\E101", true},
        {"C:E101", true},
        {"E 101", true},
        {"E101.ZTO", true},
        {"E101\n", true},
    };
    for (const Case& c : cases) {
        const std::string why = refused_run_texts("/i/", "/w/E101.ZTT", c.job);
        EXPECT_EQ(!why.empty(), c.refused) << c.job;
        if (c.refused) {
            EXPECT_NE(why.find("Job name"), std::string::npos) << why;
            EXPECT_LE(why.size(), 80u) << why;
        }
    }
    EXPECT_FALSE(refused_run_texts("/i/", "/w/E101.ZTT", nullptr).empty());
    EXPECT_FALSE(refused_run_texts(("/" + std::string(255, 'i')).c_str(), "/w/E101.ZTT", "E101").empty());
    EXPECT_FALSE(refused_run_texts("/i/", ("/" + std::string(255, 'w')).c_str(), "E101").empty());
    EXPECT_TRUE(refused_run_texts(("/" + std::string(254, 'i')).c_str(), "/w/E101.ZTT", "E101").empty());
}

}  // namespace
