// New, open and save of experiments and hand drawings through the scripted file dialogs.
#include <functional>

#include <QAction>
#include <QDir>
#include <QFile>
#include <sys/stat.h>
#include <QPlainTextEdit>

#include "app/experiment_files.h"
#include "frame_fixture.h"
#include "model/experiment_text.h"
#include "model/undo_snapshot.h"
#include "panel/settings_panel.h"
#include "platform/controls.h"

namespace {

// A supply and a lamp joined by one wire, with a note.
void build_small_circuit() {
    // The model is filled directly, with no undo snapshot; counter slot 2 is the one the open test
    // reads back.
    ModelState& m = model();
    Component supply;
    supply.id_name = "电源1";
    supply.kind = "电源";
    supply.x = 120;
    supply.y = 80;
    supply.emf_or_zero_angle = 3;
    Component lamp;
    lamp.id_name = "电灯1";
    lamp.display_name = "L1";
    // The lamp's display name "L1" is all single-byte characters, and its flag is set to match.
    lamp.name_is_single_byte = 1;
    lamp.kind = "电灯";
    lamp.x = 300;
    lamp.y = 90;
    lamp.resistance = 10;
    lamp.rated_voltage_or_range = 3.8;
    m.components = {supply, lamp};
    Wire w;
    // The wire has three points and runs from the supply's "∧" terminal to the lamp's "∨".
    w.points = {{130, 100}, {200, 140}, {310, 110}};
    w.colour = 0x0000FF;
    w.from_terminal = "电源1∧";
    w.to_terminal = "电灯1∨";
    m.wires = {w};
    Annotation note;
    note.x = 50;
    note.y = 300;
    note.width = 80;
    note.height = 20;
    note.text = "串联电路";
    m.annotations = {note};
    m.component_type_counters[0] = 1;
    m.component_type_counters[2] = 1;
}

// A file that cannot be opened reads as an empty byte array, which any saved file will differ
// from.
QByteArray read_all(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST_F(FrameTest, SavedExperimentOpensAgainAfterANewOne) {
    build_small_circuit();
    const std::string before = serialise_circuit_text(Surface::ExperimentArea);
    const QString path = temp.filePath(QStringLiteral("串联"));  // the dialog adds ".aie"
    scripted->files = {path};
    // "另存为" asks once; the one log entry must be a save dialog with the experiment title, filter
    // and default extension.
    trigger_action("另存为");
    ASSERT_EQ(scripted->shown.size(), 1u);
    EXPECT_EQ(scripted->shown[0].kind, QStringLiteral("save"));
    EXPECT_EQ(scripted->shown[0].text, QStringLiteral("保存实验文件："));
    EXPECT_EQ(scripted->shown[0].filter, QStringLiteral("电路实验文件(*.aie)|*.aie"));
    EXPECT_EQ(scripted->shown[0].default_extension, QStringLiteral("aie"));
    ASSERT_TRUE(QFile::exists(path + QStringLiteral(".aie")));

    // The new experiment starts with the supply tool and one undo entry, the empty area.
    trigger_action("新建实验");
    EXPECT_TRUE(model().components.empty());
    EXPECT_TRUE(model().wires.empty());
    EXPECT_EQ(model().current_tool, "电源");
    EXPECT_EQ(model().undo_stack.size(), 1u);

    // The path is given with ".aie" this time, since the file on disk has that ending.
    scripted->files = {path + QStringLiteral(".aie")};
    trigger_action("打开");
    EXPECT_EQ(scripted->shown.back().text, QStringLiteral("打开实验文件："));
    EXPECT_EQ(scripted->shown.back().filter, QStringLiteral("电路实验文件(*.aie)|*.aie"));
    EXPECT_EQ(serialise_circuit_text(Surface::ExperimentArea), before);
    EXPECT_EQ(model().component_type_counters[2], 1) << "reading raises the counters";
    EXPECT_EQ(model().current_tool, "") << "an opened file starts with the select tool";
    EXPECT_EQ(model().undo_stack.size(), 1u) << "the undo stack starts afresh";
    EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("串联.aie")));
}

