// The run's messages as the host lists them, and the exit status they give:
// a run with an Error, one with a failed check, one with warnings that are
// no failures, and a clean one.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/host_run.h"
#include "host/input_variants.h"
#include "host/run_messages.h"
#include "services/loop_codes.h"
#include "test_support.h"

namespace {

std::vector<RunMessage> messages_of(const std::string& results_text) {
    TempFolder work;
    write_file(work.file("R.ZTR"), results_text);
    return read_run_results(work.file("R.ZTR")).messages;
}

const std::string kInstall = QEL_STAGED_INSTALL;

// The texts of the shipped install for the messages `m`.
MessageTexts texts_of(const std::vector<RunMessage>& m) { return run_message_texts(m, kInstall); }

// The host's lines of the messages of `results_text`.
std::vector<std::string> lines_of(const std::string& results_text, int units, int design_code = 1) {
    const std::vector<RunMessage> m = messages_of(results_text);
    return message_lines(m, texts_of(m), kInstall, units, design_code);
}
constexpr int kUs = 1, kSi = 2, kMetric = 3;  // the unit systems of item 1

TEST(RunMessages, ReadsTheMessageLinesOfTheResults) {
    const std::vector<RunMessage> m = messages_of(
        "ShellThk,14.000000,0\n"
        "Message,Warning; 203;127;15.179798; 0;14.000000; 0,0\n"
        "Message,Error;2008; 0;1.000000; 0;0.000000; 0,0\n");
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].kind, "Warning");
    EXPECT_EQ(m[0].number, 203);
    EXPECT_EQ(m[0].component, 127);
    EXPECT_DOUBLE_EQ(m[0].value1, 15.179798);
    EXPECT_DOUBLE_EQ(m[0].value2, 14.0);
    EXPECT_EQ(m[1].kind, "Error");
    EXPECT_EQ(m[1].component, 0);
    EXPECT_TRUE(messages_of("").empty());
}

// A results file is read a buffer at a time: message lines and the names
// are found wherever the buffer's edges fall (a file of about 60 KB, its
// names over 20 KB); "Message," within a line is no message line, and the
// last line counts without its line end.
TEST(RunMessages, TheResultsAreReadWhereverTheBufferEnds) {
    std::string text = "Message,Warning; 952;17;0.000000; 0;0.000000; 0,0\n";
    while (text.size() < 16384 - 20) text += "586.190674, \n";
    text += "Message,Note; 487;183;0.000000; 0;0.000000; 0,0\n";
    text += "ArCompName,0,200\n";
    for (int n = 1; n <= 200; ++n) text += "\"" + ("Part " + std::to_string(n)) + std::string(90, ' ') + "\",\n";
    while (text.size() < 60000) text += " , \n";
    text += "XMessage,Error; 2008; 0;1.000000; 0;0.000000; 0,0\n";
    text += "Message,Error; 108;81;1301.000000; 0;0.000000; 0,0";
    TempFolder work;
    write_file(work.file("R.ZTR"), text);
    const RunResults run = read_run_results(work.file("R.ZTR"));
    ASSERT_EQ(run.messages.size(), 3u);
    EXPECT_EQ(run.messages[0].number, 952);
    EXPECT_EQ(run.messages[1].number, 487);
    EXPECT_EQ(run.messages[1].component, 183);
    EXPECT_EQ(run.messages[2].number, 108);
    EXPECT_DOUBLE_EQ(run.messages[2].value1, 1301.0);
    ASSERT_EQ(run.component_names.size(), 201u);
    EXPECT_EQ(run.component_names[0], "");
    for (int n = 1; n <= 200; ++n) EXPECT_EQ(run.component_names[n], "Part " + std::to_string(n)) << n;
}

// The message texts are read once while their file stays as it was: a file
// written anew, or another install folder's, gives its own texts, and a
// number asked after the first reading is read then.
TEST(RunMessages, TheTextsAreReadAgainOnlyWhenTheirFileChanges) {
    TempFolder first, second;
    for (const TempFolder* install : {&first, &second})
        std::filesystem::create_directories(install->dir() + "DAT/LAN");
    write_file(first.dir() + "DAT/LAN/MESSAGES.ENG",
               "203 check units=length,length: first text\n204 components=2: its part's\n204: other parts'\n");
    write_file(second.dir() + "DAT/LAN/MESSAGES.ENG", "203: second text\n");
    const MessageTexts kept = load_message_texts(first.dir(), {203});
    EXPECT_EQ(kept[203].text, "first text");
    EXPECT_EQ(kept[203].kind2, "length");
    EXPECT_TRUE(kept[203].failed_check);
    EXPECT_EQ(kept[204].text, "");  // not asked for
    const MessageTexts later = load_message_texts(first.dir(), {204, 203});
    EXPECT_EQ(later[203].text, "first text");
    EXPECT_EQ(later[204].text_for(2), "its part's");
    EXPECT_EQ(later[204].text_for(3), "other parts'");
    EXPECT_EQ(load_message_texts(second.dir(), {203})[203].text, "second text");
    EXPECT_FALSE(load_message_texts(second.dir(), {203})[203].failed_check);
    write_file(first.dir() + "DAT/LAN/MESSAGES.ENG", "203: rewritten\n");
    EXPECT_EQ(load_message_texts(first.dir(), {203, 204})[203].text, "rewritten");
    EXPECT_EQ(load_message_texts(first.dir(), {204})[204].text_for(2), "");
    std::filesystem::remove(first.dir() + "DAT/LAN/MESSAGES.ENG");
    EXPECT_EQ(load_message_texts(first.dir(), {203})[203].text, "");  // no file, no texts
}

