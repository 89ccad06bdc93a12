/*
 * Tokenizes one line of the template table and parses it by recursive descent into shared,
 * immutable expression and condition trees. Names in those trees are resolved to slot indices
 * while parsing, and the trees are later evaluated against a flat array of doubles. NameScope
 * supplies the slots, so lets and named conditions must be registered before the lines that use
 * them. Precedence runs from factors (numbers, parentheses, unary minus, W(Mk)/H(Mk), max/max5,
 * names) through * and / to + and −, all folding left. Conditions bind not, then and, then or.
 * rename_slots and the builders make new trees from existing ones without altering the originals.
 */
#include "diagram/templates/template_expr.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace {

// Tolerance shared by the four comparisons and by max/max5.
constexpr double kTolerance = 1e-7;

// Names every expression may read, mapped to their fixed slots.
struct Builtin { const char* name; int slot; };
constexpr Builtin kBuiltins[] = {
    {"x", tslot::x}, {"y", tslot::y}, {"W", tslot::W}, {"H", tslot::H}, {"wu", tslot::wu},
    {"hu", tslot::hu}, {"sx", tslot::sx}, {"sy", tslot::sy}, {"n", tslot::n},
};

// Member number of "M3"/"m3" (0 when the text is not a member name).
int member_number(const std::string& s) {
    // Only digits may follow the letter. "M12" gives 12, while "M", "Mx" and "M0" all give 0, the
    // same as a non-member.
    if (s.size() < 2 || (s[0] != 'M' && s[0] != 'm')) return 0;
    for (size_t i = 1; i < s.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return 0;
    return std::atoi(s.c_str() + 1);
}

// Maps "w3" to tslot::w(3) = 11 and "h3" to tslot::h(3) = 27. It returns −1 when digits are
// missing or the number is 0 or above 16, so "w17" is an unknown name.
int member_size_slot(const std::string& s) {
    if (s.size() < 2 || (s[0] != 'w' && s[0] != 'h')) return -1;
    for (size_t i = 1; i < s.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return -1;
    int k = std::atoi(s.c_str() + 1);
    if (k < 1 || k > tslot::kMaxMembers) return -1;
    return s[0] == 'w' ? tslot::w(k) : tslot::h(k);
}

// Unicode spellings that are read as the ASCII operators.
struct Alias { const char* utf8; const char* op; };
constexpr Alias kAliases[] = {{"×", "*"}, {"·", "*"}, {"−", "-"}, {"≤", "<="}, {"≥", ">="}};

}  // namespace

// Lets are searched newest first, so a later let of the same name wins. They are also searched
// before the builtins, so a let can shadow x or n. Member sizes w1…h16 are tried last.
int NameScope::find(const std::string& name) const {
    for (auto it = lets.rbegin(); it != lets.rend(); ++it)
        if (it->first == name) return it->second;
    for (const Builtin& b : kBuiltins)
        if (name == b.name) return b.slot;
    return member_size_slot(name);
}

// Named conditions are searched newest first as well. A null result lets the caller fall back to
// parsing a comparison.
const Cond* NameScope::find_cond(const std::string& name) const {
    for (auto it = conds.rbegin(); it != conds.rend(); ++it)
        if (it->first == name) return &it->second;
    return nullptr;
}

// Spaces, tabs and carriage returns separate tokens and produce none. Any byte not covered by a
// branch below raises TemplateSyntaxError.
std::vector<Token> tokenize_template_text(const std::string& s) {
    std::vector<Token> out;
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c == ' ' || c == '\t' || c == '\r') { ++i; continue; }
        bool aliased = false;
        for (const Alias& a : kAliases) {
            if (c < 0x80) break;  // every alias is a multi-byte character
            size_t len = std::char_traits<char>::length(a.utf8);
            if (s.compare(i, len, a.utf8) == 0) {
                out.push_back({Token::Op, a.op});
                i += len;
                aliased = true;
                break;
            }
        }
        if (aliased) continue;
        // A number starts with a digit, or with a dot followed by a digit. strtod decides how far
        // it reaches, so "2.5" and "1e-7" are single tokens. A leading minus stays a separate
        // operator and becomes negation when parsed.
        if (std::isdigit(c) || (c == '.' && i + 1 < s.size() && std::isdigit(static_cast<unsigned char>(s[i + 1])))) {
            char* end = nullptr;
            double v = std::strtod(s.c_str() + i, &end);
            size_t len = static_cast<size_t>(end - (s.c_str() + i));
            out.push_back({Token::Number, s.substr(i, len), v});
            i += len;
        } else if (std::isalpha(c) || c == '_') {
            size_t j = i;
            while (j < s.size() && (std::isalnum(static_cast<unsigned char>(s[j])) || s[j] == '_')) ++j;
            out.push_back({Token::Name, s.substr(i, j - i)});
            i = j;
        } else if (c == '"') {
            size_t j = s.find('"', i + 1);
            if (j == std::string::npos) throw TemplateSyntaxError("unclosed quoted text");
            out.push_back({Token::Text, s.substr(i + 1, j - i - 1)});
            i = j + 1;
        } else if ((c == '<' || c == '>') && i + 1 < s.size() && s[i + 1] == '=') {
            out.push_back({Token::Op, s.substr(i, 2)});
            i += 2;
        } else if (c != 0 && std::strchr("+-*/(),;:<>=|", c)) {
            out.push_back({Token::Op, std::string(1, static_cast<char>(c))});
            ++i;
        } else {
            // The error quotes one whole UTF-8 character, whose length is taken from its lead byte
            // (for example, a byte of 0xE0 or above starts three bytes).
            size_t len = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
            throw TemplateSyntaxError("unexpected character \"" + s.substr(i, len) + "\"");
        }
    }
    return out;
}

