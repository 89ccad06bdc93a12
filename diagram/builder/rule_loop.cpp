/*
 * Repeats passes over the graph until one changes nothing. The pointer table fixes the order the
 * main rules run in within a pass, and only the graph and the floating list carry state between
 * passes.
 */
#include "diagram/builder/rule_loop.h"

#include "diagram/graph/reducers.h"
#include "diagram/graph/rules.h"
#include "diagram/rules/three_terminal_patterns.h"

namespace {

using Rule = int (*)(DiagramGraph&);

// Every rule here runs in each pass even after an earlier one fired, so each rule sees the graph
// as the rules before it left it.
constexpr Rule kMainRules[] = {
    reduce_series_components,
    reduce_parallel_components,
    reduce_double_throw_switch,
    reduce_single_three_terminal_patterns,
    reduce_paired_three_terminal_patterns,
    reduce_shorted_element,
    reduce_free_branches_at_node,
    reduce_three_terminal_branch_patterns,
    extend_three_terminal_branch_patterns,
};

}  // namespace

bool run_reduction_rules(DiagramGraph& graph, std::vector<FloatingBranch>& floating,
                         const std::function<bool(const VirtualComponent&)>& fits) {
    // Starts at 1 so the first pass always runs.
    int changed = 1;
    while (changed) {
        // The table's size before the pass marks where the records this pass appended begin,
        // checked against fits below.
        const size_t made_before = graph.table.size();
        changed = 0;
        for (Rule rule : kMainRules)
            if (rule(graph)) changed = 1;
        // Each fall-back runs only when everything before it returned 0, so at most one fall-back
        // fires per pass.
        if (!changed) changed = prune_dangling_components(graph, floating);
        if (!changed) changed = reduce_element_across_three_terminal(graph);
        if (!changed) changed = reduce_bridge_components(graph);
        if (!changed) changed = prune_loose_ended_components(graph, floating);
        if (fits)
            for (size_t k = made_before; k < graph.table.size(); ++k)
                if (!fits(graph.table[k])) return false;
    }
    // Reached only after a pass that changed nothing.
    return true;
}
