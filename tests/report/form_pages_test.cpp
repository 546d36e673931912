// Form pages: the shipped test page laid from a composed stream and written
// to the .ZTO between section markers; the form and index files; filling
// field marks; the page writer's controls, attribute layer and picture lines;
// the actions; the report language and its fall-back to English; missing
// forms.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/current_area.h"
#include "common/report_data.h"
#include "common/run_control.h"
#include "common/trace_control.h"
#include "platform/form_layout.h"
#include "report/form_pages.h"
#include "services/language_setting.h"
#include "report/line_composer.h"
#include "report/line_output.h"
#include "report/page_start.h"
#include "report/output_markers.h"
#include "report/text_utilities.h"
#include "report_run.h"

namespace {

const std::string kSep(1, '\x03');
const std::string kEnd(1, '\x19');

// A data stream: each value and its separator, then the end mark.
std::string stream_of(const std::vector<std::string>& values) {
    std::string s;
    for (const std::string& v : values) s += v + kSep;
    return s + kEnd;
}

// A page line of a form text: the text and, in column 80, its control.
std::string form_line(const std::string& text, char control = ' ') {
    std::string line = text + std::string(79 - text.size(), ' ') + control;
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

// A form text: the two header lines and the page lines, each ended by LF.
std::string form_text(const std::vector<std::string>& lines, const std::string& header1 = "",
                      const std::string& header2 = "") {
    std::string text = header1 + "\n" + header2 + "\n";
    for (const std::string& l : lines) text += l + "\n";
    return text;
}

std::string le32(std::int32_t v) {
    std::string s;
    for (int k = 0; k < 4; ++k) s += static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * k)) & 0xFF);
    return s;
}

// A written page line: 79 columns and a blank, TAB, control, attributes.
std::string written(const std::string& text, char control = ' ', const std::string& attributes = "") {
    return text + std::string(80 - text.size(), ' ') + "\t" + control + attributes;
}

class FormPages : public ::testing::Test {
protected:
    ReportRun run;
    FixedText<5> reply;

    std::string lan(const std::string& name) const { return run.install + "DAT/LAN/" + name; }

    // A family's form file and index with E(0) = 0 and E(n) the last byte of
    // form n.
    void put_forms(const std::string& family, const std::string& language, const std::vector<std::string>& forms) {
        std::string file;
        std::string index = le32(0);
        for (std::size_t n = 0; n < forms.size(); ++n) {
            file += forms[n];
            if (n + 1 < forms.size()) index += le32(static_cast<std::int32_t>(file.size()) - 1);
        }
        write_file(lan(family + "." + language), file);
        write_file(lan(family + "INDX." + language), index);
    }

    // Produces page `key` from `values` (and the picture references of data2).
    void page(const std::string& key, const std::vector<std::string>& values, const std::string& data2 = "") {
        PAGE_STREAM.assign(stream_of(values));
        PAGE_LINE.assign(data2);
        B_FORM("DO ", key, PAGE_STREAM, PAGE_LINE.view(), reply);
    }
};

// ---------------------------------------------------------------------------
// The shipped test page, composed as a report routine composes its pages.

