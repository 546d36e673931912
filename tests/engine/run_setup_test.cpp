// Run set-up: the interface file read between the two passes of the
// not-given marks, the input items it settles, the sufficient-data test, the
// standard data tables in their run words, the hand-over files and their
// layouts, and the failures that stop the run before the calculation.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/interface_tables.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/run_texts.h"
#include "common/setup_status.h"
#include "common/trace_control.h"
#include "services/file_units.h"
#include "engine/handover_files.h"
#include "engine/qel.h"
#include "engine/run_setup.h"
#include "services/results_file.h"
#include "interface_files.h"
#include "run_folders.h"

namespace {

// The records of a sequential unformatted file, each checked against its
// framing: a 4-byte little-endian count, the bytes, the same count again.
std::vector<std::string> framed_records(const std::string& path) {
    const std::string bytes = read_file(path);
    std::vector<std::string> records;
    std::size_t at = 0;
    auto count_at = [&](std::size_t p) {
        std::uint32_t n = 0;
        for (int i = 3; i >= 0; --i) n = n << 8 | static_cast<unsigned char>(bytes[p + static_cast<std::size_t>(i)]);
        return static_cast<std::size_t>(n);
    };
    while (at < bytes.size()) {
        EXPECT_LE(at + 4, bytes.size()) << path;
        if (at + 4 > bytes.size()) break;
        const std::size_t n = count_at(at);
        EXPECT_LE(at + 8 + n, bytes.size()) << path;
        if (at + 8 + n > bytes.size()) break;
        EXPECT_EQ(count_at(at + 4 + n), n) << path << ": trailing count of record " << records.size() + 1;
        records.push_back(bytes.substr(at + 4, n));
        at += 8 + n;
    }
    return records;
}

float real_at(const std::string& record, std::size_t word) {
    float v = 0.0f;
    std::memcpy(&v, record.data() + 4 * (word - 1), 4);
    return v;
}

// Writes a one-record table whose word w holds `value(w)`.
template <class F>
void write_table(const std::string& path, int words, F value) {
    std::string bytes(static_cast<std::size_t>(4 * words), '\0');
    for (int w = 1; w <= words; ++w) {
        const float v = value(w);
        std::memcpy(bytes.data() + 4 * (w - 1), &v, 4);
    }
    write_file(path, bytes);
}

class RunSetup : public ::testing::Test {
protected:
    RunFolders f;
    void SetUp() override {
        capture_host();
        RAW_INPUT_BLOCK = {};
        RUN_NAMES.run_kind.assign("2");
        RUN_NAMES.base_name.assign("E101");
        f.stage_standard_tables();
    }
    void TearDown() override {
        close_results_file();
        RAW_INPUT_BLOCK = {};
    }
    // An input that passes the sufficient-data test (the host's mark, item 4982).
    void input(const std::string& scalars, const std::string& arrays = "") {
        f.put(f.work, "E101.ZTT", interface_file(item(4982, "1") + scalars, arrays));
    }
    std::string handover(int unit) const { return f.temp + "EXCHAN" + std::to_string(unit) + ".TMP"; }
    void results() { open_results_file((f.work + "E101.ZTR").c_str()); }
    std::string messages() {
        close_results_file();
        return read_file(f.work + "E101.ZTR");
    }
};

TEST_F(RunSetup, NotGivenItemsReadZeroAndGivenZerosReadMinusOne) {
    // An earlier run in the process left values in the marked items.
    RAW_INPUT(14) = 0.25f;
    RAW_INPUT(1384) = 3.0f;
    input(item(13, "0") + item(1136, "2.5") + item(3448, "-1") + item(454, "0"));
    KMAIN();
    EXPECT_EQ(SETUP_FAILED(), 0);
    EXPECT_EQ(RAW_INPUT(13), GIVEN_AS_ZERO);  // given as 0
    EXPECT_EQ(RAW_INPUT(14), 0.0f);           // not given: the earlier value is gone
    EXPECT_EQ(RAW_INPUT(1384), 0.0f);
    EXPECT_EQ(RAW_INPUT(1136), 2.5f);
    EXPECT_EQ(RAW_INPUT(3448), -1.0f);
    EXPECT_EQ(RAW_INPUT(454), 0.0f);  // not a marked item: 0 stays 0
    EXPECT_EQ(RAW_INPUT(1), 1.0f);

    // Pass 0 marks the 37 items, pass 1 resolves them, other passes do nothing.
    RAW_INPUT_BLOCK = {};
    B_NOTSET(0);
    int marked = 0;
    for (std::int64_t id = 1; id <= kRawInputItems; ++id)
        if (RAW_INPUT(id) == NOT_GIVEN) ++marked;
    EXPECT_EQ(marked, 37);
    EXPECT_EQ(RAW_INPUT(1085), NOT_GIVEN);
    B_NOTSET(2);
    EXPECT_EQ(RAW_INPUT(1085), NOT_GIVEN);
    B_NOTSET(1);
    EXPECT_EQ(RAW_INPUT(1085), 0.0f);
}

TEST_F(RunSetup, TheInterfaceFileIsReadFromTheWorkFolderAndClosed) {
    input(item(454, "24"));
    KMAIN();
    EXPECT_EQ(RAW_INPUT(454), 24.0f);
    EXPECT_EQ(INTERFACE_READ.status, 0);
    EXPECT_FALSE(unit_is_open(54));
    EXPECT_TRUE(std::filesystem::exists(f.work + "E101.ZTT"));
    EXPECT_TRUE(host_texts(HOST_CONSOLE).empty());
    EXPECT_TRUE(host_texts(HOST_FATAL_NOTICE).empty());
    EXPECT_EQ(SETUP_FAILED(), 0);
}

TEST_F(RunSetup, AMissingFileFailsTheSetUp) {
    results();
    KMAIN();
    EXPECT_EQ(SETUP_FAILED(), 1);
    EXPECT_EQ(host_texts(HOST_UNOPENABLE_FILE), std::vector<std::string>{f.work + "E101.ZTT"});
    const std::vector<std::string> expected = {
        "VANTO - Problem reading the interface file E101.ZTT",
        "VANTO - The file cannot be opened.",
        "VANTO - The calculation and the report are skipped.",
    };
    EXPECT_EQ(host_texts(HOST_CONSOLE), expected);
    EXPECT_EQ(host_texts(HOST_FATAL_NOTICE).size(), 1u);
    EXPECT_EQ(messages(), "Message,Error;2007; 0;0.000000; 0;1.000000; 0,0\n");
    EXPECT_FALSE(std::filesystem::exists(handover(61)));
}

TEST_F(RunSetup, AnUnreadableRecordFailsTheSetUpWithItsNumber) {
    results();
    input(item(454, "24") + item(455, "23.25.0"));
    KMAIN();
    EXPECT_EQ(SETUP_FAILED(), 1);
    ASSERT_EQ(host_texts(HOST_CONSOLE).size(), 3u);
    // The record, the item and the text as written.
    EXPECT_EQ(host_texts(HOST_CONSOLE)[1], "VANTO - Record 7: item 455 is \"23.25.0\", not a number.");
    EXPECT_EQ(messages(), "Message,Error;2007; 0;7.000000; 0;5.000000; 0,0\n");
}

// The items set-up settles right after the read; each case is one input.
TEST_F(RunSetup, InputItemsAreSettledBeforeTheyAreHandedOver) {
    struct Case {
        const char* what;
        std::string scalars;
        std::vector<std::pair<std::int64_t, float>> items;
        std::vector<std::pair<std::int64_t, float>> flags;
    };
    const Case cases[] = {
        {"shell type 2 clears the head types", item(23, "2") + item(201, "1") + item(202, "5") + item(203, "3"),
         {{201, 0}, {202, 0}, {203, 0}}, {}},
        {"item 1007 given as 0 becomes 1e-7 and stays flagged", item(1007, "0") + item(1008, "0", "0"),
         {{1007, 1e-7f}, {1008, 0}}, {{1007, 1}, {1008, 0}}},
        {"item 1007 not given stays 0", item(454, "24"), {{1007, 0}}, {{1007, 0}}},
        {"a flagged item of 0 loses its flag", item(455, "0") + item(454, "24"), {{455, 0}}, {{455, 0}, {454, 1}}},
        {"rear type 5 without a flagged item 157 clears it", item(202, "5") + item(157, "3", "0"), {{157, 0}}, {}},
        {"rear type 5 keeps a flagged item 157", item(202, "5") + item(157, "3"), {{157, 3}}, {}},
        {"kettle with baffle type 8 takes type 4 and item 1225",
         item(203, "6") + item(1227, "8") + item(1225, "12") + item(1228, "3"), {{1227, 4}, {1228, 12}}, {}},
        {"kettle with baffle type 4 and no item 1225 keeps item 1228", item(203, "7") + item(1227, "4") + item(1228, "3"),
         {{1227, 4}, {1228, 3}}, {}},
        {"division code 2.5 gives Division 2", item(1998, "2.5"), {{1109, 2}}, {}},
        {"division code 4.6 gives Division 1", item(1998, "4.6"), {{1109, 1}}, {}},
        {"division code 0.4 gives Division 1", item(1998, "0.4"), {{1109, 1}}, {}},
        {"division code 4 gives Division 2", item(1998, "4"), {{1109, 2}}, {}},
        {"division code 1 gives Division 1, whatever item 1109 held", item(1998, "1") + item(1109, "2"), {{1109, 1}}, {}},
    };
    for (const Case& c : cases) {
        RAW_INPUT_BLOCK = {};
        input(c.scalars);
        KMAIN();
        EXPECT_EQ(SETUP_FAILED(), 0) << c.what;
        for (const auto& [id, value] : c.items) EXPECT_EQ(RAW_INPUT(id), value) << c.what << ", item " << id;
        for (const auto& [id, flag] : c.flags) EXPECT_EQ(INPUT_SPECIFIED(id), flag) << c.what << ", flag " << id;
    }
}

TEST_F(RunSetup, AnInputWithoutEnoughDataStopsBeforeTheTables) {
    results();
    f.put(f.work, "E101.ZTT", interface_file(item(454, "24") + item(4982, "0") + item(4983, "0")));
    KMAIN();
    EXPECT_EQ(SETUP_FAILED(), 1);
    EXPECT_EQ(host_texts(HOST_CONSOLE),
              std::vector<std::string>{"VANTO - Does not contain sufficient data to execute"});
    EXPECT_EQ(host_texts(HOST_FATAL_NOTICE).size(), 1u);
    EXPECT_EQ(messages(), "Message,Error;2004; 0;1.000000; 0;0.000000; 0,0\n");
    EXPECT_EQ(RUN_CONTROL(rc::kTableUnitSelector), 0.0f);  // the tables were not read
    EXPECT_FALSE(std::filesystem::exists(handover(61)));
    EXPECT_FALSE(std::filesystem::exists(handover(69)));

    // Either mark alone is enough.
    for (const char* id : {"4982", "4983"}) {
        capture_host();
        RAW_INPUT_BLOCK = {};
        f.put(f.work, "E101.ZTT", interface_file(item(std::stoll(id), "1")));
        KMAIN();
        EXPECT_EQ(SETUP_FAILED(), 0) << id;
        EXPECT_TRUE(host_texts(HOST_CONSOLE).empty()) << id;
    }
}

// Tables in the work folder are taken before the installed ones; each word
// holds its own number, so every word shows where it lands.
TEST_F(RunSetup, StandardTablesLandInTheirRunWords) {
    write_table(f.work + "N_STDOPR.PDA", 1000, [](int w) { return 10000.0f + static_cast<float>(w); });
    write_table(f.work + "N_STDLAB.PDA", 200, [](int w) { return 20000.0f + static_cast<float>(w); });
    write_table(f.work + "N_STDMTL.PDA", 2000, [](int w) { return 30000.0f + static_cast<float>(w); });
    input("");
    KMAIN();
    ASSERT_EQ(SETUP_FAILED(), 0);
    for (int w = 1; w <= 200; ++w) ASSERT_EQ(RUN_CONTROL(100 + w), 20000.0f + static_cast<float>(w)) << w;
    const int runs[] = {1, 81, 501, 521, 541, 561, 581, 601, 621, 641, 661, 721, 741, 21, 41};
    for (int t = 0; t < 15; ++t)
        for (int g = 1; g <= 20; ++g)
            ASSERT_EQ(RUN_CONTROL(300 + 20 * t + g), 30000.0f + static_cast<float>(runs[t] + g - 1)) << t << " " << g;
    EXPECT_EQ(RUN_CONTROL(601), 10305.0f);
    EXPECT_EQ(RUN_CONTROL(602), 10255.0f);
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(RUN_CONTROL(608 + k), 30180.0f + static_cast<float>(k));
        EXPECT_EQ(RUN_CONTROL(618 + k), 30200.0f + static_cast<float>(k));
    }
    for (int w = 603; w <= 608; ++w) EXPECT_EQ(RUN_CONTROL(w), 0.0f) << w;
}

