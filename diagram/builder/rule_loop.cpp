#include "diagram/builder/rule_loop.h"

#include <functional>

#include "diagram/graph/reducers.h"
#include "diagram/rules/three_terminal_patterns.h"

namespace {

using Rule = std::function<int(NodeList&, std::vector<VirtualComponent>&, int&)>;

int series(NodeList& n, std::vector<VirtualComponent>& t, int& c) {
    std::vector<std::string> scratch;
    return reduce_series_components(n, kDiagramMode, 0, 0, scratch, 0, t, c);
}
int parallel(NodeList& n, std::vector<VirtualComponent>& t, int& c) {
    std::vector<std::string> scratch;
    return reduce_parallel_components(n, kDiagramMode, 0, 0, scratch, 0, t, c);
}
int bridge(NodeList& n, std::vector<VirtualComponent>& t, int& c) {
    std::vector<std::string> scratch;
    return reduce_bridge_components(n, kDiagramMode, 0, 0, scratch, 0, t, c);
}

const std::vector<Rule>& main_rules() {
    static const std::vector<Rule> rules = {
        series,
        parallel,
        reduce_single_three_terminal_patterns,
        reduce_paired_three_terminal_patterns,
    };
    return rules;
}

}  // namespace

void run_reduction_rules(NodeList& nodes, std::vector<VirtualComponent>& table, int& counter,
                         std::vector<FloatingBranch>& floating) {
    int changed = 1;
    while (changed) {
        changed = 0;
        for (const Rule& rule : main_rules())
            if (rule(nodes, table, counter)) changed = 1;
        if (!changed) changed = prune_dangling_components(nodes, kDiagramMode, 0, 0, table, counter, floating, 1);
        if (!changed) changed = bridge(nodes, table, counter);
    }
}
