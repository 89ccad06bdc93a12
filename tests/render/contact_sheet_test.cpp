// Renders every kind in every state into one contact sheet (build folder) for looking at,
// and checks that each terminal of the geometry table is drawn at its anchor.
#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <functional>

#include "model/apparatus_geometry.h"
#include "model/kinds.h"
#include "model/model_state.h"
#include "tests/common/part_builder.h"
#include "render/pictures/apparatus_pictures.h"
#include "test_app.h"

namespace {

// Each sample pairs a caption with a component and two look settings. Both settings default to 0.
// Only entries pushed straight into the list with four values set them: one with no_blackening 1
// and one with rheostat_letters 1.
struct Sample {
    std::string caption;
    Component c;
    int rheostat_letters = 0;
    int no_blackening = 0;
};

// Applies the look settings a sample needs.
void apply_settings(const Sample& s) {
    // The model is global and both values are written for every sample. A setting turned on for
    // one sample therefore goes back to 0 for the next.
    model().show_rheostat_letters = s.rheostat_letters;
    model().lamp_no_blackening = s.no_blackening;
}

// Takes the component by value, changes that copy and returns it, so a built part can be adjusted
// inside the argument of add.
Component with(Component c, const std::function<void(Component&)>& change) {
    change(c);
    return c;
}

std::vector<Sample> samples() {
    std::vector<Sample> out;
    // Samples added through this helper keep both look settings at 0.
    auto add = [&](const std::string& caption, const Component& c) { out.push_back({caption, c}); };
    // Eight supply states times two aux values gives 16 supply pictures.
    for (int s = 0; s <= 7; ++s)
        for (int aux = 0; aux <= 1; ++aux) add("电源 " + std::to_string(s) + "/" + std::to_string(aux), make_part("电源").state(s).aux(aux).build());
    add("开关 开", make_part("开关").build());
    add("开关 合", make_part("开关").state(1).build());
    for (int s = 0; s <= 3; ++s) add("双掷 " + std::to_string(s), make_part("双掷").state(s).build());
    const std::pair<const char*, int> bands[] = {{"暗", 0}, {"红", 1}, {"低亮", 2}, {"明亮", 3}, {"耀眼", 4}};
    for (const char* lamp : {"电灯", "温变电灯"}) {
        for (auto [name, band] : bands)
            add(std::string(lamp) + " " + name, with(make_part(lamp).build(), [band = band](Component& c) { c.brightness_band = band; }));
        add(std::string(lamp) + " 烧断", with(make_part(lamp).state(kLampBurnt).build(), [](Component& c) { c.rated_voltage_or_range = 6; }));
        // Pushed directly so the fourth field can set no_blackening to 1 for the burnt lamp.
        out.push_back({std::string(lamp) + " 烧断 不变黑", make_part(lamp).state(kLampBurnt).build(), 0, 1});
        add(std::string(lamp) + " 短路", with(make_part(lamp).state(-1).build(), [](Component& c) { c.rated_voltage_or_range = 6; }));
    }
    add("电铃 静", with(make_part("电铃").build(), [](Component& c) { c.rated_voltage_or_range = 3; }));
    add("电铃 响", with(make_part("电铃").build(), [](Component& c) { c.bell_ringing = 1; }));
    add("电阻 正常", make_part("电阻").build());
    add("电阻 断路", make_part("电阻").state(1).build());
    add("电阻 短路", make_part("电阻").state(-1).build());
    add("电阻箱 10", with(make_part("电阻箱").build(), [](Component& c) { c.resistance = 10; }));
    add("电阻箱 3456.7", with(make_part("电阻箱").build(), [](Component& c) { c.resistance = 3456.7; }));
    for (int s : {0, 50, 100}) add("变阻器 " + std::to_string(s), make_part("变阻器").state(s).build());
    // Pushed directly with rheostat_letters 1, so this rheostat is drawn with its terminal
    // letters.
    out.push_back({"变阻器 端点标识", make_part("变阻器").state(30).build(), 1, 0});
    for (int f = 16; f <= 19; ++f)
        add("电动机 帧" + std::to_string(f), with(make_part("电动机").build(), [&](Component& c) {
                c.frame_or_shape = f;
                c.motor_speed = f - 16;
                c.motor_direction = 1;
            }));
    // Builds a meter with aux 1 and a zero angle of 230.8. The state picks the range, and the
    // reading comes from current or voltage. For example, state 1 of 流表双 with 0.3 A is the 0.6 A
    // range reading half scale.
    auto meter = [&](const char* kind, int state, double range_a, double range_v, double current, double voltage) {
        return with(make_part(kind).state(state).aux(1).build(), [&](Component& c) {
            c.emf_or_zero_angle = 230.8;
            c.rated_current_or_range = range_a;
            c.rated_voltage_or_range = range_v;
            c.current = current;
            c.voltage = voltage;
        });
    };
    add("流表双 0", meter("流表双", 0, 3, 0, 0, 0));
    add("流表双 0.6量程", meter("流表双", 1, 3, 0, 0.3, 0));
    add("流表双 3量程", meter("流表双", 2, 3, 0, 1.2, 0));
    add("压表双 3量程", meter("压表双", 1, 0, 15, 0, 2.4));
    add("压表双 15量程", meter("压表双", 2, 0, 15, 0, 6));
    add("流计单", meter("流计单", 0, 0.003, 0, 0.0012, 0));
    // 2 A on a 1 A meter is past full scale. The next sample, -3 V, deflects the needle backwards.
    add("流表单 超量程", meter("流表单", 0, 1, 0, 2, 0));
    add("压表单 反偏", meter("压表单", 0, 0, 10, 0, -3));
    for (int pos : {1, 4, 12, 18})
        add("多用表 档" + std::to_string(pos), with(make_part("多用表").state(pos).aux(1).build(), [&](Component& c) {
                c.emf_or_zero_angle = 225;
                c.resistance = 90;
                c.measured_resistance = 1500;
                c.voltage = 6;
                c.current = 0.2;
                // Probe positions are relative to the area origin 0,0. The contact sheet shifts
                // them by each cell's origin.
                c.probe1_x = -1;
                c.probe1_y = 348;
                c.probe2_x = 77;
                c.probe2_y = 348;
            }));
    const char* colours[] = {"红", "黄", "蓝"};
    for (int colour = 0; colour < 3; ++colour)
        for (int aux = 0; aux <= 1; ++aux)
            for (int lit = 0; lit <= 1; ++lit)
                add(std::string("二极管 ") + colours[colour] + (lit ? " 亮" : " 灭") + (aux ? " 反" : ""),
                    with(make_part("二极管").aux(aux).build(), [&](Component& c) {
                        // emf_or_zero_angle carries the colour index 0 to 2 here. Three colours,
                        // two aux values and lit/unlit give 12 diode samples.
                        c.emf_or_zero_angle = colour;
                        c.diode_conducting = lit;
                    }));
    add("接线柱", make_part("接线柱").build());
    add("电阻测试", with(make_part("电阻测试").state(106).aux(428).build(), [](Component& c) {
            c.emf_or_zero_angle = 1;
            c.rated_current_or_range = 0.1;
        }));
    add("电阻测试 铜 移夹", with(make_part("电阻测试").state(15).aux(525).build(), [](Component& c) {
            c.emf_or_zero_angle = 5;
            c.rated_current_or_range = 2;
        }));
    add("电热烧瓶 20℃", with(make_part("电热烧瓶").build(), [](Component& c) {
            c.resistance = 5;
            c.power_temperature_or_angle = 20;
        }));
    add("电热烧瓶 56.5℃ 放大", with(make_part("电热烧瓶").aux(1).build(), [](Component& c) {
            c.resistance = 10;
            c.power_temperature_or_angle = 56.5;
        }));
    return out;
}

TEST(ApparatusPictures, ContactSheetShowsEveryKindAndState) {
    ensure_app();
    reset_model_state();
    // The sheet is 2000 pixels wide with 24-pixel gaps. Its height is only known after layout.
    const int sheet_width = 2000, gap = 24;
    std::vector<Sample> all = samples();
    // Flow layout: place cells left to right, wrapping rows.
    struct Cell {
        int x, y;
    };
    std::vector<Cell> cells;
    // The first row starts 30 pixels lower than the gap, leaving room for the title drawn at y =
    // 24.
    int x = gap, y = gap + 30, row_height = 0;
    for (Sample& s : all) {
        const ApparatusGeometry* g = apparatus_geometry(s.c);
        // ASSERT returns from the test at the first sample whose kind has no geometry, so cells
        // stay aligned with samples.
        ASSERT_NE(g, nullptr) << s.caption;
        // The flask cell gets 110 extra pixels of width and the multimeter 110 extra of height,
        // for parts drawn outside the geometry box. Every cell gets 24 pixels for its caption.
        int w = g->width + 2 * kPictureMargin + (s.c.kind == "电热烧瓶" ? 110 : 0);
        int h = g->height + 2 * kPictureMargin + 24 + (s.c.kind == "多用表" ? 110 : 0);
        // Wraps when the cell would pass the right edge. For example, x = 1900 and w = 200 gives
        // 2100 > 2000, so the cell starts a new row at gap, below the tallest cell of the last
        // row.
        if (x + w > sheet_width) {
            x = gap;
            y += row_height + gap;
            row_height = 0;
        }
        cells.push_back({x, y});
        x += w + gap;
        row_height = std::max(row_height, h);
    }
    // The last row's height is added after the loop because it never triggered a wrap.
    QImage sheet(sheet_width, y + row_height + gap, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    p.drawText(gap, 24, "apparatus contact sheet (cyan crosses: terminal anchors from the geometry table)");
    for (size_t i = 0; i < all.size(); ++i) {
        // A copy, so the shifts below leave the sample list untouched.
        Component c = all[i].c;
        int ox = cells[i].x + kPictureMargin, oy = cells[i].y + kPictureMargin;
        // Probes are area coordinates like the origin, so they move by the same offset.
        c.probe1_x += ox;
        c.probe2_x += ox;
        c.probe1_y += oy;
        c.probe2_y += oy;
        c.x = ox;
        c.y = oy;
        // Settings go into the model before the picture is fetched, because the picture depends on
        // them.
        apply_settings(all[i]);
        const QImage& image = apparatus_image(c);
        ASSERT_FALSE(image.isNull()) << all[i].caption;
        // The picture includes its margin, so it is placed a margin up and left of the component
        // origin.
        p.drawImage(c.x - kPictureMargin, c.y - kPictureMargin, image);
        paint_apparatus_extras(p, c);
        // Antialiasing off keeps the cyan crosses as single-pixel lines.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QColor(0, 200, 220));
        for (const TerminalPlace& t : terminal_places(c)) {
            // Anchors are relative to the component origin, so they are added to c.x and c.y.
            int ax = c.x + t.anchor.x, ay = c.y + t.anchor.y;
            p.drawLine(ax - 3, ay, ax + 3, ay);
            p.drawLine(ax, ay - 3, ax, ay + 3);
        }
        p.setPen(Qt::black);
        const ApparatusGeometry* g = apparatus_geometry(c);
        // The caption sits 14 pixels below the picture's bottom margin, inside the 24 pixels
        // reserved per cell.
        p.drawText(cells[i].x, c.y + g->height + kPictureMargin + 14, QString::fromStdString(all[i].caption));
    }
    p.end();
    QString path = QDir::currentPath() + "/apparatus_contact_sheet.png";
    // Written to the working directory, which is the build folder when tests run there.
    ASSERT_TRUE(sheet.save(path)) << path.toStdString();
}

// Every terminal of every sample is drawn exactly where the geometry table puts its anchor.
TEST(ApparatusPictures, EveryTerminalIsDrawnAtItsAnchor) {
    ensure_app();
    reset_model_state();
    // Here the components sit at origin 0,0, so an anchor maps to image pixel anchor +
    // kPictureMargin.
    for (const Sample& s : samples()) {
        apply_settings(s);
        const QImage& image = apparatus_image(s.c);
        for (const TerminalPlace& t : terminal_places(s.c)) {
            QColor pixel = image.pixelColor(t.anchor.x + kPictureMargin, t.anchor.y + kPictureMargin);
            // An alpha above 200 means something opaque was painted at the anchor. The transparent
            // background around a picture fails.
            EXPECT_GT(pixel.alpha(), 200) << s.caption << " " << t.mark;
        }
    }
}

}  // namespace
