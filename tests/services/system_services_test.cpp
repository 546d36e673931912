// The services dispatcher: start-up (units, run-mode text, language, run
// kind), date and time, data-file existence and deletion, base name.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>

#include "common/io_units.h"
#include "common/report_language.h"
#include "common/run_texts.h"
#include "services/file_units.h"
#include "services/system_services.h"
#include "run_folders.h"
#include "test_support.h"

namespace {

// Calls a service with texts of the given lengths; returns status and texts.
struct Call {
    std::int64_t status = -9;
    std::int64_t option = 0;
    std::string text1, text2, text3;
};

Call service(std::int64_t code, std::string text1, std::string text2 = " ", std::string text3 = " ",
             std::int64_t option = 0) {
    Call c;
    c.option = option;
    B_SYSSRV(code, c.status, text1.data(), static_cast<std::int64_t>(text1.size()), text2.data(),
             static_cast<std::int64_t>(text2.size()), text3.data(), static_cast<std::int64_t>(text3.size()), c.option);
    c.text1 = text1;
    c.text2 = text2;
    c.text3 = text3;
    return c;
}

class Services : public ::testing::Test {
protected:
    RunFolders f;
    void SetUp() override { RUN_NAMES.run_kind.assign("2"); }
};

TEST_F(Services, StartUpParsesTheRunModeText) {
    struct Case {
        const char* mode;
        const char* rewritten;
        std::int64_t console_unit;  // 0: no interactive reply is read
    };
    const Case cases[] = {
        {"batch", "BATCH", 0},     {"BATCH", "BATCH", 0},       {"/brS", "/BRS", 0},
        {"/bd", "/BD", 0},         {"/bs", "/BS", 0},           {"/as", "/AS", 0},
        {"/ao extra", "/AO extra", 0}, {"contran", "CONTRAN", 0}, {"CONTRAN", "CONTRAN", 0},
        {"Batch", "Batch", 55},    {"/Bd", "/Bd", 55},          {"/AD", "/AD", 55},
        {"/ad", "/ad", 55},        {"", "", 55},                {"interactive", "interactive", 55},
    };
    for (const Case& c : cases) {
        RUN_NAMES.run_mode.assign(c.mode);
        const Call call = service(1, " ");
        EXPECT_EQ(RUN_NAMES.run_mode.str(), c.rewritten) << c.mode;
        EXPECT_EQ(IO_UNITS(io::kConsoleInput), c.console_unit) << c.mode;
        EXPECT_EQ(call.status, 0);
    }
}

TEST_F(Services, StartUpFillsTheUnitsClosesTheEnginesOwnAndReturnsTheRunKind) {
    UnitAttributes text;
    ASSERT_EQ(open_unit(52, f.work + "TABLE.PDA", text), kIoOk);  // left open by an earlier run
    ASSERT_EQ(open_unit(100, f.work + "LAST.TMP", text), kIoOk);
    ASSERT_EQ(open_unit(3, f.work + "SADDLE.PDA", text), kIoOk);  // not an engine unit
    RUN_NAMES.run_mode.assign("batch");

    for (int pass = 0; pass < 2; ++pass) {  // the run calls it twice: same answers
        const Call call = service(pass == 0 ? 0 : 100, " ");
        EXPECT_EQ(call.option, 2);
        for (int word = 1; word <= 50; ++word)
            if (word != io::kConsoleInput) {
                EXPECT_EQ(IO_UNITS(word), 50 + word);
            }
        EXPECT_EQ(IO_UNITS(io::kConsoleInput), 0);
        EXPECT_FALSE(unit_is_open(52));
        EXPECT_FALSE(unit_is_open(100));
        EXPECT_TRUE(unit_is_open(3));
    }
    EXPECT_TRUE(std::filesystem::exists(f.work + "TABLE.PDA"));
    close_unit(3, false);

    RUN_NAMES.run_kind.assign("x");
    EXPECT_EQ(service(1, " ").option, 0);
}

TEST_F(Services, StartUpTakesTheReportLanguageFromTheSetting) {
    REPORT_LANGUAGE.blank();
    service(1, " ");
    EXPECT_EQ(REPORT_LANGUAGE.str(), "ENG");  // no settings file
    write_file(f.install + "ZTORSCRN.INI", "[Setting]\r\nLanguage=GERMAN\r\n");
    service(1, " ");
    EXPECT_EQ(REPORT_LANGUAGE.str(), "GER");
}

// The local time of a calendar date and clock time.
std::time_t local_time(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = -1;
    return std::mktime(&t);
}
std::time_t march_9_2024_14_05() { return local_time(2024, 3, 9, 14, 5, 0); }
std::time_t new_year_2001_morning() { return local_time(2001, 1, 1, 7, 8, 9); }

TEST_F(Services, DateAndTimeAreMonthDayYearAndHoursMinutesSeconds) {
    const ScopedSourceDate clock_date("");  // the local calendar of the test clocks
    struct Case {
        std::time_t (*clock)();
        std::size_t date_length, time_length;
        const char* date;
        const char* time;
    };
    const Case cases[] = {
        {march_9_2024_14_05, 8, 8, "03/09/24", "14:05:00"},
        {new_year_2001_morning, 8, 8, "01/01/01", "07:08:09"},
        {march_9_2024_14_05, 10, 6, "03/09/24  ", "14:05:"},  // padded or cut to the caller's length
    };
    for (const Case& c : cases) {
        set_clock_source(c.clock);
        const Call call = service(2, std::string(c.date_length, '?'), std::string(c.time_length, '?'), "zz");
        EXPECT_EQ(call.text1, c.date);
        EXPECT_EQ(call.text2, c.time);
        EXPECT_EQ(call.text3, "zz");
        EXPECT_EQ(call.status, 0);
    }
    set_clock_source(nullptr);
    char date[8], time[8];
    date_time_texts(date, time);
    EXPECT_EQ(date[2], '/');
    EXPECT_EQ(time[5], ':');
}

TEST_F(Services, ExistenceFollowsTheFolderChoiceOfDataTables) {
    f.put(f.work, "N_STDLAB.PDA");
    // Choice 1 looks in the host data folder and the install folder only.
    EXPECT_EQ(service(3, "N_STDLAB", "PDA", " ", 1).status, 1);
    EXPECT_EQ(service(3, "N_STDLAB", "PDA", " ", 2).status, 0);
    f.put(f.host, "N_STDLAB.PDA");
    EXPECT_EQ(service(3, "N_STDLAB", "PDA", " ", 1).status, 0);
    // A work file by its type; code 3 never deletes.
    f.put(f.work, "E101.ZTI");
    EXPECT_EQ(service(3, "E101    ", "ZTI", " ", 2).status, 0);
    EXPECT_TRUE(std::filesystem::exists(f.work + "E101.ZTI"));
    EXPECT_EQ(service(3, "E102    ", "ZTI", " ", 2).status, 1);
}

TEST_F(Services, ExistenceAndDeletion) {
    service(1, " ");
    f.put(f.work, "OLD.ZTI");
    EXPECT_EQ(service(5, "OLD", "ZTI", " ", 2).status, 0);
    EXPECT_FALSE(std::filesystem::exists(f.work + "OLD.ZTI"));
    EXPECT_EQ(service(5, "OLD", "ZTI", " ", 2).status, 1);
    EXPECT_FALSE(unit_is_open(IO_UNITS(io::kDeletionTest)));
}

TEST_F(Services, BaseNameIsCutOrPaddedToTheFirstText) {
    RUN_NAMES.base_name.assign("EXCHANGER-07");
    Call call = service(13, "12345678", "abc", "def");
    EXPECT_EQ(call.text1, "EXCHANGE");
    EXPECT_EQ(call.text2, "   ");
    EXPECT_EQ(call.text3, "   ");
    call = service(13, std::string(16, '?'));
    EXPECT_EQ(call.text1, "EXCHANGER-07    ");
}

TEST_F(Services, CodesThatNameNoServiceDoNothing) {
    for (std::int64_t code : {4, 6, 11, 12, 18, 19, 99, 101, -1}) {
        RUN_NAMES.run_mode.assign("batch");
        const Call call = service(code, "keep", "keep", "keep", 7);
        EXPECT_EQ(call.status, 0) << code;
        EXPECT_EQ(call.text1, "keep") << code;
        EXPECT_EQ(call.option, 7) << code;
        EXPECT_EQ(RUN_NAMES.run_mode.str(), "batch") << code;
    }
}

}  // namespace