TEST_F(FormPages, TheTestPageIsFilledCellByCellBetweenSectionMarkers) {
    CURRENT_AREA.date.assign("01/02/24");
    CURRENT_AREA.time.assign("10:20:30");
    RUN_CONTROL(rc::kReportCounter) = 2.0f;
    copy_padded(TRACE_CONTROL.words.c, 80, "BEM 600-4877");
    copy_padded(TRACE_CONTROL.words.c + 80, 80, "!!!!");
    const FixedText<20> left("LEFT TEXT");
    const FixedText<20> middle("MIDDLE");
    const FixedText<20> tilde("TILDE");
    const FixedText<20> hidden("HIDDEN");
    const FixedText<20> after("AFTER");
    const FixedText<20> none;

    write_section_start("DetMainComp", 11);
    B_PAGHDR(3, 12);
    B_LINE(99, "6", 0, PAGE_STREAM, 0, "W00L20", 0, left, 0);
    B_LINE(99, "6", 0, PAGE_STREAM, 0, "F00L1123", 150.0f, "D00L23", 0);  // 150.0 psi
    B_LINE(99, "6", 0, PAGE_STREAM, 0, "W00L20", 0, middle, 0);
    B_LINE(99, "6", 0, PAGE_STREAM, 0, "W00L20", 0, tilde, 0);
    B_LINE(99, "6", 0, PAGE_STREAM, 0, "W00L20", 0, none, 0);
    B_LINE(99, "6", 0, PAGE_STREAM, 0, "W00L20", 0, hidden, 0);
    B_LINE(99, "6", 0, PAGE_STREAM, 0, "W00L20", 0, after, 0);
    B_FORM("DO ", "t_pg0001", PAGE_STREAM, PAGE_LINE.view(), reply);
    write_section_end();

    // The template (install/forms/T_PG/T_PG0001.txt) with the stream's
    // values on its marks: "{" from the mark, "}" up to it, "`" and "~"
    // centred (MIDDLE starts three cells left of its mark, TILDE two); marks,
    // "#", "@" and the "[[...]]" group blank; title lines 2-5 and the blank
    // "U" line left out, the "x" line never written, a blank line before the
    // "0" line, nothing from the "X" line on. The attribute layer repeats
    // the "{", "}" and "~" marks.
    const std::vector<std::string> expected = {
        "[Section Start] DetMainComp",
        std::string(kPageBreakLine),
        // The section's heading opens its first page, bold on the printed
        // sheet (the font mark "*" in the layer's last column), a blank line
        // after it.
        written(" Shells, heads and covers", ' ', std::string(79, ' ') + "*"),
        std::string(80, ' ') + "\t ",
        written("  Page    3  of   12   Job EXCHAN     Date 01/02/24  Time 10:20:30  Run B", ' ',
                "{         }        }       {               {              {             {"),
        written("BEM 600-4877", 'U', "{"),
        written(std::string(79, '-')),
        written(" FORM-PAGE TEST SHEET"),
        written(""),
        written(" Left-aligned text ............ LEFT TEXT", ' ', "                                {"),
        written(" Right-aligned value ..........     150.0  psi", ' ', "                                        }  {"),
        written(" Centred text .................     MIDDLE"),
        written(" Centred text (tilde) .........      TILDE", ' ', "                                       ~"),
        written(" Input areas (blank in print) ."),
        std::string(80, ' ') + "\t ",
        written(" After a blank line ........... AFTER", '0', "                                {"),
        written(std::string(79, '-')),
        "[Section End]",
    };
    EXPECT_EQ(run.zto_lines(), expected);
    EXPECT_EQ(reply.view(), "     ");
    EXPECT_TRUE(host_texts(HOST_CONSOLE).empty());
}

TEST_F(FormPages, ABuiltIndexLocatesEveryForm) {
    // The build tool's index: E(0) = 0 and one entry per form but the last.
    const std::string index = read_file(lan("T_PGINDX.ENG"));
    EXPECT_EQ(index, le32(0));
    const std::string forms = read_file(lan("T_PG.ENG"));
    FormText text;
    ASSERT_EQ(read_form("T_PG.ENG", text, 1), 0);
    EXPECT_EQ(std::string(text.bytes, static_cast<std::size_t>(text.length)), forms);
    EXPECT_LE(text.length, kFormTextLimit);
}

// ---------------------------------------------------------------------------
// Form and index files.

TEST_F(FormPages, FormsAreReadWhereTheIndexPutsThem) {
    const std::string f1 = form_text({"FIRST"});
    const std::string f2 = form_text({"SECOND"});
    const std::string f3 = form_text({"THIRD"});
    put_forms("T_IX", "ENG", {f1, f2, f3});
    FormText text;
    auto read = [&](std::int64_t n) {
        const std::int32_t status = read_form("T_IX.ENG", text, n);
        return std::make_pair(status, std::string(text.bytes, static_cast<std::size_t>(text.length)));
    };
    EXPECT_EQ(read(1), std::make_pair(0, f1));
    // A middle form reads one byte of the next.
    EXPECT_EQ(read(2), std::make_pair(0, f2 + f3.substr(0, 1)));
    EXPECT_EQ(read(3), std::make_pair(0, f3));
    EXPECT_EQ(read(0).first, -3);
    EXPECT_EQ(read(4).first, -3);

    // Form 1 starts at 0 whatever E(0) holds; E(0) only shortens its read.
    write_file(lan("T_I2INDX.ENG"), le32(3) + le32(static_cast<std::int32_t>(f1.size()) - 1));
    write_file(lan("T_I2.ENG"), f1 + f2);
    ASSERT_EQ(read_form("T_I2.ENG", text, 1), 0);
    EXPECT_EQ(std::string(text.bytes, static_cast<std::size_t>(text.length)), f1.substr(0, f1.size() - 3));
}

TEST_F(FormPages, FormsAreCutAt2050Bytes) {
    const std::string long_form = form_text({std::string(70, 'A')}) + std::string(3000, '\n');
    const std::string f2 = form_text({"AFTER"});
    put_forms("T_LG", "ENG", {long_form, f2, long_form});
    FormText text;
    ASSERT_EQ(read_form("T_LG.ENG", text, 1), 0);
    EXPECT_EQ(text.length, 2050);
    ASSERT_EQ(read_form("T_LG.ENG", text, 3), 0);  // the last form: 2050 or to the end
    EXPECT_EQ(text.length, 2050);
    ASSERT_EQ(read_form("T_LG.ENG", text, 2), 0);
    EXPECT_EQ(std::string(text.bytes, static_cast<std::size_t>(text.length)), f2 + long_form.substr(0, 1));
}

