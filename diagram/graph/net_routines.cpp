#include "diagram/graph/net_routines.h"

#include <numeric>
#include <unordered_map>

#include "model/model_state.h"
#include "model/terminal_names.h"
#include "platform/text.h"

void add_wire_links(const std::vector<Wire>& wires, NodeList& links) {
    for (const Wire& w : wires)
        if (!w.from_terminal.empty() && !w.to_terminal.empty())
            links.push_back(Node{{w.from_terminal, w.to_terminal}});
}

// A merged node stands where its first link stood; its entries keep the order in which they
// first occur when the links are read in order.
void merge_links_into_nodes(NodeList& links) {
    std::unordered_map<std::string, int> index_of;
    std::vector<std::string> names;
    std::vector<int> parent;
    auto find = [&](int i) {
        while (parent[i] != i) i = parent[i] = parent[parent[i]];
        return i;
    };
    for (const Node& link : links) {
        int first = -1;
        for (const std::string& t : link.terminals) {
            if (t.empty()) continue;
            auto [it, fresh] = index_of.emplace(t, static_cast<int>(names.size()));
            if (fresh) {
                names.push_back(t);
                parent.push_back(it->second);
            }
            if (first < 0) {
                first = it->second;
            } else {
                int a = find(first), b = find(it->second);
                if (a != b) parent[std::max(a, b)] = std::min(a, b);
            }
        }
    }
    // Roots are the earliest terminal of each class; the earliest terminal belongs to the
    // earliest link of the class, so ordering nodes by root orders them by their first link.
    std::vector<int> node_of_root(names.size(), -1);
    NodeList merged;
    for (size_t i = 0; i < names.size(); ++i) {
        int root = find(static_cast<int>(i));
        if (node_of_root[root] < 0) {
            node_of_root[root] = static_cast<int>(merged.size());
            merged.emplace_back();
        }
        merged[node_of_root[root]].terminals.push_back(names[i]);
    }
    links = std::move(merged);
}

void replace_node_terminals(Node& node, const std::string& old1, const std::string& new1,
                            const std::string& old2, const std::string& new2, const std::string& old3,
                            const std::string& new3, const std::string& old4, const std::string& new4,
                            const std::string& old5, const std::string& new5) {
    const std::string* olds[] = {&old1, &old2, &old3, &old4, &old5};
    const std::string* news[] = {&new1, &new2, &new3, &new4, &new5};
    std::vector<std::string> rebuilt;
    rebuilt.reserve(node.terminals.size());
    for (const std::string& entry : node.terminals) {
        int match = -1;
        for (int k = 0; k < 5 && match < 0; ++k) {
            if (k > 0 && olds[k]->empty()) continue;
            if (entry == *olds[k]) match = k;
        }
        if (match < 0) {
            rebuilt.push_back(entry);
        } else if (!news[match]->empty()) {
            rebuilt.push_back(*news[match]);
        }
    }
    node.terminals = std::move(rebuilt);
}

std::string get_opposite_terminal(const std::string& terminal) {
    const std::string mark = last_char(terminal);
    if (mark == kMarkUp) return drop_last_char(terminal) + kMarkDown;
    if (mark == kMarkDown) return drop_last_char(terminal) + kMarkUp;
    return kNoOppositeTerminal;
}

int has_three_terminal_mark(const std::string& text) {
    for (const std::string* m : {&kMarkOuterFirst, &kMarkMiddle, &kMarkOuterSecond})
        if (text.find(*m) != std::string::npos) return 1;
    return 0;
}

void make_text_list(std::vector<std::string>& list, const std::string& t1, const std::string& t2,
                    const std::string& t3, const std::string& t4, const std::string& t5,
                    const std::string& t6, const std::string& t7) {
    list.clear();
    for (const std::string* t : {&t1, &t2, &t3, &t4, &t5, &t6, &t7}) {
        if (t->empty()) break;
        list.push_back(*t);
    }
}

namespace {
// The table record a derived element's name numbers, or nullptr for a real component. A number
// outside the table cannot arise from the numbering rule; it counts as a real component.
const VirtualComponent* record_of(const std::string& element, const std::vector<VirtualComponent>& table) {
    static const std::string kDerived = "拟组件";
    static const std::string kSupplyGroup = "拟电源";
    std::string rest;
    if (element.compare(0, kDerived.size(), kDerived) == 0) {
        rest = element.substr(kDerived.size());
    } else if (element.compare(0, kSupplyGroup.size(), kSupplyGroup) == 0) {
        rest = element.substr(kSupplyGroup.size());
    } else {
        return nullptr;
    }
    size_t n = 0;
    size_t digits = 0;
    while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9' && n <= table.size()) {
        n = n * 10 + static_cast<size_t>(rest[digits] - '0');
        ++digits;
    }
    if (digits == 0 || n < 1 || n > table.size()) return nullptr;
    return &table[n - 1];
}
}  // namespace

double get_block_width(const std::string& element, const std::vector<VirtualComponent>& table) {
    const VirtualComponent* r = record_of(element, table);
    return r ? r->width : 1.0;
}

double get_block_height(const std::string& element, const std::vector<VirtualComponent>& table) {
    const VirtualComponent* r = record_of(element, table);
    return r ? r->height : 1.0;
}

double pick_larger_with_tolerance(double a, double b) { return a - b < -kTolerance ? b : a; }

void collect_node_component_names(const NodeList& nodes, std::vector<std::string>& names) {
    names.clear();
    for (const Node& node : nodes)
        for (const std::string& entry : node.terminals) {
            std::string name = strip_terminal_mark(entry);
            if (!name.empty() && !contains_text(names, name)) names.push_back(name);
        }
}
