#include "diagram/builder/source_nets.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <numeric>
#include <queue>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "diagram/graph/net_routines.h"
#include "model/names/kind_terminals.h"
#include "model/names/terminal_name.h"
#include "model/names/union_find.h"

namespace {

// Copied once: replaced in place, each shorter text moves the rest of a long name along again.
void replace_all(std::string& text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    if (at == std::string::npos) return;
    std::string out;
    out.reserve(text.size());
    size_t done = 0;
    for (; at != std::string::npos; at = text.find(from, done)) {
        out.append(text, done, at - done).append(to);
        done = at + from.size();
    }
    out.append(text, done);
    text = std::move(out);
}

template <class T>
void append(std::vector<T>& to, const std::vector<T>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

}  // namespace

void add_wire_links(const std::vector<Wire>& wires, NodeList& links) {
    for (const Wire& w : wires)
        if (!w.from_terminal.empty() && !w.to_terminal.empty())
            links.push_back(Node{{w.from_terminal, w.to_terminal}});
}

void build_nets_from_hand_drawing(const std::vector<Wire>& hand_wires, const std::vector<HandJunction>& junctions,
                                  NodeList& links) {
    // Wire by wire, every junction the wire touches folds into the first of them, its entries
    // after the first one's, the last folding into the one before it until one is left. A fused
    // junction stands where its earliest member stood, so the union-find's root (the smallest
    // index of a set) is that member, and each set keeps its members as a chain in the order
    // their entries follow one another: a fold joins chains instead of copying entries.
    const int count = static_cast<int>(junctions.size());
    std::unordered_map<int, std::vector<int>> touching;  // wire id -> the junctions naming it, in order
    for (const Wire& wire : hand_wires) touching.try_emplace(wire.wire_id);
    for (int k = 0; k < count; ++k)
        for (const std::vector<int>* ids : {&junctions[k].wire_ids, &junctions[k].second_ids})
            for (int id : *ids) {
                const auto it = touching.find(id);
                if (it != touching.end() && (it->second.empty() || it->second.back() != k)) it->second.push_back(k);
            }
    UnionFind fused(count);
    std::vector<int> next(junctions.size(), -1), last(junctions.size());
    std::iota(last.begin(), last.end(), 0);
    std::vector<int> roots;
    for (const Wire& wire : hand_wires) {
        const auto it = touching.find(wire.wire_id);
        if (it == touching.end()) continue;  // a second wire of that id: its junctions are one already
        roots.clear();
        for (int k : it->second) roots.push_back(fused.find(k));
        touching.erase(it);
        std::sort(roots.begin(), roots.end());
        roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
        for (size_t r = 1; r < roots.size(); ++r) {
            next[last[roots[0]]] = roots[r];
            last[roots[0]] = last[roots[r]];
            fused.unite(roots[0], roots[r]);
        }
    }
    for (int k = 0; k < count; ++k) {
        if (fused.find(k) != k) continue;
        Node& link = links.emplace_back();
        for (int member = k; member >= 0; member = next[member]) append(link.terminals, junctions[member].terminals);
    }
}

void mark_double_throw_terminals(Node& link) {
    // Side and end as written ("左∧") and the diagram's mark for them, in the order they are replaced.
    static const std::vector<std::pair<std::string, std::string>> marks = [] {
        std::vector<std::pair<std::string, std::string>> out;
        for (std::string_view side : {terminal_mark::kLeft, terminal_mark::kRight})
            for (std::string_view end : {terminal_mark::kUp, terminal_mark::kDown})
                out.emplace_back(std::string(side) + std::string(end), three_terminal_mark(side, end));
        return out;
    }();
    for (std::string& t : link.terminals)
        for (const auto& [written, mark] : marks) replace_all(t, written, mark);
}

void keep_nets_connected_to_source(NodeList& nets, const std::string& supply) {
    // Pass p walks the nets left in order and takes every net holding an element named so far,
    // naming its elements at once; the nets taken come out by (pass, place). Walked pass by pass
    // this is quadratic when the wires are listed from the far end back to the supply, so the same
    // order is found by taking the nets in the order of that key, smallest first: an element named
    // by the net at (p, q) reaches a later net at place r in pass p when r > q, else in pass p + 1.
    using Key = std::pair<size_t, size_t>;  // (pass, place)
    std::unordered_map<std::string, std::vector<size_t>> nets_of;
    for (size_t i = 0; i < nets.size(); ++i)
        for (const std::string& t : nets[i].terminals) {
            std::vector<size_t>& list = nets_of[strip_terminal_mark(t)];
            if (list.empty() || list.back() != i) list.push_back(i);
        }
    std::vector<bool> taken(nets.size(), false);
    std::unordered_set<std::string> named;
    std::priority_queue<Key, std::vector<Key>, std::greater<Key>> next;
    const auto name = [&](const std::string& element, Key at) {
        if (!named.insert(element).second) return;
        const auto it = nets_of.find(element);
        if (it == nets_of.end()) return;
        for (size_t place : it->second)
            if (!taken[place]) next.push({place > at.second ? at.first : at.first + 1, place});
    };
    // The supply is named before the first pass: as if by a net after every place of pass 0.
    name(supply, Key{0, std::numeric_limits<size_t>::max()});
    NodeList kept;
    while (!next.empty()) {
        const Key at = next.top();
        next.pop();
        if (taken[at.second]) continue;
        taken[at.second] = true;
        for (const std::string& t : nets[at.second].terminals) name(strip_terminal_mark(t), at);
        kept.push_back(std::move(nets[at.second]));
    }
    nets = std::move(kept);
}

NodeList build_source_nets(const DrawingView& drawing) {
    // An end that names no terminal a part of its kind has on this surface (only a file made
    // elsewhere holds one) joins nothing, as in the solver, which names the same terminals: a
    // wire with such an end is no link, a junction leaves it out. So the nets hold the parts'
    // own ends alone, three at the most to a part once marked. An identifier ends in its running
    // number, so a side read off an end is never a piece of the part's identifier.
    std::unordered_map<std::string_view, std::string_view> kind_of;  // a part's identifier -> its kind
    for (const Component& c : drawing.components) kind_of.emplace(c.id_name, c.kind);
    const auto no_terminal = [&](const std::string& end) {
        const TerminalName name = parse_terminal_name(end);
        const auto part = kind_of.find(name.element);
        if (part == kind_of.end()) return true;
        for (std::string_view mark : kind_terminal_marks(part->second, drawing.surface))
            if (mark.size() == name.side.size() + name.mark.size() && mark.starts_with(name.side) && mark.ends_with(name.mark))
                return false;
        return true;
    };
    NodeList links;
    if (drawing.surface == Surface::Board) {
        static const std::vector<HandJunction> no_junctions;
        build_nets_from_hand_drawing(drawing.wires, drawing.junctions ? *drawing.junctions : no_junctions, links);
        for (Node& link : links) std::erase_if(link.terminals, no_terminal);
    } else {
        add_wire_links(drawing.wires, links);
        std::erase_if(links, [&](const Node& link) { return std::any_of(link.terminals.begin(), link.terminals.end(), no_terminal); });
    }
    for (Node& link : links) mark_double_throw_terminals(link);
    merge_links_into_nodes(links);
    if (drawing.surface == Surface::ExperimentArea) {
        for (Node& net : links)
            std::erase_if(net.terminals, [](const std::string& t) { return t.find("接线柱") != std::string::npos; });
        std::erase_if(links, [](const Node& net) { return net.terminals.empty(); });
    }
    return links;
}