TEST_F(FormPages, BrokenOrMissingFilesAreStatusValues) {
    FormText text;
    EXPECT_EQ(read_form("T_NO.ENG", text, 1), -1);
    write_file(lan("T_SHINDX.ENG"), "abc");
    write_file(lan("T_SH.ENG"), form_text({"X"}));
    EXPECT_EQ(read_form("T_SH.ENG", text, 1), -2);
    write_file(lan("T_NFINDX.ENG"), le32(0));
    EXPECT_EQ(read_form("T_NF.ENG", text, 1), -4);
    // A failed index is not remembered: once it is there, it is read.
    write_file(lan("T_SHINDX.ENG"), le32(0));
    EXPECT_EQ(read_form("T_SH.ENG", text, 1), 0);
    // A form number the build tool left free: its last byte lies before its
    // first.
    const std::string f1 = form_text({"ONE"});
    write_file(lan("T_GPINDX.ENG"), le32(0) + le32(static_cast<std::int32_t>(f1.size()) - 1) +
                                        le32(static_cast<std::int32_t>(f1.size()) - 1));
    write_file(lan("T_GP.ENG"), f1 + form_text({"THREE"}));
    EXPECT_EQ(read_form("T_GP.ENG", text, 2), -3);
    EXPECT_EQ(read_form("T_GP.ENG", text, 3), 0);
    EXPECT_EQ(std::string(text.bytes, static_cast<std::size_t>(text.length)), form_text({"THREE"}));
    // An index pointing past the end of the form file finds no form.
    write_file(lan("T_PSINDX.ENG"), le32(0) + le32(5000) + le32(6000));
    write_file(lan("T_PS.ENG"), f1);
    EXPECT_EQ(read_form("T_PS.ENG", text, 2), -3);
}

TEST_F(FormPages, TheIndexTableHolds200EntriesAndIsReadOncePerFamily) {
    std::vector<std::string> forms;
    for (int n = 1; n <= 250; ++n) forms.push_back(form_text({"FORM " + std::to_string(n)}));
    put_forms("T_BG", "ENG", forms);
    FormText text;
    ASSERT_EQ(read_form("T_BG.ENG", text, 200), 0);
    EXPECT_EQ(std::string(text.bytes, 11), "\n\nFORM 200\n");
    EXPECT_EQ(read_form("T_BG.ENG", text, 201), -3);
    // The index of the family stays in memory for the next page.
    std::filesystem::remove(lan("T_BGINDX.ENG"));
    ASSERT_EQ(read_form("T_BG.ENG", text, 7), 0);
    EXPECT_EQ(std::string(text.bytes, 9), "\n\nFORM 7\n");
}

// A report goes back and forth between families: each family's index is read
// once in the run, and read again in the next run.
TEST_F(FormPages, EachFamilysIndexIsReadOnceInARun) {
    const std::string a1 = form_text({"A ONE"});
    const std::string a2 = form_text({"A TWO"});
    const std::string b1 = form_text({"B ONE"});
    put_forms("T_FA", "ENG", {a1, a2});
    put_forms("T_FB", "ENG", {b1});
    FormText text;
    const auto read = [&](const char* file, std::int64_t n) {
        EXPECT_EQ(read_form(file, text, n), 0) << file << n;
        return std::string(text.bytes, static_cast<std::size_t>(text.length));
    };
    EXPECT_EQ(read("T_FA.ENG", 2), a2);
    EXPECT_EQ(read("T_FB.ENG", 1), b1);
    // Both indexes gone: the run goes on with the ones it read.
    std::filesystem::remove(lan("T_FAINDX.ENG"));
    std::filesystem::remove(lan("T_FBINDX.ENG"));
    EXPECT_EQ(read("T_FA.ENG", 1), a1);
    EXPECT_EQ(read("T_FB.ENG", 1), b1);
    EXPECT_EQ(read("T_FA.ENG", 2), a2);
    reset_run_state();
    setup_paths(run.install.c_str(), (run.work + "EXCHAN.ZTT").c_str(), "2", "batch", "EXCHAN");
    EXPECT_EQ(read_form("T_FA.ENG", text, 1), -1);
}

