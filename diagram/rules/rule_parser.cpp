// Reads the rule table: rows split into fields, family rows expanded by binding s and t to
// marks, every field parsed against the routine's vocabulary, and the whole table checked.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <unordered_map>

#include "diagram/rules/rule_print.h"
#include "diagram/rules/rule_table.h"
#include "model/names/terminal_name.h"

// A linear search that returns the first slot with that name, or -1. apply_rule_row uses it, while
// the parser looks names up through SlotIndex.
int RuleVocabulary::text_slot(const std::string& name) const {
    const auto it = std::find(texts.begin(), texts.end(), name);
    return it == texts.end() ? -1 : int(it - texts.begin());
}

int RuleVocabulary::fact_slot(const std::string& name) const {
    const auto it = std::find(facts.begin(), facts.end(), name);
    return it == facts.end() ? -1 : int(it - facts.begin());
}

namespace {

const std::string kBar = "\xCC\x84";  // combining macron: s̄, t̄

struct ParseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string trim(const std::string& s) {
    // Only spaces, tabs and carriage returns are trimmed. An all-blank string becomes empty.
    const size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    const size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Splits on every occurrence of sep and trims each piece. Empty pieces are kept, so "a,,b" gives
// three parts and an empty string gives one empty part.
std::vector<std::string> split(const std::string& s, const std::string& sep) {
    std::vector<std::string> out;
    size_t from = 0;
    for (;;) {
        const size_t at = s.find(sep, from);
        out.push_back(trim(s.substr(from, at == std::string::npos ? std::string::npos : at - from)));
        if (at == std::string::npos) return out;
        from = at + sep.size();
    }
}

// Mark variables of one family member: s and t bound to marks.
using Binding = std::map<char, std::string>;

// s̄ names the outer mark other than the bound one. A variable bound to the middle mark has none,
// and its row is refused.
std::string other_outer(const std::string& mark) {
    if (const std::string_view other = other_outer_mark(mark); !other.empty()) return std::string(other);
    throw ParseError("s̄ or t̄ needs an outer mark, not " + mark);
}

// The slots of a vocabulary by name, built once per table read: a table names a text several
// hundred times per family, and a linear search over the slots dominated the reading.
struct SlotIndex {
    std::unordered_map<std::string, int> texts, facts;
    // emplace keeps the first slot when two slots share a name, which is the same slot text_slot's
    // search would find.
    explicit SlotIndex(const RuleVocabulary& v) {
        for (size_t k = 0; k < v.texts.size(); ++k) texts.emplace(v.texts[k], int(k));
        for (size_t k = 0; k < v.facts.size(); ++k) facts.emplace(v.facts[k], int(k));
    }
    static int find(const std::unordered_map<std::string, int>& m, const std::string& name) {
        const auto it = m.find(name);
        return it == m.end() ? -1 : it->second;
    }
};

// A cursor over one field of one family member.
class Reader {
public:
    // The reader holds only references. The text, binding, vocabulary and index must outlive it,
    // which read_field guarantees by keeping it local.
    Reader(const std::string& text, const Binding& binding, const RuleVocabulary& vocab, const SlotIndex& index)
        : s_(text), binding_(binding), vocab_(vocab), index_(index) {}

    void skip() {
        while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t')) ++pos_;
    }
    bool at_end() {
        skip();
        return pos_ >= s_.size();
    }
    // Skips blanks, then consumes lit only when it stands exactly at the cursor. On a mismatch the
    // cursor stays just past the blanks.
    bool accept(const std::string& lit) {
        skip();
        if (s_.compare(pos_, lit.size(), lit) != 0) return false;
        pos_ += lit.size();
        return true;
    }
    void expect(const std::string& lit) {
        if (!accept(lit)) fail("expected \"" + lit + "\"");
    }
    [[noreturn]] void fail(const std::string& what) const {
        throw ParseError(what + " at \"" + s_.substr(pos_, 24) + "\"");
    }
    // Matches w only as a whole word, because the next byte must not be a letter: "W" is not found
    // in "When". The cursor stays where it is, past any blanks.
    bool peek_word(const std::string& w) {
        skip();
        if (s_.compare(pos_, w.size(), w) != 0) return false;
        const size_t after = pos_ + w.size();
        return after >= s_.size() || !std::isalpha(static_cast<unsigned char>(s_[after]));
    }

