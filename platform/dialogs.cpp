/*
 * Puts Qt's message boxes and file dialogs behind the Dialogs interface and keeps the state they
 * share. dialogs() makes a QtDialogs on first use unless install_dialogs put another in, such as
 * ScriptedDialogs, which records each request and answers from queues. Each dialog takes its
 * parent from dialog_parent, which prefers the window set by the innermost live DialogOwner. That
 * window is raised again when the dialog closes. The folder of the last chosen file is kept in
 * memory, read from SettingsStore when first needed and written back by store_file_dialog_folder.
 */
#include "platform/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QTreeView>
#include <algorithm>
#include <QMessageBox>
#include <QPushButton>

#include "platform/controls.h"
#include "platform/file_list_texts.h"
#include "platform/settings_store.h"

namespace {

// Each "name|patterns" pair: Qt reads the patterns from the last "(…)" of the name, separated
// by spaces, so a name that already shows its patterns is kept, others get them appended.
QString qt_entry(const QString& name, const QString& patterns) {
    // Empty parts are dropped, so "*.png;*.bmp;" gives "*.png *.bmp".
    const QString spaced = patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' ')).trimmed();
    if (spaced.isEmpty()) return name;
    const QString shown = QStringLiteral("(") + spaced + QStringLiteral(")");
    const QString shown_semicolons = QStringLiteral("(") + patterns.trimmed() + QStringLiteral(")");
    // Name "图片" with "*.png;*.bmp" gives "图片 (*.png *.bmp)". "图片(*.png;*.bmp)" has its brackets
    // rewritten to "图片(*.png *.bmp)". "文字(*.x)" with "*.x" stays as it is.
    if (name.endsWith(shown)) return name;
    if (name.endsWith(shown_semicolons)) return name.left(name.size() - shown_semicolons.size()) + shown;
    return name + QStringLiteral(" ") + shown;
}

