#pragma once
// Expressions and conditions of the template table: doubles evaluated in the written order
// (left to right, × and / before + and −), tolerant comparisons (1e-7), max and max5.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// Fixed value slots every template reads; lets take the slots after them.
namespace tslot {
constexpr int x = 0, y = 1, W = 2, H = 3, wu = 4, hu = 5, sx = 6, sy = 7, n = 8;
constexpr int kMaxMembers = 16;
constexpr int w_first = 9;                        // w1 … w16: members' widths in units
constexpr int h_first = w_first + kMaxMembers;    // h1 … h16
constexpr int first_let = h_first + kMaxMembers;
inline int w(int k) { return w_first + k - 1; }
inline int h(int k) { return h_first + k - 1; }
}  // namespace tslot

struct ExprNode;
using Expr = std::shared_ptr<const ExprNode>;

struct ExprNode {
    enum Kind { Number, Slot, Add, Sub, Mul, Div, Neg, Max, Max5 } kind = Number;
    double number = 0.0;
    int slot = 0;
    std::vector<Expr> args;
};

struct CondNode;
using Cond = std::shared_ptr<const CondNode>;

struct CondNode {
    enum Kind { Less, LessEq, Greater, GreaterEq, And, Or, Not } kind = Less;
    Expr left, right;     // comparisons: left − right against ±1e-7
    std::vector<Cond> parts;
};

class TemplateSyntaxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Name lookup while parsing: builtin names, member sizes, then the block's lets (a let may
// shadow a builtin name; W(Mk) and H(Mk) always read the member's own size).
struct NameScope {
    std::vector<std::pair<std::string, int>> lets;        // name → slot, latest last
    std::vector<std::pair<std::string, Cond>> conds;      // named conditions
    int next_slot = tslot::first_let;
    int find(const std::string& name) const;              // −1 when unknown
    const Cond* find_cond(const std::string& name) const;
};

// Tokens of one line: numbers, names, operators; "×", "·", "−", "≤", "≥" are read as *, *, -, <=, >=.
struct Token {
    enum Kind { Number, Name, Text, Op, End } kind = End;
    std::string text;
    double number = 0.0;
};
std::vector<Token> tokenize_template_text(const std::string& text);

class TokenStream {
public:
    explicit TokenStream(std::vector<Token> tokens) : t_(std::move(tokens)) {}
    const Token& peek(int ahead = 0) const;
    Token next();
    bool accept(const std::string& op_or_name);
    void expect(const std::string& op);
    bool at_end() const { return peek().kind == Token::End; }
private:
    std::vector<Token> t_;
    size_t i_ = 0;
};

Expr parse_template_expr(TokenStream& ts, const NameScope& scope);
Cond parse_template_cond(TokenStream& ts, const NameScope& scope);

double eval_template_expr(const ExprNode& e, const double* env);
bool eval_template_cond(const CondNode& c, const double* env);

// Builders used by the mirror and reflection of a list.
Expr make_number(double v);
Expr make_slot(int slot);
Expr make_binary(ExprNode::Kind kind, Expr a, Expr b);
// A copy of the expression with slots renamed by the map (slot → slot); untouched parts are shared.
Expr rename_slots(const Expr& e, const std::vector<std::pair<int, int>>& map);
Cond rename_slots(const Cond& c, const std::vector<std::pair<int, int>>& map);
bool is_bare_slot(const Expr& e, int slot);