    // A term's name after binding: "X◎", "p○'", "P", "new∧", "T(X○,y●')", "X".
    std::string term_name() {
        // The word is the run of ASCII letters at the cursor. The multi-byte marks that may follow
        // are not letters, so they end the word.
        skip();
        size_t end = pos_;
        while (end < s_.size() && std::isalpha(static_cast<unsigned char>(s_[end]))) ++end;
        std::string word = s_.substr(pos_, end - pos_);
        if (word.empty()) fail("expected a term");
        pos_ = end;
        // T( a , b ) nests two terms. A ' right after the closing parenthesis names the far end of
        // that third entry.
        if (word == "T" && accept("(")) {
            const std::string a = term_name();
            expect(",");
            const std::string b = term_name();
            expect(")");
            std::string name = "T(" + a + "," + b + ")";
            if (pos_ < s_.size() && s_[pos_] == '\'') {  // the far end of a third entry
                name += "'";
                ++pos_;
            }
            return name;
        }
        // The base is "new" or a single letter. Anything after it must be one bound mark variable:
        // "Xs" with s bound to ◎ reads as "X◎", and "Xs̄" reads as X with the other outer mark.
        const size_t base_len = word.rfind("new", 0) == 0 ? 3 : 1;
        std::string name = word.substr(0, base_len);
        const std::string rest = word.substr(base_len);
        // A tail of two or more letters, such as "Xst", is refused.
        if (rest.size() > 1) fail("unknown term " + word);
        if (rest.size() == 1) {
            const auto bound = binding_.find(rest[0]);
            if (bound == binding_.end()) fail(std::string("mark variable ") + rest + " is not bound");
            name += accept(kBar) ? other_outer(bound->second) : bound->second;
        } else {
            namespace mk = terminal_mark;
            // Without a variable, a literal mark may follow. When none does, the base stands
            // alone, as "X" or "P" do.
            for (std::string_view mark : {mk::kMiddle, mk::kOuterFirst, mk::kOuterSecond, mk::kUp, mk::kDown})
                if (s_.compare(pos_, mark.size(), mark) == 0) {
                    name += mark;
                    pos_ += mark.size();
                    break;
                }
        }
        // A trailing ' marks a far end, as in "xs'".
        if (pos_ < s_.size() && s_[pos_] == '\'') {
            name += "'";
            ++pos_;
        }
        return name;
    }
    // With `far`, a text the routine defines only without its far-end mark is read as that text,
    // its far end taken when the condition is tested (T(a,b)' = c).
    int term(bool* far = nullptr) {
        // Example: "T(X○,y●')'" is not a slot but "T(X○,y●')" is. When far is given, the slot
        // becomes that entry and *far is set to true.
        const std::string name = term_name();
        int slot = SlotIndex::find(index_.texts, name);
        if (slot < 0 && far && name.back() == '\'') {
            slot = SlotIndex::find(index_.texts, name.substr(0, name.size() - 1));
            *far = slot >= 0;
        }
        // An unknown name fails the whole row. Without far, a trailing ' is never stripped.
        if (slot < 0) throw ParseError(name + " is not a text the routine defines");
        return slot;
    }

