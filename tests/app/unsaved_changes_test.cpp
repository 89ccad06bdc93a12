// The unsaved-changes mark in the title and the question before 新建, 打开 and closing.
#include <QAction>
#include <QFile>

#include "app/experiment_files.h"
#include "editor/new_component.h"
#include "frame_fixture.h"
#include "model/drawing_file.h"
#include "model/experiment_text.h"
#include "model/kinds.h"
#include "model/undo_snapshot.h"
#include "model/unsaved_changes.h"
#include "platform/controls.h"
#include "render/animation.h"
#include "render/solve.h"
#include "tests/common/part_builder.h"

namespace {

// Builds a part of the given kind and identifier at (x, 100), with resistance 10.
Component part(const char* id, const char* kind, int x) { return make_part(kind).id(id).at(x, 100).resistance(10); }

// What the editor does when a part is placed: change the area, then push a snapshot.
void place_a_resistor() {
    // The area changes first and the snapshot follows, so the snapshot records the change.
    model().components.push_back(part("电阻1", "电阻", 200));
    model().component_type_counters[3] = 1;
    push_undo_snapshot();
}

// Selects which of the three routes, 新建实验, 打开 or closing, should raise the unsaved-changes
// question.
enum class Path { New, Open, Close };

}  // namespace

TEST_F(FrameTest, TitleMarksUnsavedChangesUntilSavedOrUndoneToTheSavedState) {
    // Qt shows "*" in place of the "[*]" placeholder only while isWindowModified() is true.
    EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("[*]")));
    EXPECT_FALSE(window->isWindowModified()) << "a fresh start has nothing to lose";
    place_a_resistor();
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_TRUE(experiment_modified());

    scripted->files = {temp.filePath(QStringLiteral("a.aie"))};
    trigger_action("保存");
    EXPECT_FALSE(window->isWindowModified());
    // After saving, the title carries the file name in front of the placeholder.
    EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("a.aie[*]")));

    model().components[0].x = 260;  // a move
    push_undo_snapshot();
    // A move followed by its snapshot marks the window again.
    EXPECT_TRUE(window->isWindowModified());
    trigger_action("后退");
    // Undo back to the saved snapshot clears the mark, so the mark comes from comparing the
    // current state with the saved one, not from a flag set by any edit.
    EXPECT_FALSE(window->isWindowModified()) << "undone back to what the file holds";
    trigger_action("后退");
    // One more undo goes to before the resistor, which the file holds, so the mark returns.
    EXPECT_TRUE(window->isWindowModified()) << "undone past the save: the file holds more";

    // Nothing modified: no question.
    scripted->files = {temp.filePath(QStringLiteral("a.aie"))};
    // Opening a.aie brings the area back to the saved state. shown is cleared after it, so only
    // what 新建实验 raises is checked.
    trigger_action("打开");
    scripted->shown.clear();
    trigger_action("新建实验");
    EXPECT_TRUE(scripted->shown.empty());
    // With nothing modified, closing is accepted without a question.
    EXPECT_TRUE(window->close());
}