// The installed tables: inch tables, the head shapes of UG-32, the plate
// steps and the UG-16(b) minimum of 1/16 in for every material group.
TEST_F(RunSetup, TheInstalledTablesHoldTheirRules) {
    input("");
    KMAIN();
    ASSERT_EQ(SETUP_FAILED(), 0);
    EXPECT_EQ(RUN_CONTROL(101), 1.0f);  // lengths of the tables in inches
    EXPECT_EQ(RUN_CONTROL(164), 2.0f);   // 2:1 ellipsoidal head, UG-32(d)
    EXPECT_EQ(RUN_CONTROL(165), 100.0f); // torispherical crown radius = diameter, UG-32(e)
    EXPECT_EQ(RUN_CONTROL(166), 6.0f);   // knuckle radius 6 % of the crown radius, UG-32(e)
    EXPECT_EQ(RUN_CONTROL(167), 1.0f);   // inch bolt series
    for (int g = 1; g <= 20; ++g) {
        EXPECT_EQ(RUN_CONTROL(340 + g), 1.0f) << g;      // first threshold, in
        EXPECT_EQ(RUN_CONTROL(360 + g), 2.0f) << g;      // second threshold, in
        EXPECT_EQ(RUN_CONTROL(380 + g), 0.0625f) << g;   // 1/16 in
        EXPECT_EQ(RUN_CONTROL(400 + g), 0.125f) << g;    // 1/8 in
        EXPECT_EQ(RUN_CONTROL(420 + g), 0.25f) << g;     // 1/4 in
        EXPECT_EQ(RUN_CONTROL(440 + g), 1.0f) << g;      // mm
        EXPECT_EQ(RUN_CONTROL(460 + g), 2.0f) << g;
        EXPECT_EQ(RUN_CONTROL(480 + g), 5.0f) << g;
        EXPECT_EQ(RUN_CONTROL(500 + g), 0.0625f) << g;   // UG-16(b): 1/16 in
    }
    EXPECT_EQ(RUN_CONTROL(601), 0.0f);
    EXPECT_EQ(RUN_CONTROL(602), 0.0f);
}

