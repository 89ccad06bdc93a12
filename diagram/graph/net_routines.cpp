#include "diagram/graph/net_routines.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "model/names/circuit_numbers.h"
#include "model/names/one_based.h"
#include "model/names/terminal_name.h"
#include "model/names/text_lists.h"
#include "model/names/union_find.h"

// A merged node stands where its first link stood; its entries keep the order in which they
// first occur when the links are read in order.
void merge_links_into_nodes(NodeList& links) {
    std::unordered_map<std::string, int> index_of;
    std::vector<std::string> names;
    UnionFind joined;
    for (const Node& link : links) {
        int first = -1;
        for (const std::string& t : link.terminals) {
            if (t.empty()) continue;
            auto [it, fresh] = index_of.emplace(t, static_cast<int>(names.size()));
            if (fresh) {
                names.push_back(t);
                joined.add();
            }
            if (first < 0) {
                first = it->second;
            } else {
                joined.unite(first, it->second);
            }
        }
    }
    // Roots are the earliest terminal of each class; the earliest terminal belongs to the
    // earliest link of the class, so ordering nodes by root orders them by their first link.
    std::vector<int> node_of_root(names.size(), -1);
    NodeList merged;
    for (size_t i = 0; i < names.size(); ++i) {
        const int root = joined.find(static_cast<int>(i));
        if (node_of_root[root] < 0) {
            node_of_root[root] = static_cast<int>(merged.size());
            merged.emplace_back();
        }
        merged[node_of_root[root]].terminals.push_back(names[i]);
    }
    links = std::move(merged);
}

namespace {

// The node's entries rebuilt in order; `renamed` gives the new text of an entry, or null to keep it.
template <typename Lookup>
void rebuild_entries(Node& node, const Lookup& renamed) {
    std::vector<std::string> rebuilt;
    rebuilt.reserve(node.terminals.size());
    for (std::string& entry : node.terminals) {
        const std::string* to = renamed(entry);
        if (!to) {
            rebuilt.push_back(std::move(entry));
        } else if (!to->empty()) {
            rebuilt.push_back(*to);
        }
    }
    node.terminals = std::move(rebuilt);
}

}  // namespace

void replace_node_terminals(Node& node, const Renames& renames) {
    rebuild_entries(node, [&](const std::string& entry) -> const std::string* {
        const auto match = std::find_if(renames.begin(), renames.end(), [&](const auto& pair) {
            return !pair.first.empty() && pair.first == entry;
        });
        return match == renames.end() ? nullptr : &match->second;
    });
}

void replace_terminals_in_nodes(NodeList& nodes, const Renames& renames) {
    // A short list is walked; a long one (a chain of hundreds folded at once) is looked up by
    // hash, the first pair of an old text winning as in the walk.
    constexpr size_t kWalkedList = 16;
    if (renames.size() <= kWalkedList) {
        for (Node& node : nodes) replace_node_terminals(node, renames);
        return;
    }
    std::unordered_map<std::string, const std::string*> renamed;
    for (const auto& [from, to] : renames)
        if (!from.empty()) renamed.emplace(from, &to);
    for (Node& node : nodes)
        rebuild_entries(node, [&](const std::string& entry) -> const std::string* {
            const auto it = renamed.find(entry);
            return it == renamed.end() ? nullptr : it->second;
        });
}

void make_text_list(std::vector<std::string>& list, std::initializer_list<std::string> texts) {
    list.clear();
    for (const std::string& t : texts) {
        if (t.empty()) break;
        list.push_back(t);
    }
}

// A number outside the table cannot arise from the numbering rule; it counts as a real component.
size_t record_number(const std::string& element, const std::vector<VirtualComponent>& table) {
    static const std::string kDerived = "拟组件";
    static const std::string kSupplyGroup = "拟电源";
    std::string rest;
    if (element.compare(0, kDerived.size(), kDerived) == 0) {
        rest = element.substr(kDerived.size());
    } else if (element.compare(0, kSupplyGroup.size(), kSupplyGroup) == 0) {
        rest = element.substr(kSupplyGroup.size());
    } else {
        return 0;
    }
    size_t n = 0;
    size_t digits = 0;
    while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9' && n <= table.size()) {
        n = n * 10 + static_cast<size_t>(rest[digits] - '0');
        ++digits;
    }
    return digits == 0 || n > table.size() ? 0 : n;
}

double get_block_width(const std::string& element, const std::vector<VirtualComponent>& table) {
    const size_t n = record_number(element, table);
    return n ? at1(table, n).width : 1.0;
}

double get_block_height(const std::string& element, const std::vector<VirtualComponent>& table) {
    const size_t n = record_number(element, table);
    return n ? at1(table, n).height : 1.0;
}

double pick_larger_with_tolerance(double a, double b) { return a - b < -kTolerance ? b : a; }

void collect_node_component_names(const NodeList& nodes, std::vector<std::string>& names) {
    names.clear();
    std::unordered_set<std::string> seen;
    for (const Node& node : nodes)
        for (const std::string& entry : node.terminals) {
            std::string name = strip_terminal_mark(entry);
            if (!name.empty() && seen.insert(name).second) names.push_back(std::move(name));
        }
}
