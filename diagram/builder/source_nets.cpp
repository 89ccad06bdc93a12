#include "diagram/builder/source_nets.h"

#include <algorithm>
#include <string>

#include "diagram/graph/net_routines.h"
#include "model/names/terminal_name.h"
#include "model/names/text_lists.h"

namespace {

void replace_all(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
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
    std::vector<HandJunction> joined = junctions;
    for (const Wire& wire : hand_wires) {
        std::vector<size_t> touched;
        for (size_t k = 0; k < joined.size(); ++k)
            if (contains_int(joined[k].wire_ids, wire.wire_id) || contains_int(joined[k].second_ids, wire.wire_id))
                touched.push_back(k);
        // The last junction folds into the one before it until only the first is left.
        while (touched.size() >= 2) {
            const size_t a = touched.back();
            HandJunction& b = joined[touched[touched.size() - 2]];
            append(b.wire_ids, joined[a].wire_ids);
            append(b.second_ids, joined[a].second_ids);
            append(b.terminals, joined[a].terminals);
            joined.erase(joined.begin() + static_cast<long>(a));
            touched.pop_back();
        }
    }
    for (const HandJunction& j : joined) links.push_back(Node{j.terminals});
}

void mark_double_throw_terminals(Node& link) {
    for (std::string& t : link.terminals) {
        replace_all(t, "左∧", kMarkOuterFirst);
        replace_all(t, "左∨", kMarkMiddle);
        replace_all(t, "右∧", kMarkMiddle);
        replace_all(t, "右∨", kMarkOuterSecond);
    }
}

void keep_nets_connected_to_source(NodeList& nets) {
    std::vector<std::string> names{"电源1"};
    NodeList kept;
    NodeList remaining = std::move(nets);
    bool changed = true;
    while (changed) {
        changed = false;
        NodeList rest;
        for (Node& net : remaining) {
            const bool reached = std::any_of(net.terminals.begin(), net.terminals.end(), [&](const std::string& t) {
                return contains_text(names, strip_terminal_mark(t));
            });
            if (!reached) {
                rest.push_back(std::move(net));
                continue;
            }
            changed = true;
            for (const std::string& t : net.terminals) {
                std::string name = strip_terminal_mark(t);
                if (!contains_text(names, name)) names.push_back(std::move(name));
            }
            kept.push_back(std::move(net));
        }
        remaining = std::move(rest);
    }
    nets = std::move(kept);
}

NodeList build_source_nets(Surface surface, const std::vector<Wire>& wires, const std::vector<HandJunction>& junctions) {
    NodeList links;
    if (surface == Surface::Board)
        build_nets_from_hand_drawing(wires, junctions, links);
    else
        add_wire_links(wires, links);
    for (Node& link : links) mark_double_throw_terminals(link);
    merge_links_into_nodes(links);
    if (surface == Surface::ExperimentArea) {
        for (Node& net : links)
            std::erase_if(net.terminals, [](const std::string& t) { return t.find("接线柱") != std::string::npos; });
        std::erase_if(links, [](const Node& net) { return net.terminals.empty(); });
    }
    return links;
}
