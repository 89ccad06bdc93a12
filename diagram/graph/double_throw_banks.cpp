// Double-throw switches wired in parallel terminal by terminal become one bank "≡"; afterwards a
// bank with loose terminals becomes a two-terminal ("\", "/") or one-ended ("∴", "∵") element.
#include <optional>

#include "diagram/graph/reducer_support.h"
#include "diagram/graph/rule_helpers.h"
#include "diagram/graph/rules.h"
#include "model/names/terminal_name.h"
#include "model/names/text_lists.h"

namespace mk = terminal_mark;

namespace {

using reducer::some_node_holds_both;

// What may join a bank: a real three-terminal element or another bank. A derived three-terminal
// element of another code would lose its code and its drawing inside the bank.
bool may_join_bank(const std::string& element, std::vector<VirtualComponent>& table) {
    // A null record marks an element that is not derived, and such an element may always join.
    const VirtualComponent* record = reducer::derived_record(element, table);
    return record == nullptr || record->code == "≡";
}

struct Join {
    std::string x, y;
    bool straight;  // ○ with ○ and ● with ●; otherwise crossed
};

// Pairs are tried in collected order, i before j, and the first pair that qualifies is returned;
// both elements must pass may_join_bank. When the outer terminals pair both straight and crossed,
// straight wins because oo is true. Example: X◎ and Y◎ in one node, X○ with Y● and X● with Y○
// gives a crossed Join.
std::optional<Join> find_join(const NodeList& nodes, std::vector<VirtualComponent>& table) {
    std::vector<std::string> s;
    collect_three_terminal_components(nodes, s);
    for (size_t i = 0; i < s.size(); ++i) {
        for (size_t j = i + 1; j < s.size(); ++j) {
            const std::string& x = s[i];
            const std::string& y = s[j];
            if (!may_join_bank(x, table) || !may_join_bank(y, table)) continue;
            const auto joined = [&](std::string_view x_mark, std::string_view y_mark) {
                return some_node_holds_both(nodes, format_terminal_name(x, x_mark), format_terminal_name(y, y_mark));
            };
            const bool ee = joined(mk::kMiddle, mk::kMiddle);
            const bool oo = joined(mk::kOuterFirst, mk::kOuterFirst);
            const bool bb = joined(mk::kOuterSecond, mk::kOuterSecond);
            const bool ob = joined(mk::kOuterFirst, mk::kOuterSecond);
            const bool bo = joined(mk::kOuterSecond, mk::kOuterFirst);
            if (ee && ((oo && bb) || (ob && bo))) return Join{x, y, oo};
        }
    }
    return std::nullopt;
}

// For a crossed join, a derived Y has its members' marks flipped before they are combined. A real
// Y instead enters by the end that meets X○: ○ when straight, ● when crossed. Two real switches
// give 2.5 × 2.25. A bank joined with one real switch grows by 1 each way, so 2.5 × 2.25 becomes
// 3.5 × 3.25. Two banks add up, less 0.5 and 0.25.
std::string make_bank(DiagramGraph& g, const Join& join) {
    VirtualComponent* x_record = reducer::derived_record(join.x, g.table);
    VirtualComponent* y_record = reducer::derived_record(join.y, g.table);
    if (y_record && !join.straight) flip_three_terminal_marks(y_record->members);
    const std::string y_side = format_terminal_name(join.y, join.straight ? mk::kOuterFirst : mk::kOuterSecond);
    std::vector<std::string> members =
        x_record ? x_record->members : std::vector<std::string>{format_terminal_name(join.x, mk::kOuterFirst)};
    if (y_record) {
        members.insert(members.end(), y_record->members.begin(), y_record->members.end());
    } else {
        members.push_back(y_side);
    }
    double width = 2.5, height = 2.25;
    if (x_record && y_record) {
        width = x_record->width + y_record->width - 0.5;
        height = x_record->height + y_record->height - 0.25;
    } else if (x_record || y_record) {
        const VirtualComponent* bank = x_record ? x_record : y_record;
        width = bank->width + 1.0;
        height = bank->height + 1.0;
    }
    const std::string v = reducer::append_derived(g, "≡", members, width, height);
    // X's terminals become the bank's, Y's are dropped: ○ and ◎ in one pass, ● in a second.
    const auto pass = [&](std::initializer_list<std::string_view> marks) {
        Renames renames;
        for (std::string_view mark : marks) {
            renames.emplace_back(format_terminal_name(join.x, mark), format_terminal_name(v, mark));
            renames.emplace_back(format_terminal_name(join.y, mark), "");
        }
        reducer::rewrite_nodes(g.nodes, renames);
    };
    pass({mk::kOuterFirst, mk::kMiddle});
    pass({mk::kOuterSecond});
    return v;
}

// One terminal of a bank: the node that holds it (-1 for none) and whether it is alone there.
struct BankEnd {
    int node = -1;
    bool dangles = false;
};

// If the terminal shows up in more than one node, the last such node is kept. Dangles is set only
// where the terminal is found, so it is false whenever node is -1.
BankEnd bank_end(const NodeList& nodes, const std::string& terminal) {
    BankEnd end;
    for (size_t k = 0; k < nodes.size(); ++k)
        if (contains_text(nodes[k].terminals, terminal)) {
            end.node = static_cast<int>(k);
            end.dangles = nodes[k].terminals.size() == 1;
        }
    return end;
}

// Turns a bank with one or two loose terminals into a two-terminal or one-ended element.
void convert_bank(DiagramGraph& g, const std::string& v) {
    const std::string mid = format_terminal_name(v, mk::kMiddle), first = format_terminal_name(v, mk::kOuterFirst),
                      second = format_terminal_name(v, mk::kOuterSecond);
    const BankEnd e = bank_end(g.nodes, mid), o = bank_end(g.nodes, first), b = bank_end(g.nodes, second);
    struct Outcome {
        CompositionCode code;
        std::string orientation;
        bool grows;
        std::vector<std::pair<const BankEnd*, Renames>> renames;  // rewrites inside one node
        std::vector<const BankEnd*> emptied;
    };
    const std::string up = format_terminal_name(v, mk::kUp), down = format_terminal_name(v, mk::kDown);
    std::optional<Outcome> out;
    if (e.dangles && !o.dangles && !b.dangles) {
        out = Outcome{"\\", "左", false, {{&o, {{first, up}}}, {&b, {{second, down}}}}, {&e}};
    } else if (o.dangles && !e.dangles && !b.dangles) {
        out = Outcome{"/", "左", true, {{&e, {{mid, up}}}, {&b, {{second, down}}}}, {&o}};
    } else if (b.dangles && !e.dangles && !o.dangles) {
        out = Outcome{"/", "右", true, {{&e, {{mid, up}}}, {&o, {{first, down}}}}, {&b}};
    } else if (e.dangles && o.dangles && !b.dangles) {
        out = Outcome{"∴", "右", false, {{&b, {{second, up}}}}, {&o, &e}};
    } else if (e.dangles && b.dangles && !o.dangles) {
        out = Outcome{"∴", "左", false, {{&o, {{first, up}}}}, {&b, &e}};
    } else if (o.dangles && b.dangles && !e.dangles) {
        out = Outcome{"∵", "左", true, {{&e, {{mid, up}}}}, {&o, &b}};
    }
    if (!out) return;
    VirtualComponent* record = reducer::derived_record(v, g.table);
    record->code = out->code;
    record->orientations = {out->orientation};
    // The three outcomes marked grows, "/" twice and "∵", add 0.25 to the width and 0.125 to the
    // height.
    if (out->grows) {
        record->width += 0.25;
        record->height += 0.125;
    }
    for (const auto& [end, renames] : out->renames)
        if (end->node >= 0) replace_node_terminals(g.nodes[static_cast<size_t>(end->node)], renames);
    // Every emptied end dangles, and dangles is set only where a node was found, so this index is
    // never -1.
    for (const BankEnd* end : out->emptied) g.nodes[static_cast<size_t>(end->node)].terminals.clear();
}

}  // namespace

// Joins are made until none is left, and only then are banks converted. A bank later absorbed into
// another has no terminals left in any node, so none of its ends dangles and conversion leaves it
// unchanged. The result is 1 when any bank was made; conversion alone never sets it.
int reduce_double_throw_switch(DiagramGraph& graph) {
    int result = 0;
    std::vector<std::string> banks;
    for (auto join = find_join(graph.nodes, graph.table); join; join = find_join(graph.nodes, graph.table)) {
        banks.push_back(make_bank(graph, *join));
        result = 1;
    }
    for (const std::string& v : banks) convert_bank(graph, v);
    return result;
}