TEST_F(FrameTest, SaveWritesToTheOpenedFileWithoutAsking) {
    build_small_circuit();
    const QString path = temp.filePath(QStringLiteral("a.aie"));
    scripted->files = {path};
    // The first save has no file yet and so asks; after that, one part is dropped and the file
    // deleted, and the second save must write it again to the same path with no new dialog.
    trigger_action("保存");  // first save asks
    ASSERT_EQ(scripted->shown.size(), 1u);
    model().components.pop_back();
    QFile::remove(path);
    trigger_action("保存");
    EXPECT_EQ(scripted->shown.size(), 1u) << "no second dialog";
    EXPECT_TRUE(QFile::exists(path));
}

TEST_F(FrameTest, FilesThatCannotBeReadChangeNothing) {
    build_small_circuit();
    // A snapshot is pushed so that the undo depth to compare against is known.
    push_undo_snapshot();
    const std::string before = serialise_circuit_text(Surface::ExperimentArea);
    const size_t undo_depth = model().undo_stack.size();

    const QString garbage = temp.filePath(QStringLiteral("garbage.aie"));
    QFile g(garbage);
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write("this is not an experiment file at all");
    g.close();
    const QString empty = temp.filePath(QStringLiteral("empty.aie"));
    // The temporary QFile is opened for writing and destroyed at the end of the statement, which
    // leaves a zero-length file.
    QFile(empty).open(QIODevice::WriteOnly);
    // This path is never created.
    const QString missing = temp.filePath(QStringLiteral("missing.aie"));

    for (const QString& path : {garbage, empty, missing}) {
        scripted->shown.clear();
        scripted->answers = {MsgAnswer::No};  // "不保存" to the unsaved changes
        scripted->files = {path};
        trigger_action("打开");
        // Each failed open logs three entries, the last of which must be a non-empty message, and
        // the area and its undo depth must stay as they were.
        ASSERT_EQ(scripted->shown.size(), 3u) << path.toStdString();
        EXPECT_EQ(scripted->shown[2].kind, QStringLiteral("message"));
        EXPECT_FALSE(scripted->shown[2].text.isEmpty());
        EXPECT_EQ(serialise_circuit_text(Surface::ExperimentArea), before) << path.toStdString();
        EXPECT_EQ(model().undo_stack.size(), undo_depth);
    }

    scripted->shown.clear();
    scripted->answers = {MsgAnswer::No};
    // A cancelled dialog logs two entries and no message, and still changes nothing.
    scripted->files = {};  // cancelled
    trigger_action("打开");
    EXPECT_EQ(scripted->shown.size(), 2u);
    EXPECT_EQ(serialise_circuit_text(Surface::ExperimentArea), before);
}

TEST_F(FrameTest, HandDrawingFilesUseTheirOwnTitlesAndReadIntoTheBoardLists) {
    Component cell;
    cell.id_name = "电源1";
    cell.kind = "电源";
    cell.x = 2;
    cell.y = 3;
    cell.frame_or_shape = 1;
    model().hand_components = {cell};
    const QString path = temp.filePath(QStringLiteral("手绘.aip"));
    scripted->files = {path};
    EXPECT_EQ(save_circuit_file(Surface::Board), 1);
    EXPECT_EQ(scripted->shown[0].text, QStringLiteral("保存手绘文件："));
    EXPECT_EQ(scripted->shown[0].filter, QStringLiteral("电路手绘文件(*.aip)|*.aip"));
    EXPECT_EQ(scripted->shown[0].default_extension, QStringLiteral("aip"));
    const std::string saved = serialise_circuit_text(Surface::Board);

    model().hand_components.clear();
    scripted->files = {path};
    // open_circuit_file returns 1 when the drawing is read, and 0 when it is refused (as below for
    // an experiment file).
    EXPECT_EQ(open_circuit_file(Surface::Board), 1);
    EXPECT_EQ(scripted->shown[1].text, QStringLiteral("打开手绘文件："));
    EXPECT_EQ(scripted->shown[1].filter, QStringLiteral("电路实验文件(*.aip)|*.aip"));
    EXPECT_EQ(serialise_circuit_text(Surface::Board), saved);
    EXPECT_TRUE(model().components.empty()) << "the experiment area is not touched";

    // An experiment file is not a hand drawing.
    build_small_circuit();
    // An experiment saved as .aie must be refused by the board, which keeps the drawing it had.
    const QString aie = temp.filePath(QStringLiteral("x.aie"));
    scripted->files = {aie};
    ASSERT_EQ(save_circuit_file(Surface::ExperimentArea), 1);
    scripted->files = {aie};
    EXPECT_EQ(open_circuit_file(Surface::Board), 0);
    EXPECT_EQ(serialise_circuit_text(Surface::Board), saved);
}

