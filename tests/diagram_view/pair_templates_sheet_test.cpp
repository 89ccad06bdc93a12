// Sheets of the paired-switch templates drawn with real parts (two double-throw switches with their
// third leads, resistors), each code for both ends side by side, to look at by eye.
#include <gtest/gtest.h>

#include <QDir>

#include "diagram/render/replay.h"
#include "diagram/templates/draw_element.h"
#include "diagram/templates/template_registry.h"
#include "labelled_part.h"
#include "test_app.h"

namespace {

// Pixels per unit of a template's natural size: a record 3 units wide and 1.25 high gets a 288 by
// 70 pixel box.
constexpr int kUnitW = 96, kUnitH = 56;

struct Sheet {
    std::vector<Component> parts = {labelled_part("双掷1", "双掷", "S1"), labelled_part("双掷2", "双掷", "S2")};
    // The supply record sits first, so the first made record is named 拟组件2 (table size 1, plus 1).
    std::vector<VirtualComponent> table = {{"拟电源1", "?", {}, {}, 0, 1, 1}};
    // Both switches get case 0, which read_back_nets' has_third_lead counts as having a third
    // lead.
    std::vector<ThreeTerminalCase> cases = {{"双掷1", 0}, {"双掷2", 0}};
    struct Placed { std::string name, code; double w, h; };
    std::vector<Placed> placed;

    // A code the registry does not know is skipped, so it gets no cell and is not counted as
    // blank.
    explicit Sheet(const std::vector<std::string>& codes) {
        for (int k = 1; k <= 6; ++k) parts.push_back(labelled_part("电阻" + std::to_string(k), "电阻", "R" + std::to_string(k)));
        for (const std::string& code : codes) {
            const TableTemplate* t = diagram_template_table().find(code);
            if (!t) continue;
            std::vector<std::string> members;
            int switches = 0, resistors = 0;
            // Members follow the template's terminal flags, switches and resistors counted apart:
            // flags {true, false, true} give 双掷1○, 电阻1∧, 双掷2○.
            for (bool three : t->three_terminal)
                members.push_back(three ? "双掷" + std::to_string(++switches) + "○" : "电阻" + std::to_string(++resistors) + "∧");
            // Every slot below tslot::first_let is set to 1.0 before the natural width and height
            // are worked out.
            std::vector<double> env(tslot::first_let, 1.0);
            double wu = eval_template_expr(*t->natural_width, env.data()), hu = eval_template_expr(*t->natural_height, env.data());
            std::string name = "拟组件" + std::to_string(table.size() + 1);
            table.push_back({name, code, members, {"左", "右"}, 0, wu, hu});
            placed.push_back({name, code, wu, hu});
        }
    }
    // The inputs point into this Sheet's vectors, so the Sheet must outlive every draw and replay
    // that uses them.
    DiagramReplayInputs in() const {
        DiagramReplayInputs i;
        i.component_list = &parts;
        i.element_table = &table;
        i.three_terminal_cases = &cases;
        return i;
    }
};

// Draws the codes two to a row (each as "∧" and "∨") and returns how many cells stayed blank.
int draw_sheet(const std::vector<std::string>& codes, const QString& file) {
    Sheet s(codes);
    int cell_w = 0, row_h = 0;
    // One cell size fits the largest code plus margins: w 3 and h 1.25 give a 328 pixel cell and a
    // 120 pixel row.
    for (const auto& p : s.placed) cell_w = std::max(cell_w, int(p.w * kUnitW) + 40), row_h = std::max(row_h, int(p.h * kUnitH) + 50);
    // Two codes to a row, rounded up: 5 codes take 3 rows.
    int rows = int(s.placed.size() + 1) / 2;
    // Four cells across: each of the two codes takes one cell per end.
    ImageCanvas canvas(4 * cell_w + 20, rows * row_h + 20);
    canvas.clear(0xFFFFFF);
    int blank = 0;
    for (size_t i = 0; i < s.placed.size(); ++i) {
        const auto& p = s.placed[i];
        for (int side = 0; side < 2; ++side) {
            // Code i, end side goes to column (i % 2) * 2 + side and row i / 2: code 3's ∨ end
            // lands in column 3 of row 1.
            int x = 20 + int((i % 2) * 2 + side) * cell_w, y = 30 + int(i / 2) * row_h;
            DiagramOps ops;
            draw_diagram_element(ops, s.in(), p.name + (side ? "∨" : "∧"), x, y, p.w * kUnitW, p.h * kUnitH);
            // A cell whose ops list comes back empty counts as blank; the tests expect none.
            blank += ops.empty();
            replay_diagram_ops(canvas, ops, s.in());
            // The blue frame and label go on after the replay, so they sit over the drawn element.
            canvas.set_pen(0, 0x0000FF);
            canvas.rectangle(x, y, x + int(p.w * kUnitW), y + int(p.h * kUnitH));
            canvas.set_text_colour(0x0000FF);
            canvas.text(x, y - 22, p.code + (side ? " ∨" : " ∧"));
        }
    }
    // The sheet is written to the working directory, which is created first if missing.
    QDir().mkpath(QDir::currentPath());
    canvas.save(QDir::current().filePath(file));
    return blank;
}

}  // namespace