TEST_F(RunSetup, AnUnreadableTableStopsTheSetUpAndLeavesTheEarlierHandOverFiles) {
    std::filesystem::remove(f.install + "DAT/PDA/N_STDLAB.PDA");
    f.put(f.temp, "EXCHAN61.TMP", "from the run before");
    results();
    input(item(454, "24"));
    KMAIN();
    EXPECT_EQ(SETUP_FAILED(), 1);
    EXPECT_EQ(host_texts(HOST_UNOPENABLE_FILE), std::vector<std::string>{f.install + "DAT/PDA/N_STDLAB.PDA"});
    EXPECT_EQ(host_texts(HOST_CONSOLE), std::vector<std::string>{"VANTO - Problem reading a file in KMAIN"});
    EXPECT_EQ(host_texts(HOST_FATAL_NOTICE).size(), 1u);
    EXPECT_EQ(messages(), "Message,Error;2004; 0;2.000000; 0;2.000000; 0,0\n");
    EXPECT_EQ(read_file(handover(61)), "from the run before");
    EXPECT_FALSE(std::filesystem::exists(handover(69)));
    EXPECT_EQ(RUN_CONTROL(rc::kTableUnitSelector), 0.0f);
    EXPECT_FALSE(unit_is_open(64));
}

TEST_F(RunSetup, AHandOverFileThatCannotBeWrittenStopsTheSetUp) {
    RUN_FOLDERS.temp.assign(f.root.dir() + "no-such-folder/");
    results();
    input(item(454, "24"));
    KMAIN();
    EXPECT_EQ(SETUP_FAILED(), 1);
    EXPECT_EQ(host_texts(HOST_CONSOLE), std::vector<std::string>{"VANTO - Problem writing a file in KMAIN"});
    EXPECT_EQ(host_texts(HOST_FATAL_NOTICE).size(), 1u);
    EXPECT_EQ(host_texts(HOST_UNOPENABLE_FILE), std::vector<std::string>{f.root.dir() + "no-such-folder/EXCHAN61.TMP"});
    EXPECT_EQ(messages(), "Message,Error;2004; 0;3.000000; 0;61.000000; 0,0\n");
}

