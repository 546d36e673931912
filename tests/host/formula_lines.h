// The substituted formulas of a report: a line that prints a formula's
// operands after "=" ("   = (1 - 0.3074) / 13510000", "= 4.1294 x 200 =
// 825.9 psi"), continued on the lines below while a bracket is open or a
// line begins with an operator, and closed by its value, on the same line
// ("Do = 29.375 in", "Do   22.8125 in", "= 825.9 psi") or on the next
// ("   F = 9.720", "   = 1.2322"). Each is evaluated from its printed
// operands and held to the printed value within what the printing allows.
#pragma once

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace formula_lines {

struct Token {
    enum Kind { kNumber, kOperator, kOpen, kClose, kFunction, kComma, kDash, kEnd };
    Kind kind = kEnd;
    char op = 0;        // '+', '-', '*', '/', '^' (also "**")
    std::string text;   // the number or function as printed
    double value = 0;
    std::size_t at = 0; // where it starts in the text lexed
};

// Half a unit of the last printed digit of a number as printed ("0.0188":
// 0.00005, "139184": 0.5, "7.14E-6": 0.005E-6, "16590000": 5000). The
// report drops trailing zeros of most fields ("1.0" may be 1.0000), so the
// digits shown give the widest the rounding can be, never less.
inline double half_unit(const std::string& text) {
    std::string mantissa = text;
    int exponent = 0;
    const std::size_t e = text.find_first_of("Ee");
    if (e != std::string::npos) {
        mantissa = text.substr(0, e);
        exponent = std::atoi(text.c_str() + e + 1);
    }
    const std::size_t dot = mantissa.find('.');
    int decimals = dot == std::string::npos ? 0 : static_cast<int>(mantissa.size() - dot - 1);
    if (dot == std::string::npos) {
        // A whole number printed to its significant digits: "16590000"
        // (four) is good to 5000; "200", "150" are taken as written.
        const std::size_t last = mantissa.find_last_not_of('0');
        const std::size_t first = mantissa.find_first_of("123456789");
        if (last != std::string::npos && first != std::string::npos && last - first + 1 >= 3)
            decimals = -static_cast<int>(mantissa.size() - 1 - last);
    }
    return 0.5 * std::pow(10.0, exponent - decimals);
}

inline bool is_function(const std::string& word) {
    for (const char* f : {"sqrt", "SQRT", "ln", "exp", "cosh", "sinh", "MIN", "MAX", "min", "max", "Pi", "pi", "PI"})
        if (word == f) return true;
    return false;
}

// The arithmetic at the start of `text`: tokens up to the first word that is
// no number, operator, bracket or function (the value's symbol, a unit or a
// formula's own symbol); `stop` is where that word starts.
inline std::vector<Token> lex(const std::string& text, std::size_t& stop) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    auto prev_is_operand = [&] {
        return !tokens.empty() && (tokens.back().kind == Token::kNumber || tokens.back().kind == Token::kClose ||
                                   (tokens.back().kind == Token::kFunction && tokens.back().text == "Pi"));
    };
    while (true) {
        while (i < text.size() && text[i] == ' ') ++i;
        stop = i;
        if (i >= text.size()) break;
        const char c = text[i];
        const char next = i + 1 < text.size() ? text[i + 1] : ' ';
        Token t;
        t.at = i;
        if (std::isdigit(static_cast<unsigned char>(c)) || (c == '.' && std::isdigit(static_cast<unsigned char>(next)))) {
            std::size_t j = i;
            while (j < text.size() && (std::isdigit(static_cast<unsigned char>(text[j])) || text[j] == '.')) ++j;
            if (j + 1 < text.size() && (text[j] == 'E' || text[j] == 'e') &&
                (std::isdigit(static_cast<unsigned char>(text[j + 1])) || text[j + 1] == '-' || text[j + 1] == '+'))
                for (j += 2; j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]));) ++j;
            // A number run into letters is a symbol ("4.18.220" is a reference, "2n" a formula).
            if (j < text.size() && (std::isalpha(static_cast<unsigned char>(text[j])) || text[j] == '.')) break;
            t.kind = Token::kNumber;
            t.text = text.substr(i, j - i);
            t.value = std::strtod(t.text.c_str(), nullptr);
            i = j;
        } else if (c == '*' && next == '*') {
            t.kind = Token::kOperator, t.op = '^', i += 2;
        } else if (c == '^' || c == '*' || c == '/' || c == '+') {
            t.kind = Token::kOperator, t.op = c == '*' ? '*' : c, ++i;
        } else if (c == '-') {
            // A dash that stands for a value ("x - x", "= -"), not a minus.
            std::size_t j = i + 1;
            while (j < text.size() && text[j] == ' ') ++j;
            const bool closes = j < text.size() && (text[j] == ')' || text[j] == ']' || text[j] == ',');
            const bool line_end = j >= text.size();
            const bool binary_op_next =
                j < text.size() && (text[j] == '*' || text[j] == '/' || text[j] == '+' ||
                                    (text[j] == 'x' && (j + 1 >= text.size() || text[j + 1] == ' ')));
            const bool operand_next =
                j < text.size() && !binary_op_next &&
                (std::isdigit(static_cast<unsigned char>(text[j])) || text[j] == '(' || text[j] == '[' ||
                 text[j] == '.' || std::isalpha(static_cast<unsigned char>(text[j])));
            if (!prev_is_operand() && (closes || binary_op_next || (line_end && !tokens.empty())) && !operand_next)
                t.kind = Token::kDash;
            else
                t.kind = Token::kOperator, t.op = '-';
            ++i;
        } else if (c == '(' || c == '[') {
            t.kind = Token::kOpen, ++i;
        } else if (c == ')' || c == ']') {
            t.kind = Token::kClose, ++i;
        } else if (c == ',') {
            t.kind = Token::kComma, ++i;
        } else if (std::isalpha(static_cast<unsigned char>(c))) {
            std::size_t j = i;
            while (j < text.size() && (std::isalnum(static_cast<unsigned char>(text[j])) || text[j] == '_')) ++j;
            const std::string word = text.substr(i, j - i);
            const bool word_ends = j >= text.size() || std::string_view(" ()[],").find(text[j]) != std::string_view::npos;
            if (word == "x" && word_ends) {
                t.kind = Token::kOperator, t.op = '*';
            } else if (is_function(word) && word_ends) {
                t.kind = Token::kFunction, t.text = word;
            } else {
                break;
            }
            i = j;
        } else {
            break;
        }
        tokens.push_back(t);
    }
    return tokens;
}