QMessageBox::Icon qt_icon(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Warning: return QMessageBox::Warning;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

QString title_or_program_name(const QString& title) {
    // An empty title falls back to the application's display name.
    return title.isEmpty() ? QGuiApplication::applicationDisplayName() : title;
}

// Qt's own dialog (a desktop's native one would speak the system's language), with a file list
// whose types, sizes and dates are Chinese too, and columns wide enough for them.
void show_file_list_in_chinese(QFileDialog& dialog) {
    // Must come first: Qt uses the proxy model and the tree view below only in its own dialog, not
    // in a native one.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setProxyModel(make_chinese_file_list(&dialog));
    dialog.resize(std::max(dialog.width(), 720), std::max(dialog.height(), 420));
    // "treeView" is the detail list in Qt's own dialog. The widths are for name, size, type and
    // date; without the list they stay as they are.
    if (auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = list->header();
        header->setMinimumSectionSize(60);
        header->resizeSection(0, 280);
        header->resizeSection(1, 90);
        header->resizeSection(2, 90);
        header->resizeSection(3, 130);
    }
}

class QtDialogs : public Dialogs {
public:
    MsgAnswer message_box(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons) override {
        // Held in a QPointer because exec may outlive the parent. return_to_window then gets null
        // and does nothing.
        QPointer<QWidget> parent = dialog_parent();
        // On the heap: a parent that goes while the box is open takes the box with it.
        QPointer<QMessageBox> owned = new QMessageBox(qt_icon(icon), title_or_program_name(title), text,
                                                      QMessageBox::NoButton, parent);
        QMessageBox& box = *owned;
        switch (buttons) {
        case MsgButtons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            box.setEscapeButton(QMessageBox::Ok);
            break;
        case MsgButtons::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            box.setEscapeButton(QMessageBox::Cancel);
            break;
        case MsgButtons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setEscapeButton(QMessageBox::No);
            break;
        case MsgButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            box.setEscapeButton(QMessageBox::Cancel);
            break;
        case MsgButtons::SaveDiscardCancel:
            box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
            // button() cannot be null here, since these buttons were just set.
            box.button(QMessageBox::Save)->setText(QStringLiteral("保存"));
            box.button(QMessageBox::Discard)->setText(QStringLiteral("不保存"));
            box.button(QMessageBox::Cancel)->setText(QStringLiteral("取消"));
            box.setDefaultButton(QMessageBox::Save);
            box.setEscapeButton(QMessageBox::Cancel);
            break;
        }
        // exec runs a nested event loop, during which the box may be destroyed with its parent;
        // owned then turns null.
        const int answer = box.exec();
        if (!owned) return MsgAnswer::Cancel;  // gone with its window: nothing was answered
        // It has a parent, so without this it would live until that parent goes.
        delete owned.data();
        return_to_window(parent);
        switch (answer) {
        case QMessageBox::Yes:
        case QMessageBox::Save: return MsgAnswer::Yes;
        case QMessageBox::No:
        case QMessageBox::Discard: return MsgAnswer::No;
        case QMessageBox::Cancel: return MsgAnswer::Cancel;
        // Ok and any other code end here. Each case sets an escape button, so closing the box
        // gives that button's answer.
        default: return MsgAnswer::Ok;
        }
    }

    QString open_file(const FileDialogRequest& request) override {
        return run(request, QFileDialog::AcceptOpen);
    }

    QString save_file(const FileDialogRequest& request) override {
        return run(request, QFileDialog::AcceptSave);
    }

private:
    static QString run(const FileDialogRequest& request, QFileDialog::AcceptMode mode) {
        QPointer<QWidget> parent = dialog_parent();
        // On the heap: a parent that goes while the dialog is open takes the dialog with it.
        QPointer<QFileDialog> dialog = new QFileDialog(parent, title_or_program_name(request.title),
                                                       file_dialog_start_path(request),
                                                       qt_filter_from_program_filter(request.filter));
        dialog->setAcceptMode(mode);
        show_file_list_in_chinese(*dialog);
        // Open accepts only an existing file; save accepts any name, including new ones.
        dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        // Qt appends it only when the typed name has no suffix of its own.
        dialog->setDefaultSuffix(request.default_extension);
        const int result = dialog->exec();
        // Nothing is chosen when the dialog was destroyed during exec or was not accepted.
        const QStringList chosen = dialog && result == QDialog::Accepted ? dialog->selectedFiles() : QStringList();
        delete dialog.data();
        return_to_window(parent);
        if (chosen.isEmpty()) return {};
        // Only a real choice moves the remembered folder; a cancel leaves it.
        remember_file_dialog_folder(chosen.first());
        return chosen.first();
    }
};

// Set by DialogOwner. As a QPointer it turns null if that window is destroyed, and dialog_parent
// then falls through to the active window.
QPointer<QWidget>& owner() {
    static QPointer<QWidget> window;
    return window;
}

std::unique_ptr<Dialogs>& installed() {
    static std::unique_ptr<Dialogs> d;
    return d;
}

}  // namespace

// Parts at even indices are names and the next ones their patterns: "文字(*.x)|*.x|全部|*.*" gives
// "文字(*.x);;全部 (*.*)". A last name without patterns stands alone. An empty trailing pair, as from
// "…|*.a|", is skipped.
QString qt_filter_from_program_filter(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QString name = parts[i].trimmed();
        const QString patterns = i + 1 < parts.size() ? parts[i + 1] : QString();
        if (name.isEmpty() && patterns.trimmed().isEmpty()) continue;
        entries << qt_entry(name, patterns);
    }
    return entries.join(QStringLiteral(";;"));
}

namespace {
const QString kLastFolderKey = QStringLiteral("最近文件夹");

// Empty until the first read from the settings or the first chosen file.
QString& last_folder() {
    static QString folder;
    return folder;
}
}  // namespace

QString file_dialog_start_path(const FileDialogRequest& request) {
    if (!request.initial_path.isEmpty()) return request.initial_path;
    if (last_folder().isEmpty()) last_folder() = SettingsStore::read(kLastFolderKey, QString());
    // A remembered folder that no longer exists gives "", leaving the start to Qt.
    return QFileInfo(last_folder()).isDir() ? last_folder() : QString();
}

