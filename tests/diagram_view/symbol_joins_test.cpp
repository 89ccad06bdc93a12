// Where a drawn component's lead wire meets its symbol picture the join is in the line colour:
// every symbol, in every state, case, end, third-lead side and orientation that shows one.
#include <gtest/gtest.h>

#include <set>

#include "diagram/render/replay.h"
#include "diagram/symbols/symbol_selection.h"
#include "diagram/templates/draw_element.h"
#include "labelled_part.h"
#include "test_app.h"

namespace {

// Drawings come from the experiment area unless a leaf names the board; only the plain two-ended
// parts are also drawn from the board.
constexpr Surface kFromArea = Surface::ExperimentArea, kFromBoard = Surface::Board;

// One leaf to draw: `what` names the part given to labelled_part and `terminal` is that name plus
// its end mark. `record` has an empty name except for three-terminal parts. `side` and
// `orientation` vary only for their whole "○" drawing, and `multimeter` is the dial position.
struct Drawn {
    std::string what;
    std::string terminal;
    int state = 0;
    ThreeTerminalCase record;
    int side = 0;
    std::string orientation;
    Surface source = kFromArea;
    int multimeter = 0;
};

// Every way a real component is drawn as a leaf that the symbol choice distinguishes.
std::vector<Drawn> every_leaf() {
    std::vector<Drawn> out;
    // The number beside each part is how many states are drawn, from 0 up: two for 开关1 (0 and 1),
    // one for every other part.
    const std::pair<const char*, int> two_ended[] = {{"电源1", 1},  {"开关1", 2},   {"电灯1", 1},   {"电铃1", 1},
                                                     {"电阻1", 1},  {"电阻箱1", 1}, {"电动机1", 1}, {"电流计1", 1},
                                                     {"电流表1", 1}, {"电压表1", 1}, {"二极管1", 1}};
    for (auto [id, states] : two_ended)
        for (const char* mark : {"∧", "∨"})
            for (int state = 0; state < states; ++state)
                for (Surface source : {kFromArea, kFromBoard})
                    out.push_back({id, std::string(id) + mark, state, {}, 0, {}, source, 0});
    // The multimeter is drawn at both ends for four dial positions, always from the area.
    for (int position : {1, 2, 7, 17})
        for (const char* mark : {"∧", "∨"})
            out.push_back({"多用表1", std::string("多用表1") + mark, 0, {}, 0, {}, kFromArea, position});
    // Each of the two three-terminal parts gives 7 cases × 2 flags × 2 second flags × 4 states =
    // 112 records. Case 0 draws the whole part four times (2 sides × 2 orientations), and cases 1
    // to 6 draw it at each end, so each part gives 64 + 192 = 256 leaves.
    for (const char* id : {"双掷开关1", "变阻器1"})
        for (int case_no = 0; case_no <= 6; ++case_no)
            for (int flag : {0, 1})
                for (int second : {0, 1})
                    for (int state = 0; state <= 3; ++state) {
                        const ThreeTerminalCase record{id, case_no, flag, second};
                        if (case_no == 0) {
                            for (int side : {0, 1})
                                for (const char* o : {"左", "右"})
                                    out.push_back({id, std::string(id) + "○", state, record, side, o, kFromArea, 0});
                        } else {
                            for (const char* mark : {"∧", "∨"})
                                out.push_back({id, std::string(id) + mark, state, record, 0, "左", kFromArea, 0});
                        }
                    }
    return out;
}

int picture_of(const Drawn& d) {
    SymbolFacts f;
    f.kind = symbol_kind_of(d.terminal);
    // Each of ∧, ∨ and ○ is three bytes in UTF-8, so the last three bytes are exactly the end
    // mark.
    f.end_mark = d.terminal.substr(d.terminal.size() - 3);
    f.state = d.state;
    f.case_no = d.record.case_no, f.flag = d.record.flag, f.second_flag = d.record.second_flag;
    f.third_lead = d.side;
    f.orientation = d.orientation;
    f.diagram_source = d.source;
    f.multimeter_state = d.multimeter;
    return choose_symbol(f).index;
}

}  // namespace

TEST(SymbolJoins, EveryLeadMeetsItsSymbolInTheLineColour) {
    ensure_app();
    std::set<int> seen;
    for (const Drawn& d : every_leaf()) {
        const int picture = picture_of(d);
        // A negative index means no picture is chosen for this leaf, so it is neither checked nor
        // counted as seen.
        if (picture < 0) continue;
        seen.insert(picture);
        Component part = labelled_part(d.what, "", "");
        part.state = d.state;
        const std::vector<Component> parts = {part};
        const std::vector<ThreeTerminalCase> cases = {d.record};
        DiagramReplayInputs in;
        in.component_list = &parts;
        // A null case list is passed for leaves that have no three-terminal record.
        in.three_terminal_cases = d.record.name.empty() ? nullptr : &cases;
        in.diagram_source = d.source;
        in.multimeter_state = d.multimeter;
        DiagramOps ops;
        // The box is at (20, 30) and is 96 × 56, so its centre is the (68, 58) used in the failure
        // message.
        draw_diagram_element(ops, in, d.terminal, 20, 30, 96, 56, d.side, d.orientation);
        ImageCanvas canvas(140, 120);
        canvas.clear(0xFFFFFF);
        replay_diagram_ops(canvas, ops, in);
        const QImage& image = canvas.image();
        // The lead wires' own pixels, and the picture's pixels that carry them on inwards.
        std::vector<QPoint> join;
        for (const DiagramOp& op : ops) {
            if (op.kind != DiagramOpKind::Line) continue;
            // dx and dy are the signs of the step, so the walk goes one pixel at a time from the
            // first end. The pixel at (x2, y2) is added after the loop, because the loop stops
            // before it.
            const int dx = op.x2 > op.x1 ? 1 : op.x2 < op.x1 ? -1 : 0, dy = op.y2 > op.y1 ? 1 : op.y2 < op.y1 ? -1 : 0;
            for (int x = op.x1, y = op.y1; x != op.x2 || y != op.y2; x += dx, y += dy) join.push_back({x, y});
            join.push_back({op.x2, op.y2});
        }
        const int cx = 20 + 48, cy = 30 + 28;
        // The right lead's left-out end lies past the box, beyond the picture.
        std::erase(join, QPoint(20 + 96 + 1, cy));
        for (const QPoint& p : join) {
            const QRgb c = image.pixel(p);
            // Alpha is masked off, so every lead pixel must be pure black in RGB.
            EXPECT_EQ(c & 0xFFFFFF, 0u) << d.terminal << " state " << d.state << " case " << d.record.case_no << " side "
                                        << d.side << " " << d.orientation << " picture " << picture << ": pixel "
                                        << p.x() - cx << "," << p.y() - cy << " from the centre is " << std::hex << c;
        }
    }
    // Across all leaves, 59 distinct picture indices must each be chosen at least once.
    EXPECT_EQ(seen.size(), static_cast<size_t>(59)) << "every picture is drawn at least once";
}