TEST_F(FrameTest, CommandLineFileOpensByItsEnding) {
    build_small_circuit();
    const std::string circuit = serialise_circuit_text(Surface::ExperimentArea);
    // The ending is given in capitals, so the test needs it to be matched without regard to case.
    const QString path = temp.filePath(QStringLiteral("cmd.AIE"));
    scripted->files = {path};
    ASSERT_EQ(save_circuit_file(Surface::ExperimentArea), 1);
    reset_experiment();
    ASSERT_TRUE(model().components.empty());
    open_command_line_file(path);
    EXPECT_EQ(serialise_circuit_text(Surface::ExperimentArea), circuit);

    reset_experiment();
    scripted->shown.clear();
    // This file is never created: it is refused by its ending alone, with one message that gives
    // only the file name.
    open_command_line_file(temp.filePath(QStringLiteral("notes.txt")));
    EXPECT_TRUE(model().components.empty());
    // Not opened, and the user hears why.
    ASSERT_EQ(scripted->shown.size(), 1u);
    EXPECT_EQ(scripted->shown[0].text,
              QStringLiteral("没有打开“notes.txt”：本程序只打开电路实验文件（*.aie）和电路手绘文件（*.aip）。"));
}

// A named pipe (or a folder) with a drawing's name is refused at once, not waited on.
TEST_F(FrameTest, OnlyRegularFilesAreOpened) {
    build_small_circuit();
    const std::string circuit = serialise_circuit_text(Surface::ExperimentArea);
    const QString pipe = temp.filePath(QStringLiteral("管道.aie"));
    // mkfifo is POSIX; opening a FIFO to read blocks until a writer appears, so the pipe has to be
    // refused before any read is tried.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString folder = temp.filePath(QStringLiteral("文件夹.aie"));
    ASSERT_TRUE(QDir().mkdir(folder));
    for (const QString& path : {pipe, folder}) {
        scripted->shown.clear();
        open_command_line_file(path);
        ASSERT_EQ(scripted->shown.size(), 1u);
        // The message holds the bare file name, not the full path.
        EXPECT_EQ(scripted->shown[0].text, QStringLiteral("“%1”不是普通文件，无法打开。").arg(QFileInfo(path).fileName()));
        EXPECT_EQ(serialise_circuit_text(Surface::ExperimentArea), circuit) << "the experiment stays as it was";
    }
}

