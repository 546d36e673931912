// The interface-file reader: header and application record, scalar items and
// their flags, arrays into input items, text tables, curves and the tube
// layout, the trace line, and every way a file can fail.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/interface_tables.h"
#include "common/io_units.h"
#include "common/property_curves.h"
#include "common/raw_input.h"
#include "common/run_reset.h"
#include "common/tube_layout.h"
#include "services/file_units.h"
#include "exchange/interface_reader.h"
#include "interface_files.h"
#include "test_support.h"

namespace {

constexpr std::int64_t kUnit = 54;

const std::string& kStart = kFileStart;
const std::string& kScalars = kScalarMarker;
const std::string& kArrays = kArrayMarker;
const std::string& kResults = kResultsMarker;

std::string file(const std::string& scalars, const std::string& arrays = "") {
    return interface_file(scalars, arrays);
}

// The malformed interface files of tests/exchange/malformed/, which the
// sanitizer pass of test.sh also runs through the host.
std::string malformed(const std::string& name) {
    return read_file(std::string(QEL_SOURCE_DIR) + "/tests/exchange/malformed/" + name);
}

class InterfaceReader : public ::testing::Test {
protected:
    TempFolder folder;

    void SetUp() override {
        reset_run_state();
        RAW_INPUT_BLOCK = {};
        capture_host();
        IO_UNITS(io::kInterfaceFile) = kUnit;
    }
    void TearDown() override {
        close_unit(kUnit, false);
        reset_run_state();
        RAW_INPUT_BLOCK = {};
    }

