// The main window's "简化电路图" command opens the diagram window of the experiment area, and the
// diagram's save button writes its canvas through the frame's picture export.
#include <QAction>
#include <QPushButton>
#include <QTest>

#include "app/picture_export.h"
#include "diagram/window/diagram_state.h"
#include "diagram/window/diagram_window.h"
#include "frame_fixture.h"
#include "platform/controls.h"

namespace {

TEST_F(FrameTest, DiagramCommandOpensTheDiagramOfTheExperimentArea) {
    put_supply_and_lamp();
    control<QAction>(QStringLiteral("简化电路图"))->trigger();
    QWidget* diagram = diagram_window();
    ASSERT_NE(diagram, nullptr);
    EXPECT_EQ(diagram_state().diagram_source, Surface::ExperimentArea);
    EXPECT_EQ(diagram_state().diagram_window_valid, 1);
    EXPECT_TRUE(scripted->shown.empty());

    const QString path = temp.filePath(QStringLiteral("电路图.png"));
    scripted->files = {path};
    scripted->answers = {MsgAnswer::No};
    QTest::mouseClick(diagram->findChild<QPushButton*>(QStringLiteral("保存按钮")), Qt::LeftButton);
    ASSERT_EQ(scripted->shown.size(), 2u);
    EXPECT_EQ(scripted->shown[0].text, QStringLiteral("保存当前图片："));
    EXPECT_EQ(QImage(path).size(), QSize(348, 200));

    // The second command rebuilds the open window instead of opening another.
    control<QAction>(QStringLiteral("简化电路图"))->trigger();
    EXPECT_EQ(diagram_window(), diagram);
    diagram->close();
    QApplication::processEvents();
    EXPECT_EQ(diagram_state().diagram_window_valid, 0);
}

}  // namespace
