// A form line that sets values inside an expression closes up the blanks
// their fields leave: the page reads "[(593 + 8.5) x 8.5]**0.5", a result
// after the expression keeps its column, and the marks of the attribute
// layer move with their values. Lines that are no expression stay as laid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/form_layout.h"

namespace {

// One mask line laid with `values`; the laid line (its 79 text columns,
// trailing blanks dropped) and the layer's line alike.
struct Laid {
    std::string line;
    std::string layer;
};
Laid lay_line(const std::string& mask_line, const std::vector<std::string>& values) {
    std::string mask(static_cast<std::size_t>(kLayoutCells), ' ');
    mask.replace(0, mask_line.size(), mask_line);
    std::string stream;
    for (const std::string& v : values) stream += v + kLayoutSeparator;
    stream += kLayoutEndMark;
    std::string page(static_cast<std::size_t>(kLayoutCells), ' ');
    std::string layer = mask;
    lay_form_page(mask.data(), stream, page.data(), nullptr, nullptr, nullptr, 0, layer.data());
    auto first_line = [](const std::string& cells) {
        std::string text = cells.substr(0, static_cast<std::size_t>(kLayoutColumns - 1));
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    };
    return {first_line(page), first_line(layer)};
}

TEST(ExpressionLayout, ValuesCloseUpInsideAnExpression) {
    struct Case {
        const char* mask;
        std::vector<std::string> values;
        const char* line;
    };
    const Case cases[] = {
        // Operands before an operator, a closing bracket and a power.
        {"  = [12 (1 - {     **2)]**0.25 / [({         + {       ) x {       ]**0.5",
         {"0.3", "593", "8.5", "8.5"},
         "  = [12 (1 - 0.3**2)]**0.25 / [(593 + 8.5) x 8.5]**0.5"},
        // The result keeps its column (53): the 4 + 3 blanks taken out
        // stand before it, 20 + 7.
        {"    x (1 + {        x {        )                    omegas = {",
         {"58.5", "0.0254", "1628.36 mm2"},
         "    x (1 + 58.5 x 0.0254)                           omegas = 1628.36 mm2"},
        // A right-aligned value after an opening bracket; an operator set
        // apart from the value after it; a comma.
        {"    x [        }E-6 x ({         - {         )", {"7.1", "400", "70"}, "    x [7.1E-6 x (400 - 70)"},
        {" Do = 2 ro + dt = 2 x {        +  {         = {", {"11.0313", "0.75", "22.8125 in"},
         " Do = 2 ro + dt = 2 x 11.0313 + 0.75        = 22.8125 in"},
        {" d* = MAX[{         , {         ]", {"16.29 mm", "14.83 mm"}, " d* = MAX[16.29 mm, 14.83 mm]"},
        {" from s1 up in steps of {        , whose section", {"1 mm"}, " from s1 up in steps of 1 mm, whose section"},
        // A multiplication sign keeps its blank; a symbol "x" before "=" is
        // no operator.
        {" lS = {      * sqrt(2)", {"1.25"}, " lS = 1.25 * sqrt(2)"},
        {" A = {              x = {", {"2*G", "12.5"}, " A = 2*G            x = 12.5"},
        // No expression: a table row and a value before a word.
        {" Design condition ....   {          {          -", {"24522", "2220"},
         " Design condition ....   24522      2220       -"},
        {" Thickness ........ t   {          (corroded)", {"0.5 in"}, " Thickness ........ t   0.5 in     (corroded)"},
    };
    for (const Case& c : cases) EXPECT_EQ(lay_line(c.mask, c.values).line, c.line) << c.mask;
}

// The marks move with the values they stand for, so a printed page finds
// each field where its value now stands.
TEST(ExpressionLayout, TheLayerMovesWithTheLine) {
    const Laid laid = lay_line("  = ({         + {       ) x {               r = {", {"593", "8.5", "8.5", "1"});
    // 6 + 5 blanks out, given back before "r", which stays in column 46.
    EXPECT_EQ(laid.line, "  = (593 + 8.5) x 8.5                        r = 1");
    EXPECT_EQ(laid.layer, "  = ({   + {  ) x {                          r = {");
}

TEST(ExpressionLayout, OperatorsAroundAValue) {
    struct Case {
        const char* row;
        std::int64_t at;
        bool after, before;
    };
    const Case cases[] = {
        // After a value: a closing bracket, a power, an operator one blank
        // before its operand; before a value: an opening bracket, an
        // operator after an operand.
        {"8.5     ) x", 8, true, false},   {"8.5  **2", 5, true, true},    {"593   + 8.5", 6, true, true},
        {"x = 12.5", 0, false, false},     {"[(  593", 1, false, true},    {"..... x   2.241", 6, false, false},
        {"0.466 ) x   2", 8, false, true}, {"/2", 0, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(operator_after_value(c.row, c.at), c.after) << c.row;
        EXPECT_EQ(operator_before_value(c.row, c.at), c.before) << c.row;
    }
}

}  // namespace
