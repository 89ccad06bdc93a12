// A sheet of the codes the rules around one three-terminal element make, each drawn for ∧ (left)
// and ∨ (right) with a double-throw switch and resistors at the natural size of all-ones members,
// written into the build folder for a person to look at.
#include <gtest/gtest.h>

#include <QDir>

#include "diagram/render/replay.h"
#include "diagram/templates/draw_element.h"
#include "diagram/templates/template_registry.h"
#include "labelled_part.h"
#include "test_app.h"

namespace {

double natural_for_ones(const Expr& e) {
    std::vector<double> env(tslot::first_let, 0.0);
    for (int k = 1; k <= 7; ++k) env[tslot::w(k)] = env[tslot::h(k)] = 1.0;
    return eval_template_expr(*e, env.data());
}

}  // namespace

TEST(SingleTemplatesSheet, EveryCodeForBothEnds) {
    ensure_app();
    const char* codes[] = {"α", "ε", "γ", "ζ", "β", "☆", "△", "◇", "★", "▲",
                           "◆", "≮", "∪", "∝", "≌", "≯", "∩", "∞", "∽"};
    std::vector<Component> parts = {labelled_part("双掷1", "双掷", "S1")};
    for (int k = 1; k <= 5; ++k)
        parts.push_back(labelled_part("电阻" + std::to_string(k), "电阻", "R" + std::to_string(k)));
    std::vector<VirtualComponent> table = {{"拟电源1", "*", {}, {}, 0, 1, 1}};
    std::vector<ThreeTerminalCase> cases = {{"双掷1", 0}};
    NodeList junctions;
    DiagramReplayInputs in;
    in.junction_nodes = &junctions;
    in.component_list = &parts;
    in.element_table = &table;
    in.three_terminal_cases = &cases;
    // Two codes per row: ∧ and ∨ of the first, then of the second.
    const int cell_w = 480, cell_h = 250;
    ImageCanvas canvas(4 * cell_w, (std::size(codes) + 1) / 2 * cell_h);
    canvas.clear(0xFFFFFF);
    for (size_t k = 0; k < std::size(codes); ++k) {
        const TableTemplate* t = diagram_template_table().find(codes[k]);
        ASSERT_NE(t, nullptr) << codes[k];
        std::vector<std::string> members = {"双掷1○"};
        for (int m = 1; m < t->member_count; ++m) members.push_back("电阻" + std::to_string(m) + "∧");
        const std::string name = "拟组件" + std::to_string(table.size() + 1);
        const double wu = natural_for_ones(t->natural_width), hu = natural_for_ones(t->natural_height);
        table.push_back({name, codes[k], members, {"左"}, 0, wu, hu});
        for (int end = 0; end < 2; ++end) {
            DiagramOps ops;
            const int x = int((k % 2) * 2 + end) * cell_w + 20, y = int(k / 2) * cell_h + 20;
            draw_diagram_element(ops, in, name + (end ? "∨" : "∧"), x, y, wu * 96, hu * 56);
            replay_diagram_ops(canvas, ops, in);
            canvas.text(x, y - 18, std::string(codes[k]) + (end ? " ∨" : " ∧"));
        }
    }
    int dark = 0;
    const QImage& img = canvas.image();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) dark += qGray(img.pixel(x, y)) < 100;
    EXPECT_GT(dark, 19 * 2 * 300);
    canvas.save(QDir::current().filePath("diagram_single_templates.png"));
}