namespace {

// SOURCE_DATE_EPOCH stands for the system clock, told in UTC, so that a run's
// dated outputs can be made again; a value that is no count of seconds is
// not taken. Seconds worked out from 1970-01-01 00:00 UTC by hand: 2023-11-14
// is day 19675 (53 years with 13 leap days, 19358 days, plus 317 days of
// 2023: 304 to November 1 and 13), 19675 x 86400 = 1699920000; 22:13:20 is
// 80000 s more, 1700000000. 2024-01-01 23:59:59 is day 19723 (19358 + 365),
// 1704067200 + 86399 = 1704153599.
TEST_F(Services, TheSourceDateStandsForTheClock) {
    struct Case {
        const char* epoch;
        const char* date;  // mm/dd/yy
        const char* time;
        const char* iso;
    };
    const Case cases[] = {
        {"1700000000", "11/14/23", "22:13:20", "2023-11-14"},
        {"1704153599", "01/01/24", "23:59:59", "2024-01-01"},
        {"0", "01/01/70", "00:00:00", "1970-01-01"},
    };
    for (const Case& c : cases) {
        const ScopedSourceDate source(c.epoch);
        const Call call = service(2, std::string(8, '?'), std::string(8, '?'));
        EXPECT_EQ(call.text1, c.date) << c.epoch;
        EXPECT_EQ(call.text2, c.time) << c.epoch;
        EXPECT_EQ(run_date_text(), c.iso) << c.epoch;
    }
    // Not a count of seconds: the system clock, whose date has a year of
    // four digits and the form yyyy-mm-dd.
    for (const char* not_a_count : {"17e8", "-5", " 1700000000", "1700000000000000"}) {
        const ScopedSourceDate source(not_a_count);
        const std::string iso = run_date_text();
        ASSERT_EQ(iso.size(), 10u) << not_a_count;
        EXPECT_NE(iso, "2023-11-14") << not_a_count;
        EXPECT_EQ(iso[4], '-');
        EXPECT_EQ(iso[7], '-');
    }
    // A test clock still wins over the source date.
    const ScopedSourceDate source("1700000000");
    set_clock_source(march_9_2024_14_05);
    EXPECT_EQ(run_date_text().substr(0, 7), "2024-03");
    set_clock_source(nullptr);
}

}  // namespace