// An expression parsed from tokens: nodes in a list, leaves the numbers.
class Expression {
public:
    explicit Expression(const std::vector<Token>& tokens) : tokens_(tokens) {
        root_ = sum();
        if (pos_ != tokens_.size()) ok_ = false;
    }
    bool ok() const { return ok_ && root_ >= 0; }
    bool missing_operand() const { return missing_; }
    const std::vector<int>& leaves() const { return leaves_; }  // token index of each number
    const Token& token(int i) const { return tokens_[static_cast<std::size_t>(i)]; }
    int binary_operations() const { return binary_; }

    // The value with the numbers `values` (one per leaf).
    double value(const std::vector<double>& values) const { return eval(root_, values); }

private:
    struct Node {
        char op;  // 'n' number, '+', '-', '*', '/', '^', 'u' minus, 'f' function
        int a = -1, b = -1, leaf = -1;
        std::string function;
        std::vector<int> args;
    };
    const Token* peek() const { return pos_ < tokens_.size() ? &tokens_[pos_] : nullptr; }
    int add(Node n) {
        nodes_.push_back(n);
        return static_cast<int>(nodes_.size()) - 1;
    }
    int sum() {
        int left = product();
        while (left >= 0 && peek() && peek()->kind == Token::kOperator && (peek()->op == '+' || peek()->op == '-')) {
            const char op = tokens_[pos_++].op;
            const int right = product();
            if (right < 0) return -1;
            ++binary_;
            left = add({op, left, right, -1, "", {}});
        }
        return left;
    }
    int product() {
        int left = unary();
        while (left >= 0 && peek()) {
            const Token& t = *peek();
            char op = 0;
            if (t.kind == Token::kOperator && (t.op == '*' || t.op == '/')) {
                op = t.op;
                ++pos_;
            } else if (t.kind == Token::kNumber || t.kind == Token::kOpen || t.kind == Token::kFunction) {
                op = '*';  // side by side: "12 (1 - 0.3**2)", "2 Pi"
            } else {
                break;
            }
            const int right = unary();
            if (right < 0) return -1;
            ++binary_;
            left = add({op, left, right, -1, "", {}});
        }
        return left;
    }
    int unary() {
        if (peek() && peek()->kind == Token::kOperator && (peek()->op == '-' || peek()->op == '+')) {
            const char op = tokens_[pos_++].op;
            const int operand = unary();
            if (operand < 0) return -1;
            return op == '-' ? add({'u', operand, -1, -1, "", {}}) : operand;
        }
        return power();
    }
    int power() {
        const int base = primary();
        if (base >= 0 && peek() && peek()->kind == Token::kOperator && peek()->op == '^') {
            ++pos_;
            const int exponent = unary();
            if (exponent < 0) return -1;
            ++binary_;
            return add({'^', base, exponent, -1, "", {}});
        }
        return base;
    }
    int primary() {
        const Token* t = peek();
        if (t == nullptr) return fail();
        if (t->kind == Token::kDash) {
            missing_ = true;
            return fail();
        }
        if (t->kind == Token::kNumber) {
            leaves_.push_back(static_cast<int>(pos_));
            ++pos_;
            return add({'n', -1, -1, static_cast<int>(leaves_.size()) - 1, "", {}});
        }
        if (t->kind == Token::kOpen) {
            ++pos_;
            const int inside = sum();
            if (inside < 0 || !peek() || peek()->kind != Token::kClose) return fail();
            ++pos_;
            return inside;
        }
        if (t->kind == Token::kFunction) {
            const std::string f = t->text;
            ++pos_;
            if (f == "Pi" || f == "pi" || f == "PI") return add({'f', -1, -1, -1, "pi", {}});
            Node n{'f', -1, -1, -1, f, {}};
            if (peek() && peek()->kind == Token::kOpen) {
                ++pos_;
                while (true) {
                    const int arg = sum();
                    if (arg < 0) return -1;
                    n.args.push_back(arg);
                    if (peek() && peek()->kind == Token::kComma) {
                        ++pos_;
                        continue;
                    }
                    break;
                }
                if (!peek() || peek()->kind != Token::kClose) return fail();
                ++pos_;
            } else {
                const int arg = power();  // "ln 1.089"
                if (arg < 0) return -1;
                n.args.push_back(arg);
            }
            return add(n);
        }
        return fail();
    }
    int fail() {
        ok_ = false;
        return -1;
    }
    double eval(int i, const std::vector<double>& values) const {
        const Node& n = nodes_[static_cast<std::size_t>(i)];
        switch (n.op) {
            case 'n': return values[static_cast<std::size_t>(n.leaf)];
            case '+': return eval(n.a, values) + eval(n.b, values);
            case '-': return eval(n.a, values) - eval(n.b, values);
            case '*': return eval(n.a, values) * eval(n.b, values);
            case '/': return eval(n.a, values) / eval(n.b, values);
            case '^': return std::pow(eval(n.a, values), eval(n.b, values));
            case 'u': return -eval(n.a, values);
            default: break;
        }
        if (n.function == "pi") return M_PI;
        std::vector<double> a;
        for (int arg : n.args) a.push_back(eval(arg, values));
        if (n.function == "MIN" || n.function == "min" || n.function == "MAX" || n.function == "max") {
            double r = a.at(0);
            for (double v : a) r = (n.function == "MIN" || n.function == "min") ? std::fmin(r, v) : std::fmax(r, v);
            return r;
        }
        if (a.size() != 1) return std::nan("");
        if (n.function == "sqrt" || n.function == "SQRT") return std::sqrt(a[0]);
        if (n.function == "ln") return std::log(a[0]);
        if (n.function == "exp") return std::exp(a[0]);
        if (n.function == "cosh") return std::cosh(a[0]);
        if (n.function == "sinh") return std::sinh(a[0]);
        return std::nan("");
    }

