// Input values far out of range: the run still ends within seconds, and a
// loop that such a value drives to its bound says so with message 2002.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <regex>
#include <string>
#include <vector>

#include "host/host_run.h"
#include "test_support.h"

namespace {

// Processor seconds of the waited-for children so far (the host runs).
double children_seconds() {
    rusage u{};
    getrusage(RUSAGE_CHILDREN, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The example `name` with item `item` set to `value` (the item's line must be
// there), written into `folder` as `as`.
std::string example_with(const std::string& name, int item, const std::string& value, const TempFolder& folder,
                         const std::string& as) {
    std::string text = read_file(std::string(QEL_SOURCE_DIR) + "/examples/" + name + ".ZTT");
    const std::regex line("(\"1\"," + std::to_string(item) + ",)[^\r\n]*");
    // "$01": the group, then the value, whatever digit it starts with.
    const std::string changed = std::regex_replace(text, line, "$01" + value);
    EXPECT_NE(changed, text) << "item " << item << " is not in " << name;
    write_file(folder.file(as), changed);
    return folder.file(as);
}

// `text` with one added record: an input item (its line takes the value, or
// a record is added where the input does not set it), or a change-code
// statement `keyword`=`value` (array 18001, which no example holds).
std::string with_record(std::string text, const std::string& keyword, int item, const std::string& value) {
    const auto insert_after = [&text](const std::string& marker, const std::string& lines) {
        const std::size_t at = text.find(marker);
        EXPECT_NE(at, std::string::npos) << marker;
        if (at != std::string::npos) text.insert(at + marker.size(), lines);
    };
    if (!keyword.empty()) {
        EXPECT_EQ(text.find("\",18001,"), std::string::npos) << "the input holds change codes";
        insert_after("\"[Input-Array]\",\"\",\"\",\"\",0,0\n",
                     "\"Change codes\",\"\",\"\",\"\",18001,1\n\"" + keyword + "=" + value + "\",\"\",0\n");
    } else {
        const std::regex line("(\"1\"," + std::to_string(item) + ",)[^\r\n]*");
        const std::string changed = std::regex_replace(text, line, "$01" + value);
        if (changed != text)
            text = changed;
        else
            insert_after("\"[Input-Scalar]\",\"\",\"\",\"\",0,0\n",
                         "\"Added\",\"\",\"\",\"1\"," + std::to_string(item) + "," + value + "\n");
    }
    return text;
}

// The example `name` with one added record (as `with_record`), written into
// `folder` as `as`.
std::string example_with_record(const std::string& name, const std::string& keyword, int item,
                                const std::string& value, const TempFolder& folder, const std::string& as) {
    const std::string text = read_file(std::string(QEL_SOURCE_DIR) + "/examples/" + name + ".ZTT");
    write_file(folder.file(as), with_record(text, keyword, item, value));
    return folder.file(as);
}

struct Extreme {
    const char* example;
    int item;
    const char* value;
    const char* what;
    const char* line;  // a message line the run records: the bound hit (2002) or the item named (2180); "" none
};

// One item at a time far out of range. A dimension beyond any exchanger's
// (the tube-side corrosion allowance 14, the channel cylinders 479, 481, 504,
// 506, the tube length 1139 of BEM_CS; BEU_CS's channel 481; AKT_CS's port
// cylinder of 1E11 mm, 454) is named by its item (2180) and no design is
// sized from it. BEU_CS's front cover kind (251) at -1E35 is a kind no rule
// knows, and the run simply ends.
TEST(ExtremeValues, ARunWithOneItemFarOutOfRangeFinishesInSecondsAndNamesTheBoundItHit) {
    const Extreme cases[] = {
        {"BEM_CS", 14, "1E30", "tube-side corrosion allowance", "Message,Error;2180; *0;14\\.0"},
        {"BEM_CS", 479, "1E30", "front head cylinder", "Message,Error;2180; *0;479\\.0"},
        {"BEM_CS", 481, "1E30", "front head cylinder", "Message,Error;2180; *0;481\\.0"},
        {"BEM_CS", 504, "1E30", "rear head cylinder", "Message,Error;2180; *0;504\\.0"},
        {"BEM_CS", 506, "1E30", "rear head cylinder", "Message,Error;2180; *0;506\\.0"},
        {"BEM_CS", 1139, "1E30", "tube length", "Message,Error;2180; *0;1139\\.0"},
        {"BEU_CS", 251, "-1E35", "front cover kind", ""},
        {"BEU_CS", 481, "3E38", "front head cylinder", "Message,Error;2180; *0;481\\.0"},
        {"AKT_CS", 454, "99999999999", "port cylinder", "Message,Error;2180; *0;454\\.0"},
    };
    for (const Extreme& c : cases) {
        const std::string label = std::string(c.example) + " item " + std::to_string(c.item) + " = " + c.value +
                                  " (" + c.what + ")";
        TempFolder work;
        ScopedTmpdir tmp;
        const std::string as = std::string(c.example) + ".ZTT";
        const std::string input = example_with(c.example, c.item, c.value, work, as);
        const double before = children_seconds();
        const HostOutcome o = run_qel_env("timeout 60 ", input);
        const double seconds = children_seconds() - before;
        // 0, or 3 when set-up stops the run; never ended by the timeout (124).
        EXPECT_TRUE(run_completed(o.status) || o.status == 3) << label << ": status " << o.status << "\n" << o.output;
        // Processor time, which a busy machine does not stretch: a normal
        // run takes a fifth of a second, these runs take up to about 2.5 s
        // (the Kelvin functions of a tubesheet 1E30 away from any sense).
        EXPECT_LT(seconds, 6.0) << label;
        if (*c.line == '\0') continue;
        const std::string results = read_file(work.file(std::string(c.example) + ".ZTR"));
        EXPECT_TRUE(std::regex_search(results, std::regex(c.line))) << label;
    }
}

struct AddedRecord {
    const char* example;
    const char* keyword;  // a change code; "" for an input item
    int item;
    const char* value;
    const char* what;
    const char* line;  // as for Extreme
};

// One added record each, as mutated copies of the examples found them: a
// whole number taken from a value beyond its range (bolt kind, design code,
// material standard, TEMA class, shell code, tube kind, flange diameter,
// bundle dimensions, shell thickness, front end code, nozzle attachment
// kind, saddle contact surface), and a shell cover of 1E10 mm. BEU_CS's
// TEMA class at 3E38 leaves the pass-partition plate no drop; AES_CS's shell
// of 3E38 in and AKT_CS's shell cover of 1E10 mm (item 357, also by change
// code) are named as no exchanger's dimensions (2180).
TEST(ExtremeValues, AnAddedRecordBeyondItsRangeEndsTheRunNormally) {
    const AddedRecord cases[] = {
        {"AES_CS", "BOLT", 0, "9999999999", "bolt kind by change code", ""},
        {"AES_CS", "", 1768, "9999999999", "bolt kind", ""},
        {"BEU_CS", "", 2, "4294967297", "design code", ""},
        {"BEU_CS", "", 20, "4294967297", "material standard", ""},
        {"AKT_CS", "", 203, "99999999999", "shell code", ""},
        {"BEU_CS", "", 3, "3E38", "TEMA class", "Message,Error;2002;[ 0-9]*;29\\.0"},
        {"AKT_CS", "", 1127, "1E35", "tube kind", ""},
        {"BEM_CS", "", 704, "99999999999", "body-flange outside diameter", ""},
        {"AES_CS", "", 1150, "-3E38", "bundle dimension", ""},
        {"AES_CS", "", 1167, "-3E38", "bundle dimension", ""},
        {"AES_CS", "", 1169, "-3E38", "bundle dimension", ""},
        {"AES_CS", "", 456, "3E38", "shell thickness", "Message,Error;2180; *0;456\\.0"},
        {"BEM_CS", "", 20, "-1E30", "material standard", ""},
        {"AES_CS", "", 201, "-1E35", "front end code", ""},
        {"AKT_CS", "", 2811, "99999999999", "nozzle attachment kind", ""},
        {"AKT_CS", "", 2812, "99999999999", "nozzle attachment kind", ""},
        {"AKT_CS", "", 2813, "99999999999", "nozzle attachment kind", ""},
        {"BEM_CS", "", 1492, "3E38", "saddle contact surface", ""},
        {"AKT_CS", "SCOT", 0, "9999999999", "shell cover thickness by change code", "Message,Error;2180; *0;357\\.0"},
        {"AKT_CS", "", 357, "9999999999", "shell cover thickness", "Message,Error;2180; *0;357\\.0"},
    };
    for (const AddedRecord& c : cases) {
        const std::string label = std::string(c.example) + " " +
                                  (*c.keyword ? std::string(c.keyword) : "item " + std::to_string(c.item)) + " = " +
                                  c.value + " (" + c.what + ")";
        TempFolder work;
        ScopedTmpdir tmp;
        const std::string as = std::string(c.example) + ".ZTT";
        const std::string input = example_with_record(c.example, c.keyword, c.item, c.value, work, as);
        const double before = children_seconds();
        const HostOutcome o = run_qel_env("timeout 60 ", input);
        const double seconds = children_seconds() - before;
        EXPECT_TRUE(run_completed(o.status) || o.status == 3) << label << ": status " << o.status << "\n" << o.output;
        EXPECT_LT(seconds, 6.0) << label;
        const std::string results = read_file(work.file(std::string(c.example) + ".ZTR"));
        EXPECT_NE(results.find("Message,"), std::string::npos) << label << ": no results";
        if (*c.line == '\0') continue;
        EXPECT_TRUE(std::regex_search(results, std::regex(c.line))) << label;
    }
}

struct Record {
    const char* keyword;  // a change code; "" for an input item
    int item;
    const char* value;
};

struct Runaway {
    const char* example;
    std::vector<Record> records;
    const char* what;
    std::vector<const char*> messages;  // patterns of message lines the run must record
};

// The inputs that once ran for ever or went on past a table index outside
// its table, each as the records it changes on a shipped example. Each ends
// within seconds, records what was wrong, and prints no "Internal index
// fault" line (nor records message 2170).
// - BKM_2D, kettle cylinder 1E17 in: set-up names item 554 and its value as
//   no exchanger's dimension (2180), and no design is sized from it (no
//   search runs to its limit, message 2002).
// - AES_DIV2, flange outside diameter 1E-30, bolt circle 1E-8, bolt size 3
//   requested: the requested size holds the bolt table on its row while the
//   pitch stays below its least, so the size search stops (loop 100) and no
//   size fits (948).
// - BEM_FSE, nozzle 1 at location 10; AES_CS, nozzle 3 at 4294967297;
//   AKT_CS, nozzle 1 at 1E30: no place on the exchanger, an input error
//   naming the item (1870 + n) and the nozzle is left out.
// - BEM_MTJ_OUT, tube of 190500 mm in half a pass: no row fits, the layout
//   stops (2172: 2 x 95250 = 190500 mm tube, pitch 1.25 x 190500 = 238125 mm).
// - CEU_DBL, a shell of 610000 mm with 1220 mm tubes in three passes: the
//   tie-rod sweep looks at rows beyond the last (the "no row" heights of
//   +-99999 mm lie inside such a shell); the run ends as before with its
//   pass-partition error (157).
// - BEM_UC, rear cover kind 10 and rear head cylinder without material: the
//   rear cover flange's row has no alternative cylinder, so the flange stays
//   on its own cylinder and says it has no allowable stress (290).
// - BEM_CS with 20 tie rods: above the table's 12, placed as 12 (2173).
// - AKT_CS with tubes of 192 mm: shorter than its two tubesheets, so the
//   floating-tubesheet analysis has L below 0 and no numbers; the message
//   names the tube length, item 1139 (2174, for each tubesheet).
// - BEM_FACE with a shell of 0.0001 in and 0.125 in corrosion allowance: the
//   corroded wall at the tubesheets, 0.0001 - 0.125 = -0.1249 in, leaves the
//   fixed-tubesheet analysis without numbers; the message names the shell
//   thickness, item 456 (2175, for each tubesheet).
TEST(ExtremeValues, RunawaysAndTableIndexFaultsEndWithTheirMessage) {
    const Runaway cases[] = {
        {"BKM_2D", {{"", 554, "1E17"}}, "kettle cylinder 1E17 in",
         {"Message,Error;2180; *0;554\\.0"}},
        {"AES_DIV2",
         {{"", 3177, "1e-30"}, {"", 3207, "1E-08"}, {"", 3257, "3"}},
         "flange of 1E-30 on a bolt circle of 1E-8 with a requested bolt size",
         {"Message,Error;2002;[ 0-9]*;100\\.0", "Message,Error; 948;"}},
        {"BEM_FSE", {{"", 1871, "10"}}, "nozzle at location 10", {"Message,Error;2171;61;1871\\.0+; 0;10\\.0"}},
        {"AES_CS", {{"", 1873, "4294967297"}}, "nozzle at location 4294967297", {"Message,Error;2171;63;1873\\.0"}},
        {"AKT_CS", {{"", 1871, "1e30"}}, "nozzle at location 1E30", {"Message,Error;2171;61;1871\\.0"}},
        {"BEM_MTJ_OUT",
         {{"", 1128, "190500"}, {"", 1152, "0.5"}},
         "tube of 190500 mm",
         {"Message,Error;2172;38;190500\\.0+; 0;238125\\.0"}},
        {"CEU_DBL",
         {{"", 481, "1000"}, {"", 1128, "1220"}, {"", 1152, "3"}, {"SCYD", 0, "610000"}},
         "shell of 610000 mm",
         {"Message,Error; 157;"}},
        {"BEM_UC", {{"", 301, "10"}, {"", 501, "-1"}}, "rear cover kind 10 without a rear head cylinder",
         {"Message,Error; 290;20;"}},
        {"BEM_CS", {{"", 1185, "20"}}, "20 tie rods", {"Message,Warning;2173;38;20\\.0+; 0;12\\.0"}},
        {"AKT_CS", {{"", 1139, "192"}}, "tubes of 192 mm between the floating tubesheets",
         {"Message,Error;2174;11;1139\\.0+; 0;-", "Message,Error;2174;12;1139\\.0+; 0;-"}},
        {"BEM_FACE", {{"", 456, "0.0001"}}, "shell of 0.0001 in with a corrosion allowance of 0.125 in",
         {"Message,Error;2175;11;456\\.0+; 0;-0\\.1249", "Message,Error;2175;12;456\\.0+; 0;-0\\.1249"}},
    };
    for (const Runaway& c : cases) {
        const std::string label = std::string(c.example) + ", " + c.what;
        TempFolder work;
        ScopedTmpdir tmp;
        std::string text = read_file(std::string(QEL_SOURCE_DIR) + "/examples/" + c.example + ".ZTT");
        for (const Record& r : c.records) text = with_record(text, r.keyword, r.item, r.value);
        const std::string as = std::string(c.example) + ".ZTT";
        write_file(work.file(as), text);
        const double before = children_seconds();
        const HostOutcome o = run_qel_env("timeout 60 ", work.file(as));
        const double seconds = children_seconds() - before;
        EXPECT_TRUE(run_completed(o.status)) << label << ": status " << o.status << "\n" << o.output;
        EXPECT_LT(seconds, 6.0) << label;
        EXPECT_EQ(o.output.find("Internal index fault"), std::string::npos) << label << "\n" << o.output;
        const std::string results = read_file(work.file(std::string(c.example) + ".ZTR"));
        EXPECT_EQ(results.find("Message,Error;2170;"), std::string::npos) << label;
        for (const char* message : c.messages)
            EXPECT_TRUE(std::regex_search(results, std::regex(message))) << label << ": " << message;
    }
}

}  // namespace
