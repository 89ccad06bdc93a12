// Reads the template table: blocks of "code …" … "end", one statement a line (the table's header
// explains the notation). A block with an error is reported with its code and line and left out.
#include <algorithm>
#include <sstream>

#include "diagram/templates/template_table.h"
#include "diagram/templates/template_transform.h"
#include "model/names/one_based.h"
#include "model/names/terminal_name.h"

namespace {

// Trims only spaces, tabs and carriage returns. A line of nothing else becomes empty.
std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// A keyword matches only as a whole word: "size" matches "size 2, 3" and a bare "size", but not
// "sizes".
bool starts_with_word(const std::string& s, const std::string& word) {
    return s.compare(0, word.size(), word) == 0 && (s.size() == word.size() || s[word.size()] == ' ');
}

// Accepts M or m followed by one or two digits, so M1 to M99. "M", "M100" and any other text give
// 0.
int member_of(const std::string& name) {
    if (name.size() < 2 || name.size() > 3 || (name[0] != 'M' && name[0] != 'm')) return 0;
    for (size_t i = 1; i < name.size(); ++i)
        if (name[i] < '0' || name[i] > '9') return 0;
    return std::stoi(name.substr(1));
}

// Fills one TableTemplate from the statements of one block. It keeps the name scope of that block
// and remembers which list, if any, is open.
class BlockParser {
public:
    BlockParser(TableTemplate& t, const TemplateTable& earlier) : t_(t), earlier_(earlier) {}

    // Header statements (members, ends, size, select, free, crossing) may come in any order, even
    // before members. Every other line needs members first, because member references are checked
    // against member_count. Any line that is not a keyword becomes an item, added to the open list
    // or, before any list exists, to the opening.
    void statement(const std::string& text) {
        if (starts_with_word(text, "members")) return members(text.substr(7));
        if (starts_with_word(text, "ends")) {
            t_.ends = trim(text.substr(4));
            if (t_.ends != "two" && t_.ends != "one" && t_.ends != "three")
                throw TemplateSyntaxError("ends is two, one or three");
            return;
        }
        if (starts_with_word(text, "size")) return size(text.substr(4));
        if (starts_with_word(text, "select")) return select(trim(text.substr(6)));
        if (starts_with_word(text, "free")) {
            std::istringstream in(text.substr(4));
            for (std::string lead; in >> lead;) t_.free_leads.push_back(lead);
            return;
        }
        if (text == "crossing") { t_.crossing = true; return; }
        if (t_.member_count == 0) throw TemplateSyntaxError("members come first");
        if (starts_with_word(text, "let")) return let(text.substr(3));
        if (starts_with_word(text, "cond")) return cond(text.substr(4));
        if (starts_with_word(text, "list")) return list(trim(text.substr(4)));
        // Once a derived list has been made, current_ is −1 while lists exist, so a plain item has
        // no place to go until a new list is opened.
        if (current_ < 0 && !t_.lists.empty()) throw TemplateSyntaxError("items after a derived list need a list of their own");
        TemplateItem item = parse_item(text);
        (current_ >= 0 ? t_.lists[current_].items : t_.opening).push_back(std::move(item));
    }

    // Checks the block as a whole at "end": members, ends and size must be given, and a template
    // that tests its mark or lead needs at least one list.
    void finish() {
        if (t_.member_count == 0) throw TemplateSyntaxError("the block names no members");
        if (t_.ends.empty()) throw TemplateSyntaxError("the block says nothing of its ends");
        if (!t_.natural_width) throw TemplateSyntaxError("the block gives no natural size");
        if (t_.select != TableTemplate::NoTest && t_.lists.empty())
            throw TemplateSyntaxError("a template that tests its mark or lead has lists");
        // Expressions read builtin slots, this block's values, or those of a block a list came from.
        int m = std::max(scope_.next_slot, borrowed_slots_) - 1;
        // next_slot is one past the last let's slot. For example, three lets take slots 41, 42 and
        // 43, leaving next_slot at 44 and giving a slot_count of 44. A borrowed block of 50 slots
        // raises it to 50.
        t_.slot_count = std::max(tslot::first_let, m + 1);
    }

private:
    // Each member must be the next Mk in order, and a trailing * marks it three-terminal. For
    // example, "M1 M2* M3" gives the pattern false, true, false. A second members line continues
    // the numbering.
    void members(const std::string& rest) {
        std::istringstream in(rest);
        for (std::string m; in >> m;) {
            bool three = !m.empty() && m.back() == '*';
            if (three) m.pop_back();
            if (member_of(m) != t_.member_count + 1) throw TemplateSyntaxError("members are listed M1, M2, … in order");
            t_.three_terminal.push_back(three);
            ++t_.member_count;
        }
        if (t_.member_count > tslot::kMaxMembers) throw TemplateSyntaxError("too many members");
    }