    std::vector<Token> tokens_;
    std::vector<Node> nodes_;
    std::vector<int> leaves_;
    std::size_t pos_ = 0;
    int root_ = -1;
    int binary_ = 0;
    bool ok_ = true;
    bool missing_ = false;
};


// One substituted formula of a report and what became of it.
struct Substitution {
    enum Outcome { kFollows, kDoesNotFollow, kMissing, kUnparsed };
    Outcome outcome = kUnparsed;
    std::size_t first = 0, last = 0;  // its lines (0-based)
    std::string title;                 // the page's title
    std::string symbol;                // the value's symbol as printed before it
    std::string printed;               // the value as printed
    double formed = 0, tolerance = 0;  // from its operands; what the printing allows
};

inline std::string trimmed(const std::string& text) {
    const std::size_t a = text.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return text.substr(a, text.find_last_not_of(' ') - a + 1);
}

inline std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (true) {
        i = text.find_first_not_of(' ', i);
        if (i == std::string::npos) break;
        const std::size_t j = text.find(' ', i);
        out.push_back(text.substr(i, j == std::string::npos ? std::string::npos : j - i));
        if (j == std::string::npos) break;
        i = j;
    }
    return out;
}

inline bool is_number(const std::string& word) {
    if (word.empty()) return false;
    char* end = nullptr;
    std::strtod(word.c_str(), &end);
    return end == word.c_str() + word.size() && (std::isdigit(static_cast<unsigned char>(word.back())));
}

