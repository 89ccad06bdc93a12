#pragma once
// Driving the modal parameter dialog from tests: the dialog is laid out as for the user, then
// the test's action runs instead of the modal loop.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <string>

#include "panel/param_dialog.h"

// What the dialog looked like and how it ended.
struct DialogRun {
    bool opened = false;
    std::string title;
    int result = -1;  // QDialog::Accepted once applied or closed, Rejected on cancel, -1 while left open
    std::string entry_after;
};

inline DialogRun run_dialog(void (*opener)(), const std::function<void(ParamDialog&)>& act) {
    DialogRun run;
    set_param_dialog_driver([&](ParamDialog& d) {
        run.opened = true;
        run.title = d.windowTitle().toStdString();
        d.setResult(-1);
        act(d);
        run.result = d.result();
        run.entry_after = d.entry->text().toStdString();
    });
    opener();
    set_param_dialog_driver({});
    return run;
}

// A common value: the list radio on, the item chosen, OK.
inline void choose(ParamDialog& d, int item) {
    if (d.common_radio->isVisibleTo(&d)) d.handle_common_list_focused();
    d.common_list->setCurrentIndex(item);
    d.ok_button->click();
}

// A typed value: the entry focused and filled, OK.
inline void type(ParamDialog& d, const std::string& text) {
    d.handle_param_edit_focused();
    d.entry->setText(QString::fromStdString(text));
    d.ok_button->click();
}