// Which runs failed their design: an Error, or a message the texts mark as a
// failed check, at any place in the run.
TEST(RunMessages, AnErrorOrAFailedCheckFailsTheRun) {
    struct Case {
        const char* results;
        bool failed;
    };
    const Case cases[] = {
        {"", false},                                                              // clean
        {"Message,Warning; 952;17;0.000000; 0;0.000000; 0,0\n"
         "Message,Note; 487;183;0.000000; 0;0.000000; 0,0\n", false},              // warnings, notes only
        {"Message,Error; 108;81;1301.000000; 0;0.000000; 0,0\n", true},           // an Error
        {"Message,Warning; 952;17;0.000000; 0;0.000000; 0,0\n"
         "Message,Warning; 203;127;15.179798; 0;14.000000; 0,0\n", true},          // thinner than required
        {"Message,Limit; 967;83;1.172150; 0;1.200000; 0,0\n", true},              // flange below design pressure
        {"Message,Warning; 344;17;0.000000; 0;0.000000; 0,0\n", true},            // P x di above its limit
        {"Message,Warning;2048;11;3.000000; 0;3.000000; 0,0\n", false},           // not checked: no failure
        {"Message,Warning; 356;45;0.562500; 0;0.612372; 0,0\n", true},           // given plate thinner
        {"Message,Note; 754; 0;0.500000; 0;0.623048; 0,0\n", true},              // given tubesheet thinner
        {"Message,Warning; 875;105;0.625000; 0;0.750000; 0,0\n", true},          // bolt below least size
        {"Message,Warning; 943;117;300.000000; 0;0.000000; 0,0\n", true},        // bellows too hot
        {"Message,Warning; 966;62;1.687500; 0;5.314955; 0,0\n", true},           // nozzle near junction
        {"Message,Warning; 965;11;0.000000; 0;0.000000; 0,0\n", false},          // applicability warnings
        {"Message,Warning; 971;2;0.000000; 0;0.000000; 0,0\n", false},
    };
    for (const Case& c : cases) {
        const std::vector<RunMessage> m = messages_of(c.results);
        EXPECT_EQ(run_failed(m, texts_of(m)), c.failed) << c.results;
    }
}

// The closing line's list: the Errors, then the failed checks, each number
// once, in the order the lines are listed (Errors, then the failed checks in
// the run's order whatever kind recorded them); nothing for warnings that
// are no failures.
TEST(RunMessages, TheFailuresAreNamedByNumber) {
    struct Case {
        const char* results;
        const char* summary;
    } const cases[] = {
        {"Message,Warning; 952;17;0.000000; 0;0.000000; 0,0\n", ""},
        {"Message,Warning; 717;17;241.827255; 0;250.000000; 0,0\n"
         "Message,Warning; 344;17;0.000000; 0;0.000000; 0,0\n"
         "Message,Warning; 717;18;241.827255; 0;250.000000; 0,0\n"
         "Message,Limit; 967;83;1.172150; 0;1.200000; 0,0\n"
         "Message,Error;2140; 0;-500.000000; 0;5.000000; 0,0\n",
         "Errors 2140; failed checks 717, 344, 967"},
        // The TEMA stress over its allowable without a joint is a Note when
        // the joint pass follows; the given thick joint's own failures
        // (plate bending 41, cycles 42) and the failure where no joint may
        // be added (616) are failed checks.
        {"Message,Note; 535;38;-12785.000000; 0;9344.000000; 0,0\n", ""},
        {"Message,Warning;  41;117;0.000000; 0;0.000000; 0,0\n"
         "Message,Warning;  42;117;0.000000; 0;0.000000; 0,0\n"
         "Message,Warning; 616;38;-12785.000000; 0;9344.000000; 0,0\n",
         "failed checks 41, 42, 616"},
    };
    for (const Case& c : cases) {
        const std::vector<RunMessage> m = messages_of(c.results);
        EXPECT_EQ(failure_summary(m, texts_of(m)), c.summary) << c.results;
    }
}

TEST(RunMessages, ListsErrorsFirstWithNameTextAndValues) {
    const std::vector<std::string> lines = lines_of("Message,Warning; 203;127;15.179798; 0;14.000000; 0,0\n"
                                                    "Message,Note;9901;183;0.000000; 0;0.000000; 0,0\n"
                                                    "Message,Error; 108; 0;1301.000000; 0;0.000000; 0,0\n"
                                                    "Message,Error; 108;81;1301.000000; 0;0.000000; 0,0\n", kSi);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Error 108, the run: Material 1301 is not in the material files; its missing properties "
                         "are taken as 0.",
                         "Error 108, Nozzle flange A (81): Material 1301 is not in the material files; its missing "
                         "properties are taken as 0.",
                         // A failed check reads as one, whatever kind recorded it.
                         "Failed check 203, Kettle shell (127): The wall thickness, 14 mm, is below the required "
                         "thickness, 15.18 mm.",
                         // A number the texts do not give (none records 9901) shows its values.
                         "Note 9901, Stiffening ring 1 (183): values 0, 0",
                     }));
}

// Failed checks stand after the Errors and before every milder kind, each
// as "Failed check" (a Note, a Limit or a Warning the texts flag "check"); a
// line the run recorded again word for word (a repeated design pass) is
// listed once, one with other values is a finding of its own.
TEST(RunMessages, FailedChecksFollowTheErrorsAndARepeatedLineIsListedOnce) {
    ASSERT_TRUE(load_message_texts(kInstall, {754})[754].failed_check);
    ASSERT_TRUE(load_message_texts(kInstall, {967})[967].failed_check);
    const std::vector<std::string> lines = lines_of("Message,Warning;  61; 0;0.000000; 0;0.000000; 0,0\n"
                                                    "Message,Note; 754; 0;0.500000; 0;0.763583; 0,0\n"
                                                    "Message,Limit; 967;83;1.172150; 0;1.200000; 0,0\n"
                                                    "Message,Warning;  61; 0;0.000000; 0;0.000000; 0,0\n"
                                                    "Message,Note; 754; 0;0.500000; 0;0.763583; 0,0\n"
                                                    "Message,Note; 754; 0;0.625000; 0;0.763583; 0,0\n"
                                                    "Message,Error;2140; 0;-500.000000; 0;5.000000; 0,0\n", 1);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].rfind("Error 2140, the run: ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1], "Failed check 754, the run: The given tubesheet thickness, 0.5 in, is below the "
                        "untubed-region thickness, 0.7636 in.");
    EXPECT_EQ(lines[2].rfind("Failed check 967, ", 0), 0u) << lines[2];
    EXPECT_EQ(lines[3], "Failed check 754, the run: The given tubesheet thickness, 0.625 in, is below the "
                        "untubed-region thickness, 0.7636 in.");
    EXPECT_EQ(lines[4], "Warning 61, the run: The two tubesheets have different thicknesses.");
}