    RuleAtom atom() {
        RuleAtom a;
        // N∋ is the letter N followed at once by ∋. peek_word accepts "N" there because ∋'s first
        // byte is not an ASCII letter.
        if (peek_word("N") && s_.compare(pos_ + 1, std::string("∋").size(), "∋") == 0) {
            pos_ += 1 + std::string("∋").size();
            // Only a vocabulary that sets node_tests allows node tests.
            if (!vocab_.node_tests) fail("N∋ is not a fact of this group");
            a.kind = RuleAtom::NodeHolds;
            a.a = term();
            return a;
        }
        a.negated = accept("¬");
        // ¬ may only stand before a bracketed fact.
        if (a.negated && s_.compare(pos_, 1, "[") != 0) fail("¬ stands only before a fact");
        if (accept("[")) {
            a.kind = RuleAtom::Fact;
            a.left = term();
            if (accept("~")) a.joint = '~';
            else if (accept("=")) a.joint = '=';
            else fail("expected ~ or =");
            a.right = term();
            expect("]");
            // A fact is found by the name built from its two slots' vocabulary names and its
            // joint. That name must match the name the vocabulary gave the fact, in the same
            // order.
            const std::string name = "[" + vocab_.texts[a.left] + a.joint + vocab_.texts[a.right] + "]";
            a.a = SlotIndex::find(index_.facts, name);
            if (a.a < 0) throw ParseError(name + " is not a fact the routine defines");
            return a;
        }
        // Otherwise the atom is a presence or equality test, and only its left term may be a far
        // end read through its unmarked slot.
        const int left = term(&a.far);
        if (accept("≠")) {
            if (a.far) fail("≠ ∅ tests a text, not a far end");
            expect("∅");
            a.kind = RuleAtom::Present;
            a.a = left;
            // ≠ ∅ is allowed only on a slot whose needs entry is the slot itself: a partner or a
            // third entry.
            if (vocab_.needs[left] != left) throw ParseError(vocab_.texts[left] + " ≠ ∅ tests no partner");
            return a;
        }
        expect("=");
        a.kind = RuleAtom::Equal;
        a.a = left;
        a.b = term();
        return a;
    }
    // Parentheses only group atoms of one conjunction. Their atoms are spliced in, so a ∨ inside
    // them fails at the closing parenthesis.
    RuleConjunction conjunction() {
        RuleConjunction c;
        do {
            if (accept("(")) {
                RuleConjunction inner = conjunction();
                expect(")");
                c.insert(c.end(), inner.begin(), inner.end());
            } else {
                c.push_back(atom());
            }
        } while (accept("∧"));
        return c;
    }
    // A condition is one or more conjunctions joined by ∨, so ∧ binds tighter than ∨.
    RuleCondition condition() {
        RuleCondition c;
        do c.push_back(conjunction());
        while (accept("∨"));
        return c;
    }

    // ["左", "右"], or o(s) for an element whose orientation follows a mark variable.
    std::vector<std::string> orientation_list() {
        // Each entry is a quoted literal or o(s). check_row later checks the count against the
        // vocabulary's orientation_count.
        std::vector<std::string> out;
        expect("[");
        do {
            if (accept("\"左\"")) out.push_back("左");
            else if (accept("\"右\"")) out.push_back("右");
            else if (accept("o(")) out.push_back(orientation_of_variable());
            else fail("expected \"左\", \"右\" or o(s)");
        } while (accept(","));
        expect("]");
        return out;
    }
    // o(s): "左" when the variable is bound to ○, "右" when to ●.
    std::string orientation_of_variable() {
        // The variable is the single character after "o(". Example: o(t) with t bound to ● gives
        // 右.
        const auto bound = pos_ < s_.size() ? binding_.find(s_[pos_]) : binding_.end();
        if (bound == binding_.end()) fail("o( ) needs a bound mark variable");
        ++pos_;
        expect(")");
        if (bound->second == terminal_mark::kMiddle) fail("o( ) needs an outer mark");
        return bound->second == terminal_mark::kOuterFirst ? "左" : "右";
    }
    RuleOrientation orientation() {
        RuleOrientation o;
        o.first = orientation_list();
        // An optional "when COND, else LIST" gives the list used when COND fails. Both keywords
        // are skipped by their four-byte length.
        if (peek_word("when")) {
            pos_ += 4;
            o.when = condition();
            expect(",");
            if (!peek_word("else")) fail("expected else");
            pos_ += 4;
            o.otherwise = orientation_list();
        }
        return o;
    }

    std::vector<int> members() {
        std::vector<int> out;
        expect("[");
        do out.push_back(term());
        while (accept(","));
        expect("]");
        return out;
    }

