// Drawing a real component in the diagram: the picture it gets, where it sits, the label with
// its subscript, and the canvas state it leaves.
#include <gtest/gtest.h>

#include "diagram/symbols/component_symbol.h"
#include "diagram/symbols/symbol_pictures.h"
#include "test_app.h"

#include <QDir>

namespace {

Component part(const std::string& id, const std::string& label, int single_byte = 1, int state = 0) {
    Component c;
    c.id_name = id;
    c.display_name = label;
    c.name_is_single_byte = single_byte;
    c.state = state;
    return c;
}

// Draws on a white canvas at (60, 60) and names the picture found in the symbol's place (-1:
// none of them, -2: the place is still blank). Components are unlabelled so that only the
// picture is in that place.
int drawn_picture(const std::string& entry, int state, int third_lead = 0, const std::string& orientation = "",
                  const std::vector<ThreeTerminalCase>& cases = {}, Surface source = Surface::ExperimentArea,
                  int multimeter = 0) {
    ImageCanvas canvas(120, 120);
    canvas.clear(0xFFFFFF);
    std::string id = entry.substr(0, entry.size() - 3);  // every mark used here is 3 bytes of UTF-8
    const std::vector<Component> parts = {part(id, "", 1, state)};
    draw_component_symbol(canvas, entry, 60, 60, third_lead, orientation, parts, {&cases, source, multimeter});
    const QImage place = canvas.image().copy(43, 48, kSymbolWidth, kSymbolHeight).convertToFormat(QImage::Format_RGB32);
    for (int i = 0; i < kDiagramSymbolCount; ++i)
        if (place == diagram_symbol_picture(i).convertToFormat(QImage::Format_RGB32)) return i;
    QImage blank(kSymbolWidth, kSymbolHeight, QImage::Format_RGB32);
    blank.fill(Qt::white);
    return place == blank ? -2 : -1;
}

std::vector<std::string> recorded(const std::string& entry, const std::vector<Component>& parts, int cx, int cy,
                                  int third_lead = 0, const std::vector<ThreeTerminalCase>& cases = {}) {
    RecordingCanvas canvas;
    draw_component_symbol(canvas, entry, cx, cy, third_lead, "左", parts, {&cases, Surface::ExperimentArea, 0});
    return canvas.calls;
}

}  // namespace

TEST(ComponentSymbol, PicksThePictureByStateCaseSourceAndSelector) {
    ensure_app();
    const std::vector<ThreeTerminalCase> case3 = {{"双掷9", 0, 0, 0}, {"双掷1", 3, 0, 0}, {"双掷1", 6, 0, 0}};
    const std::vector<ThreeTerminalCase> rheostat4 = {{"变阻器1", 4, 1, 0}};
    EXPECT_EQ(drawn_picture("电源1∧", 0), 0);
    EXPECT_EQ(drawn_picture("电源1∨", 0), 1);
    EXPECT_EQ(drawn_picture("开关1∧", 1), 3);
    // Without a record the switch counts as case 0; the first record of its name decides.
    EXPECT_EQ(drawn_picture("双掷1○", 1, 0, "左"), 5);
    EXPECT_EQ(drawn_picture("双掷1○", 1, 1, "左"), 8);
    EXPECT_EQ(drawn_picture("双掷1○", 1, 0, "右"), 6);
    EXPECT_EQ(drawn_picture("双掷1○", 1, 1, "右"), 9);
    EXPECT_EQ(drawn_picture("双掷1∨", 1, 0, "", case3), 22);
    EXPECT_EQ(drawn_picture("变阻器1∧", 0, 0, "", rheostat4), 35);
    EXPECT_EQ(drawn_picture("变阻器1∨", 0, 1, "", rheostat4), 35);
    EXPECT_EQ(drawn_picture("多用表1∧", 0, 0, "", {}, Surface::ExperimentArea, 12), 49);
    EXPECT_EQ(drawn_picture("多用表1∨", 0, 0, "", {}, Surface::ExperimentArea, 18), 48);
    EXPECT_EQ(drawn_picture("多用表1∧", 0, 0, "", {}, Surface::ExperimentArea, 4), 53);
    EXPECT_EQ(drawn_picture("二极管1∧", 0, 0, "", {}, Surface::ExperimentArea), 55);
    EXPECT_EQ(drawn_picture("二极管1∧", 0, 0, "", {}, Surface::Board), 57);
    EXPECT_EQ(drawn_picture("双掷1○", 1, 2, "左"), -2);
    EXPECT_EQ(drawn_picture("接线柱1∧", 0), -2);
}