// A material value still missing (922) or a material the files do not hold
// (108) names the input item that chooses the part's material, so the user
// knows what to change: the front tubesheet's item 1002, the expansion
// joint's 1379, the tubes' 1126; a part that no one item names, or another
// message, gets no hint.
TEST(RunMessages, AMissingMaterialValueNamesTheItemThatChoosesTheMaterial) {
    const std::vector<std::string> lines =
        lines_of("Message,Error; 922;11;24104.000000; 0;200.000000; 0,0\n"
                 "Message,Error; 922;117;1123.000000; 0;300.000000; 0,0\n"
                 "Message,Error; 108;38;1330.000000; 0;0.000000; 0,0\n"
                 "Message,Error; 108;81;1330.000000; 0;0.000000; 0,0\n"
                 "Message,Warning; 952;11;0.000000; 0;0.000000; 0,0\n", kSi);
    ASSERT_EQ(lines.size(), 5u);
    const std::string tail = " of the input chooses this part's material: give it a material whose values are shipped.";
    EXPECT_NE(lines[0].find("material 24104 at 200 C;"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].substr(lines[0].size() - tail.size() - 10), " Item 1002" + tail) << lines[0];
    EXPECT_EQ(lines[1].substr(lines[1].size() - tail.size() - 10), " Item 1379" + tail) << lines[1];
    EXPECT_EQ(lines[2].substr(lines[2].size() - tail.size() - 10), " Item 1126" + tail) << lines[2];
    EXPECT_EQ(lines[3].find("Item "), std::string::npos) << lines[3];
    EXPECT_EQ(lines[4].find("Item "), std::string::npos) << lines[4];
}

// One number, two findings: message 49 from a cylinder (its net wall raised
// to 2 mm) and from a tubesheet (an expansion joint taken into the
// calculation) reads as its sender means it.
TEST(RunMessages, ANumberSentByTwoKindsOfPartReadsAsItsSenderMeansIt) {
    const std::vector<std::string> lines = lines_of("Message,Warning;  49;1;0.000000; 0;0.000000; 0,0\n"
                                                    "Message,Warning;  49;11;0.000000; 0;0.000000; 0,0\n"
                                                    "Message,Warning;  49;12;0.000000; 0;0.000000; 0,0\n", kSi);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("net wall was below 2 mm"), std::string::npos) << lines[0];
    for (const std::string& line : {lines[1], lines[2]}) {
        EXPECT_NE(line.find("takes an expansion joint"), std::string::npos) << line;
        EXPECT_EQ(line.find("2 mm"), std::string::npos) << line;
    }
}