    // A number is a run of digits and dots parsed by strtod, so "1.2.3" reads as 1.2. written
    // keeps the text exactly as it appeared.
    RuleSize size_term() {
        RuleSize t;
        skip();
        if (pos_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '.')) {
            size_t end = pos_;
            while (end < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[end])) || s_[end] == '.')) ++end;
            t.kind = RuleSize::Number;
            t.written = s_.substr(pos_, end - pos_);
            t.number = std::strtod(t.written.c_str(), nullptr);
            pos_ = end;
            return t;
        }
        if (peek_word("max")) {
            pos_ += 3;
            expect("(");
            t.kind = RuleSize::Max;
            do t.args.push_back(size_sum());
            while (accept(","));
            expect(")");
            // size_of's five-place array depends on this bound.
            if (t.args.size() < 2 || t.args.size() > 5) fail("max takes two to five values");
            return t;
        }
        // W and H are single letters, so ++pos_ steps over just the letter peek_word found.
        if (peek_word("W")) t.kind = RuleSize::Width;
        else if (peek_word("H")) t.kind = RuleSize::Height;
        else fail("expected a number, W( ), H( ) or max( )");
        ++pos_;
        expect("(");
        t.slot = term();
        expect(")");
        return t;
    }
    // A sum of one term is returned as that term itself, so every Sum node has at least two
    // arguments.
    RuleSize size_sum() {
        RuleSize sum;
        sum.kind = RuleSize::Sum;
        do sum.args.push_back(size_term());
        while (accept("+"));
        if (sum.args.size() == 1) return sum.args.front();
        return sum;
    }

    std::vector<std::vector<RuleRename>> passes() {
        std::vector<std::vector<RuleRename>> out;
        do {
            // Passes must be numbered 1, 2, … in order. The digit check refuses "pass 12" where
            // "pass 1" is expected.
            const std::string numbered = "pass " + std::to_string(out.size() + 1);
            if (!accept(numbered) || (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_]))))
                fail("expected " + numbered);
            expect("{");
            std::vector<RuleRename> pass;
            do {
                RuleRename r;
                r.from = term();
                expect("→");
                // With → ∅, no target is read and r.to keeps its initial value. check_row and
                // apply_rule_row treat only a non-negative to as a target.
                if (!accept("∅")) r.to = term();
                pass.push_back(r);
            } while (accept(","));
            expect("}");
            if (pass.size() > 5) fail("a pass renames at most five texts");
            out.push_back(pass);
        } while (accept(";"));
        return out;
    }

private:
    const std::string& s_;
    const Binding& binding_;
    const RuleVocabulary& vocab_;
    const SlotIndex& index_;
    size_t pos_ = 0;
};

template <typename F>
auto read_field(const std::string& text, const Binding& b, const RuleVocabulary& v, const SlotIndex& index, F f) {
    // Each field gets its own Reader and must be read to its end. Leftover text fails the row.
    Reader r(text, b, v, index);
    auto value = f(r);
    if (!r.at_end()) r.fail("unexpected text");
    return value;
}

// The text slots a size reads.
void size_slots(const RuleSize& s, std::vector<int>& out) {
    // Recurses through max and sum arguments to collect every slot read by W( ) or H( ).
    if (s.kind == RuleSize::Width || s.kind == RuleSize::Height) out.push_back(s.slot);
    for (const RuleSize& a : s.args) size_slots(a, out);
}

// A slot counts as a far end when its vocabulary name ends in ', as "x○'" does.
bool is_far_end(const RuleVocabulary& v, int slot) {
    return !v.texts[slot].empty() && v.texts[slot].back() == '\'';
}

// Partners each conjunction assures: tested for existence, or through a fact on a far end
// (the far end of a missing partner is a text no node holds).
std::set<int> assured_partners(const RuleConjunction& c, const RuleVocabulary& v) {
    // Starts from the partners the vocabulary always assures.
    std::set<int> out(v.assured.begin(), v.assured.end());
    auto through = [&](int slot) {
        // A far-end slot named in a node test or a fact counts as assuring the partner it needs.
        if (slot >= 0 && v.needs[slot] >= 0 && is_far_end(v, slot)) out.insert(v.needs[slot]);
    };
    for (const RuleAtom& a : c) {
        switch (a.kind) {
        case RuleAtom::Present:
            // A presence test assures the tested slot's partner and whatever that slot implies.
            // Example: a third entry beside x○' also assures x○.
            out.insert(v.needs[a.a]);
            if (size_t(a.a) < v.implies.size()) out.insert(v.implies[a.a].begin(), v.implies[a.a].end());
            break;
        case RuleAtom::NodeHolds: through(a.a); break;
        case RuleAtom::Fact: through(a.left); through(a.right); break;
        case RuleAtom::Equal:
            // An equality assures partners only when one of its sides is a far end, and then it
            // assures the partners of both sides.
            if (is_far_end(v, a.a) || is_far_end(v, a.b)) {
                if (v.needs[a.a] >= 0) out.insert(v.needs[a.a]);
                if (v.needs[a.b] >= 0) out.insert(v.needs[a.b]);
            }
            break;
        }
    }
    return out;
}

