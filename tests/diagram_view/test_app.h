#pragma once
// One QApplication for the whole test program (fonts and pictures need it).
#include <QApplication>

inline void ensure_app() {
    if (QApplication::instance()) return;
    static int argc = 1;
    static char name[] = "test_diagram_view";
    static char* argv[] = {name, nullptr};
    // Never destroyed: Qt objects made during the tests (input devices, focus) would outlive it.
    new QApplication(argc, argv);
}
