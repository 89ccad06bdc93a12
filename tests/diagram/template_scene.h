#pragma once
// A build's element table with stand-in members for template tests, and the drawn operations as
// text ("line 24,35 0,35", "dot …", "member …").
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "diagram/templates/draw_element.h"
#include "diagram/templates/template_registry.h"

// A build's element table with stand-in members ("?" has no template: only its box shows).
struct Scene {
    std::vector<VirtualComponent> table = {{"拟电源1", "?", {}, {}, 0, 1, 1}};
    int power_direction = 0;

    // Adds a stand-in of the given size and returns its name.
    std::string part(double w, double h) {
        std::string n = "拟组件" + std::to_string(table.size() + 1);
        table.push_back({n, "?", {}, {}, 0, w, h});
        return n;
    }
    std::string element(const std::string& code, std::vector<std::string> members, std::vector<std::string> orientations,
                        double w, double h) {
        std::string n = "拟组件" + std::to_string(table.size() + 1);
        table.push_back({n, code, std::move(members), std::move(orientations), 0, w, h});
        return n;
    }
    DiagramOps draw(const std::string& terminal, int x, int y, double W, double H, int lead = 0,
                    const std::string& orientation = {}) const {
        DiagramDrawInputs in;
        in.element_table = &table;
        in.power_direction = power_direction;
        DiagramOps ops;
        draw_diagram_element(ops, in, terminal, x, y, W, H, lead, orientation);
        return ops;
    }
};

// One element of a table code over stand-in members M1 … Mn of the given sizes (units), orientations
// 左 左, in a box of its natural size (96 × 56 pixels a unit) at 0, 0; a height in units above 0
// takes the natural height's place.
struct NaturalElement {
    Scene s;
    std::vector<std::string> m;  // the members' entry terminals: "○" for three-terminal, "∧" else
    std::string name;
    double W = 0, H = 0;

    NaturalElement(const std::string& code, const std::vector<double>& w, const std::vector<double>& h,
                   double height = 0) {
        const TableTemplate* t = diagram_template_table().find(code);
        if (!t) throw std::runtime_error("no template for " + code);
        std::vector<double> env(tslot::first_let, 0.0);
        for (size_t k = 0; k < t->three_terminal.size(); ++k) {
            m.push_back(s.part(w[k], h[k]) + (t->three_terminal[k] ? "○" : "∧"));
            env[tslot::w(static_cast<int>(k) + 1)] = w[k];
            env[tslot::h(static_cast<int>(k) + 1)] = h[k];
        }
        const double wu = eval_template_expr(*t->natural_width, env.data());
        const double hu = height > 0 ? height : eval_template_expr(*t->natural_height, env.data());
        W = wu * 96.0;
        H = hu * 56.0;
        name = s.element(code, m, {"左", "左"}, wu, hu);
    }
    DiagramOps draw(const std::string& mark, int lead = 0, const std::string& orientation = {}) const {
        return s.draw(name + mark, 0, 0, W, H, lead, orientation);
    }
};

inline std::vector<std::string> of_kind(const DiagramOps& ops, DiagramOpKind kind) {
    std::vector<std::string> out;
    for (const DiagramOp& op : ops)
        if (op.kind == kind) out.push_back(describe_diagram_op(op));
    return out;
}
inline std::vector<std::string> members(const DiagramOps& ops) { return of_kind(ops, DiagramOpKind::Member); }
inline std::vector<std::string> lines(const DiagramOps& ops) { return of_kind(ops, DiagramOpKind::Line); }
inline std::vector<std::string> dots(const DiagramOps& ops) { return of_kind(ops, DiagramOpKind::Dot); }
inline bool has(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }
