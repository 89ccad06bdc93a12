// A seeded run of random user input over the whole program: pointer gestures on every canvas,
// clicks on whatever widget is showing (tool box, component box, panel, instrument windows),
// keys, the wheel and every menu command but "退出". It passes when nothing crashes or hangs;
// the sanitizer build runs it too. The seed is printed: EL_MONKEY_SEED=N replays a run,
// EL_MONKEY_ACTIONS=N changes its length, EL_MONKEY_DUMP=file writes both drawings and the undo
// stack at the end, so that a run before and after a change can be compared.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <tuple>

#include "app/frame_state.h"
#include "app/main_window.h"
#include "editor/new_component.h"
#include "model/apparatus_geometry.h"
#include "model/experiment_text.h"
#include "model/model_state.h"
#include "panel/param_dialog.h"
#include "platform/canvas_widget.h"
#include "platform/dialogs.h"

namespace {

unsigned env_number(const char* name, unsigned fallback) {
    bool ok = false;
    const unsigned value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}

// QTest's key clicks know ASCII only; these key events carry any text.
void type_into(QWidget* w, const QString& text) {
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &release);
    }
}

// Windows without a parent, in an order that does not hang on where they lie in memory (the
// application lists them by address), so that a seed replays the same run; their child windows
// are among their children.
QList<QWidget*> windows() {
    QList<QWidget*> out;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (!top->parentWidget()) out << top;
    auto key = [](const QWidget* w) {
        return std::tuple(QString::fromLatin1(w->metaObject()->className()), w->objectName(), w->windowTitle());
    };
    std::stable_sort(out.begin(), out.end(), [&](const QWidget* a, const QWidget* b) { return key(a) < key(b); });
    return out;
}

class Monkey {
public:
    Monkey(unsigned seed, ScriptedDialogs& dialogs, const QString& folder) : rng_(seed), dialogs_(dialogs), folder_(folder) {}

    void act() {
        // Some file dialogs get a name in the scratch folder, so saving and opening really run.
        dialogs_.files.clear();
        if (chance(0.3))
            dialogs_.files << QStringLiteral("%1/m%2.%3").arg(folder_).arg(pick(0, 3)).arg(chance(0.7) ? "aie" : "aip");
        dialogs_.answers.clear();
        for (int k = 0; k < 3; ++k) dialogs_.answers.push_back(chance(0.5) ? MsgAnswer::Yes : chance(0.5) ? MsgAnswer::No : MsgAnswer::Cancel);
        switch (pick(0, 12)) {
            case 0: case 1: case 2: gesture(); break;
            case 3: double_click(); break;
            case 4: wheel(); break;
            case 5: case 6: click_widget(); break;
            case 7: key(); break;
            case 8: command(); break;
            case 9: type_text(); break;
            case 10: chance(0.5) ? choose_radio() : draw_wire(); break;
            default: place_part(); break;
        }
        QApplication::processEvents();
        most_parts = std::max(most_parts, model().components.size());
        most_wires = std::max(most_wires, model().wires.size());
    }
    size_t most_parts = 0;
    size_t most_wires = 0;

