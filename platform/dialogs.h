#pragma once
// Every modal dialog the program opens goes through here, so tests can script the answers.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <QStringList>
#include <memory>
#include <vector>

enum class MsgIcon { None, Information, Warning, Critical, Question };
// SaveDiscardCancel shows "保存", "不保存" and "取消", answered Yes, No and Cancel.
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, SaveDiscardCancel };
enum class MsgAnswer { Ok, Cancel, Yes, No };

struct FileDialogRequest {
    QString title;
    QString default_extension;  // without the dot, e.g. "aie"
    QString filter;             // the program's form: "文字(*.x)|*.x|…"
    QString initial_path;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual MsgAnswer message_box(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons) = 0;
    // Empty result when cancelled.
    virtual QString open_file(const FileDialogRequest& request) = 0;
    virtual QString save_file(const FileDialogRequest& request) = 0;
};

// The window a dialog belongs to: the one named by the innermost DialogOwner alive, else the
// active window, else the main window. A dialog is modal over that window and centred on it,
// and the window comes back to the front when the dialog closes, so it never drops behind the
// main window.
QWidget* dialog_parent();
// Names the window that asks while it runs a command that may open dialogs.
class DialogOwner {
public:
    explicit DialogOwner(QWidget* window);
    ~DialogOwner();
    DialogOwner(const DialogOwner&) = delete;
    DialogOwner& operator=(const DialogOwner&) = delete;

private:
    QPointer<QWidget> previous_;
};
// Brings a window to the front with the focus, as after a dialog over it closed.
void return_to_window(QWidget* window);

// The dialogs in use (Qt dialogs unless a test installed a scripted one).
Dialogs& dialogs();
void install_dialogs(std::unique_ptr<Dialogs> d);
// Short form for the common message box with an OK button.
void show_message(const QString& text, const QString& title = QString(), MsgIcon icon = MsgIcon::Information);

// Turns "文字(*.x)|*.x|…" into Qt's "文字(*.x);;…". Patterns separated by ";" become
// space-separated, and a name that does not show its patterns gets them appended in brackets.
QString qt_filter_from_program_filter(const QString& filter);
// Where a file dialog starts: the request's own path when it names one, else the folder of the
// file last chosen in any file dialog (read from the settings at first, so it outlives the program).
QString file_dialog_start_path(const FileDialogRequest& request);
// Notes the folder of a chosen file for the next dialog.
void remember_file_dialog_folder(const QString& chosen_path);
// Stores that folder in the settings for the next start (once, as the program closes).
void store_file_dialog_folder();
// The path with "." + default_extension appended when its file name has no extension.
QString with_default_extension(const QString& path, const QString& default_extension);

// Stand-in for tests: records what was shown and gives scripted answers in order.
class ScriptedDialogs : public Dialogs {
public:
    struct Shown {
        QString kind;  // "message", "open", "save"
        QString text;  // message text or dialog title
        QString title;
        QString filter;
        MsgIcon icon = MsgIcon::None;
        MsgButtons buttons = MsgButtons::Ok;
        QString default_extension;
        QString start_path;  // file dialogs: where it started
        QString parent;      // object name of the window it was shown over
    };
    MsgAnswer message_box(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons) override;
    QString open_file(const FileDialogRequest& request) override;
    QString save_file(const FileDialogRequest& request) override;

    std::vector<Shown> shown;
    std::vector<MsgAnswer> answers;  // taken from the front; Ok/Yes when empty
    // Taken from the front; "" (cancel) when empty. The default extension is appended to a
    // name without one, as the real dialog does.
    QStringList files;

private:
    QString next_file(const QString& kind, const FileDialogRequest& request);
};
