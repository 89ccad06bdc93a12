// The panel's pages are orderly: every control inside its group box, no two controls of a
// page overlapping more than a sliver (the show/hide box sits on purpose in the name box's right end).
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <algorithm>

#include "panel/row_openers.h"
#include "panel/settings_panel.h"
#include "panel_fixture.h"
#include "platform/controls.h"

namespace {

using LayoutTest = PanelTest;

TEST_F(LayoutTest, PagesHoldTheirControlsWithoutOverlaps) {
    for (const char* tabs_name : {"实物选择夹小", "实物选择夹大"}) {
        auto* tabs = control<QTabWidget>(QString::fromUtf8(tabs_name));
        ASSERT_NE(tabs, nullptr);
        ASSERT_EQ(tabs->count(), 3);
        for (int page = 0; page < 3; ++page) {
            auto* group = qobject_cast<QGroupBox*>(tabs->widget(page));
            ASSERT_NE(group, nullptr);
            const QRect inside(0, 0, group->width(), group->height());
            std::vector<QWidget*> shown;
            for (QWidget* w : group->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                if (!w->isHidden() && !w->objectName().isEmpty()) shown.push_back(w);
            EXPECT_GE(shown.size(), 5u);
            for (size_t i = 0; i < shown.size(); ++i) {
                const QString a = shown[i]->objectName();
                EXPECT_TRUE(inside.contains(shown[i]->geometry())) << a.toStdString();
                for (size_t j = i + 1; j < shown.size(); ++j) {
                    const QString b = shown[j]->objectName();
                    if ((a.startsWith(QStringLiteral("实物问对框")) && b.startsWith(QStringLiteral("名称编辑框"))) ||
                        (b.startsWith(QStringLiteral("实物问对框")) && a.startsWith(QStringLiteral("名称编辑框"))) ||
                        a.startsWith(QStringLiteral("说明标签")) || b.startsWith(QStringLiteral("说明标签")))
                        continue;
                    // The large font boxes' drop-down buttons sit on the right end of their labels.
                    if (a.contains(QStringLiteral("下拉标签")) || b.contains(QStringLiteral("下拉标签"))) continue;
                    // A caption may run a few pixels under its box, as the design places them.
                    const QRect both = shown[i]->geometry().intersected(shown[j]->geometry());
                    EXPECT_TRUE(both.isEmpty() || both.width() <= 4) << a.toStdString() << " and " << b.toStdString();
                }
            }
        }
    }
}

// Every description shows whole in both panel sizes: no line is lost below the label.
TEST_F(LayoutTest, DescriptionsShowWholeAndReadable) {
    struct Case {
        const char* kind;
        int state;
    };
    const Case cases[] = {{"电源", 0}, {"电源", 4}, {"电源", 5}, {"开关", 0}, {"双掷", 0}, {"电灯", 0},
                          {"温变电灯", 0}, {"电铃", 0}, {"电阻", 0}, {"电阻箱", 0}, {"变阻器", 50}, {"电动机", 0},
                          {"流表双", 0}, {"流表双", 1}, {"压表双", 2}, {"流计单", 0}, {"二极管", 0}, {"接线柱", 0},
                          {"多用表", 1}, {"电阻测试", 106}, {"电热烧瓶", 0}};
    for (const Case& k : cases) {
        Component c = new_component(k.kind);
        c.state = k.state;
        place_and_show(c);
        for (int large = 0; large <= 1; ++large) {
            auto* label = control<QLabel>(QStringLiteral("说明标签") + (large ? QStringLiteral("大") : QStringLiteral("小")));
            ASSERT_NE(label, nullptr);
            const std::string where = std::string(k.kind) + (large ? " large" : " small");
            EXPECT_FALSE(label->text().isEmpty()) << where;
            // What shows of the label: the colour strip lies over its foot in the large panel.
            const QWidget* strip = control(QStringLiteral("实物元件彩条框") + (large ? QStringLiteral("大") : QStringLiteral("小")));
            ASSERT_NE(strip, nullptr);
            QRect room = label->contentsRect();
            room.setBottom(std::min(room.bottom(), strip->geometry().top() - label->geometry().top() - 1));
            const QRect need = QFontMetrics(label->font())
                                   .boundingRect(QRect(room.x(), room.y(), room.width(), 100000),
                                                 static_cast<int>(label->alignment()) | Qt::TextWordWrap, label->text());
            EXPECT_LE(need.height(), room.height()) << where;
            EXPECT_GE(label->font().pointSizeF(), 6.0) << where;
        }
    }
    // A short text keeps the panel's own size.
    place_and_show(new_component("开关"));
    EXPECT_EQ(control<QLabel>(QStringLiteral("说明标签小"))->font().pointSizeF(), 9.0);
}

// Pictures of both panel sizes for a look, when a folder is named.
TEST_F(LayoutTest, SavesPicturesWhenAsked) {
    const QByteArray dir = qgetenv("EL_PANEL_PICTURES");
    if (dir.isEmpty()) GTEST_SKIP() << "set EL_PANEL_PICTURES to a folder to get the pictures";
    Component lamp = new_component("电灯");
    place_and_show(lamp);
    Component bench = new_component("电阻测试");
    bench.params_hidden = 0;
    place_and_show(bench);
    for (const char* tabs_name : {"实物选择夹小", "实物选择夹大"}) {
        auto* tabs = control<QTabWidget>(QString::fromUtf8(tabs_name));
        tabs->show();
        for (int page = 0; page < 3; ++page) {
            tabs->setCurrentIndex(page);
            const QString file = QString::fromUtf8(dir) + QStringLiteral("/%1_%2.png").arg(QString::fromUtf8(tabs_name)).arg(page);
            EXPECT_TRUE(tabs->grab().save(file));
        }
    }
}

}  // namespace