// Every mark, input area and NUL of a mask is found wherever it stands: at
// either end of the page, side by side, or alone among text. Each mark takes
// the next value in cell order and each input area and NUL prints blank.
TEST(FormLayout, EveryMarkOfTheMaskIsFoundWhereverItStands) {
    std::string mask(static_cast<std::size_t>(kLayoutCells), 'A');
    struct Placed {
        std::int64_t cell;
        char mark;
    };
    const Placed placed[] = {{0, '`'},    {7, '#'},    {8, '\0'},   {15, '@'},   {16, '`'},  {78, '~'},
                             {161, '`'},  {162, '#'},  {163, '#'},  {800, '`'},  {1840, '~'}, {1918, '`'},
                             {1919, '#'}};
    for (const Placed& p : placed) mask[static_cast<std::size_t>(p.cell)] = p.mark;
    std::string stream;
    for (char v = 'a'; v <= 'g'; ++v) stream += std::string(1, v) + kLayoutSeparator;
    stream += kLayoutEndMark;
    std::string page(static_cast<std::size_t>(kLayoutCells), '?');
    std::vector<std::int32_t> starts(static_cast<std::size_t>(kLayoutCells), -1);
    lay_form_page(mask.data(), stream, page.data(), nullptr, starts.data());

    std::string expected(static_cast<std::size_t>(kLayoutCells), 'A');
    char value = 'a';
    for (const Placed& p : placed) {
        const bool field = p.mark == '`' || p.mark == '~';
        expected[static_cast<std::size_t>(p.cell)] = field ? value++ : ' ';
    }
    EXPECT_EQ(page, expected);
    for (std::int64_t cell = 0; cell < kLayoutCells; ++cell) {
        const bool field = mask[static_cast<std::size_t>(cell)] == '`' || mask[static_cast<std::size_t>(cell)] == '~';
        EXPECT_EQ(starts[static_cast<std::size_t>(cell)] >= 0, field) << cell;
    }
}

TEST_F(FormPages, HeaderLinesHoldScreenFieldsAndOptions) {
    FormText text;
    const std::string header1 = std::string(20, ' ') + "FIELD_01  FIELD_02" + std::string(32, ' ') + "FIELD_06";
    const std::string header2 = "NYNYNYNYNYNYN" + std::string(7, ' ') + "FIELD_07";
    const std::string body = form_text({"ONE _FIELD _PROMPT A_F", "TWO\r", std::string(90, 'L')}, header1, header2);
    std::copy(body.begin(), body.end(), text.bytes);
    text.length = static_cast<std::int64_t>(body.size());
    FormPage page_template;
    FixedText<13> options;
    FixedText<100> fields;
    std::string header;
    parse_form_text("DO ", text, page_template, options, fields, header);
    EXPECT_EQ(fields.view().substr(0, 16), "FIELD_01FIELD_02");
    EXPECT_EQ(fields.view().substr(40, 16), "FIELD_06FIELD_07");
    EXPECT_EQ(options.view(), "NYNYNYNYNYNYN");
    // "_F" and "_P" after a blank are screen prompts; the rest stays.
    EXPECT_EQ(page_template.view().substr(0, 24), "ONE  FIELD  PROMPT A_F  ");
    EXPECT_EQ(page_template.view().substr(80, 4), "TWO ");  // CR ignored
    EXPECT_EQ(page_template.view().substr(160, 80), std::string(80, 'L'));  // cut at 80 columns
    EXPECT_EQ(page_template.view().substr(240, 80), std::string(80, ' '));
    parse_form_text("DN ", text, page_template, options, fields, header);
    EXPECT_EQ(options.view(), "NNNNNNNNNNNNN");
}

// ---------------------------------------------------------------------------
// Filling field marks.

class FormFill : public FormPages {
protected:
    FormPage page_template;
    FormPage page;

    void line(std::int64_t r, const std::string& text) {
        for (std::size_t c = 0; c < text.size(); ++c) page_template.c[(r - 1) * 80 + static_cast<std::int64_t>(c)] = text[c];
    }
    std::string page_line(std::int64_t r) const { return std::string(page.view().substr(static_cast<std::size_t>((r - 1) * 80), 80)); }
    void fill(std::string stream) { fill_form_fields(page, page_template, stream); }
};

TEST_F(FormFill, MarksTakeTheStreamsValuesInOrder) {
    line(1, "A{    B}    C`    D~    E{");
    fill(stream_of({"one", "two", "three", "four", "five"}));
    // "}" ends the value on its mark; a centred value of 5 starts two cells
    // left of its mark, one of 4 two cells left.
    EXPECT_EQ(page_line(1), pad80("Aone two   three four   Efive"));
}

// A page laid by a parsed form after one laid by another: the value starts
// are those of the second page alone (the first page's marks hold none).
TEST_F(FormFill, ValueStartsOfAPageAfterAnotherFormsPage) {
    const auto parsed = [this](const std::vector<std::string>& lines) {
        FormText text;
        const std::string body = form_text(lines, "", "");
        std::copy(body.begin(), body.end(), text.bytes);
        text.length = static_cast<std::int64_t>(body.size());
        FixedText<13> options;
        FixedText<100> fields;
        std::string header;
        parse_form_text("DO ", text, page_template, options, fields, header);
    };
    parsed({"{   {   {"});
    fill(stream_of({"A", "B", "C"}));
    EXPECT_EQ(cell_value_start(8), 4);  // "A", separator, "B", separator: "C" at 4
    parsed({"    {"});
    fill(stream_of({"D"}));
    EXPECT_EQ(cell_value_start(0), -1);
    EXPECT_EQ(cell_value_start(4), 0);
    EXPECT_EQ(cell_value_start(8), -1);
}

