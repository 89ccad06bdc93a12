/*
 * Builds the netlist the nodal solver works on from the parts' terminal rows, their wires and a
 * CircuitSetup. wire_terminals gives each terminal of each part a union-find id and joins the
 * terminals a wire names. build_circuit copies those joins, merges zero-ohm elements and numbers
 * the resulting sets as nets. It then turns zero-volt meters and conducting diodes into zero-volt
 * sources, supplies and ohmmeter batteries into sources, and finite resistances into resistors.
 * Supplies whose poles are already joined by zero ohms are kept out of the netlist and reported,
 * together with the meters that carry their current.
 */
#include "solver/circuit_model.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <unordered_map>

#include "model/names/terminal_name.h"
#include "solver/input_values.h"
#include "solver/multimeter_ranges.h"
#include "model/names/union_find.h"

// The state is read as a percentage clamped to 0..100, and the two rheostat sections split the
// full resistance so they always sum to it: 10 Ω at state 30 gives 3 Ω for the first section and 7
// Ω for the second. A lamp takes the setup's resistance when one is present and positive,
// otherwise its own.
double element_resistance(const Component& c, ElementRole role, const CircuitSetup& setup, int component) {
    const double percent = std::clamp(static_cast<double>(c.state), 0.0, 100.0);
    switch (role) {
        case ElementRole::Lamp: {
            const double hot = setup.lamp_resistance.empty() ? 0.0 : setup.lamp_resistance[static_cast<size_t>(component)];
            return hot > 0.0 ? hot : c.resistance;
        }
        case ElementRole::RheostatFirst: return c.resistance * percent / 100.0;
        case ElementRole::RheostatSecond: return c.resistance * (100.0 - percent) / 100.0;
        default: return c.resistance;
    }
}