TEST_F(FrameTest, NewExperimentEmptiesTheAreaAndItsCounters) {
    build_small_circuit();
    ModelState& m = model();
    // Each field below is set away from its start value, so that the new experiment must reset
    // each one.
    m.current_component = 2;
    m.temperature_lamp_present = 1;
    m.multimeter_index = 1;
    m.status_message = "提示：电路畅通。";
    m.dial1_meter_name = "电流表1";
    m.resistance_box_name = "电阻箱1";
    m.component_box_offset = 6;
    // A snapshot of this state is pushed; after New the stack must hold one entry, and undo must
    // not bring the circuit back.
    push_undo_snapshot();

    scripted->answers = {MsgAnswer::No};  // "不保存"
    trigger_action("新建实验");
    EXPECT_TRUE(m.components.empty() && m.wires.empty() && m.annotations.empty() && m.arrows.empty());
    EXPECT_EQ(m.current_component, 0);
    EXPECT_EQ(m.multimeter_index, 0);
    EXPECT_EQ(m.temperature_lamp_present, 0);
    for (int c : m.component_type_counters) EXPECT_EQ(c, 0);
    EXPECT_TRUE(m.status_message.empty());
    EXPECT_TRUE(m.dial1_meter_name.empty());
    EXPECT_TRUE(m.resistance_box_name.empty());
    EXPECT_EQ(m.component_box_offset, 0);
    EXPECT_EQ(m.current_tool, "电源");
    ASSERT_EQ(m.undo_stack.size(), 1u);
    trigger_action("后退");
    EXPECT_TRUE(m.components.empty()) << "the replaced experiment does not come back";
}

TEST_F(FrameTest, ANoteBeingTypedIsSavedWithTheExperiment) {
    // The note editor is shown with text that is not yet in the model's annotations; saving must
    // first turn it into an annotation and hide the editor.
    auto* note = control<QPlainTextEdit>(ctl::实物注释编辑框);
    note->setGeometry(40, 40, 120, 30);
    note->show();
    note->setPlainText(QStringLiteral("电流方向"));
    const QString path = temp.filePath(QStringLiteral("note.aie"));
    scripted->files = {path};
    trigger_action("保存");
    ASSERT_EQ(model().annotations.size(), 1u);
    EXPECT_FALSE(note->isVisible());

    // The area is reset and the file read again, so the note must come from the saved file.
    reset_experiment();
    ASSERT_TRUE(load_experiment_file(path));
    ASSERT_EQ(model().annotations.size(), 1u);
    EXPECT_EQ(model().annotations[0].text, "电流方向");
}

TEST_F(FrameTest, EveryWayOfEmptyingTheAreaLeavesTheBlankPanelOfAStart) {
    // Showing a lamp disables the rows a lamp has no use for; a blank panel must not keep them.
    const char* const boxes[] = {"类别编辑框", "电压编辑框", "电阻值编辑框", "触点位编辑框", "额流编辑框", "额压编辑框"};
    // Gives the name and size of the first box that is missing or disabled in either panel, "小" or
    // "大", and an empty string when all are enabled.
    auto all_enabled = [&] {
        for (const char* size : {"小", "大"})
            for (const char* b : boxes) {
                QWidget* w = control(QString::fromUtf8(b) + QString::fromUtf8(size));
                if (!w || !w->isEnabled()) return std::string(b) + size;
            }
        return std::string();
    };
    show_both_panel_sizes();
    ASSERT_EQ(all_enabled(), "");
    // There are two ways to empty the area: New with "不保存" answered, and undo back to an
    // empty-area snapshot.
    const std::function<void()> ways[] = {[this] {
                                              scripted->answers = {MsgAnswer::No};  // "不保存"
                                              trigger_action("新建实验");
                                          },
                                          [] { trigger_action("后退"); }};
    for (const auto& empty_the_area : ways) {
        // The stack is cleared and the empty area pushed first, so that one undo from the
        // circuit's snapshot lands on an empty area.
        model().undo_stack.clear();
        push_undo_snapshot();  // the empty area
        build_small_circuit();
        model().current_component = 2;
        // The panel is filled for part 2, the lamp, which locks some rows before the area is
        // emptied.
        fill_settings_panel(Surface::ExperimentArea, 2);
        push_undo_snapshot();
        ASSERT_NE(all_enabled(), "") << "the lamp should lock some rows";
        empty_the_area();
        EXPECT_TRUE(model().components.empty());
        EXPECT_EQ(all_enabled(), "");
    }
}
