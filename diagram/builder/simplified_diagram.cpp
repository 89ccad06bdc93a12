/*
 * Runs the diagram pipeline in a fixed order: pick the supply, build and cut the nets, count their
 * members, expand three-terminal parts, fold the supply group, reduce, then lay out. Each stage
 * that fails sets a refusal and returns the plan as filled so far.
 */
#include "diagram/builder/simplified_diagram.h"

#include "diagram/builder/diagram_bounds.h"
#include "diagram/builder/diagram_layout.h"
#include "diagram/builder/floating_branches.h"
#include "diagram/builder/rule_loop.h"
#include "diagram/builder/source_nets.h"
#include "diagram/builder/supply_group.h"
#include "diagram/builder/three_terminal_expansion.h"
#include "diagram/graph/net_routines.h"

DiagramPlan plan_simplified_diagram(const DrawingView& drawing, int power_direction, int unit_width,
                                    int unit_height) {
    DiagramPlan plan;
    plan.components = drawing.components;
    const std::string supply = diagram_supply(plan.components);
    if (supply.empty()) {
        plan.refusal = DiagramRefusal::NoSupply;
        return plan;
    }
    plan.nets = build_source_nets(drawing);
    // Cutting the nets before the count keeps parts unconnected to the supply out of it.
    keep_nets_connected_to_source(plan.nets, supply);
    // Counted before any rule runs; the expansion keeps every part in the nets.
    std::vector<std::string> members;
    collect_node_component_names(plan.nets, members);
    if (members.size() > static_cast<size_t>(kMaxDiagramMembers)) {
        plan.refusal = DiagramRefusal::TooLarge;
        return plan;
    }
    expand_double_throw_switches(plan.nets, plan.three_terminal_cases);

    // The graph is initialised from a copy of plan.nets, so plan.nets keeps the nets as they were
    // before any rule.
    DiagramGraph graph{plan.nets, {}, 0};
    std::vector<FloatingBranch> taken_out;
    // The group is built before the loop so the rules work on its ends instead of the supply's
    // poles.
    build_supply_group(graph, supply);
    const bool fits = run_reduction_rules(graph, taken_out, [&](const VirtualComponent& element) {
        return element_within_bounds(element, unit_width, unit_height);
    });
    // Moved before the refusal checks, so a refused plan still carries what the rules left.
    plan.reduced = std::move(graph.nodes);
    plan.table = std::move(graph.table);
    if (!fits) {
        plan.refusal = DiagramRefusal::TooLarge;
        return plan;
    }
    // Layout handles at most two nodes; more means the rules could not reduce the circuit far
    // enough.
    if (plan.reduced.size() > 2) {
        plan.refusal = DiagramRefusal::TooComplex;
        return plan;
    }
    reverse_record_list(taken_out, plan.floating);
    // Looked up in plan.nets, the unreduced nets, so each junction is a net of the drawing itself.
    collect_nodes_of_resolved_ends(plan.floating, plan.nets, plan.table, plan.junction_nodes);
    const LayoutInputs layout{&plan.reduced, &plan.table, &plan.floating, power_direction, unit_width, unit_height};
    if (!lay_out_diagram(layout, plan.sheet)) {
        plan.refusal = DiagramRefusal::TooComplex;
    } else if (!canvas_within_bounds(plan.sheet.canvas_width, plan.sheet.canvas_height)) {
        plan.refusal = DiagramRefusal::TooLarge;
        // Cleared so an oversized sheet is never drawn.
        plan.sheet = DiagramSheet{};
    }
    return plan;
}