TEST_F(FormFill, EmptyFieldsEndMarksAndLostEndMarks) {
    line(1, "{   {   {   {");
    std::string s = "AA" + kSep + kSep + "CC" + kEnd + "DD" + kSep;
    fill(s);
    EXPECT_EQ(page_line(1), pad80("AA      CC"));  // the second field empty, nothing after the end mark
    EXPECT_EQ(cell_value_start(0), 0);
    EXPECT_EQ(cell_value_start(4), 3);
    EXPECT_EQ(cell_value_start(8), 4);
    EXPECT_EQ(cell_value_start(12), -1);

    // No end mark among the first 1999 characters: no field is filled and
    // the stream becomes empty.
    std::string no_end(2500, 'Q');
    no_end[1999] = kEnd[0];
    line(1, "{   {   {   {");  // filling rewrites the marks of the template
    fill_form_fields(page, page_template, no_end);
    EXPECT_EQ(page_line(1), pad80(""));
    EXPECT_EQ(no_end[0], kEnd[0]);

    // NULs before the end mark become blanks in the caller's stream.
    std::string with_nul = std::string("A") + '\0' + "B" + kSep + kEnd;
    line(1, "{   {   {   {");
    fill_form_fields(page, page_template, with_nul);
    EXPECT_EQ(with_nul, "A B" + kSep + kEnd);
    EXPECT_EQ(page_line(1).substr(0, 3), "A B");
}

TEST_F(FormFill, LongValuesOverwriteTheTextBesideThemButStayOnThePage) {
    line(1, "}LABEL {X");
    line(24, std::string(76, '.') + "   {");
    const std::string long_value(30, 'V');
    fill(stream_of({"LEFTOVER", "ABCDEF", long_value}));
    // A value right-aligned on the first cell keeps only its last character.
    EXPECT_EQ(page_line(1), pad80("RLABEL ABCDEF"));
    // The last mark of the page: its value is laid up to the last cell only.
    EXPECT_EQ(page_line(24), std::string(76, '.') + "   V");
}

TEST_F(FormFill, BracketGroupsAreBlankedAfterFilling) {
    line(1, "KEEP [[HIDDEN]] SHOWN {");
    line(2, "[ONE] [[OPEN ONLY");
    line(3, "]] [[TWO]] [[THREE]]");
    line(4, "[[NESTED [[INNER]] AFTER");
    fill(stream_of({"VALUE"}));
    EXPECT_EQ(page_line(1), pad80("KEEP" + std::string(12, ' ') + "SHOWN VALUE"));
    EXPECT_EQ(page_line(2), pad80("[ONE] [[OPEN ONLY"));
    EXPECT_EQ(page_line(3), pad80("]]"));
    // A second "[[" before the "]]" spoils the outer group; the inner one goes.
    EXPECT_EQ(page_line(4), pad80("[[NESTED" + std::string(11, ' ') + "AFTER"));
    std::int64_t first = 0;
    std::int64_t last = 0;
    EXPECT_FALSE(find_bracket_group(page, 80 + 6, first, last));
}

TEST_F(FormFill, TheTemplateKeepsTheControlColumnOfThePage) {
    line(1, std::string(79, ' ') + "U");
    line(2, std::string(75, ' ') + "{   X");  // a value running up to the control column
    line(3, std::string(79, ' ') + "}");      // a mark in the control column
    fill(stream_of({"ABCDE", "Z"}));
    EXPECT_EQ(page_template.c[79], 'U');
    // The value is cut at column 79: its last letter would have made "E" the
    // line's control character.
    EXPECT_EQ(page_line(2).substr(75, 5), "ABCDX");
    EXPECT_EQ(page_template.c[80 + 79], 'X');
    EXPECT_EQ(page_template.c[160 + 79], 'Z');
}