    // The size is parsed with an empty scope, so it may use builtins and member sizes but never
    // this block's lets.
    void size(const std::string& rest) {
        TokenStream ts(tokenize_template_text(rest));
        NameScope bare;
        t_.natural_width = parse_template_expr(ts, bare);
        ts.expect(",");
        t_.natural_height = parse_template_expr(ts, bare);
        if (!ts.at_end()) throw TemplateSyntaxError("size is: width, height");
    }

    void select(const std::string& what) {
        if (what == "mark") t_.select = TableTemplate::ByMark;
        else if (what == "lead orient") t_.select = TableTemplate::ByLeadAndOrientation;
        else if (what == "none") t_.select = TableTemplate::NoTest;
        else throw TemplateSyntaxError("select is mark, lead orient or none");
    }

    // The value is parsed before the name is registered, so a let cannot read itself. A repeated
    // name gets a fresh slot and shadows the old one for later lines. A let goes to the open list,
    // or before any list to block_lets.
    void let(const std::string& rest) {
        TokenStream ts(tokenize_template_text(rest));
        Token name = ts.next();
        if (name.kind != Token::Name) throw TemplateSyntaxError("let NAME = value");
        ts.expect("=");
        Expr value = parse_template_expr(ts, scope_);
        if (!ts.at_end()) throw TemplateSyntaxError("unexpected \"" + ts.peek().text + "\" after the value");
        if (current_ < 0 && !t_.lists.empty()) throw TemplateSyntaxError("the block's values come before its lists");
        int slot = scope_.next_slot++;
        scope_.lets.push_back({name.text, slot});
        (current_ >= 0 ? t_.lists[current_].lets : t_.block_lets).push_back({slot, value});
    }

    // Named conditions take no slot. The parsed tree is stored and reused wherever the name
    // appears.
    void cond(const std::string& rest) {
        TokenStream ts(tokenize_template_text(rest));
        Token name = ts.next();
        if (name.kind != Token::Name) throw TemplateSyntaxError("cond NAME = condition");
        ts.expect("=");
        Cond c = parse_template_cond(ts, scope_);
        if (!ts.at_end()) throw TemplateSyntaxError("unexpected \"" + ts.peek().text + "\" after the condition");
        scope_.conds.push_back({name.text, c});
    }

    // "other" is valid only for a template that tests something. ByMark accepts any end mark, and
    // ByLeadAndOrientation accepts exactly the four lead and side pairs.
    bool valid_key(const TableTemplate& t, const std::string& key) const {
        if (key == "other") return t.select != TableTemplate::NoTest;
        if (t.select == TableTemplate::ByMark) return is_end_mark(key);
        if (t.select == TableTemplate::ByLeadAndOrientation)
            return key == "0 左" || key == "0 右" || key == "1 左" || key == "1 右";
        return false;
    }

    // "list KEY" opens a list that the following lines fill. "list KEY = transform(…)" makes a
    // finished derived list and sets current_ to −1, so no items may follow it. A key given twice
    // is rejected.
    void list(const std::string& rest) {
        size_t eq = rest.find('=');
        std::string key = trim(rest.substr(0, eq));
        if (!valid_key(t_, key)) throw TemplateSyntaxError("\"" + key + "\" is no list of this template's test");
        if (t_.find_list(key)) throw TemplateSyntaxError("list \"" + key + "\" is given twice");
        TemplateList l;
        if (eq != std::string::npos) {
            l = derive(trim(rest.substr(eq + 1)));
            current_ = -1;
        } else {
            current_ = static_cast<int>(t_.lists.size());
        }
        l.key = key;
        t_.lists.push_back(std::move(l));
    }

