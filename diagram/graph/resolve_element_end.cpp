// Follows an end of a derived element down through its members, one composition code at a time,
// to the terminal of a real component it stands for. The rules are one table read by one engine.
#include <unordered_map>

#include "diagram/graph/net_routines.h"
#include "diagram/graph/reducer_support.h"
#include "diagram/graph/rule_helpers.h"
#include "diagram/graph/rules.h"
#include "model/names/one_based.h"
#include "model/names/terminal_name.h"
#include "model/names/text_lists.h"
#include "model/names/utf8_chars.h"

namespace mk = terminal_mark;

namespace {

// A step names the next terminal: "M3" (member 3), "last" (the last member), "opp(M)" (its far
// end), "mid(M)" (every ○ and ● turned into ◎), "flip(M)" (○ ↔ ●), "strip(M)+◎" (the member's
// element with a mark), "M[◎→●]" (the member with one mark turned). "A|B" takes A when the
// first orientation is "左" and B when it is "右". An empty step: that end has no rule.
struct EndRule {
    const char* up;    // "∧", or "◎" for a three-terminal code
    const char* down;  // "∨", or "○"
    const char* third; // "●" of a three-terminal code
    const char* codes; // separated by single spaces
};

const EndRule kTwoEnded[] = {
    {"M1", "opp(last)", nullptr, "- # |"},
    {"M1", "", nullptr, "& @ ^ ~"},
    {"M1", "strip(M1)+○|strip(M1)+●", nullptr, "α"},
    {"M1", "strip(M1)+◎", nullptr, "γ"},
    {"M1", "strip(M1)+●|strip(M1)+○", nullptr, "ε"},
    {"M1", "M1[◎→●]|M1[◎→○]", nullptr, "!"},
    {"M1", "M1[○→●]", nullptr, "$"},
    {"M1|flip(M1)", "", nullptr, "∴"},
    {"mid(M1)", "", nullptr, "∵"},
    // A bank whose middle terminal dangles hangs between its ○ and ● sides; one whose outer
    // terminal dangles hangs between its middle and the other outer side.
    {"M1", "flip(M1)", nullptr, "\\"},
    {"mid(M1)", "flip(M1)|M1", nullptr, "/"},
    {"M1", "opp(M2)", nullptr, "ζ р х ъ"},
    // "β" stores M2 by the end its rail joins: the "∨" end is M2 itself.
    {"M1", "M2", nullptr, "β η ι θ κ м ㄊ"},
    {"M1", "M3", nullptr, "μ ν λ ο π ξ ё о п ь ㄐ ㄑ ω ┴ ┹"},
    {"M1", "M4", nullptr, "τ σ ρ υ ю я ㄘ ┬ ┵ ┱ ┺"},
    {"M1", "M5", nullptr, "┭ ┶ ┮ ┷ ┲ ┻ ┳ ╄"},
    {"M1", "M6", nullptr, "┯ ┸ ┼ ╅"},
    {"M1", "M7", nullptr, "┰ ┽"},
    {"M1", "opp(M3)", nullptr, "ц ㄅ ˊ ㄦ"},
    {"M2", "M3", nullptr, "а н ㄍ ㄒ"},
    {"M2", "M4", nullptr, "в т ㄔ ㄗ ㄩ"},
    {"M2", "M5", nullptr, "ㄣ"},
    {"M2", "opp(M3)", nullptr, "б г д е с у ч ш ы ㄧ ㄇ ㄋ ㄙ ㄝ ㄥ φ ψ ☆ ≮"},
    {"M2", "opp(M4)", nullptr, "щ △ ∪"},
    {"M2", "opp(M5)", nullptr, "◇ ≌"},
    {"M3", "M4", nullptr, "ж э ㄛ ㄕ └"},
    {"M3", "M5", nullptr, "и ˇ ㄨ ㄜ ┍"},
    {"M3", "M6", nullptr, "ㄈ"},
    {"M3", "opp(M2)", nullptr, "ф"},
    {"M3", "opp(M4)", nullptr, "з й к л ㄉ ˋ ˙ ㄚ ㄞ ㄆ ㄠ ㄌ ㄏ ┕ ┖ ┗ ┏ ┘ ★ ◆ ∝ ≯"},
    {"M3", "opp(M5)", nullptr, "ㄢ ▲ ∩"},
    {"M3", "opp(M6)", nullptr, "∽"},
    {"M4", "M5", nullptr, "ㄤ"},
    {"M4", "opp(M3)", nullptr, "ㄓ"},
    {"M4", "opp(M5)", nullptr, "∞"},
    {"mid(M1)", "opp(M2)", nullptr, "ㄖ ㄡ"},
    {"mid(M1)", "opp(M3)", nullptr, "┌ ┎"},
    {"mid(M1)", "M3", nullptr, "┤"},
    {"mid(M1)", "M4", nullptr, "├ ┥ ┝ ┦"},
    {"mid(M1)", "M5", nullptr, "┞ ┧ ┟ ┨ ┠ ┩"},
    // "┢" is made beside "┡", "┪" and "┫" and drawn like them.
    {"mid(M1)", "M6", nullptr, "┡ ┪ ┫ ┢"},
    {"mid(M1)", "M7", nullptr, "┣"},
    {"mid(M1)", "mid(M3)", nullptr, "┐"},
    {"mid(M1)", "mid(M4)", nullptr, "┙"},
    {"mid(M1)", "mid(M5)", nullptr, "┑ ┚ ┒"},
    {"mid(M1)", "mid(M6)", nullptr, "┛"},
    {"mid(M1)", "mid(M7)", nullptr, "┓"},
};

const EndRule kThreeEnded[] = {
    {"mid(M1)", "M1", "flip(M1)", "≡ 〓"},
    {"mid(M1)", "M1", "M1[○→●]", "┾ ╆ ┿ ╁ ╉ ╀ ╂"},
};

using RuleIndex = std::unordered_map<std::string, const EndRule*>;

template <size_t N>
RuleIndex index_rules(const EndRule (&rules)[N]) {
    RuleIndex index;
    for (const EndRule& rule : rules) {
        const std::string codes = rule.codes;
        for (size_t at = 0; at < codes.size();) {
            size_t end = codes.find(' ', at);
            if (end == std::string::npos) end = codes.size();
            index.emplace(codes.substr(at, end - at), &rule);
            at = end + 1;
        }
    }
    return index;
}

// The member a step names: "M3" or "last"; "" when the list is too short.
std::string member(const std::string& name, const std::vector<std::string>& members) {
    if (name == "last") return members.empty() ? std::string{} : members.back();
    const size_t k = static_cast<size_t>(std::stoi(name.substr(1)));
    return k >= 1 && k <= members.size() ? at1(members, k) : std::string{};
}

std::string inside(const std::string& step, const std::string& head) {
    return step.substr(head.size(), step.find(')') - head.size());
}

std::string apply_step(std::string step, const VirtualComponent& record) {
    const size_t bar = step.find('|');
    if (bar != std::string::npos) {
        const std::string o1 = record.orientations.empty() ? std::string{} : record.orientations[0];
        if (o1 == "左") step = step.substr(0, bar);
        else if (o1 == "右") step = step.substr(bar + 1);
        else return {};
    }
    const auto& m = record.members;
    if (step.rfind("opp(", 0) == 0) return opposite_terminal_end(member(inside(step, "opp("), m));
    if (step.rfind("flip(", 0) == 0) return flip_three_terminal_mark(member(inside(step, "flip("), m));
    if (step.rfind("mid(", 0) == 0) {
        const std::string t = member(inside(step, "mid("), m);
        return reducer::turn_marks(reducer::turn_marks(t, mk::kOuterFirst, mk::kMiddle), mk::kOuterSecond, mk::kMiddle);
    }
    if (step.rfind("strip(", 0) == 0) {
        const std::string t = member(inside(step, "strip("), m);
        return t.empty() ? t : strip_terminal_mark(t) + step.substr(step.find(")+") + 2);
    }
    const size_t turn = step.find('[');
    if (turn != std::string::npos) {
        const size_t arrow = step.find("→", turn);
        const std::string from = step.substr(turn + 1, arrow - turn - 1);
        const std::string to = step.substr(arrow + std::string("→").size(), step.find(']') - arrow - std::string("→").size());
        return reducer::turn_marks(member(step.substr(0, turn), m), from, to);
    }
    return member(step, m);
}

const char* step_for(const std::string& mark, const std::string& code) {
    static const RuleIndex two = index_rules(kTwoEnded), three = index_rules(kThreeEnded);
    const RuleIndex& index = is_end_mark(mark) ? two : three;
    const auto it = index.find(code);
    if (it == index.end()) return nullptr;
    if (mark == mk::kUp || mark == mk::kMiddle) return it->second->up;
    if (mark == mk::kDown || mark == mk::kOuterFirst) return it->second->down;
    return mark == mk::kOuterSecond ? it->second->third : nullptr;
}

}  // namespace

std::string resolve_element_end(const std::string& terminal, const std::vector<VirtualComponent>& table) {
    static const std::string kDerived = "拟组件";
    std::string t = terminal;
    // Each step goes to an element made earlier; a table that says otherwise must not loop.
    for (size_t steps = 0; steps <= table.size(); ++steps) {
        if (t.compare(0, kDerived.size(), kDerived) != 0) return t;
        const std::string element = strip_terminal_mark(t);
        const VirtualComponent* record = nullptr;
        for (const VirtualComponent& r : table)
            if (r.name == element) {
                record = &r;
                break;
            }
        if (!record) return {};
        const char* step = step_for(last_char(t), record->code);
        if (!step || !*step) return {};
        t = apply_step(step, *record);
    }
    return {};
}
