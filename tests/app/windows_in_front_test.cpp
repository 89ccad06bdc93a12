// Dialogs open over the window that asked, and that window stays in front when they close: the
// board and the diagram window never drop behind the main window after a file dialog, a message
// box or the parameter dialog. Real dialogs under a real window manager, answered by a timer.
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "../common/window_manager_session.h"
#include "app/main_window.h"
#include "diagram/window/diagram_window.h"
#include "frame_fixture.h"
#include "handboard/board_controls.h"
#include "handboard/board_menus.h"
#include "handboard/board_state.h"
#include "handboard/board_window.h"
#include "panel/row_openers.h"

namespace {

std::string name_of(const QWidget* w) {
    return (w->objectName() + QStringLiteral(" (") + QString::fromLatin1(w->metaObject()->className()) +
            QStringLiteral(")")).toStdString();
}

// Answers each modal dialog as it opens, in order ("" cancels, "No" answers a question with
// No, any other text is the file to save), and notes the window it opened over.
class DialogAnswerer {
public:
    explicit DialogAnswerer(std::vector<QString> answers) : answers_(std::move(answers)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start(50);
    }
    std::vector<std::string> parents;

private:
    void answer() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == last_ || !modal->isVisible()) return;
        last_ = modal;
        parents.push_back(modal->parentWidget() ? name_of(modal->parentWidget()->window()) : std::string());
        const QString a = answers_.empty() ? QString() : answers_.front();
        if (!answers_.empty()) answers_.erase(answers_.begin());
        // Let the window manager show it before it goes.
        QTimer::singleShot(200, modal, [modal, a] {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                box->done(a == QStringLiteral("No") ? QMessageBox::No : QMessageBox::Cancel);
            } else if (auto* files = qobject_cast<QFileDialog*>(modal); files && !a.isEmpty()) {
                if (auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) name->setText(a);
                static_cast<QDialog*>(files)->accept();  // public in QDialog
            } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialog->reject();
            }
        });
    }
    std::vector<QString> answers_;
    QPointer<QWidget> last_;
    QTimer timer_;
};

QWidget* active_after_dialogs() {
    QTest::qWait(300);
    EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget() && QApplication::activeWindow(); }, 5000));
    QTest::qWait(500);
    return QApplication::activeWindow();
}

struct Case {
    const char* what;
    std::function<QWidget*()> window;  // the window that asks
    std::function<void()> command;
    std::vector<QString> answers;
    size_t dialogs;  // how many open, one after the other
};

TEST(WindowsInFront, BoardAndDiagramStayInFrontOfTheMainWindowAfterTheirDialogs) {
    if (!inside_window_manager()) return run_under_window_manager({1600, 1000});
    ensure_application();
    clear_settings_store();
    reset_model_state();
    reset_frame_state();
    install_dialogs(nullptr);  // Qt's own dialogs
    QTemporaryDir temp;
    MainWindow main;
    main.start(QString());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main, 5000));
    put_supply_and_lamp();
    open_hand_board_window();
    ASSERT_TRUE(QTest::qWaitForWindowActive(hand_board_window(), 5000));
    const auto the_board = [] { return hand_board_window(); };
    const auto the_diagram = [] { return diagram_window(); };
    const auto save_diagram = [] {
        open_diagram_window(Surface::ExperimentArea);
        EXPECT_TRUE(QTest::qWaitForWindowActive(diagram_window(), 5000));
        QTest::mouseClick(diagram_window()->findChild<QPushButton*>(QStringLiteral("保存按钮")), Qt::LeftButton);
    };
    const Case cases[] = {
        {"the board's save dialog", the_board, [] { run_hand_command(HandCommand::Save); }, {QString()}, 1},
        {"the board's picture, then the question after it", the_board, [] { run_hand_command(HandCommand::SavePicture); },
         {temp.filePath(QStringLiteral("板.png")), QStringLiteral("No")}, 2},
        {"the board's question about an unsaved drawing", the_board,
         [] {
             board().modified = true;
             run_hand_command(HandCommand::New);
             board().modified = false;
         },
         {QString()}, 1},
        {"the parameter dialog renaming a symbol", the_board,
         [] {
             board().current_tool = "电源";
             QTest::mouseClick(board_control<QWidget>(ctl::board::前绘画板), Qt::LeftButton, {}, QPoint(200, 200));
             open_hand_rename_dialog();
         },
         {QString()}, 1},
        {"the diagram's picture, then the question after it", the_diagram, save_diagram,
         {temp.filePath(QStringLiteral("图.png")), QStringLiteral("No")}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (QWidget* asking = c.window()) {  // the diagram window opens with its command
            asking->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(asking, 5000));
        }
        DialogAnswerer answerer(c.answers);
        c.command();
        QWidget* active = active_after_dialogs();
        ASSERT_EQ(answerer.parents.size(), c.dialogs);
        for (const std::string& parent : answerer.parents) EXPECT_EQ(parent, name_of(c.window()));
        ASSERT_NE(active, nullptr);
        ASSERT_NE(c.window(), nullptr);
        EXPECT_EQ(name_of(active), name_of(c.window()));
    }
    if (diagram_window()) diagram_window()->close();
    board().modified = false;
    delete hand_board_window();
    QApplication::processEvents();
}

}  // namespace