// Reading past the end returns a shared default token of kind End with empty text, so parsers can
// peek any distance ahead.
const Token& TokenStream::peek(int ahead) const {
    static const Token end{};
    return i_ + ahead < t_.size() ? t_[i_ + ahead] : end;
}

// The position never moves past the end, so repeated calls at the end keep returning End.
Token TokenStream::next() {
    Token t = peek();
    if (i_ < t_.size()) ++i_;
    return t;
}

// Matches operators and names by their text, which is how keywords such as "and", "or", "not",
// "if" and "otherwise" are read. Number and Text tokens never match.
bool TokenStream::accept(const std::string& s) {
    const Token& t = peek();
    if ((t.kind == Token::Op || t.kind == Token::Name) && t.text == s) {
        ++i_;
        return true;
    }
    return false;
}

// On failure nothing is consumed, and the error names the token actually found.
void TokenStream::expect(const std::string& op) {
    if (!accept(op)) {
        const Token& t = peek();
        throw TemplateSyntaxError("expected \"" + op + "\" but found " +
                                  (t.kind == Token::End ? std::string("the end of the line") : "\"" + t.text + "\""));
    }
}

Expr make_number(double v) {
    auto n = std::make_shared<ExprNode>();
    n->kind = ExprNode::Number;
    n->number = v;
    return n;
}

Expr make_slot(int slot) {
    auto n = std::make_shared<ExprNode>();
    n->kind = ExprNode::Slot;
    n->slot = slot;
    return n;
}

Expr make_binary(ExprNode::Kind kind, Expr a, Expr b) {
    auto n = std::make_shared<ExprNode>();
    n->kind = kind;
    n->args = {std::move(a), std::move(b)};
    return n;
}