    // A parameter dialog gets a few clicks and keys, then closes one way or the other.
    void drive(ParamDialog& dialog) {
        for (int k = pick(0, 3); k > 0; --k) {
            QWidget* w = pick_from(dialog.findChildren<QWidget*>());
            if (w) QTest::mouseClick(w, Qt::LeftButton, {}, random_point(w));
            if (chance(0.5)) type_into(dialog.entry, QString::number(pick(-5, 500)));
        }
        dialog.done(chance(0.6) ? QDialog::Accepted : QDialog::Rejected);
    }

private:
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }
    template <class T>
    T pick_from(const QList<T>& list) {
        return list.isEmpty() ? nullptr : list[pick(0, static_cast<int>(list.size()) - 1)];
    }
    QPoint random_point(const QWidget* w) { return {pick(0, std::max(0, w->width() - 1)), pick(0, std::max(0, w->height() - 1))}; }

    // Visible, enabled widgets of every visible window.
    QList<QWidget*> visible_widgets() {
        QList<QWidget*> out;
        for (QWidget* top : windows()) {
            if (!top->isVisible()) continue;
            out << top;
            for (QWidget* w : top->findChildren<QWidget*>())
                if (w->isVisible() && w->isEnabled() && w->width() > 0 && w->height() > 0) out << w;
        }
        return out;
    }
    QWidget* canvas() {
        QList<QWidget*> canvases;
        for (QWidget* w : visible_widgets())
            if (qobject_cast<CanvasWidget*>(w)) canvases << w;
        return pick_from(canvases);
    }

    // Press, a few moves, release: placing, dragging, wiring, the right button's menu actions.
    void gesture() {
        QWidget* c = canvas();
        if (!c) return;
        const Qt::MouseButton button = chance(0.8) ? Qt::LeftButton : Qt::RightButton;
        const Qt::KeyboardModifiers mods = chance(0.1) ? Qt::ShiftModifier : Qt::KeyboardModifiers();
        const bool experiment = c->objectName() == QStringLiteral("显示画板");
        QPoint p = experiment && chance(0.5) ? terminal_point(c) : random_point(c);
        QTest::mousePress(c, button, mods, p);
        for (int k = pick(0, 6); k > 0; --k) {
            p += QPoint(pick(-80, 80), pick(-80, 80));
            QTest::mouseMove(c, p);
        }
        if (experiment && chance(0.5)) QTest::mouseMove(c, p = terminal_point(c));
        if (chance(0.95)) QTest::mouseRelease(c, button, mods, p);
    }
    // A terminal of a part on the experiment area, so that wires get drawn and circuits close.
    QPoint terminal_point(const QWidget* c) {
        const auto& parts = model().components;
        if (parts.empty()) return random_point(c);
        const Component& part = parts[static_cast<size_t>(pick(0, static_cast<int>(parts.size()) - 1))];
        const std::vector<TerminalPlace> places = terminal_places(part);
        if (places.empty()) return random_point(c);
        const auto at = terminal_anchor(part, places[static_cast<size_t>(pick(0, static_cast<int>(places.size()) - 1))].mark);
        return at ? QPoint(static_cast<int>(at->x), static_cast<int>(at->y)) : random_point(c);
    }
    // The tool box and other choices: select, delete, wire.
    void choose_radio() {
        QList<QWidget*> radios;
        for (QWidget* w : visible_widgets())
            if (w->inherits("QRadioButton")) radios << w;
        if (QWidget* w = pick_from(radios)) QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, w->height() / 2));
    }
    // The wire tool, then a stroke from one terminal to another.
    void draw_wire() {
        QWidget* c = nullptr;
        for (QWidget* w : visible_widgets()) {
            if (w->inherits("QRadioButton") && w->property("text").toString() == QStringLiteral("导线"))
                QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, w->height() / 2));
            if (w->objectName() == QStringLiteral("显示画板")) c = w;
        }
        if (!c) return;
        const QPoint from = terminal_point(c), to = terminal_point(c);
        QTest::mousePress(c, Qt::LeftButton, {}, from);
        for (int k = 1; k <= 8; ++k) QTest::mouseMove(c, from + (to - from) * k / 8 + QPoint(pick(-3, 3), pick(-3, 3)));
        QTest::mouseMove(c, to);
        QTest::mouseRelease(c, Qt::LeftButton, {}, to);
    }
    // A component-box button, then a click on the experiment area: a new part to wire.
    void place_part() {
        QList<QWidget*> buttons;
        for (const QPointer<QToolButton>& b : frame().component_box_buttons)
            if (b && b->isVisible() && b->isEnabled()) buttons << b.data();
        QWidget* b = pick_from(buttons);
        QWidget* c = nullptr;
        for (QWidget* w : visible_widgets())
            if (w->objectName() == QStringLiteral("显示画板")) c = w;
        if (!b || !c) return;
        QTest::mouseClick(b, Qt::LeftButton, {}, random_point(b));
        QTest::mouseClick(c, Qt::LeftButton, {}, random_point(c));
    }
    void double_click() {
        if (QWidget* c = canvas()) QTest::mouseDClick(c, Qt::LeftButton, {}, random_point(c));
    }
    void wheel() {
        QWidget* c = canvas();
        if (!c) return;
        const QPointF at = random_point(c);
        QWheelEvent e(at, c->mapToGlobal(at), {}, {0, pick(-2, 2) * 120}, Qt::NoButton,
                      chance(0.3) ? Qt::ControlModifier : Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(c, &e);
    }
    void click_widget() {
        if (QWidget* w = pick_from(visible_widgets())) QTest::mouseClick(w, Qt::LeftButton, {}, random_point(w));
    }
    void key() {
        static const Qt::Key keys[] = {Qt::Key_Delete, Qt::Key_Escape, Qt::Key_Return, Qt::Key_Left, Qt::Key_Right,
                                       Qt::Key_Up, Qt::Key_Down, Qt::Key_Z, Qt::Key_Space, Qt::Key_Tab,
                                       Qt::Key_1, Qt::Key_Backspace, Qt::Key_PageDown, Qt::Key_Home};
        QWidget* target = QApplication::focusWidget();
        if (!target || chance(0.3)) target = canvas();
        if (!target) return;
        const Qt::KeyboardModifiers mods = chance(0.2) ? Qt::ControlModifier : Qt::KeyboardModifiers();
        QTest::keyClick(target, keys[pick(0, std::size(keys) - 1)], mods);
    }
    void type_text() {
        QList<QWidget*> edits;
        for (QWidget* w : visible_widgets())
            if (qobject_cast<QLineEdit*>(w) || w->inherits("QTextEdit") || w->inherits("QPlainTextEdit")) edits << w;
        QWidget* w = pick_from(edits);
        if (!w) return;
        static const char* const texts[] = {"12", "-3.5", "1e400", "∞", "电阻", "L1", "", "abc"};
        w->setFocus();
        type_into(w, QString::fromUtf8(texts[pick(0, std::size(texts) - 1)]));
        if (chance(0.5)) QTest::keyClick(w, Qt::Key_Return);
    }
    void command() {
        QList<QAction*> actions;
        for (QWidget* top : windows())
            for (QAction* a : top->findChildren<QAction*>())
                if (a->isEnabled() && a->objectName() != QStringLiteral("退出") && !a->menu()) actions << a;
        if (QAction* a = pick_from(actions)) a->trigger();
    }

    std::mt19937 rng_;
    ScriptedDialogs& dialogs_;
    QString folder_;
};