TEST_F(RunSetup, TheHandOverFilesHaveTheirLayouts) {
    input(item(454, "24") + item(2, "1"),
          header(13001, "2") + element("E101 hand-over test") + element("second line") + header(18001, "1") +
              element("MEAS 2") + header(15001, "1") + element("S1 shell inlet"));
    KMAIN();
    ASSERT_EQ(SETUP_FAILED(), 0);

    // FORT61: the input items and the change codes; the text tables; the
    // hand-over labels. 21440 + 3140 + 800 bytes and a framing of 8 a record.
    EXPECT_EQ(std::filesystem::file_size(handover(61)), 21440u + 3140u + 800u + 3 * 8u);
    const std::vector<std::string> input_records = framed_records(handover(61));
    ASSERT_EQ(input_records.size(), 3u);
    ASSERT_EQ(input_records[0].size(), 21440u);
    EXPECT_EQ(real_at(input_records[0], 454), 24.0f);
    EXPECT_EQ(real_at(input_records[0], 4982), 1.0f);
    EXPECT_EQ(input_records[0].substr(20000, 80), FixedText<80>("MEAS 2").view());
    EXPECT_EQ(input_records[0].substr(20080, 80), std::string(80, ' '));
    ASSERT_EQ(input_records[1].size(), 3140u);
    EXPECT_EQ(input_records[1].substr(0, 80), FixedText<80>("E101 hand-over test").view());
    EXPECT_EQ(input_records[1].substr(80, 80), FixedText<80>("second line").view());
    EXPECT_EQ(input_records[1].substr(640, 40), FixedText<40>("S1 shell inlet").view());  // label row 1
    EXPECT_EQ(input_records[2], std::string(800, ' '));

    // FORT69: the first 604 run words, the standard tables among them.
    EXPECT_EQ(std::filesystem::file_size(handover(69)), 2416u + 8u);
    const std::vector<std::string> run_words = framed_records(handover(69));
    ASSERT_EQ(run_words.size(), 1u);
    ASSERT_EQ(run_words[0].size(), 2416u);
    EXPECT_EQ(real_at(run_words[0], 101), 1.0f);
    EXPECT_EQ(real_at(run_words[0], 341), 1.0f);
    EXPECT_EQ(real_at(run_words[0], 501), 0.0625f);
    EXPECT_EQ(real_at(run_words[0], rc::kRunStateWord), 0.0f);

    // Design code 1 saves no change-code array.
    EXPECT_FALSE(std::filesystem::exists(handover(67)));
    EXPECT_FALSE(std::filesystem::exists(handover(68)));
    for (int unit : {61, 69}) EXPECT_FALSE(unit_is_open(unit));
}