void check_row(const RuleRow& row, const RuleVocabulary& v) {
    auto name = [&](int slot) { return v.texts[slot]; };
    // One code point: a lead byte and its continuation bytes.
    int points = 0;
    // Counts UTF-8 lead bytes. Continuation bytes have top bits 10, so a three-byte character
    // counts once.
    for (unsigned char ch : row.code) points += (ch & 0xC0) != 0x80;
    if (points != 1) throw ParseError("the code must be one character, not \"" + row.code + "\"");
    for (const auto* list : {&row.orientation.first, &row.orientation.otherwise})
        if (!list->empty() && int(list->size()) != v.orientation_count)
            throw ParseError("orientations need " + std::to_string(v.orientation_count) + " texts");
    if (row.members.empty() || row.members.size() > 7) throw ParseError("one to seven members");
    // Each end of the new element renamed to exactly once.
    std::map<std::string, int> ends;
    // Every rename target must be a new end, and each target is counted. The counts must then
    // match exactly one of the two allowed sets of ends.
    for (const auto& pass : row.passes)
        for (const RuleRename& r : pass)
            if (r.to >= 0) {
                if (name(r.to).rfind("new", 0) != 0) throw ParseError("renames only to new ends, not " + name(r.to));
                ++ends[name(r.to)];
            }
    const bool two = ends == std::map<std::string, int>{{"new∧", 1}, {"new∨", 1}};
    const bool three = ends == std::map<std::string, int>{{"new○", 1}, {"new◎", 1}, {"new●", 1}};
    if (!two && !three) throw ParseError("needs one new∧ and one new∨ (or new○, new◎, new● once each)");
    // Every partner a member, size or rename reads is assured by every alternative.
    std::vector<int> used = row.members;
    size_slots(row.width, used);
    size_slots(row.height, used);
    for (const auto& pass : row.passes)
        for (const RuleRename& r : pass) used.push_back(r.from);
    // The check runs per alternative. Any one conjunction may be the one that matched, so every
    // slot the row uses must be assured by each of them.
    for (const RuleConjunction& c : row.condition) {
        const std::set<int> sure = assured_partners(c, v);
        for (int slot : used)
            if (v.needs[slot] >= 0 && !sure.count(v.needs[slot]))
                throw ParseError(name(slot) + " is used but the condition does not assure " + name(v.needs[slot]));
    }
}

struct Family {
    // numbers and bindings run in parallel, one entry per member. swaps stays empty unless the
    // family is a swap family.
    std::vector<int> numbers;
    std::vector<Binding> bindings;
    // A swap family: per member, whether X's and Y's sides have ○ and ● exchanged.
    std::vector<std::array<bool, 2>> swaps;
};

// "swap 左左,左右,右左,右右": the orientation pairs of the members, X's first; a side written 右 has
// ○ and ● exchanged in its terms.
void read_swaps(const std::string& list, Family& f) {
    for (const std::string& pair : split(list, ",")) {
        std::array<bool, 2> swap{};
        size_t at = 0;
        // Reads two orientation characters, X's first and then Y's. Each step advances by the byte
        // length of 左, which 右 shares in UTF-8.
        for (bool& side : swap) {
            if (pair.compare(at, std::string("左").size(), "左") == 0) side = false;
            else if (pair.compare(at, std::string("右").size(), "右") == 0) side = true;
            else throw ParseError("an orientation pair is two of 左 and 右, not \"" + pair + "\"");
            at += std::string("左").size();
        }
        if (at != pair.size()) throw ParseError("an orientation pair is two of 左 and 右, not \"" + pair + "\"");
        f.swaps.push_back(swap);
    }
    // Each swap member gets an empty binding, replacing the single starting one. Swaps, not
    // variables, tell the members apart.
    f.bindings.assign(f.swaps.size(), Binding{});
}

// The text with ○ and ● exchanged in the terms of the swapped sides: X○ X● x○ x● (with far ends)
// on X's side, Y○ Y● y○ y● on Y's; ◎ terms and new ends never change.
std::string exchange_terms(const std::string& text, const std::array<bool, 2>& swap) {
    const std::string_view white = terminal_mark::kOuterFirst, black = terminal_mark::kOuterSecond;
    std::string out;
    for (size_t k = 0; k < text.size();) {
        const char c = text[k];
        const int side = (c == 'X' || c == 'x') ? 0 : (c == 'Y' || c == 'y') ? 1 : -1;
        // A term starts at X, x, Y or y when no letter precedes it, so the x in "max" is left
        // alone.
        const bool term = side >= 0 && (k == 0 || !std::isalpha(static_cast<unsigned char>(text[k - 1])));
        out += c;
        ++k;
        // On a swapped side, a ○ right after the letter becomes ● and a ● becomes ○. ◎ and
        // everything else pass through unchanged.
        if (!term || !swap[side]) continue;
        if (text.compare(k, white.size(), white) == 0) {
            out += black;
            k += white.size();
        } else if (text.compare(k, black.size(), black) == 0) {
            out += white;
            k += black.size();
        }
    }
    return out;
}