    // "mirror(reflect(0 左)) edge order 2 1 … members M1=opp(M2) …"
    TemplateList derive(const std::string& rhs) {
        // The loop peels off nested transform names. For "mirror(reflect(0 左))", ops becomes
        // Mirror, Reflect and rest becomes "0 左))". It stops when no "(" is left or the next "("
        // lies after the next ")".
        std::vector<ListTransform::Kind> ops;
        std::string rest = rhs;
        for (;;) {
            size_t paren = rest.find('(');
            if (paren == std::string::npos) throw TemplateSyntaxError("a derived list reads like mirror(∧)");
            std::string fn = trim(rest.substr(0, paren));
            if (fn == "mirror") ops.push_back(ListTransform::Mirror);
            else if (fn == "reflect") ops.push_back(ListTransform::Reflect);
            else if (fn == "opp") ops.push_back(ListTransform::Opp);
            else if (fn == "copy") ops.push_back(ListTransform::Copy);
            else throw TemplateSyntaxError("unknown list transform \"" + fn + "\"");
            rest = rest.substr(paren + 1);
            if (rest.find('(') == std::string::npos || rest.find('(') > rest.find(')')) break;
        }
        // The reference is the text before the first ")". The run of ")" and spaces after it must
        // hold one ")" per transform, and whatever follows is the options.
        size_t close = rest.find(')');
        if (close == std::string::npos) throw TemplateSyntaxError("unclosed list transform");
        std::string ref = trim(rest.substr(0, close));
        std::string tail = rest.substr(close);
        size_t depth = 0;
        while (depth < tail.size() && (tail[depth] == ')' || tail[depth] == ' ')) ++depth;
        if (std::count(tail.begin(), tail.begin() + depth, ')') != static_cast<long>(ops.size()))
            throw TemplateSyntaxError("unbalanced list transforms");
        DeriveOptions opt = derive_options(trim(tail.substr(depth)));

        const TableTemplate* owner = &t_;
        std::string key = ref;
        // A reference that is not a key of this template names an earlier template's code,
        // optionally followed by a space and its key. That template must have the same member
        // count and the same three-terminal pattern.
        if (!valid_key(t_, ref)) {
            size_t sp = ref.find(' ');
            std::string code = ref.substr(0, sp);
            owner = earlier_.find(code);
            if (!owner) throw TemplateSyntaxError("no earlier template \"" + code + "\"");
            key = sp == std::string::npos ? std::string() : trim(ref.substr(sp + 1));
            if (owner->member_count != t_.member_count || owner->three_terminal != t_.three_terminal)
                throw TemplateSyntaxError("a list comes only from a template of the same members");
        }
        const TemplateList* src = owner->find_list(key);
        if (!src) throw TemplateSyntaxError("no list \"" + ref + "\" to derive from");
        // The copied lets and items keep the source block's slot numbers, so this block must
        // reserve at least as many slots.
        borrowed_slots_ = std::max(borrowed_slots_, owner->slot_count);

        TemplateList out;
        out.derived = true;
        // The owner's block lets come ahead of the source list's lets, so the derived list
        // computes every value its items read, even when borrowed from another template.
        out.lets = owner->block_lets;
        out.lets.insert(out.lets.end(), src->lets.begin(), src->lets.end());
        out.items = src->items;
        // ops runs from outer to inner, so iterating in reverse applies the innermost transform
        // first: reflect before mirror in "mirror(reflect(…))".
        for (auto it = ops.rbegin(); it != ops.rend(); ++it)
            out.items = transform_items(out.items, *it, t_.three_terminal, opt.edge);
        // Member substitutions rewrite the items, and the copied lets have their slots renamed by
        // the map that member_size_renames gives.
        if (!opt.members.empty()) {
            out.items = substitute_members(out.items, opt.members);
            auto renames = member_size_renames(opt.members);
            for (TemplateLet& l : out.lets) l.value = rename_slots(l.value, renames);
        }
        // order must be a permutation of 1…n for the list's n items. For example, "order 2 1" on
        // two items swaps them, and the items are picked 1-based through at1.
        if (!opt.order.empty()) {
            std::vector<int> sorted = opt.order;
            std::sort(sorted.begin(), sorted.end());
            for (size_t i = 0; i < sorted.size(); ++i)
                if (sorted[i] != static_cast<int>(i) + 1 || sorted.size() != out.items.size())
                    throw TemplateSyntaxError("order names each of the list's " + std::to_string(out.items.size()) +
                                              " items once");
            std::vector<TemplateItem> reordered;
            for (int k : opt.order) reordered.push_back(at1(out.items, k));
            out.items = std::move(reordered);
        }
        return out;
    }