// Each family writes its own numbered picture, and every code in it must draw for both its ∧ and ∨
// ends.
TEST(PairTemplateSheets, EveryCodeDrawsForBothEnds) {
    ensure_app();
    const std::vector<std::vector<std::string>> families = {
        {"θ", "μ", "ν", "σ", "ι", "ξ", "τ", "η", "λ", "ρ", "κ", "π", "ο", "υ"},
        {"а", "б", "в", "г", "д", "е", "ё", "ж", "з", "и", "й", "к", "л"},
        {"м", "н", "о", "р", "с", "у", "х", "ш", "ь", "э", "ю"},
        {"п", "т", "ф", "ц", "ч", "щ", "ъ", "ы", "я"}};
    for (size_t f = 0; f < families.size(); ++f)
        EXPECT_EQ(draw_sheet(families[f], QString("pair_templates_sheet_%1.png").arg(f + 1)), 0);
}

TEST(PairTemplateSheets, RowCodesDrawForBothEnds) {
    ensure_app();
    const std::vector<std::vector<std::string>> families = {
        {"ㄅ", "ㄉ", "ˇ", "ˋ", "ㄓ", "ˊ", "˙", "ㄚ", "ㄞ", "ㄢ", "ㄦ", "ㄆ"},
        {"ㄊ", "ㄍ", "ㄐ", "ㄔ", "ㄗ", "ㄧ", "ㄛ", "ㄣ", "ㄇ", "ㄑ", "ㄕ", "ㄠ", "ㄘ", "ㄨ", "ㄌ"}};
    for (size_t f = 0; f < families.size(); ++f)
        EXPECT_EQ(draw_sheet(families[f], QString("pair_row_templates_sheet_%1.png").arg(f + 1)), 0);
}

TEST(PairTemplateSheets, ColumnBranchAndCornerCodesDrawForBothEnds) {
    ensure_app();
    const std::vector<std::vector<std::string>> families = {
        {"ㄒ", "ㄖ", "ㄙ", "ㄡ", "ㄥ", "φ", "ψ", "ω", "ㄜ", "ㄋ", "ㄤ", "ㄈ", "ㄏ"},
        {"└", "┕", "┍", "┖", "┗", "┏", "┘", "┌", "┎", "┐", "┙", "┑", "┛", "┓"}};
    for (size_t f = 0; f < families.size(); ++f)
        EXPECT_EQ(draw_sheet(families[f], QString("pair_column_templates_sheet_%1.png").arg(f + 1)), 0);
}

TEST(PairTemplateSheets, StaircaseAndBridgedCodesDrawForBothEnds) {
    ensure_app();
    const std::vector<std::vector<std::string>> families = {
        {"┤", "├", "┥", "┝", "┦", "┞", "┧", "┟", "┨", "┠", "┩"},
        {"┡", "┪", "┢", "┫", "┣"},
        {"┴", "┬", "┵", "┭", "┶", "┮", "┷", "┯", "┸", "┰"},
        {"┹", "┱", "┺", "┲", "┻", "┳", "╄", "┼", "╅", "┽"}};
    for (size_t f = 0; f < families.size(); ++f)
        EXPECT_EQ(draw_sheet(families[f], QString("pair_staircase_templates_sheet_%1.png").arg(f + 1)), 0);
}

// The stacked pair is itself three-terminal: drawn for each third-lead side and orientation.
TEST(PairTemplateSheets, StackedPairForEveryLeadAndOrientation) {
    ensure_app();
    // A single record, 拟组件2, drawn through its ○ end.
    Sheet s({"〓"});
    ASSERT_EQ(s.placed.size(), 1u);
    const auto& p = s.placed[0];
    int cell_w = int(p.w * kUnitW) + 40, cell_h = int(p.h * kUnitH) + 50;
    // One row of four cells, one per lead and orientation pair.
    ImageCanvas canvas(4 * cell_w + 20, cell_h + 20);
    canvas.clear(0xFFFFFF);
    int i = 0;
    // Lead 0 and 1, each with orientation 左 and 右, laid left to right.
    for (int lead : {0, 1})
        for (const char* orientation : {"左", "右"}) {
            int x = 20 + i++ * cell_w, y = 30;
            DiagramOps ops;
            draw_diagram_element(ops, s.in(), p.name + "○", x, y, p.w * kUnitW, p.h * kUnitH, lead, orientation);
            // Each combination must give at least ten ops, not merely a non-empty list.
            EXPECT_GE(ops.size(), 10u) << lead << orientation;
            replay_diagram_ops(canvas, ops, s.in());
            canvas.set_pen(0, 0x0000FF);
            canvas.rectangle(x, y, x + int(p.w * kUnitW), y + int(p.h * kUnitH));
            canvas.set_text_colour(0x0000FF);
            canvas.text(x, y - 22, "〓 " + std::to_string(lead) + " " + orientation);
        }
    // Unlike draw_sheet, no folder is created before saving.
    canvas.save(QDir::current().filePath("pair_stacked_template_sheet.png"));
}