TEST_F(FrameTest, UnsavedChangesAskSaveDiscardOrCancelBeforeNewOpenAndClose) {
    // The file that 打开 reads: two lamps.
    const QString other = temp.filePath(QStringLiteral("other.aie"));
    // The file for the 打开 cases is written straight from the model, and its text is kept for
    // comparison before the area is emptied.
    model().components = {part("电灯1", "电灯", 100), part("电灯2", "电灯", 300)};
    std::string message;
    ASSERT_TRUE(write_drawing_file(other.toStdString(), Surface::ExperimentArea, message)) << message;
    const std::string other_text = serialise_circuit_text(Surface::ExperimentArea);
    model().components.clear();

    // save_dialog_cancelled means Save was chosen but the file dialog returned nothing. goes_on
    // says whether the action should proceed, and saved says whether the case's target file should
    // exist.
    struct Case {
        Path path;
        MsgAnswer answer;
        bool save_dialog_cancelled;
        bool goes_on;
        bool saved;
    };
    // Each of the three routes is tried with Save, Discard, Cancel, and Save followed by a
    // cancelled file dialog, for twelve cases.
    const Case cases[] = {
        {Path::New, MsgAnswer::Yes, false, true, true},
        {Path::New, MsgAnswer::No, false, true, false},
        {Path::New, MsgAnswer::Cancel, false, false, false},
        {Path::New, MsgAnswer::Yes, true, false, false},
        {Path::Open, MsgAnswer::Yes, false, true, true},
        {Path::Open, MsgAnswer::No, false, true, false},
        {Path::Open, MsgAnswer::Cancel, false, false, false},
        {Path::Open, MsgAnswer::Yes, true, false, false},
        {Path::Close, MsgAnswer::Yes, false, true, true},
        {Path::Close, MsgAnswer::No, false, true, false},
        {Path::Close, MsgAnswer::Cancel, false, false, false},
        {Path::Close, MsgAnswer::Yes, true, false, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string where = "case " + std::to_string(n);
        // Each case starts from a fresh state holding one unsaved resistor.
        restart();
        place_a_resistor();
        const std::string edited = serialise_circuit_text(Surface::ExperimentArea);
        // n++ gives each case its own file, saved0 to saved11, so an earlier case's file cannot
        // satisfy the exists check.
        const QString target = temp.filePath(QStringLiteral("saved%1.aie").arg(n++));
        scripted->answers = {c.answer};
        // Files are consumed in order: the save dialog's answer comes first, then the file for 打开.
        // For example, Open with Yes queues {target, other}, while Open with No queues only
        // {other}.
        if (c.answer == MsgAnswer::Yes) scripted->files << (c.save_dialog_cancelled ? QString() : target);
        if (c.path == Path::Open) scripted->files << other;

        bool closed = false;
        if (c.path == Path::New) trigger_action("新建实验");
        if (c.path == Path::Open) trigger_action("打开");
        if (c.path == Path::Close) closed = window->close();

        ASSERT_FALSE(scripted->shown.empty()) << where;
        // The question comes before any file dialog, so it is the first entry shown.
        const auto& asked = scripted->shown.front();
        EXPECT_EQ(asked.kind, QStringLiteral("message")) << where;
        EXPECT_EQ(asked.buttons, MsgButtons::SaveDiscardCancel) << where;
        EXPECT_EQ(QFile::exists(target), c.saved) << where;
        if (c.saved) {
            std::string text;
            ASSERT_TRUE(read_drawing_file(target.toStdString(), Surface::ExperimentArea, text, message)) << where;
            EXPECT_EQ(text, edited) << where << ": the edited experiment is what was saved";
        }
        // A refused route must keep the edit and the mark and leave the window open.
        if (!c.goes_on) {
            EXPECT_EQ(serialise_circuit_text(Surface::ExperimentArea), edited) << where << ": nothing replaced";
            EXPECT_TRUE(window->isWindowModified()) << where;
            EXPECT_FALSE(closed) << where;
            EXPECT_TRUE(window->isVisible()) << where;
            continue;
        }
        switch (c.path) {
            case Path::New: EXPECT_TRUE(model().components.empty()) << where; break;
            case Path::Open: EXPECT_EQ(serialise_circuit_text(Surface::ExperimentArea), other_text) << where; break;
            case Path::Close: EXPECT_TRUE(closed) << where; break;
        }
        // After a close there is no window state left to check.
        if (c.path != Path::Close) EXPECT_FALSE(window->isWindowModified()) << where;
    }
}

// A circuit that runs (a motor turning, a flask heating, a bell ringing) changes what the
// animation timer writes between snapshots and at every save; that is no edit. After 保存 the
// mark clears and stays clear while it runs on, and 新建, 打开 and closing ask nothing.
TEST_F(FrameTest, ARunningCircuitIsNoUnsavedChange) {
    // Each of these loads animates once powered.
    const char* kinds[] = {"电动机", "电热烧瓶", "电铃"};
    int n = 0;
    for (const char* kind : kinds) {
        for (Path path : {Path::New, Path::Open, Path::Close}) {
            SCOPED_TRACE(std::string(kind) + " case " + std::to_string(n));
            restart();
            ModelState& m = model();
            Component supply, load;
            init_component_record("电源", m.components, Surface::ExperimentArea, 1, 100, 100, supply);
            init_component_record(kind, m.components, Surface::ExperimentArea, 1, 300, 100, load);
            m.components = {supply, load};
            // Each load terminal is named after the load's identifier followed by the terminal
            // mark used for the supply's terminals.
            m.wires = {Wire{0, {{100, 100}, {300, 100}}, 0, "电源1∧", load.id_name + "∧"},
                       Wire{0, {{100, 200}, {300, 200}}, 0, "电源1∨", load.id_name + "∨"}};
            // Solving before the snapshot puts the running state into the snapshot.
            solve_circuit();
            push_undo_snapshot();
            const Component& running = m.components[1];
            ASSERT_TRUE(running.motor_speed > 0 || running.flask_heating || running.bell_ringing);
            const std::string before = serialise_circuit_text(Surface::ExperimentArea);
            for (int tick = 0; tick < 5; ++tick) animation_tick();
            // The bell is left out of this check; only the motor and the flask must visibly change
            // the record.
            if (std::string(kind) != "电铃")
                ASSERT_NE(serialise_circuit_text(Surface::ExperimentArea), before) << "the timer changed the record";

            const QString path_saved = temp.filePath(QStringLiteral("running%1.aie").arg(n++));
            scripted->files = {path_saved};
            trigger_action("保存");
            EXPECT_FALSE(window->isWindowModified());
            // Seven more ticks after the save must not mark the window, so the fields the timer
            // writes are left out of the comparison.
            for (int tick = 0; tick < 7; ++tick) animation_tick();
            EXPECT_FALSE(window->isWindowModified());
            EXPECT_FALSE(experiment_modified());

            scripted->shown.clear();
            scripted->files = {path_saved};
            if (path == Path::New) trigger_action("新建实验");
            if (path == Path::Open) trigger_action("打开");
            if (path == Path::Close) EXPECT_TRUE(window->close());
            // Only entries of kind "message" count as the question; the file dialog that 打开 shows
            // does not.
            for (const auto& shown : scripted->shown)
                EXPECT_NE(shown.kind, QStringLiteral("message")) << "asked about a circuit that only ran: "
                                                                 << shown.text.toStdString();
            // The file still holds the record as it stood, frame and temperature included.
            if (path == Path::Open) EXPECT_EQ(model().components.size(), 2u);
        }
    }
    // An edit of the same records still counts: the motor's rated power is no animation.
    restart();
    Component motor;
    init_component_record("电动机", model().components, Surface::ExperimentArea, 1, 300, 100, motor);
    model().components = {motor};
    push_undo_snapshot();
    scripted->files = {temp.filePath(QStringLiteral("motor.aie"))};
    trigger_action("保存");
    // Changing this field of the motor's record, with a snapshot, still counts as an edit.
    model().components[0].power_temperature_or_angle += 1;
    push_undo_snapshot();
    EXPECT_TRUE(window->isWindowModified());
}

// An edit pushes its snapshot, then the solve and the animation write the area without one: a
// lamp burns out, readings change, a motor turns, a flask heats, a bell rings. Saved or opened
// just after, the lesson is unmodified; any later edit is modified, until undone to the save.
TEST_F(FrameTest, WhatTheSolveAndTheAnimationWriteAfterAnEditIsNoUnsavedChange) {
    struct Case {
        const char* what;
        const char* load;
        // edit runs before the second snapshot; written checks what the solve and the animation
        // left in the load.
        void (*edit)(Component& load);
        bool (*written)(const Component& load);
    };
    // The lamp case lowers the lamp's rating until it burns out, and the resistor case changes its
    // value until current flows.
    const Case cases[] = {
        {"burn-out", "电灯", [](Component& l) { l.rated_voltage_or_range = 2; },
         [](const Component& l) { return l.state == kLampBurnt; }},
        {"readings", "电阻", [](Component& l) { l.resistance = 5; }, [](const Component& l) { return l.current > 0; }},
        {"motor", "电动机", [](Component&) {}, [](const Component& l) { return l.motor_speed > 0; }},
        {"flask", "电热烧瓶", [](Component&) {}, [](const Component& l) { return l.flask_heating == 1; }},
        {"bell", "电铃", [](Component&) {}, [](const Component& l) { return l.bell_ringing == 1; }},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each case runs once just saved and once saved and then reopened.
        for (bool reopen : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (reopen ? ", opened" : ", saved"));
            restart();
            ModelState& m = model();
            Component supply, load;
            init_component_record("电源", m.components, Surface::ExperimentArea, 1, 100, 100, supply);
            init_component_record(c.load, m.components, Surface::ExperimentArea, 1, 300, 100, load);
            m.components = {supply, load};
            m.wires = {Wire{1, {{100, 100}, {300, 100}}, 0, "电源1∧", load.id_name + "∧"},
                       Wire{2, {{100, 200}, {300, 200}}, 0, "电源1∨", load.id_name + "∨"}};
            push_undo_snapshot();
            c.edit(m.components[1]);
            // The solve and the ticks write after the last snapshot, so their changes belong to no
            // snapshot.
            push_undo_snapshot();  // as the panel does: the snapshot, then the solve
            solve_circuit();
            for (int tick = 0; tick < 5; ++tick) animation_tick();
            ASSERT_TRUE(c.written(m.components[1]));

            const QString file = temp.filePath(QStringLiteral("written%1.aie").arg(n++));
            scripted->files = {file};
            trigger_action("保存");
            if (reopen) {
                scripted->files = {file};
                trigger_action("打开");
                ASSERT_EQ(m.components.size(), 2u);
            }
            EXPECT_FALSE(window->isWindowModified());
            scripted->shown.clear();
            // Discarding must be allowed straight after the save without showing anything.
            EXPECT_TRUE(may_discard_experiment());
            EXPECT_TRUE(scripted->shown.empty()) << "asked about a lesson just saved";

            m.components[1].x += 20;  // a move
            push_undo_snapshot();
            solve_circuit();
            // A real edit after the save marks the window even while the solve rewrites the area.
            EXPECT_TRUE(window->isWindowModified());
            trigger_action("后退");
            EXPECT_FALSE(window->isWindowModified()) << "undone back to what the file holds";
        }
    }
}
