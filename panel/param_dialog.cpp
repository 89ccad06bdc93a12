/*
 * Builds and runs the modal parameter dialog. open_param_dialog creates it on the heap over
 * dialog_parent(), lays it out for the mode row with handle_param_dialog_created and records it as
 * the open dialog. It then runs the dialog either through exec or through a test driver. The radio
 * buttons, the list and the entry keep each other in step: focusing or picking one side checks its
 * radio and empties the other side. OK, and Enter in the entry, both call apply_parameter_dialog,
 * which closes the dialog through close_param_dialog once it takes the value. done then hands the
 * focus back to the canvas.
 */
#include "panel/param_dialog.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include "model/model_state.h"
#include "panel/param_apply.h"
#include "panel/panel_hooks.h"
#include "panel/param_modes.h"
#include "panel/panel_state.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/window_placement.h"

namespace {

// The one open dialog, held in a function-local static; it is null whenever none is open.
ParamDialog*& open_dialog() {
    static ParamDialog* d = nullptr;
    return d;
}

// While this function is empty, open_param_dialog runs the modal loop.
std::function<void(ParamDialog&)>& driver() {
    static std::function<void(ParamDialog&)> d;
    return d;
}

// Design sizes include a caption of about this height; Qt sizes the client area only.
constexpr int kCaptionAllowance = 32;
constexpr int kDialogWidth = 251 - 8;

// Only ASCII spaces are removed, so text made of full-width spaces does not count as blank.
bool is_blank(const QString& text) {
    QString t = text;
    t.remove(QChar(u' '));
    return t.isEmpty();
}

template <class T>
T* named(T* w, const char* name) {
    w->setObjectName(QString::fromUtf8(name));
    return w;
}

}  // namespace

// The base popup closes first, so the callback already sees the list closed.
void CommonValueList::hidePopup() {
    QComboBox::hidePopup();
    if (on_popup_closed) on_popup_closed();
}

// The geometry set here is only a starting layout; handle_param_dialog_created moves and resizes
// the controls for each layout.
ParamDialog::ParamDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("param_dialog"));
    setModal(true);
    prompt = named(new QLabel(QStringLiteral("请选择或输入参数值："), this), "参数修改提示标签");
    prompt->setGeometry(16, 5, 160, 16);
    common_radio = named(new QRadioButton(this), "常用参数单选框");
    common_radio->setGeometry(20, 28, 120, 24);
    common_list = named(new CommonValueList(this), "常用参数组合框");
    common_list->setGeometry(120, 24, 100, 20);
    input_radio = named(new QRadioButton(this), "输入参数单选框");
    input_radio->setGeometry(20, 56, 80, 24);
    entry = named(new QLineEdit(this), "参数编辑框");
    entry->setGeometry(40, 54, 188, 26);
    ok_button = named(new QPushButton(QStringLiteral("确定"), this), "确定修改按钮");
    ok_button->setGeometry(48, 92, 60, 24);
    cancel_button = named(new QPushButton(QStringLiteral("取消"), this), "取消修改按钮");
    cancel_button->setGeometry(136, 92, 60, 24);
    // Enter presses the focused button (the list layout focuses OK), as the user expects.
    ok_button->setAutoDefault(true);
    cancel_button->setAutoDefault(true);

    // Focus-in on both controls, and Enter in the entry, reach eventFilter through these filters.
    common_list->installEventFilter(this);
    entry->installEventFilter(this);
    common_list->on_popup_closed = [this] { handle_common_list_closed(); };
    connect(common_radio, &QRadioButton::clicked, this, [this] { handle_common_radio_clicked(); });
    connect(input_radio, &QRadioButton::clicked, this, [this] { handle_input_radio_clicked(); });
    connect(cancel_button, &QPushButton::clicked, this, [this] { reject(); });
    // OK does not accept by itself; the apply step closes the dialog or keeps it open with a
    // message.
    connect(ok_button, &QPushButton::clicked, this, [] { apply_parameter_dialog(); });
}

