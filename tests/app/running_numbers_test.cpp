// Running numbers at their bound on the experiment area, through the component box and the
// canvas as a pupil uses them: a file may hold the largest number; a part that would need one
// beyond it is not made, and the drawing still saves to a file that opens again.
#include <QAction>
#include <QTest>

#include "app/experiment_files.h"
#include "area_pointer.h"
#include "editor/new_component.h"
#include "frame_fixture.h"
#include "model/drawing_file.h"
#include "model/experiment_text.h"
#include "model/kinds.h"
#include "model/undo_snapshot.h"
#include "panel/row_openers.h"
#include "tests/common/unreadable_snapshot.h"
#include "tests/panel/dialog_driver.h"

namespace {

using namespace area_pointer;

// A file of the given parts, opened on a fresh area (its counters raised as the reader raises them).
void open_parts(const QString& path, const std::vector<Component>& parts) {
    model().components = parts;
    std::string message;
    ASSERT_TRUE(write_drawing_file(path.toStdString(), Surface::ExperimentArea, message)) << message;
    new_experiment();
    ASSERT_TRUE(load_experiment_file(path));
}

Component part_numbered(const std::string& kind, int number, int x, int y) {
    Component c;
    init_component_record(kind, model().components, Surface::ExperimentArea, number, x, y, c);
    return c;
}

std::vector<std::string> identifiers() {
    std::vector<std::string> ids;
    for (const Component& c : model().components) ids.push_back(c.id_name);
    return ids;
}

class RunningNumbers : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        window->resize(1400, 1000);
        QApplication::processEvents();
    }
};

TEST_F(RunningNumbers, AKindAtTheBoundPlacesNothingAndTheFileStillOpens) {
    const QString path = temp.filePath(QStringLiteral("bound.aie"));
    for (const KindInfo& k : all_kinds()) {
        if (!(k.placed_on & kOnArea)) continue;
        SCOPED_TRACE(k.kind);
        const std::string other = std::string(k.kind) == "开关" ? "电灯" : "开关";
        open_parts(path, {part_numbered(k.kind, kMaxRunningNumber, kAtX, kAtY)});
        const std::vector<std::string> read = identifiers();

        scripted->shown.clear();
        place(k.kind, kOtherX, kOtherY);
        EXPECT_EQ(identifiers(), read) << "no part beyond the bound";
        ASSERT_EQ(scripted->shown.size(), 1u) << "the refusal says why";
        EXPECT_EQ(model().current_tool, "");

        // Other kinds still take their numbers; undo takes the step back.
        place(other, kOtherX, kOtherY);
        ASSERT_EQ(model().components.size(), 2u);
        QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(identifiers(), read);
        place(other, kOtherX, kOtherY);
        const std::string drawn = serialise_circuit_text(Surface::ExperimentArea);

        trigger_action("保存");
        new_experiment();
        ASSERT_TRUE(load_experiment_file(path)) << "the saved drawing opens again";
        EXPECT_EQ(serialise_circuit_text(Surface::ExperimentArea), drawn);
    }
}

// The messages name what ran out; a number just below the bound is still handed out.
TEST_F(RunningNumbers, TheLastNumberIsHandedOutAndThenTheRefusalNamesTheKind) {
    const QString path = temp.filePath(QStringLiteral("last.aie"));
    struct Case {
        const char* kind;
        const char* last;
        const char* message;
    };
    const Case cases[] = {
        {"电阻", "电阻1000000", "电阻的编号已经用到上限1000000，无法再添加新的电阻。"},
        {"流表双", "理想电流表1000000", "电流表的编号已经用到上限1000000，无法再添加新的电流表。"},
        {"双掷", "双掷开关1000000", "双掷开关的编号已经用到上限1000000，无法再添加新的双掷开关。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        open_parts(path, {part_numbered(c.kind, kMaxRunningNumber - 1, kAtX, kAtY)});
        place(c.kind, kOtherX, kOtherY);
        ASSERT_EQ(model().components.size(), 2u);
        EXPECT_EQ(model().components[1].id_name, c.last);
        scripted->shown.clear();
        place(c.kind, kOtherX + 200, kOtherY);
        EXPECT_EQ(model().components.size(), 2u);
        ASSERT_EQ(scripted->shown.size(), 1u);
        EXPECT_EQ(scripted->shown[0].text.toStdString(), c.message);
        EXPECT_EQ(scripted->shown[0].title, QStringLiteral("提示："));
    }
}

// Turning a temperature lamp into a lamp takes a lamp number: at the bound it is refused and
// the lamp keeps its identifier.
TEST_F(RunningNumbers, ALampCategoryChangeAtTheBoundKeepsThePart) {
    const QString path = temp.filePath(QStringLiteral("lamps.aie"));
    open_parts(path, {part_numbered("电灯", kMaxRunningNumber, kAtX, kAtY),
                      part_numbered("温变电灯", 1, kOtherX, kOtherY)});
    model().current_component = 2;
    scripted->shown.clear();
    run_dialog(open_category_dialog, [](ParamDialog& d) {
        d.handle_common_list_focused();
        d.common_list->setCurrentText(QStringLiteral("常规电灯"));
        d.ok_button->click();
    });
    EXPECT_EQ(model().components[1].kind, "温变电灯");
    EXPECT_EQ(model().components[1].id_name, "温变电灯1");
    ASSERT_FALSE(scripted->shown.empty());
    EXPECT_EQ(scripted->shown.back().text, QStringLiteral("电灯的编号已经用到上限1000000，无法再添加新的电灯。"));
    trigger_action("保存");
    new_experiment();
    EXPECT_TRUE(load_experiment_file(path));
}

// Ctrl+Z onto a snapshot that cannot be read keeps the area as it stands, so a following 保存
// writes the drawing, not an empty one, over the file.
TEST_F(RunningNumbers, UndoOntoAnUnreadableSnapshotKeepsTheArea) {
    place("电阻", kAtX, kAtY);
    place("电灯", kOtherX, kOtherY);
    const std::string drawn = serialise_circuit_text(Surface::ExperimentArea);
    const QString path = temp.filePath(QStringLiteral("kept.aie"));
    scripted->files = {path};
    trigger_action("保存");

    put_unreadable_snapshot_below_top(model().undo_stack,
                                      "电阻1000001■■0■电阻■0■0■10■20■0■5■0■0■0■0■13■0■0■0■0■‖");
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(serialise_circuit_text(Surface::ExperimentArea), drawn);

    trigger_action("保存");
    std::string text, message;
    ASSERT_TRUE(read_drawing_file(path.toStdString(), Surface::ExperimentArea, text, message)) << message;
    EXPECT_EQ(text, drawn);
}

}  // namespace