namespace {

// An element as classify leaves it, plus the union-find ids of its two terminals (-1 when the
// row's mark is not among the part's terminals); zero_source elements get their final form only
// when build_circuit numbers the zero-volt sources.
struct Pending {
    BuiltElement element;
    int first_terminal = -1;
    int second_terminal = -1;
    bool zero_source = false;  // a zero-volt meter or conducting diode
};

// Decides the form of one element before the nets exist.
Pending classify(const Component& c, const ElementRow& row, int component, const CircuitSetup& setup) {
    Pending p;
    p.element.component = component;
    p.element.role = row.role;
    // Only the Finite class keeps the value; Link and Open elements carry no resistance into the
    // netlist.
    auto as_resistor = [&](double ohms) {
        switch (classify_resistance(ohms)) {
            case ResistanceClass::Link: p.element.form = BuiltForm::Link; break;
            case ResistanceClass::Open: p.element.form = BuiltForm::Open; break;
            case ResistanceClass::Finite:
                p.element.form = BuiltForm::Resistor;
                p.element.resistance = ohms;
                break;
        }
    };
    switch (row.role) {
        case ElementRole::Link: p.element.form = BuiltForm::Link; break;
        case ElementRole::Resistor:
        case ElementRole::Lamp:
        case ElementRole::RheostatFirst:
        case ElementRole::RheostatSecond: as_resistor(element_resistance(c, row.role, setup, component)); break;
        case ElementRole::Supply: {
            // A supply's inner resistance decides its form: an open class cuts it off, a link
            // class makes it an ideal source with resistance 0, and only a finite value is kept.
            const ResistanceClass inner = classify_resistance(c.resistance);
            p.element.form = inner == ResistanceClass::Open ? BuiltForm::Open : BuiltForm::Source;
            p.element.emf = usable_emf(c.emf_or_zero_angle);
            p.element.resistance = inner == ResistanceClass::Finite ? c.resistance : 0.0;
            break;
        }
        case ElementRole::Ammeter:
            // An ammeter with a link-class resistance becomes a zero-volt source so the solver
            // reports its current; its form is settled later in build_circuit.
            if (classify_resistance(c.resistance) == ResistanceClass::Link) {
                p.zero_source = true;
            } else {
                as_resistor(c.resistance);
            }
            break;
        case ElementRole::Voltmeter:
            // A voltmeter whose resistance falls in the link class is treated as open rather than
            // as a short.
            if (classify_resistance(c.resistance) == ResistanceClass::Link) {
                p.element.form = BuiltForm::Open;
            } else {
                as_resistor(c.resistance);
            }
            break;
        case ElementRole::Diode:
            // A conducting diode is a zero-volt source; one that is off, or any diode when the
            // setup holds no diode states, stays open.
            p.zero_source = !setup.diode_on.empty() && setup.diode_on[static_cast<size_t>(component)];
            p.element.form = BuiltForm::Open;
            break;
        case ElementRole::Multimeter: {
            // Amps ranges act as zero-volt meters, Ohms ranges as a source with the range's
            // battery and internal resistance, and every other mode is open.
            const MultimeterRange range = multimeter_range(c.state);
            if (range.mode == MultimeterMode::Amps) {
                p.zero_source = true;
            } else if (range.mode == MultimeterMode::Ohms) {
                // The battery drives current out of lead 2 (∨) and back in at lead 1 (∧).
                p.element.form = BuiltForm::Source;
                p.element.emf = -range.battery;
                p.element.resistance = range.internal_resistance;
            } else {
                p.element.form = BuiltForm::Open;
            }
            break;
        }
    }
    return p;
}

// A zero-ohm connection between nets a and b, with the index of its element in the pending list.
struct ZeroEdge {
    int a = 0;
    int b = 0;
    size_t pending = 0;
};

// A meter lies on a shorting path when, without it and the meters side by side with it, one
// pole reaches one of its ends and the other pole the other end, but the poles do not meet.
std::vector<std::pair<int, double>> meters_on_short_paths(const std::vector<Pending>& pending,
                                                          const std::vector<ZeroEdge>& edges,
                                                          const std::vector<std::pair<int, int>>& shorted_poles,
                                                          int node_count) {
    // Each ammeter or multimeter edge is tested against a fresh union-find of all other edges,
    // leaving out every edge on the same unordered net pair so a parallel meter cannot stand in
    // for it. A meter is reported once, for the first shorted pole pair it connects, with +1 when
    // the first pole reaches its a side and -1 when it reaches b. Diode and supply edges join nets
    // but are never reported.
    std::vector<std::pair<int, double>> out;
    if (shorted_poles.empty()) return out;
    for (const ZeroEdge& meter : edges) {
        const BuiltElement& e = pending[meter.pending].element;
        if (e.role != ElementRole::Ammeter && e.role != ElementRole::Multimeter) continue;
        UnionFind others(node_count);
        for (const ZeroEdge& z : edges)
            if (std::minmax(z.a, z.b) != std::minmax(meter.a, meter.b)) others.unite(z.a, z.b);
        for (const auto& [plus, minus] : shorted_poles) {
            // Poles still joined without this meter have another zero-ohm route, so the meter is
            // not on the only path.
            if (others.joined(plus, minus)) continue;
            const bool forward = others.joined(plus, meter.a) && others.joined(minus, meter.b);
            const bool backward = others.joined(plus, meter.b) && others.joined(minus, meter.a);
            if (!forward && !backward) continue;
            out.emplace_back(e.component, forward ? 1.0 : -1.0);
            break;
        }
    }
    return out;
}

}  // namespace

// Parts whose state has no row get no ids and a null mark pointer. When two terminals produce the
// same name, emplace keeps the first; a wire with either end naming no known terminal is ignored.
WiredTerminals wire_terminals(const std::vector<Component>& components, const std::vector<Wire>& wires) {
    WiredTerminals out;
    const size_t count = components.size();
    out.ids.resize(count);
    out.marks.resize(count, nullptr);
    out.kinds.resize(count);
    std::unordered_map<std::string, int> id_of_name;
    for (size_t i = 0; i < count; ++i) {
        const Component& c = components[i];
        out.kinds[i] = find_kind_rows(c.kind);
        const KindRow* row = row_for_state(out.kinds[i], c.state);
        if (!row) continue;
        out.marks[i] = &row->terminals;
        // Only the kind's own terminals get names a wire can give; the inner points come last.
        const size_t named = row->terminals.size() - row->inner.size();
        for (size_t k = 0; k < row->terminals.size(); ++k) {
            const int id = out.joined.add();
            out.ids[i].push_back(id);
            if (k < named) id_of_name.emplace(format_terminal_name(c.id_name, row->terminals[k]), id);
        }
    }
    for (const Wire& w : wires) {
        auto a = id_of_name.find(w.from_terminal);
        auto b = id_of_name.find(w.to_terminal);
        if (a != id_of_name.end() && b != id_of_name.end()) out.joined.unite(a->second, b->second);
    }
    return out;
}