// The records the two drivers hand over, written the way they write them.
TEST_F(RunSetup, TheDriversHandOverFilesHaveTheirLayouts) {
    TRACE_CONTROL.words.assign("TRACBCYL");
    ZOD(comp::kTubes) = 0.75f;
    DSKIO_INDEX.first_record(5) = 7;
    DSKIO_INDEX.record_count(5) = 2;
    EXTRA_LABELS(2).assign("Extra label");

    const RecordBuffer master[] = {fort63_record()};
    ASSERT_EQ(write_handover_file(63, 0, "DUSVUWZZ", master), kIoOk);
    const std::vector<std::string> m = framed_records(handover(63));
    ASSERT_EQ(m.size(), 1u);
    ASSERT_EQ(m[0].size(), 400u + 24800u);
    EXPECT_EQ(m[0].substr(0, 8), "TRACBCYL");
    EXPECT_EQ(m[0].substr(8, 392), std::string(392, ' '));
    EXPECT_EQ(real_at(m[0], 100 + 2 * 200 + 38), 0.75f);  // ZOD, the third array, element 38

    const RecordBuffer index[] = {fort55_record()};
    ASSERT_EQ(write_handover_file(55, 0, "DUSVNWZZ", index), kIoOk);
    const std::vector<std::string> x = framed_records(handover(55));
    ASSERT_EQ(x.size(), 1u);
    ASSERT_EQ(x[0].size(), 4800u);
    std::int64_t first = 0, count = 0;
    std::memcpy(&first, x[0].data() + 8 * 4, 8);
    std::memcpy(&count, x[0].data() + 8 * (300 + 4), 8);
    EXPECT_EQ(first, 7);
    EXPECT_EQ(count, 2);

    // The output driver's "FORT61" adds record 4, the extra labels.
    const RecordBuffer input_records[] = {fort61_record(1), fort61_record(2), fort61_record(3), fort61_record(4)};
    ASSERT_EQ(write_handover_file(61, 0, "DUSVNWZZ", input_records), kIoOk);
    const std::vector<std::string> r = framed_records(handover(61));
    ASSERT_EQ(r.size(), 4u);
    ASSERT_EQ(r[3].size(), 2000u);
    EXPECT_EQ(r[3].substr(40, 40), FixedText<40>("Extra label").view());
    EXPECT_FALSE(unit_is_open(61));
}