// The value a substitution closes with, from the text after its operands:
// "Do = 29.375 in", "Do   22.8125 in", "= 825.9 psi", "omega-c   -";
// false when the text holds no such value.
inline bool closing_value(const std::string& rest, std::string& symbol, std::string& value) {
    const std::string text = trimmed(rest);
    if (text.empty()) return false;
    // A symbol, or "=" at once; a formula goes on ("|sigma| / S").
    if (!(std::isalpha(static_cast<unsigned char>(text[0])) || text[0] == '=')) return false;
    const std::size_t equals = text.find('=');
    if (equals != std::string::npos) {
        if (text.find('=', equals + 1) != std::string::npos) return false;
        const std::vector<std::string> after = words(text.substr(equals + 1));
        if (after.empty() || after.size() > 4) return false;
        symbol = trimmed(text.substr(0, equals));
        if (symbol.find_first_of("|/") != std::string::npos) return false;
        value = after[0];
        return is_number(value) || value == "-";
    }
    const std::vector<std::string> all = words(text);
    for (std::size_t k = 1; k < all.size(); ++k)
        if (is_number(all[k]) || all[k] == "-") {
            if (all.size() - k > 4) return false;
            symbol.clear();
            for (std::size_t s = 0; s < k; ++s) symbol += (s ? " " : "") + all[s];
            value = all[k];
            return true;
        }
    return false;
}

