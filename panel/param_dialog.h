#pragma once
// The modal parameter dialog: one small window that edits one value of the current component
// (or renames a board symbol), laid out for the mode in panel_state().param_dialog_mode.
#include <QComboBox>
#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The list of common values; tells when its drop-down closes.
class CommonValueList : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> on_popup_closed;
    void hidePopup() override;
};

class ParamDialog : public QDialog {
public:
    explicit ParamDialog(QWidget* parent = nullptr);

    QLabel* prompt;               // "参数修改提示标签"
    QRadioButton* common_radio;   // "常用参数单选框"
    CommonValueList* common_list; // "常用参数组合框"
    QRadioButton* input_radio;    // "输入参数单选框"
    QLineEdit* entry;             // "参数编辑框"
    QPushButton* ok_button;       // "确定修改按钮"
    QPushButton* cancel_button;   // "取消修改按钮"

    // Lays the dialog out for the current mode.
    void handle_param_dialog_created();
    void handle_common_list_focused();
    void handle_common_radio_clicked();
    void handle_input_radio_clicked();
    void handle_common_list_closed();
    void handle_param_edit_focused();
    // After a refused value: the entry is emptied and gets the focus.
    void restart_entry();

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Centred on the window it was opened from, with its whole title bar on the screen.
    void showEvent(QShowEvent* event) override;
};

// The dialog while it is open (nullptr otherwise).
ParamDialog* current_param_dialog();
// Accepts the open dialog, which closes it; nothing when none is open.
void close_param_dialog();

// Opens the dialog for the mode and old values already set in panel_state(), and returns when
// it has closed.
void open_param_dialog();

// Tests drive the dialog through this instead of a modal loop: it gets the laid-out dialog and
// may set controls and press its buttons. Pass an empty function to restore the modal loop.
void set_param_dialog_driver(std::function<void(ParamDialog&)> driver);