TEST_F(FormFill, AValueLongerThanItsLineIsCutNeverSpilledIntoTheNextLine) {
    // A 60-character material name laid from column 22 (as on the flange
    // data page) and a centred and a right-aligned value near the edges.
    line(1, " Gasket material .... {");
    line(2, " Gasket k0*KD (seat)  {");
    line(3, "  `");
    line(4, "     }");
    const std::string name = "Gasket: spiral-wound metal, stainless steel or Monel, min. 3 mm";
    fill(stream_of({name, "0", "CENTRED", "RIGHT-ALIGNED"}));
    EXPECT_EQ(page_line(1), " Gasket material .... " + name.substr(0, 57) + " ");
    EXPECT_EQ(page_line(2), pad80(" Gasket k0*KD (seat)  0"));
    // Neither runs back into the line before: centred on column 3 one cell
    // falls left of the line's start, right-aligned on column 6 seven do.
    EXPECT_EQ(page_line(3), pad80("ENTRED"));
    EXPECT_EQ(page_line(4), pad80("LIGNED"));
    EXPECT_EQ(page_line(2).back(), ' ');
    EXPECT_EQ(page_template.c[79], ' ');
}

// ---------------------------------------------------------------------------
// Writing pages.

TEST_F(FormPages, ControlCharactersDecideWhichLinesAreWritten) {
    put_forms("T_CT", "ENG",
              {form_text({form_line("LINE ONE"), form_line("", 'U'), form_line("SHOWN {", 'U'), form_line("NEVER", 'x'),
                          form_line("", '-'), form_line("AFTER BLANK", '0')}),
               form_text({form_line("A"), form_line("STOP HERE", 'X'), form_line("B")}),
               form_text({form_line("A"), form_line("", '*'), form_line("B")}),
               form_text({form_line("A"), form_line("STAR", '*'), form_line("B")})});
    page("T_CT0001", {"V"});
    std::vector<std::string> expected = {written("LINE ONE"), written("SHOWN V", 'U', "      {"),
                                         std::string(80, ' ') + "\t ", written("AFTER BLANK", '0')};
    // A form of fewer than 24 lines is written up to line 24.
    for (int r = 7; r <= 24; ++r) expected.push_back(written(""));
    EXPECT_EQ(run.zto_lines(), expected);

    run.new_report();
    page("T_CT0002", {});
    page("T_CT0003", {});
    EXPECT_EQ(run.zto_lines(), (std::vector<std::string>{written("A"), written("A")}));

    run.new_report();
    page("T_CT0004", {});
    EXPECT_EQ(run.zto_lines().size(), 24u);
    EXPECT_EQ(run.zto_lines()[1], written("STAR", '*'));
}

TEST_F(FormPages, PicturesBecomePictureLinesWithTheirLinesAsWritten) {
    put_forms("T_PC", "ENG",
              {form_text({form_line("", 'U'), form_line("GONE", 'x'), form_line("AFTER", '0'), form_line("FOUR"),
                          form_line("FIVE", 'X')},
                         "<LOGO.WMF 1 4 10 5>"),
               form_text({form_line("BODY")})});
    write_file(run.work + "SKETCH.ZFD", "drawing-bytes");
    page("T_PC0001", {}, "see <SKETCH.ZFD 10 5 30 12> and {OTHER.EMF 2 2 3 3}");
    // Two lines left out and one blank line added above line 5: one line up.
    // The drawing goes into the job's drawing file, which the line names.
    // The "{...}" reference comes after every "<...>" one, and there is none.
    EXPECT_EQ(run.zto_lines(),
              (std::vector<std::string>{"$$$EXCHAN.ZFD 10  4 30 11", "$$$LOGO.WMF  1  3 10  4", std::string(80, ' ') + "\t ",
                                        written("AFTER", '0'), written("FOUR")}));
    EXPECT_EQ(read_file(run.work + "EXCHAN.ZFD"), "drawing-bytes");

    // A missing drawing appends an empty block header; "{...}" references
    // count when there is no "<".
    run.new_report();
    page("T_PC0002", {}, "{MISSING.zfd 1 1 2 2}");
    EXPECT_EQ(run.zto_lines()[0], "$$$EXCHAN.ZFD  1  1  2  2");
    EXPECT_EQ(read_file(run.work + "EXCHAN.ZFD"), "drawing-bytes" + std::string(104, '\0'));
}

TEST_F(FormPages, PictureNamesThatLeaveTheirFolderAreRefused) {
    put_forms("T_PC", "ENG", {form_text({form_line("BODY")})});
    write_file(run.root.dir() + "OUTSIDE.ZFD", "secret");
    page("T_PC0001", {}, "<../OUTSIDE.ZFD 1 1 2 2><sub/X.ZFD 1 1 2 2><C:X.ZFD 1 1 2 2><GOOD.WMF 1 1 2 2>");
    const auto lines = run.zto_lines();
    EXPECT_EQ(lines[0], "$$$GOOD.WMF  1  1  2  2");
    EXPECT_EQ(lines[1], written("BODY"));
    EXPECT_FALSE(std::filesystem::exists(run.work + "EXCHAN.ZFD"));
    EXPECT_EQ(host_texts(HOST_CONSOLE),
              (std::vector<std::string>{"Picture file name refused: ../OUTSIDE.ZFD", "Picture file name refused: sub/X.ZFD",
                                        "Picture file name refused: C:X.ZFD"}));
}

