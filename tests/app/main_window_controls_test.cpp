// The main window holds every control the other subsystems look up by name, with the type
// they rely on.
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

#include "frame_fixture.h"
#include "platform/canvas_widget.h"
#include "platform/controls.h"

namespace {

// Pairs a control's object name with a check of its type, so the test finds the control by name
// first and then tests the type separately, which lets a failure say which of the two went wrong.
struct NamedControl {
    const char* name;
    bool (*has_type)(QObject*);
};

// qobject_cast returns null unless the object is a T or derives from T, so a subclass of the
// listed type also passes.
template <class T>
bool is(QObject* o) { return qobject_cast<T*>(o) != nullptr; }

// The names are UTF-8 literals, turned into QString at lookup, and the table holds eighteen
// controls.
const NamedControl kControls[] = {
    {"显示画板", is<CanvasWidget>},          {"后台画板", is<CanvasWidget>},
    {"实物提示超级编辑框", is<QTextEdit>},   {"提示状态标签", is<QLabel>},
    {"实物_选择", is<QRadioButton>},         {"实物_删除", is<QRadioButton>},
    {"实物_导线", is<QRadioButton>},         {"工具箱顶标签", is<QLabel>},
    {"工具箱底标签", is<QLabel>},            {"元件箱顶标签", is<QLabel>},
    {"元件箱底标签", is<QLabel>},            {"实物导线标签", is<QLabel>},
    {"实物父按钮", is<QToolButton>},         {"实物上下标签", is<QLabel>},
    {"实物工具条", is<QToolBar>},            {"实物选择夹小", is<QTabWidget>},
    {"实物选择夹大", is<QTabWidget>},        {"实物注释编辑框", is<QPlainTextEdit>},
};

}  // namespace

TEST_F(FrameTest, EveryNamedControlExistsWithItsType) {
    for (const NamedControl& c : kControls) {
        // findChild searches all descendants of the window, not just its direct children, and
        // returns the first object with that name whatever its type.
        QObject* o = window->findChild<QObject*>(QString::fromUtf8(c.name));
        // ASSERT rather than EXPECT ends the test here, so a missing control is never dereferenced
        // on the next line.
        ASSERT_NE(o, nullptr) << c.name;
        // The failure message reports the class actually found under the name.
        EXPECT_TRUE(c.has_type(o)) << c.name << " is a " << o->metaObject()->className();
    }
    // This dialog is only required to exist; its type is not checked.
    EXPECT_NE(window->findChild<QObject*>(QStringLiteral("通用对话框1")), nullptr);
    EXPECT_EQ(main_window(), window.get());
}

TEST_F(FrameTest, HiddenControlsAndTheirPlaces) {
    auto* shown = control<CanvasWidget>(ctl::显示画板);
    auto* back = control<CanvasWidget>(ctl::后台画板);
    auto* note = control<QPlainTextEdit>(ctl::实物注释编辑框);
    // All three pointers are checked before any of them is used below.
    ASSERT_TRUE(shown && back && note);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_FALSE(back->isVisible());
    // The hidden canvas must cover exactly the same rectangle as the visible one.
    EXPECT_EQ(back->geometry(), shown->geometry());
    // The hidden canvas is drawn on first, so its picture must match the visible one.
    EXPECT_EQ(back->canvas().width(), shown->canvas().width());
    EXPECT_EQ(back->canvas().height(), shown->canvas().height());
    // The note editor is a child of the visible canvas and starts hidden.
    EXPECT_EQ(note->parentWidget(), shown);
    EXPECT_FALSE(note->isVisible());
    EXPECT_FALSE(control<QToolButton>(ctl::实物父按钮)->isVisible());
    EXPECT_TRUE(control<QTextEdit>(ctl::实物提示超级编辑框)->isReadOnly());
    EXPECT_FALSE(control<QLabel>(ctl::提示状态标签)->isVisible());
}

// Start-up state before any user action: the supply is the chosen tool and exactly one undo
// snapshot exists.
TEST_F(FrameTest, StartUpChoosesTheSupplyAndPushesOneSnapshot) {
    EXPECT_EQ(model().current_tool, "电源");
    EXPECT_EQ(model().undo_stack.size(), 1u);
    EXPECT_EQ(model().component_box_total, 20);
    EXPECT_FALSE(model().usage_hint_text.empty());
    EXPECT_GT(model().note_text_padding, 0);
    EXPECT_GT(model().note_line_height, 0);
}

TEST_F(FrameTest, ControlsStayInsideTheWindowFromTheSmallestSizeUp) {
    for (QSize size : {QSize(1024, 700), QSize(1280, 800), QSize(1920, 1080)}) {
        window->resize(size);
        // processEvents lets the layout react to the resize before any geometry is read.
        QApplication::processEvents();
        QWidget* area = window->centralWidget();
        // Each control's geometry is in its parent's coordinates, and it is compared with the
        // central widget's own rectangle, which starts at 0,0.
        const QRect inside = area->rect();
        for (const char* name : {"显示画板", "实物提示超级编辑框", "实物选择夹小", "实物工具条"}) {
            QWidget* w = control(QString::fromUtf8(name));
            EXPECT_TRUE(inside.contains(w->geometry())) << name << " at " << size.width() << "x" << size.height();
        }
        auto* canvas = control(ctl::显示画板);
        auto* panel = control(ctl::实物选择夹小);
        auto* hint = control(ctl::实物提示超级编辑框);
        // QRect::right() is left() + width() - 1, so a canvas at x 0 and 800 wide has right() 799
        // and passes when the panel starts at 799 or later; the same rule holds for bottom()
        // against the hint's top.
        EXPECT_LE(canvas->geometry().right(), panel->geometry().left());
        EXPECT_LE(canvas->geometry().bottom(), hint->geometry().top());
        // The panel's pages hold controls down to 506 pixels.
        EXPECT_GE(panel->height(), 530);
    }
}