// The numbers a formula's text writes as its own constants ("6" and "2" of
// "6 ks / ts**2"), so that their printing carries no rounding.
inline std::vector<double> formula_constants(const std::string& text) {
    std::vector<double> out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool starts = std::isdigit(static_cast<unsigned char>(text[i])) &&
                            (i == 0 || !(std::isalnum(static_cast<unsigned char>(text[i - 1])) || text[i - 1] == '.' ||
                                         text[i - 1] == '_' || text[i - 1] == '\''));
        if (!starts) continue;
        std::size_t j = i;
        while (j < text.size() && (std::isdigit(static_cast<unsigned char>(text[j])) || text[j] == '.')) ++j;
        if (j < text.size() && (std::isalpha(static_cast<unsigned char>(text[j])) && text[j] != 'x')) {
            i = j;
            continue;
        }
        out.push_back(std::strtod(text.substr(i, j - i).c_str(), nullptr));
        i = j;
    }
    return out;
}

inline bool begins_with_operator(const std::string& line) {
    const std::string t = trimmed(line);
    if (t.empty()) return false;
    if (t[0] == '+' || t[0] == '/' || t[0] == '*') return true;
    if ((t[0] == '-' || t[0] == 'x') && t.size() > 1 && t[1] == ' ') return true;
    return false;
}

// The page title a line stands under: the line above the nearest rule of
// dashes.
inline std::string page_title(const std::vector<std::string>& lines, std::size_t at) {
    for (std::size_t k = at; k > 0; --k)
        if (lines[k].rfind("-----", 0) == 0 && lines[k].find("Page Break") == std::string::npos)
            return trimmed(lines[k - 1]);
    return "";
}