TEST_F(FormPages, ActionsOtherThanAPageWriteNothing) {
    for (const char* action : {"DL ", "DN ", "PPU", "PFU", "X  "}) {
        reply.assign("?????");
        PAGE_STREAM.assign(stream_of({"V"}));
        B_FORM(action, "T_PG0001", PAGE_STREAM, "<A.ZFD 1 1 2 2>", reply);
        EXPECT_EQ(reply.view(), "     ") << action;
    }
    EXPECT_EQ(run.zto(), "");
    // "DL" keeps the page's picture list; every action starts a new one.
    B_FORM("DL ", "T_PG0001", PAGE_STREAM, "<A.ZFD 1 1 2 2>", reply);
    EXPECT_EQ(page_picture_list(), "<A.ZFD 1 1 2 2>");
    B_FORM("PPU", "T_PG0001", PAGE_STREAM, "<A.ZFD 1 1 2 2>", reply);
    EXPECT_EQ(page_picture_list(), "");
    // The reply fills the caller's text up to five characters.
    FixedText<8> long_reply("XXXXXXXX");
    B_FORM("S  ", "ENG", PAGE_STREAM, "", long_reply);
    EXPECT_EQ(long_reply.view(), "S       ");
    FixedText<1> short_reply;
    B_FORM("SN ", "ENG", PAGE_STREAM, "", short_reply);
    EXPECT_EQ(short_reply.view(), "S");
}

TEST_F(FormPages, TheDFActionBlanksInputMarksOfTheControlColumn) {
    put_forms("T_DF", "ENG", {form_text({form_line("ONE", '#'), form_line("TWO", '@')})});
    page("T_DF0001", {});
    B_FORM("DF ", "T_DF0001", PAGE_STREAM, "", reply);
    const auto lines = run.zto_lines();
    ASSERT_EQ(lines.size(), 48u);
    // The page itself already shows input marks as blanks.
    EXPECT_EQ(lines[0], written("ONE"));
    EXPECT_EQ(lines[25], written("TWO"));
}

// ---------------------------------------------------------------------------
// Report language.

TEST_F(FormPages, AFrenchPageComesOutInEnglishWhenFrenchHasNoForm) {
    write_file(run.install + "DAT/PDA/G_FRENCH.PDA", "x");
    B_FORM("SN ", "fre", PAGE_STREAM, "", reply);
    EXPECT_EQ(reply.view(), "S    ");
    EXPECT_EQ(LANGUAGE_SETTING.form_language.str(), "FRE");
    page("T_PG0001", {});
    const auto lines = run.zto_lines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[2], written(" FORM-PAGE TEST SHEET"));
    EXPECT_TRUE(host_texts(HOST_CONSOLE).empty());

    // With a French form installed the page is French.
    put_forms("T_PG", "FRE", {form_text({form_line("FEUILLE D'ESSAI {")})});
    run.new_report();
    page("T_PG0001", {"VALEUR"});
    EXPECT_EQ(run.zto_lines()[0], written("FEUILLE D'ESSAI VALEUR", ' ', "                {"));
}

TEST_F(FormPages, TheFirstPageTakesTheLanguageOfTheSettings) {
    write_file(run.install + "ZTORSCRN.INI", "[Setting]\nLanguage=FRENCH\n");
    write_file(run.install + "DAT/PDA/G_FRENCH.PDA", "x");
    put_forms("T_PG", "FRE", {form_text({form_line("EN FRANCAIS")})});
    page("T_PG0001", {});
    EXPECT_EQ(LANGUAGE_SETTING.form_language.str(), "FRE");
    EXPECT_EQ(run.zto_lines()[0], written("EN FRANCAIS"));
    // A language without its check file is refused: English stays.
    B_FORM("SN ", "GER", PAGE_STREAM, "", reply);
    EXPECT_EQ(reply.view(), "S    ");
    EXPECT_EQ(LANGUAGE_SETTING.form_language.str(), "FRE");
}

TEST_F(FormPages, AMissingFormWritesNoPageAndNoPageBreak) {
    write_section_start("DetFlanges", 10);
    B_PAGHDR(1, 2);
    page("T_PG0042", {});
    B_PAGHDR(2, 2);
    page("T_PG0042", {});
    B_PAGHDR(1, 1);
    page("T_XX0001", {});
    write_section_end();
    EXPECT_EQ(run.zto_lines(), (std::vector<std::string>{"[Section Start] DetFlanges", "[Section End]"}));
    // The host hears of each missing form once.
    EXPECT_EQ(host_texts(HOST_CONSOLE),
              (std::vector<std::string>{"VANTO - Form T_PG0042 (T_PG.ENG) is not installed; its page is left out",
                                        "VANTO - Form T_XX0001 (T_XX.ENG) is not installed; its page is left out"}));
    // A form key that would name files elsewhere is a missing form too.
    page("../A0001", {});
    EXPECT_EQ(host_texts(HOST_CONSOLE).size(), 3u);
    EXPECT_EQ(run.zto_lines().size(), 2u);
}