    // "edge" is a flag, while "order" and "members" switch the mode for the words that follow, as
    // in "edge order 2 1 members M1=opp(M2)". A word before any mode is an error.
    DeriveOptions derive_options(const std::string& text) {
        DeriveOptions opt;
        std::istringstream in(text);
        std::string word;
        std::string mode;
        while (in >> word) {
            if (word == "edge") { opt.edge = true; mode.clear(); continue; }
            if (word == "order" || word == "members") { mode = word; continue; }
            if (mode == "order") {
                try { opt.order.push_back(std::stoi(word)); }
                catch (...) { throw TemplateSyntaxError("order takes item numbers"); }
            } else if (mode == "members") {
                // Mk=Mj or Mk=opp(Mj)
                size_t eq = word.find('=');
                if (eq == std::string::npos) throw TemplateSyntaxError("members takes Mk=Mj or Mk=opp(Mj)");
                DeriveOptions::Sub s;
                s.k = member_of(word.substr(0, eq));
                std::string r = word.substr(eq + 1);
                // "opp(M2)" sets opp and strips the wrapper. Both sides must then be members
                // between 1 and member_count.
                if (r.rfind("opp(", 0) == 0 && r.back() == ')') { s.opp = true; r = r.substr(4, r.size() - 5); }
                s.j = member_of(r);
                if (s.k < 1 || s.k > t_.member_count || s.j < 1 || s.j > t_.member_count)
                    throw TemplateSyntaxError("members takes Mk=Mj or Mk=opp(Mj) of this template's members");
                opt.members.push_back(s);
            } else {
                throw TemplateSyntaxError("unexpected \"" + word + "\" after the derived list");
            }
        }
        return opt;
    }

    // One item: a primitive, or "if C: P[; P…][; otherwise, if C: P…][; otherwise P… | nothing]".
    TemplateItem parse_item(const std::string& text) {
        // A plain primitive must fill the whole line. A leading "if" starts a chain of branches
        // instead.
        TokenStream ts(tokenize_template_text(text));
        TemplateItem item;
        if (!ts.accept("if")) {
            item = parse_primitive(ts);
            if (!ts.at_end()) throw TemplateSyntaxError("unexpected \"" + ts.peek().text + "\" after the item");
            return item;
        }
        item.kind = TemplateItem::If;
        for (;;) {
            TemplateItem::Branch b;
            b.cond = parse_template_cond(ts, scope_);
            // Each condition gets a number unique within the block, which the tracing shows as
            // "#id".
            b.cond_id = ++t_.cond_count;
            ts.expect(":");
            b.items.push_back(parse_primitive(ts));
            // A semicolon followed by "otherwise" ends the branch. For example, "if a < b: dot(x,
            // y); otherwise nothing" gives a conditional branch and an empty branch with no
            // condition.
            while (ts.accept(";")) {
                if (ts.peek().kind == Token::Name && ts.peek().text == "otherwise") break;
                b.items.push_back(parse_primitive(ts));
            }
            item.branches.push_back(std::move(b));
            if (ts.at_end()) return item;
            ts.expect("otherwise");
            // The comma after "otherwise" is optional. Either another "if" follows, or the final
            // unconditional branch, which "nothing" leaves empty.
            ts.accept(",");
            if (ts.accept("if")) continue;
            TemplateItem::Branch last;
            if (!ts.accept("nothing")) {
                last.items.push_back(parse_primitive(ts));
                while (ts.accept(";")) last.items.push_back(parse_primitive(ts));
            }
            item.branches.push_back(std::move(last));
            if (!ts.at_end()) throw TemplateSyntaxError("unexpected \"" + ts.peek().text + "\" after otherwise");
            return item;
        }
    }

    Expr arg(TokenStream& ts) { return parse_template_expr(ts, scope_); }