// The host after a run: the messages, and the status 4 for a failed design.
TEST(RunMessages, TheHostListsTheMessagesAndExitsWithTheirStatus) {
    struct Case {
        const char* example;
        int status;
        const char* line;  // one line the host prints
        const char* failures;  // the closing line's list of failures ("" for a clean design)
    };
    const Case cases[] = {
        // A clean design: no message, status 0.
        {"NOBUNDLE", 0, "The run recorded no messages.\n", ""},
        // The kettle AKT_CS as first shipped (a fixture): its 14 mm kettle
        // wall below 1524 x 1.81/(2 x 137.9 x 0.85 + 1.81) + 0.5 + 3 = 15.18
        // mm, and its other failures in the order the run recorded them.
        {"AKT_FAILING_SI", 4,
         "  Failed check 203, Kettle shell (127): The wall thickness, 14 mm, is below the required thickness, 15.18 mm.\n",
         "failed checks 724, 967, 203, 344, 363, 146, 906, 717"},
        // The pass lane's part, not "Component 44": the fixture's 15 mm
        // front partition plate and the class R clearance 1/4 in need 15 +
        // 6.35 = 21.35 mm, its lane (untubed lane 44.45 less the 25.4 mm tube)
        // 19.05 mm.
        {"AKT_FAILING_SI", 4,
         "  Failed check 906, Front pass partition (44): The pass-lane width, 19.05 mm, is below the width needed, "
         "21.35 mm.\n",
         nullptr},
        // The shipped kettle gives its 16 mm front partition plate and the lane
        // it takes: 16 + 6.35 = 22.35 mm within its lane 47.75 - 25.4 = 22.35
        // mm, no 906; its Warnings (952, 2048) and Note 487 are no failed
        // checks: a clean design, status 0.
        {"AKT_CS", 0, "  Warning 2048, Front tubesheet (11): The tube-to-tubesheet joint load was not checked", ""},
        {"BEM_WNF", 0, "  Warning 2048, Front tubesheet (11): The tube-to-tubesheet joint load was not checked", ""},
        // Values with their units, US customary; the shipped example designs
        // cleanly (its tube side 240 psi, within the welded flanges' p di
        // limit), its Warnings no failed checks.
        {"BEM_CS", 0,
         "  Warning 785, the run: The tubesheet thickness built, 3.5 in, is well above the largest thickness the "
         "analysis requires, 2.092 in.\n",
         ""},
        // The TEMA tube compressive stress over its limit without a joint is
        // what makes the exchanger take one: a Note, no failed check, when the
        // joint pass follows and the cases with the joint pass (a clean
        // design, status 0). The page's values: case 1's (-b + Pd) Fq G^2 /
        // (4 N tt (do - tt)) = (-40.8 - 601.1) x 3.2418 x 23.25^2 / (4 x 494 x
        // 0.065 x 0.685) = -641.9 x 19.918 = -12785 psi (b = 65.5 - 0.486 /
        // 3.2418 x 165 = 40.8 psi) against Sc = 22200 (1 - 98.66 / (2 x
        // 156.94)) / (3.25 - 0.5 x 3.2418) = 15222 / 1.6291 = 9344 psi, told by
        // its case (the larger ratio of the two cases: 12785/9344 = 1.37 in case 1).
        {"BEM_VLUG", 0,
         "  Note 535, Tubes (38): The compressive tube stress of the TEMA fixed-tubesheet check in load case 1, "
         "-12785 psi, "
         "exceeds its limit in size, 9344 psi, without an expansion joint: the exchanger takes a shell expansion "
         "joint, and the cases with the joint are checked.\n",
         ""},
        // A failed check that is a message of its own: a given tubesheet
        // below the least thickness of its tube joint.
        {"AES_THIN_DIV2", 4,
         "  Failed check 810, the run: The given tubesheet thickness is below the least thickness of the tube joint, 1 in.\n",
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.example);
        TempFolder work;
        ScopedTmpdir temp;
        const HostOutcome o = run_qel(copy_example(c.example, work.dir(), std::string(c.example) + ".ZTT"));
        EXPECT_EQ(o.status, c.status) << o.output;
        EXPECT_NE(o.output.find(c.line), std::string::npos) << o.output;
        const bool says_failed = o.output.find("*** The design has Errors or failed checks") != std::string::npos;
        EXPECT_EQ(says_failed, c.status == 4) << o.output;
        // The closing line says which messages are the failures.
        if (c.failures != nullptr && c.status == 4) {
            EXPECT_NE(o.output.find("*** The design has Errors or failed checks (see the messages above): " +
                                    std::string(c.failures) + ".\n"),
                      std::string::npos)
                << o.output;
        }
    }
    // The same exchanger at 250 psi on the tube side: the bonnets' welded
    // flanges pass their p di limit, 5710.15 lbf/in / 23.6125 in = 241.8
    // psi, so 344 and 717 fail; 717 names the part and both pressures.
    TempFolder work;
    ScopedTmpdir temp;
    const std::string input = copy_example("BEM_CS", work.dir(), "BEM_250.ZTT");
    std::string text = read_file(input);
    const std::string tube_pressure = "\"Tube side\",\"design pressure, psi\",\"\",\"1\",8,240\n";
    ASSERT_NE(text.find(tube_pressure), std::string::npos);
    text.replace(text.find(tube_pressure), tube_pressure.size(),
                 "\"Tube side\",\"design pressure, psi\",\"\",\"1\",8,250\n");
    write_file(input, text);
    const HostOutcome o = run_qel(input);
    EXPECT_EQ(o.status, 4) << o.output;
    EXPECT_NE(o.output.find("  Failed check 717, Front tubesheet flange (17): The part's MAWP, 241.8 psi, is below the "
                            "design pressure of its side, 250 psi.\n"),
              std::string::npos)
        << o.output;
    EXPECT_NE(o.output.find("*** The design has Errors or failed checks (see the messages above): failed checks "
                            "344, 717.\n"),
              std::string::npos)
        << o.output;
    // The report's list of failures: the four failed checks as failures
    // (one for each of the two bonnet flanges, 17 and 18, each a finding of
    // its own), none worded as a Warning; the Warnings stand on the next page.
    const std::string report = read_file(work.file("BEM_250.ZTO"));
    const std::size_t failures = report.find(" FAILED CHECKS AND ERRORS OF THE RUN");
    const std::size_t others = report.find(" OTHER MESSAGES OF THE RUN");
    ASSERT_NE(failures, std::string::npos);
    ASSERT_NE(others, std::string::npos);
    const std::string page = report.substr(failures, others - failures);
    EXPECT_NE(page.find(" Errors and failed checks ..... 4 recorded"), std::string::npos) << page;
    for (const char* lead :
         {" Failed check 344, Front tubesheet flange (17): ", " Failed check 344, Rear tubesheet flange (18): ",
          " Failed check 717, Front tubesheet flange (17): ", " Failed check 717, Rear tubesheet flange (18): "})
        EXPECT_NE(page.find(lead), std::string::npos) << lead << "\n" << page;
    EXPECT_EQ(page.find(" Warning "), std::string::npos) << page;
    EXPECT_NE(report.find(" Warning 952, Front tubesheet flange (17): ", others), std::string::npos);
}

// A value as the pages print it, with the unit of its kind in each unit
// system: four significant digits, whole numbers from 1000 on.
TEST(RunMessages, ValuesPrintWithTheirUnits) {
    struct Case {
        double value;
        const char* kind;
        int units;
        const char* text;
    };
    const Case cases[] = {
        {0.612372, "length", kUs, "0.6124 in"},        {15.179798, "length", kSi, "15.18 mm"},
        {1879.6, "length", kMetric, "1880 mm"},        {44470.742188, "stress", kUs, "44471 psi"},
        {306.6, "stress", kSi, "306.6 N/mm2"},         {31.27, "stress", kMetric, "31.27 kgf/mm2"},
        {300, "temperature", kUs, "300 F"},            {148.9, "temperature", kSi, "148.9 C"},
        {329616, "force", kUs, "329616 lbf"},          {1466.2, "force", kSi, "1466 N"},
        {0.612372, "", kUs, "0.612372"},               {0.612372, "volume", kSi, "0.612372"},
        {-5903.3, "stress", kUs, "-5903 psi"},         {2.5, "length", 0, "2.5 in"},  // no unit system read: US
        {12519, "pressure", kUs, "12519 psi"},         {1.2, "pressure", kSi, "1.2 N/mm2"},
        {0.12, "pressure", kMetric, "0.12 kgf/mm2"},   {101.87, "area", kUs, "101.9 in2"},
        {65720, "area", kSi, "65720 mm2"},             {1260, "moment", kUs, "1260 lbf*in"},
        {1708000, "moment", kSi, "1708000 N*mm"},      {95.5, "moment", kMetric, "95.5 kgf*mm"},
        // A half rounds away from zero, as on the pages (BEM_CONE's rear
        // shell stress 51776.5 psi prints 51777).
        {51776.5, "stress", kUs, "51777 psi"},         {-51776.5, "stress", kUs, "-51777 psi"},
    };
    for (const Case& c : cases) EXPECT_EQ(value_with_unit(c.value, c.kind, c.units), c.text) << c.value;
}

