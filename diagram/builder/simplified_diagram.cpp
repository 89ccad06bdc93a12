#include "diagram/builder/simplified_diagram.h"

#include <algorithm>

#include "diagram/builder/diagram_layout.h"
#include "diagram/builder/floating_branches.h"
#include "diagram/builder/rule_loop.h"
#include "diagram/builder/source_nets.h"
#include "diagram/builder/supply_group.h"
#include "diagram/builder/three_terminal_expansion.h"

DiagramPlan plan_simplified_diagram(const DrawingView& drawing, int power_direction, int unit_width,
                                    int unit_height) {
    static const std::vector<HandJunction> no_junctions;
    DiagramPlan plan;
    plan.components = drawing.components;
    const bool has_supply = std::any_of(plan.components.begin(), plan.components.end(),
                                        [](const Component& c) { return c.kind == "电源"; });
    if (!has_supply) {
        plan.refusal = DiagramRefusal::NoSupply;
        return plan;
    }
    const bool board = drawing.surface == Surface::Board;
    plan.nets = build_source_nets(drawing.surface, drawing.wires,
                                  board && drawing.junctions ? *drawing.junctions : no_junctions);
    keep_nets_connected_to_source(plan.nets);
    expand_double_throw_switches(plan.nets, plan.three_terminal_cases);

    DiagramGraph graph{plan.nets, {}, 0};
    std::vector<FloatingBranch> taken_out;
    build_supply_group(graph);
    run_reduction_rules(graph, taken_out);
    plan.reduced = std::move(graph.nodes);
    plan.table = std::move(graph.table);
    if (plan.reduced.size() > 2) {
        plan.refusal = DiagramRefusal::TooComplex;
        return plan;
    }
    reverse_record_list(taken_out, plan.floating);
    collect_nodes_of_resolved_ends(plan.floating, plan.nets, plan.table, plan.junction_nodes);
    const LayoutInputs layout{&plan.reduced, &plan.table, &plan.floating, power_direction, unit_width, unit_height};
    if (!lay_out_diagram(layout, plan.sheet)) plan.refusal = DiagramRefusal::TooComplex;
    return plan;
}