    // The number of arguments comes from the size of is_x: hline and vline take three, dot takes
    // two. Pen reads a number instead and accepts only 0 or 5.
    TemplateItem parse_primitive(TokenStream& ts) {
        TemplateItem it;
        Token name = ts.next();
        std::string n = name.text;
        if (n == "pen") {
            it.kind = TemplateItem::Pen;
            Token w = ts.next();
            if (w.kind != Token::Number || (w.number != 0 && w.number != 5)) throw TemplateSyntaxError("pen 0 or pen 5");
            it.pen_width = static_cast<int>(w.number);
            return it;
        }
        if (n == "hline" || n == "HL") {
            it.kind = TemplateItem::HLine;
            it.is_x = {true, true, false};
        } else if (n == "vline" || n == "VL") {
            it.kind = TemplateItem::VLine;
            it.is_x = {true, false, false};
        } else if (n == "dot" || n == "DOT") {
            it.kind = TemplateItem::Dot;
            it.is_x = {true, false};
        } else if (n == "draw" || n == "B") {
            return parse_draw(ts);
        } else {
            throw TemplateSyntaxError(name.kind == Token::End ? "an item is missing" : "unknown item \"" + n + "\"");
        }
        ts.expect("(");
        for (size_t i = 0; i < it.is_x.size(); ++i) {
            if (i) ts.expect(",");
            it.args.push_back(arg(ts));
        }
        ts.expect(")");
        return it;
    }

    // The forms are "draw(Mk; X, Y, W, H)" or the same with "|", and the member may be wrapped as
    // opp(Mk). After the box come options separated by ";" or ",": "lead 0" or "lead 1", or an
    // orientation with an optional "orient" word. For example: "B(M2 | x, y, 2, 1; lead 1, O1)".
    TemplateItem parse_draw(TokenStream& ts) {
        TemplateItem it;
        it.kind = TemplateItem::Draw;
        it.is_x = {true, false, true, false};
        ts.expect("(");
        if (ts.accept("opp")) {
            ts.expect("(");
            it.opp = true;
        }
        Token m = ts.next();
        it.member = member_of(m.text);
        if (it.member < 1 || it.member > t_.member_count)
            throw TemplateSyntaxError("\"" + m.text + "\" is no member of this template");
        if (it.opp) ts.expect(")");
        if (!ts.accept(";")) ts.expect("|");
        for (int i = 0; i < 4; ++i) {
            if (i) ts.expect(",");
            it.args.push_back(arg(ts));
        }
        while (ts.accept(";") || ts.accept(",")) {
            if (ts.accept("lead") || ts.accept("third_lead")) {
                Token v = ts.next();
                if (v.kind != Token::Number || (v.number != 0 && v.number != 1)) throw TemplateSyntaxError("lead 0 or lead 1");
                it.lead = static_cast<int>(v.number);
            } else {
                ts.accept("orient");
                it.orient = parse_orient(ts);
            }
        }
        ts.expect(")");
        // A lead left at −1 means none was given. A three-terminal member needs an orientation and
        // is never drawn with opp, while a two-terminal member takes neither a lead nor an
        // orientation.
        bool three = at1(t_.three_terminal, it.member);
        if (three && it.opp) throw TemplateSyntaxError("a three-terminal member is never drawn from its other end");
        if (three && it.orient.kind == OrientItem::None)
            throw TemplateSyntaxError("three-terminal member M" + std::to_string(it.member) + " needs an orientation");
        if (!three && (it.orient.kind != OrientItem::None || it.lead >= 0))
            throw TemplateSyntaxError("two-terminal member M" + std::to_string(it.member) + " takes no lead or orientation");
        return it;
    }