namespace {

// Equal pointers mean the same row; otherwise the marks are compared as C strings, so two rows
// with the same marks in the same order also match.
bool same_marks(const std::vector<const char*>* a, const std::vector<const char*>* b) {
    if (a == b) return true;
    if (!a || !b || a->size() != b->size()) return false;
    for (size_t k = 0; k < a->size(); ++k)
        if (std::strcmp((*a)[k], (*b)[k]) != 0) return false;
    return true;
}

}  // namespace

// Kinds are not looked up again, so this only catches a change in the number of parts or a state
// that picks a row with different terminal marks.
bool WiredTerminals::fits(const std::vector<Component>& components) const {
    if (components.size() != marks.size()) return false;
    for (size_t i = 0; i < components.size(); ++i) {
        const KindRow* row = row_for_state(kinds[i], components[i].state);
        if (!same_marks(row ? &row->terminals : nullptr, marks[i])) return false;
    }
    return true;
}

BuiltCircuit build_circuit(const std::vector<Component>& components, const std::vector<Wire>& wires,
                           const CircuitSetup& setup) {
    return build_circuit(components, wire_terminals(components, wires), setup);
}

BuiltCircuit build_circuit(const std::vector<Component>& components, const WiredTerminals& wired,
                           const CircuitSetup& setup) {
    BuiltCircuit out;
    const int count = static_cast<int>(components.size());
    out.elements_of.resize(static_cast<size_t>(count));
    out.terminal_nets.resize(static_cast<size_t>(count));
    // A copy, so the shared WiredTerminals stays untouched and can serve the next build.
    UnionFind terminals = wired.joined;
    const std::vector<std::vector<int>>& terminal_ids = wired.ids;
    std::vector<const KindRow*> rows(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        rows[static_cast<size_t>(i)] = row_for_state(wired.kinds[static_cast<size_t>(i)], components[static_cast<size_t>(i)].state);

    // Elements; zero-ohm ones join their terminals.
    std::vector<Pending> pending;
    for (int i = 0; i < count; ++i) {
        const KindRow* row = rows[static_cast<size_t>(i)];
        if (!row) continue;
        // Finds the id of the part's terminal with this mark, or -1 when the row has none.
        auto terminal_of = [&](const char* mark) {
            for (size_t k = 0; k < row->terminals.size(); ++k)
                if (std::strcmp(row->terminals[k], mark) == 0) return terminal_ids[static_cast<size_t>(i)][k];
            return -1;
        };
        for (const ElementRow& er : row->elements) {
            Pending p = classify(components[static_cast<size_t>(i)], er, i, setup);
            p.first_terminal = terminal_of(er.first);
            p.second_terminal = terminal_of(er.second);
            // Links are merged before any net is numbered, so both ends of a zero-ohm element end
            // up in one net.
            if (p.element.form == BuiltForm::Link) terminals.unite(p.first_terminal, p.second_terminal);
            pending.push_back(p);
        }
    }

    // Nets: one per set of joined terminals, numbered in terminal order.
    std::vector<int> net_of_root(static_cast<size_t>(terminals.size()), -1);
    // Assigns the next net number to a set the first time any of its terminals is asked for; later
    // calls for the same set return that number.
    auto net_of = [&](int terminal) {
        const int root = terminals.find(terminal);
        if (net_of_root[static_cast<size_t>(root)] < 0) net_of_root[static_cast<size_t>(root)] = out.netlist.node_count++;
        return net_of_root[static_cast<size_t>(root)];
    };
    for (int i = 0; i < count; ++i)
        for (int id : terminal_ids[static_cast<size_t>(i)]) out.terminal_nets[static_cast<size_t>(i)].push_back(net_of(id));
    for (Pending& p : pending) {
        p.element.first_net = net_of(p.first_terminal);
        p.element.second_net = net_of(p.second_terminal);
    }

    // Zero-volt meters: a loop of zero-ohm parts has no defined split, so a meter that would
    // close one reads 0, except meters side by side, which share the current evenly.
    UnionFind zero_ohm(out.netlist.node_count);
    std::map<std::pair<int, int>, std::vector<size_t>> parallel;
    for (size_t k = 0; k < pending.size(); ++k) {
        Pending& p = pending[k];
        if (!p.zero_source) continue;
        const int a = p.element.first_net;
        const int b = p.element.second_net;
        // Both leads on one net: a link already shorts the meter, so it carries nothing.
        if (a == b) {
            p.element.form = BuiltForm::ZeroIdle;
            continue;
        }
        // The first meter on a net pair owns the group; later ones on the same pair are only
        // queued for sharing.
        auto& group = parallel[{std::min(a, b), std::max(a, b)}];
        if (!group.empty()) {
            group.push_back(k);
            continue;
        }
        // unite fails when earlier zero-volt sources already join a and b, so this meter would
        // close a loop.
        if (!zero_ohm.unite(a, b)) {
            p.element.form = BuiltForm::ZeroIdle;
            continue;
        }
        group.push_back(k);
        p.element.form = BuiltForm::Source;
        p.element.index = static_cast<int>(out.netlist.sources.size());
        // A zero-volt source whose solved current is the meter's current.
        out.netlist.sources.push_back({a, b, 0.0});
    }
    // Example: three meters between nets 2 and 5, one wired from 5 to 2, get shares 1/3, 1/3 and
    // -1/3 of the lead's source current; the lead keeps its Source form.
    for (auto& [key, group] : parallel) {
        if (group.size() < 2) continue;
        const BuiltElement& lead = pending[group.front()].element;
        for (size_t k : group) {
            BuiltElement& e = pending[k].element;
            const double sign = e.first_net == lead.first_net ? 1.0 : -1.0;
            e.share = sign / static_cast<double>(group.size());
            if (k != group.front()) {
                e.form = BuiltForm::ZeroShared;
                e.index = lead.index;
            }
        }
    }

    // Supplies: poles joined by zero ohms are a short circuit; an ideal supply also joins its
    // poles for the next one, so two ideal supplies side by side count as shorted too.
    std::vector<ZeroEdge> zero_edges;
    std::vector<std::pair<int, int>> shorted_poles;
    // Every zero-volt meter or diode across two nets, idle and shared ones included, is an edge
    // for the short-path test; ideal supplies are added in the next loop.
    for (size_t k = 0; k < pending.size(); ++k)
        if (pending[k].zero_source && pending[k].element.first_net != pending[k].element.second_net)
            zero_edges.push_back({pending[k].element.first_net, pending[k].element.second_net, k});
    for (size_t k = 0; k < pending.size(); ++k) {
        Pending& p = pending[k];
        BuiltElement& e = p.element;
        if (e.role == ElementRole::Supply) out.supplies.push_back(e.component);
        // Only supplies and ohmmeter batteries go on; supplies are listed before this, even open
        // ones.
        if (e.form != BuiltForm::Source || p.zero_source) continue;
        const bool supply = e.role == ElementRole::Supply;
        // zero_ohm holds zero-volt meters and the ideal supplies handled earlier in pending order,
        // so of two ideal supplies side by side the later one is reported shorted. A shorted
        // supply becomes Open and stays out of the netlist.
        if (supply && zero_ohm.joined(e.first_net, e.second_net)) {
            out.shorted_supplies.push_back(e.component);
            shorted_poles.emplace_back(e.first_net, e.second_net);
            e.form = BuiltForm::Open;
            continue;
        }
        if (supply && e.resistance <= 0.0) zero_edges.push_back({e.first_net, e.second_net, k});
        // e.index is the source's index; the inner resistor added with it is not indexed on the
        // element.
        e.index = static_cast<int>(out.netlist.sources.size());
        if (e.resistance > 0.0) {
            // The EMF sits between the minus pole and an inner point; the inner resistance
            // joins that point to the plus pole.
            const int inner = out.netlist.node_count++;
            // The extra node is numbered after every net, so it never appears in terminal_nets.
            out.netlist.sources.push_back({inner, e.second_net, e.emf});
            out.netlist.resistors.push_back({inner, e.first_net, e.resistance});
        } else {
            out.netlist.sources.push_back({e.first_net, e.second_net, e.emf});
            if (supply) zero_ohm.unite(e.first_net, e.second_net);
        }
    }

    // Runs after every supply is classified, so the pole list and the ideal-supply edges are
    // complete.
    out.short_path_meters = meters_on_short_paths(pending, zero_edges, shorted_poles, out.netlist.node_count);

    for (Pending& p : pending) {
        BuiltElement& e = p.element;
        // A resistor with both ends on one net is left out and keeps index -1, which
        // element_current reads as no current.
        if (e.form == BuiltForm::Resistor && e.first_net != e.second_net) {
            e.index = static_cast<int>(out.netlist.resistors.size());
            out.netlist.resistors.push_back({e.first_net, e.second_net, e.resistance});
        }
        // Elements keep pending order, which follows part order and each row's element order.
        out.elements_of[static_cast<size_t>(e.component)].push_back(static_cast<int>(out.elements.size()));
        out.elements.push_back(e);
    }
    return out;
}