// ---------------------------------------------------------------------------
// Copying files.

TEST_F(FormPages, CopyFileReplacesOrAppends) {
    const std::string source = run.work + "SRC.BIN";
    const std::string target = run.work + "DST.BIN";
    std::string big(200000, 'b');
    big[70000] = 'X';
    write_file(source, big);
    write_file(target, "old");
    EXPECT_EQ(copy_file(source, target, 2), 0);
    EXPECT_EQ(read_file(target), "old" + big);
    EXPECT_EQ(copy_file(source, target, 1), 0);
    EXPECT_EQ(read_file(target), big);
    EXPECT_EQ(copy_file(run.work + "NONE.BIN", target, 1), -1);
    EXPECT_EQ(read_file(target), big);  // a missing source leaves it alone
    EXPECT_EQ(copy_file(run.work + "NONE.BIN", target, 3), 0);
    EXPECT_EQ(read_file(target).size(), big.size() + 104);
    EXPECT_EQ(copy_file(target, target, 2), -1);  // never onto itself
    EXPECT_EQ(copy_file(source, run.work + "NO/FOLDER.BIN", 2), -1);
    EXPECT_EQ(host_texts(HOST_CONSOLE), std::vector<std::string>{"Z-TOR: Can not copy file"});
}

}  // namespace

// A number in exponent form too wide for the 11 blanks before the text beside
// its field takes a shorter mantissa, rounded, rather than run into the text:
// "0.5000E+17 in" (13 characters) becomes "0.50E+17 in"; -0.99996E+17 rounds
// to -0.1000E+18. A value that fits, or holds no such number, is laid as it
// is (and a long one still runs on over the text).
TEST(FormLayout, ANumberTooWideForItsFieldTakesTheShorterFormThatFits) {
    struct Case {
        const char* value;
        const char* line;  // the line as laid, up to its last text
    };
    const Case cases[] = {
        {"0.5000E+17 in", "R ... 0.50E+17 in Sum of loads"},
        {"-0.99996E+17", "R ... -0.1000E+18 Sum of loads"},
        {"0.5E+17 in", "R ... 0.5E+17 in  Sum of loads"},
        {"123456789012345", "R ... 123456789012345 of loads"},
    };
    for (const Case& c : cases) {
        std::string mask(static_cast<std::size_t>(kLayoutCells), ' ');
        const std::string line = "R ... {           Sum of loads";
        mask.replace(0, line.size(), line);
        std::string stream = std::string(c.value) + kLayoutSeparator + kLayoutEndMark;
        std::string page(static_cast<std::size_t>(kLayoutCells), '?');
        lay_form_page(mask.data(), stream, page.data(), nullptr, nullptr);
        std::string expected(c.line);
        expected.resize(40, ' ');
        EXPECT_EQ(page.substr(0, 40), expected) << c.value;
    }
}

// Where a blank line goes before a title: a line in capitals from column 2
// over a rule of hyphens, or the short name line alone above it; never a
// column-unit line, a heading line from column 1 or a line of lower case.
TEST(FormTitles, TitleHeadsOfWrittenLines) {
    const std::string rule(79, '-');
    const struct {
        std::vector<std::string> rows;
        std::vector<std::size_t> heads;
    } cases[] = {
        {{" Wind moment M = F h ......... M   1200 lbf*ft", " SEISMIC DATA        ASCE 7-05 11.4", rule}, {1}},
        {{" Tubes", " CYLINDER UNDER EXTERNAL PRESSURE - ELASTIC BUCKLING", rule, " Material ..."}, {0}},
        {{" Nozzle pad S1", " OPENING REINFORCEMENT, PRESSURE-AREA METHOD", rule}, {0}},
        // Below text of the form the blank line goes above the name.
        {{" Actual wall thickness .. se  0.065 in", " Tubes", " CYLINDER UNDER INTERNAL PRESSURE", rule}, {1}},
        {{" Operating", "                              F      psi     psi", rule}, {}},
        {{"  Page    3  of   12", "BEM 600-4877", rule}, {}},
        {{" Shell moment term ..... omega_s   3.53 in2", rule}, {}},
        {{" TUBESHEET SUMMARY", rule, " No shell expansion joint."}, {0}},
        {{" LONE TITLE WITHOUT RULE", " Text"}, {}},
    };
    for (const auto& c : cases) {
        const std::vector<std::string_view> rows(c.rows.begin(), c.rows.end());
        EXPECT_EQ(title_heads(rows), c.heads) << c.rows[0];
    }
}