// A side's pressure is held in the stress unit, except under the AD 2000
// rules (design code 3), where it stays in the input's pressure unit (bar,
// kgf/cm2); "/100" takes a value the message carries 100 times over (the
// external-pressure check's 1172.15 is 11.72 N/mm2 under design code 1 and
// 11.72 bar under design code 3).
TEST(RunMessages, ASidePressureTakesTheUnitOfTheDesignCode) {
    struct Case {
        double value;
        const char* kind;
        int units, design_code;
        const char* text;
    };
    const Case cases[] = {
        {1.17215, "side-pressure", kSi, 1, "1.172 N/mm2"}, {11.7215, "side-pressure", kSi, 3, "11.72 bar"},
        {150, "side-pressure", kUs, 1, "150 psi"},         {150, "side-pressure", kUs, 3, "150 psi"},
        {12, "side-pressure", kMetric, 3, "12 kgf/cm2"},    {0.12, "side-pressure", kMetric, 4, "0.12 kgf/mm2"},
        {1172.15, "side-pressure/100", kSi, 1, "11.72 N/mm2"}, {1172.15, "side-pressure/100", kSi, 3, "11.72 bar"},
        {1.2, "pressure", kSi, 3, "1.2 N/mm2"},           {250, "/100", kUs, 1, "2.5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(value_with_unit(c.value, c.kind, c.units, c.design_code), c.text) << c.value << " " << c.kind;
}

// The unit kinds of the shipped texts, and the lines they give in US and SI
// runs.
TEST(RunMessages, TheTextsNameTheUnitKindOfEachValue) {
    const MessageTexts texts =
        load_message_texts(kInstall, {785, 810, 753, 806, 933, 967, 738, 332, 2010, 943, 108});
    EXPECT_EQ(texts[785].kind1, "length");
    EXPECT_EQ(texts[785].kind2, "length");
    EXPECT_FALSE(texts[785].failed_check);
    EXPECT_EQ(texts[810].kind1, "length");
    EXPECT_EQ(texts[810].kind2, "length");
    // The given tubesheet's own checks, the given partition plate against
    // the TEMA least, and values that were printed without their units.
    for (int number : {753, 806, 810}) {
        EXPECT_TRUE(texts[number].failed_check) << number;
        EXPECT_EQ(texts[number].kind2, "length") << number;
    }
    EXPECT_EQ(texts[933].kind1, "pressure");
    EXPECT_EQ(texts[933].kind2, "pressure");
    EXPECT_EQ(texts[967].kind1, "side-pressure");
    EXPECT_EQ(texts[738].kind1, "moment");
    EXPECT_EQ(texts[332].kind1, "area");
    EXPECT_EQ(texts[2010].kind1, "");  // a ratio
    EXPECT_TRUE(texts[943].failed_check);
    EXPECT_EQ(texts[943].kind1, "temperature");
    EXPECT_EQ(texts[108].kind1, "");  // a material number has no unit
    struct Case {
        int units;
        const char* records;
        std::vector<std::string> lines;
    } const cases[] = {
        {kUs,
         "Message,Warning; 875;105;0.625000; 0;0.750000; 0,0\n"
         "Message,Warning; 769;1;51300.000000; 6;17100.000000; 2,0\n",
         {
             "Failed check 875, Shell cover bolting (105): The bolt, 0.625 in, is below the TEMA least bolt size, 0.75 in.",
             "Failed check 769, Shell (1): The shell stress in load case 6, uncorroded, 51300 psi, is above its allowable, 17100 psi.",
         }},
        {kSi,
         "Message,Warning; 875;105;16.000000; 0;19.050000; 0,0\n"
         "Message,Warning; 769;1;353.700000; 3;117.900000; 1,0\n",
         {
             "Failed check 875, Shell cover bolting (105): The bolt, 16 mm, is below the TEMA least bolt size, 19.05 mm.",
             "Failed check 769, Shell (1): The shell stress in load case 3, corroded, 353.7 N/mm2, is above its allowable, 117.9 N/mm2.",
         }},
        // The input's item and value, in its units. P x di of a welded
        // flange is a force per length: 23.6125 in x 250 psi = 5903 lbf/in
        // against 10000 bar mm = 10000 x 14.50377 psi / 25.4 = 5710 lbf/in;
        // in SI 600 mm x 2.5 N/mm2 = 1500 N/mm against 10000 x 0.1 N/mm2 mm =
        // 1000 N/mm.
        {kUs,
         "Message,Warning; 344;17;5903.125000; 0;5710.146973; 0,0\n"
         "Message,Warning; 704;38;99.000000; 0;0.083000; 0,0\n"
         "Message,Error;2215; 0;13.000000; 0;-0.125000; 0,0\n",
         {
             "Error 2215, the run: Input item 13 is -0.125 in, below 0, which no length or allowance can be: the "
             "value is refused and the design is not valid.",
             "Failed check 344, Front tubesheet flange (17): P x di, 5903 lbf/in, is above 5710 lbf/in, the limit of the "
             "welded flange types 11 to 13.",
             "Warning 704, Tubes (38): The tube gauge 99 (input item 1284) is not in the BWG table; the wall usual for "
             "the tube material, 0.083 in, is taken.",
         }},
        {kSi,
         "Message,Warning; 344;17;1500.000000; 0;1000.000000; 0,0\n"
         "Message,Warning; 704;38;99.000000; 0;2.108000; 0,0\n"
         "Message,Error;2215; 0;456.000000; 0;-10.000000; 0,0\n",
         {
             "Error 2215, the run: Input item 456 is -10 mm, below 0, which no length or allowance can be: the value "
             "is refused and the design is not valid.",
             "Failed check 344, Front tubesheet flange (17): P x di, 1500 N/mm, is above 1000 N/mm, the limit of the "
             "welded flange types 11 to 13.",
             "Warning 704, Tubes (38): The tube gauge 99 (input item 1284) is not in the BWG table; the wall usual for "
             "the tube material, 2.108 mm, is taken.",
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("unit system " + std::to_string(c.units));
        EXPECT_EQ(lines_of(c.records, c.units), c.lines);
    }
}

// A search stopped at its limit says in words which search it was, from the
// loop code it carries; a code no table holds adds nothing.
TEST(RunMessages, ALoopLimitNamesItsSearch) {
    const std::vector<RunMessage> m = messages_of("Message,Error;2002;126;99.000000; 0;100000.000000; 0,0\n"
                                                  "Message,Error;2002;9;78.000000; 0;2000.000000; 0,0\n"
                                                  "Message,Error;2002;0;9999.000000; 0;1.000000; 0,0\n");
    const std::vector<std::string> lines = message_lines(m, texts_of(m), kInstall, kUs);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("(loop 99). The search: the bar-height trim of a cone-junction ring"), std::string::npos)
        << lines[0];
    EXPECT_NE(lines[1].find("(loop 78). The search: the lifting-lug thickening"), std::string::npos) << lines[1];
    EXPECT_EQ(lines[2].find("The search:"), std::string::npos) << lines[2];
    // Every loop code of the header has its words, once.
    const std::string header = read_file(std::string(QEL_SOURCE_DIR) + "/services/loop_codes.h");
    std::size_t codes = 0;
    for (std::size_t at = header.find("constexpr std::int64_t k"); at != std::string::npos;
         at = header.find("constexpr std::int64_t k", at + 1))
        ++codes;
    EXPECT_EQ(std::size(loop::kLoopNames), codes);
    for (const loop::LoopName& name : loop::kLoopNames) EXPECT_EQ(loop::loop_name(name.code), name.what);
}

// A message recorded without values names what it is about in its text
// instead of printing a 0 in a value's place (the packed floating head's
// temperature warning, recorded with no value).
TEST(RunMessages, AMessageWithoutValuesPrintsNoValue) {
    const std::vector<RunMessage> m = messages_of("Message,Warning; 315;0;0.000000; 0;0.000000; 0,0\n");
    EXPECT_EQ(message_lines(m, texts_of(m), kInstall, kUs),
              (std::vector<std::string>{"Warning 315, the run: The design temperature of the packed floating head (W) "
                                        "is above 375 F, the limit of this TEMA class."}));
}

// The unit system of an input file: its application record, or input item 1
// where the file gives it; US customary when neither can be read.
TEST(RunMessages, TheUnitSystemOfTheInputFile) {
    struct Case {
        const char* input;
        int units;
    };
    const Case cases[] = {
        {"\"A job.\"\n\"MolvaTech/Z-TOR\"\n"
         "\"[BeginApplication]\",\"VANTO\",\"unit system: 2 SI (mm, bar, C)\",\"\",0,2\n"
         "\"[Input-Scalar]\",\"\",\"\",\"\",0,0\n\"Shell side\",\"design temperature, C\",\"\",\"1\",5,150\n", kSi},
        {"\"MolvaTech/Z-TOR\"\n\"[BeginApplication]\",\"VANTO\",\"\",\"\",0,1\n"
         "\"[Input-Scalar]\",\"\",\"\",\"\",0,0\n\"Units\",\"unit system\",\"\",\"1\",1,3\n", kMetric},
        {"\"MolvaTech/Z-TOR\"\n\"[BeginApplication]\",\"OTHER\",\"\",\"\",0,2\n", kUs},
        {"", kUs},
    };
    for (const Case& c : cases) {
        TempFolder work;
        write_file(work.file("J.ZTT"), c.input);
        EXPECT_EQ(RunInput(work.file("J.ZTT")).unit_system(), c.units) << c.input;
    }
    EXPECT_EQ(RunInput("/nonexistent/J.ZTT").unit_system(), kUs);
}

// The unit system a run works in: the input's, unless a MEAS change code
// asks for another, which switches US customary input to SI and SI or metric
// input to US customary; the run's messages carry its labels ("-295.6 C" for
// the -500 F of a US input run in SI, "90 mm" for its 3.5 in tubesheet).
TEST(RunMessages, TheUnitSystemARunWorksIn) {
    struct Case {
        int file_units;
        const char* change_codes;  // the lines of array 18001
        int units;
    };
    const Case cases[] = {
        {1, "", kUs},
        {1, "\"MEAS=2\",\"\",0\n", kSi},
        {1, "\"SHTH=0.5, measure=3\",\"\",0\n", kSi},
        {1, "\"MEAS=1\",\"\",0\n", kUs},
        {2, "\"LANG=1\",\"\",0\n\"MEAS=1\",\"\",0\n", kUs},
        {3, "\"MEAS=2\",\"\",0\n", kUs},
        {2, "\"MEAS=7\",\"\",0\n", kSi},
    };
    for (const Case& c : cases) {
        TempFolder work;
        std::string input = "\"MolvaTech/Z-TOR\"\n\"[BeginApplication]\",\"VANTO\",\"\",\"\",0," +
                            std::to_string(c.file_units) + "\n\"[Input-Array]\",\"\",\"\",\"\",0,0\n";
        if (*c.change_codes != '\0') {
            int lines = 0;
            for (const char* p = c.change_codes; *p != '\0'; ++p) lines += *p == '\n';
            input += "\"Change codes\",\"\",\"\",\"\",18001," + std::to_string(lines) + "\n" + c.change_codes;
        }
        input += "\"Option lines\",\"job title lines\",\"\",\"\",13001,1\n\"MEAS=2 is no change code here\",\"\",0\n";
        write_file(work.file("J.ZTT"), input);
        EXPECT_EQ(RunInput(work.file("J.ZTT")).run_unit_system(), c.units) << input;
    }
    const std::vector<RunMessage> m = messages_of("Message,Warning; 785;0;90.000000; 0;53.472900; 0,0\n");
    EXPECT_EQ(message_lines(m, texts_of(m), kInstall, kSi),
              (std::vector<std::string>{"Warning 785, the run: The tubesheet thickness built, 90 mm, is well above the "
                                        "largest thickness the analysis requires, 53.47 mm."}));
}

// A message tagged with a number that names no part (212, beyond the parts,
// on the double-tubesheet warning) is the run's, not "Component (212)".
TEST(RunMessages, ANumberThatNamesNoPartIsLeftOut) {
    const std::vector<RunMessage> m = messages_of("Message,Warning; 60;212;0.000000; 0;0.000000; 0,0\n");
    EXPECT_EQ(message_lines(m, texts_of(m), kInstall, kSi),
              (std::vector<std::string>{"Warning 60, the run: Double tubesheets are selected (input item 1001 above 1)."}));
}

// The design code of the input file (item 2), 1 when the file does not give
// it; the run's lines show a side's pressure in its unit: a nozzle flange's
// allowed pressure of an SI run under design code 1 in N/mm2, of one under
// design code 3 in bar.
TEST(RunMessages, TheDesignCodeOfTheInputFile) {
    const std::string head = "\"A job.\"\n\"MolvaTech/Z-TOR\"\n"
                             "\"[BeginApplication]\",\"VANTO\",\"unit system: 2 SI (mm, bar, C)\",\"\",0,2\n"
                             "\"[Input-Scalar]\",\"\",\"\",\"\",0,0\n";
    struct Case {
        const char* items;
        int code;
        const char* line;
    };
    const Case cases[] = {
        {"\"Design code\",\"3 AD 2000\",\"\",\"1\",2,3\n", 3,
         "Failed check 967, Component 83 (83): The flange's allowed pressure, 11.72 bar, is below its design pressure, 12 bar."},
        {"\"Design code\",\"1 ASME Section VIII\",\"\",\"1\",2,1\n", 1,
         "Failed check 967, Component 83 (83): The flange's allowed pressure, 11.72 N/mm2, is below its design pressure, 12 N/mm2."},
        {"", 1,
         "Failed check 967, Component 83 (83): The flange's allowed pressure, 11.72 N/mm2, is below its design pressure, 12 N/mm2."},
    };
    for (const Case& c : cases) {
        TempFolder work;
        write_file(work.file("J.ZTT"), head + c.items);
        const int code = RunInput(work.file("J.ZTT")).design_code();
        EXPECT_EQ(code, c.code) << c.items;
        const std::vector<RunMessage> m = messages_of("Message,Limit; 967;83;11.721500; 0;12.000000; 0,0\n");
        const std::vector<std::string> lines = message_lines(m, texts_of(m), kInstall, kSi, code);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(c.line + std::string(c.line).find(':')), std::string::npos) << lines[0];
    }
    EXPECT_EQ(RunInput("/nonexistent/J.ZTT").design_code(), 1);
}

}  // namespace

// Input that cannot be designed is refused by name: a design temperature
// below absolute zero (-500 F below -459.67 F on BEM_CS's shell side, item 5;
// -500 C below -273.15 C on BEU_CS's tube side, item 6) is an Error of the
// run naming the item and the temperature, and the run ends with status 4.
TEST(RunMessages, ATemperatureBelowAbsoluteZeroIsRefused) {
    struct Case {
        const char* example;
        const char* line;      // the input line set to -500
        const char* refused;   // the message line the host prints
    } const cases[] = {
        {"BEM_CS", "\"Shell side\",\"design temperature, F\",\"\",\"1\",5,",
         "  Error 2140, the run: The design temperature -500 F (input item 5) lies below absolute zero: the input is "
         "refused and the design is not valid.\n"},
        {"BEU_CS", "\"Tube side\",\"design temperature, C\",\"\",\"1\",6,",
         "  Error 2140, the run: The design temperature -500 C (input item 6) lies below absolute zero: the input is "
         "refused and the design is not valid.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.example);
        TempFolder work;
        ScopedTmpdir temp;
        std::string text = read_file(std::string(QEL_SOURCE_DIR) + "/examples/" + c.example + ".ZTT");
        const std::size_t at = text.find(c.line);
        ASSERT_NE(at, std::string::npos);
        const std::size_t value = at + std::string(c.line).size();
        text.replace(value, text.find_first_of("\r\n", value) - value, "-500");
        const std::string input = work.file(std::string(c.example) + ".ZTT");
        write_file(input, text);
        const HostOutcome o = run_qel(input);
        EXPECT_EQ(o.status, 4) << o.output;
        EXPECT_NE(o.output.find(c.refused), std::string::npos) << o.output;
        EXPECT_NE(o.output.find("failed checks (see the messages above): Errors 2140"), std::string::npos) << o.output;
    }
}

// No message speaks of a joint the design does not have: under the ASME
// rules the German-code tubesheet run that sizes a shell expansion joint is
// for the report only, and its joint is no part of the exchanger (BEM_CS,
// BEM_DIV2: sheet 1 "No shell expansion joint", UHX with J = 1), so neither
// its joint (49) nor the joint's chart (2017) is told. Under AD 2000
// (BEM_AD) that joint is the exchanger's, and both are.
TEST(RunMessages, NoMessageAboutAJointTheDesignDoesNotHave) {
    struct Case {
        const char* example;
        bool joint;
    } const cases[] = {{"BEM_CS", false}, {"BEM_DIV2", false}, {"BEM_AD", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.example);
        TempFolder work;
        ScopedTmpdir temp;
        const HostOutcome o = run_qel(copy_example(c.example, work.dir(), std::string(c.example) + ".ZTT"));
        EXPECT_EQ(o.output.find("  Warning 49, Front tubesheet (11)") != std::string::npos, c.joint) << o.output;
        EXPECT_EQ(o.output.find("  Warning 2017, ") != std::string::npos, c.joint) << o.output;
    }
}

// The tube-joint check of the floating-head analysis (ASME VIII-1 App. A,
// A-2) is a finding of the plate built. The shear-based interface pressure
// A1 = (do t - t^2) Sy,t / (do l g) of 3/4 in x 0.083 in tubes with g 0.5
// is (0.75 x 0.083 - 0.083^2) x Sy,t / (0.75 x l x 0.5) = 0.055361 Sy,t /
// (0.375 l). AEW_CS (Sy,t 22600 psi; the shear limit 0.58 x 22600 = 13108
// psi): its design passes try a 0.25 in plate, whose 0.25 in expanded
// length gives 1251.16 / 0.09375 = 13346 psi, above the limit; the plate
// built (1.5 in, analysed as 1.25 in without its allowances, expanded length
// 1.25 in) gives 1251.16 / 0.46875 = 2669 psi, and
// the yield-based Po of its page, 3620 psi, is below the limit: no 669, no
// 933. AES_THIN_DIV2 gives its stationary tubesheet (0.5 in, expanded length
// 0.25 in under its recesses; Sy,t 21200 psi): 0.055361 x 21200 / 0.09375 =
// 12519 psi above 0.58 x 21200 = 12296 psi, the check of the plate it
// builds: 669 stands.
TEST(RunMessages, TheTubeJointCheckIsThatOfThePlateBuilt) {
    struct Case {
        const char* example;
        bool above;
    } const cases[] = {{"AEW_CS", false}, {"AES_THIN_DIV2", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.example);
        TempFolder work;
        ScopedTmpdir temp;
        const HostOutcome o = run_qel(copy_example(c.example, work.dir(), std::string(c.example) + ".ZTT"));
        EXPECT_EQ(o.output.find("  Failed check 669, Front tubesheet (11)") != std::string::npos, c.above) << o.output;
        EXPECT_EQ(o.output.find("  Warning 933, Front tubesheet (11)") != std::string::npos, c.above) << o.output;
        if (c.above) {
            EXPECT_NE(o.output.find("The total interface pressure of the tube joint, 12519 psi, is above its shear "
                                    "limit, 12296 psi."),
                      std::string::npos)
                << o.output;
        }
    }
}

// A value the run could not compute (written "nan" in the results) is told
// as such, never as a number: the console reads it as the report's list of
// failures does (the same text function).
TEST(RunMessages, AValueThatCouldNotBeComputedSaysSo) {
    const std::vector<RunMessage> m = messages_of("Message,Warning; 203;1;nan; 0;0.375000; 0,0\n");
    ASSERT_EQ(m.size(), 1u);
    const std::vector<std::string> lines = message_lines(m, texts_of(m), kInstall, kUs);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("0.375 in"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("(a value that could not be computed)"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find(" 0 in"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find("inf"), std::string::npos) << lines[0];
}

// A message of the thick expansion joint is about the joint designed, not a
// size its search tried and dropped. BEM_DBL's joint search starts near the
// 30 in shell and grows the joint to the 39.0 in built: the pipe-table
// limit quotes 39 in (not the 31 in trial), and the trial's "no standard pipe
// wall" (201), which the kept joint does not meet, is not told.
TEST(RunMessages, TheJointSearchToldOnlyOfTheJointKept) {
    TempFolder work;
    ScopedTmpdir temp;
    const HostOutcome o = run_qel(copy_example("BEM_DBL", work.dir(), "BEM_DBL.ZTT"));
    EXPECT_NE(o.output.find("  Limit 246, Expansion joint (117): The pipe's outside diameter, 39 in,"), std::string::npos)
        << o.output;
    EXPECT_EQ(o.output.find("31 in"), std::string::npos) << o.output;
    EXPECT_EQ(o.output.find("  Warning 201, "), std::string::npos) << o.output;
}

// A wall with nothing left after its allowances fails its check (2100), and
// what is computed on it downstream (the saddle's b' = b + 1.56 sqrt(R (t - c))
// with t - c < 0) is not a number because of that failure, not a second fault:
// no Error 2008 beside it. BEM_CS with the shell allowance 0.5 in on its
// 0.375 in wall (item 13): the run still fails, on 2100.
TEST(RunMessages, AValueNotComputedOnAFailedWallIsNoSecondError) {
    TempFolder work;
    ScopedTmpdir temp;
    const std::string input = copy_example("BEM_CS", work.dir(), "BEM_CS.ZTT");
    write_file(input, input_variants::with_item(read_file(input), 13, "0.5"));
    const HostOutcome o = run_qel(input);
    EXPECT_EQ(o.status, 4) << o.output;
    EXPECT_NE(o.output.find("  Failed check 2100, Nozzle pad S1 (91)"), std::string::npos) << o.output;
    EXPECT_EQ(o.output.find("2008"), std::string::npos) << o.output;
}