    // A flip of quoted text is resolved at once, so flip("左") becomes the literal 右 and flip is
    // cleared. For o and Ok the flip is kept and applied when drawing. Ok indexes start at 1.
    OrientItem parse_orient(TokenStream& ts) {
        OrientItem o;
        if (ts.accept("flip")) {
            o.flip = true;
            ts.expect("(");
        }
        Token t = ts.next();
        if (t.kind == Token::Text) {
            if (t.text != "左" && t.text != "右") throw TemplateSyntaxError("an orientation text is \"左\" or \"右\"");
            o.kind = OrientItem::Literal;
            o.literal = o.flip ? (t.text == "左" ? "右" : "左") : t.text;
            o.flip = false;
        } else if (t.text == "o") {
            o.kind = OrientItem::Own;
        } else if (t.text.size() >= 2 && (t.text[0] == 'O' || t.text[0] == 'o') &&
                   t.text.find_first_not_of("0123456789", 1) == std::string::npos) {
            o.kind = OrientItem::Stored;
            o.index = std::stoi(t.text.substr(1));
            if (o.index < 1) throw TemplateSyntaxError("orientations count from O1");
        } else {
            throw TemplateSyntaxError("an orientation is Ok, flip(Ok), o, flip(o) or a quoted text");
        }
        if (o.flip) ts.expect(")");
        return o;
    }

    // t_ is the template being filled. earlier_ holds the finished templates that derived lists
    // may borrow from. current_ is the index of the open list, or −1.
    TableTemplate& t_;
    const TemplateTable& earlier_;
    NameScope scope_;
    int current_ = -1;
    int borrowed_slots_ = 0;
};

}  // namespace

// A linear search that returns the first list with that key, or null.
const TemplateList* TableTemplate::find_list(const std::string& key) const {
    for (const TemplateList& l : lists)
        if (l.key == key) return &l;
    return nullptr;
}

// The pointer points into templates, so it stays valid only until the next template is added.
const TableTemplate* TemplateTable::find(const std::string& code) const {
    auto it = index.find(code);
    return it == index.end() ? nullptr : &templates[it->second];
}

// Blank lines and lines starting with # are skipped everywhere. "code X" opens a block and "end"
// closes it and runs finish. After the first error in a block, its remaining lines up to "end" are
// ignored. Errors are collected in table.errors, and only blocks without one are added and
// indexed.
TemplateTable parse_template_table(const std::string& text) {
    TemplateTable table;
    std::istringstream in(text);
    std::string raw;
    int line_no = 0;
    TableTemplate current;
    bool in_block = false, broken = false;
    auto fail = [&](int line, const std::string& message) {
        table.errors.push_back("template \"" + current.code + "\", line " + std::to_string(line) + ": " + message);
        broken = true;
    };
    std::unique_ptr<BlockParser> parser;
    while (std::getline(in, raw)) {
        ++line_no;
        std::string s = trim(raw);
        if (s.empty() || s[0] == '#') continue;
        // A "code" line inside a block also starts the next block, so only the unterminated one is
        // lost.
        if (in_block && starts_with_word(s, "code")) {
            // A block that never ended: it is lost, the one that begins here is not.
            if (!broken) fail(line_no, "the block has no \"end\" before the next \"code\"");
            in_block = false;
        }
        if (!in_block) {
            // A line outside any block that is not "code" is reported and skipped.
            if (!starts_with_word(s, "code")) {
                table.errors.push_back("line " + std::to_string(line_no) + ": expected \"code X\" to open a template");
                continue;
            }
            current = TableTemplate{};
            current.code = trim(s.substr(4));
            current.line = line_no;
            in_block = true;
            broken = false;
            // The parser gets the table so derived lists can read templates finished earlier. A
            // block can borrow only from blocks above it.
            parser = std::make_unique<BlockParser>(current, table);
            // An empty or repeated code marks the block broken, so its lines are skipped and the
            // earlier template with that code stands.
            if (current.code.empty()) fail(line_no, "the code is missing");
            else if (table.find(current.code)) fail(line_no, "the code has a template already");
            continue;
        }
        if (s == "end") {
            in_block = false;
            if (!broken) {
                try { parser->finish(); }
                catch (const TemplateSyntaxError& e) { fail(line_no, e.what()); }
            }
            if (!broken) {
                table.index[current.code] = table.templates.size();
                table.templates.push_back(std::move(current));
            }
            continue;
        }
        if (broken) continue;
        // Other standard exceptions are caught as well, for example the out_of_range that
        // std::stoi throws for an overlong orientation index.
        try { parser->statement(s); }
        catch (const TemplateSyntaxError& e) { fail(line_no, e.what()); }
        catch (const std::exception& e) { fail(line_no, e.what()); }
    }
    // Text that ends inside a block reports that block, and the block is not added.
    if (in_block) fail(line_no, "the block has no \"end\"");
    return table;
}
