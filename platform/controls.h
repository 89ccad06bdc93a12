#pragma once
// Named controls: every widget carries the control's own name as objectName, and code finds
// it through the window that holds it.
#include <QString>
#include <QWidget>

#include "platform/control_names.h"

void set_main_window(QWidget* window);
QWidget* main_window();

// The control with that objectName inside the main window (nullptr when absent).
template <class T = QWidget>
T* control(const QString& name) {
    QWidget* w = main_window();
    if (!w) return nullptr;
    if (w->objectName() == name) return qobject_cast<T*>(w);
    return w->findChild<T*>(name);
}

// The control of that name (the way to name the program's own controls; see control_names.h).
template <class T = QWidget>
T* control(ControlName name) {
    return control<T>(name.q());
}