TEST(ComponentSymbol, LabelSitsAboveTheCentredPicture) {
    ensure_app();
    struct Case {
        const char* entry;
        Component part;
        int third_lead;
        std::vector<std::string> calls;
    };
    const std::vector<ThreeTerminalCase> none;
    const Case cases[] = {
        // Two bytes: floor(3.5 × 2) = 7 left of centre; the digit after "L" at +8, +3.
        {"电灯1∧", part("电灯1", "L1"), 0,
         {"pen 0 0", "textcolour 0", "font Arial 11", "font Arial 11", "text 93,74 L", "font Arial 8",
          "text 101,77 1", "picture 83,88 34x24"}},
        // Six bytes shift 21, five bytes 17.
        {"电阻1∨", part("电阻1", "电阻3a", 0), 0,
         {"pen 0 0", "textcolour 0", "font Arial 9", "font Arial 9", "text 79,74 电阻", "font Arial 8",
          "text 103,76 3a", "picture 83,88 34x24"}},
        {"电阻1∨", part("电阻1", "Rab12", 1), 0,
         {"pen 0 0", "textcolour 0", "font Arial 11", "font Arial 11", "text 83,74 Rab", "font Arial 8",
          "text 109,77 12", "picture 83,88 34x24"}},
        // The supply has no label.
        {"电源1∧", part("电源1", "E", 1), 0, {"pen 0 0", "textcolour 0", "font Arial 11", "picture 83,88 34x24"}},
        // The double-throw switch in case 0 with its middle lead up: label right of that lead.
        {"双掷1○", part("双掷1", "S2", 1), 0,
         {"pen 0 0", "textcolour 0", "font Arial 11", "font Arial 11", "text 104,74 S", "font Arial 8",
          "text 114,77 2", "picture 83,88 34x24"}},
        // ... and with it down, 10 further left.
        {"双掷1○", part("双掷1", "S", 1), 1,
         {"pen 0 0", "textcolour 0", "font Arial 11", "font Arial 11", "text 87,74 S", "picture 83,88 34x24"}},
        // A rheostat in case 0: 14 further left with the middle lead up, 2 with it down.
        {"变阻器1○", part("变阻器1", "P", 1), 0,
         {"pen 0 0", "textcolour 0", "font Arial 11", "font Arial 11", "text 83,74 P", "picture 83,88 34x24"}},
        {"变阻器1○", part("变阻器1", "P", 1), 1,
         {"pen 0 0", "textcolour 0", "font Arial 11", "font Arial 11", "text 95,74 P", "picture 83,88 34x24"}},
        // Nor label nor picture when the middle lead is on neither side.
        {"变阻器1○", part("变阻器1", "P", 1), 5, {"pen 0 0", "textcolour 0", "font Arial 11"}},
        // A component missing from the list: empty label, state 0.
        {"开关1∧", part("开关7", "K", 1, 1), 0, {"pen 0 0", "textcolour 0", "font Arial 9", "font Arial 9", "picture 83,88 34x24"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(recorded(c.entry, {c.part}, 100, 100, c.third_lead, none), c.calls) << c.entry << " " << c.part.display_name;
    }
}

TEST(ComponentSymbol, SubscriptFollowsTheMainTextBySizeAndWidth) {
    ensure_app();
    struct Case {
        const char* label;
        int single_byte;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"L1", 1, {"font Arial 11", "text 10,20 L", "font Arial 8", "text 18,23 1"}},
        {"R1", 1, {"font Arial 11", "text 10,20 R", "font Arial 8", "text 20,23 1"}},
        {"电阻3", 0, {"font Arial 9", "text 10,20 电阻", "font Arial 8", "text 34,22 3"}},
        {"灯", 0, {"font Arial 9", "text 10,20 灯"}},
        // Any value but 1 writes in the Chinese sizes.
        {"R1", 2, {"font Arial 9", "text 10,20 R", "font Arial 8", "text 16,22 1"}},
        // A leading digit: the whole label is the subscript.
        {"12", 1, {"font Arial 11", "font Arial 8", "text 12,23 12"}},
        {"", 1, {"font Arial 11"}},
    };
    for (const Case& c : cases) {
        RecordingCanvas canvas;
        Font bold;
        bold.face_name = "Arial";
        bold.size = 20;
        bold.bold = 1;
        canvas.font = bold;
        draw_diagram_label_with_subscript(canvas, c.label, c.single_byte, 10, 20);
        EXPECT_EQ(canvas.calls, c.calls) << c.label;
    }
}

// "M1" on a motor: at the fixed step the digit ran into the wide capital.
TEST(ComponentSymbol, SubscriptStaysClearOfAWideCapital) {
    ensure_app();
    struct WideM : RecordingCanvas {
        int text_width(const std::string& s) override { return s == "M" ? 13 : RecordingCanvas::text_width(s); }
    } canvas;
    draw_diagram_label_with_subscript(canvas, "M1", 1, 10, 20);
    EXPECT_EQ(canvas.calls.back(), "text 24,23 1");
}

TEST(ComponentSymbol, LeavesABlackThinPenAndBlackText) {
    ensure_app();
    ImageCanvas canvas(120, 120);
    canvas.set_pen(5, 0x0000FF);
    canvas.set_text_colour(0x00FF00);
    draw_component_symbol(canvas, "电灯1∧", 60, 60, 0, "", {part("电灯1", "L1")}, {});
    EXPECT_EQ(canvas.pen_width(), 0);
    EXPECT_EQ(canvas.pen_colour(), 0);
    EXPECT_EQ(canvas.current_font().face_name, "Arial");
}

TEST(ComponentSymbol, InPlaceSheetShowsLabelledSymbolsBetweenTheirLeads) {
    ensure_app();
    const std::pair<const char*, Component> samples[] = {
        {"电源1∧", part("电源1", "E")},           {"开关1∧", part("开关1", "S1")},
        {"双掷1○", part("双掷1", "S2", 1, 1)},    {"电灯1∧", part("电灯1", "L1")},
        {"电铃1∧", part("电铃1", "电铃1", 0)},    {"电阻1∧", part("电阻1", "R1")},
        {"电阻箱1∧", part("电阻箱1", "R2")},      {"变阻器1○", part("变阻器1", "RP")},
        {"电动机1∧", part("电动机1", "M1")},      {"电流表1∧", part("电流表1", "A1")},
        {"电压表1∨", part("电压表1", "V2")},      {"二极管1∧", part("二极管1", "D1")},
    };
    constexpr int kBoxW = 96, kBoxH = 56;
    ImageCanvas canvas(kBoxW * 6, kBoxH * 2);
    canvas.clear(0xFFFFFF);
    std::vector<Component> parts;
    for (const auto& s : samples) parts.push_back(s.second);
    const std::vector<ThreeTerminalCase> cases = {{"双掷1", 0, 0, 0}, {"变阻器1", 0, 0, 0}};
    for (size_t i = 0; i < std::size(samples); ++i) {
        const int x = static_cast<int>(i % 6) * kBoxW, y = static_cast<int>(i / 6) * kBoxH;
        const int cx = x + kBoxW / 2, cy = y + kBoxH / 2;
        canvas.set_pen(0, 0);
        canvas.line(x, cy, cx - 15, cy);
        canvas.line(cx + 15, cy, x + kBoxW + 1, cy);
        if (samples[i].first == std::string("双掷1○") || samples[i].first == std::string("变阻器1○")) canvas.line(cx, y, cx, cy - 10);
        draw_component_symbol(canvas, samples[i].first, cx, cy, 0, "左", parts,
                              {&cases, Surface::ExperimentArea, 0});
    }
    const QImage big = canvas.image().scaled(canvas.width() * 2, canvas.height() * 2);
    EXPECT_TRUE(big.save(QDir::current().filePath("diagram_symbols_in_place.png")));
}