namespace {

Expr parse_factor(TokenStream& ts, const NameScope& scope);

// Multiplication and division fold left, so "a / b * c" parses as (a / b) * c.
Expr parse_term(TokenStream& ts, const NameScope& scope) {
    Expr e = parse_factor(ts, scope);
    for (;;) {
        if (ts.accept("*")) e = make_binary(ExprNode::Mul, e, parse_factor(ts, scope));
        else if (ts.accept("/")) e = make_binary(ExprNode::Div, e, parse_factor(ts, scope));
        else return e;
    }
}

// Sums are built from terms, which makes × and / bind tighter, and they fold left: "a − b − c" is
// (a − b) − c.
Expr parse_sum(TokenStream& ts, const NameScope& scope) {
    Expr e = parse_term(ts, scope);
    for (;;) {
        if (ts.accept("+")) e = make_binary(ExprNode::Add, e, parse_term(ts, scope));
        else if (ts.accept("-")) e = make_binary(ExprNode::Sub, e, parse_term(ts, scope));
        else return e;
    }
}

// Unary minus takes a single factor, so "-a * b" is (-a) * b.
Expr parse_factor(TokenStream& ts, const NameScope& scope) {
    Token t = ts.next();
    if (t.kind == Token::Number) return make_number(t.number);
    if (t.kind == Token::Op && t.text == "(") {
        Expr e = parse_sum(ts, scope);
        ts.expect(")");
        return e;
    }
    if (t.kind == Token::Op && t.text == "-") {
        auto n = std::make_shared<ExprNode>();
        n->kind = ExprNode::Neg;
        n->args = {parse_factor(ts, scope)};
        return n;
    }
    if (t.kind != Token::Name)
        throw TemplateSyntaxError(t.kind == Token::End ? "expression ends too early" : "unexpected \"" + t.text + "\"");
    // A name followed by "(" is a function call. Any other name is looked up as a slot below.
    if (ts.peek().kind == Token::Op && ts.peek().text == "(") {
        ts.next();
        // W(M2) reads the same slot as w2, but the slot is built directly without the scope, so no
        // let can shadow it.
        if (t.text == "W" || t.text == "H") {  // W(Mk), H(Mk): the member's own size in units
            Token m = ts.next();
            int k = member_number(m.text);
            if (k < 1 || k > tslot::kMaxMembers) throw TemplateSyntaxError("W( ) and H( ) take a member such as M1");
            ts.expect(")");
            return make_slot(t.text == "W" ? tslot::w(k) : tslot::h(k));
        }
        // Any other name used as a function is an error.
        if (t.text != "max" && t.text != "max5") throw TemplateSyntaxError("unknown function \"" + t.text + "\"");
        auto n = std::make_shared<ExprNode>();
        n->kind = t.text == "max" ? ExprNode::Max : ExprNode::Max5;
        // Arguments are full sums separated by commas, and the count is checked only after the
        // closing parenthesis.
        do n->args.push_back(parse_sum(ts, scope));
        while (ts.accept(","));
        ts.expect(")");
        if (n->kind == ExprNode::Max && n->args.size() != 2) throw TemplateSyntaxError("max takes two values");
        if (n->kind == ExprNode::Max5 && (n->args.size() < 2 || n->args.size() > 5))
            throw TemplateSyntaxError("max5 takes two to five values");
        return n;
    }
    // Unknown names are rejected while parsing, so evaluation never needs to look a name up.
    int slot = scope.find(t.text);
    if (slot < 0) throw TemplateSyntaxError("unknown name \"" + t.text + "\"");
    return make_slot(slot);
}

// "not" applies to a single atom, so "not a < b and c > d" negates only the first comparison.
Cond parse_cond_atom(TokenStream& ts, const NameScope& scope) {
    if (ts.accept("not")) {
        auto n = std::make_shared<CondNode>();
        n->kind = CondNode::Not;
        n->parts = {parse_cond_atom(ts, scope)};
        return n;
    }
    const Token& t = ts.peek();
    if (t.kind == Token::Name) {
        // A name that matches a named condition stands for the whole stored tree, which is shared
        // rather than rebuilt.
        if (const Cond* named = scope.find_cond(t.text)) {
            ts.next();
            return *named;
        }
    }
    // Otherwise the atom is exactly one comparison: a sum, one of <, <=, > or >=, then another
    // sum. There is no equality test.
    Expr left = parse_sum(ts, scope);
    Token op = ts.next();
    auto n = std::make_shared<CondNode>();
    if (op.text == "<") n->kind = CondNode::Less;
    else if (op.text == "<=") n->kind = CondNode::LessEq;
    else if (op.text == ">") n->kind = CondNode::Greater;
    else if (op.text == ">=") n->kind = CondNode::GreaterEq;
    else throw TemplateSyntaxError("a condition compares two values with <, ≤, > or ≥");
    n->left = left;
    n->right = parse_sum(ts, scope);
    // The comparison already carries the tolerance; a written one would count twice.
    if (n->right->kind == ExprNode::Number && n->right->number != 0.0 && std::abs(n->right->number) < 1e-6)
        throw TemplateSyntaxError("write the comparison without its tolerance (a < b, not a − b < −1e-7)");
    // The same check for a right side written as a negated small literal, such as −1e-7.
    if (n->right->kind == ExprNode::Neg && n->right->args[0]->kind == ExprNode::Number &&
        n->right->args[0]->number != 0.0 && n->right->args[0]->number < 1e-6)
        throw TemplateSyntaxError("write the comparison without its tolerance (a < b, not a − b < −1e-7)");
    return n;
}

// "and" is parsed below "or", so "a or b and c" reads as a or (b and c).
Cond parse_cond_and(TokenStream& ts, const NameScope& scope) {
    Cond c = parse_cond_atom(ts, scope);
    while (ts.accept("and")) {
        auto n = std::make_shared<CondNode>();
        n->kind = CondNode::And;
        n->parts = {c, parse_cond_atom(ts, scope)};
        c = n;
    }
    return c;
}

}  // namespace