TEST_F(RunSetup, DesignCodesTwoAndThreeSaveTheirChangeCodeArrays) {
    struct Case {
        const char* code;
        int unit;
        std::size_t bytes;
    };
    for (const Case& c : {Case{"2", 67, 160}, Case{"3", 68, 120}, Case{"2.7", 67, 160}}) {
        std::filesystem::remove(handover(67));
        std::filesystem::remove(handover(68));
        input(item(2, c.code));
        KMAIN();
        ASSERT_EQ(SETUP_FAILED(), 0) << c.code;
        EXPECT_EQ(std::filesystem::file_size(handover(c.unit)), c.bytes + 8) << c.code;
        // Saved as they stand before input processing: zeros in a fresh run.
        EXPECT_EQ(framed_records(handover(c.unit)), std::vector<std::string>{std::string(c.bytes, '\0')}) << c.code;
        EXPECT_FALSE(std::filesystem::exists(handover(c.unit == 67 ? 68 : 67))) << c.code;
    }
}

TEST_F(RunSetup, AQuickDesignIsHandedOverWithItsDefaults) {
    // 500 square feet, nothing else of the bundle given (hand calculation in
    // tests/engine/quick_design_test.cpp): 159 tubes, inside diameter 13.5 in.
    input(item(21, "9") + item(115, "500") + item(1152, "1"));
    KMAIN();
    ASSERT_EQ(SETUP_FAILED(), 0);
    EXPECT_EQ(RAW_INPUT(1134), 159.0f);
    const std::vector<std::string> records = framed_records(handover(61));
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(real_at(records[0], 1134), 159.0f);
    EXPECT_EQ(real_at(records[0], 455), 13.5f);
    EXPECT_EQ(real_at(records[0], 1128), 0.75f);

    // Without item 21 = 9 nothing is filled in.
    RAW_INPUT_BLOCK = {};
    input(item(115, "500") + item(1152, "1"));
    KMAIN();
    EXPECT_EQ(RAW_INPUT(1134), 0.0f);
    EXPECT_EQ(real_at(framed_records(handover(61))[0], 1128), 0.0f);
}