// Every substituted formula of a report's lines, each evaluated.
inline std::vector<Substitution> substitutions(const std::vector<std::string>& lines) {
    std::vector<Substitution> out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        for (std::size_t eq = line.find('='); eq != std::string::npos; eq = line.find('=', eq + 1)) {
            std::size_t stop = 0;
            std::string text = line.substr(eq + 1);
            std::vector<Token> tokens = lex(text, stop);
            if (tokens.empty()) continue;
            const Token::Kind head = tokens.front().kind;
            if (!(head == Token::kNumber || head == Token::kOpen || head == Token::kFunction ||
                  head == Token::kDash || (head == Token::kOperator && tokens.front().op == '-')))
                continue;
            std::string rest = text.substr(stop);
            auto depth = [&] {
                int d = 0;
                for (const Token& t : tokens) d += t.kind == Token::kOpen ? 1 : t.kind == Token::kClose ? -1 : 0;
                return d;
            };
            std::size_t last = i;
            while (rest.empty() && last + 1 < lines.size()) {
                const std::string& next = lines[last + 1];
                if (trimmed(next).empty()) break;
                const bool open = depth() > 0 || tokens.back().kind == Token::kOperator;
                if (!open && !begins_with_operator(next)) break;
                std::size_t next_stop = 0;
                const std::vector<Token> more = lex(next, next_stop);
                if (more.empty()) break;
                tokens.insert(tokens.end(), more.begin(), more.end());
                rest = next.substr(next_stop);
                ++last;
            }
            int numbers = 0;
            for (const Token& t : tokens) numbers += t.kind == Token::kNumber;
            // A formula that writes its own constants among its symbols
            // ("(1 / (4 mu)) (D / h) Pe", "2/3 SM1 ....") is no substitution.
            // A symbol inside an open bracket: the operands of a substitution
            // (a line that begins with "=", or the second "=" of a line)
            // with one not printed as a number, else a formula.
            const bool substitution_place =
                trimmed(line)[0] == '=' || line.substr(0, eq).find('=') != std::string::npos;
            if (numbers == 0 || (!rest.empty() && depth() > 0 && (numbers < 2 || !substitution_place))) continue;
            // Numbers and an operator, then a symbol: "1 - Nt (dt/(2 ao))**2".
            const bool symbol_operand = !rest.empty() && tokens.back().kind == Token::kOperator;
            if (symbol_operand && !substitution_place) continue;
            if (Expression(tokens).ok() && Expression(tokens).binary_operations() == 0) continue;
            bool has_operator = false;
            for (const Token& t : tokens) has_operator = has_operator || t.kind == Token::kOperator || t.kind == Token::kDash;
            if (!has_operator) continue;
            const bool formula_words = rest.find("..") != std::string::npos;
            if (formula_words && !rest.empty() && depth() == 0 && rest.find('=') == std::string::npos) continue;

            Substitution s;
            s.first = i;
            s.title = page_title(lines, i);
            std::string value;
            bool closed = !rest.empty() && depth() == 0 && !symbol_operand && closing_value(rest, s.symbol, value);
            // On the next line the value stands alone (no line of its own
            // with leader dots, which names a value of its own).
            if (!closed && rest.empty() && last + 1 < lines.size() &&
                lines[last + 1].find("..") == std::string::npos &&
                closing_value(lines[last + 1], s.symbol, value)) {
                closed = true;
                ++last;
            }
            // Constants and symbols with no value of their own after them
            // ("K4 = 3/8 sin^2 alpha / ...") are a formula.
            if (!closed && !rest.empty() && !substitution_place) continue;
            s.last = last;
            // Brackets the printing left open before the value's own line
            // close at its end ("x (21598 + 578.89**2/32 x -4", then
            // "sigma_s,b = -217.11").
            if (closed && rest.empty() && depth() > 0) {
                for (int d = depth(); d > 0; --d) tokens.push_back(Token{Token::kClose, 0, "", 0, 0});
            }
            // A symbol left among the numbers ("MIN(AL, 4 x 29.375 ...)").
            const bool symbol_left = !rest.empty() && (depth() > 0 || symbol_operand);
            const Expression expression(tokens);
            if (expression.missing_operand() || symbol_left || (closed && value == "-")) {
                s.outcome = Substitution::kMissing;
                s.printed = value;
            } else if (!closed || !expression.ok()) {
                s.outcome = Substitution::kUnparsed;
            } else {
                // The formula's text: the line's words before the "=" and
                // the lines of the formula above.
                std::string formula = line.substr(0, eq);
                for (std::size_t k = i; trimmed(line)[0] == '=' && k > 0 && k + 3 > i; --k) {
                    const std::string above = trimmed(lines[k - 1]);
                    if (above.empty() || above[0] == '=' || above.rfind("-----", 0) == 0) break;
                    formula += " " + above;
                    if (above.find('=') != std::string::npos) break;  // the formula's first line
                }
                const std::vector<double> constants = formula_constants(formula);
                std::vector<double> values;
                for (int leaf : expression.leaves()) values.push_back(expression.token(leaf).value);
                const double formed = expression.value(values);
                s.printed = value;
                s.formed = formed;
                double tolerance = half_unit(value) + 1e-5 * std::fabs(formed);
                for (std::size_t k = 0; k < values.size(); ++k) {
                    const int at = expression.leaves()[k];
                    const Token& t = expression.token(at);
                    const bool exponent = at > 0 && expression.token(at - 1).kind == Token::kOperator &&
                                          expression.token(at - 1).op == '^';
                    const bool integer = t.text.find_first_of(".Ee") == std::string::npos;
                    bool constant = exponent || (integer && (std::fabs(t.value) < 10 || (half_unit(t.text) == 0.5 &&
                                                                                              t.text.back() == '0')));
                    for (double c : constants) constant = constant || c == t.value;
                    if (constant) continue;
                    std::vector<double> up = values, down = values;
                    up[k] += half_unit(t.text);
                    down[k] -= half_unit(t.text);
                    tolerance += std::fmax(std::fabs(expression.value(up) - formed),
                                           std::fabs(expression.value(down) - formed));
                }
                s.tolerance = tolerance;
                const double printed = std::strtod(value.c_str(), nullptr);
                s.outcome = std::isfinite(formed) && std::fabs(printed - formed) <= tolerance
                                ? Substitution::kFollows
                                : Substitution::kDoesNotFollow;
            }
            out.push_back(s);
            i = last;
            break;
        }
    }
    return out;
}

}  // namespace formula_lines