Family read_family(const std::string& numbers_field, const std::string& family_field) {
    Family f;
    for (const std::string& n : split(numbers_field, ",")) {
        char* end = nullptr;
        // Example: "3, 378-381" gives 3, 378, 379, 380, 381. Zero, a descending range or trailing
        // text fails.
        const long v = std::strtol(n.c_str(), &end, 10);
        long last = v;
        if (*end == '-') last = std::strtol(end + 1, &end, 10);  // "378-381": a run of numbers
        if (n.empty() || *end != '\0' || v <= 0 || last < v) throw ParseError("bad rule number \"" + n + "\"");
        for (long k = v; k <= last; ++k) f.numbers.push_back(int(k));
    }
    // Starts with one empty binding. Each s=… or t=… multiplies the bindings by its marks, with
    // earlier variables varying slowest: "s=○,● t=◎,○" gives (○,◎), (○,○), (●,◎), (●,○).
    f.bindings.push_back({});
    if (family_field.rfind("swap ", 0) == 0) {
        read_swaps(trim(family_field.substr(5)), f);
    } else if (!family_field.empty()) {
        std::istringstream in(family_field);
        std::string part;
        while (in >> part) {
            const size_t eq = part.find('=');
            if (eq != 1 || (part[0] != 's' && part[0] != 't'))
                throw ParseError("family variables are s=… and t=…, not " + part);
            std::vector<Binding> next;
            for (const Binding& b : f.bindings)
                for (const std::string& mark : split(part.substr(2), ",")) {
                    if (!is_three_terminal_mark(mark)) throw ParseError("not a mark: " + mark);
                    Binding nb = b;
                    nb[part[0]] = mark;
                    next.push_back(nb);
                }
            f.bindings = next;
        }
    }
    // Each member needs its own number, so an empty family field takes exactly one number.
    if (f.numbers.size() != f.bindings.size())
        throw ParseError(std::to_string(f.numbers.size()) + " numbers for " +
                         std::to_string(f.bindings.size()) + " family members");
    return f;
}

// The text of a field for member k. A field gives one text for every member, or one per member
// split by " / ", where "〃" stands for the first. In a swap family the first text is the 左左
// form, exchanged for each member that takes it; a member's own text stands as written. The code
// and the orientations hold no terms, so they are never exchanged (`terms` false).
std::string member_field(const std::string& field, size_t k, const Family& f, bool terms = true) {
    std::string text = field;
    if (field.find('/') != std::string::npos) {  // the common case, without a split
        const std::vector<std::string> parts = split(field, " / ");
        if (parts.size() != 1 && parts.size() != f.numbers.size())
            throw ParseError("a field gives " + std::to_string(parts.size()) + " alternatives for " +
                             std::to_string(f.numbers.size()) + " family members");
        // A member's own text is returned as written, without the swap exchange. 〃, or one text
        // shared by all members, falls through to the first text.
        if (parts.size() > 1 && parts[k] != "〃") return parts[k];
        text = parts[0];
    }
    // Example: for swap member 右左, "X○ = y●'" becomes "X● = y●'", since only X's side is
    // exchanged.
    return f.swaps.empty() || !terms ? text : exchange_terms(text, f.swaps[k]);
}

// Passes named once ("pass NAME = {…}") and written by name in rows ("pass 1 NAME").
using NamedPasses = std::map<std::string, std::string>;