// Through the entry point: a run with a bad file neither calculates nor
// reports, and the next run in the process starts afresh.
TEST(MainProgram, AFailedSetUpSkipsTheCalculationAndTheOutput) {
    capture_host();
    ScopedTmpdir temp;
    TempFolder work;
    const std::string input = work.file("E101.ZTT");
    const std::string results = work.file("E101.ZTR");
    write_file(input, "\"Only a comment\"\n");
    QEL(0, QEL_STAGED_INSTALL, input.c_str(), "batch", "E101", results.c_str());

    auto calculation_lines = [] {
        std::size_t n = 0;
        for (const HostLine& l : host_lines())
            if (l.channel == HOST_TRACE && l.text.find("B_bmain1") != std::string::npos) ++n;
        return n;
    };
    EXPECT_EQ(calculation_lines(), 0u);
    EXPECT_EQ(host_texts(HOST_END_OF_CALCULATION).size(), 1u);
    EXPECT_EQ(host_texts(HOST_MESSAGE), (std::vector<std::string>{"VANTO -> Starting the QEL calculation...",
                                                                  "VANTO -> QEL calculation is done."}));
    ASSERT_EQ(host_texts(HOST_CONSOLE).size(), 3u);
    EXPECT_EQ(host_texts(HOST_CONSOLE)[1], "VANTO - Record 2: the file ends before its header.");
    // The message, then the hand-back: the nozzle orientations are always
    // handed back.
    const std::string hand_back = "ShlInletOrient,0,0\nShlOutletOrient,0,0\n";
    EXPECT_EQ(read_file(results), "Message,Error;2007; 0;2.000000; 0;2.000000; 0,0\n" + hand_back);

    // Not enough data: the two host texts and the end of the calculation,
    // nothing calculated, one Error line.
    capture_host();
    write_file(results, "");
    write_file(input, interface_file(item(454, "24")));
    QEL(0, QEL_STAGED_INSTALL, input.c_str(), "batch", "E101", results.c_str());
    EXPECT_EQ(calculation_lines(), 0u);
    EXPECT_EQ(host_texts(HOST_MESSAGE).size(), 2u);
    EXPECT_EQ(host_texts(HOST_END_OF_CALCULATION).size(), 1u);
    EXPECT_EQ(host_texts(HOST_CONSOLE), std::vector<std::string>{"VANTO - Does not contain sufficient data to execute"});
    EXPECT_EQ(read_file(results), "Message,Error;2004; 0;1.000000; 0;0.000000; 0,0\n" + hand_back);

    capture_host();
    write_file(input, interface_file(item(454, "24") + item(4983, "1")));
    QEL(0, QEL_STAGED_INSTALL, input.c_str(), "batch", "E101", results.c_str());
    EXPECT_EQ(calculation_lines(), 2u);
    // The saddles of this bare exchanger: the input box for the default
    // anchor-bolt material, which the shipped material set does not hold. Its
    // shell has no length, so the Zick analysis is skipped (no stresses that
    // are not numbers reach the results).
    for (const std::string& line : host_texts(HOST_CONSOLE)) EXPECT_EQ(line.rfind("Input box", 0), 0u) << line;
    EXPECT_EQ(SETUP_FAILED(), 0);
    // The hand-over files of the run are in the system temporary folder.
    EXPECT_TRUE(std::filesystem::exists(temp.folder.file("E101  61.TMP")));
    EXPECT_TRUE(std::filesystem::exists(temp.folder.file("E101  69.TMP")));
}

}  // namespace