void ParamDialog::handle_param_dialog_created() {
    const ParamMode& row = param_mode(panel_state().param_dialog_mode);
    const ModelState& m = model();
    setWindowTitle(QString::fromUtf8(row.caption));
    Component none;
    // With no valid current component, a default-constructed Component is used, so the
    // common-value lookup still runs.
    const Component& c = (m.current_component >= 1 && m.current_component <= static_cast<int>(m.components.size()))
                             ? at1(m.components, m.current_component)
                             : none;
    const ParamLayout layout = row.layout;
    const bool tall = layout == ParamLayout::Meter || layout == ParamLayout::ListAndEntry;
    // Tall layouts are 158 − 32 = 126 pixels high with the buttons at y 92; the others are 98 high
    // with the buttons at 64.
    setFixedSize(kDialogWidth, (tall ? 158 : 130) - kCaptionAllowance);
    const int button_y = tall ? 92 : 64;
    ok_button->move(48, button_y);
    cancel_button->move(136, button_y);
    prompt->setText(QString::fromUtf8(row.prompt));
    entry->clear();
    if (param_entry_is_decimal(row)) {
        // Digits, signs, a point, an exponent, blanks and the texts of the ideal meters; the apply
        // step checks the number in any case.
        static const QRegularExpression allowed(QStringLiteral("^[0-9０-９.．+\\-eE \\x{3000}∞≈无穷大]*$"));
        entry->setValidator(new QRegularExpressionValidator(allowed, entry));
    } else {
        entry->setValidator(nullptr);
    }
    common_list->clear();
    // The list holds the values of the first common list that serves the component's kind, in
    // order, so item indices match param_common_value.
    for (const CommonValue& v : param_common_values(row, c.kind)) common_list->addItem(QString::fromStdString(v.text));

    switch (layout) {
    // The Meter layout has no list: its common radio carries the ideal caption (such as "约等于零"),
    // and the input radio has no text.
    case ParamLayout::Meter:
        common_list->hide();
        entry->setGeometry(40, 54, 188, 26);
        common_radio->show();
        input_radio->show();
        entry->show();
        common_radio->setText(QString::fromUtf8(param_common_radio_caption(row)));
        input_radio->setText(QString());
        entry->setFocus();
        handle_param_edit_focused();
        break;
    case ParamLayout::ListAndEntry:
        common_list->setGeometry(100, 24, 120, 20);
        common_list->show();
        entry->setGeometry(100, 54, 120, 26);
        common_radio->show();
        input_radio->show();
        entry->show();
        common_radio->setText(QString::fromUtf8(param_common_radio_caption(row)));
        input_radio->setText(QStringLiteral("输入参数"));
        // Nothing is picked at first; focusing the entry then checks the input radio.
        common_list->setCurrentIndex(-1);
        entry->setFocus();
        handle_param_edit_focused();
        break;
    case ParamLayout::List:
        common_list->setGeometry(16, 24, 212, 20);
        common_list->show();
        // The first item is preselected and OK takes the focus, so Enter at once applies that
        // item.
        common_list->setCurrentIndex(common_list->count() > 0 ? 0 : -1);
        common_radio->hide();
        input_radio->hide();
        entry->hide();
        ok_button->setFocus();
        break;
    case ParamLayout::Entry:
        entry->setGeometry(16, 24, 212, 26);
        entry->show();
        common_radio->hide();
        input_radio->hide();
        common_list->hide();
        entry->setFocus();
        handle_param_edit_focused();
        break;
    }
}

void ParamDialog::handle_common_list_focused() {
    // Choosing the list empties the entry, so only one source of the value stays filled.
    common_radio->setChecked(true);
    input_radio->setChecked(false);
    entry->clear();
}