void remember_file_dialog_folder(const QString& chosen_path) {
    // The chosen file's folder: "/a/b/c.x" gives "/a/b". A relative path is resolved against the
    // current directory.
    if (!chosen_path.isEmpty()) last_folder() = QFileInfo(chosen_path).absolutePath();
}

void store_file_dialog_folder() {
    // Writes only when the value differs from what is stored.
    if (!last_folder().isEmpty() && SettingsStore::read(kLastFolderKey, QString()) != last_folder())
        SettingsStore::write(kLastFolderKey, last_folder());
}

QString with_default_extension(const QString& path, const QString& default_extension) {
    // Only the file name's suffix counts: "图" with "aie" gives "图.aie", "图.txt" stays, and "d.v/图"
    // still gets ".aie".
    if (path.isEmpty() || default_extension.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
    return path + QLatin1Char('.') + default_extension;
}

QWidget* dialog_parent() {
    if (owner()) return owner();
    // A popup, such as an open menu, is not taken as the owner; the main window is used instead.
    // Otherwise the active widget's top-level window is used.
    if (QWidget* active = QApplication::activeWindow(); active && active->windowType() != Qt::Popup)
        return active->window();
    return main_window();
}

// Stores the given widget's top-level window, so any widget inside it may be passed; null clears
// the owner. The previous owner is restored on destruction, so nested owners unwind in reverse
// order.
DialogOwner::DialogOwner(QWidget* window) : previous_(owner()) { owner() = window ? window->window() : nullptr; }

DialogOwner::~DialogOwner() { owner() = previous_; }

void return_to_window(QWidget* window) {
    // A window that is null or hidden is left alone.
    if (!window || !window->isVisible()) return;
    window->raise();
    window->activateWindow();
}

Dialogs& dialogs() {
    auto& d = installed();
    // Made on first use when nothing was installed, or when null was installed.
    if (!d) d = std::make_unique<QtDialogs>();
    return *d;
}

// Replacing the installed dialogs destroys the previous ones, so a reference taken earlier from
// dialogs() must not be used after this.
void install_dialogs(std::unique_ptr<Dialogs> d) { installed() = std::move(d); }

void show_message(const QString& text, const QString& title, MsgIcon icon) {
    dialogs().message_box(text, title, icon, MsgButtons::Ok);
}

// --- ScriptedDialogs ---------------------------------------------------------------------------

MsgAnswer ScriptedDialogs::message_box(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons) {
    shown.push_back({QStringLiteral("message"), text, title, QString(), icon, buttons, QString(), QString(),
                     dialog_parent() ? dialog_parent()->objectName() : QString()});
    // With no scripted answer left, it gives the accepting answer for the buttons shown: Ok for Ok
    // and OkCancel, Yes otherwise.
    const MsgAnswer fallback = (buttons == MsgButtons::Ok || buttons == MsgButtons::OkCancel) ? MsgAnswer::Ok : MsgAnswer::Yes;
    if (answers.empty()) return fallback;
    const MsgAnswer a = answers.front();
    // Answers are used up in order, one for each box.
    answers.erase(answers.begin());
    return a;
}

QString ScriptedDialogs::open_file(const FileDialogRequest& request) {
    return next_file(QStringLiteral("open"), request);
}

QString ScriptedDialogs::save_file(const FileDialogRequest& request) {
    return next_file(QStringLiteral("save"), request);
}

QString ScriptedDialogs::next_file(const QString& kind, const FileDialogRequest& request) {
    // Both text and title hold the dialog's title. start_path is where the real dialog would
    // start.
    shown.push_back({kind, request.title, request.title, request.filter, MsgIcon::None, MsgButtons::Ok,
                     request.default_extension, file_dialog_start_path(request),
                     dialog_parent() ? dialog_parent()->objectName() : QString()});
    // An empty queue acts as a cancel and leaves the remembered folder as it was.
    if (files.isEmpty()) return {};
    const QString chosen = with_default_extension(files.takeFirst(), request.default_extension);
    remember_file_dialog_folder(chosen);
    return chosen;
}
