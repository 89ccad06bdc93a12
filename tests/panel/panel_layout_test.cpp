// The panel's pages are orderly: every control inside its group box, no two controls of a
// page overlapping more than a sliver (the show/hide box sits on purpose in the name box's right end).
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QApplication>
#include <QScrollBar>
#include <QScrollArea>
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
            // A page built when first opened sits in a holder of its own size.
            QWidget* in_tab = tabs->widget(page);
            auto* group = qobject_cast<QGroupBox*>(in_tab);
            if (!group) group = in_tab->findChild<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly);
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

// Every description can be read whole in both panel sizes: it keeps the panel's type (never
// shrunk) and scrolls where it is longer than its room above the colour strip.
TEST_F(LayoutTest, DescriptionsKeepTheirTypeAndScrollWhole) {
    struct Case {
        const char* kind;
        int state;
    };
    const Case cases[] = {{"电源", 0}, {"电源", 4}, {"电源", 5}, {"开关", 0}, {"双掷", 0}, {"电灯", 0},
                          {"温变电灯", 0}, {"电铃", 0}, {"电阻", 0}, {"电阻箱", 0}, {"变阻器", 50}, {"电动机", 0},
                          {"流表双", 0}, {"流表双", 1}, {"压表双", 2}, {"流计单", 0}, {"二极管", 0}, {"接线柱", 0},
                          {"多用表", 1}, {"电阻测试", 106}, {"电热烧瓶", 0}};
    window->show();
    for (const char* tabs_name : {"实物选择夹小", "实物选择夹大"}) {
        auto* tabs = control<QTabWidget>(QString::fromUtf8(tabs_name));
        tabs->show();
        tabs->setCurrentIndex(0);
    }
    for (const Case& k : cases) {
        Component c = new_component(k.kind);
        c.state = k.state;
        place_and_show(c);
        QApplication::processEvents();
        for (int large = 0; large <= 1; ++large) {
            const QString size = large ? QStringLiteral("大") : QStringLiteral("小");
            auto* label = control<QLabel>(QStringLiteral("说明标签") + size);
            auto* scroll = control<QScrollArea>(QStringLiteral("说明滚动框") + size);
            const QWidget* strip = control(QStringLiteral("实物元件彩条框") + size);
            ASSERT_TRUE(label && scroll && strip);
            const std::string where = std::string(k.kind) + (large ? " large" : " small");
            EXPECT_FALSE(label->text().isEmpty()) << where;
            EXPECT_EQ(label->font().pointSizeF(), large ? 12.0 : 9.0) << where << ": never shrunk";
            EXPECT_LE(scroll->geometry().bottom(), strip->geometry().top()) << where << ": the strip hides none of it";
            // The label is as tall as its wrapped text, so scrolling reaches every line.
            const QRect need = QFontMetrics(label->font())
                                   .boundingRect(QRect(0, 0, label->contentsRect().width(), 100000),
                                                 static_cast<int>(label->alignment()) | Qt::TextWordWrap, label->text());
            EXPECT_GE(label->height(), need.height()) << where;
            EXPECT_EQ(scroll->verticalScrollBar()->maximum(), std::max(0, label->height() - scroll->viewport()->height()))
                << where;
        }
    }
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