// Both drawings and every undo snapshot's texts, one record a line.
void dump_drawings(const QString& path) {
    std::ofstream out(path.toStdString(), std::ios::binary);
    out << "experiment\n" << serialise_circuit_text(Surface::ExperimentArea) << "\nboard\n"
        << serialise_circuit_text(Surface::Board) << "\n";
    UndoStack stack = model().undo_stack;
    out << "undo " << stack.size() << "\n";
    for (; !stack.empty(); stack.pop())
        for (const auto& [key, text] : stack.top().texts) out << key << "=" << text << "\n";
}

}  // namespace

TEST(RandomInput, SeededActionsOverTheWholeProgramNeitherCrashNorHang) {
    static int argc = 1;
    static char name[] = "test_monkey";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) new QApplication(argc, argv);
    const unsigned seed = env_number("EL_MONKEY_SEED", std::random_device{}());
    const unsigned actions = env_number("EL_MONKEY_ACTIONS", 300);
    std::cout << "random input: seed " << seed << ", " << actions << " actions (replay: EL_MONKEY_SEED=" << seed
              << ")" << std::endl;
    SCOPED_TRACE("seed " + std::to_string(seed));

    QTemporaryDir folder;
    seed_zero_errors(seed);
    reset_model_state();
    reset_frame_state();
    auto owned = std::make_unique<ScriptedDialogs>();
    ScriptedDialogs& dialogs = *owned;
    install_dialogs(std::move(owned));
    Monkey monkey(seed, dialogs, folder.path());
    set_param_dialog_driver([&monkey](ParamDialog& d) { monkey.drive(d); });

    // Anything modal or a popup that still opens (a menu, a list) is closed soon after, so a
    // nested event loop never waits for a person.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    closer.start(20);

    auto window = std::make_unique<MainWindow>();
    window->start(QString());
    QApplication::processEvents();
    for (unsigned step = 0; step < actions; ++step) {
        monkey.act();
        if (!window->isVisible()) window->show();
    }
    std::cout << "at most " << monkey.most_parts << " parts and " << monkey.most_wires << " wires; "
              << dialogs.shown.size() << " messages and file dialogs" << std::endl;
    if (!qEnvironmentVariableIsEmpty("EL_MONKEY_PICTURE")) window->grab().save(qEnvironmentVariable("EL_MONKEY_PICTURE"));
    if (!qEnvironmentVariableIsEmpty("EL_MONKEY_DUMP")) dump_drawings(qEnvironmentVariable("EL_MONKEY_DUMP"));
    closer.stop();
    set_param_dialog_driver(nullptr);
    window.reset();
    QApplication::processEvents();
    SUCCEED() << "seed " << seed;
}
