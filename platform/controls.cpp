/*
 * Holds the main window in a QPointer, so main_window gives null once that window is destroyed.
 */
#include "platform/controls.h"

#include <QPointer>

namespace {
QPointer<QWidget>& holder() {
    static QPointer<QWidget> w;
    return w;
}
}  // namespace

void set_main_window(QWidget* window) { holder() = window; }
QWidget* main_window() { return holder().data(); }