    std::int64_t read(const std::string& text, std::string_view tag = "VANTO") {
        return read_interface_text(folder, text, tag);
    }
    static std::vector<std::int64_t> trace_levels() {
        std::vector<std::int64_t> levels;
        for (const HostLine& l : host_lines())
            if (l.channel == HOST_TRACE_LEVEL) levels.push_back(l.level);
        return levels;
    }
};

TEST_F(InterfaceReader, HeaderAndApplicationRecord) {
    // A delimited header may carry a version after the 15 characters.
    EXPECT_EQ(read("\"x\"\n\"MolvaTech/Z-TOR 5.2\"\n\"[BeginApplication]\",\"VANTO\",\"\",\"\",0,2\n"), 0);
    EXPECT_EQ(RAW_INPUT(1), 2.0f);

    // Undelimited, the header ends at its slash.
    EXPECT_EQ(read("\"x\"\nMolvaTech/Z-TOR\n\"[BeginApplication]\",\"VANTO\",\"\",\"\",0,2\n"), 1);
    EXPECT_EQ(INTERFACE_READ.failure, intf::kWrongHeader);
    EXPECT_EQ(INTERFACE_READ.failure_record, 2);

    // Application records of other engines, other records and unreadable
    // records are passed over; the engine's record gives item 1.
    RAW_INPUT_BLOCK = {};
    EXPECT_EQ(read("\"x\"\n\"MolvaTech/Z-TOR\"\n"
                   "\"[BeginApplication]\",\"OTHER\",\"\",\"\",0,7\n"
                   "\"Note\",\"\",\"\",\"\",oops,1\n"
                   "\"[BeginApplication]\",\"VANTO\",\"\",\"\",0,3\n" +
                   kScalars + item(454, "24") + kArrays + kResults),
              0);
    EXPECT_EQ(RAW_INPUT(1), 3.0f);
    EXPECT_EQ(RAW_INPUT(454), 24.0f);

    // A tag of another letter takes its value into item 6.
    RAW_INPUT_BLOCK = {};
    EXPECT_EQ(read("\"x\"\n\"MolvaTech/Z-TOR\"\n\"[BeginApplication]\",\"OTHER\",\"\",\"\",0,7\n", "OTHER"), 0);
    EXPECT_EQ(RAW_INPUT(1), 0.0f);
    EXPECT_EQ(RAW_INPUT(6), 7.0f);

    // An array header straight after the application record: nothing else is read.
    RAW_INPUT_BLOCK = {};
    EXPECT_EQ(read(kStart + header(200, "1") + element("", "5") + kScalars + item(454, "24")), 0);
    EXPECT_EQ(RAW_INPUT(1), 1.0f);
    EXPECT_EQ(RAW_INPUT(200), 0.0f);
    EXPECT_EQ(RAW_INPUT(454), 0.0f);
}

TEST_F(InterfaceReader, ScalarItemsAndTheirFlags) {
    for (std::int64_t id : {101, 104, 107}) INPUT_SPECIFIED(id) = 1.0f;
    const std::string scalars = item(101, "1", "0") + item(102, "2", "1") + item(103, "3", "2") +
                                item(104, "4", "3") + item(105, "5", "") + item(12999, "9") +
                                item(13000, "8") + item(6000, "6", "1") +
                                // An empty flag keeps the flag text of the record before.
                                item(106, "0", "0") + "\"Item\",\"\",\"\",,107,7\n" +
                                item(16, "-1.25E1");
    ASSERT_EQ(read(file(scalars)), 0);
    EXPECT_EQ(INPUT_SPECIFIED(101), 0.0f);
    EXPECT_EQ(INPUT_SPECIFIED(102), 1.0f);
    EXPECT_EQ(INPUT_SPECIFIED(103), 1.0f);
    EXPECT_EQ(INPUT_SPECIFIED(104), 1.0f);  // "3": unchanged
    EXPECT_EQ(INPUT_SPECIFIED(105), 0.0f);  // blank: unchanged
    EXPECT_EQ(INPUT_SPECIFIED(107), 0.0f);
    EXPECT_EQ(RAW_INPUT(105), 5.0f);
    EXPECT_EQ(RAW_INPUT(107), 7.0f);
    EXPECT_EQ(RAW_INPUT(12999), 9.0f);
    EXPECT_EQ(RAW_INPUT(13000), 0.0f);
    EXPECT_EQ(RAW_INPUT(6000), 6.0f);  // stored, with no flag to keep
    EXPECT_EQ(RAW_INPUT(16), -12.5f);
    EXPECT_EQ(index_fault_count(), 0);
}

TEST_F(InterfaceReader, SpecialScalarIdentifiers) {
    TUBE_LAYOUT_GIVEN() = 1;
    const std::string scalars = item(15071, "0", "", "ABCDEF") + item(16002, "0", "", "A short text of more than twenty") +
                                item(17002, "0", "", "C:\\HOST\\DATA\\") + item(17010, "0", "", "CODEWORD9") +
                                item(21000, "2.9");
    ASSERT_EQ(read(file(scalars)), 0);
    EXPECT_EQ(SHORT_CODE().str(), "ABCD");
    EXPECT_EQ(SHORT_TEXTS(2).str(), "A short text of more");
    EXPECT_EQ(HOST_TEXTS(2).str(), "C:\\HOST\\DATA\\");
    EXPECT_EQ(CODE_WORDS(6).str(), "CODEWORD");
    EXPECT_EQ(TUBE_LAYOUT_GIVEN(), 2);

    // The flag starts from 0 in every read; -1.5 truncates toward zero.
    ASSERT_EQ(read(file(item(21000, "-1.5"))), 0);
    EXPECT_EQ(TUBE_LAYOUT_GIVEN(), -1);
    ASSERT_EQ(read(file("")), 0);
    EXPECT_EQ(TUBE_LAYOUT_GIVEN(), 0);
}

TEST_F(InterfaceReader, NumericArraysAndTheirCounts) {
    const std::string arrays = header(200, "3") + element("", "1.5") + element("", "-1E35") + element("", "2") +
                               header(300, "2.9") + element("", "1") + element("", "2") + header(400, "0") +
                               header(401, "-4") + header(500, "1") + element("", "5");
    ASSERT_EQ(read(file("", arrays)), 0);
    EXPECT_EQ(RAW_INPUT(200), 1.5f);
    EXPECT_EQ(RAW_INPUT(201), 0.0f);  // the missing mark is stored as 0
    EXPECT_EQ(RAW_INPUT(202), 2.0f);
    // A count of 2.9 reads two elements.
    EXPECT_EQ(RAW_INPUT(300), 1.0f);
    EXPECT_EQ(RAW_INPUT(301), 2.0f);
    EXPECT_EQ(RAW_INPUT(302), 0.0f);
    // Counts of 0 or less read no element: the next record is the next header.
    EXPECT_EQ(RAW_INPUT(500), 5.0f);
}

TEST_F(InterfaceReader, ElementsBeyondTheLastInputItemAreSkippedAndReported) {
    std::string arrays = header(12990, "12015");
    for (int k = 1; k <= 12015; ++k) arrays += element("", std::to_string(k));
    ASSERT_EQ(read(file("", arrays)), 0);
    EXPECT_EQ(RAW_INPUT(12990), 1.0f);
    EXPECT_EQ(RAW_INPUT(kRawInputItems), static_cast<float>(kRawInputItems - 12990 + 1));
    EXPECT_EQ(index_fault_count(), 0);
    EXPECT_EQ(host_texts(HOST_CONSOLE),
              std::vector<std::string>{"VANTO - Record 6: 4 elements of array 12990 do not fit and are skipped"});
}

TEST_F(InterfaceReader, TextTables) {
    DESCRIPTION_TEXTS(desc::kAccessories, 2).assign("kept from before");
    HANDOVER_LABELS(20).assign("kept from before");
    LABEL_TABLE(5).assign("blanked before the read");
    const std::string arrays =
        header(14001, "1") + element("Aux line") + header(15001, "2") + element("N1 Inlet nozzle") +
        element("N2 Outlet nozzle of a very long description") + header(15031, "1") + element("Row 31") +
        header(15021, "1") + element("Nozzle description") + header(15041, "1") + element("Start-up case") +
        header(15061, "1") + element("Wind load") + header(15081, "1") + element("Extra label") +
        header(16001, "1") + element("Hand-over label") + header(15100, "2") + element("SA-516 70") +
        element("SA-105") + header(15200, "1") + element("ASME B16.5") + header(15300, "1") + element("Quick");
    RAW_INPUT(19) = 3.0f;
    RAW_INPUT(20) = 4.0f;
    RAW_INPUT(21) = 9.0f;
    ASSERT_EQ(read(file("", arrays)), 0);
    EXPECT_EQ(AUX_LINES(1).str(), "Aux line");
    EXPECT_EQ(LABEL_TABLE(1).str(), "N1 Inlet nozzle");
    EXPECT_EQ(LABEL_TABLE(2).str(), "N2 Outlet nozzle of a very long descript");  // 40 characters
    EXPECT_TRUE(LABEL_TABLE(5).is_blank());
    EXPECT_EQ(LABEL_TABLE(31).str(), "Row 31");
    EXPECT_EQ(DESCRIPTION_TEXTS(desc::kNozzles, 1).str(), "Nozzle description");
    EXPECT_EQ(DESCRIPTION_TEXTS(desc::kOperatingCases, 1).str(), "Start-up case");
    EXPECT_EQ(DESCRIPTION_TEXTS(desc::kDesignLoads, 1).str(), "Wind load");
    EXPECT_EQ(DESCRIPTION_TEXTS(desc::kAccessories, 2).str(), "kept from before");
    EXPECT_EQ(EXTRA_LABELS(1).str(), "Extra label");
    EXPECT_EQ(HANDOVER_LABELS(1).str(), "Hand-over label");
    EXPECT_EQ(HANDOVER_LABELS(20).str(), "kept from before");
    // Name lists: 15200 is list 1, 15100 list 2, 15300 list 3; the counts
    // stay in the lists' own words, so the input items 19 to 21 (flange
    // standard, material standard, quick design) keep their meaning.
    EXPECT_EQ(NAME_LISTS(2, 1).str(), "SA-516 70");
    EXPECT_EQ(NAME_LISTS(2, 2).str(), "SA-105");
    EXPECT_EQ(NAME_LIST_INDEX(2, 2), 2.0f);
    EXPECT_EQ(NAME_LIST_COUNT(2), 2.0f);
    EXPECT_EQ(NAME_LISTS(1, 1).str(), "ASME B16.5");
    EXPECT_EQ(NAME_LIST_COUNT(1), 1.0f);
    EXPECT_EQ(NAME_LISTS(3, 1).str(), "Quick");
    EXPECT_EQ(RAW_INPUT(19), 3.0f);
    EXPECT_EQ(RAW_INPUT(20), 4.0f);
    EXPECT_EQ(RAW_INPUT(21), 9.0f);
    EXPECT_TRUE(host_texts(HOST_CONSOLE).empty());
}

TEST_F(InterfaceReader, ElementsBeyondATableAreDroppedAndReported) {
    // 20 change-code lines for 18 and 25 tie-rod positions for 24.
    ASSERT_EQ(read(malformed("table_overflow.ZTT")), 0);
    EXPECT_EQ(CHANGE_CODE_LINES(18).str(), "CHANGE 18");
    EXPECT_TRUE(LABEL_TABLE(1).is_blank());
    EXPECT_EQ(TIE_ROD_X(24), 24.0f);
    EXPECT_EQ(index_fault_count(), 0);
    const std::vector<std::string> expected = {
        "VANTO - Record 6: 2 elements of array 18001 do not fit and are skipped",
        "VANTO - Record 27: 1 elements of array 21002 do not fit and are skipped",
    };
    EXPECT_EQ(host_texts(HOST_CONSOLE), expected);
}

TEST_F(InterfaceReader, TraceLineSetsTheHostTraceLevel) {
    ASSERT_EQ(read(file("", header(13001, "2") + element("TRACE=3") + element("Job title"))), 0);
    EXPECT_EQ(trace_levels(), std::vector<std::int64_t>{3});
    EXPECT_EQ(OPTION_LINES(2).str(), "Job title");
    for (const char* first : {"TRACE=0", "TRACE=A", "trace=3", "TRACE= 3", "Title"}) {
        capture_host();
        ASSERT_EQ(read(file("", header(13001, "1") + element(first))), 0);
        EXPECT_TRUE(trace_levels().empty()) << first;
    }
    // Without option lines there is no trace-level call, and no old line stays.
    OPTION_LINES(1).assign("TRACE=5");
    capture_host();
    ASSERT_EQ(read(file("")), 0);
    EXPECT_TRUE(trace_levels().empty());
    EXPECT_TRUE(OPTION_LINES(1).is_blank());
}

TEST_F(InterfaceReader, HandedInTubeLayout) {
    TIE_ROD_Y(3) = 7.0f;  // not cleared before the read
    // A row of 400 characters runs over six lines inside its delimiters.
    const std::string row = std::string(150, ' ') + std::string(100, '1') + std::string(150, ' ');
    std::string row_record = "\"";
    for (std::size_t at = 0; at < row.size(); at += 70) row_record += row.substr(at, 70) + "\n";
    row_record += "\",\"\",0\n";
    const std::string arrays = header(21001, "2") + element("12 1") + row_record + header(21002, "2") +
                               element("", "-3.5") + element("", "3.5") + header(21003, "1") + element("", "1.25") +
                               header(21004, "1") + element("", "0.25") + header(21005, "1") + element("", "1.5") +
                               header(21006, "1") + element("", "45") + header(21007, "1") + element("", "2");
    ASSERT_EQ(read(file(item(21000, "1"), arrays)), 0);
    EXPECT_EQ(TUBE_LAYOUT_GIVEN(), 1);
    EXPECT_EQ(TUBE_LAYOUT_ROWS(1).str(), "12 1");
    EXPECT_EQ(std::string(TUBE_LAYOUT_ROWS(2).view()), row);
    EXPECT_TRUE(TUBE_LAYOUT_ROWS(3).is_blank());
    EXPECT_EQ(TIE_ROD_X(1), -3.5f);
    EXPECT_EQ(TIE_ROD_X(2), 3.5f);
    EXPECT_EQ(TIE_ROD_Y(1), 1.25f);
    EXPECT_EQ(TIE_ROD_Y(3), 7.0f);
    EXPECT_EQ(SEAL_STRIP_THICKNESS(1), 0.25f);
    EXPECT_EQ(SEAL_STRIP_HEIGHT(1), 1.5f);
    EXPECT_EQ(SEAL_STRIP_ANGLE(1), 45.0f);
    EXPECT_EQ(SEAL_STRIP_ORIENTATION(1), 2.0f);
    // The result hand-back reads the same block.
    EXPECT_EQ(TUBE_LAYOUT_RESULT.TieRodLocX(2), 3.5f);
}

TEST_F(InterfaceReader, PropertyCurvesKeepTheMissingMark) {
    std::string arrays = header(20001, "69");
    for (int k = 1; k <= 69; ++k) arrays += element("", std::to_string(10 * k));
    // Property 17 of layer 2 is kept as magnitudes; a missing point stays missing.
    arrays += header(20037, "69");
    for (int k = 1; k <= 69; ++k) arrays += element("", k == 5 ? "-1E35" : std::to_string(-k));
    arrays += header(20003, "4") + element("", "100") + element("", "200") + element("", "300") + element("", "400");
    ASSERT_EQ(read(file("", arrays)), 0);
    EXPECT_EQ(PROPERTY_CURVES(1, 1, 2, 17), 1.0f);
    EXPECT_EQ(PROPERTY_CURVES(5, 1, 2, 17), kCurveMissing);
    EXPECT_EQ(PROPERTY_CURVES(1, 2, 2, 17), 24.0f);  // element 24: point 1 of curve 2
    EXPECT_EQ(PROPERTY_CURVES(23, 3, 2, 17), 69.0f);
    EXPECT_EQ(PROPERTY_CURVES(23, 3, 2, 20), 690.0f);
    EXPECT_EQ(CURVE_LEVELS(3, 2), 300.0f);
    EXPECT_EQ(host_texts(HOST_CONSOLE),
              std::vector<std::string>{"VANTO - Record 146: 1 elements of array 20003 do not fit and are skipped"});
}

TEST_F(InterfaceReader, WhatTheFileDoesNotGiveKeepsItsValue) {
    RAW_INPUT(454) = 24.0f;
    INPUT_SPECIFIED(454) = 1.0f;
    ASSERT_EQ(read(file(item(455, "23.25"))), 0);
    EXPECT_EQ(RAW_INPUT(454), 24.0f);
    EXPECT_EQ(INPUT_SPECIFIED(454), 1.0f);
    EXPECT_EQ(RAW_INPUT(455), 23.25f);
}

TEST_F(InterfaceReader, ReadingStopsAtTheResultsSection) {
    // With arrays, and in a file that has none.
    ASSERT_EQ(read(file(item(454, "24"), header(200, "1") + element("", "1")) + item(455, "9") + header(300, "1") +
                   element("", "2")),
              0);
    EXPECT_EQ(RAW_INPUT(455), 0.0f);
    EXPECT_EQ(RAW_INPUT(300), 0.0f);
    ASSERT_EQ(read(kStart + kScalars + item(456, "0.375") + kResults + item(457, "120")), 0);
    EXPECT_EQ(RAW_INPUT(456), 0.375f);
    EXPECT_EQ(RAW_INPUT(457), 0.0f);
}

TEST_F(InterfaceReader, TheFileMayEndAnywhereAfterTheApplicationRecord) {
    EXPECT_EQ(read(kStart), 0);
    EXPECT_EQ(read(kStart + kScalars + item(454, "24")), 0);
    EXPECT_EQ(RAW_INPUT(454), 24.0f);
    // Inside an array: the array keeps what was read.
    EXPECT_EQ(read(kStart + kScalars + kArrays + header(200, "5") + element("", "1") + element("", "2")), 0);
    EXPECT_EQ(RAW_INPUT(201), 2.0f);
    EXPECT_EQ(INTERFACE_READ.failure, intf::kReadOk);
}

TEST_F(InterfaceReader, HowTheInputSectionsEndedIsKept) {
    // kStart is records 1-3 (the application record on line 3).
    struct Case {
        std::string text;
        std::int64_t end;
        std::int64_t last_record;
    };
    const Case cases[] = {
        {file(item(454, "24"), header(200, "1") + element("", "1")), intf::kEndMarker, 9},
        {kStart + kScalars + item(454, "24") + kResults, intf::kEndMarker, 6},
        // Cut after a record, and inside one.
        {kStart + kScalars + item(454, "24"), intf::kEndOfFile, 5},
        {kStart + kScalars + item(454, "24") + "\"Item\",\"cut", intf::kEndOfFile, 6},
        {kStart + kArrays, intf::kNoScalarSection, 4},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(read(c.text), 0) << c.text;
        EXPECT_EQ(INTERFACE_READ.end, c.end) << c.text;
        EXPECT_EQ(INTERFACE_READ.last_record, c.last_record) << c.text;
    }
}

TEST_F(InterfaceReader, UnknownAndRepeatedItemsAreToldAndTheLaterValueTaken) {
    // Records: 4 the scalar marker, 5.. the items, then the array marker and
    // the array header of identifier 14500 (no table) with its element.
    ASSERT_EQ(read(file(item(7, "150") + item(13500, "1") + item(7, "160"), header(14500, "1") + element("", "2"))), 0);
    EXPECT_EQ(RAW_INPUT(7), 160.0f);
    const std::vector<std::string> expected = {
        "VANTO - Record 6: item 13500 is not an input of VANTO; skipped.",
        "VANTO - Record 7: item 7 is given again (record 5); this value is taken.",
        "VANTO - Record 9: array 14500 is not an input of VANTO; skipped.",
    };
    EXPECT_EQ(host_texts(HOST_CONSOLE), expected);
}

TEST_F(InterfaceReader, ANumericValueFollowedByMoreTextFailsTheRead) {
    // A scalar item and an element of a numeric array: the record, the item
    // (the element's own item for an array) and the text as written.
    ASSERT_EQ(read(file(item(7, "10 bar"))), 1);
    EXPECT_EQ(INTERFACE_READ.failure, intf::kNotANumber);
    EXPECT_EQ(INTERFACE_READ.failure_record, 5);
    EXPECT_EQ(INTERFACE_READ.failure_identifier, 7);
    EXPECT_EQ(INTERFACE_READ.failure_text.str(), "10 bar");
    ASSERT_EQ(read(file("", header(200, "2") + element("", "1") + element("", "2 mm"))), 1);
    EXPECT_EQ(INTERFACE_READ.failure, intf::kNotANumber);
    EXPECT_EQ(INTERFACE_READ.failure_record, 8);
    EXPECT_EQ(INTERFACE_READ.failure_identifier, 201);
    EXPECT_EQ(INTERFACE_READ.failure_text.str(), "2 mm");
}

TEST_F(InterfaceReader, FilesThatCannotBeRead) {
    struct Case {
        const char* file;
        std::int64_t failure;
        std::int64_t record;
        std::int64_t field;
    };
    const Case cases[] = {
        {"empty.ZTT", intf::kNoHeader, 1, 0},
        {"comment_only.ZTT", intf::kNoHeader, 2, 0},
        {"wrong_header.ZTT", intf::kWrongHeader, 2, 0},
        {"other_application.ZTT", intf::kNoApplication, 3, 0},
        {"marker_identifier_real.ZTT", intf::kBadValue, 4, 5},
        {"item_identifier_real.ZTT", intf::kBadValue, 5, 5},
        {"item_value_text.ZTT", intf::kBadValue, 5, 6},
        {"array_count_text.ZTT", intf::kBadValue, 6, 6},
        {"element_value_bad.ZTT", intf::kBadValue, 8, 3},
        {"identifier_negative.ZTT", intf::kBadIdentifier, 5, 0},
        {"identifier_too_high.ZTT", intf::kBadIdentifier, 5, 0},
        {"array_identifier_unknown.ZTT", intf::kBadIdentifier, 6, 0},
    };
    for (const Case& c : cases) {
        RAW_INPUT_BLOCK = {};
        EXPECT_EQ(read(malformed(c.file)), 1) << c.file;
        EXPECT_EQ(INTERFACE_READ.failure, c.failure) << c.file;
        EXPECT_EQ(INTERFACE_READ.failure_record, c.record) << c.file;
        if (c.field != 0) {
            EXPECT_EQ(INTERFACE_READ.failure_field, c.field) << c.file;
        }
    }
    // What came before a failure stays stored.
    RAW_INPUT_BLOCK = {};
    EXPECT_EQ(read(malformed("failure_after_items.ZTT")), 1);
    EXPECT_EQ(RAW_INPUT(1), 1.0f);
    EXPECT_EQ(RAW_INPUT(454), 24.0f);
    EXPECT_EQ(INTERFACE_READ.element_record, 0);

    // A unit with nothing open on it: the file could not be opened.
    std::int64_t status = -1;
    B_RDINTF("VANTO", status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(INTERFACE_READ.failure, intf::kNotOpen);
}

TEST_F(InterfaceReader, OversizedFilesAreReadWithinTheirTables) {
    // A text far longer than its field keeps its first 256 characters.
    ASSERT_EQ(read(malformed("long_text.ZTT")), 0);
    EXPECT_EQ(HOST_TEXTS(1).str(), std::string(256, 'x'));
    EXPECT_EQ(RAW_INPUT(454), 24.0f);

    // A delimited text still open at the end of the file ends the read like
    // any end of file after the application record; its record stores nothing.
    RAW_INPUT_BLOCK = {};
    ASSERT_EQ(read(malformed("unclosed_text.ZTT")), 0);
    EXPECT_EQ(RAW_INPUT(454), 0.0f);

    // A count far beyond the file: the elements there are, then the end.
    ASSERT_EQ(read(malformed("huge_count.ZTT")), 0);
    EXPECT_EQ(RAW_INPUT(200), 1.0f);
    EXPECT_EQ(RAW_INPUT(201), 2.0f);

    // 12015 elements from item 12990: the last 4 have no input item.
    capture_host();
    ASSERT_EQ(read(malformed("items_overflow.ZTT")), 0);
    EXPECT_EQ(RAW_INPUT(12989), 0.0f);
    EXPECT_EQ(RAW_INPUT(12990), 7.0f);
    EXPECT_EQ(RAW_INPUT(kRawInputItems), 7.0f);
    EXPECT_EQ(host_texts(HOST_CONSOLE),
              std::vector<std::string>{"VANTO - Record 6: 4 elements of array 12990 do not fit and are skipped"});
    EXPECT_EQ(index_fault_count(), 0);
}

TEST_F(InterfaceReader, TheFailureReportNamesTheFileAndTheRecord) {
    ASSERT_EQ(read(kStart + kScalars + "\"Item\",\"\",\"\",\"1\",454.0,24\n"), 1);
    report_interface_failure("E101.ZTT");
    const std::vector<std::string> expected = {
        "VANTO - Problem reading the interface file E101.ZTT",
        "VANTO - Record 5: the identifier cannot be read.",
        "VANTO - The calculation and the report are skipped.",
    };
    EXPECT_EQ(host_texts(HOST_CONSOLE), expected);
    EXPECT_EQ(host_texts(HOST_FATAL_NOTICE).size(), 1u);

    // A long name gets lines of its own; every line fits the host's 80.
    capture_host();
    const std::string name = std::string(100, 'N') + ".ZTT";
    report_interface_failure(name);
    const std::vector<std::string> lines = host_texts(HOST_CONSOLE);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "VANTO - Problem reading the interface file");
    EXPECT_EQ(lines[1] + lines[2], name);
}

}  // namespace