void ParamDialog::handle_common_radio_clicked() {
    entry->clear();
    // The popup opens only in the list-and-entry layout, and only once the dialog is shown.
    if (param_mode(panel_state().param_dialog_mode).layout == ParamLayout::ListAndEntry && isVisible())
        common_list->showPopup();
}

void ParamDialog::handle_input_radio_clicked() {
    // Picking the input side clears the list selection, and the entry gets the focus only when it
    // is blank.
    common_list->setCurrentIndex(-1);
    if (is_blank(entry->text())) entry->setFocus();
}

void ParamDialog::handle_common_list_closed() {
    // When the popup closes with the cursor over the input radio, the click that closed it is
    // taken as choosing that radio. The right and bottom edges get one extra pixel.
    const QRect r(input_radio->mapToGlobal(QPoint(0, 0)), input_radio->size());
    const QPoint p = QCursor::pos();
    if (input_radio->isVisibleTo(this) && r.left() <= p.x() && p.x() <= r.right() + 1 && r.top() < p.y() && p.y() < r.bottom() + 1) {
        input_radio->setChecked(true);
        common_radio->setChecked(false);
        common_list->setCurrentIndex(-1);
        if (is_blank(entry->text())) entry->setFocus();
    } else {
        // Any other close leaves the picked item and moves the focus to OK.
        ok_button->setFocus();
    }
}

void ParamDialog::handle_param_edit_focused() {
    input_radio->setChecked(true);
    common_radio->setChecked(false);
    common_list->setCurrentIndex(-1);
}

void ParamDialog::restart_entry() {
    entry->clear();
    entry->setFocus();
}

bool ParamDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == entry && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Taken here so that the dialog's default button does not apply the value a second time.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            apply_parameter_dialog();
            return true;
        }
    }
    if (event->type() == QEvent::FocusIn) {
        if (watched == common_list) handle_common_list_focused();
        else if (watched == entry) handle_param_edit_focused();
    }
    // Every event, handled or not, still goes on to the base filter; only Enter in the entry stops
    // here.
    return QDialog::eventFilter(watched, event);
}

void ParamDialog::done(int result) {
    // The focus goes back to the canvas the dialog was opened from.
    const bool board = panel_state().param_dialog_mode == ParamModeId::BoardName;
    // The mode and the canvas are read before QDialog::done closes the dialog.
    QWidget* canvas = board ? nullptr : control(ctl::显示画板);
    QDialog::done(result);
    if (board) board_panel_hooks().focus_board_canvas();
    else if (canvas) canvas->setFocus();
}

void ParamDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    keep_window_on_screen(this);
}

ParamDialog* current_param_dialog() { return open_dialog(); }

void close_param_dialog() {
    // accept() reaches done() and ends exec, or returns to the driver.
    if (ParamDialog* d = open_dialog()) d->accept();
}

void open_param_dialog() {
    // A second call while a dialog is open does nothing.
    if (open_dialog()) return;  // modal: never two at once
    // Over the window it was opened from (the board for a symbol's name), which stays in front.
    // On the heap: a parent that goes while the dialog is open takes the dialog with it.
    QPointer<QWidget> parent = dialog_parent();
    // The QPointer turns null if the parent deletes the dialog during exec, so the cleanup below
    // skips it; deleting null does nothing.
    QPointer<ParamDialog> dialog = new ParamDialog(parent);
    dialog->handle_param_dialog_created();
    open_dialog() = dialog;
    if (driver()) driver()(*dialog);
    else dialog->exec();
    // Cleared before teardown, so current_param_dialog reports no dialog from here on.
    open_dialog() = nullptr;
    // A list still dropped down would hand focus to the half-destroyed dialog while it goes.
    if (dialog) {
        dialog->common_list->hidePopup();
        dialog->hide();
    }
    delete dialog.data();
    return_to_window(parent);
}

// Takes effect on the next open_param_dialog; an empty function brings back exec.
void set_param_dialog_driver(std::function<void(ParamDialog&)> d) { driver() = std::move(d); }