Expr parse_template_expr(TokenStream& ts, const NameScope& scope) { return parse_sum(ts, scope); }

// "or" chains fold left over and-groups.
Cond parse_template_cond(TokenStream& ts, const NameScope& scope) {
    Cond c = parse_cond_and(ts, scope);
    while (ts.accept("or")) {
        auto n = std::make_shared<CondNode>();
        n->kind = CondNode::Or;
        n->parts = {c, parse_cond_and(ts, scope)};
        c = n;
    }
    return c;
}

// The env array must cover every slot index the tree names. Division follows plain double
// arithmetic.
double eval_template_expr(const ExprNode& e, const double* env) {
    switch (e.kind) {
    case ExprNode::Number: return e.number;
    case ExprNode::Slot: return env[e.slot];
    case ExprNode::Add: return eval_template_expr(*e.args[0], env) + eval_template_expr(*e.args[1], env);
    case ExprNode::Sub: return eval_template_expr(*e.args[0], env) - eval_template_expr(*e.args[1], env);
    case ExprNode::Mul: return eval_template_expr(*e.args[0], env) * eval_template_expr(*e.args[1], env);
    case ExprNode::Div: return eval_template_expr(*e.args[0], env) / eval_template_expr(*e.args[1], env);
    case ExprNode::Neg: return -eval_template_expr(*e.args[0], env);
    case ExprNode::Max:
    case ExprNode::Max5: {
        // Both are "the first value unless a later one exceeds the current result by more than
        // 1e-7"; with two values that is exactly the tolerant max of two.
        double r = eval_template_expr(*e.args[0], env);
        // For example, max(3, 3.00000005) stays 3 because the later value is larger by only 5e-8,
        // while max5(1, 4, 2) gives 4.
        for (size_t i = 1; i < e.args.size(); ++i) {
            double v = eval_template_expr(*e.args[i], env);
            if (v - r > kTolerance) r = v;
        }
        return r;
    }
    }
    return 0.0;
}

// "and" and "or" short-circuit, so the right part is not evaluated once the left part decides.
bool eval_template_cond(const CondNode& c, const double* env) {
    switch (c.kind) {
    case CondNode::And: return eval_template_cond(*c.parts[0], env) && eval_template_cond(*c.parts[1], env);
    case CondNode::Or: return eval_template_cond(*c.parts[0], env) || eval_template_cond(*c.parts[1], env);
    case CondNode::Not: return !eval_template_cond(*c.parts[0], env);
    default: break;
    }
    // Every comparison tests d = left − right against the tolerance. With 1.00000005 against 1, d
    // is 5e-8, so < and > are false while <= and >= are true.
    double d = eval_template_expr(*c.left, env) - eval_template_expr(*c.right, env);
    switch (c.kind) {
    case CondNode::Less: return d < -kTolerance;
    case CondNode::LessEq: return d <= kTolerance;
    case CondNode::Greater: return d > kTolerance;
    case CondNode::GreaterEq: return d >= -kTolerance;
    default: return false;
    }
}

// Only the first matching pair in the map applies. Numbers and unmatched slots are returned as the
// same pointer, while every node with arguments is copied, so the source tree is never changed.
Expr rename_slots(const Expr& e, const std::vector<std::pair<int, int>>& map) {
    if (!e) return e;
    if (e->kind == ExprNode::Slot) {
        for (const auto& [from, to] : map)
            if (e->slot == from) return make_slot(to);
        return e;
    }
    if (e->args.empty()) return e;
    auto n = std::make_shared<ExprNode>(*e);
    for (Expr& a : n->args) a = rename_slots(a, map);
    return n;
}

// Every condition node is copied. Its comparison sides and parts are renamed recursively, and null
// sides stay null.
Cond rename_slots(const Cond& c, const std::vector<std::pair<int, int>>& map) {
    if (!c) return c;
    auto n = std::make_shared<CondNode>(*c);
    n->left = rename_slots(c->left, map);
    n->right = rename_slots(c->right, map);
    for (Cond& p : n->parts) p = rename_slots(p, map);
    return n;
}

// True only for a tree that is exactly that slot, not for an expression that merely uses it.
bool is_bare_slot(const Expr& e, int slot) { return e && e->kind == ExprNode::Slot && e->slot == slot; }
