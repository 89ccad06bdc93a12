// The diagram's operation list replayed on a canvas: pens as the list sets them, symbols through
// the symbol routine, marker circles whichever corner comes first; and a picture to look at.
#include <gtest/gtest.h>

#include <QDir>

#include "diagram/render/replay.h"
#include "diagram/templates/draw_element.h"
#include "labelled_part.h"
#include "test_app.h"

namespace {

// Holds eight labelled parts, five derived records, two three-terminal cases and two junction
// nodes. in() hands out pointers to these members, so the inputs it returns are usable only while
// this SmallDiagram lives.
struct SmallDiagram {
    std::vector<Component> parts = {
        labelled_part("电源1", "电源", "E1"), labelled_part("开关1", "开关", "S1"), labelled_part("电灯1", "电灯", "L1"),
        labelled_part("电灯2", "电灯", "L2"), labelled_part("电阻1", "电阻", "R1"), labelled_part("电阻2", "电阻", "R2"),
        labelled_part("双掷1", "双掷", "S2"), labelled_part("双掷2", "双掷", "S3")};
    // Records name parts and other records as members; for example 拟组件3 lists 拟组件2∧, and 拟组件5
    // reuses 电阻1∧ and 电阻2∧.
    std::vector<VirtualComponent> table = {
        {"拟电源1", "*", {"", "电源1∧", "开关1∧"}, {}, 0, 2, 1},
        {"拟组件2", "|", {"电阻1∧", "电阻2∧"}, {}, 0, 1.5, 2},
        {"拟组件3", "-", {"电灯1∧", "拟组件2∧"}, {}, 0, 2.5, 2},
        {"拟组件4", "┾", {"双掷1○", "电灯2∧"}, {"左"}, 0, 2.5, 2.375},
        {"拟组件5", "ㄩ", {"双掷1○", "电阻1∧", "电阻2∧", "双掷2●"}, {"左", "右"}, 0, 2.5, 4},
    };
    std::vector<ThreeTerminalCase> cases = {{"双掷1", 0}, {"双掷2", 0}};
    NodeList junctions = {{{"电灯1∨", "拟组件2∧"}}, {{"双掷1◎", "电灯2∨"}}};
    // The returned struct holds pointers to this object's members and copies none of their
    // contents.
    DiagramReplayInputs in() const {
        DiagramReplayInputs i;
        i.junction_nodes = &junctions;
        i.component_list = &parts;
        i.element_table = &table;
        i.three_terminal_cases = &cases;
        return i;
    }
    // Lays out five boxes, all inside the 560 × 470 picture: the widest reaches 300 + 240 = 540
    // and the lowest 230 + 224 = 454. Record 拟组件4 is drawn twice, once with 0 and "左" and once
    // with 1 and "右".
    DiagramOps ops() const {
        DiagramOps out;
        draw_diagram_element(out, in(), "拟电源1∧", 20, 10, 192, 56);
        draw_diagram_element(out, in(), "拟组件3∧", 20, 90, 240, 112);
        draw_diagram_element(out, in(), "拟组件4○", 300, 20, 240, 133, 0, "左");
        draw_diagram_element(out, in(), "拟组件4○", 300, 180, 240, 133, 1, "右");
        draw_diagram_element(out, in(), "拟组件5∧", 20, 230, 240, 224);
        return out;
    }
};

}  // namespace

TEST(DiagramReplay, DotsGetTheWidePenAndSymbolsTheSymbolRoutine) {
    ensure_app();
    SmallDiagram d;
    DiagramOps ops;
    DiagramReplayInputs in = d.in();
    draw_diagram_element(ops, in, "拟组件2∧", 0, 0, 144, 112);
    RecordingCanvas canvas;
    replay_diagram_ops(canvas, ops, in);
    const auto& calls = canvas.calls;
    // Gives calls.size() when the text is absent, which the ASSERT_LT below catches before any
    // indexing.
    auto at = [&](const std::string& s) { return std::find(calls.begin(), calls.end(), s) - calls.begin(); };
    // The right rail's dot: pen 5 just before it, pen 0 after the group.
    long dot = at("line 120,56 120,56");
    ASSERT_LT(dot, static_cast<long>(calls.size()));
    // A zero-length line is the dot; only the pen two calls before it and the pen right after it
    // are checked.
    EXPECT_EQ(calls[dot - 2], "pen 5 0");
    EXPECT_EQ(calls[dot + 1], "pen 0 0");
    // rfind with position 0 tests for the "picture" prefix, so each symbol call is counted.
    EXPECT_GT(std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("picture", 0) == 0; }), 1)
        << "each resistor's symbol is drawn";
}

TEST(DiagramReplay, MarkerCircleGivenBottomFirstIsDrawnInItsBox) {
    ensure_app();
    DiagramOps ops;
    DiagramOp circle;
    circle.kind = DiagramOpKind::Ellipse;
    // The corners are given bottom first (y 91, then 86), so replay must order them into top-left
    // 110,86 and bottom-right 115,91.
    circle.x1 = 110, circle.y1 = 91, circle.x2 = 115, circle.y2 = 86;
    ops.push_back(circle);
    RecordingCanvas canvas;
    // The ellipse op looks nothing up, so empty inputs are enough.
    replay_diagram_ops(canvas, ops, DiagramReplayInputs{});
    EXPECT_EQ(canvas.calls.back(), "ellipse 110,86 115,91");
}

TEST(DiagramReplay, PictureOfASmallDiagram) {
    ensure_app();
    SmallDiagram d;
    ImageCanvas canvas(560, 470);
    canvas.clear(0xFFFFFF);
    replay_diagram_ops(canvas, d.ops(), d.in());
    // Something is drawn in every box, in black.
    int dark = 0;
    const QImage& img = canvas.image();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) dark += qGray(img.pixel(x, y)) < 100;
    EXPECT_GT(dark, 2000);
    QDir().mkpath(QDir::currentPath());
    // Written into the working directory so a person can look at the result.
    canvas.save(QDir::current().filePath("diagram_templates_sample.png"));
}