bool is_pass_name(const std::string& name) {
    // A name starts with an ASCII letter and holds only letters and digits, so it never begins
    // with a brace or a digit.
    return !name.empty() && std::isalpha(static_cast<unsigned char>(name[0])) &&
           std::all_of(name.begin(), name.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

void name_pass(const std::string& line, NamedPasses& named) {
    const size_t eq = line.find(" = ");
    // The name is the text between "pass " and " = ". A line without " = " is refused just below.
    const std::string name = trim(line.substr(5, eq == std::string::npos ? std::string::npos : eq - 5));
    if (eq == std::string::npos || !is_pass_name(name)) throw ParseError("a named pass reads pass NAME = {…}");
    const std::string text = trim(line.substr(eq + 3));
    // The body must be one brace pair: it opens with { and its first } is its last character, so
    // "{a} {b}" is refused.
    if (text.size() < 2 || text.front() != '{' || text.find('}') != text.size() - 1)
        throw ParseError("pass " + name + " names one pass in braces");
    // A name can be defined only once. Named passes are read in every section, including sections
    // not being parsed, and apply to all rows after them.
    if (!named.emplace(name, text).second) throw ParseError("pass " + name + " is named twice");
}

// The rewrite field with every "pass k NAME" written out as "pass k {…}".
std::string written_out(const std::string& field, const NamedPasses& named) {
    const std::string pass = "pass ";
    std::string out;
    size_t from = 0;
    // Example: "pass 1 KEEP; pass 2 {…}" copies "pass 1 ", replaces KEEP with its braced text,
    // then copies "; pass 2 " and leaves the braced pass as written.
    for (size_t at; (at = field.find(pass, from)) != std::string::npos;) {
        size_t k = at + pass.size();
        while (k < field.size() && (std::isdigit(static_cast<unsigned char>(field[k])) || field[k] == ' ')) ++k;
        out += field.substr(from, k - from);
        from = k;
        if (k < field.size() && field[k] == '{') continue;
        while (from < field.size() && std::isalnum(static_cast<unsigned char>(field[from]))) ++from;
        const auto it = named.find(field.substr(k, from - k));
        if (it == named.end()) throw ParseError("no pass is named \"" + field.substr(k, from - k) + "\"");
        out += it->second;
    }
    return out + field.substr(from);
}

// The code stands in quotes, so that a look-alike of a letter reads as the character it is.
std::string quoted_code(const std::string& field) {
    // The quotes are stripped, and at least one byte must stand between them.
    if (field.size() < 3 || field.front() != '"' || field.back() != '"')
        throw ParseError("the code stands in quotes, not " + field);
    return field.substr(1, field.size() - 2);
}

// The first line of each section's rows names the columns.
const char* const kColumns[] = {"numbers", "code", "family", "if", "orient", "members", "W", "H", "rewrite"};

std::string joined_columns() {
    std::string out;
    for (const char* c : kColumns) out += (out.empty() ? "" : " | ") + std::string(c);
    return out;
}

// One table line: a row with its continuation lines joined to it.
struct TableLine {
    int number = 0;
    std::string text;
};

// The lines that carry something, a row continued on the lines below it that begin with "|" (its
// next field) or "/" (a field's next member text) joined into one.
std::vector<TableLine> table_lines(const std::string& text, std::vector<std::string>& errors) {
    std::vector<TableLine> out;
    std::istringstream in(text);
    std::string raw;
    bool row_open = false;
    // Lines are numbered from 1 for error messages.
    for (int number = 1; std::getline(in, raw); ++number) {
        const std::string line = trim(raw);
        if (!line.empty() && (line[0] == '|' || line[0] == '/')) {
            if (row_open) out.back().text += " " + line;
            else errors.push_back("line " + std::to_string(number) + ": a line that begins with | or / continues the row above it");
            continue;
        }
        // Only a line that starts with a digit opens a row that | or / lines may continue. A
        // header, section, pass, comment or blank line closes it.
        row_open = !line.empty() && std::isdigit(static_cast<unsigned char>(line[0]));
        // Blank lines and # comments are dropped. Every other line goes on, whether it is a row or
        // not.
        if (!line.empty() && line[0] != '#') out.push_back({number, line});
    }
    return out;
}

// The rule of family member k of a row, read against its routine's vocabulary.
RuleRow read_member(const std::vector<std::string>& f, const std::string& rewrite, const Family& family, size_t k,
                    const RuleVocabulary& v, const SlotIndex& index) {
    const Binding& b = family.bindings[k];
    RuleRow row;
    row.number = family.numbers[k];
    row.code = quoted_code(member_field(f[1], k, family, false));
    row.condition = read_field(member_field(f[3], k, family), b, v, index, [](Reader& r) { return r.condition(); });
    row.orientation = read_field(member_field(f[4], k, family, false), b, v, index, [](Reader& r) { return r.orientation(); });
    if (!family.swaps.empty()) {
        // A swap row must be written in its 左左 form with no when clause. Each member's
        // orientations are then set from its swap pair, with 右 on each swapped side.
        if (row.orientation.first != std::vector<std::string>{"左", "左"} || !row.orientation.when.empty())
            throw ParseError("a swap family is written in its 左左 form");
        for (int side = 0; side < 2; ++side) row.orientation.first[side] = family.swaps[k][side] ? "右" : "左";
    }
    row.members = read_field(member_field(f[5], k, family), b, v, index, [](Reader& r) { return r.members(); });
    row.width = read_field(member_field(f[6], k, family), b, v, index, [](Reader& r) { return r.size_sum(); });
    row.height = read_field(member_field(f[7], k, family), b, v, index, [](Reader& r) { return r.size_sum(); });
    row.passes = read_field(member_field(rewrite, k, family), b, v, index, [](Reader& r) { return r.passes(); });
    // between takes the left slot of the first equality in the first conjunction, and is left
    // untouched when there is none. apply_rule_row builds E∧ and E∨ from it.
    for (const RuleAtom& a : row.condition.front())
        if (a.kind == RuleAtom::Equal) {
            row.between = a.a;
            break;
        }
    check_row(row, v);
    row.text = print_rule_row(row, v);
    return row;
}

}  // namespace

// Reads the whole text but keeps rows only from the named section. Errors are collected per line,
// or per family member, instead of stopping the read.
RuleTable parse_rule_table(const std::string& text, const std::string& section,
                           const RuleVocabularyOf& vocabulary_of, bool complete) {
    RuleTable table;
    std::vector<RuleRow> rows;
    bool inside = false, headed = false;
    int last_first_number = 0;
    // One SlotIndex per vocabulary, built the first time that vocabulary is used and reused for
    // all its rows.
    std::map<const RuleVocabulary*, SlotIndex> indexes;  // the vocabularies live through the call
    NamedPasses named;
    for (const auto& [line_no, line] : table_lines(text, table.errors)) {
        const std::string where = "line " + std::to_string(line_no);
        if (line.rfind("section ", 0) == 0) {
            // Each section line turns inside on or off and requires a fresh column header.
            inside = trim(line.substr(8)) == section;
            headed = false;
            continue;
        }
        try {
            if (line.rfind("pass ", 0) == 0) {
                name_pass(line, named);
                continue;
            }
            if (!inside) continue;
            const std::vector<std::string> f = split(line, "|");
            if (!headed) {
                if (f != std::vector<std::string>(std::begin(kColumns), std::end(kColumns)))
                    throw ParseError("a section's rows start with the column header " + joined_columns());
                headed = true;
                continue;
            }
            if (f.size() != 9) throw ParseError("a row has 9 fields, this one " + std::to_string(f.size()));
            const Family family = read_family(f[0], f[2]);
            const std::string rewrite = written_out(f[8], named);
            // Rows must rise by their first number. Numbers within a family may come in any order,
            // because all rows are sorted later.
            if (family.numbers.front() <= last_first_number) throw ParseError("rows out of order");
            last_first_number = family.numbers.front();
            for (size_t k = 0; k < family.numbers.size(); ++k) {
                try {
                    const RuleVocabulary* v = vocabulary_of(family.numbers[k]);
                    if (!v) throw ParseError("the routine has no rule of this number");
                    // A failed member is reported and skipped, and the other members of its family
                    // are still read.
                    rows.push_back(read_member(f, rewrite, family, k, *v, indexes.try_emplace(v, *v).first->second));
                    rows.back().line = line_no;
                } catch (const ParseError& e) {
                    table.errors.push_back(where + ", rule " + std::to_string(family.numbers[k]) + ": " + e.what());
                }
            }
        } catch (const ParseError& e) {
            table.errors.push_back(where + ": " + e.what());
        }
    }
    // After sorting, rule k + 1 must sit at index k. Example: numbers 1, 2, 2, 4 give 2 at index
    // 2, which is reported as given twice, and the check stops at that first fault.
    std::sort(rows.begin(), rows.end(), [](const RuleRow& a, const RuleRow& b) { return a.number < b.number; });
    for (size_t k = 0; k < rows.size(); ++k)
        if (rows[k].number != int(k) + 1) {
            table.errors.push_back("rule " + std::to_string(k + 1) + ": " +
                                   (rows[k].number == int(k) ? "given twice" : "missing"));
            break;
        }
    // With complete set, numbers past the last row are offered to vocabulary_of. The first one it
    // accepts is reported missing, and the loop then stops because the error list is no longer
    // empty.
    for (int n = int(rows.size()) + 1; complete && table.errors.empty() && vocabulary_of(n); ++n) {
        table.errors.push_back("rule " + std::to_string(n) + ": missing");
    }
    // Any error leaves the rows empty, so the table never holds only part of the rules.
    if (table.errors.empty()) table.rows = std::move(rows);
    return table;
}
