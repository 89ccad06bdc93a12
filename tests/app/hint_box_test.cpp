// The hint box shows every line when several meters are wired, and its double click (which
// hides the circuit hints) selects nothing.
#include <QDir>
#include <QFontDatabase>
#include <QTest>
#include <set>

#include "app/hint_box.h"
#include "frame_fixture.h"
#include "model/drawing_file.h"
#include "platform/controls.h"
#include "render/solve.h"

namespace {

// Galvanometer kinds (流计单) get state 0 and a resistance of 100, the other meters state 2 and no
// resistance; both range fields take the same value.
Component meter(const char* kind, const char* id, const char* label, double range) {
    Component c;
    c.kind = kind;
    c.id_name = id;
    c.display_name = label;
    c.name_is_single_byte = 1;
    c.state = std::string(kind) == "流计单" ? 0 : 2;
    c.emf_or_zero_angle = 230.8;
    c.resistance = std::string(kind) == "流计单" ? 100.0 : 0.0;
    c.rated_voltage_or_range = c.rated_current_or_range = range;
    return c;
}

// A supply, a resistor and three meters: an ammeter and a galvanometer in the loop, a
// voltmeter across the resistor.
void wire_three_meters() {
    ModelState& m = model();
    Component cell;
    cell.kind = "电源";
    cell.id_name = "电源1";
    cell.display_name = "电源";
    cell.state = 4;
    cell.emf_or_zero_angle = 3.0;
    cell.x = 60;
    cell.y = 60;
    Component r;
    r.kind = "电阻";
    r.id_name = "电阻1";
    r.display_name = "R1";
    r.resistance = 1000.0;
    r.x = 300;
    r.y = 80;
    Component a = meter("流表双", "电流表1", "A1", 3.0), v = meter("压表双", "电压表1", "V1", 15.0),
              g = meter("流计单", "电流计1", "G1", 0.003);
    a.x = 200, a.y = 250, v.x = 400, v.y = 250, g.x = 600, g.y = 250;
    // Wires name terminals by a component's id_name followed by ∧ or ∨, so the list order here
    // does not decide the wiring.
    m.components = {cell, a, r, g, v};
    // Every wire gets id 0, the same short path and colour 0x0000FF; only its two terminals
    // differ.
    auto wire = [](const char* from, const char* to) { return Wire{0, {{0, 0}, {10, 10}}, 0x0000FF, from, to}; };
    // The first four wires close the loop supply → ammeter → resistor → galvanometer → supply; the
    // last two join the voltmeter to the resistor's two ends.
    m.wires = {wire("电源1∧", "电流表1∧"), wire("电流表1∨", "电阻1∧"), wire("电阻1∨", "电流计1∧"),
               wire("电流计1∨", "电源1∨"), wire("电阻1∧", "电压表1∧"), wire("电阻1∨", "电压表1∨")};
}

}  // namespace

TEST_F(FrameTest, HintBoxShowsEveryLineWithThreeMetersAndSelectsNothingOnDoubleClick) {
    wire_three_meters();
    // Solving the circuit is what fills the hint box with its text.
    solve_circuit();
    auto* box = control<HintBox>(QStringLiteral("实物提示超级编辑框"));
    ASSERT_NE(box, nullptr);
    const QStringList lines = box->toPlainText().split(QLatin1Char('\n'));
    // The first of the four lines is the circuit's status line; the text is printed in full when
    // the count is wrong.
    ASSERT_EQ(lines.size(), 4) << box->toPlainText().toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("提示：电路畅通。"));
    // The box's own font, then a face whose leading is negative (its lines stand closer than its
    // glyphs are tall), when one is installed.
    std::vector<QFont> fonts{box->font()};
    for (const QString& family : QFontDatabase::families()) {
        const QFont face(family, box->font().pointSize());
        // Only the first family with negative leading is tried, and none when the platform has no
        // such font installed.
        if (QFontMetrics(face).leading() < 0) {
            fonts.push_back(face);
            break;
        }
    }
    for (const QFont& font : fonts) {
        box->setFont(font);
        // One rectangle per line; each must lie inside the viewport and be at least as wide as
        // that line's text and as tall as the font.
        const std::vector<QRect> rects = box->column_line_rects();
        ASSERT_EQ(rects.size(), 4u) << "more lines than rows: they stand in columns";
        const QFontMetrics fm(font);
        for (size_t k = 0; k < rects.size(); ++k) {
            EXPECT_TRUE(box->viewport()->rect().contains(rects[k])) << k << ' ' << font.family().toStdString();
            EXPECT_GE(rects[k].width(), fm.horizontalAdvance(lines[static_cast<qsizetype>(k)])) << k;
            EXPECT_GE(rects[k].height(), fm.height()) << k << ' ' << font.family().toStdString();
        }
    }
    box->setFont(fonts.front());
    // The picture and the .aie file go to the working folder for a person to inspect; the file
    // write itself must succeed.
    window->grab().save(QDir::currentPath() + QStringLiteral("/hint_box_three_meters.png"));
    std::string message;  // the experiment, to open in the real program and look at
    EXPECT_TRUE(write_drawing_file((QDir::currentPath() + QStringLiteral("/three_meters.aie")).toStdString(), Surface::ExperimentArea, message));

    // A double click at (40, 10) must hide the hints, setting hint_hidden to 1, and leave no word
    // selected.
    QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, QPoint(40, 10));
    EXPECT_FALSE(box->textCursor().hasSelection());
    EXPECT_EQ(model().hint_hidden, 1);
    EXPECT_EQ(box->contextMenuPolicy(), Qt::NoContextMenu);
}

TEST_F(FrameTest, HintBoxColumnsFollowItsSizeAndText) {
    wire_three_meters();
    solve_circuit();
    auto* box = control<HintBox>(QStringLiteral("实物提示超级编辑框"));
    ASSERT_NE(box, nullptr);
    const QSize kept = box->size();
    // Counts columns as the number of distinct left edges among the line rectangles.
    const auto columns = [box] {
        std::set<int> lefts;
        for (const QRect& r : box->column_line_rects()) lefts.insert(r.left());
        return lefts.size();
    };
    const size_t at_start = columns();
    // Halving the height leaves room for fewer rows, so the same four lines spread over more
    // columns; the original size brings the count back.
    box->resize(kept.width(), kept.height() / 2);
    EXPECT_GT(columns(), at_start) << "fewer rows: more columns";
    box->resize(kept);
    EXPECT_EQ(columns(), at_start);
    // Text set directly with two lines yields two rectangles, whatever the solve wrote before.
    box->setPlainText(QStringLiteral("一\n二"));
    EXPECT_EQ(box->column_line_rects().size(), 2u);
}
